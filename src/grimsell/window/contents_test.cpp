// The Contents panel drawn headless over the program's samples: the layer switches in their order
// and what a flip drops, the rooms table's rows and totals, picking rooms by their rows with and
// without Shift, the words for a room's floor, and the totals moving clear of the table's scroll
// bar once and for all.
#include "grimsell/window/contents.hpp"
#include "grimsell/window/viewer.hpp"

#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

// ---- Words ----

TEST(ContentsWords, FloorWordsByLayoutHardSurfaceAndCarpet) {
  // `floor_word` is given only a room's id, so the plan needs no groups here. The kitchen and bath
  // are known by `hard`, the porch by `no_carpet`, and "den" stands in neither list, so it falls
  // through to the words for carpet.
  plan::Plan plan;
  plan.carpet = true;
  plan.no_carpet = {"porch"};
  plan::HardRoom kitchen;
  kitchen.id = "kitchen";
  // A hard room's `product` indexes the layout's product list from 0: with the two products below,
  // 1 is the second one, "Coastal Oak", and 7 names nothing.
  kitchen.product = 1;
  plan::HardRoom bath;
  bath.id = "bath";
  bath.product = 7;  // past the product list
  plan.hard = {kitchen, bath};
  job::Layout laid;
  laid.products.resize(2);
  laid.products[0].name = "Saxony";
  // The spaces round the name are there on purpose: the expected word is "Coastal Oak", so the
  // name has to come back trimmed.
  laid.products[1].name = "  Coastal Oak  ";
  job::Layout unnamed = laid;
  // A name of spaces alone trims to nothing and counts as no name, which gives "Hard surface"
  // rather than a blank word.
  unnamed.products[1].name = "   ";
  job::Layout off = laid;
  off.carpet = false;
  job::Layout none_for_den = laid;
  // The den would otherwise read "Carpet" in this layout, so the case also settles the order: a
  // room left without a product says so before its carpet is considered.
  none_for_den.start_no_product("den");
  const struct {
    const char* what;
    const job::Layout* layout;
    const char* room;
    const char* word;
  } cases[] = {
      {"a named hard surface", &laid, "kitchen", "Coastal Oak"},
      {"a hard surface without a layout", nullptr, "kitchen", "Hard surface"},
      {"a product past the list", &laid, "bath", "Hard surface"},
      {"a product without a name", &unnamed, "kitchen", "Hard surface"},
      {"a carpeted room", &laid, "den", "Carpet"},
      {"a carpeted room without a layout", nullptr, "den", "Carpet"},
      {"a room that takes no carpet", &laid, "porch", "No carpet"},
      {"the job's carpet off", &off, "den", "No carpet"},
      {"a room the layout leaves without a product", &none_for_den, "den", "No product yet"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chrome::floor_word(plan, c.layout, c.room), c.word) << c.what;
}

// The total is the plan's own text with the unit taken off, so it keeps its comma ("1,204.50").
// The carpet figures are written from whole hundredths of a square foot and have none: 100050
// gives "1000.50" and 20400 gives "204.00".
TEST(ContentsWords, TotalsShowCarpetWhenTheJobsCarpetIsOnAndSomethingTakesIt) {
  plan::Plan plan;
  EXPECT_TRUE(chrome::total_rows(plan, true).empty()) << "no group, no totals";
  plan.groups.resize(1);
  plan.groups[0].rooms.resize(2);
  plan.groups[0].rooms[0].id = "den";
  plan.groups[0].rooms[1].id = "porch";
  plan.area_total = "1,204.50 SF";
  using Rows = std::vector<chrome::TotalRow>;
  const Rows total_only{{"Total", "1,204.50"}};
  const Rows all{{"Total", "1,204.50"}, {"Carpet", "1000.50"}, {"No carpet", "204.00"}};
  // Each carpet figure comes from its own field, not by subtraction. With only the stairs
  // carpeted, 3900 and 120450 give 39.00 and 1204.50, though the total less the carpet would be
  // 1165.50. That case also shows that a flight alone is enough to bring up the carpet rows when
  // both rooms are in `no_carpet`.
  const struct {
    const char* what;
    bool carpet;
    std::vector<std::string> no_carpet;
    std::vector<std::pair<std::string, std::string>> flights;
    std::int64_t carpeted, uncarpeted;
    Rows rows;
  } cases[] = {
      {"every room carpeted",
       true,
       {},
       {},
       120450,
       0,
       {{"Total", "1,204.50"}, {"Carpet", "1204.50"}, {"No carpet", "0.00"}}},
      {"one room without", true, {"porch"}, {}, 100050, 20400, all},
      {"the job's carpet off", false, {"porch"}, {}, 100050, 20400, total_only},
      {"no room takes carpet", true, {"den", "porch"}, {}, 0, 120450, total_only},
      {"a carpeted room of no area", true, {"porch"}, {}, 0, 120450, total_only},
      {"only the stairs carpeted",
       true,
       {"den", "porch"},
       {{"S1", "39.00 SF"}},
       3900,
       120450,
       Rows{{"Total", "1,204.50"}, {"Carpet", "39.00"}, {"No carpet", "1204.50"}}},
  };
  for (const auto& c : cases) {
    // One plan serves all the cases, so each sets all four fields that vary; a field left out
    // would carry over from the case before. The group and the total's text stay the same
    // throughout.
    plan.no_carpet = c.no_carpet;
    plan.flight_areas = c.flights;
    plan.carpet_hundredths = c.carpeted;
    plan.no_carpet_hundredths = c.uncarpeted;
    EXPECT_EQ(chrome::total_rows(plan, c.carpet), c.rows) << c.what;
  }
  // Carpet counted with no room or flight that takes it is none to show.
  plan.no_carpet = {"den", "porch"};
  // The last case left the flight "S1" in the plan, and a flight takes carpet, so it has to go for
  // this check to have an area above 0 and nothing that takes it.
  plan.flight_areas.clear();
  plan.carpet_hundredths = 100050;
  EXPECT_EQ(chrome::total_rows(plan, true), total_only);
  // The unit is taken off repeatedly: "12.05 SF SF" becomes "12.05 SF" and then "12.05".
  EXPECT_EQ(chrome::without_sf("12.05 SF SF"), "12.05") << "every trailing unit goes";
  // Only an " SF" at the end goes; one at the front is left alone.
  EXPECT_EQ(chrome::without_sf("SF 12"), "SF 12");
}

// ---- The panel ----

struct Contents : ::testing::Test, test_samples::WindowFrames {
  Contents() {
    // True here means the panel was left shut, which is what its hide button writes. A shut panel
    // draws none of the switches or rows these tests look for, so each test starts with it open.
    ui::memory().set(remembered::contents, false);
    display_width = 1600;
    // High enough for the twelve rooms of the larger sample to fit without a scroll bar. Tests
    // that need a narrow panel or a scrolling table lower the size themselves.
    display_height = 1000;
  }
  // What the last frame drew with this role, in order.
  std::vector<ui::Drawn> all(ui::Role role) const {
    std::vector<ui::Drawn> out;
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(out),
                 [&](const ui::Drawn& d) { return d.role == role; });
    return out;
  }
  // The rooms table's rows as drawn: (label, picked, name, floor, SF).
  struct Row {
    std::string label;
    bool picked = false;
    std::string name, floor, sf;
    friend bool operator==(const Row&, const Row&) = default;
    // GoogleTest finds this by argument-dependent lookup and prints a row as readable text when
    // two tables differ, instead of as raw bytes.
    friend void PrintTo(const Row& r, std::ostream* os) {
      *os << r.label << (r.picked ? " (picked) " : " ") << r.name << " | " << r.floor << " | "
          << r.sf;
    }
  };
  std::vector<Row> rows() const {
    std::vector<Row> out;
    // A row is recorded as its button followed by three texts in a fixed order: name, floor word,
    // square feet. Drawing anything between them in `table_row` would shift what is read here. The
    // bound keeps `i + 3` inside the list, and adding on the left avoids the unsigned wrap that
    // `size() - 3` would give for a list shorter than three.
    for (std::size_t i = 0; i + 3 < drawn.size(); ++i) {
      const ui::Drawn& d = drawn[i];
      // The space after "Room" matters: it keeps to labels of the form "Room {id}", and the role
      // leaves out the header's texts.
      if (d.role != ui::Role::Button || !d.label.starts_with("Room ")) continue;
      out.push_back(
          {d.label, d.state.selected, drawn[i + 1].label, drawn[i + 2].label, drawn[i + 3].label});
    }
    return out;
  }
  static ui::Vec middle(const ui::Rect& r) {
    return {r.min.x + r.size.x / 2, r.min.y + r.size.y / 2};
  }
  void click_row(std::string_view label) {
    const ui::Drawn* row = find(ui::Role::Button, label);
    // A fatal failure returns from this helper only, and the calling test runs on, so what follows
    // a click still has to hold up by its own checks.
    ASSERT_TRUE(row) << label;
    // `press_at` draws the frames that take the click, so callers can check the viewer's state
    // straight after it.
    press_at(middle(row->rect));
  }
};

