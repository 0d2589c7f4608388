// Committing the product editor's typed fields: what the texts make of the product (canonical
// forms, refusals in their order and marks, a clashing name), the one sentence the message line
// gets and which product the typing applies to. The window's commit is in
// window/product_commit_step_test.cpp.
#include "grimsell/panels/product_commit.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_commit_test_util.hpp"
#include "grimsell/panels/product_ops.hpp"

#include "plan/edit/editor.hpp"
#include "units/length.hpp"
#include "units/text.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using product::FormRead;
using product::ProductForm;
using test_products::product_commit_filled;

// The roll is already in its stored form, so a form filled from this carpet reads back to the same
// product.
job::Product product_commit_carpet(std::string name) {
  job::Product p;
  p.name = std::move(name);
  p.roll = "12'0";
  return p;
}

// The tests lean on the default plank's values: 9 pieces, a 7 1/2" width, a carton size, and no
// waste of its own.
job::Product product_commit_hard(std::string name) {
  job::Product p = job::Product::default_plank();
  p.name = std::move(name);
  return p;
}

// Fetches the parser's own sentence, so the expected text follows its wording instead of copying
// it. EXPECT_FALSE doesn't stop the test, hence the check before error(), which must not be called
// on a result that holds a value.
std::string parser_says(std::string_view text, bool bare_inches) {
  auto read = units::Length::parse_typed(text, bare_inches);
  EXPECT_FALSE(read.has_value()) << text;
  return read ? std::string() : read.error();
}

TEST(ProductCommitRead, TypedTextsAreStoredInTheirCanonicalForms) {
  // Pointers to members let one loop type into any text of the form and look at the matching field
  // of the product.
  struct Case {
    const char* what;
    bool hard;
    std::string ProductForm::*field;
    const char* typed;
    std::optional<std::string> job::Product::*stored;
    std::optional<std::string> want;
  };
  // The same bare number means different things by field: "12" as a roll is 12 feet, "13.5" as a
  // repeat is inches. SF goes through hundredths, so "22.50" is 2250 and comes back as "22.5";
  // waste goes through tenths, so "7.5 %" is 75 and comes back as "7.5". The blank roll must end
  // as none, not as the 12'0 it started with.
  const Case cases[] = {
      {"a bare roll width is feet", false, &ProductForm::roll, "12", &job::Product::roll, "12'0"},
      {"a roll width in feet and inches", false, &ProductForm::roll, " 13'2 ", &job::Product::roll,
       "13'2"},
      {"a cleared roll width", false, &ProductForm::roll, "  ", &job::Product::roll, std::nullopt},
      {"a bare repeat is inches", false, &ProductForm::width_repeat, "13.5",
       &job::Product::width_repeat, "13 1/2\""},
      {"a repeat in feet", false, &ProductForm::length_repeat, "1'6", &job::Product::length_repeat,
       "18\""},
      {"SF a carton in hundredths", true, &ProductForm::box_sf, "22.50", &job::Product::box_sf,
       "22.5"},
      {"SF a carton with its unit", true, &ProductForm::box_sf, "23.64 SF", &job::Product::box_sf,
       "23.64"},
      {"a waste with its percent sign", true, &ProductForm::waste, "10%", &job::Product::waste,
       "10"},
      {"a waste in tenths", true, &ProductForm::waste, "7.5 %", &job::Product::waste, "7.5"},
      {"a bare plank width is inches", true, &ProductForm::plank_width, "7.5",
       &job::Product::plank_width, "7 1/2\""},
      {"a plank length in feet", true, &ProductForm::plank_length, "4'",
       &job::Product::plank_length, "48\""},
  };
  for (const Case& c : cases) {
    const job::Product before = c.hard ? product_commit_hard("Oak") : product_commit_carpet("Wool");
    ProductForm f = product_commit_filled(before);
    // The other texts stay as filled from the product, so the check that `why` is none also shows
    // that stored forms can be read again.
    f.*c.field = c.typed;
    const FormRead read = product::read_form(f, before, {}, 0);
    EXPECT_EQ(read.product.*c.stored, c.want) << c.what;
    EXPECT_EQ(read.why, std::nullopt) << c.what;
  }
}

