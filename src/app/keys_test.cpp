/*
 * Checks `take_swapping` through compact JSON text, so the order of the remaining members is
 * compared as well as their values.
 */
#include "app/keys.hpp"

#include "json/parse.hpp"
#include "json/write.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Keys, TakingAKeyMovesTheLastMemberIntoItsPlace) {
  struct Case {
    const char* object;
    const char* key;
    const char* taken;  // compact form, or nullptr for none
    const char* rest;
  };
  // In the first row b leaves slot 1, d moves from the end into it and c keeps slot 2, giving a,
  // d, c. In the second the last member is taken, so nothing moves.
  const Case cases[] = {
      {R"({"a":1,"b":2,"c":3,"d":4})", "b", "2", R"({"a":1,"d":4,"c":3})"},
      {R"({"a":1,"b":2,"c":3})", "c", "3", R"({"a":1,"b":2})"},
      {R"({"a":{"x":[1]},"b":2})", "a", R"({"x":[1]})", R"({"b":2})"},
      {R"({"a":1,"b":2})", "z", nullptr, R"({"a":1,"b":2})"},
      {R"({})", "a", nullptr, R"({})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " less " + c.key);
    json::Object object = std::move(json::parse(c.object)->as_object());
    auto taken = app::keys::take_swapping(object, c.key);
    if (c.taken) {
      ASSERT_TRUE(taken);
      EXPECT_EQ(json::write_compact(*taken), c.taken);
    } else {
      EXPECT_FALSE(taken);
    }
    EXPECT_EQ(json::write_compact(json::Value(object)), c.rest);
  }
}

}  // namespace
