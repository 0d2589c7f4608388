// The Contents panel's rows: a layer switch with its small picture, a room of the rooms table and
// the totals under it, and the words they show.
#include "grimsell/window/contents.hpp"

#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/note_at.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/window/view_tabs.hpp"
#include "job/layout_record.hpp"
#include "plan/plan.hpp"
#include "plan/titles.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace grimsell::chrome {

namespace {

// Tall enough for the 16-point tick box and the 14-point swatch that layer_row centres in it; the
// box keeps 6 points clear above and below.
constexpr float contents_layer_h = 28.0f;  // points
// Shared by table_row and rooms_total, so the totals keep the same pitch as the rooms above them.
constexpr float contents_row_h = 26.0f;    // points

// The words with the left edge of their box at `x` (pixels), centred on the height `cy`.
void contents_text(ImDrawList& list, const controls::KitFont& f, float x, float cy,
                   app::theme::Rgba colour, std::string_view words) {
  // AddText places text by its top left corner, hence the half size taken off cy. Both ends of the
  // words are passed because a string_view need not end in a null.
  list.AddText(f.font, f.size, {x, cy - f.size / 2.0f}, ui::colour_u32(colour), words.data(),
               words.data() + words.size());
}

// A number in tabular digits ending at `right` (pixels), centred on `cy`; its width in pixels.
float contents_number(const controls::Kit& kit, ImDrawList& list, const app::theme::Font& style,
                      float right, float cy, app::theme::Rgba colour, std::string_view words) {
  // With no baked fonts the number is drawn as plain text in the kit's font. Both branches end the
  // text at `right` and return pixels, so callers need not know which one ran.
  if (kit.installed == nullptr || kit.installed->fonts.baked.empty()) {
    const auto f = controls::font_of(kit, style);
    const float w = controls::text_w(f, words);
    contents_text(list, f, right - w, cy, colour, words);
    return w;
  }
  // The job is measured before it is painted because painting starts from the top left corner:
  // with `right` at 200 and a width of 30 it starts at 170.
  const app::theme::LayoutJob job = app::theme::Font::numbers(style, words, colour);
  const ImVec2 size = ui::measure(kit.installed->fonts, job, kit.zoom);
  ui::paint(list, kit.installed->fonts, {right - size.x, cy - size.y / 2.0f}, job, kit.zoom);
  return size.x;
}

// Notes a text the row paints where it painted it (pixels), so that a reader of the recorder
// finds where it stands as well as what it says.
void contents_note_at(std::string_view words, float x, float y, float w, float h) {
  ui::note_at(ui::Role::Text, words, ui::Rect{{x, y}, {w, h}});
}

// A rule along a row's edge at `y` (pixels), inset by half its width so that it stays inside.
void contents_rule(const controls::Kit& kit, ImDrawList& list, float x0, float x1, float y,
                   bool top) {
  // AddLine centres its stroke on the given height. A 2-pixel rule on a bottom edge at y = 100 is
  // therefore drawn at 99 and covers 98 to 100, inside the row.
  const float w = kit.zoom.px(static_cast<float>(kit.palette.stroke_rule));
  const float at = top ? y + w / 2.0f : y - w / 2.0f;
  list.AddLine({x0, at}, {x1, at}, ui::colour_u32(kit.palette.row_border), w);
}

// The layer's picture in the 30 x 14 box from `a` to `b` (pixels).
void layer_swatch(const controls::Kit& kit, ImDrawList& list, Layer layer, ImVec2 a, ImVec2 b,
                  app::theme::Rgba name_colour) {
  // Of the pictures below, Doors, Dimensions and Heights take name_colour and so dim with the
  // row's name when the layer is hidden; the others keep their palette colours.
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const auto c = [](app::theme::Rgba colour) { return ui::colour_u32(colour); };
  const float mid = (a.y + b.y) / 2.0f;
  const float cx = (a.x + b.x) / 2.0f;
  const float w = b.x - a.x;
  // There is no default case: a layer added to the enum without a case here gets an empty picture,
  // while layer_name would call it "Rooms" and layer_tip would return nothing.
  switch (layer) {
  case Layer::Rooms:
    list.AddRectFilled(a, b, c(p.room_fill));
    ui::stroke_inside(list, a, b, c(p.wall), 0.0f, z.px(1.0f));
    break;
  case Layer::Walls:
    list.AddRectFilled({a.x, a.y + z.px(2.0f)}, {b.x, b.y - z.px(2.0f)}, c(p.wall));
    break;
  case Layer::Seams: {
    const ImVec2 path[] = {{a.x, mid}, {b.x, mid}};
    ui::dashed(list, path, false, z.px(5.0f), z.px(3.0f), c(p.accent), z.px(2.0f));
    break;
  }
  case Layer::Doors:
    ui::stroke_inside(list, a, b, c(name_colour), 0.0f, z.px(1.0f));
    // The bar is 2.5 points thick and centred 1.25 above the bottom, so its lower edge lies
    // exactly on the edge of the box.
    list.AddLine({a.x + z.px(6.0f), b.y - z.px(1.25f)}, {b.x - z.px(6.0f), b.y - z.px(1.25f)},
                 c(p.door_bar), z.px(2.5f));
    break;
  case Layer::Dimensions:
    // The half-point insets keep the 1-point end marks inside the box: the left one covers the
    // first point of its width.
    list.AddLine({a.x + z.px(0.5f), mid}, {b.x - z.px(0.5f), mid}, c(name_colour), z.px(1.0f));
    list.AddLine({a.x + z.px(0.5f), mid - z.px(4.0f)}, {a.x + z.px(0.5f), mid + z.px(4.0f)},
                 c(name_colour), z.px(1.0f));
    list.AddLine({b.x - z.px(0.5f), mid - z.px(4.0f)}, {b.x - z.px(0.5f), mid + z.px(4.0f)},
                 c(name_colour), z.px(1.0f));
    break;
  case Layer::Grid: {
    list.AddRectFilled(a, b, c(p.plan));
    // Three lines each way cut the box into quarters, at 7.5, 15 and 22.5 points across. Only the
    // middle upright takes the heavier grid colour. The outline comes after the loop so that it
    // covers the ends of the lines.
    for (int i = 1; i <= 3; ++i) {
      const float x = a.x + w * static_cast<float>(i) / 4.0f;
      list.AddLine({x, a.y}, {x, b.y}, c(i == 2 ? p.plan_grid_5 : p.plan_grid), z.px(1.0f));
      const float y = a.y + (b.y - a.y) * static_cast<float>(i) / 4.0f;
      list.AddLine({a.x, y}, {b.x, y}, c(p.plan_grid), z.px(1.0f));
    }
    ui::stroke_inside(list, a, b, c(p.field_border), 0.0f,
                      z.px(static_cast<float>(p.stroke_control)));
    break;
  }
  case Layer::Windows: {
    // A window in a wall: the glass between the wall's two faces, and the pane's line.
    const float half = z.px(3.0f);
    // The glass is filled first so that the face lines lie over its edges; it stops 3 points short
    // of each end, while the faces run the full width.
    list.AddRectFilled({a.x + z.px(3.0f), mid - half}, {b.x - z.px(3.0f), mid + half},
                       c(p.window_light));
    list.AddLine({a.x, mid - half}, {b.x, mid - half}, c(p.wall), z.px(1.0f));
    list.AddLine({a.x, mid + half}, {b.x, mid + half}, c(p.wall), z.px(1.0f));
    list.AddLine({a.x + z.px(3.0f), mid}, {b.x - z.px(3.0f), mid}, c(p.wall), z.px(1.0f));
    break;
  }
  case Layer::Heights: {
    // Screen y grows downwards, so the path starts low on the left, rises at the centre and ends
    // high on the right.
    const ImVec2 step[] = {{a.x + z.px(3.0f), b.y - z.px(3.0f)},
                           {cx, b.y - z.px(3.0f)},
                           {cx, a.y + z.px(3.0f)},
                           {b.x - z.px(3.0f), a.y + z.px(3.0f)}};
    list.AddPolyline(step, 4, c(name_colour), ImDrawFlags_None, z.px(1.5f));
    break;
  }
  case Layer::Subfloor: {
    // Half the height of the diamond; with the 1.3-point stroke it still fits the 7 points on
    // either side of mid.
    const float r = z.px(5.5f);
    const ImVec2 diamond[] = {{cx, mid - r}, {cx + r, mid}, {cx, mid + r}, {cx - r, mid}};
    list.AddPolyline(diamond, 4, c(p.warn_ink), ImDrawFlags_Closed, z.px(1.3f));
    break;
  }
  case Layer::Furniture: {
    const ImVec2 in_a{a.x + z.px(3.0f), a.y + z.px(1.0f)};
    const ImVec2 in_b{b.x - z.px(3.0f), b.y - z.px(1.0f)};
    list.AddRectFilled(in_a, in_b, c(p.furniture));
    // The corners go round the box in order, since the dashes follow the points one after another;
    // swapping two would draw a crossed shape.
    const ImVec2 edge[] = {in_a, {in_b.x, in_a.y}, in_b, {in_a.x, in_b.y}};
    ui::dashed(list, edge, true, z.px(3.0f), z.px(2.0f), c(p.accent), z.px(1.0f));
    break;
  }
  case Layer::Joists: {
    const float x0 = a.x + z.px(2.0f);
    const float x1 = b.x - z.px(2.0f);
    const ImU32 ink = c(p.room_name);
    const float width = z.px(1.4f);
    list.AddLine({x0, mid}, {x1, mid}, ink, width);
    const ImVec2 head[] = {
        {x1 - z.px(4.0f), mid - z.px(3.0f)}, {x1, mid}, {x1 - z.px(4.0f), mid + z.px(3.0f)}};
    list.AddPolyline(head, 3, ink, ImDrawFlags_None, width);
    // The shaft runs from 2 to 28 points, which puts the cross marks at 8.5, 15 and 21.5, clear of
    // the arrow head that begins at 24.
    for (int i = 1; i <= 3; ++i) {
      const float x = x0 + (x1 - x0) * static_cast<float>(i) / 4.0f;
      list.AddLine({x, mid - z.px(3.0f)}, {x, mid + z.px(3.0f)}, ink, width);
    }
    break;
  }
  }
}

// Whether a room or a measured flight of the plan takes carpet.
bool contents_carpet_rooms(const plan::Plan& plan) {
  // Rooms sit inside groups, while flights are keyed by their id in flight_areas; both kinds of id
  // go to the same carpeted test. The flights are looked at only when no room takes carpet.
  for (const plan::Group& group : plan.groups)
    for (const plan::RoomShape& room : group.rooms)
      if (plan.carpeted(room.id)) return true;
  return std::any_of(plan.flight_areas.begin(), plan.flight_areas.end(),
                     [&](const auto& flight) { return plan.carpeted(flight.first); });
}

}  // namespace

