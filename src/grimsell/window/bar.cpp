// The view bar's next-step button, the settings button with its gear, the check button's tip and
// the status words.
#include "grimsell/window/bar.hpp"

#include "grimsell/shared/acts.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/painter.hpp"
#include "job/job.hpp"
#include "plan/edit/editor.hpp"
#include "plan/merge.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/stairs.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

namespace grimsell {

namespace {}  // namespace

namespace bar {

// The text is measured in screen pixels and turned back into unscaled units, so the padding is
// added unscaled. Text worth 80 with a space_3 of 12 gives 104. settings_button_w, by contrast,
// answers in pixels.
float Primary::bar_w(const controls::Kit& kit) const {
  return kit.zoom.pt(controls::text_w(controls::font_of(kit, kit.look.type_ramp.body), label)) +
         2 * kit.look.space_3;
}

ui::Response Primary::show_in(const controls::Kit& kit, const ui::Rect& rect) const {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  ImGui::SetCursorScreenPos({rect.min.x, rect.min.y});
  // ImGui reads a zero size as "use the space left" and a negative one as a distance from the far
  // edge, so both sides are kept to at least one pixel. EndChild must follow whatever BeginChild
  // returns.
  ImGui::BeginChild("next step", {std::max(rect.size.x, 1.0f), std::max(rect.size.y, 1.0f)}, false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                        ImGuiWindowFlags_NoBackground);
  const auto [font, size] = controls::font_of(kit, kit.look.type_ramp.body);
  ImGui::PushFont(font);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {z.px(kit.look.space_3), 0.0f});
  // Two style variables and one colour are pushed around either kind of button. They must be
  // popped in the same numbers before EndChild, so an early return in between would upset ImGui's
  // stacks.
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, z.px(p.stroke_rule));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(p.border));
  const ImVec2 fill{std::max(rect.size.x, 1.0f), std::max(rect.size.y, 1.0f)};
  bool clicked = false;
  // The plain button is dimmed and blocked through ImGui's disabled state, with its own text
  // colour pushed and popped here; the other kind is handed the enabled flag and deals with it
  // itself.
  if (plain) {
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.ink));
    ImGui::BeginDisabled(!enabled);
    clicked = ImGui::Button(label.c_str(), fill);
    ImGui::EndDisabled();
    ImGui::PopStyleColor();
    ui::note(ui::Role::Button, label);
  } else {
    clicked = controls::primary(label.c_str(), enabled, p, fill);
  }
  // Read before EndChild, since after it ImGui's last item is the child window and no longer the
  // button.
  ui::Response r = ui::last_item();
  // Checked again here so that a button that is off never reports a click, whichever branch drew
  // it.
  r.clicked = clicked && enabled;
  r.enabled = enabled;
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
  ImGui::PopFont();
  r.tip_or(tip, shared::file_didnt_open);
  ImGui::EndChild();
  return r;
}

// Zero isn't "nothing to do": it has its own sentence, about what stops the plan. The count is
// written out only from two up.
std::string check_hover(std::size_t n) {
  if (n == 0) return "Show what stops the plan";
  if (n == 1) return "Show the one thing that needs a look";
  return fmt::format("Show the first of {} things that need a look", n);
}

namespace {
// Shared by the measuring and the drawing, so the button's width always fits the words it shows.
constexpr std::string_view bar_settings_words = "Settings";
}  // namespace

// In pixels: 32 units on the left hold the gear, then come the words, then 10 units of margin. At
// a zoom of 1, words 50 wide give 92. The 32 must match where settings_button starts its text.
float settings_button_w(const controls::Kit& kit) {
  return controls::text_w(controls::font_of(kit, kit.look.type_ramp.body), bar_settings_words) +
         kit.zoom.px(32.0f + 10.0f);
}

ui::Response settings_button(const controls::Kit& kit, bool open) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const auto body = controls::font_of(kit, look.type_ramp.body);
  static constexpr std::string_view words = bar_settings_words;
  const ImVec2 size{settings_button_w(kit), z.px(look.control_h_sm)};
  // A look without sizes (a window built bare) has no room for it: nothing to draw or press.
  if (!(size.x > 0.0f && size.y > 0.0f)) return {};
  // Taken before the button is placed, because InvisibleButton moves the cursor on and everything
  // drawn below is set out from this corner.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const bool clicked = ImGui::InvisibleButton("Settings##gear", size);
  ui::note(ui::Role::Button, words, open);
  ui::Response r = ui::last_item();
  r.clicked = clicked;
  const ImVec2 max{at.x + size.x, at.y + size.y};
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float radius = z.px(ui::corner(look.radius_md));
  ImU32 ink = ui::colour_u32(p.ink);
  // Open outranks hovered, so an open button looks the same under the pointer. Only the open state
  // changes the ink, which colours both the gear and the words.
  if (open) {
    list.AddRectFilled(at, max, ui::colour_u32(p.accent), radius);
    ink = ui::colour_u32(p.on_accent);
  } else if (r.hovered) {
    list.AddRectFilled(at, max, ui::colour_u32(p.plan), radius);
    ui::stroke_inside(list, at, max, ui::colour_u32(p.field_border), radius,
                      z.px(p.stroke_control));
  }
  // The ring shows the keyboard's focus only: a click leaves the button focused without one.
  if (ImGui::IsItemFocused() && ImGui::GetIO().NavVisible) {
    const float width = z.px(p.focus_ring);
    // ImGui centres a stroke on its path, so half the width is added to keep the gap clear. With a
    // gap of 2 and a width of 2 the path lies 3 out and the ring covers 2 to 4.
    const float out = z.px(p.focus_gap) + width / 2.0f;
    list.AddRect({at.x - out, at.y - out}, {max.x + out, max.y + out}, ui::colour_u32(p.accent),
                 radius > 0.0f ? radius + out : 0.0f, ImDrawFlags_None, width);
  }
  const float middle = (at.y + max.y) / 2.0f;
  // The gear reaches 9 units from its centre plus half its 1.6 line, so at 17 it spans 7.2 to 26.8
  // and stays clear of the words at 32.
  settings::draw_gear(list, {at.x + z.px(17.0f), middle}, ink, z);
  // The end pointer is passed because a string_view gives no promise of a closing zero.
  list.AddText(body.font, body.size, {at.x + z.px(32.0f), middle - body.size / 2.0f}, ink,
               words.data(), words.data() + words.size());
  r.tip_key(open ? "Close the settings" : "Change this job's and the shop's settings",
            ui::shown(ui::typed(',', ui::ctrl)));
  return r;
}

}  // namespace bar

