/*
 * Turns a typed floor code into display words: the text is trimmed, compared without regard to
 * ASCII case against a fixed table, and handed back trimmed when nothing matches.
 */
#include "grimsell/panels/floor_codes.hpp"

#include "units/text.hpp"

#include <array>
#include <cstddef>

namespace grimsell {

namespace {

// The floor codes estimators write on a doorway's far side, as they are spelled.
struct floor_code {
  std::string_view code;
  std::string_view words;
};
constexpr std::array<floor_code, 11> floor_codes_known{{
    {"CER", "ceramic"},
    {"H/W", "hardwood"},
    {"VP", "vinyl plank"},
    {"Lino", "sheet vinyl"},
    {"CLR", "clear subfloor"},
    {"CDN", "carpet down"},
    {"LAM", "laminate"},
    {"VCT", "vinyl tile"},
    {"MAR", "marble"},
    {"CRG", "carpet glued"},
    {"9x9", "asbestos tile"},
}};

char floor_codes_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal but for ASCII letter case; other bytes must match exactly.
bool floor_codes_same(std::string_view a, std::string_view b) {
  // Unequal lengths never match, so "cera" is not CER, and this check also keeps b[i] in range in
  // the loop.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (floor_codes_lower(a[i]) != floor_codes_lower(b[i])) return false;
  return true;
}

}  // namespace

std::string beyond_words(std::string_view code) {
  const std::string_view c = units::text::trim(code);
  if (floor_codes_same(c, "carpet")) return "carpet";
  for (const floor_code& known : floor_codes_known)
    if (floor_codes_same(c, known.code)) {
      // The code is printed in the table's spelling, not the typed one: "LINO" gives "sheet vinyl
      // (Lino)".
      std::string out(known.words);
      out += " (";
      out += known.code;
      out += ')';
      return out;
    }
  return std::string(c);
}

std::string chip_words(std::string_view code) {
  std::string out = beyond_words(code);
  // Blank input leaves an empty string, so emptiness is tested before out[0]; a first byte outside
  // a to z stays as it is.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

}  // namespace grimsell
