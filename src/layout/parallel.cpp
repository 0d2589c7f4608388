#include "layout/parallel.hpp"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>

#include "layout/memo.hpp"

namespace layout {
namespace {

std::atomic<std::size_t> posed_count{0};
std::atomic<bool> posed_refuse{false};

std::atomic<std::size_t> started{0};
std::atomic<std::size_t> alive{0};
std::atomic<std::size_t> peak{0};

// The flag this thread watches, handed to the workers the runner starts for it.
thread_local const std::atomic<bool>* STOP = nullptr;

// The depth of the call whose item this thread works (0 outside any), so that the calls made
// from it know theirs.
thread_local std::size_t DEPTH = 0;

}  // namespace

// The state one call shares with its workers: read only but for the next-item counter. Named
// outside this file's unnamed namespace because the crew's shared state, declared in the header,
// holds calls.
struct Call {
  std::size_t items = 0;
  void (*work)(void*, std::size_t) = nullptr;
  void* context = nullptr;
  std::atomic<std::size_t> next{0};
  // The caller's shared memos of drafted splits and roll lengths, which its workers use too.
  DraftShare* drafts = nullptr;
  RollShare* rolls = nullptr;
  const std::atomic<bool>* stop = nullptr;
  // How deep among calls made from items of other calls: 1 for a call made outside any item.
  std::size_t depth = 1;
  // Under the crew's lock: the crew's threads inside this call, and how many may join it.
  std::size_t helping = 0;
  std::size_t helpers = 0;

  bool stopping() const { return stop != nullptr && stop->load(std::memory_order_relaxed); }

  // Works one item; false when every item is taken or the call was stopped.
  bool step() {
    if (stopping()) return false;
    // Nothing is published through the counter: the starts and joins order everything else.
    const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
    if (i >= items) return false;
    const std::size_t outer = DEPTH;
    DEPTH = depth;
    work(context, i);
    DEPTH = outer;
    return true;
  }

  void loop() {
    while (step()) {}
  }

  // Whether a thread of the crew may join now: items left and room for one more.
  bool open_to_help() const {
    return helping < helpers && !stopping() && next.load(std::memory_order_relaxed) < items;
  }
};

namespace {

// A worker names itself before it works anything: named by its starter after the start, it
// could work an item, and read its own name, before the name was set or while it was written.
void name_worker() { pthread_setname_np(pthread_self(), "layout-draft"); }

void* worker(void* arg) {
  name_worker();
  Call& call = *static_cast<Call*>(arg);
  use_drafts_share(call.drafts);
  use_rolls_share(call.rolls);
  STOP = call.stop;
  call.loop();
  STOP = nullptr;
  use_rolls_share(nullptr);
  use_drafts_share(nullptr);
  // The thread's memo tables die with it; emptying them first keeps the rule that a worker
  // leaves nothing memoised behind, whatever the thread library does with its storage.
  forget_call();
  alive.fetch_sub(1, std::memory_order_relaxed);
  return nullptr;
}

void count_start() {
  started.fetch_add(1, std::memory_order_relaxed);
  const std::size_t now = alive.fetch_add(1, std::memory_order_relaxed) + 1;
  std::size_t seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {}
}

// Starts `count` workers running `body(arg)` into `out`, counted. A refused start is skipped:
// the caller and the other workers take its share.
void start_workers(std::size_t count, void* (*body)(void*), void* arg,
                   std::vector<pthread_t>& out) {
  if (posed_refuse.load(std::memory_order_relaxed)) return;
  out.reserve(out.size() + count);
  for (std::size_t k = 0; k < count; ++k) {
    count_start();
    pthread_t id;
    if (pthread_create(&id, nullptr, body, arg) != 0) {
      started.fetch_sub(1, std::memory_order_relaxed);
      alive.fetch_sub(1, std::memory_order_relaxed);
      continue;
    }
    out.push_back(id);
  }
}

}  // namespace

// A crew's shared state: the calls open for its threads to help with.
struct run::Crew::Shared {
  std::mutex lock;
  // A call opened, a thread left a call, or the crew ends: what every thread of the crew that
  // has nothing to do sleeps on, workers and waiting callers alike.
  std::condition_variable stirred;
  std::vector<Call*> open;
  std::vector<pthread_t> workers;
  std::size_t wanted = 0;  // workers to start on the first call that needs them
  std::size_t sleeping = 0;
  bool started = false;
  std::atomic<bool> ending{false};
  // Bumped on every call opened and every thread leaving a call, so that a thread spinning
  // before it sleeps sees a change without taking the lock.
  std::atomic<std::size_t> stirs{0};

