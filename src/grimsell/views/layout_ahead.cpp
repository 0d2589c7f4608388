#include "grimsell/views/layout_ahead.hpp"

#include "app/start_times.hpp"
#include "plan/edit/editor.hpp"

#include <memory>
#include <mutex>
#include <utility>

namespace grimsell::seams {

namespace {

// Where the run's repaint goes: nowhere until a window takes the run.
struct Waker {
  std::mutex lock;
  std::function<void()> wake;
};

// The run begun ahead with what it lays out, until it is taken or called off.
struct Ahead {
  LaidFrom from;
  LayoutRun run;
  std::shared_ptr<Waker> waker;
};

std::mutex ahead_lock;
std::optional<Ahead> ahead;

}  // namespace

void lay_out_ahead(LaidFrom from, LayOut lay_out) {
  auto waker = std::make_shared<Waker>();
  std::optional<LayoutRun> run = start_run(
      from, 0,
      [waker] {
        app::start::step("job laid out ahead");
        const std::lock_guard hold(waker->lock);
        if (waker->wake) waker->wake();
      },
      std::move(lay_out));
  std::optional<Ahead> dropped;  // called off once the lock is let go
  const std::lock_guard hold(ahead_lock);
  dropped = std::exchange(ahead, std::nullopt);
  if (run) ahead = Ahead{std::move(from), std::move(*run), std::move(waker)};
}

std::optional<LayoutRun> take_ahead(const plan::Editor& editor, std::uint64_t revision,
                                    std::function<void()> wake) {
  std::optional<Ahead> taken;
  {
    const std::lock_guard hold(ahead_lock);
    taken = std::exchange(ahead, std::nullopt);
  }
  if (!taken || !taken->from.is(editor.plan, editor)) return std::nullopt;  // called off
  {
    const std::lock_guard hold(taken->waker->lock);
    taken->waker->wake = std::move(wake);
  }
  taken->run.revision = revision;
  app::start::step("layout run taken over by the job window");
  return std::move(taken->run);
}

}  // namespace grimsell::seams
