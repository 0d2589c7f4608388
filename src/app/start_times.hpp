// The start's stopwatch, for whoever works on how fast the program starts. With
// GRIMSELL_START_TIMES in the environment, each step of the start is written to standard error as
// "start: {ms} {step}": milliseconds since the time the variable gives (a CLOCK_MONOTONIC reading
// in nanoseconds, as scripts/start_time.sh passes the moment it starts the program) or, when it
// gives none, since the first step. Without the variable nothing is written or kept, and a step
// costs one test of a flag.
#pragma once

#include <string_view>

namespace app::start {

void step(std::string_view what);

}  // namespace app::start
