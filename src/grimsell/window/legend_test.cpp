// What lies over the plan pane's canvas: the product legend (where it goes, folded or not, and
// clear of the tool row; a pointed row lighting its rooms and a clicked one picking them) and the
// furniture list (kept inside the pane, and a piece chosen in it added at the clicked point as
// one step), drawn headless over the program's samples.
#include "grimsell/shared/legend.hpp"
#include "grimsell/canvas/edit.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/palette.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace grimsell {
namespace {

// ---- Where the legend goes ----

TEST(LegendPlace, RowsOrHeadAtThePanesCornerClearOfTheToolRow) {
  using plan_legend::Box;
  const Box roomy{100, 50, 1100, 750};
  const Box small{0, 0, 400, 300};
  struct Case {
    const char* what;
    std::size_t rows;
    float natural;
    Box pane;
    std::optional<Box> tool_row;
    bool tight;
    Box rows_box;
    Box head;
    float reserve;
  };
  // Rows 24 points high and a head 100 wide; the rows keep 12 from the right, 8 from the foot.
  const Case cases[] = {
      {"three rows in a roomy pane",
       3,
       150,
       roomy,
       std::nullopt,
       false,
       {918, 658, 1088, 742},
       {988, 718, 1088, 742},
       70},
      {"never narrower than 120",
       2,
       40,
       roomy,
       std::nullopt,
       false,
       {968, 682, 1088, 742},
       {988, 718, 1088, 742},
       46},
      {"eight rows in a small pane fold into the head",
       8,
       150,
       small,
       std::nullopt,
       true,
       {228, 60, 388, 264},
       {288, 268, 388, 292},
       10},
      {"rows wider than the pane fold with only two",
       2,
       990,
       roomy,
       std::nullopt,
       true,
       {108, 654, 1088, 714},
       {988, 718, 1088, 742},
       10},
      {"three rows may take the width less 20",
       3,
       390,
       roomy,
       std::nullopt,
       false,
       {678, 658, 1088, 742},
       {988, 718, 1088, 742},
       70},
      {"four rows only 0.4 of it",
       4,
       390,
       roomy,
       std::nullopt,
       true,
       {688, 606, 1088, 714},
       {988, 718, 1088, 742},
       10},
      {"a tool row under it lifts it 8 above",
       3,
       150,
       roomy,
       Box{900, 700, 1000, 740},
       false,
       {918, 608, 1088, 692},
       {988, 668, 1088, 692},
       120},
      {"a tool row that stops short leaves it",
       3,
       150,
       roomy,
       Box{200, 700, 909, 740},
       false,
       {918, 658, 1088, 742},
       {988, 718, 1088, 742},
       70},
      {"a folded head is cleared by its own width",
       8,
       150,
       small,
       Box{10, 250, 279, 290},
       true,
       {228, 60, 388, 264},
       {288, 268, 388, 292},
       10},
      {"a tool row along the pane's top leaves it at the foot",
       3,
       150,
       roomy,
       Box{112, 62, 1088, 100},
       false,
       {918, 658, 1088, 742},
       {988, 718, 1088, 742},
       70},
      {"a tool row outside the pane leaves it",
       3,
       150,
       roomy,
       Box{900, 700, 1000, 760},
       false,
       {918, 658, 1088, 742},
       {988, 718, 1088, 742},
       70},
  };
  for (const Case& c : cases) {
    const plan_legend::Legend l = plan_legend::lay_out(std::vector<plan_legend::Row>(c.rows),
                                                       c.natural, 100, 24, c.pane, c.tool_row);
    EXPECT_EQ(l.tight, c.tight) << c.what;
    EXPECT_EQ(l.rows_box, c.rows_box) << c.what;
    EXPECT_EQ(l.head, c.head) << c.what;
    EXPECT_EQ(plan_legend::reserve(l, c.pane), c.reserve) << c.what;
  }
  // A short head in a pane's foot keeps nothing back.
  const plan_legend::Legend low =
      plan_legend::lay_out(std::vector<plan_legend::Row>(8), 150, 100, 10, small, {});
  EXPECT_TRUE(low.tight);
  EXPECT_EQ(plan_legend::reserve(low, small), 0.0f);
}

TEST(LegendPlace, ALongNameIsCutAtACharactersStartWithAnEllipsis) {
  // Every character 10 points wide, the ellipsis too.
  const auto wide = [](std::string_view text) {
    float w = 0;
    for (const char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) w += 10;
    return w;
  };
  const struct {
    const char* name;
    float room;
    const char* shown;
  } cases[] = {
      {"Saxony", 60, "Saxony"},
      {"Saxony", 59, "Saxo\u2026"},
      {"Saxony", 20, "S\u2026"},
      {"Saxony", 15, "\u2026"},
      {"Caf\u00e9 cr\u00e8me", 50, "Caf\u00e9\u2026"},
      {"\u00e9\u00e9\u00e9", 25, "\u00e9\u2026"},
  };
  for (const auto& c : cases) EXPECT_EQ(plan_legend::cut(c.name, c.room, wide), c.shown) << c.name;
}

// ---- Where the furniture list goes ----

TEST(FurnishList, KeptEightPointsInsideThePane) {
  const ui::Rect pane{{100, 50}, {1000, 700}};
  const ui::Rect small{{100, 50}, {200, 300}};  // under 226 x 312: the bounds cross
  const struct {
    const char* what;
    ui::Rect area;
    ui::Vec click;
    ui::Vec corner;
  } cases[] = {
      {"room for it at the click", pane, {500, 300}, {500, 300}},
      {"near the lower right corner: up and left", pane, {1090, 740}, {882, 446}},
      {"near the upper left corner: in 8", pane, {101, 51}, {108, 58}},
      {"in a pane too small: from its left and top", small, {150, 100}, {108, 58}},
      {"too small, clicked at its far corner", small, {295, 345}, {108, 58}},
  };
  for (const auto& c : cases) EXPECT_EQ(window::list_corner(c.click, c.area), c.corner) << c.what;
}

// ---- Over the plan pane ----

struct OverPlan : ::testing::Test, test_samples::WindowFrames {
  plan::pick::RoomRef at(std::string_view id) const {
    const auto room = plan::pick::room_of(v->editor->plan, id);
    EXPECT_TRUE(room) << id;
    return room.value_or(plan::pick::RoomRef{});
  }
  static ui::Vec middle(const ui::Rect& r) {
    return {r.min.x + r.size.x / 2, r.min.y + r.size.y / 2};
  }
  // The two-floors sample, which lists three products: two carpets and a hard surface.
  void open_three_products() {
    open_sample("2026-11-09_two-floors");
    frame();
    frame();
    ASSERT_TRUE(v->pane_rect);
    ASSERT_TRUE(v->legend_box);
  }
};

TEST_F(OverPlan, TheLegendSitsInThePanesCornerAndKeepsItsRoomFromThePlansFit) {
  open_three_products();
  const ui::Rect pane = *v->pane_rect, box = *v->legend_box;
  EXPECT_FLOAT_EQ(box.min.x + box.size.x, pane.min.x + pane.size.x - 12);
  EXPECT_FLOAT_EQ(box.min.y + box.size.y, pane.min.y + pane.size.y - 8);
  EXPECT_FLOAT_EQ(v->legend_reserve, pane.min.y + pane.size.y - box.min.y + 8 - 30);
  EXPECT_TRUE(v->camera.fitted) << "fitted again with the legend's room kept";
  for (const char* row :
       {"Hearthstone Saxony, ", "Avondale Lattice, 2 rooms", "Coastal Oak LVP, 3 rooms"}) {
    const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const ui::Drawn& d) {
      return d.role == ui::Role::Button && d.label.starts_with(row);
    });
    EXPECT_TRUE(found) << row;
  }
  EXPECT_FALSE(find(ui::Role::Button, "3 products")) << "three rows fit: no head";
  // Shown and left alone, it asks for no frames.
  w.repaints.clear();
  ui::take_repaint();
  frame(1.0f);
  frame(1.0f);
  EXPECT_TRUE(w.repaints.empty());
  EXPECT_EQ(ui::take_repaint(), std::nullopt);

  // A tool row along the pane's foot that reaches under it lifts it 8 points above.
  v->tool_row = ui::Rect{{pane.min.x + 10, pane.min.y + pane.size.y - 50}, {pane.size.x - 20, 40}};
  frame();
  ASSERT_TRUE(v->legend_box);
  EXPECT_FLOAT_EQ(v->legend_box->min.y + v->legend_box->size.y, v->tool_row->min.y - 8);

  // One product: no legend, and nothing kept back.
  v->tool_row.reset();
  v->editor->job.layout->products.resize(1);
  v->editor->rebuild();
  frame();
  EXPECT_FALSE(v->legend_box);
  EXPECT_EQ(v->legend_reserve, 0.0f);
}

