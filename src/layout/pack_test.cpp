#include "layout/pack.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>
#include <optional>
#include <random>
#include <thread>

#include "layout/first_fit.hpp"
#include "layout/memo.hpp"
#include "layout/packing.hpp"
#include "layout/parallel.hpp"

// A namespace of its own: the fixture Packing would hide layout::Packing from the test files
// compiled after this one in the same batch.
namespace layout::pack_tests {
namespace {

// A roll whose usable width is `usable` (no trims), gaps of `gap` when given, cuts rounded up to
// `step`.
Settings pack_roll(std::int64_t usable, std::optional<std::int64_t> gap = std::nullopt,
                   std::int64_t step = 1) {
  Settings s;
  s.width = Length{usable};
  s.values.trim = Length{0};
  s.values.cut_step = Length{step};
  s.values.min_piece = Length{48};
  s.gap = gap.has_value();
  s.values.gap_size = Length{gap.value_or(0)};
  return s;
}

geom::Shape pack_box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A piece without an outline, `cut` long and `width` wide.
Piece cut(std::int64_t length, std::int64_t width) {
  Piece p;
  p.length = p.cut = Length{length};
  p.width = Length{width};
  return p;
}

RoomLay room(std::vector<Piece> pieces, bool stairs = false) {
  RoomLay r;
  r.way = job::Axis::y;
  r.why = stairs ? Why::Stairs : Why::Best;
  r.pieces = std::move(pieces);
  return r;
}

Length total(const std::vector<Group>& groups) {
  std::int64_t sum = 0;
  for (const Group& g : groups) sum += g.length.v;
  return Length{sum};
}

// What packing each layout alone gives: the answers a shared memo must hand back.
std::vector<Length> packed_alone(const std::vector<std::vector<RoomLay>>& layouts,
                                 const Settings& s, bool nest) {
  std::vector<Length> alone;
  for (const std::vector<RoomLay>& rooms : layouts)
    alone.push_back(total(pack(rooms, s, nest, false)));
  return alone;
}

// Item k asks layout k % layouts, so each is asked `times` over.
std::vector<std::size_t> asked_over(std::size_t layouts, std::size_t times) {
  std::vector<std::size_t> items(times * layouts);
  std::iota(items.begin(), items.end(), std::size_t{0});
  return items;
}

class Packing : public ::testing::Test {
protected:
  void SetUp() override { forget_call(); }
};

TEST_F(Packing, OrderByLengthOrByArea) {
  const std::vector<CutSize> sizes{
      {Length{100}, Length{10}}, {Length{120}, Length{5}}, {Length{100}, Length{12}}};
  EXPECT_EQ(pack_order(sizes, false), (std::vector<std::size_t>{1, 0, 2}));
  EXPECT_EQ(pack_order(sizes, true), (std::vector<std::size_t>{2, 0, 1}));
  // Equal keys keep index order: equal lengths, and equal areas with equal lengths.
  const std::vector<CutSize> same(3, {Length{50}, Length{20}});
  EXPECT_EQ(pack_order(same, false), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(pack_order(same, true), (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(Packing, OrderMadeFromAnEarlierQuestionsIsTheOrderSortedAfresh) {
  // The placing order as its rule states it: a stable sort of the indexes by the key.
  auto stated = [](const std::vector<CutSize>& sizes, bool by_area) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
      const __int128 al = static_cast<__int128>(sizes[l].along.v) * sizes[l].across.v;
      const __int128 ar = static_cast<__int128>(sizes[r].along.v) * sizes[r].across.v;
      if (by_area && al != ar) return al > ar;
      return sizes[l].along > sizes[r].along;
    });
    return order;
  };
  // Two lists changed a stretch at a time, as the rooms of a job are, asked by turns both ways
  // like a question's rows and its nest: sizes are drawn from a few, so that keys tie across the
  // stretch's edges, and an area ties with another of other lengths.
  std::mt19937_64 engine(40423);
  auto pick = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine);
  };
  const std::vector<CutSize> few{{Length{120}, Length{24}}, {Length{96}, Length{30}},
                                 {Length{120}, Length{30}}, {Length{60}, Length{48}},
                                 {Length{96}, Length{24}},  {Length{0}, Length{12}}};
  auto stretch = [&](std::int64_t most) {
    std::vector<CutSize> out(static_cast<std::size_t>(pick(0, most)));
    for (CutSize& s : out) s = few[static_cast<std::size_t>(pick(0, 5))];
    return out;
  };
  std::array<std::vector<CutSize>, 2> lists{stretch(60), stretch(60)};
  std::vector<std::size_t> got;
  for (int step = 0; step < 600; ++step) {
    std::vector<CutSize>& sizes = lists[static_cast<std::size_t>(step % 2)];
    const auto at = static_cast<std::ptrdiff_t>(pick(0, static_cast<std::int64_t>(sizes.size())));
    const auto cut = std::min<std::ptrdiff_t>(pick(0, 4), std::ssize(sizes) - at);
    const std::vector<CutSize> in = stretch(pick(0, 9) == 0 ? 40 : 4);
    sizes.erase(sizes.begin() + at, sizes.begin() + at + cut);
    sizes.insert(sizes.begin() + at, in.begin(), in.end());
    for (const bool by_area : {false, true}) {
      SCOPED_TRACE("step " + std::to_string(step) + (by_area ? " by area" : ""));
      EXPECT_EQ(pack_order(sizes, by_area), stated(sizes, by_area));
      pack_order_kept(sizes, by_area, got);
      EXPECT_EQ(got, stated(sizes, by_area));
    }
  }
}

TEST_F(Packing, RowsFirstFitAcrossTheRoll) {
  struct Case {
    const char* what;
    std::vector<CutSize> sizes;
    std::vector<bool> apart;
    std::vector<Row> rows;
  } cases[] = {
      {"ends exactly at the usable width: one row",
       {{Length{300}, Length{200}}, {Length{200}, Length{184}}},
       {},
       {{Length{300}, {0, 1}, {Length{0}, Length{216}}}}},
      {"one sixteenth over: two rows",
       {{Length{300}, Length{200}}, {Length{200}, Length{185}}},
       {},
       {{Length{300}, {0}, {Length{0}}}, {Length{200}, {1}, {Length{0}}}}},
      {"wider than the roll: a row of its own",
       {{Length{100}, Length{500}}, {Length{90}, Length{100}}},
       {},
       {{Length{100}, {0}, {Length{0}}}, {Length{90}, {1}, {Length{0}}}}},
      {"an apart cut stands alone and nothing joins it",
       {{Length{300}, Length{100}}, {Length{200}, Length{100}}, {Length{100}, Length{100}}},
       {true},
       {{Length{300}, {0}, {Length{0}}}, {Length{200}, {1, 2}, {Length{0}, Length{116}}}}},
  };
  Settings across_only = pack_roll(400, 16);
  across_only.values.gap_along = false;
  for (const Case& c : cases) {
    EXPECT_EQ(pack_cuts_apart(c.sizes, c.apart, across_only, false), c.rows) << c.what;
  }
}

TEST_F(Packing, NothingToPack) {
  EXPECT_TRUE(pack({}, pack_roll(400), true, true).empty());
  EXPECT_TRUE(pack({room({}), room({})}, pack_roll(400), true, true).empty());
  EXPECT_EQ(roll_of({room({})}, pack_roll(400), true, true), Length{0});
}

TEST_F(Packing, SliversAreNotPackedAndEqualLengthsKeepPieceOrder) {
  const std::vector<RoomLay> rooms{room({cut(100, 100), cut(100, 47), cut(100, 100)}),
                                   room({cut(100, 100)})};
  const std::vector<Group> groups = pack(rooms, pack_roll(400), false, false);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].ids, (std::vector<PieceKey>{{0, 0}, {0, 2}, {1, 0}}));
  EXPECT_EQ(groups[0].across, (std::vector<Length>{Length{0}, Length{100}, Length{200}}));
  EXPECT_EQ(groups[0].along, (std::vector<Length>(3, Length{0})));
  EXPECT_EQ(groups[0].nested, (std::vector<bool>(3, false)));
}

