// The paper look: the embedded tokens read whole, every token fault named with its line, each
// style rule (size, spacing, weight, first of a name), the gathered missing styles, the carpet
// palette and floors, and the legend entries' words.
#include "report/look.hpp"

#include <gtest/gtest.h>

#include "design/tokens.hpp"
#include "job/job.hpp"
#include "plan/plan.hpp"
#include "report/styles.hpp"

namespace report::draw {
namespace {

using fonts::Face;

// A token text with the nine paper styles as the embedded file has them, after `extra` styles
// placed first in a group of their own.
std::string tokens_with(std::string_view extra) {
  // The extra styles go ahead of the nine because the first style of a name decides; placed after
  // them, an extra one with the same name would have no effect.
  std::string s = R"({"type": {"groups": [)";
  if (!extra.empty()) s += R"({"styles": [)" + std::string(extra) + "]},";
  s += R"({"styles": [
    {"name": "mark", "fontSize": "13px", "fontWeight": 600},
    {"name": "room-name", "fontSize": "16px", "fontWeight": 700},
    {"name": "dimension", "fontSize": "13px", "fontWeight": 600},
    {"name": "start", "fontSize": "13px", "fontWeight": 600},
    {"name": "room-sf", "fontSize": "13px", "fontWeight": 400},
    {"name": "paper-title", "fontSize": "22px", "fontWeight": 700},
    {"name": "paper-body", "fontSize": "14.5px", "fontWeight": 400},
    {"name": "paper-label", "fontSize": "14px", "fontWeight": 400},
    {"name": "paper-small", "fontSize": "13px", "fontWeight": 400}]}]}})";
  return s;
}

// The job and the plan are empty, so whether the load succeeds depends on the token text alone.
std::expected<Look, std::string> load_text(std::string_view text) {
  return Look::load_from(text, job::Job{}, plan::Plan{});
}

TEST(PaperLook, TheEmbeddedTokensGiveTheNineStyles) {
  const std::expected<Look, std::string> look = Look::load(job::Job{}, plan::Plan{});
  ASSERT_TRUE(look.has_value()) << look.error();
  // Pairs what was loaded with the face, size and spacing expected of it.
  const std::pair<Style, Style> styles[] = {
      {look->paper_title, {Face::bold, 22.0f, 0.0f}},
      {look->paper_small, {Face::regular, 13.0f, 0.0f}},
      {look->paper_label, {Face::regular, 14.0f, 0.0f}},
      {look->mark, {Face::semibold, 13.0f, 0.0f}},
      {look->room_name, {Face::bold, 16.0f, 0.0f}},
      {look->room_sf, {Face::regular, 13.0f, 0.0f}},
      {look->paper_body, {Face::regular, 14.5f, 0.0f}},
      {look->dimension, {Face::semibold, 15.0f, 0.0f}},  // 13 in the file
      {look->start, {Face::semibold, 13.0f, 0.0f}},
  };
  for (const auto& [got, want] : styles) EXPECT_EQ(got, want);
  // The embedded text is what the build put in from docs/design/tokens.json.
  EXPECT_TRUE(design::tokens_json().starts_with("{"));
  // The hand-written styles have to load as they stand. The later tests rely on this: a failure
  // there must come from what they add or rename.
  EXPECT_TRUE(load_text(tokens_with("")).has_value());
}