TEST_F(OverPlan, ALongNameFoldsTheLegendIntoAHeadThatOpensTheList) {
  open_sample("2026-11-09_two-floors");
  v->editor->job.layout->products[0].name = std::string(300, 'W');
  v->editor->rebuild();
  frame();
  frame();
  const ui::Drawn* head = find(ui::Role::Button, "3 products");
  ASSERT_TRUE(head);
  EXPECT_FALSE(find(ui::Role::Button, "Avondale Lattice, 2 rooms")) << "the list starts folded";
  const float reserve = v->legend_reserve;
  press_at(middle(head->rect));
  frame();
  EXPECT_TRUE(v->legend_open);
  EXPECT_TRUE(find(ui::Role::Button, "Avondale Lattice, 2 rooms"));
  ASSERT_TRUE(v->legend_box);
  EXPECT_LT(v->legend_box->min.y, head->rect.min.y - 4) << "the list opens above the head";
  EXPECT_EQ(v->legend_reserve, reserve) << "the head alone keeps room";
}

TEST_F(OverPlan, APointedRowLightsItsRoomsAndAClickedOnePicksThem) {
  open_sample("2026-11-09_two-floors");
  frame();
  frame();
  const ui::Drawn* row = find(ui::Role::Button, "Avondale Lattice, 2 rooms");
  ASSERT_TRUE(row);
  const ui::Vec on = middle(row->rect);
  const std::vector<RoomAt> rooms{at("LR"), at("DR")};

  w.repaints.clear();
  move(on);
  EXPECT_EQ(v->flash, rooms);
  EXPECT_FALSE(v->hovered_room) << "the pointer over the legend is off the plan";
  EXPECT_FALSE(w.repaints.empty()) << "the next frame lights them";
  // Its tip shows above the rows once the pointer has rested there.
  const std::string tip =
      "Avondale Lattice: 2 rooms. Point to light them on the plan; click to pick them";
  EXPECT_FALSE(find(ui::Role::Text, tip));
  frame(0.6f);
  frame();
  EXPECT_TRUE(find(ui::Role::Text, tip));
  EXPECT_TRUE(on_screen("plan legend tip"));
  move({v->pane_rect->min.x + 40, v->pane_rect->min.y + 40});
  EXPECT_TRUE(v->flash.empty());

  v->message.reset();
  press_at(on);
  EXPECT_EQ(v->selection.ids(), (std::vector<std::string>{"LR", "DR"}));
  EXPECT_FALSE(v->message);

  // With the rooms hidden nothing lights and a click says why it picks nothing.
  v->selection.clear();
  v->layers |= 1;
  move(on);
  EXPECT_TRUE(v->flash.empty());
  press_at(on);
  EXPECT_TRUE(v->selection.ids().empty());
  EXPECT_EQ(v->message, "The rooms are hidden: tick Rooms in Contents first.");
}

