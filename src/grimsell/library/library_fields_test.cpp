// The library form's typed fields: each text read into the form a product keeps or refused with
// the bare reason, and the kept text put into the product and read back out of it.
#include "grimsell/library/library_fields.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "units/length.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace grimsell::library::library_page {
namespace {

using Kept = std::optional<std::string>;

// Each row gives either the kept text or the refusal, and the loop picks its checks by whether
// refused is set. The sentences are spelled out here, so a change of wording in read has to be
// made in this test too.
TEST(LibraryFields, EachTextReadsIntoItsKeptFormOrIsRefused) {
  const std::string repeat_no = "A repeat is over 0 and up to 144\".";
  const std::string carton_no =
      "SF a carton is the coverage on the carton: over 0, up to 1000, like 22.5 or 23.64.";
  const std::string waste_no = "Waste is a percent from 0 to 100, like 10 or 7.5.";
  const std::string swatch_no = "A swatch is # and six hex digits, like #D8CBB1.";
  const std::string pieces_no =
      "Pieces is how many planks are in one carton: a whole number from 1 to 999, like 9.";
  // Taken from the length parser itself, since read passes that parser's error on unchanged; the
  // test then doesn't depend on its wording.
  const std::string not_a_length = units::Length::parse_typed("wide", true).error();
  struct Case {
    F field;
    std::string typed;
    Kept kept;                           // read: the kept text
    std::optional<std::string> refused;  // or refused with this sentence
  };
  const Case cases[] = {
      {F::Name, "  Berber Sand  ", "Berber Sand", {}},
      {F::Manufacturer, "Halvorsen Mills", "Halvorsen Mills", {}},
      {F::StyleNumber, " 5519 ", "5519", {}},
      {F::ColorName, "Sand 100% wool", "Sand 100% wool", {}},
      {F::Color, "#d8cbb1", "#D8CBB1", {}},
      {F::Color, " #a0b1C2 ", "#A0B1C2", {}},
      {F::Color, "D8CBB1", {}, swatch_no},
      {F::Color, "#D8CBB", {}, swatch_no},
      {F::Color, "#D8CBBG", {}, swatch_no},
      {F::Roll, "12", "12'0", {}},
      {F::Roll, "13'6", "13'6", {}},
      {F::Roll, "2'2", {}, "Rolls are at least 2'3 wide."},
      {F::Roll, "31'0", {}, "Rolls are at most 30'0 wide."},
      {F::WidthRepeat, "18", "18\"", {}},
      {F::LengthRepeat, "20 1/2", "20 1/2\"", {}},
      {F::LengthRepeat, "144", "144\"", {}},
      {F::WidthRepeat, "0", {}, repeat_no},
      {F::WidthRepeat, "145", {}, repeat_no},
      {F::LengthRepeat, "wide", {}, not_a_length},
      {F::BoxSf, "22.50", "22.5", {}},
      {F::BoxSf, "23.64 SF", "23.64", {}},
      {F::BoxSf, "0", {}, carton_no},
      {F::BoxSf, "1000.01", {}, carton_no},
      {F::Waste, "101", {}, waste_no},
      {F::PlankWidth, "7 1/2", "7 1/2\"", {}},
      {F::PlankLength, "48", "48\"", {}},
      {F::PlankLength, "145", {}, "A plank side is over 0 and up to 144\"."},
      {F::Pieces, "09", "9", {}},
      {F::Pieces, "0", {}, pieces_no},
      {F::Pieces, "1000", {}, pieces_no},
      {F::Pieces, "nine", {}, pieces_no},
  };
  for (const Case& c : cases) {
    // Adds the typed text to a failure's message, as the rows share one set of checks.
    SCOPED_TRACE(c.typed);
    const auto got = read(c.field, c.typed);
    if (c.refused) {
      // An assertion rather than an expectation, because error() may only be read when there is no
      // value. A failure here ends the whole test, so later rows don't run.
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error(), *c.refused);
    } else {
      ASSERT_TRUE(got) << got.error();
      EXPECT_EQ(*got, c.kept);
    }
  }
}

