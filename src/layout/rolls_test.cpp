/*
 * Checks how a job is split into one layout per carpet and joined again, first on hand-built
 * records and layouts, then through whole searches. Small builders make plans, products and room
 * entries; the early tests feed these to the single steps (square yards, ids, views, renumbering,
 * merging). The later tests run `lay_out_threads` and `lay_out_rolls` and compare whole results by
 * equality. Those share the process-wide cache of recent layouts, so they clear it before a run
 * that has to search, and they pose a processor count through a scoped object that has to end
 * before the next one is posed.
 */
#include "layout/rolls.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <string>

#include "layout/parallel.hpp"
#include "layout/samples_testing.hpp"
#include "solve/testing.hpp"

namespace layout::rolls {
namespace {

using job::Axis;

// A rectangle with its bottom edge on y = 0. The id is copied before it is moved into the name, so
// those two lines can't change places. Lengths run 192 to the foot, as the 12'0 roll of 2304 below
// shows.
plan::RoomShape roll_box(std::string id, std::int64_t x0, std::int64_t w, std::int64_t h) {
  plan::RoomShape r;
  r.id = id;
  r.name = std::move(id);
  r.outline = {{x0, 0}, {x0 + w, 0}, {x0 + w, h}, {x0, h}};
  return r;
}

// All rooms go in one group, 14 ft deep (2688). The first is 10 ft wide (1920) and each later one
// 6 in (96) wider, so no two rooms have the same shape and a mix-up between them shows in the
// layout.
plan::Plan plan_of(const std::vector<std::string>& ids) {
  plan::Plan p;
  plan::Group& g = p.groups.emplace_back();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    g.rooms.push_back(roll_box(ids[i], 4000 * static_cast<std::int64_t>(i), 1920 + 96 * i, 2688));
  }
  return p;
}

// The kind is set only for a boxed product. `carpets_used` skips boxed ones, so this flag decides
// whether a product can get a roll of its own.
job::Product product(std::string name, bool boxed = false) {
  job::Product p;
  p.name = std::move(name);
  if (boxed) p.kind = job::ProductKind::boxed;
  return p;
}

// An entry that names its product. Its `carpet` switch is left as `make` gives it, which the view
// test relies on to tell untouched entries from those switched off.
job::RoomLayout on(std::string room, std::string product) {
  job::RoomLayout e = job::RoomLayout::make(std::move(room));
  e.product = std::move(product);
  return e;
}

// The cache would answer a repeated question without searching: forget it between layouts.
using testing::forget_known;

// Sets just the two values the square-yard sum reads, the roll's width and length; the rest stays
// at its defaults.
Layout roll_of_size(std::int64_t width, std::int64_t length) {
  Layout l;
  l.settings.width = Length{width};
  l.roll_length = Length{length};
  return l;
}

// Pins down the order of rounding: each roll becomes whole hundredths first, and only those are
// added. Rounding the total instead would turn the two rolls of 0.004 SY into 0.01 SY.
TEST(Rolls, SquareYardsRoundEachRollBeforeTheSum) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, std::int64_t>> rolls;  // width, length
    const char* sy;
  };
  // The hundredths are width x length x 100, plus 165,888, divided by 331,776 and cut to a whole
  // number. For 1 x 1659 that is 165,900 + 165,888 = 331,788, just enough for 1; for 1 x 1658 it
  // is 331,688, which gives 0. The last two rows hit different limits: two valid rolls whose sum
  // saturates, and one area that overflows 128 bits when multiplied by 100.
  const Case cases[] = {
      {"12'0 by 1735: 12.05 zero-padded", {{2304, 1735}}, "12.05 SY"},
      {"two rolls of 0.004 SY each", {{1, 1327}, {1, 1327}}, "0.00 SY"},
      {"one roll of 0.008 SY", {{1, 2654}}, "0.01 SY"},
      {"12'0 and 13'6 wide, each rounded", {{2304, 1735}, {2592, 1000}}, "19.86 SY"},
      {"12' by 10' (1,333.33) and 12' by 5' (666.67): 1,333 and 667",
       {{2304, 1920}, {2304, 960}},
       "20.00 SY"},
      {"half a hundredth rounds up", {{1, 1659}}, "0.01 SY"},
      {"just under half a hundredth rounds down", {{1, 1658}}, "0.00 SY"},
      {"no rolls", {}, "0.00 SY"},
      {"the longest roll", {{2304, most}}, "64051194700380387.55 SY"},
      {"a sum too large holds at the top", {{2304, most}, {2304, most}}, "92233720368547758.07 SY"},
      {"an area too large holds at the top", {{most, most}}, "92233720368547758.07 SY"},
  };
  for (const Case& c : cases) {
    Rolls r;
    // Only `rolls` is filled, not `merged`: the text is worked out from the rolls alone.
    for (const auto& [w, l] : c.rolls) r.rolls.emplace_back(std::nullopt, roll_of_size(w, l));
    EXPECT_EQ(r.sy_text(), c.sy) << c.what;
  }
}

