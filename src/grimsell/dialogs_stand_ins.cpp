// Stand-ins until the pending file dialogs, dropped files and the drop cover land: each entry
// point does nothing, and the job-file dialog answers at once as if it were cancelled.
#include "grimsell/shell.hpp"

namespace grimsell::shell {

namespace {
Pending cancelled() {
  return [] { return std::optional<std::optional<fs::path>>(std::optional<fs::path>()); };
}
}  // namespace

void Shell::take_files(const std::vector<fs::path>&) {}
void Shell::poll_job_dialog() {}
void Shell::poll_image_dialog() {}
void Shell::job_requests() {}
void Shell::drop_cover() {}

namespace openjob {
Pending system_job_picker() { return cancelled(); }
}  // namespace openjob

}  // namespace grimsell::shell
