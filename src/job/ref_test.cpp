#include "job/ref.hpp"

#include <gtest/gtest.h>

#include <string>

#include "job/sheet_testing.hpp"

namespace job {
namespace {

using testing::compact;
using testing::read;
using testing::refusal;
using testing::rewritten;

TEST(Ref, ReadsEachFormAndWritesItBack) {
  const testing::Rewrite cases[] = {
      {R"("a")", R"("a")"},
      {R"("")", R"("")"},
      {R"([])", R"([])"},
      {R"(["a", ["b", "c"]])", R"(["a",["b","c"]])"},
      // An array is a list whenever every member is a reference...
      {R"(["a", "left", "3'4"])", R"(["a","left","3'4"])"},
      // ...and only otherwise the array form of a through step.
      {R"(["a", "left", null])", R"({"through":"a","toward":"left"})"},
      {R"([["a", "b"], {"up": null}, "0'4"])",
       R"({"through":["a","b"],"toward":"up","wall":"0'4"})"},
      {R"([{"through": "a", "toward": "up"}, "down", null])",
       R"({"through":{"through":"a","toward":"up"},"toward":"down"})"},
      {R"({"wall": null, "toward": "right", "through": "a"})",
       R"({"through":"a","toward":"right"})"},
      {R"({"through": ["a", "b"], "toward": "down", "wall": "not a length"})",
       R"({"through":["a","b"],"toward":"down","wall":"not a length"})"},
  };
  for (const testing::Rewrite& c : cases) EXPECT_EQ(rewritten<Ref>(c.text), c.written) << c.text;
}

TEST(Ref, AnythingThatIsNoReferenceGetsTheOneMessage) {
  const std::string_view refused[] = {
      "5",
      "null",
      "true",
      R"(["a", 5])",
      R"([["a", 5]])",
      // A through step with an extra key, without its direction, or with a bad one.
      R"({"through": "a", "toward": "left", "colour": 1})",
      R"({"through": "a"})",
      R"({"through": "a", "toward": "Left"})",
      R"({"through": "a", "toward": "left", "wall": 4})",
      R"({"through": 5, "toward": "left"})",
      R"([5, "left", null])",
      R"(["a", "sideways", null])",
      R"(["a", "left", null, null])",
  };
  for (std::string_view text : refused) EXPECT_EQ(refusal<Ref>(text), ref_refused) << text;
}

// Each level of [inner, "left", null] could be a list or a through step; a reader that tried
// both on the whole inner value would double its work per level.
std::string nested(int levels, std::string_view innermost) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "[";
  text += innermost;
  for (int i = 0; i < levels; ++i) text += ", \"left\", null]";
  return text;
}

TEST(Ref, DeeplyNestedThreeElementArraysReadOnce) {
  std::expected<Ref, json::Error> r = read<Ref>(nested(126, R"("a")"));
  ASSERT_TRUE(r.has_value()) << r.error().message;
  int depth = 0;
  const Ref* at = &*r;
  while (const Through* t = at->through()) {
    ++depth;
    at = &*t->through;
  }
  EXPECT_EQ(depth, 126);
  EXPECT_EQ(*at, Ref("a"));

  // The same nest with a member that is no reference at the bottom fails all the way up.
  EXPECT_EQ(refusal<Ref>(nested(126, "5")), ref_refused);
  // And a nest of lists whose last member fails at every level.
  std::string lists;
  for (int i = 0; i < 126; ++i) lists += "[\"a\", ";
  lists += "5";
  for (int i = 0; i < 126; ++i) lists += ", \"left\"]";
  EXPECT_EQ(refusal<Ref>(lists), ref_refused);
}

TEST(Ref, ComparesByFormAndContent) {
  EXPECT_NE(Ref("a"), Ref(Ref::List{"a"}));
  EXPECT_NE(through("a", Toward::left), through("a", Toward::left, "0'4"));
  EXPECT_NE(through("a", Toward::left), through("a", Toward::right));
  EXPECT_EQ(through(Ref::List{"a", through("b", Toward::up)}, Toward::down),
            through(Ref::List{"a", through("b", Toward::up)}, Toward::down));
}

TEST(Ref, CopiesDeeply) {
  Ref original = through(Ref::List{"a", through("b", Toward::up, "0'6")}, Toward::down);
  Ref copy = original;
  EXPECT_EQ(copy, original);
  auto& inner = std::get<Ref::List>(std::get<Through>(copy.form).through->form);
  std::get<Through>(inner[1].form).wall = "0'4";
  EXPECT_NE(copy, original);
  EXPECT_EQ(compact(original),
            R"({"through":["a",{"through":"b","toward":"up","wall":"0'6"}],"toward":"down"})");
}

TEST(Ref, ListsTheMarksItUsesInOrder) {
  Ref r = Ref::List{"a", through(Ref::List{"b", "c"}, Toward::left), "a"};
  std::vector<std::string_view> marks = marks_of(r);
  EXPECT_EQ(marks, (std::vector<std::string_view>{"a", "b", "c", "a"}));
  EXPECT_TRUE(marks_of(Ref::List{}).empty());
}

TEST(Corner, ReadsObjectAndArrayForms) {
  EXPECT_EQ(rewritten<Corner>(R"({"y": ["b", "c"], "x": "a"})"), R"({"x":"a","y":["b","c"]})");
  EXPECT_EQ(rewritten<Corner>(R"(["a", ["b", "up", null]])"),
            R"({"x":"a","y":{"through":"b","toward":"up"}})");
}

TEST(Corner, Refusals) {
  const testing::Refusal cases[] = {
      {R"({"x": 5, "y": "b"})", ref_refused},
      {R"({"x": null, "y": "b"})", ref_refused},
      {R"({"x": "a"})", "missing field `y`"},
      {R"({})", "missing field `x`"},
      {R"({"x": "a", "z": "b"})", "unknown field `z`, expected `x` or `y`"},
      {R"(["a"])", "invalid length 1, expected struct Corner with 2 elements"},
      {R"(["a", "b", "c"])", "invalid length 3, expected fewer elements in array"},
      {R"("a")", "invalid type: string \"a\", expected struct Corner"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Corner>(c.text), c.message) << c.text;
}

TEST(Corner, PlacesABadReferenceAfterItsValue) {
  std::expected<Corner, json::Error> r =
      read<Corner>("{\n  \"x\": [\n    5\n  ],\n  \"y\": \"b\"\n}");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message, ref_refused);
  EXPECT_EQ(r.error().line, 4u);  // the comma after the whole reference
}

}  // namespace
}  // namespace job
