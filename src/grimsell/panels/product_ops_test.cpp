/*
 * Drives the product list operations over small hand-built layouts and compares the whole layout
 * afterwards, so an unexpected change to a roll, a room entry or the default flag fails as well.
 * The tables call the functions on a bare layout, with no editor; one test then runs several of
 * the operations through an editor's named steps and undo. The rest checks the words made from
 * floor counts, waste, install and carton figures against exact sentences. Counts come from a
 * fixture house of six rooms, UH, LR, DR, FR, BR1 and BR2, and one flight, Stairs.
 */
#include "grimsell/panels/product_ops.hpp"

#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/layout_fixtures_test_util.hpp"
#include "job/layout_record.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using Names = std::vector<std::string>;

// The kind stays unset, which counts as carpet. With no arguments this is the blank carpet that
// `add_carpet` appends to a list which already holds a carpet.
job::Product product_ops_carpet(std::optional<std::string> name = std::nullopt,
                                std::optional<std::string> roll = std::nullopt) {
  job::Product p;
  p.name = std::move(name);
  p.roll = std::move(roll);
  return p;
}

job::Product product_ops_hard(std::optional<std::string> name = std::nullopt) {
  job::Product p = job::Product::default_plank();
  p.name = std::move(name);
  return p;
}

// The roll here is the layout's own, not a product's; with an empty list it stands for the plain
// carpet. `no_default` stays optional, so unset and false can be told apart.
job::Layout product_ops_layout(std::vector<job::Product> products,
                               std::optional<std::string> roll = std::nullopt,
                               std::vector<job::RoomLayout> rooms = {},
                               std::optional<bool> no_default = std::nullopt) {
  job::Layout layout;
  layout.products = std::move(products);
  layout.roll = std::move(roll);
  layout.rooms = std::move(rooms);
  layout.no_default = no_default;
  return layout;
}

