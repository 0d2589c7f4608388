// The library picker: its rules and words (the rows a search finds, the one product Enter uses,
// the list's height and the text column's width, the sentences), its lines worked out from the
// job window, and the box through the job window's frames: opening, the tabs and their counts,
// the notes, Enter, Use and the first-pick rows, Edit product, Product library and closing.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/library_picker_rules.hpp"
#include "grimsell/panels/product_line.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/library_picker_hook.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

// The kind isn't set, so these rely on a plain Product counting as a roll. An empty maker leaves
// `manufacturer` unset instead of storing an empty string.
job::Product picker_carpet(std::string name, std::string maker = {}) {
  job::Product p;
  p.name = std::move(name);
  if (!maker.empty()) p.manufacturer = std::move(maker);
  p.roll = "12'0";
  return p;
}

// Starting from the default plank puts the product on the boxed tab; only its name differs from
// the default.
job::Product picker_hard(std::string name) {
  job::Product p = job::Product::default_plank();
  p.name = std::move(name);
  return p;
}

// The shop's own list: two carpets and a hard surface, by an invented maker.
std::vector<job::Product> picker_shop() {
  // Order and words matter to the tests below: "quillon" finds both carpets and "harbor" just one,
  // while index 1 is the hard surface, so a row's place on a tab can differ from its place in this
  // list.
  return {picker_carpet("Harbor Twist", "Quillon Mills"), picker_hard("Alder Plank"),
          picker_carpet("Meadow Loop 100% wool", "Quillon Mills")};
}

// Words match in any case and in any order, each as a piece of text anywhere in the product.
// "mills loo" finds Meadow Loop because "mills" is in its maker and "loo" is inside "Loop"; a
// search of white space alone counts as no search.
TEST(LibraryPickerRules, TheSearchFindsEveryWordAnywhereInListOrder) {
  const std::vector<job::Product> shop = picker_shop();
  const struct {
    const char* search;
    job::ProductKind tab;
    std::vector<std::string> own;
    // How many built-in products are found, counted apart from the shop's own. The unsearched tabs
    // hold 8 carpets and 7 hard surfaces.
    std::size_t starters;
  } cases[] = {
      {"", job::ProductKind::roll, {"Harbor Twist", "Meadow Loop 100% wool"}, 8},
      {"  \t ", job::ProductKind::roll, {"Harbor Twist", "Meadow Loop 100% wool"}, 8},
      {"", job::ProductKind::boxed, {"Alder Plank"}, 7},
      {"QUILLON twist", job::ProductKind::roll, {"Harbor Twist"}, 0},
      {"mills loo", job::ProductKind::roll, {"Meadow Loop 100% wool"}, 0},
      {"15'", job::ProductKind::roll, {}, 3},
      {"starter 12", job::ProductKind::boxed, {}, 1},
      {"nothing-like-it", job::ProductKind::boxed, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search);
    const picker::Rows rows = picker::rows_of(shop, c.tab, c.search);
    std::vector<std::string> own;
    // Each own row carries its index in the whole, unfiltered list. Alder Plank is the first row
    // of the boxed tab but must come with index 1, or a caller using the index would reach a
    // carpet.
    for (const auto& [index, product] : rows.own) {
      own.push_back(*product.name);
      EXPECT_EQ(shop[index], product);
    }
    EXPECT_EQ(own, c.own);
    EXPECT_EQ(rows.starters.size(), c.starters);
    // The count on a tab has to agree with the rows it would show: for an empty search on the roll
    // tab, 2 own and 8 starters give 10.
    EXPECT_EQ(picker::tab_count(shop, c.tab, c.search), c.own.size() + c.starters);
  }
}

