// Tags and chips: where a chip goes (the order of its spots, the least covered one, the spot when
// none fits), where a tag beside the pointer goes, the sizes of tags and chip lines as painted,
// and the inner angle of an outline's corner written in whole degrees.
#include "grimsell/canvas/tags.hpp"
#include "grimsell/canvas/pen.hpp"

#include "app/look.hpp"
#include "grimsell/canvas/painting_test_util.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace grimsell {
namespace {

constexpr ui::Rect tags_view{{0, 0}, {1000, 1000}};

TEST(ChipSpot, EachRowTriesRightBelowLeftBelowRightAboveLeftAbove) {
  // A chip 40 x 20 near the anchor; the view's edges rule spots out one by one.
  struct Case {
    const char* what;
    ui::Rect view;
    ui::Vec anchor;
    ui::Vec want;
  } cases[] = {
      {"room everywhere: right-below", tags_view, {500, 500}, {514, 514}},
      {"no room right: left-below", tags_view, {960, 500}, {906, 514}},
      {"no room below: right-above", tags_view, {500, 970}, {514, 936}},
      {"no room right or below: left-above", tags_view, {960, 970}, {906, 936}},
  };
  for (const Case& c : cases) {
    const ui::Vec at = chip_spot(c.view, {}, c.anchor, 40, 20);
    EXPECT_EQ(at, c.want) << c.what;
  }
}

TEST(ChipSpot, TheFirstClearSpotElseTheLeastCoveredElseTheEarliestOfEquals) {
  const ui::Vec anchor{500, 500};
  struct Case {
    const char* what;
    std::vector<ScreenBox> boxes;
    ui::Vec want;
  } cases[] = {
      {"the right half covered: left-below is clear", {{500, 0, 1000, 1000}}, {446, 514}},
      // Right-below grown by 8 spans x 506..562, y 506..542: boxes only touching it don't count.
      {"touching the margin is no overlap", {{562, 0, 1000, 1000}, {0, 0, 1000, 506}}, {514, 514}},
      {"everything covered alike: the earliest", {{0, 0, 1000, 1000}}, {514, 514}},
      {"everything covered, right-below more: left-below (equal ones don't replace it)",
       {{0, 0, 1000, 1000}, {514, 514, 520, 520}},
       {446, 514}},
      // A band across the anchor covers rows 0 to 2 (row 2's spots reach into it by 6).
      {"rows 0 to 2 covered: the first clear spot, row 3's right-below",
       {{0, 440, 1000, 560}},
       {514, 586}},
      {"everything covered, rows 0 to 2 more: row 3's right-below is least",
       {{0, 0, 1000, 1000}, {0, 440, 1000, 560}},
       {514, 586}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chip_spot(tags_view, c.boxes, anchor, 40, 20), c.want) << c.what;
}

TEST(ChipSpot, NoSpotFitsThenRightOfTheAnchorPushedInsideAndPinnedToTheTopLeft) {
  // Usable area 14..36 x 24..46 for a chip 40 x 40: pinned to the left and top edges.
  EXPECT_EQ(chip_spot({{10, 20}, {30, 30}}, {}, {15, 25}, 40, 40), (ui::Vec{14, 24}));
  // A chip 30 x 10 in a view too narrow for either column: pushed left, kept at anchor y + 14.
  EXPECT_EQ(chip_spot({{0, 0}, {40, 200}}, {}, {20, 20}, 30, 10), (ui::Vec{6, 34}));
}

TEST(TagBy, FlipsAndClampsEachAxisOnItsOwn) {
  const ui::Vec size{60, 20};
  struct Case {
    const char* what;
    ui::Rect view;
    ui::Vec pointer;
    ui::Vec want;
  } cases[] = {
      {"room: right of and below", {{0, 0}, {800, 600}}, {100, 100}, {116, 116}},
      {"bottom-right: up and left", {{0, 0}, {800, 600}}, {780, 590}, {704, 554}},
      {"right edge only: left", {{0, 0}, {800, 600}}, {780, 100}, {704, 116}},
      {"bottom edge only: up", {{0, 0}, {800, 600}}, {100, 590}, {116, 554}},
      {"flipped past the left edge: 8 inside", {{0, 0}, {70, 600}}, {30, 100}, {8, 116}},
      {"flipped past the top edge: 8 inside", {{0, 0}, {800, 40}}, {100, 20}, {116, 8}},
      {"left of the view: 8 inside its edge", {{100, 50}, {800, 600}}, {80, 30}, {108, 58}},
  };
  for (const Case& c : cases) EXPECT_EQ(tag_by_spot(c.view, size, c.pointer), c.want) << c.what;
}

TEST(InnerAngle, ASquaresCornersAreRightAndAnLsInnerCornerIs270EitherWay) {
  const std::vector<plan::View> square{{0, 0}, {160, 0}, {160, 160}, {0, 160}};
  const std::vector<plan::View> square_back{{0, 0}, {0, 160}, {160, 160}, {160, 0}};
  // An L: the inner corner is (80, 80).
  const std::vector<plan::View> ell{{0, 0}, {160, 0}, {160, 80}, {80, 80}, {80, 160}, {0, 160}};
  const std::vector<plan::View> ell_back(ell.rbegin(), ell.rend());
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(angle_words(inner_angle(square, i)), "90\u00B0") << i;
    EXPECT_EQ(angle_words(inner_angle(square_back, i)), "90\u00B0") << i;
  }
  EXPECT_EQ(angle_words(inner_angle(ell, 3)), "270\u00B0");
  EXPECT_EQ(angle_words(inner_angle(ell_back, 2)), "270\u00B0");
  EXPECT_EQ(angle_words(inner_angle(ell, 2)), "90\u00B0");
  // A right triangle with legs 2 and 1: 63.43° and 26.57° at its sharp corners.
  const std::vector<plan::View> slope{{0, 0}, {320, 0}, {0, 160}};
  EXPECT_EQ(angle_words(inner_angle(slope, 0)), "90\u00B0");
  EXPECT_EQ(angle_words(inner_angle(slope, 1)), "27\u00B0");
  EXPECT_EQ(angle_words(inner_angle(slope, 2)), "63\u00B0");
}

TEST(AngleWords, HalvesGoAwayFromZero) {
  struct Case {
    float degrees;
    const char* want;
  } cases[] = {{90.0f, "90\u00B0"},   {44.5f, "45\u00B0"},    {45.5f, "46\u00B0"},
               {0.5f, "1\u00B0"},     {269.49f, "269\u00B0"}, {359.5f, "360\u00B0"},
               {134.5f, "135\u00B0"}, {0.0f, "0\u00B0"}};
  for (const Case& c : cases) EXPECT_EQ(angle_words(c.degrees), c.want) << c.degrees;
}

// A pen over the foreground list of a frame with the program's look and fonts, and a recorder.
struct TagsPainting : test_painting::PaintFrame {
  std::vector<ui::Drawn> drawn;

