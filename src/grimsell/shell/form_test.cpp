// The new-job form and the measure-sheet pictures, on the application object with no window: a
// toolkit context, a fake window and a temporary jobs folder, one frame at a time.
#include "grimsell/shell/form.hpp"

#include "app/job_files.hpp"
#include "grimsell/shell/dialog.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/window/viewer.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include <fmt/core.h>

namespace grimsell::shell {
namespace {

using testing::embedded;
using testing::enter_key;
using testing::escape_key;

// A real picture that several tests hand over as the chosen file. They check that it is still
// there afterwards, because attaching or removing a sheet must leave the user's file alone.
const fs::path good_png = GRIMSELL_ICON;

// Gives the bare names directly in the folder, sorted because a directory is listed in no fixed
// order. A folder that can't be read gives an empty list instead of throwing.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

// The form on the shell's home screen, with today's date and the picture dialog faked.
struct FormTest : testing::ShellFixture {
  int dates_read = 0;
  // The clock gives year first, but the form shows and takes month first: 2026-11-13 appears as
  // 11-13-2026.
  std::string clock = "2026-11-13";
  int sheet_dialogs = 0;

  FormTest() : ShellFixture("form") {
    settles_zoom = false;
    map_keys();
    make_shell();
    shell->date_source = [this] {
      ++dates_read;
      return clock;
    };
    // A dialog that stays open until the test answers it.
    shell->sheet_picker = [this]() -> services::Pending {
      ++sheet_dialogs;
      return [] { return std::optional<std::optional<fs::path>>(); };
    };
  }

