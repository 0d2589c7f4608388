/*
 * Checks the logo functions on pictures built in memory and on real files in a temporary folder.
 * The helpers encode plain PNG and JPEG pictures of a given size and spell out a BMP and a GIF
 * byte by byte, so no fixture files are needed. `stored_as` runs a picked picture through `png_of`
 * and `picture_of`, so the size test measures the PNG that would be stored.
 */
#include "app/logo.hpp"

#include "app/test_dir_test.hpp"
#include "report/picture.hpp"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace app::logo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

image::Image logo_filled(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> px) {
  image::Image img{w, h, {}};
  img.rgba.reserve(std::size_t{w} * h * 4);
  for (std::size_t i = 0; i < std::size_t{w} * h; ++i)
    img.rgba.insert(img.rgba.end(), px.begin(), px.end());
  return img;
}

std::string png_file(std::uint32_t w, std::uint32_t h) {
  auto bytes = image::png(logo_filled(w, h, {30, 120, 200, 255}));
  // `EXPECT` and not `ASSERT`, which can't be used in a function that returns a value; a failed
  // encoding is reported and gives an empty string.
  EXPECT_TRUE(bytes);
  return bytes.value_or("");
}

std::string jpeg_file(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> rgb(std::size_t{w} * h * 3, 128);
  auto bytes = image::jpeg(rgb, w, h, 85);
  EXPECT_TRUE(bytes);
  return bytes.value_or("");
}

// A 1 by 1 picture as a 24-bit BMP, which stb_image would decode.
std::string bmp_file() {
  std::string b = "BM";
  auto le32 = [&](std::uint32_t v) {
    // Lowest byte first: 58 becomes 3A 00 00 00.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
  };
  // The file header's 14 bytes and the info header's 40 put the pixels at 54, and one padded row
  // of 4 bytes makes 58.
  le32(58), le32(0), le32(54);              // file size, reserved, pixel offset
  le32(40), le32(1), le32(1);               // header size, width, height
  // The length is passed because the literal contains zero bytes, at which a plain C string would
  // end.
  b += std::string("\x01\x00\x18\x00", 4);  // one plane, 24 bits
  le32(0), le32(4), le32(0), le32(0), le32(0), le32(0);
  b += std::string("\x10\x20\x30\x00", 4);  // one pixel and its row padding
  return b;
}

const std::string gif_file(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00\x21\xF9\x04\x01\x00\x00\x00\x00"
    "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B",
    43);

report::PixelSize stored_as(std::string_view picked) {
  auto png = png_of(picked);
  // A refusal gives 0 by 0, which no case expects, so it shows as a failed comparison.
  if (!png) return {};
  auto picture = picture_of(*png);
  return picture ? picture->size : report::PixelSize{};
}

TEST(Logo, StoresAPictureShrunkToFitKeepingItsShape) {
  struct Case {
    std::uint32_t w, h;
    report::PixelSize stored;
  };
  const Case cases[] = {
      {1500, 600, {1500, 600}},   // fits as it is
      {1501, 600, {1500, 600}},   // just wider than 5 to 2: the height rounds back to 600
      {3000, 1000, {1500, 500}},  // wide: the width decides
      {1000, 3000, {200, 600}},   // tall: the height decides
      {10'000, 1, {1500, 1}},     // a computed height of 0 is raised to 1
      {2, 1, {2, 1}},             // small pictures aren't enlarged
  };
  for (const auto& c : cases)
    EXPECT_EQ(stored_as(png_file(c.w, c.h)), c.stored) << c.w << " by " << c.h;
}

TEST(Logo, AJpegIsStoredAsAPng) {
  // 3200 by 800 is wider than 5 to 2, so the width decides and the height is 800 * 1500 / 3200 =
  // 375.
  const std::string jpeg = jpeg_file(3200, 800);
  auto png = png_of(jpeg);
  ASSERT_TRUE(png) << png.error();
  EXPECT_TRUE(png->starts_with("\x89PNG\r\n\x1A\n"));
  auto picture = picture_of(*png);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size, (report::PixelSize{1500, 375}));
  EXPECT_FALSE(picture_of(jpeg));
}

