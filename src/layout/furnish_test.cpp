/*
 * Checks the length of seam under boxes, the pieces found beside a seam, and the numbered
 * sentences for a whole layout. The first test calls `seam_under` on bare coordinates. The other
 * two share the room from `living`, whose two seams and one butt seam are placed so that they meet
 * two, two and one of its pieces. The last test adds a stairs entry and a second room to show
 * which seams take a number, then changes the plan to show that the numbers hold.
 */
#include "layout/furnish.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace layout::furnish {
namespace {

geom::Shape furnish_box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

TEST(SeamUnder, Table) {
  struct Case {
    const char* what;
    plan::View a, b;
    std::vector<Box> boxes;
    std::int64_t under;
  };
  // Each row gives a seam, its boxes and the length expected. The overlapping boxes cover 0 to 100
  // and 50 to 150, so 150 in all; those that meet at 100 are listed backwards, which needs the
  // sort. The apart ones add 10 and 100. The plumb seam runs from 300 up to 0 and its box starts
  // at 250, leaving 50.
  const Case cases[] = {
      {"through the box", {0, 100}, {480, 100}, {{{200, 50}, {300, 150}}}, 100},
      {"along its edge", {0, 100}, {480, 100}, {{{200, 100}, {300, 150}}}, 0},
      {"overlapping boxes once",
       {-10, 100},
       {500, 100},
       {{{0, 0}, {100, 200}}, {{50, 0}, {150, 200}}},
       150},
      {"boxes meeting end to end join",
       {-10, 100},
       {500, 100},
       {{{100, 0}, {150, 200}}, {{0, 0}, {100, 200}}},
       150},
      {"apart boxes add up",
       {-10, 100},
       {500, 100},
       {{{0, 0}, {10, 200}}, {{300, 0}, {400, 200}}},
       110},
      {"plumb, ends backwards", {40, 300}, {40, 0}, {{{0, 250}, {100, 900}}}, 50},
      {"touching the box at one end", {0, 100}, {200, 100}, {{{200, 50}, {300, 150}}}, 0},
      {"a slanted seam never", {0, 0}, {500, 500}, {{{0, 0}, {500, 500}}}, 0},
      {"no boxes", {0, 100}, {480, 100}, {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(seam_under(c.a, c.b, c.boxes), Length{c.under}) << c.what;
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  // The true length is 2^64 - 1, more than a signed 64-bit value holds, so the answer stops at the
  // largest one.
  EXPECT_EQ(seam_under({lo, 0}, {hi, 0}, {{{lo, -1}, {hi, 1}}}), Length{hi});
}

// Pieces 1.1 and 1.2 meet on y = 100 between x = 0 and 400; 1.3 lies below 1.2 alone.
RoomLay living() {
  RoomLay room;
  room.room = "r1";
  // The braces would be filled in if the name were ever used as a format string; the expected
  // sentences keep them as typed.
  room.name = "Living {0}";
  room.at = std::pair{std::size_t{0}, std::size_t{0}};
  for (const auto& [name, shape] : {std::pair{"1.1", furnish_box(0, 0, 400, 100)},
                                    std::pair{"1.2", furnish_box(0, 100, 400, 200)},
                                    std::pair{"1.3", furnish_box(0, 200, 200, 300)}}) {
    Piece p;
    p.name = name;
    p.shape = shape;
    room.pieces.push_back(p);
  }
  // The second seam runs on to x = 400 though 1.3 is only 200 wide; sharing part of its length is
  // enough to be beside it.
  room.seams = {{{0, 100}, {400, 100}}, {{0, 200}, {400, 200}}};
  // Runs down the right-hand edge of 1.3 with no piece on its other side, so it is the seam whose
  // sentence names no pieces.
  room.butts = {{{200, 200}, {200, 300}, 0, 0}};
  return room;
}

TEST(PiecesAt, EdgesAlongTheSeamForSomeLength) {
  const RoomLay room = living();
  EXPECT_EQ(pieces_at(room, {0, 100}, {400, 100}), (std::vector<std::size_t>{0, 1}));
  // The ends are given right to left, and the pieces still come back in piece order.
  EXPECT_EQ(pieces_at(room, {400, 200}, {0, 200}), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(pieces_at(room, {200, 200}, {200, 300}), (std::vector<std::size_t>{2}));
  EXPECT_TRUE(pieces_at(room, {400, 0}, {500, 0}).empty());  // meets 1.1's corner only
}

// Only the name and the two corners matter to these tests. The name may be empty, which the
// sentences turn into "the furniture".
plan::furniture::FurnitureShape piece(const char* name, plan::View min, plan::View max) {
  plan::furniture::FurnitureShape f;
  f.piece.name = name;
  f.min = min;
  f.max = max;
  return f;
}

TEST(FurnitureSeams, NumberedOverTheLayoutWithTheirSentences) {
  Layout layout;
  layout.rooms.push_back(living());
  RoomLay stairs;  // no place on the plan: neither tested nor numbered
  stairs.room = "s1";
  stairs.why = Why::Stairs;
  // If this seam were counted it would be S4 and the den's would move to S5.
  stairs.seams = {{{0, 100}, {400, 100}}};
  layout.rooms.push_back(stairs);
  RoomLay den;
  den.room = "r2";
  den.name = "Den";
  den.at = std::pair{std::size_t{1}, std::size_t{0}};
  den.seams = {{{0, 50}, {300, 50}}};
  layout.rooms.push_back(den);

  plan::Plan plan;
  plan.groups.resize(2);
  plan.groups[0].rooms.resize(2);
  plan.groups[0].rooms[0].id = "other";
  // The desk covers every seam in the layout but stands in another room, so it must never be
  // reported.
  plan.groups[0].rooms[0].furniture = {piece("Desk", {-100, -100}, {900, 900})};
  plan.groups[0].rooms[1].id = "r1";
  // The sofa spans y 50 to 250 and so lies over the seams at y = 100 and y = 200, but ends at x =
  // 150, short of the butt seam at x = 200. The nameless piece starts at y = 250 and lies over
  // that butt seam alone.
  plan.groups[0].rooms[1].furniture = {piece("Sofa", {50, 50}, {150, 250}),
                                       piece("", {150, 250}, {250, 350})};
  plan.groups[1].rooms.resize(1);
  plan.groups[1].rooms[0].id = "r2";
  plan.groups[1].rooms[0].furniture = {piece("TV stand", {100, 0}, {200, 60})};

  const std::vector<FurnitureSeam> found = furniture_seams(plan, layout);
  const std::vector<FurnitureSeam> want = {
      {"r1",
       "Living {0}: seam S1, between 1.1 and 1.2, runs under the sofa. Confirm the sofa "
       "stays there.",
       1},
      {"r1",
       "Living {0}: seam S2, between 1.2 and 1.3, runs under the sofa. Confirm the sofa "
       "stays there.",
       2},
      {"r1", "Living {0}: seam S3 runs under the furniture. Confirm the furniture stays there.", 3},
      {"r2", "Den: seam S4 runs under the TV stand. Confirm the TV stand stays there.", 4},
  };
  ASSERT_EQ(found.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    // The sentence is compared first by itself, so a wrong wording shows up as text before the
    // whole record is compared.
    EXPECT_EQ(found[i].text, want[i].text);
    EXPECT_EQ(found[i], want[i]) << i;
  }

  // Without furniture in the first room the den's seam is still S4.
  plan.groups[0].rooms[1].furniture.clear();
  // The first room's three seams are still counted though none of them is reported.
  EXPECT_EQ(furniture_seams(plan, layout), std::vector<FurnitureSeam>{want[3]});
  plan.groups[1].rooms[0].id = "elsewhere";
  // With its id gone from the plan, the den has no furniture to test, and its seam is passed over
  // quietly.
  EXPECT_TRUE(furniture_seams(plan, layout).empty());
}

}  // namespace
}  // namespace layout::furnish
