/*
 * Builds and splits the names of recovery copies, and finds, compares, removes and renames copies
 * by those names, with no index kept beside the files. numbered writes a name and parts reads it
 * back; mine, waiting_in and remove touch a file only when parts accepts it, and find works
 * through what mine returns. The searches also skip paths on a process-wide list, which leave
 * fills and left empties under one mutex, so a copy queued for deletion isn't offered again.
 */
#include "app/recover.hpp"

#include "app/dates.hpp"
#include "app/job_files.hpp"
#include "app/start_env.hpp"
#include "geom/exact.hpp"

#include "plan/date.hpp"

#include "units/text.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

namespace app::recover {

namespace {

// An id can hold no dot, since parts cuts names at dots. The minimum of six also keeps a base such
// as "123456" from passing for a copy number, which has one to three digits.
bool id_chars(std::string_view s) {
  if (s.size() < 6 || s.size() > 32) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

struct Leaving {
  fs::path path;
  std::chrono::steady_clock::time_point at;
};

std::mutex& leaving_lock() {
  static std::mutex m;
  return m;
}
// Immortal: worker threads may still use it while the process ends.
std::vector<Leaving>& leaving_list() {
  static auto* l = new std::vector<Leaving>();
  return *l;
}

// Past this age an entry stops hiding its copy, so a removal that never gets as far as left can't
// hide the file for the rest of the run.
constexpr auto counts_for = std::chrono::seconds(30);

// The age is cut to whole seconds: 29.9 s becomes 29 and counts, 30.0 s doesn't.
bool still_counts(const Leaving& l, std::chrono::steady_clock::time_point now) {
  return std::chrono::duration_cast<std::chrono::seconds>(now - l.at) < counts_for;
}

// Fills from the right, four bits a digit, and drops what doesn't fit: hex_low(0xabc, 2) gives
// "bc". Small values keep their leading zeros.
std::string hex_low(std::uint64_t v, int digits) {
  std::string out(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = "0123456789abcdef"[v & 15];
    v >>= 4;
  }
  return out;
}

}  // namespace

std::string name_of(const fs::path& p) { return paths::name_of(p); }

// The copy lies beside its job file. parts reads back numbers of three digits at most, so n must
// stay at 999 or below for the copy to be found again.
fs::path numbered(const fs::path& job_file, std::string_view desk, std::string_view base,
                  std::uint32_t n) {
  std::string number = n == 0 ? std::string() : fmt::format(".{}", n);
  std::string name = fmt::format("{}.{}.{}{}.recover", name_of(job_file), desk, base, number);
  return job_file.parent_path() / fs::path(name);
}

// Cuts from the right because the job's name may hold dots itself:
// "a.b.json.abc123.0123456789abcdef.7.recover" loses ".recover", the 7, the base and the desk in
// turn, which leaves "a.b.json".
std::optional<Parts> parts(const fs::path& p) {
  std::string s = name_of(p);
  if (!std::string_view(s).ends_with(".recover")) return std::nullopt;
  std::size_t e = s.size() - 8;
  std::string_view head = std::string_view(s).substr(0, e);
  if (std::size_t dot = head.rfind('.'); dot != std::string_view::npos) {
    std::string_view number = head.substr(dot + 1);
    // Four digits aren't taken as a number; they stay in place as the base, which id_chars then
    // refuses as too short.
    if (number.size() >= 1 && number.size() <= 3 && units::text::all_digits(number)) e = dot;
  }
  head = std::string_view(s).substr(0, e);
  std::size_t d1 = head.rfind('.');
  if (d1 == std::string_view::npos) return std::nullopt;
  std::string_view base = head.substr(d1 + 1);
  // With the dot at index 0, d1 - 1 would wrap round and the next search would run over the whole
  // text.
  if (d1 == 0) return std::nullopt;
  std::size_t d0 = head.rfind('.', d1 - 1);
  if (d0 == std::string_view::npos) return std::nullopt;
  std::string_view desk = head.substr(d0 + 1, d1 - d0 - 1);
  if (!id_chars(desk) || !id_chars(base)) return std::nullopt;
  std::string_view file = head.substr(0, d0);
  if (file.size() < 5 || paths::ascii_lower(file.substr(file.size() - 5)) != ".json")
    return std::nullopt;
  return Parts{std::string(file), std::string(desk), std::string(base)};
}

bool is_recovery(const fs::path& p) { return parts(p).has_value(); }

std::optional<std::string> base_in(const fs::path& p) {
  auto got = parts(p);
  if (!got) return std::nullopt;
  return got->base;
}

std::string base_of(std::optional<std::string_view> bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  if (bytes)
    for (unsigned char c : *bytes) {
      // The byte is unsigned, so one above 127 changes only the low eight bits. Absent and empty
      // input both skip the loop and share one tag.
      h ^= c;
      h *= 0x100000001b3ull;
    }
  return hex_low(h, 16);
}

fs::path desk_file() { return start::local_folder() / "desk.txt"; }

std::expected<std::string, safe::Failed> desk_id() { return desk_id_at(desk_file()); }

std::optional<std::string> desk_id_read(std::string_view raw) {
  std::string text = paths::lossy(raw);
  std::string_view s = text;
  while (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
  // Trimmed after the byte order mark is gone, so blanks behind the mark go too.
  s = units::text::trim(s);
  if (!id_chars(s)) return std::nullopt;
  return std::string(s);
}

std::expected<std::string, safe::Failed> desk_id_at(const fs::path& p) {
  auto read = paths::read_file(p);
  if (read) {
    if (auto id = desk_id_read(*read)) return *id;
  } else if (read.error() != std::errc::no_such_file_or_directory) {
    // Only a missing file, or one without a usable id, leads to a new id. Other read errors stop
    // here: the file may hold a valid id, and replacing it would cut this desk off from the copies
    // named with it.
    if (read.error() == std::errc::permission_denied)
      return std::unexpected(safe::Failed{safe::Stage::Create, safe::Reason::Denied});
    return std::unexpected(safe::Failed{safe::Stage::Create, safe::Reason::Other});
  }
  std::error_code ec;
  if (!p.parent_path().empty()) fs::create_directories(p.parent_path(), ec);
  // 40 bits from the system's random source. Where that source is refused (some sandboxes),
  // the clock and the process id, well mixed, still tell two desks apart.
  std::uint64_t key = 0;
  ssize_t got = -1;
  do {
    got = ::getrandom(&key, sizeof key, 0);
  } while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(sizeof key)) {
    key = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
          (static_cast<std::uint64_t>(::getpid()) << 40);
    // splitmix64 finaliser
    key = (key ^ (key >> 30)) * 0xbf58476d1ce4e5b9ull;
    key = (key ^ (key >> 27)) * 0x94d049bb133111ebull;
    key ^= key >> 31;
  }
  // Forty bits make ten hex digits, within the length id_chars accepts.
  std::string id = hex_low(key & 0xFFFFFFFFFFull, 10);
  safe::Real real;
  if (auto w = safe::write_spare_with(real, p, id, std::nullopt, false, false); !w)
    return std::unexpected(w.error());
  // Read back so that two processes making an id at the same time settle on the one in the file;
  // if that can't be read, the id just made is used.
  if (auto again = paths::read_file(p))
    if (auto won = desk_id_read(*again)) return *won;
  return id;
}

// Compares component by component without "." and the empty piece a trailing slash leaves. It
// doesn't touch the disk, so ".." and symbolic links aren't resolved.
bool same_path(const fs::path& a, const fs::path& b) {
  if (a == b) return true;
  auto without_dots = [](const fs::path& p) {
    std::vector<std::string> out;
    for (const auto& c : p)
      if (c.native() != "." && !c.empty()) out.push_back(c.native());
    return out;
  };
  return without_dots(a) == without_dots(b);
}

// Old entries are dropped here, which keeps the list short. The same path may be entered twice,
// and then needs two calls of left.
void leave(const fs::path& p) {
  auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(leaving_lock());
  auto& l = leaving_list();
  std::erase_if(l, [&](const Leaving& e) { return !still_counts(e, now); });
  l.push_back({p, now});
}

bool leaving(const fs::path& p) {
  auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(leaving_lock());
  for (const Leaving& e : leaving_list())
    if (still_counts(e, now) && same_path(e.path, p)) return true;
  return false;
}

void left(const fs::path& p) {
  std::lock_guard lock(leaving_lock());
  auto& l = leaving_list();
  auto it =
      std::find_if(l.begin(), l.end(), [&](const Leaving& e) { return same_path(e.path, p); });
  if (it != l.end()) l.erase(it);
}

std::vector<fs::path> mine(const fs::path& job_file, std::string_view desk) {
  auto entries = paths::list(paths::folder_of(job_file));
  if (!entries) return {};
  std::string job_name = name_of(job_file);
  std::vector<std::pair<fs::path, std::optional<Time>>> kept;
  for (const fs::path& e : *entries) {
    auto got = parts(e);
    if (!got || got->file != job_name || got->desk != desk) continue;
    if (leaving(e) || !paths::is_regular(e)) continue;
    kept.emplace_back(e, paths::mtime(e));
  }
  // Copies with a known time come first, newest leading, and the path settles ties. Times were
  // fetched once above, so the order can't shift while sorting.
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
    if (a.second.has_value() != b.second.has_value()) return a.second.has_value();
    if (a.second && *a.second != *b.second) return *a.second > *b.second;
    return a.first < b.first;
  });
  std::vector<fs::path> out;
  for (auto& k : kept) out.push_back(std::move(k.first));
  return out;
}