// In the dark theme the plan lays every product's colour over slate so that its words read, and
// the two carpets' floors come out near the same grey; their legend dots and the job view's
// squares rim that floor colour with each product's own, never blending it twice.
TEST_F(OverPlan, InTheDarkTheSwatchesKeepEachProductsOwnColour) {
  open_sample("2026-11-09_two-floors");
  ui::use_theme(installed, false);
  frame();
  frame();
  const job::Layout& layout = *v->editor->job.layout;
  const auto own = [&](std::size_t i) {
    const std::optional<job::Rgb> rgb = layout.product_rgb(i);
    EXPECT_TRUE(rgb) << i;
    const job::Rgb c = rgb.value_or(job::Rgb{});
    return ui::colour_u32(app::theme::Rgba{c.r, c.g, c.b, 255});
  };
  const auto floor = [&](std::size_t i) {
    const std::optional<job::Rgb> c = layout.product_rgb(i);
    return ui::colour_u32(
        app::theme::Palette::carpet_fill(look.dark, app::theme::Rgba{c->r, c->g, c->b, 255}));
  };
  const auto twice = [&](std::size_t i) {
    const std::optional<job::Rgb> c = layout.product_rgb(i);
    return ui::colour_u32(app::theme::Palette::carpet_fill(
        look.dark,
        app::theme::Palette::carpet_fill(look.dark, app::theme::Rgba{c->r, c->g, c->b, 255})));
  };
  const auto has = [](const std::vector<ImU32>& colours, ImU32 c) {
    return std::ranges::find(colours, c) != colours.end();
  };
  ASSERT_NE(own(0), own(1));
  // The legend's dots: 17 points in from the rows' left edge, on each row's middle.
  ASSERT_TRUE(v->legend_box);
  for (const auto& [i, row] : {std::pair<std::size_t, const char*>{0, "Hearthstone Saxony, "},
                               {1, "Avondale Lattice, 2 rooms"}}) {
    SCOPED_TRACE(row);
    const auto found = std::ranges::find_if(drawn, [&](const ui::Drawn& d) {
      return d.role == ui::Role::Button && d.label.starts_with(row);
    });
    ASSERT_NE(found, drawn.end());
    const float x = v->legend_box->min.x + 17.0f;
    const float y = found->rect.min.y + found->rect.size.y / 2.0f;
    const std::vector<ImU32> dot = ui::testing::colours_in({{x - 8.0f, y - 8.0f}, {16.0f, 16.0f}});
    EXPECT_TRUE(has(dot, own(i)));
    EXPECT_TRUE(has(dot, floor(i)));
    EXPECT_FALSE(has(dot, twice(i)));
  }
  // The job view's square of the first carpet, left of its name.
  const ui::Drawn* name = find(ui::Role::Text, "Hearthstone Saxony");
  ASSERT_TRUE(name);
  const float side = 44.0f, gap = look.space_2;
  const std::vector<ImU32> square =
      ui::testing::colours_in({{name->rect.min.x - gap - side - 1.0f, name->rect.min.y - 1.0f},
                               {side + 2.0f, side + 2.0f}});
  EXPECT_TRUE(has(square, own(0)));
  EXPECT_TRUE(has(square, floor(0))) << "the middle in the floor's colour";
  EXPECT_FALSE(has(square, twice(0)));
  ui::use_theme(installed, true);
}

