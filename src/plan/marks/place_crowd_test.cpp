#include "plan/marks/place_crowd.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "job/grid_testing.hpp"
#include "plan/build.hpp"
#include "plan/draw/draw_test_util.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/marks/place_labels.hpp"
#include "plan/marks/place_marks.hpp"
#include "plan/marks/place_wants.hpp"
#include "plan/marks/place_zeros.hpp"
#include "plan/plan.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace {

using plan::View;
using plan::draw::Bx;
using plan::draw::Segment;
using plan::marks::CrowdCells;
using plan::marks::Near;
using plan::marks::Placed;
using plan::marks::Placer;
using plan::marks::What;

// Boxes and lines strewn over a small square, slanting lines among them, and label boxes tried all
// over it: whatever the cells call crowded fails the placer's own test, with and without the grips
// and the wall ends, for cells of several sides; and the cells find most of the boxes that fail.
TEST(CrowdCells, CrowdedOnlyWhereTheBoxTestFails) {
  plan::Plan p;
  p.groups.emplace_back();
  p.wall.v = 64;
  plan::draw::Drawing d;
  d.scale = plan::Scale{1, 1};
  std::mt19937 rng(20261228);
  const auto any = [&](std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(rng() % static_cast<std::uint32_t>(high - low + 1));
  };
  const auto some_box = [&](std::int64_t most) {
    const std::int64_t x = any(0, 400), y = any(0, 400);
    return Bx{x, y, x + any(0, most), y + any(0, most)};
  };
  const auto some_line = [&]() -> Segment {
    const View a{any(0, 400), any(0, 400)};
    switch (any(0, 2)) {
    case 0: return {a, {a.x + any(-60, 60), a.y}};
    case 1: return {a, {a.x, a.y + any(-60, 60)}};
    default: return {a, {a.x + any(-60, 60), a.y + any(-60, 60)}};
    }
  };
  for (const std::int64_t half : {1, 5, 16, 40}) {
    SCOPED_TRACE(half);
    Placer placer = Placer::of(p, d);
    for (int i = 0; i < 12; ++i) placer.label_boxes.push_back({some_box(30), any(0, 6)});
    placer.label_boxes.push_back({{200, 200, 190, 190}, 9});  // turned inside out, as a grip can be
    for (int i = 0; i < 6; ++i) placer.grip_boxes.push_back({some_box(8), any(0, 6)});
    for (int i = 0; i < 6; ++i) placer.end_boxes.push_back({some_box(8), 4});
    for (int i = 0; i < 14; ++i) placer.lines.push_back(some_line());
    placer.file_lists();
    std::vector<Placed> placed;
    std::vector<Segment> leaders;
    CrowdCells crowd(placer, half);
    for (int i = 0; i < 8; ++i) {
      placed.emplace_back(some_box(24), What::zero(0));
      crowd.add_label(placed.back().first);
    }
    for (int i = 0; i < 4; ++i) {
      leaders.push_back(some_line());
      crowd.add_leader(leaders.back());
    }
    const Bx everywhere{-1000, -1000, 1000, 1000};
    for (const auto& [grips, ends] : {std::pair{false, false}, {true, false}, {true, true}}) {
      const Near near = Near::of(placer, everywhere, placed, leaders, grips, ends);
      std::int64_t failing = 0, found = 0;
      for (int i = 0; i < 6000; ++i) {
        const View c{any(-20, 420), any(-20, 420)};
        const Bx box = Bx::around(c, any(half, 2 * half + 4), any(half, half + 4));
        const bool clear = near.clear(box, placer.label_margin, placer.line_margin);
        const bool crowded = crowd.crowded(box, grips, ends);
        if (crowded) {
          ASSERT_FALSE(clear) << box.min_x << " " << box.min_y << " " << box.max_x;
        }
        failing += !clear;
        found += crowded;
      }
      EXPECT_GT(found * 2, failing) << "the cells find too few crowded boxes";
    }
  }
}

