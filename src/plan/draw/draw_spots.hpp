// The plain records a drawing keeps about where its numbers went: one placed wall length
// (`plan::marks::LengthSpot`), how the label placer found a spot (`plan::marks::SpotTry`), and
// one running number as a printed sheet ranked and tried it (`plan::draw::RunRank`,
// `plan::draw::RunSpot`). The placer and the sheet drawing fill them in; a drawing carries them
// so that later passes (moving lengths clear, counting what was left off) know what was placed.
// Records only: they are copied freely and compared field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "job/section.hpp"
#include "plan/view.hpp"

namespace plan::marks {

// One wall length as placed: its room (group index, room index in the group), its wall in the
// room's walls, the centre and half extents of its box in sixteenths of an inch, and whether the
// spot was taken without keeping clear of the grips (a later try or the fallback).
struct LengthSpot {
  std::pair<std::size_t, std::size_t> place{};
  std::size_t wall = 0;
  View centre{};
  std::pair<std::int64_t, std::int64_t> half{};
  bool over_grips = false;
  friend bool operator==(const LengthSpot&, const LengthSpot&) = default;
};

// How the placer found a spot. The stage numbers are read by the judges of spots, which compare
// them as numbers: a try of the label's own list (with the ring it lies on), a near spot, then a
// ring spot whose leader passed the first, second or third leader test. `Untold` marks a sheet's
// record of a number the placer said nothing about.
struct SpotTry {
  enum class Stage : std::uint64_t { Tried, Beside, Around, AroundLoose, AroundLooser, Untold };
  Stage stage = Stage::Tried;
  std::int64_t ring = 0;  // for Tried only
  friend bool operator==(const SpotTry&, const SpotTry&) = default;
};

}  // namespace plan::marks

namespace plan::draw {

// One running number in the order of importance a printed sheet tries them in.
struct RunRank {
  // The room its line belongs to: a computed number's zero room, else the room it is pinned to.
  std::optional<std::size_t> key{};
  std::size_t group = 0;  // in the plan
  std::size_t mark = 0;   // in the group's run marks
  std::int64_t distance = 0;
  std::int64_t gap = 0;    // to the next smaller distance of its line, or to 0
  std::uint64_t rank = 0;  // along its line, from 1
  job::Axis axis = job::Axis::x;
  bool held = false;  // kept at any spot
  // 0 the first of its line, 1 a later one at least 2 feet past the one before, 2 the rest.
  std::uint8_t importance = 0;
  friend bool operator==(const RunRank&, const RunRank&) = default;
};

// The floor under a number's box: its own room only, another room (named), or none.
struct RunFloor {
  enum class Kind : std::uint8_t { Own, Other, None };
  Kind kind = Kind::None;
  std::size_t group = 0;  // of the other room
  std::size_t room = 0;
  friend bool operator==(const RunFloor&, const RunFloor&) = default;
};

// One ranked running number as the sheet tried to place it.
struct RunSpot {
  RunRank rank{};
  std::optional<std::pair<View, View>> leader{};
  RunFloor floor{};
  marks::SpotTry spot_try{};
  View centre{};
  std::pair<std::int64_t, std::int64_t> half{};
  std::int64_t reach = 0;  // the leader's length, 0 without one
  bool shown = false;      // kept on the sheet
  friend bool operator==(const RunSpot&, const RunSpot&) = default;
};

}  // namespace plan::draw
