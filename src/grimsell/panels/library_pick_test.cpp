#include "grimsell/panels/library_pick.hpp"

#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/layout_fixtures_test_util.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/viewer.hpp"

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
constexpr job::ProductKind carpet = job::ProductKind::roll;
constexpr job::ProductKind hard = job::ProductKind::boxed;

job::Product library_pick_product(std::optional<std::string> name, bool boxed) {
  job::Product p = boxed ? job::Product::default_plank() : job::Product{};
  p.name = std::move(name);
  if (!boxed) p.roll = "12'0";
  return p;
}

// ---- The fixtures ----
// One carpet, Berber, on every floor; the Living room names it.
job::Layout library_pick_one_carpet() {
  job::Layout layout;
  layout.products = {library_pick_product("Berber", false)};
  layout.rooms = {test_layouts::entry("LR", "Berber")};
  return layout;
}
// A carpet and two hard surfaces: LR on Oak, DR and the stairs on Tile, FR switched off on the
// carpet; BR1, BR2 and UH on the carpet.
job::Layout library_pick_mixed() {
  job::Layout layout;
  layout.products = {library_pick_product("Berber", false), library_pick_product("Oak", true),
                     library_pick_product("Tile", true)};
  layout.rooms = {test_layouts::entry("LR", "Oak"), test_layouts::entry("DR", "Tile"),
                  test_layouts::entry("Stairs", "Tile"),
                  test_layouts::entry("FR", std::nullopt, false)};
  return layout;
}
// No products yet, the plain carpet's roll kept, the listed rooms marked no-product.
job::Layout library_pick_waiting(const Ids& marked) {
  job::Layout layout;
  layout.roll = "13'2";
  for (const std::string& id : marked)
    layout.rooms.push_back(test_layouts::entry(id, std::nullopt, std::nullopt, true));
  return layout;
}
const Ids library_pick_all{"LR", "DR", "FR", "BR1", "BR2", "UH", "Stairs"};

plan::Editor library_pick_on(std::optional<job::Layout> layout) {
  plan::Editor editor = test_layouts::whole_house();
  editor.job.layout = std::move(layout);
  return editor;
}

TEST(LibraryPick, WhereAPickGoesAndWhetherItsNameClashes) {
  job::Layout blank = library_pick_one_carpet();
  blank.products.push_back(job::Product::default_plank());  // just added, nothing typed
  job::Layout typed = blank;
  typed.products[1].waste = "7";
  const Ids two{"BR1", "BR2"};

  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    Pick pick;
    std::pair<bool, std::size_t> carpet_place, hard_place;
    std::pair<std::size_t, std::size_t> carpet_on, hard_on;
  };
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
    EXPECT_EQ(library_pick::taken(library_pick_on(c.layout), c.pick, c.product), c.taken);
  }
}

TEST(LibraryPick, FirstJob) {
  Ids all_but_stairs = library_pick_all;
  all_but_stairs.pop_back();
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    bool carpet, hard;
  };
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
  plan::Editor bare = library_pick_on(library_pick_waiting({}));
  bare.plan.groups.clear();
  bare.solved.flights.clear();
  EXPECT_FALSE(library_pick::first_job(bare, carpet)) << "a job with no floors";
}

TEST(LibraryPick, WordsOfTheWaitingFloorsOnly) {
  // BR1 switched off: a first carpet would not go on it, a first hard surface would.
  job::Layout off = library_pick_waiting({"LR"});
  off.rooms.push_back(test_layouts::entry("BR1", std::nullopt, false));
  const Ids all_but_br1{"LR", "DR", "FR", "BR2", "UH", "Stairs"};
  using Words = std::optional<std::pair<std::string, std::string>>;
  struct Case {
    const char* name;
    Ids waiting;
    job::ProductKind kind;
    Words short_words, long_words;
  };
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
    const Pick pick{std::nullopt, 0, c.waiting};
    EXPECT_EQ(library_pick::first_only(editor, pick, c.kind, true), c.short_words);
    EXPECT_EQ(library_pick::first_only(editor, pick, c.kind, false), c.long_words);
  }
}

