// Stand-ins until the home screen and the getting-started guide land: the home screen is a plain
// list of the jobs, one button each, with the message line and a way to the library page; the
// guide is three buttons. The jobs list read is the home screen's own rule, which the shell relies
// on.
#include "app/edition.hpp"
#include "app/recover.hpp"
#include "grimsell/shell/autosave.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include <fmt/core.h>

namespace grimsell::shell {

void Shell::list() {
  std::error_code ec;
  folder_missing = !fs::is_directory(jobs_folder, ec);
  if (!folder_missing) {
    folder_problem.reset();
  } else if (!folder_problem) {
    folder_problem = fmt::format("The jobs folder can't be reached ({}).", jobs_folder.string());
  }
  folder_look = app::jobs::folder_look(jobs_folder);
  rows = app::jobs::list_jobs_kept(jobs_folder, shop_settings, row_cache);
  if (desk) {
    // The shell's copy words the times of recovery copies, here and when a job opens.
    zone_offset = autosave::zone_offset();
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    waiting.clear();
    for (const auto& [path, when] : app::recover::waiting_in(jobs_folder, *desk))
      waiting.emplace_back(path, app::recover::when_of(when, now, zone_offset));
  } else {
    waiting.clear();
  }
  if (!bin_check || bin_check->first != jobs_folder)
    bin_check = std::pair{jobs_folder, std::nullopt};
  const app::jobs::JobRow* first = nullptr;
  for (const app::jobs::JobRow& row : rows) {
    if (!row.found_by(search)) continue;
    if (selected && row.path == *selected) return;
    if (first == nullptr) first = &row;
  }
  if (first != nullptr) selected = first->path;
}

void Shell::home_again() {
  screen = Screen::Home;
  viewer.reset();
  last_title.clear();
  list();
}

void Shell::home() {
  const std::string title(app::edition::title());
  if (title != last_title) {
    window_->set_title(title);
    last_title = title;
  }
  ui::begin_screen("home");
  if (message) ImGui::TextUnformatted(message->c_str());
  if (ui::button("Product library")) open_library();
  std::optional<fs::path> open;
  for (const app::jobs::JobRow& row : rows) {
    if (!row.found_by(search)) continue;
    // A job's title comes from its file: shown as it is, under an id of ours.
    if (ui::user_button(row.title, ui::Id::of("job", row.path.string())).clicked) open = row.path;
  }
  ImGui::End();
  // The home screen's boxes.
  bin_note_box();
  about_box();
  if (open) go(Go::open(*open));
}

}  // namespace grimsell::shell
