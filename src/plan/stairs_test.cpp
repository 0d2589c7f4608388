/*
 * Checks flights of stairs from the smallest pieces up: the cut and step words, the lines and
 * arrow of a shape, the groups of measured and drawn flights, and last a job taken through the
 * solver to the finished plan. Most tests fill in a solved flight by hand, with just the fields
 * that the code under test reads, so they don't depend on the solver. Lengths are in sixteenths of
 * an inch: 16 is an inch and 192 a foot. Tables carry the inputs and the expected result side by
 * side.
 */
#include "plan/stairs.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "job/job.hpp"
#include "plan/build.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "solve/solve.hpp"

namespace {

TEST(FlightCutText, WidthByTheCutRoundedUpToTheRepeatOrTheCutStep) {
  // Row one: 4376 + 47 = 4423 holds 48 ninety-two times, and 92 * 48 = 4416 is 276 inches, or
  // 23'0. Row two: a step of 384 goes in 12 times, and 4608 is 24'0. In the last two rows the cut
  // stays 4376, and only the formatting takes its half inch up to 22'10.
  const struct {
    std::int64_t length;
    std::int64_t cut_step;
    std::int64_t repeat;
    const char* text;
  } cases[] = {
      {4376, 48, 0, "3'0 x 23'0"},    // 22'9 1/2 up to a 3" step
      {4376, 48, 384, "3'0 x 24'0"},  // up to a 2'0 repeat instead
      {-40, 48, 384, "3'0 x 0'0"},    // a negative cut counts as none with a repeat
      {-40, 48, 0, "3'0 x 0'0"},      // up toward zero by the cut step
      {4376, 1, 0, "3'0 x 22'10"},    // a step under 2 counts as 1
      {4376, 0, 0, "3'0 x 22'10"},
  };
  for (const auto& c : cases) {
    plan::stairs::FlightShape shape;
    // The quarter inch over 3'0 must vanish from the text: the width is rounded to the nearest
    // inch, while the cut is first rounded up to its step.
    shape.solved.width = units::Length{580};  // 3'0 1/4
    shape.solved.length = units::Length{c.length};
    shape.cut_step = units::Length{c.cut_step};
    shape.repeat = units::Length{c.repeat};
    EXPECT_EQ(shape.cut_text(), c.text) << c.length << " " << c.cut_step << " " << c.repeat;
  }
}

TEST(MeasuredFlightGroup, TenInchStepsTurnedAndSetWithTheirSmallestCornerOnTheTarget) {
  solve::SolvedFlight flight;
  flight.section = "S1";
  flight.id = "F1";
  flight.width = units::Length{576};    // 3'0
  flight.length = units::Length{2304};  // 12 measured 12" steps: drawn 10" each all the same
  // Width by 12 steps of a foot (192) each. It differs from the drawn rectangle's area, so the
  // area check below shows that the counted value is the one carried over.
  flight.counted = units::area::Area{576 * 12 * 192};
  flight.steps = 12;
  const job::Job job;
  // The placed rows share the target: x is 100 + 16 = 116 and y is 200 - 32 = 168, because the
  // job's y runs the other way. One quarter turn swaps the size to 1920 by 576; two bring back the
  // unturned box, with its smallest corner on the target again.
  const struct {
    std::optional<job::RoomAt> placed;
    plan::GroupKind::Tag kind;
    plan::View min;
    plan::View size;
    bool vertical;
  } cases[] = {
      // Without a placed record it starts at the plan's (0, 0), not at the origin given.
      {std::nullopt, plan::GroupKind::Tag::Free, {0, 0}, {576, 1920}, true},
      {job::RoomAt{"F1", units::Length{16}, units::Length{32}, 0},
       plan::GroupKind::Tag::PlacedFlight,
       {116, 168},
       {576, 1920},
       true},
      {job::RoomAt{"F1", units::Length{16}, units::Length{32}, 1},
       plan::GroupKind::Tag::PlacedFlight,
       {116, 168},
       {1920, 576},
       false},
      {job::RoomAt{"F1", units::Length{16}, units::Length{32}, 2},
       plan::GroupKind::Tag::PlacedFlight,
       {116, 168},
       {576, 1920},
       true},
  };
  for (const auto& c : cases) {
    const plan::Group group = plan::stairs::measured_flight_group(job, flight, c.placed, 100, 200);
    // Names the failing row by its quarter turns, with -1 for the row that isn't placed.
    SCOPED_TRACE(c.placed ? int{c.placed->quarters} : -1);
    EXPECT_EQ(group.kind.tag, c.kind);
    EXPECT_EQ(group.id, "F1");
    EXPECT_EQ(group.name, "");
    EXPECT_EQ(group.section, "S1");
    ASSERT_EQ(group.rooms.size(), 1u);
    const plan::RoomShape& room = group.rooms[0];
    EXPECT_EQ(room.name, "F1 · 12 steps");
    EXPECT_EQ(room.sheet_name, "F1");
    EXPECT_EQ(room.area, flight.counted);
    ASSERT_TRUE(room.flight.has_value());
    // The drawn depth of 10 inches stands as the tread, and the riser is 0 because measured
    // flights are built without one.
    EXPECT_EQ(room.flight->tread, units::Length{160});
    EXPECT_EQ(room.flight->riser, units::Length{});
    EXPECT_EQ(room.flight->vertical, c.vertical);
    // Twelve steps have eleven lines between them.
    EXPECT_EQ(room.flight->lines.size(), 11u);
    // The box is worked out afresh from the outline, so the bounds check below doesn't just
    // compare the group with itself.
    const auto box = plan::span(room.outline);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->first, c.min);
    EXPECT_EQ((plan::View{box->second.x - box->first.x, box->second.y - box->first.y}), c.size);
    // The bounds are the outline's alone: the zero point at (0, 0) is not in them.
    EXPECT_EQ(group.bounds, *box);
  }
  // One step takes the singular word, which the table's 12 steps can't show.
  flight.steps = 1;
  EXPECT_EQ(plan::stairs::measured_flight_group(job, flight, std::nullopt, 0, 0).rooms[0].name,
            "F1 · 1 step");
}

