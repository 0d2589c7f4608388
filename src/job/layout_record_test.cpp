/*
 * Pins down the layout record's JSON text, its rules for being empty and its lookups. The JSON
 * tests read text, write it back compactly and compare exact strings, so key order and left-out
 * keys are part of what they check. The lookup tests build a `Layout` by hand, often changing one
 * field at a time and asking again, so later expectations in a test depend on the state left by
 * earlier lines.
 */
#include "job/layout_record.hpp"

#include <gtest/gtest.h>

#include <string>

#include "job/sheet_testing.hpp"
#include "json/parse.hpp"
#include "json/write.hpp"

namespace job {
namespace {

// Gives the error back instead of failing, so that the refusal cases can look at its message.
std::expected<Layout, json::Error> read(std::string_view text) {
  return testing::read<Layout>(text);
}

std::string write_layout(const Layout& l) { return testing::compact(l); }

// Leaves `kind` at its default, which the lookups treat as not boxed.
Product carpet(const char* name) {
  Product p;
  p.name = name;
  return p;
}

// Differs from `carpet` in `kind` alone, so a differing result comes from the sort of product.
Product boxed(const char* name) {
  Product p = carpet(name);
  p.kind = ProductKind::boxed;
  return p;
}

RoomLayout layout_entry(const char* room) { return RoomLayout::make(room); }

// A null value and a missing key both read as unset, so neither is written back. The keys given as
// `no_default` then `roll` come out in table order, `roll` first.
TEST(LayoutJson, EmptyAndKeyOrder) {
  EXPECT_EQ(write_layout(*read("{}")), "{}");
  EXPECT_EQ(*read("{}"), Layout{});
  EXPECT_EQ(write_layout(*read(R"({"no_default": true, "roll": "12'0"})")),
            R"({"roll":"12'0","no_default":true})");
  EXPECT_EQ(
      write_layout(*read(R"({"roll": null, "gap": null, "carpet": null, "no_default": null})")),
      "{}");
  EXPECT_EQ(write_layout(*read(R"({"rooms": [], "products": []})")), "{}");
}

// Two entries for one room are both kept, in order. Strings come back untouched, with the spaces
// in " A " and the unreadable length "x" included, since reading checks only their type.
TEST(LayoutJson, EntriesAndFillEdits) {
  const char* text =
      R"({"rooms": [{"room": "Den", "fills": [], "split": [], "shift": "wide"},)"
      R"( {"room": "Den", "lay": "y", "pattern": "own", "carpet": false, "product": " A ", "no_product": false,)"
      R"(  "fills": [{"piece": 2, "count": 3, "at": ["4'0", "x"]}, {"count": 0, "piece": 1}]}]})";
  auto l = read(text);
  ASSERT_TRUE(l) << l.error().message;
  ASSERT_EQ(l->rooms.size(), 2u);
  // Both lists were given as [], but only `split` remembers that it was present, which is why the
  // written text below has "split" and no "fills".
  EXPECT_TRUE(l->rooms[0].split.has_value());
  EXPECT_TRUE(l->rooms[0].fills.empty());
  EXPECT_EQ(l->rooms[1].lay, Axis::y);
  EXPECT_EQ(l->rooms[1].fills[0].at, (std::vector<std::string>{"4'0", "x"}));
  EXPECT_EQ(
      write_layout(*l),
      R"({"rooms":[{"room":"Den","shift":"wide","split":[]},)"
      R"({"room":"Den","lay":"y","fills":[{"piece":2,"count":3,"at":["4'0","x"]},{"piece":1,"count":0}],)"
      R"("carpet":false,"product":" A ","pattern":"own","no_product":false}]})");
  auto back = read(json::write_pretty(json::to_value(*l)));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, *l);
}

// Covers a product with nothing set as well as filled ones. `gap` is off, not unset, so the
// comparison fails if writing drops a false value.
TEST(LayoutJson, ProductsRoundTripInsideTheLayout) {
  Layout l;
  l.products = {carpet("A"), Product::default_plank(), Product{}};
  l.products[0].underlayment = heights::Underlayment::attached();
  l.gap = false;
  auto back = read(json::write_pretty(json::to_value(l)));
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(*back, l);
}

// The messages are compared whole. The unknown-field cases list every key in table order, so
// adding, renaming or moving a field of `RoomLayout` or `Layout` means changing the text here too.
TEST(LayoutJson, Refusals) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"rooms": null})", "invalid type: null, expected a sequence"},
      {R"({"products": null})", "invalid type: null, expected a sequence"},
      {R"({"rooms": [{"lay": "x"}]})", "missing field `room`"},
      {R"({"rooms": [{"room": null}]})", "invalid type: null, expected a string"},
      {R"({"rooms": [{"room": 4}]})", "invalid type: integer `4`, expected a string"},
      {R"({"rooms": [{"room": "A", "lay": "X"}]})", "unknown variant `X`, expected `x` or `y`"},
      {R"({"rooms": [{"room": "A", "pattern": "Own"}]})",
       "unknown variant `Own`, expected `group` or `own`"},
      {R"({"rooms": [{"room": "A", "fills": null}]})", "invalid type: null, expected a sequence"},
      {R"({"rooms": [{"room": "A", "split": [-1]}]})", "invalid value: integer `-1`, expected u32"},
      {R"({"rooms": [{"room": "A", "colour": 1}]})",
       "unknown field `colour`, expected one of `room`, `lay`, `shift`, `fills`, `split`, "
       "`carpet`, "
       "`product`, `pattern`, `no_product`"},
      {R"({"rooms": [{"room": "A", "fills": [{"piece": 1}]}]})", "missing field `count`"},
      {R"({"rooms": [{"room": "A", "fills": [{"piece": -1, "count": 1}]}]})",
       "invalid value: integer `-1`, expected usize"},
      {R"({"rooms": [{"room": "A", "fills": [{"piece": 1.5, "count": 1}]}]})",
       "invalid type: floating point `1.5`, expected usize"},
      {R"({"gap": "yes"})", "invalid type: string \"yes\", expected a boolean"},
      {R"({"rolls": "12'0"})",
       "unknown field `rolls`, expected one of `roll`, `gap`, `rooms`, `carpet`, `products`, "
       "`no_default`"},
      {R"(5)", "invalid type: integer `5`, expected struct Layout"},
  };
  for (const auto& [text, want] : cases) {
    auto l = read(text);
    // Has to stop the test on failure, because `error()` may be read only when there is no value.
    ASSERT_FALSE(l) << text;
    EXPECT_EQ(l.error().message, want) << text;
  }
}

