/*
 * Answers the home screen's questions from the values passed in and keeps nothing between calls.
 * pick_reasons finds the row through picked_row and asks cant_open about it; open_refusal tests
 * the same two facts, so the jobs whose entries are greyed are the ones that are refused.
 */
#include "grimsell/home/home_rules.hpp"

#include "app/edition.hpp"
#include "app/paths.hpp"
#include "job/file.hpp"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include <fmt/core.h>

namespace grimsell::home {

namespace home_rules {

// Strictly more than the interval: 1.5 seconds on isn't due, 1.51 is. Without the first test, a
// clock set back from 100 to 0 would wait until it had passed 101.5.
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
  // Points into `rows`, so it is good only while that vector is left alone.
  return at == rows.end() ? nullptr : &*at;
}

bool cant_open(const app::jobs::JobRow& row) {
  return row.facts.newer.has_value() || row.facts.broken;
}

std::optional<std::string> open_refusal(const app::jobs::JobRow& row) {
  // Tested first because a row can carry both facts, and the newer format's words must then win.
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
      // Signed on purpose: one step up from row 0 gives -1, which is held to 0, where an unsigned
      // index would wrap round to a huge one.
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

// 1200 points give 360; 800 would give 240 and is raised to 320; 2000 would give 600 and is held
// to 440.
float preview_w(float available) { return std::clamp(0.3f * available, 320.0f, 440.0f); }

}  // namespace home_rules

}  // namespace grimsell::home