  // Queued text reaches the field with the keyboard only when a frame is drawn, so the frame
  // belongs to the typing.
  void type(const char* text) {
    ImGui::GetIO().AddInputCharactersUTF8(text);
    frame();
  }
  // The form opened and drawn once.
  Form& open_form() {
    // The reference returned points into shell->form and is dead once the form closes. After a key
    // or click that may close it, tests go back to shell->form and check it first.
    shell->new_form();
    EXPECT_TRUE(shell->form);
    frame();
    return *shell->form;
  }
};

// ---- The preview line ---------------------------------------------------------------------------

app::jobs::DayName day(const char* last, std::uint32_t n) {
  // The second member is the name as same_name folds it, for comparing; the third keeps the
  // spelling for the sentence.
  return {"2026-11-13", app::jobs::same_name(last), last, n};
}

// The form's date is month first and the listed days are year first, so 11-13-2026 has to be
// matched with 2026-11-13 before a job counts as being on the same day.
TEST(FormPreview, SaysTheNameAndTheDayNumberTheJobTakes) {
  struct Case {
    const char* name;
    const char* last;
    const char* date;
    std::vector<app::jobs::DayName> days;
    const char* words;
  };
  // With Smith 1 and 2 on the day, the sentence names the latest, Smith (2), and offers 3; number
  // 1 is shown without brackets. Only jobs of the same day and name count. In the last case the
  // names match despite capitals and a double blank, yet each is printed in its own spelling.
  const Case cases[] = {
      {"no last name", "  ", "11-13-2026", {}, "Saves with your jobs."},
      {"a date that doesn't read", "Smith", "13-40-2026", {}, "Saves with your jobs."},
      {"no job that day",
       "Smith",
       "11-13-2026",
       {day("Jones", 1)},
       "Saves with your jobs as Smith, 11-13-2026."},
      {"another day",
       "Smith",
       "11-14-2026",
       {day("Smith", 1)},
       "Saves with your jobs as Smith, 11-14-2026."},
      {"the second that day",
       "Smith",
       "11-13-2026",
       {day("Smith", 1)},
       "Smith, 11-13-2026 is a job already: this one saves as Smith (2), 11-13-2026."},
      {"the third that day",
       "Smith",
       "11-13-2026",
       {day("Smith", 1), day("Smith", 2)},
       "Smith (2), 11-13-2026 is a job already: this one saves as Smith (3), 11-13-2026."},
      {"other capitals and inner blanks",
       "van  der BERG",
       "11-13-2026",
       {day("Van der Berg", 1)},
       "Van der Berg, 11-13-2026 is a job already: this one saves as van  der BERG (2), "
       "11-13-2026."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(newjob::preview_words({c.date, c.last}, c.days), c.words);
  }
}

// ---- Opening, refusing, creating ----------------------------------------------------------------

TEST_F(FormTest, TodayIsReadOncePerRun) {
  EXPECT_EQ(open_form().job.date, "11-13-2026");
  EXPECT_EQ(shell->form->focus, Form::Field::None);  // taken by the first frame
  press_key(escape_key);
  EXPECT_FALSE(shell->form);
  // Past midnight the form still offers the day it first offered.
  clock = "2026-11-14";
  // The clock has moved on a day, but the first reading is kept by the shell and not by the form,
  // so closing the form doesn't lose it.
  EXPECT_EQ(open_form().job.date, "11-13-2026");
  EXPECT_EQ(dates_read, 1);
}

TEST_F(FormTest, ItTakesTheDayNamesOfTheListedJobsAndDoesntOpenWithoutTheFolder) {
  job::Job listed = app::jobs::blank_job("2026-11-13_smith", "Smith");
  listed.named_by_last_name = true;
  // Calling value() throws if the job can't be turned into text, so the test stops here and not at
  // a puzzling check later.
  write(jobs() / "2026-11-13_smith.json", listed.to_json().value());
  // Written after the shell listed the folder: the form notices and lists it again.
  EXPECT_EQ(open_form().days, (std::vector{day("Smith", 1)}));
  shell->form->job.last_name = "smith";
  // The preview follows the typed name when a frame is drawn, so the sentence is read only after
  // this one.
  frame();
  ASSERT_TRUE(shell->form->preview);
  EXPECT_EQ(shell->form->preview->sentence,
            "Smith, 11-13-2026 is a job already: this one saves as smith (2), 11-13-2026.");

  shell->form.reset();
  // The folder vanishes while the shell is running. The form must find that out when it is asked
  // for and leave the reason with the shell, since there is no form to show it on.
  fs::remove_all(jobs());
  shell->new_form();
  EXPECT_FALSE(shell->form);
  EXPECT_TRUE(shell->folder_missing);
  EXPECT_TRUE(shell->folder_problem);
}

TEST_F(FormTest, ARefusalShowsUnderItsFieldWhichTakesTheTyping) {
  struct Case {
    const char* name;
    const char* last;
    const char* date;
    Form::Field field;
    const char* note;
  };
  const Case cases[] = {
      {"blank last name", "   ", "11-13-2026", Form::Field::LastName,
       "Type the customer's last name: the job goes by it."},
      {"punctuation only", "--", "11-13-2026", Form::Field::LastName,
       "Type a last name with a letter or a number in it."},
      {"a date that isn't one", "Smith", "13-40-2026", Form::Field::Date,
       "Type the date as month, day, year, like 11-13-2026."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form& f = open_form();
    // Fills both values at once, date first, without going through the keyboard, so each case
    // reaches Enter with exactly these words.
    f.job = {c.date, c.last};
    press_key(enter_key);
    ASSERT_TRUE(shell->form);
    EXPECT_EQ(shell->form->note, c.note);
    EXPECT_EQ(shell->form->note_field, c.field);
    // Holding the note isn't enough: this looks for it among the things drawn in the frame.
    EXPECT_TRUE(find(c.note)) << "the note isn't drawn";
    EXPECT_TRUE(names_in(jobs()).empty());
    // The field at fault has the keyboard: the next letter lands in it and clears the note.
    frame();
    type("x");
    const std::string& got =
        c.field == Form::Field::Date ? shell->form->job.date : shell->form->job.last_name;
    // Looks for the letter anywhere in the field, so the check holds whether typing replaces the
    // old text or adds to it.
    EXPECT_NE(got.find('x'), std::string::npos) << got;
    EXPECT_FALSE(shell->form->note);
    EXPECT_EQ(shell->form->note_field, Form::Field::None);
    shell->form.reset();
    frame();
  }
}

// The refusal comes first so that closing is tried with a note showing, when the form has already
// been through one attempt to create the job.
TEST_F(FormTest, EnterOnAnEmptyNameRefusesAndEscapeOrAClickOutsideThenClosesWithoutWriting) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "escape" : "click outside");
    open_form();
    press_key(enter_key);
    ASSERT_TRUE(shell->form);
    EXPECT_EQ(shell->form->note, "Type the customer's last name: the job goes by it.");
    if (escape) {
      press_key(escape_key);
    } else {
      ImGuiIO& io = ImGui::GetIO();
      // Moving, pressing and releasing each get a frame of their own, because the toolkit compares
      // the mouse with the frame before to tell a click. The point is in the window's corner,
      // outside the form.
      io.MousePos = {5, 5};
      frame();
      io.MouseDown[ImGuiMouseButton_Left] = true;
      frame();
      io.MouseDown[ImGuiMouseButton_Left] = false;
      frame();
    }
    EXPECT_FALSE(shell->form);
    EXPECT_TRUE(names_in(jobs()).empty());
    EXPECT_EQ(shell->screen, Screen::Home);
  }
}

TEST_F(FormTest, TheFormIsTheWindowLess72PointsWideWithin300To420) {
  // The box has 20 points of margin on each side, less whatever the window's stroke has beyond 1
  // point: a stroke of 3 would leave 18. The max keeps a thinner stroke from adding to the margin.
  const float margin = 20.0f - std::max(0.0f, embedded().light.stroke_window - 1.0f);
  // Worked out: 1200 less 72 is 1128, cut to 420; 450 less 72 is 378, kept; 300 less 72 is 228,
  // raised to 300, as wide as the window itself.
  const std::pair<float, float> cases[] = {{1200, 420}, {450, 378}, {300, 300}};
  for (const auto& [window_width, form_width] : cases) {
    SCOPED_TRACE(window_width);
    display_width = window_width;
    open_form();
    frame();
    const auto box = find("new job");
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->rect.size.x, form_width + 2 * margin);
    shell->form.reset();
  }
}

