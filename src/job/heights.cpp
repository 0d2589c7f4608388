/*
 * Tidies noted doorway heights from the single text up to the whole record, and lists the JSON
 * fields of both records in the order they are written.
 */
#include "job/heights.hpp"

#include <utility>

#include "units/text.hpp"

namespace job::heights {

namespace {

void tidy_text(std::optional<std::string>& text) {
  if (!text) return;
  std::string_view t = units::text::trim(*text);
  // Text of blanks alone becomes none, so the side holding it can count as empty afterwards.
  if (t.empty()) {
    text.reset();
  } else if (t.size() != text->size()) {
    *text = std::string(t);
  }
}

void tidy_side(std::optional<Noted>& side) {
  if (!side) return;
  tidy_text(side->words);
  // Must follow tidy_text: blank words without a thickness drop the side here, while blank words
  // with 1/4" leave it standing.
  if (!side->words && !side->thickness) side.reset();
}

}  // namespace

std::optional<Heights> Heights::tidied() && {
  tidy_side(other_side);
  tidy_side(there_now);
  tidy_text(molding);
  if (!other_side && !there_now && !molding) return std::nullopt;
  return std::move(*this);
}

const json::Fields<Noted>& json_fields(json::Tag<Noted>) {
  static const json::Fields<Noted> fields{
      "Noted",
      {
          json::optional("words", &Noted::words).left_off(),
          json::optional("thickness", &Noted::thickness).left_off(),
      }};
  return fields;
}

const json::Fields<Heights>& json_fields(json::Tag<Heights>) {
  static const json::Fields<Heights> fields{
      "Heights",
      {
          json::optional("other_side", &Heights::other_side).left_off(),
          json::optional("there_now", &Heights::there_now).left_off(),
          json::optional("molding", &Heights::molding).left_off(),
      }};
  return fields;
}

}  // namespace job::heights
