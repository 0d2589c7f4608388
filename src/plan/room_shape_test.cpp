/*
 * Builds small solved rooms by hand, turns them into plan shapes and checks the points, names and
 * texts; the last test does the same for whole sample jobs against stored texts. A fixture holds a
 * job, a measured room and its solved form side by side, and a case changes these before asking
 * for the shape, which is worked out afresh at each call. Lengths are in sixteenths of an inch, so
 * 192 is a foot and 1920 is 10'0. Areas are in square sixteenths, 36864 to the square foot.
 * Direction parts use 1024 for one.
 */
#include "plan/room_shape.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "plan/seat.hpp"
#include "solve/solve.hpp"

namespace {

using plan::View;

// The two ends of the 64-bit range. The least value has no positive counterpart, since its
// negation would be one past the largest value, so turning it has to stop at the largest.
constexpr std::int64_t room_shape_least = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t room_shape_most = std::numeric_limits<std::int64_t>::max();

// A job with section "s" whose start point "o" grows right and down, and its marks a to d.
job::Job one_section(job::GrowsX gx = job::GrowsX::right, job::GrowsY gy = job::GrowsY::down) {
  job::Job job;
  job::Section s;
  s.id = "s";
  s.origins.push_back({.id = "o", .at = "", .grows_x = gx, .grows_y = gy});
  // The equal values don't collapse the room: the fixture writes its solved points directly
  // instead of deriving them from these marks.
  for (const char* id : {"a", "b", "c", "d"}) s.marks.push_back({.id = id, .value = "1'0"});
  job.sections.push_back(std::move(s));
  return job;
}

// A measured room with corners (a, b), (c, b), (c, d), (a, d), solved as a square `side` long.
struct Fixture {
  job::Job job = one_section();
  job::Room room;
  solve::SolvedRoom solved;

