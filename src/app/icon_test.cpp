/*
 * Checks the title and label words, then the decoding of the icons. A PNG with known
 * grey-and-alpha pixels is assembled by hand, checksums included, so that exact pixel values can
 * be compared; the embedded pictures are checked for size, two alpha values and failure when cut
 * short.
 */
#include "app/icon.hpp"
#include "app/edition.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Edition, TitleAndLabelShapes) {
  EXPECT_EQ(edition::title(), "Vandrel Pro");
  const struct {
    std::string got, want;
  } cases[] = {
      {names::dots(""), "..."},
      {names::dots("Product library"), "Product library..."},
      {names::tool("Box"), "Box tool"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFF;
  for (unsigned char b : bytes) {
    c ^= b;
    // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the constant is
    // mixed in without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320 & (0u - (c & 1)));
  }
  return ~c;
}

std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

std::string chunk(std::string_view kind, std::string_view data) {
  // The checksum covers kind and data, while the length counts the data alone.
  const std::string body = std::string(kind) + std::string(data);
  return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc32(body));
}

// A PNG of one row of grey-and-alpha pixels (two bytes each), its image data in one stored
// (uncompressed) deflate block.
std::string grey_alpha_png(const std::vector<std::uint8_t>& row) {
  const std::uint32_t width = static_cast<std::uint32_t>(row.size() / 2);
  std::string raw(1, '\0');  // no row filter
  raw.append(row.begin(), row.end());
  std::uint32_t a = 1, b = 0;
  for (unsigned char ch : raw) {
    a = (a + ch) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block holds its length in 16 bits, low byte first, and then the complement. Three
  // pixels give 1 + 6 = 7 bytes, written as 07 00 F8 FF; a row must stay below 65535 bytes.
  const auto n = static_cast<std::uint16_t>(raw.size());
  std::string z = "\x78\x01\x01";
  z += {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8), static_cast<char>(~n & 0xFF),
        static_cast<char>((~n >> 8) & 0xFF)};
  z += raw + be32(b << 16 | a);
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  const std::string header = be32(width) + be32(1) + std::string("\x08\x04\x00\x00\x00", 5);
  return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", z) + chunk("IEND", "");
}

TEST(Icon, GreyAndAlphaComesOutAsStraightRgba) {
  // The first pixel has alpha 0 but keeps its 200; premultiplied it would be 0.
  const auto decoded = icon::rgba(grey_alpha_png({200, 0, 50, 255, 120, 128}));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded,
            (image::Image{3, 1, {200, 200, 200, 0, 50, 50, 50, 255, 120, 120, 120, 128}}));
}

TEST(Icon, TheEmbeddedPicturesDecodeAtTheirSizes) {
  const auto large = icon::window();
  ASSERT_TRUE(large);
  EXPECT_EQ(large->width, 256u);
  EXPECT_EQ(large->height, 256u);
  EXPECT_EQ(large->rgba[3], 0) << "the corner is transparent";
  EXPECT_EQ(large->rgba[(128u * 256 + 128) * 4 + 3], 255) << "the middle is opaque";
  const auto small = icon::rgba(icon::small_png());
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 64u);
  EXPECT_EQ(small->height, 64u);
}

TEST(Icon, ATruncatedPictureGivesNothing) {
  const std::string_view whole = icon::large_png();
  // The closing IEND chunk takes 12 bytes, so dropping 13 cuts into the chunk before it.
  for (std::size_t keep :
       {std::size_t{0}, std::size_t{8}, std::size_t{40}, whole.size() / 2, whole.size() - 13})
    EXPECT_FALSE(icon::rgba(whole.substr(0, keep))) << keep << " bytes";
}

}  // namespace
}  // namespace app
