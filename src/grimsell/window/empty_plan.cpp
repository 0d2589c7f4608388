#include "grimsell/window/empty_plan.hpp"

#include "grimsell/ui/memory.hpp"

#include <imgui.h>

#include <algorithm>
#include <optional>

namespace grimsell::empty_plan {

namespace {

bool empty_plan_holds(const std::optional<ui::Rect>& r, ImVec2 p) {
  return r && p.x >= r->min.x && p.x < r->min.x + r->size.x && p.y >= r->min.y &&
         p.y < r->min.y + r->size.y;
}

}  // namespace

controls::EmptyClicks card(const controls::Kit& kit, const ui::Rect& pane) {
  const ui::Zoom z = kit.zoom;
  const ImVec2 size{std::max(std::min(pane.size.x, z.px(380.0f)), 1.0f), z.px(220.0f)};
  const ImVec2 at{pane.min.x + (pane.size.x - size.x) / 2.0f,
                  pane.min.y + pane.size.y / 2.0f - size.y / 2.0f};
  // The card sits where the first room is most likely drawn, so the pointer on it goes through
  // to the plan everywhere but on its buttons: a box dragged out from over its words is drawn.
  // The toolkit finds the window under the pointer before a frame is drawn, from the windows as
  // the last frame left them, so the card says now what the next frame finds, from where the
  // pointer is and where the buttons were last drawn. A pointer that comes onto a button from
  // off the card finds the card taking it, even when it presses at once.
  const ImVec2 pointer = ImGui::GetIO().MousePos;
  const controls::EmptyButtons was =
      ui::memory().get_or("empty plan buttons", controls::EmptyButtons{});
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                           ImGuiWindowFlags_NoScrollWithMouse;
  if (empty_plan_holds(ui::Rect{{at.x, at.y}, {size.x, size.y}}, pointer) &&
      !empty_plan_holds(was.first, pointer) && !empty_plan_holds(was.second, pointer))
    flags |= ImGuiWindowFlags_NoMouseInputs;
  ImGui::SetCursorScreenPos(at);
  controls::EmptyClicks clicks;
  controls::EmptyButtons buttons;
  if (ImGui::BeginChild("empty plan", size, false, flags)) {
    const controls::EmptyState words{
        controls::room_drawing, "No rooms yet",
        "Box (N): drag out a room's rectangle, or type its size.",
        controls::EmptyAction{"Draw a box",
                              "Draw a room as a box: drag out its rectangle, or type its size (N)"},
        controls::EmptyAction{"Draw by wall",
                              "Draw a room wall by wall: click each corner or type each wall (W)"}};
    clicks = controls::empty_state_in(kit, words, 64.0f, 360.0f, &buttons);
  }
  ImGui::EndChild();
  ui::memory().set("empty plan buttons", buttons);
  return clicks;
}

}  // namespace grimsell::empty_plan
