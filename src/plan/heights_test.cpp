// The floors on the two sides of a door: the step in words in both units, what lies beyond a
// door, door names and the doors that may need trimming. Plans are built by hand: Kitchen (A)
// with its doors, Hall (B) beyond, and a flight of stairs.
#include <gtest/gtest.h>

#include "job/product.hpp"
#include "plan/heights.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace plan::heights {
namespace {

using units::thick::Thickness;

constexpr std::int64_t kInch = units::thick::per_inch;

// The text must be a thickness that parses, since the result is dereferenced without a check.
job::Thick heights_thick(std::string_view text) { return *job::Thick::parse(text); }

// With no underlayment the floor is as thick as the product alone, so the expected differences can
// be worked out straight from the product thicknesses.
job::Product boxed(std::string name, std::string_view thickness) {
  job::Product p;
  p.name = std::move(name);
  p.kind = job::ProductKind::boxed;
  p.thickness = heights_thick(thickness);
  p.underlayment = job::heights::Underlayment::none();
  return p;
}

// Rooms get products by name: "A" and "B" have the first product unless given another.
job::Job heights_floors(std::vector<std::pair<std::string, std::string>> picks) {
  job::Job j;
  j.layout = job::Layout{};
  // The order matters: Oak, being first, is what a room without a pick gets. Against its 3/4, Tile
  // at 1/2 makes the Kitchen 1/4 higher and Thin at 1/4 makes it 1/2 higher.
  j.layout->products = {boxed("Oak", "3/4"), boxed("Tile", "1/2"), boxed("Thin", "1/4")};
  for (auto& [room, product] : picks) {
    job::RoomLayout entry = job::RoomLayout::make(room);
    // An empty product name in a pick stands for a room explicitly left without a product, which
    // is not the same as a room left out of the picks.
    if (product.empty())
      entry.no_product = true;
    else
      entry.product = product;
    j.layout->rooms.push_back(std::move(entry));
  }
  return j;
}

// The tests reach these rooms by index: 0 is Kitchen, 1 is Hall and 2 the stairs, so their order
// must stay. The ids differ from the names so that a lookup by either can be told apart.
std::vector<Group> kitchen_and_hall() {
  Group g;
  RoomShape a = testing::rect("A", 0, 0, 192, 192);
  a.name = "Kitchen";
  RoomShape b = testing::rect("B", 192, 0, 384, 192);
  b.name = "Hall";
  RoomShape s = testing::rect("S", 0, 192, 192, 384);
  s.name = "Stairs";
  s.flight = stairs::FlightShape{};
  g.rooms = {a, b, s};
  return {g};
}

// In millimetres a step of 0.01 is 80 units: 39 is under half a step and reads "About level",
// while 100 is 1.25 steps, rounds to one and gets "about". The sign changes only the direction
// word.
TEST(DoorHeightsStep, InchesAndMillimetres) {
  const struct {
    std::int64_t d;
    ThicknessUnit unit;
    Step step;
  } cases[] = {
      {0, ThicknessUnit::inches, {"Level", {}}},
      {kInch / 4, ThicknessUnit::inches, {"1/4\"", "higher"}},
      {-kInch / 4, ThicknessUnit::inches, {"1/4\"", "lower"}},
      {kInch / 200, ThicknessUnit::inches, {"About level", {}}},
      {kInch / 100, ThicknessUnit::inches, {"about 1/64\"", "higher"}},
      {-kInch / 100, ThicknessUnit::inches, {"about 1/64\"", "lower"}},
      {80, ThicknessUnit::mm, {"0.01 mm", "higher"}},
      {39, ThicknessUnit::mm, {"About level", {}}},
      {-100, ThicknessUnit::mm, {"about 0.01 mm", "lower"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DoorHeights{}.step(Thickness{c.d}, c.unit), c.step) << c.d;
  }
}

TEST(DoorHeightsBeyond, TheRoomBeyondOrTheNotedOtherSide) {
  const std::vector<Group> groups = kitchen_and_hall();
  const RoomShape& kitchen = groups[0].rooms[0];
  // Without a thickness text the note keeps its words only, which leaves the far side unmeasured.
  const auto noted = [](std::optional<std::string> words, std::optional<std::string> t) {
    job::heights::Heights h;
    h.other_side = job::heights::Noted{std::move(words), {}};
    if (t) h.other_side->thickness = heights_thick(*t);
    return h;
  };
  // Each row gives the picks, then how the door names its far side, then the expected tag,
  // sentence and room id. For the code "CER", which matches no room, the noted 1 inch is set
  // against the Kitchen's 3/4, so the Kitchen is 1/4 lower and the code serves as the label.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> picks;
    std::optional<std::string> leads_to, to;
    std::optional<job::heights::Heights> heights;
    bool exterior;
    const char* tag;
    const char* words;
    std::optional<std::string> other_room;
  } cases[] = {
      {"the same floor beyond", {}, "B", {}, {}, false, "Level", "Level with Hall", "B"},
      {"a thinner floor beyond",
       {{"B", "Thin"}},
       "B",
       {},
       {},
       false,
       "1/2\" higher",
       "1/2\" higher than Hall",
       "B"},
      {"a code naming a room",
       {{"B", "Tile"}},
       {},
       "  hALL ",
       {},
       false,
       "1/4\" higher",
       "1/4\" higher than Hall",
       "B"},
      {"an exterior door never looks by code",
       {},
       {},
       "Hall",
       {},
       true,
       "NOT MEASURED",
       "NOT MEASURED (the other side has no thickness)",
       {}},
      {"a room without a product: the noted side",
       {{"B", ""}},
       "B",
       {},
       noted(" vinyl ", "3/4"),
       false,
       "Level",
       "Level with vinyl",
       {}},
      {"a room without a product, nothing noted",
       {{"B", ""}},
       "B",
       {},
       {},
       false,
       "NOT MEASURED",
       "NOT MEASURED (the other side has no thickness)",
       {}},
      {"named by that room when the words are blank",
       {{"B", ""}},
       {},
       "hall",
       noted(" ", "1/4"),
       false,
       "1/2\" higher",
       "1/2\" higher than Hall",
       {}},
      {"a code that names no room labels the far side",
       {},
       {},
       "CER",
       noted({}, "1"),
       false,
       "1/4\" lower",
       "1/4\" lower than CER",
       {}},
      {"no room of its own floor",
       {{"A", ""}},
       "B",
       {},
       {},
       false,
       "NOT MEASURED",
       "NOT MEASURED (Kitchen has no product picked)",
       "B"},
  };
  for (const auto& c : cases) {
    OpeningShape door;
    door.leads_to = c.leads_to;
    door.to = c.to;
    door.heights = c.heights;
    // An empty threshold is enough to make the door exterior, and that alone stops the lookup by
    // code: "Hall" would otherwise be found.
    if (c.exterior) door.exterior = job::Threshold{};
    const DoorHeights h = door_heights(groups, heights_floors(c.picks), kitchen, door);
    EXPECT_EQ(h.tag(ThicknessUnit::inches), c.tag) << c.name;
    EXPECT_EQ(h.words(ThicknessUnit::inches), c.words) << c.name;
    // Checked apart from the words, because both can say "Hall" while the height came from the
    // note; the id is set only when Hall's own floor was used. It is also set when the Kitchen's
    // side is the unmeasured one.
    EXPECT_EQ(h.other_room, c.other_room) << c.name;
  }
}

TEST(DoorTrims, ExteriorDoorsWhoseFloorIsTallerThanTheBottomClears) {
  std::vector<Group> groups = kitchen_and_hall();
  const auto exterior = [](std::optional<std::string> leads_to, std::string bottom) {
    OpeningShape door;
    door.exterior = job::Threshold{};
    door.exterior->leads_to = std::move(leads_to);
    door.exterior->door_bottom = heights_thick(bottom);
    return door;
  };
  // Every room has the 3/4 Oak floor. The garage door clears 1/2 and is listed; the second clears
  // exactly 3/4 and is not, as the floor must be strictly taller; the third is not exterior.
  groups[0].rooms[0].openings = {exterior("garage", "1/2"), exterior({}, "3/4"), OpeningShape{}};
  groups[0].rooms[0].openings[1].kind = job::DoorKind::doorwall;
  // The blank destination makes the sentence fall back to the room's name, "Hall door".
  groups[0].rooms[1].openings = {exterior(" ", "5/8")};
  // 1/8 would be far too low for the floor, so only the room being stairs keeps this door off the
  // list.
  groups[0].rooms[2].openings = {exterior({}, "1/8")};
  const std::vector<Trim> trims = door_trims(groups, heights_floors({}), ThicknessUnit::inches);
  // Both entries have door 0 because the index counts within a room's own openings, not across the
  // plan.
  const std::vector<Trim> want{
      {"A",
       "Garage door: hard surface (3/4\") is taller than the door bottom clears (1/2\"). "
       "The door may need trimming.",
       0},
      {"B",
       "Hall door: hard surface (3/4\") is taller than the door bottom clears (5/8\"). The "
       "door may need trimming.",
       0},
  };
  EXPECT_EQ(trims, want);
  EXPECT_EQ(door_called(groups[0].rooms[0], groups[0].rooms[0].openings[1]), "Kitchen doorwall");
}

TEST(UpperFirst, FullUnicodeMapping) {
  EXPECT_EQ(upper_first("garage"), "Garage");
  // One character becomes two, so the result cannot be made by replacing the first character in
  // place.
  EXPECT_EQ(upper_first("ßauna"), "SSauna");
  EXPECT_EQ(upper_first("istanbul"), "Istanbul");
  EXPECT_EQ(upper_first(""), "");
}

}  // namespace
}  // namespace plan::heights
