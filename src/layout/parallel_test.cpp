#include "layout/parallel.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <string>
#include <thread>

#include "layout/pack.hpp"

namespace layout {
namespace {

std::vector<int> numbers(int n) {
  std::vector<int> items(static_cast<std::size_t>(n));
  std::iota(items.begin(), items.end(), 0);
  return items;
}

std::string thread_name() {
  char name[32] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  return name;
}

// Some work whose answer depends on the item alone, touching the thread's roll memo on the way
// as the real tries do.
std::int64_t try_of(int item) {
  std::uint64_t v = static_cast<std::uint64_t>(item);
  for (int k = 0; k < 2000; ++k) v = (v * 6364136223846793005u + 1442695040888963407u) >> 1;
  ROLLS[{item}] = Length{static_cast<std::int64_t>(v)};
  return static_cast<std::int64_t>(v);
}

TEST(Runner, ThreadCountFollowsItemsCountAndProcessors) {
  struct Case {
    std::size_t items, count, processors, threads;
  };
  const Case cases[] = {
      {20, 0, 16, 8},                  // automatic: at most 8
      {3, 0, 16, 3},                   // never more threads than items
      {20, 12, 16, 12},                // a given count is used as it is
      {11, 11, 16, 11},                // the held search asks one per run, above 8 too
      {1, 8, 16, 1},                   // a single item stays on the caller
      {0, 0, 16, 0},    {5, 0, 1, 1},  // processor count unknown or one: in order on the caller
      {5, 0, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(thread_count(c.items, c.count, c.processors), c.threads)
        << c.items << " items, count " << c.count << ", " << c.processors << " processors";
  }
}

TEST(Runner, StartsOneWorkerFewerThanItsThreads) {
  struct Case {
    int items;
    std::size_t count;
    bool refuse;
    std::size_t started;
  };
  const Case cases[] = {
      {20, 0, false, 7}, {3, 0, false, 2}, {20, 12, false, 11}, {11, 11, false, 10},
      {1, 8, false, 0},  {0, 0, false, 0}, {20, 1, false, 0},   {20, 0, true, 0},
  };
  for (const Case& c : cases) {
    run::Pose machine(16, c.refuse);
    const std::size_t before = run::tally().started;
    const std::vector<int> items = numbers(c.items);
    const std::vector<std::int64_t> got = in_parallel(items, c.count, try_of);
    EXPECT_EQ(run::tally().started - before, c.started) << c.items << " items, count " << c.count;
    ASSERT_EQ(got.size(), items.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], try_of(items[i]));
  }
}

TEST(Runner, AnswerNeverDependsOnTheThreads) {
  const std::vector<int> items = numbers(37);
  std::vector<std::int64_t> serial;
  for (const int item : items) serial.push_back(try_of(item));
  struct Case {
    std::size_t processors;
    bool refuse;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{8, false}, Case{8, true}}) {
    run::Pose machine(c.processors, c.refuse);
    EXPECT_EQ(in_parallel(items, 0, try_of), serial) << c.processors << " processors";
  }
}

TEST(Runner, ResultsStayInItemOrderWhenTheFirstItemFinishesLast) {
  run::Pose machine(4);
  const std::vector<int> items = numbers(9);
  std::atomic<int> done{0};
  const std::vector<int> got = in_parallel(items, 0, [&](int item) {
    // Item 0 is taken first and waits until every other item is finished.
    if (item == 0) {
      while (done.load() < 8) std::this_thread::yield();
    } else {
      done.fetch_add(1);
    }
    return item * 10;
  });
  EXPECT_EQ(got, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80}));
}

TEST(Runner, WorkersAreNamedAndTheCallerWorksToo) {
  run::Pose machine(8);
  const std::string caller = thread_name();
  ASSERT_NE(caller, "layout-draft");
  const std::vector<int> one = numbers(1);
  EXPECT_EQ(in_parallel(one, 8, [](int) { return thread_name(); }),
            std::vector<std::string>{caller});
  const std::vector<int> many = numbers(40);
  for (const std::string& name : in_parallel(many, 0, [](int) { return thread_name(); })) {
    EXPECT_TRUE(name == caller || name == "layout-draft") << name;
  }
}