// The order of rooms and of products counts in equality, as the default product depends on which
// comes first.
TEST(LayoutJson, EqualityFollowsOrderAndUnsetDiffersFromOn) {
  Layout a, b;
  a.rooms = {layout_entry("A"), layout_entry("B")};
  b.rooms = {layout_entry("B"), layout_entry("A")};
  EXPECT_NE(a, b);
  b.rooms = a.rooms;
  // The rooms now match, so the flag that is on in `b` and unset in `a` is the only difference.
  b.rooms[0].carpet = true;
  EXPECT_NE(a, b);
  a.products = {carpet("X"), carpet("Y")};
  b = a;
  std::swap(b.products[0], b.products[1]);
  EXPECT_NE(a, b);
}

// Any one choice, even one set to off or to an empty list, keeps an entry or a record.
TEST(LayoutEmpty, EachChoiceAloneKeepsTheEntryAndTheRecord) {
  // The blank entry and record must count as empty first, or the loops below would prove nothing
  // about the single choice each step adds.
  EXPECT_TRUE(layout_entry("A").unset());
  EXPECT_TRUE(Layout{}.empty());
  // One setter for each field of `RoomLayout` apart from its name. A new field needs a line here
  // as well as a term in `unset`. The values are mostly off, blank or empty, to show that presence
  // counts and not the value.
  const std::vector<void (*)(RoomLayout&)> entry_choices{
      [](RoomLayout& e) { e.lay = Axis::x; },
      [](RoomLayout& e) { e.shift = "0"; },
      [](RoomLayout& e) { e.fills.push_back(FillEdit{}); },
      [](RoomLayout& e) { e.split.emplace(); },
      [](RoomLayout& e) { e.carpet = false; },
      [](RoomLayout& e) { e.product = ""; },
      [](RoomLayout& e) { e.pattern = GridFrom::group; },
      [](RoomLayout& e) { e.no_product = false; },
  };
  for (std::size_t i = 0; i < entry_choices.size(); ++i) {
    RoomLayout e = layout_entry("A");
    entry_choices[i](e);
    EXPECT_FALSE(e.unset()) << "entry choice " << i;
  }
  // The same for the fields of `Layout` and `Layout::empty`.
  const std::vector<void (*)(Layout&)> layout_choices{
      [](Layout& l) { l.roll = ""; },
      [](Layout& l) { l.gap = false; },
      [](Layout& l) { l.rooms.push_back(layout_entry("A")); },
      [](Layout& l) { l.carpet = false; },
      [](Layout& l) { l.products.push_back(carpet("X")); },
      [](Layout& l) { l.no_default = false; },
  };
  for (std::size_t i = 0; i < layout_choices.size(); ++i) {
    std::optional<Layout> l{Layout{}};
    layout_choices[i](*l);
    EXPECT_FALSE(l->empty()) << "layout choice " << i;
    // The record holds one choice, so this call must leave it in place.
    reset_if_empty(l);
    EXPECT_TRUE(l.has_value()) << "layout choice " << i;
  }
  std::optional<Layout> nothing{Layout{}};
  reset_if_empty(nothing);
  EXPECT_FALSE(nothing.has_value());
}

