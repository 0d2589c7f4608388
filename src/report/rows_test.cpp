// The summary's row tables: exterior thresholds, doorways between floors, stair treads and rooms
// with noted details, and the test that keeps the office's notes off the printout, each on small
// hand-built jobs and plans.
#include "report/rows.hpp"

#include <gtest/gtest.h>

#include "job/job.hpp"
#include "plan/plan.hpp"

namespace report::summary {
namespace {

// The same words rows.cpp uses itself; threshold_rows gets them as an argument instead.
const std::string nm = "NOT MEASURED";

// The parse gives an optional that is read unchecked, so pass only text that is a valid thickness.
job::Thick thick(std::string_view text) { return *job::Thick::parse(text); }

plan::RoomShape room(std::string id, std::string name) {
  plan::RoomShape r;
  r.id = std::move(id);
  r.name = std::move(name);
  return r;
}

// Sets `exterior` but not `door`: threshold_rows lists such an opening, while transition_rows
// passes it over unless the test adds a door.
plan::OpeningShape exterior(std::optional<std::string> leads,
                            job::DoorKind kind = job::DoorKind::door) {
  plan::OpeningShape o;
  o.kind = kind;
  o.exterior.emplace();
  o.exterior->leads_to = std::move(leads);
  return o;
}

// The other way round from `exterior`: a door with no threshold, which can give a transition row
// but no threshold row.
plan::OpeningShape recorded(job::DoorKind kind = job::DoorKind::door) {
  plan::OpeningShape o;
  o.kind = kind;
  o.door = plan::OpeningRef{};
  return o;
}

TEST(SummaryRows, ThresholdRowsPerExteriorDoor) {
  plan::RoomShape den = room("den", "Den");
  plan::OpeningShape garage = exterior("  Garage ");
  garage.exterior->sill = job::Sill::of(job::Sill::Kind::wood);
  garage.exterior->rise = thick("5/8");
  garage.exterior->transition = "  oak reducer ";
  // Four openings give three rows: the blank leads-to of the third reads like none at all, and the
  // last has no threshold.
  den.openings = {garage, exterior(std::nullopt, job::DoorKind::doorwall), exterior("  "),
                  recorded()};
  plan::OpeningShape out = exterior("Patio", job::DoorKind::doorwall);
  out.exterior->door_bottom = thick("1 1/4");
  out.exterior->transition = " ";
  plan::RoomShape stairs = room("f", "Stairs");
  // A flight's outside door is listed like a room's; its blank transition words leave the note
  // empty.
  stairs.flight.emplace();
  stairs.openings = {out};
  plan::Plan plan;
  plan.groups.emplace_back().rooms = {den};
  plan.groups.emplace_back().rooms = {stairs};
  const std::vector<ThresholdRow> want = {
      {"Den to Garage", "Wood", "5/8", nm, "oak reducer"},
      {"Den doorwall, leads to NOT MEASURED", nm, nm, nm, std::nullopt},
      {"Den door, leads to NOT MEASURED", nm, nm, nm, std::nullopt},
      {"Stairs doorwall to Patio", nm, nm, "1 1/4", std::nullopt},
  };
  EXPECT_EQ(threshold_rows(plan, nm), want);
}

TEST(SummaryRows, TransitionRowsOnlyOnceHeightsAreNoted) {
  job::Job j;
  j.layout.emplace();
  j.layout->products.emplace_back();
  // Hall is laid without a product, so its own side stays NOT MEASURED even while the product has
  // a thickness.
  j.layout->start_no_product("hall");
  plan::RoomShape hall = room("hall", "Hall");
  // The second opening has no door and must not appear in the results that follow.
  hall.openings = {recorded(), plan::OpeningShape{}};
  plan::Plan plan;
  plan.groups.emplace_back().rooms = {hall};
  using job::settings::ThicknessUnit;
  // Nothing noted anywhere: no rows, even for a recorded doorway.
  EXPECT_TRUE(transition_rows(j, plan, ThicknessUnit::inches).empty());

  // A product's thickness is enough: the bare doorway reads as not measured on both sides.
  j.layout->products[0].thickness = thick("1/2");
  EXPECT_EQ(transition_rows(j, plan, ThicknessUnit::inches),
            (std::vector<TransitionRow>{{"Hall door", nm, nm, nm, "Not picked", std::nullopt}}));
  // Cleared so that only the heights noted at the doorway can turn the table on in the cases
  // below.
  j.layout->products[0].thickness.reset();

  // Heights at a doorway are enough too; each there-now form, the molding and the other side.
  struct Case {
    job::heights::Heights heights;
    job::DoorKind kind;
    TransitionRow row;
  };
  using job::heights::Noted;
  // The fields of the heights are the other side, the floor there now and the molding. Blank words
  // or molding count as not given, and in the last case the floor noted across the doorway also
  // gives the row its name.
  const Case cases[] = {
      {{std::nullopt, Noted{" tile ", std::nullopt}, "  T-molding "},
       job::DoorKind::door,
       {"Hall door", nm, nm, nm, "T-molding", "tile, thickness NOT MEASURED"}},
      {{std::nullopt, Noted{"carpet", thick("1/2")}, " "},
       job::DoorKind::doorwall,
       {"Hall doorwall", nm, nm, nm, "Not picked", "carpet, 1/2"}},
      {{std::nullopt, Noted{"  ", thick("1/4")}, std::nullopt},
       job::DoorKind::door,
       {"Hall door", nm, nm, nm, "Not picked", "1/4"}},
      {{Noted{"Kitchen tile", thick("3/8")}, std::nullopt, std::nullopt},
       job::DoorKind::door,
       {"Hall to Kitchen tile", nm, "3/8\"", nm, "Not picked", std::nullopt}},
  };
  for (const Case& c : cases) {
    plan.groups[0].rooms[0].openings[0] = recorded(c.kind);
    plan.groups[0].rooms[0].openings[0].heights = c.heights;
    EXPECT_EQ(transition_rows(j, plan, ThicknessUnit::inches), (std::vector<TransitionRow>{c.row}))
        << c.row.doorway;
  }

  // An exterior door's leads-to words name the doorway; stairs give no rows.
  plan::OpeningShape patio = exterior(" Patio ", job::DoorKind::doorwall);
  // An outside door needs the recorded door as well to reach this table.
  patio.door = plan::OpeningRef{};
  plan.groups[0].rooms[0].openings = {patio};
  plan::RoomShape flight = room("f", "Stairs");
  flight.flight.emplace();
  flight.openings = {recorded()};
  plan.groups[0].rooms.push_back(flight);
  // The patio door has no heights of its own, so the product's thickness has to turn the table on
  // again.
  j.layout->products[0].thickness = thick("1/2");
  const auto rows = transition_rows(j, plan, ThicknessUnit::inches);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].doorway, "Hall doorwall to Patio");
}