  // Under the lock: wakes the sleepers, if any, after a change.
  bool stir() {
    stirs.fetch_add(1, std::memory_order_release);
    return sleeping > 0;
  }

  // Under the lock: the first open call at `depth` or deeper that a thread may join.
  Call* to_help(std::size_t depth) const {
    const auto at = std::ranges::find_if(
        open, [&](const Call* c) { return c->depth >= depth && c->open_to_help(); });
    return at == open.end() ? nullptr : *at;
  }

  // Outside the lock: spins a little while for a change, since the search's calls are many and
  // short and a thread gone to sleep takes long to wake, next to an item's work.
  void spin_for_stir(std::size_t seen) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
    for (unsigned k = 1;; ++k) {
      if (stirs.load(std::memory_order_acquire) != seen || ending.load(std::memory_order_relaxed))
        return;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
      if (k % 64 == 0 && std::chrono::steady_clock::now() >= until) return;
    }
  }

  // Under the lock: spins a little while outside it for a change, then sleeps until `ready`.
  template <class Ready>
  void rest(std::unique_lock<std::mutex>& hold, Ready ready) {
    const std::size_t seen = stirs.load(std::memory_order_acquire);
    hold.unlock();
    spin_for_stir(seen);
    hold.lock();
    if (ready()) return;
    ++sleeping;
    stirred.wait(hold, ready);
    --sleeping;
  }
};

namespace {

thread_local run::Crew::Shared* CREW = nullptr;

// Works items of `call` on this thread with its memos and stop flag, restoring this thread's own
// after; `one` works a single item. Called without the crew's lock, with the thread counted in
// `call.helping`.
void help(Call& call, bool one) {
  DraftShare* const drafts = drafts_share();
  RollShare* const rolls = rolls_share();
  const std::atomic<bool>* const stop = STOP;
  use_drafts_share(call.drafts);
  use_rolls_share(call.rolls);
  STOP = call.stop;
  if (one) {
    call.step();
  } else {
    call.loop();
  }
  STOP = stop;
  use_rolls_share(rolls);
  use_drafts_share(drafts);
}

// Works one item of `other` and leaves it, under the crew's lock as it is taken and given back.
void help_one_of(run::Crew::Shared& crew, Call& other, std::unique_lock<std::mutex>& hold) {
  ++other.helping;
  hold.unlock();
  help(other, true);
  hold.lock();
  --other.helping;
  if (crew.stir()) crew.stirred.notify_all();
}

void* crew_worker(void* arg) {
  name_worker();
  run::Crew::Shared& crew = *static_cast<run::Crew::Shared*>(arg);
  CREW = &crew;
  std::unique_lock hold(crew.lock);
  for (;;) {
    if (Call* const call = crew.to_help(0)) {
      ++call->helping;
      hold.unlock();
      help(*call, false);
      hold.lock();
      // Every item is taken: nobody else need join it.
      std::erase(crew.open, call);
      --call->helping;
      if (crew.stir()) crew.stirred.notify_all();
      continue;
    }
    if (crew.ending) break;
    crew.rest(hold, [&] { return crew.ending || crew.to_help(0) != nullptr; });
  }
  hold.unlock();
  // What the worker memoised for the search dies with the crew.
  forget_call();
  CREW = nullptr;
  alive.fetch_sub(1, std::memory_order_relaxed);
  return nullptr;
}

// Works the call with the crew's idle threads helping; gives back once every item is done. While
// its helpers finish their last items, the caller works items of the calls made as deep or
// deeper, one at a time, rather than sit idle: most of those are what its helpers' own items
// wait on, and none is a whole try of a shallower call that would keep it from its own answer.
void crew_call(run::Crew::Shared& crew, Call& call, std::size_t threads) {
  bool start = false;
  {
    const std::lock_guard hold(crew.lock);
    start = !crew.started;
    crew.started = true;
    call.helpers = threads - 1;
    crew.open.push_back(&call);
    if (crew.stir()) crew.stirred.notify_all();
  }
  // Started outside the lock, with the call already open: started under it, each worker waited
  // for the last to be started before it could take an item. Only this thread touches the list of
  // workers until the crew dies.
  if (start) start_workers(crew.wanted, crew_worker, &crew, crew.workers);
  call.loop();
  std::unique_lock hold(crew.lock);
  std::erase(crew.open, &call);
  const auto ready = [&] { return call.helping == 0 || crew.to_help(call.depth) != nullptr; };
  // The slots the helpers wrote are published by the lock they leave under.
  while (call.helping != 0) {
    if (Call* const other = crew.to_help(call.depth)) {
      help_one_of(crew, *other, hold);
      continue;
    }
    crew.rest(hold, ready);
  }
}

}  // namespace