  // Corner i of the room and point i of the outline belong together, and openings name their walls
  // by that index: {0, 1} is the top wall from (0, 0) to (side, 0). The default side of 1920 is
  // 10'0.
  explicit Fixture(std::int64_t side = 1920) {
    room.name = "Den";
    room.corners = {{"a", "b"}, {"c", "b"}, {"c", "d"}, {"a", "d"}};
    solved.section = "s";
    solved.origin = "o";
    solved.name = "Den";
    solved.outline = {{0, 0}, {side, 0}, {side, side}, {0, side}};
  }
  // Appends an opening, 3'0 or 576 sixteenths wide unless told otherwise. The returned reference
  // points into the vector, so it mustn't be used after another call, which may move the elements.
  job::Opening& add(job::WallPair wall, std::optional<std::string> width = "3'0") {
    if (!room.openings) room.openings.emplace();
    room.openings->push_back({.wall = wall, .width = std::move(width)});
    return room.openings->back();
  }
  plan::RoomShape shape(const std::vector<plan::PlacedAt>& placed = {}) const {
    return plan::room_shape(job, room, solved, placed);
  }
};

// The shape has to find both the section and the start point by id to learn which axes to mirror.
// When either is missing the points stay as solved, as the last two cases show with left and up
// axes that have no effect.
TEST(RoomShape, PointsTurnWithTheStartPointsAxes) {
  const struct {
    job::GrowsX gx;
    job::GrowsY gy;
    const char* section;
    const char* origin;
    View want;
  } cases[] = {
      {job::GrowsX::right, job::GrowsY::down, "s", "o", {5, 7}},
      {job::GrowsX::right, job::GrowsY::up, "s", "o", {5, -7}},
      {job::GrowsX::left, job::GrowsY::down, "s", "o", {-5, 7}},
      {job::GrowsX::left, job::GrowsY::up, "s", "o", {-5, -7}},
      {job::GrowsX::left, job::GrowsY::up, "t", "o", {5, 7}},  // no such section
      {job::GrowsX::left, job::GrowsY::up, "s", "p", {5, 7}},  // no such start point
  };
  for (const auto& c : cases) {
    Fixture f;
    f.job = one_section(c.gx, c.gy);
    f.solved.section = c.section;
    f.solved.origin = c.origin;
    // The second point has the extreme x and the third the extreme y, so each axis meets the
    // overflow on its own.
    f.solved.outline = {{5, 7}, {room_shape_least, 7}, {5, room_shape_least}};
    // The outline has three points, so corner 2 is the last valid one and corner 3 is just past
    // it.
    f.solved.noses = {{.mark = "a", .corners = {0, 2}, .length = {}},
                      {.mark = "a", .corners = {0, 3}, .length = {}}};
    const plan::RoomShape r = f.shape();
    ASSERT_EQ(r.outline.size(), 3u);
    EXPECT_EQ(r.outline[0], c.want) << c.section << c.origin;
    // The most negative coordinate turns into the most positive one.
    const bool fx = c.want.x < 0;
    const bool fy = c.want.y < 0;
    EXPECT_EQ(r.outline[1].x, fx ? room_shape_most : room_shape_least);
    EXPECT_EQ(r.outline[2].y, fy ? room_shape_most : room_shape_least);
    // A nose past the outline is left out; the other is turned like the outline.
    ASSERT_EQ(r.noses.size(), 1u);
    EXPECT_EQ(r.noses[0], std::pair(r.outline[0], r.outline[2]));
  }
}

// The id "K1" is shown in place of the name while "k1" is not, and a given `named` wins over both
// after its outer blanks are trimmed. The sheet name is what would have been shown without
// `named`, and is absent when it equals the shown name. With "K1", "Kitchen" and "  Den " the plan
// shows Den and the sheet name is K1.
TEST(RoomShape, SheetNameIsTheOtherNameWhenItDiffers) {
  const struct {
    std::optional<std::string> id;
    std::string name;
    std::optional<std::string> named;
    std::string shown;
    std::optional<std::string> sheet;
  } cases[] = {
      {std::nullopt, "Kitchen", std::nullopt, "Kitchen", std::nullopt},
      {"k1", "Kitchen", std::nullopt, "Kitchen", std::nullopt},
      {"K1", "Kitchen", std::nullopt, "K1", "Kitchen"},
      {"K1", "K1", std::nullopt, "K1", std::nullopt},
      {"K1", "Kitchen", "  Den ", "Den", "K1"},
      {"k1", "Kitchen", "Den", "Den", "Kitchen"},
      {"k1", "Kitchen", "Kitchen", "Kitchen", std::nullopt},
      {"K1", "Kitchen", "Kitchen", "Kitchen", "K1"},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.room.id = c.id;
    f.room.name = c.name;
    f.room.named = c.named;
    f.solved.id = c.id;
    f.solved.name = c.name;
    const plan::RoomShape r = f.shape();
    EXPECT_EQ(r.name, c.shown) << c.name;
    EXPECT_EQ(r.sheet_name, c.sheet) << c.name;
    // The id isn't affected by the shown name: it is the room's own id, or its name when it has
    // none.
    EXPECT_EQ(r.id, c.id.value_or(c.name));
    EXPECT_EQ(r.label, c.shown + " 0.00 SF");
  }
}

TEST(RoomShape, WallsCarryTheFlagOfTheSideTheyCameFrom) {
  // Corners (a, b), (c, b), (c, b), (c, d), (a, d): the repeated corner makes no wall.
  const struct {
    const char* overridden;
    std::vector<bool> flags;  // per wall
  } cases[] = {
      {"", {false, false, false, false}},
      {"c", {true, false, true, false}},  // the changing x reference
      {"d", {false, true, false, true}},  // the changing y reference; equal y refs stay false
      {"a", {true, false, true, false}},
      {"b", {false, true, false, true}},
  };
  for (const auto& c : cases) {
    Fixture f;
    // The repeated corner is at index 1 and 2 in both lists, so flags have to follow the original
    // corner pairs; counting walls after the empty one is dropped would shift them by one.
    f.room.corners = {{"a", "b"}, {"c", "b"}, {"c", "b"}, {"c", "d"}, {"a", "d"}};
    f.solved.outline = {{0, 0}, {1920, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
    if (*c.overridden) {
      f.job.overrides = {{.section = "s", .mark = c.overridden, .value = "2'0"}};
    }
    const plan::RoomShape r = f.shape();
    // Wall 0 runs from (a, b) to (c, b), so just its x reference changes. An override of c flags
    // it and wall 2, which runs back from c to a, but not wall 1, where both ends use c.
    std::vector<bool> got;
    for (const plan::Wall& w : r.walls) got.push_back(w.overridden);
    EXPECT_EQ(got, c.flags) << c.overridden;
  }
  // An override of another section counts for nothing.
  Fixture f;
  f.job.overrides = {{.section = "t", .mark = "c", .value = "2'0"}};
  for (const plan::Wall& w : f.shape().walls) EXPECT_FALSE(w.overridden);
}

// The two seat results of an opening; both are empty together when no place was found.
struct Seat {
  std::optional<View> middle;
  std::optional<std::pair<View, View>> ends;
};

std::vector<Seat> seats(const plan::RoomShape& r) {
  std::vector<Seat> out;
  for (const plan::OpeningShape& o : r.openings) out.push_back({o.middle, o.ends});
  return out;
}

TEST(RoomShape, OpeningsSpreadAlongTheirWall) {
  Fixture one;
  // A lone opening goes to half the wall, 1920 / 2 = 960. Its 576 reach 288 to each side, from 672
  // to 1248.
  one.add({0, 1});
  auto s = seats(one.shape());
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].middle, (View{960, 0}));
  EXPECT_EQ(s[0].ends, std::pair(View{672, 0}, View{1248, 0}));

  Fixture two;
  // With two on the same wall the spread points lie at one and two thirds, 640 and 1280. The
  // stretches 352 to 928 and 992 to 1568 don't meet, so neither has to move.
  two.add({0, 1});
  two.add({0, 1});
  s = seats(two.shape());
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].middle, (View{640, 0}));
  EXPECT_EQ(s[1].middle, (View{1280, 0}));

  // A wall written the other way round doesn't share the spread; it steps aside of the first.
  Fixture back(3840);
  back.add({0, 1});
  back.add({1, 0});
  s = seats(back.shape());
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].middle, (View{1920, 0}));
  // Measured from its own start at x = 3840, the second opening also wants 1632 to 2208, which the
  // first one holds. It gets 1056 to 1632 instead, and x = 3840 - 1344 = 2496 is its middle. Its
  // ends come in its own direction, so the larger x is first.
  EXPECT_EQ(s[1].middle, (View{2496, 0}));
  EXPECT_EQ(s[1].ends, std::pair(View{2784, 0}, View{2208, 0}));
}