// Everything the placer gathers, outside the cells' reach or too far out to mark, answers "not
// known" rather than anything wrong.
TEST(CrowdCells, FarOutAndEmptyKnowNothing) {
  plan::Plan p;
  p.groups.emplace_back();
  plan::draw::Drawing d;
  d.scale = plan::Scale{1, 1};
  Placer empty = Placer::of(p, d);
  CrowdCells none(empty, 10);
  none.add_label({0, 0, 100, 100});
  EXPECT_FALSE(none.crowded({40, 40, 60, 60}, true, true));

  Placer placer = Placer::of(p, d);
  const std::int64_t huge = std::int64_t{1} << 62;
  placer.label_boxes = {{{0, 0, 100, 100}, 5}, {{huge, huge, huge + 10, huge + 10}, 5}};
  CrowdCells cells(placer, 10);
  EXPECT_TRUE(cells.crowded({40, 40, 60, 60}, false, false));
  EXPECT_FALSE(cells.crowded({huge, huge, huge + 10, huge + 10}, false, false));
  EXPECT_FALSE(cells.crowded({-400, -400, -380, -380}, false, false));
}

struct Outcome {
  View spot{};
  std::optional<Segment> leader{};
  bool crowded = false;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Every wish of the plan placed in rank order as the numbers are, asked once through the cells,
// once through them with the ring offsets kept, and once without either: the same spot, leader,
// stage and flags every time, and `place_marks` lands each
// number and "0" where the plain placing does. Gives how many wishes found no spot and how many
// spots the cells passed over.
std::pair<std::int64_t, std::int64_t> expect_cells_change_nothing(const plan::Plan& p,
                                                                  const plan::draw::Drawing& d) {
  plan::testing::FakeMeasure measure;
  const Placer placer = Placer::of(p, d);
  // The same placer keeping the ring offsets of every size it has met.
  Placer kept = placer;
  std::vector<plan::marks::Want> wants = plan::marks::wants(p);
  std::stable_sort(wants.begin(), wants.end(), [](const auto& a, const auto& b) {
    return plan::marks::rank(a) < plan::marks::rank(b);
  });
  std::vector<Placed> placed;
  std::vector<Segment> leaders;
  std::optional<CrowdCells> crowd;
  std::vector<std::pair<std::pair<std::size_t, std::size_t>, Outcome>> marks;
  std::vector<Outcome> zeros;
  std::int64_t crowded = 0, passed = 0;
  for (const plan::marks::Want& w : wants) {
    auto size = measure(w.text, w.look);
    if (w.turned) std::swap(size.first, size.second);
    const auto [hw, hh] = plan::draw::half_of(size, placer.num, placer.den);
    if (!crowd) crowd.emplace(placer, std::min(hw, hh));
    for (const auto& t : placer.tries(w, hw, hh))
      passed += crowd->crowded(Bx::around(t.spot, hw, hh), true, true);
    const Placer::OneKept plain = placer.one(w, hw, hh, placed, leaders);
    const Placer::OneKept cut = placer.one(w, hw, hh, placed, leaders, &*crowd);
    EXPECT_EQ(plain, cut) << "wish " << &w - wants.data() << ": " << w.text;
    kept.keep_rings(hw, hh);
    EXPECT_EQ(kept.one(w, hw, hh, placed, leaders, &*crowd), plain)
        << "wish " << &w - wants.data() << " with kept rings: " << w.text;
    Outcome got{plain.kept.spot, std::nullopt, !plain.kept.placed()};
    if (got.crowded) got.spot = placer.first(w, hw, hh);
    // Where a number that found no spot goes: the first try over no hole or furniture, else
    // the first try, as the whole list of tries shows them.
    const std::vector<plan::marks::Try> all = placer.tries(w, hw, hh);
    const auto clear = std::ranges::find_if(all, [&](const plan::marks::Try& t) {
      return !placer.over_a_post(Bx::around(t.spot, hw, hh));
    });
    EXPECT_EQ(placer.first(w, hw, hh), clear != all.end() ? clear->spot
                                       : all.empty()      ? w.spot
                                                          : all.front().spot);
    if (plain.kept.state == plan::marks::Kept::State::Led) got.leader = plain.kept.leader;
    crowded += got.crowded;
    if (!got.crowded) {
      placed.emplace_back(Bx::around(got.spot, hw, hh), w.what);
      crowd->add_label(placed.back().first);
    }
    if (got.leader) {
      leaders.push_back(*got.leader);
      crowd->add_leader(*got.leader);
    }
    if (w.what.tag == What::Tag::Mark)
      marks.push_back({{w.what.group, w.what.mark}, got});
    else if (w.what.tag == What::Tag::Zero)
      zeros.push_back(got);
  }
  std::stable_sort(marks.begin(), marks.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const plan::marks::Marks placed_marks = plan::marks::place_marks(p, d, measure);
  EXPECT_EQ(placed_marks.marks.size(), marks.size());
  for (std::size_t i = 0; i < std::min(marks.size(), placed_marks.marks.size()); ++i) {
    const plan::marks::MarkSpot& m = placed_marks.marks[i];
    EXPECT_EQ(m.mark, marks[i].first);
    EXPECT_EQ((Outcome{m.centre, m.leader, m.crowded}), marks[i].second) << "number " << i;
  }
  EXPECT_EQ(placed_marks.zeros.size(), zeros.size());
  for (std::size_t i = 0; i < std::min(zeros.size(), placed_marks.zeros.size()); ++i) {
    const plan::marks::ZeroSpot& z = placed_marks.zeros[i];
    EXPECT_EQ((Outcome{z.label.label()->centre, z.leader, z.crowded}), zeros[i]) << "zero " << i;
  }
  EXPECT_LT(kept.kept_rings.size(), wants.size()) << "sizes shared: the rings are kept for some";
  return {crowded, passed};
}

plan::Plan plan_of(const job::Job& job) {
  const job::settings::Values values = job.values(job::settings::Settings{});
  const auto solved = solve::solve_with(job, values);
  EXPECT_TRUE(solved.has_value());
  return solved ? plan::plan_values(job, *solved, std::nullopt, values) : plan::Plan{};
}

// The 240-room grid zoomed out until nearly every number is crowded, then nearer, and the sample
// jobs at the canvas's zooms.
TEST(CrowdCells, NumbersLandAsWithoutThem) {
  const plan::Plan grid = plan_of(job::testing::grid(20, 12));
  plan::testing::FakeMeasure measure;
  const struct {
    const char* what;
    std::int64_t num, den;
    std::int64_t least_crowded, least_passed;
  } zooms[] = {{"fitted", 1, 34, 40, 5000},
               {"further out", 1, 64, 60, 5000},
               {"nearer", 1, 12, 0, 100},
               {"near", 1, 4, 0, 0}};
  for (const auto& z : zooms) {
    SCOPED_TRACE(z.what);
    const plan::draw::Drawing d =
        plan::draw::base_in(grid, plan::draw::Mode::Running, measure, z.num, z.den,
                            plan::draw::Setup::screen(), plan::draw::canvas_area);
    const auto [crowded, passed] = expect_cells_change_nothing(grid, d);
    EXPECT_GE(crowded, z.least_crowded);
    EXPECT_GE(passed, z.least_passed);
  }
  for (const std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const plan::Plan p = plan_of(solve::testing::sample(stem));
    for (const std::int64_t den : {8, 24}) {
      const plan::draw::Drawing d =
          plan::draw::base_in(p, plan::draw::Mode::Running, measure, 1, den,
                              plan::draw::Setup::screen(), plan::draw::canvas_area);
      expect_cells_change_nothing(p, d);
    }
  }
}

}  // namespace
