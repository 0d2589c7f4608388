// The read-only questions reports and screens ask of a finished layout: waste and square yards,
// the seam count, the covered area, a piece's drop, a room by id and the warnings.
#include <limits>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "layout/records.hpp"

namespace layout {

namespace {

using geom::exact::i128;

constexpr std::int64_t totals_most = std::numeric_limits<std::int64_t>::max();
using geom::exact::add_sat128;

// The roll length times the full roll width; at most the largest 64-bit value.
i128 roll_area(const Layout& layout) {
  const i128 area = i128{layout.roll_length.v} * layout.settings.width.v;
  return area > totals_most ? i128{totals_most} : area;
}

// Half a room piece's outline area toward zero, or a stair piece's width times length.
i128 piece_area(const Piece& piece) {
  if (piece.run) return i128{piece.width.v} * piece.length.v;
  if (!piece.shape) return 0;
  return geom::exact::clamp64(piece.shape->twice_area() / 2);
}

}  // namespace

std::int64_t Layout::covered() const {
  i128 sum = 0;
  for (const RoomLay& room : rooms) {
    for (const Piece& piece : room.pieces) sum = add_sat128(sum, piece_area(piece));
  }
  return geom::exact::clamp64(sum);
}

std::optional<std::string> Layout::waste_text() const {
  const i128 roll = roll_area(*this);
  if (roll <= 0) return std::nullopt;
  // Both areas fit 64 bits, so the difference times 1000 fits 128.
  const i128 scaled = (roll - covered()) * 1000;
  i128 q = scaled / roll;
  const i128 rest = scaled % roll;
  const i128 rest_size = rest < 0 ? -rest : rest;
  if (2 * rest_size >= roll) q += scaled < 0 ? -1 : 1;
  const auto fitted = geom::exact::fit64(q);
  if (!fitted) return std::nullopt;
  const unsigned __int128 size = q < 0 ? static_cast<unsigned __int128>(-q) : q;
  return fmt::format("Waste {}{}.{}%", q < 0 ? "-" : "", static_cast<std::uint64_t>(size / 10),
                     static_cast<unsigned>(size % 10));
}

std::string Layout::sy_text() const {
  i128 h = totals_most;
  i128 scaled = 0;
  if (!__builtin_mul_overflow(roll_area(*this), i128{100}, &scaled)) {
    h = add_sat128(scaled, 165'888) / 331'776;
  }
  if (h > totals_most) h = totals_most;
  const bool negative = h < 0;
  const unsigned __int128 size = negative ? static_cast<unsigned __int128>(-h) : h;
  return fmt::format("{}{}.{:02} SY", negative ? "-" : "", static_cast<std::uint64_t>(size / 100),
                     static_cast<unsigned>(size % 100));
}

std::size_t seams_of(const std::vector<RoomLay>& rooms) {
  std::size_t count = 0;
  for (const RoomLay& room : rooms) {
    if (!room.flight) count += room.seams.size() + room.butts.size();
  }
  return count;
}

std::size_t Layout::seams() const { return seams_of(rooms); }

std::optional<Drop> Layout::drop_of(PieceKey key) const {
  for (const Group& group : groups) {
    for (std::size_t slot = 0; slot < group.ids.size(); ++slot) {
      if (group.ids[slot] != key) continue;
      return Drop{&group, slot < group.nested.size() && group.nested[slot]};
    }
  }
  return std::nullopt;
}

const RoomLay* Layout::room(std::string_view id) const {
  for (const RoomLay& r : rooms) {
    if (r.room == id) return &r;
  }
  return nullptr;
}

std::vector<RoomCheck> Layout::checks() const {
  std::vector<RoomCheck> all;
  for (const RoomLay& r : rooms) {
    for (const Check& check : r.checks) all.push_back(RoomCheck{&r, &check});
  }
  return all;
}

}  // namespace layout