// The first "Den" entry says no product and the second names Berber. If the lookups merged entries
// or took the last one, the index would be 1 instead of none.
TEST(LayoutLookups, FirstEntryDecides) {
  Layout l;
  l.products = {carpet("Plush"), carpet("Berber")};
  RoomLayout first = layout_entry("Den");
  first.no_product = true;
  RoomLayout second = layout_entry("Den");
  second.product = "Berber";
  l.rooms = {layout_entry("Hall"), first, second};
  EXPECT_EQ(l.room_product_index("Den"), std::nullopt);
  EXPECT_TRUE(l.room_unfloored("Den"));
  EXPECT_FALSE(l.room_carpet("Den"));
  EXPECT_TRUE(l.room_no_product("Den"));

  l.start_no_product("Den");
  // Three entries become two: both for "Den" go and one is appended, so "Hall" moves to the front.
  ASSERT_EQ(l.rooms.size(), 2u);
  EXPECT_EQ(l.rooms[0].room, "Hall");
  RoomLayout want = layout_entry("Den");
  want.no_product = true;
  EXPECT_EQ(l.rooms[1], want);
}

// Spaces around a product's name are ignored on both sides, the wide space U+3000 included, while
// a room's name has to match byte for byte.
TEST(LayoutLookups, NamesMatchExactlyProductsTrimmed) {
  Layout l;
  l.products = {carpet("Plush"), carpet(" Berber\u3000")};
  RoomLayout den = layout_entry("Den");
  den.product = "Berber ";
  l.rooms = {den};
  EXPECT_EQ(l.room_product_index("Den"), 1u);
  EXPECT_EQ(l.room_product_index("den"), 0u);  // no entry: the first product
  // The trailing space makes this a different room, so the default answers and not Berber.
  EXPECT_EQ(l.room_product_index("Den "), 0u);
  l.rooms[0].product = "berber";  // case counts
  EXPECT_EQ(l.room_product_index("Den"), 0u);
  l.rooms[0].product = "   ";  // blank names nothing
  EXPECT_EQ(l.room_product_index("Den"), 0u);
  // Takes away the fallback that gave 0 just above, so the blank name now leaves the room with no
  // product.
  l.no_default = true;
  EXPECT_EQ(l.room_product_index("Den"), std::nullopt);
  EXPECT_TRUE(l.room_unfloored("Den"));
  EXPECT_FALSE(l.room_carpet("Den"));
  // `no_default` stops only the fallback; a product named by the entry is still found.
  l.rooms[0].product = "Plush";
  EXPECT_EQ(l.room_product_index("Den"), 0u);
  EXPECT_EQ(l.room_product("Den"), &l.products[0]);
  // A product without a usable name never matches.
  l.products = {Product{}, carpet("  ")};
  // `no_default` is still on here, so a result of 0 could come only from a blank name matching a
  // blank product.
  l.rooms[0].product = "";
  EXPECT_EQ(l.room_product_index("Den"), std::nullopt);
}

// With no products the index is none for each room, so `room_unfloored` and `room_carpet` have to
// tell the rooms apart by their entries alone.
TEST(LayoutLookups, WithoutProducts) {
  Layout l;
  RoomLayout off = layout_entry("Off");
  off.carpet = false;
  RoomLayout none = layout_entry("None");
  none.no_product = true;
  l.rooms = {off, none};
  for (const char* room : {"Off", "None", "Other"})
    EXPECT_EQ(l.room_product_index(room), std::nullopt);
  EXPECT_FALSE(l.room_unfloored("Other"));
  // Carpet turned off is not the same as no product: the room gets no carpet, yet doesn't count as
  // unfloored.
  EXPECT_FALSE(l.room_unfloored("Off"));
  EXPECT_TRUE(l.room_unfloored("None"));
  EXPECT_TRUE(l.room_carpet("Other"));
  EXPECT_FALSE(l.room_carpet("Off"));
  EXPECT_FALSE(l.room_carpet("None"));
  l.carpet = false;
  EXPECT_FALSE(l.room_carpet("Other"));
  l.carpet = true;  // on acts like unset
  EXPECT_TRUE(l.room_carpet("Other"));
  EXPECT_TRUE(room_carpet(std::nullopt, "Anything"));
  EXPECT_FALSE(room_carpet(l, "Off"));
}