TEST(Runner, AThreadThatGivesWayRunsAndStartsItsThreadsTenNicerThanTheWindows) {
  const auto nice_of_this_thread = [] {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  };
  int window = 0, worker = 0, started = 0;
  std::thread([&] {
    window = nice_of_this_thread();
    run::give_way();
    worker = nice_of_this_thread();
    std::thread([&] { started = nice_of_this_thread(); }).join();
  }).join();
  EXPECT_EQ(worker, std::min(window + 10, 19));
  EXPECT_EQ(started, worker);
  // The thread that asked for none keeps its own.
  EXPECT_EQ(nice_of_this_thread(), window);
}

TEST(Runner, LeavesTheCallersMemoAlone) {
  run::Pose machine(8);
  ROLLS.clear();
  ROLLS[{-1}] = Length{5};
  const std::vector<int> many = numbers(30);
  in_parallel(many, 0, try_of);
  EXPECT_EQ(ROLLS.count({-1}), 1u);
  // A worker starts with tables of its own: nothing of the caller's is visible to it.
  const std::vector<std::size_t> seen = in_parallel(
      many, 0, [](int) { return thread_name() == "layout-draft" ? ROLLS.count({-1}) : 0; });
  EXPECT_EQ(std::accumulate(seen.begin(), seen.end(), std::size_t{0}), 0u);
  ROLLS.clear();
}

TEST(Runner, NestedCallsMultiplyThreadsAndKeepOrder) {
  run::Pose machine(4);
  run::reset_peak();
  const std::vector<int> outer = numbers(5);
  const std::vector<std::vector<std::int64_t>> got = in_parallel(outer, outer.size(), [](int o) {
    const std::vector<int> inner = numbers(6);
    return in_parallel(inner, 0, [o](int i) { return try_of(o * 100 + i); });
  });
  ASSERT_EQ(got.size(), 5u);
  for (int o = 0; o < 5; ++o) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[o][i], try_of(o * 100 + i));
  }
  EXPECT_LE(run::tally().peak, 4u + 5u * 3u);
}

TEST(Runner, AStopStartsNoMoreItemsOnAnyThreadNestedOrNot) {
  const std::vector<int> items = numbers(40);
  for (const std::size_t processors : {1, 4}) {
    SCOPED_TRACE(processors);
    run::Pose machine(processors);
    std::atomic<bool> stop{false};
    const run::Watch watch(&stop);
    std::atomic<int> worked{0};
    const std::vector<std::int64_t> got = in_parallel(items, 0, [&](int item) -> std::int64_t {
      worked.fetch_add(1);
      if (item == 3) stop.store(true);
      // Nested calls on a worker see the same stop and work nothing once it is set.
      if (stop.load()) {
        EXPECT_TRUE(run::stopped());
        EXPECT_EQ(in_parallel(items, 0, try_of), std::vector<std::int64_t>(items.size(), 0));
      }
      return try_of(item) + 1;
    });
    ASSERT_EQ(got.size(), items.size());
    // Items already taken when the stop came finish; the rest stand empty.
    EXPECT_LE(worked.load(), 4 + static_cast<int>(processors));
    int filled = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
      if (got[i] == 0) continue;
      ++filled;
      EXPECT_EQ(got[i], try_of(items[i]) + 1) << i;
    }
    EXPECT_EQ(filled, worked.load());
  }
}

TEST(Runner, AWatchInsideAnotherLeavesTheOuterFlagInPlace) {
  std::atomic<bool> outer{false};
  const std::atomic<bool> inner{true};
  EXPECT_FALSE(run::stopped());
  {
    const run::Watch a(&outer);
    {
      const run::Watch b(&inner);
      EXPECT_FALSE(run::stopped()) << "the outer flag is the one watched";
    }
    outer.store(true);
    EXPECT_TRUE(run::stopped());
  }
  EXPECT_FALSE(run::stopped());
}

