// The cuts off the roll: the rows of a real layout's cut lists, their words, and the list drawn in
// headless frames over the whole house on one carpet and on two.
#include "grimsell/views/cuts_list.hpp"
#include "grimsell/views/cut_rows.hpp"

#include "grimsell/ui/hover.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/views/seam_edits.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/views/vertices_test_util.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "report/cut.hpp"
#include "report/summary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace grimsell {
namespace {

TEST(CutRows, TheirWords) {
  struct Case {
    seams::CutRow row;
    std::string_view rooms;
    std::optional<std::string_view> leftover;
    std::string_view one_roll, several;
  };
  const Case cases[] = {
      {{"12'6", {"Living", "Hall"}, {}, 1},
       "Living, Hall",
       std::nullopt,
       "Cut 1, 12'6",
       "Berber cut 1, 12'6"},
      {{"3'0", {}, {"Closet", "Stairs Main"}, 4},
       "-",
       "Closet, Stairs Main from the leftover",
       "Cut 4, 3'0",
       "Berber cut 4, 3'0"},
      {{"9'1", {"BR1"}, {"BR1"}, 12},
       "BR1",
       "BR1 from the leftover",
       "Cut 12, 9'1",
       "Berber cut 12, 9'1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(seams::cut_rooms_text(c.row), c.rooms);
    EXPECT_EQ(seams::cut_leftover_text(c.row), c.leftover);
    EXPECT_EQ(seams::cut_label(c.row, "Berber", false), c.one_roll);
    EXPECT_EQ(seams::cut_label(c.row, "Berber", true), c.several);
  }
  EXPECT_EQ(seams::cut_tip("Cut 2, 12'0 covers A, B and C"),
            "Pick the rooms this cut covers. Cut 2, 12'0 covers A, B and C.");
}

// The whole house on two carpets, laid out here: each roll's rows follow its cut list and its
// strip, and name the rooms its pieces come from, flights as stairs.
TEST(CutRows, OneRowPerCutOfARealLayout) {
  const job::Job job = test_views::two_carpets();
  const plan::Editor e = test_samples::editor_of(job);
  const layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(e.plan, e.solved.flights, e.job.layout, e.values());
  const std::vector<strip::RollShown> shown = strip::rolls_shown(rolls);
  ASSERT_EQ(shown.size(), 2u);
  bool stairs = false;
  for (const strip::RollShown& roll : shown) {
    const std::vector<seams::CutRow> rows = seams::cut_rows(roll.layout);
    EXPECT_EQ(roll.cut_rows, rows) << "made with the roll";
    const report::cut::CutList list = report::cut::cut_list(roll.layout);
    ASSERT_EQ(rows.size(), list.groups.size());
    ASSERT_EQ(rows.size(), roll.strip.cuts.size());
    std::set<std::string> names;
    for (const layout::RoomLay& room : roll.layout.rooms)
      names.insert(room.flight && !room.name.starts_with("Stairs") ? "Stairs " + room.name
                                                                   : room.name);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const seams::CutRow& row = rows[i];
      EXPECT_EQ(row.number, list.groups[i].number);
      EXPECT_EQ(row.length, layout::drop_figure(list.groups[i].length));
      // The strip names the same cut by the same number and length.
      EXPECT_TRUE(roll.strip.cuts[i].covers().starts_with(seams::cut_label(row, "", false)))
          << roll.strip.cuts[i].covers();
      EXPECT_FALSE(row.rooms.empty() && row.leftover.empty()) << row.number;
      for (const auto* side : {&row.rooms, &row.leftover}) {
        const std::set<std::string> once(side->begin(), side->end());
        EXPECT_EQ(once.size(), side->size()) << "a room is named once";
        for (const std::string& name : *side) {
          EXPECT_TRUE(names.contains(name)) << name;
          stairs = stairs || name.starts_with("Stairs");
        }
      }
    }
  }
  EXPECT_TRUE(stairs) << "the flight's cut is named as stairs";
}

// The stairs hall's flight, Main stairs, is called by its name in the rows as in the work
// order's drop rows, never "Stairs Main stairs".
TEST(CutRows, AFlightWhoseNameSaysStairsGoesByItAsOnPaper) {
  const job::Job job = test_samples::sample_job("2026-09-22_stairs-hall").value_or(job::Job{});
  const plan::Editor e = test_samples::editor_of(job);
  const layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(e.plan, e.solved.flights, e.job.layout, e.values());
  ASSERT_EQ(rolls.rolls.size(), 1u);
  const layout::Layout& laid = rolls.rolls[0].layout;
  const std::vector<seams::CutRow> rows = seams::cut_rows(laid);
  const std::vector<report::summary::DropRow> paper = report::summary::drops(laid);
  ASSERT_EQ(rows.size(), paper.size());
  bool flight = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(seams::cut_rooms_text(rows[i]), paper[i].rooms) << rows[i].number;
    flight = flight || paper[i].rooms.find("Main stairs") != std::string::npos;
  }
  EXPECT_TRUE(flight) << "some cut covers the flight";
}

