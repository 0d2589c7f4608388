#include "grimsell/panels/floor_counts.hpp"

#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/panels/layout_fixtures_test_util.hpp"
#include "job/layout_record.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using floor::Counts;
using floor::FirstCounts;
using Ids = std::vector<std::string>;

job::Product floor_counts_product(std::string name, bool hard) {
  job::Product p;
  p.name = std::move(name);
  if (hard) p.kind = job::ProductKind::boxed;
  return p;
}

// A carpet and two hard surfaces: LR and FR on Oak (FR switched off), DR and the stairs on Tile,
// BR1 switched off on the default carpet, BR2 naming a product no longer listed (so on Berber),
// UH marked no-product.
job::Layout floor_counts_mixed() {
  job::Layout layout;
  layout.products = {floor_counts_product("Berber", false), floor_counts_product(" Oak ", true),
                     floor_counts_product("Tile", true)};
  layout.rooms = {test_layouts::entry("LR", "Oak"),
                  test_layouts::entry("DR", "Tile"),
                  test_layouts::entry("FR", "Oak", false),
                  test_layouts::entry("BR1", std::nullopt, false),
                  test_layouts::entry("BR2", "Gone"),
                  test_layouts::entry("UH", std::nullopt, std::nullopt, true),
                  test_layouts::entry("Stairs", "Tile")};
  return layout;
}

