// Keeping the job window's carpet layout current while the user edits: what a layout was made
// from, the one background run that makes the next one, the waste notes that remember the waste
// before the last change, and the seam commands that wait for a room to be laid. The window's
// thread never waits: it polls the run and keeps the last layout on show until a result that
// still fits the job arrives.
#pragma once

#include "job/layout_record.hpp"
#include "job/settings.hpp"
#include "layout/rolls.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace plan {
class Editor;
}
namespace report::seams {
struct PieceMarks;
}
namespace grimsell::strip {
struct RollShown;
}

namespace grimsell::seams {

// Places the piece labels of a layout over its plan as the window will show them.
using PlaceMarks = std::function<std::shared_ptr<const report::seams::PieceMarks>(
    const plan::Plan&, const layout::Layout&)>;

// A roll's waste note, "Waste 12.3%", with its tenths of a percent; none without a roll.
using WasteNow = std::optional<std::pair<std::string, std::int64_t>>;

// What a run makes of its layout besides, on its own thread, for the window to take as it is:
// the rolls as the roll strip shows them with each one's waste now, the copy of the merged
// layout the window shows, and the piece labels when the run was asked for them.
struct LaidMade {
  std::shared_ptr<std::vector<strip::RollShown>> shown;
  std::shared_ptr<const report::seams::PieceMarks> marks;
  std::vector<WasteNow> waste;  // one for each roll shown
  std::unique_ptr<layout::Layout> merged;
};

// Makes what `made` lacks of the strip's rolls, their waste and the merged layout's copy.
void make_shown(const layout::rolls::Rolls& rolls, LaidMade& made);

// Everything a layout was made from, cloned when its run started.
struct LaidFrom {
  plan::Plan plan;
  std::vector<solve::SolvedFlight> flights;
  std::optional<job::Layout> layout;
  job::settings::Values values;
  // When given, the run also places the piece labels of its layout, on its own thread.
  PlaceMarks place_marks{};

  // Whether the snapshot still describes the job, with `plan` standing for the editor's plan
  // (the quote rows hand in the print plan).
  bool is(const plan::Plan& now, const plan::Editor& editor) const;
};

// The layout on show: what it was made from and its rolls.
struct Laid {
  LaidFrom from;
  layout::rolls::Rolls rolls;
};

// One shown roll's waste now and before the last change: ("Waste 12.3%", 123).
struct RollWaste {
  std::optional<std::size_t> key;  // the roll's product
  std::optional<std::pair<std::string, std::int64_t>> now;
  std::optional<std::pair<std::string, std::int64_t>> was;
  friend bool operator==(const RollWaste&, const RollWaste&) = default;
};

// A seam command on a room that isn't laid yet, carried out once the next layout is stored.
struct SeamWait {
  struct Flip {
    std::string room;
    friend bool operator==(const Flip&, const Flip&) = default;
  };
  struct Shift {
    std::string room;
    std::int64_t by = 0;
    job::Axis axis = job::Axis::x;
    friend bool operator==(const Shift&, const Shift&) = default;
  };
  std::variant<Flip, Shift> wait;
  friend bool operator==(const SeamWait&, const SeamWait&) = default;
};

// Where one run's result comes back: at most one result, then closed. The worker holds one end
// and the window the other; either may go first. The window may call the run off once the job has
// moved on: the worker's search watches the channel's stop flag and gives up early, closing the
// channel with nothing in it, so a layout is either sent whole or not at all.
class Channel {
public:
  // False when the window no longer wants the result (it is dropped). `made` is what the run
  // made of the rolls besides, when it did.
  bool send(layout::rolls::Rolls rolls, LaidFrom from, LaidMade made = {});
  // The worker is done; with no result sent, it is gone (or stopped, when called off).
  void close();
  // The window lets go of its end; the run is called off too.
  void abandon();
  // The window no longer needs the run's result: its search stops at the next try. A result sent
  // all the same still comes back (and the window drops it as stale).
  void call_off();
  // What the worker's search watches.
  const std::atomic<bool>* stop_flag() const { return &stop_; }

  enum class Poll { Nothing, Gone, Result, Stopped };
  // Looks without waiting; a result is moved into `out`, what was made of it besides into `made`
  // when given. A run called off that closed without a result has stopped; one that closed
  // otherwise, or whose window let go, is gone.
  Poll poll(std::optional<std::pair<layout::rolls::Rolls, LaidFrom>>& out,
            LaidMade* made = nullptr);

private:
  std::mutex lock_;
  std::optional<std::pair<layout::rolls::Rolls, LaidFrom>> result_;
  LaidMade made_;
  bool closed_ = false;
  bool abandoned_ = false;
  std::atomic<bool> stop_{false};
};

// The run in flight: where its result comes back, and the job as it was when it started.
struct LayoutRun {
  std::shared_ptr<Channel> channel;
  job::settings::Values values;
  std::uint64_t revision = 0;

  LayoutRun();
  LayoutRun(LayoutRun&&) noexcept;
  LayoutRun& operator=(LayoutRun&&) noexcept;
  ~LayoutRun();  // the receiving end goes: a late result is dropped by its worker
};

// The worker's job: lays the snapshot out and hands back the rolls with it.
using LayOut = std::function<layout::rolls::Rolls(const LaidFrom&)>;
// The rolls of the snapshot as the job window lays a job out.
layout::rolls::Rolls job_rolls(const LaidFrom& from);
// Starts a thread named "layout" that lays the snapshot out and sends the result, then asks for
// a repaint through `wake` (when given) if the result was still wanted; called off on the way, it
// sends nothing, closes the channel and asks for a repaint, so the window starts the next run. None
// when no thread can be started. A worker that throws closes its channel without a result.
std::optional<LayoutRun> start_run(LaidFrom from, std::uint64_t revision,
                                   std::function<void()> wake, LayOut lay_out);
// The layout's waste text with its tenths of a percent, rounded half away from zero; none
// without a waste text or roll area.
WasteNow waste_now(const layout::Layout& layout);
// "12.3%" from "Waste 12.3%"; any other text unchanged.
std::string waste_pct(std::string_view text);
// The note of the key: (the waste before the last change, without "Waste ", and whether it is
// lower now), once it has changed; none otherwise.
std::optional<std::pair<std::string, bool>> waste_change(const std::vector<RollWaste>& notes,
                                                         std::optional<std::size_t> key);
// The new notes for the shown rolls' layouts and keys, with `was` kept or dropped as the old
// notes and whether the job's products are the same say.
std::vector<RollWaste> renew_waste(
    const std::vector<RollWaste>& old,
    const std::vector<std::pair<std::optional<std::size_t>, const layout::Layout*>>& rolls,
    bool same_products);
// The same, each roll's waste now worked out already.
std::vector<RollWaste> renew_waste(
    const std::vector<RollWaste>& old,
    const std::vector<std::pair<std::optional<std::size_t>, WasteNow>>& rolls, bool same_products);

}  // namespace grimsell::seams
