/*
 * Reads the type styles from the tokens JSON and supplies the greys and hatches for carpet floors.
 * Text is parsed to a JSON value and then mapped onto structs through the field tables, with
 * either step's fault reported as one line with its position. A reader then looks styles up by
 * name, turning the strings for size and spacing into numbers and noting names it can't resolve.
 * The floor palette is independent of the tokens.
 */
#include "report/styles.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "json/parse.hpp"

namespace report::draw {

// The tag argument carries no data and just selects the overload. The table is built on the first
// call and shared afterwards. Unknown keys are skipped, so extra fields in a token don't fail the
// read.
const json::Fields<TypeToken>& json_fields(json::Tag<TypeToken>) {
  static const json::Fields<TypeToken> fields{
      "TypeToken",
      {
          json::required("name", &TypeToken::name),
          json::required("fontSize", &TypeToken::fontSize),
          json::required("fontWeight", &TypeToken::fontWeight),
          json::optional("letterSpacing", &TypeToken::letterSpacing),
      },
      json::Unknown::Skip};
  return fields;
}

const json::Fields<TypeGroup>& json_fields(json::Tag<TypeGroup>) {
  static const json::Fields<TypeGroup> fields{
      "TypeGroup", {json::required("styles", &TypeGroup::styles)}, json::Unknown::Skip};
  return fields;
}

const json::Fields<TypeTable>& json_fields(json::Tag<TypeTable>) {
  static const json::Fields<TypeTable> fields{
      "TypeTable", {json::required("groups", &TypeTable::groups)}, json::Unknown::Skip};
  return fields;
}

const json::Fields<TokenFile>& json_fields(json::Tag<TokenFile>) {
  static const json::Fields<TokenFile> fields{
      "TokenFile", {json::required("type", &TokenFile::type)}, json::Unknown::Skip};
  return fields;
}

std::expected<json::Value, std::string> parse_tokens(std::string_view text) {
  std::expected<json::Value, json::ParseError> v = json::parse(text);
  if (!v) {
    // A key given twice is a fault of the record it stands in, named as the record kit names it.
    const json::ParseError& e = v.error();
    // A repeated key gets its wording from the record code, so it reads the same as other field
    // faults; the empty spot is harmless because the position is added below from the parse error.
    const std::string what = e.kind == json::ParseError::Kind::Twice
                                 ? json::duplicate_field(e.key, json::Spot{}).message
                                 : e.message;
    return std::unexpected(
        fmt::format("tokens.json: {} at line {} column {}", what, e.line, e.column));
  }
  return std::move(*v);
}

std::string tokens_fault(const json::Error& e) {
  return fmt::format("tokens.json: {} at line {} column {}", e.message, e.line, e.column);
}

// Syntax faults and repeated keys stop at the first step; a missing or mistyped field is found at
// the second.
std::expected<TokenFile, std::string> read_tokens(std::string_view text) {
  std::expected<json::Value, std::string> v = parse_tokens(text);
  if (!v) return std::unexpected(std::move(v.error()));
  std::expected<TokenFile, json::Error> file = json::from_value<TokenFile>(*v);
  if (!file) return std::unexpected(tokens_fault(file.error()));
  return std::move(*file);
}

// Reads a number that is followed directly by the unit: "12.5px" gives 12.5 and "-0.02em" gives
// -0.02. Spaces aren't trimmed, so " 12px" and "12 px" both give nothing.
std::optional<float> number_before(std::string_view text, std::string_view unit) {
  if (text.size() < 2 || !text.ends_with(unit)) return std::nullopt;
  std::string_view number = text.substr(0, text.size() - unit.size());
  // Standard decimal syntax: an optional sign (from_chars takes only "-"), digits with an
  // optional fraction, an optional exponent; never "inf", "nan" or hexadecimal.
  if (number.starts_with('+')) {
    number.remove_prefix(1);
    // With the plus gone, "+-5" would otherwise be read as -5.
    if (number.starts_with('-')) return std::nullopt;
  }
  const std::string_view digits = number.starts_with('-') ? number.substr(1) : number;
  // The first character after the sign must be a digit, or a point with a digit behind it, which
  // keeps out the words from_chars would accept. The casts matter because isdigit is undefined for
  // negative char values.
  if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) ||
                          (digits[0] == '.' && digits.size() > 1 &&
                           std::isdigit(static_cast<unsigned char>(digits[1]))))) {
    return std::nullopt;
  }
  float out = 0.0f;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), out,
                                         std::chars_format::general);
  // from_chars stops quietly at the first character it can't use, so the end must be checked too:
  // "0x10" would otherwise read as 0. A value too large for a float is reported through ec.
  if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(out)) {
    return std::nullopt;
  }
  return out;
}