TEST(RoomShape, AnOpeningLeftAtItsSpreadPointSitsExactlyThere) {
  // On a slanted wall the direction is rounded, so going along it from the wall's start would
  // miss the spread point by two sixteenths each way.
  Fixture f;
  f.solved.outline = {{0, 0}, {1920, 1440}, {0, 1440}};
  // The outline is now a triangle, so the fourth measured corner goes too and the two lists keep
  // the same length.
  f.room.corners.pop_back();
  f.add({0, 1});
  const auto s = seats(f.shape());
  ASSERT_EQ(s.size(), 1u);
  // The wall is 2400 long and its direction rounds to (819, 614). The spread point projects to
  // 1199, and walking 1199 from the corner would end at (958, 718). The ends are still stepped
  // along that direction, by 230 and 172 from the middle.
  EXPECT_EQ(s[0].middle, (View{960, 720}));
  EXPECT_EQ(s[0].ends, std::pair(View{730, 548}, View{1190, 892}));
}

TEST(RoomShape, PlacedDoorsThatFitAreSeatedFirst) {
  Fixture f;
  f.add({0, 1});
  f.add({0, 1});
  // The pair is the opening's index and its distance from the wall's start corner, so opening 1
  // covers 576 to 1152.
  const plan::RoomShape r = f.shape({{1, units::Length{576}}});
  ASSERT_EQ(r.openings.size(), 2u);
  EXPECT_EQ(r.openings[1].from_corner, units::Length{576});
  EXPECT_EQ(r.openings[1].middle, (View{864, 0}));
  EXPECT_EQ(r.openings[1].ends, std::pair(View{576, 0}, View{1152, 0}));
  // The unplaced door with the smaller index avoids it.
  EXPECT_EQ(r.openings[0].from_corner, std::nullopt);
  // Its spread point 640 would give it 352 to 928, which runs into the placed door, so it starts
  // where that door ends, at 1152.
  EXPECT_EQ(r.openings[0].middle, (View{1440, 0}));
  EXPECT_EQ(r.openings[0].ends, std::pair(View{1152, 0}, View{1728, 0}));
}

