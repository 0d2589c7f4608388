// A flooring product: a carpet sold by the roll or a hard surface sold by the carton, as a job's
// layout record and the shop's product library hold it. Nearly every field is the text the user
// typed; the figures (roll width, repeats, carton coverage, waste, plank size, colour) are parsed
// from those texts on every call, and a text that is missing, doesn't parse or is out of range
// gives no figure and no message. Also the number forms and words a product is shown in, and
// the product's JSON form.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "job/buildup.hpp"
#include "job/product_floor.hpp"
#include "job/thick.hpp"
#include "json/record.hpp"
#include "units/length.hpp"

namespace job {

// How a product is sold: by the roll (carpet) or by the carton (hard surface).
enum class ProductKind : std::uint8_t { roll, boxed };

// How the pattern lines up at a seam; `none` is plain carpet.
enum class Match : std::uint8_t { straight, half_drop, none };

// File texts: "roll", "boxed"; "straight", "half-drop", "none".
std::string_view name(ProductKind kind);
std::string_view name(Match match);
std::span<const std::string_view> json_enum(json::Tag<ProductKind>);
std::span<const std::string_view> json_enum(json::Tag<Match>);

// A drawing colour.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A carton whose stated square feet disagree with its planks: the square feet the pieces make
// (hundredths, halves up), the pieces, and the stated square feet (hundredths).
struct PiecesOff {
  std::int64_t pieces_sf = 0;
  std::uint32_t pieces = 0;
  std::int64_t stated_sf = 0;
  friend bool operator==(const PiecesOff&, const PiecesOff&) = default;
};

struct Product {
  std::optional<std::string> name;
  std::optional<std::string> roll;
  std::optional<std::string> width_repeat;
  std::optional<std::string> length_repeat;
  std::optional<Match> match;
  std::optional<std::string> color;
  // Absent counts as sold by the roll wherever kinds are told apart.
  std::optional<ProductKind> kind;
  std::optional<std::string> box_sf;
  std::optional<std::string> waste;
  std::optional<std::string> manufacturer;
  std::optional<std::string> style_number;
  std::optional<std::string> color_name;
  std::optional<Thick> thickness;
  std::optional<heights::Underlayment> underlayment;
  std::optional<joists::Install> install;
  std::optional<std::string> plank_width;
  std::optional<std::string> plank_length;
  std::optional<std::uint32_t> pieces;
  std::optional<plank::Laid> laid;

  bool is_boxed() const { return kind == ProductKind::boxed; }

  // The name trimmed of white space, or none when absent or blank; a view of the stored name.
  std::optional<std::string_view> named() const;
  // `pieces` when from 1 to 999.
  std::optional<std::uint32_t> per_carton() const;
  // `box_sf` in hundredths of a square foot (`parse_box_sf`).
  std::optional<std::int64_t> per_box() const;
  // (width, length), each typed in inches and over 0 and up to 144 inches.
  std::optional<std::pair<units::Length, units::Length>> plank() const;
  // When the carton's square feet and its planks disagree by 0.01 square foot or more.
  std::optional<PiecesOff> pieces_off() const;
  // `waste` in tenths of a percent, up to 1000.
  std::optional<std::uint16_t> typed_waste() const;
  // The product's own waste when `waste` is present (none when that doesn't read), else the
  // default when it is given and at most 1000.
  std::optional<std::uint16_t> waste_with(std::optional<std::uint16_t> fallback) const;
  // The waste by rule for a hard surface: 150 laid diagonal, none herringbone, else by plank
  // size 50, 70 or 100; none without a plank size.
  std::optional<std::uint16_t> ruled_waste() const;
  // The repeats read as lengths (a bare number is inches), over 0 and up to 12'0.
  std::optional<units::Length> width_repeat_length() const;
  std::optional<units::Length> length_repeat_length() const;
  // The match isn't "none" (absent counts as not none) and the length repeat reads.
  bool patterned() const;
  // `color` trimmed, "#" and six hexadecimal digits.
  std::optional<Rgb> rgb() const;

  // "Maker, style 1234, color Sand.", blank parts left out; none when all are blank.
  std::optional<std::string> maker_words() const;
  // "12\" x 18\" straight" or "18\" repeat, half-drop"; none when not patterned.
  std::optional<std::string> pattern_words() const;

  // The finished floor of this product in the room named by `room_words`.
  heights::Height floor(std::string_view room_words) const;

  // The starting hard surface: boxed, 7 1/2" by 48" planks, 22.5 square feet and 9 pieces a
  // carton, nothing else.
  static Product default_plank();

  friend bool operator==(const Product&, const Product&) = default;
};

// A product is an object of its present fields in field order, every key optional (also read
// from an array of up to 19 values). Unknown keys are refused; the shop's library keeps them
// aside with `read_setting_aside` (set_aside.hpp).
const json::Fields<Product>& json_fields(json::Tag<Product>);

// A roll width in the stored length form, from 2'3 to 30'0.
std::optional<units::Length> roll_width(std::string_view text);
// A waste percent (one decimal, trailing percent signs allowed) up to 100.0 %, in tenths.
std::optional<std::uint16_t> parse_waste(std::string_view text);
// A pattern repeat: a text with neither an apostrophe nor a double quote is inches.
std::expected<units::Length, units::parse::ParseError> parse_repeat(std::string_view text);
// Square feet a carton ("22.5", "22.5 SF", "22.5sf") in hundredths, over 0 and up to 1000.
std::optional<std::int64_t> parse_box_sf(std::string_view text);

// "6.5%", "10%": the tenth only when it isn't 0.
std::string waste_text(std::uint16_t tenths);
// A length in inches only: "18\"", "18 1/2\"", "1/2\"", "144\"".
std::string repeat_text(units::Length length);
// Hundredths without trailing zeros: "22.5", "23.64", "22.05", "22".
std::string hundredths_text(std::int64_t hundredths);

}  // namespace job
