// Printing a job from the job window's one entry: the carpet laid out again, the full printed set
// prepared and drawn through the cairo writer, finished to PDF bytes. Jobs of 10, 30 and 60
// measured rooms (each with a closet, an opening and a door into the next) on one carpet. The
// target is a full set of 60 rooms in under a second on one core.
//
// CPU ms (Release, pinned to one core of a busy 8-core machine; the better of two runs each):
//                        10 rooms   30 rooms   60 rooms   seam drawings (10/30/60)
//   before, warm            192        785      2,933        32 / 26 / 58
//   before, cold            183        809      3,155
//   after, warm             137        543      1,083        17 / 16 / 37
//   after, cold             130        505      1,486
//   layout search alone      15         87        337      (BM_LayOutRollsCold; not changed)
// The time had gone on drawing the seam plan and the room plan again for every probed scale, each
// drawing testing every label spot against everything on the plan; a drawing now tests only what
// lies near, keeps one placer and one gathering of the names, and the seam plan's fitting draws
// fewer scales. A 60-room set is still above a second, a quarter to a third of it the layout.
//
// Then, in the default build, pinned likewise with the machine's load at 10 (so noisy that only
// the best of six runs each is given):
//                        10 rooms   30 rooms   60 rooms
//   before, warm            119        411      1,158
//   before, cold            124        480      1,516
//   after, warm             112        379      1,107
//   after, cold             120        443      1,446
//   layout search alone      15         84        381
// The label spot searches now look only at what can stop a spot: the cut page's at the polygons
// near the label, the seam plan's at the pieces its leaders can reach (each piece's rings worked
// out once); a point-in-room test tries a side's box before its exact turn. What is left is
// spread thin: the seam plan's drawings with their piece labels, the room names placed above
// the rooms and the walls drawn for every scale tried.
//
// Then, in the default build, pinned likewise, "before" and "after" run by turns 24 times each
// with the machine's load between 10 and 18 (the best of each is given; the medians at 60 rooms
// were 1,347 and 1,783 before, 618 and 1,130 after):
//                        10 rooms   30 rooms   60 rooms   seam drawings (10/30/60)
//   before, warm            114        364      1,058        17 / 16 / 38
//   before, cold            113        438      1,331
//   after, warm              95        277        472        13 / 11 / 31
//   after, cold              99        349        765
//   layout search alone      15         82        308      (BM_LayOutRollsCold; not changed)
// A probe at a scale where the plan's floors alone overflow the drawing area is answered without
// drawing, as every room plan and seam drawing holds its floors: at 60 rooms the room plan draws
// 7 probes instead of 19 (the upright page, whose room table leaves no height, took 13) and the
// seam plan 31 instead of 38. The seam drawing no longer places carpeted rooms' names above
// their rooms only to drop them, draws a plan's walls once for all the scales that give them the
// same look, and each fitting measures a text in a look once; a leader is tested against a
// piece's outline only when it meets the piece's bounds, with 64-bit turns first. Left: the seam
// plan's labels set beside their pieces, the room plan's running numbers and the PDF's pages
// written by cairo. Cold, a loaded machine can still take a 60-room set past a second.
//
// Then, in the checked build (-O2 with asserts), pinned likewise with the machine's load between
// 6 and 15, "before" and "after" run by turns in five sessions of four runs each (the median and
// the best of the five sessions' medians are given):
//                        10 rooms    30 rooms    60 rooms      seam drawings (10/30/60)
//   before, warm        132 / 118   457 / 351   1,040 / 954     13 / 8 / 33
//   before, cold        167 / 115   543 / 494   1,478 / 1,160
//   after, warm         148 / 124   520 / 382     885 / 759     13 / 8 / 17
//   after, cold         153 / 129   557 / 537   1,098 / 870
// The 60-room seam plan no longer fits again and again as its sizes note grows: once the note
// would take the plan below the room plan's scale, the plan is drawn once at that scale and the
// note lines it leaves no room for go on over a page of their own (13 pages, not 12). The 10- and
// 30-room sets draw what they drew before; their differences above are the machine's noise (the
// seam plan's preparation alone, BM_SeamPrepGrid, by turns eight times: 51 and 140 ms before, 46
// and 141 after).
//
// Then with the 240-room grid (20 x 12) beside the 60-room one, checked build, pinned likewise,
// by turns in three rounds, load 23 to 30 (medians; bench/README.md gives the ranges and the peak
// memory):
//                        60 rooms   240 rooms   seam drawings (60/240)
//   before, warm            687       3,966       14 / 14
//   before, cold          1,097       9,396
//   after, warm             634       3,201       14 / 14
//   after, cold             738      10,334
//   layout search alone     310       4,551      (BM_LayOutRollsCold; not changed)
// A print lays the carpet out once, where the seam plan laid the printed plan out again; a spot
// beside a piece is tested against the seams and walls filed by square, and one over a piece,
// label or wall is passed over before its leader is tested. A cold 240-room print is the layout
// search's.
//
// Then, checked build, pinned likewise under the cores' lock, by turns with the load between 16
// and 28 (the mean of every print of one long run each, 11 at 60 rooms and 6 and 7 at 240;
// bench/README.md gives the medians by rounds and the cold figures):
//                        60 rooms   240 rooms
//   before, warm            659       3,955
//   after, warm             660       3,474
// The wall and seam lines a label spot is tested against were filed in squares of a label's
// size, which at 240 rooms' quarter scale hold four times the walls: 38 lines a test against 5.7
// at 60 rooms. Filed in cells sized to the lines, a test takes 2 at both sizes. The spots beside
// a piece gather what may stand by them from the squares near the piece, not the whole plan.
//
// Then, checked build, pinned likewise, by turns with the load between 8 and 22 (medians of five
// prints each; bench/README.md gives the cold figures and the pages):
//                        60 rooms   240 rooms   pages (60/240)
//   before, warm            440       2,118       13 / 103
//   after, warm             506       2,057       13 / 43
// Each page of a cut plan over several pages keeps room for its own sizes note, not the whole
// roll's: the 240-room cut plan takes 20 pages, not 80. The 60-room seam plan draws 16 times
// where it drew 14, its closet pieces naming their cuts by number.
//
// "warm" is the usual case: the background layout has already asked the same question, so the
// layout search is answered by the cache of recent layouts; "cold" forgets the cache first, so
// every print runs the whole search. The counters give the pages and the PDF's size, and, from
// one preparation of the seam plan made as the print makes it, how many times a print lays the
// carpet out (once for the set, then once per distinct re-laid seam plan) and how many seam
// drawings the seam plan's fitting draws.
#include <benchmark/benchmark.h>

