/*
 * Pins down the exact JSON that the section records accept and write, and the exact text of their
 * refusals. Most tests walk a table: `rewritten` gives the text after reading and writing a value,
 * `refusal` gives the message of a failed read, and the input is printed when a case fails. The
 * expected texts depend on the order of the field and enum tables, so a change there shows up
 * here.
 */
#include "job/section.hpp"

#include <gtest/gtest.h>

#include "job/sheet_testing.hpp"

namespace job {
namespace {

using testing::read;
using testing::refusal;
using testing::rewritten;

// The tail of the unknown-field message for Mark, in the order of its field table. The "colour"
// case below spells out the same list, so a new field must be added in both places.
constexpr std::string_view mark_keys =
    "one of `id`, `value`, `origin`, `axis`, `approx`, `transition`, `to`, `on`, `filled`, "
    "`photo`";

// False flags and absent values give the same text whether they were left out or written out, so
// reading and writing brings a mark to one form.
TEST(Mark, LeavesOutFalseFlagsAndAbsentValues) {
  // The third case fixes several details at once: {"y": null} is another spelling of "y", "to" is
  // written between the flags, the odd spacing of "03' 4" survives, an empty "filled" is kept as
  // present, and 4294967295 is the largest value a photo number can hold.
  const testing::Rewrite cases[] = {
      {R"({"axis": "x", "origin": "A", "value": "3'4", "id": "1"})",
       R"({"id":"1","value":"3'4","origin":"A","axis":"x"})"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": "y", "approx": false,
           "transition": false, "on": false, "to": null, "filled": null, "photo": null})",
       R"({"id":"1","value":"3'4","origin":"A","axis":"y"})"},
      {R"({"id": "1", "value": "03' 4", "origin": "A", "axis": {"y": null}, "on": true,
           "approx": true, "to": "CER", "filled": "", "photo": [0, 1, 2, 4294967295]})",
       R"({"id":"1","value":"03' 4","origin":"A","axis":"y","approx":true,"to":"CER","on":true,)"
       R"("filled":"","photo":[0,1,2,4294967295]})"},
      {R"(["1", "3'4", "A", "x", true, false, null, false, null, null])",
       R"({"id":"1","value":"3'4","origin":"A","axis":"x","approx":true})"},
  };
  for (const testing::Rewrite& c : cases) EXPECT_EQ(rewritten<Mark>(c.text), c.written) << c.text;
}

