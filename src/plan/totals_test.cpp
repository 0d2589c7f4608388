/*
 * Checks `fill_totals` against small plans built by hand. Helpers make a room, a solved flight, a
 * plan of one group, a product and a layout entry; the tests combine them, fill the plan and
 * compare its fields with figures worked out beforehand. Where a measured flight also has a room
 * shape on the plan, the two carry different areas under one id, so counting the shape, or
 * counting both, gives another total. Room areas are in hundredths of a square foot and flight
 * areas in 1/256 square inch, where 36864 make one square foot.
 */
#include "plan/totals.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "job/layout_record.hpp"
#include "job/settings.hpp"
#include "plan/stairs.hpp"

namespace plan {
namespace {

RoomShape totals_room(std::string id, std::int64_t hundredths, std::int64_t perimeter = 0,
                      std::int64_t less_doors = 0) {
  RoomShape r;
  // The name is built before the id is moved from; the other way round it would read a moved-from
  // string.
  r.name = id + " room";
  r.id = std::move(id);
  r.sf_hundredths = hundredths;
  r.perimeter = units::Length{perimeter};
  r.less_doors = units::Length{less_doors};
  return r;
}

solve::SolvedFlight flight(std::string id, std::int64_t counted) {
  solve::SolvedFlight f;
  f.id = std::move(id);
  // Lengths are in sixteenths of an inch: 576 is 3'0 and 2400 is 12'6.
  f.width = units::Length{576};
  f.length = units::Length{2400};
  f.steps = 13;
  // 576 x 2400 = 1382400, which is 37.50 SF. `counted` is set apart from it, so that a test can
  // tell which of the two a printed figure came from.
  f.area = units::area::Area{576 * 2400};
  f.counted = units::area::Area{counted};
  return f;
}

Plan totals_plan_of(std::vector<RoomShape> rooms) {
  Plan p;
  p.groups.resize(1);
  p.groups[0].rooms = std::move(rooms);
  return p;
}

job::Product totals_product(job::ProductKind kind) {
  job::Product p;
  p.kind = kind;
  return p;
}

// The first and last parameters hide the helpers of the same names inside this function; here they
// are plain strings, a room's id and a product's name.
job::RoomLayout totals_entry(std::string totals_room, std::optional<bool> carpet,
                             std::string totals_product) {
  job::RoomLayout r = job::RoomLayout::make(std::move(totals_room));
  r.carpet = carpet;
  // The product is set just when a name is given; otherwise it stays as `RoomLayout::make` left
  // it.
  if (!totals_product.empty()) r.product = std::move(totals_product);
  return r;
}

TEST(Totals, AreaIsTheSumOfEachRoomsRoundedHundredths) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> rooms;    // hundredths
    std::vector<std::int64_t> flights;  // counted area in 1/256 square inch
    const char* total;
  };
  // One hundredth of a square foot is 368.64 flight units, so rounding turns at 184.32: 185 gives
  // one hundredth and 184 gives none. Two flights of 185 therefore print 0.02 SF, while their sum,
  // 370, would print 0.01 SF.
  const std::vector<Case> cases = {
      {"hundredths and their remainder", {12000, 345}, {}, "123.45 SF"},
      {"under one square foot", {7}, {}, "0.07 SF"},
      {"no rooms", {}, {}, "0.00 SF"},
      // 185 rounds to one hundredth each; their sum of 370 would round to one hundredth alone.
      {"flights rounded one by one", {}, {185, 185}, "0.02 SF"},
      {"184 rounds to nothing, twice", {}, {184, 184}, "0.00 SF"},
      {"rooms and flights", {100}, {36864}, "2.00 SF"},
  };
  for (const Case& c : cases) {
    std::vector<RoomShape> rooms;
    // Ids come from the position in the list, r0, r1 and so on, so no two rooms of a case share
    // one.
    for (std::int64_t h : c.rooms)
      rooms.push_back(totals_room("r" + std::to_string(rooms.size()), h));
    std::vector<solve::SolvedFlight> flights;
    for (std::int64_t a : c.flights)
      flights.push_back(flight("F" + std::to_string(flights.size()), a));
    Plan p = totals_plan_of(rooms);
    fill_totals(p, job::Job{}, flights, job::settings::Values{});
    EXPECT_EQ(p.area_total, c.total) << c.name;
  }
}

