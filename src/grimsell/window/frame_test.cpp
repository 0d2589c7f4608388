// The job window's record, frame, panels and text size, drawn headless: the side widths and the
// photo's room, the start states of a new window, the top texts, the remembered snap step, the
// text-size keys and words, the seam keys taking what they read, the panel switches, and an idle
// window asking for no frames; the bars' small pieces (the status words, the check tip, the
// settings button, the next-step button) and the tool row over the plan.
#include "grimsell/window/bar.hpp"
#include "grimsell/window/sides.hpp"
#include "grimsell/window/view_tabs.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/issues.hpp"
#include "app/quote.hpp"
#include "app/recover_wait_test.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "plan/floors.hpp"
#include "plan/merge.hpp"
#include "plan/stairs.hpp"
#include "plan/titles.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace grimsell {
namespace {

namespace fs = std::filesystem;

// The table fixes the arithmetic of the side panels. At 1000 points wide the left panel takes 200
// and the right one 260. At 700 both shrink in the ratio 200 to 260 until together they fill half
// the window: 350 x 200 / 460 = 152.17 and 350 x 260 / 460 = 197.83. At 2000 they stand at 300 and
// 360.
TEST(Sides, WidthsAndRangesFollowTheRoomThereIs) {
  const struct {
    float width;
    sides::Left left;
    float contents, properties, least, most;
  } cases[] = {
      {1000, sides::Left::Contents, 200, 260, 240, 300},
      {1000, sides::Left::Settings, 200, 260, 240, 260},
      {1000, sides::Left::Strip, 200, 260, 240, 470},
      {700, sides::Left::Contents, 152.17f, 197.83f, 197.83f, 197.83f},
      {2000, sides::Left::Contents, 300, 360, 240, 700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " " << int(c.left));
    const sides::Widths w = sides::widths(c.width);
    EXPECT_NEAR(w.contents, c.contents, 0.01);
    EXPECT_NEAR(w.properties, c.properties, 0.01);
    // The widest the right panel may go is half the window less what stands at the left, but not
    // under its own starting width. At 1000 points: 500 - 200 = 300 beside Contents and 500 - 30 =
    // 470 beside the strip, while 500 - 360 = 140 beside Settings is raised to 260.
    const sides::Range r = sides::inspector(c.width, c.left);
    EXPECT_NEAR(r.fallback, c.properties, 0.01);
    // The least width is 240 until the starting width itself falls below that. At 700 points the
    // least, the start and the most are all 197.83, so the panel can't be dragged there.
    EXPECT_NEAR(r.least, c.least, 0.01);
    EXPECT_NEAR(r.most, c.most, 0.01);
  }
}

TEST(Sides, ThePhotoTheCutsDockAndTheTitleAreaKeepTheirBounds) {
  const sides::Photo narrow = sides::photo(600, 450);
  // The room for the photo is what the first number leaves over the second: 600 - 450 = 150, which
  // is too little for the photo to fit.
  EXPECT_EQ(narrow.room, 150);
  EXPECT_FALSE(narrow.fits);
  const sides::Photo wide = sides::photo(1200, 500);
  EXPECT_TRUE(wide.fits);
  EXPECT_EQ(wide.fallback, 480);
  EXPECT_EQ(wide.least, 200);
  EXPECT_EQ(wide.most, 600);
  // The dock is pinned at a small and a large height, 140 out of 300 and 360 out of 1000, so a
  // change to either bound or to the share between them shows here.
  EXPECT_EQ(sides::cuts_dock(300), 140);
  EXPECT_EQ(sides::cuts_dock(1000), 360);
  // A title gets its own width plus 2 points while there is room, so 200 becomes 202. One of 900
  // is held to 452 by the window's width. In a window of 300 the area is held to 60, yet a title
  // of 30 still takes only its 32.
  EXPECT_EQ(sides::title_area(1000, 90, 300, 200), 202);
  EXPECT_EQ(sides::title_area(1000, 90, 300, 900), 452);
  EXPECT_EQ(sides::title_area(300, 90, 300, 200), 60);
  EXPECT_EQ(sides::title_area(300, 90, 300, 30), 32);
}

// Builds a drawn room with nothing but an id and a measurer, which is as much of a room as the
// cases below vary.
job::DrawnRoom room(std::string id, std::string by) {
  job::DrawnRoom r;
  r.id = std::move(id);
  r.measured_by = std::move(by);
  return r;
}

// The words have two independent halves: a date read from the front of the case name and the
// measurers read from the drawn rooms. With neither, there are no words at all rather than an
// empty string. Names are trimmed before they are compared, so the same name with spaces around it
// counts once, and blank names are passed over.
TEST(TopSync, MeasurersAndDateWords) {
  const struct {
    const char* case_name;
    std::vector<std::string> by;
    std::optional<std::string> measured;
  } cases[] = {
      {"smith", {}, std::nullopt},
      {"smith", {"", "  "}, std::nullopt},
      {"2026-10-02_main-floor", {}, "Measured 10-02-2026"},
      {"smith", {"Ana"}, "Measured by Ana"},
      {"2026-10-02_smith", {"Ana", " Ana ", "Bo"}, "Measured 10-02-2026 by Ana and Bo"},
      {"2026-10-02_smith", {"Ana", "Bo", "Ana", "Cy"}, "Measured 10-02-2026 by Ana, Bo and Cy"},
  };
  // The last row shows the order of names: they stand as first met, a repeat is dropped even when
  // another name came between, and only the last is joined by "and".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.case_name);
    job::Job job;
    job.case_ = c.case_name;
    std::vector<job::DrawnRoom> rooms;
    for (std::size_t i = 0; i < c.by.size(); ++i)
      rooms.push_back(room("r" + std::to_string(i), c.by[i]));
    // A row without measurers leaves the drawn list unset instead of setting an empty one, so the
    // first row covers a job with no drawn rooms, and the second covers rooms whose measurers are
    // blank.
    if (!rooms.empty()) job.drawn = rooms;
    Top top;
    top.path = "/jobs/x.json";
    top.sync(job);
    EXPECT_EQ(top.measured, c.measured);
    // Syncing takes its texts from the job alone. The path belongs to the opened file and must
    // come through unchanged, as show() syncs every frame and builds a memory key from that path.
    EXPECT_EQ(top.path, fs::path("/jobs/x.json"));
  }
}

// The expected title is worked out from what plan::job_title returns, so either form is accepted
// for a dated case name: with the date words added after a comma, or without them when there are
// none to add.
TEST(TopSync, TheWindowTitleCarriesTheDateWordsWhenTheTitleDoesnt) {
  job::Job job;
  job.case_ = "2026-10-02_main-floor";
  Top top;
  top.sync(job);
  const plan::JobTitle named = plan::job_title(job);
  if (named.second) {
    EXPECT_EQ(top.window_title, top.title + ", " + *named.second + " \u2014 Vandrel Pro");
  } else {
    EXPECT_EQ(top.window_title, top.title + " \u2014 Vandrel Pro");
  }
  // The same Top is synced a second time with a case name that has no date. The date words of the
  // first sync must not linger in the window title.
  job.case_ = "smith";
  top.sync(job);
  EXPECT_EQ(plan::job_title(job).second, std::nullopt);
  EXPECT_EQ(top.window_title, top.title + " \u2014 Vandrel Pro");
}

// A job window over an empty job in a harness frame of the given size.
struct Frame : ::testing::Test, ui::testing::Harness {
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v;

  // The harness calls draw for each frame. The viewer is made later by open(), so the callback has
  // to stand a frame with none. The remembered settings live outside the fixture and would carry
  // over from the test before, hence the reset.
  Frame() {
    ui::memory() = ui::Memory{};
    draw = [this] {
      if (v) v->show(w);
    };
  }
  // Puts a new viewer in place of the old one but leaves the remembered settings alone. That is
  // what lets a test open a second window and look at what the first one left behind.
  void open(job::Job job = {}) { v = test_samples::unsolved_viewer(w, std::move(job)); }
  const ui::Drawn* panel(std::string_view id) const { return find(ui::Role::Panel, id); }
  // A panel that wasn't drawn gives -1, a width no panel has, so a comparison fails with a
  // readable number instead of reading through a null pointer.
  float width_of(std::string_view id) const {
    const ui::Drawn* p = panel(id);
    return p ? p->rect.size.x : -1.0f;
  }
};

// These are the sizes with nothing remembered, where show() falls back on the window's own size:
// the ribbon folds under 900 points of height and Contents shuts under 1400 of width. A remembered
// value would win over either, so the fixture's reset matters here.
TEST_F(Frame, ANewWindowAt1200By800) {
  open();
  frame();
  ASSERT_TRUE(panel("title"));
  EXPECT_EQ(panel("title")->rect.size.y, 32);
  ASSERT_TRUE(panel("ribbon"));
  EXPECT_EQ(panel("ribbon")->rect.size.y, 30) << "folded while the window is under 900 high";
  ASSERT_TRUE(panel("status"));
  EXPECT_EQ(panel("status")->rect.size.y, 26);
  EXPECT_EQ(width_of("contents strip"), 30) << "Contents is a strip under 1400 wide";
  EXPECT_FALSE(panel("contents"));
  EXPECT_NEAR(width_of("inspector"), 260, 0.01) << "0.21 x 1200 raised to 260";
  EXPECT_TRUE(v->contents_shut);
  EXPECT_TRUE(v->strip_shut) << "the strip starts folded in the Plan view";
  EXPECT_FALSE(v->properties_shut);
  EXPECT_EQ(v->snap, 16);
}

