/*
 * Reads job rows on a worker thread, on the asking thread or when told to, and hands them out
 * once. `ask` numbers a request and leaves it in `waiting_`; `work` or `run_held` moves its number
 * to `busy_`, `serve` reads it into `done_`, and `take` empties that. Rows count only while their
 * number equals `newest_`. `lock_` guards this state and `cache_lock_` the row cache; the two are
 * never held together, so `take` doesn't wait for a read.
 */
#include "app/listing_worker.hpp"

#include <pthread.h>

#include "layout/parallel.hpp"

#include <system_error>
#include <utility>

namespace app::jobs {

ListingWorker::ListingWorker(Run run, std::function<void()> wake)
    : run_(run), wake_(std::move(wake)) {}

ListingWorker::~ListingWorker() {
  {
    const std::lock_guard hold(lock_);
    // Set under the lock so that the worker can't check it, miss the notification and then sleep
    // for good, which would hang the join.
    quit_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void ListingWorker::run(Run how, std::function<void()> wake) {
  const std::lock_guard hold(lock_);
  run_ = how;
  wake_ = std::move(wake);
}

std::vector<JobRow> ListingWorker::read(const std::filesystem::path& folder,
                                        const job::settings::Settings& settings) {
  const std::lock_guard hold(cache_lock_);
  return list_jobs_kept(folder, settings, cache_);
}

void ListingWorker::ask(std::filesystem::path folder, job::settings::Settings settings) {
  std::unique_lock hold(lock_);
  done_.reset();
  if (run_ == Run::Thread && !thread_.joinable()) {
    try {
      thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "home-list");
        // Each row lays its job's carpet out, a large job's on every core for a while: read
        // while a job window starts, or beside the home screen, the window's thread goes first.
        layout::run::give_way();
        work();
      });
    } catch (const std::system_error&) {
      // No thread: this ask, and the later ones, are read here.
      run_ = Run::Inline;
    }
  }
  Ask ask{++newest_, std::move(folder), std::move(settings)};
  if (run_ == Run::Inline) {
    waiting_.reset();
    // Set before the lock is released, so that `asked` and `wait` on another thread see this ask
    // while it is read.
    busy_ = ask.number;
    hold.unlock();
    (void)serve(std::move(ask));
    return;
  }
  waiting_ = std::move(ask);
  hold.unlock();
  changed_.notify_all();
}

bool ListingWorker::run_held() {
  std::unique_lock hold(lock_);
  if (run_ != Run::Held || !waiting_) return false;
  Ask ask = std::move(*waiting_);
  waiting_.reset();
  busy_ = ask.number;
  hold.unlock();
  (void)serve(std::move(ask));
  return true;
}

std::function<void()> ListingWorker::serve(Ask ask) {
  std::vector<JobRow> rows = read(ask.folder, ask.settings);
  std::function<void()> wake;
  {
    const std::lock_guard hold(lock_);
    busy_ = 0;
    if (ask.number == newest_) {
      done_ = Done{ask.number, std::move(rows)};
      // Copied under the lock but called by `work` after it is released, since a wake that calls
      // `take` would otherwise block on `lock_`.
      wake = wake_;
    }
  }
  changed_.notify_all();
  return wake;
}

std::vector<JobRow> ListingWorker::list_now(const std::filesystem::path& folder,
                                            const job::settings::Settings& settings) {
  {
    const std::lock_guard hold(lock_);
    // Takes a number without making an ask: if ask 4 is being read, `newest_` becomes 5 and
    // `serve` drops the rows of 4.
    ++newest_;
    waiting_.reset();
    done_.reset();
  }
  changed_.notify_all();
  return read(folder, settings);
}

std::optional<std::vector<JobRow>> ListingWorker::take() {
  const std::lock_guard hold(lock_);
  if (!done_ || done_->number != newest_) return std::nullopt;
  std::vector<JobRow> rows = std::move(done_->rows);
  done_.reset();
  return rows;
}

bool ListingWorker::asked() const {
  const std::lock_guard hold(lock_);
  return (waiting_ && waiting_->number == newest_) || busy_ == newest_ ||
         (done_ && done_->number == newest_);
}

void ListingWorker::wait() const {
  std::unique_lock hold(lock_);
  changed_.wait(hold, [&] { return (!waiting_ || run_ == Run::Held) && busy_ == 0; });
}

void ListingWorker::work() {
  for (;;) {
    Ask ask;
    {
      std::unique_lock hold(lock_);
      changed_.wait(hold, [&] { return quit_ || waiting_.has_value(); });
      // Checked before the ask is taken, so one still waiting is dropped at the end instead of
      // read.
      if (quit_) return;
      ask = std::move(*waiting_);
      waiting_.reset();
      busy_ = ask.number;
    }
    if (const std::function<void()> wake = serve(std::move(ask))) wake();
  }
}

}  // namespace app::jobs
