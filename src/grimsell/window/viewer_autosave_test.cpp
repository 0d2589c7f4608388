// The job window's autosave calls over the real disk: a change reaches a recovery copy beside the
// job, leaving ends it, and the window takes the shell's desk settings and the prompt's answers.
#include "grimsell/window/viewer.hpp"

#include "app/recover_writer.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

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
  ~ViewerAutosave() override { app::recover::drain(std::chrono::milliseconds(3000)); }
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
    app::recover::drain(std::chrono::milliseconds(3000));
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
  EXPECT_EQ(v.reopen, (Reopen{fs::path("/jobs/sheet.png"), true}));
  EXPECT_FALSE(v.autosave.reopen);

  const fs::path copy = dir / "job.json.desk01.0123456789abcdef.recover";
  app::test::put_file(copy, "{}");
  v.autosave_restored(app::recover::Found{copy, job::Job{}, std::nullopt}, true);
  EXPECT_TRUE(v.restored);
  EXPECT_TRUE(v.autosave.saved_since);
  EXPECT_EQ(v.autosave.copy, copy);
}

}  // namespace
}  // namespace grimsell
