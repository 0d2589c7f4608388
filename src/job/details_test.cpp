/*
 * Tests the notes of a room from JSON text to stored record and back, along with tidying, totals,
 * vent words and the list of placed records. Tables drive the reading and wording cases, while the
 * other tests build records by hand through small helpers. Reading and tidying are tested apart
 * because they differ: reading keeps blanks in free texts and empty groups, and only tidied()
 * cleans them up. The last test sends a full record through the pretty text and expects an equal
 * one back.
 */
#include "job/details.hpp"

#include <gtest/gtest.h>

#include <string>

#include "job/sheet_testing.hpp"

namespace job::details {
namespace {

// Unwraps the result without a check, so a test must pass a count that Count accepts; those used
// here run from 1 to 99.
Count count_of(std::uint32_t v) { return *Count::of(v); }

// Takes the size as typed text, so that a test can give the same measures in two spellings. The
// text must parse, as the result is unwrapped unchecked.
Vent vent(std::uint32_t count, std::string_view size) {
  return Vent{count_of(count), *VentSize::parse(size)};
}

using testing::Case;
using testing::run;

// A row holds the JSON to read, then the compact text written back when the last value is true, or
// the error message when it is false. Null is accepted for an optional note but refused for a
// list. An empty appliances object is written back as it came, since reading does not tidy.
TEST(DetailsRoomDetails, ReadTable) {
  const Case cases[] = {
      {"{}", "{}", true},
      {"[]", "{}", true},
      {R"({"appliances": null, "subfloor": null, "wall_base": null, "joists": null})", "{}", true},
      {R"({"planks": "along", "joists": "unknown", "vents": [{"count": 1, "size": "4x10"}]})",
       R"({"vents":[{"count":1,"size":"4x10"}],"joists":"unknown","planks":"along"})", true},
      {R"({"vents": [], "built_ins": [], "subfloor_problems": []})", "{}", true},
      {R"({"appliances": {}})", R"({"appliances":{}})", true},
      {R"({"subfloor": {"other": " slab "}, "wall_base": "cove"})",
       R"({"subfloor":{"other":" slab "},"wall_base":"cove"})", true},
      {R"([[], null, {"toilet": 1}])", R"({"fixtures":{"toilet":1}})", true},
      {R"({"vents": null})", "invalid type: null, expected a sequence", false},
      {R"({"subfloor_problems": null})", "invalid type: null, expected a sequence", false},
      {R"({"built_ins": null})", "invalid type: null, expected a sequence", false},
      {R"({"joists": "z"})", "unknown variant `z`, expected one of `x`, `y`, `unknown`", false},
      {R"({"planks": "diagonal"})", "unknown variant `diagonal`, expected `across` or `along`",
       false},
      {R"({"tread_thickness": "3/4"})",
       "unknown field `tread_thickness`, expected one of `vents`, `appliances`, `fixtures`, "
       "`subfloor`, `subfloor_problems`, `wall_base`, `built_ins`, `joists`, `planks`",
       false},
      {R"({"vents": [{"count": 1, "size": "4 ft x 10"}]})",
       "Can't read \"4 ft x 10\". Type the size in inches, across x long: 4x10, 4 x 12, 2 1/4 x "
       "12.",
       false},
      {R"("vents")", "invalid type: string \"vents\", expected struct RoomDetails", false},
  };
  for (const Case& c : cases) run<RoomDetails>(c, testing::Reread::yes);
}

// The list form of the notes adds a room and a thickness. An empty room id is accepted but a
// missing one is not. The thickness " 3/4 " comes back without its blanks, unlike the subfloor
// text " slab " in the table above.
TEST(DetailsPlacedDetails, ReadTable) {
  const Case cases[] = {
      {R"({"room": "r1"})", R"({"room":"r1"})", true},
      {R"({"room": ""})", R"({"room":""})", true},
      {R"({"room": "r1", "tread_thickness": " 3/4 "})", R"({"room":"r1","tread_thickness":"3/4"})",
       true},
      {R"({"room": "r1", "tread_thickness": null, "planks": "across"})",
       R"({"room":"r1","planks":"across"})", true},
      {R"(["r2"])", R"({"room":"r2"})", true},
      {R"({"tread_thickness": "3/4"})", "missing field `room`", false},
      {R"({"room": 7})", "invalid type: integer `7`, expected a string", false},
      {R"({"room": "r1", "tread_thickness": 0.75})",
       "invalid type: floating point `0.75`, expected a string", false},
      {R"({"room": "r1", "tread_thickness": ""})", "Type a thickness like 3/4\" or 12mm.", false},
      {R"({"room": "r1", "vents": null})", "invalid type: null, expected a sequence", false},
      {R"({"room": "r1", "color": "red"})",
       "unknown field `color`, expected one of `room`, `tread_thickness`, `vents`, `appliances`, "
       "`fixtures`, `subfloor`, `subfloor_problems`, `wall_base`, `built_ins`, `joists`, `planks`",
       false},
      {"[]", "invalid length 0, expected struct PlacedDetails with 11 elements", false},
  };
  for (const Case& c : cases) run<PlacedDetails>(c, testing::Reread::yes);
}

TEST(DetailsRoomDetails, TidiedTrimsAndDropsEmptyGroups) {
  using namespace job::subfloor;
  RoomDetails d;
  // The blanks around the size are there to show that tidying leaves vents alone.
  d.vents = {vent(1, " 4x10 ")};
  d.appliances = Appliances{};
  // The name is blank but the count is 2, so the entry, and with it the group, must survive.
  d.appliances->other = {Named{"   ", count_of(2)}};
  d.fixtures = Fixtures{};
  d.subfloor = Subfloor::other("  tile  ");
  // The two texts take different paths: the blank one becomes none and " wide " loses its blanks.
  d.subfloor_problems = {SubfloorProblem{ProblemKind::cracks, " ", " wide "}};
  // A no-break space is white space to the trimming too. The wall base stays with an empty text,
  // whereas a blank text of a subfloor problem becomes none.
  d.wall_base = WallBase::other("\u00A0");
  d.built_ins = {BuiltIn{BuiltInKind::other(" Bar "), count_of(1), std::nullopt},
                 BuiltIn{BuiltInKind::named(BuiltInKind::Kind::vanity), count_of(1), std::nullopt}};

  // Works on a copy, because tidied() uses up its object and d is compared with the result below.
  auto t = RoomDetails(d).tidied();
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->vents, d.vents);  // vents are never touched
  ASSERT_TRUE(t->appliances.has_value());
  EXPECT_EQ(t->appliances->other, (std::vector<Named>{Named{"", count_of(2)}}));
  EXPECT_FALSE(t->fixtures.has_value());
  EXPECT_EQ(t->subfloor, Subfloor::other("tile"));
  EXPECT_EQ(t->subfloor_problems,
            (std::vector<SubfloorProblem>{{ProblemKind::cracks, std::nullopt, "wide"}}));
  EXPECT_EQ(t->wall_base, WallBase::other(""));
  EXPECT_EQ(t->built_ins[0].what, BuiltInKind::other("Bar"));
}

TEST(DetailsRoomDetails, TidiedEmptiness) {
  EXPECT_FALSE(RoomDetails{}.tidied().has_value());

  // Both groups are present but hold nothing, so they are dropped and no record is left to store.
  RoomDetails only_empty_groups;
  only_empty_groups.appliances = Appliances{};
  only_empty_groups.fixtures = Fixtures{};
  EXPECT_FALSE(std::move(only_empty_groups).tidied().has_value());

  RoomDetails dishwasher;
  dishwasher.appliances = Appliances{};
  // A dishwasher is a yes or no, not a count, yet it is enough to keep the group.
  dishwasher.appliances->dishwasher = true;
  auto kept = RoomDetails(dishwasher).tidied();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(*kept, dishwasher);

  // Shows where the two tests for emptiness part: a joist direction is not a listed item, but it
  // is a note worth storing.
  RoomDetails joists_only;
  joists_only.joists = joists::Joists::x;
  EXPECT_TRUE(joists_only.listed_empty());
  EXPECT_FALSE(joists_only.is_empty());
  EXPECT_TRUE(RoomDetails(joists_only).tidied().has_value());
}

TEST(DetailsRoomDetails, Totals) {
  RoomDetails d;
  EXPECT_EQ(d.vent_total(), 0u);
  EXPECT_EQ(d.appliance_total(), 0u);
  EXPECT_EQ(d.fixture_total(), 0u);
  EXPECT_EQ(d.built_in_total(), 0u);
  EXPECT_EQ(d.subfloor_words(), "Not known");
  // 20 entries of 99 make 1980, so a total may pass the highest count used for one entry.
  for (int i = 0; i < 20; ++i) d.vents.push_back(vent(99, "4x10"));
  EXPECT_EQ(d.vent_total(), 1980u);
  d.appliances = Appliances{};
  d.appliances->dishwasher = true;
  // The dishwasher adds nothing to the total, although the group holding it is not empty.
  EXPECT_EQ(d.appliance_total(), 0u);
  d.fixtures = Fixtures{};
  d.fixtures->toilet = count_of(2);
  d.fixtures->other = {Named{"Bidet", count_of(3)}};
  // Named fixtures and those under other are added together: 2 + 3 = 5.
  EXPECT_EQ(d.fixture_total(), 5u);
  d.built_ins = {
      subfloor::BuiltIn{subfloor::BuiltInKind::named(subfloor::BuiltInKind::Kind::vanity),
                        count_of(99), std::nullopt},
      subfloor::BuiltIn{subfloor::BuiltInKind::other("x"), count_of(5), std::nullopt}};
  // The sum covers fixed kinds and free-text kinds alike: 99 + 5 = 104.
  EXPECT_EQ(d.built_in_total(), 104u);
  d.subfloor = subfloor::Subfloor::named(subfloor::Subfloor::Kind::osb);
  EXPECT_EQ(d.subfloor_words(), "OSB");
}

TEST(DetailsRoomDetails, VentsWords) {
  struct W {
    std::vector<Vent> vents;
    const char* words;
  };
  // The rows cover one vent against several, two spellings of one size joined under the first, a
  // size that returns after another, and 4x10 kept apart from 10x4.
  const W cases[] = {
      {{vent(1, "4x10")}, "1 vent at 4x10"},
      {{vent(2, "4x10")}, "2 vents at 4x10"},
      {{vent(1, "4x10"), vent(2, "4 x 10")}, "3 vents at 4x10"},
      {{vent(1, "4x12"), vent(1, "4x10"), vent(1, "4x12")}, "3 vents: 2 at 4x12, 1 at 4x10"},
      {{vent(1, "4x10"), vent(1, "10x4")}, "2 vents: 1 at 4x10, 1 at 10x4"},
  };
  for (const W& c : cases) {
    RoomDetails d;
    d.vents = c.vents;
    // The result is an optional string, so a missing value would fail the comparison as well as a
    // wrong text.
    EXPECT_EQ(d.vents_words(), c.words);
  }
  EXPECT_FALSE(RoomDetails{}.vents_words().has_value());
}

TEST(DetailsPlacedDetails, DetailsAndSetDetails) {
  PlacedDetails p = PlacedDetails::for_room("r1");
  EXPECT_TRUE(p.is_empty());
  // A new record writes its room and nothing else; absent notes and empty lists leave no trace in
  // the file.
  EXPECT_EQ(json::write_compact(json::to_value(p)), R"({"room":"r1"})");

  p.tread_thickness = *Thick::parse("3/4");
  EXPECT_FALSE(p.is_empty());
  // The thickness belongs to the placed record alone, so it keeps the record from being empty
  // without showing up among the nine notes.
  EXPECT_EQ(p.details(), RoomDetails{});

  RoomDetails d;
  d.joists = joists::Joists::y;
  d.vents = {vent(1, "4x10")};
  p.set_details(d);
  EXPECT_EQ(p.details(), d);
  // Clearing the notes must leave the room id and the thickness in place.
  p.set_details(std::nullopt);
  EXPECT_EQ(p.room, "r1");
  EXPECT_TRUE(p.tread_thickness.has_value());
  EXPECT_EQ(p.details(), RoomDetails{});
}

TEST(DetailsPlacedDetails, LookupIsExactAndFirstWins) {
  std::optional<std::vector<PlacedDetails>> list;
  EXPECT_EQ(placed_details(list, "r1"), nullptr);
  list.emplace();
  // A list that exists but has no records answers like an absent one.
  EXPECT_EQ(placed_details(list, "r1"), nullptr);
  PlacedDetails a = PlacedDetails::for_room("r1");
  // Only the first of the two "r1" records gets planks, so the value found below tells which one
  // was returned.
  a.planks = joists::Planks::along;
  PlacedDetails b = PlacedDetails::for_room("r1");
  list->push_back(a);
  list->push_back(b);
  ASSERT_NE(placed_details(list, "r1"), nullptr);
  EXPECT_EQ(placed_details(list, "r1")->planks, joists::Planks::along);
  // Ids are compared without folding case or trimming, so "R1" and "r1 " are other rooms.
  EXPECT_EQ(placed_details(list, "R1"), nullptr);
  EXPECT_EQ(placed_details(list, "r1 "), nullptr);
}

TEST(DetailsPlacedDetails, EditKeepsOneRecordAndDropsEmptyOnes) {
  std::optional<std::vector<PlacedDetails>> list;
  // Starts from an absent list: the edit has to create the list and the record before it can set
  // the joists.
  edit_placed_details(list, "r1", [](PlacedDetails& p) { p.joists = joists::Joists::x; });
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].room, "r1");

  edit_placed_details(list, "r2", [](PlacedDetails& p) { p.planks = joists::Planks::across; });
  EXPECT_EQ(list->size(), 2u);
  // Taking away the only note of "r1" removes its record, which moves "r2" to the front.
  edit_placed_details(list, "r1", [](PlacedDetails& p) { p.joists.reset(); });
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].room, "r2");
  // A change that leaves nothing never adds a record, and an emptied list becomes absent.
  edit_placed_details(list, "r3", [](PlacedDetails&) {});
  EXPECT_EQ(list->size(), 1u);
  edit_placed_details(list, "r2", [](PlacedDetails& p) { p.set_details(std::nullopt); });
  EXPECT_FALSE(list.has_value());
}

}  // namespace
}  // namespace job::details