// The wall and the door are both 576 long here, so 0 is the one distance that fits. A distance
// that doesn't fit is dropped from the result and the door is seated like an unplaced one, which
// on this wall gives the same middle and ends.
TEST(RoomShape, APlacedDoorKeepsItsPlaceOnlyWhileItFits) {
  const struct {
    std::int64_t from;
    bool at;
    std::optional<std::int64_t> kept;
    View middle;
  } cases[] = {
      {0, false, 0, {288, 0}},             // exactly as wide as the wall
      {1, false, std::nullopt, {288, 0}},  // one sixteenth past the wall's end
      {-1, false, std::nullopt, {288, 0}},
      {0, true, std::nullopt, {288, 0}},  // a measured spot is never a placed door
  };
  for (const auto& c : cases) {
    Fixture f(576);
    f.add({0, 1});
    if (c.at) f.room.openings->back().at = job::Ref("a");
    const plan::RoomShape r = f.shape({{0, units::Length{c.from}}});
    ASSERT_EQ(r.openings.size(), 1u);
    const auto& o = r.openings[0];
    EXPECT_EQ(o.from_corner, c.kept ? std::optional(units::Length{*c.kept}) : std::nullopt);
    EXPECT_EQ(o.middle, c.middle) << c.from;
    EXPECT_EQ(o.ends, std::pair(View{0, 0}, View{576, 0}));
    EXPECT_EQ(o.spot_measured, c.at);
  }
}

TEST(RoomShape, AnOpeningWithNoFreeStretchIsListedUnseated) {
  Fixture f;
  // 12'0 is 2304, longer than the 1920 wall, so no stretch can hold it. It stays in the list
  // without a middle or ends, whereas an opening whose wall index is past the outline is dropped
  // altogether.
  f.add({0, 1}, "12'0");
  f.add({0, 1});
  f.add({2, 7});  // a wall past the outline
  const auto s = seats(f.shape());
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].middle, std::nullopt);
  EXPECT_EQ(s[0].ends, std::nullopt);
  // The unseated opening still counts for the spread, so this one goes to two thirds of the wall
  // and not to the half.
  EXPECT_EQ(s[1].middle, (View{1280, 0}));  // nothing of the wall was taken
}

// The width is 577. Half of it rounds down to 288, which goes before the middle, and the remaining
// 289 go after it: 960 - 288 = 672 and 960 + 289 = 1249.
TEST(RoomShape, AnOddWidthPutsTheExtraSixteenthTowardTheWallsEnd) {
  Fixture f;
  f.add({0, 1}, "3'0 1/16");
  const auto s = seats(f.shape());
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].middle, (View{960, 0}));
  EXPECT_EQ(s[0].ends, std::pair(View{672, 0}, View{1249, 0}));
}

TEST(RoomShape, ClosetConnectorsTakeTheirStretchOfTheWall) {
  Fixture f;
  // The room lists two closets but just one is solved below, so a single closet is expected in the
  // shape.
  f.room.closets = {{.corners = {}, .wall = {0, 1}}, {.corners = {}, .wall = {1, 2}}};
  solve::SolvedCloset c;
  // The connector reaches 64 off the wall. The closet corners at y = -64 are within that reach and
  // stretch the span from 800 to 1100 out to 700 to 1200; those at y = -500 are too far off to
  // count.
  c.connector = {{800, 0}, {1100, 0}, {1100, -64}, {800, -64}};
  c.outline = {{700, -64}, {1200, -64}, {1200, -500}, {700, -500}};
  c.area = {256};
  c.connector_size = solve::ConnectorSize{.width = {}, .thickness = {}, .area = {36864}};
  f.solved.closets = {c};
  f.add({0, 1});
  const plan::RoomShape r = f.shape();
  ASSERT_EQ(r.openings.size(), 1u);
  // The closet's corners as near the wall as the connector reach widen its stretch.
  EXPECT_EQ(r.openings[0].closet_spans,
            (std::vector<std::pair<std::int64_t, std::int64_t>>{{700, 1200}}));
  // At its spread point the opening would cover 672 to 1248 and hit the closet's span. It moves to
  // start at 1200, so its middle is 1200 + 288 = 1488.
  EXPECT_EQ(r.openings[0].middle, (View{1488, 0}));
  EXPECT_EQ(r.closets.size(), 1u);
  EXPECT_EQ(r.connectors.size(), 1u);
  // The connector's area is added to the closet's: 256 + 36864 is 37120 square sixteenths, or 1.01
  // square feet. Without the connector 256 alone rounds to 0.01.
  EXPECT_EQ(r.closet_areas, std::vector<std::string>{"1.01 SF"});
  EXPECT_EQ(r.walls.size(), 8u);

  // A closet with no connector points gives a closet but no connector.
  f.solved.closets[0].connector.clear();
  f.solved.closets[0].connector_size.reset();
  const plan::RoomShape bare = f.shape();
  EXPECT_EQ(bare.closets.size(), 1u);
  EXPECT_TRUE(bare.connectors.empty());
  EXPECT_EQ(bare.closet_areas, std::vector<std::string>{"0.01 SF"});
}

