// The job window's autosave calls: its fields handed to the autosave step and the recovery
// prompt, and what their outcomes change on the window.
#include "grimsell/window/viewer.hpp"

#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <vector>

namespace grimsell {

namespace {

autosave::Seat seat_of(const Viewer& v) {
  std::optional<std::string_view> bytes;
  if (v.opened_bytes) bytes = *v.opened_bytes;
  // A press on the plan that hasn't become a drag yet holds the snapshot back as a drag does.
  return {v.editor.get(), v.top.path, bytes, v.closing, v.drag.has_value() || v.press.has_value()};
}

autosave::Gui gui_of(ui::Window& window) {
  return {ImGui::GetTime(), ImGui::IsAnyMouseDown(), window};
}

}  // namespace

void Viewer::autosave_step(ui::Window& window) {
  // The opening hands the window the shell's desk id, its crash hand-over flag and why there is
  // no desk id: the autosave state follows them.
  autosave.desk = desk;
  autosave.hold = hold;
  if (!desk) autosave.failure = desk_failure;
  autosave::Gui gui = gui_of(window);
  autosave::step(autosave, seat_of(*this), gui);
}

void Viewer::recover_prompt(ui::Window& window) {
  // The prompt's controls go to the recorder too, so that a test of the whole shell finds them.
  std::vector<autosave::Drawn> drawn;
  const bool light = installed == nullptr || ui::light_shown(*installed);
  if (std::optional<autosave::Said> said = autosave::recover_prompt(
          autosave, look, light, window.zoom(), ui::recorder ? &drawn : nullptr)) {
    if (said->failure) {
      fail(std::move(said->text));
    } else {
      message = std::move(said->text);
    }
  }
  if (ui::recorder)
    for (const autosave::Drawn& d : drawn)
      ui::recorder->push_back({d.text, {{d.x0, d.y0}, {d.x1 - d.x0, d.y1 - d.y0}}, d.role});
  if (autosave.reopen) {
    requests.emplace_back(Reopen{autosave.reopen->sheet, autosave.reopen->on_quote});
    autosave.reopen.reset();
  }
}

void Viewer::autosave_after(ui::Window& window) {
  autosave::Gui gui = gui_of(window);
  autosave::after(autosave, seat_of(*this), gui);
}

void Viewer::autosave_done() { autosave::done(autosave); }

void Viewer::autosave_restored(const app::recover::Found& copy, bool changed) {
  restored = true;
  const job::Job* job = std::get_if<job::Job>(&copy.what);
  autosave.restored(copy.path, job ? std::optional<job::Job>(*job) : std::nullopt);
  autosave.saved_since = changed;
}

}  // namespace grimsell
