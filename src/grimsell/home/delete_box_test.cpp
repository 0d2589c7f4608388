// Deleting a job from the home screen: the question's words and keys, the files that go to the
// Trash, the pick after it and the note, over a temporary jobs folder with a Trash that records.
#include "app/trash.hpp"
#include "grimsell/shell/deleting.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/modal.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::shell {
namespace {

using testing::embedded;
using testing::enter_key;
using testing::escape_key;
using testing::filled_behind;
using testing::pad_key;

// The samples copied into the jobs folder, each under its own name.
constexpr const char* delete_box_samples[] = {"2026-06-22_whole-house", "2026-10-02_main-floor",
                                              "2026-10-20_bsmt", "2026-10-23_mbr"};

// A shell over copies of the samples, with the Trash replaced by a function that records each call
// and moves files into the root's bin folder. By default a frame draws just the question, not the
// whole home screen; a test that needs the screen sets its own draw. Files in bin stay there until
// a test moves them back, so a loop that deletes the same job again must return them first.
struct DeleteBox : testing::ShellFixture {
  std::vector<std::vector<fs::path>> asked;  // each call of the Trash, with its paths
  std::size_t keep_first = 0;                // the Trash leaves the first this many paths in place
  std::optional<std::string> refusal;        // the Trash answers this after moving what it moves
  // A key the question takes was still in a frame after it (reset by the test).
  bool keys_left = false;

  DeleteBox() : ShellFixture("delete") {
    settles_zoom = false;
    frames_before_click = 0;
    map_keys();
    // The samples are in place before the shell is made, so the tests find them in its rows
    // without listing again.
    for (const char* sample : delete_box_samples) put_job(jobs(), sample, sample);
    fs::create_directories(root / "bin");
    make_shell();
    // Answers success even when keep_first left paths behind, as a Trash might. The shell
    // therefore has to notice for itself which files are still in place, and the tests of failed
    // moves rely on that.
    shell->bin = app::jobs::Bin{
        [this](const std::vector<fs::path>& paths) -> std::expected<void, std::string> {
          asked.push_back(paths);
          // A keep_first at or past the number of paths moves nothing: with three files, both 3
          // and 9 leave them all.
          for (std::size_t i = keep_first; i < paths.size(); ++i)
            fs::rename(paths[i], root / "bin" / paths[i].filename());
          if (refusal) return std::unexpected(*refusal);
          return {};
        }};
    // Runs the question first and then looks for the four keys as anything drawn after it would. A
    // key the question took no longer shows up; one that slipped through sets keys_left, which
    // stays set over later frames.
    draw = [this] {
      shell->delete_confirm();
      for (const ui::Key key :
           {ui::Key::Enter, ui::Key::Space, ui::Key::Delete, ui::Key::Backspace})
        keys_left =
            keys_left || ui::events().seen(ui::key(key)) || ImGui::IsKeyDown(static_cast<int>(key));
    };
  }