TEST_F(Contents, LayerRowsInTheirOrderAllTickedButHeights) {
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  std::vector<std::pair<std::string, bool>> shown;
  // Draw order is the order on the screen, so comparing the whole list checks the order of
  // `layer_order` as well as the ticks. The suffix leaves out any other tick box in the window.
  for (const ui::Drawn& d : all(ui::Role::Check))
    if (d.label.ends_with(" layer")) shown.emplace_back(d.label, d.state.selected);
  const std::vector<std::pair<std::string, bool>> expected{
      {"Rooms layer", true},
      {"Walls layer", true},
      {"Seams layer", true},
      {"Doors layer", true},
      {"Dimensions layer", true},
      {"Grid layer", true},
      {"Windows and doorwalls layer", true},
      {"Furniture layer", true},
      {"Joists layer", true},
      {"Subfloor layer", true},
      {"Heights layer", false},
  };
  EXPECT_EQ(shown, expected);
  // A set bit means a hidden layer. Heights is the only one hidden at first, and its bit is 0x80
  // although the panel lists it last: a row's place says nothing about its bit.
  EXPECT_EQ(v->layers, 0x80);
  EXPECT_EQ(tip_of("Walls layer"), "The walls round each room");
}

TEST_F(Contents, ANameTooLongForTheRowIsCutAndItsTipStartsWithIt) {
  display_width = 700;  // the panel narrows to about 150 points
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  // A cut name puts the whole name and ". " before the plain tip, so the words the row can't show
  // are still to be read.
  EXPECT_EQ(tip_of("Windows and doorwalls layer"),
            "Windows and doorwalls. Windows and their light, and the doorwalls' sliding panels "
            "and widths. Hidden, a window can't be picked.");
  EXPECT_EQ(tip_of("Grid layer"),
            "The graph paper: a line every foot and a heavier one every 5 feet, fewer zoomed out")
      << "a short name keeps the plain tip";
}

