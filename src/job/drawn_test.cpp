/*
 * Checks the JSON form of drawn rooms, doors, flights and open walls, and the lookups that turn
 * their stored texts into lengths. The JSON tests are tables: a Rewrite row pairs an input with
 * the text expected after reading it and writing it back, and a Refusal row pairs an input with
 * the exact message. The lookup tests build records in C++ and compare lengths counted in
 * sixteenths of an inch, so 1'0 is 192.
 */
#include "job/drawn.hpp"

#include <gtest/gtest.h>

#include "job/sheet_testing.hpp"

namespace job {
namespace {

using testing::read;
using testing::refusal;
using testing::rewritten;

// The tail of the unknown-field message, with the keys in the order DrawnRoom declares them. A
// field added to the room changes this list and the `11 elements` message below.
constexpr std::string_view room_keys =
    "one of `id`, `name`, `measured_by`, `corners`, `holes`, `doors`, `flight`, `open`, "
    "`windows`, `details`, `furniture`";

// A room reads from an object or from an array in declaration order, and both come back as an
// object. An optional that is absent or null isn't written, while an empty list is.
TEST(DrawnRoom, WritesInDeclarationOrderKeepingEmptyLists) {
  // In the last row `null` stands in for `holes`, so that the doors land in sixth place; `details`
  // and `furniture` are left off the end, which optional fields allow.
  const testing::Rewrite cases[] = {
      {R"({"corners": [["0'0", "-12'0"]], "measured_by": "", "name": "Den", "id": "D1"})",
       R"({"id":"D1","name":"Den","measured_by":"","corners":[["0'0","-12'0"]]})"},
      {R"({"id": "D1", "name": "Den", "measured_by": "", "corners": [], "holes": null,
           "doors": null, "flight": null, "open": null, "windows": null, "details": null,
           "furniture": null})",
       R"({"id":"D1","name":"Den","measured_by":"","corners":[]})"},
      {R"({"id": "D1", "name": "Den", "measured_by": "Al", "corners": [], "holes": [[]],
           "doors": [], "open": [], "windows": [], "furniture": []})",
       R"({"id":"D1","name":"Den","measured_by":"Al","corners":[],"holes":[[]],"doors":[],)"
       R"("open":[],"windows":[],"furniture":[]})"},
      {R"(["D1", "Den", "", []])", R"({"id":"D1","name":"Den","measured_by":"","corners":[]})"},
      {R"(["D1", "Den", "", [], null, [[0, "1'0", "3'0"]], [12, "0'10", "0'7"],
           [[1, "D2"]], [[2, "1'0", "4'0"]]])",
       R"({"id":"D1","name":"Den","measured_by":"","corners":[],)"
       R"("doors":[{"wall":0,"from_corner":"1'0","width":"3'0"}],)"
       R"("flight":{"steps":12,"tread":"0'10","riser":"0'7","style":"hollywood"},)"
       R"("open":[{"wall":1,"room":"D2"}],"windows":[{"wall":2,"from_corner":"1'0","width":"4'0"}]})"},
  };
  for (const testing::Rewrite& c : cases)
    EXPECT_EQ(rewritten<DrawnRoom>(c.text), c.written) << c.text;
  // An empty door list doesn't equal an absent one, so a writer that dropped empty lists would
  // change the room.
  EXPECT_NE(
      *read<DrawnRoom>(R"({"id": "D", "name": "", "measured_by": "", "corners": [], "doors": []})"),
      *read<DrawnRoom>(R"({"id": "D", "name": "", "measured_by": "", "corners": []})"));
}

