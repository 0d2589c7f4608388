// The job panel's kit in a toolkit context with no window: row buttons known by their keys with
// the tip each key picks, the block head's button at the right edge, a link row's links in
// order hard against the right edge, the small heading's gap, the rule pulled up under a
// Properties row and drawn in the theme shown now, and what the square and dot swatches paint.
#include "grimsell/shared/job_panel_kit.hpp"

#include "app/look.hpp"
#include "grimsell/shared/legend.hpp"
#include "grimsell/shared/product_swatch.hpp"
#include "grimsell/shared/properties_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::shared {
namespace {

// Each test puts its drawing in `body` and then calls `frame()`; the harness's `draw` opens the
// screen, notes the content edges and runs `body`. `click` draws too: the counts that tests read
// after it can only rise inside `body`. Bodies mostly capture a test's locals by reference, so a
// loop must assign a new `body` before it draws again.
struct JobPanelKit : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  // Members are initialised in the order they stand, and this order matters: `install` reads
  // `look`, and `kit` takes both `look` and the address of `installed`.
  ui::Installed installed = ui::install(look, ui::Zoom{});
  controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
  std::function<void()> body = [] {};
  float left = 0, right = 0;  // the screen's content edges (pixels), as the body began

  JobPanelKit() {
    draw = [this] {
      ui::begin_screen("kit");
      left = ImGui::GetCursorScreenPos().x;
      right = left + ImGui::GetContentRegionAvail().x;
      body();
      ImGui::End();
    };
  }
  // The positions of the vertices `paint` adds to the screen's list in that colour.
  static std::vector<ImVec2> painted(const std::function<void()>& paint, app::theme::Rgba colour) {
    // Runs `paint` once and looks only at what that call added, so it has to be called while the
    // screen is open. The start is kept as an index because the vertex buffer may move as it
    // grows. The colour must match exactly, alpha included, which leaves out the transparent
    // vertices of a smoothed edge.
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int from = list.VtxBuffer.Size;
    paint();
    std::vector<ImVec2> out;
    for (int k = from; k < list.VtxBuffer.Size; ++k)
      if (list.VtxBuffer[k].col == ui::colour_u32(colour)) out.push_back(list.VtxBuffer[k].pos);
    return out;
  }
  // The vertical middle of the vertices: where a horizontal line was drawn.
  static float middle_y(const std::vector<ImVec2>& at) {
    // Takes the midpoint of the two extremes, not the mean, so the number of vertices on either
    // side of the line has no weight: heights 10, 10 and 12 give 11. An empty list would give 0,
    // which looks like a real position, so check for vertices first.
    float lo = 1e9f, hi = -1e9f;
    for (const ImVec2& p : at) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    return (lo + hi) / 2.0f;
  }
};

TEST_F(JobPanelKit, ARowButtonIsKnownByItsKeyAndTipsWhatTheKeyPicks) {
  struct Case {
    const char* key;
    const char* tip;
  };
  // The last two keys stand for ones `row_hover` doesn't know, the empty key among them; both get
  // the general words.
  const Case cases[] = {
      {"Add notes", "Write notes that print for the installer"},
      {"Edit notes", "Change the notes that print for the installer"},
      {"Edit customer", "Change the customer's name, address or entry code"},
      {"Add the customer", "Type the customer's name, address and entry code"},
      {"Done with the notes", "Keep the notes and close the box"},
      {"Done with the product", "Keep what you typed and close the form"},
      {"Done with the customer", "Keep what you typed and close the form"},
      {"Edit the roll", "Open this to change it"},
      {"", "Open this to change it"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row_hover(c.key), c.tip) << c.key;
    int clicks = 0;
    // `clicks` adds up over every frame drawn, so the 1 expected below also says that one click is
    // answered in one frame only.
    body = [&] { clicks += row_button(kit, "Add", c.key); };
    frame();
    const ui::Drawn* button = find(ui::Role::Button, c.key);
    ASSERT_TRUE(button) << c.key;
    EXPECT_GE(button->rect.size.x, 32.0f);
    EXPECT_GE(button->rect.size.y, 32.0f);
    EXPECT_EQ(tip_of(c.key), c.tip);
    // `row_button` paints its label straight into the draw list and records only the key, so a
    // search by the label finds nothing.
    EXPECT_FALSE(find(ui::Role::Button, "Add")) << "the label is shown, the key is its name";
    // The empty key is checked for its size, tip and name only; the click is left to the keys that
    // have words.
    if (*c.key == '\0') continue;
    click(c.key);
    EXPECT_EQ(clicks, 1) << c.key;
  }
}

