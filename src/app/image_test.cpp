/*
 * Checks byte conversion, resizing and decoding on small pictures built in memory, so no picture
 * file has to be at hand. The resize tests run three filters over flat, stepped and
 * half-transparent images; the decode tests first encode a JPEG or PNG and then read it back. Flat
 * and PNG results must match to the byte, while colours that went through JPEG get a margin, since
 * that coding is lossy.
 */
#include "app/image.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <jpeglib.h>

namespace app::image {
namespace {

Image filled(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> px) {
  Image img{w, h, {}};
  // The width is widened before multiplying, so the pixel count isn't cut to 32 bits.
  for (std::size_t i = 0; i < std::size_t{w} * h; ++i)
    img.rgba.insert(img.rgba.end(), px.begin(), px.end());
  return img;
}

// Casting a NaN or an out-of-range float straight to an integer type is undefined in C++, so
// to_byte has to settle these first. The table fixes the rule: halves go up (0.5 to 1, 127.5 to
// 128), values beyond either end are clamped, and a NaN of either sign gives 0.
TEST(Resize, ChannelsBecomeBytesWithoutUndefinedConversions) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float v;
    int byte;
  } cases[] = {
      {0.0f, 0},     {0.49f, 0}, {0.5f, 1},     {127.5f, 128}, {254.4f, 254},
      {255.0f, 255}, {-3.0f, 0}, {300.0f, 255}, {nan, 0},      {-nan, 0},
      {inf, 255},    {-inf, 0},  {1e30f, 255},  {-1e30f, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(to_byte(c.v), c.byte) << c.v;
}

// Weights that didn't add up to one would shift the colour, so the result must equal a flat image
// byte for byte. The cases shrink, enlarge, keep the size and reduce sides to a single pixel.
TEST(Resize, KeepsAFlatColourFlatAtEveryRatio) {
  struct Case {
    std::uint32_t w, h, to_w, to_h;
  };
  // 2400 x 1000 to 1764 x 735 is a ratio that made the packaged resampler abort.
  const Case cases[] = {
      {2400, 1000, 1764, 735}, {4000, 30, 1688, 13}, {3, 2, 7, 5},    {1, 1, 1, 1},
      {10, 1, 3, 1},           {9, 9, 1, 1},         {1, 1000, 1, 10}};
  for (Filter f : {Filter::CatmullRom, Filter::Triangle, Filter::Lanczos3}) {
    for (const auto& c : cases) {
      const Image out = resize(filled(c.w, c.h, {200, 30, 90, 255}), c.to_w, c.to_h, f);
      ASSERT_EQ(out.width, c.to_w);
      ASSERT_EQ(out.height, c.to_h);
      EXPECT_EQ(out, filled(c.to_w, c.to_h, {200, 30, 90, 255}))
          << c.w << "x" << c.h << " to " << c.to_w << "x" << c.to_h;
    }
  }
}

// Halving stretches the triangle to reach two source pixels each way. The first output pixel then
// weighs the repeated edge, 0, 80 and 160 by 0.25, 0.75, 0.75 and 0.25: (0 + 0 + 60 + 40) / 2 =
// 50. Leaving the repeated edge out and rescaling would give 57 instead.
TEST(Resize, TriangleHalvesWithEdgePixelsRepeated) {
  Image row{4, 1, {0, 0, 0, 255, 80, 80, 80, 255, 160, 160, 160, 255, 240, 240, 240, 255}};
  const Image out = resize(row, 2, 1, Filter::Triangle);
  EXPECT_EQ(out, (Image{2, 1, {50, 50, 50, 255, 190, 190, 190, 255}}));
}

// The left half is transparent black and the right half opaque red. Averaging colour without
// weighing it by alpha would mix that black into the red along the border.
TEST(Resize, TransparentPixelsDontDarkenTheirNeighbours) {
  for (Filter f : {Filter::CatmullRom, Filter::Triangle, Filter::Lanczos3}) {
    Image img = filled(20, 10, {0, 0, 0, 0});
    for (std::size_t i = 0; i < img.rgba.size(); i += 4)
      if ((i / 4) % 20 >= 10) {
        img.rgba[i] = 255;
        img.rgba[i + 3] = 255;
      }
    const Image out = resize(img, 7, 3, f);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
      // A pixel with no alpha has no visible colour, so its red isn't checked.
      if (out.rgba[i + 3] != 0) {
        EXPECT_EQ(out.rgba[i], 255) << "pixel " << i / 4;
      }
    }
  }
}

// The scale goes in eighths and each side rounds up: at three eighths 400 x 300 becomes 150 x
// 112.5, so 150 x 113. A need of 101 x 75 can't take two eighths, which is only 100 wide.
TEST(Decode, JpegComesOutAtTheSmallestDctScaleAtOrAboveTheNeed) {
  // 400 x 300, left half red and right half blue.
  std::vector<std::uint8_t> rgb;
  for (std::uint32_t y = 0; y < 300; ++y)
    for (std::uint32_t x = 0; x < 400; ++x)
      rgb.insert(rgb.end(), x < 200 ? std::initializer_list<std::uint8_t>{220, 20, 20}
                                    : std::initializer_list<std::uint8_t>{20, 20, 220});
  const auto file = jpeg(rgb, 400, 300, 90);
  ASSERT_TRUE(file) << file.error();
  struct Case {
    Size need, out;
  };
  const Case cases[] = {
      {{0, 0}, {400, 300}},                               // the whole picture
      {{1, 1}, {50, 38}},                                 // an eighth, rounded up
      {{100, 75}, {100, 75}},                             // two eighths exactly
      {{101, 75}, {150, 113}},                            // one pixel more takes the next eighth
      {{50, 76}, {150, 113}},                             // either side can call for it
      {{399, 1}, {400, 300}},  {{800, 600}, {400, 300}},  // never enlarged
  };
  for (const auto& c : cases) {
    auto img = decode(*file, Format::Jpeg, c.need);
    ASSERT_TRUE(img) << img.error().text;
    EXPECT_EQ((Size{img->width, img->height}), c.out) << c.need.width << "x" << c.need.height;
    ASSERT_EQ(img->rgba.size(), std::size_t{img->width} * img->height * 4);
    // Both samples lie on the middle row, an eighth and seven eighths of the way across, away from
    // the border where red and blue blur into each other. At 50 pixels wide these are columns 6
    // and 43.
    const std::uint8_t* left = &img->rgba[(img->height / 2 * img->width + img->width / 8) * 4];
    const std::uint8_t* right = &img->rgba[(img->height / 2 * img->width + img->width * 7 / 8) * 4];
    EXPECT_GT(left[0], 180);
    EXPECT_LT(left[2], 60);
    EXPECT_GT(right[2], 180);
    EXPECT_EQ(left[3], 255);
  }
  // A PNG is decoded whole whatever is asked.
  auto png_file = png(filled(40, 30, {1, 2, 3, 255}));
  ASSERT_TRUE(png_file);
  auto whole = decode(*png_file, Format::Png, {1, 1});
  ASSERT_TRUE(whole);
  EXPECT_EQ(*whole, filled(40, 30, {1, 2, 3, 255}));
}

// A print shop's scan may come as CMYK, which Adobe's programs write inverted (255 is no ink).
std::string cmyk_jpeg(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> left,
                      std::array<std::uint8_t, 4> right) {
  std::vector<std::uint8_t> px;
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      const auto& ink = x < w / 2 ? left : right;
      px.insert(px.end(), ink.begin(), ink.end());
    }
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  // The standard handler ends the process on a fatal error, so the calls below need no checks of
  // their own.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // With a null buffer and size 0 the library allocates the memory itself and leaves it to the
  // caller to free.
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 4;
  c.in_color_space = JCS_CMYK;
  // The defaults depend on in_color_space, so that has to be set before this call.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 95, TRUE);
  jpeg_start_compress(&c, TRUE);
  // jpeg_write_scanlines moves next_scanline on, which is what ends the loop.
  while (c.next_scanline < h) {
    JSAMPROW row = &px[std::size_t{c.next_scanline} * w * 4];
    jpeg_write_scanlines(&c, &row, 1);
  }
  // Only after this call do `out` and `size` describe the finished file.
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  std::free(out);
  return bytes;
}

// In inverted values the left ink {0, 255, 255, 255} is full cyan, so red is 0. On the right only
// black is inked, at 128 of 255, which leaves each colour at 255 * 128 / 255 = 128.
TEST(Decode, CmykJpegComesOutAsRgb) {
  const std::string file = cmyk_jpeg(32, 16, {0, 255, 255, 255}, {255, 255, 255, 128});
  auto img = decode(file, Format::Jpeg);
  ASSERT_TRUE(img) << img.error().text;
  ASSERT_EQ((Size{img->width, img->height}), (Size{32, 16}));
  // Reads row 8 of 16. Columns 4 and 28 lie well inside their halves, which meet at 16.
  auto near = [&](std::uint32_t x, std::array<int, 4> want) {
    const std::uint8_t* p = &img->rgba[(8 * 32 + x) * 4];
    for (int ch = 0; ch < 4; ++ch) EXPECT_NEAR(p[ch], want[ch], 4) << "x " << x << " ch " << ch;
  };
  near(4, {0, 255, 255, 255});     // full cyan
  near(28, {128, 128, 128, 255});  // half black
}

}  // namespace
}  // namespace app::image
