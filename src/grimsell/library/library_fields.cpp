/*
 * Carries a form field's text between what the user types and what a product stores. read checks a
 * typed text and rewrites it in its stored form without touching a product, set puts that form
 * into the product, and value takes it out again. The text fields go through one table of member
 * pointers, while Pieces is a count and is handled apart in each function. set doesn't check the
 * text fields, so what it is given should have come from read.
 */
#include "grimsell/library/library_fields.hpp"

#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/roll_check.hpp"
#include "job/cartons.hpp"
#include "units/length.hpp"
#include "units/text.hpp"

#include <fmt/core.h>

namespace grimsell::library::library_page {

namespace {

using Read = std::expected<std::optional<std::string>, std::string>;

// The text member a field keeps, for every field but the pieces count.
std::optional<std::string> job::Product::*library_fields_slot(F field) {
  // There is no default case, so a compiler that warns of unhandled enumerators can point out a
  // new field. Pieces gives a null member pointer, which must not be applied to a product; value
  // and set therefore branch on Pieces first.
  switch (field) {
  case F::Name: return &job::Product::name;
  case F::Manufacturer: return &job::Product::manufacturer;
  case F::StyleNumber: return &job::Product::style_number;
  case F::ColorName: return &job::Product::color_name;
  case F::Color: return &job::Product::color;
  case F::Roll: return &job::Product::roll;
  case F::WidthRepeat: return &job::Product::width_repeat;
  case F::LengthRepeat: return &job::Product::length_repeat;
  case F::BoxSf: return &job::Product::box_sf;
  case F::Waste: return &job::Product::waste;
  case F::PlankWidth: return &job::Product::plank_width;
  case F::PlankLength: return &job::Product::plank_length;
  case F::Pieces: return nullptr;
  }
  return nullptr;
}

// The check is the product's own rgb() on a throwaway product, so the form accepts just what a
// product can show as a colour. Upper-casing comes after it: "#d8cbb1" is kept as "#D8CBB1".
Read library_fields_color(std::string_view typed) {
  job::Product probe;
  probe.color = std::string(typed);
  if (!probe.rgb())
    return std::unexpected(std::string("A swatch is # and six hex digits, like #D8CBB1."));
  std::string kept(typed);
  for (char& c : kept)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return kept;
}

Read library_fields_repeat(std::string_view typed) {
  const auto length = units::Length::parse_typed(typed, true);
  if (!length) return std::unexpected(length.error());
  // The length counts sixteenths of an inch, so 2304 is 144 inches. A typed 20 1/2 is 328 and
  // passes; 145 is 2320 and is refused.
  if (length->v < 1 || length->v > 2304)
    return std::unexpected(std::string("A repeat is over 0 and up to 144\"."));
  return job::repeat_text(*length);
}

}  // namespace

std::span<const F> fields_of(const job::Product& product) {
  if (product.is_boxed()) return hard_fields;
  return carpet_fields;
}

std::optional<std::string> value(F field, const job::Product& product) {
  if (field == F::Pieces) {
    if (!product.pieces) return std::nullopt;
    return fmt::format("{}", *product.pieces);
  }
  return product.*library_fields_slot(field);
}

Read read(F field, std::string_view typed) {
  const std::string_view text = units::text::trim(typed);
  // Blank is a success that holds no text, not a refusal: handing the result to set clears the
  // field.
  if (text.empty()) return std::nullopt;
  switch (field) {
  case F::Name:
  case F::Manufacturer:
  case F::StyleNumber:
  case F::ColorName: return std::string(text);
  case F::Color: return library_fields_color(text);
  case F::Roll: {
    auto roll = product::read_roll(text);
    if (!roll) return std::unexpected(std::move(roll.error()));
    // The parsed width is written out again, so 12 and 12'0 are kept as the same text.
    return roll->fmt_sheet();
  }
  case F::WidthRepeat:
  case F::LengthRepeat: return library_fields_repeat(text);
  case F::BoxSf:
    // Going through whole hundredths drops the typed spelling: 22.50 becomes 2250 and is kept as
    // 22.5.
    if (const auto hundredths = job::parse_box_sf(text)) return job::hundredths_text(*hundredths);
    return std::unexpected(std::string(
        "SF a carton is the coverage on the carton: over 0, up to 1000, like 22.5 or 23.64."));
  case F::Waste:
    if (const auto tenths = job::parse_waste(text)) return product::waste_field(*tenths);
    return std::unexpected(std::string("Waste is a percent from 0 to 100, like 10 or 7.5."));
  case F::PlankWidth:
  case F::PlankLength: {
    auto side = job::plank::parse_plank(text);
    if (!side) return std::unexpected(std::move(side.error()));
    return job::repeat_text(*side);
  }
  case F::Pieces:
    if (const auto count = job::plank::parse_pieces(text)) return fmt::format("{}", *count);
    return std::unexpected(fmt::format(
        "Pieces is how many planks are in one carton: a whole number from 1 to {}, like 9.", 999));
  }
  // Each case above returns, so only a value outside the enumerators gets here.
  return std::nullopt;
}

void set(F field, job::Product& product, const std::optional<std::string>& kept) {
  if (field == F::Pieces) {
    // The kept text is parsed again, and one that isn't a count also clears a count already there.
    product.pieces = kept ? job::plank::parse_pieces(*kept) : std::nullopt;
    return;
  }
  // Stored as given, with no check or rewriting.
  product.*library_fields_slot(field) = kept;
}

}  // namespace grimsell::library::library_page
