/*
 * Moves a folder's contents into another folder and words the outcome for the user.
 * move_folder_keeping settles whether the move can start, then merge walks the names and hands
 * those the target lacks to move_entry, which renames, or else copies a file or goes back to merge
 * for a folder. They share one Moved, passed by reference: an entry that fails is noted there and
 * the walk goes on, while `failed` means that nothing was moved. The refusals at the end compare
 * resolved paths and change nothing on disk.
 */
#include "app/move.hpp"

#include "app/folders.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"
#include "app/sheet.hpp"
#include "app/store.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

namespace app::folders {

namespace {

// Component-wise: `inner` is `outer` or lies below it.
bool inside(const fs::path& inner, const fs::path& outer) {
  // Comparing components rather than characters keeps /a/jobs-new from counting as inside /a/jobs.
  // Nothing is resolved here, so callers pass paths that have been through real().
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // a trailing separator
    if (i == inner.end() || *i != *o) return false;
  }
  // Equal paths end up here too, so a caller with a separate answer for "the same folder" has to
  // test for equality first.
  return true;
}

// Builds the path the user sees, relative to the jobs folder: "b.json" under "sub" becomes
// "sub/b.json", and at the top, where `shown` is empty, the name stands alone.
std::string shown_name(const std::string& shown, const fs::path& entry) {
  std::string name = paths::name_of(entry);
  return shown.empty() ? name : shown + "/" + name;
}

// Renames without ever replacing what is at `to`.
int rename_noreplace(const fs::path& from, const fs::path& to) {
  // With the flag, the kernel checks for an existing name and renames in one step, so nothing can
  // take the name in between.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL and ENOSYS mean that the flag or the call isn't supported. Other errors, such as EEXIST
  // or EXDEV, are real answers and go back with errno untouched for the caller to read.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a hard link refuses an existing name just the same.
  struct stat st {};
  // Folders can't be hard-linked, so they go on to the check below. lstat looks at a symbolic link
  // itself rather than at what it points to.
  if (::lstat(from.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    ::unlink(from.c_str());
    return 0;
  }
  // Plain rename would silently replace an empty folder at `to`, so an existing name is refused
  // first. lstat has succeeded at this point, so errno must be set by hand.
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
}

}  // namespace

Done Ops::remove_dir(const fs::path& p) {
  // rmdir refuses a folder that isn't empty, so a file that turns up after the caller's check is
  // not lost.
  if (::rmdir(p.c_str()) != 0) return std::unexpected(paths::errno_code());
  return {};
}

// Flushes a file's contents to disk. The file is opened for writing, which a read-only one
// wouldn't allow, so such a file gets the owner's write bit for the time of the flush. Mode 0444
// has no bit of 0222, becomes 0644, is flushed, and goes back to 0444.
Done Ops::sync(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return std::unexpected(paths::errno_code());
  auto flush = [&]() -> Done {
    int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return std::unexpected(paths::errno_code());
    Done r;
    // A signal can interrupt fsync before it's done, so EINTR means trying again; any other error
    // ends the loop and is returned.
    while (::fsync(fd) != 0) {
      if (errno != EINTR) {
        r = std::unexpected(paths::errno_code());
        break;
      }
    }
    ::close(fd);
    return r;
  };
  if (st.st_mode & 0222) return flush();
  if (::chmod(p.c_str(), (st.st_mode & 07777) | 0200) != 0)
    return std::unexpected(paths::errno_code());
  Done r = flush();
  Done back;
  // The old mode is put back whether or not the flush worked. If both steps fail the flush error
  // is reported, as it concerns the data.
  if (::chmod(p.c_str(), st.st_mode & 07777) != 0) back = std::unexpected(paths::errno_code());
  if (!r) return r;
  return back;
}

Done Real::rename(const fs::path& from, const fs::path& to) {
  if (rename_noreplace(from, to) != 0) return std::unexpected(paths::errno_code());
  return {};
}

std::expected<std::uint64_t, std::error_code> Real::copy(const fs::path& from, const fs::path& to) {
  if (auto r = jobs::copy_new(from, to); !r) return std::unexpected(r.error());
  struct stat st {};
  // The size is read back from the finished file rather than counted during the copy.
  if (::stat(to.c_str(), &st) != 0) return std::unexpected(paths::errno_code());
  return static_cast<std::uint64_t>(st.st_size);
}

Done Real::remove_file(const fs::path& p) {
  if (::unlink(p.c_str()) != 0) return std::unexpected(paths::errno_code());
  return {};
}

// Three outcomes: true when the folder is gone, false when it still has entries or can't be
// listed, and an error when it was empty but couldn't be removed. A folder that has already
// vanished counts as gone.
std::expected<bool, std::error_code> remove_if_empty(const fs::path& folder, Ops& ops) {
  auto entries = paths::list(folder);
  if (!entries || !entries->empty()) return false;
  auto r = ops.remove_dir(folder);
  if (r || r.error() == std::errc::no_such_file_or_directory) return true;
  return std::unexpected(r.error());
}

Moved move_folder_keeping(const fs::path& old_folder, const fs::path& new_folder,
                          const std::optional<fs::path>& keep, Ops& ops) {
  Moved moved;
  moved.from = old_folder;
  moved.to = new_folder;
  // Listing it as well catches a folder that exists but can't be read, before the new folder is
  // created.
  if (!paths::is_folder(old_folder) || !paths::list(old_folder)) {
    moved.failed = "the jobs folder couldn't be reached";
    return moved;
  }
  // Moving a folder into itself would nest it over and over until the names grew too long; the
  // shell's check refuses such a pick, and so does the move itself, before it makes anything.
  if (const fs::path to = real(new_folder), from = real(old_folder); inside(to, from)) {
    moved.failed = to == from ? "the new folder is the jobs folder itself"
                              : "the new folder is inside the jobs folder";
    return moved;
  }
  std::error_code ec;
  fs::create_directories(new_folder, ec);
  if (ec || !paths::is_folder(new_folder)) {
    // If something other than a folder has the name without an error being set, this supplies one,
    // so that the message has a reason to give.
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    moved.failed = fmt::format("the new folder couldn't be made ({})", why(ec));
    return moved;
  }
  safe::sync_folder(paths::folder_of(new_folder));
  std::optional<fs::path> skip;
  if (keep) {
    // A kept folder outside the old one needs no care, so `skip` stays empty. If it is the old
    // folder itself, `skip` equals the root of the walk.
    fs::path k = real(*keep);
    if (inside(k, real(old_folder))) skip = k;
  }
  merge(old_folder, new_folder, "", skip, ops, moved);
  auto gone = remove_if_empty(old_folder, ops);
  // Both leftovers and a failed removal give false.
  moved.emptied = gone && *gone;
  return moved;
}

// An empty `shown` marks the top of the jobs folder. That decides which names stay behind and
// whether an unreadable folder fails the whole move or becomes one entry in not_moved.
void merge(const fs::path& source, const fs::path& target, const std::string& shown,
           const std::optional<fs::path>& skip, Ops& ops, Moved& moved) {
  const bool top = shown.empty();
  const bool source_is_skip = skip && real(source) == *skip;
  auto entries = paths::list(source);
  if (!entries) {
    if (top) {
      moved.failed = fmt::format("the jobs folder couldn't be read ({})", why(entries.error()));
    } else {
      moved.not_moved.emplace_back(shown, why(entries.error()));
    }
    return;
  }
  std::vector<std::string> names;
  for (const auto& e : *entries) names.push_back(paths::file_name_bytes(e));
  // Sorting makes the order of the results independent of how the file system lists its entries.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    // These names stay both at the top and directly inside the kept folder. Everything else in the
    // kept folder moves.
    if ((top || source_is_skip) && store::kept_at_top(name)) continue;
    const fs::path from = source / fs::path(name);
    const fs::path to = target / fs::path(name);
    const std::string entry_shown = shown_name(shown, from);
    // lstat makes a symbolic link an entry in its own right: it is moved as a link, and one that
    // points to a folder isn't walked into.
    struct stat src {};
    if (::lstat(from.c_str(), &src) != 0) {
      // ENOENT means the entry vanished after the listing, so there is nothing left to move or
      // report.
      if (errno != ENOENT) moved.not_moved.emplace_back(entry_shown, why(paths::errno_code()));
      continue;
    }
    const bool is_folder = S_ISDIR(src.st_mode);
    // True for the kept folder and for each folder above it. Renaming one of these whole would
    // carry off the files that have to stay, so it's made anew on the other side and walked
    // instead.
    const bool holds_skip = skip && is_folder && inside(*skip, real(from));
    auto merge_down = [&] {
      merge(from, to, entry_shown, skip, ops, moved);
      // A folder that still holds something gives false, not an error, and isn't noted here; its
      // remaining files were dealt with by the walk.
      if (auto r = remove_if_empty(from, ops); !r)
        moved.not_removed.emplace_back(entry_shown, why(r.error()));
    };
    struct stat dst {};
    if (::lstat(to.c_str(), &dst) != 0) {
      if (errno != ENOENT) {
        moved.not_moved.emplace_back(entry_shown, why(paths::errno_code()));
      } else if (holds_skip) {
        if (::mkdir(to.c_str(), 0777) != 0) {
          moved.not_moved.emplace_back(entry_shown, why(paths::errno_code()));
        } else {
          safe::sync_folder(target);
          merge_down();
        }
      } else {
        move_entry(from, to, entry_shown, is_folder, ops, moved);
      }
    } else if (is_folder && S_ISDIR(dst.st_mode)) {
      merge_down();
    } else {
      // Any other clash, such as two files or a file against a folder, leaves both sides as they
      // are. Since lstat was used, a dangling link in the target also counts as a taken name.
      moved.same_name.push_back(entry_shown);
    }
  }
}