  fs::path job(std::string_view stem) const { return jobs() / fmt::format("{}.json", stem); }
  // The path has to be among the rows, since the search result is used unchecked. The reference
  // points into shell->rows, so the tests copy the title out before a delete changes the list.
  const app::jobs::JobRow& row_of(const fs::path& path) const {
    return *std::find_if(shell->rows.begin(), shell->rows.end(),
                         [&](const app::jobs::JobRow& r) { return r.path == path; });
  }
  // Picks the job, asks to delete it and lets the question show.
  void ask(const fs::path& path) {
    // Goes through the pick, as ask_delete works on the selected job. Two frames follow because a
    // box is laid out in its first frame and shown in the next.
    shell->selected = path;
    shell->ask_delete();
    frame();
    frame();
  }
  // Copies the paths rather than keeping the row pointers, so the order can still be compared
  // after a delete has changed the rows.
  std::vector<fs::path> shown_paths() const {
    std::vector<fs::path> out;
    for (const app::jobs::JobRow* row : shell->shown()) out.push_back(row->path);
    return out;
  }
};

TEST_F(DeleteBox, TheQuestionSaysWhatTheJobHoldsAndWhereItGoes) {
  const fs::path main = job("2026-10-02_main-floor");
  for (const char* name : {"2026-10-02_main-floor_sheet.jpg", "2026-10-02_main-floor.json.bak",
                           "2026-10-02_main-floor.format5.json",
                           "2026-10-02_main-floor.json.abc123.0123456789abcdef.recover"})
    write(jobs() / name, "z");
  // The extra files were written after the shell was made, so the folder is listed again before
  // asking.
  shell->list();
  ask(main);
  ASSERT_TRUE(shell->deleting);
  const std::string title = row_of(main).title;
  EXPECT_EQ(shell->deleting->title, title);
  // The job file and the four written beside it: the sheet picture, the .bak and .format5 files
  // that the sentence counts as 2 older copies, and the .recover file it calls unsaved work.
  EXPECT_EQ(shell->deleting->files.size(), 5u);
  const std::string lines[] = {
      fmt::format("Delete {}?", title), "4 rooms, 425.50 SF.",
      "It goes to the Trash, with its measure sheet, 2 older copies and its unsaved work. You "
      "can put it back from there."};
  // The bottom edge of the line before, so each sentence has to start lower than the last one
  // ended, and the buttons lower than all three.
  float below = 0;
  for (const std::string& line : lines) {
    const ui::Drawn* drawn = find(line);
    ASSERT_TRUE(drawn) << line;
    EXPECT_GT(drawn->rect.min.y, below) << line;
    below = drawn->rect.min.y + drawn->rect.size.y;
  }
  ASSERT_TRUE(find("Cancel") && find("Delete"));
  EXPECT_GT(find("Cancel")->rect.min.y, below);
  EXPECT_LT(find("Cancel")->rect.min.x, find("Delete")->rect.min.x);
  EXPECT_GE(find("Cancel")->rect.size.y, 32);
  EXPECT_EQ(tip_of("Cancel"), "Keep the job\u00A0(Enter or Esc)");
  EXPECT_EQ(tip_of("Delete"), "Move the job and its files to the Trash");
  EXPECT_TRUE(asked.empty()) << "asking moves nothing";
}

TEST_F(DeleteBox, TheQuestionIsAsWideAsTheWindowLess72Within300To420) {
  // 1200 less 72 is 1128, cut to 420; 360 less 72 is 288, raised to 300; 450 less 72 is 378, which
  // lies within the limits and stays.
  const struct { float display, inner; } cases[] = {{1200, 420}, {360, 300}, {450, 378}};
  const float margin = ui::frame_margin(testing::embedded().light);
  for (const auto& c : cases) {
    display_width = c.display;
    ask(job("2026-10-20_bsmt"));
    const ui::Drawn* box = find("delete job");
    ASSERT_TRUE(box) << c.display;
    // The recorded rectangle includes the frame margin on both sides, while the limits are for the
    // width inside it.
    EXPECT_FLOAT_EQ(box->rect.size.x - 2 * margin, c.inner) << c.display;
    // Drops the question and draws a frame without it, so the next width is measured on a newly
    // opened box.
    shell->deleting.reset();
    frame();
  }
}

TEST_F(DeleteBox, NothingIsAskedWhileThePickedJobsCustomerIsTypedOrNothingIsPicked) {
  const fs::path main = job("2026-10-02_main-floor");
  const fs::path bsmt = job("2026-10-20_bsmt");
  struct Case {
    const char* name;
    std::optional<fs::path> picked;
    std::optional<fs::path> edited;
    bool asks;
  };
  const Case cases[] = {
      {"nothing picked", std::nullopt, std::nullopt, false},
      {"its customer typed", main, main, false},
      {"another job's customer typed", main, bsmt, true},
      {"a job not in the list", jobs() / "gone.json", std::nullopt, false},
      {"a listed job", main, std::nullopt, true},
  };
  for (const Case& c : cases) {
    // Cleared first, so that a question left from the case before can't pass for this one's. No
    // frame is drawn: the decision is made in ask_delete alone.
    shell->deleting.reset();
    shell->selected = c.picked;
    shell->customer_edit.reset();
    // Only a form open on the picked job itself stops the question; one open on another job
    // doesn't.
    if (c.edited) shell->customer_edit.emplace(*c.edited, customer::CustomerForm{});
    shell->ask_delete();
    EXPECT_EQ(shell->deleting.has_value(), c.asks) << c.name;
  }
}

TEST_F(DeleteBox, OnlyTheDeleteButtonAnswersYesAndNoKeyButEnterOrEscAnswersAtAll) {
  struct Case {
    const char* name;
    std::function<void(DeleteBox&)> act;
    bool answered;
    bool deleted;
  };
  // The key is held in the toolkit while both events arrive marked as repeats, like an Enter still
  // down from whatever opened the question. The question takes only a fresh press, so it has to
  // stay open.
  const auto repeat_enter = [](DeleteBox& b) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[enter_key] = true;
    b.feed_key(ui::Key::Enter, {}, true);
    b.frame();
    b.feed_key(ui::Key::Enter, {}, true);
    b.frame();
    io.KeysDown[enter_key] = false;
    b.frame();
  };
  // The Delete button comes last for two reasons: it moves the job away and this test doesn't
  // bring it back, and the record of Trash calls isn't cleared between cases, so one delete would
  // fail each later case that expects none.
  const Case cases[] = {
      {"Cancel", [](DeleteBox& b) { b.click("Cancel"); }, true, false},
      {"Enter", [](DeleteBox& b) { b.press_key(enter_key); }, true, false},
      {"keypad Enter", [](DeleteBox& b) { b.press_key(pad_key); }, true, false},
      {"Esc", [](DeleteBox& b) { b.press_key(escape_key); }, true, false},
      {"a click outside",
       [](DeleteBox& b) {
         b.press_at({3, 790});
       },
       true, false},
      {"a click on the question", [](DeleteBox& b) { b.click("4 rooms, 425.50 SF."); }, false,
       false},
      {"an Enter that only repeats", repeat_enter, false, false},
      {"Space", [](DeleteBox& b) { b.press(ui::Key::Space); }, false, false},
      {"Delete", [](DeleteBox& b) { b.press(ui::Key::Delete); }, false, false},
      {"Backspace", [](DeleteBox& b) { b.press(ui::Key::Backspace); }, false, false},
      {"the Delete button", [](DeleteBox& b) { b.click("Delete"); }, true, true},
  };
  const fs::path main = job("2026-10-02_main-floor");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ask(main);
    ASSERT_TRUE(find("delete job"));
    // Cleared after the question is up, so that only keys pressed by this case count.
    keys_left = false;
    c.act(*this);
    EXPECT_EQ(!shell->deleting, c.answered);
    EXPECT_EQ(!asked.empty(), c.deleted);
    EXPECT_EQ(fs::exists(main), !c.deleted);
    EXPECT_FALSE(keys_left) << "the keys stay with the question";
    // One more frame, since the controls recorded in the frame that answered may still include the
    // box.
    frame();
    EXPECT_EQ(!find("delete job"), c.answered);
    // Cases that leave the question open would otherwise hand it on to the next one.
    shell->deleting.reset();
    frame();
  }
}

