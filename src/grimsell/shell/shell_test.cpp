// The application object with no window: a toolkit context, a fake window and a temporary home
// folder. Controls are found by their labels through the recorder and pressed with a synthetic
// mouse, one frame at a time.
#include "grimsell/shell/shell.hpp"

#include "app/job_files.hpp"
#include "app/recover.hpp"
#include "app/recover_wait_test.hpp"
#include "app/shop.hpp"
#include "app/view.hpp"
#include "grimsell/shell/opening.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace grimsell::shell {
namespace {

using Command = ui::FakeWindow::Command;
using testing::embedded;

const char* const sample_names[] = {"2026-06-22_whole-house", "2026-09-22_stairs-hall",
                                    "2026-10-02_main-floor", "2026-10-20_bsmt", "2026-10-23_mbr"};

// The shell as the program's launch makes it, over the user's own folder with the jobs in it.
struct ShellTest : testing::ShellFixture {
  ShellTest() : ShellFixture("shell") {}

  fs::path own() const { return root / "own"; }
  fs::path jobs() const { return own() / "jobs"; }

  entry::Launch launch_data() const {
    entry::Launch l;
    l.start.look = embedded();
    l.start.jobs = jobs();
    l.start.own = own();
    l.start.own_jobs = own() / "jobs";
    l.files.log = root / "home" / "start.log";
    return l;
  }
  void launch(const entry::Launch& l) { shell = launched(window, l, "test card"); }
  void launch() { launch(launch_data()); }

  // A job of the user's that opens with a plan editor.
  fs::path a_job() const { return put_job(jobs(), "2026-11-02_smith"); }
  // This desk's recovery copies of a job, once the writers have finished.
  std::vector<fs::path> copies(const fs::path& job) const {
    app::test::recovery_written();
    return app::recover::mine(job, shell->desk.value());
  }
  std::size_t count(Command::Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(window.commands.begin(), window.commands.end(),
                      [&](const Command& c) { return c.kind == kind; }));
  }
};

// ---- The launch callback ----------------------------------------------------------------------

