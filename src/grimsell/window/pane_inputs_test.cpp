// What the plan pane hands the canvas besides the plan, through whole window frames: a door row
// under the pointer in Properties lights its door on the plan, the "Pattern" switch draws the
// carpet's repeat lines, and the tape's chip keeps clear of the tool row.
#include "grimsell/canvas/overlays.hpp"
#include "grimsell/panels/room_card_rules.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/door_drag.hpp"
#include "plan/edit/editor.hpp"
#include "plan/other_walls.hpp"
#include "report/pattern.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

struct PaneInputs : ::testing::Test, test_samples::WindowFrames {
  PaneInputs() {
    display_width = 1600;
    display_height = 1000;
  }
  // The first room of the plan with a door, picked, in two frames; its (group, room).
  std::pair<std::size_t, std::size_t> pick_room_with_door() {
    const plan::Plan& plan = v->editor->plan;
    for (std::size_t g = 0; g < plan.groups.size(); ++g)
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
        const plan::RoomShape& room = plan.groups[g].rooms[r];
        if (room.flight || room.openings.empty() || !room.openings[0].ends) continue;
        v->selection.set(std::vector<std::string>{room.id});
        frame();
        frame();
        return {g, r};
      }
    ADD_FAILURE() << "no room with a door";
    return {};
  }
  static ui::Vec middle(const ui::Rect& r) {
    return {r.min.x + r.size.x / 2, r.min.y + r.size.y / 2};
  }
};

TEST_F(PaneInputs, ADoorRowUnderThePointerLightsItsDoorOnThePlanForThatFrameOnly) {
  open_sample("2026-10-02_main-floor");
  frame();
  const auto [g, r] = pick_room_with_door();
  const plan::RoomShape& room = v->editor->plan.groups[g].rooms[r];
  const std::string label = inspect::door_label(1, room.openings[0].to);
  const ui::Drawn* row = find(label);
  ASSERT_NE(row, nullptr) << label;

  move(middle(row->rect));
  EXPECT_EQ(v->lit_doors, (std::vector<std::pair<std::string, std::size_t>>{{room.id, 0}}));
  const auto band = plan::lit_door(v->editor->plan, room.id, 0);
  ASSERT_TRUE(band);
  const Viewer::PlanLights lit = v->plan_lights();
  ASSERT_FALSE(lit.shapes.empty());
  EXPECT_EQ(lit.shapes.back(), std::vector<plan::View>(band->begin(), band->end()));

  // Off the row the light goes with the next frame.
  ASSERT_TRUE(v->pane_rect);
  move(middle(*v->pane_rect));
  EXPECT_TRUE(v->lit_doors.empty());
  EXPECT_TRUE(v->plan_lights().shapes.empty());

  // A door asked for that the plan no longer has lights nothing.
  v->lit_doors = {{room.id, room.openings.size()}, {"no such room", 0}};
  EXPECT_TRUE(v->plan_lights().shapes.empty());
}

TEST_F(PaneInputs, PatternDrawsTheCarpetsRepeatLinesOnThePlanUntilItIsTurnedOff) {
  open_sample("2026-11-09_two-floors");
  v->layout_threaded = false;
  v->refresh_layout();
  ASSERT_TRUE(v->pattern_grids);
  ASSERT_FALSE(v->pattern_grids->grids.empty()) << "the sample's carpet has a pattern";
  std::vector<std::string> painted;
  overlay_trace = &painted;
  const auto lines_drawn = [&] {
    painted.clear();
    frame();
    return std::count(painted.begin(), painted.end(), "pattern lines") > 0;
  };
  EXPECT_FALSE(lines_drawn()) << "the pattern starts hidden";
  v->act(w, shared::Act::Pattern);
  EXPECT_EQ(v->message, "Pattern shown on the plan");
  EXPECT_TRUE(lines_drawn());
  EXPECT_TRUE(lines_drawn()) << "every frame while shown";
  v->act(w, shared::Act::Pattern);
  EXPECT_FALSE(lines_drawn());
  overlay_trace = nullptr;
}

TEST_F(PaneInputs, TheTapesChipKeepsClearOfTheToolRow) {
  open_sample("2026-10-02_main-floor");
  v->tool = Tool::Measure;
  frame();
  frame();
  ASSERT_TRUE(v->tool_row && v->pane_rect);
  const ui::Rect row = *v->tool_row;
  // A level tape just over the row: the chip's first spot, below and right of the tape's middle,
  // lies on the row.
  const plan::Plan& plan = v->editor->plan;
  const auto point = [&](float x) {
    return plan::walls_::to_frame(
        plan, plan_from_screen(v->camera, v->pane_rect->min, {x, row.min.y - 4}));
  };
  v->tape.start = TapeAim{{}, std::nullopt, point(row.min.x + 20)};
  v->tape.end = TapeAim{{}, std::nullopt, point(row.min.x + row.size.x / 2)};
  frame();
  const auto words = measure::tape_words(v->tape.start->point, v->tape.end->point);
  ASSERT_TRUE(words);
  const ui::Drawn* chip = find(words->length);
  ASSERT_NE(chip, nullptr) << words->length;
  const ui::Rect& c = chip->rect;
  const bool overlaps = c.min.x < row.min.x + row.size.x && row.min.x < c.min.x + c.size.x &&
                        c.min.y < row.min.y + row.size.y && row.min.y < c.min.y + c.size.y;
  EXPECT_FALSE(overlaps) << "chip at " << c.min.x << ", " << c.min.y;
}

}  // namespace
}  // namespace grimsell