TEST_F(DeleteBox, OnlyTheJobsOwnFilesGoNotThoseOfAJobNamedLikeIt) {
  const fs::path main = job("2026-10-02_main-floor");
  // A second job whose name begins with the whole name of the first, so matching files by prefix
  // alone would take its files too.
  put_job(jobs(), "2026-10-02_main-floor-2", "2026-10-23_mbr");
  for (const char* name : {"2026-10-02_main-floor.json.bak", "2026-10-02_main-floor_sheet.png",
                           "2026-10-02_main-floor-2.json.bak", "2026-10-02_main-floor-2_sheet.png",
                           "2026-10-02_main-floors.json", "2026-10-02_main-floor.txt"})
    write(jobs() / name, "z");
  shell->list();
  const std::string title = row_of(main).title;
  ask(main);
  click("Delete");
  // All files go in a single call, the job file first; the comparison below depends on that order.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::vector<fs::path>{main, jobs() / "2026-10-02_main-floor.json.bak",
                                             jobs() / "2026-10-02_main-floor_sheet.png"}));
  for (const char* name : {"2026-10-02_main-floor-2.json", "2026-10-02_main-floor-2.json.bak",
                           "2026-10-02_main-floor-2_sheet.png", "2026-10-02_main-floors.json",
                           "2026-10-02_main-floor.txt"})
    EXPECT_TRUE(fs::exists(jobs() / name)) << name;
  EXPECT_EQ(shell->message, fmt::format("{} moved to the Trash.", title));
  EXPECT_FALSE(shell->bin_note);
  // The deleted job also has to be gone from the rows without the test listing the folder again.
  for (const app::jobs::JobRow& row : shell->rows) EXPECT_NE(row.path, main);
}

