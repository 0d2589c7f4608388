// A cut picked in the whole job window: from a row of the Cuts view's dock or from the roll strip
// on the Seams view, it picks the rooms it covers and itself, so that the Properties column is
// named after it and offers the way back; another pick, the way back or Escape let it go.
#include "app/words.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/views/cut_rows.hpp"
#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "report/strip.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <functional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

// The whole house on two carpets in a window 1600 by 1000, laid out on the tab given.
struct CutPicks : ::testing::Test, test_views::HeldRunsWindow {
  void open(shared::Tab tab) {
    display_width = 1600;
    display_height = 1000;
    open_job(test_views::two_carpets(), "/jobs/two-carpets.json");
    ASSERT_TRUE(v && v->editor);
    hold_runs();
    v->show_tab(tab);
    frame();
    ASSERT_FALSE(started.empty());
    ASSERT_TRUE(finish(0));
    frame();
    ASSERT_TRUE(v->layout_current());
    ASSERT_EQ(v->rolls_now().size(), 2u);
  }
  std::string roll_name(std::size_t k) const {
    return shared::roll_name(v->editor->job.layout, v->rolls_shown.at(k).product);
  }
  // The cut's title as the column should show it: its roll's name among several rolls.
  std::string title_of(std::size_t job_index) const {
    const auto cuts = v->all_cuts();
    const auto [k, cut] = cuts.at(job_index);
    return fmt::format("Properties \u2013 {} cut {}, {}", roll_name(k), cut->number, cut->figure);
  }
  // The ids of the cut's rooms on the plan, in the cut's order.
  std::vector<std::string> rooms_of(std::size_t job_index) const {
    std::vector<std::string> ids;
    for (const std::size_t r : v->all_cuts().at(job_index).second->rooms)
      if (plan::pick::room_of(v->editor->plan, v->layout->rooms.at(r).room))
        ids.push_back(v->layout->rooms[r].room);
    return ids;
  }
  std::vector<std::string> picked() const {
    return {v->selection.ids().begin(), v->selection.ids().end()};
  }
  std::string head() const {
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Heading && d.label.starts_with("Properties \u2013 ")) return d.label;
    return {};
  }
  // Clicks the dock's row of the first roll's first cut, and checks what it picked.
  void pick_first_in_dock() {
    const std::vector<seams::CutRow> rows = seams::cut_rows(v->rolls_shown.at(0).layout);
    ASSERT_FALSE(rows.empty());
    click(seams::cut_label(rows.front(), roll_name(0), true));
    frame();
    ASSERT_TRUE(v->cut_pick);
    EXPECT_EQ(v->cut_pick->index, 0u);
    ASSERT_FALSE(rooms_of(0).empty());
    EXPECT_EQ(picked(), rooms_of(0));
  }
};

TEST_F(CutPicks, ARowOfTheDockPicksTheCutAndTheColumnIsNamedAfterIt) {
  open(shared::Tab::Cuts);
  EXPECT_EQ(head(), "Properties \u2013 Job");
  pick_first_in_dock();
  EXPECT_EQ(head(), title_of(0));
  EXPECT_TRUE(v->cuts_view()) << "the Cuts view stays";

  // The way back drops the cut with its rooms, and the job shows again.
  ASSERT_TRUE(find(ui::Role::Button, "Job"));
  click("Job");
  frame();
  EXPECT_FALSE(v->cut_pick);
  EXPECT_TRUE(v->selection.ids().empty());
  EXPECT_FALSE(v->something_picked());
  EXPECT_EQ(head(), "Properties \u2013 Job");
  EXPECT_FALSE(find(ui::Role::Button, "Job"));
}

TEST_F(CutPicks, ACutOnTheRollStripIsPickedAndAPieceClickedPicksItsRoomAlone) {
  open(shared::Tab::Seams);
  // The second roll's first cut, clicked on its head strip above the pieces.
  const std::size_t index = v->rolls_shown.at(0).strip.cuts.size();
  const ui::Drawn* box = find(ui::Role::Button, fmt::format("{} cut 1", roll_name(1)));
  ASSERT_TRUE(box);
  press_at({box->rect.min.x + box->rect.size.x / 2, box->rect.min.y - 4});
  frame();
  ASSERT_TRUE(v->cut_pick);
  EXPECT_EQ(v->cut_pick->index, index);
  EXPECT_EQ(picked(), rooms_of(index));
  EXPECT_EQ(head(), title_of(index));

  // A piece names its room, not the cut.
  const strip::RollShown& second = v->rolls_shown[1];
  const strip::OnRoll& piece = second.pieces.at(0);
  v->strip_click(strip::ClickOn::Room, second.first_room + piece.room);
  frame();
  EXPECT_FALSE(v->cut_pick);
  EXPECT_EQ(picked(), std::vector<std::string>{second.layout.rooms.at(piece.room).room});
  EXPECT_EQ(head(),
            "Properties \u2013 " + app::jobs::ui_title(second.layout.rooms.at(piece.room).name));
}

TEST_F(CutPicks, AnotherPickLetsTheCutGoAndTheRoomsNameThemselves) {
  open(shared::Tab::Cuts);
  const struct {
    const char* what;
    std::function<void()> then;
    bool kept;
  } cases[] = {
      {"nothing else", [] {}, true},
      {"the Plan tab: the rooms stay picked", [&] { v->show_tab(shared::Tab::Plan); }, true},
      {"a room picked in Contents", [&] { click(fmt::format("Room {}", rooms_of(0).back())); },
       false},
      {"the cut's room clicked on the plan",
       [&] {
         const auto at = plan::pick::room_of(v->editor->plan, rooms_of(0).front());
         ASSERT_TRUE(at);
         v->selection.click(v->editor->plan, 5, 5,
                            v->editor->plan.groups[at->first].rooms[at->second].outline.front());
       },
       false},
      {"Escape", [&] { press(ui::Key::Escape); }, false},
      {"the quote", [&] { v->open_quote(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    v->show_tab(shared::Tab::Cuts);
    v->drop_picks();
    frame();
    pick_first_in_dock();
    c.then();
    frame();
    EXPECT_EQ(v->cut_pick.has_value(), c.kept);
    if (!c.kept && !v->quote_view()) {
      EXPECT_NE(head(), title_of(0));
    }
  }
}

}  // namespace
}  // namespace grimsell