TEST_F(Packing, GroupLengthsWithGapsAndCutSteps) {
  struct Case {
    const char* what;
    bool gap;
    std::int64_t repeat;
    std::vector<Length> lengths;
    std::vector<Length> across;
  } cases[] = {
      // Longest cut 100 plus the gap 48, rounded up to the cut step 48.
      {"plain with gaps", true, 0, {Length{192}}, {Length{0}, Length{148}}},
      {"patterned: gap across only, no rounding",
       true,
       432,
       {Length{100}},
       {Length{0}, Length{148}}},
      {"gaps not in force", false, 0, {Length{144}}, {Length{0}, Length{100}}},
  };
  for (const Case& c : cases) {
    Settings s = pack_roll(400, 48, 48);
    s.gap = c.gap;
    s.repeat = Length{c.repeat};
    const std::vector<Group> groups = pack({room({cut(100, 100), cut(90, 100)})}, s, true, false);
    std::vector<Length> lengths;
    for (const Group& g : groups) lengths.push_back(g.length);
    EXPECT_EQ(lengths, c.lengths) << c.what;
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].across, c.across) << c.what;
  }
}

TEST_F(Packing, NestingKeptOnlyWhenShorter) {
  // An L-shaped piece leaves x 200 to 400, y 200 to 400 free; a small piece nests there.
  Piece ell = cut(400, 400);
  ell.shape = geom::Shape::simple({{0, 0}, {400, 0}, {400, 200}, {200, 200}, {200, 400}, {0, 400}});
  Piece small = cut(160, 128);
  small.shape = pack_box(1000, 1000, 1128, 1160);
  const std::vector<RoomLay> rooms{room({ell, small})};

  const std::vector<Group> nested = pack(rooms, pack_roll(400), true, false);
  ASSERT_EQ(nested.size(), 1u);
  EXPECT_EQ(nested[0].ids, (std::vector<PieceKey>{{0, 0}, {0, 1}}));
  EXPECT_EQ(nested[0].across, (std::vector<Length>{Length{0}, Length{208}}));
  EXPECT_EQ(nested[0].along, (std::vector<Length>{Length{0}, Length{208}}));
  EXPECT_EQ(nested[0].nested, (std::vector<bool>{false, true}));
  EXPECT_EQ(nested[0].length, Length{400});

  // Without nesting, and when nesting saves nothing (plain rectangles), the rows stand.
  EXPECT_EQ(total(pack(rooms, pack_roll(400), false, false)), Length{560});
  const std::vector<RoomLay> boxes{room({cut(400, 400), cut(160, 128)})};
  EXPECT_EQ(pack(boxes, pack_roll(400), true, false), pack(boxes, pack_roll(400), false, false));
}

