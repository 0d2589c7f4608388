// The job window's autosave calls over the real disk: a change reaches a recovery copy beside the
// job, leaving ends it, and the window takes the shell's desk settings and the prompt's answers.
#include "grimsell/window/viewer.hpp"

#include "app/recover_wait_test.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace grimsell {
namespace {

namespace fs = std::filesystem;

struct ViewerAutosave : ::testing::Test {
  shell::testing::Toolkit toolkit;
  app::test::TempDir dir;
  ui::FakeWindow w;
  Viewer v;

  ViewerAutosave() {
    toolkit.bake_fonts();
    v.editor =
        std::make_unique<plan::Editor>(plan::Editor::with_shop(job::Job{}, solve::Solved{}, {}));
    v.top.path = dir / "job.json";
    v.opened_bytes = "{}\n";
    app::test::put_file(v.top.path, *v.opened_bytes);
    v.desk = "desk01";
  }
  ~ViewerAutosave() override { app::test::recovery_written(); }
  // One frame `seconds` after the last, as the shell runs the job window.
  void frame(float seconds) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {800, 600};
    io.DeltaTime = seconds;
    ImGui::NewFrame();
    v.autosave_step(w);
    v.recover_prompt(w);
    v.autosave_after(w);
    ImGui::Render();
  }
  std::vector<fs::path> copies() {
    app::test::recovery_written();
    return app::recover::mine(v.top.path, "desk01");
  }
};

TEST_F(ViewerAutosave, AChangeReachesACopyBesideTheJobAndLeavingRemovesIt) {
  frame(1);
  v.editor->job.notes = std::vector<std::string>{"measured twice"};
  for (int i = 0; i < 4; ++i) frame(5);  // 20 s: not yet due
  EXPECT_TRUE(copies().empty());
  frame(5);
  frame(1);
  ASSERT_EQ(copies().size(), 1u);
  EXPECT_EQ(app::test::get_file(copies()[0]), v.editor->job.to_json().value());
  v.autosave_done();
  EXPECT_TRUE(copies().empty());
}

TEST_F(ViewerAutosave, WithoutADeskIdItsFailureIsShownAndNothingIsWritten) {
  v.desk.reset();
  v.desk_failure = app::safe::Failed{app::safe::Stage::Create, app::safe::Reason::Denied};
  v.editor->job.notes = std::vector<std::string>{"x"};
  for (int i = 0; i < 10; ++i) frame(10);
  EXPECT_EQ(v.autosave.failure, v.desk_failure);
  EXPECT_TRUE(copies().empty());
}

TEST_F(ViewerAutosave, RestoreItReachesTheShellAndARestoredJobKeepsItsCopy) {
  v.autosave.reopen = autosave::Restore{fs::path("/jobs/sheet.png"), true};
  frame(1);
  EXPECT_EQ(services::asked<Reopen>(v.requests), (Reopen{fs::path("/jobs/sheet.png"), true}));
  EXPECT_FALSE(v.autosave.reopen);

  const fs::path copy = dir / "job.json.desk01.0123456789abcdef.recover";
  app::test::put_file(copy, "{}");
  v.autosave_restored(app::recover::Found{copy, job::Job{}, std::nullopt}, true);
  EXPECT_TRUE(v.restored);
  EXPECT_TRUE(v.autosave.saved_since);
  EXPECT_EQ(v.autosave.copy, copy);
}

// ---- Through the window's frame -------------------------------------------------------------

// The job window on a copy of the main-floor sample with a desk id, drawn a frame a second as the
// shell draws it, its recovery copies written by the real writer beside the job.
struct AutosaveFrame : ::testing::Test, ui::testing::Harness {
  app::test::TempDir dir;
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();
  double t = 0;  // seconds since the window opened

