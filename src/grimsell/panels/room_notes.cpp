// The room notes' first three groups. Each group sums itself up in its heading; its rows hand
// back steps, removals and committed texts, which become room edits for after the frame.
#include "grimsell/panels/room_notes.hpp"

#include "grimsell/panels/note_rows.hpp"
#include "grimsell/panels/parsers.hpp"
#include "grimsell/panels/subfloor_groups.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/value_field.hpp"
#include "plan/shape.hpp"

#include <array>
#include <optional>
#include <string>

#include <fmt/core.h>
#include <imgui.h>

namespace grimsell::noted {
namespace {

// Draws three groups of a room's notes and turns what the user does in them into edits, leaving
// the details it is handed unchanged. Values committed in text fields go to `typed`; steps, ticks,
// additions and removals go to `clicked`, and room_groups returns the first list's edits ahead of
// the second's. Row indexes in the edits count the rows as drawn this frame, so the edits have to
// be applied in the order given. Half-typed text is stored per room, field key and row index, so a
// removal also has to forget the typing of the rows that shift.
constexpr std::string_view room_notes_vent_hint =
    "Across x long, in inches: 4x10, 4 x 12, 2 1/4 x 12";

// Hands back its own list of clicked edits, which room_groups then passes on for the other groups
// to append to. A shut group returns it empty before any row is drawn.
std::vector<RoomEdit> room_notes_vents(const controls::Kit& kit, std::string_view room,
                                       const job::details::RoomDetails& details,
                                       bool open_by_default, std::vector<RoomEdit>& typed) {
  std::vector<RoomEdit> clicked;
  const std::string words = total_words(details.vent_total());
  if (!heading_tail(kit, room, {"Heat vents", words, ""}, open_by_default)) return clicked;

  // Only the first refusal in row order is kept: if rows 1 and 3 both hold a refused size, row 1's
  // reason is the one shown, once, under the rows.
  std::optional<std::string> refusal;
  std::optional<std::size_t> removed;
  flush([&] {
    // `details` is const, so a removal asked for in row 1 doesn't shift the rows still to be
    // drawn; each index stays good to the end of the loop.
    for (std::size_t i = 0; i < details.vents.size(); ++i) {
      const job::details::Vent& vent = details.vents[i];
      const std::string label = fmt::format("Vents, row {}", i + 1);
      // The count stops at 1 here; a row of no vents is reached through the Remove link instead.
      const RowOut out = noted::row(
          kit, label, vent.count.value(), 1,
          RemoveLink{fmt::format("Remove vents, row {}", i + 1), "Take this row of vents off"},
          [&] {
            auto size = row_field(kit, room, "vent-size", i, vent.size.text, vent_size, "",
                                  room_notes_vent_hint, fmt::format("Vent size, row {}", i + 1));
            // Goes to `typed` so that it is applied before a removal of the same frame. With three
            // rows, a size committed in row 3 has index 2; if RemoveVent{1} were applied first,
            // only indexes 0 and 1 would be left.
            if (size.value) typed.push_back({RoomEdit::VentSize{*std::move(size.value), i}});
            if (size.why && !refusal) refusal = std::move(size.why);
          });
      if (out.count) clicked.push_back({RoomEdit::VentCount{i, *out.count}});
      if (out.removed) {
        clicked.push_back({RoomEdit::RemoveVent{i}});
        removed = i;
      }
    }
  });
  // After every row is drawn, so that no field of this frame stores its typing again.
  if (removed) forget_rows(room, "vent-size", *removed, details.vents.size());
  if (refusal) field::why_line(kit, kit.look.type_ramp.small, *refusal);
  controls::words(kit, kit.look.type_ramp.small, kit.palette.muted,
                  details.vents.empty() ? "No vents noted."
                                        : "Size across x long, in inches: 4x10, 4 x 12, "
                                          "2 1/4 x 12.");
  // Added after the rows' own edits, so the new row can't disturb the indexes those carry.
  if (add_button(kit, "Add vent", "Add vent",
                 "Add a row: one vent, 4x10 (the most common). Change the count or size after"))
    clicked.push_back({RoomEdit::AddVent{}});
  return clicked;
}

// The field key of the other appliances' or fixtures' names.
std::string room_notes_other_key(bool fixture) {
  // others() builds its name fields under this same key; room_notes_add_other needs the two to
  // match for its focus to reach the new row's field.
  return fmt::format("{}-other", fixture ? "fixture" : "appliance");
}

// Adds an other appliance or fixture after the `count` there are: its name is typed next.
void room_notes_add_other(std::string_view room, bool fixture, std::size_t count,
                          std::vector<RoomEdit>& clicked) {
  clicked.push_back({RoomEdit::AddOther{fixture}});
  // Rows run from 0 to `count` - 1, so `count` is the index the new row will have: with two
  // entries the focus goes to index 2. That field is first drawn once the AddOther edit has been
  // applied.
  field::focus(row_field_id(room, room_notes_other_key(fixture), count));
}

// A fixed appliance or fixture: its name, a count from 0 and no Remove link.
std::optional<std::uint32_t> room_notes_fixed_row(const controls::Kit& kit, std::string_view name,
                                                  std::optional<job::details::Count> count) {
  // The result is engaged only when the count was stepped this frame.
  return noted::row(kit, name, job::details::number(count), 0, std::nullopt,
                    [&] { row_label(kit, kit.palette.muted, name); })
      .count;
}

void room_notes_appliances(const controls::Kit& kit, std::string_view room,
                           const job::details::Appliances& appliances, bool open_by_default,
                           std::vector<RoomEdit>& typed, std::vector<RoomEdit>& clicked) {
  const std::string words = appliance_words(appliances);
  if (!heading_tail(kit, room, {"Appliances", words, ""}, open_by_default)) return;
  flush([&] {
    // The `if` tests whether there is a new count, not its value: stepping from 1 to 0 gives an
    // `n` that holds 0, and the edit is still made.
    for (const job::details::Appliance which : job::details::all_appliances)
      if (const auto n = room_notes_fixed_row(kit, job::details::display_name(which),
                                              appliances.count_of(which)))
        clicked.push_back({RoomEdit::ApplianceCount{*n, which}});
  });
  ImGui::Dummy({0.0f, kit.zoom.px(controls::to_32nds(kit.look.space_1))});
  static constexpr const char* dishwasher_label = "Dishwasher (built in)";
  // The tick box writes to this copy, as `appliances` is read only. After a click the copy has the
  // new state and `appliances` still the old one.
  bool dishwasher = appliances.dishwasher;
  const ui::Response box =
      controls::tick_box_named(kit, dishwasher, dishwasher_label, 24.0f, dishwasher_label)
          .tip("Note a built-in dishwasher so it's talked over: the installer doesn't move it");
  if (box.changed) clicked.push_back({RoomEdit::Dishwasher{dishwasher}});
  // Reads the noted state rather than the copy, so the line appears or goes in the frame after the
  // click, once the edit has been applied.
  if (appliances.dishwasher)
    controls::words(kit, kit.look.type_ramp.small, kit.palette.muted,
                    "Built in: the floor goes just under the kick plate. The installer doesn't "
                    "move it.");
  flush([&] { others(kit, room, false, appliances.other, typed, clicked); });
  // Both groups have an "Add other" button.
  ImGui::PushID("appliances");
  const bool add = add_button(kit, "Add other", "Add other appliance",
                              "Add an appliance that isn't listed, by its name");
  ImGui::PopID();
  if (add) room_notes_add_other(room, false, appliances.other.size(), clicked);
}

// `on_concrete` changes only the order of the fixed rows. Their edits name the fixture and not its
// position, so a step reaches the same count in either order.
void room_notes_fixtures(const controls::Kit& kit, std::string_view room,
                         const job::details::Fixtures& fixtures, bool on_concrete,
                         bool open_by_default, std::vector<RoomEdit>& typed,
                         std::vector<RoomEdit>& clicked) {
  using job::details::Fixture;
  const std::string words = total_words(fixtures.total());
  if (!heading_tail(kit, room, {"Plumbing fixtures", words, ""}, open_by_default)) return;
  // A floor drain matters most where the floor goes onto concrete.
  static constexpr std::array<Fixture, 4> drain_first = {
      Fixture::FloorDrain, Fixture::Toilet, Fixture::PedestalSink, Fixture::LaundryTub};
  // Both arrays must list the same fixtures: one left out of `drain_first` would lose its row on
  // concrete.
  const std::array<Fixture, 4>& order = on_concrete ? drain_first : job::details::all_fixtures;
  flush([&] {
    for (const Fixture which : order)
      if (const auto n = room_notes_fixed_row(kit, job::details::display_name(which),
                                              fixtures.count_of(which)))
        clicked.push_back({RoomEdit::FixtureCount{*n, which}});
    others(kit, room, true, fixtures.other, typed, clicked);
  });
  ImGui::PushID("fixtures");
  const bool add = add_button(kit, "Add other", "Add other fixture",
                              "Add a fixture that isn't listed, by its name");
  ImGui::PopID();
  if (add) room_notes_add_other(room, true, fixtures.other.size(), clicked);
}

}  // namespace

// `fixture` picks the wording and the field key, and is carried in each edit to tell which of the
// two lists its index belongs to.
void others(const controls::Kit& kit, std::string_view room, bool fixture,
            std::span<const job::details::Named> entries, std::vector<RoomEdit>& typed,
            std::vector<RoomEdit>& clicked) {
  const std::string_view kind = fixture ? "fixture" : "appliance";
  const std::string key = room_notes_other_key(fixture);
  const std::string_view hint = fixture ? "Its name: tub front, bidet, utility sink"
                                        : "Its name: freezer, wine fridge, cooktop";
  std::optional<std::size_t> removed;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const job::details::Named& entry = entries[i];
    // Names the row, its field and its link: the first fixture gives "Other fixture, row 1" and
    // "Remove Other fixture, row 1".
    const std::string label = fmt::format("Other {}, row {}", kind, i + 1);
    const RowOut out =
        noted::row(kit, label, entry.count.value(), 1,
                   RemoveLink{fmt::format("Remove {}", label), "Take this one off"}, [&] {
                     auto name = row_field(kit, room, key, i, entry.name, field::plain_words,
                                           "Name it", hint, label);
                     // If row 2's name is committed by the click that removes row 1, OtherName
                     // with index 1 is applied first and the renamed entry then moves up to index
                     // 0.
                     if (name.value)
                       typed.push_back({RoomEdit::OtherName{*std::move(name.value), i, fixture}});
                   });
    if (out.count) clicked.push_back({RoomEdit::OtherCount{i, *out.count, fixture}});
    if (out.removed) {
      clicked.push_back({RoomEdit::RemoveOther{i, fixture}});
      removed = i;
    }
  }
  // Waits for the loop to end, because a field drawn later in it could store its typing again. The
  // size passed is the one before the removal, so the old last row is covered too.
  if (removed) forget_rows(room, key, *removed, entries.size());
}

