// The tape measure's points snapped on the main-floor sample: a corner in reach, another room's
// wall, a corner lined up with, level and plumb legs, and Alt taking the point as it lies; the
// clicks that lay a tape; the rooms it snaps to, made once per revision; and its words. Lining a
// point up and its tie-breaks; the chip's rings and the squares along a tape it keeps off; the
// painted tape's guides, chip and words.
#include "grimsell/canvas/tape.hpp"
#include "grimsell/canvas/lining.hpp"
#include "grimsell/canvas/painting_test_util.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/canvas/tape_chip.hpp"
#include "grimsell/canvas/tape_paint.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"

#include "job/job.hpp"
#include "plan/edit/editor.hpp"
#include "plan/other_walls.hpp"
#include "plan/plan.hpp"
#include "plan/snap_points.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace grimsell {
namespace {

using geom::Point;
namespace w = plan::walls_;

// The members depend on their order: plan refers into editor, and others and corners are worked
// out from plan, so moving editor below them would read it before it is made. Lengths here are
// sixteenths of an inch, so 16 is an inch and 192 a foot.
struct TapeOnPlan : ::testing::Test {
  plan::Editor editor = test_samples::sample_editor("2026-10-02_main-floor");
  const plan::Plan& plan = editor.plan;
  std::vector<w::Other> others = w::others(plan, units::Length{0});
  std::vector<std::pair<std::string, Point>> corners = plan_corners(plan);

