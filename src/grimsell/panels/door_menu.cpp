/*
 * Draws the two stacked choices for a door between two rooms and lets the arrow keys move the
 * keyboard between them. Each widget measures its wrapped text first, sizes itself from that and
 * paints into the window's draw list, while a dummy or an invisible button takes up the space. The
 * group stores the ids of both choices, the state of the second and the frame number in
 * ui::memory. The arrow handling works from that record alone, so it can run before the group is
 * drawn in a frame as well as after it.
 */
#include "grimsell/panels/door_menu.hpp"

#include "grimsell/panels/door_words.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/ui/wrap.hpp"
#include "plan/edit/between.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::doormenu {

namespace {

// The two choices as the last frame drew them, for the arrows of the next.
struct DoorMenuChoices {
  // Zero stands for no item: choice_arrows rules out a zero holder before it compares, so an
  // untouched record matches nothing.
  std::uint32_t door = 0, opening = 0;
  bool opening_enabled = false;
  // The frame that wrote the record; its age tells choice_arrows whether the group is still being
  // drawn.
  int frame = -1;
};
constexpr std::string_view door_menu_kept = "door-between choices";

// A gap of a spacing token, to the nearest 1/32 point.
void door_menu_gap(const controls::Kit& kit, float space) {
  // The rounding comes before the zoom, so a space of 5.33 becomes 171/32 = 5.34375 points and is
  // scaled from there.
  ImGui::Dummy({0.0f, kit.zoom.px(std::round(space * 32.0f) / 32.0f)});
}

// Empty text still measures one line high, so a row or line with no words keeps its height.
ImVec2 door_menu_text_size(const controls::KitFont& f, std::string_view text, float wrap) {
  if (text.empty()) return {0.0f, f.size};
  return ui::wrapped_size(*f.font, f.size, text, wrap);
}

void door_menu_text(ImDrawList& list, const controls::KitFont& f, ImVec2 at, ImU32 colour,
                    std::string_view text, float wrap) {
  if (text.empty()) return;
  ui::add_wrapped(list, *f.font, f.size, at, colour, text, wrap);
}

bool door_menu_arrow(ui::Key k) {
  return k == ui::Key::Left || k == ui::Key::Right || k == ui::Key::Up || k == ui::Key::Down;
}

}  // namespace

// The band and its words go straight to the draw list, which leaves the layout cursor where it
// was; the dummy at the end moves it past the band.
void header(const controls::Kit& kit, std::string_view text) {
  const ui::Zoom z = kit.zoom;
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.strong);
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // Takes 8 points off each side. The floor of 40 keeps the wrap width above zero when the area is
  // very narrow.
  const float wrap = std::max(width - z.px(16.0f), z.px(40.0f));
  const ImVec2 size = door_menu_text_size(f, text, wrap);
  // Text 14 high gives max(24, 28) = 28 and sits 7 below the top; wrapped text 40 high gives 50
  // and sits 5 below it.
  const float high = std::max(size.y + z.px(10.0f), z.px(28.0f));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(at, {at.x + width, at.y + high}, ui::colour_u32(kit.palette.subtle));
  door_menu_text(list, f, {at.x + z.px(8.0f), at.y + (high - size.y) / 2.0f},
                 ui::colour_u32(kit.palette.ink), text, wrap);
  ImGui::Dummy({width, high});
  ui::note(ui::Role::Heading, text);
}

// The button needs the full height before anything is painted, so the text is measured in one pass
// and drawn in a second. Both passes must use the same fonts, wrap width and paddings, or the text
// leaves its row.
ui::Response choice(const controls::Kit& kit, ui::Id id, bool selected, bool enabled,
                    std::string_view title, std::span<const Line> lines) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const controls::KitFont title_font =
      controls::font_of(kit, enabled ? kit.look.type_ramp.strong : kit.look.type_ramp.body);
  const controls::KitFont line_font = controls::font_of(kit, kit.look.type_ramp.small);
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float wrap = std::max(width - z.px(30.0f), z.px(40.0f));
  const ImVec2 title_size = door_menu_text_size(title_font, title, wrap);
  // With a title 16 high and one line of 14 the row is 6 + 16 + 6 + 2 + 14 = 44; the drawing ends
  // at 38, which leaves 6 below.
  float high = z.px(6.0f) + title_size.y + z.px(6.0f);
  std::vector<float> line_high;
  for (const Line& l : lines) {
    line_high.push_back(door_menu_text_size(line_font, l.text, wrap).y);
    high += line_high.back() + z.px(2.0f);
  }
  // Choices stack edge to edge: no item spacing above this one.
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y);
  // Read after the cursor has moved up, so the painting starts at the button's own top edge.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Every row's button has the same label, so this scope is what keeps their ids apart.
  const ui::IdScope scope(id);
  ImGui::BeginDisabled(!enabled);
  const bool clicked = ImGui::InvisibleButton("choice", {width, high});
  ImGui::EndDisabled();
  ui::note(ui::Role::Check, title, selected);
  // Has to be read before another widget is submitted, while the button is still the last item.
  ui::Response r = ui::last_item();
  r.clicked = clicked && enabled;
  r.enabled = enabled;
  const bool focused = enabled && ImGui::IsItemFocused();
  // A row scrolled out of view skips the painting only: its space is taken and its response, with
  // the id between_group stores, is complete.
  if (!ImGui::IsItemVisible()) return r;

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max{at.x + width, at.y + high};
  const float radius = z.px(ui::corner(kit.look.radius_md));
  // The draw list paints in call order, so the hover fill must come before the focus outline, the
  // ring and the words.
  if (enabled && r.hovered) list.AddRectFilled(at, max, ui::colour_u32(p.subtle), radius);
  if (focused)
    list.AddRect(at, max, ui::colour_u32(p.accent), radius, ImDrawFlags_None, z.px(p.focus_ring));
  // Centred on the title's first line, even when the title wraps: a font size of 16 puts it 6 + 8
  // = 14 below the row's top.
  const ImVec2 ring{at.x + z.px(12.0f), at.y + z.px(6.0f) + title_font.size / 2.0f};
  const app::theme::Rgba ring_colour = selected ? p.accent : enabled ? p.muted : p.field_border;
  list.AddCircle(ring, z.px(6.0f), ui::colour_u32(ring_colour), 0, z.px(p.stroke_control));
  if (selected) list.AddCircleFilled(ring, z.px(3.0f), ui::colour_u32(p.accent));
  const float left = at.x + z.px(24.0f);
  float y = at.y + z.px(6.0f);
  door_menu_text(list, title_font, {left, y}, ui::colour_u32(enabled ? p.ink : p.muted), title,
                 wrap);
  y += title_size.y;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    y += z.px(2.0f);
    door_menu_text(list, line_font, {left, y}, ui::colour_u32(lines[i].colour), lines[i].text,
                   wrap);
    y += line_high[i];
  }
  return r;
}

