#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "plan/marks/place_labels.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::draw::Bx;
using plan::draw::Segment;
using plan::marks::Kept;
using plan::marks::Near;
using plan::marks::Ob;
using plan::marks::Placed;
using plan::marks::Placer;
using plan::marks::SpotTry;
using plan::marks::Want;
using plan::marks::What;
using Stage = SpotTry::Stage;

plan::Plan empty_plan() {
  plan::Plan p;
  p.groups.emplace_back();
  p.wall.v = 64;
  return p;
}

Placer bare(const plan::Plan& p) {
  plan::draw::Drawing d;
  d.scale = plan::Scale{1, 1};
  return Placer::of(p, d);
}

const Bx everywhere{-100000, -100000, 100000, 100000};

TEST(PlaceNear, GathersWhatTouchesTheRegion) {
  const plan::Plan p = empty_plan();
  Placer placer = bare(p);
  placer.label_boxes = {{{15, 0, 20, 5}, 5}, {{15, 0, 20, 5}, 4}};
  placer.grip_boxes = {{{0, 0, 1, 1}, 0}};
  placer.end_boxes = {{{0, 0, 1, 1}, 0}, {{50, 50, 60, 60}, 0}};
  placer.lines = {{{10, 20}, {30, 10}}, {{11, 20}, {30, 11}}};
  const std::vector<Placed> placed = {{{15, 0, 20, 5}, What::zero(0)},
                                      {{16, 0, 20, 5}, What::zero(1)}};
  const std::vector<Segment> leaders = {{{-5, -5}, {0, 0}}, {{-5, -5}, {-1, -1}}};
  const Bx region{0, 0, 10, 10};
  const Near plain = Near::of(placer, region, placed, leaders, false, false);
  ASSERT_EQ(plain.obstacles.size(), 1u);  // grown by 5 it touches; by 4 it doesn't
  EXPECT_EQ(plain.obstacles[0], &placer.label_boxes[0]);
  EXPECT_EQ(plain.lines.size(), 1u);
  EXPECT_EQ(plain.labels.size(), 1u);  // grown by the label margin, 5
  EXPECT_EQ(plain.leaders.size(), 1u);
  EXPECT_EQ(Near::of(placer, region, placed, leaders, true, false).obstacles.size(), 2u);
  EXPECT_EQ(Near::of(placer, region, placed, leaders, true, true).obstacles.size(), 3u);
}