// The word mark sits at the title row's left, centred in it, and the menus start 14 points past
// it, never over it.
TEST_F(Frame, TheWordMarkLeadsTheTitleRowAndTheMenusFollowIt) {
  open();
  frame();
  const ui::Drawn* row = panel("title");
  const ui::Drawn* mark = find(ui::Role::Text, "Vandrel Pro");
  const ui::Drawn* file = find(ui::Role::Button, "File");
  ASSERT_TRUE(row && mark && file);
  EXPECT_FLOAT_EQ(mark->rect.size.y, 22.0f);
  const float mark_end = mark->rect.min.x + mark->rect.size.x;
  // Twice the gap above the mark plus its height must equal the row's height. In a row of 32 that
  // means a gap of 5: 2 x 5 + 22 = 32.
  EXPECT_FLOAT_EQ(2.0f * (mark->rect.min.y - row->rect.min.y) + 22.0f, row->rect.size.y);
  EXPECT_LT(mark->rect.min.x - row->rect.min.x, 16.0f);
  // A lower and an upper bound together: the File button starts at least 14 points past the mark,
  // and less than 30 past it, so neither an overlap nor a wide hole gets through.
  EXPECT_GE(file->rect.min.x, mark_end + 14.0f);
  EXPECT_LT(file->rect.min.x, mark_end + 14.0f + 16.0f);
  // The job's title, named whole, spans the row's height on the right.
  const ui::Drawn* title = find(ui::Role::Button, v->top.title);
  ASSERT_TRUE(title);
  EXPECT_FLOAT_EQ(title->rect.size.y, row->rect.size.y);
  EXPECT_GT(title->rect.min.x, file->rect.min.x);
}

// Here the panels are measured as drawn, to catch show() passing on other widths than the sides
// functions give. The second row has both Contents and Settings asked for: Settings wins, and the
// left side is then 360 wide.
TEST_F(Frame, SideWidthsInTheFrame) {
  const struct {
    float width;
    bool contents_open, settings_open;
    const char* left;
    float left_w, inspector;
  } cases[] = {
      {1000, true, false, "contents", 200, 260},
      {1000, true, true, "settings", 360, 260},
      {700, true, false, "contents", 152.17f, 197.83f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << (c.settings_open ? " settings" : ""));
    ui::memory() = ui::Memory{};
    // The remembered value says whether Contents is shut, so the row's flag is turned round.
    // Without a stored value show() would shut Contents on each of these widths, as they are all
    // under 1400.
    ui::memory().set(remembered::contents, !c.contents_open);
    display_width = c.width;
    display_height = 1000;
    open();
    v->settings.open = c.settings_open;
    frame();
    EXPECT_NEAR(width_of(c.left), c.left_w, 0.01);
    EXPECT_NEAR(width_of("inspector"), c.inspector, 0.01);
    EXPECT_EQ(panel("ribbon")->rect.size.y, 120) << "open on a window 900 or more high";
  }
}

// The Plan view and the Seams view keep the strip's fold under separate remembered keys, with
// opposite starting values: folded in Plan and open in Seams. show() reads the one for the current
// view into strip_shut on every frame, so a toggle is checked after the next frame.
TEST_F(Frame, TheStripKeepsAFoldPerViewAndTheShutPanelsAreRemembered) {
  job::Job carpeted;
  carpeted.layout = job::Layout{};
  carpeted.layout->carpet = true;
  open(std::move(carpeted));
  frame();
  EXPECT_TRUE(v->strip_shut);
  v->toggle_strip();
  frame();
  EXPECT_FALSE(v->strip_shut);
  v->view.plan = window::PlanView::Seams;
  frame();
  EXPECT_FALSE(v->strip_shut) << "the Seams view's strip is open until folded there";
  // This toggle happens while the Seams view is still current, so it goes to that view's key. The
  // view changes before the next frame, which then reads the Plan view's key and finds it still
  // open from the first toggle.
  v->toggle_strip();
  v->view.plan = window::PlanView::Plan;
  frame();
  EXPECT_FALSE(v->strip_shut) << "folding it in Seams left the Plan view's as it was";

  // Shutting the panel has to close the form in it as well. If customer_open stayed set, the next
  // show() would take it as a form asked for and open the panel again at once.
  v->customer_open = true;
  v->set_shut(true);
  EXPECT_FALSE(v->customer_open);
  EXPECT_TRUE(ui::memory().get_or(remembered::properties, false));
  v->set_shut(false);
  EXPECT_FALSE(v->customer_open);
  v->set_contents_shut(false);
  // The second window is made over the same remembered settings and checked before any frame is
  // drawn, so the viewer must pick these up when it is made and not only in show().
  open();
  EXPECT_FALSE(v->contents_shut);
  EXPECT_FALSE(v->properties_shut);
}

TEST_F(Frame, AFormAskedForOpensThePropertiesPanelInTheSameFrame) {
  open();
  v->set_shut(true);
  frame();
  EXPECT_TRUE(panel("properties strip"));
  // The request is made between frames. show() looks for an open form before it draws the side
  // panels, so the very next frame already has the full panel, not the strip.
  v->product_open = true;
  frame();
  EXPECT_FALSE(panel("properties strip"));
  EXPECT_TRUE(panel("inspector"));
  // The fallback given here is true, the opposite of what is expected. The check therefore passes
  // only if false was really written down, not merely left unset.
  EXPECT_FALSE(ui::memory().get_or(remembered::properties, true));
}

TEST_F(Frame, ScreensComeBackToTheTabLastShown) {
  open();
  // The screen in front and the plan's own view are held apart, so going to the quote and the work
  // order leaves Cuts in place underneath. At the end both seams_view() and cuts_view() hold, as
  // Cuts counts as part of the Seams view.
  v->view.plan = window::PlanView::Cuts;
  v->show_view(window::JobView::Quote);
  EXPECT_TRUE(v->quote_view());
  EXPECT_EQ(v->job_view(), window::JobView::Quote);
  v->show_view(window::JobView::WorkOrder);
  EXPECT_FALSE(v->quote_view());
  EXPECT_TRUE(v->order_view());
  v->show_view(window::JobView::Plan);
  EXPECT_EQ(v->job_view(), window::JobView::Plan);
  EXPECT_TRUE(v->seams_view() && v->cuts_view());
}

// The view shown is one value: its tab counts as the ribbon's view kind does (0 Plan to 4 Work
// order) and brings its ribbon tab; the screens in front hide the plan's own view.
TEST_F(Frame, EachViewShownIsOneTabWithItsNumberAndItsRibbonTab) {
  using J = window::JobView;
  using P = window::PlanView;
  // The empty job passes for one with carpet here. If it didn't, show() would set the plan's view
  // back to Plan before the ribbon follows it, and the Seams and Cuts rows would fail.
  const struct {
    window::Shown view;
    shared::Tab tab;
    int number;
    shared::RibbonTab ribbon;
  } cases[] = {
      {{J::Plan, P::Plan}, shared::Tab::Plan, 0, shared::RibbonTab::Draw},
      {{J::Plan, P::Seams}, shared::Tab::Seams, 1, shared::RibbonTab::Layout},
      {{J::Plan, P::Cuts}, shared::Tab::Cuts, 2, shared::RibbonTab::Layout},
      {{J::Quote, P::Cuts}, shared::Tab::Quote, 3, shared::RibbonTab::Print},
      {{J::WorkOrder, P::Seams}, shared::Tab::WorkOrder, 4, shared::RibbonTab::Print},
  };
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    v->view = c.view;
    // Products is a ribbon tab that no view leads to, so finding another one afterwards proves
    // that show() changed it.
    v->ribbon_tab = shared::RibbonTab::Products;
    v->view_kind = shared::Tab::Plan;
    // show() moves the ribbon only when the view's kind differs from the one kept from the last
    // frame. The Plan row therefore has to start from another kind, or nothing would count as a
    // change and the ribbon would stay on Products.
    if (c.tab == shared::Tab::Plan) v->view_kind = shared::Tab::Seams;
    frame();
    EXPECT_EQ(v->current_tab(), c.tab);
    EXPECT_EQ(static_cast<int>(v->view_kind), c.number);
    EXPECT_EQ(v->ribbon_tab, c.ribbon);
  }
}

// A remembered step is checked against the steps on offer when the window is made. 96 and 192 are
// taken as they are, while 48 and 0 give way to the usual 16, so an odd number in the settings
// can't become the snap step.
TEST_F(Frame, ARememberedSnapStepIsUsedOnlyWhenTheToolOffersIt) {
  for (const auto& [kept, got] :
       {std::pair<std::int64_t, std::int64_t>{48, 16}, {96, 96}, {192, 192}, {0, 16}}) {
    ui::memory().set(remembered::snap, kept);
    open();
    EXPECT_EQ(v->snap, got) << kept;
  }
}

TEST_F(Frame, TheRibbonTabFollowsTheViewUnlessChangedByHand) {
  open();
  v->ribbon_tab = shared::RibbonTab::Products;
  v->view.screen = window::JobView::Quote;
  frame();
  EXPECT_EQ(v->ribbon_tab, shared::RibbonTab::Print);
  EXPECT_EQ(v->view_kind, shared::Tab::Quote);
  v->ribbon_tab = shared::RibbonTab::Products;
  v->view.screen = window::JobView::Plan;
  // The flag covers a single frame. show() then leaves the ribbon alone but still notes the new
  // view kind and clears the flag, so the next change of view moves the ribbon again.
  v->tab_by_hand = true;
  frame();
  EXPECT_EQ(v->ribbon_tab, shared::RibbonTab::Products);
  EXPECT_EQ(v->view_kind, shared::Tab::Plan);
  EXPECT_FALSE(v->tab_by_hand);
}

TEST_F(Frame, AltArrowsInTheSeamsViewAreTakenEvenWhenTheSeamsAreHidden) {
  open();
  frame();
  v->view.plan = window::PlanView::Seams;
  // A set bit in layers means the layer is hidden, and bit 2 is the seams. With it set, seam_keys
  // takes the presses and says why nothing moved instead of nudging.
  v->layers |= 1u << 2;
  // Both presses are put in the queue by hand before the frame, so that a single show() meets two
  // different arrows and has to take them both.
  ui::events().begin_frame();
  feed_key(ui::Key::Left, ui::alt);
  feed_key(ui::Key::Right, ui::alt);
  // Starts as true so that the test fails if the callback below is never run.
  bool seen_after = true;
  // The look at the queue happens inside the frame, straight after show(), because that is where a
  // later reader would find a press left behind. The right arrow is looked for without Alt, which
  // covers a press that lost its modifier on the way.
  draw = [&] {
    v->show(w);
    seen_after = ui::events().seen(ui::key(ui::Key::Left, ui::alt)) ||
                 ui::events().seen(ui::key(ui::Key::Right));
  };
  frame();
  EXPECT_FALSE(seen_after) << "a later step would nudge the picked rooms too";
  EXPECT_EQ(v->message, "The seams are hidden: tick Seams in Contents first.");
}

