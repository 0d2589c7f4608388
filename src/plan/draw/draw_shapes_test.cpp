// The shapes of small plans as whole golden item lists (walls, floors, doors, stairs and start
// marks together), every shape builder driven with coordinates near the 64-bit limits and with
// degenerate rings, and every one of them on the plans of the program's sample jobs.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "plan/build.hpp"
#include "plan/draw/draw_doors.hpp"
#include "plan/draw/draw_fills.hpp"
#include "plan/draw/draw_golden_util.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/draw/draw_starts.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace {

using plan::View;
using plan::draw::Item;

// The ends of the 64-bit range, used below as coordinates, scales and wall thicknesses.
constexpr std::int64_t draw_shapes_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t draw_shapes_least = std::numeric_limits<std::int64_t>::min();

// Puts all the rooms into one group and leaves the rest of the plan at its defaults. A test that
// needs a hard floor adds it to the result itself.
plan::Plan draw_shapes_plan_of(std::vector<plan::RoomShape> rooms, std::int64_t wall = 96) {
  plan::Plan plan;
  plan.wall = units::Length{wall};
  plan.groups.emplace_back();
  plan.groups.back().rooms = std::move(rooms);
  return plan;
}

// Floors, walls, doorway bars and stairs in the order the drawing builders run them.
std::vector<Item> shapes(const plan::Plan& plan, std::int64_t num, std::int64_t den, bool thin) {
  std::vector<Item> items;
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& room : g.rooms) {
      const plan::draw::Ink ink = plan::draw::room_ink(plan, room.id);
      for (auto& ring : plan::draw::fill_rings(room))
        items.push_back(Item::Fill{std::move(ring), ink});
      // A room with a stair flight gets no planks even when its floor is hard, because its treads
      // are drawn instead.
      if (const plan::HardRoom* hard = plan.hard_of(room.id); hard != nullptr && !room.flight)
        plan::draw::planks(room, hard->lay, num, den, items);
    }
  plan::draw::walls(plan, num, den, thin, std::nullopt, items);
  const std::int64_t t = plan.wall.v;
  // A doorway bar is at least 8 page units thick but no thicker than the wall, unless the wall
  // band itself is. For a wall of 96, 8 page units are 64 at scale 1/8, while at 1/16 they would
  // be 128 and are held to 96.
  const std::int64_t band = std::max(plan::draw::wall_band(t, num, den, thin),
                                     std::min(t, plan::Scale{num, den}.world(8)));
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& room : g.rooms)
      for (const plan::OpeningShape& o : room.openings) plan::draw::door(o, band, items);
  plan::draw::stair_lines(plan, num, den, items);
  return items;
}

// The door takes 480 to 960 of the top wall and the window 384 to 768 of the right one. Their
// inward directions differ, down for the door and left for the window, so a golden list shows a
// mix-up of the two walls.
plan::RoomShape room_with_door_and_window() {
  plan::RoomShape room = plan::testing::rect("A", 0, 0, 1920, 1536);
  plan::OpeningShape door;
  door.wall_start = {0, 0};
  door.wall_end = {1920, 0};
  door.ends = std::pair(View{480, 0}, View{960, 0});
  // Must agree with the first end above, which is 480 from the wall's start.
  door.from_corner = units::Length{480};
  door.inward = {0, 1024};
  room.openings.push_back(door);
  plan::windows::WindowShape window;
  window.wall = {{1920, 0}, {1920, 1536}};
  window.ends = {{1920, 384}, {1920, 768}};
  window.width = units::Length{384};
  window.inward = {-1024, 0};
  room.windows.push_back(window);
  return room;
}

TEST(DrawnShapes, RectangleRoomWithADoorAndAWindow) {
  const plan::Plan plan = draw_shapes_plan_of({room_with_door_and_window()});
  // The same plan is drawn at two scales, once with full walls and once with the thin walls of a
  // sheet, each against its own golden list.
  plan::testing::expect_golden("rect_door_window_screen", shapes(plan, 1, 16, false));
  plan::testing::expect_golden("rect_door_window_sheet", shapes(plan, 1, 8, true));
}

TEST(DrawnShapes, LRoomWithAHoleFillsAroundItAndLaysPlanks) {
  plan::RoomShape room;
  room.id = "L";
  // The notch is the quarter where x and y are both over 768. The hole lies well inside the
  // remaining floor, so fills and planks must go round both.
  room.outline = {{0, 0}, {1536, 0}, {1536, 768}, {768, 768}, {768, 1536}, {0, 1536}};
  room.holes.push_back({{256, 256}, {512, 256}, {512, 512}, {256, 512}});
  plan::Plan plan = draw_shapes_plan_of({room});
  plan.hard.emplace_back();
  // Hard floors are looked up by room id, so without the same id the room would get no planks.
  plan.hard.back().id = "L";
  plan.hard.back().lay = job::Axis::x;
  plan::testing::expect_golden("l_room_hole_planks", shapes(plan, 1, 16, false));
}

