/*
 * Checks the questions about other rooms against numbers worked out by hand, and checks that the
 * lookup through the grid answers as a look at every room does. Rooms are given in drawing-frame
 * coordinates and turned into obstacles by `others_of`, so expected points can be read off their
 * corners. Many tests use a 320-sixteenth square at the origin with 72-sixteenth walls, whose
 * outer faces lie at -72 and 392. The last tests go to the ends of the 64-bit range and into
 * 256-bit arithmetic.
 */
#include "plan/other_walls.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "plan/test_util.hpp"
#include "plan/wide256.hpp"

namespace {

namespace w = plan::walls_;
using units::Length;
using w::Frac;
using w::Point;

constexpr std::int64_t kWall = 72;  // 4 1/2 inches

using plan::testing::frame_box;
using plan::testing::frame_room;

std::vector<w::Other> others_of(std::vector<plan::RoomShape> rooms, std::int64_t wall = kWall) {
  return w::others(plan::testing::one_group(std::move(rooms)), Length{wall});
}

TEST(Others, FacesStepOutOfTheFloorByTheWallAndAFlightHasNone) {
  plan::RoomShape stairs = frame_box("Stairs", 1000, 0, 1100, 100);
  stairs.flight.emplace();
  const std::vector<w::Other> os = others_of({frame_box("A", 0, 0, 320, 320), stairs});
  ASSERT_EQ(os.size(), 2u);
  // The ring runs clockwise with y up, so the outside is to the left of each wall: the top one
  // goes right and steps up by 72. Comparing the whole list also fixes the order and the starting
  // corner.
  const std::vector<w::RoomWall> faces{{{0, 320}, {320, 320}, {0, 72}},
                                       {{320, 320}, {320, 0}, {72, 0}},
                                       {{320, 0}, {0, 0}, {0, -72}},
                                       {{0, 0}, {0, 320}, {-72, 0}}};
  EXPECT_EQ(os[0].faces, faces);
  EXPECT_EQ(os[0].wall, Length{kWall});
  EXPECT_TRUE(os[1].flight);
  EXPECT_TRUE(os[1].faces.empty());
  EXPECT_EQ(os[1].wall, Length{0});
  // The flight still blocks: its floor is an obstacle.
  EXPECT_EQ(w::inside(os, {1050, 50}), (w::Inside{"Stairs", Length{0}, true}));
  EXPECT_EQ(w::on_wall(os, {1050, 101}, 48, 16), std::nullopt);
}

TEST(FacesOf, OuterStepsNearTheLimitsAreExactInsteadOfWrapping) {
  // w^2 * nx^2 passes 128 bits here; the step is w / sqrt(2) rounded to the nearest sixteenth.
  constexpr std::int64_t q = std::int64_t{1} << 62;
  // The sides span 2^63 on an axis, one more than a signed 64-bit value holds, so even subtracting
  // two corners needs wider arithmetic. The ring turns the other way from the boxes, and the steps
  // must still point away from the floor.
  const geom::Ring ring{{-q, -q}, {q, q}, {-q, q}};
  const std::vector<w::RoomWall> faces = w::faces_of(ring, Length{geom::exact::most});
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_EQ(faces[0].out, (Point{6521908912666391105, -6521908912666391105}));
  EXPECT_EQ(faces[1].out, (Point{0, geom::exact::most}));
  EXPECT_EQ(faces[2].out, (Point{-geom::exact::most, 0}));
  // A 3-4-5 wall: 4 1/2 inches across it is 43.2 and 57.6 sixteenths, rounded to 43 and 58.
  const std::vector<w::RoomWall> slant = w::faces_of({{0, 0}, {300, 400}, {0, 400}}, Length{kWall});
  EXPECT_EQ(slant[0].out, (Point{58, -43}));
}

struct InsideCase {
  const char* name;
  Point at;
  std::int64_t wall;
  std::optional<bool> floor;  // none: not inside
};

TEST(Inside, TheOuterFaceIsOutsideOneSixteenthInIsInTheWallBand) {
  // The footprint ends at 392 with walls and at 320 without, and its own edge is outside. With
  // walls the floor edge lies within the footprint, so it counts as wall band. (391, 391) is past
  // the ends of both neighbouring face bands, so just the mitre piece can hold it.
  const InsideCase cases[] = {
      {"on the outer face", {160, 392}, kWall, std::nullopt},
      {"a sixteenth in", {160, 391}, kWall, false},
      {"on the floor edge", {160, 320}, kWall, false},
      {"on the floor", {160, 319}, kWall, true},
      {"in the mitre of an outside corner", {391, 391}, kWall, false},
      {"on the mitre's corner", {392, 392}, kWall, std::nullopt},
      {"on the floor edge without walls", {160, 320}, 0, std::nullopt},
      {"on the floor without walls", {160, 319}, 0, true},
  };
  for (const InsideCase& c : cases) {
    const std::optional<w::Inside> in =
        w::inside(others_of({frame_box("Hall", 0, 0, 320, 320)}, c.wall), c.at);
    // Asks whether the optional holds a value, not what it is: a stored false, meaning the wall
    // band, goes to the else branch.
    if (!c.floor) {
      EXPECT_EQ(in, std::nullopt) << c.name;
    } else {
      EXPECT_EQ(in, (w::Inside{"Hall", Length{c.wall}, *c.floor})) << c.name;
    }
  }
}

TEST(Inside, WordsAndLabels) {
  EXPECT_EQ((w::Inside{"Hall", Length{0}, true}).words(),
            "That's inside Hall. Start on its wall, or outside it.");
  EXPECT_EQ((w::Inside{"Hall", Length{72}, true}).words(),
            "That's inside Hall. Start past its wall, or outside it.");
  EXPECT_EQ((w::Inside{"Hall", Length{72}, false}).words(),
            "That's in Hall's wall (4 1/2\"). Start past it, or outside it.");
  EXPECT_EQ((w::Inside{"Hall", Length{72}, true}).label(), "Inside Hall");
  EXPECT_EQ((w::Inside{"Hall", Length{72}, false}).label(), "In Hall's wall (4 1/2\")");
  EXPECT_EQ((w::Inside{"Hall", Length{0}, false}).label(), "In Hall");
}

struct EntryCase {
  const char* name;
  Point p;
  Point q;
  std::optional<std::pair<std::size_t, Frac>> want;
};

TEST(FirstInto, AWallEntersAtTheExactFractionWhereItFirstPassesInside) {
  // Two rooms, each grown to -72..392 on both axes; the second lies 1000 to the right.
  const std::vector<w::Other> os =
      others_of({frame_box("A", 0, 0, 320, 320), frame_box("B", 1000, 0, 1320, 320)});
  // From (500, 500) the outer corner at 392 is 108 of 500 along, which reduces to 27/125; from
  // 1500 the second room's outer face at 1392 is 108 of 2000 away, or 27/500. Touching a face or a
  // corner is no entry. A wall of no length enters nothing even when its point is inside a room.
  const EntryCase cases[] = {
      {"along an outer face", {-200, 392}, {600, 392}, std::nullopt},
      {"touching the footprint's corner", {300, 484}, {484, 300}, std::nullopt},
      {"through the corner and inside",
       {500, 500},
       {0, 0},
       std::pair{std::size_t{0}, Frac{27, 125}}},
      {"starting inside", {100, 100}, {500, 100}, std::pair{std::size_t{0}, Frac{0, 1}}},
      {"the first room met along the wall",
       {1500, 100},
       {-500, 100},
       std::pair{std::size_t{1}, Frac{27, 500}}},
      {"a wall of no length", {100, 100}, {100, 100}, std::nullopt},
      {"ending on the outer face", {700, 100}, {392, 100}, std::nullopt},
  };
  for (const EntryCase& c : cases) {
    EXPECT_EQ(w::first_into(os, c.p, c.q), c.want) << c.name;
  }
}

TEST(FirstInto, EqualFractionsKeepTheEarlierRoom) {
  const std::vector<w::Other> os =
      others_of({frame_box("A", 0, 0, 320, 320), frame_box("A2", 0, 0, 320, 320)});
  // The shared left outer face at -72 is 428 of 600 along, or 107/150. The rooms are identical, so
  // a later room may replace an earlier one only on a strictly smaller fraction.
  EXPECT_EQ(w::first_into(os, {-500, 100}, {100, 100}),
            (std::pair{std::size_t{0}, Frac{107, 150}}));
}

// The rings are relative to the wall's start, so with a fraction of 1 the point tested is `d`
// itself. A product of two values near 2^100 can't fit 128 bits. The answer 2 is non-zero, so a
// caller testing the result as a plain yes or no would read overflow as inside.
TEST(InsideAt, OverflowAnswersTwo) {
  const std::vector<std::vector<w::Wide>> rings{{{0, 0}, {10, 0}, {10, 10}}};
  const __int128 huge = __int128{1} << 100;
  EXPECT_EQ(w::inside_at(rings, {huge, huge}, Frac{huge, huge + 1}), 2);
  EXPECT_EQ(w::inside_at(rings, {8, 2}, Frac{1, 1}), 1);
  EXPECT_EQ(w::inside_at(rings, {10, 5}, Frac{1, 1}), 0);  // on an edge
}

TEST(OnWall, SquareFacesSnapToWholeStepsFromTheNearerCorner) {
  const std::vector<w::Other> os = others_of({frame_box("Hall", 0, 0, 320, 320)});
  // Along the top outer face (y = 392); 7 sixteenths from the corner gives the corner, 8 to 23
  // one inch; from the far end it counts back from the other corner.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{7, 0},   {8, 16},    {23, 16},
                                                         {24, 32}, {313, 320}, {305, 304}};
  // The corner stays on the floor line at y = 320 while the spot is on the outer face at 392. Past
  // the middle the count starts from the far end: 305 is 15 short of 320, which rounds to one inch
  // and gives 304.
  for (const auto& [x, want] : cases) {
    const std::optional<w::OnWall> s = w::on_wall(os, {x, 400}, 48, 16);
    ASSERT_TRUE(s) << x;
    EXPECT_EQ(s->spot, (Point{want, 392})) << x;
    EXPECT_EQ(s->corner, (Point{x < 160 ? 0 : 320, 320})) << x;
    EXPECT_EQ(s->gap, Length{kWall});
  }
  EXPECT_EQ(w::on_wall(os, {100, 392 + 49}, 48, 16), std::nullopt);
  // The words follow the snapped spot, not the pointer: 100 becomes 96, which is 6 inches, and 3
  // becomes the corner.
  EXPECT_EQ(w::on_wall(os, {100, 400}, 48, 16)->words(),
            "Past Hall's wall (4 1/2\"), 6\" from the corner");
  EXPECT_EQ(w::on_wall(os, {3, 400}, 48, 16)->words(),
            "Past Hall's wall (4 1/2\"), in line with its corner");
  EXPECT_EQ(w::on_wall(os, {3, 400}, 48, 16)->corner_words(), "past Hall's wall (4 1/2\")");
}