TEST_F(JobPanelKit, TheBlockHeadHasItsButtonAtTheRightAndAGapUnder) {
  int clicks = 0;
  float top = 0, after = 0;
  body = [&] {
    top = ImGui::GetCursorScreenPos().y;
    clicks += titled(kit, "Notes for the installer", "Edit", "Edit notes");
    after = ImGui::GetCursorScreenPos().y;
  };
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Notes for the installer"));
  const ui::Drawn* button = find(ui::Role::Button, "Edit notes");
  ASSERT_TRUE(button);
  // `titled` starts the button its own width short of the right edge, so this fails if the width
  // used for placing and the width drawn ever differ.
  EXPECT_FLOAT_EQ(button->rect.min.x + button->rect.size.x, right);
  EXPECT_EQ(tip_of("Edit notes"), "Change the notes that print for the installer");
  // The head's height is the toolkit's frame height plus the gap; the button's own height doesn't
  // count, since the cursor is put back to the top before the area is taken. Points are compared
  // with pixels here, which works at the kit's default zoom.
  EXPECT_FLOAT_EQ(after - top, look.control_h + look.space_1);
  click("Edit notes");
  EXPECT_EQ(clicks, 1);
}

TEST_F(JobPanelKit, ALinkRowReadsInListOrderHardAgainstTheRightEdge) {
  // The braces and the percent sign in the second text would be altered if a label were ever used
  // as a format string; the searches by name below need it to come through as written.
  const std::array<Link, 3> links{{{"Edit", "Change this product"},
                                   {"Change for Oak {} %s...", "Pick another product"},
                                   {"Remove", "Take it out of the job"}}};
  std::optional<std::size_t> clicked;
  float top = 0, after = 0;
  body = [&] {
    top = ImGui::GetCursorScreenPos().y;
    // Stored only on a hit, so that a later frame in which nothing is clicked doesn't wipe the
    // answer.
    if (const auto hit = link_row(kit, "Carpet", links)) clicked = hit;
    after = ImGui::GetCursorScreenPos().y;
  };
  frame();
  const ui::Drawn* label = find(ui::Role::Text, "Carpet");
  ASSERT_TRUE(label);
  EXPECT_FLOAT_EQ(label->rect.min.x, left);
  // `x` is the right end of the piece before. Starting it at the label's end also proves that the
  // first link doesn't run into the label. `link_row` draws from the last link to the first, so
  // the order drawn can't stand in for the order read.
  float x = label->rect.min.x + label->rect.size.x;
  for (const Link& l : links) {
    const ui::Drawn* shown = find(ui::Role::Button, l.text);
    ASSERT_TRUE(shown) << l.text;
    EXPECT_GE(shown->rect.min.x, x) << l.text << " reads after the one before it";
    EXPECT_GE(shown->rect.size.y, 32.0f);
    EXPECT_EQ(tip_of(l.text), l.tip);
    x = shown->rect.min.x + shown->rect.size.x;
  }
  EXPECT_FLOAT_EQ(x, right) << "the last link ends at the right edge";
  // The row asks for 28 points at least, but grows to its highest link, and a link is never under
  // 32.
  EXPECT_GE(after - top, 32.0f);
  click("Change for Oak {} %s...");
  EXPECT_EQ(clicked, 1u);
}

