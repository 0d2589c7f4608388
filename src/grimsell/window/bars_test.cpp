// The job window's bars drawn whole: the title that opens the customer form, and the width the
// view tabs' row needs, which decides the room the measure-sheet photo gets beside it.
#include "app/new_jobs.hpp"
#include "grimsell/window/bar.hpp"
#include "grimsell/window/view_tabs.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace grimsell {
namespace {

struct Bars : ::testing::Test, test_samples::WindowFrames {};

TEST_F(Bars, ClickingTheTitleOpensTheCustomerFormOnThePlan) {
  open_job(app::jobs::blank_job("2026-11-13_brown", "Brown"), "/jobs/2026-11-13_brown.json");
  v->properties_shut = true;
  v->view.screen = window::JobView::Quote;
  frame();
  const ui::Drawn* title = find(ui::Role::Button, v->top.title);
  ASSERT_TRUE(title);
  EXPECT_TRUE(tip_of(v->top.title).ends_with("\nClick to edit the customer."))
      << tip_of(v->top.title);
  EXPECT_FALSE(v->customer_open);
  press_at(
      {title->rect.min.x + title->rect.size.x / 2, title->rect.min.y + title->rect.size.y / 2});
  EXPECT_TRUE(v->customer_open);
  EXPECT_FALSE(v->quote_view()) << "the form is on the plan's Properties";
  frame();
  frame();
  EXPECT_FALSE(v->properties_shut) << "the form opens Properties again";
  EXPECT_TRUE(find(ui::Role::Field, "Last name", ui::State{false, false, true}))
      << "the form takes the keyboard at its first field";
}

TEST_F(Bars, LeavingTheQuoteByATabDrawsNoWorkOrderOnTheWay) {
  for (const std::string_view tab : {"Plan", "Seams", "Cuts"}) {
    SCOPED_TRACE(tab);
    open_sample("2026-11-09_two-floors");
    v->view.screen = window::JobView::Quote;
    frame();
    frame();
    const ui::Drawn* d = find(ui::Role::Tab, tab);
    ASSERT_TRUE(d);
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
    EXPECT_FALSE(v->quote_view());
    EXPECT_FALSE(v->order_view());
    // The Work order's pages are built the first time its screen is drawn, and only then.
    EXPECT_EQ(v->work_order_ui.preview, nullptr);
  }
}

// The view tabs as drawn (the ribbon's tabs are tabs too): their widths together, in points.
struct RowSeen {
  float tabs = 0.0f;
  int count = 0;
};
RowSeen row_seen(const std::vector<ui::Drawn>& drawn, float zoom) {
  constexpr std::array<std::string_view, 5> views = {"Plan", "Seams", "Cuts", "Quote",
                                                     "Work order"};
  RowSeen seen;
  for (const ui::Drawn& d : drawn)
    if (d.role == ui::Role::Tab && std::find(views.begin(), views.end(), d.label) != views.end()) {
      seen.tabs += d.rect.size.x / zoom;
      ++seen.count;
    }
  return seen;
}

// On a window this wide the tabs are drawn with 18 points of side space, 8 more at each side of
// each tab than the row is measured with.
TEST_F(Bars, TheTabsRowNeedsItsTabsTheQuoteButtonAndItsGapAtEveryTextSize) {
  display_width = 2400;
  display_height = 1000;
  float pixels_before = 0.0f;
  for (const float zoom : {1.0f, 1.15f, 1.3f}) {
    SCOPED_TRACE(zoom);
    open_sample("2026-10-02_main-floor");
    w.scale = ui::Zoom{zoom};
    frame();
    frame();
    const RowSeen seen = row_seen(drawn, zoom);
    ASSERT_EQ(seen.count, 5);
    const controls::Kit kit{look, look.light, ui::Zoom{zoom}, &installed};
    const float quote_it = bar::Primary{{}, "Quote it"}.bar_w(kit);
    const float need = seen.tabs - 5 * 2 * (18.0f - 10.0f) + quote_it + 20.0f + 8.0f;
    EXPECT_GE(v->sheet.tabs_width, need - 0.01f);
    EXPECT_LT(v->sheet.tabs_width, need + 1.0f) << "rounded up to a whole point";
    EXPECT_EQ(v->sheet.tabs_width, std::ceil(v->sheet.tabs_width));
    // The row's words grow with the text, so the width it takes from the window does.
    EXPECT_GT(v->sheet.tabs_width * zoom, pixels_before);
    pixels_before = v->sheet.tabs_width * zoom;
  }
}

// A mark after a tab's label (here the Quote tab's tick) widens the row's need by as much as it
// widens the drawn tabs.
TEST_F(Bars, TheTabsRowNeedFollowsTheTabsMarks) {
  display_width = 2400;
  display_height = 1000;
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  const float need_before = v->sheet.tabs_width;
  const float tabs_before = row_seen(drawn, 1.0f).tabs;
  v->mark_quoted(true);
  frame();
  frame();
  const float widened = row_seen(drawn, 1.0f).tabs - tabs_before;
  ASSERT_GT(widened, 0.0f) << "the Quote tab's tick";
  EXPECT_NEAR(v->sheet.tabs_width - need_before, widened, 1.0f);
}

}  // namespace
}  // namespace grimsell
