// Test helpers: jobs written as job-file text, read through the job file reader, so that the
// fixtures read like what a salesperson's file holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "job/job.hpp"
#include "solve/problem.hpp"

namespace solve::testing {

// A job read from the text of a job file; an unreadable text fails the test.
inline job::Job job_of(std::string_view text) {
  auto read = job::Job::from_json(text);
  EXPECT_TRUE(read.has_value()) << (read ? std::string() : read.error().words()) << "\n" << text;
  return read ? std::move(*read) : job::Job{};
}

// A format 6 job of the given sections (the JSON array's members, without brackets).
inline std::string sections_job(std::string_view sections) {
  return std::string(R"({"format": 6, "case": "2026-01-01_test", "turn": 0, "sections": [)") +
         std::string(sections) + "]}";
}

// The whole text of a file; empty when it can't be read.
inline std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The sample jobs the tests go through, by file stem: the program's five practice jobs, then a
// whole house entered with real products (two carpets, one patterned, and a vinyl plank), which
// is a fixture beside them and not one of the practice jobs the program looks for. They live
// with the solver's test data, and every library's tests run in their own folder: src/<library>,
// beside it, or for a library in a sub-folder (src/plan/draw) one further down, whose tests say
// so with GRIMSELL_SRC, the way up to src/.
inline constexpr std::string_view sample_stems[] = {
    "2026-06-22_whole-house", "2026-09-22_stairs-hall", "2026-10-02_main-floor",
    "2026-10-20_bsmt",        "2026-10-23_mbr",         "2026-11-09_two-floors"};

#ifndef GRIMSELL_SRC
#define GRIMSELL_SRC ".."
#endif

inline std::string sample_path(std::string_view stem) {
  return GRIMSELL_SRC "/solve/" GRIMSELL_TESTDATA "/samples/" + std::string(stem) + ".json";
}

inline job::Job sample(std::string_view stem) { return job_of(file_text(sample_path(stem))); }

// Compares `got` with the golden text at `path`; with GRIMSELL_UPDATE_GOLDEN set it writes the
// golden text instead, to be reviewed as a difference after a deliberate change.
inline void expect_golden(const std::string& path, const std::string& got) {
  if (std::getenv("GRIMSELL_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << got;
    return;
  }
  const std::string want = file_text(path);
  ASSERT_FALSE(want.empty()) << "no golden text at " << path;
  EXPECT_EQ(got, want);
}

inline std::vector<std::string> words_of(const std::vector<Problem>& problems) {
  return sentences(problems);
}

}  // namespace solve::testing
