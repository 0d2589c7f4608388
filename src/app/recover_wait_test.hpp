// For tests that read recovery copies: waiting until the writers have finished.
#pragma once

#include "app/recover_writer.hpp"

#include <chrono>

namespace app::test {

// Waits until no recovery writer runs, however long a busy machine's disk takes over a write and
// its syncs. The program's own exit waits at most a few seconds and then lets a slow write go; a
// test that read the folder after such a wait would take a write still under way for none at all.
// Its only limit is the test's own time limit, which catches a hang, not a slow disk.
inline void recovery_written() { recover::drain(std::chrono::hours(24)); }

}  // namespace app::test