TEST(OnWall, AngledFacesSnapToTheLatticeOfTheirSide) {
  // The face from (0, 0) to (48, 64) splits into g = 16 steps of (3, 4); 47 by 64 into one.
  const std::vector<w::Other> os = others_of({frame_room("Bay", {{0, 0}, {48, 64}, {400, 0}})}, 0);
  // Along the side the pointer is 176 / 25 = 7.04 steps out, which gives the 7th point, 35
  // sixteenths from the corner and worded as 2".
  EXPECT_EQ(w::on_wall(os, {20, 29}, 48, 16)->spot, (Point{21, 28}));
  EXPECT_EQ(w::on_wall(os, {20, 29}, 48, 16)->corner, (Point{0, 0}));
  EXPECT_EQ(w::on_wall(os, {20, 29}, 48, 16)->words(), "On Bay's wall, 2\" from the corner");
  EXPECT_EQ(w::on_wall(os, {45, 62}, 48, 16)->spot, (Point{45, 60}));
  EXPECT_EQ(w::on_wall(os, {47, 63}, 48, 16)->spot, (Point{48, 64}));
  EXPECT_EQ(w::on_wall(os, {47, 63}, 48, 16)->words(), "On Bay's corner");
  EXPECT_EQ(w::on_wall(os, {47, 63}, 48, 16)->corner_words(), "on Bay's corner");
  const std::vector<w::Other> coprime =
      others_of({frame_room("Bay", {{0, 0}, {47, 64}, {400, 0}})}, 0);
  // With a single step there are just the two ends to land on: 0.44 of the side goes to the start,
  // 0.54 to the end.
  EXPECT_EQ(w::on_wall(coprime, {20, 29}, 48, 16)->spot, (Point{0, 0}));
  EXPECT_EQ(w::on_wall(coprime, {26, 34}, 48, 16)->spot, (Point{47, 64}));
}

