// Stand-ins until the measure-sheet pickers land: a picture for the new-job form is taken as it
// is, with no check, and a picture for the open job is never attached.
#include "grimsell/shell.hpp"

namespace grimsell::shell {

void Shell::form_sheet(const fs::path& picture) {
  if (!form) return;
  form->picture = picture;
  form->note.reset();
}

bool Shell::job_sheet(const fs::path&) { return false; }

}  // namespace grimsell::shell
