// The getting-started guide in a toolkit context with no window: what the frame's keys and the
// buttons answer and where they leave the step, the words and tips of each step, the keys and the
// keyboard taken from the screen under it; and through the shell, the seen mark saved on every
// close and the note a failed save leaves.
#include "grimsell/home/guide.hpp"

#include "app/look.hpp"
#include "app/shop.hpp"
#include "grimsell/home/guide_words.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::guide {
namespace {

using ui::Key;
namespace fs = std::filesystem;

// Runs the guide over a one-field screen, with no window. The members build on one another in
// declaration order: `installed` needs `look`, and `kit` needs both, so moving one up would hand
// it something not yet built.
struct GuideShown : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});
  controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
  // Empty means only the screen under is drawn, and `answers` gets nothing for that frame.
  std::optional<Guide> guide = Guide{};
  bool sample = false;
  std::vector<Outcome> answers;
  bool keys_left = false;  // a press of one of the guide's keys was still in the frame after it
  char search[32] = "";    // a field on the screen under the guide

  GuideShown() {
    // The screen under is drawn first and the guide after it, in the same frame, so both have a
    // chance at the same keys and typing. While a guide is there, each drawn frame adds one
    // answer.
    draw = [this] {
      ui::begin_screen("under");
      ImGui::InputText("##search", search, sizeof search);
      ui::note(ui::Role::Field, "search");
      ImGui::End();
      if (!guide) return;
      answers.push_back(guide->show(kit, sample));
      ui::Events& e = ui::events();
      // Asked after the guide has drawn, so a press it took should no longer be seen here. The
      // flag is set anew on every frame with a guide, so it speaks for the latest one alone.
      keys_left = e.seen(ui::key(Key::Escape)) || e.seen(ui::key(Key::Enter)) ||
                  e.seen(ui::key(Key::Right)) || e.seen(ui::key(Key::Left));
    };
  }
  // A fresh showing at the step given, up and settled.
  void open_at(std::size_t step) {
    // A new Guide drops what the last showing left in it, such as `focus_taken`. The answers of
    // the two settling frames are thrown away, so whatever a test finds in `answers` came from its
    // own input.
    guide = Guide{};
    guide->step = step;
    frame();
    frame();
    answers.clear();
  }
  // The first answer other than Showing since the last `open_at`.
  Outcome decided() const {
    // A click may take more than one frame, and the frames around the answer say Showing, so the
    // answers are searched rather than the last one read.
    for (const Outcome o : answers)
      if (o != Outcome::Showing) return o;
    return Outcome::Showing;
  }
};