TEST_F(Packing, StairCutsShareOnlyWhenAllowedAndShorter) {
  const std::vector<RoomLay> rooms{room({cut(300, 200), cut(50, 250)}),
                                   room({cut(100, 150)}, true)};
  struct Case {
    bool share, flight_share;
    Length roll_length;
    std::size_t groups;
  } cases[] = {
      {false, true, Length{450}, 3},  // the flight's cut alone in its drop
      {true, false, Length{450}, 3},
      {true, true, Length{350}, 2},  // it joins the first drop
  };
  for (const Case& c : cases) {
    Settings s = pack_roll(400);
    s.values.flight_share = c.flight_share;
    const std::vector<Group> groups = pack(rooms, s, false, c.share);
    EXPECT_EQ(total(groups), c.roll_length) << c.share << c.flight_share;
    EXPECT_EQ(groups.size(), c.groups) << c.share << c.flight_share;
  }
  const std::vector<Group> apart = pack(rooms, pack_roll(400), false, false);
  ASSERT_EQ(apart.size(), 3u);
  EXPECT_EQ(apart[1].ids, (std::vector<PieceKey>{{1, 0}}));
  // Apart as it is, the flight's cut may still nest into a room's drop.
  const std::vector<Group> nested = pack(rooms, pack_roll(400), true, false);
  ASSERT_EQ(nested.size(), 2u);
  EXPECT_EQ(nested[0].ids, (std::vector<PieceKey>{{0, 0}, {1, 0}}));
  EXPECT_EQ(nested[0].nested, (std::vector<bool>{false, true}));
}

