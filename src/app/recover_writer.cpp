/*
 * Writes recovery copies in the background, with at most one worker per Writer. Calls such as ask,
 * name and forget leave work in a State under its lock and then kick, which starts a worker unless
 * one is running; run takes one piece at a time until nothing is left. The State is shared with
 * the worker, so the Writer may go away first. Apart from this, hold keeps the latest unsaved
 * bytes in one process-wide slot, which last_write can put on disk without a worker.
 */
#include "app/recover_writer.hpp"

#include <pthread.h>

namespace app::recover {

// Counts worker threads from just before their start until after the wake call, for drain to wait
// on. Work done in the caller's thread isn't counted.
std::atomic<std::int64_t> RUNNING{0};

namespace {

// Process-wide and immortal: the crash hook and detached workers may use them while the process
// ends. A std::mutex can't be left "broken" by a crashing holder, so that case doesn't arise.
std::mutex& last_lock() {
  static auto* m = new std::mutex();
  return *m;
}
std::optional<Held>& last_slot() {
  static auto* h = new std::optional<Held>();
  return *h;
}
// Held during a copy's write, so that workers of different Writers write one at a time.
std::mutex& writing() {
  static auto* m = new std::mutex();
  return *m;
}

const safe::Failed no_name{safe::Stage::Create, safe::Reason::Other};

// Gives the first name not on disk, or nothing when all 1000 are taken. The name isn't reserved
// there: until the write, only State.file records it.
std::optional<fs::path> free_name(safe::Disk& disk, const Names& names) {
  for (std::uint32_t n = 0; n <= 999; ++n) {
    fs::path p = numbered(names.file, names.desk, names.base, n);
    if (!disk.exists(p)) return p;
  }
  return std::nullopt;
}

// Tries a lock up to 50 times, 10 ms apart.
template <class M>
std::unique_lock<M> patient(M& m) {
  // Gives up after about half a second and returns a lock that owns nothing, so callers must test
  // owns_lock.
  for (int i = 0; i < 50; ++i) {
    std::unique_lock<M> l(m, std::try_to_lock);
    if (l.owns_lock()) return l;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

std::expected<safe::Written, safe::Failed> put_copy(safe::Disk& disk, const fs::path& target,
                                                    const std::string& bytes) {
  return safe::write_spare_with(disk, target, bytes, std::nullopt, false, false);
}

}  // namespace

Writer::Writer() : Writer(std::make_shared<safe::Real>()) {}

Writer::Writer(std::shared_ptr<safe::Disk> disk)
    : disk_(std::move(disk)), state_(std::make_shared<State>()) {}

Writer Writer::on(std::shared_ptr<safe::Disk> disk) { return Writer(std::move(disk)); }

Writer Writer::here(std::shared_ptr<safe::Disk> disk) {
  Writer w(std::move(disk));
  w.here_ = true;
  return w;
}

Writer::~Writer() {
  if (!state_) return;  // moved from
  {
    std::lock_guard l(state_->lock);
    // Work not yet started is dropped, but queued removals stay for a running worker.
    state_->request.reset();
    state_->names.reset();
  }
  // A running worker finishes its removals on its own; nobody waits for it.
  if (thread_.joinable()) thread_.detach();
}

void Writer::set_wake(std::function<void()> wake) {
  wake_ = std::make_shared<std::function<void()>>(std::move(wake));
}

void Writer::name(const Names& names) {
  {
    std::lock_guard l(state_->lock);
    // Once a file is chosen it is kept for later writes, so no other name is looked for.
    if (state_->file) return;
    state_->names = names;
  }
  kick();
}

void Writer::ask(Next request) {
  {
    std::lock_guard l(state_->lock);
    // Replaces a request still waiting, so only the newest bytes get written.
    state_->request = std::move(request);
  }
  kick();
}

void Writer::write_own(const Names& names, std::shared_ptr<const std::string> bytes) {
  ask(Next{names, std::move(bytes), false});
}

void Writer::look(const Names& names, std::shared_ptr<const std::string> bytes) {
  {
    std::lock_guard l(state_->lock);
    // A waiting request wins: a look writes only when the copy has vanished and must not displace
    // a real write.
    if (state_->request) return;
    state_->request = Next{names, std::move(bytes), true};
  }
  kick();
}

void Writer::hold(const Names& names, std::shared_ptr<const std::string> bytes) {
  std::lock_guard l(last_lock());
  // The slot holds the same shared bytes as the request, which lets let_go recognise them by
  // pointer. It doesn't keep the State alive.
  last_slot() = Held{state_, names, std::move(bytes)};
}

Outcome Writer::take_last() {
  std::lock_guard l(state_->lock);
  Outcome out = std::move(state_->last);
  // Moving out of an optional leaves it engaged, so the reset is what makes a second call return
  // nothing.
  state_->last.reset();
  return out;
}

std::optional<fs::path> Writer::file() {
  std::lock_guard l(state_->lock);
  return state_->file;
}

void Writer::adopt(const fs::path& path) {
  std::lock_guard l(state_->lock);
  state_->file = path;
  // Marks the file as existing, so that forget will remove it.
  state_->on_disk = true;
}

bool Writer::busy() {
  std::lock_guard l(state_->lock);
  return state_->running || state_->request || state_->names || !state_->removals.empty();
}

void Writer::forget() {
  bool removal = false;
  {
    std::lock_guard l(state_->lock);
    // A worker compares this number with the one it started from, and drops its result if forget
    // came in between.
    ++state_->epoch;
    state_->request.reset();
    state_->names.reset();
    state_->last.reset();
    std::optional<fs::path> file = std::move(state_->file);
    state_->file.reset();
    bool on_disk = state_->on_disk;
    state_->on_disk = false;
    if (file && on_disk) {
      // Listed before the worker gets to it, so searches stop offering the copy at once. A name
      // that was only chosen, with nothing written, needs no removal.
      leave(*file);
      state_->removals.push_back(*file);
      removal = true;
    }
  }
  if (removal) kick();
}

void Writer::kick() {
  {
    std::lock_guard l(state_->lock);
    // The running worker will see the new work: run clears this flag under the same lock, and only
    // when it finds nothing left.
    if (state_->running) return;
    state_->running = true;
  }
  if (here_) {
    run(*disk_, *state_);
    if (wake_ && *wake_) (*wake_)();
    return;
  }
  // The earlier worker has already left run, so at most its wake call remains. Assigning to a
  // thread that is still joinable would end the program.
  if (thread_.joinable()) thread_.join();
  RUNNING.fetch_add(1);
  try {
    thread_ = std::thread([disk = disk_, state = state_, wake = wake_] {
      pthread_setname_np(pthread_self(), "autosave");
      run(*disk, *state);
      if (wake && *wake) (*wake)();
      RUNNING.fetch_sub(1);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the write is lost for now and the window is told.
    RUNNING.fetch_sub(1);
    std::lock_guard l(state_->lock);
    state_->running = false;
    state_->request.reset();
    state_->names.reset();
    state_->last = std::unexpected(no_name);
  }
}

void run(safe::Disk& disk, State& state) {
  for (;;) {
    std::optional<fs::path> removal;
    std::optional<Names> names;
    std::optional<Next> request;
    std::optional<fs::path> own;
    std::uint64_t epoch = 0;
    {
      // One piece is taken per pass and the lock released before any disk work, so callers don't
      // wait on the disk. Removals go first, then names, then writes.
      std::lock_guard l(state.lock);
      epoch = state.epoch;
      if (!state.removals.empty()) {
        removal = std::move(state.removals.back());
        state.removals.pop_back();
      } else if (state.names) {
        names = std::move(state.names);
        state.names.reset();
      } else if (state.request) {
        request = std::move(state.request);
        state.request.reset();
        own = state.file;
      } else {
        state.running = false;
        return;
      }
    }

    if (removal) {
      if (parts(*removal)) (void)disk.remove(*removal);
      // Runs whether or not the file was deleted; a copy that couldn't be removed shows up in
      // searches again.
      left(*removal);
      continue;
    }

    if (names) {
      {
        std::lock_guard l(state.lock);
        if (state.file) continue;
      }
      auto found = free_name(disk, *names);
      std::lock_guard l(state.lock);
      // Kept only if no forget and no other file came while the disk was searched.
      if (found && state.epoch == epoch && !state.file) state.file = found;
      continue;
    }

    fs::path target;
    if (request->look) {
      // A look ends here unless this writer's copy has gone missing from the disk.
      if (!own || disk.exists(*own)) continue;
      target = *own;
    } else if (own) {
      target = *own;
    } else if (auto found = free_name(disk, request->names)) {
      target = *found;
    } else {
      std::lock_guard l(state.lock);
      if (state.epoch == epoch) state.last = std::unexpected(no_name);
      continue;
    }

    {
      std::lock_guard l(state.lock);
      if (state.epoch != epoch) continue;
      if (!state.file) state.file = target;
      // Set before the write begins: a forget during the write then queues a removal, and this
      // same loop runs it once the write is over.
      state.on_disk = true;
    }
    std::expected<safe::Written, safe::Failed> outcome;
    {
      std::lock_guard w(writing());
      outcome = put_copy(disk, target, *request->bytes);
    }
    // Only a successful write frees the held bytes; after a failure last_write can still try them.
    if (outcome) let_go(request->bytes);
    std::lock_guard l(state.lock);
    if (state.epoch == epoch) state.last = outcome;
  }
}

void let_go(const std::shared_ptr<const std::string>& bytes) {
  std::lock_guard l(last_lock());
  auto& slot = last_slot();
  // Compared by pointer, so newer bytes held in the meantime stay. A null argument empties the
  // slot whatever it holds.
  if (!bytes || (slot && slot->bytes == bytes)) slot.reset();
}

Outcome last_write() {
  std::optional<Held> held;
  {
    // Tries once and never waits, as the holder may be the very thread that is ending.
    std::unique_lock l(last_lock(), std::try_to_lock);
    if (!l.owns_lock()) return std::nullopt;
    // The slot is emptied before the write, so a second call doesn't write the same bytes again.
    held = std::move(last_slot());
    last_slot().reset();
  }
  if (!held) return std::nullopt;

  std::shared_ptr<State> writer = held->writer.lock();
  std::optional<fs::path> target;
  if (writer) {
    // If the writer is gone or its lock stays taken, the target remains empty and a free name is
    // used instead.
    if (auto l = patient(writer->lock); l.owns_lock()) target = writer->file;
  }
  safe::Real real;
  if (!target) {
    target = free_name(real, held->names);
    if (!target) return std::unexpected(no_name);
    if (writer) {
      if (auto l = patient(writer->lock); l.owns_lock() && !writer->file) writer->file = target;
    }
  }
  std::expected<safe::Written, safe::Failed> outcome;
  {
    // Written even when the lock can't be had: losing the work would be worse than a clash.
    auto w = patient(writing());
    outcome = put_copy(real, *target, *held->bytes);
  }
  if (outcome && writer) {
    // The writer may have moved to another file or forgotten this one, so the mark is set only if
    // the path still matches.
    if (auto l = patient(writer->lock); l.owns_lock() && writer->file && *writer->file == *target)
      writer->on_disk = true;
  }
  return outcome;
}

void drain(std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (RUNNING.load() != 0) {
    // Returns without saying whether workers remain; a limit of zero checks once and doesn't
    // sleep.
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace app::recover