void move_entry(const fs::path& source, const fs::path& target, const std::string& shown,
                bool is_folder, Ops& ops, Moved& moved) {
  // Any failure leads to the slower way below, not just a rename between two disks.
  if (ops.rename(source, target)) {
    moved.moved.push_back(shown);
    return;
  }
  if (is_folder) {
    // A folder that has appeared at the target in the meantime is fine to merge into; a file there
    // is not.
    if (::mkdir(target.c_str(), 0777) != 0 && !(errno == EEXIST && paths::is_folder(target))) {
      moved.not_moved.emplace_back(shown, why(paths::errno_code()));
      return;
    }
    safe::sync_folder(paths::folder_of(target));
    // No `skip` is needed: merge sends no folder here that holds the kept one. `shown` isn't
    // empty, so the names kept at the top get no special treatment further down.
    merge(source, target, shown, std::nullopt, ops, moved);
    if (auto r = remove_if_empty(source, ops); !r)
      moved.not_removed.emplace_back(shown, why(r.error()));
    return;
  }
  // The copy grows under a name of its own, so a half-written file never carries the real one:
  // a.json in process 123 becomes a.json.123.part. Being in the target's folder, it can take its
  // final name by a rename within one file system.
  const fs::path temp =
      target.parent_path() / fs::path(fmt::format("{}.{}.part", paths::file_name_bytes(target),
                                                  static_cast<long>(::getpid())));
  struct stat before {};
  const bool have_before = ::stat(source.c_str(), &before) == 0;
  auto copied = ops.copy(source, temp);
  struct stat after {};
  const bool have_after = ::stat(temp.c_str(), &after) == 0;
  std::optional<std::string> reason;
  if (!copied) {
    reason = why(copied.error());
  } else if (have_before && have_after && before.st_size == after.st_size) {
    // The contents are flushed before the final name is given, so that the name doesn't reach the
    // disk ahead of its data. The rename still refuses a name taken during the copy.
    if (auto s = ops.sync(temp); !s) {
      reason = why(s.error());
    } else if (rename_noreplace(temp, target) != 0) {
      reason = why(paths::errno_code());
    }
  } else {
    reason = "the copy didn't come out whole";
  }
  // The source hasn't been touched yet, so taking away the partial copy leaves things as they
  // were.
  if (reason) {
    ::unlink(temp.c_str());
    moved.not_moved.emplace_back(shown, *reason);
    return;
  }
  // The copy's name must be on the disk before the source goes: on another disk the removal
  // could otherwise reach the platter while the new folder's entry is still only in memory.
  safe::sync_folder(paths::folder_of(target));
  if (ops.remove_file(source)) {
    moved.moved.push_back(shown);
  } else {
    // The new copy is complete at this point, so the file now exists in both folders.
    moved.copied_only.push_back(shown);
  }
}

