// Stand-ins until the shell's boxes and file dialogs land (dropped files, the pending dialogs and
// the job window's picture requests, the new-job form, the folder choice and the shared folder,
// the Trash note, the drop cover and the About box): each entry point does nothing, and every
// dialog maker answers at once as if the dialog were cancelled.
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
void Shell::new_form() {}
void Shell::form_modal() {}
void Shell::poll_folder_dialog() {}
void Shell::folder_boxes() {}
void Shell::drop_cover() {}
void Shell::about_box() {}
void Shell::bin_note_box() {}
void Shell::use_shared_folder(const std::optional<fs::path>&) {}
void Shell::open_shared(const fs::path&) {}
void Shell::start_folder_dialog(folders_ui::Which) {}

namespace openjob {
Pending system_job_picker() { return cancelled(); }
}  // namespace openjob

namespace sheetfile {
Pending sheet_picker() { return cancelled(); }
Pending logo_picker() { return cancelled(); }
}  // namespace sheetfile

}  // namespace grimsell::shell

namespace grimsell::folders_ui {
shell::Pending system_folder_picker() { return shell::cancelled(); }
}  // namespace grimsell::folders_ui
