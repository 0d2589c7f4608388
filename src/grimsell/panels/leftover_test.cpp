// The leftover wall card: its three facts (saturating at the 64-bit ends), the sentence and the
// Delete wall button for each reason a wall stays, and its two buttons carried out through the
// job window.
#include "plan/edit/leftover.hpp"
#include "grimsell/panels/cards_test_util.hpp"
#include "grimsell/panels/leftover_rules.hpp"
#include "job/merge.hpp"
#include "plan/shape.hpp"
#include "units/area.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using test_cards::CardFrames;
using test_cards::drawn_room;
using test_cards::notched_room;

// The distance between these two ends is 2^64 - 1, which doesn't fit in 64 signed bits, so extents
// built from them must saturate.
constexpr std::int64_t leftover_test_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t leftover_test_least = std::numeric_limits<std::int64_t>::min();

// Lengths count sixteenths of an inch. In the first case y runs from -30 to 1890, 1920 units or
// 10'0, and x spans 72 units or 4 1/2 inches; 10 ft by 0.375 ft is 3.75 SF. In the second, 576 by
// 64 units is 3'0 by 4 inches, or 1.00 SF.
TEST(LeftoverRules, LengthAlongThicknessAcrossAndTheFloorTheyAdd) {
  // Only the corners and the direction are set: the three facts follow from them alone.
  const auto wall = [](plan::View min, plan::View max, bool vertical) {
    plan::leftover::Leftover w;
    w.min = min;
    w.max = max;
    w.vertical = vertical;
    return w;
  };
  // The wanted text at the limit comes from the formatters themselves, so these cases check the
  // saturation and not the look of huge numbers.
  const std::string most_sheet = units::Length{leftover_test_most}.fmt_sheet();
  const std::string most_area = units::area::Area{leftover_test_most}.fmt();
  const struct {
    const char* what;
    plan::leftover::Leftover wall;
    leftover::LeftoverFacts want;
  } cases[] = {
      {"up and down, 120 by 4 1/2 inches",
       wall({1000, -30}, {1072, 1890}, true),
       {"10'0", "4 1/2\"", "3.75 SF"}},
      {"across, 3'0 by 4 inches", wall({0, 0}, {576, 64}, false), {"3'0", "4\"", "1.00 SF"}},
      {"across the whole range",
       wall({leftover_test_least, 0}, {leftover_test_most, 64}, false),
       {most_sheet, "4\"", most_area}},
      {"both ways past the range",
       wall({leftover_test_least, leftover_test_least}, {leftover_test_most, leftover_test_most},
            true),
       {most_sheet, units::Length{leftover_test_most}.fmt(), most_area}},
  };
  for (const auto& c : cases) EXPECT_EQ(leftover::leftover_rows(c.wall), c.want) << c.what;
}

struct LeftoverCard : CardFrames {
  // Picks the job's first leftover wall and draws two frames.
  void pick_first() {
    // Read from the current plan at each call, so a test can pick again after the plan or the
    // selection has changed.
    const auto all = plan::leftover::leftovers(v->editor->plan);
    ASSERT_FALSE(all.empty());
    v->leftover_pick = all.front();
    frame();
    frame();
  }
  // Counts the editor's undo steps, which shows whether a click really edited the job.
  std::size_t steps() const { return v->editor->undo_steps.size(); }
};