TEST(Logo, RefusesWhatIsNotAPngOrJpegOrIsTooLargeWithOneSentence) {
  std::string truncated = png_file(40, 40);
  // Half the file still begins with the PNG signature, so it gets past the first check.
  truncated.resize(truncated.size() / 2);
  std::string no_width = png_file(4, 4);
  // The width follows the 8-byte signature and the chunk's 4-byte length and 4-byte type, so it
  // fills bytes 16 to 19.
  no_width[16] = no_width[17] = no_width[18] = no_width[19] = 0;
  const std::string jpeg = jpeg_file(16, 16);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"a GIF", gif_file},
      {"a BMP", bmp_file()},
      {"text", "logo"},
      {"a truncated PNG", truncated},
      {"a PNG of width 0", no_width},
      {"a JPEG cut after its signature", jpeg.substr(0, 3)},
      // A whole, decodable PNG, but wider than the picture budget: refused from its header.
      {"a PNG over the budget", png_file(image::most_png_side + 1, 1)},
  };
  for (const auto& c : cases) {
    auto png = png_of(c.bytes);
    ASSERT_FALSE(png) << c.name;
    // The sentence is spelled out rather than taken from `not_opened`, so a change of wording
    // fails here.
    EXPECT_EQ(png.error(), "That picture couldn't be opened. Try a PNG or JPG.") << c.name;
  }
}

TEST(Logo, StoredSizeNeverOverflowsAtTheLargestSides) {
  EXPECT_EQ(stored_size({UINT32_MAX, 1}), (image::Size{1500, 1}));
  EXPECT_EQ(stored_size({1, UINT32_MAX}), (image::Size{1, 600}));
  // Equal sides are narrower than 5 to 2, so the height decides and the width follows it to 600.
  EXPECT_EQ(stored_size({UINT32_MAX, UINT32_MAX}), (image::Size{600, 600}));
}

TEST(Logo, WritesLoadsAndRemovesLogoPng) {
  TempDir t;
  const fs::path folder = t / "shop/shared";
  EXPECT_FALSE(load(folder));
  auto png = png_of(png_file(30, 20));
  ASSERT_TRUE(png);
  ASSERT_TRUE(write(folder, *png));  // the missing folders are made
  EXPECT_EQ(test::get_file(folder / "logo.png"), *png);
  auto loaded = load(folder);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->size, (report::PixelSize{30, 20}));
  ASSERT_TRUE(logo::remove(folder));
  EXPECT_FALSE(fs::exists(folder / "logo.png"));
  EXPECT_TRUE(logo::remove(folder));  // nothing there is removed too
}

TEST(Logo, LoadGivesNothingForALogoThatIsNotAPng) {
  TempDir t;
  test::put_file(t / "logo.png", jpeg_file(8, 8));
  EXPECT_FALSE(load(t.path));
}

TEST(Logo, FailuresNameThePathAndWhatHappened) {
  TempDir t;
  test::put_file(t / "file", "x");
  // The parent is a plain file, so making the folder fails before logo.png is reached.
  auto w = write(t / "file/shop", "png");
  ASSERT_FALSE(w);
  EXPECT_EQ(w.error(), (t / "file/shop").string() + ": Not a directory");
  // A directory that isn't empty stands where the file belongs, so both the removal and the later
  // write fail.
  fs::create_directories(t / "held/logo.png/inside");
  auto r = logo::remove(t / "held");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), (t / "held/logo.png").string() + ": Is a directory");
  auto over = write(t / "held", "png");
  ASSERT_FALSE(over);
  // Only the start is compared; the rest is the writer's own wording.
  EXPECT_TRUE(over.error().starts_with((t / "held/logo.png").string() + ": ")) << over.error();
}

TEST(Logo, PathsOfTheFileAndItsFolder) {
  EXPECT_EQ(file_in("shop"), fs::path("shop/logo.png"));
  EXPECT_EQ(dir_of("shop/settings.json"), fs::path("shop"));
  EXPECT_EQ(dir_of("settings.json"), fs::path("."));
}

}  // namespace
}  // namespace app::logo
