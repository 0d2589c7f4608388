// Wall lengths on the plan drawing: each wall's length text inside its room beside the wall,
// clear of the room's holes, of the texts already drawn and of the filled wall ends, and kept off
// the spots where the group's other lengths belong. A taken spot sets off a fixed search (pushed
// further out, slid along the wall, spaced from other lengths); a length that finds nothing is
// left out and counted, so a printed sheet can say how many it could not show.
//
// Also here the wall-end blocks (`plan::marks::end_blocks`) the numbers placer keeps clear of.
//
// All integer, sixteenths of an inch, directions 1024 = 1, sums saturating; nothing fails.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
struct RoomShape;
struct Wall;
}  // namespace plan

namespace plan::marks {

// The boxes of the filled wall ends among the items, in item order: every wall-coloured fill of
// at least 3 points of which at most one side is also a line item (either way round). The bands
// themselves share their sides with their outlines, so only the small end pieces remain.
std::vector<draw::Bx> end_blocks(std::span<const draw::Item> items);

// `end_blocks` of a list of items that only grows, looking at each item once: a drawing that
// places its groups' lengths in turn, each group keeping clear of the blocks of everything drawn
// before it, sorts its lines once rather than once a group.
class EndBlocks {
public:
  // The blocks of `items`, of which the items of the last call are the first, unchanged (a list
  // that shrank is looked at afresh).
  const std::vector<draw::Bx>& of(std::span<const draw::Item> items);

private:
  using Key = std::array<std::int64_t, 4>;
  struct Fill {
    draw::Bx box;
    std::size_t shared = 0;     // its sides that are also a line
    std::vector<bool> matched;  // by side
  };
  std::size_t seen_ = 0;
  std::vector<Key> lines_;                                                  // sorted
  std::vector<std::pair<Key, std::pair<std::size_t, std::size_t>>> sides_;  // sorted: (fill, side)
  std::vector<Fill> fills_;                                                 // in item order
  std::vector<draw::Bx> blocks_;
};

}  // namespace plan::marks

namespace plan::draw {

// Where a length label of half extents (hw, hh) sits `gap` beyond its natural spot: world(4)
// (plus the band for a hole's wall, whose label goes out onto the floor) from the wall's middle,
// then pushed by its half size on the direction's dominant axis. Also the direction it was pushed
// in (1024 = 1).
std::pair<View, View> length_spot(const RoomShape& room, const Wall& wall, std::int64_t hw,
                                  std::int64_t hh, std::int64_t gap, std::int64_t num,
                                  std::int64_t den, std::int64_t band);

// What one group's lengths left behind: the spots of the placed lengths with a text, in placing
// order, and how many lengths with a text found no spot.
struct GroupLengths {
  std::vector<marks::LengthSpot> spots{};
  std::uint64_t left_out = 0;
  friend bool operator==(const GroupLengths&, const GroupLengths&) = default;
};

// Appends the length texts of group g's walls (rooms in order, each room's walls in order); each
// placed text is an obstacle for the lengths after it.
GroupLengths wall_lengths(const Plan& plan, std::size_t g, std::int64_t num, std::int64_t den,
                          const Setup& setup, Measure measure, std::vector<Item>& items);
// The same, with the wall-end blocks of `items` kept up to date in `blocks` from one group to the
// next.
GroupLengths wall_lengths(const Plan& plan, std::size_t g, std::int64_t num, std::int64_t den,
                          const Setup& setup, Measure measure, std::vector<Item>& items,
                          marks::EndBlocks& blocks);

}  // namespace plan::draw
