// The side panels' heads and the strips that stand in for hidden panels.
#include "grimsell/window/panel_frames.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <numbers>
#include <utility>

namespace grimsell {

namespace {

// The style's font and its size in pixels; the toolkit's current font without installed fonts.
std::pair<ImFont*, float> panel_frames_font(const controls::Kit& kit,
                                            const app::theme::Font& style) {
  if (kit.installed == nullptr || kit.installed->fonts.baked.empty())
    return {ImGui::GetFont(), ImGui::GetFontSize()};
  return {kit.installed->fonts.nearest(style.family, style.size).font, kit.zoom.px(style.size)};
}

// A small square button of the panel frames at `min`, `size` pixels: hovered, it is filled in
// `plan` with rounded corners and outlined in `field-border`; its chevron points at `angle`.
// Counted clicked once per press: on the pointer's press (the head may be gone by its release),
// or when the toolkit activates it otherwise (the keyboard).
ui::Response panel_frames_button(const controls::Kit& kit, ImVec2 min, ImVec2 size,
                                 const char* name, std::string_view tip, float chevron_size,
                                 app::theme::Rgba chevron_colour, float angle) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  ImGui::SetCursorScreenPos(min);
  const bool activated = ImGui::InvisibleButton(name, {std::max(size.x, 1.0f), size.y});
  ui::Response r = ui::last_item();
  r.hovered = ImGui::IsItemHovered();
  r.clicked = (r.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) ||
              (activated && !ImGui::IsMouseReleased(ImGuiMouseButton_Left));
  ui::note(ui::Role::Button, name);
  r.tip(tip);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max{min.x + size.x, min.y + size.y};
  if (r.hovered) {
    const float round = z.px(ui::corner(kit.look.radius_sm));
    list.AddRectFilled(min, max, ui::colour_u32(p.plan), round);
    ui::stroke_inside(list, min, max, ui::colour_u32(p.field_border), round,
                      z.px(static_cast<float>(p.stroke_control)));
  }
  controls::chevron(list, ui::colour_u32(chevron_colour),
                    {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f}, z.px(chevron_size), angle, z);
  return r;
}

}  // namespace

namespace chrome {

bool panel_head(const controls::Kit& kit, std::string_view title, std::uint8_t kind) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float h = z.px(32.0f);
  ImGui::Dummy({w, h});
  ui::note(ui::Role::Heading, title);
  const ImVec2 after = ImGui::GetCursorScreenPos();

  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(at, {at.x + w, at.y + h}, ui::colour_u32(p.subtle));
  const float rule = z.px(static_cast<float>(p.stroke_rule));
  list.AddLine({at.x, at.y + h - rule / 2.0f}, {at.x + w, at.y + h - rule / 2.0f},
               ui::colour_u32(p.border), rule);

  const bool button = kind == head_contents || kind == head_properties;
  const ImVec2 size{z.px(26.0f), z.px(24.0f)};
  const ImVec2 button_at{at.x + w - z.px(18.0f) - size.x / 2.0f, at.y + (h - size.y) / 2.0f};
  // The title stops short of the button rather than run under it.
  const float title_end = button ? button_at.x - z.px(4.0f) : at.x + w;
  const auto strong = panel_frames_font(kit, kit.look.type_ramp.strong);
  const ImVec4 clip{at.x, at.y, title_end, at.y + h};
  list.AddText(strong.first, strong.second, {at.x + z.px(12.0f), at.y + (h - strong.second) / 2.0f},
               ui::colour_u32(p.ink), title.data(), title.data() + title.size(), 0.0f, &clip);

  bool clicked = false;
  if (button) {
    const bool contents = kind == head_contents;
    clicked =
        panel_frames_button(kit, button_at, size, contents ? "Hide Contents" : "Hide Properties",
                            "Hide this panel: more room for the plan", 9.0f, p.muted,
                            contents ? std::numbers::pi_v<float> : 0.0f)
            .clicked;
  }
  ImGui::SetCursorScreenPos(after);
  return clicked;
}

}  // namespace chrome

void Viewer::shut_strip(std::uint8_t side, const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  ImGui::GetWindowDrawList()->AddRectFilled(at, {at.x + size.x, at.y + size.y},
                                            ui::colour_u32(palette.panel));
  const bool contents = side == 0;
  const ImVec2 after = ImGui::GetCursorScreenPos();
  const bool clicked =
      panel_frames_button(kit, {at.x + z.px(3.0f), at.y + z.px(3.0f)},
                          {size.x - z.px(6.0f), z.px(26.0f)},
                          contents ? "Show Contents" : "Show Properties",
                          contents ? "Show the plan's layers and the rooms"
                                   : "Show what's picked and the job summary",
                          10.0f, palette.ink, contents ? 0.0f : std::numbers::pi_v<float>)
          .clicked;
  ImGui::SetCursorScreenPos(after);
  if (!clicked) return;
  if (contents) {
    contents_shut = false;
    ui::memory().set(remembered::contents, false);
  } else {
    properties_shut = false;
    ui::memory().set(remembered::properties, false);
  }
}

}  // namespace grimsell
