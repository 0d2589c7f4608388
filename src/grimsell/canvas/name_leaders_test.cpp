// The Plan view's room names set away from their rooms: none hangs on a leader that runs over
// another room's floor, which would read as naming that room, on the sample jobs and the
// benchmarks' grids at the zooms a user steps through, nor after a room is typed beside a closet.
#include "grimsell/canvas/drawing.hpp"

#include "grimsell/canvas/samples_test_util.hpp"
#include "job/grid_testing.hpp"
#include "job/job.hpp"
#include "plan/build.hpp"
#include "plan/draw/name_leaders_testing.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"
#include "solve/solve.hpp"
#include "units/length.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Subject;

plan::draw::TextSize name_leaders_size(std::string_view text, const plan::draw::TextLook&) {
  return {static_cast<std::int64_t>(text.size()) * 8, 12};
}

plan::Plan name_leaders_plan(const job::Job& job) {
  const job::settings::Values values = job.values({});
  auto solved = solve::solve_with(job, values);
  EXPECT_TRUE(solved.has_value()) << job.case_;
  if (!solved) return {};
  return plan::plan_values(job, *solved, std::nullopt, values);
}

// The Plan view's drawing of the plan at the zoom, as a fresh canvas draws it.
std::vector<Item> name_leaders_drawn(const plan::Plan& plan, Fraction zoom) {
  auto measure = name_leaders_size;
  Caches caches;
  const DrawingAsk ask{.committed = plan, .revision = 1, .zoom = zoom, .measure = measure};
  return frame_drawing(ask, caches).drawing.items;
}

// Each pair of room names whose boxes share area, as "name and name".
std::vector<std::string> name_leaders_overlapping(const std::vector<Item>& items) {
  std::vector<const Label*> names;
  for (const Item& item : items)
    if (const Label* l = item.label(); l && l->subject.is<Subject::RoomName>()) names.push_back(l);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      if (plan::draw::Bx::of_label(*names[i]).overlaps(plan::draw::Bx::of_label(*names[j])))
        out.push_back(names[i]->text + " and " + names[j]->text);
  return out;
}

std::size_t name_leaders_count(const std::vector<Item>& items) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    if (const auto* line = items[i].as<Item::Line>();
        line && line->stroke.kind == plan::draw::Stroke::Kind::Leader && items[i + 1].label() &&
        items[i + 1].label()->subject.is<Subject::RoomName>())
      ++n;
  return n;
}

// The two-floor house's stairs and its master suite's closet and bath stood above the plan with
// their leaders down through the kitchen and the master bedroom.
TEST(PlanViewNames, NoNamesLeaderRunsOverAnotherRoomsFloor) {
  struct Case {
    std::string what;
    job::Job job;
    std::vector<Fraction> zooms;
  };
  std::vector<Case> cases;
  for (const std::string_view stem :
       {"2026-06-22_whole-house", "2026-09-22_stairs-hall", "2026-10-02_main-floor",
        "2026-10-20_bsmt", "2026-10-23_mbr", "2026-11-09_two-floors"})
    cases.push_back({std::string(stem),
                     test_samples::sample_job(stem).value_or(job::Job{}),
                     {{1, 8}, {1, 12}, {1, 16}, {1, 20}, {1, 24}, {1, 32}}});
  cases.push_back({"the 60-room grid", job::testing::grid(10, 6), {{1, 24}, {1, 52}}});
  cases.push_back({"the 240-room grid", job::testing::grid(20, 12), {{1, 52}}});
  std::size_t leaders = 0;
  for (const Case& c : cases) {
    const plan::Plan plan = name_leaders_plan(c.job);
    for (const Fraction& zoom : c.zooms) {
      SCOPED_TRACE(c.what + " at 1/" + std::to_string(zoom.second));
      const std::vector<Item> items = name_leaders_drawn(plan, zoom);
      EXPECT_EQ(plan::testing::names_led_over_floors(plan, items), std::vector<std::string>{});
      EXPECT_EQ(name_leaders_overlapping(items), std::vector<std::string>{});
      leaders += name_leaders_count(items);
    }
  }
  // Names are still led back to their rooms where that crosses no floor.
  EXPECT_GT(leaders, 0u);
}

// A room of 3'8 x 4'4 typed beside the two-floor house's walk-in closet, sharing its wall: the
// names about the closet, the new room's and its neighbours', keep their leaders off the master
// bedroom and every other floor, at every zoom a wheel steps to.
TEST(PlanViewNames, ARoomTypedBesideTheWalkInClosetLeadsOverNoOtherFloor) {
  plan::Editor e = test_samples::sample_editor("2026-11-09_two-floors");
  const plan::RoomShape* closet = nullptr;
  for (const plan::Group& g : e.plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.name == "Walk-in closet") closet = &r;
  ASSERT_NE(closet, nullptr);
  // Its floor's left side, a wall's thickness off.
  const std::int64_t x = std::ranges::min(closet->outline, {}, &plan::View::x).x - e.plan.wall.v;
  const std::int64_t y = std::ranges::min(closet->outline, {}, &plan::View::y).y;
  const auto id = e.draw_rect(x - 704, y, x, y + 832);
  ASSERT_TRUE(id.has_value());
  ASSERT_EQ(e.size_new(*id, units::Length{704}, units::Length{832}), std::nullopt);
  const auto typed = std::ranges::count_if(e.plan.groups, [&](const plan::Group& g) {
    return std::ranges::any_of(g.rooms, [&](const plan::RoomShape& r) { return r.id == *id; });
  });
  ASSERT_EQ(typed, 1);
  for (const Fraction& zoom :
       std::vector<Fraction>{{1, 8}, {1, 12}, {1, 16}, {1, 20}, {1, 24}, {1, 32}, {1, 40}}) {
    SCOPED_TRACE("1/" + std::to_string(zoom.second));
    const std::vector<Item> items = name_leaders_drawn(e.plan, zoom);
    EXPECT_EQ(plan::testing::names_led_over_floors(e.plan, items), std::vector<std::string>{});
    // Every room keeps its name on the screen, which has no note to count it in, and none hides
    // another: zoomed out, the closet's and the bath's names found no spot and were both set
    // straight above their rooms, side by side, over each other.
    EXPECT_EQ(name_leaders_overlapping(items), std::vector<std::string>{});
    for (const plan::Group& g : e.plan.groups)
      for (const plan::RoomShape& r : g.rooms) {
        if (r.name.empty()) continue;
        EXPECT_TRUE(std::ranges::any_of(items, [&](const Item& item) {
          const Label* l = item.label();
          return l && l->subject.is<Subject::RoomName>() && l->text.starts_with(r.name);
        })) << r.name;
      }
  }
}

}  // namespace
}  // namespace grimsell
