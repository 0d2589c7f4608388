#include "plan/edit/snap_move.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/snap_kind.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::line_up::MoveSnap;
using plan::line_up::snap_move_stop;
using Segment = std::pair<View, View>;

constexpr std::int64_t reach = 48;
constexpr std::uint8_t snap_move_none = 255;

std::uint8_t kind(plan::SnapKind k) { return static_cast<std::uint8_t>(k); }

plan::RoomShape snap_move_room(std::string name, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                               std::int64_t y1) {
  plan::RoomShape r = plan::testing::walled_rect(name, x0, y0, x1, y1);
  r.name = std::move(name);
  return r;
}

// One drawn group per room, in order; the wall thickness is 4 1/2 in.
plan::Plan snap_move_plan_of(std::vector<plan::RoomShape> rooms) {
  plan::Plan p;
  p.wall = units::Length{72};
  for (plan::RoomShape& r : rooms) {
    plan::Group g;
    g.kind.tag = plan::GroupKind::Tag::Drawn;
    g.id = r.id;
    g.name = r.name;
    g.rooms.push_back(std::move(r));
    p.groups.push_back(std::move(g));
  }
  return p;
}

TEST(SnapMove, WallsFacingTheSameWayLineUpUpToEightFeetApartAlongTheLine) {
  struct Case {
    const char* what;
    std::int64_t apart;  // from A's bottom to the moved room's top at y 1856
    std::int64_t asked_dx;
    std::int64_t want_dx;
    std::uint8_t want_kind;
  };
  const Case cases[] = {
      {"8 ft apart", 1536, 21, 0, kind(plan::SnapKind::LinedUp)},
      {"a sixteenth more", 1537, 21, 16, snap_move_none},
      {"out of reach across", 1536, 61, 64, snap_move_none},
  };
  for (const Case& c : cases) {
    const plan::Plan p = snap_move_plan_of(
        {snap_move_room("A", 0, 0, 320, 1856 - c.apart), snap_move_room("M", 0, 1856, 320, 2176)});
    const MoveSnap got = snap_move_stop(p, {1}, c.asked_dx, 0, reach, false, false);
    EXPECT_EQ(got.dx, c.want_dx) << c.what;
    EXPECT_EQ(got.dy, 0) << c.what;
    EXPECT_EQ(got.kind, c.want_kind) << c.what;
    if (c.want_kind == snap_move_none) {
      EXPECT_TRUE(got.lines.empty()) << c.what;
      EXPECT_EQ(got.name, std::nullopt) << c.what;
      continue;
    }
    // The first standing wall found is A's right one: the guide runs over both rooms' walls.
    EXPECT_EQ(got.lines, (std::vector<Segment>{{{320, 0}, {320, 2176}}})) << c.what;
    EXPECT_EQ(got.moved, (std::vector<Segment>{{{320, 1856}, {320, 2176}}})) << c.what;
    EXPECT_EQ(got.name, "A") << c.what;
  }
}

TEST(SnapMove, WallsFacingEachOtherOnOneLineNeverLineUp) {
  // The moved room's left wall comes onto A's right wall's line, below it: no face meets.
  const plan::Plan p = snap_move_plan_of(
      {snap_move_room("A", 0, 0, 320, 320), snap_move_room("M", 336, 400, 656, 720)});
  const MoveSnap got = snap_move_stop(p, {1}, -16, 0, reach, false, false);
  EXPECT_EQ(got, (MoveSnap{.dx = -16}));
}

TEST(SnapMove, EqualDistancesGoToTheFirstStandingRoomFound) {
  const plan::RoomShape a = snap_move_room("A", 0, 0, 320, 320);
  const plan::RoomShape b = snap_move_room("B", 42, 2000, 362, 2320);
  const plan::RoomShape m = snap_move_room("M", 0, 1000, 320, 1320);
  struct Case {
    const char* what;
    plan::Plan plan;
    std::size_t moved;
    std::int64_t want_dx;
    const char* want_name;
  };
  const Case cases[] = {
      {"A first", snap_move_plan_of({a, b, m}), 2, 0, "A"},
      {"B first", snap_move_plan_of({b, a, m}), 2, 42, "B"},
  };
  for (const Case& c : cases) {
    const MoveSnap got = snap_move_stop(c.plan, {c.moved}, 21, 0, reach, false, false);
    EXPECT_EQ(got.dx, c.want_dx) << c.what;
    EXPECT_EQ(got.kind, kind(plan::SnapKind::LinedUp)) << c.what;
    EXPECT_EQ(got.name, c.want_name) << c.what;
  }
}

// A stands at x 0..320; M, to its right, is dragged 20 left toward it from 80 away.
plan::Plan beside() {
  return snap_move_plan_of(
      {snap_move_room("A", 0, 0, 320, 320), snap_move_room("M", 400, 0, 720, 320)});
}

TEST(SnapMove, AWallShareSnapNamesTheRoomAndTheStretchTheyShare) {
  const MoveSnap got = snap_move_stop(beside(), {1}, -20, 0, reach, false, false);
  EXPECT_EQ(got.dx, -8);  // M's left wall one wall thickness off A's right wall
  EXPECT_EQ(got.dy, 0);
  EXPECT_EQ(got.kind, kind(plan::SnapKind::SharedWall));
  EXPECT_EQ(got.name, "A");
  EXPECT_EQ(got.shared_name, "A");
  EXPECT_EQ(got.shared, (std::vector<Segment>{{{320, 0}, {320, 320}}}));
  // The snap's own guide, then the tops lined up along y.
  EXPECT_EQ(got.lines, (std::vector<Segment>{{{320, 0}, {320, 320}}, {{0, 0}, {712, 0}}}));
  EXPECT_FALSE(got.shared_on_release);
}

