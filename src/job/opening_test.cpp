/*
 * Checks how Opening, Threshold and Closet are read from JSON and written back, which texts they
 * refuse and with what message, and how a sill is worded, compared and copied. Most tests run a
 * table through `rewritten` or `refusal`, so the exact text written and the exact message are both
 * held fixed. The last test builds its objects in code and calls `json::from_value` directly, as
 * it needs a repeated key.
 */
#include "job/opening.hpp"

#include <gtest/gtest.h>

#include "job/closet.hpp"
#include "job/sheet_testing.hpp"

namespace job {
namespace {

using testing::read;
using testing::refusal;
using testing::rewritten;

// Keys come out in the order of the field table, whatever order they came in; the third case gives
// them reversed. A stored false for "double" is written, but a false "yours" is not. An empty
// exterior or heights object is present, so it is written as {}, while null counts as absent. The
// array form may stop after the edge, its sixth value.
TEST(Opening, WritesWidthAndAtAlwaysAndTheRestWhenSet) {
  const testing::Rewrite cases[] = {
      {R"({"wall": [0, 1]})", R"({"wall":[0,1],"width":null,"at":null})"},
      {R"({"wall": [3, 0], "double": false, "yours": false, "kind": null, "exterior": null,
           "heights": null, "to": null, "edge": null})",
       R"({"wall":[3,0],"width":null,"double":false,"at":null})"},
      {R"({"heights": {}, "exterior": {}, "kind": {"doorwall": null}, "yours": true,
           "edge": "t1", "to": "CER", "at": ["a", "b"], "double": true, "width": "2'8 1/2",
           "wall": [1, 2]})",
       R"({"wall":[1,2],"width":"2'8 1/2","double":true,"at":["a","b"],"to":"CER","edge":"t1",)"
       R"("yours":true,"kind":"doorwall","exterior":{},"heights":{}})"},
      {R"([[0, 1], null, null, null, null, null])", R"({"wall":[0,1],"width":null,"at":null})"},
      {R"([[0, 1], "3'0", null, "a", "VP", null, true, "door", {"sill": "wood"}])",
       R"({"wall":[0,1],"width":"3'0","at":"a","to":"VP","yours":true,"kind":"door",)"
       R"("exterior":{"sill":"wood"}})"},
  };
  for (const testing::Rewrite& c : cases)
    EXPECT_EQ(rewritten<Opening>(c.text), c.written) << c.text;
}

// A value of the wrong type is reported before a missing key: {"width": 5} names the integer, not
// the absent wall. For a short array the length in the message is the position, counted from 0, of
// the first value that had to be there. With [[0, 1], null] the "double" at position 2 may be
// missing, so the reading goes on to "at" at position 3 and reports length 3, the same as for an
// array of three. With four values "to" is missed at 4, and with five "edge" at 5.
TEST(Opening, Refusals) {
  const testing::Refusal cases[] = {
      {R"({"width": "3'0"})", "missing field `wall`"},
      {R"({"wall": [0, 1], "yours": null})", "invalid type: null, expected a boolean"},
      {R"({"wall": [0]})", "invalid length 1, expected an array of length 2"},
      {R"({"wall": [0, 1, 2]})", "invalid length 3, expected fewer elements in array"},
      {R"({"wall": [-1, 0]})", "invalid value: integer `-1`, expected usize"},
      {R"({"wall": [1.0, 0]})", "invalid type: floating point `1.0`, expected usize"},
      {R"({"wall": 1})", "invalid type: integer `1`, expected an array of length 2"},
      {R"({"wall": null})", "invalid type: null, expected an array of length 2"},
      {R"({"Wall": [0, 1]})",
       "unknown field `Wall`, expected one of `wall`, `width`, `double`, `at`, `to`, `edge`, "
       "`yours`, `kind`, `exterior`, `heights`"},
      {R"({"stray": 1, "width": 5})",
       "unknown field `stray`, expected one of `wall`, `width`, `double`, `at`, `to`, `edge`, "
       "`yours`, `kind`, `exterior`, `heights`"},
      {R"({"width": 5})", "invalid type: integer `5`, expected a string"},
      {R"({"wall": [0, 1], "kind": "Door"})",
       "unknown variant `Door`, expected `door` or `doorwall`"},
      {R"({"wall": [0, 1], "at": 4})", ref_refused},
      {R"({"wall": [0, 1], "exterior": "yes"})",
       "invalid type: string \"yes\", expected struct Threshold"},
      {R"({"wall": [0, 1], "heights": 1})", "invalid type: integer `1`, expected struct Heights"},
      {R"([])", "invalid length 0, expected struct Opening with 10 elements"},
      {R"([[0, 1]])", "invalid length 1, expected struct Opening with 10 elements"},
      {R"([[0, 1], null])", "invalid length 3, expected struct Opening with 10 elements"},
      {R"([[0, 1], null, null])", "invalid length 3, expected struct Opening with 10 elements"},
      {R"([[0, 1], null, null, null])",
       "invalid length 4, expected struct Opening with 10 elements"},
      {R"([[0, 1], null, null, null, null])",
       "invalid length 5, expected struct Opening with 10 elements"},
      {R"([[0, 1], null, null, null, null, null, false, null, null, null, null])",
       "invalid length 11, expected fewer elements in array"},
      {R"("door")", "invalid type: string \"door\", expected struct Opening"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Opening>(c.text), c.message) << c.text;
}

// An optional that holds false is not equal to an empty one, and likewise an exterior threshold
// with nothing set is not equal to no threshold. Code that treats the two as the same would lose
// what the file said.
TEST(Opening, ADoubleFalseDiffersFromNoDouble) {
  EXPECT_NE(*read<Opening>(R"({"wall": [0, 1], "double": false})"),
            *read<Opening>(R"({"wall": [0, 1]})"));
  EXPECT_NE(*read<Opening>(R"({"wall": [0, 1], "exterior": {}})"),
            *read<Opening>(R"({"wall": [0, 1]})"));
}

// The spaces around the door_bottom length are gone when it is written, but those in the text of
// an "other" sill are kept. A sill given as {"wood": null} is written in the short form "wood",
// and an empty array reads as a threshold with nothing set.
TEST(Threshold, WritesOnlyWhatIsSet) {
  const testing::Rewrite cases[] = {
      {R"({})", R"({})"},
      {R"([])", R"({})"},
      {R"({"sill": "aluminum-track"})", R"({"sill":"aluminum-track"})"},
      {R"({"transition": "tuck", "rise": "3/4", "leads_to": "garage", "door_bottom": " 1/2 ",
           "sill": {"other": " stone "}})",
       R"({"leads_to":"garage","sill":{"other":" stone "},"rise":"3/4","door_bottom":"1/2",)"
       R"("transition":"tuck"})"},
      {R"(["patio", {"wood": null}, null, null, null])", R"({"leads_to":"patio","sill":"wood"})"},
      {R"({"leads_to": null, "sill": null, "rise": null, "door_bottom": null, "transition": null})",
       R"({})"},
  };
  for (const testing::Rewrite& c : cases)
    EXPECT_EQ(rewritten<Threshold>(c.text), c.written) << c.text;
}