TEST(FloorCounts, CountsAndKeysPerProduct) {
  job::Layout one_carpet;
  one_carpet.products = {floor_counts_product("Berber", false)};
  one_carpet.rooms = {test_layouts::entry("BR1", std::nullopt, true)};  // carpet on is not off

  // No products, no default: rooms naming none still count on the plain carpet, except the
  // no-product mark and a switched-off room.
  job::Layout empty_no_default;
  empty_no_default.no_default = true;
  empty_no_default.rooms = {test_layouts::entry("UH", std::nullopt, std::nullopt, true),
                            test_layouts::entry("BR1", std::nullopt, false)};

  // With products and no default, rooms naming none (or a gone product) are on nothing.
  job::Layout named_no_default = floor_counts_mixed();
  named_no_default.no_default = true;

  const Ids all{"LR", "DR", "FR", "BR1", "BR2", "UH", "Stairs"};
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    Counts on, all_on;
    std::vector<std::size_t> off;  // off_on for products 0, 1, ...; one more past the end
    std::vector<Ids> keys;         // keys_on for products 0, 1, ...; one more past the end
    FirstCounts with_off, without_off;
  };
  const Case cases[] = {
      {"no layout", std::nullopt, {{6, 1}}, {{6, 1}}, {0, 0}, {all, {}}, {6, 1, 0}, {6, 1, 0}},
      {"one carpet", one_carpet, {{6, 1}}, {{6, 1}}, {0, 0}, {all, {}}, {6, 1, 0}, {6, 1, 0}},
      {"carpet and two hard surfaces",
       floor_counts_mixed(),
       {{1, 0}, {2, 0}, {1, 1}},
       {{2, 0}, {2, 0}, {1, 1}},
       {1, 1, 0, 0},
       {{"BR2"}, {"LR", "FR"}, {"DR", "Stairs"}, {}},
       {6, 1, 2},
       {4, 1, 0}},
      {"empty list, no default",
       empty_no_default,
       {{4, 1}},
       {{5, 1}},
       {1, 0},
       {{"LR", "DR", "FR", "BR2", "Stairs"}, {}},
       {6, 1, 1},
       {5, 1, 0}},
      {"named, no default",
       named_no_default,
       {{0, 0}, {2, 0}, {1, 1}},
       {{0, 0}, {2, 0}, {1, 1}},
       {0, 1, 0, 0},
       {{}, {"LR", "FR"}, {"DR", "Stairs"}, {}},
       {6, 1, 2},
       {4, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plan::Editor editor = test_layouts::whole_house();
    editor.job.layout = c.layout;
    EXPECT_EQ(floor::on_counts(editor), c.on);
    EXPECT_EQ(floor::all_on_counts(editor), c.all_on);
    for (std::size_t i = 0; i < c.off.size(); ++i)
      EXPECT_EQ(floor::off_on(editor, i), c.off[i]) << i;
    for (std::size_t i = 0; i < c.keys.size(); ++i)
      EXPECT_EQ(floor::keys_on(editor, i), c.keys[i]) << i;
    EXPECT_EQ(floor::first_counts(editor, true), c.with_off);
    EXPECT_EQ(floor::first_counts(editor, false), c.without_off);
  }
}

// A solved flight is a floor once: a shape standing for it decides its mark, and one with no
// shape comes after every shape, still a flight.
TEST(FloorCounts, SolvedFlightsListedOnce) {
  plan::Editor drawn = test_layouts::whole_house();
  EXPECT_EQ(floor::every(drawn), (std::vector<floor::Floor>{{"LR", false},
                                                            {"DR", false},
                                                            {"FR", false},
                                                            {"BR1", false},
                                                            {"BR2", false},
                                                            {"UH", false},
                                                            {"Stairs", true}}));
  EXPECT_TRUE(floor::is_flight(drawn, "Stairs"));
  EXPECT_FALSE(floor::is_flight(drawn, "LR"));
  EXPECT_FALSE(floor::is_flight(drawn, "Nowhere"));

  plan::Editor unmarked = drawn;
  for (plan::Group& g : unmarked.plan.groups)
    for (plan::RoomShape& r : g.rooms) r.flight.reset();
  ASSERT_EQ(unmarked.solved.flights.size(), 1u);
  EXPECT_EQ(floor::every(unmarked).size(), 7u);
  EXPECT_EQ(floor::every(unmarked).back(), (floor::Floor{"Stairs", false}));
  EXPECT_FALSE(floor::is_flight(unmarked, "Stairs"));

  plan::Editor hall = test_samples::sample_editor("2026-09-22_stairs-hall");
  for (plan::Group& g : hall.plan.groups)
    std::erase_if(g.rooms, [](const plan::RoomShape& r) { return r.flight.has_value(); });
  EXPECT_EQ(floor::every(hall),
            (std::vector<floor::Floor>{{"HALL", false}, {"Main stairs", true}}));
  EXPECT_TRUE(floor::is_flight(hall, "Main stairs"));
  // Counted on the plain carpet, but it is no room shape to key.
  EXPECT_EQ(floor::on_counts(hall), (Counts{{1, 1}}));
  EXPECT_EQ(floor::keys_on(hall, 0), (Ids{"HALL"}));
}

TEST(FloorCounts, Words) {
  struct Case {
    std::size_t rooms, flights;
    const char* picked;
    const char* on;
  };
  const Case cases[] = {
      {0, 0, "0 rooms", "0 rooms"},
      {1, 0, "1 room", "1 room"},
      {3, 0, "3 rooms", "3 rooms"},
      {0, 1, "1 flight", "1 flight"},
      {0, 2, "2 flights", "2 flights"},
      {2, 1, "2 rooms and 1 flight", "2 rooms, 1 flight"},
      {1, 1, "1 room and 1 flight", "1 room, 1 flight"},
      {1, 2, "1 room and 2 flights", "1 room, 2 flights"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(floor::picked_words(c.rooms, c.flights), c.picked);
    EXPECT_EQ(floor::on_words(c.rooms, c.flights), c.on);
  }
  EXPECT_EQ(floor::none_yet("Kitchen", false), "Kitchen has no product yet");
  EXPECT_EQ(floor::none_yet("2 rooms", true), "2 rooms have no product yet");
  EXPECT_EQ(floor::several_on("3 rooms", "Carpet"), "3 rooms: Carpet");
  // A user's name is text, never a pattern.
  EXPECT_EQ(floor::several_on("{} 100%", "{0}"), "{} 100%: {0}");
}

}  // namespace
}  // namespace grimsell
