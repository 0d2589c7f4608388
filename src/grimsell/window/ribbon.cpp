// The ribbon panel at the top of the job window: the tab row (Jobs, the five ribbon tabs, the
// fold button) and, unfolded, the current tab's groups; how a button is measured, painted and
// laid out in a group, with its drop-down menu or its tick box. What was clicked acts only after
// the row has been drawn.
#include "grimsell/window/ribbon.hpp"
#include "app/view.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/panels.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/bar.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <numbers>

namespace grimsell {

namespace chrome {

namespace {

// A clickable place at `min`, `size` pixels, known to the toolkit by the id on top of its stack;
// greyed ones only sense hover. A click that ends a double click is not a click of its own.
struct RibbonHit {
  ui::Response r;
  bool double_clicked = false;
};
RibbonHit ribbon_hit(ImVec2 min, ImVec2 size, bool enabled) {
  ImGui::SetCursorScreenPos(min);
  ImGui::BeginDisabled(!enabled);
  // The toolkit asserts on a button of zero width or height, so each side is at least one pixel.
  const bool clicked =
      ImGui::InvisibleButton("hit", ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
  ImGui::EndDisabled();
  RibbonHit hit;
  // Reads the item submitted last, so no other item may come between the button and this line.
  hit.r = ui::last_item();
  const ImGuiIO& io = ImGui::GetIO();
  // In a double click the first release has a count of 1 and is a click, the second press sets
  // `double_clicked`, and the second release has a count of 2 and is dropped. A caller therefore
  // sees one click and then one double click, in different frames.
  hit.r.clicked = clicked && io.MouseClickedLastCount[0] < 2;
  hit.double_clicked = enabled && hit.r.hovered && ImGui::IsMouseDoubleClicked(0);
  return hit;
}

void ribbon_text(ImDrawList& list, const controls::KitFont& f, ImVec2 at, ImU32 colour,
                 std::string_view words) {
  // An empty view may hold a null pointer, which must not reach the draw list. Other views are
  // passed with both ends, so they need no closing zero.
  if (words.empty()) return;
  list.AddText(f.font, f.size, at, colour, words.data(), words.data() + words.size());
}

// A ring `gap` outside the rectangle, `width` wide.
void ribbon_ring(ImDrawList& list, const controls::Kit& kit, ImVec2 min, ImVec2 max, float radius) {
  const float width = kit.zoom.px(kit.palette.focus_ring);
  // A stroke is centred on its path, so half the width is added to the gap. With a ring of 2 and a
  // gap of 2 the path lies 3 outside and the stroke covers 2 to 4, leaving the full gap clear.
  // Square corners stay square.
  const float out = kit.zoom.px(kit.palette.focus_gap) + width / 2.0f;
  list.AddRect({min.x - out, min.y - out}, {max.x + out, max.y + out},
               ui::colour_u32(kit.palette.accent), radius > 0.0f ? radius + width / 2.0f : 0.0f,
               ImDrawFlags_None, width);
}

// Asks about the item submitted last, so call it before another item is made. The second condition
// keeps the ring away while the toolkit isn't showing keyboard navigation, for instance after a
// mouse click.
bool ribbon_keyed() { return ImGui::IsItemFocused() && ImGui::GetIO().NavVisible; }

// Filled with `plan` and edged inside with `field-border`, as a hovered chrome button is.
void ribbon_hover_box(ImDrawList& list, const controls::Kit& kit, ImVec2 min, ImVec2 max,
                      float radius) {
  const float edge = kit.zoom.px(kit.palette.stroke_control);
  list.AddRectFilled(min, max, ui::colour_u32(kit.palette.plan), radius);
  // Pulled in by half the stroke, so the edge stays inside the rectangle and doesn't touch its
  // neighbours.
  list.AddRect({min.x + edge / 2.0f, min.y + edge / 2.0f},
               {max.x - edge / 2.0f, max.y - edge / 2.0f}, ui::colour_u32(kit.palette.field_border),
               radius, ImDrawFlags_None, edge);
}

float ribbon_radius(const controls::Kit& kit, float token) {
  return kit.zoom.px(ui::corner(token));
}

// Paints the button in its rectangle (pixels), senses it and reports it.
ui::Response paint_button(const controls::Kit& kit, const RButton& b, ImVec2 min, ImVec2 max,
                          bool menu_open) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  ui::IdScope scope(ui::Id::of("ribbon", b.name));
  // The position in points joins the name in the id, so buttons of one name drawn at two places
  // stay apart. It also means that a button that moves by a point or more gets a new id. Both
  // pushes are undone just before the return.
  ImGui::PushID(static_cast<int>(z.pt(min.x)));
  ImGui::PushID(static_cast<int>(z.pt(min.y)));
  const bool available = !b.off.has_value();
  RibbonHit hit = ribbon_hit(min, {max.x - min.x, max.y - min.y}, available);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float radius = ribbon_radius(kit, kit.look.radius_md);
  app::theme::Rgba ink = p.ink;
  // A lit button keeps its accent fill under the pointer, as this test comes before the hover one.
  // A button that is both lit and off is painted as greyed only.
  if (available && b.on) {
    list.AddRectFilled(min, max, ui::colour_u32(p.accent), radius);
    ink = p.on_accent;
  } else if (available && hit.r.hovered) {
    ribbon_hover_box(list, kit, min, max, radius);
  } else if (!available) {
    ink = controls::at_percent(p.muted, 45);
  }
  if (ribbon_keyed()) ribbon_ring(list, kit, min, max, radius);
  const ImU32 colour = ui::colour_u32(ink);
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  const float cx = (min.x + max.x) / 2.0f, cy = (min.y + max.y) / 2.0f;
  if (b.small) {
    paint_icon(list, b.icon, colour, {min.x + z.px(6.0f), cy - z.px(8.0f)}, 0.8f * z.factor, z);
    ribbon_text(list, f, {min.x + z.px(28.0f), cy - f.size / 2.0f}, colour, b.label);
    if (!b.menu.empty())
      controls::chevron(list, colour, {max.x - z.px(11.0f), cy}, z.px(8.0f),
                        (menu_open ? -0.5f : 0.5f) * std::numbers::pi_v<float>, z);
  } else {
    paint_icon(list, b.icon, colour, {cx - z.px(10.0f), min.y + z.px(8.0f)}, z.factor, z);
    const float w = controls::text_w(f, b.label);
    ribbon_text(list, f, {cx - w / 2.0f, max.y - z.px(8.0f) - f.size}, colour, b.label);
  }
  // Only toggles and buttons whose name ends in " tool" are reported as lit. Any other button can
  // be painted with the accent fill and still be noted as unlit.
  const bool reports_lit = b.toggle || b.name.ends_with(" tool");
  ui::note(ui::Role::Button, b.name, reports_lit && b.on);
  hit.r.tip_or(b.tip, b.off.value_or(""));
  ImGui::PopID();
  ImGui::PopID();
  return hit.r;
}

// The drop-down menu of a small button: opened or shut by a click on the button, shut by `shut`
// (Escape); an entry clicked gives its command. While open it leaves its rectangle for the drop
// list.
std::optional<shared::Act> button_menu(const controls::Kit& kit, const RButton& b, bool clicked,
                                       ImVec2 under, bool shut) {
  const ui::Zoom z = kit.zoom;
  // `ribbon_group` asks whether the popup "menu" is open under this same scope. The two must stay
  // alike, or the chevron would no longer follow the menu.
  ui::IdScope scope(ui::Id::of("ribbon menu", b.name));
  // While the menu is open the button takes no press: a click on it shuts the menu as any
  // click outside does.
  if (clicked) ImGui::OpenPopup("menu");
  std::optional<shared::Act> picked;
  const float w = z.px(200.0f);
  const float entry_h = z.px(std::max(kit.look.control_h_sm, 0.0f));
  // Anchored under the button, yet kept whole inside the window as the toolkit keeps its own
  // menus: a button near the right edge (the folded ribbon's list at a larger text size) would
  // otherwise hang its menu past it.
  {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float n = static_cast<float>(b.menu.size());
    // Worked out by hand because the place is needed before the popup exists. With three entries
    // 24 high, spacing 4 and padding 8, the menu is 200 + 16 = 216 wide and 72 + 8 + 16 = 96 high
    // at zoom 1. It must follow what the loop below submits.
    const ImVec2 size(w + 2.0f * style.WindowPadding.x,
                      n * entry_h + std::max(n - 1.0f, 0.0f) * style.ItemSpacing.y +
                          2.0f * style.WindowPadding.y);
    const ImGuiViewport* screen = ImGui::GetMainViewport();
    const ImVec2 lo = screen->WorkPos;
    const ImVec2 hi(lo.x + screen->WorkSize.x, lo.y + screen->WorkSize.y);
    // With the right edge at 1000 and a menu 216 wide, a button at 900 gets its menu at 784. The
    // near edge is applied last, so a menu larger than the window loses its far end and keeps its
    // first entries in view.
    under.x = std::max(lo.x, std::min(under.x, hi.x - size.x));
    under.y = std::max(lo.y, std::min(under.y, hi.y - size.y));
  }
  ImGui::SetNextWindowPos(under);
  if (!ImGui::BeginPopup("menu", ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove))
    return picked;
  // A popup can be closed only from inside it, so the menu is begun even in the frame that shuts
  // it. The early return still owes the matching `EndPopup`, which is due only when `BeginPopup`
  // returned true.
  if (shut) {
    ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    return picked;
  }
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(z.px(8.0f), z.px(4.0f)));
  for (std::size_t i = 0; i < b.menu.size(); ++i) {
    const RMenuEntry& e = b.menu[i];
    // The index keeps two entries with the same label from sharing an id.
    ImGui::PushID(static_cast<int>(i));
    const bool hit = ImGui::Button(e.label.c_str(), ImVec2(w, entry_h));
    ui::note(ui::Role::Button, e.label);
    hover::tip(e.tip);
    ImGui::PopID();
    // The loop goes on after a hit, so the remaining entries are still submitted and the menu
    // keeps its size in this frame.
    if (hit) {
      picked = e.act;
      ImGui::CloseCurrentPopup();
    }
  }
  ImGui::PopStyleVar();
  const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  // Nothing here takes the entry out once the menu shuts, and `open_list` returns it whatever its
  // age. The frame number is what tells a menu on show from one that has gone.
  ui::memory().set(open_list_key,
                   OpenList{ImGui::GetFrameCount(), ui::Rect{{at.x, at.y}, {size.x, size.y}}});
  ImGui::EndPopup();
  return picked;
}

// The tick-box row of a small button: the kit's named tick box, greyed while the button is off.
bool tick_row(const controls::Kit& kit, const RButton& b, ImVec2 min, ImVec2 max) {
  ImGui::SetCursorScreenPos({min.x + kit.zoom.px(4.0f), min.y});
  ImGui::BeginDisabled(b.off.has_value());
  // The tick box works on a local copy, so `b.on` stays as it was. The tick changes for good only
  // when the caller carries out the button's command and the next frame's button says so.
  bool ticked = b.on;
  const ui::Response r = controls::tick_box_named(kit, ticked, b.label.c_str(),
                                                  kit.zoom.pt(max.y - min.y), b.name.c_str());
  ImGui::EndDisabled();
  if (b.off)
    r.tip_or(b.tip, *b.off);
  else
    r.tip(b.tip);
  return r.clicked || r.changed;
}

float small_w(const controls::Kit& kit, const RButton& b) { return button_w(kit, b); }

}  // namespace

// Gives points, not pixels. The constants mirror `paint_button`: a small button's words start 28
// in and leave 8 after them, and 14 more make room for the chevron. Words 40 wide give 76, or 90
// with a menu. A large button is never under 54, so words 20 wide give 54 and not 40.
float button_w(const controls::Kit& kit, const RButton& b) {
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  const float w = kit.zoom.pt(controls::text_w(f, b.label));
  const float menu = b.menu.empty() ? 0.0f : 14.0f;
  if (b.small && b.tick) return w + kit.look.space_2 + 24.0f + 8.0f + menu;
  if (b.small) return w + 28.0f + 8.0f + menu;
  return std::max(w + 20.0f, 54.0f) + menu;
}

// Must add up as `ribbon_group` lays out, or groups would be given the wrong room. The 14 is its 8
// before the buttons and 6 after them. Small buttons of 60, 80, 70, 50 and 90 make two columns, as
// wide as their widest: 14 + (80 + 4) + (90 + 4) = 192.
float group_w(const controls::Kit& kit, const RGroup& group) {
  float w = 14.0f;
  float column = 0.0f;
  int held = 0;
  const auto close = [&] {
    if (held > 0) w += column + 4.0f;
    column = 0.0f;
    held = 0;
  };
  for (const RButton& b : group.buttons) {
    if (b.small) {
      column = std::max(column, small_w(kit, b));
      if (++held == 3) close();
    } else {
      // A large button ends the column before it, even one with fewer than three buttons.
      close();
      w += button_w(kit, b) + 2.0f;
    }
  }
  close();
  return w;
}

// Fills each row greedily and returns half-open index pairs; `available` is in points, like
// `group_w`. Groups of 300, 250 and 200 with 500 available give (0, 1) and (1, 3), since 300 + 250
// is too wide and 250 + 200 fits. With no groups the result is the single empty row (0, 0).
Rows drop_rows(const controls::Kit& kit, std::span<const RGroup> groups, float available) {
  Rows rows;
  std::size_t first = 0;
  float running = 0.0f;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const float w = group_w(kit, groups[i]);
    // The first test lets a group wider than the whole row stand alone in it; without it an empty
    // row would be put in front.
    if (i > first && available < running + w) {
      rows.emplace_back(first, i);
      first = i;
      running = 0.0f;
    }
    running += w;
  }
  rows.emplace_back(first, groups.size());
  return rows;
}

