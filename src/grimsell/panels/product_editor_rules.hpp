// The product editor's rules that need no toolkit: which product it shows, when its typed texts
// are filled again from that product, the roll width and match it shows picked, the hint of the
// waste field and the tips and help words built from the product, and what a typed text will be
// kept as. The drawing and its clicks are the job window's (product_editor.cpp).
#pragma once

#include "grimsell/panels/product_form.hpp"
#include "job/product.hpp"
#include "units/length.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell::product {

// The roll widths offered as chips, in sixteenths: 12'0, 13'2, 13'6 and 15'0.
inline constexpr std::array<std::int64_t, 4> standard_rolls{2304, 2528, 2592, 2880};

// The editor's twelve typed texts, in the order the refusal marks take the first eight.
enum class Typed : std::uint8_t {
  roll,
  width_repeat,
  length_repeat,
  box_sf,
  waste,
  plank_width,
  plank_length,
  pieces,
  name,
  manufacturer,
  style_number,
  color_name,
};

// The product shown for a list of `count` products: the index, else the last one; 0 for an
// empty list (the job's carpet).
std::size_t editor_index(std::size_t index, std::size_t count);
// The texts are filled again from the product: nothing is typed and they weren't filled from
// this very product.
bool needs_fill(const ProductForm& form, const job::Product& product);
// Fills the twelve texts from the product (an unset field is empty, the pieces a plain number);
// the product becomes `shown`, and nothing counts as edited. A field the last commit refused
// (its `bad` mark, or `taken` for the name) keeps what was typed, beside its sentence, for the
// user to mend.
void fill_form(ProductForm& form, const job::Product& product);

// The product's roll width when it reads, else the job's default roll.
units::Length roll_in_force(const job::Product& product, units::Length default_roll);
// The roll-width field shows: "Other" was picked, or the width isn't a standard one.
bool roll_other(bool roll_typing, units::Length width);
// The tip of a roll-width chip: the width and what of it is usable after the trim.
std::string roll_chip_tip(units::Length width, units::Length trim);
// The match shown picked: the product's own, else straight while it has a length repeat.
std::optional<job::Match> shown_match(const job::Product& product);
// The words of a patterned carpet's help line and of its "?".
std::string pattern_line(const job::Product& product);
std::string pattern_help(const job::Product& product, bool half_drop);
// The waste field's hint for a hard surface (the shop's waste in tenths of a percent).
std::string waste_hint(const job::Product& product, std::optional<std::uint16_t> shop_waste);

// What the typed text will be kept as ("22.5 SF", "7.5%", "12'0"), when it reads and the trimmed
// text is written neither as it is kept nor as these words; the words follow the field as
// "= {}" while it is typed. None for the name and maker texts.
std::optional<std::string> typed_preview(Typed kind, std::string_view text);

}  // namespace grimsell::product
