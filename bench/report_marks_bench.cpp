// Placing the piece labels and seam dimension lines of a 30-room job, as the seam plan page does
// for every scale it probes. Thirty rooms of 12'0 by 10'0, each its own group, laid in three
// pieces with two seams, every piece its cut's own slot so that paper's big-figure wordings are
// tried. At the close scale every label fits inside its piece; at the far one none does, so each
// piece runs the ring search beside it (up to 240 spots, each tested against every piece). Texts
// are measured by the tests' fake measurer, so the figures leave out the font work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "plan/plan.hpp"
#include "report/piece_marks.hpp"
#include "report/seams_test_util.hpp"

namespace {

using namespace report::seams;
using namespace report::seams::testing;

struct Job {
  plan::Plan plan;
  layout::Layout layout;
};

std::string fmt_piece(std::size_t room, std::int64_t k) {
  return std::to_string(room + 1) + "." + std::to_string(k + 1);
}

Job thirty_rooms() {
  Job job;
  job.plan.wall = units::Length{64};
  for (std::size_t i = 0; i < 30; ++i) {
    const std::int64_t x = static_cast<std::int64_t>(i % 6) * 2400;
    const std::int64_t y = static_cast<std::int64_t>(i / 6) * 2000;
    plan::RoomShape room;
    room.outline = rect(x, y, x + 2304, y + 1920);
    plan::Group& group = job.plan.groups.emplace_back();
    group.rooms.push_back(room);
    std::vector<layout::Piece> pieces;
    for (std::int64_t k = 0; k < 3; ++k)
      pieces.push_back(
          piece(fmt_piece(i, k), rect(x + k * 768, y, x + (k + 1) * 768, y + 1920), 768, 1920));
    auto lay = drawn("Room " + std::to_string(i + 1), pieces);
    lay.at = std::pair<std::size_t, std::size_t>{i, 0};
    lay.seams = {{{x + 768, y}, {x + 768, y + 1920}}, {{x + 1536, y}, {x + 1536, y + 1920}}};
    job.layout.rooms.push_back(std::move(lay));
    for (std::size_t k = 0; k < 3; ++k) {
      layout::Group cut;
      cut.ids = {{i, k}};
      cut.length = units::Length{1920};
      job.layout.groups.push_back(cut);
    }
  }
  return job;
}

void run(benchmark::State& state, std::int64_t den) {
  const Job job = thirty_rooms();
  const FakeMeasure fake;
  const report::seams::Look look{fake, 1, den, plan::draw::Setup::seam_sheet()};
  std::size_t outside = 0;
  for (auto _ : state) {
    const PieceMarks marks = piece_marks_around(job.plan, job.layout, look, FigureSizes{}, {});
    outside = 0;
    for (const auto& b : marks.blocks) outside += b.outside ? 1 : 0;
    benchmark::DoNotOptimize(marks);
  }
  state.counters["outside"] = static_cast<double>(outside);
}

void BM_MarksThirtyRoomsInside(benchmark::State& state) { run(state, 8); }
void BM_MarksThirtyRoomsBeside(benchmark::State& state) { run(state, 32); }

BENCHMARK(BM_MarksThirtyRoomsInside)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarksThirtyRoomsBeside)->Unit(benchmark::kMillisecond);

}  // namespace
