// Stand-ins until the modal boxes and the native dialogs land: the folder boxes draw nothing, and
// the folder dialog answers at once as if it were cancelled.
#include "grimsell/shell.hpp"

namespace grimsell::shell {

void Shell::folder_boxes() {}

}  // namespace grimsell::shell

namespace grimsell::folders_ui {
shell::Pending system_folder_picker() {
  return [] {
    return std::optional<std::optional<std::filesystem::path>>(
        std::optional<std::filesystem::path>());
  };
}
}  // namespace grimsell::folders_ui
