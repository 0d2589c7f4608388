// Helpers shared by the editor tests: the program's sample jobs, an editor opened on a job, what a
// refused command must leave alone, locking a room, and a furniture piece.
#pragma once

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "job/furniture.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace plan::testing {

using solve::testing::sample;

// A length of whole inches in feet as a drawn room's corner takes it ("3'6").
inline std::string ft(double feet) {
  const int inches = static_cast<int>(feet * 12);
  return fmt::format("{}'{}", inches / 12, inches % 12);
}

// A drawn box from (x0, y0) to (x1, y1) in feet, drawn coordinates (y upward).
inline job::DrawnRoom box(std::string id, std::string name, double x0, double y0, double x1,
                          double y1) {
  job::DrawnRoom r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.corners = {{ft(x0), ft(y0)}, {ft(x1), ft(y0)}, {ft(x1), ft(y1)}, {ft(x0), ft(y1)}};
  return r;
}

// An editor on the job as solved with its own settings and the shop's; a job that doesn't solve
// fails the test and opens with no solved rooms.
inline Editor open(job::Job job, job::settings::Settings shop = {}) {
  auto solved = solve::solve_with(job, job.values(shop));
  EXPECT_TRUE(solved.has_value());
  return Editor::with_shop(std::move(job), solved ? *std::move(solved) : solve::Solved{},
                           std::move(shop));
}

// The index of the plan group holding the room `id`; a missing room fails the test.
inline std::size_t group_of(const Editor& e, std::string_view id) {
  for (std::size_t g = 0; g < e.plan.groups.size(); ++g) {
    for (const RoomShape& r : e.plan.groups[g].rooms) {
      if (r.id == id) return g;
    }
  }
  ADD_FAILURE() << "no room " << id;
  return 0;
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

// A furniture piece w by d (in sixteenths) at (x, y) in its room's frame.
inline job::furniture::Furniture piece(std::string name, std::int64_t w, std::int64_t d,
                                       std::int64_t x = 0, std::int64_t y = 0,
                                       job::furniture::Turned turned = job::furniture::Turned::no) {
  using job::furniture::Size;
  return job::furniture::Furniture{std::move(name),
                                   Size::of(units::Length{w}),
                                   Size::of(units::Length{d}),
                                   {units::Length{x}, units::Length{y}},
                                   turned};
}

}  // namespace plan::testing
