/*
 * Tests the row cache, the threaded row making, the folder snapshot and the drop choice with a
 * small row type of its own. Cache cases fix file times by hand and count calls of `make`, so
 * reuse shows as a count that stands still; the crash case calls `rows_with_fn` directly, without
 * files or a cache.
 */
#include "app/listing.hpp"

#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <mutex>
#include <set>
#include <stdexcept>
#include <sys/stat.h>

namespace app::jobs {
namespace {

using test::put_file;
using test::set_time;
using test::TempDir;

// Has the `path`, `date` and `modified` fields the sort needs; `broken` tells fallback rows from
// made ones.
struct Row {
  fs::path path;
  std::optional<std::string> date;
  std::optional<Time> modified;
  bool broken = false;
};

TEST(Listing, RowsAreReusedUntilTheFileOrSettingsChange) {
  TempDir t;
  put_file(t / "b.json", "2026-10-02");
  put_file(t / "a.JSON", "2026-10-02");
  put_file(t / "c.json", "");
  // This file, the picture and the folder must all be left out, leaving three rows.
  put_file(t / "a.format5.json", "2026-12-01");
  put_file(t / "photo.png", "");
  fs::create_directory(t / "folder.json");
  // Freshness is judged by modification time, not content, so the times are set explicitly.
  set_time(t / "a.JSON", 100);
  set_time(t / "b.json", 200);
  set_time(t / "c.json", 300);
  int made = 0;
  auto make = [&](const fs::path& p, int) {
    ++made;
    std::string text = test::get_file(p);
    return Row{p, text.empty() ? std::nullopt : std::optional(text), paths::mtime(p), false};
  };
  auto broken = [](const fs::path& p) { return Row{p, std::nullopt, std::nullopt, true}; };
  RowCache<Row, int> cache;
  auto rows = list_kept_with<Row>(t.path, 1, cache, make, broken);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].path, t / "b.json");  // same date, later file first
  EXPECT_EQ(rows[1].path, t / "a.JSON");
  EXPECT_EQ(rows[2].path, t / "c.json");  // no date last
  EXPECT_EQ(made, 3);
  list_kept_with<Row>(t.path, 1, cache, make, broken);
  EXPECT_EQ(made, 3);
  set_time(t / "c.json", 400);
  list_kept_with<Row>(t.path, 1, cache, make, broken);
  // Only c.json got a new time, so one row is made: 3 + 1 = 4.
  EXPECT_EQ(made, 4);
  list_kept_with<Row>(t.path, 2, cache, make, broken);
  // The settings are part of the freshness check, so the change from 1 to 2 makes all three rows
  // again: 4 + 3 = 7.
  EXPECT_EQ(made, 7);
  EXPECT_TRUE(list_kept_with<Row>(t / "missing", 2, cache, make, broken).empty());
}

TEST(Listing, ACrashCostsOnlyItsRow) {
  std::vector<fs::path> ps;
  for (int i = 0; i < 40; ++i) ps.push_back("/j/" + std::to_string(i) + ".json");
  std::mutex m;
  std::set<std::string> names;
  auto make = [&](const fs::path& p) {
    EXPECT_TRUE(start::CATCHING);
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    {
      std::lock_guard l(m);
      names.insert(name);
    }
    // Slows each row so the calling thread can't take all 40 before the others start.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (p == "/j/7.json") throw std::runtime_error("bad file");
    return Row{p, std::nullopt, std::nullopt, false};
  };
  auto broken = [](const fs::path& p) { return Row{p, std::nullopt, std::nullopt, true}; };
  auto rows = rows_with_fn<Row>(ps, make, broken);
  ASSERT_EQ(rows.size(), ps.size());
  for (std::size_t i = 0; i < ps.size(); ++i) {
    EXPECT_EQ(rows[i].path, ps[i]);
    // Rows may finish out of order but must come back in path order, with only the throwing one
    // replaced.
    EXPECT_EQ(rows[i].broken, i == 7);
  }
  EXPECT_FALSE(start::CATCHING);
  // With one processor, or an unknown count, the caller works alone and no named thread exists.
  if (std::thread::hardware_concurrency() >= 2) {
    EXPECT_TRUE(names.contains("home-row"));
  }
}

TEST(Listing, WorkerCounts) {
  // The smallest of rows, processors and 4 wins.
  EXPECT_EQ(row_workers(5, 8), 4u);
  EXPECT_EQ(row_workers(1, 8), 1u);
  EXPECT_EQ(row_workers(3, 8), 3u);
  EXPECT_EQ(row_workers(10, 1), 1u);
}

TEST(Listing, SnapshotAndDrops) {
  TempDir t;
  EXPECT_FALSE(folder_look(t / "missing"));
  put_file(t / "a.json", "");
  put_file(t / "a.format4.json", "");
  put_file(t / "s.JPG", "");
  put_file(t / "notes.txt", "");
  fs::create_directory(t / "dir.json");
  auto look = folder_look(t.path);
  ASSERT_TRUE(look);
  // The four are both json files, s.JPG and the folder dir.json; only notes.txt is left out.
  EXPECT_EQ(look->size(), 4u);
  EXPECT_EQ(folder_look(t.path), look);
  EXPECT_EQ(on_drop({}), std::make_pair(std::optional<fs::path>(), std::optional<std::string>()));
  // The picture comes first but is passed over; b.json counts among the 2 skipped.
  auto three = on_drop({"/x/a.png", "/x/job.JSON", "/x/b.json"});
  EXPECT_EQ(three.first, fs::path("/x/job.JSON"));
  EXPECT_EQ(three.second, "2 other files skipped: one at a time.");
  EXPECT_EQ(on_drop({"/x/a.json", "/x/b.png"}).second, "1 other file skipped: one at a time.");
  EXPECT_EQ(on_drop({"/x/a.png"}).second, "Drop a job file (.json) here to open it.");
}

}  // namespace
}  // namespace app::jobs
