// Cutting a room's carpet into strips and numbered pieces. Room laying cuts the floor band by
// band with `strip_pieces`, settles the strips, fills and pattern, then `build_pieces` turns the
// strips into pieces with their sizes, pattern allowances and cut lengths, the butt seams where
// a fill splits a strip, and the sliver warnings. The rebuild runs again whenever a fill's butts
// or the pattern origin change, so pieces, butts and sliver checks are derived, never edited.
//
// Piece names are "{room number}.{piece number}"; a sliver's words begin with the name, which is
// how a renumbering of rooms finds it. Booleans go through `geom`: a floor with a point beyond
// `geom::coord_limit` gives no parts (nothing to cut) rather than a guess.
#pragma once

#include <string>
#include <vector>

#include "geom/shape.hpp"
#include "job/section.hpp"
#include "layout/records.hpp"

namespace layout {

// The parts of the floor within the band from `lo` to `hi` across, ordered along the strip by
// their least along-coordinate (equal ones keep the order the intersection gave); parts without
// area are dropped. `min` and `max` are the corners of the floor's bounding box.
std::vector<geom::Shape> strip_pieces(const std::vector<geom::Shape>& floor, job::Axis way,
                                      Length lo, Length hi, geom::Point min, geom::Point max);

// One piece of that outline: its length and width from its bounding box, its pattern allowance
// against `origin` plus `shift`, its cut length (whole repeats for patterned carpet, else up to
// the cut step) and a label point well inside it.
Piece piece_of(const geom::Shape& shape, std::string name, job::Axis way, const Settings& settings,
               Length origin, Length shift);

// Replaces the room's pieces, butts and sliver checks with new ones made from its strips, fills,
// pattern shifts and pattern origin. Checks of other kinds stay, after the new sliver checks.
void build_pieces(RoomLay& room, const Settings& settings);

// The `min_piece` setting as sliver words show it: whole inches with an inch mark under a foot
// ("3\"", "8\""), else the sheet form ("1'8").
std::string sliver_width_text(Length min_piece);

}  // namespace layout