// The note of a job moved to the Trash shows in the look of something done; a failed move, or any
// sentence written over the note later, in the warning's.
TEST_F(DeleteBox, TheNoteOfAMoveLooksDoneAndAFailureLooksLikeAWarning) {
  const fs::path main = job("2026-10-02_main-floor");
  const std::string title = row_of(main).title;
  const app::theme::Palette& p = embedded().light;
  struct Case {
    const char* name;
    std::size_t keep_first;
    std::optional<std::string> said_after;  // a sentence the home screen is told after the move
    std::string note;
    bool done;
  };
  const Case cases[] = {
      {"moved", 0, std::nullopt, title + " moved to the Trash.", true},
      {"nothing moved", 9, std::nullopt,
       "Couldn't move " + title +
           " to the Trash: some of its files stayed where they were. "
           "Nothing was deleted.",
       false},
      {"moved, then a problem said", 0, "The folder didn't open (gone). It's /x",
       "The folder didn't open (gone). It's /x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    keep_first = c.keep_first;
    // Set anew in each case, because the one before left the whole screen as the drawing.
    draw = [this] { shell->delete_confirm(); };
    ask(main);
    click("Delete");
    if (c.said_after) shell->say(*c.said_after, true);
    // A failed move leaves this note as well as the message; it is dropped so that the frames
    // below show the message on the home screen.
    shell->bin_note.reset();
    draw = [this] { shell->ui(); };
    frame();
    frame();
    const ui::Drawn* note = find(c.note);
    ASSERT_NE(note, nullptr);
    // Both backgrounds are checked, so a note drawn on neither or on both fails too.
    EXPECT_EQ(filled_behind(*note, p.ok_bg), c.done);
    EXPECT_EQ(filled_behind(*note, p.warn_bg), !c.done);
    for (const fs::directory_entry& e : fs::directory_iterator(root / "bin"))
      fs::rename(e.path(), jobs() / e.path().filename());
    // The files are back in the folder by now, and the next case needs the job among the rows to
    // ask about it.
    shell->list();
  }
}

TEST_F(DeleteBox, ThePickMovesToTheNextShownJobElseThePrevious) {
  struct Case {
    const char* name;
    std::string search;
    std::size_t deleted;              // its place among the jobs shown
    std::optional<std::size_t> pick;  // the place picked after it, in the same list
  };
  // Places count within the jobs shown, not all of them. An empty search shows the four samples,
  // so the last is place 3 and the pick falls back to 2; "2026-10" shows three, so deleting place
  // 2 picks place 1.
  const Case cases[] = {
      {"the first of all", "", 0, 1},
      {"one in the middle", "", 2, 3},
      {"the last", "", 3, 2},
      {"the last found", "2026-10", 2, 1},
      {"the first found", "2026-10", 0, 1},
      {"the only one found", "bsmt", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->search = c.search;
    shell->list();
    // Taken before the delete, as both places in a case refer to this order.
    const std::vector<fs::path> before = shown_paths();
    ASSERT_GT(before.size(), c.deleted);
    ask(before[c.deleted]);
    click("Delete");
    if (c.pick) {
      EXPECT_EQ(shell->selected, before[*c.pick]);
    } else {
      // With no neighbour among the jobs found, nothing is picked, even though the folder still
      // holds jobs the search hides.
      EXPECT_EQ(shell->selected, std::nullopt);
    }
    // The job back in the folder for the next case.
    for (const fs::directory_entry& e : fs::directory_iterator(root / "bin"))
      fs::rename(e.path(), jobs() / e.path().filename());
  }
}

TEST_F(DeleteBox, AFailedMoveKeepsThePickAndSaysWhatReachedTheTrash) {
  const fs::path main = job("2026-10-02_main-floor");
  // With the job file this makes three files, the number the cases count on.
  for (const char* name : {"2026-10-02_main-floor.json.bak", "2026-10-02_main-floor_sheet.png"})
    write(jobs() / name, "z");
  shell->list();
  const std::string title = row_of(main).title;
  struct Case {
    const char* name;
    std::size_t keep_first;
    std::optional<std::string> refusal;
    bool trash_off;  // the folder's Trash was found off: the note names the files left
    std::string after_title;
  };
  const std::string some_moved =
      " to the Trash: some of its files stayed where they were. 2 of its files are there "
      "already: put them back from there. Nothing was deleted for good.";
  // Keeping the first of three leaves the job file itself in place and moves the other two, hence
  // "2 of its files are there already". Keeping three moves none, so the sentence says that
  // nothing was deleted.
  const Case cases[] = {
      {"two of three moved", 1, std::nullopt, false, some_moved},
      {"nothing moved, the system said no", 3, "the system said no (busy).", false,
       " to the Trash: the system said no (busy). Nothing was deleted."},
      {"two of three moved, the Trash off", 1, std::nullopt, true, some_moved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    keep_first = c.keep_first;
    refusal = c.refusal;
    // Sets the result of the Trash check for this folder by hand: a text means it was found off,
    // none means no trouble was found.
    shell->bin_check.emplace(jobs(),
                             c.trash_off ? std::optional<std::string>("off") : std::nullopt);
    ask(main);
    click("Delete");
    const std::string says = "Couldn't move " + title + c.after_title;
    EXPECT_EQ(shell->message, says);
    // The job file is still in the folder, so the pick stays on it instead of moving to a
    // neighbour.
    EXPECT_EQ(shell->selected, main);
    ASSERT_TRUE(shell->bin_note);
    // The message line reads the same whether or not the Trash was found off; only this note
    // differs. With the Trash off it names the one file left behind, otherwise it repeats the
    // sentence.
    const BinNote note = c.trash_off ? BinNote{"This folder's Trash is off or missing",
                                               {"2026-10-02_main-floor.json"}}
                                     : BinNote{"Not every file is in the Trash", {says}};
    EXPECT_EQ(*shell->bin_note, note);
    for (const fs::directory_entry& e : fs::directory_iterator(root / "bin"))
      fs::rename(e.path(), jobs() / e.path().filename());
    // Cleared so that the next case has to produce its own note.
    shell->bin_note.reset();
    shell->list();
  }
}

// Checks the choice of neighbour without a shell: the next path, else the previous one, else none.
// A path that isn't in the list, like x.json, gives none rather than some job the user didn't
// pick.
TEST(DeletePick, TheNeighbourAfterTheDeletedJob) {
  const std::vector<fs::path> three{"a.json", "b.json", "c.json"};
  const std::vector<fs::path> one{"a.json"};
  struct Case {
    const std::vector<fs::path>* shown;
    fs::path gone;
    std::optional<fs::path> pick;
  };
  const Case cases[] = {
      {&three, "a.json", "b.json"},     {&three, "b.json", "c.json"},
      {&three, "c.json", "b.json"},     {&one, "a.json", std::nullopt},
      {&three, "x.json", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(pick_after_delete(*c.shown, c.gone), c.pick) << c.gone;
}

}  // namespace
}  // namespace grimsell::shell