TEST(FlightShape, LinesATreadApartAndAnArrowDownTheSteps) {
  solve::SolvedFlight flight;
  flight.width = units::Length{576};
  flight.steps = 13;
  // The run of 2080 is 13 treads of 160, so the twelfth line, at 1920, leaves exactly one tread
  // before the bottom edge.
  const plan::View box[] = {{0, 0}, {576, 0}, {576, 2080}, {0, 2080}};
  const plan::stairs::FlightShape down = plan::stairs::flight_shape(
      box, flight, units::Length{160}, units::Length{128}, job::StairStyle::waterfall);
  ASSERT_EQ(down.lines.size(), 12u);
  EXPECT_EQ(down.lines.front(), (std::pair<plan::View, plan::View>{{0, 160}, {576, 160}}));
  EXPECT_EQ(down.lines.back(), (std::pair<plan::View, plan::View>{{0, 1920}, {576, 1920}}));
  // Inset: the lesser of a quarter run (520) and half a tread (80); head: the lesser of a third
  // of what's left (640) and a quarter width (144).
  EXPECT_EQ(down.arrow, (std::pair<plan::View, plan::View>{{288, 80}, {288, 2000}}));
  // The strokes start at the tip (288, 2000), go back 144 to y = 1856 and sideways 144 to x = 432
  // and x = 144.
  EXPECT_EQ(down.head.first, (std::pair<plan::View, plan::View>{{288, 2000}, {432, 1856}}));
  EXPECT_EQ(down.head.second, (std::pair<plan::View, plan::View>{{288, 2000}, {144, 1856}}));
  EXPECT_TRUE(down.vertical);
  EXPECT_EQ(down.style, job::StairStyle::waterfall);
  EXPECT_EQ(down.cut_step, units::Length{48});
  EXPECT_EQ(down.repeat, units::Length{});

  // Running left, the top on the right: lines move along -x, the arrow points left.
  const plan::View left[] = {{2080, 0}, {2080, 576}, {0, 576}, {0, 0}};
  const plan::stairs::FlightShape turned = plan::stairs::flight_shape(
      left, flight, units::Length{160}, units::Length{128}, job::StairStyle::hollywood);
  EXPECT_EQ(turned.lines.front(), (std::pair<plan::View, plan::View>{{1920, 0}, {1920, 576}}));
  EXPECT_EQ(turned.arrow, (std::pair<plan::View, plan::View>{{2000, 288}, {80, 288}}));
  EXPECT_FALSE(turned.vertical);

  flight.steps = 1;
  EXPECT_TRUE(plan::stairs::flight_shape(box, flight, units::Length{160}, units::Length{128},
                                         job::StairStyle::hollywood)
                  .lines.empty());
  // Missing corners count as (0, 0); the head is at least 1 long.
  flight.steps = 0;
  // With all corners at (0, 0) there is no direction to move in, so even a head of length 1 leaves
  // both ends of the stroke at (0, 0).
  const plan::stairs::FlightShape none = plan::stairs::flight_shape(
      {}, flight, units::Length{160}, units::Length{128}, job::StairStyle::hollywood);
  EXPECT_EQ(none.head.first, (std::pair<plan::View, plan::View>{{0, 0}, {0, 0}}));
  EXPECT_TRUE(none.lines.empty());
}

