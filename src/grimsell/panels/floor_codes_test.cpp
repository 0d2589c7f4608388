// The floor words of a doorway's far-side code, whatever its case and spaces.
#include "grimsell/panels/floor_codes.hpp"

#include <gtest/gtest.h>

namespace grimsell {
namespace {

TEST(FactWords, FloorCodesReadWhateverTheirCaseAndSpaces) {
  struct Case {
    const char* code;
    const char* beyond;
    const char* chip;
  };
  const Case cases[] = {
      {"cer", "ceramic (CER)", "Ceramic (CER)"},
      {" Carpet ", "carpet", "Carpet"},
      {"CARPET", "carpet", "Carpet"},
      {"LAM", "laminate (LAM)", "Laminate (LAM)"},
      {"h/w", "hardwood (H/W)", "Hardwood (H/W)"},
      {"LINO", "sheet vinyl (Lino)", "Sheet vinyl (Lino)"},
      {"9X9", "asbestos tile (9x9)", "Asbestos tile (9x9)"},
      {"\u00A0vp\t", "vinyl plank (VP)", "Vinyl plank (VP)"},
      {"tile", "tile", "Tile"},
      {" cera ", "cera", "Cera"},  // a longer code is not the code
      {"ce", "ce", "Ce"},
      {"", "", ""},
      {"   ", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(beyond_words(c.code), c.beyond) << '"' << c.code << '"';
    EXPECT_EQ(chip_words(c.code), c.chip) << '"' << c.code << '"';
  }
}

}  // namespace
}  // namespace grimsell
