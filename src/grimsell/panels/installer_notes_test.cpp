// The notes for the installer: which notes print and what a commit stores, the window's commit
// of typed notes (trimmed lines, the typing notes kept first, no step when nothing changed,
// nothing applied over a change made meanwhile), and the notes block in the job view.
#include "grimsell/panels/installer_notes.hpp"

#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using Lines = std::vector<std::string>;

// Cutting at line feeds comes first and trimming second: "Pasted\r\nfrom mail\r\n" falls into
// "Pasted\r", "from mail\r" and an empty tail, which give two notes and a dropped blank.
TEST(InstallerNotesWords, TypedLinesAreTrimmedAndBlankOnesLeftOut) {
  const std::pair<std::string_view, Lines> cases[] = {
      {"", {}},
      {"\n \n\t\n", {}},
      {"  Gate code 1234  \n\n Dog in the yard", {"Gate code 1234", "Dog in the yard"}},
      {"Pasted\r\nfrom mail\r\n", {"Pasted", "from mail"}},
      {"one", {"one"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(panel::typed_lines(text), lines) << text;
}

// The two kinds alternate in the list: typing notes at 0 and 2, printing ones at 1 and 3. A store
// keeps the typing notes in their old order and puts the typed ones after them; the old printing
// notes are dropped, because the field held them and its text replaces them.
TEST(InstallerNotesWords, TypingNotesStayAheadOfTheTypedOnesAndOffTheField) {
  const panel::Notes notes = Lines{"Closet UNKNOWN", "Gate code 1234", "see notes.md", "Dog"};
  EXPECT_EQ(panel::shown_notes(notes), (Lines{"Gate code 1234", "Dog"}));
  EXPECT_EQ(panel::typing_count(notes), 2u);
  EXPECT_EQ(panel::notes_with(notes, {"New"}), (Lines{"Closet UNKNOWN", "see notes.md", "New"}));
  EXPECT_EQ(panel::notes_with(notes, {}), (Lines{"Closet UNKNOWN", "see notes.md"}));
  // A job with no list at all reads like one with an empty list in each of the three helpers.
  EXPECT_TRUE(panel::shown_notes(std::nullopt).empty());
  EXPECT_EQ(panel::typing_count(std::nullopt), 0u);
  EXPECT_EQ(panel::notes_with(std::nullopt, {"a"}), Lines{"a"});
}

// With one note the s moves from the noun to the verb: "1 typing note ... stays" against "3 typing
// notes ... stay". Zero gives an empty string, not a line about 0 notes.
TEST(InstallerNotesWords, TheTypingNoteLineCountsItsNotes) {
  EXPECT_EQ(panel::typing_note_line(0), "");
  EXPECT_EQ(panel::typing_note_line(1),
            "1 typing note (UNKNOWN, doc pointers) stays in the job file, off the printout.");
  EXPECT_EQ(panel::typing_note_line(3),
            "3 typing notes (UNKNOWN, doc pointers) stay in the job file, off the printout.");
}

struct InstallerNotes : ::testing::Test, test_samples::WindowFrames {
  InstallerNotes() {
    display_width = 1600;
    display_height = 1000;
    open_sample("2026-10-02_main-floor");
  }
  // The tests compare this count before and after an action to tell a stored change, which adds
  // one undo step, from a commit that found nothing to store.
  std::size_t steps() const { return v->editor->undo_steps.size(); }
  const std::optional<Lines>& notes() const { return v->editor->job.notes; }
};

// A Lines{} in `after` differs from none: clearing "Old note" must store an empty list as a step
// of its own, while none expects the job and the step count left alone.
TEST_F(InstallerNotes, ACommitStoresTheTypedLinesAfterTheTypingNotesOnlyWhenTheyChanged) {
  struct Case {
    const char* what;
    Lines before;
    bool typed;
    std::string text;
    std::optional<Lines> after;  // none: the job's notes stay as they were, with no step
  };
  const Case cases[] = {
      {"three lines, two notes, each trimmed",
       {},
       true,
       "  Gate code 1234 \n\n Dog in the yard",
       Lines{"Gate code 1234", "Dog in the yard"}},
      {"a typing note stays first",
       {"Closet UNKNOWN", "Old note"},
       true,
       "New note",
       Lines{"Closet UNKNOWN", "New note"}},
      {"cleared: only the typing notes",
       {"Closet UNKNOWN", "Old note"},
       true,
       "",
       Lines{"Closet UNKNOWN"}},
      {"cleared with no typing note: an empty list", {"Old note"}, true, " \n", Lines{}},
      {"the same notes with blank lines added",
       {"Old note", "Dog"},
       true,
       "\nOld note \n\nDog\n",
       std::nullopt},
      {"never typed in", {"Old note"}, false, "Another", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    v->editor->set_notes(c.before);
    // The frame fills the field from the job's notes. It can do so in each case because the commit
    // of the case before left `typed` false; the typing is put in by hand only after this, as a
    // user's would be.
    frame();
    EXPECT_EQ(v->notes_ui.filled, panel::shown_notes(c.before)) << "the field follows the job";
    v->notes_ui.text = c.text;
    v->notes_ui.typed = c.typed;
    EXPECT_EQ(v->notes_pending(), c.after.has_value()) << "typing that differs is unsaved work";
    if (c.after) {
      EXPECT_TRUE(v->dirty());
    }
    v->message = "An old sentence.";
    // Counted after set_notes, which makes an undo step of its own, so the difference is the
    // commit's alone.
    const std::size_t before = steps();
    v->commit_notes();
    EXPECT_FALSE(v->notes_ui.typed);
    EXPECT_EQ(notes().value_or(Lines{}), c.after.value_or(c.before));
    if (c.after) {
      EXPECT_EQ(steps(), before + 1);
      EXPECT_EQ(v->editor->undo_steps.back().name, "notes");
      EXPECT_EQ(v->message, "Notes changed.");
      EXPECT_EQ(v->notes_ui.filled, panel::shown_notes(notes()));
    } else {
      EXPECT_EQ(steps(), before);
      EXPECT_EQ(v->message, "An old sentence.");
    }
    // A second commit has nothing left to put in.
    v->commit_notes();
    EXPECT_EQ(steps(), before + (c.after ? 1 : 0));
  }
}

// The field was filled from "Second", the undo puts the job back to "First", and the typing was
// meant to replace notes that are gone. The commit then gives up the typing and makes no step, so
// the undo isn't quietly overridden.
TEST_F(InstallerNotes, TypingOverNotesAnUndoChangedIsNotAppliedAndTheFieldShowsTheJobAgain) {
  v->editor->set_notes({"First"});
  v->editor->set_notes({"Second"});
  frame();
  EXPECT_EQ(v->notes_ui.text, "Second");
  v->notes_ui.typed = true;
  v->notes_ui.text = "Typed over";
  frame();
  EXPECT_EQ(v->notes_ui.text, "Typed over") << "typing is never overwritten";
  ASSERT_TRUE(v->editor->undo());
  frame();
  EXPECT_EQ(v->notes_ui.text, "Typed over");
  const std::size_t before = v->editor->undo_steps.size();
  v->commit_notes();
  EXPECT_EQ(notes(), Lines{"First"});
  EXPECT_EQ(v->editor->undo_steps.size(), before);
  frame();
  EXPECT_EQ(v->notes_ui.text, "First");
  EXPECT_FALSE(v->notes_pending());
}

TEST_F(InstallerNotes, TheBlockAddsNotesThroughItsFieldAndCommitsOnDone) {
  v->editor->set_notes({});
  frame();
  EXPECT_EQ(tip_of("Add notes"), "Write notes that print for the installer");
  click("Add notes");
  frame();
  EXPECT_TRUE(v->notes_ui.open);
  EXPECT_TRUE(find(ui::Role::Text, "Printed on the installation summary. One note a line."));
  // The braces and %s must come through field, job and drawn row unchanged; a step that used the
  // note as a format string would alter or lose them.
  ASSERT_TRUE(type_over("Notes for the installer", "Gate code {} %s"));
  frame();
  const ui::Drawn* field = find(ui::Role::Field, "Notes for the installer");
  ASSERT_TRUE(field);
  EXPECT_TRUE(std::ranges::any_of(tips, [&](const ui::Drawn& t) {
    return t.rect == field->rect && t.label == "Type notes for the installer: one a line";
  }));
  EXPECT_TRUE(v->notes_ui.typed);
  EXPECT_TRUE(v->dirty());
  EXPECT_FALSE(notes().value_or(Lines{}).size()) << "nothing goes in while the field is in use";
  click("Done with the notes");
  frame();
  EXPECT_FALSE(v->notes_ui.open);
  EXPECT_EQ(notes(), Lines{"Gate code {} %s"});
  EXPECT_EQ(v->message, "Notes changed.");
  EXPECT_TRUE(find(ui::Role::Text, "Gate code {} %s"));
  EXPECT_TRUE(find(ui::Role::Button, "Edit notes")) << "the row button for notes that are there";
  EXPECT_FALSE(find(ui::Role::Button, "Add notes"));
  EXPECT_FALSE(v->notes_pending());
}

// The box opened by Add takes the keyboard: what is typed next is its text, never a tool key
// (M would take up the Measure tool); opened by Edit it keeps the notes and types after them.
TEST_F(InstallerNotes, TheBoxOpenedByAddOrEditTakesTheKeyboard) {
  const struct {
    Lines notes;
    const char* button;
    const char* text;
  } cases[] = {
      {{}, "Add notes", "Dog in back yard, keep gate shut"},
      {{"Gate code 1234"}, "Edit notes", "Gate code 1234 Dog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    v->notes_ui = {};
    v->editor->set_notes(c.notes);
    frame();
    click(c.button);
    // For Edit only " Dog" is typed, and "Gate code 1234 Dog" is expected: the caret has to start
    // behind the notes and they must not be selected, or the typing would land in front of them or
    // replace them.
    type(c.notes.empty() ? c.text : " Dog");
    frame();
    EXPECT_EQ(v->notes_ui.text, c.text);
    EXPECT_EQ(v->tool, Tool::Select);
    click("Done with the notes");
  }
}

TEST_F(InstallerNotes, NotesTypedGoInWhenTheJobViewGivesWayToAPick) {
  v->editor->set_notes({});
  v->notes_ui.open = true;
  frame();
  ASSERT_TRUE(type_over("Notes for the installer", "Gate code 1234"));
  frame();
  ASSERT_TRUE(v->notes_ui.typed);
  // Picking a room takes the job view away, so the field goes without Done being clicked. The
  // frame after the pick has to store the typing, or it would be lost with the field.
  v->selection.set(std::vector<std::string>{v->editor->plan.groups.front().rooms.front().id});
  frame();
  EXPECT_FALSE(find(ui::Role::Field, "Notes for the installer"));
  EXPECT_EQ(notes(), Lines{"Gate code 1234"});
  EXPECT_FALSE(v->notes_pending());
  v->unpick();
  frame();
  frame();
  EXPECT_EQ(v->notes_ui.text, "Gate code 1234");
  EXPECT_EQ(notes(), Lines{"Gate code 1234"}) << "nothing goes in twice";
}

TEST_F(InstallerNotes, TheTypingNoteLineShowsInBothStatesWithItsCount) {
  for (const std::size_t k : {1u, 3u}) {
    SCOPED_TRACE(k);
    // Equal notes count one by one, so three copies of the same typing note must give the line for
    // 3.
    Lines all(k, "Closet UNKNOWN");
    all.push_back("Gate code 1234");
    v->editor->set_notes(all);
    for (const bool open : {false, true}) {
      v->notes_ui.open = open;
      frame();
      EXPECT_TRUE(find(ui::Role::Text, panel::typing_note_line(k)));
      EXPECT_EQ(v->notes_ui.text, "Gate code 1234") << "the field never shows a typing note";
    }
    v->notes_ui.open = false;
  }
}

}  // namespace
}  // namespace grimsell