std::vector<NoteAsk> room_groups(const controls::Kit& kit, const plan::RoomShape& room,
                                 const job::details::RoomDetails& details, bool open_by_default,
                                 bool asbestos) {
  const std::string_view id = room.id;
  std::vector<RoomEdit> typed;
  // The order of these calls is both the order on screen and the order of the clicked edits.
  std::vector<RoomEdit> clicked = room_notes_vents(kit, id, details, open_by_default, typed);
  // A room with no appliances noted is drawn from an empty set, which lives only until the call
  // returns; the group must not keep a reference to it.
  room_notes_appliances(kit, id, details.appliances.value_or(job::details::Appliances{}),
                        open_by_default, typed, clicked);
  // With no subfloor noted this is false, and the fixtures keep their usual order.
  const bool on_concrete =
      details.subfloor && details.subfloor->kind == job::subfloor::Subfloor::Kind::concrete;
  room_notes_fixtures(kit, id, details.fixtures.value_or(job::details::Fixtures{}), on_concrete,
                      open_by_default, typed, clicked);
  subfloor::groups(kit, id, details, asbestos, typed, clicked);

  std::vector<NoteAsk> asks;
  asks.reserve(typed.size() + clicked.size());
  // Typed edits must come first, or a removal could shift the row that a typed value's index
  // means. Each ask gets its own copy of the room's id, so it doesn't depend on `room` afterwards.
  for (std::vector<RoomEdit>* list : {&typed, &clicked})
    for (RoomEdit& edit : *list) asks.push_back({NoteAsk::Edit{std::string(id), std::move(edit)}});
  return asks;
}

}  // namespace grimsell::noted