// The seam keys wait while the north dialog or the product-kind question is open: what is typed
// there is the box's, not the seams' under it.
TEST_F(Frame, TheSeamKeysWaitBehindTheNorthDialogAndTheKindQuestion) {
  // The row named "nothing" is the control: it proves that the two keys do reach seam_keys and
  // leave a message. Without it, the silence in the other rows could just as well come from keys
  // that were never delivered.
  const struct {
    const char* what;
    std::function<void(Viewer&)> open;
  } boxes[] = {
      {"nothing", [](Viewer&) {}},
      {"the north dialog", [](Viewer& v) { v.north_open = job::North::of(0); }},
      {"the product-kind question",
       [](Viewer& v) {
         v.kind_ask = product::KindAsk{0, static_cast<std::uint64_t>(ImGui::GetFrameCount()), true};
       }},
  };
  for (const auto& box : boxes) {
    for (const ui::Key key : {ui::Key::Left, ui::Key::L}) {
      SCOPED_TRACE(testing::Message() << box.what << ", key " << static_cast<int>(key));
      // A new window for each key, so that no message from the key before is left to be mistaken
      // for this one's.
      open();
      frame();
      v->view.plan = window::PlanView::Seams;
      v->layers |= 1u << 2;  // the seams hidden: a nudge only says so
      box.open(*v);
      ui::events().begin_frame();
      feed_key(key, key == ui::Key::Left ? ui::alt : ui::Mods{});
      frame();
      // Without a box the Alt+arrow says the seams are hidden and L asks for a room first.
      EXPECT_EQ(v->message.has_value(), box.what == std::string_view("nothing"))
          << v->message.value_or("");
    }
  }
}

// The keys step through Normal, Large and Larger and stop at both ends. Three presses of plus
// reach Larger and stay there, and three of minus reach Normal and stay there.
TEST_F(Frame, TheTextSizeKeysStepAndSayTheSize) {
  open();
  frame();
  press(ui::Key::Equal, ui::ctrl);
  EXPECT_EQ(v->text_size, app::shop::TextSize::Large);
  EXPECT_EQ(v->message, "Text size: Large.") << "no own folder to write to is no failure";
  EXPECT_FALSE(v->message_failed);
  press(ui::Key::Equal, ui::ctrl);
  press(ui::Key::Equal, ui::ctrl);
  EXPECT_EQ(v->text_size, app::shop::TextSize::Larger);
  // The message is cleared first, since it would still hold the words of the last real change.
  // show() calls set_text_size only for a size that differs from the current one, so a press at
  // the end of the scale says nothing.
  v->message.reset();
  press(ui::Key::Equal, ui::ctrl);
  EXPECT_EQ(v->message, std::nullopt) << "Ctrl+= at Larger asks for the size in use";
  v->view.screen = window::JobView::WorkOrder;
  press(ui::Key::Minus, ui::ctrl);
  EXPECT_EQ(v->text_size, app::shop::TextSize::Larger) << "not in the Work order view";
  v->view.screen = window::JobView::Plan;
  press(ui::Key::Minus, ui::ctrl);
  press(ui::Key::Minus, ui::ctrl);
  press(ui::Key::Minus, ui::ctrl);
  EXPECT_EQ(v->text_size, app::shop::TextSize::Normal);
}

// The zoom is compared with some slack. 1.1505 is near enough to Large's 1.15 to be left as it is,
// while going to Larger is a real difference and sets 1.3.
TEST(TextSize, TheZoomIsSetOnlyWhenItDiffers) {
  float zoom = 1.0f;
  viewmenu::apply(zoom, app::shop::TextSize::Large);
  EXPECT_FLOAT_EQ(zoom, 1.15f);
  zoom = 1.1505f;
  viewmenu::apply(zoom, app::shop::TextSize::Large);
  EXPECT_FLOAT_EQ(zoom, 1.1505f);
  viewmenu::apply(zoom, app::shop::TextSize::Larger);
  EXPECT_FLOAT_EQ(zoom, 1.3f);
}

// The second half of the pair says whether saving failed. Having no folder counts as success, with
// nothing written, while a folder that can't be written to gives the longer sentence and true.
TEST(TextSize, SavedWordsSayTheOutcome) {
  app::test::TempDir dir;
  EXPECT_EQ(viewmenu::saved_words(std::nullopt, app::shop::TextSize::Large),
            (std::pair<std::string, bool>{"Text size: Large.", false}));
  EXPECT_FALSE(fs::exists(dir / "view.json"));
  EXPECT_EQ(viewmenu::saved_words(dir.path, app::shop::TextSize::Larger),
            (std::pair<std::string, bool>{"Text size: Larger.", false}));
  EXPECT_EQ(app::shop::load_text_size(dir / "view.json"), app::shop::TextSize::Larger);
  // A plain file stands where the folder should be, so view.json can't be made inside it. This
  // makes the write fail without depending on file permissions.
  std::ofstream(dir / "a-file") << "x";
  EXPECT_EQ(viewmenu::saved_words(dir / "a-file", app::shop::TextSize::Larger),
            (std::pair<std::string, bool>{
                "Text size larger: it wasn't saved, so it holds until Vandrel Pro closes.", true}));
}

TEST_F(Frame, ANewSizeRefitsThePlanOnlyWhenItWasFitted) {
  open();
  v->camera.fitted = true;
  // Asking for the size already in use does nothing: the fit stays and no message is left.
  v->set_text_size(app::shop::TextSize::Normal);
  EXPECT_TRUE(v->camera.fitted);
  EXPECT_EQ(v->message, std::nullopt);
  v->set_text_size(app::shop::TextSize::Large);
  EXPECT_TRUE(v->camera.fitted) << "fitted to no rectangle yet";
  v->camera.fitted_rect = ui::Rect{{0, 0}, {100, 100}};
  v->set_text_size(app::shop::TextSize::Larger);
  // Clearing the flag is how a refit is asked for: the next frame that finds the camera not fitted
  // fits the plan again. It happens here because a fitted rectangle was on record; a view placed
  // by hand has none and keeps its place.
  EXPECT_FALSE(v->camera.fitted);
}

TEST_F(Frame, APlacedPlanGrowsWithTheTextSize) {
  open();
  // A view the user panned: no fitted rectangle, so a new size keeps it and its scale, in points,
  // shows the plan as much bigger as the words.
  Camera& c = v->camera;
  c = Camera{};
  c.fit = Fraction{1, 4};
  c.offset = {40.0f, 30.0f};
  c.scale = 0.25f;
  c.fitted = true;
  c.moved = true;
  const auto room_width = [&] {
    // Subtracting two mapped points cancels the camera's offset, so this measures the scale alone.
    // The offset is checked separately through the corner.
    return screen_from_plan(c, {0, 0}, {960, 0}).x - screen_from_plan(c, {0, 0}, {0, 0}).x;
  };
  const float normal = room_width();
  const ui::Vec corner = screen_from_plan(c, {0, 0}, {0, 0});
  v->set_text_size(app::shop::TextSize::Large);
  EXPECT_TRUE(c.fitted) << "a placed view isn't fitted again";
  EXPECT_NEAR(room_width() / normal, 1.15f, 1e-5f);
  EXPECT_NEAR(screen_from_plan(c, {0, 0}, {0, 0}).x, corner.x * 1.15f, 1e-3f);
  EXPECT_NE(zoom_fraction(c), (Fraction{1, 4})) << "the old size's fraction would draw it small";
  v->set_text_size(app::shop::TextSize::Larger);
  // Each ratio is taken against the first width, so this one is 1.3 and not 1.15 x 1.3. Coming
  // back to 1.0 at Normal shows that the steps don't build up an error on the way.
  EXPECT_NEAR(room_width() / normal, 1.3f, 1e-5f);
  v->set_text_size(app::shop::TextSize::Normal);
  EXPECT_NEAR(room_width() / normal, 1.0f, 1e-5f);
}

TEST_F(Frame, AnIdleWindowAsksForNoFramesButAutosaves) {
  app::test::TempDir dir;
  open();
  v->top.path = dir / "job.json";
  v->opened_bytes = "{}\n";
  v->desk = "desk01";
  // A few frames first, so that work done once on opening, such as sending the window title, is
  // over before the lists are cleared and the counting begins.
  for (int i = 0; i < 3; ++i) frame();
  w.repaints.clear();
  w.commands.clear();
  // There are two places where a wish for another frame can be left, the window's list and the
  // toolkit's own request. Both are emptied here and both are checked below.
  ui::take_repaint();
  for (int i = 0; i < 5; ++i) {
    frame(1.0f);
    v->autosave_after(w);
  }
  EXPECT_TRUE(w.repaints.empty());
  EXPECT_EQ(ui::take_repaint(), std::nullopt);
  EXPECT_TRUE(w.commands.empty()) << "the title is sent only when it changes";
  // A change is the one thing that asks: autosave's deadline.
  v->editor->job.notes = std::vector<std::string>{"measured twice"};
  for (int i = 0; i < 3; ++i) {
    frame(1.0f);
    v->autosave_after(w);
  }
  EXPECT_FALSE(w.repaints.empty());
  v->autosave_done();
  app::test::recovery_written();
}