TEST(LibraryPickerRules, EnterUsesOnlyTheOneProductFoundWhenItsNameIsFree) {
  const std::vector<job::Product> shop = picker_shop();
  // These two stand in for the caller's check of whether a product's name is in use already, so
  // the rule can be tried without a job.
  const auto nothing_taken = [](const job::Product&) { return false; };
  const auto all_taken = [](const job::Product&) { return true; };
  const struct {
    const char* search;
    job::ProductKind tab;
    bool taken;
    // The name Enter should pick, or nullopt where it must do nothing: no match, more than one
    // match, or a single match whose name is taken. A starter counts as a match too, as "lvt"
    // shows.
    std::optional<std::string> used;
  } cases[] = {
      {"harbor", job::ProductKind::roll, false, "Harbor Twist"},
      {"harbor", job::ProductKind::roll, true, std::nullopt},
      {"quillon", job::ProductKind::roll, false, std::nullopt},  // two matches
      {"lvt", job::ProductKind::boxed, false, "Starter LVT 12\" x 24\""},
      {"nothing-like-it", job::ProductKind::roll, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search);
    // The two lambdas have different types, so the case chooses between two calls, not between two
    // predicates.
    const std::optional<job::Product> got =
        c.taken ? picker::enter_pick(picker::rows_of(shop, c.tab, c.search), all_taken)
                : picker::enter_pick(picker::rows_of(shop, c.tab, c.search), nothing_taken);
    // Presence is compared first because the name check below is skipped when nothing was picked;
    // without this line a missing pick would pass unnoticed.
    ASSERT_EQ(got.has_value(), c.used.has_value());
    if (got) {
      EXPECT_EQ(got->name, c.used);
    }
  }
}

TEST(LibraryPickerRules, TheListAndTheTextColumnKeepToTheirBounds) {
  const struct {
    // The wanted heights fit window_h - used - 180, held between 120 and 420. 700 - 100 - 180 is
    // exactly 420, one point less of window gives 419, and 200 - 150 - 180 is negative and so
    // gives 120.
    float window_h, used, want;
  } heights[] = {{1000, 100, 420}, {700, 100, 420}, {699, 100, 419},
                 {500, 100, 220},  {400, 100, 120}, {200, 150, 120}};
  for (const auto& c : heights) EXPECT_EQ(picker::list_height(c.window_h, c.used), c.want);
  const struct {
    // The wanted widths fit left - label_w - 32, twice the 16 passed in, held between 120 and 344.
    // 400 - 90 - 32 gives 278, 480 - 90 - 32 would be 358 and is cut to 344, and an unknown left
    // edge takes the full 344.
    std::optional<float> left;
    float label_w, want;
  } widths[] = {
      {std::nullopt, 90, 344}, {480, 90, 344}, {400, 90, 278}, {200, 90, 120}, {-50, 10, 120}};
  for (const auto& c : widths) EXPECT_EQ(picker::text_width(c.left, c.label_w, 16), c.want);
}

TEST(LibraryPickerRules, Words) {
  using K = job::ProductKind;
  EXPECT_EQ(picker::tab_words(K::roll, 3), "Carpet 3");
  EXPECT_EQ(picker::tab_words(K::boxed, 0), "Hard surface 0");
  EXPECT_EQ(picker::joins_note(K::roll, "Hard surface 2"),
            "A carpet picked here joins the job beside the others; it doesn't take Hard surface "
            "2's place.");
  EXPECT_EQ(picker::joins_note(K::boxed, "Carpet"),
            "A hard surface picked here joins the job beside the others; it doesn't take "
            "Carpet's place.");
  EXPECT_EQ(picker::for_only("Kitchen"), "For Kitchen only");
  // With no room and no flight there is nothing to count, so the caller gets no line at all
  // instead of one about zero rooms.
  EXPECT_EQ(picker::for_on(0, 0, "Carpet"), std::nullopt);
  EXPECT_EQ(picker::for_on(1, 0, "Berber"), "For the 1 room on Berber");
  // "all" and the plural come with more than one room; the single flight beside them stays
  // singular.
  EXPECT_EQ(picker::for_on(3, 1, "Carpet"), "For all 3 rooms, 1 flight on Carpet");
  EXPECT_EQ(picker::none_of_own(K::roll),
            "No carpet of your own yet. The Starter products below work until you add yours.");
  EXPECT_EQ(picker::none_of_own(K::boxed),
            "No hard surface of your own yet. The Starter products below work until you add "
            "yours.");
  // The search is the user's text, never a format.
  EXPECT_EQ(picker::nothing_matches("{} 100%"),
            "Nothing on this tab matches \"{} 100%\". Products, below, adds one.");
}

