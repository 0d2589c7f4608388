// Helpers shared by the editor tests: the program's sample jobs and an editor opened on a job.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string_view>

#include "plan/editor.hpp"
#include "solve/solve.hpp"

namespace plan::testing {

// A sample job of the solver's test data, by its file name without ".json".
inline job::Job sample(std::string_view stem) {
  std::ifstream in(fmt::format("../solve/{}/samples/{}.json", GRIMSELL_TESTDATA, stem),
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  auto job = job::Job::from_json(s.str());
  EXPECT_TRUE(job.has_value()) << stem;
  return job ? *std::move(job) : job::Job{};
}

// An editor on the job as solved with its own settings.
inline Editor open(job::Job job) {
  auto solved = solve::solve_with(job, job.values({}));
  EXPECT_TRUE(solved.has_value());
  return Editor::with_shop(std::move(job), solved ? *std::move(solved) : solve::Solved{}, {});
}

}  // namespace plan::testing
