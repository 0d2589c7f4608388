// The record kit's worked example: a small record declared in a few lines, read from an
// object and from an array, refused with the family's messages, and written back.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/parse.hpp"
#include "json/record.hpp"
#include "json/write.hpp"

namespace shop {

// json_enum below lists names without numbers, so its order has to follow these enumerators: cut
// is 0, loop is 1.
enum class Pile { cut, loop };

// A Roll holds further Rolls, which std::vector permits while the type is still incomplete. The
// defaulted comparison therefore goes down through nested offcuts too.
struct Roll {
  std::string name;
  std::optional<std::string> width;
  bool remnant = false;
  std::vector<Roll> offcuts;
  Pile pile = Pile::cut;
  friend bool operator==(const Roll&, const Roll&) = default;
};

// The names have static storage because the span returned only points at them; a local array would
// be gone by the time the caller read it.
std::span<const std::string_view> json_enum(json::Tag<Pile>) {
  static constexpr std::string_view names[] = {"cut", "loop"};
  return names;
}

// The order of this list is part of the format: it sets the positions in the array form, the order
// of written keys and the order of names in the unknown-field message.
const json::Fields<Roll>& json_fields(json::Tag<Roll>) {
  static const json::Fields<Roll> fields{"Roll",
                                         {
                                             json::required("name", &Roll::name),
                                             json::optional("width", &Roll::width),
                                             json::flag("remnant", &Roll::remnant),
                                             json::defaulted("offcuts", &Roll::offcuts),
                                             json::required("pile", &Roll::pile),
                                         }};
  return fields;
}

}  // namespace shop

namespace {

// EXPECT rather than ASSERT, since ASSERT returns without a value and can't be used in a function
// that returns one. On a parse failure the test goes on with a default Value.
json::Value parsed(std::string_view text) {
  auto v = json::parse(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : json::Value();
}

std::string refusal(std::string_view text) {
  auto r = json::from_value<shop::Roll>(parsed(text));
  EXPECT_FALSE(r.has_value()) << text;
  return r ? std::string() : r.error().message;
}

TEST(RecordExample, ReadsTheObjectAndTheArrayForm) {
  auto r = json::from_value<shop::Roll>(parsed(
      R"({"pile": {"loop": null}, "name": "A", "offcuts": [["B", "2'0", true, [], "cut"]]})"));
  ASSERT_TRUE(r.has_value()) << r.error().message;
  shop::Roll b{"B", "2'0", true, {}, shop::Pile::cut};
  EXPECT_EQ(*r, (shop::Roll{"A", std::nullopt, false, {b}, shop::Pile::loop}));
}

TEST(RecordExample, WritesKeysInFieldOrderLeavingOutWhatIsAbsent) {
  shop::Roll roll{"A", std::nullopt, false, {}, shop::Pile::loop};
  // The empty width and the false remnant leave no key, but a defaulted list is written even when
  // it has no entries.
  EXPECT_EQ(json::write_compact(json::to_value(roll)),
            R"({"name":"A","offcuts":[],"pile":"loop"})");
  roll.width = "";
  roll.remnant = true;
  EXPECT_EQ(json::write_compact(json::to_value(roll)),
            R"({"name":"A","width":"","remnant":true,"offcuts":[],"pile":"loop"})");
  auto back = json::from_value<shop::Roll>(json::to_value(roll));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, roll);
}

TEST(RecordExample, RefusesWithTheFamilysMessages) {
  EXPECT_EQ(refusal(R"({"pile": "loop"})"), "missing field `name`");
  EXPECT_EQ(refusal(R"({"name": 5, "pile": "cut"})"),
            "invalid type: integer `5`, expected a string");
  // Name and pile are missing here as well, yet the unknown key is what gets reported.
  EXPECT_EQ(refusal(R"({"colour": 1})"),
            "unknown field `colour`, expected one of `name`, `width`, `remnant`, `offcuts`, "
            "`pile`");
  EXPECT_EQ(refusal(R"(["A"])"), "invalid length 1, expected struct Roll with 5 elements");
  // The length named is 4, not 2: remnant and offcuts may be left off, so the first value really
  // lacking is pile, at index 4.
  EXPECT_EQ(refusal(R"(["A", null])"), "invalid length 4, expected struct Roll with 5 elements");
  EXPECT_EQ(refusal(R"(["A", null, false, [], "cut", 1])"),
            "invalid length 6, expected fewer elements in array");
  EXPECT_EQ(refusal(R"({"name": "A", "pile": "shag"})"),
            "unknown variant `shag`, expected `cut` or `loop`");
  // A flag may be absent, but null doesn't count as absent.
  EXPECT_EQ(refusal(R"({"name": "A", "pile": "cut", "remnant": null})"),
            "invalid type: null, expected a boolean");
  EXPECT_EQ(refusal(R"("A")"), "invalid type: string \"A\", expected struct Roll");
}

TEST(RecordExample, PlacesTheRefusalOnItsLine) {
  auto r =
      json::from_value<shop::Roll>(parsed("{\n  \"name\": \"A\",\n  \"offcuts\": [\n    {\n"
                                          "      \"name\": \"B\"\n    }\n  ],\n"
                                          "  \"pile\": \"cut\"\n}"));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message, "missing field `pile`");
  EXPECT_EQ(r.error().line, 6u);  // the closing brace of the offcut that lacks it
}

}  // namespace
