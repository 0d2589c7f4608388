// The job window's side of the measure-sheet pane: a new sheet put in, the photo kept at the job's
// turn and a finished load taken each frame, an issue's numbers shown on it, its show-or-hide
// command and its commands' words, the copy that goes with a job saved as a new file, and the
// pane drawn with Turn sheet carried out.
#include "grimsell/panels/sheet_pane.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/job_files.hpp"
#include "app/safe.hpp"
#include "plan/edit/editor.hpp"

#include <string>
#include <utility>

namespace grimsell {

void Viewer::load_sheet(const std::optional<std::filesystem::path>& picture) {
  if (editor) sheet.turn = editor->job.turn;
  sheet.path = picture;
  // A newly chosen sheet shows a hidden pane once it has loaded.
  sheet.show_loaded = true;
  sheetpane::reload(sheet);
}

void Viewer::sheet_keep_turn() {
  if (sheet.loading && sheet.loads && ctx) sheet.loads->set_wake(ctx);
  if (editor && editor->job.turn != sheet.turn) {
    sheet.turn = editor->job.turn;
    sheetpane::reload(sheet);
  }
  // Tiles still to make: another frame comes at once, the window drawing on between them.
  if (sheetpane::settle(sheet) && ctx) ctx();
}

void Viewer::show_on_photo(std::span<const sheetpane::LitNumber> numbers) {
  if (!sheet.loaded() || numbers.empty()) return;
  if (sheet.collapsed) sheetpane::set_collapsed(sheet, false);
  sheet.zoom_asked.assign(numbers.begin(), numbers.end());
}

void Viewer::toggle_sheet() {
  if (!sheet.loaded()) {
    // Only the words: the line keeps its failure mark as it was.
    message = sheet.path ? sheet.photo.error() : std::string(sheetpane::no_sheet_yet_words);
    return;
  }
  sheetpane::set_collapsed(sheet, !sheet.collapsed);
  if (!sheet.collapsed && sheet.folded) {
    message = std::string(sheetpane::folded_words);
    message_failed = false;
  }
}

std::vector<sheetpane::SheetCmd> Viewer::sheet_commands() const {
  sheetpane::SheetNow now;
  now.loaded = sheet.loaded();
  if (!sheet.photo) now.unread = sheet.photo.error();
  now.path = sheet.path;
  now.collapsed = sheet.collapsed;
  now.folded = sheet.folded;
  now.test_case = app::jobs::in_testdata(top.path);
  return sheetpane::commands_of(now);
}

std::string Viewer::copy_photo(const std::filesystem::path& job_path) {
  app::safe::Real disk;
  sheetpane::Copied copied = sheetpane::copy_photo_with(disk, sheet.path, job_path);
  if (copied.path) sheet.path = std::move(copied.path);
  return std::move(copied.note);
}

void Viewer::sheet_side(const controls::Kit& kit, const ui::Rect& pane) {
  const sheetpane::SideSeen seen{editor ? &editor->job : nullptr,
                                 editor && editor->can_turn_photo(), photo_lit};
  if (!sheetpane::sheet_side(kit, pane, seen, sheet) || !editor) return;
  if (const std::optional<plan::Refused> refused = editor->turn_photo()) {
    fail(refusal(*refused).value_or(std::string(sheetpane::stays_words)));
  } else {
    message.reset();
  }
}

}  // namespace grimsell