std::optional<OpenList> open_list() {
  if (const OpenList* kept = ui::memory().get<OpenList>(open_list_key)) return *kept;
  return std::nullopt;
}

std::optional<shared::Act> ribbon_group(const controls::Kit& kit, const RGroup& group, float top,
                                        float bottom, bool shut_menu) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  // The left edge comes from the cursor, and the cursor is left at the group's right edge at the
  // end. Groups called one after another therefore line up without the caller adding widths.
  const float x0 = ImGui::GetCursorScreenPos().x;
  float x = x0 + z.px(8.0f);
  std::optional<shared::Act> picked;
  std::vector<const RButton*> column;
  const auto lay_column = [&] {
    if (column.empty()) return;
    float w = 0.0f;
    // Each button in a column gets the width of the widest, so their hover boxes and chevrons line
    // up.
    for (const RButton* b : column) w = std::max(w, button_w(kit, *b));
    for (std::size_t i = 0; i < column.size(); ++i) {
      const RButton& b = *column[i];
      // The rows start 7, 26 and 45 points below the top. The third, 19 high, ends at 64, level
      // with the bottom of the large buttons.
      const float row_top = top + z.px(6.0f + 1.0f + 19.0f * static_cast<float>(i));
      const ImVec2 min(x, row_top), max(x + z.px(w), row_top + z.px(b.tick ? 20.0f : 19.0f));
      if (b.tick) {
        if (tick_row(kit, b, min, max)) picked = b.act;
        continue;
      }
      bool open = false;
      if (!b.menu.empty()) {
        ui::IdScope scope(ui::Id::of("ribbon menu", b.name));
        // Asked before the button is painted, while a click opens the menu after it. The chevron
        // therefore turns one frame later than the press.
        open = ImGui::IsPopupOpen("menu");
      }
      const ui::Response r = paint_button(kit, b, min, max, open);
      // A button with a menu never gives its own command; its click only opens the menu, and the
      // entry chosen there supplies the command.
      if (b.menu.empty()) {
        if (r.clicked) picked = b.act;
      } else if (auto entry = button_menu(kit, b, r.clicked, {min.x, max.y}, shut_menu)) {
        picked = entry;
      }
    }
    x += z.px(w + 4.0f);
    column.clear();
  };
  for (const RButton& b : group.buttons) {
    if (b.small) {
      column.push_back(&b);
      if (column.size() == 3) lay_column();
      continue;
    }
    // Places any small buttons still waiting, so the group keeps the order of its list. With none
    // waiting it does nothing.
    lay_column();
    const float w = button_w(kit, b);
    if (paint_button(kit, b, {x, top + z.px(6.0f)}, {x + z.px(w), top + z.px(64.0f)}, false)
            .clicked)
      picked = b.act;
    x += z.px(w + 2.0f);
  }
  lay_column();
  x += z.px(6.0f);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.small);
  const float tw = controls::text_w(f, group.title);
  // Centred between the left edge and `x`, which by now includes the closing 6 points, so this has
  // to follow the last column.
  ribbon_text(list, f, {(x0 + x - tw) / 2.0f, bottom - z.px(6.0f) - f.size},
              ui::colour_u32(p.muted), group.title);
  const float rule = z.px(p.stroke_rule);
  list.AddLine({x - rule / 2.0f, top + z.px(8.0f)}, {x - rule / 2.0f, bottom - z.px(8.0f)},
               ui::colour_u32(p.border), rule);
  ImGui::SetCursorScreenPos({x, top});
  return picked;
}

}  // namespace chrome

