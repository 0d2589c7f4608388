/*
 * Builds the one-line description of a product from its stored texts. Hard surfaces and carpets
 * take separate paths: a hard surface reads its plank, carton and waste, a carpet its roll and
 * pattern repeat, so fields left over from the other class stay out of the line. A carpet's roll
 * is checked first, and one that can't be used replaces the whole line with the reason.
 */
#include "grimsell/panels/product_line.hpp"

#include "grimsell/panels/roll_check.hpp"
#include "job/product.hpp"
#include "report/hard.hpp"
#include "units/text.hpp"

#include <fmt/core.h>

namespace grimsell::panels {

namespace {

// Stored texts count trimmed; an absent one is blank.
std::string_view product_line_field(const std::optional<std::string>& text) {
  // The view points into the caller's string, so the product must outlive it.
  return text ? units::text::trim(*text) : std::string_view{};
}

std::string product_line_hard(const job::Product& p) {
  const std::string_view box = product_line_field(p.box_sf);
  const std::string carton =
      box.empty() ? std::string("SF per carton not set") : fmt::format("{} SF a carton", box);
  std::string waste;
  // Order decides: a typed waste beats both the rule and herringbone, so " 8 " gives "8% waste".
  if (const std::string_view typed = product_line_field(p.waste); !typed.empty())
    waste = fmt::format("{}% waste", typed);
  else if (const auto ruled = p.ruled_waste())
    waste = fmt::format("{} waste", report::hard::percent(*ruled));
  else if (p.laid == job::plank::Laid::herringbone)
    waste = "herringbone waste by floor";
  else
    waste = "waste not set";
  if (const auto plank = p.plank())
    return fmt::format("{} x {} plank, {}, {}.", job::repeat_text(plank->first),
                       job::repeat_text(plank->second), carton, waste);
  return fmt::format("{}, {}.", carton, waste);
}

// An unset match is said as "straight".
std::string_view product_line_match(std::optional<job::Match> match) {
  if (match == job::Match::half_drop) return "half-drop";
  if (match == job::Match::none) return "none";
  return "straight";
}

}  // namespace

std::string spec_line(const job::Product& product) {
  if (product.is_boxed()) return product_line_hard(product);
  const std::string_view roll = product_line_field(product.roll);
  std::string roll_part;
  if (roll.empty()) {
    roll_part = "Roll width not set";
  } else if (job::roll_width(roll)) {
    roll_part = fmt::format("{} roll", roll);
  } else {
    // Reached when the stored form doesn't parse. The typed reader may still take the text: "12"
    // reads as 12 feet there but isn't a stored width, hence the fallback sentence.
    const auto read = product::read_roll(roll);
    return fmt::format("Roll width {} won't do. {}", roll,
                       read ? std::string("It isn't a width.") : read.error());
  }
  const std::string_view length = product_line_field(product.length_repeat);
  const std::string_view width = product_line_field(product.width_repeat);
  std::string pattern;
  // A width repeat without a length counts as plain.
  if (length.empty())
    pattern = "plain";
  else if (!width.empty())
    pattern = fmt::format("{} x {} repeat, {}", width, length, product_line_match(product.match));
  else
    pattern = fmt::format("{} repeat, {}", length, product_line_match(product.match));
  return fmt::format("{}, {}.", roll_part, pattern);
}

}  // namespace grimsell::panels