// A width that can be read as a length is shown as it was written, so 36" isn't turned into 3'0.
// An unreadable one such as "wide" counts as no width, and the text then gives the width in use
// and the reason for it.
TEST(RoomShape, WidthWords) {
  const struct {
    std::optional<std::string> width;
    bool yours;
    bool shrunk;
    const char* want;
  } cases[] = {
      {"3'0", false, false, "3'0"},
      {"3'0", true, false, "3'0 (yours)"},
      {"36\"", true, false, "36\" (yours)"},
      {std::nullopt, false, false, "3'0 (none measured)"},
      {"wide", false, false, "3'0 (none measured)"},
      {std::nullopt, true, false, "3'0 (the door width setting)"},
      {std::nullopt, false, true, "2'6 (none measured, shrunk to fit)"},
      {std::nullopt, true, true, "2'6 (the door width setting, shrunk to fit)"},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.add({0, 1}, c.width).yours = c.yours;
    if (c.shrunk) {
      // Both records name door 0, the index in the room's list of openings. 480 sixteenths are the
      // 2'6 of the expected text.
      f.solved.assumptions = {solve::assume::DoorWidth{.door = 0, .width = {480}},
                              solve::assume::DoorShrunk{.door = 0, .from = {576}, .to = {480}}};
    }
    const plan::RoomShape r = f.shape();
    ASSERT_EQ(r.openings.size(), 1u);
    EXPECT_EQ(r.openings[0].width_text, c.want);
    EXPECT_EQ(r.assumptions.size(), f.solved.assumptions.size());
  }
}

// With an edge the text names the mark it came from; without one it depends on the depth, on
// `yours` and on `to`. For a flush doorway `yours` is looked at first, so the same "vp" is named
// in one case and not in the other.
TEST(RoomShape, DepthWords) {
  const struct {
    bool yours;
    std::optional<std::string> to;
    std::optional<std::int64_t> solved_depth;
    const char* own_edge;    // on the opening itself
    const char* other_edge;  // on a second opening of the same wall
    std::int64_t depth;
    const char* want;
  } cases[] = {
      {true, "cpt", std::nullopt, nullptr, nullptr, 64, "4\" (the doorway setting)"},
      {false, "cpt", std::nullopt, nullptr, nullptr, 64, "4\" (none measured)"},
      {true, "vp", std::nullopt, nullptr, nullptr, 0, "Flush at the wall (onto vp)"},
      {false, "vp", std::nullopt, nullptr, nullptr, 0,
       "Flush at the wall (one number on that wall)"},
      {true, std::nullopt, 0, nullptr, nullptr, 0, "Flush at the wall"},
      {false, std::nullopt, 32, "e1", nullptr, 32, "2\" (10'2 vp)"},
      {false, std::nullopt, 32, "e2", nullptr, 32, "2\" (10'3)"},
      {false, std::nullopt, 32, "zz", nullptr, 32, "2\" (zz)"},
      {false, std::nullopt, 32, nullptr, "e1", 32,
       "2\" (10'2 vp, from the other door on this wall)"},
  };
  for (const auto& c : cases) {
    Fixture f;
    // The mark e1 has a `to` and is shown as "10'2 vp"; e2 has none and shows its value alone. No
    // mark is called zz, so that case shows the id itself.
    f.job.sections[0].marks.push_back(
        {.id = "e1", .value = "10'2", .transition = true, .to = "vp"});
    f.job.sections[0].marks.push_back({.id = "e2", .value = "10'3", .transition = true});
    job::Opening& o = f.add({0, 1});
    o.yours = c.yours;
    o.to = c.to;
    if (c.own_edge) o.edge = job::Ref(c.own_edge);
    // This has to stay after the last use of `o`, because adding an opening may move the one it
    // refers to.
    if (c.other_edge) f.add({0, 1}).edge = job::Ref(c.other_edge);
    // A solved doorway replaces the default depth even when it is 0. Without one the depth follows
    // from `to`: 64 for "cpt" and 0 for "vp" in these cases.
    if (c.solved_depth) f.solved.doorways = {{.door = 0, .depth = {*c.solved_depth}}};
    const plan::RoomShape r = f.shape();
    ASSERT_FALSE(r.openings.empty());
    const plan::OpeningShape& s = r.openings[0];
    EXPECT_EQ(s.depth, units::Length{c.depth}) << c.want;
    EXPECT_EQ(s.depth_text, c.want);
    EXPECT_EQ(s.has_edge, c.own_edge || c.other_edge);
    // An edge borrowed from the other opening sets `has_edge`, but the id is given just for the
    // opening's own edge.
    EXPECT_EQ(s.edge, c.own_edge ? std::optional<std::string>(c.own_edge) : std::nullopt);
  }
}