namespace {

// The tab row's three kinds of control: each allocates its place from `at` (pixels).
chrome::RibbonHit ribbon_jobs_button(const controls::Kit& kit, ImVec2 at) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  // The words start 22 points in, after the arrow, which leaves 12 of the 34 to their right.
  const ImVec2 size(controls::text_w(f, "Jobs") + z.px(34.0f), z.px(26.0f));
  ui::IdScope scope(ui::Id{"ribbon jobs", 0});
  chrome::RibbonHit hit = chrome::ribbon_hit(at, size, true);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max(at.x + size.x, at.y + size.y);
  const float radius = chrome::ribbon_radius(kit, kit.look.radius_sm);
  if (hit.r.hovered) chrome::ribbon_hover_box(list, kit, at, max, radius);
  if (chrome::ribbon_keyed()) chrome::ribbon_ring(list, kit, at, max, radius);
  const float cy = at.y + size.y / 2.0f;
  // Three points from lower right to the middle left to upper right make an arrowhead pointing
  // left.
  const ImVec2 back[] = {{at.x + z.px(14.5f), cy + z.px(5.0f)},
                         {at.x + z.px(9.5f), cy},
                         {at.x + z.px(14.5f), cy - z.px(5.0f)}};
  list.AddPolyline(back, 3, ui::colour_u32(p.accent), ImDrawFlags_None, z.px(1.75f));
  chrome::ribbon_text(list, f, {at.x + z.px(22.0f), cy - f.size / 2.0f}, ui::colour_u32(p.accent),
                      "Jobs");
  ui::note(ui::Role::Button, "Jobs");
  hit.r.tip_key("Go back to the list of jobs", ui::shown(ui::typed('o', ui::ctrl)));
  return hit;
}