TEST(DrawnShapes, TwoRoomsFacingAcrossAWallShareOneBandOnASheet) {
  // T = 96, and 3 page units are 24: one band 24 wide, 36 from each room, with end blocks.
  const plan::Plan plan = draw_shapes_plan_of(
      {plan::testing::rect("A", 0, 0, 960, 768), plan::testing::rect("B", 1056, 0, 2016, 768)});
  const auto items = shapes(plan, 1, 8, true);
  // The gap runs from x = 960 to 1056, and a band of 24 in its middle covers 996 to 1020. The
  // rings are compared point by point, so the first corner and the direction round the ring count
  // too.
  const std::vector<View> band{{996, 0}, {996, 768}, {1020, 768}, {1020, 0}};
  // Closes the top of the gap: as wide as the wall, 96, and as high as the band, 24, just above
  // the rooms' top edge.
  const std::vector<View> block{{960, -24}, {960, 0}, {1056, 0}, {1056, -24}};
  bool has_band = false, has_block = false;
  for (const Item& item : items)
    if (const auto* f = item.as<Item::Fill>()) {
      has_band = has_band || f->ring == band;
      has_block = has_block || f->ring == block;
    }
  EXPECT_TRUE(has_band);
  EXPECT_TRUE(has_block);
  plan::testing::expect_golden("facing_sheet", items);
}

TEST(DrawnShapes, StairFlightUnderItsLabelsGetsClippedTreadsAndASmallerHead) {
  plan::RoomShape room = plan::testing::rect("S", 0, 0, 576, 1920);
  plan::stairs::FlightShape flight;
  // Gives eleven treads, from 160 to 1760; the one at 1920 would lie on the room's own edge.
  for (std::int64_t y = 160; y < 1920; y += 160) flight.lines.push_back({{0, y}, {576, y}});
  flight.arrow = {{288, 80}, {288, 1840}};
  flight.head = {{{288, 1840}, {208, 1760}}, {{288, 1840}, {368, 1760}}};
  room.flight = flight;
  const plan::Plan plan = draw_shapes_plan_of({room});
  // Name and area leave a gap too short for the whole head but long enough for three quarters.
  std::vector<Item> items;
  for (auto [subject, y, hh] : {std::tuple(plan::draw::Subject(plan::draw::Subject::RoomName{0, 0}),
                                           std::int64_t{1500}, std::int64_t{345}),
                                std::tuple(plan::draw::Subject(plan::draw::Subject::RoomArea{0, 0}),
                                           std::int64_t{580}, std::int64_t{500})}) {
    plan::draw::Label label;
    label.subject = subject;
    label.text = "Stairs";
    label.centre = {288, y};
    label.half = {250, hh};
    items.push_back(Item::Text{label});
  }
  // The labels must be in the list by now, because the treads and the arrow are cut around them.
  // Their boxes cover y from 80 to 1080 and from 1155 to 1845, which leaves 75 free. With its tip
  // at 1152 a whole head, 80 high, would reach up to 1072 and into the area's box. At three
  // quarters it is 60 high and ends at 1092.
  plan::draw::stair_lines(plan, 1, 1, items);
  // The head touches the name's box at its tip only, which leaves it whole.
  const std::vector<std::string> head{"line stair-arrow (288, 1152) (228, 1092)",
                                      "line stair-arrow (288, 1152) (348, 1092)"};
  // The arrow head is added last, so its two lines are the end of the list.
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ((std::vector<std::string>{plan::testing::item_text(items[items.size() - 2]),
                                      plan::testing::item_text(items.back())}),
            head);
  plan::testing::expect_golden("stair_under_label", items);
}

TEST(DrawnShapes, StartMarkWithTheSwitchOffAndOn) {
  const plan::Plan plan = draw_shapes_plan_of({room_with_door_and_window()});
  for (const bool search : {false, true}) {
    std::vector<Item> items;
    plan::draw::walls(plan, 1, 8, true, std::nullopt, items);
    plan::RoomShape shown = plan.groups[0].rooms[0];
    plan::draw::Label name;
    // With the search on, this label makes the mark small. Its box starts 190 right of the corner
    // and 80 below it; the larger gap, 190, less 4 page units (32) is 158, under the limit of 32
    // page units (256).
    name.subject = plan::draw::Subject::RoomName{0, 0};
    name.text = "Den";
    name.centre = {340, 120};
    name.half = {150, 40};
    items.push_back(Item::Text{name});
    // The walls and the name are there for the search to read; the golden list keeps just what the
    // mark itself added.
    const std::size_t before = items.size();
    const auto spot = plan::draw::start_mark({0, 0}, {{1, 0}, {0, 1}}, 1, 8, search,
                                             std::span<const View>(shown.outline), items);
    std::vector<Item> mark(items.begin() + static_cast<std::ptrdiff_t>(before), items.end());
    mark.insert(mark.begin(), Item::Circle{spot.at, spot.size});  // where and how big, first
    plan::testing::expect_golden(search ? "start_on" : "start_off", mark);
  }
}

