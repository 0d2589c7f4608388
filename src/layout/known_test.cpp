/*
 * Checks when two layout questions count as the same one, and how the cache of answers and the
 * helpers around it behave. The key tests build small plans and compare whole keys, so an input
 * that slipped out of the key would show up as an unwanted match. The cache tests go through
 * `keep` and `find` to the one global `KNOWN`, which their fixture empties around each test. The
 * rest covers which rooms share a pattern grid, dropping a held way, and splitting a stair flight
 * that was laid whole.
 */
#include "layout/known.hpp"

#include <gtest/gtest.h>

#include <string>

#include "layout/search_test_util.hpp"
#include "layout/start.hpp"

namespace layout::known {
namespace {

using layout::testing::patterned;
using layout::testing::plan_of;

plan::RoomShape known_box(std::string id, std::int64_t x, std::int64_t y, std::int64_t w,
                          std::int64_t h) {
  plan::RoomShape r;
  // The id is copied first and moved into the name after; the other way round the id would be read
  // from a moved-from string.
  r.id = id;
  r.name = std::move(id);
  r.outline = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  r.label_at = {x + w / 2, y + h / 2};
  r.noses = {{{x, y + 10}, {x + w, y + 10}}};
  return r;
}

// The same room with its last corner pulled in: one slanted wall.
plan::RoomShape slanted(std::string id, std::int64_t x, std::int64_t y) {
  plan::RoomShape r = known_box(std::move(id), x, y, 2000, 1500);
  // Corner 3 is (x, y + 1500) and becomes (x + 100, y + 1500), so the closing wall back to (x, y)
  // slants. This relies on the corner order in `known_box`.
  r.outline[3].x += 100;
  return r;
}

Key key_of(const plan::Plan& plan, const std::optional<job::Layout>& layout = std::nullopt) {
  return Key::of(plan, {}, layout, job::settings::Values{});
}

TEST(KnownKey, MovingARoomKeepsItsKeyOnlyWhereTheAnswerCantChange) {
  struct Case {
    const char* what;
    plan::RoomShape here, there;
    std::optional<job::Layout> layout;
    bool same;
  };
  // The shared grid repeats every 384: moves of 768 and -384 are whole repeats and keep the key,
  // while 192 is half of one and changes it. On plain carpet even a move of (777, -45) keeps a
  // rectilinear room's key, but not a slanted one's.
  const Case cases[] = {
      {"rectilinear, plain", known_box("A", 0, 0, 2000, 1500), known_box("A", 777, -45, 2000, 1500),
       std::nullopt, true},
      {"slanted wall, plain", slanted("A", 0, 0), slanted("A", 777, -45), std::nullopt, false},
      {"shared grid, whole repeats", known_box("A", 0, 0, 2000, 1500),
       known_box("A", 768, -384, 2000, 1500), patterned(), true},
      {"shared grid, half a repeat", known_box("A", 0, 0, 2000, 1500),
       known_box("A", 192, 0, 2000, 1500), patterned(), false},
      {"other size", known_box("A", 0, 0, 2000, 1500), known_box("A", 0, 0, 2000, 1501),
       std::nullopt, false},
  };
  for (const Case& c : cases) {
    // A second carpeted room on the same product keeps the grid shared, not alone.
    const plan::Plan a = plan_of({c.here, known_box("B", 5000, 0, 100, 100)});
    const plan::Plan b = plan_of({c.there, known_box("B", 5000, 0, 100, 100)});
    EXPECT_EQ(key_of(a, c.layout) == key_of(b, c.layout), c.same) << c.what;
  }
}

TEST(KnownKey, AnyOtherInputIsAnotherQuestion) {
  const plan::Plan plan = plan_of({known_box("A", 0, 0, 2000, 1500)});
  const Key base = key_of(plan);
  Key values = base;
  // Just the settings of this copy are used below; the key to compare is built afresh by
  // `Key::of`.
  values.values.seam_pay_tenths += 1;
  job::Layout held;
  held.rooms.push_back(job::RoomLayout::make("A"));
  held.rooms.back().lay = job::Axis::y;
  solve::SolvedFlight flight;
  flight.id = "S1";
  EXPECT_NE(Key::of(plan, {}, std::nullopt, values.values), base);
  EXPECT_NE(key_of(plan, held), base);
  EXPECT_NE(Key::of(plan, {flight}, std::nullopt, {}), base);
  // Asking the same again must give an equal key, or the inequalities above would prove nothing.
  EXPECT_EQ(key_of(plan), base);
}

TEST(KnownKey, ARoomOnItsOwnGridIsKeyedWithoutPhase) {
  // The only carpeted room on its product stands alone: moving it by half a repeat keeps the key.
  const job::Layout layout = patterned();
  const Key here = key_of(plan_of({known_box("A", 0, 0, 2000, 1500)}), layout);
  const Key there = key_of(plan_of({known_box("A", 192, 64, 2000, 1500)}), layout);
  EXPECT_EQ(here, there);
  // Checked by itself, since the two keys could also match with the flag unset in both.
  EXPECT_TRUE(here.rooms[0][0].alone);
}

Key numbered(int n) {
  Key k;
  // The cast wraps at 65536, so numbers from 0 to 65535 give distinct keys; the rest of the key
  // stays at its defaults.
  k.values.seam_pay_tenths = static_cast<std::uint16_t>(n);
  return k;
}
Choices answer(int n) {
  Choices c;
  c.roll_length = Length{n};
  return c;
}

class Cache : public ::testing::Test {
protected:
  // `KNOWN` outlives a test, so it is emptied before, against what earlier tests left, and after,
  // so that later ones don't find these answers.
  void SetUp() override { KNOWN.pairs.clear(); }
  void TearDown() override { KNOWN.pairs.clear(); }
};

TEST_F(Cache, KeepsTheTwelveMostRecentlyUsed) {
  for (int n = 0; n < 12; ++n) keep(numbered(n), answer(n));
  ASSERT_EQ(find(numbered(0)), answer(0));  // now the most recent
  keep(numbered(12), answer(12));           // pushes out 1, the least recently used
  EXPECT_EQ(find(numbered(1)), std::nullopt);
  EXPECT_EQ(find(numbered(0)), answer(0));
  // These lookups change the order of the pairs but drop none, so the loop can visit every
  // survivor.
  for (int n = 2; n <= 12; ++n) EXPECT_EQ(find(numbered(n)), answer(n)) << n;
  EXPECT_EQ(KNOWN.pairs.size(), most);
}

TEST_F(Cache, KeepingAKnownKeyReplacesItsAnswer) {
  keep(numbered(1), answer(1));
  keep(numbered(2), answer(2));
  keep(numbered(1), answer(7));
  // Keeping 1 again adds no third pair: it takes the new answer and moves to the back, the most
  // recently used place.
  ASSERT_EQ(KNOWN.pairs.size(), 2u);
  EXPECT_EQ(KNOWN.pairs.back().first, numbered(1));
  EXPECT_EQ(KNOWN.pairs.back().second, answer(7));
  EXPECT_EQ(find(numbered(3)), std::nullopt);
}

TEST(GridAlone, SameProductInOneZeroClassSharesTheGrid) {
  job::Layout two = patterned();
  two.products.push_back(two.products.front());
  two.products.back().name = "Plaid";
  job::Layout b_on_plaid = two;
  b_on_plaid.rooms.push_back(job::RoomLayout::make("B"));
  b_on_plaid.rooms.back().product = "Plaid";
  job::Layout b_bare = two;
  b_bare.rooms.push_back(job::RoomLayout::make("B"));
  b_bare.rooms.back().carpet = false;
  const plan::Plan plan =
      plan_of({known_box("A", 0, 0, 100, 100), known_box("B", 200, 0, 100, 100)});
  // With nothing set for B here, both rooms share one grid; another product or no carpet in B
  // leaves A alone. Without a layout, or for a room the plan lacks, the answer is false.
  EXPECT_FALSE(alone(plan, two, "A"));
  EXPECT_TRUE(alone(plan, b_on_plaid, "A"));
  EXPECT_TRUE(alone(plan, b_bare, "A"));
  EXPECT_FALSE(alone(plan, std::nullopt, "A"));
  EXPECT_FALSE(alone(plan, two, "nowhere"));
}

TEST(WithoutLay, DropsOnlyThatRoomsHeldWay) {
  job::Layout l;
  // A comes twice, so clearing just the first match would fail.
  for (const char* id : {"A", "B", "A"}) {
    l.rooms.push_back(job::RoomLayout::make(id));
    l.rooms.back().lay = job::Axis::y;
  }
  const job::Layout out = without_lay(l, "A");
  EXPECT_EQ(out.rooms[0].lay, std::nullopt);
  EXPECT_EQ(out.rooms[1].lay, job::Axis::y);
  EXPECT_EQ(out.rooms[2].lay, std::nullopt);
  EXPECT_EQ(without_lay(std::nullopt, "A"), job::Layout{});
}

}  // namespace
}  // namespace layout::known