  // The rightmost corner of the plan (the first of them), and the lowest y of every corner.
  Point right() const {
    return std::ranges::max_element(corners, {}, [](const auto& c) { return c.second.x; })->second;
  }
  std::int64_t lowest() const {
    return std::ranges::min_element(corners, {}, [](const auto& c) { return c.second.y; })
        ->second.y;
  }
  // Below and right of the whole plan, on whole inches, where nothing snaps or lines up.
  Point away() const {
    // 20 feet right and 30 feet down, y running up in the frame. Both coordinates are rounded to
    // the inch first, so snapping to whole inches leaves this point where it is.
    return {units::Length{right().x}.round_inch().v + 20 * 192,
            units::Length{lowest()}.round_inch().v - 30 * 192};
  }
  plan::View on_plan(Point p) const { return w::from_frame(plan, p); }
  TapeAim aim(Point at, std::optional<Point> start = std::nullopt, std::int64_t reach = 8,
              bool free = false) const {
    return tape_aim(plan, others, reach, start, on_plan(at), free);
  }
};

TEST_F(TapeOnPlan, TheCornersAreEveryRoomsInPlanOrderWithTheirOwnersWords) {
  ASSERT_FALSE(corners.empty());
  const plan::RoomShape& first = plan.groups[0].rooms[0];
  ASSERT_GE(first.outline.size(), 3u);
  // Corner labels count from 1 while the list counts from 0: entry 2 is the first room's third
  // corner.
  EXPECT_EQ(corners[2].first, job::possessive(first.name) + " corner 3");
  EXPECT_EQ(corners[2].second, w::to_frame(plan, first.outline[2]));
}

TEST_F(TapeOnPlan, APointSnapsToACornerOrAWallInReachOrLinesUpWithACorner) {
  const Point c = right();
  // A corner in reach on both axes is taken exactly, with nothing lined up.
  const TapeAim corner = aim({c.x + 3, c.y - 2});
  EXPECT_EQ(corner.point, c);
  EXPECT_TRUE(corner.lined.empty());
  EXPECT_TRUE(corner.words) << "a corner lies on its room's wall";
  EXPECT_EQ(aim({c.x + 9, c.y}).point == c, false) << "just past the reach";

  // A first point near another room's wall lands on it, on whole inches from its corner.
  const auto faces = w::line_faces(others);
  // A plumb wall over 1000 sixteenths long, a little over 5 feet, so its middle is about 500 or
  // more from either end and its own corners stay out of the reach of 8.
  const auto face = std::ranges::find_if(faces, [](const auto& f) {
    const auto& [room, a, b] = f;
    return a.x == b.x && std::llabs(a.y - b.y) > 1000;
  });
  ASSERT_NE(face, faces.end());
  const auto& [room, a, b] = *face;
  const Point mid{a.x, (a.y + b.y) / 2 + 5};
  const TapeAim on = aim({mid.x + 4, mid.y});
  EXPECT_EQ(on.point.x, a.x);
  EXPECT_TRUE(on.words);
  EXPECT_TRUE(on.lined.empty());
  // Either end may be the one counted from; a remainder of 0 holds whichever side the point lies,
  // as % gives 0 for negative multiples too.
  EXPECT_TRUE((on.point.y - a.y) % 16 == 0 || (on.point.y - b.y) % 16 == 0);

  // Far below the plan, near the rightmost corners' line, the point lines up with it; the
  // nearest along that line is their lowest end.
  const Point far{c.x + 5, lowest() - 30 * 192};
  // The point is 5 off the corner's line and the reach is 40, so x moves by 5 and y only rounds to
  // the inch.
  const TapeAim lined = aim(far, std::nullopt, 40);
  EXPECT_EQ(lined.point.x, c.x);
  EXPECT_EQ(lined.point.y, units::Length{far.y}.round_inch().v);
  ASSERT_EQ(lined.lined.size(), 1u);
  // right() gives the first of the corners at this x, which needn't be the lowest; the guide goes
  // to the lowest, being nearest to a point below the plan.
  std::int64_t low = c.y;
  for (const auto& [label, p] : corners)
    if (p.x == c.x) low = std::min(low, p.y);
  EXPECT_EQ(lined.lined[0], (Point{c.x, low}));
  ASSERT_TRUE(lined.words);
  EXPECT_EQ(lined.words->rfind("lined up with ", 0), 0u) << *lined.words;

  // With Alt nothing snaps: whole inches from the plan's origin, no words, no guides.
  for (const std::optional<Point> start : {std::optional<Point>{}, std::optional<Point>{far}}) {
    const plan::View at = on_plan({c.x + 12, c.y + 12});
    const TapeAim free = tape_aim(plan, others, 8, start, at, true);
    // The editor's own rounding gives the expected point, taken back to the frame to compare. The
    // loop runs once as a first point and once with a start, to show that the level and plumb hold
    // is off too.
    const auto [x, y] = plan::edit::frame_inch(plan, at.x, at.y, true, true);
    EXPECT_EQ(free.point, w::to_frame(plan, {x, y}));
    EXPECT_NE(free.point, c);
    EXPECT_FALSE(free.words);
    EXPECT_TRUE(free.lined.empty());
  }
}

TEST_F(TapeOnPlan, ASecondPointNearlyLevelOrPlumbIsHeldSoAndADiagonalIsNot) {
  // Starting clear of the plan leaves the level and plumb rule, besides whole-inch rounding, as
  // the only thing that can move the second point.
  const Point s = away();
  struct Case {
    const char* what;
    Point at;
    Point want;
  };
  // With a reach of 40, 30 off level is pulled to 0 and 64 off is kept. The diagonal is 32 off on
  // both axes, within the reach on each, and still keeps both. The kept legs are whole inches (32
  // is 2, 64 is 4, 1600 is 100), so rounding doesn't blur the result.
  const Case cases[] = {
      {"off level by less than the reach", {s.x + 1600, s.y + 30}, {s.x + 1600, s.y}},
      {"off plumb by less than the reach", {s.x - 30, s.y - 1600}, {s.x, s.y - 1600}},
      {"a diagonal keeps both legs", {s.x + 32, s.y - 32}, {s.x + 32, s.y - 32}},
      {"past the reach keeps both legs", {s.x + 1600, s.y + 64}, {s.x + 1600, s.y + 64}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const TapeAim end = aim(k.at, s, 40);
    EXPECT_EQ(end.point, k.want);
    EXPECT_TRUE(end.lined.empty());
  }
}

TEST_F(TapeOnPlan, ClicksSetTheStartThenTheEndAndAThirdStartsAgain) {
  measure::Tape tape;
  const Point s = away();
  tape.click(plan, others, 8, on_plan(s), false);
  ASSERT_TRUE(tape.start);
  EXPECT_EQ(tape.start->point, s);
  EXPECT_FALSE(tape.end);
  // 5 sixteenths is under half an inch and rounds back onto the first point.
  tape.click(plan, others, 8, on_plan({s.x + 5, s.y}), false);
  EXPECT_FALSE(tape.end) << "a second click that snaps onto the first point does nothing";
  tape.click(plan, others, 8, on_plan({s.x + 1600, s.y + 3}), false);
  ASSERT_TRUE(tape.end);
  EXPECT_EQ(tape.end->point, (Point{s.x + 1600, s.y}));
  tape.click(plan, others, 8, on_plan({s.x + 320, s.y - 320}), false);
  ASSERT_TRUE(tape.start);
  EXPECT_EQ(tape.start->point, (Point{s.x + 320, s.y - 320}));
  EXPECT_FALSE(tape.end) << "a third click starts a new tape";

  // Replaces the tape just begun. The end is 3 off plumb over 50 inches and so takes the start's
  // x.
  tape.dragged(plan, others, 8, on_plan(s), on_plan({s.x + 3, s.y - 800}), false);
  ASSERT_TRUE(tape.start && tape.end);
  EXPECT_EQ(tape.start->point, s);
  EXPECT_EQ(tape.end->point, (Point{s.x, s.y - 800})) << "held plumb";
  EXPECT_TRUE(tape.drop_in_hand());
  EXPECT_FALSE(tape.start || tape.end);
  EXPECT_FALSE(tape.drop_in_hand());
}

TEST_F(TapeOnPlan, TheRoomsAreMadeAgainOnlyWhenTheRevisionChanges) {
  measure::Tape tape;
  const measure::Rooms first = tape.rooms(plan, 7);
  ASSERT_TRUE(first);
  // The lists are compared by content here and the pointers by address below: a match of address
  // shows nothing was made again.
  EXPECT_EQ(*first, others);
  EXPECT_EQ(tape.rooms(plan, 7), first) << "the same list, shared";
  // Same plan, new key: the key alone decides. `first` still holds the old list, so its address
  // can't be used again for the new one and the pointers must differ.
  const measure::Rooms again = tape.rooms(plan, 8);
  EXPECT_NE(again, first);
  EXPECT_EQ(tape.rooms_key, 8u);
}

TEST(TapeWords, TheLengthToTheInchAndTheLegsOnlyOnASlant) {
  constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
  struct Case {
    Point a, b;
    std::optional<measure::TapeWords> want;
  };
  // 2400 sixteenths are 150 inches, 12'6. Legs of 576 and 768 give 960, 5'0 by the 3-4-5 triangle.
  // A rise of just 3 sixteenths still makes a slant, though it reads 0'0 down. In the last two, a
  // leg of twice the largest value won't fit, and two legs that do fit make a length about 1.41
  // times the largest value.
  const Case cases[] = {
      {{0, 0}, {192, 0}, measure::TapeWords{"1'0", std::nullopt}},
      {{10, 10}, {10, -2390}, measure::TapeWords{"12'6", std::nullopt}},
      {{0, 0}, {576, -768}, measure::TapeWords{"5'0", "3'0 across, 4'0 down"}},
      {{0, 0}, {192, 3}, measure::TapeWords{"1'0", "1'0 across, 0'0 down"}},
      {{-big, 0}, {big, 0}, std::nullopt},
      {{0, 0}, {big, big}, std::nullopt},
  };
  for (const Case& k : cases) EXPECT_EQ(measure::tape_words(k.a, k.b), k.want);
  EXPECT_EQ(measure::tape_sentence({"5'0", "3'0 across, 4'0 down"}), "5'0, 3'0 across, 4'0 down");
  EXPECT_EQ(measure::tape_sentence({"1'0", std::nullopt}), "1'0");
}

TEST(LinedUp, TheNearestLineWinsThenTheNearerAlongThenTheKindThenTheEarlier) {
  // A corner is a line with no second point; `face` fills in both ends and has kind 1.
  const auto corner = [](std::string label, Point at, std::uint8_t kind) {
    return Target{std::move(label), Line{at, std::nullopt}, kind};
  };
  const auto face = [](std::string label, Point a, Point b) {
    return Target{std::move(label), Line{a, b}, 1};
  };
  struct Case {
    const char* what;
    std::vector<Target> targets;
    std::int64_t reach;
    bool across, down;
    Point want;
    std::vector<Lined> lined;
  };
  const Point p{100, 100};
  // In the second case 103 and 97 are both 3 off, so 20 along beats 200. Where a face at 104 meets
  // a corner at 96, both are 4 off: the face counts to its far end, 100 along, and the corner at
  // 70 wins. With reach -8, 109 is 9 off and stays out, while 93 is 7 off. For "down wall", the
  // point has moved to (106, 98), so the end at 90 is 8 away and the one at 500 is 402.
  const Case cases[] = {
      {"the nearer line wins, whatever its along distance",
       {corner("far along", {103, 900}, 2), corner("near along", {104, 100}, 2)},
       8,
       true,
       false,
       {103, 100},
       {{"far along", {103, 900}}}},
      {"on equal lines the one nearer along wins",
       {corner("far", {103, 300}, 0), corner("near", {97, 120}, 2)},
       8,
       true,
       false,
       {97, 100},
       {{"near", {97, 120}}}},
      {"then the smaller kind: a corner of the drawing, a wall, another room's corner",
       {corner("other corner", {103, 140}, 2), face("wall", {103, 140}, {103, 400}),
        corner("own corner", {103, 60}, 0)},
       8,
       true,
       false,
       {103, 100},
       {{"own corner", {103, 60}}}},
      {"a wall beats another room's corner at the same place",
       {corner("other corner", {103, 140}, 2), face("wall", {103, 140}, {103, 400})},
       8,
       true,
       false,
       {103, 100},
       {{"wall", {103, 140}}}},
      {"then the earlier target",
       {corner("first", {103, 140}, 2), corner("second", {103, 60}, 2)},
       8,
       true,
       false,
       {103, 100},
       {{"first", {103, 140}}}},
      {"past the reach nothing lines up; a negative reach counts as its size",
       {corner("beyond", {109, 109}, 2), corner("within", {100, 93}, 2)},
       -8,
       true,
       true,
       {100, 93},
       {{"within", {100, 93}}}},
      {"a face beside the point is along by its far end, as ruled, so a corner nearer wins",
       {face("wall", {104, 0}, {104, 190}), corner("corner", {96, 170}, 2)},
       8,
       true,
       false,
       {96, 100},
       {{"corner", {96, 170}}}},
      {"a face lines up only along itself, and only when square",
       {face("across", {0, 103}, {500, 103}), face("slant", {102, 0}, {103, 400})},
       8,
       true,
       true,
       {100, 103},
       {{"across", {0, 103}}}},
      {"the down axis starts from the moved point; one corner for both is listed once",
       {corner("both", {105, 96}, 2)},
       8,
       true,
       true,
       {105, 96},
       {{"both", {105, 96}}}},
      {"a face's reference is its end nearer the moved point",
       {face("down wall", {106, 500}, {106, 90}), corner("level", {0, 98}, 2)},
       8,
       true,
       true,
       {106, 98},
       {{"down wall", {106, 90}}, {"level", {0, 98}}}},
      {"only the axes allowed move",
       {corner("x", {104, 0}, 2), corner("y", {0, 95}, 2)},
       8,
       false,
       true,
       {100, 95},
       {{"y", {0, 95}}}},
  };
  for (const Case& k : cases) {
    // A fresh copy for each case, because lined_up moves the point it is given; the point is
    // checked after the call for that reason.
    Point at = p;
    EXPECT_EQ(lined_up(k.targets, k.reach, at, k.across, k.down), k.lined) << k.what;
    EXPECT_EQ(at, k.want) << k.what;
  }
}

// The top-left corners the chip rule takes, worked out in the test from the ring rule.
TEST(TapeChip, TheRingsAreTriedInTheirOrderInsideTheViewAndClearOfTheBoxes) {
  const ui::Vec size{60, 30};
  struct Case {
    const char* what;
    ui::Rect view;
    ui::Vec anchor;
    std::vector<ScreenBox> boxes;
    ui::Vec want;
  };
  const ui::Rect wide{{0, 0}, {1000, 800}};
  const ui::Rect low{{0, 0}, {1000, 40}};  // room beside the anchor only
  const ui::Rect slim{{0, 0}, {70, 800}};  // room above and below the anchor only
  // Spots follow from the 60 by 30 chip. At x = 940 the right side would end at 940 + 14 + 60 =
  // 1014, past 996, so the chip goes to 940 - 14 - 60 = 866. The low view leaves 4 to 36 to stand
  // in, and only the sides fit, at 20 - 15 = 5. The box over the anchor ends at 550: 54 out, less
  // the 6 the chip is grown by, starts at 548 and still meets it, so 62 is the first clear ring.
  const Case cases[] = {
      {"below right", wide, {500, 400}, {}, {514, 414}},
      {"below left, at the right edge", wide, {940, 400}, {}, {866, 414}},
      {"below left, the first spot taken", wide, {500, 400}, {{540, 430, 560, 440}}, {426, 414}},
      {"above right, the first two taken",
       wide,
       {500, 400},
       {{540, 430, 560, 440}, {440, 430, 460, 440}},
       {514, 356}},
      {"above left, the first three taken",
       wide,
       {500, 400},
       {{540, 430, 560, 440}, {440, 430, 460, 440}, {540, 360, 560, 370}},
       {426, 356}},
      {"right, the four corners taken",
       wide,
       {500, 400},
       {{540, 430, 560, 440}, {440, 430, 460, 440}, {540, 360, 560, 370}, {440, 360, 460, 370}},
       {514, 385}},
      {"above right, at the bottom edge", wide, {500, 760}, {}, {514, 716}},
      {"above left, at the bottom right corner", wide, {940, 760}, {}, {866, 716}},
      {"right, in a low view", low, {500, 20}, {}, {514, 5}},
      {"left, in a low view at its right edge", low, {940, 20}, {}, {866, 5}},
      {"below, in a slim view", slim, {35, 400}, {}, {5, 414}},
      {"above, in a slim view at its bottom", slim, {35, 760}, {}, {5, 716}},
      {"the first ring clear of a box over the anchor: 62 out",
       wide,
       {500, 400},
       {{450, 350, 550, 450}},
       {562, 462}},
      {"everything covered alike: the earliest spot",
       wide,
       {500, 400},
       {{0, 0, 1000, 800}},
       {514, 414}},
  };
  // In the last case each spot tried covers the whole grown chip, 72 by 42, so the tie goes to the
  // first.
  for (const Case& k : cases)
    EXPECT_EQ(measure::tape_chip_spot(k.view, k.boxes, k.anchor, size), k.want) << k.what;
  // A view the chip can't fit in: the canvas's own chip rule places it.
  const ui::Rect tiny{{0, 0}, {40, 20}};
  EXPECT_EQ(measure::tape_chip_spot(tiny, {}, {20, 10}, size),
            chip_spot(tiny, {}, {20, 10}, 60, 30));
}

// Every square along the tape, as the rule puts them, that lies within 12 points of the view.
std::vector<ScreenBox> tape_test_every_square(const ui::Rect& view, ui::Vec s, ui::Vec d) {
  // Tries each index along the tape with no clipping, as a slow check on tape_squares; it suits
  // short tapes only.
  std::vector<ScreenBox> squares;
  const double len = std::hypot(double{d.x}, double{d.y});
  const double n = std::max(1.0, std::ceil(len / 8.0));
  for (double i = 0; i <= n; ++i) {
    // Worked in double and narrowed once at the end, as in tape_squares, because the boxes are
    // compared exactly.
    const float x = static_cast<float>(s.x + d.x * (i / n));
    const float y = static_cast<float>(s.y + d.y * (i / n));
    if (x < view.min.x - 12 || x > view.min.x + view.size.x + 12 || y < view.min.y - 12 ||
        y > view.min.y + view.size.y + 12)
      continue;
    squares.push_back({x - 4, y - 4, x + 4, y + 4});
  }
  return squares;
}

TEST(TapeChip, OnlyTheSquaresNearTheViewAreVisitedHoweverLongTheTape) {
  const ui::Rect view{{100, 50}, {800, 600}};
  struct Case {
    ui::Vec s, d;
  };
  const Case cases[] = {
      {{200, 200}, {300, 100}},     // wholly inside
      {{-400, 300}, {1800, -50}},   // across, both ends outside
      {{500, 300}, {0, 0}},         // a point: one square for each end
      {{80, 40}, {-500, -300}},     // just outside, leaving
      {{95, 300}, {0, 3}},          // shorter than a square's spacing
      {{-2000, -2000}, {100, 50}},  // nowhere near
  };
  for (const Case& k : cases)
    EXPECT_EQ(measure::tape_squares(view, k.s, k.d), tape_test_every_square(view, k.s, k.d))
        << k.s.x << "," << k.s.y << " by " << k.d.x << "," << k.d.y;

  // 40,000 feet at zoom 64 through the view: tens of millions of squares along the tape, of which
  // only those crossing the view (1,000 points across it, one every 8) are visited.
  const float far = 40000.0f * 192.0f * 64.0f;
  // The tape runs 3 down for each 4 across, through (0, 0). It enters the grown view at x = 88 and
  // leaves at y = 662, x about 883: some 993 long, or about 124 squares, which the bounds below
  // bracket.
  const std::vector<ScreenBox> long_tape =
      measure::tape_squares(view, {-far, -far * 0.75f}, {2 * far, 1.5f * far});
  EXPECT_GT(long_tape.size(), 100u);
  EXPECT_LT(long_tape.size(), 135u);
  const float nan = std::nanf("");
  EXPECT_TRUE(measure::tape_squares(view, {nan, 0}, {10, 10}).empty());
  EXPECT_TRUE(measure::tape_squares(view, {0, 0}, {INFINITY, 10}).empty());
}

// ui::recorder points into this fixture, so it must be cleared before `drawn` is destroyed, or
// later painting would write to a dead vector.
struct TapePainting : test_painting::PaintFrame {
  plan::Editor editor = test_samples::sample_editor("2026-10-02_main-floor");
  const plan::Plan& plan = editor.plan;
  std::vector<ui::Drawn> drawn;
  TapePainting() { ui::recorder = &drawn; }
  ~TapePainting() override { ui::recorder = nullptr; }
  Pen pen(ImDrawList& list) {
    Camera c;
    // A quarter of a pixel to a sixteenth: a foot is 48 pixels.
    c.scale = 0.25f;
    c.offset = {100, 50};
    return Pen{c, list, look, look.light, installed.fonts, ui::Zoom{}, {{0, 0}, {800, 600}}};
  }
  TapeAim at(Point p, std::optional<std::string> words = std::nullopt) {
    return {{}, std::move(words), p};
  }
};

TEST_F(TapePainting, TheChipReadsTheLengthThenTheLegsThenTheFollowedEndsWordsByThePointer) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  // Starts from a chosen spot on the screen, (300, 300), and works back to the frame, so that the
  // chip's place can be reckoned in pixels below.
  const Point a = plan::walls_::to_frame(plan, plan_from_screen(p.camera, {0, 0}, {300, 300}));
  const Point b{a.x + 576, a.y - 768};
  const std::vector<ScreenBox> boxes{{500, 100, 560, 130}};

  const auto laid =
      measure::paint_tape(p, plan, at(a), at(b, "on Kitchen's wall"), std::nullopt, boxes);
  ASSERT_TRUE(laid);
  EXPECT_EQ(laid->sentence, "5'0, 3'0 across, 4'0 down");
  ASSERT_EQ(drawn.size(), 2u) << "no snap words once the end is laid";
  EXPECT_EQ(drawn[0].label, "5'0");
  EXPECT_EQ(drawn[1].label, "3'0 across, 4'0 down");
  // Measured with the same fonts and zoom as the painter, so the sizes below don't depend on a
  // particular font.
  const ImVec2 length =
      ui::measure(installed.fonts,
                  app::theme::Font::job(look.type_ramp.strong, "5'0", look.light.ink), ui::Zoom{});
  const ImVec2 legs = ui::measure(
      installed.fonts,
      app::theme::Font::job(look.type_ramp.small, "3'0 across, 4'0 down", look.light.muted),
      ui::Zoom{});
  const ScreenBox& chip = laid->chip;
  EXPECT_FLOAT_EQ(chip.max_x - chip.min_x, std::max(length.x, legs.x) + 16);
  EXPECT_FLOAT_EQ(chip.max_y - chip.min_y, length.y + legs.y + 1 + 8);
  EXPECT_FLOAT_EQ(drawn[0].rect.min.y, chip.min_y + 4);
  EXPECT_FLOAT_EQ(drawn[1].rect.min.y, chip.min_y + 4 + length.y + 1);
  EXPECT_FLOAT_EQ(drawn[0].rect.min.x + drawn[0].rect.size.x / 2, (chip.min_x + chip.max_x) / 2);
  // By the middle of the tape, clear of the tape's squares and the box given.
  const ui::Vec s{300, 300};
  const ui::Vec e{300 + 576 * 0.25f, 300 + 768 * 0.25f};  // y runs down on the screen
  // Places the chip again from the public pieces. The list is built in paint_tape's order: the
  // given box grown by 3, then the walls, then the tape's squares, so sums of covered area round
  // alike.
  EXPECT_EQ(chip, ([&] {
              std::vector<ScreenBox> clear{{497, 97, 563, 133}};
              for (const ScreenBox& w : measure::wall_boxes(p, plan)) clear.push_back(w);
              for (const ScreenBox& q : measure::tape_squares(p.view, s, {e.x - s.x, e.y - s.y}))
                clear.push_back(q);
              const ui::Vec at =
                  measure::tape_chip_spot(p.view, clear, {(s.x + e.x) / 2, (s.y + e.y) / 2},
                                          {chip.max_x - chip.min_x, chip.max_y - chip.min_y});
              return ScreenBox{at.x, at.y, chip.max_x - chip.min_x + at.x,
                               chip.max_y - chip.min_y + at.y};
            }()));

  // Following the pointer: the chip by it, with the end's words last; a level tape, no legs.
  drawn.clear();
  const Point level{a.x + 192, a.y};
  const auto following = measure::paint_tape(
      p, plan, at(a), at(level, "lined up with Kitchen's corner 2"), ui::Vec{700, 500}, {});
  ASSERT_TRUE(following);
  EXPECT_EQ(following->sentence, "1'0");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].label, "lined up with Kitchen's corner 2");

  // No end, or a length past the range: no chip and no words.
  drawn.clear();
  EXPECT_FALSE(measure::paint_tape(p, plan, at(a), std::nullopt, std::nullopt, {}));
  constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
  // The leg is twice the largest value, so tape_words gives none. Nothing is recorded, because the
  // chip's lines are noted only when it is painted.
  EXPECT_FALSE(measure::paint_tape(p, plan, at({-big, 0}), at({big, 0}), std::nullopt, {}));
  EXPECT_TRUE(drawn.empty());
  ImGui::EndFrame();
}

