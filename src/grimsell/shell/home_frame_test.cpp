// The home screen's frame as the shell draws it with no window: the folder poll on a clock the
// test sets, the title and the repaint, the keys and who hears them, the commands of the menus and
// bars, and opening a job from the list, over a temporary jobs folder of sample jobs.
#include "grimsell/home/home_keys.hpp"
#include "grimsell/home/home_rules.hpp"
#include "grimsell/shell/home_commands.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/file.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace grimsell::shell {
namespace {

// The order matters: tests that need only one or two jobs take them from the front of this list.
constexpr std::array<std::string_view, 3> home_frame_samples{"2026-10-20_bsmt", "2026-10-23_mbr",
                                                             "2026-10-02_main-floor"};

// Draws home frames over a temporary jobs folder. Tests put the jobs in place before make_shell()
// when the first listing should find them, and later changes reach the rows only through a poll or
// list().
struct HomeFrame : testing::ShellFixture {
  HomeFrame() : ShellFixture("home-frame") { map_keys(); }

  // A shell over a jobs folder holding these samples, each under its own name.
  void with_jobs(std::span<const std::string_view> samples) {
    // The folder and its jobs come before the shell, so the rows are already filled when this
    // returns and a test can check them without drawing a frame.
    fs::create_directories(jobs());
    for (const std::string_view s : samples) put_job(jobs(), s, s);
    make_shell();
  }
  std::vector<fs::path> shown_paths() const {
    // The paths are copied out because shown() gives pointers into the shell's rows, which stop
    // being valid once the jobs are listed again.
    std::vector<fs::path> out;
    for (const app::jobs::JobRow* r : shell->shown()) out.push_back(r->path);
    return out;
  }
  // A row that no listing makes: while it is in the rows, the jobs weren't listed again.
  void mark_rows() {
    app::jobs::JobRow mark;
    mark.path = "/not/listed.json";
    shell->rows.push_back(mark);
  }
  bool marked() const {
    return !shell->rows.empty() && shell->rows.back().path == fs::path("/not/listed.json");
  }
};

// ---- The folder poll ----------------------------------------------------------------------------

TEST_F(HomeFrame,
       ThePollListsAgainOnlyWhenTheJobsOrPicturesChangedAndLooksAtOnceWhenTheClockWentBack) {
  with_jobs(std::span(home_frame_samples).first(1));
  ASSERT_EQ(shell->rows.size(), 1u);
  // A look is due 1.5 s after the last one, so from 5.0 the next is due at 6.5: the call at 6.0
  // does nothing and the one at 6.6 lists the new job. A look that isn't due must leave
  // last_look_time alone, or frequent calls would put it off for good.
  shell->last_look_time = 5.0;

  put_job(jobs(), "2026-10-23_mbr", "2026-10-23_mbr");
  look_at_jobs(*shell, 6.0);
  EXPECT_EQ(shell->rows.size(), 1u) << "not 1.5 s yet";
  EXPECT_EQ(shell->last_look_time, 5.0);
  look_at_jobs(*shell, 6.6);
  EXPECT_EQ(shell->rows.size(), 2u);
  EXPECT_EQ(shell->last_look_time, 6.6);

  mark_rows();
  write(jobs() / "notes.txt", "not a job");
  // 8.2 is 1.6 s after the last look, so the folder is really looked at here. The mark stays
  // because the text file doesn't count as a change, not because the call came too early.
  look_at_jobs(*shell, 8.2);
  EXPECT_TRUE(marked()) << "another kind of file changes nothing";
  write(jobs() / "floor.png", "a picture");
  look_at_jobs(*shell, 9.8);
  EXPECT_FALSE(marked()) << "a picture does";

  put_job(jobs(), "2026-10-02_main-floor", "2026-10-02_main-floor");
  // 1.0 lies before the look at 9.8. If the poll only waited for 1.5 s to pass, it would stand
  // still until the clock reached 11.3 again.
  look_at_jobs(*shell, 1.0);
  EXPECT_EQ(shell->rows.size(), 3u) << "a clock that went back looks at once";
  EXPECT_EQ(shell->last_look_time, 1.0);
}

TEST_F(HomeFrame, APollsReadShowsTheLastListUntilItsRowsAreWholeAndKeepsSearchPickAndScroll) {
  // Thirty jobs, each its customer's: the rows' titles tell them apart.
  const std::string main_floor = read(put_job(jobs(), "2026-10-02_copy-00"));
  for (int i = 1; i < 30; ++i) {
    std::string text = main_floor;
    for (std::size_t at = text.find("Okafor"); at != std::string::npos;
         at = text.find("Okafor", at + 8))
      text.replace(at, 6, fmt::format("Okafor{:02}", i));
    write(jobs() / fmt::format("2026-10-02_copy-{:02}.json", i), text);
  }
  make_shell();
  // Held keeps a read waiting until run_held() is called, so the test can draw frames between the
  // ask and its result.
  shell->lister.run(app::jobs::ListingWorker::Run::Held, {});
  ASSERT_EQ(shell->rows.size(), 30u);
  shell->search = "2026";
  // The last row but one is picked, so a single Down lands on index 29, the last of the thirty,
  // and the list has to scroll to show it.
  shell->selected = shell->shown()[28]->path;
  frame();
  frame();
  // The pick moved to the last row by the keyboard scrolls the list to it.
  const fs::path picked = shell->shown()[29]->path;
  const std::string title = shell->shown()[29]->title;
  const auto picked_row_y = [&] {
    const ui::Drawn* row = find(ui::Role::Button, title);
    return row ? row->rect.min.y : -1e9f;
  };
  const float unscrolled = picked_row_y();
  feed_key(ui::Key::Down);
  frame();
  frame();
  ASSERT_EQ(shell->selected, picked);
  const float scrolled = picked_row_y();
  ASSERT_LT(scrolled, unscrolled) << "the list scrolled";

  // An older job comes in: it sorts after the others, so the rows above it stay where they were.
  put_job(jobs(), "2026-06-22_older", "2026-06-22_whole-house");
  // Ten seconds past the toolkit's time is well beyond the 1.5 s between looks, so this call takes
  // the folder's list and asks for a new read.
  look_at_jobs(*shell, ImGui::GetTime() + 10.0);
  EXPECT_TRUE(shell->lister.asked());
  frame();
  EXPECT_EQ(shell->rows.size(), 30u) << "the last list shows while the new one is read";

  // This only carries out the read; the rows change when a later frame takes the result in, which
  // is why two frames follow before the count is checked.
  ASSERT_TRUE(shell->lister.run_held());
  frame();
  frame();
  EXPECT_EQ(shell->rows.size(), 31u);
  EXPECT_FALSE(shell->lister.asked());
  EXPECT_EQ(shell->search, "2026");
  EXPECT_EQ(shell->selected, picked);
  EXPECT_EQ(shell->shown()[29]->path, picked) << "the new job sorts after it";
  frame();
  // The positions are compared exactly. The new job sorts below the picked row, so nothing above
  // that row has moved and any difference would come from the scroll itself.
  EXPECT_EQ(picked_row_y(), scrolled) << "the scroll survives the swap";
}

TEST_F(HomeFrame, ComingBackHomeShowsTheLastListUntilTheRowsReadAgainAreWhole) {
  with_jobs(std::span(home_frame_samples).first(1));
  shell->lister.run(app::jobs::ListingWorker::Run::Held, {});
  ASSERT_EQ(shell->rows.size(), 1u);
  // A job made or changed while the job window was up.
  put_job(jobs(), "2026-10-23_mbr", "2026-10-23_mbr");
  shell->home_again();
  EXPECT_EQ(shell->rows.size(), 1u) << "the last list shows while the new one is read";
  EXPECT_TRUE(shell->lister.asked());
  ASSERT_TRUE(shell->lister.run_held());
  // Besides polling the folder, look_at_jobs takes in a read that has finished, so the rows change
  // here with no frame drawn.
  look_at_jobs(*shell, 0.5);
  EXPECT_EQ(shell->rows.size(), 2u);
}

TEST_F(HomeFrame, APollsReadOvertakenByAnotherReadIsDropped) {
  with_jobs(std::span(home_frame_samples).first(1));
  shell->lister.run(app::jobs::ListingWorker::Run::Held, {});
  put_job(jobs(), "2026-10-23_mbr", "2026-10-23_mbr");
  look_at_jobs(*shell, 10.0);
  ASSERT_TRUE(shell->lister.asked());
  // A job deleted meanwhile (the user's own action reads the list at once).
  fs::remove(jobs() / "2026-10-23_mbr.json");
  shell->list();
  EXPECT_FALSE(shell->lister.run_held()) << "the overtaken ask is gone";
  // A finished read would be taken in by this call. The single row shows that the dropped one,
  // asked for while the deleted job was still there, can't bring it back.
  look_at_jobs(*shell, 10.1);
  EXPECT_EQ(shell->rows.size(), 1u);
}

TEST_F(HomeFrame, AMissingFolderIsSaidOnceIsntListedAgainWhileMissingAndIsListedWhenBack) {
  with_jobs(std::span(home_frame_samples).first(1));
  fs::remove_all(jobs());
  look_at_jobs(*shell, 2.0);
  const std::string gone = fmt::format("The jobs folder can't be reached ({}).", jobs().string());
  EXPECT_TRUE(shell->folder_missing);
  EXPECT_EQ(shell->folder_problem, gone);
  EXPECT_TRUE(shell->rows.empty());

  // An unreadable folder at the next look is no change; a sentence already there is kept.
  mark_rows();
  shell->folder_problem = "The sentence said first.";
  look_at_jobs(*shell, 4.0);
  EXPECT_TRUE(marked());
  // Listing while the folder is missing fills in the sentence only when there is none, so the
  // words set by hand above are still there afterwards.
  shell->list();
  EXPECT_EQ(shell->folder_problem, "The sentence said first.");

  put_job(jobs(), "2026-10-20_bsmt", "2026-10-20_bsmt");
  look_at_jobs(*shell, 6.0);
  EXPECT_FALSE(shell->folder_missing);
  // Once the folder can be read again the sentence goes, whoever set it, and the pick moves to the
  // one job found.
  EXPECT_EQ(shell->folder_problem, std::nullopt);
  ASSERT_EQ(shell->rows.size(), 1u);
  EXPECT_EQ(shell->selected, shell->rows[0].path);
}

// ---- The frame ----------------------------------------------------------------------------------

TEST_F(HomeFrame, TheTitleIsSentOnceTheRepaintAskedEveryFrameAndThePanelsLaidOut) {
  with_jobs(home_frame_samples);
  frame();
  frame();
  int titles = 0;
  for (const auto& c : window.commands)
    if (c.kind == ui::FakeWindow::Command::Title) {
      ++titles;
      EXPECT_EQ(c.text, "Jobs \u2014 Vandrel Pro");
    }
  EXPECT_EQ(titles, 1);
  // Two frames were drawn and each asks for a repaint after 1.5 s. Without that ask the folder
  // poll wouldn't run while the user does nothing. Another frame() above would change this count.
  EXPECT_EQ(std::ranges::count(window.repaints, 1.5), 2);
  for (const char* panel : {"home title", "home top", "home status", "home preview", "home list"})
    EXPECT_TRUE(find(ui::Role::Panel, panel)) << panel;
  EXPECT_TRUE(find(ui::Role::MenuItem, "File") || find("File"));
  // The top bar's row sits in the middle of its bar, as much room above it as below.
  const ui::Drawn* top = find(ui::Role::Panel, "home top");
  const ui::Drawn* open = find(ui::Role::Button, "Open...");
  ASSERT_TRUE(top && open);
  EXPECT_NEAR(open->rect.min.y - top->rect.min.y,
              top->rect.min.y + top->rect.size.y - (open->rect.min.y + open->rect.size.y), 1.0f);

  // Coming back from a job sends the title again.
  shell->screen = Screen::Library;
  // The frame sends the title only when it differs from the last one sent. The words are the same
  // as before, so home_again() has to make the shell forget them or the window would keep the
  // job's title.
  shell->home_again();
  frame();
  EXPECT_EQ(window.commands.back().text, "Jobs \u2014 Vandrel Pro");
  EXPECT_EQ(shell->screen, Screen::Home);
}

TEST_F(HomeFrame, WithNoJobsThereIsNoPreview) {
  fs::create_directories(jobs());
  make_shell();
  frame();
  EXPECT_TRUE(find(ui::Role::Panel, "home list"));
  // The frame begins the preview panel only when there are rows, so an empty folder leaves the
  // place beside the bars to the list.
  EXPECT_FALSE(find(ui::Role::Panel, "home preview"));
}

TEST_F(HomeFrame, SeveralPressesOfAnArrowInAFrameMoveThePickOneRow) {
  with_jobs(home_frame_samples);
  frame();
  const std::vector<fs::path> shown = shown_paths();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shell->selected, shown[0]);
  // The steps carry on from each other, starting at row 0. Two Downs in one frame give 1, Up and
  // Down cancel and leave 1, three Downs give 2, a further Down stays on 2 as the last of three
  // rows, and Up gives 1.
  const struct {
    std::vector<ui::Key> keys;
    std::size_t then;
  } steps[] = {
      {{ui::Key::Down, ui::Key::Down}, 1},
      {{ui::Key::Up, ui::Key::Down}, 1},
      {{ui::Key::Down, ui::Key::Down, ui::Key::Down}, 2},
      {{ui::Key::Down}, 2},
      {{ui::Key::Up}, 1},
  };
  for (const auto& s : steps) {
    for (const ui::Key k : s.keys) feed_key(k);
    frame();
    EXPECT_EQ(shell->selected, shown[s.then]) << s.then;
  }
}