TEST_F(JobPanelKit, TheSmallHeadingIsStrongAndMutedWithASpaceOneGap) {
  float top = 0, after = 0;
  std::vector<ImVec2> muted;
  body = [&] {
    top = ImGui::GetCursorScreenPos().y;
    muted = painted([&] { number_heading(kit, "To order"); }, kit.palette.muted);
    after = ImGui::GetCursorScreenPos().y;
  };
  frame();
  const ui::Drawn* heading = find(ui::Role::Text, "To order");
  ASSERT_TRUE(heading);
  EXPECT_FALSE(muted.empty());
  // The toolkit starts the next line on a whole pixel.
  EXPECT_FLOAT_EQ(after, std::floor(top + heading->rect.size.y + look.space_1));
}

TEST_F(JobPanelKit, TheRuleSitsUnderAPropertiesRowThatEndedHere) {
  // Without a row before it the rule starts at the cursor; after a row it starts at the row's
  // bottom edge, whatever spacing the toolkit has put under the row.
  for (const bool after_row : {false, true}) {
    float row_bottom = 0, top = 0, after = 0;
    std::vector<ImVec2> line;
    body = [&] {
      if (after_row) {
        // The row's own bottom edge, taken from its rectangle and not from the cursor, which may
        // already stand lower.
        row_bottom = controls::row_space(kit, controls::Sense::Hover, "row", 200, 40).max.y;
      } else {
        ui::text("Carpet to order", false);
        row_bottom = ImGui::GetCursorScreenPos().y;
      }
      top = ImGui::GetCursorScreenPos().y;
      line = painted([&] { rule(kit); }, kit.palette.row_border);
      after = ImGui::GetCursorScreenPos().y;
    };
    frame();
    ASSERT_FALSE(line.empty());
    const float w = kit.palette.stroke_rule;
    const float from = after_row ? row_bottom : top;
    // The toolkit strokes a line through the middle of its pixels, half a pixel down.
    EXPECT_FLOAT_EQ(middle_y(line), from + look.space_3 + w / 2.0f + 0.5f) << after_row;
    // The whole height from the same start: gap, line, gap. With gaps of 12 and 8 and a line of 1,
    // say, the cursor would end 21 under `from`.
    EXPECT_FLOAT_EQ(after, from + look.space_3 + w + look.space_2) << after_row;
    for (const ImVec2& p : line) {
      EXPECT_GE(p.x, left - 1.0f);
      EXPECT_LE(p.x, right + 1.0f);
    }
  }
}

TEST_F(JobPanelKit, TheRuleTakesTheThemeShownNotThePaletteHandedIn) {
  // If the two themes shared this colour, every vertex of the line would count for both and the
  // checks below would tell nothing.
  ASSERT_NE(look.light.row_border, look.dark.row_border);
  // From here the installed theme and the palette in `kit` disagree: `kit` still holds the light
  // one, while the checks below expect the dark border.
  ui::use_theme(installed, false);
  std::vector<ImVec2> light, dark;
  body = [&] {
    // One drawing is sorted into both colours here; two calls of `painted` would draw the rule
    // twice, the second time lower down.
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int from = list.VtxBuffer.Size;
    rule(kit);  // handed the light palette
    light.clear(), dark.clear();
    for (int k = from; k < list.VtxBuffer.Size; ++k) {
      if (list.VtxBuffer[k].col == ui::colour_u32(look.light.row_border))
        light.push_back(list.VtxBuffer[k].pos);
      if (list.VtxBuffer[k].col == ui::colour_u32(look.dark.row_border))
        dark.push_back(list.VtxBuffer[k].pos);
    }
  };
  frame();
  EXPECT_TRUE(light.empty());
  EXPECT_FALSE(dark.empty());
}

// A palette as a case wants it: light or blending (dark), with this stroke-control width.
app::theme::Palette job_panel_kit_palette(const app::theme::Look& look, bool dark,
                                          std::uint8_t stroke) {
  // A copy, so that changing the stroke leaves `look` as it was for the next case. The palette's
  // own `dark` flag comes along and picks the branch the swatches take.
  app::theme::Palette p = dark ? look.dark : look.light;
  p.stroke_control = stroke;
  return p;
}

