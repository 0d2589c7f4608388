// Helpers shared by the plan editor's tests: an editor opened on a job, solved as the job screen
// solves it.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "job/job.hpp"
#include "plan/editor.hpp"
#include "solve/solve.hpp"

namespace plan::testing {

// An editor on `job` with the shop's settings left empty; a job that doesn't solve fails the test
// and opens on an empty solve.
inline Editor open_editor(job::Job job) {
  auto solved = solve::solve_with(job, job.values({}));
  EXPECT_TRUE(solved.has_value());
  return Editor::with_shop(std::move(job), solved ? *std::move(solved) : solve::Solved{}, {});
}

}  // namespace plan::testing
