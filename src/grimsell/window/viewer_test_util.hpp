// The job window on one of the solver's sample jobs, as the shell opens it from the jobs folder,
// for the window's tests.
#pragma once

#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/window/viewer.hpp"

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

}  // namespace grimsell::test_samples
