// The library page drawn headless: the list's rows found by a typed search, its empty states,
// the add button's weight, an unreadable library, a row's click, and the Starter view.
#include "app/library.hpp"
#include "grimsell/shell/boxes_fixture_test.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/window/viewer.hpp"

#include <algorithm>

namespace grimsell::shell {
namespace {

using Kind = library::LibraryAct::Kind;

struct LibraryList : boxtest::Boxes {
  LibraryList() {
    shell->library_file = root / "own" / "products.json";
    fs::create_directories(root / "own");
  }
  static job::Product carpet(std::optional<std::string> name, std::optional<std::string> maker,
                             std::optional<std::string> style) {
    job::Product p;
    p.name = std::move(name);
    p.manufacturer = std::move(maker);
    p.style_number = std::move(style);
    p.roll = "12'0";
    return p;
  }
  // The rows the list drew, by their product words.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Button && d.label.starts_with("Product: "))
        out.push_back(d.label.substr(9));
    return out;
  }
  // The control drawn with this label holds the keyboard, its ring shown.
  bool holds(std::string_view label) const {
    const ui::Drawn* d = find(label);
    return d != nullptr && d->state.focused && (ui::keyboard_shown() || ui::typing());
  }
  // Whether the accent is drawn round the control with this label, just outside its top edge.
  bool ringed(std::string_view label) const {
    const ui::Drawn* d = find(label);
    if (d == nullptr) return false;
    const app::theme::Palette& p = testing::embedded().light;
    const float reach = static_cast<float>(p.focus_gap + p.focus_ring) + 1.0f;
    const std::vector<ImU32> colours = ui::testing::colours_in(
        {{d->rect.min.x - reach, d->rect.min.y - reach}, {d->rect.size.x + 2 * reach, reach}});
    return std::ranges::find(colours, ui::colour_u32(p.accent)) != colours.end();
  }
  // The label of the control holding the keyboard after Tab (Shift+Tab when `back`).
  std::string tab(bool back = false) {
    press(ui::Key::Tab, back ? ui::shift : ui::Mods{});
    frame();
    for (const ui::Drawn& d : drawn)
      if (d.state.focused && d.role != ui::Role::Panel) return d.label;
    return "";
  }
  std::vector<std::string> own_rows() const {
    std::vector<std::string> out;
    for (const std::string& r : rows())
      if (!r.starts_with("Starter")) out.push_back(r);
    return out;
  }
};

TEST_F(LibraryList, ASearchFindsByLabelOrMakerWords) {
  shell->products = {carpet("Harbour Twist", "Brantwell Mills", "12"),
                     carpet(std::nullopt, "Brantwell Mills", "40"), carpet("Berber", {}, {})};
  shell->open_library();
  struct Case {
    const char* search;
    std::vector<std::string> own;
    bool starters;
    bool nothing;
  };
  const Case cases[] = {
      {"", {"Harbour Twist", "Brantwell Mills, style 40", "Berber"}, true, false},
      {"  BRANTWELL ", {"Harbour Twist", "Brantwell Mills, style 40"}, false, false},
      {"style 1", {"Harbour Twist"}, false, false},
      {"starter", {}, true, false},
      {"qqq", {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    shell->library_page.search = c.search;
    settle();
    EXPECT_EQ(own_rows(), c.own);
    EXPECT_EQ(own_rows().size() < rows().size(), c.starters);
    EXPECT_EQ(find("Starter") != nullptr, c.starters);
    EXPECT_EQ(find("Nothing in this tab has those letters.") != nullptr, c.nothing);
    EXPECT_FALSE(find("No carpet of your own yet"));
  }
}

TEST_F(LibraryList, AnEmptyTabShowsItsEmptyStateAndTheAddButtonLeads) {
  shell->products = {carpet("Berber", {}, {})};
  shell->open_library();
  shell->library_page.hard_surface = true;
  settle();
  EXPECT_TRUE(find("No hard surface of your own yet"));
  EXPECT_TRUE(find("1 in the library") == nullptr);
  EXPECT_TRUE(find("0 in the library"));
  EXPECT_EQ(tip_of("Add hard surface"), "Add a hard floor to the shop's list");
  // The Starter shown beside the list takes the empty state's button away.
  shell->library_page.starter = 9;
  settle();
  EXPECT_TRUE(find("No hard surface of your own yet"));
  std::size_t adds = 0;
  for (const ui::Drawn& d : drawn)
    if (d.role == ui::Role::Button && d.label == "Add hard surface") ++adds;
  EXPECT_EQ(adds, 1u) << "only the top bar's";

  click("Add hard surface");
  ASSERT_EQ(shell->products.size(), 2u);
  EXPECT_TRUE(shell->products[1].is_boxed());
  EXPECT_EQ(shell->library_page.open, 1u);
}

TEST_F(LibraryList, ANarrowListStacksTheEmptyStatesHeadingWordsAndButton) {
  shell->products = {};
  shell->open_library();
  display_width = 1200;
  settle();
  const ui::Drawn* wide_heading = find("No carpet of your own yet");
  const ui::Drawn* wide_add = find(ui::Role::Button, "Add carpet");
  ASSERT_TRUE(wide_heading && wide_add);
  EXPECT_GT(wide_heading->rect.min.x, 100) << "the card is centred";

  display_width = 340;
  settle();
  const ui::Drawn* heading = find("No carpet of your own yet");
  ASSERT_TRUE(heading);
  EXPECT_LT(heading->rect.min.x, 40) << "stacked at the list's left edge";
  std::size_t adds = 0;
  std::optional<ui::Vec> stacked_add;
  for (const ui::Drawn& d : drawn)
    if (d.role == ui::Role::Button && d.label == "Add carpet") {
      ++adds;
      if (d.rect.min.y > heading->rect.min.y) stacked_add = {d.rect.min.x + 4, d.rect.min.y + 4};
    }
  ASSERT_TRUE(stacked_add);
  press_at(*stacked_add);
  EXPECT_EQ(adds, 2u) << "the top bar's and the empty state's";
  EXPECT_EQ(shell->products.size(), 1u);
}

TEST_F(LibraryList, AnUnreadableLibraryShowsItsSentenceAlone) {
  const fs::path own = root / "own" / "products.json";
  write(own, "{ broken");
  shell->use_library_file(own);
  shell->open_library();
  shell->library_page.search = "berber";
  settle();
  EXPECT_TRUE(
      find(fmt::format("The product library file couldn't be read, so nothing here can "
                       "change. Fix {} (or move it away), then open Vandrel Pro again.",
                       own.string())));
  EXPECT_FALSE(find(ui::Role::Button, "Carpet"));
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(tip_of("Add carpet"),
            "The shop's product file didn't open, so nothing can be added "
            "to it. Jobs says why.");
}

TEST_F(LibraryList, ARowClickOpensItsProductAndTheOpenRowIsPicked) {
  shell->products = {carpet("Berber", {}, {}), carpet("Saxony", {}, {})};
  shell->open_library();
  settle();
  click("Product: Saxony");
  EXPECT_EQ(shell->library_page.open, 1u);
  settle();
  EXPECT_TRUE(find(ui::Role::Button, "Product: Saxony", {false, true, false}));
  // A click on the open row does nothing.
  shell->library_page.starter = 2;
  click("Product: Saxony");
  EXPECT_EQ(shell->library_page.starter, 2u);
  EXPECT_EQ(shell->library_page.open, 1u);
}

TEST_F(LibraryList, AStarterFromTheJobsListOffersOnlyACopy) {
  shell->products = {};
  shell->open_library();
  const app::library::Indexed carpets = app::library::starters_of_kind(job::ProductKind::roll);
  const auto& [index, product] = carpets.front();
  settle();
  click(fmt::format("Product: {}", app::library::label(product)));
  ASSERT_EQ(shell->library_page.starter, index);
  settle();
  EXPECT_TRUE(find("Carpet, cut from the roll."));
  EXPECT_TRUE(find("Copy to my products"));
  EXPECT_FALSE(find("Use in this job"));
  EXPECT_TRUE(find(fmt::format("Roll width: {}", product.roll.value_or("Not set"))));
  EXPECT_TRUE(find("Pattern: Plain, no repeat"));
  EXPECT_TRUE(find("Manufacturer: Not set"));
  click("Copy to my products");
  ASSERT_EQ(shell->products.size(), 1u);
  EXPECT_EQ(shell->library_page.open, 0u);
  EXPECT_EQ(shell->library_page.note, "Copied to your products. Type its name to make it yours.");
}

// The arrows bring the keyboard to a product row, which shows its ring; Tab goes on through the
// page's controls, the bar's, then the list's, round to the first, and on into the form beside
// the list; Shift+Tab goes back, and Enter presses the control holding the keyboard.
TEST_F(LibraryList, TheRowHoldingTheKeyboardIsRingedAndTabGoesThroughThePage) {
  shell->products = {carpet("Berber", {}, {})};
  shell->open_library();
  shell->library_page.search = "berber";
  settle();
  for (int i = 0; i < 6 && !holds("Product: Berber"); ++i) {
    press(ui::Key::Down);
    frame();
  }
  ASSERT_TRUE(holds("Product: Berber"));
  EXPECT_TRUE(ringed("Product: Berber"));
  EXPECT_FALSE(ringed("Carpet")) << "only the row holding the keyboard";

  const char* const round[] = {"Jobs",   "Find a product", "Add carpet",
                               "Carpet", "Hard surface",   "Product: Berber"};
  for (const char* next : round) EXPECT_EQ(tab(), next);
  EXPECT_TRUE(ringed("Product: Berber"));
  EXPECT_EQ(tab(true), "Hard surface");
  EXPECT_EQ(tab(true), "Carpet");
  EXPECT_EQ(tab(true), "Add carpet");
  EXPECT_EQ(tab(true), "Find a product");
  EXPECT_TRUE(ui::typing()) << "a field reached by Tab takes the typing";
  EXPECT_EQ(tab(), "Add carpet");
  EXPECT_EQ(shell->library_page.search, "berber");

  // Enter opens the ringed row's product; Tab goes on into the form beside the list.
  for (int i = 0; i < 3; ++i) tab();
  ASSERT_TRUE(holds("Product: Berber"));
  press(ui::Key::Enter);
  EXPECT_EQ(shell->library_page.open, 0u);
  settle();
  EXPECT_EQ(tab(), "Name");
  EXPECT_EQ(ui::keyboard_panel(), "library form");
  EXPECT_EQ(shell->screen, Screen::Library);
}

// The rows scrolled out of the list's view are only stepped over, yet the arrows and Tab reach
// them: the list scrolls to the row that takes the keyboard.
TEST_F(LibraryList, TheKeysReachTheRowsOutOfTheListsView) {
  for (int i = 0; i < 30; ++i) shell->products.push_back(carpet(fmt::format("P{:02}", i), {}, {}));
  shell->open_library();
  settle();
  ASSERT_FALSE(find("Product: P29")) << "out of view";
  for (int i = 0; i < 40 && !holds("Product: P29"); ++i) {
    press(ui::Key::Down);
    frame();
  }
  ASSERT_TRUE(holds("Product: P29"));
  EXPECT_TRUE(ringed("Product: P29"));
  // Tab from the last own row to the first Starter row, out of view below it, and back.
  EXPECT_TRUE(tab().starts_with("Product: Starter"));
  EXPECT_EQ(tab(true), "Product: P29");
  for (int i = 0; i < 29; ++i) press(ui::Key::Up);
  frame();
  EXPECT_TRUE(holds("Product: P00"));
  EXPECT_TRUE(ringed("Product: P00"));
}

}  // namespace
}  // namespace grimsell::shell