TEST_F(Packing, StartsRunOnAlongTheRoll) {
  const std::vector<Group> groups = pack({room({cut(300, 300), cut(200, 300), cut(100, 300)})},
                                         pack_roll(400, 48, 48), false, false);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].start, Length{0});
  EXPECT_EQ(groups[1].start, groups[0].length);
  EXPECT_EQ(groups[2].start, Length{groups[0].length.v + groups[1].length.v});
  EXPECT_EQ(groups[0].length, Length{384});  // 300 + 48, up to a whole step
}

TEST_F(Packing, RollOfAnswersRepeatsFromTheMemo) {
  const std::vector<RoomLay> rooms{room({cut(300, 300), cut(200, 300)})};
  const Length first = roll_of(rooms, pack_roll(400), true, false);
  EXPECT_EQ(first, Length{500});
  EXPECT_EQ(ROLLS.size(), 1u);
  // Plant a different answer under the same key: the second call must be served from it.
  ROLLS.begin()->second = Length{7};
  EXPECT_EQ(roll_of(rooms, pack_roll(400), true, false), Length{7});
  EXPECT_EQ(ROLLS.size(), 1u);
  forget_call();
  EXPECT_TRUE(ROLLS.empty());
  EXPECT_EQ(roll_of(rooms, pack_roll(400), true, false), first);
}

TEST_F(Packing, ARollMemoKeyHoldsAWordPerRoomWhateverItsPieces) {
  // A large job's question held every word of every piece; the memo now keeps a number per room,
  // the same for rooms of the same pieces, so rooms of many pieces make no longer a key.
  const Settings s = pack_roll(400);
  const RoomLay few = room({cut(300, 300)});
  const RoomLay many = room({cut(300, 300), cut(200, 300), cut(100, 120), cut(90, 80)});
  auto key_of = [&](const std::vector<RoomLay>& rooms) {
    forget_call();
    const Length roll = roll_of(rooms, s, true, false);
    EXPECT_EQ(roll, total(pack(rooms, s, true, false)));
    EXPECT_EQ(ROLLS.size(), 1u);
    return ROLLS.begin()->first;
  };
  const std::vector<std::int64_t> three = key_of({few, few, few});
  EXPECT_EQ(key_of({many, many, many}).size(), three.size());
  EXPECT_EQ(key_of({few, few, few, few, few, few}).size(), three.size() + 3);
  // Equal rooms get the same number, and a room of other pieces another.
  EXPECT_EQ(three[three.size() - 1], three[three.size() - 2]);
  EXPECT_NE(key_of({few, few, many}), three);
  forget_call();
}