// Every shape builder with points near the 64-bit limits and rings that hardly are rings: each
// must finish without a fault (the sanitizer build checks the arithmetic).
TEST(DrawnShapes, NearTheLimitsAndDegenerateRingsEveryBuilderFinishes) {
  // Two of these add up to one more than the greatest 64-bit value, so a plain sum of two
  // coordinates overflows although each one fits.
  const std::int64_t far = std::int64_t{1} << 62;
  // The order matters: from index 8 on a ring counts as huge below and runs at one scale only. A
  // new small ring belongs before the huge ones, and the index has to move with it.
  const std::vector<std::vector<View>> rings{
      {},
      {{5, 5}},
      {{0, 0}, {100, 0}},
      {{0, 0}, {0, 0}, {0, 0}},
      {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
      {{0, 0}, {100, 100}, {200, 200}},  // no area
      {{far, far}, {far + 500, far}, {far + 500, far + 500}, {far, far + 500}},
      {{-far, -far}, {-far + 500, -far}, {-far + 500, -far + 500}, {-far, -far + 500}},
      {{-far, -far}, {far, -far}, {far, far}, {-far, far}},
      {{draw_shapes_least, draw_shapes_least},
       {draw_shapes_most, draw_shapes_least},
       {draw_shapes_most, draw_shapes_most},
       {draw_shapes_least, draw_shapes_most}},
      {{draw_shapes_least, 0}, {draw_shapes_most, 1}, {draw_shapes_least, 2}},
      {{-far, far}, {far, -far}, {far, far}},
  };
  // In order: one to one, a page unit as large as 2 to the power 60, the greatest numerator, and a
  // scale with neither numerator nor denominator.
  const std::int64_t scales[][2] = {
      {1, 1}, {1, std::int64_t{1} << 60}, {draw_shapes_most, 1}, {0, 0}};
  for (std::size_t i = 0; i < rings.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& ring = rings[i];
    plan::RoomShape room;
    room.id = "R";
    room.outline = ring;
    // The same ring serves as outline, hole, closet and connector, so the builders meet it in each
    // of these parts.
    room.holes.push_back(ring);
    room.closets.push_back(ring);
    room.connectors.push_back(ring);
    plan::OpeningShape o;
    // An empty ring has no front or back to read, so the opening falls back to a wall of no length
    // at the origin.
    o.wall_start = ring.empty() ? View{} : ring.front();
    o.wall_end = ring.empty() ? View{} : ring.back();
    o.ends = std::pair(o.wall_start, o.wall_end);
    o.inward = {draw_shapes_least, draw_shapes_most};
    room.openings.push_back(o);
    plan::stairs::FlightShape flight;
    if (!ring.empty()) {
      flight.lines.push_back({ring.front(), ring.back()});
      flight.arrow = {ring.front(), ring.back()};
      // The second barb has no length, as both its ends are the same point.
      flight.head = {{ring.back(), ring.front()}, {ring.back(), ring.back()}};
    }
    room.flight = flight;
    const bool huge = i >= 8;  // spans the whole range: only at scales that keep the lines few
    for (const auto& [num, den] : scales) {
      // At a finer scale, lines spaced by page units across the whole range would be too many to
      // finish.
      if (huge && !(num == 1 && den == std::int64_t{1} << 60)) continue;
      const bool coarse = num == 1 && den == std::int64_t{1} << 60;
      for (const std::int64_t wall :
           {std::int64_t{0}, std::int64_t{96}, draw_shapes_least, draw_shapes_most}) {
        // A band as thick as the whole range is hatched line by line: only where lines are few.
        if (wall == draw_shapes_most && !coarse) continue;
        // The plain room B gives the odd room a neighbour, so the walls between two rooms are
        // worked out as well.
        const plan::Plan plan =
            draw_shapes_plan_of({room, plan::testing::rect("B", 0, 0, 100, 100)}, wall);
        std::vector<Item> items;
        plan::draw::walls(plan, num, den, false, std::nullopt, items);
        plan::draw::walls(plan, num, den, true, draw_shapes_most, items);
        plan::draw::door(o, wall, items);
        plan::draw::stair_lines(plan, num, den, items);
      }
      std::vector<Item> items;
      plan::draw::planks(room, std::nullopt, num, den, items);
      // A set lay is tried for the small rings only; the huge ones run without one, just above.
      if (!huge) plan::draw::planks(room, job::Axis::y, num, den, items);
      (void)plan::draw::outward(ring);
      // Each corner is tried in two opposite pairs of directions, with the search and without it.
      // No outline goes with the second call because an unsearched mark does not read it.
      for (View corner : ring) {
        plan::draw::start_mark(corner, {{1, 0}, {0, 1}}, num, den, true,
                               std::span<const View>(ring), items);
        plan::draw::start_mark(corner, {{-1, 0}, {0, -1}}, num, den, false, std::nullopt, items);
      }
    }
  }
}

}  // namespace