// Covers unknown and missing keys, wrong types, enum spellings, the range and length of "photo",
// and arrays that are too short or too long.
TEST(Mark, Refusals) {
  // Joined at run time because mark_keys is a view and not a literal. The string is a local of the
  // test, so it outlives the loop that compares against it.
  const std::string unknown_axis =
      std::string("unknown field `Axis`, expected ") + std::string(mark_keys);
  // An object is refused at the first fault met: with "colour" before a bad "value", the unknown
  // key is reported. Key names are case-sensitive, so "Axis" is unknown. In "photo", whole numbers
  // out of range such as -1 and 4294967296 are invalid values, while 1.5 is an invalid type. For
  // short arrays the reported length is the position of the first value that may not be missing:
  // four values give 6, because the two flags after them are filled in, and seven give 8.
  const testing::Refusal cases[] = {
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": "x", "approx": null})",
       "invalid type: null, expected a boolean"},
      {R"({"id": "1", "value": "3'4"})", "missing field `origin`"},
      {R"({"id": "1", "colour": 2, "value": 5})",
       "unknown field `colour`, expected one of `id`, `value`, `origin`, `axis`, `approx`, "
       "`transition`, `to`, `on`, `filled`, `photo`"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "Axis": "x"})", unknown_axis},
      {R"({"id": "1", "value": 5, "origin": "A", "axis": "x"})",
       "invalid type: integer `5`, expected a string"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": "X"})",
       "unknown variant `X`, expected `x` or `y`"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": {"y": 1}})",
       "invalid type: integer `1`, expected unit"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": {}})",
       "invalid value: map, expected map with a single key"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": {"x": null, "y": null}})",
       "invalid value: map, expected map with a single key"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": 0})",
       "invalid type: integer `0`, expected string or map"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": "x", "photo": [1, 2, 3]})",
       "invalid length 3, expected an array of length 4"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": "x", "photo": [1, 2, 3, 4, 5]})",
       "invalid length 5, expected fewer elements in array"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": "x", "photo": [-1, 2, 3, 4]})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": "x", "photo": [4294967296, 2, 3, 4]})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": "x", "photo": [1.5, 2, 3, 4]})",
       "invalid type: floating point `1.5`, expected u32"},
      {R"({"id": "1", "value": "3'4", "origin": "A", "axis": "x", "photo": "1 2 3 4"})",
       "invalid type: string \"1 2 3 4\", expected an array of length 4"},
      {R"(["1", "3'4", "A"])", "invalid length 3, expected struct Mark with 10 elements"},
      {R"(["1", "3'4", "A", "x"])", "invalid length 6, expected struct Mark with 10 elements"},
      {R"(["1", "3'4", "A", "x", false, false, null])",
       "invalid length 8, expected struct Mark with 10 elements"},
      {R"(["1", "3'4", "A", "x", false, false, null, false, null])",
       "invalid length 9, expected struct Mark with 10 elements"},
      {R"(["1", "3'4", "A", "x", false, false, null, false, null, null, 1])",
       "invalid length 11, expected fewer elements in array"},
      {R"("1")", "invalid type: string \"1\", expected struct Mark"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Mark>(c.text), c.message) << c.text;
}

TEST(Origin, ReadsAllFourKeysAndRefusesOthers) {
  // The array form follows field order and comes back as an object. The empty "at" is still
  // written, since it is a required text and not an optional one.
  EXPECT_EQ(rewritten<Origin>(R"(["A", "", "right", "down"])"),
            R"({"id":"A","at":"","grows_x":"right","grows_y":"down"})");
  // "left" is a good value for grows_x, so the first case shows that the two axes do not share
  // their names. No field here has a default, so a short array reports its own length.
  const testing::Refusal cases[] = {
      {R"({"id": "A", "at": "", "grows_x": "right", "grows_y": "left"})",
       "unknown variant `left`, expected `up` or `down`"},
      {R"({"id": "A", "at": "", "grows_x": "right"})", "missing field `grows_y`"},
      {R"({"id": "A", "at": null, "grows_x": "right", "grows_y": "up"})",
       "invalid type: null, expected a string"},
      {R"(["A", "", "right"])", "invalid length 3, expected struct Origin with 4 elements"},
      {R"([])", "invalid length 0, expected struct Origin with 4 elements"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Origin>(c.text), c.message) << c.text;
}

// For the optional fields null means absent and the key disappears, while an empty list or a blank
// text is a value and is written back.
TEST(Room, WritesOnlyWhatIsPresentKeepingEmptyLists) {
  // In the last case the inner ["a", "b"] stands where a corner is expected, so it is read as the
  // pair x, y and not as a list of references.
  const testing::Rewrite cases[] = {
      {R"({"corners": [], "name": "Kitchen"})", R"({"name":"Kitchen","corners":[]})"},
      {R"({"id": null, "name": "Kitchen", "named": null, "floor": null, "corners": [],
           "openings": null, "closets": null})",
       R"({"name":"Kitchen","corners":[]})"},
      {R"({"id": "K", "name": "Kitchen", "named": " ", "floor": [], "corners": [],
           "openings": [], "closets": []})",
       R"({"id":"K","name":"Kitchen","named":" ","floor":[],"corners":[],"openings":[],"closets":[]})"},
      {R"(["K", "Kitchen", null, ["VP"], [["a", "b"]], null, null])",
       R"({"id":"K","name":"Kitchen","floor":["VP"],"corners":[{"x":"a","y":"b"}]})"},
  };
  for (const testing::Rewrite& c : cases) EXPECT_EQ(rewritten<Room>(c.text), c.written) << c.text;
}

