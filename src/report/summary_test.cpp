/*
 * Checks the summary's words against small jobs, plans and layouts built by hand. The helpers
 * build one piece each: products, a job around them, plan rooms, layout rooms and cut groups. The
 * tests then join these and compare exact strings, first for the free functions, then for
 * summary_on field by field, and last for summary_of with two rolls and with one. Since the parts
 * are set independently, a plan and a layout need not agree, and several tests use that to reach
 * one rule alone.
 */
#include "report/summary.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "job/customer.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"
#include "plan/plan.hpp"
#include "plan/stairs.hpp"
#include "report/strip.hpp"
#include "report/words.hpp"

namespace report::summary {
namespace {

using L = Length;
// One foot in sixteenths of an inch, written out again because the constant in summary.cpp is
// private to that file.
constexpr std::int64_t summary_ft = 192;
using Row = std::array<std::string, 3>;

// Leaves everything but the name at its default, and a product made so counts as a carpet without
// a pattern.
job::Product carpet(std::optional<std::string> name) {
  job::Product p;
  p.name = std::move(name);
  return p;
}

// The default plank counts as a hard surface and comes with a carton size; a test that needs a
// product without one clears `box_sf` itself.
job::Product boxed() {
  job::Product p = job::Product::default_plank();
  return p;
}

// Repeats are given as text in inches, such as "18" or "25 1/16", and are parsed by the product.
job::Product patterned(std::string length, std::optional<std::string> width, job::Match match) {
  job::Product p;
  p.length_repeat = std::move(length);
  p.width_repeat = std::move(width);
  p.match = match;
  return p;
}

// The layout record has to be there: products are looked up through it, and without it any index
// counts as no product.
job::Job with_products(std::vector<job::Product> products) {
  job::Job j;
  j.case_ = "2026-10-02_main-floor";
  j.layout = job::Layout{};
  j.layout->products = std::move(products);
  return j;
}

// Covers the numbering of unnamed carpets: the number is the carpet's place among the carpets, not
// among all products, and the first one has none.
TEST(SummaryRollName, NamedUnnamedAndMissingProducts) {
  struct Case {
    const char* name;
    std::vector<job::Product> products;
    std::optional<std::size_t> index;
    const char* want;
  };
  const Case cases[] = {
      {"no index", {carpet("Berber")}, std::nullopt, "Carpet"},
      {"past the end", {carpet("Berber")}, 1, "Carpet"},
      {"named, trimmed", {carpet("  Berber ")}, 0, "Berber"},
      {"first unnamed", {carpet(std::nullopt)}, 0, "Carpet"},
      {"blank name", {carpet("   ")}, 0, "Carpet"},
      // The second carpet is Carpet 2 whether or not the first has a name.
      {"second, first named", {carpet("Berber"), carpet(std::nullopt)}, 1, "Carpet 2"},
      {"second, first unnamed", {carpet(std::nullopt), carpet(std::nullopt)}, 1, "Carpet 2"},
      // Hard surfaces ahead of it don't count as carpets.
      {"after a boxed product", {boxed(), carpet(std::nullopt)}, 1, "Carpet"},
      {"third product", {carpet(std::nullopt), boxed(), carpet(std::nullopt)}, 2, "Carpet 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roll_name(with_products(c.products), c.index), c.want) << c.name;
  }
  job::Job none;
  // The index 0 would be valid in a job with products; here there is no list to look in.
  EXPECT_EQ(roll_name(none, 0), "Carpet") << "no layout record";
}

// Runs stock_line_of and product_line_of over the same products, so one table shows how the two
// treat a missing product, name, pattern or match.
TEST(SummaryProductWords, BroadloomStockAndProductLines) {
  const job::Product plain = carpet("Berber");
  const job::Product unnamed_plain = carpet(std::nullopt);
  // Built in a lambda that is called at once, so that the product can be const although its name
  // is set after patterned() returns.
  const job::Product straight = [] {
    job::Product p = patterned("18", "12", job::Match::straight);
    p.name = "Tartan";
    return p;
  }();
  const job::Product unset_match = patterned("18", std::nullopt, job::Match::straight);
  const job::Product no_match = patterned("18", std::nullopt, job::Match::none);
  const job::Product half27 = patterned("27", std::nullopt, job::Match::half_drop);
  const job::Product half401 = patterned("25 1/16", std::nullopt, job::Match::half_drop);
  // patterned() always sets a match, so the unset one is made by clearing it in a copy.
  job::Product unset = unset_match;
  unset.match.reset();
  struct Case {
    const char* name;
    const job::Product* product;
    std::int64_t width;
    const char* stock;
    const char* line;
  };
  // The cases hold pointers to the products above, which must therefore outlive the loop. Widths
  // are in sixteenths: 13 x 192 + 96 = 2592 isn't a whole number of feet, so it reads 13'6 and not
  // 13'. The 27" repeat is 432 sixteenths, and half of it, 216, reads 13 1/2".
  const Case cases[] = {
      {"no product, 12 ft", nullptr, 12 * summary_ft, "12'0 roll. Plain: no pattern to match.",
       "12' broadloom"},
      {"no product, 13'6", nullptr, 13 * summary_ft + 96, "13'6 roll. Plain: no pattern to match.",
       "13'6 broadloom"},
      {"plain, named", &plain, 12 * summary_ft, "12'0 roll. Plain: no pattern to match.",
       "Berber \xC2\xB7 12' broadloom"},
      {"plain, unnamed", &unnamed_plain, 12 * summary_ft, "12'0 roll. Plain: no pattern to match.",
       "12' broadloom"},
      {"match none", &no_match, 12 * summary_ft, "12'0 roll. Plain: no pattern to match.",
       "12' broadloom"},
      {"straight, both repeats", &straight, 12 * summary_ft,
       "12'0 roll. 12\" x 18\" repeat, straight match. Every cut starts on the pattern.",
       "Tartan \xC2\xB7 12\" x 18\" straight"},
      {"unset match reads straight", &unset, 15 * summary_ft,
       "15'0 roll. 18\" repeat, straight match. Every cut starts on the pattern.",
       "15' broadloom \xC2\xB7 18\" repeat, straight"},
      {"half-drop 27\"", &half27, 12 * summary_ft,
       "12'0 roll. 27\" repeat, half-drop match. Every cut starts on the pattern. Every other "
       "strip in a room starts 13 1/2\" over.",
       "12' broadloom \xC2\xB7 27\" repeat, half-drop"},
      // 401 sixteenths: half is 200.5, rounded up to 201.
      {"half-drop 401/16", &half401, 12 * summary_ft,
       "12'0 roll. 25 1/16\" repeat, half-drop match. Every cut starts on the pattern. Every "
       "other strip in a room starts 12 9/16\" over.",
       "12' broadloom \xC2\xB7 25 1/16\" repeat, half-drop"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stock_line_of(c.product, L{c.width}), c.stock) << c.name;
    EXPECT_EQ(product_line_of(c.product, L{c.width}), c.line) << c.name;
  }
}

// A layout room with `pieces` pieces labelled "{number}.{k}".
layout::RoomLay summary_lay(std::string id, std::string name, std::size_t number,
                            std::size_t pieces, bool flight = false) {
  // The label is what ties a piece to its room, as drops() searches the rooms for it. Number 3
  // with two pieces gives "3.1" and "3.2". Each piece is a foot square, since no test here depends
  // on its size.
  layout::RoomLay r;
  r.room = std::move(id);
  r.name = std::move(name);
  r.number = number;
  if (flight) r.flight = layout::FlightLay{};
  for (std::size_t k = 1; k <= pieces; ++k) {
    layout::Piece p;
    p.name = std::to_string(number) + "." + std::to_string(k);
    p.width = L{summary_ft};
    p.length = L{summary_ft};
    r.pieces.push_back(p);
  }
  return r;
}

// Makes one cut group. Each id is a room index and a piece index into the layout, and the pieces
// lie a foot apart across the roll in the order given, which makes that the cutting order.
layout::Group drop(std::vector<layout::PieceKey> ids, std::int64_t start, std::int64_t length) {
  layout::Group g;
  // Must run before `ids` is moved from, because it takes its count from that list.
  for (std::size_t i = 0; i < ids.size(); ++i)
    g.across.push_back(L{static_cast<std::int64_t>(i) * summary_ft});
  g.ids = std::move(ids);
  g.start = L{start};
  g.length = L{length};
  return g;
}

// The first drop holds five pieces but names three rooms. Hall appears twice by its own pieces and
// a third time through Den's piece, which carries Hall's label.
TEST(SummaryDrops, RoomsInCuttingOrderOncePerDrop) {
  layout::Layout l;
  l.settings.width = L{12 * summary_ft};
  l.rooms = {summary_lay("a", "Hall", 1, 2), summary_lay("s", "Back stairs", 2, 1, true),
             summary_lay("t", "Stairs down", 3, 1, true), summary_lay("d", "Den", 4, 1)};
  // Den's piece is also labelled 1.1: the first room holding the label names it.
  l.rooms[3].pieces[0].name = "1.1";
  // The first drop is 12 x 192 + 7 = 2311 sixteenths long and still reads 12'0, as the odd 7 are
  // less than an inch. The second drop points at room 9, which doesn't exist. Each start is the
  // end of the drop before it, and the last one ends at the roll length.
  l.groups = {drop({{0, 0}, {1, 0}, {0, 1}, {2, 0}, {3, 0}}, 0, 12 * summary_ft + 7),
              drop({{9, 0}}, 12 * summary_ft + 7, 3 * summary_ft),
              drop({{1, 0}}, 15 * summary_ft + 7, 4 * summary_ft)};
  l.roll_length = L{19 * summary_ft + 7};
  const std::vector<DropRow> rows = drops(l);
  ASSERT_EQ(rows.size(), 3u);
  // "Back stairs" and "Stairs down" say stairs already: neither gets the word again.
  EXPECT_EQ(rows[0], (DropRow{"12'0", "Hall, Back stairs, Stairs down", 1}));
  EXPECT_EQ(rows[1], (DropRow{"3'0", "", 2})) << "a slot no room holds adds nothing";
  EXPECT_EQ(rows[2], (DropRow{"4'0", "Back stairs", 3}));
}

// The room plan's table and the work order's drops name a flight by one test, whatever the case
// of its name and wherever the word stands in it: a name that says stairs is never repeated.
TEST(SummaryDrops, AFlightIsCalledStairsOnceHereAndInTheRoomTable) {
  // "Steps" is the one name that doesn't say stairs, so it alone gains the word: after the name in
  // the room table, before it in the drops.
  const struct {
    std::string name;
    std::string table;  // a measured flight's row and a drawn flight's row of the room table
    std::string drop;
  } cases[] = {
      {"Stairs", "Stairs", "Stairs"},
      {"Main stairs", "Main stairs", "Main stairs"},
      {"main STAIRS", "main STAIRS", "main STAIRS"},
      {"Steps", "Steps stairs", "Stairs Steps"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plan::Plan p;
    // Having measured_by set is what makes this a drawn flight and gives it a row of its own. The
    // entry in flight_areas supplies the measured one, so the table has two rows.
    plan::RoomShape drawn;
    drawn.name = c.name;
    drawn.flight.emplace();
    drawn.measured_by = "";
    p.groups.emplace_back().rooms.push_back(drawn);
    p.flight_areas = {{c.name, "39.00 SF"}};
    const RoomTable table = rows(p);
    ASSERT_EQ(table.table_rows.size(), 2u);
    EXPECT_EQ(table.table_rows[0][0], c.table);
    EXPECT_EQ(table.table_rows[1][0], c.table);

    // The same name again, now as a layout flight with one piece in one drop, which is the path
    // the drop rows take.
    layout::Layout l;
    l.settings.width = L{12 * summary_ft};
    l.rooms = {summary_lay("f", c.name, 1, 1, true)};
    l.groups = {drop({{0, 0}}, 0, 4 * summary_ft)};
    l.roll_length = L{4 * summary_ft};
    const std::vector<DropRow> d = drops(l);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].rooms, c.drop);
  }
}

// Leaves the outline empty. The tests on open or overlapping floor set it themselves.
plan::RoomShape shape(std::string id, std::string name, std::string sf, std::int64_t perimeter,
                      std::int64_t less_doors) {
  plan::RoomShape r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.area_text = std::move(sf);
  r.perimeter = L{perimeter};
  r.less_doors = L{less_doors};
  return r;
}

// Puts all rooms into one group with carpet switched on. The total area is a fixed text and isn't
// added up from the rooms.
plan::Plan plan_of(std::vector<plan::RoomShape> rooms) {
  plan::Plan p;
  p.carpet = true;
  plan::Group g;
  g.rooms = std::move(rooms);
  p.groups.push_back(std::move(g));
  p.area_total = "300.00 SF";
  return p;
}

// The layout is empty, so no carpet counts as laid and the room's perimeter enters the totals
// without a test of whether it is carpeted. The same figure is used for the length less doors, so
// both texts must agree.
TEST(SummaryOn, PerimeterFeetRoundUpAndNeverGoBelowZero) {
  struct Case {
    std::int64_t perimeter;
    const char* inches;
    const char* lf;
  };
  // In sixteenths: 1 is less than an inch but already a started foot, and 193 is one over a foot.
  // -400 is -25 inches, which prints as -2'1 while the feet stop at 0.
  const Case cases[] = {
      {0, "0'0", "0 LF"},     {1, "0'0", "1 LF"},
      {192, "1'0", "1 LF"},   {193, "1'0", "2 LF"},
      {-400, "-2'1", "0 LF"}, {std::numeric_limits<std::int64_t>::max(), nullptr, nullptr}};
  for (const Case& c : cases) {
    const plan::Plan p = plan_of({shape("a", "Hall", "10.00 SF", c.perimeter, c.perimeter)});
    const Summary s = summary_on(job::Job{}, p, layout::Layout{}, "", nullptr);
    // The null texts mark the overflow case. The largest integer divided by 192, with the fraction
    // dropped, is 48038396025285290; adding 191 first without the clamp would wrap below 0.
    if (!c.lf) {
      EXPECT_EQ(s.perimeter.second, "48038396025285290 LF") << "saturates";
      continue;
    }
    EXPECT_EQ(s.perimeter, (std::pair<std::string, std::string>{c.inches, c.lf})) << c.perimeter;
    EXPECT_EQ(s.less_doors, s.perimeter) << c.perimeter;
  }
}

// Dining left open to the Living room: no tack strip or base goes along the 11' between them, in
// either room, while the perimeter keeps the outlines. Rooms a wall apart lose nothing.
TEST(SummaryOn, BaseLeavesOutOpenFloorButThePerimeterKeepsIt) {
  // Makes a room 11' deep between two x positions, with the perimeter worked out from the outline
  // so that the two agree. Dining is 2 x (12 + 11) = 46' and Living 2 x (14 + 11) = 50'. The
  // length less doors is passed in, not derived.
  auto rect = [](std::string id, std::int64_t x0, std::int64_t x1, std::int64_t less) {
    const std::int64_t deep = 11 * summary_ft;
    plan::RoomShape r = shape(id, id, "1.00 SF", 2 * (x1 - x0 + deep), less);
    r.outline = {{x0, 0}, {x1, 0}, {x1, deep}, {x0, deep}};
    return r;
  };
  const std::int64_t ft = summary_ft;
  // 46' and 50' of wall, 6' of doors between them.
  const plan::Plan open =
      plan_of({rect("Dining", 0, 12 * ft, 40 * ft), rect("Living", 12 * ft, 26 * ft, 50 * ft)});
  // 46 + 50 = 96 LF of outline. Less doors it is 40 + 50 = 90, and 11' comes off in each room
  // along the shared edge: 29 + 39 = 68.
  const Summary s = summary_on(job::Job{}, open, layout::Layout{}, "", nullptr);
  EXPECT_EQ(s.perimeter.second, "96 LF");
  EXPECT_EQ(s.less_doors.second, "68 LF") << "90 LF after doors, less 11' in each room";
  EXPECT_TRUE(s.less_open);

  // Living starts 64 sixteenths, or 4", further on. That gap counts as a wall, so nothing is taken
  // off and the flag stays false.
  const plan::Plan walled = plan_of(
      {rect("Dining", 0, 12 * ft, 40 * ft), rect("Living", 12 * ft + 64, 26 * ft, 50 * ft)});
  const Summary w = summary_on(job::Job{}, walled, layout::Layout{}, "", nullptr);
  EXPECT_EQ(w.less_doors.second, "90 LF");
  EXPECT_FALSE(w.less_open);
}

// A flight as the plan holds it. `drawn` sets measured_by, which decides whether it is listed from
// its own plan room or only through flight_areas.
plan::RoomShape flight(std::string id, std::string name, std::string sf, std::uint32_t steps,
                       bool drawn) {
  plan::RoomShape r = shape(std::move(id), std::move(name), std::move(sf), 0, 0);
  r.flight = plan::stairs::FlightShape{};
  r.flight->solved.steps = steps;
  if (drawn) r.measured_by = "";
  return r;
}

// Sets up each source of a row at once. It checks the order (rooms, measured flights, drawn
// flights), which name and area win, and where the step counts come from.
TEST(SummaryOn, RoomTableAndStairSteps) {
  plan::Plan p = plan_of({
      shape("a", "Hall", "100.00 SF", 0, 0),
      // A measured flight's own plan room gives its steps but isn't listed as a room.
      flight("Main", "Main", "99.00 SF", 13, false),
      shape("d", "Den", "50.00 SF", 0, 0),
      shape("p", "Porch", "20.00 SF", 0, 0),
      shape("o", "Office", "30.00 SF", 0, 0),
      flight("f", "Back", "12.00 SF", 7, true),
  });
  // "Main" is also a plan room with 99.00 SF, but its row must show the 40.00 SF given here.
  // "Cellar" is known otherwise only to the layout, and "Attic" to nothing else.
  p.flight_areas = {{"Main", "40.00 SF"}, {"Cellar", "9.00 SF"}, {"Attic", "5.00 SF"}};
  p.no_carpet = {"p"};
  job::Job j = with_products({carpet(std::nullopt)});
  // Marks the office in the job's own layout record, which is separate from the laid-out rooms
  // below.
  job::RoomLayout office = job::RoomLayout::make("o");
  office.no_product = true;
  j.layout->rooms.push_back(office);

  layout::Layout l;
  l.settings.width = L{12 * summary_ft};
  // Hall's two pieces are enough to make the job count as carpeted, which in turn gives Porch its
  // "(no carpet)".
  l.rooms = {summary_lay("a", "Hall", 1, 2), summary_lay("d", "Den", 2, 0),
             summary_lay("f", "Back stairs", 3, 1, true),
             summary_lay("Cellar", "Cellar", 4, 0, true)};
  // The only source for Cellar's steps, as the plan has no flight of that id.
  l.rooms[3].flight->steps = 9;

  const Summary s = summary_on(j, p, l, "2026-10-02", nullptr);
  EXPECT_TRUE(s.carpet);
  const std::vector<Row> want = {
      {"Hall", "100.00 SF", "1.1, 1.2"},
      {"Den", "50.00 SF", ""},  // laid without pieces
      {"Porch (no carpet)", "20.00 SF", "no carpet"},
      // No product outranks what the layout says.
      {"Office (no product yet)", "30.00 SF", "No product yet"},
      {"Stairs Main", "40.00 SF", "no carpet"},
      {"Stairs Cellar", "9.00 SF", ""},
      {"Stairs Attic", "5.00 SF", "no carpet"},
      // The layout's name, which already says stairs.
      {"Back stairs", "12.00 SF", "3.1"},
  };
  EXPECT_EQ(s.room_rows, want);
  // Attic has no flight in the plan or the layout: it has no step count.
  const std::vector<std::pair<std::string, std::uint32_t>> steps = {
      {"Main", 13}, {"Cellar", 9}, {"Back stairs", 7}};
  EXPECT_EQ(s.stair_steps, steps);
  EXPECT_EQ(s.total_sf, "300.00 SF");
  EXPECT_EQ(s.printed, "2026-10-02");
}

// A case name that opens with a date gives a title with a dot in it; a plain one has no dot, so
// the whole title becomes the area.
TEST(SummaryOn, CaseTitleSplitsAtTheFirstDot) {
  struct Case {
    const char* case_name;
    const char* date;
    const char* area;
  };
  const Case cases[] = {{"2026-10-02_main-floor", "10-02-2026", "Main floor"},
                        {"kitchen", "", "kitchen"}};
  for (const Case& c : cases) {
    job::Job j;
    j.case_ = c.case_name;
    const Summary s = summary_on(j, plan::Plan{}, layout::Layout{}, "", nullptr);
    EXPECT_EQ(s.case_date, c.date) << c.case_name;
    EXPECT_EQ(s.case_area, c.area) << c.case_name;
  }
}

// A one-room layout of `drops` drops, each a foot long, on a roll `width` wide.
layout::Layout roll_of(std::size_t drops, std::int64_t width, std::int64_t length, std::string id,
                       std::size_t number) {
  // Each piece is a drop of its own, so `drops` sets the pieces and the cuts together, and 0 gives
  // a room without carpet. The roll length is passed separately and need not equal the sum of the
  // drops.
  layout::Layout l;
  l.settings.width = L{width};
  l.rooms = {summary_lay(std::move(id), "Room", number, drops)};
  for (std::size_t k = 0; k < drops; ++k)
    l.groups.push_back(drop({{0, k}}, static_cast<std::int64_t>(k) * summary_ft, summary_ft));
  l.roll_length = L{length};
  return l;
}

// With 0 drops the room has no pieces, so no carpet is laid and there is no strip. One drop is the
// singular form, and two the plural.
TEST(SummaryOn, CutWordsAndTheStripFollowTheDrops) {
  const plan::Plan p = plan_of({shape("a", "Room", "10.00 SF", 0, 0)});
  struct Case {
    std::size_t drops;
    const char* cuts;
  };
  for (const Case c : {Case{0, "0 cuts"}, Case{1, "1 cut"}, Case{2, "2 cuts"}}) {
    const layout::Layout l = roll_of(c.drops, 12 * summary_ft, 2 * summary_ft, "a", 1);
    const Summary s = summary_on(job::Job{}, p, l, "", nullptr);
    EXPECT_EQ(s.cuts, c.cuts);
    EXPECT_EQ(s.drops.size(), c.drops);
    EXPECT_EQ(s.strip.has_value(), c.drops > 0) << c.cuts;
  }
}

// One patterned product and one layout are summed up twice, with the plan's carpet on and then
// off, to show which fields fall silent. A plain named product follows.
TEST(SummaryOn, ProductTextsWithAndWithoutCarpet) {
  job::Product tartan = patterned("27", std::nullopt, job::Match::half_drop);
  tartan.name = " Tartan ";
  tartan.manufacturer = "Mill";
  const plan::Plan p = plan_of({shape("a", "Room", "10.00 SF", 0, 0)});
  // The width is 13 x 192 + 96, or 13'6. The length is 7 sixteenths over 12' and must still print
  // as 12'0.
  const layout::Layout laid = roll_of(1, 13 * summary_ft + 96, 12 * summary_ft + 7, "a", 1);

  const Summary s = summary_on(job::Job{}, p, laid, "", &tartan);
  EXPECT_EQ(s.product_line, "Tartan \xC2\xB7 27\" repeat, half-drop");
  EXPECT_EQ(s.size_line, "13'6 \xC2\xB7 27\" repeat, half-drop");
  EXPECT_EQ(s.product_name, "Tartan");
  EXPECT_EQ(s.stock_line, stock_line_of(&tartan, L{13 * summary_ft + 96}));
  EXPECT_EQ(s.pattern, "27\" repeat, half-drop");
  EXPECT_EQ(s.maker, "Mill.");
  EXPECT_EQ(s.roll_size, "12'0 long x 13'6 wide");
  EXPECT_EQ(s.length_sy, "12'0 \xC2\xB7 " + laid.sy_text());

  // Carpet off: the carpet word, no stock line, no product words; the size line still speaks.
  plan::Plan off = p;
  off.carpet = false;
  const Summary bare = summary_on(job::Job{}, off, laid, "", &tartan);
  EXPECT_FALSE(bare.carpet);
  EXPECT_EQ(bare.product_line, "No carpet");
  EXPECT_EQ(bare.product_name, "No carpet");
  EXPECT_EQ(bare.stock_line, "");
  EXPECT_EQ(bare.pattern, std::nullopt);
  EXPECT_EQ(bare.maker, std::nullopt);
  EXPECT_EQ(bare.strip, std::nullopt);
  EXPECT_EQ(bare.size_line, "13'6 \xC2\xB7 27\" repeat, half-drop");

  // Without a pattern the size line falls back to the broadloom words. The name belongs to the
  // product fields and doesn't appear in it.
  const job::Product berber = carpet("Berber");
  const Summary named_only =
      summary_on(job::Job{}, p, roll_of(1, 12 * summary_ft, summary_ft, "a", 1), "", &berber);
  EXPECT_EQ(named_only.size_line, "12' broadloom");
  EXPECT_EQ(named_only.product_name, "Berber");
}

// Starts with no customer, where all the fields must be absent and not empty, then adds a customer
// and one drawn room.
TEST(SummaryOn, CustomerAndWhoMeasured) {
  job::Job j;
  j.case_ = "2026-10-02_main-floor";
  const Summary none = summary_on(j, plan::Plan{}, layout::Layout{}, "", nullptr);
  EXPECT_EQ(none.filed, std::nullopt);
  EXPECT_EQ(none.place, std::nullopt);
  EXPECT_EQ(none.entry, std::nullopt);
  EXPECT_EQ(none.who, std::nullopt);
  EXPECT_EQ(none.measured, std::nullopt);

  j.customer = job::Customer{};
  j.customer->first_name = "Ann";
  j.customer->last_name = "Lee";
  j.customer->address = "12 Elm";
  j.customer->city = "Town";
  // The spaces around the code are there to be trimmed.
  j.customer->entry_code = "  4411 ";
  // The name of who measured comes from the drawn rooms, not from the customer record.
  job::DrawnRoom drawn;
  drawn.id = "x";
  drawn.measured_by = "Bo";
  j.drawn = std::vector<job::DrawnRoom>{drawn};
  const Summary s = summary_on(j, plan::Plan{}, layout::Layout{}, "", nullptr);
  EXPECT_EQ(s.filed, "Lee, Ann");
  EXPECT_EQ(s.place, "12 Elm, Town");
  EXPECT_EQ(s.entry, "4411");
  EXPECT_EQ(s.who, "Ann Lee");
  EXPECT_EQ(s.measured, "Bo");

  // Nobody named: the date words don't begin with "Measured by ", so nothing is kept.
  j.drawn->front().measured_by = "";
  EXPECT_EQ(summary_on(j, plan::Plan{}, layout::Layout{}, "", nullptr).measured, std::nullopt);
}

// Each failing case takes away one of the three conditions and leaves the other two: carpet laid,
// a room without carpet, and a carpeted area above 0.
TEST(SummaryOn, SquareFeetSplitOnlyWithCarpetAndRoomsWithout) {
  struct Case {
    const char* name;
    bool carpet;
    bool room_without;
    std::int64_t carpeted;
    bool split;
  };
  const Case cases[] = {
      {"split", true, true, 25000, true},
      {"no carpet", false, true, 25000, false},
      {"every room carpeted", true, false, 25000, false},
      {"no carpeted area", true, true, 0, false},
  };
  for (const Case& c : cases) {
    plan::Plan p = plan_of({shape("a", "Hall", "250.00 SF", 0, 0)});
    p.carpet = c.carpet;
    // Room "b" isn't among the plan's rooms. For the split it is enough that this list isn't
    // empty.
    if (c.room_without) p.no_carpet = {"b"};
    // Areas are in hundredths of a square foot: 25000 prints as 250.00 SF and 2005 as 20.05 SF,
    // with the zero after the point kept.
    p.carpet_hundredths = c.carpeted;
    p.no_carpet_hundredths = 2005;
    const Summary s =
        summary_on(job::Job{}, p, roll_of(1, 12 * summary_ft, summary_ft, "a", 1), "", nullptr);
    if (c.split) {
      EXPECT_EQ(s.sf_split, (std::pair<std::string, std::string>{"250.00 SF", "20.05 SF"}))
          << c.name;
    } else {
      EXPECT_EQ(s.sf_split, std::nullopt) << c.name;
    }
  }
}

// The checks come out room by room in layout order, and within a room in the order they were
// stored, each with the room's name in front. Den isn't in the plan, as the checks are read from
// the layout alone.
TEST(SummaryOn, RoomChecksComeFirstInTheLookList) {
  layout::Layout l = roll_of(1, 12 * summary_ft, summary_ft, "a", 1);
  l.rooms.push_back(summary_lay("b", "Den", 2, 0));
  l.rooms[0].checks = {
      {std::nullopt, "1.1 is a sliver.", layout::CheckKind::Sliver},
      {std::nullopt, "A seam runs through a doorway.", layout::CheckKind::Doorway}};
  l.rooms[1].checks = {{std::nullopt, "Too wide.", layout::CheckKind::TooWide}};
  const Summary s =
      summary_on(job::Job{}, plan_of({shape("a", "Room", "1.00 SF", 0, 0)}), l, "", nullptr);
  const std::vector<std::string> want = {"Room: 1.1 is a sliver.",
                                         "Room: A seam runs through a doorway.", "Den: Too wide."};
  EXPECT_EQ(s.needs_look, want);
}

// Two rooms over each other are both ordered; paper names them as the screen does, so the order
// is never doubled in silence. Rooms that only share a wall are neighbours.
TEST(SummaryOn, RoomsThatShareFloorAreNamedInTheLookList) {
  auto square = [](std::string id, std::string name, std::int64_t x, std::int64_t y) {
    plan::RoomShape r = shape(std::move(id), std::move(name), "144.00 SF", 0, 0);
    const std::int64_t side = 12 * summary_ft;
    r.outline = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    return r;
  };
  // Living spans 0 to 12' both ways and Room 1 6' to 18', so they share a 6' square. Hall runs
  // from 12' to 24' across and 0 to 12' down: it shares another 6' square with Room 1 but only the
  // edge at 12' with Living, so that pair isn't named.
  const std::int64_t half = 6 * summary_ft;
  const Summary s =
      summary_on(job::Job{},
                 plan_of({square("a", "Living", 0, 0), square("b", "Room 1", half, half),
                          square("c", "Hall", 2 * half, 0)}),
                 layout::Layout{}, "", nullptr);
  const std::vector<std::string> want = {
      "Living and Room 1: they overlap, so their floor counts twice.",
      "Room 1 and Hall: they overlap, so their floor counts twice."};
  EXPECT_EQ(s.needs_look, want);
}

// `product` is an index into the products of the job's layout, so it must fit the list the test
// builds. Each room has 10000 hundredths, or 100.00 SF.
plan::HardRoom hard_room(std::string id, std::string name, std::size_t product) {
  plan::HardRoom h;
  h.id = std::move(id);
  h.name = std::move(name);
  h.product = product;
  h.sf_hundredths = 10000;
  return h;
}

// Shows all three ranks in one table: a carpeted room, a hard floor named by its product, and a
// room without a product.
TEST(SummaryOn, HardFloorRoomsShowTheirProductUnlessTheyHaveNone) {
  job::Product oak = boxed();
  oak.name = "Oak";
  // The carpet takes index 0 and Oak index 1, which is the index the plan's hard rooms use below.
  // The kitchen's own record names the product by its text instead.
  job::Job j = with_products({carpet(std::nullopt), oak});
  job::RoomLayout kitchen = job::RoomLayout::make("k");
  kitchen.product = "Oak";
  job::RoomLayout office = job::RoomLayout::make("o");
  office.no_product = true;
  j.layout->rooms = {kitchen, office};
  plan::Plan p =
      plan_of({shape("a", "Hall", "100.00 SF", 0, 0), shape("k", "Kitchen", "100.00 SF", 0, 0),
               shape("o", "Office", "30.00 SF", 0, 0)});
  // The plan also has the office as a hard-floor room: having no product still wins.
  p.hard = {hard_room("k", "Kitchen", 1), hard_room("o", "Office", 1)};

  const Summary s = summary_on(j, p, roll_of(1, 12 * summary_ft, summary_ft, "a", 1), "", nullptr);
  ASSERT_EQ(s.hard_lines.size(), 1u);
  // The laid room goes by the layout's name.
  const std::vector<Row> want = {{"Room", "100.00 SF", "1.1"},
                                 {"Kitchen (Oak)", "100.00 SF", "Oak"},
                                 {"Office (no product yet)", "30.00 SF", "No product yet"}};
  EXPECT_EQ(s.room_rows, want);
  EXPECT_EQ(s.no_product, std::vector<std::string>{"Office"});
}

// A hard floor laid somewhere with no carton size can't be ordered: the look list says so, once
// per product, and a product laid nowhere or with its carton size says nothing.
TEST(SummaryOn, AHardFloorWithNoCartonSizeIsInTheLookList) {
  // Oak is laid and lacks a carton size, Tile is laid and keeps the plank's, and Spare lacks one
  // but is laid nowhere. Only Oak may be reported, because summary_on drops the line of a product
  // that covers nothing before the look list is made.
  job::Product oak = boxed();
  oak.name = "Oak";
  oak.box_sf = std::nullopt;
  job::Product tile = boxed();
  tile.name = "Tile";
  job::Product spare = boxed();
  spare.name = "Spare";
  spare.box_sf = std::nullopt;
  job::Job j = with_products({oak, tile, spare});
  plan::Plan p =
      plan_of({shape("k", "Kitchen", "100.00 SF", 0, 0), shape("b", "Bath", "40.00 SF", 0, 0)});
  p.hard = {hard_room("k", "Kitchen", 0), hard_room("b", "Bath", 1)};
  const Summary s = summary_on(j, p, layout::Layout{}, "", nullptr);
  EXPECT_EQ(s.needs_look,
            std::vector<std::string>{"Oak: no carton size, so its cartons can't be counted."});
}

// The plan's carpet is off throughout, so the product fields must hold one of the two fixed
// phrases.
TEST(SummaryOn, CarpetWordWithoutCarpet) {
  struct Case {
    const char* name;
    bool hard_line;
    bool unfloored;
    const char* want;
  };
  // The middle case has a room still waiting for a product as well as a hard floor line, and the
  // line decides the words. The last has neither.
  const Case cases[] = {
      {"a room lacks a product", false, true, "No product yet"},
      {"and a hard-surface line", true, true, "No carpet"},
      {"every room has a product", false, false, "No carpet"},
  };
  for (const Case& c : cases) {
    // The boxed product is in the job in every case, but makes an order line only when a room of
    // the plan uses it.
    job::Job j = with_products({carpet(std::nullopt), boxed()});
    if (c.unfloored) {
      job::RoomLayout office = job::RoomLayout::make("o");
      office.no_product = true;
      j.layout->rooms.push_back(office);
    }
    plan::Plan p =
        plan_of({shape("k", "Kitchen", "100.00 SF", 0, 0), shape("o", "Office", "30.00 SF", 0, 0)});
    p.carpet = false;
    if (c.hard_line) p.hard = {hard_room("k", "Kitchen", 1)};
    const Summary s = summary_on(j, p, layout::Layout{}, "", nullptr);
    EXPECT_EQ(s.product_line, c.want) << c.name;
    EXPECT_EQ(s.product_name, c.want) << c.name;
    EXPECT_EQ(s.hard_lines.size(), c.hard_line ? 1u : 0u)
        << c.name << ": an unused hard surface isn't kept";
  }
}

// Checks the fields that summary_of rewrites for several rolls, those it empties, and the entry
// for each roll, then repeats with one roll, where nothing may be rewritten.
TEST(SummaryOf, TwoRollsSpeakOfEachRoll) {
  const job::Job j = with_products({carpet(std::nullopt), boxed(), carpet(std::nullopt)});
  const plan::Plan p =
      plan_of({shape("a", "Hall", "10.00 SF", 0, 0), shape("b", "Den", "10.00 SF", 0, 0)});
  layout::rolls::Rolls rolls;
  // The first argument is the product index. The rolls use 0 and 2 with a hard surface between
  // them, so the second must be called "Carpet 2" and not "Carpet 3". The lengths are 40' and 12 x
  // 192 + 96, or 12'6.
  rolls.rolls.emplace_back(0, roll_of(2, 12 * summary_ft, 40 * summary_ft, "a", 1));
  rolls.rolls.emplace_back(2, roll_of(1, 15 * summary_ft, 12 * summary_ft + 96, "b", 2));
  // summary_of doesn't merge the rolls itself; it reads this field, so it has to be filled first.
  rolls.merged = layout::rolls::merged(rolls.rolls);

  const Summary s = summary_of(j, p, rolls, "2026-10-02");
  ASSERT_EQ(s.rolls.size(), 2u);
  EXPECT_EQ(s.roll_size, "2 rolls: 40'0 + 12'6");
  EXPECT_EQ(s.roll_length, "40'0 + 12'6");
  EXPECT_EQ(s.roll_width, "12'0, 15'0");
  EXPECT_EQ(s.product_name, "Carpet, Carpet 2");
  EXPECT_EQ(s.product_line, "Carpet \xC2\xB7 Carpet 2");
  EXPECT_EQ(s.sy, rolls.sy_text());
  EXPECT_EQ(s.length_sy, "2 rolls \xC2\xB7 " + rolls.sy_text());
  EXPECT_EQ(s.cuts, "3 cuts");
  // The second roll's drop follows the first roll's with its own number.
  ASSERT_EQ(s.drops.size(), 3u);
  // Numbers start again at 1 on each roll, so the joined list reads 1, 2, 1.
  EXPECT_EQ(s.drops[0].number, 1u);
  EXPECT_EQ(s.drops[1].number, 2u);
  EXPECT_EQ(s.drops[2].number, 1u);
  EXPECT_EQ(s.stock_line, "");
  EXPECT_EQ(s.strip, std::nullopt);
  EXPECT_EQ(s.waste, std::nullopt);
  EXPECT_EQ(s.size_line, "12' broadloom") << "the merged layout's width";

  // The second roll is the telling one: its product, width and length all differ from those of the
  // first, so a field taken from the wrong roll would show.
  const RollSummary& second = s.rolls[1];
  EXPECT_EQ(second.product, 2u);
  EXPECT_EQ(second.name, "Carpet 2");
  EXPECT_EQ(second.stock_line, "15'0 roll. Plain: no pattern to match.");
  EXPECT_EQ(second.roll_length, "12'6");
  EXPECT_EQ(second.roll_width, "15'0");
  EXPECT_EQ(second.cuts, "1 cut");
  EXPECT_EQ(second.length_sy, "12'6 \xC2\xB7 " + rolls.rolls[1].layout.sy_text());
  // Compared with values made straight from the roll's own layout, which shows that they don't
  // come from the merged one.
  EXPECT_EQ(second.strip, strip::strip(rolls.rolls[1].layout));
  EXPECT_EQ(second.waste, rolls.rolls[1].layout.waste_text());

  // One roll: the roll-level fields speak of it alone and `rolls` stays empty.
  layout::rolls::Rolls one;
  // A single roll that isn't cut from the first product. Its merged layout is simply its own.
  one.rolls.emplace_back(2, roll_of(1, 12 * summary_ft, 40 * summary_ft, "a", 1));
  one.merged = one.rolls[0].layout;
  const Summary single = summary_of(j, p, one, "");
  EXPECT_TRUE(single.rolls.empty());
  EXPECT_EQ(single.roll_size, "40'0 long x 12'0 wide");
  EXPECT_TRUE(single.strip.has_value());
}

}  // namespace
}  // namespace report::summary
