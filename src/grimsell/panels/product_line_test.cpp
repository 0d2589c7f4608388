/*
 * Checks the roll reader's limits and the line built for carpets and hard surfaces. Tables pair an
 * input with its exact result, so a change of wording shows up as a failed case. The two ways of
 * reading a width differ: `read_roll` takes a bare 12 as feet, while `spec_line` refuses the same
 * text as a stored roll width.
 */
#include "grimsell/panels/product_line.hpp"
#include "grimsell/panels/roll_check.hpp"

#include "job/product.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace grimsell {
namespace {

// Widths are in sixteenths of an inch: 12 feet is 12 x 12 x 16 = 2304, and the limits are 2'3 = 27
// x 16 = 432 and 30'0 = 360 x 16 = 5760, both accepted. 2'2 15/16 is 431 and 30'0 1/16 is 5761,
// one step outside on either side.
TEST(ReadRoll, BoundsAreKeptAndSaid) {
  struct Case {
    const char* typed;
    std::optional<std::int64_t> sixteenths;
    const char* refused;
  };
  const Case cases[] = {
      {"12", 2304, ""},  // a bare number is feet
      {"12'0", 2304, ""},
      {"2'3", 432, ""},
      {"30'0", 5760, ""},
      {"2'2 15/16", std::nullopt, "Rolls are at least 2'3 wide."},
      {"30'0 1/16", std::nullopt, "Rolls are at most 30'0 wide."},
      {"40", std::nullopt, "Rolls are at most 30'0 wide."},
      {"0", std::nullopt, "Rolls are at least 2'3 wide."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto read = product::read_roll(c.typed);
    if (c.sixteenths) {
      // Stops the test before `read->v` is taken from a failed result.
      ASSERT_TRUE(read.has_value()) << read.error();
      EXPECT_EQ(read->v, *c.sixteenths);
    } else {
      ASSERT_FALSE(read.has_value());
      EXPECT_EQ(read.error(), c.refused);
    }
  }
  // What isn't a length at all keeps the reader's own sentence.
  const auto text = product::read_roll("wide");
  ASSERT_FALSE(text.has_value());
  // Compared with the reader's live answer, so this still holds if that sentence is reworded.
  EXPECT_EQ(text.error(), units::Length::parse_typed("wide", false).error());
}

job::Product product_line_carpet(std::optional<std::string> roll,
                                 std::optional<std::string> width_repeat = std::nullopt,
                                 std::optional<std::string> length_repeat = std::nullopt,
                                 std::optional<job::Match> match = std::nullopt) {
  job::Product p;
  p.roll = std::move(roll);
  p.width_repeat = std::move(width_repeat);
  p.length_repeat = std::move(length_repeat);
  p.match = match;
  return p;
}

// Width comes before length in the line. A length alone makes a pattern, but a width alone
// doesn't: "18" across with no length is still plain. Stored texts lose their outer spaces and are
// otherwise printed as typed.
TEST(SpecLine, Carpets) {
  struct Case {
    job::Product product;
    const char* line;
  };
  // Blank repeats count as absent and an explicit roll kind reads like an unset one, so this must
  // come out plain.
  job::Product roll_kind = product_line_carpet("15'0", "", "  ");
  roll_kind.kind = job::ProductKind::roll;
  const Case cases[] = {
      {product_line_carpet("12'0"), "12'0 roll, plain."},
      {product_line_carpet(std::nullopt), "Roll width not set, plain."},
      {product_line_carpet(" \t"), "Roll width not set, plain."},
      {roll_kind, "15'0 roll, plain."},
      {product_line_carpet(" 12'0 ", "18", std::nullopt), "12'0 roll, plain."},
      {product_line_carpet("12'0", "13 1/2", " 18 "), "12'0 roll, 13 1/2 x 18 repeat, straight."},
      {product_line_carpet("12'0", std::nullopt, "24\"", job::Match::half_drop),
       "12'0 roll, 24\" repeat, half-drop."},
      {product_line_carpet("13'6", " ", "24", job::Match::none), "13'6 roll, 24 repeat, none."},
      {product_line_carpet("12'0", "1'6", "2'0", job::Match::straight),
       "12'0 roll, 1'6 x 2'0 repeat, straight."},
      // A roll width that won't do takes the whole line.
      {product_line_carpet("40'0", "18", "18"),
       "Roll width 40'0 won't do. Rolls are at most 30'0 wide."},
      {product_line_carpet("2'0"), "Roll width 2'0 won't do. Rolls are at least 2'3 wide."},
      // Only the stored form reads as a width; what the typed reader takes is still refused.
      {product_line_carpet("12"), "Roll width 12 won't do. It isn't a width."},
  };
  for (const Case& c : cases) EXPECT_EQ(panels::spec_line(c.product), c.line);
}

TEST(SpecLine, HardSurfaces) {
  // Starts from an empty hard surface, not the starting plank, so the not-set wording can be
  // reached.
  const auto hard = [](auto&& change) {
    job::Product p;
    p.kind = job::ProductKind::boxed;
    change(p);
    return p;
  };
  // Typed waste replaces the plank's 5%. Of the two patterns below, herringbone has no single
  // percentage and diagonal gives 15%.
  job::Product typed_waste = job::Product::default_plank();
  typed_waste.waste = " 8 ";
  job::Product herringbone = job::Product::default_plank();
  herringbone.laid = job::plank::Laid::herringbone;
  job::Product diagonal = job::Product::default_plank();
  diagonal.laid = job::plank::Laid::diagonal;
  struct Case {
    job::Product product;
    const char* line;
  };
  const Case cases[] = {
      {hard([](job::Product&) {}), "SF per carton not set, waste not set."},
      {job::Product::default_plank(), "7 1/2\" x 48\" plank, 22.5 SF a carton, 5% waste."},
      {typed_waste, "7 1/2\" x 48\" plank, 22.5 SF a carton, 8% waste."},
      {herringbone, "7 1/2\" x 48\" plank, 22.5 SF a carton, herringbone waste by floor."},
      {diagonal, "7 1/2\" x 48\" plank, 22.5 SF a carton, 15% waste."},
      {hard([](job::Product& p) {
         p.box_sf = " 20 ";
         p.laid = job::plank::Laid::herringbone;
       }),
       "20 SF a carton, herringbone waste by floor."},
      // A roll and repeats say nothing about a carton.
      {hard([](job::Product& p) {
         p.roll = "12'0";
         p.length_repeat = "18";
         p.waste = "10";
       }),
       "SF per carton not set, 10% waste."},
  };
  for (const Case& c : cases) EXPECT_EQ(panels::spec_line(c.product), c.line);
}

}  // namespace
}  // namespace grimsell
