/*
 * Tests the roll strip from hand-built layouts and strips. The first test runs a layout through
 * the cut list and checks which rooms a drop covers and in what order. The others set fields
 * directly to check the sentence, the ticks and the label spacing at their limits.
 */
#include "report/strip.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "layout/records.hpp"

namespace report::strip {
namespace {

using L = Length;
// Units in one foot, so an inch is 16.
constexpr std::int64_t ft = 192;
using Names = std::vector<std::string>;

// Names the pieces "number.k" with k from 1, so room 2's first piece is "2.1". The layout index is
// separate: that room sits at index 1 in the test below.
layout::RoomLay room(std::string name, std::size_t number, std::size_t pieces, bool flight) {
  layout::RoomLay r;
  r.name = std::move(name);
  r.number = number;
  if (flight) r.flight = layout::FlightLay{};
  for (std::size_t k = 1; k <= pieces; ++k) {
    layout::Piece p;
    p.name = std::to_string(number) + "." + std::to_string(k);
    p.width = L{ft};
    p.length = L{ft};
    r.pieces.push_back(p);
  }
  return r;
}

TEST(Strip, DropsCoverTheirRoomsInCuttingOrder) {
  layout::Layout l;
  l.settings.width = L{12 * ft};
  l.roll_length = L{25 * ft};
  l.rooms = {room("Hall", 1, 2, false), room("Upstairs", 2, 1, true), room("stairs", 3, 1, true),
             room("Stairs down", 4, 1, true), room("Den", 5, 1, false)};
  // A second room also labels a piece 1.1: the first room in layout order takes it.
  l.rooms[4].pieces[0].name = "1.1";
  layout::Group g;
  // 2.1 nests in 1.2, so the cutting order is 1.1, 1.2, 2.1, 3.1, 4.1; the second 1.1 adds no
  // room, (9, 0) names none.
  g.ids = {{0, 0}, {1, 0}, {0, 1}, {9, 0}, {2, 0}, {3, 0}, {4, 0}};
  g.across = {L{0}, L{ft}, L{ft}, L{0}, L{2 * ft}, L{3 * ft}, L{4 * ft}};
  g.nested = {false, true, false};
  g.start = L{0};
  // The 7 extra units are less than half an inch, so the figure stays 12'0 while the length keeps
  // them.
  g.length = L{12 * ft + 7};
  // A drop with no slots still gets its entry and number. It starts where the first one ends.
  layout::Group empty;
  empty.start = g.length;
  empty.length = L{ft};
  l.groups = {g, empty};

  const Strip s = strip(l);
  EXPECT_EQ(s.width, L{12 * ft});
  EXPECT_EQ(s.length, L{25 * ft});
  ASSERT_EQ(s.cuts.size(), 2u);
  const StripCut& c = s.cuts[0];
  // Index 4, Den, is absent because its one piece carries a name that Hall already answers to.
  EXPECT_EQ(c.rooms, (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(c.names, (Names{"Hall", "Upstairs", "stairs", "Stairs down"}));
  // A flight is called stairs unless its name says so already, as on paper.
  EXPECT_EQ(c.labels, (Names{"Hall", "Upstairs", "stairs", "Stairs down"}));
  EXPECT_EQ(c.figure, "12'0");
  EXPECT_EQ(c.number, 1u);
  EXPECT_EQ(c.start, L{0});
  EXPECT_EQ(c.length, L{12 * ft + 7});
  EXPECT_EQ(c.covers(), "Cut 1, 12'0 covers Hall, Upstairs, stairs and Stairs down");
  EXPECT_EQ(s.cuts[1].covers(), "Cut 2, 1'0");
  EXPECT_EQ(s.cuts[1].start, L{12 * ft + 7});
}

// The sentence is built from number, figure and labels alone, so rooms and names can stay empty
// here.
TEST(Strip, CoversSentences) {
  struct Case {
    Names labels;
    const char* sentence;
  };
  const Case cases[] = {
      {{"A", "B", "C"}, "Cut 2, 12'0 covers A, B and C"},
      {{"A", "B"}, "Cut 2, 12'0 covers A and B"},
      {{"A"}, "Cut 2, 12'0 covers A"},
      {{}, "Cut 2, 12'0"},
  };
  for (const Case& c : cases) {
    StripCut cut;
    cut.number = 2;
    cut.figure = "12'0";
    cut.labels = c.labels;
    EXPECT_EQ(cut.covers(), c.sentence);
  }
}

TEST(Strip, TicksEveryFootToTheRollsLastWholeFoot) {
  Strip s;
  // One unit short of 22 feet, so the last tick is at 21.
  s.length = L{21 * ft + 191};
  const auto ticks = s.ticks();
  ASSERT_EQ(ticks.size(), 22u);
  for (std::size_t n = 0; n < ticks.size(); ++n) EXPECT_EQ(ticks[n].first, std::int64_t(n));
  const std::pair<std::size_t, Tick> kinds[] = {
      {0, Tick::Ten},  {1, Tick::Foot},  {5, Tick::Five}, {9, Tick::Foot},
      {10, Tick::Ten}, {15, Tick::Five}, {20, Tick::Ten}, {21, Tick::Foot},
  };
  for (const auto& [n, kind] : kinds) EXPECT_EQ(ticks[n].second, kind) << n;
  // An empty or negative roll keeps the tick at 0.
  for (const std::int64_t length : {0, -500, 191}) {
    s.length = L{length};
    EXPECT_EQ(s.ticks(), (std::vector<std::pair<std::int64_t, Tick>>{{0, Tick::Ten}})) << length;
  }
  // A layout without drops: no cuts, ticks over its length.
  layout::Layout l;
  l.roll_length = L{3 * ft};
  const Strip bare = strip(l);
  EXPECT_TRUE(bare.cuts.empty());
  // Three feet give four ticks, because 0 has one too.
  EXPECT_EQ(bare.ticks().size(), 4u);
}

TEST(Strip, LabelEvery) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // Rows come in pairs around a limit. For width 30, 23 doubled is 46 and passes at 20, while 22
  // doubled is 44 and moves on to 50. Width 7 needs 7 + 3 = 10, as the half rounds down, which 100
  // just meets; width 8 needs 12 and falls to 500. A quarter of the largest value is still short
  // when doubled, but times 5 it saturates and equals the saturated need, giving 50. A negative
  // span never reaches a need of 0, so it ends at 500.
  struct Case {
    std::int64_t ten_feet, label_width, every;
  };
  // Label width 30 needs 45 between labels; the sums and products saturate.
  const Case cases[] = {
      {45, 30, 10},
      {40, 30, 20},
      {23, 30, 20},
      {22, 30, 50},
      {9, 30, 50},
      {8, 30, 100},
      {5, 30, 100},
      {4, 30, 500},
      {0, 0, 10},
      {1, 1, 10},
      {1, 2, 50},
      {1, 4, 100},
      {1, 7, 100},
      {1, 8, 500},
      {most, most, 10},
      {most / 4, most, 50},
      {most / 2 + 1, most, 20},
      {0, most, 500},
      {-5, 0, 500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(label_every(c.ten_feet, c.label_width), c.every)
        << c.ten_feet << " " << c.label_width;
  }
  EXPECT_EQ(tick_label(20), "20'");
  EXPECT_EQ(tick_label(0), "0'");
}

}  // namespace
}  // namespace report::strip
