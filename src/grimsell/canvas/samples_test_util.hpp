// The solver's sample jobs as the tests of the window's folders open them: read from the samples
// folder the test executable is built with, and solved with the job's own settings. A sample that
// doesn't read or solve fails the test that asked for it and gives an empty job or editor, so the
// test's own checks fail next rather than crash.
#pragma once

#include "job/job.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::test_samples {

// The sample job `stem` (its file name without ".json").
inline std::optional<job::Job> sample_job(std::string_view stem) {
  std::ifstream in(std::string(GRIMSELL_SAMPLES) + "/" + std::string(stem) + ".json",
                   std::ios::binary);
  auto job = job::Job::from_json(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_TRUE(job.has_value()) << stem;
  if (!job) return std::nullopt;
  return *std::move(job);
}

// The job in an editor, solved with its own settings, with no shop.
inline plan::Editor editor_of(job::Job job) {
  auto solved = solve::solve_with(job, job.values({}));
  EXPECT_TRUE(solved.has_value()) << job.case_;
  if (!solved) return plan::Editor{};
  return plan::Editor::with_shop(std::move(job), *std::move(solved), {});
}

// The job with its carpet switched on or off in a layout record of its own (a job never laid out
// has carpet, as one with the switch on does).
inline job::Job carpet_switched(job::Job job, bool on) {
  job.layout = job::Layout{};
  job.layout->carpet = on;
  return job;
}

// The sample job `stem` in an editor.
inline plan::Editor sample_editor(std::string_view stem) {
  std::optional<job::Job> job = sample_job(stem);
  return job ? editor_of(*std::move(job)) : plan::Editor{};
}

}  // namespace grimsell::test_samples
