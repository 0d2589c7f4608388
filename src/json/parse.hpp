// The strict JSON reader: standard JSON text into a `json::Value`, or the line and column of
// the first fault. Nothing beyond the standard is accepted (no comments, trailing commas,
// byte-order mark, leading zeros, NaN or infinities); keys written twice in one object are
// refused as soon as the second one is read; nesting stops at `max_depth`; every fault carries
// its line and column.
//
// Decisions where the stored files leave a choice open:
// - A key written twice is reported where the reader stands just after it, past any white space
//   before its colon (so at the colon).
// - "-0" is a whole number that isn't negative, so unsigned 0 like "0", and is written back as
//   0. Written with a fraction or an exponent ("-0.0", "-0e0") it is the double -0.0.
// - An escape of an unpaired surrogate (\ud800 alone) is a fault: it cannot be held in UTF-8.
//   Bytes inside texts must be well-formed UTF-8.
// - A whole number too big for 64 bits becomes a double; a number whose double would be
//   infinite is a fault. A double that can't hold the number's value (too many digits, or
//   too small and so zero) keeps the number's text as well, which the writers write back.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "json/value.hpp"

namespace json {

// Lists and objects nest at most this deep; the next level is a fault.
inline constexpr std::size_t max_depth = 127;

struct ParseError {
  enum class Kind {
    Syntax,  // anything that isn't a JSON text: bad token, end of text, nesting, range
    Twice,   // a key written twice in one object (strict reading only)
  };
  Kind kind = Kind::Syntax;
  std::size_t line = 1;    // counted from 1, one more at each line feed
  std::size_t column = 1;  // counted from 1 in characters, back to 1 after each line feed
  std::string key;         // Twice: the decoded key
  std::string message;     // for logs and tests; "written twice: " and the key for Twice

  friend bool operator==(const ParseError&, const ParseError&) = default;
};

enum class Keys {
  Strict,    // a key written twice refuses the text
  LastWins,  // the later value of a key written twice replaces the earlier one, in its place
};

std::expected<Value, ParseError> parse(std::string_view text, Keys keys = Keys::Strict);

}  // namespace json
