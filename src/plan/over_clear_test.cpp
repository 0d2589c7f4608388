// Keeping dragged rooms clear: stops, staying put and landing, on small hand-built plans.
#include "plan/over_clear.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>
#include <tuple>

#include "geom/booleans.hpp"
#include "plan/over_test_util.hpp"
#include "plan/test_util.hpp"

namespace plan::over {
namespace {

using plan::testing::plan_of;
using plan::testing::rect;

// Group 0 is the dragged one in the tests that use this, so the room listed first in a plan moves
// and the rooms after it stand still.
const std::array<std::size_t, 1> first{0};

}  // namespace

// This sits in plan::over itself, between the two unnamed namespaces, because gtest finds PrintTo
// by argument-dependent lookup, which doesn't look into an unnamed namespace. An empty stop or gap
// prints as -1, so a real value of -1 reads the same in a failure message.
void PrintTo(const Cleared& c, std::ostream* os) {
  *os << "stop (" << c.stop_x.value_or(-1) << ", " << c.stop_y.value_or(-1) << ") by "
      << c.stopper.value_or("-") << " ahead " << (c.ahead ? c.ahead->room : "-") << " "
      << (c.ahead ? c.ahead->gap : -1) << " step (" << c.step_x << ", " << c.step_y << ") moved "
      << c.moved_x << c.moved_y << " blocked " << c.blocked_x << c.blocked_y;
}

namespace {

struct ClearCase {
  const char* what;
  std::vector<RoomShape> others;
  std::int64_t step_x, step_y;
  std::int64_t wall;
  Cleared want;
};

TEST(Clear, Scenarios) {
  // A is 160 wide and B's left face is at x 320, so of the wanted 240 only 320 - 160 = 160 is
  // kept. Ending there the rooms touch, which is allowed.
  const auto stopped = [] {
    Cleared c;
    c.stop_x = 320;
    c.stopper = "B";
    c.step_x = 160;
    c.moved_x = true;
    return c;
  };
  // A step kept whole names no stop and no stopper, and an axis counts as moved only when its step
  // isn't zero.
  const auto kept = [](std::int64_t sx, std::int64_t sy) {
    Cleared c;
    c.step_x = sx;
    c.step_y = sy;
    c.moved_x = sx != 0;
    c.moved_y = sy != 0;
    return c;
  };
  // After the step of 16, A's right face is at 176 and B's left face at 200, which leaves the gap
  // of 24. The same rooms with a wall of 0 expect no hint.
  auto near = kept(16, 0);
  near.ahead = Ahead{"B", 24};
  // Only the end of the step counts, not the way there: 560 carries A through B to x 560, past B's
  // right face at 480, and is kept whole. In the sliding case A's lower face and B's upper face
  // share y 160 throughout, which is touching and stops nothing.
  const ClearCase cases[] = {
      {"runs into the room beside it", {rect("B", 320, 0, 480, 160)}, 240, 0, 64, stopped()},
      {"passes beyond it", {rect("B", 320, 0, 480, 160)}, 560, 0, 64, kept(560, 0)},
      {"slides along a wall", {rect("B", 0, 160, 480, 320)}, 400, 0, 64, kept(400, 0)},
      {"stops short of a wall ahead", {rect("B", 200, 0, 360, 160)}, 16, 0, 64, near},
      {"no hint without walls", {rect("B", 200, 0, 360, 160)}, 16, 0, 0, kept(16, 0)},
      {"nothing to do", {rect("B", 320, 0, 480, 160)}, 0, 0, 64, Cleared{}},
  };
  for (const ClearCase& c : cases) {
    std::vector<RoomShape> rooms{rect("A", 0, 0, 160, 160)};
    rooms.insert(rooms.end(), c.others.begin(), c.others.end());
    const Plan plan = plan_of(rooms, c.wall);
    // The rooms start unsnapped at their old place and the wanted offset equals the step. No axis
    // is flagged, so an axis is searched only because it has a step, and the case without one
    // expects an empty result.
    const Cleared got =
        clear(plan, first, {0, 0}, {0, 0}, c.step_x, c.step_y, {c.step_x, c.step_y}, 48, {});
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(Clear, StopsOnTheFirstFaceMetAndKeepsTheOtherStep) {
  // The full step puts A at 100 to 260 on both axes, over B's corner at (200, 200). Taking x back
  // to 40 makes the faces touch at x 200, so y can keep its whole 100. Stopping y at 40 would be
  // just as near the wanted step; the expected result is the stop on x.
  const Plan plan = plan_of({rect("A", 0, 0, 160, 160), rect("B", 200, 200, 400, 400)});
  Cleared want;
  want.stop_x = 200;
  want.stopper = "B";
  want.step_x = 40;
  want.step_y = 100;
  want.moved_x = true;
  want.moved_y = true;
  EXPECT_EQ(clear(plan, first, {0, 0}, {0, 0}, 100, 100, {100, 100}, 48, {}), want);
}

TEST(Clear, ASlantedWallHasNoFaceSoTheAxisIsBlocked) {
  RoomShape slope;
  slope.id = "B";
  // The slanted wall runs along x + y = 400. A's lower right corner starts at (160, 160), and a
  // step of 100 brings it to a sum of 420, across the wall. There is no upright face to stop at
  // there, so the whole step is dropped, not shortened to the 80 that would touch the wall.
  slope.outline = {{400, 0}, {400, 400}, {0, 400}};
  const Plan plan = plan_of({rect("A", 0, 0, 160, 160), slope});
  Cleared want;
  want.blocked_x = true;
  EXPECT_EQ(clear(plan, first, {0, 0}, {0, 0}, 100, 0, {100, 0}, 48, {}), want);
}

TEST(StayPut, KeepsTheFreeValueOrTheOldPlace) {
  {
    // The snap at 100 puts A's right face at 260, over B, while the free value of 20 puts it at
    // 180, short of B's 200. With no flags nothing may change, and a target that is already clear
    // needs no stay.
    const Plan plan = plan_of({rect("A", 0, 0, 160, 160), rect("B", 200, 0, 360, 160)});
    EXPECT_EQ(stay_put(plan, first, {100, 0}, {20, 0}, {true, false}), (Stay{20, std::nullopt}));
    EXPECT_EQ(stay_put(plan, first, {100, 0}, {20, 0}, {}), Stay{});
    EXPECT_EQ(stay_put(plan, first, {20, 0}, {20, 0}, {true, true}), Stay{});
  }
  {
    // Snapped within a wall thickness of a room it already touched: it keeps its old place.
    const Plan plan = plan_of({rect("A", 0, 0, 160, 160), rect("B", 160, 0, 320, 160)});
    EXPECT_EQ(stay_put(plan, first, {40, 0}, {30, 0}, {true, false}), (Stay{0, std::nullopt}));
  }
}

struct LandCase {
  const char* what;
  RoomShape moving;
  std::vector<RoomShape> others;
  View wanted, proposed, free;
  Axes flags;
  std::optional<Landing> want;
};

RoomShape over_clear_named(RoomShape r, std::string name) {
  r.name = std::move(name);
  return r;
}

TEST(LandClear, Scenarios) {
  const RoomShape a = rect("A", 0, 0, 160, 160);
  const RoomShape b = rect("B", 200, 0, 360, 160);
  // In the nearest-spot cases A at 120 covers 120 to 280. Five inches left, at 40, its right face
  // touches B's 200, a move of 80; going down or up takes 160 and going right 240. When the axes
  // aren't flagged, a landing marks both as changed, even where y keeps its value. In the last
  // case 200 feet is 38400 sixteenths, well inside B's 76800, so the rooms go back to their old
  // place although B covers that too.
  const LandCase cases[] = {
      {"clear as proposed", a, {b}, {16, 0}, {16, 0}, {16, 0}, {}, std::nullopt},
      {"already over and dropped unmoved",
       a,
       {rect("B", 80, 0, 240, 160)},
       {0, 0},
       {0, 0},
       {0, 0},
       {},
       std::nullopt},
      {"the free x",
       a,
       {b},
       {100, 0},
       {100, 0},
       {32, 0},
       {true, false},
       Landing{{32, 0}, true, false}},
      {"the free y",
       a,
       {b},
       {100, 200},
       {100, 0},
       {100, 200},
       {false, true},
       Landing{{100, 200}, false, true}},
      {"the free offset", a, {b}, {100, 0}, {100, 0}, {32, 0}, {}, Landing{{32, 0}, true, true}},
      {"the nearest clear spot",
       a,
       {b},
       {120, 0},
       {120, 0},
       {120, 0},
       {},
       Landing{{40, 0}, true, true}},
      {"a hole box lands anywhere",
       over_clear_named(a, "Hole"),
       {b},
       {100, 0},
       {100, 0},
       {100, 0},
       {},
       std::nullopt},
      {"so does a named one",
       over_clear_named(a, "Hole 2"),
       {b},
       {100, 0},
       {100, 0},
       {100, 0},
       {},
       std::nullopt},
      {"Holes is a room",
       over_clear_named(a, "Holes"),
       {b},
       {120, 0},
       {120, 0},
       {120, 0},
       {},
       Landing{{40, 0}, true, true}},
      {"no spot within 200 ft",
       a,
       {rect("B", -76800, -76800, 76800, 76800)},
       {16, 0},
       {16, 0},
       {16, 0},
       {},
       Landing{{0, 0}, true, true}},
  };
  for (const LandCase& c : cases) {
    std::vector<RoomShape> rooms{c.moving};
    rooms.insert(rooms.end(), c.others.begin(), c.others.end());
    Plan plan = plan_of(rooms);
    // The name is set on the finished plan because the landing depends on it: "Hole" and "Hole 2"
    // may land on other rooms, "Holes" may not.
    plan.groups[0].rooms[0].name = c.moving.name.empty() ? "A" : c.moving.name;
    EXPECT_EQ(land_clear(plan, first, c.wanted, c.proposed, c.free, c.flags), c.want) << c.what;
  }
}

TEST(LandClear, StairsWithoutAPlaceNeverMoveARoom) {
  Plan plan = plan_of({rect("A", 0, 0, 160, 160), rect("S", 0, 0, 320, 320)});
  // S covers A's whole floor, so A could not land at (16, 0) if this group still counted as an
  // obstacle.
  plan.groups[1].kind.tag = GroupKind::Tag::Free;
  EXPECT_EQ(land_clear(plan, first, {16, 0}, {16, 0}, {16, 0}, {}), std::nullopt);
}

// The answer of a scan of the whole inch grid, nearest first by the same key.
std::optional<View> scan(const Plan& plan, View free, std::int64_t rows) {
  using Key = std::tuple<__int128, __int128, std::int64_t, std::int64_t, std::int64_t>;
  std::vector<std::pair<Key, View>> spots;
  for (std::int64_t k = -rows; k <= rows; ++k) {
    for (std::int64_t i = -rows; i <= rows; ++i) {
      const View at{free.x + 16 * i, free.y + 16 * k};
      const __int128 d2 = __int128{16 * i} * (16 * i) + __int128{16 * k} * (16 * k);
      spots.push_back(
          {{d2, __int128{at.x} * at.x + __int128{at.y} * at.y, 16 * std::abs(k), at.x, at.y}, at});
    }
  }
  std::ranges::sort(spots, {}, &std::pair<Key, View>::first);
  const RoomShape& m = plan.groups[0].rooms[0];
  for (const auto& [key, at] : spots) {
    bool over = false;
    for (std::size_t g = 1; g < plan.groups.size() && !over; ++g) {
      const auto region =
          geom::intersection(floor_at(m, at.x, at.y), floor_at(plan.groups[g].rooms[0], 0, 0));
      // Walls or corners that merely touch can leave pieces without area, and those don't make a
      // spot taken.
      for (const auto& s : *region) over = over || s.twice_area() != 0;
    }
    if (!over) {
      // The scanned window is a square, so only spots up to 16 * rows away are sure to be the
      // nearest. With 40 rows a window corner is about 905 away, while the unscanned spot 41
      // columns over is only 656. Past that distance the scan gives no answer.
      if (std::get<0>(key) > __int128{16 * rows} * (16 * rows)) return std::nullopt;
      return at;
    }
  }
  return std::nullopt;
}

TEST(NearestSpot, MatchesAScanOfTheInchGrid) {
  plan::testing::RoomMaker make(4242);
  int found = 0;
  for (int round = 0; round < 60; ++round) {
    std::vector<RoomShape> rooms;
    for (int i = 0; i < 4; ++i) rooms.push_back(make.room("R" + std::to_string(i)));
    const Plan plan = plan_of(rooms);
    const View free{make.pick(-100, 100), make.pick(-100, 100)};
    const auto want = scan(plan, free, 40);
    // A round without a sure answer from the scan is skipped. The count at the end keeps the skips
    // from emptying the test: at least 51 of the 60 rounds must compare.
    if (!want) continue;
    ++found;
    EXPECT_EQ(nearest_spot(Floors::of(plan, first), free), want) << "round " << round;
  }
  EXPECT_GT(found, 50);
}

TEST(NearestSpot, OffsetsAtTheLimitsSaturate) {
  const Plan plan = plan_of({rect("A", 0, 0, 160, 160), rect("B", 0, 0, 160, 160)});
  const Floors floors = Floors::of(plan, first);
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // A's right face would be at most - 5 + 160, past the largest value, so the sum has to saturate.
  // B is nowhere near, and the offset must come back unchanged.
  const View far{most - 5, -most};
  EXPECT_EQ(nearest_spot(floors, far), far);
  // Four spots lie 160 away; the nearest to the old place wins, then the smaller x.
  EXPECT_EQ(nearest_spot(floors, {0, 8}), (View{-160, 8}));
}

}  // namespace
}  // namespace plan::over
