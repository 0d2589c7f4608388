// Painting laid-out texts with the installed fonts, in a toolkit context with no window.
#include "grimsell/ui/text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace grimsell::ui {
namespace {

using app::theme::LayoutJob;
using app::theme::Look;
using app::theme::Rgba;
using app::theme::Section;
using report::fonts::Face;

struct Painting : ::testing::Test {
  ImGuiContext* context = ImGui::CreateContext();
  Look look = Look::load().value();
  Installed installed = install(look, Zoom{});

  ~Painting() override { ImGui::DestroyContext(context); }

  void new_frame() {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the tests
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
  }
};

Section section(std::string text, float size, float leading = 0.0f, float spacing = 0.0f) {
  return Section{std::move(text), Face::regular, size, spacing, Rgba{0, 0, 0, 255}, leading};
}

TEST_F(Painting, ATextIsItsSpacesAndSectionsSideBySideAsTallAsItsTallest) {
  const Zoom zoom{};
  const ImVec2 a = measure(installed.fonts, LayoutJob{{section("Hall", 13)}}, zoom);
  const ImVec2 b = measure(installed.fonts, LayoutJob{{section("Den", 26)}}, zoom);
  EXPECT_GT(a.x, 0.0f);
  // As tall as the line of the face at the size: the size is the em.
  EXPECT_EQ(a.y, toolkit_size(Face::regular, 13.0f));
  const ImVec2 both =
      measure(installed.fonts, LayoutJob{{section("Hall", 13), section("Den", 26, 5.0f)}}, zoom);
  EXPECT_FLOAT_EQ(both.x, a.x + 5.0f + b.x);
  EXPECT_EQ(both.y, toolkit_size(Face::regular, 26.0f));
  // Letter spacing follows every character, a two-byte one counted once.
  const ImVec2 spaced = measure(installed.fonts, LayoutJob{{section("H\xC3\xA9", 13, 0, 2)}}, zoom);
  const ImVec2 plain = measure(installed.fonts, LayoutJob{{section("H\xC3\xA9", 13)}}, zoom);
  EXPECT_FLOAT_EQ(spaced.x, plain.x + 4.0f);
  EXPECT_EQ(measure(installed.fonts, LayoutJob{}, zoom).x, 0.0f);
}

TEST_F(Painting, EachVisibleGlyphIsPaintedOnceWhereTheMeasureSaysTheTextEnds) {
  new_frame();
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  const LayoutJob job = app::theme::Font::numbers(look.type_ramp.body, "12 ft · 3", look.light.ink);
  const int before = list.VtxBuffer.Size;
  const ImVec2 size = paint(list, installed.fonts, ImVec2(10, 20), job, installed.zoom);
  // Four corners a glyph; the spaces are not drawn: 1, 2, f, t, the dot and 3.
  EXPECT_EQ(list.VtxBuffer.Size - before, 6 * 4);
  const ImVec2 measured = measure(installed.fonts, job, installed.zoom);
  EXPECT_FLOAT_EQ(size.x, measured.x);
  EXPECT_FLOAT_EQ(size.y, measured.y);
  // Every glyph lies inside the text's box, and the painted colour is the palette's ink.
  for (int i = before; i < list.VtxBuffer.Size; ++i) {
    const ImDrawVert& v = list.VtxBuffer[i];
    EXPECT_GE(v.pos.x, 10.0f);
    EXPECT_LE(v.pos.x, 10.0f + size.x + 1.0f);
    EXPECT_EQ(v.col, colour_u32(look.light.ink));
  }
  // Spaced letters are placed one by one, and end where the measure says.
  const LayoutJob spaced{{section("Den", 13, 1.0f, 3.0f)}};
  const ImVec2 spaced_size = paint(list, installed.fonts, ImVec2(10, 40), spaced, installed.zoom);
  EXPECT_FLOAT_EQ(spaced_size.x, measure(installed.fonts, spaced, installed.zoom).x);
  EXPECT_FLOAT_EQ(
      spaced_size.x,
      1.0f + 9.0f + measure(installed.fonts, LayoutJob{{section("Den", 13)}}, installed.zoom).x);
  ImGui::EndFrame();
}

// A digit's cell is the widest digit as the font draws it (the toolkit's em is not the size it
// is given), and every digit keeps its place to the fraction of a pixel, wherever the figure
// starts: "177.34" never reads "17 7.34".
TEST_F(Painting, AFiguresDigitsFillCellsOfTheWidestDigitAsDrawn) {
  new_frame();
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  const app::theme::Type& ramp = look.type_ramp;
  for (const app::theme::Font* style : {&ramp.body, &ramp.strong, &ramp.key, &ramp.big}) {
    SCOPED_TRACE(style->size);
    const ImFont* font = installed.fonts.nearest(style->family, style->size).font;
    const float px = toolkit_size(style->family, installed.zoom.px(style->size));
    const auto drawn_w = [&](const char* text) {
      return font->CalcTextSizeA(px, FLT_MAX, 0.0f, text).x;
    };
    float cell = 0.0f;
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
      cell = std::max(cell, drawn_w(digit));
    const LayoutJob figure = app::theme::Font::numbers(*style, "177.34 SY", look.light.ink);
    EXPECT_NEAR(measure(installed.fonts, figure, installed.zoom).x,
                5.0f * cell + drawn_w(".") + drawn_w(" SY"), 1e-3f);
    for (const float start : {10.0f, 10.2f, 10.45f, 10.7f, 10.93f}) {
      SCOPED_TRACE(start);
      const LayoutJob sevens = app::theme::Font::numbers(*style, "777", look.light.ink);
      const int before = list.VtxBuffer.Size;
      const ImVec2 size = paint(list, installed.fonts, ImVec2(start, 40), sevens, installed.zoom);
      EXPECT_NEAR(size.x, 3.0f * cell, 1e-3f);
      ASSERT_EQ(list.VtxBuffer.Size - before, 12);
      const auto left = [&](int glyph) {
        float x = FLT_MAX;
        for (int i = before + 4 * glyph; i < before + 4 * glyph + 4; ++i)
          x = std::min(x, list.VtxBuffer[i].pos.x);
        return x;
      };
      EXPECT_NEAR(left(1) - left(0), cell, 1e-3f);
      EXPECT_NEAR(left(2) - left(1), cell, 1e-3f);
    }
  }
  ImGui::EndFrame();
}

TEST_F(Painting, SmallerSectionsAreCentredOnTheLine) {
  new_frame();
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  // Two "H"s, the second half the size: its glyph's middle is the first one's middle.
  const LayoutJob job{{section("H", 40), section("H", 20)}};
  const int before = list.VtxBuffer.Size;
  paint(list, installed.fonts, ImVec2(0, 100), job, installed.zoom);
  ASSERT_EQ(list.VtxBuffer.Size - before, 8);
  auto middle = [&](int first) {
    float top = FLT_MAX, bottom = -FLT_MAX;
    for (int i = first; i < first + 4; ++i) {
      top = std::min(top, list.VtxBuffer[i].pos.y);
      bottom = std::max(bottom, list.VtxBuffer[i].pos.y);
    }
    return (top + bottom) / 2.0f;
  };
  // A capital sits a little above its row's middle in this face; halving the size halves that.
  const float row_middle = 100.0f + toolkit_size(Face::regular, 40.0f) / 2.0f;
  const float big = middle(before) - row_middle;
  const float small = middle(before + 4) - row_middle;
  EXPECT_NEAR(small, big / 2.0f, 1.0f);
  ImGui::EndFrame();
}

}  // namespace
}  // namespace grimsell::ui
