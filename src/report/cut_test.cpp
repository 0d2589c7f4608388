#include "report/cut.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "layout/outlines.hpp"
#include "layout/records.hpp"

namespace report::cut {
namespace {

using L = Length;
constexpr std::int64_t cut_ft = 192;

// A drop of hand-placed slots: (across, along, width, length, nested).
struct Place {
  std::int64_t across, along, width, length;
  bool nested;
};
CutGroup drop(const std::vector<Place>& places) {
  CutGroup g;
  g.number = 1;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place& p = places[i];
    Slot s;
    s.piece = "1." + std::to_string(i + 1);
    s.across = L{p.across};
    s.along = L{p.along};
    s.width = L{p.width};
    s.length = L{p.length};
    s.nested = p.nested;
    g.slots.push_back(s);
  }
  return g;
}

std::vector<std::string> labels(const std::vector<const Slot*>& slots) {
  std::vector<std::string> out;
  for (const Slot* s : slots) out.push_back(s->piece);
  return out;
}

TEST(CutHost, NestedSlotsFindTheirHosts) {
  struct Case {
    const char* name;
    std::vector<Place> places;
    std::size_t nested;
    std::optional<std::size_t> host;
  };
  const Case cases[] = {
      // Inside both hosts: the first one.
      {"inside two",
       {{0, 0, 100, 100, false}, {0, 0, 100, 100, false}, {10, 10, 5, 5, true}},
       2,
       0},
      // Inside the second only, though the first overlaps it more along the roll.
      {"inside the later",
       {{0, 0, 10, 100, false}, {50, 20, 50, 30, false}, {60, 25, 5, 5, true}},
       2,
       1},
      // Inside none: the most overlap along the roll wins.
      {"most overlap",
       {{0, 0, 10, 20, false}, {20, 0, 10, 100, false}, {40, 10, 5, 50, true}},
       2,
       1},
      // Inside none, equal overlaps: the later host.
      {"tie", {{0, 0, 10, 100, false}, {20, 0, 10, 100, false}, {40, 10, 5, 50, true}}, 2, 1},
      // Overlaps that are negative still pick the nearest host.
      {"apart", {{0, 0, 10, 10, false}, {20, 0, 10, 30, false}, {40, 100, 5, 5, true}}, 2, 1},
      {"not nested", {{0, 0, 10, 10, false}, {20, 0, 10, 30, false}}, 1, std::nullopt},
      {"all nested", {{0, 0, 10, 10, true}, {0, 0, 5, 5, true}}, 1, std::nullopt},
      {"past the slots", {{0, 0, 10, 10, false}}, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    const CutGroup g = drop(c.places);
    const Slot* got = g.host(c.nested);
    if (!c.host) {
      EXPECT_EQ(got, nullptr) << c.name;
    } else {
      EXPECT_EQ(got, &g.slots[*c.host]) << c.name;
    }
  }
}

TEST(CutOrder, HostsThenTheirNestedSlotsThenTheUnhosted) {
  // 1.3 nests in 1.2 and 1.4 in 1.1: each follows its host, hosts in slot order.
  const CutGroup g = drop({{0, 0, 50, 100, false},
                           {60, 0, 50, 100, false},
                           {70, 10, 5, 5, true},
                           {10, 10, 5, 5, true},
                           {65, 50, 5, 5, true}});
  EXPECT_EQ(labels(g.in_order()), (std::vector<std::string>{"1.1", "1.4", "1.2", "1.3", "1.5"}));
  // With no host at all, the nested slots keep slot order.
  const CutGroup all = drop({{0, 0, 10, 10, true}, {0, 20, 10, 10, true}, {0, 40, 5, 5, true}});
  EXPECT_EQ(labels(all.in_order()), (std::vector<std::string>{"1.1", "1.2", "1.3"}));
  EXPECT_TRUE(drop({}).in_order().empty());
}

// A roll with a room "Den" of two pieces, a flight, and the given groups.
layout::Layout roll() {
  layout::Layout l;
  l.settings.width = L{12 * cut_ft};
  l.settings.values.trim = L{48};
  l.settings.values.gap_size = L{32};
  l.settings.gap = true;
  l.roll_length = L{20 * cut_ft};
  layout::RoomLay den;
  den.name = "Den";
  den.way = job::Axis::x;
  for (int k = 1; k <= 2; ++k) {
    layout::Piece p;
    p.name = "1." + std::to_string(k);
    p.width = L{k * 5 * cut_ft};
    p.length = L{10 * cut_ft};
    p.cut = L{10 * cut_ft + 64};
    p.offset = L{k == 1 ? 7 : 8};
    p.shape = geom::Shape::simple(
        {{0, 0}, {10 * cut_ft, 0}, {10 * cut_ft, k * 5 * cut_ft}, {0, k * 5 * cut_ft}});
    den.pieces.push_back(p);
  }
  l.rooms.push_back(den);
  return l;
}

layout::RoomLay flight(std::string name, bool with_steps) {
  layout::RoomLay f;
  f.name = std::move(name);
  f.flight = layout::FlightLay{};
  layout::Piece p;
  p.name = "2.1";
  p.width = L{3 * cut_ft};
  p.length = L{4 * cut_ft};
  p.shape =
      geom::Shape::simple({{0, 0}, {3 * cut_ft, 0}, {3 * cut_ft, 4 * cut_ft}, {0, 4 * cut_ft}});
  if (with_steps) p.run = layout::StepRun{1, 3, false};
  f.pieces.push_back(p);
  return f;
}

TEST(CutList, SlotsFromTheGroupsEntries) {
  layout::Layout l = roll();
  l.rooms.push_back(flight("Upstairs", true));
  layout::Group g1;
  // (5, 0) names no room and (0, 9) no piece: both left out, but their offsets still count.
  g1.ids = {{5, 0}, {0, 1}, {0, 9}, {0, 0}, {1, 0}};
  g1.across = {L{1}, L{2}, L{3}, L{4 * cut_ft}};
  g1.along = {L{0}, L{10}, L{0}, L{20}, L{30}};
  g1.nested = {false, false, false, true};
  g1.start = L{0};
  g1.length = L{10 * cut_ft + 64};
  layout::Group g2;  // no entries at all: still drop 2
  g2.start = g1.length;
  g2.length = L{cut_ft};
  l.groups = {g1, g2};

  const CutList list = cut_list(l);
  ASSERT_EQ(list.groups.size(), 2u);
  const CutGroup& d = list.groups[0];
  EXPECT_EQ(d.number, 1u);
  EXPECT_EQ(list.groups[1].number, 2u);
  EXPECT_TRUE(list.groups[1].slots.empty());
  EXPECT_EQ(list.groups[1].longest, L{0});
  ASSERT_EQ(d.slots.size(), 3u);
  const Slot& a = d.slots[0];
  EXPECT_EQ(a.piece, "1.2");
  EXPECT_EQ(a.room, "Den");
  EXPECT_EQ(a.across, L{2});
  EXPECT_EQ(a.along, L{10});
  EXPECT_EQ(a.width, L{10 * cut_ft});
  EXPECT_EQ(a.length, L{10 * cut_ft});
  EXPECT_EQ(a.trim, L{8});
  EXPECT_FALSE(a.nested);
  // Laid on the roll at (across, along + trim).
  EXPECT_EQ(a.outline, layout::on_roll(*l.rooms[0].pieces[1].shape, job::Axis::x, L{2}, L{18}));
  EXPECT_EQ(a.cut_text(), "10'0 x 10'4");
  const Slot& b = d.slots[1];
  EXPECT_EQ(b.piece, "1.1");
  EXPECT_EQ(b.across, L{4 * cut_ft});
  EXPECT_TRUE(b.nested);
  // Past the short across and nested lists: 0 and false. A flight's piece has no outline.
  const Slot& c = d.slots[2];
  EXPECT_EQ(c.room, "Upstairs \u00b7 3 steps");
  EXPECT_EQ(c.across, L{0});
  EXPECT_EQ(c.along, L{30});
  EXPECT_FALSE(c.nested);
  EXPECT_EQ(c.outline, std::nullopt);
  // The cuts reach to the end of 1.1's: it starts 20 down the drop and is cut 10'4 long.
  EXPECT_EQ(d.longest, L{20 + 10 * cut_ft + 64});
  EXPECT_EQ(d.start, L{0});
  EXPECT_EQ(d.length, L{10 * cut_ft + 64});
  // Between the host slots 1.2 (2 to 10'0 2/16) and the flight's piece at 0 there is no gap.
  EXPECT_TRUE(d.gaps.empty());

  EXPECT_EQ(list.sy, l.sy_text());
  EXPECT_EQ(list.width, L{12 * cut_ft});
  EXPECT_EQ(list.usable, L{12 * cut_ft - 48});
  EXPECT_EQ(list.length, L{20 * cut_ft});
  EXPECT_EQ(list.along_gap, L{32});
  EXPECT_EQ(list.across_gap, L{32});
}

TEST(CutList, StairRoomWords) {
  struct Case {
    const char* name;
    bool steps;
    const char* words;
  };
  const Case cases[] = {
      {"Upstairs", false, "Upstairs"},
      {"stairs", false, "stairs"},
      {"Front", false, "Stairs Front"},
      {"Front", true, "Stairs Front \u00b7 3 steps"},
  };
  for (const Case& c : cases) {
    layout::Layout l;
    l.rooms.push_back(flight(c.name, c.steps));
    layout::Group g;
    g.ids = {{0, 0}};
    l.groups = {g};
    EXPECT_EQ(cut_list(l).groups.at(0).slots.at(0).room, c.words) << c.name;
  }
}

TEST(CutList, GapsBetweenHostSlotsOnly) {
  layout::Layout l = roll();
  layout::Group g;
  // 1.1 is 5 ft wide at 0, 1.2 nested, then 1.1 again at 6 ft and 1.2 at 11 ft: gaps 5'-6', and
  // none between 6'+5' = 11' and 11'.
  g.ids = {{0, 0}, {0, 1}, {0, 0}, {0, 1}};
  g.across = {L{0}, L{cut_ft}, L{6 * cut_ft}, L{11 * cut_ft}};
  g.nested = {false, true, false, false};
  l.groups = {g};
  EXPECT_EQ(cut_list(l).groups[0].gaps,
            (std::vector<std::pair<L, L>>{{L{5 * cut_ft}, L{6 * cut_ft}}}));
}

TEST(CutList, GapsAlongAndAcrossFollowTheChoiceAndTheRepeat) {
  struct Case {
    bool gap, along, across;
    std::int64_t repeat;
    std::int64_t along_gap, across_gap;
  };
  const Case cases[] = {
      {true, true, true, 0, 32, 32},      {false, true, true, 0, 0, 0},
      {true, false, true, 0, 0, 32},      {true, true, false, 0, 32, 0},
      {true, true, true, 27 * 16, 0, 32},  // a repeat along the roll leaves no gap along
      {true, true, true, -1, 32, 32},
  };
  for (const Case& c : cases) {
    layout::Layout l = roll();
    l.settings.gap = c.gap;
    l.settings.values.gap_along = c.along;
    l.settings.values.gap_across = c.across;
    l.settings.repeat = L{c.repeat};
    const CutList list = cut_list(l);
    EXPECT_EQ(list.along_gap, L{c.along_gap}) << c.gap << c.along << c.across << c.repeat;
    EXPECT_EQ(list.across_gap, L{c.across_gap}) << c.gap << c.along << c.across << c.repeat;
    EXPECT_EQ(list.gap, c.gap);
    EXPECT_EQ(list.repeat, L{c.repeat});
  }
}

TEST(CutList, TrimLinesFromHalfAnInchInCuttingOrder) {
  layout::Layout l = roll();
  l.rooms[0].pieces[0].name = "3.1";  // trim 7
  l.rooms[0].pieces[1].name = "3.2";  // trim 8
  layout::Group g;
  g.ids = {{0, 0}, {0, 1}};
  layout::Group h;
  h.ids = {{0, 1}, {0, 0}};
  h.nested = {true, false};
  h.start = L{cut_ft};
  l.groups = {g, h};
  l.rooms[0].pieces[0].offset = L{7};
  EXPECT_EQ(cut_list(l).trims(), (std::vector<std::string>{"Trim 0'1 off the head of 3.2",
                                                           "Trim 0'1 off the head of 3.2"}));
  l.rooms[0].pieces[0].offset = L{20 * 16};
  EXPECT_EQ(
      cut_list(l).trims(),
      (std::vector<std::string>{"Trim 1'8 off the head of 3.1", "Trim 0'1 off the head of 3.2",
                                "Trim 1'8 off the head of 3.1", "Trim 0'1 off the head of 3.2"}));
  // The pairs behind the lines: the second drop cuts its host 3.1 before the nested 3.2.
  const CutList list = cut_list(l);
  const auto all = list.slots_in_order();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2].first, &list.groups[1]);
  EXPECT_EQ(all[2].second, &list.groups[1].slots[1]);
  EXPECT_EQ(all[3].second, &list.groups[1].slots[0]);
}

