#include "report/cut_labels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "report/ctx_test_util.hpp"

namespace report::draw {
namespace {

using units::Length;

cut::Slot slot_at(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t l, bool nested) {
  cut::Slot s;
  s.piece = "1.1";
  s.room = "Den";
  s.across = Length{x};
  s.along = Length{y};
  s.width = Length{w};
  s.length = Length{l};
  s.cut = s.length;
  s.nested = nested;
  return s;
}

LabelRoom room_of(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1) {
  return {Length{x0}, Length{x1}, Length{y0}, Length{y1}};
}

TEST(LabelRoom, IsTheLargestClearRectangleBetweenNestedCuts) {
  struct Case {
    const char* what;
    std::vector<cut::Slot> slots;  // the first is the one asked about
    LabelRoom room;
  };
  const Case cases[] = {
      {"no nested cut", {slot_at(100, 50, 20, 10, false)}, room_of(100, 120, 50, 60)},
      {"a nested cut is its own room",
       {slot_at(108, 50, 12, 10, true), slot_at(100, 50, 20, 10, false)},
       room_of(108, 120, 50, 60)},
      {"the right-hand 8 nested",
       {slot_at(100, 50, 20, 10, false), slot_at(112, 50, 8, 10, true)},
       room_of(100, 112, 50, 60)},
      {"a nested cut only touching the edge doesn't count",
       {slot_at(100, 50, 20, 10, false), slot_at(120, 50, 8, 10, true)},
       room_of(100, 120, 50, 60)},
      // A 10 x 10 host with a 2 x 2 nested cut in the middle: left 4 x 10 and right 4 x 10 tie,
      // the left one (smaller xa) is found first; top and bottom are 10 x 4 too, found later.
      {"equal areas keep the first found",
       {slot_at(0, 0, 10, 10, false), slot_at(4, 4, 2, 2, true)},
       room_of(0, 4, 0, 10)},
      {"nothing free keeps the whole rectangle",
       {slot_at(0, 0, 10, 10, false), slot_at(0, 0, 10, 10, true)},
       room_of(0, 10, 0, 10)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(label_room(c.slots, c.slots[0]), c.room) << c.what;
  }
}

geom::Shape square_with_post(std::int64_t side, std::int64_t x0, std::int64_t y0,
                             std::int64_t post) {
  const geom::Ring hole{{x0, y0}, {x0 + post, y0}, {x0 + post, y0 + post}, {x0, y0 + post}};
  return geom::Shape::with_holes({{0, 0}, {side, 0}, {side, side}, {0, side}}, {hole});
}

TEST(FloorRoom, IsTheLargestRectangleOfTheFloorClearOfNestedCuts) {
  struct Case {
    const char* what;
    std::optional<geom::Shape> outline;
    std::vector<cut::Slot> nested;
    std::optional<LabelRoom> room;
  };
  const geom::Ring cut{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  // Waste in the cut's top left corner, beside the piece's notch.
  const geom::Ring notched{{30, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}, {30, 50}};
  const Case cases[] = {
      {"no outline", std::nullopt, {}, std::nullopt},
      {"an outline filling the cut", geom::Shape::simple(cut), {}, room_of(0, 100, 0, 100)},
      // Left, right, top and bottom of the post are 40 x 100 or 100 x 40 alike: the left one
      // is found first.
      {"a post in the middle", square_with_post(100, 40, 40, 20), {}, room_of(0, 40, 0, 100)},
      {"a notch's waste", geom::Shape::simple(notched), {}, room_of(30, 100, 0, 100)},
      {"a nested cut on the right",
       geom::Shape::simple(cut),
       {slot_at(70, 0, 30, 100, true)},
       room_of(0, 70, 0, 100)},
  };
  for (const Case& c : cases) {
    std::vector<cut::Slot> slots{slot_at(0, 0, 100, 100, false)};
    slots[0].outline = c.outline;
    slots.insert(slots.end(), c.nested.begin(), c.nested.end());
    EXPECT_EQ(floor_room(slots, slots[0]), c.room) << c.what;
  }
}

TEST(LabelForms, RoomWordsWithAMiddleDotSplitIntoTwoLines) {
  using P = LabelPart;
  const std::vector<LabelForm> dotted = label_forms("Stairs \u00B7 3 steps");
  const std::vector<LabelForm> plain = label_forms("Den");
  ASSERT_EQ(dotted.size(), 12u);
  ASSERT_EQ(plain.size(), 12u);
  const std::vector<P> four{P::piece, P::before, P::after, P::size};
  for (std::size_t i : {2u, 3u, 8u}) {
    EXPECT_EQ(dotted[i].parts, four) << "form " << i + 1;
  }
  EXPECT_EQ(plain[2], plain[0]);
  EXPECT_EQ(plain[3], plain[1]);
  EXPECT_EQ(plain[8], plain[7]);
  const float factors[] = {1, 0.85f, 1, 0.85f, 1, 0.85f, 1, 0.7f, 0.7f, 0.7f, 0.55f, 0.7f};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(plain[i].factor, factors[i]) << "form " << i + 1;
  EXPECT_EQ(plain[6].parts, std::vector<P>{P::piece});
  EXPECT_EQ(plain[10].parts, (std::vector<P>{P::piece, P::size}));
}

struct Labels : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
};

TEST_F(Labels, RunsCarryEachPartsTextStyleAndScale) {
  cut::Slot s = slot_at(0, 0, 144, 114, false);
  s.piece = "3.2";
  s.room = "Stairs \u00B7 3 steps";
  const std::vector<draw::Run> runs = ctx.label_runs(label_forms(s.room)[3], s);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "3.2");
  EXPECT_EQ(runs[0].face, look.room_name.face);
  EXPECT_FLOAT_EQ(runs[0].size, 18.0f * 0.85f);
  EXPECT_EQ(runs[1].text, "Stairs");
  EXPECT_EQ(runs[2].text, "3 steps");
  EXPECT_FLOAT_EQ(runs[2].size, 12.0f * 0.85f);
  EXPECT_EQ(runs[3].text, s.cut_text());
  EXPECT_EQ(runs[3].face, fonts::Face::bold);
  EXPECT_TRUE(runs[3].tabular);
  EXPECT_FALSE(runs[0].tabular);
}

TEST_F(Labels, PickTakesTheFirstFormThatFitsUprightBeforeTurned) {
  cut::Slot s = slot_at(0, 0, 144, 114, false);
  s.room = "Living room and front hall";
  float wide = 0, tall = 0;
  for (auto [w, h] : ctx.run_dims(ctx.label_runs(label_forms(s.room)[0], s))) {
    wide = std::max(wide, w);
    tall += h;
  }
  ASSERT_GT(wide, tall);
  // The lines' sizes rounded up to a quarter px, so that taking the pad off again is exact.
  wide = std::ceil(wide * 4) / 4;
  tall = std::ceil(tall * 4) / 4;
  // Just the lines and the pad: form 1 upright.
  auto pick = ctx.label_pick(s, {0, 0, wide + 6, tall + 6});
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->form, label_forms(s.room)[0]);
  EXPECT_FALSE(pick->turned);
  EXPECT_TRUE(pick->has_size());
  // Tall and narrow: form 1 turned, before any smaller form upright.
  pick = ctx.label_pick(s, {0, 0, tall + 6, wide + 6});
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->form, label_forms(s.room)[0]);
  EXPECT_TRUE(pick->turned);
  // A hair short of form 1 either way: a smaller form.
  pick = ctx.label_pick(s, {0, 0, wide + 5, tall + 6});
  ASSERT_TRUE(pick);
  EXPECT_NE(pick->form, label_forms(s.room)[0]);
  EXPECT_FALSE(ctx.label_pick(s, {0, 0, 6, 6}));
}