TEST_F(Contents, AClickFlipsItsLayerAndHidingTheRoomsDropsThePicksAndEntries) {
  open_sample("2026-10-02_main-floor");
  frame();
  const std::string room = v->editor->plan.groups.at(0).rooms.at(0).id;
  const std::string ids[] = {room};
  // With exactly one room picked, the next frame opens the entry for its walls' lengths. That
  // gives the test both a pick and an open entry for the click to drop.
  v->selection.set(ids);
  frame();
  ASSERT_TRUE(v->editing) << "the one picked room's walls take typed lengths";
  const ui::Drawn* rooms = find(ui::Role::Check, "Rooms layer");
  ASSERT_TRUE(rooms);
  press_at(middle(rooms->rect));
  // 0x80 (Heights, hidden from the start) with the Rooms bit 0x01 flipped on gives 0x81.
  EXPECT_EQ(v->layers, 0x81);
  EXPECT_TRUE(v->selection.ids().empty());
  EXPECT_FALSE(v->editing);
  // The switches are drawn before a click on one is applied, so the frame that took the click
  // still shows the box ticked. It takes one more frame to see it unticked.
  frame();
  ASSERT_TRUE(find(ui::Role::Check, "Rooms layer"));
  EXPECT_FALSE(find(ui::Role::Check, "Rooms layer")->state.selected) << "shown unticked";
  // Ticked again, it shows and brings nothing back.
  press_at(middle(find(ui::Role::Check, "Rooms layer")->rect));
  // The flip is an exclusive or, so 0x81 goes back to 0x80. `flip_layer` returns early when a
  // layer comes on, which is why the selection stays empty.
  EXPECT_EQ(v->layers, 0x80);
  EXPECT_TRUE(v->selection.ids().empty());
  // The heights, off at first, come on with a click.
  frame();
  press_at(middle(find(ui::Role::Check, "Heights layer")->rect));
  EXPECT_EQ(v->layers, 0);
}

