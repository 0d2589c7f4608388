// Listing the jobs folder for the home screen: the job files with their modification times, rows
// made again only for files (or shop settings) that changed, made on up to four threads with a
// crash in one row costing only that row; the cheap folder snapshot compared to decide when to
// list again; and picking the job file among files dropped on the window.
//
// The row type is the home list's; the machinery here is written over any row with `date`,
// `modified` and `path` fields so that it stays testable on its own.
#pragma once

#include "app/crash.hpp"
#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/start_env.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <pthread.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace app::jobs {

namespace fs = std::filesystem;
using paths::Time;

struct Listed {
  fs::path path;
  std::optional<Time> modified;
};

// The job files of a folder in listing order: regular files (links followed) with the extension
// json in any case that aren't kept originals. None when the folder can't be read.
std::vector<Listed> listed_jobs(const fs::path& folder);

using Look = std::optional<std::vector<std::pair<fs::path, std::optional<Time>>>>;
Look folder_look(const fs::path& folder);

struct Dropped {
  enum class Kind : std::uint8_t { Job, Other };
  Kind kind = Kind::Other;
  fs::path path;
  static Dropped of(const fs::path& p);
  friend bool operator==(const Dropped&, const Dropped&) = default;
};

std::pair<std::optional<fs::path>, std::optional<std::string>> on_drop(
    const std::vector<fs::path>& dropped);

// How many threads make `count` rows: 1 (the caller alone) or up to 4 with the caller.
unsigned row_workers(std::size_t count, unsigned parallelism);

// One row per path, in path order, made by `make` on up to four threads; a row whose making
// throws (the crash hook turns a caught crash into an exception at this boundary) is `broken`.
template <class Row, class Make, class Broken>
std::vector<Row> rows_with_fn(const std::vector<fs::path>& paths, Make make, Broken broken) {
  auto one = [&](const fs::path& p) -> Row {
    const bool was = start::CATCHING;
    start::CATCHING = true;
    std::optional<Row> row;
    try {
      row = make(p);
    } catch (const start::Crashed&) {
      // Reported where it happened.
    } catch (const std::exception& e) {
      start::crashed(e.what(), std::nullopt);
    } catch (...) {
      start::crashed("(no words)", std::nullopt);
    }
    start::CATCHING = was;
    return row ? std::move(*row) : broken(p);
  };
  const unsigned hw = std::thread::hardware_concurrency();
  const unsigned workers = row_workers(paths.size(), hw == 0 ? 1 : hw);
  std::vector<Row> out;
  out.reserve(paths.size());
  if (workers < 2) {
    for (const auto& p : paths) out.push_back(one(p));
    return out;
  }
  std::atomic<std::size_t> next{0};
  auto work = [&](std::vector<std::pair<std::size_t, Row>>& mine) {
    for (;;) {
      const std::size_t i = next.fetch_add(1);
      if (i >= paths.size()) return;
      mine.emplace_back(i, one(paths[i]));
    }
  };
  std::vector<std::vector<std::pair<std::size_t, Row>>> made(workers);
  std::vector<std::thread> extra;
  for (unsigned w = 1; w < workers; ++w) {
    try {
      extra.emplace_back([&, w] {
        pthread_setname_np(pthread_self(), "home-row");
        work(made[w]);
      });
    } catch (const std::system_error&) {
      // A thread that can't be started costs only speed.
    }
  }
  work(made[0]);
  for (auto& t : extra) t.join();
  std::vector<std::optional<Row>> by_index(paths.size());
  for (auto& list : made)
    for (auto& [i, row] : list) by_index[i] = std::move(row);
  for (std::size_t i = 0; i < paths.size(); ++i)
    out.push_back(by_index[i] ? std::move(*by_index[i]) : broken(paths[i]));
  return out;
}

template <class Row, class Settings>
struct CacheEntry {
  std::optional<Time> modified;
  Settings settings;
  Row row;
};

template <class Row, class Settings>
using RowCache = std::map<fs::path, CacheEntry<Row, Settings>>;

// The rows of a folder, sorted: dated rows first, later date first; then rows with a file time,
// later first; then by path. Rows of unchanged files made with the same settings are reused.
template <class Row, class Settings, class Make, class Broken>
std::vector<Row> list_kept_with(const fs::path& folder, const Settings& settings,
                                RowCache<Row, Settings>& cache, Make make, Broken broken) {
  const std::vector<Listed> listed = listed_jobs(folder);
  std::vector<fs::path> stale;
  std::vector<const Listed*> stale_entries;
  for (const Listed& l : listed) {
    auto it = cache.find(l.path);
    const bool fresh = it != cache.end() && l.modified && it->second.modified == l.modified &&
                       it->second.settings == settings;
    if (!fresh) {
      stale.push_back(l.path);
      stale_entries.push_back(&l);
    }
  }
  std::vector<Row> made = rows_with_fn<Row>(
      stale, [&](const fs::path& p) { return make(p, settings); }, broken);
  for (std::size_t i = 0; i < made.size(); ++i)
    cache.insert_or_assign(stale[i], CacheEntry<Row, Settings>{stale_entries[i]->modified, settings,
                                                               std::move(made[i])});
  std::vector<Row> rows;
  rows.reserve(listed.size());
  for (const Listed& l : listed) rows.push_back(cache.at(l.path).row);
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.date.has_value() != b.date.has_value()) return a.date.has_value();
    if (a.date && *a.date != *b.date) return *a.date > *b.date;
    if (a.modified.has_value() != b.modified.has_value()) return a.modified.has_value();
    if (a.modified && *a.modified != *b.modified) return *a.modified > *b.modified;
    return a.path < b.path;
  });
  return rows;
}

}  // namespace app::jobs