TEST_F(ShellTest, TheGuideOpensOnAFirstStartOnly) {
  struct Case {
    const char* name;
    bool samples_only_and_clutter, user_job, settings_file, by_env, guide;
  };
  const Case cases[] = {
      {"empty jobs folder", false, false, false, false, true},
      {"the samples, another extension and a subfolder", true, false, false, false, true},
      {"a job of the user's", true, true, false, false, false},
      {"a settings file", false, false, true, false, false},
      {"jobs folder named by the environment", false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(own());
    fs::create_directories(jobs());
    if (c.samples_only_and_clutter) {
      for (const char* s : sample_names) put_job(jobs(), s);
      write(jobs() / "notes.txt", "x");
      fs::create_directories(jobs() / "old.json");
    }
    if (c.user_job) a_job();
    if (c.settings_file) write(own() / "settings.json", "{}");
    entry::Launch l = launch_data();
    l.start.named_by_env = c.by_env;
    launch(l);
    EXPECT_EQ(shell->guide.has_value(), c.guide);
    // A jobs folder the environment names is that run's alone: no folder choice file.
    EXPECT_EQ(shell->folders.choice_file.has_value(), !c.by_env);
    EXPECT_EQ(shell->folders.own, own());
    EXPECT_TRUE(shell->session && shell->hold && shell->desk);
    EXPECT_EQ(shell->screen, Screen::Home);
  }
}

TEST_F(ShellTest, AJobsFolderUnderAFileIsSaidOnTheHomeScreen) {
  write(root / "a-file", "x");
  entry::Launch l = launch_data();
  l.start.jobs = root / "a-file" / "jobs";
  launch(l);
  ASSERT_TRUE(shell->message);
  EXPECT_TRUE(shell->message->starts_with("The jobs folder can't be made: ")) << *shell->message;
  EXPECT_NE(shell->message->find((root / "a-file" / "jobs").string()), std::string::npos);
  EXPECT_EQ(shell->folder_problem, shell->message);
  EXPECT_TRUE(shell->folder_missing);
  EXPECT_TRUE(shell->rows.empty());
  EXPECT_EQ(shell->screen, Screen::Home);
}

TEST_F(ShellTest, ACommandLineJobThatWontOpenIsSaidAsTyped) {
  const std::string typed = (root / "not here" / "nope.json").string();
  const std::string why = app::jobs::read_job_whole(typed).error().words();
  for (const bool note : {false, true}) {
    SCOPED_TRACE(note ? "over the folders note" : "alone");
    entry::Launch l = launch_data();
    if (note) l.start.note = "The folders file couldn't be read.";
    l.start.job = std::pair{typed, std::optional<std::string>()};
    launch(l);
    EXPECT_EQ(shell->message, fmt::format("{} won't open. {}", typed, why));
    EXPECT_EQ(shell->screen, Screen::Home);
    EXPECT_EQ(shell->viewer, nullptr);
  }
}

TEST_F(ShellTest, ACommandLineJobOpensAsTheJobWindow) {
  entry::Launch l = launch_data();
  l.start.note = "The folders file couldn't be read.";
  l.start.job = std::pair{a_job().string(), std::optional<std::string>()};
  launch(l);
  ASSERT_EQ(shell->screen, Screen::Job);
  ASSERT_NE(shell->viewer, nullptr);
  EXPECT_EQ(shell->viewer->top.path, a_job());
  EXPECT_NE(shell->viewer->editor, nullptr);
}

// ---- The frame --------------------------------------------------------------------------------

TEST_F(ShellTest, TheStartIsSettledOnTheFirstPaintedFrame) {
  for (const bool earlier_attempts : {false, true}) {
    SCOPED_TRACE(earlier_attempts ? "after a failed renderer" : "first try");
    entry::Launch l = launch_data();
    if (earlier_attempts) l.plan.tried.push_back(app::start::Attempt{});
    launch(l);
    window.commands.clear();
    window.repaints.clear();
    frame();  // nothing painted before it: the next frame is asked for at once
    // Besides it, only the home screen's look at the jobs folder asks for a frame, 1.5 s on.
    const auto settled = [&] {
      std::vector<double> asked = window.repaints;
      std::erase(asked, 1.5);
      return asked;
    };
    EXPECT_EQ(settled(), std::vector<double>{0.0});
    EXPECT_EQ(count(Command::Focus), 0u);
    frame();
    frame();
    EXPECT_TRUE(shell->session->started);
    EXPECT_EQ(settled(), std::vector<double>{0.0});
    // A start that fell back to another renderer brings its window to the front, once.
    EXPECT_EQ(count(Command::Focus), earlier_attempts ? 1u : 0u);
    toolkit.again();
  }
}

TEST_F(ShellTest, FramesLaidOutUnpaintedAtTheStartDontSettleIt) {
  launch();
  shell->unpainted_frames = 2;
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_FALSE(shell->session->started) << "frame " << i + 1 << ": none painted before it";
  }
  frame();
  EXPECT_TRUE(shell->session->started);
}

TEST_F(ShellTest, ClosingOnTheLibraryPageAsksAboutADirtyParkedJobOnce) {
  launch();
  ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
  shell->viewer->extra_change = true;
  shell->viewer->requests.emplace_back(services::LibraryAsk{});
  frame();
  ASSERT_EQ(shell->screen, Screen::Library);
  ASSERT_NE(shell->parked, nullptr);
  window.commands.clear();

  window.now.close_requested = true;
  frame();
  EXPECT_EQ(count(Command::CancelClose), 1u);
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->pending_go, services::Go::quit());
  // The close was cancelled: the job window now asks, and discarding the changes closes.
  window.now.close_requested = false;
  click("Don't save");
  EXPECT_EQ(count(Command::Close), 1u);
  window.now.close_requested = true;
  frame();
  EXPECT_EQ(count(Command::CancelClose), 1u);
}

