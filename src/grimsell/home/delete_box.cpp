// The question over the home screen before a job goes to the Trash: what the job holds and where
// it goes. Enter and Esc keep the job; no key deletes it, only a click on Delete does.
#include "grimsell/home/home_screen.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::home {

DeleteAnswer delete_question(const app::theme::Look& look, ui::Installed& installed,
                             const Deleting& asked) {
  // Taken before the box, so that neither its buttons nor anything under it act on them: Space
  // would press the button holding the keyboard, and Delete or Backspace ask again.
  const bool enter = ui::take_fresh_enter();
  ui::take_key(ImGuiKey_Space);
  ui::take_key(ImGuiKey_Delete);
  ui::take_key(ImGuiKey_Backspace);

  const ui::Zoom zoom = installed.zoom;
  const app::theme::Palette& p = ui::shown_palette(look, installed);
  const controls::Kit kit{look, p, zoom, &installed};
  if (!ui::begin_box("delete job", {ui::box_width(zoom, 300, 420), ui::frame_margin(p)}, zoom))
    return DeleteAnswer::Waiting;

  // The title comes from the job's file: words to show, never a format.
  controls::words(kit, look.type_ramp.title, p.ink, app::jobs::delete_ask(asked.title));
  controls::words(kit, look.type_ramp.body, p.muted, asked.holds);
  ImGui::Dummy(ImVec2(0, zoom.px(ui::gap(look.space_2))));
  controls::words(kit, look.type_ramp.body, p.ink, app::jobs::delete_says(asked.files));
  ImGui::Dummy(ImVec2(0, zoom.px(ui::gap(look.space_4))));

  const ImGuiStyle& style = ImGui::GetStyle();
  const float height = zoom.px(32.0f);
  const float pad = std::max(style.FramePadding.y, (height - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                      ImVec2(zoom.px(ui::gap(look.space_2)), style.ItemSpacing.y));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(zoom.px(look.space_4), pad));
  // Tab rings the buttons; Enter was taken before the box and keeps the job, even with the ring
  // on Delete: only a click deletes.
  static constexpr const char* buttons[] = {"Cancel", "Delete"};
  ui::box_row_keys(buttons);
  const bool cancel = controls::primary("Cancel", true, p);
  hover::tip_key("Keep the job", "Enter or Esc");
  ui::next_in_row("Delete");
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.ink));
  const bool remove = ui::button("Delete");
  ImGui::PopStyleColor();
  hover::tip("Move the job and its files to the Trash");
  ImGui::PopStyleVar(2);

  // Every way out but the Delete button keeps the job.
  const bool keep = cancel || enter || ui::box_dismissed();
  const bool go = remove && !keep;
  ui::end_box(keep || go);
  if (go) return DeleteAnswer::Delete;
  return keep ? DeleteAnswer::Keep : DeleteAnswer::Waiting;
}

}  // namespace grimsell::home
