/*
 * Replaces files so that a reader finds either the old content or the new, never a part of it.
 * `put` writes and flushes a temporary beside the target, `place` renames it over the target, and
 * `write_spare_with` joins the two with the optional check and the optional spare.
 * `write_new_with` uses a hard link in place of the rename, because a link can't replace an
 * existing file. Each step that fails removes its own temporary and names its stage in `Failed`,
 * which later turns into sentences for the user. `tidy` and `sync_folder` work on the real file
 * system directly and ignore their own errors.
 */
#include "app/safe.hpp"

#include "app/paths.hpp"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <fmt/core.h>

namespace app::safe {

std::atomic<std::uint64_t> MADE{0};

namespace {

// Owns the descriptor: destroying the object is what closes it, so `put` resets its pointer before
// the temporary is renamed, linked or removed.
struct RealFile final : Disk::File {
  int fd = -1;
  explicit RealFile(int f) : fd(f) {}
  ~RealFile() override {
    if (fd >= 0) ::close(fd);
  }
};

// Takes the lowest four bits each round and puts their digit in front: 31 gives "f", then "1f".
// Zero needs its own answer, as the loop would leave the string empty.
std::string hex128(unsigned __int128 v) {
  if (v == 0) return "0";
  std::string out;
  while (v != 0) {
    out.insert(out.begin(), "0123456789abcdef"[static_cast<unsigned>(v & 15)]);
    v >>= 4;
  }
  return out;
}

// Cleanup removals: their own failures are never reported.
void drop(Disk& disk, const fs::path& p) { (void)disk.remove(p); }

// The check: passes when the file on disk is what the caller read (or absent when it read none).
std::optional<Reason> check_fails(Disk& disk, const fs::path& target,
                                  std::optional<std::string_view> earlier) {
  auto now = disk.read(target);
  if (!now) {
    // A missing file passes only if the caller read none. Any other read error refuses the write,
    // since the content can't be compared.
    if (now.error() == std::errc::no_such_file_or_directory)
      return earlier ? std::optional(Reason::Other) : std::nullopt;
    return Reason::Busy;
  }
  // An `earlier` that is present but empty matches an empty file; an absent one matches no
  // existing file at all.
  if (earlier && *earlier == *now) return std::nullopt;
  return Reason::Other;
}

}  // namespace

void Disk::wait(std::uint64_t ms) {
  std::this_thread::sleep_for(std::chrono::seconds(ms / 1000) +
                              std::chrono::milliseconds(ms % 1000));
}

Result Disk::remove(const fs::path& p) {
  // Unlinking a symbolic link removes the link itself and leaves what it points to.
  if (::unlink(p.c_str()) != 0) return std::unexpected(paths::errno_code());
  return {};
}

bool Disk::exists(const fs::path& p) {
  // A link counts even when dangling: nothing may be created through it.
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

Result Disk::link(const fs::path& from, const fs::path& to) {
  // Fails with EEXIST when `to` exists, even as a dangling link. `write_new_with` relies on this
  // being one atomic step.
  if (::link(from.c_str(), to.c_str()) != 0) return std::unexpected(paths::errno_code());
  return {};
}

std::expected<std::string, std::error_code> Disk::read(const fs::path& p) {
  return paths::read_file(p);
}

std::expected<std::unique_ptr<Disk::File>, std::error_code> Real::create(const fs::path& p) {
  // O_EXCL makes an existing name an error, so a temporary never overwrites anything. The umask
  // narrows the 0666 mode, and O_CLOEXEC keeps the descriptor out of programs started meanwhile.
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return std::unexpected(paths::errno_code());
  return std::make_unique<RealFile>(fd);
}

Result Real::write(File& f, std::string_view bytes) {
  // Valid only for a `File` that came from `Real::create`; the cast isn't checked.
  int fd = static_cast<RealFile&>(f).fd;
  // The system may take fewer bytes than offered: if 4 of 10 are written, the next round offers
  // the other 6. Empty input makes no call and succeeds.
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(paths::errno_code());
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Result Real::sync(File& f) {
  int fd = static_cast<RealFile&>(f).fd;
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return std::unexpected(paths::errno_code());
  }
  return {};
}

Result Real::rename(const fs::path& from, const fs::path& to) {
  // Replaces an existing `to` in one step, but only within one file system, which is why
  // temporaries are made in the target's own folder.
  if (::rename(from.c_str(), to.c_str()) != 0) return std::unexpected(paths::errno_code());
  return {};
}

// Yields NoFolder, Denied, Full or Other; Busy comes from `check_fails`. The quota error is
// compared by its number because std::errc has no name for it.
Reason reason_of(const std::error_code& ec) {
  if (ec == std::errc::no_such_file_or_directory) return Reason::NoFolder;
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
    return Reason::Denied;
  if (ec == std::errc::no_space_on_device || ec.value() == EDQUOT) return Reason::Full;
  return Reason::Other;
}

std::string_view reason_words(Reason r) {
  switch (r) {
  case Reason::Full: return "the disk is full";
  case Reason::Busy: return "another program has the file open";
  case Reason::ReadOnly: return "the file is marked read-only";
  case Reason::Denied: return "the computer doesn't allow writing in that folder";
  case Reason::NoFolder: return "the folder isn't there";
  case Reason::NotAllowed: return "this computer isn't allowed to open the file";
  case Reason::Other: return "the file couldn't be written";
  }
  // Reached only with a value outside the enum.
  return "the file couldn't be written";
}

std::string_view reason_advice(Reason r) {
  switch (r) {
  case Reason::Full: return "Make room on the disk, then try again.";
  case Reason::Busy:
    return "It may be a virus scanner, a sync tool or another desk. Wait a moment, then try again.";
  case Reason::ReadOnly: return "Clear Read-only in the file's properties, then try again.";
  case Reason::Denied: return "Check you can change files in that folder, then try again.";
  case Reason::NoFolder: return "Check the folder or the network drive is there, then try again.";
  case Reason::NotAllowed: return "Check you can change files in that folder, then try again.";
  case Reason::Other: return "Check the disk, then try again.";
  }
  return "Check the disk, then try again.";
}

// The stage is looked at before the reason. A failed spare gets the same sentence whatever its
// cause, and a failed check means a changed file unless the file couldn't be read.
std::string Failed::words() const {
  if (stage == Stage::Spare) return "the file that's there now couldn't be kept as a spare";
  if (stage == Stage::Check) {
    if (reason == Reason::Busy) return "another program has the file open";
    return "the file was saved somewhere else at the same moment";
  }
  return std::string(reason_words(reason));
}

std::string Failed::advice() const {
  if (stage == Stage::Spare) return "Try again, or save yours under another name.";
  if (stage == Stage::Check) {
    if (reason == Reason::Busy) return std::string(reason_advice(Reason::Busy));
    return "Open it again, or save yours under another name.";
  }
  return std::string(reason_advice(reason));
}

fs::path beside(const fs::path& p, std::string_view suffix) {
  return paths::sibling(p, paths::file_name_bytes(p) + std::string(suffix));
}

fs::path spare_of(const fs::path& p) { return beside(p, ".bak"); }

// Gives "<target>.<pid>-<time in hex>-<count>.saving". The pid separates processes and the count
// separates calls within one process, even when two read the same clock value.
fs::path new_name(const fs::path& target) {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  unsigned __int128 ns = 0;
  // A clock set before 1970 leaves the time part at 0; the pid and the count still tell names
  // apart. The cast comes before the multiplication so that it is done in 128 bits.
  if (ts.tv_sec >= 0)
    ns = static_cast<unsigned __int128>(ts.tv_sec) * 1000000000u +
         static_cast<unsigned __int128>(ts.tv_nsec);
  std::uint64_t n = MADE.fetch_add(1);
  return beside(target,
                fmt::format(".{}-{}-{}.saving", static_cast<long>(::getpid()), hex128(ns), n));
}

bool is_new_of(const fs::path& target, const fs::path& candidate) {
  std::string t = paths::file_name_bytes(target);
  std::string c = paths::file_name_bytes(candidate);
  if (t.empty() || c.empty()) return false;
  t = paths::lossy(t);
  c = paths::lossy(c);
  if (!c.starts_with(t)) return false;
  std::string_view rest = std::string_view(c).substr(t.size());
  // The length test comes first because `rest` is empty when both names are equal, and front()
  // needs a character. A temporary of the spare, such as "x.json.bak.1-2-3.saving", matches
  // "x.json" too, so tidying the target also clears those.
  return rest.size() >= 7 && rest.front() == '.' && rest.ends_with(".saving");
}

// Clears temporaries that an interrupted write left behind. Recent ones stay, as another process
// may still be writing them.
void tidy(const fs::path& target) {
  auto entries = paths::list(paths::folder_of(target));
  if (!entries) return;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  for (const fs::path& e : *entries) {
    if (!is_new_of(target, e)) continue;
    struct stat st {};
    if (::lstat(e.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // A change time in the future gives no usable age, so the file is left alone.
    if (st.st_mtim.tv_sec > now.tv_sec ||
        (st.st_mtim.tv_sec == now.tv_sec && st.st_mtim.tv_nsec > now.tv_nsec))
      continue;
    // Whole seconds since the last change.
    std::int64_t age = now.tv_sec - st.st_mtim.tv_sec - (now.tv_nsec < st.st_mtim.tv_nsec ? 1 : 0);
    // With the clock at 100.2 s, a file changed at 40.5 s is 100 - 40 - 1 = 59 seconds old and
    // stays; one changed at 40.1 s is 60 and goes.
    if (age >= 60) ::unlink(e.c_str());
  }
}

// Renames and links are entries of the folder, so flushing the file alone wouldn't make them
// survive a power cut.
void sync_folder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  while (::fsync(fd) != 0 && errno == EINTR) {}
  ::close(fd);
}

// On success the temporary is complete, flushed and closed, and the caller must place or remove
// it. On failure nothing is left to clean up.
std::expected<void, Failed> put(Disk& disk, const fs::path& temp, std::string_view bytes) {
  auto file = disk.create(temp);
  // No removal here: if creation failed because the name exists, that file isn't ours.
  if (!file) return std::unexpected(Failed{Stage::Create, reason_of(file.error())});
  if (auto w = disk.write(**file, bytes); !w) {
    file->reset();
    drop(disk, temp);
    return std::unexpected(Failed{Stage::Write, reason_of(w.error())});
  }
  if (auto s = disk.sync(**file); !s) {
    file->reset();
    drop(disk, temp);
    return std::unexpected(Failed{Stage::Sync, reason_of(s.error())});
  }
  file->reset();
  return {};
}

std::expected<void, Failed> place(Disk& disk, const fs::path& from, const fs::path& to) {
  if (auto r = disk.rename(from, to); !r) {
    drop(disk, from);
    return std::unexpected(Failed{Stage::Place, reason_of(r.error())});
  }
  return {};
}

// `earlier` is what the caller read and becomes the spare, `check` refuses when the target no
// longer matches it, and `keep_spare` makes a failed spare fatal. The new bytes are flushed before
// anything else is touched, so a full disk is normally found while target and spare are still as
// they were.
std::expected<Written, Failed> write_spare_with(Disk& disk, const fs::path& target,
                                                std::string_view bytes,
                                                std::optional<std::string_view> earlier,
                                                bool keep_spare, bool check) {
  tidy(target);
  fs::path temp = new_name(target);
  if (auto p = put(disk, temp, bytes); !p) return std::unexpected(p.error());

  auto checked = [&]() -> std::expected<void, Failed> {
    if (!check) return {};
    if (auto why = check_fails(disk, target, earlier)) {
      drop(disk, temp);
      return std::unexpected(Failed{Stage::Check, *why});
    }
    return {};
  };
  // Checked before the spare is made, so a refused write doesn't replace an older spare.
  if (auto c = checked(); !c) return std::unexpected(c.error());

  bool spare = false;
  // Saving unchanged bytes makes no spare; otherwise the older version in it would give way to a
  // copy of the current one.
  if (earlier && *earlier != bytes) {
    fs::path spare_path = spare_of(target);
    fs::path spare_temp = new_name(spare_path);
    auto kept = put(disk, spare_temp, *earlier);
    if (kept) kept = place(disk, spare_temp, spare_path);
    if (kept) {
      spare = true;
    } else if (keep_spare) {
      // Only the main temporary is left to drop; `put` or `place` has already removed the spare's
      // own.
      drop(disk, temp);
      return std::unexpected(Failed{Stage::Spare, kept.error().reason});
    }
  }

  // Making the spare takes time, so the target is compared once more, as close to the rename as
  // possible.
  if (auto c = checked(); !c) return std::unexpected(c.error());
  if (auto p = place(disk, temp, target); !p) return std::unexpected(p.error());
  sync_folder(paths::folder_of(target));
  return Written{spare};
}

std::expected<bool, Failed> write_new_with(Disk& disk, const fs::path& target,
                                           std::string_view bytes) {
  tidy(target);
  fs::path temp = new_name(target);
  if (auto p = put(disk, temp, bytes); !p) return std::unexpected(p.error());
  auto linked = disk.link(temp, target);
  // The content now has two names, or the link failed; either way the temporary name has to go.
  drop(disk, temp);
  if (linked) {
    sync_folder(paths::folder_of(target));
    return true;
  }
  if (linked.error() == std::errc::file_exists) return false;
  // No hard links here (some network or FAT volumes): the checked write refuses an existing file.
  auto w = write_spare_with(disk, target, bytes, std::nullopt, false, true);
  if (w) return true;
  // A refusal by either check counts as a taken name, so callers see one answer whether or not
  // hard links work.
  if (w.error().stage == Stage::Check) return false;
  return std::unexpected(w.error());
}

std::expected<Written, Failed> write_keeping(const fs::path& target, std::string_view bytes) {
  Real real;
  auto now = paths::read_file(target);
  std::optional<std::string_view> earlier;
  // `earlier` only points into `now`, which must outlive the write. If the file can't be read, the
  // write goes ahead without a spare.
  if (now) earlier = *now;
  return write_spare_with(real, target, bytes, earlier, false, false);
}

std::expected<Written, Failed> write(const fs::path& target, std::string_view bytes,
                                     std::optional<std::string_view> earlier) {
  Real real;
  // The check is on only when the caller passes what it read. Without that, the target is replaced
  // unconditionally and no spare is made.
  return write_spare_with(real, target, bytes, earlier, false, earlier.has_value());
}

}  // namespace app::safe