TEST_F(ShellTest, ClosingOnTheLibraryPageWithACleanJobGoesThrough) {
  launch();
  for (const bool parked : {false, true}) {
    SCOPED_TRACE(parked ? "clean parked job" : "no parked job");
    if (parked) {
      ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
      shell->viewer->requests.emplace_back(services::LibraryAsk{});
      frame();
    } else {
      shell->open_library();
    }
    ASSERT_EQ(shell->screen, Screen::Library);
    window.commands.clear();
    window.now.close_requested = true;
    frame();
    window.now.close_requested = false;
    EXPECT_EQ(count(Command::CancelClose), 0u);
    EXPECT_EQ(shell->screen, Screen::Library);
    shell->home_again();
  }
}

TEST_F(ShellTest, AReopenWinsOverAGoRequestOfTheSameFrame) {
  launch();
  ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
  const Viewer* before = shell->viewer.get();
  // The reopen restores this desk's recovery copy of unsaved work, which the job window offered.
  ASSERT_TRUE(shell->desk.has_value());
  std::string unsaved = shell->viewer->opened_bytes.value();
  unsaved.replace(unsaved.find("Okafor"), 6, "Okafor-Hale");
  std::ofstream(app::recover::numbered(a_job(), *shell->desk,
                                       app::recover::base_of(*shell->viewer->opened_bytes), 0),
                std::ios::binary)
      << unsaved;
  shell->viewer->requests.emplace_back(services::Reopen{std::nullopt, true});
  shell->viewer->go_out = services::Go::home();
  frame();
  ASSERT_EQ(shell->screen, Screen::Job);
  ASSERT_NE(shell->viewer, nullptr);
  EXPECT_NE(shell->viewer.get(), before);
  EXPECT_EQ(shell->viewer->top.path, a_job());
  EXPECT_TRUE(shell->viewer->restored);
  EXPECT_TRUE(shell->viewer->quote_view());
  EXPECT_FALSE(shell->open_on_quote);
}

TEST_F(ShellTest, AFailingOpenOrReopenLeavesTheHomeScreenSayingWhy) {
  launch();
  const fs::path gone_job = jobs() / "2026-12-01_gone.json";
  for (const bool reopen : {false, true}) {
    SCOPED_TRACE(reopen ? "reopen" : "open");
    ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
    if (reopen) {
      shell->viewer->top.path = gone_job;
      shell->viewer->requests.emplace_back(services::Reopen{});
    } else {
      shell->viewer->go_out = services::Go::open(gone_job);
    }
    frame();
    EXPECT_EQ(shell->screen, Screen::Home);
    EXPECT_EQ(shell->viewer, nullptr);
    EXPECT_EQ(shell->message, fmt::format("2026-12-01_gone.json won't open. {}",
                                          app::jobs::read_job_whole(gone_job).error().words()));
  }
}

TEST_F(ShellTest, TheLibraryPageOpensOnTheTabTheJobWindowPoints) {
  struct Case {
    const char* name;
    std::optional<job::ProductKind> picker;
    bool carpet_on, editable, hard;
  };
  const Case cases[] = {
      {"picker on carpet", job::ProductKind::roll, false, true, false},
      {"picker on hard surface", job::ProductKind::boxed, true, true, true},
      {"picker closed, carpet on", std::nullopt, true, true, false},
      {"picker closed, carpet off", std::nullopt, false, true, true},
      {"picker closed, job can't be edited", std::nullopt, true, false, true},
  };
  launch();
  shell->guide.reset();  // a first start's guide would hold the clicks below
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
    Viewer& v = *shell->viewer;
    v.picker_tab = c.picker;
    v.editor->job.layout.emplace().carpet = c.carpet_on;
    if (!c.editable) v.editor.reset();
    v.requests.emplace_back(services::LibraryAsk{});
    frame();
    ASSERT_EQ(shell->screen, Screen::Library);
    EXPECT_EQ(shell->library_page.hard_surface, c.hard);
    ASSERT_NE(shell->parked, nullptr);
    EXPECT_TRUE(shell->parked->requests.empty());
    EXPECT_FALSE(shell->parked->picker_tab);
    // Back from the page, the job window is the screen again.
    click("Back to the job");
    EXPECT_EQ(shell->screen, Screen::Job);
    EXPECT_EQ(shell->parked, nullptr);
  }
}

