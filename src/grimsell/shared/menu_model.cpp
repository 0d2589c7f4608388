// The menu bar's drawing and an entry's hover words.
#include "grimsell/shared/menu_model.hpp"

#include "grimsell/ui/events.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::shared {

std::string EntryText::hover() const {
  if (kind != Kind::Item) return {};
  if (!keys_text || tip_text.empty()) return tip_text;
  const std::string suffix = "(" + *keys_text + ")";
  if (tip_text.ends_with(suffix)) return tip_text;
  return tip_text + " " + suffix;
}

namespace bar_steps {

namespace {

ImFont* menu_font(const Style& style, bool small) {
  if (style.installed == nullptr) return ImGui::GetFont();
  ImFont* font = small ? style.installed->small : style.installed->body;
  return font != nullptr ? font : ImGui::GetFont();
}

// The words as they are, never read for ids or formats.
void menu_words(ImFont* font, ImVec2 at, ImU32 colour, std::string_view words) {
  ImGui::GetWindowDrawList()->AddText(font, font->FontSize, at, colour, words.data(),
                                      words.data() + words.size());
}

}  // namespace

bool begin(const Style&) {
  if (!ImGui::BeginMenuBar()) return false;
  // The toolkit widens a bar's menu button by the item spacing on each side and lays the next
  // one right after it: 8 points of spacing are the 8-point margins, with no gap between buttons.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 4.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8.0f, ImGui::GetStyle().ItemSpacing.y));
  return true;
}

void end() {
  ImGui::PopStyleVar(2);
  ImGui::EndMenuBar();
}

bool menu(const Style& style, std::string_view title, std::string_view words, bool open_now) {
  // The titles are in the body style, the toolkit's default font. No font is pushed around the
  // menu: an open menu switches to its own panel, where a pop would take the font's texture off
  // the panel's drawing instead of the bar's. Colours are global, so the ink can be.
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(style.palette->ink));
  // The titles are the program's own words, so they serve as the menus' ids.
  const std::string label(title);
  // Opened from the keyboard, it shows which entry the arrows and Enter are on.
  if (open_now) {
    ImGui::OpenPopup(label.c_str());
    ui::keyboard_drives();
  }
  const bool open = ImGui::BeginMenu(label.c_str());
  ImGui::PopStyleColor();
  if (open && open_now) ui::keyboard_to_first();
  if (!open) {
    ui::note(ui::Role::Button, title);
    ui::last_item().tip(words);
    return false;
  }
  // Inside the panel: its own margins, rows and selection look.
  const float z = style.zoom;
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f * z, 4.0f * z));
  ImGui::PushStyleColor(ImGuiCol_Header, ui::colour(style.palette->accent));
  ImGui::PushStyleColor(ImGuiCol_HeaderHovered, ui::colour(style.palette->accent_hover));
  ImGui::PushStyleColor(ImGuiCol_HeaderActive, ui::colour(style.palette->accent_pressed));
  ImGui::Dummy(ImVec2(240.0f * z, 0.0f));
  return true;
}

void shut() { ImGui::CloseCurrentPopup(); }

std::optional<std::size_t> beside(std::span<const std::string_view> titles) {
  // A menu opened with the mouse leaves the arrows to the screen, as they were.
  if (!ui::keyboard_shown()) return std::nullopt;
  for (std::size_t k = 0; k < titles.size(); ++k) {
    if (!ImGui::IsPopupOpen(std::string(titles[k]).c_str())) continue;
    ui::Events& events = ui::events();
    const std::size_t right = events.take_all(ui::key(ui::Key::Right));
    const std::size_t left = events.take_all(ui::key(ui::Key::Left));
    if (right == left) return std::nullopt;
    return (k + (right > left ? 1 : titles.size() - 1)) % titles.size();
  }
  return std::nullopt;
}

void menu_end(const Style&) {
  ImGui::PopStyleColor(3);
  ImGui::PopStyleVar();
  ImGui::EndMenu();
}

bool entry(const Style& style, const EntryText& entry, std::size_t index) {
  const app::theme::Palette& palette = *style.palette;
  switch (entry.kind) {
  case EntryText::Kind::Heading:
    ImGui::PushFont(menu_font(style, true));
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.muted));
    ui::text(entry.label, false);
    ImGui::PopStyleColor();
    ImGui::PopFont();
    return false;
  case EntryText::Kind::Separator:
    ImGui::PushStyleColor(ImGuiCol_Separator, ui::colour(palette.row_border));
    ImGui::Separator();
    ImGui::PopStyleColor();
    return false;
  case EntryText::Kind::Item: break;
  }
  const bool on = entry.tick.value_or(false);
  const bool enabled = !entry.off_text;
  ImFont* body = menu_font(style, false);
  ImFont* small = menu_font(style, true);
  const float height = std::max(style.look->control_h_sm * style.zoom, body->FontSize);

  ImGui::PushID(static_cast<int>(index));
  ImGui::BeginDisabled(!enabled);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const bool clicked =
      ImGui::Selectable("##entry", on, ImGuiSelectableFlags_None, ImVec2(0.0f, height));
  const ImVec2 max = ImGui::GetItemRectMax();
  const float pad = 8.0f * style.zoom;
  // The entry the pointer or the keyboard is on is filled with the accent too, so its words are
  // drawn as a ticked entry's.
  const bool lit = on || ImGui::IsItemHovered();
  const ImU32 label_colour =
      lit ? ui::colour_u32(palette.on_accent) : ImGui::GetColorU32(ImGuiCol_Text);
  menu_words(body, ImVec2(at.x + pad, at.y + (height - body->FontSize) / 2.0f), label_colour,
             entry.label);
  if (entry.keys_text) {
    const std::string& keys = *entry.keys_text;
    const float w =
        small->CalcTextSizeA(small->FontSize, 1e9f, 0.0f, keys.data(), keys.data() + keys.size()).x;
    const ImU32 keys_colour = ui::colour_u32(lit ? palette.on_accent : palette.muted);
    menu_words(small, ImVec2(max.x - pad - w, at.y + (height - small->FontSize) / 2.0f),
               keys_colour, keys);
  }
  ImGui::EndDisabled();
  ui::note(ui::Role::MenuItem, entry.label, on);
  ui::last_item().tip_or(entry.hover(), entry.off_text.value_or(std::string()));
  ImGui::PopID();
  return clicked && enabled;
}

}  // namespace bar_steps

std::optional<std::size_t> menu_keyed(std::span<const std::string_view> titles) {
  ui::Events& events = ui::events();
  std::optional<std::size_t> keyed;
  if (events.take_all(ui::key(ui::Key::F10)) > 0) keyed = 0;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    if (titles[i].empty()) continue;
    if (events.take_all(ui::typed(static_cast<unsigned char>(titles[i].front()), ui::alt)) > 0 &&
        !keyed)
      keyed = i;
  }
  return keyed;
}

}  // namespace grimsell::shared
