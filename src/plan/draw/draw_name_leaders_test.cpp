// Room names set above their rooms never hang on a leader over another room's floor: such a spot
// is refused, a name with no spot left falls back as its drawing has it, and the quick ways of
// telling a spot refused land every name where trying each spot in full does.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/grid_testing.hpp"
#include "plan/build.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/draw/name_leaders_testing.hpp"
#include "plan/geometry.hpp"
#include "plan/test_util.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace {

using plan::View;
using plan::draw::Item;
using plan::draw::Label;
using plan::draw::NameReach;
using plan::draw::Subject;

// Room A, 400 square, its name 40 by 16 (its box padded by 8 in the search).
plan::RoomShape name_leaders_room() {
  plan::RoomShape r = plan::testing::rect("A", 0, 0, 400, 400);
  r.name = "Den";
  r.label_at = {200, 200};
  return r;
}

Label name_leaders_name(std::size_t room = 0) {
  Label l;
  l.text = "Den";
  l.half = {20, 8};
  l.subject = Subject::RoomName{0, room, true};
  return l;
}

// The name placed and, when it has one, its leader, as the drawings set them.
std::vector<Item> name_leaders_set(const plan::Plan& p, const Label& name) {
  std::vector<Item> items{Item(Item::Text{name})};
  plan::draw::lead_names(p, items, 1, 1);
  return items;
}

TEST(NameLeaders, ASpotWhoseLeaderRunsOverAnotherRoomsFloorIsRefused) {
  // B stands over the middle of A's top: every spot straight up or on the rows above is on B's
  // floor or leads down across it to A's label spot. The name goes to the first spot of the
  // rings whose leader passes B by, up left of it.
  const plan::Plan p =
      plan::testing::one_group({name_leaders_room(), plan::testing::rect("B", 150, -60, 250, 0)});
  const Label placed = plan::draw::name_above(p, {}, name_leaders_name(), 1, 1);
  EXPECT_EQ(placed.centre, (View{121, -32}));
  const std::vector<Item> items = name_leaders_set(p, placed);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], (Item(Item::Line{{141, -24}, {200, 200}, plan::draw::Stroke::Leader})));
  EXPECT_EQ(plan::testing::names_led_over_floors(p, items), std::vector<std::string>{});
}

TEST(NameLeaders, ALeaderAlongAnotherRoomsSideOnlyTouchesIt) {
  // B stands on A's top from x = 200 rightward, an upright box or an L; a name set over B,
  // 142 above A, leads down to A's label spot (200, 200): from straight above it, down B's left
  // side, it only touches B; from the name's box a unit to the right of that side it runs through
  // B, and from a unit to the left it passes B by.
  plan::RoomShape ell = plan::testing::rect("B", 200, -100, 300, 0);
  ell.outline = {{200, -100}, {300, -100}, {300, -50}, {250, -50}, {250, 0}, {200, 0}};
  for (const plan::RoomShape& b : {plan::testing::rect("B", 200, -100, 300, 0), ell}) {
    SCOPED_TRACE(b.outline.size());
    const plan::Plan p = plan::testing::one_group({name_leaders_room(), b});
    const Label label = name_leaders_name();
    const plan::draw::NamesAround around = plan::draw::NamesAround::of(
        p, {}, plan::draw::name_cell(label), plan::draw::name_mark_cell(label));
    for (const auto& [x, over] : {std::pair{200, false}, std::pair{221, true}, {179, false}}) {
      Label at = label;
      at.centre = {x, -150};
      EXPECT_EQ(around.leads_over_floor(p, at, 1, 1), over) << x;
      EXPECT_EQ(plan::testing::names_led_over_floors(p, name_leaders_set(p, at)).empty(), !over)
          << x;
    }
  }
}

TEST(NameLeaders, ANameWithNoSpotLeftFallsBackAsItsDrawingHasIt) {
  // A in a ring of rooms 10 off its sides that holds every spot the search reaches: each leader
  // from further out runs over one of them. With a text over A's inside, on the screen the name
  // takes the first spot clear of texts and lines that lies on a floor and hangs on no leader over
  // another's: straight above A in N, by A's top; on paper it is left off, to be counted. Without
  // the text paper takes a spot in A itself, clear of its sides.
  const plan::Plan p = plan::testing::one_group({
      name_leaders_room(),
      plan::testing::rect("N", -2000, -2000, 2400, -10),  // above, and over the corners
      plan::testing::rect("S", -2000, 410, 2400, 2400),   // below
      plan::testing::rect("W", -2000, -10, -10, 410),     // left
      plan::testing::rect("E", 410, -10, 2400, 410),      // right
  });
  const Label label = name_leaders_name();
  Label inside;
  inside.centre = {200, 200};
  inside.half = {195, 195};
  for (const bool covered : {true, false}) {
    SCOPED_TRACE(covered);
    std::vector<Item> items;
    if (covered) items.push_back(Item(Item::Text{inside}));
    const plan::draw::NamesAround around = plan::draw::NamesAround::of(
        p, items, plan::draw::name_cell(label), plan::draw::name_mark_cell(label));
    const auto screen =
        plan::draw::name_above_reaching(p, around, label, 1, 1, NameReach::anywhere);
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(screen->centre, (View{200, -27}));
    EXPECT_EQ(plan::draw::name_leader(p, {}, *screen, 1, 1), std::nullopt);
    EXPECT_EQ(plan::draw::name_above_reaching(p, around, label, 1, 1, NameReach::near),
              std::nullopt);
    const auto paper = plan::draw::name_above_reaching(p, around, label, 1, 1, NameReach::clear);
    if (covered) {
      EXPECT_EQ(paper, std::nullopt);
      continue;
    }
    ASSERT_TRUE(paper.has_value());
    EXPECT_TRUE(plan::holds(p.groups[0].rooms[0].outline, paper->centre));
    EXPECT_EQ(plan::draw::name_leader(p, {}, *paper, 1, 1), std::nullopt);
  }
}