// The name serves as the row's label, as part of the recorded note and as the start of the tip
// when the label is cut. It views a literal, so it stays valid for as long as the program runs.
std::string_view layer_name(Layer layer) {
  switch (layer) {
  case Layer::Rooms: return "Rooms";
  case Layer::Walls: return "Walls";
  case Layer::Seams: return "Seams";
  case Layer::Doors: return "Doors";
  case Layer::Dimensions: return "Dimensions";
  case Layer::Grid: return "Grid";
  case Layer::Windows: return "Windows and doorwalls";
  case Layer::Heights: return "Heights";
  case Layer::Subfloor: return "Subfloor";
  case Layer::Furniture: return "Furniture";
  case Layer::Joists: return "Joists";
  }
  // Reached only by a value outside the cases above.
  return "Rooms";
}

std::string_view layer_tip(Layer layer) {
  switch (layer) {
  case Layer::Rooms:
    return "The rooms' floors, names and SF, and the stairs. Hidden, a room can't be picked or "
           "moved on the plan.";
  case Layer::Walls: return "The walls round each room";
  case Layer::Seams:
    return "The carpet's seams and pieces (Seams and Cuts views). Hidden, a seam can't be "
           "dragged.";
  case Layer::Doors:
    return "The doorways, and their bars across the gap. Hidden, a door can't be picked or put "
           "in.";
  case Layer::Dimensions:
    return "The measured numbers, the wall lengths, and where the numbers count from";
  case Layer::Grid:
    return "The graph paper: a line every foot and a heavier one every 5 feet, fewer zoomed out";
  case Layer::Windows:
    return "Windows and their light, and the doorwalls' sliding panels and widths. Hidden, a "
           "window can't be picked.";
  case Layer::Heights:
    return "Shows the height difference at doorways where both floors are known. Off until you "
           "tick it.";
  case Layer::Subfloor:
    return "A mark in each room with a subfloor problem noted. The room's Properties, Needs a "
           "look and the work order say what it is.";
  case Layer::Furniture:
    return "Furniture you put in the rooms. Seams prefer to run under it when that costs no "
           "carpet. Hidden, a piece can't be picked or put in.";
  case Layer::Joists:
    return "Which way the floor joists run, in rooms with nail-down or staple-down hardwood. The "
           "planks are drawn across them unless set along.";
  }
  return {};
}