TEST(ContentsFlip, HidingALayerDropsWhatItShowsAndShowingItDropsNothing) {
  // The toolkit, window and look are declared ahead of the viewer and so are destroyed after it.
  ui::testing::Toolkit toolkit;
  ui::FakeWindow w;
  const app::theme::Look look = app::theme::Look::load().value();
  const auto v = test_samples::sample_viewer(w, look, "2026-10-02_main-floor");
  ASSERT_TRUE(v);
  const std::string den[] = {"den"};
  // What stays after hiding the layer: the picks of a door, a window, a piece and rooms, the
  // door's typed text, the furniture list, the typed wall, the size box and the stairs entry.
  const struct {
    // In the Rooms row the door, window and piece picks go too, though `flip_layer` doesn't reset
    // them by name in that case: they go with the calls it makes first. The furniture list is the
    // one entry that outlasts hiding the rooms. Layers with no case of their own, such as Walls,
    // drop nothing.
    Layer layer;
    bool door, window, piece, rooms, door_text, list, wall, size, flight;
  } cases[] = {
      {Layer::Rooms, false, false, false, false, false, true, false, false, false},
      {Layer::Doors, false, true, true, true, false, true, true, true, true},
      {Layer::Windows, true, false, true, true, true, true, true, true, true},
      {Layer::Furniture, true, true, false, true, true, false, true, true, true},
      {Layer::Walls, true, true, true, true, true, true, true, true, true},
      {Layer::Dimensions, true, true, true, true, true, true, true, true, true},
      {Layer::Subfloor, true, true, true, true, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(chrome::layer_name(c.layer)));
    // Fills all nine at once, so that anything dropped by mistake shows as well as anything kept
    // by mistake. No frame is drawn between this and the checks, so what they see is the work of
    // `flip_layer` alone.
    const auto set_all = [&] {
      v->door_pick = DoorPick{"den", "d1"};
      v->door_typed = "30";
      v->window_pick = plan::windows::WindowRef{"den", 0};
      v->furniture_pick = plan::furniture::FurnitureRef{"den", 0};
      v->furnish_at = FurnishAt{};
      v->selection.set(den);
      v->editing = Editing{"den", std::nullopt, "12", true};
      v->sizing = Sizing{};
      v->flight_field = FlightField{"den", "12", FlightFieldKind::Name};
    };
    set_all();
    // Starts with everything shown, Heights included, so the flip is sure to hide the layer and
    // the mask afterwards is exactly that layer's bit.
    v->layers = 0;
    v->flip_layer(c.layer);
    EXPECT_EQ(v->layers, bit_of(c.layer));
    EXPECT_EQ(v->door_pick.has_value(), c.door);
    EXPECT_EQ(v->window_pick.has_value(), c.window);
    EXPECT_EQ(v->furniture_pick.has_value(), c.piece);
    EXPECT_EQ(!v->selection.ids().empty(), c.rooms);
    EXPECT_EQ(v->door_typed.has_value(), c.door_text);
    EXPECT_EQ(v->furnish_at.has_value(), c.list);
    EXPECT_EQ(v->editing.has_value(), c.wall);
    EXPECT_EQ(v->sizing.has_value(), c.size);
    EXPECT_EQ(v->flight_field.has_value(), c.flight);
    // Hiding the layer emptied some of these, so they are filled again before the flip that shows
    // it; otherwise the last check would fail on what the first flip dropped.
    set_all();
    v->flip_layer(c.layer);
    EXPECT_EQ(v->layers, 0);
    EXPECT_TRUE(v->door_pick && v->door_typed && v->window_pick && v->furniture_pick &&
                v->furnish_at && !v->selection.ids().empty() && v->editing && v->sizing &&
                v->flight_field)
        << "showing a layer drops nothing";
  }
}

