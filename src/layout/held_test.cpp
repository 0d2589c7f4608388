#include "layout/held.hpp"

#include <gtest/gtest.h>

#include <string>

#include "layout/parallel.hpp"

namespace layout {
namespace {

using job::Axis;

plan::RoomShape held_box(std::string id, std::int64_t x0, std::int64_t w, std::int64_t h) {
  plan::RoomShape r;
  r.id = id;
  r.name = std::move(id);
  r.outline = {{x0, 0}, {x0 + w, 0}, {x0 + w, h}, {x0, h}};
  return r;
}

// Five 4 ft x 7 ft rooms: each alone lays shortest along x, but the whole job saves roll with the
// first one turned to y, where it shares a drop with another.
plan::Plan narrow_rooms(int n = 5) {
  plan::Plan p;
  plan::Group& g = p.groups.emplace_back();
  for (int i = 0; i < n; ++i)
    g.rooms.push_back(held_box(std::string(1, 'A' + i), 3000 * i, 768, 1344));
  return p;
}

job::Layout holding(std::string_view id, Axis way) {
  job::Layout l;
  job::RoomLayout e = job::RoomLayout::make(std::string(id));
  e.lay = way;
  l.rooms.push_back(std::move(e));
  return l;
}

job::settings::Values values() {
  job::settings::Values v;
  v.seam_pay_tenths = 0;
  return v;
}

TEST(HeldSearch, WithNothingHeldIsOneRunOfTheSearch) {
  const plan::Plan plan = narrow_rooms();
  const Held got = held_search(plan, {}, std::nullopt, values(), 1, false);
  const Starts set_up = starts(plan, {}, std::nullopt, values());
  EXPECT_EQ(got.layout, searched(set_up.main, set_up.second, std::nullopt, 1, false).layout);
  EXPECT_GE(got.layout.unnested, got.layout.roll_length);
  for (const RoomLay& r : got.layout.rooms) EXPECT_EQ(r.why, Why::Best) << r.room;
  EXPECT_FALSE(got.choices);
}

TEST(HeldSearch, MarksEachHeldRoomByWhatItsFreedRunDoes) {
  struct Case {
    const char* what;
    Axis held;
    Why why;    // how room A reads in the answer
    Axis best;  // the way the program would lay it
  };
  const Case cases[] = {
      // The freed run turns A to y as well: the hold agrees with the program's pick.
      {"held the way the program turns it", Axis::y, Why::Best, Axis::y},
      // The freed run turns A to y: held against the program's pick, which stays as preferred.
      {"held the way it lays alone", Axis::x, Why::Held, Axis::y},
  };
  const plan::Plan plan = narrow_rooms();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Held got = held_search(plan, {}, holding("A", c.held), values(), 1, false);
    const RoomLay* a = got.layout.room("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->way, c.held);
    EXPECT_EQ(a->why, c.why);
    EXPECT_EQ(a->best, c.best);
  }
}

TEST(HeldSearch, TheSameAnswerOnAnyNumberOfThreads) {
  const plan::Plan plan = narrow_rooms();
  job::Layout record = holding("A", Axis::y);
  job::RoomLayout b = job::RoomLayout::make("C");
  b.lay = Axis::x;
  record.rooms.push_back(std::move(b));
  const Held serial = held_search(plan, {}, record, values(), 1, true);
  {
    const run::Pose sixteen(16);
    EXPECT_EQ(held_search(plan, {}, record, values(), 0, true).layout, serial.layout);
    EXPECT_EQ(held_search(plan, {}, record, values(), 2, true).layout, serial.layout);
  }
  const run::Pose refused(16, true);
  EXPECT_EQ(held_search(plan, {}, record, values(), 0, true).layout, serial.layout);
}

// The held runs and every call inside them share the search's one crew: on four processors its
// three workers and the caller work all six runs, rather than a thread per run each starting
// workers of its own.
TEST(HeldSearch, EveryHeldRunWorksOnTheSearchsOneCrew) {
  const plan::Plan plan = narrow_rooms();
  job::Layout record;
  for (const char* id : {"A", "B", "C", "D", "E"}) {
    job::RoomLayout e = job::RoomLayout::make(id);
    e.lay = Axis::y;
    record.rooms.push_back(std::move(e));
  }
  const Held serial = held_search(plan, {}, record, values(), 1, true);
  const run::Pose four(4);
  const std::size_t before = run::tally().started;
  run::reset_peak();
  EXPECT_EQ(held_search(plan, {}, record, values(), 0, true).layout, serial.layout);
  EXPECT_EQ(run::tally().started - before, 3u);
  EXPECT_EQ(run::tally().peak, 3u);
}

TEST(HeldSearch, TheCacheRecordNamesTheFreedRoomWhoseRunWasTaken) {
  struct Case {
    const char* what;
    int rooms;
    std::optional<job::Layout> layout;
    std::optional<std::string> freed;
  };
  const Case cases[] = {
      {"nothing held", 5, std::nullopt, std::nullopt},
      // Three rooms: A's freed run tries every assignment, turns A the held way first and ties
      // the held run, so it is taken.
      {"a freed run as good as the held one", 3, holding("A", Axis::y), "A"},
      // Five rooms: A's freed run only climbs and does no better than the held run.
      {"a freed run that climbs no further", 5, holding("A", Axis::y), std::nullopt},
      {"a freed run against the hold", 5, holding("A", Axis::x), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const plan::Plan plan = narrow_rooms(c.rooms);
    const Held got = held_search(plan, {}, c.layout, values(), 1, true);
    ASSERT_TRUE(got.choices);
    EXPECT_EQ(got.choices->freed, c.freed);
    // The marks travel as reasons, one per room.
    ASSERT_EQ(got.choices->reasons.size(), got.layout.rooms.size());
    for (std::size_t i = 0; i < got.layout.rooms.size(); ++i) {
      EXPECT_EQ(got.choices->reasons[i],
                std::make_pair(got.layout.rooms[i].why, got.layout.rooms[i].best));
    }
    if (c.layout) {
      EXPECT_EQ(got.layout.room("A")->way, c.layout->rooms[0].lay);
    }
    EXPECT_FALSE(held_search(plan, {}, c.layout, values(), 1, false).choices);
  }
}

TEST(HeldSearch, OfTwoFreedRunsThatTieTheEarlierHeldRoomsIsTaken) {
  // Three rooms, A held turned and B held as it lays alone: let either go, and the search lays the
  // job as held, so both freed runs tie.
  const plan::Plan plan = narrow_rooms(3);
  job::Layout record = holding("A", Axis::y);
  job::RoomLayout b = job::RoomLayout::make("B");
  b.lay = Axis::x;
  record.rooms.push_back(std::move(b));
  std::vector<Layout> runs;
  for (const char* id : {"A", "B"}) {
    const job::Layout without = without_lay(record, id);
    const Starts own = starts(plan, {}, without, values());
    runs.push_back(searched(own.main, own.second, without, 1, false).layout);
    EXPECT_EQ(runs.back().room(id)->way, record.room(id)->lay) << id;
  }
  ASSERT_EQ(runs[0].roll_length, runs[1].roll_length);
  ASSERT_EQ(runs[0].seams(), runs[1].seams());
  const Held got = held_search(plan, {}, record, values(), 1, true);
  ASSERT_TRUE(got.choices);
  EXPECT_EQ(got.choices->freed, "A");
}

// A room 15'0 deep whose left end is cut back to 4'8 (1500) for its first 300: on patterned carpet
// where its own grid starts changes what it cuts, so the set-up without the shift is the
// alternative, and the two re-lay its choice to different lengths with nothing nested.
plan::Plan stepped_room() {
  plan::Plan p;
  plan::RoomShape r = held_box("Den", 0, 3900, 2880);
  r.outline = {{0, 0}, {3900, 0}, {3900, 2880}, {300, 2880}, {300, 1500}, {0, 1500}};
  p.groups.emplace_back().rooms.push_back(std::move(r));
  return p;
}

job::Layout tartan() {
  job::Layout l;
  job::Product& p = l.products.emplace_back();
  p.name = "Tartan";
  p.length_repeat = "24\"";
  return l;
}

TEST(Searched, TheLengthWithNothingNestedComesFromTheSetUpThatWon) {
  const plan::Plan plan = stepped_room();
  const job::Layout record = tartan();
  const Starts set_up = starts(plan, {}, record, values());
  ASSERT_TRUE(set_up.second);
  const Picked got = searched(set_up.main, set_up.second, record, 1, true);
  ASSERT_TRUE(got.chosen);
  const Length via_main = with_unnested(set_up.main, record, *got.chosen, true).unnested;
  const Length via_alternative = with_unnested(*set_up.second, record, *got.chosen, true).unnested;
  ASSERT_NE(via_main, via_alternative) << "the fixture must tell the set-ups apart";
  EXPECT_TRUE(got.main_won);
  EXPECT_TRUE(got.from_main);
  EXPECT_EQ(got.layout.unnested, via_main);
}

TEST(WithUnnested, NeverUnderTheRollAndTakesTheSetUpsStairsFlag) {
  const plan::Plan plan = narrow_rooms();
  Start start = starts(plan, {}, std::nullopt, values()).main;
  start.stairs_only = true;
  const Picked p = searched(start, std::nullopt, std::nullopt, 1, true);
  for (const bool plain : {true, false}) {
    const Layout got = with_unnested(start, std::nullopt, *p.chosen, plain);
    EXPECT_GE(got.unnested, got.roll_length);
    EXPECT_TRUE(got.stairs_only);
    EXPECT_EQ(got.rooms, p.chosen->rooms);
    EXPECT_EQ(got.groups, p.chosen->groups);
  }
}

// A search keeps its set-ups for the next search of the same plan, which lays again only the
// rooms the edit touched: after every kind of edit it answers, cache record included, as a search
// that kept nothing from before.
TEST(HeldSearch, AfterAnEditTheAnswerOfASearchThatKeptNothing) {
  const auto edited = [](job::Layout l, std::string_view id, auto&& edit) {
    job::RoomLayout* e = nullptr;
    for (job::RoomLayout& r : l.rooms)
      if (r.room == id) e = &r;
    if (e == nullptr) e = &l.rooms.emplace_back(job::RoomLayout::make(std::string(id)));
    edit(*e);
    return l;
  };
  // The narrow rooms and a 20'0 x 14'0 room that takes a seam either way.
  const auto with_big = [](std::int64_t width) {
    plan::Plan p = narrow_rooms();
    p.groups[0].rooms.push_back(held_box("F", 15000, width, 2688));
    return p;
  };
  const plan::Plan rooms = with_big(3840);
  const plan::Plan wider = with_big(4224);
  const job::Layout a_turned = holding("A", Axis::y);
  const job::Layout shifted = edited(a_turned, "F", [](job::RoomLayout& e) {
    e.lay = Axis::x;
    e.shift = "1'0";
  });
  const auto patterned = [](const job::Layout& l) {
    job::Layout out = tartan();
    out.rooms = l.rooms;
    return out;
  };
  struct Case {
    const char* what;
    plan::Plan before_plan;
    std::optional<job::Layout> before;
    plan::Plan after_plan;
    std::optional<job::Layout> after;
  };
  const Case cases[] = {
      {"a way held", rooms, std::nullopt, rooms, a_turned},
      {"seams shifted in a held room", rooms, a_turned, rooms, shifted},
      {"the hold let go", rooms, shifted, rooms,
       edited(shifted, "F", [](job::RoomLayout& e) { e.lay.reset(); })},
      {"another room held", rooms, shifted, rooms,
       edited(shifted, "D", [](job::RoomLayout& e) { e.lay = Axis::y; })},
      {"a room's carpet taken off", rooms, shifted, rooms,
       edited(shifted, "B", [](job::RoomLayout& e) { e.carpet = false; })},
      {"a room made wider", rooms, shifted, wider, shifted},
      {"the carpet made patterned", rooms, shifted, rooms, patterned(shifted)},
      {"a room given its own grid", rooms, patterned(shifted), rooms,
       patterned(edited(shifted, "F", [](job::RoomLayout& e) { e.pattern = job::GridFrom::own; }))},
  };
  // A plan the cases never lay: searched last, it leaves nothing the next search could take.
  const plan::Plan elsewhere = narrow_rooms(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    held_search(elsewhere, {}, std::nullopt, values(), 1, false);
    held_search(c.before_plan, {}, c.before, values(), 1, true);
    const Held again = held_search(c.after_plan, {}, c.after, values(), 1, true);
    held_search(elsewhere, {}, std::nullopt, values(), 1, false);
    const Held fresh = held_search(c.after_plan, {}, c.after, values(), 1, true);
    EXPECT_EQ(again.layout, fresh.layout);
    EXPECT_EQ(again.choices, fresh.choices);
  }
}

}  // namespace
}  // namespace layout