// Gives one entry per job file that still exists, with the time of its newest waiting copy.
std::vector<std::pair<fs::path, std::optional<Time>>> waiting_in(const fs::path& folder,
                                                                 std::string_view desk) {
  std::vector<std::pair<fs::path, std::optional<Time>>> out;
  auto entries = paths::list(folder);
  if (!entries) return out;
  for (const fs::path& copy : *entries) {
    auto got = parts(copy);
    if (!got || got->desk != desk) continue;
    fs::path job = folder / fs::path(got->file);
    if (leaving(copy) || !paths::is_regular(copy) || !paths::is_regular(job)) continue;
    auto a = paths::read_file(copy);
    auto b = paths::read_file(job);
    // Skipped only when both files were read and match; if either read fails, the copy still
    // counts as waiting.
    if (a && b && *a == *b) continue;
    std::optional<Time> when = paths::mtime(copy);
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == job; });
    if (it == out.end()) {
      out.emplace_back(job, when);
    } else if (when && (!it->second || *when > *it->second)) {
      it->second = when;
    }
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second < b.second;  // none first
  });
  return out;
}

std::optional<Found> find(const fs::path& job_file, std::string_view saved, std::string_view desk,
                          bool delete_same) {
  // Stays empty when the saved bytes aren't a valid job; copies are then compared by bytes alone.
  std::optional<job::Job> saved_job;
  if (paths::is_utf8(saved))
    if (auto j = job::Job::from_json(saved)) saved_job = std::move(*j);
  safe::Real real;
  for (const fs::path& copy : mine(job_file, desk)) {
    std::optional<Time> when = paths::mtime(copy);
    auto read = jobs::read_job_whole(copy);
    // An unreadable copy ends the search and is returned with the reason, so it is neither passed
    // over nor deleted.
    if (!read) return Found{copy, read.error().words(), when};
    // Different bytes can still hold an equal job, for instance with other spacing in the JSON.
    const bool nothing_new = read->bytes == saved || (saved_job && read->job.eq(*saved_job));
    if (!nothing_new) return Found{copy, std::move(read->job), when};
    if (delete_same) (void)remove(real, copy);
  }
  return std::nullopt;
}

