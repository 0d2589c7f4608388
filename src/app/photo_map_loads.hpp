// Photos prepared away from the window's thread. Each load runs on a thread of its own; a newer
// load asks the older ones to stop, and a result that isn't of the newest load is dropped, so
// the caller only ever takes the newest result, whole. Dropping the `Loads` asks every load to
// stop and waits for them: a JPEG stops within a row or a block of its data.
//
// Tests choose how loads run: on threads as in the program (and `wait` for them), at once inside
// `start`, or held until the test runs one, so that the order of finishing is the test's.
#pragma once

#include "app/photo_map.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace app::photo_map {

using LoadResult = std::expected<Tiled, std::string>;
using LoadWork = std::function<LoadResult(std::stop_token)>;

struct Arrived {
  std::uint64_t ticket = 0;
  LoadResult result;
};

class Loads {
public:
  enum class Runs : std::uint8_t { Threads, AtOnce, Held };
  explicit Loads(Runs runs = Runs::Threads);
  Loads(const Loads&) = delete;
  Loads& operator=(const Loads&) = delete;
  ~Loads();

  Runs runs() const { return runs_; }
  // Called from the loading thread when a result is ready to take (the window's waker).
  void set_wake(std::function<void()> wake);
  // Starts a load; the loads before it are asked to stop and their results will be dropped.
  // Its ticket, counted from 1.
  std::uint64_t start(LoadWork work);
  // Asks every load to stop and drops their results, starting none.
  void cancel();
  // The newest load's result once it has finished, given once; none before.
  std::optional<Arrived> take();
  // The newest load's ticket; 0 before the first.
  std::uint64_t newest() const;
  // Frees a prepared picture's pixels on a thread of its own (Threads; at once otherwise): giving
  // a large picture's memory back to the system takes longer than a frame has. A load started
  // meanwhile begins once they are freed.
  void discard(Tiled tiled);

  // Threads: waits until every load started has finished.
  void wait();
  // Held: how many loads are held, and runs the one at `index` (in the order started).
  std::size_t held() const { return held_.size(); }
  void run_held(std::size_t index);

private:
  struct Shared;
  struct Held {
    std::function<void(std::stop_token)> run;
    std::stop_source stop;
  };
  struct Running {
    std::uint64_t ticket;
    std::jthread thread;
  };
  void reap();
  Runs runs_;
  std::uint64_t discards_ = 0;
  std::shared_ptr<Shared> shared_;
  std::vector<Running> threads_;
  std::vector<Held> held_;
};

}  // namespace app::photo_map