TEST_F(FormTest, TheFormTakesTheInkOfTheThemeShown) {
  for (const bool light : {true, false}) {
    SCOPED_TRACE(light ? "light" : "dark");
    ui::use_theme(shell->installed, light);
    const app::theme::Palette& shown = light ? embedded().light : embedded().dark;
    const app::theme::Palette& other = light ? embedded().dark : embedded().light;
    // If both themes had the same ink, finding one and missing the other couldn't both hold, so
    // the test stops here with a clear reason.
    ASSERT_NE(shown.ink, other.ink);
    open_form();
    frame();
    const auto box = find("new job");
    ASSERT_TRUE(box);
    // The box's top 44 points hold its edge and its heading only.
    const std::vector<ImU32> colours =
        ui::testing::colours_in({box->rect.min, {box->rect.size.x, 44}});
    EXPECT_NE(std::ranges::find(colours, ui::colour_u32(shown.ink)), colours.end());
    // The other theme's ink must be absent too: a heading drawn partly in the wrong colour would
    // pass the check above.
    EXPECT_EQ(std::ranges::find(colours, ui::colour_u32(other.ink)), colours.end());
    shell->form.reset();
    frame();
  }
}

TEST_F(FormTest, CreateWritesTheJobWithItsSheetAndOpensIt) {
  Form& f = open_form();
  f.job.last_name = "Smith";
  // Sets the picture directly, without the checks that form_sheet makes, so this test is about
  // Create alone.
  f.sheet = good_png;
  click("Create");
  EXPECT_FALSE(shell->form);
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, jobs() / "2026-11-13_smith.json");
  // The picture takes the job file's name with _sheet added and keeps its extension. Comparing the
  // whole list also catches any stray file left in the folder.
  EXPECT_EQ(names_in(jobs()),
            (std::vector<std::string>{"2026-11-13_smith.json", "2026-11-13_smith_sheet.png"}));
  EXPECT_TRUE(fs::exists(good_png));
  const auto read = app::jobs::read_job(jobs() / "2026-11-13_smith.json");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->numbers, job::Numbers::walls);
  // The new job is on the list the next form reads its day names from.
  EXPECT_EQ(shell->rows.size(), 1u);
}

// The keyboard alone: the name, Tab to the date, the arrows bring the ring to Create, Space
// presses it.
TEST_F(FormTest, TheKeyboardAloneFillsTheFormAndPressesCreate) {
  open_form();
  frame();
  type("Keyes");
  press(ui::Key::Tab);
  // Selects the date already offered, so that the typing replaces it instead of adding to it.
  press(ui::Key::A, ui::ctrl);
  type("11-20-2026");
  // Looks the button up afresh on each call, since what was drawn changes with every frame. Focus
  // alone isn't enough: the keyboard ring must be showing as well.
  const auto holds = [this](const char* button) {
    const ui::Drawn* d = find(ui::Role::Button, button);
    return d != nullptr && d->state.focused && ui::keyboard_shown();
  };
  press(ui::Key::Down);
  EXPECT_TRUE(holds("Choose...")) << "the sheet's button is below the date";
  press(ui::Key::Down);
  // Down may land on either button of the bottom row, so Left is pressed only when Create doesn't
  // have the ring yet.
  if (!holds("Create")) press(ui::Key::Left);
  ASSERT_TRUE(holds("Create"));
  press(ui::Key::Space);
  EXPECT_FALSE(shell->form);
  EXPECT_EQ(shell->screen, Screen::Job);
  // The file is named by the typed day and not by the clock's: 11-20-2026 becomes 2026-11-20, with
  // the name in small letters.
  EXPECT_EQ(names_in(jobs()), (std::vector<std::string>{"2026-11-20_keyes.json"}));
}

