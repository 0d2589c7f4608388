// Overruling the carpet layout one room at a time. Each edit is one named undo step on the room's
// entry in the job's layout record; the next layout lays the room as held there. A command on a
// room the layout hasn't laid yet waits in `seam_waits` for the next layout to be stored.
#include "grimsell/views/seam_edits.hpp"

#include "geom/exact.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/seams_inspector_words.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/edits.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/move.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace grimsell {

namespace {

// Seams wrap at a foot when no roll is shown to say its usable width.
constexpr std::int64_t seam_edits_no_roll = 192;

// The butts the job holds for the fill (the same piece cut in the same count), when every one
// reads and they could have been laid: one fewer than the pieces, rising, inside the fill and on
// whole inches. A drag starts from them rather than from where the layout put the butts.
std::optional<std::vector<units::Length>> seam_edits_held_butts(
    const std::optional<job::Layout>& record, std::string_view room, const layout::Fill& fill) {
  const job::RoomLayout* entry = record ? record->room(room) : nullptr;
  if (!entry) return std::nullopt;
  const auto edit = std::ranges::find_if(entry->fills, [&](const job::FillEdit& e) {
    return e.piece == fill.strip && e.count == fill.pieces;
  });
  if (edit == entry->fills.end() || edit->at.size() + 1 != edit->count) return std::nullopt;
  std::vector<units::Length> butts;
  std::int64_t last = 0;
  for (const std::string& text : edit->at) {
    const auto b = units::Length::from_str(text);
    if (!b || b->v <= last || b->v >= fill.length.v || b->v % 16 != 0) return std::nullopt;
    last = b->v;
    butts.push_back(*b);
  }
  return butts;
}

}  // namespace

// Each roll has its own usable width: the seams of a room wrap by that of the roll it is cut
// from, else of the first roll.
const layout::Layout* Viewer::seam_roll(std::string_view room) const {
  return strip::roll_of_room(rolls_shown, room);
}

std::optional<std::pair<std::string, const layout::RoomLay*>> Viewer::seam_room() const {
  if (!editor || !layout) return std::nullopt;
  const auto one = selection.one(editor->plan);
  if (!one) return std::nullopt;
  const std::string& id = editor->plan.groups[one->first].rooms[one->second].id;
  const layout::RoomLay* lay = layout->room(id);
  if (!lay) return std::nullopt;
  return std::pair{id, lay};
}

void Viewer::seams_act(const SeamsAsk& ask) {
  if (!editor) return;
  if (std::holds_alternative<SeamsAsk::Flip>(ask.ask)) {
    flip_lay();
  } else if (const auto* shift = std::get_if<SeamsAsk::Shift>(&ask.ask)) {
    if (const auto room = seam_room()) shift_room(room->first, shift->by);
  } else if (std::holds_alternative<SeamsAsk::Reset>(ask.ask)) {
    // The room need not be laid: its held choices go all the same.
    if (const auto one = selection.one(editor->plan)) {
      const std::string id = editor->plan.groups[one->first].rooms[one->second].id;
      editor->reset_lay(id);
    }
  } else if (const auto* fill = std::get_if<SeamsAsk::Fill>(&ask.ask)) {
    if (const auto room = seam_room()) set_fill(room->first, fill->piece, fill->count, {});
  }
}

void Viewer::flip_lay() {
  if (!editor) return;
  if (const auto room = seam_room()) {
    flip_room(room->first);
  } else if (std::optional<std::string> id = waits_for_layout()) {
    seam_waits.push_back(seams::SeamWait{seams::SeamWait::Flip{std::move(*id)}});
  } else {
    message = "Pick a room first, to turn its carpet.";
  }
}

namespace {

// The room as the layout on show lays it, when its carpet may be turned or its seams moved; a
// flight says why not.
const layout::RoomLay* seam_edits_laid(Viewer& v, std::string_view room) {
  if (!v.editor || !v.layout) return nullptr;
  const layout::RoomLay* lay = v.layout->room(room);
  if (lay && lay->why == layout::Why::Stairs) {
    v.message = std::string(seams::stairs_cut_words);
    return nullptr;
  }
  return lay;
}

}  // namespace

void Viewer::flip_room(std::string_view room) {
  const layout::RoomLay* lay = seam_edits_laid(*this, room);
  if (!lay) return;
  const std::string id(room);
  const job::Axis own = lay->best;
  const job::Axis now = layout::edits_for(editor->job.layout, id).first.value_or(own);
  editor->flip_lay(id, now, own);
}

void Viewer::shift_room(std::string_view room, std::int64_t by) {
  const layout::RoomLay* lay = seam_edits_laid(*this, room);
  if (!lay) return;
  const std::string id(room);
  const job::Axis way = lay->way;
  const auto [start, from_drawn] = shift_from(id);
  // A negative sum stays negative (between minus the width and 0), as laying reads it alike.
  const std::int64_t shifted = [&] {
    if (const layout::Layout* roll = seam_roll(id))
      return layout::dragged_shift(units::Length{start}, units::Length{by}, roll->settings).v;
    return geom::exact::sat_add(start, plan::inch(by)) % seam_edits_no_roll;
  }();
  seams_moved(id, start, from_drawn, shifted, way, "shift seams in");
}

void Viewer::seam_dragged(const edit::SeamDrag& seam) {
  if (!editor || !layout || seam.layout_room >= layout->rooms.size()) return;
  const layout::RoomLay& lay = layout->rooms[seam.layout_room];
  const std::string id = lay.room;
  if (seam.kind == SeamKind::Butt) {
    if (seam.fill >= lay.fills.size()) return;
    layout::Fill fill = lay.fills[seam.fill];
    const std::uint64_t piece = fill.strip;
    const std::uint64_t count = fill.pieces;
    if (auto held = seam_edits_held_butts(editor->job.layout, id, fill))
      fill.butts = std::move(*held);
    if (auto butts = layout::dragged_butt(fill, seam.butt, units::Length{seam.distance}))
      set_fill(id, piece, count, *butts);
    return;
  }
  // The drag moves the seams from where they are now, which the layout's own `shift` (the held
  // one, 0 when none) doesn't say while nothing is held: it starts from `shift_from`.
  const job::Axis way = lay.way;
  const auto [start, from_drawn] = shift_from(id);
  const layout::Layout* roll = seam_roll(id);
  const units::Length shift = layout::dragged_shift(
      units::Length{start}, units::Length{seam.distance}, roll ? roll->settings : layout->settings);
  seams_moved(id, start, from_drawn, shift.v, way, "move seams in");
}

void Viewer::seam_nudge(const std::vector<SeamKey>& keys) {
  if (!editor || keys.empty()) return;
  if (const auto room = seam_room()) {
    // Seams run along the strips: a key along the strip way moves nothing.
    const job::Axis way =
        layout::edits_for(editor->job.layout, room->first).first.value_or(room->second->best);
    std::int64_t by = 0;
    for (const SeamKey& key : keys)
      if (key.axis != way) by = geom::exact::sat_add(by, key.by);
    if (by != 0) shift_room(room->first, by);
  } else if (const std::optional<std::string> id = waits_for_layout()) {
    for (const SeamKey& key : keys)
      seam_waits.push_back(seams::SeamWait{seams::SeamWait::Shift{*id, key.by, key.axis}});
  }
}

void Viewer::nudge_seams(std::int64_t across, std::int64_t down) {
  std::vector<SeamKey> keys;
  if (across != 0) keys.push_back({across, job::Axis::x});
  if (down != 0) keys.push_back({down, job::Axis::y});
  seam_nudge(keys);
}

}  // namespace grimsell