TEST(PlaceNear, BoxTest) {
  const plan::Plan p = empty_plan();
  Placer placer = bare(p);
  placer.label_boxes = {{{100, 100, 120, 108}, 5}};
  placer.lines = {{{50, 0}, {50, 200}}};
  const std::vector<Placed> placed = {{{200, 200, 210, 210}, What::zero(0)}};
  const std::vector<Segment> leaders = {{{300, 0}, {300, 50}}};
  const Near near = Near::of(placer, everywhere, placed, leaders, false, false);
  const struct {
    const char* what;
    Bx box;
    bool clear;
  } cases[] = {
      {"nothing near", {0, 300, 10, 310}, true},
      {"touching an obstacle grown by its margin", {125, 100, 135, 108}, true},
      {"one unit into it", {124, 100, 134, 108}, false},
      {"touching a placed label grown by the label gap", {215, 200, 225, 210}, true},
      {"one unit into it", {214, 200, 224, 210}, false},
      {"a line one unit past the line gap", {53, 0, 60, 8}, true},
      {"a line touching the grown box", {52, 0, 60, 8}, false},
      {"a leader touching the grown box", {302, 10, 310, 20}, false},
      {"a leader past the gap", {303, 10, 310, 20}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(near.clear(c.box, 5, 2), c.clear) << c.what;
}

TEST(PlaceNear, LeaderTest) {
  const plan::Plan p = empty_plan();
  Placer placer = bare(p);
  placer.label_boxes = {{{-1, 8, 1, 10}, 9}, {{-2, 12, 2, 16}, 0}};  // 2 across, then 4
  placer.lines = {{{-5, 1}, {5, 1}}};
  placer.heavy_lines = {};
  const Bx own{-3, 18, 3, 22};
  const std::vector<Placed> placed = {{own, What::run(0, 0)}};
  const Near near = Near::of(placer, everywhere, placed, {}, false, false);
  const Segment down{{0, 0}, {0, 20}};
  // The tiny box never stops it, the line at y = 1 lies within the first 2 of the leader, and its
  // own label is passed over.
  EXPECT_FALSE(near.leader_clear(down, own, 2, 0));  // the 4-wide box does
  Placer small = placer;
  small.label_boxes.pop_back();
  const Near open = Near::of(small, everywhere, placed, {}, false, false);
  EXPECT_TRUE(open.leader_clear(down, own, 2, 0));
  EXPECT_FALSE(open.leader_clear(down, own, 1, 0));  // now the line is tested

  // Levels: a wall line stops it up to level 1, any other line only at level 0; another placed
  // label stops it at every level.
  Placer lined = small;
  lined.lines = {{{-5, 5}, {5, 5}}, {{-5, 6}, {5, 6}}};
  lined.heavy_lines = {{{-5, 6}, {5, 6}}};
  const Near levels = Near::of(lined, everywhere, placed, {}, false, false);
  EXPECT_FALSE(levels.leader_clear(down, own, 2, 0));
  EXPECT_FALSE(levels.leader_clear(down, own, 2, 1));
  EXPECT_TRUE(levels.leader_clear(down, own, 2, 2));
  const std::vector<Placed> other = {{{10, 15, 20, 17}, What::run(0, 1)}};
  const Near crowded = Near::of(small, everywhere, other, {}, false, false);
  EXPECT_TRUE(crowded.leader_clear(down, own, 9, 2));
  EXPECT_FALSE(crowded.leader_clear(down, own, 10, 2));  // grown by the gap, it reaches x = 0

  // Shorter than the gap: only its end is tested.
  const Segment stub{{0, 0}, {0, 1}};
  EXPECT_FALSE(open.leader_clear(stub, own, 5, 0));
  EXPECT_TRUE(open.leader_clear({{0, 2}, {0, 3}}, own, 5, 0));
}

TEST(PlaceNear, FilingOnAGridAnswersAsTestingEverything) {
  // Two gatherings of the same things over the same region: one filed for the gaps asked about,
  // one for other gaps, which tests everything it holds in turn.
  std::mt19937_64 random(46);
  const auto at = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
  };
  const auto point = [&] { return View{at(0, 400), at(0, 400)}; };
  const auto segment = [&]() -> Segment {
    const View a = point();
    switch (at(0, 3)) {
    case 0: return {a, {a.x, at(0, 400)}};
    case 1: return {a, {at(0, 400), a.y}};
    default: return {a, point()};
    }
  };
  const auto box = [&](std::int64_t lo, std::int64_t hi) {
    const View c{at(lo, hi), at(lo, hi)};
    return Bx::around(c, at(0, 30), at(0, 12));
  };
  const plan::Plan p = empty_plan();
  for (int round = 0; round < 20; ++round) {
    Placer filed = bare(p);
    for (int i = 0; i < 40; ++i) filed.label_boxes.push_back({box(0, 400), at(0, 6)});
    for (int i = 0; i < 10; ++i) filed.end_boxes.push_back({box(0, 400), at(0, 6)});
    for (int i = 0; i < 200; ++i) filed.lines.push_back(segment());
    for (int i = 0; i < 50; ++i) filed.heavy_lines.push_back(segment());
    std::vector<Placed> placed;
    for (int i = 0; i < 30; ++i) placed.push_back({box(0, 400), What::zero(0)});
    std::vector<Segment> leaders;
    for (int i = 0; i < 20; ++i) leaders.push_back(segment());
    filed.label_margin = at(0, 6);
    filed.line_margin = at(0, 4);
    Placer plain = filed;
    ++plain.label_margin;
    ++plain.line_margin;
    const Bx region{0, 0, 400, 400};
    const Near by_grid = Near::of(filed, region, placed, leaders, true, true);
    const Near by_scan = Near::of(plain, region, placed, leaders, true, true);
    ASSERT_EQ(by_grid.obstacles.size(), by_scan.obstacles.size());
    ASSERT_EQ(by_grid.lines.size(), by_scan.lines.size());
    ASSERT_EQ(by_grid.labels.size(), by_scan.labels.size());
    for (int q = 0; q < 300; ++q) {
      const Bx b = box(-40, 440);
      EXPECT_EQ(by_grid.clear(b, filed.label_margin, filed.line_margin),
                by_scan.clear(b, filed.label_margin, filed.line_margin));
      const Bx own = q % 3 == 0 ? placed[static_cast<std::size_t>(q) % placed.size()].first : b;
      const Segment lead{point(), {own.min_x, own.min_y}};
      for (const std::uint8_t level : {0, 1, 2})
        EXPECT_EQ(by_grid.leader_clear(lead, own, filed.line_margin, level),
                  by_scan.leader_clear(lead, own, filed.line_margin, level));
    }
  }
}

// Tests through the placer's index answer as tests of the things gathered by looking at every
// one, for regions anywhere (past the things' extent too), with boxes inverted, boxes and lines
// far larger than a square, and none at all: boxes and leaders in and around each region (a
// leader running out of it meets only what touches it, as gathered), either set of grips and
// ends, every level and other gaps than the placer's. Through the index nothing is gathered;
// a placer whose lists changed after they were filed, or a copy of it, gathers what its lists
// hold now.
TEST(PlaceNear, TheIndexAnswersAsLookingAtEverything) {
  std::mt19937_64 random(78);
  const auto at = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
  };
  const auto point = [&] { return View{at(0, 4000), at(0, 4000)}; };
  const auto box = [&] {
    const View c = point();
    Bx b = Bx::around(c, at(0, 300), at(0, 120));
    if (at(0, 9) == 0) std::swap(b.min_x, b.max_x);
    if (at(0, 19) == 0) b = Bx::around(c, at(3000, 9000), at(3000, 9000));
    return b;
  };
  const auto segment = [&]() -> Segment {
    const View a = point();
    switch (at(0, 5)) {
    case 0: return {a, {a.x + at(5000, 9000), a.y}};
    case 1: return {a, {a.x, at(0, 4000)}};
    case 2: return {a, {a.x + at(-300, 300), a.y + at(-300, 300)}};
    default: return {a, point()};
    }
  };
  const plan::Plan p = empty_plan();
  for (const int things : {0, 1, 300}) {
    SCOPED_TRACE(things);
    Placer filed = bare(p);
    for (int i = 0; i < things; ++i) {
      filed.label_boxes.push_back({box(), at(0, 6)});
      filed.grip_boxes.push_back({box(), at(0, 6)});
      filed.end_boxes.push_back({box(), at(0, 6)});
      for (int k = 0; k < 4; ++k) filed.lines.push_back(segment());
      filed.heavy_lines.push_back(filed.lines.back());
    }
    filed.label_margin = at(0, 6);
    filed.line_margin = at(0, 4);
    filed.file_lists();
    Placer plain = filed;  // its lists lie elsewhere: the index stands for the first's only
    std::vector<Placed> placed;
    for (int i = 0; i < things / 10; ++i) placed.push_back({box(), What::zero(0)});
    std::vector<Segment> leaders;
    for (int i = 0; i < things / 20; ++i) leaders.push_back(segment());
    for (int q = 0; q < 150; ++q) {
      const View c{at(-2000, 6000), at(-2000, 6000)};
      const Bx region = Bx::around(c, at(0, q % 7 == 0 ? 6000 : 400), at(0, 400));
      const bool grips = q % 2 == 0, ends = q % 3 != 0;
      const Near indexed = Near::of(filed, region, placed, leaders, grips, ends);
      const Near gathered = Near::of(plain, region, placed, leaders, grips, ends);
      EXPECT_TRUE(indexed.obstacles.empty() && indexed.lines.empty());
      for (int t = 0; t < 12; ++t) {
        const View s{at(region.min_x - 200, region.max_x + 200),
                     at(region.min_y - 200, region.max_y + 200)};
        const Bx b = Bx::around(s, at(0, 300), at(0, 120));
        const std::int64_t label_gap = t % 4 == 0 ? at(0, 8) : filed.label_margin;
        const std::int64_t line_gap = t % 4 == 1 ? at(0, 6) : filed.line_margin;
        ASSERT_EQ(indexed.clear(b, label_gap, line_gap), gathered.clear(b, label_gap, line_gap))
            << "region " << region.min_x << "," << region.min_y << " " << region.max_x << ","
            << region.max_y << " box " << b.min_x << "," << b.min_y;
        const Bx own = t % 3 == 0 && !placed.empty()
                           ? placed[static_cast<std::size_t>(t) % placed.size()].first
                           : b;
        const View from = t % 2 == 0 ? point() : View{s.x + at(-400, 400), s.y + at(-400, 400)};
        const Segment lead{from, {own.min_x, own.max_y}};
        const std::int64_t gap = t % 5 == 0 ? at(0, 9) : filed.line_margin;
        for (const std::uint8_t level : {0, 1, 2})
          ASSERT_EQ(indexed.leader_clear(lead, own, gap, level),
                    gathered.leader_clear(lead, own, gap, level))
              << "level " << int(level) << " from " << from.x << "," << from.y;
      }
    }
  }
  // Things added after filing are found, whether the list's storage moved or not.
  Placer grown = bare(p);
  grown.lines.reserve(8);
  grown.lines.push_back({{0, 0}, {10, 0}});
  grown.file_lists();
  grown.lines.push_back({{5000, 5000}, {5010, 5000}});
  grown.label_boxes.push_back({{5000, 5000, 5010, 5010}, 0});
  const Near late = Near::of(grown, {4990, 4990, 5020, 5020}, {}, {}, false, false);
  EXPECT_EQ(late.lines.size(), 1u);
  EXPECT_EQ(late.obstacles.size(), 1u);
}