// Draws one switch and returns whether it was clicked in this frame. It changes no setting:
// `shown` is only read, so the caller has to flip the layer itself.
bool layer_row(const controls::Kit& kit, Layer layer, bool shown) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // At least one pixel, because InvisibleButton asserts on a zero width, which a collapsed panel
  // could give.
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float h = z.px(contents_layer_h);
  // Every row's button is labelled "layer", so the layer's number is pushed to keep their ids
  // apart; without it the rows would share one id.
  ImGui::PushID(static_cast<int>(layer));
  const bool clicked = ImGui::InvisibleButton("layer", {w, h});
  ImGui::PopID();
  // Read straight after the button, before another item can become the last one.
  ui::Response r = ui::last_item();
  const std::string_view name = layer_name(layer);
  // The full name is recorded, as in "Doors layer", even when the painted one is cut short.
  ui::note(ui::Role::Check, fmt::format("{} layer", name), shown);

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float mid = at.y + h / 2.0f;
  // The draw list paints in call order, so the hover fill must come before the box, picture and
  // name.
  if (r.hovered) list.AddRectFilled(at, {at.x + w, at.y + h}, ui::colour_u32(p.subtle));
  // Across the row, in points: the box spans 12 to 28, the swatch 37 to 67, and the name starts at
  // 76.
  const ImVec2 box_a{at.x + z.px(20.0f - 8.0f), mid - z.px(8.0f)};
  const ImVec2 box_b{at.x + z.px(20.0f + 8.0f), mid + z.px(8.0f)};
  if (shown) {
    const ImVec2 centre{at.x + z.px(20.0f), mid};
    list.AddRectFilled(box_a, box_b, ui::colour_u32(p.accent),
                       z.px(ui::corner(kit.look.radius_sm)));
    const ImVec2 tick[] = {{centre.x + z.px(-4.0f), centre.y + z.px(0.5f)},
                           {centre.x + z.px(-1.2f), centre.y + z.px(3.3f)},
                           {centre.x + z.px(4.2f), centre.y + z.px(-3.0f)}};
    list.AddPolyline(tick, 3, ui::colour_u32(p.on_accent), ImDrawFlags_None, z.px(1.7f));
  } else {
    ui::stroke_inside(list, box_a, box_b, ui::colour_u32(p.field_border),
                      z.px(ui::corner(kit.look.radius_sm)),
                      z.px(static_cast<float>(p.stroke_control)));
  }
  const app::theme::Rgba name_colour = shown ? p.ink : p.muted;
  layer_swatch(kit, list, layer, {at.x + z.px(52.0f - 15.0f), mid - z.px(7.0f)},
               {at.x + z.px(52.0f + 15.0f), mid + z.px(7.0f)}, name_colour);
  // The width left for the name in points: past its start at 76, with 4 kept free at the right. A
  // row 240 points wide leaves 160; a very narrow one goes negative and is raised to zero below.
  const float room = z.pt(w) - 4.0f - 76.0f;
  const app::theme::Font& body = kit.look.type_ramp.body;
  const std::string words = title_fit(kit, name, body, std::max(room, 0.0f));
  contents_text(list, controls::font_of(kit, body), at.x + z.px(76.0f), mid, name_colour, words);
  // A difference means title_fit shortened the name, so the tip opens with it in full; otherwise
  // the tip would only repeat what the row shows.
  if (words != name)
    r.tip(fmt::format("{}. {}", name, layer_tip(layer)));
  else
    r.tip(layer_tip(layer));
  return clicked;
}

