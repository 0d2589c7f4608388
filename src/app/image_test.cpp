#include "app/image.hpp"

#include <array>

#include <gtest/gtest.h>

namespace app::image {
namespace {

Image filled(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> px) {
  Image img{w, h, {}};
  for (std::size_t i = 0; i < std::size_t{w} * h; ++i)
    img.rgba.insert(img.rgba.end(), px.begin(), px.end());
  return img;
}

TEST(Resize, KeepsAFlatColourFlatAtEveryRatio) {
  struct Case {
    std::uint32_t w, h, to_w, to_h;
  };
  // 2400 x 1000 to 1764 x 735 is a ratio that made the packaged resampler abort.
  const Case cases[] = {{2400, 1000, 1764, 735}, {4000, 30, 1688, 13}, {3, 2, 7, 5},
                        {1, 1, 1, 1},            {10, 1, 3, 1},        {9, 9, 1, 1},
                        {1, 1000, 1, 10}};
  for (Filter f : {Filter::CatmullRom, Filter::Triangle}) {
    for (const auto& c : cases) {
      const Image out = resize(filled(c.w, c.h, {200, 30, 90, 255}), c.to_w, c.to_h, f);
      ASSERT_EQ(out.width, c.to_w);
      ASSERT_EQ(out.height, c.to_h);
      EXPECT_EQ(out, filled(c.to_w, c.to_h, {200, 30, 90, 255}))
          << c.w << "x" << c.h << " to " << c.to_w << "x" << c.to_h;
    }
  }
}

TEST(Resize, TriangleHalvesWithEdgePixelsRepeated) {
  Image row{4, 1, {0, 0, 0, 255, 80, 80, 80, 255, 160, 160, 160, 255, 240, 240, 240, 255}};
  const Image out = resize(row, 2, 1, Filter::Triangle);
  EXPECT_EQ(out, (Image{2, 1, {50, 50, 50, 255, 190, 190, 190, 255}}));
}

TEST(Resize, TransparentPixelsDontDarkenTheirNeighbours) {
  for (Filter f : {Filter::CatmullRom, Filter::Triangle}) {
    Image img = filled(20, 10, {0, 0, 0, 0});
    for (std::size_t i = 0; i < img.rgba.size(); i += 4)
      if ((i / 4) % 20 >= 10) {
        img.rgba[i] = 255;
        img.rgba[i + 3] = 255;
      }
    const Image out = resize(img, 7, 3, f);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
      if (out.rgba[i + 3] != 0) {
        EXPECT_EQ(out.rgba[i], 255) << "pixel " << i / 4;
      }
    }
  }
}

} // namespace
} // namespace app::image
