#include "grimsell/ui/fact_words.hpp"

#include "units/text.hpp"

#include <array>
#include <cstddef>

namespace grimsell {

namespace {

// The floor codes estimators write on a doorway's far side, as they are spelled.
struct fact_words_code {
  std::string_view code;
  std::string_view words;
};
constexpr std::array<fact_words_code, 11> fact_words_codes{{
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

char fact_words_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal but for ASCII letter case; other bytes must match exactly.
bool fact_words_same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (fact_words_lower(a[i]) != fact_words_lower(b[i])) return false;
  return true;
}

}  // namespace

std::string and_list(std::span<const std::string> words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? " and " : ", ";
    out += words[i];
  }
  return out;
}

std::string beyond_words(std::string_view code) {
  const std::string_view c = units::text::trim(code);
  if (fact_words_same(c, "carpet")) return "carpet";
  for (const fact_words_code& known : fact_words_codes)
    if (fact_words_same(c, known.code)) {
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
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

}  // namespace grimsell