TEST(ProductCommitRead, PiecesTakeALeadingPlusAndRefuseZeroAndAThousand) {
  // The empty text belongs with the accepted ones: it clears the 9 pieces and is no refusal.
  const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
      {"+9", 9u}, {"09", 9u}, {" 12 ", 12u}, {"999", 999u}, {"", std::nullopt}};
  for (const auto& [typed, want] : cases) {
    ProductForm f = product_commit_filled(product_commit_hard("Oak"));
    f.pieces = typed;
    // Dereferencing `shown` is sound because the helper sets it to the product the form was filled
    // from.
    const FormRead read = product::read_form(f, *f.shown, {}, 0);
    EXPECT_EQ(read.product.pieces, want) << typed;
    EXPECT_EQ(read.why, std::nullopt) << typed;
  }
  // The values just outside 1 to 999, then texts that aren't a plain count. A lone "+" is too
  // short for the sign to be stripped, and in "+ 9" a blank follows it.
  for (const char* typed : {"0", "1000", "+", "+ 9", "9.0", "-9"}) {
    ProductForm f = product_commit_filled(product_commit_hard("Oak"));
    f.pieces = typed;
    const FormRead read = product::read_form(f, *f.shown, {}, 0);
    // The 9 here is the default plank's old count, kept because the typing was refused; it is not
    // read from "+ 9" or "-9".
    EXPECT_EQ(read.product.pieces, 9u) << typed;
    // The sentence quotes the trimmed typing with its sign, not the text left after typed_pieces
    // strips a plus.
    EXPECT_EQ(read.why,
              "\"" + std::string(units::text::trim(typed)) +
                  "\" won't do: Pieces is how many planks are in one carton: a whole number from "
                  "1 to 999, like 9.")
        << typed;
    EXPECT_TRUE(read.bad[ProductForm::pieces_bad]) << typed;
  }
}