// Any path that isn't named like a recovery copy is left alone and reported as success, so a job
// file passed here survives. A copy already gone is success too.
std::expected<void, std::error_code> remove(safe::Disk& disk, const fs::path& p) {
  if (!is_recovery(p)) return {};
  auto r = disk.remove(p);
  if (!r && r.error() != std::errc::no_such_file_or_directory) return std::unexpected(r.error());
  return {};
}

std::expected<fs::path, std::string> set_aside(safe::Disk& disk, const fs::path& p) {
  std::string name = name_of(p);
  for (std::uint32_t n = 1; n <= 999; ++n) {
    fs::path candidate = p.parent_path() / fs::path(fmt::format("{}.{}.aside", name, n));
    struct stat st {};
    // rename would replace an existing file, so taken names are passed over. lstat doesn't follow
    // links, so a dangling link counts as taken.
    if (::lstat(candidate.c_str(), &st) == 0) continue;
    if (auto r = disk.rename(p, candidate); !r)
      return std::unexpected(paths::error_text(r.error()));
    return candidate;
  }
  return std::unexpected(std::string("no name left to set it aside under"));
}

std::string when_of(std::optional<Time> time, std::int64_t now,
                    std::optional<std::int32_t> offset) {
  if (!time || time->sec < 0) return "earlier";
  return when_words(time->sec, now, offset.has_value(), offset.value_or(0));
}

std::string when_words(std::int64_t time, std::int64_t now, bool offset_known,
                       std::int32_t offset) {
  // The offset is in minutes. Both times are shifted before the days are compared, so "today"
  // means the local day; sums below zero are held at zero.
  std::int64_t shift = offset_known ? static_cast<std::int64_t>(offset) * 60 : 0;
  std::int64_t local =
      std::max<std::int64_t>(0, geom::exact::sat_add(std::max<std::int64_t>(0, time), shift));
  std::int64_t local_now =
      std::max<std::int64_t>(0, geom::exact::sat_add(std::max<std::int64_t>(0, now), shift));
  std::int64_t day = local / 86400;
  std::int64_t day_now = local_now / 86400;
  std::int64_t s = local - day * 86400;
  std::int64_t h = s / 3600;
  std::int64_t minute = (s / 60) % 60;
  const char* marker = s < 43200 ? "AM" : "PM";
  // Twelve-hour clock: 43500 s is 12:05, so h goes from 12 to 0 and then back to 12, giving "12:05
  // PM".
  if (s >= 43200) h -= 12;
  if (h == 0) h = 12;
  std::string day_words;
  if (day == day_now) {
    day_words = "today";
  } else if (day_now - day == 1) {
    // A time on a later day than now gives a negative difference and so is shown with its date.
    day_words = "yesterday";
  } else {
    const CivilDate c = civil(day);
    // Shown by the one rule for stored dates, so a year past 9999 reads as it does everywhere.
    day_words =
        "on " + plan::date::date_text(fmt::format("{:04}-{:02}-{:02}", c.year, c.month, c.day));
  }
  return fmt::format("{}:{:02} {}{} {}", h, minute, marker, offset_known ? "" : " UTC", day_words);
}

}  // namespace app::recover