// What the job window was handed by the picker's last use: the product's label, and whether it
// was for the waiting floors only. Read from what the job window keeps of a use.
template <class V>
std::optional<std::pair<std::string, bool>> last_use(const V& v) {
  // The test is made on the template's type, so the branch that doesn't fit is never instantiated
  // and may name members that V lacks. With `handed`, the second half of its last entry is the
  // list of waiting floors, and a list that isn't empty means the use was for them.
  if constexpr (requires { v.handed; }) {
    if (v.handed.empty()) return std::nullopt;
    return std::pair{app::library::label(v.handed.back().first), !v.handed.back().second.empty()};
  } else {
    static constexpr std::string_view tail = " from the library";
    // Without such a record the newest undo step tells of the use. An earlier use hidden under
    // another step isn't looked for, so call this straight after the action being tested.
    if (!v.editor || v.editor->undo_steps.empty()) return std::nullopt;
    const std::string& name = v.editor->undo_steps.back().name;
    if (!name.ends_with(tail)) return std::nullopt;
    // The step's name less its tail is the label: "Harbor Twist from the library" gives "Harbor
    // Twist". The closing sentence of the message marks a use for the waiting floors.
    return std::pair{name.substr(0, name.size() - tail.size()),
                     v.message && v.message->ends_with("No other room changed.")};
  }
}

struct LibraryPicker : ::testing::Test, test_samples::WindowFrames {
  LibraryPicker() {
    open_sample("2026-06-22_whole-house");
    frame();
  }
  // Opening resets the search, the waiting floors and the product to replace, so a test that needs
  // any of these must set them after this call. The ASSERT ends this helper alone; the test that
  // called it runs on.
  void open(job::ProductKind kind) {
    v->open_picker(kind);
    frame();
    frame();
    ASSERT_TRUE(on_screen("library picker"));
  }
  bool says(std::string_view words) const { return find(ui::Role::Text, words) != nullptr; }
  // The picker's own button of this name: the job view under the picker has product rows whose
  // links share some names.
  const ui::Drawn* in_picker(std::string_view name) const {
    // The rectangle exists only while the box is on screen, so a closed picker gives null here. A
    // button must lie wholly inside it to count, which leaves out links of the job view that reach
    // past its edge.
    const std::optional<ui::Rect> box = ui::window_rect("library picker");
    if (!box) return nullptr;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Button && d.label == name && d.rect.min.x >= box->min.x &&
          d.rect.min.y >= box->min.y && d.rect.min.x + d.rect.size.x <= box->min.x + box->size.x &&
          d.rect.min.y + d.rect.size.y <= box->min.y + box->size.y)
        return &d;
    return nullptr;
  }
  // A tip is matched to its control by an identical rectangle. The two fallback texts let a failed
  // comparison tell a missing button from a button with no tip.
  std::string picker_tip(std::string_view name) const {
    const ui::Drawn* control = in_picker(name);
    if (control == nullptr) return "no control";
    for (const ui::Drawn& t : tips)
      if (t.rect == control->rect) return t.label;
    return "no tip";
  }
  std::vector<std::string> floor_ids() const {
    std::vector<std::string> ids;
    for (const floor::Floor& f : floor::every(*v->editor)) ids.push_back(f.id);
    return ids;
  }
  // A job layout listing these products.
  void list(std::vector<job::Product> products) {
    // The whole layout is replaced, so rooms set up in an earlier one are gone. An empty list
    // still leaves a layout in place, which is a different state from a job with none.
    job::Layout layout;
    layout.products = std::move(products);
    v->editor->job.layout = std::move(layout);
  }
};

