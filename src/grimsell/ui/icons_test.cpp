// The line icons: the ribbon's icons by their strokes, rings starting right of their centres, the
// crescent's run rule and outline, and how an icon is painted (place, scale, a width that doesn't
// scale, two-point strokes as segments, nothing in a transparent colour).
#include "grimsell/ui/icons.hpp"
#include "grimsell/ui/icons_testing.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace grimsell::chrome {
namespace {

using ui::testing::icon_point_near;

TEST(RibbonIcons, HaveTheirStrokesInTheBoxAndRingsStartRightOfTheirCentres) {
  struct Case {
    const char* name;
    ui::Icon icon;
    std::size_t strokes, closed;
  };
  const Case cases[] = {
      {"add_carpet", ui::icons::add_carpet(), 4, 2},
      {"add_hard", ui::icons::add_hard(), 5, 1},
      {"add_point", ui::icons::add_point(), 5, 1},
      {"delete_point", ui::icons::delete_point(), 4, 1},
      {"start_corner", ui::icons::start_corner(), 5, 1},
      {"joists", ui::icons::joists(), 6, 0},
      {"seams", ui::icons::seams(), 5, 1},
      {"cuts", ui::icons::cuts(), 4, 1},
      {"pattern", ui::icons::pattern(), 5, 1},
      {"roll", ui::icons::roll(), 3, 2},
      {"rules", ui::icons::rules(), 4, 1},
      {"library", ui::icons::library(), 3, 3},
      {"pencil", ui::icons::pencil(), 2, 1},
      {"printer", ui::icons::printer(), 3, 2},
      {"pdf", ui::icons::pdf(), 3, 1},
      {"pages", ui::icons::pages(), 2, 1},
      {"page", ui::icons::page(), 3, 1},
      {"check", ui::icons::check(), 2, 1},
      {"handed", ui::icons::handed(), 3, 0},
      {"left_panel", ui::icons::left_panel(), 2, 1},
      {"right_panel", ui::icons::right_panel(), 2, 1},
      {"text", ui::icons::text(), 2, 0},
      {"compass", ui::icons::compass(), 3, 2},
      {"sheet_choose", ui::icons::sheet_choose(), 6, 0},
      {"photo", ui::icons::photo(), 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.icon.size(), c.strokes);
    std::size_t closed = 0;
    for (const ui::IconStroke& s : c.icon) {
      closed += s.closed ? 1 : 0;
      EXPECT_GE(s.points.size(), 2u);
      for (const ui::Vec p : s.points) {
        EXPECT_TRUE(p.x >= 1.0f - 1e-4f && p.x <= 19.0f + 1e-4f) << p.x;
        EXPECT_TRUE(p.y >= 1.0f - 1e-4f && p.y <= 19.0f + 1e-4f) << p.y;
      }
    }
    EXPECT_EQ(closed, c.closed);
  }
  // The roll's end without its sheet, then a plus.
  const ui::Icon roll = ui::icons::roll(), add = ui::icons::add_carpet();
  EXPECT_EQ(add[0], roll[0]);
  EXPECT_EQ(add[1], roll[1]);
  EXPECT_EQ(roll[0].points.size(), 24u);
  EXPECT_TRUE(icon_point_near(ui::icons::compass()[0].points.front(), {17.5f, 10}));
  EXPECT_TRUE(icon_point_near(ui::icons::start_corner()[0].points.front(), {8.5f, 5.5f}));
  EXPECT_EQ(ui::icons::start_corner()[0].points.size(), 16u);
  // Clockwise on screen: the second point of a ring lies below the first.
  EXPECT_GT(ui::icons::compass()[0].points[1].y, 10.0f);
}

TEST(Moon, TakesItsRunFromTheFirstKeptPointAfterADroppedOne) {
  struct Case {
    std::vector<bool> kept;
    std::vector<std::size_t> run;
  };
  const Case cases[] = {
      {{false, true, true, false}, {1, 2}},
      {{true, true, false, false, true}, {4, 0, 1}},  // round the end of the ring
      {{true, true, true}, {0, 1, 2}},                // all: each once, from the first
      {{false, false}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(moon_run(c.kept), c.run);

  const ui::Icon crescent = moon();
  ASSERT_EQ(crescent.size(), 1u);
  EXPECT_TRUE(crescent[0].closed);
  const std::vector<ui::Vec>& points = crescent[0].points;
  ASSERT_GT(points.size(), 20u);
  // It starts on circle A just past where A comes out of B, and every point lies in A and
  // outside B or on their edges.
  const auto from = [](ui::Vec p, ui::Vec c) { return std::hypot(p.x - c.x, p.y - c.y); };
  EXPECT_NEAR(from(points.front(), {10, 10.5f}), 7.0f, 1e-4f);
  for (const ui::Vec p : points) {
    EXPECT_LE(from(p, {10, 10.5f}), 7.0f + 1e-4f);
    EXPECT_GE(from(p, {13.8f, 6.8f}), 6.0f - 1e-4f);
  }
  // The join goes the short way: no step along the outline is longer than a few points.
  for (std::size_t k = 0; k < points.size(); ++k)
    EXPECT_LT(from(points[k], points[(k + 1) % points.size()]), 3.0f) << k;
}

// What one call painted on the background list, with the toolkit's lines not smoothed so that
// each segment is one quad as wide as the line.
struct PaintedIcon : ::testing::Test, ui::testing::Harness {
  std::vector<ImDrawVert> vertices;
  void paint(const std::function<void(ImDrawList&)>& how) {
    draw = [&] {
      ImDrawList& list = *ImGui::GetBackgroundDrawList();
      const ImDrawListFlags flags = list.Flags;
      list.Flags = ImDrawListFlags_None;
      const int v = list.VtxBuffer.Size;
      how(list);
      vertices.assign(list.VtxBuffer.begin() + v, list.VtxBuffer.end());
      list.Flags = flags;
    };
    frame();
  }
};

TEST_F(PaintedIcon, PlacesScaledPointsWithLinesOneAndAHalfWideAndNothingWhenTransparent) {
  // The roll's sheet at scale 0.8 from (100, 200): (104.8, 204.4) to (114, 211.6), its line
  // 1.5 wide about it.
  const ui::Icon sheet = {ui::icons::roll()[2]};
  paint([&](ImDrawList& l) { ui::paint_icon(l, sheet, IM_COL32_WHITE, {100, 200}, 0.8f); });
  ASSERT_FALSE(vertices.empty());
  float min_x = 1e9f, max_x = -1e9f, min_y = 1e9f, max_y = -1e9f;
  for (const ImDrawVert& v : vertices) {
    min_x = std::min(min_x, v.pos.x);
    max_x = std::max(max_x, v.pos.x);
    min_y = std::min(min_y, v.pos.y);
    max_y = std::max(max_y, v.pos.y);
  }
  EXPECT_NEAR(min_x, 104.8f, 1e-3f);
  EXPECT_NEAR(max_x, 114.0f + 0.75f, 1e-3f);
  EXPECT_NEAR(min_y, 204.4f - 0.75f, 1e-3f);
  EXPECT_NEAR(max_y, 211.6f + 0.75f, 1e-3f);

  // Two corners open are one segment; four closed, the whole outline.
  paint([&](ImDrawList& l) {
    ui::paint_icon(l, {ui::IconStroke{{{2, 2}, {18, 2}}, false}}, IM_COL32_WHITE, {0, 0}, 1);
  });
  const std::size_t segment = vertices.size();
  paint([&](ImDrawList& l) {
    ui::paint_icon(l, {ui::IconStroke{{{2, 2}, {18, 2}, {18, 18}, {2, 18}}, true}}, IM_COL32_WHITE,
                   {0, 0}, 1);
  });
  EXPECT_EQ(vertices.size(), 4 * segment);

  paint([&](ImDrawList& l) {
    ui::paint_icon(l, ui::icons::compass(), IM_COL32(255, 255, 255, 0), {0, 0}, 1);
    ui::paint_icon(l, {ui::IconStroke{}}, IM_COL32_WHITE, {0, 0}, 1);
  });
  EXPECT_TRUE(vertices.empty());
}

}  // namespace
}  // namespace grimsell::chrome
