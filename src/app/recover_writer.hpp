// The recovery writer of one job window: keeps the newest unsaved job text on disk as a recovery
// copy without making the window wait. The window hands it requests; a short-lived worker thread
// named "autosave" carries them out. A process-wide slot holds the newest text not yet on disk so
// that the crash hook can write it synchronously (`last_write`).
#pragma once

#include "app/recover.hpp"
#include "app/safe.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace app::recover {

// The outcome of a write: none yet, written, or why not.
using Outcome = std::optional<std::expected<safe::Written, safe::Failed>>;

struct Next {
  Names names;
  std::shared_ptr<const std::string> bytes;  // shared with the crash slot, never copied
  bool look = false;
};

struct State {
  std::mutex lock;
  std::optional<Next> request;
  std::optional<Names> names;
  std::vector<fs::path> removals;
  std::optional<fs::path> file;
  std::uint64_t epoch = 0;
  Outcome last;
  bool running = false;
  bool on_disk = false;
};

struct Held {
  std::weak_ptr<State> writer;
  Names names;
  std::shared_ptr<const std::string> bytes;
};

// Worker threads started and not yet finished.
extern std::atomic<std::int64_t> RUNNING;

class Writer {
public:
  Writer();  // over the real file system
  static Writer on(std::shared_ptr<safe::Disk> disk);
  // A writer that does its work on the caller's thread, inside the call that queued it: for
  // tests that step a window frame by frame and want each outcome at once.
  static Writer here(std::shared_ptr<safe::Disk> disk);
  Writer(Writer&&) = default;
  Writer& operator=(Writer&&) = delete;
  ~Writer();

  void name(const Names& names);
  void write_own(const Names& names, std::shared_ptr<const std::string> bytes);
  void look(const Names& names, std::shared_ptr<const std::string> bytes);
  void hold(const Names& names, std::shared_ptr<const std::string> bytes);
  Outcome take_last();
  std::optional<fs::path> file();
  void adopt(const fs::path& path);
  bool busy();
  void forget();
  // The window's repaint request, called whenever the worker runs out of work.
  void set_wake(std::function<void()> wake);
  bool has_wake() const { return wake_ != nullptr; }
  bool on_caller() const { return here_; }
  // The file operations it writes through, for the prompt's removal and setting aside.
  safe::Disk& disk() const { return *disk_; }

private:
  explicit Writer(std::shared_ptr<safe::Disk> disk);
  void ask(Next request);
  void kick();

  std::shared_ptr<safe::Disk> disk_;
  std::shared_ptr<State> state_;
  std::thread thread_;
  std::shared_ptr<std::function<void()>> wake_;
  bool here_ = false;
};

// The worker loop over one writer's state.
void run(safe::Disk& disk, State& state);
// Clears the crash slot when it holds exactly these bytes (the same object), or always when none.
void let_go(const std::shared_ptr<const std::string>& bytes);
// For the crash hook: writes the held text now, on the calling thread.
Outcome last_write();
// Waits until no worker runs, at most `limit`.
void drain(std::chrono::milliseconds limit);

}  // namespace app::recover
