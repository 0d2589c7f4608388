/*
 * Draws two separate pieces of the settings pane from the kit alone: a theme tick box with its
 * words beneath, and a button that leaves acting on its click to the caller. Neither keeps state
 * between frames, since the tick is worked out afresh from the installed look on each call.
 */
#include "grimsell/window/settings_rows.hpp"

#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/settings_find.hpp"

#include <imgui.h>

#include <string>

namespace grimsell::settings {

void dark_row(const controls::Kit& kit) {
  // Without an installed look there is no dark style to show, so the row is shown unticked and
  // a toggle changes nothing.
  bool dark = kit.installed != nullptr && !ui::light_shown(*kit.installed);
  const ui::Response box =
      controls::tick_box_named(kit, dark, "Dark mode", kit.look.control_h, "Dark mode");
  box.tip(dark_mode_words);
  if (box.changed && kit.installed != nullptr) ui::use_theme(*kit.installed, !dark);
  ImGui::Dummy({0.0f, kit.zoom.px(2.0f)});
  const controls::KitFont small = controls::font_of(kit, kit.look.type_ramp.small);
  // A null font leaves ImGui's current one in use, so the pop below repeats this test to keep the
  // font stack balanced.
  if (small.font != nullptr) ImGui::PushFont(small.font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.muted));
  ui::text(dark_mode_words, true);
  ImGui::PopStyleColor();
  if (small.font != nullptr) ImGui::PopFont();
}

bool close_button(const controls::Kit& kit) {
  const controls::KitFont body = controls::font_of(kit, kit.look.type_ramp.body);
  if (body.font != nullptr) ImGui::PushFont(body.font);
  // ImGui shows only what stands before "##"; the rest goes into the button's id. A width of zero
  // fits the button to its label.
  const bool clicked = ImGui::Button("Close##settings", {0.0f, kit.zoom.px(kit.look.control_h_sm)});
  if (body.font != nullptr) ImGui::PopFont();
  ui::note(ui::Role::Button, "Close");
  ui::last_item().tip_key("Close the settings", ui::shown(ui::typed(',', ui::ctrl)));
  return clicked;
}

}  // namespace grimsell::settings