TEST(WallUnder, APointOnAFaceInsideAnotherRoomGivesNothing) {
  const std::vector<w::Other> os = others_of({frame_box("Hall", 0, 0, 320, 320)});
  std::vector<w::Other> both = os;
  // Den is made by a separate call so that it has walls of 0 beside Hall's 72. It covers Hall's
  // top outer face from x = 100 to 200, so (150, 392) gives nothing while (50, 392) gives Hall.
  const std::vector<w::Other> b = others_of({frame_box("Den", 100, 380, 200, 500)}, 0);
  both.push_back(b[0]);
  EXPECT_EQ(w::wall_under(both, {150, 392}), std::nullopt);
  EXPECT_EQ(w::wall_under(both, {50, 392}),
            (w::OnWall{"Hall", "Hall", {0, 320}, {320, 320}, Length{kWall}, {0, 72}, {50, 392}}));
  EXPECT_EQ(w::wall_under(both, {300, 392})->corner, (Point{320, 320}));
  EXPECT_EQ(w::wall_under(both, {50, 393}), std::nullopt);
}

TEST(OnWall, AtDistanceStaysOnASquareWall) {
  // The answer is the corner moved along the wall, then stepped out by 72. The full length of 320
  // is still allowed; it is 20 inches, the 1'8 in the refusal.
  const w::OnWall s{"H", "Hall", {0, 320}, {320, 320}, Length{kWall}, {0, 72}, {0, 392}};
  EXPECT_EQ(s.at_distance(Length{320}), (Point{320, 392}));
  EXPECT_EQ(s.at_distance(Length{0}), (Point{0, 392}));
  EXPECT_EQ(s.at_distance(Length{321}),
            std::unexpected("That's past the wall's end: the wall is 1'8."));
  EXPECT_EQ(s.at_distance(Length{-1}),
            std::unexpected("That's past the wall's end: the wall is 1'8."));
  w::OnWall slant = s;
  slant.end = {48, 384};
  EXPECT_EQ(
      slant.at_distance(Length{16}),
      std::unexpected("Type a distance on a square wall. On an angled wall, click the spot."));
}