TEST_F(ShellTest, TheGuidesSampleWaitsForADirtyJobsAnswer) {
  launch();
  const fs::path sample = put_job(jobs(), "2026-10-23_mbr");
  write(own() / "settings.json", "{}");
  shell->use_shop_file(own() / "settings.json");
  ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
  shell->viewer->extra_change = true;
  shell->guide = guide::Guide{};
  shell->guide->step = 8;  // the practice job is offered on the last step
  click("Open a sample job");
  EXPECT_FALSE(shell->guide);
  EXPECT_TRUE(app::shop::load_guide_seen(own() / "settings.json"));
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, a_job());
  EXPECT_EQ(shell->viewer->pending_go, services::Go::open(sample));
  click("Don't save");
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, sample);
}

TEST_F(ShellTest, TheGuideOverTheHomeScreenOpensTheSampleAtOnce) {
  launch();
  const fs::path sample = put_job(jobs(), "2026-10-23_mbr");
  shell->guide = guide::Guide{};
  shell->guide->step = 8;
  click("Open a sample job");
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, sample);
}

// A sample copied into the jobs folder under another name is still the practice job the guide
// offers: it is known by the case it carries.
TEST_F(ShellTest, TheGuideOpensASampleCopiedUnderAnotherName) {
  launch();
  const fs::path sample = put_job(jobs(), "bedroom practice (copy)", "2026-10-23_mbr");
  shell->guide = guide::Guide{};
  shell->guide->step = 8;
  click("Open a sample job");
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, sample);
}

TEST_F(ShellTest, TheJobWindowsValuesAndOneShotsAreTakenAfterItsFrame) {
  launch();
  ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
  Viewer& v = *shell->viewer;
  v.quoting_program = "Quotes";
  v.updates_allowed = false;
  v.products = {job::Product{}};
  v.requests.emplace_back(services::AboutAsk{});
  v.requests.emplace_back(services::GuideAsk{});  // the guide wins over the About box
  frame();
  EXPECT_EQ(shell->quoting_program, "Quotes");
  EXPECT_FALSE(shell->updates_allowed);
  EXPECT_EQ(shell->products.size(), 1u);
  EXPECT_TRUE(v.requests.empty());
  EXPECT_FALSE(shell->about_open);
  ASSERT_TRUE(shell->guide);
  EXPECT_EQ(shell->guide->step, 0u);
  // The job window's list is the shell's: a change is the shell's at once, with nothing to take.
  v.products.clear();
  EXPECT_TRUE(shell->products.empty());
}

// The shop's data lives in one record: whatever the job window or the shell changes in it, shown
// or parked, the other reads as it is, and nothing is handed back after a frame.
TEST_F(ShellTest, TheJobWindowAndTheShellReadOneRecordOfTheShopsData) {
  launch();
  shell->guide.reset();
  ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
  Viewer& v = *shell->viewer;
  EXPECT_EQ(v.shop_data, shell->shop_data);
  const struct {
    const char* name;
    const void* window;
    const void* shell;
  } fields[] = {
      {"jobs folder", &v.jobs_folder, &shell->jobs_folder},
      {"library file", &v.library_file, &shell->library_file},
      {"desk", &v.desk, &shell->desk},
      {"desk failure", &v.desk_failure, &shell->desk_failure},
      {"hold", &v.hold, &shell->hold},
      {"shop settings", &v.shop_settings, &shell->shop_settings},
      {"details", &v.shop, &shell->details},
      {"logo", &v.logo, &shell->logo},
      {"products", &v.products, &shell->products},
      {"library locked", &v.library_locked, &shell->library_locked},
      {"store", &v.store, &shell->store},
      {"quoting program", &v.quoting_program, &shell->quoting_program},
      {"updates", &v.updates_allowed, &shell->updates_allowed},
      {"text size", &v.text_size, &shell->text_size},
      {"ribbon fold", &v.ribbon_folded, &shell->ribbon_folded},
  };
  for (const auto& f : fields) EXPECT_EQ(f.window, f.shell) << f.name;

  // A product saved in the job window is on the library page with no frame in between, and one
  // added on the page is the parked job's.
  v.products = {job::Product{}};
  v.requests.emplace_back(services::LibraryAsk{});
  frame();
  ASSERT_EQ(shell->screen, Screen::Library);
  EXPECT_EQ(shell->products.size(), 1u);
  shell->products.push_back(job::Product{});
  ASSERT_TRUE(shell->parked);
  EXPECT_EQ(shell->parked->products.size(), 2u);
  ASSERT_TRUE(shell->back_to_job());
  EXPECT_EQ(shell->viewer->products.size(), 2u);
  // The next job opened shares the same record.
  shell->go(services::Go::open(a_job()));
  ASSERT_TRUE(shell->viewer);
  EXPECT_EQ(shell->viewer->shop_data, shell->shop_data);
  EXPECT_EQ(shell->viewer->products.size(), 2u);
}