TEST_F(HomeFrame, TheCustomerFormClosesUnsavedWhenThePickMovesOff) {
  with_jobs(home_frame_samples);
  frame();
  const std::vector<fs::path> shown = shown_paths();
  // The form is tied to the path of its job. The frame drops it when that path is no longer the
  // picked one, so it outlives the first frame below and goes with the Down key.
  shell->customer_edit.emplace(shown[0], customer::CustomerForm{});
  frame();
  EXPECT_TRUE(shell->customer_edit) << "its job is still picked";
  feed_key(ui::Key::Down);
  frame();
  EXPECT_EQ(shell->selected, shown[1]);
  EXPECT_FALSE(shell->customer_edit);
  // The job was copied from the sample of the same name, so equal text shows that closing the form
  // didn't touch the file.
  EXPECT_EQ(read(shown[0]), read(fs::path(GRIMSELL_SAMPLES) / shown[0].filename()))
      << "nothing written";
}

TEST_F(HomeFrame, EnterOpensThePickedJob) {
  with_jobs(home_frame_samples);
  frame();
  const fs::path second = shown_paths().at(1);
  // The second job is picked, not the first that a new shell picks by itself, so the test would
  // notice Enter opening just the top row.
  shell->selected = second;
  feed_key(ui::Key::Enter);
  frame();
  ASSERT_EQ(shell->screen, Screen::Job);
  ASSERT_NE(shell->viewer, nullptr);
  EXPECT_EQ(shell->viewer->top.path, second);
}