// Missing fields are named in declaration order: the second row lacks both `id` and `corners`, and
// `id` is reported. An array has to reach the last required field, so three elements fall short of
// `corners`, and twelve are one more than the room has fields.
TEST(DrawnRoom, Refusals) {
  const std::string unknown = "unknown field `colour`, expected " + std::string(room_keys);
  const testing::Refusal cases[] = {
      {R"({"id": "D", "name": "Den", "corners": []})", "missing field `measured_by`"},
      {R"({"name": "Den", "measured_by": ""})", "missing field `id`"},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": [], "colour": 1})", unknown},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": [["0'0"]]})",
       "invalid length 1, expected an array of length 2"},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": [["0'0", "1'0", "2'0"]]})",
       "invalid length 3, expected fewer elements in array"},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": [[0, "1'0"]]})",
       "invalid type: integer `0`, expected a string"},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": null})",
       "invalid type: null, expected a sequence"},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": [], "holes": [5]})",
       "invalid type: integer `5`, expected a sequence"},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": [], "flight": 1})",
       "invalid type: integer `1`, expected struct DrawnFlight"},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": [], "details": "x"})",
       "invalid type: string \"x\", expected struct RoomDetails"},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": [], "doors": [5]})",
       "invalid type: integer `5`, expected struct DrawnDoor"},
      {R"({"id": "D", "name": "Den", "measured_by": "", "corners": [], "open": [null]})",
       "invalid type: null, expected struct OpenWall"},
      {R"(["D", "Den", ""])", "invalid length 3, expected struct DrawnRoom with 11 elements"},
      {R"(["D", "Den", "", [], null, null, null, null, null, null, null, null])",
       "invalid length 12, expected fewer elements in array"},
      {R"("D")", "invalid type: string \"D\", expected struct DrawnRoom"},
  };
  for (const testing::Refusal& c : cases)
    EXPECT_EQ(refusal<DrawnRoom>(c.text), c.message) << c.text;
}

// The optionals stay absent, so a test sets just the one it looks at.
DrawnRoom drawn_room(std::vector<CornerText> corners) {
  DrawnRoom r;
  r.id = "D1";
  r.corners = std::move(corners);
  return r;
}

TEST(DrawnRoom, LengthsReadASignedForm) {
  DrawnRoom r = drawn_room({{"-12'0", "3'4"}, {" -12'0", "- 3'4"}});
  std::optional<std::vector<CornerAt>> l = r.lengths();
  ASSERT_TRUE(l.has_value());
  // The minus covers feet and inches together: "- 3'4" is -(3 x 192 + 4 x 16) = -640, not -576 +
  // 64. Blanks before or after the minus don't matter.
  EXPECT_EQ(*l, (std::vector<CornerAt>{{{-2304}, {640}}, {{-2304}, {-640}}}));
  // The bad text is the last of four coordinates, after three that read, so this also shows that
  // no partial list comes back.
  for (std::string_view bad : {"--1'0", "1'-0", "", "  ", "wide"}) {
    EXPECT_EQ(drawn_room({{"0'0", "0'0"}, {"1'0", std::string(bad)}}).lengths(), std::nullopt)
        << bad;
  }
  EXPECT_EQ(drawn_room({}).lengths(), std::vector<CornerAt>{});
}

TEST(DrawnRoom, HoleLengths) {
  DrawnRoom r = drawn_room({});
  EXPECT_EQ(r.hole_lengths(), (std::vector<std::vector<CornerAt>>{}));
  // A hole without corners keeps its place as an empty list, so positions in the answer match
  // positions in `holes`.
  r.holes = std::vector<std::vector<CornerText>>{{{"1'0", "1'0"}}, {}};
  EXPECT_EQ(r.hole_lengths(), (std::vector<std::vector<CornerAt>>{{{{192}, {192}}}, {}}));
  // The third hole's y doesn't read, and that loses the two good holes before it as well.
  r.holes->push_back({{"1'0", "x"}});
  EXPECT_EQ(r.hole_lengths(), std::nullopt);
}

TEST(DrawnRoom, DoorLengths) {
  // Three corners make walls 0, 1 and 2, and wall 2 runs from the last corner back to the first.
  // It is the highest number a door can name here.
  DrawnRoom r = drawn_room({{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "10'0"}});
  EXPECT_EQ(r.door_lengths(0), std::nullopt);  // no doors
  // The first door reads; the other three have a single fault each (wall, corner distance, width),
  // so a none can't come from something else.
  r.doors = std::vector<DrawnDoor>{{.wall = 2, .from_corner = "1'0", .width = "3'0"},
                                   {.wall = 3, .from_corner = "1'0", .width = "3'0"},
                                   {.wall = 0, .from_corner = "-1'0", .width = "3'0"},
                                   {.wall = 0, .from_corner = "1'0", .width = "wide"}};
  EXPECT_EQ(r.door_lengths(0), (DoorLengths{2, {192}, {576}}));
  EXPECT_EQ(r.door_lengths(1), std::nullopt);  // its wall equals the number of corners
  EXPECT_EQ(r.door_lengths(2), std::nullopt);  // no minus sign in a door's texts
  EXPECT_EQ(r.door_lengths(3), std::nullopt);
  EXPECT_EQ(r.door_lengths(4), std::nullopt);  // an index equal to the number of doors
}