TEST_F(Frame, EveryCloseIsCancelledWhileTheJobHasUnsavedChanges) {
  open();
  // Makes the job count as unsaved without editing it, which is all that show() asks about before
  // it holds back a close.
  v->extra_change = true;
  w.now.close_requested = true;
  frame();
  EXPECT_EQ(v->pending_go, services::Go::quit());
  // Closing again while the prompt asks must not close the window either.
  w.commands.clear();
  frame();
  // Exactly one cancel is expected in this frame. The close request still stands in the fake
  // window, so show() has to cancel it again on each frame, not only when the prompt first opens.
  EXPECT_EQ(std::count(w.commands.begin(), w.commands.end(),
                       ui::FakeWindow::Command{ui::FakeWindow::Command::CancelClose, {}, {}}),
            1);
  v->closing = true;
  w.commands.clear();
  frame();
  // No command at all also means that the title wasn't sent again: it already carries the unsaved
  // mark, and show() compares it with the last one sent.
  EXPECT_TRUE(w.commands.empty()) << "once the user chose to close, the close goes through";
}

// ---- The plan pane ----

// The job window on one of the program's samples, with the program's fonts to set the plan in.
struct PlanPane : Frame {
  // The look comes before the fonts because members are made in the order they are declared, and
  // installing the fonts reads the look.
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});

  void open_sample(std::string_view stem) {
    v = test_samples::sample_viewer(w, look, stem);
    // A failed assertion leaves only this function, not the test that called it. The check still
    // matters, as the next line writes through the viewer.
    ASSERT_TRUE(v) << stem;
    v->installed = &installed;
  }
  // The screen box of the room's floors with the camera as it is.
  ui::Rect room_box(std::string_view id) const {
    // Works out the box from the camera and pane of the last frame, so at least one frame must
    // have been drawn. The corners start far out and the wrong way round, and each point of each
    // polygon pulls them in. A box taken before the camera or the plan moved is out of date
    // afterwards.
    const plan::Plan& plan = v->editor->plan;
    const auto room = plan::pick::room_of(plan, id);
    EXPECT_TRUE(room) << id;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    if (room)
      for (const auto polygon :
           plan::pick::polygons_of(plan.groups[room->first].rooms[room->second]))
        for (const plan::View& p : polygon) {
          const ui::Vec at = screen_from_plan(v->camera, v->pane_rect->min, p);
          x0 = std::min(x0, at.x);
          y0 = std::min(y0, at.y);
          x1 = std::max(x1, at.x);
          y1 = std::max(y1, at.y);
        }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
  }
  // Needs a sample with at least one group that has a room; an empty plan would be read past its
  // end.
  std::string first_room() const { return v->editor->plan.groups.front().rooms.front().id; }
};

bool pane_holds(const ui::Rect& pane, const ui::Rect& box, float margin) {
  // The margin shrinks the pane on all four sides. With 0 it asks only that the box is inside, and
  // touching the edge still counts.
  return box.min.x >= pane.min.x + margin && box.min.y >= pane.min.y + margin &&
         box.min.x + box.size.x <= pane.min.x + pane.size.x - margin &&
         box.min.y + box.size.y <= pane.min.y + pane.size.y - margin;
}

