// Legend words and drawn floors: every kind's default words and the cut list's trim and gap
// words, a sheet's legend in its fixed order with the look's words, the names of rolls and of
// hard surfaces without their own, and when a job counts as showing several products.
#include "report/legend.hpp"

#include <gtest/gtest.h>

#include "job/job.hpp"
#include "plan/plan.hpp"

namespace report::draw {
namespace {

using K = Swatch::Kind;

// No cut list is passed, so the trim edge and the gap show their plain words here.
TEST(LegendWords, EveryKindHasItsDefaultWords) {
  const std::pair<K, const char*> cases[] = {
      {K::Carpet, "Carpet"},
      {K::Product, "Carpet"},
      {K::NoCarpet, "No carpet"},
      {K::HardSurface, "Hard surface (planks shown)"},
      {K::Wall, "Wall"},
      {K::Window, "Window"},
      {K::Doorway, "Doorwall (a doorway)"},
      {K::ExteriorDoor, "Exterior door: threshold noted"},
      {K::Furniture, "Furniture"},
      {K::Joists, "Joists (nail-down or staple-down floor)"},
      {K::Seam, "Seam"},
      {K::CarpetWay, "The way the carpet lays"},
      {K::Laid, "Carpet that goes down"},
      {K::Waste, "Waste"},
      {K::TrimEdge, "Trim edge"},
      {K::Gap, "Gap"},
      {K::FillCut, "Fill cut"},
  };
  for (const auto& [kind, words] : cases) EXPECT_EQ(legend_words(kind, 0), words);
}

// Lengths count 16 to the inch, so 192 is a foot and 12 * 192 a roll 12 feet wide.
TEST(LegendWords, TrimAndGapWordsComeFromTheCutList) {
  const units::Length inch{16};
  struct Case {
    CutGaps cut;
    const char* trim;
    const char* gap;
  };
  // The rows take the four ways through the gap words: along only, both, across only, neither. The
  // last has a negative along gap, which shows that the test is for more than zero and not merely
  // for a value other than zero.
  const Case cases[] = {
      {{units::Length{12 * 192}, units::Length{12 * 192 - 32}, inch, units::Length{0}},
       "Trim edge (2\")",
       "1\" gap between cuts along the roll"},
      {{units::Length{12 * 192}, units::Length{12 * 192}, inch, inch},
       "Trim edge (0')",
       "1\" cut gap"},
      {{units::Length{12 * 192}, units::Length{12 * 192}, units::Length{0}, inch},
       "Trim edge (0')",
       "1\" gap between pieces side by side"},
      {{units::Length{12 * 192}, units::Length{12 * 192}, units::Length{-16}, units::Length{0}},
       "Trim edge (0')",
       "Gap"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(legend_words(K::TrimEdge, 0, c.cut), c.trim);
    EXPECT_EQ(legend_words(K::Gap, 0, c.cut), c.gap);
  }
  // legend_of has to hand the cut list on to the words: the gap entry carries its figure, while
  // waste ignores it. The order of the input is kept.
  const std::vector<Entry> of = legend_of({Swatch::of(K::Waste), Swatch::of(K::Gap)}, cases[0].cut);
  EXPECT_EQ(of, (std::vector<Entry>{{Swatch::of(K::Waste), "Waste"},
                                    {Swatch::of(K::Gap), "1\" gap between cuts along the roll"}}));
}

// A bare room: it brings in the wall entry and one for its floor, and a test adds whatever else it
// needs.
plan::RoomShape room(std::string id) {
  plan::RoomShape r;
  r.id = std::move(id);
  return r;
}

TEST(RoomLegend, KindsComeInTheFixedOrderWithTheLooksWords) {
  plan::Plan p;
  p.carpet = true;
  // This reference holds as long as no further group is added to the plan, since growing the list
  // may move its elements.
  plan::Group& g = p.groups.emplace_back();
  g.rooms = {room("a"), room("b")};
  // Default carpet and walls only.
  EXPECT_EQ(room_legend(p, {}),
            (std::vector<Entry>{{Swatch::of(K::Carpet), "Carpet"}, {Swatch::of(K::Wall), "Wall"}}));

  g.rooms[0].windows.emplace_back();
  g.rooms[0].furniture.emplace_back();
  // The kind alone brings in the doorway entry. No exterior is set, so the expected list has no
  // exterior door.
  plan::OpeningShape doorway;
  doorway.kind = job::DoorKind::doorwall;
  g.rooms[1].openings = {doorway};
  // Room a keeps the default carpet, b is laid with product 2, c with product 4, and d is left
  // bare below, so the four floor entries rest on four different rooms.
  p.other_products = {{"b", 2}, {"c", 4}};
  g.rooms.push_back(room("c"));
  g.rooms.push_back(room("d"));
  p.no_carpet = {"d"};
  // No room has the id "h", so this hard room can't be what brings in the hard surface entry; that
  // comes from room c.
  p.hard.push_back(plan::HardRoom{.id = "h", .joists = job::joists::Joists{}});
  // Product 7 lies in no room and drops out. Product 2 stands after the carpet here but ahead of
  // it in the result, as products come before the fixed kinds.
  const std::vector<Entry> words{{Swatch::of(K::Carpet), "Berber"},
                                 {Swatch::product_at(7), "Never laid"},
                                 {Swatch::product_at(2), "Saxony"},
                                 {Swatch::of(K::Wall), "Walls"}};
  // Product 4 has no words of its own, so it shows as a hard surface; joists count from the
  // whole plan's hard rooms.
  EXPECT_EQ(room_legend(p, words),
            (std::vector<Entry>{
                {Swatch::product_at(2), "Saxony"},
                {Swatch::of(K::Carpet), "Berber"},
                {Swatch::of(K::NoCarpet), "No carpet"},
                {Swatch::of(K::HardSurface), "Hard surface (planks shown)"},
                {Swatch::of(K::Wall), "Walls"},
                {Swatch::of(K::Window), "Window"},
                {Swatch::of(K::Doorway), "Doorwall (a doorway)"},
                {Swatch::of(K::Furniture), "Furniture"},
                {Swatch::of(K::Joists), "Joists (nail-down or staple-down floor)"},
            }));
  // The products come back as 3 then 1: the list is filtered, not sorted.
  EXPECT_EQ(room_kinds({Swatch::of(K::Wall), Swatch::product_at(3), Swatch::product_at(1)}),
            (std::vector<Swatch>{Swatch::product_at(3), Swatch::product_at(1)}));
}

job::Product product(std::optional<std::string> name, bool boxed) {
  job::Product p;
  p.name = std::move(name);
  if (boxed) p.kind = job::ProductKind::boxed;
  return p;
}

// The names show that spaces around a name are trimmed and that a name of spaces counts as none.
TEST(FloorNames, RollsAndHardSurfacesCountTheUnnamedBeforeThem) {
  job::Job j;
  // Without a layout both functions give the plain word, whatever the index.
  EXPECT_EQ(summary::roll_name(j, 0), "Carpet");
  EXPECT_EQ(hard_name(j, 0), "Hard surface");
  j.layout.emplace();
  j.layout->products = {product(std::nullopt, true), product("  Berber ", false),
                        product(std::nullopt, true), product(" ", false)};
  // Index 3 is "Carpet 2" because "Berber" before it counts, though it has a name. Index 0 is
  // boxed but has no carpet before it, so it gets the plain word; so do a missing index and one
  // past the end.
  const std::pair<std::optional<std::size_t>, const char*> rolls[] = {
      {std::nullopt, "Carpet"}, {1, "Berber"}, {3, "Carpet 2"}, {0, "Carpet"}, {9, "Carpet"}};
  for (const auto& [index, name] : rolls) EXPECT_EQ(summary::roll_name(j, index), name);
  // Index 1 is a roll, yet its own name is still used. Index 9 lies past the end and has both
  // unnamed boxed products before it, hence 3.
  const std::pair<std::size_t, const char*> hards[] = {
      {0, "Hard surface"}, {1, "Berber"}, {2, "Hard surface 2"}, {9, "Hard surface 3"}};
  for (const auto& [index, name] : hards) EXPECT_EQ(hard_name(j, index), name);
}

TEST(FloorNames, SeveralProductsCountsCarpetsAndHardSurfacesDrawn) {
  job::Job j;
  j.layout.emplace();
  j.layout->products = {product("A", false), product("B", true)};
  plan::Plan p;
  p.carpet = true;
  p.groups.emplace_back().rooms = {room("a")};
  // Room a has no product of its own, so it counts for product 0, the first that isn't boxed.
  EXPECT_EQ(carpets_drawn(j, p), (std::vector<std::size_t>{0}));
  EXPECT_FALSE(several_products(j, p));
  // Room b becomes a hard room with product 1, so one carpet and one hard surface make two
  // products.
  p.groups[0].rooms.push_back(room("b"));
  p.hard.push_back(plan::HardRoom{.id = "b", .product = 1});
  EXPECT_EQ(hards_drawn(p), (std::vector<std::size_t>{1}));
  EXPECT_TRUE(several_products(j, p));
  // The plan still has a carpeted room, but without a layout there is no product to name for it.
  EXPECT_TRUE(carpets_drawn(job::Job{}, p).empty());
}

}  // namespace
}  // namespace report::draw
