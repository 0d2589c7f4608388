/*
 * Draws the card of one door and gathers what the user asks for. Plan, job and typing state come
 * in as const, so nothing is changed here: clicks are noted in a doorcard::Asked, whose result is
 * returned for the caller to act on. The typed text belongs to the caller too; this code shows it
 * and reports when a row is clicked or typing is cancelled. Asks from the extras and heights
 * groups go back through the two reference arguments.
 */
#include "grimsell/panels/door_card.hpp"

#include "grimsell/panels/door_menu.hpp"
#include "grimsell/ui/chip_row.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "job/job.hpp"
#include "plan/edit/between.hpp"
#include "plan/plan.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace grimsell {

namespace {

// Shared by the typing card and the edge offers, so both get the same border.
CardFrame door_card_frame(const controls::Kit& kit) {
  return {kit.palette.panel, static_cast<float>(kit.palette.stroke_rule), kit.palette.border};
}

// The texts of one of the card's two typed values.
struct DoorRowWords {
  DoorField field;
  std::string_view label;
  // These are views, so the strings behind them have to outlive the call that draws the row.
  std::string_view value;
  bool editable = false;
  std::string_view hint;
  std::string_view fixed;  // the tip while it can't be typed
};

// Width or From corner: the typing card while the window types it, else a row to click, or a
// plain fact while it can't be typed or its room is locked.
void door_card_typed_row(const controls::Kit& kit, const DoorRowWords& w,
                         const std::optional<DoorTyping>& typing,
                         const std::optional<std::string_view>& locked, doorcard::Asked& asked) {
  // Tested before the lock and `editable`, so a field being typed keeps its card and its Cancel
  // button. Matching on the field leaves the other row as it was.
  if (typing && typing->field == w.field) {
    card(kit, door_card_frame(kit), [&] {
      typing_line(kit, w.label, typing->text, field::preview(typing->text, false));
      card_words(kit, kit.look.type_ramp.small, kit.palette.muted,
                 "Type a length (3'0, 3-0, 2'8 1/2), Enter. Esc cancels.");
    });
    // The field's number goes into the id, so Width's Cancel and From corner's Cancel are
    // different buttons.
    const ui::IdScope scope(ui::Id{"door typing", static_cast<std::uint64_t>(w.field)});
    if (ui::button("Cancel")) asked.row = DoorAsk{DoorAsk::StopTyping{}};
    hover::tip_key("Close the field and keep the old value", "Esc");
    return;
  }
  // The lock's tip is for a value that could otherwise be typed. One that can't be typed falls to
  // the last branch and shows its own reason, locked room or not.
  if (w.editable && locked) {
    fact_row(kit, w.label, w.value).tip(controls::locked_tip(*locked));
  } else if (w.editable) {
    if (field_row(kit, w.label, w.value).tip(w.hint).clicked)
      asked.row = DoorAsk{DoorAsk::Type{w.field}};
  } else {
    fact_row(kit, w.label, w.value).tip(w.fixed);
  }
}

}  // namespace