CutList cut_roll_of(std::int64_t length, const std::vector<std::int64_t>& starts = {}) {
  CutList list;
  list.length = L{length};
  for (const std::int64_t s : starts) {
    CutGroup g;
    g.start = L{s};
    list.groups.push_back(g);
  }
  return list;
}

TEST(CutWindows, StretchesOfTheRoll) {
  using W = std::vector<std::pair<L, L>>;
  struct Case {
    const char* name;
    CutList list;
    std::int64_t window;
    W want;
  };
  const Case cases[] = {
      {"whole feet",
       cut_roll_of(25 * cut_ft),
       10 * cut_ft,
       {{L{0}, L{10 * cut_ft}},
        {L{10 * cut_ft}, L{20 * cut_ft}},
        {L{20 * cut_ft}, L{25 * cut_ft}}}},
      {"under a foot taken as one",
       cut_roll_of(2 * cut_ft + 5),
       10,
       {{L{0}, L{cut_ft}}, {L{cut_ft}, L{2 * cut_ft}}, {L{2 * cut_ft}, L{2 * cut_ft + 5}}}},
      {"empty roll", cut_roll_of(0), 10 * cut_ft, {}},
      {"negative roll", cut_roll_of(-5), 10 * cut_ft, {}},
      {"fits one", cut_roll_of(10 * cut_ft), 10 * cut_ft, {{L{0}, L{10 * cut_ft}}}},
      // The latest drop start in reach wins over the whole foot; one at the start doesn't count.
      {"drop starts",
       cut_roll_of(25 * cut_ft, {0, 3 * cut_ft, 7 * cut_ft + 5, 12 * cut_ft}),
       10 * cut_ft,
       {{L{0}, L{7 * cut_ft + 5}},
        {L{7 * cut_ft + 5}, L{12 * cut_ft}},
        {L{12 * cut_ft}, L{22 * cut_ft}},
        {L{22 * cut_ft}, L{25 * cut_ft}}}},
      // After a window that ends at a drop the next ends on the last whole foot in reach.
      {"drop then foot",
       cut_roll_of(3 * cut_ft, {cut_ft + 100}),
       cut_ft,
       {{L{0}, L{cut_ft}},
        {L{cut_ft}, L{cut_ft + 100}},
        {L{cut_ft + 100}, L{2 * cut_ft}},
        {L{2 * cut_ft}, L{3 * cut_ft}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(windows(c.list, L{c.window}), c.want) << c.name;
}

TEST(CutHatch, LinesOnMultiplesOfTheSpacing) {
  using H = std::vector<HatchLine>;
  struct Case {
    const char* name;
    std::int64_t x0, x1, y0, y1, spacing;
    bool rising;
    H want;
  };
  const Case cases[] = {
      // Corners on multiples: k runs strictly between -10 and 10, no line through a corner.
      {"falling", 0, 10, 0, 10, 10, false, {{L{0}, L{0}, L{10}, L{10}}}},
      {"rising", 0, 10, 0, 10, 10, true, {{L{0}, L{10}, L{10}, L{0}}}},
      // Negative bounds: multiples counted from 0, so k = -20, -10, 0 (lo -25, hi 5).
      {"negative",
       -15,
       -5,
       -10,
       10,
       10,
       false,
       {{L{-15}, L{5}, L{-10}, L{10}},
        {L{-15}, L{-5}, L{-5}, L{5}},
        {L{-10}, L{-10}, L{-5}, L{-5}}}},
      {"negative rising",
       -15,
       -5,
       -10,
       10,
       10,
       true,
       {{L{-15}, L{-5}, L{-10}, L{-10}},
        {L{-15}, L{5}, L{-5}, L{-5}},
        {L{-10}, L{10}, L{-5}, L{5}}}},
      {"empty x", 5, 5, 0, 10, 10, false, {}},
      {"empty y", 0, 10, 3, 2, 10, true, {}},
      {"no spacing", 0, 10, 0, 10, 0, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hatch({L{c.x0}, L{c.x1}}, {L{c.y0}, L{c.y1}}, L{c.spacing}, c.rising), c.want)
        << c.name;
  }
}

TEST(CutHatch, FarFromZeroStaysExact) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // x - y runs from 2^64 - 42 to 2^64 - 2, past 64 bits: four multiples of 10 lie inside.
  const auto lines = hatch({L{most - 20}, L{most}}, {L{-most}, L{-most + 20}}, L{10}, false);
  ASSERT_EQ(lines.size(), 4u);
  for (const HatchLine& h : lines) {
    const __int128 k = __int128{h.x0.v} - h.y0.v;
    EXPECT_EQ(k % 10, 0);
    EXPECT_EQ(__int128{h.x1.v} - h.y1.v, k);
    EXPECT_LT(h.x0, h.x1);
    for (const L x : {h.x0, h.x1}) EXPECT_GE(x.v, most - 20);
    for (const L y : {h.y0, h.y1}) EXPECT_LE(y.v, -most + 20);
  }
}

}  // namespace
}  // namespace report::cut
