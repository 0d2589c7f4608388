/*
 * Reads a typed length in three stages. The text is trimmed and cleaned into plain marks and
 * single words, then decide picks a form by the marks and the number of words, and the strict
 * parser or decimal_feet produces the count. Refusals travel as a ParseError until parse_typed
 * turns them into a sentence. Lengths are counted in sixteenths of an inch, 192 to the foot.
 */
#include "units/typed.hpp"

#include <charconv>
#include <vector>

#include "units/text.hpp"

namespace units::typed {

namespace {

using parse::ParseError;

constexpr std::string_view feet_hint = "Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".";
constexpr std::string_view inch_hint = "Type inches (18, 18 1/2, 18.5) or feet and inches (1'6).";

// Compares plain ASCII, so bytes of multi-byte characters and the '\0' used for "nothing yet" are
// not digits.
bool typed_is_digit(char c) { return c >= '0' && c <= '9'; }

// The words and marks read as the inch and foot marks, longest first so that "inches" is read
// before the "in" inside it.
constexpr std::pair<std::string_view, std::string_view> unit_words[] = {
    {"inches", "\""}, {"inch", "\""}, {"in", "\""}, {"feet", "'"},
    {"foot", "'"},    {"ft", "'"},    {"''", "\""},
};

// The five cleaning steps: lower-case, plain quote marks, unit words, dashes and points, blanks.
std::string typed_clean(std::string_view trimmed) {
  // Case and quote marks come first because the word table holds only lower-case words and plain
  // apostrophes: two typographic single quotes must become '' before they can be read as an inch
  // mark.
  std::string s = text::map_chars(text::lower(trimmed), normal);
  for (auto [from, to] : unit_words) {
    if (s.find(from) != std::string::npos) s = text::replace_all(s, from, to);
  }

  std::string walked;
  walked.reserve(s.size() + 4);
  for (char c : s) {
    // Looks at the last character written, not the last one read. In "12--6" the first dash
    // becomes a blank, so the second follows a blank, stays a dash and gets the text refused.
    char last = walked.empty() ? '\0' : walked.back();
    if (c == '-' && (typed_is_digit(last) || last == '\'')) {
      walked.push_back(' ');
    } else if (c == '.' && !typed_is_digit(last)) {
      // ".5" becomes "0.5", which decimal_feet needs, as it wants digits before the point. "1..5"
      // becomes "1.0.5" and is later refused for its decimals.
      walked += "0.";
    } else {
      walked.push_back(c);
    }
  }
  return text::collapse(walked);
}

// Splits at each single blank, so it relies on collapsed input: two blanks in a row would yield an
// empty word. Empty text yields one empty word. The views point into the argument and must not
// outlive it.
std::vector<std::string_view> words_of(std::string_view cleaned) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i <= cleaned.size()) {
    std::size_t sp = cleaned.find(' ', i);
    if (sp == std::string_view::npos) sp = cleaned.size();
    out.push_back(cleaned.substr(i, sp - i));
    i = sp + 1;
  }
  return out;
}

bool holds(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

std::string concat(std::string_view a, std::string_view b) {
  std::string out(a);
  out += b;
  return out;
}

// Reads the cleaned text; the refusal is the kind for the message.
std::expected<Length, ParseError> decide(std::string_view cleaned, bool bare_inches) {
  // Separating dashes are blanks by now, so one that is left, as in "6 - 2", has no reading.
  if (holds(cleaned, '-')) return std::unexpected(ParseError::NotALength);
  if (std::size_t ap = cleaned.find('\''); ap != std::string_view::npos) {
    std::string_view feet = text::trim(cleaned.substr(0, ap));
    // Decimal feet must stand alone: "12.5'" is read, while "2.5 ft 3" is refused because
    // something follows the mark.
    if (holds(feet, '.')) {
      if (!text::trim(cleaned.substr(ap + 1)).empty()) {
        return std::unexpected(ParseError::NotALength);
      }
      return decimal_feet(feet);
    }
    return parse::parse(cleaned);
  }
  if (holds(cleaned, '"')) return parse::parse(cleaned);

  std::vector<std::string_view> w = words_of(cleaned);
  if (w.size() == 3) {
    // Three words are feet, inches and a fraction: "12 6 1/2" is passed on as 12'6 1/2, and "12 6
    // 5" is refused.
    if (!holds(w[2], '/')) return std::unexpected(ParseError::NotALength);
    return parse::parse(concat(concat(w[0], "'"), concat(concat(w[1], " "), w[2])));
  }
  if (w.size() == 1) {
    // A lone number is the only whole number whose unit depends on the field: "12" becomes 12" or
    // 12'.
    if (bare_inches) return parse::parse(concat(w[0], "\""));
    if (holds(w[0], '.')) return decimal_feet(w[0]);
    return parse::parse(concat(w[0], "'"));
  }
  if (w.size() == 2) {
    // A fraction as second word makes the first word inches, so "18 1/2" is read only where bare
    // numbers are inches. Without a fraction, "12 6" is 12'6 in either mode.
    if (holds(w[1], '/')) {
      if (!bare_inches) return std::unexpected(ParseError::NotALength);
      return parse::parse(concat(cleaned, "\""));
    }
    return parse::parse(concat(concat(w[0], "'"), w[1]));
  }
  return std::unexpected(ParseError::NotALength);
}

}  // namespace