TEST_F(Labels, ALabelThatWouldCoverAPostOrWasteMovesOntoTheFloorBesideIt) {
  // A 6'0 square cut at a quarter px a sixteenth (72 px square): its full label, centred, covers
  // a 1'0 post in its middle, but not one in its corner.
  cut::Slot s = slot_at(0, 0, 1152, 1152, false);
  const LabelRoom whole = room_of(0, 1152, 0, 1152);
  s.outline = square_with_post(1152, 480, 480, 192);
  std::vector<cut::Slot> slots{s};
  EXPECT_EQ(ctx.label_room_at(slots, s, 0.25f), room_of(0, 480, 0, 1152));
  slots[0].outline = square_with_post(1152, 48, 48, 192);
  EXPECT_EQ(ctx.label_room_at(slots, slots[0], 0.25f), whole);
  // Without an outline, or with one that the label stays on, the label room stands.
  slots[0].outline.reset();
  EXPECT_EQ(ctx.label_room_at(slots, slots[0], 0.25f), whole);
}

TEST(SpotBeside, OffsetsComeNearestFirstThenAcrossThenAlong) {
  const std::span<const std::pair<int, int>> offsets = beside_offsets();
  ASSERT_EQ(offsets.size(), 81u * 81u);
  EXPECT_EQ(offsets[0], (std::pair{0, 0}));
  const std::vector<std::pair<int, int>> twenty_px{{0, -5}, {0, 5}, {-3, -4}, {-3, 4},
                                                   {3, -4}, {3, 4}, {-4, -3}, {-4, 3},
                                                   {4, -3}, {4, 3}, {-5, 0},  {5, 0}};
  const auto first = std::ranges::find(offsets, std::pair{0, -5});
  ASSERT_NE(first, offsets.end());
  EXPECT_TRUE(std::equal(twenty_px.begin(), twenty_px.end(), first));
}

