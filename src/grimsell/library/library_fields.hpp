// The typed fields of the library page's product form: which fields a product of each class
// shows, how a typed text reads into the text a product keeps (or the bare reason it won't do),
// and how that text goes into the product and comes back out of it. The same stored forms as the
// job's product editor: a roll width as 12'0, repeats and plank sides as inch text, SF per carton
// as hundredths, waste as a percent without "%", a swatch as "#" and six upper-case hex digits.
// Pure: the page's commits (shell/library_commit.cpp) and its refill of the form use these.
#pragma once

#include "job/product.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace grimsell::library::library_page {

// The typed fields of the library form, one byte each.
enum class F : std::uint8_t {
  Name,
  Manufacturer,
  StyleNumber,
  ColorName,
  Color,
  Roll,
  WidthRepeat,
  LengthRepeat,
  BoxSf,
  Waste,
  PlankWidth,
  PlankLength,
  Pieces
};

// The form's fields of a carpet and of a hard surface, in the form's order.
inline constexpr F carpet_fields[] = {F::Name,  F::Manufacturer, F::StyleNumber, F::ColorName,
                                      F::Color, F::Roll,         F::WidthRepeat, F::LengthRepeat};
inline constexpr F hard_fields[] = {F::Name,   F::Manufacturer, F::StyleNumber, F::ColorName,
                                    F::Color,  F::PlankWidth,   F::PlankLength, F::BoxSf,
                                    F::Pieces, F::Waste};

// The field list of the product's class: a kind left unset is a carpet.
std::span<const F> fields_of(const job::Product& product);

// The product's value of the field as the form shows it; none when unset.
std::optional<std::string> value(F field, const job::Product& product);

// A typed text read for the field: the text the product keeps (none when the text is blank), or
// the sentence that says why it won't do.
std::expected<std::optional<std::string>, std::string> read(F field, std::string_view typed);

// Puts a kept text (none: unset) into the product's field; nothing else of it changes. Pieces
// keeps a count: a text that isn't one leaves it unset.
void set(F field, job::Product& product, const std::optional<std::string>& kept);

}  // namespace grimsell::library::library_page
