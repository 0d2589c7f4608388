/*
 * Checks the figures, words and floor heights a product gives for typed texts, mostly at the edges
 * of each accepted range. `ProductFigures` covers parsing and the rules built on it,
 * `ProductWords` the display forms, `ProductFloor` the layers and the sentences for missing
 * figures, and `Thick` the thickness type they rest on. Many tests change one product step by
 * step, so a later expectation depends on the fields set above it.
 */
#include "job/product.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace job {
namespace {

using L = units::Length;

// Dereferences without a test, so it is only for texts known to read.
Thick thick(const char* text) { return *Thick::parse(text); }

// Both limits and the nearest sixteenth outside them: 2'2 15/16 is 26 x 16 + 15 = 431, one under
// 432, and 30'0 1/16 is 5761, one over 5760.
TEST(ProductFigures, RollWidth) {
  EXPECT_EQ(roll_width("2'3"), L{432});
  EXPECT_EQ(roll_width("30'0"), L{5760});
  EXPECT_EQ(roll_width("2'2 15/16"), std::nullopt);
  EXPECT_EQ(roll_width("30'0 1/16"), std::nullopt);
  EXPECT_EQ(roll_width("wide"), std::nullopt);
}

TEST(ProductFigures, ParseWaste) {
  EXPECT_EQ(parse_waste("0"), 0);
  EXPECT_EQ(parse_waste("6.5%"), 65);
  EXPECT_EQ(parse_waste("100"), 1000);
  // 100.1 is 1001 tenths, the first value over the limit.
  EXPECT_EQ(parse_waste("100.1"), std::nullopt);
  EXPECT_EQ(parse_waste("-1"), std::nullopt);
  EXPECT_EQ(parse_waste(""), std::nullopt);
}

// The same 288 sixteenths from a bare number, a marked one and feet with inches. Blank and
// negative texts keep their own error kinds, which the optional-returning callers drop.
TEST(ProductFigures, ParseRepeat) {
  EXPECT_EQ(parse_repeat("18"), L{288});
  EXPECT_EQ(parse_repeat(" 18\" "), L{288});
  EXPECT_EQ(parse_repeat("1'6"), L{288});
  EXPECT_EQ(parse_repeat("1 1/2"), L{24});
  EXPECT_EQ(parse_repeat(""), std::unexpected(units::parse::ParseError::Empty));
  EXPECT_EQ(parse_repeat("   "), std::unexpected(units::parse::ParseError::Empty));
  EXPECT_EQ(parse_repeat("-3"), std::unexpected(units::parse::ParseError::Negative));
}

TEST(ProductFigures, ParseBoxSf) {
  const std::pair<const char*, std::int64_t> reads[] = {
      {"22.5", 2250}, {"  22.5 SF ", 2250}, {"22.5sf", 2250}, {"22.50", 2250}, {"23.64", 2364},
      {".5", 50},     {"22.", 2200},        {"1000", 100000}, {"22.05", 2205}, {"007", 700},
  };
  for (const auto& [text, want] : reads) EXPECT_EQ(parse_box_sf(text), want) << text;
  // The last two take different paths. Twenty nines don't fit 64 bits and fail in `from_chars`;
  // 92233720368547758 x 100 still fits, just under the 64-bit maximum, and is refused by the range
  // check instead.
  const char* refused[] = {"0",
                           "0.00",
                           "1000.01",
                           "22.555",
                           "+22",
                           "22,5",
                           "22.5 Sf",
                           "22.5 sq ft",
                           "SF",
                           "",
                           ".",
                           "2 2",
                           "22.5.1",
                           "99999999999999999999",
                           "92233720368547758"};
  for (const char* text : refused) EXPECT_EQ(parse_box_sf(text), std::nullopt) << text;
}

TEST(ProductFigures, PlankPiecesOffAndRuledWaste) {
  Product p = Product::default_plank();
  EXPECT_EQ(p.plank(), (std::pair{L{120}, L{768}}));
  EXPECT_EQ(p.pieces_off(), std::nullopt);  // 9 x 7 1/2" x 48" is exactly 22.5 SF
  EXPECT_EQ(p.ruled_waste(), 50);
  p.pieces = 8;
  // 8 x 120 x 768 square sixteenths is 20.00 square feet against the stated 22.50.
  EXPECT_EQ(p.pieces_off(), (PiecesOff{2000, 8, 2250}));
  p.pieces = 9;
  p.box_sf = "22.49";
  // One hundredth apart is already enough to be reported; the limit itself counts as a
  // disagreement.
  EXPECT_EQ(p.pieces_off(), (PiecesOff{2250, 9, 2249}));

  struct Row {
    const char* width;
    const char* length;
    std::optional<std::uint16_t> waste;
  };
  // The first four rows cross each size limit separately and then together. In the last two the
  // width is 0 or over 144 inches, so there is no plank and no figure.
  const Row rows[] = {{"7 1/2\"", "48\"", 50},   {"7 1/2\"", "60\"", 70},
                      {"8\"", "48\"", 70},       {"8\"", "60\"", 100},
                      {"0", "48", std::nullopt}, {"145", "48", std::nullopt}};
  for (const Row& r : rows) {
    Product q;
    q.plank_width = r.width;
    q.plank_length = r.length;
    EXPECT_EQ(q.ruled_waste(), r.waste) << r.width << " by " << r.length;
  }
  Product q;
  q.laid = plank::Laid::diagonal;
  EXPECT_EQ(q.ruled_waste(), 150);  // also without a plank size
  // Herringbone gives none although the plank size is complete, so the rule doesn't fall back to
  // the size table.
  q = Product::default_plank();
  q.laid = plank::Laid::herringbone;
  EXPECT_EQ(q.ruled_waste(), std::nullopt);
  q.plank_length.reset();
  EXPECT_EQ(q.plank(), std::nullopt);
}

// The default is used only while `waste` is absent, and it is held to the same limit of 1000 as a
// typed one.
TEST(ProductFigures, WasteWith) {
  Product p;
  EXPECT_EQ(p.waste_with(60), 60);
  EXPECT_EQ(p.waste_with(std::nullopt), std::nullopt);
  EXPECT_EQ(p.waste_with(1001), std::nullopt);
  p.waste = "6.5";
  EXPECT_EQ(p.waste_with(60), 65);
  p.waste = "much";  // present but unreadable: none, not the default
  EXPECT_EQ(p.waste_with(60), std::nullopt);
  // Reads as 1500 tenths, over the limit, and counts as unreadable.
  p.waste = "150";
  EXPECT_EQ(p.waste_with(60), std::nullopt);
}

TEST(ProductFigures, PerCarton) {
  Product p;
  // The two accepted ends and the first value beyond each.
  for (auto [n, want] : {std::pair<std::uint32_t, std::optional<std::uint32_t>>{0, std::nullopt},
                         {1, 1},
                         {999, 999},
                         {1000, std::nullopt}}) {
    p.pieces = n;
    EXPECT_EQ(p.per_carton(), want) << n;
  }
}

TEST(ProductFigures, PatternedAndRepeats) {
  Product p;
  p.length_repeat = "18";
  EXPECT_TRUE(p.patterned());  // absent match counts as patterned
  p.match = Match::none;
  EXPECT_FALSE(p.patterned());
  p.match.reset();
  // Zero, a length over 12'0 and a text that doesn't read all leave the product unpatterned, even
  // with no match set.
  for (const char* bad : {"0", "13'0", "x"}) {
    p.length_repeat = bad;
    EXPECT_FALSE(p.patterned()) << bad;
  }
  p.length_repeat = "12'0";
  // The upper limit itself is accepted: 144 inches x 16 = 2304.
  EXPECT_EQ(p.length_repeat_length(), L{2304});
}

TEST(ProductFigures, Rgb) {
  Product p;
  for (const char* ok : {"#FF8000", "#ff8000", "  #Ff8000\t"}) {
    p.color = ok;
    EXPECT_EQ(p.rgb(), (Rgb{255, 128, 0})) << ok;
  }
  // In UTF-8 each é takes two bytes, so the last text has the right size of seven bytes and is
  // refused only by the digit check.
  for (const char* bad : {"FF8000", "#FF800", "#FF80000", "#FF800G", "", "#\u00e9\u00e9\u00e9"}) {
    p.color = bad;
    EXPECT_EQ(p.rgb(), std::nullopt) << bad;
  }
}

TEST(ProductFigures, Named) {
  Product p;
  EXPECT_EQ(p.named(), std::nullopt);
  // Trimming takes off the no-break space as well as plain spaces, so this name counts as blank.
  p.name = " \u00a0 ";
  EXPECT_EQ(p.named(), std::nullopt);
  p.name = "  Berber Sand ";
  EXPECT_EQ(p.named(), "Berber Sand");
}

TEST(ProductWords, NumberForms) {
  // The values include 5 and 1, which need the leading zero before the point.
  const std::pair<std::uint16_t, const char*> waste[] = {{65, "6.5%"},   {100, "10%"}, {0, "0%"},
                                                         {1000, "100%"}, {5, "0.5%"},  {150, "15%"},
                                                         {1, "0.1%"}};
  for (const auto& [t, want] : waste) EXPECT_EQ(waste_text(t), want);
  // 292 is 18 x 16 + 4, and 4/16 reduces to 1/4; 19 is 16 + 3, and 3/16 can't be reduced. 8 and 1
  // are under an inch and show no whole part.
  const std::pair<std::int64_t, const char*> repeat[] = {
      {288, "18\""}, {296, "18 1/2\""}, {292, "18 1/4\""}, {8, "1/2\""},
      {1, "1/16\""}, {16, "1\""},       {2304, "144\""},   {19, "1 3/16\""}};
  for (const auto& [l, want] : repeat) EXPECT_EQ(repeat_text(L{l}), want);
  const std::pair<std::int64_t, const char*> hundredths[] = {
      {2250, "22.5"}, {2364, "23.64"}, {2205, "22.05"}, {2200, "22"},
      {5, "0.05"},    {50, "0.5"},     {0, "0"},        {100000, "1000"}};
  for (const auto& [h, want] : hundredths) EXPECT_EQ(hundredths_text(h), want);
}

// Blank texts count as absent, and the commas go only between parts that remain, so a lone colour
// has none.
TEST(ProductWords, MakerWords) {
  Product p;
  EXPECT_EQ(p.maker_words(), std::nullopt);
  p.manufacturer = "  ";
  p.style_number = "";
  EXPECT_EQ(p.maker_words(), std::nullopt);
  p.manufacturer = " Maker ";
  EXPECT_EQ(p.maker_words(), "Maker.");
  p.style_number = "1234";
  p.color_name = "Sand";
  EXPECT_EQ(p.maker_words(), "Maker, style 1234, color Sand.");
  p.manufacturer.reset();
  p.style_number.reset();
  EXPECT_EQ(p.maker_words(), "color Sand.");
}

TEST(ProductWords, PatternWords) {
  Product p;
  p.length_repeat = "18";
  EXPECT_EQ(p.pattern_words(), "18\" repeat, straight");
  // A zero width repeat is unusable, so the words stay in the form without a width.
  p.width_repeat = "0";
  EXPECT_EQ(p.pattern_words(), "18\" repeat, straight");
  p.width_repeat = "12";
  EXPECT_EQ(p.pattern_words(), "12\" x 18\" straight");
  p.match = Match::half_drop;
  EXPECT_EQ(p.pattern_words(), "12\" x 18\" half-drop");
  p.width_repeat.reset();
  EXPECT_EQ(p.pattern_words(), "18\" repeat, half-drop");
  p.match = Match::none;
  EXPECT_EQ(p.pattern_words(), std::nullopt);
}

// Works through the three kinds of underlayment and then takes figures away to reach each missing
// sentence.
TEST(ProductFloor, LayersWordsAndMissingSentences) {
  Product carpet;
  carpet.kind = ProductKind::roll;
  carpet.thickness = thick("7/16");
  carpet.underlayment = heights::Underlayment::separate(heights::Pad{"Rebond", thick("7/16")});
  auto h = carpet.floor("Den");
  ASSERT_TRUE(h.known());
  EXPECT_EQ(h.known()->words, "carpet + pad");
  EXPECT_EQ(h.known()->layers.size(), 2u);
  EXPECT_EQ(h.known()->layers[1], (std::pair<std::string, std::string>{"pad", "7/16"}));
  // 7/16 + 7/16 = 7/8, compared as an exact value and not as typed text.
  EXPECT_EQ(h.known()->thickness, thick("7/8").value);

  Product hard;
  hard.kind = ProductKind::boxed;
  hard.thickness = thick("3/4");
  hard.underlayment = heights::Underlayment::none();
  h = hard.floor("Hall");
  ASSERT_TRUE(h.known());
  EXPECT_EQ(h.known()->words, "hard surface");
  EXPECT_EQ(h.known()->layers.size(), 1u);

  Product plain;  // no kind counts as carpet
  plain.thickness = thick("1/2");
  plain.underlayment = heights::Underlayment::attached();
  EXPECT_EQ(plain.floor("Den").known()->words, "carpet with attached pad");
  // A pad without a name still makes a layer, because layers are labelled "pad" or "underlayment"
  // and not by the pad's name.
  plain.underlayment = heights::Underlayment::separate(heights::Pad{"", thick("12mm")});
  EXPECT_EQ(plain.floor("Den").known()->layers[1].second, "12mm");

  hard.underlayment = heights::Underlayment::separate(heights::Pad{});
  EXPECT_EQ(hard.floor("Hall").missing()->sentence, "Hall's underlayment has no thickness");
  hard.thickness.reset();
  // The pad's thickness is still missing here too; the covering's is asked for first. A room name
  // ending in s takes only an apostrophe.
  EXPECT_EQ(hard.floor("Kids").missing()->sentence, "Kids' floor has no thickness");
  carpet.underlayment.reset();
  EXPECT_EQ(carpet.floor("Den").missing()->sentence, "Den's pad isn't noted");
}

TEST(Thick, ParseTrimsAndKeepsTheReadersSentences) {
  auto t = Thick::parse("  3/4 \t");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->text, "3/4");
  // Makes an inch 203,200 units and a millimetre 8,000, so sixteenths (12,700) and tenths of a
  // millimetre are whole. A third of an inch is not, which is why "1/3" is refused below.
  EXPECT_EQ(t->value.v, 152'400);
  EXPECT_EQ(Thick::parse("   ").error(), "Type a thickness like 3/4\" or 12mm.");
  EXPECT_EQ(Thick::parse(" abc ").error(),
            "Can't read \"abc\". Type a thickness like 3/4\" or 12mm.");
  EXPECT_EQ(Thick::try_from(std::string("1/3")).error(),
            "Too fine to keep exactly. Type a fraction like 3/16\", or millimetres like 4.5mm.");
  // Equality covers the trimmed text: a different spelling differs, different outer spaces don't.
  EXPECT_NE(thick("3/4"), thick("0.75"));
  EXPECT_EQ(thick("3/4"), thick(" 3/4"));
}

// An inch mark is added only when the typed text has no unit; otherwise the text stays as typed,
// inner space included.
TEST(Thick, TypedWithUnit) {
  const std::pair<const char*, const char*> cases[] = {{"3/4", "3/4\""},   {"0.5", "0.5\""},
                                                       {"1", "1\""},       {"12mm", "12mm"},
                                                       {"12 mm", "12 mm"}, {"3/4\"", "3/4\""}};
  for (const auto& [in, want] : cases) EXPECT_EQ(thick(in).typed_with_unit(), want) << in;
}

}  // namespace
}  // namespace job