TEST_F(HomeFrame, EnterOpensTheFirstFoundJobWhenTheSearchHidesThePick) {
  with_jobs(home_frame_samples);
  frame();
  const fs::path bsmt = jobs() / "2026-10-20_bsmt.json";
  const auto other =
      std::ranges::find_if(shell->rows, [&](const auto& r) { return r.path != bsmt; });
  ASSERT_NE(other, shell->rows.end());
  shell->selected = other->path;
  shell->search = "bsmt";
  ASSERT_EQ(shown_paths(), std::vector<fs::path>{bsmt});
  // Enter only notes that the picked job is wanted. Before that request is settled at the frame's
  // end, the pick is moved to a shown job, here the only one found. Settled before that move, the
  // request would open the job the search hides.
  feed_key(ui::Key::Enter);
  frame();
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, bsmt);
}

TEST_F(HomeFrame, CtrlODoesNothingOnTheHomeScreen) {
  with_jobs(home_frame_samples);
  int dialogs = 0;
  // The Open command would start its dialog through this picker, so a count of 0 shows that the
  // key didn't reach that command.
  shell->job_picker = [&] {
    ++dialogs;
    return services::Pending([] { return std::optional<std::optional<fs::path>>(); });
  };
  frame();
  const std::optional<fs::path> picked = shell->selected;
  feed_key(ui::Key::O, ui::ctrl);
  frame();
  EXPECT_EQ(shell->screen, Screen::Home);
  EXPECT_EQ(dialogs, 0);
  EXPECT_FALSE(shell->form);
  EXPECT_EQ(shell->selected, picked);
}

