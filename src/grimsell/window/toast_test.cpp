// The toast's life and placement: how long each kind of toast stays, the Seams view's locked-room
// words, and where the toast sits over the scale bar and the legend; then the toast drawn over a
// job window frame by frame: its buttons and what they do, its life, and the window going quiet
// once it is gone.
#include "grimsell/window/toast.hpp"
#include "grimsell/window/toast_fit.hpp"

#include "app/test_dir_test.hpp"
#include "grimsell/services/printing.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/viewer.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace grimsell {
namespace {

// A message that says back what was typed can be any length; the toast shows its start, never
// half a character.
TEST(ToastWords, ALongMessageIsCutToItsStartAtACharactersEnd) {
  std::string accents;
  for (int i = 0; i < 1001; ++i) accents += "\xc3\xa9";
  const std::string ellipsis = "\u2026";
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {
      {"Saved.", "Saved."},
      {std::string(toasts::words_most, '7'), std::string(toasts::words_most, '7')},
      {std::string(20000, '7') + ": type W x L, like 12'0 x 12'0",
       std::string(toasts::words_most, '7') + ellipsis},
      {accents, accents.substr(0, 2000) + ellipsis},
      {"a" + accents, "a" + accents.substr(0, 1998) + ellipsis},
  };
  for (const auto& c : cases) EXPECT_EQ(toasts::shown_words(c.message), c.shown);
}

TEST(ToastLife, ByLengthMarkFileAndFailure) {
  auto toast = [](std::string text, bool file = false, bool mark = false, bool failed = false) {
    Toast t;
    t.text = std::move(text);
    if (file) t.file = "/jobs/a.pdf";
    if (mark) t.mark = MarkOffer{};
    t.failed = failed;
    return t;
  };
  std::string accented;
  for (int i = 0; i < 20; ++i) accented += "\xc3\xa9";
  const struct {
    const char* name;
    Toast toast;
    std::optional<double> life;
  } cases[] = {
      {"20 characters", toast(std::string(20, 'a')), 5.0},
      {"160 characters", toast(std::string(160, 'a')), 12.0},
      {"longer", toast(std::string(400, 'a')), 12.0},
      // Characters, not bytes: 20 two-byte letters live as long as 20 plain ones.
      {"20 accented", toast(accented), 5.0},
      {"with a file", toast("Saved a.pdf, next to the job.", true), 12.0},
      {"with a mark", toast("x", false, true), 12.0},
      {"failure", toast("Not saved.", false, false, true), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> got = toasts::life(c.toast);
    ASSERT_EQ(got.has_value(), c.life.has_value());
    if (got) {
      EXPECT_NEAR(*got, *c.life, 1e-9);
    }
  }
}

TEST(ToastLife, TheSeamsViewNamesTheMenuForTheLockedHint) {
  const std::string locked(locked_words);
  EXPECT_EQ(toasts::seams_words(locked, true),
            "A room in it is locked: pick it and unlock it first (Edit > Lock or unlock).");
  EXPECT_EQ(toasts::seams_words(locked, false), locked);
  EXPECT_EQ(toasts::seams_words("Turned.", true), "Turned.");
}

TEST(ToastPlace, AboveTheHigherOfScaleBarAndLegend) {
  const ui::Rect pane{{100, 50}, {800, 600}};  // bottom at 650
  const toasts::Gaps gaps{4, 16};
  const struct {
    const char* name;
    std::optional<ui::Rect> scale, legend;
    float bottom;
  } cases[] = {
      {"nothing under", std::nullopt, std::nullopt, 634},
      {"scale bar", ui::Rect{{120, 600}, {100, 30}}, std::nullopt, 592},
      {"legend higher", ui::Rect{{120, 600}, {100, 30}}, ui::Rect{{700, 500}, {150, 140}}, 492},
      {"legend outside the pane", std::nullopt, ui::Rect{{1000, 500}, {150, 140}}, 634},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const toasts::Place p = toasts::place(pane, gaps, 1.0f, false, c.scale, c.legend);
    EXPECT_FLOAT_EQ(p.bottom, c.bottom);
    EXPECT_FLOAT_EQ(p.centre_x, 500);
    EXPECT_FLOAT_EQ(p.avail, 800 - 32 - 30);
    EXPECT_FLOAT_EQ(p.widest, 560);
  }
  // A narrow room keeps 120 points across; a toast with a file may be 680 wide.
  const toasts::Place narrow = toasts::place({{0, 0}, {100, 300}}, gaps, 0.0f, true, {}, {});
  EXPECT_FLOAT_EQ(narrow.avail, 120);
  EXPECT_FLOAT_EQ(narrow.widest, 680);
}

// "isn't there any more" only for a file that is really gone; any other failure keeps its words.
TEST(ToastWords, ShowInFolderFailureAndButtonLabels) {
  const std::filesystem::path here = std::filesystem::temp_directory_path();
  EXPECT_EQ(toasts::folder_failure(here / "grimsell-no-such.pdf", "No such file or directory"),
            "The folder didn't open (" + (here / "grimsell-no-such.pdf").string() +
                " isn't there any more).");
  EXPECT_EQ(toasts::folder_failure(here, "gdbus couldn't be started"),
            "The folder didn't open (gdbus couldn't be started).");
  using K = ToastAct::Kind;
  EXPECT_EQ((ToastAct{K::ShowInFolder, 0}.text()), "Show in file manager");
  EXPECT_EQ((ToastAct{K::Mark, 1}.text()), "Mark handed off");
  EXPECT_EQ((ToastAct{K::Mark, 0}.text()), "Mark quoted");
  EXPECT_EQ((ToastAct{K::Step, 1}.text()), "Redo");
  EXPECT_EQ((ToastAct{K::Dismiss, 0}.text()), "Dismiss");
}

// ---- The toast over a job window ------------------------------------------------------------

namespace fs = std::filesystem;

struct ToastLauncher final : launch::Launcher {
  std::vector<fs::path> opened, shown;
  std::optional<std::string> fails;  // the words every call fails with
  bool runs = false;                 // what it starts runs on, until the test ends it
  services::Ending ending;
  launch::Opened started() {
    if (fails) return std::unexpected(*fails);
    if (runs) ending = services::Ending::running();
    return ending;
  }
  launch::Opened open(const fs::path& file) override {
    opened.push_back(file);
    return started();
  }
  launch::Opened show_in_folder(const fs::path& file) override {
    shown.push_back(file);
    return started();
  }
};

// The job window on the main-floor sample, drawn frame by frame with a fake launcher and clock.
struct Toasts : ::testing::Test, ui::testing::Harness {
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();
  ToastLauncher launcher;
  app::test::TempDir dir;
  bool toast_hovered = false;  // the pointer was on the toast, as the toolkit saw it last frame

  Toasts() {
    launch::use(&launcher);
    fixed_now = 1790000000;  // 2026-09-21
    draw = [this] {
      v->show(w);
      toast_hovered = false;
      if (v->toast) {
        ImGui::Begin("toast");
        toast_hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows);
        ImGui::End();
      }
    };
    std::ifstream in(std::string(GRIMSELL_SAMPLES) + "/2026-10-02_main-floor.json",
                     std::ios::binary);
    auto job = job::Job::from_json(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_TRUE(job.has_value());
    auto solved = solve::solve_with(*job, job->values({}));
    EXPECT_TRUE(solved.has_value());
    v->look = app::theme::Look::load().value();
    v->editor = std::make_unique<plan::Editor>(
        plan::Editor::with_shop(*std::move(job), *std::move(solved), {}));
    v->top.path = dir / "2026-10-02_main-floor.json";
    frame();
  }
  ~Toasts() override {
    launch::use(nullptr);
    fixed_now.reset();
  }
  plan::Editor& editor() { return *v->editor; }
  // Frames until the toast has slid into place.
  void settle() {
    for (int i = 0; i < 10; ++i) frame();
  }
  // The toast's button of that name: the top bar has its own Undo and Redo, at the window's top.
  const ui::Drawn* toast_button(std::string_view label) const {
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Button && d.label == label && d.rect.min.y > 200.0f) return &d;
    return nullptr;
  }
  bool button(std::string_view label) const { return toast_button(label) != nullptr; }
  // The tip given to the toast's button.
  std::string toast_tip(std::string_view label) const {
    const ui::Drawn* b = toast_button(label);
    if (b == nullptr) return "no control";
    for (const ui::Drawn& t : tips)
      if (t.rect == b->rect) return t.label;
    return "no tip";
  }
  // Presses the toast's button in its middle.
  void press(std::string_view label) {
    const ui::Drawn* b = toast_button(label);
    ASSERT_NE(b, nullptr) << label;
    const ui::Rect r = b->rect;
    press_at({r.min.x + r.size.x / 2, r.min.y + r.size.y / 2});
  }
  bool words(std::string_view text) const { return find(ui::Role::Text, text) != nullptr; }
  // The repaint the window asked for last frame, none when it asked for none.
  std::optional<double> asked() {
    std::optional<double> last;
    if (!w.repaints.empty()) last = w.repaints.back();
    w.repaints.clear();
    return last;
  }
};

TEST_F(Toasts, AMovesToastOffersUndoWhichTurnsIntoRedoUntilTheCountsChange) {
  ASSERT_EQ(editor().move_groups({0}, 16, 0), std::nullopt);
  settle();
  ASSERT_TRUE(v->message);
  EXPECT_TRUE(words(*v->message));
  ASSERT_TRUE(button("Undo"));
  EXPECT_EQ(toast_tip("Undo"), "Undo that\u00A0(Ctrl+Z)");
  const std::size_t steps = editor().undo_steps.size();
  press("Undo");
  EXPECT_EQ(editor().undo_steps.size(), steps - 1) << "one click undoes one step";
  ASSERT_TRUE(v->message);
  EXPECT_EQ(v->message->rfind("Undid: ", 0), 0u);
  settle();
  ASSERT_TRUE(button("Redo"));
  EXPECT_FALSE(button("Undo"));
  EXPECT_EQ(toast_tip("Redo"), "Do it again\u00A0(Shift+Ctrl+Z)");
  // A change that writes no sentence leaves the words but makes Redo mean something else.
  const std::string said = *v->message;
  ASSERT_TRUE(editor().set_quoted("2026-09-21"));
  frame();
  EXPECT_TRUE(words(said));
  EXPECT_FALSE(button("Redo"));
}

TEST_F(Toasts, AnOrdinaryToastLeavesAfterItsLifeAndTheIdleWindowAsksNoRepaint) {
  v->message = std::string(20, 'x');  // 20 characters: 5 s
  frame();
  EXPECT_EQ(asked(), 0.0) << "it slides in";
  frame(0.2f);
  const std::optional<double> left = asked();
  ASSERT_TRUE(left);
  EXPECT_NEAR(*left, 5.0 - 0.2, 1e-3) << "once in place, one repaint at the moment it expires";
  EXPECT_TRUE(words(std::string(20, 'x')));
  // The same words written again, with no offer, keep the toast and its time.
  v->message = std::string(20, 'x');
  frame(4.0f);
  EXPECT_TRUE(v->toast);
  frame(1.0f);
  EXPECT_FALSE(v->toast);
  EXPECT_EQ(v->message, std::nullopt) << "the message line goes with it";
  EXPECT_FALSE(words(std::string(20, 'x')));
  asked();
  ui::take_repaint();
  for (int i = 0; i < 5; ++i) frame(1.0f);
  EXPECT_EQ(asked(), std::nullopt);
  EXPECT_EQ(ui::take_repaint(), std::nullopt);
}

TEST_F(Toasts, AFailureStaysUntilDismissed) {
  v->fail("The shop setting wasn't saved.");
  frame();
  asked();
  frame(60.0f);
  EXPECT_EQ(asked(), std::nullopt) << "a failure has no life to wait for";
  settle();
  ASSERT_TRUE(v->toast);
  EXPECT_TRUE(v->toast->failed);
  EXPECT_FALSE(v->message_failed) << "the toast took the flag";
  EXPECT_EQ(toast_tip("Dismiss"), "Close this message");
  press("Dismiss");
  EXPECT_EQ(v->message, std::nullopt);
  EXPECT_FALSE(v->toast);
}

TEST_F(Toasts, TheSavedPDFsToastOpensItShowsItAndSaysWhyNot) {
  const fs::path pdf = dir / "2026-10-02_main-floor.pdf";
  std::ofstream(pdf) << "%PDF";
  const struct {
    const char* label;
    std::optional<std::string> fails;
    bool gone;
    std::string said;            // the failure on the message line, empty: none
    std::optional<bool> ends{};  // started, it runs on, then ends well or badly
  } cases[] = {
      {"Open", std::nullopt, false, ""},
      {"Show in file manager", std::nullopt, false, ""},
      {"Open", "xdg-open couldn't be started", false,
       "The PDF didn't open (xdg-open couldn't be started)."},
      {"Show in file manager", "gdbus couldn't be started", false,
       "The folder didn't open (gdbus couldn't be started)."},
      {"Show in file manager", "No such file or directory", true,
       "The folder didn't open (" + pdf.string() + " isn't there any more)."},
      // Started, the opener finds nothing to open it with: said once it has ended, never taken
      // for a success.
      {"Open", std::nullopt, false, "The PDF didn't open (no PDF viewer opened it).", false},
      {"Show in file manager", std::nullopt, false,
       "The folder didn't open (no file manager opened it).", false},
      {"Open", std::nullopt, false, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " " << c.said);
    if (!c.gone) std::ofstream(pdf) << "%PDF";
    launcher = {};
    launcher.fails = c.fails;
    launcher.runs = c.ends.has_value();
    v->message = "Saved 2026-10-02_main-floor.pdf, next to the job.";
    v->last_pdf = pdf;
    frame();
    ASSERT_TRUE(v->toast);
    EXPECT_EQ(v->toast->file, pdf);
    EXPECT_EQ(v->last_pdf, std::nullopt) << "moved into the toast";
    EXPECT_EQ(toasts::life(*v->toast), 12.0);
    settle();
    EXPECT_TRUE(button("Open"));
    EXPECT_EQ(toast_tip("Open"), "Open it in your PDF viewer");
    if (c.gone) fs::remove(pdf);
    press(c.label);
    EXPECT_EQ(launcher.opened.size() + launcher.shown.size(), 1u) << "one act a click";
    if (c.ends) {
      frame();
      EXPECT_FALSE(v->message_failed) << "nothing is said while it runs";
      launcher.ending.ended(*c.ends);
      frame();
    }
    if (c.said.empty()) {
      EXPECT_TRUE(v->toast) << "the toast stays";
      EXPECT_FALSE(v->message_failed);
    } else {
      EXPECT_EQ(v->message, c.said);
      frame();
      ASSERT_TRUE(v->toast);
      EXPECT_TRUE(v->toast->failed) << "the failure comes up as a toast of its own";
    }
    v->message.reset();
    frame();
  }
}

TEST_F(Toasts, TheHandedOffOfferMarksTheJobAndSaysSo) {
  v->message = "The work order is open in your PDF viewer: choose File, then Print, there.";
  v->mark_offer = MarkOffer{};
  settle();
  ASSERT_TRUE(button("Mark handed off"));
  EXPECT_EQ(toast_tip("Mark handed off"),
            "Mark the job handed off, if the work order goes to the installer now");
  press("Mark handed off");
  EXPECT_EQ(editor().job.handed_off, "2026-09-21");
  EXPECT_EQ(v->message, "Marked handed off 09-21-2026. Jobs lists it under With someone else.");
  frame();
  EXPECT_FALSE(button("Mark handed off")) << "a new toast, with nothing left to mark";
}

TEST_F(Toasts, AnOfferWithTheSameWordsStartsANewToast) {
  v->message = "Saved.";
  frame();
  const double first = v->toast->shown_at;
  frame(1.0f);
  v->message = "Saved.";
  v->undo_offer = UndoOffer::Undo;
  frame();
  EXPECT_GT(v->toast->shown_at, first);
  EXPECT_EQ(asked(), 0.0) << "it slides in again";
}

TEST_F(Toasts, ButtonsGoUnderWordsThatWouldBeTooNarrowBesideThem) {
  const struct {
    float width;
    bool under;
  } cases[] = {{1600, false}, {400, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    display_width = c.width;
    v->message = "Saved 2026-10-02_main-floor.pdf, next to the job, where the jobs are.";
    v->last_pdf = dir / "a.pdf";
    settle();
    const ui::Drawn* said = find(ui::Role::Text, *v->message);
    const ui::Drawn* open = find(ui::Role::Button, "Open");
    const ui::Drawn* show = find(ui::Role::Button, "Show in file manager");
    ASSERT_TRUE(said && open && show);
    if (c.under) {
      EXPECT_GE(open->rect.min.y, said->rect.min.y + said->rect.size.y);
      const std::optional<ui::Rect> box = ui::window_rect("toast");
      ASSERT_TRUE(box);
      EXPECT_NEAR(show->rect.min.x + show->rect.size.x, box->min.x + box->size.x - 14, 1.0)
          << "right-aligned within the toast's 14-point margin";
    } else {
      EXPECT_GT(open->rect.min.x, said->rect.min.x + said->rect.size.x);
      EXPECT_NEAR(open->rect.min.y + open->rect.size.y / 2,
                  said->rect.min.y + said->rect.size.y / 2, 1.0)
          << "the buttons sit level with the words";
    }
    v->message.reset();
    frame();
  }
}

TEST_F(Toasts, TheToastSitsAtTheFootOfThePlanPane) {
  v->message = "Text size: Large.";
  settle();
  ASSERT_TRUE(v->pane_rect);
  const ui::Rect pane = *v->pane_rect;
  const std::optional<ui::Rect> at = ui::window_rect("toast");
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->min.y + at->size.y, pane.min.y + pane.size.y - v->look.space_4, 0.5);
  EXPECT_NEAR(at->min.x + at->size.x / 2, pane.min.x + pane.size.x / 2, 0.5);
  // Without the pane (the Quote view) it sits at the foot of the window.
  v->view.screen = window::JobView::Quote;
  v->message = "Text size: Larger.";
  settle();
  const std::optional<ui::Rect> over = ui::window_rect("toast");
  ASSERT_TRUE(over);
  EXPECT_NEAR(over->min.y + over->size.y, display_height - v->look.space_4, 0.5);
}

TEST_F(Toasts, OnlyAToastWithButtonsOrLongWordsTakesThePointer) {
  std::string long_words;
  for (int i = 0; i < 400; ++i) long_words += "word ";
  const struct {
    const char* name;
    std::string words;
    bool failed;
    bool takes;
  } cases[] = {
      {"short words", "Text size: Large.", false, false},
      {"a failure with Dismiss", "Not saved.", true, true},
      {"seven rows or more", long_words, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.failed) {
      v->fail(c.words);
    } else {
      v->message = c.words;
    }
    settle();
    const std::optional<ui::Rect> at = ui::window_rect("toast");
    ASSERT_TRUE(at);
    move({at->min.x + at->size.x / 2, at->min.y + at->size.y / 2});
    frame();
    EXPECT_EQ(toast_hovered, c.takes);
    ImGui::GetIO().MousePos = {-1, -1};
    v->message.reset();
    frame();
  }
}

TEST_F(Toasts, LongWordsScrollWithinSixRows) {
  auto high = [this](std::size_t words) {
    std::string text;
    for (std::size_t i = 0; i < words; ++i) text += "word ";
    v->message = text;
    settle();
    const std::optional<ui::Rect> at = ui::window_rect("toast");
    v->message.reset();
    frame();
    return at ? at->size.y : 0.0f;
  };
  const float short_one = high(3);
  const float long_one = high(400);
  EXPECT_GT(long_one, short_one);
  EXPECT_EQ(high(800), long_one) << "both show six rows and scroll the rest";
}

// On the plan the toast rises clear of the scale bar and the product legend the pane painted;
// in the Quote view, which paints neither, it sits at the window's foot.
struct ToastsOverThePlan : ::testing::Test, test_samples::WindowFrames {};

TEST_F(ToastsOverThePlan, TheToastSitsAboveTheScaleBarAndTheLegend) {
  open_sample("2026-11-09_two-floors");
  for (int i = 0; i < 3; ++i) frame();
  v->message = "Text size: Large.";
  for (int i = 0; i < 10; ++i) frame();
  ASSERT_TRUE(v->scale_bar);
  ASSERT_TRUE(v->legend_box) << "two floors have a legend";
  const float higher = std::min(v->scale_bar->min_y, v->legend_box->min.y);
  const std::optional<ui::Rect> at = ui::window_rect("toast");
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->min.y + at->size.y, higher - std::max(look.space_2, 8.0f), 0.5);

