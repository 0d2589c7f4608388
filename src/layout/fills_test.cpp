#include "layout/fills.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "layout/choose.hpp"
#include "layout/fills_test_util.hpp"
#include "layout/lay.hpp"
#include "layout/parallel.hpp"
#include "layout/way.hpp"

namespace layout {
namespace {

using job::Axis;

std::vector<Length> lengths(std::initializer_list<std::int64_t> vs) {
  std::vector<Length> out;
  for (const std::int64_t v : vs) out.push_back(Length{v});
  return out;
}

geom::Shape rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

Settings roll12() {
  Settings s;
  s.width = Length{2304};  // usable 2256
  return s;
}

TEST(WholeInches, DownTowardMinusInfinityUpHeldAtTheTop) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  const struct {
    std::int64_t v, down, up;
  } cases[] = {
      {0, 0, 0},
      {1, 0, 16},
      {16, 16, 16},
      {17, 16, 32},
      {-1, -16, 0},
      {-16, -16, -16},
      {-17, -32, -16},
      {most, most - 15, most - 15},
      {most - 15, most - 15, most - 15},
      {least, least, least},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(down16(c.v), c.down) << c.v;
    EXPECT_EQ(up16(c.v), c.up) << c.v;
  }
}

TEST(EvenButts, NearestWholeInchesWithoutRepeats) {
  struct Case {
    std::int64_t length, n;
    std::vector<Length> butts;
  };
  const Case cases[] = {
      {2560, 3, lengths({848, 1712})},
      {2560, 2, lengths({1280})},
      {2560, 1, {}},
      {2560, 0, {}},
      {2560, -4, {}},
      {40, 3, lengths({16, 32})},
      {20, 3, lengths({16})},
      {160, 3, lengths({48, 112})},
      // The product is taken in 128 bits: the longest length halves without wrapping.
      {std::numeric_limits<std::int64_t>::max(), 2, lengths({0x4000000000000000})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(even_butts(Length{c.length}, c.n), c.butts) << c.length << " into " << c.n;
  }
}

TEST(SeamStep, ExtraSeamsMustSaveTheirShare) {
  struct Case {
    const char* what;
    std::vector<Rank> ranks;
    std::uint16_t pay;
    std::size_t pick;
  };
  const Case cases[] = {
      {"saves exactly 6%", {{Length{10000}, 0}, {Length{9400}, 1}}, 60, 1},
      {"saves a sixteenth less", {{Length{10000}, 0}, {Length{9401}, 1}}, 60, 0},
      {"a second butt is measured against the new pick",
       {{Length{10000}, 0}, {Length{9400}, 1}, {Length{8900}, 2}},
       60,
       1},
      {"... and replaces it when it saves 6% of 9,400",
       {{Length{10000}, 0}, {Length{9400}, 1}, {Length{8836}, 2}},
       60,
       2},
      {"sorted by seams then roll: the third, then no replacing with as many seams",
       {{Length{10000}, 0}, {Length{9000}, 1}, {Length{8000}, 1}},
       0,
       2},
      {"fewest seams win a tie of roll", {{Length{5000}, 2}, {Length{5000}, 1}}, 0, 1},
      {"equal candidates keep the earlier", {{Length{5000}, 1}, {Length{5000}, 1}}, 0, 0},
      {"11 seams on 4650 beat 10 on 4800 at 3%", {{Length{4800}, 10}, {Length{4650}, 11}}, 30, 1},
      {"but not on 4660", {{Length{4800}, 10}, {Length{4660}, 11}}, 30, 0},
      {"5% saved exactly at 5%", {{Length{1000}, 2}, {Length{950}, 3}}, 50, 1},
      {"not at 5.1%", {{Length{1000}, 2}, {Length{950}, 3}}, 51, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(seam_step_index(c.ranks, c.pay), c.pick) << c.what;
  }
  EXPECT_EQ(seam_step_index({}, 0), std::nullopt);
  // The payload of the pick comes back whole.
  EXPECT_EQ(seam_step<std::string>({{{Length{9}, 0}, "a"}, {{Length{1}, 1}, "b"}}, 0), "b");
}

TEST(FillsOf, WhichStripsAreFillsAndHowManyPiecesTheyMayTake) {
  Settings s = roll12();
  s.values.cut_step = Length{0};  // cut as long as the strip
  const std::vector<geom::Shape> strips{rect(0, 0, 4608, 2256), rect(0, 2256, 4608, 4511),
                                        rect(0, 4511, 4609, 4600)};
  const std::vector<Fill> fills = fills_of(strips, Axis::x, s, {}, Length{}, {});
  ASSERT_EQ(fills.size(), 2u);  // the strip as wide as the usable width is none
  EXPECT_EQ(fills[0].strip, 2u);
  EXPECT_EQ(fills[0].width, Length{2255});
  EXPECT_EQ(fills[0].cut, Length{4608});
  EXPECT_EQ(fills[0].most, 3u);
  EXPECT_EQ(fills[1].cut, Length{4609});
  EXPECT_EQ(fills[1].most, 5u);
  EXPECT_FALSE(fills[1].held);
  EXPECT_EQ(fills[1].pieces, 1u);
}

TEST(FillsOf, HeldEditsAndTheirFallback) {
  const Settings s = roll12();
  // One 12 ft fill (2304) 500 wide.
  const std::vector<geom::Shape> strips{rect(0, 0, 2304, 500)};
  struct Case {
    const char* what;
    std::vector<job::FillEdit> edits;
    std::vector<Length> butts;
    bool held;
  };
  const Case cases[] = {
      {"no edit", {}, {}, false},
      {"5 ft held", {{1, 2, {"5'0"}}}, lengths({960}), true},
      {"not whole inches: even", {{1, 2, {"5'0 1/2"}}}, lengths({1152}), true},
      {"unreadable: even", {{1, 2, {"five"}}}, lengths({1152}), true},
      {"too many positions: even", {{1, 2, {"3'0", "5'0"}}}, lengths({1152}), true},
      {"out of order", {{1, 3, {"5'0", "3'0"}}}, lengths({768, 1536}), true},
      {"at the end", {{1, 2, {"12'0"}}}, lengths({1152}), true},
      {"count over most asks for most", {{1, 9, {}}}, lengths({768, 1536}), true},
      {"count 0 is one piece", {{1, 0, {"5'0"}}}, {}, true},
      {"later edits of the fill are ignored", {{1, 1, {}}, {1, 2, {"5'0"}}}, {}, true},
      {"another fill's edit", {{2, 2, {"5'0"}}}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Fill> fills = fills_of(strips, Axis::x, s, c.edits, Length{}, {});
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].butts, c.butts);
    EXPECT_EQ(fills[0].held, c.held);
    EXPECT_EQ(fills[0].pieces, c.butts.size() + 1);
  }
}

// Two rooms laid x: a wide one of a 2000 wide strip (it leaves a leftover beside it on the roll)
// and one of a full strip and a 200 wide fill, `fill_length` long.
std::vector<RoomLay> two_rooms(std::int64_t fill_length) {
  const Settings s = roll12();
  plan::RoomShape a;
  a.id = "A";
  a.outline = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
  plan::RoomShape b;
  b.id = "B";
  b.outline = {{0, 0}, {fill_length, 0}, {fill_length, 2456}, {0, 2456}};
  return {lay_room(a, {0, 0}, 1, s, {}, GridStart{}, Axis::x, false),
          lay_room(b, {0, 1}, 2, s, {}, GridStart{}, Axis::x, false)};
}

TEST(DraftFill, EndsExactlyAsSettingTheChosenButts) {
  const Settings s = roll12();
  for (const bool leftovers : {false, true}) {
    for (const std::uint16_t pay : {std::uint16_t{0}, std::uint16_t{60}}) {
      const std::vector<RoomLay> before = two_rooms(5000);
      std::vector<RoomLay> rooms = before;
      ASSERT_EQ(rooms[1].fills.size(), 1u);
      draft_fill(rooms, 1, 0, s, false, false, pay, leftovers);
      std::vector<RoomLay> expected = before;
      set_butts(expected[1], 0, rooms[1].fills[0].butts, s);
      EXPECT_EQ(rooms, expected) << leftovers << " " << pay;
    }
  }
}

TEST(DraftFills, LeavesHeldFillsAndSingleStripRoomsAlone) {
  const Settings s = roll12();
  std::vector<RoomLay> rooms = two_rooms(5000);
  rooms[1].fills[0].held = true;
  rooms[1].fills[0].butts = lengths({7});  // not what any try would give
  const std::vector<RoomLay> before = rooms;
  draft_fills(rooms, s, false, false, 0, std::nullopt, true);
  // Room A is a single strip: its fill is drafted only through fills_of.
  EXPECT_EQ(rooms, before);
}

TEST(LeftoverButts, OfferedOnlyAtLeastMinButtFromBothEnds) {
  const Settings s = roll12();
  // With a long fill the largest leftover length gives the first list's butt.
  const std::vector<RoomLay> long_fill = two_rooms(6000);
  const auto lists = leftover_butts(long_fill, 1, 0, s, false);
  ASSERT_FALSE(lists.empty());
  const std::int64_t c = lists.front().front().v;
  for (const auto& l : lists) ASSERT_EQ(l.size(), 1u);
  // No butt twice.
  for (std::size_t i = 0; i < lists.size(); ++i) {
    for (std::size_t j = i + 1; j < lists.size(); ++j) EXPECT_NE(lists[i], lists[j]);
  }
  EXPECT_LE(lists.size(), 12u);
  // A fill exactly min_butt longer than that leftover is offered the butt at c, min_butt from its
  // far end; one a sixteenth shorter is not.
  const std::int64_t min_butt = s.values.min_butt.v;
  const auto edge = leftover_butts(two_rooms(c + min_butt), 1, 0, s, false);
  ASSERT_FALSE(edge.empty());
  EXPECT_EQ(edge.front(), lengths({c}));
  for (const auto& l : leftover_butts(two_rooms(c + min_butt - 1), 1, 0, s, false)) {
    EXPECT_GE(l.front().v, min_butt);
    EXPECT_LE(l.front().v, c + min_butt - 1 - min_butt);
  }
}

TEST(DraftFills, WeighedSideBySideEndAsOneByOne) {
  // Past the size where the fills of a layout are weighed side by side. With no seam pay some
  // fills change their butts and some keep them, so batches are cut short and weighed again; with
  // a pay none changes, so every batch is taken whole.
  const Settings s = roll12();
  const std::vector<RoomLay> before = competing_fills(36);
  for (const bool nest : {false, true}) {
    for (const std::uint16_t pay : {std::uint16_t{0}, std::uint16_t{60}}) {
      for (const bool leftovers : {false, true}) {
        SCOPED_TRACE(testing::Message() << nest << " " << pay << " " << leftovers);
        std::vector<RoomLay> alone = before;
        draft_fills(alone, s, nest, false, pay, std::nullopt, leftovers, 1);
        std::size_t changed = 0;
        for (std::size_t r = 0; r < before.size(); ++r) changed += alone[r] != before[r] ? 1 : 0;
        if (pay == 0) {
          EXPECT_GT(changed, 1u);
          EXPECT_LT(changed, before.size() - 1);
        } else {
          EXPECT_EQ(changed, 0u);
        }
        for (const std::size_t processors : {2, 3, 8}) {
          const run::Pose machine(processors);
          std::vector<RoomLay> rooms = before;
          draft_fills(rooms, s, nest, false, pay, std::nullopt, leftovers, 0);
          EXPECT_EQ(rooms, alone) << processors;
        }
      }
    }
  }
}

// A fill or room index out of range is a caller's fault: it stops rather than writing elsewhere.
TEST(FillsDeathTest, IndexesOutOfRangeStop) {
  std::vector<RoomLay> rooms = two_rooms(5000);
  EXPECT_DEATH(set_butts(rooms[1], 1, {}, roll12()), "fill < room.fills.size");
  EXPECT_DEATH(draft_fill(rooms, 2, 0, roll12(), false, false, 0, false), "room < rooms.size");
  EXPECT_DEATH(draft_fill(rooms, 0, 1, roll12(), false, false, 0, true), "fills.size");
}

}  // namespace
}  // namespace layout
