// Preparing the room plan of a 30-room job: 30 rooms of 12'0 by 10'0, each a group of its own
// that the program lays out, so the whole page and up to three cuts are fitted. Each fitting
// searches the scale over three page layouts and draws the plan (running numbers placed) at
// every scale probed; the `drawings` counter says how many drawings the whole preparation made.
// Frames are fixed and texts measured by the tests' fake measurer, so the figures leave out the
// font work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "job/job.hpp"
#include "plan/draw/draw_test_util.hpp"
#include "plan/marks/draw_sheet.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "report/room_prep.hpp"

namespace {

using namespace report::draw;

plan::Plan rooms_thirty_rooms() {
  plan::Plan plan;
  plan.wall = units::Length{64};
  for (std::int64_t i = 0; i < 30; ++i) {
    const std::int64_t x = i % 6 * 2400, y = i / 6 * 2000;
    plan::Group& group = plan.groups.emplace_back();
    group.id = "G" + std::to_string(i);
    group.kind.tag = plan::GroupKind::Tag::Free;
    plan::RoomShape room;
    room.id = "R" + std::to_string(i);
    room.name = "Bedroom " + std::to_string(i + 1);
    room.outline = {{x, y}, {x + 2304, y}, {x + 2304, y + 1920}, {x, y + 1920}};
    room.walls = plan::walls(room.outline, plan::twice_area(room.outline) > 0);
    for (plan::Wall& w : room.walls) w.text = "12'0";
    group.rooms.push_back(room);
    group.bounds = {{x, y}, {x + 2304, y + 1920}};
    group.centre = {x + 1152, y + 960};
  }
  return plan;
}

Frame area(float w, float h) {
  Frame f;
  f.drawing_width = w;
  f.drawing_height = h;
  return f;
}

void BM_RoomPrepThirtyRooms(benchmark::State& state) {
  const plan::Plan plan = rooms_thirty_rooms();
  const job::Job job;
  plan::testing::FakeMeasure fake;
  const plan::draw::Setup setup = plan::draw::Setup::room_sheet();
  std::int64_t drawings = 0;
  const DrawAt draw = [&](const plan::Plan& p, std::int64_t num, std::int64_t den) {
    ++drawings;
    return plan::draw::numbers_at(p, plan::draw::Mode::Running, plan::draw::Measure(fake), num, den,
                                  setup);
  };
  const SheetAt sheet = [&](const plan::Plan& p, const std::vector<std::string>&,
                            std::optional<report::RoomTable> rows) {
    return fit_on({area(744, 600), area(700, 560), area(984, 420)}, job, p, draw, std::move(rows),
                  nullptr);
  };
  std::size_t pages = 0;
  for (auto _ : state) {
    drawings = 0;
    const std::vector<RoomPrep> prep = room_prep_by(job, plan, plan::draw::Mode::Running, sheet);
    pages = prep.size();
    benchmark::DoNotOptimize(prep.data());
  }
  state.counters["drawings"] = static_cast<double>(drawings);
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_RoomPrepThirtyRooms)->Unit(benchmark::kMillisecond);

}  // namespace
