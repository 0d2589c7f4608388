// The cut list, the roll strip and the pattern grid of a long roll: 40 rooms of two pieces each,
// one drop per room with the second piece nested, on a 300-foot roll; and one outline of 40
// corners crossed by the 2000 lines a family may have.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "layout/records.hpp"
#include "report/cut.hpp"
#include "report/pattern.hpp"
#include "report/strip.hpp"

namespace {

constexpr std::int64_t ft = 192;

geom::Shape box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

layout::Layout tables_long_roll() {
  layout::Layout l;
  l.settings.width = units::Length{12 * ft};
  l.settings.repeat = units::Length{3 * ft};
  std::int64_t start = 0;
  for (std::size_t r = 0; r < 40; ++r) {
    layout::RoomLay room;
    room.name = "Room " + std::to_string(r + 1);
    room.number = r + 1;
    for (std::size_t k = 1; k <= 2; ++k) {
      layout::Piece p;
      p.name = std::to_string(r + 1) + "." + std::to_string(k);
      p.width = units::Length{k == 1 ? 12 * ft : 2 * ft};
      p.length = units::Length{k == 1 ? 7 * ft : 3 * ft};
      p.offset = units::Length{20};
      p.shape = box(0, 0, p.length.v, p.width.v);
      room.pieces.push_back(p);
    }
    l.rooms.push_back(room);
    layout::Group g;
    g.ids = {{r, 0}, {r, 1}};
    g.across = {units::Length{0}, units::Length{ft}};
    g.along = {units::Length{0}, units::Length{ft}};
    g.nested = {false, true};
    g.start = units::Length{start};
    g.length = units::Length{7 * ft + 96};
    start += g.length.v;
    l.groups.push_back(g);
  }
  l.roll_length = units::Length{start};
  return l;
}

void BM_CutList(benchmark::State& state) {
  const layout::Layout l = tables_long_roll();
  for (auto _ : state) {
    const report::cut::CutList list = report::cut::cut_list(l);
    benchmark::DoNotOptimize(list.trims());
    benchmark::DoNotOptimize(report::cut::windows(list, units::Length{40 * ft}));
  }
}
BENCHMARK(BM_CutList);

void BM_Strip(benchmark::State& state) {
  const layout::Layout l = tables_long_roll();
  for (auto _ : state) {
    const report::strip::Strip s = report::strip::strip(l);
    benchmark::DoNotOptimize(s.ticks());
  }
}
BENCHMARK(BM_Strip);

void BM_PatternLinesAtTheCap(benchmark::State& state) {
  // A comb of 10 teeth: 40 corners, each line crossing 20 edges.
  geom::Ring ring{{0, 0}};
  for (std::int64_t t = 0; t < 10; ++t) {
    ring.push_back({t * 200 + 100, 0});
    ring.push_back({t * 200 + 100, 1000});
    ring.push_back({t * 200 + 200, 1000});
    ring.push_back({t * 200 + 200, 0});
  }
  ring.push_back({2000, 2000});
  ring.push_back({0, 2000});
  const geom::Shape comb = geom::Shape::simple(ring);
  for (auto _ : state) {
    std::vector<report::pattern::Segment> out;
    report::pattern::piece_lines(comb, 1, units::Length{1}, units::Length{0}, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_PatternLinesAtTheCap);

}  // namespace
