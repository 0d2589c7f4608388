/*
 * Runs the editor's flight commands on small jobs and compares the job, the shown plan and the
 * undo step names with what each command should leave. Drawn flights mostly start from one helper
 * whose flight is S1, named Stairs 1; measured ones come from a sample job. Where a refusal is
 * expected, a Kept is taken just before the call and compared after it, so a half-made change
 * would show. Lengths count sixteenths of an inch, so 16 is an inch and 576 is 3'0, and y grows
 * down the plan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "plan/drawn_points.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"

namespace plan {
namespace {

using testing::group_of;
using testing::Kept;
using testing::lock;
using testing::open;
using testing::sample;
using E = stairs::FlightEdit;
using T = stairs::TopRiser;

// Two measured sections, the second holding a measured flight "Stairs" with a measured riser.
const char* const kEditorStairsWholeHouse = "2026-06-22_whole-house";

// A 3'0 x 10'10 flight of 13 ten-inch steps, its top along y = 0 and its steps running down the
// plan, placed in an empty job as Stairs 1.
Editor one_flight() {
  // The run must match the steps, 13 * 160 = 2080, or the solver refuses the flight. Placing it
  // records one undo step, which later counts include.
  Editor e = open(job::Job{});
  const std::vector<View> corners = {{0, 0}, {576, 0}, {576, 2080}, {0, 2080}};
  // EXPECT rather than ASSERT, since a gtest ASSERT can't be used in a function that returns a
  // value.
  EXPECT_EQ(e.add_flight(corners, 13, units::Length{160}, units::Length{128}), "S1");
  return e;
}

std::vector<View> editor_stairs_corners_of(const Editor& e, std::string_view id) {
  // On a missing room this records the failure and hands back an empty list, so the caller's own
  // comparison fails instead of reading a value that isn't there.
  const auto corners = e.drawn_corners(id);
  EXPECT_TRUE(corners.has_value());
  return corners.value_or(std::vector<View>{});
}

TEST(AddFlight, ADroppedFlightTakesTheSettingsAndTheFirstFreeNumber) {
  Editor e = open(job::Job{});
  // Neither coordinate makes a whole inch for the corner: 1003 - 288 = 715 and 2011 - 1040 = 971,
  // which round to 720 and 976.
  const View at{1003, 2011};
  ASSERT_EQ(e.drop_flight(at, 48), "S1");
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "place Stairs 1");
  const job::DrawnRoom& room = e.job.drawn->front();
  EXPECT_EQ(room.name, "Stairs 1");
  EXPECT_EQ(room.measured_by, "");
  EXPECT_EQ(room.flight, (job::DrawnFlight{.steps = 13, .tread = "0'10", .riser = "0'8"}));
  const std::vector<View> c = editor_stairs_corners_of(e, "S1");
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[1].x - c[0].x, 576);   // 3'0 across the top
  EXPECT_EQ(c[2].y - c[1].y, 2080);  // 10'10 down the steps
  // Rounding to a whole inch moves the middle by half an inch at most, which is 8. Here it lands
  // at (1008, 2016), 5 off each way.
  EXPECT_LE(std::abs((c[0].x + c[2].x) / 2 - at.x), 8);
  EXPECT_LE(std::abs((c[0].y + c[2].y) / 2 - at.y), 8);
  // It shows on the plan as a flight, and the next one is Stairs 2.
  EXPECT_TRUE(e.plan.groups[group_of(e, "S1")].rooms.front().flight);
  EXPECT_EQ(e.drop_flight({5000, 0}, 48), "S2");
}

// The step lines are drawn one per step: a crafted count must be refused before any plan is built.
TEST(AddFlight, AFlightTheSolverRefusesChangesNothing) {
  // None at all, one above the limit of 99, and a count far too large to draw.
  for (const std::uint32_t steps : {0u, 100u, 4'000'000'000u}) {
    Editor e = open(job::Job{});
    const Kept kept(e);
    const std::vector<View> corners = {{0, 0}, {576, 0}, {576, 2080}, {0, 2080}};
    EXPECT_EQ(e.add_flight(corners, steps, units::Length{160}, units::Length{128}),
              std::unexpected(Refused::FlightNeedsSteps))
        << steps;
    kept.expect_same(e);
  }
}

TEST(SetFlight, EachChangeIsTakenWithinItsRangeAndNamesItsStep) {
  // `step` is read only for accepted changes, so the refused rows leave it null.
  struct Case {
    E edit;
    std::optional<Refused> refused;
    const char* step;
  };
  // The rows sit on both sides of each limit: 0 and 1, 99 and 100 steps, and a riser of 0 passing
  // where a tread or width of 0 does not. Both spaces and a tab count as an empty name.
  const Case cases[] = {
      {{E::Steps{0}}, Refused::FlightNeedsSteps, nullptr},
      {{E::Steps{1}}, std::nullopt, "steps on Stairs 1"},
      {{E::Steps{99}}, std::nullopt, "steps on Stairs 1"},
      {{E::Steps{100}}, Refused::FlightNeedsSteps, nullptr},
      {{E::Steps{4'000'000'000u}}, Refused::FlightNeedsSteps, nullptr},
      {{E::Tread{units::Length{0}}}, Refused::FlightNeedsSteps, nullptr},
      {{E::Tread{units::Length{176}}}, std::nullopt, "tread on Stairs 1"},
      {{E::Width{units::Length{0}}}, Refused::FlightNeedsSteps, nullptr},
      {{E::Width{units::Length{672}}}, std::nullopt, "width of Stairs 1"},
      {{E::Riser{units::Length{-1}}}, Refused::FlightNeedsSteps, nullptr},
      {{E::Riser{units::Length{0}}}, std::nullopt, "riser on Stairs 1"},
      {{E::Style{job::StairStyle::waterfall}}, std::nullopt, "style of Stairs 1"},
      {{E::Rename{" \t "}}, Refused::NeedsName, nullptr},
      {{E::Rename{"  Back stairs\u00a0"}}, std::nullopt, "rename Stairs 1"},
  };
  // A fresh flight for each row, so no change builds on the one before.
  for (const Case& c : cases) {
    Editor e = one_flight();
    const Kept kept(e);
    EXPECT_EQ(e.set_flight("S1", c.edit), c.refused) << c.edit.change.index();
    if (c.refused) {
      kept.expect_same(e);
      continue;
    }
    // One step from placing the flight and one from the change.
    ASSERT_EQ(e.undo_steps.size(), 2u);
    EXPECT_EQ(e.undo_steps.back().name, c.step);
  }
  Editor e = one_flight();
  // The trim has to take the no-break space at the end as well as the plain spaces in front.
  ASSERT_EQ(e.set_flight("S1", {E::Rename{"  Back stairs\u00a0"}}), std::nullopt);
  EXPECT_EQ(e.job.drawn->front().name, "Back stairs");
  // Twelve steps of 160 give a run of 1920, so the two bottom corners move up while the top edge
  // stays.
  ASSERT_EQ(e.set_flight("S1", {E::Steps{12}}), std::nullopt);
  EXPECT_EQ(editor_stairs_corners_of(e, "S1"),
            (std::vector<View>{{0, 0}, {576, 0}, {576, 1920}, {0, 1920}}));
  EXPECT_EQ(e.flight_of("S1")->steps, 12u);
  // The same value again records nothing.
  const std::size_t steps = e.undo_steps.size();
  EXPECT_EQ(e.set_flight("S1", {E::Steps{12}}), std::nullopt);
  EXPECT_EQ(e.undo_steps.size(), steps);
}

TEST(SetFlight, RefusalsComeInOrder) {
  // `spoil` is a plain function pointer, so the lambdas in the table can't capture anything.
  struct Case {
    const char* name;
    void (*spoil)(job::Job&);
    const char* id;
    Refused refused;
  };
  // Each row breaks one thing, in the order set_flight checks them: lock, lookup, flight record,
  // corners, tread, then the solver.
  const Case cases[] = {
      {"locked", [](job::Job& j) { lock(j, "S1"); }, "S1", Refused::Locked},
      {"no such room", [](job::Job&) {}, "S9", Refused::NotMovable},
      {"no flight record", [](job::Job& j) { j.drawn->front().flight.reset(); }, "S1",
       Refused::NotMovable},
      {"a corner that doesn't read", [](job::Job& j) { j.drawn->front().corners[1][0] = "3 feet"; },
       "S1", Refused::NotMovable},
      {"two corners", [](job::Job& j) { j.drawn->front().corners.resize(2); }, "S1",
       Refused::NotMovable},
      {"a tread that doesn't read", [](job::Job& j) { j.drawn->front().flight->tread = "ten"; },
       "S1", Refused::FlightNeedsSteps},
      {"four billion steps on file",
       [](job::Job& j) { j.drawn->front().flight->steps = 4'000'000'000u; }, "S1",
       Refused::FlightNeedsSteps},
  };
  for (const Case& c : cases) {
    // The job is spoiled before it is opened, as if it had been read that way from file.
    job::Job job = one_flight().job;
    c.spoil(job);
    Editor e = open(job);
    const Kept kept(e);
    // A change of style has no range check of its own, so each refusal comes from the lock, the id
    // or what is stored.
    EXPECT_EQ(e.set_flight(c.id, {E::Style{job::StairStyle::waterfall}}), c.refused) << c.name;
    kept.expect_same(e);
  }
}

// Any change puts back a rectangle of steps times tread from corner 0, its directions kept.
TEST(SetFlight, TheRectangleIsRebuiltFromCornerZero) {
  struct Case {
    const char* name;
    std::vector<View> stored;
    std::vector<View> after;
  };
  // The first two rows end at 13 * 160 = 2080 whatever was stored below the top edge. In the third
  // the top edge runs down the right side and the steps go left, to 576 - 2080 = -1504, and the
  // corners must come back unchanged.
  const Case cases[] = {
      {"five corners become four",
       {{0, 0}, {576, 0}, {576, 2080}, {288, 2080}, {0, 2080}},
       {{0, 0}, {576, 0}, {576, 2080}, {0, 2080}}},
      {"drawn 12 in too long",
       {{0, 0}, {576, 0}, {576, 2272}, {0, 2272}},
       {{0, 0}, {576, 0}, {576, 2080}, {0, 2080}}},
      {"turned: the top on the right, the steps running left",
       {{576, 0}, {576, 576}, {-1504, 576}, {-1504, 0}},
       {{576, 0}, {576, 576}, {-1504, 576}, {-1504, 0}}},
  };
  for (const Case& c : cases) {
    job::Job job = one_flight().job;
    job.drawn->front().corners.clear();
    // The corners are stored against an origin of (0, 0). The check of the opened plan's origin
    // below makes sure they are read back against the same one.
    for (const View p : c.stored) job.drawn->front().corners.push_back(edit::stored_corner({}, p));
    Editor e = open(job);
    ASSERT_EQ(e.plan.origin, (View{0, 0}));
    EXPECT_EQ(e.set_flight("S1", {E::Style{job::StairStyle::waterfall}}), std::nullopt) << c.name;
    EXPECT_EQ(editor_stairs_corners_of(e, "S1"), c.after) << c.name;
  }
}

TEST(SetRiser, TheAddFlagIsStoredOnlyWhenItIsNotTheDefault) {
  Editor e = one_flight();
  // A typed height turns the flag on, and on is the default once there is a top riser, so nothing
  // is stored for it.
  ASSERT_EQ(e.set_riser("S1", {T::Height{units::Length{112}}}), std::nullopt);
  EXPECT_EQ(e.flight_of("S1")->top_riser, "0'7");
  EXPECT_EQ(e.flight_of("S1")->add_riser, std::nullopt);
  EXPECT_EQ(e.undo_steps.back().name, "top riser on Stairs 1");
  // Off now differs from the default, so it has to be stored.
  ASSERT_EQ(e.set_riser("S1", {T::Add{false}}), std::nullopt);
  EXPECT_EQ(e.flight_of("S1")->add_riser, false);
  // The stored false is read before the height goes, so the flag stays off.
  ASSERT_EQ(e.set_riser("S1", {T::Clear{}}), std::nullopt);
  EXPECT_EQ(e.flight_of("S1")->top_riser, std::nullopt);
  EXPECT_EQ(e.flight_of("S1")->add_riser, std::nullopt);  // off is now the default

  const struct {
    const char* name;
    bool locked;
    T change;
    Refused refused;
  } refusals[] = {
      {"a height under a sixteenth",
       false,
       {T::Height{units::Length{0}}},
       Refused::FlightNeedsSteps},
      {"a locked drawn flight", true, {T::Add{true}}, Refused::Locked},
  };
  for (const auto& c : refusals) {
    Editor f = one_flight();
    // Locked before Kept is taken, so the lock is part of the state that must stay the same.
    if (c.locked) f.change([](job::Job& j) { lock(j, "S1"); });
    const Kept kept(f);
    EXPECT_EQ(f.set_riser("S1", c.change), c.refused) << c.name;
    kept.expect_same(f);
  }
}

TEST(SetRiser, AMeasuredRiserWinsOverATypedTopRiser) {
  // `top_riser` and `add` are what the flight must hold afterwards; a refused row is checked
  // against Kept instead.
  struct Case {
    const char* name;
    bool measured_riser;
    T change;
    std::optional<Refused> refused;
    std::optional<std::string> top_riser;
    std::optional<bool> add;
  };
  // The default is on with a measured or a typed riser and off with neither. So ticking off under
  // a measured riser stores false, a typed height stores no flag, and ticking on with nothing to
  // add stores true.
  const Case cases[] = {
      {"typed over a measured riser",
       true,
       {T::Height{units::Length{112}}},
       Refused::NumbersRefuse,
       std::nullopt,
       std::nullopt},
      {"cleared under a measured riser",
       true,
       {T::Clear{}},
       Refused::NumbersRefuse,
       std::nullopt,
       std::nullopt},
      {"ticked off", true, {T::Add{false}}, std::nullopt, std::nullopt, false},
      {"typed with no riser measured",
       false,
       {T::Height{units::Length{112}}},
       std::nullopt,
       "0'7",
       std::nullopt},
      {"ticked on with nothing to add", false, {T::Add{true}}, std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    job::Job job = sample(kEditorStairsWholeHouse);
    // The flight is changed in the job before opening, and its id is checked first so that a
    // different sample fails here and not in the rows.
    job::Flight& flight = job.sections[1].flights->front();
    ASSERT_EQ(flight.id, "Stairs");
    if (!c.measured_riser) flight.riser.reset();
    lock(job, "Stairs");  // a measured flight's lock plays no part here
    Editor e = open(job);
    const Kept kept(e);
    EXPECT_EQ(e.set_riser("Stairs", c.change), c.refused) << c.name;
    if (c.refused) {
      kept.expect_same(e);
      continue;
    }
    EXPECT_EQ(e.undo_steps.back().name, "top riser on Stairs") << c.name;
    EXPECT_EQ(e.measured_flight("Stairs")->top_riser, c.top_riser) << c.name;
    EXPECT_EQ(e.measured_flight("Stairs")->add_riser, c.add) << c.name;
  }
  // An id found in neither place is refused. The measured flight is also not visible through
  // flight_of, which looks at drawn rooms only.
  Editor e = open(sample(kEditorStairsWholeHouse));
  EXPECT_EQ(e.set_riser("Nowhere", {T::Add{true}}), Refused::NotMovable);
  EXPECT_FALSE(e.measured_flight("Nowhere"));
  EXPECT_FALSE(e.flight_of("Stairs"));
}

// The reference points into the editor's plan, so take what is needed from it before the next
// command.
const RoomShape& editor_stairs_shape_of(const Editor& e, std::string_view id) {
  return e.plan.groups[group_of(e, id)].rooms.front();
}

// Least and greatest are found for x and y apart, so they may come from different corners. The
// outline must not be empty. The result is held by value and stays good after the plan changes.
std::pair<View, View> box_of(const std::vector<View>& outline) {
  const auto [lx, hx] = std::ranges::minmax(outline, {}, &View::x);
  const auto [ly, hy] = std::ranges::minmax(outline, {}, &View::y);
  return {{lx.x, ly.y}, {hx.x, hy.y}};
}

// A drawn flight away from the plan's origin turns in place: its middle stays, its sides swap.
TEST(TurnGroup, ADrawnFlightTurnsAboutItsOwnMiddle) {
  Editor e = open(job::Job{});
  // The flight is 576 by 2080 with its middle at (4000, 2576), so after the turn it should span x
  // 2960 to 5040 and y 2288 to 2864.
  const std::vector<View> corners = {{3712, 1536}, {4288, 1536}, {4288, 3616}, {3712, 3616}};
  ASSERT_EQ(e.add_flight(corners, 13, units::Length{160}, units::Length{128}), "S1");
  const auto [lo, hi] = box_of(editor_stairs_shape_of(e, "S1").outline);
  ASSERT_EQ(e.turn_group(group_of(e, "S1")), std::nullopt);
  const auto [l, h] = box_of(editor_stairs_shape_of(e, "S1").outline);
  // Compares the sums of opposite corners, twice the middle, so no halving can hide a difference
  // of one.
  EXPECT_EQ((View{l.x + h.x, l.y + h.y}), (View{lo.x + hi.x, lo.y + hi.y}));
  EXPECT_EQ((View{h.x - l.x, h.y - l.y}), (View{hi.y - lo.y, hi.x - lo.x}));
}

// The measured flight lands where its group was moved or turned to.
TEST(MeasuredFlightPlaced, MovedAndTurnedFlightsLandWhereTheirGroupWent) {
  Editor e = open(sample(kEditorStairsWholeHouse));
  const auto [lo, hi] = box_of(editor_stairs_shape_of(e, "Stairs").outline);
  // Moves it 12 inches right and 2 feet up.
  ASSERT_EQ(e.move_groups({group_of(e, "Stairs")}, 192, -384), std::nullopt);
  EXPECT_EQ(box_of(editor_stairs_shape_of(e, "Stairs").outline),
            (std::pair{View{lo.x + 192, lo.y - 384}, View{hi.x + 192, hi.y - 384}}));

  const auto [lo2, hi2] = box_of(editor_stairs_shape_of(e, "Stairs").outline);
  // The half sides are taken once, before any turn, and each quarter is checked against this first
  // box, so an error that grew from turn to turn would show.
  const std::int64_t hw = (hi2.x - lo2.x) / 2, hh = (hi2.y - lo2.y) / 2;
  for (int quarter = 1; quarter <= 4; ++quarter) {
    ASSERT_EQ(e.turn_group(group_of(e, "Stairs")), std::nullopt);
    const auto [l, h] = box_of(editor_stairs_shape_of(e, "Stairs").outline);
    // After an odd number of quarters the sides are swapped and the corner sits off by the
    // difference of the halves; after an even number it must be back exactly where it began.
    const std::int64_t shift = quarter % 2 == 1 ? hw - hh : 0;
    EXPECT_EQ(l, (View{lo2.x + shift, lo2.y - shift})) << quarter;
    EXPECT_EQ(h.x - l.x, quarter % 2 == 1 ? hi2.y - lo2.y : hi2.x - lo2.x) << quarter;
  }
  // Four quarter turns later the stored turn is back at 0.
  const auto& rooms = e.job.placement->rooms;
  const auto placed = std::ranges::find(rooms, std::string("Stairs"), &job::PlacedRoom::room);
  ASSERT_NE(placed, rooms.end());
  EXPECT_EQ(placed->turn, 0);
}

TEST(MeasuredFlightPlaced, OnlyAGroupOfOneMeasuredFlightIsPlaced) {
  job::Job job = sample(kEditorStairsWholeHouse);
  // Brings a drawn flight into the measured job, so one plan holds a drawn flight, a measured
  // flight and a measured section.
  Editor flights = one_flight();
  job.drawn = flights.job.drawn;
  Editor e = open(job);
  const struct {
    const char* name;
    std::size_t group;
  } cases[] = {
      {"a drawn flight", group_of(e, "S1")},
      {"a measured section", group_of(e, "LR")},
      {"past the plan", e.plan.groups.size()},
  };
  // The group past the plan must be refused before the plan's groups are indexed.
  for (const auto& c : cases) {
    EXPECT_EQ(e.measured_flight_placed(e.job, c.group, 16, 16, false),
              std::unexpected(Refused::NotMovable))
        << c.name;
  }
  // A flight placed at 270 degrees turns on to 0.
  job::Job turned = e.job;
  // Only this copy of the job has the entry, while the editor's own plan stays as it was, so the
  // old turn must be read from the job passed in.
  turned.placement->rooms.push_back({"Stairs", "1'0", "2'0", 270});
  const auto placed = e.measured_flight_placed(turned, group_of(e, "Stairs"), 0, 0, true);
  ASSERT_TRUE(placed);
  const auto at = std::ranges::find(placed->rooms, std::string("Stairs"), &job::PlacedRoom::room);
  ASSERT_NE(at, placed->rooms.end());
  EXPECT_EQ(at->turn, 0);
  // The entry pushed above must be replaced; adding a second one would make the count 2.
  EXPECT_EQ(std::ranges::count(placed->rooms, std::string("Stairs"), &job::PlacedRoom::room), 1);
}

}  // namespace
}  // namespace plan
