// Where a group's running-number line meets the group: the pin. The number is drawn beside it,
// a split group leaves the line with the room it pins to, and moved rooms carry the line through
// it. A line x = c (or y = c) looks, in this order, for an opening that names the line's mark, the
// longest wall lying on the line, the first corner on it, the wall it crosses nearest the top (or
// left), and else stands loose at the group's bounds.
//
// Along a line x = c a point's along coordinate is its x and its other coordinate its y; along
// y = c the reverse. Sums, differences and negations saturate, mid-points round toward zero and
// a crossing is worked out in 128 bits, so every 64-bit point gives an answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"

namespace plan {

// Which rooms of the group a search may use, by index in the group's rooms. It is asked once per
// room in each pass, in room order, so it may be asked several times about one room.
using RoomFilter = std::function<bool(std::size_t)>;

// Fills `out` with where the line of `mark` meets the rooms of `group` that `accepts` lets in;
// a Loose pin, with no room, when it meets none of them.
void pin(Pin& out, const Group& group, const RunMark& mark, const RoomFilter& accepts);

// Every mark's pin among all the rooms of one group, each as `pin` with every room let in gives
// it: the rooms' openings, walls and corners are filed once by the mark and the line they stand
// on, so that a group of many rooms and many marks isn't walked whole for each mark. Holds the
// group by reference.
class PinsAmongAll {
public:
  explicit PinsAmongAll(const Group& group);
  Pin pin(const RunMark& mark) const;

private:
  // A line: (y = c, c) or (x = c, c).
  using Line = std::pair<bool, std::int64_t>;
  struct At {
    std::size_t room = 0;
    const std::vector<View>* polygon = nullptr;
    std::size_t index = 0;  // of the wall in its room, or of the corner in its polygon
  };
  const Group& group_;
  std::map<std::string, At> openings_;     // the first opening naming each mark
  std::map<Line, std::vector<At>> walls_;  // the walls lying on each line, in room order
  std::map<Line, At> corners_;             // the first corner on each line
};

// The pin a mark keeps. A mark of one room pins to that room only. A carried mark pins among the
// rooms without a start corner of their own, flagged when it only crosses them or misses them.
// Any other mark pins among all rooms; when that lands on a room with a start corner, a pin on
// an opening, wall or corner of a room without one is preferred, else the first pin stays,
// flagged.
std::pair<Pin, bool> pin_of(const Group& group, const RunMark& mark);

}  // namespace plan