TEST(LibraryPick, UseButtonWords) {
  const std::pair<std::string, std::string> plain_carpet{
      "Use in this job", "Make this the carpet on the job you came from"};
  const std::pair<std::string, std::string> plain_hard{
      "Use in this job", "Put this hard floor on the job you came from"};
  EXPECT_EQ(library_pick::plain_says(carpet), plain_carpet);
  EXPECT_EQ(library_pick::plain_says(hard), plain_hard);
  const std::string one_room = "To change one room, pick the room and use its Product row.";
  const auto all_pair = [](std::size_t r, std::size_t f, std::size_t n, bool in_place) {
    return std::pair{fmt::format("Use for {}", product::for_all(r, f)),
                     product::first_page_tip(r, f, n, in_place)};
  };
  const Ids two{"LR", "DR"};
  job::Layout switched = library_pick_waiting({});
  switched.rooms.push_back(test_layouts::entry("LR", std::nullopt, false));

  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    Pick pick;
    job::Product product;
    std::string short_label;
    std::pair<std::string, std::string> says;
  };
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

TEST(LibraryPick, FirstProductClearsTheNoProductMarks) {
  job::Layout layout = library_pick_waiting({"LR", "DR"});
  layout.no_default = true;
  layout.rooms.push_back(test_layouts::entry("FR", std::nullopt, false, true));  // keeps "off"
  job::RoomLayout unmarked = test_layouts::entry("BR1", std::nullopt);
  unmarked.no_product = false;
  unmarked.lay = job::Axis::x;
  layout.rooms.push_back(unmarked);

  job::Layout hard_first = layout;
  library_pick::first_product(hard_first, library_pick_product("Walnut", true));
  ASSERT_EQ(hard_first.products.size(), 1u);
  EXPECT_EQ(hard_first.products[0].name, "Walnut");
  EXPECT_EQ(hard_first.roll, "13'2");
  EXPECT_FALSE(hard_first.no_default);
  job::RoomLayout fr = test_layouts::entry("FR", std::nullopt, false);
  job::RoomLayout br1 = unmarked;
  br1.no_product.reset();
  EXPECT_EQ(hard_first.rooms, (std::vector<job::RoomLayout>{fr, br1}));

  job::Layout carpet_first = layout;
  library_pick::first_product(carpet_first, library_pick_product("Saxony", false));
  ASSERT_EQ(carpet_first.products.size(), 1u);
  EXPECT_EQ(carpet_first.products[0].name, "Saxony");
  EXPECT_FALSE(carpet_first.roll) << "the carpet takes the roll's place";
  EXPECT_EQ(carpet_first.rooms, hard_first.rooms);
}

// ---- The use steps, on a job window over the whole house ----
struct LibraryUse : ::testing::Test {
  Viewer v;
  std::size_t steps_before = 0;
  void open(std::optional<job::Layout> layout) {
    v.editor = std::make_unique<plan::Editor>(library_pick_on(std::move(layout)));
    steps_before = v.editor->undo_steps.size();
    v.picker_tab = carpet;
  }
  const job::Layout& layout() const { return *v.editor->job.layout; }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const job::Product& p : layout().products) out.emplace_back(p.named().value_or("-"));
    return out;
  }
  std::optional<std::string> room_product(std::string_view id) const {
    const job::RoomLayout* entry = layout().room(id);
    return entry ? entry->product : std::nullopt;
  }
  // The one step recorded, by its name.
  std::string step() const {
    EXPECT_EQ(v.editor->undo_steps.size(), steps_before + 1);
    return v.editor->undo_steps.empty() ? "" : v.editor->undo_steps.back().name;
  }
};

