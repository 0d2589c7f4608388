/*
 * Checks a flight's JSON form in both directions, the refusals its reader gives, the height taken
 * from its riser texts and the rule for split points. Each test walks a table whose rows pair an
 * input with the exact result expected.
 */
#include "job/flight.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "job/sheet_testing.hpp"

namespace job {
namespace {

using testing::read;
using testing::refusal;
using testing::rewritten;

TEST(Flight, WritesTheFiveRequiredKeysAndTheRestWhenSet) {
  // Keys may come in any order and are written in field order. A null optional is left out, while
  // false and an empty notes list are set values and stay. Width "x" and 0 or 100 steps pass, so
  // reading checks types and not sense; 4294967295 is the largest step count that fits.
  const testing::Rewrite cases[] = {
      {R"({"steps": 13, "step": "0'10", "width": "3'0", "at": "", "id": "F1"})",
       R"({"id":"F1","at":"","width":"3'0","step":"0'10","steps":13})"},
      {R"({"id": "F1", "at": "", "width": "3'0", "step": "0'10", "steps": 0, "riser": null,
           "top_riser": null, "add_riser": null, "notes": null})",
       R"({"id":"F1","at":"","width":"3'0","step":"0'10","steps":0})"},
      {R"({"id": "F1", "at": "", "width": "x", "step": "0'10", "steps": 100, "add_riser": false,
           "notes": []})",
       R"({"id":"F1","at":"","width":"x","step":"0'10","steps":100,"add_riser":false,"notes":[]})"},
      {R"(["F1", "hall", "3'0", "0'10", 4294967295, "0'7", "0'8", true, ["worn"]])",
       R"({"id":"F1","at":"hall","width":"3'0","step":"0'10","steps":4294967295,"riser":"0'7",)"
       R"("top_riser":"0'8","add_riser":true,"notes":["worn"]})"},
  };
  for (const testing::Rewrite& c : cases) EXPECT_EQ(rewritten<Flight>(c.text), c.written) << c.text;
}

TEST(Flight, Refusals) {
  // With id, at and steps all absent, the first in field order is named. 12.0 is refused like
  // 12.5, since neither is written as an integer. In the array form the three riser values count
  // as present even when left off: 5 elements are reported as length 8, the same as 8 real ones,
  // because notes is still lacking.
  const testing::Refusal cases[] = {
      {R"({"width": "3'0", "step": "0'10"})", "missing field `id`"},
      {R"({"id": "F1", "width": "3'0", "step": "0'10", "steps": 13})", "missing field `at`"},
      {R"({"id": "F1", "at": "", "width": "3'0", "step": "0'10", "steps": -1})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"id": "F1", "at": "", "width": "3'0", "step": "0'10", "steps": 4294967296})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"id": "F1", "at": "", "width": "3'0", "step": "0'10", "steps": 12.5})",
       "invalid type: floating point `12.5`, expected u32"},
      {R"({"id": "F1", "at": "", "width": "3'0", "step": "0'10", "steps": 12.0})",
       "invalid type: floating point `12.0`, expected u32"},
      {R"({"id": "F1", "at": "", "width": "3'0", "step": "0'10", "steps": null})",
       "invalid type: null, expected u32"},
      {R"({"id": "F1", "at": null, "width": "3'0", "step": "0'10", "steps": 1})",
       "invalid type: null, expected a string"},
      {R"({"id": "F1", "at": "", "width": "3'0", "step": "0'10", "steps": 1, "notes": [1]})",
       "invalid type: integer `1`, expected a string"},
      {R"({"id": "F1", "at": "", "width": "3'0", "step": "0'10", "steps": 1, "rise": "0'7"})",
       "unknown field `rise`, expected one of `id`, `at`, `width`, `step`, `steps`, `riser`, "
       "`top_riser`, `add_riser`, `notes`"},
      {R"(["F1", "", "3'0", "0'10"])", "invalid length 4, expected struct Flight with 9 elements"},
      {R"(["F1", "", "3'0", "0'10", 13])",
       "invalid length 8, expected struct Flight with 9 elements"},
      {R"(["F1", "", "3'0", "0'10", 13, null, null, null])",
       "invalid length 8, expected struct Flight with 9 elements"},
      {R"(["F1", "", "3'0", "0'10", 13, null, null, null, null, null])",
       "invalid length 10, expected fewer elements in array"},
      {R"(true)", "invalid type: boolean `true`, expected struct Flight"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Flight>(c.text), c.message) << c.text;
}

TEST(Flight, RiserHeightIsTheRiserElseTheTopRiser) {
  struct Case {
    std::optional<std::string> riser;
    std::optional<std::string> top_riser;
    std::optional<std::int64_t> height;
  };
  // Heights are in sixteenths of an inch: 0'7 is 7 x 16 = 112 and 0'8 is 128.
  const Case cases[] = {
      {"0'7", "0'8", 112},
      {std::nullopt, "0'8", 128},
      {"seven", "0'8", std::nullopt},  // a set riser that doesn't read is not replaced
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    Flight f;
    f.riser = c.riser;
    f.top_riser = c.top_riser;
    std::optional<units::Length> h = f.riser_height();
    EXPECT_EQ(h.has_value(), c.height.has_value());
    // EXPECT_EQ doesn't stop the test, so a mismatch above still reaches this line; the guard
    // keeps an empty optional from being dereferenced.
    if (h && c.height) {
      EXPECT_EQ(h->v, *c.height);
    }
  }
}

TEST(Flight, SplitHolds) {
  struct Case {
    std::vector<std::uint32_t> split;
    std::uint32_t steps;
    bool holds;
  };
  // For 13 steps a split lies from 1 to 12, and {4, 4} fails because the two must strictly
  // increase. With 0 steps only the empty split fits: 4294967295 is what 0 - 1 wraps to, so
  // comparing k <= steps - 1 would let it through.
  const Case cases[] = {
      {{}, 13, true},
      {{1}, 13, true},
      {{12}, 13, true},
      {{0}, 13, false},
      {{13}, 13, false},
      {{4, 9}, 13, true},
      {{9, 4}, 13, false},
      {{4, 4}, 13, false},
      {{3, 6, 9}, 13, false},
      {{1}, 1, false},
      {{}, 0, true},
      {{0}, 0, false},
      {{4294967295u}, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_holds(c.split, c.steps), c.holds) << c.split.size() << " splits, " << c.steps;
  }
}

}  // namespace
}  // namespace job