// The cases mirror `from_keys` and `moved`. In the first, four keys arrive together on step 3 and
// Esc wins: Skipped, with no move, so the step stays 3. Had Enter won, the step would be 4. Two
// Enters on step 2 end on 3, not 4, as a key counts once a frame however often it was pressed.
TEST_F(GuideShown, KeysAnswerInTheirOrderAndLeaveTheFrame) {
  struct Case {
    const char* name;
    std::size_t step;
    bool sample;
    std::vector<std::pair<Key, ui::Mods>> keys;  // pressed in one frame
    Outcome answer;
    // The index `guide->step` holds after the frame. It isn't clamped: step 11 counts as the last,
    // answers Done and stays 11.
    std::size_t step_after;
  };
  const ui::Mods none{};
  const Case cases[] = {
      {"Esc beats Enter and the arrows",
       3,
       false,
       {{Key::Enter, none}, {Key::Right, none}, {Key::Left, none}, {Key::Escape, none}},
       Outcome::Skipped,
       3},
      {"Esc on the last step", 8, true, {{Key::Escape, none}}, Outcome::Skipped, 8},
      {"Enter steps on", 0, false, {{Key::Enter, none}}, Outcome::Showing, 1},
      {"keypad Enter steps on", 2, false, {{Key::PadEnter, none}}, Outcome::Showing, 3},
      {"the right arrow onto the last step", 7, false, {{Key::Right, none}}, Outcome::Showing, 8},
      {"two Enters in a frame step once",
       2,
       false,
       {{Key::Enter, none}, {Key::Enter, none}},
       Outcome::Showing,
       3},
      {"Enter beats the left arrow",
       4,
       false,
       {{Key::Left, none}, {Key::Enter, none}},
       Outcome::Showing,
       5},
      {"the left arrow steps back", 4, false, {{Key::Left, none}}, Outcome::Showing, 3},
      {"the left arrow on the first step", 0, false, {{Key::Left, none}}, Outcome::Showing, 0},
      {"Enter on the last step with a practice job",
       8,
       true,
       {{Key::Enter, none}},
       Outcome::OpenSample,
       8},
      {"Enter on the last step without one", 8, false, {{Key::Enter, none}}, Outcome::Done, 8},
      {"the right arrow on the last step", 8, true, {{Key::Right, none}}, Outcome::OpenSample, 8},
      {"a step past the last is the last", 11, false, {{Key::Enter, none}}, Outcome::Done, 11},
      {"Ctrl+Enter isn't the guide's", 2, false, {{Key::Enter, ui::ctrl}}, Outcome::Showing, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sample = c.sample;
    open_at(c.step);
    // All the keys are fed before the one frame below, so that they compete in it. A frame for
    // each would test them one after another and say nothing of their order.
    for (const auto& [key, mods] : c.keys) feed_key(key, mods);
    frame();
    // Exactly one answer for the one frame; this has to hold before `answers[0]` is read.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.answer);
    EXPECT_EQ(guide->step, c.step_after);
    // The Ctrl+Enter case is left out by its first key: it checks that the guide doesn't answer,
    // and makes no claim on what stays in the frame.
    if (c.keys[0].second == none) {
      EXPECT_FALSE(keys_left);
    }
  }
}

// On step 8 with a practice job there are two ways on: the primary button gives OpenSample and the
// second one Done. Without the job, the primary button is itself Done. None of the three moves the
// step.
TEST_F(GuideShown, ButtonsAnswerAsTheirKeysDo) {
  struct Case {
    std::size_t step;
    bool sample;
    const char* button;
    Outcome answer;
    std::size_t step_after;
  };
  const Case cases[] = {
      {0, false, "Next", Outcome::Showing, 1},
      {7, true, "Next", Outcome::Showing, 8},
      {3, false, "Back", Outcome::Showing, 2},
      {8, true, "Back", Outcome::Showing, 7},
      {5, false, "Skip the guide", Outcome::Skipped, 5},
      {8, true, "Open a sample job", Outcome::OpenSample, 8},
      {8, true, "Done", Outcome::Done, 8},
      {8, false, "Done", Outcome::Done, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " on step " << c.step + 1);
    sample = c.sample;
    open_at(c.step);
    click(c.button);
    // Next and Back answer Showing in every frame, so for them the step below is what proves that
    // the click landed.
    EXPECT_EQ(decided(), c.answer);
    EXPECT_EQ(guide->step, c.step_after);
  }
}

TEST_F(GuideShown, EachStepShowsItsWordsButtonsAndTips) {
  using ui::Role;
  struct Case {
    std::size_t step;
    bool sample;
    const char* progress;
    const char* primary;
    const char* primary_tip;
    const char* back_tip;  // none: Back is off
    bool second_done;
  };
  const Case cases[] = {
      {0, true, "Step 1 of 9", "Next", "Go on to step 2 of 9 (Enter)", nullptr, false},
      {4, false, "Step 5 of 9", "Next", "Go on to step 6 of 9 (Enter)",
       "Go back to step 4 of 9 (Left arrow)", false},
      {8, true, "Step 9 of 9", "Open a sample job",
       "Opens a practice job that came with Vandrel Pro. Not one of yours. (Enter)",
       "Go back to step 8 of 9 (Left arrow)", true},
      {8, false, "Step 9 of 9", "Done", "Close the guide and start working (Enter)",
       "Go back to step 8 of 9 (Left arrow)", false},
  };
  // Spelled out here instead of taken from `sample_line`, so a change of its words shows up as a
  // failure.
  const std::string extra =
      "To try it all first, open a sample job: a practice job that came with Vandrel Pro.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    sample = c.sample;
    open_at(c.step);
    EXPECT_TRUE(on_screen("getting-started"));
    EXPECT_TRUE(find(Role::Text, c.progress));
    EXPECT_TRUE(find(Role::Text, title(c.step)));
    EXPECT_TRUE(find(Role::Text, body(c.step)));
    // The extra line needs both the last step and a practice job. Either one alone must leave it
    // out, which is why the cases have step 0 with a job and step 8 without.
    EXPECT_EQ(find(Role::Text, extra) != nullptr, c.step == 8 && c.sample);
    EXPECT_TRUE(find(Role::Button, c.primary));
    EXPECT_EQ(tip_of(c.primary), hover::glued(c.primary_tip));
    EXPECT_EQ(tip_of("Skip the guide"),
              hover::glued("Close the guide: Help, at the top, brings it back (Esc)"));
    EXPECT_EQ(find(Role::Button, "Next") != nullptr, c.step < 8);
    if (c.second_done) {
      // This tip has no "(Enter)": with a practice job there, Enter belongs to the primary button.
      // Pressing it would open the job, not close the guide.
      EXPECT_EQ(tip_of("Done"), "Close the guide and start working");
    }
    // Back is drawn on the first step too, only disabled. Its presence must hold before the
    // pointer is followed below.
    ASSERT_TRUE(find(Role::Button, "Back"));
    EXPECT_EQ(find(Role::Button, "Back")->state.disabled, c.back_tip == nullptr);
    EXPECT_EQ(tip_of("Back"), c.back_tip ? hover::glued(c.back_tip) : "This is the first step.");
  }
}