TEST_F(LibraryPicker, OpeningStartsAfreshOnTheClassTabWithTheSearchFocused) {
  // Leftovers of an earlier opening, each of which must be gone before the first frame is drawn.
  v->picker_search = "old words";
  v->picker_replace = 1;
  v->asked_rooms = {"Kitchen"};
  // Called directly and not through `open`, whose two frames would use up the focus request before
  // it could be checked.
  v->open_picker(job::ProductKind::boxed);
  EXPECT_EQ(v->picker_tab, job::ProductKind::boxed);
  EXPECT_EQ(v->picker_search, "");
  EXPECT_TRUE(v->asked_rooms.empty());
  EXPECT_FALSE(v->picker_replace);
  EXPECT_TRUE(v->picker_focus);
  frame();
  frame();
  EXPECT_FALSE(v->picker_focus) << "the field took the request";
  EXPECT_TRUE(says("From the library"));
  const ui::Drawn* field = find(ui::Role::Field, "Search name, maker or style number");
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->state.focused);
  EXPECT_EQ(tip_of("Close"), "Close this without picking one\u00A0(Esc)");
  // Tab entries go by the plain class name; the label with the count belongs to the Button entries
  // that the next test looks for.
  ASSERT_TRUE(find(ui::Role::Tab, "Hard surface", {.selected = true}));
  ASSERT_TRUE(find(ui::Role::Tab, "Carpet", {}));
}

TEST_F(LibraryPicker, TheTabsCountWhatTheSearchFindsAndSwitchKeepingIt) {
  v->products = picker_shop();
  open(job::ProductKind::roll);
  // 2 own carpets and 8 starters; the other tab has 1 own hard surface and 7 starters.
  EXPECT_TRUE(find(ui::Role::Button, "Carpet 10"));
  EXPECT_TRUE(find(ui::Role::Button, "Hard surface 8"));
  ASSERT_TRUE(type_over("Search name, maker or style number", "starter 12"));
  frame();
  EXPECT_TRUE(find(ui::Role::Button, "Carpet 3"));
  // The tab that isn't showing is counted by the same search, so the user can see where the
  // matches are before switching.
  EXPECT_TRUE(find(ui::Role::Button, "Hard surface 1"));
  EXPECT_EQ(tip_of("Hard surface 1"), "Show the shop's hard floors");
  click("Hard surface 1");
  frame();
  EXPECT_EQ(v->picker_tab, job::ProductKind::boxed);
  // Switching tabs keeps the search, whereas opening the picker clears it.
  EXPECT_EQ(v->picker_search, "starter 12");
  frame();
  const ui::Drawn* field = find(ui::Role::Field, "Search name, maker or style number");
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->state.focused) << "the search field takes the keyboard again";
  EXPECT_TRUE(says("Starter LVT 12\" x 24\""));
  EXPECT_FALSE(says("Starter carpet 12' A"));
}

TEST_F(LibraryPicker, RowsShowLabelMakerAndSpecLineWithAUseButtonEach) {
  v->products = picker_shop();
  open(job::ProductKind::roll);
  EXPECT_TRUE(says("Harbor Twist"));
  EXPECT_TRUE(says("Meadow Loop 100% wool"));
  EXPECT_FALSE(says("Alder Plank")) << "a hard surface is on the other tab";
  EXPECT_TRUE(says("Starter"));
  EXPECT_TRUE(
      says("Built in, to use until you add your own. Copy one to your products to change "
           "it."));
  EXPECT_TRUE(says(panels::spec_line(picker_shop()[0])));
  ASSERT_TRUE(find(ui::Role::Button, "Use: Harbor Twist"));
  ASSERT_TRUE(find(ui::Role::Button, "Use: Starter carpet 12' A"));
  EXPECT_FALSE(
      says("No carpet of your own yet. The Starter products below work until you add "
           "yours."));
  // The button's name has "Use: " before the label, while the record of the use holds the label
  // alone.
  click("Use: Meadow Loop 100% wool");
  const auto used = last_use(*v);
  ASSERT_TRUE(used);
  EXPECT_EQ(used->first, "Meadow Loop 100% wool");
  // No floors were waiting, so the use must not be marked as meant for some floors only.
  EXPECT_FALSE(used->second);
}