chrome::RibbonHit ribbon_tab_button(const controls::Kit& kit, ImVec2 at, shared::RibbonTab tab,
                                    bool selected, bool folded) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const std::string_view word = chrome::ribbon_word(tab);
  // The selected tab is set in another type, so its width can change with the selection. That is
  // why `Viewer::ribbon` places each tab from the measured rectangle of the one before.
  const controls::KitFont f =
      controls::font_of(kit, selected ? kit.look.type_ramp.strong : kit.look.type_ramp.body);
  const float w = controls::text_w(f, word);
  const ImVec2 size(w + z.px(28.0f), z.px(26.0f));
  ui::IdScope scope(ui::Id{"ribbon tab", static_cast<std::uint64_t>(tab)});
  chrome::RibbonHit hit = chrome::ribbon_hit(at, size, true);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max(at.x + size.x, at.y + size.y);
  if (selected) {
    const float rule = z.px(p.stroke_rule);
    // Reaches one rule below the tab row to cover the line that `Viewer::ribbon` has already drawn
    // there. With edges on the left, top and right only, the selected tab opens into the band
    // beneath it.
    list.AddRectFilled(at, {max.x, max.y + rule}, ui::colour_u32(p.panel), z.px(2.0f),
                       ImDrawFlags_RoundCornersTop);
    const ImU32 edge = ui::colour_u32(p.border);
    list.AddLine({at.x + rule / 2.0f, max.y}, {at.x + rule / 2.0f, at.y}, edge, rule);
    list.AddLine({at.x, at.y + rule / 2.0f}, {max.x, at.y + rule / 2.0f}, edge, rule);
    list.AddLine({max.x - rule / 2.0f, at.y}, {max.x - rule / 2.0f, max.y}, edge, rule);
  }
  const ImU32 ink = ui::colour_u32(selected || hit.r.hovered ? p.ink : p.muted);
  chrome::ribbon_text(list, f, {at.x + (size.x - w) / 2.0f, at.y + (size.y - f.size) / 2.0f}, ink,
                      word);
  ui::note(ui::Role::Tab, word, selected);
  std::string says(chrome::ribbon_description(tab));
  says += '\n';
  says += folded ? "Its buttons show over the plan. A double click shows the ribbon again."
                 : "A double click hides the ribbon's buttons: more room for the plan.";
  hit.r.tip(says);
  return hit;
}

