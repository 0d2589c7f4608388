// The library page's search, its sentences and how an action finds its product again.
#include "grimsell/library/library_words.hpp"

#include "app/library.hpp"

#include <gtest/gtest.h>

namespace grimsell::library::library_page {
namespace {

job::Product made(std::optional<std::string> name, std::optional<std::string> maker,
                  std::optional<std::string> style, bool hard = false) {
  job::Product p;
  p.name = std::move(name);
  p.manufacturer = std::move(maker);
  p.style_number = std::move(style);
  if (hard) p.kind = job::ProductKind::boxed;
  return p;
}

TEST(LibraryWords, TheSearchFindsTheLabelElseTheMakerWordsInAnyCase) {
  const job::Product by_maker = made(std::nullopt, "Brantwell Mills", "12");
  const job::Product named = made("Harbour Twist", "Brantwell Mills", "12");
  const job::Product bare = made(std::nullopt, std::nullopt, std::nullopt, true);
  struct Case {
    const char* search;
    const job::Product& product;
    bool found;
  };
  const Case cases[] = {
      {"", bare, true},
      {"   ", named, true},
      {"  BRANT  ", by_maker, true},  // the label is the maker words
      {"brantwell mills, style 12", by_maker, true},
      {"style 12.", by_maker, true},  // not in the label, but in the maker words
      {"harbour", named, true},
      {"style 1", named, true},         // a named product's maker words count too
      {"mills harbour", named, false},  // the whole needle, not word by word
      {"unnamed hard", bare, true},
      {"oak", bare, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    EXPECT_EQ(matches(c.product, needle_of(c.search)), c.found);
  }
}

// The page and the job window's library picker search by two rules on purpose: the page looks
// for the whole search in the label or the maker words, the picker for each word of it in the
// name, maker, style number and colour name. One product, one search, two answers.
TEST(LibraryWords, ThePageAndThePickerKeepTheirOwnSearchRules) {
  const job::Product named = made("Harbour Twist", "Brantwell Mills", "12");
  struct Case {
    const char* search;
    bool page, picker;
  };
  const Case cases[] = {
      {"harbour", true, true},
      {"mills harbour", false, true},  // each word somewhere, not the words in a row
      {"style 12", true, false},       // the maker words say "style"; no field does
      {"twist 12", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    EXPECT_EQ(matches(named, needle_of(c.search)), c.page);
    EXPECT_EQ(app::library::finds(named, c.search), c.picker);
  }
}

TEST(LibraryWords, SentencesOfTheUnreadableLibraryAndOfASavedWrite) {
  EXPECT_EQ(unreadable_words(false, std::nullopt),
            "The product library file couldn't be read, so nothing here can change. Fix "
            "products.json (or move it away), then open Vandrel Pro again.");
  EXPECT_EQ(unreadable_words(true, "/share/products.json"),
            "The shared product library file couldn't be read, so nothing here can change. Fix "
            "/share/products.json (or move it away), then open the product library again.");

  const std::string saved = "Saved to the library.";
  EXPECT_EQ(saved_note(saved, std::nullopt), saved);
  EXPECT_EQ(saved_note(saved, "Another desk already deleted it."),
            "Another desk already deleted it.");
  EXPECT_EQ(saved_note(saved, "It was changed at another desk meanwhile, so it wasn't deleted."),
            "It was changed at another desk meanwhile, so it wasn't deleted.");
  EXPECT_EQ(saved_note(saved, "It was kept apart."), "Saved to the library. It was kept apart.");
}

TEST(LibraryWords, AnActionFindsTheProductItsRowShowed) {
  const job::Product a = made("A", std::nullopt, std::nullopt);
  const job::Product b = made("B", std::nullopt, std::nullopt);
  const job::Product z = made("Z", std::nullopt, std::nullopt);
  struct Case {
    const char* name;
    std::vector<job::Product> list;
    std::size_t index;
    std::optional<std::size_t> found;
  };
  const Case cases[] = {
      {"still where it was", {a, b}, 1, 1},
      {"another desk put one before it", {z, a, b}, 1, 2},
      {"the list shrank under the index", {b}, 1, 0},
      {"another desk deleted it", {a, z}, 1, std::nullopt},
      {"an index past an empty list", {}, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(find_shown(c.list, c.index, b), c.found);
  }
}

TEST(LibraryWords, StarterFactsByClass) {
  const std::vector<job::Product> starters = app::library::starters();
  std::optional<job::Product> carpet, plank;
  for (const job::Product& p : starters) {
    if (!p.is_boxed() && !carpet) carpet = p;
    if (p.is_boxed() && p.plank_width && p.plank_length && !plank) plank = p;
  }
  ASSERT_TRUE(carpet && plank);
  std::vector<std::string> labels;
  for (const Fact& f : starter_facts(*carpet)) labels.push_back(f.label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Name", "Roll width", "Pattern", "Manufacturer", "Swatch"}));
  const std::vector<Fact> facts = starter_facts(*carpet);
  EXPECT_EQ(facts[2].value, "Plain, no repeat");
  EXPECT_EQ(facts[3].value, "Not set");

  labels.clear();
  for (const Fact& f : starter_facts(*plank)) labels.push_back(f.label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Name", "Plank width", "Plank length", "SF per carton",
                                      "Pieces per carton", "Waste %", "Manufacturer", "Swatch"}));

  job::Product seven_by_48 = job::Product::default_plank();
  seven_by_48.plank_width = "7\"";
  seven_by_48.plank_length = "48\"";
  EXPECT_EQ(starter_facts(seven_by_48)[5].value, "5%, by the plank's size");
  job::Product no_length = seven_by_48;
  no_length.plank_length.reset();
  EXPECT_EQ(starter_facts(no_length)[2].value, "Not set");
  EXPECT_EQ(starter_facts(no_length)[5].value, "Not set");
}

}  // namespace
}  // namespace grimsell::library::library_page