TEST(NameLeaders, AWayIsPassedOverOnlyWhereEverySpotOnItIsRefused) {
  // A room F just above A's top; the name's leaders run to A's label spot (200, 200).
  const Label label = name_leaders_name();
  struct Case {
    const char* what;
    plan::RoomShape f;
    View spot, way;
    bool onward;
    std::optional<View> further;  // a spot on along the way, and whether it is refused
  };
  const Case cases[] = {
      // Straight up over F's middle: every leader from further up runs down x = 200 through F.
      {"up over F",
       plan::testing::rect("F", 180, -40, 220, -10),
       {200, -100},
       {0, -1024},
       true,
       View{200, -400}},
      // Up and right over F's right half: the leader from (250, -62) crosses F at x 242 to 246,
      // but the leaders from further out sweep to the right of it, (463, -275)'s past x 316.
      {"up right past F",
       plan::testing::rect("F", 230, -40, 260, -10),
       {270, -70},
       {724, -724},
       false,
       View{483, -283}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const plan::Plan p = plan::testing::one_group({name_leaders_room(), c.f});
    const plan::draw::NamesAround around = plan::draw::NamesAround::of(
        p, {}, plan::draw::name_cell(label), plan::draw::name_mark_cell(label));
    Label at = label;
    at.centre = c.spot;
    ASSERT_TRUE(around.leads_over_floor(p, at, 1, 1));
    ASSERT_EQ(around.refused_by, std::optional<std::size_t>{1});
    EXPECT_EQ(around.refused_onward(p, at, c.way), c.onward);
    at.centre = *c.further;
    EXPECT_EQ(around.leads_over_floor(p, at, 1, 1), c.onward);
  }
}

plan::Plan name_leaders_plan(const job::Job& job) {
  const job::settings::Values values = job.values({});
  auto solved = solve::solve_with(job, values);
  EXPECT_TRUE(solved.has_value());
  return solved ? plan::plan_values(job, *solved, std::nullopt, values) : plan::Plan{};
}

// Every room's name set above it in plan order, each a text the next keep clear of, through
// `around`; the rooms' area texts are the only texts before them.
std::vector<std::optional<Label>> name_leaders_all(const plan::Plan& p,
                                                   plan::draw::NamesAround around, Label name,
                                                   std::int64_t num, std::int64_t den,
                                                   NameReach reach) {
  std::vector<std::optional<Label>> out;
  for (std::size_t g = 0; g < p.groups.size(); ++g)
    for (std::size_t r = 0; r < p.groups[g].rooms.size(); ++r) {
      name.subject = Subject::RoomName{g, r, true};
      name.centre = p.groups[g].rooms[r].label_at;
      std::optional<Label> placed =
          plan::draw::name_above_reaching(p, around, name, num, den, reach);
      if (placed) around.add_box(plan::draw::Bx::of_label(*placed));
      out.push_back(std::move(placed));
    }
  return out;
}

TEST(NameLeaders, TheQuickRefusalsLandEveryNameWhereTryingEachSpotDoes) {
  // The grids crowd names out of their rooms at a small zoom, and on paper; the samples give
  // flights, closets and rooms of every shape.
  struct Case {
    std::string what;
    plan::Plan plan;
  };
  std::vector<Case> cases{{"the 60-room grid", name_leaders_plan(job::testing::grid(10, 6))},
                          {"the 240-room grid", name_leaders_plan(job::testing::grid(20, 12))}};
  for (const std::string_view stem : solve::testing::sample_stems)
    cases.push_back({std::string(stem), name_leaders_plan(solve::testing::sample(stem))});
  std::size_t refused = 0;
  for (const Case& c : cases) {
    std::vector<Item> areas;
    for (std::size_t g = 0; g < c.plan.groups.size(); ++g)
      for (std::size_t r = 0; r < c.plan.groups[g].rooms.size(); ++r) {
        Label area;
        area.subject = Subject::RoomArea{g, r};
        area.centre = c.plan.groups[g].rooms[r].label_at;
        area.half = {120, 40};
        areas.push_back(Item(Item::Text{area}));
      }
    // Names that fit by their rooms, and names wider than the grid's rooms, which only the rooms
    // on the plan's edges can lead out to.
    for (const auto& [den, half] :
         {std::pair{4, std::pair{60, 20}}, std::pair{16, std::pair{240, 80}},
          std::pair{16, std::pair{1400, 300}}})
      for (const NameReach reach : {NameReach::anywhere, NameReach::clear, NameReach::near}) {
        SCOPED_TRACE(c.what + " at 1/" + std::to_string(den) + " " + std::to_string(half.first) +
                     " reach " + std::to_string(static_cast<int>(reach)));
        const std::int64_t num = 1;
        Label name;
        name.text = "Room";
        name.half = half;
        plan::draw::NamesAround quick = plan::draw::NamesAround::of(
            c.plan, areas, plan::draw::name_cell(name), plan::draw::name_mark_cell(name));
        plan::draw::NamesAround full = quick;
        full.tell_refused = false;
        const auto a = name_leaders_all(c.plan, quick, name, num, den, reach);
        const auto b = name_leaders_all(c.plan, full, name, num, den, reach);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
          ASSERT_EQ(a[i], b[i]) << "name " << i;
          refused += !a[i].has_value();
        }
      }
  }
  // Names with no spot left are many, so the quick ways were taken.
  EXPECT_GT(refused, 100u);
}

}  // namespace