TEST_F(LibraryPicker, EnterUsesTheOneProductFoundAndOtherwiseKeepsTheFocus) {
  v->products = picker_shop();
  open(job::ProductKind::roll);
  ASSERT_TRUE(type_over("Search name, maker or style number", "quillon"));
  press(ui::Key::Enter);
  frame();
  EXPECT_FALSE(last_use(*v)) << "two products found";
  // An Enter that picks nothing must leave the box open as well as the keyboard in the field.
  EXPECT_TRUE(v->picker_tab);
  const ui::Drawn* field = find(ui::Role::Field, "Search name, maker or style number");
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->state.focused);
  // The second word narrows the two Quillon Mills carpets to Harbor Twist, and no starter has both
  // words, so Enter now has a single product to use.
  ASSERT_TRUE(type_over("Search name, maker or style number", "quillon twist"));
  press(ui::Key::Enter);
  frame();
  const auto used = last_use(*v);
  ASSERT_TRUE(used);
  EXPECT_EQ(used->first, "Harbor Twist");
}

TEST_F(LibraryPicker, NotesForNoOwnProductAndForASearchThatFindsNothing) {
  // No own hard surface, the job's current product a carpet: no Edit product.
  v->products = {picker_carpet("Harbor Twist")};
  open(job::ProductKind::boxed);
  EXPECT_TRUE(
      says("No hard surface of your own yet. The Starter products below work until you "
           "add yours."));
  EXPECT_TRUE(says("Click Product library to add the ones you sell."));
  EXPECT_FALSE(in_picker("Edit product"));
  // No own carpet, the current product a carpet: Edit product closes and shows its fields.
  v->products = {picker_hard("Alder Plank")};
  v->asked_rooms = {};
  // Setting the tab directly moves the open box to the other class without the resets that opening
  // again would bring.
  v->picker_tab = job::ProductKind::roll;
  frame();
  EXPECT_TRUE(
      says("Click Edit product to type this one's name and size, or Product library to "
           "add the ones you sell."));
  EXPECT_EQ(picker_tip("Edit product"),
            "Close this and type the product's name, size and thickness yourself");
  const ui::Drawn* edit = in_picker("Edit product");
  ASSERT_TRUE(edit);
  // Pressed at its middle instead of clicked by name, since the job view underneath may have a
  // control with the same name.
  press_at(
      {edit->rect.min.x + edit->rect.size.x / 2.0f, edit->rect.min.y + edit->rect.size.y / 2.0f});
  frame();
  // An empty `picker_tab` is what closed means. The box and the modal state are checked apart,
  // because a modal left open would go on holding the window after the box had gone.
  EXPECT_FALSE(v->picker_tab);
  EXPECT_FALSE(on_screen("library picker"));
  EXPECT_FALSE(ui::modal_open());
  // Own hard surfaces, none found: the note with the trimmed search, and no rows.
  open(job::ProductKind::boxed);
  // The shop still has Alder Plank from above, so this is the note for a search without matches
  // and not the one for having no products. The spaces typed round the word must not show in it.
  ASSERT_TRUE(type_over("Search name, maker or style number", "  walnut  "));
  frame();
  EXPECT_TRUE(says("Nothing on this tab matches \"walnut\". Products, below, adds one."));
  EXPECT_FALSE(find(ui::Role::Button, "Use: Alder Plank"));
}

TEST_F(LibraryPicker, AnUnreadableLibraryShowsWhyAndNoRows) {
  v->products = picker_shop();
  // The products stay filled in, so the missing rows below are due to the lock and not to an empty
  // list.
  v->library_locked = true;
  open(job::ProductKind::roll);
  EXPECT_TRUE(
      says("The product library file couldn't be read. Fix products.json, then open "
           "Vandrel Pro again."));
  EXPECT_FALSE(find(ui::Role::Button, "Use: Harbor Twist"));
  EXPECT_FALSE(find(ui::Role::Button, "Use: Starter carpet 12' A"));
  // In a readable library "harbor" finds exactly one product and Enter would use it; here it must
  // do nothing.
  ASSERT_TRUE(type_over("Search name, maker or style number", "harbor"));
  press(ui::Key::Enter);
  frame();
  EXPECT_FALSE(last_use(*v));
  click("Close");
  frame();
  EXPECT_FALSE(v->picker_tab);
}

