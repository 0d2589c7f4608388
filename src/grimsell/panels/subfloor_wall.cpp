/*
 * Draws a room's notes as three groups down the panel: the subfloor with its problems, the wall
 * base and the built-ins. The details are only read; whatever the user does is appended as an edit
 * to one of two lists, typed text in one and picked chips in the other. The caller applies them,
 * so a new choice shows its extra rows once the details have changed.
 */
#include "grimsell/panels/choice_lists.hpp"
#include "grimsell/panels/note_rows.hpp"
#include "grimsell/panels/subfloor_groups.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/typed_rows.hpp"

#include <imgui.h>

#include <string>

namespace grimsell::subfloor {

namespace {

void subfloor_wall_gap(const controls::Kit& kit, float points) {
  // An item of no width still moves ImGui's cursor down, which makes the gap.
  ImGui::Dummy({0.0f, kit.zoom.px(controls::to_32nds(points))});
}

}  // namespace

void subfloor_group(const controls::Kit& kit, std::string_view room,
                    const job::details::RoomDetails& details, bool asbestos, Edits& typed,
                    Edits& clicked) {
  // The heading shows the words and the tail even when closed, so both are made before the early
  // return.
  const std::string words = details.subfloor_words();
  const std::string tail = problems_tail(details.subfloor_problems.size());
  if (!noted::heading_tail(kit, room, {"Subfloor", words, tail}, false)) return;
  const ui::IdScope scope(ui::Id::of("subfloor group", room));
  using Value = std::optional<job::subfloor::Subfloor>;
  const std::vector<ui::Choice<Value>> choices = subfloor_choices(details.subfloor);
  // There are two layers of optional here: an empty result means no chip was clicked, while a
  // result holding nullopt means "Not known" was picked and must be stored.
  if (auto picked = ui::pick_grid<Value>(kit, subfloor_head, choices))
    clicked.push_back({noted::RoomEdit::SetSubfloor{std::move(*picked)}});
  // Goes by the stored kind, not by `picked`, so a click on Other brings the words row only after
  // its edit is applied.
  if (details.subfloor && details.subfloor->kind == job::subfloor::Subfloor::Kind::other) {
    if (auto text = controls::typed_row_or(
            kit, noted::row_field_id(room, "subfloor-words", 0), "Subfloor is", "Not noted",
            details.subfloor->text, "What the subfloor is, in words: sleepers, tongue and groove",
            field::plain_words))
      typed.push_back({noted::RoomEdit::SubfloorWords{std::move(*text)}});
  }
  problems_list(kit, room, details, asbestos, typed, clicked);
}

void wall_base_group(const controls::Kit& kit, std::string_view room,
                     const job::details::RoomDetails& details, Edits& typed, Edits& clicked) {
  const std::string words = details.wall_base ? details.wall_base->words() : "Not noted";
  if (!noted::heading_tail(kit, room, {"Wall base", words, ""}, false)) return;
  const ui::IdScope scope(ui::Id::of("wall base group", room));
  using Value = std::optional<job::subfloor::WallBase>;
  const std::vector<ui::Choice<Value>> choices = wall_base_choices(details.wall_base);
  if (auto picked = ui::pick_grid<Value>(kit, wall_base_head, choices))
    clicked.push_back({noted::RoomEdit::SetWallBase{std::move(*picked)}});
  // Without a noted base there is neither a words row nor a tile line, and the code below follows
  // the optional.
  if (!details.wall_base) return;
  using Kind = job::subfloor::WallBase::Kind;
  if (details.wall_base->kind == Kind::other) {
    if (auto text =
            controls::typed_row_or(kit, noted::row_field_id(room, "wall-base-words", 0),
                                   "Wall base is", "Not noted", details.wall_base->text,
                                   "What the base is, in words: stone, marble", field::plain_words))
      typed.push_back({noted::RoomEdit::WallBaseWords{std::move(*text)}});
  } else if (details.wall_base->kind == Kind::ceramic_tile) {
    subfloor_wall_gap(kit, kit.look.space_1);
    line(kit, kit.palette.warn_ink,
         "Plan how the new floor meets the tile base. It's in Needs a look and the work order's "
         "Check box.");
  }
}

void groups(const controls::Kit& kit, std::string_view room,
            const job::details::RoomDetails& details, bool asbestos, Edits& typed, Edits& clicked) {
  // All three append to the same two lists, and the order of the calls is the order of the
  // headings.
  subfloor_group(kit, room, details, asbestos, typed, clicked);
  wall_base_group(kit, room, details, typed, clicked);
  built_ins_group(kit, room, details, typed, clicked);
}

}  // namespace grimsell::subfloor
