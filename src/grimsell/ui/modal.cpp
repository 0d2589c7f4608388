#include "grimsell/ui/modal.hpp"

#include "grimsell/ui/events.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/layer.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace grimsell::ui {

namespace {

// The program paints only a few frames after an input and then sleeps until the next one or a
// repaint asked for. A box that opens in the last of those frames is only laid out there (the
// toolkit hides a new window for a frame to measure it), and its backdrop darkens over several
// frames: without asking for the frames it still needs, it would stay unseen, or half drawn,
// until the user happened to press something else.
void modal_frame_wanted() {
  Layer& l = layer();
  const double now = ImGui::GetTime();
  l.repaint_at = l.repaint_at ? std::min(*l.repaint_at, now) : now;
}

}  // namespace

float box_width(Zoom zoom, float least, float most) {
  const float content = zoom.pt(ImGui::GetMainViewport()->WorkSize.x);
  return std::clamp(content - 72.0f, least, most);
}

float frame_margin(const app::theme::Palette& palette) {
  return 20.0f - std::max(0.0f, static_cast<float>(palette.stroke_window) - 1.0f);
}

float gap(float points) { return std::round(points * 32.0f) / 32.0f; }

bool begin_box(const char* id, const BoxFrame& frame, Zoom zoom) {
  if (!ImGui::IsPopupOpen(id)) ImGui::OpenPopup(id);
  const ImGuiViewport* screen = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(screen->WorkPos.x + screen->WorkSize.x / 2,
                                 screen->WorkPos.y + screen->WorkSize.y / 2),
                          ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  const float padding = frame.margin ? zoom.px(*frame.margin) : ImGui::GetStyle().WindowPadding.x;
  // A fixed width, so that the lines wrap in it; the height fits them.
  if (frame.width > 0.0f) ImGui::SetNextWindowSize(ImVec2(zoom.px(frame.width) + 2 * padding, 0));
  if (frame.margin) ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(padding, padding));
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
  if (frame.width <= 0.0f) flags |= ImGuiWindowFlags_AlwaysAutoResize;
  const bool shown = ImGui::BeginPopupModal(id, nullptr, flags);
  if (frame.margin) ImGui::PopStyleVar();
  if (shown && (ImGui::GetCurrentWindow()->Hidden || GImGui->DimBgRatio < 1.0f))
    modal_frame_wanted();
  if (shown && recorder != nullptr) {
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    recorder->push_back({id, Rect{{at.x, at.y}, {size.x, size.y}}, Role::Box});
  }
  return shown;
}

bool box_dismissed() {
  // A popup of the box's own (a menu, a list) over it takes Escape and outside clicks first.
  if (ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId)) return false;
  if (take_key(ImGuiKey_Escape)) return true;
  if (!ImGui::IsMouseClicked(ImGuiMouseButton_Left)) return false;
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  return !ImGui::IsMouseHoveringRect(at, ImVec2(at.x + size.x, at.y + size.y), false);
}

void end_box(bool close) {
  if (close) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

bool modal_open() { return ImGui::GetTopMostPopupModal() != nullptr; }

bool list_open() {
  for (const ImGuiPopupData& popup : GImGui->OpenPopupStack)
    if (popup.Window != nullptr && (popup.Window->Flags & ImGuiWindowFlags_Modal) == 0) return true;
  return false;
}

bool light_shown(const Installed& installed) {
  const ImVec4 shown = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  const ImVec4 light = installed.light.Colors[ImGuiCol_WindowBg];
  return shown.x == light.x && shown.y == light.y && shown.z == light.z && shown.w == light.w;
}

const app::theme::Palette& shown_palette(const app::theme::Look& look, const Installed& installed) {
  return light_shown(installed) ? look.light : look.dark;
}

bool box_row_keys(std::span<const char* const> labels) {
  std::vector<ImGuiID> ids;
  for (const char* label : labels) ids.push_back(ImGui::GetID(label));
  // A box opens with no button ringed, whatever was ringed when it was last open: Enter then
  // means the primary button, never the one left ringed before.
  if (ImGui::IsWindowAppearing()) GImGui->NavDisableHighlight = true;
  const bool shown = keyboard_shown();
  const auto at = shown ? std::ranges::find(ids, static_cast<ImGuiID>(keyboard_item())) : ids.end();
  const bool backward = ImGui::GetIO().KeyShift;
  if (!ids.empty() && take_key(ImGuiKey_Tab)) {
    const std::size_t n = ids.size();
    std::size_t to = backward ? n - 1 : 0;
    if (at != ids.end()) {
      const std::size_t i = static_cast<std::size_t>(at - ids.begin());
      to = backward ? (i + n - 1) % n : (i + 1) % n;
    }
    give_keyboard(ids[to]);
    return false;
  }
  return at == ids.end() && take_fresh_enter();
}

void next_in_row(const char* label) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const float width = ImGui::CalcTextSize(label).x + 2 * style.FramePadding.x;
  const float right = ImGui::GetItemRectMax().x + style.ItemSpacing.x + width;
  if (right <= ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x) ImGui::SameLine();
}

}  // namespace grimsell::ui
