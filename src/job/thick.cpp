/*
 * Turns typed thickness text into a Thick and moves a Thick to and from JSON. Thick::parse pairs
 * text with value; try_from and json_read both end in it, so they accept and refuse the same
 * texts.
 */
#include "job/thick.hpp"

#include <utility>

#include "units/text.hpp"

namespace job {

std::expected<Thick, std::string> Thick::parse(std::string_view text) {
  auto value = units::thick::Thickness::parse(text);
  if (!value) return std::unexpected(std::move(value.error()));
  return Thick{std::string(units::text::trim(text)), *value};
}

std::expected<Thick, std::string> Thick::try_from(std::string&& text) {
  // The moved text lives here until parse returns, since parse only gets a view of it.
  const std::string owned = std::move(text);
  return parse(owned);
}

std::string Thick::typed_with_unit() const {
  // The empty test comes first because back() on an empty string is undefined. "1/2 in" ends in a
  // letter and stays as it is.
  if (!text.empty() && text.back() >= '0' && text.back() <= '9') return text + '"';
  return text;
}

}  // namespace job

namespace job {

std::expected<Thick, json::Error> json_read(json::Tag<Thick>, const json::Value& v) {
  if (!v.is_string()) return std::unexpected(json::invalid_type(v, "a string"));
  auto thick = Thick::parse(v.as_string());
  if (!thick) return std::unexpected(json::custom(std::move(thick.error())));
  return std::move(*thick);
}

json::Value json_write(const Thick& thick) { return json::Value(thick.text); }

}  // namespace job