TEST(Totals, MeasuredFlightCountsOnceFromTheSolver) {
  RoomShape kitchen = totals_room("K", 1000, 192, 48);
  RoomShape measured = totals_room("F1", 5000, 960, 96);  // the measured flight's shape: skipped
  measured.flight = stairs::FlightShape{};
  // The same id as the solver's flight below, which is what ties this shape to it.
  measured.flight->solved = flight("F1", 36864);
  RoomShape drawn = totals_room("D", 300, 384, 0);  // drawn stairs: counted as a room
  drawn.flight = stairs::FlightShape{};
  // Drawn stairs carry a solved flight too, but count by their room figure: 3.00 SF here, without
  // this flight's 1.00 SF on top.
  drawn.flight->solved = flight("D", 36864);
  drawn.flight->cut_step = units::Length{48};
  drawn.measured_by = "Ann";
  drawn.flight->solved.width = units::Length{584};
  Plan p = totals_plan_of({kitchen, measured, drawn});
  // The measured line shows the width to the sixteenth and the cut rounded up to the cut step;
  // the drawn line shows the width to the inch.
  std::vector<solve::SolvedFlight> flights = {flight("F1", 36864)};
  flights[0].width = units::Length{584};
  // One sixteenth past 12'6 is enough to push the printed cut up to 12'9.
  flights[0].length = units::Length{2401};
  fill_totals(p, job::Job{}, flights, job::settings::Values{});
  // Kitchen 1000, drawn stairs 300 and the solver's flight 100 hundredths make 1400. The 5000 of
  // the measured shape must not appear.
  EXPECT_EQ(p.area_total, "14.00 SF");
  // 192 + 384; the measured shape's 960 is left out, and the flight in the list adds no perimeter
  // of its own.
  EXPECT_EQ(p.perimeter_total, units::Length{576}.fmt_inch());
  EXPECT_EQ(p.less_doors_total, units::Length{48}.fmt_inch());
  ASSERT_EQ(p.stair_lines.size(), 2u);
  // The area printed is the flight's `area`, still 576 x 2400. Multiplying the printed width and
  // cut would give about 38.78 SF instead.
  EXPECT_EQ(p.stair_lines[0], "F1: width 3'0 1/2, 13 steps, cut 3'0 1/2 x 12'9 = 37.50 SF");
  EXPECT_EQ(p.stair_lines[1], "D room: width 3'1, 13 steps, cut 3'1 x 12'6 = 37.50 SF");
  // Just the measured flight is listed, with its counted area of 1.00 SF and not the 37.50 SF of
  // its cut line.
  ASSERT_EQ(p.flight_areas.size(), 1u);
  EXPECT_EQ(p.flight_areas[0], (std::pair<std::string, std::string>{"F1", "1.00 SF"}));
}

// With no layout there are no products or room entries to take a room off carpet, so the whole 100
// hundredths must land on the carpet side.
TEST(Totals, WithoutALayoutEverythingIsCarpet) {
  Plan p = totals_plan_of({totals_room("A", 100)});
  fill_totals(p, job::Job{}, {}, job::settings::Values{});
  EXPECT_TRUE(p.no_carpet.empty());
  EXPECT_TRUE(p.hard.empty());
  EXPECT_TRUE(p.other_products.empty());
  EXPECT_TRUE(p.carpet);
  EXPECT_EQ(p.carpet_hundredths, 100);
}