TEST_F(TapePainting, WallBoxesAreTheThinWallsGrownByThree) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  const std::vector<ScreenBox> boxes = measure::wall_boxes(p, plan);
  std::size_t sides = 0;
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms) sides += r.outline.size();
  ASSERT_FALSE(boxes.empty());
  EXPECT_LE(boxes.size(), sides);
  for (const ScreenBox& b : boxes) EXPECT_TRUE(b.max_x - b.min_x < 12 || b.max_y - b.min_y < 12);
  // A level wall is a box 6 points tall round it.
  const plan::RoomShape& room = plan.groups[0].rooms[0];
  for (std::size_t i = 0; i < room.outline.size(); ++i) {
    const plan::View a = room.outline[i], b = room.outline[(i + 1) % room.outline.size()];
    // Only exactly level walls are checked: both ends share a y, so the box is 3 + 3 = 6 tall,
    // under 12, and must be in the list.
    if (a.y != b.y) continue;
    const ImVec2 sa = p.screen(a), sb = p.screen(b);
    const ScreenBox want{std::min(sa.x, sb.x) - 3, sa.y - 3, std::max(sa.x, sb.x) + 3, sa.y + 3};
    EXPECT_NE(std::ranges::find(boxes, want), boxes.end());
  }
  ImGui::EndFrame();
}

}  // namespace
}  // namespace grimsell