// A room's number and the texts that quote it have to change together, yet a text may also hold
// digits that belong to something else. The rewrite therefore matches the number with its dot, and
// only at the very start.
TEST(Rolls, RenumberRewritesOnlyTheLeadingRoomNumber) {
  Layout l;
  l.rooms.resize(2);
  l.rooms[0].number = 1;
  l.rooms[0].pieces.resize(1);
  l.rooms[0].pieces[0].name = "1.1";
  // Room 1's prefix is "1.", and "12.1" starts with "12", so it must stay. Matching the bare digit
  // would turn it into "42.1".
  l.rooms[0].checks.push_back(Check{std::nullopt, "12.1 is not this room's", CheckKind::Sliver});
  l.rooms[1].number = 2;
  l.rooms[1].pieces.resize(2);
  l.rooms[1].pieces[0].name = "2.1";
  l.rooms[1].pieces[1].name = "2.2";
  l.rooms[1].checks.push_back(
      Check{std::nullopt, "2.1 is a sliver: under 3\" wide", CheckKind::Sliver});
  // Here "2." does occur, but at the end of the text, so a search-and-replace over the whole
  // string would fail this check.
  l.rooms[1].checks.push_back(
      Check{std::nullopt, "A seam runs through the doorway 2.", CheckKind::Doorway});

  // An offset of zero returns early and must leave every field equal, which is what the first roll
  // of a job gets.
  Layout same = l;
  renumber(same, 0);
  EXPECT_EQ(same, l);

  // Numbers 1 and 2 become 4 and 5. The old prefix has to be built before the number is raised, or
  // nothing would match.
  renumber(l, 3);
  EXPECT_EQ(l.rooms[0].number, 4U);
  EXPECT_EQ(l.rooms[0].pieces[0].name, "4.1");
  EXPECT_EQ(l.rooms[0].checks[0].text, "12.1 is not this room's");
  EXPECT_EQ(l.rooms[1].number, 5U);
  EXPECT_EQ(l.rooms[1].pieces[0].name, "5.1");
  EXPECT_EQ(l.rooms[1].pieces[1].name, "5.2");
  EXPECT_EQ(l.rooms[1].checks[0].text, "5.1 is a sliver: under 3\" wide");
  EXPECT_EQ(l.rooms[1].checks[1].text, "A seam runs through the doorway 2.");
}

// A drop refers to its rooms by index within its own roll, so joining the rolls has to shift those
// indexes by the number of rooms already placed. Lengths add up, while the settings come from the
// first roll only.
TEST(Rolls, MergedMovesEachRollsDropsPastTheEarlierRooms) {
  Layout a = roll_of_size(2304, 1000);
  a.rooms.resize(3);
  a.unnested = Length{1100};
  a.stairs_only = true;
  a.groups.push_back(Group{{{0, 0}, {2, 1}},
                           {Length{0}, Length{900}},
                           {Length{0}, Length{0}},
                           {false, false},
                           Length{0},
                           Length{1000}});
  Layout b = roll_of_size(2592, 500);
  b.rooms.resize(2);
  b.unnested = Length{500};
  // Room index 1 of the second roll. With three rooms ahead of it the merged key becomes {4, 0};
  // the second number of the key is not shifted.
  b.groups.push_back(Group{{{1, 0}}, {Length{0}}, {Length{0}}, {false}, Length{0}, Length{500}});

  // A single roll comes back as a plain copy, so its stairs-only flag and unnested length survive
  // untouched.
  EXPECT_EQ(merged({Roll(std::nullopt, a)}), a);
  const Layout m = merged({Roll(0, a), Roll(1, b)});
  // The two rolls differ in width, 2304 and 2592, so this shows whose settings win.
  EXPECT_EQ(m.settings, a.settings);
  EXPECT_EQ(m.rooms.size(), 5U);
  ASSERT_EQ(m.groups.size(), 2U);
  EXPECT_EQ(m.groups[0], a.groups[0]);
  EXPECT_EQ(m.groups[1].ids, (std::vector<PieceKey>{{4, 0}}));
  EXPECT_EQ(m.groups[1].start, b.groups[0].start);
  EXPECT_EQ(m.roll_length, Length{1500});
  EXPECT_EQ(m.unnested, Length{1600});
  // One roll that isn't stairs-only is enough to clear the flag for the whole job.
  EXPECT_FALSE(m.stairs_only);
}

