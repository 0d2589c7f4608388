#include "grimsell/home/home_rules.hpp"

#include "app/edition.hpp"
#include "app/paths.hpp"
#include "app/recover.hpp"
#include "grimsell/shell/autosave.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/file.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <system_error>

#include <fmt/core.h>

namespace grimsell::shell {

namespace home_rules {

bool look_due(double last, double now) { return last > now || now - last > look_every; }

bool look_changed(const app::jobs::Look& seen, const app::jobs::Look& now) {
  if (!seen && !now) return false;
  if (!seen || !now) return true;
  return *seen != *now;
}

const app::jobs::JobRow* picked_row(const std::vector<app::jobs::JobRow>& rows,
                                    const std::optional<fs::path>& picked) {
  if (!picked) return nullptr;
  const auto at = std::ranges::find(rows, *picked, &app::jobs::JobRow::path);
  return at == rows.end() ? nullptr : &*at;
}

bool cant_open(const app::jobs::JobRow& row) {
  return row.facts.newer.has_value() || row.facts.broken;
}

std::optional<std::string> open_refusal(const app::jobs::JobRow& row) {
  if (row.facts.newer) return job::file::newer_words(*row.facts.newer);
  if (row.facts.broken)
    return fmt::format("{}: something in {} stops {}. Ask for a new copy of it.",
                       "Can't open this job", app::paths::name_of(row.path), app::edition::title());
  return std::nullopt;
}

std::optional<fs::path> kept_pick(const std::vector<const app::jobs::JobRow*>& shown,
                                  const std::optional<fs::path>& picked, std::int32_t step) {
  if (shown.empty()) return std::nullopt;
  const std::int64_t last = static_cast<std::int64_t>(shown.size()) - 1;
  std::int64_t index = 0;
  if (picked) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i]->path != *picked) continue;
      index = std::clamp<std::int64_t>(static_cast<std::int64_t>(i) + step, 0, last);
      break;
    }
  }
  return shown[static_cast<std::size_t>(index)]->path;
}

PickReasons pick_reasons(const std::vector<app::jobs::JobRow>& rows,
                         const std::optional<fs::path>& picked,
                         const std::optional<fs::path>& customer_job) {
  const app::jobs::JobRow* row = picked_row(rows, picked);
  if (row == nullptr) {
    const std::string first = "Pick a job in the list first.";
    return {first, first, first};
  }
  PickReasons out;
  if (cant_open(*row)) out.open = out.customer = "Can't open this job";
  if (customer_job && *customer_job == row->path)
    out.remove = "Finish the customer first: Done or Cancel.";
  return out;
}

float preview_w(float available) { return std::clamp(0.3f * available, 320.0f, 440.0f); }

}  // namespace home_rules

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
