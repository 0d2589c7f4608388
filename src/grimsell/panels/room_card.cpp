/*
 * Draws the card for one picked room or flight from top to bottom and gathers what the user asked
 * for in Asks, leaving the plan itself unchanged here. room_card checks the indexes, sends drawn
 * and measured stairs to their own layouts and lays out a room itself. Host is told along the way
 * which name field was drawn and which door to light. Several sections can write the same request,
 * so the order of the calls also decides which request survives. Less used details sit behind a
 * fold whose state is kept in the interface's memory.
 */
#include "grimsell/panels/room_card.hpp"

#include "grimsell/panels/inspector.hpp"
#include "grimsell/panels/room_card_rules.hpp"
#include "grimsell/panels/room_notes.hpp"
#include "grimsell/panels/split_facts.hpp"
#include "grimsell/panels/subfloor_rules.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/fact_sizes.hpp"
#include "grimsell/ui/fact_values.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/ui/wrap.hpp"
#include "plan/across.hpp"
#include "plan/details.hpp"
#include "plan/edit/al_edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

// The fold of "More about this room" and "More about this flight": one state for every room and
// flight, so that it stays open from one picked thing to the next.
constexpr std::string_view room_card_more = "picked-more";

// Moves only the cursor and submits no item, so the toolkit's item spacing is not added on top of
// the gap.
void room_card_gap(const controls::Kit& kit, float points) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x, at.y + kit.zoom.px(controls::to_32nds(points))});
}

// The number of lines a text laid out `high` pixels high takes in a font `size` pixels high.
std::size_t room_card_lines(float high, float size) {
  // Written as a negated test so that a size that is not a number is caught along with zero and
  // negative ones, before the division.
  if (!(size > 0.0f)) return 1;
  // Rounds, so small differences in the laid out height don't change the count: 47 pixels at size
  // 16 is 2.94 and gives 3. The result is at least 1.
  return static_cast<std::size_t>(std::max(std::lround(high / size), 1L));
}

bool room_card_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

// Works in a fixed order, since each step needs the one before: cut the value, wrap the label in
// the width left over, get the row's height from the wrapped label, reserve the row, then paint.
// The caller gets the row's response and acts on hover and click.
ui::Response pick_row(const controls::Kit& kit, std::string_view label, std::string_view value) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = kit.look.type_ramp;
  const app::theme::Palette& p = kit.palette;
  // From here w is in points, not pixels. The limits below are points too, and z.px turns them
  // back before anything is measured or painted.
  const float w = z.pt(std::max(ImGui::GetContentRegionAvail().x, 0.0f));
  const controls::KitFont body = controls::font_of(kit, type.body);

  // A value too long for the row is cut short rather than pushed over the label.
  const std::string shown =
      cut_to_fit(value, z.px(std::max(w - 28.0f, 20.0f)),
                 [&](std::string_view s) { return fact_value_w(kit, type.body, s); });
  // Measured from the cut text, because the label's wrap width and the value's left edge both
  // depend on what is really painted.
  const float value_px = fact_value_w(kit, type.body, shown);
  // The label broken into lines as every wrapped text is (never inside a figure), painted
  // unwrapped.
  std::string broken;
  // Each call overwrites `broken`, so the text painted later is that of the last layout. An empty
  // label still takes one line's height, which keeps the row from collapsing.
  const auto laid = [&](float wrap) {
    broken = ui::joined_lines(ui::wrap_lines(*body.font, body.size, label, wrap));
    return label.empty() ? ImVec2(0.0f, body.size)
                         : body.font->CalcTextSizeA(body.size, FLT_MAX, 0.0f, broken.data(),
                                                    broken.data() + broken.size());
  };
  ImVec2 label_px = laid(z.px(inspect::pick_row_wrap(w, z.pt(value_px))));
  const std::size_t lines = room_card_lines(label_px.y, body.size);
  // A label of three or more lines beside the value gets the row's width to itself, with the value
  // underneath. The choice rests on the first layout and is not made again, even if the wider
  // label then needs only two lines.
  const bool stacked = lines >= 3;
  if (stacked) label_px = laid(z.px(std::max(w - 24.0f, 1.0f)));
  const float high = inspect::pick_row_high(lines, z.pt(label_px.y), z.pt(body.size));

  const controls::RowSpace row = controls::row_space(kit, controls::Sense::Click, label, w, high);
  ui::note(ui::Role::Button, label);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float radius = z.px(std::clamp(std::round(kit.look.radius_md), 0.0f, 255.0f));
  if (row.response.hovered) list.AddRectFilled(row.min, row.max, ui::colour_u32(p.subtle), radius);
  if (controls::keyed(row.response.id))
    controls::ring(list, row.min, row.max, z.px(p.focus_gap), radius, z.px(p.focus_ring),
                   ui::colour_u32(p.accent));
  const float mid = (row.min.y + row.max.y) / 2.0f;
  // Unstacked, the label is centred: in a row from 0 to 40 pixels, a label 16 high starts at 20 -
  // 8 = 12. Stacked, it starts 4 points below the top, and the value follows from its bottom edge.
  const float label_top = stacked ? row.min.y + z.px(4.0f) : mid - label_px.y / 2.0f;
  if (!label.empty())
    list.AddText(body.font, body.size, {row.min.x + z.px(4.0f), label_top}, ui::colour_u32(p.ink),
                 broken.data(), broken.data() + broken.size());
  controls::chevron(list, ui::colour_u32(p.muted), {row.max.x - z.px(8.0f), mid}, z.px(9.0f), 0.0f,
                    z);
  // The value is right aligned to end 20 points from the row's edge, which leaves the space for
  // the chevron centred 8 points from it.
  const float value_top = stacked ? label_top + label_px.y + z.px(4.0f) : mid - body.size / 2.0f;
  fact_value_paint(kit, list, type.body, p.ink, {row.max.x - z.px(20.0f) - value_px, value_top},
                   shown);
  controls::props_rule(kit, row.min, row.max);
  if (row.response.hovered) ui::set_cursor(ui::Cursor::PointingHand);
  return row.response;
}