// The two-floors sample lays carpet in most rooms and a hard surface in the kitchen and baths.
TEST_F(Contents, TheRoomsTableListsEveryRoomInPlanOrderWithTheTotalsUnderIt) {
  open_sample("2026-11-09_two-floors");
  const std::string lvp = "Coastal Oak LVP";
  // One picked room in the middle of the list proves that the fill goes by the room's id and that
  // its neighbours stay plain.
  const std::string picked[] = {"KIT"};
  v->selection.set(picked);
  frame();
  frame();
  const std::vector<Row> expected{
      {"Room LR", false, "Living room", "Carpet", "264.00"},
      {"Room DR", false, "Dining room", "Carpet", "168.67"},
      {"Room FH", false, "Front hall", "Carpet", "148.00"},
      {"Room ST", false, "Stairs", "Carpet", "39.00"},
      {"Room KIT", true, "Kitchen", lvp, "145.17"},
      {"Room UH", false, "Upstairs hall", "Carpet", "103.00"},
      {"Room MBR", false, "Master bedroom", "Carpet", "200.44"},
      {"Room WIC", false, "Walk-in closet", "Carpet", "28.00"},
      {"Room MBA", false, "Master bath", lvp, "38.89"},
      {"Room BR2", false, "Bedroom 2", "Carpet", "166.22"},
      {"Room BR3", false, "Bedroom 3", "Carpet", "151.67"},
      {"Room BA1", false, "Hall bath", lvp, "40.00"},
  };
  // The rows follow the plan's groups and the rooms within each, with no sorting by name or area.
  EXPECT_EQ(rows(), expected);
  for (const char* head : {"Room", "Floor", "SF"}) EXPECT_TRUE(find(ui::Role::Text, head)) << head;
  // The totals: each label, then its value.
  const auto total = std::find_if(drawn.begin(), drawn.end(),
                                  [](const ui::Drawn& d) { return d.label == "Total"; });
  // If "Total" was not drawn, the distance is 0 and the test stops here, before the loop below
  // would step past the end of the list.
  ASSERT_GE(drawn.end() - total, 6);
  std::vector<std::string> totals;
  for (auto d = total; d != total + 6; ++d) totals.push_back(d->label);
  // The figures agree with the rows: 145.17 + 38.89 + 40.00 = 224.06 for the three hard floors,
  // and 1269.00 for the other nine, the stairs' 39.00 among them. Together they make 1493.06.
  EXPECT_EQ(totals, (std::vector<std::string>{"Total", "1493.06", "Carpet", "1269.00", "No carpet",
                                              "224.06"}));

  // With the job's carpet off only the total stays; without rooms, nor that.
  v->editor->job.layout->carpet = false;
  frame();
  // Looks for the figure and not for "No carpet", as those words are also what a room's floor
  // reads once the job's carpet is off.
  EXPECT_FALSE(find(ui::Role::Text, "224.06")) << "no carpet totals";
  EXPECT_TRUE(find(ui::Role::Text, "1493.06"));
  // Without groups the table stops after its header, and `total_rows` gives nothing, so the area
  // under the table isn't drawn at all.
  v->editor->plan.groups.clear();
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "No rooms yet."));
  EXPECT_TRUE(find(ui::Role::Text, "Floor")) << "the header stays";
  EXPECT_FALSE(find(ui::Role::Text, "Total"));
}