// The requests of one frame are carried out together, each kind once, as last asked.
TEST_F(ShellTest, TheJobWindowsRequestsOfAFrameAreEachCarriedOutOnce) {
  launch();
  shell->guide.reset();
  ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
  Viewer& v = *shell->viewer;
  int started = 0;
  shell->folders.picker = [&] {
    ++started;
    return services::Pending([] { return std::optional<std::optional<fs::path>>(); });
  };
  v.requests = {services::FolderAsk{services::FolderAsk::Which::Shared}, services::AboutAsk{},
                services::FolderAsk{services::FolderAsk::Which::Jobs}, services::AboutAsk{}};
  frame();
  EXPECT_TRUE(v.requests.empty());
  EXPECT_TRUE(shell->about_open);
  EXPECT_EQ(started, 1);
  ASSERT_TRUE(shell->folders.dialog);
  EXPECT_EQ(shell->folders.dialog->first, folders_ui::Which::Jobs);
}

TEST_F(ShellTest, EachGoRequestOfTheJobWindowIsCarriedOut) {
  struct Case {
    const char* name;
    services::Go request;
    Screen screen;
    bool closed;
  };
  launch();
  const fs::path other = put_job(jobs(), "2026-11-03_jones");
  const Case cases[] = {
      {"quit", services::Go::quit(), Screen::Job, true},
      {"home", services::Go::home(), Screen::Home, false},
      {"open another job", services::Go::open(other), Screen::Job, false},
      {"new job", services::Go::new_job(), Screen::Home, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
    window.commands.clear();
    shell->viewer->go_out = c.request;
    frame();
    EXPECT_EQ(shell->screen, c.screen);
    EXPECT_EQ(shell->viewer != nullptr, c.screen == Screen::Job);
    EXPECT_EQ(count(Command::Close), c.closed ? 1u : 0u);
    if (c.request.kind == services::Go::Kind::Open) {
      EXPECT_EQ(shell->viewer->top.path, other);
    }
  }
}

TEST_F(ShellTest, AHomeRequestWithFindFocusesTheSearch) {
  launch();
  for (const bool find : {false, true}) {
    ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
    shell->focus_search = false;
    shell->viewer->go_out = services::Go::home();
    shell->viewer->find_after = find;
    frame();
    EXPECT_EQ(shell->screen, Screen::Home);
    EXPECT_EQ(shell->focus_search, find);
  }
}

TEST_F(ShellTest, TheUpdateAnswerIsTakenWithoutWaiting) {
  launch();
  shell->update_offer = "2.0.0";
  auto channel = std::make_shared<UpdateChannel>();
  shell->update_receiver = channel;
  frame();
  EXPECT_EQ(shell->update_receiver, channel);  // nothing yet: kept
  channel->hang_up();
  frame();
  EXPECT_EQ(shell->update_receiver, nullptr);  // the check ended without an answer
  EXPECT_EQ(shell->update_offer, "2.0.0");
  channel = std::make_shared<UpdateChannel>();
  shell->update_receiver = channel;
  channel->send(std::nullopt);
  frame();
  EXPECT_EQ(shell->update_receiver, nullptr);
  EXPECT_EQ(shell->update_offer, std::nullopt);  // an empty answer clears the offer
}

TEST_F(ShellTest, TheLibraryPageSetsItsTitleOnceAndTheHomeScreenDropsNothingOfItsOwn) {
  launch();
  shell->deleting = home::Deleting{a_job()};
  frame();
  EXPECT_TRUE(shell->deleting);  // still on the home screen
  shell->open_library();
  window.commands.clear();
  frame();
  frame();
  EXPECT_FALSE(shell->deleting);
  ASSERT_EQ(count(Command::Title), 1u);
  EXPECT_EQ(window.commands.front().text, "Vandrel Pro Products");
}

TEST_F(ShellTest, TheLaunchTakesTheFontsBakedAheadAtTheSavedTextSizeWithoutBakingAgain) {
  const fs::path settings = app::shop::shop_file(own() / "jobs");
  ASSERT_TRUE(app::shop::save_text_size(settings, app::shop::TextSize::Larger));
  for (const bool read_ahead : {true, false}) {
    SCOPED_TRACE(read_ahead ? "the shop file read by the entry" : "read by the launch");
    entry::Launch l = launch_data();
    if (read_ahead) l.start.shop = read_shop_file(settings);
    const ui::Zoom zoom = text_zoom(read_shop_file(settings));
    EXPECT_FLOAT_EQ(zoom.factor, 1.3f);
    // As the program does: the fonts baked with no toolkit context, which is then made over them.
    shell.reset();
    ImGui::DestroyContext(toolkit.context);
    ui::BakeAhead ahead(embedded(), zoom);
    ImFontAtlas* atlas = ahead.atlas();
    // A mark no new bake carries: the body face is the first font added.
    atlas->Fonts[0]->Scale = 0.5f;
    toolkit.context = ImGui::CreateContext(atlas);
    ImGui::GetIO().IniFilename = nullptr;
    launch(l);
    EXPECT_FLOAT_EQ(shell->installed.zoom.factor, 1.3f);
    EXPECT_EQ(shell->installed.body, atlas->Fonts[0]);
    EXPECT_EQ(shell->installed.body->Scale, 0.5f) << "baked again";
    EXPECT_EQ(shell->text_size, app::shop::TextSize::Larger);
    EXPECT_FALSE(shell->settle_zoom());
    shell.reset();
    toolkit.again();
  }
}

TEST_F(ShellTest, TheCommandLinesJobLaidOutBeforeTheWindowIsTheLayoutItsWindowShows) {
  const fs::path job = a_job();
  entry::Launch l = launch_data();
  l.start.job = std::pair{job.string(), std::optional<std::string>()};
  l.start.shop = read_shop_file(app::shop::shop_file(own() / "jobs"));
  lay_out_ahead(job, l.start.shop->settings);
  launch(l);
  ASSERT_EQ(shell->screen, Screen::Job);
  ASSERT_TRUE(shell->viewer && shell->viewer->editor);
  // The job windows of these tests lay out nothing of their own: the run begun ahead is the one.
  while (!shell->viewer->layout_current()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    shell->viewer->refresh_layout();
  }
  EXPECT_TRUE(
      shell->viewer->laid_from->from.is(shell->viewer->editor->plan, *shell->viewer->editor));
}

TEST_F(ShellTest, TextSizeKeysAreTheShellsOffTheJobScreen) {
  struct Case {
    const char* name;
    Screen screen;
    bool writable;
    app::shop::TextSize size;
    bool said;
  };
  const Case cases[] = {
      {"home, saved", Screen::Home, true, app::shop::TextSize::Large, false},
      {"home, not saved", Screen::Home, false, app::shop::TextSize::Large, true},
      {"library page", Screen::Library, true, app::shop::TextSize::Large, false},
      {"job window: its own keys", Screen::Job, true, app::shop::TextSize::Large, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(own());
    launch();
    write(root / "a-file", "x");
    const fs::path settings =
        c.writable ? own() / "settings.json" : root / "a-file" / "settings.json";
    shell->settings_file = settings;
    shell->message.reset();
    if (c.screen == Screen::Job) {
      ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
    }
    if (c.screen == Screen::Library) shell->open_library();
    frame();
    press(ui::Key::Equal, ui::ctrl);
    frame();
    EXPECT_EQ(shell->text_size, c.size);
    EXPECT_EQ(shell->message.has_value(), c.said);
    // Saved for this computer only when the shell took the keys.
    if (c.writable) {
      EXPECT_EQ(app::shop::load_text_size(settings), c.size);
    }
    // The next frame asks for the size's zoom, and the fonts are baked at it before the one after.
    frame();
    EXPECT_NEAR(shell->installed.zoom.factor, c.size == app::shop::TextSize::Large ? 1.15f : 1.0f,
                1e-6);
  }
}

// ---- Autosave through the shell's frames --------------------------------------------------------

TEST_F(ShellTest, AChangedJobGetsItsRecoveryCopyTwentySecondsLaterAndLeavingEndsIt) {
  struct Case {
    const char* name;
    const char* answer;  // to "Save your changes?"
    bool saved;
  };
  const Case cases[] = {{"saved", "Save", true}, {"not saved", "Don't save", false}};
  launch();
  ASSERT_TRUE(shell->desk);
  shell->guide.reset();  // a first start's guide would hold the clicks below
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path job = a_job();
    const std::string before = read(job);
    ASSERT_TRUE(shell->open_as(job, std::nullopt, false));
    frame();
    shell->viewer->editor->job.notes = std::vector<std::string>{"measured twice"};
    const std::string unsaved = shell->viewer->editor->job.to_json().value();
    frame(1);  // the change is seen
    for (int i = 0; i < 3; ++i) frame(6);
    EXPECT_TRUE(copies(job).empty()) << "written before 20 s";
    frame(3);
    ASSERT_EQ(copies(job).size(), 1u);
    EXPECT_EQ(read(copies(job)[0]), unsaved);

    click("Jobs");
    click(c.answer);
    EXPECT_EQ(shell->screen, Screen::Home);
    EXPECT_TRUE(copies(job).empty());
    EXPECT_EQ(read(job) != before, c.saved);
  }
}

TEST_F(ShellTest, TheRecoveryPromptAsksBeforeAHeldRequestAndItsAnswerIsCarriedOut) {
  struct Case {
    const char* name;
    const char* button;  // none: Escape
    bool reopened, copy_kept;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {"restore", "Restore it", true, true, std::nullopt},
      {"discard", "Discard it", false, false, "Unsaved work discarded."},
      {"escape", nullptr, false, true, std::nullopt},
  };
  launch();
  ASSERT_TRUE(shell->desk);
  // Not a first start: the toolkit can't make a new window (the guide's) under an open modal.
  shell->guide.reset();
  ImGui::GetIO().KeyMap[ImGuiKey_Escape] = GLFW_KEY_ESCAPE;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path job = a_job();
    // Unsaved work left by an earlier run: the opening offers it.
    const std::string saved = read(job);
    std::string unsaved = saved;
    unsaved.replace(unsaved.find("Okafor"), 6, "Okafor-Hale");
    const fs::path copy =
        app::recover::numbered(job, *shell->desk, app::recover::base_of(saved), 0);
    std::ofstream(copy, std::ios::binary) << unsaved;
    ASSERT_TRUE(shell->open_as(job, std::nullopt, false));
    Viewer* const opened = shell->viewer.get();
    ASSERT_TRUE(opened->autosave.offer);
    opened->extra_change = true;
    opened->pending_go = services::Go::home();

    frame();
    EXPECT_TRUE(find("Restore it"));
    EXPECT_FALSE(find("Don't save")) << "one prompt a frame, the recovery prompt first";
    if (c.button) {
      click(c.button);
    } else {
      ImGuiIO& io = ImGui::GetIO();
      io.KeysDown[GLFW_KEY_ESCAPE] = true;
      frame();
      io.KeysDown[GLFW_KEY_ESCAPE] = false;
    }
    frame();
    ASSERT_EQ(shell->screen, Screen::Job);
    EXPECT_EQ(shell->viewer.get() != opened, c.reopened);
    EXPECT_EQ(shell->viewer->restored, c.reopened);
    // A restored job window owns the copy it started from.
    EXPECT_EQ(shell->viewer->autosave.copy == copy, c.reopened);
    EXPECT_EQ(fs::exists(copy), c.copy_kept);
    if (!c.reopened) {
      EXPECT_FALSE(shell->viewer->autosave.offer);
      EXPECT_EQ(shell->viewer->message ? shell->viewer->message : std::nullopt, c.message);
      EXPECT_TRUE(find("Don't save")) << "the held request is asked about next";
    }
    fs::remove(copy);
    shell->home_again();
  }
}