  TagsPainting() { ui::recorder = &drawn; }
  ~TagsPainting() override { ui::recorder = nullptr; }
  Pen pen(ImDrawList& list) {
    Camera c;
    c.scale = 0.25f;
    c.offset = {100, 50};
    return Pen{c, list, look, look.light, installed.fonts, ui::Zoom{}, {{10, 20}, {700, 500}}};
  }
  ImVec2 small_size(std::string_view text, app::theme::Rgba colour) {
    return ui::measure(installed.fonts, app::theme::Font::job(look.type_ramp.small, text, colour),
                       ui::Zoom{});
  }
};

TEST_F(TagsPainting, ATagIsItsTextAndMarginsAndAnEmptyOneStillPaintsItsBox) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  const ImVec2 text = small_size("12'6\"", look.light.ink);
  EXPECT_EQ(tag(p, "12'6\"", 40, 50), (ScreenBox{40, 50, 40 + text.x + 12, 50 + text.y + 6}));
  const int before = list.VtxBuffer.Size;
  EXPECT_EQ(tag(p, "", 40, 50), (ScreenBox{40, 50, 52, 56}));
  EXPECT_GT(list.VtxBuffer.Size, before);  // the box is painted
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].label, "12'6\"");
  EXPECT_EQ(drawn[0].role, ui::Role::Text);
  ImGui::EndFrame();
}

TEST_F(TagsPainting, AChipsSecondLineSetsItsWidthButTheWordsPillKeepsItsOwn) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  const std::string second = "a much longer second line than the word";
  const ImVec2 word = small_size("Corner", look.light.accent);
  const ImVec2 under = small_size(second, look.light.muted);
  const std::vector<ChipLine> lines =
      snap_chip(p, "Corner", std::optional<std::string_view>(second), {300, 300}, {});
  ASSERT_EQ(lines.size(), 2u);
  const ui::Vec at = chip_spot(p.view, {}, {300, 300}, under.x + 16, word.y + 8 + 4 + under.y + 6);
  EXPECT_EQ(lines[0], (ChipLine{"Corner", {at.x, at.y, at.x + word.x + 16, at.y + word.y + 8}}));
  const float y = at.y + word.y + 8 + 4;
  EXPECT_EQ(lines[1], (ChipLine{second, {at.x, y, at.x + under.x + 16, y + under.y + 6}}));

  const std::vector<ChipLine> one = snap_chip(p, "Wall", std::nullopt, {300, 300}, {});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].box.min_x, 314.0f);  // right-below: the anchor + 14
  EXPECT_EQ(one[0].box.min_y, 314.0f);
  ImGui::EndFrame();
}

TEST_F(TagsPainting, TheAngleChipTagsTheCornerBesideItsScreenPoint) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  const std::vector<plan::View> ell{{0, 0}, {160, 0}, {160, 80}, {80, 80}, {80, 160}, {0, 160}};
  angle_chip(p, ell, 3);
  angle_chip(p, std::span(ell).first(2), 0);  // too few corners: nothing
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].label, "270\u00B0");
  const ImVec2 corner = p.screen({80, 80});
  EXPECT_EQ(drawn[0].rect.min, (ui::Vec{corner.x + 12, corner.y + 8}));
  ImGui::EndFrame();
}

}  // namespace
}  // namespace grimsell
