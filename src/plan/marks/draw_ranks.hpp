// Running numbers in order of importance. A printed sheet often has no room for every running
// number, so it tries them one at a time, most telling first: the total of each line before its
// later numbers, the biggest steps before the small ones. At the higher thinning levels a minor
// number is refused a spot at the end of a long leader, or one whose box sits over another room.
//
// Here: the ranking (`running_ranks`), the level 4 reorder and spot test (`ByImportance`), the
// judge the placer asks for each spot it offers (`RunOffer`), the floor under a number's box
// (`run_floor`), a leader's length (`leader_reach`), and the two plan helpers about filled-in
// numbers (`without_filled`, `filled_count`). Pure functions; sums and differences saturate,
// squares and products are taken in 128 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "plan/draw/draw_spots.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace plan::marks {
struct Offer;
}

namespace plan::draw {

// A step of at least this much (2 feet, in sixteenths) makes a later number of its line class 1.
inline constexpr std::int64_t run_class_gap = 384;

// Every shown running number of the plan as a rank record, in importance order: all first numbers
// of their lines (longest totals first), then all second numbers (biggest steps first), and so on.
// Filled-in numbers take part only when the setup keeps them.
std::vector<RunRank> running_ranks(const Plan& plan, const Setup& setup);

struct ByImportance {
  std::uint8_t level = 255;  // 0 to 4; 255 ranks nothing

  // At level 4 the minor numbers (class 2, not held) move, stably, behind all the others, so that
  // they find only the room the others left; at any other level the order stays.
  void order(std::vector<RunRank>& ranks) const;

  // Whether the number may keep the spot: below level 3 any spot; from 3 a minor number with a
  // leader is refused, though at level 4 it may keep a short leader (at most 9 pixels at the scale
  // num / den, each read as at least 1) found early (stage 2 or before) off other rooms' floors.
  static bool spot_ok(std::uint8_t level, const RunSpot& spot, std::int64_t num, std::int64_t den);
};

// The judge a sheet hands the placer while it places one ranked number: each offered spot is
// turned into a `RunSpot` (not shown) and tested with `ByImportance::spot_ok`. It refers to the
// plan without owning it.
struct RunOffer {
  std::uint8_t level = 4;
  RunRank rank{};
  const Plan* plan = nullptr;
  std::int64_t num = 1;
  std::int64_t den = 1;

  RunSpot spot_of(const marks::Offer& offer) const;
  bool operator()(const marks::Offer& offer) const;
};

// The floor under a number's box, centre (cx, cy), half sizes (hw, hh): another room (the first
// of the plan, own room of group g left out, whose outline, closet or doorway floor holds a box
// corner or the centre, or touches the box), else its own room when that holds one of those
// points, else none. An own room that is not in the plan counts as none.
RunFloor run_floor(std::span<const Group> groups, std::size_t g, std::optional<std::size_t> own,
                   std::int64_t cx, std::int64_t cy, std::int64_t hw, std::int64_t hh);

// The length of a leader, rounded down; 0 without one.
std::int64_t leader_reach(const std::optional<std::pair<View, View>>& leader);

// A copy of the plan with every filled-in number hidden.
Plan without_filled(const Plan& plan);

// How many filled-in numbers of the plan are not hidden.
std::uint64_t filled_count(const Plan& plan);

}  // namespace plan::draw
