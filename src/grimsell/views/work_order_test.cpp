// The Work order screen: its zoom keys and buttons and their limits, where the pages go and the
// scroll to one, the printed set kept until what it is built from changes, what each page's
// replay drew kept per zoom, the sentence in place of pages, and the measure sheet's key.
#include "grimsell/views/work_order.hpp"

#include "grimsell/views/page_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <expected>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/image.hpp"
#include "app/look.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

namespace grimsell {
namespace {

namespace fs = std::filesystem;

struct Press {
  ui::Key key;
  ui::Mods mods;
};

// Each key press moves the step one, held to -3..5; Ctrl+0 puts it back to 0 after the others,
// whichever came first; keys without Ctrl are left alone.
TEST(WorkOrderZoom, KeysStepClampAndReset) {
  const Press in{ui::Key::Equal, ui::ctrl}, out{ui::Key::Minus, ui::ctrl},
      fit{ui::Key::D0, ui::ctrl};
  const struct {
    int from;
    std::vector<Press> keys;
    int want;
  } cases[] = {
      {0, {in}, 1},
      {4, {in, in, in}, 5},
      {5, {in}, 5},
      {-2, {out, out, out}, -3},
      {3, {out, fit}, 0},
      {3, {fit, in, in}, 0},
      {0, {{ui::Key::PadAdd, ui::ctrl}}, 1},
      {0, {{ui::Key::PadSubtract, ui::ctrl}}, -1},
      {2, {{ui::Key::Equal, {}}, {ui::Key::Minus, {}}}, 2},
  };
  for (const auto& c : cases) {
    ui::testing::Harness h;
    int step = c.from;
    for (const Press& p : c.keys) h.feed_key(p.key, p.mods);
    h.draw = [&] { step = views::zoom_keyed(step); };
    h.frame();
    EXPECT_EQ(step, c.want) << "from " << c.from;
  }
  EXPECT_FLOAT_EQ(views::zoom_scale(0), 1.0f);
  EXPECT_NEAR(views::zoom_scale(-3), 0.512f, 1e-6f);
  EXPECT_NEAR(views::zoom_scale(5), 3.0517578f, 1e-5f);
}

// The side column takes 28 % of the room, held to 300..360 points; the pages are the area's
// width less 48 (at least 160) times the zoom, centred, never closer than 24 to the left.
TEST(WorkOrderLayout, SideAndPageWidths) {
  const struct {
    float room, side;
  } sides[] = {{1000.0f, 300.0f}, {1200.0f, 336.0f}, {1400.0f, 360.0f}, {200.0f, 300.0f}};
  for (const auto& c : sides) EXPECT_FLOAT_EQ(views::side_width(c.room), c.side) << c.room;
  const struct {
    float available, scale;
    views::PageRun want;
  } runs[] = {
      {1048.0f, 1.0f, {1000.0f, 1048.0f, 24.0f}},
      {1048.0f, 0.512f, {512.0f, 1048.0f, 268.0f}},
      {1048.0f, 2.0f, {2000.0f, 2048.0f, 24.0f}},
      {150.0f, 1.0f, {160.0f, 208.0f, 24.0f}},  // narrower than 208: scrolls sideways
      {150.0f, 0.512f, {81.92f, 150.0f, 34.04f}},
  };
  for (const auto& c : runs) {
    const views::PageRun got = views::page_run(c.available, c.scale);
    EXPECT_NEAR(got.width, c.want.width, 1e-3f) << c.available << " x " << c.scale;
    EXPECT_NEAR(got.content, c.want.content, 1e-3f) << c.available << " x " << c.scale;
    EXPECT_NEAR(got.inset, c.want.inset, 1e-3f) << c.available << " x " << c.scale;
  }
}

// The set is built again when any part of what it was built from differs, and only then: the
// shop's logo by identity, the sheet's time and size even when one couldn't be read.
TEST(WorkOrderCache, KeyPartsThatRebuild) {
  const auto logo = std::make_shared<const report::Picture>();
  views::PreviewKey base;
  base.revision = 7;
  base.shop.shop_name = "Floors & Co";
  base.logo = logo;
  base.sheet = SheetKey{"/jobs/sheet.jpg", 1, 100, 2000};
  const struct {
    const char* what;
    std::function<void(views::PreviewKey&)> change;
    bool same;
  } cases[] = {
      {"nothing", [](views::PreviewKey&) {}, true},
      {"a copy of the logo's details",
       [](views::PreviewKey& k) { k.shop = app::shop::Details{k.shop}; }, true},
      {"revision", [](views::PreviewKey& k) { ++k.revision; }, false},
      {"a setting", [](views::PreviewKey& k) { k.values.flush = !k.values.flush; }, false},
      {"pages", [](views::PreviewKey& k) { k.pages = report::Pages::RoomPlanOnly; }, false},
      {"numbers", [](views::PreviewKey& k) { k.wall_lengths = true; }, false},
      {"no sheet", [](views::PreviewKey& k) { k.sheet.reset(); }, false},
      {"sheet time", [](views::PreviewKey& k) { k.sheet->mtime_ns = 101; }, false},
      {"sheet size unread", [](views::PreviewKey& k) { k.sheet->size.reset(); }, false},
      {"sheet turn", [](views::PreviewKey& k) { k.sheet->turn = 2; }, false},
      {"shop phone", [](views::PreviewKey& k) { k.shop.shop_phone = " "; }, false},
      {"an equal logo",
       [](views::PreviewKey& k) { k.logo = std::make_shared<const report::Picture>(*k.logo); },
       false},
      {"no logo", [](views::PreviewKey& k) { k.logo.reset(); }, false},
  };
  for (const auto& c : cases) {
    views::PreviewKey other = base;
    c.change(other);
    EXPECT_EQ(base.same(other), c.same) << c.what;
    EXPECT_EQ(other.same(base), c.same) << c.what;
  }
  // Two sheets whose time and size couldn't be read are the same to the preview.
  views::PreviewKey unread = base, again = base;
  unread.sheet = again.sheet = SheetKey{"/jobs/sheet.jpg", 1, std::nullopt, std::nullopt};
  EXPECT_TRUE(unread.same(again));
}

// The sheet's key is read again a second after it was read, at once for another turn, file or
// loaded picture, and when the window gains the focus; losing the focus keeps it.
TEST(WorkOrderSheet, KeyReadOncePerSecondAndOnFocus) {
  const fs::path a = "/jobs/a.jpg", b = "/jobs/b.jpg";
  const struct {
    double now;
    std::uint8_t turn;
    fs::path path;
    std::optional<std::uint64_t> loaded;
    bool focused;
    std::uint32_t reads;
  } steps[] = {
      {10.0, 0, a, 1, true, 1},  {10.5, 0, a, 1, true, 1}, {10.99, 0, a, 1, true, 1},
      {11.0, 0, a, 1, true, 2},  {11.2, 1, a, 1, true, 3}, {11.3, 1, a, 1, true, 3},
      {11.4, 1, b, 1, true, 4},  {11.5, 1, b, 2, true, 5}, {11.6, 1, b, 2, false, 5},
      {11.7, 1, b, 2, false, 5}, {11.8, 1, b, 2, true, 6}, {5.0, 1, b, 2, true, 7},
  };
  SheetKeyCache cache;
  std::uint32_t asked = 0;
  for (const auto& s : steps) {
    views::sheet_key_focus(cache, s.focused);
    const auto key = views::sheet_key_cached(cache, s.now, s.turn, s.path, s.loaded, [&] {
      ++asked;
      return std::optional<SheetKey>(SheetKey{s.path, s.turn, static_cast<std::int64_t>(asked), 1});
    });
    EXPECT_EQ(cache.reads, s.reads) << "at " << s.now;
    ASSERT_TRUE(key);
    EXPECT_EQ(key->mtime_ns, static_cast<std::int64_t>(asked)) << "the key last read";
  }
}

// The key stats the file: its size and a modified time; a file that can't be read still gives a
// key, with neither.
TEST(WorkOrderSheet, KeyStatsTheFile) {
  app::test::TempDir dir;
  const fs::path file = dir / "sheet.jpg";
  std::ofstream(file, std::ios::binary) << "abc";
  const SheetKey first = views::sheet_key_of(file, 3);
  EXPECT_EQ(first.path, file);
  EXPECT_EQ(first.turn, 3);
  EXPECT_EQ(first.size, 3u);
  ASSERT_TRUE(first.mtime_ns);
  std::ofstream(file, std::ios::binary | std::ios::app) << "defg";
  EXPECT_EQ(views::sheet_key_of(file, 3).size, 7u);
  const SheetKey gone = views::sheet_key_of(dir / "gone.jpg", 0);
  EXPECT_EQ(gone.path, dir / "gone.jpg");
  EXPECT_FALSE(gone.mtime_ns);
  EXPECT_FALSE(gone.size);
}

// Screen texts take the width their page gives them at its own size: the toolkit's font size is
// the face's ascender-to-descender height, a third more than the em the pages are sized by, so
// unconverted every text came out a quarter narrow, letter-spaced where the page places each
// digit itself and blurred where a line was blown up to fill its width.
TEST(WorkOrderTexts, ScreenTextsTakeThePrintedWidths) {
  ui::testing::Toolkit toolkit;
  const app::theme::Look look = app::theme::Look::load().value();
  const ui::Installed installed = ui::install(look, ui::Zoom{});
  ui::FakeWindow window;
  const auto v = test_samples::sample_viewer(window, look, "2026-06-22_whole-house");
  ASSERT_TRUE(v);
  const auto [set, note] = v->print_set_with(std::nullopt);
  ASSERT_TRUE(set.has_value()) << set.error();
  const views::PageHooks hooks = views::screen_hooks(installed.fonts, {}, 2048);
  std::size_t checked = 0;
  for (const report::Page& page : set->pages) {
    for (const report::Op& op : page.ops) {
      const auto* text = std::get_if<report::Op::Text>(&op.what);
      if (text == nullptr || !(text->width > 20.0f)) continue;
      const float screen = hooks.measure(*text, text->size, text->spacing).first;
      EXPECT_NEAR(screen / text->width, 1.0f, 0.03f)
          << text->text << " in face " << int(text->face);
      ++checked;
    }
  }
  EXPECT_GT(checked, 50u);
}

// The job window on a sample job, showing the Work order, in a harness frame.
struct WorkOrder : ::testing::Test, test_samples::WindowFrames {
  WorkOrder() {
    display_width = 1400;
    display_height = 900;
  }
  void open(std::string_view stem = "2026-10-02_main-floor") {
    open_sample(stem);
    ASSERT_TRUE(v);
    v->view.screen = window::JobView::WorkOrder;
    for (int i = 0; i < 3; ++i) frame();
  }
  const ui::Drawn& drawn(ui::Role role, std::string_view name) {
    const ui::Drawn* d = find(role, name);
    static const ui::Drawn none{"none", {}, ui::Role::Text, {}};
    EXPECT_TRUE(d) << name;
    return d ? *d : none;
  }
  std::uint32_t built() const {
    return v->work_order_ui.preview ? v->work_order_ui.preview->built : 0;
  }
  // The measure sheet put in as the View tab's Choose puts one in, its photo read at once into
  // textures of its own.
  void put_in_sheet(const std::optional<fs::path>& file) {
    v->sheet.uploads.make = [this](std::string_view name, const app::image::Image& picture) {
      return std::optional<ui::Texture>(
          ui::Texture{std::string(name), ++pane_textures, picture.width, picture.height});
    };
    v->sheet.uploads.largest = [] { return 4096u; };
    v->sheet.uploads.runs = app::photo_map::Loads::Runs::AtOnce;
    v->load_sheet(file);
  }
  std::uintptr_t pane_textures = 9000;
  // A square picture of one grey, `side` pixels each way, written as a PNG at `file`.
  static void put_png(const fs::path& file, std::uint32_t side) {
    const app::image::Image img{side, side, std::vector<std::uint8_t>(side * side * 4, 200)};
    app::test::put_file(file, *app::image::png(img));
  }
  // A picture of 8 by 8 put in as the measure sheet to print last, and the frame that asks for
  // the set with it.
  void sheet_printed_last(const fs::path& file) {
    put_png(file, 8);
    put_in_sheet(file);
    v->sheet_last = true;
    frame();
  }
};

// "+" goes up to step 5 and then is off with its reason; "Fit width" is off at 0 and brings any
// other step back; "−" goes down to -3.
TEST_F(WorkOrder, ZoomButtonsAndTheirLimits) {
  open();
  EXPECT_TRUE(drawn(ui::Role::Button, "Fit width").state.disabled);
  EXPECT_EQ(tip_of("Fit width"), "Each page is as wide as the view already.");
  EXPECT_EQ(tip_of("+"), "Zoom in\u00A0(Ctrl+=)");
  for (int i = 0; i < 6; ++i) click("+");
  frame();
  EXPECT_EQ(v->work_order_ui.page_zoom, 5);
  EXPECT_TRUE(drawn(ui::Role::Button, "+").state.disabled);
  EXPECT_EQ(tip_of("+"), "The pages are as big as they go.");
  click("Fit width");
  frame();
  EXPECT_EQ(v->work_order_ui.page_zoom, 0);
  for (int i = 0; i < 4; ++i) click("\u2212");
  frame();
  EXPECT_EQ(v->work_order_ui.page_zoom, -3);
  EXPECT_TRUE(drawn(ui::Role::Button, "\u2212").state.disabled);
  EXPECT_EQ(tip_of("\u2212"), "The pages are as small as they go.");
  // The keys work on this screen too, Ctrl+0 among them.
  press(ui::Key::D0, ui::ctrl);
  frame();
  EXPECT_EQ(v->work_order_ui.page_zoom, 0);
  EXPECT_TRUE(v->order_view()) << "Ctrl+0 resets the zoom here, it doesn't go to the plan";
}

// In a small window with the largest text the header wraps, and its line under the buttons
// stays inside the right margin the buttons keep.
TEST_F(WorkOrder, TheLinesUnderTheHeaderKeepItsRightMargin) {
  display_width = 760;
  display_height = 520;
  w.scale = ui::Zoom{1.3f};
  installed = ui::install(look, w.scale);
  open();
  const ui::Drawn& back = drawn(ui::Role::Button, "Back to the plan");
  const ui::Drawn& line = drawn(
      ui::Role::Text, "Look it over before it goes to the installer: each page as it prints.");
  EXPECT_GT(line.rect.size.y, 1.5f * installed.body->FontSize) << "it wraps";
  EXPECT_LE(line.rect.min.x + line.rect.size.x, back.rect.min.x + back.rect.size.x + 0.5f);
}

// Every page is captioned and placed one under another, its top kept for the next frame; the
// Pages card's button scrolls its page to the top of the area, and a page that isn't there
// scrolls nothing.
TEST_F(WorkOrder, PagesPlacedAndScrolledTo) {
  open();
  ASSERT_TRUE(v->work_order_ui.preview && v->work_order_ui.preview->pages);
  const std::vector<report::Page>& pages = *v->work_order_ui.preview->pages;
  ASSERT_GE(pages.size(), 2u);
  ASSERT_EQ(v->work_order_ui.page_tops.size(), pages.size());
  for (std::size_t i = 1; i < pages.size(); ++i)
    EXPECT_GT(v->work_order_ui.page_tops[i], v->work_order_ui.page_tops[i - 1]);
  EXPECT_EQ(v->work_order_ui.page_tops[0], 0.0f);
  const std::string first = "Page 1: " + pages[0].title;
  const std::string second = "Page 2: " + pages[1].title;
  drawn(ui::Role::Text, first);
  const float before = drawn(ui::Role::Box, second).rect.min.y;
  const float top_1 = drawn(ui::Role::Text, first).rect.min.y;
  click("2  " + pages[1].title);
  frame();
  frame();
  EXPECT_FALSE(v->work_order_ui.scroll_to_page);
  const float after = drawn(ui::Role::Box, second).rect.min.y;
  EXPECT_NEAR(after, before - v->work_order_ui.page_tops[1], 1.0f);
  EXPECT_NEAR(drawn(ui::Role::Text, second).rect.min.y, top_1, 1.0f);
  v->work_order_ui.scroll_to_page = 99;
  frame();
  frame();
  EXPECT_FALSE(v->work_order_ui.scroll_to_page);
  EXPECT_NEAR(drawn(ui::Role::Box, second).rect.min.y, after, 0.5f);
}

// The set is built once and kept over idle frames; the page choice and the shop's heading build
// it again, and so does a change of the job.
TEST_F(WorkOrder, SetKeptUntilItsKeyChanges) {
  open();
  EXPECT_EQ(built(), 1u);
  for (int i = 0; i < 3; ++i) frame(1.0f);
  EXPECT_EQ(built(), 1u);
  v->shop = app::shop::Details{v->shop};
  frame();
  EXPECT_EQ(built(), 1u) << "the same details";
  v->shop.shop_name = "Floors & Co";
  frame();
  EXPECT_EQ(built(), 2u);
  ui::memory().set(ui::Memory::key(remembered::print_pages, v->top.path.string()),
                   report::Pages::RoomPlanOnly);
  frame();
  EXPECT_EQ(built(), 3u);
  EXPECT_EQ(v->work_order_ui.preview->pages->size(), 1u);
  v->mark(MarkOffer::Kind::HandedOff, true);
  frame();
  EXPECT_EQ(built(), 4u);
  frame();
  EXPECT_EQ(built(), 4u);
}

// What a page's replay drew is made once and copied while the zoom holds; a new zoom makes it
// again, and a new set starts afresh.
TEST_F(WorkOrder, ReplayKeptPerPageAndZoom) {
  open();
  ASSERT_TRUE(v->work_order_ui.preview && !v->work_order_ui.preview->drawn.empty());
  const std::uint32_t made = v->work_order_ui.preview->drawn[0].made;
  EXPECT_GE(made, 1u);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(v->work_order_ui.preview->drawn[0].made, made);
  click("+");
  frame();
  EXPECT_EQ(v->work_order_ui.preview->drawn[0].made, made + 1);
  v->shop.shop_name = "Floors & Co";
  frame();
  EXPECT_EQ(v->work_order_ui.preview->drawn[0].made, 1u);
}

// A job whose file didn't open: the sentence in place of the pages, no Pages card, and the cards'
// controls off with the reason.
TEST_F(WorkOrder, NothingToPrintWithoutAnEditor) {
  Top top;
  top.path = "/jobs/broken.json";
  v = Viewer::new_in(w, look, std::move(top),
                     std::unexpected(std::vector<std::string>{"The file isn't a job."}),
                     std::nullopt, job::Turn{});
  v->view.screen = window::JobView::WorkOrder;
  for (int i = 0; i < 3; ++i) frame();
  drawn(ui::Role::Text, "Nothing to print yet: the job doesn't solve, so there's no plan.");
  drawn(ui::Role::Heading, "What prints");
  drawn(ui::Role::Heading, "With the installer");
  EXPECT_FALSE(find(ui::Role::Heading, "Pages"));
  EXPECT_TRUE(drawn(ui::Role::Field, "All pages").state.disabled);
  EXPECT_TRUE(drawn(ui::Role::Button, "Save as PDF").state.disabled);
  EXPECT_EQ(tip_of("Save as PDF"), "This job's file didn't open. Go back to Jobs.");
  EXPECT_TRUE(drawn(ui::Role::Button, "Mark handed off").state.disabled);
  EXPECT_EQ(v->sheet_page_off(), "This job's file didn't open. Go back to Jobs.");
}

// Why the sheet can't print last, in order: a sheet file that is there but doesn't read is off
// with the pane's sentence, like no sheet at all; and its key only while it prints last.
TEST_F(WorkOrder, SheetPageOffAndKey) {
  open();
  app::test::TempDir dir;
  std::ofstream(dir / "fake.jpg", std::ios::binary) << "jpeg";
  put_png(dir / "sheet.png", 8);
  const std::uintmax_t bytes = fs::file_size(dir / "sheet.png");
  const struct {
    std::optional<fs::path> sheet;
    report::Pages pages;
    bool last;
    std::optional<std::string> off;
    bool key;
  } cases[] = {
      {std::nullopt, report::Pages::All, true,
       "This job has no measure sheet. Add one with Choose, on the View tab.", false},
      {dir / "fake.jpg", report::Pages::All, true,
       "This job's measure sheet (fake.jpg) can't be read: it may be damaged, or not a JPG or "
       "PNG. Replace it on the View tab.",
       false},
      {dir / "sheet.png", report::Pages::RoomPlanOnly, true, "Room plan only prints one page.",
       false},
      {dir / "sheet.png", report::Pages::All, false, std::nullopt, false},
      {dir / "sheet.png", report::Pages::All, true, std::nullopt, true},
  };
  for (const auto& c : cases) {
    put_in_sheet(c.sheet);
    v->print_pages = c.pages;
    v->sheet_last = c.last;
    EXPECT_EQ(v->sheet_page_off(), c.off);
    const std::optional<SheetKey> key = v->sheet_key_now();
    ASSERT_EQ(key.has_value(), c.key);
    if (key) {
      EXPECT_EQ(key->path, dir / "sheet.png");
      EXPECT_EQ(key->size, bytes);
    }
  }
  // The tick greys with the same words.
  put_in_sheet(dir / "fake.jpg");
  v->print_pages = report::Pages::All;
  for (int i = 0; i < 2; ++i) frame();
  EXPECT_TRUE(drawn(ui::Role::Check, "Measure sheet as the last page").state.disabled);
}

// The key read for one picture is not kept for another put in at the same path, even within the
// second: the set is built again with the new file's key at once.
TEST_F(WorkOrder, ANewPictureAtTheSamePathReadsTheKeyAgainAtOnce) {
  open();
  app::test::TempDir dir;
  sheet_printed_last(dir / "sheet.png");
  const std::uint32_t first = built();
  const std::uint32_t reads = v->work_order_ui.sheet_keys.reads;
  put_png(dir / "sheet.png", 16);
  put_in_sheet(dir / "sheet.png");
  frame(0.1f);
  EXPECT_EQ(v->work_order_ui.sheet_keys.reads, reads + 1);
  EXPECT_EQ(built(), first + 1);
}

// The cards' requests are carried out after the column is drawn: the page choice kept for the
// job, the sheet's tick, the hand-off mark set and taken off.
TEST_F(WorkOrder, CardsRequestsCarriedOut) {
  open();
  click("All pages");
  frame();
  click("Room plan only");
  frame();
  EXPECT_EQ(v->print_pages, report::Pages::RoomPlanOnly);
  EXPECT_EQ(ui::memory().get_or(ui::Memory::key(remembered::print_pages, v->top.path.string()),
                                report::Pages::All),
            report::Pages::RoomPlanOnly);
  drawn(ui::Role::Text, "The room plan as shown");
  EXPECT_TRUE(drawn(ui::Role::Check, "Measure sheet as the last page").state.disabled);
  click("Mark handed off");
  frame();
  ASSERT_TRUE(v->editor->job.handed_off);
  click("Take off the handed off mark");
  frame();
  EXPECT_FALSE(v->editor->job.handed_off);
}

// With the sheet printing last it is the last page; a changed sheet file builds the set again
// within a second, or at once when the window gains the focus; until then the key read is kept.
TEST_F(WorkOrder, AChangedSheetRebuildsWithinASecondOrOnFocus) {
  open();
  const std::size_t plain = v->work_order_ui.preview->pages->size();
  app::test::TempDir dir;
  const auto put_sheet = [&](std::uint32_t side) { put_png(dir / "sheet.png", side); };
  sheet_printed_last(dir / "sheet.png");
  const std::uint32_t first = built();
  EXPECT_EQ(v->work_order_ui.preview->pages->size(), plain + 1);
  EXPECT_FALSE(v->work_order_ui.preview->note);
  put_sheet(16);  // another size: another file
  frame(0.3f);
  EXPECT_EQ(built(), first) << "read less than a second ago";
  frame(0.8f);
  EXPECT_EQ(built(), first + 1);
  put_sheet(24);
  w.now.focused = false;
  frame(0.1f);
  EXPECT_EQ(built(), first + 1) << "losing the focus keeps the key";
  w.now.focused = true;
  frame(0.1f);
  EXPECT_EQ(built(), first + 2);
  // The sheet gone: the pages print without it and say why.
  fs::remove(dir / "sheet.png");
  frame(1.5f);
  EXPECT_EQ(v->work_order_ui.preview->pages->size(), plain);
  ASSERT_TRUE(v->work_order_ui.preview->note);
  drawn(ui::Role::Text, *v->work_order_ui.preview->note);
}

// The textures of the frame just drawn.
std::vector<std::uintptr_t> work_order_textures() {
  std::vector<std::uintptr_t> out;
  const ImDrawData* data = ImGui::GetDrawData();
  for (int l = 0; data && l < data->CmdListsCount; ++l)
    for (const ImDrawCmd& cmd : data->CmdLists[l]->CmdBuffer)
      if (cmd.ElemCount > 0) out.push_back(reinterpret_cast<std::uintptr_t>(cmd.TextureId));
  return out;
}

// The measure sheet put in to print last: the set with its page is made at once, but the pages
// shown before stay, under "Updating", while the sheet's picture is cut into tiles on its own
// load and those made textures one a frame, the window asked for each next frame; once the last
// tile is made the new set takes their place whole, its page drawing every tile. Taken out
// again, the set without it shows at once, and the textures go when the sheet stops printing.
TEST_F(WorkOrder, TheMeasureSheetPageShowsOnceItsPictureIsWhole) {
  open();
  const auto plain = v->work_order_ui.preview->pages;
  views::SheetTextures& sheet = views::sheet_textures();
  std::uintptr_t next = 600;
  sheet.uploads.make = [&next](std::string_view name, const app::image::Image& image) {
    return std::optional<ui::Texture>(
        ui::Texture{std::string(name), ++next, image.width, image.height});
  };
  sheet.uploads.largest = [] { return 1024u; };  // tiles of 512: two across the cut picture
  sheet.uploads.runs = app::photo_map::Loads::Runs::Held;
  sheet.uploads.tiles_a_frame = 1;
  sheet.uploads.upload_ms = 0.0;
  app::test::TempDir dir;
  const app::image::Image img{1200, 600, std::vector<std::uint8_t>(1200 * 600 * 4, 90)};
  app::test::put_file(dir / "sheet.png", *app::image::png(img));
  put_in_sheet(dir / "sheet.png");
  v->sheet_last = true;
  for (int i = 0; i < 2; ++i) {
    frame();
    EXPECT_EQ(v->work_order_ui.preview->pages, plain) << "the pages shown before stay";
    ASSERT_TRUE(v->work_order_ui.pending);
    drawn(ui::Role::Text, views::preview_updating);
  }
  ASSERT_TRUE(sheet.loads);
  ASSERT_EQ(sheet.loads->held(), 1u) << "asked for once";
  EXPECT_EQ(next, 600u) << "nothing made on the window's thread yet";
  sheet.loads->run_held(0);
  const int wakes = *w.wakes;
  frame();
  EXPECT_EQ(next, 601u);
  EXPECT_GT(*w.wakes, wakes) << "a tile still to make asks for the next frame";
  EXPECT_EQ(v->work_order_ui.preview->pages, plain);
  frame();
  EXPECT_EQ(next, 602u);
  ASSERT_EQ(v->work_order_ui.preview->pages->size(), plain->size() + 1);
  EXPECT_FALSE(v->work_order_ui.pending);
  EXPECT_FALSE(find(ui::Role::Text, views::preview_updating));
  v->work_order_ui.scroll_to_page = plain->size();
  for (int i = 0; i < 3; ++i) frame();
  const std::vector<std::uintptr_t> textures = work_order_textures();
  for (const std::uintptr_t id : {601u, 602u})
    EXPECT_NE(std::find(textures.begin(), textures.end(), id), textures.end()) << id;
  EXPECT_EQ(next, 602u) << "made once";

  const std::size_t before = ui::given_up().size();
  v->sheet_last = false;
  frame();
  EXPECT_EQ(v->work_order_ui.preview->pages->size(), plain->size());
  const std::vector<std::uintptr_t> given = ui::given_up();
  EXPECT_EQ(
      std::vector<std::uintptr_t>(given.begin() + static_cast<std::ptrdiff_t>(before), given.end()),
      (std::vector<std::uintptr_t>{601, 602}));
}

// An idle Work order asks for no frames.
TEST_F(WorkOrder, AnIdleScreenAsksForNoFrames) {
  open();
  move({5.0f, 890.0f});
  for (int i = 0; i < 3; ++i) frame(1.0f);
  w.repaints.clear();
  ui::take_repaint();
  for (int i = 0; i < 5; ++i) frame(1.0f);
  EXPECT_TRUE(w.repaints.empty());
  EXPECT_EQ(ui::take_repaint(), std::nullopt);
}

// The set made on the worker, held here until the test runs it: a frame asks and draws without
// building; the last pages stay on show, faded, with "Updating"; a request replaced before it
// starts is never made, and a set asked for a key the pages shown fit again is dropped.
TEST_F(WorkOrder, TheLastPagesStayUnderUpdatingUntilTheNewestSetIsMade) {
  open_sample("2026-10-02_main-floor");
  v->view.screen = window::JobView::WorkOrder;
  v->work_order_ui.making = std::make_unique<Newest<PrintSaid>>(WorkRuns::Held);
  Newest<PrintSaid>& making = *v->work_order_ui.making;
  frame();
  EXPECT_TRUE(making.held()) << "the frame didn't build the set";
  EXPECT_EQ(built(), 0u);
  drawn(ui::Role::Text, views::preview_updating);
  ASSERT_TRUE(making.run_held());
  frame();
  EXPECT_EQ(built(), 1u);
  EXPECT_FALSE(find(ui::Role::Text, views::preview_updating));
  const auto pages = v->work_order_ui.preview->pages;
  ASSERT_TRUE(pages && !pages->empty());
  const std::string first = "Page 1: " + pages->front().title;

  v->shop.shop_name = "Floors & Co";
  frame();
  EXPECT_TRUE(making.held()) << "the frame didn't build the set";
  EXPECT_EQ(v->work_order_ui.preview->pages, pages) << "the last pages stay on show";
  drawn(ui::Role::Text, views::preview_updating);
  drawn(ui::Role::Text, first);
  v->shop.shop_name = "Floors & Sons";
  frame();
  ASSERT_TRUE(making.run_held());
  EXPECT_FALSE(making.run_held()) << "the request for \"Floors & Co\" was dropped unmade";
  frame();
  EXPECT_EQ(built(), 2u);
  EXPECT_EQ(v->work_order_ui.preview->key.shop.shop_name, "Floors & Sons");
  EXPECT_FALSE(find(ui::Role::Text, views::preview_updating));

  v->shop.shop_name = "Floors & Daughters";
  frame();
  v->shop.shop_name = "Floors & Sons";
  frame();
  EXPECT_FALSE(find(ui::Role::Text, views::preview_updating)) << "the pages shown fit again";
  ASSERT_TRUE(making.run_held());
  frame();
  EXPECT_EQ(built(), 2u) << "the set made for \"Floors & Daughters\" is never shown";
  EXPECT_EQ(v->work_order_ui.preview->key.shop.shop_name, "Floors & Sons");
}

// The job closed while its set is being made: the worker reads only the copy it was given.
TEST_F(WorkOrder, ClosingTheJobWhileItsSetIsMadeIsSafe) {
  open_sample("2026-10-02_main-floor");
  v->view.screen = window::JobView::WorkOrder;
  v->work_order_ui.making = std::make_unique<Newest<PrintSaid>>(WorkRuns::Held);
  frame();
  const std::unique_ptr<Newest<PrintSaid>> making = std::move(v->work_order_ui.making);
  v.reset();
  ASSERT_TRUE(making->run_held());
  const std::optional<PrintSaid> made = making->take();
  ASSERT_TRUE(made);
  ASSERT_TRUE(made->first.has_value()) << made->first.error();
  EXPECT_FALSE(made->first->pages.empty());
}

}  // namespace
}  // namespace grimsell
