// Choosing the jobs folder: the picked folder's refusals, the dialog requests, and the change
// itself, moving the jobs or just looking there, with the open job closed and opened again.
#include "app/folders.hpp"
#include "grimsell/shell/folders_fixture.hpp"

namespace grimsell::shell {
namespace {

using folders_ui::Change;
using folders_ui::Which;
using testing::Line;
using testing::line_of;

// Each pick takes the whole route a real one takes: the faked picker answers, start_folder_dialog
// opens it, and one poll judges the path. A refusal leaves a sentence in message, while an
// accepted path waits in ask.
TEST_F(FoldersTest, APickedJobsFolderIsRefusedOrWaitsForTheBox) {
  struct Case {
    const char* name;
    fs::path picked;
    const char* sentence;  // none: accepted, waiting for the box
  };
  // The paths overlap on purpose, so the order of the checks shows. The root holds the jobs folder
  // and both of the program's folders, yet the expected sentence is the one about the jobs folder.
  // Inside the local app folder is refused, but inside the own folder is accepted.
  const Case cases[] = {
      {"the jobs folder itself", jobs(), "That's the jobs folder already. Nothing changed."},
      {"inside the jobs folder", jobs() / "sub",
       "That folder is inside the jobs folder. Pick one outside it. Nothing changed."},
      {"holding the jobs folder", root,
       "The jobs folder is inside that folder. Pick one beside it or elsewhere. Nothing changed."},
      {"the local app folder", local(),
       "That folder is Vandrel Pro's own. Pick another. Nothing changed."},
      {"inside the local app folder", local() / "x",
       "That folder is Vandrel Pro's own. Pick another. Nothing changed."},
      {"holding the local app folder", root / "app",
       "That folder holds Vandrel Pro's own folder. Pick another. Nothing changed."},
      {"the own folder", own(), "That folder is Vandrel Pro's own. Pick another. Nothing changed."},
      {"holding the own folder", root / "shop",
       "That folder holds Vandrel Pro's own folder. Pick another. Nothing changed."},
      {"inside the own folder", own() / "jobs", nullptr},
      {"beside them all", root / "elsewhere", nullptr},
  };
  fs::create_directories(local());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both results are cleared for each case, because a sentence or path left by the case before
    // could otherwise pass for this one's.
    shell->message.reset();
    shell->folders.ask.reset();
    answer_with(c.picked);
    shell->start_folder_dialog(Which::Jobs);
    shell->poll_folder_dialog();
    EXPECT_FALSE(shell->folders.dialog);
    if (c.sentence) {
      EXPECT_EQ(shell->message, c.sentence);
      EXPECT_EQ(shell->folders.ask, std::nullopt);
    } else {
      EXPECT_EQ(shell->message, std::nullopt);
      // Accepting a pick only stores it for the box. The jobs folder stays as it was until
      // change_jobs is called, which the check after this branch confirms for both outcomes.
      EXPECT_EQ(shell->folders.ask, c.picked);
    }
    EXPECT_EQ(shell->jobs_folder, jobs());
  }
}

// A dialog can be asked for by a direct call or by the pick_jobs_folder flag, which the poll
// reads. Both must respect a dialog that is already open, whichever folder it was opened for.
TEST_F(FoldersTest, OneFolderDialogAtATime) {
  stays_open();
  shell->start_folder_dialog(Which::Jobs);
  shell->pick_jobs_folder = true;  // the home screen's request
  shell->poll_folder_dialog();
  shell->start_folder_dialog(Which::Shared);
  // Three requests were made, but only the first reached the picker. The flag was still cleared by
  // the poll, so it can't open a second dialog once this one ends.
  EXPECT_EQ(picks, 1);
  ASSERT_TRUE(shell->folders.dialog);
  EXPECT_EQ(shell->folders.dialog->first, Which::Jobs);
  EXPECT_FALSE(shell->pick_jobs_folder);
  // Still open: the frame looks again a little later.
  EXPECT_EQ(window.repaints, std::vector<double>{0.25});

  // A cancelled dialog changes nothing, and the next request starts one again.
  shell->folders.dialog.reset();
  // The answer has two layers: the outer optional says whether the dialog has answered, the inner
  // one holds the path. A cancelled dialog is thus an answer with no path, unlike an open one,
  // which has no answer.
  answer_with(std::nullopt);
  shell->pick_jobs_folder = true;
  // One poll does both steps here: it turns the flag into a dialog and, as the fake answers at
  // once, also finishes it.
  shell->poll_folder_dialog();
  EXPECT_EQ(picks, 2);
  EXPECT_FALSE(shell->folders.dialog);
  EXPECT_EQ(shell->folders.ask, std::nullopt);
  EXPECT_EQ(shell->message, std::nullopt);
}

TEST_F(FoldersTest, JustLookThereMakesTheFolderAndKeepsTheChoice) {
  // The file starts with one key the program doesn't know and no folders at all, so the same save
  // has to keep the stranger and fill in the missing own folder.
  write(local() / "folders.json", R"({"theme":"dark"})");
  const fs::path job = put_job(jobs(), "2026-11-02_smith");
  // Neither level exists yet, so the parent has to be made as well.
  const fs::path picked = root / "new" / "deeper";
  shell->change_jobs(picked, Change::JustLook);
  EXPECT_TRUE(fs::is_directory(picked));
  EXPECT_EQ(shell->jobs_folder, picked);
  EXPECT_TRUE(fs::exists(job));  // nothing moved
  EXPECT_EQ(said(), fmt::format("Jobs folder: {}. The jobs in {} stay where they are.",
                                picked.string(), jobs().string()));
  // Read back from the disk, since the next start has only this file to go by.
  const auto kept = app::folders::load_choice(local() / "folders.json");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->jobs_folder, picked);
  EXPECT_EQ(kept->own_folder, own());  // filled in when the file had none
  EXPECT_EQ(kept->others.size(), 1u);  // the key the program doesn't know stays
}

