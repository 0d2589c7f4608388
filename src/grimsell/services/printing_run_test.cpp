// The worker whose newest request wins: a stale answer is never handed over, a request replaced
// before it starts never runs, a worker outlives its window safely, and held requests run only
// when the caller says. The threaded cases wait on promises, never on the clock.
#include "grimsell/services/printing_run.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>

namespace grimsell {
namespace {

// A task that says it started, then waits to be let go before it answers.
struct Gate {
  std::promise<void> started;
  std::promise<void> go;
  std::shared_future<void> go_seen = go.get_future().share();
};

TEST(NewestWork, HeldRequestsRunOnlyWhenAskedAndAReplacedOneNeverRuns) {
  Newest<std::string> works(WorkRuns::Held);
  int ran = 0;
  works.ask([&] {
    ++ran;
    return std::string("first");
  });
  EXPECT_TRUE(works.held());
  EXPECT_FALSE(works.take()) << "nothing is made until the caller runs it";
  works.ask([&] {
    ++ran;
    return std::string("second");
  });
  EXPECT_TRUE(works.run_held());
  EXPECT_FALSE(works.run_held()) << "the first was replaced before it started";
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(works.take(), "second");
  EXPECT_FALSE(works.take()) << "an answer is handed over once";
  EXPECT_FALSE(works.busy());
}

TEST(NewestWork, InlineRequestsAreAnsweredInsideAsk) {
  Newest<int> works(WorkRuns::Inline);
  works.ask([] { return 7; });
  EXPECT_EQ(works.take(), 7);
}

// The first request is being made on the thread when the second is asked: its answer is
// dropped when it ends, and the second's is the one handed over.
TEST(NewestWork, AnAnswerOfAStaleRequestIsNeverHandedOver) {
  Newest<std::string> works(WorkRuns::Threaded);
  auto gate = std::make_shared<Gate>();
  auto woken = std::make_shared<std::promise<void>>();
  auto wakes = std::make_shared<std::atomic<int>>(0);
  works.ask(
      [gate] {
        gate->started.set_value();
        gate->go_seen.wait();
        return std::string("stale");
      },
      [wakes] { ++*wakes; });
  gate->started.get_future().wait();
  works.ask([] { return std::string("newest"); },
            [wakes, woken] {
              ++*wakes;
              woken->set_value();
            });
  EXPECT_FALSE(works.take()) << "the newest isn't made yet";
  gate->go.set_value();
  woken->get_future().wait();
  EXPECT_EQ(works.take(), "newest");
  EXPECT_EQ(*wakes, 1) << "the stale answer woke nobody";
}

// The window goes while its request is being made: the task owns what it reads and finishes on
// its own, and its answer goes nowhere.
TEST(NewestWork, AWorkerOutlivesItsWindowSafely) {
  auto gate = std::make_shared<Gate>();
  auto finished = std::make_shared<std::promise<void>>();
  std::future<void> done = finished->get_future();
  {
    Newest<std::string> works(WorkRuns::Threaded);
    works.ask([gate, owned = std::make_shared<std::string>("the job's copy"), finished] {
      gate->started.set_value();
      gate->go_seen.wait();
      std::string out = *owned + ", made";
      finished->set_value();
      return out;
    });
    gate->started.get_future().wait();
  }
  gate->go.set_value();
  done.wait();
}

// A window that forgets what it asked takes nothing of it.
TEST(NewestWork, ForgottenRequestsAnswerNothing) {
  Newest<int> works(WorkRuns::Held);
  works.ask([] { return 1; });
  works.forget();
  EXPECT_FALSE(works.run_held());
  works.ask([] { return 2; });
  EXPECT_TRUE(works.run_held());
  works.forget();
  EXPECT_FALSE(works.take());
}

}  // namespace
}  // namespace grimsell