std::string without_sf(std::string_view text) {
  // The leading space belongs to the unit, so "120 SF" becomes "120" with no trailing blank. The
  // loop also strips a repeated unit, and text without the ending passes through unchanged.
  constexpr std::string_view unit = " SF";
  while (text.ends_with(unit)) text.remove_suffix(unit.size());
  return std::string(text);
}

std::vector<TotalRow> total_rows(const plan::Plan& plan, bool carpet) {
  std::vector<TotalRow> rows;
  // A plan with no groups gives no rows at all, not even a zero total, and rooms_total then draws
  // nothing.
  if (plan.groups.empty()) return rows;
  rows.push_back({"Total", without_sf(plan.area_total)});
  // A job carpeted throughout shows its carpet too, with none left without it: the totals say
  // what is carpeted whenever anything is.
  if (carpet && contents_carpet_rooms(plan) && plan.carpet_hundredths > 0) {
    // The two carpet rows come together or not at all: the caller must ask for them, a room or
    // flight must take carpet, and its amount must be above zero.
    rows.push_back({"Carpet", without_sf(plan::sf_text(plan.carpet_hundredths))});
    rows.push_back({"No carpet", without_sf(plan::sf_text(plan.no_carpet_hundredths))});
  }
  return rows;
}

std::string floor_word(const plan::Plan& plan, const job::Layout* layout, std::string_view room) {
  // The order of the tests decides the word: a missing product wins over a hard surface, and
  // carpet is considered last. A null layout is allowed and skips the tests that need one.
  if (layout && layout->room_unfloored(room)) return "No product yet";
  if (const plan::HardRoom* hard = plan.hard_of(room)) {
    // The product index is checked against the list before use. An index past the end, a product
    // without a name or a null layout all give the general words.
    if (layout && hard->product < layout->products.size())
      if (const auto name = layout->products[hard->product].named()) return std::string(*name);
    return "Hard surface";
  }
  // No layout, or a layout that leaves carpet unset, counts as carpet on; only an explicit false
  // turns every room that gets this far into "No carpet".
  const bool carpet = !layout || layout->carpet.value_or(true);
  return carpet && plan.carpeted(room) ? "Carpet" : "No carpet";
}

