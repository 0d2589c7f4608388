// The job window's side of the product editor: the editor drawn from the job as the frame began,
// then what it asked carried out in order, each change one named step with its sentence on the
// message line; and opening the editor on a product.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_editor.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/window/product_editor_save.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace grimsell {

// Draws the product editor, then works through the one EditorAsk it returns, from the asks that
// end the frame early to the single-field changes. Typed texts are settled first, either committed
// or thrown away, before a switch, a removal or a picked value touches the product they were typed
// over. Each later change reads the product from the job again, alters one field and puts the
// whole product back, so a stale copy would undo the step before it. Opening the editor from
// elsewhere keeps the same rule: commit, then move the index.
void Viewer::product_box(const app::theme::Palette& palette) {
  if (!editor) return;
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  product::ProductForm& form = product_form;
  const job::settings::Values values = editor->values();
  const product::FloorCounts changes = product::change_counts(*editor);
  const product::EditorAsk ask =
      product::editor_box(kit, {editor->job.layout, values, changes}, form);
  // Held apart from form.index, which a switch below may move while a kind change still concerns
  // the product that was drawn.
  const std::size_t i = ask.index;

  // Thickness edits land before the picker opens on this product. The return leaves the other asks
  // of this frame alone.
  if (ask.change) {
    apply_thickness_edits(i, ask.thick);
    open_picker(ask.hard ? job::ProductKind::boxed : job::ProductKind::roll);
    picker_replace = i;
    return;
  }
  // Both kinds of pending edit go into the job before save_to_library runs, so it finds the job
  // with them in.
  if (ask.save) {
    apply_thickness_edits(i, ask.thick);
    commit_product();
    window::save_to_library(*this, i);
    return;
  }
  if (ask.other) form.roll_typing = true;
  bool kind_now = false;
  if (ask.hard_wanted) {
    // Counted only when asked: the floors on it decide whether the change is asked first.
    const auto [rooms, flights] = product::counts_at(floor::all_on_counts(*editor), i);
    // With even one room or flight on the product the change waits in kind_ask and the job stays
    // as it is this frame; with none, kind_now lets it go through below.
    if (rooms + flights > 0)
      kind_ask =
          product::KindAsk{i, static_cast<std::uint64_t>(ImGui::GetFrameCount()), *ask.hard_wanted};
    else
      kind_now = true;
  }
  if (ask.escaped) {
    // Escape drops every field's typing: they fill again from the product next frame.
    form.shown.reset();
    form.taken.reset();
    form.why.reset();
    form.bad = {};
    // With the mark cleared, a later commit_product returns at once and can't apply the dropped
    // texts.
    form.typed = false;
    form.edited = false;
  } else if (ask.remove) {
    // The texts belong to a product about to go, so they are unmarked and not committed.
    form.typed = false;
    form.edited = false;
  } else if (ask.lost || ask.switch_to || kind_now || ask.roll || ask.match || ask.laid) {
    commit_product();
  }
  // Runs after the commit, so the edits build on the product as the typed texts left it. An empty
  // list of edits does nothing.
  apply_thickness_edits(i, ask.thick);
  if (ask.install) {
    job::Product changed = product::product_at(editor->job.layout, i);
    // Picking the value already set records no step, though the message line still names it.
    if (changed.install != *ask.install) {
      changed.install = *ask.install;
      product::put_step(*editor, "install", i, changed);
    }
    message = product::install_note(*ask.install);
  }
  // These three leave the form showing the wrong product or the wrong fields, so the branch ends
  // by dropping it and returning; a roll, laid or match ask in the same frame is not carried out.
  if (ask.switch_to || kind_now || ask.remove) {
    if (ask.switch_to) form.index = *ask.switch_to;
    if (kind_now) {
      product::put_kind(*editor, i, *ask.hard_wanted);
      message = product::kind_note(*ask.hard_wanted);
    } else if (ask.remove && !ask.switch_to) {
      const std::string& name = ask.chip;
      editor->step_named(fmt::format("take off {}", name), [&](plan::Editor& e) {
        return e.change([&](job::Job& working) {
          plan::Editor::edit_layout(
              working, [&](job::Layout& layout) { product::remove_product(layout, i); });
        });
      });
      // The old index may now lie past the end, as when the last of three products goes; 0 is also
      // the slot used for an empty list.
      form.index = 0;
      message = product::removed_words(name, ask.goes);
    }
    form.drop();
    return;
  }
  if (ask.roll) {
    // The form has one refusal sentence for all its fields. The roll's mark is cleared either way,
    // but the sentence stays while another field is still marked bad.
    form.roll_typing = false;
    // A width picked replaces a refused one typed: the field fills from the product again.
    if (std::exchange(form.bad[product::ProductForm::roll_bad], false) &&
        std::ranges::none_of(form.bad, [](bool b) { return b; }))
      form.why.reset();
    job::Product changed = product::product_at(editor->job.layout, i);
    changed.roll = ask.roll->fmt_sheet();
    product::put_step(*editor, "roll width", i, changed);
    message = fmt::format("Roll width {}", ask.roll->fmt_sheet());
  }
  // Two levels of optional: the outer says whether anything was asked, and an empty inner one
  // means laid straight.
  if (ask.laid) {
    job::Product changed = product::product_at(editor->job.layout, i);
    changed.laid = *ask.laid;
    product::put_step(*editor, "how it's laid", i, changed);
    const char* how = !*ask.laid                                 ? "straight"
                      : **ask.laid == job::plank::Laid::diagonal ? "diagonal"
                                                                 : "herringbone";
    message = fmt::format("Laid {}", how);
  }
  if (ask.match) {
    // Read again here because a roll width or a laying put just above would be lost if an earlier
    // copy went back.
    job::Product changed = product::product_at(editor->job.layout, i);
    changed.match = *ask.match;
    product::put_step(*editor, "pattern match", i, changed);
    const char* how = *ask.match == job::Match::straight    ? "straight"
                      : *ask.match == job::Match::half_drop ? "half-drop"
                                                            : "none";
    message = fmt::format("Match: {}", how);
  }
}

// Brings the plan forward with nothing picked and opens the editor on the given product. An
// unfinished rename is committed before the screen and the pick change.
void Viewer::show_product_fields(std::size_t index) {
  commit_rename();
  view.screen = window::JobView::Plan;
  unpick();
  if (tool == Tool::ByWall && (!walls || !walls->walls)) {
    tool = Tool::Select;
    walls_put_down();
  }
  // Must come before the index moves: commit_product writes to form.index, so typing meant for
  // product 1 would otherwise be weighed against the new one.
  commit_product();
  product_form.index = index;
  product_form.drop();
  product_open = true;
}

}  // namespace grimsell
