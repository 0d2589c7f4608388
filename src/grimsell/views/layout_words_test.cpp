/*
 * Checks the exact wording of roll_words and shift_words against tables of lengths in sixteenths
 * of an inch, where 16 is an inch and 192 a foot.
 */
#include "grimsell/views/layout_words.hpp"

#include "layout/records.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace grimsell {
namespace {

TEST(LayoutWords, RollWordsGiveBothWidthsInWholeInchesAndHowCutsRound) {
  struct Case {
    const char* what;
    std::int64_t width, trim, repeat;
    std::string want;
  } cases[] = {
      {"plain 12' roll, 2\" trim", 12 * 192, 2 * 16, 0,
       "12'0 broadloom, 11'10 usable after the edges. Cuts round up to 3\"."},
      {"patterned 13'6, 18\" repeat", 13 * 192 + 6 * 16, 2 * 16, 18 * 16,
       "13'6 broadloom, 13'4 usable after the edges. Cuts round up to whole 18\" repeats."},
      {"half inches round away from zero", 12 * 192 + 8, 16 + 8, 25 * 16 + 8,
       "12'1 broadloom, 11'11 usable after the edges. Cuts round up to whole 25 1/2\" repeats."},
      {"trims wider than the roll leave an inch", 6 * 16, 12 * 16, 0,
       "0'6 broadloom, 0'1 usable after the edges. Cuts round up to 3\"."},
  };
  for (const Case& c : cases) {
    layout::Layout l;
    // The half-inch case pins the order of rounding: 12'0 1/2 less a 1 1/2" trim is exactly 11'11,
    // while taking the trim off the printed 12'1 would end up at 12'0.
    l.settings.width = units::Length{c.width};
    l.settings.values.trim = units::Length{c.trim};
    l.settings.repeat = units::Length{c.repeat};
    EXPECT_EQ(seams::roll_words(l), c.want) << c.what;
  }
}

// The lowest 64-bit value has no positive counterpart, so negating it to print its size would
// overflow. For both extremes only the leading sign is checked, not the digits.
TEST(LayoutWords, ShiftWordsSignTheSheetFormAndNameNoMove) {
  struct Case {
    std::int64_t shift;
    std::string want;
  } cases[] = {
      {0, "Not moved"},      {16, "+0'1"},       {-16, "-0'1"},
      {192 + 8, "+1'0 1/2"}, {-200, "-1'0 1/2"}, {1, "+0'0 1/16"},
  };
  for (const Case& c : cases) EXPECT_EQ(seams::shift_words(c.shift), c.want) << c.shift;
  // The far ends of the range still read as a length, never wrap to the other sign.
  EXPECT_EQ(seams::shift_words(std::numeric_limits<std::int64_t>::min()).front(), '-');
  EXPECT_EQ(seams::shift_words(std::numeric_limits<std::int64_t>::max()).front(), '+');
}

}  // namespace
}  // namespace grimsell
