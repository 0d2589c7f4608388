#include "plan/doorways.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan {

namespace {

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();

std::int64_t moved_by(std::int64_t v, std::int64_t by, bool back) {
  std::int64_t out = 0;
  if (back ? __builtin_sub_overflow(v, by, &out) : __builtin_add_overflow(v, by, &out)) {
    return (by < 0) != back ? least : most;
  }
  return out;
}

// Whether x lies on the side p-q: on its line and within its box, bounds included.
bool on_side(View p, View q, View x) {
  return on_line(p, q, x) && std::min(p.x, q.x) <= x.x && x.x <= std::max(p.x, q.x) &&
         std::min(p.y, q.y) <= x.y && x.y <= std::max(p.y, q.y);
}

// A reference that points at no room counts as no stairs.
bool doorways_is_stairs(const std::vector<Group>& groups, RoomRef r) {
  if (r.first >= groups.size() || r.second >= groups[r.first].rooms.size()) return false;
  return groups[r.first].rooms[r.second].flight.has_value();
}

struct Entry {
  RoomRef room{};
  std::size_t opening = 0;
  View a{};
  View b{};
  std::optional<Landing> landing{};
};

// Whether the landing of one doorway lies along the other doorway (of the landing's room) for a
// positive length.
bool lands_on(const Landing& l, View a, View b) {
  const auto [p, q] = l.at;
  return p != q && a != b && on_line(p, q, a) && on_line(p, q, b) && overlap_along(a, b, p, q);
}

// Whether two doorways of different rooms line up across the wall between them.
bool lines_up(const Entry& p, const Entry& q) {
  if (q.room == p.room) return false;
  if (p.landing && p.landing->room == q.room && lands_on(*p.landing, q.a, q.b)) return true;
  return q.landing && q.landing->room == p.room && lands_on(*q.landing, p.a, p.b);
}

// The first side of another room under both ends of `at`, among all the sides or, when they are
// filed, those filed where the first end lies: a side whose box holds a point is filed in that
// point's square, and the filed places come in list order.
std::optional<Landing> landing_among(const std::vector<Side>& sides, const SideSquares* filed,
                                     RoomRef room, View p1, View p2) {
  const auto lands = [&](const Side& s) {
    return s.room != room && on_side(s.a, s.b, p1) && on_side(s.a, s.b, p2);
  };
  if (filed && !near_limits(p1)) {
    for (const std::size_t i : filed->near(p1, p1))
      if (lands(sides[i])) return Landing{{p1, p2}, {sides[i].a, sides[i].b}, sides[i].room};
    return std::nullopt;
  }
  for (const Side& s : sides)
    if (lands(s)) return Landing{{p1, p2}, {s.a, s.b}, s.room};
  return std::nullopt;
}

std::optional<Landing> landing_of(const std::vector<Side>& sides, const SideSquares* filed,
                                  RoomRef room, const OpeningShape& opening, units::Length wall) {
  if (!opening.ends) return std::nullopt;
  const auto [nx, ny] = opening.inward;
  if ((nx != 0) == (ny != 0)) return std::nullopt;
  // The normal points into the opening's own room: the wall and the room beyond lie the other
  // way.
  const auto moved = [&](View p) {
    if (nx != 0) return View{moved_by(p.x, wall.v, nx > 0), p.y};
    return View{p.x, moved_by(p.y, wall.v, ny > 0)};
  };
  return landing_among(sides, filed, room, moved(opening.ends->first), moved(opening.ends->second));
}

// The openings with ends, in plan order, each with where it lands across its wall.
std::vector<Entry> entries_of(const Plan& plan) {
  const auto& groups = plan.groups;
  const std::vector<Side> sides = room_sides(groups);
  std::optional<SideSquares> filed;
  if (sides_boxed(sides)) filed.emplace(sides);
  std::vector<Entry> entries;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      const auto& openings = groups[g].rooms[r].openings;
      for (std::size_t o = 0; o < openings.size(); ++o) {
        if (!openings[o].ends) continue;
        entries.push_back(
            {{g, r},
             o,
             openings[o].ends->first,
             openings[o].ends->second,
             landing_of(sides, filed ? &*filed : nullptr, {g, r}, openings[o], plan.wall)});
      }
    }
  }
  return entries;
}

// The entries by their room and by the room they land in, each list in entry order: an entry
// lines up only with one of its landing's room, or with one landing in its own room.
struct EntriesBy {
  std::map<RoomRef, std::vector<std::size_t>> room;
  std::map<RoomRef, std::vector<std::size_t>> landing;

