// The clickable rows of the Properties column answer a click as a hand makes it: pressed in one
// frame and let go in a later one, the pointer drifting a pixel a frame in between, as well as
// let go in the frame after the press. Each row is clicked on a job as the program opens it, at
// both text sizes, and what it is for is checked to have happened: the room card's, the stairs
// card's and the several-rooms card's Product list opens (in the Plan and the Seams views), a
// product and "No carpet in this room" are picked in it, the From-the-library box opens for a
// job with no products yet, a room's Doors row picks its door, and the Seams view's Narrow
// strips list opens and takes a count, inside the window where its row sits low in it.
#include "app/shop.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/shell/rows_testing.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/core.h>

namespace grimsell::shell {
namespace {

using app::shop::TextSize;

struct HeldClicks;

struct RowCase {
  const char* name;
  // Opens the job and picks what shows the row.
  std::function<void(HeldClicks&)> ready;
  // The row's name as the recorder knows it, or the start of it (a trailing "*").
  std::string row;
  // Checks that the click did what the row is for (it may click on, as the same hand).
  std::function<void(HeldClicks&)> did;
};

// The row case, the text size and the frames the click is held between its press and release.
using Param = std::tuple<std::size_t, TextSize, int>;

struct HeldClicks : testing::RowsFixture, ::testing::WithParamInterface<Param> {
  HeldClicks() : RowsFixture("held-clicks") {
    size = std::get<1>(GetParam());
    held_frames = std::get<2>(GetParam());
  }

  const job::RoomLayout* room_layout(std::string_view room) {
    return ed().job.layout ? ed().job.layout->room(room) : nullptr;
  }

  // A new job of no products, with one room drawn as a box and picked.
  void new_job_with_a_box() {
    shell->new_form();
    ASSERT_TRUE(shell->form);
    shell->form->job.last_name = "Brown";
    shell->form_answer(FormAnswer{FormAnswer::Kind::Create});
    ASSERT_TRUE(shell->viewer && shell->viewer->editor);
    text_size();
    v().pick_draw();
    settle();
    ASSERT_TRUE(v().pane_rect);
    const ui::Rect pane = *v().pane_rect;
    drag({pane.min.x + 100, pane.min.y + 100}, {pane.min.x + 300, pane.min.y + 250});
    settle();
    ASSERT_EQ(ed().plan.groups.size(), 1u);
    ASSERT_EQ(v().selection.ids().size(), 1u);
    ASSERT_TRUE(ed().job.layout == std::nullopt || ed().job.layout->products.empty());
  }

