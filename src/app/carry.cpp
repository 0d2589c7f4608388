/*
 * Sorts out which names in an old folder belong to this computer and moves those across one at a
 * time, gathering each outcome in a `Moved` that is then turned into a note for the user. A
 * failure to make the new folder ends the run before any file is tried; a failure on one file is
 * recorded and the rest still go.
 */
#include "app/carry.hpp"

#include "app/folders.hpp"
#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace app::folders {

bool local_file(std::string_view name) {
  for (const std::string_view fixed : {"start.log", "desk.txt", "folders.json", "shared-copy"})
    if (name == fixed) return true;
  // The window places: "window-" and 8 digits of the jobs folder's tag.
  return name.size() == 20 && name.starts_with("window-") && name.ends_with(".json");
}

Moved carry_local(const fs::path& old_folder, const fs::path& new_folder, Ops& ops) {
  Moved moved;
  moved.from = old_folder;
  moved.to = new_folder;
  auto entries = paths::list(old_folder);
  if (!entries) return moved;  // no old folder: the usual case, nothing to carry
  std::vector<std::string> names;
  for (const auto& e : *entries) {
    std::string name = paths::file_name_bytes(e);
    if (local_file(name)) names.push_back(std::move(name));
  }
  if (names.empty()) return moved;
  // XDG_STATE_HOME may be the home folder itself.
  if (real(old_folder) == real(new_folder)) return moved;
  if (auto ec = jobs::make_folders(new_folder)) {
    moved.failed = why(ec);
    return moved;
  }
  // The new folder's own entry lives in its parent, so that is flushed before any old file goes.
  safe::sync_folder(paths::folder_of(new_folder));
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const fs::path from = old_folder / fs::path(name);
    const fs::path to = new_folder / fs::path(name);
    struct stat src {};
    // lstat looks at a link itself, not its target; an entry gone since the listing is skipped
    // without a word.
    if (::lstat(from.c_str(), &src) != 0) {
      if (errno != ENOENT) moved.not_moved.emplace_back(name, why(paths::errno_code()));
      continue;
    }
    struct stat dst {};
    // Even a dangling link counts as a name taken; only ENOENT lets the move go ahead.
    if (::lstat(to.c_str(), &dst) == 0) {
      moved.same_name.push_back(name);
    } else if (errno != ENOENT) {
      moved.not_moved.emplace_back(name, why(paths::errno_code()));
    } else {
      move_entry(from, to, name, S_ISDIR(src.st_mode), ops, moved);
    }
  }
  // A run that moved nothing leaves the old folder alone.
  if (!moved.moved.empty()) {
    auto gone = remove_if_empty(old_folder, ops);
    moved.emptied = gone && *gone;
  }
  return moved;
}

std::optional<std::string> carried_note(const Moved& moved) {
  if (moved.failed)
    return fmt::format(
        "This computer's Vandrel Pro files are still in {}: {} couldn't be made ({}).",
        moved.from.string(), moved.to.string(), *moved.failed);
  if (moved.not_moved.empty()) return std::nullopt;
  std::vector<std::string> each;
  for (const auto& [name, reason] : moved.not_moved)
    each.push_back(fmt::format("{} ({})", name, reason));
  return fmt::format(
      "Some of this computer's Vandrel Pro files couldn't be moved to {}: {}. "
      "They are still in {}.",
      moved.to.string(), listed(each), moved.from.string());
}

}  // namespace app::folders