TEST(StairWords, InchesAndStepWords) {
  // 8 is half an inch, so 7 and 8 sit either side of the rounding point, and -7 and -8 mirror
  // them. 176 stays in whole inches, while 184 rounds up to a foot and switches to the sheet form.
  const struct {
    std::int64_t length;
    const char* text;
  } lengths[] = {
      {7, "0\""}, {8, "1\""}, {176, "11\""}, {184, "1'0"}, {-8, "-1\""}, {-7, "0\""}, {336, "1'9"},
  };
  for (const auto& c : lengths) {
    EXPECT_EQ(plan::stairs::inches(units::Length{c.length}), c.text) << c.length;
  }

  // The sum in the first row is 288, under the 1'9 of 336. The second meets 336 exactly, which is
  // enough to drop the \"under\" words. In the third, the cut of 1'10 comes from the solved step
  // and not from the sum.
  const struct {
    std::int64_t tread;
    std::int64_t riser;
    std::int64_t step;
    const char* words;
  } steps[] = {
      {160, 128, 336, "10\" + 8\" = 1'6, under 1'9: each step cuts at 1'9."},
      {192, 144, 336, "1'0 + 9\" = 1'9: each step cuts at 1'9."},
      {160, 0, 352, "10\" + 0\" = 10\", under 1'9: each step cuts at 1'10."},
  };
  for (const auto& c : steps) {
    plan::stairs::FlightShape shape;
    shape.tread = units::Length{c.tread};
    shape.riser = units::Length{c.riser};
    shape.solved.step = units::Length{c.step};
    EXPECT_EQ(shape.step_words(), c.words);
  }
}

TEST(FlightGroup, TreadRiserAndStyleFromTheDrawnRecordElseTheDefaults) {
  job::Job job;
  job::DrawnRoom readable;
  readable.id = "S1";
  readable.name = "Stairs 1";
  readable.flight = job::DrawnFlight{};
  readable.flight->steps = 2;
  readable.flight->tread = "0'11";
  readable.flight->riser = "0'7";
  readable.flight->style = job::StairStyle::waterfall;
  // Copied from the readable record, so just the id and the riser differ. The tread still reads as
  // 0'11, yet S2 expects 160: one bad length sends both back to the defaults.
  job::DrawnRoom unreadable = readable;
  unreadable.id = "S2";
  unreadable.flight->riser = "tall";
  job.drawn = std::vector<job::DrawnRoom>{readable, unreadable};

  solve::SolvedFlight flight;
  flight.width = units::Length{576};
  flight.steps = 2;
  const plan::View corners[] = {{0, 0}, {576, 0}, {576, 320}, {0, 320}};
  // 0'11 is 176 and 0'7 is 112. The id \"gone\" has no drawn record, so it gets the default style
  // as well as the default lengths.
  const struct {
    const char* id;
    std::int64_t tread;
    std::int64_t riser;
    job::StairStyle style;
  } cases[] = {
      {"S1", 176, 112, job::StairStyle::waterfall},
      {"S2", 160, 128, job::StairStyle::waterfall},  // the style still comes from the record
      {"gone", 160, 128, job::StairStyle::hollywood},
  };
  for (const auto& c : cases) {
    solve::SolvedDrawn room;
    room.id = c.id;
    room.name = "Stairs";
    room.measured_by = "Ann";
    const plan::Group group = plan::stairs::flight_group(job, room, flight, corners);
    EXPECT_EQ(group.name, fmt::format("stairs {}", c.id));
    EXPECT_EQ(group.kind.tag, plan::GroupKind::Tag::Drawn);
    ASSERT_EQ(group.rooms.size(), 1u);
    ASSERT_TRUE(group.rooms[0].flight);
    EXPECT_EQ(group.rooms[0].measured_by, "Ann");
    EXPECT_EQ(group.rooms[0].flight->tread, units::Length{c.tread}) << c.id;
    EXPECT_EQ(group.rooms[0].flight->riser, units::Length{c.riser}) << c.id;
    EXPECT_EQ(group.rooms[0].flight->style, c.style) << c.id;
  }
}