TEST_F(HomeFrame, CtrlNOpensTheFormOnlyWithNoBoxUp) {
  const struct {
    const char* what;
    std::function<void(Shell&)> set;
    bool opens;
  } cases[] = {
      {"nothing up", [](Shell&) {}, true},
      {"the About box", [](Shell& s) { s.about_open = true; }, false},
      {"the guide", [](Shell& s) { s.guide = guide::Guide{}; }, false},
      {"the delete question",
       [](Shell& s) { s.deleting = home::Deleting{s.jobs_folder / "a.json"}; }, false},
      {"the Trash note",
       [](Shell& s) {
         s.bin_note = BinNote{"Not every file is in the Trash", {}};
       },
       false},
  };
  with_jobs(std::span(home_frame_samples).first(1));
  for (const auto& c : cases) {
    // One shell serves all the cases, so the form the first case opens and the boxes of the later
    // ones are taken away before the next is set.
    shell->form.reset();
    shell->about_open = false;
    shell->guide.reset();
    shell->deleting.reset();
    shell->bin_note.reset();
    c.set(*shell);
    // A frame is drawn with the box up before the key is pressed, so the key meets a box that is
    // already open.
    frame();
    feed_key(ui::Key::N, ui::ctrl);
    frame();
    EXPECT_EQ(shell->form.has_value(), c.opens) << c.what;
  }
}

