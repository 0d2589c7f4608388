// The job window's side of the north dialog: it opens at the job's north, and what the dialog
// asks is put on the job as one undo step.
#include "grimsell/panels/north.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

namespace grimsell {

void Viewer::open_north() {
  if (!editor) return;
  north_open = editor->job.north.value_or(job::North::of(0));
}

void Viewer::north_dialog(const app::theme::Palette& palette) {
  if (!north_open) return;
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  const std::optional<openings::NorthAsk> asked = openings::north_dialog(kit, north_open);
  if (editor && asked) editor->set_north(asked->north);
}

}  // namespace grimsell
