// The job window the window's benchmarks time: a job solved and opened as the shell opens one
// from the jobs folder, in a toolkit context with the program's look and fonts.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "app/look.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

namespace bench {

// The window on the job, with the installed fonts; none, with the benchmark skipped and told
// why, when the job doesn't solve.
inline std::unique_ptr<grimsell::Viewer> window_on(benchmark::State& state,
                                                   grimsell::ui::Window& window,
                                                   const app::theme::Look& look,
                                                   const grimsell::ui::Installed& installed,
                                                   job::Job job) {
  auto solved = solve::solve_with(job, job.values({}));
  if (!solved) {
    state.SkipWithError("the job doesn't solve");
    return nullptr;
  }
  grimsell::Top top;
  top.path = "/jobs/bench.json";
  top.sync(job);
  std::unique_ptr<grimsell::Viewer> v = grimsell::Viewer::new_in(
      window, look, std::move(top),
      std::make_unique<plan::Editor>(plan::Editor::with_shop(std::move(job), *solved, {})),
      std::nullopt, job::Turn{});
  v->installed = &installed;
  return v;
}

}  // namespace bench