TEST_F(LibraryUse, InThePlaceOfTheJobsProductsOrBeside) {
  using Check = std::function<void(LibraryUse&)>;
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    std::optional<std::size_t> replace;
    std::size_t shown;
    job::Product product;
    std::vector<std::string> names;
    std::size_t index;
    std::pair<std::size_t, std::size_t> changed;
    Check check;
  };
  job::Layout blank = library_pick_mixed();
  blank.products.push_back(job::Product::default_plank());
  const Case cases[] = {
      {"the carpet shown is replaced and its rooms follow",
       library_pick_one_carpet(),
       std::nullopt,
       0,
       library_pick_product("Saxony", false),
       {"Saxony"},
       0,
       {6, 1},
       [](LibraryUse& t) { EXPECT_EQ(t.room_product("LR"), "Saxony"); }},
      {"a hard surface beside the named one shown",
       library_pick_mixed(),
       std::nullopt,
       1,
       library_pick_product("Walnut", true),
       {"Berber", "Oak", "Tile", "Walnut"},
       3,
       {0, 0},
       [](LibraryUse& t) { EXPECT_EQ(t.room_product("LR"), "Oak"); }},
      {"opened from the hard surface: it is replaced and its rooms follow",
       library_pick_mixed(),
       1,
       0,
       library_pick_product("Walnut", true),
       {"Berber", "Walnut", "Tile"},
       1,
       {1, 0},
       [](LibraryUse& t) { EXPECT_EQ(t.room_product("LR"), "Walnut"); }},
      {"right after Add hard surface the blank entry is replaced",
       blank,
       std::nullopt,
       3,
       library_pick_product("Walnut", true),
       {"Berber", "Oak", "Tile", "Walnut"},
       3,
       {0, 0},
       nullptr},
      {"a carpet from a hard surface's change comes beside it",
       library_pick_mixed(),
       2,
       0,
       library_pick_product("Saxony", false),
       {"Berber", "Oak", "Tile", "Saxony"},
       3,
       {0, 0},
       [](LibraryUse& t) { EXPECT_EQ(t.room_product("DR"), "Tile"); }},
      {"a carpet while a hard surface is shown replaces the job's carpet",
       library_pick_mixed(),
       std::nullopt,
       1,
       library_pick_product("Saxony", false),
       {"Saxony", "Oak", "Tile"},
       0,
       {3, 0},
       [](LibraryUse& t) { EXPECT_EQ(t.room_product("LR"), "Oak"); }},
      {"a job without a layout gets its carpet",
       std::nullopt,
       std::nullopt,
       0,
       library_pick_product("Saxony", false),
       {"Saxony"},
       0,
       {6, 1},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.layout);
    v.picker_replace = c.replace;
    v.product_form.index = c.shown;
    v.product_form.shown = job::Product{};
    v.product_form.why = "held";
    const std::optional<job::Layout> before = v.editor->job.layout;
    v.use_from_library(c.product);
    const std::string label = *c.product.name;
    EXPECT_EQ(step(), label + " from the library");
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(v.product_form.index, c.index);
    EXPECT_FALSE(v.product_form.shown);
    EXPECT_FALSE(v.product_form.why);
    EXPECT_FALSE(v.picker_tab);
    EXPECT_FALSE(v.picker_replace);
    EXPECT_EQ(v.message, fmt::format("{} from the library.{} The job keeps its own copy.", label,
                                     product::all_changed(c.changed.first, c.changed.second)));
    EXPECT_EQ(v.undo_offer, 0) << "its toast offers Undo";
    if (c.check) c.check(*this);
    // One undo brings back the list and every room entry.
    ASSERT_TRUE(v.editor->undo());
    EXPECT_EQ(v.editor->job.layout, before);
  }
}

TEST_F(LibraryUse, ANameClashIsRefusedBeforeAnyStep) {
  open(library_pick_mixed());
  v.picker_replace = 1;
  v.asked_rooms.clear();
  v.use_from_library(library_pick_product("Tile", true));
  EXPECT_EQ(v.editor->undo_steps.size(), steps_before);
  EXPECT_EQ(layout(), library_pick_mixed());
  EXPECT_EQ(v.message, "Not used: another product on this job already has the name \"Tile\".");
  EXPECT_TRUE(v.message_failed);
  EXPECT_FALSE(v.picker_tab);
  EXPECT_FALSE(v.picker_replace);

  // Waiting floors are forgotten with the refusal.
  open(library_pick_mixed());
  v.asked_rooms = {"BR1"};
  v.use_from_library(library_pick_product("Oak", false));
  EXPECT_EQ(v.editor->undo_steps.size(), steps_before);
  EXPECT_TRUE(v.asked_rooms.empty());
  EXPECT_FALSE(v.picker_tab);
}

