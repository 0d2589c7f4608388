// Stand-ins for the card kit and its words until they land: each keeps the call's shape and what
// the recorder sees of it, and nothing of the look.
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/fact_words.hpp"
#include "grimsell/ui/recorder.hpp"

#include <fmt/format.h>
#include <imgui.h>

#include <string>

namespace grimsell {

// Leaves a toolkit group open that `card_end` must close in the same window. Until then, the
// body's items collect in the group, which then counts as one item for layout.
void card_begin(const controls::Kit&, const CardFrame&) { ImGui::BeginGroup(); }
void card_end(const controls::Kit&, const CardFrame&) { ImGui::EndGroup(); }
void warn_card_begin(const controls::Kit&) { ImGui::BeginGroup(); }
void warn_card_end(const controls::Kit&) { ImGui::EndGroup(); }

void section(const controls::Kit&, std::string_view title) {
  // A `string_view` need not end in a null byte, so the end pointer is passed too.
  ImGui::TextUnformatted(title.data(), title.data() + title.size());
  ui::note(ui::Role::Heading, title);
}

void section_help(const controls::Kit& kit, std::string_view title, std::string_view words) {
  section(kit, title);
  help(kit, words);
}

ui::Response help(const controls::Kit&, std::string_view words) {
  // The shown text is the same "?" for each button, so the id is taken from the words; two buttons
  // with equal words would share an id.
  ui::Response r = ui::user_button("?", ui::Id::of("help", words));
  ui::note(ui::Role::Button, words);
  return r;
}

ui::Response help_line(const controls::Kit&, std::string_view words) {
  ImGui::TextUnformatted(words.data(), words.data() + words.size());
  ui::note(ui::Role::Text, words);
  return ui::last_item();
}

ui::Response field_row(const controls::Kit&, std::string_view label, std::string_view value) {
  // The value is part of the name but not of the id: "Tread" with "1 1/16" is named "Tread: 1
  // 1/16", and the row keeps its id when the value changes.
  const std::string name = fmt::format("{}: {}", label, value);
  return ui::user_button(name, ui::Id::of("field-row", label));
}

ui::Response arrow_button(const controls::Kit&, float, bool undo, bool enabled,
                          std::string_view label) {
  // The button has to sit between this call and `EndDisabled`: it is still drawn when `enabled` is
  // false, but takes no click. The two calls must stay paired.
  ImGui::BeginDisabled(!enabled);
  ui::Response r = ui::user_button(label, ui::Id::of(undo ? "undo" : "redo", ""));
  ImGui::EndDisabled();
  return r;
}

std::string and_list(std::span<const std::string> words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

std::string beyond_words(std::string_view code) { return std::string(code); }
std::string chip_words(std::string_view code) { return std::string(code); }

}  // namespace grimsell