// The list in a column of its own each frame; layouts come from runs the test holds.
struct CutsList : ::testing::Test, test_views::HeldRunsWindow {
  bool wide = false;
  float column = 340;
  float tall = 1700;
  void open(job::Job job) {
    display_height = 1800;
    open_job(std::move(job), "/jobs/cuts.json");
    ASSERT_TRUE(v && v->editor);
    hold_runs();
    v->view.plan = window::PlanView::Seams;
    draw = [this] {
      begin_corner_panel("column", column, tall);
      v->hovered_cut.reset();
      v->refresh_layout();
      v->seams_cuts(look.light, !v->layout_current(), wide);
      ImGui::End();
    };
    frame();
    ASSERT_TRUE(finish(0));
    frame();
    ASSERT_TRUE(v->layout_current());
  }
  std::string roll_name(const strip::RollShown& roll) const {
    return shared::roll_name(v->editor->job.layout, roll.product);
  }
  void point_at(std::string_view label) {
    const ui::Drawn* d = find(ui::Role::Button, label);
    ASSERT_TRUE(d) << label;
    move({d->rect.min.x + d->rect.size.x / 2.0f, d->rect.min.y + d->rect.size.y / 2.0f});
  }
};

TEST_F(CutsList, TwoRollsNameEachCutByItsRollAndNumberItAcrossTheJob) {
  open(test_views::two_carpets());
  ASSERT_EQ(v->rolls_shown.size(), 2u);
  std::size_t first = 0;
  for (const strip::RollShown& roll : v->rolls_shown) {
    const std::string name = roll_name(roll);
    EXPECT_TRUE(find(ui::Role::Text, name)) << name;
    EXPECT_TRUE(find(ui::Role::Button, roll.layout.sy_text()));
    const std::vector<seams::CutRow> rows = seams::cut_rows(roll.layout);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string label = seams::cut_label(rows[i], name, true);
      ASSERT_TRUE(find(ui::Role::Button, label)) << label;
      EXPECT_FALSE(find(ui::Role::Button, seams::cut_label(rows[i], name, false)));
      EXPECT_TRUE(find(ui::Role::Text, seams::cut_rooms_text(rows[i]))) << label;
      // Resting on the row lights its cut everywhere and tells what a click picks.
      point_at(label);
      EXPECT_EQ(v->hovered_cut, first + i) << label;
      frame(1.0f);
      frame(1.0f);
      EXPECT_EQ(tip_of(label), hover::glued(seams::cut_tip(roll.strip.cuts[i].covers()))) << label;
    }
    first += roll.strip.cuts.size();
  }

  // A click on the second roll's last row picks the rooms of that cut of the job.
  const strip::RollShown& second = v->rolls_shown[1];
  const std::vector<seams::CutRow> rows = seams::cut_rows(second.layout);
  v->selection.clear();
  click(seams::cut_label(rows.back(), roll_name(second), true));
  const auto cuts = v->all_cuts();
  const std::size_t last = cuts.size() - 1;
  std::vector<std::string> want;
  for (const std::size_t r : cuts[last].second->rooms) want.push_back(v->layout->rooms[r].room);
  ASSERT_FALSE(want.empty());
  EXPECT_EQ(std::vector<std::string>(v->selection.ids().begin(), v->selection.ids().end()), want);
}