TEST_F(LibraryPicker, TheListIsAtLeast120AndAtMost420PointsHigh) {
  const struct { float height, want; } cases[] = {{360, 120}, {2400, 420}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    // Set before opening, so the frames that lay out the box already have this height.
    display_height = c.height;
    open(job::ProductKind::roll);
    const ui::Drawn* list = find(ui::Role::Panel, "library picker list");
    ASSERT_TRUE(list);
    EXPECT_FLOAT_EQ(list->rect.size.y, c.want);
    // Closed by hand so that the next height starts from a fresh opening.
    v->picker_tab.reset();
    frame();
  }
}

TEST_F(LibraryPicker, CloseEscapeAndAClickOutsideCloseAndForgetTheWaitingFloors) {
  enum class How { Close, Escape, Outside };
  for (const How how : {How::Close, How::Escape, How::Outside}) {
    SCOPED_TRACE(static_cast<int>(how));
    open(job::ProductKind::roll);
    // Set after opening, which would have cleared both this and `picker_replace`.
    v->asked_rooms = {floor_ids().front()};
    // Index 0 is a real product, so the check below is that the optional is empty, not that its
    // value is zero.
    v->picker_replace = 0;
    frame();
    switch (how) {
    case How::Close: click("Close"); break;
    case How::Escape: press(ui::Key::Escape); break;
    case How::Outside: press_at({5, 5}); break;
    }
    frame();
    EXPECT_FALSE(v->picker_tab);
    EXPECT_TRUE(v->asked_rooms.empty());
    EXPECT_FALSE(v->picker_replace);
    // However the box is closed, no product may reach the job.
    EXPECT_FALSE(last_use(*v));
    EXPECT_FALSE(on_screen("library picker"));
  }
}

TEST_F(LibraryPicker, ProductLibraryAsksTheShellAndTheBoxLetsGoOnceItIsClosed) {
  open(job::ProductKind::roll);
  EXPECT_EQ(tip_of("Product library"), "Open the shop's list of products, to add or change one");
  click("Product library");
  EXPECT_TRUE(services::asked<services::LibraryAsk>(v->requests));
  EXPECT_TRUE(v->picker_tab) << "open until the shell shows the page";
  // The shell shows the page and closes the picker: nothing of the box stays over the screens.
  v->requests.clear();
  // The test plays the shell's part here. The box isn't told that it was closed, so it has to give
  // up its modal state by itself when it finds the tab empty.
  v->picker_tab.reset();
  frame();
  frame();
  EXPECT_FALSE(on_screen("library picker"));
  EXPECT_FALSE(ui::modal_open());
}

TEST_F(LibraryPicker, FirstPickRowsUseTheProductForEveryFloorWithoutAUseButton) {
  // A job with no products whose floor picker sent two rooms.
  ASSERT_FALSE(v->editor->job.layout);
  v->products = picker_shop();
  open(job::ProductKind::roll);
  const std::vector<std::string> ids = floor_ids();
  // With at least three floors, the two waiting ones are not the whole job.
  ASSERT_GE(ids.size(), 3u);
  v->asked_rooms = {ids[0], ids[1]};
  frame();
  EXPECT_FALSE(find(ui::Role::Button, "Use: Harbor Twist"));
  // In a first pick the row itself is the button and goes by the bare label, with no "Use: "
  // before it.
  const ui::Drawn* row = find(ui::Role::Button, "Harbor Twist");
  ASSERT_TRUE(row);
  // The pointer has to rest on the row for a frame before the cursor shape can be read.
  move({row->rect.min.x + row->rect.size.x / 2, row->rect.min.y + row->rect.size.y / 2});
  frame();
  EXPECT_EQ(ui::shown_cursor(), ui::Cursor::PointingHand);
  click("Harbor Twist");
  const auto used = last_use(*v);
  ASSERT_TRUE(used);
  EXPECT_EQ(used->first, "Harbor Twist");
}

