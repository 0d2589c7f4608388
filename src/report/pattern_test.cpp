/*
 * Checks repeat-pattern lines at three stages: cutting lines against one outline, building a grid
 * for each room from a plan and its laid rolls, and inserting the resulting lines into a drawing.
 * The helpers compare whole segment lists, so the order of the lines and the direction of their
 * endpoints are part of the expected results. The grid tests start from a Job, whose plan, saved
 * layout and laid roll agree with one another, then change one part and build the grid again.
 * Lines on an outline's own edge are expected to be missing, which is why the counts come out one
 * lower than a plain division suggests.
 */
#include "report/pattern.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/plan.hpp"

namespace report::pattern {
namespace {

using L = Length;
using plan::View;
using Segments = std::vector<Segment>;
// One foot in Length units. The product's repeats are text in inches, so "36" has to come out as 3
// * 192 = 576 units, or 16 units to the inch.
constexpr std::int64_t ft = 192;

geom::Shape box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Runs piece_lines into an empty vector, so a result holds the lines of this one call. Axis 0
// gives lines of constant x and axis 1 lines of constant y; `start` is a coordinate that one line
// of the family passes through, on the piece or not.
Segments lines(const geom::Shape& outline, int axis, std::int64_t repeat, std::int64_t start) {
  Segments out;
  piece_lines(outline, axis, L{repeat}, L{start}, out);
  return out;
}

TEST(PatternLines, ThreeFootRepeatOnATwelveFootPiece) {
  // Strips along x: lines of constant x at 3, 6 and 9 feet, none on the piece's own ends.
  EXPECT_EQ(lines(box(0, 0, 12 * ft, 10 * ft), 0, 3 * ft, 0),
            (Segments{{{3 * ft, 0}, {3 * ft, 10 * ft}},
                      {{6 * ft, 0}, {6 * ft, 10 * ft}},
                      {{9 * ft, 0}, {9 * ft, 10 * ft}}}));
  // The same on axis 1 for strips along y.
  EXPECT_EQ(lines(box(0, 0, 10 * ft, 12 * ft), 1, 3 * ft, 0),
            (Segments{{{0, 3 * ft}, {10 * ft, 3 * ft}},
                      {{0, 6 * ft}, {10 * ft, 6 * ft}},
                      {{0, 9 * ft}, {10 * ft, 9 * ft}}}));
}

// Each case varies one thing about the outline, the repeat or the start. A repeat that is not
// positive must give an empty result, since stepping by it would never reach the far side.
TEST(PatternLines, OutlinesAndStarts) {
  const geom::Shape holed = geom::Shape::with_holes({{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                                                    {{{40, 40}, {60, 40}, {60, 60}, {40, 60}}});
  // A U open at the top: the line at y = 50 crosses both arms.
  const geom::Shape u = geom::Shape::simple(
      {{0, 0}, {30, 0}, {30, 70}, {70, 70}, {70, 0}, {100, 0}, {100, 100}, {0, 100}});
  // `want` lists segments by rising line position, and along one line by rising position on the
  // other axis.
  struct Case {
    const char* name;
    geom::Shape outline;
    int axis;
    std::int64_t repeat, start;
    Segments want;
  };
  // In "start above the outline" the start 1000 is 10 more than a multiple of 30, so the lines
  // fall at 10, 40 and 70, and the one at 100 is dropped as the piece's edge. In "slanted" the
  // edge from (10, 0) to (0, 3) is crossed at x = 5 where y is 1.5, which becomes 1.
  const Case cases[] = {
      {"a line through a hole stops at its edges",
       holed,
       0,
       50,
       0,
       {{{50, 0}, {50, 40}}, {{50, 60}, {50, 100}}}},
      {"a concave outline crossed twice",
       u,
       1,
       50,
       0,
       {{{0, 50}, {30, 50}}, {{70, 50}, {100, 50}}}},
      // Starts below the outline floor: -93 is the first of 7 + 50k above -100, where a
      // truncating division would begin at -43.
      {"start floored",
       box(-100, 0, 100, 10),
       0,
       50,
       7,
       {{{-93, 0}, {-93, 10}}, {{-43, 0}, {-43, 10}}, {{7, 0}, {7, 10}}, {{57, 0}, {57, 10}}}},
      {"start above the outline",
       box(0, 0, 100, 10),
       0,
       30,
       1000,
       {{{10, 0}, {10, 10}}, {{40, 0}, {40, 10}}, {{70, 0}, {70, 10}}}},
      // A slanted edge: the crossing is truncated toward zero.
      {"slanted", geom::Shape::simple({{0, 0}, {10, 0}, {0, 3}}), 0, 5, 0, {{{5, 0}, {5, 1}}}},
      {"no repeat", box(0, 0, 100, 10), 0, 0, 0, {}},
      {"negative repeat", box(0, 0, 100, 10), 0, -5, 0, {}},
      {"no points", geom::Shape{}, 0, 5, 0, {}},
  };
  // The case name is streamed into the failure message, because the line number is the same for
  // the whole table.
  for (const Case& c : cases) {
    EXPECT_EQ(lines(c.outline, c.axis, c.repeat, c.start), c.want) << c.name;
  }
}

TEST(PatternLines, NoMoreThanTwoThousandLinesOfAFamily) {
  // A repeat of 1 over a million units would give 999,999 inner lines, so the limit decides the
  // count here.
  const Segments many = lines(box(0, 0, 1'000'000, 10), 0, 1, 0);
  ASSERT_EQ(many.size(), most_lines);
  // The kept lines are the first ones, x = 1 to 2000. The line at x = 0 lies on the edge and does
  // not use up a place.
  EXPECT_EQ(many.back(), (Segment{{2000, 0}, {2000, 10}}));
  // Near the top of the range the lines stop at the outline and don't wrap.
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // From most - 12 in steps of 4 the lines are most - 12, which is off the piece, then most - 8,
  // most - 4 and most, which is the edge. One more step would overflow a signed 64-bit value.
  EXPECT_EQ(lines(box(most - 10, 0, most, 10), 0, 4, most - 12),
            (Segments{{{most - 8, 0}, {most - 8, 10}}, {{most - 4, 0}, {most - 4, 10}}}));
}

// spans takes the crossings of one line in any order, sorts them and pairs neighbours as enter and
// leave.
TEST(PatternSpans, PairsTwoByTwo) {
  using P = std::vector<std::pair<std::int64_t, std::int64_t>>;
  EXPECT_EQ(spans({30, 10, 20, 40}), (P{{10, 20}, {30, 40}}));
  // With an odd count the largest value, 30, has no partner and is dropped.
  EXPECT_EQ(spans({30, 10, 20}), (P{{10, 20}}));
  // The pair 5 to 5 has no length and is left out, but it still uses up both values, so 7 and 9
  // stay together.
  EXPECT_EQ(spans({5, 5, 7, 9}), (P{{7, 9}}));
  EXPECT_EQ(spans({}), P{});
}

// A plan of one group at the plan's origin holding the given rooms, and the saved layout that
// carpets them all with a patterned product: 3 ft along, 2 ft across.
struct Job {
  plan::Plan plan;
  job::Layout saved;
  layout::Layout laid;

  // Builds the three structures in parallel: room r of the list becomes room r of plan group 0,
  // laid room r with a single piece, and a drop that cuts just that piece. Tests index into them
  // on the strength of this order.
  explicit Job(std::vector<std::pair<std::string, geom::Shape>> rooms) {
    // The two coordinates differ so that an expected origin of 7 proves the y was taken and not
    // the x.
    plan.origin = View{5, 7};
    plan.groups.emplace_back();
    job::Product plaid;
    plaid.name = "Plaid";
    plaid.match = job::Match::straight;
    plaid.length_repeat = "36";
    plaid.width_repeat = "24";
    saved.products.push_back(plaid);
    // The roll carries its own length repeat beside the product's text. Both say 3 ft here, and a
    // test below sets this one to zero to show that no grid comes without it.
    laid.settings.repeat = L{3 * ft};
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      plan::RoomShape shape;
      shape.id = rooms[r].first;
      for (const geom::Point p : rooms[r].second.outer) shape.outline.push_back({p.x, p.y});
      plan.groups[0].rooms.push_back(shape);
      layout::RoomLay room;
      room.room = rooms[r].first;
      // Group index, then room index within the group.
      room.at = std::pair<std::size_t, std::size_t>{0, r};
      layout::Piece piece;
      piece.name = std::to_string(r + 1) + ".1";
      piece.shape = rooms[r].second;
      room.pieces.push_back(piece);
      laid.rooms.push_back(room);
      layout::Group drop;
      // Names the piece by room index and piece index, so the drop of room r holds its piece 0.
      drop.ids = {{r, 0}};
      drop.across = {L{0}};
      drop.along = {L{0}};
      laid.groups.push_back(drop);
    }
  }

  // Builds from the members as they stand at the call, so a test can change the job and call this
  // again. The 0 is the index of the roll's product in saved.products.
  PatternGrid grid() const { return PatternGrid::of(plan, {layout::rolls::Roll{0, laid}}, saved); }
};

TEST(PatternGrid, ARoomAloneCountsAcrossFromTheRollsEdge) {
  const Job job({{"A", box(0, 0, 12 * ft, 10 * ft)}});
  const PatternGrid grid = job.grid();
  ASSERT_EQ(grid.grids.size(), 1u);
  const RoomGrid& a = grid.grids[0];
  EXPECT_EQ(a.room, "A");
  EXPECT_TRUE(a.alone);
  EXPECT_FALSE(a.way);
  EXPECT_EQ(a.length_repeat, L{3 * ft});
  EXPECT_EQ(a.width_repeat, L{2 * ft});
  EXPECT_EQ(a.outline, job.plan.groups[0].rooms[0].outline);
  EXPECT_EQ(a.along.size(), 3u);
  // The edge is the outline's greatest y: lines every 2 ft back from 10 ft.
  EXPECT_EQ(a.origin, L{10 * ft});
  // Back from 10 ft the lines fall at 8, 6, 4 and 2 ft. Those at 10 ft and 0 are the room's own
  // edges and are left out.
  EXPECT_EQ(a.across, (Segments{{{0, 2 * ft}, {12 * ft, 2 * ft}},
                                {{0, 4 * ft}, {12 * ft, 4 * ft}},
                                {{0, 6 * ft}, {12 * ft, 6 * ft}},
                                {{0, 8 * ft}, {12 * ft, 8 * ft}}}));
  EXPECT_EQ(grid.room("A"), &grid.grids[0]);
  // Room names are matched exactly, including case.
  EXPECT_EQ(grid.room("a"), nullptr);
}

TEST(PatternGrid, RoomsSharingAGroupCountFromItsZeroPoint) {
  Job job({{"A", box(0, 0, 12 * ft, 5 * ft)}, {"B", box(0, 5 * ft, 12 * ft, 10 * ft)}});
  // B's piece comes 1 ft into its drop after a head trim of 8: its length lines move with it.
  job.laid.groups[1].along = {L{ft}};
  job.laid.rooms[1].pieces[0].offset = L{8};
  PatternGrid grid = job.grid();
  ASSERT_EQ(grid.grids.size(), 2u);
  for (const RoomGrid& g : grid.grids) {
    EXPECT_FALSE(g.alone) << g.room;
    EXPECT_EQ(g.origin, L{7}) << g.room;  // the plan origin's y
  }
  // Counting 2 ft steps from 7, the line at 4 ft + 7 is below B's floor of 5 ft and the one at 10
  // ft + 7 is above its top, which leaves two.
  EXPECT_EQ(grid.grids[1].across, (Segments{{{0, 6 * ft + 7}, {12 * ft, 6 * ft + 7}},
                                            {{0, 8 * ft + 7}, {12 * ft, 8 * ft + 7}}}));
  // The length lines count from where the pattern starts for this piece: the 1 ft along the drop
  // plus the trim of 8 put that 200 units before the piece's edge. The lines come at 376, 952,
  // 1528 and 2104, so a fourth one fits within the 2304 of 12 ft.
  const std::int64_t head = -(ft + 8);
  EXPECT_EQ(grid.grids[1].along, (Segments{{{head + 3 * ft, 5 * ft}, {head + 3 * ft, 10 * ft}},
                                           {{head + 6 * ft, 5 * ft}, {head + 6 * ft, 10 * ft}},
                                           {{head + 9 * ft, 5 * ft}, {head + 9 * ft, 10 * ft}},
                                           {{head + 12 * ft, 5 * ft}, {head + 12 * ft, 10 * ft}}}));
  // A grid of its own counts from the roll's edge again.
  job::RoomLayout own = job::RoomLayout::make("B");
  // Only B asks for its own grid, and A must keep counting from the shared zero point.
  own.pattern = job::GridFrom::own;
  job.saved.rooms.push_back(own);
  grid = job.grid();
  EXPECT_EQ(grid.grids[1].origin, L{10 * ft});
  EXPECT_EQ(grid.grids[0].origin, L{7});
}

TEST(PatternGrid, NoGridWithoutAPatternedRoll) {
  const Job base({{"A", box(0, 0, 12 * ft, 10 * ft)}});
  struct Case {
    const char* name;
    void (*change)(Job&);
  };
  // Each entry spoils one thing in a job that otherwise yields a grid. The first changes nothing,
  // because the missing layout is not part of Job; the loop recognises the case by its name and
  // passes nullopt.
  const Case cases[] = {
      {"no saved layout", [](Job&) {}},
      {"plain product", [](Job& j) { j.saved.products[0].match = job::Match::none; }},
      {"no length repeat on the roll", [](Job& j) { j.laid.settings.repeat = L{0}; }},
      {"a flight", [](Job& j) { j.laid.rooms[0].flight = layout::FlightLay{}; }},
      {"not on the plan", [](Job& j) { j.laid.rooms[0].at.reset(); }},
      {"a room index past the group", [](Job& j) { j.laid.rooms[0].at->second = 4; }},
      {"no drop cuts the piece", [](Job& j) { j.laid.groups.clear(); }},
      {"no outline", [](Job& j) { j.laid.rooms[0].pieces[0].shape.reset(); }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one change cannot hide the effect of the next.
    Job j = base;
    c.change(j);
    const std::optional<job::Layout> saved =
        std::string_view(c.name) == "no saved layout" ? std::nullopt : std::optional(j.saved);
    EXPECT_TRUE(PatternGrid::of(j.plan, {layout::rolls::Roll{0, j.laid}}, saved).grids.empty())
        << c.name;
  }
  // A roll without a product, or one past the products, is skipped.
  EXPECT_TRUE(PatternGrid::of(
                  base.plan,
                  {layout::rolls::Roll{std::nullopt, base.laid}, layout::rolls::Roll{1, base.laid}},
                  base.saved)
                  .grids.empty());
  // Without a width repeat only the length lines.
  Job narrow = base;
  // Also shows that the base job does yield a grid, so the empty results above come from their
  // changes.
  narrow.saved.products[0].width_repeat.reset();
  const PatternGrid g = narrow.grid();
  ASSERT_EQ(g.grids.size(), 1u);
  EXPECT_EQ(g.grids[0].width_repeat, L{0});
  EXPECT_TRUE(g.grids[0].across.empty());
  EXPECT_EQ(g.grids[0].along.size(), 3u);
}

Segments moved(const Segments& s, std::int64_t dx, std::int64_t dy) {
  Segments out;
  for (const auto& [a, b] : s) out.push_back({{a.x + dx, a.y + dy}, {b.x + dx, b.y + dy}});
  return out;
}

// lines_on carries stored lines over to a later state of the plan. It works only while the room's
// outline is the stored one shifted as a whole.
TEST(PatternGrid, LinesFollowAMovedRoomButNotAReshapedOne) {
  Job job({{"A", box(0, 0, 12 * ft, 10 * ft)}});
  const PatternGrid grid = job.grid();
  const RoomGrid& a = grid.grids.at(0);
  // The length lines come first and the width lines after them, and lines_on keeps that order.
  Segments both = a.along;
  both.insert(both.end(), a.across.begin(), a.across.end());
  EXPECT_EQ(grid.lines_on(job.plan, L{0}), both);

  plan::Plan moved_plan = job.plan;
  for (View& p : moved_plan.groups[0].rooms[0].outline) p = {p.x + 100, p.y - 30};
  EXPECT_EQ(grid.lines_on(moved_plan, L{1}), moved(both, 100, -30));
  // A shortest repeat over 2 ft leaves out the 2 ft width lines; one over 3 ft the 3 ft length
  // lines, but not width lines of a longer repeat.
  EXPECT_EQ(grid.lines_on(moved_plan, L{2 * ft + 1}), moved(a.along, 100, -30));
  // Only the recorded repeat changes and the stored lines stay as they were, so this shows that
  // the filter reads the field and does not measure the spacing.
  PatternGrid wide = grid;
  wide.grids[0].width_repeat = L{4 * ft};
  EXPECT_EQ(wide.lines_on(moved_plan, L{3 * ft + 1}), moved(a.across, 100, -30));
  EXPECT_TRUE(wide.lines_on(moved_plan, L{4 * ft + 1}).empty());

  plan::Plan reshaped = job.plan;
  auto& outline = reshaped.groups[0].rooms[0].outline;
  // The new point lies on the straight edge between the first two corners, so the room covers the
  // same area. The differing number of points alone is enough to drop the lines.
  outline.insert(outline.begin() + 1, View{6 * ft, 0});
  EXPECT_TRUE(grid.lines_on(reshaped, L{1}).empty());
  plan::Plan stretched = job.plan;
  // A single corner off by one unit is no longer a plain shift.
  stretched.groups[0].rooms[0].outline[1].x += 1;
  EXPECT_TRUE(grid.lines_on(stretched, L{1}).empty());
  plan::Plan gone = job.plan;
  gone.groups[0].rooms[0].id = "Z";
  EXPECT_TRUE(grid.lines_on(gone, L{1}).empty());
  EXPECT_TRUE(PatternGrid{}.lines_on(job.plan, L{1}).empty());
}

// The pattern goes in after the leading grid, fill and plank line and before the wall, at index 3.
// The fill behind the wall must not draw it further back in the list.
TEST(PatternGrid, AddedOverFloorsAndUnderTheRest) {
  using plan::draw::Item;
  using plan::draw::Stroke;
  plan::draw::Drawing drawing;
  drawing.items = {Item::Grid{16}, Item::Fill{{{0, 0}, {1, 0}, {1, 1}}, {}},
                   Item::Line{{0, 0}, {1, 1}, Stroke::Plank},
                   Item::Line{{0, 0}, {2, 2}, Stroke::Wall},
                   Item::Fill{{{0, 0}, {1, 0}, {1, 1}}, {}}};
  const plan::draw::Drawing before = drawing;
  // With no lines to add, the drawing must stay exactly as it was.
  add_pattern(drawing, {});
  EXPECT_EQ(drawing, before);
  add_pattern(drawing, {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}});
  ASSERT_EQ(drawing.items.size(), 7u);
  EXPECT_EQ(drawing.items[3], Item(Item::Line{{1, 2}, {3, 4}, Stroke::Pattern}));
  EXPECT_EQ(drawing.items[4], Item(Item::Line{{5, 6}, {7, 8}, Stroke::Pattern}));
  EXPECT_EQ(drawing.items[5], before.items[3]);
  EXPECT_EQ(drawing.items[6], before.items[4]);
}

}  // namespace
}  // namespace report::pattern