TEST(ProductCommitRead, RefusalsComeInFieldOrderKeepTheOldValuesAndMarkTheirFields) {
  const job::Product before = product_commit_hard("Oak");
  ProductForm f = product_commit_filled(before);
  // Typed in an order unlike the refusals', to show the order is the fields'.
  f.pieces = "0";
  // A bare plank side is inches, so 200 is over the 144" limit.
  f.plank_length = "200";
  f.plank_width = "seven";
  f.waste = "101";
  f.box_sf = "1001";
  f.length_repeat = "145";
  f.width_repeat = "wide";
  // A bare roll is feet, so this is 1'0 and under the least width of 2'3.
  f.roll = "1";
  f.name = "  Oak plank  ";
  const FormRead read = product::read_form(f, before, {}, 0);
  // Sentences are joined by one blank. The parser's sentences bring none with them, so the literal
  // after each parser_says begins with the blank.
  const std::string want =
      "Roll width \"1\" won't do: Rolls are at least 2'3 wide. "
      "Width repeat \"wide\" won't do: " +
      parser_says("wide", true) +
      " Length repeat \"145\" won't do: A repeat is over 0 and up to 144\". "
      "\"1001\" won't do: SF a carton is the coverage on the carton: over 0, up to 1000, like 22.5 "
      "or 23.64. "
      "\"101\" won't do: Waste is a percent from 0 to 100, like 10 or 7.5. "
      "Plank width \"seven\" won't do: " +
      parser_says("seven", true) +
      " Plank length \"200\" won't do: A plank side is over 0 and up to 144\". "
      "\"0\" won't do: Pieces is how many planks are in one carton: a whole number from 1 to 999, "
      "like 9.";
  EXPECT_EQ(read.why, want);
  EXPECT_EQ(read.bad, (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
  // Comparing whole products shows that eight refusals together changed nothing but the name,
  // which was typed with blanks around it.
  job::Product renamed = before;
  renamed.name = "Oak plank";
  EXPECT_EQ(read.product, renamed);  // the name still goes in; every refused field stays
  EXPECT_EQ(read.taken, std::nullopt);
}

TEST(ProductCommitRead, ACarpetIgnoresTheCartonFieldsAndAHardSurfaceKeepsItsRollAndRepeats) {
  const job::Product carpet = product_commit_carpet("Wool");
  ProductForm f = product_commit_filled(carpet);
  // Each of these would be refused on a hard surface. A carpet's carton texts aren't read at all,
  // so neither a sentence nor a mark may come of them.
  f.box_sf = "junk";
  f.waste = "500";
  f.plank_width = "0";
  f.pieces = "0";
  FormRead read = product::read_form(f, carpet, {}, 0);
  EXPECT_EQ(read.product, carpet);
  EXPECT_EQ(read.why, std::nullopt);
  EXPECT_EQ(read.bad, (std::array<bool, 8>{}));

  // A hard surface still hears about a roll or repeat that won't read.
  const job::Product hard = product_commit_hard("Oak");
  f = product_commit_filled(hard);
  // The roll and the width repeat read well and are still left out of the product. The length
  // repeat is 200 x 16 = 3200 sixteenths, over 2304, so it alone is refused.
  f.roll = "13";
  f.width_repeat = "18";
  f.length_repeat = "200";
  read = product::read_form(f, hard, {}, 0);
  EXPECT_EQ(read.product, hard);
  EXPECT_EQ(read.why, "Length repeat \"200\" won't do: A repeat is over 0 and up to 144\".");
  // The entries not listed are false, so the third mark, the length repeat's, is the only one set.
  EXPECT_EQ(read.bad, (std::array<bool, 8>{false, false, true}));
}

TEST(ProductCommitRead, ANameAnotherProductHasGoesToTakenAndTheOldNameStays) {
  // The blanks around "Oak" test trimming on the list's side. The last name is an empty string,
  // which is not the same stored value as no name.
  const std::vector<job::Product> list = {product_commit_carpet("Wool"),
                                          product_commit_hard(" Oak "), product_commit_carpet("")};
  struct Case {
    std::size_t index;
    const char* typed;
    std::optional<std::string> name;  // stored
    std::optional<std::string> taken;
  };
  // Index 1 typing "Oak" is not a clash with itself, and it replaces the stored " Oak ". Clearing
  // the name gives none and is never a clash.
  const Case cases[] = {
      {0, "Oak", "Wool", "Oak"},        // another's name, trimmed on both sides
      {0, " Oak  ", "Wool", "Oak"},     // the typed name is trimmed too
      {0, "oak", "oak", std::nullopt},  // case counts
      {1, "Oak", "Oak", std::nullopt},  // its own name, now stored trimmed
      {1, "", std::nullopt, std::nullopt}, {2, "Wool", std::nullopt, "Wool"},
      {2, "Nylon", "Nylon", std::nullopt},
  };
  for (const Case& c : cases) {
    ProductForm f = product_commit_filled(list[c.index], c.index);
    f.name = c.typed;
    // The index goes in twice, in the form and as an argument; read_form uses the argument to look
    // for clashes.
    const FormRead read = product::read_form(f, list[c.index], list, c.index);
    // In the row where index 2 types "Wool", the old name must stay, and that is an empty string,
    // not none. The condition swaps in the list's name for that row; && binds before the ?:.
    EXPECT_EQ(read.product.name, c.index == 2 && !c.name ? list[2].name : c.name)
        << c.index << c.typed;
    EXPECT_EQ(read.taken, c.taken) << c.index << c.typed;
    // A clash is told through `taken` alone, so `why` stays none even in the rows where the name
    // was refused.
    EXPECT_EQ(read.why, std::nullopt) << c.index << c.typed;
  }
}

TEST(ProductCommitWords, TheMessageSaysTheFirstChangedFieldInItsOrder) {
  const job::Product oak = product_commit_hard("Oak");
  // Both repeats are set, so clearing one shows "none" beside the other's value: "Repeat none x
  // 18"".
  const job::Product wool = [] {
    job::Product p = product_commit_carpet("Wool");
    p.width_repeat = "12\"";
    p.length_repeat = "18\"";
    return p;
  }();
  struct Case {
    const char* what;
    job::Product before;
    job::Product now;
    const char* says;
  };
  // Takes the product by value and returns the changed copy, so `oak` and `wool` stay as they were
  // for the rows that follow.
  const auto with = [](job::Product p, auto change) {
    change(p);
    return p;
  };
  const Case cases[] = {
      {"carton size and name: the carton size wins", oak,
       with(oak,
            [](job::Product& p) {
              p.box_sf = "22.05";
              p.name = "New";
            }),
       "22.05 SF a carton"},
      {"carton size taken off", oak, with(oak, [](job::Product& p) { p.box_sf.reset(); }),
       "Carton size taken off: cartons NOT SET"},
      {"a waste of its own", oak, with(oak, [](job::Product& p) { p.waste = "7.5"; }),
       "Waste 7.5%, yours"},
      {"a waste cleared on a diagonal floor",
       with(oak,
            [](job::Product& p) {
              // `before` is laid diagonally as well, so the waste is the one difference between
              // the two products.
              p.laid = job::plank::Laid::diagonal;
              p.waste = "4";
            }),
       with(oak, [](job::Product& p) { p.laid = job::plank::Laid::diagonal; }),
       "Waste back to 15%"},
      {"a waste cleared on herringbone",
       with(oak,
            [](job::Product& p) {
              // Herringbone has no ruled waste to fall back on, so the sentence names no percent.
              p.laid = job::plank::Laid::herringbone;
              p.waste = "4";
            }),
       with(oak, [](job::Product& p) { p.laid = job::plank::Laid::herringbone; }),
       "Waste taken off"},
      {"plank and pieces: the plank wins", oak,
       with(oak,
            [](job::Product& p) {
              p.plank_length.reset();
              p.pieces = 12;
            }),
       "Plank 7 1/2\" x not set"},
      {"pieces", oak, with(oak, [](job::Product& p) { p.pieces = 12; }), "12 pieces a carton"},
      {"pieces taken off", oak, with(oak, [](job::Product& p) { p.pieces.reset(); }),
       "Pieces a carton taken off"},
      {"roll and repeat: the roll wins", wool,
       with(wool,
            [](job::Product& p) {
              p.roll = "15'0";
              p.width_repeat.reset();
            }),
       "Roll width 15'0"},
      {"roll back to the default", wool, with(wool, [](job::Product& p) { p.roll.reset(); }),
       "Roll width back to the default"},
      {"a repeat cleared", wool, with(wool, [](job::Product& p) { p.width_repeat.reset(); }),
       "Repeat none x 18\""},
      {"name and maker: the name wins", wool,
       with(wool,
            [](job::Product& p) {
              // One leading blank is enough to count as a new name, since commit_words compares
              // the stored texts as they are and doesn't trim them.
              p.name = " Wool";
              p.manufacturer = "Kessler";
            }),
       "Product name changed."},
      {"maker", wool, with(wool, [](job::Product& p) { p.color_name = "Sand"; }),
       "Manufacturer, style number or color name changed."},
  };
  for (const Case& c : cases) EXPECT_EQ(product::commit_words(c.before, c.now), c.says) << c.what;
}

TEST(ProductCommitCurrent, TheTypingGoesToItsProductUnlessThatChangedOrIsGone) {
  job::Layout listed;
  listed.products = {product_commit_carpet("Wool"), product_commit_hard("Oak")};
  // A layout with a roll and no product list; its carpet is made from the roll, and
  // `rolled_carpet` is what that should give.
  job::Layout rolled;
  rolled.roll = "13'2";
  job::Product rolled_carpet;
  rolled_carpet.roll = "13'2";
  // A `current` of none means the typing is to be dropped, while a `shown` of none means the texts
  // were never filled, which drops nothing.
  struct Case {
    const char* what;
    std::optional<job::Layout> layout;
    std::size_t index;
    std::optional<job::Product> shown;
    std::optional<job::Product> current;
  };
  // In the changed row the form was filled from Wool but index 1 holds Oak, so the two differ.
  // Index 2 is one past the end of two products and gets none, while index 3 with no list still
  // gets the carpet, since the index counts only when there is a list.
  const Case cases[] = {
      {"the product at the index", listed, 1, listed.products[1], listed.products[1]},
      {"not filled yet: the product as it is", listed, 1, std::nullopt, listed.products[1]},
      {"changed since the texts were filled", listed, 1, listed.products[0], std::nullopt},
      {"past the end of a listed job", listed, 2, std::nullopt, std::nullopt},
      {"no list: the layout's roll", rolled, 3, rolled_carpet, rolled_carpet},
      {"no layout", std::nullopt, 0, job::Product{}, job::Product{}},
  };
  for (const Case& c : cases) {
    // form_current looks at just the index and `shown`, so the texts can stay empty.
    ProductForm f;
    f.index = c.index;
    f.shown = c.shown;
    EXPECT_EQ(product::form_current(f, c.layout), c.current) << c.what;
  }
}

}  // namespace
}  // namespace grimsell