TEST_F(LibraryUse, WaitingFloors) {
  // A product of the same class and name is reused: the list doesn't grow.
  open(library_pick_mixed());
  v.asked_rooms = {"BR1", "BR2"};
  v.use_from_library(library_pick_product("Oak", true));
  EXPECT_EQ(step(), "Oak from the library");
  EXPECT_EQ(names(), (Ids{"Berber", "Oak", "Tile"}));
  EXPECT_EQ(room_product("BR1"), "Oak");
  EXPECT_EQ(room_product("BR2"), "Oak");
  EXPECT_EQ(v.product_form.index, 1u);
  EXPECT_EQ(v.message, "2 rooms are now on Oak. No other room changed.");
  EXPECT_TRUE(v.asked_rooms.empty());
  EXPECT_FALSE(v.picker_tab);

  // One floor by its name; an unnamed product on a named list gets its chip name.
  open(library_pick_mixed());
  v.use_for_rooms(library_pick_product(std::nullopt, true), {"Stairs"});
  EXPECT_EQ(step(), "Unnamed hard surface from the library");
  EXPECT_EQ(names(), (Ids{"Berber", "Oak", "Tile", "Hard surface 3"}));
  EXPECT_EQ(room_product("Stairs"), "Hard surface 3");
  EXPECT_EQ(v.message, "Stairs \u00B7 13 steps is now on Hard surface 3. No other room changed.");

  // No products, two waiting rooms, a third room not marked: Use makes it the job's carpet for
  // every floor and clears the marks...
  open(library_pick_waiting({"LR", "DR"}));
  v.asked_rooms = {"LR", "DR"};
  v.use_from_library(library_pick_product("Saxony", false));
  EXPECT_EQ(step(), "Saxony from the library");
  EXPECT_EQ(names(), (Ids{"Saxony"}));
  EXPECT_TRUE(layout().rooms.empty());
  EXPECT_FALSE(layout().roll);
  EXPECT_EQ(v.message, fmt::format("Saxony from the library.{} The job keeps its own copy.",
                                   product::all_changed(6, 1)));
  EXPECT_TRUE(v.asked_rooms.empty());

  // ... while the waiting rooms only keep the plain carpet as product 0 for the others.
  open(library_pick_waiting({"LR", "DR"}));
  v.use_for_rooms(library_pick_product("Saxony", false), {"LR", "DR"});
  EXPECT_EQ(step(), "Saxony from the library");
  ASSERT_EQ(layout().products.size(), 2u);
  job::Product plain;
  plain.roll = "13'2";
  EXPECT_EQ(layout().products[0], plain);
  EXPECT_EQ(layout().products[1].name, "Saxony");
  EXPECT_FALSE(layout().roll);
  EXPECT_EQ(room_product("LR"), "Saxony");
  EXPECT_EQ(room_product("DR"), "Saxony");
  EXPECT_FALSE(layout().room_no_product("LR"));
  EXPECT_EQ(v.product_form.index, 1u);
  EXPECT_EQ(v.message, "2 rooms are now on Saxony. No other room changed.");

  // Every other floor marked: nothing to keep, the product becomes the first.
  Ids others = library_pick_all;
  open(library_pick_waiting(others));
  v.use_for_rooms(library_pick_product("Walnut", true), {"LR", "Stairs"});
  EXPECT_EQ(names(), (Ids{"Walnut"}));
  EXPECT_EQ(v.product_form.index, 0u);
  EXPECT_EQ(v.message, "1 room and 1 flight are now on Walnut. No other room changed.");
}

TEST_F(LibraryUse, TheFirstJob) {
  // Every floor marked no-product: a hard surface becomes the job's first product for all.
  open(library_pick_waiting(library_pick_all));
  v.picker_tab = hard;
  v.picker_replace = 0;
  v.product_form.index = 4;
  v.use_from_library(library_pick_product("Walnut", true));
  EXPECT_EQ(step(), "Walnut from the library");
  EXPECT_EQ(names(), (Ids{"Walnut"}));
  EXPECT_TRUE(layout().rooms.empty());
  EXPECT_EQ(layout().roll, "13'2");
  EXPECT_EQ(v.product_form.index, 0u);
  EXPECT_FALSE(v.picker_tab);
  EXPECT_FALSE(v.picker_replace);
  EXPECT_EQ(v.message, fmt::format("Walnut from the library.{} The job keeps its own copy.",
                                   product::all_changed(6, 1)));
}

TEST_F(LibraryUse, AJobThatCantBeEditedChangesNothing) {
  v.picker_tab = carpet;
  v.picker_replace = 0;
  v.use_from_library(library_pick_product("Saxony", false));
  EXPECT_TRUE(v.picker_tab) << "the picker stays open";
  EXPECT_FALSE(v.picker_replace);
  EXPECT_FALSE(v.message);
  v.asked_rooms = {"LR"};
  v.use_for_rooms(library_pick_product("Saxony", false), v.asked_rooms);
  EXPECT_TRUE(v.picker_tab);
  EXPECT_EQ(v.use_short(library_pick_product("Saxony", false)), "Use in this job");
  EXPECT_EQ(v.use_says(library_pick_product("Oak", true)), library_pick::plain_says(hard));
  EXPECT_FALSE(v.first_only(carpet, true));
  EXPECT_EQ(v.library_place(carpet), (std::pair<bool, std::size_t>{false, 0}));
  EXPECT_FALSE(v.library_taken(library_pick_product("Saxony", false)));
}

}  // namespace
}  // namespace grimsell