TEST(Totals, CarpetAndProductLists) {
  using K = job::ProductKind;
  struct Case {
    const char* name;
    std::vector<job::Product> products;
    std::vector<job::RoomLayout> rooms;
    std::optional<bool> carpet;
    std::vector<std::string> no_carpet;
    std::vector<std::pair<std::string, std::size_t>> other;
    std::int64_t no_carpet_hundredths;
    bool carpet_flag;
  };
  job::Product second = totals_product(K::roll);
  second.name = "Second";
  job::Product oak = totals_product(K::boxed);
  oak.name = "Oak";
  job::Product ash = totals_product(K::boxed);
  ash.name = "Ash";
  // The number beside an id in the expected `other` list is an index into the case's `products`,
  // so 1 is the second product. A room with no carpet choice of its own follows the job's choice,
  // unless its product is a hard surface, which puts it on the no-carpet list.
  const std::vector<Case> cases = {
      {"one product lists no others",
       {totals_product(K::roll)},
       {totals_entry("A", false, "")},
       std::nullopt,
       {"A"},
       {},
       100,
       true},
      {"carpet off on another roll: no carpet, not another product",
       {totals_product(K::roll), second},
       {totals_entry("A", false, "Second")},
       std::nullopt,
       {"A"},
       {},
       100,
       true},
      {"the job's carpet choice off",
       {totals_product(K::roll), second},
       {totals_entry("A", std::nullopt, "Second")},
       false,
       {"A", "F1"},
       {},
       300,
       false},
      {"a carpeted room on another roll",
       {totals_product(K::roll), second},
       {totals_entry("A", std::nullopt, "Second")},
       true,
       {},
       {{"A", 1}},
       0,
       true},
      {"a second hard surface; the default one isn't listed",
       {totals_product(K::roll), oak, ash},
       {totals_entry("A", std::nullopt, "Ash"), totals_entry("F1", std::nullopt, "Oak")},
       std::nullopt,
       {"A", "F1"},
       {{"A", 2}},
       300,
       true},
      {"the flight's shape and the flight are listed once",
       {totals_product(K::roll), second},
       {totals_entry("F1", false, "Second")},
       std::nullopt,
       {"F1"},
       {},
       200,
       true},
      {"a carpeted flight on another roll, listed once",
       {totals_product(K::roll), second},
       {totals_entry("F1", std::nullopt, "Second")},
       std::nullopt,
       {},
       {{"F1", 1}},
       0,
       true},
  };
  for (const Case& c : cases) {
    // 9999 is a marker: if the shape were counted beside or instead of the flight of the same id,
    // the area checks would be far off.
    RoomShape shape = totals_room("F1", 9999);
    shape.flight = stairs::FlightShape{};
    Plan p = totals_plan_of({totals_room("A", 100), shape});
    job::Job job;
    job.layout = job::Layout{};
    job.layout->products = c.products;
    job.layout->rooms = c.rooms;
    job.layout->carpet = c.carpet;
    // 73728 is 2.00 SF, the 200 hundredths behind the expected 200 and 300.
    const std::vector<solve::SolvedFlight> flights = {flight("F1", 73728)};
    fill_totals(p, job, flights, job::settings::Values{});
    EXPECT_EQ(p.no_carpet, c.no_carpet) << c.name;
    EXPECT_EQ(p.other_products, c.other) << c.name;
    EXPECT_EQ(p.no_carpet_hundredths, c.no_carpet_hundredths) << c.name;
    // Room A's 100 and the flight's 200 make 300, and each hundredth is either carpet or no
    // carpet.
    EXPECT_EQ(p.carpet_hundredths, 300 - c.no_carpet_hundredths) << c.name;
    // The flag follows the job's choice, not what is left: with A on Ash and F1 on Oak no carpet
    // area remains, yet the flag stays true.
    EXPECT_EQ(p.carpet, c.carpet_flag) << c.name;
  }
}

