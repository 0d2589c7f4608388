// The typed-value field's read of a text, and the live preview of a typed length. Every typed
// number or word goes through one field (value_field.hpp) that hands its text to a reader of
// this shape: the value with the text the field would show for it, or one sentence for the
// user. The preview is shared by every place that echoes a length while it is typed (the plan's
// typed wall, the door and stairs cards), so that they all show the same form.
#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace grimsell::field {

// A text a reader took: the value, and its canonical text (the stored or sheet form), which
// decides whether the field previews what the typing will become.
template <class T>
struct Accepted {
  using value_type = T;
  T value;
  std::string text;
  friend bool operator==(const Accepted&, const Accepted&) = default;
};

// What a reader answers for the field's untrimmed text (readers trim for themselves): the
// accepted value, or the sentence that refuses the text. A reader has no side effects.
template <class T>
using Read = std::expected<Accepted<T>, std::string>;

// How the typed text will be kept: "   = " and the length in its sheet form (3'6) when the text
// reads as a length (a bare number in inches when `bare_inches`, else in feet) and isn't already
// written that way; empty when it doesn't read or is.
std::string preview(std::string_view typed, bool bare_inches);

// The reader of plain words (the shop's details, the quoting program and the words rows of the
// notes): the trimmed text, which may be empty, as value and canonical text; it never refuses.
Read<std::string> plain_words(std::string_view text);

}  // namespace grimsell::field
