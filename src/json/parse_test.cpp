/*
 * These tests feed short texts to `json::parse` and check what comes back: the kind, line and
 * column of a fault, or the value with its kind and its places in the text. Most are tables of
 * cases run by one loop, where the case's name or text is printed on failure. The tests share no
 * state, so each can run alone. Where the resulting value's layout matters, it is written
 * compactly and compared as text.
 */
#include "json/parse.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "json/write.hpp"

namespace {

using json::Keys;
using json::ParseError;
using json::Value;

struct Damaged {
  const char* name;
  std::string text;
  // The line where the reader stands when it gives up, which can lie after the line holding the
  // mistake.
  std::size_t line;
};

TEST(Parse, RefusesWhatIsNotStandardJsonOnTheLineWhereReadingStopped) {
  const Damaged cases[] = {
      {"empty text", "", 1},
      {"white space only", " \n\n", 3},
      {"trailing comma in an object", "{\n  \"a\": 1,\n}", 3},
      {"trailing comma in a list", "[\n  1,\n  ]", 3},
      {"second value after the first", "{}\n\n{}", 3},
      {"text after the value", "{}\nx", 2},
      {"truncated after a line feed", "{\n  \"a\": 1\n", 3},
      {"truncated inside a string", "[\"ab", 1},
      {"comment", "// note\n{}", 1},
      {"block comment", "{/* a */}", 1},
      {"byte-order mark", "\xEF\xBB\xBF{}", 1},
      {"leading zero", "[\n01]", 2},
      {"minus alone", "-", 1},
      {"fraction without digits", "1.", 1},
      {"exponent without digits", "1e+", 1},
      {"leading point", ".5", 1},
      {"plus sign", "+1", 1},
      {"NaN", "NaN", 1},
      {"Infinity", "[Infinity]", 1},
      {"overflowing double", "[\n1e400]", 2},
      {"overflowing negative double", "-1.5e309", 1},
      {"single quotes", "{'a': 1}", 1},
      {"key without quotes", "{a: 1}", 1},
      {"number as key", "{1: 1}", 1},
      {"missing colon", "{\"a\"\n 1}", 2},
      {"missing comma", "[1 2]", 1},
      {"raw tab inside a string", "\"a\tb\"", 1},
      {"raw line feed inside a string", "\"a\nb\"", 2},
      {"bad escape", "\"\\x\"", 1},
      {"short unicode escape", "\"\\u12\"", 1},
      {"unpaired high surrogate", "\"\\ud800\"", 1},
      {"high surrogate then a letter", "\"\\ud800\\u0041\"", 1},
      {"lone low surrogate", "\"\\udc00\"", 1},
      {"invalid UTF-8 byte", "\"\xff\"", 1},
      {"overlong UTF-8", "\"\xc0\xaf\"", 1},
      {"UTF-8 surrogate", "\"\xed\xa0\x80\"", 1},
      {"truncated UTF-8", "\"\xe2\x82\"", 1},
      {"capitalised literal", "True", 1},
      {"truncated literal", "nul", 1},
      {"unclosed list", "[1,\n2", 2},
      {"unclosed object", "{\"a\": {}\n", 2},
  };
  for (const Damaged& c : cases) {
    auto r = json::parse(c.text);
    // This must end the test at once, since asking a result that holds a value for its error is
    // undefined.
    ASSERT_FALSE(r.has_value()) << c.name;
    EXPECT_EQ(r.error().kind, ParseError::Kind::Syntax) << c.name;
    EXPECT_EQ(r.error().line, c.line) << c.name;
  }
}

// A column counts the characters since the line's start: one of several bytes, or a tab, once.
TEST(Parse, PlacesAFaultOnItsColumn) {
  // The column is the byte offset in the line, less the extra bytes of wide characters, plus 1. In
  // the third case x is at byte offset 10, and the two characters before it have 1 and 2 extra
  // bytes: 10 - 3 + 1 = 8. At the end of a text the column is one past the last character: "  2"
  // gives 4.
  const struct {
    const char* name;
    std::string text;
    json::Spot at;
  } cases[] = {
      {"on the first line", "[1 2]", {1, 4}},
      {"back at 1 after a line feed", "{\n  \"a\": 1,\n}", {3, 1}},
      {"after characters of several bytes", "[\"\xc3\xa9\xe2\x82\xac\", x]", {1, 8}},
      {"after a tab", "[\t1 2]", {1, 5}},
      {"a raw line feed inside a string", "\"a\nb\"", {2, 1}},
      {"end of text", "[1,\n  2", {2, 4}},
      {"a key written twice: at its colon", "{\"a\": 1,\n \"a\"  : 2}", {2, 7}},
  };
  for (const auto& c : cases) {
    auto r = json::parse(c.text);
    ASSERT_FALSE(r.has_value()) << c.name;
    EXPECT_EQ(r.error().line, c.at.line) << c.name;
    EXPECT_EQ(r.error().column, c.at.column) << c.name;
  }
}

// Only acceptance is checked here, not the values. The byte 0x7f passes because the reader refuses
// only control characters below 0x20.
TEST(Parse, AcceptsStandardJson) {
  const char* texts[] = {
      "0",
      "-1",
      "1.5e-3",
      "1E+2",
      "\"\"",
      "true",
      "false",
      "null",
      "[]",
      "{}",
      " \t\r\n[ 1 , { \"a\" : [ ] } ] \r\n ",
      "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\"",
      "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\x7f\"",
  };
  for (const char* t : texts) EXPECT_TRUE(json::parse(t).has_value()) << t;
}

TEST(Parse, DecodesEscapes) {
  // The raw literal leaves the escapes for the reader to decode. The surrogate pair joins as
  // 0x10000 + (0x3d << 10) + 0x200 = 0x1f600, which takes four bytes in UTF-8.
  auto v = json::parse(R"("a\/b\u00e9\ud83d\ude00\n")");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->as_string(), "a/b\xc3\xa9\xf0\x9f\x98\x80\n");
}

