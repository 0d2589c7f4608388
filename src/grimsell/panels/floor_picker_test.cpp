// The floor picker: its entries and value texts over small layout fixtures, what its clicks ask,
// the rows as a headless frame draws them, and the answers carried out on the whole-house sample
// as named undo steps with their sentences.
#include "grimsell/panels/floor_picker.hpp"
#include "grimsell/panels/floor_choices.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/layout_fixtures_test_util.hpp"
#include "grimsell/shared/floor_row.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"
#include "report/pattern.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace grimsell {
namespace {

using floor::FloorAsk;
using Ids = std::vector<std::string>;

// An empty name leaves `name` at its default instead of storing an empty string, and `kind` is set
// only for a hard surface, so a carpet keeps the default kind.
job::Product floor_test_product(std::string name, bool hard) {
  job::Product p;
  if (!name.empty()) p.name = std::move(name);
  if (hard) p.kind = job::ProductKind::boxed;
  return p;
}

// One carpet, Berber: LR follows it, BR1 is switched off, UH is marked no-product.
job::Layout floor_test_one_carpet() {
  job::Layout layout;
  layout.products = {floor_test_product("Berber", false)};
  // LR has no entry here, and that absence is what makes it follow the carpet. BR1 is switched off
  // by the third argument, UH is marked by the fourth.
  layout.rooms = {test_layouts::entry("BR1", std::nullopt, false),
                  test_layouts::entry("UH", std::nullopt, std::nullopt, true)};
  return layout;
}

// A carpet and two hard surfaces: LR on Oak, DR and the stairs on Tile.
job::Layout floor_test_three() {
  job::Layout layout;
  // The order matters: the tests name products by place, Berber 0, Oak 1, Tile 2, and the picker
  // lists them in that order ahead of its library entry.
  layout.products = {floor_test_product("Berber", false), floor_test_product("Oak", true),
                     floor_test_product("Tile", true)};
  layout.rooms = {test_layouts::entry("LR", "Oak"), test_layouts::entry("DR", "Tile"),
                  test_layouts::entry("Stairs", "Tile")};
  return layout;
}

// An empty list with `no_default`: UH is marked no-product.
job::Layout floor_test_empty() {
  job::Layout layout;
  layout.no_default = true;
  layout.rooms = {test_layouts::entry("UH", std::nullopt, std::nullopt, true)};
  return layout;
}

// Who the ids are: "Stairs" is the one flight, the rest rooms named by their ids.
floor::Who floor_test_who(const Ids& ids) {
  // The names and flight marks run in step with the ids, and a repeated id is counted again each
  // time: UH, LR, UH gives three rooms.
  floor::Who who;
  for (const std::string& id : ids) {
    const bool flight = id == "Stairs";
    who.names.push_back(id);
    who.is_flight.push_back(flight);
    ++(flight ? who.flights : who.rooms);
  }
  return who;
}

// The look is loaded once and kept static, so the palette handed out by reference stays valid
// after the function returns.
const app::theme::Palette& floor_test_palette() {
  static const app::theme::Look look = app::theme::Look::load().value();
  return look.light;
}

// Flattens each entry to one string so a whole list compares at a glance: " *" marks the picked
// entry, and " (off)" one that carries a reason for being off.
std::vector<std::string> floor_test_names(const floor::Choices& c) {
  std::vector<std::string> names;
  for (const shared::ListEntry& e : c.entries)
    names.push_back(e.name + (e.picked ? " *" : "") + (e.off ? " (off)" : ""));
  return names;
}

TEST(FloorPicker, EntriesAndValueTexts) {
  const job::Layout one = floor_test_one_carpet();
  const job::Layout three = floor_test_three();
  const job::Layout empty = floor_test_empty();
  // The first flag is the room's own carpet switch, the second the whole job's. A case that passes
  // an empty OneFloor gets no "No carpet in this room" entry at all.
  const floor::OneFloor room_on{"room", true, true};
  const floor::OneFloor room_off{"room", false, true};
  const floor::OneFloor job_off{"room", false, false};
  struct Case {
    const char* what;
    const job::Layout* layout;
    Ids ids;
    floor::OneFloor one;
    std::string value;
    bool muted, button, inline_list;
    std::vector<std::string> entries;
  };
  // `button` is true only in the cases with no product listed, `inline_list` only where products
  // are listed and some picked floor has none; no case has both. UH, LR, UH shows the two counts
  // apart: two rooms lack a product, but the library entry speaks of all three. With carpet off
  // for the job, BR1 still reads "Berber" though its own switch is off, and its last entry is
  // listed but off.
  const Case cases[] = {
      {"no layout",
       nullptr,
       {"LR"},
       {},
       "Carpet",
       false,
       true,
       false,
       {"Carpet *", "A different product for this room..."}},
      {"one carpet, its room",
       &one,
       {"LR"},
       room_on,
       "Berber",
       false,
       false,
       false,
       {"Berber *", "A different product for this room...", "No carpet in this room"}},
      {"not yet floored, beside a carpet",
       &one,
       {"UH"},
       {},
       "No product yet",
       true,
       false,
       true,
       {"Berber", "Hard surface", "A different product for this room..."}},
      {"several, one not yet floored",
       &one,
       {"LR", "UH", "Stairs"},
       {},
       "UH has no product yet",
       true,
       false,
       true,
       {"Berber", "Hard surface", "A different product for the 2 rooms and 1 flight..."}},
      {"several, two not yet floored",
       &one,
       {"UH", "LR", "UH"},
       {},
       "2 rooms have no product yet",
       true,
       false,
       true,
       {"Berber", "Hard surface", "A different product for these 3 rooms..."}},
      {"carpet off",
       &one,
       {"BR1"},
       room_off,
       "No carpet in this room",
       false,
       false,
       false,
       {"Berber", "A different product for this room...", "No carpet in this room *"}},
      {"carpet off for the job",
       &one,
       {"BR1"},
       job_off,
       "Berber",
       false,
       false,
       false,
       {"Berber *", "A different product for this room...", "No carpet in this room (off)"}},
      {"two floors on two products",
       &three,
       {"LR", "DR"},
       {},
       "2 rooms on different products",
       true,
       false,
       false,
       {"Berber", "Oak", "Tile", "A different product for these 2 rooms..."}},
      {"two flights on one product",
       &three,
       {"Stairs", "Stairs"},
       {},
       "2 flights: Tile",
       false,
       false,
       false,
       {"Berber", "Oak", "Tile *", "A different product for these 2 flights..."}},
      {"one flight",
       &three,
       {"Stairs"},
       {},
       "Tile",
       false,
       false,
       false,
       {"Berber", "Oak", "Tile *", "A different product for this flight..."}},
      {"empty list, a no-product room",
       &empty,
       {"UH"},
       {},
       "No product yet",
       true,
       true,
       false,
       {"Carpet", "Hard surface", "A different product for this room..."}},
      {"empty list, a room following the plain carpet",
       &empty,
       {"LR", "DR"},
       {},
       "2 rooms: Carpet",
       false,
       true,
       false,
       {"Carpet *", "A different product for these 2 rooms..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One pair for each product, rooms first and flights second. Three pairs cover the longest
    // product list used above.
    const floor::Counts counts{{2, 1}, {1, 0}, {0, 0}};
    const floor::Choices got =
        floor::choices(floor_test_palette(), c.layout, c.ids, floor_test_who(c.ids), c.one, counts);
    EXPECT_EQ(got.value, c.value);
    EXPECT_EQ(got.muted, c.muted);
    EXPECT_EQ(got.button, c.button);
    EXPECT_EQ(got.inline_list, c.inline_list);
    EXPECT_EQ(floor_test_names(got), c.entries);
    // A click is told by its entry's number, so each entry needs a pick at the same place; a
    // longer or shorter list of picks would answer for the wrong entry.
    EXPECT_EQ(got.entries.size(), got.picks.size());
  }
}

// The details of single entries: counts, swatches, rules, tips, the reason of an off entry.
TEST(FloorPicker, EntryDetails) {
  const app::theme::Palette& palette = floor_test_palette();
  const job::Layout three = floor_test_three();
  const Ids lr{"LR"};
  // Only two pairs for three products, on purpose: Tile at place 2 has no count, and must read "0
  // rooms" rather than be read past the end.
  const floor::Counts counts{{2, 1}, {1, 0}};
  const floor::Choices c =
      floor::choices(palette, &three, lr, floor_test_who(lr), floor::OneFloor{}, counts);
  // The checks below read up to entry 3, so a shorter list has to stop the test here.
  ASSERT_EQ(c.entries.size(), 4u);
  EXPECT_EQ(c.entries[0].count, "2 rooms, 1 flight");
  EXPECT_EQ(c.entries[1].count, "1 room");
  EXPECT_EQ(c.entries[2].count, "0 rooms") << "no count for it";
  // A fill goes by the product's place in the list, except that the first hard surface takes the
  // palette's hard fill. Oak at 1 is that one; Tile at 2, though hard too, goes back to the fill
  // of its place.
  EXPECT_EQ(c.entries[0].swatch, app::theme::Palette::product_fill(palette, 0));
  EXPECT_EQ(c.entries[1].swatch, palette.room_fill_hard) << "the first hard surface";
  EXPECT_EQ(c.entries[2].swatch, app::theme::Palette::product_fill(palette, 2));
  EXPECT_EQ(c.entries[0].tip, "Floor this with that carpet (only this one changes)");
  EXPECT_EQ(c.entries[1].tip,
            "Floor this with that hard floor (sold by the carton, no seams) (only this one "
            "changes)");
  // The library entry leads to a choice and is no product itself, so it has neither swatch nor
  // count, and a rule sets it apart from the products above.
  EXPECT_FALSE(c.entries[3].swatch);
  EXPECT_FALSE(c.entries[3].count);
  EXPECT_TRUE(c.entries[3].rule_above);
  // The row's own swatch is that of the product the pick is on now: LR is on Oak, so it matches
  // entry 1.
  EXPECT_EQ(c.swatch, palette.room_fill_hard);
  EXPECT_TRUE(c.planks);
  // The plank segments run 0 for the x axis, 1 for the y axis and 2 for not set. LR has no `lay`,
  // hence 2.
  EXPECT_EQ(c.plank_current, 2u) << "not set";
  EXPECT_EQ(c.hard_note, "Hard surface: off the roll; its SF counts toward its boxes.");
  EXPECT_EQ(c.tip,
            "What this is floored with. Click to put it on another product: only it changes");

  const Ids stairs{"Stairs"};
  const floor::Choices flight =
      floor::choices(palette, &three, stairs, floor_test_who(stairs), floor::OneFloor{}, counts);
  // A flight on the same kind of product gets no plank direction, and its note speaks of steps
  // because its hard surface isn't counted in SF.
  EXPECT_FALSE(flight.planks);
  EXPECT_EQ(flight.hard_note, "Hard surface: counted as steps, not SF.");

  // Works on a copy so that `three` stays as built. Product 1 is Oak and room entry 0 is LR, so
  // both changes bear on the same room.
  job::Layout nailed = three;
  nailed.products[1].install = job::joists::Install::nail_down;
  nailed.rooms[0].lay = job::Axis::y;
  // A nailed-down floor offers no plank choice, even with a direction already stored for the room.
  EXPECT_FALSE(floor::choices(palette, &nailed, lr, floor_test_who(lr), {}, counts).planks);
  nailed.products[1].install.reset();
  // With the install cleared the choice is back, and the stored y axis shows as segment 1.
  EXPECT_EQ(floor::choices(palette, &nailed, lr, floor_test_who(lr), {}, counts).plank_current, 1u);

  const job::Layout one = floor_test_one_carpet();
  const Ids br1{"BR1"}, uh{"UH"};
  const floor::Choices off =
      floor::choices(palette, &one, br1, floor_test_who(br1), {"room", false, false}, counts);
  // An off entry carries both texts: why it can't be picked now, and the usual tip saying what it
  // would do.
  EXPECT_EQ(off.entries.back().off,
            "Carpet is off for the whole job. Turn it on in the job's panel first.");
  EXPECT_EQ(off.entries.back().tip,
            "No carpet in this room: left off the roll. Its SF still counts.");
  const floor::Choices none = floor::choices(palette, &one, uh, floor_test_who(uh), {}, counts);
  EXPECT_TRUE(none.unfloored);
  // Entry 1 is the kind offered after Berber, since the job lists no hard surface yet. The tip's
  // numbers agree: 7 1/2 by 48 inches is 360 square inches or 2.5 SF, and 9 pieces make 22.5 SF.
  EXPECT_EQ(none.entries[1].tip,
            "Floor this with hard surface: a 7 1/2\" x 48\" plank, 22.5 SF and 9 pieces a carton, "
            "until you set the product");
}

TEST(FloorPicker, LibraryEntryNames) {
  struct Case {
    std::size_t rooms, flights;
    const char* name;
  };
  // No floors at all reads the same as one room. One kind of floor gets "this" or "these"; only a
  // mix of rooms and flights uses the counted words passed as the last argument.
  const Case cases[] = {
      {0, 0, "A different product for this room..."},
      {1, 0, "A different product for this room..."},
      {3, 0, "A different product for these 3 rooms..."},
      {0, 1, "A different product for this flight..."},
      {0, 2, "A different product for these 2 flights..."},
      {1, 1, "A different product for the 1 room and 1 flight..."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        floor::library_entry_name(c.rooms, c.flights, floor::picked_words(c.rooms, c.flights)),
        c.name);
}

// The Product row is a plain button only while the job lists no product and no floor of the
// pick is switched off; the library page offers its rooms-only choice by the same rule.
TEST(FloorPicker, ButtonOnlyWithNoProductsAndNoFloorOff) {
  // The same layout gives both answers below: LR alone keeps the plain button, and adding BR1,
  // which is switched off, takes it away. So the picked ids decide it along with the product list.
  job::Layout off_only;
  off_only.rooms = {test_layouts::entry("BR1", std::nullopt, false)};
  const job::Layout empty = floor_test_empty();
  const job::Layout one = floor_test_one_carpet();
  struct Case {
    const char* name;
    const job::Layout* layout;
    Ids ids;
    bool button;
  };
  const Case cases[] = {
      {"no layout", nullptr, {"LR"}, true},
      {"no products, a no-product room", &empty, {"UH"}, true},
      {"no products, a plain room", &off_only, {"LR"}, true},
      {"no products, a room switched off", &off_only, {"LR", "BR1"}, false},
      {"a product listed", &one, {"LR"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(floor::button_only(c.layout, c.ids), c.button) << c.name;
}

// What a click on each entry asks, by its pick.
TEST(FloorPicker, ClicksAnswerByTheirPick) {
  const app::theme::Palette& palette = floor_test_palette();
  const job::Layout one = floor_test_one_carpet();
  const job::Layout three = floor_test_three();
  const floor::Counts counts{{1, 0}};
  using Answer = floor::PickerAnswer;
  // An answer has two optional halves, and each helper fills just one. A case that wants `{}`
  // expects both to be empty: the click asks nothing.
  const auto ask = [](FloorAsk a) { return Answer{std::move(a), std::nullopt}; };
  const auto carpet = [](std::string room, bool on) {
    return Answer{std::nullopt, CarpetAsk{CarpetAsk::Room{std::move(room), on}}};
  };
  struct Case {
    const char* what;
    const job::Layout* layout;
    Ids ids;
    floor::OneFloor one;
    std::size_t entry;
    Answer want;
  };
  // `entry` counts down the list that case gets. On three products 0 to 2 are the products and 3
  // the library. On one carpet, LR and BR1 have the library at 1 and "No carpet in this room" at
  // 2, while UH has "Hard surface" at 1. Two rooms on different products are both put on the one
  // clicked, though LR is on Oak already. Clicking a switched-off room's own product turns its
  // carpet back on instead of asking for the product.
  const Case cases[] = {
      {"the product it is on", &one, {"LR"}, {"room", true, true}, 0, {}},
      {"another product", &three, {"LR"}, {}, 2, ask({FloorAsk::OnProduct{2, {"LR"}}})},
      {"two rooms onto one of theirs",
       &three,
       {"LR", "DR"},
       {},
       1,
       ask({FloorAsk::OnProduct{1, {"LR", "DR"}}})},
      {"a switched-off room's own product",
       &one,
       {"BR1"},
       {"room", false, true},
       0,
       carpet("BR1", true)},
      {"no carpet, already off", &one, {"BR1"}, {"room", false, true}, 2, {}},
      {"no carpet", &one, {"LR"}, {"room", true, true}, 2, carpet("LR", false)},
      {"the kind", &one, {"UH"}, {}, 1, ask({FloorAsk::OfKind{true, {"UH"}}})},
      {"the listed carpet for a room with none",
       &one,
       {"UH"},
       {},
       0,
       ask({FloorAsk::OnProduct{0, {"UH"}}})},
      {"library on a hard surface",
       &three,
       {"Stairs"},
       {},
       3,
       ask({FloorAsk::FromLibrary{true, {"Stairs"}}})},
      {"library across products",
       &three,
       {"LR", "DR"},
       {},
       3,
       ask({FloorAsk::FromLibrary{false, {"LR", "DR"}}})},
      {"the plain carpet it follows", nullptr, {"LR"}, {"room", true, true}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const floor::Choices got =
        floor::choices(palette, c.layout, c.ids, floor_test_who(c.ids), c.one, counts);
    const Answer answer = floor::entry_clicked(got, c.layout, c.ids, c.entry);
    // Both halves are compared, so an answer that also filled the other one would fail.
    EXPECT_EQ(answer.ask, c.want.ask);
    EXPECT_EQ(answer.carpet, c.want.carpet);
  }
  const Ids lr{"LR"};
  // The plain button has no list to pick from, so its click goes straight to the library, on the
  // carpet side.
  EXPECT_EQ(floor::button_clicked(lr).ask, (FloorAsk{FloorAsk::FromLibrary{false, {"LR"}}}));
  const floor::Choices planks =
      floor::choices(palette, &three, lr, floor_test_who(lr), floor::OneFloor{}, counts);
  // LR has no direction, so segment 0 asks for the x axis, while segment 2 is the current one and
  // asks nothing.
  EXPECT_EQ(floor::planks_clicked(planks, lr, 0),
            (FloorAsk{FloorAsk::PlankWay{"LR", job::Axis::x}}));
  EXPECT_EQ(floor::planks_clicked(planks, lr, 2), std::nullopt) << "already not set";
}

TEST(FloorPicker, PatternNotes) {
  // The arguments are the repeat in words, whether the rooms start their own pattern (empty when
  // they differ), how many picked rooms have no other on their carpet, and how many are picked.
  const std::optional<std::string> words = "12\" x 18\" straight";
  EXPECT_EQ(floor::pattern_note(words, false, 0, 1),
            "12\" x 18\" straight. Lined up with its group: the pattern runs on across doorways "
            "(uses more roll). Every seam in the room matches.");
  EXPECT_EQ(floor::pattern_note(std::nullopt, std::nullopt, 0, 2),
            "Every seam in a room matches. Lined up with its group, the pattern runs on across "
            "doorways too.");
  EXPECT_EQ(floor::pattern_note(std::nullopt, true, 1, 1),
            "No other room on this carpet to line up with: it starts its pattern where it uses "
            "the least carpet. Every seam in the room matches.");
  EXPECT_EQ(floor::pattern_note(std::nullopt, true, 2, 2),
            "No other room on their carpet to line up with: each starts its pattern where it "
            "uses the least carpet. Every seam in a room matches.");
  // One of three rooms is alone, so the note gives the general rule first and adds a sentence for
  // the lone room. When all picked rooms are alone, as above, that reason replaces the general
  // rule.
  EXPECT_EQ(floor::pattern_note(std::nullopt, true, 1, 3),
            "On its own: the pattern starts where the room uses the least carpet. Every seam in "
            "the room matches. A room with no other room on its carpet to line up with starts "
            "its pattern where it uses the least carpet.");
}

TEST(FloorPicker, RowWidths) {
  EXPECT_FLOAT_EQ(shared::value_room(300, 60, true), 168);
  EXPECT_FLOAT_EQ(shared::value_room(100, 60, false), 40) << "never under 40";
  EXPECT_FLOAT_EQ(shared::value_box_w(300, 60, 100), 135) << "0.45 of the row";
  // 0.45 of 600 would be 270, but the box stops at 180 when its content needs no more than that.
  EXPECT_FLOAT_EQ(shared::value_box_w(600, 60, 100), 180);
  EXPECT_FLOAT_EQ(shared::value_box_w(300, 60, 400), 400) << "the content, past the row";
  // 0.45 of 130 is 58.5, but the label takes 60 and the box must leave a gap of 12, so 58 is what
  // is left.
  EXPECT_FLOAT_EQ(shared::value_box_w(130, 60, 50), 58) << "kept off the label";
}

// ---- Headless frames ----

struct FloorRows : ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  const job::Layout* layout = nullptr;
  Ids ids;
  floor::OneFloor one;
  floor::Counts counts{{1, 0}};
  std::vector<floor::PickerAnswer> answers;

  FloorRows() {
    draw = [this] {
      begin_corner_panel("properties", 340, 700);
      const controls::Kit kit{look, look.light, ui::Zoom{}, nullptr};
      floor::PickerAnswer a = floor::picker(kit, layout, ids, floor_test_who(ids), one, counts);
      // The picker returns an answer in every frame, mostly an empty one. Dropping those lets the
      // tests count the clicks that asked something.
      if (a.ask || a.carpet) answers.push_back(std::move(a));
      ImGui::End();
    };
  }
};

TEST(FloorRowFrames, ThePopupListAnswersAndCloses) {
  FloorRows h;
  const job::Layout three = floor_test_three();
  h.layout = &three;
  h.ids = {"DR"};
  // `find` looks through what has been drawn, so a frame has to run before the first search.
  h.frame();
  ASSERT_NE(h.find(ui::Role::Button, "Product: Tile"), nullptr);
  EXPECT_EQ(h.find(ui::Role::Button, "Oak"), nullptr) << "the list is shut";
  EXPECT_NE(h.find(ui::Role::Button, "Across"), nullptr) << "the planks run row";
  h.click("Product: Tile");
  h.frame();
  // The second flag of the state marks the chosen entry: the open list shows Tile, the room's
  // product, as picked.
  EXPECT_NE(h.find(ui::Role::Button, "Tile", ui::State{false, true, false}), nullptr);
  h.click("Oak");
  ASSERT_EQ(h.answers.size(), 1u);
  EXPECT_EQ(h.answers[0].ask, (FloorAsk{FloorAsk::OnProduct{1, {"DR"}}}));
  h.frame();
  EXPECT_EQ(h.find(ui::Role::Button, "Oak"), nullptr) << "closed by the pick";

  // The row still says Tile because the picker only answers; nothing here carries the answer out
  // on the layout. The list can therefore be opened again under the same name.
  h.click("Product: Tile");
  h.frame();
  ASSERT_NE(h.find(ui::Role::Button, "Oak"), nullptr);
  h.press(ui::Key::Escape);
  h.frame();
  EXPECT_EQ(h.find(ui::Role::Button, "Oak"), nullptr) << "closed by Escape";
  // Closing by Escape must not count as a pick, so the one answer from before is still the only
  // one.
  EXPECT_EQ(h.answers.size(), 1u);
}

TEST(FloorRowFrames, AnInlineListAndAButtonRow) {
  FloorRows h;
  const job::Layout one = floor_test_one_carpet();
  h.layout = &one;
  h.ids = {"UH"};
  h.frame();
  // The row is drawn under the button role even here, where its list is already open below and a
  // click on it does nothing.
  EXPECT_NE(h.find(ui::Role::Button, "Product: No product yet"), nullptr);
  EXPECT_NE(h.find(ui::Role::Button, "Hard surface"), nullptr) << "listed under the row";
  EXPECT_NE(h.find("No product yet. Pick one above."), nullptr);
  h.click("Product: No product yet");
  EXPECT_TRUE(h.answers.empty()) << "an inline row takes no click";
  h.click("Hard surface");
  ASSERT_EQ(h.answers.size(), 1u);
  EXPECT_EQ(h.answers[0].ask, (FloorAsk{FloorAsk::OfKind{true, {"UH"}}}));

  // A second set of rows with no layout at all gives the plain button: no list is drawn, and the
  // click asks for the library at once.
  FloorRows b;
  b.ids = {"LR"};
  b.frame();
  EXPECT_EQ(b.find(ui::Role::Button, "A different product for this room..."), nullptr);
  b.click("Product: Carpet");
  ASSERT_EQ(b.answers.size(), 1u);
  EXPECT_EQ(b.answers[0].ask, (FloorAsk{FloorAsk::FromLibrary{false, {"LR"}}}));
}

TEST(FloorRowFrames, AnOffEntryTakesNoClick) {
  FloorRows h;
  const job::Layout one = floor_test_one_carpet();
  h.layout = &one;
  h.ids = {"LR"};
  // The room's carpet is on but the job's is off, which is the case where the last entry is listed
  // with a reason and can't be clicked.
  h.one = {"room", true, false};
  h.frame();
  h.click("Product: Berber");
  h.frame();
  const ui::Drawn* off = h.find(ui::Role::Button, "No carpet in this room");
  ASSERT_NE(off, nullptr);
  EXPECT_TRUE(off->state.disabled);
  h.click("No carpet in this room");
  EXPECT_TRUE(h.answers.empty());
}

// The Pattern row: shown only while every picked room has a grid; no segment is chosen while the
// rooms differ, and a click on the chosen one answers nothing.
TEST(FloorRowFrames, ThePatternRow) {
  ui::testing::Harness h;
  const app::theme::Look look = app::theme::Look::load().value();
  job::Layout layout;
  layout.products = {floor_test_product("Berber", false)};
  layout.products[0].length_repeat = "18";
  // Only DR gets an entry, and the next line sets it to start its own pattern. LR has none and
  // counts as lined up, so the two rooms differ.
  layout.rooms = {test_layouts::entry("DR", std::nullopt)};
  layout.rooms[0].pattern = job::GridFrom::own;
  report::pattern::PatternGrid grid;
  // BR1 is left out of the grids, which is what hides the row when it is among the picked rooms.
  for (const char* room : {"LR", "DR"}) {
    report::pattern::RoomGrid g;
    g.room = room;
    // Compared through a string_view because `==` on two `const char*` would compare addresses,
    // not letters.
    g.alone = std::string_view(room) == "DR";
    grid.grids.push_back(std::move(g));
  }
  Ids ids;
  std::vector<FloorAsk> answers;
  // The function holds the locals by reference, so a new `ids` takes effect at the next frame with
  // no other setup.
  h.draw = [&] {
    ui::testing::Harness::begin_corner_panel("properties", 340, 700);
    const controls::Kit kit{look, look.light, ui::Zoom{}, nullptr};
    if (std::optional<FloorAsk> a = floor::pattern_row(kit, &layout, &grid, ids))
      answers.push_back(*std::move(a));
    ImGui::End();
  };
  ids = {"LR", "BR1"};
  h.frame();
  EXPECT_EQ(h.find(ui::Role::Button, "On its own"), nullptr) << "BR1 has no grid";

  ids = {"LR", "DR"};
  h.frame();
  // No flag set means drawn, enabled and not chosen. Both segments must look like this while LR
  // and DR differ.
  const ui::State none{false, false, false};
  EXPECT_NE(h.find(ui::Role::Button, "On its own", none), nullptr) << "mixed";
  EXPECT_NE(h.find(ui::Role::Button, "Lined up with its group", none), nullptr);
  h.click("Lined up with its group");
  ASSERT_EQ(answers.size(), 1u);
  // The ask names both rooms, including LR, which is lined up already.
  EXPECT_EQ(answers[0], (FloorAsk{FloorAsk::Pattern{false, {"LR", "DR"}}}));

  ids = {"DR"};
  h.frame();
  EXPECT_NE(h.find(ui::Role::Button, "On its own", ui::State{false, true, false}), nullptr);
  h.click("On its own");
  EXPECT_EQ(answers.size(), 1u) << "already on its own";
  // DR is still on its own here, since the answers are only collected and the layout never
  // changes. The other segment is therefore a real change and asks for it.
  h.click("Lined up with its group");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], (FloorAsk{FloorAsk::Pattern{false, {"DR"}}}));
}

// The Pattern row's note, longer than the panel is wide, wraps under the row whole.
TEST(FloorRowFrames, ThePatternNoteWrapsUnderTheRow) {
  ui::testing::Harness h;
  const app::theme::Look look = app::theme::Look::load().value();
  job::Layout layout;
  layout.products = {floor_test_product("Avondale Lattice", false)};
  // The two repeats give the opening words of the note, 24" x 13" straight, which the test checks
  // before looking for the text.
  layout.products[0].width_repeat = "24";
  layout.products[0].length_repeat = "13";
  report::pattern::PatternGrid grid;
  report::pattern::RoomGrid g;
  g.room = "LR";
  grid.grids.push_back(std::move(g));
  const Ids ids{"LR"};
  h.draw = [&] {
    ui::testing::Harness::begin_corner_panel("properties", 340, 700);
    const controls::Kit kit{look, look.light, ui::Zoom{}, nullptr};
    (void)floor::pattern_row(kit, &layout, &grid, ids);
    ImGui::End();
  };
  h.frame();
  // Builds the note from the same facts the row has: LR has no entry, so it is lined up, and its
  // grid isn't marked alone. Looking for the full text proves that the row draws all of it.
  const std::string note =
      floor::pattern_note(layout.products[0].pattern_words(), false, 0, ids.size());
  ASSERT_TRUE(note.starts_with("24\" x 13\" straight. Lined up with its group")) << note;
  const ui::Drawn* shown = h.find(ui::Role::Text, note);
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(ui::cut_off(*shown));
  const ui::Drawn* label = h.find(ui::Role::Text, "Pattern");
  ASSERT_NE(label, nullptr);
  // The label is one line high, so its height serves as the measure for the wrapped note.
  EXPECT_GT(shown->rect.size.y, 2.0f * label->rect.size.y) << "on several lines";
  for (const char* segment : {"Lined up with its group", "On its own"}) {
    const ui::Drawn* button = h.find(ui::Role::Button, segment);
    ASSERT_NE(button, nullptr);
    // y grows downward, so the top of the note must be at or under the bottom edge of each
    // segment.
    EXPECT_GE(shown->rect.min.y, button->rect.min.y + button->rect.size.y) << segment;
  }
}

// ---- Carrying out the answers ----

struct FloorAsks : ::testing::Test, test_samples::WindowFrames {
  FloorAsks() { open_sample("2026-06-22_whole-house"); }
  std::vector<std::string> steps() const {
    std::vector<std::string> names;
    for (const auto& step : v->editor->undo_steps) names.push_back(step.name);
    return names;
  }
  std::string word(std::string_view id) const { return v->editor->room_word(id); }
};

TEST_F(FloorAsks, EachAnswerIsOneNamedStepWithItsSentence) {
  const std::string lr = word("LR");
  struct Case {
    FloorAsk ask;
    std::string step;  // empty: no step
    std::string message;
  };
  // The cases run in order on one editor and lean on each other. The first leaves LR on its
  // carpet, so it says its sentence but makes no step. The second adds the hard surface as product
  // 1, which the later OnProduct for DR and Stairs needs. The three plank cases each change LR's
  // direction, ending with it cleared.
  const Case cases[] = {
      {{FloorAsk::OnProduct{0, {"LR"}}}, "", lr + " is now on Carpet. No other room changed."},
      {{FloorAsk::OfKind{true, {"LR"}}},
       "product in " + lr,
       lr + " is now on Hard surface. No other room changed."},
      {{FloorAsk::PlankWay{"LR", job::Axis::x}}, "plank direction in " + lr, "Planks run across"},
      {{FloorAsk::PlankWay{"LR", job::Axis::y}},
       "plank direction in " + lr,
       "Planks run up and down"},
      {{FloorAsk::PlankWay{"LR", std::nullopt}},
       "plank direction in " + lr,
       "Plank direction not set"},
      {{FloorAsk::OfKind{false, {"DR", "Stairs"}}},
       "",
       "1 room and 1 flight are now on Carpet. No other room changed."},
      {{FloorAsk::OnProduct{1, {"DR", "Stairs"}}},
       "product in " + v->editor->rooms_word({"DR", "Stairs"}),
       "1 room and 1 flight are now on Hard surface. No other room changed."},
      {{FloorAsk::Pattern{true, {"BR1"}}},
       "pattern start in " + word("BR1"),
       "Pattern: on its own"},
      {{FloorAsk::Pattern{false, {"BR2"}}}, "", "Pattern: lined up with its group"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::size_t before = v->editor->undo_steps.size();
    // Resetting the message makes sure the sentence checked below comes from this ask and not from
    // the one before.
    v->message = "before";
    v->floor_ask(c.ask);
    EXPECT_EQ(v->message, c.message);
    if (c.step.empty()) {
      EXPECT_EQ(v->editor->undo_steps.size(), before);
    } else {
      // An assert, because `back()` on an empty list of steps is undefined.
      ASSERT_EQ(v->editor->undo_steps.size(), before + 1);
      EXPECT_EQ(steps().back(), c.step);
    }
  }
  // The hard surface went in after the plain carpet, named by its chip name.
  const job::Layout& layout = *v->editor->job.layout;
  ASSERT_EQ(layout.products.size(), 2u);
  EXPECT_FALSE(layout.products[0].is_boxed());
  EXPECT_EQ(layout.products[1].name, "Hard surface");
  EXPECT_EQ(layout.room_product_index("LR"), 1u);
  EXPECT_EQ(layout.room_product_index("Stairs"), 1u);
  ASSERT_NE(layout.room("LR"), nullptr);
  // LR keeps its entry because of its product, but the last plank case cleared the direction that
  // the two before it had set.
  EXPECT_FALSE(layout.room("LR")->lay) << "not set again";
}

TEST_F(FloorAsks, TheLibraryAnswerOpensThePickerForThoseFloors) {
  // Fills the picker's fields with leftovers first, so the checks below prove that the ask
  // replaces or clears each of them.
  v->picker_search = "old";
  v->picker_replace = 2;
  v->asked_rooms = {"UH"};
  v->floor_ask({FloorAsk::FromLibrary{true, {"LR", "Stairs"}}});
  EXPECT_EQ(v->picker_tab, job::ProductKind::boxed);
  EXPECT_EQ(v->picker_search, "");
  EXPECT_TRUE(v->picker_focus);
  EXPECT_EQ(v->picker_replace, std::nullopt);
  EXPECT_EQ(v->asked_rooms, (Ids{"LR", "Stairs"}));
  // Opening the library changes nothing in the job, so there is nothing to undo until a product is
  // picked there.
  EXPECT_TRUE(v->editor->undo_steps.empty());
}

// In the job window: the picked room's Product row puts it on another product as one undo step.
TEST_F(FloorAsks, ThePropertiesRowPutsTheRoomOnAProduct) {
  // Puts DR on a hard surface first so that the job lists one. A room already on carpet is offered
  // only listed products, so LR's list would have no "Hard surface" to click otherwise.
  v->floor_ask({FloorAsk::OfKind{true, {"DR"}}});
  ASSERT_EQ(v->editor->undo_steps.size(), 1u);
  v->selection.set(Ids{"LR"});
  frame();
  frame();
  ASSERT_NE(find(ui::Role::Button, "Product: Carpet"), nullptr);
  click("Product: Carpet");
  frame();
  click("Hard surface");
  frame();
  // DR's step comes from the setup and LR's from the click, which must add exactly one.
  EXPECT_EQ(steps(), (Ids{"product in " + word("DR"), "product in " + word("LR")}));
  EXPECT_EQ(v->message, word("LR") + " is now on Hard surface. No other room changed.");
  EXPECT_NE(find(ui::Role::Button, "Product: Hard surface"), nullptr);
}

TEST(FloorAskNoEditor, OnlyTheLibraryAnswerActs) {
  // No job is opened, so the viewer has no editor. The four asks that change a layout must then do
  // nothing, not even set a message.
  ui::testing::Toolkit toolkit;
  Viewer v;
  v.message = "before";
  v.floor_ask({FloorAsk::OnProduct{0, {"LR"}}});
  v.floor_ask({FloorAsk::OfKind{true, {"LR"}}});
  v.floor_ask({FloorAsk::PlankWay{"LR", job::Axis::x}});
  v.floor_ask({FloorAsk::Pattern{true, {"LR"}}});
  EXPECT_EQ(v.message, "before");
  v.floor_ask({FloorAsk::FromLibrary{false, {"LR"}}});
  // The library ask needs no editor: it opens the roll side, because its flag is false, and
  // remembers the rooms.
  EXPECT_EQ(v.picker_tab, job::ProductKind::roll);
  EXPECT_EQ(v.asked_rooms, (Ids{"LR"}));
}

}  // namespace
}  // namespace grimsell