TEST_F(FormTest, APictureThatDoesntCopyLeavesNoJobFile) {
  Form& f = open_form();
  f.job.last_name = "Smith";
  // The path is set directly and names no file, so the trouble first shows when Create tries to
  // copy it. The form must then stay open with its typing, and no job file may be left without its
  // picture.
  f.sheet = root / "gone.png";
  press_key(enter_key);
  ASSERT_TRUE(shell->form);
  ASSERT_TRUE(shell->form->note);
  EXPECT_TRUE(shell->form->note->starts_with("The photo didn't copy: ")) << *shell->form->note;
  // The note belongs to neither text field, so no field is marked as being at fault.
  EXPECT_EQ(shell->form->note_field, Form::Field::None);
  EXPECT_TRUE(find(*shell->form->note)) << "the note isn't drawn";
  EXPECT_EQ(shell->form->job.last_name, "Smith");
  EXPECT_TRUE(names_in(jobs()).empty());
  EXPECT_EQ(shell->screen, Screen::Home);
}

// ---- The measure-sheet row ----------------------------------------------------------------------

TEST_F(FormTest, ChooseStartsOneSheetDialogForTheFormAndRemoveLeavesTheFile) {
  open_form();
  // Starts from another purpose, so the check below shows that Choose sets it back to the default
  // one and doesn't merely find it there.
  shell->image_purpose = ImageFor{ImageFor::Kind::Logo, {}};
  click("Choose...");
  EXPECT_EQ(sheet_dialogs, 1);
  EXPECT_TRUE(shell->image_dialog);
  EXPECT_EQ(shell->image_purpose, ImageFor{});
  // Greyed out while that dialog, or any other image dialog, is open.
  click("Choose...");
  EXPECT_EQ(sheet_dialogs, 1);

  // Hands the picture over while the faked dialog is still open, so Remove is shown to work even
  // when choosing is greyed out.
  shell->form_sheet(good_png);
  click("Remove");
  EXPECT_FALSE(shell->form->sheet);
  EXPECT_TRUE(fs::exists(good_png));
}

TEST_F(FormTest, ALongFileNameIsCutShortInTheRow) {
  // With .png the name has 204 characters, short enough for a file name but far too wide for the
  // row.
  const fs::path long_name = root / (std::string(200, 'w') + ".png");
  fs::copy_file(good_png, long_name);
  open_form();
  shell->form_sheet(long_name);
  frame();
  const auto box = find("new job");
  const auto remove = find("Remove");
  ASSERT_TRUE(box && remove);
  const ui::Drawn* name = nullptr;
  // The drawn label is the shortened one, so it is found by its first letters and not by the whole
  // name.
  for (const ui::Drawn& d : drawn)
    if (d.label.starts_with("www")) name = &d;
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->label.ends_with("...")) << name->label;
  // The right edge of the name may touch the left edge of Remove but not pass it; the next check
  // keeps Remove within the box in the same way.
  EXPECT_LE(name->rect.min.x + name->rect.size.x, remove->rect.min.x);
  EXPECT_LE(remove->rect.min.x + remove->rect.size.x, box->rect.min.x + box->rect.size.x);
}

TEST_F(FormTest, AFormPictureIsCheckedAndARefusedOneKeepsTheEarlierChoice) {
  write(root / "notes.txt", "x");
  write(root / "broken.png", "not a picture");
  fs::copy_file(good_png, root / "second.png");
  open_form();
  shell->form_sheet(good_png);
  EXPECT_EQ(shell->form->sheet, good_png);
  struct Case {
    fs::path picked;
    std::optional<fs::path> kept;
    std::optional<std::string> note;
  };
  // The order matters, as each case starts from the choice the one before left. The two refusals
  // must keep the first picture, and second.png comes last because it replaces it. It also has to
  // clear the note left by broken.png.
  const Case cases[] = {
      {root / "notes.txt", good_png,
       "notes.txt isn't a JPG or PNG, so it can't be the measure sheet. Nothing changed."},
      {root / "broken.png", good_png,
       "broken.png can't be read as a JPG or PNG: it may be damaged. Nothing changed."},
      {root / "second.png", root / "second.png", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked.string());
    // Marks a field beforehand, so the check below proves that form_sheet clears the mark whether
    // it takes the picture or refuses it.
    shell->form->note_field = Form::Field::Date;
    shell->form_sheet(c.picked);
    EXPECT_EQ(shell->form->sheet, c.kept);
    EXPECT_EQ(shell->form->note, c.note);
    EXPECT_EQ(shell->form->note_field, Form::Field::None);
  }
  EXPECT_TRUE(fs::exists(good_png));
}

