// The JSON writers: compact (no white space at all) and pretty (the stored files' form), byte
// for byte. The pretty form puts every member and list entry on a line of its own, indented
// two spaces per depth, writes `"key": value`, writes empty containers as {} and [], and closes
// each container on its own line at its opening line's indent. Neither writer adds a final
// line feed.
//
// Texts escape the double quote, the backslash and the control characters (\b \t \n \f \r,
// the rest as \u00xx in lower case); the forward slash and non-ASCII characters are written as
// they are. Whole numbers are plain digits; doubles are the shortest digits that read back to
// the same double, laid out as: plain decimal when 1e-5 <= |x| < 1e16 (with ".0" when whole,
// "6.0"), otherwise with an exponent without "+" or padding ("1e16", "1.5e-7", "1e300").
// A number read from text whose value its double can't hold is written as it was read (see
// `Value::number_text`).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "json/value.hpp"

namespace json {

std::string write_compact(const Value& v);
std::string write_pretty(const Value& v);

// Appends `v` in pretty form as if it stood at `depth` (its closing bracket is indented by
// two spaces per depth).
void append_pretty(std::string& out, const Value& v, std::size_t depth);
void append_compact(std::string& out, const Value& v);

// Appends `text` as a JSON string, quotes included.
void append_string(std::string& out, std::string_view text);

// A double in the writers' form (see above). Asserts it is finite.
std::string double_text(double d);

}  // namespace json