// `at` has to hold indices valid for this very plan, as they are used unchecked. A null `between`
// and an empty `offers` are both fine and leave their parts out.
std::optional<DoorAsk> door_facts(const controls::Kit& kit, const plan::Plan& plan, DoorPlace at,
                                  const std::optional<DoorTyping>& typing,
                                  const plan::between::Between* between,
                                  std::span<const plan::opening::EdgeOffer> offers,
                                  const job::Job& job, job::settings::ThicknessUnit unit,
                                  std::vector<openings::ExtAsk>& extras,
                                  std::optional<openings::HeightAsk>& heights) {
  const plan::RoomShape& room = plan.groups[at.group].rooms[at.room];
  const plan::OpeningShape& door = room.openings[at.opening];
  // An opening with no door reference draws nothing, and `extras` and `heights` keep whatever the
  // caller had in them.
  if (!door.door) return std::nullopt;
  const plan::OpeningRef& ref = *door.door;
  // Decides whether Width can be typed and whether the delete button is shown, so a measured door
  // gets neither.
  const bool yours = ref.drawn || ref.yours;
  // A view of the plan's own room name, good for as long as the plan is.
  const std::optional<std::string_view> locked =
      room.locked ? std::optional<std::string_view>(room.name) : std::nullopt;
  const ui::IdScope scope(ui::Id::of("door card", room.id));
  doorcard::Asked asked;

  // The title, and whose the door is.
  card_words(kit, kit.look.type_ramp.title, kit.palette.ink,
             doorcard::title(door.kind, between ? std::optional(between->title()) : std::nullopt,
                             door.exterior, door.to));
  if (ref.yours)
    card_words(kit, kit.look.type_ramp.small, kit.palette.mark_filled,
               "Put here by you: its width and spot are not measured.");

  door_card_typed_row(kit,
                      {DoorField::Width, "Width", door.width_text, yours,
                       "The door's width, not measured: click to type it, then press Enter",
                       "As measured (or Settings' door width when none was): it can't be typed "
                       "here"},
                      typing, locked, asked);

  // The extras go by a lock of their own: it counts for drawn doors only, and is asked of the job
  // by the reference's room.
  const bool extras_locked = ref.drawn && job.is_locked(ref.room);
  extras =
      openings::door_extras(kit, door, extras_locked ? std::optional(room.name) : std::nullopt);

  if (between) asked.open = doormenu::between_group(kit, *between);

  {
    controls::ChipLine line(kit, "Other side");
    // A chip may have no ask to give; clicking it then leaves `asked.pick` as it was.
    for (const doorcard::CodeChip& chip : doorcard::code_chips(door.to))
      if (line.chip(chip.on, chip.text, chip.tip))
        if (std::optional<DoorAsk> ask = doorcard::chip_ask(chip)) asked.pick = std::move(ask);
  }

  fact_row(kit, "Carpet into doorway", door.depth_text)
      .tip(
          "How far the carpet runs past the wall line into the doorway: the measured number "
          "there when there is one.");

  // Every offer has a button with the same words, so the index in the id keeps them apart. The ask
  // carries the offer's mark, not its place in the list.
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const ui::IdScope offer_scope(ui::Id{"edge offer", i});
    card(kit, door_card_frame(kit), [&] {
      card_words(kit, kit.look.type_ramp.small, kit.palette.ink, offers[i].words());
      if (ui::button("Use it")) asked.pick = DoorAsk{DoorAsk::UseEdge{offers[i].mark}};
      hover::tip("Use the measured number for where the carpet ends in this doorway");
    });
  }

  // Held in a named string because the row below only views it.
  const std::string from = doorcard::from_corner_text(door);
  // Has its own test for typing, separate from Width's, so one of the two rows may be open while
  // the other is a plain fact.
  door_card_typed_row(
      kit,
      {DoorField::FromCorner, "From corner", from, doorcard::from_corner_typed(door),
       "From the wall's corner to the door, not measured: drag the door or click "
       "to type it",
       doorcard::from_corner_fixed(door)},
      typing, locked, asked);
  fact_row(kit, "Wall", door.wall_length.fmt_inch());
  fact_row(kit, "Spot on wall", doorcard::spot_words(door))
      .tip("Drag the door along its wall, or type From corner.");

  if (ui::user_button(fmt::format("Room: {}", room.name), ui::Id{"door room", 0})
          .tip("Pick the room this door is in")
          .clicked)
    asked.row = DoorAsk{DoorAsk::PickRoom{room.id}};
  // Without this the note in the other branch is shown in place of the button.
  if (yours) {
    ImGui::SameLine();
    if (ui::button("Delete door")) asked.row = DoorAsk{DoorAsk::Delete{}};
    hover::tip_key("Delete this door", "Delete");
  } else {
    card_words(kit, kit.look.type_ramp.small, kit.palette.muted,
               "Measured door: from the job's measured numbers, so it isn't deleted or "
               "resized.");
  }

  // Overwritten on each draw that gets this far, so the caller has to act on an ask before drawing
  // the card again.
  heights = openings::heights_group(kit, plan, job, room, door, unit);
  // The rows and buttons write to `row`, the between group to `open`, the chips and offers to
  // `pick`; a second write to one slot in the same draw replaces the first.
  return asked.result();
}

}  // namespace grimsell