// Which side is inside depends on the direction in which the outline runs, given by the sign of
// its shoelace sum. In the first case the wall runs along +x and the room lies at larger y, so the
// normal is (0, 1024); the second runs the other way round the same square.
TEST(RoomShape, InwardNormalsPointIntoTheRoom) {
  const struct {
    std::vector<solve::Point> outline;
    std::pair<std::int64_t, std::int64_t> inward;
  } cases[] = {
      {{{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}}, {0, 1024}},  // positive shoelace sum
      {{{0, 0}, {0, 1920}, {1920, 1920}, {1920, 0}}, {1024, 0}},  // negative
      {{{0, 0}, {1920, 0}}, {0, -1024}},                          // zero: as a negative one
  };
  for (const auto& c : cases) {
    Fixture f;
    f.solved.outline = c.outline;
    f.add({0, 1}).yours = true;
    f.room.id = "den";
    const plan::RoomShape r = f.shape();
    ASSERT_EQ(r.openings.size(), 1u);
    EXPECT_EQ(r.openings[0].inward, c.inward);
    EXPECT_EQ(
        r.openings[0].door,
        (plan::OpeningRef{.room = "den", .index = 0, .offset = 0, .drawn = false, .yours = true}));
  }
}

// The square has corners 0 to 3, so a saved corner 4 is the first one out of range and gives no
// start corner.
TEST(RoomShape, StartCornerLockAndTexts) {
  const struct {
    std::uint64_t saved;
    std::optional<std::size_t> start;
  } cases[] = {{3, 3}, {4, std::nullopt}, {9, std::nullopt}};
  for (const auto& c : cases) {
    Fixture f;
    f.room.id = "den";
    f.job.starts = {{.room = "den", .corner = c.saved}};
    f.job.locked = {{"den"}};
    f.solved.area = {36864 * 100};
    // 7680 is 40'0 and 7104 is 37'0. The room has no openings, so the difference can't be worked
    // out from the shape's own doors: both texts come from the solved totals.
    f.solved.perimeter = {7680};
    f.solved.perimeter_less_doors = {7104};
    const plan::RoomShape r = f.shape();
    EXPECT_EQ(r.start, c.start) << c.saved;
    EXPECT_TRUE(r.locked);
    EXPECT_EQ(r.label, "Den 100.00 SF");
    EXPECT_EQ(r.area_text, "100.00 SF");
    EXPECT_EQ(r.sf_hundredths, 10000);
    EXPECT_EQ(r.perimeter_text, "40'0");
    EXPECT_EQ(r.less_doors_text, "37'0");
    EXPECT_EQ(r.walls.size(), 4u);
    EXPECT_EQ(r.door_share, 0);
  }
}

// Reads in binary so that line ends are compared as they are stored. A file that can't be opened
// gives an empty string, which then shows up as a failed parse or a golden mismatch.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string points(const std::vector<View>& pts) {
  std::string out;
  for (const View& p : pts) out += fmt::format(" ({}, {})", p.x, p.y);
  return out;
}

std::string point(const std::optional<View>& p) {
  return p ? fmt::format("({}, {})", p->x, p->y) : std::string("none");
}

