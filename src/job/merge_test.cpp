/*
 * Checks the JSON forms of Merge, Start, Window and PlacedWindow, the turning of box corners, the
 * lookups in lists of starts and merges, and the measuring of a window. The table tests send each
 * text through `rewritten`, compared with the text written back, or through `refusal`, compared
 * with the exact error message, and print the input when a case fails. The tests share no state,
 * so they can run in any order.
 */
#include "job/merge.hpp"

#include <gtest/gtest.h>

#include "job/sheet_testing.hpp"
#include "job/window.hpp"

namespace job {
namespace {

using box_corner::BoxCorner;
using testing::read;
using testing::refusal;
using testing::rewritten;

// Keys may come in any order but are written as id, name, parts, start. An empty name and an empty
// parts list are kept, while a null start is left out. In the array form the values go by
// position, and the start inside may be an array too: ["K", 2] becomes part K, corner 2.
TEST(Merge, ReadsAndWrites) {
  const testing::Rewrite cases[] = {
      {R"({"parts": ["K", "D1"], "name": "Great room", "id": "M1"})",
       R"({"id":"M1","name":"Great room","parts":["K","D1"]})"},
      {R"({"id": "M1", "name": "", "parts": [], "start": null})",
       R"({"id":"M1","name":"","parts":[]})"},
      {R"(["M1", "Great room", ["K"], ["K", 2]])",
       R"({"id":"M1","name":"Great room","parts":["K"],"start":{"part":"K","corner":2}})"},
      {R"(["M1", "Great room", ["K"], null])", R"({"id":"M1","name":"Great room","parts":["K"]})"},
  };
  for (const testing::Rewrite& c : cases) EXPECT_EQ(rewritten<Merge>(c.text), c.written) << c.text;
}

// The object form may leave out the start, but the array form must hold all four values, so three
// are refused and a missing start has to be given as null. For the corner, 2.5 is refused as a
// wrong type and -2 as a wrong value of the right type.
TEST(Merge, Refusals) {
  const testing::Refusal cases[] = {
      {R"(["M1", "Great room", ["K"]])", "invalid length 3, expected struct Merge with 4 elements"},
      {R"({"id": "M1", "name": ""})", "missing field `parts`"},
      {R"({"id": "M1", "name": "", "parts": "K"})",
       "invalid type: string \"K\", expected a sequence"},
      {R"({"id": "M1", "name": "", "parts": [1]})", "invalid type: integer `1`, expected a string"},
      {R"({"id": "M1", "name": "", "parts": [], "start": 1})",
       "invalid type: integer `1`, expected struct MergeStart"},
      {R"({"id": "M1", "name": "", "parts": [], "start": {"part": "K", "corner": 2.5}})",
       "invalid type: floating point `2.5`, expected usize"},
      {R"({"id": "M1", "name": "", "parts": [], "start": {"part": "K", "corner": -2}})",
       "invalid value: integer `-2`, expected usize"},
      {R"({"id": "M1", "name": "", "parts": [], "start": ["K"]})",
       "invalid length 1, expected struct MergeStart with 2 elements"},
      {R"({"id": "M1", "Name": ""})",
       "unknown field `Name`, expected one of `id`, `name`, `parts`, `start`"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Merge>(c.text), c.message) << c.text;
}

// Corner 0 is a real value and is written, unlike a null box_corner. The array form may stop after
// the corner, and a box corner given as a map with a null value, {"upper_left": null}, is written
// back as the bare name.
TEST(Start, ReadsAndWrites) {
  const testing::Rewrite cases[] = {
      {R"({"room": "K", "corner": 0})", R"({"room":"K","corner":0})"},
      {R"({"room": "K", "corner": 0, "box_corner": null})", R"({"room":"K","corner":0})"},
      {R"(["K", 3])", R"({"room":"K","corner":3})"},
      {R"(["K", 3, {"upper_left": null}])", R"({"room":"K","corner":3,"box_corner":"upper_left"})"},
  };
  for (const testing::Rewrite& c : cases) EXPECT_EQ(rewritten<Start>(c.text), c.written) << c.text;
}

// The message for a short array names the full count of 3, though two values are enough to be
// read. Corner names must match in case, and the map form takes exactly one key with null as its
// value.
TEST(Start, Refusals) {
  const std::string_view corners =
      "one of `lower_left`, `lower_right`, `upper_right`, `upper_left`";
  const testing::Refusal cases[] = {
      {R"(["K"])", "invalid length 1, expected struct Start with 3 elements"},
      {R"([])", "invalid length 0, expected struct Start with 3 elements"},
      {R"(["K", 1, null, null])", "invalid length 4, expected fewer elements in array"},
      {R"({"room": "K", "corner": 0, "box_corner": "Upper_left"})",
       std::string("unknown variant `Upper_left`, expected ") + std::string(corners)},
      {R"({"room": "K", "corner": 0, "box_corner": {"upper_left": 1}})",
       "invalid type: integer `1`, expected unit"},
      {R"({"room": "K", "corner": 0, "box_corner": {}})",
       "invalid value: map, expected map with a single key"},
      {R"({"room": "K", "corner": 0, "box_corner": 2})",
       "invalid type: integer `2`, expected string or map"},
      {R"({"room": "K"})", "missing field `corner`"},
      {R"(7)", "invalid type: integer `7`, expected struct Start"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Start>(c.text), c.message) << c.text;
}

// The order is lower_left, upper_left, upper_right, lower_right and back to lower_left. The double
// turn from lower_left reaches upper_right, so it passes through upper_left, the corner that the
// first check turns to upper_right.
TEST(BoxCorner, TurnsClockwise) {
  EXPECT_EQ(box_corner::turned(BoxCorner::upper_left), BoxCorner::upper_right);
  EXPECT_EQ(box_corner::turned(BoxCorner::upper_right), BoxCorner::lower_right);
  EXPECT_EQ(box_corner::turned(BoxCorner::lower_right), BoxCorner::lower_left);
  EXPECT_EQ(box_corner::turned(box_corner::turned(BoxCorner::lower_left)), BoxCorner::upper_right);
  for (BoxCorner c : {BoxCorner::lower_left, BoxCorner::lower_right, BoxCorner::upper_right,
                      BoxCorner::upper_left}) {
    // Four quarter turns must bring each corner back to itself.
    EXPECT_EQ(box_corner::turned(box_corner::turned(box_corner::turned(box_corner::turned(c)))), c);
  }
}

TEST(Lookups, FirstMatchInStoredOrder) {
  std::optional<std::vector<Start>> starts =
      *read<std::vector<Start>>(R"([["K", 9], ["K", 1], ["k", 2]])");
  // Two entries name K, with corners 9 and 1, and the first one stored counts, not the smaller.
  // Room names match by exact case, so "k" finds its own entry with 2.
  EXPECT_EQ(start_of(starts, "K"), 9u);
  EXPECT_EQ(start_of(starts, "k"), 2u);
  EXPECT_EQ(start_of(starts, ""), std::nullopt);
  // An absent list gives the same answer as a list without a match.
  EXPECT_EQ(start_of(std::nullopt, "K"), std::nullopt);

  std::optional<std::vector<Merge>> merges = *read<std::vector<Merge>>(
      R"([["M1", "A", ["K", "D1"], null], ["M2", "B", ["D1"], null], ["M1", "C", [], null]])");
  // M1 stands at index 0 and again at index 2; the lower index is given.
  EXPECT_EQ(merge_index(merges, "M1"), 0u);
  EXPECT_EQ(merge_index(merges, "M2"), 1u);
  EXPECT_EQ(merge_index(merges, "M3"), std::nullopt);
  // D1 is a part of both M1 and M2. Comparing addresses shows that the first is chosen and that
  // the pointer leads into the list itself, so it must not be used once the list changes or is
  // gone.
  EXPECT_EQ(merge_of(merges, "D1"), &(*merges)[0]);
  EXPECT_EQ(merge_of(merges, "d1"), nullptr);
  EXPECT_EQ(merge_index(std::nullopt, "M1"), std::nullopt);
  EXPECT_EQ(merge_of(std::nullopt, "K"), nullptr);
}

// Reading a window keeps its lengths as plain text, so even the width "x" is read and written
// back. Whether the texts are lengths shows only when `lengths` is called.
TEST(Window, ReadsWritesAndMeasures) {
  EXPECT_EQ(rewritten<Window>(R"([2, "-1'0", "x"])"),
            R"({"wall":2,"from_corner":"-1'0","width":"x"})");
  EXPECT_EQ(rewritten<PlacedWindow>(R"(["K", 2, "1'0", "3'0"])"),
            R"({"room":"K","wall":2,"from_corner":"1'0","width":"3'0"})");
  EXPECT_EQ(refusal<Window>(R"([2, "1'0"])"),
            "invalid length 2, expected struct Window with 3 elements");
  EXPECT_EQ(refusal<PlacedWindow>(R"({"room": "K", "wall": 2, "from_corner": "1'0"})"),
            "missing field `width`");
  EXPECT_EQ(refusal<PlacedWindow>(
                R"({"room": "K", "wall": 2, "from_corner": "1'0", "width": "1'0", "height": 1})"),
            "unknown field `height`, expected one of `room`, `wall`, `from_corner`, `width`");

  PlacedWindow pw{"K", 2, "1'0", "3'0"};
  Window w = pw.window();
  EXPECT_EQ(w, (Window{2, "1'0", "3'0"}));
  // Lengths count sixteenths of an inch: 1'0 is 12 * 16 = 192 and 3'0 is 36 * 16 = 576.
  EXPECT_EQ(w.lengths(), (WindowLengths{{192}, {576}}));
  // One text that can't be used is enough to give no lengths at all, be it a negative corner
  // distance, a word or an empty text.
  for (Window bad : {Window{0, "-1'0", "3'0"}, Window{0, "1'0", "wide"}, Window{0, "", "3'0"}}) {
    EXPECT_EQ(bad.lengths(), std::nullopt) << bad.from_corner << " " << bad.width;
  }
}

}  // namespace
}  // namespace job