TEST_F(PlanPane, TheSampleFitsInThePaneAndAnIdlePaneAsksForNoFrames) {
  open_sample("2026-10-02_main-floor");
  frame();
  ASSERT_TRUE(v->pane_rect);
  EXPECT_TRUE(v->camera.fitted);
  ASSERT_TRUE(v->canvas_caches.base);
  for (const plan::Group& g : v->editor->plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      EXPECT_TRUE(pane_holds(*v->pane_rect, room_box(r.id), 0)) << r.id;
  // The key describes what the cached base drawing was made from. Finding the same key after four
  // more frames shows that nothing in an idle pane calls for a new one.
  const BaseKey drawn = v->canvas_caches.base->key;
  w.repaints.clear();
  ui::take_repaint();
  for (int i = 0; i < 4; ++i) frame(1.0f);
  EXPECT_TRUE(w.repaints.empty());
  EXPECT_EQ(ui::take_repaint(), std::nullopt);
  EXPECT_EQ(v->canvas_caches.base->key, drawn);
  // The wheel over the plan zooms it.
  const ui::Rect pane = *v->pane_rect;
  const float fitted = v->camera.scale;
  scroll({pane.min.x + pane.size.x / 2, pane.min.y + pane.size.y / 2}, 0, 2);
  EXPECT_GT(v->camera.scale, fitted);
  EXPECT_TRUE(v->camera.moved);
}

TEST_F(PlanPane, ARoomIsBroughtIntoViewByAPanOrByFittingThePlan) {
  open_sample("2026-10-02_main-floor");
  frame();
  ASSERT_TRUE(v->pane_rect);
  const ui::Rect pane = *v->pane_rect;
  const std::string id = first_room();
  // Already inside: nothing moves.
  const Camera fitted = v->camera;
  // into_view is a request for one use. It is cleared whether the camera had to move or not, and
  // also when the room is unknown, so it can't pull the view back on later frames.
  v->into_view = id;
  v->bring_into_view(pane);
  EXPECT_FALSE(v->into_view) << "taken";
  EXPECT_EQ(v->camera, fitted);
  // A room gone is dropped.
  v->into_view = "no such room";
  v->bring_into_view(pane);
  EXPECT_FALSE(v->into_view);
  EXPECT_EQ(v->camera, fitted);
  // Off the pane: a pan brings it to the middle, 24 points clear of the edges.
  v->camera.offset.x += pane.size.x;
  v->into_view = id;
  v->bring_into_view(pane);
  EXPECT_TRUE(pane_holds(pane, room_box(id), 24));
  // A pan drops the fitted rectangle but leaves the fitted flag set. The view now counts as placed
  // by hand: the next frame won't fit it again, and neither will a new text size.
  EXPECT_FALSE(v->camera.fitted_rect);
  EXPECT_TRUE(v->camera.fitted);
  // Larger than the pane less 48 points: the next frame fits the whole plan.
  v->camera.scale *= 40;
  v->into_view = id;
  v->bring_into_view(pane);
  // No pan could show a room this large, so the request is turned into a fit by clearing the flag.
  // The frame after it brings back the first scale, because the pane and the plan are the same as
  // before.
  EXPECT_FALSE(v->camera.fitted);
  frame();
  EXPECT_TRUE(v->camera.fitted);
  EXPECT_EQ(v->camera.scale, fitted.scale);
}

TEST_F(PlanPane, ARoomDraggedOnThePlanMovesInOneStepThatUndoTakesBack) {
  open_sample("2026-10-02_main-floor");
  frame();
  const std::string dining = [&] {
    for (const plan::Group& g : v->editor->plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        if (r.name == "Dining") return r.id;
    return std::string();
  }();
  ASSERT_FALSE(dining.empty());
  const ui::Rect box = room_box(dining);
  const ui::Vec from{box.min.x + box.size.x / 2, box.min.y + box.size.y / 2};
  // The place and the outline are copied before the drag. Moving a room can change which group it
  // is in, so afterwards the room is looked up again by its id and not by this place.
  const auto was = *plan::pick::room_of(v->editor->plan, dining);
  const std::vector<plan::View> outline =
      v->editor->plan.groups[was.first].rooms[was.second].outline;
  const std::size_t steps = v->editor->undo_steps.size();
  drag(from, {from.x + 120, from.y}, 6);
  frame();
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 1) << "one step";
  const auto at = plan::pick::room_of(v->editor->plan, dining);
  ASSERT_TRUE(at);
  const plan::RoomShape& moved = v->editor->plan.groups[at->first].rooms[at->second];
  EXPECT_GT(moved.outline.front().x, outline.front().x) << "to the right";
  ASSERT_FALSE(w.commands.empty());
  // The last command sent is the window title, now ending in the unsaved mark. So the drag changed
  // the job as well as the picture.
  EXPECT_TRUE(w.commands.back().text.ends_with(" \u2022")) << w.commands.back().text;
  press(ui::Key::Z, ui::ctrl);
  frame();
  const auto back = plan::pick::room_of(v->editor->plan, dining);
  ASSERT_TRUE(back);
  // The outlines are compared point by point for equality: undo has to bring back the same
  // numbers, not merely a room near its old place.
  EXPECT_EQ(v->editor->plan.groups[back->first].rooms[back->second].outline, outline);
}

// The window turns on its editor's flag: a room drawn or copied in it starts with no floor
// product, rather than being put on the job's first product unasked.
TEST_F(PlanPane, ARoomDrawnOrCopiedInTheWindowStartsWithNoFloorProduct) {
  open_sample("2026-11-09_two-floors");
  frame();
  const plan::Editor& ed = *v->editor;
  // With no products in the job, there would be no first product for a new room to fall on, and
  // the checks at the end would hold without proving anything.
  ASSERT_TRUE(ed.job.layout && !ed.job.layout->products.empty());
  // A room just made is left as the only one picked, whether it was drawn or copied, and that is
  // how its id is found.
  const auto made = [&] {
    EXPECT_EQ(v->selection.ids().size(), 1u);
    return v->selection.ids().empty() ? std::string() : v->selection.ids().front();
  };
  v->apply(edit::DrawBox{{310, 220}, -20000, -20000, -18000, -19000});
  const std::string box = made();
  v->sizing.reset();
  // A drawn room that follows the job's first product, copied.
  std::string follows;
  for (const plan::Group& g : ed.plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (follows.empty() && ed.job.drawn_index(r.id) && !r.flight &&
          ed.job.layout->room_product_index(r.id) == std::optional<std::size_t>(0))
        follows = r.id;
  ASSERT_FALSE(follows.empty());
  v->selection.set(std::vector<std::string>{follows});
  v->duplicate();
  const std::string copy = made();
  for (const std::string& id : {box, copy}) {
    ASSERT_TRUE(plan::pick::room_of(ed.plan, id)) << id;
    // Both checks are needed. The first shows that the room is marked as having no product, and
    // the second that asking for its product doesn't fall back on the first in the list.
    EXPECT_TRUE(ed.job.layout->room_no_product(id)) << id;
    EXPECT_EQ(ed.job.layout->room_product_index(id), std::nullopt) << id;
  }
}

TEST_F(PlanPane, ATapeBeingLaidIsLetGoOnlyWhenAnotherToolIsChosen) {
  open_sample("2026-10-02_main-floor");
  v->tool = Tool::Measure;  // Measure
  v->tape.start = TapeAim{};
  frame();
  EXPECT_TRUE(v->tape.start);
  v->tool = Tool::Select;
  frame();
  // Choosing the tool only sets a value. The tape is let go when the next frame sees that Measure
  // is no longer the tool, so the check needs a frame between.
  EXPECT_FALSE(v->tape.start);
}

TEST_F(PlanPane, TheHoverChangingAsksForAFrameAndAStillPointerForNone) {
  open_sample("2026-10-02_main-floor");
  frame();
  const ui::Rect den = room_box([&] {
    for (const plan::Group& g : v->editor->plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        if (r.name == "Den") return r.id;
    return std::string();
  }());
  // Cleared after the first frame, so that whatever is found in the list was asked for by the
  // pointer's move.
  w.repaints.clear();
  move({den.min.x + den.size.x / 2, den.min.y + den.size.y / 2 + 20});
  EXPECT_TRUE(v->hovered_room);
  EXPECT_FALSE(w.repaints.empty()) << "the hover fill must show";
  w.repaints.clear();
  ui::take_repaint();
  frame();
  frame();
  EXPECT_TRUE(w.repaints.empty());
}

TEST_F(PlanPane, AnEmptyPlanShowsItsCardAndAJobWithoutAPlanSaysWhy) {
  open();
  v->installed = &installed;
  // The card over the pane; the status bar says the same words about the plan at the foot.
  const auto card = [&] {
    return v->pane_rect && std::any_of(drawn.begin(), drawn.end(), [&](const ui::Drawn& d) {
             const ui::Rect& pane = *v->pane_rect;
             return d.role == ui::Role::Text && d.label == "No rooms yet" &&
                    d.rect.min.y >= pane.min.y &&
                    d.rect.min.y + d.rect.size.y <= pane.min.y + pane.size.y;
           });
  };
  frame();
  EXPECT_TRUE(card());
  v->sizing = Sizing{};
  frame();
  EXPECT_FALSE(card()) << "a size being typed hides the card";
  // A job whose numbers don't add up has no editor. show() has to get through a whole frame
  // without one, and the pane then lists the problems in place of a plan.
  v->editor.reset();
  v->problems = {"Kitchen: the walls don't meet."};
  frame();
  EXPECT_TRUE(find(ui::Role::Text,
                   "The measured numbers don't add up here, so there's no plan "
                   "yet. Fix these in the job file:"));
  EXPECT_TRUE(find(ui::Role::Text, "Kitchen: the walls don't meet."));
}

// ---- The bars' small pieces ----

TEST(StatusWords, SayHowManyRoomsCloseAndHowManyDont) {
  // The pairs walk through the wording: one room or several on either side, "All" only when at
  // least two close and none is open, and the second half shortened to "doesn't" or "don't" once
  // the first has named the rooms.
  const struct {
    std::size_t closes, open;
    const char* words;
  } cases[] = {
      {0, 0, "No rooms yet"},           {1, 0, "1 room closes"},
      {4, 0, "All 4 rooms close"},      {0, 1, "1 room doesn't close"},
      {0, 3, "3 rooms don't close"},    {1, 1, "1 room closes, 1 doesn't"},
      {1, 2, "1 room closes, 2 don't"}, {3, 1, "3 rooms close, 1 doesn't"},
      {2, 5, "2 rooms close, 5 don't"},
  };
  for (const auto& c : cases)
    EXPECT_EQ((planbar::Closing{c.closes, c.open}.words()), c.words) << c.closes << " " << c.open;
}

TEST(StatusWords, StairsCountInNeitherNumberAndAMergedPartClosesThroughItsShape) {
  // The count comes from two lists. Rooms in the plan close, less the stairs F1, which gives K and
  // M1. Drawn rooms that no shape in the plan stands for are open: D1 and D2 are parts of M1 and
  // S1 is stairs, which leaves D3 and D4.
  plan::Plan plan;
  plan.groups.resize(2);
  plan.groups[0].rooms.resize(2);
  plan.groups[0].rooms[0].id = "K";
  plan.groups[0].rooms[1].id = "F1";
  plan.groups[0].rooms[1].flight.emplace();  // stairs
  plan.groups[1].rooms.resize(1);
  plan.groups[1].rooms[0].id = "M1";
  plan.groups[1].rooms[0].merged.emplace();
  plan.groups[1].rooms[0].merged->parts = {"D1", "D2"};
  job::Job job;
  job.drawn.emplace();
  for (const char* id : {"D1", "D2", "D3", "D4", "S1"}) job.drawn->push_back({.id = id});
  job.drawn->back().flight.emplace();  // drawn stairs that don't build
  const planbar::Closing c = planbar::closing(plan, job);
  EXPECT_EQ(c, (planbar::Closing{2, 2})) << "K and M1 close; D3 and D4 stand for nothing";
  EXPECT_EQ(c.words(), "2 rooms close, 2 don't");
}

TEST(CheckTip, CountsTheThingsThatNeedALook) {
  const struct {
    std::size_t n;
    const char* tip;
  } cases[] = {
      {0, "Show what stops the plan"},
      {1, "Show the one thing that needs a look"},
      {2, "Show the first of 2 things that need a look"},
      {11, "Show the first of 11 things that need a look"},
  };
  for (const auto& c : cases) EXPECT_EQ(bar::check_hover(c.n), c.tip) << c.n;
}

TEST(ToolRowWords, EachToolNamesItselfAndSaysWhatItDoes) {
  // The two widths are passed in because the sentences quote them: at 192 to the foot, 512 is 2
  // feet and 128 over, which is 8 inches, and 960 is 5 feet. The window's 3'0 isn't passed in.
  const units::Length door{512}, doorwall{960};  // 2'8 and 5'0
  const struct {
    Tool tool;
    bool sizing;
    const char* name;  // none: no row
    const char* sentence;
  } cases[] = {
      {Tool::Select, false, nullptr, nullptr},
      {Tool::Measure, false, "Measure", "Click two points to measure between them."},
      {Tool::BoxSelect, false, "Box select", "Drag a box: every room it touches is picked."},
      {Tool::Box, false, "Box", "Drag out a rectangle, or type its size."},
      {Tool::Box, true, nullptr, nullptr},
      {Tool::ByWall, false, "By wall",
       "Click each corner, or type each wall's length, an arrow, then Enter. The walls so far "
       "are at the right."},
      {Tool::Split, false, "Split", "Click where the line starts, then where it ends."},
      {Tool::Door, false, "Door",
       "Click a wall to put a doorway there (2'8 wide: change it in Settings)."},
      {Tool::Doorwall, false, "Doorwall",
       "Click a wall to put a doorwall there (5'0 wide: drag its ends or type its width)."},
      {Tool::Window, false, "Window",
       "Click a wall to put a window there (3'0 wide: drag its ends or type its width)."},
      {Tool::Stairs, false, "Stairs", "Click where the stairs go."},
      {Tool::Furniture, false, "Furniture",
       "Click in a room, pick a size, then drag the piece or its corners."},
      {static_cast<Tool>(11), false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.tool) << " " << c.sizing);
    const auto got = toolrow::words(c.tool, c.sizing, door, doorwall);
    // Having no words means that no row is shown. That is so for Select, for Box while a size is
    // being typed, and for a tool value that isn't one of those in the table.
    ASSERT_EQ(got.has_value(), c.name != nullptr);
    if (!got) continue;
    EXPECT_EQ(got->first, c.name);
    EXPECT_EQ(got->second, c.sentence);
  }
}

// The bars' buttons drawn alone on a screen of their own.
struct BarButtons : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  controls::Kit kit{look, look.light};
  std::function<void()> body = [] {};

  BarButtons() {
    // The body is swapped by each test, while the screen round it stays the same. begin_screen
    // opens an ImGui window, so each frame has to close it with End after the body.
    draw = [this] {
      ui::begin_screen("bar");
      body();
      ImGui::End();
    };
  }
  // The control of that role and name, disabled and selected or not, holding the keys or not.
  const ui::Drawn* seen(ui::Role role, std::string_view name, bool disabled, bool selected) const {
    // State is part of the search, so a button drawn with the right name but the wrong look isn't
    // found. That makes a non-null result a check of name, role and state at once.
    for (const ui::Drawn& d : drawn)
      if (d.role == role && d.label == name && d.state.disabled == disabled &&
          d.state.selected == selected)
        return &d;
    return nullptr;
  }
  bool tip_given(std::string_view text) const {
    return std::any_of(tips.begin(), tips.end(),
                       [&](const ui::Drawn& d) { return d.label == text; });
  }
  static float words_w(const char* words) {
    // Measures the words in the current font at its current size, on one line, as a wrap width of
    // 0 means no wrapping. The expected button widths are built on this, so they hold for whatever
    // font is in use.
    return ImGui::GetFont()->CalcTextSizeA(ImGui::GetFontSize(), 1e9f, 0.0f, words).x;
  }
};

TEST_F(BarButtons, TheSettingsButtonShowsItsKeyInTheTipAndIsSelectedWhileThePaneIsOpen) {
  bool open = false;
  int clicks = 0;
  body = [&] {
    if (bar::settings_button(kit, open).clicked) ++clicks;
  };
  frame();
  const ui::Drawn* shut = seen(ui::Role::Button, "Settings", false, false);
  ASSERT_TRUE(shut);
  EXPECT_FLOAT_EQ(shut->rect.size.x, words_w("Settings") + 42);
  EXPECT_FLOAT_EQ(shut->rect.size.y, look.control_h_sm);
  EXPECT_TRUE(tip_given("Change this job's and the shop's settings\u00a0(Ctrl+,)"));
  press_at({shut->rect.min.x + 5, shut->rect.min.y + 5});
  // The button only reports the click. It is drawn from the flag it is given and doesn't turn it,
  // so the test sets the flag itself before the second half.
  EXPECT_EQ(clicks, 1) << "the caller opens the pane";
  open = true;
  frame();
  EXPECT_TRUE(seen(ui::Role::Button, "Settings", false, true));
  EXPECT_TRUE(tip_given("Close the settings\u00a0(Ctrl+,)"));
}

TEST_F(BarButtons, TheNextStepButtonFillsItsRectAndWhenOffSaysTheFileDidntOpen) {
  const ui::Rect rect{{40, 30}, {150, 28}};
  const struct {
    bool plain, enabled;
    const char* tip;
    const char* shown;
  } cases[] = {
      {false, true, "Make the quote from the plan (Ctrl+2)",
       "Make the quote from the plan\u00a0(Ctrl+2)"},
      {true, true, "Print the work order", "Print the work order"},
      {false, false, "Make the quote from the plan",
       "This job's file didn't open. Go back to Jobs."},
      {true, false, "", "This job's file didn't open. Go back to Jobs."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plain << " " << c.enabled);
    const bar::Primary button{
        .tip = c.tip, .label = "Quote it", .plain = c.plain, .enabled = c.enabled};
    int clicks = 0;
    body = [&] {
      if (button.show_in(kit, rect).clicked) ++clicks;
    };
    frame();
    const ui::Drawn* b = seen(ui::Role::Button, "Quote it", !c.enabled, false);
    ASSERT_TRUE(b);
    // In show_in the caller's rectangle decides the size and the words don't. The width worked out
    // from the words is a separate question, answered by bar_w and checked last.
    EXPECT_EQ(b->rect, rect);
    EXPECT_TRUE(tip_given(c.shown));
    press_at({rect.min.x + 20, rect.min.y + 10});
    EXPECT_EQ(clicks, c.enabled ? 1 : 0);
  }
  EXPECT_FLOAT_EQ((bar::Primary{.tip = "", .label = "Quote it"}.bar_w(kit)),
                  words_w("Quote it") + 2 * look.space_3);
}

// ---- The tool row over the plan ----

TEST_F(PlanPane, TheToolRowSaysWhatThePickedToolDoesAndAFurnitureClickOpensTheList) {
  open_sample("2026-10-02_main-floor");
  frame();
  EXPECT_FALSE(v->tool_row) << "Select has no row";
  v->act(w, shared::Act::tool(shared::Tool::Furniture));
  frame();
  ASSERT_TRUE(v->tool_row);
  const ui::Rect pane = *v->pane_rect, row = *v->tool_row;
  // The row hangs from the pane's top left corner, set in by one step of spacing, and may grow
  // until the same step is left at the right.
  EXPECT_FLOAT_EQ(row.min.x, pane.min.x + look.space_3);
  EXPECT_FLOAT_EQ(row.min.y, pane.min.y + look.space_3);
  EXPECT_LE(row.size.x, pane.size.x - 2 * look.space_3);
  const ui::Drawn* name = find(ui::Role::Text, "Furniture");
  const ui::Drawn* says =
      find(ui::Role::Text, "Click in a room, pick a size, then drag the piece or its corners.");
  const ui::Drawn* back = find(ui::Role::Text, "Esc: back to Select");
  ASSERT_TRUE(name && says && back);
  EXPECT_FLOAT_EQ(name->rect.min.x, row.min.x + 12);
  EXPECT_FLOAT_EQ(name->rect.min.y, row.min.y + 7);
  // (The toolkit notes a text's width rounded up to a whole pixel.)
  EXPECT_NEAR(says->rect.min.x, name->rect.min.x + name->rect.size.x + look.space_2, 1.0f);
  EXPECT_NEAR(back->rect.min.x, says->rect.min.x + says->rect.size.x + 2 * look.space_2, 1.0f);
  EXPECT_LE(back->rect.min.x + back->rect.size.x, row.min.x + row.size.x + 0.01f);

  // Shown and left alone, the row asks for no frames.
  w.repaints.clear();
  ui::take_repaint();
  frame(1.0f);
  frame(1.0f);
  EXPECT_TRUE(w.repaints.empty());
  EXPECT_EQ(ui::take_repaint(), std::nullopt);

  // A click in a room waits for a piece from the list.
  const ui::Rect den = room_box([&] {
    for (const plan::Group& g : v->editor->plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        if (r.name == "Den") return r.id;
    return std::string();
  }());
  press_at({den.min.x + den.size.x / 2, den.min.y + den.size.y / 2 + 20});
  frame();
  // The click is still there a frame later because the tool is still Furniture, the layer is shown
  // and the plan's revision is the same. keep_picks drops it as soon as one of these changes.
  EXPECT_TRUE(v->furnish_at);
  EXPECT_TRUE(find(ui::Role::Button, "Sofa 7'0 x 3'0"));
}

TEST_F(PlanPane, TheToolRowNamesTheJobsDoorWidthAndGivesWayToTheSizeBox) {
  open_sample("2026-10-02_main-floor");
  // The sample may come without settings of its own, and the door's width is kept in them.
  if (!v->editor->job.settings) v->editor->job.settings.emplace();
  v->editor->job.settings->door = units::Length{512};
  v->tool = Tool::Door;
  frame();
  EXPECT_TRUE(find(ui::Role::Text,
                   "Click a wall to put a doorway there (2'8 wide: change it in Settings)."));
  v->tool = Tool::Box;
  frame();
  EXPECT_TRUE(v->tool_row);
  v->sizing = Sizing{};
  frame();
  EXPECT_FALSE(v->tool_row) << "no row while a box's size is typed";
  EXPECT_FALSE(find(ui::Role::Text, "Box"));

  // Without an editor the sentences name the built-in widths.
  v->sizing.reset();
  v->tool = Tool::Door;
  // The editor is moved out and held rather than destroyed, and the row is laid out directly
  // instead of drawing a frame. The job asked for 2'8, so reading 3'0 now shows that the width no
  // longer comes from the job.
  const std::unique_ptr<plan::Editor> held = std::move(v->editor);
  const auto row = v->tool_line_laid({{0, 0}, {900, 600}}, ui::Zoom{});
  ASSERT_TRUE(row);
  EXPECT_EQ(row->sentence,
            "Click a wall to put a doorway there (3'0 wide: change it in Settings).");
}

TEST_F(PlanPane, TheLegendStaysAtThePanesFootUnderALongToolRow) {
  display_width = 900;  // a narrow pane: the row reaches under the legend
  open_sample("2026-11-09_two-floors");
  v->tool = Tool::ByWall;  // By wall: the longest sentence, a row across the pane's top
  frame();
  frame();
  ASSERT_TRUE(v->tool_row && v->legend_box && v->pane_rect);
  const ui::Rect pane = *v->pane_rect, legend = *v->legend_box, row = *v->tool_row;
  // This is the condition for the check after it: only when the row reaches as far as the legend
  // would there be a reason for the legend to move. The legend still ends 8 points above the
  // pane's foot.
  EXPECT_GT(row.min.x + row.size.x + 8, legend.min.x) << "the row reaches past the legend's left";
  EXPECT_FLOAT_EQ(legend.min.y + legend.size.y, pane.min.y + pane.size.y - 8);
}

TEST_F(PlanPane, ALongToolSentenceWrapsInsideItsRowClearOfTheWayBack) {
  display_width = 760;  // too narrow for By wall's sentence on one line
  open_sample("2026-10-02_main-floor");
  v->tool = Tool::ByWall;
  frame();
  frame();
  ASSERT_TRUE(v->tool_row);
  const ui::Drawn* back = find(ui::Role::Text, "Esc: back to Select");
  const ui::Drawn* says = nullptr;
  for (const ui::Drawn& d : drawn)
    if (d.role == ui::Role::Text && d.label.starts_with("Click each corner")) says = &d;
  ASSERT_TRUE(back && says);
  // A height over one and a half times the font size can't come from a single line, so it stands
  // for wrapping without fixing where the lines break.
  EXPECT_GT(says->rect.size.y, 1.5f * ImGui::GetFontSize()) << "two lines or more";
  EXPECT_LE(says->rect.min.x + says->rect.size.x, back->rect.min.x);
  const ui::Rect row = *v->tool_row;
  EXPECT_LE(back->rect.min.x + back->rect.size.x, row.min.x + row.size.x + 0.01f);
}

// ---- The view tabs' row ----

struct TabRow : PlanPane {
  const ui::Drawn* tab(std::string_view label) const { return find(ui::Role::Tab, label); }
  float tab_width(std::string_view label) const {
    const ui::Drawn* d = tab(label);
    return d ? d->rect.size.x : -1.0f;
  }
  // The tabs shown as selected, by label.
  std::vector<std::string> selected_tabs() const {
    std::vector<std::string> out;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Tab && d.state.selected) out.push_back(d.label);
    return out;
  }
  // The button of that label in the row (the ribbon has buttons of the same words).
  const ui::Drawn* button(std::string_view label) const {
    // The Plan tab is drawn on every screen, so its top and bottom serve as the row's. A button
    // counts only if it lies wholly between them, and if the tab wasn't drawn there is no row to
    // search.
    const ui::Drawn* row = tab("Plan");
    if (!row) return nullptr;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Button && d.label == label && d.rect.min.y >= row->rect.min.y &&
          d.rect.min.y + d.rect.size.y <= row->rect.min.y + row->rect.size.y)
        return &d;
    return nullptr;
  }
  // Presses the control, then draws a frame so that what is found next is where it is now.
  void press(const ui::Drawn& d) {
    // The centre is worked out before anything is drawn again, as the control belongs to the list
    // of the last frame. Pointers found before this call shouldn't be used after it; look the
    // control up again. The method also hides the harness's press for keys within this fixture.
    press_at({d.rect.min.x + d.rect.size.x / 2, d.rect.min.y + d.rect.size.y / 2});
    frame();
  }
};

