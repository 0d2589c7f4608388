// The plan's scale bar: how many feet it spans at a zoom, where it sits, what its labels say, and
// that no bar is painted when the zoom makes none sensible.
#include "grimsell/canvas/scale_bar.hpp"
#include "grimsell/canvas/painting_test_util.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/ui/recorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace grimsell {
namespace {

struct ScaleBar : test_painting::PaintFrame {
  app::theme::Palette palette;
  std::vector<ui::Drawn> drawn;

  // Paints the bar for a foot `foot` points long on a 600 x 400 canvas at (50, 30).
  std::optional<ScreenBox> paint(float foot) {
    ImDrawList& painter = frame();
    Camera camera;
    camera.scale = foot / 192.0f;
    const Pen pen{camera,
                  painter,
                  look,
                  palette,
                  installed.fonts,
                  installed.zoom,
                  ui::Rect{{50.0f, 30.0f}, {600.0f, 400.0f}}};
    drawn.clear();
    ui::recorder = &drawn;
    std::optional<ScreenBox> box = paint_scale_bar(pen);
    ui::recorder = nullptr;
    ImGui::EndFrame();
    return box;
  }
};

TEST_F(ScaleBar, SpansARoundNumberOfFeetLabelledAtItsEndsAndEvenMiddle) {
  struct Case {
    float foot;  // points
    float length;
    std::vector<std::string> labels;
  } cases[] = {
      {1.0f, 100.0f, {"0", "50'", "100'"}},
      {3.0f, 150.0f, {"0", "25'", "50'"}},
      {30.0f, 150.0f, {"0", "5'"}},
      {200.0f, 200.0f, {"0", "1'"}},  // longer than 180: a foot is the least bar
      {0.3f, 60.0f, {"0", "100'", "200'"}},
  };
  const float ox = 50.0f + 16.0f;
  const float oy = 30.0f + 400.0f - 26.0f;
  for (const Case& c : cases) {
    const std::optional<ScreenBox> box = paint(c.foot);
    ASSERT_TRUE(box) << c.foot;
    EXPECT_FLOAT_EQ(box->min_x, ox - 20.0f) << c.foot;
    EXPECT_FLOAT_EQ(box->max_x, ox + c.length + 20.0f) << c.foot;
    EXPECT_FLOAT_EQ(box->min_y, oy - 6.0f) << c.foot;
    EXPECT_FLOAT_EQ(box->max_y, oy + 26.0f) << c.foot;
    std::vector<std::string> labels;
    for (const ui::Drawn& d : drawn) labels.push_back(d.label);
    EXPECT_EQ(labels, c.labels) << c.foot;
    // Each label is centred on its mark: 0 at the left end, the last at the right end.
    ASSERT_EQ(drawn.size(), c.labels.size());
    EXPECT_NEAR(drawn.front().rect.min.x + drawn.front().rect.size.x / 2.0f, ox, 0.01f);
    EXPECT_NEAR(drawn.back().rect.min.x + drawn.back().rect.size.x / 2.0f, ox + c.length, 0.01f);
    EXPECT_NEAR(drawn.back().rect.min.y + drawn.back().rect.size.y / 2.0f, oy + 15.0f, 0.01f);
    if (c.labels.size() == 3) {
      EXPECT_NEAR(drawn[1].rect.min.x + drawn[1].rect.size.x / 2.0f, ox + c.length / 2.0f, 0.01f);
    }
  }
}

TEST_F(ScaleBar, NoneWhenEvenFiveHundredFeetAreTooShortOrTheZoomIsUnusable) {
  for (const float foot : {0.05f, 0.0f, -1.0f, std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FALSE(paint(foot)) << foot;
    EXPECT_TRUE(drawn.empty()) << foot;
  }
}

TEST(ScaleBarFeet, TakesTheLongestRoundBarThatFitsElseTheShortestLongEnough) {
  struct Case {
    float foot;
    std::optional<int> feet;
  } cases[] = {
      {0.5f, 100},                // 50 points
      {9.0f, 20},                 // 20 feet exactly 180 points
      {9.25f, 10},                // 20 feet would be 185 points
      {0.375f, 200},              // 100 feet fall short of 40 points: the longer list
      {0.125f, 500},              // only 500 feet come to 40 points or more
      {0.078125f, std::nullopt},  // 500 feet are 39 points
      {181.0f, 1},                // no bar fits: a foot is the shortest long enough
  };
  for (const Case& c : cases) EXPECT_EQ(scale_bar_feet(c.foot), c.feet) << c.foot;
}

}  // namespace
}  // namespace grimsell
