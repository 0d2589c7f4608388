// The seams the seam plan draws are the seams the screen counts, on every sample job: a flight's
// pieces meet between steps and are never seamed, so its split lines are drawn as no seam.
#include <gtest/gtest.h>

#include <string_view>

#include "layout/records.hpp"
#include "layout/samples_testing.hpp"
#include "plan/geometry.hpp"
#include "report/piece_marks.hpp"
#include "report/seam_drawing.hpp"
#include "report/seams_test_util.hpp"
#include "solve/testing.hpp"

namespace report::seams {
namespace {

TEST(SeamCount, TheSeamsDrawnAreTheSeamsCounted) {
  std::size_t splits = 0;
  for (const std::string_view stem :
       {"2026-06-22_whole-house", "2026-09-22_stairs-hall", "2026-10-02_main-floor",
        "2026-10-20_bsmt", "2026-10-23_mbr", "2026-11-09_two-floors"}) {
    SCOPED_TRACE(stem);
    auto planned = layout::testing::planned(solve::testing::sample(stem));
    ASSERT_TRUE(planned.has_value());
    const layout::rolls::Rolls rolls = layout::testing::laid(*planned);
    for (const layout::rolls::Roll& roll : rolls.rolls) {
      for (const layout::RoomLay& room : roll.layout.rooms)
        if (room.flight) splits += room.seams.size();
      EXPECT_EQ(seam_lines(roll.layout).size(), roll.layout.seams());
    }
  }
  EXPECT_GT(splits, 0u) << "some sample's flight is cut in pieces";
}

// A distance drawn from a flight's top to its split line read as the depth of the piece beside
// it: no seam distance stands on a flight's floor.
TEST(SeamCount, NoSeamDistanceIsDrawnOnAFlight) {
  const testing::FakeMeasure measure;
  std::size_t dims = 0;
  for (const std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    auto planned = layout::testing::planned(solve::testing::sample(stem));
    ASSERT_TRUE(planned.has_value());
    const layout::rolls::Rolls rolls = layout::testing::laid(*planned);
    for (const layout::rolls::Roll& roll : rolls.rolls) {
      const SeamDrawing drawing =
          seam_drawing(planned->plan, roll.layout, plan::draw::Measure(measure), 1, 16);
      dims += drawing.dims.size();
      for (const layout::RoomLay& room : roll.layout.rooms) {
        if (!room.flight || !room.at) continue;
        const auto& outline = planned->plan.groups[room.at->first].rooms[room.at->second].outline;
        for (const auto& [a, b] : drawing.dims)
          EXPECT_FALSE(plan::holds(outline, {(a.x + b.x) / 2, (a.y + b.y) / 2}))
              << room.name << ": " << a.x << "," << a.y << " to " << b.x << "," << b.y;
      }
    }
  }
  EXPECT_GT(dims, 0u) << "some sample's seams are measured";
}

}  // namespace
}  // namespace report::seams
