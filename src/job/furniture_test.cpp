/*
 * Pins the exact texts, lengths and refusal sentences of furniture: sizes and spots read from text
 * and written back, the JSON forms, the step between a piece and its filed form, and the words
 * shown to the user. Lengths are in sixteenths of an inch, so a foot is 192. The JSON tables go
 * through the helpers of sheet_testing.hpp; the other tests call the code directly.
 */
#include "job/furniture.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "job/sheet_testing.hpp"

namespace job::furniture {
namespace {

constexpr const char* too_big = "A piece of furniture is at most 100'0 wide or deep.";
constexpr const char* zero = "A piece of furniture can't be 0 wide or deep.";
// Ends the refusals that concern the form of a typed text, not those that concern its value; the
// leading blank joins the two sentences.
constexpr const char* feet_hint = " Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".";

// Callers must pass sizes that Size::parse accepts, since the results are dereferenced at once.
Furniture piece(std::string name, std::string_view width, std::string_view depth) {
  return Furniture{std::move(name), *Size::parse(width), *Size::parse(depth), Spot{}, Turned::no};
}

TEST(DetailsFurnitureSize, Of) {
  EXPECT_EQ(Size::of(units::Length{0}), (Size{"0'0 1/16", units::Length{1}}));
  EXPECT_EQ(Size::of(units::Length{-500}), (Size{"0'0 1/16", units::Length{1}}));
  EXPECT_EQ(Size::of(units::Length{20'000}), (Size{"100'0", units::Length{19'200}}));
  EXPECT_EQ(Size::of(units::Length{576}), (Size{"3'0", units::Length{576}}));
}

// Every text Size::of writes must read back as the same size, or a saved job could no longer
// be opened.
TEST(DetailsFurnitureSize, EverySizeTheWriterMakesReadsBack) {
  for (std::int64_t v = 1; v <= most_size; ++v) {
    const Size s = Size::of(units::Length{v});
    auto back = Size::parse(s.text);
    // The streamed back.error() is evaluated only when the assertion fails, which it must be:
    // asking an expected that holds a value for its error is undefined.
    ASSERT_TRUE(back.has_value()) << v << " " << s.text << ": " << back.error();
    ASSERT_EQ(*back, s) << v << " " << s.text;
  }
}

TEST(DetailsFurnitureSize, Parse) {
  struct Case {
    const char* typed;
    const char* text;     // kept text, or the refusal
    std::int64_t length;  // 0: refused
  };
  // "7 2" is 7 feet 2 inches, 86 x 16 = 1376, and "12.5'" is 150 inches, 2400. "100'0 1/16" is
  // 19,201, one over the limit. "-3" is turned down by the length reader before the check for 0 is
  // reached, so its sentence differs.
  const Case cases[] = {
      {"  3 ", "3", 576},         {"7 2", "7 2", 1376},
      {"36\"", "36\"", 576},      {"12.5'", "12.5'", 2400},
      {"100'0", "100'0", 19'200}, {"0", zero, 0},
      {"0'0", zero, 0},           {"100'0 1/16", too_big, 0},
      {"101", too_big, 0},        {"-3", "A length can't be less than 0.", 0},
      {"", "Type a length.", 0},  {"sofa", "Can't read \"sofa\".", 0},
  };
  for (const Case& c : cases) {
    auto s = Size::parse(c.typed);
    if (c.length != 0) {
      ASSERT_TRUE(s.has_value()) << c.typed << ": " << s.error();
      EXPECT_EQ(s->text, c.text);
      EXPECT_EQ(s->length.v, c.length);
    } else {
      ASSERT_FALSE(s.has_value()) << c.typed;
      // The rows hold only the start of the refusals that close with the typing hint; the rest is
      // added before comparing.
      std::string want = c.text;
      if (want == "Type a length." || want.starts_with("Can't read")) want += feet_hint;
      EXPECT_EQ(s.error(), want) << c.typed;
    }
  }
  // Same length, different texts: different sizes.
  EXPECT_NE(*Size::parse("36\""), *Size::parse("3'0"));
}

TEST(DetailsFurnitureSpot, FromAndToTexts) {
  auto s = Spot::from_texts(" -3'4", "12'0");
  ASSERT_TRUE(s.has_value()) << s.error();
  // 3'4 is 40 inches, 40 x 16 = 640; 12'0 is 12 x 192 = 2304.
  EXPECT_EQ(s->x.v, -640);
  EXPECT_EQ(s->y.v, 2304);
  EXPECT_EQ(s->texts(), (std::array<std::string, 2>{"-3'4", "12'0"}));

  // The sentence quotes the text trimmed, so " 3 ft " is expected as "3 ft".
  auto spot_message = [](std::string_view t) {
    return "Can't read \"" + std::string(t) +
           "\" as a spot. Write it as a drawn corner is: 3'4, -12'0.";
  };
  struct Bad {
    const char* x;
    const char* y;
    std::string message;
  };
  // "12 6" is accepted as a size but not as a spot. With "bad" and "worse" only x is named, since
  // y isn't read once x has failed. A lone "-" is quoted whole, although what from_str refused was
  // the empty rest.
  const Bad cases[] = {
      {"--1'0", "0'0", spot_message("--1'0")}, {"12 6", "0'0", spot_message("12 6")},
      {"0'0", " 3 ft ", spot_message("3 ft")}, {"bad", "worse", spot_message("bad")},
      {"", "0'0", spot_message("")},           {"-", "0'0", spot_message("-")},
  };
  for (const Bad& c : cases) {
    auto r = Spot::from_texts(c.x, c.y);
    ASSERT_FALSE(r.has_value()) << c.x;
    EXPECT_EQ(r.error(), c.message);
  }
  // The most negative coordinate has no magnitude; its text still reads back.
  const Spot extreme{units::Length{std::numeric_limits<std::int64_t>::min()}, units::Length{0}};
  auto t = extreme.texts();
  // Checks only that the text reads: it stands for a magnitude one sixteenth short, so the value
  // read differs from the one written.
  EXPECT_TRUE(Spot::from_texts(t[0], t[1]).has_value());
}

using testing::Case;
using testing::run;

TEST(DetailsFurniture, ReadTable) {
  // The last value tells whether the middle text is the JSON written back or the refusal. Sizes
  // are stored trimmed but otherwise as typed (" 3 " becomes "3", "6 8" stays), while spots are
  // rewritten from their lengths. The array form may stop after `at`, as `turned` has a default,
  // but not after `depth`. An unknown key is reported ahead of absent required ones: the `room`
  // row lacks width, depth and at too.
  const Case cases[] = {
      {R"({"name": "Sofa", "width": "7'0", "depth": " 3 ", "at": ["1'0", "-2'0 1/2"]})",
       R"({"name":"Sofa","width":"7'0","depth":"3","at":["1'0","-2'0 1/2"]})", true},
      {R"({"name": "", "width": "1", "depth": "1", "at": [" -0'0", "0'0"], "turned": 0})",
       R"({"name":"","width":"1","depth":"1","at":["0'0","0'0"]})", true},
      {R"({"name": "Bed", "width": "5", "depth": "6 8", "at": ["0'0", "0'0"], "turned": 90})",
       R"({"name":"Bed","width":"5","depth":"6 8","at":["0'0","0'0"],"turned":90})", true},
      {R"(["T", "6", "3 6", ["0'0", "0'0"]])",
       R"({"name":"T","width":"6","depth":"3 6","at":["0'0","0'0"]})", true},
      {R"({"width": "1", "depth": "1", "at": ["0'0", "0'0"]})", "missing field `name`", false},
      {R"({"name": null, "width": "1", "depth": "1", "at": ["0'0", "0'0"]})",
       "invalid type: null, expected a string", false},
      {R"({"name": "a", "width": "0", "depth": "1", "at": ["0'0", "0'0"]})", zero, false},
      {R"({"name": "a", "width": "1", "depth": "101", "at": ["0'0", "0'0"]})", too_big, false},
      {R"({"name": "a", "width": "1", "depth": "1", "at": ["0'0", "12 6"]})",
       "Can't read \"12 6\" as a spot. Write it as a drawn corner is: 3'4, -12'0.", false},
      {R"({"name": "a", "width": "1", "depth": "1", "at": ["0'0"]})",
       "invalid length 1, expected an array of length 2", false},
      {R"({"name": "a", "width": "1", "depth": "1", "at": ["0'0", "0'0", "0'0"]})",
       "invalid length 3, expected fewer elements in array", false},
      {R"({"name": "a", "width": "1", "depth": "1", "at": [0, "0'0"]})",
       "invalid type: integer `0`, expected a string", false},
      {R"({"name": "a", "width": "1", "depth": "1", "at": ["0'0", "0'0"], "turned": 45})",
       "A piece of furniture is turned 0 or 90 (degrees), not 45.", false},
      {R"({"name": "a", "width": "1", "depth": "1", "at": ["0'0", "0'0"], "turned": 65536})",
       "invalid value: integer `65536`, expected u16", false},
      {R"({"name": "a", "width": "1", "depth": "1", "at": ["0'0", "0'0"], "turned": 90.0})",
       "invalid type: floating point `90.0`, expected u16", false},
      {R"({"name": "a", "width": "1", "depth": "1", "at": ["0'0", "0'0"], "turned": null})",
       "invalid type: null, expected u16", false},
      {R"({"name": "a", "width": 1, "depth": "1", "at": ["0'0", "0'0"]})",
       "invalid type: integer `1`, expected a string", false},
      {R"({"name": "a", "room": "r"})",
       "unknown field `room`, expected one of `name`, `width`, `depth`, `at`, `turned`", false},
      {R"(["a", "1", "1"])", "invalid length 3, expected struct Furniture with 5 elements", false},
  };
  for (const Case& c : cases) run<Furniture>(c, testing::Reread::yes);
}

TEST(DetailsPlacedFurniture, ReadTable) {
  // The room's key comes first in the array form, so the three values in the last row reach only
  // as far as width.
  const Case cases[] = {
      {R"({"room": "Den", "name": "Sofa", "width": "7'0", "depth": "3'0", "at": ["0'0", "0'0"]})",
       R"({"room":"Den","name":"Sofa","width":"7'0","depth":"3'0","at":["0'0","0'0"]})", true},
      {R"({"name": "Sofa", "width": "7'0", "depth": "3'0", "at": ["0'0", "0'0"]})",
       "missing field `room`", false},
      {R"(["Den", "Sofa", "7'0"])",
       "invalid length 3, expected struct PlacedFurniture with 6 elements", false},
  };
  for (const Case& c : cases) run<PlacedFurniture>(c, testing::Reread::yes);
}

TEST(DetailsFurniture, PlacedAndPiece) {
  const Furniture sofa = piece("Sofa", "7'0", "3'0");
  const PlacedFurniture placed = sofa.placed("r1");
  EXPECT_EQ(placed.room, "r1");
  EXPECT_EQ(placed.piece(), sofa);

  std::optional<std::vector<PlacedFurniture>> list;
  EXPECT_TRUE(placed_furniture(list, "A").empty());
  list = std::vector<PlacedFurniture>{piece("1", "1", "1").placed("A"),
                                      piece("2", "1", "1").placed("B"),
                                      piece("3", "1", "1").placed("A")};
  // The second match keeps 2, its position in the whole list, where counting matches would give 1.
  auto a = placed_furniture(list, "A");
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].first, 0u);
  EXPECT_EQ(a[0].second.name, "1");
  EXPECT_EQ(a[1].first, 2u);
  EXPECT_EQ(a[1].second.name, "3");
  EXPECT_TRUE(placed_furniture(list, "a").empty());
  EXPECT_TRUE(placed_furniture(list, "C").empty());
}

TEST(DetailsFurniture, CalledAndLabel) {
  struct W {
    const char* name;
    const char* called;
  };
  // A first capital is lowered when the name has no other: "King bed" changes, while "TV stand"
  // and "Grandma's Chair" hold two and stay. U+0130 lowers to two code points, an i and a
  // combining dot, so the result can take more bytes than the name did.
  const W cases[] = {
      {"Sofa", "the sofa"},
      {"sofa", "the sofa"},
      {"  Sofa  ", "the sofa"},
      {"King bed", "the king bed"},
      {"A", "the a"},
      {"TV stand", "the TV stand"},
      {"Grandma's Chair", "the Grandma's Chair"},
      {"e-reader desk", "the e-reader desk"},
      {"2 seat sofa", "the 2 seat sofa"},
      {"\u00C9lan chair", "the \u00E9lan chair"},
      {"\u00C9LAN chair", "the \u00C9LAN chair"},
      {"\u0130stanbul rug", "the i\u0307stanbul rug"},
      {"\u03A3ofa", "the \u03C3ofa"},  // a lone capital sigma lowers to the plain sigma
      // Circled capitals and Roman numerals are not letters, so they are neither lowered nor
      // count as a second capital.
      {"\u24B6 sofa", "the \u24B6 sofa"},
      {"\u216B chair", "the \u216B chair"},
      {"Sofa \u24B7", "the sofa \u24B7"},
      {"Bed \u2161", "the bed \u2161"},
      {"   ", "the furniture"},
      {"Furniture", "the furniture"},
  };
  for (const W& c : cases) EXPECT_EQ(piece(c.name, "3'0", "3'0").called(), c.called) << c.name;

  EXPECT_EQ(piece("   ", "3'0", "3'0").label(), "3'0 x 3'0");
  EXPECT_EQ(piece(" Sofa ", "7'0", "3'0").label(), "Sofa 7'0 x 3'0");
  // The label repeats the typed "7 2", not its sheet form 7'2.
  EXPECT_EQ(piece("Sofa", "7 2", "3'0").label(), "Sofa 7 2 x 3'0");
  // The change to "Other" belongs to starter_words alone; a piece's label keeps the name.
  EXPECT_EQ(piece("Furniture", "3'0", "3'0").label(), "Furniture 3'0 x 3'0");
}

TEST(DetailsFurniture, Starters) {
  // Matched to the starters by position, so both lists must keep the same order. 1216 sixteenths
  // are 76 inches, 6'4, and 1280 are 80 inches, 6'8.
  const char* words[] = {
      "Sofa 7'0 x 3'0",  "Loveseat 5'0 x 3'0", "Queen bed 5'0 x 6'8", "King bed 6'4 x 6'8",
      "Table 6'0 x 3'6", "Dresser 5'0 x 1'8",  "Other 3'0 x 3'0",
  };
  ASSERT_EQ(starters.size(), 7u);
  for (std::size_t i = 0; i < starters.size(); ++i) EXPECT_EQ(starter_words(starters[i]), words[i]);
  EXPECT_EQ(starters[6].name, "Furniture");
  // The change to "Other" needs an exact match: with a blank at its end the name is kept, and that
  // blank plus the format's own make two in a row.
  EXPECT_EQ(starter_words(Starter{"Furniture ", units::Length{576}, units::Length{576}}),
            "Furniture  3'0 x 3'0");
}

}  // namespace
}  // namespace job::furniture
