/*
 * Draws one of two blocks under the same heading, depending on whether the caller passes a form:
 * the stored customer lines with Edit, or the fields with Done and Cancel. It neither opens, saves
 * nor closes the form itself; it hands back an action for the caller to carry out. Between frames
 * the form keeps its own state, and this code only adds marks to it.
 */
#include "grimsell/home/customer_block.hpp"

#include "grimsell/home/home_press.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/views/customer_form.hpp"

#include <imgui.h>

#include <string>
#include <vector>

namespace grimsell::home {

std::optional<CustomerAction> customer_block(const controls::Kit& kit, const app::jobs::JobRow& row,
                                             customer::CustomerForm* form, bool waiting) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  std::optional<CustomerAction> act;

  const controls::KitFont strong = controls::font_of(kit, look.type_ramp.strong);
  const float high = home_press_size(kit, {"Edit", "Edit customer"}).y;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Centres the heading on the height of the Edit button: with a button 30 high and a font size of
  // 14, the words start 8 below the row's top.
  ImGui::SetCursorScreenPos({at.x, at.y + (high - strong.size) / 2.0f});
  controls::words(kit, look.type_ramp.strong, p.ink, "Customer", false);
  if (form == nullptr) {
    ImGui::SameLine();
    // The cursor still has the lowered height of the heading here, so the button is put back at
    // the row's top.
    ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, at.y});
    const ui::Response edit =
        home_press(kit, {"Edit", "Edit customer", nullptr, PressLook::Bare, !waiting});
    edit.tip_or("Change the customer's name, address or entry code",
                "Open the job to restore or discard its unsaved work first.");
    if (edit.clicked) act = CustomerAction::Edit;

    const std::vector<std::string> lines = jobpanel::customer_lines(row.customer);
    for (const std::string& line : lines) controls::words(kit, look.type_ramp.body, p.ink, line);
    if (lines.empty()) controls::words(kit, look.type_ramp.body, p.muted, "No customer yet.");
    return act;
  }

  const customer::Seen seen = customer::fields(kit, *form, "home-customer");
  // Both marks are only set here, so they outlast the frame in which the field was focused or
  // changed.
  if (seen.focus) form->touched = true;
  if (seen.changed) form->changed = true;
  if (seen.lost && seen.escape) act = CustomerAction::Cancel;

  const ui::Response done = home_press(
      kit, {"Done", "Done with the customer", &look.type_ramp.strong, PressLook::Primary, true});
  done.tip("Save the customer to the job file");
  ImGui::SameLine();
  const ui::Response cancel =
      home_press(kit, {"Cancel", "Cancel", nullptr, PressLook::Plain, true});
  cancel.tip_key("Close the form without saving", "Esc");
  // A press is what the user meant, over an Escape that let a field go in the same frame.
  if (done.clicked) act = CustomerAction::Done;
  // Checked last, so Cancel would win over Done.
  if (cancel.clicked) act = CustomerAction::Cancel;
  controls::words(kit, look.type_ramp.small, p.muted, "Saved to the job file when you press Done.");
  return act;
}

}  // namespace grimsell::home
