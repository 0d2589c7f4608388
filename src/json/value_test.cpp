/*
 * Checks the value type mostly through parsed text, so that number classes, key order and spots
 * from the reader are covered along with equality. Objects built in code cover the order of
 * members, and a death test covers an accessor's assert.
 */
#include "json/value.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "json/parse.hpp"
#include "json/write.hpp"

namespace {

using json::Value;

Value value_parsed(const char* text) {
  auto v = json::parse(text);
  EXPECT_TRUE(v.has_value()) << text;
  // After a failed parse the caller gets null, so the test goes on without touching an empty
  // result.
  return v ? *v : Value();
}

TEST(Value, ObjectsAreEqualWhateverTheirKeyOrderButNotIdentical) {
  Value a = value_parsed(R"({"b": 1, "a": [true, {"y": 1, "x": 2}]})");
  Value b = value_parsed(R"({"a": [true, {"x": 2, "y": 1}], "b": 1})");
  EXPECT_EQ(a, b);
  EXPECT_FALSE(json::identical(a, b));
  EXPECT_TRUE(json::identical(a, value_parsed(R"({"b":1,"a":[true,{"y":1,"x":2}]})")));
  // Each keeps its own order when written.
  EXPECT_EQ(json::write_compact(a), R"({"b":1,"a":[true,{"y":1,"x":2}]})");

  std::string big_a = "{";
  std::string big_b = "{";
  for (int i = 0; i < 100; ++i) {
    const std::string a = std::to_string(i), b = std::to_string(99 - i);
    for (auto [text, n] : {std::pair{&big_a, &a}, std::pair{&big_b, &b}}) {
      if (i) *text += ',';
      text->append("\"k").append(*n).append("\":").append(*n);
    }
  }
  // The keys run k0 to k99 and k99 to k0, so the first pair already differs and all 100 members
  // are matched through the sorted index.
  EXPECT_EQ(value_parsed((big_a + "}").c_str()), value_parsed((big_b + "}").c_str()));
}

TEST(Value, EqualityTellsNumberClassesAndValuesApart) {
  EXPECT_NE(value_parsed("1"), value_parsed("1.0"));
  EXPECT_NE(value_parsed("[1]"), value_parsed("[1.0]"));
  EXPECT_NE(value_parsed(R"({"a": 1})"), value_parsed(R"({"a": 2})"));
  EXPECT_NE(value_parsed(R"({"a": 1})"), value_parsed(R"({"b": 1})"));
  EXPECT_NE(value_parsed(R"({"a": 1})"), value_parsed(R"({"a": 1, "b": 1})"));
  EXPECT_NE(value_parsed("[1, 2]"), value_parsed("[2, 1]"));
  EXPECT_NE(value_parsed("null"), value_parsed("false"));
  EXPECT_NE(value_parsed("\"1\""), value_parsed("1"));
  // Built values take the class the reader would give them.
  EXPECT_EQ(Value(5), value_parsed("5"));
  EXPECT_EQ(Value(-5), value_parsed("-5"));
  // The argument is a signed int, but the sign of the value picks the class, not its C++ type.
  EXPECT_EQ(Value(5).kind(), Value::Kind::U64);
}

TEST(Value, ADoubleThatJsonCannotHoldMakesNull) {
  EXPECT_TRUE(Value(std::numeric_limits<double>::infinity()).is_null());
  EXPECT_TRUE(Value(std::numeric_limits<double>::quiet_NaN()).is_null());
  // Negative zero is finite, so it stays a double.
  EXPECT_EQ(Value(-0.0).kind(), Value::Kind::Double);
}

TEST(Value, LinesDoNotTakePartInEquality) {
  EXPECT_TRUE(json::identical(value_parsed("\n\n[\n1]"), value_parsed("[1]")));
}

TEST(Value, ObjectKeepsOrderThroughSetAndRemove) {
  json::Object o;
  o.push_back("format", 6);
  // The literal needs the const char* constructor; without it the pointer would convert to bool.
  o.push_back("case", "a");
  o.push_back("turn", 0);
  o.set("case", "b");
  o.set("sheet", true);
  EXPECT_EQ(o.remove("format"), Value(6));
  EXPECT_EQ(o.remove("format"), std::nullopt);
  // "case" kept its place when replaced, while "sheet" was new and went last.
  EXPECT_EQ(json::write_compact(Value(o)), R"({"case":"b","turn":0,"sheet":true})");
  EXPECT_EQ(*o.find("turn"), Value(0));
  EXPECT_EQ(o.find("Turn"), nullptr);
}

// The tests run in a build that keeps the asserts (NDEBUG undefined): a broken invariant stops
// them instead of passing unseen.
TEST(ValueDeathTest, AssertsAreOnInTheTestBuild) {
  EXPECT_DEATH((void)Value("yes").as_bool(), "as_bool on another kind");
}

}  // namespace
