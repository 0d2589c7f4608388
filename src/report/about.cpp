#include "report/about.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstddef>

extern const unsigned char report_notices[];
extern const std::size_t report_notices_size;

namespace report::about {

std::string_view year_of(std::string_view date) {
  if (date.size() >= 4 &&
      std::all_of(date.begin(), date.begin() + 4, [](char c) { return c >= '0' && c <= '9'; })) {
    return date.substr(0, 4);
  }
  return default_year;
}

std::string copyright(std::string_view date) {
  std::string out = "\u00A9 ";
  out += year_of(date);
  out += ' ';
  out += maker;
  return out;
}

std::string creator(std::string_view date) { return producer() + ", " + copyright(date); }

std::string producer() {
  std::string out(edition);
  out += ' ';
  out += version;
  return out;
}

namespace {

// The names to replace, longest first (equal lengths keep their listed order: "GRIMSELL",
// "Vandrel", "GRIMSELL Pro", "Vandrel Shop", the edition name).
constexpr std::array<std::string_view, 5> names = {"GRIMSELL Pro", "Vandrel Shop", "Vandrel Pro",
                                                   "GRIMSELL", "Vandrel"};

bool word_char(UChar32 c) {
  if (c == '_') return true;
  if (c < 0) return false;
  if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) return true;
  auto type = u_charType(c);
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

struct Text {
  std::string_view s;
  std::int32_t size() const { return static_cast<std::int32_t>(s.size()); }

  // The character before / at a byte position (-1 at the ends or on ill-formed bytes).
  UChar32 before(std::int32_t at) const {
    if (at <= 0) return -1;
    UChar32 c = 0;
    U8_PREV(s.data(), 0, at, c);
    return c;
  }
  UChar32 at(std::int32_t at) const {
    if (at >= size()) return -1;
    UChar32 c = 0;
    U8_NEXT(s.data(), at, size(), c);
    return c;
  }
  bool reads(std::int32_t at, std::string_view word) const {
    return s.substr(static_cast<std::size_t>(at)).starts_with(word);
  }
  // The end of a run of one or more white-space characters from `at`, or -1.
  std::int32_t spaces(std::int32_t at) const {
    std::int32_t end = at;
    while (end < size()) {
      std::int32_t next = end;
      UChar32 c = 0;
      U8_NEXT(s.data(), next, size(), c);
      if (c < 0 || !u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) break;
      end = next;
    }
    return end > at ? end : -1;
  }
  // Whether the match [from, to) stands as a word of its own and isn't the maker line.
  bool bounded(std::int32_t from, std::int32_t to) const {
    return !word_char(before(from)) && !word_char(this->at(to)) &&
           !s.substr(static_cast<std::size_t>(to)).starts_with(", LLC");
  }
  // The end of "first <space> and <space> second" from `at`, or -1.
  std::int32_t pair(std::int32_t at, std::string_view first, std::string_view second) const {
    if (!reads(at, first)) return -1;
    std::int32_t end = spaces(at + static_cast<std::int32_t>(first.size()));
    if (end < 0 || !reads(end, "and")) return -1;
    end = spaces(end + 3);
    if (end < 0 || !reads(end, second)) return -1;
    return end + static_cast<std::int32_t>(second.size());
  }
};

}  // namespace

std::string app_named(std::string_view text) {
  Text t{text};
  std::string out;
  out.reserve(text.size());
  std::int32_t at = 0;
  while (at < t.size()) {
    std::int32_t end = t.pair(at, "Vandrel Shop", "Vandrel Pro");
    if (end < 0) end = t.pair(at, "Vandrel Pro", "Vandrel Shop");
    if (end >= 0 && !t.bounded(at, end)) end = -1;
    for (std::size_t i = 0; end < 0 && i < names.size(); ++i) {
      std::int32_t to = at + static_cast<std::int32_t>(names[i].size());
      if (t.reads(at, names[i]) && t.bounded(at, to)) end = to;
    }
    if (end >= 0) {
      out += edition;
      at = end;
      continue;
    }
    std::int32_t next = at;
    UChar32 c = 0;
    U8_NEXT(text.data(), next, t.size(), c);
    out.append(text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(next - at)));
    at = next;
  }
  return out;
}

std::string_view stored_notices() {
  return {reinterpret_cast<const char*>(report_notices), report_notices_size};
}

std::string notices() { return app_named(stored_notices()); }

}  // namespace report::about