// ---- A picture for the open job -----------------------------------------------------------------

TEST_F(FormTest, APictureForTheOpenJobIsCopiedBesideItAndAFoldedSheetIsSaid) {
  struct Case {
    const char* name;
    bool testdata, folded;
    bool attached;
    std::optional<std::string> said;
  };
  const std::string now = "icon-64.png is this job's measure sheet now (a copy, beside the job).";
  const Case cases[] = {
      {"a test case", true, false, false,
       "This job is a test case: save it as a copy first, then give the copy its measure sheet."},
      {"room for it", false, false, true, now},
      {"folded", false, true, true,
       now + " The measure sheet is folded: no room for it beside the plan at this window's "
             "size. Hide Properties, or make the window wider or the text smaller."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Holds on every round only because home_again closes the job at the end of the one before.
    EXPECT_FALSE(shell->job_sheet(good_png)) << "no job window";
    const fs::path folder = c.testdata ? root / "TestData" : jobs();
    job::Job j = app::jobs::blank_job("2026-11-13_smith", "Smith");
    write(folder / "2026-11-13_smith.json", j.to_json().value());
    // Two cases share the jobs folder, so a copy left by the earlier one would make the later one
    // seem to have worked. Removing a file that isn't there is no error.
    fs::remove(folder / "2026-11-13_smith_sheet.png");
    ASSERT_TRUE(shell->open_as(folder / "2026-11-13_smith.json", std::nullopt, false));
    // Set after opening, because the job window it belongs to exists only from then on.
    shell->viewer->sheet.folded = c.folded;
    EXPECT_EQ(shell->job_sheet(good_png), c.attached);
    EXPECT_EQ(fs::exists(folder / "2026-11-13_smith_sheet.png"), c.attached);
    ASSERT_TRUE(shell->viewer->message);
    EXPECT_EQ(*shell->viewer->message, c.said);
    // A folded sheet still counts as success: the copy was made, and the sentence only adds why it
    // can't be seen.
    EXPECT_EQ(shell->viewer->message_failed, !c.attached);
    if (c.attached) {
      EXPECT_EQ(shell->viewer->sheet.path, folder / "2026-11-13_smith_sheet.png");
    }
    shell->home_again();
  }
}

// ---- The picture dialogs
// -------------------------------------------------------------------------

TEST_F(FormTest, ThePictureDialogsAskForOneJpgOrPngUnderTheirTitles) {
  const fs::path script = root / "dialog.sh";
  write(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\necho '/x/picked one.png'\n");
  fs::permissions(script, fs::perms::owner_all);
  // The program's name outlives this test, so the old one is kept here and put back after the
  // cases have run.
  const std::string was = std::exchange(dialog::program(), script.string());
  const std::string jpg_png = "*.jpg *.JPG *.jpeg *.JPEG *.png *.PNG";
  struct Case {
    const char* name;
    services::Pending (*maker)();
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"measure sheet",
       sheetfile::sheet_picker,
       {"--file-selection", "--title=Choose the measure sheet",
        "--file-filter=Measure sheet (JPG or PNG) | " + jpg_png}},
      {"logo",
       sheetfile::logo_picker,
       {"--file-selection", "--title=Pick a picture", "--file-filter=Logo | " + jpg_png}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services::Pending pending = c.maker();
    std::optional<std::optional<fs::path>> got;
    // Bounded: the stand-in answers at once.
    for (int i = 0; i < 1000 && !got; ++i) {
      // An empty outer optional means no answer yet. The loop then waits 10 ms and asks again, up
      // to 1000 times, so a dialog that never answers ends the wait after some 10 seconds.
      got = pending();
      if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, fs::path("/x/picked one.png"));
    std::ifstream in(script.string() + ".args");
    std::vector<std::string> args;
    // Reading by line keeps an argument with blanks, such as the title, as one entry, so the
    // comparison also shows that it was passed as a single argument.
    for (std::string line; std::getline(in, line);) args.push_back(line);
    EXPECT_EQ(args, c.args);
  }
  dialog::program() = was;
}

}  // namespace
}  // namespace grimsell::shell
