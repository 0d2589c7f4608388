/*
 * Checks the library pick rules against small sample jobs, mostly through tables whose rows hold a
 * layout, a pick and the expected answer for a carpet and for a hard surface. Each row builds its
 * own editor from its layout, so rows do not affect one another, and SCOPED_TRACE names the row
 * that fails. The first tests cover where a pick goes and when it counts as the job's first
 * product, the next ones the button words built on those answers, and the last one the change
 * first_product makes to a layout.
 */
#include "grimsell/panels/library_pick.hpp"

#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/layout_fixtures_test_util.hpp"
#include "grimsell/panels/library_pick_test_util.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using Ids = std::vector<std::string>;
using library_pick::Pick;
using namespace test_library_pick;

// Runs place and use_on for both classes on the same pick, then taken on picks with a product. The
// mixed job lists Berber, a carpet, at index 0 and the hard surfaces Oak and Tile at 1 and 2.
TEST(LibraryPick, WhereAPickGoesAndWhetherItsNameClashes) {
  job::Layout blank = library_pick_one_carpet();
  blank.products.push_back(job::Product::default_plank());  // just added, nothing typed
  job::Layout typed = blank;
  // One typed field is enough to stop blank_hard, so this plank stays and a hard pick goes beside
  // it.
  typed.products[1].waste = "7";
  // Pick keeps only a span over these ids, so the vector has to outlive both tables below.
  const Ids two{"BR1", "BR2"};

  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    Pick pick;
    // Places are (found, index) and the `on` pairs are (rooms, flights). An index of 0 beside
    // false means no place, not the first product.
    std::pair<bool, std::size_t> carpet_place, hard_place;
    std::pair<std::size_t, std::size_t> carpet_on, hard_on;
  };
  // A pick's braces read replace, shown, waiting: {1, 0} was opened from product 1, while
  // {std::nullopt, 1} only shows it. Two rows have a place and counts that differ on purpose:
  // without a layout a carpet has no place yet is counted on 6 rooms and 1 flight, and the blank
  // plank is a place for a hard pick yet lies on no floor.
  const Case cases[] = {
      {"no layout: the carpet pick is worded for all floors",
       std::nullopt,
       {},
       {false, 0},
       {false, 0},
       {6, 1},
       {0, 0}},
      {"one carpet shown", library_pick_one_carpet(), {}, {true, 0}, {false, 0}, {6, 1}, {0, 0}},
      {"a named hard surface shown: a hard pick goes beside it",
       library_pick_mixed(),
       {std::nullopt, 1},
       {true, 0},
       {false, 0},
       {3, 0},
       {0, 0}},
      {"opened from that hard surface: it is replaced, a carpet goes beside",
       library_pick_mixed(),
       {1, 0},
       {false, 0},
       {true, 1},
       {0, 0},
       {1, 0}},
      {"the second hard surface's change",
       library_pick_mixed(),
       {2, 0},
       {false, 0},
       {true, 2},
       {0, 0},
       {1, 1}},
      {"a blank hard surface shown is replaced",
       blank,
       {std::nullopt, 1},
       {true, 0},
       {true, 1},
       {6, 1},
       {0, 0}},
      {"one with its waste typed is not blank",
       typed,
       {std::nullopt, 1},
       {true, 0},
       {false, 0},
       {6, 1},
       {0, 0}},
      {"an index past the end falls back to the first carpet",
       library_pick_mixed(),
       {std::nullopt, 9},
       {true, 0},
       {false, 0},
       {3, 0},
       {0, 0}},
      {"floors waiting: nothing is counted",
       library_pick_mixed(),
       {std::nullopt, 0, two},
       {true, 0},
       {false, 0},
       {0, 0},
       {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plan::Editor editor = library_pick_on(c.layout);
    EXPECT_EQ(library_pick::place(editor, c.pick, carpet), c.carpet_place);
    EXPECT_EQ(library_pick::place(editor, c.pick, hard), c.hard_place);
    EXPECT_EQ(library_pick::use_on(editor, c.pick, carpet), c.carpet_on);
    EXPECT_EQ(library_pick::use_on(editor, c.pick, hard), c.hard_on);
  }

  struct Clash {
    const char* name;
    std::optional<job::Layout> layout;
    Pick pick;
    job::Product product;
    bool taken;
  };
  // The default pick shows product 0, so a carpet replaces Berber and that name is free, while
  // Tile is still on the list and clashes. With floors waiting the rule turns to class: a hard Oak
  // reuses the listed one, and a carpet named Oak clashes with it.
  const Clash clashes[] = {
      {"another product has the name",
       library_pick_mixed(),
       {},
       library_pick_product("Tile", false),
       true},
      {"names compare trimmed",
       library_pick_mixed(),
       {},
       library_pick_product(" Tile ", false),
       true},
      {"case counts", library_pick_mixed(), {}, library_pick_product("tile", false), false},
      {"it replaces exactly the product of that name",
       library_pick_mixed(),
       {},
       library_pick_product("Berber", false),
       false},
      {"a hard surface beside Oak named Oak",
       library_pick_mixed(),
       {std::nullopt, 1},
       library_pick_product("Oak", true),
       true},
      {"in Oak's place", library_pick_mixed(), {1, 0}, library_pick_product("Oak", true), false},
      {"waiting floors reuse a product of its class and name",
       library_pick_mixed(),
       {std::nullopt, 0, two},
       library_pick_product("Oak", true),
       false},
      {"waiting floors: the other class's name clashes",
       library_pick_mixed(),
       {std::nullopt, 0, two},
       library_pick_product("Oak", false),
       true},
      {"an unnamed product never clashes",
       library_pick_mixed(),
       {},
       library_pick_product(std::nullopt, true),
       false},
      {"a job without a layout has nothing to clash with",
       std::nullopt,
       {},
       library_pick_product("Berber", false),
       false},
  };
  for (const Clash& c : clashes) {
    SCOPED_TRACE(c.name);
    // The temporary editor lives until the whole call has returned, which is long enough because
    // taken answers with a plain bool.
    EXPECT_EQ(library_pick::taken(library_pick_on(c.layout), c.pick, c.product), c.taken);
  }
}

// A first carpet needs one floor marked as having no product, a first hard surface needs every
// floor marked, and both need a layout with an empty product list.
TEST(LibraryPick, FirstJob) {
  Ids all_but_stairs = library_pick_all;
  // Relies on the flight being the last id of the full list.
  all_but_stairs.pop_back();
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    bool carpet, hard;
  };
  // The row with every floor but the flight marked is the one that shows flights count too: that
  // single unmarked floor turns the hard answer to false and leaves the carpet answer true.
  const Case cases[] = {
      {"no layout", std::nullopt, false, false},
      {"products listed", library_pick_one_carpet(), false, false},
      {"no floor marked", library_pick_waiting({}), false, false},
      {"some floors marked", library_pick_waiting({"LR", "DR"}), true, false},
      {"every floor but the flight marked", library_pick_waiting(all_but_stairs), true, false},
      {"every floor marked", library_pick_waiting(library_pick_all), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plan::Editor editor = library_pick_on(c.layout);
    EXPECT_EQ(library_pick::first_job(editor, carpet), c.carpet);
    EXPECT_EQ(library_pick::first_job(editor, hard), c.hard);
  }
  // The layout stays, so the answer comes from the floors and not from the check for a layout.
  // Both the plan's groups and the solved flights have to go before no floor is left.
  plan::Editor bare = library_pick_on(library_pick_waiting({}));
  bare.plan.groups.clear();
  bare.solved.flights.clear();
  EXPECT_FALSE(library_pick::first_job(bare, carpet)) << "a job with no floors";
}

// Checks the second choice offered beside "use for all", in its short and long label, and that it
// disappears when both would serve the same floors.
TEST(LibraryPick, WordsOfTheWaitingFloorsOnly) {
  // BR1 switched off: a first carpet would not go on it, a first hard surface would.
  job::Layout off = library_pick_waiting({"LR"});
  off.rooms.push_back(test_layouts::entry("BR1", std::nullopt, false));
  // 5 rooms and 1 flight. A first carpet skips the switched-off BR1 and covers exactly these,
  // while a first hard surface covers 6 rooms and 1 flight.
  const Ids all_but_br1{"LR", "DR", "FR", "BR2", "UH", "Stairs"};
  using Words = std::optional<std::pair<std::string, std::string>>;
  struct Case {
    const char* name;
    Ids waiting;
    job::ProductKind kind;
    // nullopt stands for no second choice, which is not the same as a pair of empty words.
    Words short_words, long_words;
  };
  // One floor is called by its own word, and a flight's word includes its step count. Several
  // rooms alone take "these", while rooms with a flight take "the", since the words then hold "
  // and ". The last two rows use the same floors and differ only in class.
  const Case cases[] = {
      {"one room by its name",
       {"LR"},
       carpet,
       Words{{"Living room only", "Use this for Living room only: no other room changes."}},
       Words{
           {"Use for Living room only", "Use this for Living room only: no other room changes."}}},
      {"several rooms",
       {"LR", "DR"},
       carpet,
       Words{{"These 2 rooms only", "Use this for these 2 rooms only: no other room changes."}},
       Words{{"Use for these 2 rooms only",
              "Use this for these 2 rooms only: no other room changes."}}},
      {"rooms and a flight",
       {"LR", "Stairs"},
       hard,
       Words{{"The 1 room and 1 flight only",
              "Use this for the 1 room and 1 flight only: no other room changes."}},
       Words{{"Use for the 1 room and 1 flight only",
              "Use this for the 1 room and 1 flight only: no other room changes."}}},
      {"one flight by its name",
       {"Stairs"},
       carpet,
       Words{{"Stairs \u00B7 13 steps only",
              "Use this for Stairs \u00B7 13 steps only: no other room changes."}},
       Words{{"Use for Stairs \u00B7 13 steps only",
              "Use this for Stairs \u00B7 13 steps only: no other room changes."}}},
      {"every floor a carpet would cover: the same as all", all_but_br1, carpet, std::nullopt,
       std::nullopt},
      {"a hard surface would cover the switched-off room too", all_but_br1, hard,
       Words{{"The 5 rooms and 1 flight only",
              "Use this for the 5 rooms and 1 flight only: no other room changes."}},
       Words{{"Use for the 5 rooms and 1 flight only",
              "Use this for the 5 rooms and 1 flight only: no other room changes."}}},
  };
  const plan::Editor editor = library_pick_on(off);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The span looks into the row's own vector, which lives as long as the table.
    const Pick pick{std::nullopt, 0, c.waiting};
    EXPECT_EQ(library_pick::first_only(editor, pick, c.kind, true), c.short_words);
    // Only the label changes with the length; the tip is the same in both columns.
    EXPECT_EQ(library_pick::first_only(editor, pick, c.kind, false), c.long_words);
  }
}

