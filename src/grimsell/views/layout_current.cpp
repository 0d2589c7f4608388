#include "grimsell/views/layout_current.hpp"

#include "grimsell/views/layout_runs.hpp"
#include "grimsell/views/strip_model.hpp"

#include "geom/exact.hpp"
#include "layout/parallel.hpp"
#include "plan/edit/editor.hpp"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <thread>

namespace grimsell::seams {

bool LaidFrom::is(const plan::Plan& now, const plan::Editor& editor) const {
  return plan == now && flights == editor.solved.flights && layout == editor.job.layout &&
         values == editor.values();
}

bool Channel::send(layout::rolls::Rolls rolls, LaidFrom from, LaidMade made) {
  const std::lock_guard hold(lock_);
  closed_ = true;
  if (abandoned_) return false;
  result_.emplace(std::move(rolls), std::move(from));
  made_ = std::move(made);
  return true;
}

void Channel::close() {
  const std::lock_guard hold(lock_);
  closed_ = true;
}

void Channel::abandon() {
  call_off();
  const std::lock_guard hold(lock_);
  abandoned_ = true;
  result_.reset();
  made_ = {};
}

void Channel::call_off() { stop_.store(true, std::memory_order_relaxed); }

Channel::Poll Channel::poll(std::optional<std::pair<layout::rolls::Rolls, LaidFrom>>& out,
                            LaidMade* made) {
  const std::lock_guard hold(lock_);
  if (result_) {
    out = std::move(result_);
    result_.reset();
    if (made) *made = std::move(made_);
    made_ = {};
    return Poll::Result;
  }
  if (!closed_) return Poll::Nothing;
  return stop_.load(std::memory_order_relaxed) && !abandoned_ ? Poll::Stopped : Poll::Gone;
}

LayoutRun::LayoutRun() = default;
LayoutRun::LayoutRun(LayoutRun&&) noexcept = default;
LayoutRun& LayoutRun::operator=(LayoutRun&& other) noexcept {
  if (this != &other) {
    if (channel) channel->abandon();
    channel = std::move(other.channel);
    values = std::move(other.values);
    revision = other.revision;
  }
  return *this;
}
LayoutRun::~LayoutRun() {
  if (channel) channel->abandon();
}

namespace {

// What the worker thread owns: its clones, its end of the channel and the repaint.
struct LayoutWork {
  LaidFrom from;
  std::shared_ptr<Channel> channel;
  std::function<void()> wake;
  LayOut lay_out;
};

// The workers still running. They are detached, and a run called off goes on until its search next
// looks at the stop flag, so a process that ends through exit() would tear down the layout's
// process-wide memos under it. The program itself ends with _Exit; any other program (the tests)
// waits for them at exit, calling each off first. Never destroyed, so the wait at exit finds it
// whole.
struct LiveRuns {
  std::mutex lock;
  std::condition_variable gone;
  std::vector<std::shared_ptr<Channel>> channels;
};

LiveRuns& live_runs() {
  static LiveRuns* const runs = new LiveRuns;
  return *runs;
}

void settle_live_runs() {
  LiveRuns& runs = live_runs();
  std::unique_lock hold(runs.lock);
  for (const auto& channel : runs.channels) channel->call_off();
  runs.gone.wait(hold, [&] { return runs.channels.empty(); });
}

// Entered before its thread starts; the thread leaves once everything of its work is let go.
void enter_live_run(std::shared_ptr<Channel> channel) {
  // Registered on the first run, after the static memos it must come before were made, so exit()
  // runs it ahead of their destructors.
  static const bool settles_at_exit = std::atexit(settle_live_runs) == 0;
  (void)settles_at_exit;
  LiveRuns& runs = live_runs();
  const std::lock_guard hold(runs.lock);
  runs.channels.push_back(std::move(channel));
}

void leave_live_run(const Channel* channel) {
  LiveRuns& runs = live_runs();
  const std::lock_guard hold(runs.lock);
  std::erase_if(runs.channels, [&](const auto& c) { return c.get() == channel; });
  runs.gone.notify_all();
}

void lay_out_on_thread(LayoutWork& work);

void* layout_current_work(void* arg) {
  Channel* const channel = static_cast<LayoutWork*>(arg)->channel.get();
  {
    const std::unique_ptr<LayoutWork> work(static_cast<LayoutWork*>(arg));
    lay_out_on_thread(*work);
  }
  leave_live_run(channel);
  return nullptr;
}

void lay_out_on_thread(LayoutWork& work) {
  pthread_setname_np(pthread_self(), "layout");
  // A large job's search keeps every core busy for a while, the job's first frames among it at
  // the start: the window's thread goes first.
  layout::run::give_way();
  // A run that ends abnormally closes its channel with nothing in it: the window sees the
  // worker gone and lays out on its own thread from then on.
  try {
    const layout::run::Watch watch(work.channel->stop_flag());
    layout::rolls::Rolls rolls = work.lay_out(work.from);
    // A search called off is unfinished: nothing of it is sent.
    if (layout::run::stopped()) {
      work.channel->close();
      if (work.wake) work.wake();
      return;
    }
    LaidMade made;
    if (work.from.place_marks) {
      // The labels take the longest on a large plan: the strip's rolls are made beside them.
      std::exception_ptr failed;
      std::thread beside;
      try {
        beside = std::thread([&] {
          try {
            make_shown(rolls, made);
          } catch (...) {
            failed = std::current_exception();
          }
        });
      } catch (const std::system_error&) {
        // No thread to spare: made after the labels instead.
      }
      // Joined however the placing ends.
      const struct Joined {
        std::thread& thread;
        ~Joined() {
          if (thread.joinable()) thread.join();
        }
      } joined{beside};
      made.marks = work.from.place_marks(work.from.plan, rolls.merged);
      if (beside.joinable()) beside.join();
      if (failed) std::rethrow_exception(failed);
    }
    make_shown(rolls, made);
    work.from.place_marks = nullptr;  // what it holds is the window's, not the layout's
    if (work.channel->send(std::move(rolls), std::move(work.from), std::move(made)) && work.wake)
      work.wake();
  } catch (...) {
    work.channel->close();
  }
}

}  // namespace

void make_shown(const layout::rolls::Rolls& rolls, LaidMade& made) {
  if (!made.shown)
    made.shown = std::make_shared<std::vector<strip::RollShown>>(strip::rolls_shown(rolls));
  if (made.waste.size() != made.shown->size()) {
    made.waste.clear();
    made.waste.reserve(made.shown->size());
    for (const strip::RollShown& roll : *made.shown) made.waste.push_back(waste_now(roll.layout));
  }
  if (!made.merged) made.merged = std::make_unique<layout::Layout>(rolls.merged);
}

layout::rolls::Rolls job_rolls(const LaidFrom& from) {
  return layout::rolls::lay_out_rolls(from.plan, from.flights, from.layout, from.values);
}

std::optional<LayoutRun> start_run(LaidFrom from, std::uint64_t revision,
                                   std::function<void()> wake, LayOut lay_out) {
  LayoutRun run;
  run.channel = std::make_shared<Channel>();
  run.values = from.values;
  run.revision = revision;
  auto work = std::make_unique<LayoutWork>(
      LayoutWork{std::move(from), run.channel, std::move(wake), std::move(lay_out)});
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return std::nullopt;
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  enter_live_run(run.channel);
  const int started = pthread_create(&thread, &attr, layout_current_work, work.get());
  pthread_attr_destroy(&attr);
  if (started != 0) {
    leave_live_run(run.channel.get());
    run.channel.reset();  // nobody will send: nothing to abandon
    return std::nullopt;
  }
  work.release();  // the thread owns it now
  return run;
}

namespace {
std::atomic<Runs> layout_current_runs{Runs::Threaded};
}  // namespace

void default_runs(Runs runs) { layout_current_runs = runs; }
Runs default_runs() { return layout_current_runs; }

WasteNow waste_now(const layout::Layout& layout) {
  const std::optional<std::string> text = layout.waste_text();
  const __int128 bought =
      geom::exact::clamp64(static_cast<__int128>(layout.settings.width.v) * layout.roll_length.v);
  if (!text || bought <= 0) return std::nullopt;
  // Square sixteenths against the covered area's 1/256 square inch: the same unit.
  const __int128 num = (bought - static_cast<__int128>(layout.covered())) * 1000;
  __int128 q = num / bought;
  const __int128 r = num % bought;
  const __int128 twice = r < 0 ? -2 * r : 2 * r;
  if (twice >= bought) q += num < 0 ? -1 : 1;
  const std::optional<std::int64_t> tenths = geom::exact::fit64(q);
  if (!tenths) return std::nullopt;
  return std::pair{*text, *tenths};
}

std::string waste_pct(std::string_view text) {
  constexpr std::string_view lead = "Waste ";
  if (text.starts_with(lead)) text.remove_prefix(lead.size());
  return std::string(text);
}

namespace {

// A key with a product index finds the note with that index; no key finds the first without.
const RollWaste* layout_current_note(const std::vector<RollWaste>& notes,
                                     std::optional<std::size_t> key) {
  for (const RollWaste& note : notes)
    if (note.key == key) return &note;
  return nullptr;
}

}  // namespace

std::optional<std::pair<std::string, bool>> waste_change(const std::vector<RollWaste>& notes,
                                                         std::optional<std::size_t> key) {
  const RollWaste* note = layout_current_note(notes, key);
  if (!note || !note->now || !note->was || note->now->second == note->was->second)
    return std::nullopt;
  return std::pair{waste_pct(note->was->first), note->now->second < note->was->second};
}

std::vector<RollWaste> renew_waste(
    const std::vector<RollWaste>& old,
    const std::vector<std::pair<std::optional<std::size_t>, const layout::Layout*>>& rolls,
    bool same_products) {
  std::vector<std::pair<std::optional<std::size_t>, WasteNow>> nows;
  nows.reserve(rolls.size());
  for (const auto& [key, roll] : rolls) nows.emplace_back(key, waste_now(*roll));
  return renew_waste(old, nows, same_products);
}

std::vector<RollWaste> renew_waste(
    const std::vector<RollWaste>& old,
    const std::vector<std::pair<std::optional<std::size_t>, WasteNow>>& rolls, bool same_products) {
  std::vector<RollWaste> notes;
  notes.reserve(rolls.size());
  for (const auto& [key, now] : rolls) {
    RollWaste note;
    note.key = key;
    note.now = now;
    const RollWaste* before = same_products ? layout_current_note(old, key) : nullptr;
    if (before) {
      if (before->now && before->now != note.now)
        note.was = before->now;
      else if (before->now == note.now)
        note.was = before->was;
    }
    notes.push_back(std::move(note));
  }
  return notes;
}

}  // namespace grimsell::seams
