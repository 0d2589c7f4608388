// Files reaching the shell with no window: pending dialogs answered by fakes, the job window's
// picture requests, dropped files routed by what is on screen, and the drop cover.
#include "app/icon.hpp"
#include "app/sheet.hpp"
#include "grimsell/shell/dialog.hpp"
#include "grimsell/shell/drop.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/window/viewer.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>
#include <memory>

#include <fmt/core.h>

namespace grimsell::shell {
namespace {

using testing::Line;
using testing::line_of;

// A dialog the test answers: none while `answer` is empty, then what it holds.
struct FakeDialog {
  // Two layers: the outer one empty means the dialog is still open, the outer one set around an
  // empty inner one means cancelled, and both set means a picked path. It is shared so that a
  // dialog already started sees an answer given later.
  std::shared_ptr<std::optional<std::optional<fs::path>>> answer =
      std::make_shared<std::optional<std::optional<fs::path>>>();
  // Counts dialogs started, not polls, so a test can show that a request opened nothing.
  std::shared_ptr<int> started = std::make_shared<int>(0);

  // Both lambdas hold their own shared pointers, so neither refers back to this object. All
  // dialogs made from one fake share a single answer: one left over from before would end the next
  // dialog at its first poll.
  services::Picker maker() const {
    return [answer = answer, started = started] {
      ++*started;
      return services::Pending([answer] { return *answer; });
    };
  }
  void pick(const fs::path& p) { *answer = std::optional<fs::path>(p); }
  // Sets the outer layer around an empty path. Assigning std::nullopt instead would empty the
  // outer layer, which reads as a dialog still open.
  void cancel() { *answer = std::optional<fs::path>(); }
};

// A shell whose outside world is replaced: sheet, logo and job pickers are separate fakes, so a
// test can tell which one was asked, and the Trash is a plain folder under the test's root.
struct FilesTest : testing::ShellFixture {
  FakeDialog sheet_dialog, logo_dialog, job_dialog;

  FilesTest() : ShellFixture("files") {
    make_shell();
    // The Trash is a folder of the test's.
    shell->bin.move = [trash = root / "trash"](
                          const std::vector<fs::path>& paths) -> std::expected<void, std::string> {
      fs::create_directories(trash);
      // A rename keeps the file's own name, so tests can look for it in the trash folder by that
      // name. A file already there under the same name is replaced.
      for (const fs::path& p : paths) fs::rename(p, trash / p.filename());
      return {};
    };
    shell->sheet_picker = sheet_dialog.maker();
    shell->logo_picker = logo_dialog.maker();
    shell->job_picker = job_dialog.maker();
  }

