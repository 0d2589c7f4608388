// A plan editor over a job solved with its own settings, for the benchmarks; none when the job
// is missing or doesn't solve.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "job/job.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

namespace bench {

inline std::unique_ptr<plan::Editor> solved_editor(std::optional<job::Job> job) {
  if (!job) return nullptr;
  auto solved = solve::solve_with(*job, job->values({}));
  if (!solved) return nullptr;
  return std::make_unique<plan::Editor>(
      plan::Editor::with_shop(*std::move(job), *std::move(solved), {}));
}

}  // namespace bench
