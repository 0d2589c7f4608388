// The waste-change mark and the Properties waste row, drawn in headless frames.
#include "grimsell/views/waste_rows.hpp"

#include "grimsell/ui/look.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace grimsell {
namespace {

// Checks the mark's three corners, its colour and the box it returns, once for each direction.
// With the centre at (50, 100) and no zoom, the corners lie 4.5 to each side and 3.6 above and
// below, so y runs from 96.4 to 103.6.
TEST(WasteMark, PointsDownInOkInkWhenLessAndUpInWarnInkWhenMore) {
  ui::testing::Harness h;
  const app::theme::Look look = app::theme::Look::load().value();
  const app::theme::Palette& p = look.light;
  struct Case {
    bool less;
    float base_y, tip_y;
    app::theme::Rgba colour;
  };
  for (const Case& c :
       {Case{true, 96.4f, 103.6f, p.ok_ink}, Case{false, 103.6f, 96.4f, p.warn_ink}}) {
    std::vector<ImDrawVert> verts;
    std::optional<ui::Rect> box;
    // Captures this case's locals by reference, so it holds good just for this pass of the loop;
    // the next pass sets a new one before it draws a frame.
    h.draw = [&] {
      ui::testing::Harness::begin_corner_panel("mark", 200, 200);
      ImDrawList& list = *ImGui::GetWindowDrawList();
      const ImDrawListFlags flags = list.Flags;
      // Anti-aliased filling adds a fringe of further vertices round the shape; without it the
      // triangle is exactly its three corners.
      list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
      // The panel has put vertices of its own in the list already, so those of the mark are taken
      // from here on.
      const int from = list.VtxBuffer.Size;
      box = jobpanel::waste_mark(list, p, c.less, {50.0f, 100.0f});
      verts.assign(list.VtxBuffer.Data + from, list.VtxBuffer.Data + list.VtxBuffer.Size);
      list.Flags = flags;
      ImGui::End();
    };
    h.frame();
    ASSERT_EQ(verts.size(), 3u) << c.less;
    EXPECT_EQ(verts[0].pos.x, 45.5f);
    EXPECT_EQ(verts[1].pos.x, 54.5f);
    // 3.6 has no exact binary value, so the heights are compared with a tolerance, while 4.5 is
    // exact and the x positions can be compared as equal.
    EXPECT_NEAR(verts[0].pos.y, c.base_y, 1e-4);
    EXPECT_NEAR(verts[1].pos.y, c.base_y, 1e-4);
    EXPECT_EQ(verts[2].pos.x, 50.0f);
    EXPECT_NEAR(verts[2].pos.y, c.tip_y, 1e-4);
    EXPECT_EQ(verts[0].col, ui::colour_u32(c.colour));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->min, (ui::Vec{45.5f, 95.5f}));
    EXPECT_EQ(box->size, (ui::Vec{9.0f, 9.0f}));
  }
}

// The test is itself the harness, and its draw function reads `change` anew in each frame: a test
// sets `change`, calls frame() and looks at what was drawn.
struct WasteRow : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});
  std::optional<jobpanel::WasteChange> change;
  WasteRow() {
    draw = [this] {
      begin_corner_panel("properties", 300, 400);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      jobpanel::waste_row(kit, "12.3%", change, "What the roll leaves over");
      ImGui::End();
    };
  }
};

TEST_F(WasteRow, TheWasteSitsAtTheRightEndWithItsChangeAfterIt) {
  frame();
  const ui::Drawn* label = find(ui::Role::Text, "Waste");
  const ui::Drawn* value = find(ui::Role::Text, "12.3%");
  ASSERT_TRUE(label && value);
  const float right = label->rect.min.x + label->rect.size.x;
  // Where the label was: what `find` gives lives only until the next frame is recorded.
  const ui::Vec label_at = label->rect.min;
  // With no change to show, the waste text itself ends at the row's right edge, taken here from
  // the label's box, which spans the row.
  EXPECT_NEAR(value->rect.min.x + value->rect.size.x, right, 0.5f) << "alone at the right end";
  EXPECT_FALSE(find(ui::Role::Text, "Less waste"));
  EXPECT_EQ(label->rect.size.y, 34.0f);

  change = jobpanel::WasteChange{"14.0%", true};
  frame();
  const ui::Drawn* moved = find(ui::Role::Text, "12.3%");
  const ui::Drawn* mark = find(ui::Role::Text, "Less waste");
  const ui::Drawn* was = find(ui::Role::Text, "was 14.0%");
  ASSERT_TRUE(moved && mark && was);
  const float space_1 = look.space_1;
  // Follows the row from left to right: waste, gap, 9-point mark, gap, words. The positions can be
  // compared with the look's spacing directly because the zoom is the default one.
  EXPECT_NEAR(mark->rect.min.x, moved->rect.min.x + moved->rect.size.x + space_1, 0.01f);
  EXPECT_NEAR(was->rect.min.x, mark->rect.min.x + 9.0f + space_1, 0.01f);
  EXPECT_NEAR(was->rect.min.x + was->rect.size.x, right, 0.5f) << "the change ends the row";

  change = jobpanel::WasteChange{"10.0%", false};
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "More waste"));
  EXPECT_TRUE(find(ui::Role::Text, "was 10.0%"));

  // 17 down is the middle of the 34-point row, and 4 across is just inside its left end, away from
  // the figures: the tip belongs to the row as a whole.
  move({label_at.x + 4.0f, label_at.y + 17.0f});
  frame(1.0f);
  frame(1.0f);
  EXPECT_EQ(tip_of("Waste"), "What the roll leaves over");
}

}  // namespace
}  // namespace grimsell
