/*
 * Reads a typed vent size into two lengths and ties vents to their JSON fields. VentSize::parse
 * splits the text at its single x and hands each side to read_side, which checks the shape before
 * the general length reader sees it. The JSON reader and the new-vent default go through the same
 * parse, so a size has one set of rules and refusals.
 */
#include "job/vents.hpp"

#include <cassert>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "units/text.hpp"

namespace job::details {

namespace {

constexpr std::string_view advice =
    "Type the size in inches, across x long: 4x10, 4 x 12, 2 1/4 x 12.";

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Sub-steps 2 to 4 of reading one side: the side with its inch word or mark taken off must hold
// no foot mark or feet word, and must be one word, or a whole number and a fraction.
bool side_shape_holds(std::string_view side) {
  // The two-apostrophe inch mark has to come off here, before the search for foot marks, or its
  // apostrophes would count as feet.
  static constexpr std::string_view inch_tails[] = {
      "inches", "inch", "in", "''", "\"", "\u201D", "\u2033",
  };
  std::string_view rest = side;
  for (std::string_view tail : inch_tails) {
    if (ends_with(rest, tail)) {
      rest.remove_suffix(tail.size());
      rest = units::text::trim_end(rest);
    }
  }
  static constexpr std::string_view foot_marks[] = {
      "'", "`", "\u00B4", "\u2032", "\u2018", "\u2019", "ft", "foot", "feet",
  };
  // Searched anywhere in the side, not just at its end, so "1' 6" is refused as well as "4 ft".
  for (std::string_view mark : foot_marks) {
    if (rest.find(mark) != std::string_view::npos) return false;
  }
  // A hyphen counts as a blank for the shape test only: "2-1/4" is judged as "2 1/4", while the
  // length reader still gets the side as typed.
  std::string spaced = units::text::replace_all(rest, "-", " ");
  std::string words = units::text::collapse(spaced);
  if (words.empty()) return false;
  const std::size_t blank = words.find(' ');
  if (blank == std::string::npos) return true;
  // A second word is allowed only as a fraction: "2 1/4" passes, "4 6" fails for want of a slash,
  // and "1 2 3" fails on its second blank.
  const std::string_view second = std::string_view(words).substr(blank + 1);
  if (second.find(' ') != std::string_view::npos) return false;
  return second.find('/') != std::string_view::npos;
}

enum class SideFault { none, unreadable, zero };

// Writes out only when it returns none. Zero is told apart from unreadable because it gets a
// sentence of its own.
SideFault read_side(std::string_view lowered_side, units::Length& out) {
  const std::string_view side = units::text::trim(lowered_side);
  if (!side_shape_holds(side)) return SideFault::unreadable;
  auto length = units::Length::parse_typed(side, /*bare_inches=*/true);
  if (!length) return SideFault::unreadable;
  if (length->v <= 0) return SideFault::zero;
  out = *length;
  return SideFault::none;
}

}  // namespace

std::expected<VentSize, std::string> VentSize::parse(std::string_view typed) {
  const std::string_view text = units::text::trim(typed);
  if (text.empty()) return std::unexpected(std::string(advice));
  // Quotes the trimmed text with its capitals and marks, not the lowered copy used for splitting.
  const std::string cant_read = fmt::format("Can't read \"{}\". {}", text, advice);

  // X and the multiplication sign both become a plain x, so one search finds every separator. The
  // views in sides point into this string, so it has to outlive the loop below.
  const std::string lowered = units::text::replace_all(units::text::lower(text), "\u00D7", "x");
  const std::size_t x = lowered.find('x');
  // Exactly one x is accepted: "4" has none and "4x10x2" has two.
  if (x == std::string::npos || lowered.find('x', x + 1) != std::string::npos) {
    return std::unexpected(cant_read);
  }
  VentSize size{std::string(text), {}, {}};
  const std::string_view sides[] = {std::string_view(lowered).substr(0, x),
                                    std::string_view(lowered).substr(x + 1)};
  units::Length* outs[] = {&size.across, &size.long_};
  // Across is judged first and the first fault returns, so "0 x abc" reports the zero and "abc x
  // 0" reports unreadable text.
  for (int i = 0; i < 2; ++i) {
    switch (read_side(sides[i], *outs[i])) {
    case SideFault::none: break;
    case SideFault::unreadable: return std::unexpected(cant_read);
    case SideFault::zero: return std::unexpected(std::string("A vent's size can't be 0."));
    }
  }
  return size;
}

Vent Vent::new_vent() {
  auto size = VentSize::parse("4x10");
  assert(size && "the new vent's size must read");
  return Vent{Count{}, std::move(*size)};
}

std::expected<VentSize, json::Error> json_read(json::Tag<VentSize>, const json::Value& v) {
  std::string text;
  if (json::Status s = json::read_into(v, text); !s) return std::unexpected(std::move(s.error()));
  auto size = VentSize::parse(text);
  if (!size) return std::unexpected(json::custom(std::move(size.error())));
  return std::move(*size);
}

json::Value json_write(const VentSize& s) { return json::Value(s.text); }

const json::Fields<Vent>& json_fields(json::Tag<Vent>) {
  // Count stands before size, which is also their order in the array form [3, "4x10"].
  static const json::Fields<Vent> fields{"Vent",
                                         {
                                             json::required("count", &Vent::count),
                                             json::required("size", &Vent::size),
                                         }};
  return fields;
}

}  // namespace job::details
