// The room plan's names set away from their rooms, on every sample job and the benchmarks'
// grids: none hangs on a leader over another room's floor, which would read as naming that room,
// and a name with no spot left is left off and counted in the title block's note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "job/grid_testing.hpp"
#include "layout/samples_testing.hpp"
#include "plan/draw/name_leaders_testing.hpp"
#include "report/ctx_test_util.hpp"
#include "report/room_prep.hpp"
#include "solve/testing.hpp"

namespace report::draw {
namespace {

using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Subject;
using RoomNames = testing::KitPage;

// How many of the sheet's named rooms the drawing shows no name for.
std::uint64_t room_names_missing(const RoomPrep& sheet) {
  std::uint64_t missing = 0;
  for (std::size_t g = 0; g < sheet.plan.groups.size(); ++g)
    for (std::size_t r = 0; r < sheet.plan.groups[g].rooms.size(); ++r) {
      if (sheet.plan.groups[g].rooms[r].name.empty()) continue;
      const bool named = std::ranges::any_of(sheet.drawing.items, [&](const Item& item) {
        const Label* l = item.label();
        const auto* of = l ? l->subject.as<Subject::RoomName>() : nullptr;
        return of && of->group == g && of->room == r;
      });
      if (!named) ++missing;
    }
  return missing;
}

TEST_F(RoomNames, NoNamesLeaderRunsOverAnotherRoomsFloorAndEveryNameLeftOffIsCounted) {
  struct Case {
    std::string what;
    job::Job job;
  };
  std::vector<Case> cases;
  for (const std::string_view stem : solve::testing::sample_stems)
    cases.push_back({std::string(stem), solve::testing::sample(stem)});
  cases.push_back({"the 60-room grid", job::testing::grid(10, 6)});
  cases.push_back({"the 240-room grid", job::testing::grid(20, 12)});
  std::uint64_t left_off = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto planned = layout::testing::planned(c.job);
    ASSERT_TRUE(planned);
    for (const plan::draw::Mode mode : {plan::draw::Mode::Running, plan::draw::Mode::Walls}) {
      SCOPED_TRACE(mode == plan::draw::Mode::Running ? "running numbers" : "wall lengths");
      const std::vector<RoomPrep> sheets =
          room_prep(ctx, planned->job, planned->plan, mode, std::nullopt);
      ASSERT_FALSE(sheets.empty());
      for (const RoomPrep& sheet : sheets) {
        EXPECT_EQ(plan::testing::names_led_over_floors(sheet.plan, sheet.drawing.items),
                  std::vector<std::string>{});
        EXPECT_EQ(room_names_missing(sheet), sheet.drawing.names_crowded);
        left_off += sheet.drawing.names_crowded;
      }
    }
  }
  // Some names find no spot: the two-floor house's master bath, the 240-room grid's rooms off
  // its edges.
  EXPECT_GT(left_off, 0u);
}

}  // namespace
}  // namespace report::draw