// A drawn flight has no start corner to put its zero on: its box and centre are those of the
// stairs alone, wherever they stand, so the group turns about its own middle.
TEST(FlightGroup, ItsBoxAndCentreAreTheStairsOwn) {
  job::Job job;
  solve::SolvedFlight flight;
  flight.width = units::Length{576};
  flight.steps = 13;
  solve::SolvedDrawn room;
  room.id = "ST";
  // This flight runs up the sheet, so its first corner has the largest y, and the bounds must be
  // sorted rather than taken from corner order. Had (0, 0) been included, the box would reach from
  // (0, -3616) to (4288, 0) and its centre would be (2144, -1808).
  const plan::View corners[] = {{3712, -1536}, {4288, -1536}, {4288, -3616}, {3712, -3616}};
  const plan::Group group = plan::stairs::flight_group(job, room, flight, corners);
  EXPECT_EQ(group.bounds, (std::pair<plan::View, plan::View>{{3712, -3616}, {4288, -1536}}));
  EXPECT_EQ(group.centre, (plan::View{4000, -2576}));
}

// Only a patterned carpet sold by the roll rounds the cut up to its length repeat.
TEST(FlightGroup, TheRepeatOfThePatternedRollCarpetTheLayoutGivesTheFlight) {
  // Each row after the first takes away one condition: the pattern, the roll, then the layout
  // itself. Any one missing must give 0. The repeat of 24 inches is 384.
  const struct {
    bool layout;
    job::Match match;
    job::ProductKind kind;
    std::int64_t repeat;
  } cases[] = {
      {true, job::Match::straight, job::ProductKind::roll, 384},
      {true, job::Match::none, job::ProductKind::roll, 0},
      {true, job::Match::straight, job::ProductKind::boxed, 0},
      {false, job::Match::straight, job::ProductKind::roll, 0},
  };
  solve::SolvedFlight flight;
  flight.id = "F1";
  flight.width = units::Length{576};
  flight.steps = 2;
  const plan::View corners[] = {{0, 0}, {576, 0}, {576, 320}, {0, 320}};
  // Both builders run on the same job, the drawn flight looked up by the room's id and the
  // measured one by the flight's own, so they can't drift apart in how they pick the repeat.
  for (const auto& c : cases) {
    job::Job job;
    if (c.layout) {
      job::Product product;
      product.length_repeat = "24";
      product.match = c.match;
      product.kind = c.kind;
      job.layout = job::Layout{};
      job.layout->products.push_back(product);
    }
    solve::SolvedDrawn room;
    room.id = "S1";
    const plan::Group drawn = plan::stairs::flight_group(job, room, flight, corners);
    const plan::Group measured =
        plan::stairs::measured_flight_group(job, flight, std::nullopt, 0, 0);
    ASSERT_TRUE(drawn.rooms.at(0).flight && measured.rooms.at(0).flight);
    EXPECT_EQ(drawn.rooms[0].flight->repeat, units::Length{c.repeat}) << c.repeat;
    EXPECT_EQ(measured.rooms[0].flight->repeat, units::Length{c.repeat}) << c.repeat;
  }
}

// The step lines are drawn one per step, so a crafted file's huge step count must never reach the
// plan: the solver keeps such a flight off it, while an ordinary one shows with its lines.
TEST(FlightGroup, ACraftedFlightOfFourBillionStepsNeverReachesThePlan) {
  // The count of 13 is the control: it shows that the same job does reach the plan with an
  // ordinary number. The other fits in 32 bits, so it arrives at the solver unchanged, and
  // flight_shape would have to add 3,999,999,999 lines for it.
  for (const std::uint32_t steps : {13u, 4'000'000'000u}) {
    job::Job job;
    job::DrawnRoom room;
    room.id = "S1";
    room.name = "Stairs 1";
    // The side of 10'10 is 130 inches, or 13 steps of 10 inches, so the corners agree with the
    // ordinary count.
    room.corners = {{"0'0", "0'0"}, {"3'0", "0'0"}, {"3'0", "10'10"}, {"0'0", "10'10"}};
    room.flight = job::DrawnFlight{};
    room.flight->steps = steps;
    room.flight->tread = "0'10";
    room.flight->riser = "0'8";
    job.drawn = std::vector<job::DrawnRoom>{room};
    const job::settings::Values values = job.values(job::settings::Settings{});
    const auto solved = solve::solve_with(job, values);
    // Solving must still succeed with the huge count; the flight is left off the plan rather than
    // failing the whole job.
    ASSERT_TRUE(solved.has_value());
    const plan::Plan plan = plan::plan_values(job, *solved, std::nullopt, values);
    // Lines are summed over every group and room, so a flight that turned up under another group
    // would be counted too.
    std::size_t lines = 0;
    bool shown = false;
    for (const plan::Group& group : plan.groups) {
      for (const plan::RoomShape& shape : group.rooms) {
        if (!shape.flight) continue;
        shown = true;
        lines += shape.flight->lines.size();
      }
    }
    EXPECT_EQ(shown, steps == 13u) << steps;
    EXPECT_EQ(lines, steps == 13u ? 12u : 0u) << steps;
  }
}

}  // namespace