// What the plan shows of every measured room of a job, one fact a line.
std::string room_shape_dump(const job::Job& job, const solve::Solved& solved) {
  std::string out;
  for (const solve::SolvedRoom& s : solved.rooms) {
    // Solved rooms are matched to measured ones by section id and by this key, the id or else the
    // name.
    const std::string key = s.id.value_or(s.name);
    const job::Room* room = nullptr;
    std::vector<plan::PlacedAt> placed;
    // Both loops stop at the first match, so `i` and `k` are the indexes by which the placed doors
    // are filtered.
    for (std::size_t i = 0; i < job.sections.size() && !room; ++i) {
      if (job.sections[i].id != s.section) continue;
      for (std::size_t k = 0; k < job.sections[i].rooms.size() && !room; ++k) {
        if (job::room_key(job.sections[i].rooms[k]) != key) continue;
        room = &job.sections[i].rooms[k];
        // The doors keep the job's order and are reduced to index and distance, the form
        // room_shape takes.
        for (const job::DoorAt& d : job.placed_doors()) {
          if (d.section == i && d.room_index == k) placed.emplace_back(d.opening, d.from_corner);
        }
      }
    }
    if (!room) {
      // A room without a match is written out and not skipped, so a broken match shows in the
      // comparison.
      out += fmt::format("room {}/{}: not in the job\n", s.section, key);
      continue;
    }
    const plan::RoomShape r = plan::room_shape(job, *room, s, placed);
    out += fmt::format("room {} name {} sheet {} label [{}] at {} start {} locked {}\n", r.id,
                       r.name, r.sheet_name.value_or("-"), r.label, point(r.label_at),
                       r.start ? fmt::format("{}", *r.start) : "-", r.locked);
    out += fmt::format("  perimeter {} less doors {}\n", r.perimeter_text, r.less_doors_text);
    out += "  outline" + points(r.outline) + "\n";
    for (const auto& c : r.closets) out += "  closet" + points(c) + "\n";
    for (const auto& c : r.connectors) out += "  connector" + points(c) + "\n";
    for (const auto& a : r.closet_areas) out += "  closet area " + a + "\n";
    for (const plan::Wall& w : r.walls) {
      out += fmt::format("  wall {} {} -> {}{}\n", w.text, point(w.a), point(w.b),
                         w.overridden ? " overridden" : "");
    }
    for (const plan::OpeningShape& o : r.openings) {
      // An unseated opening prints "none" for its middle and ends, and "-" stands for a door with
      // no kept distance.
      out += fmt::format(
          "  opening {} on {} -> {} middle {} ends {} - {} from {} width [{}] depth {} [{}] "
          "inward ({}, {})\n",
          o.door ? o.door->index : 0, point(o.wall_start), point(o.wall_end), point(o.middle),
          point(o.ends ? std::optional(o.ends->first) : std::nullopt),
          point(o.ends ? std::optional(o.ends->second) : std::nullopt),
          o.from_corner ? fmt::format("{}", o.from_corner->v) : "-", o.width_text, o.depth.v,
          o.depth_text, o.inward.first, o.inward.second);
    }
    for (const auto& [a, b] : r.noses) out += fmt::format("  nose {} {}\n", point(a), point(b));
    for (const auto& a : r.assumptions) out += "  assumed: " + a + "\n";
  }
  return out;
}

// The sample jobs' measured rooms as the plan shows them. To write the golden texts again after
// a deliberate change, run with GRIMSELL_UPDATE_GOLDEN=1 and review the difference.
TEST(RoomShape, SampleJobs) {
  // Any value turns this on, since just the presence of the variable is tested. In this mode the
  // texts are written and nothing is compared.
  const bool update = std::getenv("GRIMSELL_UPDATE_GOLDEN") != nullptr;
  for (std::string_view stem :
       {"2026-06-22_whole-house", "2026-09-22_stairs-hall", "2026-10-02_main-floor",
        "2026-10-20_bsmt", "2026-10-23_mbr", "2026-11-09_two-floors"}) {
    SCOPED_TRACE(stem);
    // The samples are shared with the solver's tests and reached by a path relative to the working
    // directory, so the test depends on where it is started.
    const auto job = job::Job::from_json(
        read_file(fmt::format("../solve/{}/samples/{}.json", GRIMSELL_TESTDATA, stem)));
    ASSERT_TRUE(job.has_value());
    // Solved with default settings, so a changed default can change the golden texts too. A failed
    // ASSERT ends the whole test, and the samples after it aren't looked at.
    const auto solved = solve::solve_with(*job, job->values(job::settings::Settings{}));
    ASSERT_TRUE(solved.has_value());
    const std::string got = room_shape_dump(*job, *solved);
    const std::string golden = fmt::format("{}/rooms/{}.txt", GRIMSELL_TESTDATA, stem);
    if (update) {
      std::ofstream(golden, std::ios::binary) << got;
    } else {
      EXPECT_EQ(got, read_file(golden));
    }
  }
}

}  // namespace