namespace plan {
namespace {

using solve::testing::sample;

constexpr auto& stems = solve::testing::sample_stems;

// Solves the job with its own values over default settings and builds the plan. A failed solve is
// recorded as a test failure, and the plan is then built from an empty solution, so the caller
// still gets a plan. ASSERT macros cannot be used here, since they need a function that returns
// nothing.
Plan built(const job::Job& job) {
  const job::settings::Values values = job.values(job::settings::Settings{});
  const auto solved = solve::solve_with(job, values);
  EXPECT_TRUE(solved.has_value()) << ::testing::PrintToString(
      solved ? std::vector<std::string>{} : solve::sentences(solved.error()));
  return plan_values(job, solved ? *solved : solve::Solved{}, std::nullopt, values);
}

// Every shape builder of the drawing runs on the sample jobs' plans, both placement paths, at a
// canvas and a sheet scale: each gives its shapes, and all of them lie near the plan's rooms.
TEST(PlanValues, SampleJobsDrawTheirShapes) {
  for (std::string_view stem : stems) {
    for (const bool flip : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", stem, flip));
      job::Job job = sample(stem);
      // The second round swaps the path: a job with a placement loses it and one without gets an
      // empty one, so both paths run for each sample.
      if (flip) {
        if (job.placement) {
          job.placement.reset();
        } else {
          job.placement.emplace();
        }
      }
      const Plan plan = built(job);
      std::int64_t lo_x = 0, lo_y = 0, hi_x = 0, hi_y = 0;
      // The first group with rooms sets the limits and later ones widen them. Starting from the
      // zeros instead would stretch the limits to the origin for a plan that lies elsewhere.
      bool first = true;
      for (const Group& g : plan.groups) {
        if (g.rooms.empty()) continue;
        lo_x = first ? g.bounds.first.x : std::min(lo_x, g.bounds.first.x);
        lo_y = first ? g.bounds.first.y : std::min(lo_y, g.bounds.first.y);
        hi_x = first ? g.bounds.second.x : std::max(hi_x, g.bounds.second.x);
        hi_y = first ? g.bounds.second.y : std::max(hi_y, g.bounds.second.y);
        first = false;
      }
      // The first scale is about 0.08, or 12.5 plan units to a page unit; the second is 20 to one,
      // with thin walls.
      for (const auto& [num, den, thin] : {std::tuple{5243, 65536, false}, {1, 20, true}}) {
        draw::Drawing drawing;
        draw::walls(plan, num, den, thin, std::nullopt, drawing.items);
        // Counted before anything else is added, so it shows that the walls alone gave shapes.
        const std::size_t walls = drawing.items.size();
        EXPECT_GT(walls, 0u);
        std::size_t rings = 0;
        for (const Group& g : plan.groups) {
          for (const RoomShape& room : g.rooms) {
            // The floor rings are counted but not added to the drawing, so they have no part in
            // the bounds checked below.
            rings += draw::fill_rings(room).size();
            draw::planks(room, job::Axis::x, num, den, drawing.items);
            for (const OpeningShape& o : room.openings) draw::door(o, plan.wall.v, drawing.items);
          }
          for (const StartMark& s : g.starts) {
            const RoomShape& room = g.rooms.at(s.room);
            // Comes after the walls and this group's doorway bars, because the search takes its
            // obstacles from the items already drawn.
            draw::start_mark(s.frame.at, {s.frame.x_axis, s.frame.y_axis}, num, den, true,
                             std::span<const View>(room.outline), drawing.items);
          }
        }
        draw::stair_lines(plan, num, den, drawing.items);
        EXPECT_GT(rings, 0u);
        const auto box = drawing.bounds();
        // A drawing may have no bounds, so this must stop the test before the box is read.
        ASSERT_TRUE(box.has_value());
        // Nothing strays more than a wall and a few feet beyond the rooms.
        const std::int64_t margin = 4 * 192;
        EXPECT_GE(box->first.x, lo_x - margin);
        EXPECT_GE(box->first.y, lo_y - margin);
        EXPECT_LE(box->second.x, hi_x + margin);
        EXPECT_LE(box->second.y, hi_y + margin);
      }
    }
  }
}

}  // namespace
}  // namespace plan