std::string Moved::words() const {
  if (failed)
    return fmt::format("Nothing was moved: {}. The jobs folder is still {}.", *failed,
                       from.string());
  // not_removed has no part in this: a leftover empty folder doesn't change the message. Nor do
  // files kept on purpose, which aren't recorded at all.
  if (same_name.empty() && not_moved.empty() && copied_only.empty())
    return fmt::format("Your jobs moved to {}.", to.string());
  std::vector<std::string> parts;
  parts.push_back(fmt::format("Your jobs moved to {}, but some files are still in {}.", to.string(),
                              from.string()));
  if (!same_name.empty())
    parts.push_back(fmt::format("A file of the same name is in the new folder already: {}.",
                                listed(same_name)));
  if (!not_moved.empty()) {
    std::vector<std::string> each;
    for (const auto& [name, reason] : not_moved)
      each.push_back(fmt::format("{} ({})", name, reason));
    parts.push_back(fmt::format("These couldn't be moved: {}.", listed(each)));
  }
  if (!copied_only.empty())
    parts.push_back(
        fmt::format("These were copied, but their old copies couldn't be taken away: {}.",
                    listed(copied_only)));
  parts.emplace_back("Nothing was deleted.");
  std::string out;
  for (const auto& p : parts) {
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

// Returns the sentence to show, or nullopt if the pick is fine. Both paths are resolved first, so
// a link to the jobs folder is recognised. Equality is tested before `inside`, which would also be
// true of it.
std::optional<std::string> refuse(const fs::path& jobs, const fs::path& picked) {
  const fs::path p = real(picked), j = real(jobs);
  if (p == j) return "That's the jobs folder already. Nothing changed.";
  if (inside(p, j))
    return "That folder is inside the jobs folder. Pick one outside it. Nothing changed.";
  if (inside(j, p))
    return "The jobs folder is inside that folder. Pick one beside it or elsewhere. Nothing "
           "changed.";
  return std::nullopt;
}

// Refuses in both directions, and a pick equal to `local` falls under the first test.
std::optional<std::string> refuse_own(const fs::path& local, const fs::path& picked) {
  const fs::path p = real(picked), l = real(local);
  if (inside(p, l))
    return fmt::format("That folder is {}'s own. Pick another. Nothing changed.", "Vandrel Pro");
  if (inside(l, p))
    return fmt::format("That folder holds {}'s own folder. Pick another. Nothing changed.",
                       "Vandrel Pro");
  return std::nullopt;
}

// Unlike refuse_own, this lets through a folder below `own`, such as own/jobs2; just the folder
// itself and those above it are refused.
std::optional<std::string> refuse_move(const fs::path& own, const fs::path& picked) {
  const fs::path p = real(picked), o = real(own);
  if (p == o)
    return fmt::format("That folder is {}'s own. Pick another. Nothing changed.", "Vandrel Pro");
  if (inside(o, p))
    return fmt::format("That folder holds {}'s own folder. Pick another. Nothing changed.",
                       "Vandrel Pro");
  return std::nullopt;
}

// The loosest of these checks: a pick that merely contains `local` is accepted.
std::optional<std::string> refuse_shared(const fs::path& local, const fs::path& picked) {
  if (inside(real(picked), real(local)))
    return fmt::format("That folder is {}'s own. Pick another. Nothing changed.", "Vandrel Pro");
  return std::nullopt;
}

}  // namespace app::folders
