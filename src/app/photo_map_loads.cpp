#include "app/photo_map_loads.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <utility>

namespace app::photo_map {

// What a loading thread shares with the window: the newest ticket, the result waiting to be
// taken, the waker, and which loads have ended. A thread holds it by a shared pointer and never
// reaches into the `Loads` itself.
struct Loads::Shared {
  std::mutex mutex;
  std::uint64_t newest = 0;
  std::optional<Arrived> ready;
  std::function<void()> wake;
  std::vector<std::uint64_t> ended;
  // Pictures being freed (`discard`); a load waits for them to be given back before it begins,
  // so that the memory of two photos is never held at once.
  std::size_t discarding = 0;
  std::condition_variable_any freed;

  // Keeps a finished load's result when it is still the newest and wasn't stopped; otherwise
  // it is dropped here, its pixels freed on the loading thread outside the lock.
  void finish(std::uint64_t ticket, LoadResult result, bool stopped) {
    std::function<void()> waker;
    LoadResult dropped;
    {
      std::lock_guard lock(mutex);
      ended.push_back(ticket);
      if (ticket == newest && !stopped) {
        ready = Arrived{ticket, std::move(result)};
        waker = wake;
      } else {
        dropped = std::move(result);
      }
    }
    if (waker) waker();
  }
};

Loads::Loads(Runs runs) : runs_(runs), shared_(std::make_shared<Shared>()) {}

Loads::~Loads() {
  for (auto& r : threads_) r.thread.request_stop();
  threads_.clear();  // each jthread joins
}

void Loads::set_wake(std::function<void()> wake) {
  std::lock_guard lock(shared_->mutex);
  shared_->wake = std::move(wake);
}

void Loads::cancel() {
  reap();
  for (auto& r : threads_) r.thread.request_stop();
  for (auto& h : held_) h.stop.request_stop();
  std::lock_guard lock(shared_->mutex);
  ++shared_->newest;
  shared_->ready.reset();
}

std::uint64_t Loads::start(LoadWork work) {
  cancel();
  const std::uint64_t ticket = newest();
  auto run = [shared = shared_, ticket, work = std::move(work)](std::stop_token stop) {
    // Nothing may leave a thread's function: a picture too large for the memory left is a load
    // that failed, not the end of the program.
    LoadResult result = std::unexpected(std::string("photo won't load: there isn't memory enough"));
    {
      std::unique_lock lock(shared->mutex);
      shared->freed.wait(lock, stop, [&shared] { return shared->discarding == 0; });
    }
    try {
      result = work(stop);
    } catch (const std::bad_alloc&) {}
    shared->finish(ticket, std::move(result), stop.stop_requested());
  };
  switch (runs_) {
  case Runs::Threads: threads_.push_back(Running{ticket, std::jthread(std::move(run))}); break;
  case Runs::AtOnce: run(std::stop_token{}); break;
  case Runs::Held: held_.push_back(Held{std::move(run), {}}); break;
  }
  return ticket;
}

std::optional<Arrived> Loads::take() {
  reap();
  std::lock_guard lock(shared_->mutex);
  return std::exchange(shared_->ready, std::nullopt);
}

std::uint64_t Loads::newest() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->newest;
}

void Loads::discard(Tiled tiled) {
  if (runs_ != Runs::Threads || tiled.pieces.pieces.empty()) return;  // freed as `tiled` goes
  reap();
  // Counted down from the top, so that no ticket of a load is ever one of these.
  const std::uint64_t ticket = ~std::uint64_t{0} - discards_++;
  {
    std::lock_guard lock(shared_->mutex);
    ++shared_->discarding;
  }
  threads_.push_back(
      Running{ticket, std::jthread([shared = shared_, ticket, tiled = std::move(tiled)]() mutable {
                { const Tiled gone = std::move(tiled); }
                {
                  std::lock_guard lock(shared->mutex);
                  --shared->discarding;
                  shared->ended.push_back(ticket);
                }
                shared->freed.notify_all();
              })});
}

void Loads::wait() {
  for (auto& r : threads_) r.thread.join();
  threads_.clear();
}

void Loads::run_held(std::size_t index) {
  if (index >= held_.size()) return;
  Held h = std::move(held_[index]);
  held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
  h.run(h.stop.get_token());
}

// Joins the threads whose work has ended (each has only its return left), so that a window
// that loads many photos in a row doesn't keep a thread for each.
void Loads::reap() {
  std::vector<std::uint64_t> ended;
  {
    std::lock_guard lock(shared_->mutex);
    ended.swap(shared_->ended);
  }
  std::erase_if(threads_, [&ended](const Running& r) {
    return std::find(ended.begin(), ended.end(), r.ticket) != ended.end();
  });
}

}  // namespace app::photo_map
