// Work too slow for a frame (the printed set, the quote's own layout), done on a worker thread
// while the window keeps drawing. The window copies what the work reads into the task, asks for
// it, and takes the answer whole in a later frame; only the newest request's answer is ever
// handed over: an older one still waiting is dropped before it starts, and one already running
// is dropped when it ends. A window that goes away lets its worker finish and drop the answer
// (the task owns everything it reads), so closing a job never waits and never frees what a
// worker uses.
//
// How the work runs is chosen per worker: on a detached "print" thread (the program), inline
// inside `ask` (headless screen tests, so a frame builds as it always did), or held until the
// caller runs it on its own thread (`run_held`: tests and benchmarks that look between the
// request and the answer, never sleeping or racing).
#pragma once

#include "grimsell/services/printing.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/plan.hpp"
#include "report/page.hpp"
#include "solve/records.hpp"

#include <pthread.h>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {

enum class WorkRuns : std::uint8_t { Threaded, Inline, Held };
// How new workers run: threaded unless a test executable said otherwise.
void default_work_runs(WorkRuns runs);
WorkRuns default_work_runs();

// Starts `run` on a detached thread named `name`; false when no thread could be had.
bool start_detached(const char* name, std::function<void()> run);

// One worker whose newest request wins; `Out` is handed to the window whole.
template <class Out>
class Newest {
public:
  using Task = std::function<Out()>;

  // `name`: the thread's, as a debugger lists it.
  explicit Newest(WorkRuns runs = default_work_runs(), const char* name = "print")
      : runs_(runs), name_(name) {}
  Newest(const Newest&) = delete;
  Newest& operator=(const Newest&) = delete;
  // Whatever is still running finishes on its own thread and is dropped.
  ~Newest() { forget(); }

  WorkRuns runs() const { return runs_; }

  // Asks for `task`'s answer; `wake` (when given) is called from the worker once the answer is
  // ready, to ask the window for a frame. An answer of an earlier request is no longer handed
  // over; a request still waiting to start is dropped unrun.
  void ask(Task task, std::function<void()> wake = {}) {
    std::unique_lock held(shared_->lock);
    const std::uint64_t ticket = ++shared_->newest;
    shared_->done.reset();
    shared_->waiting = Waiting{ticket, std::move(task), std::move(wake)};
    if (runs_ == WorkRuns::Held) return;
    if (runs_ == WorkRuns::Threaded && !shared_->running) {
      shared_->running = true;
      held.unlock();
      if (start_detached(name_, [shared = shared_] { drain(*shared); })) return;
      held.lock();
      shared_->running = false;
      runs_ = WorkRuns::Inline;  // no thread to be had: the window does the work from now on
    }
    if (runs_ == WorkRuns::Inline) {
      held.unlock();
      run_held();
    }
  }

  // The newest request's answer once it is ready, taken; none while it is being made.
  std::optional<Out> take() {
    const std::lock_guard held(shared_->lock);
    return std::exchange(shared_->done, std::nullopt);
  }

  // A request is asked and its answer not yet taken.
  bool busy() const {
    const std::lock_guard held(shared_->lock);
    return shared_->waiting || shared_->working || shared_->done;
  }
  // A held request waits for `run_held`.
  bool held() const {
    const std::lock_guard held(shared_->lock);
    return shared_->waiting.has_value() && runs_ == WorkRuns::Held;
  }

  // Runs the waiting request here, on the caller's thread; false when none waits.
  bool run_held() { return run_one(*shared_); }

  // No answer of anything asked so far is handed over.
  void forget() {
    const std::lock_guard held(shared_->lock);
    ++shared_->newest;
    shared_->waiting.reset();
    shared_->done.reset();
  }

private:
  struct Waiting {
    std::uint64_t ticket = 0;
    Task task;
    std::function<void()> wake;
  };
  struct Shared {
    mutable std::mutex lock;
    std::uint64_t newest = 0;        // the ticket of the last request
    std::optional<Waiting> waiting;  // asked, not started
    bool working = false;            // a request is being made
    bool running = false;            // a thread drains the requests
    std::optional<Out> done;         // the newest request's answer, not yet taken
  };

  static bool run_one(Shared& shared) {
    std::optional<Waiting> next;
    {
      const std::lock_guard held(shared.lock);
      next = std::exchange(shared.waiting, std::nullopt);
      if (!next) return false;
      shared.working = true;
    }
    std::optional<Out> out;
    try {
      out.emplace(next->task());
    } catch (...) {
      // A task that throws answers nothing; the next request starts afresh.
    }
    bool wanted = false;
    {
      const std::lock_guard held(shared.lock);
      shared.working = false;
      if (out && next->ticket == shared.newest) {
        shared.done = std::move(out);
        wanted = true;
      }
    }
    if (wanted && next->wake) next->wake();
    return true;
  }

  // The thread's loop: the requests one after another until none waits.
  static void drain(Shared& shared) {
    for (;;) {
      if (run_one(shared)) continue;
      const std::lock_guard held(shared.lock);
      if (shared.waiting) continue;
      shared.running = false;
      return;
    }
  }

  WorkRuns runs_;
  const char* name_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// What the printed set is made from, copied on the window's thread: the worker reads nothing
// the window can change meanwhile. The measure-sheet store is shared with the window, under its
// lock.
struct PrintInputs {
  job::Job job;
  plan::Plan plan;  // the print plan
  std::vector<solve::SolvedFlight> flights;
  plan::draw::Mode mode = plan::draw::Mode::Running;
  std::string date;
  report::Pages pages = report::Pages::All;
  job::settings::Values values;
  std::optional<SheetKey> sheet;
  std::shared_ptr<SheetPicture> sheet_picture;
  std::optional<report::ShopHead> head;
};

// The printed set, or why not; and the note when the measure sheet had to be left out.
using PrintSaid =
    std::pair<std::expected<report::PrintSet, std::string>, std::optional<std::string>>;

// The printed set made from the inputs, on any thread: the measure sheet's picture taken from
// the store or prepared into it, then the set built.
PrintSaid print_set_of(const PrintInputs& in);

}  // namespace grimsell
