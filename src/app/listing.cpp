/*
 * Reads the jobs folder and picks a job file out of a drop. `listed_jobs` and `folder_look` filter
 * the same listing differently: an unreadable folder gives an empty list from the first but none
 * from the second, which keeps it apart from an empty folder. Drops are judged by extension alone.
 */
#include "app/listing.hpp"

#include <fmt/core.h>

namespace app::jobs {

std::vector<Listed> listed_jobs(const fs::path& folder) {
  std::vector<Listed> out;
  auto entries = paths::list(folder);
  if (!entries) return out;
  for (const auto& e : *entries) {
    if (!paths::is_regular(e) || paths::ext(e) != "json" || is_kept_original(e)) continue;
    out.push_back({e, paths::mtime(e)});
  }
  return out;
}

Look folder_look(const fs::path& folder) {
  auto entries = paths::list(folder);
  if (!entries) return std::nullopt;
  std::vector<std::pair<fs::path, std::optional<Time>>> out;
  // Folders and kept originals stay in, unlike in `listed_jobs`.
  for (const auto& e : *entries) {
    const std::string x = paths::ext(e);
    if (x == "json" || x == "jpeg" || x == "jpg" || x == "png")
      out.emplace_back(e, paths::mtime(e));
  }
  // Snapshots are compared whole, so a different listing order mustn't look like a change.
  std::sort(out.begin(), out.end());
  return out;
}

Dropped Dropped::of(const fs::path& p) {
  return Dropped{paths::ext(p) == "json" ? Kind::Job : Kind::Other, p};
}

std::pair<std::optional<fs::path>, std::optional<std::string>> on_drop(
    const std::vector<fs::path>& dropped) {
  if (dropped.empty()) return {std::nullopt, std::nullopt};
  for (const auto& p : dropped) {
    if (Dropped::of(p).kind != Dropped::Kind::Job) continue;
    // Counts further job files too, as only the first one is opened.
    const std::size_t others = dropped.size() - 1;
    std::optional<std::string> note;
    if (others == 1) note = "1 other file skipped: one at a time.";
    if (others > 1) note = fmt::format("{} other files skipped: one at a time.", others);
    return {p, note};
  }
  return {std::nullopt, std::string("Drop a job file (.json) here to open it.")};
}

unsigned row_workers(std::size_t count, unsigned parallelism) {
  const std::size_t n = std::min<std::size_t>(parallelism == 0 ? 1 : parallelism, count);
  // Zero rows also end here, giving 1.
  if (n < 2) return 1;
  return static_cast<unsigned>(std::min<std::size_t>(n, 4));
}

}  // namespace app::jobs
