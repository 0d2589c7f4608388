// Saving the open job over the real disk: where each kind of save writes, what it expects to find,
// the sentence of each outcome, the "saved somewhere else" prompt it opens instead of writing,
// the close prompt's states around it, and the shop's default settings saved from the window.
#include "grimsell/window/saving.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/job_files.hpp"
#include "app/new_jobs.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace grimsell {
namespace {

namespace fs = std::filesystem;
using app::test::get_file;
using app::test::put_file;

struct Saving : ::testing::Test {
  shell::testing::Toolkit toolkit;
  app::test::TempDir dir;
  ui::FakeWindow w;
  Viewer v;

  // The window on `job`, read from its file at `path` (written first), with a change unsaved.
  void open(job::Job job, const fs::path& path) {
    fs::create_directories(path.parent_path());
    auto written = app::jobs::save_job(path, job, app::jobs::Unchecked{});
    ASSERT_TRUE(written.has_value());
    v.opened_bytes = written->text;
    v.top.path = path;
    v.jobs_folder = dir / "jobs";
    v.editor = std::make_unique<plan::Editor>(
        plan::Editor::with_shop(std::move(job), solve::Solved{}, {}));
    v.extra_change = true;
  }
  void open_plain() { open(app::jobs::blank_job("2026-11-13_smith", "Smith"), dir / "job.json"); }
  bool closed() const {
    for (const auto& c : w.commands)
      if (c.kind == ui::FakeWindow::Command::Close) return true;
    return false;
  }
};

TEST_F(Saving, APlainSaveWritesOverItsOwnFileAndTheJobIsClean) {
  open_plain();
  v.save_how(SaveHow::Save);
  EXPECT_EQ(v.message, "Saved.");
  EXPECT_FALSE(v.message_failed);
  EXPECT_FALSE(v.dirty());
  EXPECT_EQ(get_file(dir / "job.json"), *v.opened_bytes);
  EXPECT_FALSE(v.differs);
}

// A setting still being typed in the settings pane is saved with the job.
TEST_F(Saving, ASettingBeingTypedIsAppliedBeforeTheJobIsWritten) {
  open_plain();
  v.settings.open = true;
  v.settings.typed = settings::Held{false, job::settings::Key::stair_steps, "15"};
  v.save_how(SaveHow::Save);
  EXPECT_EQ(v.message, "Saved.");
  EXPECT_EQ(v.editor->values().stair_steps, 15u);
  EXPECT_NE(get_file(dir / "job.json").find("\"stair_steps\""), std::string::npos);
}

// The file changed at another desk: nothing is written until the prompt is answered; Over keeps
// the other one as the spare and names it.
TEST_F(Saving, AFileChangedOnDiskOpensThePromptAndOverKeepsItAsTheSpare) {
  open_plain();
  put_file(dir / "job.json", "{\"other\": \"desk\"}\n");
  v.save_how(SaveHow::Save);
  EXPECT_EQ(v.differs, Differs{});
  EXPECT_FALSE(v.message);
  EXPECT_TRUE(v.dirty());
  EXPECT_EQ(get_file(dir / "job.json"), "{\"other\": \"desk\"}\n");

  v.answer_differs(w, DiffersAnswer::Over);
  EXPECT_FALSE(v.differs);
  EXPECT_EQ(v.message,
            "Saved over it. The other one is kept beside the job as job.json.bak until the next "
            "save.");
  EXPECT_EQ(get_file(dir / "job.json.bak"), "{\"other\": \"desk\"}\n");
  EXPECT_EQ(get_file(dir / "job.json"), *v.opened_bytes);
  EXPECT_FALSE(v.dirty());
}

TEST_F(Saving, CopyMovesTheWindowToTheNextFreeNameAndLeavesTheOtherFile) {
  open_plain();
  const std::string other = "{\"other\": \"desk\"}\n";
  put_file(dir / "job.json", other);
  v.save_how(SaveHow::Save);
  v.answer_differs(w, DiffersAnswer::Copy);
  EXPECT_EQ(v.top.path, dir / "job-2.json");
  EXPECT_EQ(v.message,
            "Saved as a copy, job-2.json. This window is on the copy now; job.json is as the other "
            "desk left it.");
  EXPECT_EQ(get_file(dir / "job.json"), other);
  EXPECT_EQ(get_file(dir / "job-2.json"), *v.opened_bytes);
  EXPECT_FALSE(v.dirty());
}

// A day-numbered job's copy takes the next day number of its folder, and the window's job keeps
// it afterwards.
TEST_F(Saving, ACopyOfADayNumberedJobTakesTheNextDayNumber) {
  job::Job smith = app::jobs::blank_job("2026-11-13_smith", "Smith");
  smith.named_by_last_name = true;
  open(smith, dir / "2026-11-13_smith.json");
  v.save_how(SaveHow::Copy);
  ASSERT_EQ(v.top.path, dir / "2026-11-13_smith-2.json");
  EXPECT_EQ(v.editor->job.day(), 2u);
  EXPECT_EQ(*v.message, app::jobs::copy_words(v.editor->job, "2026-11-13_smith.json"));
  auto copy = app::jobs::read_job(v.top.path);
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->day(), 2u);
  auto first = app::jobs::read_job(dir / "2026-11-13_smith.json");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->day(), std::nullopt);
}