TEST(LibraryFields, ABlankTextUnsetsEveryField) {
  // Runs over the enumerators by number and relies on Pieces being the last one. A field added
  // after it would be left out here and in the round trip test below.
  for (int f = 0; f <= static_cast<int>(F::Pieces); ++f) {
    SCOPED_TRACE(f);
    for (const char* blank : {"", "   ", " \t "}) {
      const auto got = read(static_cast<F>(f), blank);
      // Success is checked apart from the empty result, because a refusal would also carry no kept
      // text.
      ASSERT_TRUE(got);
      EXPECT_EQ(*got, std::nullopt);
    }
  }
}

TEST(LibraryFields, WasteIsKeptAsThePercentFieldShowsIt) {
  // The percent sign is read and dropped; the kept text is the field's own form of the tenths.
  const auto got = read(F::Waste, "7.5%");
  ASSERT_TRUE(got);
  // 7.5 percent is 75 tenths. Comparing with waste_field ties the kept text to the form's own
  // wording without spelling it out.
  EXPECT_EQ(*got, product::waste_field(75));
}

TEST(LibraryFields, AKeptTextGoesIntoItsOwnFieldAndComesBack) {
  constexpr int count = static_cast<int>(F::Pieces) + 1;
  for (int f = 0; f < count; ++f) {
    SCOPED_TRACE(f);
    const F field = static_cast<F>(f);
    // Each text field gets a text of its own, such as "text 3", while Pieces needs a real count or
    // set would leave it unset. "text 4" is no colour, yet it comes back from Color because set
    // doesn't check it.
    const std::string kept = field == F::Pieces ? "9" : "text " + std::to_string(f);
    job::Product p;
    set(field, p, kept);
    EXPECT_EQ(value(field, p), kept);
    // Catches two fields that share one member: if the width repeat were stored in length_repeat,
    // LengthRepeat would show a value here.
    for (int other = 0; other < count; ++other) {
      if (other == f) continue;
      EXPECT_EQ(value(static_cast<F>(other), p), std::nullopt) << other;
    }
  }
  // The loop above goes in and out through the same table, so two members swapped in it would
  // still pass. These checks read the product's members by name and would catch that.
  job::Product p;
  set(F::Pieces, p, "9");
  EXPECT_EQ(p.pieces, 9u);
  set(F::LengthRepeat, p, "20\"");
  EXPECT_EQ(p.length_repeat, "20\"");
  set(F::PlankLength, p, "48\"");
  EXPECT_EQ(p.plank_length, "48\"");

  set(F::Pieces, p, std::nullopt);
  EXPECT_FALSE(p.pieces);
  set(F::Pieces, p, "many");
  // The count was already cleared above, so this shows that "many" puts none in.
  EXPECT_FALSE(p.pieces);
  set(F::LengthRepeat, p, std::nullopt);
  EXPECT_FALSE(p.length_repeat);
}

TEST(LibraryFields, AKindLeftUnsetShowsTheCarpetFields) {
  job::Product p;
  // The kind hasn't been set yet, so this is the carpet list with its 8 fields.
  EXPECT_EQ(fields_of(p).size(), 8u);
  p.kind = job::ProductKind::roll;
  EXPECT_EQ(fields_of(p).back(), F::LengthRepeat);
  p.kind = job::ProductKind::boxed;
  // Asserted before back() is used, which needs a list that isn't empty. Waste closes the hard
  // surface list although Pieces is the last enumerator: the form's order is that of the arrays,
  // not of the enum.
  ASSERT_EQ(fields_of(p).size(), 10u);
  EXPECT_EQ(fields_of(p).back(), F::Waste);
}

}  // namespace
}  // namespace grimsell::library::library_page
