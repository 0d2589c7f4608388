// The seams the seam plan draws are the seams the screen counts, on every sample job: a flight's
// pieces meet between steps and are never seamed, so its split lines are drawn as no seam.
#include <gtest/gtest.h>

#include <string_view>

#include "layout/records.hpp"
#include "layout/samples_testing.hpp"
#include "report/piece_marks.hpp"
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

}  // namespace
}  // namespace report::seams