// The main-floor sample carpets every room: its totals say so, with none left without carpet,
// until the job's carpet goes off.
TEST_F(Contents, AJobCarpetedThroughoutShowsItsCarpetAndNoneWithout) {
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  const auto totals = [&] {
    std::vector<std::string> out;
    const auto total = std::find_if(drawn.begin(), drawn.end(),
                                    [](const ui::Drawn& d) { return d.label == "Total"; });
    // Takes at most six labels from "Total" on. When only the total is shown, the labels after its
    // value belong to whatever is drawn next, so only the first two can then be relied on.
    for (auto d = total; d != drawn.end() && out.size() < 6; ++d) out.push_back(d->label);
    return out;
  };
  EXPECT_EQ(totals(),
            (std::vector<std::string>{"Total", "425.50", "Carpet", "425.50", "No carpet", "0.00"}));
  // With it off the rooms read "No carpet", but the totals under them hold only the total.
  ASSERT_TRUE(v->editor->set_carpet(false));
  frame();
  const ui::Drawn* total = find(ui::Role::Text, "Total");
  const std::optional<ui::Rect> panel = ui::window_rect("contents");
  ASSERT_TRUE(total && panel);
  for (const ui::Drawn& d : drawn) {
    // The rooms above also read "No carpet" at this point, so the check covers only what starts
    // level with the total or below it (with 1 of slack) and left of the panel's right edge.
    if (d.rect.min.y >= total->rect.min.y - 1.0f && d.rect.min.x < panel->min.x + panel->size.x) {
      EXPECT_TRUE(d.label != "Carpet" && d.label != "No carpet") << d.label << " in the totals";
    }
  }
  EXPECT_EQ(totals()[1], "425.50");
}

TEST_F(Contents, ARowClickPicksItsRoomAndShiftAddsOrTakesOut) {
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  // A copy, so the labels stay good through the clicks below, each of which draws the window
  // again.
  const std::vector<Row> table = rows();
  ASSERT_GE(table.size(), 3u);
  // "Room " is five characters, so what is left of the label is the room's id.
  const auto id = [&](std::size_t i) { return table[i].label.substr(5); };
  using Ids = std::vector<std::string>;
  click_row(table[0].label);
  EXPECT_EQ(v->selection.ids(), (Ids{id(0)}));
  frame();
  ASSERT_TRUE(find(ui::Role::Button, table[0].label));
  EXPECT_TRUE(find(ui::Role::Button, table[0].label)->state.selected) << "shown picked";
  const auto shift_click = [&](std::size_t i) {
    // `rooms_table` reads the key in the frame that reports the click, so it is held for the whole
    // press. It has to be let go afterwards, or the plain click at the end would take its room out
    // instead of picking it alone.
    ImGui::GetIO().KeyShift = true;
    click_row(table[i].label);
    ImGui::GetIO().KeyShift = false;
  };
  shift_click(2);
  shift_click(1);
  // The selection keeps the order of picking, not the table's: the third row was added before the
  // second.
  EXPECT_EQ(v->selection.ids(), (Ids{id(0), id(2), id(1)}));
  shift_click(2);
  EXPECT_EQ(v->selection.ids(), (Ids{id(0), id(1)})) << "the others keep their order";
  ImGui::GetIO().KeyCtrl = true;
  click_row(table[2].label);
  ImGui::GetIO().KeyCtrl = false;
  EXPECT_EQ(v->selection.ids(), (Ids{id(0), id(1), id(2)})) << "Ctrl as Shift";
  EXPECT_EQ(tip_of(table[0].label), "Pick it on the plan (Shift or Ctrl: with the ones picked)")
      << "the tip names the key this keyboard has";
  click_row(table[1].label);
  EXPECT_EQ(v->selection.ids(), (Ids{id(1)})) << "a plain click on a picked room keeps it alone";
}

TEST_F(Contents, TheHeadsAndTheHideButtonThatShutsThePanelForLater) {
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  const ui::Drawn* contents = find(ui::Role::Heading, "Contents");
  const ui::Drawn* rooms = find(ui::Role::Heading, "Rooms");
  const ui::Drawn* first = find(ui::Role::Check, "Rooms layer");
  const ui::Drawn* last = find(ui::Role::Check, "Heights layer");
  ASSERT_TRUE(contents && rooms && first && last);
  EXPECT_LT(contents->rect.min.y, first->rect.min.y);
  EXPECT_LT(last->rect.min.y, rooms->rect.min.y) << "the rooms' head under the switches";
  const ui::Drawn* hide = find(ui::Role::Button, "Hide Contents");
  ASSERT_TRUE(hide);
  // The button shuts the panel while it is being drawn, so that frame still shows it whole. The
  // frame drawn after the press is the first without it.
  press_at(middle(hide->rect));
  frame();
  EXPECT_TRUE(v->contents_shut);
  EXPECT_TRUE(ui::memory().get_or(remembered::contents, false)) << "kept for the next window";
  EXPECT_FALSE(find(ui::Role::Check, "Rooms layer"));
  EXPECT_TRUE(find(ui::Role::Button, "Show Contents"));
}

