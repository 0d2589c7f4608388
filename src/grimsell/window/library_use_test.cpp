// The job window taking a library product into its job over the whole house: in the place of
// the job's products or beside them, a clashing name refused before any step, the waiting floors,
// the job's first product and a job that can't be edited.
#include "grimsell/panels/library_pick.hpp"
#include "grimsell/panels/library_pick_test_util.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using Ids = std::vector<std::string>;
using namespace test_library_pick;

// ---- The use steps, on a job window over the whole house ----
struct LibraryUse : ::testing::Test {
  Viewer v;
  std::size_t steps_before = 0;
  // Puts a new editor over the given layout and notes its undo depth, from which step() counts.
  // Only picker_tab is set besides; whatever else a test or an earlier table row left in v, such
  // as picker_replace or asked_rooms, stays as it was.
  void open(std::optional<job::Layout> layout) {
    v.editor = std::make_unique<plan::Editor>(library_pick_on(std::move(layout)));
    steps_before = v.editor->undo_steps.size();
    v.picker_tab = carpet;
  }
  // Reads through both the editor and the optional layout without a check, so call it only after
  // open(), and for a job opened without a layout only once a product has been used.
  const job::Layout& layout() const { return *v.editor->job.layout; }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const job::Product& p : layout().products) out.emplace_back(p.named().value_or("-"));
    return out;
  }
  // Gives nullopt both for a room with no entry and for an entry without a product, so it can't
  // tell the two apart; the tests check rooms.empty() or room_no_product for that.
  std::optional<std::string> room_product(std::string_view id) const {
    const job::RoomLayout* entry = layout().room(id);
    return entry ? entry->product : std::nullopt;
  }
  // The one step recorded, by its name.
  std::string step() const {
    // The count is a non-fatal check, so the next line still runs after a mismatch and guards
    // back() against an empty list.
    EXPECT_EQ(v.editor->undo_steps.size(), steps_before + 1);
    return v.editor->undo_steps.empty() ? "" : v.editor->undo_steps.back().name;
  }
};

TEST_F(LibraryUse, InThePlaceOfTheJobsProductsOrBeside) {
  using Check = std::function<void(LibraryUse&)>;
  // Inputs come first (layout, replace, shown, product), then what must hold after the use.
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    // Goes to picker_replace: the list index the picker was opened from, or nullopt when it wasn't
    // opened to change a certain product.
    std::optional<std::size_t> replace;
    // Goes to product_form.index before the use; index below is where the form must stand after
    // it.
    std::size_t shown;
    job::Product product;
    std::vector<std::string> names;
    std::size_t index;
    // The two counts handed to product::all_changed, which words the middle part of the message.
    std::pair<std::size_t, std::size_t> changed;
    Check check;
  };
  // The blank plank lands at index 3, behind Berber, Oak and Tile. Its row shows index 3 and
  // expects four names, so Walnut has to take the blank's place and not become a fifth entry.
  job::Layout blank = library_pick_mixed();
  blank.products.push_back(job::Product::default_plank());
  // The second argument of library_pick_product is true for a hard surface and false for a carpet.
  // The class decides the place: with replace at 2 (Tile, hard), Walnut would be of the same
  // class, but Saxony is a carpet, so Tile stays and Saxony is added at index 3.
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
    // shown and why are filled on purpose, so that finding them empty afterwards proves the use
    // cleared them.
    v.product_form.shown = job::Product{};
    v.product_form.why = "held";
    // A copy, because the use changes the layout in place of the one held by the job.
    const std::optional<job::Layout> before = v.editor->job.layout;
    v.use_from_library(c.product);
    const std::string label = *c.product.name;
    EXPECT_EQ(step(), label + " from the library");
    EXPECT_EQ(names(), c.names);
    // The form follows the product to where it landed: in the second row it goes from 1 to 3, the
    // end of the list.
    EXPECT_EQ(v.product_form.index, c.index);
    EXPECT_FALSE(v.product_form.shown);
    EXPECT_FALSE(v.product_form.why);
    EXPECT_FALSE(v.picker_tab);
    EXPECT_FALSE(v.picker_replace);
    EXPECT_EQ(v.message, fmt::format("{} from the library.{} The job keeps its own copy.", label,
                                     product::all_changed(c.changed.first, c.changed.second)));
    EXPECT_EQ(v.undo_offer, UndoOffer::Undo) << "its toast offers Undo";
    if (c.check) c.check(*this);
    // One undo brings back the list and every room entry.
    ASSERT_TRUE(v.editor->undo());
    // For the row without a layout this compares with an empty optional, so undo has to take the
    // layout itself away again, not just empty its lists.
    EXPECT_EQ(v.editor->job.layout, before);
  }
}

TEST_F(LibraryUse, ANameClashIsRefusedBeforeAnyStep) {
  open(library_pick_mixed());
  // Index 1 is Oak while Tile stands at 2: putting the new Tile in Oak's place would leave two
  // products of one name.
  v.picker_replace = 1;
  // With no waiting floors the use goes by picker_replace.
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
  // The job's Oak is a hard surface and this one a carpet. Equal names with different classes
  // clash; only the same name and class is reused, as WaitingFloors shows.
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
  // Two rooms change, yet one step is recorded, so one undo covers both.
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
  // The step speaks of the product as it came, unnamed, while the list needs a name to tell
  // entries apart. Oak and Tile are the two hard surfaces already there, hence number 3.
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
  // A carpet leaves the layout's own roll unset; TheFirstJob shows a hard surface keeping it.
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
  // The roll width moves from the layout onto the plain carpet, so the floors that stay on product
  // 0 keep their width.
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
  // Stairs is counted as a flight, apart from the rooms.
  EXPECT_EQ(v.message, "1 room and 1 flight are now on Walnut. No other room changed.");
}

TEST_F(LibraryUse, TheFirstJob) {
  // Every floor marked no-product: a hard surface becomes the job's first product for all.
  open(library_pick_waiting(library_pick_all));
  v.picker_tab = hard;
  // Neither this index nor the form's 4 below has an entry on a job without products; the use has
  // to drop the one and set the other to 0.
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
  // open() isn't called here, so the fixture puts no editor in the window.
  v.picker_tab = carpet;
  v.picker_replace = 0;
  v.use_from_library(library_pick_product("Saxony", false));
  EXPECT_TRUE(v.picker_tab) << "the picker stays open";
  // The index to replace is dropped even though the picker stays open.
  EXPECT_FALSE(v.picker_replace);
  EXPECT_FALSE(v.message);
  v.asked_rooms = {"LR"};
  v.use_for_rooms(library_pick_product("Saxony", false), v.asked_rooms);
  EXPECT_TRUE(v.picker_tab);
  // The picker's questions must still be answerable without an editor, and give their plain
  // answers.
  EXPECT_EQ(v.use_short(library_pick_product("Saxony", false)), "Use in this job");
  EXPECT_EQ(v.use_says(library_pick_product("Oak", true)), library_pick::plain_says(hard));
  EXPECT_FALSE(v.first_only(carpet, true));
  EXPECT_EQ(v.library_place(carpet), (std::pair<bool, std::size_t>{false, 0}));
  EXPECT_FALSE(v.library_taken(library_pick_product("Saxony", false)));
}

}  // namespace
}  // namespace grimsell
