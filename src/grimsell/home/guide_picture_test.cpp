// The guide's pictures and progress row, read back from the shapes they paint (never from the
// toolkit's draw lists): the grid, the table lines a page has room for, the roll strip's tape and
// cuts, the page's own colours in either theme, the last picture past the last step, and the
// progress bars.
#include "grimsell/home/guide_picture.hpp"

#include "app/look.hpp"
#include "grimsell/home/guide_words.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace grimsell::guide {
namespace {

using app::theme::Rgba;
using Kind = Shape::Kind;

// The colour that picks a page's table lines out of the shapes; the match is exact, alpha
// included.
constexpr Rgba picture_test_grey{0xC6, 0xCB, 0xD0, 0xFF};
constexpr Rgba picture_test_white{0xFF, 0xFF, 0xFF, 0xFF};

// Each test paints through `shapes_of`, which runs one harness frame and hands back the noted
// shapes. The area starts at (40, 30) rather than at the origin, so a place worked out without the
// area's corner comes out wrong.
struct GuidePicture : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  // Must stay below `look`: members are initialised in the order declared, and the install reads
  // it.
  ui::Installed installed = ui::install(look, ui::Zoom{});
  const Area area{{40, 30}, {600, 230}};

  // What `paint` paints in one frame, with the palette given.
  std::vector<Shape> shapes_of(const app::theme::Palette& palette,
                               const std::function<void(Painter&)>& paint) {
    std::vector<Shape> shapes;
    const controls::Kit kit{look, palette, ui::Zoom{}, &installed};
    // The harness calls this from `frame()`, so painting happens inside a live frame. The list
    // belongs to the current window, which is why the screen has to be begun before the painter is
    // made, and ended after.
    draw = [&] {
      ui::begin_screen("picture");
      Painter pen(kit, ImGui::GetWindowDrawList(), &shapes);
      paint(pen);
      ImGui::End();
    };
    frame();
    // The painting closure holds references to `shapes`, `kit` and `paint`, all gone once this
    // returns; an empty one takes its place so that a later frame can't run it.
    draw = [] {};
    return shapes;
  }
  std::vector<Shape> picture_of(std::size_t step, bool dark = false) {
    // One palette goes to both the kit and the picture, so the colours a test compares come from a
    // single theme.
    const app::theme::Palette& p = dark ? look.dark : look.light;
    return shapes_of(p, [&](Painter& pen) { picture(pen, look, p, area, step); });
  }
  // Keeps the painting order, so comparing two of these lists compares the order of the words too.
  static std::vector<std::string> texts(const std::vector<Shape>& shapes) {
    std::vector<std::string> out;
    for (const Shape& s : shapes)
      if (s.kind == Kind::Text) out.push_back(s.text);
    return out;
  }
  // Matches a whole painted piece, not a part of one: "12'0" would not be found in "12'0 roll".
  static bool has_text(const std::vector<Shape>& shapes, std::string_view words) {
    const std::vector<std::string> t = texts(shapes);
    return std::find(t.begin(), t.end(), words) != t.end();
  }
};

TEST_F(GuidePicture, AFirstStepPageShowsFourTableLinesAndEachLastStepPageTwo) {
  struct Case {
    std::size_t step;
    std::vector<float> page_lefts;  // where each page's lines start
    int lines_each;
  };
  const float cx = area.centre().x, r = area.max.x;
  // With the area's centre at 320 and its right edge at 600, the first step's lines start at 466
  // and the last step's at 274 and 260. Those two pages are 14 apart, far beyond the 0.01 allowed
  // below, so neither page's lines are counted for the other.
  const Case cases[] = {{0, {r - 144 + 10}, 4}, {8, {cx - 56 + 10, cx - 70 + 10}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step + 1);
    const std::vector<Shape> shapes = picture_of(c.step);
    for (const float left : c.page_lefts) {
      int lines = 0;
      for (const Shape& s : shapes)
        if (s.kind == Kind::Fill && s.colour == picture_test_grey && s.b.y - s.a.y == 3.0f &&
            std::abs(s.a.x - left) < 0.01f)
          ++lines;
      EXPECT_EQ(lines, c.lines_each) << "page at " << left;
    }
  }
}

