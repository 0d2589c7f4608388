// The characters the toolkit's text fields can hold. Its fields keep 16-bit characters: one past
// U+FFFF (an emoji, a rare symbol) would come out as the replacement character, and so be changed
// without a word. Such a character, typed or pasted into a field, is left out of it instead, and
// the field says so under the line being typed until it is left; the
// rest of what was typed or pasted goes in as it came. Characters typed on the plan (its typed
// entries read the frame's events, not the toolkit's fields) are kept whole.
//
// A text that already holds such a character (a job written elsewhere, a name typed on the plan)
// reaches the toolkit with a stand-in for each, one of the private-use characters the text doesn't
// hold, and is read back out of the field with the character itself in its place: clicking into
// the field, an edit elsewhere in the text, undo, Enter and Escape all leave it whole. What the
// field copies holds the character itself, and pasted back into that field it is kept.
#pragma once

#include <imgui.h>

#include <string>
#include <string_view>

namespace grimsell::ui {

// What a field says when it left a character out.
inline constexpr std::string_view unkept_words =
    "Emoji and a few rare symbols can't be kept in a text here, so that character was left out.";

// Whether the toolkit's fields hold the character as it is.
constexpr bool field_keeps(char32_t c) { return c <= 0xFFFF; }

// The toolkit's text fields, which every text field of the program is drawn with: the toolkit's
// own, on `text` as above. Each returns what the toolkit's does; the last item is the field.
bool input_text(const char* label, std::string& text, ImGuiInputTextFlags flags = 0,
                ImGuiInputTextCallback callback = nullptr, void* user = nullptr);
bool input_text_with_hint(const char* label, const char* hint, std::string& text,
                          ImGuiInputTextFlags flags = 0, ImGuiInputTextCallback callback = nullptr,
                          void* user = nullptr);
bool input_text_multiline(const char* label, std::string& text, const ImVec2& size,
                          ImGuiInputTextFlags flags = 0, ImGuiInputTextCallback callback = nullptr,
                          void* user = nullptr);

}  // namespace grimsell::ui
