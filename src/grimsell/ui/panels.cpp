/*
 * Each frame is laid out by cutting strips off one shared rectangle, the room, which starts as the
 * main viewport's work area and shrinks with each panel. A strip is cut first, then a toolkit
 * window is begun exactly over it, and a resizable panel last gets a grip along its inner edge.
 * Dragging the grip writes a size in points to the per-id memory, which the next frame's begin
 * reads back. Call order is therefore layout order: a top panel begun before a side panel spans
 * the full width, one begun after it spans only what is left.
 */
#include "grimsell/ui/panels.hpp"

#include "grimsell/ui/layer.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

namespace grimsell::ui {

namespace {

// Half the width of a resizable panel's grip along its inner edge, in pixels.
constexpr float grip = 3.0f;

std::string size_key(const char* id) { return Memory::key("panel size", id); }

// The first call in a frame resets the room, told by the frame count stored beside it. The result
// is a reference into the layer, so callers shrink the room by writing to it.
Rect& room() {
  Layer& l = layer();
  if (l.room_frame != ImGui::GetFrameCount()) {
    const ImGuiViewport* screen = ImGui::GetMainViewport();
    l.room = Rect{{screen->WorkPos.x, screen->WorkPos.y}, {screen->WorkSize.x, screen->WorkSize.y}};
    l.room_frame = ImGui::GetFrameCount();
  }
  return l.room;
}

void begin_window(const char* id, const Rect& rect, std::optional<app::theme::Rgba> fill,
                  Vec margin, Zoom zoom) {
  ImGui::SetNextWindowPos(ImVec2(rect.min.x, rect.min.y));
  ImGui::SetNextWindowSize(ImVec2(rect.size.x, rect.size.y));
  // Begin reads these styles, so they are pushed before it and popped straight after, which keeps
  // them from reaching windows or widgets begun inside the panel.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(zoom.px(margin.x), zoom.px(margin.y)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  // The toolkit would hold a window at least 32 pixels across: a 30-point strip stays 30.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1.0f, 1.0f));
  if (fill) ImGui::PushStyleColor(ImGuiCol_WindowBg, colour(*fill));
  constexpr ImGuiWindowFlags flags =
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
      ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;
  ImGui::Begin(id, nullptr, flags);
  if (fill) ImGui::PopStyleColor();
  ImGui::PopStyleVar(4);
  if (recorder != nullptr) recorder->push_back({id, rect, Role::Panel});
}

bool across_x(Side side) { return side == Side::Left || side == Side::Right; }

// Moves a resizable panel's size by a drag on its inner edge; the panel takes it next frame.
void grip_edge(const Panel& panel, const Rect& rect, float points, Zoom zoom) {
  const bool x = across_x(panel.side);
  const float edge = panel.side == Side::Left    ? rect.min.x + rect.size.x
                     : panel.side == Side::Right ? rect.min.x
                     : panel.side == Side::Top   ? rect.min.y + rect.size.y
                                                 : rect.min.y;
  // The grip lies inside the panel along its inner edge, where the panel's window sees the pointer.
  const float in = panel.side == Side::Left || panel.side == Side::Top ? -2 * grip : 2 * grip;
  const float lo = std::min(edge, edge + in), hi = std::max(edge, edge + in);
  const ImRect box = x ? ImRect(lo, rect.min.y, hi, rect.min.y + rect.size.y)
                       : ImRect(rect.min.x, lo, rect.min.x + rect.size.x, hi);
  // The id is hashed within the current window, so the panel's window must already be begun; that
  // also keeps one panel's "edge" apart from another's.
  const ImGuiID id = ImGui::GetID("edge");
  ImGui::ItemAdd(box, id, nullptr, ImGuiItemFlags_NoNav);
  bool hovered = false, held = false;
  ImGui::ButtonBehavior(box, id, &hovered, &held);
  if (hovered || held)
    ImGui::SetMouseCursor(x ? ImGuiMouseCursor_ResizeEW : ImGuiMouseCursor_ResizeNS);
  if (!held) return;
  const ImVec2 moved = ImGui::GetIO().MouseDelta;
  // Positive means growing: a right panel dragged 8 pixels to the left has moved.x = -8 and so
  // gains 8.
  const float by = panel.side == Side::Left    ? moved.x
                   : panel.side == Side::Right ? -moved.x
                   : panel.side == Side::Top   ? moved.y
                                               : -moved.y;
  // A press without movement stores nothing, so a panel not yet dragged goes on following its
  // default.
  if (by == 0.0f) return;
  const float wanted = std::clamp(points + zoom.pt(by), panel.range->first, panel.range->second);
  memory().set(size_key(panel.id), wanted);
}

// The panel's strip taken off the room left this frame, `points` across.
Rect panel_strip(const Panel& panel, float points, Zoom zoom) {
  Rect& left = room();
  const bool x = across_x(panel.side);
  // A strip never exceeds the room: 260 pixels asked of 100 left gives 100, and later panels on
  // that axis get 0.
  const float across = std::clamp(zoom.px(points), 0.0f, x ? left.size.x : left.size.y);
  Rect rect = left;
  switch (panel.side) {
  case Side::Left:
    rect.size.x = across;
    left.min.x += across;
    left.size.x -= across;
    break;
  case Side::Right:
    // With a room from x = 0 to 1200, a 260-pixel strip starts at 940 and the room keeps 0 to 940.
    rect.min.x = left.min.x + left.size.x - across;
    rect.size.x = across;
    left.size.x -= across;
    break;
  case Side::Top:
    rect.size.y = across;
    left.min.y += across;
    left.size.y -= across;
    break;
  case Side::Bottom:
    rect.min.y = left.min.y + left.size.y - across;
    rect.size.y = across;
    left.size.y -= across;
    break;
  }
  return rect;
}

}  // namespace

Rect begin_panel(const Panel& panel, Zoom zoom) {
  float points = panel.size;
  if (panel.range) {
    const auto [least, most] = *panel.range;
    // Until the user drags it the panel takes the default of each frame, which may follow the
    // window's size; a dragged size is kept, held within each frame's range.
    const float* kept = memory().get<float>(size_key(panel.id));
    points = std::clamp(kept ? *kept : panel.size, least, std::max(least, most));
    // The clamped size replaces the kept one: 300 held to a range ending at 280 stays 280 when the
    // range widens again.
    if (kept) memory().set(size_key(panel.id), points);
  }
  const Rect rect = panel_strip(panel, points, zoom);
  begin_taken(panel, rect, zoom);
  if (panel.range) grip_edge(panel, rect, points, zoom);
  return rect;
}

Rect take_panel(const Panel& panel, Zoom zoom) { return panel_strip(panel, panel.size, zoom); }

void begin_taken(const Panel& panel, const Rect& rect, Zoom zoom) {
  begin_window(panel.id, rect, panel.fill, panel.margin, zoom);
  if (!panel.rule) return;
  // The line lies on the panel's inner edge, inside it.
  const bool x = across_x(panel.side);
  const float w = 1.0f;
  // The line is centred half its width inside the edge: for a left panel ending at x = 260 it runs
  // at 259.5 and fills 259 to 260.
  const ImVec2 a = panel.side == Side::Left ? ImVec2(rect.min.x + rect.size.x - w / 2, rect.min.y)
                   : panel.side == Side::Right ? ImVec2(rect.min.x + w / 2, rect.min.y)
                   : panel.side == Side::Top ? ImVec2(rect.min.x, rect.min.y + rect.size.y - w / 2)
                                             : ImVec2(rect.min.x, rect.min.y + w / 2);
  const ImVec2 b = x ? ImVec2(a.x, a.y + rect.size.y) : ImVec2(a.x + rect.size.x, a.y);
  // This clip replaces the window's own, so the panel's margin can't cut the line short.
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->PushClipRect(ImVec2(rect.min.x, rect.min.y),
                     ImVec2(rect.min.x + rect.size.x, rect.min.y + rect.size.y));
  list->AddLine(a, b, colour_u32(*panel.rule), w);
  list->PopClipRect();
}

Rect begin_central(const char* id, std::optional<app::theme::Rgba> fill, Vec margin, Zoom zoom) {
  Rect& left = room();
  const Rect rect = left;
  // The room is left empty at its far corner, so panels that take a strip later in the frame get
  // no width or height; begin the central panel last.
  left.min = {left.min.x + left.size.x, left.min.y + left.size.y};
  left.size = {0.0f, 0.0f};
  begin_window(id, rect, fill, margin, zoom);
  return rect;
}

void end_panel() { ImGui::End(); }

// The size as last stored, not clamped to a range here.
std::optional<float> kept_size(const char* id) {
  if (const float* kept = memory().get<float>(size_key(id))) return *kept;
  return std::nullopt;
}

}  // namespace grimsell::ui