// The plain carpet has to end up at entry 0, because rooms naming nothing follow that entry. On an
// empty list with roll 12'0 the roll moves into entry 0 and the new product is at index 1. Even
// with no roll a blank carpet is put first, so the index is 1 there too.
TEST(ProductOps, AddingKeepsThePlainCarpetFirst) {
  struct Case {
    const char* name;
    job::Layout before;
    bool hard;
    std::size_t index;
    job::Layout after;
  };
  const job::Product plank = job::Product::default_plank();
  // The layout's roll ends up in one of three places: in entry 0 when the list was empty, in the
  // new carpet when there were hard surfaces and no carpet, and otherwise where it was.
  const Case cases[] = {
      {"carpet on an empty list", product_ops_layout({}, "12'0"), false, 1,
       product_ops_layout({product_ops_carpet(std::nullopt, "12'0"), product_ops_carpet()})},
      {"carpet beside hard surfaces takes the roll",
       product_ops_layout({product_ops_hard("Oak")}, "13'6"), false, 1,
       product_ops_layout({product_ops_hard("Oak"), product_ops_carpet(std::nullopt, "13'6")})},
      {"carpet beside a carpet leaves the roll alone",
       product_ops_layout({product_ops_carpet("Berber")}, "13'6"), false, 1,
       product_ops_layout({product_ops_carpet("Berber"), product_ops_carpet()}, "13'6")},
      {"hard surface on an empty list", product_ops_layout({}, "15'0"), true, 1,
       product_ops_layout({product_ops_carpet(std::nullopt, "15'0"), plank})},
      {"hard surface on an empty list with no roll", product_ops_layout({}), true, 1,
       product_ops_layout({product_ops_carpet(), plank})},
      {"hard surface appended",
       product_ops_layout({product_ops_carpet("Berber"), product_ops_hard("Oak")}, "12'0"), true, 2,
       product_ops_layout({product_ops_carpet("Berber"), product_ops_hard("Oak"), plank}, "12'0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job::Layout layout = c.before;
    EXPECT_EQ(c.hard ? product::add_hard(layout) : product::add_carpet(layout), c.index);
    EXPECT_EQ(layout, c.after);
  }
}

// A carpet goes to the first carpet's place in the list, wherever that is: setting C on [Oak, A,
// B] gives [Oak, C, B]. If the list has no carpet it is appended. In both cases the layout's own
// roll is dropped, since the listed carpet has its own.
TEST(ProductOps, SetAndPutTheJobsCarpet) {
  struct Case {
    const char* name;
    job::Layout before;
    std::optional<std::size_t> put_at;  // none: `set_product`
    job::Product product;
    job::Layout after;
  };
  // Bare but for its width, so it folds when it becomes the job's carpet on a short list with no
  // hard surface, and stays listed otherwise. The same product serves both outcomes.
  const job::Product roll_only = product_ops_carpet(std::nullopt, "13'6");
  // Colour, waste and kind roll are no content: the carpet still folds into the roll.
  job::Product no_content = roll_only;
  // Both values vanish in the fold, where just the roll is kept, so the expected layout is the
  // same as for the roll alone.
  no_content.color = "#112233";
  no_content.kind = job::ProductKind::roll;
  // Folding depends on what would be lost. One carpet, or none, may be replaced by a bare roll and
  // the list emptied; a hard surface in the list prevents it. An index is not kept as given when
  // the list is shorter: 5 on a list of one appends at 1, and 3 on an empty list ends at 0.
  const Case cases[] = {
      {"a roll alone folds into the layout",
       product_ops_layout({product_ops_carpet("Berber", "12'0")}, std::nullopt), std::nullopt,
       roll_only, product_ops_layout({}, "13'6")},
      {"no content on an empty list keeps only its roll", product_ops_layout({}, "12'0"),
       std::nullopt, no_content, product_ops_layout({}, "13'6")},
      {"no roll at all leaves the layout without one", product_ops_layout({}, "12'0"), std::nullopt,
       product_ops_carpet(), product_ops_layout({})},
      {"a named carpet after the only hard surface",
       product_ops_layout({product_ops_hard("Oak")}, "12'0"), std::nullopt,
       product_ops_carpet("Berber"),
       product_ops_layout({product_ops_hard("Oak"), product_ops_carpet("Berber")})},
      {"a hard surface listed keeps even a bare carpet listed",
       product_ops_layout({product_ops_carpet("Berber"), product_ops_hard("Oak")}), std::nullopt,
       roll_only, product_ops_layout({roll_only, product_ops_hard("Oak")})},
      {"the first carpet is the one replaced",
       product_ops_layout(
           {product_ops_hard("Oak"), product_ops_carpet("A"), product_ops_carpet("B")}, "12'0"),
       std::nullopt, product_ops_carpet("C"),
       product_ops_layout(
           {product_ops_hard("Oak"), product_ops_carpet("C"), product_ops_carpet("B")})},
      {"put at the first carpet goes through set_product",
       product_ops_layout({product_ops_carpet("Berber")}), 0, roll_only,
       product_ops_layout({}, "13'6")},
      {"put on an empty list goes through set_product", product_ops_layout({}, "12'0"), 3,
       product_ops_carpet("Berber"), product_ops_layout({product_ops_carpet("Berber")})},
      {"put at a later carpet replaces it there",
       product_ops_layout({product_ops_carpet("A"), product_ops_carpet("B")}), 1, roll_only,
       product_ops_layout({product_ops_carpet("A"), roll_only})},
      {"put a hard surface at the first carpet replaces it",
       product_ops_layout({product_ops_carpet("A"), product_ops_carpet("B")}), 0,
       product_ops_hard("Oak"),
       product_ops_layout({product_ops_hard("Oak"), product_ops_carpet("B")})},
      {"put past the end appends", product_ops_layout({product_ops_carpet("A")}), 5,
       product_ops_hard("Oak"),
       product_ops_layout({product_ops_carpet("A"), product_ops_hard("Oak")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job::Layout layout = c.before;
    if (c.put_at)
      product::put_product(layout, *c.put_at, c.product);
    else
      product::set_product(layout, c.product);
    EXPECT_EQ(layout, c.after);
  }
}

// Taking a product off: what the list and rooms become, where `rooms_go` said the rooms would
// go beforehand, and the sentence that says so.
TEST(ProductOps, RemovingRewritesRoomsAndSaysWhere) {
  // `said` ties the removal to the message: it is built from the answer `rooms_go` gave before
  // anything was taken off, so the forecast and the result are checked against each other.
  struct Case {
    const char* name;
    job::Layout before;
    std::size_t index;
    job::Layout after;
    const char* said;
  };
  // The stray spaces in " A " make sure that a room is matched by the trimmed name. Removing A
  // clears LR; removing Oak clears DR and leaves " A " exactly as it was written.
  const std::vector<job::RoomLayout> on_a = {test_layouts::entry("LR", " A "),
                                             test_layouts::entry("DR", "Oak")};
  const std::vector<job::RoomLayout> a_gone = {test_layouts::entry("LR", std::nullopt),
                                               test_layouts::entry("DR", "Oak")};
  // Taking A off [A, Oak, B] brings B to the front, so rooms naming nothing move from one carpet
  // to another. With no carpet left `no_default` is set, and with it already set nothing is
  // reordered. An emptied list clears the flag, and a bare carpet left alone gives its 12'0 back
  // to the layout. In the last case the product removed is unnamed, so the message calls it Carpet
  // 2.
  const Case cases[] = {
      {"a carpet further down comes to the front",
       product_ops_layout(
           {product_ops_carpet("A"), product_ops_hard("Oak"), product_ops_carpet("B")},
           std::nullopt, on_a),
       0,
       product_ops_layout({product_ops_carpet("B"), product_ops_hard("Oak")}, std::nullopt, a_gone),
       "A taken off the job. Its rooms are on B now."},
      {"no carpet left: rooms naming none get none",
       product_ops_layout({product_ops_carpet("A"), product_ops_hard("Oak"), product_ops_hard()},
                          std::nullopt, on_a),
       0,
       product_ops_layout({product_ops_hard("Oak"), product_ops_hard()}, std::nullopt, a_gone,
                          true),
       "A taken off the job. Its rooms have no product now: pick one for each (Needs a look lists "
       "them)."},
      {"without a default nothing moves to the front",
       product_ops_layout(
           {product_ops_carpet("A"), product_ops_hard("Oak"), product_ops_carpet("B")},
           std::nullopt, on_a, true),
       0,
       product_ops_layout({product_ops_hard("Oak"), product_ops_carpet("B")}, std::nullopt, a_gone,
                          true),
       "A taken off the job. Its rooms have no product now: pick one for each (Needs a look lists "
       "them)."},
      {"the last product goes and the default comes back",
       product_ops_layout({product_ops_hard("Oak")}, std::nullopt,
                          {test_layouts::entry("DR", "Oak")}, true),
       0, product_ops_layout({}, std::nullopt, {test_layouts::entry("DR", std::nullopt)}),
       "Oak taken off the job. Its rooms are on the carpet now."},
      {"a bare carpet left alone folds into the roll",
       product_ops_layout({product_ops_carpet(std::nullopt, "12'0"), product_ops_hard("Oak")},
                          std::nullopt, on_a),
       1,
       product_ops_layout(
           {}, "12'0", {test_layouts::entry("LR", " A "), test_layouts::entry("DR", std::nullopt)}),
       "Oak taken off the job. Its rooms are on the carpet now."},
      {"a named carpet left alone stays listed",
       product_ops_layout({product_ops_carpet("A"), product_ops_hard("Oak")}, "12'0", on_a), 1,
       product_ops_layout(
           {product_ops_carpet("A")}, std::nullopt,
           {test_layouts::entry("LR", " A "), test_layouts::entry("DR", std::nullopt)}),
       "Oak taken off the job. Its rooms are on A now."},
      {"an unnamed later carpet: rooms go to the first's chip name",
       product_ops_layout({product_ops_carpet(), product_ops_hard("Oak"), product_ops_carpet()},
                          std::nullopt, on_a),
       2, product_ops_layout({product_ops_carpet(), product_ops_hard("Oak")}, std::nullopt, on_a),
       "Carpet 2 taken off the job. Its rooms are on Carpet now."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job::Layout layout = c.before;
    // Read before the removal, while the index still points at the product being taken off.
    const std::string removed = product::chip_name_in(layout.products, c.index);
    const auto goes_to = product::rooms_go(layout, c.index);
    EXPECT_EQ(layout, c.before) << "rooms_go works on a copy";
    product::remove_product(layout, c.index);
    EXPECT_EQ(layout, c.after);
    EXPECT_EQ(product::removed_words(removed, goes_to), c.said);
  }
  // Past the end nothing changes.
  job::Layout two =
      product_ops_layout({product_ops_carpet("A"), product_ops_hard("Oak")}, "12'0", on_a);
  // Two products make 2 the first index past the end; the roll and both room entries must stay as
  // well as the list.
  product::remove_product(two, 2);
  EXPECT_EQ(two,
            product_ops_layout({product_ops_carpet("A"), product_ops_hard("Oak")}, "12'0", on_a));
}

// Rooms find a product by name, so a rename has to be carried into their entries. The list is
// prepared as it stands after the name was changed, and the call gets the old name to look for.
TEST(ProductOps, RoomsFollowARename) {
  struct Case {
    const char* name;
    job::Layout before;  // the product at the index already carries its new name
    std::size_t index;
    std::optional<std::string> old_name;
    std::optional<std::string> product_name;  // afterwards
    Names rooms;                              // LR's, DR's and FR's product afterwards
  };
  // DR's spaces show that room entries are matched trimmed. Entries that don't match keep their
  // text, so " Oak " comes back with its spaces unless the rename reaches it.
  const std::vector<job::RoomLayout> rooms = {test_layouts::entry("LR", "Berber"),
                                              test_layouts::entry("DR", " Oak "),
                                              test_layouts::entry("FR", "Tile")};
  // Product 0 is a carpet and the other two are hard surfaces, so an unnamed product 2 gets the
  // chip name "Hard surface 2".
  const auto three = [&](std::optional<std::string> first, std::optional<std::string> second,
                         std::optional<std::string> third,
                         std::optional<bool> no_default = std::nullopt) {
    return product_ops_layout(
        {product_ops_carpet(std::move(first)), product_ops_hard(std::move(second)),
         product_ops_hard(std::move(third))},
        std::nullopt, rooms, no_default);
  };
  // A cleared name is refilled just where a room would be left without a product. Product 2 with
  // FR still on "Tile" becomes "Hard surface 2", and FR with it; when the old name is "Slate",
  // which no room uses, it stays blank. Product 0 stays blank because rooms naming nothing follow
  // it, unless `no_default` is set, and then it becomes "Carpet".
  const Case cases[] = {
      {"a rename takes the rooms along",
       three("Berber", "Maple", "Tile"),
       1,
       "Oak",
       "Maple",
       {"Berber", "Maple", "Tile"}},
      {"product 0 cleared: its rooms follow it as the default",
       three(std::nullopt, "Oak", "Tile"),
       0,
       "Berber",
       std::nullopt,
       {"", " Oak ", "Tile"}},
      {"product 0 cleared without a default is named",
       three(std::nullopt, "Oak", "Tile", true),
       0,
       "Berber",
       "Carpet",
       {"Carpet", " Oak ", "Tile"}},
      {"product 2 cleared while a room names it",
       three("Berber", "Oak", std::nullopt),
       2,
       "Tile",
       "Hard surface 2",
       {"Berber", " Oak ", "Hard surface 2"}},
      {"cleared while no room names it stays unnamed",
       three("Berber", "Oak", std::nullopt),
       2,
       "Slate",
       std::nullopt,
       {"Berber", " Oak ", "Tile"}},
      {"no old name: nothing to follow",
       three("Berber", "Maple", "Tile"),
       1,
       std::nullopt,
       "Maple",
       {"Berber", " Oak ", "Tile"}},
      {"the same name: nothing moves",
       three("Berber", "Oak", "Tile"),
       1,
       "Oak",
       "Oak",
       {"Berber", " Oak ", "Tile"}},
      {"past the end the rooms lose the name",
       three("Berber", "Oak", "Tile"),
       7,
       "Oak",
       "Oak",
       {"Berber", "", "Tile"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job::Layout layout = c.before;
    product::rooms_follow_into(layout, c.index, c.old_name);
    // Past the end the product looked at is the one that was renamed.
    const std::size_t at = c.index < layout.products.size() ? c.index : 1;
    EXPECT_EQ(layout.products[at].name, c.product_name);
    Names got;
    for (const job::RoomLayout& r : layout.rooms) got.push_back(r.product.value_or(""));
    EXPECT_EQ(got, c.rooms);
  }
}

// Chip names are what an unnamed product is called, and they must not collide with a real name;
// taken names are just the real ones. The two tables keep these apart.
TEST(ProductOps, ChipNamesAndTakenNames) {
  using P = std::vector<job::Product>;
  struct Chip {
    const char* name;
    P products;
    std::size_t index;
    const char* chip;
  };
  // The count runs over the product's own class and includes named ones, giving "Carpet 2" behind
  // "Berber". If a product is really called that, a bracketed number is added: "Carpet 2 (2)".
  // Bracketed names in use are passed over, so with "Carpet" and "Carpet (2)" taken the first free
  // one is "Carpet (3)".
  const Chip chips[] = {
      {"an unnamed first carpet", {product_ops_carpet()}, 0, "Carpet"},
      {"a name is trimmed", {product_ops_carpet("  Berber \t")}, 0, "Berber"},
      {"a blank name is none", {product_ops_carpet(" ")}, 0, "Carpet"},
      {"named earlier carpets count",
       {product_ops_carpet("Berber"), product_ops_carpet()},
       1,
       "Carpet 2"},
      {"only the same class counts",
       {product_ops_carpet(), product_ops_hard(), product_ops_carpet(), product_ops_hard()},
       3,
       "Hard surface 2"},
      {"a hard surface first of its class",
       {product_ops_carpet(), product_ops_hard()},
       1,
       "Hard surface"},
      {"a name already taken gets a number",
       {product_ops_carpet(), product_ops_carpet(), product_ops_carpet("Carpet 2")},
       1,
       "Carpet 2 (2)"},
      {"a name that looks like a chip name is still its name",
       {product_ops_carpet("Carpet (2)"), product_ops_carpet()},
       0,
       "Carpet (2)"},
      {"numbers go on past taken ones, unnamed first",
       {product_ops_carpet(), product_ops_carpet(" Carpet "), product_ops_carpet("Carpet (2)")},
       0,
       "Carpet (3)"},
      {"past the end", {product_ops_carpet()}, 1, ""},
      {"an empty list", {}, 0, ""},
  };
  for (const Chip& c : chips)
    EXPECT_EQ(product::chip_name_in(c.products, c.index), c.chip) << c.name;

  // Oak is stored with spaces and the last product is unnamed; its chip name, "Hard surface 2", is
  // still free to be used as a real name.
  const P list = {product_ops_carpet("Berber"), product_ops_hard(" Oak "), product_ops_hard()};
  struct Taken {
    std::optional<std::string> name;
    std::optional<std::size_t> skip;
    bool taken;
  };
  // `skip` lets a product keep its own name: Oak is at index 1, so skipping 1 finds nothing while
  // skipping 0 still finds it. A blank name is free whatever the list holds.
  const Taken taken[] = {
      {std::nullopt, std::nullopt, false},
      {"  ", std::nullopt, false},
      {"Berber", std::nullopt, true},
      {" Berber ", std::nullopt, true},
      {"Oak", std::nullopt, true},
      {"Oak", 1, false},  // its own name
      {"Oak", 0, true},
      {"oak", std::nullopt, false},             // case counts
      {"Hard surface 2", std::nullopt, false},  // a chip name isn't a name
  };
  for (const Taken& t : taken)
    EXPECT_EQ(product::name_taken(list, t.name, t.skip), t.taken)
        << t.name.value_or("(none)") << " skip " << t.skip.value_or(99);
  EXPECT_FALSE(product::name_taken({}, "Berber", std::nullopt));
}

// With no layout the answer is an empty product; with an empty list it is a product holding just
// the roll; with a listed carpet it is that one, and the layout's roll is ignored.
TEST(ProductOps, TheJobsCarpetAndTheProductAtAnIndex) {
  const std::optional<job::Layout> none;
  EXPECT_EQ(product::product_of(none), job::Product{});
  EXPECT_EQ(product::product_at(none, 0), job::Product{});

  const std::optional<job::Layout> plain = product_ops_layout({}, "13'6");
  EXPECT_EQ(product::product_of(plain), product_ops_carpet(std::nullopt, "13'6"));
  EXPECT_EQ(product::product_at(plain, 0), product_ops_carpet(std::nullopt, "13'6"));

  const std::optional<job::Layout> mixed =
      product_ops_layout({product_ops_hard("Oak"), product_ops_carpet("Berber")}, "13'6");
  // The carpet is found at entry 1, behind the hard surface. Index 2 is past the end of the list,
  // so that lookup falls back to the same carpet.
  EXPECT_EQ(product::product_of(mixed), product_ops_carpet("Berber"));
  EXPECT_EQ(product::product_at(mixed, 0), product_ops_hard("Oak"));
  EXPECT_EQ(product::product_at(mixed, 2), product_ops_carpet("Berber"));

  // Hard surfaces only: the layout's roll stands for the carpet.
  const std::optional<job::Layout> hard_only =
      product_ops_layout({product_ops_hard("Oak")}, "15'0");
  EXPECT_EQ(product::product_of(hard_only), product_ops_carpet(std::nullopt, "15'0"));
}

// Whether a room gets a name depends on the default: rooms put on product 0 name nothing while
// there is a default, and otherwise the product's name is written. An unnamed product is given its
// chip name in the list at the same time.
TEST(FloorWith, PutsRoomsOnAProductByName) {
  struct Case {
    const char* name;
    job::Layout before;
    std::size_t index;
    const char* said;
    job::Layout after;
  };
  // DR was switched off and marked no-product, and keeps its plank direction.
  job::RoomLayout dr = test_layouts::entry("DR", "Oak", false);
  // Cleared by `set_room`, which leaves fields it doesn't name, such as `lay`, alone.
  dr.no_product = true;
  dr.lay = job::Axis::y;
  job::RoomLayout dr_unnamed = test_layouts::entry("DR", std::nullopt);
  dr_unnamed.lay = job::Axis::y;
  const auto dr_on = [&](std::string name) {
    job::RoomLayout entry = dr_unnamed;
    entry.product = std::move(name);
    return entry;
  };
  const std::vector<job::Product> two = {product_ops_carpet(), product_ops_carpet()};
  const Case cases[] = {
      {"an empty list", product_ops_layout({}, "12'0", {dr}), 0, "Carpet",
       product_ops_layout({}, "12'0", {dr_unnamed, test_layouts::entry("LR", std::nullopt)})},
      {"past the end", product_ops_layout(two, std::nullopt, {dr}), 2, "",
       product_ops_layout(two, std::nullopt, {dr})},
      {"product 0 is the default: no name written", product_ops_layout(two, std::nullopt, {dr}), 0,
       "Carpet",
       product_ops_layout(two, std::nullopt,
                          {dr_unnamed, test_layouts::entry("LR", std::nullopt)})},
      {"product 0 says its own name", product_ops_layout({product_ops_carpet(" Berber ")}), 0,
       "Berber",
       product_ops_layout(
           {product_ops_carpet(" Berber ")}, std::nullopt,
           {test_layouts::entry("DR", std::nullopt), test_layouts::entry("LR", std::nullopt)})},
      {"an unnamed second carpet is named", product_ops_layout(two, std::nullopt, {dr}), 1,
       "Carpet 2",
       product_ops_layout({product_ops_carpet(), product_ops_carpet("Carpet 2")}, std::nullopt,
                          {dr_on("Carpet 2"), test_layouts::entry("LR", "Carpet 2")})},
      {"without a default product 0 is named", product_ops_layout(two, std::nullopt, {dr}, true), 0,
       "Carpet",
       product_ops_layout({product_ops_carpet("Carpet"), product_ops_carpet()}, std::nullopt,
                          {dr_on("Carpet"), test_layouts::entry("LR", "Carpet")}, true)},
      {"a named product's name is written trimmed",
       product_ops_layout({product_ops_carpet(), product_ops_hard(" Oak ")}), 1, "Oak",
       product_ops_layout({product_ops_carpet(), product_ops_hard(" Oak ")}, std::nullopt,
                          {test_layouts::entry("DR", "Oak"), test_layouts::entry("LR", "Oak")})},
  };
  // LR has no entry beforehand in these layouts, so it is appended after DR's; where DR has none
  // either, the two are added in this order.
  const Names rooms = {"DR", "LR"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job::Layout layout = c.before;
    EXPECT_EQ(floor::floor_with(layout, rooms, c.index), c.said);
    EXPECT_EQ(layout, c.after);
  }
}

// Through the real editor: each operation inside one named step, the wrapper tidying the layout
// afterwards, and one undo bringing list and rooms back together.
TEST(ProductOps, OneNamedStepEachThroughTheEditor) {
  // The house starts with nothing in its product list, which is why the first addition answers 1:
  // the plain carpet is put at entry 0 first.
  plan::Editor editor = test_layouts::whole_house();
  // The nesting supplies what the operations lack: a step name, a working job to change, and the
  // layout record inside it.
  const auto step = [&](std::string name, auto&& change) {
    editor.step_named(std::move(name), [&](plan::Editor& e) {
      return e.change([&](job::Job& working) {
        plan::Editor::edit_layout(working, [&](job::Layout& layout) { change(layout); });
      });
    });
  };
  step("add hard surface", [](job::Layout& l) { EXPECT_EQ(product::add_hard(l), 1u); });
  step("product in DR", [](job::Layout& l) {
    EXPECT_EQ(floor::floor_with(l, Names{"DR", "Stairs"}, 1), "Hard surface");
  });
  ASSERT_TRUE(editor.job.layout);
  // The name was written by `floor_with`, because DR and Stairs have to refer to the product by
  // name.
  EXPECT_EQ(editor.job.layout->products[1].name, "Hard surface");
  // Each pair is rooms and flights by product index. Of six rooms and one flight, DR and Stairs
  // moved, which leaves 5 and 0 on the carpet and puts 1 and 1 on the hard surface.
  EXPECT_EQ(floor::on_counts(editor), (floor::Counts{{5, 0}, {1, 1}}));

  // Back onto product 0: the entries name nothing and carry nothing, so they go.
  step("product in DR",
       [](job::Layout& l) { EXPECT_EQ(floor::floor_with(l, Names{"DR"}, 0), "Carpet"); });
  ASSERT_TRUE(editor.job.layout);
  EXPECT_EQ(editor.job.layout->room("DR"), nullptr);
  ASSERT_NE(editor.job.layout->room("Stairs"), nullptr);

  step("take off Hard surface", [](job::Layout& l) { product::remove_product(l, 1); });
  EXPECT_FALSE(editor.job.layout) << "a bare carpet folds back and nothing is left to keep";
  Names names;
  for (const plan::Step& s : editor.undo_steps) names.push_back(s.name);
  EXPECT_EQ(names,
            (Names{"add hard surface", "product in DR", "product in DR", "take off Hard surface"}));

  // Takes back the removal alone, so the layout is again as it was after DR went back to the
  // carpet.
  ASSERT_TRUE(editor.undo());
  ASSERT_TRUE(editor.job.layout);
  EXPECT_EQ(editor.job.layout->products.size(), 2u);
  ASSERT_NE(editor.job.layout->room("Stairs"), nullptr);
  EXPECT_EQ(editor.job.layout->room("Stairs")->product, "Hard surface");
}

// The words a product's floors are said in, over small layouts on the whole house: the counts
// the change button works from and every phrase made of them.
TEST(ProductWords, FloorFamiliesOnSmallLayouts) {
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    std::size_t index;
    std::pair<std::size_t, std::size_t> counts;
    const char* change_words;
    const char* change_tip;
    const char* all_on;
    // The leading space lets the sentence follow another one; it is empty when nothing is on the
    // product.
    const char* all_changed;
    const char* for_all;
    const char* use_words;
  };
  // On the six rooms and one flight this leaves UH, BR1 and BR2 on Berber (3, 0), LR and the
  // switched-off FR on Oak (2, 0), and DR with Stairs on Tile (1, 1).
  const std::vector<job::RoomLayout> mixed_rooms = {
      test_layouts::entry("LR", "Oak"), test_layouts::entry("DR", "Tile"),
      test_layouts::entry("FR", "Oak", false), test_layouts::entry("Stairs", "Tile")};
  const job::Layout mixed = product_ops_layout(
      {product_ops_carpet("Berber"), product_ops_hard("Oak"), product_ops_hard("Tile")},
      std::nullopt, mixed_rooms);
  // BR1 is switched off and names nothing, so it drops out of the carpet's count: 5 rooms where
  // the untouched house has 6.
  const std::vector<job::RoomLayout> br1_off = {test_layouts::entry("BR1", std::nullopt, false)};
  // The wording turns on the total. One floor drops "all": "1 room", "the 1 flight on it changes".
  // Two floors bring it back even when there is one of each, as in "all 1 room and 1 flight". Zero
  // rooms beside a flight are left out, but nothing at all still reads "all 0 rooms"; the button
  // then says "From the library".
  const Case cases[] = {
      {"no layout",
       std::nullopt,
       0,
       {6, 1},
       "Change for all 6 rooms, 1 flight...",
       "Pick a different product from the shop's list for all 6 rooms and 1 flight on it. To "
       "change one room, pick the room and use its Product row.",
       "all 6 rooms and 1 flight on it change",
       " All 6 rooms and 1 flight on it changed.",
       "all 6 rooms and 1 flight",
       "Use for all 6 rooms and 1 flight"},
      {"one carpet",
       product_ops_layout({product_ops_carpet("Berber")}),
       0,
       {6, 1},
       "Change for all 6 rooms, 1 flight...",
       "Pick a different product from the shop's list for all 6 rooms and 1 flight on it. To "
       "change one room, pick the room and use its Product row.",
       "all 6 rooms and 1 flight on it change",
       " All 6 rooms and 1 flight on it changed.",
       "all 6 rooms and 1 flight",
       "Use for all 6 rooms and 1 flight"},
      {"the carpet beside two hard surfaces",
       mixed,
       0,
       {3, 0},
       "Change for all 3 rooms...",
       "Pick a different product from the shop's list for all 3 rooms on it. To change one room, "
       "pick the room and use its Product row.",
       "all 3 rooms on it change",
       " All 3 rooms on it changed.",
       "all 3 rooms",
       "Use for all 3 rooms"},
      {"a hard surface counts its switched-off room",
       mixed,
       1,
       {2, 0},
       "Change for all 2 rooms...",
       "Pick a different product from the shop's list for all 2 rooms on it. To change one "
       "room, pick the room and use its Product row.",
       "all 2 rooms on it change",
       " All 2 rooms on it changed.",
       "all 2 rooms",
       "Use for all 2 rooms"},
      {"a room and a flight",
       mixed,
       2,
       {1, 1},
       "Change for all 1 room, 1 flight...",
       "Pick a different product from the shop's list for all 1 room and 1 flight on it. To "
       "change one room, pick the room and use its Product row.",
       "all 1 room and 1 flight on it change",
       " All 1 room and 1 flight on it changed.",
       "all 1 room and 1 flight",
       "Use for all 1 room and 1 flight"},
      {"an empty list without a default",
       product_ops_layout({}, "12'0", br1_off, true),
       0,
       {5, 1},
       "Change for all 5 rooms, 1 flight...",
       "Pick a different product from the shop's list for all 5 rooms and 1 flight on it. To "
       "change one room, pick the room and use its Product row.",
       "all 5 rooms and 1 flight on it change",
       " All 5 rooms and 1 flight on it changed.",
       "all 5 rooms and 1 flight",
       "Use for all 5 rooms and 1 flight"},
      {"a switched-off room on a carpet isn't counted",
       product_ops_layout({product_ops_carpet("Berber")}, std::nullopt, br1_off),
       0,
       {5, 1},
       "Change for all 5 rooms, 1 flight...",
       "Pick a different product from the shop's list for all 5 rooms and 1 flight on it. To "
       "change one room, pick the room and use its Product row.",
       "all 5 rooms and 1 flight on it change",
       " All 5 rooms and 1 flight on it changed.",
       "all 5 rooms and 1 flight",
       "Use for all 5 rooms and 1 flight"},
      {"one room",
       product_ops_layout({product_ops_carpet(), product_ops_carpet("Loop")}, std::nullopt,
                          {test_layouts::entry("BR2", "Loop")}),
       1,
       {1, 0},
       "Change for 1 room...",
       "Pick a different product from the shop's list for the 1 room on it. To change one room, "
       "pick the room and use its Product row.",
       "the 1 room on it changes",
       " The 1 room on it changed.",
       "1 room",
       "Use for 1 room"},
      {"one flight",
       product_ops_layout({product_ops_carpet(), product_ops_carpet("Loop")}, std::nullopt,
                          {test_layouts::entry("Stairs", "Loop")}),
       1,
       {0, 1},
       "Change for 1 flight...",
       "Pick a different product from the shop's list for the 1 flight on it. To change one "
       "room, pick the room and use its Product row.",
       "the 1 flight on it changes",
       " The 1 flight on it changed.",
       "1 flight",
       "Use for 1 flight"},
      {"nothing on it",
       product_ops_layout({product_ops_carpet(), product_ops_hard()}),
       1,
       {0, 0},
       "From the library",
       "Pick a different product from the shop's list",
       "all 0 rooms on it change",
       "",
       "all 0 rooms",
       "Use for all 0 rooms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plan::Editor editor = test_layouts::whole_house();
    editor.job.layout = c.layout;
    const product::FloorCounts counts = product::change_counts(editor);
    // An empty list still has a count for the plain carpet at index 0, so that index is valid with
    // no layout as well.
    ASSERT_LT(c.index, counts.size());
    const auto [rooms, flights] = counts[c.index];
    EXPECT_EQ(counts[c.index], c.counts);
    EXPECT_EQ(product::change_words(rooms, flights), c.change_words);
    EXPECT_EQ(product::change_tip(rooms, flights), c.change_tip);
    EXPECT_EQ(product::all_on(rooms, flights), c.all_on);
    EXPECT_EQ(product::all_changed(rooms, flights), c.all_changed);
    EXPECT_EQ(product::for_all(rooms, flights), c.for_all);
    EXPECT_EQ(product::use_words(rooms, flights), c.use_words);
  }
}

// The first pick's lines, from the job's first counts: the floors with no carpet follow in
// brackets, and the page's tip says when the pick takes the plain carpet's place.
TEST(ProductWords, FirstPickLines) {
  // `no_carpet` is part of the room count and not added to it: 6 rooms with 2 off stays "6 rooms"
  // with the 2 in brackets.
  struct Case {
    std::size_t rooms, flights, no_carpet;
    bool in_place;
    const char* line;
    const char* for_words;
    const char* tip;
  };
  // Brackets appear from 1 up and are left out at 0. With no rooms, flights stand alone as "all 2
  // flights", and a single room has no "all".
  const Case cases[] = {
      {6, 1, 0, false, "Click one to use it for all 6 rooms and 1 flight.",
       "For all 6 rooms and 1 flight",
       "Use this for all 6 rooms and 1 flight on the job you came from."},
      {6, 1, 2, true, "Click one to use it for all 6 rooms and 1 flight (2 with no carpet).",
       "For all 6 rooms and 1 flight (2 with no carpet)",
       "Use this for all 6 rooms and 1 flight (2 with no carpet) on the job you came from, in "
       "the place of Carpet."},
      {1, 0, 1, false, "Click one to use it for 1 room (1 with no carpet).",
       "For 1 room (1 with no carpet)",
       "Use this for 1 room (1 with no carpet) on the job you came from."},
      {0, 2, 0, true, "Click one to use it for all 2 flights.", "For all 2 flights",
       "Use this for all 2 flights on the job you came from, in the place of Carpet."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(product::first_line(c.rooms, c.flights, c.no_carpet), c.line);
    EXPECT_EQ(product::first_for(c.rooms, c.flights, c.no_carpet), c.for_words);
    EXPECT_EQ(product::first_page_tip(c.rooms, c.flights, c.no_carpet, c.in_place), c.tip);
  }
  // From the house with a room switched off.
  plan::Editor editor = test_layouts::whole_house();
  // Here the switched-off BR1 stays in the total, giving 6 rooms with 1 in brackets. The change
  // counts for a carpet leave such a room out and would say 5.
  editor.job.layout =
      product_ops_layout({}, std::nullopt, {test_layouts::entry("BR1", std::nullopt, false)});
  const floor::FirstCounts first = floor::first_counts(editor, true);
  EXPECT_EQ(product::first_line(first.rooms, first.flights, first.off),
            "Click one to use it for all 6 rooms and 1 flight (1 with no carpet).");
  // A name carrying braces is filled in, never read as a pattern.
  EXPECT_EQ(product::removed_words("{} 100%", std::string("{0}")),
            "{} 100% taken off the job. Its rooms are on {0} now.");
}

// While some floors, but not all, wait for the job's first product, the plain carpet's change
// counts every floor still carpeted, the waiting ones included.
TEST(ProductWords, ChangeCountsForAFirstPick) {
  plan::Editor editor = test_layouts::whole_house();
  // UH waits for a product and BR1 is switched off. Of the six rooms 4 are on the carpet, and the
  // change count adds UH back to make 5; BR1 stays out of both.
  job::RoomLayout uh = test_layouts::entry("UH", std::nullopt);
  uh.no_product = true;
  editor.job.layout =
      product_ops_layout({}, std::nullopt, {uh, test_layouts::entry("BR1", std::nullopt, false)});
  EXPECT_EQ(floor::on_counts(editor), (floor::Counts{{4, 1}}));
  EXPECT_EQ(product::change_counts(editor), (product::FloorCounts{{5, 1}}));
  // Every floor waiting: nothing to count on the plain carpet.
  for (const std::string id : {"LR", "DR", "FR", "BR1", "BR2", "Stairs"}) {
    job::RoomLayout entry = test_layouts::entry(id, std::nullopt);
    entry.no_product = true;
    editor.job.layout->rooms.push_back(entry);
  }
  // The loop added a second entry for BR1. Entry 1 is the earlier one, switched off but not
  // waiting, so it is removed and every floor is left with one waiting entry.
  editor.job.layout->rooms.erase(editor.job.layout->rooms.begin() + 1);
  EXPECT_EQ(product::change_counts(editor), (product::FloorCounts{{0, 0}}));
}

TEST(ProductWords, WasteInstallAndCartonLines) {
  const job::Product plank = job::Product::default_plank();  // 7 1/2" x 48": 5 %
  const auto with = [&](auto&& change) {
    job::Product p = plank;
    change(p);
    return p;
  };
  const auto laid = [&](job::plank::Laid how) {
    return with([&](job::Product& p) { p.laid = how; });
  };
  const auto typed = [&](job::Product p, std::string waste) {
    p.waste = std::move(waste);
    return p;
  };
  // 8" by 48" is over the size limit in width alone and is expected at 7%; the 9 by 60 plank below
  // is over in both and is expected at 10%.
  const job::Product wide = with([](job::Product& p) { p.plank_width = "8\""; });
  const job::Product big = with([](job::Product& p) {
    p.plank_width = "9";
    p.plank_length = "60";
  });
  // With no width there is no plank size to go by, which lets the shop's figure come into play.
  const job::Product no_plank = with([](job::Product& p) { p.plank_width.reset(); });
  struct Case {
    const char* name;
    job::Product product;
    std::optional<std::uint16_t> shop;
    std::optional<std::string> short_words;
    std::optional<std::string> in_use;
  };
  // The order is the typed figure, then the plank's rule, then the shop's. A shop value of 85,
  // which is 8.5%, shows up for the product with no plank size and is passed over for the 5% of
  // the small plank. A typed 0 counts as a figure. Typed text that can't be read, or is over 100,
  // gives no words at all instead of falling back to the rule.
  const Case cases[] = {
      {"small plank", plank, 85, "waste 5%",
       "Waste: 5% by the plank's size. Type over it to use yours."},
      {"wider plank", wide, std::nullopt, "waste 7%",
       "Waste: 7% by the plank's size (over 7.5\" or 48\"). Type over it to use yours."},
      {"big plank", big, std::nullopt, "waste 10%",
       "Waste: 10% by the plank's size (over 7.5\" or 48\"). Type over it to use yours."},
      {"diagonal", laid(job::plank::Laid::diagonal), 85, "waste 15%",
       "Waste: 15% for a diagonal install. Type over it to use yours."},
      {"herringbone", laid(job::plank::Laid::herringbone), 85, "waste by floor (herringbone)",
       "Waste: each floor's edge in LF over its SF (the Quote shows each). Type over it to use "
       "yours."},
      {"straight is by size", laid(job::plank::Laid::straight), std::nullopt, "waste 5%",
       "Waste: 5% by the plank's size. Type over it to use yours."},
      {"no plank: the shop's", no_plank, 85, "waste 8.5% (the shop's)",
       "Waste: the shop's 8.5% (Settings)."},
      {"no plank, no shop", no_plank, std::nullopt, std::nullopt, std::nullopt},
      {"typed over the rule", typed(plank, "8.5"), 100, "waste 8.5% (yours)",
       "Waste: 8.5%, yours. Clear it for the default, 5%."},
      {"typed on herringbone", typed(laid(job::plank::Laid::herringbone), "12"), std::nullopt,
       "waste 12% (yours)", "Waste: 12%, yours. Clear it for herringbone's, by each floor."},
      {"typed on diagonal", typed(laid(job::plank::Laid::diagonal), "0"), std::nullopt,
       "waste 0% (yours)", "Waste: 0%, yours. Clear it for the default, 15%."},
      {"typed with no rule", typed(no_plank, "12"), 85, "waste 12% (yours)", "Waste: 12%, yours."},
      {"typed but unreadable", typed(plank, "lots"), 85, std::nullopt, std::nullopt},
      {"typed over 100 %", typed(plank, "100.5"), 85, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(product::waste_short(c.product, c.shop), c.short_words);
    EXPECT_EQ(product::waste_in_use(c.product, c.shop), c.in_use);
  }

  using job::joists::Install;
  // The sentence about joists belongs to nail-down and staple-down; floating and glue-down end
  // after the method.
  EXPECT_EQ(product::install_note(std::nullopt), "Install not set.");
  EXPECT_EQ(product::install_note(Install::floating), "Install: floating.");
  EXPECT_EQ(product::install_note(Install::glue_down), "Install: glue-down.");
  EXPECT_EQ(product::install_note(Install::nail_down),
            "Install: nail-down. Its rooms ask which way the joists run.");
  EXPECT_EQ(product::install_note(Install::staple_down),
            "Install: staple-down. Its rooms ask which way the joists run.");

  EXPECT_EQ(product::pieces_off_line(plank), std::nullopt);  // 9 x 2.5 SF is 22.5
  // One plank is 7.5 x 48 = 360 square inches, or 2.5 SF, so 8 make 20.
  EXPECT_EQ(product::pieces_off_line(with([](job::Product& p) { p.pieces = 8; })),
            "8 planks 7 1/2\" x 48\" make 20 SF; the carton says 22.5.");
  // Close isn't enough: 10 planks make 25 SF, and a carton figure 0.95 SF lower is reported.
  EXPECT_EQ(product::pieces_off_line(with([](job::Product& p) {
              p.pieces = 10;
              p.box_sf = "24.05";
            })),
            "10 planks 7 1/2\" x 48\" make 25 SF; the carton says 24.05.");
  // A zero width gives no area to compare, so there is no line, not a claim of 0 SF.
  EXPECT_EQ(product::pieces_off_line(with([](job::Product& p) {
              p.pieces = 8;
              p.plank_width = "0";
            })),
            std::nullopt);
}

}  // namespace
}  // namespace grimsell