TEST_F(HomeFrame, TheKeysGateFollowsTheBoxesAndWhoHoldsTheKeyboard) {
  const struct {
    const char* what;
    std::function<void(Shell&)> set;
    bool keys_on, find_on;
  } cases[] = {
      {"nothing up", [](Shell&) {}, true, true},
      {"the new-job form", [](Shell& s) { s.form = Form{}; }, false, true},
      {"the About box", [](Shell& s) { s.about_open = true; }, false, false},
      {"the guide", [](Shell& s) { s.guide = guide::Guide{}; }, false, false},
      {"a closed guide", [](Shell& s) { s.guide.reset(); }, true, true},
      {"the delete question", [](Shell& s) { s.deleting = home::Deleting{}; }, false, false},
      {"the Trash note", [](Shell& s) { s.bin_note = BinNote{}; }, false, false},
  };
  fs::create_directories(jobs());
  for (const auto& c : cases) {
    // Each case gets a new shell, so no box from the case before can shape the gate.
    make_shell();
    c.set(*shell);
    const home::HomeKeyGate gate = home_key_gate(*shell);
    EXPECT_EQ(gate.keys_on, c.keys_on) << c.what;
    EXPECT_EQ(gate.find_on, c.find_on) << c.what;
  }

  // A field of the top bar being typed in holds the keyboard as the search field.
  make_shell();
  std::array<char, 64> text{};
  bool focus = true;
  std::optional<home::HomeKeyGate> seen;
  // The gate is read before anything is drawn, as the real frame does. Beginning a window with the
  // bar's own name adds the field to that panel, which is the name the gate asks about.
  draw = [&] {
    seen = home_key_gate(*shell);
    shell->ui();
    ImGui::Begin("home top");
    // The focus is asked for once. Asking on every frame would go on taking it again.
    if (std::exchange(focus, false)) ImGui::SetKeyboardFocusHere();
    ImGui::InputText("##home-search", text.data(), text.size());
    ImGui::End();
  };
  // A focus asked for takes effect on a following frame, and the gate is read ahead of the field,
  // so an early frame still sees a free keyboard. What counts is the value left by the last of the
  // three.
  frame();
  frame();
  frame();
  ASSERT_TRUE(seen);
  EXPECT_TRUE(seen->search_typing);
  EXPECT_FALSE(seen->keyboard_free);
}

TEST_F(HomeFrame, TheKeysAreHeardAsTheGateSays) {
  using ui::Key;
  struct Press {
    Key key;
    ui::Mods mods{};
    bool repeat = false;
  };
  // The default gate lets the keys through with nothing typed in; the others name only what
  // differs from it.
  const home::HomeKeyGate free{};
  const home::HomeKeyGate search{.keyboard_free = false, .search_typing = true};
  const home::HomeKeyGate field{.keyboard_free = false};
  const home::HomeKeyGate form{.keys_on = false};
  const home::HomeKeyGate about{.keys_on = false, .find_on = false};
  // A press without effect may still be taken. A held Delete and Ctrl+O are used up so that
  // nothing later in the frame acts on them, while Backspace in the search has to be left for the
  // text field, which does the editing.
  const struct {
    const char* what;
    home::HomeKeyGate gate;
    std::vector<Press> presses;
    home::HomeKeys keys;
    bool left;  // a press is left in the frame for whoever reads on
  } cases[] = {
      {"Delete asks", free, {{Key::Delete}}, {.ask_delete = true}, false},
      {"Backspace asks", free, {{Key::Backspace}}, {.ask_delete = true}, false},
      {"a held Delete asks no more", free, {{Key::Delete, {}, true}}, {}, false},
      {"Backspace in the search edits it", search, {{Key::Backspace}}, {}, true},
      {"Delete in the search", search, {{Key::Delete}}, {}, true},
      {"Enter in the search opens", search, {{Key::Enter}}, {.open = true}, false},
      {"arrows in the search", search, {{Key::Down}, {Key::Down}}, {.step = 1}, false},
      {"arrows in another field", field, {{Key::Down}}, {}, true},
      {"Ctrl+Enter", free, {{Key::Enter, ui::ctrl}}, {}, true},
      {"Ctrl+N", free, {{Key::N, ui::ctrl}}, {.new_job = true}, false},
      {"Ctrl+N under the form", form, {{Key::N, ui::ctrl}}, {}, true},
      {"Ctrl+F under the form", form, {{Key::F, ui::ctrl}}, {.find = true}, false},
      {"Ctrl+F under the About box", about, {{Key::F, ui::ctrl}}, {}, true},
      {"Ctrl+O is only taken", about, {{Key::O, ui::ctrl}}, {}, false},
      {"Ctrl+Q", free, {{Key::Q, ui::ctrl}}, {.quit = true}, false},
      {"Ctrl+Q under the form", form, {{Key::Q, ui::ctrl}}, {}, true},
      {"Delete under the form", form, {{Key::Delete}}, {}, true},
  };
  fs::create_directories(jobs());
  make_shell();
  for (const auto& c : cases) {
    std::optional<home::HomeKeys> got;
    bool left = false;
    // This drawing stands in for the shell's own, so no panel can use up a press and
    // read_home_keys alone decides what is left. The events are looked through after it has run,
    // within the same frame.
    draw = [&] {
      got = home::read_home_keys(c.gate);
      for (const ui::Event& e : ui::events().all())
        left = left || (e.kind == ui::Event::Kind::Press && !e.consumed);
    };
    for (const Press& p : c.presses) feed_key(p.key, p.mods, p.repeat);
    frame();
    ASSERT_TRUE(got) << c.what;
    EXPECT_EQ(*got, c.keys) << c.what;
    EXPECT_EQ(left, c.left) << c.what;
  }
}

// ---- Commands and requests ----------------------------------------------------------------------

