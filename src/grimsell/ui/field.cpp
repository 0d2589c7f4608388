/*
 * Turns typed text into the form it will be kept in, as a preview or as a reader's accepted value.
 */
#include "grimsell/ui/field.hpp"

#include "units/length.hpp"
#include "units/text.hpp"

namespace grimsell::field {

std::string preview(std::string_view typed, bool bare_inches) {
  const auto length = units::Length::parse_typed(typed, bare_inches);
  if (!length) return {};
  std::string sheet = length->fmt_sheet();
  // Compared trimmed, so spaces around a length already in sheet form bring up no preview.
  if (sheet == units::text::trim(typed)) return {};
  return "   = " + sheet;
}

Read<std::string> plain_words(std::string_view text) {
  std::string words(units::text::trim(text));
  return Accepted<std::string>{words, words};
}

}  // namespace grimsell::field