TEST(Runner, ACrewStartsItsWorkersOnceForEveryCallNestedOrNot) {
  const std::vector<int> items = numbers(30);
  std::vector<std::int64_t> serial;
  for (const int item : items) serial.push_back(try_of(item));
  for (const bool refuse : {false, true}) {
    SCOPED_TRACE(refuse);
    run::Pose machine(4, refuse);
    const std::size_t before = run::tally().started;
    {
      const run::Crew crew(0);
      for (int call = 0; call < 5; ++call) {
        EXPECT_EQ(in_parallel(items, 0, try_of), serial) << call;
        const std::vector<std::vector<std::int64_t>> nested =
            in_parallel(numbers(4), 0, [&](int) { return in_parallel(items, 0, try_of); });
        for (const auto& n : nested) EXPECT_EQ(n, serial);
      }
    }
    EXPECT_EQ(run::tally().started - before, refuse ? 0u : 3u) << "three helpers, started once";
  }
}

TEST(Runner, AnInOrderScanKeepsItsFirstPassingItemAndWorksNothingPastIt) {
  // Items 9, 20 and 41 pass. An item past 9 waits until 9 is known to pass before it asks, so
  // that on every thread count exactly the items up to 9 are worked.
  const std::vector<int> items = numbers(64);
  for (const std::size_t processors : {1, 2, 8}) {
    SCOPED_TRACE(processors);
    const run::Pose machine(processors);
    run::Earliest first(items.size());
    std::atomic<bool> nine{false};
    std::atomic<int> worked{0};
    const std::vector<int> got = in_parallel(items, 0, [&](int item) {
      const auto i = static_cast<std::size_t>(item);
      if (item > 9) {
        while (!nine.load()) std::this_thread::yield();
      }
      if (first.past(i)) return -1;
      worked.fetch_add(1);
      const bool passes = item == 9 || item == 20 || item == 41;
      if (passes) first.found(i);
      if (item == 9) nine.store(true);
      return passes ? 1 : 0;
    });
    EXPECT_EQ(std::ranges::find(got, 1) - got.begin(), 9);
    EXPECT_EQ(std::count(got.begin(), got.begin() + 9, 0), 9);
    EXPECT_EQ(worked.load(), 10);
  }
}

TEST(Runner, ACallerWaitingOnItsHelpersWorksTheCallsMadeInsideTheirItems) {
  // Two threads: the caller's own item ends at once and the worker's item makes a call whose
  // items, on the worker, wait until the caller has worked one of them. Waiting idle for its
  // helper, the caller would leave the worker waiting to the deadline.
  const run::Pose machine(2);
  const run::Crew crew(0);
  const std::string caller = thread_name();
  std::atomic<bool> worker_in{false};
  std::atomic<bool> caller_helped{false};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const std::vector<std::vector<int>> got = in_parallel(numbers(2), 2, [&](int item) {
    if (item == 0) {
      while (!worker_in.load() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
      }
      return std::vector<int>{};
    }
    worker_in.store(true);
    return in_parallel(numbers(16), 0, [&](int inner) {
      if (thread_name() == caller) {
        caller_helped.store(true);
      } else {
        while (!caller_helped.load() && std::chrono::steady_clock::now() < deadline) {
          std::this_thread::yield();
        }
      }
      return inner * 3;
    });
  });
  EXPECT_TRUE(worker_in.load()) << "the second item went to the worker";
  EXPECT_TRUE(caller_helped.load());
  ASSERT_EQ(got.size(), 2u);
  std::vector<int> want;
  for (int k = 0; k < 16; ++k) want.push_back(k * 3);
  EXPECT_EQ(got[1], want);
}

}  // namespace
}  // namespace layout