namespace toolrow {

// Empty means no row: for tools without a case here, and for Box while a size is being typed. The
// sizing flag matters to Box alone. The names are views of literals, so they outlive the call.
std::optional<std::pair<std::string_view, std::string>> words(Tool tool, bool sizing,
                                                              units::Length door,
                                                              units::Length doorwall) {
  using Row = std::pair<std::string_view, std::string>;
  switch (tool) {
  case Tool::Measure: return Row{"Measure", "Click two points to measure between them."};
  case Tool::BoxSelect: return Row{"Box select", "Drag a box: every room it touches is picked."};
  case Tool::Box:
    if (sizing) return std::nullopt;
    return Row{"Box", "Drag out a rectangle, or type its size."};
  case Tool::ByWall:
    return Row{"By wall",
               "Click each corner, or type each wall's length, an arrow, then Enter. The walls so "
               "far are at the right."};
  case Tool::Split: return Row{"Split", "Click where the line starts, then where it ends."};
  case Tool::Door:
    return Row{"Door",
               fmt::format("Click a wall to put a doorway there ({} wide: change it in Settings).",
                           door.fmt_sheet())};
  case Tool::Doorwall:
    return Row{"Doorwall", fmt::format("Click a wall to put a doorwall there ({} wide: drag its "
                                       "ends or type its width).",
                                       doorwall.fmt_sheet())};
  case Tool::Window:
    // The window's width is fixed here, while the door and doorwall widths come from the caller.
    return Row{"Window", fmt::format("Click a wall to put a window there ({} wide: drag its ends "
                                     "or type its width).",
                                     units::Length{576}.fmt_sheet())};
  case Tool::Stairs: return Row{"Stairs", "Click where the stairs go."};
  case Tool::Furniture:
    return Row{"Furniture", "Click in a room, pick a size, then drag the piece or its corners."};
  default: return std::nullopt;
  }
}

}  // namespace toolrow

namespace settings {

// Draws in the list's own screen coordinates, with each size scaled by the zoom, and leaves
// ImGui's cursor alone.
void draw_gear(ImDrawList& list, ImVec2 centre, ImU32 colour, ui::Zoom zoom) {
  ImVec2 teeth[32];
  for (int i = 0; i < 32; ++i) {
    const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 32.0f;
    // Bit 2 of the index changes every second point: 0 and 1 lie on the outer radius, 2 and 3 on
    // the inner, 4 and 5 on the outer again. So 32 points make eight teeth.
    const float r = zoom.px((i & 2) == 0 ? 9.0f : 6.5f);
    teeth[i] = {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
  }
  const float width = zoom.px(1.6f);
  // The closed flag joins the last point back to the first; without it the outline would have a
  // gap.
  list.AddPolyline(teeth, 32, colour, ImDrawFlags_Closed, width);
  list.AddCircle(centre, zoom.px(2.8f), colour, 16, width);
}

}  // namespace settings

namespace planbar {

// Each count picks its own singular or plural. Three closing and one open gives "3 rooms close, 1
// doesn't"; one closing and two open gives "1 room closes, 2 don't".
std::string Closing::words() const {
  const std::string_view nots = open == 1 ? "doesn't" : "don't";
  if (open == 0) {
    if (closes == 0) return "No rooms yet";
    if (closes == 1) return "1 room closes";
    return fmt::format("All {} rooms close", closes);
  }
  if (closes == 0) {
    if (open == 1) return "1 room doesn't close";
    return fmt::format("{} rooms {} close", open, nots);
  }
  if (closes == 1) return fmt::format("1 room closes, {} {}", open, nots);
  return fmt::format("{} rooms close, {} {}", closes, open, nots);
}

Closing closing(const plan::Editor& editor) { return closing(editor.plan, editor.job); }

// The plan's rooms count as closing, and drawn rooms that the plan doesn't hold count as open. If
// A, B and C are drawn and the plan holds only a merged room made of A and B, the result is one
// closing and one open.
Closing closing(const plan::Plan& plan, const job::Job& job) {
  Closing c;
  // A drawn room also counts as present when its id is among a merged room's parts; without that,
  // parts would be reported as open after a merge.
  const auto stands_for = [&](std::string_view id) {
    for (const plan::Group& g : plan.groups)
      for (const plan::RoomShape& room : g.rooms) {
        if (room.id == id) return true;
        if (room.merged && std::ranges::find(room.merged->parts, id) != room.merged->parts.end())
          return true;
      }
    return false;
  };
  // A merged room counts once, however many parts it has. Stairs are left out here and in the
  // drawn rooms below, so they appear in neither count.
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& room : g.rooms)
      if (!room.flight) ++c.closes;
  // A job without drawn rooms leaves open at zero.
  if (job.drawn)
    for (const job::DrawnRoom& room : *job.drawn)
      if (!room.flight && !stands_for(room.id)) ++c.open;
  return c;
}

}  // namespace planbar

}  // namespace grimsell