namespace job::details {
namespace {

TEST(DetailsRoomDetails, FullRecordRoundTripsThroughThePrettyText) {
  using namespace job::subfloor;
  PlacedDetails p = PlacedDetails::for_room("r 1");
  p.tread_thickness = *Thick::parse("1 1/8");
  // The sizes use loose spacing, a mixed fraction and an inch mark, to see that such input
  // survives writing and reading.
  p.vents = {vent(2, "4 x 12"), vent(1, "2-1/4 x 10\"")};
  // An empty name and one with a leading blank must come back unchanged, which would fail if
  // reading tidied the record.
  p.appliances = Appliances{
      Count::of(1), std::nullopt, Count::of(2),
      std::nullopt, true,         {Named{"", count_of(1)}, Named{" Freezer", count_of(99)}}};
  p.fixtures = Fixtures{std::nullopt, std::nullopt, std::nullopt, Count::of(1), {}};
  p.subfloor = Subfloor::other(" tile over slab ");
  // One text is empty and the other absent; the record must come back equal with both in place.
  p.subfloor_problems = {SubfloorProblem{ProblemKind::old_adhesive, "", std::nullopt}};
  p.wall_base = WallBase::named(WallBase::Kind::ceramic_tile);
  p.built_ins = {BuiltIn{BuiltInKind::other("Bar Cart"), count_of(3), BuiltInBase::furniture}};
  p.joists = joists::Joists::unknown;
  p.planks = joists::Planks::along;

  const std::string text = json::write_pretty(json::to_value(p));
  auto back = json::parse(text);
  // Stops the test here on a parse failure, as the next line unwraps the value.
  ASSERT_TRUE(back.has_value());
  auto read = json::from_value<PlacedDetails>(*back);
  ASSERT_TRUE(read.has_value()) << read.error().message;
  EXPECT_EQ(*read, p);
  // With all notes at their defaults nothing is written, and the pretty form stays on one line.
  EXPECT_EQ(json::write_pretty(json::to_value(RoomDetails{})), "{}");
}

}  // namespace
}  // namespace job::details