// Hall and Den with a wall 4" thick between them and a 3'0 doorway through it, measured from
// each room: Hall's on its right wall, Den's on its left, lined up or a foot apart.
plan::Plan hall_and_den(bool lined_up, std::optional<std::string> hall_molding,
                        std::optional<std::string> den_molding) {
  // A foot is 192 units here, so the 576 between the ends is the 3'0 width. `inward` points from
  // the wall into the room: toward smaller x for Hall, larger x for Den.
  const auto doorway = [](std::int64_t x, std::int64_t y, std::int64_t inward,
                          std::optional<std::string> molding) {
    plan::OpeningShape o = recorded();
    o.ends = std::pair{plan::View{x, y}, plan::View{x, y + 576}};
    o.inward = {inward, 0};
    // Without a molding the opening gets no heights at all, not an empty set.
    if (molding) o.heights = job::heights::Heights{std::nullopt, std::nullopt, molding};
    return o;
  };
  plan::RoomShape hall = room("hall", "Hall");
  hall.outline = {{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
  hall.openings = {doorway(1920, 500, -1024, std::move(hall_molding))};
  plan::RoomShape den = room("den", "Den");
  den.outline = {{1984, 0}, {3904, 0}, {3904, 1920}, {1984, 1920}};
  // Lined up, both doorways run from 500 to 1076. Otherwise Den's runs from 1300 to 1876, clear of
  // Hall's.
  den.openings = {doorway(1984, lined_up ? 500 : 1300, 1024, std::move(den_molding))};
  plan::Plan p;
  // The 64 units are the 4" gap between Hall's right edge at 1920 and Den's left at 1984.
  p.wall = units::Length{64};
  p.groups.emplace_back().rooms = {hall, den};
  return p;
}

TEST(SummaryRows, ADoorwayMetFromBothItsRoomsIsListedOnce) {
  job::Job j;
  j.layout.emplace();
  j.layout->products.emplace_back().thickness = thick("1/2");
  using job::settings::ThicknessUnit;
  const auto moldings = [&](const plan::Plan& p) {
    std::vector<std::string> out;
    for (const TransitionRow& r : transition_rows(j, p, ThicknessUnit::inches))
      out.push_back(r.doorway + ": " + r.molding);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(moldings(hall_and_den(true, std::nullopt, std::nullopt)), V{"Hall door: Not picked"});
  // The doorway's molding, picked on either side, stays with its one row.
  EXPECT_EQ(moldings(hall_and_den(true, std::nullopt, "T-molding")), V{"Hall door: T-molding"});
  EXPECT_EQ(moldings(hall_and_den(true, "Reducer", "Reducer")), V{"Hall door: Reducer"});
  // Two sides that disagree are both shown, and so are two doorways that don't line up.
  EXPECT_EQ(moldings(hall_and_den(true, "Reducer", "T-molding")),
            (V{"Hall door: Reducer", "Den door: T-molding"}));
  EXPECT_EQ(moldings(hall_and_den(false, std::nullopt, std::nullopt)),
            (V{"Hall door: Not picked", "Den door: Not picked"}));
}

TEST(SummaryRows, TreadRowsForMeasuredAndDrawnFlights) {
  job::Job j;
  job::Flight main;
  main.id = "Main";
  main.step = "10 1/2";
  main.steps = 13;
  j.sections.emplace_back().flights = std::vector<job::Flight>{main};
  job::DrawnRoom back;
  back.id = "d1";
  back.flight.emplace();
  back.flight->steps = 3;
  back.flight->tread = "0'10";
  back.flight->riser = "0'7 1/2";
  back.flight->tread_thickness = thick("3/4");
  // Copied from `back`, so it keeps 3 steps and the riser 0'7 1/2; its tread can't be read as a
  // length, which makes both print as typed.
  job::DrawnRoom odd = back;
  odd.id = "d2";
  odd.flight->tread = "ten";
  odd.flight->tread_thickness.reset();
  j.drawn = std::vector<job::DrawnRoom>{back, odd};
  j.layout.emplace();
  job::Product oak;
  oak.kind = job::ProductKind::boxed;
  job::Product plush;
  // The blanks are trimmed for print, and the layout's "Plush" still finds this product.
  plush.name = " Plush ";
  j.layout->products = {oak, plush};
  job::RoomLayout carpeted = job::RoomLayout::make("d2");
  carpeted.product = "Plush";
  j.layout->rooms.push_back(carpeted);
  j.layout->start_no_product("Main");

  plan::Plan plan;
  // Ghost has an area but no flight in the sections, so it gives no row.
  plan.flight_areas = {{"Main", "30.00 SF"}, {"Ghost", "10.00 SF"}};
  plan::RoomShape d1 = room("d1", "Basement steps");
  d1.flight.emplace();
  d1.measured_by = "Ann";
  plan::RoomShape d2 = room("d2", "Back stairs");
  d2.flight.emplace();
  d2.measured_by = "Ann";
  // Shares d1's id but has no measured_by, and the last room has no flight, so neither repeats the
  // row of d1.
  plan::RoomShape not_drawn = room("d1", "Main stairs");
  not_drawn.flight.emplace();
  plan.groups.emplace_back().rooms = {d1, d2, not_drawn, room("d1", "Den")};
  plan::HardRoom hard;
  // The plan's hard list gives the hard flag; the row's "Hard surface" comes from the unnamed
  // boxed product.
  hard.id = "d1";
  plan.hard.push_back(hard);

  // Main comes first because flight areas are listed ahead of the drawn flights.
  const std::vector<TreadRow> want = {
      {"Stairs Main", "No product", "10 1/2 each step", nm, 13, false},
      {"Stairs Basement steps", "Hard surface", "Tread 10\", riser 7 1/2\"", "3/4\"", 3, true},
      {"Back stairs", "Plush", "Tread ten, riser 0'7 1/2", nm, 3, false},
  };
  EXPECT_EQ(tread_rows(j, plan), want);

  // Without a hard flight and without a measured thickness there is nothing to tell.
  (*j.drawn)[0].flight->tread_thickness.reset();
  // Both have to go: either the hard flight or the 3/4 thickness alone would keep all three rows.
  plan.hard.clear();
  EXPECT_TRUE(tread_rows(j, plan).empty());
}

TEST(SummaryRows, DetailRowsAndTheirWords) {
  job::Job j;
  job::details::RoomDetails noted;
  noted.wall_base = job::subfloor::WallBase::named(job::subfloor::WallBase::Kind::wood);
  job::subfloor::BuiltIn vanity;
  vanity.what = job::subfloor::BuiltInKind::named(job::subfloor::BuiltInKind::Kind::vanity);
  vanity.count = *job::details::Count::of(2);
  noted.built_ins = {vanity};
  noted.appliances.emplace().dishwasher = true;
  // Only the number of problems matters to the words checked here, so blank entries will do.
  noted.subfloor_problems.resize(2);
  job::details::RoomDetails joists_only;
  // Joists alone don't count as listed details, so Den gets no row.
  joists_only.joists = job::joists::Joists::x;
  job::DrawnRoom kitchen;
  kitchen.id = "k";
  kitchen.details = noted;
  job::DrawnRoom den;
  den.id = "d";
  den.details = joists_only;
  // Carries the kitchen's full details but belongs to a flight, which detail_rows skips.
  job::DrawnRoom steps = kitchen;
  steps.id = "s";
  j.drawn = std::vector<job::DrawnRoom>{kitchen, den, steps};
  plan::RoomShape s = room("s", "Steps");
  s.flight.emplace();
  plan::Plan plan;
  // The plan's order differs from that of the drawn rooms, so details have to be found by id.
  plan.groups.emplace_back().rooms = {room("d", "Den"), s, room("k", "Kitchen")};

  const std::vector<DetailRow> rows = detail_rows(j, plan);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].room, "Kitchen");
  EXPECT_EQ(rows[0].details, noted);
  EXPECT_EQ(rows[0].under(),
            (std::vector<std::string>{
                "Wall base: Wood.", fmt::format("{}.", vanity.words()),
                "Dishwasher noted. Built in: the floor goes just under the kick plate. The "
                "installer doesn't move it."}));
  EXPECT_EQ(rows[0].subfloor(), "Not known, 2 problems");
  DetailRow one = rows[0];
  one.details.subfloor_problems.resize(1);
  EXPECT_EQ(one.subfloor(), "Not known, 1 problem");
  one.details.subfloor_problems.clear();
  EXPECT_EQ(one.subfloor(), "Not known");
  EXPECT_TRUE(DetailRow{}.under().empty());
}

TEST(SummaryRows, ForInstallerKeepsOfficeNotesOff) {
  // Near misses differ in case, length or a single dash: markers match exactly, and a fixed
  // sentence must be whole, so a hyphen in place of the en dash lets the note print.
  const std::pair<std::string_view, bool> cases[] = {
      {"Stairs 13 steps, 36\" wide (approx)", false},
      {"Stairs 13 steps, 36\" wide", true},
      {"see notes.md", false},
      {"Closet UNKNOWN", false},
      {"Closet unknown", true},
      {"JOB_FORMAT 2", false},
      {"per format additions", false},
      {"Turn 90 at the landing", false},
      {"Turn 180", false},
      {"Turn 270", false},
      {"turn 90", true},
      {"Ask first (office)", false},
      {"(office note) gate code 1234", false},
      {"(Office) ask", true},
      {"  The alcove is a closet, part of the one room outline (as in the shop's drawing). ",
       false},
      {"The alcove is a closet, part of the one room outline.", true},
      {"Every room was measured on its own (the shop's ruling, 2026-10-25); each has its own "
       "start, nothing ties them.",
       false},
      {"The measurer wrote: 2 POLES \u2013 WHITE BASE / \u00d8 '14 = white wall base, no quarter "
       "round (the shop's ruling). Poles not located: not placed.",
       false},
      {"The measurer wrote: 2 POLES - WHITE BASE / \u00d8 '14 = white wall base, no quarter "
       "round (the shop's ruling). Poles not located: not placed.",
       true},
      {"", true},
  };
  for (const auto& [note, kept] : cases) EXPECT_EQ(for_installer(note), kept) << note;
}

}  // namespace
}  // namespace report::summary
