// The characters the toolkit's text fields can hold. Its fields keep 16-bit characters: one past
// U+FFFF (an emoji, a rare symbol) would come out as the replacement character, and so be changed
// without a word. Such a character, typed or pasted into a field, is left out of it instead, and
// the field says so under the line being typed until it is left; the
// rest of what was typed or pasted goes in as it came. Characters typed on the plan (its typed
// entries read the frame's events, not the toolkit's fields) are kept whole.
#pragma once

#include <string_view>

namespace grimsell::ui {

// What a field says when it left a character out.
inline constexpr std::string_view unkept_words =
    "Emoji and a few rare symbols can't be kept in a text here, so that character was left out.";

// Whether the toolkit's fields hold the character as it is.
constexpr bool field_keeps(char32_t c) { return c <= 0xFFFF; }

}  // namespace grimsell::ui