// The whole message is compared, so a change to the wording, the line or the column of a fault
// shows up here.
TEST(PaperLook, TokenFaultsNameTheFaultItsLineAndColumn) {
  // A missing field is reported at the brace that closes its object, so "{}" gives column 2. A
  // wrong type or number is reported where the value starts, which is column 10 for the 5 after
  // "type", and a repeated field at the colon after its second key. The rows with a line feed show
  // that the column starts again on the next line. For the weight, -1 and 65536 lie just outside
  // the 16-bit range, and 400.0 is refused although it is a whole number.
  const std::pair<std::string, std::string> cases[] = {
      {"", "tokens.json: end of text where a value should stand at line 1 column 1"},
      {"{\"type\": {\"groups\": []}} x", "tokens.json: trailing characters at line 1 column 26"},
      {"{}", "tokens.json: missing field `type` at line 1 column 2"},
      {"{\"type\": {}}", "tokens.json: missing field `groups` at line 1 column 11"},
      {"{\"type\": {\"groups\": [{}]}}", "tokens.json: missing field `styles` at line 1 column 23"},
      {"{\"type\": {\"groups\": [{\"styles\": [{\"fontSize\": \"1px\", \"fontWeight\": 1}]}]}}",
       "tokens.json: missing field `name` at line 1 column 69"},
      {"{\"type\": {\"groups\": [{\"styles\": [{\"name\": \"a\", \"fontWeight\": 1}]}]}}",
       "tokens.json: missing field `fontSize` at line 1 column 63"},
      {"{\"type\": {\"groups\": [{\"styles\": [{\"name\": \"a\", \"fontSize\": \"1px\"}]}]}}",
       "tokens.json: missing field `fontWeight` at line 1 column 65"},
      {"{\"type\": {\"groups\": []}, \"type\": {\"groups\": []}}",
       "tokens.json: duplicate field `type` at line 1 column 32"},
      {"{\"type\": 5}",
       "tokens.json: invalid type: integer `5`, expected struct TypeTable at line 1 column 10"},
      {"{\"type\": []}",
       "tokens.json: invalid length 0, expected struct TypeTable with 1 elements at line 1 column "
       "11"},
      {"{\"type\": 5}",
       "tokens.json: invalid type: integer `5`, expected struct TypeTable at line 1 column 10"},
      {"{\"type\": {\"groups\": {}}}",
       "tokens.json: invalid type: map, expected a sequence at line 1 column 21"},
      {"{\"type\": {\"groups\": [{\"styles\": [{\"name\": \"a\", \"fontSize\": \"1px\",\n"
       "\"fontWeight\": -1}]}]}}",
       "tokens.json: invalid value: integer `-1`, expected u16 at line 2 column 15"},
      {"{\"type\": {\"groups\": [{\"styles\": [{\"name\": \"a\", \"fontSize\": \"1px\",\n"
       "\"fontWeight\": 400.0}]}]}}",
       "tokens.json: invalid type: floating point `400.0`, expected u16 at line 2 column 15"},
      {"{\"type\": {\"groups\": [{\"styles\": [{\"name\": \"a\", \"fontSize\": \"1px\",\n"
       "\"fontWeight\": 65536}]}]}}",
       "tokens.json: invalid value: integer `65536`, expected u16 at line 2 column 15"},
      {"{\"type\": {\"groups\": [{\"styles\": [{\"name\": \"a\", \"fontSize\": 13,\n"
       "\"fontWeight\": 400}]}]}}",
       "tokens.json: invalid type: integer `13`, expected a string at line 1 column 60"},
  };
  for (const auto& [text, message] : cases) {
    const std::expected<Look, std::string> look = load_text(text);
    // The assertion has to stop the test here, since error() may not be read from a result that
    // holds a value.
    ASSERT_FALSE(look.has_value()) << text;
    EXPECT_EQ(look.error(), message) << text;
  }
}

TEST(PaperLook, EveryCutOfTheEmbeddedTokensIsRefusedWithTheFilesName) {
  const std::string_view text = design::tokens_json();
  // Makes sure the loop below has enough text to cut; on a very short one it would run a few times
  // at most and prove little.
  ASSERT_GT(text.size(), 1000u);
  // The document ends with its closing brace and a line feed: any shorter cut is not JSON.
  for (std::size_t n = 0; n + 2 < text.size(); n += 97) {
    // Calls read_tokens directly, so a refusal comes from reading the text and not from a style
    // that the cut left out. The first round passes an empty text.
    const std::expected<TokenFile, std::string> file = read_tokens(text.substr(0, n));
    ASSERT_FALSE(file.has_value()) << n;
    EXPECT_TRUE(file.error().starts_with("tokens.json: ")) << file.error();
  }
  // The uncut text has to read, or the refusals above would say nothing about the cuts.
  EXPECT_TRUE(read_tokens(text).has_value());
}