// Products: carpets A and B, a hard surface H, carpet C. R1 holds a way and a shift on A, R2 is
// on B, R3 has no entry (the default, A), R4 is on the hard surface, R5 on C.
job::Layout record() {
  job::Layout l;
  l.products = {product("A"), product("B"), product("H", true), product("C")};
  // The name is padded with spaces on purpose: R1 is still expected to count as being on A, and
  // the view of A keeps it on.
  job::RoomLayout r1 = on("R1", " A ");
  r1.lay = Axis::y;
  r1.shift = "2";
  l.rooms = {r1, on("R2", "B"), on("R4", "H"), on("R5", "C")};
  // Holds a value, false, rather than being empty. The view test's `EXPECT_FALSE(b.no_default)`
  // asks whether the optional holds anything, so it passes only if the view clears the field
  // instead of copying it.
  l.no_default = false;
  return l;
}

// R1 and R3 both give product 0, which is listed once, and R4's boxed product 2 is left out.
// Carpet C appears only when R5 is in the plan: the plan's ids decide, not the record's entries.
// The results stay indexes into the record, so {1, 3} keeps its gap.
TEST(Rolls, CarpetsUsedAreTheRollProductsSomeRoomTakes) {
  const plan::Plan plan = plan_of({"R1", "R2", "R3", "R4"});
  EXPECT_EQ(carpets_used(plan, {}, record()), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(carpets_used(plan_of({"R2", "R5"}), {}, record()), (std::vector<std::size_t>{1, 3}));
  EXPECT_TRUE(carpets_used(plan, {}, std::nullopt).empty());
}

// R1 sits in two groups and is listed twice, since rooms are not compared with each other. The
// flight "Stairs" is dropped because a room has that id, and the second "Back" because the first
// one is already in the list.
TEST(Rolls, KeysListRoomsThenFlightsNotListedYet) {
  plan::Plan plan = plan_of({"R1", "Stairs"});
  plan.groups.emplace_back().rooms.push_back(roll_box("R1", 0, 100, 100));
  std::vector<solve::SolvedFlight> flights(3);
  flights[0].id = "Stairs";
  flights[1].id = "Back";
  flights[2].id = "Back";
  EXPECT_EQ(keys(plan.groups, flights), (std::vector<std::string>{"R1", "Stairs", "R1", "Back"}));
}

// A view is what a single carpet's search gets to see. Rooms of other carpets must be switched off
// explicitly, because once the product names are cleared they would otherwise fall to the one
// product left.
TEST(Rolls, AViewKeepsItsCarpetsRoomsAndSwitchesTheOthersOff) {
  const std::vector<std::string> names{"R1", "R2", "R3", "R4"};
  const job::Layout full = record();

  const job::Layout b = view(full, names, 1);
  EXPECT_EQ(b.products, (std::vector<job::Product>{product("B")}));
  EXPECT_FALSE(b.no_default);
  ASSERT_EQ(b.rooms.size(), 5U);
  EXPECT_EQ(b.rooms[0].carpet, false);         // R1, on A
  EXPECT_EQ(b.rooms[0].lay, Axis::y);          // what it holds stays
  EXPECT_EQ(b.rooms[1].carpet, std::nullopt);  // R2, on B
  EXPECT_EQ(b.rooms[2].carpet, false);         // R4, on the hard surface
  // R5 is on C, yet it stays on because it isn't in `names`. A caller has to pass every id of the
  // plan, or rooms of other carpets slip into this view.
  EXPECT_EQ(b.rooms[3].carpet, std::nullopt);  // R5, not asked about
  EXPECT_EQ(b.rooms[4].room, "R3");            // on A by default: a new entry, switched off
  EXPECT_EQ(b.rooms[4].carpet, false);
  for (const job::RoomLayout& e : b.rooms) EXPECT_EQ(e.product, std::nullopt) << e.room;
  EXPECT_TRUE(b.room_carpet("R2"));
  // B is product 1 in the full record and 0 in its own view, so an index read from a view must not
  // be used on the record.
  EXPECT_EQ(b.room_product_index("R2"), 0U);

  const job::Layout a = view(full, names, 0);
  ASSERT_EQ(a.rooms.size(), 4U);  // R3 is on A already: nothing appended
  EXPECT_EQ(a.rooms[0].carpet, std::nullopt);
  EXPECT_EQ(a.rooms[0].shift, "2");
  EXPECT_EQ(a.rooms[1].carpet, false);
  EXPECT_TRUE(a.room_carpet("R1"));
  EXPECT_TRUE(a.room_carpet("R3"));

  // An index past the end of the record's four products gives a view without products instead of
  // reading out of bounds.
  EXPECT_TRUE(view(full, names, 9).products.empty());
}

std::size_t items(const Rolls& r) { return r.merged.rooms.size(); }

// Covers both paths of `lay_out_rolls`: the job laid as one with its record unchanged, and the job
// laid through views.
TEST(LayOutRolls, OneRollOrOnePerCarpetInUse) {
  const job::settings::Values values;
  const plan::Plan plan = plan_of({"R1", "R2", "R3", "R4", "R5"});

  job::Layout two;
  two.products = {product("A"), product("B")};
  two.rooms = {on("R4", "B"), on("R5", "B")};
  job::Layout only_b = two;
  // A single carpet in use that isn't the record's first still goes through a view, and its roll
  // must carry index 1, not 0.
  only_b.rooms = {on("R1", "B"), on("R2", "B"), on("R3", "B"), on("R4", "B"), on("R5", "B")};
  job::Layout only_a = two;
  only_a.rooms.clear();
  job::Layout hard;
  hard.products = {product("H", true)};
  job::Layout off = only_a;
  // No carpet is in use here, but the record still has a first carpet, so the one roll names
  // product 0 and holds no rooms. The hard-surface record has no carpet product at all and its
  // roll names none.
  off.carpet = false;
  // Every room names its carpet and no room takes the first product by default.
  job::Layout named = two;
  named.rooms = {on("R1", "A"), on("R2", "A"), on("R3", "A"), on("R4", "B"), on("R5", "B")};
  named.no_default = true;

  struct Case {
    const char* what;
    std::optional<job::Layout> layout;
    std::vector<std::optional<std::size_t>> products;
    std::size_t rooms;
  };
  const Case cases[] = {
      {"no layout record", std::nullopt, {std::nullopt}, 5},
      {"carpets A and B", two, {0, 1}, 5},
      {"only carpet B", only_b, {1}, 5},
      {"only the first carpet of two", only_a, {0}, 5},
      {"hard surface only", hard, {std::nullopt}, 0},
      {"carpet off for the job", off, {0}, 0},
      {"no default product, two carpets named", named, {0, 1}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forget_known();
    const Rolls r = lay_out_rolls(plan, {}, c.layout, values);
    std::vector<std::optional<std::size_t>> products;
    for (const Roll& roll : r.rolls) products.push_back(roll.product);
    EXPECT_EQ(products, c.products);
    EXPECT_EQ(items(r), c.rooms);
    if (r.rolls.size() == 1) {
      EXPECT_EQ(r.merged, r.rolls[0].layout);
    }
  }
}

// R1 to R3 fall to A by default and number 1 to 3. B's own layout numbers its rooms 1 and 2, and
// the offset of 3 makes them 4 and 5, so R5's first piece goes from "2.1" to "5.1".
TEST(LayOutRolls, TheSecondCarpetsRoomsNumberOnFromTheFirsts) {
  const job::settings::Values values;
  const plan::Plan plan = plan_of({"R1", "R2", "R3", "R4", "R5"});
  job::Layout two;
  two.products = {product("A"), product("B")};
  two.rooms = {on("R4", "B"), on("R5", "B")};
  forget_known();
  const Rolls r = lay_out_rolls(plan, {}, two, values);
  ASSERT_EQ(r.rolls.size(), 2U);
  ASSERT_EQ(r.rolls[0].layout.rooms.size(), 3U);
  ASSERT_EQ(r.rolls[1].layout.rooms.size(), 2U);
  const RoomLay& second = r.rolls[1].layout.rooms[1];
  EXPECT_EQ(second.room, "R5");
  EXPECT_EQ(second.number, 5U);
  ASSERT_FALSE(second.pieces.empty());
  EXPECT_EQ(second.pieces[0].name, "5.1");
  // Each roll's rooms as its own layout made them, then the merged drops point past roll A's.
  EXPECT_EQ(r.merged.rooms[4], second);
  EXPECT_EQ(r.merged.roll_length.v,
            r.rolls[0].layout.roll_length.v + r.rolls[1].layout.roll_length.v);
  // The merged drops keep roll order, so those after the first roll's count belong to B, and the
  // rooms they point at must lie past A's three.
  for (std::size_t g = r.rolls[0].layout.groups.size(); g < r.merged.groups.size(); ++g) {
    for (const PieceKey& id : r.merged.groups[g].ids) EXPECT_GE(id.first, 3U);
  }
}

// Equality alone can't tell a rebuilt answer from a second search, so the count of started workers
// is compared as well.
TEST(LayOutThreads, TheSameQuestionAgainIsRebuiltFromTheCacheWithoutSearching) {
  // 4 ft x 7 ft rooms whose best layout turns one: held that way, three rooms take the answer of
  // the run with the hold let go (rebuilt without the hold as well), five the held run's, whose
  // held room's marks come back from the remembered reasons.
  auto narrow = [](int n) {
    plan::Plan plan;
    plan::Group& g = plan.groups.emplace_back();
    for (int i = 0; i < n; ++i)
      g.rooms.push_back(roll_box(std::string(1, 'A' + i), 3000 * i, 768, 1344));
    return plan;
  };
  job::Layout held;
  job::RoomLayout a = job::RoomLayout::make("A");
  a.lay = Axis::y;
  held.rooms.push_back(a);
  const job::settings::Values values;
  struct Case {
    int rooms;
    std::optional<job::Layout> layout;
  };
  for (const Case& c : {Case{5, std::nullopt}, Case{5, held}, Case{3, held}}) {
    SCOPED_TRACE(c.rooms);
    const plan::Plan plan = narrow(c.rooms);
    forget_known();
    // Eight processors are posed so that the check on started workers doesn't depend on the
    // machine running the test.
    const run::Pose eight(8);
    const Layout first = lay_out_threads(plan, {}, c.layout, values, 0);
    const std::size_t started = run::tally().started;
    // The comparison takes in each room's `why` and `best`, which the rebuild copies back from the
    // reasons remembered with the choices.
    EXPECT_EQ(lay_out_threads(plan, {}, c.layout, values, 0), first);
    EXPECT_EQ(run::tally().started, started);
  }
}

// The program's sample jobs and a 20-room job, laid at every posed processor count and with every
// worker start refused, give equal rolls.
TEST(LayOutRolls, EqualOnAnyNumberOfThreads) {
  struct Job {
    std::string what;
    plan::Plan plan;
    std::vector<solve::SolvedFlight> flights;
    std::optional<job::Layout> layout;
    job::settings::Values values;
  };
  std::vector<Job> jobs;
  for (std::string_view stem : solve::testing::sample_stems) {
    const auto sample = testing::planned(solve::testing::sample(stem));
    ASSERT_TRUE(sample.has_value());
    jobs.push_back(
        {std::string(stem), sample->plan, sample->flights, sample->job.layout, sample->values});
  }
  std::vector<std::string> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back("Room " + std::to_string(i + 1));
  jobs.push_back({"twenty rooms", plan_of(twenty), {}, std::nullopt, job::settings::Values{}});

  for (const Job& j : jobs) {
    SCOPED_TRACE(j.what);
    // Without this an earlier answer could be rebuilt from the cache, and the runs would agree
    // without the search having been tried at this processor count.
    forget_known();
    Rolls one;
    {
      // The baseline is laid on one processor. The braces end this pose before the loop below sets
      // its own.
      const run::Pose p(1);
      one = lay_out_rolls(j.plan, j.flights, j.layout, j.values);
    }
    for (const std::size_t cpus : {std::size_t{2}, std::size_t{8}}) {
      forget_known();
      const run::Pose p(cpus);
      EXPECT_EQ(lay_out_rolls(j.plan, j.flights, j.layout, j.values), one) << cpus;
    }
    forget_known();
    // Eight processors are posed but every worker start fails, so the calling thread has to finish
    // all the work by itself.
    const run::Pose refused(8, true);
    EXPECT_EQ(lay_out_rolls(j.plan, j.flights, j.layout, j.values), one);
  }
}

// Where the search branches most: a climb that keeps turns mid-batch, held ways (a run per held
// room), patterned carpet (a second set-up) and a 24-room job; every processor count, workers
// refused, and the same count twice (other timings) lay the same rolls.
TEST(LayOutRolls, EqualOnAnyNumberOfThreadsWhereTheSearchBranches) {
  struct Job {
    std::string what;
    plan::Plan plan;
    std::optional<job::Layout> layout;
  };
  plan::Plan turning;
  turning.groups.resize(1);
  for (int i = 0; i < 12; ++i) {
    const std::string id(1, static_cast<char>('A' + i));
    // Rooms B, F and J are 4 ft by 7 ft; the others are 8 ft deep and widen by 6 in per index,
    // from 8 ft at A to 13 ft 6 in at L.
    turning.groups[0].rooms.push_back(i % 4 == 1 ? roll_box(id, 3000 * i, 768, 1344)
                                                 : roll_box(id, 3000 * i, 1536 + 96 * i, 1536));
  }
  job::Layout held;
  // B and J are narrow rooms and E a wide one, so the holds fall on both shapes.
  for (const char* id : {"B", "E", "J"}) {
    job::RoomLayout e = job::RoomLayout::make(id);
    e.lay = Axis::y;
    held.rooms.push_back(e);
  }
  job::Layout patterned;
  patterned.products.push_back(product("Berber"));
  // The rooms have no entries, so all of them take this one product and its repeat by default.
  patterned.products.back().length_repeat = "18";
  std::vector<std::string> many;
  for (int i = 0; i < 24; ++i) many.push_back("Room " + std::to_string(i + 1));
  const std::vector<Job> jobs{{"turning", turning, std::nullopt},
                              {"three held", turning, held},
                              {"patterned", turning, patterned},
                              {"24 rooms", plan_of(many), std::nullopt}};
  const job::settings::Values values;
  for (const Job& j : jobs) {
    SCOPED_TRACE(j.what);
    forget_known();
    Rolls one;
    {
      const run::Pose p(1);
      one = lay_out_rolls(j.plan, {}, j.layout, values);
    }
    // Eight stands twice to run the same count again; the cache is cleared in between, so the
    // second run searches too.
    for (const std::size_t cpus : {2, 3, 4, 8, 8}) {
      forget_known();
      const run::Pose p(cpus);
      EXPECT_EQ(lay_out_rolls(j.plan, {}, j.layout, values), one) << cpus;
    }
    forget_known();
    const run::Pose refused(8, true);
    EXPECT_EQ(lay_out_rolls(j.plan, {}, j.layout, values), one);
  }
}

// The carpets of a job of several are laid side by side. Laid one after another instead, in
// either order, each carpet's search finding what the one before left (its set-ups, the cache),
// they give the same rolls.
TEST(LayOutRolls, SideBySideTheCarpetsLayAsOneAfterAnotherInEitherOrder) {
  struct Job {
    std::string what;
    plan::Plan plan;
    std::vector<solve::SolvedFlight> flights;
    job::Layout layout;
  };
  std::vector<Job> jobs;
  const auto sample = testing::planned(solve::testing::sample("2026-11-09_two-floors"));
  ASSERT_TRUE(sample.has_value());
  ASSERT_TRUE(sample->job.layout.has_value());
  jobs.push_back({"two-floors", sample->plan, sample->flights, *sample->job.layout});
  // Twelve rooms, four on each of three carpets, the third patterned, a way held on each.
  plan::Plan twelve;
  twelve.groups.resize(1);
  job::Layout three;
  three.products = {product("A"), product("B"), product("C")};
  three.products[2].length_repeat = "18";
  for (int i = 0; i < 12; ++i) {
    const std::string id(1, static_cast<char>('A' + i));
    twelve.groups[0].rooms.push_back(i % 4 == 1 ? roll_box(id, 3000 * i, 768, 1344)
                                                : roll_box(id, 3000 * i, 1536 + 96 * i, 1536));
    // The products go round in turn, so carpet A gets rooms A, D, G and J. The first three rooms
    // lie on three different carpets, so holding those gives each carpet one held way.
    job::RoomLayout e = on(id, std::string(1, static_cast<char>('A' + i % 3)));
    if (i < 3) e.lay = Axis::y;
    three.rooms.push_back(std::move(e));
  }
  jobs.push_back({"three carpets", twelve, {}, three});
  const job::settings::Values values;
  for (const Job& j : jobs) {
    SCOPED_TRACE(j.what);
    const std::vector<std::size_t> used = carpets_used(j.plan, j.flights, j.layout);
    // With fewer than two carpets in use there would be no side-by-side run to compare with.
    ASSERT_GE(used.size(), 2U);
    const std::vector<std::string> names = keys(j.plan.groups, j.flights);
    const run::Pose eight(8);
    for (const bool backwards : {false, true}) {
      SCOPED_TRACE(backwards ? "the last carpet first" : "the first carpet first");
      // Cleared once per order and not between the carpets: each search is meant to meet what the
      // one before it left behind.
      forget_known();
      std::vector<Layout> laid(used.size());
      for (std::size_t n = 0; n < used.size(); ++n) {
        const std::size_t k = backwards ? used.size() - 1 - n : n;
        // Stored by the carpet's place in the record, not by the turn it was laid in, so the
        // numbering below comes out the same in both orders.
        laid[k] = lay_out_threads(j.plan, j.flights, view(j.layout, names, used[k]), values, 0);
      }
      Rolls want;
      std::size_t offset = 0;
      for (std::size_t k = 0; k < used.size(); ++k) {
        // Follows the steps of `lay_out_rolls`: number the rooms, count them, and only then move
        // the layout away, since the count reads it.
        renumber(laid[k], offset);
        offset += laid[k].rooms.size();
        want.rolls.emplace_back(used[k], std::move(laid[k]));
      }
      want.merged = merged(want.rolls);
      // The carpets just laid are in the cache under the same views, so without this the call
      // would rebuild them instead of searching.
      forget_known();
      EXPECT_EQ(lay_out_rolls(j.plan, j.flights, j.layout, values), want);
    }
  }
}

// A stopped call has to be told apart from an empty job, so the plan is first laid in full and
// that layout must hold rooms.
TEST(LayOutThreads, ASearchCalledOffGivesNothingAndRemembersNothing) {
  const plan::Plan plan = plan_of({"A", "B", "C", "D", "E", "F"});
  const job::settings::Values values;
  forget_known();
  const run::Pose eight(8);
  const Layout whole = lay_out_threads(plan, {}, std::nullopt, values, 0);
  ASSERT_FALSE(whole.rooms.empty());
  // The cache is asked before the stop flag is looked at, so a remembered answer would be returned
  // in full even to a stopped caller.
  forget_known();
  // Set before the calls, so they give up at the check ahead of the held search.
  const std::atomic<bool> stop{true};
  {
    const run::Watch watch(&stop);
    EXPECT_TRUE(run::stopped());
    EXPECT_EQ(lay_out_threads(plan, {}, std::nullopt, values, 0), Layout{});
    EXPECT_EQ(lay_out_rolls(plan, {}, std::nullopt, values), Rolls{});
  }
  EXPECT_FALSE(run::stopped());
  // Asks the cache directly, under the key the stopped calls used, before the last call fills it
  // again.
  EXPECT_FALSE(known::find(known::Key::of(plan, {}, std::nullopt, values)))
      << "an unfinished search is never remembered";
  EXPECT_EQ(lay_out_threads(plan, {}, std::nullopt, values, 0), whole);
}

}  // namespace
}  // namespace layout::rolls
