/*
 * Reads the text typed in a settings row into a Value, or gives back the sentence that refuses it,
 * and holds the words each row shows. parse_setting picks a reader by the key's kind, and each
 * reader checks the key's range before it hands a value on. The label and help tables are looked
 * up by key.index, and group compares indexes too, so all three lean on the order of the keys.
 * Nothing here changes a job or keeps state: the caller applies the value or shows the refusal.
 */
#include "grimsell/window/setting_parsers.hpp"

#include "job/product.hpp"
#include "units/text.hpp"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <system_error>
#include <utility>

namespace grimsell::settings {

namespace {

using job::settings::Key;
using job::settings::Value;

// Ordered by key.index. A key added in the middle needs its string at the same place here and in
// parsers_helps, or the later rows show their neighbour's words. A missing string still compiles
// and leaves the last entry empty.
constexpr std::array<std::string_view, Key::count> parsers_labels = {
    "Wall thickness",
    "Door width, none typed",
    "Double door width, none typed",
    "Carpet into a doorway",
    "Carpet stops at other floors",
    "Bifold closet opening, each end",
    "Roll width",
    "Edge trim off the roll",
    "Cuts round up to",
    "Cut gap on the roll",
    "Cut gap size",
    "Gap between cuts along the roll",
    "Gap between pieces across the roll",
    "Narrowest piece cut",
    "Shortest piece, end to end",
    "Extra seams must save",
    "Least cut per step",
    "Split stairs to save carpet",
    "Stairs share the roll",
    "New stairs: steps",
    "New stairs: width",
    "New stairs: tread",
    "New stairs: riser",
    "Thickness shown in",
};

// Widths are typed in feet; every other length is a small one, typed in inches.
bool parsers_bare_feet(Key key) {
  // Decides only how a number with no unit mark reads: "6" for the wall is 0'6, while "2'8" for a
  // door already says its feet. A new length key reads as inches until it is listed here.
  return key == Key::door || key == Key::double_door || key == Key::roll || key == Key::stair_width;
}

// Both limits are dereferenced unchecked, so the key must have a lowest and a highest value.
std::string parsers_range_words(Key key) {
  return fmt::format("{} takes {} to {}.", label(key), key.lowest()->words(),
                     key.highest()->words());
}

// Out of range is refused, never clamped: 2'2 for the roll gives "Roll width takes 2'3 to 30'0."
std::expected<Value, std::string> parsers_in_range(Key key, Value value) {
  if (!key.holds(value)) return std::unexpected(parsers_range_words(key));
  return value;
}

std::expected<Value, std::string> parsers_count(Key key, std::string_view text) {
  std::string_view s = units::text::trim(text);
  // from_chars takes no plus sign, so "+14" has to lose it first.
  if (s.starts_with('+')) s.remove_prefix(1);
  std::uint32_t n = 0;
  const bool digits = units::text::all_digits(s);
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  // from_chars stops without an error at the first character it can't use, hence the check that it
  // reached the end. A number too big for 32 bits sets the error and gets this same sentence.
  if (!digits || error != std::errc{} || end != s.data() + s.size())
    return std::unexpected(fmt::format("{}: type a whole number.", label(key)));
  return parsers_in_range(key, Value::count(n));
}

std::expected<Value, std::string> parsers_tenths(Key key, std::string_view text) {
  const std::optional<std::uint16_t> tenths = job::settings::parse_tenths(text);
  if (!tenths)
    return std::unexpected(fmt::format("{}: type a percent like 6, 6%, 6.5 or 6.5%.", label(key)));
  // Has its own sentence instead of parsers_in_range's, to mention tenths. The low end is written
  // out as 0%, so it doesn't follow key.lowest().
  if (!key.holds(Value::tenths(*tenths)))
    return std::unexpected(fmt::format("{} takes 0% to {}, in tenths of a percent (6.5).",
                                       label(key), key.highest()->words()));
  return Value::tenths(*tenths);
}

std::expected<Value, std::string> parsers_unit(Key key, std::string_view text) {
  // Case and outer spaces don't count, so " MM " is read; a short form such as "in" is refused.
  const std::string said = units::text::lower(units::text::trim(text));
  if (said == "inches") return Value::unit(job::settings::ThicknessUnit::inches);
  if (said == "millimetres" || said == "mm") return Value::unit(job::settings::ThicknessUnit::mm);
  return std::unexpected(fmt::format("{}: Inches or Millimetres.", label(key)));
}

}  // namespace

std::string_view label(Key key) { return parsers_labels.at(key.index); }

namespace {

// The hover tip of each row, also what the find box searches besides the label.
constexpr std::array<std::string_view, Key::count> parsers_helps = {
    "How thick the walls are drawn. Moves the rooms past them.",
    "How wide a new doorway is when you don't type its width (never wider than its wall).",
    "How wide a french or double door is when you don't type its width.",
    "How far the carpet goes into a doorway past the wall, unless typed for that door. Changes "
    "the cut, not the room's square feet.",
    "On: next to hardwood, ceramic, vinyl plank or a bare floor, the carpet stops at the wall. "
    "Off: it goes into the doorway too.",
    "A bifold closet's opening into its room is this much narrower than the closet at each end. "
    "Changes the room's square feet.",
    "The roll width for a product that has none typed in. Each product's own width is set with "
    "the product.",
    "How much of the roll's width goes to its edges for seaming. The plan uses this much less; "
    "you still buy the full width.",
    "Each cut, and the roll's length, round up to this.",
    "Leave a gap around each cut on the roll. Turns off by itself on a job of only stairs.",
    "How big the gap around each cut is.",
    "A gap between cuts down the roll's length (never on a patterned carpet).",
    "A gap between pieces side by side across the roll.",
    "A strip narrower than this isn't cut from the roll: the installer fills it in from scraps.",
    "When a strip is cut in pieces joined end to end, each piece is at least this long.",
    "Use a plan with more seams only when it saves at least this share of carpet. 0%: always the "
    "least carpet.",
    "Each step's carpet is cut at least this long, or longer when its tread and riser need it. "
    "Changes every set of stairs.",
    "Cut stairs into pieces between steps when that saves carpet.",
    "Let a stairs piece share the roll's width with other pieces, or use a leftover, when that "
    "saves carpet.",
    "How many steps new stairs get.",
    "How wide new stairs are.",
    "How deep each step of new stairs is.",
    "How tall each step of new stairs is.",
    "Floor, pad and threshold thicknesses, and the height difference at a doorway, are shown in "
    "this. Typing either always works.",
};

}  // namespace

std::string_view help(Key key) { return parsers_helps.at(key.index); }

Group group(Key key) {
  // thickness_unit comes last in the key order and would land in Stairs by its index, so it is
  // tested first. The other keys go by two cut-offs: a new key joins the group of the keys around
  // it.
  if (key == Key::thickness_unit || key.index <= Key::connector_inset.index) return Group::Walls;
  if (key.index <= Key::seam_pay_tenths.index) return Group::Layout;
  return Group::Stairs;
}

std::string_view group_title(Group group) {
  // With no default, a compiler can warn about a group that has no title.
  switch (group) {
  case Group::Layout: return "Layout & roll";
  case Group::Stairs: return "Stairs";
  case Group::Walls: break;
  }
  return "Walls & doors";
}

std::expected<Value, std::string> parse_setting(Key key, std::string_view text) {
  switch (key.kind()) {
  case Value::Kind::Length: {
    // The flag asks for bare numbers in inches, the reverse of parsers_bare_feet. "4" and "0'4"
    // for the wall give the same Value, which is how apply_typed sees that nothing changed.
    const auto read = units::Length::parse_typed(text, !parsers_bare_feet(key));
    if (!read) return std::unexpected(fmt::format("{}: {}", label(key), read.error()));
    return parsers_in_range(key, Value::length(*read));
  }
  case Value::Kind::Count: return parsers_count(key, text);
  case Value::Kind::Tenths: return parsers_tenths(key, text);
  case Value::Kind::Unit: return parsers_unit(key, text);
  case Value::Kind::Flag: break;
  }
  // A flag is picked, not typed, so it has no reader and ends here without a sentence.
  return std::unexpected(std::string());
}

// Unlike the settings rows, blank text is a valid answer here: it is accepted as no number at all,
// before parse_waste sees it. A number that reads comes back with its waste_text wording.
field::Read<std::optional<std::uint16_t>> hard_waste(std::string_view text) {
  if (units::text::trim(text).empty())
    return field::Accepted<std::optional<std::uint16_t>>{std::nullopt, {}};
  const std::optional<std::uint16_t> tenths = job::parse_waste(text);
  if (!tenths) return std::unexpected(std::string("Type a percent from 0 to 100, like 10 or 7.5."));
  return field::Accepted<std::optional<std::uint16_t>>{tenths, job::waste_text(*tenths)};
}

}  // namespace grimsell::settings