// A list taller than its column draws only the rows in view: what the column shows is what
// drawing every row shows, with fewer vertices, and rows scrolled into view show at once.
TEST_F(CutsList, AColumnShorterThanItsListDrawsTheRowsInViewAlone) {
  tall = 160;
  open(test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{}));
  const ui::Drawn* heading = find(ui::Role::Text, "Cut");
  ASSERT_TRUE(heading);
  const ui::Rect clip = heading->clip;
  for (const int notches : {0, -3, -30}) {
    SCOPED_TRACE(notches);
    if (notches != 0) scroll({clip.min.x + 20.0f, clip.min.y + 100.0f}, 0.0, notches);
    const auto [every, in_view] = test_views::frames_recorded_and_not(*this, clip);
    EXPECT_EQ(in_view.shown, every.shown);
    EXPECT_LT(in_view.all, every.all);
  }
}

// The rows a roll was made with draw as those made in the frame from its layout, and a new
// layout's rows show in the very next frame.
TEST_F(CutsList, TheRowsMadeWithARollDrawAsThoseMadeInTheFrame) {
  open(test_views::two_carpets());
  const ui::Rect all{{0, 0}, {2000, 2000}};
  frame();
  const ui::testing::VerticesIn with_rows = ui::testing::vertices_in(all);
  for (strip::RollShown& roll : v->rolls_shown) {
    ASSERT_FALSE(roll.cut_rows.empty());
    roll.cut_rows.clear();
  }
  frame();
  EXPECT_EQ(ui::testing::vertices_in(all).shown, with_rows.shown);

  // A seam shift lays the room again: its rows are the new layout's as soon as it is stored.
  const std::string room = v->rolls_shown.at(0).layout.rooms.at(0).room;
  v->selection.set(std::vector<std::string>{room});
  v->seams_act(SeamsAsk{SeamsAsk::Shift{16 * 30}});
  frame();
  ASSERT_TRUE(finish(started.size() - 1));
  frame();
  ASSERT_TRUE(v->layout_current());
  for (const strip::RollShown& roll : v->rolls_shown) {
    EXPECT_EQ(roll.cut_rows, seams::cut_rows(roll.layout));
    for (const seams::CutRow& row : roll.cut_rows)
      EXPECT_TRUE(find(ui::Role::Button, seams::cut_label(row, roll_name(roll), true)))
          << seams::cut_label(row, roll_name(roll), true);
  }
}

TEST_F(CutsList, OneRollSaysCutNumberAndCopiesItsSquareYards) {
  open(test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{}));
  ASSERT_EQ(v->rolls_shown.size(), 1u);
  const strip::RollShown& roll = v->rolls_shown[0];
  const std::vector<seams::CutRow> rows = seams::cut_rows(roll.layout);
  ASSERT_FALSE(rows.empty());
  for (const seams::CutRow& row : rows)
    EXPECT_TRUE(find(ui::Role::Button, seams::cut_label(row, "", false))) << row.number;
  EXPECT_TRUE(find(ui::Role::Text, "Cut"));
  EXPECT_TRUE(find(ui::Role::Text, "Length"));
  EXPECT_TRUE(find(ui::Role::Text, "Rooms"));
  ASSERT_TRUE(roll.layout.waste_text());
  EXPECT_TRUE(find(ui::Role::Text, "Waste"));
  EXPECT_TRUE(find(ui::Role::Text, roll.layout.waste_text()->substr(6)));
  const std::string sy = roll.layout.sy_text();
  click(sy);
  EXPECT_EQ(v->message, "Copied " + sy);
}