TEST(LineFaces, SquareFacesWhoseMiddleIsFree) {
  // The bay's slanted face gives none; Hall's right face has its middle inside Den.
  const std::vector<w::Other> os =
      others_of({frame_box("Hall", 0, 0, 320, 320), frame_box("Den", 380, 100, 500, 200),
                 frame_room("Bay", {{0, 1000}, {48, 1064}, {400, 1000}})},
                0);
  const auto faces = w::line_faces(os);
  // In plan order, then ring order. Without walls Hall and Den stay 60 apart, so their faces are
  // all free; of the bay's three sides only the base is square.
  std::vector<std::tuple<std::size_t, Point, Point>> want{
      {0, {0, 320}, {320, 320}},   {0, {320, 320}, {320, 0}},   {0, {320, 0}, {0, 0}},
      {0, {0, 0}, {0, 320}},       {1, {380, 200}, {500, 200}}, {1, {500, 200}, {500, 100}},
      {1, {500, 100}, {380, 100}}, {1, {380, 100}, {380, 200}}, {2, {400, 1000}, {0, 1000}}};
  EXPECT_EQ(faces, want);
  // With walls Hall's right face moves to x = 392 with its middle at (392, 160), inside Den's
  // footprint of 308..572 by 28..272. It is the one face of Hall that starts at x = 392, so the
  // start is enough to recognise it.
  const std::vector<w::Other> walled =
      others_of({frame_box("Hall", 0, 0, 320, 320), frame_box("Den", 380, 100, 500, 200)});
  for (const auto& [i, a, b] : w::line_faces(walled))
    EXPECT_FALSE(i == 0 && a.x == 392) << "Hall's right face";
}

