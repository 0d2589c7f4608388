/*
 * Pins the picture makers' byte checks and the exact integers that the box fitting gives. The
 * picture tests build tiny pictures by hand and check what is kept and what is refused. The
 * fitting tests walk tables of inputs and wanted results, so a change to a page box, a resolution
 * or a rounding step can show up as different numbers.
 */
#include "report/picture.hpp"

#include <gtest/gtest.h>

namespace report {
namespace {

using V = std::vector<std::uint8_t>;

TEST(Picture, RgbNeedsThreeBytesAPixel) {
  auto p = Picture::rgb({2, 1}, V{1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(p);
  EXPECT_EQ(*p->pixels, (V{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(p->size, (PixelSize{2, 1}));
  EXPECT_FALSE(p->jpeg);
  EXPECT_FALSE(p->alpha);
  EXPECT_FALSE(Picture::rgb({2, 1}, V(5)));
  // Zero bytes match a 0 × 5 size exactly, so it takes the separate zero check to refuse this.
  EXPECT_FALSE(Picture::rgb({0, 5}, V{}));
  // The byte count of a huge size is worked out without wrapping.
  EXPECT_FALSE(Picture::rgb({0xFFFFFFFFu, 0xFFFFFFFFu}, V(3)));
}

TEST(Picture, RgbaSplitsPixelsFromAlpha) {
  auto p = Picture::rgba({2, 1}, V{1, 2, 3, 255, 4, 5, 6, 0});
  ASSERT_TRUE(p);
  EXPECT_EQ(*p->pixels, (V{1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(p->alpha);
  EXPECT_EQ(*p->alpha, (V{255, 0}));
  EXPECT_FALSE(p->jpeg);
  auto opaque = Picture::rgba({1, 1}, V{9, 9, 9, 255});
  ASSERT_TRUE(opaque);
  EXPECT_TRUE(opaque->alpha);
  EXPECT_FALSE(Picture::rgba({2, 1}, V(7)));
  EXPECT_FALSE(Picture::rgba({0, 5}, V{}));
  // 2^31 × 2^31 × 4 is 2^64, one more than 64 bits can hold.
  EXPECT_FALSE(Picture::rgba({0x80000000u, 0x80000000u}, V(4)));
}

TEST(Picture, WithJpegReplacesOnlyTheJpeg) {
  auto p = *Picture::rgba({1, 1}, V{1, 2, 3, 4});
  auto first = Picture::with_jpeg(p, V{0xFF, 0xD8});
  auto second = Picture::with_jpeg(first, V{0xFF, 0xD9});
  ASSERT_TRUE(second.jpeg);
  EXPECT_EQ(*second.jpeg, (V{0xFF, 0xD9}));
  // The first picture keeps its own JPEG because with_jpeg takes its picture by value and gives
  // only that copy a new pointer.
  EXPECT_EQ(*first.jpeg, (V{0xFF, 0xD8}));
  // Shared pointers compare by address, so this asks for the very same buffer, not just equal
  // bytes.
  EXPECT_EQ(second.pixels, p.pixels);
  EXPECT_EQ(second.alpha, p.alpha);
  EXPECT_EQ(second.size, p.size);
}

TEST(Fit, FitInCentresTheSideWithRoomToSpare) {
  struct Case {
    Area area;
    PixelSize aspect;
    Area want;
  };
  // In the 4000 × 3000 case the width is 608 × 4000 / 3000, rounded to 811, and x is 36 + 173 / 2
  // = 122.
  const Case cases[] = {
      {{0, 0, 100, 100}, {2, 1}, {0, 25, 100, 50}},
      {{0, 0, 100, 100}, {1, 3}, {33, 0, 33, 100}},
      {{0, 0, 100, 100}, {0, 0}, {0, 0, 100, 100}},
      {{36, 134, 984, 608}, {4000, 3000}, {122, 134, 811, 608}},
      // A sliver rounds to nothing and is held at 1.
      {{0, 0, 100, 100}, {100000, 1}, {0, 49, 100, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fit_in(c.area, c.aspect), c.want) << c.aspect.width << ":" << c.aspect.height
                                                << " in " << c.area.width << "x" << c.area.height;
}

TEST(Fit, SheetMostNeverEnlargesAndKeepsTheProportions) {
  struct Case {
    PixelSize photo;
    PixelSize want;
  };
  // For 1000 × 2400 the 353 × 848 box allows 735 × 1766 pixels, and the second fit brings the
  // height down to 1764.
  const Case cases[] = {
      {{4000, 3000}, {1688, 1266}},  // sideways box: 811 x 608 px is 1689 x 1266 at 200 an inch
      {{1000, 800}, {1000, 800}},    // small enough already
      {{1689, 1266}, {1689, 1266}},  // exactly the most
      {{1000, 2400}, {735, 1764}},   // upright box: 353 x 848 px
      {{3000, 3000}, {1550, 1550}},  // a square takes the upright box, 744 px a side
      {{100000, 1}, {2050, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sheet_most(c.photo), c.want) << c.photo.width << "x" << c.photo.height;
}

}  // namespace
}  // namespace report