// Goes through the branches of use_says in turn and checks that use_short agrees: "Use for all"
// appears just in the rows whose long words are for every floor.
TEST(LibraryPick, UseButtonWords) {
  const std::pair<std::string, std::string> plain_carpet{
      "Use in this job", "Make this the carpet on the job you came from"};
  const std::pair<std::string, std::string> plain_hard{
      "Use in this job", "Put this hard floor on the job you came from"};
  EXPECT_EQ(library_pick::plain_says(carpet), plain_carpet);
  EXPECT_EQ(library_pick::plain_says(hard), plain_hard);
  const std::string one_room = "To change one room, pick the room and use its Product row.";
  // Builds the expected pair with the same product functions the code calls, so these rows check
  // the branch taken and the counts and in_place flag passed on, not the wording itself. The third
  // number is the count of rooms left off.
  const auto all_pair = [](std::size_t r, std::size_t f, std::size_t n, bool in_place) {
    return std::pair{fmt::format("Use for {}", product::for_all(r, f)),
                     product::first_page_tip(r, f, n, in_place)};
  };
  const Ids two{"LR", "DR"};
  job::Layout switched = library_pick_waiting({});
  // No product is listed, so LR being switched off is all that keeps the waiting floors from
  // widening to every floor.
  switched.rooms.push_back(test_layouts::entry("LR", std::nullopt, false));

  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    Pick pick;
    job::Product product;
    std::string short_label;
    std::pair<std::string, std::string> says;
  };
  // in_place is true in the first row, where a job without a layout already has its floors on the
  // plain carpet, and false where every floor is marked as having no product. {&two[0], 1} is a
  // view of LR alone, which brings out the room's name in place of a count. Slate opened from
  // product 2 names Tile and its 1 room and 1 flight; with Berber shown it has no place and gets
  // the plain words.
  const Case cases[] = {
      {"waiting floors on a job without products go to all floors",
       std::nullopt,
       {std::nullopt, 0, two},
       library_pick_product("Saxony", false),
       "Use for all",
       all_pair(6, 1, 0, true)},
      {"one of the waiting floors switched off: only those",
       switched,
       {std::nullopt, 0, two},
       library_pick_product("Saxony", false),
       "Use in this job",
       {"Use for 2 rooms only",
        "Put this on 2 rooms only, on the job you came from: no other room changes."}},
      {"waiting floors on a job with products",
       library_pick_mixed(),
       {std::nullopt, 0, {&two[0], 1}},
       library_pick_product("Saxony", false),
       "Use in this job",
       {"Use for Living room only",
        "Put this on Living room only, on the job you came from: no other room changes."}},
      {"the job's first product, hard floors counting the switched-off room",
       library_pick_waiting(library_pick_all),
       {},
       library_pick_product("Walnut", true),
       "Use for all",
       all_pair(6, 1, 0, false)},
      {"in the place of the job's carpet",
       library_pick_one_carpet(),
       {},
       library_pick_product("Saxony", false),
       "Use in this job",
       {product::use_words(6, 1),
        fmt::format("Put this in the place of Berber on the job you came from: {}. {}",
                    product::all_on(6, 1), one_room)}},
      {"a job without a layout: in the place of Carpet",
       std::nullopt,
       {},
       library_pick_product("Saxony", false),
       "Use in this job",
       {product::use_words(6, 1),
        fmt::format("Put this in the place of Carpet on the job you came from: {}. {}",
                    product::all_on(6, 1), one_room)}},
      {"in the place of the hard surface it was opened from",
       library_pick_mixed(),
       {2, 0},
       library_pick_product("Slate", true),
       "Use in this job",
       {product::use_words(1, 1),
        fmt::format("Put this in the place of Tile on the job you came from: {}. {}",
                    product::all_on(1, 1), one_room)}},
      {"beside the job's products",
       library_pick_mixed(),
       {},
       library_pick_product("Slate", true),
       "Use in this job",
       plain_hard},
      {"a clash says the plain words",
       library_pick_mixed(),
       {},
       library_pick_product("Tile", false),
       "Use in this job",
       plain_carpet},
      {"an unnamed hard surface as the job's first",
       library_pick_waiting(library_pick_all),
       {},
       library_pick_product(std::nullopt, true),
       "Use for all",
       all_pair(6, 1, 0, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plan::Editor editor = library_pick_on(c.layout);
    EXPECT_EQ(library_pick::use_short(editor, c.pick, c.product), c.short_label);
    EXPECT_EQ(library_pick::use_says(editor, c.pick, c.product), c.says);
  }
}

// Four kinds of room entry go in: LR and DR with only the mark, FR marked and switched off, and
// BR1 with a mark of false and a lay direction. Only LR and DR may disappear.
TEST(LibraryPick, FirstProductClearsTheNoProductMarks) {
  job::Layout layout = library_pick_waiting({"LR", "DR"});
  layout.no_default = true;
  layout.rooms.push_back(test_layouts::entry("FR", std::nullopt, false, true));  // keeps "off"
  job::RoomLayout unmarked = test_layouts::entry("BR1", std::nullopt);
  // A mark set to false still holds a value, so first_product has to reset it as well, not just
  // those set to true.
  unmarked.no_product = false;
  // Gives the entry something to keep once its mark is gone; otherwise it would be dropped like LR
  // and DR.
  unmarked.lay = job::Axis::x;
  layout.rooms.push_back(unmarked);

  // Each class works on its own copy, so both start from the same marks and their rooms can be
  // compared at the end.
  job::Layout hard_first = layout;
  library_pick::first_product(hard_first, library_pick_product("Walnut", true));
  ASSERT_EQ(hard_first.products.size(), 1u);
  EXPECT_EQ(hard_first.products[0].name, "Walnut");
  // A hard surface leaves the carpet roll on the layout; the carpet half below expects it to be
  // gone.
  EXPECT_EQ(hard_first.roll, "13'2");
  EXPECT_FALSE(hard_first.no_default);
  // What is left of FR: still switched off, no longer marked.
  job::RoomLayout fr = test_layouts::entry("FR", std::nullopt, false);
  job::RoomLayout br1 = unmarked;
  br1.no_product.reset();
  // Comparing the whole vector also fixes the order, FR before BR1 as they went in.
  EXPECT_EQ(hard_first.rooms, (std::vector<job::RoomLayout>{fr, br1}));

  job::Layout carpet_first = layout;
  library_pick::first_product(carpet_first, library_pick_product("Saxony", false));
  ASSERT_EQ(carpet_first.products.size(), 1u);
  EXPECT_EQ(carpet_first.products[0].name, "Saxony");
  EXPECT_FALSE(carpet_first.roll) << "the carpet takes the roll's place";
  // The marks are cleared after the product goes in and in the same way for both classes, so the
  // rooms must match entry by entry.
  EXPECT_EQ(carpet_first.rooms, hard_first.rooms);
}

}  // namespace
}  // namespace grimsell