struct Twice {
  const char* name;
  std::string text;
  // The key after its escapes are decoded, as the error reports it.
  std::string key;
  std::size_t line;
};

// The reader judges a key as soon as it and the white space after it are read. That is why the
// text cut off right after the second "a" is reported as a key written twice and not as a text
// that ends early.
TEST(Parse, RefusesAKeyWrittenTwiceAtAnyDepthWithItsLine) {
  const Twice cases[] = {
      {"top level", "{\n  \"case\": \"a\",\n  \"turn\": 0,\n  \"case\": \"b\"\n}", "case", 4},
      {"nested record", "{\"s\": [{\"id\": 1},\n {\"id\": 2,\n\n  \"id\": 3}]}", "id", 4},
      {"even when the first was null", "{\"a\": null, \"a\": 1}", "a", 1},
      {"spelled with an escape", "{\"case\": 1,\n \"\\u0063ase\": 2}", "case", 2},
      {"before its value is read", "{\"a\": 1, \"a\"", "a", 1},
      // The line where the reader stands past the white space after the key: the colon's.
      {"line feed between key and colon", "{\"a\": 1,\n \"a\"\n\n : 2}", "a", 4},
      {"in a large object",
       [] {
         std::string t = "{";
         for (int i = 0; i < 40; ++i) t += "\"k" + std::to_string(i) + "\": 0,\n";
         return t + "\"k7\": 1}";
       }(),
       "k7", 41},
  };
  for (const Twice& c : cases) {
    auto r = json::parse(c.text);
    ASSERT_FALSE(r.has_value()) << c.name;
    EXPECT_EQ(r.error().kind, ParseError::Kind::Twice) << c.name;
    EXPECT_EQ(r.error().key, c.key) << c.name;
    EXPECT_EQ(r.error().line, c.line) << c.name;
    EXPECT_EQ(r.error().message, "written twice: " + c.key) << c.name;
  }
  // Keys compare exactly: letter case makes another key.
  EXPECT_TRUE(json::parse(R"({"case": 1, "Case": 2})").has_value());
  // An earlier syntax fault wins over a later key written twice.
  auto r = json::parse("{\"a\": 01, \"a\": 1}");
  // The fault in 01 stops the reading before the second key is reached.
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().kind, ParseError::Kind::Syntax);
}

