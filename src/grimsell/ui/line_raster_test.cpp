// A line set on its own: as wide as the atlas lays it out, moved by the fraction of a pixel it
// starts at, a missing character drawn as "?", nothing for a line with no ink or no size.
#include "grimsell/ui/line_raster.hpp"

#include "app/look.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>

namespace grimsell::ui {
namespace {

using report::fonts::Face;

// The columns with ink, from the picture's left.
std::pair<int, int> inked_columns(const LineRaster& r) {
  int first = -1, last = -1;
  for (std::uint32_t x = 0; x < r.image.width; ++x)
    for (std::uint32_t y = 0; y < r.image.height; ++y)
      if (r.image.rgba[4 * (y * r.image.width + x) + 3] > 0) {
        if (first < 0) first = static_cast<int>(x);
        last = static_cast<int>(x);
      }
  return {first, last};
}

TEST(LineRaster, AsWideAsTheAtlasLaysItOutAndPlacedToTheFractionOfAPixel) {
  testing::Toolkit toolkit;
  const app::theme::Look look = app::theme::Look::load().value();
  const Installed installed = install(look, Zoom{});
  const ImFont* serif = installed.fonts.nearest(Face::serif_semibold, 13.0f).font;
  const std::string_view text = "Haverford, two floors";
  const float size = 80.0f;
  const std::optional<LineRaster> line = raster_line(Face::serif_semibold, size, 0.0f, text, 0, 0);
  ASSERT_TRUE(line);
  const float laid =
      serif->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
  EXPECT_NEAR(static_cast<float>(line->left) + static_cast<float>(line->image.width), laid, 3.0f);
  EXPECT_LT(line->top, 0) << "the capitals rise above the baseline";
  EXPECT_GT(line->top + static_cast<int>(line->image.height), 0) << "the comma hangs below it";
  for (std::size_t i = 0; i < line->image.rgba.size(); i += 4) {
    EXPECT_EQ(line->image.rgba[i], 255);
    EXPECT_EQ(line->image.rgba[i + 2], 255);
  }

  // Half a pixel on: the ink moves half a pixel, so the inked columns start at most one later.
  const std::optional<LineRaster> on = raster_line(Face::serif_semibold, size, 0.0f, text, 0.5f, 0);
  ASSERT_TRUE(on);
  EXPECT_NE(on->image.rgba, line->image.rgba);
  const int was = line->left + inked_columns(*line).first;
  const int now = on->left + inked_columns(*on).first;
  EXPECT_GE(now, was);
  EXPECT_LE(now, was + 1);

  // Letter spacing widens the line by a spacing between each pair.
  const std::optional<LineRaster> spaced =
      raster_line(Face::serif_semibold, size, 2.0f, "HH", 0, 0);
  const std::optional<LineRaster> tight = raster_line(Face::serif_semibold, size, 0.0f, "HH", 0, 0);
  ASSERT_TRUE(spaced && tight);
  EXPECT_NEAR(static_cast<float>(spaced->image.width - tight->image.width), 2.0f, 1.0f);

  // A character the face lacks is its "?".
  const auto missing = raster_line(Face::serif_semibold, size, 0.0f, "\xE4\xB8\xAD", 0, 0);
  const auto question = raster_line(Face::serif_semibold, size, 0.0f, "?", 0, 0);
  ASSERT_TRUE(missing && question);
  EXPECT_EQ(missing->image, question->image);

  EXPECT_FALSE(raster_line(Face::regular, size, 0.0f, "   ", 0, 0)) << "no ink";
  EXPECT_FALSE(raster_line(Face::regular, size, 0.0f, "", 0, 0));
  EXPECT_FALSE(raster_line(Face::regular, 0.0f, 0.0f, "H", 0, 0));
  EXPECT_FALSE(raster_line(Face::regular, 1e9f, 0.0f, "H", 0, 0)) << "too large to make";
}

}  // namespace
}  // namespace grimsell::ui