TEST_F(FoldersTest, AJobsFolderNamedByTheEnvironmentChangesForThisRunOnly) {
  // With no choice file there is nowhere to keep the choice, and the move must go ahead without
  // one. The last check makes sure that no file is written at the usual place instead.
  shell->folders.choice_file.reset();
  const fs::path picked = root / "run-only";
  shell->change_jobs(picked, Change::Move);
  EXPECT_EQ(shell->jobs_folder, picked);
  EXPECT_EQ(said(), fmt::format("Your jobs moved to {}.", picked.string()));
  EXPECT_FALSE(fs::exists(local() / "folders.json"));
}

TEST_F(FoldersTest, JustLookThereOnAFolderThatCantBeMade) {
  // A plain file standing where a parent folder is needed makes the creation fail for every user,
  // whereas a folder without write permission wouldn't stop root.
  write(root / "a-file", "x");
  shell->change_jobs(root / "a-file" / "jobs", Change::JustLook);
  EXPECT_EQ(shell->jobs_folder, jobs());
  // Only the start is compared, because the bracket holds the reason for the failure.
  EXPECT_TRUE(said().starts_with("The jobs folder wasn't changed: that folder can't be made ("))
      << said();
}

// The choice is tested before any job is touched: if it failed only after the move, the next start
// would look in the emptied folder. As each case is refused, the same job and target serve all
// three.
TEST_F(FoldersTest, AMoveFirstProvesTheChoiceCanBeKept) {
  const fs::path job = put_job(jobs(), "2026-11-02_smith");
  const fs::path picked = root / "moved";
  struct Case {
    const char* name;
    std::function<void()> set_up;
    std::string starts;
  };
  // Each set_up runs in the loop, just before its own case, and its effects stay for the cases
  // after it. The first spoils the usual choice file; the other two point choice_file elsewhere.
  // The 240-letter name fits the 255-byte limit common on Linux, but a name more than 15 bytes
  // longer doesn't.
  const Case cases[] = {
      {"folders.json doesn't read", [&] { write(local() / "folders.json", "{not json"); },
       "Nothing was moved: this choice couldn't be kept, so the next start wouldn't look there. "},
      {"its folder can't be made",
       [&] {
         // A link to nowhere reads as no file, yet no folder can be made in its place.
         fs::create_symlink(root / "gone" / "away", root / "dangling");
         shell->folders.choice_file = root / "dangling" / "local" / "folders.json";
       },
       "Nothing was moved: this choice couldn't be kept ("},
      {"no new file can be made beside it",
       [&] {
         // The file's name leaves no room for the longer name of a new file beside it.
         shell->folders.choice_file = root / std::string(240, 'f');
       },
       "Nothing was moved: this choice couldn't be kept ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set_up();
    shell->change_jobs(picked, Change::Move);
    EXPECT_TRUE(said().starts_with(c.starts)) << said();
    // An opening that ends in a bracket marks the cases where a reason follows, so the rest of the
    // sentence is checked from its end. The unreadable file has no such bracket.
    if (c.starts.ends_with('(')) {
      EXPECT_TRUE(said().ends_with(
          fmt::format("), so the next start wouldn't look there. The jobs folder is still {}.",
                      jobs().string())))
          << said();
    }
    EXPECT_EQ(shell->jobs_folder, jobs());
    EXPECT_TRUE(fs::exists(job));
    // The target isn't even created, so the test of the choice comes before the new folder is
    // made.
    EXPECT_FALSE(fs::exists(picked));
  }
}

// The folder being moved is checked as well as the one picked. Here the jobs folder is set
// directly to one that is or holds the program's own, and moving it would carry those files away.
TEST_F(FoldersTest, AJobsFolderHoldingTheProgramsOwnFoldersIsntMoved) {
  struct Case {
    const char* name;
    fs::path jobs;
    const char* sentence;
  };
  const Case cases[] = {
      {"the own folder", own(), "That folder is Vandrel Pro's own. Pick another. Nothing changed."},
      {"holding the own folder", root / "shop",
       "That folder holds Vandrel Pro's own folder. Pick another. Nothing changed."},
      {"holding the local app folder", root / "app",
       "That folder holds Vandrel Pro's own folder. Pick another. Nothing changed."},
  };
  fs::create_directories(local());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(c.jobs / "2026-11-02_smith.json", "{}");
    shell->jobs_folder = c.jobs;
    // The target lies apart from every folder involved, so the refusal can only come from where
    // the jobs are now.
    shell->change_jobs(root / "moved", Change::Move);
    EXPECT_EQ(said(), c.sentence);
    EXPECT_EQ(shell->jobs_folder, c.jobs);
    EXPECT_TRUE(fs::exists(c.jobs / "2026-11-02_smith.json"));
    EXPECT_FALSE(fs::exists(root / "moved"));
  }
}

