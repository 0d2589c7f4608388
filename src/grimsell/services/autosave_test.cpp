// The autosave pacing on a fake clock, window and disk, frame by frame: when copies are written,
// what holds them back, what ends them; the failure words; the time-zone offset; the recovery
// prompt's answers, and its box driven in a toolkit context with no window.
#include "grimsell/services/autosave.hpp"

#include "app/look.hpp"
#include "app/mem_disk_test.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace grimsell::autosave {
namespace {

using app::safe::Failed;
using app::safe::Reason;
using app::safe::Stage;

const std::string desk = "desk01";
const fs::path job_file = "/mem/job.json";

struct Pacing : ::testing::Test {
  std::shared_ptr<app::test::MemDisk> disk = std::make_shared<app::test::MemDisk>();
  ui::FakeWindow w;
  plan::Editor editor = plan::Editor::with_shop(job::Job{}, solve::Solved{}, {});
  const std::string bytes = "{}\n";
  Auto a{.desk = desk, .writer = app::recover::Writer::here(disk)};
  Seat seat{&editor, job_file, bytes, false, false};
  bool pointer = false;
  int changes = 0;

  void TearDown() override { app::recover::let_go(nullptr); }

  fs::path copy_path() const {
    return app::recover::numbered(job_file, desk, app::recover::base_of(bytes), 0);
  }
  std::optional<std::string> on_disk() const { return disk->at(copy_path().native()); }
  void change() { editor.job.notes = std::vector<std::string>{std::to_string(++changes)}; }
  void undo_all() { editor.job.notes.reset(); }
  // One frame as the job window and then the shell run it.
  void frame(double now) {
    Gui gui{now, pointer, w};
    step(a, seat, gui);
    after(a, seat, gui);
  }
  // Frames a second apart from `from` to `to`; `each` runs before every frame. Gives the times
  // at which a different text reached the copy.
  std::vector<double> run(double from, double to, const std::function<void(double)>& each = {}) {
    std::vector<double> written;
    std::optional<std::string> seen = on_disk();
    for (double t = from; t <= to; t += 1.0) {
      if (each) each(t);
      frame(t);
      if (on_disk() && on_disk() != seen) written.push_back(t);
      seen = on_disk();
    }
    return written;
  }
};

TEST_F(Pacing, ACopyIsWrittenTwentySecondsAfterTheLastChangeOrTwoMinutesAfterTheFirst) {
  struct Case {
    const char* name;
    // A change this often, from 0 to 230 s; 0: one change at 0. The change at 120 s goes into
    // the copy written then, so the next first unsaved change is at 130 s.
    double every;
    std::vector<double> written;
  };
  for (const Case& c : {Case{"one change", 0, {20}}, Case{"steady changes", 10, {120, 250}}}) {
    SCOPED_TRACE(c.name);
    disk->files.clear();
    undo_all();
    frame(-1);
    const auto changing = [&](double t) {
      if (t == 0 ||
          (c.every > 0 && t <= 230 && static_cast<int>(t) % static_cast<int>(c.every) == 0))
        change();
    };
    EXPECT_EQ(run(0, 260, changing), c.written);
    EXPECT_EQ(on_disk(), editor.job.to_json().value());
  }
}

TEST_F(Pacing, AHeldPointerOrADragHoldsTheWriteUntilItEnds) {
  struct Case {
    bool pointer, drag;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    disk->files.clear();
    undo_all();
    frame(-1);
    w.repaints.clear();
    const auto holding = [&](double t) {
      if (t == 0) change();
      const bool held = t >= 15 && t < 40;
      pointer = c.pointer && held;
      seat.dragging = c.drag && held;
      // Past the deadline the window checks again every second.
      if (t == 30) w.repaints.clear();
    };
    EXPECT_EQ(run(0, 60, holding), std::vector<double>{40});
    pointer = false;
    seat.dragging = false;
  }
  EXPECT_EQ(std::count(w.repaints.begin(), w.repaints.end(), 0.0), 0);
}

TEST_F(Pacing, WhileHeldPastTheDeadlineTheWindowLooksAgainEverySecond) {
  change();
  frame(0);
  pointer = true;
  w.repaints.clear();
  frame(25);
  EXPECT_EQ(w.repaints, std::vector<double>{1.0});
  EXPECT_FALSE(on_disk());
}

TEST_F(Pacing, TheShellAsksForTheNextFrameAtOnceOnlyWhenASnapshotIsDue) {
  change();
  Gui gui{0, false, w};
  after(a, seat, gui);
  EXPECT_EQ(w.repaints, std::vector<double>{0.0});
  w.repaints.clear();
  frame(0);  // the snapshot is taken: nothing more is due at once
  EXPECT_EQ(std::count(w.repaints.begin(), w.repaints.end(), 0.0), 0);
  change();
  Gui held{1, true, w};  // no snapshot while the pointer is held
  w.repaints.clear();
  after(a, seat, held);
  EXPECT_TRUE(w.repaints.empty());
}

TEST_F(Pacing, UndoingBackToTheSavedJobRemovesTheCopyAndTheFailure) {
  change();
  run(0, 25);
  ASSERT_TRUE(on_disk());
  a.failure = Failed{Stage::Write, Reason::Full};
  undo_all();
  frame(26);
  EXPECT_FALSE(on_disk());
  EXPECT_FALSE(a.copy);
  EXPECT_FALSE(a.snapshot);
  EXPECT_FALSE(a.failure);
}

TEST_F(Pacing, NoCopyForAJobInATestFolderOrOneThatCantBeEdited) {
  struct Case {
    fs::path file;
    bool editable;
  };
  for (const Case& c : {Case{"/mem/TestData/job.json", true}, Case{"/mem/job.json", false}}) {
    seat.file = c.file;
    seat.editor = c.editable ? &editor : nullptr;
    change();
    run(0, 300, [&](double t) {
      if (static_cast<int>(t) % 50 == 0) change();
    });
    EXPECT_TRUE(disk->done.empty());
    EXPECT_FALSE(a.pending);
    EXPECT_FALSE(a.snapshot);
  }
}

TEST_F(Pacing, WithNoChangesTheCopyIsLookedAtEveryTwoMinutesAndWrittenAgainWhenGone) {
  change();
  EXPECT_EQ(run(0, 25), std::vector<double>{20});
  disk->files.erase(copy_path().native());
  // Written at 20, so the first look is at 140 and the next at 260.
  EXPECT_EQ(run(26, 200), std::vector<double>{140});
  disk->files.erase(copy_path().native());
  EXPECT_EQ(run(201, 270), std::vector<double>{260});
}

TEST_F(Pacing, ASnapshotThatCantBeTurnedIntoTextIsTriedEverySecond) {
  a.text = [](const job::Job&) -> std::expected<std::string, std::string> {
    return std::unexpected("no text");
  };
  change();
  frame(0);
  EXPECT_EQ(a.failure, (Failed{Stage::Create, Reason::Other}));
  EXPECT_TRUE(a.json_failed);
  EXPECT_EQ(failing_words(*a.failure).long_text,
            "Unsaved changes. Autosave isn't working: the file couldn't be written.");
  // The shell stops asking for frames at once; the step asks again in a second.
  EXPECT_EQ(w.repaints, std::vector<double>{1.0});
  a.text = &job_text;
  EXPECT_EQ(run(1, 30), std::vector<double>{21});
  EXPECT_FALSE(a.json_failed);
}

TEST_F(Pacing, AFailedWriteIsShownAndTheWorkWrittenAgainAtItsNextDeadline) {
  change();
  frame(0);
  disk->fail_at = disk->ops + 1;  // the copy's first file operation
  disk->crash = true;
  frame(20);
  frame(21);  // the outcome is read a frame later
  EXPECT_EQ(a.failure, (Failed{Stage::Create, Reason::Full}));
  EXPECT_FALSE(on_disk());
  disk->fail_at = 0;
  disk->crash = false;
  // Snapshotted again at 21, so written 20 s later; the failure goes at the next frame.
  EXPECT_EQ(run(22, 45), std::vector<double>{41});
  EXPECT_FALSE(a.failure);
}

TEST_F(Pacing, ARestoredJobIsWrittenOnlyOnceItChangesAndThenToTheCopyItCameFrom) {
  const fs::path restored_from = "/mem/job.json.desk01.0123456789abcdef.3.recover";
  disk->files[restored_from.native()] = "restored";
  change();  // the restored work is unsaved from the start
  a.restored(restored_from, editor.job);
  EXPECT_TRUE(run(0, 60).empty());
  EXPECT_EQ(disk->at(restored_from.native()), "restored");
  change();
  run(61, 81);
  EXPECT_EQ(disk->at(restored_from.native()), editor.job.to_json().value());
  EXPECT_FALSE(on_disk());
}

TEST_F(Pacing, WithHoldOnEachSnapshotWaitsInTheCrashSlotUntilAutosaveEnds) {
  for (const bool hold : {false, true}) {
    SCOPED_TRACE(hold);
    a.hold = hold;
    change();
    frame(0);
    // The crash hook's write: something to write only when the snapshot was held.
    EXPECT_EQ(app::recover::last_write().has_value(), hold);
    change();
    frame(1);
    done(a);
    EXPECT_FALSE(app::recover::last_write().has_value());
  }
}

TEST(FailingWords, TheFailureIsSetInThreeTexts) {
  const Words words = failing_words(Failed{Stage::Write, Reason::Full});
  EXPECT_EQ(words, (Words{"Unsaved changes. Autosave isn't working: the disk is full.",
                          "Autosave isn't working: the disk is full.", "Autosave isn't working"}));
}

TEST(ZoneOffset, OnlyASignAndFourDigitsRead) {
  struct Case {
    std::string_view text;
    std::optional<std::int32_t> minutes;
  };
  for (const Case& c :
       {Case{"+0530", 330}, Case{"-0500", -300}, Case{" +0000\n", 0}, Case{"+5:30", std::nullopt},
        Case{"0530", std::nullopt}, Case{"", std::nullopt}, Case{"+05300", std::nullopt},
        Case{"-05a0", std::nullopt}})
    EXPECT_EQ(zone_offset_of(c.text), c.minutes) << c.text;
}

// The offset is worked out once per run, so any test before this one may already have read it
// under another zone: the reading runs in a fresh start of this test program (the "threadsafe"
// style starts one for the statement), and only there the zone is changed.
TEST(ZoneOffset, TheLocalOffsetComesFromTheSystemsTimeZone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::setenv("TZ", "IST-5:30", 1);
        ::tzset();
        const std::optional<std::int32_t> first = zone_offset();
        ::setenv("TZ", "EST+5", 1);
        ::tzset();
        const std::optional<std::int32_t> again = zone_offset();  // worked out once per run
        std::fprintf(stderr, "first %d again %d\n", first.value_or(9999), again.value_or(9999));
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "first 330 again 330\n");
}

