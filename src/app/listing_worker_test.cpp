// The home list read on the lister's thread: rows handed out whole and only for the newest ask,
// a read at once overtaking an ask, the held and inline ways the screen tests use, and a lister
// that goes while it reads.
#include "app/listing_worker.hpp"

#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace app::jobs {
namespace {

using test::put_file;
using test::TempDir;

// A folder of `count` small job files (unreadable as jobs: each is a broken row, quickly made).
void put_jobs(const TempDir& t, int from, int count) {
  for (int i = from; i < from + count; ++i)
    put_file(t / ("2026-02-" + std::to_string(10 + i) + "_job.json"), "[1]");
}

TEST(ListingWorker, AnAskIsReadOnTheThreadTakenOnceAndWakesTheWindow) {
  const TempDir t;
  put_jobs(t, 0, 3);
  std::atomic<int> wakes{0};
  ListingWorker worker(ListingWorker::Run::Thread, [&] { ++wakes; });
  worker.ask(t.path, {});
  EXPECT_TRUE(worker.asked());
  worker.wait();
  JobRowCache cache;
  const std::vector<JobRow> expected = list_jobs_kept(t.path, {}, cache);
  const auto rows = worker.take();
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(*rows, expected);
  EXPECT_EQ(wakes.load(), 1);
  EXPECT_FALSE(worker.take().has_value()) << "taken once";
  EXPECT_FALSE(worker.asked());
}

TEST(ListingWorker, OnlyTheNewestAsksRowsAreHandedOut) {
  const TempDir t;
  put_jobs(t, 0, 2);
  ListingWorker worker(ListingWorker::Run::Thread);
  worker.ask(t.path, {});
  put_jobs(t, 2, 3);
  worker.ask(t.path, {});
  worker.wait();
  const auto rows = worker.take();
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->size(), 5u) << "the first ask's two rows never show";

  // A read at once overtakes an ask: its rows are dropped, whenever it ends.
  worker.ask(t.path, {});
  EXPECT_EQ(worker.list_now(t.path, {}).size(), 5u);
  worker.wait();
  EXPECT_FALSE(worker.take().has_value());
  EXPECT_FALSE(worker.asked());
}

TEST(ListingWorker, HeldAsksWaitForTheTestAndInlineAsksAreReadAtOnce) {
  const TempDir t;
  put_jobs(t, 0, 1);
  ListingWorker worker(ListingWorker::Run::Held);
  worker.ask(t.path, {});
  worker.wait();  // a held ask isn't waited for
  EXPECT_FALSE(worker.take().has_value());
  EXPECT_TRUE(worker.asked());
  put_jobs(t, 1, 1);
  worker.ask(t.path, {});
  EXPECT_TRUE(worker.run_held());
  EXPECT_FALSE(worker.run_held()) << "only the newest ask was kept";
  const auto held = worker.take();
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(held->size(), 2u);

  worker.run(ListingWorker::Run::Inline, {});
  put_jobs(t, 2, 1);
  worker.ask(t.path, {});
  const auto now = worker.take();
  ASSERT_TRUE(now.has_value());
  EXPECT_EQ(now->size(), 3u);
}

TEST(ListingWorker, GoesSafelyWhileReading) {
  const TempDir t;
  put_jobs(t, 0, 20);
  std::atomic<int> wakes{0};
  {
    ListingWorker worker(ListingWorker::Run::Thread, [&] { ++wakes; });
    worker.ask(t.path, {});
  }
  EXPECT_LE(wakes.load(), 1);
}

}  // namespace
}  // namespace app::jobs
