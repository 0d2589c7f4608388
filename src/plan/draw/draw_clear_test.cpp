/*
 * Checks the box tests, line cutters and clearing passes of the drawing kit, along with the lookup
 * of room holes lying under a text. Most tests walk a table of small cases with answers worked out
 * by hand, reaching the edges where touching, zero size or 64-bit saturation decides the result.
 * Others draw random input and compare the answer with a plainer reckoning: the four sides of a
 * box, a walk along the line, or the same lines cut one at a time. Tests of the passes compare
 * whole item lists, so the order of items and the place where pieces or patches land are checked
 * too. The last test feeds extreme coordinates and degenerate rings through the kit, asking mainly
 * that the calls return.
 */
#include "plan/draw/draw_clear.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plan/draw/draw_posts.hpp"
#include "plan/geometry.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::draw::Bx;
using plan::draw::Ink;
using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Segment;
using plan::draw::Stroke;
using plan::draw::Subject;
using Segments = std::vector<Segment>;

// The two ends of the coordinate range. Cases built on them fail if a sum or difference wraps
// round instead of stopping at the limit.
constexpr std::int64_t draw_clear_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t draw_clear_least = std::numeric_limits<std::int64_t>::min();

// The corners run (x0, y0), (x1, y0), (x1, y1), (x0, y1), the order in which `clear_light` writes
// its patches. Fills are compared point by point, so another starting corner or direction here
// would make equal patches look different.
std::vector<View> box_ring(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// hx and hy are half extents: centre (100, 50) with 10 and 5 gives the box 90..110 by 45..55.
// `Bx::of_label` reads the centre and the halves but not the text, so the same string serves every
// case.
Label draw_clear_text(View centre, std::int64_t hx, std::int64_t hy, Subject subject = {}) {
  Label l;
  l.text = "12'0";
  l.subject = subject;
  l.centre = centre;
  l.half = {hx, hy};
  return l;
}

TEST(DrawBx, OfTakesTheSmallestBoxAroundThePoints) {
  EXPECT_EQ(Bx::of({}), (Bx{0, 0, 0, 0}));
  const std::vector<View> one{{7, -3}};
  EXPECT_EQ(Bx::of(one), (Bx{7, -3, 7, -3}));
  const std::vector<View> some{{5, 9}, {-2, 4}, {3, 12}};
  EXPECT_EQ(Bx::of(some), (Bx{-2, 4, 5, 12}));
  // Each axis saturates on one side: x can't pass the upper limit and y can't pass the lower one,
  // while the opposite sides still move by the full 5. The result is a lopsided box, not a wrapped
  // one.
  EXPECT_EQ(Bx::around({draw_clear_most, draw_clear_least}, 5, 5),
            (Bx{draw_clear_most - 5, draw_clear_least, draw_clear_most, draw_clear_least + 5}));
  EXPECT_EQ((Bx{draw_clear_least, 0, draw_clear_most, 0}).grown(1),
            (Bx{draw_clear_least, -1, draw_clear_most, 1}));
}

// Covers the ways `crossed_by` reaches its answer. For the line (8, 13) to (13, 8) the spans
// overlap the box on both axes, but x + y is 21 along it and at most 20 in the box, so all four
// corners fall on one side and the answer is no. The box at the limits has differences too large
// for the cross products, so it is settled by the segment's end lying in the box.
TEST(DrawBx, CrossedByCountsTouching) {
  const Bx box{0, 0, 10, 10};
  const struct {
    const char* what;
    Bx box;
    View a, b;
    bool crossed;
  } cases[] = {
      {"only touching a corner", box, {10, 10}, {20, 20}, true},
      {"lying along an edge", box, {-5, 0}, {15, 0}, true},
      {"inside", box, {2, 2}, {3, 3}, true},
      {"passing through, both ends outside", box, {-5, 5}, {15, 6}, true},
      {"upright through it, both ends outside", box, {5, -5}, {5, 15}, true},
      {"level along its far edge", box, {-5, 10}, {15, 10}, true},
      {"level, ending short of it", box, {-5, 5}, {-1, 5}, false},
      {"level across a box out of order on x", {10, 0, 0, 10}, {-5, 5}, {15, 5}, true},
      {"upright beside a box out of order on y", {0, 10, 10, 0}, {5, 11}, {5, 20}, false},
      {"a point on an edge", box, {10, 4}, {10, 4}, true},
      {"spans miss on x", box, {11, -100}, {20, 100}, false},
      {"spans miss on y", box, {-100, 11}, {100, 12}, false},
      {"spans meet but the line passes the corner", box, {8, 13}, {13, 8}, false},
      {"a box whose fields are out of order is read as it is",
       {10, 10, 0, 0},
       {5, 5},
       {5, 5},
       false},
      {"at the limits",
       {draw_clear_most - 1, draw_clear_least, draw_clear_most, draw_clear_least + 1},
       {0, 0},
       {draw_clear_most, draw_clear_least},
       true},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, as the tables are walked in one loop and the line number
    // alone wouldn't tell the rows apart.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.box.crossed_by(c.a, c.b), c.crossed);
  }
}

TEST(DrawBx, CrossedByAgreesWithTestingTheFourSides) {
  // The plain answer: bounds, an end inside, or a side met.
  const auto sides = [](const Bx& box, View a, View b) {
    // Fields out of order are compared as they stand, just as in `crossed_by`. Sorting them here
    // would make the two disagree on boxes turned inside out.
    if (std::max(a.x, b.x) < box.min_x || std::min(a.x, b.x) > box.max_x ||
        std::max(a.y, b.y) < box.min_y || std::min(a.y, b.y) > box.max_y)
      return false;
    const auto in = [&](View p) {
      return box.min_x <= p.x && p.x <= box.max_x && box.min_y <= p.y && p.y <= box.max_y;
    };
    if (in(a) || in(b)) return true;
    const View tl{box.min_x, box.min_y}, tr{box.max_x, box.min_y}, br{box.max_x, box.max_y},
        bl{box.min_x, box.max_y};
    // Testing the four sides finds a segment that passes right through with both ends outside. For
    // boxes in order `crossed_by` reaches the same answer by counting corners on either side of
    // the line, so the two methods check one another.
    return plan::segments_meet(a, b, tl, tr) || plan::segments_meet(a, b, tr, br) ||
           plan::segments_meet(a, b, br, bl) || plan::segments_meet(a, b, bl, tl);
  };
  // A constant seed makes the engine give the same numbers on every run, so a failing box and
  // segment can be met again.
  std::mt19937_64 random(46);
  // Small coordinates give many touching and lined-up cases; offsets near 2^62 and the limits
  // reach past the exact shortcut.
  for (const std::int64_t base :
       {std::int64_t{0}, (std::int64_t{1} << 62) - 10, draw_clear_most - 30}) {
    // The offsets stay within 12 of the base, so the highest base, 30 below the limit, can't
    // overflow when one is added.
    std::uniform_int_distribution<std::int64_t> at(-12, 12);
    for (int i = 0; i < 20000; ++i) {
      const auto v = [&] { return base + at(random); };
      // The four fields are drawn independently, so about a quarter of the boxes come out in order
      // on both axes and can take the corner count. The rest, when their bounds meet the
      // segment's, fall through to the tests of the ends and the sides.
      const Bx box{v(), v(), v(), v()};  // in order or not
      const View a{v(), v()}, b{v(), v()};
      ASSERT_EQ(box.crossed_by(a, b), sides(box, a, b))
          << box.min_x << " " << box.min_y << " " << box.max_x << " " << box.max_y << " / " << a.x
          << " " << a.y << " " << b.x << " " << b.y;
    }
  }
}

// In the U, the box 10..90 by 50..90 has all four corners held by the legs, and only the test of
// the sides finds the notch at x 40. The box 10..40 beside it passes because the sides are tested
// against the box shrunk by 1, which stops at x 39. A grown box of size 0 or 1 has nothing left
// after shrinking, so it fits as soon as its corners are held, even in a ring folded flat.
TEST(DrawBoxInPolygon, CornersHeldAndNoSideReachingIn) {
  const std::vector<View> room = box_ring(0, 0, 100, 100);
  // A U: the notch from x 40 to 60 comes down to y 40.
  const std::vector<View> u{{0, 0},   {100, 0}, {100, 100}, {60, 100},
                            {60, 40}, {40, 40}, {40, 100},  {0, 100}};
  // The diagonal runs straight through the box under test, yet the answer is no: fewer than 3
  // points are refused before any corner is tried.
  const std::vector<View> two{{0, 0}, {100, 100}};
  const struct {
    const char* what;
    std::vector<View> polygon;
    Bx box;
    std::int64_t margin;
    bool fits;
  } cases[] = {
      {"a two-point polygon holds nothing", two, {10, 10, 20, 20}, 0, false},
      {"well inside", room, {10, 10, 20, 20}, 0, true},
      {"exactly as wide as the room", room, {0, 40, 100, 60}, 0, true},
      {"the margin takes it past a wall", room, {0, 40, 100, 60}, 1, false},
      {"the margin still fits", room, {10, 10, 20, 20}, 10, true},
      {"a corner outside", room, {90, 90, 110, 95}, 0, false},
      {"corners in both legs, the notch reaching in", u, {10, 50, 90, 90}, 0, false},
      {"beside the notch, touching its side", u, {10, 50, 40, 90}, 0, true},
      {"grown size 1 fits once its corners are held", room, {10, 10, 11, 11}, 0, true},
      {"grown size 0 fits on a corner", room, {0, 0, 0, 0}, 0, true},
      {"repeated points and a side of no length",
       {{0, 0}, {0, 0}, {100, 0}, {100, 100}, {0, 100}},
       {10, 10, 20, 20},
       0,
       true},
      {"a ring folded flat", {{0, 0}, {100, 0}, {0, 0}}, {10, 0, 20, 0}, 0, true},
      {"a ring folded flat, with a margin", {{0, 0}, {100, 0}, {0, 0}}, {10, 0, 20, 0}, 1, false},
      {"at the limits",
       box_ring(draw_clear_least, draw_clear_least, draw_clear_most, draw_clear_most),
       {-5, -5, 5, 5},
       draw_clear_most,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plan::draw::box_in_polygon(c.polygon, c.box, c.margin), c.fits);
  }
}

// The two questions differ where no corner of the box is in the hole. The box 30..70 surrounds the
// hole 40..60, and the box 30..40 by 30..70 has the hole's left side along its edge; both are over
// the hole but not in it. Sharing the point (60, 60) counts as both.
TEST(DrawHoles, OverAndInItsHole) {
  plan::RoomShape room = plan::testing::rect("R1", 0, 0, 200, 200);
  room.holes = {box_ring(40, 40, 60, 60)};
  const plan::RoomShape plain = plan::testing::rect("R2", 0, 0, 200, 200);
  const struct {
    const char* what;
    Bx box;
    bool over, in;
  } cases[] = {
      {"wholly inside the hole", {45, 45, 55, 55}, true, true},
      {"around the whole hole", {30, 30, 70, 70}, true, false},
      {"touching the hole's corner", {60, 60, 70, 70}, true, true},
      {"a hole side along the box's edge", {30, 30, 40, 70}, true, false},
      {"clear of the hole", {0, 0, 10, 10}, false, false},
      {"one unit short of the hole", {61, 0, 70, 100}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plan::draw::over_its_hole(room, c.box), c.over);
    EXPECT_EQ(plan::draw::in_its_hole(room, c.box), c.in);
    // A room without holes must answer no for the same boxes, so a yes above can come from the
    // hole alone.
    EXPECT_FALSE(plan::draw::over_its_hole(plain, c.box));
    EXPECT_FALSE(plan::draw::in_its_hole(plain, c.box));
  }
  // A hole of one point has the one side from it to itself.
  plan::RoomShape dot = plain;
  // The second hole has no points. The walk over its sides must run zero times, since the next
  // index is taken modulo the number of points.
  dot.holes = {{{50, 50}}, {}};
  EXPECT_TRUE(plan::draw::over_its_hole(dot, {50, 0, 60, 100}));
  EXPECT_FALSE(plan::draw::over_its_hole(dot, {51, 0, 60, 100}));
}

// Two overlapping boxes leave the spans 40..60 and 50..70: the first piece is 0..40, the cut then
// reaches 60 and moves on to 70, and the last piece is 70..100. Without keeping the further of the
// two ends, a short span inside a longer one would bring the line back too early. At the limits
// the cutter compares positions without subtracting them, so a line spanning the whole range needs
// no special care.
TEST(DrawClipOut, CutsAxisLinesOutOfBoxes) {
  const struct {
    const char* what;
    View a, b;
    std::vector<Bx> boxes;
    Segments pieces;
  } cases[] = {
      {"a vertical line through one box, pieces from its lesser end",
       {10, 100},
       {10, 0},
       {{0, 40, 20, 60}},
       {{{10, 0}, {10, 40}}, {{10, 60}, {10, 100}}}},
      {"two overlapping boxes",
       {10, 100},
       {10, 0},
       {{0, 40, 20, 60}, {0, 50, 20, 70}},
       {{{10, 0}, {10, 40}}, {{10, 70}, {10, 100}}}},
      {"the boxes in any order",
       {10, 0},
       {10, 100},
       {{0, 50, 20, 70}, {0, 40, 20, 60}},
       {{{10, 0}, {10, 40}}, {{10, 70}, {10, 100}}}},
      {"a box beside the line", {10, 100}, {10, 0}, {{11, 40, 20, 60}}, {{{10, 0}, {10, 100}}}},
      {"a box over the whole line", {10, 100}, {10, 0}, {{0, -5, 20, 105}}, {}},
      {"a horizontal line under two texts",
       {0, 5},
       {300, 5},
       {{87, 0, 113, 10}, {187, 0, 213, 10}},
       {{{0, 5}, {87, 5}}, {{113, 5}, {187, 5}}, {{213, 5}, {300, 5}}}},
      {"a box touching the line with its edge cuts it",
       {0, 5},
       {100, 5},
       {{20, 5, 30, 9}},
       {{{0, 5}, {20, 5}}, {{30, 5}, {100, 5}}}},
      {"a line ending inside a box ends at its edge",
       {0, 5},
       {25, 5},
       {{20, 0, 30, 10}},
       {{{0, 5}, {20, 5}}}},
      {"a diagonal comes back whole", {0, 0}, {100, 90}, {{40, 40, 60, 60}}, {{{0, 0}, {100, 90}}}},
      {"a line of no length leaves nothing", {5, 5}, {5, 5}, {}, {}},
      {"a line of no length under a box leaves nothing", {5, 5}, {5, 5}, {{0, 0, 10, 10}}, {}},
      {"a line of no length before a box leaves nothing", {5, 5}, {5, 5}, {{0, 10, 10, 20}}, {}},
      {"boxes past the line's end",
       {10, 0},
       {10, 50},
       {{0, 40, 20, 60}, {0, 70, 20, 80}},
       {{{10, 0}, {10, 40}}}},
      {"at the limits",
       {draw_clear_least, 0},
       {draw_clear_most, 0},
       {{-1, -1, 1, 1}},
       {{{draw_clear_least, 0}, {-1, 0}}, {{1, 0}, {draw_clear_most, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plan::draw::clip_out(c.a, c.b, c.boxes), c.pieces);
  }
}

// Random axis lines under random boxes, against the rule stepped out along the line a unit at a
// time: a unit step is kept unless one box's span holds it whole, and the kept steps join into
// pieces at every point no box's span holds.
TEST(DrawClipOut, AgreesWithWalkingTheLineAUnitAtATime) {
  std::mt19937 random(20261219);
  const auto between = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
  };
  for (int round = 0; round < 400; ++round) {
    // Alternating by round gives upright and level lines equal shares, so a mix-up of the axes
    // shows on either kind.
    const bool vertical = round % 2 == 0;
    const std::int64_t fixed = between(0, 20);
    const std::int64_t from = between(0, 60), to = between(0, 60);
    const View a = vertical ? View{fixed, from} : View{from, fixed};
    // from and to may be equal. A level line then looks upright to `clip_out`, as its x
    // coordinates match, but a line of no length gives no piece on either reading, and the walk
    // below takes no step.
    const View b = vertical ? View{fixed, to} : View{to, fixed};
    std::vector<Bx> boxes;
    const int count = static_cast<int>(between(0, 12));
    for (int i = 0; i < count; ++i) {
      // Starts from -10 to 70 put some boxes wholly before or past a line lying within 0..60, the
      // ones the cutter drops before sorting. Sizes may be 0, giving spans that hold a single
      // point.
      const std::int64_t x = between(-10, 70), y = between(-10, 70);
      boxes.push_back({x, y, x + between(0, 15), y + between(0, 15)});
    }
    // The spans along the line of the boxes across it.
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    for (const Bx& box : boxes)
      if (vertical ? (box.min_x <= fixed && fixed <= box.max_x)
                   : (box.min_y <= fixed && fixed <= box.max_y))
        spans.emplace_back(vertical ? box.min_y : box.min_x, vertical ? box.max_y : box.max_x);
    // Testing one span at a time is enough: span ends are whole numbers, so spans that together
    // hold a unit step include one that holds it alone.
    const auto step_kept = [&](std::int64_t t) {
      return std::none_of(spans.begin(), spans.end(),
                          [&](const auto& sp) { return sp.first <= t && t + 1 <= sp.second; });
    };
    const auto point_held = [&](std::int64_t t) {
      return std::any_of(spans.begin(), spans.end(),
                         [&](const auto& sp) { return sp.first <= t && t <= sp.second; });
    };
    Segments want;
    const std::int64_t lo = std::min(from, to), hi = std::max(from, to);
    const auto at = [&](std::int64_t t) { return vertical ? View{fixed, t} : View{t, fixed}; };
    std::int64_t start = lo;
    bool open = false;
    for (std::int64_t t = lo; t < hi; ++t) {
      if (!step_kept(t)) {
        if (open) want.emplace_back(at(start), at(t));
        open = false;
        continue;
      }
      if (open && point_held(t)) {
        want.emplace_back(at(start), at(t));
        open = false;
      }
      if (!open) start = t;
      open = true;
    }
    // The walk closes a piece when it meets a box, so one still open at the far end has to be
    // closed by hand.
    if (open) want.emplace_back(at(start), at(hi));
    ASSERT_EQ(plan::draw::clip_out(a, b, boxes), want) << "round " << round;
  }
}

// A box blocks steps, not exact lengths. On (0, 0) to (10, 3) there are 10 steps; the box 3..8 by
// -5..1 is entered at step 3 on x and left on y at 1 x 10 / 3, rounded up to 4. Steps 3 to 4 go,
// leaving pieces that end at (3, 0) and start at (4, 1). The box 50..80 by 30..50 is entered and
// left at step 50, so it blocks nothing.
TEST(DrawClipOutSlanted, CutsWholeStepsOfAnySlant) {
  const struct {
    const char* what;
    View a, b;
    std::vector<Bx> boxes;
    Segments pieces;
  } cases[] = {
      {"no boxes", {0, 0}, {30, 7}, {}, {{{0, 0}, {30, 7}}}},
      {"no length", {5, 5}, {5, 5}, {{0, 0, 10, 10}}, {{{5, 5}, {5, 5}}}},
      {"wholly inside a box", {1, 1}, {9, 6}, {{0, 0, 10, 10}}, {}},
      {"a diagonal through a box",
       {0, 0},
       {100, 100},
       {{40, 40, 60, 60}},
       {{{0, 0}, {40, 40}}, {{60, 60}, {100, 100}}}},
      {"from b toward a, pieces in order from a",
       {100, 100},
       {0, 0},
       {{40, 40, 60, 60}},
       {{{100, 100}, {60, 60}}, {{40, 40}, {0, 0}}}},
      {"meeting a box at one whole step only",
       {0, 0},
       {100, 100},
       {{50, 30, 80, 50}},
       {{{0, 0}, {100, 100}}}},
      {"grazing a corner between two steps blocks that step",
       {0, 0},
       {10, 3},
       {{3, -5, 8, 1}},
       {{{0, 0}, {3, 0}}, {{4, 1}, {10, 3}}}},
      {"a level line",
       {0, 5},
       {100, 5},
       {{20, 0, 30, 10}},
       {{{0, 5}, {20, 5}}, {{30, 5}, {100, 5}}}},
      {"a level line beside a box", {0, 5}, {100, 5}, {{20, 6, 30, 10}}, {{{0, 5}, {100, 5}}}},
      {"a box at the start", {0, 0}, {7, 3}, {{0, 0, 1, 1}}, {{{1, 0}, {7, 3}}}},
      // The difference saturates, so the steps stop short of b; the last piece still ends on it.
      {"saturated ends",
       {draw_clear_least, draw_clear_least},
       {draw_clear_most, draw_clear_most},
       {{draw_clear_least, draw_clear_least, draw_clear_least + 10, draw_clear_least + 10}},
       {{{draw_clear_least + 10, draw_clear_least + 10}, {draw_clear_most, draw_clear_most}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plan::draw::clip_out_slanted(c.a, c.b, c.boxes), c.pieces);
  }
}

// Many plank lines under many boxes, the boxes at the limits too: each line cut as it is alone,
// in the items' order, the other lines left as they are.
TEST(DrawClipLines, ManyLinesUnderManyBoxesCutAsEachAlone) {
  std::mt19937 random(1219);
  const auto between = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
  };
  // With the three boxes added below, the totals are 6, 43 and 303. The first is under the 16 at
  // which `clip_lines` files boxes in strips and the others are above it, so both ways of finding
  // boxes are run.
  for (const std::size_t count : {std::size_t{3}, std::size_t{40}, std::size_t{300}}) {
    std::vector<Bx> boxes;
    for (std::size_t i = 0; i < count; ++i) {
      const std::int64_t x = between(-50, 2000), y = between(-50, 2000);
      boxes.push_back({x, y, x + between(0, 120), y + between(0, 40)});
    }
    // This box and the next stretch the filed range over x to the whole 64-bit span. The strip
    // width and number must then be worked out in unsigned arithmetic, as the signed difference of
    // the limits would overflow.
    boxes.push_back({draw_clear_least, 500, draw_clear_least + 10, 520});
    boxes.push_back({1000, 990, draw_clear_most, 1010});
    boxes.push_back({30, 30, 20, 20});  // turned inside out: holds nothing
    // An item that isn't a line stands first, to show that the pass hands such items on in place.
    std::vector<Item> items{Item::Grid{192}};
    for (int i = 0; i < 400; ++i) {
      const std::int64_t fixed = between(-60, 2060), from = between(-60, 2060),
                         to = between(-60, 2060);
      // Every seventh line is a joist, a stroke `clip_lines` must not cut even where a box lies
      // over it.
      const Stroke stroke = i % 7 == 0 ? Stroke::Joist : Stroke::Plank;
      if (i % 3 == 0)
        items.push_back(Item::Line{{fixed, from}, {fixed, to}, stroke});
      else if (i % 3 == 1)
        items.push_back(Item::Line{{from, fixed}, {to, fixed}, stroke});
      else
        items.push_back(Item::Line{{from, fixed}, {to, from}, stroke});
    }
    // Spans the whole range and starts inside the box at the lower limit, so its first stretch is
    // lost. The next line ends at y 1000, inside the box that runs to the upper limit from y 990
    // to 1010.
    items.push_back(Item::Line{{draw_clear_least, 510}, {draw_clear_most, 510}, Stroke::Plank});
    items.push_back(Item::Line{{1005, draw_clear_least}, {1005, 1000}, Stroke::Plank});
    std::vector<Item> want;
    for (const Item& item : items) {
      const auto* line = item.as<Item::Line>();
      if (!line || line->stroke != Stroke::Plank) {
        want.push_back(item);
        continue;
      }
      // `clip_out` looks through all the boxes without strips, which makes it the plain answer for
      // the filed search. A line wholly covered adds nothing here and must vanish from the result
      // as well.
      for (const auto& [p, q] : plan::draw::clip_out(line->a, line->b, boxes))
        want.push_back(Item::Line{p, q, line->stroke});
    }
    plan::draw::clip_lines(items, boxes);
    EXPECT_EQ(items, want) << count << " boxes";
  }
}

// The order of the fills matters, as a light takes the latest floor laid before it. The first two
// lights lie on carpet and the third on the product floor; the wall fill drawn in between must not
// count as a floor. The indexes of the texts, 7, 8, 9 and 11, are relied on by the test below.
std::vector<Item> lit_rooms() {
  return {Item::Grid{192},
          Item::Fill{box_ring(0, 0, 100, 100), Ink::Carpet},
          Item::Fill{{{0, 0}, {20, 0}, {0, 20}}, Ink::WindowLight},
          Item::Fill{{{80, 0}, {100, 0}, {100, 20}}, Ink::WindowLight},
          Item::Fill{box_ring(200, 0, 300, 100), Ink::product_at(2)},
          Item::Fill{box_ring(196, 0, 200, 100), Ink::Wall},
          Item::Fill{{{200, 0}, {220, 0}, {200, 20}}, Ink::WindowLight},
          Item::Text{draw_clear_text({10, 5}, 2, 2)},
          Item::Text{draw_clear_text({50, 50}, 2, 2)},
          Item::Text{draw_clear_text({50, 5}, 48, 2)},
          Item::Line{{0, 5}, {300, 5}, Stroke::Plank},
          Item::Text{draw_clear_text({205, 5}, 2, 2)}};
}

TEST(DrawClearLight, APatchOfTheFloorUnderTextsOnLight) {
  std::vector<Item> items = lit_rooms();
  plan::draw::clear_light(items, 1, 1);
  std::vector<Item> want = lit_rooms();
  // Text boxes grown by 3: each patch goes just before its text, in the floor's ink.
  want.insert(want.begin() + 11, Item::Fill{box_ring(200, 0, 210, 10), Ink::product_at(2)});
  // The patches go in from the back of the list to the front, so an insertion doesn't shift the
  // indexes still to be used.
  want.insert(want.begin() + 9, Item::Fill{box_ring(-1, 0, 101, 10), Ink::Carpet});
  want.insert(want.begin() + 7, Item::Fill{box_ring(5, 0, 15, 10), Ink::Carpet});
  EXPECT_EQ(items, want);

  // Light drawn before any floor fill is not recorded, and with no light nothing changes.
  std::vector<Item> unlit{Item::Fill{{{0, 0}, {20, 0}, {0, 20}}, Ink::WindowLight},
                          Item::Text{draw_clear_text({10, 5}, 2, 2)}};
  const std::vector<Item> before = unlit;
  plan::draw::clear_light(unlit, 1, 1);
  EXPECT_EQ(unlit, before);
  std::vector<Item> dark = lit_rooms();
  // Taking away the lights leaves the floors and texts as they were, so a patch appearing here
  // would have to come from a text on plain floor.
  std::erase_if(dark, [](const Item& i) {
    return i.as<Item::Fill>() && i.as<Item::Fill>()->ink == Ink::WindowLight;
  });
  const std::vector<Item> dark_before = dark;
  plan::draw::clear_light(dark, 1, 1);
  EXPECT_EQ(dark, dark_before);
}

// The text at (100, 50) spans x 90..110, and a margin of 6 cuts the plank from 84 to 116. The
// furniture line is upright, so its cut follows the height: 45 - 6 = 39 to 55 + 6 = 61. The wall
// line keeps its full length because of its stroke, and the slanted plank because it is neither
// level nor upright.
TEST(DrawClearPlanks, CutsPlankAndFurnitureLinesUnderTexts) {
  std::vector<Item> items{
      Item::Line{{0, 50}, {300, 50}, Stroke::Plank},
      Item::Line{{0, 50}, {300, 50}, Stroke::Wall},
      Item::Line{{0, 0}, {300, 100}, Stroke::Plank},
      Item::Text{draw_clear_text({100, 50}, 10, 5)},
      Item::Line{{200, 0}, {200, 100}, Stroke::Furniture},
      Item::Text{draw_clear_text({200, 50}, 10, 5)},
  };
  // At 1/2 page unit per sixteenth, 3 page units are 6 sixteenths.
  plan::draw::clear_planks(items, 1, 2);
  const std::vector<Item> want{
      Item::Line{{0, 50}, {84, 50}, Stroke::Plank},
      Item::Line{{116, 50}, {184, 50}, Stroke::Plank},
      Item::Line{{216, 50}, {300, 50}, Stroke::Plank},
      Item::Line{{0, 50}, {300, 50}, Stroke::Wall},
      Item::Line{{0, 0}, {300, 100}, Stroke::Plank},
      Item::Text{draw_clear_text({100, 50}, 10, 5)},
      Item::Line{{200, 0}, {200, 39}, Stroke::Furniture},
      Item::Line{{200, 61}, {200, 100}, Stroke::Furniture},
      Item::Text{draw_clear_text({200, 50}, 10, 5)},
  };
  EXPECT_EQ(items, want);
}

// At scale 1/1 the reach is 4 and the margin 3. With a gap of 3 the joist line starts at x 13,
// short of 10 + 4, so it joins the tall label and the plank is cut from -3 to 103. With a gap of 4
// it starts at 14, which isn't less than 14; the joist line then stands alone at y 5 and cuts just
// 2 to 8.
TEST(DrawClearPlanks, JoistMarkingsCloserThanFourUnitsGatherIntoOneBlock) {
  const Subject joist = Subject::Joist{0, 0};
  // A tall joist label from x 0 to 10 and y 0 to 100, and a short joist line g to its right: a
  // plank line past the short one is cut to the tall one's height only when the two gather.
  const auto beside = [&](std::int64_t g) {
    return std::vector<Item>{Item::Text{draw_clear_text({5, 50}, 5, 50, joist)},
                             Item::Line{{10 + g, 5}, {20 + g, 5}, Stroke::Joist},
                             Item::Line{{15 + g, -50}, {15 + g, 150}, Stroke::Plank}};
  };
  // A short label from x 30 to 40 too far for the tall one, then a joist line between them that
  // reaches both: the look-through starts again after each join, so all three gather.
  const std::vector<Item> bridged{Item::Text{draw_clear_text({5, 50}, 5, 50, joist)},
                                  Item::Text{draw_clear_text({35, 5}, 5, 5, joist)},
                                  Item::Line{{13, 5}, {27, 5}, Stroke::Joist},
                                  Item::Line{{35, -50}, {35, 150}, Stroke::Plank}};
  const struct {
    const char* what;
    std::vector<Item> items;
    Segments planks;
  } cases[] = {
      {"a gap of 3 gathers", beside(3), {{{18, -50}, {18, -3}}, {{18, 103}, {18, 150}}}},
      {"a gap of 4 exactly does not", beside(4), {{{19, -50}, {19, 2}}, {{19, 8}, {19, 150}}}},
      {"a far label joins through a line between",
       bridged,
       {{{35, -50}, {35, -3}}, {{35, 103}, {35, 150}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Item> items = c.items;
    plan::draw::clear_planks(items, 1, 1);
    Segments planks;
    // Joist lines come through the pass uncut, so the planks are picked out before comparing.
    for (const Item& i : items)
      if (const auto* l = i.as<Item::Line>(); l && l->stroke == Stroke::Plank)
        planks.emplace_back(l->a, l->b);
    EXPECT_EQ(planks, c.planks);
  }
}

// The text in the list at x 200 must not cut anything, since this pass looks at the labels it is
// handed. The one at x 100 spans 90..110 and, with a margin of 3, cuts 87 to 113.
TEST(DrawClearFurniture, CutsOnlyFurnitureLinesUnderTheGivenTexts) {
  const std::vector<Item> items{
      Item::Line{{0, 50}, {300, 50}, Stroke::Furniture},
      Item::Line{{0, 50}, {300, 50}, Stroke::Plank},
      Item::Text{draw_clear_text({200, 50}, 10, 5)},
  };
  std::vector<Item> cut = items;
  const std::vector<Label> marks{draw_clear_text({100, 50}, 10, 5)};
  plan::draw::clear_furniture(cut, marks, 1, 1);
  const std::vector<Item> want{
      Item::Line{{0, 50}, {87, 50}, Stroke::Furniture},
      Item::Line{{113, 50}, {300, 50}, Stroke::Furniture},
      Item::Line{{0, 50}, {300, 50}, Stroke::Plank},
      Item::Text{draw_clear_text({200, 50}, 10, 5)},
  };
  EXPECT_EQ(cut, want);

  std::vector<Item> same = items;
  plan::draw::clear_furniture(same, {}, 1, 1);
  EXPECT_EQ(same, items);
}

// The first text covers 105..125 by 105..115 and so meets both holes of room A; their boxes are
// expected without a margin, in the order of the room's list. The second ends at x 500, exactly on
// the side of the hole in room B, and touching counts.
TEST(DrawPostsUnder, TheBoxesOfHolesUnderAText) {
  plan::Plan plan;
  plan.groups.resize(2);
  plan::RoomShape a = plan::testing::rect("A", 0, 0, 400, 400);
  a.holes = {box_ring(100, 100, 120, 120), box_ring(110, 90, 130, 115)};
  plan::RoomShape b = plan::testing::rect("B", 400, 0, 800, 400);
  b.holes = {box_ring(500, 100, 520, 130)};
  plan.groups[0].rooms = {plan::testing::rect("E", -400, 0, 0, 400), a};
  plan.groups[1].rooms = {b};
  plan::RoomShape outside = plan::testing::rect("N", 0, 0, 800, 400);
  // This hole lies under the first text too, but it belongs to a neighbour, and its box must not
  // turn up in the answer.
  outside.holes = {box_ring(95, 95, 135, 135)};
  plan.neighbours = {outside};

  using Boxes = std::vector<std::pair<View, View>>;
  const struct {
    const char* what;
    Item item;
    Boxes boxes;
  } cases[] = {
      {"two holes of one room, overlapping, in order",
       Item::Text{draw_clear_text({115, 110}, 10, 5)},
       {{{100, 100}, {120, 120}}, {{110, 90}, {130, 115}}}},
      {"a box only touching a hole's side",
       Item::Text{draw_clear_text({490, 115}, 10, 5)},
       {{{500, 100}, {520, 130}}}},
      {"clear of every hole", Item::Text{draw_clear_text({300, 300}, 10, 5)}, {}},
      {"not a text", Item::Line{{0, 0}, {800, 400}, Stroke::Wall}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plan::draw::posts_under(plan, c.item), c.boxes);
  }
  // A plan with no rooms gives no boxes, however large the text.
  EXPECT_EQ(plan::draw::posts_under(plan::Plan{}, Item::Text{draw_clear_text({0, 0}, 1000, 1000)}),
            Boxes{});
}

}  // namespace

namespace {

// Coordinates where saturation and 128-bit products matter, and rings with too few, repeated or
// coinciding points: every kit function and pass answers without stopping, and the cut pieces
// stay on their lines.
TEST(DrawClearLimits, ExtremeCoordinatesAndDegenerateRings) {
  const std::int64_t big = std::int64_t{1} << 62;
  const std::int64_t values[] = {0,
                                 1,
                                 -1,
                                 big,
                                 -big,
                                 big + 3,
                                 -big - 3,
                                 draw_clear_most,
                                 draw_clear_least,
                                 draw_clear_most - 1};
  std::uint64_t state = 12345;
  const auto pick = [&] {
    // The state is unsigned, so the product wraps by rule instead of overflowing, and the sequence
    // repeats from run to run.
    state = state * 6364136223846793005u + 1442695040888963407u;
    // The low bits of such a generator repeat after short cycles, so the choice is made from the
    // high ones.
    return values[(state >> 33) % std::size(values)];
  };
  const auto point = [&] { return View{pick(), pick()}; };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    std::vector<View> ring;
    const int n = round % 5;
    // In every third round the ring is one point repeated, giving sides of no length. Its size
    // runs from 0 to 4, below and above the 3 points a polygon needs.
    for (int i = 0; i < n; ++i) ring.push_back(i > 0 && round % 3 == 0 ? ring.back() : point());
    const Bx box = Bx::of(std::vector<View>{point(), point()});
    // A negative half extent or growth can turn a box inside out: a half of -1 puts the lesser
    // side one past the centre and the greater side one before it. The cutters must cope with
    // these among ordinary boxes.
    const std::vector<Bx> boxes{box, Bx::around(point(), pick(), pick()), box.grown(pick())};
    (void)plan::draw::box_in_polygon(ring, box, pick());
    plan::RoomShape room = plan::testing::rect("R", pick(), pick(), pick(), pick());
    room.holes = {ring, {}};
    (void)plan::draw::over_its_hole(room, box);

    View a = point();
    // Sharing one coordinate with a keeps the line upright or level, so `clip_out` really cuts it
    // and the checks on its pieces apply.
    View b = round % 2 ? View{a.x, pick()} : View{pick(), a.y};
    for (const auto& [p, q] : plan::draw::clip_out(a, b, boxes)) {
      if (a.x == b.x) {
        // The strict comparison rules out pieces of no length and pieces running backwards.
        EXPECT_TRUE(p.x == a.x && q.x == a.x && p.y < q.y);
        EXPECT_TRUE(std::min(a.y, b.y) <= p.y && q.y <= std::max(a.y, b.y));
      } else {
        EXPECT_TRUE(p.y == a.y && q.y == a.y && p.x < q.x);
        EXPECT_TRUE(std::min(a.x, b.x) <= p.x && q.x <= std::max(a.x, b.x));
      }
    }
    // A fresh end frees the line from the axes, so the slanted cutter and the plank line below get
    // any direction.
    b = point();
    // A box blocks at most one stretch of the line, and a stretch can close at most one piece
    // before it; with the tail, that makes one piece more than there are boxes.
    EXPECT_LE(plan::draw::clip_out_slanted(a, b, boxes).size(), boxes.size() + 1);

    // The same ring serves as floor and light, in that order, so the light is recorded and the
    // patching code runs on degenerate rings too. A text stands last, and as the passes keep the
    // order of items, `items.back()` is still a text when it reaches `posts_under`.
    std::vector<Item> items{
        Item::Fill{ring, Ink::Carpet},
        Item::Fill{ring, Ink::WindowLight},
        Item::Line{a, b, Stroke::Plank},
        Item::Line{a, {a.x, b.y}, Stroke::Furniture},
        Item::Line{point(), point(), Stroke::Joist},
        Item::Text{draw_clear_text(point(), pick(), pick(), Subject::Joist{})},
        Item::Text{draw_clear_text(point(), pick(), pick())},
    };
    // The scale is drawn from the same values, so zero and negative parts occur. No result is
    // compared here; what counts is that the calls come back.
    plan::draw::clear_planks(items, pick(), pick());
    const std::vector<Label> labels{draw_clear_text(point(), pick(), pick())};
    plan::draw::clear_furniture(items, labels, pick(), pick());
    plan::Plan plan;
    plan.groups.resize(1);
    plan.groups[0].rooms = {room};
    (void)plan::draw::posts_under(plan, items.back());
  }
}

}  // namespace
