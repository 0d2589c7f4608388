// Leaving the job: the unsaved-changes test, a leave request kept behind the close prompt "Save
// your changes?" while there is unsaved work, and a request waiting behind the "saved somewhere
// else" prompt when the save it asked for ran into a file saved elsewhere.
#include "grimsell/window/saving.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/paths.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace grimsell {

// Carries a request to leave the job from asking to acting. leave() either acts at once or parks
// the request in pending_go; window() draws the prompt for it and hands the answer to
// answer_close(). If the save asked for there sets differs, the request moves into differs->then,
// and answer_differs() takes it up. Each path that really leaves ends in gone(), and after a save
// it is reached only once dirty() is false.
std::string leave_words(const services::Go& request) {
  switch (request.kind) {
  case services::Go::Kind::Quit: return "Save them before the window closes?";
  case services::Go::Kind::Home: return "Save them before going back to Jobs?";
  case services::Go::Kind::Open:
    if (!request.path.has_filename()) return {};
    return fmt::format("Save them before opening {}?", app::paths::name_of(request.path));
  case services::Go::Kind::NewJob: return "Save them before starting a new job?";
  }
  return {};
}

bool Viewer::dirty() const {
  // Wins over every test below, so once the changes are given up nothing still typed or unsaved
  // can raise the prompt again.
  if (discarded) return false;
  // A product change typed and not yet applied is work too: leaving would lose it unasked.
  return extra_change || restored || rename_pending.has_value() || notes_pending() ||
         (product_form.typed && product_form.edited) ||
         (customer_form.touched && customer_form.changed) || (editor && editor->dirty());
}

void Viewer::gone(ui::Window& window, const services::Go& request) {
  // Ends the autosave on both ways out, before the window closes or go_out is set.
  autosave_done();
  if (request.kind == services::Go::Kind::Quit) {
    closing = true;
    window.close();
  } else {
    go_out = request;
  }
}

void Viewer::leave(ui::Window& window, const services::Go& request) {
  if (dirty()) {
    pending_go = request;
    return;
  }
  gone(window, request);
}

void Viewer::answer_close(ui::Window& window, CloseAnswer answer) {
  if (!pending_go) return;
  // Emptied before the answer is acted on, so every answer, Cancel included, takes the prompt
  // down, and a second answer returns at the top.
  const services::Go request = *std::exchange(pending_go, std::nullopt);
  switch (answer) {
  case CloseAnswer::Cancel: return;
  case CloseAnswer::DontSave:
    differs.reset();
    discarded = true;
    gone(window, request);
    return;
  case CloseAnswer::Save:
    save_how(SaveHow::Save);
    // Three outcomes: the save ran into another file's changes and the request waits in differs;
    // nothing is unsaved and the leave goes ahead; or work is still unsaved, and the request is
    // dropped with the job left open.
    if (differs) {
      differs->then = request;
    } else if (!dirty()) {
      gone(window, request);
    }
    return;
  }
}

void Viewer::answer_differs(ui::Window& window, DiffersAnswer answer) {
  if (!differs) return;
  // Taken out before saving, because save_how() may set differs anew; the test after it then sees
  // only a new clash, which inherits the waiting request. Cancel drops that request too.
  const std::optional<services::Go> waiting = std::exchange(differs, std::nullopt)->then;
  if (answer == DiffersAnswer::Cancel) return;
  save_how(answer == DiffersAnswer::Over ? SaveHow::Over : SaveHow::Copy);
  if (differs) {
    differs->then = waiting;
  } else if (waiting && !dirty()) {
    gone(window, *waiting);
  }
}

// Call only while pending_go holds a request: the wording below reads it unchecked.
void Viewer::window(ui::Window& w) {
  const app::theme::Palette& p = shown_palette();
  const ui::Zoom zoom = w.zoom();
  if (!ui::begin_box("unsaved", {400.0f, std::nullopt}, zoom)) return;
  const controls::Kit kit{look, p, zoom, installed};
  controls::words(kit, look.type_ramp.title, p.ink, "Save your changes?");
  ImGui::Dummy({0, zoom.px(ui::gap(std::max(look.space_2, 1.0f)))});
  ui::text(fmt::format("{} has changes that aren't saved. {}", top.title, leave_words(*pending_go)),
           true);
  ImGui::Dummy({0, zoom.px(ui::gap(std::max(look.space_4, 1.0f)))});
  std::optional<CloseAnswer> out;
  static constexpr std::array<const char*, 3> buttons{"Save", "Don't save", "Cancel"};
  if (ui::box_row_keys(buttons)) out = CloseAnswer::Save;
  if (controls::primary("Save", true, p)) out = CloseAnswer::Save;
  hover::tip("Save the job, then go on");
  ui::next_in_row("Don't save");
  if (ui::button("Don't save")) out = CloseAnswer::DontSave;
  hover::tip("Go on and lose the changes since the last save");
  ui::next_in_row("Cancel");
  if (ui::button("Cancel")) out = CloseAnswer::Cancel;
  hover::tip_key("Stay on this job", "Esc");
  // Dismissing the box counts as Cancel only if no button or key answered in this frame.
  if (!out && ui::box_dismissed()) out = CloseAnswer::Cancel;
  ui::end_box(out.has_value());
  // Acted on after end_box(), so the box is finished before a save or a close runs.
  if (out) answer_close(w, *out);
}

void Viewer::differs_prompt(ui::Window& window) {
  if (std::optional<DiffersAnswer> said = differs_box(window.zoom())) answer_differs(window, *said);
}

}  // namespace grimsell
