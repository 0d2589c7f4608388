// Stand-ins until the measure-sheet pickers land: a picture for the new-job form is taken as it
// is, with no check; a picture for the open job is attached with the plain words, without the
// note on a folded sheet.
#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/sheet.hpp"
#include "grimsell/shell.hpp"
#include "grimsell/viewer.hpp"

namespace grimsell::shell {

void Shell::form_sheet(const fs::path& picture) {
  if (!form) return;
  form->picture = picture;
  form->note.reset();
}

bool Shell::job_sheet(const fs::path& picture) {
  if (screen != Screen::Job || !viewer) return false;
  if (app::jobs::in_testdata(viewer->path)) {
    viewer->fail("This job is a test case: save it as a copy first, then give the copy its "
                 "measure sheet.");
    return false;
  }
  auto moved = app::jobs::attach_sheet(viewer->path, picture, bin);
  if (!moved) {
    viewer->fail(std::move(moved.error()));
    return false;
  }
  viewer->load_sheet(moved->placed);
  viewer->message = Said{app::jobs::sheet_in_words(app::paths::name_of(picture), *moved), false};
  return true;
}

}  // namespace grimsell::shell
