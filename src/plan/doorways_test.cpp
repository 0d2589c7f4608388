/*
 * Runs the doorway checks on small plans built in code, mostly two rooms side by side whose
 * doorways differ in where they sit along the shared wall. Tables of cases compare whole results,
 * so the order of findings and doors counts as well as their content. For a crowded plan the
 * expected answers come from a plain search that compares every opening with every other.
 * Landings, the open floor check and the wording have tests of their own.
 */
#include "plan/doorways.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"

namespace {

using plan::RoomRef;
using plan::View;

// The corner order makes the right side run from y 0 to 1920 and the closing left side from 1920
// back to 0; the sides expected in the tests are written in those directions.
plan::RoomShape doorways_rect(std::string name, std::int64_t x0, std::int64_t x1) {
  plan::RoomShape room;
  room.id = name;
  room.name = std::move(name);
  room.outline = {{x0, 0}, {x1, 0}, {x1, 1920}, {x0, 1920}};
  return room;
}

// A 3'0 doorway on a vertical wall at x, from y to y + 576.
plan::OpeningShape doorway(std::int64_t x, std::int64_t y, std::int64_t inward_x) {
  plan::OpeningShape o;
  o.ends = std::pair{View{x, y}, View{x, y + 576}};
  o.middle = View{x, y + 288};
  // Points into the room that owns the doorway, so it is negative on a right wall and positive on
  // a left one. A landing moves the ends the opposite way.
  o.inward = {inward_x, 0};
  o.width = units::Length{576};
  return o;
}

// Room A (group 0) and room B (group 1) with a wall between them, A's doorways on its right wall
// and B's on its left, at the given places along the wall.
plan::Plan doorways_two_rooms(const std::vector<std::int64_t>& in_a,
                              const std::vector<std::int64_t>& in_b, bool a_stairs = false,
                              bool b_stairs = false) {
  plan::Plan p;
  // Must equal the gap between the rooms, 1984 - 1920. At 60, say, A's moved ends would fall short
  // of B's left side.
  p.wall = units::Length{64};
  plan::RoomShape a = doorways_rect("A", 0, 1920), b = doorways_rect("B", 1984, 3904);
  for (auto y : in_a) a.openings.push_back(doorway(1920, y, -1024));
  for (auto y : in_b) b.openings.push_back(doorway(1984, y, 1024));
  if (a_stairs) a.flight = plan::stairs::FlightShape{};
  if (b_stairs) b.flight = plan::stairs::FlightShape{};
  p.groups.resize(2);
  p.groups[0].rooms.push_back(std::move(a));
  p.groups[1].rooms.push_back(std::move(b));
  return p;
}

using Doors = std::vector<std::pair<RoomRef, std::size_t>>;
constexpr RoomRef A{0, 0}, B{1, 0};

// Each doorway is 576 long. Places 200 and 1160 give 200..776 and 1160..1736, 384 apart, so they
// are a finding; 500 and 900 share 900..1076 and are not. 500 and 1076 meet only at the point
// 1076, which is no overlap, so they are still two doorways. Doors are listed by opening index,
// not by place along the wall.
TEST(TwoDoorways, DoorwaysOnOneWallThatDontLineUp) {
  const struct {
    const char* what;
    plan::Plan plan;
    std::vector<plan::TwoDoorways> found;
  } cases[] = {
      {"no doorways", doorways_two_rooms({}, {}), {}},
      {"lined up across the wall", doorways_two_rooms({500}, {500}), {}},
      {"overlapping for part of their width", doorways_two_rooms({500}, {900}), {}},
      {"two feet apart", doorways_two_rooms({200}, {1160}), {{Doors{{A, 0}, {B, 0}}, {A, B}}}},
      {"three on one wall, none lined up",
       doorways_two_rooms({1300, 100}, {700}),
       {{Doors{{A, 0}, {A, 1}, {B, 0}}, {A, B}}}},
      {"touching end to end only",
       doorways_two_rooms({500}, {1076}),
       {{Doors{{A, 0}, {B, 0}}, {A, B}}}},
      {"stairs beyond the wall", doorways_two_rooms({200}, {1160}, false, true), {}},
      {"a doorway of stairs", doorways_two_rooms({200}, {1160}, true, false), {}},
      {"one room only has a doorway", doorways_two_rooms({500}, {}), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plan::two_doorways(c.plan), c.found) << c.what;
  }
}

TEST(SameDoorways, DoorwaysThatLineUpAcrossTheWallAreOneDoorway) {
  using Same = std::vector<plan::SameDoorway>;
  const struct {
    const char* what;
    plan::Plan plan;
    Same found;
  } cases[] = {
      {"lined up across the wall", doorways_two_rooms({500}, {500}), Same{{{A, 0}, {B, 0}}}},
      {"overlapping for part of their width", doorways_two_rooms({500}, {900}),
       Same{{{A, 0}, {B, 0}}}},
      {"two feet apart", doorways_two_rooms({200}, {1160}), {}},
      {"two of each, the second pair lined up", doorways_two_rooms({100, 1300}, {700, 1300}),
       Same{{{A, 1}, {B, 1}}}},
      {"one room only has a doorway", doorways_two_rooms({500}, {}), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::same_doorways(c.plan), c.found) << c.what;
}

TEST(TwoDoorways, OneFindingPerPairOfRoomsInOrderOfRooms) {
  // Room C (group 0, room 1) to the left of A, with a doorway off A's left wall: the findings
  // come out sorted by their rooms whatever order they were found in.
  plan::Plan p = doorways_two_rooms({200}, {1160});
  p.groups[0].rooms[0].openings.push_back(doorway(0, 100, 1024));
  plan::RoomShape c = doorways_rect("C", -3904, -64);
  c.openings.push_back(doorway(-64, 1000, -1024));
  p.groups[0].rooms.push_back(std::move(c));
  std::swap(p.groups[0].rooms[0], p.groups[0].rooms[1]);  // C is room 0, A room 1
  const RoomRef a{0, 1}, cc{0, 0};
  const std::vector<plan::TwoDoorways> want = {
      {Doors{{cc, 0}, {a, 1}}, {cc, a}},
      {Doors{{a, 0}, {B, 0}}, {a, B}},
  };
  EXPECT_EQ(plan::two_doorways(p), want);
}

// The doorway checks as every opening against every side and every other opening, to hold the
// filed search to.
struct AllPairs {
  // Openings without ends get no entry, so a place in `entries` can differ from the opening's
  // index, which is kept in `opening`.
  struct Entry {
    RoomRef room;
    std::size_t opening;
    View a, b;
    std::optional<plan::Landing> landing;
  };
  std::vector<Entry> entries;

  // Entries go in by group, room and opening, the plan order that same() relies on. Landings come
  // from plan::landing itself, so this checks the search, not the landing.
  explicit AllPairs(const plan::Plan& p) {
    const auto sides = plan::room_sides(p.groups);
    for (std::size_t g = 0; g < p.groups.size(); ++g)
      for (std::size_t r = 0; r < p.groups[g].rooms.size(); ++r)
        for (std::size_t o = 0; o < p.groups[g].rooms[r].openings.size(); ++o) {
          const plan::OpeningShape& op = p.groups[g].rooms[r].openings[o];
          if (!op.ends) continue;
          entries.push_back({{g, r},
                             o,
                             op.ends->first,
                             op.ends->second,
                             plan::landing(sides, {g, r}, op, p.wall)});
        }
  }
  static bool on_side(std::pair<View, View> s, View x) {
    return plan::on_line(s.first, s.second, x) && std::min(s.first.x, s.second.x) <= x.x &&
           x.x <= std::max(s.first.x, s.second.x) && std::min(s.first.y, s.second.y) <= x.y &&
           x.y <= std::max(s.first.y, s.second.y);
  }
  // Compares against the moved ends, as those lie on the other room's wall line. Both spans need
  // length, since two equal points define no line.
  static bool lands_on(const plan::Landing& l, View a, View b) {
    const auto [p, q] = l.at;
    return p != q && a != b && plan::on_line(p, q, a) && plan::on_line(p, q, b) &&
           plan::overlap_along(a, b, p, q);
  }
  // One landing of the two is enough, which makes the answer the same both ways round. An angled
  // doorway has no landing and can match only through the other's.
  static bool lines_up(const Entry& p, const Entry& q) {
    if (q.room == p.room) return false;
    if (p.landing && p.landing->room == q.room && lands_on(*p.landing, q.a, q.b)) return true;
    return q.landing && q.landing->room == p.room && lands_on(*q.landing, p.a, p.b);
  }
  std::vector<plan::SameDoorway> same() const {
    std::vector<plan::SameDoorway> out;
    for (std::size_t i = 0; i < entries.size(); ++i)
      for (std::size_t j = i + 1; j < entries.size(); ++j)
        if (lines_up(entries[i], entries[j]))
          out.push_back(
              {{entries[i].room, entries[i].opening}, {entries[j].room, entries[j].opening}});
    return out;
  }
  // Each unmatched doorway with a landing looks for unmatched ones on the side it landed on. A
  // pair can turn up from both ends, so findings are keyed by their rooms, lower first, and a door
  // already listed isn't added again.
  std::vector<plan::TwoDoorways> two(const plan::Plan& p) const {
    const auto stairs = [&](RoomRef r) {
      return p.groups[r.first].rooms[r.second].flight.has_value();
    };
    // Filled for all entries first, because the loop below needs it for both doorways of a pair.
    // Stairs still count here: lining up with their doorway is a match.
    std::vector<bool> matched(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
      for (const Entry& q : entries) matched[i] = matched[i] || lines_up(entries[i], q);
    std::vector<plan::TwoDoorways> found;
    const auto add = [](Doors& doors, std::pair<RoomRef, std::size_t> d) {
      if (std::find(doors.begin(), doors.end(), d) == doors.end()) doors.push_back(d);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      if (matched[i] || !e.landing || stairs(e.landing->room) || stairs(e.room)) continue;
      for (std::size_t j = 0; j < entries.size(); ++j) {
        const Entry& u = entries[j];
        // Both ends of `u` must lie on the very side `e` landed on, which keeps out doorways on
        // the room's other walls. A `u` without a landing is accepted, but one that lands in a
        // third room is not.
        if (u.room != e.landing->room || matched[j] || !on_side(e.landing->side, u.a) ||
            !on_side(e.landing->side, u.b) || (u.landing && u.landing->room != e.room))
          continue;
        const std::pair key{std::min(e.room, u.room), std::max(e.room, u.room)};
        auto at = std::find_if(found.begin(), found.end(),
                               [&](const plan::TwoDoorways& f) { return f.rooms == key; });
        // Takes the iterator insert returns, since growing the vector may leave earlier ones
        // dangling.
        if (at == found.end()) at = found.insert(found.end(), plan::TwoDoorways{{}, key});
        add(at->doors, {e.room, e.opening});
        add(at->doors, {u.room, u.opening});
      }
    }
    for (auto& f : found) std::sort(f.doors.begin(), f.doors.end());
    std::sort(found.begin(), found.end(),
              [](const auto& l, const auto& r) { return l.rooms < r.rooms; });
    return found;
  }
};

// A crowded plan: 12 rooms in a row, two groups, walls between them, each wall with doorways from
// both sides, some lined up, some overlapping, some apart, one room of stairs and one doorway off
// the axes; and a long room under the row whose sides pass many squares.
TEST(TwoDoorways, ACrowdedPlanGivesTheAnswersOfEveryPairWalked) {
  plan::Plan p;
  p.wall = units::Length{64};
  p.groups.resize(2);
  for (std::int64_t i = 0; i < 12; ++i) {
    const std::int64_t x0 = i * 1984;
    plan::RoomShape room = doorways_rect(fmt::format("R{}", i), x0, x0 + 1920);
    // Each wall between two rooms: the doorways from either side lined up, overlapping, or one
    // from each far apart.
    const bool apart_right = (i + 1) % 3 == 2, apart_left = i % 3 == 2;
    // The wall between rooms i - 1 and i follows i % 3. At 0, both sides have doorways at 40 and
    // 1000. At 1, the right-hand room's are shifted by 250, so 290..866 overlaps 40..616. At 2,
    // each side has one, 40..616 against 1300..1876.
    for (std::int64_t k = 0; k < 2; ++k) {
      if (i < 11 && (k == 0 || !apart_right))
        room.openings.push_back(doorway(x0 + 1920, 40 + 960 * k, -1024));
      if (i > 0 && (k == 0 || !apart_left))
        room.openings.push_back(
            doorway(x0, apart_left ? 1300 : 40 + 960 * k + 250 * (i % 3), 1024));
    }
    // The wall between R4 and R5 has its doorways far apart, and stairs must silence that finding.
    // R1 with R2, R7 with R8 and R10 with R11 remain, the three asked for below.
    if (i == 5) room.flight = plan::stairs::FlightShape{};
    // Each round adds the right doorway first, so opening 1 is R7's left one, at 290. Without a
    // landing of its own, it matches through the landing of R6's doorway.
    if (i == 7) room.openings[1].inward = {-724, 724};
    p.groups[i < 6 ? 0 : 1].rooms.push_back(std::move(room));
  }
  plan::RoomShape under;
  under.id = under.name = "Under";
  under.outline = {{0, 1984}, {12 * 1984, 1984}, {12 * 1984, 4000}, {0, 4000}};
  // These span 300..876 from each room's left edge and share 476 with the 200..776 doorways added
  // below. R3 gets none, so the one facing it lands on a bare wall and gives no finding.
  for (std::int64_t k = 0; k < 12; ++k) {
    plan::OpeningShape o = doorway(0, 0, 0);
    o.ends = std::pair{View{k * 1984 + 300, 1984}, View{k * 1984 + 876, 1984}};
    o.inward = {0, 1024};
    under.openings.push_back(o);
  }
  p.groups[1].rooms.push_back(std::move(under));
  for (auto& g : p.groups)
    for (auto& r : g.rooms)
      if (r.id != "Under" && r.id != "R3")
        r.openings.push_back([&] {
          plan::OpeningShape o = doorway(0, 0, 0);
          o.ends = std::pair{View{r.outline[0].x + 200, 1920}, View{r.outline[0].x + 776, 1920}};
          o.inward = {0, -1024};
          return o;
        }());
  const AllPairs all(p);
  const auto two = plan::two_doorways(p);
  const auto same = plan::same_doorways(p);
  EXPECT_EQ(two, all.two(p));
  EXPECT_EQ(same, all.same());
  // The plan holds findings of both kinds.
  EXPECT_GE(two.size(), 3u);
  EXPECT_GE(same.size(), 5u);
}

// The ends move against `inward`: {-1024, 0} takes them from x 1920 to 1984, onto B's left side,
// with y unchanged. {1024, 0} takes them to 1856, inside A, where no other room has a side.
TEST(Landing, OnlyAcrossAWallOnAnAxis) {
  const plan::Plan p = doorways_two_rooms({}, {});
  const auto sides = plan::room_sides(p.groups);
  const struct {
    const char* what;
    std::pair<std::int64_t, std::int64_t> inward;
    bool has_ends;
    std::optional<plan::Landing> landing;
  } cases[] = {
      {"across to B",
       {-1024, 0},
       true,
       plan::Landing{{{1984, 500}, {1984, 1076}}, {{1984, 1920}, {1984, 0}}, B}},
      {"an angled wall", {-724, 724}, true, std::nullopt},
      {"no direction", {0, 0}, true, std::nullopt},
      {"pointing out of the room", {1024, 0}, true, std::nullopt},
      {"no ends", {-1024, 0}, false, std::nullopt},
  };
  for (const auto& c : cases) {
    plan::OpeningShape o = doorway(1920, 500, 0);
    o.inward = c.inward;
    if (!c.has_ends) o.ends.reset();
    EXPECT_EQ(plan::landing(sides, A, o, p.wall), c.landing) << c.what;
  }
}

TEST(Landing, AnAngledDoorwayReachesAFindingOnlyThroughTheOtherRoomsLanding) {
  plan::Plan p = doorways_two_rooms({500}, {500});
  p.groups[0].rooms[0].openings[0].inward = {-724, 724};
  // B's doorway lines up through its own landing, so both stay quiet...
  EXPECT_EQ(plan::two_doorways(p), std::vector<plan::TwoDoorways>{});
  // ...and when B's doorway lands on A's wall nowhere near A's, A's doorway is found by B's.
  p.groups[1].rooms[0].openings[0] = doorway(1984, 1200, 1024);
  // B's doorway, now 1200..1776, lands on A's right side clear of A's 500..1076. A's has no
  // landing, so the finding can come only from B's.
  EXPECT_EQ(plan::two_doorways(p),
            (std::vector<plan::TwoDoorways>{{Doors{{A, 0}, {B, 0}}, {A, B}}}));
}

TEST(NoWallAt, AnotherRoomsFloorRunningAlongTheSpan) {
  plan::Plan touching = doorways_two_rooms({}, {});
  for (auto& pt : touching.groups[1].rooms[0].outline) pt.x -= 64;  // B's left side on x = 1920
  plan::Plan stairs = touching;
  stairs.groups[1].rooms[0].flight = plan::stairs::FlightShape{};
  const plan::Plan apart = doorways_two_rooms({}, {});
  const struct {
    const char* what;
    const plan::Plan* plan;
    View a, b;
    std::optional<plan::Side> side;
  } cases[] = {
      {"floor on floor",
       &touching,
       {1920, 500},
       {1920, 1076},
       plan::Side{B, {1920, 1920}, {1920, 0}}},
      {"a span reaching past the side",
       &touching,
       {1920, 1800},
       {1920, 2500},
       plan::Side{B, {1920, 1920}, {1920, 0}}},
      {"a wall thickness apart", &apart, {1920, 500}, {1920, 1076}, std::nullopt},
      {"stairs", &stairs, {1920, 500}, {1920, 1076}, std::nullopt},
      {"end to end", &touching, {1920, 1920}, {1920, 2500}, std::nullopt},
      {"a span of no length", &touching, {1920, 500}, {1920, 500}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plan::no_wall_at(c.plan->groups, A, c.a, c.b), c.side) << c.what;
  }
  // The room's own sides never count.
  EXPECT_EQ(plan::no_wall_at(touching.groups, B, {1920, 500}, {1920, 1076}),
            (plan::Side{A, {1920, 0}, {1920, 1920}}));
}

// Braces in a name must come out unchanged; they would be read as fields if the name became part
// of the format string.
TEST(DoorwayWords, NamesGoInAsTheyAre) {
  EXPECT_EQ(plan::no_wall_words("Kitchen", "Hall {}"),
            "Kitchen has a door on open floor: no wall between it and Hall {}. Open floor needs "
            "no door.");
  EXPECT_EQ(plan::two_doorways_words("Den {0}", "Hall"),
            "Den {0} and Hall: two doorways on one wall. Same one?");
}

}  // namespace
