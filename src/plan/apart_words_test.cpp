// The sentences of rooms a wall apart, word for word: refusals, openings made and overlap.
#include "plan/apart_words.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "units/area.hpp"

namespace plan::merge {
namespace {

using units::Length;

// Widths count sixteenths of an inch: 512 / 16 is 32 inches, which reads 2'8 in sheet form. The
// default kind gives a "door", 1 a "doorwall".
GapDoor door_of(std::int64_t width, std::uint8_t kind = 0) {
  GapDoor d;
  d.width = Length{width};
  d.kind = kind;
  return d;
}

// An opening on wall gap `gap` whose floor is `twice` square sixteenths doubled (a strip 96 deep).
Opened opened_on(std::size_t gap, std::int64_t along, std::uint8_t kind, bool both) {
  Opened o;
  // With `along` 576 the doubled area is 2 * 576 * 96 = 110,592, which shows as 1.50 SF. Where the
  // strip lies doesn't matter, since the sentences use just its area.
  o.patch = geom::Shape::simple({{0, 0}, {along, 0}, {along, 96}, {0, 96}});
  // A marker text rather than a real sentence, so a test can tell a stored sentence passed through
  // from one that openings_words built.
  o.words = "One " + std::to_string(gap) + ".";
  o.first_name = "Den";
  o.second_name = "Hall";
  o.gap = gap;
  o.kind = kind;
  o.both = both;
  return o;
}

TEST(ApartWordsTest, RefusalSentences) {
  struct Case {
    std::string got;
    std::string want;
  };
  // "other" contains "the" but doesn't start with "the ", so it must stay in lower case. The room
  // called "Bath {0}" checks that braces inside an inserted name are kept as text, in both places
  // where the name appears.
  const std::vector<Case> cases = {
      {door_word(door_of(512), "Den"), "the 2'8 door on Den"},
      {door_word(door_of(1152, 1), "Hall"), "the 6'0 doorwall on Hall"},
      {door_linked_words("Den", "Hall"),
       "Not merged: there is a door on the wall between Den and Hall, and a door only becomes an "
       "opening when every room in the merge is a room you drew. Draw a box across the doorway "
       "instead, then merge."},
      {door_partly_words("the 2'8 door on Den", "Hall"),
       "Not merged: The 2'8 door on Den is only partly on the stretch of wall that faces Hall, so "
       "it can't become an opening between them, and it can't stay a door. Move the door or one "
       "of the rooms first, then merge."},
      {doors_differ_words("the 2'8 door on Den", "the 3'0 door on Hall"),
       "Not merged: The 2'8 door on Den and the 3'0 door on Hall are on the same wall and don't "
       "line up, so the opening between the two rooms could be either. Make them the same place "
       "and width, or delete one, then merge."},
      {doors_differ_words("other", "x"),
       "Not merged: other and x are on the same wall and don't line up, so the opening between "
       "the two rooms could be either. Make them the same place and width, or delete one, then "
       "merge."},
      {opening_over_words(door_of(576), "Den", "Hall", "Bath {0}"),
       "Not merged: the opening the 3'0 door between Den and Hall would become runs into Bath "
       "{0}, which isn't in the merge. Move Bath {0} out of the way first, then merge."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ApartWordsTest, ApartForms) {
  // Rows are filled by position, so the field order must match them; `drawn` is passed as
  // `suggest_door`, and the two locks belong to Den and Hall in turn.
  struct Case {
    bool straight;
    std::int64_t gap;
    bool drawn;
    bool lock1;
    bool lock2;
    std::string want;
  };
  // Gaps of 80 and 64 are whole inches and give the dragging advice; 72 is 4 1/2 inches and gives
  // the redrawing advice, with no unlock text although Den is locked. In the slanted rows the gap
  // has no effect on the text, and the last row checks that "first, then" isn't said twice.
  const std::vector<Case> cases = {
      {true, 80, true, false, false,
       "Not merged: Den and Hall are 5\" apart across a wall with no door in it. Merge doesn't "
       "move rooms: drag one against the other with Ctrl held, or put a door on that wall, then "
       "merge."},
      {true, 72, false, true, false,
       "Not merged: Den and Hall are 4 1/2\" apart across a wall with no door in it. Merge doesn't "
       "move rooms: draw one of them again against the other (the Box tool's corners snap onto a "
       "wall), or draw a box across that wall and pick it too, then merge."},
      {true, 64, true, false, true,
       "Not merged: Den and Hall are 4\" apart across a wall with no door in it. Merge doesn't "
       "move rooms: unlock Hall first, then drag one against the other with Ctrl held, or put a "
       "door on that wall, then merge."},
      {true, 64, false, true, true,
       "Not merged: Den and Hall are 4\" apart across a wall with no door in it. Merge doesn't "
       "move rooms: unlock Den or Hall first, then drag one against the other with Ctrl held, or "
       "draw a box across that wall and pick it too, then merge."},
      {false, 0, true, false, false,
       "Not merged: Den and Hall face each other across slanted walls a wall apart or less. Merge "
       "doesn't move rooms: move one against the other first, then merge."},
      {false, 0, true, true, true,
       "Not merged: Den and Hall face each other across slanted walls a wall apart or less. Merge "
       "doesn't move rooms: unlock Den or Hall, then move one against the other first, then "
       "merge."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        apart_words("Den", "Hall", c.straight, Length{c.gap}, c.drawn, "Ctrl", c.lock1, c.lock2),
        c.want)
        << c.gap;
  }
}

TEST(ApartWordsTest, OpeningsMade) {
  // 576 along by 96 deep is 55,296 square sixteenths: 1.50 SF.
  EXPECT_EQ(opening_words(door_of(576), false, "Den", "Hall", 2 * 55'296),
            "The 3'0 door between Den and Hall is now an opening in the wall, which stays: 1.50 "
            "SF added.");
  // The extra 1 makes the doubled area odd: 110,593 / 2 drops to 55,296, so the text still reads
  // 1.50 SF.
  EXPECT_EQ(opening_words(door_of(576, 1), true, "Den", "Hall", 2 * 55'296 + 1),
            "The 3'0 doorwall between Den and Hall, drawn on both rooms, is now one opening in the "
            "wall, which stays: 1.50 SF added.");

  struct Case {
    std::vector<Opened> opened;
    std::string want;
  };
  // One square foot is 192 * 192 = 36,864 square sixteenths, so the first row adds 55,296 and
  // 36,864 to 92,160, or 2.50 SF. In the second row, one opening not drawn on both rooms is enough
  // to drop that clause.
  const std::vector<Case> cases = {
      {{opened_on(0, 576, 0, true), opened_on(0, 384, 0, true)},
       "The 2 doors between Den and Hall, each drawn on both rooms, are now openings in the wall, "
       "which stays: 2.50 SF added."},
      {{opened_on(0, 576, 1, true), opened_on(0, 576, 1, false)},
       "The 2 doorwalls between Den and Hall are now openings in the wall, which stays: 3.00 SF "
       "added."},
      {{opened_on(0, 576, 0, false), opened_on(0, 576, 1, false), opened_on(0, 576, 0, false)},
       "The 3 doors and doorwalls between Den and Hall are now openings in the wall, which stays: "
       "4.50 SF added."},
  };
  for (const Case& c : cases) EXPECT_EQ(openings_words(c.opened), c.want);
}

TEST(ApartWordsTest, OpenedGroupsByGapInOrderOfFirstAppearance) {
  // No openings means no text at all, not a bare "Merged."
  EXPECT_EQ(opened_words({}), std::nullopt);
  // Gap 2 comes first and again last, so its two openings must be joined ahead of gap 0; sorting
  // by number, or joining just neighbours, would fail here.
  const std::vector<Opened> opened = {opened_on(2, 576, 0, false), opened_on(0, 576, 0, false),
                                      opened_on(2, 576, 0, false)};
  EXPECT_EQ(opened_words(opened),
            "Merged. The 2 doors between Den and Hall are now openings in the wall, which stays: "
            "3.00 SF added. One 0.");
  EXPECT_EQ(opened_words({opened_on(1, 576, 0, false)}), "Merged. One 1.");
}

TEST(ApartWordsTest, OverlapOnlyWhenTheAreasReadDifferently) {
  // A difference of one doubled unit vanishes in the halving, so both areas read 1.00 SF and there
  // is nothing to report.
  EXPECT_EQ(overlap_words(2 * 36'864, 2 * 36'864 + 1), std::nullopt);
  EXPECT_EQ(overlap_words(4 * 36'864, 2 * 36'864),
            "These rooms overlapped as drawn: 2.00 SF drawn, 1.00 SF as one room.");
  // A sum past the 64-bit range shows as the largest area rather than wrapping.
  const __int128 huge = static_cast<__int128>(1) << 80;
  // Half of 2^80 is 2^79, above the 64-bit limit of 2^63 - 1, so the area is held at that limit.
  // The expected text comes from the same formatter, which keeps its digits out of the test.
  const std::string most = units::area::Area{std::numeric_limits<std::int64_t>::max()}.fmt();
  EXPECT_EQ(overlap_words(huge, 2 * 36'864),
            "These rooms overlapped as drawn: " + most + " drawn, 1.00 SF as one room.");
}

}  // namespace
}  // namespace plan::merge
