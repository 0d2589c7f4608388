// Test helpers: jobs written as job-file text, read through the job file reader, so that the
// fixtures read like what a salesperson's file holds.
#pragma once

#include <gtest/gtest.h>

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

inline std::vector<std::string> words_of(const std::vector<Problem>& problems) {
  return sentences(problems);
}

}  // namespace solve::testing