TEST(Words, GapsAndRoomsOrWalls) {
  // A foot is 192 sixteenths, where the form changes. The sign is dropped, and the least value,
  // which has no positive counterpart in 64 bits, becomes the greatest. A name ending in s takes a
  // bare apostrophe.
  EXPECT_EQ(w::gap_len(Length{191}), Length{191}.fmt());
  EXPECT_EQ(w::gap_len(Length{192}), "1'0");
  EXPECT_EQ(w::gap_len(Length{-72}), "4 1/2\"");
  EXPECT_EQ(w::gap_len(Length{geom::exact::least}), Length{geom::exact::most}.fmt_sheet());
  EXPECT_EQ(w::room_or_wall("Hall", Length{0}), "Hall");
  EXPECT_EQ(w::room_or_wall("Bess", Length{72}), "Bess' wall (4 1/2\")");
}

TEST(Frames, PlanPointsTurnIntoTheFrameAndBack) {
  plan::Plan p;
  p.origin = {100, 200};
  EXPECT_EQ(w::to_frame(p, {150, 150}), (Point{50, 50}));
  EXPECT_EQ(w::from_frame(p, {50, 50}), (plan::View{150, 150}));
  // 200 minus the least value passes the top of the range and stops there, so such a point doesn't
  // come back unchanged.
  EXPECT_EQ(w::to_frame(p, {geom::exact::least, geom::exact::least}),
            (Point{geom::exact::least, geom::exact::most}));
}

// Rooms for the lookup by nearness: a 3 x 3 block whose wall bands touch, a room wrapped round a
// yard whose narrow mouth its walls close (a hole in its footprint), a bay with a slanted wall
// and a stair flight.
std::vector<w::Other> near_rooms() {
  std::vector<plan::RoomShape> rooms;
  // The spacing of 464 is 320 plus two walls of 72, so neighbouring bands meet in a line. Numbers
  // go up a column first, which makes 0 and 3 neighbours across.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      rooms.push_back(frame_box("B" + std::to_string(3 * i + j), i * 464, j * 464, i * 464 + 320,
                                j * 464 + 320));
  // Room 9. The mouth from 2350 to 2450 is 100 wide, less than two walls of 72, so the bands close
  // it and leave a hole from 2272 to 2528 across and 272 to 528 up.
  rooms.push_back(frame_room("Yard", {{2000, 0},
                                      {2800, 0},
                                      {2800, 800},
                                      {2450, 800},
                                      {2450, 600},
                                      {2600, 600},
                                      {2600, 200},
                                      {2200, 200},
                                      {2200, 600},
                                      {2350, 600},
                                      {2350, 800},
                                      {2000, 800}}));
  rooms.push_back(frame_room("Bay", {{0, 1600}, {48, 1664}, {400, 1600}}));
  plan::RoomShape stairs = frame_box("Stairs", 1000, 1600, 1100, 1800);
  stairs.flight.emplace();
  rooms.push_back(stairs);
  return others_of(std::move(rooms));
}

