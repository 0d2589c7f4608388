// What the layout views' tests share: a job window whose layout runs the test holds in its hands
// (sent back when the test says, or laid out inline when `refuse` is set), and the whole house
// laid out on two carpets.
#pragma once

#include "grimsell/views/layout_current.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "report/piece_marks.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace grimsell::test_views {

struct HeldRunsWindow : test_samples::WindowFrames {
  std::vector<std::pair<std::shared_ptr<seams::Channel>, seams::LaidFrom>> started;
  bool refuse = false;  // no thread can be started: the window lays out inline

  // The window's runs go to `started` from now on.
  void hold_runs() {
    if (!v) return;
    v->layout_starter = [this](seams::LaidFrom from,
                               std::uint64_t revision) -> std::unique_ptr<seams::LayoutRun> {
      if (refuse) return nullptr;
      auto run = std::make_unique<seams::LayoutRun>();
      run->channel = std::make_shared<seams::Channel>();
      run->values = from.values;
      run->revision = revision;
      started.emplace_back(run->channel, std::move(from));
      return run;
    };
  }
  plan::Editor& ed() { return *v->editor; }
  // The run's job laid out and sent back; whether the window still wanted it.
  bool finish(std::size_t run) {
    const seams::LaidFrom& from = started.at(run).second;
    return started[run].first->send(
        layout::rolls::lay_out_rolls(from.plan, from.flights, from.layout, from.values), from);
  }
  // As `finish`, with the piece labels placed as the run's own thread would when it was asked
  // to, or `marks` in their place when given; the labels sent (none when not asked).
  std::shared_ptr<const report::seams::PieceMarks> finish_placed(
      std::size_t run, std::shared_ptr<const report::seams::PieceMarks> marks = nullptr) {
    const seams::LaidFrom& from = started.at(run).second;
    layout::rolls::Rolls rolls =
        layout::rolls::lay_out_rolls(from.plan, from.flights, from.layout, from.values);
    if (!from.place_marks) return nullptr;
    if (!marks) marks = from.place_marks(from.plan, rolls.merged);
    started[run].first->send(std::move(rolls), from, seams::LaidMade{nullptr, marks, {}, nullptr});
    return marks;
  }
};

// The whole house with BR1 and BR2 on a second carpet, Berber: two rolls, the first with five
// rooms and the flight.
inline job::Job two_carpets() {
  job::Job job = test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{});
  job::Layout record;
  job::Product first, second;
  first.roll = "12'0";
  second.name = "Berber";
  second.roll = "12'0";
  record.products = {first, second};
  for (const char* room : {"BR1", "BR2"}) {
    job::RoomLayout entry = job::RoomLayout::make(room);
    entry.product = "Berber";
    record.rooms.push_back(entry);
  }
  job.layout = record;
  return job;
}

}  // namespace grimsell::test_views