TEST_F(Saving, AJobFromTestdataIsSavedAsACopyInTheJobsFolder) {
  open(app::jobs::blank_job("2026-11-13_smith", "Smith"), dir / "testdata" / "sample.json");
  const std::string answer_key = get_file(dir / "testdata" / "sample.json");
  for (const SaveHow how : {SaveHow::Save, SaveHow::Over}) {
    v.top.path = dir / "testdata" / "sample.json";
    v.extra_change = true;
    v.save_how(how);
    EXPECT_EQ(v.message,
              "Saved a copy in the jobs folder. Files in testdata are the test answer key, so "
              "they're never saved over.");
    EXPECT_EQ(v.top.path.parent_path(), dir / "jobs");
    EXPECT_TRUE(fs::exists(v.top.path));
  }
  EXPECT_TRUE(fs::exists(dir / "jobs" / "sample.json"));
  EXPECT_TRUE(fs::exists(dir / "jobs" / "sample-2.json"));
  EXPECT_EQ(get_file(dir / "testdata" / "sample.json"), answer_key);
}

// Every failure leaves the file as it was and the job unsaved.
TEST_F(Saving, FailuresWriteNothingAndLeaveTheJobDirty) {
  const struct {
    const char* name;
    std::function<void(Saving&)> make;
    std::string words;
  } cases[] = {
      {"newer format",
       [](Saving& t) {
         put_file(t.dir / "job.json", "{\"format\": 99}\n");
         t.v.opened_bytes = "{\"format\": 99}\n";
       },
       "Not saved: a newer Vandrel Pro saved this job since you opened it (format 99). Nothing "
       "was written over: open it in the newer Vandrel Pro."},
      {"no jobs folder",
       [](Saving& t) {
         put_file(t.dir / "testdata" / "job.json", "{}");
         t.v.top.path = t.dir / "testdata" / "job.json";
         put_file(t.dir / "blocked", "a file, not a folder");
         t.v.jobs_folder = t.dir / "blocked" / "jobs";
       },
       "Not saved: the jobs folder couldn't be made. Check the disk has room, then save again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app::test::TempDir fresh;
    dir.path.swap(fresh.path);
    open_plain();
    c.make(*this);
    const std::string before = get_file(v.top.path);
    const std::string bytes = *v.opened_bytes;
    v.save_how(SaveHow::Save);
    EXPECT_EQ(v.message, c.words);
    EXPECT_TRUE(v.message_failed);
    EXPECT_TRUE(v.dirty());
    EXPECT_EQ(v.opened_bytes, bytes);
    EXPECT_EQ(get_file(v.top.path), before);
    v.message.reset();
    v.message_failed = false;
    dir.path.swap(fresh.path);
  }
}

TEST_F(Saving, AMissingFileIsWrittenAgain) {
  open_plain();
  fs::remove(dir / "job.json");
  v.save_how(SaveHow::Save);
  EXPECT_EQ(v.message, "Saved. The job's file was gone from its folder, so it was written again.");
  EXPECT_EQ(get_file(dir / "job.json"), *v.opened_bytes);
  EXPECT_FALSE(v.dirty());
}

// A restored recovery copy begun from another version of the file asks before the first save,
// though the file hasn't changed since this window read it; after a save it no longer asks.
TEST_F(Saving, ARestoredCopyOfAnotherVersionAsksBeforeTheFirstSaveOnly) {
  open_plain();
  const std::string on_disk = get_file(dir / "job.json");
  v.autosave.saved_since = true;
  v.save_how(SaveHow::Save);
  EXPECT_EQ(v.differs, Differs{});
  EXPECT_EQ(get_file(dir / "job.json"), on_disk);
  v.answer_differs(w, DiffersAnswer::Over);
  EXPECT_FALSE(v.autosave.saved_since);
  v.extra_change = true;
  v.save_how(SaveHow::Save);
  EXPECT_FALSE(v.differs);
  EXPECT_EQ(v.message, "Saved.");
}

TEST(SavingWords, EachReasonHasItsWordsAndAdvice) {
  using R = app::safe::Reason;
  const struct {
    R reason;
    const char* words;
  } cases[] = {
      {R::Full,
       "Not saved: the disk is full. The job's file is as it was, and your changes are still "
       "here. Make room on the disk, then try again."},
      {R::ReadOnly,
       "Not saved: the file is marked read-only. The job's file is as it was, and your changes "
       "are still here. Allow writing to the file, then try again."},
      {R::Denied,
       "Not saved: the computer doesn't allow writing in that folder. The job's file is as it "
       "was, and your changes are still here. Check you can change files in that folder, then "
       "try again."},
      {R::Other,
       "Not saved: the file couldn't be written. The job's file is as it was, and your changes "
       "are still here. Check the disk, then try again."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(not_saved_words({app::safe::Stage::Write, c.reason}), c.words);
  EXPECT_EQ(leave_words(services::Go::open("/jobs/2026-11-13_smith.json")),
            "Save them before opening 2026-11-13_smith.json?");
  EXPECT_EQ(leave_words(services::Go::open("/jobs/")), "");
  EXPECT_EQ(leave_words(services::Go::new_job()), "Save them before starting a new job?");
}

// The close prompt's states: Open, Asking, Waiting (behind the saved-somewhere-else prompt),
// Gone.
TEST_F(Saving, TheClosePromptsStates) {
  open_plain();
  // Asking, then Cancel: back to Open with the request dropped.
  v.leave(w, services::Go::home());
  EXPECT_EQ(v.pending_go, services::Go::home());
  v.answer_close(w, CloseAnswer::Cancel);
  EXPECT_FALSE(v.pending_go);
  EXPECT_FALSE(v.go_out);
  EXPECT_TRUE(v.dirty());

  // Save running into a file saved elsewhere: the request waits behind that prompt, then goes
  // once a saving choice leaves the job clean.
  put_file(dir / "job.json", "{\"other\": \"desk\"}\n");
  v.leave(w, services::Go::new_job());
  v.answer_close(w, CloseAnswer::Save);
  EXPECT_FALSE(v.pending_go);
  ASSERT_TRUE(v.differs);
  EXPECT_EQ(v.differs->then, services::Go::new_job());
  EXPECT_FALSE(v.go_out);
  v.answer_differs(w, DiffersAnswer::Copy);
  EXPECT_FALSE(v.differs);
  EXPECT_EQ(v.go_out, services::Go::new_job());

  // Clean: a request goes at once; Quit closes the window.
  v.go_out.reset();
  v.leave(w, services::Go::quit());
  EXPECT_FALSE(v.pending_go);
  EXPECT_TRUE(v.closing);
  EXPECT_TRUE(closed());
}

TEST_F(Saving, DontSaveOnQuitClosesAndCancelBehindThePromptDropsTheRequest) {
  open_plain();
  put_file(dir / "job.json", "{\"other\": \"desk\"}\n");
  v.leave(w, services::Go::home());
  v.answer_close(w, CloseAnswer::Save);
  ASSERT_TRUE(v.differs);
  v.answer_differs(w, DiffersAnswer::Cancel);
  EXPECT_FALSE(v.differs);
  EXPECT_FALSE(v.go_out);
  EXPECT_TRUE(v.dirty());

  v.leave(w, services::Go::quit());
  v.answer_close(w, CloseAnswer::DontSave);
  EXPECT_TRUE(v.closing);
  EXPECT_TRUE(closed());
  EXPECT_EQ(get_file(dir / "job.json"), "{\"other\": \"desk\"}\n");
}

TEST_F(Saving, AShopDefaultEqualToTheCurrentOneDoesNothing) {
  open_plain();
  v.own_folder = dir / "shop";
  EXPECT_TRUE(v.set_shop(v.shop_settings));
  EXPECT_FALSE(v.message);
  EXPECT_FALSE(fs::exists(dir / "shop" / "settings.json"));
}

// Both failures of one change reach the message line: the rooms that don't solve with the new
// default, and the shop file that couldn't be written.
TEST_F(Saving, AShopDefaultThatFailsTwiceSaysBoth) {
  auto read = app::jobs::read_job(fs::path(GRIMSELL_SAMPLES) / "2026-06-22_whole-house.json");
  ASSERT_TRUE(read.has_value());
  job::Job job = *std::move(read);
  auto solved = solve::solve_with(job, job.values({}));
  ASSERT_TRUE(solved.has_value());
  v.editor = std::make_unique<plan::Editor>(
      plan::Editor::with_shop(std::move(job), *std::move(solved), {}));
  put_file(dir / "shop", "a file, not a folder");
  v.own_folder = dir / "shop";
  job::settings::Settings no_walls;
  no_walls.wall = units::Length{0};
  EXPECT_TRUE(v.set_shop(no_walls));
  EXPECT_EQ(v.shop_settings, no_walls);
  ASSERT_TRUE(v.message);
  EXPECT_TRUE(v.message_failed);
  const std::string unsolved =
      "This job's rooms don't solve with the shop's new default, so it keeps the last plan: ";
  const std::string unsaved =
      " The shop setting wasn't saved: it holds until Vandrel Pro closes. Check the disk has "
      "room, then set it again.";
  EXPECT_EQ(v.message->rfind(unsolved, 0), 0u) << *v.message;
  EXPECT_TRUE(v.message->ends_with(unsaved)) << *v.message;
}

}  // namespace
}  // namespace grimsell

namespace grimsell {
namespace {

struct ClosePrompt : ::testing::Test, ui::testing::Harness {
  ui::FakeWindow w;
  Viewer v;
  ClosePrompt() {
    draw = [this] { v.show(w); };
    v.editor =
        std::make_unique<plan::Editor>(plan::Editor::with_shop(job::Job{}, solve::Solved{}, {}));
    v.extra_change = true;
  }
};

TEST_F(ClosePrompt, DontSaveCarriesTheRequestOut) {
  frame();
  v.leave(w, services::Go::home());
  click("Don't save");
  EXPECT_EQ(v.go_out, services::Go::home());
}

// The close prompt from the keyboard: Enter presses Save while no button shows the ring, Tab and
// the arrows ring the buttons (round the row, Shift+Tab back) and Enter presses the ringed one,
// Escape is Cancel.
TEST_F(ClosePrompt, TheKeysRingItsButtonsAndEnterPressesSaveOrTheRingedOne) {
  enum class Said { Save, DontSave, Cancel };
  using ui::Key;
  const struct {
    const char* name;
    std::vector<std::pair<Key, ui::Mods>> keys;
    const char* ringed;  // before the last key; null: none
    Said said;
  } cases[] = {
      {"Enter", {{Key::Enter, {}}}, nullptr, Said::Save},
      {"Tab, Enter", {{Key::Tab, {}}, {Key::Enter, {}}}, "Save", Said::Save},
      {"Tab, Tab, Enter",
       {{Key::Tab, {}}, {Key::Tab, {}}, {Key::Enter, {}}},
       "Don't save",
       Said::DontSave},
      {"Tab x3, Enter",
       {{Key::Tab, {}}, {Key::Tab, {}}, {Key::Tab, {}}, {Key::Enter, {}}},
       "Cancel",
       Said::Cancel},
      {"Tab x4, Enter",
       {{Key::Tab, {}}, {Key::Tab, {}}, {Key::Tab, {}}, {Key::Tab, {}}, {Key::Enter, {}}},
       "Save",
       Said::Save},
      {"Shift+Tab, Enter", {{Key::Tab, ui::shift}, {Key::Enter, {}}}, "Cancel", Said::Cancel},
      {"Tab, Right, Enter",
       {{Key::Tab, {}}, {Key::Right, {}}, {Key::Enter, {}}},
       "Don't save",
       Said::DontSave},
      {"Tab, Escape", {{Key::Tab, {}}, {Key::Escape, {}}}, "Save", Said::Cancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app::test::TempDir dir;
    const fs::path path = dir / "job.json";
    const job::Job job = app::jobs::blank_job("2026-11-13_smith", "Smith");
    auto written = app::jobs::save_job(path, job, app::jobs::Unchecked{});
    ASSERT_TRUE(written.has_value());
    v.opened_bytes = written->text;
    v.top.path = path;
    v.editor = std::make_unique<plan::Editor>(plan::Editor::with_shop(job, solve::Solved{}, {}));
    v.message.reset();
    v.go_out.reset();
    v.discarded = false;
    frame();
    v.extra_change = true;
    ASSERT_TRUE(v.dirty());
    v.leave(w, services::Go::home());
    for (int i = 0; i < 6 && !find(ui::Role::Text, "Save your changes?"); ++i) frame();
    ASSERT_TRUE(find(ui::Role::Text, "Save your changes?"));
    frame();
    for (std::size_t i = 0; i + 1 < c.keys.size(); ++i) press(c.keys[i].first, c.keys[i].second);
    if (c.ringed != nullptr) {
      const ui::Drawn* b = find(ui::Role::Button, c.ringed);
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->state.focused && ui::keyboard_shown());
    } else {
      EXPECT_FALSE(ui::keyboard_shown());
    }
    press(c.keys.back().first, c.keys.back().second);
    frame();
    EXPECT_FALSE(v.pending_go);
    switch (c.said) {
    case Said::Save:
      EXPECT_EQ(v.message, "Saved.");
      EXPECT_EQ(v.go_out, services::Go::home());
      break;
    case Said::DontSave:
      EXPECT_NE(v.message, "Saved.");
      EXPECT_EQ(v.go_out, services::Go::home());
      break;
    case Said::Cancel:
      EXPECT_NE(v.message, "Saved.");
      EXPECT_EQ(v.go_out, std::nullopt);
      EXPECT_TRUE(v.dirty());
      break;
    }
    EXPECT_FALSE(find(ui::Role::Text, "Save your changes?"));
  }
}

}  // namespace
}  // namespace grimsell
