// Helpers shared by the plan editor's tests: an editor opened on a job that solves, what a
// refused command must leave alone, and locking a room.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "plan/editor.hpp"
#include "solve/solve.hpp"

namespace plan::testing {

inline Editor open(job::Job job) {
  auto solved = solve::solve_with(job, job.values({}));
  EXPECT_TRUE(solved.has_value());
  return Editor::with_shop(std::move(job), solved ? *std::move(solved) : solve::Solved{}, {});
}

// What a refused command must leave alone.
struct Kept {
  job::Job job;
  std::size_t undo;
  std::uint64_t revision;
  std::optional<std::string> note;
  explicit Kept(const Editor& e)
      : job(e.job), undo(e.undo_steps.size()), revision(e.revision), note(e.note) {}
  void expect_same(const Editor& e) const {
    EXPECT_EQ(e.job, job);
    EXPECT_EQ(e.undo_steps.size(), undo);
    EXPECT_EQ(e.revision, revision);
    EXPECT_EQ(e.note, note);
  }
};

inline void lock(job::Job& j, std::string id) {
  if (!j.locked) j.locked.emplace();
  j.locked->push_back(std::move(id));
}

}  // namespace plan::testing