TEST_F(LibraryPicker, TheLinesFollowTheJobAsTheFrameBegins) {
  using K = job::ProductKind;
  job::Product berber = picker_carpet("Berber");
  job::Product hard = job::Product::default_plank();
  // The indexes are 0 for Berber and 1 and 2 for the unnamed planks. Index 2 is therefore called
  // "Hard surface 2": the number counts within the class, not along the list.
  list({berber, hard, hard});
  const std::vector<std::string> ids = floor_ids();
  ASSERT_GE(ids.size(), 2u);
  // Opened from the second unnamed hard surface, on the Carpet tab: the joins note names it.
  v->picker_replace = 2;
  // Asked of the window's state directly, with no frame drawn between a change and its check.
  picker::Lines lines = window::lines_of(*v, K::roll);
  EXPECT_EQ(lines.joins,
            "A carpet picked here joins the job beside the others; it doesn't take "
            "Hard surface 2's place.");
  EXPECT_FALSE(lines.edit) << "the current product is a hard surface";
  EXPECT_FALSE(lines.first_pick);
  lines = window::lines_of(*v, K::boxed);
  // On the current product's own tab the joins note gives way to the offer to edit that product,
  // here index 2.
  EXPECT_FALSE(lines.joins);
  EXPECT_EQ(lines.edit, 2u);
  // An index past the list offers the last product.
  v->picker_replace = 7;
  EXPECT_EQ(window::lines_of(*v, K::boxed).edit, 2u);
  // Waiting floors: for them only, with the room's own words.
  v->asked_rooms = {ids[0]};
  // Waiting floors take away the edit offer, although `picker_replace` still holds an index.
  lines = window::lines_of(*v, K::boxed);
  EXPECT_EQ(lines.for_line, "For " + v->editor->room_word(ids[0]) + " only");
  EXPECT_FALSE(lines.edit);
  EXPECT_FALSE(lines.first_pick);
  v->picker_replace.reset();
  v->asked_rooms = {ids[0], ids[1]};
  // One waiting room is called by its own words; two are counted.
  EXPECT_EQ(window::lines_of(*v, K::roll).for_line, "For 2 rooms only");
  // No listed product: the rows pick for every floor, unless a waiting floor is switched off.
  list({});
  // A layout without products counts as a first pick even with rooms waiting. Below, one waiting
  // room with its carpet off is enough to end that, and the line for the rooms comes back.
  EXPECT_TRUE(window::lines_of(*v, K::roll).first_pick);
  job::RoomLayout off = job::RoomLayout::make(ids[1]);
  off.carpet = false;
  v->editor->job.layout->rooms.push_back(off);
  lines = window::lines_of(*v, K::roll);
  EXPECT_FALSE(lines.first_pick);
  EXPECT_EQ(lines.for_line, "For 2 rooms only");
  v->editor->job.layout.reset();
  EXPECT_TRUE(window::lines_of(*v, K::boxed).first_pick);
  // Having a product to replace rules out a first pick, even at index 0 and with no layout in the
  // job.
  v->picker_replace = 0;
  EXPECT_FALSE(window::lines_of(*v, K::boxed).first_pick);
  // A job that can't be edited: the lists alone, with no line, note, offer or first pick.
  v->editor.reset();
  // The waiting rooms and `picker_replace` are still set from above, so every empty line here
  // comes from the missing editor, which `lines_of` must check before reading the job.
  lines = window::lines_of(*v, K::roll);
  EXPECT_FALSE(lines.edit || lines.first || lines.joins || lines.for_line || lines.first_pick ||
               lines.first_words);
}

}  // namespace
}  // namespace grimsell
