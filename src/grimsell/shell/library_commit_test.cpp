// The library form's commits: one typed field read into the open product of the shop's list and
// written at once, a refusal kept under its field, and nothing written when nothing changed or
// the library can't be written.
#include "app/library.hpp"
#include "grimsell/library/library_fields.hpp"
#include "grimsell/shell/boxes_fixture_test.hpp"

#include <functional>

namespace grimsell::shell {
namespace {

using library::library_page::F;

// Types text into the page, commits it, and then looks in three places: the product in memory, the
// page's own state, and the library file loaded again from disk. The list is a 12'0 carpet at
// index 0, open at the start, and a plank at index 1. Because start() removes the file, written()
// being true afterwards means that the commit wrote. The table tests call start() again for each
// case, so no text, note or file carries over from the case before.
struct LibraryCommit : boxtest::Boxes {
  LibraryCommit() {
    shell->library_file = root / "own" / "products.json";
    fs::create_directories(root / "own");
    // Comes last, as start() dereferences library_file to remove the file.
    start();
  }
  void start() {
    job::Product carpet;
    carpet.name = "Berber";
    carpet.roll = "12'0";
    job::Product plank = job::Product::default_plank();
    plank.name = "Oak plank";
    shell->products = {carpet, plank};
    shell->library_locked = false;
    fs::remove(*shell->library_file);
    shell->open_library();
    // Set after open_library(), which replaces the whole Page and would drop an index set earlier.
    shell->library_page.open = 0;
  }
  library::library_page::Page& page() { return shell->library_page; }
  // Sets both halves of a typed field: lib_commit() reads the text, and lib_commit_all() visits
  // just the fields in the edited set.
  void typed(F f, std::string text) {
    page().texts[f] = std::move(text);
    page().edited.insert(f);
  }
  bool written() const { return fs::exists(*shell->library_file); }
  // The open product as the library file now holds it.
  job::Product saved(std::size_t i = 0) const {
    // at() throws when the saved list is too short, so a lost product fails the test.
    return app::library::load(*shell->library_file).library.products.at(i);
  }
};

TEST_F(LibraryCommit, ACommitKeepsTheStoredFormAndWritesItOnce) {
  typed(F::Roll, "13");
  shell->lib_commit(F::Roll);
  EXPECT_EQ(shell->products[0].roll, "13'0");
  EXPECT_EQ(page().texts[F::Roll], "13'0");
  EXPECT_FALSE(page().edited.contains(F::Roll));
  EXPECT_EQ(page().note, "Saved to the library.");
  ASSERT_TRUE(written());
  EXPECT_EQ(saved().roll, "13'0");
  // The form's refill sees the commit's own change as the product it holds.
  ASSERT_TRUE(page().held);
  EXPECT_EQ(page().held->first, 0u);
  EXPECT_EQ(page().held->second, shell->products[0]);
}

TEST_F(LibraryCommit, WhatChangesNothingIsNotWrittenAndKeepsItsTyping) {
  struct Case {
    const char* name;
    F field;
    std::string text;
  };
  const Case cases[] = {
      {"12 in a roll of 12'0", F::Roll, "12"},
      {"the name as it is, with blanks round it", F::Name, "  Berber "},
      {"a blank maker that has none", F::Manufacturer, "   "},
  };
  // The edited mark goes in each case although the text stays, because lib_commit() erases the
  // mark before it compares the value read with the one kept.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    typed(c.field, c.text);
    shell->lib_commit(c.field);
    EXPECT_EQ(page().texts[c.field], c.text);
    EXPECT_FALSE(page().edited.contains(c.field));
    EXPECT_FALSE(page().note);
    EXPECT_FALSE(written());
  }
}

TEST_F(LibraryCommit, ARefusalStaysUnderItsFieldUntilAGoodValueIsLeftThere) {
  // One inch under the narrowest roll, 2'3, so the read fails and lib_commit() returns before it
  // touches the product.
  typed(F::Roll, "2'2");
  shell->lib_commit(F::Roll);
  EXPECT_EQ(page().problems.at(F::Roll), "Rolls are at least 2'3 wide.");
  EXPECT_EQ(page().texts[F::Roll], "2'2");
  EXPECT_EQ(shell->products[0].roll, "12'0");
  EXPECT_FALSE(page().edited.contains(F::Roll));
  EXPECT_FALSE(written());

  typed(F::Roll, " 15 ");
  shell->lib_commit(F::Roll);
  EXPECT_FALSE(page().problems.contains(F::Roll));
  EXPECT_EQ(page().texts[F::Roll], "15'0");
  EXPECT_EQ(saved().roll, "15'0");
}

TEST_F(LibraryCommit, ABlankUnsetsTheValueAndAgainChangesNothing) {
  typed(F::Name, "  ");
  shell->lib_commit(F::Name);
  EXPECT_FALSE(shell->products[0].name);
  EXPECT_EQ(page().texts[F::Name], "");
  ASSERT_TRUE(written());
  EXPECT_FALSE(saved().name);

  // The file and the note from the first commit are cleared, so that a second write would show.
  // The name is unset by now and a blank reads as unset, so the two are equal and the commit stops
  // early.
  fs::remove(*shell->library_file);
  page().note.reset();
  typed(F::Name, "");
  shell->lib_commit(F::Name);
  EXPECT_FALSE(page().note);
  EXPECT_FALSE(written());
}

TEST_F(LibraryCommit, ANameAnotherProductHasIsKeptAllTheSame) {
  typed(F::Name, "Oak plank");
  shell->lib_commit(F::Name);
  EXPECT_EQ(shell->products[0].name, "Oak plank");
  EXPECT_EQ(page().note, "Saved to the library.");
}

// The page's guard sits after the edited mark is erased and before the text is read. That is why
// the marks go while texts, problems and products stay as they were. Index 2 is the first one past
// the two products.
TEST_F(LibraryCommit, WithNothingToCommitIntoOnlyTheTypingEnds) {
  struct Case {
    const char* name;
    std::function<void(LibraryCommit&)> set_up;
  };
  const Case cases[] = {
      {"an unreadable library", [](LibraryCommit& t) { t.shell->library_locked = true; }},
      {"no product open", [](LibraryCommit& t) { t.page().open.reset(); }},
      {"an index past the list", [](LibraryCommit& t) { t.page().open = 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    c.set_up(*this);
    // A refused text shows no refusal either.
    typed(F::Roll, "2'2");
    typed(F::Name, "Berber Plus");
    shell->lib_commit_all();
    EXPECT_TRUE(page().edited.empty());
    EXPECT_TRUE(page().problems.empty());
    EXPECT_EQ(page().texts[F::Roll], "2'2");
    EXPECT_EQ(page().texts[F::Name], "Berber Plus");
    EXPECT_EQ(shell->products[0].name, "Berber");
    EXPECT_FALSE(page().note);
    EXPECT_FALSE(written());
  }
}

TEST_F(LibraryCommit, CommitAllCommitsEveryEditedFieldEachOnItsOwn) {
  page().open = 1;
  typed(F::BoxSf, "23.64 sf");
  typed(F::Pieces, "012");
  // Over the limit of 100, so it is refused, yet the two good fields are still saved: a refusal
  // ends its own field's commit and not the loop.
  typed(F::Waste, "101");
  shell->lib_commit_all();
  // Taken after the commits, since a write may bring in another list.
  const job::Product& plank = shell->products[1];
  EXPECT_EQ(plank.box_sf, "23.64");
  EXPECT_EQ(plank.pieces, 12u);
  EXPECT_EQ(page().texts[F::Pieces], "12");
  EXPECT_EQ(page().problems.at(F::Waste), "Waste is a percent from 0 to 100, like 10 or 7.5.");
  EXPECT_TRUE(page().edited.empty());
  EXPECT_EQ(saved(1).pieces, 12u);
  EXPECT_EQ(saved(1).box_sf, "23.64");
}

}  // namespace
}  // namespace grimsell::shell
