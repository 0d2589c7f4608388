/*
 * Turns floor areas with waste into an order of whole cartons, and reads the typed plank side and
 * piece count. Sums are kept exact in 128 bits; rounding up and capping to 64 bits come only at
 * the end.
 */
#include "job/cartons.hpp"

#include <charconv>
#include <limits>

#include "units/text.hpp"

namespace job::plank {

namespace {

using u128 = unsigned __int128;

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
// A hundredth of a square foot, in thousandths of an area unit.
constexpr u128 per_hundredth = 368'640;

std::int64_t capped(u128 n) {
  return n > static_cast<u128>(most) ? most : static_cast<std::int64_t>(n);
}

// Adding the remainder's carry after dividing avoids the overflow that a + b - 1 could cause. b
// must not be 0.
u128 ceil_div(u128 a, u128 b) { return a / b + (a % b != 0 ? 1 : 0); }

}  // namespace

std::optional<std::int64_t> Cartons::with_hundredths() const {
  if (!with_waste) return std::nullopt;
  return capped(ceil_div(*with_waste, per_hundredth));
}

std::int64_t Cartons::floor_hundredths() const { return floor.sf_hundredths(); }

Cartons cartons_for(std::span<const WasteArea> areas, std::optional<std::int64_t> per_box,
                    std::optional<std::uint32_t> pieces) {
  Cartons out;
  std::int64_t floor = 0;
  u128 total = 0;
  bool every_waste = true;
  for (const auto& [waste, area] : areas) {
    const std::int64_t a = area.v < 0 ? 0 : area.v;
    // On overflow the builtin stores a wrapped sum, which is replaced by the cap. Both operands
    // are at least 0, so it can only overflow upward.
    if (__builtin_add_overflow(floor, a, &floor)) floor = most;
    if (waste) {
      // At most 2^63 x (1000 + 2^32): inside 128 bits. Widened before adding 1000.
      if (every_waste) total += static_cast<u128>(a) * (u128{1000} + *waste);
    } else if (area.v > 0) {
      // One such area leaves the total incomplete, so it is dropped for good, while the floor sum
      // goes on.
      every_waste = false;
    }
  }
  out.floor = units::area::Area{floor};
  if (every_waste) out.with_waste = total;
  // Leaving out 0 and below also keeps the division below from a zero divisor.
  if (per_box && *per_box > 0) out.per_box = per_box;
  if (out.with_waste && out.per_box) {
    // per_box x 368,640 < 2^63 x 2^19: inside 128 bits.
    out.count = capped(ceil_div(*out.with_waste, static_cast<u128>(*out.per_box) * per_hundredth));
  }
  out.pieces = pieces;
  return out;
}

std::expected<units::Length, std::string> parse_plank(std::string_view text) {
  auto l = units::Length::parse_typed(text, true);
  if (!l) return std::unexpected(std::move(l.error()));
  // Lengths are in sixteenths of an inch: 144 x 16 = 2304.
  if (l->v < 1 || l->v > 2304)
    return std::unexpected(std::string("A plank side is over 0 and up to 144\"."));
  return *l;
}

std::optional<std::uint32_t> parse_pieces(std::string_view text) {
  const std::string_view t = units::text::trim(text);
  if (t.empty()) return std::nullopt;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint32_t n = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  // Digits too many for 32 bits, such as 4294967296, end here with an error code.
  if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
  if (n < 1 || n > 999) return std::nullopt;
  return n;
}

}  // namespace job::plank
