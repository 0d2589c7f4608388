// Test helper: an editor opened on a job with its own solve, as the job screen opens one.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/editor.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace plan::testing {

using solve::testing::sample;

// A job that doesn't solve fails the test and opens with no solved rooms.
inline Editor open(job::Job job, job::settings::Settings shop = {}) {
  auto solved = solve::solve_with(job, job.values(shop));
  EXPECT_TRUE(solved.has_value());
  return Editor::with_shop(std::move(job), solved ? *std::move(solved) : solve::Solved{},
                           std::move(shop));
}

}  // namespace plan::testing
