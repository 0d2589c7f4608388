/*
 * Turns the texts of a product form into a new product value plus a report of what was refused,
 * without changing the form or the job it is given. form_current picks the product the texts
 * belong to, and read_form copies that product and lays each text that reads over the copy. The
 * small readers share one ProductCommitRefusals, so the order in which read_form calls them is the
 * order of the sentences the user sees. A refused text leaves the copy's old value alone, while a
 * blank one clears it. commit_words then compares the products from before and after and words one
 * change.
 */
#include "grimsell/panels/product_commit.hpp"

#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/panels/roll_check.hpp"
#include "job/cartons.hpp"
#include "report/hard.hpp"
#include "units/text.hpp"

#include <expected>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace grimsell::product {

namespace {

// One field's reading: none when the text was refused (the current value stays), else the new
// value (none when the text was empty).
using Read = std::optional<std::optional<std::string>>;

// The refusals of one commit in step order, with their marks.
struct ProductCommitRefusals {
  std::vector<std::string> sentences;
  // Indexed by ProductForm::Bad, so that enum's field values must stay within 0 to 7.
  std::array<bool, 8> bad{};

  // Takes the sentence and the mark together, so a field is never marked without a reason to show
  // for it.
  void add(ProductForm::Bad field, std::string sentence) {
    sentences.push_back(std::move(sentence));
    bad[field] = true;
  }
};

std::optional<std::string> product_commit_text(std::string_view typed) {
  const std::string_view t = units::text::trim(typed);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

// An in-place Read with no argument holds an empty inner optional, which clears the roll;
// returning nullopt leaves the outer one empty, which keeps the old roll. The other readers use
// the same two returns.
Read product_commit_roll(std::string_view typed, ProductCommitRefusals& out) {
  const std::string_view t = units::text::trim(typed);
  if (t.empty()) return Read(std::in_place);
  std::expected<units::Length, std::string> roll = read_roll(t);
  if (!roll) {
    out.add(ProductForm::roll_bad, fmt::format("Roll width \"{}\" won't do: {}", t, roll.error()));
    return std::nullopt;
  }
  return Read(std::in_place, roll->fmt_sheet());
}

// The parser takes a bare number as inches, and the range is checked here in sixteenths of an
// inch: 144 x 16 = 2304. So "13.5" is 216 and passes, while "145" is 2320 and is refused.
Read product_commit_repeat(std::string_view typed, std::string_view label, ProductForm::Bad field,
                           ProductCommitRefusals& out) {
  const std::string_view t = units::text::trim(typed);
  if (t.empty()) return Read(std::in_place);
  std::expected<units::Length, std::string> repeat = units::Length::parse_typed(t, true);
  std::string reason;
  if (!repeat) {
    reason = std::move(repeat.error());
  } else if (repeat->v < 1 || repeat->v > 2304) {
    reason = "A repeat is over 0 and up to 144\".";
  } else {
    return Read(std::in_place, job::repeat_text(*repeat));
  }
  out.add(field, fmt::format("{} repeat \"{}\" won't do: {}", label, t, reason));
  return std::nullopt;
}

// Unlike a repeat, a plank side has no range check here: parse_plank's own error supplies the
// reason, its limits included.
Read product_commit_plank(std::string_view typed, std::string_view label, ProductForm::Bad field,
                          ProductCommitRefusals& out) {
  const std::string_view t = units::text::trim(typed);
  if (t.empty()) return Read(std::in_place);
  std::expected<units::Length, std::string> side = job::plank::parse_plank(t);
  if (!side) {
    out.add(field, fmt::format("Plank {} \"{}\" won't do: {}", label, t, side.error()));
    return std::nullopt;
  }
  return Read(std::in_place, job::repeat_text(*side));
}

// A field whose reader has no sentence of its own: `reason` follows the quoted text.
template <class Parse, class Canonical>
Read product_commit_plain(std::string_view typed, ProductForm::Bad field, std::string_view reason,
                          ProductCommitRefusals& out, Parse&& parse, Canonical&& canonical) {
  const std::string_view t = units::text::trim(typed);
  if (t.empty()) return Read(std::in_place);
  // Asks whether parse gave a value, not whether that value is zero, so a parsed waste of 0 is
  // stored and not refused.
  if (auto value = parse(t)) return Read(std::in_place, canonical(*value));
  out.add(field, fmt::format("\"{}\" won't do: {}", t, reason));
  return std::nullopt;
}

// Assigns the inner optional even when it is empty; that is how a blank text clears a stored
// value.
void product_commit_keep(std::optional<std::string>& field, Read read) {
  if (read) field = std::move(*read);
}

std::string product_commit_or(const std::optional<std::string>& text, std::string_view unset) {
  return text ? *text : std::string(unset);
}

}  // namespace

std::optional<std::uint32_t> typed_pieces(std::string_view text) {
  std::string_view t = units::text::trim(text);
  // Only a digit may follow the sign: "+ 9" is not a count.
  if (t.size() > 1 && t.front() == '+' && t[1] >= '0' && t[1] <= '9') t.remove_prefix(1);
  // A sign that was not stripped goes to the parser with the rest, so "+" and "+ 9" are refused as
  // a whole.
  return job::plank::parse_pieces(t);
}

std::optional<job::Product> form_current(const ProductForm& form,
                                         const std::optional<job::Layout>& layout) {
  job::Product current;
  if (layout && form.index < layout->products.size()) {
    current = layout->products[form.index];
  } else if (layout && !layout->products.empty()) {
    // Falling through to the carpet here would apply the typing to a product that isn't in the
    // list.
    return std::nullopt;
  } else {
    current = product_of(layout);
  }
  // Compares the whole product, so a change to a field the form has no text for also drops the
  // typing. A form not filled yet has no `shown` and passes.
  if (form.shown && *form.shown != current) return std::nullopt;
  return current;
}

FormRead read_form(const ProductForm& form, const job::Product& current,
                   std::span<const job::Product> products, std::size_t index) {
  ProductCommitRefusals refused;
  // Starting from a copy carries over whatever the form has no text for, such as how the floor is
  // laid, and keeps the old value of each refused field.
  job::Product next = current;

  // Every product's roll and repeats are read, so a refusal is said even where they don't apply.
  Read roll = product_commit_roll(form.roll, refused);
  Read width_repeat =
      product_commit_repeat(form.width_repeat, "Width", ProductForm::width_repeat_bad, refused);
  Read length_repeat =
      product_commit_repeat(form.length_repeat, "Length", ProductForm::length_repeat_bad, refused);

  if (current.is_boxed()) {
    product_commit_keep(
        next.box_sf,
        product_commit_plain(
            form.box_sf, ProductForm::box_sf_bad,
            "SF a carton is the coverage on the carton: over 0, up to 1000, like 22.5 or 23.64.",
            refused, [](std::string_view t) { return job::parse_box_sf(t); },
            [](std::int64_t h) { return job::hundredths_text(h); }));
    product_commit_keep(
        next.waste,
        product_commit_plain(
            form.waste, ProductForm::waste_bad, "Waste is a percent from 0 to 100, like 10 or 7.5.",
            refused, [](std::string_view t) { return job::parse_waste(t); },
            [](std::uint16_t tenths) { return waste_field(tenths); }));
    product_commit_keep(
        next.plank_width,
        product_commit_plank(form.plank_width, "width", ProductForm::plank_width_bad, refused));
    product_commit_keep(
        next.plank_length,
        product_commit_plank(form.plank_length, "length", ProductForm::plank_length_bad, refused));
    // Pieces are stored as a number, not text, so they can't go through Read; the three branches
    // give the same outcomes by hand: clear, store, or refuse and keep.
    const std::string_view pieces = units::text::trim(form.pieces);
    if (pieces.empty()) {
      next.pieces.reset();
    } else if (std::optional<std::uint32_t> n = typed_pieces(pieces)) {
      next.pieces = *n;
    } else {
      refused.add(ProductForm::pieces_bad,
                  fmt::format("\"{}\" won't do: Pieces is how many planks are in one carton: a "
                              "whole number from 1 to {}, like 9.",
                              pieces, 999));
    }
  } else {
    // Only a carpet takes these readings. On a hard surface they are dropped here, though their
    // refusals are already in `refused`.
    product_commit_keep(next.roll, std::move(roll));
    product_commit_keep(next.width_repeat, std::move(width_repeat));
    product_commit_keep(next.length_repeat, std::move(length_repeat));
  }

  FormRead out;
  const std::optional<std::string> name = product_commit_text(form.name);
  // The product's own name is let through before the list is asked, so a product that already
  // shares its name can still have its other fields committed. A clash leaves next.name as copied
  // and goes to `taken`, not to `why` or `bad`.
  if (!name || current.named() == std::string_view(*name) || !name_taken(products, name, index)) {
    next.name = name;
  } else {
    out.taken = name;
  }
  next.manufacturer = product_commit_text(form.manufacturer);
  next.style_number = product_commit_text(form.style_number);
  next.color_name = product_commit_text(form.color_name);

  out.product = std::move(next);
  out.bad = refused.bad;
  // With nothing refused, `why` stays none and not an empty string, which callers can test
  // directly.
  if (!refused.sentences.empty()) {
    std::string why;
    for (const std::string& s : refused.sentences) {
      if (!why.empty()) why += ' ';
      why += s;
    }
    out.why = std::move(why);
  }
  return out;
}

// The first difference returns, so the order of the tests is the order of importance. The last
// sentence has no test of its own: it is also what two equal products would get, so call this only
// after a change to one of these fields.
std::string commit_words(const job::Product& before, const job::Product& now) {
  if (now.box_sf != before.box_sf) {
    if (!now.box_sf) return "Carton size taken off: cartons NOT SET";
    return fmt::format("{} SF a carton", *now.box_sf);
  }
  if (now.waste != before.waste) {
    if (now.waste) return fmt::format("Waste {}%, yours", *now.waste);
    // The product's own waste is gone at this point, so the rule's percent is named if `now` has
    // one: a diagonal floor says "Waste back to 15%", while herringbone, which has none, says
    // "Waste taken off".
    if (std::optional<std::uint16_t> ruled = now.ruled_waste())
      return fmt::format("Waste back to {}", report::hard::percent(*ruled));
    return "Waste taken off";
  }
  // Both sides are named even when one changed, with "not set" standing in for a missing one.
  if (now.plank_width != before.plank_width || now.plank_length != before.plank_length)
    return fmt::format("Plank {} x {}", product_commit_or(now.plank_width, "not set"),
                       product_commit_or(now.plank_length, "not set"));
  if (now.pieces != before.pieces) {
    if (now.pieces) return fmt::format("{} pieces a carton", *now.pieces);
    return "Pieces a carton taken off";
  }
  if (now.roll != before.roll)
    return fmt::format("Roll width {}", product_commit_or(now.roll, "back to the default"));
  if (now.width_repeat != before.width_repeat || now.length_repeat != before.length_repeat)
    return fmt::format("Repeat {} x {}", product_commit_or(now.width_repeat, "none"),
                       product_commit_or(now.length_repeat, "none"));
  if (now.name != before.name) return "Product name changed.";
  return "Manufacturer, style number or color name changed.";
}

}  // namespace grimsell::product
