// A realistic measure sheet with drawn rooms, placement, merges, starts and windows: read from
// its pretty JSON and written back byte for byte, with the lookups answering on it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "job/drawn.hpp"
#include "job/merge.hpp"
#include "job/overrides.hpp"
#include "job/placement.hpp"
#include "job/section.hpp"
#include "job/sheet_testing.hpp"
#include "job/window.hpp"
#include "json/write.hpp"

namespace job {
namespace {

// The part of a job file these records make up, in the job file's key order.
struct SheetFile {
  // The record keeps an absent optional list apart from one that is present but empty. That
  // difference must survive reading and writing for the text to come back unchanged.
  std::vector<Section> sections{};
  std::optional<Numbers> numbers{};
  std::optional<std::vector<Override>> overrides{};
  std::optional<Placement> placement{};
  std::optional<std::vector<DrawnRoom>> drawn{};
  std::optional<std::vector<Merge>> merges{};
  std::optional<std::vector<Start>> starts{};
  std::optional<std::vector<PlacedWindow>> windows{};
  // The defaulted comparison covers all members, so a field added above joins it by itself, while
  // json_fields needs its own entry for that field.
  friend bool operator==(const SheetFile&, const SheetFile&) = default;
};

const json::Fields<SheetFile>& json_fields(json::Tag<SheetFile>) {
  static const json::Fields<SheetFile> fields{
      "SheetFile",
      {
          json::required("sections", &SheetFile::sections),
          json::optional("numbers", &SheetFile::numbers),
          json::optional("overrides", &SheetFile::overrides),
          json::optional("placement", &SheetFile::placement),
          json::optional("drawn", &SheetFile::drawn),
          json::optional("merges", &SheetFile::merges),
          json::optional("starts", &SheetFile::starts),
          json::optional("windows", &SheetFile::windows),
      }};
  return fields;
}

std::string fixture() {
  // Binary mode stops the platform from translating line ends, which would spoil the byte
  // comparison.
  std::ifstream in(std::string(GRIMSELL_TESTDATA) + "/sheet/sheet.json", std::ios::binary);
  EXPECT_TRUE(in.good());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SheetFile read_fixture() {
  // The error is streamed only when the check fails, so error() is not touched on a good read.
  // EXPECT is used because a googletest ASSERT cannot return from a function that yields a value.
  std::expected<SheetFile, json::Error> s = testing::read<SheetFile>(fixture());
  EXPECT_TRUE(s.has_value()) << s.error().message << " at line " << s.error().line;
  return s ? *s : SheetFile{};
}

TEST(SheetRoundTrip, WritesBackByteForByte) {
  const std::string text = fixture();
  SheetFile sheet = read_fixture();
  // The pretty writer's text carries no closing newline, so one is added to match the end of the
  // stored sheet.
  EXPECT_EQ(json::write_pretty(json::to_value(sheet)) + "\n", text);

  // The second trip goes through a json::Value without any text, and compares records rather than
  // bytes.
  std::expected<SheetFile, json::Error> again = json::from_value<SheetFile>(json::to_value(sheet));
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(*again, sheet);
}

TEST(SheetRoundTrip, KeepsWhatReadingMustNotChange) {
  SheetFile sheet = read_fixture();
  const Section& main = sheet.sections[0];
  EXPECT_EQ(main.marks[2].value, "3' 2");
  EXPECT_FALSE(sheet.sections[2].flights.has_value());
  // Section 1 has a flights list with nothing in it while section 2 has none at all; reading must
  // not fold one into the other.
  ASSERT_TRUE(sheet.sections[1].flights.has_value());
  EXPECT_TRUE(sheet.sections[1].flights->empty());
  EXPECT_EQ(main.rooms[0].openings->at(2).exterior->sill->words(), "stone");
  EXPECT_EQ(main.rooms[0].openings->at(2).exterior->rise->text, "3/4");
  EXPECT_EQ(marks_of(main.rooms[0].corners[2].x), (std::vector<std::string_view>{"a1", "b1"}));

  // Clearing one nested optional in a copy must make the sheets unequal, which shows that
  // comparison reaches down into the rooms. Room 1 must have openings in the sheet for this to
  // hold.
  SheetFile changed = sheet;
  changed.sections[0].rooms[1].openings.reset();
  EXPECT_NE(changed, sheet);
}

TEST(SheetRoundTrip, LookupsOnTheSheet) {
  SheetFile sheet = read_fixture();
  // The override turns 12'4 into 12'5 in the returned sections, and the source sections must still
  // hold 12'4 afterwards.
  std::vector<Section> solved = with_overrides(sheet.sections, sheet.overrides);
  EXPECT_EQ(solved[0].marks[0].value, "12'5");
  EXPECT_EQ(sheet.sections[0].marks[0].value, "12'4");
  EXPECT_EQ(override_of(sheet.overrides, "Main", "a1"), "12'5");

  EXPECT_EQ(frame(sheet.sections, sheet.placement), (FrameIds{"Main", "A"}));

  const DrawnRoom& den = sheet.drawn->at(0);
  EXPECT_EQ(den.lengths()->at(2), (CornerAt{{2304}, {-1920}}));
  EXPECT_EQ(den.door_lengths(1), (DoorLengths{2, {384}, {1152}}));
  EXPECT_EQ(sheet.drawn->at(1).flight->riser_height(), units::Length{112});
  EXPECT_EQ(start_of(sheet.starts, "D1"), 1u);
  EXPECT_EQ(merge_of(sheet.merges, "D1")->id, "M1");
  EXPECT_EQ(sheet.windows->at(0).window().lengths(), (WindowLengths{{576}, {960}}));
}

}  // namespace
}  // namespace job
