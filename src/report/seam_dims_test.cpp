#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "report/piece_marks.hpp"
#include "report/seams_test_util.hpp"

namespace report::seams {
namespace {

using namespace testing;
using plan::View;
using plan::draw::Bx;

const FakeMeasure dims_fake;

Look dims_paper_look() { return {dims_fake, 1, 1, plan::draw::Setup::seam_sheet()}; }

layout::RoomLay room_with(std::vector<layout::Seam> seams, job::Axis way = job::Axis::x) {
  auto r = drawn("Den", {}, way);
  r.seams = std::move(seams);
  return r;
}

PieceMarks dims_of(const plan::Plan& plan, const layout::Layout& layout,
                   std::vector<Bx> taken = {}) {
  PieceMarks marks;
  seam_dims(plan, layout, dims_paper_look(), taken, marks);
  return marks;
}

// A 10 ft by 8 ft room.
const std::vector<View> den = rect(0, 0, 1920, 1536);

TEST(SeamDims, ASeamIsMeasuredFromTheNearestWallAtAQuarterOfItsSpan) {
  struct Case {
    const char* what;
    layout::Seam seam;
    Segment line;
    std::string text;
    View centre;
    bool turned;
    std::pair<std::int64_t, std::int64_t> half;
  };
  // "3'0" measures 19 x 13 page units, "0'1" too.
  const Case cases[] = {
      {"vertical seam, text above the line",
       {{576, 0}, {576, 1536}},
       {{0, 384}, {576, 384}},
       "3'0",
       {288, 375},
       false,
       {9, 6}},
      {"horizontal seam, turned text left of the line",
       {{0, 576}, {1920, 576}},
       {{480, 0}, {480, 576}},
       "3'0",
       {471, 288},
       true,
       {6, 9}},
      {"too short for the text beside it: past the seam",
       {{20, 0}, {20, 1536}},
       {{0, 384}, {20, 384}},
       "0'1",
       {35, 375},
       false,
       {9, 6}},
  };
  const auto plan = one_room(den);
  for (const Case& c : cases) {
    const auto marks = dims_of(plan, layout_of({room_with({c.seam})}));
    ASSERT_EQ(marks.dims.size(), 1u) << c.what;
    EXPECT_EQ(marks.dims[0], c.line) << c.what;
    ASSERT_EQ(marks.labels.size(), 1u) << c.what;
    const auto& label = marks.labels[0];
    EXPECT_EQ(label.text, c.text) << c.what;
    EXPECT_EQ(label.centre, c.centre) << c.what;
    EXPECT_EQ(label.turned, c.turned) << c.what;
    EXPECT_EQ(label.half, c.half) << c.what;
    EXPECT_EQ(label.ink, plan::draw::Ink::Accent) << c.what;
    EXPECT_EQ(label.subject, plan::draw::Subject(plan::draw::Subject::SeamDim{0, 0})) << c.what;
  }
}

TEST(SeamDims, BlockedLinesMoveThroughTheFractionsThenToTheNextWall) {
  // A taken box on the line from the left wall at height t rules that line out.
  const auto block_at = [](std::int64_t t) { return Bx{100, t - 2, 110, t + 2}; };
  struct Case {
    std::vector<std::int64_t> blocked;
    Segment line;
  };
  const Case cases[] = {
      {{}, {{0, 384}, {576, 384}}},
      {{384}, {{0, 1152}, {576, 1152}}},
      {{384, 1152}, {{0, 192}, {576, 192}}},
      {{384, 1152, 192}, {{0, 1344}, {576, 1344}}},
      {{384, 1152, 192, 1344}, {{0, 768}, {576, 768}}},
      {{384, 1152, 192, 1344, 768}, {{1920, 384}, {576, 384}}},
  };
  const auto plan = one_room(den);
  const auto layout = layout_of({room_with({{{576, 0}, {576, 1536}}})});
  for (const Case& c : cases) {
    std::vector<Bx> taken;
    for (const auto t : c.blocked) taken.push_back(block_at(t));
    const auto marks = dims_of(plan, layout, taken);
    EXPECT_EQ(marks.dims, std::vector<Segment>{c.line}) << c.blocked.size();
  }
}

TEST(SeamDims, ANearerWallGoesFirstOnlyWhenItFacesHalfAsMuchOfTheSeam) {
  struct Case {
    const char* what;
    std::vector<View> outline;
    Segment line;
  };
  // The jog's wall at x 400 is 176 from the seam; the room's left wall 576.
  const Case cases[] = {
      {"jog faces a fifth of the seam",
       {{0, 0}, {1920, 0}, {1920, 1536}, {400, 1536}, {400, 1200}, {0, 1200}},
       {{0, 300}, {576, 300}}},
      {"jog faces more than half of it",
       {{0, 0}, {1920, 0}, {1920, 1536}, {400, 1536}, {400, 700}, {0, 700}},
       {{400, 909}, {576, 909}}},
  };
  for (const Case& c : cases) {
    const auto marks =
        dims_of(one_room(c.outline), layout_of({room_with({{{576, 0}, {576, 1536}}})}));
    EXPECT_EQ(marks.dims, std::vector<Segment>{c.line}) << c.what;
  }
}

TEST(SeamDims, ALineCrossingAnotherSeamOfTheRoomIsNotUsed) {
  const auto layout = layout_of({room_with({{{576, 0}, {576, 1536}}, {{300, 0}, {300, 1536}}})});
  const auto marks = dims_of(one_room(den), layout);
  const std::vector<Segment> want{{{1920, 384}, {576, 384}}, {{0, 384}, {300, 384}}};
  EXPECT_EQ(marks.dims, want);
}

TEST(SeamDims, ASlantedSeamGetsNoDimensionButLinesMayNotCrossIt) {
  // The slant crosses the quarter line at x 480, short of the seam; at three quarters it is past.
  const auto layout = layout_of({room_with({{{0, 0}, {1920, 1536}}, {{576, 0}, {576, 1536}}})});
  const auto marks = dims_of(one_room(den), layout);
  EXPECT_EQ(marks.dims, (std::vector<Segment>{{{0, 1152}, {576, 1152}}}));
}

TEST(SeamDims, AButtSeamIsMeasuredFromItsFillsEnd) {
  struct Case {
    const char* what;
    job::Axis way;
    layout::Butt butt;
    std::vector<Segment> lines;
  };
  const Case cases[] = {
      {"carpet along x", job::Axis::x, {{900, 200}, {900, 600}, 0, 0}, {{{300, 300}, {900, 300}}}},
      {"carpet along y", job::Axis::y, {{200, 900}, {600, 900}, 0, 0}, {{{300, 300}, {300, 900}}}},
      {"fill index past the list", job::Axis::x, {{900, 200}, {900, 600}, 1, 0}, {}},
  };
  for (const Case& c : cases) {
    auto room = room_with({}, c.way);
    layout::Fill fill;
    fill.start = units::Length{300};
    fill.length = units::Length{1200};
    room.fills = {fill};
    room.butts = {c.butt};
    const auto marks = dims_of(one_room(den), layout_of({room}));
    EXPECT_EQ(marks.dims, c.lines) << c.what;
  }
}

TEST(SeamDims, TextGoesBesideOnlyALineLongEnoughToHoldIt) {
  // A fill end inside the room leaves space beside a short line, yet the text must go past the
  // butt unless the line is at least the text's width plus two gaps (24 here).
  struct Case {
    std::int64_t butt_x;
    View centre;
  };
  for (const Case c : {Case{900, {915, 291}}, Case{904, {892, 291}}}) {
    auto room = room_with({});
    layout::Fill fill;
    fill.start = units::Length{880};
    room.fills = {fill};
    room.butts = {{{c.butt_x, 200}, {c.butt_x, 600}, 0, 0}};
    const auto marks = dims_of(one_room(den), layout_of({room}));
    ASSERT_EQ(marks.labels.size(), 1u) << c.butt_x;
    EXPECT_EQ(marks.labels[0].centre, c.centre) << c.butt_x;
  }
}

TEST(SeamDims, ALeaderThroughTheTextsSpotSendsItToTheNext) {
  // A piece label's leader running down through the spot above the line: a distance set there
  // would read as its piece's. The text goes below the line instead.
  const auto layout = layout_of({room_with({{{576, 0}, {576, 1536}}})});
  PieceMarks marks;
  marks.leaders = {{{288, 300}, {288, 378}}};
  std::vector<Bx> taken;
  seam_dims(one_room(den), layout, dims_paper_look(), taken, marks);
  ASSERT_EQ(marks.labels.size(), 1u);
  EXPECT_EQ(marks.dims[0], (Segment{{0, 384}, {576, 384}}));
  EXPECT_EQ(marks.labels[0].centre, (View{288, 393}));
}

TEST(SeamDims, ASeamKeepsItsDistanceOverALeaderWhenEverySpotHasOne) {
  // Leaders down through every spot of both walls' lines: beside the lines from the left wall
  // (x 288) and the right one (x 1248), and past the seam on either side (x 561 and 591). The
  // seam keeps its distance all the same, from the wall nearest it, where it would stand
  // without them; a leader through none of the spots of a line leaves it as it was.
  const auto layout = layout_of({room_with({{{576, 0}, {576, 1536}}})});
  const std::vector<Segment> every{{{288, 0}, {288, 1536}},
                                   {{561, 0}, {561, 1536}},
                                   {{591, 0}, {591, 1536}},
                                   {{1248, 0}, {1248, 1536}}};
  for (const std::size_t n : {std::size_t{4}, std::size_t{0}}) {
    PieceMarks marks;
    marks.leaders.assign(every.begin(), every.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<Bx> taken;
    seam_dims(one_room(den), layout, dims_paper_look(), taken, marks);
    ASSERT_EQ(marks.labels.size(), 1u) << n;
    EXPECT_EQ(marks.dims[0], (Segment{{0, 384}, {576, 384}})) << n;
    EXPECT_EQ(marks.labels[0].centre, (View{288, 375})) << n;
  }
}

TEST(SeamDims, AFlightsSplitLineIsNoSeamAndGetsNoDistance) {
  // A 3'0 flight of 10'0 split two steps from its top: measured from the flight's top, the
  // distance would read as the depth of the piece beside it.
  const std::vector<View> flight = rect(0, 0, 576, 1920);
  struct Case {
    const char* what;
    bool flight;
    std::size_t dims;
  };
  for (const Case& c : {Case{"the same floor as a room", false, 1}, Case{"a flight", true, 0}}) {
    auto room = room_with({{{0, 160}, {576, 160}}});
    if (c.flight) room.flight.emplace();
    std::vector<Bx> taken;
    PieceMarks marks;
    seam_dims(one_room(flight), layout_of({room}), dims_paper_look(), taken, marks);
    EXPECT_EQ(marks.dims.size(), c.dims) << c.what;
    EXPECT_EQ(marks.labels.size(), c.dims) << c.what;
    EXPECT_EQ(taken.size(), c.dims) << c.what;
  }
}

TEST(SeamDims, EachDimensionTextIsTakenForTheRoomsAfterIt) {
  // Two rooms of one plan drawn over each other: the second room's text can't sit where the
  // first one's does, so it goes below the same line.
  auto plan = one_room(den);
  plan.groups[0].rooms.push_back(plan.groups[0].rooms[0]);
  auto first = room_with({{{576, 0}, {576, 1536}}});
  auto second = room_with({{{576, 0}, {576, 1536}}});
  second.at = std::pair<std::size_t, std::size_t>{0, 1};
  auto outside = room_with({{{576, 0}, {576, 1536}}});
  outside.at = std::pair<std::size_t, std::size_t>{0, 7};  // not on the plan: passed over
  std::vector<Bx> taken;
  PieceMarks marks;
  seam_dims(plan, layout_of({first, second, outside}), dims_paper_look(), taken, marks);
  ASSERT_EQ(marks.dims.size(), 2u);
  EXPECT_EQ(marks.dims[0], (Segment{{0, 384}, {576, 384}}));
  EXPECT_EQ(marks.dims[1], (Segment{{0, 384}, {576, 384}}));
  EXPECT_EQ(marks.labels[0].centre, (View{288, 375}));
  EXPECT_EQ(marks.labels[1].centre, (View{288, 393}));
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0], Bx::of_label(marks.labels[0]));
}

}  // namespace
}  // namespace report::seams