TEST_F(HomeFrame, AJobThatCantOpenStaysOnTheHomeScreenAndSaysWhy) {
  fs::create_directories(jobs());
  // One file states a format number above what the program reads and the other isn't JSON. Both
  // are listed as rows all the same, and the reason is found when the job is opened.
  write(jobs() / "2026-01-02_newer.json",
        R"({"format": 99, "case": "2026-01-02_newer", "turn": 0, "sections": []})");
  write(jobs() / "2026-01-03_broken.json", "{ this is not a job");
  make_shell();
  const struct {
    const char* file;
    std::string says;
  } cases[] = {
      {"2026-01-02_newer.json", job::file::newer_words(99)},
      {"2026-01-03_broken.json",
       "Can't open this job: something in 2026-01-03_broken.json stops Vandrel Pro. Ask for a new "
       "copy of it."},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so a sentence kept from the first file can't stand in for the second
    // one's.
    shell->message.reset();
    shell->selected = jobs() / c.file;
    frame();
    feed_key(ui::Key::Enter);
    frame();
    EXPECT_EQ(shell->screen, Screen::Home) << c.file;
    EXPECT_EQ(shell->message, c.says) << c.file;
  }
}

TEST_F(HomeFrame, TheListsAsksOpenTheFormAndTheFolderDialogOnce) {
  fs::create_directories(jobs());
  make_shell();
  int dialogs = 0;
  shell->folders.picker = [&] {
    ++dialogs;
    // The dialog never gives an answer, so it counts as still open when the second ask comes and
    // no second one may start.
    return services::Pending([] { return std::optional<std::optional<fs::path>>(); });
  };
  shell->new_form_next = true;
  shell->pick_jobs_folder = true;
  frame();
  EXPECT_TRUE(shell->form);
  // Both flags are cleared as they are read. Left set, they would ask for the form and the dialog
  // again on every frame.
  EXPECT_FALSE(shell->new_form_next);
  EXPECT_FALSE(shell->pick_jobs_folder);
  EXPECT_EQ(dialogs, 1);
  shell->pick_jobs_folder = true;
  frame();
  EXPECT_EQ(dialogs, 1) << "one folder dialog at a time";
}

TEST_F(HomeFrame, TheLibraryWinsOverAnOpenAskedInTheSameFrame) {
  with_jobs(std::span(home_frame_samples).first(1));
  HomeRequests asks;
  asks.library = true;
  asks.open = shell->rows.at(0).path;
  // Called directly, because both requests have to be present at once. Opening the library returns
  // before the path is looked at, so no viewer is made.
  finish_requests(*shell, asks);
  EXPECT_EQ(shell->screen, Screen::Library);
  EXPECT_EQ(shell->viewer, nullptr);
}

TEST_F(HomeFrame, ShowInFileManagerSaysWhyTheFolderDidntOpen) {
  fs::create_directories(jobs());
  make_shell();
  shell->message = "An earlier sentence.";
  // This opener can't be started at all, so the sentence is there as soon as the call returns, in
  // place of the earlier one.
  show_jobs_folder(*shell, "/nonexistent/xdg-open");
  EXPECT_EQ(shell->message,
            fmt::format("The folder didn't open (no file manager opened it). It's {}",
                        fs::absolute(jobs()).string()));
  show_jobs_folder(*shell, "/bin/true");
  EXPECT_EQ(shell->message, std::nullopt);
  // An opener that starts, then finds nothing to open the folder with, is a failure too, said
  // once it has ended; the frame waits for it meanwhile.
  const auto said_once_ended = [&] {
    // The opener's end is noticed only by a frame, so frames are drawn until folder_opening is
    // emptied. The limit of 5000 rounds, each at least 1 ms long, ends the wait after some seconds
    // if the opener never does.
    for (int i = 0; i < 5000 && shell->folder_opening; ++i) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return shell->message;
  };
  EXPECT_EQ(said_once_ended(), std::nullopt);
  show_jobs_folder(*shell, "/bin/false");
  // No frame has run since the start, so nothing can have been said yet, even if the process has
  // already ended.
  EXPECT_EQ(shell->message, std::nullopt);
  EXPECT_EQ(said_once_ended(),
            fmt::format("The folder didn't open (no file manager opened it). It's {}",
                        fs::absolute(jobs()).string()));
}