// Keys are compared only with those of their own object, however the objects nest and
// however many keys they have.
TEST(Parse, NestedObjectsKeepTheirKeysApart) {
  // All open objects share one member stack in the reader. Each outer key therefore holds an
  // object with the same key inside, two levels deep, and "last" is used at all levels. The outer
  // object also grows past the scan limit, so its index must keep pointing at the right members
  // while nested ones come and go.
  std::string t = "{";
  for (int i = 0; i < 40; ++i) {
    const std::string k = "\"k" + std::to_string(i) + "\"";
    t += k + ": {" + k + ": [{" + k + ": 1, \"last\": 2}], \"last\": {}},\n";
  }
  // `t` ends in a comma and is left open, so it can be closed in two ways: here with a key new to
  // the outer object, making 41, and below with one it already has.
  auto v = json::parse(t + "\"last\": 0}");
  ASSERT_TRUE(v.has_value()) << v.error().message;
  ASSERT_EQ(v->as_object().size(), 41u);
  EXPECT_EQ(json::write_compact(*v->as_object().find("k5")),
            R"({"k5":[{"k5":1,"last":2}],"last":{}})");
  auto twice = json::parse(t + "\"k39\": 0}");
  ASSERT_FALSE(twice.has_value());
  EXPECT_EQ(twice.error().kind, ParseError::Kind::Twice);
  EXPECT_EQ(twice.error().key, "k39");
  EXPECT_EQ(twice.error().line, 41u);
}

// The second "format" hands its value to the first entry and is dropped, so 6 stands before "b".
// The object of 41 written keys repeats this through the hash index and keeps 40.
TEST(Parse, LenientReadingLetsTheLastOfTwoKeysWinInTheFirstsPlace) {
  auto v = json::parse(R"({"format": 5, "b": 1, "format": 6})", Keys::LastWins);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(json::write_compact(*v), R"({"format":6,"b":1})");
  std::string big = "{";
  for (int i = 0; i < 40; ++i) big += "\"k" + std::to_string(i) + "\": 0, ";
  big += "\"k3\": 9}";
  auto w = json::parse(big, Keys::LastWins);
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->as_object().size(), 40u);
  EXPECT_EQ(*w->as_object().find("k3"), Value(9));
}

// nested(2, '[', ']') gives "[[]]".
std::string nested(std::size_t depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

TEST(Parse, AllowsNestingTo127LevelsAndRefusesThe128th) {
  EXPECT_TRUE(json::parse(nested(127, '[', ']')).has_value());
  auto r = json::parse(nested(128, '[', ']'));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().kind, ParseError::Kind::Syntax);

  // Only lists and objects count as levels: the innermost 1 adds none, so 127 objects pass, and
  // one more around them is refused.
  std::string objects;
  for (int i = 0; i < 127; ++i) objects += "{\"a\":";
  EXPECT_TRUE(json::parse(objects + "1" + std::string(127, '}')).has_value());
  EXPECT_FALSE(json::parse("{\"a\":" + objects + "1" + std::string(128, '}')).has_value());

  // Deep hostile input fails fast on the line of the first level too many, without running
  // out of stack.
  std::string deep(100001, '[');
  deep[0] = '\n';
  auto d = json::parse(deep);
  ASSERT_FALSE(d.has_value());
  EXPECT_EQ(d.error().line, 2u);
}

struct NumberCase {
  const char* text;
  // Checked apart from the value, because the kind decides which accessor fits.
  Value::Kind kind;
  Value value;
};

