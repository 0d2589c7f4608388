// The benchmarks' measured grid of rooms (job/grid_testing.hpp), under the name they use.
#pragma once

#include "job/grid_testing.hpp"

namespace bench {

inline job::Job grid(int columns, int rows) { return job::testing::grid(columns, rows); }

}  // namespace bench
