/*
 * Walks UTF-8 text one character at a time with ICU's macros and property tables, and builds
 * trimming, mapping, collapsing and counting on that walk. `decode` is the shared step: it reports
 * a negative code point for ill-formed bytes and an offset that lies further on, so loops both
 * keep such bytes and come to an end. Offsets pass through int32_t, ICU's index type, so a text
 * must be shorter than 2^31 bytes.
 */
#include "units/text.hpp"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cassert>
#include <cstdint>

namespace units::text {

namespace {

// The start of the character that ends at `end` (exclusive).
std::size_t previous_start(std::string_view s, std::size_t end) {
  // `end` must be above 0, since U8_BACK_1 reads the byte before it; the loop in `trim_end` sees
  // to that.
  auto at = static_cast<int32_t>(end);
  U8_BACK_1(reinterpret_cast<const uint8_t*>(s.data()), 0, at);
  return static_cast<std::size_t>(at);
}

void append_utf8(std::string& out, char32_t c) {
  char buf[U8_MAX_LENGTH];
  int32_t n = 0;
  bool bad = false;
  U8_APPEND(reinterpret_cast<uint8_t*>(buf), n, U8_MAX_LENGTH, static_cast<UChar32>(c), bad);
  // A surrogate such as U+D800 has no UTF-8 form: U8_APPEND then sets `bad` and writes nothing. So
  // a `map` given to `map_chars` must return scalar values.
  assert(!bad && "a mapped character must be a Unicode scalar value");
  (void)bad;
  out.append(buf, static_cast<std::size_t>(n));
}

bool ascii_only(std::string_view s) {
  // The bytes are taken as unsigned because, where char is signed, bytes from 0x80 up would be
  // negative and pass as ASCII.
  for (unsigned char ch : s) {
    if (ch >= 0x80) return false;
  }
  return true;
}

}  // namespace

// `i` must be below the size, since the first byte is read without a check.
Decoded decode(std::string_view s, std::size_t i) {
  auto len = static_cast<int32_t>(s.size());
  auto at = static_cast<int32_t>(i);
  UChar32 c = 0;
  U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), at, len, c);
  return {c, static_cast<std::size_t>(at)};
}

bool is_white(char32_t c) {
  return c <= 0x10FFFF && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

// The number types are tested apart because digits aren't Alphabetic: '7' and U+00BD (one half)
// pass only through them.
bool is_alphanumeric(char32_t c) {
  if (c > 0x10FFFF) return false;
  const auto u = static_cast<UChar32>(c);
  if (u_hasBinaryProperty(u, UCHAR_ALPHABETIC)) return true;
  const auto type = u_charType(u);
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

std::string_view trim_end(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0) {
    std::size_t start = previous_start(s, end);
    Decoded d = decode(s, start);
    // A character that doesn't decode back to exactly this extent is ill-formed: keep it.
    if (d.next != end || d.c < 0 || !is_white(static_cast<char32_t>(d.c))) break;
    end = start;
  }
  return s.substr(0, end);
}

// Returns a view into the caller's bytes, so the text must outlive it. Blank text gives an empty
// view.
std::string_view trim(std::string_view s) {
  std::size_t start = 0;
  while (start < s.size()) {
    Decoded d = decode(s, start);
    if (d.c < 0 || !is_white(static_cast<char32_t>(d.c))) break;
    start = d.next;
  }
  return trim_end(s.substr(start));
}

std::string lower(std::string_view s) {
  // ASCII text needs no ICU call, as its lower case depends on the single byte.
  if (ascii_only(s)) {
    std::string out(s);
    for (char& ch : out) {
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
  }
  std::string out;
  // The size is only a hint for reserving space, as lower-casing can lengthen a text: U+0130 goes
  // from two bytes to three.
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(s.size()));
  UErrorCode err = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower("", 0, icu::StringPiece(s.data(), static_cast<int32_t>(s.size())), sink,
                            nullptr, err);
  if (U_FAILURE(err)) return std::string(s);  // only on exhausted memory; the text then stays
  return out;
}

std::string map_chars(std::string_view s, char32_t (*map)(char32_t)) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    Decoded d = decode(s, i);
    if (d.c < 0) {
      out.append(s.substr(i, d.next - i));
    } else if (d.c < 0x80) {
      // `map` must send ASCII to ASCII, because its result is stored as a single byte here.
      out.push_back(static_cast<char>(map(static_cast<char32_t>(d.c))));
    } else {
      append_utf8(out, map(static_cast<char32_t>(d.c)));
    }
    i = d.next;
  }
  return out;
}

std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
  // An empty `from` would match at `i` each time without moving on, and the loop wouldn't end.
  assert(!from.empty());
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (true) {
    std::size_t at = s.find(from, i);
    if (at == std::string_view::npos) break;
    out.append(s.substr(i, at - i));
    out.append(to);
    // The search resumes after the match in the source, so text put in from `to` isn't searched
    // again.
    i = at + from.size();
  }
  out.append(s.substr(i));
  return out;
}

std::string collapse(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  bool gap = false;
  for (std::size_t i = 0; i < s.size();) {
    Decoded d = decode(s, i);
    if (d.c >= 0 && is_white(static_cast<char32_t>(d.c))) {
      gap = true;
    } else {
      // The space is written only once another character follows, so white space at either end
      // leaves nothing behind.
      if (gap && !out.empty()) out.push_back(' ');
      gap = false;
      out.append(s.substr(i, d.next - i));
    }
    i = d.next;
  }
  return out;
}

std::size_t count_chars(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i = decode(s, i).next) ++n;
  return n;
}

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

}  // namespace units::text
