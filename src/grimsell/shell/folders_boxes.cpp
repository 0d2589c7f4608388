// The folder boxes: "Use this jobs folder?" for a picked jobs folder, and the copy question for a
// shared folder that lacks the shop's files; the native folder dialog.
#include "grimsell/services/path_line.hpp"
#include "grimsell/shell/dialog.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::folders_ui {

// The Pending goes through folders.picker() into folders.dialog, where Shell::poll_folder_dialog
// calls it until it holds a result. An empty path inside that result means that no folder was
// picked.
services::Pending system_folder_picker() {
  return dialog::start(dialog::Ask{"Pick a folder", std::nullopt, true});
}

}  // namespace grimsell::folders_ui

namespace grimsell::shell {

namespace {

// A line of the box, noted for tests by its text.
void folders_boxes_line(const std::string& text, float gap, ui::Zoom zoom) {
  ui::text(text, true);
  ImGui::Dummy(ImVec2(0, zoom.px(gap)));
}

// The folder boxes sit alike: 300 to 460 points wide with the frame's margin.
bool begin_folder_box(const char* id, const app::theme::Palette& p, ui::Zoom zoom) {
  // The width given to begin_box leaves out the margin on both sides: a box width of 460 with a
  // margin of 16 gives 428.
  const float margin = ui::frame_margin(p);
  return ui::begin_box(id, {ui::box_width(zoom, 300, 460) - 2 * margin, margin}, zoom);
}

}  // namespace

void Shell::folder_boxes() {
  // One box at a time: a shared folder's question waits behind the jobs folder's.
  if (folders.ask) {
    folder_ask_box();
  } else if (folders.seed) {
    seed_ask_box();
  }
}

// Gathers the frame's answer in `change` or `cancel` and acts on it only after the box has ended.
// A frame without an answer leaves folders.ask set, so the box is drawn again in the next one.
void Shell::folder_ask_box() {
  const app::theme::Palette& p = ui::shown_palette(look, installed);
  const ui::Zoom zoom = installed.zoom;
  const float gap = std::max(look.space_2, 1.0f);
  if (!begin_folder_box("jobs folder ask", p, zoom)) return;
  // A copy, since folders.ask is cleared before change_jobs reads the path.
  const fs::path picked = *folders.ask;
  folders_boxes_line("Use this jobs folder?", gap, zoom);
  services::path_line(installed.body, p, picked.string());
  ImGui::Dummy(ImVec2(0, zoom.px(gap)));
  folders_boxes_line(
      fmt::format("Move: everything in {} goes there, and that folder is the jobs folder. Nothing "
                  "is deleted.",
                  jobs_folder.string()),
      gap, zoom);
  folders_boxes_line(
      "Just look there: the jobs stay where they are, and the jobs list shows that folder's.", gap,
      zoom);
  std::optional<folders_ui::Change> change;
  bool cancel = false;
  static constexpr const char* buttons[] = {"Move my jobs there", "Just look there", "Cancel"};
  // The row's key answer counts as Move, the same as pressing the primary button.
  if (ui::box_row_keys(buttons)) change = folders_ui::Change::Move;
  if (controls::primary("Move my jobs there", true, p)) change = folders_ui::Change::Move;
  hover::tip("Move everything in the jobs folder to this one, and use it. Nothing is deleted.");
  ui::next_in_row("Just look there");
  if (ui::button("Just look there")) change = folders_ui::Change::JustLook;
  hover::tip("Use this folder for jobs. The jobs in the folder now stay where they are.");
  ui::next_in_row("Cancel");
  if (ui::button("Cancel")) cancel = true;
  hover::tip("Keep the jobs folder as it is");
  // A dismissal counts only when no button or key answered in this frame, so an answer given wins
  // over it.
  if (!change && !cancel && ui::box_dismissed()) cancel = true;
  ui::end_box(change || cancel);
  if (!change && !cancel) return;
  // The question is cleared first, whatever change_jobs makes of the answer: it checks the folder
  // again, and a refusal there is told by folder_say, with the box already gone.
  folders.ask.reset();
  if (change) change_jobs(picked, *change);
}

void Shell::seed_ask_box() {
  const app::theme::Palette& p = ui::shown_palette(look, installed);
  const ui::Zoom zoom = installed.zoom;
  const float gap = std::max(look.space_2, 1.0f);
  if (!begin_folder_box("shared folder seed ask", p, zoom)) return;
  // Copies the pair, so that `folder` still holds after folders.seed is cleared below.
  const auto [folder, lacks] = *folders.seed;
  folders_boxes_line(
      fmt::format("{} has no {} yet. Copy this computer's there? If it's a cloud folder still "
                  "syncing, wait until it's done.",
                  folder.string(), lacks),
      gap, zoom);
  static constexpr const char* buttons[] = {"Copy", "Not now"};
  const bool enter = ui::box_row_keys(buttons);
  // The button stands before `||` so that it is drawn in the frame of the key answer too; the
  // other way round, the short circuit would skip it.
  const bool copy = controls::primary("Copy", true, p) || enter;
  ui::next_in_row("Not now");
  bool not_now = ui::button("Not now");
  if (!copy && !not_now && ui::box_dismissed()) not_now = true;
  ui::end_box(copy || not_now);
  if (!copy && !not_now) return;
  folders.seed.reset();
  // Not now and a dismissal end here with the question cleared and nothing shared.
  if (copy) share_from(folder);
}

}  // namespace grimsell::shell