// The hint beside a box just drawn stands right of and below the point the drag ended, unless the
// legend, drawn over the plan, would cover it or the pane's edge cut it: then it flips clear.
TEST_F(OverPlan, TheSizeHintStaysInsideThePaneAndClearOfTheLegend) {
  open_three_products();
  const ui::Rect pane = *v->pane_rect, legend = *v->legend_box;
  v->tool = Tool::Box;
  v->apply(edit::DrawBox{{0, 0}, 200 * 192, 0, 210 * 192, 10 * 192});
  ASSERT_TRUE(v->sizing);
  const struct {
    const char* where;
    ui::Vec at;
    bool beside;  // right of and below the point, 14 each way
  } cases[] = {
      {"in the open", middle(pane), true},
      {"just above the legend", {legend.min.x + 10, legend.min.y - 20}, false},
      {"at the pane's right edge", {pane.min.x + pane.size.x - 10, pane.min.y + 60}, false},
  };
  for (const auto& c : cases) {
    v->sizing->at = c.at;
    frame();
    const auto hint = std::find_if(drawn.begin(), drawn.end(), [](const ui::Drawn& d) {
      return d.role == ui::Role::Text && d.label.starts_with("W x L");
    });
    ASSERT_NE(hint, drawn.end()) << c.where;
    const ui::Rect r = hint->rect;
    if (c.beside) {
      EXPECT_FLOAT_EQ(r.min.x, c.at.x + 14) << c.where;
      EXPECT_FLOAT_EQ(r.min.y, c.at.y + 14) << c.where;
    }
    EXPECT_GE(r.min.x, pane.min.x) << c.where;
    EXPECT_LE(r.min.x + r.size.x, pane.min.x + pane.size.x) << c.where;
    EXPECT_LE(r.min.y + r.size.y, pane.min.y + pane.size.y) << c.where;
    const bool over_legend =
        r.min.x < legend.min.x + legend.size.x && legend.min.x < r.min.x + r.size.x &&
        r.min.y < legend.min.y + legend.size.y && legend.min.y < r.min.y + r.size.y;
    EXPECT_FALSE(over_legend) << c.where;
  }
}

