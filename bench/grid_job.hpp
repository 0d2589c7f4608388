// The benchmarks' measured grid of rooms (job/grid_testing.hpp), under the name they use, and the
// two sizes the screen benchmarks time it at, so that one run shows how each cost grows with the
// rooms: 60 (10 x 6) and 240 (20 x 12).
#pragma once

#include <cstdint>

#include "job/grid_testing.hpp"

namespace bench {

inline job::Job grid(int columns, int rows) { return job::testing::grid(columns, rows); }

// A benchmark's `rooms` argument: 60 or 240.
inline job::Job grid_rooms(std::int64_t rooms) { return rooms >= 240 ? grid(20, 12) : grid(10, 6); }
inline const char* grid_rooms_label(std::int64_t rooms) {
  return rooms >= 240 ? "grid 20 x 12" : "grid 10 x 6";
}

// A benchmark's `job` argument where 0 is a small job: 1 the 60-room grid, 2 the 240-room one.
inline std::int64_t job_rooms(std::int64_t job) { return job >= 2 ? 240 : 60; }
inline job::Job grid_job(std::int64_t job) { return grid_rooms(job_rooms(job)); }
inline const char* grid_job_label(std::int64_t job) { return grid_rooms_label(job_rooms(job)); }

}  // namespace bench