ui::Response two_lines(const controls::Kit& kit, const app::theme::Font& style,
                       app::theme::Rgba colour, std::string_view words) {
  const controls::KitFont f = controls::font_of(kit, style);
  const float wrap = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const char* begin = words.data();
  const char* end = begin + words.size();
  // The empty test comes first, so the pointer work below always has at least one character. Text
  // that fits in two lines is drawn whole and needs no tooltip from here.
  if (words.empty() || ui::wrap_lines(*f.font, f.size, words, wrap).size() <= 2)
    return card_words(kit, style, colour, words, true);

  // The first line as the toolkit would wrap it, up to a line break; then the rest on one line,
  // cut where it runs out.
  const char* line_end = std::find(begin, end, '\n');
  const std::string_view first_line =
      ui::wrap_lines(*f.font, f.size, std::string_view(begin, line_end - begin), wrap).front();
  // first_end is used as a position inside `words`, so wrap_lines has to return views into the
  // text it was given, not copies.
  const char* first_end = first_line.data() + first_line.size();
  std::string first(begin, first_end);
  while (!first.empty() && room_card_blank(first.back())) first.pop_back();
  const char* rest = first_end;
  // At a typed line break exactly one break is skipped, so in "a\n\nb" the second line is the
  // empty one and not b. At a soft wrap the blanks are skipped, or the second line would start
  // indented.
  if (rest != end && *rest == '\n')
    ++rest;
  else
    while (rest != end && room_card_blank(*rest)) ++rest;
  const char* second_end = std::find(rest, end, '\n');
  const std::string second(rest, second_end);
  const auto width = [&](std::string_view s) { return controls::text_w(f, s); };
  std::string cut;
  if (second_end == end) {
    cut = cut_to_fit(second, wrap, width);
  } else {
    // More lines follow: the ellipsis says so even when the second line fits.
    const std::string_view more = "\u2026";
    // The ellipsis's width is taken off beforehand, so adding it still keeps the line within the
    // wrap width. It is added only to a line that came back whole.
    cut = cut_to_fit(second, wrap - width(more), width);
    if (cut == second) cut += more;
  }
  // True when the second line was shortened or when further lines were dropped. Either way the
  // tooltip below carries the full text.
  const bool was_cut = cut != second || second_end != end;
  const ui::Response r = card_words(kit, style, colour, first + "\n" + cut, false);
  if (was_cut) hover::attach(r.id, r.rect, r.hovered, words);
  return r;
}

