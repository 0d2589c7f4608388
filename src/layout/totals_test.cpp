/*
 * Checks the figures and lookups a layout answers, and the short texts worded for pieces, fills
 * and groups. The area cases build a one-room layout from a roll size and a list of pieces, so
 * covered area and roll area can be set independently and the rounding worked out by hand. The
 * seam, drop, room and check cases fill the records directly and compare returned pointers with
 * elements of the layout under test, which therefore has to stay alive and unchanged while they
 * are compared. Lengths are in sixteenths of an inch.
 */
#include <gtest/gtest.h>

#include <limits>

#include "layout/records.hpp"

namespace layout {
namespace {

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();

// A stair piece covers width x length exactly, which makes areas easy to set.
Piece stair_piece(std::int64_t width, std::int64_t length) {
  Piece p;
  p.width = Length{width};
  p.length = Length{length};
  // Never counted; held at the largest length, since some cases give the largest length itself.
  p.cut = Length{length > most - 1000 ? most : length + 1000};
  // Having a run is what makes the area width times length; without it, and with no shape, the
  // piece would count 0.
  p.run = StepRun{1, 3, false};
  return p;
}

// The pieces go into one room and need not fit the roll, so waste can be made negative.
Layout totals_roll(std::int64_t width, std::int64_t length, std::vector<Piece> pieces = {}) {
  Layout l;
  l.settings.width = Length{width};
  l.roll_length = Length{length};
  RoomLay room;
  room.pieces = std::move(pieces);
  l.rooms.push_back(room);
  return l;
}

TEST(Totals, WasteTenthsRoundHalfAwayFromZero) {
  struct Case {
    std::int64_t covered;
    const char* text;
  };
  // Roll area 2000: each sixteenth square of difference is 0.05 %.
  const Case cases[] = {
      {1999, "Waste 0.1%"},  {2001, "Waste -0.1%"}, {2000, "Waste 0.0%"},
      {1754, "Waste 12.3%"}, {1986, "Waste 0.7%"},  {2030, "Waste -1.5%"},
      {0, "Waste 100.0%"},   {1998, "Waste 0.1%"},  {1997, "Waste 0.2%"},
  };
  // Covered 1999 leaves 1 x 1000 / 2000 = 0 rest 1000; twice the rest reaches 2000, so the tenths
  // go up to 1. Covered 2001 mirrors this to -1, where the sign has to be written apart because -1
  // / 10 is 0.
  for (const Case& c : cases) {
    EXPECT_EQ(totals_roll(2000, 1, {stair_piece(c.covered, 1)}).waste_text(), c.text) << c.covered;
  }
}

TEST(Totals, NoWasteWithoutRollArea) {
  // A zero roll area must be turned away before the division.
  EXPECT_EQ(totals_roll(2304, 0).waste_text(), std::nullopt);
  EXPECT_EQ(totals_roll(2304, -5).waste_text(), std::nullopt);
  // A roll area past 64 bits is held at the largest value and still words a waste.
  EXPECT_EQ(totals_roll(most, most).waste_text(), "Waste 100.0%");
}

TEST(Totals, SquareYardsHalfUpWithTwoDigits) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {5760, "40.00 SY"},  // 12 ft by 30 ft
      {1936, "13.44 SY"},  // 12 ft by 10 ft 1 in
      {18, "0.13 SY"},     // 12 ft by 1 1/8 in: 12.5 hundredths, half up
      {14, "0.10 SY"},    {0, "0.00 SY"},
  };
  for (const auto& [length, text] : cases) EXPECT_EQ(totals_roll(2304, length).sy_text(), text);
  // The product is capped before it is multiplied by 100, which still fits 128 bits.
  EXPECT_EQ(totals_roll(most, most).sy_text(), "27799997699817.88 SY");  // held at the 64-bit area
}

TEST(Totals, CoveredCountsOutlinesHalvedAndStairsByLength) {
  Piece triangle;  // twice area 3: counts 1
  triangle.shape = geom::Shape::simple({{0, 0}, {3, 0}, {0, 1}});
  Piece no_shape;
  no_shape.width = Length{100};
  no_shape.length = Length{100};
  EXPECT_EQ(totals_roll(1, 1).covered(), 0);
  EXPECT_EQ(Layout{}.covered(), 0);
  // 1 for the triangle (3 / 2 toward zero), 0 for the piece with neither run nor shape, and 10 x
  // 20 for the stair.
  EXPECT_EQ(totals_roll(1, 1, {triangle, no_shape, stair_piece(10, 20)}).covered(), 201);
  EXPECT_EQ(totals_roll(1, 1, {stair_piece(most, most)}).covered(), most);
}