TEST_F(HomeFrame, TheTextSizeDarkModeGuideAndAboutCommands) {
  fs::create_directories(jobs());
  make_shell();
  frame();
  HomeRequests asks;
  fs::create_directories(root / "own-folder");
  shell->settings_file = root / "own-folder" / "settings.json";
  carry_out(*shell, home::HomeAct::TextNormal, asks);
  EXPECT_EQ(shell->message, std::nullopt) << "the size in use: nothing saved, nothing said";
  // The folder is still empty because choosing the size in use returns before any save is tried.
  EXPECT_TRUE(fs::is_empty(root / "own-folder"));
  // The own folder is a file: the size holds for this run and the home line says so.
  write(root / "own", "a file");
  // The settings path now has an ordinary file where its folder should be, so nothing can be
  // written there. The size was set before the save was tried, which is why it holds all the same.
  shell->settings_file = root / "own" / "settings.json";
  carry_out(*shell, home::HomeAct::TextLarger, asks);
  EXPECT_EQ(shell->text_size, app::shop::TextSize::Larger);
  EXPECT_EQ(shell->message,
            "Text size larger: it wasn't saved, so it holds until Vandrel Pro closes.");

  EXPECT_TRUE(ui::light_shown(shell->installed));
  carry_out(*shell, home::HomeAct::Dark, asks);
  EXPECT_FALSE(ui::light_shown(shell->installed));
  carry_out(*shell, home::HomeAct::Dark, asks);
  EXPECT_TRUE(ui::light_shown(shell->installed));

  carry_out(*shell, home::HomeAct::About, asks);
  EXPECT_TRUE(shell->about_open);
  carry_out(*shell, home::HomeAct::Guide, asks);
  // The About box was open when the guide was asked for; the guide shuts it, so the two never
  // stand over each other here.
  EXPECT_FALSE(shell->about_open);
  ASSERT_TRUE(shell->guide);
  EXPECT_EQ(shell->guide->step, 0u);

  // None of the commands above left a request behind, so the three flags checked below come from
  // the three calls that follow.
  EXPECT_FALSE(asks.new_job || asks.library || asks.open_picked);
  carry_out(*shell, home::HomeAct::NewJob, asks);
  carry_out(*shell, home::HomeAct::Library, asks);
  carry_out(*shell, home::HomeAct::OpenPicked, asks);
  EXPECT_TRUE(asks.new_job && asks.library && asks.open_picked) << "requests, carried out later";
  EXPECT_FALSE(shell->form);
  EXPECT_EQ(shell->screen, Screen::Home);
}

TEST_F(HomeFrame, EscapeShutsAnOpenMenuAndLeavesThePick) {
  with_jobs(home_frame_samples);
  frame();
  const std::optional<fs::path> picked = shell->selected;
  ASSERT_TRUE(picked);
  click("View");
  frame();
  ASSERT_NE(find(ui::Role::MenuItem, "Normal"), nullptr);
  // Escape is taken for a menu only if an earlier frame drew it open, so the menu has to be on
  // screen before the key is pressed.
  press(ui::Key::Escape);
  EXPECT_EQ(find(ui::Role::MenuItem, "Normal"), nullptr) << "the menu is shut";
  EXPECT_EQ(shell->selected, picked);
  EXPECT_FALSE(shell->home_menu_open);
  // Another menu opens and shuts the same way.
  click("Help");
  frame();
  EXPECT_TRUE(shell->home_menu_open);
  press(ui::Key::Escape);
  EXPECT_FALSE(shell->home_menu_open);
}

// Escape in the find field leaves the keyboard on it, no longer typing; Tab then goes on to the
// bar's next control (Clear while the search holds words, else Product library), and on through
// the picked job's buttons and the status line round to New job; Shift+Tab comes back into the
// field to type.
TEST_F(HomeFrame, TabFromTheFindFieldGoesOnToTheNextControl) {
  with_jobs(std::span(home_frame_samples).first(2));
  frame();
  const auto holds = [this](std::string_view label) {
    // Having the focus isn't enough: the keyboard's ring must also be shown, as it is after Tab
    // and not after a click.
    const ui::Drawn* d = find(label);
    return d != nullptr && d->state.focused && ui::keyboard_shown();
  };
  const auto key = [this](ui::Key k, ui::Mods mods = {}) {
    press(k, mods);
    frame();
  };
  const struct {
    const char* search;
    const char* next;
  } cases[] = {{"", "Product library"}, {"mbr", "Clear"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search);
    shell->search = c.search;
    frame();
    const ui::Drawn* field = find(ui::Role::Field, "home-search");
    ASSERT_NE(field, nullptr);
    // The press lands 20 pixels inside the field's left edge at half its height, which gives it
    // the typing cursor.
    press_at({field->rect.min.x + 20, field->rect.min.y + field->rect.size.y / 2});
    ASSERT_TRUE(ui::typing());
    press_key(escape_key);
    frame();
    ASSERT_FALSE(ui::typing());
    ASSERT_TRUE(find(ui::Role::Field, "home-search")->state.focused);
    key(ui::Key::Tab);
    EXPECT_TRUE(holds(c.next));
    EXPECT_FALSE(ui::typing());
    key(ui::Key::Tab, ui::shift);
    EXPECT_TRUE(ui::typing()) << "back in the field";
    EXPECT_TRUE(find(ui::Role::Field, "home-search")->state.focused);
    EXPECT_EQ(shell->search, c.search);
    // Leaves the field focused but not typing, so the next case, and the walk after the loop,
    // start from the same state.
    press_key(escape_key);
    frame();
  }
  key(ui::Key::Tab);
  std::vector<std::string> panels;
  // Twelve presses are the limit, so a Tab that gets stuck fails the check below and doesn't loop
  // for ever. The panels passed on the way are kept to show that the walk went through the preview
  // and the status line.
  for (int i = 0; i < 12 && !holds("New job"); ++i) {
    key(ui::Key::Tab);
    panels.emplace_back(ui::keyboard_panel());
  }
  EXPECT_TRUE(holds("New job")) << "round to the bar's first control";
  EXPECT_NE(std::ranges::find(panels, "home preview"), panels.end());
  EXPECT_NE(std::ranges::find(panels, "home status"), panels.end());
  EXPECT_EQ(shell->screen, Screen::Home);
}