bool run::help_one() {
  if (CREW == nullptr) return false;
  run::Crew::Shared& crew = *CREW;
  std::unique_lock hold(crew.lock);
  // A wait on another's answer is short: no item there is larger than the one that made the call
  // whose item this thread works, and most are the size of its own. Never an item of a call made
  // outside any item, which may be a whole search (a held room's run, a carpet's layout): its
  // thread would hold its own work back until that search was done.
  Call* const other = crew.to_help(std::max<std::size_t>(DEPTH, 3) - 1);
  if (other == nullptr) return false;
  help_one_of(crew, *other, hold);
  return true;
}

std::size_t processors() {
  if (const std::size_t posed = posed_count.load(std::memory_order_relaxed)) return posed;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int n = CPU_COUNT(&set);
  return n > 0 ? static_cast<std::size_t>(n) : 1;
}

std::size_t thread_count(std::size_t items, std::size_t count, std::size_t processors) {
  const std::size_t threads = count != 0 ? count : std::min<std::size_t>(processors, 8);
  return std::min(items, threads);
}

namespace run {

void give_way() {
  // On Linux a thread's nice value is its own: PRIO_PROCESS with a thread's id sets that thread.
  const auto self = static_cast<id_t>(gettid());
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, self);
  if (now == -1 && errno != 0) return;
  (void)setpriority(PRIO_PROCESS, self, std::min(now + 10, 19));
}

void indexes(std::size_t items, std::size_t threads, void (*work)(void*, std::size_t),
             void* context) {
  if (threads <= 1) {
    for (std::size_t i = 0; i < items && !stopped(); ++i) work(context, i);
    return;
  }
  Call call;
  call.items = items;
  call.work = work;
  call.context = context;
  call.drafts = drafts_share();
  call.rolls = rolls_share();
  call.stop = STOP;
  call.depth = DEPTH + 1;
  if (CREW != nullptr) {
    crew_call(*CREW, call, threads);
    return;
  }
  std::vector<pthread_t> workers;
  start_workers(threads - 1, worker, &call, workers);
  call.loop();
  for (const pthread_t id : workers) {
    [[maybe_unused]] const int joined = pthread_join(id, nullptr);
    assert(joined == 0 && "a layout worker could not be joined");
  }
}

Tally tally() {
  return {started.load(std::memory_order_relaxed), peak.load(std::memory_order_relaxed)};
}

Crew::Crew(std::size_t threads) {
  if (CREW != nullptr) return;
  const std::size_t n =
      thread_count(std::numeric_limits<std::size_t>::max(), threads, processors());
  if (n <= 1) return;
  made_ = new Shared;
  made_->wanted = n - 1;
  CREW = made_;
}

Crew::~Crew() {
  if (made_ == nullptr) return;
  {
    const std::lock_guard hold(made_->lock);
    made_->ending = true;
    made_->stir();
  }
  made_->stirred.notify_all();
  for (const pthread_t id : made_->workers) {
    [[maybe_unused]] const int joined = pthread_join(id, nullptr);
    assert(joined == 0 && "a layout worker could not be joined");
  }
  CREW = nullptr;
  delete made_;
}

Watch::Watch(const std::atomic<bool>* stop) {
  if (STOP != nullptr) return;
  STOP = stop;
  made_ = true;
}

Watch::~Watch() {
  if (made_) STOP = nullptr;
}

bool stopped() { return STOP != nullptr && STOP->load(std::memory_order_relaxed); }

void reset_peak() { peak.store(alive.load(std::memory_order_relaxed), std::memory_order_relaxed); }

Pose::Pose(std::size_t count, bool refuse)
    : count_before_(posed_count.exchange(count)), refuse_before_(posed_refuse.exchange(refuse)) {}

Pose::~Pose() {
  posed_count.store(count_before_);
  posed_refuse.store(refuse_before_);
}

}  // namespace run
}  // namespace layout