// Faults inside nested records come up with the message of the inner type, such as struct Corner
// or struct Opening.
TEST(Room, Refusals) {
  // "corners" is required, so null is refused there, although "openings" and "closets" accept it.
  // The five-value array holds all required fields but still fails, because the optional ones
  // after them need a place in an array.
  const testing::Refusal cases[] = {
      {R"({"name": "Kitchen"})", "missing field `corners`"},
      {R"({"corners": []})", "missing field `name`"},
      {R"({"name": "Kitchen", "corners": null})", "invalid type: null, expected a sequence"},
      {R"({"name": "Kitchen", "corners": [5]})",
       "invalid type: integer `5`, expected struct Corner"},
      {R"({"name": "Kitchen", "corners": [], "floor": [1]})",
       "invalid type: integer `1`, expected a string"},
      {R"({"name": "Kitchen", "corners": [], "floor": "VP"})",
       "invalid type: string \"VP\", expected a sequence"},
      {R"({"name": "Kitchen", "corners": [], "openings": [5]})",
       "invalid type: integer `5`, expected struct Opening"},
      {R"({"name": "Kitchen", "corners": [], "colour": "red"})",
       "unknown field `colour`, expected one of `id`, `name`, `named`, `floor`, `corners`, "
       "`openings`, `closets`"},
      {R"(["K", "Kitchen", null, null, []])",
       "invalid length 5, expected struct Room with 7 elements"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Room>(c.text), c.message) << c.text;
}

TEST(Room, KeyIsTheIdElseTheName) {
  Room r;
  r.name = "Kitchen";
  EXPECT_EQ(room_key(r), "Kitchen");
  // An empty id still counts as present, so the key becomes empty and does not fall back to the
  // name.
  r.id = "";
  EXPECT_EQ(room_key(r), "");
}

// Absent and null flights are the same thing, an empty list is another, and the difference must
// survive reading and writing.
TEST(Section, KeepsAbsentAndEmptyFlightsApart) {
  const testing::Rewrite cases[] = {
      {R"({"id": "S", "origins": [], "marks": [], "rooms": []})",
       R"({"id":"S","origins":[],"marks":[],"rooms":[]})"},
      {R"({"id": "S", "origins": [], "marks": [], "rooms": [], "flights": null})",
       R"({"id":"S","origins":[],"marks":[],"rooms":[]})"},
      {R"({"flights": [], "rooms": [], "marks": [], "origins": [], "id": "S"})",
       R"({"id":"S","origins":[],"marks":[],"rooms":[],"flights":[]})"},
      {R"(["S", [], [], [], null])", R"({"id":"S","origins":[],"marks":[],"rooms":[]})"},
  };
  for (const testing::Rewrite& c : cases)
    EXPECT_EQ(rewritten<Section>(c.text), c.written) << c.text;
  // The difference also holds in memory, not only in the text. The indexes pick the case without
  // flights and the one with an empty list, so they must follow any reordering of the table.
  EXPECT_NE(*read<Section>(cases[0].text), *read<Section>(cases[2].text));
}

TEST(Section, Refusals) {
  // "marks" refuses null where "flights" would take it. An array needs all five places: four
  // values are too few even though only the optional field is missing, and a sixth is refused even
  // when it is null.
  const testing::Refusal cases[] = {
      {R"({"id": "S", "origins": [], "marks": []})", "missing field `rooms`"},
      {R"({"id": "S", "origins": [], "marks": null, "rooms": []})",
       "invalid type: null, expected a sequence"},
      {R"({"id": "S", "origins": [], "marks": [], "rooms": [], "flights": 3})",
       "invalid type: integer `3`, expected a sequence"},
      {R"({"id": "S", "origins": [], "marks": [], "rooms": [], "extra": 1})",
       "unknown field `extra`, expected one of `id`, `origins`, `marks`, `rooms`, `flights`"},
      {R"(["S", [], [], []])", "invalid length 4, expected struct Section with 5 elements"},
      {R"(["S", [], [], [], null, null])", "invalid length 6, expected fewer elements in array"},
      {R"(5)", "invalid type: integer `5`, expected struct Section"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Section>(c.text), c.message) << c.text;
}

// Order is part of a section's value, and a copy shares nothing with its source.
TEST(Section, EqualityFollowsOrderAndCopiesAreIndependent) {
  // The two marks differ in id, value and axis, so swapping them is sure to change the list.
  std::expected<Section, json::Error> a = read<Section>(R"({"id": "S", "origins": [],
      "marks": [{"id": "1", "value": "1'0", "origin": "A", "axis": "x"},
                {"id": "2", "value": "2'0", "origin": "A", "axis": "y"}], "rooms": []})");
  ASSERT_TRUE(a.has_value());
  Section b = *a;
  EXPECT_EQ(b, *a);
  std::swap(b.marks[0], b.marks[1]);
  EXPECT_NE(b, *a);
  // Restores the order first, so that the next change starts from an equal copy.
  b = *a;
  b.marks[0].value = "1'1";
  // The edit to the copy must not reach the source, which still holds the text it was read with.
  EXPECT_EQ(a->marks[0].value, "1'0");
}

// Reads the enums on their own, outside any record.
TEST(Numbers, ReadsItsTwoNames) {
  // The map spelling with null is accepted, but the plain string is what gets written.
  EXPECT_EQ(rewritten<Numbers>(R"({"walls": null})"), R"("walls")");
  EXPECT_EQ(refusal<Numbers>(R"("Walls")"),
            "unknown variant `Walls`, expected `running` or `walls`");
  // With no key to leave out, an empty optional is written as null. Inside a record the same value
  // would drop its key.
  EXPECT_EQ(rewritten<std::optional<Axis>>("null"), "null");
}

}  // namespace
}  // namespace job
