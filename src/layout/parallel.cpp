#include "layout/parallel.hpp"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cassert>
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
  // Under the crew's lock: the crew's workers inside this call, and how many may join it.
  std::size_t helping = 0;
  std::size_t helpers = 0;

  void loop() {
    for (;;) {
      if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
      // Nothing is published through the counter: the starts and joins order everything else.
      const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= items) return;
      work(context, i);
    }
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

// A crew's shared state: the calls open for its workers to help with.
struct run::Crew::Shared {
  std::mutex lock;
  std::condition_variable work_came;  // a call opened, or the crew ends
  std::condition_variable call_done;  // a worker left a call
  std::vector<Call*> open;
  std::vector<pthread_t> workers;
  std::size_t wanted = 0;  // workers to start on the first call that needs them
  bool started = false;
  bool ending = false;
};

namespace {

thread_local run::Crew::Shared* CREW = nullptr;

void* crew_worker(void* arg) {
  name_worker();
  run::Crew::Shared& crew = *static_cast<run::Crew::Shared*>(arg);
  CREW = &crew;
  std::unique_lock hold(crew.lock);
  for (;;) {
    crew.work_came.wait(hold, [&] {
      return crew.ending ||
             std::ranges::any_of(crew.open, [](const Call* c) { return c->helping < c->helpers; });
    });
    const auto at =
        std::ranges::find_if(crew.open, [](const Call* c) { return c->helping < c->helpers; });
    if (at == crew.open.end()) break;  // ending, nothing left to help with
    Call& call = **at;
    ++call.helping;
    hold.unlock();
    use_drafts_share(call.drafts);
    use_rolls_share(call.rolls);
    STOP = call.stop;
    call.loop();
    STOP = nullptr;
    use_rolls_share(nullptr);
    use_drafts_share(nullptr);
    hold.lock();
    // Every item is taken: nobody else need join it.
    std::erase(crew.open, &call);
    --call.helping;
    crew.call_done.notify_all();
  }
  hold.unlock();
  // What the worker memoised for the search dies with the crew.
  forget_call();
  CREW = nullptr;
  alive.fetch_sub(1, std::memory_order_relaxed);
  return nullptr;
}

// Works the call with the crew's idle workers helping; gives back once every item is done.
void crew_call(run::Crew::Shared& crew, Call& call, std::size_t threads) {
  {
    const std::lock_guard hold(crew.lock);
    if (!crew.started) {
      crew.started = true;
      start_workers(crew.wanted, crew_worker, &crew, crew.workers);
    }
    call.helpers = threads - 1;
    crew.open.push_back(&call);
  }
  crew.work_came.notify_all();
  call.loop();
  std::unique_lock hold(crew.lock);
  std::erase(crew.open, &call);
  // The slots the helpers wrote are published by the lock they leave under.
  crew.call_done.wait(hold, [&] { return call.helping == 0; });
}

}  // namespace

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
  }
  made_->work_came.notify_all();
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
