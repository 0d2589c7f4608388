/*
 * Tests the carton arithmetic and the two typed readers. The carton cases go from an empty list
 * through exact and rounded counts to missing waste, missing coverage and sums past 64 bits; the
 * reader cases try both ends of each range.
 */
#include "job/cartons.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace job::plank {
namespace {

using units::area::Area;
// One square foot in area units: 12 inches x 16 = 192 a side, and 192 x 192 = 36,864.
constexpr std::int64_t sf = 36'864;

// With nothing to add, the area with waste is a present 0, so the count is 0 and not absent.
TEST(Cartons, NoAreas) {
  const Cartons c = cartons_for({}, 2250, std::nullopt);
  EXPECT_EQ(c.floor, Area{0});
  EXPECT_EQ(c.with_hundredths(), 0);
  EXPECT_EQ(c.count, 0);
}

TEST(Cartons, WasteRoundsUpToWholeCartons) {
  // Waste of 100 tenths is 10%, so 100 sq ft become 110. At 22.5 a carton that is 4.89, rounded up
  // to 5.
  std::vector<WasteArea> areas{{100, Area{100 * sf}}};
  Cartons c = cartons_for(areas, 2250, 9);
  EXPECT_EQ(c.with_hundredths(), 11000);
  EXPECT_EQ(c.count, 5);
  EXPECT_EQ(c.floor_hundredths(), 10000);
  EXPECT_EQ(c.pieces, 9u);

  // 90 / 22.5 is exactly 4; a single area unit more tips it to 5.
  areas = {{0, Area{90 * sf}}};
  EXPECT_EQ(cartons_for(areas, 2250, std::nullopt).count, 4);  // exactly 4, not 5
  areas = {{0, Area{90 * sf + 1}}};
  EXPECT_EQ(cartons_for(areas, 2250, std::nullopt).count, 5);
}

TEST(Cartons, AnAreaWithoutWasteStopsTheCountButNotTheFloor) {
  // The third area has waste again but does not bring the total back. The floor still sums to 10 +
  // 5 + 1 = 16.
  std::vector<WasteArea> areas{{50, Area{10 * sf}}, {std::nullopt, Area{5 * sf}}, {50, Area{sf}}};
  Cartons c = cartons_for(areas, 2250, std::nullopt);
  EXPECT_EQ(c.with_waste, std::nullopt);
  EXPECT_EQ(c.count, std::nullopt);
  EXPECT_EQ(c.floor, Area{16 * sf});

  // Without waste but not over 0: passed over. A negative area adds nothing anywhere.
  areas = {{std::nullopt, Area{0}}, {std::nullopt, Area{-sf}}, {0, Area{-sf}}, {0, Area{sf}}};
  c = cartons_for(areas, 100, std::nullopt);
  EXPECT_EQ(c.floor, Area{sf});
  EXPECT_EQ(c.with_hundredths(), 100);
  EXPECT_EQ(c.count, 1);
}

TEST(Cartons, NoCoverageLeavesCountAbsent) {
  std::vector<WasteArea> areas{{0, Area{sf}}};
  for (auto cover : {std::optional<std::int64_t>{}, std::optional<std::int64_t>{0},
                     std::optional<std::int64_t>{-5}}) {
    const Cartons c = cartons_for(areas, cover, std::nullopt);
    EXPECT_EQ(c.per_box, std::nullopt);
    EXPECT_EQ(c.count, std::nullopt);
    // The area with waste doesn't depend on the coverage, so it stays.
    EXPECT_EQ(c.with_hundredths(), 100);
  }
}

TEST(Cartons, HugeAreasSaturateWithoutWrapping) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // The floor sum passes 64 bits on the second area. The sum with waste, near 2^96, still fits 128
  // bits and is capped only when converted.
  std::vector<WasteArea> areas{{std::numeric_limits<std::uint32_t>::max(), Area{most}},
                               {std::numeric_limits<std::uint32_t>::max(), Area{most}}};
  const Cartons c = cartons_for(areas, 1, std::nullopt);
  EXPECT_EQ(c.floor, Area{most});
  EXPECT_EQ(c.with_hundredths(), most);
  EXPECT_EQ(c.count, most);
}

TEST(ParsePlank, SidesUpTo144Inches) {
  EXPECT_EQ(parse_plank("144"), units::Length{2304});
  EXPECT_EQ(parse_plank("7.5"), units::Length{120});
  EXPECT_EQ(parse_plank("7 1/2"), units::Length{120});
  // 144 1/16 is 2305 sixteenths, one over the limit.
  for (const char* text : {"144 1/16", "145", "0"}) {
    EXPECT_EQ(parse_plank(text).error(), "A plank side is over 0 and up to 144\".") << text;
  }
  const auto bad = parse_plank("plank");
  ASSERT_FALSE(bad);
  // An unreadable text keeps the length reader's own sentence instead of the range sentence.
  EXPECT_EQ(bad.error(), units::Length::parse_typed("plank", true).error());
}

TEST(ParsePieces, DigitsFrom1To999) {
  EXPECT_EQ(parse_pieces(" 12 "), 12u);
  EXPECT_EQ(parse_pieces("999"), 999u);
  EXPECT_EQ(parse_pieces("007"), 7u);
  // Trimming removes outer blanks only, so "1 2" fails on its inner one.
  for (const char* text : {"0", "1000", "+5", "5.0", "", "  ", "1 2", "4294967296", "-3"}) {
    EXPECT_EQ(parse_pieces(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace job::plank