TEST_F(TabRow, TheTabsCarryTheJobsMarksAndShowTheScreenShown) {
  open_sample("2026-10-02_main-floor");
  frame();
  ASSERT_EQ(v->facts().issues, 2u);
  const float counted = tab_width("Plan");
  // Every issue is marked as looked at, not removed. The count on the Plan tab is of open ones
  // only, so it goes away and takes its 20 points and the gap of 7 with it.
  for (const app::progress::Issue& issue : v->all_issues())
    v->editor->set_looked_as(issue.text, true, std::nullopt);
  frame();
  EXPECT_FLOAT_EQ(counted - tab_width("Plan"), 7.0f + 20.0f) << "a count of 2 goes";
  const float quote = tab_width("Quote");
  const float order = tab_width("Work order");
  v->mark_quoted(true);
  v->mark(MarkOffer::Kind::HandedOff, true);
  frame();
  // A tick widens its tab by 18 points. The Quote tab gets one from the job being quoted and the
  // Work order tab from its being handed off, each apart from the other.
  EXPECT_FLOAT_EQ(tab_width("Quote") - quote, 18.0f);
  EXPECT_FLOAT_EQ(tab_width("Work order") - order, 18.0f);
  EXPECT_FLOAT_EQ(tab_width("Plan") + 7.0f + 20.0f, counted) << "Plan: no tick, not laid out";

  const struct {
    bool quote, order, seams, cuts;
    const char* shown;
  } screens[] = {
      {false, false, false, false, "Plan"},      {false, false, true, false, "Seams"},
      {false, false, true, true, "Cuts"},        {true, false, true, true, "Quote"},
      {false, true, false, false, "Work order"},
  };
  for (const auto& c : screens) {
    v->view = {c.quote   ? window::JobView::Quote
               : c.order ? window::JobView::WorkOrder
                         : window::JobView::Plan,
               c.cuts    ? window::PlanView::Cuts
               : c.seams ? window::PlanView::Seams
                         : window::PlanView::Plan};
    frame();
    EXPECT_EQ(selected_tabs(), std::vector<std::string>{c.shown});
  }
}