TEST_F(Packing, ASharedRollMemoAnswersEveryThreadAsPackingAloneAndDiesWithItsOwner) {
  // Four layouts, each asked four times over on four threads sharing one memo, the threads taking
  // them in whatever order their timing gives.
  const Settings s = pack_roll(400, 16, 16);
  const std::vector<std::vector<RoomLay>> layouts{
      {room({cut(300, 250), cut(350, 140)}), room({cut(100, 100)}, true)},
      {room({cut(300, 250), cut(350, 140), cut(200, 300)})},
      {room({cut(120, 200), cut(90, 180), cut(60, 150)})},
      {room({cut(500, 400)}), room({cut(200, 390), cut(210, 10)})},
  };
  const std::vector<Length> alone = packed_alone(layouts, s, true);
  const std::vector<std::size_t> items = asked_over(layouts.size(), 4);
  const run::Pose machine(4);
  {
    const SharedRolls share;
    std::atomic<std::size_t> entered{0};
    const auto got = in_parallel(items, 4, [&](std::size_t k) {
      // The first four items wait for each other, so every thread works one.
      if (k < 4) {
        entered.fetch_add(1);
        while (entered.load() < 4) std::this_thread::yield();
      }
      const Length roll = roll_of(layouts[k % layouts.size()], s, true, false);
      // No thread's own memo takes the answer.
      return std::pair{roll, ROLLS.size()};
    });
    for (std::size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(got[k], (std::pair{alone[k % layouts.size()], std::size_t{0}})) << k;
    }
    // The share outlives the workers and this thread's emptying of its own memos.
    forget_call();
    EXPECT_EQ(roll_of(layouts[2], s, true, false), alone[2]);
    EXPECT_TRUE(ROLLS.empty());
    {
      // A share made inside another leaves the outer one in use.
      const SharedRolls inner;
      EXPECT_EQ(roll_of(layouts[3], s, true, false), alone[3]);
    }
    EXPECT_EQ(roll_of(layouts[3], s, true, false), alone[3]);
    EXPECT_TRUE(ROLLS.empty());
  }
  // Gone with its owner: this thread remembers for itself again.
  EXPECT_EQ(roll_of(layouts[0], s, true, false), alone[0]);
  EXPECT_EQ(ROLLS.size(), 1u);
}

TEST_F(Packing, ASharedRollMemoKeepsLongQuestionsWholeAcrossItsStoreAndTheNextShare) {
  // Layouts alike but for their last room's cut, behind a first room whose outline has many
  // points: their questions differ only in their last words, take several of the store's blocks
  // between them, and one is longer than a block. Each must get its own answer, in one share
  // and again in a second one that reuses the first's blocks.
  const Settings s = pack_roll(400);
  const auto outlined = [](std::size_t points) {
    geom::Ring ring;
    for (std::size_t k = 0; k < points; ++k) ring.push_back({static_cast<std::int64_t>(k), 0});
    ring.push_back({static_cast<std::int64_t>(points), 250});
    Piece p = cut(300, 250);
    p.shape = geom::Shape::simple(ring);
    return p;
  };
  std::vector<std::vector<RoomLay>> layouts;
  for (std::int64_t k = 0; k < 40; ++k) {
    const std::size_t points = k == 7 ? 40'000 : 1'500;
    layouts.push_back({room({outlined(points)}), room({cut(100 + 10 * k, 300)})});
  }
  const std::vector<Length> alone = packed_alone(layouts, s, false);
  const std::vector<std::size_t> items = asked_over(layouts.size(), 2);
  const run::Pose machine(4);
  for (int share_made = 0; share_made < 2; ++share_made) {
    const SharedRolls share;
    const auto got = in_parallel(items, 4, [&](std::size_t k) {
      return roll_of(layouts[k % layouts.size()], s, false, false);
    });
    for (std::size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(got[k], alone[k % layouts.size()]) << share_made << " " << k;
    }
  }
}

TEST_F(Packing, RollWithARoomInPlaceAnswersAsTheListWithItReplaced) {
  // Each room of the list stood in for by one of other pieces, a stair flight among them, with
  // the memo cold and warm: every answer is the one the copied list gets.
  const Settings s = pack_roll(400, 16, 16);
  const std::vector<RoomLay> rooms{room({cut(300, 250), cut(350, 140)}),
                                   room({cut(100, 100)}, true),
                                   room({cut(120, 200), cut(90, 180)})};
  const RoomLay instead = room({cut(500, 390), cut(60, 150)});
  for (std::size_t at = 0; at < rooms.size(); ++at) {
    std::vector<RoomLay> copied = rooms;
    copied[at] = instead;
    for (const bool share : {false, true}) {
      forget_call();
      const Length alone = total(pack(copied, s, true, share));
      EXPECT_EQ(roll_with(rooms, at, instead, s, true, share), alone) << at << share;
      EXPECT_EQ(roll_of(copied, s, true, share), alone) << at << share;
      // Both ask one question: the entry made for one answers the other.
      EXPECT_EQ(ROLLS.size(), 1u) << at << share;
      EXPECT_NE(roll_of(rooms, s, true, share), alone) << at << share;
    }
  }
}

