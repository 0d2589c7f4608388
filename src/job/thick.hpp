// A thickness as the user typed it, kept with the exact thickness it reads as. Every thickness of
// the job file and of the shop's product library is one; files store only the text and reading
// works the value out again, so a thickness is always shown the way it was typed while sums and
// comparisons use the exact value. Its JSON form is the text as a string.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "json/record.hpp"
#include "units/thick.hpp"

namespace job {

struct Thick {
  std::string text;               // as typed, white space trimmed at both ends
  units::thick::Thickness value;  // what `text` reads as

  // Reads the text with the thickness reader; on success the trimmed text with its value, on
  // refusal the reader's sentence unchanged.
  static std::expected<Thick, std::string> parse(std::string_view text);
  // The same for a text that is handed over.
  static std::expected<Thick, std::string> try_from(std::string&& text);

  // The text with an inch mark added when it ends in an ASCII digit ("3/4" gives 3/4").
  std::string typed_with_unit() const;

  // Text and value both: "3/4" and "0.75" differ.
  friend bool operator==(const Thick&, const Thick&) = default;
};

// Written as the JSON string of its text. Read from a string only (anything else: "invalid type:
// ..., expected a string"); a text the thickness reader refuses fails with its sentence alone.
std::expected<Thick, json::Error> json_read(json::Tag<Thick>, const json::Value& v);
json::Value json_write(const Thick& thick);

}  // namespace job
