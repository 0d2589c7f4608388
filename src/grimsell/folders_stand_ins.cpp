// Stand-ins until the jobs-folder and shop-folder choice and the shared shop folder land: each
// entry point does nothing, and the folder dialog answers at once as if it were cancelled.
#include "grimsell/shell.hpp"

namespace grimsell::shell {

namespace {
Pending cancelled() {
  return [] { return std::optional<std::optional<fs::path>>(std::optional<fs::path>()); };
}
}  // namespace

void Shell::poll_folder_dialog() {}
void Shell::folder_boxes() {}
void Shell::use_shared_folder(const std::optional<fs::path>&) {}
void Shell::open_shared(const fs::path&) {}
void Shell::start_folder_dialog(folders_ui::Which) {}

}  // namespace grimsell::shell

namespace grimsell::folders_ui {
shell::Pending system_folder_picker() { return shell::cancelled(); }
}  // namespace grimsell::folders_ui