// The hard surface is first in the list, so a room with no entry takes it by default and is not
// carpeted.
TEST(LayoutLookups, HardSurfaceFirstAndFastened) {
  Layout l;
  l.products = {boxed("Oak"), carpet("Plush")};
  EXPECT_EQ(l.room_product("Den"), &l.products[0]);
  EXPECT_FALSE(l.room_carpet("Den"));
  // No install method is set yet, which gives none even for a boxed product.
  EXPECT_EQ(l.room_fastened("Den"), std::nullopt);
  for (auto install : {joists::Install::nail_down, joists::Install::staple_down}) {
    l.products[0].install = install;
    EXPECT_EQ(l.room_fastened("Den"), install);
  }
  for (auto install : {joists::Install::floating, joists::Install::glue_down}) {
    l.products[0].install = install;
    EXPECT_EQ(l.room_fastened("Den"), std::nullopt);
  }
  l.products[1].install = joists::Install::nail_down;  // a carpet is never fastened
  // Sends the room to the carpet, whose install was just set to nail-down, so the answer of none
  // comes from the sort of product.
  RoomLayout den = layout_entry("Den");
  den.product = "Plush";
  l.rooms = {den};
  EXPECT_EQ(l.room_fastened("Den"), std::nullopt);
  EXPECT_TRUE(l.room_carpet("Den"));
  EXPECT_FALSE(l.room_grid("Den"));
  l.rooms[0].pattern = GridFrom::own;
  EXPECT_TRUE(l.room_grid("Den"));
  l.rooms[0].pattern = GridFrom::group;
  EXPECT_FALSE(l.room_grid("Den"));
}

// The hard product's roll is passed over although it stands first. The first carpet, B, has no
// roll, so the answer is the layout's 12'0 and not the 15'0 of the later carpet.
TEST(LayoutLookups, RollTextAndJobCarpet) {
  Layout l;
  EXPECT_EQ(l.roll_text(), std::nullopt);
  l.roll = "12'0";
  Product hard = boxed("Oak");
  hard.roll = "13'6";
  Product third = carpet("C");
  third.roll = "15'0";
  l.products = {hard, carpet("B"), third};
  EXPECT_EQ(l.roll_text(), "12'0");
  EXPECT_EQ(l.product(), &l.products[1]);
  // The product's text now wins over the layout's and comes back as stored, spaces included.
  l.products[1].roll = " 13'6 ";
  EXPECT_EQ(l.roll_text(), " 13'6 ");
  l.products = {hard};
  EXPECT_EQ(l.product(), nullptr);
}

// Carpets b and d have one and two carpets before them, so they take the first and second carpet
// tints. Product c is the first boxed one and gets none, e takes the first hard tint, and the last
// shows its own colour.
TEST(LayoutLookups, ProductColours) {
  Layout l;
  Product own = boxed("Own");
  own.color = "#102030";
  l.products = {carpet("a"), carpet("b"), boxed("c"), carpet("d"), boxed("e"), own};
  const std::optional<Rgb> want[] = {std::nullopt,       Rgb{156, 184, 144}, std::nullopt,
                                     Rgb{149, 174, 204}, Rgb{169, 182, 188}, Rgb{16, 32, 48}};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(l.product_rgb(i), want[i]) << i;
  // There are six products, so index 6 is just past the end.
  EXPECT_EQ(l.product_rgb(6), std::nullopt);
  // The count is of earlier products of the same sort: the sixth carpet (n = 5) wraps round.
  for (const char* name : {"f", "g", "h"}) l.products.push_back(carpet(name));
  EXPECT_EQ(l.product_rgb(6), (Rgb{207, 156, 156}));  // n = 3
  EXPECT_EQ(l.product_rgb(7), (Rgb{180, 163, 207}));  // n = 4
  EXPECT_EQ(l.product_rgb(8), (Rgb{156, 184, 144}));  // n = 5
  l.products.push_back(boxed("i"));                   // n = 3: c, e and the coloured one
  EXPECT_EQ(l.product_rgb(9), (Rgb{168, 160, 148}));
  l.products.push_back(boxed("j"));  // n = 4
  EXPECT_EQ(l.product_rgb(10), (Rgb{169, 182, 188}));
  // The first product never gets a tint, but its own colour is still returned.
  l.products[0].color = "#FFFFFF";
  EXPECT_EQ(l.product_rgb(0), (Rgb{255, 255, 255}));
}

// The uncoloured A hides the colour of B until A is erased and B becomes the first carpet.
TEST(LayoutLookups, JobColoursLookAtTheFirstOfEachSortOnly) {
  EXPECT_EQ(carpet_rgb(std::nullopt), std::nullopt);
  Layout l;
  Product coloured = carpet("B");
  coloured.color = "#010203";
  Product hard = boxed("H");
  hard.color = "#0a0b0c";
  l.products = {carpet("A"), coloured, hard};
  EXPECT_EQ(carpet_rgb(l), std::nullopt);
  EXPECT_EQ(hard_rgb(l), (Rgb{10, 11, 12}));
  l.products.erase(l.products.begin());
  EXPECT_EQ(carpet_rgb(l), (Rgb{1, 2, 3}));
}

}  // namespace
}  // namespace job