  v->view.screen = window::JobView::Quote;
  v->message = "Text size: Larger.";
  for (int i = 0; i < 10; ++i) frame();
  ASSERT_TRUE(v->scale_bar) << "the slot keeps the last plan frame's";
  const std::optional<ui::Rect> over = ui::window_rect("toast");
  ASSERT_TRUE(over);
  EXPECT_NEAR(over->min.y + over->size.y, display_height - look.space_4, 0.5);
}

// What a toast offers reads apart from its words: Open, Show in file manager, the mark and the
// step in the strong face and the action colour; Dismiss, which only closes it, in the toast's
// own face and ink.
TEST_F(ToastsOverThePlan, TheOffersAreStrongInTheActionColourAndDismissIsPlain) {
  open_sample("2026-10-02_main-floor");
  frame();
  v->fail("The printed set wasn't saved.");
  v->last_pdf = "/jobs/a.pdf";
  v->mark_offer = MarkOffer{};
  v->undo_offer = UndoOffer::Undo;
  for (int i = 0; i < 10; ++i) frame();
  ASSERT_TRUE(v->toast);
  const app::theme::Palette& palette = ui::shown_palette(look, installed);
  ImFont* const strong =
      controls::font_of({look, palette, installed.zoom, &installed}, look.type_ramp.strong).font;
  ImFont* const plain = ImGui::GetIO().FontDefault;
  ASSERT_NE(strong, plain) << "the strong face is a bake of its own";
  const struct {
    const char* label;
    bool offer;
  } cases[] = {{"Open", true},
               {"Show in file manager", true},
               {"Mark handed off", true},
               {"Undo", true},
               {"Dismiss", false}};
  // Whether the face's glyph of the letter is drawn inside the rectangle: each glyph's corners
  // carry its own place in the font atlas.
  const auto drawn_in = [](ImFont* font, char letter, const ui::Rect& r) {
    const ImFontGlyph* g = font->FindGlyphNoFallback(static_cast<ImWchar>(letter));
    if (g == nullptr) return false;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l)
      for (const ImDrawVert& at : data->CmdLists[l]->VtxBuffer)
        if (at.pos.x >= r.min.x && at.pos.x <= r.min.x + r.size.x && at.pos.y >= r.min.y &&
            at.pos.y <= r.min.y + r.size.y && at.uv.x == g->U0 && at.uv.y == g->V0)
          return true;
    return false;
  };
  const std::optional<ui::Rect> box = ui::window_rect("toast");
  ASSERT_TRUE(box);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto button = std::find_if(drawn.begin(), drawn.end(), [&](const ui::Drawn& d) {
      return d.role == ui::Role::Button && d.label == c.label && d.rect.min.y >= box->min.y;
    });
    ASSERT_NE(button, drawn.end());
    EXPECT_EQ(drawn_in(strong, c.label[0], button->rect), c.offer);
    EXPECT_EQ(drawn_in(plain, c.label[0], button->rect), !c.offer);
    const std::vector<ImU32> colours = ui::testing::colours_in(button->rect);
    const auto has = [&](app::theme::Rgba colour) {
      return std::ranges::count(colours, ui::colour_u32(colour)) > 0;
    };
    EXPECT_EQ(has(palette.toast_action), c.offer);
    EXPECT_EQ(has(palette.warn_ink), !c.offer) << "a failure's ink";
  }

  // Under words too narrow beside them, the row is measured in the faces it is drawn in, so it
  // ends where the words end, at the toast's margin.
  v->message.reset();
  frame();
  display_width = 650;
  v->message = "Saved 2026-10-02_main-floor.pdf, next to the job, where the jobs are.";
  v->last_pdf = "/jobs/a.pdf";
  for (int i = 0; i < 10; ++i) frame();
  const ui::Drawn* said = find(ui::Role::Text, *v->message);
  const ui::Drawn* open = find(ui::Role::Button, "Open");
  const ui::Drawn* show = find(ui::Role::Button, "Show in file manager");
  const std::optional<ui::Rect> under = ui::window_rect("toast");
  ASSERT_TRUE(said && open && show && under);
  ASSERT_GE(open->rect.min.y, said->rect.min.y + said->rect.size.y) << "the buttons go under";
  EXPECT_NEAR(show->rect.min.x + show->rect.size.x, said->rect.min.x + said->rect.size.x, 1.0)
      << "the row ends where the words do";
  EXPECT_NEAR(show->rect.min.x + show->rect.size.x, under->min.x + under->size.x - 14, 1.0);
}

