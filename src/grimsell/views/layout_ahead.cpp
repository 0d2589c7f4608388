#include "grimsell/views/layout_ahead.hpp"

#include "app/start_times.hpp"
#include "plan/edit/editor.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace grimsell::seams {

namespace {

// Where the run's repaint goes: nowhere until a window takes the run.
struct Waker {
  std::mutex lock;
  std::function<void()> wake;
};

// The run begun ahead, from its beginning until it is taken or called off. The thread that
// reads and solves the job fills it in unless another beginning or a taker came first
// (`begun` counts the beginnings; a thread whose count is no longer the last drops its run).
struct Ahead {
  std::mutex lock;
  std::condition_variable made;
  std::uint64_t begun = 0;
  bool making = false;
  std::optional<LaidFrom> from;
  std::optional<LayoutRun> run;
  std::shared_ptr<Waker> waker;
};

// Never destroyed: a thread still reading the job may outlive the program's static objects.
Ahead& ahead() {
  static Ahead* const held = new Ahead;
  return *held;
}

void layout_ahead_make(std::uint64_t mine, const std::function<std::optional<LaidFrom>()>& make,
                       const LayOut& lay_out) {
  std::optional<LaidFrom> from = make();
  auto waker = std::make_shared<Waker>();
  std::optional<LayoutRun> run;
  if (from) {
    run = start_run(*from, 0, [waker] {
      app::start::step("job laid out ahead");
      const std::lock_guard hold(waker->lock);
      if (waker->wake) waker->wake();
    }, lay_out);
  }
  Ahead& a = ahead();
  const std::lock_guard hold(a.lock);
  if (a.begun != mine) return;  // a later beginning or a taker has been; the run is called off
  a.making = false;
  if (run) {
    a.from = std::move(from);
    a.run = std::move(run);
    a.waker = std::move(waker);
  }
  a.made.notify_all();
}

}  // namespace

void lay_out_ahead(std::function<std::optional<LaidFrom>()> make, LayOut lay_out) {
  Ahead& a = ahead();
  std::uint64_t mine = 0;
  std::optional<LayoutRun> dropped;
  {
    const std::lock_guard hold(a.lock);
    mine = ++a.begun;
    a.making = true;
    a.from.reset();
    dropped = std::exchange(a.run, std::nullopt);
    a.waker.reset();
  }
  try {
    std::thread([mine, make = std::move(make), lay_out = std::move(lay_out)] {
      layout_ahead_make(mine, make, lay_out);
    }).detach();
  } catch (const std::system_error&) {
    const std::lock_guard hold(a.lock);
    if (a.begun == mine) a.making = false;
    a.made.notify_all();
  }
}

std::optional<LayoutRun> take_ahead(const plan::Editor& editor, std::uint64_t revision,
                                    std::function<void()> wake) {
  Ahead& a = ahead();
  std::optional<LaidFrom> from;
  std::optional<LayoutRun> run;
  std::shared_ptr<Waker> waker;
  {
    std::unique_lock hold(a.lock);
    a.made.wait(hold, [&] { return !a.making; });
    if (!a.run) return std::nullopt;
    from = std::exchange(a.from, std::nullopt);
    run = std::exchange(a.run, std::nullopt);
    waker = std::exchange(a.waker, nullptr);
  }
  if (!from || !from->is(editor.plan, editor)) return std::nullopt;  // `run` goes: called off
  {
    const std::lock_guard hold(waker->lock);
    waker->wake = std::move(wake);
  }
  run->revision = revision;
  app::start::step("layout run taken over by the job window");
  return run;
}

}  // namespace grimsell::seams