TEST_F(TabRow, TheNextStepButtonFollowsTheScreenAndTheJob) {
  // On the plan an open issue comes before quoting. On the quote the step is marking it, and
  // printing once that is done. On the work order it is Print even for the sample that still has
  // issues. Only marking is quiet here, as no rows were copied yet.
  const struct {
    const char* sample;
    bool quote, order;
    bool quoted;
    const char* label;
    bool quiet;
  } cases[] = {
      {"2026-10-02_main-floor", false, false, false, "Show what needs a look", false},
      {"2026-06-22_whole-house", false, false, false, "Quote it", false},
      {"2026-06-22_whole-house", true, false, false, "Mark quoted", true},
      {"2026-06-22_whole-house", true, false, true, "Print", false},
      {"2026-06-22_whole-house", false, true, false, "Print", false},
      {"2026-10-02_main-floor", false, true, false, "Print", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " " << c.label);
    // Opened anew for each row, so that a job marked quoted in one doesn't start the next as
    // quoted.
    open_sample(c.sample);
    v->view.screen = c.quote   ? window::JobView::Quote
                     : c.order ? window::JobView::WorkOrder
                               : window::JobView::Plan;
    if (c.quoted) v->mark_quoted(true);
    frame();
    const chrome::NextButton next = chrome::next_now(*v);
    EXPECT_EQ(next.label, c.label);
    EXPECT_EQ(next.quiet, c.quiet);
    EXPECT_TRUE(next.enabled);
    const ui::Drawn* b = button(c.label);
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->state.disabled);
    EXPECT_FLOAT_EQ(b->rect.size.y, 34.0f - look.light.stroke_rule - 2.0f * look.space_1);
  }
}

// "Mark quoted" stays quiet until every row to type into the quote was copied.
TEST_F(TabRow, MarkQuotedIsQuietUntilTheQuoteRowsAreCopied) {
  open_sample("2026-06-22_whole-house");
  v->view.screen = window::JobView::Quote;
  frame();
  const std::shared_ptr<const app::quote::Quote> rows = v->quote_rows();
  ASSERT_TRUE(rows);
  EXPECT_EQ(v->quote_rows(), rows) << "kept until the job changes";
  app::quote::Ticks ticks;
  for (const app::quote::Row& row : rows->rows) ticks.copied(row);
  const auto [entered, total] = rows->entered(ticks);
  ASSERT_GT(total, 0u);
  EXPECT_TRUE(chrome::next_now(*v).quiet);
  ui::memory().set(ui::Memory::key("quote-ticks", v->top.path.string()), ticks);
  // What is expected is worked out from the quote's own count. Some rows may not count as entered
  // by copying alone, and then the button rightly stays quiet.
  EXPECT_EQ(chrome::next_now(*v).quiet, entered < total);
  // Another job's ticks count for nothing here.
  ui::memory() = ui::Memory{};
  ui::memory().set(ui::Memory::key("quote-ticks", "/jobs/other.json"), ticks);
  EXPECT_TRUE(chrome::next_now(*v).quiet);
  v->mark_quoted(true);
  // The old rows are still held here, so their memory can't be used again and a different pointer
  // really means a new quote. Marking the job changes its revision, and that is what ends the kept
  // one.
  EXPECT_NE(v->quote_rows(), rows) << "a new revision builds the rows again";
}

TEST_F(TabRow, AnEmptyPlanWaitsQuietlyUntilADrawingStarts) {
  open();
  frame();
  EXPECT_EQ(chrome::next_now(*v).label, "Draw a box");
  EXPECT_TRUE(chrome::next_now(*v).quiet);
  // A drawing that is under way makes the button stand out, although the plan is still empty. Both
  // ways of drawing are tried, and each is taken away again before the next so that it can't
  // answer for the other.
  v->drag = Drag{};
  EXPECT_FALSE(chrome::next_now(*v).quiet) << "a drag on the plan";
  v->drag.reset();
  v->start_walls();
  EXPECT_FALSE(chrome::next_now(*v).quiet) << "a By-wall drawing";
  v->walls.reset();
  v->tool = Tool::Select;
  frame();
  const ui::Drawn* b = button("Draw a box");
  ASSERT_TRUE(b);
  press(*b);
  EXPECT_EQ(v->tool, Tool::Box) << "the Box tool";
}

TEST_F(TabRow, TheButtonCarriesOutItsStep) {
  // Check: the first open issue's room is picked and the message line says so.
  open_sample("2026-10-23_mbr");
  // The panel is shut on purpose: showing an issue has to open it again, as that is where the
  // issue is described.
  v->properties_shut = true;
  frame();
  const std::vector<app::progress::Issue> open_ones = app::progress::open(v->all_issues());
  ASSERT_EQ(open_ones.size(), 1u);
  ASSERT_TRUE(open_ones[0].target);
  const ui::Drawn* check = button("Show what needs a look");
  ASSERT_TRUE(check);
  press(*check);
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{*open_ones[0].target});
  EXPECT_EQ(v->message, window::check_says(open_ones[0].text));
  EXPECT_FALSE(v->properties_shut);
  // Quote it opens the quote.
  open_sample("2026-06-22_whole-house");
  frame();
  const ui::Drawn* quote_it = button("Quote it");
  ASSERT_TRUE(quote_it);
  press(*quote_it);
  EXPECT_TRUE(v->quote_view());
  // Mark quoted marks the job quoted today.
  frame();
  const ui::Drawn* mark = button("Mark quoted");
  ASSERT_TRUE(mark);
  press(*mark);
  ASSERT_TRUE(v->editor->job.quoted);
  // The job keeps only the day, so the time is cut off today's text by taking its first ten
  // characters.
  EXPECT_EQ(*v->editor->job.quoted, today().substr(0, 10));
  EXPECT_TRUE(v->message && v->message->starts_with("Marked quoted ")) << v->message.value_or("");
  EXPECT_TRUE(button("Print")) << "once quoted the button follows the step";
}

// The check step shows the first open issue and says where it is: its room picked, the card at
// the right for one with nothing to show, and nothing for one the Seams view or the photo shows.
TEST_F(TabRow, TheCheckStepSaysWhereTheFirstOpenIssueIs) {
  open_sample("2026-10-02_main-floor");
  frame();
  const std::string room = first_room();
  const auto issue = [](std::string text, std::optional<std::string> target, bool on_layout,
                        std::vector<std::string> marks, bool looked) {
    // Builds an issue from the parts that decide how it is shown: its room, whether it belongs to
    // the layout, its marks on the photo, and whether it was looked at.
    app::progress::Issue i;
    i.text = std::move(text);
    i.target = std::move(target);
    i.on_layout = on_layout;
    i.photo_marks = std::move(marks);
    i.looked = looked;
    return i;
  };
  // The first row has an issue that was looked at before the open one, so the step has to pass
  // over it. Spaces at the end of a heading are dropped before the sentence goes on. With nothing
  // left open the step only goes back to the plan, with no message and no pick.
  const struct {
    std::vector<app::progress::Issue> issues;
    std::optional<std::string> says;
    std::vector<std::string> picked;
  } cases[] = {
      {{issue("Looked at already", room, false, {}, true),
        issue("Odd wall ", room, false, {}, false)},
       "Odd wall. Its room is picked on the plan.",
       {room}},
      {{issue("No north set  ", std::nullopt, false, {}, false)},
       "Needs a look, at the right: No north set",
       {}},
      {{issue("Seam in a doorway", std::nullopt, true, {}, false)}, std::nullopt, {}},
      {{issue("Marks not placed", std::nullopt, false, {"3"}, false)}, std::nullopt, {}},
      {{issue("Looked at already", room, false, {}, true)}, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.issues.back().text);
    v->show_tab(shared::Tab::Plan);
    // A pick that matches no room is put in first, so that an empty selection afterwards shows the
    // step cleared it and not that it was empty all along.
    v->selection.set(std::vector<std::string>{"someone else"});
    v->message.reset();
    // The made-up issues are stored under the editor's present revision, which makes them count as
    // up to date. Under another revision they would be worked out again from the sample and the
    // rows here would be lost.
    v->issues_kept = Viewer::IssuesKept{v->editor->revision, std::nullopt, c.issues};
    v->layout.reset();
    v->view.screen = window::JobView::Quote;
    v->primary_act(chrome::NextStep::Check);
    EXPECT_FALSE(v->quote_view()) << "back to the plan";
    EXPECT_EQ(v->message, c.says);
    EXPECT_EQ(v->selection.ids(), c.picked);
  }
}

