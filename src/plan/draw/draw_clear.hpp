// Keeping texts legible: the box kit every label placement tests spots with, and the clearing
// passes that run over a finished item list.
//
// The kit: `Bx`, the closed axis-aligned box of a text, symbol or number (its edges and corners
// belong to it, so touching counts as meeting), with the segment test `crossed_by`; whether a
// box fits inside a room (`box_in_polygon`) or lies over one of its holes (`over_its_hole`,
// `in_its_hole`); and the line cutters `clip_out` (horizontal and vertical lines only, the others
// come back whole) and `clip_out_slanted` (any slant, by whole steps of the line's parameter).
//
// The passes rewrite the item list in place, keeping the order of the items and putting the
// pieces of a cut line where the line was: `clear_light` lays a patch of the floor's own colour
// under texts on a window's light, `clear_planks` cuts plank and furniture lines away under texts
// and joist markings, `clear_furniture` cuts furniture lines under given texts. Their margins are
// page units at the drawing's scale (num, den), turned into plan lengths by `plan::Scale::world`.
//
// All integer; sums and differences saturate at the 64-bit limits, products are taken in 128
// bits. Nothing fails and nothing keeps state between calls.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/shape.hpp"
#include "plan/view.hpp"

namespace plan::draw {

struct Bx {
  std::int64_t min_x = 0;
  std::int64_t min_y = 0;
  std::int64_t max_x = 0;
  std::int64_t max_y = 0;

  // The smallest box holding the points; (0, 0, 0, 0) for none.
  static Bx of(std::span<const View> points);
  // centre -+ half on each axis. (Here, with `grown`, as the label search asks for them at
  // every spot it tries.)
  static Bx around(View centre, std::int64_t half_x, std::int64_t half_y) {
    return {geom::exact::sat_sub(centre.x, half_x), geom::exact::sat_sub(centre.y, half_y),
            geom::exact::sat_add(centre.x, half_x), geom::exact::sat_add(centre.y, half_y)};
  }
  // The box of a text: its centre -+ its half extents.
  static Bx of_label(const Label& label);

  // Every side moved outward by m.
  Bx grown(std::int64_t m) const {
    return {geom::exact::sat_sub(min_x, m), geom::exact::sat_sub(min_y, m),
            geom::exact::sat_add(max_x, m), geom::exact::sat_add(max_y, m)};
  }
  // Whether the boxes share some area; touching ones don't.
  bool overlaps(const Bx& o) const;
  // Whether the closed segment a-b shares a point with the closed box. The fields are read as
  // they are, without putting them in order.
  bool crossed_by(View a, View b) const;
  friend bool operator==(const Bx&, const Bx&) = default;
};

// Whether the box grown by `margin` lies inside the polygon: its four corners held (a corner on
// a side counts) and no side reaching into it, though sides may run along its outline. A polygon
// of fewer than 3 points holds nothing.
bool box_in_polygon(std::span<const View> polygon, Bx box, std::int64_t margin);

// Whether a corner of the box lies in (or on) one of the room's holes.
bool in_its_hole(const RoomShape& room, Bx box);
// Whether the box lies over one of the room's holes: a corner in a hole, or a side of a hole
// meeting the box (a box around a whole hole, or only touching one, counts).
bool over_its_hole(const RoomShape& room, Bx box);
// The same for one ring.
bool over_hole(std::span<const View> hole, Bx box);

using Segment = std::pair<View, View>;

// The pieces of a horizontal or vertical segment outside every box, running from its lesser
// coordinate to its greater whatever its direction; any other segment comes back whole. A box
// that only touches the line still cuts it there; a segment of no length gives no piece.
std::vector<Segment> clip_out(View a, View b, std::span<const Bx> boxes);

// The pieces of a-b of any slant outside every box, in order from a to b. The segment is
// stepped in n = max(|dx|, |dy|) whole steps; a box blocks the steps it meets, taking entries
// down and exits up, and blocks nothing when it meets a single step only. A segment of no
// length comes back whole.
std::vector<Segment> clip_out_slanted(View a, View b, std::span<const Bx> boxes);

// Lays a patch in the floor's own colour (the ink of the floor fill the light was drawn on)
// just before every text whose box, grown by 3 page units, touches a window's light.
void clear_light(std::vector<Item>& items, std::int64_t num, std::int64_t den);

// Runs `clear_light`, then cuts plank and furniture lines 3 page units short of every text and
// of every cluster of joist markings (joist lines and joist labels within 4 page units of each
// other gather into one block).
void clear_planks(std::vector<Item>& items, std::int64_t num, std::int64_t den);

// Replaces every plank and furniture line by its `clip_out` pieces against the boxes.
void clip_lines(std::vector<Item>& items, std::span<const Bx> boxes);

// Cuts furniture lines 3 page units short of each given label's box. No labels, or no furniture
// line, changes nothing.
void clear_furniture(std::vector<Item>& items, std::span<const Label> labels, std::int64_t num,
                     std::int64_t den);

}  // namespace plan::draw
