// The job window on one of the solver's sample jobs, as the shell opens it from the jobs folder,
// for the window's tests.
#pragma once

#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/records.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::test_samples {

// The window on the sample `stem`, its path in "/jobs"; none when the sample doesn't read.
inline std::unique_ptr<Viewer> sample_viewer(ui::Window& window, const app::theme::Look& look,
                                             std::string_view stem) {
  std::optional<job::Job> job = sample_job(stem);
  if (!job) return nullptr;
  Top top;
  top.path = "/jobs/" + std::string(stem) + ".json";
  top.sync(*job);
  return Viewer::new_in(window, look, std::move(top),
                        std::make_unique<plan::Editor>(editor_of(*std::move(job))), std::nullopt,
                        job::Turn{});
}

// The window on a job taken as it is, unsolved, its path `path`: for the chrome's tests, which
// need no plan.
inline std::unique_ptr<Viewer> unsolved_viewer(
    ui::Window& window, job::Job job, std::string path = "/jobs/2026-10-02_main-floor.json") {
  Top top;
  top.path = std::move(path);
  top.sync(job);
  return Viewer::new_in(
      window, app::theme::Look::load().value(), std::move(top),
      std::make_unique<plan::Editor>(plan::Editor::with_shop(std::move(job), solve::Solved{}, {})),
      std::nullopt, job::Turn{});
}

// The job window drawn whole in each harness frame, with the look's fonts, starting from empty
// toolkit memory; `open_sample` puts one of the samples in it.
struct WindowFrames : ui::testing::Harness {
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v;
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});

  WindowFrames() {
    ui::memory() = ui::Memory{};
    draw = [this] {
      if (v) v->show(w);
    };
  }
  void open_sample(std::string_view stem) {
    v = sample_viewer(w, look, stem);
    ASSERT_TRUE(v) << stem;
    v->installed = &installed;
  }
  // The window on `job`, solved with its own settings, its file at `path`.
  void open_job(job::Job job, std::string_view path) {
    Top top;
    top.path = std::string(path);
    top.sync(job);
    v = Viewer::new_in(w, look, std::move(top),
                       std::make_unique<plan::Editor>(editor_of(std::move(job))), std::nullopt,
                       job::Turn{});
    ASSERT_TRUE(v) << path;
    v->installed = &installed;
  }
};

}  // namespace grimsell::test_samples