// Left edge of the name, left edge of the floor and right edge of the SF, in points. A width of
// 400 gives 12, 176 and 388; at 200 the floor column is held at 100 instead of 88.
Columns columns_of(float width) { return {12.0f, std::max(0.44f * width, 100.0f), width - 12.0f}; }

ui::Response table_row(const controls::Kit& kit, std::string_view name, std::string_view floor,
                       std::string_view sf, const Columns& columns, bool picked,
                       std::string_view label) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float h = z.px(contents_row_h);
  // The id is the same for every row and none is pushed here, so a caller drawing several rows
  // must push a distinct id round each call.
  const bool pressed = ImGui::InvisibleButton("room row", {w, h});
  ui::Response r = ui::last_item();
  r.clicked = pressed;
  ui::note(ui::Role::Button, label, picked);
  hover::attach(r.id, r.rect, r.hovered,
                "Pick it on the plan (Shift or Ctrl: with the ones picked)");

  ImDrawList& list = *ImGui::GetWindowDrawList();
  // Picked wins over hovered, so pointing at a picked row leaves its fill as it is.
  if (picked)
    list.AddRectFilled(at, {at.x + w, at.y + h}, ui::colour_u32(p.accent_soft));
  else if (r.hovered)
    list.AddRectFilled(at, {at.x + w, at.y + h}, ui::colour_u32(p.subtle));
  // Drawn after the fill, which would otherwise cover it.
  contents_rule(kit, list, at.x, at.x + w, at.y + h, false);

  const app::theme::Font& body = kit.look.type_ramp.body;
  const auto f = controls::font_of(kit, body);
  const float mid = at.y + h / 2.0f;
  // The name may run to 8 points before the floor column: 176 - 12 - 8 = 156 in a 400-point row.
  // The minimum of 20 keeps the room positive when columns crowd.
  const std::string shown_name =
      title_fit(kit, name, body, std::max(columns.floor - columns.name - 8.0f, 20.0f));
  contents_text(list, f, at.x + z.px(columns.name), mid, p.ink, shown_name);
  // The number is painted before the floor word because its width decides how much room that word
  // has. With columns at 176 and 388 and a number 40 wide, 388 - 40 - 10 - 176 leaves 162 points.
  const float sf_w =
      z.pt(contents_number(kit, list, body, at.x + z.px(columns.sf), mid, p.ink, sf));
  const std::string shown_floor =
      title_fit(kit, floor, body, std::max(columns.sf - sf_w - 10.0f - columns.floor, 20.0f));
  contents_text(list, f, at.x + z.px(columns.floor), mid, p.ink, shown_floor);
  // What the row shows, for a reader of the recorder: its three texts in order.
  ui::note(ui::Role::Text, shown_name);
  // The texts are recorded as fitted, so a shortened name or floor is noted in its short form;
  // `label` above carries whatever the caller chose to identify the row.
  ui::note(ui::Role::Text, shown_floor);
  contents_note_at(sf, at.x + z.px(columns.sf - sf_w), at.y, z.px(sf_w), h);
  return r;
}

