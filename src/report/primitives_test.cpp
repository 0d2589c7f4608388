/*
 * Checks the primitives from both sides: the calls that reach a recording writer, and the inked
 * box, lines, clips and operations left in `TRACK`. Tests that draw use a fixture that starts a
 * page and empties both logs, so expected lists hold only what the test itself caused. The radius,
 * path and stroke tests need no page and call the helpers directly.
 */
#include "report/primitives.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "report/pdf_fake.hpp"
#include "report/picture.hpp"

namespace report::draw {
namespace {

// A page of the recording writer with an empty page record.
struct OnPage : ::testing::Test {
  pdf::Fake doc;
  pdf::Surface* surface = nullptr;
  void SetUp() override {
    // `TRACK` outlives a single test, so it is emptied here and again in `TearDown`; leftover ink
    // or operations would upset the exact comparisons.
    TRACK.clear();
    surface = *doc.start_page(612, 792);
    // Drops whatever starting the page logged, so `calls` begins with the primitive under test.
    doc.calls.clear();
  }
  void TearDown() override { TRACK.clear(); }
};

constexpr Rgb primitives_black{0, 0, 0};

TEST_F(OnPage, LineWidensInkedKeepsWholePointsAndRecordsAnOpenLine) {
  const std::vector<V> pts = {{10, 10}, {20, 10}};
  line(*surface, pts, Brush{std::nullopt, 2.0f, primitives_black});
  // Half of width 2 is 1, so x runs from 10 - 1 to 20 + 1 and y from 10 - 1 to 10 + 1.
  EXPECT_EQ(TRACK.inked, (Span{9, 9, 21, 11}));
  EXPECT_EQ(TRACK.lines, (std::vector<std::vector<WholeV>>{{{10, 10}, {20, 10}}}));
  // An assertion rather than an expectation, so the test stops before indexing an operation that
  // isn't there.
  ASSERT_EQ(TRACK.ops.size(), 1u);
  EXPECT_EQ(TRACK.ops[0], Op(Op::Line{pts, std::nullopt, 2.0f, false, primitives_black}));
  EXPECT_EQ(doc.calls, (std::vector<std::string>{"stroke grey 0 width 2 M10,10 L20,10"}));
}

TEST_F(OnPage, LinePointsRoundHalfAwayFromZero) {
  const std::vector<V> pts = {{2.5f, -2.5f}, {-0.4f, 7.49f}};
  line(*surface, pts, Brush{std::pair{4.0f, 3.0f}, 1.0f, Rgb{255, 0, 0}});
  // Only the record is rounded: 2.5 becomes 3, -2.5 becomes -3, -0.4 becomes 0 and 7.49 becomes 7.
  // The writer's call below still carries the exact coordinates.
  EXPECT_EQ(TRACK.lines, (std::vector<std::vector<WholeV>>{{{3, -3}, {0, 7}}}));
  EXPECT_EQ(doc.calls.back(), "stroke rgb 1,0,0 width 1 dash 4,3 M2.5,-2.5 L-0.4,7.49");
}

TEST_F(OnPage, NothingToDrawRecordsNothing) {
  const std::vector<V> none;
  // The first point alone would give usable bounds, so this list shows that the path's refusal
  // comes before any widening of the inked box.
  const std::vector<V> bad = {{0, 0}, {NAN, 4}};
  line(*surface, none, Brush{});
  line(*surface, bad, Brush{});
  fill_poly(*surface, none, primitives_black);
  fill_poly(*surface, bad, primitives_black);
  EXPECT_FALSE(TRACK.inked);
  EXPECT_TRUE(TRACK.lines.empty());
  EXPECT_TRUE(TRACK.ops.empty());
  EXPECT_TRUE(doc.calls.empty());
}

TEST_F(OnPage, AFillOutsideTheClipIsRecordedButLeavesNoInk) {
  clip(*surface, {0, 0, 50, 50});
  const std::vector<V> tri = {{100, 100}, {120, 100}, {110, 120}};
  fill_poly(*surface, tri, Rgb{1, 2, 3});
  // The clip ends at 50 and the triangle begins at 100, so no part of its bounds is left to count
  // as ink.
  EXPECT_FALSE(TRACK.inked);
  ASSERT_EQ(TRACK.ops.size(), 2u);
  EXPECT_EQ(TRACK.ops[1], Op(Op::Fill{tri, Rgb{1, 2, 3}}));
  EXPECT_TRUE(TRACK.lines.empty());
  unclip(*surface);
  EXPECT_TRUE(TRACK.clips.empty());
  // Operation 0 is the clip and 1 the fill, so the unclip lands at 2.
  EXPECT_TRUE(TRACK.ops[2].as<Op::Unclip>());
  EXPECT_EQ(doc.calls.front(), "push clip 0,0 50x50");
  EXPECT_EQ(doc.calls.back(), "pop clip");
}

TEST_F(OnPage, NestedClipsInkOnlyWhatBothLetThrough) {
  clip(*surface, {0, 0, 100, 100});
  clip(*surface, {50, 50, 100, 100});
  const std::vector<V> sq = {{40, 40}, {80, 40}, {80, 80}, {40, 80}};
  fill_poly(*surface, sq, primitives_black);
  // The second clip spans 50 to 150, so both together let through 50 to 100; the square from 40 to
  // 80 keeps 50 to 80 on each axis.
  EXPECT_EQ(TRACK.inked, (Span{50, 50, 80, 80}));
  unclip(*surface);
  unclip(*surface);
  EXPECT_TRUE(TRACK.clips.empty());
}

// A refused clip box used to leave its unclip popping a clip that was never pushed (the
// writer's clip stack and the preview's Clip/Unclip pairs came apart).
TEST_F(OnPage, ARefusedClipAndItsUnclipDoNothing) {
  clip(*surface, {0, 0, 100, 100});
  // The zero width makes the writer refuse this box. The first `unclip` below belongs to it, so
  // the outer clip must still be in place afterwards.
  clip(*surface, {10, 10, 0, 20});
  unclip(*surface);
  EXPECT_EQ(TRACK.clips, (std::vector<Bx>{{0, 0, 100, 100}}));
  unclip(*surface);
  EXPECT_TRUE(TRACK.clips.empty());
  EXPECT_EQ(doc.calls, (std::vector<std::string>{"push clip 0,0 100x100", "pop clip"}));
  ASSERT_EQ(TRACK.ops.size(), 2u);
  EXPECT_TRUE(TRACK.ops[0].as<Op::Clip>());
  EXPECT_TRUE(TRACK.ops[1].as<Op::Unclip>());
}

TEST(Rounded, RadiusIsHeldToHalfTheShorterSideAndNeverNegative) {
  struct Case {
    Bx box;
    // `got` is the radius the box is expected to end up with, and `radius` the one asked for.
    float radius, got;
  };
  const Case cases[] = {
      {{0, 0, 100, 20}, 50, 10},  // semicircular ends
      {{0, 0, 100, 20}, 4, 4},    //
      {{0, 0, 100, 20}, -3, 0},   // square corners
      {{0, 0, NAN, 20}, 50, 10},  // a side that is not a number doesn't limit
      {{0, 0, 30, 100}, 40, 15},  //
  };
  for (const Case& c : cases) EXPECT_EQ(rounded_radius(c.box, c.radius), c.got);
}

TEST(Rounded, PathRunsClockwiseFromTheTopEdge) {
  auto square = rounded({1, 2, 10, 20}, 0);
  ASSERT_TRUE(square);
  // With radius 0 the corner curves are still emitted, but all their points coincide with the
  // corner, so the outline is a plain rectangle.
  EXPECT_EQ(pdf::path_words(*square),
            "M1,2 L11,2 C11,2 11,2 11,2 L11,22 C11,22 11,22 11,22 L1,22 C1,22 1,22 1,22 L1,2 "
            "C1,2 1,2 1,2 Z");
  auto pill = rounded({0, 0, 100, 20}, 50);
  ASSERT_TRUE(pill);
  // The radius of 50 is cut to 10, half the height, so the path starts at x = 10 on the top edge.
  EXPECT_EQ(pill->points().front(), (pdf::Point{10, 0}));
  // An infinite width puts the right edge at infinity, and the path is refused.
  EXPECT_FALSE(rounded({0, 0, INFINITY, 20}, 2));
}

TEST_F(OnPage, PictureDrawsStretchedAndRecordsTheSharedPicture) {
  auto pic = std::make_shared<const Picture>(*Picture::rgb({2, 1}, {1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(picture(*surface, pic, {10, 20, 40, 30}));
  // The offset travels in the transform and the picture is drawn at its origin, so the size is the
  // only geometry in the draw call.
  EXPECT_EQ(doc.calls, (std::vector<std::string>{"image 2x1", "push translate 10 20",
                                                 "draw_image 2x1 at 40x30", "pop transform"}));
  EXPECT_EQ(TRACK.inked, (Span{10, 20, 50, 50}));
  ASSERT_EQ(TRACK.ops.size(), 1u);
  EXPECT_EQ(TRACK.ops[0], Op(Op::Picture{pic, 10, 20, 40, 30}));
}

TEST_F(OnPage, PictureFailuresDrawAndRecordNothing) {
  auto pic = std::make_shared<const Picture>(*Picture::rgb({2, 1}, {1, 2, 3, 4, 5, 6}));
  struct Case {
    // Which writer call is to fail, counted from 0; with none set, the failure has to come from
    // the box.
    std::optional<std::size_t> fail_at;
    Bx box;
    const char* message;
  };
  const Case cases[] = {
      {0, {0, 0, 10, 10}, "The PDF couldn't be made: the measure sheet's picture failed."},
      {std::nullopt, {0, 0, 0, 10}, "page size won't do"},
      {std::nullopt, {0, 0, 10, NAN}, "page size won't do"},
  };
  for (const Case& c : cases) {
    // Each case needs its own log, since the count below expects exactly one call.
    doc.calls.clear();
    doc.fail_at = c.fail_at;
    auto got = picture(*surface, pic, c.box);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error(), c.message);
    EXPECT_EQ(doc.calls.size(), 1u);  // the image asked for, nothing drawn
    EXPECT_FALSE(TRACK.inked);
    EXPECT_TRUE(TRACK.ops.empty());
  }
}

// Equal components, here three times 0x55, give a grey paint, while 1, 2, 3 stays a colour.
TEST(Brush, StrokeIsGreyForEqualComponentsAndKeepsTheDash) {
  const pdf::Stroke s = stroke_of(Brush{std::pair{2.0f, 2.0f}, 1.5f, Rgb{0x55, 0x55, 0x55}});
  EXPECT_TRUE(s.paint.grey);
  EXPECT_EQ(s.width, 1.5f);
  EXPECT_EQ(s.dash, (std::array<float, 2>{2, 2}));
  EXPECT_FALSE(stroke_of(Brush{std::nullopt, 1, Rgb{1, 2, 3}}).paint.grey);
}

}  // namespace
}  // namespace report::draw