// Runs one wall through three jobs: free, locked and merged with its parts kept. The sentence, the
// button's state, its tip and the effect of a click must agree in each.
TEST_F(LeftoverCard, TheSentenceAndDeleteWallFollowWhyTheWallStays) {
  job::Job free;
  free.drawn = std::vector{notched_room("D1", "Den")};
  job::Job locked = free;
  // The lock names the room by its id, while the sentences on the card use its name, Den.
  locked.locked = std::vector<std::string>{"D1"};
  // Two rooms merged keeping their parts, the same slot between them.
  job::Job parts;
  // The first room ends at 10'0. The second starts at 10'4 down to 3'0 and at 10'0 below that,
  // which leaves a slot 4 inches by 3'0. That is the same size as in the other jobs, so one list
  // of facts serves all three cases.
  parts.drawn = std::vector{
      drawn_room("D1", "Den", {{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "10'0"}, {"0'0", "10'0"}}),
      drawn_room("D2", "Hall",
                 {{"10'4", "0'0"},
                  {"20'0", "0'0"},
                  {"20'0", "10'0"},
                  {"10'0", "10'0"},
                  {"10'0", "3'0"},
                  {"10'4", "3'0"}}),
  };
  parts.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  // The card's source has a plain space before "(Delete)", but the tip as shown has a no-break
  // space, which the comparison needs.
  const char* enabled_tip = "Take this wall out: the floor fills in where it stood\u00A0(Delete)";
  const struct {
    const char* what;
    job::Job job;
    bool can;
    const char* says;
    const char* tip;
  } cases[] = {
      {"free", free, true,
       "Den's floor is on both sides of it. Delete takes it out: the floor fills in.", enabled_tip},
      {"locked", locked, false,
       "Den's floor is on both sides of it. Den is locked: this wall can't be taken out. Unlock "
       "Den first.",
       "Den is locked: this wall can't be taken out. Unlock Den first."},
      {"merged keeping its parts", parts, false,
       "Great room's floor is on both sides of it. Great room is a merged room that keeps its "
       "parts: this wall can't be taken out. Draw a box over the wall and merge it in.",
       "Great room is a merged room that keeps its parts: this wall can't be taken out. Draw a "
       "box over the wall and merge it in."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A job is opened afresh for each case, so the step count below starts from zero.
    open_job(c.job);
    pick_first();
    EXPECT_TRUE(leftover_drew);
    EXPECT_TRUE(find(ui::Role::Text, "Leftover wall"));
    EXPECT_TRUE(find(ui::Role::Text, c.says));
    for (const char* fact : {"Length", "Thickness", "Floor it adds", "3'0", "4\"", "1.00 SF"})
      EXPECT_TRUE(find(ui::Role::Text, fact)) << fact;
    const ui::Drawn* button = find(ui::Role::Button, "Delete wall");
    // Stops here if the button is missing, since the next line dereferences it.
    ASSERT_TRUE(button);
    EXPECT_EQ(button->state.disabled, !c.can);
    EXPECT_EQ(tip_of("Delete wall"), c.tip);
    // A greyed button asks nothing.
    click("Delete wall");
    frame();
    // The free wall goes in one step and its card with it; the other two jobs stay unedited and
    // still show the card.
    EXPECT_EQ(steps(), c.can ? 1u : 0u);
    EXPECT_EQ(leftover_drew, !c.can);
  }
}

// Follows both buttons through the window: first the room button, then the deletion and its undo.
TEST_F(LeftoverCard, DeleteWallTakesItOutAsOneStepAndTheRoomButtonPicksTheRoom) {
  job::Job job;
  job.drawn = std::vector{notched_room("D1", "Den")};
  open_job(job);
  pick_first();
  EXPECT_EQ(tip_of("Room: Den"), "Pick the room this wall is in");
  click("Room: Den");
  frame();
  EXPECT_FALSE(v->leftover_pick);
  // The selection holds the room's id, not the name on the button.
  EXPECT_EQ(v->selection.ids(), (std::vector<std::string>{"D1"}));
  EXPECT_FALSE(leftover_drew) << "a room picked shows the room";

  // The card stays away while a room is selected, and the room button dropped the pick, so both
  // are put back before the deletion.
  v->selection.clear();
  pick_first();
  click("Delete wall");
  frame();
  // Must hold before the last step is read: back() on an empty list is undefined.
  ASSERT_EQ(steps(), 1u);
  EXPECT_EQ(v->editor->undo_steps.back().name, "remove a wall in Den");
  EXPECT_TRUE(plan::leftover::leftovers(v->editor->plan).empty());
  EXPECT_FALSE(v->leftover_pick);
  EXPECT_FALSE(leftover_drew);

  // Undone, the wall is back, but the pick held no longer: nothing shows for it.
  ASSERT_TRUE(v->editor->undo());
  frame();
  EXPECT_FALSE(leftover_drew);
}

}  // namespace
}  // namespace grimsell