// The card keeps its height from step to step, so a click where Next was lands on Next again:
// the bodies run from three lines to eight.
TEST_F(GuideShown, TheButtonsStayWhereTheyAreFromStepToStep) {
  for (const bool with_sample : {false, true}) {
    SCOPED_TRACE(with_sample ? "a practice job there" : "no practice job");
    sample = with_sample;
    // Declared inside the outer loop, so each pass takes its own places from its first step. The
    // buttons with and without a practice job are never compared with each other.
    std::optional<ui::Rect> next, back, skip;
    for (std::size_t step = 0; step < steps; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step + 1);
      open_at(step);
      const char* primary = !last_step(step) ? "Next" : with_sample ? "Open a sample job" : "Done";
      const ui::Drawn* p = find(ui::Role::Button, primary);
      const ui::Drawn* b = find(ui::Role::Button, "Back");
      const ui::Drawn* k = find(ui::Role::Button, "Skip the guide");
      ASSERT_TRUE(p && b && k);
      // The rects are copied out, because the drawn items belong to the frame just shown and the
      // next `open_at` draws anew.
      if (!next) {
        next = p->rect;
        back = b->rect;
        skip = k->rect;
      }
      EXPECT_EQ(k->rect, *skip);
      EXPECT_EQ(p->rect.min.y, next->min.y);
      // The primary button is held by its right end: "Open a sample job" is wider than "Next", so
      // on the last step its left edge may move while the right one must not.
      EXPECT_EQ(p->rect.min.x + p->rect.size.x, next->min.x + next->size.x) << "its right end";
      EXPECT_EQ(b->rect.min.y, back->min.y);
      if (last_step(step)) continue;  // Back gives way to the wider last buttons
      EXPECT_EQ(p->rect, *next);
      EXPECT_EQ(b->rect, *back);
    }
  }
}

