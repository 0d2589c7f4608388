/*
 * Works out wall lengths, carpet edges, opening widths and doorway depths from plain values and
 * job records, with no state kept between calls. Lengths are whole sixteenths of an inch. Results
 * that are text are views into the caller's data.
 */
#include "solve/doorway.hpp"

#include <array>

#include "geom/exact.hpp"
#include "units/text.hpp"

namespace solve {

namespace {

using geom::exact::u128;

// Subtracts as unsigned because the distance between two signed 64-bit values can reach 2^64 - 1,
// which a signed subtraction can't hold.
std::uint64_t magnitude_of_difference(std::int64_t a, std::int64_t b) {
  return a >= b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

bool same_ascii_fold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::optional<units::Length> wall_length(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                         std::int64_t y2) {
  const u128 dx = magnitude_of_difference(x1, x2);
  const u128 dy = magnitude_of_difference(y1, y2);
  // Each square is below 2^128; their sum may not be.
  const u128 sx = dx * dx, sy = dy * dy;
  u128 s;
  if (__builtin_add_overflow(sx, sy, &s)) return std::nullopt;
  // Keeps 4 * s below 2^128 for the root that follows.
  if (s >> 126 != 0) return std::nullopt;
  // The root of 4s is twice the length, rounded down, so its low bit tells whether to round up.
  // For sides 2 and 3, s is 13, the root of 52 gives 7, and the length is 3 + 1 = 4.
  const u128 r = geom::exact::isqrt(4 * s);
  const u128 len = r / 2 + (r & 1);
  if (len >> 63 != 0) return std::nullopt;
  return units::Length{static_cast<std::int64_t>(len)};
}

std::optional<std::string_view> doorway_edge(const job::Room& room, std::size_t index) {
  if (!room.openings || index >= room.openings->size()) return std::nullopt;
  const auto& openings = *room.openings;
  const job::Opening& own = openings[index];
  if (own.edge && own.edge->name()) return *own.edge->name();
  for (std::size_t i = 0; i < openings.size(); ++i) {
    if (i == index) continue;
    const job::Opening& other = openings[i];
    if (other.wall == own.wall && other.edge && other.edge->name()) return *other.edge->name();
  }
  return std::nullopt;
}

units::Length opening_width(const job::Opening& opening, const SolvedRoom& room,
                            std::size_t index) {
  if (opening.width) {
    // Width text that doesn't read falls through to the assumed width.
    if (auto w = units::Length::parse(*opening.width)) return *w;
  }
  for (const Assumption& a : room.assumptions) {
    if (const auto* w = std::get_if<assume::DoorWidth>(&a); w && w->door == index) return w->width;
  }
  // 6 x 12 x 16 = 1152 and 3 x 12 x 16 = 576.
  return units::Length{opening.double_.value_or(false) ? 1152 : 576};
}

std::optional<std::string_view> flush_to(std::optional<std::string_view> code) {
  if (!code) return std::nullopt;
  const std::string_view t = units::text::trim(*code);
  static constexpr std::array<std::string_view, 5> flush{"vp", "cer", "h/w", "clr", "lino"};
  for (std::string_view f : flush) {
    // Returns the caller's own spelling, so " VP " gives "VP".
    if (same_ascii_fold(t, f)) return t;
  }
  return std::nullopt;
}

units::Length default_doorway(std::optional<std::string_view> code) {
  return units::Length{flush_to(code) ? 0 : 64};
}

}  // namespace solve
