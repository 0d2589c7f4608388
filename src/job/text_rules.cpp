#include "job/text_rules.hpp"

#include <unicode/uchar.h>

#include <cstdint>

#include "units/text.hpp"

namespace job::text {

namespace {

// Decodes the code point at byte offset i and advances i; malformed bytes give U+FFFD, which is
// not upper case, so they are kept as they are.
char32_t next_code_point(std::string_view s, std::size_t& i) {
  const units::text::Decoded d = units::text::decode(s, i);
  i = d.next;
  return d.c < 0 ? U'\uFFFD' : static_cast<char32_t>(d.c);
}

}  // namespace

// Only a cased letter (general category Lu) counts: circled capitals and Roman numerals carry the
// Uppercase property too, but they are symbols and numbers, and a name starting with one is not a
// capitalised word.
bool is_upper(char32_t c) { return u_isupper(static_cast<UChar32>(c)) != 0; }

std::string lower_lone_capital(std::string_view s) {
  if (s.empty()) return std::string(s);
  std::size_t i = 0;
  const char32_t first = next_code_point(s, i);
  const std::size_t first_end = i;
  if (!is_upper(first)) return std::string(s);
  while (i < s.size()) {
    if (is_upper(next_code_point(s, i))) return std::string(s);
  }
  return units::text::lower(s.substr(0, first_end)) + std::string(s.substr(first_end));
}

}  // namespace job::text