TEST_F(CutsList, TheSeamRulesButtonOpensSettingsAndLeavesThemOpen) {
  open(test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{}));
  ASSERT_FALSE(v->settings.open);
  click("Change the seam rules in Settings");
  EXPECT_TRUE(v->settings.open);
  click("Change the seam rules in Settings");
  EXPECT_TRUE(v->settings.open);
  point_at("Change the seam rules in Settings");
  frame(1.0f);
  frame(1.0f);
  EXPECT_EQ(tip_of("Change the seam rules in Settings"),
            "Open Settings: when to add a seam, and the gap between cuts");
}

// An edit that changes the roll's waste: the narrow form puts the change after the line, the wide
// form after the percent in the head.
TEST_F(CutsList, AChangedWasteShowsWhatItWas) {
  open(test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{}));
  EXPECT_FALSE(find(ui::Role::Text, "Less waste"));
  EXPECT_FALSE(find(ui::Role::Text, "More waste"));
  const std::string before = v->rolls_shown.at(0).layout.waste_text().value_or("").substr(6);
  ASSERT_TRUE(v->editor->set_room_carpet("BR1", false));
  frame();
  ASSERT_EQ(started.size(), 2u);
  ASSERT_TRUE(finish(1));
  frame();
  ASSERT_TRUE(v->layout_current());
  const auto change = seams::waste_change(v->roll_waste, v->rolls_shown.at(0).product);
  ASSERT_TRUE(change) << "a room fewer changes the roll's waste";
  EXPECT_EQ(change->first, before);
  for (const bool w : {false, true}) {
    wide = w;
    frame();
    EXPECT_TRUE(find(ui::Role::Text, "was " + before)) << w;
    EXPECT_TRUE(find(ui::Role::Text, change->second ? "Less waste" : "More waste")) << w;
  }
}

// The narrow form puts the waste at the right end of the roll's head while it fits there, else on
// a row of its own under it.
TEST_F(CutsList, TheWasteGoesUnderTheHeadWhenTheColumnIsNarrow) {
  open(test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{}));
  const std::string name = roll_name(v->rolls_shown.at(0));
  const std::string percent = v->rolls_shown[0].layout.waste_text().value_or("").substr(6);
  struct Case {
    float column;
    bool under;
  };
  for (const Case& c : {Case{340, false}, Case{170, true}}) {
    column = c.column;
    frame();
    frame();
    const ui::Drawn* head = find(ui::Role::Text, name);
    const ui::Drawn* waste = find(ui::Role::Text, "Waste");
    const ui::Drawn* figure = find(ui::Role::Text, percent);
    ASSERT_TRUE(head && waste && figure) << c.column;
    const float head_bottom = head->rect.min.y + head->rect.size.y;
    EXPECT_EQ(waste->rect.min.y >= head_bottom, c.under) << c.column;
    EXPECT_GT(figure->rect.min.x, waste->rect.min.x) << c.column;
    if (!c.under) {  // hard against the right end, short of the column's padding
      EXPECT_GT(figure->rect.min.x + figure->rect.size.x, c.column - 30.0f);
    }
  }
}

// The row under the pointer lights its cut for the frame it is under the pointer in: the window
// lets go of it when the next frame begins, so nothing stays lit once the pointer has left.
TEST(CutsListFrame, TheHoveredCutLastsOneFrame) {
  test_samples::WindowFrames w;
  w.open_sample("2026-06-22_whole-house");
  ASSERT_TRUE(w.v);
  w.frame();
  w.v->hovered_cut = 2;
  w.frame();
  EXPECT_FALSE(w.v->hovered_cut);
}

}  // namespace
}  // namespace grimsell