// The rise is checked as a thickness while it is read, so a bad text fails here with the message
// meant for the user. The sill "other" must carry a text and so can't be given as a bare name,
// while "wood" takes nothing but null in the map form. A map with no key or with two keys is
// refused alike.
TEST(Threshold, Refusals) {
  const testing::Refusal cases[] = {
      {R"({"colour": "red"})",
       "unknown field `colour`, expected one of `leads_to`, `sill`, `rise`, `door_bottom`, "
       "`transition`"},
      {R"({"rise": 0.75})", "invalid type: floating point `0.75`, expected a string"},
      {R"({"rise": "thick"})", "Can't read \"thick\". Type a thickness like 3/4\" or 12mm."},
      {R"([null, null, null, null, null, null])",
       "invalid length 6, expected fewer elements in array"},
      {R"(5)", "invalid type: integer `5`, expected struct Threshold"},
      {R"({"sill": "other"})", "invalid type: unit variant, expected newtype variant"},
      {R"({"sill": {"other": 5}})", "invalid type: integer `5`, expected a string"},
      {R"({"sill": {"wood": 1}})", "invalid type: integer `1`, expected unit"},
      {R"({"sill": {}})", "invalid value: map, expected map with a single key"},
      {R"({"sill": {"wood": null, "metal": null}})",
       "invalid value: map, expected map with a single key"},
      {R"({"sill": 3})", "invalid type: integer `3`, expected string or map"},
      {R"({"sill": "Wood"})",
       "unknown variant `Wood`, expected one of `none`, `wood`, `metal`, `aluminum-track`, "
       "`other`"},
      {R"({"sill": "aluminum track"})",
       "unknown variant `aluminum track`, expected one of `none`, `wood`, `metal`, "
       "`aluminum-track`, `other`"},
  };
  for (const testing::Refusal& c : cases)
    EXPECT_EQ(refusal<Threshold>(c.text), c.message) << c.text;
}

