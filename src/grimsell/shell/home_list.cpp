// The shell's jobs list for the home screen: reading the jobs folder again when it changed (the
// folder poll's reads on the lister's thread, the user's own at once), the recovery copies
// waiting for this desk, the pick kept on a shown job, and coming back home.
#include "app/recover.hpp"
#include "grimsell/home/home_rules.hpp"
#include "grimsell/services/autosave.hpp"
#include "grimsell/shell/home_commands.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/window/viewer.hpp"

#include <chrono>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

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
  shell.take_listing();
  if (!home::home_rules::look_due(shell.last_look_time, now)) return;
  shell.last_look_time = now;
  if (home::home_rules::look_changed(shell.folder_look,
                                     app::jobs::folder_look(shell.jobs_folder))) {
    // Many changed files take long to read again: the rows come from the lister's thread and
    // the list shows the ones it has until then (read inline, they are taken at once).
    shell.list_later();
    shell.take_listing();
  } else if (shell.desk) {
    renew_waiting(shell);
  }
}

// ---- The jobs list ----

namespace {

// What a re-list takes of the folder before its rows: whether it is there, its file list (seen
// before the rows are read, so that a change while they are read is seen by the next look) and
// the folder the Trash check is for.
void take_folder(Shell& shell) {
  std::error_code ec;
  shell.folder_missing = !fs::is_directory(shell.jobs_folder, ec);
  if (!shell.folder_missing) {
    shell.folder_problem.reset();
  } else if (!shell.folder_problem) {
    shell.folder_problem =
        fmt::format("The jobs folder can't be reached ({}).", shell.jobs_folder.string());
  }
  shell.folder_look = app::jobs::folder_look(shell.jobs_folder);
  if (!shell.bin_check || shell.bin_check->first != shell.jobs_folder)
    shell.bin_check = std::pair{shell.jobs_folder, std::nullopt};
}

// What a re-list does once it has its rows.
void put_rows(Shell& shell, std::vector<app::jobs::JobRow> rows) {
  shell.rows = std::move(rows);
  // The shell's copy words the times of recovery copies, here and when a job opens.
  if (shell.desk) shell.zone_offset = autosave::zone_offset();
  renew_waiting(shell);
  shell.keep_selection(0);
}

}  // namespace

void Shell::list() {
  take_folder(*this);
  put_rows(*this, lister.list_now(jobs_folder, shop_settings));
}

void Shell::list_later() {
  take_folder(*this);
  lister.ask(jobs_folder, shop_settings);
}

void Shell::take_listing() {
  if (auto taken = lister.take()) put_rows(*this, std::move(*taken));
}

void Shell::home_again() {
  if (screen != Screen::Home) {
    screen = Screen::Home;
    viewer.reset();
    last_title.clear();
  }
  // The rows shown before the job opened stay until the list read again on the lister's thread
  // comes: the job just left may need solving and laying out again for its row, longer than a
  // frame. A start that opened a job read its list on that thread too; with nothing listed even
  // so there is nothing to show meanwhile: read at once.
  take_listing();
  if (rows.empty()) {
    list();
    return;
  }
  list_later();
  take_listing();
}

void Shell::keep_selection(std::int32_t step) {
  if (auto kept = home::home_rules::kept_pick(shown(), selected, step)) selected = std::move(*kept);
}

}  // namespace grimsell::shell