#include <mutex>
#include <optional>
#include <string>

#include "grid_job.hpp"
#include "layout/known.hpp"
#include "layout/rolls.hpp"
#include "plan/build.hpp"
#include "report/ctx.hpp"
#include "report/look.hpp"
#include "report/pattern.hpp"
#include "report/print.hpp"
#include "report/room_prep.hpp"
#include "report/seam_prep.hpp"
#include "solve/solve.hpp"

namespace {

struct Ready {
  job::Job job;
  job::settings::Values values;
  solve::Solved solved;
  plan::Plan plan;
};

Ready ready(int columns, int rows) {
  Ready r{bench::grid(columns, rows), job::settings::Values::builtin(), {}, {}};
  r.solved = solve::solve_with(r.job, r.values).value();
  r.plan = plan::plan_values(r.job, r.solved, std::nullopt, r.values);
  return r;
}

// The grid of that many rooms: 60 is the 10 x 6 grid the screen benchmarks time, 240 the
// 20 x 12 one, four times the rooms.
Ready of_rooms(int rooms) {
  if (rooms == 10) return ready(5, 2);
  if (rooms == 30) return ready(6, 5);
  if (rooms == 240) return ready(20, 12);
  return ready(10, rooms / 10);
}

void forget_known() {
  const std::lock_guard<std::mutex> lock(layout::known::KNOWN.lock);
  layout::known::KNOWN.pairs.clear();
}

// The carpet layouts and seam drawings one print of the job makes.
struct Counts {
  std::int64_t lay_outs = 1;  // the print's own
  std::int64_t drawings = 0;
};

Counts counted(const Ready& r) {
  Counts n;
  auto look = report::draw::Look::load(r.job, r.plan);
  auto fonts = report::draw::Fonts::load();
  if (!look || !fonts) return n;
  const report::draw::Ctx ctx{&*look, &*fonts, "2026-12-16", nullptr};
  const layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(r.plan, r.solved.flights, r.job.layout, r.values);
  report::draw::SeamMakers makers =
      report::draw::kit_makers(ctx, r.plan, rolls.merged, r.solved.flights, r.job.layout, r.values);
  const auto lay_out = makers.lay_out;
  const auto draw = makers.draw;
  makers.lay_out = [&](const plan::Plan& p) {
    ++n.lay_outs;
    return lay_out(p);
  };
  makers.draw = [&](const plan::Plan& p, const layout::Layout& l, std::int64_t num,
                    std::int64_t den,
                    const std::optional<std::pair<std::int64_t, std::int64_t>>& space) {
    ++n.drawings;
    return draw(p, l, num, den, space);
  };
  const auto grid = report::pattern::PatternGrid::of(r.plan, rolls.rolls, r.job.layout);
  const auto sheets = report::draw::room_prep(ctx, r.job, r.plan, plan::draw::Mode::Running, grid);
  benchmark::DoNotOptimize(report::draw::seam_fit(r.job, r.plan, rolls.merged, makers, &grid,
                                                  report::draw::least_scale(sheets)));
  return n;
}

void BM_PrintSetShop(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const bool cold = state.range(1) != 0;
  const Ready r = of_rooms(rooms);
  std::size_t pages = 0, bytes = 0;
  // Warm: the background layout has asked already (a single timed print would else be cold).
  if (!cold)
    benchmark::DoNotOptimize(
        layout::rolls::lay_out_rolls(r.plan, r.solved.flights, r.job.layout, r.values));
  for (auto _ : state) {
    if (cold) forget_known();
    auto set =
        report::print_set_shop(r.job, r.plan, r.solved.flights, plan::draw::Mode::Running,
                               "2026-12-16", report::Pages::All, r.values, nullptr, std::nullopt);
    if (!set) {
      state.SkipWithError(set.error().c_str());
      return;
    }
    pages = set->pages.size();
    bytes = set->pdf.size();
    benchmark::DoNotOptimize(set);
  }
  const Counts n = counted(r);
  state.counters["lay_outs"] = static_cast<double>(n.lay_outs);
  state.counters["seam_drawings"] = static_cast<double>(n.drawings);
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["pdf_kb"] = static_cast<double>(bytes) / 1024.0;
  state.SetLabel(cold ? "cold" : "warm");
}
BENCHMARK(BM_PrintSetShop)
    ->ArgsProduct({{10, 30, 60, 240}, {0, 1}})
    ->ArgNames({"rooms", "cold"})
    ->Unit(benchmark::kMillisecond);

// The layout search alone, as a cold print runs it first: its share of the cold figures above.
void BM_LayOutRollsCold(benchmark::State& state) {
  const Ready r = of_rooms(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    forget_known();
    benchmark::DoNotOptimize(
        layout::rolls::lay_out_rolls(r.plan, r.solved.flights, r.job.layout, r.values));
  }
}
BENCHMARK(BM_LayOutRollsCold)
    ->ArgsProduct({{10, 30, 60, 240}})
    ->ArgNames({"rooms"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