// The words of an "other" sill are its text with the white space trimmed off both ends, the wide
// space U+3000 included. When nothing is left, the word is "Other", so the user never sees a
// blank.
TEST(Sill, Words) {
  struct Case {
    Sill sill;
    std::string_view words;
  };
  const Case cases[] = {
      {Sill::of(Sill::Kind::none), "No sill"},
      {Sill::of(Sill::Kind::wood), "Wood"},
      {Sill::of(Sill::Kind::metal), "Metal"},
      {Sill::of(Sill::Kind::aluminum_track), "Aluminum track"},
      {Sill::other_words("  stone\t"), "stone"},
      {Sill::other_words(""), "Other"},
      {Sill::other_words(" \u3000 "), "Other"},
      {Sill::other_words("Other"), "Other"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.sill.words(), c.words);
  // Equality compares the stored text, not the words: "stone" and " stone" read the same to the
  // user but are different sills.
  EXPECT_NE(Sill::other_words("stone"), Sill::other_words(" stone"));
}

TEST(Threshold, CopiesDeeply) {
  std::expected<Threshold, json::Error> t =
      read<Threshold>(R"({"sill": {"other": "stone"}, "rise": "3/4"})");
  // Stops the test when the text was refused, since `*t` below needs a value.
  ASSERT_TRUE(t.has_value());
  Threshold copy = *t;
  EXPECT_EQ(copy, *t);
  // The copy must own its text: after this change the first threshold still says "stone" and the
  // two are no longer equal.
  copy.sill->other = "brick";
  EXPECT_EQ(t->sill->other, "stone");
  EXPECT_NE(copy, *t);
}

// A false bifold is left out, and so is a null door, but a door with neither end set is written as
// {}. The array form works at each level: ["a", "b"] is a corner with x and y, and [] is a door
// with nothing set.
TEST(Closet, WritesBifoldOnlyWhenTrueAndTheDoorWhenSet) {
  const testing::Rewrite cases[] = {
      {R"({"wall": [0, 1], "corners": []})", R"({"corners":[],"wall":[0,1]})"},
      {R"({"corners": [], "wall": [0, 1], "bifold": false, "door": null})",
       R"({"corners":[],"wall":[0,1]})"},
      {R"({"corners": [], "wall": [0, 1], "door": {}})",
       R"({"corners":[],"wall":[0,1],"door":{}})"},
      {R"({"corners": [], "wall": [0, 1], "bifold": true, "door": {"to": "b"}})",
       R"({"corners":[],"wall":[0,1],"bifold":true,"door":{"to":"b"}})"},
      {R"([[["a", "b"]], [2, 3], false, []])",
       R"({"corners":[{"x":"a","y":"b"}],"wall":[2,3],"door":{}})"},
      {R"([[], [0, 1], true, null])", R"({"corners":[],"wall":[0,1],"bifold":true})"},
  };
  for (const testing::Rewrite& c : cases) EXPECT_EQ(rewritten<Closet>(c.text), c.written) << c.text;
}

// A null door is taken as no door, but a null bifold is refused, because it is a plain flag and
// not an optional value. In the array form the bifold at position 2 may be missing while the door
// at position 3 must be there, if only as null. So both [[], [0, 1]] and the same with false added
// report length 3, and [[]] reports 1 for the missing wall.
TEST(Closet, Refusals) {
  const testing::Refusal cases[] = {
      {R"({"wall": [0, 1]})", "missing field `corners`"},
      {R"({"corners": []})", "missing field `wall`"},
      {R"({"corners": null, "wall": [0, 1]})", "invalid type: null, expected a sequence"},
      {R"({"corners": [], "wall": [0, 1], "bifold": null})",
       "invalid type: null, expected a boolean"},
      {R"({"corners": [], "wall": [0, 1], "door": 1})",
       "invalid type: integer `1`, expected struct Door"},
      {R"({"corners": [], "wall": [0, 1], "door": {"from": 1}})", ref_refused},
      {R"({"corners": [], "wall": [0, 1], "door": {"side": "a"}})",
       "unknown field `side`, expected `from` or `to`"},
      {R"({"corners": [], "wall": [0, 1], "door": ["a", "b", "c"]})",
       "invalid length 3, expected fewer elements in array"},
      {R"({"corners": [], "wall": [0, 1], "hinge": "left"})",
       "unknown field `hinge`, expected one of `corners`, `wall`, `bifold`, `door`"},
      {R"([[], [0, 1]])", "invalid length 3, expected struct Closet with 4 elements"},
      {R"([[], [0, 1], false])", "invalid length 3, expected struct Closet with 4 elements"},
      {R"([[]])", "invalid length 1, expected struct Closet with 4 elements"},
      {R"([[], [0, 1], false, null, null])", "invalid length 5, expected fewer elements in array"},
      {R"("closet")", "invalid type: string \"closet\", expected struct Closet"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Closet>(c.text), c.message) << c.text;
}

}  // namespace
}  // namespace job

namespace job {
namespace {

// The strict parser refuses a key written twice before any record is read; a value built in
// code can still hold one, and the records refuse it by name.
TEST(Opening, RefusesAKeyGivenTwice) {
  json::Object o;
  o.push_back("wall", json::Value(json::Array{json::Value(0), json::Value(1)}));
  // The second wall differs from the first, yet neither is chosen: the reading fails as a whole.
  o.push_back("wall", json::Value(json::Array{json::Value(1), json::Value(2)}));
  std::expected<Opening, json::Error> r = json::from_value<Opening>(json::Value(std::move(o)));
  // Stops here if the read succeeded, as `error()` may be called only on a failed result.
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message, "duplicate field `wall`");

  // Here the repeated key carries the same value both times and is refused even so. A reference
  // answers with its one general message, not with "duplicate field".
  json::Object t;
  t.push_back("through", json::Value("a"));
  t.push_back("toward", json::Value("left"));
  t.push_back("toward", json::Value("left"));
  std::expected<Ref, json::Error> ref = json::from_value<Ref>(json::Value(std::move(t)));
  ASSERT_FALSE(ref.has_value());
  EXPECT_EQ(ref.error().message, ref_refused);
}

}  // namespace
}  // namespace job