// Weights between the three faces go to a near one: 500 is still regular, 600 semibold, and 651
// and up bold.
fonts::Face face_of_weight(std::uint16_t weight) {
  if (weight <= 500) return fonts::Face::regular;
  if (weight <= 650) return fonts::Face::semibold;
  return fonts::Face::bold;
}

// A name that is missing or has an unreadable size or spacing adds an entry to errors and yields a
// default style, so callers have to look at errors before relying on the result.
Style Reader::style(std::string_view name) {
  // The first token of the name in file order decides, readable or not.
  const TypeToken* found = nullptr;
  for (const TypeGroup& g : file.type.groups) {
    for (const TypeToken& t : g.styles) {
      if (found == nullptr && t.name == name) found = &t;
    }
  }
  if (found != nullptr) {
    const std::optional<float> size = number_before(found->fontSize, "px");
    // Starts at zero so that a token without letter spacing counts as readable.
    std::optional<float> em = 0.0f;
    if (found->letterSpacing) em = number_before(*found->letterSpacing, "em");
    // Spacing is given relative to the font size and stored in px: 0.05em at 20px is 1.
    if (size && em) return Style{face_of_weight(found->fontWeight), *size, *em * *size};
  }
  errors.push_back(fmt::format("type {}", name));
  return Style{};
}

// Built once, on first use. Nine of the candidates stay: the plain 0xF1, then 0xE6 and 0xCC with
// each of the four hatches.
const std::vector<Floor>& carpet_floors() {
  static const std::vector<Floor> palette = [] {
    constexpr std::uint8_t none = 255;
    struct Candidate {
      std::uint8_t grey;
      std::uint8_t hatch;
      std::uint8_t line;
    };
    const Candidate candidates[] = {
        {0xF1, none, 0x80}, {0xE6, none, 0x80}, {0xE6, 0, 0x80},    {0xE6, 1, 0x80},
        {0xE6, 2, 0x80},    {0xE6, 3, 0x80},    {0xCC, none, 0x70}, {0xCC, 0, 0x70},
        {0xCC, 1, 0x70},    {0xCC, 2, 0x70},    {0xCC, 3, 0x70},
    };
    std::vector<Floor> kept;
    for (const Candidate& c : candidates) {
      // A plain mid grey is too close to the paper's other greys to tell apart.
      if (c.hatch == none && c.grey >= 192 && c.grey <= 240) continue;
      // Greys are compared within one hatch, and a later candidate loses to one already kept, so
      // the order of the list matters. 0xE6 and 0xCC are 26 apart, just over the limit of 24, so
      // both stay.
      const bool close = std::any_of(kept.begin(), kept.end(), [&c](const Floor& f) {
        return f.hatch == c.hatch && std::abs(int{f.fill.r} - int{c.grey}) <= 24;
      });
      if (close) continue;
      kept.push_back(Floor{1, c.hatch, Rgb{c.grey, c.grey, c.grey}, Rgb{c.line, c.line, c.line}});
    }
    return kept;
  }();
  return palette;
}

}  // namespace report::draw