// Each row is one token's size, weight and spacing, with the style it should give or none when it
// must be refused.
TEST(PaperLook, SizesSpacingsAndWeightsReadByTheirRules) {
  struct Case {
    const char* token;
    std::optional<Style> style;  // none: unreadable
  };
  // A size is a finite number followed directly by "px": a plus sign and an exponent are accepted,
  // while a leading space, a double sign, another unit, infinity and a number too large for the
  // type are not. Letter spacing is given in em and multiplied by the size, so 0.05em at 20px is
  // 1px, and null counts as no spacing. The weights stand on both sides of the limits: up to 500
  // is regular, 501 to 650 semibold, and 651 and above bold.
  const Case cases[] = {
      {R"("fontSize": "14.5px", "fontWeight": 400)", Style{Face::regular, 14.5f, 0.0f}},
      {R"("fontSize": "+14px", "fontWeight": 400)", Style{Face::regular, 14.0f, 0.0f}},
      {R"("fontSize": "1.3e1px", "fontWeight": 400)", Style{Face::regular, 13.0f, 0.0f}},
      {R"("fontSize": "13", "fontWeight": 400)", std::nullopt},
      {R"("fontSize": "px", "fontWeight": 400)", std::nullopt},
      {R"("fontSize": "13pt", "fontWeight": 400)", std::nullopt},
      {R"("fontSize": "infpx", "fontWeight": 400)", std::nullopt},
      {R"("fontSize": "nanpx", "fontWeight": 400)", std::nullopt},
      {R"("fontSize": "1e999px", "fontWeight": 400)", std::nullopt},
      {R"("fontSize": " 13px", "fontWeight": 400)", std::nullopt},
      {R"("fontSize": "+-13px", "fontWeight": 400)", std::nullopt},
      {R"("fontSize": "20px", "fontWeight": 400, "letterSpacing": "0.05em")",
       Style{Face::regular, 20.0f, 1.0f}},
      {R"("fontSize": "20px", "fontWeight": 400, "letterSpacing": null)",
       Style{Face::regular, 20.0f, 0.0f}},
      {R"("fontSize": "20px", "fontWeight": 400, "letterSpacing": "1px")", std::nullopt},
      {R"("fontSize": "13px", "fontWeight": 500)", Style{Face::regular, 13.0f, 0.0f}},
      {R"("fontSize": "13px", "fontWeight": 501)", Style{Face::semibold, 13.0f, 0.0f}},
      {R"("fontSize": "13px", "fontWeight": 650)", Style{Face::semibold, 13.0f, 0.0f}},
      {R"("fontSize": "13px", "fontWeight": 651)", Style{Face::bold, 13.0f, 0.0f}},
      {R"("fontSize": "13px", "fontWeight": 800)", Style{Face::bold, 13.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    // The tested token takes the name "paper-label" and stands ahead of the good one of that name,
    // so the result shows how this token was read.
    const std::string extra = std::string(R"({"name": "paper-label", )") + c.token + "}";
    const std::expected<Look, std::string> look = load_text(tokens_with(extra));
    if (c.style) {
      ASSERT_TRUE(look.has_value()) << c.token << ": " << look.error();
      EXPECT_EQ(look->paper_label, *c.style) << c.token;
    } else {
      ASSERT_FALSE(look.has_value()) << c.token;
      // The message names this one style, which also shows that the other eight were read.
      EXPECT_EQ(look.error(), "tokens.json: missing or unreadable: type paper-label") << c.token;
    }
  }
}

TEST(PaperLook, TheFirstTokenOfANameDecidesAndEveryFailureIsNamed) {
  // A malformed first "mark" fails even though the later one reads; other keys are passed over.
  const std::expected<Look, std::string> first = load_text(tokens_with(
      R"({"name": "mark", "fontSize": "13", "fontWeight": 600, "sample": {"any": [1]}})"));
  // The later "mark" is well formed, so a reader that went on to the next style of the name would
  // succeed here.
  ASSERT_FALSE(first.has_value());
  EXPECT_EQ(first.error(), "tokens.json: missing or unreadable: type mark");

  std::string text = tokens_with("");
  // The search text includes the quotes, so a name is matched whole. Each of the two stands once
  // in the text, and replacing it leaves the style in place under a name that nobody asks for.
  for (std::string_view gone : {R"("mark")", R"("start")"}) {
    text.replace(text.find(gone), gone.size(), R"("gone")");
  }
  const std::expected<Look, std::string> two = load_text(text);
  ASSERT_FALSE(two.has_value());
  // Both names in one message show that loading goes on after the first missing style.
  EXPECT_EQ(two.error(), "tokens.json: missing or unreadable: type mark, type start");

  // The dimension style prints at 15 whatever the file says, its spacing still from the file.
  const std::expected<Look, std::string> dim = load_text(tokens_with(
      R"({"name": "dimension", "fontSize": "20px", "fontWeight": 700, "letterSpacing": "0.1em"})"));
  ASSERT_TRUE(dim.has_value()) << dim.error();
  // The spacing is worked out from the file's size before 15 replaces it: 0.1em of 20px is 2px,
  // where 15px would have given 1.5.
  EXPECT_EQ(dim->dimension, (Style{Face::bold, 15.0f, 2.0f}));
}

TEST(PaperLook, NineCarpetLooksKeptFromTheElevenCandidates) {
  const std::vector<Floor>& p = carpet_floors();
  // Asserted rather than expected, because the loop below reads up to index 8.
  ASSERT_EQ(p.size(), 9u);
  const Rgb g80{0x80, 0x80, 0x80};
  const Rgb g70{0x70, 0x70, 0x70};
  EXPECT_EQ(p[0], (Floor{1, 255, Rgb{0xF1, 0xF1, 0xF1}, g80}));
  // The first look has no hatch. After it the four hatches come twice, on a light fill and then on
  // a darker one: hatch 2 stands at places 3 and 7.
  for (std::uint8_t h = 0; h < 4; ++h) {
    EXPECT_EQ(p[1 + h], (Floor{1, h, Rgb{0xE6, 0xE6, 0xE6}, g80}));
    EXPECT_EQ(p[5 + h], (Floor{1, h, Rgb{0xCC, 0xCC, 0xCC}, g70}));
  }
}

// Without a name the product is numbered by its place in the layout; when it isn't boxed, its kind
// stays at the default, which counts as carpet.
job::Product look_product(std::optional<std::string> name, bool boxed) {
  job::Product p;
  p.name = std::move(name);
  if (boxed) p.kind = job::ProductKind::boxed;
  return p;
}

// A plan of one group whose rooms r0, r1, ... are laid with the given products (none: the
// job's default carpet).
plan::Plan laid(const std::vector<std::optional<std::size_t>>& products) {
  plan::Plan p;
  p.carpet = true;
  plan::Group& g = p.groups.emplace_back();
  for (std::size_t i = 0; i < products.size(); ++i) {
    // Good for this round only, as adding the next room may move the ones before it.
    plan::RoomShape& r = g.rooms.emplace_back();
    r.id = "r" + std::to_string(i);
    // Only a room with a product of its own gets a record here: for {none, 1}, r0 has none and r1
    // is recorded with product 1.
    if (products[i]) p.other_products.emplace_back(r.id, *products[i]);
  }
  return p;
}

// Covers the floors at both ends: none at all without a layout, and more drawn carpets than the
// palette has looks.
TEST(PaperLook, FloorsFollowTheDrawnCarpetsAndWrapAfterNine) {
  const plan::Plan none = laid({std::nullopt});
  const std::expected<Look, std::string> bare = Look::load(job::Job{}, none);
  ASSERT_TRUE(bare.has_value());
  EXPECT_TRUE(bare->floors.empty());
  // With no floors, the ink of product 3 takes role 1's colour.
  EXPECT_EQ(bare->colour(plan::draw::Ink::product_at(3)), (Rgb{0xF1, 0xF1, 0xF1}));
  // Has to hold before the first entry is read on the next line.
  ASSERT_FALSE(bare->legend.empty());
  EXPECT_EQ(bare->legend[0], (std::pair{Swatch::of(Swatch::Kind::Carpet), std::string("Carpet")}));

  // Eleven carpets, the last never drawn, and a hard surface between them.
  job::Job j;
  j.layout.emplace();
  for (int i = 0; i < 11; ++i) j.layout->products.push_back(look_product(std::nullopt, false));
  // Moves the sixth to the eleventh carpet up by one, so the carpets stand at 0 to 4 and 6 to 11
  // with "Oak" at 5.
  j.layout->products.insert(j.layout->products.begin() + 5, look_product("Oak", true));
  // Ten rooms draw ten carpets; product 11 is in the layout but in no room.
  const plan::Plan p = laid({0, 1, 2, 3, 4, 6, 7, 8, 9, 10});
  const std::expected<Look, std::string> look = Look::load(j, p);
  ASSERT_TRUE(look.has_value());
  // One floor for each of the twelve products, drawn or not, so that a product's index finds its
  // own floor.
  ASSERT_EQ(look->floors.size(), 12u);
  EXPECT_EQ(look->floors[5], (Floor{0, 255, Rgb{0xFF, 0xFF, 0xFF}, Rgb{0x80, 0x80, 0x80}}));
  // Place 9 among the drawn carpets, and 9 % 9 is 0. The hard surface at 5 takes no place; counted
  // by product index, this carpet would have had the second look.
  EXPECT_EQ(look->floors[10], carpet_floors()[0]);  // the tenth drawn carpet
  // Not drawn, so it gets the plain carpet look instead of a place in the palette.
  EXPECT_EQ(look->floors[11], (Floor{1, 255, Rgb{0xF1, 0xF1, 0xF1}, Rgb{0x80, 0x80, 0x80}}));
  // No boxed product stands before product 2, so its index and its place among the drawn carpets
  // are the same.
  EXPECT_EQ(look->colour(plan::draw::Ink::product_at(2)), carpet_floors()[2].fill);
}

TEST(PaperLook, LegendNamesProductsOnlyWhenSeveralAreDrawn) {
  job::Job j;
  j.layout.emplace();
  j.layout->products = {look_product("Berber", false), look_product(std::nullopt, false),
                        look_product(std::nullopt, true), look_product("Oak", true)};
  // Room r0 has the default carpet, product 0, and r1 product 1. Rooms r2 and r3 also have no
  // product of their own, but the hard rooms added next keep them from counting as default carpet.
  plan::Plan p = laid({std::nullopt, 1, std::nullopt, std::nullopt});
  p.hard.push_back(plan::HardRoom{.id = "r2", .product = 2});
  p.hard.push_back(plan::HardRoom{.id = "r3", .product = 3});
  using E = std::pair<Swatch, std::string>;
  const std::expected<Look, std::string> look = Look::load(j, p);
  ASSERT_TRUE(look.has_value());
  // Four products are drawn, so names are used. Product 1 has no name and one carpet before it,
  // hence "Carpet 2". Product 2 is the first unnamed hard surface and gets no number; as it has no
  // name of its own, the planks note stays after "Oak".
  EXPECT_EQ(look->legend, (std::vector<E>{{Swatch::of(Swatch::Kind::Carpet), "Berber"},
                                          {Swatch::product_at(1), "Carpet 2"},
                                          {Swatch::of(Swatch::Kind::HardSurface),
                                           "Hard surface, Oak (planks shown)"}}));

  // One carpet alone: the plain words.
  const std::expected<Look, std::string> one = Look::load(j, laid({std::nullopt}));
  // The layout still lists four products, but what counts is what the plan draws, so even "Berber"
  // is called "Carpet". The hard surface entry is there although no room has such a floor.
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(
      one->legend,
      (std::vector<E>{{Swatch::of(Swatch::Kind::Carpet), "Carpet"},
                      {Swatch::of(Swatch::Kind::HardSurface), "Hard surface (planks shown)"}}));
}

}  // namespace
}  // namespace report::draw
