/*
 * Pins the exact results of the solver's small helpers: wall lengths, doorway defaults, stair
 * flights, problem sentences and outline geometry. Most tests run a table of inputs against
 * expected values, and two builders make openings and flights with just the fields a row needs.
 * Lengths are whole sixteenths of an inch, so 16 is an inch, 192 a foot and 576 is 3'0.
 * Coordinates near the 64-bit limits appear where a helper must report overflow instead of
 * returning a wrapped number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "solve/doorway.hpp"
#include "solve/flight.hpp"
#include "solve/outline.hpp"
#include "solve/problem.hpp"
#include "solve/words.hpp"

namespace solve {
namespace {

using units::Length;

// The expected values are straight-line distances rounded to the nearest unit: the root of 2
// (1.41) gives 1, of 13 (3.61) gives 4 and of 5 (2.24) gives 2. Swapping the ends of a wall must
// not change its length.
TEST(WallLength, RoundsToTheNearestSixteenth) {
  struct Case {
    std::int64_t x1, y1, x2, y2;
    // Empty when the length doesn't fit and no result is expected.
    std::optional<std::int64_t> want;
  };
  // From lo to hi is 2^64 - 1, more than a signed 64-bit length can hold. A wall of 2^62 still
  // works, as its square, 2^124, fits in 128 bits.
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  const Case cases[] = {
      {5, 5, 5, 5, 0},
      {0, 0, 48, 64, 80},
      {0, 0, 1, 1, 1},
      {0, 0, 2, 3, 4},
      {0, 0, 1, 2, 2},
      {48, 64, 0, 0, 80},
      {lo, 0, hi, 0, std::nullopt},
      {0, 0, std::int64_t{1} << 62, 0, std::int64_t{1} << 62},
      {lo, lo, hi, hi, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = wall_length(c.x1, c.y1, c.x2, c.y2);
    if (c.want) {
      // Stops the test here, so the next line never reads an empty result.
      ASSERT_TRUE(got) << c.x2;
      EXPECT_EQ(got->v, *c.want) << c.x2 << "," << c.y2;
    } else {
      EXPECT_FALSE(got) << c.x2;
    }
  }
}

// The code comes back in the letter case it was typed in, with only the outer white space gone.
// White space between the letters is not removed, so "c e r" is no code.
TEST(FlushTo, AcceptsTheFiveCodesInAnyLetterCase) {
  const std::pair<std::optional<std::string>, std::optional<std::string_view>> cases[] = {
      {" VP ", "VP"},
      {"Cer", "Cer"},
      {"H/W", "H/W"},
      {"clr", "clr"},
      {"LINO", "LINO"},
      {"\u00a0vp\u2003", "vp"},  // Unicode white space is trimmed too
      {"vinyl", std::nullopt},
      {"c e r", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& [code, want] : cases) {
    EXPECT_EQ(flush_to(code), want) << code.value_or("(none)");
  }
  // A doorway whose edge is one of the flush codes gets 0 by default; with no edge, or an edge
  // that is some other word, it gets 64, which is 4".
  EXPECT_EQ(default_doorway(std::nullopt), Length{64});
  EXPECT_EQ(default_doorway("carpet"), Length{64});
  EXPECT_EQ(default_doorway("h/w"), Length{0});
  const std::optional<std::string> stored = " Lino";
  EXPECT_EQ(flush_to(stored), "Lino");
}

// Builds an opening with only the requested fields set. An edge, width or double mark that isn't
// asked for stays as a new Opening has it, so the tests can tell a missing field from a written
// one.
job::Opening opening(job::WallPair wall, std::optional<std::string> edge,
                     std::optional<std::string> width = std::nullopt, bool dbl = false) {
  job::Opening o;
  o.wall = wall;
  if (edge) o.edge = job::Ref(*edge);
  o.width = std::move(width);
  if (dbl) o.double_ = true;
  return o;
}

// Opening 0 has no edge of its own and takes "e1" from opening 1, which names the same wall.
TEST(DoorwayEdge, BorrowsFromTheFirstOpeningOnTheSameWall) {
  job::Room room;
  room.openings = std::vector<job::Opening>{opening({2, 3}, std::nullopt), opening({2, 3}, "e1")};
  EXPECT_EQ(doorway_edge(room, 0), "e1");
  EXPECT_EQ(doorway_edge(room, 1), "e1");
  // An index past the last opening gives no edge.
  EXPECT_EQ(doorway_edge(room, 2), std::nullopt);
  (*room.openings)[0].wall = {3, 2};
  // The two corners are compared in order: {3, 2} doesn't match {2, 3}, so nothing is borrowed.
  EXPECT_EQ(doorway_edge(room, 0), std::nullopt);
  // An edge written as a list never serves.
  (*room.openings)[1].edge = job::Ref(job::Ref::List{job::Ref("e1")});
  (*room.openings)[0].wall = {2, 3};
  EXPECT_EQ(doorway_edge(room, 0), std::nullopt);
  // A room whose openings were never set must give no edge for an index either.
  job::Room bare;
  EXPECT_EQ(doorway_edge(bare, 0), std::nullopt);
}

// The assumed 400 equals neither fixed default, so each expected value shows which source was
// used. A typed 2'6 is 480 and wins over the assumption for opening 1. The unreadable "wide" falls
// back to that assumption, and for opening 0, which has none, to 576 (3'0). A double door without
// a width gets 1152 (6'0).
TEST(OpeningWidth, TypedThenAssumedThenFixedDefault) {
  SolvedRoom solved;
  solved.assumptions = {assume::DoorWidth{1, Length{400}}};
  EXPECT_EQ(opening_width(opening({0, 1}, std::nullopt, "2'6"), solved, 1), Length{480});
  EXPECT_EQ(opening_width(opening({0, 1}, std::nullopt, "wide"), solved, 1), Length{400});
  EXPECT_EQ(opening_width(opening({0, 1}, std::nullopt, "wide"), solved, 0), Length{576});
  EXPECT_EQ(opening_width(opening({0, 1}, std::nullopt, std::nullopt, true), solved, 0),
            Length{1152});
}

// Builds flight "S1". The riser, top riser and add mark are absent unless given, which matters
// because an absent add mark lets the risers decide while a written false turns the top riser off.
job::Flight flight(std::string width, std::string step, std::uint32_t steps,
                   std::optional<std::string> riser = std::nullopt,
                   std::optional<std::string> top = std::nullopt,
                   std::optional<bool> add = std::nullopt) {
  job::Flight f;
  f.id = "S1";
  f.width = std::move(width);
  f.step = std::move(step);
  f.steps = steps;
  f.riser = std::move(riser);
  f.top_riser = std::move(top);
  f.add_riser = add;
  return f;
}

TEST(SolveFlight, StepCutTopRiserAndCountedArea) {
  job::Section section;
  section.id = "A";
  // 336 is 21", between the two step sizes used below: it replaces an 18" step (288) but not a 2'0
  // step (384).
  const Length cut{336};
  struct Case {
    job::Flight flight;
    std::int64_t step, length, top;
    bool add;
  };
  // Thirteen steps at 336 make 4368, and a 7 1/2" riser adds 120 for 4488. With both risers
  // written, 7" and 8", the 7" one (112) is used; the 8" one (128) serves only when it stands
  // alone. Asking for a riser without giving a height, or giving 0", keeps add true but adds no
  // length. With no steps the length is the riser alone, 112.
  const Case cases[] = {
      {flight("3'0", "18\"", 13), 336, 4368, 0, false},
      {flight("3'0", "18\"", 13, "7 1/2\""), 336, 4488, 120, true},
      {flight("3'0", "18\"", 13, "7 1/2\"", std::nullopt, false), 336, 4368, 0, false},
      {flight("3'0", "18\"", 13, std::nullopt, std::nullopt, true), 336, 4368, 0, true},
      {flight("3'0", "18\"", 13, "0\""), 336, 4368, 0, true},
      {flight("3'0", "18\"", 13, "7\"", "8\""), 336, 4480, 112, true},
      {flight("3'0", "18\"", 13, std::nullopt, "8\""), 336, 4496, 128, true},
      {flight("3'0", "2'0", 2), 384, 768, 0, false},
      {flight("3'0", "18\"", 0, "7\""), 336, 112, 112, true},
  };
  for (const Case& c : cases) {
    const auto got = solve_flight(section, c.flight, cut);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->section, "A");
    EXPECT_EQ(got->id, "S1");
    EXPECT_EQ(got->step.v, c.step);
    EXPECT_EQ(got->length.v, c.length);
    EXPECT_EQ(got->top_riser.v, c.top);
    EXPECT_EQ(got->add_top, c.add);
    // The area follows the cut length, riser included.
    EXPECT_EQ(got->area.v, 576 * c.length);
    // The counted area follows only the width and the number of steps, so neither the step cut nor
    // the top riser changes it.
    EXPECT_EQ(got->counted.v, 576 * 192 * std::int64_t{c.flight.steps});
  }
  // The same formula as a plain number, 576 * 192 * 13, so a slip shared by the table and the code
  // would still show.
  const auto first = solve_flight(section, cases[0].flight, cut);
  EXPECT_EQ(first->counted.v, 1437696);
  EXPECT_EQ(first->steps_words(), "13 steps");
  EXPECT_EQ(solve_flight(section, cases[5].flight, cut)->steps_words(), "13 steps + top riser 0'7");
  EXPECT_FALSE(solve_flight(section, flight("wide", "18\"", 13), cut));
  // Each length fits by itself at about 1.9e13 units, but the width times 99 steps is far past 64
  // bits, so no flight comes back.
  EXPECT_FALSE(solve_flight(section, flight("99999999999'0", "99999999999'0", 99), cut));
}

// Equal lengths are worded once: 2304 appears twice in the last list, yet the sentence has a
// single 12'0 beside 12'1 (2320). No values give an empty text.
TEST(Words, Values) {
  EXPECT_EQ(words::values({}), "");
  EXPECT_EQ(words::values({{"a", Length{2304}}, {"b", Length{2304}}}), "12'0");
  EXPECT_EQ(words::values({{"a", Length{2304}}, {"b", Length{2320}}, {"c", Length{2304}}}),
            "12'0 vs 12'1");
}

TEST(Words, EveryProblemHasItsSentence) {
  using P = Problem;
  // Each row holds the whole sentence, so a change of wording has to be made here too. Stored
  // corner 2 reads as corner 3, and wall {3, 0} as corner 4 to 1. Axis x is worded left-right and
  // y up-down. Lengths follow the same units: 768 reads 4'0, 200 reads 1'0 1/2 and -65 reads -4
  // 1/16". The rows made with in_closet put the closet's own number before the inner sentence.
  const std::pair<Problem, std::string_view> cases[] = {
      {P{P::NumbersDontMeet{
           "A", "Hall", {{"m1", Length{2304}}, {"m2", Length{2320}}}, 2, job::Axis::y}},
       "Hall, corner 3: the measured numbers don't meet up-down: 12'0 vs 12'1."},
      {P{P::SeveralStartPoints{"A", "Hall", {"o1", "o2"}}},
       "Hall: its numbers count from more than one start point (o1, o2)."},
      {P{P::WallsCross{"A", "Hall", {0, 1}, {2, 3}}},
       "Hall: two walls cross (the wall from corner 1 to 2 and the wall from corner 3 to 4)."},
      {P{P::NoFloorArea{"A", "Hall"}}, "Hall: it has no floor area."},
      {P{P::DoorTooWide{"A", "Hall", 0, Length{768}, Length{576}}},
       "Hall, door 1: 4'0 wide on a 3'0 wall."},
      {P{P::DoorsOverfillWall{"A", "Hall", {3, 0}, Length{768}, Length{576}}},
       "Hall: the doors on the wall from corner 4 to 1 add up to 4'0, more than the wall's 3'0."},
      {in_closet(0, P{P::TooBig{"A", "Hall"}}), "Closet 1: Hall: too big to work out."},
      {P{P::ClosetNoThickness{"A", "Hall", 1}},
       "Hall, closet 2: no wall thickness written where it opens."},
      {P{P::ClosetThicknessDiffers{"A", "Hall", {Length{64}, Length{96}}, 0}},
       "Hall, closet 1: the wall it opens through is 4\" or 6\" thick, depending on which number "
       "you take."},
      {P{P::ClosetAngledWall{"A", "Hall", 0}},
       "Hall, closet 1: it opens through an angled wall; only square walls are worked out."},
      {P{P::ClosetOverlapsRoom{"A", "Hall", 0}}, "Hall, closet 1: it overlaps the room."},
      {P{P::ClosetsOverlap{"A", "Hall", 0, 2}},
       "Hall, closets 1 and 3: they overlap, so their floor would count twice."},
      {P{P::ClosetSideMismatch{"A", "Hall", 0, Length{0}, Length{-64}, Length{-65}}},
       "Hall, closet 1: its near side is at -4 1/16\", but the wall puts it at -4\"."},
      {P{P::ClosetPastWall{"A", "Hall", 0, Length{0}, Length{1}, Length{0}, Length{0}}},
       "Hall, closet 1: its opening runs past the end of the room's wall."},
      {P{P::ClosetDoorPastCloset{"A", "Hall", 0, Length{0}, Length{1}, Length{0}, Length{0}}},
       "Hall, closet 1: its door runs past the closet."},
      {P{P::DoorSideWrongAxis{"A", "Hall", "from", 0, job::Axis::x, job::Axis::y}},
       "Hall, closet 1: the door's from side uses a number on the wrong axis."},
      {in_closet(1,
                 P{P::DoorSideDoesntMeet{
                     "A", "Hall", "to", {{"a", Length{192}}, {"b", Length{200}}}, job::Axis::x}}),
       "Closet 2: Hall: the door's to side doesn't meet left-right: 1'0 vs 1'0 1/2."},
      {P{P::EdgeOnAngledWall{"A", "Hall", 1}},
       "Hall, door 2: a carpet edge on an angled wall isn't worked out yet."},
      {P{P::EdgeAlongWall{"A", "Hall", 0, job::Axis::x, job::Axis::y}},
       "Hall, door 1: the carpet edge number runs along the wall, not across it."},
      {P{P::EdgeInsideRoom{"A", "Hall", "t1", 0}},
       "Hall, door 1: the carpet edge is inside the room; it must be on the wall or past it."},
      {P{P::OnMarkNotOnWall{"A", "Hall", "n1"}}, "Hall: the on mark n1 isn't on a whole wall."},
      {P{P::ClosetKindNotRuled{"A", "Hall", 0}},
       "Hall, closet 1: neither bifold nor a door closet; how to draw it isn't ruled yet."},
      {P{P::TooBig{"A", "S1"}}, "S1: too big to work out."},
  };
  for (const auto& [p, want] : cases) EXPECT_EQ(p.words(), want);
}

// Any shared point counts as meeting, even a single end, while parallel or separated segments give
// 0.
TEST(Meet, TouchingAndCollinearCases) {
  const Point o{0, 0};
  EXPECT_EQ(meet(o, {10, 10}, {0, 10}, {10, 0}), 1);  // crossing
  EXPECT_EQ(meet(o, {10, 0}, {5, 0}, {5, 10}), 1);    // T: an end on the other
  EXPECT_EQ(meet(o, {10, 0}, {5, 0}, {20, 0}), 1);    // collinear, overlapping
  EXPECT_EQ(meet(o, {10, 0}, {11, 0}, {20, 0}), 0);   // collinear with a gap
  EXPECT_EQ(meet(o, {10, 0}, {0, 1}, {10, 1}), 0);    // parallel
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  // These diagonals do cross, but the sides span nearly 2^64, so a product nears 2^128 and leaves
  // the signed 128-bit range. The answer must be 2, not a guess of 0 or 1.
  EXPECT_EQ(meet({lo, lo}, {hi, hi}, {lo, hi}, {hi, lo}), 2);
}

TEST(Crossings, NeighboursCountOnlyWhenTheyFoldBack) {
  // A straight run through a middle corner is fine; a spike is not.
  EXPECT_TRUE(crossings({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}})->empty());
  // Wall 1 runs from (10, 0) back to (5, 0), over the wall before it.
  const auto spike = crossings({{0, 0}, {10, 0}, {5, 0}, {5, 10}, {0, 10}});
  ASSERT_TRUE(spike);
  ASSERT_FALSE(spike->empty());
  // Only the first pair is compared, because wall 2 starts at (5, 0), a point on wall 0, and is
  // reported as well.
  EXPECT_EQ(spike->front(), (Crossing{{0, 1}, {1, 2}}));
  // A bow tie: walls 0 and 2 cross.
  EXPECT_EQ(*crossings({{0, 0}, {10, 10}, {10, 0}, {0, 10}}),
            (std::vector<Crossing>{{{0, 1}, {2, 3}}}));
  // The last and first walls are neighbours through point 0.
  EXPECT_EQ(*crossings({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 0}}),
            (std::vector<Crossing>{{{0, 1}, {3, 4}}, {{0, 1}, {4, 0}}}));
}

TEST(CheckOutline, AreaAndProblems) {
  // The section and room given here supply the label "Hall" that opens each expected sentence.
  const Ctx ctx{"A", "Hall", {}};
  const auto area = check_outline(ctx, std::nullopt, {{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}});
  ASSERT_TRUE(area);
  // 12'0 by 10'0 is 2304 * 1920 square units.
  EXPECT_EQ(area->v, 4423680);
  // Doubled area 1: half a unit rounds down to none.
  const auto thin = check_outline(ctx, 0, {{0, 0}, {1, 0}, {0, 1}});
  ASSERT_FALSE(thin);
  // Closet index 0 wraps the problem, which adds "Closet 1: " in front of the room's sentence.
  EXPECT_EQ(sentences(thin.error()),
            std::vector<std::string>{"Closet 1: Hall: it has no floor area."});
  // With no corners there are no walls to cross, so the outline gets as far as the area test and
  // fails there.
  EXPECT_EQ(sentences(check_outline(ctx, std::nullopt, {}).error()),
            std::vector<std::string>{"Hall: it has no floor area."});
  // A shoelace sum of 2^64 is too big though every product fits.
  const std::int64_t big = std::int64_t{1} << 32;
  EXPECT_EQ(
      sentences(check_outline(ctx, std::nullopt, {{0, 0}, {big, 0}, {big, big}, {0, big}}).error()),
      std::vector<std::string>{"Hall: too big to work out."});
  // The two halves of a bow tie have opposite signs and cancel to zero area, so this also pins the
  // order of the checks: the crossing is reported, not a missing floor.
  EXPECT_EQ(
      sentences(check_outline(ctx, std::nullopt, {{0, 0}, {10, 10}, {10, 0}, {0, 10}}).error()),
      std::vector<std::string>{
          "Hall: two walls cross (the wall from corner 1 to 2 and the wall from corner 3 to 4)."});
}

// Outlines overlap only when they share some floor. The nested and identical squares have no edges
// that pass through each other, so they exercise the midpoint test that follows the crossing test.
TEST(Overlap, SharedEdgesAndCornersDontCount) {
  const std::vector<Point> sq{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_EQ(overlap(sq, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}), 0);    // one shared edge
  EXPECT_EQ(overlap(sq, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}), 0);  // a corner
  EXPECT_EQ(overlap(sq, {{2, 2}, {4, 2}, {4, 4}, {2, 4}}), 1);          // inside, not touching
  EXPECT_EQ(overlap(sq, sq), 1);                                        // identical
  EXPECT_EQ(overlap(sq, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}), 1);      // crossing
  // The shared edges lie on the boundary and decide nothing; the edge from (10, 5) to (0, 5) has
  // its midpoint (5, 5) inside the square.
  EXPECT_EQ(overlap(sq, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}), 1);        // inside, sharing edges
}

}  // namespace
}  // namespace solve

namespace solve {
namespace {

// Changes a copy through its inner problem. If the copy shared the inner allocation, the original
// would read "Den" too and the two would still compare equal.
TEST(Problem, InClosetCopiesDeeplyAndComparesByContent) {
  const Problem a = in_closet(1, Problem{Problem::NoFloorArea{"A", "Hall"}});
  Problem b = a;
  EXPECT_EQ(a, b);
  std::get<Problem::NoFloorArea>(std::get<Problem::InCloset>(b.kind).problem->kind).room = "Den";
  EXPECT_NE(a, b);
  EXPECT_EQ(a.words(), "Closet 2: Hall: it has no floor area.");
  EXPECT_EQ(b.words(), "Closet 2: Den: it has no floor area.");
  // Without a closet index the problem stays unwrapped, so its number is that of TooBig, 23, and
  // not that of InCloset, 7.
  EXPECT_EQ(in_closet(std::nullopt, Problem{Problem::TooBig{"A", "Hall"}}).number(), 23u);
}

}  // namespace
}  // namespace solve
