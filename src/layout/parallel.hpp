// The layout search's work runner: fans a list of independent tries out over worker threads that
// live for one call only and hands the results back in item order, so a caller gets exactly the
// list it would get working the items one after another. Which thread works which item depends on
// timing; the answer never does, whatever the number of threads or starts the system refuses.
//
// Workers are named "layout-draft" and start with empty memo tables of their own; each empties
// them (`forget_call`) after its last item; they use the caller's shared memos of drafted splits
// and of roll lengths, if it has them (memo.hpp). The caller works too, as the last of the n
// threads, and its memo tables are left alone. A fault inside a work item is a crash for the crash
// hook, so nothing is carried back: the runner joins every worker it started and takes no lock.
//
// A search can be stopped from outside (`run::Watch`): once the watched flag is set, the runner
// hands out no more items and the search gives up early. What a stopped search returns is
// unfinished and must be thrown away whole; `run::stopped()` tells the caller so.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace layout {

struct Call;

// The processors the process may run on (its affinity mask), 1 when that can't be told; or the
// count a test posed.
std::size_t processors();

// The threads a call works on: min(items, count), the count being min(processors, 8) when 0.
std::size_t thread_count(std::size_t items, std::size_t count, std::size_t processors);

namespace run {

// Lowers the calling thread's scheduling priority (its nice value, by 10 up to the least), for a
// thread that runs long work in the background of a window: the threads it starts afterwards
// (a crew's workers among them) start with the same. While the work keeps every core busy the
// window's own thread then still gets its frames drawn first. Nothing happens where the system
// refuses.
void give_way();

// Calls `work(context, i)` for every i below `items` on `threads` threads (the caller one of
// them), each index once. With fewer than two threads, in order on the caller's thread.
void indexes(std::size_t items, std::size_t threads, void (*work)(void*, std::size_t),
             void* context);

// What the runner has done since the process started: workers started, and the most worker
// threads alive at once (every call's, nested calls added up). Benchmarks and tests read them.
struct Tally {
  std::size_t started = 0;
  std::size_t peak = 0;
};
Tally tally();

// While one lives, the runner's calls on this thread (and nested calls on the crew's own
// workers) are helped by one crew of at most min(processors, 8) - 1 workers (`threads` - 1 when
// not 0), started on the first call that needs them and joined when the crew dies, instead of
// workers started for each call. A crew's worker keeps its memo tables from item to item and call
// to call, so the many small calls of one search don't each begin with empty tables, and empties
// them when the crew dies. A caller whose items are all taken works, while its helpers finish
// theirs, items of the calls made as deep as its own or deeper (those its helpers' items make
// among them) rather than wait idle; a crew's thread idle or waiting spins a few microseconds
// before it sleeps, the search's calls being many and short. The answer is the same as without a
// crew. Made where a crew is already in use, or for one thread, it does nothing.
class Crew {
public:
  explicit Crew(std::size_t threads);
  ~Crew();
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  struct Shared;

private:
  Shared* made_ = nullptr;
};

// For a thread working an item of a crew's call that must wait on another thread's answer:
// works one item of an open call as deep as the call that made its own or deeper, but never of
// a call made outside any item, if the crew has one that may be joined, rather than sit idle.
// Whether it worked one; false outside a crew.
bool help_one();

// While one lives, this thread and every worker the runner starts for it (nested runs too) watch
// `stop`: once it is set, `stopped()` answers true and the runner starts no more items. Made
// where a flag is already watched, it leaves that one in place and does nothing.
class Watch {
public:
  explicit Watch(const std::atomic<bool>* stop);
  ~Watch();
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

private:
  bool made_ = false;
};

// The first item, in item order, known to end a scan that keeps the first item passing a test,
// when the scan's items are worked side by side: each item's work says `found` when its item
// passes, and an item starting `past` the first found may be left unworked, since the scan stops
// before it whatever it gives. Every item before the first passing one is worked on any number of
// threads, so the scan keeps what working its items in order keeps.
class Earliest {
public:
  explicit Earliest(std::size_t items) : at_(items) {}
  void found(std::size_t item) {
    std::size_t seen = at_.load(std::memory_order_relaxed);
    while (item < seen && !at_.compare_exchange_weak(seen, item, std::memory_order_relaxed)) {}
  }
  bool past(std::size_t item) const { return item > at_.load(std::memory_order_relaxed); }

private:
  std::atomic<std::size_t> at_;
};

// Whether the flag this thread watches is set: the search under way was called off.
bool stopped();
// Sets the peak back to the workers alive now, so a benchmark can measure one stretch.
void reset_peak();

// A machine for tests: while one lives, `processors()` answers `count` (0 = ask the system) and,
// with `refuse` set, every worker start is refused as if the system had no threads left. One at a
// time, process-wide, so nested calls on workers see it too.
class Pose {
public:
  explicit Pose(std::size_t count, bool refuse = false);
  ~Pose();
  Pose(const Pose&) = delete;
  Pose& operator=(const Pose&) = delete;

private:
  std::size_t count_before_;
  bool refuse_before_;
};

}  // namespace run

// One result per item, result i of item i. `count` 0 lets the runner choose (at most 8).
template <typename Item, typename Work>
auto in_parallel(std::span<const Item> items, std::size_t count, Work&& work)
    -> std::vector<std::invoke_result_t<Work&, const Item&>> {
  using Result = std::invoke_result_t<Work&, const Item&>;
  // One slot per item, each written by the one thread that took its index; the joins publish
  // them, so the slots need no lock and come out in item order.
  std::vector<std::optional<Result>> slots(items.size());
  struct Context {
    std::span<const Item> items;
    Work& work;
    std::vector<std::optional<Result>>& slots;
  } context{items, work, slots};
  run::indexes(
      items.size(), thread_count(items.size(), count, processors()),
      [](void* c, std::size_t i) {
        Context& at = *static_cast<Context*>(c);
        at.slots[i].emplace(at.work(at.items[i]));
      },
      &context);
  std::vector<Result> results;
  results.reserve(slots.size());
  // An item left unworked by a stopped search stands as an empty result; the caller throws the
  // whole search away.
  for (std::optional<Result>& slot : slots) results.push_back(slot ? std::move(*slot) : Result{});
  return results;
}

template <typename Item, typename Work>
auto in_parallel(const std::vector<Item>& items, std::size_t count, Work&& work) {
  return in_parallel(std::span<const Item>(items), count, std::forward<Work>(work));
}

}  // namespace layout
