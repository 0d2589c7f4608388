// The screen look's token reader: the embedded document read whole with the figures its screens
// rely on, and, over small edited documents, each value form and the exact fault texts in order.
#include "app/theme.hpp"

#include <gtest/gtest.h>

#include "design/tokens.hpp"
#include "fonts/embedded.hpp"
#include "report/fonts.hpp"

namespace app::theme {
namespace {

// A document with the given colour tokens, opacity tokens and size tokens, and one of every other
// section; the rest of a real document is not needed by the reader.
std::string document(std::string_view colors, std::string_view opacities = "",
                     std::string_view sizes = "") {
  // Doubled braces are fmt's escape for one literal brace. The fixed "space-3" token gives the
  // tests one dimension outside the `size` table.
  return fmt::format(
      R"({{"color": {{"tokens": [{}]}}, "opacity": {{"tokens": [{}]}},
  "type": {{"groups": []}}, "spacing": {{"tokens": [{{"name": "space-3", "value": "12px"}}]}},
  "radius": {{"tokens": []}}, "size": {{"tokens": [{}]}}}})",
      colors, opacities, sizes);
}

// After a failed read the test is marked failed but goes on with an empty File, so later lookups
// report missing tokens instead of touching an absent value.
Reader reader_of(const std::string& text) {
  std::expected<File, std::string> file = read_file(text);
  EXPECT_TRUE(file.has_value()) << file.error();
  return Reader{{}, file.value_or(File{})};
}

TEST(ThemeTokens, TheEmbeddedDocumentReadsWithoutAFault) {
  std::expected<File, std::string> file = read_file(design::tokens_json());
  ASSERT_TRUE(file.has_value()) << file.error();
  Reader r{{}, *file};
  // Adding a colour token to the embedded document, or removing one, changes this count.
  ASSERT_EQ(r.file.color.tokens.size(), 73u);
  for (const ColorToken& t : r.file.color.tokens) {
    // Resolved colours are opaque and fault_colour has alpha 128, so this alone tells a fault, and
    // it names the token.
    EXPECT_EQ(r.color(t.name, Theme::light).a, 255) << t.name;
    EXPECT_EQ(r.color(t.name, Theme::dark).a, 255) << t.name;
  }
  for (const char* section : {"spacing", "radius", "size"}) {
    const Table& table = std::string_view(section) == "spacing"  ? r.file.spacing
                         : std::string_view(section) == "radius" ? r.file.radius
                                                                 : r.file.size;
    // The number is dropped here; a dimension that doesn't read leaves a sentence in r.errors,
    // which is compared at the end.
    for (const Token& t : table.tokens) r.px(section, t.name);
  }
  EXPECT_EQ(r.color("ink", Theme::light), (Rgba{0x1D, 0x23, 0x29, 255}));
  EXPECT_EQ(r.color("ink", Theme::dark), (Rgba{0xE3, 0xE6, 0xEA, 255}));
  EXPECT_EQ(r.color("room-fill", Theme::light), (Rgba{0xDD, 0xCB, 0xA0, 255}));
  EXPECT_EQ(r.color("this-one", Theme::dark), (Rgba{0x5A, 0xA7, 0xF0, 255}));
  EXPECT_EQ(r.color("hover", Theme::light), (Rgba{0xE3, 0xB3, 0x41, 255}));
  EXPECT_EQ(r.color("window-light", Theme::dark), (Rgba{0xF2, 0xE6, 0xC2, 255}));
  // Alphas are percentages of 255 with the fraction dropped: 45% is 114.75 and gives 114, 35% is
  // 89.25 and gives 89.
  const struct {
    const char* name;
    std::uint8_t light, dark;
  } alphas[] = {{"room-fill", 127, 89},
                {"hover", 114, 45},
                {"room-hover", 178, 255},
                {"window-light", 76, 20}};
  for (const auto& a : alphas) {
    EXPECT_EQ(r.opacity(a.name, Theme::light), a.light) << a.name;
    EXPECT_EQ(r.opacity(a.name, Theme::dark), a.dark) << a.name;
  }
  EXPECT_EQ(r.whole("stroke-control"), 2);
  EXPECT_EQ(r.whole("stroke-rule"), 2);
  EXPECT_EQ(r.whole("stroke-window"), 1);
  EXPECT_EQ(r.whole("focus-ring"), 2);
  EXPECT_EQ(r.px("size", "side-w"), 300.0f);
  EXPECT_EQ(r.px("radius", "radius-panel"), 0.0f);
  EXPECT_EQ(r.file.type.groups.size(), 3u);
  for (const TypeGroup& g : r.file.type.groups) {
    // A style whose size isn't in px comes back with size 0, so a positive size shows that it was
    // read.
    for (const TypeToken& t : g.styles) EXPECT_GT(r.font(t.name).size, 0.0f) << t.name;
  }
  EXPECT_EQ(r.font("room-name").family, report::fonts::Face::bold);
  // Has to stay after the lookups above, since `errors` gathers the faults of all of them.
  EXPECT_EQ(r.errors, std::vector<std::string>{});
}