// Wraps at the full width, with no inset, and takes up just the size of the text, at least 1 wide.
void small(const controls::Kit& kit, std::string_view text, app::theme::Rgba colour) {
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.small);
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const ImVec2 size = door_menu_text_size(f, text, width);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  door_menu_text(*ImGui::GetWindowDrawList(), f, at, ui::colour_u32(colour), text, width);
  ImGui::Dummy({std::max(size.x, 1.0f), size.y});
  ui::note(ui::Role::Text, text);
}

// Consumed events are skipped, so a second run in the same frame finds no arrows left and one
// press moves the keyboard once.
void choice_arrows() {
  const DoorMenuChoices* kept = ui::memory().get<DoorMenuChoices>(door_menu_kept);
  // In frame 100 a record from frame 100 or 99 counts; one from 98 means the group has gone, and
  // its arrows are left to others.
  if (kept == nullptr || kept->frame < ui::frame_number() - 1) return;
  const std::uint32_t holder = ui::keyboard_item();
  const bool on_door = holder != 0 && holder == kept->door;
  const bool on_opening = holder != 0 && kept->opening_enabled && holder == kept->opening;
  if (!on_door && !on_opening) return;
  ui::Events& events = ui::events();
  // A flag and not a count: two plain arrows in one frame still make a single move.
  bool move = false;
  for (std::size_t i = 0; i < events.all().size(); ++i) {
    const ui::Event& e = events.all()[i];
    if (e.consumed || e.kind != ui::Event::Kind::Press || !door_menu_arrow(e.key)) continue;
    // An arrow with a modifier is consumed as well but moves nothing.
    if (e.mods == ui::Mods{}) move = true;
    events.consume(i);
  }
  if (!move) return;
  // Both flags were settled before the keyboard moves, so the second test can't send it straight
  // back. With the opening disabled, an arrow on the door choice is taken and the keyboard stays.
  if (on_door && kept->opening_enabled) ui::give_keyboard(kept->opening);
  if (on_opening) ui::give_keyboard(kept->door);
}

bool between_group(const controls::Kit& kit, const plan::between::Between& between) {
  const app::theme::Palette& p = kit.palette;
  door_menu_gap(kit, kit.look.space_2);
  header(kit, between.header());
  door_menu_gap(kit, kit.look.space_1);

  // Line and the title parameter hold views, so this string and the optional line below must
  // outlive the calls that draw them.
  const std::string door_title = between.door_choice();
  const Line door_line{"Each seamed and patterned on its own.", p.muted};
  const ui::Response door =
      choice(kit, ui::Id{"door-between", 0}, true, true, door_title, std::span(&door_line, 1));
  const bool can = doorcard::opens(between);
  const std::optional<doorcard::ChoiceLine> said = doorcard::opening_line(between);
  std::vector<Line> lines;
  if (said) lines.push_back({said->text, said->ink ? p.ink : p.muted});
  const ui::Response opening =
      choice(kit, ui::Id{"door-between", 1}, false, can, "Opening: one room", lines);
  door.tip("Keep the door: each room is seamed and patterned on its own");
  opening.tip_or("Open the doorway: the two rooms become one room", said ? said->text : "");

  // Stored before the arrows are handled, so they work with this frame's ids and enabled state,
  // even in the first frame the group is drawn.
  ui::memory().set(door_menu_kept, DoorMenuChoices{door.id, opening.id, can, ui::frame_number()});
  choice_arrows();

  door_menu_gap(kit, kit.look.space_1);
  fact_row(kit, "Opening depth", between.depth_words());
  small(kit, between.sum_words(), p.muted);
  small(kit, "One way. Undo brings the door back.", p.muted);
  door_menu_gap(kit, kit.look.space_1);
  // A click on the door choice is not reported, since the door already stands.
  return can && opening.clicked;
}

}  // namespace grimsell::doormenu
