// Filling fixed sentences: automatic and numbered places, and user text that holds braces.
#include "plan/fill.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plan::words {
namespace {

TEST(FillTest, AutomaticAndNumberedPlaces) {
  struct Case {
    std::string text;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"{} and {}", "a and b"},
      {"Move {4} out, {}", "Move e out, a"},
      {"{0}{0}", "aa"},
      {"{9} {x} {", "{9} {x} {"},  // names no argument: kept as written
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fill(c.text, {"a", "b", "c", "d", "e"}), c.want) << c.text;
  }
  // Braces in an argument are text, not a place to fill.
  EXPECT_EQ(fill("{} then {}", {"{}", "x"}), "{} then x");
}

}  // namespace
}  // namespace plan::words