  AutosaveFrame() {
    draw = [this] { v->show(w); };
    std::ifstream in(std::string(GRIMSELL_SAMPLES) + "/2026-10-02_main-floor.json",
                     std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    auto job = job::Job::from_json(bytes);
    EXPECT_TRUE(job.has_value());
    auto solved = solve::solve_with(*job, job->values({}));
    EXPECT_TRUE(solved.has_value());
    v->editor = std::make_unique<plan::Editor>(
        plan::Editor::with_shop(*std::move(job), *std::move(solved), {}));
    v->top.path = dir / "2026-10-02_main-floor.json";
    app::test::put_file(v->top.path, bytes);
    v->opened_bytes = bytes;
    v->desk = "desk01";
    tick();
  }
  ~AutosaveFrame() override {
    v->autosave_done();
    app::test::recovery_written();
  }
  // One frame a second on, as the shell runs it.
  void tick() {
    frame(t == 0 ? 0.0f : 1.0f);
    v->autosave_after(w);
    t += 1;
  }
  void edit() { ASSERT_EQ(v->editor->move_groups({0}, 16, 0), std::nullopt); }
  std::optional<std::string> copy() {
    app::test::recovery_written();
    const auto mine = app::recover::mine(v->top.path, "desk01");
    if (mine.empty()) return std::nullopt;
    return app::test::get_file(mine.front());
  }
  // Runs to `until` seconds, `each` before every frame; the seconds at which a new copy was on
  // disk after the frame.
  std::vector<double> run(double until, const std::function<void()>& each) {
    std::vector<double> written;
    std::optional<std::string> seen = copy();
    while (t <= until) {
      const double at = t;
      each();
      tick();
      std::optional<std::string> now = copy();
      if (now && now != seen) written.push_back(at);
      seen = now;
    }
    return written;
  }
};

TEST_F(AutosaveFrame, CopiesFollowTheEditsAndWaitForAHeldPointerOrDrag) {
  const auto clear = [this] {
    v->drag.reset();
    v->press.reset();
    ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = false;
  };
  const struct {
    const char* name;
    std::function<void(AutosaveFrame&, double)> each;  // at the second since the first edit
    std::vector<double> written;                       // seconds since the first edit
  } cases[] = {
      {"one edit",
       [](AutosaveFrame& f, double s) {
         if (s == 0) f.edit();
       },
       {20}},
      {"an edit every 10 s",
       [](AutosaveFrame& f, double s) {
         if (static_cast<int>(s) % 10 == 0) f.edit();
       },
       {120}},
      {"a drag held from 15 s to 75 s",
       [](AutosaveFrame& f, double s) {
         if (s == 0) f.edit();
         if (s == 15) f.v->drag = Drag{};
         if (s == 75) f.v->drag.reset();
       },
       {75}},
      {"a press on the plan held from 15 s to 75 s",
       [](AutosaveFrame& f, double s) {
         if (s == 0) f.edit();
         if (s == 15) f.v->press = Press{};
         if (s == 75) f.v->press.reset();
       },
       {75}},
      {"the pointer held from 5 s to 30 s",
       [](AutosaveFrame& f, double s) {
         if (s == 0) f.edit();
         ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = s >= 5 && s < 30;
       },
       {30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double start = t;
    std::vector<double> written;
    for (const double at : run(start + 130, [&] { c.each(*this, t - start); }))
      written.push_back(at - start);
    EXPECT_EQ(written, c.written);
    // Undoing back to the job as saved removes the copy.
    while (!v->editor->undo_steps.empty()) v->editor->undo();
    clear();
    tick();
    EXPECT_EQ(copy(), std::nullopt);
  }
}

TEST_F(AutosaveFrame, WhileHeldPastTheDeadlineTheWindowWakesEverySecond) {
  edit();
  v->drag = Drag{};
  for (int i = 0; i < 25; ++i) tick();
  w.repaints.clear();
  tick();
  EXPECT_NE(std::find(w.repaints.begin(), w.repaints.end(), 1.0), w.repaints.end());
  EXPECT_EQ(copy(), std::nullopt) << "nothing is taken during the drag";
}

TEST_F(AutosaveFrame, TheRecoveryPromptComesBeforeTheCloseAndEscapeKeepsTheCopy) {
  const fs::path waiting = dir / "2026-10-02_main-floor.json.desk01.0123456789abcdef.recover";
  app::test::put_file(waiting, *v->opened_bytes);
  v->autosave.offer = autosave::offer_of(app::recover::Found{waiting, job::Job{}, std::nullopt},
                                         "today", std::nullopt, false, false);
  v->extra_change = true;
  v->pending_go = services::Go::home();
  tick();
  tick();
  EXPECT_TRUE(find(ui::Role::Box, "recover"));
  EXPECT_FALSE(find(ui::Role::Box, "unsaved")) << "one prompt a frame, recovery first";
  press(ui::Key::Escape);
  EXPECT_FALSE(v->autosave.offer);
  EXPECT_TRUE(fs::exists(waiting)) << "Not now keeps the copy for next time";
  tick();
  tick();
  EXPECT_TRUE(find(ui::Role::Box, "unsaved")) << "the leave still waits behind its prompt";
  EXPECT_EQ(v->pending_go, services::Go::home());
}

}  // namespace
}  // namespace grimsell