// Length texts aren't judged on reading: "x" and "" are written back as they came. `kind` also
// reads as a map from the variant to null, but is written as the plain name. Empty `exterior` and
// `heights` records stay as `{}`.
TEST(DrawnDoor, ReadsAndWrites) {
  const testing::Rewrite cases[] = {
      {R"({"width": "", "from_corner": "x", "wall": 0})",
       R"({"wall":0,"from_corner":"x","width":""})"},
      {R"({"wall": 1, "from_corner": "1'0", "width": "3'0", "kind": {"doorwall": null},
           "exterior": {}, "to": "VP", "into": "0'2", "heights": {}})",
       R"({"wall":1,"from_corner":"1'0","width":"3'0","to":"VP","into":"0'2","kind":"doorwall",)"
       R"("exterior":{},"heights":{}})"},
      {R"([1, "1'0", "3'0", null, null, "door"])",
       R"({"wall":1,"from_corner":"1'0","width":"3'0","kind":"door"})"},
  };
  for (const testing::Rewrite& c : cases)
    EXPECT_EQ(rewritten<DrawnDoor>(c.text), c.written) << c.text;
  // Reading doesn't fill in the default kind, so code that compares doors sees an absent kind and
  // a stored "door" as different.
  EXPECT_NE(*read<DrawnDoor>(R"({"wall": 0, "from_corner": "", "width": "", "kind": "door"})"),
            *read<DrawnDoor>(R"({"wall": 0, "from_corner": "", "width": ""})"));
}

// An unknown key is refused ahead of a missing one: the `hinge` row also lacks `width`, yet
// `hinge`, the first unknown key in the text, is what gets named.
TEST(DrawnDoor, Refusals) {
  const testing::Refusal cases[] = {
      {R"({"wall": -1, "from_corner": "", "width": ""})",
       "invalid value: integer `-1`, expected usize"},
      {R"({"wall": null, "from_corner": "", "width": ""})", "invalid type: null, expected usize"},
      {R"({"wall": 0, "from_corner": "", "width": "", "kind": "slider"})",
       "unknown variant `slider`, expected `door` or `doorwall`"},
      {R"({"wall": 0, "from_corner": "", "width": "", "exterior": 1})",
       "invalid type: integer `1`, expected struct Threshold"},
      {R"({"wall": 0, "from_corner": "", "width": "", "heights": "low"})",
       "invalid type: string \"low\", expected struct Heights"},
      {R"({"wall": 0, "from_corner": "", "hinge": 1, "colour": 2})",
       "unknown field `hinge`, expected one of `wall`, `from_corner`, `width`, `to`, `into`, "
       "`kind`, `exterior`, `heights`"},
      {R"({"wall": 0, "width": ""})", "missing field `from_corner`"},
      {R"([0, ""])", "invalid length 2, expected struct DrawnDoor with 8 elements"},
      {R"([0, "", "", null, null, null, null, null, null])",
       "invalid length 9, expected fewer elements in array"},
  };
  for (const testing::Refusal& c : cases)
    EXPECT_EQ(refusal<DrawnDoor>(c.text), c.message) << c.text;
}

TEST(DrawnDoor, IntoLen) {
  DrawnDoor d;
  EXPECT_EQ(d.into_len(), std::nullopt);
  // A minus makes the text unreadable here, unlike in a corner, where it gives the sign.
  for (std::string_view bad : {"deep", "-0'2"}) {
    d.into = std::string(bad);
    EXPECT_EQ(d.into_len(), std::nullopt) << bad;
  }
  // Zero is a real answer, distinct from none, so callers have to test for presence and not for a
  // nonzero length.
  d.into = "0'0";
  EXPECT_EQ(d.into_len(), units::Length{0});
}