TEST_F(FoldersTest, AMoveWithTheOpenJobUnsavedIsRefused) {
  open(put_job(jobs(), "2026-11-02_smith"));
  // This flag alone makes the job count as unsaved, without an edit having to be made.
  shell->viewer->extra_change = true;
  shell->change_jobs(root / "moved", Change::Move);
  ASSERT_EQ(shell->screen, Screen::Job);
  ASSERT_TRUE(shell->viewer->message);
  EXPECT_EQ(
      line_of(*shell->viewer),
      (Line{"Save this job first: its file is in the jobs folder. Nothing was moved.", true}));
  EXPECT_EQ(shell->jobs_folder, jobs());
  EXPECT_FALSE(fs::exists(root / "moved"));
}

TEST_F(FoldersTest, ASavedJobOpensAgainFromItsNewPlace) {
  // The job sits one level down, so its place below the jobs folder must survive the move:
  // 2026/2026-11-02_smith.json keeps its 2026 part under the new folder.
  const fs::path job = put_job(jobs() / "2026", "2026-11-02_smith");
  open(job);
  const fs::path picked = root / "moved";
  shell->change_jobs(picked, Change::Move);
  EXPECT_EQ(shell->jobs_folder, picked);
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, picked / "2026" / "2026-11-02_smith.json");
  // The job window holds a jobs folder of its own beside the shell's, and the two must agree after
  // the move.
  EXPECT_EQ(shell->viewer->jobs_folder, picked);
  EXPECT_EQ(line_of(*shell->viewer),
            (Line{fmt::format("Your jobs moved to {}.", picked.string()), false}));
  EXPECT_FALSE(fs::exists(job));
  EXPECT_EQ(app::folders::load_choice(local() / "folders.json")->jobs_folder, picked);
}

TEST_F(FoldersTest, AJobWhoseNameWasTakenThereOpensAgainFromItsOldPlace) {
  const fs::path job = put_job(jobs(), "2026-11-02_smith");
  const fs::path picked = root / "moved";
  // Another job of the same name is in the new folder already: the open one must not become it.
  const fs::path other = put_job(picked, "2026-11-02_smith", "2026-10-23_mbr");
  open(job);
  shell->change_jobs(picked, Change::Move);
  // One job left behind doesn't undo the change: the shell looks in the new folder, while the open
  // job keeps its path in the old one.
  EXPECT_EQ(shell->jobs_folder, picked);
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, job);
  // The other job was made from a different sample, so comparing contents shows that it wasn't
  // overwritten.
  EXPECT_EQ(read(other), read(fs::path(GRIMSELL_SAMPLES) / "2026-10-23_mbr.json"));
  EXPECT_TRUE(shell->viewer->message->find("A file of the same name is in the new folder "
                                           "already: 2026-11-02_smith.json.") != std::string::npos)
      << *shell->viewer->message;
}

TEST_F(FoldersTest, AFailedMoveOpensTheJobAgainFromItsOldPlace) {
  const fs::path job = put_job(jobs(), "2026-11-02_smith");
  open(job);
  write(root / "a-file", "x");
  // The choice file is usable here, so the test of the choice passes and the failure comes from
  // making the new folder.
  const fs::path picked = root / "a-file" / "moved";
  shell->change_jobs(picked, Change::Move);
  EXPECT_EQ(shell->jobs_folder, jobs());
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, job);
  ASSERT_TRUE(shell->viewer->message);
  EXPECT_TRUE(shell->viewer->message_failed);
  EXPECT_TRUE(
      shell->viewer->message->starts_with("Nothing was moved: the new folder couldn't be made ("))
      << *shell->viewer->message;
  EXPECT_TRUE(shell->viewer->message->ends_with(
      fmt::format("The jobs folder is still {}.", jobs().string())));
}

}  // namespace
}  // namespace grimsell::shell
