// Where seams fall once a room or flight is laid: where each stair flight of a layout is split
// (the split lists it allows, weighed by the roll the whole layout then needs), whether a seam
// line runs through a doorway's floor (room laying warns about it), and which butt seam or seam
// line lies under the canvas's pointer. Only the splitting changes what it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "job/section.hpp"
#include "layout/records.hpp"
#include "plan/shape.hpp"
#include "plan/view.hpp"

namespace layout {

// Splits each flight of the layout that is neither held nor too long to lay: of its current
// split list, the whole flight and every list of one or two splits (one split before two, the
// most even first), the first that needs the least roll for the whole layout (`roll_of` with
// `nest` and `share`) wins. Flights are taken in order, each with the earlier ones' choices in
// place; a list whose pieces cut the same lengths as an earlier one's is not packed again. A
// layout handed in again, with the same settings, is given what it was given before (memo.hpp).
void draft_splits(std::vector<RoomLay>& rooms, const Settings& settings, bool nest, bool share);

// The split lists `draft_splits` tries for the flight after its current one, in order: the
// whole flight when it is split now, then one split before two, the most even runs first.
std::vector<std::vector<std::uint32_t>> split_candidates(const FlightLay& flight);

// The point of `seam` halfway along its stretch through the floor of the opening's doorway (the
// band from the doorway line back against the opening's inward direction, as deep as the
// doorway), or none. A seam lying on that floor's edge counts when the doorway line runs along
// the seams and not when it crosses them; a doorway line that does neither has no seam through
// it, nor does an opening without its doorway line, with both ends alike or without depth.
std::optional<plan::View> seam_in_doorway(const Seam& seam, const plan::OpeningShape& opening,
                                          job::Axis way);

// A butt seam under the pointer: its room's index in the layout, its fill and its index there.
struct ButtHit {
  std::size_t room = 0;
  std::size_t fill = 0;
  std::size_t index = 0;
  friend bool operator==(const ButtHit&, const ButtHit&) = default;
};

// A seam line under the pointer: its room's index in the layout.
struct SeamLineHit {
  std::size_t room = 0;
  friend bool operator==(const SeamLineHit&, const SeamLineHit&) = default;
};

using SeamHit = std::variant<ButtHit, SeamLineHit>;

// The first butt seam, then the first seam line of a room that is not a stair flight, that
// passes within `radius` of (x, y), rooms in order: the first hit in that order, not the nearest.
std::optional<SeamHit> seam_at(const std::vector<RoomLay>& rooms, std::int64_t x, std::int64_t y,
                               Length radius);

}  // namespace layout