TEST(Totals, SeamsOfRoomsNotFlights) {
  Layout l;
  RoomLay room;
  room.seams.resize(2);
  room.butts.resize(1);
  RoomLay flight;
  flight.seams.resize(3);
  flight.flight = FlightLay{};
  l.rooms = {room, flight, room};
  // Two rooms of 2 seams and 1 butt give 6; the flight's 3 seams are left out.
  EXPECT_EQ(l.seams(), 6u);
}

TEST(Totals, DropOfFirstGroupListingThePiece) {
  Layout l;
  Group first;
  first.ids = {{0, 0}, {0, 1}, {1, 0}};
  first.nested = {false, true};  // shorter than the slots
  Group second;
  second.ids = {{0, 1}};
  second.nested = {false};
  l.groups = {first, second};
  // Both groups list this key with different flags, so the result shows which one was taken.
  const auto nested = l.drop_of({0, 1});
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->group, &l.groups[0]);
  EXPECT_TRUE(nested->nested);
  // Slot 2 lies past the two flags, which reads as not nested.
  const auto unflagged = l.drop_of({1, 0});
  ASSERT_TRUE(unflagged);
  EXPECT_FALSE(unflagged->nested);
  EXPECT_FALSE(l.drop_of({2, 0}));  // a sliver that was never packed
}

TEST(Totals, RoomByExactIdAndChecksInOrder) {
  Layout l;
  RoomLay a;
  a.room = "kitchen";
  a.checks = {Check{std::nullopt, "one"}, Check{std::nullopt, "two"}};
  RoomLay b = a;
  b.room = "Kitchen";
  b.checks = {Check{std::nullopt, "three"}};
  // The repeated id shows that the first match wins, while checks still come from both rooms: 2 +
  // 1 + 2 = 5.
  l.rooms = {a, b, a};
  EXPECT_EQ(l.room("kitchen"), &l.rooms[0]);
  EXPECT_EQ(l.room("Kitchen"), &l.rooms[1]);
  EXPECT_EQ(l.room("kitchen "), nullptr);
  const auto all = l.checks();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[2].room, &l.rooms[1]);
  EXPECT_EQ(all[2].check->text, "three");
  EXPECT_EQ(all[4].check, &l.rooms[2].checks[1]);
}

TEST(Words, SizesFiguresAndSteps) {
  Piece piece;
  piece.width = Length{2304};
  piece.length = Length{100};
  // Length is set far from the cut, at 6 1/4 in, so the expected 8'4 can only come from the cut.
  piece.cut = Length{1606};  // 100 3/8 in
  EXPECT_EQ(piece.size(), "12'0 x 8'4");
  Fill fill;
  fill.width = Length{2304};
  fill.length = Length{100};
  fill.cut = Length{1606};
  EXPECT_EQ(fill.size(), "12'0 x 8'4");
  EXPECT_EQ(drop_figure(Length{2364}), "12'4");  // 12'3 3/4
  Group group;
  group.length = Length{2364};
  EXPECT_EQ(group.figure(), "12'4");

  EXPECT_EQ(piece.what(), std::nullopt);
  const std::pair<StepRun, const char*> runs[] = {{{1, 13, true}, "13 steps + top riser"},
                                                  {{1, 1, false}, "1 step"},
                                                  {{1, 1, true}, "1 step + top riser"},
                                                  {{4, 2, false}, "2 steps"}};
  for (const auto& [run, words] : runs) {
    piece.run = run;
    EXPECT_EQ(piece.what(), words);
  }
}

TEST(Words, AlongRollSaturatesAndSkipsMissingOffsets) {
  Group g;
  g.start = Length{500};
  g.along = {Length{10}, Length{20}};
  EXPECT_EQ(g.along_roll(1), Length{520});
  // Index 3 is past the two offsets, so only the start is left.
  EXPECT_EQ(g.along_roll(3), Length{500});
  g.start = Length{most};
  EXPECT_EQ(g.along_roll(0), Length{most});
}

}  // namespace
}  // namespace layout
