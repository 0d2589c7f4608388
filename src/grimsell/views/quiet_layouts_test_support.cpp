// Linked into every test executable of the window's folders: the job windows they open make no
// layout of their own, so what a test sees doesn't hang on a thread's timing.
#include "grimsell/views/layout_runs.hpp"

namespace {

[[maybe_unused]] const bool quiet_layouts = [] {
  grimsell::seams::default_runs(grimsell::seams::Runs::Never);
  return true;
}();

}  // namespace