TEST_F(Contents, AJobThatDidNotOpenShowsTheSwitchesAndNoPlanYet) {
  Top top;
  top.path = "/jobs/broken.json";
  v = Viewer::new_in(w, look, top, std::unexpected(std::vector<std::string>{"It didn't read."}),
                     std::nullopt, job::Turn{});
  // While this is null the panel falls back to a default `Zoom`.
  v->installed = &installed;
  frame();
  frame();
  // The switches come from `layer_order` and need no plan, so all of them are there, and no other
  // tick box is in the window.
  EXPECT_EQ(all(ui::Role::Check).size(), std::size_t{layer_count});
  EXPECT_TRUE(find(ui::Role::Text, "No plan yet."));
  // Without an editor the table returns before its header; a plan that has no rooms keeps the
  // header.
  EXPECT_FALSE(find(ui::Role::Text, "Floor")) << "no header";
  EXPECT_FALSE(find(ui::Role::Text, "Total")) << "no totals";
}

TEST_F(Contents, ATableThatStartsScrollingMovesTheTotalsClearOfItsBarOnceAndSettles) {
  open_sample("2026-11-09_two-floors");
  display_height = 560;  // too short for the twelve rooms
  // The same key that `left_panel` forms, so the test reads the flag the panel itself writes.
  const std::string key = ui::Memory::key(remembered::rooms_scroll, "contents");
  // The right edges of the total's value and of the first room's square feet.
  const auto edges = [&] {
    const auto value = std::find_if(drawn.begin(), drawn.end(),
                                    [](const ui::Drawn& d) { return d.label == "1493.06"; });
    const auto sf = std::find_if(drawn.begin(), drawn.end(),
                                 [](const ui::Drawn& d) { return d.label == "264.00"; });
    // A lambda that returns a value can't use the fatal checks, so a missing label is noted here
    // and the zeros returned below keep the end of the list from being dereferenced.
    EXPECT_TRUE(value != drawn.end() && sf != drawn.end());
    if (value == drawn.end() || sf == drawn.end()) return std::pair{0.0f, 0.0f};
    return std::pair{value->rect.min.x + value->rect.size.x, sf->rect.min.x + sf->rect.size.x};
  };
  // Drops the repaints asked for so far, so that any found after the frame come from that frame.
  w.repaints.clear();
  frame();
  // The first frame finds the table scrolling: the flag is written and a frame asked for, the
  // totals still where they were.
  EXPECT_TRUE(ui::memory().get_or(key, false));
  EXPECT_FALSE(w.repaints.empty());
  // The reserve is read before the table is drawn, so this edge is the one without a scroll bar,
  // against which both later positions are measured.
  const float first = edges().first;
  // Then the frames settle.
  for (int i = 0; i < 3; ++i) frame();
  // A repaint is asked for only when the flag changes. The reserve moves the totals' values but
  // not the table's height, so moving them can't change whether the table scrolls, and the two
  // don't chase each other frame after frame.
  for (int i = 0; i < 4; ++i) {
    w.repaints.clear();
    frame();
    EXPECT_TRUE(w.repaints.empty()) << "frame " << i;
  }
  EXPECT_TRUE(ui::memory().get_or(key, false));
  const auto [value, sf] = edges();
  EXPECT_FLOAT_EQ(value, first - ImGui::GetStyle().ScrollbarSize) << "moved by the bar's width";
  // The table's own rows lose the bar's width too, so the two right edges meet again.
  EXPECT_NEAR(value, sf, 0.5f) << "under the table's square feet";

  // Tall enough again, the table stops scrolling and the totals go back.
  display_height = 1000;
  for (int i = 0; i < 4; ++i) frame();
  // The flag is cleared by the same comparison that set it, and the frame after that draws the
  // totals with no reserve.
  EXPECT_FALSE(ui::memory().get_or(key, false));
  EXPECT_FLOAT_EQ(edges().first, first);
}

}  // namespace
}  // namespace grimsell
