/*
 * Turns a stored product into what its editor shows (field texts, picked chips, hints and help
 * words) and works out the form a typed text would be kept in. Nothing here holds state, and the
 * caller's form is changed by fill_form alone. needs_fill and fill_form work as a pair through
 * `shown`: filling records the product it copied, so the texts are copied again once the product
 * differs from that record and no typing is in progress. Lengths are counted in sixteenths of an
 * inch throughout.
 */
#include "grimsell/panels/product_editor_rules.hpp"

#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/roll_check.hpp"
#include "job/cartons.hpp"
#include "report/hard.hpp"
#include "units/text.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/core.h>

namespace grimsell::product {

namespace {

// An unset text and one stored empty both give an empty field, so the form's text alone can't tell
// them apart.
std::string product_editor_text(const std::optional<std::string>& text) {
  return text.value_or("");
}

// A repeat or plank side as typed, when it is over 0 and up to 144 inches.
std::optional<units::Length> product_editor_side(std::string_view text) {
  // A bare number reads as inches: "13.5" gives 216 sixteenths.
  const auto read = units::Length::parse_typed(text, true);
  // The limit is in sixteenths: 144 inches times 16 is 2304, which is itself still accepted.
  if (!read || read->v <= 0 || read->v > 2304) return std::nullopt;
  return *read;
}

}  // namespace

std::size_t editor_index(std::size_t index, std::size_t count) {
  // Without this return, count - 1 would wrap round to the largest size_t and the index would pass
  // through unchanged.
  if (count == 0) return 0;
  return std::min(index, count - 1);
}

bool needs_fill(const ProductForm& form, const job::Product& product) {
  // The whole product is compared, so an undo that touches any one field is enough to fill again;
  // a form with no `shown` yet needs filling too.
  return !form.typed && !(form.shown && *form.shown == product);
}

void fill_form(ProductForm& form, const job::Product& product) {
  using Bad = ProductForm::Bad;
  // Skips a text whose last commit was refused, so the user can mend it instead of finding the
  // stored value back.
  const auto fill = [&](std::string& text, std::string value, bool refused) {
    if (!refused) text = std::move(value);
  };
  fill(form.name, product_editor_text(product.name), form.taken.has_value());
  // The three maker texts have no refusal mark, so they are overwritten on each fill.
  form.manufacturer = product_editor_text(product.manufacturer);
  form.style_number = product_editor_text(product.style_number);
  form.color_name = product_editor_text(product.color_name);
  fill(form.roll, product_editor_text(product.roll), form.bad[Bad::roll_bad]);
  fill(form.width_repeat, product_editor_text(product.width_repeat),
       form.bad[Bad::width_repeat_bad]);
  fill(form.length_repeat, product_editor_text(product.length_repeat),
       form.bad[Bad::length_repeat_bad]);
  fill(form.box_sf, product_editor_text(product.box_sf), form.bad[Bad::box_sf_bad]);
  fill(form.waste, product_editor_text(product.waste), form.bad[Bad::waste_bad]);
  fill(form.plank_width, product_editor_text(product.plank_width), form.bad[Bad::plank_width_bad]);
  fill(form.plank_length, product_editor_text(product.plank_length),
       form.bad[Bad::plank_length_bad]);
  fill(form.pieces, product.pieces ? std::to_string(*product.pieces) : std::string(),
       form.bad[Bad::pieces_bad]);
  // Recorded even when a refused text was kept: needs_fill then answers false and the kept typing
  // isn't visited again until the product changes.
  form.shown = product;
  form.edited = false;
}

units::Length roll_in_force(const job::Product& product, units::Length default_roll) {
  // A stored width that doesn't read, such as "wide", is passed over like an unset one.
  if (product.roll)
    if (const std::optional<units::Length> read = job::roll_width(*product.roll)) return *read;
  return default_roll;
}

// The match is exact to the sixteenth: 14'0 is 2688, not among the chips, so its field shows.
bool roll_other(bool roll_typing, units::Length width) {
  return roll_typing ||
         std::find(standard_rolls.begin(), standard_rolls.end(), width.v) == standard_rolls.end();
}

std::string roll_chip_tip(units::Length width, units::Length trim) {
  std::int64_t usable = 0;
  // An overflowing difference is held at the end it ran past: upwards when a negative trim adds to
  // the width, downwards otherwise. Normally 2592 less 48 leaves 2544, which is 13'3.
  if (__builtin_sub_overflow(width.v, trim.v, &usable))
    usable = trim.v < 0 ? std::numeric_limits<std::int64_t>::max()
                        : std::numeric_limits<std::int64_t>::min();
  return fmt::format("Use a {} wide roll ({} of it usable after the edges)", width.fmt_sheet(),
                     units::Length{usable}.fmt_sheet());
}

std::optional<job::Match> shown_match(const job::Product& product) {
  if (product.match) return product.match;
  // Any stored repeat counts here, whether or not it reads as a length.
  if (product.length_repeat) return job::Match::straight;
  return job::Match::none;
}

// Meant for a product whose length repeat reads, since that length is the one size the sentence
// names.
std::string pattern_line(const job::Product& product) {
  const std::optional<units::Length> repeat = product.length_repeat_length();
  return fmt::format("Cuts round up to whole {} repeats.",
                     repeat ? job::repeat_text(*repeat) : std::string());
}

// The caller decides `half_drop`; the product's own match isn't looked at.
std::string pattern_help(const job::Product& product, bool half_drop) {
  const std::optional<units::Length> repeat = product.length_repeat_length();
  std::string words = fmt::format(
      "Patterned: each cut rounds up to whole {} repeats and starts on the pattern. No 3\" "
      "rounding and no gap along the roll; the 3\" gap across stays. The width repeat costs "
      "nothing.",
      repeat ? job::repeat_text(*repeat) : std::string());
  if (half_drop) words += " Every other strip in a room starts half a repeat over.";
  return words;
}

std::string waste_hint(const job::Product& product, std::optional<std::uint16_t> shop_waste) {
  // The order matters: a waste ruled for the product comes before the herringbone words, and both
  // come before the shop's waste.
  if (const std::optional<std::uint16_t> ruled = product.ruled_waste()) {
    // Leaves the bare number, such as "5" for a 7 1/2 by 48 plank laid straight.
    std::string percent = report::hard::percent(*ruled);
    while (!percent.empty() && percent.back() == '%') percent.pop_back();
    return percent;
  }
  if (product.laid == job::plank::Laid::herringbone) return "by floor";
  if (shop_waste) return fmt::format("{} shop", waste_field(*shop_waste));
  return "%";
}

std::optional<std::string> typed_preview(Typed kind, std::string_view text) {
  const std::string_view typed = units::text::trim(text);
  // The kept form, and the words shown for it when they say more (a unit).
  std::optional<std::pair<std::string, std::string>> kept;
  // Each kind goes through its own reader, and a text that doesn't read leaves `kept` unset. For
  // "22.50" the pair is "22.5" and "22.5 SF".
  switch (kind) {
  case Typed::roll:
    if (const auto read = read_roll(typed)) kept = {read->fmt_sheet(), read->fmt_sheet()};
    break;
  case Typed::width_repeat:
  case Typed::length_repeat:
    if (const auto side = product_editor_side(typed))
      kept = {job::repeat_text(*side), job::repeat_text(*side)};
    break;
  case Typed::box_sf:
    if (const auto sf = job::parse_box_sf(typed)) {
      // Both strings are built before either is moved, because `shown` is made from `hundredths`.
      std::string hundredths = job::hundredths_text(*sf);
      std::string shown = fmt::format("{} SF", hundredths);
      kept = {std::move(hundredths), std::move(shown)};
    }
    break;
  case Typed::waste:
    // "07.5" is kept as "7.5" and shown as "7.5%", so typing either of those two gives no preview.
    if (const auto waste = job::parse_waste(typed))
      kept = {waste_field(*waste), job::waste_text(*waste)};
    break;
  case Typed::plank_width:
  case Typed::plank_length:
    if (const auto side = job::plank::parse_plank(typed))
      kept = {job::repeat_text(*side), job::repeat_text(*side)};
    break;
  case Typed::pieces:
    if (const auto pieces = job::plank::parse_pieces(typed))
      kept = {std::to_string(*pieces), std::to_string(*pieces)};
    break;
  default: break;
  }
  // Typed as it is kept, or as the preview would say it: nothing to add.
  if (!kept || kept->first == typed || kept->second == typed) return std::nullopt;
  // The shown words are returned, not the kept ones, so the user sees the unit as well.
  return std::move(kept->second);
}

}  // namespace grimsell::product
