#include "json/write.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "json/parse.hpp"

namespace {

using json::Value;

TEST(Write, PrettyFormIsByteExact) {
  json::Object job;
  job.push_back("format", 6);
  job.push_back("case", "2026-10-02_main-floor");
  job.push_back("turn", 0);
  job.push_back("sections", json::Array{});
  job.push_back("numbers", "walls");
  EXPECT_EQ(json::write_pretty(Value(job)),
            "{\n"
            "  \"format\": 6,\n"
            "  \"case\": \"2026-10-02_main-floor\",\n"
            "  \"turn\": 0,\n"
            "  \"sections\": [],\n"
            "  \"numbers\": \"walls\"\n"
            "}");
}

TEST(Write, PrettyFormNestsContainersOnTheLineOfTheirKey) {
  json::Object header;
  header.push_back("b", json::Object{});
  header.push_back("a", json::Array{true, "x", json::Array{json::Object{{"k", nullptr}}}});
  EXPECT_EQ(json::write_pretty(Value(header)),
            "{\n"
            "  \"b\": {},\n"
            "  \"a\": [\n"
            "    true,\n"
            "    \"x\",\n"
            "    [\n"
            "      {\n"
            "        \"k\": null\n"
            "      }\n"
            "    ]\n"
            "  ]\n"
            "}");
  std::string at_depth;
  json::append_pretty(at_depth, Value(json::Array{1}), 2);
  EXPECT_EQ(at_depth, "[\n      1\n    ]");
}

TEST(Write, CompactFormHasNoWhiteSpace) {
  auto v = json::parse(R"( { "a" : [ 1 , -2 , 2.5 , null , true ] , "b" : { } , "c" : [ ] } )");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(json::write_compact(*v), R"({"a":[1,-2,2.5,null,true],"b":{},"c":[]})");
}

TEST(Write, EscapesOnlyQuoteBackslashAndControlCharacters) {
  std::string text = "\"\\\t\n\r\b\f\x01\x1f/\x7f\xc3\xa9\xf0\x9f\x98\x80";
  text.push_back('\0');
  EXPECT_EQ(json::write_compact(Value(text)),
            "\"\\\"\\\\\\t\\n\\r\\b\\f\\u0001\\u001f/\x7f\xc3\xa9\xf0\x9f\x98\x80\\u0000\"");
  auto back = json::parse(json::write_compact(Value(text)));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->as_string(), text);
}

struct DoubleCase {
  double value;
  const char* text;
};

TEST(Write, DoublesInTheShortestFormThatReadsBack) {
  const DoubleCase cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1.0, "1.0"},
      {6.0, "6.0"},
      {2.5, "2.5"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {123.456, "123.456"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e16"},
      {1.5e16, "1.5e16"},
      {18446744073709551616.0, "1.8446744073709552e19"},
      {1e300, "1e300"},
      {1e-5, "0.00001"},
      {1.25e-5, "0.0000125"},
      {1e-6, "1e-6"},
      {1.5e-7, "1.5e-7"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e308"},
  };
  for (const DoubleCase& c : cases) {
    EXPECT_EQ(json::double_text(c.value), c.text) << c.text;
    auto back = json::parse(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(back->kind(), Value::Kind::Double) << c.text;
    EXPECT_EQ(back->as_double(), c.value) << c.text;
  }
}

struct ReadNumberCase {
  const char* text;
  const char* written;  // compact form of the value read
  bool kept;            // whether the value keeps its text
};

// The rule is the value, not the spelling: a number keeps its text only when the shortest
// digits of its double are another number. So 1.00 and 1e2, which a double holds exactly,
// are written in the usual form, while digits past a double's reach come back as read.
TEST(Write, NumbersADoubleCannotHoldAreWrittenAsRead) {
  const ReadNumberCase cases[] = {
      {"12345678901234567890123", "12345678901234567890123", true},
      {"-12345678901234567890123", "-12345678901234567890123", true},
      // 2^64: the double is exact, but its shortest digits are another number.
      {"18446744073709551616", "18446744073709551616", true},
      // The double isn't 10^23, but its shortest digits are.
      {"100000000000000000000000", "1e23", false},
      {"3.14159265358979323846264", "3.14159265358979323846264", true},
      {"0.10000000000000000000001", "0.10000000000000000000001", true},
      {"9007199254740993.0", "9007199254740993.0", true},
      {"1e-400", "1e-400", true},  // too small: the double is 0
      {"-1E-400", "-1E-400", true},
      {"0.1", "0.1", false},
      {"0.30000000000000004", "0.30000000000000004", false},
      {"1.00", "1.0", false},
      {"1e2", "100.0", false},
      {"1E+2", "100.0", false},
      {"2.50e-3", "0.0025", false},
      {"-0e0", "-0.0", false},
      {"-0.000e5", "-0.0", false},
      {"0.000e999999999999", "0.0", false},
      {"1.7976931348623157e308", "1.7976931348623157e308", false},
  };
  for (const ReadNumberCase& c : cases) {
    auto v = json::parse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    ASSERT_EQ(v->kind(), Value::Kind::Double) << c.text;
    EXPECT_EQ(v->number_text() != nullptr, c.kept) << c.text;
    EXPECT_EQ(json::write_compact(*v), c.written) << c.text;
    EXPECT_EQ(json::write_pretty(*v), c.written) << c.text;
    // Equality stays on the double: the text changes nothing but how the number is written.
    EXPECT_EQ(*v, Value(v->as_double())) << c.text;
    auto back = json::parse(json::write_compact(*v));
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_TRUE(json::identical(*back, *v)) << c.text;
    EXPECT_EQ(json::write_compact(*back), c.written) << c.text;
  }
  // Values built in code never carry a text; copies of a read one keep it.
  EXPECT_EQ(Value(1.2345678901234568e22).number_text(), nullptr);
  EXPECT_EQ(json::write_compact(Value(1.2345678901234568e22)), "1.2345678901234568e22");
  const Value list = *json::parse("[12345678901234567890123]");
  const Value copy = list;
  EXPECT_EQ(json::write_pretty(copy), "[\n  12345678901234567890123\n]");
  // Out of range is still a fault, not a kept text.
  auto huge = json::parse("[\n1e400]");
  ASSERT_FALSE(huge.has_value());
  EXPECT_EQ(huge.error().line, 2u);
  EXPECT_EQ(huge.error().message, "number out of range");
}

TEST(Write, WholeNumbersAsPlainDigits) {
  EXPECT_EQ(json::write_compact(
                Value(json::Array{Value(UINT64_MAX), Value(INT64_MIN), Value(0), Value(-1)})),
            "[18446744073709551615,-9223372036854775808,0,-1]");
  // "-0" is read as the whole number 0 and written as such.
  EXPECT_EQ(json::write_compact(*json::parse("[-0,-0.0]")), "[0,-0.0]");
}

TEST(Write, PrettyTextReadsAndWritesBackByteForByte) {
  const std::string text =
      "{\n"
      "  \"format\": 6,\n"
      "  \"case\": \"\\\"x\\\" \\\\ \\t \xc3\xa9 / \\u001b\",\n"
      "  \"header\": {\n"
      "    \"z\": [\n"
      "      1.5e-7,\n"
      "      -0.0,\n"
      "      100.0,\n"
      "      18446744073709551615,\n"
      "      -9223372036854775808,\n"
      "      {},\n"
      "      []\n"
      "    ],\n"
      "    \"a\": null\n"
      "  },\n"
      "  \"sections\": []\n"
      "}";
  auto v = json::parse(text);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(json::write_pretty(*v), text);
}

}  // namespace