// ---- The recovery prompt --------------------------------------------------------------------

struct Prompt : Pacing {
  fs::path waiting = "/mem/job.json.desk01.0123456789abcdef.recover";

  void offer(bool readable, bool saved_since = false) {
    disk->files[waiting.native()] = "{}";
    app::recover::Found found{waiting, std::string("The file isn't a job file."), std::nullopt};
    if (readable) found.what = job::Job{};
    a.offer = offer_of(std::move(found), "at 9:05 AM today", fs::path("/mem/sheet.jpg"), true,
                       saved_since);
  }
};

TEST_F(Prompt, EachAnswerTakesTheOfferAndDoesItsOneThing) {
  struct Case {
    const char* name;
    bool readable;
    Answer given;
    int fail_at;
    bool kept;  // the copy is still there under its name
    std::optional<std::string> aside;
    std::optional<Said> said;
    bool reopen;
  };
  const std::string aside = waiting.native() + ".1.aside";
  const Case cases[] = {
      {"restore", true, Answer::Restore, 0, true, {}, {}, true},
      {"discard",
       true,
       Answer::Discard,
       0,
       false,
       {},
       Said{"Unsaved work discarded.", false},
       false},
      {"discard fails",
       true,
       Answer::Discard,
       1,
       true,
       {},
       Said{"The unsaved work wasn't removed: its file couldn't be deleted. It will be offered "
            "again the next time this job is opened.",
            true},
       false},
      {"not now", true, Answer::NotNow, 0, true, {}, {}, false},
      {"set aside", false, Answer::SetAside, 0, false, aside,
       Said{"Set aside: the file is beside the job, its name ending .aside.", false}, false},
      // Nothing unread is restored or deleted.
      {"discard unread", false, Answer::Discard, 0, true, {}, {}, false},
      {"restore unread", false, Answer::Restore, 0, true, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disk->files.clear();
    a.reopen.reset();
    offer(c.readable);
    disk->fail_at = c.fail_at ? disk->ops + c.fail_at : 0;
    EXPECT_EQ(answer(a, c.given), c.said);
    disk->fail_at = 0;
    EXPECT_FALSE(a.offer);
    EXPECT_EQ(disk->at(waiting.native()).has_value(), c.kept);
    if (c.aside) {
      EXPECT_TRUE(disk->at(*c.aside));
    }
    if (c.reopen) {
      EXPECT_EQ(a.reopen, (Restore{fs::path("/mem/sheet.jpg"), true}));
    } else {
      EXPECT_FALSE(a.reopen);
    }
  }
}

TEST_F(Prompt, SettingAsideThatFailsSaysSo) {
  offer(false);
  disk->fail_at = disk->ops + 1;
  disk->crash = true;
  EXPECT_EQ(answer(a, Answer::SetAside),
            (Said{"The unsaved work wasn't set aside: its file couldn't be renamed. It will be "
                  "offered again the next time this job is opened.",
                  true}));
}

// A toolkit context with no window, and the look the box is drawn in.
struct Box : Prompt {
  shell::testing::Toolkit toolkit;
  app::theme::Look look;
  std::vector<Drawn> drawn;
  static constexpr int escape_key = 256;

  Box() {
    ImGui::GetIO().KeyMap[ImGuiKey_Escape] = escape_key;
    toolkit.bake_fonts();
  }

  std::optional<Said> show() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {display_width, 700};
    io.DeltaTime = 1.0f / 60.0f;
    drawn.clear();
    ImGui::NewFrame();
    std::optional<Said> said = recover_prompt(a, look, true, ui::Zoom{}, &drawn);
    ImGui::Render();
    return said;
  }
  float display_width = 1000;

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Drawn& d : drawn)
      if (d.text != "recover") out.push_back(d.text);
    return out;
  }
  const Drawn* find(std::string_view text) const {
    for (const Drawn& d : drawn)
      if (d.text == text) return &d;
    return nullptr;
  }
  std::optional<Said> click(std::string_view text) {
    const Drawn* d = find(text);
    EXPECT_TRUE(d) << text;
    if (!d) return std::nullopt;
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {(d->x0 + d->x1) / 2, (d->y0 + d->y1) / 2};
    show();
    io.MouseDown[ImGuiMouseButton_Left] = true;
    show();
    io.MouseDown[ImGuiMouseButton_Left] = false;
    return show();
  }
};