  explicit EntriesBy(const std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      room[entries[i].room].push_back(i);
      if (entries[i].landing) landing[entries[i].landing->room].push_back(i);
    }
  }
  static const std::vector<std::size_t>& of(const std::map<RoomRef, std::vector<std::size_t>>& by,
                                            RoomRef r) {
    static const std::vector<std::size_t> none;
    const auto at = by.find(r);
    return at == by.end() ? none : at->second;
  }
  // Every entry that may line up with entry `i`, ascending, each once.
  std::vector<std::size_t> partners(const std::vector<Entry>& entries, std::size_t i) const {
    const Entry& p = entries[i];
    std::vector<std::size_t> out = of(landing, p.room);
    if (p.landing) {
      const std::vector<std::size_t>& there = of(room, p.landing->room);
      out.insert(out.end(), there.begin(), there.end());
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }
};

void add_once(std::vector<std::pair<RoomRef, std::size_t>>& doors,
              std::pair<RoomRef, std::size_t> door) {
  if (std::find(doors.begin(), doors.end(), door) == doors.end()) doors.push_back(door);
}

}  // namespace

std::optional<Landing> landing(const std::vector<Side>& sides, RoomRef room,
                               const OpeningShape& opening, units::Length wall) {
  return landing_of(sides, nullptr, room, opening, wall);
}

std::vector<SameDoorway> same_doorways(const Plan& plan) {
  const std::vector<Entry> entries = entries_of(plan);
  const EntriesBy by(entries);
  std::vector<SameDoorway> out;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (const std::size_t j : by.partners(entries, i)) {
      if (j > i && lines_up(entries[i], entries[j]))
        out.push_back(
            {{entries[i].room, entries[i].opening}, {entries[j].room, entries[j].opening}});
    }
  }
  return out;
}

std::vector<TwoDoorways> two_doorways(const Plan& plan) {
  const auto& groups = plan.groups;
  const std::vector<Entry> entries = entries_of(plan);
  const EntriesBy by(entries);
  std::vector<bool> is_matched(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::vector<std::size_t> partners = by.partners(entries, i);
    is_matched[i] = std::any_of(partners.begin(), partners.end(),
                                [&](std::size_t j) { return lines_up(entries[i], entries[j]); });
  }

  std::vector<TwoDoorways> found;
  std::map<std::pair<RoomRef, RoomRef>, std::size_t> found_at;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& p = entries[i];
    if (is_matched[i] || !p.landing) continue;
    const Landing& l = *p.landing;
    if (doorways_is_stairs(groups, l.room) || doorways_is_stairs(groups, p.room)) continue;
    for (const std::size_t j : EntriesBy::of(by.room, l.room)) {
      const Entry& u = entries[j];
      if (is_matched[j]) continue;
      if (!on_side(l.side.first, l.side.second, u.a) ||
          !on_side(l.side.first, l.side.second, u.b)) {
        continue;
      }
      if (u.landing && u.landing->room != p.room) continue;
      const std::pair<RoomRef, RoomRef> key{std::min(p.room, l.room), std::max(p.room, l.room)};
      const auto [at, added] = found_at.try_emplace(key, found.size());
      if (added) found.push_back(TwoDoorways{{}, key});
      add_once(found[at->second].doors, {p.room, p.opening});
      add_once(found[at->second].doors, {l.room, u.opening});
    }
  }
  for (auto& f : found) std::sort(f.doors.begin(), f.doors.end());
  std::sort(found.begin(), found.end(),
            [](const TwoDoorways& l, const TwoDoorways& r) { return l.rooms < r.rooms; });
  return found;
}

std::optional<Side> no_wall_at(const std::vector<Group>& groups, RoomRef room, View a, View b) {
  if (a == b) return std::nullopt;
  for (const Side& s : room_sides(groups)) {
    if (s.room == room || s.a == s.b) continue;
    if (!on_line(s.a, s.b, a) || !on_line(s.a, s.b, b) || !overlap_along(a, b, s.a, s.b)) continue;
    if (doorways_is_stairs(groups, s.room)) continue;
    return s;
  }
  return std::nullopt;
}

std::string no_wall_words(std::string_view room, std::string_view neighbour) {
  std::string out{room};
  out += " has a door on open floor: no wall between it and ";
  out += neighbour;
  out += ". Open floor needs no door.";
  return out;
}

std::string two_doorways_words(std::string_view first, std::string_view second) {
  std::string out{first};
  out += " and ";
  out += second;
  out += ": two doorways on one wall. Same one?";
  return out;
}

}  // namespace plan