TEST(SnapMove, AWallShareSnapIsNotTradedForANearerLineUp) {
  // B's walls would line up with M's 5 away, nearer than the snap's 12: the snap holds its axis.
  plan::Plan p = beside();
  p.groups.push_back(snap_move_plan_of({snap_move_room("B", 385, 1000, 705, 1320)}).groups.front());
  const MoveSnap got = snap_move_stop(p, {1}, -20, 0, reach, false, false);
  EXPECT_EQ(got.dx, -8);
  EXPECT_EQ(got.kind, kind(plan::SnapKind::SharedWall));
  EXPECT_EQ(got.name, "A");
}

TEST(SnapMove, CtrlMakesAWallShareFloorToFloorAndSaysLettingGoWouldShareTheWall) {
  const MoveSnap got = snap_move_stop(beside(), {1}, -20, 0, reach, false, true);
  EXPECT_EQ(got.dx, -80);  // the wall thickness kept: floor on floor
  EXPECT_EQ(got.kind, kind(plan::SnapKind::NoWall));
  EXPECT_EQ(got.name, "A");
  EXPECT_EQ(got.shared_name, std::nullopt);
  EXPECT_TRUE(got.shared.empty());
  EXPECT_EQ(got.moved.front(), (Segment{{320, 0}, {320, 320}}));
  EXPECT_TRUE(got.shared_on_release);
}

// A doorway on a vertical wall at x from y0 to y1, `in` its inward direction along x.
plan::OpeningShape snap_move_door(std::int64_t x, std::int64_t y0, std::int64_t y1,
                                  std::int64_t in) {
  plan::OpeningShape o;
  o.ends = std::pair{View{x, y0}, View{x, y1}};
  o.middle = View{x, (y0 + y1) / 2};
  o.inward = {in, 0};
  return o;
}

TEST(SnapMove, DoorToDoorNamesTheRoomUnlessTheSpotLiesOverAnother) {
  plan::RoomShape a = snap_move_room("A", 0, 0, 320, 320);
  a.openings = {snap_move_door(320, 100, 150, -1024)};
  plan::RoomShape m = snap_move_room("M", 400, 0, 720, 320);
  m.openings = {snap_move_door(400, 110, 161, 1024)};
  const plan::RoomShape c = snap_move_room("C", 420, -60, 520, 0);  // just above M, touching it
  // The doors line up with M 11 up: over C, so M lands where the free move leaves it.
  const MoveSnap lined = snap_move_stop(snap_move_plan_of({a, m}), {1}, -4, 0, reach, false, false);
  EXPECT_EQ(lined.dx, -8);
  EXPECT_EQ(lined.dy, -11);
  EXPECT_EQ(lined.kind, kind(plan::SnapKind::DoorFacingDoor));
  EXPECT_EQ(lined.name, "A");
  EXPECT_EQ(lined.lines, (std::vector<Segment>{{{648, 125}, {64, 125}}}));
  EXPECT_EQ(snap_move_stop(snap_move_plan_of({a, m, c}), {1}, -4, 0, reach, false, false),
            MoveSnap{});
}

TEST(SnapMove, LettingGoOfCtrlMustShareAWallAndLandOverNoRoom) {
  // A hole box may land over rooms. C lies under where the wall-shared snap would leave it, clear
  // of the floor-to-floor spot.
  plan::RoomShape hole = snap_move_room("Hole", 400, 0, 720, 320);
  hole.measured_by = "D2";
  const plan::RoomShape c = snap_move_room("C", 650, 100, 700, 200);
  struct Case {
    const char* what;
    plan::Plan plan;
    bool want;
  };
  const Case cases[] = {
      {"nothing under it", snap_move_plan_of({snap_move_room("A", 0, 0, 320, 320), hole}), true},
      {"C under it", snap_move_plan_of({snap_move_room("A", 0, 0, 320, 320), hole, c}), false},
  };
  for (const Case& k : cases) {
    const MoveSnap got = snap_move_stop(k.plan, {1}, -20, 0, reach, false, true);
    EXPECT_EQ(got.kind, kind(plan::SnapKind::NoWall)) << k.what;
    EXPECT_EQ(got.dx, -80) << k.what;
    EXPECT_EQ(got.shared_on_release, k.want) << k.what;
  }
}

TEST(SnapMove, AltMovesOnWholeInchesAndMayDropOverARoom) {
  // Dropped in the middle of A, well away from its walls.
  const plan::Plan p = snap_move_plan_of(
      {snap_move_room("A", 0, 0, 1600, 1600), snap_move_room("M", 3200, 0, 3520, 320)});
  struct Case {
    const char* what;
    bool alt;
    std::int64_t want_dx;
  };
  // Without Alt nothing snaps and the room lands on the nearest clear spot: out A's right side.
  const Case cases[] = {{"Alt", true, -2400}, {"no key", false, -1600}};
  for (const Case& c : cases) {
    const MoveSnap got = snap_move_stop(p, {1}, -2403, 641, reach, c.alt, false);
    EXPECT_EQ(got, (MoveSnap{.dx = c.want_dx, .dy = 640})) << c.what;
  }
}

}  // namespace
