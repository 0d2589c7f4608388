/*
 * Reads typed box sizes and edits outlines as plain lists of corners, giving back new lists so
 * that the caller's outline is never changed. New boxes go through rect_corners, and is_rect tells
 * the editing functions when a square shape must be kept. Wall lengths are worked out in 128-bit
 * whole numbers, without floating point, and a moved corner that doesn't fit 64 bits is refused.
 */
#include "plan/outline.hpp"

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/shape.hpp"

namespace plan::edit {

namespace {

using geom::exact::i128;
using geom::exact::u128;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view outline_trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// The pieces of the text between the size separators, untrimmed.
std::vector<std::string_view> size_pieces(std::string_view text) {
  constexpr std::string_view times = "\xC3\x97";  // the multiplication sign in UTF-8
  std::vector<std::string_view> out;
  std::size_t from = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == 'x' || text[i] == 'X') {
      out.push_back(text.substr(from, i - from));
      from = ++i;
    } else if (text.substr(i, times.size()) == times) {
      out.push_back(text.substr(from, i - from));
      i += times.size();
      from = i;
    } else {
      ++i;
    }
  }
  // The rest after the last separator is pushed even when empty, so n separators always give n + 1
  // pieces and "12'0" alone gives one.
  out.push_back(text.substr(from));
  return out;
}

std::optional<u128> checked_mul(u128 a, u128 b) {
  u128 r;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}

// Half of (root + 1): the root of four times a square, rounded to the nearest whole number.
i128 rounded_half(u128 four_times_square) {
  // Rooting four times the square keeps the half that a plain whole root would lose. For length 10
  // along (1, 2) the legs give 400·1/5 = 80, root 8, (8 + 1) / 2 = 4, and 400·4/5 = 320, root 17,
  // (17 + 1) / 2 = 9.
  return static_cast<i128>((geom::exact::isqrt(four_times_square) + 1) / 2);
}

// The leg along one axis of a wall of length `length` pointing along (dx, dy): the nearest whole
// number to length·|d_axis|/|d|, worked out as half of √(4·L²·d_axis²/|d|²), rounded.
std::optional<i128> leg(std::int64_t length, i128 d_axis, i128 dx, i128 dy) {
  // Only the size of the leg comes out; the caller puts the sign back. The direction must not be
  // (0, 0), since |d|² is the divisor below.
  const u128 ll = static_cast<u128>(length) * static_cast<u128>(length);
  const u128 ax = geom::exact::magnitude_of(dx), ay = geom::exact::magnitude_of(dy);
  const u128 a = geom::exact::magnitude_of(d_axis);
  const auto xx = checked_mul(ax, ax);
  const auto yy = checked_mul(ay, ay);
  const auto aa = checked_mul(a, a);
  if (!xx || !yy || !aa) return std::nullopt;
  u128 whole;
  if (__builtin_add_overflow(*xx, *yy, &whole)) return std::nullopt;
  const auto top = checked_mul(ll, 4);
  if (!top) return std::nullopt;
  const auto over = checked_mul(*top, *aa);
  if (!over) return std::nullopt;
  return rounded_half(*over / whole);
}

}  // namespace

std::expected<std::pair<units::Length, units::Length>, std::string> parse_size(
    std::string_view text) {
  const std::vector<std::string_view> pieces = size_pieces(text);
  if (pieces.size() != 2) {
    return std::unexpected(fmt::format("{}: type W x L, like 12'0 x 12'0", text));
  }
  units::Length sides[2];
  for (std::size_t i = 0; i < 2; ++i) {
    // Trimmed first so that the messages quote the side alone: "0 x 10'0" answers "0: must be more
    // than 0".
    const std::string_view piece = outline_trimmed(pieces[i]);
    auto read = units::Length::parse_typed(piece, false);
    if (!read) return std::unexpected(std::move(read.error()));
    if (read->v <= 0) return std::unexpected(fmt::format("{}: must be more than 0", piece));
    sides[i] = *read;
  }
  return std::pair{sides[0], sides[1]};
}

std::vector<View> rect_corners(View a, View b) {
  std::vector<View> out{a, {b.x, a.y}, b, {a.x, b.y}};
  // From (10, 0) to (0, 5) the first order sums to -100, so the two corners between them change
  // places. A box without area keeps the first order.
  if (twice_area(out) < 0) out = {a, {a.x, b.y}, b, {b.x, a.y}};
  return out;
}

bool is_rect(std::span<const View> outline) {
  if (outline.size() != 4) return false;
  // Sides alternate: the first runs left-right or up-down, and each next one the other way.
  bool across = false;
  for (std::size_t i = 0; i < 4; ++i) {
    const View p = outline[i];
    const View q = outline[(i + 1) % 4];
    const bool flat = p.y == q.y && p.x != q.x;
    const bool upright = p.x == q.x && p.y != q.y;
    if (!flat && !upright) return false;
    if (i > 0 && flat == across) return false;
    across = flat;
  }
  return true;
}