TEST(Parse, ClassesNumbersAtThe64BitEdges) {
  // A whole number is kept as an integer while it fits: unsigned up to 2^64 - 1, negative down to
  // -2^63. One step past either edge it becomes a double. Numbers too small for a double turn into
  // a zero with their sign, and a zero stays zero whatever its exponent.
  const NumberCase cases[] = {
      {"0", Value::Kind::U64, Value(std::uint64_t{0})},
      {"18446744073709551615", Value::Kind::U64, Value(UINT64_MAX)},
      {"18446744073709551616", Value::Kind::Double, Value(18446744073709551616.0)},
      {"9223372036854775807", Value::Kind::U64, Value(std::uint64_t{INT64_MAX})},
      {"-1", Value::Kind::I64, Value(std::int64_t{-1})},
      {"-9223372036854775808", Value::Kind::I64, Value(INT64_MIN)},
      {"-9223372036854775809", Value::Kind::Double, Value(-9223372036854775809.0)},
      // A whole number is unsigned when it isn't negative, and "-0" isn't.
      {"-0", Value::Kind::U64, Value(std::uint64_t{0})},
      {"-0.0", Value::Kind::Double, Value(-0.0)},
      {"-0e0", Value::Kind::Double, Value(-0.0)},
      {"1.0", Value::Kind::Double, Value(1.0)},
      {"1e2", Value::Kind::Double, Value(100.0)},
      {"2.5", Value::Kind::Double, Value(2.5)},
      {"1e-400", Value::Kind::Double, Value(0.0)},
      {"-1e-400", Value::Kind::Double, Value(-0.0)},
      {"0.000e999999999999", Value::Kind::Double, Value(0.0)},
      {"1.7976931348623157e308", Value::Kind::Double, Value(1.7976931348623157e308)},
  };
  for (const NumberCase& c : cases) {
    auto v = json::parse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(v->kind(), c.kind) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  // 0.0 and -0.0 compare equal as doubles, so the sign bit has to be asked for itself.
  EXPECT_TRUE(std::signbit(json::parse("-0.0")->as_double()));
  EXPECT_TRUE(std::signbit(json::parse("-0e0")->as_double()));
  EXPECT_FALSE(json::parse("1.8e308").has_value());
  // The exponent has more digits than 64 bits can hold; the reader stops adding digits early, and
  // the number still counts as too large.
  EXPECT_FALSE(json::parse("1e99999999999999999999").has_value());
}

TEST(Parse, AnnotatesValuesWithTheirLinesAndColumns) {
  auto v = json::parse("{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\"\n  : true\n}\n");
  ASSERT_TRUE(v.has_value());
  const json::Object& o = v->as_object();
  EXPECT_EQ(v->line(), 1u);
  EXPECT_EQ(v->end_line(), 8u);
  // The white space after the closing brace is skipped before this place is taken.
  EXPECT_EQ(v->after_line(), 9u);
  const Value& a = o[0].value;
  EXPECT_EQ(o[0].key_line, 2u);
  EXPECT_EQ(a.line(), 2u);
  EXPECT_EQ(a.end_line(), 5u);
  EXPECT_EQ(a.after_line(), 5u);  // its comma
  EXPECT_EQ(a.as_array()[1].line(), 4u);
  EXPECT_EQ(a.as_array()[1].after_line(), 5u);  // the closing bracket
  EXPECT_EQ(o[1].key_line, 7u);                 // past the white space before the colon
  EXPECT_EQ(o[1].value.after_line(), 8u);

  using json::Spot;
  EXPECT_EQ(v->spot(), (Spot{1, 1}));
  EXPECT_EQ(v->end_spot(), (Spot{8, 1}));
  EXPECT_EQ(v->after_spot(), (Spot{9, 1}));
  // A key's place is its colon: two spaces and the three characters of "a" put it in column 6.
  EXPECT_EQ(o[0].key_spot(), (Spot{2, 6}));
  EXPECT_EQ(a.spot(), (Spot{2, 8}));
  EXPECT_EQ(a.end_spot(), (Spot{5, 3}));
  EXPECT_EQ(a.after_spot(), (Spot{5, 4}));
  EXPECT_EQ(a.as_array()[1].spot(), (Spot{4, 5}));
  // A value of one character starts and ends at the same place.
  EXPECT_EQ(a.as_array()[1].end_spot(), (Spot{4, 5}));
  EXPECT_EQ(a.as_array()[1].after_spot(), (Spot{5, 3}));
  EXPECT_EQ(o[1].key_spot(), (Spot{7, 3}));
  EXPECT_EQ(o[1].value.spot(), (Spot{7, 5}));
  // The end is the last character itself, not the one after: true fills columns 5 to 8.
  EXPECT_EQ(o[1].value.end_spot(), (Spot{7, 8}));
}

}  // namespace