TEST_F(OverPlan, AFurnitureListNearThePanesCornerStaysInside) {
  open_sample("2026-10-02_main-floor");
  frame();
  ASSERT_TRUE(v->pane_rect);
  const ui::Rect pane = *v->pane_rect;
  v->tool = Tool::Furniture;
  const auto room = v->editor->plan.groups.front().rooms.front();
  v->furnish_at = FurnishAt{{0, 0},
                            at(room.id),
                            {pane.min.x + pane.size.x - 2, pane.min.y + pane.size.y - 2},
                            v->editor->revision};
  frame();
  frame();
  for (const char* item : {"Add furniture", "Sofa 7'0 x 3'0", "Other 3'0 x 3'0", "Cancel"}) {
    const ui::Drawn* d = find(item);
    ASSERT_TRUE(d) << item;
    EXPECT_LE(d->rect.min.x + d->rect.size.x, pane.min.x + pane.size.x - 8) << item;
    EXPECT_LE(d->rect.min.y + d->rect.size.y, pane.min.y + pane.size.y - 8) << item;
  }
  click("Cancel");
  EXPECT_FALSE(v->furnish_at);
  EXPECT_TRUE(v->editor->undo_steps.empty()) << "Cancel adds nothing";

  // A click made before the job last changed names a room by a place that may be another's now.
  v->furnish_at = FurnishAt{{0, 0}, at(room.id), middle(pane), v->editor->revision - 1};
  frame();
  EXPECT_FALSE(v->furnish_at);
  EXPECT_FALSE(find("Add furniture"));
}

TEST_F(OverPlan, AKindChosenIsAddedAtTheClickedPointAsOneStepAndPicked) {
  open_sample("2026-10-02_main-floor");
  frame();
  std::string dining;
  for (const plan::Group& g : v->editor->plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.name == "Dining") dining = r.id;
  ASSERT_FALSE(dining.empty());
  const auto where = at(dining);
  const plan::RoomShape& shape = v->editor->plan.groups[where.first].rooms[where.second];
  plan::View mid{0, 0};
  for (const plan::View& p : shape.outline) mid = {mid.x + p.x, mid.y + p.y};
  const auto n = static_cast<std::int64_t>(shape.outline.size());
  mid = {mid.x / n, mid.y / n};
  v->tool = Tool::Furniture;
  press_at(screen_from_plan(v->camera, v->pane_rect->min, mid));
  ASSERT_TRUE(v->furnish_at) << v->message.value_or("");
  const plan::View clicked = v->furnish_at->at;
  v->selection.set(std::vector<std::string>{dining});

  click("King bed 6'4 x 6'8");
  frame();
  EXPECT_FALSE(v->furnish_at);
  ASSERT_EQ(v->editor->undo_steps.size(), 1u);
  ASSERT_TRUE(v->furniture_pick);
  EXPECT_TRUE(v->selection.ids().empty());
  const auto now = at(v->furniture_pick->room);
  const plan::RoomShape& in = v->editor->plan.groups[now.first].rooms[now.second];
  ASSERT_FALSE(in.furniture.empty());
  const plan::furniture::FurnitureShape& piece = in.furniture.back();
  EXPECT_EQ(piece.piece.name, "King bed");
  EXPECT_EQ(piece.max.x - piece.min.x, 76 * 16);
  EXPECT_EQ(piece.max.y - piece.min.y, 80 * 16);
  // Centred on the click, its corner on a whole inch.
  EXPECT_LE(std::abs((piece.min.x + piece.max.x) / 2 - clicked.x), 16);
  EXPECT_LE(std::abs((piece.min.y + piece.max.y) / 2 - clicked.y), 16);

  press(ui::Key::Z, ui::ctrl);
  frame();
  EXPECT_TRUE(v->editor->undo_steps.empty()) << "one step, taken back whole";
}

}  // namespace
}  // namespace grimsell
