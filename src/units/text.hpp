// The program's Unicode text kit, used well beyond units: by the length and thickness readers
// here, and by job, solve, plan and app for names, keys and sentences. It lives in units, the
// lowest library that needs it, so that every library above can use it. Trimming and collapsing
// by Unicode White_Space, full lower-casing, per-character mapping, plain substring replacement
// and character counts, all on UTF-8 without any locale. Ill-formed UTF-8 bytes are never white
// space and are kept as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace units::text {

// One character decoded at byte offset `i`: its code point (negative when the bytes there are
// ill-formed) and the offset where the next character starts.
struct Decoded {
  std::int32_t c;
  std::size_t next;
};
Decoded decode(std::string_view s, std::size_t i);

// Unicode White_Space (25 code points).
bool is_white(char32_t c);

// Letters and digits of any script: Alphabetic, or a decimal, letter or other number.
bool is_alphanumeric(char32_t c);

std::string_view trim(std::string_view s);
std::string_view trim_end(std::string_view s);

// Full Unicode lower-casing with the root rules (no locale).
std::string lower(std::string_view s);

// Each well-formed character replaced by map(c); ill-formed bytes copied unchanged.
std::string map_chars(std::string_view s, char32_t (*map)(char32_t));

// Every occurrence of `from`, left to right and not overlapping, replaced by `to`.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to);

// Split at runs of white space and join the pieces with single spaces.
std::string collapse(std::string_view s);

// The number of characters (an ill-formed byte sequence counts as one).
std::size_t count_chars(std::string_view s);

// One or more ASCII digits and nothing else.
bool all_digits(std::string_view s);

}  // namespace units::text
