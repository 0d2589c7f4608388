// The empty plan's card, drawn in the whole job window: where it sits in the plan pane, what it
// says, and the two tools its buttons pick.
#include "app/new_jobs.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <string_view>

namespace grimsell {
namespace {

struct EmptyPlan : ::testing::Test, test_samples::WindowFrames {
  void open_empty() {
    open_job(app::jobs::blank_job("2026-11-13_brown", "Brown"), "/jobs/2026-11-13_brown.json");
  }
  // The control of this role and name drawn inside the plan pane: the view tabs' row may show a
  // button of the same words above the pane.
  const ui::Drawn* in_pane(ui::Role role, std::string_view name) const {
    if (!v->pane_rect) return nullptr;
    const ui::Rect& p = *v->pane_rect;
    for (const ui::Drawn& d : drawn)
      if (d.role == role && d.label == name && d.rect.min.x >= p.min.x && d.rect.min.y >= p.min.y &&
          d.rect.min.x + d.rect.size.x <= p.min.x + p.size.x &&
          d.rect.min.y + d.rect.size.y <= p.min.y + p.size.y)
        return &d;
    return nullptr;
  }
  std::string tip_in_pane(std::string_view name) const {
    const ui::Drawn* d = in_pane(ui::Role::Button, name);
    if (d == nullptr) return "no control";
    for (const ui::Drawn& t : tips)
      if (t.rect == d->rect) return t.label;
    return "no tip";
  }
  void press_in_pane(std::string_view name) {
    const ui::Drawn* d = in_pane(ui::Role::Button, name);
    ASSERT_TRUE(d) << name;
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
  }
  // The pointer comes onto the button and presses in one frame, as a quick hand or a touch does.
  void press_at_once(std::string_view name) {
    const ui::Drawn* d = in_pane(ui::Role::Button, name);
    ASSERT_TRUE(d) << name;
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2};
    io.MouseDown[ImGuiMouseButton_Left] = true;
    frame();
    io.MouseDown[ImGuiMouseButton_Left] = false;
    frame();
  }
};

TEST_F(EmptyPlan, TheCardSitsInThePanesMiddleWithItsWordsAndButtons) {
  for (const float zoom : {1.0f, 1.15f}) {
    SCOPED_TRACE(zoom);
    open_empty();
    w.scale = ui::Zoom{zoom};
    frame();
    frame();
    ASSERT_TRUE(v->pane_rect);
    const ui::Rect& pane = *v->pane_rect;
    const ui::Drawn* heading = in_pane(ui::Role::Text, "No rooms yet");
    const ui::Drawn* words =
        in_pane(ui::Role::Text, "Box (N): drag out a room's rectangle, or type its size.");
    const ui::Drawn* box = in_pane(ui::Role::Button, "Draw a box");
    const ui::Drawn* walls = in_pane(ui::Role::Button, "Draw by wall");
    ASSERT_TRUE(heading && words && box && walls);
    // Across: the heading, the words and the buttons' pair centred on the pane's middle.
    const float mid_x = pane.min.x + pane.size.x / 2;
    EXPECT_NEAR(heading->rect.min.x + heading->rect.size.x / 2, mid_x, 1.0f);
    EXPECT_NEAR(words->rect.min.x + words->rect.size.x / 2, mid_x, 1.0f);
    EXPECT_NEAR((box->rect.min.x + walls->rect.min.x + walls->rect.size.x) / 2, mid_x, 1.0f);
    EXPECT_LT(box->rect.min.x + box->rect.size.x, walls->rect.min.x);
    // Down: the drawing, the heading, the words, then the buttons, all within 110 points of the
    // pane's middle.
    const float mid_y = pane.min.y + pane.size.y / 2, half = 110.0f * zoom;
    EXPECT_GT(heading->rect.min.y, mid_y - half + 64.0f * zoom) << "the drawing above it";
    EXPECT_LT(heading->rect.min.y, words->rect.min.y);
    EXPECT_LT(words->rect.min.y, box->rect.min.y);
    EXPECT_LE(box->rect.min.y + box->rect.size.y, mid_y + half);
    EXPECT_EQ(tip_in_pane("Draw a box"),
              "Draw a room as a box: drag out its rectangle, or type its size\u00A0(N)");
    EXPECT_EQ(tip_in_pane("Draw by wall"),
              "Draw a room wall by wall: click each corner or type each wall\u00A0(W)");
  }
}

TEST_F(EmptyPlan, DrawABoxPicksTheBoxToolAndDrawByWallStartsTheWallsAndHidesTheCard) {
  open_empty();
  frame();
  frame();
  press_at_once("Draw a box");
  EXPECT_EQ(v->tool, Tool::Box) << "Box";
  EXPECT_EQ(v->message, "Box (N): drag out a room's rectangle, or type its size, like 12'6 x 14'.");
  EXPECT_FALSE(v->drag) << "the press was the card's, not the plan's";
  EXPECT_TRUE(in_pane(ui::Role::Button, "Draw by wall")) << "no room is being drawn yet";

  press_in_pane("Draw by wall");
  frame();
  EXPECT_EQ(v->tool, Tool::ByWall) << "By wall";
  EXPECT_TRUE(v->walls);
  EXPECT_FALSE(in_pane(ui::Role::Text, "No rooms yet")) << "the walls being drawn hide the card";
  EXPECT_FALSE(in_pane(ui::Role::Button, "Draw a box"));
}

// The card sits where a first room is likely drawn: a box dragged out from over its words is
// the plan's, while its buttons keep their presses.
TEST_F(EmptyPlan, ABoxDraggedOutFromOverTheCardsWordsDrawsTheRoom) {
  open_empty();
  v->pick_draw();
  frame();
  frame();
  const ui::Drawn* heading = in_pane(ui::Role::Text, "No rooms yet");
  ASSERT_TRUE(heading);
  const ui::Vec from{heading->rect.min.x + heading->rect.size.x / 2,
                     heading->rect.min.y + heading->rect.size.y / 2};
  drag(from, {from.x + 160, from.y + 120});
  frame();
  EXPECT_EQ(v->editor->plan.groups.size(), 1u) << "the drag drew a room";
  EXPECT_FALSE(in_pane(ui::Role::Text, "No rooms yet"));
}

}  // namespace
}  // namespace grimsell
