// The carton arithmetic of a hard surface: the floor areas one product covers, each with its
// waste, become the floor area, the area with waste and the carton count of an order. Also the
// readers of a typed plank side and of the pieces in one carton. Pure functions.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "units/area.hpp"
#include "units/length.hpp"

namespace job::plank {

struct Cartons {
  // The sum of every area times (1000 + its waste in tenths), in thousandths of an area unit;
  // absent when an area over 0 has no waste.
  std::optional<unsigned __int128> with_waste;
  // Hundredths of a square foot a carton, when given and over 0.
  std::optional<std::int64_t> per_box;
  // Cartons, rounded up, when `with_waste` and `per_box` are both present.
  std::optional<std::int64_t> count;
  // Pieces a carton, as given.
  std::optional<std::uint32_t> pieces;
  // The floor area without waste (areas below 0 count 0), held at the largest value.
  units::area::Area floor;

  // The area with waste in hundredths of a square foot, rounded up and held at the largest value.
  std::optional<std::int64_t> with_hundredths() const;
  // The floor area in hundredths of a square foot, to the nearest.
  std::int64_t floor_hundredths() const;

  friend bool operator==(const Cartons&, const Cartons&) = default;
};

// One floor area with its waste in tenths of a percent (none when no waste applies).
using WasteArea = std::pair<std::optional<std::uint32_t>, units::area::Area>;

Cartons cartons_for(std::span<const WasteArea> areas, std::optional<std::int64_t> per_box,
                    std::optional<std::uint32_t> pieces);

// One typed plank side, a bare number being inches: over 0 and up to 144 inches, else the length
// reader's sentence or "A plank side is over 0 and up to 144\".".
std::expected<units::Length, std::string> parse_plank(std::string_view text);

// Pieces in one carton: ASCII digits only, from 1 to 999.
std::optional<std::uint32_t> parse_pieces(std::string_view text);

}  // namespace job::plank
