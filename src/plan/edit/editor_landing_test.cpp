// Where a duplicated room and a room typed by its size land among the rooms already drawn: every
// neighbour they stand beside either shares one wall with them or stands clear by a foot between
// the two walls, never a sliver of a gap or two walls back to back.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/over.hpp"
#include "plan/snap_points.hpp"

namespace plan {
namespace {

using testing::open;
using testing::sample;

const char* const kMainFloor = "2026-10-02_main-floor";

struct Placed {
  std::string id;
  bool flight = false;
  std::vector<over::Rect> boxes;
};

std::vector<Placed> placed_rooms(const Editor& e) {
  std::vector<Placed> out;
  for (const Group& g : e.plan.groups) {
    if (!over::stands(g, 0, {})) continue;
    for (const RoomShape& r : g.rooms) {
      if (r.outline.empty()) continue;
      const over::Part part = over::Part::of(r);
      Placed p{r.id, r.flight.has_value(), {}};
      p.boxes = part.boxes() ? *part.boxes() : part.sure().cover;
      out.push_back(std::move(p));
    }
  }
  return out;
}

// Each room among `made` against every other room on the plan: where a box of one faces a box of
// the other across open floor (their spans overlap and no floor lies between), the gap between
// the two floors is one wall (floor to floor for stairs) or at least two walls and a foot; and no
// floor comes nearer another than a wall anywhere. Gives one sentence per fault.
std::vector<std::string> apart_faults(const Editor& e, const std::vector<std::string>& made) {
  const std::int64_t wall = e.plan.wall.v;
  const std::int64_t clear = 2 * wall + 192;
  const std::vector<Placed> rooms = placed_rooms(e);
  std::vector<over::Rect> all;
  for (const Placed& p : rooms) all.insert(all.end(), p.boxes.begin(), p.boxes.end());
  std::vector<std::string> faults;
  std::set<std::pair<std::string, std::string>> seen;
  for (const Placed& m : rooms) {
    if (std::ranges::find(made, m.id) == made.end()) continue;
    for (const Placed& o : rooms) {
      if (o.id == m.id) continue;
      if (!seen.insert(std::minmax(m.id, o.id)).second) continue;
      const bool stairs = m.flight || o.flight;
      const std::int64_t least = stairs ? 0 : wall;
      for (const over::Rect& a : m.boxes) {
        for (const over::Rect& b : o.boxes) {
          const std::int64_t gx = std::max(b.x0 - a.x1, a.x0 - b.x1);
          const std::int64_t gy = std::max(b.y0 - a.y1, a.y0 - b.y1);
          if (std::max(gx, gy) < least) {
            faults.push_back(fmt::format("{} and {}: {} apart", m.id, o.id, std::max(gx, gy)));
            continue;
          }
          if ((gx < 0) == (gy < 0)) continue;  // corner to corner: not beside each other
          const std::int64_t gap = gx < 0 ? gy : gx;
          if (gap == wall || gap >= clear || (stairs && gap == 0)) continue;
          // The open stretch between the two faces.
          const over::Rect between = gx < 0
                                         ? over::Rect{std::max(a.x0, b.x0), std::min(a.y1, b.y1),
                                                      std::min(a.x1, b.x1), std::max(a.y0, b.y0)}
                                         : over::Rect{std::min(a.x1, b.x1), std::max(a.y0, b.y0),
                                                      std::max(a.x0, b.x0), std::min(a.y1, b.y1)};
          if (std::ranges::any_of(all,
                                  [&](const over::Rect& r) { return over::overlap(r, between); })) {
            continue;
          }
          faults.push_back(fmt::format("{} and {}: {} apart", m.id, o.id, gap));
        }
      }
    }
  }
  return faults;
}

// The size box's room, `w` wide and `l` long about the pane's `middle` with its corner on whole
// inches of the frame, as the window draws it, then landed.
std::string typed(Editor& e, View middle, std::int64_t w, std::int64_t l) {
  const auto [x, y] = edit::frame_inch(e.plan, middle.x - w / 2, middle.y - l / 2, true, true);
  const auto made = e.draw_rect(x, y, x + w, y + l);
  EXPECT_TRUE(made);
  if (!made) return {};
  e.land_made_clear({*made});
  return *made;
}

// A drawn box by its stored corner texts, x right and y up from the plan's origin.
job::DrawnRoom box(std::string id, std::string name, std::string x0, std::string y0, std::string x1,
                   std::string y1) {
  job::DrawnRoom r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.corners = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return r;
}

job::Job main_floor_with(std::vector<job::DrawnRoom> rooms) {
  job::Job j = sample(kMainFloor);
  for (job::DrawnRoom& r : rooms) j.drawn->push_back(std::move(r));
  return j;
}

TEST(LandApart, RoomsDuplicatedTogetherShareAWallWithEachNeighbourOrStandAFootClear) {
  const struct {
    const char* name;
    job::DrawnRoom room_1;
  } cases[] = {
      // A 12'0 x 10'0 box typed above the Den: Dining's copy landed two walls from Dining.
      {"Room 1 above the Den", box("D1", "Room 1", "0'0", "24'4", "12'0", "34'4")},
      // A 3'0 x 4'0 box typed left of the Living room: Dining's copy landed 1'4 right of the
      // Living room, a sliver between their walls.
      {"Room 1 left of the Living room", box("D1", "Room 1", "-3'4", "-1'0", "-0'4", "3'0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e = open(main_floor_with({c.room_1}));
    const std::vector<std::string> copies = e.duplicate({"D1", "Dining"});
    ASSERT_EQ(copies, (std::vector<std::string>{"D2", "D3"}));
    EXPECT_EQ(apart_faults(e, copies), std::vector<std::string>{});
    EXPECT_EQ(e.undo_steps.size(), 1u) << "the landing belongs to the duplicate";
  }
}

TEST(LandApart, ABoxTypedByItsSizeSharesAWallWithEachNeighbourOrStandsAFootClear) {
  const struct {
    const char* name;
    std::vector<job::DrawnRoom> rooms;
    View middle;  // of the plan pane, where the size box puts the box
  } cases[] = {
      // It landed on the Living room's wall 10" from Room 2, a 2" void between two walls.
      {"under the Living room beside Room 2",
       {box("D1", "Room 1", "-3'4", "-1'0", "-0'4", "3'0"),
        box("D2", "Room 2", "-2'4", "-9'2", "0'8", "-5'2"),
        box("D3", "Room 3", "17'4", "-2'6", "29'0", "5'4")},
       {0, -192}},
      // It landed on the Living room's wall 6" right of the Den and the closet.
      {"right of the Den", {}, {2688, -3456}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e = open(main_floor_with(c.rooms));
    const std::string made = typed(e, c.middle, 576, 768);
    EXPECT_EQ(apart_faults(e, {made}), std::vector<std::string>{});
    EXPECT_EQ(e.undo_steps.size(), 1u);
  }
}

// The bounds of a room's floor on the plan.
over::Rect plan_bounds(const Editor& e, const std::string& id) {
  for (const Placed& p : placed_rooms(e)) {
    if (p.id != id) continue;
    over::Rect b = p.boxes.front();
    for (const over::Rect& r : p.boxes) {
      b = {std::min(b.x0, r.x0), std::min(b.y0, r.y0), std::max(b.x1, r.x1), std::max(b.y1, r.y1)};
    }
    return b;
  }
  ADD_FAILURE() << "no room " << id;
  return {};
}

TEST(LandApart, ABoxStaysWhereTheRuleLetsItAndMovesOffWhereItDoesnt) {
  using Spot = View (*)(const over::Rect& a, const over::Rect& b);
  const job::DrawnRoom a = box("A", "A", "0'0", "0'0", "12'0", "10'0");
  job::DrawnRoom stairs = box("S", "Stairs", "-8'0", "0'0", "-5'4", "5'8");
  stairs.flight = job::DrawnFlight{};
  stairs.flight->steps = 8;
  stairs.flight->tread = "0'8 1/2";
  stairs.flight->riser = "0'7";
  const struct {
    const char* name;
    std::vector<job::DrawnRoom> rooms;
    const char* by;  // the room the 3'0 x 4'0 box is put against
    Spot spot;       // its top left corner, from that room's bounds and A's
    bool stays;
  } cases[] = {
      {"sharing a wall",
       {a},
       "A",
       [](const auto& r, const auto&) {
         return View{r.x1 + 64, r.y0 + 192};
       },
       true},
      {"two walls back to back",
       {a},
       "A",
       [](const auto& r, const auto&) {
         return View{r.x1 + 128, r.y0 + 192};
       },
       false},
      {"a 2 inch void between the walls",
       {a},
       "A",
       [](const auto& r, const auto&) {
         return View{r.x1 + 160, r.y0 + 192};
       },
       false},
      {"a foot between the walls",
       {a},
       "A",
       [](const auto& r, const auto&) {
         return View{r.x1 + 320, r.y0 + 192};
       },
       true},
      {"the walls' corners a 2 inch void apart",
       {a},
       "A",
       [](const auto& r, const auto&) {
         return View{r.x1 + 160, r.y1 + 64};
       },
       false},
      {"the walls' corners touching",
       {a},
       "A",
       [](const auto& r, const auto&) {
         return View{r.x1 + 128, r.y1 + 64};
       },
       true},
      {"a wall's line carried on past a jog",
       {a},
       "A",
       [](const auto& r, const auto&) {
         return View{r.x1 + 64, r.y1 + 96};
       },
       true},
      // An 8" deep closet shares A's wall: the box beyond it faces the closet, not A.
      {"beyond a shallow closet",
       {a, box("B", "B", "12'4", "0'0", "13'0", "10'0")},
       "B",
       [](const auto& r, const auto&) {
         return View{r.x1 + 64, r.y0 + 192};
       },
       true},
      // A hole box 4" inside A's wall lies on A's floor: the box beside A faces A.
      {"beside a hole box near the wall",
       {a, box("H", "Hole", "10'8", "4'0", "11'8", "5'0")},
       "A",
       [](const auto& r, const auto&) {
         return View{r.x1 + 64, r.y0 + 192};
       },
       true},
      {"floor to floor with stairs",
       {a, stairs},
       "S",
       [](const auto& r, const auto&) {
         return View{r.x0 - 576, r.y0};
       },
       true},
      {"2 inches from stairs",
       {a, stairs},
       "S",
       [](const auto& r, const auto&) {
         return View{r.x0 - 576 - 32, r.y0};
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    job::Job j;
    j.drawn = c.rooms;
    Editor e = open(std::move(j));
    ASSERT_EQ(e.plan.wall.v, 64);
    const View at = c.spot(plan_bounds(e, c.by), plan_bounds(e, "A"));
    const auto made = e.draw_rect(at.x, at.y, at.x + 576, at.y + 768);
    ASSERT_TRUE(made);
    e.land_made_clear({*made});
    const over::Rect landed = plan_bounds(e, *made);
    EXPECT_EQ(landed.x0 == at.x && landed.y0 == at.y, c.stays);
    EXPECT_EQ(apart_faults(e, {*made}), std::vector<std::string>{});
  }
}

// Each drawn room of the samples duplicated alone and with the next one, and a 3'0 x 4'0 box
// typed with the view's middle on each room.
TEST(LandApart, TheSamplesCopiesAndTypedBoxesShareAWallOrStandAFootClear) {
  for (const char* name : {"2026-06-22_whole-house", "2026-09-22_stairs-hall", kMainFloor,
                           "2026-10-20_bsmt", "2026-10-23_mbr", "2026-11-09_two-floors"}) {
    SCOPED_TRACE(name);
    const job::Job j = sample(name);
    std::vector<std::vector<std::string>> picks;
    if (j.drawn) {
      for (std::size_t k = 0; k < j.drawn->size(); ++k) {
        picks.push_back({(*j.drawn)[k].id});
        if (k + 1 < j.drawn->size()) picks.push_back({(*j.drawn)[k].id, (*j.drawn)[k + 1].id});
      }
    }
    for (const auto& pick : picks) {
      SCOPED_TRACE(fmt::format("duplicating {}", fmt::join(pick, " and ")));
      Editor e = open(j);
      const std::vector<std::string> copies = e.duplicate(pick);
      EXPECT_EQ(copies.size(), pick.size());
      EXPECT_EQ(apart_faults(e, copies), std::vector<std::string>{});
    }
    const Editor first = open(j);
    for (const Placed& room : placed_rooms(first)) {
      SCOPED_TRACE(fmt::format("a box typed over {}", room.id));
      Editor e = open(j);
      const over::Rect b = plan_bounds(e, room.id);
      const std::string made = typed(e, {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}, 576, 768);
      EXPECT_EQ(apart_faults(e, {made}), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace plan