TEST_F(GuidePicture, TheGridStopsShortOfTheFarEdgesWithEveryFifthLineStronger) {
  const app::theme::Palette& p = look.light;
  for (const std::size_t step : {0u, 4u, 8u}) {
    SCOPED_TRACE(step + 1);
    int down = 0, across = 0;
    for (const Shape& s : picture_of(step)) {
      if (s.kind != Kind::Line || (s.colour != p.plan_grid && s.colour != p.plan_grid_5)) continue;
      // Only lines running the area's full height count, so a shorter stroke of a sketch in a grid
      // colour is passed over.
      if (s.a.x == s.b.x && s.a.y == area.min.y && s.b.y == area.max.y) {
        // The line's number counted from the area's left edge: x = 110 gives (110 - 40) / 14 = 5,
        // a stronger line.
        const float n = (s.a.x - area.min.x) / 14.0f;
        ++down;
        EXPECT_EQ(n, std::round(n));
        EXPECT_LT(s.a.x, area.max.x);
        EXPECT_EQ(s.colour, static_cast<int>(n) % 5 == 0 ? p.plan_grid_5 : p.plan_grid) << n;
      } else if (s.a.y == s.b.y && s.a.x == area.min.x && s.b.x == area.max.x) {
        const float n = (s.a.y - area.min.y) / 14.0f;
        ++across;
        EXPECT_LT(s.a.y, area.max.y);
        EXPECT_EQ(s.colour, static_cast<int>(n) % 5 == 0 ? p.plan_grid_5 : p.plan_grid) << n;
      }
    }
    EXPECT_EQ(down, 39);  // 14 to 546 of 560
    EXPECT_EQ(across, 14);
  }
}

TEST_F(GuidePicture, AStepPastTheLastDrawsTheLastPicture) {
  const std::vector<std::string> last = texts(picture_of(8));
  // Pins down that the list really is the last step's; without this, the comparison below would
  // also hold if all these steps drew some other picture.
  EXPECT_TRUE(std::find(last.begin(), last.end(), "Save as PDF") != last.end());
  for (const std::size_t step : {9u, 20u}) EXPECT_EQ(texts(picture_of(step)), last) << step;
}

TEST_F(GuidePicture, EachStepDrawsItsOwnSketch) {
  struct Case {
    std::size_t step;
    std::vector<const char*> words;
  };
  // Each entry is one whole text shape, so a caption on two lines is listed as two. Words painted
  // but not listed here do not fail the test.
  const Case cases[] = {
      {0, {"Draw the rooms", "Rooms and seams", "The work order"}},
      {1,
       {"New job", "On Jobs, click", "Last name", "Rivera", "Date", "11-13-2026", "Create",
        "Type them, then Create"}},
      {2, {"By wall", "4'0", "Click each corner,", "or type each wall", "Close the room"}},
      {3, {"Box", "Two boxes, both picked", "Merge", "One room"}},
      {4, {"Door", "Window", "Door 3'0", "W 5'0"}},
      {5, {"Product", "Carpet", "12'0 roll", "From the library", "Edit product", "14'0"}},
      {6,
       {"Thickness and pad", "Thickness", "7/16\"", "Pad", "No pad", "Attached", "Separate",
        "Hardwood", "The difference at the doorway"}},
      {7, {"Plan", "Seams", "Cuts", "Quote", "Work order", "13'6"}},
      {8, {"Work order", "Print", "Save as PDF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step + 1);
    const std::vector<Shape> shapes = picture_of(c.step);
    for (const char* w : c.words) EXPECT_TRUE(has_text(shapes, w)) << w;
    // The sheet first and the frame last, over everything.
    ASSERT_GE(shapes.size(), 2u);
    EXPECT_EQ(shapes.front().kind, Kind::Fill);
    EXPECT_EQ(shapes.front().colour, look.light.plan);
    EXPECT_EQ(shapes.back().kind, Kind::Edge);
    EXPECT_EQ(shapes.back().colour, look.light.border);
  }
}

TEST_F(GuidePicture, ThePageKeepsItsPaperInTheDarkThemeWhileItsShadowFollows) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const app::theme::Palette& p = dark ? look.dark : look.light;
    // Calls `page` directly, with no sheet or grid before it, so the first two shapes are the
    // shadow and the paper.
    const std::vector<Shape> shapes = shapes_of(p, [&](Painter& pen) {
      page(pen, p.border, 2, {{10, 10}, {114, 146}});
    });
    ASSERT_GE(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].colour, p.border);  // the shadow, 2 down
    EXPECT_EQ(shapes[0].a.y, 12.0f);
    EXPECT_EQ(shapes[1].colour, picture_test_white);
  }
}

