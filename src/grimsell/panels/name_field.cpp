#include "grimsell/panels/name_field.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"
#include "units/text.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace grimsell {

namespace {

constexpr std::string_view name_field_salt = "room-name";

bool name_field_pressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key)); }

// The pencil of an idle field, centred on `at`: a pencil lying from lower left to upper right, its
// outline and the line where the point's wood begins.
void name_field_pencil(ImDrawList& list, ImVec2 at, ImU32 colour, ui::Zoom z) {
  const float s = std::sqrt(0.5f);
  const auto p = [&](float along, float across) {
    // `along` runs to the upper right, `across` to the lower right (points).
    return ImVec2(at.x + z.px((along + across) * s), at.y + z.px((-along + across) * s));
  };
  const std::array<ImVec2, 5> outline{p(-5.5f, 0.0f), p(-3.0f, -1.75f), p(5.5f, -1.75f),
                                      p(5.5f, 1.75f), p(-3.0f, 1.75f)};
  const float width = z.px(1.3f);
  list.AddPolyline(outline.data(), static_cast<int>(outline.size()), colour, ImDrawFlags_Closed,
                   width);
  list.AddLine(p(-3.0f, -1.75f), p(-3.0f, 1.75f), colour, width);
}

}  // namespace

NameFieldOut name_field(const controls::Kit& kit, std::string_view room_id, std::string_view name) {
  using units::text::trim;
  const app::theme::Palette& pal = kit.palette;
  const ui::Zoom z = kit.zoom;
  ui::Memory& memory = ui::memory();
  const std::string key = ui::Memory::key(name_field_salt, room_id);

  // The room's id makes the field's id, never its name: the name is the user's and may hold
  // "##" or "%".
  const ui::IdScope scope(ui::Id::of("room-name", room_id));
  const ImGuiID id = ImGui::GetID("##name");
  const bool had = ui::active_item() == id;
  const std::string* kept = memory.get<std::string>(key);
  std::string text = had && kept ? *kept : std::string(name);

  const controls::KitFont font = controls::font_of(kit, kit.look.type_ramp.title);
  const float high = font.font->CalcTextSizeA(font.size, FLT_MAX, 0.0f, "Ag").y + z.px(4.0f);
  const bool own_font = font.font != ImGui::GetFont();
  if (own_font) ImGui::PushFont(font.font);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(z.px(2.0f), std::max((high - ImGui::GetFontSize()) / 2.0f, 0.0f)));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  for (const ImGuiCol c : {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive})
    ImGui::PushStyleColor(c, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(pal.ink));
  // Tab leaves the field below, for the panel's next field: the toolkit's own tabbing is off.
  ImGui::PushAllowKeyboardFocus(false);
  ImGui::SetNextItemWidth(std::max(ImGui::GetContentRegionAvail().x, 1.0f));
  ui::input_text("##name", text, ImGuiInputTextFlags_AutoSelectAll);
  ui::tab_stop();
  const bool escape = name_field_pressed(ImGuiKey_Escape);
  if (ImGui::IsItemActive() && name_field_pressed(ImGuiKey_Tab)) {
    ui::release_focus();
    ui::tab_from(id, ImGui::GetIO().KeyShift);
  }
  const bool active = ImGui::IsItemActive();
  const bool lost = ImGui::IsItemDeactivated();
  ui::note(ui::Role::Field, "Room name");
  const ui::Response response = ui::last_item();
  const bool hovered = ImGui::IsItemHovered();
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  ImGui::PopAllowKeyboardFocus();
  ImGui::PopStyleColor(4);
  ImGui::PopStyleVar(2);
  if (own_font) ImGui::PopFont();
  response.tip("Click to rename it, type, then press Enter");
  // A control drawn earlier in this frame took the keyboard: the field was never live in this
  // frame, and what it held is what was typed.
  if (lost && !had && kept) text = *kept;

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float under = z.px(pal.stroke_control);
  const app::theme::Rgba line = had ? pal.accent : hovered ? pal.ink : pal.field_border;
  list.AddLine({min.x, max.y - under / 2.0f}, {max.x, max.y - under / 2.0f}, ui::colour_u32(line),
               under);
  if (active) {
    const float ring = z.px(pal.focus_ring);
    const float out = z.px(pal.focus_gap) + ring / 2.0f;
    list.AddRect({min.x - out, min.y - out}, {max.x + out, max.y + out}, ui::colour_u32(pal.accent),
                 0.0f, ImDrawFlags_None, ring);
  }
  if (!had)
    name_field_pencil(list, {max.x - z.px(11.0f), (min.y + max.y) / 2.0f},
                      ui::colour_u32(hovered ? pal.ink : pal.muted), z);

  memory.set(key, text);
  // The keys the field answered are no one else's: Escape doesn't also go back to the job, nor
  // Enter act on the plan.
  if (had || active || lost) {
    ui::take_key(ImGuiKey_Escape);
    ui::take_enter();
    ui::take_key(ImGuiKey_Tab);
  }

  NameFieldOut out;
  if (escape) return out;
  const std::string_view typed = trim(text);
  if (typed.empty() || typed == name) return out;
  if (active) out.live = RoomNaming{std::string(room_id), std::string(typed)};
  if (lost) out.rename = RoomNaming{std::string(room_id), std::string(typed)};
  return out;
}

}  // namespace grimsell
