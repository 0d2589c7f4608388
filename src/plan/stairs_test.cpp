#include "plan/stairs.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "job/job.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"

namespace {

TEST(FlightCutText, WidthByTheCutRoundedUpToTheRepeatOrTheCutStep) {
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
    shape.solved.width = units::Length{580};  // 3'0 1/4
    shape.solved.length = units::Length{c.length};
    shape.cut_step = units::Length{c.cut_step};
    shape.repeat = units::Length{c.repeat};
    EXPECT_EQ(shape.cut_text(), c.text) << c.length << " " << c.cut_step << " " << c.repeat;
  }
}

TEST(MeasuredFlightGroup, OneRoomOfTheFlightsWidthAreaAndStepsPlacedOrFree) {
  solve::SolvedFlight flight;
  flight.section = "S1";
  flight.id = "F1";
  flight.width = units::Length{576};    // 3'0
  flight.length = units::Length{2304};  // 12'0
  flight.counted = units::area::Area{576 * 12 * 192};
  flight.steps = 12;
  const job::Job job;
  const struct {
    std::optional<job::RoomAt> placed;
    plan::GroupKind::Tag kind;
    plan::View top_left;
  } cases[] = {
      {std::nullopt, plan::GroupKind::Tag::Free, {100, 200}},
      {job::RoomAt{"F1", units::Length{16}, units::Length{32}, 0},
       plan::GroupKind::Tag::PlacedFlight,
       {116, 168}},
  };
  for (const auto& c : cases) {
    const plan::Group group = plan::stairs::measured_flight_group(job, flight, c.placed, 100, 200);
    EXPECT_EQ(group.kind.tag, c.kind);
    EXPECT_EQ(group.id, "F1");
    ASSERT_EQ(group.rooms.size(), 1u);
    const plan::RoomShape& room = group.rooms[0];
    EXPECT_EQ(room.area, flight.counted);
    ASSERT_TRUE(room.flight.has_value());
    EXPECT_EQ(room.flight->solved.width, flight.width);
    EXPECT_EQ(room.flight->solved.steps, 12u);
    const auto box = plan::span(room.outline);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->first, c.top_left);
    EXPECT_EQ(box->second.x - box->first.x, 576);
    EXPECT_EQ(box->second.y - box->first.y, 2304);
  }
}

}  // namespace