// F10 opens File and Alt with a menu's letter that menu, the first entry holding the ring; Quit
// (from the menu or Ctrl+Q) closes the window.
TEST_F(HomeFrame, TheMenusOpenFromTheKeyboardAndQuitClosesTheWindow) {
  with_jobs(home_frame_samples);
  frame();
  const auto ringed = [this](std::string_view entry) {
    const ui::Drawn* d = find(ui::Role::MenuItem, entry);
    return d != nullptr && d->state.focused;
  };
  press(ui::Key::F10);
  EXPECT_TRUE(ringed("New job"));
  // The File menu is shut first, so that Alt+V opens View from the bar and not from inside an open
  // menu.
  press(ui::Key::Escape);
  press(ui::Key::V, ui::alt);
  EXPECT_TRUE(ringed("Normal"));
  press(ui::Key::Escape);
  // Counts the Close commands since the test began. The fake window only records them, so the
  // shell goes on after the first quit and the second one brings the count to 2.
  const auto closes = [this] {
    return std::ranges::count(window.commands,
                              ui::FakeWindow::Command{ui::FakeWindow::Command::Close, {}, {}});
  };
  press(ui::Key::Q, ui::ctrl);
  EXPECT_EQ(closes(), 1);
  click("File");
  frame();
  click("Quit");
  EXPECT_EQ(closes(), 2);
}

// The window's edge, painted over everything while the window is framed, takes the border colour
// of the theme in use.
TEST_F(HomeFrame, TheWindowEdgeFollowsDarkMode) {
  with_jobs(std::span(home_frame_samples).first(1));
  const app::theme::Look look = app::theme::Look::load().value();
  const ImU32 light = ui::colour_u32(look.light.border);
  const ImU32 dark = ui::colour_u32(look.dark.border);
  // If the two themes shared a border colour, finding one and missing the other could prove
  // nothing.
  ASSERT_NE(light, dark);
  const auto edge_colours = [] {
    std::vector<ImU32> out;
    const ImDrawList* top = ImGui::GetForegroundDrawList();
    // The foreground list is read only if it is among the lists this frame really drew. Otherwise
    // no colours come back and the check for the theme's colour fails.
    for (int i = 0; i < ImGui::GetDrawData()->CmdListsCount; ++i)
      if (ImGui::GetDrawData()->CmdLists[i] == top)
        for (const ImDrawVert& v : top->VtxBuffer) out.push_back(v.col);
    return out;
  };
  HomeRequests asks;
  // The command switches to the other theme each time and the shell starts light, so dark has to
  // come first in this list.
  for (const bool to_dark : {true, false}) {
    SCOPED_TRACE(to_dark ? "dark" : "light");
    carry_out(*shell, home::HomeAct::Dark, asks);
    ASSERT_EQ(ui::light_shown(shell->installed), !to_dark);
    frame();
    const std::vector<ImU32> colours = edge_colours();
    const auto has = [&](ImU32 c) {
      return std::find(colours.begin(), colours.end(), c) != colours.end();
    };
    EXPECT_TRUE(has(to_dark ? dark : light));
    // The other theme's colour must be gone as well, or an edge painted in both colours would
    // pass.
    EXPECT_FALSE(has(to_dark ? light : dark));
  }
}

// Dark mode lasts until the program closes: a new text size makes the fonts again, not the theme.
TEST_F(HomeFrame, DarkModeStaysWhenTheTextSizeChanges) {
  with_jobs(std::span(home_frame_samples).first(1));
  HomeRequests asks;
  carry_out(*shell, home::HomeAct::Dark, asks);
  frame();
  ASSERT_FALSE(ui::light_shown(shell->installed));
  // Kept to show that the new size took effect. Without a changed factor the fonts weren't made
  // again, and a theme that stayed dark would say nothing.
  const float before = shell->installed.zoom.factor;
  carry_out(*shell, home::HomeAct::TextLarge, asks);
  frame();
  frame();
  ASSERT_NE(shell->installed.zoom.factor, before) << "the fonts were made again";
  EXPECT_FALSE(ui::light_shown(shell->installed));
}

}  // namespace
}  // namespace grimsell::shell
