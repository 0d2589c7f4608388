#include "layout/pieces.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace layout {
namespace {

using job::Axis;

// The box from (a0, c0) to (a1, c1) in (along, across), laid for the way.
geom::Shape piece_box(Axis way, std::int64_t a0, std::int64_t c0, std::int64_t a1,
                      std::int64_t c1) {
  if (way == Axis::x) return geom::Shape::simple({{a0, c0}, {a1, c0}, {a1, c1}, {a0, c1}});
  return geom::Shape::simple({{c0, a0}, {c1, a0}, {c1, a1}, {c0, a1}});
}

Settings plain_settings(std::int64_t min_piece = 48) {
  Settings s;
  s.width = Length{2304};
  s.values.min_piece = Length{min_piece};
  return s;
}

std::vector<std::string> names(const RoomLay& room) {
  std::vector<std::string> out;
  for (const Piece& p : room.pieces) out.push_back(p.name);
  return out;
}

TEST(StripPieces, ConcaveRoomGivesTwoPartsNearerFirstAndNoLineTouches) {
  // A U open toward low y: the band 0..100 across crosses both arms.
  const geom::Shape u = geom::Shape::simple(
      {{0, 0}, {100, 0}, {100, 200}, {200, 200}, {200, 0}, {300, 0}, {300, 300}, {0, 300}});
  const auto parts = strip_pieces({u}, Axis::x, Length{0}, Length{100}, {0, 0}, {300, 300});
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(geom::bounds({parts[0]})->least.x, 0);
  EXPECT_EQ(geom::bounds({parts[1]})->least.x, 200);
  // A band that only meets the floor along its far side.
  EXPECT_TRUE(strip_pieces({u}, Axis::x, Length{300}, Length{400}, {0, 0}, {300, 300}).empty());
  // Laid the other way the band 0..100 across is x in 0..100: one part, the left arm and top.
  EXPECT_EQ(strip_pieces({u}, Axis::y, Length{0}, Length{100}, {0, 0}, {300, 300}).size(), 1u);
}

TEST(PieceOf, PatternAllowanceAndCutLength) {
  struct Case {
    const char* what;
    std::int64_t repeat, origin, shift, start;
    std::int64_t offset, cut;
  };
  // A piece 100" long (1600) and 5' wide; cut step 3" (48).
  const Case cases[] = {
      {"27\" repeat, starting 30\" along", 432, 0, 0, 480, 48, 1728},
      {"plain, up to the cut step", 0, 0, 0, 480, 0, 1632},
      {"start before the origin: remainder taken non-negative", 432, 480, 0, 0, 384, 2160},
      {"shift moves the repeat", 432, 0, 48, 480, 0, 1728},
      {"whole repeats exactly", 400, 0, 0, 0, 0, 1600},
  };
  for (const Axis way : {Axis::x, Axis::y}) {
    for (const Case& c : cases) {
      Settings s = plain_settings();
      s.repeat = Length{c.repeat};
      const Piece p = piece_of(piece_box(way, c.start, 0, c.start + 1600, 960), "2.1", way, s,
                               Length{c.origin}, Length{c.shift});
      EXPECT_EQ(p.length, Length{1600}) << c.what;
      EXPECT_EQ(p.width, Length{960}) << c.what;
      EXPECT_EQ(p.offset, Length{c.offset}) << c.what;
      EXPECT_EQ(p.cut, Length{c.cut}) << c.what;
      EXPECT_EQ(p.name, "2.1");
      EXPECT_TRUE(p.label.has_value());
      EXPECT_FALSE(p.run.has_value());
    }
  }
}

TEST(BuildPieces, SliverWidthWords) {
  const std::pair<std::int64_t, const char*> cases[] = {{48, "3\""},  {320, "1'8"}, {120, "8\""},
                                                        {119, "7\""}, {184, "1'0"}, {0, "0\""}};
  for (const auto& [m, text] : cases) EXPECT_EQ(sliver_width_text(Length{m}), text) << m;
}

// Room 3 of four strips, 2256 wide and 3000 long, the second 47 narrower when asked; strip 2
// split by a fill with butts at 1000 and 2000.
RoomLay four_strips(Axis way, std::int64_t second_width = 2256, bool fill = true) {
  RoomLay room;
  room.number = 3;
  room.way = way;
  std::int64_t c = 0;
  for (int k = 0; k < 4; ++k) {
    const std::int64_t w = k == 1 ? second_width : 2256;
    room.strips.push_back(piece_box(way, 0, c, 3000, c + w));
    c += w;
  }
  if (fill) {
    Fill f;
    f.strip = 2;
    f.butts = {Length{1000}, Length{2000}};
    f.pieces = 3;
    room.fills.push_back(Fill{});  // a fill of no strip, ignored
    room.fills.push_back(f);
  }
  return room;
}

TEST(BuildPieces, FillSplitsNumberOnAcrossTheRoomWithButts) {
  for (const Axis way : {Axis::x, Axis::y}) {
    RoomLay room = four_strips(way);
    build_pieces(room, plain_settings());
    EXPECT_EQ(names(room), (std::vector<std::string>{"3.1", "3.2", "3.5", "3.6", "3.3", "3.4"}));
    EXPECT_EQ(room.pieces[1].length, Length{1000});  // from the strip's start to the first butt
    EXPECT_EQ(room.pieces[2].length, Length{1000});
    auto at = [way](std::int64_t along, std::int64_t across) {
      return way == Axis::x ? plan::View{along, across} : plan::View{across, along};
    };
    EXPECT_EQ(room.butts, (std::vector<Butt>{{at(1000, 2256), at(1000, 4512), 1, 0},
                                             {at(2000, 2256), at(2000, 4512), 1, 1}}));
    EXPECT_TRUE(room.checks.empty());
  }
}

TEST(BuildPieces, ButtsOnlyWhereBothSidesShareAnEdge) {
  // Strip 2 is notched at the butt line: before it the strip spans 2256..4512 across, after it
  // only 2256..3000, so the butt seam runs 744 long. A fill starting at 500 puts it at 1500.
  RoomLay room = four_strips(Axis::x);
  room.strips[1] = geom::Shape::simple(
      {{0, 2256}, {3000, 2256}, {3000, 3000}, {1500, 3000}, {1500, 4512}, {0, 4512}});
  room.fills[1].start = Length{500};
  room.fills[1].butts = {Length{1000}};
  room.fills[1].pieces = 2;
  build_pieces(room, plain_settings());
  EXPECT_EQ(room.butts, (std::vector<Butt>{{{1500, 2256}, {1500, 3000}, 1, 0}}));
  EXPECT_EQ(names(room), (std::vector<std::string>{"3.1", "3.2", "3.5", "3.3", "3.4"}));
}

TEST(BuildPieces, SliversStrictlyUnderMinPiece) {
  struct Case {
    const char* what;
    std::int64_t second_width;
    bool fill;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"2 15/16 inch strip", 47, false, {"3.2 is a sliver: under 3\" wide"}},
      {"exactly 3 inches", 48, false, {}},
      {"split sliver strip: its own name, not its parts",
       47,
       true,
       {"3.2 is a sliver: under 3\" wide"}},
  };
  for (const Case& c : cases) {
    RoomLay room = four_strips(Axis::x, c.second_width, c.fill);
    build_pieces(room, plain_settings());
    std::vector<std::string> texts;
    for (const Check& check : room.checks) {
      EXPECT_EQ(check.kind, CheckKind::Sliver);
      // Pinned to the label of the strip as a whole, split or not.
      EXPECT_EQ(check.at, piece_of(room.strips[1], "", Axis::x, plain_settings(), {}, {}).label)
          << c.what;
      texts.push_back(check.text);
    }
    EXPECT_EQ(texts, c.texts) << c.what;
  }
}

