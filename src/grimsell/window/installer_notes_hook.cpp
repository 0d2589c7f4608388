// The job window's commit of the notes typed for the installer: what the notes block's field
// holds goes on the job as one step, unless an undo changed the notes under the typing.
#include "grimsell/panels/installer_notes.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <utility>

namespace grimsell {

void Viewer::commit_notes() {
  commit_product();
  commit_customer();
  commit_rename();
  if (!std::exchange(notes_ui.typed, false) || !editor) return;
  const std::vector<std::string> now = panel::shown_notes(editor->job.notes);
  // The notes changed under the typing (an undo): the field shows the job's notes again instead.
  if (now != notes_ui.filled) return;
  std::vector<std::string> typed = panel::typed_lines(notes_ui.text);
  if (typed == now) return;
  editor->set_notes(panel::notes_with(editor->job.notes, std::move(typed)));
  notes_ui.filled = panel::shown_notes(editor->job.notes);
  message = "Notes changed.";
}

bool Viewer::notes_pending() const {
  return notes_ui.typed && editor &&
         panel::typed_lines(notes_ui.text) != panel::shown_notes(editor->job.notes);
}

}  // namespace grimsell
