// Linked into every test executable of the window's folders: the printed sets and the quote's
// own layout are made inside the frame that asks for them, as a test that looks at the pages
// expects; a test of the worker itself gives its window a worker that holds its requests.
#include "grimsell/services/printing_run.hpp"

namespace {

[[maybe_unused]] const bool inline_work = [] {
  grimsell::default_work_runs(grimsell::WorkRuns::Inline);
  return true;
}();

}  // namespace
