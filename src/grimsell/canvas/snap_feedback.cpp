/*
 * Words the size box's hint and gathers what the frame's drag or split pointer snapped to into one
 * SnapShown. Both functions only read their arguments and return new values, so neither depends on
 * the other having run. A drag wins over the split, which is looked at only when there is no drag.
 */
#include "grimsell/canvas/snap_feedback.hpp"

#include "geom/exact.hpp"
#include "grimsell/canvas/words.hpp"
#include "plan/outline.hpp"
#include "plan/plan.hpp"
#include "plan/split_line.hpp"
#include "units/length.hpp"

#include <variant>

namespace grimsell {

std::string size_hint(const plan::Plan& plan, const Sizing& sizing) {
  if (sizing.typed.empty() && sizing.pending.empty())
    return "W x L: type the room's size, like 12'6 x 14', then Enter. Esc cancels.";
  std::string now;
  if (!sizing.pending.empty())
    for (const plan::Group& g : plan.groups)
      if (g.kind.tag == plan::GroupKind::Tag::Drawn && g.id == sizing.pending) {
        // The subtraction saturates, so extreme corners clamp instead of overflowing. Low (10, 20)
        // and high (110, 70) give lengths of 100 and 50. When no Drawn group has the pending id,
        // `now` stays empty.
        const auto [low, high] = g.bounds;
        now = units::Length{geom::exact::sat_sub(high.x, low.x)}.fmt_inch() + " x " +
              units::Length{geom::exact::sat_sub(high.y, low.y)}.fmt_inch();
        break;
      }
  if (sizing.typed.empty())
    return "W x L  " + now + ". Type W x L, Enter. Enter alone keeps it, Esc takes it back.";
  std::string text = "W x L  " + sizing.typed + "|";
  // Text that doesn't parse is shown alone with its caret.
  if (const auto size = plan::edit::parse_size(sizing.typed))
    text += "   = " + size->first.fmt_sheet() + " x " + size->second.fmt_sheet();
  return text;
}

SnapShown snap_shown(const Drag* drag, const plan::merge::SplitSnap* split) {
  SnapShown out;
  if (!drag) {
    if (split) {
      out.kind = split->kind;
      out.guides = split->segments;
    }
    return out;
  }
  // A drag holds one kind at a time, so at most one branch runs; a kind not listed leaves `out`
  // empty, as for no snap.
  if (const auto* rooms = std::get_if<drag::Rooms>(&drag->kind)) {
    out.rooms = true;
    out.kind = snap_kind(rooms->snap.kind);
    out.guides = rooms->snap.lines;
    out.edges = rooms->snap.moved;
    out.areas = rooms->snap.shared;
    out.other = rooms->snap.name;
  } else if (const auto* door = std::get_if<drag::DoorSlide>(&drag->kind)) {
    if (door->last) {
      out.kind = door->last->kind;
      if (door->last->guide) out.guides.push_back(*door->last->guide);
    }
  } else if (const auto* box = std::get_if<drag::NewBox>(&drag->kind)) {
    out.kind = box->now.kind;
    out.guides = box->now.guides;
  } else if (const auto* wall = std::get_if<drag::WallMove>(&drag->kind)) {
    out.kind = wall->kind;
    out.guides = wall->guides;
  } else if (const auto* corner = std::get_if<drag::CornerMove>(&drag->kind)) {
    out.kind = corner->snapped.kind;
    out.guides = corner->snapped.guides;
  }
  return out;
}

}  // namespace grimsell
