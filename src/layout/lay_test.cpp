#include "layout/lay.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "layout/fills.hpp"

namespace layout {
namespace {

using job::Axis;

// A rectangle room from (x0, y0) to (x1, y1).
plan::RoomShape lay_room_box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  plan::RoomShape r;
  r.id = "Den";
  r.name = "Den";
  r.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return r;
}

geom::Shape lay_rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A 12 ft roll with a 3 inch trim: usable 2256.
Settings lay_roll12() {
  Settings s;
  s.width = Length{2304};
  return s;
}

// The across widths of the strips (y extents for way x).
std::vector<std::int64_t> widths(const RoomLay& r) {
  std::vector<std::int64_t> out;
  for (const geom::Shape& s : r.strips) {
    const geom::Box b = *geom::bounds({s});
    out.push_back(r.way == Axis::x ? b.greatest.y - b.least.y : b.greatest.x - b.least.x);
  }
  return out;
}

std::optional<job::Layout> with_entry(job::RoomLayout entry) {
  job::Layout l;
  l.rooms.push_back(std::move(entry));
  return l;
}

TEST(LayRoom, ThirtyFootRoomOnATwelveFootRollPutsTheNarrowStripLowOnlyWhenItMayShift) {
  const plan::RoomShape room = lay_room_box(0, 0, 2400, 5760);
  struct Case {
    const char* what;
    bool may_shift;
    std::optional<job::Layout> layout;
    std::vector<std::int64_t> widths;
    std::int64_t held;
  };
  job::RoomLayout half_inch = job::RoomLayout::make("Den");
  half_inch.shift = "2 1/2\"";
  job::RoomLayout foot = job::RoomLayout::make("Den");
  foot.shift = "1'0";
  const Case cases[] = {
      {"may shift", true, std::nullopt, {1248, 2256, 2256}, 0},
      {"may not shift", false, std::nullopt, {2256, 2256, 1248}, 0},
      {"a held shift of 2 1/2 inches counts 0 yet holds the room",
       true,
       with_entry(half_inch),
       {2256, 2256, 1248},
       0},
      {"a held shift of a foot", true, with_entry(foot), {192, 2256, 2256, 1056}, 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RoomLay r =
        lay_room(room, {0, 0}, 1, lay_roll12(), c.layout, GridStart{}, Axis::x, c.may_shift);
    EXPECT_EQ(r.way, Axis::x);
    EXPECT_EQ(r.why, Why::Best);
    EXPECT_EQ(widths(r), c.widths);
    EXPECT_EQ(r.shift, Length{c.held});
    EXPECT_EQ(r.seams.size(), c.widths.size() - 1);
    EXPECT_EQ(r.pieces.size(), c.widths.size());
  }
}

TEST(DraftRoomWith, NarrowFirstBandJoinsOnlyWhereTheFloorIsNoWiderThanTheRoll) {
  // A floor in two parts across (a gap from 1000 to 1200), so that the first two bands hold
  // nothing wider than the roll; and one plain rectangle, which does.
  const std::vector<geom::Shape> apart{lay_rect(0, 0, 500, 1000), lay_rect(0, 1200, 500, 5000)};
  const std::vector<geom::Shape> whole{lay_rect(0, 0, 500, 5000)};
  struct Case {
    const char* what;
    const std::vector<geom::Shape>* floor;
    std::int64_t first_band;  // the shift: the first band's width before any merging
    std::vector<std::pair<std::int64_t, std::int64_t>> bands;
  };
  const Case cases[] = {
      {"2 inch band, floor narrow there", &apart, 32, {{0, 2288}, {2288, 4544}, {4544, 5000}}},
      {"2 inch band, floor as wide as both",
       &whole,
       32,
       {{0, 32}, {32, 2288}, {2288, 4544}, {4544, 5000}}},
      {"3 inch band is never merged",
       &apart,
       48,
       {{0, 48}, {48, 2304}, {2304, 4560}, {4560, 5000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Draft d =
        draft_room_with(*c.floor, Axis::x, Length{c.first_band}, Length{2256}, Length{48});
    std::vector<std::pair<std::int64_t, std::int64_t>> got;
    for (const auto& [lo, hi] : d.bands) got.emplace_back(lo.v, hi.v);
    EXPECT_EQ(got, c.bands);
  }
  // The last band joins the one before it the same way.
  const Draft last = draft_room_with({lay_rect(0, 0, 500, 3800), lay_rect(0, 4000, 500, 4544)},
                                     Axis::x, Length{0}, Length{2256}, Length{48 * 20});
  ASSERT_EQ(last.bands.size(), 2u);
  EXPECT_EQ(last.bands.back(), (std::pair{Length{2256}, Length{4544}}));
}

TEST(DraftRoom, AFloorNeedingTooManyBandsIsNotDrafted) {
  // Bands of 2256 across: a thousand feet takes 86 of them, a floor needing one band more than
  // the most none; with a shift the first band starts a band earlier and counts too.
  const std::int64_t w = 2256;
  struct Case {
    const char* what;
    std::int64_t across;
    std::int64_t shift;
    std::size_t bands;
  };
  const Case cases[] = {
      {"a thousand feet", 192000, 0, 86},
      {"one band past the most", most_bands * w + 1, 0, 0},
      {"the most, shifted", most_bands * w, 1000, 0},
      {"half the coordinate range", std::int64_t{1} << 39, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Draft d = draft_room_with({lay_rect(0, 0, 1000, c.across)}, Axis::x, Length{c.shift},
                                    Length{w}, Length{48});
    EXPECT_EQ(d.bands.size(), c.bands);
    EXPECT_EQ(d.refused, c.bands == 0);
    if (c.bands == 0) {
      EXPECT_TRUE(d.strips.empty());
      EXPECT_TRUE(d.seams.empty());
    }
  }
  // Such a floor never wins the way it can't be drafted: along its length it can, in one strip.
  // (Laid as a room it isn't at all: it is far wider than the widest floor laid.)
  const std::vector<geom::Shape> floor{lay_rect(0, 0, 1920, std::int64_t{1} << 39)};
  const auto across = least_roll(floor, lay_roll12(), {}, Axis::x);
  const auto along = least_roll(floor, lay_roll12(), {}, Axis::y);
  EXPECT_EQ(across.first, Length{std::numeric_limits<std::int64_t>::max()});
  EXPECT_LT(along.first, across.first);
  EXPECT_EQ(along.second, 1u);
}

TEST(LayRoom, NoseHeldAndAskedWays) {
  plan::RoomShape room = lay_room_box(0, 0, 2000, 1000);
  job::RoomLayout lay_x = job::RoomLayout::make("Den");
  lay_x.lay = Axis::x;
  job::RoomLayout lay_y = job::RoomLayout::make("Den");
  lay_y.lay = Axis::y;
  struct Case {
    const char* what;
    bool nose;
    std::optional<job::Layout> layout;
    std::optional<Axis> asked;
    Axis way, best;
    Why why;
  };
  const Case cases[] = {
      {"nose along x, held x", true, with_entry(lay_x), Axis::y, Axis::x, Axis::y, Why::Held},
      {"nose along x, nothing held", true, std::nullopt, Axis::x, Axis::y, Axis::y, Why::Nose},
      {"nose along x, held y", true, with_entry(lay_y), Axis::x, Axis::y, Axis::y, Why::Nose},
      {"asked, nothing held", false, std::nullopt, Axis::x, Axis::x, Axis::x, Why::Best},
      // 2000 by 1000: laid y the strip is 1000 long, the shorter roll.
      {"nothing asked: least roll", false, std::nullopt, std::nullopt, Axis::y, Axis::y, Why::Best},
      {"a held lay beats the way asked", false, with_entry(lay_x), Axis::y, Axis::x, Axis::y,
       Why::Held},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    room.noses.clear();
    if (c.nose) room.noses = {{{500, 0}, {500, 0}}, {{0, 0}, {700, 300}}, {{0, 0}, {900, 0}}};
    const RoomLay r = lay_room(room, {0, 0}, 1, lay_roll12(), c.layout, GridStart{}, c.asked, true);
    EXPECT_EQ(r.way, c.way);
    EXPECT_EQ(r.best, c.best);
    EXPECT_EQ(r.why, c.why);
  }
}

TEST(LayRoom, EqualRollsTieToX) {
  const RoomLay square =
      lay_room(lay_room_box(0, 0, 1000, 1000), {0, 0}, 1, lay_roll12(), {}, GridStart{}, {}, true);
  EXPECT_EQ(square.way, Axis::x);
  EXPECT_EQ(least_roll({lay_rect(0, 0, 1000, 1000)}, lay_roll12(), GridStart{}, Axis::x),
            least_roll({lay_rect(0, 0, 1000, 1000)}, lay_roll12(), GridStart{}, Axis::y));
}

TEST(LayRoom, OneDoorwayCheckPerOpeningAtTheFirstSeamThroughIt) {
  plan::RoomShape room = lay_room_box(0, 0, 3000, 5000);
  plan::OpeningShape wide;  // on the left wall, across both seams (y 2256 and 4512)
  wide.ends = std::pair{plan::View{0, 2000}, plan::View{0, 4700}};
  wide.inward = {1024, 0};
  wide.depth = Length{64};
  plan::OpeningShape clear = wide;  // on the same wall, between the seams
  clear.ends = std::pair{plan::View{0, 2400}, plan::View{0, 3000}};
  room.openings = {wide, clear};
  const RoomLay r = lay_room(room, {0, 0}, 1, lay_roll12(), {}, GridStart{}, Axis::x, false);
  ASSERT_EQ(r.seams.size(), 2u);
  // The carpet runs into the doorway by its depth, so the seams start there.
  EXPECT_EQ(r.seams[0].a.x, -64);
  const std::vector<Check> want{
      Check{plan::View{-32, 2256}, "A seam runs through the doorway", CheckKind::Doorway}};
  EXPECT_EQ(r.checks, want);
  EXPECT_EQ(doorway_words("Hall door"), "A seam runs through the doorway (Hall door)");
}

TEST(Tab, MadeOnlyFromADoorwayLineWithDepth) {
  plan::OpeningShape o;
  o.ends = std::pair{plan::View{0, 0}, plan::View{0, 480}};
  o.inward = {1024, 0};
  o.depth = Length{64};
  EXPECT_EQ(tab(o), geom::Shape::simple({{0, 0}, {0, 480}, {-64, 480}, {-64, 0}}));
  plan::OpeningShape flat = o;
  flat.inward = {0, 1024};  // along its own line: the four corners enclose nothing
  plan::OpeningShape shallow = o;
  shallow.depth = Length{0};
  plan::OpeningShape point = o;
  point.ends = std::pair{plan::View{0, 0}, plan::View{0, 0}};
  plan::OpeningShape none = o;
  none.ends.reset();
  for (const auto& bad : {flat, shallow, point, none}) EXPECT_EQ(tab(bad), std::nullopt);
}

TEST(LayRoom, HalfDropShiftsEveryOtherBand) {
  const plan::RoomShape room = lay_room_box(0, 0, 2000, 4 * 2256);
  Settings s = lay_roll12();
  s.repeat = Length{432};  // 27 inches
  for (const bool half : {true, false}) {
    s.half_drop = half;
    const RoomLay r = lay_room(room, {0, 0}, 1, s, {}, GridStart{}, Axis::x, true);
    const std::int64_t h = half ? 216 : 0;
    EXPECT_EQ(r.pattern_shifts, (std::vector<Length>{Length{0}, Length{h}, Length{0}, Length{h}}));
  }
}

TEST(TooWide, FlightWiderThanTheUsableRoll) {
  // A 39 inch roll less a 3 inch trim: 36 usable.
  const auto checks = too_wide("Stairs", Length{640}, plan::View{5, 6}, Length{624}, Length{48});
  const std::vector<Check> want{
      Check{plan::View{5, 6}, "Stairs is 3'4 wide: more than the roll's 3'0", CheckKind::TooWide}};
  EXPECT_EQ(checks, want);
  EXPECT_TRUE(too_wide("Stairs", Length{576}, {}, Length{624}, Length{48}).empty());
  // A roll narrower than its trim still has an inch; the name is never read as a template.
  EXPECT_EQ(too_wide("{} x", Length{17}, {}, Length{0}, Length{48}).front().text,
            "{} x is 0'1 wide: more than the roll's 0'1");
}

// The cut of the pieces at least `min_piece` wide.
std::int64_t cost(const RoomLay& r, const Settings& s) {
  std::int64_t sum = 0;
  for (const Piece& p : r.pieces) {
    if (p.width >= s.values.min_piece) sum += p.cut.v;
  }
  return sum;
}

TEST(LeastCutKept, MovesTheOriginToCutLeastAndKeepsTheFillsButts) {
  Settings s = lay_roll12();
  s.repeat = Length{432};
  // Two bands, the second a fill whose butts the job holds; the origin at the group's zero,
  // 100 before the room, so every piece takes an allowance.
  job::RoomLayout held = job::RoomLayout::make("Den");
  held.fills = {job::FillEdit{2, 2, {"10'0"}}};
  const plan::RoomShape room = lay_room_box(100, 0, 4400, 3000);
  const GridStart grid{plan::View{0, 0}, false, false};
  RoomLay r = lay_room(room, {0, 0}, 1, s, with_entry(held), grid, Axis::x, false);
  ASSERT_EQ(r.fills.size(), 1u);
  EXPECT_EQ(r.pattern_origin, Length{0});
  const std::vector<Length> butts = r.fills[0].butts;
  const std::int64_t before = cost(r, s);
  least_cut_kept(r, s);
  EXPECT_EQ(r.pattern_origin, Length{100});
  EXPECT_LT(cost(r, s), before);
  EXPECT_EQ(r.fills[0].butts, butts);
  EXPECT_EQ(r.fills[0].cut, cut_of(Length{100}, Length{4300}, Length{100}, Length{}, s));
  // Laid with a grid that may move, the room finds the same origin itself.
  const RoomLay moved = lay_room(room, {0, 0}, 1, s, with_entry(held),
                                 GridStart{plan::View{0, 0}, true, true}, Axis::x, false);
  EXPECT_EQ(moved.pattern_origin, Length{100});
}

TEST(LayRoom, AFloorBeyondTheBooleansRangeLaysNothingAndEndsAtOnce) {
  const std::int64_t far = std::int64_t{1} << 62;
  for (const plan::RoomShape& room :
       {lay_room_box(0, 0, far, far), lay_room_box(-far, 0, 3000, 3000)}) {
    EXPECT_TRUE(carpet(room).empty());
    for (const std::optional<Axis> way : {std::optional<Axis>{}, std::optional{Axis::y}}) {
      const RoomLay r = lay_room(room, {0, 0}, 1, lay_roll12(), {}, GridStart{}, way, true);
      EXPECT_TRUE(r.strips.empty());
      EXPECT_TRUE(r.pieces.empty());
    }
  }
}

// A floor no command could draw, wider than twice the reach either way (a job file with a
// mistyped number), is left out: laying it would take time and memory in step with its size.
// Up to that width it is laid.
TEST(LayRoom, AFloorWiderThanTwiceTheReachLaysNothing) {
  const std::int64_t wide = units::widest;
  const struct {
    plan::RoomShape room;
    bool laid;
  } cases[] = {
      {lay_room_box(-wide / 2, 0, wide / 2, 3000), true},
      {lay_room_box(0, -wide, 3000, 0), true},
      {lay_room_box(-wide / 2, 0, wide / 2 + 1, 3000), false},
      {lay_room_box(0, 0, 3000, wide + 1), false},
      {lay_room_box(0, 0, 300'000 * 192, 3000), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.room.outline[2].x << ", " << c.room.outline[2].y);
    EXPECT_EQ(carpet(c.room).empty(), !c.laid);
    const RoomLay r =
        lay_room(c.room, {0, 0}, 1, lay_roll12(), {}, GridStart{}, std::nullopt, true);
    EXPECT_EQ(r.strips.empty(), !c.laid);
  }
}

TEST(Carpet, CoversTheClosetsAndTheirDoorwaysLessTheHoles) {
  plan::RoomShape room = lay_room_box(0, 0, 1000, 1000);
  room.holes = {{{100, 100}, {200, 100}, {200, 200}, {100, 200}}};
  room.closets = {{{1000, 0}, {1400, 0}, {1400, 400}, {1000, 400}}};
  room.connectors = {{{900, 400}, {1100, 400}, {1100, 500}, {900, 500}}};
  const std::vector<geom::Shape> floor = carpet(room);
  ASSERT_EQ(floor.size(), 1u);
  // The room less its hearth, the closet, and the connector's tenth outside both.
  EXPECT_EQ(floor[0].twice_area(), 2 * (1000 * 1000 - 100 * 100 + 400 * 400 + 100 * 100));
  EXPECT_EQ(floor[0].holes.size(), 1u);
}

TEST(LayRoom, LeavesItsInputsAlone) {
  plan::RoomShape room = lay_room_box(0, 0, 3000, 5000);
  room.noses = {{{0, 0}, {0, 300}}};
  job::RoomLayout entry = job::RoomLayout::make("Den");
  entry.fills = {job::FillEdit{3, 2, {"bad"}}};
  const std::optional<job::Layout> layout = with_entry(entry);
  const plan::RoomShape room_before = room;
  const std::optional<job::Layout> layout_before = layout;
  const Settings s = lay_roll12();
  const RoomLay r = lay_room(room, {2, 3}, 4, s, layout, GridStart{}, {}, true);
  EXPECT_EQ(room, room_before);
  EXPECT_EQ(layout, layout_before);
  EXPECT_EQ(r.at, (std::pair<std::size_t, std::size_t>{2, 3}));
  EXPECT_EQ(r.pieces.front().name, "4.1");
  EXPECT_TRUE(r.fills.back().held);
}

}  // namespace
}  // namespace layout