// A chain a → b → ... ending in `end`, `links` aliases long.
std::string chain(int links, std::string_view end) {
  std::string s;
  // With 2 links the tokens are a = "{b}", b = "{c}" and c = `end`. Names count up from 'a', so
  // more than 25 links would run past the letters.
  for (int i = 0; i < links; ++i) {
    const char from = static_cast<char>('a' + i);
    // In the format string "{{{}}}" prints the next name inside literal braces, which makes it an
    // alias. Each link ends in a comma; the closing token below has none, as JSON allows no
    // trailing comma.
    s += fmt::format(R"({{"name": "{}", "value": {{"light": "{{{}}}", "dark": "#000000"}}}},)",
                     from, static_cast<char>(from + 1));
  }
  s += fmt::format(R"({{"name": "{}", "value": {{"light": "{}", "dark": "#000000"}}}})",
                   static_cast<char>('a' + links), end);
  return s;
}

// One token with a free light value. The dark value is a fixed valid colour, so only the light one
// can be at fault.
std::string one(std::string_view name, std::string_view light) {
  return fmt::format(R"({{"name": "{}", "value": {{"light": "{}", "dark": "#000000"}}}})", name,
                     light);
}

TEST(ThemeTokens, ColoursFollowAliasesAndNameEachFault) {
  const Rgba fault = fault_colour;
  // Each case lists the complete `errors` it expects, so an extra sentence fails it as surely as a
  // missing one. The loop case goes a, b, a, b, a and stops when a fifth step would be needed. The
  // empty alias leaves two spaces in its message, because the missing name is printed as nothing.
  const struct {
    const char* what;
    std::string colors;
    const char* ask;
    Rgba want;
    std::vector<std::string> errors;
  } cases[] = {
      {"four steps", chain(4, "#010203"), "a", {1, 2, 3, 255}, {}},
      {"five steps", chain(5, "#010203"), "a", fault, {"color a: more than 4 steps"}},
      {"a loop",
       one("a", "{b}") + "," + one("b", "{a}"),
       "a",
       fault,
       {"color a: more than 4 steps"}},
      {"missing token", one("a", "#010203"), "zz", fault, {"color zz: zz missing"}},
      {"missing target", one("a", "{nope}"), "a", fault, {"color a: nope missing"}},
      {"empty alias", one("a", "{}"), "a", fault, {"color a:  missing"}},
      {"lone brace", one("a", "{"), "a", fault, {"color a: { isn't #RRGGBB"}},
      {"empty text", one("a", ""), "a", fault, {"color a:  isn't #RRGGBB"}},
      {"short hex", one("a", "#01020"), "a", fault, {"color a: #01020 isn't #RRGGBB"}},
      {"no number sign", one("a", "0102030"), "a", fault, {"color a: 0102030 isn't #RRGGBB"}},
      {"bad target",
       one("a", "{b}") + "," + one("b", "#0g0000"),
       "a",
       fault,
       {"color a: #0g0000 isn't #RRGGBB"}},
      {"lower case", one("a", "#aBcDeF"), "a", {0xAB, 0xCD, 0xEF, 255}, {}},
      {"first of a name", one("a", "#010101") + "," + one("a", "#020202"), "a", {1, 1, 1, 255}, {}},
      {"a bad token nothing asks for",
       one("a", "#010101") + "," + one("b", "nonsense"),
       "a",
       {1, 1, 1, 255},
       {}},
  };
  for (const auto& c : cases) {
    // A new reader for each case, because `errors` only grows and would carry one case's faults
    // into the next.
    Reader r = reader_of(document(c.colors));
    EXPECT_EQ(r.color(c.ask, Theme::light), c.want) << c.what;
    EXPECT_EQ(r.errors, c.errors) << c.what;
  }
  // The theme picks the value, aliases are followed within it.
  Reader r = reader_of(document(R"({"name": "a", "value": {"light": "#000000", "dark": "{b}"}},)" +
                                one("b", "#FFFFFF") +
                                R"(,{"name": "b2", "value": {"light": "x", "dark": "#0A0B0C"}})"));
  // The dark value of "a" is an alias to "b", whose dark value is black and whose light value is
  // white, so black here shows that the alias was followed within the dark theme.
  EXPECT_EQ(r.color("a", Theme::dark), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(r.color("a", Theme::light), (Rgba{0, 0, 0, 255}));
  // The light value of "b2" is no colour at all, yet no fault is recorded, since only the dark one
  // is asked for.
  EXPECT_EQ(r.color("b2", Theme::dark), (Rgba{10, 11, 12, 255}));
  EXPECT_EQ(r.errors, std::vector<std::string>{});
}

TEST(ThemeTokens, OpacitiesAreWholePercentages) {
  // "007%" reads as 7 and gives 17, as 7 × 255 / 100 is 17.85. The twenty nines are there for the
  // overflow guard: the reading stops at the third digit, when 999 passes 100.
  const struct {
    const char* value;
    std::uint8_t alpha;
    bool fault;
  } cases[] = {
      {"100%", 255, false},
      {"0%", 0, false},
      {"+50%", 127, false},
      {"007%", 17, false},
      {"101%", 0, true},
      {"50", 0, true},
      {"5.5%", 0, true},
      {"%", 0, true},
      {"-5%", 0, true},
      {"+%", 0, true},
      {"inf%", 0, true},
      {" 5%", 0, true},
      {"99999999999999999999%", 0, true},
  };
  for (const auto& c : cases) {
    // The dark value is a valid "1%", which would give 2, so reading the wrong theme couldn't pass
    // for any of these cases.
    Reader r = reader_of(document(
        "", fmt::format(R"({{"name": "o", "value": {{"light": "{}", "dark": "1%"}}}})", c.value)));
    EXPECT_EQ(r.opacity("o", Theme::light), c.alpha) << c.value;
    const std::vector<std::string> want =
        c.fault ? std::vector<std::string>{"opacity o: missing or not 0% to 100%"}
                : std::vector<std::string>{};
    EXPECT_EQ(r.errors, want) << c.value;
  }
  // A token that isn't there gets the same sentence as one that is malformed.
  Reader r = reader_of(document(""));
  EXPECT_EQ(r.opacity("gone", Theme::dark), 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{"opacity gone: missing or not 0% to 100%"});
}

TEST(ThemeTokens, DimensionsAndStrokeWidths) {
  // whole reads its number through px, so a token px can't read is reported once for the px call,
  // again inside whole, and a third time by whole for the 0 it got back. A number outside 1 to 8,
  // or with a fraction, adds only the sentence of whole.
  const struct {
    const char* value;
    float px;
    std::uint8_t whole;
    std::vector<std::string> errors;  // of px, then of whole
  } cases[] = {
      {"1px", 1.0f, 1, {}},
      {"8px", 8.0f, 8, {}},
      {"+2px", 2.0f, 2, {}},
      {"2e0px", 2.0f, 2, {}},
      {"1.5px", 1.5f, 0, {"size s: 1.5 isn't a whole 1 to 8 px"}},
      {"9px", 9.0f, 0, {"size s: 9 isn't a whole 1 to 8 px"}},
      {"-3px", -3.0f, 0, {"size s: -3 isn't a whole 1 to 8 px"}},
      {"2",
       0.0f,
       0,
       {"size s: 2 isn't px", "size s: 2 isn't px", "size s: 0 isn't a whole 1 to 8 px"}},
      {"infpx",
       0.0f,
       0,
       {"size s: infpx isn't px", "size s: infpx isn't px", "size s: 0 isn't a whole 1 to 8 px"}},
      {"nanpx",
       0.0f,
       0,
       {"size s: nanpx isn't px", "size s: nanpx isn't px", "size s: 0 isn't a whole 1 to 8 px"}},
      {"px",
       0.0f,
       0,
       {"size s: px isn't px", "size s: px isn't px", "size s: 0 isn't a whole 1 to 8 px"}},
  };
  for (const auto& c : cases) {
    Reader r = reader_of(
        document("", "", fmt::format(R"({{"name": "s", "value": "{}", "usage": "x"}})", c.value)));
    // px has to run before whole, because the expected sentences are listed in that order.
    EXPECT_EQ(r.px("size", "s"), c.px) << c.value;
    EXPECT_EQ(r.whole("s"), c.whole) << c.value;
    EXPECT_EQ(r.errors, c.errors) << c.value;
  }
  Reader r = reader_of(document(""));
  EXPECT_EQ(r.px("spacing", "space-3"), 12.0f);
  EXPECT_EQ(r.px("size", "space-3"), 0.0f);  // each section is its own table
  EXPECT_EQ(r.whole("stroke-rule"), 0);
  EXPECT_EQ(r.errors,
            (std::vector<std::string>{"size space-3: missing", "size stroke-rule: missing",
                                      "size stroke-rule: 0 isn't a whole 1 to 8 px"}));
}

// Strictness and tolerance side by side: keys the records don't name are skipped, while a named
// key that is doubled, absent or of the wrong type refuses the whole document.
TEST(ThemeTokens, TheDocumentIsReadStrictlyButSkipsUnnamedKeys) {
  // Unnamed keys at the top, in a token, in a pair and in a style are passed over.
  std::expected<File, std::string> file = read_file(fmt::format(
      R"({{"extra": [1, {{}}], "color": {{"themes": [], "tokens": [
  {{"name": "a", "value": {{"light": "#000000", "dark": "#000000", "x": 1}}, "usage": "u", "y": null}}]}},
  "opacity": {{"tokens": []}}, "type": {{"fonts": [], "groups": [{{"name": "App", "styles": [
  {{"name": "body", "fontSize": "13px", "lineHeight": "18px", "fontWeight": 400, "sample": "s"}}]}}]}},
  "spacing": {{"tokens": []}}, "radius": {{"tokens": []}}, "size": {{"tokens": []}}}})"));
  ASSERT_TRUE(file.has_value()) << file.error();
  EXPECT_EQ(file->color.tokens.size(), 1u);
  EXPECT_EQ(file->type.groups.at(0).styles.at(0).fontWeight, 400);

  // Each text departs from an acceptable document in one way only, apart from the missing section
  // case, which lacks every section but `color`. An empty colour value is no reason to refuse,
  // since values aren't checked until they are looked up.
  const struct {
    const char* what;
    std::string text;
  } refused[] = {
      {"a key twice",
       document(R"({"name": "a", "name": "b", "value": {"light": "", "dark": ""}})")},
      {"a token without value", document(R"({"name": "a"})")},
      {"a token without name", document(R"({"value": {"light": "", "dark": ""}})")},
      {"a value of the wrong type", document(R"({"name": 3, "value": {"light": "", "dark": ""}})")},
      {"a missing section", R"({"color": {"tokens": []}})"},
      {"text after the document", document("") + " x"},
      {"a weight past 16 bits",
       R"({"color": {"tokens": []}, "opacity": {"tokens": []}, "type": {"groups": [{"styles": [
  {"name": "b", "fontSize": "1px", "fontWeight": 70000}]}]}, "spacing": {"tokens": []},
  "radius": {"tokens": []}, "size": {"tokens": []}})"},
  };
  for (const auto& c : refused) {
    std::expected<File, std::string> f = read_file(c.text);
    // Must be an ASSERT: asking for the error of a result that holds a value is undefined, so the
    // test has to end here if the text was accepted.
    ASSERT_FALSE(f.has_value()) << c.what;
    EXPECT_TRUE(f.error().starts_with("tokens.json: ")) << c.what << ": " << f.error();
    EXPECT_NE(f.error().find("line "), std::string::npos) << c.what << ": " << f.error();
  }
}