TEST_F(GuidePicture, AStripLabelsItsTapeEveryTenFeetAndEndsItsCutsAtTheLastThatFits) {
  struct Case {
    const char* name;
    float width;
    std::vector<std::string> labels;
    int cuts;
  };
  const Case cases[] = {
      // The strips of steps 6 and 8.
      {"step 6", 256, {"10'", "20'", "30'"}, 3},
      {"step 8", 248, {"10'", "20'", "30'"}, 3},
      {"too short for the second cut", 150, {"10'", "20'"}, 1},
  };
  const app::theme::Palette& p = look.light;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Shape> shapes = shapes_of(p, [&](Painter& pen) {
      const Draw d{pen, look, p};
      d.strip({{0, 0}, {c.width, 48}});
    });
    std::vector<std::string> labels;
    int cuts = 0;
    for (const Shape& s : shapes) {
      // Colour tells the strip's parts apart: words in `lead` are the tape's labels, in painting
      // order, and fills in `room_fill` are the cuts.
      if (s.kind == Kind::Text && s.colour == p.lead) labels.push_back(s.text);
      if (s.kind == Kind::Fill && s.colour == p.room_fill) ++cuts;
    }
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(cuts, c.cuts);
    // Compares presence with a condition, so a label painted without its cut fails as surely as a
    // missing one. At 150 wide one cut fits: "14'0" must be there and "8'0" must not.
    EXPECT_EQ(has_text(shapes, "14'0"), c.cuts >= 1);
    EXPECT_EQ(has_text(shapes, "8'0"), c.cuts == 3);
  }
}

TEST_F(GuidePicture, TheProgressRowFollowsTheStep) {
  const app::theme::Palette& p = look.light;
  struct Case {
    std::size_t step;
    const char* words;
    int done, later;
  };
  const Case cases[] = {
      {0, "Step 1 of 9", 0, 8}, {4, "Step 5 of 9", 4, 4}, {8, "Step 9 of 9", 8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    const std::vector<Shape> shapes = shapes_of(p, [&](Painter& pen) {
      progress(pen, look, p, {{0, 0}, {560, 18}}, c.step);
    });
    int done = 0, current = 0, later = 0;
    // Below any place in the row, which starts at 0, so a negative value means no bar has been met
    // yet.
    float first_bar = -1;
    for (const Shape& s : shapes) {
      // The words are muted too, so the kind has to be checked as well as the colour. Done and
      // current bars are fills, later ones edges; at step 4 that makes 4 + 1 + 4, nine bars.
      if (s.kind == Kind::Fill && s.colour == p.muted) ++done;
      if (s.kind == Kind::Fill && s.colour == p.this_one) ++current;
      if (s.kind == Kind::Edge && s.colour == p.field_border) ++later;
      if (s.kind != Kind::Text && first_bar < 0) first_bar = s.a.x;
    }
    ASSERT_EQ(shapes.front().kind, Kind::Text);
    EXPECT_EQ(shapes.front().text, c.words);
    EXPECT_EQ(shapes.front().colour, p.muted);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(later, c.later);
    // The bars start 12 after the words; each bar 20 wide and 5 tall round the row's middle.
    EXPECT_FLOAT_EQ(first_bar, shapes.front().b.x + 12);
    EXPECT_FLOAT_EQ(shapes[1].b.y - shapes[1].a.y, 5.0f);
    // The row is 18 tall, so its middle is at 9 and a bar 5 tall starts at 6.5. Index 1 is the
    // first bar because the words are painted before it.
    EXPECT_FLOAT_EQ(shapes[1].a.y, 9.0f - 2.5f);
  }
}

}  // namespace
}  // namespace grimsell::guide
