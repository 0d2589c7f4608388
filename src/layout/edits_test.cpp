/*
 * Checks the edit functions with small hand-built rooms and fills, in sixteenths of an inch.
 * Helpers build the settings, the held layout and the seamed room, and tables of cases run the
 * shift functions over them. The butt cases share one fill whose list is set afresh for each drag.
 */
#include "layout/edits.hpp"

#include <gtest/gtest.h>

namespace layout {
namespace {

using job::Axis;

// `width` is taken before trim: 2304 less the default 48 leaves 2256, exactly 141 inches, which is
// the wrap width of the cases that keep the default.
Settings usable(std::int64_t width, std::int64_t trim = 48) {
  Settings s;
  s.width = Length{width};
  s.values.trim = Length{trim};
  return s;
}

std::optional<job::Layout> with_shift(const char* text) {
  job::RoomLayout entry = job::RoomLayout::make("Den");
  entry.lay = Axis::y;
  entry.shift = text;
  job::Layout l;
  l.rooms.push_back(std::move(entry));
  return l;
}

TEST(EditsFor, HeldWayAndWholeInchShift) {
  EXPECT_EQ(edits_for(with_shift("-1'0"), "Den"),
            (std::pair{std::optional{Axis::y}, Length{-192}}));
  // 2 1/2 inches is 40 sixteenths, not a multiple of 16, so the shift drops to 0 while the way
  // stays y.
  EXPECT_EQ(edits_for(with_shift("2 1/2\""), "Den"),
            (std::pair{std::optional{Axis::y}, Length{0}}));
  EXPECT_EQ(edits_for(with_shift("left"), "Den").second, Length{0});
  EXPECT_EQ(edits_for(with_shift("1'0"), "Kitchen"), (std::pair{std::optional<Axis>{}, Length{0}}));
  EXPECT_EQ(edits_for(std::nullopt, "Den"), (std::pair{std::optional<Axis>{}, Length{0}}));
}

// A room laid x whose strips start at y = 20 and whose seams start at the given ys.
RoomLay seamed(std::vector<std::int64_t> ys, std::int64_t shift = 0) {
  RoomLay r;
  r.way = Axis::x;
  r.shift = Length{shift};
  // The strip starts at 20, not 0, so a result that forgot to subtract the strips' start would
  // show: a seam at 500 gives 480.
  r.strips = {geom::Shape::simple({{0, 20}, {100, 20}, {100, 5000}, {0, 5000}})};
  for (const std::int64_t y : ys) r.seams.push_back(Seam{{0, y}, {100, y}});
  return r;
}

TEST(DrawnShift, PutsTheBandsBackWhereTheSeamsAre) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> seams;
    Settings settings;
    std::int64_t shift;
  };
  // The distance is rounded, then wrapped: 508 - 20 = 488 is 30 1/2 inches and becomes 496; 2324 -
  // 20 = 2304 less 2256 leaves 48.
  const Case cases[] = {
      {"the least seam", {2756, 500}, usable(2304), 480},
      {"half an inch rounds up", {508}, usable(2304), 496},
      {"wrapped by the usable width", {2324}, usable(2304), 48},
      {"no seams", {}, usable(2304), 0},
      // Usable 2264 is 141 1/2 inches: wrapped by 141 inches, the shift stays whole inches.
      {"a usable width of part inches", {2324}, usable(2304, 40), 48},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drawn_shift(seamed(c.seams), c.settings), Length{c.shift}) << c.what;
  }
  // Way y reads x.
  RoomLay y = seamed({});
  y.way = Axis::y;
  y.strips = {geom::Shape::simple({{30, 0}, {900, 0}, {900, 100}, {30, 100}})};
  y.seams = {Seam{{330, 0}, {330, 100}}};
  // 330 - 30 = 300 is 18 3/4 inches, which rounds to 19 inches, 304.
  EXPECT_EQ(drawn_shift(y, usable(2304)), Length{304});
}

TEST(DraggedShift, NearestInchPlusTheShiftWrappedWithTheSumsSign) {
  struct Case {
    std::int64_t shift, drag;
    Settings settings;
    std::int64_t result;
  };
  // Only the drag is rounded, halves away from zero: -600 becomes -608, and 480 - 608 = -128. In
  // the second case 100 becomes 96, and 2296 less 2256 leaves 40.
  const Case cases[] = {
      {480, -600, usable(2304), -128},
      {2200, 100, usable(2304), 40},
      {0, -2300, usable(2304), -48},
      // Usable 2264 (141 1/2 inches): wrapped by 2256, a whole-inch result that laying keeps
      // (wrapping by 2264 would give 40, 2 1/2 inches, which laying ignores).
      {2208, 96, usable(2304, 40), 48},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dragged_shift(Length{c.shift}, Length{c.drag}, c.settings), Length{c.result})
        << c.shift << " + " << c.drag;
  }
}

TEST(DraggedButt, StaysSixInchesFromNeighboursAndEnds) {
  Fill fill;
  fill.length = Length{3840};
  auto drag = [&](std::vector<std::int64_t> butts, std::size_t index, std::int64_t by) {
    fill.butts.clear();
    for (const std::int64_t b : butts) fill.butts.push_back(Length{b});
    std::optional<std::vector<std::int64_t>> out;
    if (auto got = dragged_butt(fill, index, Length{by})) {
      out.emplace();
      for (const Length l : *got) out->push_back(l.v);
    }
    return out;
  };
  using V = std::vector<std::int64_t>;
  EXPECT_EQ(drag({1200, 2400}, 0, -2000), V({96, 2400}));
  // The neighbour at 2400 stops the butt at 2400 - 96; in the next case the fill's end stops it at
  // 3840 - 96.
  EXPECT_EQ(drag({1200, 2400}, 0, 2000), V({2304, 2400}));
  EXPECT_EQ(drag({1200, 2400}, 1, 2000), V({1200, 3744}));
  // The butts start closer than 6 inches, so even a drag to the left ends further right, at 1200 +
  // 96.
  EXPECT_EQ(drag({1200, 1260}, 1, -100), V({1200, 1296}));
  // 1260 - 96 = 1164 is not a whole inch, so the limit rounds down to 1152.
  EXPECT_EQ(drag({1200, 1260}, 0, 500), V({1152, 1260}));
  // 1207 is nearer 1200; one sixteenth more, 1208, is the half inch and rounds up to 1216.
  EXPECT_EQ(drag({1200, 2400}, 0, 7), V({1200, 2400}));
  EXPECT_EQ(drag({1200, 2400}, 0, 8), V({1216, 2400}));
  // The high limit, 150 - 96 = 54 rounded down to 48, is below the low limit of 96.
  EXPECT_EQ(drag({100, 150}, 0, 30), V({100, 150}));  // no room to move: unchanged
  EXPECT_EQ(drag({1200, 2400}, 2, 10), std::nullopt);
}

}  // namespace
}  // namespace layout