std::span<const std::uint8_t> bytes(std::span<const unsigned char> b) {
  return {b.data(), b.size()};
}

// The digit advances straight from a file's own tables, through the page kit's reader.
std::array<float, 10> file_digits(std::span<const unsigned char> b) {
  // value() throws when the font doesn't load, or below when a digit has no glyph, so a broken
  // font fails the test instead of giving zero widths to compare with.
  const report::draw::FontFile f = report::draw::FontFile::load(bytes(b), "f").value();
  std::array<float, 10> out{};
  for (int d = 0; d < 10; ++d) out[d] = f.advance(f.lookup(U'0' + d).value());
  return out;
}

TEST(ThemeTokens, StylesPickTheirFacesByWeight) {
  using report::fonts::Face;
  // The weights sit on both sides of the two limits: 500 is regular and 501 semibold, 650 is
  // semibold and 651 bold. The second "w500" has another size and weight, so picking it instead of
  // the first would show.
  const std::string styles = R"({"name": "w500", "fontSize": "13px", "fontWeight": 500},
    {"name": "w501", "fontSize": "14.5px", "fontWeight": 501},
    {"name": "w650", "fontSize": "13px", "fontWeight": 650, "letterSpacing": "0.5em"},
    {"name": "w651", "fontSize": "13px", "fontWeight": 651, "x": "skipped"},
    {"name": "w500", "fontSize": "99px", "fontWeight": 800},
    {"name": "bad-size", "fontSize": "13", "fontWeight": 400},
    {"name": "bad-spacing", "fontSize": "10px", "fontWeight": 400, "letterSpacing": "1px"})";
  std::string text = document("");
  // 12 is the length of the text being replaced, `"groups": []`. If document() stopped writing
  // exactly that, find would give npos and replace would throw.
  text.replace(text.find(R"("groups": [])"), 12,
               fmt::format(R"("groups": [{{"styles": [{}]}}])", styles));
  Reader r = reader_of(text);
  const auto regular = file_digits(fonts::SourceSans3_Regular());
  const auto semibold = file_digits(fonts::SourceSans3_Semibold());
  const auto bold = file_digits(fonts::SourceSans3_Bold());
  const auto italic = file_digits(fonts::SourceSans3_It());
  const auto semibold_italic = file_digits(fonts::SourceSans3_SemiboldIt());
  EXPECT_EQ(r.font("w500"), (Font{Face::regular, 13.0f, Face::italic, regular, italic, 0.0f}));
  EXPECT_EQ(r.font("w501"),
            (Font{Face::semibold, 14.5f, Face::semibold_italic, semibold, semibold_italic, 0.0f}));
  // 0.5em at 13 px is a spacing of 6.5. The Font fields are given in order: upright face, size,
  // italic face, the two digit arrays, spacing.
  EXPECT_EQ(r.font("w650"),
            (Font{Face::semibold, 13.0f, Face::semibold_italic, semibold, semibold_italic, 6.5f}));
  EXPECT_EQ(r.font("w651"),
            (Font{Face::bold, 13.0f, Face::semibold_italic, bold, semibold_italic, 0.0f}));
  // If the two faces had equal digit widths, the comparisons above couldn't tell one face's digits
  // from the other's.
  EXPECT_NE(regular, bold);
  EXPECT_EQ(r.errors, std::vector<std::string>{});

  // Every call reports afresh, so the two lookups of "gone" account for the two equal sentences
  // expected below.
  EXPECT_EQ(r.font("gone"), Font{});
  EXPECT_EQ(r.font("gone").size, 14.0f);
  // A bad size or spacing doesn't stop the rest of the style from being read, and each adds just
  // one sentence.
  EXPECT_EQ(r.font("bad-size").size, 0.0f);
  EXPECT_EQ(r.font("bad-spacing").letter_spacing, 0.0f);
  EXPECT_EQ(r.errors, (std::vector<std::string>{"type gone: missing", "type gone: missing",
                                                "type bad-size: size 13 isn't px",
                                                "type bad-spacing: letter spacing 1px isn't em"}));
}

TEST(ThemeTokens, DigitAdvancesComeFromTheFileOrNotAtAll) {
  const std::span<const std::uint8_t> regular = bytes(fonts::SourceSans3_Regular());
  const std::optional<std::array<float, 10>> d = digit_advances(regular);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(*d, file_digits(fonts::SourceSans3_Regular()));
  // Loose bounds that check the unit: advances are in ems, and a number left in the font's own
  // units would be far above them.
  EXPECT_GT((*d)[0], 0.3f);
  EXPECT_LT((*d)[0], 0.7f);
  // Cuts the file at several lengths, from nothing to half. Each cut has to give no widths at all,
  // never a partly filled array.
  for (const std::size_t keep :
       {std::size_t{0}, std::size_t{5}, std::size_t{12}, std::size_t{200}, regular.size() / 2}) {
    EXPECT_EQ(digit_advances(regular.first(keep)), std::nullopt) << keep;
  }
}

}  // namespace
}  // namespace app::theme