TEST_F(JobPanelKit, TheSquareSwatchPaintsPlanksABlendedMiddleAndAnOutlineInside) {
  struct Case {
    bool dark;
    std::uint8_t stroke;
    bool planks;
  };
  const Case cases[] = {
      {false, 2, false}, {false, 2, true}, {true, 2, true}, {true, 0, false}, {false, 0, true}};
  const app::theme::Rgba colour{200, 40, 40, 255};
  const float x0 = 100, y0 = 100, side = 40;
  for (const Case& c : cases) {
    const app::theme::Palette p = job_panel_kit_palette(look, c.dark, c.stroke);
    const app::theme::Rgba blended = app::theme::Palette::strip_colour(p, colour);
    // Holds `strip_colour` to both sides: it changes the colour in the dark palette and returns it
    // unchanged in the light one. So `blended` is the colour of the middle in either case, and in
    // light cases `own` and `middle` match the same vertices.
    ASSERT_EQ(c.dark, blended != colour);
    std::vector<ImVec2> own, middle, planks, outline;
    body = [&] {
      const auto paint = [&] {
        // Passing a palette picks the overload that uses it as given, not the one that works out
        // the theme from the window's background.
        product_swatch(*ImGui::GetWindowDrawList(), ui::Rect{{x0, y0}, {side, side}}, colour,
                       c.planks, p, 0.0f);
      };
      // Each call paints the whole swatch again over the last, and reads back only its own
      // vertices, so the four lists don't mix.
      own = painted(paint, colour);
      middle = painted(paint, blended);
      planks = painted(paint, p.plank);
      outline = painted(paint, p.field_border);
    };
    frame();
    const std::string what = std::string(c.dark ? "dark" : "light") + " stroke " +
                             std::to_string(c.stroke) + (c.planks ? " planks" : "");
    // How far the middle is drawn in from each side. Dark with a stroke of 2 gives 4, so the
    // middle spans 104 to 136; dark with no stroke still gives 2, so 102 to 138; light spans the
    // full 100 to 140.
    const float in = c.dark ? c.stroke + 2.0f : 0.0f;
    ASSERT_FALSE(middle.empty()) << what;
    float lo = 1e9f, hi = -1e9f;
    for (const ImVec2& v : middle) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
    EXPECT_NEAR(lo, x0 + in, 0.01f) << what;
    EXPECT_NEAR(hi, x0 + side - in, 0.01f) << what;
    if (c.dark) {
      EXPECT_FALSE(own.empty()) << what << ": the product's colour rims the blend";
    }
    EXPECT_EQ(planks.empty(), !c.planks) << what;
    for (const ImVec2& v : planks) {
      // The distance to the nearest plank height: a quarter, a half and three quarters of 40 from
      // 100 are 110, 120 and 130. The slack allows for the line's width and its smoothing.
      const float d = std::min(
          {std::fabs(v.y - (y0 + 10)), std::fabs(v.y - (y0 + 20)), std::fabs(v.y - (y0 + 30))});
      EXPECT_LE(d, 2.1f) << what << ": a plank line at a quarter, a half or three quarters";
    }
    // The other direction: the loop above would pass with all the vertices on a single plank, so
    // each height must have one of its own.
    if (c.planks) {
      for (const float y : {y0 + 10, y0 + 20, y0 + 30})
        EXPECT_TRUE(
            std::ranges::any_of(planks, [&](ImVec2 v) { return std::fabs(v.y - y) < 2.1f; }))
            << what << " " << y;
    }
    EXPECT_EQ(outline.empty(), c.stroke == 0) << what;
    for (const ImVec2& v : outline) {
      EXPECT_GE(v.x, x0 - 1.0f) << what;
      EXPECT_LE(v.x, x0 + side + 1.0f) << what;
      EXPECT_GE(v.y, y0 - 1.0f) << what;
      EXPECT_LE(v.y, y0 + side + 1.0f) << what;
    }
  }
}