chrome::RibbonHit ribbon_fold_button(const controls::Kit& kit, ImVec2 at, bool folded) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ImVec2 size(z.px(26.0f), z.px(26.0f));
  ui::IdScope scope(ui::Id{"ribbon fold", 0});
  chrome::RibbonHit hit = chrome::ribbon_hit(at, size, true);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max(at.x + size.x, at.y + size.y);
  const float radius = chrome::ribbon_radius(kit, kit.look.radius_sm);
  if (hit.r.hovered) chrome::ribbon_hover_box(list, kit, at, max, radius);
  controls::chevron(list, ui::colour_u32(hit.r.hovered ? p.ink : p.muted),
                    {at.x + size.x / 2.0f, at.y + size.y / 2.0f}, z.px(10.0f),
                    (folded ? 0.5f : -0.5f) * std::numbers::pi_v<float>, z);
  if (chrome::ribbon_keyed()) chrome::ribbon_ring(list, kit, at, max, radius);
  ui::note(ui::Role::Button, folded ? "Show the ribbon" : "Hide the ribbon");
  hit.r.tip(folded ? "Show the ribbon's buttons under its tabs again (or double-click a tab)"
                   : "Hide the ribbon's buttons: more room for the plan. A click on a tab shows "
                     "them over the plan (or double-click a tab)");
  return hit;
}

}  // namespace