namespace inspect {

namespace {

// The fold heading under the card, and whether it is open now.
bool room_card_fold(const controls::Kit& kit, std::string_view title, std::string_view shut_tip) {
  controls::flush_under_row(kit);
  room_card_gap(kit, kit.look.space_3);
  // Shut until the user first opens it, since a missing entry reads as false.
  bool open = ui::memory().get_or(room_card_more, false);
  // The heading takes a C string, and a string_view need not end in a zero, hence the copy.
  const std::string name(title);
  if (controls::fold_heading_tail(kit, title, "More", name.c_str(), open, shut_tip,
                                  "Hide these details")) {
    // Flipped before returning, so the caller shows or hides the details in the same frame as the
    // click.
    open = !open;
    ui::memory().set(room_card_more, open);
  }
  return open;
}

void room_card_turn(const controls::Kit& kit, const plan::Plan& plan, const plan::Group& group,
                    Asks& asks) {
  // Sets the request but never clears it, so a turn already asked for stays.
  if (placement_facts(kit, plan.origin, group)) asks.turn = true;
}

void room_card_room_ask(std::optional<RoomAsk> asked, Asks& asks) {
  // No answer leaves an earlier request in place, while a new one replaces it. When two sections
  // ask in one frame, the later one drawn wins.
  if (asked) asks.room = std::pair{*asked, std::size_t{0}};
}

// Stairs the user drew: their values, their carpet and who drew them.
void room_card_drawn_stairs(const Seen& seen, Host& host, const controls::Kit& kit,
                            const plan::Group& group, const plan::RoomShape& room, Asks& asks) {
  const plan::Editor& editor = *seen.editor;
  card_words(kit, kit.look.type_ramp.title, kit.palette.ink, room.name, true, ui::Role::Heading);
  asks.carpet = floor_step(seen, kit, room.id, "flight", asks);
  // Asks keeps its earlier flight request when the facts return none.
  if (std::optional<FlightAsk> flight =
          stairs_facts(kit, room, seen.flight_field, editor.job.layout, editor.job, asks.notes))
    asks.flight = *flight;
  host.flight_panel(kit, room.id);
  if (!room_card_fold(kit, "More about this flight",
                      "Show more: where the stairs sit, and who drew them"))
    return;
  room_card_turn(kit, editor.plan, group, asks);
  // Stairs without a recorded measurer pass an empty name, and drawn_by_words settles the wording.
  card_words(kit, kit.look.type_ramp.small, kit.palette.ink,
             drawn_by_words(room.measured_by.value_or("")));
}

// Stairs from the measure sheet: the solved flight's block, or, while the flight isn't among the
// solved ones, its name, floor and carpet.
void room_card_measured_stairs(const Seen& seen, Host& host, const controls::Kit& kit,
                               const plan::Group& group, const plan::RoomShape& room, Asks& asks) {
  const plan::Editor& editor = *seen.editor;
  const std::vector<solve::SolvedFlight>& flights = editor.solved.flights;
  // The solved flight and the plan's shape are matched by id, not by position, so the two lists
  // may differ in order and length.
  const auto solved = std::find_if(flights.begin(), flights.end(),
                                   [&](const solve::SolvedFlight& f) { return f.id == room.id; });
  if (solved != flights.end()) {
    measured_flight_block(seen, host, kit, *solved, asks);
  } else {
    card_words(kit, kit.look.type_ramp.title, kit.palette.ink, room.name, true, ui::Role::Heading);
    asks.carpet = floor_step(seen, kit, room.id, "flight", asks);
    host.flight_panel(kit, room.id);
  }
  // Drawn in both cases, so a flight that isn't solved can still be turned.
  if (room_card_fold(kit, "More about this flight", "Show more: where the stairs sit"))
    room_card_turn(kit, editor.plan, group, asks);
}

}  // namespace

void room_card(const Seen& seen, Host& host, const controls::Kit& kit, std::size_t group,
               std::size_t room, Asks& asks) {
  if (!seen.editor) return;
  const plan::Editor& editor = *seen.editor;
  const plan::Plan& plan = editor.plan;
  // The group is tested first because the room test indexes with it. Indexes that no longer fit
  // the plan draw nothing and leave Asks untouched.
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return;
  const plan::Group& g = plan.groups[group];
  const plan::RoomShape& r = g.rooms[room];
  // Both kinds of stairs return here, so everything after the switch can take the shape to be a
  // room.
  switch (variant_of(r)) {
  case Variant::DrawnStairs: room_card_drawn_stairs(seen, host, kit, g, r, asks); return;
  case Variant::MeasuredStairs: room_card_measured_stairs(seen, host, kit, g, r, asks); return;
  case Variant::Room: break;
  }
  const app::theme::Type& type = kit.look.type_ramp;
  const bool own_notes = owns_notes(editor.job, r);

  room_card_gap(kit, 2.0f);
  NameFieldOut named = name_field(kit, r.id, r.name);
  host.name_drawn(r.id);
  asks.rename = std::move(named.rename);
  // The name still being typed, as opposed to a finished rename. It is assigned even when empty,
  // so an old one doesn't linger.
  asks.live = std::move(named.live);

  asks.carpet = floor_step(seen, kit, r.id, "room", asks);
  room_card_gap(kit, kit.look.space_2);

  fact_row(kit, "SF", r.area_text);
  fact_row(kit, "Perimeter", r.perimeter_text);
  fact_row(kit, "Less doors", r.less_doors_text);
  for (std::size_t i = 0; i < r.closet_areas.size(); ++i)
    fact_row(kit, fmt::format("Closet {}", i + 1), r.closet_areas[i]);

  // Rooms that don't own their notes get neither this group nor the notes further down.
  if (own_notes)
    if (std::optional<joists::Answer> answer = joists::joists_group(kit, plan, editor.job, r.id))
      asks.joists = std::move(*answer);

  section(kit, "Doors");
  // Doors cut in a neighbour's wall belong to that room, yet this room's Less doors takes them
  // off too: they are listed here so that the length taken off can be read from the card.
  const std::vector<plan::DoorOnto> onto = plan::doors_onto(plan.groups, plan.wall, {group, room});
  if (r.openings.empty() && onto.empty())
    help_line(kit, "No doors. The Door tool (D): click a wall to add one.");
  // Takes the indexes of the room that holds the door, which may not be the room on the card.
  // Lighting and picking both go by that owner. A click that yields no pick leaves asks.new_door
  // as it was.
  const auto door_row = [&](std::size_t in_group, std::size_t in_room, std::size_t i,
                            const std::string& label) {
    const plan::RoomShape& owner = plan.groups[in_group].rooms[in_room];
    const ui::Response row = pick_row(kit, label, owner.openings[i].width_text)
                                 .tip("Pick this door, to see or change it");
    if (row.hovered) host.light_door(owner.id, i);
    if (row.clicked)
      if (std::optional<DoorPick> pick = DoorPick::of(plan.groups, in_group, in_room, i))
        asks.new_door = std::move(*pick);
  };
  for (std::size_t i = 0; i < r.openings.size(); ++i)
    door_row(group, room, i, door_label(i + 1, r.openings[i].to));
  // The number shown is the door's place among its owner's openings: opening 2 reads as 3 here and
  // on the owner's card.
  for (const plan::DoorOnto& door : onto) {
    door_row(door.room.first, door.room.second, door.opening,
             onto_door_label(door.opening + 1,
                             plan.groups[door.room.first].rooms[door.room.second].name));
  }
  if (!onto.empty())
    help_line(kit,
              "Less doors takes these off too: they're cut in the next room's wall and open "
              "onto this one.");

  const std::vector<plan::al_edit::Changed> changes = editor.measured_changes(r.id);
  if (!changes.empty()) {
    section(kit, "Your changes to measured numbers");
    // Each row may write asks.room directly, and a request from the sections below would replace
    // it.
    for (std::size_t i = 0; i < changes.size(); ++i) changes_facts(kit, changes[i], i, asks.room);
  }

  room_card_room_ask(walls_facts(kit, plan, r, seen.editing), asks);

  if (own_notes) {
    const job::details::RoomDetails details = plan::details::room_details(editor.job, r.id);
    std::vector<noted::NoteAsk> noted = noted::room_groups(
        kit, r, details, plan.hard_of(r.id) != nullptr, subfloor::asbestos_in(editor.job, r.id));
    // Appended and not assigned, so notes that an earlier section put in Asks are kept.
    std::move(noted.begin(), noted.end(), std::back_inserter(asks.notes));
  }

  // While the Split tool is active its facts sit above the fold, where a shut fold can't hide
  // them. Otherwise they are drawn inside it, so they never show twice.
  const bool splitting = seen.tool == Tool::Split;
  if (splitting) room_card_room_ask(split_facts(kit, r, true), asks);

  if (!room_card_fold(kit, "More about this room",
                      "Show more: where the room sits, Split and Cut hole"))
    return;
  room_card_turn(kit, plan, g, asks);
  room_card_room_ask(start_facts(kit, plan, r), asks);
  if (!r.assumptions.empty()) {
    section(kit, "Assumptions");
    for (const std::string& said : r.assumptions) two_lines(kit, type.small, kit.palette.ink, said);
  }
  if (!splitting) room_card_room_ask(split_facts(kit, r, false), asks);

  const HoleButton hole = hole_button(host.hole_now());
  // Has to be matched by EndDisabled on every path, so nothing may return between the two.
  ImGui::BeginDisabled(!hole.enabled);
  const bool cut = ui::button("Cut hole");
  hover::tip_or(hole.tip, hole.tip);
  ImGui::EndDisabled();
  // Tests enabled again, so the request can't be raised by a button drawn as disabled.
  if (cut && hole.enabled) asks.hole = true;
}

}  // namespace inspect

}  // namespace grimsell
