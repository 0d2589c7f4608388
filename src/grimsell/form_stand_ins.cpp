// Stand-ins until the new-job form and the measure-sheet and logo pickers land: the form does
// nothing, and each picture dialog answers at once as if it were cancelled.
#include "grimsell/shell.hpp"

namespace grimsell::shell {

namespace {
Pending cancelled() {
  return [] { return std::optional<std::optional<fs::path>>(std::optional<fs::path>()); };
}
}  // namespace

void Shell::new_form() {}
void Shell::form_modal() {}
void Shell::form_sheet(const fs::path&) {}
bool Shell::job_sheet(const fs::path&) { return false; }

namespace sheetfile {
Pending sheet_picker() { return cancelled(); }
Pending logo_picker() { return cancelled(); }
}  // namespace sheetfile

}  // namespace grimsell::shell