TEST_F(JobPanelKit, TheSwatchDotRingsItsBlendWithItsOwnColourAndOutlinesLast) {
  struct Case {
    bool dark;
    std::uint8_t stroke;
    float zoom;
  };
  const Case cases[] = {{false, 2, 1.0f}, {true, 2, 1.0f}, {true, 0, 1.0f}, {true, 2, 2.0f}};
  const app::theme::Rgba colour{30, 120, 200, 255};
  const ImVec2 centre(300, 300);
  for (const Case& c : cases) {
    const app::theme::Palette p = job_panel_kit_palette(look, c.dark, c.stroke);
    const app::theme::Rgba blended = app::theme::Palette::strip_colour(p, colour);
    std::vector<ImVec2> own, disc, outline;
    int last_outline = -1, count = 0;
    body = [&] {
      ImDrawList& list = *ImGui::GetWindowDrawList();
      // Painted once and sorted by hand, because the check on the outline's place needs the
      // vertices in the order they were added.
      const int from = list.VtxBuffer.Size;
      paint_swatch_dot(list, p, centre, colour, c.zoom);
      own.clear(), disc.clear(), outline.clear();
      for (int k = from; k < list.VtxBuffer.Size; ++k) {
        const ImDrawVert& v = list.VtxBuffer[k];
        if (v.col == ui::colour_u32(colour)) own.push_back(v.pos);
        // Not exclusive with the test above: in a light palette the blend equals the colour, so a
        // vertex lands in both lists. `disc` is read only for dark cases.
        if (v.col == ui::colour_u32(blended)) disc.push_back(v.pos);
        if (v.col == ui::colour_u32(p.field_border)) {
          outline.push_back(v.pos);
          last_outline = k - from;
        }
      }
      count = list.VtxBuffer.Size - from;
    };
    frame();
    const std::string what = std::string(c.dark ? "dark" : "light") + " stroke " +
                             std::to_string(c.stroke) + " zoom " + std::to_string(c.zoom);
    const auto far = [&](ImVec2 v) { return std::hypot(v.x - centre.x, v.y - centre.y); };
    const float r = 7.0f * c.zoom;
    ASSERT_FALSE(own.empty()) << what;
    if (c.dark) {
      ASSERT_FALSE(disc.empty()) << what;
      // The ring's band: its middle on 7 - stroke - 1 points, 2 points wide (the toolkit strokes
      // a circle half a pixel in, and smooths a pixel out).
      const float mid = (7.0f - c.stroke - 1.0f) * c.zoom - 0.5f;
      // With a stroke of 2 at zoom 1 the middle is 3.5 pixels out; with no stroke it is 5.5, and
      // at zoom 2 with a stroke of 2 it is 7.5. The slack is half the ring's width, which is
      // `zoom` pixels, plus the smoothing.
      for (const ImVec2& v : own) EXPECT_NEAR(far(v), mid, c.zoom + 1.1f) << what;
    } else {
      for (const ImVec2& v : own) EXPECT_LE(far(v), r + 0.01f) << what;
    }
    EXPECT_EQ(outline.empty(), c.stroke == 0) << what;
    for (const ImVec2& v : outline) {
      // The outline's middle lies half a stroke inside the 7-point edge, so that its outer side
      // ends on the disc's edge. A stroke of 2 gives 5.5 pixels at zoom 1 and 11.5 at zoom 2.
      EXPECT_NEAR(far(v), (7.0f - c.stroke / 2.0f) * c.zoom - 0.5f, c.stroke / 2.0f * c.zoom + 1.1f)
          << what;
    }
    if (!outline.empty()) {
      // The last vertex in the outline's colour must be among the final four added, which leaves
      // room for transparent edge vertices after it but not for another circle.
      EXPECT_GE(last_outline, count - 4) << what << ": the outline is last";
    }
  }
}

}  // namespace
}  // namespace grimsell::shared