TEST(PlaceLeader, AnchorsAndEnds) {
  const plan::Plan p = empty_plan();
  Want free;
  free.spot = {0, 0};
  free.out = {0, 1};
  Want hole = free;
  hole.toward_hole = true;
  Want wall = free;
  wall.along = Segment{{0, 0}, {100, 0}};
  Want room_wall = wall;
  room_wall.room = 0;
  Want both = room_wall;
  both.toward_hole = true;
  const struct {
    const char* what;
    const Want* want;
    Bx box;
    Segment leader;
  } cases[] = {
      {"from the spot", &free, {10, -5, 20, 5}, {{0, 0}, {10, 0}}},
      {"a hole's side: the wall gap on", &hole, {10, -5, 20, 5}, {{0, 8}, {10, 5}}},
      {"the nearest point of its wall", &wall, {40, 25, 60, 35}, {{50, 0}, {50, 25}}},
      {"past the wall's end", &wall, {140, 25, 160, 35}, {{100, 0}, {140, 25}}},
      {"behind the wall of its room: the wall's width back",
       &room_wall,
       {40, -35, 60, -25},
       {{50, -64}, {50, -35}}},
      {"behind, without a room: no step", &wall, {40, -35, 60, -25}, {{50, 0}, {50, -25}}},
      {"behind a hole's side: the wall only", &both, {40, -35, 60, -25}, {{50, -64}, {50, -35}}},
      {"anchor inside the box: one point", &wall, {40, -5, 60, 5}, {{50, 0}, {50, 0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Placer::leader(p, 8, *c.want, c.box), c.leader) << c.what;
}

Want place_leaders_wish(What what) {
  Want w;
  w.what = what;
  w.spot = {100, 100};
  w.out = {0, 1};
  return w;
}

TEST(PlaceOne, TriesThenTheRingSearch) {
  const plan::Plan p = empty_plan();
  Placer placer = bare(p);
  // Nothing in the way: the first try.
  EXPECT_EQ(placer.one_kept(place_leaders_wish(What::zero(0)), 10, 5, {}, {}, 0),
            (Kept{Kept::State::Plain, {}, {100, 108}, {Stage::Tried, 0}}));
  // A placed label over the first try: the first slide clear of it (+x slides go left).
  const std::vector<Placed> placed = {{{100, 100, 120, 110}, What::zero(1)}};
  EXPECT_EQ(placer.one_kept(place_leaders_wish(What::zero(0)), 10, 5, placed, {}, 0).spot,
            (View{84, 108}));

  // Everything below the spot taken: a "0" is not placed, a running number goes round with a
  // leader to the first clear ring spot.
  placer.label_boxes = {{{0, 100, 200, 300}, 0}};
  EXPECT_EQ(placer.one_kept(place_leaders_wish(What::zero(0)), 10, 5, {}, {}, 0).state,
            Kept::State::NotPlaced);
  const Kept run = placer.one_kept(place_leaders_wish(What::run(0, 0)), 10, 5, {}, {}, 0);
  EXPECT_EQ(run, (Kept{Kept::State::Led, {{100, 100}, {94, 99}}, {84, 94}, {Stage::Around, 0}}));

  // The judge sees only running numbers' spots.
  std::vector<SpotTry> seen;
  auto judge = [&](const plan::marks::Offer& o) {
    seen.push_back(o.how);
    return o.how.stage != Stage::Tried;
  };
  Placer judged = bare(p);
  judged.told = judge;
  EXPECT_EQ(judged.one_kept(place_leaders_wish(What::zero(0)), 10, 5, {}, {}, 0).how,
            (SpotTry{Stage::Tried, 0}));
  EXPECT_TRUE(seen.empty());
  const Kept told = judged.one_kept(place_leaders_wish(What::run(0, 4)), 10, 5, {}, {}, 0);
  EXPECT_EQ(told.how, (SpotTry{Stage::Around, 0}));
  EXPECT_EQ(told.spot, (View{116, 100}));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), (SpotTry{Stage::Around, 0}));
}

TEST(PlaceOne, EndBlocksAndGrips) {
  const plan::Plan p = empty_plan();
  Placer placer = bare(p);
  // A wall end under every try: kept clear of it the number goes round with a leader; without it
  // the first try is plain, but a plain retry never replaces a leader.
  placer.end_boxes = {{{0, 100, 200, 300}, 4}};
  const Kept led = placer.one_told(place_leaders_wish(What::run(0, 0)), 10, 5, {}, {}, 1);
  EXPECT_EQ(led.state, Kept::State::Led);
  // A "0" finds nothing clear of it and takes the retry.
  EXPECT_EQ(placer.one_told(place_leaders_wish(What::zero(0)), 10, 5, {}, {}, 1),
            (Kept{Kept::State::Plain, {}, {100, 108}, {Stage::Tried, 0}}));
  const auto with = placer.one_with(place_leaders_wish(What::run(0, 0)), 10, 5, {}, {}, 1);
  ASSERT_TRUE(with);
  EXPECT_EQ(with->first, led.spot);
  EXPECT_EQ(with->second, std::optional<Segment>{led.leader});

  // Grips over every try of a "0": placed over them, and said so.
  Placer gripped = bare(p);
  gripped.grip_boxes = {{{0, 100, 200, 300}, 0}};
  const auto over = gripped.one(place_leaders_wish(What::zero(0)), 10, 5, {}, {});
  EXPECT_TRUE(over.over_grips);
  EXPECT_EQ(over.kept.spot, (View{100, 108}));
  // No grips: never retried, so the same obstacle as a label leaves it unplaced.
  Placer blocked = bare(p);
  blocked.label_boxes = {{{0, 100, 200, 300}, 0}};
  EXPECT_EQ(blocked.one(place_leaders_wish(What::zero(0)), 10, 5, {}, {}), Placer::OneKept{});
  EXPECT_FALSE(blocked.one_with(place_leaders_wish(What::zero(0)), 10, 5, {}, {}, 1));
  // Clear of the grips: no flag.
  EXPECT_FALSE(bare(p).one(place_leaders_wish(What::zero(0)), 10, 5, {}, {}).over_grips);
}

TEST(PlaceOne, NearSearchOffTheFloor) {
  plan::Plan p = plan::testing::one_group({plan::testing::walled_rect("A", 0, 0, 192, 192)});
  p.wall.v = 64;
  // A number at the room's corner whose near tries the judge turns down: its first far try
  // passes, and with wide rings the near search finds a spot off every floor, its leader too.
  Want corner = place_leaders_wish(What::run(0, 0));
  corner.spot = {0, 0};
  corner.out = {1000, 1000};
  corner.room = 0;
  corner.kind = 2;
  auto judge = [](const plan::marks::Offer& o) {
    return o.how.stage != Stage::Tried || o.how.ring >= 2;
  };
  Placer placer = bare(p);
  placer.told = judge;
  const Kept far = placer.one_kept(corner, 10, 5, {}, {}, 0);
  EXPECT_EQ(far, (Kept{Kept::State::Led, {{0, 0}, {26, 31}}, {36, 36}, {Stage::Tried, 2}}));
  placer.wide_rings = true;
  EXPECT_EQ(placer.one_kept(corner, 10, 5, {}, {}, 0),
            (Kept{Kept::State::Led, {{0, 0}, {-12, 4}}, {-22, 9}, {Stage::Beside, 0}}));
  // Not at a corner: no near search.
  corner.kind = 1;
  EXPECT_EQ(placer.one_kept(corner, 10, 5, {}, {}, 0), far);
}

}  // namespace
