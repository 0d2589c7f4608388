// Why a value could not be read into a record, in the one message family every stored file
// uses ("missing field `id`", "invalid type: integer `5`, expected a string", ...), with the
// line and column where reading stopped when the value came from text.
//
// Record readers build their refusals with the helpers below so that the words come out the
// same everywhere; a reader's own rule (a range, an allowed set) is `custom`, whose sentence is
// the whole message and which the kit places on the line after the value it was checking.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "json/spot.hpp"

namespace json {

class Value;

struct Error {
  std::string message;
  // Line and column in the text the refused value was read from (counted from 1); 0 when unknown
  // (values built in code, or not yet placed).
  std::size_t line = 0;
  std::size_t column = 0;
  // The key, as written, when the refusal is "unknown field": so that callers never have to
  // fish it out of the message (a key may itself hold a backquote).
  std::optional<std::string> unknown_key;

  friend bool operator==(const Error&, const Error&) = default;
};

// What was found, in the family's words: null, boolean `true`, integer `-5`, floating point
// `2.0`, string "a\tb", sequence, map.
std::string found_words(const Value& v);

// Names listed as the family lists them: "`a`", "`a` or `b`", "one of `a`, `b`, `c`".
std::string name_list(std::span<const std::string_view> names);

// The plain decimal form of a double in the "floating point" words: the shortest digits that
// read back to the same double, never an exponent, ".0" added to a whole number.
std::string plain_double(double d);

// The message forms. The ones given a value take its spot: where it starts.
Error invalid_type(const Value& found, std::string_view expected);
Error invalid_type(std::string_view found, std::string_view expected, Spot at);
Error invalid_value(const Value& found, std::string_view expected);
Error invalid_value(std::string_view found, std::string_view expected, Spot at);
Error invalid_length(std::size_t n, std::string_view expected, Spot at);
Error missing_field(std::string_view key, Spot at);
Error duplicate_field(std::string_view key, Spot at);
// "unknown field `x`, expected ..." or, for a record without fields, "..., there are no fields".
Error unknown_field(std::string_view key, std::span<const std::string_view> expected, Spot at);
// "unknown variant `x`, expected ..." or "..., there are no variants".
Error unknown_variant(std::string_view name, std::span<const std::string_view> expected, Spot at);
// A reader's own sentence as the whole message, left unplaced (line 0) for the kit to place.
Error custom(std::string message);

}  // namespace json
