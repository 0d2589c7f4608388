// The shell's jobs list for the home screen: reading the jobs folder again when it changed, the
// recovery copies waiting for this desk, the pick kept on a shown job, and coming back home.
#include "app/recover.hpp"
#include "grimsell/home/home_rules.hpp"
#include "grimsell/services/autosave.hpp"
#include "grimsell/shell/home_commands.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/window/viewer.hpp"

#include <chrono>
#include <cstdint>
#include <system_error>

#include <fmt/core.h>

namespace grimsell::shell {

void renew_waiting(Shell& shell) {
  shell.waiting.clear();
  if (!shell.desk) return;
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  for (const auto& [path, when] : app::recover::waiting_in(shell.jobs_folder, *shell.desk))
    shell.waiting.emplace_back(
        path, fmt::format("Unsaved work from {} is waiting. Open the job to restore or discard it.",
                          app::recover::when_of(when, now, shell.zone_offset)));
}

void look_at_jobs(Shell& shell, double now) {
  if (!home_rules::look_due(shell.last_look_time, now)) return;
  shell.last_look_time = now;
  if (home_rules::look_changed(shell.folder_look, app::jobs::folder_look(shell.jobs_folder))) {
    shell.list();
  } else if (shell.desk) {
    renew_waiting(shell);
  }
}

// ---- The jobs list ----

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
  // The shell's copy words the times of recovery copies, here and when a job opens.
  if (desk) zone_offset = autosave::zone_offset();
  renew_waiting(*this);
  if (!bin_check || bin_check->first != jobs_folder)
    bin_check = std::pair{jobs_folder, std::nullopt};
  keep_selection(0);
}

void Shell::home_again() {
  if (screen != Screen::Home) {
    screen = Screen::Home;
    viewer.reset();
    last_title.clear();
  }
  list();
}

void Shell::keep_selection(std::int32_t step) {
  if (auto kept = home_rules::kept_pick(shown(), selected, step)) selected = std::move(*kept);
}

}  // namespace grimsell::shell