// `reserve` is in points and moves the values further in from the right: 14 ends them 26 points
// from the edge. At zero they end where columns_of puts the SF column for the same width.
void rooms_total(const controls::Kit& kit, std::span<const TotalRow> rows, float reserve) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const app::theme::Font& strong = kit.look.type_ramp.strong;
  const auto f = controls::font_of(kit, strong);
  bool first = true;
  for (const TotalRow& row : rows) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    const float h = z.px(contents_row_h);
    // Dummy takes up the row's space and moves the cursor on without making anything to click.
    ImGui::Dummy({w, h});
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // The exchange yields true once, so only the first row gets the rule that parts the totals
    // from what is above.
    if (std::exchange(first, false)) contents_rule(kit, list, at.x, at.x + w, at.y, true);
    const float mid = at.y + h / 2.0f;
    contents_text(list, f, at.x + z.px(12.0f), mid, p.ink, row.label);
    // Measured first, since the text is placed by its left edge; the same width then gives the
    // recorded box.
    const float value_w = controls::text_w(f, row.value);
    contents_text(list, f, at.x + w - z.px(12.0f + reserve) - value_w, mid, p.ink, row.value);
    ui::note(ui::Role::Text, row.label);
    contents_note_at(row.value, at.x + w - z.px(12.0f + reserve) - value_w, at.y, value_w, h);
  }
}

}  // namespace grimsell::chrome