TEST_F(TabRow, ATabClickedShowsItsViewAndSeamsAndCutsWaitForCarpet) {
  open_sample("2026-06-22_whole-house");
  frame();
  // The clicks run in order and each starts from where the last one ended. That is why Work order
  // still has seams and cuts set: it comes after Cuts and covers the plan's view without changing
  // it.
  const struct {
    const char* tab;
    bool quote, order, seams, cuts;
  } clicks[] = {
      {"Quote", true, false, false, false}, {"Plan", false, false, false, false},
      {"Cuts", false, false, true, true},   {"Work order", false, true, true, true},
      {"Seams", false, false, true, false},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.tab);
    const ui::Drawn* d = tab(c.tab);
    ASSERT_TRUE(d);
    press(*d);
    EXPECT_EQ(v->quote_view(), c.quote);
    EXPECT_EQ(v->order_view(), c.order);
    EXPECT_EQ(v->seams_view(), c.seams);
    EXPECT_EQ(v->cuts_view(), c.cuts);
  }
  v->show_tab(shared::Tab::Plan);
  if (!v->editor->job.layout) v->editor->job.layout.emplace();
  v->editor->job.layout->carpet = false;
  frame();
  for (const char* label : {"Seams", "Cuts"}) {
    const ui::Drawn* d = tab(label);
    ASSERT_TRUE(d) << label;
    EXPECT_TRUE(d->state.disabled) << label;
    // A disabled tab is pressed as well as looked at, so that a tab which is drawn grey but still
    // acts is caught. The tip tells the user what to turn on.
    press(*d);
    EXPECT_FALSE(v->seams_view()) << label;
    EXPECT_EQ(tip_of(label),
              "This job has no carpet. Turn on Carpet on this job, in the panel "
              "at the right, first.");
  }
}

TEST_F(TabRow, AJobThatDidntOpenKeepsItsTabsButNotTheButtonOrTheTools) {
  Top top;
  top.path = "/jobs/broken.json";
  // The viewer is given the list of problems in place of a job, so it has no editor. With no job
  // to say that there is no carpet, the Seams and Cuts tabs stay enabled.
  v = Viewer::new_in(w, look, std::move(top), std::unexpected(std::vector<std::string>{"bad"}),
                     std::nullopt, job::Turn{});
  v->installed = &installed;
  frame();
  const ui::Drawn* b = button("Show what needs a look");
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->state.disabled);
  for (const char* label : {"Seams", "Cuts"}) {
    ASSERT_TRUE(tab(label)) << label;
    EXPECT_FALSE(tab(label)->state.disabled) << label;
  }
  EXPECT_FALSE(button("Running"));
  EXPECT_FALSE(button("Fit plan"));
  EXPECT_FALSE(v->tools_squeezed) << "the tools aren't wanted, so nothing was squeezed out";
  press(*b);
  EXPECT_FALSE(v->message);
}

// The row gives way from the right as the window narrows: the plan tools first, then the
// next-step button; the status bar learns that the tools went, and a change asks for a frame.
TEST_F(TabRow, ANarrowRowLetsTheToolsGoThenTheButton) {
  open_sample("2026-10-02_main-floor");
  const struct {
    float width;
    bool tools, button;
  } cases[] = {{1200, true, true}, {880, false, true}, {600, false, false}, {1200, true, true}};
  // The last row goes back to the first width, which shows that what gave way returns when there
  // is room again and that nothing is remembered from the narrow window.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    display_width = c.width;
    frame();
    w.repaints.clear();
    // The first frame after the change may itself ask for another. The list is cleared after it,
    // so this second one shows that the row has come to rest and doesn't keep the window drawing.
    frame();
    EXPECT_TRUE(w.repaints.empty()) << "a settled row asks for nothing";
    EXPECT_EQ(button("Running") != nullptr, c.tools);
    EXPECT_EQ(button("Wall lengths") != nullptr, c.tools);
    EXPECT_EQ(button("Fit plan") != nullptr, c.tools);
    EXPECT_EQ(button("Show what needs a look") != nullptr, c.button);
    EXPECT_EQ(v->tools_squeezed, !c.tools);
    ASSERT_TRUE(tab("Work order"));
    if (!c.tools && c.button) {
      // Only the button stands right of the tabs.
      const ui::Drawn* b = button("Show what needs a look");
      EXPECT_LE(tab("Work order")->rect.min.x + tab("Work order")->rect.size.x, b->rect.min.x);
    }
  }
  // The tools aren't wanted off the plan: nothing is squeezed out there.
  display_width = 600;
  frame();
  ASSERT_TRUE(v->tools_squeezed);
  v->view.screen = window::JobView::Quote;
  w.repaints.clear();
  frame();
  EXPECT_FALSE(v->tools_squeezed);
  EXPECT_FALSE(w.repaints.empty()) << "the change asks for a frame";
}

TEST_F(TabRow, TheNumbersSwitchAndFitPlanAct) {
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  const ui::Drawn* running = button("Running");
  ASSERT_TRUE(running);
  EXPECT_TRUE(running->state.selected);
  const ui::Drawn* walls = button("Wall lengths");
  ASSERT_TRUE(walls);
  press(*walls);
  // Pressing the switch writes the job's own setting. wall_lengths is only a copy that show()
  // takes from the job on each frame, so setting the copy alone would be undone by the next one.
  EXPECT_TRUE(v->wall_lengths);
  EXPECT_EQ(v->editor->job.numbers, job::Numbers::walls);
  ASSERT_TRUE(button("Wall lengths"));
  EXPECT_TRUE(button("Wall lengths")->state.selected);
  EXPECT_EQ(tip_of("Wall lengths"), hover::glued("Show each wall's own length (2)"));
  const ui::Rect pane = *v->pane_rect;
  const float fitted = v->camera.scale;
  // The view is zoomed away from the fit first, or Fit plan would have nothing to do and the check
  // of the scale would pass by itself.
  scroll({pane.min.x + pane.size.x / 2, pane.min.y + pane.size.y / 2}, 0, 2);
  ASSERT_GT(v->camera.scale, fitted);
  const ui::Drawn* fit = button("Fit plan");
  ASSERT_TRUE(fit);
  press(*fit);
  frame();
  EXPECT_FLOAT_EQ(v->camera.scale, fitted);
  EXPECT_EQ(tip_of("Fit plan"), hover::glued("Fit every room in view (Ctrl+0)"));
  // On the Seams tab neither number mode is shown as picked.
  v->show_tab(shared::Tab::Seams);
  frame();
  ASSERT_TRUE(button("Running") && button("Wall lengths"));
  EXPECT_FALSE(button("Running")->state.selected);
  EXPECT_FALSE(button("Wall lengths")->state.selected);
}

TEST(CheckSays, TheHeadingEndsInOneFullStopBeforeTheRoomsWords) {
  // Space at the end goes first, tabs and line breaks too, and then a full stop is added unless
  // one is there. A question mark doesn't count as one, so "Same one? " becomes "Same one?.", and
  // an empty heading leaves just the stop.
  const struct {
    const char* heading;
    const char* says;
  } cases[] = {
      {"Two doorways on one wall", "Two doorways on one wall. Its room is picked on the plan."},
      {"Check it on site.", "Check it on site. Its room is picked on the plan."},
      {"Check it on site. \t\n", "Check it on site. Its room is picked on the plan."},
      {"Same one? ", "Same one?. Its room is picked on the plan."},
      {"", ". Its room is picked on the plan."},
      {"  ", ". Its room is picked on the plan."},
  };
  for (const auto& c : cases) EXPECT_EQ(window::check_says(c.heading), c.says) << c.heading;
}

TEST_F(TabRow, LookingAtAnIssuePicksWhatItPointsAt) {
  open_sample("2026-10-02_main-floor");
  frame();
  const std::string room = first_room();
  // An issue that names a room opens the panel at the right even when that room is gone, though
  // then nothing is picked. A layout issue goes to the Seams view instead and leaves the panel
  // shut, and one with neither changes nothing.
  const struct {
    std::optional<std::string> target;
    bool on_layout;
    std::vector<std::string> picked;
    bool seams, opened;
  } cases[] = {
      {room, false, {room}, false, true},
      {"no such room", false, {}, false, true},
      {std::nullopt, true, {}, true, false},
      {std::nullopt, false, {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.value_or("none"));
    v->show_tab(shared::Tab::Plan);
    v->unpick();
    v->into_view.reset();
    // Each row starts from the plan with no pick, no request to bring a room into view and the
    // panel shut, so whatever is found afterwards was done by look_at.
    v->set_shut(true);
    app::progress::Issue issue;
    issue.text = "Look here";
    issue.target = c.target;
    issue.on_layout = c.on_layout;
    v->look_at(issue);
    EXPECT_EQ(v->selection.ids(), c.picked);
    EXPECT_EQ(v->into_view, c.picked.empty() ? std::nullopt : std::optional(room));
    EXPECT_EQ(v->seams_view(), c.seams);
    EXPECT_EQ(v->properties_shut, !c.opened);
  }
  // A layout issue keeps to the plan while the job has no carpet.
  v->show_tab(shared::Tab::Plan);
  if (!v->editor->job.layout) v->editor->job.layout.emplace();
  v->editor->job.layout->carpet = false;
  app::progress::Issue seams;
  seams.on_layout = true;
  v->look_at(seams);
  // Without this rule the issue would lead to a view that the next frame takes away again, as
  // show() sets a job without carpet back to the plan.
  EXPECT_FALSE(v->seams_view());
}

}  // namespace
}  // namespace grimsell