bool unit_word_begun(std::string_view letters) {
  // Every word starts with the empty string, so without this check no letters at all would count
  // as a word begun.
  if (letters.empty()) return false;
  const std::string low = text::lower(letters);
  for (auto [word, mark] : unit_words)
    if (word.front() != '\'' && word.starts_with(low)) return true;
  return false;
}

char32_t normal(char32_t c) {
  switch (c) {
  case U'\u2018':
  case U'\u2019':
  case U'\u2032':
  case U'\u0060':
  case U'\u00B4': return U'\'';
  case U'\u201C':
  case U'\u201D':
  case U'\u2033': return U'"';
  default: return c;
  }
}

std::expected<Length, ParseError> decimal_feet(std::string_view s) {
  std::size_t dot = s.find('.');
  if (dot == std::string_view::npos) return std::unexpected(ParseError::NotALength);
  std::string_view whole_text = s.substr(0, dot);
  if (!text::all_digits(whole_text)) return std::unexpected(ParseError::NotALength);
  std::int64_t whole = 0;
  auto [ptr, ec] = std::from_chars(whole_text.data(), whole_text.data() + whole_text.size(), whole);
  if (ec == std::errc::result_out_of_range) return std::unexpected(ParseError::TooBig);
  if (ec != std::errc{}) return std::unexpected(ParseError::NotALength);

  std::string_view decimals = s.substr(dot + 1);
  // Counts characters before checking for digits, so "1.abc" is reported as too many decimals
  // rather than as unreadable.
  std::size_t n = text::count_chars(decimals);
  if (n == 0) return std::unexpected(ParseError::NotALength);
  if (n > 2) return std::unexpected(ParseError::TooManyDecimals);
  if (!text::all_digits(decimals)) return std::unexpected(ParseError::NotALength);
  // A single decimal is tenths: "5" gives 50 hundredths and "25" gives 25. Indexing by byte is
  // sound because only digits are left.
  std::int64_t hundredths = (decimals[0] - '0') * 10;
  if (decimals.size() == 2) hundredths += decimals[1] - '0';
  // Rounds to the nearest sixteenth, halves up: 0.01 ft is 192 / 100, so 1 with 92 left over,
  // which gives 2; 0.97 ft is 186.24 and gives 186.
  std::int64_t part = hundredths * 192 / 100 + (hundredths * 192 % 100 >= 50 ? 1 : 0);

  std::int64_t feet = 0;
  std::int64_t v = 0;
  // Both builtins return true on overflow, so a whole part that fits in 64 bits can still be too
  // big once multiplied by 192.
  if (__builtin_mul_overflow(whole, 192, &feet) || __builtin_add_overflow(feet, part, &v)) {
    return std::unexpected(ParseError::TooBig);
  }
  return Length{v};
}

std::expected<Length, std::string> parse_typed(std::string_view raw, bool bare_inches) {
  std::string_view hint = bare_inches ? inch_hint : feet_hint;
  std::string_view trimmed = text::trim(raw);
  std::string cleaned = typed_clean(trimmed);
  if (cleaned.empty()) return std::unexpected(fmt::format("Type a length. {}", hint));
  // A leading dash survives the cleaning since nothing precedes it. It must be caught before
  // decide, which would answer NotALength for any dash.
  if (cleaned.starts_with('-'))
    return std::unexpected(std::string("A length can't be less than 0."));

  auto read = decide(cleaned, bare_inches);
  if (read) return *read;
  switch (read.error()) {
  case ParseError::Negative: return std::unexpected(std::string("A length can't be less than 0."));
  case ParseError::TooBig: return std::unexpected(std::string("Too long to be a length."));
  case ParseError::BadFraction:
    return std::unexpected(
        fmt::format("Fractions are halves to sixteenths: 1/2, 3/4, 5/8, 7/16. {}", hint));
  case ParseError::TooManyDecimals:
    return std::unexpected(fmt::format("Two decimal places at most. {}", hint));
  case ParseError::InchesOverEleven:
    return std::unexpected(
        fmt::format("Inches after the feet go up to 11 (5'12 is 6'0). {}", hint));
  // These two share the closing sentence, which quotes the trimmed text as typed rather than its
  // cleaned form.
  case ParseError::NotALength:
  case ParseError::Empty: break;
  }
  return std::unexpected(fmt::format("Can't read \"{}\". {}", trimmed, hint));
}

}  // namespace units::typed
