// The folder boxes in headless frames: each answer of "Use this jobs folder?" and of the copy
// question, and the folder dialog through a stand-in dialog program.
#include "grimsell/shell/dialog.hpp"
#include "grimsell/shell/folders_fixture.hpp"

#include <chrono>
#include <thread>

namespace grimsell::shell {
namespace {

enum class Press { Label, Escape, Outside };
// One way to answer a box. `label` is read only for Press::Label and is null otherwise; `name`
// labels the trace, and the copy test also names a folder by it.
struct Answer {
  const char* name;
  Press how;
  const char* label;
};

struct BoxesTest : FoldersTest {
  void answer(const Answer& a) {
    switch (a.how) {
    case Press::Label: click(a.label); break;
    case Press::Escape: press_named(ImGuiKey_Escape); break;
    // A point close to the window's corner, clear of the box.
    case Press::Outside: press_at({2, 2}); break;
    }
  }
};

TEST_F(BoxesTest, UseThisJobsFolderAnswers) {
  struct Case {
    Answer answer;
    bool changed;
  };
  const Case cases[] = {
      {{"Cancel", Press::Label, "Cancel"}, false},
      {{"Escape", Press::Escape, nullptr}, false},
      {{"a click outside", Press::Outside, nullptr}, false},
      {{"Just look there", Press::Label, "Just look there"}, true},
  };
  const fs::path picked = root / "picked";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.name);
    // Each case starts from the same jobs folder, whatever the case before it chose.
    shell->jobs_folder = jobs();
    answer_with(picked);
    shell->start_folder_dialog(folders_ui::Which::Jobs);
    frame();  // polled: the box opens in the same frame
    ASSERT_EQ(shell->folders.ask, picked);
    EXPECT_TRUE(find("jobs folder ask"));
    EXPECT_TRUE(find("Use this jobs folder?"));
    EXPECT_TRUE(find(picked.string()));
    EXPECT_TRUE(
        find(fmt::format("Move: everything in {} goes there, and that folder is the jobs "
                         "folder. Nothing is deleted.",
                         jobs().string())));
    answer(c.answer);
    // The answer has cleared the question by now; the further frame below shows that the box is no
    // longer drawn.
    EXPECT_EQ(shell->folders.ask, std::nullopt);
    EXPECT_EQ(shell->jobs_folder, c.changed ? picked : jobs());
    frame();
    EXPECT_FALSE(find("jobs folder ask"));
  }
}

TEST_F(BoxesTest, MoveMyJobsThereMovesThem) {
  const fs::path job = put_job(jobs(), "2026-11-02_smith");
  const fs::path picked = root / "picked";
  // Puts the question up directly, without the dialog or the refusals that poll_folder_dialog
  // would check first.
  shell->folders.ask = picked;
  click("Move my jobs there");
  EXPECT_EQ(shell->jobs_folder, picked);
  EXPECT_TRUE(fs::exists(picked / "2026-11-02_smith.json"));
  EXPECT_FALSE(fs::exists(job));
  // The exact sentence also shows that the choice was kept: change_jobs would otherwise add
  // keep_choice's note after these words.
  EXPECT_EQ(said(), fmt::format("Your jobs moved to {}.", picked.string()));
}

TEST_F(BoxesTest, TheCopyQuestionsAnswers) {
  struct Case {
    Answer answer;
    bool copied;
  };
  // Copy comes last: it gives the shell a store, and nothing in the loop clears it, so a case
  // after it that expects none would fail.
  const Case cases[] = {
      {{"Not now", Press::Label, "Not now"}, false},
      {{"Escape", Press::Escape, nullptr}, false},
      {{"a click outside", Press::Outside, nullptr}, false},
      {{"Copy", Press::Label, "Copy"}, true},
  };
  // Gives the computer's own folder a products file, the one looked for in the shared folder after
  // each answer.
  write(own() / "products.json", R"({"products":[{"name":"Own berber"}]})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.name);
    // A new, empty folder for each case, so that it lacks the shop's files and a copy made in one
    // case can't show up in another.
    const fs::path folder = root / "shared" / c.answer.name;
    fs::create_directories(folder);
    answer_with(folder);
    shell->start_folder_dialog(folders_ui::Which::Shared);
    frame();
    ASSERT_TRUE(shell->folders.seed);
    EXPECT_TRUE(
        find(fmt::format("{} has no products or shop settings yet. Copy this computer's "
                         "there? If it's a cloud folder still syncing, wait until it's "
                         "done.",
                         folder.string())));
    answer(c.answer);
    EXPECT_EQ(shell->folders.seed, std::nullopt);
    EXPECT_EQ(fs::exists(folder / "products.json"), c.copied);
    EXPECT_EQ(shell->store.has_value(), c.copied);
  }
}

// dialog::program() hands out a reference to a setting that outlives the test, so its value is
// taken before the test body runs and put back afterwards.
struct DialogProgram : BoxesTest {
  std::string was = dialog::program();
  ~DialogProgram() override { dialog::program() = was; }
  // Polls frames until the folder dialog has answered.
  void until_answered() {
    // This first frame takes up pick_jobs_folder and starts the dialog. Without it folders.dialog
    // would still be empty and the loop would end at once.
    frame();
    // Bounded, so that a dialog that never answers fails the test instead of hanging it: 500
    // rounds with 10 ms of sleep are about 5 seconds, plus the frames.
    for (int i = 0; i < 500 && shell->folders.dialog; ++i) {
      frame();
      if (shell->folders.dialog) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A failed ASSERT leaves only this helper; the calling test runs on to its own checks.
    ASSERT_FALSE(shell->folders.dialog);
  }
};

TEST_F(DialogProgram, AFolderPickedInTheDialogWaitsForTheBox) {
  const fs::path script = root / "picker";
  const fs::path picked = root / "picked there";
  write(script, fmt::format("#!/bin/sh\nprintf '%s\\n' '{}'\n", picked.string()));
  fs::permissions(script, fs::perms::owner_all);
  dialog::program() = script.string();
  shell->folders.picker = folders_ui::system_folder_picker;
  shell->pick_jobs_folder = true;
  until_answered();
  EXPECT_EQ(shell->folders.ask, picked);
}

TEST_F(DialogProgram, NoDialogProgramEndsAsCancelledAndSaysSo) {
  dialog::program() = (root / "no-such-program").string();
  shell->folders.picker = folders_ui::system_folder_picker;
  shell->pick_jobs_folder = true;
  until_answered();
  // The result comes back without a path, so poll_folder_dialog says the dialog's note and returns
  // before it would ask anything.
  EXPECT_EQ(shell->folders.ask, std::nullopt);
  EXPECT_EQ(said(), "File dialogs need zenity.");
}

}  // namespace
}  // namespace grimsell::shell