// Style is a plain field with a default, not an optional, so leaving it out stores hollywood and
// the writer shows it. `add_riser` false is written too, as it differs from absent, and the
// thickness loses its surrounding blanks.
TEST(DrawnFlight, StyleIsAlwaysWrittenAndDefaultsToHollywood) {
  const testing::Rewrite cases[] = {
      {R"({"riser": "0'7", "tread": "0'10", "steps": 13})",
       R"({"steps":13,"tread":"0'10","riser":"0'7","style":"hollywood"})"},
      {R"({"steps": 13, "tread": "0'10", "riser": "0'7", "add_riser": null, "top_riser": null,
           "tread_thickness": null})",
       R"({"steps":13,"tread":"0'10","riser":"0'7","style":"hollywood"})"},
      {R"([3, "0'10", "0'7"])", R"({"steps":3,"tread":"0'10","riser":"0'7","style":"hollywood"})"},
      {R"([3, "0'10", "0'7", "waterfall", "0'8", false, " 3/4 "])",
       R"({"steps":3,"tread":"0'10","riser":"0'7","style":"waterfall","top_riser":"0'8",)"
       R"("add_riser":false,"tread_thickness":"3/4"})"},
  };
  for (const testing::Rewrite& c : cases)
    EXPECT_EQ(rewritten<DrawnFlight>(c.text), c.written) << c.text;
}

// Style may be left out but not null, in an object or an array, since the default covers absence
// alone. 4294967296 is one more than the 32-bit `steps` can hold.
TEST(DrawnFlight, Refusals) {
  const testing::Refusal cases[] = {
      {R"({"steps": 13, "tread": "0'10", "riser": "0'7", "style": null})",
       "invalid type: null, expected string or map"},
      {R"({"steps": 13, "tread": "0'10", "riser": "0'7", "style": "Waterfall"})",
       "unknown variant `Waterfall`, expected `waterfall` or `hollywood`"},
      {R"({"steps": 4294967296, "tread": "0'10", "riser": "0'7"})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"steps": 1, "tread": "0'10", "riser": "0'7", "add_riser": "yes"})",
       "invalid type: string \"yes\", expected a boolean"},
      {R"({"steps": 1, "tread": "0'10", "riser": "0'7", "nosing": 1})",
       "unknown field `nosing`, expected one of `steps`, `tread`, `riser`, `style`, `top_riser`, "
       "`add_riser`, `tread_thickness`"},
      {R"({"steps": 1, "tread": "0'10"})", "missing field `riser`"},
      {R"([1, "0'10"])", "invalid length 2, expected struct DrawnFlight with 7 elements"},
      {R"([1, "0'10", "0'7", null])", "invalid type: null, expected string or map"},
  };
  for (const testing::Refusal& c : cases)
    EXPECT_EQ(refusal<DrawnFlight>(c.text), c.message) << c.text;
}

TEST(DrawnFlight, Lookups) {
  DrawnFlight f;
  f.tread = "0'10";
  // One unreadable text is enough: the tread would read as 160, but `lengths` gives no half-filled
  // pair.
  f.riser = "tall";
  EXPECT_EQ(f.lengths(), std::nullopt);
  f.riser = "0'7";
  EXPECT_EQ(f.lengths(), (FlightLengths{{160}, {112}}));
  // `add_riser` is a choice about carpet and supplies no height, so setting it alone leaves the
  // answer at none.
  f.add_riser = true;
  EXPECT_EQ(f.riser_height(), std::nullopt);  // the top riser only, never `riser`
  f.top_riser = "0'8";
  EXPECT_EQ(f.riser_height(), units::Length{128});
}

// Neither field is optional, so a one-element array is too short and an object without `room` is
// refused.
TEST(OpenWall, Refusals) {
  EXPECT_EQ(refusal<OpenWall>(R"([1])"),
            "invalid length 1, expected struct OpenWall with 2 elements");
  EXPECT_EQ(refusal<OpenWall>(R"({"wall": 1, "room": "D2", "door": 1})"),
            "unknown field `door`, expected `wall` or `room`");
  EXPECT_EQ(refusal<OpenWall>(R"({"wall": 1})"), "missing field `room`");
}

}  // namespace
}  // namespace job