  // Presses the button as this test's hand does, where it shows whole.
  void press(std::string_view name) {
    settle();
    const ui::Drawn* d = button(name);
    ASSERT_TRUE(d) << "no button " << name;
    ASSERT_FALSE(ui::cut_off(*d)) << name;
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
    settle();
  }
  void list_opens(std::string_view row, std::vector<std::string_view> entries) {
    EXPECT_TRUE(open(row)) << row;
    for (const std::string_view e : entries) EXPECT_TRUE(button(e)) << e;
  }
};

const std::vector<RowCase>& row_cases() {
  static const std::vector<RowCase> cases{
      {"RoomProductListInThePlan",
       [](HeldClicks& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"DR"});
       },
       "Product: Avondale Lattice",
       [](HeldClicks& t) {
         t.list_opens("Product: Avondale Lattice",
                      {"A different product for this room...", "No carpet in this room"});
       }},
      {"RoomProductListInTheSeamsView",
       [](HeldClicks& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"DR"});
         t.seams_view();
       },
       "Product: Avondale Lattice",
       [](HeldClicks& t) {
         t.list_opens("Product: Avondale Lattice",
                      {"A different product for this room...", "No carpet in this room"});
       }},
      {"RoomPutOnAnotherProduct",
       [](HeldClicks& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"DR"});
       },
       "Product: Avondale Lattice",
       [](HeldClicks& t) {
         t.press("Coastal Oak LVP");
         const job::RoomLayout* dr = t.room_layout("DR");
         ASSERT_TRUE(dr);
         EXPECT_EQ(dr->product, "Coastal Oak LVP");
         EXPECT_TRUE(t.button("Product: Coastal Oak LVP"));
       }},
      {"RoomCarpetTakenOff",
       [](HeldClicks& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"DR"});
       },
       "Product: Avondale Lattice",
       [](HeldClicks& t) {
         t.press("No carpet in this room");
         const job::RoomLayout* dr = t.room_layout("DR");
         ASSERT_TRUE(dr);
         EXPECT_EQ(dr->carpet, false);
         EXPECT_TRUE(t.button("Product: No carpet in this room"));
       }},
      {"StairsProductList",
       [](HeldClicks& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"ST"});
       },
       "Product: Hearthstone Saxony",
       [](HeldClicks& t) { t.list_opens("Product: Hearthstone Saxony", {"Avondale Lattice"}); }},
      {"SeveralRoomsProductList",
       [](HeldClicks& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"DR", "LR"});
       },
       "Product: 2 rooms: Avondale Lattice",
       [](HeldClicks& t) {
         t.list_opens("Product: 2 rooms: Avondale Lattice",
                      {"A different product for these 2 rooms..."});
       }},
      {"NoProductsYetOpensTheLibrary", [](HeldClicks& t) { t.new_job_with_a_box(); },
       "Product: No product yet",
       [](HeldClicks& t) {
         EXPECT_TRUE(t.v().picker_tab);
         EXPECT_TRUE(t.find(ui::Role::Text, "From the library"));
       }},
      {"DoorRowPicksItsDoor",
       [](HeldClicks& t) {
         t.open_sample("2026-10-02_main-floor");
         t.pick({"Living"});
       },
       "Door 2*",
       [](HeldClicks& t) {
         ASSERT_TRUE(t.v().door_pick);
         EXPECT_EQ(t.v().door_pick->room, "Living");
         EXPECT_EQ(t.v().door_pick->index, 1);
       }},
      {"NarrowStripsList",
       [](HeldClicks& t) {
         t.open_long_room();
         t.pick({"LR"});
         t.seams_view();
       },
       "Strip *",
       [](HeldClicks& t) {
         t.list_opens("Strip *", {"1", "2", "3", "4", "5"});
         t.press("3");
         const job::RoomLayout* lr = t.room_layout("LR");
         ASSERT_TRUE(lr);
         ASSERT_EQ(lr->fills.size(), 1u);
         EXPECT_EQ(lr->fills[0].count, 3u);
       }},
      {"NarrowStripsListLowInTheWindow",
       [](HeldClicks& t) {
         t.display_height = 1000;
         t.open_long_room();
         t.pick({"LR"});
         t.seams_view();
         ASSERT_TRUE(t.scroll_area_to("picked details", 100000.0f));
         t.settle();
       },
       "Strip *",
       [](HeldClicks& t) {
         t.list_opens("Strip *", {"1", "2", "3", "4", "5"});
         const ui::Drawn* row = t.button("Strip *");
         ASSERT_TRUE(row);
         EXPECT_GT(row->rect.min.y, t.display_height / 2) << "the row is low in the window";
         for (const char* e : {"1", "2", "3", "4", "5"}) {
           const ui::Drawn* d = t.button(e);
           ASSERT_TRUE(d) << e;
           EXPECT_GE(d->rect.min.y, 0.0f) << e;
           EXPECT_LE(d->rect.min.y + d->rect.size.y, t.display_height) << e;
         }
         t.press("4");
         const job::RoomLayout* lr = t.room_layout("LR");
         ASSERT_TRUE(lr);
         ASSERT_EQ(lr->fills.size(), 1u);
         EXPECT_EQ(lr->fills[0].count, 4u);
       }},
  };
  return cases;
}

std::string param_name(const Param& p) {
  const int held = std::get<2>(p);
  return fmt::format("{}_{}_{}", row_cases()[std::get<0>(p)].name,
                     std::get<1>(p) == TextSize::Normal ? "Normal" : "Large",
                     held == 0 ? std::string("LetGoNextFrame") : fmt::format("Held{}", held));
}

TEST_P(HeldClicks, TheRowDoesItsJob) {
  const RowCase& c = row_cases()[std::get<0>(GetParam())];
  c.ready(*this);
  if (HasFatalFailure()) return;
  press(c.row);
  if (HasFatalFailure()) return;
  c.did(*this);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeldClicks,
                         ::testing::Combine(::testing::Range<std::size_t>(0, row_cases().size()),
                                            ::testing::Values(TextSize::Normal, TextSize::Large),
                                            ::testing::Values(0, 1, 3)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                           return param_name(info.param);
                         });

}  // namespace
}  // namespace grimsell::shell