TEST(BuildPieces, NarrowPartOfAWideStripIsASliver) {
  // The fill's last slab is only 40 across: strip 2 is wide, its third part is not.
  RoomLay room = four_strips(Axis::x);
  room.strips[1] = geom::Shape::simple(
      {{0, 2256}, {3000, 2256}, {3000, 2296}, {2000, 2296}, {2000, 4512}, {0, 4512}});
  build_pieces(room, plain_settings());
  ASSERT_EQ(room.checks.size(), 1u);
  EXPECT_EQ(room.checks[0].text, "3.6 is a sliver: under 3\" wide");
}

TEST(BuildPieces, RebuildKeepsOtherChecksAfterNewSlivers) {
  RoomLay room = four_strips(Axis::x, 47, false);
  const Check doorway{plan::View{5, 5}, "A seam runs through the doorway", CheckKind::Doorway};
  room.checks = {Check{std::nullopt, "3.9 is a sliver: under 3\" wide", CheckKind::Sliver},
                 doorway};
  build_pieces(room, plain_settings());
  ASSERT_EQ(room.checks.size(), 2u);
  EXPECT_EQ(room.checks[0].text, "3.2 is a sliver: under 3\" wide");
  EXPECT_EQ(room.checks[1], doorway);
  build_pieces(room, plain_settings());
  EXPECT_EQ(room.checks.size(), 2u);
}

TEST(BuildPieces, MissingPatternShiftsCountAsZero) {
  RoomLay room = four_strips(Axis::x, 2256, false);
  room.pattern_shifts = {Length{100}};
  Settings s = plain_settings();
  s.repeat = Length{432};
  build_pieces(room, s);
  EXPECT_EQ(room.pieces[0].offset, Length{332});  // (0 - 0 - 100) mod 432
  EXPECT_EQ(room.pieces[1].offset, Length{0});
  EXPECT_EQ(room.pieces[3].offset, Length{0});
}

TEST(BuildPieces, FarCoordinatesSaturateAndBooleansOutOfRangeCutNothing) {
  constexpr std::int64_t far = std::int64_t{1} << 62;
  const geom::Shape huge = piece_box(Axis::x, -far, 0, far, 2256);
  EXPECT_TRUE(
      strip_pieces({huge}, Axis::x, Length{0}, Length{2256}, {-far, 0}, {far, 2256}).empty());
  RoomLay room = four_strips(Axis::x, 2256, false);
  room.strips[0] = huge;
  build_pieces(room, plain_settings());
  ASSERT_EQ(room.pieces.size(), 4u);
  EXPECT_EQ(room.pieces[0].length, Length{std::numeric_limits<std::int64_t>::max()});
  EXPECT_EQ(room.pieces[0].cut, Length{std::numeric_limits<std::int64_t>::max() / 48 * 48});
}

}  // namespace
}  // namespace layout