TEST_F(ShellTest, AFirstStartWithARecoveryCopyWaitingShowsTheGuideOnceThePromptIsAnswered) {
  launch();
  ASSERT_TRUE(shell->desk);
  shell->guide = guide::Guide{};
  const fs::path job = a_job();
  const std::string saved = read(job);
  std::string unsaved = saved;
  unsaved.replace(unsaved.find("Okafor"), 6, "Okafor-Hale");
  std::ofstream(app::recover::numbered(job, *shell->desk, app::recover::base_of(saved), 0),
                std::ios::binary)
      << unsaved;
  ASSERT_TRUE(shell->open_as(job, std::nullopt, false));
  ASSERT_TRUE(shell->viewer->autosave.offer);
  frame();  // the guide's first window under the prompt used to abort here
  EXPECT_TRUE(find("Restore it"));
  EXPECT_FALSE(find("Skip the guide"));
  click("Discard it");
  frame();
  EXPECT_TRUE(find("Skip the guide"));
}

TEST_F(ShellTest, ACommandLineJobsRecoveryPromptSaysTheTimeAsTheHomeListDoes) {
  // Unsaved work an earlier run left, for the desk the launch finds.
  const auto desk = app::recover::desk_id();
  ASSERT_TRUE(desk);
  const fs::path job = a_job();
  const std::string saved = read(job);
  std::string unsaved = saved;
  unsaved.replace(unsaved.find("Okafor"), 6, "Okafor-Hale");
  std::ofstream(app::recover::numbered(job, *desk, app::recover::base_of(saved), 0),
                std::ios::binary)
      << unsaved;
  entry::Launch l = launch_data();
  l.start.job = std::pair{job.string(), std::optional<std::string>()};
  // With a job to open, the start reads the list on the lister's thread: held, its rows come
  // only after the job window is made.
  shell = launched(window, l, "test card", app::jobs::ListingWorker::Run::Held);
  ASSERT_EQ(shell->screen, Screen::Job);
  ASSERT_TRUE(shell->viewer->autosave.offer);
  const std::string prompt = shell->viewer->autosave.offer->when_words;
  EXPECT_EQ(prompt.find("UTC"), std::string::npos) << prompt;

  ASSERT_TRUE(shell->lister.run_held());
  shell->take_listing();
  ASSERT_EQ(shell->waiting.size(), 1u);
  EXPECT_EQ(shell->waiting[0].second,
            fmt::format("Unsaved work from {} is waiting. Open the job to restore or discard it.",
                        prompt));
}

TEST_F(ShellTest, TheJobsWaitingOnTheHomeScreenAreWordedInLocalTime) {
  launch();
  ASSERT_TRUE(shell->desk);
  const fs::path job = a_job();
  const std::string bytes = read(job);
  std::ofstream(app::recover::numbered(job, *shell->desk, app::recover::base_of(bytes), 0),
                std::ios::binary)
      << bytes << " ";
  shell->home_again();
  ASSERT_EQ(shell->waiting.size(), 1u);
  // Without the zone's offset the time would be worded in UTC.
  EXPECT_EQ(shell->waiting[0].second.find("UTC"), std::string::npos) << shell->waiting[0].second;
}

}  // namespace
}  // namespace grimsell::shell