// In the Work order and Quote views Tab goes on from the view's controls to the toast's: each of
// its buttons shows the keyboard's ring whole, inside the toast and the window and never clipped,
// at Normal and at Large, and Enter presses the ringed one.
TEST_F(ToastsOverThePlan, TabReachesTheToastsButtonsEachRingedWhole) {
  ToastLauncher launcher;
  launch::use(&launcher);
  const std::unique_ptr<ToastLauncher, void (*)(ToastLauncher*)> used(
      &launcher, [](ToastLauncher*) { launch::use(nullptr); });
  const ImU32 accent = ui::colour_u32(look.light.accent);
  // The bounds of the ring's ink round the control, each piece of it inside the clip it is
  // drawn under; none when no ring is drawn round it or a piece is clipped.
  const auto ring_round = [accent](const ui::Rect& r) -> std::optional<ui::Rect> {
    const float reach = 8.0f;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l) {
      const ImDrawList& list = *data->CmdLists[l];
      for (const ImDrawCmd& cmd : list.CmdBuffer)
        for (unsigned i = cmd.IdxOffset; i < cmd.IdxOffset + cmd.ElemCount; ++i) {
          const ImDrawVert& at = list.VtxBuffer[list.IdxBuffer[i] + cmd.VtxOffset];
          if (at.col != accent || at.pos.x < r.min.x - reach ||
              at.pos.x > r.min.x + r.size.x + reach || at.pos.y < r.min.y - reach ||
              at.pos.y > r.min.y + r.size.y + reach)
            continue;
          // A line's smoothing takes its ink a pixel past its own edge, which its clip cuts.
          constexpr float edge = 1.5f;
          if (at.pos.x < cmd.ClipRect.x - edge || at.pos.x > cmd.ClipRect.z + edge ||
              at.pos.y < cmd.ClipRect.y - edge || at.pos.y > cmd.ClipRect.w + edge)
            return std::nullopt;
          x0 = std::min(x0, at.pos.x);
          y0 = std::min(y0, at.pos.y);
          x1 = std::max(x1, at.pos.x);
          y1 = std::max(y1, at.pos.y);
        }
    }
    if (x0 > x1) return std::nullopt;
    return ui::Rect{{x0, y0}, {x1 - x0, y1 - y0}};
  };
  const auto inside = [](const ui::Rect& in, const ui::Rect& out) {
    return in.min.x >= out.min.x && in.min.y >= out.min.y &&
           in.min.x + in.size.x <= out.min.x + out.size.x &&
           in.min.y + in.size.y <= out.min.y + out.size.y;
  };
  for (const auto& [size, view] : {std::pair{0u, ui::Key::D3}, std::pair{1u, ui::Key::D3},
                                   std::pair{0u, ui::Key::D2}, std::pair{1u, ui::Key::D2}}) {
    SCOPED_TRACE(testing::Message() << (size == 0 ? "Normal" : "Large") << " "
                                    << (view == ui::Key::D3 ? "Work order" : "Quote"));
    w.scale = ui::Zoom{ui::zoom_levels[size]};
    installed = ui::install(look, w.scale);
    open_sample("2026-11-09_two-floors");
    frame();
    press(view, ui::ctrl);
    frame();
    ASSERT_TRUE(v->order_view() || v->quote_view());
    // Every button a toast offers: a failure's, with a file, a mark and a step.
    v->fail("The printed set wasn't saved.");
    v->last_pdf = "/jobs/a.pdf";
    v->mark_offer = MarkOffer{};
    v->undo_offer = UndoOffer::Undo;
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_TRUE(v->toast);
    const std::optional<ui::Rect> toast = ui::window_rect("toast");
    ASSERT_TRUE(toast);
    const ui::Rect window{{0, 0},
                          {static_cast<float>(display_width), static_cast<float>(display_height)}};
    // The toast's button of this name, held by the keyboard with its ring; the Work order's
    // side card has a Mark handed off of its own.
    const auto held = [&](std::string_view label) -> const ui::Drawn* {
      for (const ui::Drawn& d : drawn)
        if (d.role == ui::Role::Button && d.label == label && d.rect.min.y >= toast->min.y &&
            d.state.focused && ui::keyboard_shown())
          return &d;
      return nullptr;
    };
    for (const char* label :
         {"Open", "Show in file manager", "Mark handed off", "Undo", "Dismiss"}) {
      SCOPED_TRACE(label);
      for (int i = 0; i < 200 && held(label) == nullptr; ++i) {
        press(ui::Key::Tab);
        frame();
      }
      ASSERT_TRUE(held(label)) << "reached by Tab";
      const ui::Rect button = held(label)->rect;
      const std::optional<ui::Rect> ring = ring_round(button);
      ASSERT_TRUE(ring) << "a ring, none of it clipped";
      // Along the button's four edges, inside them: the smoothing's pixel aside.
      EXPECT_TRUE(inside(*ring, {{button.min.x - 1.5f, button.min.y - 1.5f},
                                 {button.size.x + 3.0f, button.size.y + 3.0f}}));
      EXPECT_TRUE(inside({{button.min.x + 1.5f, button.min.y + 1.5f},
                          {button.size.x - 3.0f, button.size.y - 3.0f}},
                         *ring))
          << "round the whole button";
      EXPECT_TRUE(inside(*ring, *toast)) << "inside the toast";
      EXPECT_TRUE(inside(*ring, window)) << "inside the window";
      // The label stands clear of the ring, above and below: drawn whole and centred in the row,
      // never from the toolkit's margin down and cut off at the button's foot.
      const app::theme::Palette& palette = ui::shown_palette(look, installed);
      const ImU32 ink = ui::colour_u32(std::string_view(label) == "Dismiss" ? palette.warn_ink
                                                                            : palette.toast_action);
      const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
      float top = 1e9f, foot = -1e9f;
      const ImDrawData* data = ImGui::GetDrawData();
      for (int l = 0; l < data->CmdListsCount; ++l)
        for (const ImDrawVert& at : data->CmdLists[l]->VtxBuffer)
          if (at.col == ink && (at.uv.x != white.x || at.uv.y != white.y) &&
              inside({{at.pos.x, at.pos.y}, {0, 0}}, button)) {
            top = std::min(top, at.pos.y);
            foot = std::max(foot, at.pos.y);
          }
      ASSERT_LE(top, foot) << "the label is drawn";
      const float clear = w.scale.px(static_cast<float>(palette.focus_ring)) + 1.0f;
      EXPECT_GE(top - button.min.y, clear);
      EXPECT_GE(button.min.y + button.size.y - foot, clear);
    }
    // Enter presses the button holding the ring.
    for (int i = 0; i < 200 && held("Open") == nullptr; ++i) {
      press(ui::Key::Tab);
      frame();
    }
    ASSERT_TRUE(held("Open"));
    press(ui::Key::Enter);
    frame();
    EXPECT_EQ(launcher.opened, (std::vector<fs::path>{"/jobs/a.pdf"}));
    // A click held over frames on the ringed button opens it once, on its press.
    const ui::Rect open = held("Open")->rect;
    press_at({open.min.x + open.size.x / 2, open.min.y + open.size.y / 2});
    EXPECT_EQ(launcher.opened.size(), 2u);
    launcher = {};
    press(ui::Key::Tab);
    frame();
    ASSERT_TRUE(held("Show in file manager"));
    // Gone, the toast hands the keyboard back to the view's control Tab brought it from (the
    // last of the view's), its ring shown.
    v->message.reset();
    frame();
    frame();
    EXPECT_TRUE(ui::keyboard_shown());
    EXPECT_TRUE(std::ranges::any_of(
        drawn, [](const ui::Drawn& d) { return d.state.focused && d.role == ui::Role::Button; }));
  }
}

}  // namespace
}  // namespace grimsell