namespace layout::known {
namespace {

constexpr std::int64_t inch = 16;

// A 13-step flight 36" wide with step lines every 21", laid whole from its outline.
RoomLay whole_flight(std::vector<std::uint32_t> splits = {}) {
  std::vector<Seam> lines;
  // Thirteen steps need fourteen lines, both ends included: the last lies at 13 * 21 * 16 = 4368,
  // the far edge of the outline below.
  for (std::int64_t k = 0; k <= 13; ++k)
    lines.push_back({{0, k * 21 * inch}, {36 * inch, k * 21 * inch}});
  solve::SolvedFlight f;
  f.id = "stairs";
  f.steps = 13;
  f.step = Length{21 * inch};
  f.width = Length{36 * inch};
  RoomLay room;
  room.number = 2;
  room.why = Why::Stairs;
  room.flight = flight_lay(f, "stairs", std::nullopt, lines);
  // The splits go in before the pieces are built, because the pieces depend on them: {6} gives
  // two.
  room.flight->splits = std::move(splits);
  build_flight_pieces(
      room,
      FlightOutline{geom::Shape::simple({{0, 0}, {576, 0}, {576, 4368}, {0, 4368}}), {288, 2184}},
      Length{36 * inch}, Settings{});
  return room;
}

TEST(SplitFlight, RebuildsTheSplitFlightFromEitherFloor) {
  const RoomLay split = whole_flight({6});
  // Guards the comparison below: were splits ignored throughout, it would compare two unsplit
  // flights and still pass.
  ASSERT_EQ(split.pieces.size(), 2u);
  for (const bool from_lines : {false, true}) {
    RoomLay room = whole_flight();
    split_flight(room, Split{{6}, from_lines}, Settings{});
    EXPECT_EQ(room, split) << from_lines;
  }
}

TEST(SplitFlight, LeavesRoomsAndUnsplitFlightsAlone) {
  RoomLay flight = whole_flight();
  split_flight(flight, std::nullopt, Settings{});
  EXPECT_EQ(flight, whole_flight());
  RoomLay room;
  room.seams.push_back({{0, 0}, {5, 0}});
  const RoomLay before = room;
  // A split is asked for, but this room has no flight to apply it to, so its seam and all else
  // must stay.
  split_flight(room, Split{{6}, true}, Settings{});
  EXPECT_EQ(room, before);
}

}  // namespace
}  // namespace layout::known