std::optional<std::vector<View>> sized(std::span<const View> outline, units::Length width,
                                       units::Length length) {
  if (!is_rect(outline) || width.v < 1 || length.v < 1) return std::nullopt;
  const View a = outline[0];
  const View c = outline[2];
  const std::int64_t along_x = c.x >= a.x ? width.v : geom::exact::sat_neg(width.v);
  const std::int64_t along_y = c.y >= a.y ? length.v : geom::exact::sat_neg(length.v);
  const View opposite{geom::exact::sat_add(a.x, along_x), geom::exact::sat_add(a.y, along_y)};
  std::vector<View> out = rect_corners(a, opposite);
  const std::vector<View> old(outline.begin(), outline.end());
  // rect_corners picks its own winding; exchanging corners 1 and 3 turns it round while corners 0
  // and 2 stay put.
  if ((twice_area(out) > 0) != (twice_area(old) > 0)) std::swap(out[1], out[3]);
  return out;
}

std::optional<std::vector<View>> set_wall_length(std::span<const View> outline, std::size_t wall,
                                                 std::int64_t length, bool second) {
  const std::size_t n = outline.size();
  if (n < 3 || wall >= n || length < 1) return std::nullopt;
  // The partner is the moving end's other neighbour, away from the wall. For wall 0 of four
  // corners, moving the first end gives moving 0, fixed 1, partner 3; moving the second gives 1, 0
  // and 2.
  const std::size_t moving = second ? (wall + 1) % n : wall;
  const std::size_t fixed = second ? wall : (wall + 1) % n;
  const std::size_t partner = second ? (wall + 2) % n : (wall + n - 1) % n;
  const View f = outline[fixed];
  const View m = outline[moving];
  // Widened before subtracting, since two 64-bit coordinates can lie further apart than 64 bits
  // hold.
  const i128 dx = i128{m.x} - f.x;
  const i128 dy = i128{m.y} - f.y;
  if (dx == 0 && dy == 0) return std::nullopt;
  i128 kx = 0, ky = 0;
  if (dx == 0) {
    ky = length;
  } else if (dy == 0) {
    kx = length;
  } else if (geom::exact::magnitude_of(dx) == geom::exact::magnitude_of(dy)) {
    // 2·L² fits: L is below 2^63.
    const u128 ll = static_cast<u128>(length) * static_cast<u128>(length);
    // Equal legs are each L/√2, so four times the square is 2·L². Length 1920 gives root 2715, and
    // 2716 / 2 = 1358.
    kx = ky = static_cast<i128>((geom::exact::isqrt(2 * ll) + 1) / 2);
  } else {
    const auto lx = leg(length, dx, dx, dy);
    const auto ly = leg(length, dy, dx, dy);
    if (!lx || !ly) return std::nullopt;
    kx = *lx;
    ky = *ly;
  }
  const auto nx = geom::exact::fit64(f.x + geom::exact::sign128(dx) * kx);
  const auto ny = geom::exact::fit64(f.y + geom::exact::sign128(dy) * ky);
  if (!nx || !ny) return std::nullopt;
  std::vector<View> out(outline.begin(), outline.end());
  out[moving] = {*nx, *ny};
  if (is_rect(outline)) {
    const View p = outline[partner];
    // The partner takes the same step as the moving end, so the side between them keeps its
    // direction and length. Cutting a 2304 wide box to 1920 from corner 0 moves corners 0 and 3 by
    // 384.
    const auto px = geom::exact::fit64(i128{p.x} + (i128{*nx} - m.x));
    const auto py = geom::exact::fit64(i128{p.y} + (i128{*ny} - m.y));
    if (!px || !py) return std::nullopt;
    out[partner] = {*px, *py};
  }
  return out;
}

std::vector<View> add_point(std::span<const View> outline, std::size_t wall) {
  std::vector<View> out(outline.begin(), outline.end());
  // An empty outline leaves here too, which keeps the modulus below from being zero.
  if (wall >= out.size()) return out;
  const View a = outline[wall];
  const View b = outline[(wall + 1) % outline.size()];
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(wall) + 1,
             View{geom::exact::mid(a.x, b.x), geom::exact::mid(a.y, b.y)});
  return out;
}

std::pair<std::size_t, std::size_t> wall_ends(std::size_t wall, std::size_t count) {
  const std::size_t n = count == 0 ? 1 : count;
  // Reducing the wall before adding 1 keeps the sum from wrapping. The first end is returned as
  // given: wall 5 of 4 gives {5, 2}.
  return {wall, (wall % n + 1) % n};
}

}  // namespace plan::edit

namespace plan::insert {

Bounds bounds(std::span<const View> outline) {
  if (outline.empty()) return {};
  Bounds b{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
  for (const View p : outline) {
    b.min_x = std::min(b.min_x, p.x);
    b.min_y = std::min(b.min_y, p.y);
    b.max_x = std::max(b.max_x, p.x);
    b.max_y = std::max(b.max_y, p.y);
  }
  return b;
}

std::vector<View> flipped_corners(std::span<const View> outline, Bounds box, bool up_down) {
  const std::size_t n = outline.size();
  std::vector<View> out;
  out.reserve(n);
  const std::int64_t across_x = geom::exact::sat_add(box.min_x, box.max_x);
  const std::int64_t across_y = geom::exact::sat_add(box.min_y, box.max_y);
  for (std::size_t k = 0; k < n; ++k) {
    // Mirroring alone would turn the winding round, so the corners are walked backwards from
    // corner 0. {0,0}, {10,0}, {0,6} flipped left-right in its own bounds becomes {10,0}, {10,6},
    // {0,0}.
    View p = outline[(n - k) % n];
    if (up_down) {
      p.y = geom::exact::sat_sub(across_y, p.y);
    } else {
      p.x = geom::exact::sat_sub(across_x, p.x);
    }
    out.push_back(p);
  }
  return out;
}

}  // namespace plan::insert
