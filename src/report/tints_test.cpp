#include "report/tints.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layout/records.hpp"

namespace report::seams {
namespace {

using Tints = std::vector<Tint>;

geom::Shape box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

layout::RoomLay tints_room(const std::vector<std::optional<geom::Shape>>& shapes,
                           bool shown = true) {
  layout::RoomLay r;
  if (shown) r.at = std::pair<std::size_t, std::size_t>{0, 0};
  for (const auto& s : shapes) {
    layout::Piece p;
    p.shape = s;
    r.pieces.push_back(p);
  }
  return r;
}

Tints tints_of(const std::vector<TintedRing>& rings) {
  Tints out;
  for (const auto& r : rings) out.push_back(r.tint);
  return out;
}

TEST(PieceTints, TouchNeedsOneShapeFromTheUnion) {
  struct Case {
    const char* what;
    geom::Shape a, b;
    bool touching;
  };
  const Case cases[] = {
      {"sharing an edge", box(0, 0, 10, 10), box(10, 2, 20, 8), true},
      {"overlapping", box(0, 0, 10, 10), box(5, 5, 15, 15), true},
      {"meeting at a corner only", box(0, 0, 10, 10), box(10, 10, 20, 20), false},
      {"apart by a unit", box(0, 0, 10, 10), box(11, 0, 20, 10), false},
      // The boxes overlap but the L's arm never reaches the square.
      {"boxes overlapping, shapes apart",
       geom::Shape::simple({{0, 0}, {30, 0}, {30, 5}, {5, 5}, {5, 30}, {0, 30}}),
       box(10, 10, 20, 20), false},
      {"no points", geom::Shape{}, box(0, 0, 10, 10), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(touch(c.a, c.b), c.touching) << c.what;
    EXPECT_EQ(touch(c.b, c.a), c.touching) << c.what;
  }
}

// A four-piece clique (K4 laid flat): a top bar, a left post, a middle square, and an L around
// the middle that meets all three.
std::vector<std::optional<geom::Shape>> four_touching() {
  return {box(0, 0, 30, 10), box(0, 10, 10, 30), box(10, 10, 20, 20),
          geom::Shape::simple({{20, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 20}, {20, 20}})};
}

TEST(PieceTints, ChoicesByLayout) {
  // Three pieces apart under a bar that touches all of them: taking each piece's first free
  // tint in order leaves the bar nothing, so the search must step back.
  const std::vector<std::optional<geom::Shape>> under_bar{box(0, 10, 10, 20), box(20, 10, 30, 20),
                                                          box(40, 10, 50, 20), box(0, 0, 50, 10)};
  struct Case {
    const char* what;
    std::vector<layout::RoomLay> rooms;
    Tints tints;
  };
  const Case cases[] = {
      {"no rooms", {}, {}},
      {"room not on the plan", {tints_room({box(0, 0, 10, 10)}, false)}, {}},
      {"pieces without shapes", {tints_room({std::nullopt, std::nullopt})}, {}},
      {"one piece alone", {tints_room({box(0, 0, 10, 10)})}, {0}},
      // Unshaped pieces neither take a tint nor advance the rotation.
      {"rotation counts shaped pieces across rooms",
       {tints_room({box(0, 0, 10, 10), std::nullopt, box(50, 0, 60, 10)}),
        tints_room({box(100, 0, 110, 10)})},
       {0, 1, 2}},
      {"rotation across a hidden room",
       {tints_room({box(0, 0, 10, 10)}), tints_room({box(50, 0, 60, 10)}, false),
        tints_room({box(100, 0, 110, 10)})},
       {0, 1}},
      {"touching pair of one room", {tints_room({box(0, 0, 10, 10), box(10, 0, 20, 10)})}, {0, 1}},
      {"search steps back", {tints_room(under_bar)}, {0, 1, 0, 2}},
      {"four touching: greedy repeats a neighbour", {tints_room(four_touching())}, {0, 1, 2, 0}},
      // Room two starts its rotation at 0, which the first room's piece next door holds.
      {"avoids an earlier room's touching tint",
       {tints_room({box(0, 0, 10, 10), box(50, 0, 60, 10), box(100, 0, 110, 10)}),
        tints_room({box(0, 10, 10, 20)})},
       {0, 1, 2, 1}},
      // Room two's pieces touch each other and both touch tints 0 and 1 of the first room: the
      // second piece would rather avoid both, but the first holds 2, so it takes 1 all the same.
      {"takes an earlier room's tint when its own room leaves nothing else",
       {tints_room({box(0, 0, 20, 10), box(0, 20, 20, 30), box(100, 0, 110, 10)}),
        tints_room({box(0, 10, 10, 20), box(10, 10, 20, 20)})},
       {0, 1, 2, 2, 1}},
  };
  for (const auto& c : cases) {
    layout::Layout l;
    l.rooms = c.rooms;
    EXPECT_EQ(tints_of(piece_tints(l)), c.tints) << c.what;
  }
}

TEST(PieceTints, RoomSearchTable) {
  using Cands = std::vector<std::array<Tint, tint_count>>;
  using Touching = std::vector<std::vector<std::size_t>>;
  struct Case {
    const char* what;
    Cands candidates;
    Touching touching;
    Tints tints;
  };
  const Case cases[] = {
      {"empty", {}, {}, {}},
      {"apart: first candidates", {{2, 0, 1}, {2, 1, 0}}, {{}, {}}, {2, 2}},
      {"second steps aside", {{2, 0, 1}, {2, 1, 0}}, {{}, {0}}, {2, 1}},
      // Greedy after a failed search: the fourth has nothing free and takes its first candidate.
      {"clique of four",
       {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {1, 2, 0}},
       {{}, {0}, {0, 1}, {0, 1, 2}},
       {0, 1, 2, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(room_tints(c.candidates, c.touching), c.tints) << c.what;
}

TEST(PieceTints, HoledPieceGivesHoleFreeRingsOfOneTint) {
  const auto holed = geom::Shape::with_holes({{0, 0}, {30, 0}, {30, 30}, {0, 30}},
                                             {{{10, 10}, {20, 10}, {20, 20}, {10, 20}}});
  layout::Layout l;
  l.rooms = {tints_room({box(0, 40, 10, 50)}), tints_room({holed})};
  const auto rings = piece_tints(l);
  ASSERT_GT(rings.size(), 2u);
  __int128 area = 0;
  for (std::size_t i = 1; i < rings.size(); ++i) {
    EXPECT_EQ(rings[i].tint, 1) << i;
    geom::Ring g;
    for (const auto v : rings[i].ring) g.push_back({v.x, v.y});
    area += geom::Shape::simple(g).twice_area();
  }
  EXPECT_EQ(area, holed.twice_area());
  // The same layout always gives the same rings and tints.
  EXPECT_EQ(piece_tints(l), rings);
}

}  // namespace
}  // namespace report::seams
