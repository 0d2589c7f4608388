// The hard-surface order: names, the waste rule per product, herringbone floors and their edges,
// the carton order line and its words, against small hand-built jobs and plans.
#include "report/hard.hpp"

#include <gtest/gtest.h>

#include "job/job.hpp"
#include "plan/plan.hpp"

namespace report::hard {
namespace {

// Lengths count sixteenths of an inch, so a foot is 12 * 16 = 192.
constexpr std::int64_t foot = 192;
// Area units are the product of two lengths in sixteenths, so a square foot is 192 * 192 = 36,864.
// Areas made as width times height and areas made from this constant can therefore be compared
// directly.
constexpr std::int64_t sf = 36'864;  // area units in a square foot

// Sets only the kind and the name. Plank size, waste, laid pattern and carton size stay absent, so
// a test sees only the rules it switches on itself.
job::Product boxed(std::optional<std::string> name = std::nullopt) {
  job::Product p;
  p.kind = job::ProductKind::boxed;
  p.name = std::move(name);
  return p;
}

// Gives the job a saved layout even for an empty list, because without one the report has no
// entries at all. A product's position in the list is the index that `HardRoom::product` refers
// to.
job::Job with_products(std::vector<job::Product> products) {
  job::Job j;
  j.layout.emplace();
  j.layout->products = std::move(products);
  return j;
}

plan::HardRoom hard_room(std::string id, std::int64_t hundredths, std::size_t product = 0) {
  plan::HardRoom r;
  // The name is copied before `id` is moved from; the other way round it would come out empty.
  r.name = id;
  r.id = std::move(id);
  r.product = product;
  r.sf_hundredths = hundredths;
  // Multiplying before dividing keeps the fraction: 2,550 hundredths give 2,550 * 36,864 / 100 =
  // 940,032 units, exactly 25.5 SF. Any multiple of 25 hundredths converts without loss, and the
  // tests here use no others.
  r.area = units::area::Area{hundredths * sf / 100};
  return r;
}

// A flight carries steps but no area, so it shows up in the stairs text and adds nothing to the
// floor area or the room names.
plan::HardRoom hard_flight(std::string id, std::uint32_t steps, std::size_t product = 0) {
  plan::HardRoom r;
  r.name = id;
  r.id = std::move(id);
  r.steps = steps;
  r.product = product;
  return r;
}

// A rectangle from (x, y), w by h sixteenths, its walls named by their lengths.
plan::RoomShape box(std::string id, std::int64_t x, std::int64_t y, std::int64_t w,
                    std::int64_t h) {
  plan::RoomShape r;
  r.name = id;
  r.id = std::move(id);
  // Corners run round from (x, y), and wall i goes from corner i to corner i + 1. Walls 0 and 2
  // are therefore `w` long, walls 1 and 3 `h`; wall 1 lies at x + w and wall 3 at x. The open-wall
  // tests depend on this numbering.
  r.outline = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  for (std::size_t i = 0; i < 4; ++i) {
    plan::Wall wall;
    wall.a = r.outline[i];
    wall.b = r.outline[(i + 1) % 4];
    // The wall's length is also kept as text, and the edge calculation needs that text to be
    // readable before it takes an open wall off.
    wall.text = units::Length{i % 2 == 0 ? w : h}.fmt_sheet();
    r.walls.push_back(wall);
  }
  r.perimeter = units::Length{2 * (w + h)};
  r.area = units::area::Area{w * h};
  r.sf_hundredths = r.area.sf_hundredths();
  return r;
}

plan::OpeningShape door_to(std::string to, std::int64_t width) {
  plan::OpeningShape o;
  o.leads_to = std::move(to);
  o.width = units::Length{width};
  // Ten feet is wider than the doorways most tests draw, so `width` decides what is shared until a
  // test shortens the wall.
  o.wall_length = units::Length{10 * foot};
  return o;
}

plan::Plan plan_of(std::vector<plan::RoomShape> rooms) {
  plan::Plan p;
  p.groups.emplace_back().rooms = std::move(rooms);
  for (const plan::RoomShape& r : p.groups[0].rooms) {
    // The hard room reuses the shape's id, which is how floors and edges find the outline again.
    // Everything lands on product 0.
    plan::HardRoom h = hard_room(r.id, r.sf_hundredths);
    // Replaces the area worked back from rounded hundredths with the exact one, so a test can also
    // give a shape an area its outline doesn't have.
    h.area = r.area;
    p.hard.push_back(std::move(h));
  }
  return p;
}

TEST(HardSurface, CartonOrderLineForOwnWaste) {
  job::Product p = boxed("Oak");
  p.waste = "12.5";
  p.box_sf = "22.5";
  p.pieces = 9;
  const job::Job j = with_products({p});
  plan::Plan plan;
  plan.hard.push_back(hard_room("Kitchen", 10'000));
  // The shop's 8 % is passed in but must lose to the product's own 12.5 %: 100 SF * 1.125 = 112.50
  // SF, which is exactly 5 cartons of 22.5 SF, and 5 * 9 = 45 pieces.
  const std::vector<HardSurface> hard = hard_surface(j, plan, 80);
  ASSERT_EQ(hard.size(), 1u);
  const HardSurface& h = hard[0];
  EXPECT_EQ(h.order_line(),
            "100.00 SF + 12.5% waste (yours) = 112.50 SF. 5 cartons of 22.5 SF = "
            "112.50 SF, 45 pieces.");
  EXPECT_EQ(h.cartons_text(), "5 cartons");
  EXPECT_EQ(h.pieces_text(), "45 pieces");
  EXPECT_EQ(h.per_box_text(), "22.5 SF a carton, 9 pieces");
  EXPECT_EQ(h.where_text(), "In Kitchen.");
  EXPECT_EQ(h.sf_text(), "100.00 SF");
  EXPECT_EQ(h.waste(), 125u);
  EXPECT_TRUE(h.missing().empty());
  EXPECT_EQ(h.waste_by.tag, WasteBy::Tag::Yours);
}

TEST(HardSurface, WasteWordsByRule) {
  struct Case {
    const char* what;
    std::optional<std::string> width, length, own;
    std::optional<job::plank::Laid> laid;
    std::optional<std::uint16_t> shop;
    WasteBy by;
    std::string words;
    std::string order;
  };
  // The order line when no waste is known: the bare floor area, with no total and no cartons. The
  // last check in the loop also uses it to tell which cases lack a waste.
  const std::string floor = "100.00 SF of floor.";
  // The size limits are exclusive: 7 1/2" by 48" still gets 5 %, and only going over one gives 7
  // %, over both 10 %. `wide` is set by the plank rule alone, so the diagonal case leaves it false
  // despite its 8" plank. A rule can also own the result without yielding a waste: 1001 tenths
  // keeps the tag `Shop`, yet the waste counts as not set.
  const Case cases[] = {
      {"narrow short plank",
       "7 1/2",
       "48",
       {},
       {},
       80,
       {WasteBy::Tag::Plank, false},
       "5% waste",
       "100.00 SF + 5% waste = 105.00 SF."},
      {"wide plank",
       "8",
       "48",
       {},
       {},
       {},
       {WasteBy::Tag::Plank, true},
       "7% waste (plank over 7.5\" or 48\")",
       "100.00 SF + 7% waste (plank over 7.5\" or 48\") = "
       "107.00 SF."},
      {"long plank",
       "7",
       "60",
       {},
       {},
       {},
       {WasteBy::Tag::Plank, false},
       "7% waste (plank over 7.5\" or 48\")",
       "100.00 SF + 7% waste (plank over 7.5\" or 48\") = "
       "107.00 SF."},
      {"wide long plank",
       "8",
       "60",
       {},
       {},
       {},
       {WasteBy::Tag::Plank, true},
       "10% waste (plank over 7.5\" and 48\")",
       "100.00 SF + 10% waste (plank over 7.5\" and 48\") = 110.00 SF."},
      {"diagonal",
       "8",
       "60",
       {},
       job::plank::Laid::diagonal,
       {},
       {WasteBy::Tag::Diagonal, false},
       "15% waste (diagonal)",
       "100.00 SF + 15% waste (diagonal) = 115.00 SF."},
      {"the shop's",
       {},
       {},
       {},
       {},
       85,
       {WasteBy::Tag::Shop, false},
       "8.5% waste (the shop's)",
       "100.00 SF + 8.5% waste (the shop's) = 108.50 SF."},
      {"shop waste past 100%",
       {},
       {},
       {},
       {},
       1001,
       {WasteBy::Tag::Shop, false},
       "Waste not set",
       floor},
      {"nothing set", {}, {}, {}, {}, {}, {WasteBy::Tag::Unset, false}, "Waste not set", floor},
      // An own waste that doesn't read stops the rules: the shop's setting isn't tried.
      {"own waste unread",
       "8",
       "60",
       "lots",
       {},
       80,
       {WasteBy::Tag::Yours, false},
       "Waste not set",
       floor},
      {"own waste over plank",
       "8",
       "60",
       "3",
       {},
       {},
       {WasteBy::Tag::Yours, false},
       "3% waste (yours)",
       "100.00 SF + 3% waste (yours) = 103.00 SF."},
  };
  for (const Case& c : cases) {
    job::Product p = boxed("Oak");
    p.plank_width = c.width;
    p.plank_length = c.length;
    p.waste = c.own;
    p.laid = c.laid;
    plan::Plan plan;
    plan.hard.push_back(hard_room("Den", 10'000));
    const auto hard = hard_surface(with_products({p}), plan, c.shop);
    ASSERT_EQ(hard.size(), 1u) << c.what;
    EXPECT_EQ(hard[0].waste_by, c.by) << c.what;
    EXPECT_EQ(hard[0].waste_words(), c.words) << c.what;
    EXPECT_EQ(hard[0].order_line(), c.order) << c.what;
    // No case sets a carton size, so that is always missing; an unknown waste makes it two.
    EXPECT_EQ(hard[0].missing().size(), c.order == floor ? 2u : 1u) << c.what;
  }
}

TEST(HardSurface, OneEntryPerBoxedProductNumberingTheUnnamed) {
  job::Product carpet;
  carpet.name = "Plush";
  // The number counts unnamed boxed products, not positions: the blank name at index 3 becomes
  // "Hard surface 2". A name of spaces counts as none, and "  Oak " is trimmed. The carpet gets no
  // entry, so entry 1 refers to product 2.
  job::Job j = with_products({boxed(), carpet, boxed("  Oak "), boxed("  "), boxed()});
  plan::Plan plan;
  plan.hard.push_back(hard_room("Hall", 5'000, 2));
  plan.hard.push_back(hard_flight("Back stairs", 1, 2));
  const auto hard = hard_surface(j, plan, {});
  ASSERT_EQ(hard.size(), 4u);
  const std::string names[] = {"Hard surface", "Oak", "Hard surface 2", "Hard surface 3"};
  const std::size_t products[] = {0, 2, 3, 4};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(hard[i].name, names[i]);
    EXPECT_EQ(hard[i].product, products[i]);
  }
  EXPECT_EQ(hard[1].room_names(), "Hall");
  EXPECT_EQ(hard[1].stairs_text(), "Back stairs has 1 step");
  EXPECT_EQ(hard[0].stairs_text(), std::nullopt);
  EXPECT_EQ(hard[0].where_text(), std::nullopt);
  EXPECT_EQ(hard[0].cartons_text(), "NOT SET");

  // The plan still holds a room and a flight here; losing the layout alone must empty both
  // results.
  j.layout.reset();
  EXPECT_TRUE(hard_surface(j, plan, 80).empty());
  EXPECT_TRUE(no_product_rooms(j, plan).empty());
}

TEST(HardSurface, StairsPlankAndWhereTexts) {
  job::Product p = boxed("Oak");
  p.plank_width = "7 1/2";
  p.plank_length = "48";
  plan::Plan plan;
  plan.hard.push_back(hard_flight("Stairs", 7));
  plan.hard.push_back(hard_flight("Back", 6));
  auto hard = hard_surface(with_products({p}), plan, {});
  ASSERT_EQ(hard.size(), 1u);
  // With several flights the steps are added up, 7 + 6 = 13, and the names are dropped.
  EXPECT_EQ(hard[0].stairs_text(), "13 steps on 2 flights");
  EXPECT_EQ(hard[0].plank_text(), "7 1/2\" x 48\" plank, straight");
  // Flights don't count as places here: until a room is added the sentence ends after the plank.
  EXPECT_EQ(hard[0].where_text(), "7 1/2\" x 48\" plank, straight.");
  plan.hard.push_back(hard_room("Den", 1'000));
  plan.hard.push_back(hard_room("Hall", 1'000));
  hard = hard_surface(with_products({p}), plan, {});
  EXPECT_EQ(hard[0].where_text(), "7 1/2\" x 48\" plank, straight, in Den, Hall.");
  // Without a plank size the laid word stands alone, and counts only when not straight.
  p.plank_width.reset();
  p.laid = job::plank::Laid::diagonal;
  hard = hard_surface(with_products({p}), plan, {});
  EXPECT_EQ(hard[0].plank_text(), "Diagonal");
  EXPECT_EQ(hard[0].where_text(), "Diagonal, in Den, Hall.");
}

TEST(HardSurface, PercentAndCartonWords) {
  // The last value is the largest 32-bit one and checks that no digit is lost on the way to text.
  const std::pair<std::uint32_t, const char*> percents[] = {
      {0, "0%"},      {5, "0.5%"},    {100, "10%"},
      {125, "12.5%"}, {1000, "100%"}, {4294967295u, "429496729.5%"}};
  for (const auto& [tenths, text] : percents) EXPECT_EQ(percent(tenths), text) << tenths;
  EXPECT_EQ(cartons_words(1), "1 carton");
  EXPECT_EQ(cartons_words(2), "2 cartons");
  EXPECT_EQ(cartons_words(0), "0 cartons");
}

TEST(HardSurface, OneCartonOnePiece) {
  job::Product p = boxed("Tile");
  // A waste of "0" is a waste that is set, not a missing one, so the cartons are still counted:
  // 10.00 SF / 10 = 1.
  p.waste = "0";
  p.box_sf = "10";
  p.pieces = 1;
  plan::Plan plan;
  plan.hard.push_back(hard_room("Bath", 1'000));
  const auto hard = hard_surface(with_products({p}), plan, {});
  EXPECT_EQ(hard[0].cartons_text(), "1 carton");
  EXPECT_EQ(hard[0].pieces_text(), "1 piece");
  EXPECT_EQ(hard[0].order_line(),
            "10.00 SF + 0% waste (yours) = 10.00 SF. 1 carton of 10 SF = 10.00 SF, 1 piece.");
}

TEST(HardSurface, NoProductLineAndRooms) {
  EXPECT_EQ(no_product_line({}), "");
  EXPECT_EQ(no_product_line({"Den"}),
            "No product yet: Den. Click the room, then its Product line.");
  EXPECT_EQ(no_product_line({"Den", "Hall"}),
            "No product yet: Den, Hall. Click a room, then its Product line.");

  job::Job j = with_products({boxed("Oak")});
  // Products are withheld by id, while the result gives the room's name: "den" goes in and "Den"
  // comes out.
  j.layout->start_no_product("den");
  j.layout->start_no_product("F1");
  plan::Plan plan;
  plan::RoomShape den = box("den", 0, 0, foot, foot);
  den.name = "Den";
  plan.groups.emplace_back().rooms = {box("hall", 0, 0, foot, foot), den};
  // The same room in a second group must not be listed twice. "hall" and "F2" were never marked,
  // so they stay out.
  plan.groups.emplace_back().rooms = {den};
  plan.flight_areas = {{"F1", "10.00 SF"}, {"F2", "1.00 SF"}};
  EXPECT_EQ(no_product_rooms(j, plan), (std::vector<std::string>{"Den", "F1"}));
}

TEST(HardSurface, HerringboneFloorsJoinThroughDoorways) {
  job::Product p = boxed("Oak");
  p.laid = job::plank::Laid::herringbone;
  p.box_sf = "20";
  plan::RoomShape a = box("A", 0, 0, 10 * foot, 10 * foot);
  plan::RoomShape b = box("B", 10 * foot, 0, 10 * foot, 10 * foot);
  plan::Plan apart = plan_of({a, b});
  auto hard = hard_surface(with_products({p}), apart, {});
  ASSERT_EQ(hard[0].floors.size(), 2u);
  // 40' of edge around 100 SF: a foot-wide strip is 40 % of the floor.
  EXPECT_EQ(hard[0].floors[0].waste, 400u);
  // Two separate floors are listed one by one even when their wastes agree, while `waste()` can
  // still return the shared 400.
  EXPECT_EQ(hard[0].waste_words(), "Herringbone, waste by floor: 40% (A), 40% (B)");
  EXPECT_EQ(hard[0].waste(), 400u);

  // `apart` holds its own copies, so these doorways affect only the plan built next.
  a.openings.push_back(door_to("B", 3 * foot));
  b.openings.push_back(door_to("A", 3 * foot));
  hard = hard_surface(with_products({p}), plan_of({a, b}), {});
  ASSERT_EQ(hard[0].floors.size(), 1u);
  EXPECT_EQ(hard[0].floors[0].names, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(hard[0].floors[0].edge, units::Length{80 * foot - 6 * foot});
  // Joined, the edge is 80' - 6' = 74' around 200 SF, so 74 / 200 = 37 %. The order is 200 * 1.37
  // = 274 SF, or 13.7 cartons of 20 SF, rounded up to 14.
  EXPECT_EQ(hard[0].floors[0].waste, 370u);
  EXPECT_EQ(hard[0].waste_words(), "37% waste (herringbone: 74.0 LF of edge, 200.00 SF)");
  EXPECT_EQ(hard[0].order_line(),
            "200.00 SF + 37% waste (herringbone: 74.0 LF of edge, 200.00 SF) = 274.00 SF. "
            "14 cartons of 20 SF = 280.00 SF.");
}

TEST(HardSurface, FloorsOfHangsEachSetUnderTheOther) {
  // A-B joined by B's doorway, C-D by an open wall, E alone, X not in the plan.
  plan::RoomShape b = box("B", 0, 0, foot, foot);
  b.openings.push_back(door_to("A", foot));
  // A doorway to a room that isn't among the keys joins nothing and must not disturb the grouping.
  b.openings.push_back(door_to("nowhere", foot));
  plan::RoomShape d = box("D", 0, 0, foot, foot);
  d.open.emplace_back(0, "C");
  const plan::Plan plan = plan_of(
      {box("A", 0, 0, foot, foot), b, box("C", 0, 0, foot, foot), d, box("E", 0, 0, foot, foot)});
  // The keys are shuffled so that links run both ways through the list: D (4) joins the earlier C
  // (0), and B (2) the later A (5). X has no shape in the plan but still gets a group, so every
  // key lands in exactly one.
  const std::vector<std::string> keys = {"C", "X", "B", "E", "D", "A"};
  EXPECT_EQ(floors_of(plan, keys),
            (std::vector<std::vector<std::size_t>>{{0, 4}, {1}, {2, 5}, {3}}));
}

TEST(HardSurface, EdgeLosesSharedDoorwaysAndWalls) {
  plan::RoomShape a = box("A", 0, 0, 10 * foot, 10 * foot);
  plan::RoomShape b = box("B", 10 * foot, 0, 10 * foot, 10 * foot);
  const std::int64_t both = 80 * foot;
  {
    plan::RoomShape a1 = a;
    plan::RoomShape b1 = b;
    a1.openings.push_back(door_to("B", 3 * foot));
    // Drawn on A's side only: A loses the width twice.
    EXPECT_EQ(edge_of(plan_of({a1, b1}), {"A", "B"}).v, both - 6 * foot);
    b1.openings.push_back(door_to("A", 3 * foot));
    // Drawn on both sides, each room gives up its own 3', so the total must stay at 6' and not
    // double to 12'.
    EXPECT_EQ(edge_of(plan_of({a1, b1}), {"A", "B"}).v, both - 6 * foot);
    // B off the floor: the doorway leads elsewhere and the edge keeps it.
    EXPECT_EQ(edge_of(plan_of({a1, b1}), {"A"}).v, 40 * foot);
    // The narrower of the two widths counts.
    a1.openings[0].wall_length = units::Length{2 * foot};
    b1.openings.clear();
    EXPECT_EQ(edge_of(plan_of({a1, b1}), {"A", "B"}).v, both - 4 * foot);
  }
  {
    // A's wall 1 (x = 10') is open to B, whose wall 3 lies along it.
    plan::RoomShape a1 = a;
    a1.open.emplace_back(1, "B");
    // The walls overlap for the full 10', and both rooms lose it: 80' - 20' = 60'.
    EXPECT_EQ(edge_of(plan_of({a1, b}), {"A", "B"}).v, both - 20 * foot);
    plan::RoomShape b1 = b;
    b1.open.emplace_back(3, "A");
    EXPECT_EQ(edge_of(plan_of({a1, b1}), {"A", "B"}).v, both - 20 * foot);
    // B half as deep covers half the wall; within 1/16" of the line still counts.
    plan::RoomShape half = box("B", 10 * foot + 1, 0, 10 * foot, 5 * foot);
    // The smaller room has a perimeter of 30' and touches the open wall for 5', so 2 * 5' = 10'
    // comes off. One sixteenth further away, in the next case, nothing does.
    EXPECT_EQ(edge_of(plan_of({a1, half}), {"A", "B"}).v, 40 * foot + 30 * foot - 10 * foot);
    plan::RoomShape off = box("B", 10 * foot + 2, 0, 10 * foot, 5 * foot);
    EXPECT_EQ(edge_of(plan_of({a1, off}), {"A", "B"}).v, 40 * foot + 30 * foot);
    // A wall whose length doesn't read shares nothing.
    a1.walls[1].text = "?";
    EXPECT_EQ(edge_of(plan_of({a1, b}), {"A", "B"}).v, both);
  }
  // Never below 0.
  plan::RoomShape tiny = box("T", 0, 0, 1, 1);
  tiny.openings.push_back(door_to("U", 100 * foot));
  tiny.openings[0].wall_length = units::Length{100 * foot};
  // The two perimeters come to 8 sixteenths, far less than the doorway would take off.
  EXPECT_EQ(edge_of(plan_of({tiny, box("U", 1, 0, 1, 1)}), {"T", "U"}).v, 0);
  // A doorway into the room itself leads to no other room.
  tiny.openings[0].leads_to = "T";
  EXPECT_EQ(edge_of(plan_of({tiny}), {"T"}).v, 4);
}

TEST(HardSurface, HerringboneEdgeFeetAndTooLargeAWaste) {
  HardSurface h;
  h.waste_by.tag = WasteBy::Tag::Herringbone;
  // Built by hand, so the 5 % is simply what the floor says: the words print the stored waste and
  // don't work it out again from the edge.
  h.floors.push_back({{"Den"}, 50, units::area::Area{100 * sf}, {}});
  // Tenths of a foot, halves up; below 0 counts as 0.
  const std::pair<std::int64_t, const char*> feet[] = {{0, "0.0"},    {1, "0.0"},   {9, "0.0"},
                                                       {10, "0.1"},   {192, "1.0"}, {193, "1.0"},
                                                       {-192, "0.0"}, {1843, "9.6"}};
  for (const auto& [edge, text] : feet) {
    h.floors[0].edge = units::Length{edge};
    EXPECT_EQ(h.waste_words(),
              fmt::format("5% waste (herringbone: {} LF of edge, 100.00 SF)", text))
        << edge;
  }
  // A huge edge: the 128-bit product stays exact and the waste, past 32 bits, is none.
  job::Product p = boxed("Oak");
  p.laid = job::plank::Laid::herringbone;
  plan::RoomShape big = box("Big", 0, 0, std::int64_t{1} << 40, 1);
  // The outline's own area would be 2^40 units, and the waste, about 384,000 tenths, would still
  // fit in 32 bits. Shrinking the area to one unit is what pushes it past the limit.
  big.area = units::area::Area{1};
  const auto hard = hard_surface(with_products({p}), plan_of({big}), {});
  ASSERT_EQ(hard[0].floors.size(), 1u);
  EXPECT_EQ(hard[0].floors[0].waste, std::nullopt);
  EXPECT_EQ(hard[0].waste_words(), "Waste not set");
}

TEST(HardSurface, FastenedLinesPerRoom) {
  // A 5" by 36" plank is within both limits, which is where the 5 % in Den's line comes from.
  job::Product p = boxed("Oak");
  p.plank_width = "5";
  p.plank_length = "36";
  job::Product q = boxed("Ash");
  plan::Plan plan;
  plan::HardRoom den = hard_room("Den", 10'000);
  den.fastened = job::joists::Install::nail_down;
  // The planks are worded as running at right angles to the joists: joists across the plan give
  // planks up-down.
  den.joists = job::joists::Joists::x;
  plan::HardRoom hall = hard_room("Hall", 2'550, 1);
  hall.fastened = job::joists::Install::staple_down;
  // With this set the line says the planks run along the joists; the joist direction is left
  // unset, so it reads NOT MEASURED.
  hall.planks = true;
  // Bath shares Den's product but has no fastening, so it must add no line: fastening goes by
  // room, not by product.
  plan.hard = {den, hall, hard_room("Bath", 100)};
  const auto hard = hard_surface(with_products({p, q}), plan, {});
  ASSERT_EQ(hard.size(), 2u);
  EXPECT_EQ(hard[0].fastened,
            (std::vector<std::pair<std::string, std::string>>{
                {"Den",
                 "Oak, nail-down - 100.00 SF + 5% - joists across the plan, planks "
                 "up-down on the plan"}}));
  // No rule gives Ash a waste.
  EXPECT_EQ(hard[1].fastened,
            (std::vector<std::pair<std::string, std::string>>{
                {"Hall",
                 "Ash, staple-down - 25.50 SF, waste NOT SET - joists NOT MEASURED - "
                 "Planks along the joists"}}));
}

}  // namespace
}  // namespace report::hard
