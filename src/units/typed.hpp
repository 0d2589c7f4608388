// The forgiving reader of lengths that users type into fields (12'6, 12-6, 12 6, 12.5', 150",
// "12 ft 6 in", typographic quotes, any case). It cleans the text into the strict stored form and
// reads it there; a refusal is a whole sentence for the user ending in a hint for the field.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "units/length.hpp"

namespace units::typed {

// Also reached as `units::Length::parse_typed`.
std::expected<Length, std::string> parse_typed(std::string_view text, bool bare_inches);

// Decimal feet with at most two decimals ("12.5" is 12'6), rounded to the nearest sixteenth.
std::expected<Length, parse::ParseError> decimal_feet(std::string_view text);

// Whether the letters, in any case, are a unit word the reader takes ("in", "inch", "inches",
// "ft", "foot", "feet") or its beginning: what an entry still being typed may hold after a number.
bool unit_word_begun(std::string_view letters);

// The plain form of one character: typographic single quotes, the prime and the two accents
// become an apostrophe; typographic double quotes and the double prime become a double quote.
char32_t normal(char32_t c);

}  // namespace units::typed