TEST(Near, LooksOnlyAtNearRoomsAndAnswersAsEveryRoomDoes) {
  const std::vector<w::Other> os = near_rooms();
  const w::Near near(os);
  // The yard's hole: inside the room's box, in no room.
  const Point hole{2400, 400};
  ASSERT_FALSE(w::inside(os, hole));
  ASSERT_EQ(os[9].shapes.size(), 1u);
  ASSERT_EQ(os[9].shapes[0].rings().size(), 2u) << "the yard's footprint has a hole";
  // The lookup goes by boxes, so it names the yard even for a point in its hole; turning it down
  // is left to `inside`.
  EXPECT_EQ(near.around(hole, 0), (std::vector<std::size_t>{9}));
  EXPECT_EQ(near.around({-1000, -1000}, 0), std::vector<std::size_t>{});
  EXPECT_EQ(near.around({160, 160}, 0), (std::vector<std::size_t>{0}));
  // Between two rooms, where their outer faces meet: both.
  EXPECT_EQ(near.around({392, 160}, 0), (std::vector<std::size_t>{0, 3}));

  // The last two of these lie past 2^30, where `around` hands back every room.
  std::vector<Point> at{hole,
                        {2272, 400},     // on the hole's edge
                        {2271, 400},     // in the yard's wall band
                        {2400, 700},     // in the closed mouth
                        {2400, 873},     // just past the mouth's outer face
                        {160, 392},      // on an outer face between two bands
                        {392, 392},      // where four rooms' mitres meet
                        {320, 160},      // on a floor edge
                        {-72, -72},      // on the block's outer corner
                        {-1000, -1000},  // outside every room
                        {24, 1632},      // on the bay's slanted wall
                        {1050, 1700},    // on the flight
                        {std::int64_t{1} << 40, 0},
                        {geom::exact::least, geom::exact::most}};
  // And a lattice over everything, stepping a prime number of sixteenths.
  for (std::int64_t x = -300; x < 3000; x += 37)
    for (std::int64_t y = -300; y < 2000; y += 41) at.push_back({x, y});
  for (const Point& p : at) {
    EXPECT_EQ(w::inside(os, near, p), w::inside(os, p)) << p.x << ", " << p.y;
    EXPECT_EQ(w::wall_under(os, near, p), w::wall_under(os, p)) << p.x << ", " << p.y;
    for (const std::int64_t reach : {0, 48, 400})
      EXPECT_EQ(w::on_wall(os, near, p, reach, 16), w::on_wall(os, p, reach, 16))
          << p.x << ", " << p.y << " within " << reach;
  }
  // Points on the faces themselves: the lattice rarely lands there.
  for (const w::Other& o : os)
    for (const w::RoomWall& f : o.faces) {
      const Point a{f.a.x + f.out.x, f.a.y + f.out.y}, b{f.b.x + f.out.x, f.b.y + f.out.y};
      // Halving can put the middle of a slanted face slightly off it; both forms must agree either
      // way.
      for (const Point& p : {a, b, Point{(a.x + b.x) / 2, (a.y + b.y) / 2}}) {
        EXPECT_EQ(w::inside(os, near, p), w::inside(os, p));
        EXPECT_EQ(w::wall_under(os, near, p), w::wall_under(os, p));
        EXPECT_EQ(w::on_wall(os, near, p, 48, 16), w::on_wall(os, p, 48, 16));
      }
    }
}

}  // namespace