  fs::path job(std::string_view name) const { return put_job(jobs(), name); }
  // A picture that decodes, outside the jobs folder.
  fs::path photo(std::string_view name) const {
    // Photos lie outside the jobs folder, so a sheet found beside a job can only have been put
    // there by the shell.
    const fs::path to = root / "photos" / name;
    fs::create_directories(to.parent_path());
    // The bytes are the same small PNG whatever the extension says: "a.jpg" holds one too.
    std::ofstream(to, std::ios::binary) << app::icon::small_png();
    return to;
  }
  // Also used for a job that won't read: a .json name with text that isn't a job.
  fs::path text_file(std::string_view name, std::string_view text = "notes") const {
    const fs::path to = root / "photos" / name;
    fs::create_directories(to.parent_path());
    std::ofstream(to) << text;
    return to;
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void open(const fs::path& p) {
    shell->go(services::Go::open(p));
    ASSERT_EQ(shell->screen, Screen::Job);
  }
  // Valid only while a viewer exists; on the home screen check `shell->viewer` first.
  Viewer& v() { return *shell->viewer; }
  // No message and an empty one both come back as "", so a test that has to tell them apart must
  // look at the viewer's message itself.
  std::string job_words() const {
    const auto& m = shell->viewer->message;
    return m ? *m : "";
  }
};

// files.cpp keeps these words in an unnamed namespace that a test can't reach, so a change of
// wording there has to be repeated here.
const char* const other_job =
    "The image chosen in the file picker was for another job, so nothing changed.";
const char* const drop_a_job = "Drop a job file (.json) here to open it.";

// ---- services::Pending dialogs
// --------------------------------------------------------------------------

TEST_F(FilesTest, APendingDialogIsKeptAndRepaintedUntilItAnswers) {
  // The purpose is left at its default, which sends the picture to the open form.
  shell->form = Form{};
  shell->image_dialog = shell->sheet_picker();
  shell->poll_image_dialog();
  EXPECT_TRUE(shell->image_dialog);
  // One poll without an answer asks for exactly one repaint; the 0.25 seconds are the shell's pace
  // for an open dialog.
  EXPECT_EQ(window.repaints, std::vector<double>{0.25});
  const fs::path p = photo("sheet.png");
  sheet_dialog.pick(p);
  shell->poll_image_dialog();
  EXPECT_FALSE(shell->image_dialog);
  EXPECT_EQ(shell->form->sheet, p);
  // The purpose goes back to its default together with the dialog, so an old job path can't decide
  // where a later picture goes.
  EXPECT_EQ(shell->image_purpose, ImageFor{});
}

TEST_F(FilesTest, AnImageGoesWhereItWasAskedFor) {
  // What the user does between asking for the picture and the dialog's answer.
  enum class Then : std::uint8_t { Same, OtherJob, Home, Cancel };
  struct Case {
    const char* name;
    ImageFor::Kind kind;
    Then then;
    bool attached;         // the picture became the asked job's measure sheet
    // Null means the job window's words aren't checked; "" means it must have said nothing.
    const char* job_said;  // on the job window shown at the end
    // Null here is a check of its own: the home screen must have no message.
    const char* home_said;
    bool logo;
  };
  const Case cases[] = {
      {"the same job", ImageFor::Kind::JobSheet, Then::Same, true, nullptr, nullptr, false},
      {"another job opened", ImageFor::Kind::JobSheet, Then::OtherJob, false, other_job, nullptr,
       false},
      {"gone home", ImageFor::Kind::JobSheet, Then::Home, false, nullptr, other_job, false},
      {"cancelled", ImageFor::Kind::JobSheet, Then::Cancel, false, "", nullptr, false},
      {"the logo", ImageFor::Kind::Logo, Then::Same, false, "", nullptr, true},
      {"the logo, gone home", ImageFor::Kind::Logo, Then::Home, false, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->go(services::Go::home());
    shell->message.reset();
    const fs::path asked = job("2026-11-02_smith"), other = job("2026-11-03_jones");
    // The rounds share one jobs folder. The sheet attached in the first would otherwise still be
    // found beside the job in later rounds, where none is expected.
    for (const fs::path& j : {asked, other})
      if (auto s = app::jobs::find_sheet(j)) fs::remove(*s);
    open(asked);
    if (c.kind == ImageFor::Kind::Logo) {
      v().requests.emplace_back(services::LogoAsk{});
    } else {
      v().requests.emplace_back(services::SheetAsk{services::SheetAsk::Which::Choose});
    }
    // Starts the dialog and, for a sheet, records the asking job's path; that path is what the
    // answer is compared with later.
    shell->job_requests();
    ASSERT_TRUE(shell->image_dialog);
    EXPECT_EQ(shell->image_purpose.kind, c.kind);
    // The dialog stays open across the change of screen, so its answer arrives at a shell that has
    // moved on.
    if (c.then == Then::OtherJob) open(other);
    if (c.then == Then::Home) shell->go(services::Go::home());
    FakeDialog& dialog = c.kind == ImageFor::Kind::Logo ? logo_dialog : sheet_dialog;
    if (c.then == Then::Cancel) {
      dialog.cancel();
    } else {
      dialog.pick(photo("picked.png"));
    }
    shell->poll_image_dialog();
    EXPECT_FALSE(shell->image_dialog);
    // Holds after a cancel too: the purpose is cleared before the answer is looked at.
    EXPECT_EQ(shell->image_purpose, ImageFor{});
    EXPECT_EQ(app::jobs::find_sheet(asked).has_value(), c.attached);
    EXPECT_FALSE(app::jobs::find_sheet(other));
    if (c.job_said) {
      EXPECT_EQ(job_words(), c.job_said);
      // A picture meant for another job is reported as a plain message, not as a failure.
      if (v().message) {
        EXPECT_FALSE(v().message_failed);
      }
    }
    EXPECT_EQ(shell->message, c.home_said ? std::optional<std::string>(c.home_said) : std::nullopt);
    // Guarded because the home screen may have no viewer. A logo picked after going home is
    // dropped without a word.
    if (shell->viewer) {
      EXPECT_EQ(v().logo_file.has_value(), c.logo);
    }
    // The next round's dialog shares this answer and has to start out unanswered.
    dialog.answer->reset();
  }
}

TEST_F(FilesTest, ASecondRequestWhileAnImageDialogIsOpenIsDropped) {
  open(job("2026-11-02_smith"));
  v().requests.emplace_back(services::LogoAsk{});
  // Not read on a frame that asks for the logo.
  v().requests.emplace_back(services::SheetAsk{services::SheetAsk::Which::Choose});
  // Takes the logo request and returns at once, which is why the sheet request is still in the
  // list below.
  shell->job_requests();
  EXPECT_EQ(v().requests,
            std::vector<services::Request>{services::SheetAsk{services::SheetAsk::Which::Choose}});
  v().requests.emplace_back(services::LogoAsk{});
  shell->job_requests();  // the logo again, then the sheet: both dropped
  shell->job_requests();
  EXPECT_EQ(*logo_dialog.started, 1);
  EXPECT_EQ(*sheet_dialog.started, 0);
  // The purpose must outlive the dropped sheet request; had that overwritten it, the logo being
  // picked would end up as the job's measure sheet.
  EXPECT_EQ(shell->image_purpose.kind, ImageFor::Kind::Logo);
  EXPECT_TRUE(v().requests.empty());
}

TEST_F(FilesTest, TakingTheSheetOffMovesItToTheTrashButNotOffATestCase) {
  const char* const test_case =
      "This job is a test case: save it as a copy first, then give the "
      "copy its measure sheet.";
  // The plain job runs first and its sheet ends in the trash folder; the test case must then leave
  // everything in place.
  for (const bool test_data : {false, true}) {
    SCOPED_TRACE(test_data ? "a test case" : "a job of the user's");
    shell->go(services::Go::home());
    // The second round expects no file of the sheet's name here, so what the first one moved has
    // to go.
    fs::remove_all(root / "trash");
    fs::path j = job("2026-11-02_smith");
    if (test_data) {
      fs::create_directories(jobs() / "testdata");
      // The shell judges a test case by the job's path, so moving the file under testdata is
      // enough to make it one.
      fs::rename(j, jobs() / "testdata" / j.filename());
      j = jobs() / "testdata" / j.filename();
    }
    const fs::path sheet = app::jobs::photo_beside(j, "x.png");
    std::ofstream(sheet, std::ios::binary) << app::icon::small_png();
    open(j);
    // Set by hand so that the check at the end can see whether the viewer let go of the sheet.
    v().sheet.path = sheet;
    v().requests.emplace_back(services::SheetAsk{services::SheetAsk::Which::Remove});
    shell->job_requests();
    EXPECT_EQ(fs::exists(sheet), test_data);
    EXPECT_EQ(fs::exists(root / "trash" / sheet.filename()), !test_data);
    ASSERT_TRUE(v().message);
    if (test_data) {
      // The flag in the second place marks a failure: the refusal is shown as one, while a
      // completed move is a plain note.
      EXPECT_EQ(line_of(v()), (Line{test_case, true}));
      EXPECT_TRUE(v().sheet.path);
    } else {
      EXPECT_EQ(line_of(v()), (Line{app::jobs::sheet_off_words({{sheet}, std::nullopt}), false}));
      EXPECT_FALSE(v().sheet.path);
    }
  }
}

TEST_F(FilesTest, ADialogThatCouldNotStartSaysZenityIsNeeded) {
  // The program's name is changed through a reference, so it is put back at the end for later
  // tests. Only EXPECT is used in between, because a failed ASSERT would return before that.
  const std::string saved = dialog::program();
  dialog::program() = (root / "no-such-zenity").string();
  shell->job_picker = openjob::system_job_picker;
  shell->job_dialog = shell->job_picker();
  // A dialog that couldn't start ends at its first poll with no path. Its note is passed to `say`,
  // which puts it on the home screen as no job is shown.
  shell->poll_job_dialog();
  EXPECT_FALSE(shell->job_dialog);
  EXPECT_EQ(shell->message, "File dialogs need zenity.");
  EXPECT_EQ(shell->screen, Screen::Home);
  dialog::program() = saved;
}

TEST_F(FilesTest, AJobPickedInTheDialogOpensAsASingleDroppedJob) {
  // Must be gone at the end: a single job brings no note, and taking it replaces the home screen's
  // message with that absence.
  shell->message = "earlier words";
  const fs::path j = job("2026-11-02_smith");
  shell->job_dialog = shell->job_picker();
  job_dialog.pick(j);
  // A whole frame and not a direct poll, so this also shows that the frame polls the job dialog.
  frame();
  EXPECT_FALSE(shell->job_dialog);
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(v().top.path, j);
  EXPECT_EQ(shell->message, std::nullopt);
}

// ---- Dropped files ----------------------------------------------------------------------------

TEST_F(FilesTest, DroppedFilesGoWhereTheScreenTakesThem) {
  enum class On : std::uint8_t { Home, Form, Job, LogoPlace, Library };
  struct Case {
    const char* name;
    On on;
    std::vector<std::string> files;  // "job", "broken", a picture's or another file's name
    const char* said;                // where the screen shown says things; none: nothing said
    const char* form_note;
  };
  // Pictures go to the form first, then to the logo place, then to the open job; with none of
  // these on screen they fall through to the words for a drop that opens nothing. On the form
  // those words appear twice, in the form's note and in the shell's message. Of two photos the
  // form takes the first and says nothing of the second.
  const Case cases[] = {
      {"a photo on the home screen", On::Home, {"a.jpg"}, drop_a_job, nullptr},
      {"a text file on a job", On::Job, {"notes.txt"}, drop_a_job, nullptr},
      {"a text file on the form", On::Form, {"notes.txt"}, drop_a_job, drop_a_job},
      {"a photo on the library page", On::Library, {"a.png"}, drop_a_job, nullptr},
      {"two photos on the form", On::Form, {"a.png", "b.png"}, nullptr, nullptr},
      {"a photo where the logo is set", On::LogoPlace, {"a.png"}, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->go(services::Go::home());
    shell->message.reset();
    // A form left from an earlier round would be first in line for the next round's picture.
    shell->form.reset();
    const fs::path j = job("2026-11-02_smith");
    if (auto s = app::jobs::find_sheet(j)) fs::remove(*s);
    if (c.on == On::Form) shell->form = Form{};
    if (c.on == On::Job || c.on == On::LogoPlace) open(j);
    // Opens the settings down to the shop's part, where the viewer reports a logo place. Without
    // it the photo would become the job's measure sheet.
    if (c.on == On::LogoPlace)
      v().settings.open = v().settings.shop = v().settings.your_shop_open = true;
    if (c.on == On::Library) shell->open_library();
    std::vector<fs::path> files;
    for (const std::string& f : c.files)
      files.push_back(f.ends_with(".txt") ? text_file(f) : photo(f));
    shell->take_files(files);
    // Silence looks different on the two sides: "" from a job window, no value from the shell.
    // That is why the logo case expects "" and the two photos on the form expect null.
    const auto said = shell->screen == Screen::Job ? std::optional(job_words()) : shell->message;
    EXPECT_EQ(said, c.said ? std::optional<std::string>(c.said) : std::nullopt);
    if (c.on == On::Form) {
      EXPECT_EQ(shell->form->note,
                c.form_note ? std::optional<std::string>(c.form_note) : std::nullopt);
      // No note on the form means the picture was taken, so the form must hold the first file's
      // path.
      if (!c.form_note) {
        EXPECT_EQ(shell->form->sheet, files.front());
      }
    }
    if (c.on == On::LogoPlace) {
      EXPECT_EQ(v().logo_file, files.front());
    }
    // Holds for the form as well, which only remembers the photo's path at this point.
    EXPECT_FALSE(app::jobs::find_sheet(j));
  }
}

TEST_F(FilesTest, TwoPhotosOnAnOpenJobAttachTheFirstAndSayOneWasSkipped) {
  const fs::path j = job("2026-11-02_smith");
  open(j);
  const fs::path first = photo("first.png");
  shell->take_files({first, photo("second.png")});
  // The sheet is a file of its own beside the job, so the viewer must show that one and not the
  // dropped photo.
  const auto placed = app::jobs::find_sheet(j);
  ASSERT_TRUE(placed);
  EXPECT_EQ(v().sheet.path, *placed);
  // Two files less the one attached leaves 1, hence the singular "file". The leading full stop
  // shows that the words were added after a finished sentence.
  EXPECT_TRUE(job_words().ends_with(". 1 other file skipped: one at a time.")) << job_words();
  EXPECT_EQ(job_words().find("first.png") != std::string::npos, true) << job_words();
}

TEST_F(FilesTest, AJobDroppedWithTwoPhotosOpensAndCarriesTheSkippedNote) {
  const fs::path j = job("2026-11-02_smith");
  // The job lies between the photos on purpose of order: one job anywhere in the drop turns off
  // the picture route, so neither photo is attached and both count as skipped.
  shell->take_files({photo("a.png"), j, photo("b.png")});
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(v().top.path, j);
  EXPECT_FALSE(app::jobs::find_sheet(j));
  // The opening carries the home screen's words into the job window.
  const std::string note = "2 other files skipped: one at a time.";
  EXPECT_EQ(job_words(), note);
  EXPECT_EQ(shell->message, std::nullopt);
}

TEST_F(FilesTest, AJobDroppedOnAnOpenJobLeavesThroughItsPrompt) {
  const fs::path first = job("2026-11-02_smith"), second = job("2026-11-03_jones");
  open(first);
  // With this set, `leave` keeps the move in `pending_go` and doesn't carry it out, so the first
  // job stays on screen.
  v().extra_change = true;
  shell->take_files({second});
  EXPECT_EQ(v().top.path, first);
  EXPECT_EQ(v().pending_go, services::Go::open(second));
}

TEST_F(FilesTest, AJobDroppedOnTheLibraryPageGoesBackToTheParkedJobFirst) {
  const fs::path first = job("2026-11-02_smith"), second = job("2026-11-03_jones");
  open(first);
  v().requests.emplace_back(services::LibraryAsk{});
  // This frame handles the library request and parks the open job, which the drop below has to
  // bring back.
  frame();
  ASSERT_EQ(shell->screen, Screen::Library);
  shell->take_files({second});
  ASSERT_EQ(shell->screen, Screen::Job);
  // The drop itself only returns to the parked job and notes where to go next; the frame after it
  // opens the second job.
  EXPECT_EQ(v().go_out, services::Go::open(second));
  frame();
  EXPECT_EQ(v().top.path, second);
}

TEST_F(FilesTest, TheHomeScreensBoxesStayForADropThatOpensNothingAndComeBackWhenAJobWont) {
  const BinNote note{"Not every file is in the Trash", {"a line"}};
  // The .json name makes it count as a job when dropped; that it can't be read shows only at
  // opening.
  const fs::path broken = text_file("broken.json", "{ not a job");
  struct Case {
    const char* name;
    bool deleting, bin_note;
    std::vector<fs::path> files;
    const char* said;
  };
  // In the first two cases nothing can be opened, so the shell returns before touching the boxes
  // or the message. In the last two the boxes are set aside for the opening, which fails, and they
  // must be back with the reason in the message.
  const Case cases[] = {
      {"a photo while deleting", true, false, {photo("a.png")}, "before"},
      {"a text file over the Trash note", false, true, {text_file("n.txt")}, "before"},
      {"a broken job over the Trash note", false, true, {broken}, nullptr},
      {"a broken job while deleting", true, false, {broken, photo("a.png")}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->message = "before";
    if (c.deleting) shell->deleting = home::Deleting{jobs() / "x.json"};
    if (c.bin_note) shell->bin_note = note;
    shell->take_files(c.files);
    EXPECT_EQ(shell->screen, Screen::Home);
    EXPECT_EQ(shell->deleting.has_value(), c.deleting);
    EXPECT_EQ(shell->bin_note.has_value(), c.bin_note);
    if (c.said) {
      EXPECT_EQ(shell->message, c.said);
    } else {
      ASSERT_TRUE(shell->message);
      EXPECT_TRUE(shell->message->starts_with("broken.json won't open. ")) << *shell->message;
    }
    // The flag is meant for a single opening; left set, it would protect the message in a later
    // one.
    EXPECT_FALSE(shell->keep_note);
    // Both boxes are cleared so that the next round starts with just the one it sets.
    shell->deleting.reset();
    shell->bin_note.reset();
  }
}

TEST_F(FilesTest, AJobDroppedOverTheTrashNoteKeepsItsWordsUnlessFilesWereSkipped) {
  // A photo beside the job isn't a second job: its skip isn't worth the Trash note's words.
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "with another job" : "with a photo");
    shell->go(services::Go::home());
    shell->message = "3 files are in the Trash.";
    shell->bin_note = BinNote{"Not every file is in the Trash", {}};
    std::vector<fs::path> files{job("2026-11-02_smith")};
    // The shell counts the files that would open a job by themselves. Job and photo give 1, so the
    // Trash note's words stay; two jobs give 2, so the words about the skipped file replace them.
    files.push_back(skipped ? job("2026-11-03_jones") : photo("a.png"));
    shell->take_files(files);
    ASSERT_EQ(shell->screen, Screen::Job);
    EXPECT_FALSE(shell->bin_note);
    EXPECT_FALSE(shell->keep_note);
    const std::string kept =
        skipped ? "1 other file skipped: one at a time." : "3 files are in the Trash.";
    EXPECT_EQ(job_words(), kept);
  }
}

TEST_F(FilesTest, FilesDroppedOnTheWindowReachTheShellInOneFrame) {
  const fs::path j = job("2026-11-02_smith");
  // The text file comes first to show that the job is found wherever it stands in the drop.
  window.now.dropped = {text_file("n.txt"), j};
  frame();
  // The fake window keeps its input until told otherwise, and a further frame would deliver the
  // same drop again.
  window.now.dropped.clear();
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(v().top.path, j);
}

// ---- The drop cover ---------------------------------------------------------------------------

TEST(DropCover, TheLabelFollowsWhatADropWouldDo) {
  using Paths = std::vector<std::optional<fs::path>>;
  struct Case {
    const char* name;
    Paths dragged;
    // Filled by position: form open, job shown, logo place.
    drop::Place place;
    const char* label;
  };
  // The cases follow the order `take_files` uses: a job file wins over pictures, the form over the
  // logo place, and the logo place over the job's sheet. Of several jobs the first is named. A
  // drag that gives no path at all gets the bare "Drop to open", but one known file that can't be
  // used is enough for the home screen's hint.
  const Case cases[] = {
      {"a job and a photo over a job",
       {fs::path("/p/a.png"), fs::path("/j/b.json")},
       {false, true, false},
       "Drop to open b.json"},
      {"three jobs over the home screen",
       {fs::path("/j/x.json"), fs::path("/j/y.JSON"), fs::path("/j/z.json")},
       {},
       "Drop to open x.json"},
      {"a drag with no path", {std::nullopt}, {false, true, false}, "Drop to open"},
      {"a photo where the logo is set",
       {fs::path("/p/a.JPG")},
       {false, true, true},
       "Drop to make it the shop's logo"},
      {"a photo over a job",
       {fs::path("/p/a.jpeg")},
       {false, true, false},
       "Drop to make it this job's measure sheet"},
      {"a photo over the form",
       {fs::path("/p/a.png")},
       {true, false, false},
       "Drop to make it this job's measure sheet"},
      {"a photo over the form on a job's logo place",
       {fs::path("/p/a.png")},
       {true, true, true},
       "Drop to make it this job's measure sheet"},
      {"a photo over the home screen",
       {fs::path("/p/a.png")},
       {},
       "Drop a job file (.json) here to open it."},
      {"a text file and a pathless one",
       {fs::path("/p/n.txt"), std::nullopt},
       {},
       "Drop a job file (.json) here to open it."},
  };
  for (const Case& c : cases) EXPECT_EQ(drop::label(c.dragged, c.place), c.label) << c.name;
}

TEST_F(FilesTest, TheCoverIsPaintedOnlyWhileFilesAreDragged) {
  // The window's edge shares the foreground layer.
  frame();
  // The baseline isn't zero, so the cover is recognised by added vertices and not by there being
  // some.
  const int without = ImGui::GetForegroundDrawList()->VtxBuffer.Size;
  window.now.dragged = {fs::path("/j/a.json")};
  frame();
  EXPECT_GT(ImGui::GetForegroundDrawList()->VtxBuffer.Size, without);
  window.now.dragged.clear();
}

}  // namespace
}  // namespace grimsell::shell