TEST(SpotBeside, TakesTheNearestSpotOutsideTheRoomAndClearOfPiecesAtItsEdges) {
  const Bx anchor{96, 96, 8, 8};  // centre (100, 100)
  const Bx room{95, 95, 10, 10};
  const SpotFrame frame{{0, 0, 200, 200}, false, 0, 0};
  // The nearest candidates centre inside the room box; 8 px straight up is the first outside.
  auto spot = spot_beside(anchor, room, frame, 4, 4, {}, {});
  ASSERT_TRUE(spot);
  EXPECT_EQ(*spot, (Bx{98, 90, 4, 4}));

  // A piece that reaches only the up spot's right edge (x = 104) refuses it: the next, 8 px
  // down, is taken.
  const std::vector<Polygon> blocked{{{103.5f, 80}, {130, 80}, {130, 95}, {103.5f, 95}}};
  spot = spot_beside(anchor, room, frame, 4, 4, {}, blocked);
  ASSERT_TRUE(spot);
  EXPECT_EQ(*spot, (Bx{98, 106, 4, 4}));

  // A band that keeps spots between y 100 and 140 leaves only those below.
  spot = spot_beside(anchor, room, {{0, 0, 200, 200}, true, 100, 140}, 4, 4, {}, {});
  ASSERT_TRUE(spot);
  EXPECT_GE(spot->y - 2, 100);

  // A window too small for the spot box: no spot.
  EXPECT_FALSE(spot_beside(anchor, room, {{90, 90, 20, 20}, false, 0, 0}, 30, 30, {}, {}));
}

TEST(SpotBeside, ALeaderMayNotCrossATakenLabelOutsideTheRoom) {
  const Bx anchor{96, 96, 8, 8};
  const Bx room{95, 95, 10, 10};
  const SpotFrame frame{{0, 0, 200, 200}, false, 0, 0};
  // A taken label wall above the room, from x 60 to 140 and y 70 to 93: the up spot would be
  // inside it, and any spot above it would need a leader through it.
  const std::vector<Polygon> taken{{{60, 70}, {140, 70}, {140, 93}, {60, 93}}};
  auto spot = spot_beside(anchor, room, frame, 4, 4, taken, {});
  ASSERT_TRUE(spot);
  EXPECT_EQ(*spot, (Bx{98, 106, 4, 4}));
  // Far above the wall and fenced in by a band there, nothing is left.
  EXPECT_FALSE(spot_beside(anchor, room, {{0, 0, 200, 200}, true, 0, 69}, 4, 4, taken, {}));
}

}  // namespace
}  // namespace report::draw