void Viewer::ribbon(ui::Window& window, const app::theme::Palette& palette) {
  const ui::Zoom z = window.zoom();
  const controls::Kit kit{look, palette, z, installed};
  const ImVec2 wp = ImGui::GetWindowPos(), ws = ImGui::GetWindowSize();
  // Falls back to the toolkit's current window when no rectangle is known under this name. The
  // result is also kept in `ribbon_rect`.
  const ui::Rect r = ui::window_rect("ribbon").value_or(ui::Rect{{wp.x, wp.y}, {ws.x, ws.y}});
  ribbon_rect = r;
  // Read once, so the drawing and the actions at the end work from the same state even though
  // `set_ribbon_folded` changes the member.
  const bool folded = ribbon_folded_now;
  const float left = r.min.x, top = r.min.y, right = r.min.x + r.size.x,
              bottom = r.min.y + r.size.y;
  const float row_bottom = top + z.px(30.0f);
  const float rule = z.px(palette.stroke_rule);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  // 1-2. The tab row, the band and the rules.
  list.AddRectFilled({left, top}, {right, row_bottom}, ui::colour_u32(palette.subtle));
  const ImU32 border = ui::colour_u32(palette.border);
  if (!folded) {
    list.AddRectFilled({left, row_bottom}, {right, bottom}, ui::colour_u32(palette.panel));
    list.AddLine({left, row_bottom - rule / 2.0f}, {right, row_bottom - rule / 2.0f}, border, rule);
  }
  list.AddLine({left, bottom - rule / 2.0f}, {right, bottom - rule / 2.0f}, border, rule);

  // 3. The tab row, and at its right end the fold button.
  const float item_top = row_bottom - z.px(26.0f);
  float x = left + z.px(10.0f);
  const chrome::RibbonHit jobs = ribbon_jobs_button(kit, {x, item_top});
  x = jobs.r.rect.min.x + jobs.r.rect.size.x + z.px(8.0f);
  std::optional<shared::RibbonTab> tab_clicked, tab_doubled;
  for (std::size_t k = 0; k < chrome::ribbon_tabs; ++k) {
    const auto t = static_cast<shared::RibbonTab>(k);
    // While folded, a tab looks selected only as long as its own groups are dropped down over the
    // plan.
    const bool selected = ribbon_tab == t && (!folded || ribbon_drop == t);
    const chrome::RibbonHit hit = ribbon_tab_button(kit, {x, item_top}, t, selected, folded);
    if (hit.double_clicked) tab_doubled = t;
    if (hit.r.clicked) tab_clicked = t;
    x = hit.r.rect.min.x + hit.r.rect.size.x;
  }
  // Placed from the right edge inwards: with the edge at 1000 and zoom 1, the fold button starts
  // at 964 and the settings button ends at 960, leaving a gap of 4.
  const float fold_x = right - z.px(10.0f + 26.0f);
  const chrome::RibbonHit fold = ribbon_fold_button(kit, {fold_x, item_top}, folded);
  ImGui::SetCursorScreenPos({fold_x - z.px(4.0f) - bar::settings_button_w(kit), item_top});
  const bool gear = bar::settings_button(kit, settings.open).clicked;

  // 4. The groups of the current tab.
  std::optional<shared::Act> picked;
  if (!folded) {
    const std::vector<chrome::RGroup> groups = ribbon_groups(ribbon_tab, now());
    // Groups wider than the ribbon are cut at its margins and don't paint past them. The cursor
    // set next is where the first group starts.
    ImGui::PushClipRect({left + z.px(10.0f), row_bottom}, {right - z.px(10.0f), bottom}, true);
    ImGui::SetCursorScreenPos({left + z.px(10.0f), row_bottom});
    for (const chrome::RGroup& g : groups)
      if (auto act = chrome::ribbon_group(kit, g, row_bottom, bottom, ribbon_menu_escape))
        picked = act;
    ImGui::PopClipRect();
  }

  // 5. Acting, after the row has been drawn.
  if (tab_doubled) {
    ribbon_tab = *tab_doubled;
    set_ribbon_folded(!folded);
  } else if (tab_clicked) {
    // While folded, a click on the tab whose groups are showing puts them away, and a click on
    // another tab shows that tab's groups instead.
    if (folded) ribbon_drop = ribbon_drop == tab_clicked ? std::nullopt : tab_clicked;
    ribbon_tab = *tab_clicked;
  }
  if (fold.r.clicked) set_ribbon_folded(!folded);
  if (gear) toggle_settings();
  if (jobs.r.clicked) act(window, shared::Act::Jobs);
  if (picked) {
    // Set before the command runs, so it already holds while `act` does its work.
    tab_by_hand = true;
    act(window, *picked);
  }
}

// The two flags are set together and any dropped groups are put away, since they make sense only
// for the old state. Without a folder of its own the viewer stops there and writes nothing.
void Viewer::set_ribbon_folded(bool folded) {
  ribbon_folded = folded;
  ribbon_folded_now = folded;
  ribbon_drop.reset();
  if (!own_folder) return;
  // The choice holds for the run even when the file keeps the old one.
  if (auto saved = app::shop::save_ribbon(*own_folder / "view.json", folded); !saved)
    fail(saved.error());
}

}  // namespace grimsell