TEST_F(Box, AReadableCopyIsOfferedWithThreeAnswers) {
  offer(true, true);
  show();
  show();  // the box appears once the toolkit has laid it out
  EXPECT_EQ(
      texts(),
      (std::vector<std::string>{
          "Unsaved work was found for this job", "It was last written at 9:05 AM today.",
          "Restoring opens it with its changes still unsaved. Discarding removes it for good.",
          "The job was saved after this work was begun, here or at another desk. If you "
          "restore it, Save will ask before writing over that.",
          "Restore it", "Discard it", "Not now"}));
  // On a wide screen the buttons sit in one row.
  EXPECT_EQ(find("Discard it")->y0, find("Restore it")->y0);
  EXPECT_EQ(find("Not now")->y0, find("Restore it")->y0);
  EXPECT_EQ(click("Discard it"), (Said{"Unsaved work discarded.", false}));
  EXPECT_FALSE(a.offer);
  EXPECT_FALSE(disk->at(waiting.native()));
}

TEST_F(Box, TheBoxIsTheScreenLess72PointsWideWithin240To440) {
  struct Case {
    float screen, box;
  };
  for (const Case c : {Case{1000, 440}, Case{400, 328}, Case{280, 240}}) {
    display_width = c.screen;
    offer(true);
    show();
    show();
    const Drawn* box = find("recover");
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->x1 - box->x0, c.box) << c.screen;
    // The lines wrap inside it.
    for (const Drawn& d : drawn) EXPECT_LE(d.x1, box->x1) << d.text;
    answer(a, Answer::NotNow);
    show();
  }
}