TEST(Totals, HardRoomsLayByJoistsWhenFastened) {
  using J = job::joists::Joists;
  using P = job::joists::Planks;
  struct Case {
    const char* name;
    std::optional<job::joists::Install> install;
    std::optional<J> joists;
    std::optional<P> planks;
    bool has_details;
    std::optional<job::Axis> lay;
  };
  // Each case gives room A the lay direction y as its own choice. A floating floor keeps it,
  // though joists x with planks along would give x. A fastened floor takes its direction from the
  // joists: across them is the other axis, along them the same one. When the joists are unknown or
  // there are no details the answer is none, and the room's own y isn't used in their place.
  const std::vector<Case> cases = {
      {"floating: its own choice", job::joists::Install::floating, J::x, P::along, true,
       job::Axis::y},
      {"joists x, planks across", job::joists::Install::nail_down, J::x, P::across, true,
       job::Axis::y},
      {"joists x, planks along", job::joists::Install::nail_down, J::x, P::along, true,
       job::Axis::x},
      {"joists y, planks across", job::joists::Install::staple_down, J::y, P::across, true,
       job::Axis::x},
      {"joists y, planks along", job::joists::Install::staple_down, J::y, P::along, true,
       job::Axis::y},
      {"joists unknown", job::joists::Install::nail_down, J::unknown, P::along, true, std::nullopt},
      {"no details", job::joists::Install::nail_down, std::nullopt, std::nullopt, false,
       std::nullopt},
  };
  for (const Case& c : cases) {
    job::Job job;
    job.layout = job::Layout{};
    job::Product oak = totals_product(job::ProductKind::boxed);
    oak.install = c.install;
    job.layout->products = {totals_product(job::ProductKind::roll), oak};
    job::RoomLayout own = totals_entry("A", std::nullopt, "");
    job.layout->products[1].name = "Oak";
    own.product = "Oak";
    own.lay = job::Axis::y;
    job.layout->rooms = {own, totals_entry("F1", std::nullopt, "Oak")};
    // Without this record the job holds no joists or planks for room A, which is the last case.
    if (c.has_details) {
      job::DrawnRoom drawn;
      drawn.id = "A";
      drawn.name = "A room";
      drawn.details = job::details::RoomDetails{};
      drawn.details->joists = c.joists;
      drawn.details->planks = c.planks;
      job.drawn = std::vector<job::DrawnRoom>{drawn};
    }
    // Room B has no layout entry, so it must stay off the hard list; the size of 2 below checks
    // that.
    Plan p = totals_plan_of({totals_room("A", 100), totals_room("B", 50)});
    const std::vector<solve::SolvedFlight> flights = {flight("F1", 36864)};
    fill_totals(p, job, flights, job::settings::Values{});
    ASSERT_EQ(p.hard.size(), 2u) << c.name;
    const HardRoom& a = p.hard[0];
    EXPECT_EQ(a.id, "A") << c.name;
    EXPECT_EQ(a.name, "A room") << c.name;
    EXPECT_EQ(a.sf_hundredths, 100) << c.name;
    EXPECT_EQ(a.product, 1u) << c.name;
    EXPECT_EQ(a.lay, c.lay) << c.name;
    // A floating floor reports no joists even when the details give them; a fastened one reports
    // them as recorded, unknown included.
    EXPECT_EQ(a.joists, c.install == job::joists::Install::floating ? std::nullopt : c.joists)
        << c.name;
    const HardRoom& f = p.hard[1];
    EXPECT_EQ(f.id, "F1") << c.name;
    EXPECT_EQ(f.name, "F1") << c.name;
    EXPECT_EQ(f.steps, 13u) << c.name;
    // A flight on a hard surface is given by its steps and no area, although the solver counted
    // 1.00 SF for it.
    EXPECT_EQ(f.sf_hundredths, 0) << c.name;
    EXPECT_FALSE(f.fastened.has_value()) << c.name;
  }
}

}  // namespace
}  // namespace plan