// Every setting the packing reads is part of the key, so a changed setting is never answered
// from an entry made under the old one, even when the memo was not emptied in between.
TEST_F(Packing, RollOfNeverAnswersFromOtherSettings) {
  const std::vector<RoomLay> rooms{room({cut(300, 250), cut(350, 47)}),
                                   room({cut(100, 100)}, true)};
  struct Case {
    const char* what;
    void (*both)(Settings&);
    void (*change)(Settings&);
  } cases[] = {
      {"gap along", [](Settings&) {}, [](Settings& s) { s.values.gap_along = false; }},
      {"gap size with the gap across off", [](Settings& s) { s.values.gap_across = false; },
       [](Settings& s) { s.values.gap_size = Length{96}; }},
      {"narrowest piece", [](Settings&) {}, [](Settings& s) { s.values.min_piece = Length{16}; }},
      {"cut step", [](Settings&) {}, [](Settings& s) { s.values.cut_step = Length{100}; }},
      {"stairs share the roll", [](Settings&) {},
       [](Settings& s) { s.values.flight_share = false; }},
  };
  for (const Case& c : cases) {
    forget_call();
    Settings before = pack_roll(400, 48, 48);
    c.both(before);
    Settings after = before;
    c.change(after);
    const Length old = roll_of(rooms, before, false, true);
    const Length fresh = total(pack(rooms, after, false, true));
    ASSERT_NE(old, fresh) << c.what << ": the case must change the roll";
    EXPECT_EQ(roll_of(rooms, after, false, true), fresh) << c.what;
  }
}

TEST_F(Packing, SharperBoundLetsADropGrowByALaterCutBeside) {
  // By area: A is placed exactly; B, narrow and long, goes beside it and makes the drop as long as
  // itself; C stands apart, so it is never laid beside, but it nests right of B. A bound that took
  // A's drop as long as A alone would find no room for C and count a drop of C's own.
  const Settings s = pack_roll(2000);
  const std::vector<nest::Cut> cuts{{std::nullopt, Length{1000}, Length{1500}, false},
                                    {std::nullopt, Length{2000}, Length{300}, false},
                                    {std::nullopt, Length{1500}, Length{150}, true}};
  std::vector<const nest::Cut*> list;
  std::vector<packing::Fact> facts;
  for (const nest::Cut& cut : cuts) {
    list.push_back(&cut);
    facts.push_back(packing::fact_of(cut));
  }
  const unsigned char early[] = {1, 0, 0};
  ASSERT_EQ(packing::nested(list, facts, s, true).packed, Length{2000});
  EXPECT_LE(packing::least_nested(list, facts, early, s, true), Length{2000});
}

TEST(FirstFitSlots, FindTheSlotAPlainScanFinds) {
  // Slots come and change as rows and drops fill; each question is asked of a plain scan too.
  std::mt19937_64 engine(1);
  auto pick = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine);
  };
  FirstFit<std::int64_t> fit;
  std::vector<std::int64_t> plain;
  for (int step = 0; step < 5000; ++step) {
    const std::int64_t figure = pick(0, 9) == 0 ? fit.closed : pick(-50, 50);
    if (plain.empty() || pick(0, 2) == 0) {
      fit.push(figure);
      plain.push_back(figure);
    } else {
      const auto at =
          static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(plain.size()) - 1));
      fit.set(at, figure);
      plain[at] = figure;
    }
    const auto from = static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(plain.size())));
    const std::int64_t need = pick(-60, 60);
    std::size_t want = fit.none;
    for (std::size_t i = from; i < plain.size(); ++i) {
      if (plain[i] >= need) {
        want = i;
        break;
      }
    }
    ASSERT_EQ(fit.size(), plain.size());
    ASSERT_EQ(fit.find(from, need), want) << "step " << step;
  }
}

}  // namespace
}  // namespace layout::pack_tests
