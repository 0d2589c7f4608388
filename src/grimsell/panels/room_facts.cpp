/*
 * Draws a room's fact sections with Dear ImGui: its walls or merged parts, its stairs, its group's
 * placement and its start corner. Plan and room are only read; a click comes back as an ask, a
 * bool or an entry in the notes list for the caller to act on. The sections are drawn anew on each
 * call from the state passed in, so a change shows once the caller has acted and draws again.
 * Within a call the buttons write to one optional ask, so at most one is returned. ID scopes built
 * from the room or group id keep equal labels apart.
 */
#include "grimsell/panels/room_facts.hpp"

#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/words.hpp"
#include "grimsell/panels/note_rows.hpp"
#include "grimsell/panels/room_facts_rules.hpp"
#include "grimsell/shared/plan_state.hpp"
#include "grimsell/shared/typed.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "job/finished_floor.hpp"
#include "job/job.hpp"
#include "job/problem.hpp"
#include "plan/box_start.hpp"
#include "plan/details.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/edit/pick.hpp"
#include "plan/outline.hpp"
#include "plan/plan.hpp"
#include "solve/doorway.hpp"
#include "units/text.hpp"

#include <imgui.h>

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace grimsell {

namespace {

constexpr std::string_view room_facts_locked = "Locked: press L to unlock it.";

// Words in a text style and colour, wrapped at the panel's right edge.
void room_facts_words(const controls::Kit& kit, const app::theme::Font& style,
                      app::theme::Rgba colour, std::string_view words) {
  // Each push needs its pop below; a return in between would leave the font or colour on for
  // whatever is drawn next.
  ImGui::PushFont(controls::font_of(kit, style).font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  ui::text(words, true);
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

// A walls note: small and muted.
void room_facts_note(const controls::Kit& kit, std::string_view words) {
  room_facts_words(kit, kit.look.type_ramp.small, kit.palette.muted, words);
}

// Keeps the next button on this line when it still fits there.
void room_facts_beside(const char* next) {
  // Call it right after one button and right before the next, since both the edge read here and
  // `SameLine` refer to the last item drawn.
  const ImGuiStyle& style = ImGui::GetStyle();
  const float last = ImGui::GetItemRectMax().x;
  // The width the next button will have: its text without any `##` suffix, plus the frame padding
  // on both sides.
  const float wide = ImGui::CalcTextSize(next, nullptr, true).x + 2.0f * style.FramePadding.x;
  // The content region is relative to the window while the item's edge is in screen coordinates,
  // so the window's position is added.
  const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
  // With the last edge at 200, a spacing of 8 and a button 90 wide, the sum is 298: it stays on
  // the line if the right edge is 300 and drops to the next at 295.
  if (last + style.ItemSpacing.x + wide <= right) ImGui::SameLine();
}

CardFrame room_facts_typing_frame(const controls::Kit& kit) {
  return {kit.palette.accent_soft, static_cast<float>(kit.palette.stroke_control),
          kit.palette.accent};
}

// One of the stairs' typed values: its typing card while the stairs field types it, else a
// plain fact on a locked room, else a row that opens the field.
void room_facts_flight_row(const controls::Kit& kit, const plan::RoomShape& room,
                           const std::optional<FlightField>& field, FlightFieldKind kind,
                           std::string_view value, std::optional<FlightAsk>& asked) {
  // A kind without words draws nothing, even while its field is open.
  const auto words = facts::flight_field_words(kind);
  if (!words) return;
  // Room and kind must both match, so a field open on other stairs leaves this row alone. This
  // comes before the lock test, so a field that is already open keeps its card and its Cancel
  // button on a locked room.
  if (field && field->room == room.id && field->kind == kind) {
    // A bare number is feet for the width, inches for the tread and riser.
    const bool length = kind != FlightFieldKind::Name && kind != FlightFieldKind::Steps;
    // A name or a step count isn't a length, so it gets no preview.
    const std::string after =
        length ? field::preview(field->typed, bare_inches(kind)) : std::string();
    card(kit, room_facts_typing_frame(kit), [&] {
      typing_line(kit, words->label, field->typed, after);
      room_facts_note(kit, words->hint);
    });
    // The kind is part of the id, which keeps this Cancel button distinct from one on another row.
    const ui::IdScope scope(ui::Id{"flight typing", std::to_underlying(kind)});
    if (ui::button("Cancel")) asked = FlightAsk{FlightAsk::CloseField{}};
    hover::tip_key("Close the field and keep the old value", "Esc");
    return;
  }
  // A locked room gets a plain fact with nothing to click, so no field can be opened from it.
  if (room.locked) {
    fact_row(kit, words->label, value);
    return;
  }
  const ui::IdScope scope(ui::Id{"flight row", std::to_underlying(kind)});
  if (field_row(kit, words->label, value)
          .tip("Click to type a new value, then press Enter")
          .clicked)
    asked = FlightAsk{FlightAsk::OpenField{kind}};
}

}  // namespace

// A merged room gets its parts and returns early; other rooms get their walls. The wall buttons
// also need a pick that belongs to this room.
std::optional<RoomAsk> walls_facts(const controls::Kit& kit, const plan::Plan& plan,
                                   const plan::RoomShape& room,
                                   const std::optional<Editing>& wall_pick) {
  std::optional<RoomAsk> asked;
  const ui::IdScope scope(ui::Id::of("walls facts", room.id));
  if (room.merged) {
    const plan::merge::Merged& merged = *room.merged;
    section(kit, "Merged");
    // Trimmed first, so a name made of spaces is left out like an empty one.
    const std::string_view by = units::text::trim(merged.measured_by);
    room_facts_note(kit,
                    fmt::format("{} parts{}. One outline: SF is the union's.", merged.parts.size(),
                                by.empty() ? std::string() : fmt::format(", measured by {}", by)));
    hover::tip("To change it, use Edit parts, or Unmerge it.");
    for (std::size_t k = 0; k < merged.part_areas.size(); ++k) {
      // The index is the id, so parts with the same label don't clash.
      const ui::IdScope part(ui::Id{"merged part", k});
      fact_row(kit, merged.part_areas[k].first, merged.part_areas[k].second);
    }
    if (ui::button("Edit parts")) asked = RoomAsk::EditParts;
    hover::tip("Show the rooms it's made of, to pick one and change it");
    ImGui::SameLine();
    if (ui::button("Unmerge")) asked = RoomAsk::Unmerge;
    return asked;
  }

  // Having a value is what marks a room as drawn, even if the name in it is blank. The row for the
  // name is therefore tested separately below.
  const bool drawn = room.measured_by.has_value();
  section_help(kit, "Walls",
               drawn ? "Click a wall's square (or Tab) and type its length. Drag a wall or a "
                       "corner. With a wall picked, Up and Down: 1\" more or less."
                     : "Click a wall's square (or Tab) and type its length, or drag a wall or a "
                       "corner. What you set shows in chalk, underlined, beside the number "
                       "measured; the other measured numbers keep working.");
  fact_row(kit, "From", drawn ? "Drawn by you" : "Typed in (measured)");
  if (drawn) {
    const std::string_view by = units::text::trim(*room.measured_by);
    if (!by.empty()) fact_row(kit, "Measured by", by);
  }
  // A pick on another room counts as no pick here.
  if (!wall_pick || wall_pick->room != room.id) {
    if (room.locked) room_facts_note(kit, room_facts_locked);
    return asked;
  }
  const std::size_t n = room.outline.size();
  // The picked index is checked against the present outline before it is used. With 4 corners the
  // walls are 0 to 3, so a pick of 4 stops here, with a Done button to let go of it.
  if (!wall_pick->wall || *wall_pick->wall >= n) {
    room_facts_note(kit, "Click a wall's square to type its length.");
    if (wall_pick->wall && ui::button("Done (Esc)")) asked = RoomAsk::NoWall;
    return asked;
  }
  const std::size_t i = *wall_pick->wall;
  const auto [from, to] = plan::edit::wall_ends(i, n);
  const plan::View a = room.outline[from];
  const plan::View b = room.outline[to];
  const auto length = solve::wall_length(a.x, a.y, b.x, b.y);
  // Walls count from 0 in the code and from 1 on screen, so index 0 reads "Wall 1". A length that
  // can't be given reads "?".
  fact_row(kit, fmt::format("Wall {}", i + 1), length ? length->fmt_inch() : std::string("?"));

  const auto at = plan::pick::room_of(plan, room.id);
  // A room not found in the plan skips the leftover lookup, and the note with it.
  if (const auto leftover = at ? plan::leftover::leftover_of_wall(plan, *at, i) : std::nullopt) {
    std::string last;
    // Delete takes out a leftover wall only in a drawn, unlocked room. Otherwise the note gives
    // the reason, and the lock is named first when the room is both locked and measured.
    if (drawn && !room.locked)
      last = "Delete takes the wall out, not the room.";
    else
      last = plan::leftover::leftover_stays_words(
          room.locked ? plan::Refused::Locked : plan::Refused::MeasuredRoom, room.name);
    room_facts_note(kit, fmt::format("One side of a leftover wall ({}): {} floor is on both "
                                     "sides of it. {}",
                                     plan::leftover::leftover_size_words(*leftover),
                                     job::possessive(room.name), last));
  }
  if (ui::button("Previous (Shift+Tab)")) asked = RoomAsk::PreviousWall;
  // Takes the very label of the button that follows; if the two texts differ, the width is
  // measured for the wrong button.
  room_facts_beside("Next (Tab)");
  if (ui::button("Next (Tab)")) asked = RoomAsk::NextWall;
  room_facts_beside("Flip arrow (F)");
  if (ui::button("Flip arrow (F)")) asked = RoomAsk::FlipEnd;
  if (drawn)
    room_facts_note(kit, fmt::format("{} and {} are on the Draw tab, under {}.", "Add point",
                                     "Delete point", "Shape"));
  if (ui::button("Done (Esc)")) asked = RoomAsk::NoWall;
  return asked;
}

// Flight changes are returned, while a tread thickness change goes into `notes`, because it is an
// ask on the room's notes. The two can't overwrite each other.
std::optional<FlightAsk> stairs_facts(const controls::Kit& kit, const plan::RoomShape& room,
                                      const std::optional<FlightField>& field,
                                      const std::optional<job::Layout>& layout, const job::Job& job,
                                      std::vector<noted::NoteAsk>& notes) {
  // Both are needed, and `flight` is dereferenced just below, so a room lacking either draws
  // nothing.
  if (!room.flight || !room.measured_by) return std::nullopt;
  const plan::stairs::FlightShape& flight = *room.flight;
  const solve::SolvedFlight& solved = flight.solved;
  std::optional<FlightAsk> asked;
  const ui::IdScope scope(ui::Id::of("stairs facts", room.id));

  section(kit, "Stairs");
  // The typed rows share `asked` and write to it only on a click, so a row nobody clicked keeps an
  // earlier row's ask.
  room_facts_flight_row(kit, room, field, FlightFieldKind::Steps, std::to_string(solved.steps),
                        asked);
  room_facts_flight_row(kit, room, field, FlightFieldKind::Width, solved.width.fmt_inch(), asked);
  room_facts_flight_row(kit, room, field, FlightFieldKind::Tread,
                        plan::stairs::inches(flight.tread), asked);
  room_facts_flight_row(kit, room, field, FlightFieldKind::Riser,
                        plan::stairs::inches(flight.riser), asked);

  // The thickness is read from the job by room id, not from the flight.
  const auto thick = plan::details::tread_thickness(job, room.id);
  const auto product = job::heights::floor_product(layout, room.id);
  // No product for the room counts as not boxed.
  const bool boxed = product && product->kind == job::ProductKind::boxed;
  if (auto tread = noted::tread_row(
          kit, room.id, thick ? std::optional<std::string_view>(thick->text) : std::nullopt, boxed))
    notes.push_back(*std::move(tread));

  room_facts_flight_row(kit, room, field, FlightFieldKind::Name, room.name, asked);

  // Only two states are shown: any style other than Hollywood lights the Waterfall button.
  const bool hollywood = flight.style == job::StairStyle::hollywood;
  ImGui::BeginDisabled(room.locked);
  const char* tip = "Pick the stair style: both cut the same";
  // The click is kept and acted on after the disabled block, once both buttons are drawn.
  const bool pick_hollywood = ImGui::RadioButton("Hollywood", hollywood);
  ui::note(ui::Role::Check, "Hollywood", hollywood);
  hover::tip_or(tip, room_facts_locked);
  ImGui::SameLine();
  const bool pick_waterfall = ImGui::RadioButton("Waterfall", !hollywood);
  ui::note(ui::Role::Check, "Waterfall", !hollywood);
  hover::tip_or(tip, room_facts_locked);
  ImGui::EndDisabled();
  if (!room.locked) {
    // A radio button also reports a click when it is already on, so the current style is tested to
    // avoid asking for no change.
    if (pick_hollywood && !hollywood)
      asked = FlightAsk{FlightAsk::SetStyle{job::StairStyle::hollywood}};
    if (pick_waterfall && hollywood)
      asked = FlightAsk{FlightAsk::SetStyle{job::StairStyle::waterfall}};
  }

  // Without a layout this is false, and the cut facts are shown.
  const bool unfloored = layout && layout->room_unfloored(room.id);
  section(kit, unfloored ? "Size" : "Cut");
  // Stairs the layout leaves without flooring skip the cut rows but keep their SF and their size
  // on the plan.
  if (!unfloored) {
    fact_row(kit, "Each step", solved.step.fmt_inch()).tip(flight.step_words());
    fact_row(kit, "Cut", flight.cut_text())
        .tip(
            "Its length down the steps, the top riser on it when ticked; whole or in pieces "
            "(below).");
    fact_row(kit, "Cut SF", solved.area.fmt());
  }
  // By the rule in the tip, stairs 3' wide with 13 steps count 3 x 13 x 1 = 39 SF, whatever the
  // tread measures.
  fact_row(kit, "Stairs SF", room.area_text)
      .tip(fmt::format("{} wide x {} steps x 1' a step: what the totals count for these "
                       "stairs. Not floor area.",
                       solved.width.fmt_inch(), solved.steps));
  // Worded from the flight's own tread, unlike the SF row with its fixed 1' a step.
  fact_row(kit, "On the plan", facts::on_plan_words(solved.width, solved.steps, flight.tread))
      .tip(fmt::format("{} treads of {}. The arrow points down the steps. Drag it to move it (it "
                       "snaps to walls).",
                       solved.steps, plan::stairs::inches(flight.tread)));
  return asked;
}

// True only for the call in which Turn was clicked; the turning is left to the caller. A group
// that doesn't turn gets no button.
bool placement_facts(const controls::Kit& kit, plan::View start, const plan::Group& group) {
  const ui::IdScope scope(ui::Id::of("placement facts", group.id));
  section(kit, "Placement");
  const facts::PlacedWords placed = facts::placed_words(group);
  fact_row(kit, "Placed", placed.value).tip(placed.tip);
  // The distances and the turn are shown only when there are rows for this group; the Placed line
  // stands either way.
  if (const auto rows = facts::placed_rows(start, group)) {
    fact_row(kit, rows->x_label, rows->x);
    fact_row(kit, rows->y_label, rows->y);
    fact_row(kit, "Turned", rows->turned);
  }
  if (!placed.turns) return false;
  const bool turned = ui::button("Turn");
  hover::tip("Turn every room counted from this corner a quarter clockwise (R)");
  return turned;
}

// Asks for the next corner or for the measured one; the room's start is not changed here.
std::optional<RoomAsk> start_facts(const controls::Kit& kit, const plan::Plan& plan,
                                   const plan::RoomShape& room) {
  std::optional<RoomAsk> asked;
  const ui::IdScope scope(ui::Id::of("start facts", room.id));
  section(kit, "Start corner");
  std::optional<job::box_corner::BoxCorner> box;
  if (const auto at = plan::pick::room_of(plan, room.id)) {
    const std::uint8_t outside = plan::box_start::start_outside(plan, *at);
    // Only 0 to 3 are cast to a box corner. A higher value, or a room not found in the plan,
    // leaves `box` empty.
    if (outside < 4) box = static_cast<job::box_corner::BoxCorner>(outside);
  }
  fact_row(kit, "Numbers count from", start_from_words(room.start, box));
  // Measured here means not drawn, not merged and not stairs. Only such a room can go back to a
  // measured start, so a drawn room with its own start gets no second button.
  const bool measured = !room.measured_by && !room.merged && !room.flight;
  const bool own_start = measured && room.start.has_value();
  // `own_start` is false for a merged room, so the two notes never compete.
  if (room.merged && room.merged->start_off)
    room_facts_note(
        kit, "Your start corner isn't on the outline any more: counting from the nearest corner.");
  else if (own_start)
    room_facts_note(kit, "Counted from your corner, not the measured one.");

  constexpr std::string_view locked =
      "A room in it is locked: pick it and press L to unlock it first.";
  ImGui::BeginDisabled(room.locked);
  // The lock is tested on the click as well as by the disabled block, so a locked room yields no
  // ask.
  if (ui::button("Start corner") && !room.locked) asked = RoomAsk::NextStart;
  hover::tip_or(
      "Count this room's numbers from its next corner (a room you drew: then from each "
      "corner of its box it doesn't reach). On the plan: click a corner, or drag the "
      "start mark to one",
      locked);
  if (own_start) {
    // Inside the branch because `SameLine` affects whatever is drawn next; without a second button
    // it would pull up the following item.
    ImGui::SameLine();
    if (ui::button("Measured start") && !room.locked) asked = RoomAsk::ClearStart;
    hover::tip_or("Count this room's numbers from its measured start again", locked);
  }
  // The disabled block was opened whether or not the room is locked, so it must be closed on every
  // path.
  ImGui::EndDisabled();
  return asked;
}

}  // namespace grimsell