TEST(Others, CraftedCoordinatesNearTheLimitsGiveAnswersWithoutTrapping) {
  constexpr std::int64_t hi = geom::exact::most, lo = geom::exact::least;
  const std::vector<w::Other> os =
      others_of({frame_box("Far", std::int64_t{1} << 50, 0, (std::int64_t{1} << 50) + 320, 320),
                 frame_room("Edge", {{lo, lo + 1}, {hi, lo + 1}, {hi, hi}, {lo + 7, hi - 3}})});
  // Past the booleans' range the footprint is the floor alone.
  EXPECT_EQ(os[0].shapes, (std::vector<geom::Shape>{geom::Shape::simple(os[0].rings[0])}));
  for (const Point p : {Point{0, 0}, Point{lo, hi}, Point{hi, lo}, Point{hi, hi}}) {
    // Results cast to void aren't judged: the calls just have to return, even with the greatest
    // reach or a negative one.
    for (const Point q : {Point{lo, lo}, Point{hi, 0}, Point{1, hi}}) (void)w::first_into(os, p, q);
    (void)w::inside(os, p);
    (void)w::on_wall(os, p, hi, hi);
    (void)w::on_wall(os, p, lo, 16);
    (void)w::wall_under(os, p);
    // With coordinates this large no grid is built and `around` returns every room, so this covers
    // the fallback.
    const w::Near near(os);
    EXPECT_EQ(w::inside(os, near, p), w::inside(os, p));
    EXPECT_EQ(w::on_wall(os, near, p, hi, hi), w::on_wall(os, p, hi, hi));
    EXPECT_EQ(w::wall_under(os, near, p), w::wall_under(os, p));
  }
  (void)w::line_faces(os);
  // A wall from well inside Far runs into it at its start.
  const std::int64_t x = (std::int64_t{1} << 50) + 100;
  // Far is passed alone, so Edge can't be the room that answers.
  EXPECT_EQ(w::first_into({os[0]}, {x, 100}, {x + 1000, 100}),
            (std::pair{std::size_t{0}, Frac{0, 1}}));
}

TEST(Wide256, ProductsQuotientsAndSigns) {
  namespace wd = plan::wide;
  const unsigned __int128 big = ~static_cast<unsigned __int128>(0);  // 2^128 - 1
  // Starts as true to show that `mul` clears the flag when the product fits: (2^128 - 1)^2 is
  // below 2^256, and twice that is not.
  bool over = true;
  const wd::W256 sq = wd::mul(wd::from_u128(big), wd::from_u128(big), &over);
  EXPECT_FALSE(over);
  EXPECT_EQ(wd::udiv(sq, wd::from_u128(big)), wd::from_u128(big));
  wd::mul(sq, wd::from_u128(2), &over);
  EXPECT_TRUE(over);
  // Quotients on both sides of the 128-bit line, rounded down.
  const unsigned __int128 p64 = static_cast<unsigned __int128>(1) << 64;
  EXPECT_EQ(wd::udiv(wd::from_u128(big), wd::from_u128(3)), wd::from_u128(big / 3));
  // 2^128 - 1 is (2^64 - 1)(2^64 + 1), so this quotient is exact, with a divisor wider than 64
  // bits.
  EXPECT_EQ(wd::udiv(wd::from_u128(big), wd::from_u128(p64 + 1)), wd::from_u128(p64 - 1));
  EXPECT_EQ(wd::udiv(wd::from_u128(7), wd::from_u128(8)), wd::from_u128(0));
  // (2^128 - 1)^2 / 2^64 = 2^192 - 2^65, past 128 bits.
  EXPECT_EQ(wd::udiv(sq, wd::from_u128(p64)),
            (wd::W256{{0, ~std::uint64_t{1}, ~std::uint64_t{0}, 0}}));
  EXPECT_EQ(wd::compare(wd::from_i128(-5), wd::from_i128(3)), -1);
  EXPECT_EQ(wd::smul(wd::from_i128(-7), wd::from_i128(6)), wd::from_i128(-42));
  EXPECT_TRUE(wd::fits_i64(wd::from_i128(geom::exact::least)));
  EXPECT_FALSE(wd::fits_i64(wd::from_i128(__int128{geom::exact::most} + 1)));
}