TEST_F(Box, AnUnreadableCopyCanOnlyBeSetAsideOrLeft) {
  offer(false);
  show();
  show();
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "Unsaved work for this job can't be opened",
                         "The file isn't a job file. It was last written at 9:05 AM today.",
                         "Setting it aside keeps the file beside the job under another name and "
                         "stops this question. The job opens as it was last saved.",
                         "Set it aside", "Not now"}));
  EXPECT_EQ(click("Set it aside"),
            (Said{"Set aside: the file is beside the job, its name ending .aside.", false}));
  EXPECT_TRUE(disk->at(waiting.native() + ".1.aside"));
}

TEST_F(Box, EscapeOrAClickOutsideCountsAsNotNowAndKeepsTheCopy) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "escape" : "click outside");
    offer(true);
    show();
    show();
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {5, 5};
    if (escape) {
      io.KeysDown[escape_key] = true;
    } else {
      io.MouseDown[ImGuiMouseButton_Left] = true;
    }
    EXPECT_FALSE(show());
    EXPECT_FALSE(a.offer);
    EXPECT_FALSE(a.reopen);
    EXPECT_TRUE(disk->at(waiting.native()));
    io.KeysDown[escape_key] = false;
    io.MouseDown[ImGuiMouseButton_Left] = false;
    show();
    EXPECT_TRUE(drawn.empty());  // not even the box
  }
}

}  // namespace
}  // namespace grimsell::autosave