TEST_F(GuideShown, TheStepsAreTheNineInOrder) {
  const std::array<const char*, 9> titles{"From a blank page to the work order",
                                          "Start a job",
                                          "Draw a room wall by wall",
                                          "Or build a room from boxes",
                                          "Add doors and windows",
                                          "Pick the product",
                                          "Set the thickness",
                                          "See the seams",
                                          "Print the work order"};
  for (std::size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(title(i), titles[i]) << i;
  // Indexes past the end are held to the last step: 9 and 30 both read entry 8, and the progress
  // words turn that into 8 + 1 = 9.
  EXPECT_EQ(title(9), titles[8]);
  EXPECT_EQ(body(30), body(8));
  EXPECT_EQ(progress_words(30), "Step 9 of 9");
  // The first body is put together from the product's name and the step count, so the whole text
  // is checked, not just a part.
  EXPECT_EQ(body(0),
            "Vandrel Pro draws the job's rooms as you lay them out, wall by wall. Then it plans "
            "where the carpet is cut and seamed, and prints the work order for the installer. This "
            "guide has 9 short steps. Skip it any time: Help, at the top of the screen, brings it "
            "back.");
  EXPECT_NE(body(6).find("7/16 for carpet or 3/4\" for hardwood"), std::string::npos);
}

TEST_F(GuideShown, TheFirstFrameTakesTheKeyboardFromTheScreenUnder) {
  // With no guide the field can be typed in as usual. The two ASSERTs make sure it really had the
  // keyboard, or the check that it lost it would pass for nothing.
  guide.reset();
  frame();
  ASSERT_TRUE(type_over("search", "bsmt"));
  ASSERT_TRUE(ui::typing());
  guide = Guide{};
  frame();
  EXPECT_TRUE(guide->focus_taken);
  EXPECT_FALSE(ui::typing());
  // The search field doesn't get the guide's Enter either.
  press(Key::Enter);
  // One Enter moved the guide from step 0 to 1. The typed "x" then has to miss the field, which
  // still holds "bsmt".
  EXPECT_EQ(guide->step, 1u);
  type("x");
  EXPECT_STREQ(search, "bsmt");
}

// ---- Through the shell ----

struct GuideInShell : shell::testing::ShellFixture {
  GuideInShell() : ShellFixture("guide") {
    map_keys();
    make_shell();
  }
  // The mark's file sits in a "shop" folder under the test's root; a plain file of that name in
  // the folder's place is how the failing save is brought about.
  fs::path settings() const { return root / "shop" / "settings.json"; }
};

TEST_F(GuideInShell, EveryCloseSavesTheSeenMark) {
  struct Case {
    const char* name;
    std::size_t step;
    bool sample;
    std::function<void(GuideInShell&)> answer;
    bool opens_sample;
  };
  const Case cases[] = {
      {"Esc", 2, false, [](GuideInShell& t) { t.press(Key::Escape); }, false},
      {"Skip the guide", 0, false, [](GuideInShell& t) { t.click("Skip the guide"); }, false},
      {"Done", 8, false, [](GuideInShell& t) { t.click("Done"); }, false},
      {"Enter with a practice job", 8, true, [](GuideInShell& t) { t.press(Key::Enter); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts afresh: the jobs folder is emptied and refilled, and the settings file is
    // put back to an empty object. Otherwise the mark saved by the case before would make the
    // check after the close pass by itself.
    shell->home_again();
    fs::remove_all(jobs());
    fs::create_directories(jobs());
    // The job is put there in every case so that its path is known, then its file is removed when
    // the case wants no practice job.
    const fs::path sample = put_job(jobs(), "2026-10-23_mbr");
    if (!c.sample) fs::remove(sample);
    write(settings(), "{}");
    shell->settings_file = settings();
    // The mark must be absent before the close, or finding it afterwards would prove nothing.
    ASSERT_FALSE(app::shop::load_guide_seen(settings()));
    shell->guide = guide::Guide{};
    shell->guide->step = c.step;
    frame();
    c.answer(*this);
    EXPECT_FALSE(shell->guide);
    EXPECT_TRUE(app::shop::load_guide_seen(settings()));
    EXPECT_EQ(shell->screen == shell::Screen::Job, c.opens_sample);
    if (c.opens_sample) {
      EXPECT_EQ(shell->viewer->top.path, sample);
    }
  }
}

TEST_F(GuideInShell, AFailedSaveLeavesANoteUnlessOneIsThere) {
  // The settings file's folder is a file: the mark can't be written.
  write(root / "shop", "not a folder");
  struct Case {
    std::optional<std::string> before;
    bool noted;
  };
  const Case cases[] = {{std::nullopt, true}, {std::string("Saved."), false}};
  // The first round starts with no message and must end with the note. The second starts with
  // "Saved.", which must still be there word for word, as a failed save doesn't push out a message
  // already shown.
  for (const Case& c : cases) {
    shell->settings_file = settings();
    shell->message = c.before;
    shell->guide = guide::Guide{};
    frame();
    press(Key::Escape);
    EXPECT_FALSE(shell->guide);
    ASSERT_TRUE(shell->message);
    if (c.noted) {
      EXPECT_TRUE(
          shell->message->starts_with("The getting-started guide may show again next time: "))
          << *shell->message;
      // Longer than the opening words alone, so a reason has to follow them.
      EXPECT_GT(shell->message->size(),
                std::string_view("The getting-started guide may show again next time: ").size());
    } else {
      EXPECT_EQ(shell->message, c.before);
    }
    // The guide closes even though nothing was saved, so the mark still reads as unseen.
    EXPECT_FALSE(app::shop::load_guide_seen(settings()));
  }
}

TEST_F(GuideInShell, AskedForAgainItStartsAtTheFirstStep) {
  const fs::path job = put_job(jobs(), "2026-10-23_mbr");
  ASSERT_TRUE(shell->open_as(job, std::nullopt, false));
  shell->guide = guide::Guide{};
  frame();
  // Two presses take the guide from step 0 to 2, so that starting over can be told from simply
  // staying open.
  press(Key::Right);
  press(Key::Right);
  ASSERT_EQ(shell->guide->step, 2u);
  // The request goes in through the viewer while a guide is still up. One frame has to replace
  // that guide by a new one at step 0 and draw it, buttons included.
  shell->viewer->requests.emplace_back(services::GuideAsk{});
  frame();
  ASSERT_TRUE(shell->guide);
  EXPECT_EQ(shell->guide->step, 0u);
  EXPECT_TRUE(find("Skip the guide"));
}

}  // namespace
}  // namespace grimsell::guide
