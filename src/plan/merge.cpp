/*
 * Turns the merges stored in a job into rooms on the plan. `take_out` checks each merge against
 * groups that are still whole, builds its room from copies of the parts and notes the parts'
 * positions; only when the last merge is done does it remove rooms and append the new groups. That
 * order matters because positions are plain indices, which the first removal would make stale.
 * `find_homes` runs last, as it stores indices into the finished list. `open_merge` unites floors
 * and tests holes the same way but changes nothing.
 */
#include "plan/merge.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>
#include <span>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "job/job.hpp"
#include "job/problem.hpp"
#include "plan/doors.hpp"
#include "plan/drawn.hpp"
#include "plan/floors.hpp"
#include "plan/geometry.hpp"
#include "plan/pins.hpp"
#include "plan/place.hpp"
#include "plan/plan.hpp"
#include "plan/window_carry.hpp"
#include "solve/doorway.hpp"

namespace plan::merge {

namespace {

using geom::exact::i128;
using Pos = std::pair<std::size_t, std::size_t>;

// The first match in group order wins. The position holds only until a room or group is added
// before it or removed.
std::optional<Pos> find_room(const std::vector<Group>& groups, std::string_view id) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      if (groups[g].rooms[r].id == id) return Pos{g, r};
    }
  }
  return std::nullopt;
}

// Presence of `measured_by` is what counts: a drawn room with an empty name in it is still not
// measured.
bool measured(const RoomShape& room) { return !room.measured_by && !room.merged; }

// The parts' floors united into one piece, or none: parts that don't touch, touch only at a point,
// or lie beyond what the booleans take.
std::optional<geom::Shape> merge_united(std::span<const RoomShape> parts) {
  std::vector<geom::Shape> all;
  for (const RoomShape& part : parts) {
    std::vector<geom::Shape> floor = room_geom(part);
    all.insert(all.end(), std::make_move_iterator(floor.begin()),
               std::make_move_iterator(floor.end()));
  }
  // An empty list of parts ends in no floor too, so `take_out` reports such a merge as not
  // touching.
  const geom::Region region = geom::union_(all);
  if (!region) return std::nullopt;
  return one_piece(*region);
}

// Whether p lies on the segment a-b: on its line exactly and within its box.
bool merge_on_side(View a, View b, View p) {
  // Widened before subtracting, so that coordinates far apart can't overflow.
  const i128 wx = i128{b.x} - a.x, wy = i128{b.y} - a.y;
  const i128 px = i128{p.x} - a.x, py = i128{p.y} - a.y;
  // The cross product must be exactly zero: with a = (0, 0), b = (192, 0) and p = (96, 1) it
  // compares 192 with 0 and p is off the side. When a equals b each p passes here, and the box
  // test below then leaves only p = a.
  if (geom::exact::compare(geom::exact::product(wx, py), geom::exact::product(wy, px)) != 0)
    return false;
  return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
         p.y <= std::max(a.y, b.y);
}

// The part's opening moved onto side s0-s1 of the merged outline, which holds both its ends: its
// wall stretch cut to the side where the side is shorter, and everything measured from the
// stretch's start shifted with it, so edits still land on the part's own wall.
OpeningShape reseated(const OpeningShape& o, View s0, View s1, bool inside_left) {
  OpeningShape out = o;
  const View w1 = o.wall_start, w2 = o.wall_end;
  // How far the stretch's start moves along the part's wall; it stays 0 when the side covers the
  // wall's start. For a 10'0 wall of which the side keeps the last 4'0, the side runs from 1152 to
  // 1920, so the start moves by 1152.
  std::int64_t start_at = 0;
  // A wall of no length has no direction to measure along, so its ends stay as they are.
  if (w1 != w2) {
    const std::int64_t length = doors::along_wall(w1, w2, w2);
    const std::int64_t p0 = doors::along_wall(w1, w2, s0);
    const std::int64_t p1 = doors::along_wall(w1, w2, s1);
    // The merged outline may run against the part's wall. Sorting the side's ends by distance
    // keeps the stretch in the wall's own direction.
    const bool first = p0 <= p1;
    const View s = first ? s0 : s1, e = first ? s1 : s0;
    const std::int64_t ps = first ? p0 : p1, pe = first ? p1 : p0;
    // A side that begins at or before the wall's start, or runs on past its end, leaves that end
    // of the stretch alone: the stretch is the overlap of the two and never grows beyond the
    // part's wall.
    if (ps >= 1) {
      out.wall_start = s;
      start_at = ps;
    }
    out.wall_end = pe < length ? e : w2;
  }
  if (out.from_corner)
    out.from_corner = units::Length{geom::exact::sat_sub(out.from_corner->v, start_at)};
  out.wall_length = solve::wall_length_or_zero(out.wall_start.x, out.wall_start.y, out.wall_end.x,
                                               out.wall_end.y);
  // Taken from s0 to s1, in outline order, and not from the sorted ends, because `inside_left`
  // speaks of the outline's direction. For u = (k, 0) the inward direction is (0, k) with the
  // inside on the left and (0, -k) otherwise.
  const View u = unit(geom::exact::sat_sub(s1.x, s0.x), geom::exact::sat_sub(s1.y, s0.y));
  out.inward = inside_left ? std::pair{geom::exact::sat_neg(u.y), u.x}
                           : std::pair{u.y, geom::exact::sat_neg(u.x)};
  // What `from_corner` lost is added here, so the two together still give the distance from the
  // part's own corner: 7'0 becomes 1'0 with an offset of 6'0.
  if (out.door) out.door->offset = geom::exact::sat_add(out.door->offset, start_at);
  out.closet_spans.clear();
  out.across = false;
  return out;
}

// The parts' openings that lie on a side of the merged outline, each on the first side that holds
// both its ends; those on walls between parts find none and go.
std::vector<OpeningShape> carried_openings(std::span<const RoomShape> parts,
                                           const std::vector<View>& outline) {
  // Only the outer outline is searched, so the rings of holes carry no openings.
  std::vector<OpeningShape> out;
  const std::size_t n = outline.size();
  if (n == 0) return out;
  const bool inside_left = twice_area(outline) > 0;
  for (const RoomShape& part : parts) {
    for (const OpeningShape& o : part.openings) {
      if (!o.ends) continue;
      // The last round pairs the last corner with corner 0 and closes the ring.
      for (std::size_t i = 1; i <= n; ++i) {
        const View s0 = outline[i - 1], s1 = outline[i % n];
        if (merge_on_side(s0, s1, o.ends->first) && merge_on_side(s0, s1, o.ends->second)) {
          out.push_back(reseated(o, s0, s1, inside_left));
          break;
        }
      }
    }
  }
  return out;
}

std::int64_t perimeter_of(const std::vector<View>& outline,
                          const std::vector<std::vector<View>>& holes) {
  // Holes add to the sum, since their edges are walls too. A side whose length can't be worked out
  // adds nothing, and the sum stops at the largest value instead of wrapping.
  std::int64_t sum = 0;
  const auto walk = [&](const std::vector<View>& ring) {
    for (const auto& [a, b] : sides(ring)) {
      if (const auto l = solve::wall_length(a.x, a.y, b.x, b.y))
        sum = geom::exact::sat_add(sum, l->v);
    }
  };
  walk(outline);
  for (const auto& h : holes) walk(h);
  return sum;
}

// The start point the merge asks for, or the largest part's own start corner.
std::optional<View> start_point(const job::Merge& merge, const std::vector<Group>& groups,
                                std::span<const Pos> parts) {
  const auto room = [&](Pos p) -> const RoomShape& { return groups[p.first].rooms[p.second]; };
  // A saved start that can't be found gives none; it does not fall back to the largest part.
  if (merge.start) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // `parts[i]` belongs to `merge.parts[i]`, which holds because `take_out` gives up on a merge
      // as soon as one id has no usable room.
      if (merge.parts[i] != merge.start->part) continue;
      const std::vector<View>& outline = room(parts[i]).outline;
      if (merge.start->corner < outline.size()) return outline[merge.start->corner];
      return std::nullopt;
    }
    return std::nullopt;
  }
  if (parts.empty()) return std::nullopt;
  std::size_t best = 0;
  i128 best_size = twice_size(room(parts[0]));
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const i128 size = twice_size(room(parts[i]));
    // Strictly greater, so the earlier part wins when sizes are equal.
    if (size > best_size) best = i, best_size = size;
  }
  const RoomShape& largest = room(parts[best]);
  if (largest.start) {
    if (*largest.start < largest.outline.size()) return largest.outline[*largest.start];
    return std::nullopt;
  }
  if (largest.outline.empty()) return std::nullopt;
  // A part without a start corner counts from its group's origin when that is one of its corners,
  // else from its first corner.
  const View origin = groups[parts[best].first].zero.at;
  const auto at = std::find(largest.outline.begin(), largest.outline.end(), origin);
  return at != largest.outline.end() ? *at : largest.outline.front();
}

// The square of a distance, held at the largest value rather than wrapping.
geom::exact::u128 merge_squared(i128 dx, i128 dy) {
  constexpr geom::exact::u128 top = ~geom::exact::u128{0};
  // A magnitude below 2^64 has a square that fits 128 bits; from 2^64 on the result is held at the
  // top. The sum is tested by subtraction, as adding first could wrap.
  const auto sq = [](geom::exact::u128 m) { return m >> 64 != 0 ? top : m * m; };
  const geom::exact::u128 a = sq(geom::exact::magnitude_of(dx)),
                          b = sq(geom::exact::magnitude_of(dy));
  return a > top - b ? top : a + b;
}

// The merged corner equal to the point, else the nearest (the first on ties).
std::size_t corner_near(const std::vector<View>& outline, View p) {
  // An empty outline gives 0 as well, so the caller has to check for that before using the index.
  std::size_t best = 0;
  geom::exact::u128 best_d = 0;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const geom::exact::u128 d = merge_squared(i128{outline[k].x} - p.x, i128{outline[k].y} - p.y);
    if (k == 0 || d < best_d) best = k, best_d = d;
  }
  return best;
}

std::string trimmed(std::string_view s) {
  const auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// `parts` are the rooms at `at`, in the same order.
RoomShape merged_room(const job::Job& job, const job::Merge& merge,
                      const std::vector<Group>& groups, std::span<const Pos> at,
                      std::span<const RoomShape> parts, const geom::Shape& floor) {
  RoomShape room;
  room.id = merge.id;
  room.name = merge.name;
  room.outline = view_ring(floor.outer);
  for (const geom::Ring& h : floor.holes) room.holes.push_back(view_ring(h));

  // Halved in wide numbers and held at the largest value if it still doesn't fit. The text, the
  // label and the hundredths below all come from this one value, so they agree.
  room.area =
      units::area::Area{geom::exact::fit64(floor.twice_area() / 2).value_or(geom::exact::most)};
  room.area_text = room.area.fmt();
  room.label = fmt::format("{} {}", room.name, room.area_text);
  room.sf_hundredths = room.area.sf_hundredths();
  room.perimeter = units::Length{perimeter_of(room.outline, room.holes)};
  room.perimeter_text = room.perimeter.fmt_inch();

  const bool inside_left = twice_area(room.outline) > 0;
  room.walls = walls(room.outline, inside_left);
  for (const std::vector<View>& hole : room.holes) {
    // Each hole goes by its own winding, which need not match the outline's.
    std::vector<Wall> more = walls(hole, twice_area(hole) > 0);
    room.walls.insert(room.walls.end(), more.begin(), more.end());
  }
  room.openings = carried_openings(parts, room.outline);
  i128 taken = 0;
  for (const OpeningShape& o : room.openings) {
    // An opening wider than its stretch of wall takes off only the stretch. Widths of 32 and 24
    // inches on long enough walls take off 512 + 384 = 896.
    taken = geom::exact::add_sat128(taken, std::min(o.wall_length.v, o.width.v));
  }
  room.less_doors =
      units::Length{geom::exact::clamp64(geom::exact::sub_sat128(room.perimeter.v, taken))};
  room.less_doors_text = room.less_doors.fmt_inch();
  room.windows = windows::merged_windows(job, merge.id, parts, room.outline);
  room.label_at = inside_point_holed(room.outline, room.holes);

  Merged m;
  m.parts = merge.parts;
  std::vector<std::string> by_list;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const RoomShape& part = parts[i];
    m.part_areas.emplace_back(part.name, part.area_text);
    for (const std::string& a : part.assumptions)
      room.assumptions.push_back(fmt::format("{}: {}", merge.parts[i], a));
    room.noses.insert(room.noses.end(), part.noses.begin(), part.noses.end());
    room.locked = room.locked || part.locked;
    if (measured(part)) {
      m.has_measured = true;
      // Noted by section and group id, not by index, because groups are still to be removed and
      // added; `find_homes` looks the index up afterwards.
      const Group& g = groups[at[i].first];
      m.measured_parts.emplace_back(g.section, g.id, part.id);
    }
    if (part.measured_by) {
      // Trimmed before comparing, so " Ann " and "Ann" are listed once. A drawn part with a blank
      // name adds nothing.
      std::string by = trimmed(*part.measured_by);
      if (!by.empty() && std::find(by_list.begin(), by_list.end(), by) == by_list.end())
        by_list.push_back(std::move(by));
    }
  }
  m.measured_by = fmt::format("{}", fmt::join(by_list, ", "));
  // The first part in merge order with a corner at exactly this point gets it. A merged corner
  // that is no part's corner, as where two walls cross, has no entry.
  for (std::size_t k = 0; k < room.outline.size(); ++k) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const auto& o = parts[i].outline;
      const auto j = std::find(o.begin(), o.end(), room.outline[k]);
      if (j == o.end()) continue;
      m.corners.emplace_back(k, merge.parts[i], static_cast<std::size_t>(j - o.begin()));
      break;
    }
  }
  const std::optional<View> start = start_point(merge, groups, at);
  m.start_placed = start.has_value() && !room.outline.empty();
  // `start` is set even when none was found, to corner 0, and `start_placed` tells the two apart.
  // A start at (10'0, 0) on the straight side from (0, 0) to (30'0, 0) moves to (0, 0), the nearer
  // end, and sets `start_off`.
  room.start = m.start_placed ? corner_near(room.outline, *start) : 0;
  m.start_off = m.start_placed && room.outline[*room.start] != *start;
  room.merged = std::move(m);
  return room;
}

// Takes the listed rooms off their groups, their run marks and start marks with them; a run mark
// of no room of its own whose line pinned to one of them is flagged to look for a pin elsewhere.
void remove_taken(std::vector<Group>& groups, const std::vector<Pos>& taken) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    std::vector<std::size_t> gone;
    for (const Pos& p : taken) {
      if (p.first == g) gone.push_back(p.second);
    }
    if (gone.empty()) continue;
    // Sorted for the binary search and for removal from the back, and without repeats, as erasing
    // one index twice would take a second room.
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    Group& group = groups[g];
    const auto is_gone = [&](std::size_t r) {
      return std::binary_search(gone.begin(), gone.end(), r);
    };
    // Has to come before the rooms are erased: afterwards the wall a mark pinned to is gone and
    // the pin's room index would mean another room.
    for (RunMark& mark : group.marks) {
      if (mark.room) continue;
      Pin p;
      pin(p, group, mark, [](std::size_t) { return true; });
      if (p.room && is_gone(*p.room)) mark.carried = true;
    }
    // From the highest index down, so the indices still to come stay right. With rooms 0 and 2
    // gone, a mark of room 3 goes to 2 and then to 1.
    for (auto r = gone.rbegin(); r != gone.rend(); ++r) {
      const std::size_t index = *r;
      group.rooms.erase(group.rooms.begin() + static_cast<std::ptrdiff_t>(index));
      // Marks of the erased room go before the others shift; the other way round, marks of the
      // next room would take this index and be erased too.
      std::erase_if(group.marks, [&](const RunMark& m) { return m.room && *m.room == index; });
      for (RunMark& m : group.marks) {
        if (m.room && *m.room > index) --*m.room;
      }
      std::erase_if(group.starts, [&](const StartMark& s) { return s.room == index; });
      for (StartMark& s : group.starts) {
        if (s.room > index) --s.room;
      }
    }
    // A group that lost all its rooms may have no span and then gets zero bounds.
    const auto box = span_of(group);
    group.bounds = box ? *box : std::pair<View, View>{};
  }
}

void find_homes(std::vector<Group>& groups, std::size_t first_new) {
  for (std::size_t n = first_new; n < groups.size(); ++n) {
    // Relies on each group from `first_new` on holding one room with `merged` set, as `take_out`
    // builds them.
    Merged& m = *groups[n].rooms.front().merged;
    std::vector<std::size_t> homes;
    for (const auto& [section, origin, id] : m.measured_parts) {
      std::optional<std::size_t> home;
      for (std::size_t g = 0; g < groups.size() && !home; ++g) {
        // A group set apart for this very room comes before the group the part was measured in.
        if (groups[g].alone && groups[g].alone->room == id) home = g;
      }
      for (std::size_t g = 0; g < groups.size() && !home; ++g) {
        const GroupKind::Tag t = groups[g].kind.tag;
        if (t != GroupKind::Tag::Drawn && t != GroupKind::Tag::Merged &&
            groups[g].section == section && groups[g].id == origin) {
          home = g;
        }
      }
      // Parts from the same group give one home, and a part whose group isn't found gives none.
      if (home && std::find(homes.begin(), homes.end(), *home) == homes.end())
        homes.push_back(*home);
    }
    m.homes = std::move(homes);
  }
}

}  // namespace

std::string MergeProblem::words() const {
  switch (kind) {
  // Ids go in as arguments and never as the format, so braces in a room's name print as they are.
  case Kind::MissingPart: return fmt::format("{}: part {} isn't on the plan.", merge, part);
  case Kind::UnplacedPart:
    return fmt::format("{}: {} start point isn't placed on the plan.", merge,
                       job::possessive(part));
  case Kind::NotTouching: return fmt::format("{}: {}", merge, "These rooms don't touch.");
  case Kind::MakesHole:
    return fmt::format("{}: {}", merge,
                       "These rooms would make one room with a hole in it. Use Cut out for a "
                       "hole.");
  }
  return {};
}

std::optional<std::string> lost_windows_words(
    const std::vector<std::pair<std::string, std::size_t>>& lost) {
  std::vector<std::string> sentences;
  for (const auto& [name, count] : lost) {
    if (count == 1) {
      sentences.push_back(
          fmt::format("A window on {} no longer fits its wall after the merge.", name));
    } else if (count > 1) {
      sentences.push_back(
          fmt::format("{} windows on {} no longer fit their walls after the merge.", count, name));
    }
  }
  if (sentences.empty()) return std::nullopt;
  return fmt::format("{}", fmt::join(sentences, " "));
}

std::vector<MergeProblem> take_out(const job::Job& job, std::vector<Group>& groups,
                                   const std::optional<std::string>& edited) {
  std::vector<MergeProblem> problems;
  std::vector<Pos> taken;
  // Baked rooms are taken first, so a merge that names one finds it missing. Unknown names, drawn
  // rooms and repeats are passed over.
  if (job.baked) {
    for (const std::string& name : *job.baked) {
      const auto at = find_room(groups, name);
      if (!at || !measured(groups[at->first].rooms[at->second])) continue;
      if (std::find(taken.begin(), taken.end(), *at) == taken.end()) taken.push_back(*at);
    }
  }
  std::set<std::string, std::less<>> known;
  for (const Group& g : groups) {
    for (const RoomShape& r : g.rooms) known.insert(r.id);
  }

  std::vector<Group> made;
  const std::vector<job::Merge> no_merges;
  for (const job::Merge& merge : job.merges ? *job.merges : no_merges) {
    if ((edited && *edited == merge.id) || known.contains(merge.id)) continue;
    // Claimed before the parts are looked at, so a merge that fails still blocks a later one with
    // the same id.
    known.insert(merge.id);

    std::vector<Pos> parts;
    std::optional<MergeProblem> problem;
    for (const std::string& id : merge.parts) {
      const auto at = find_room(groups, id);
      // A part counts as missing when no room has its id, when baking or an earlier merge took it,
      // or when this merge lists it twice.
      if (!at || std::find(taken.begin(), taken.end(), *at) != taken.end() ||
          std::find(parts.begin(), parts.end(), *at) != parts.end()) {
        problem = MergeProblem{MergeProblem::Kind::MissingPart, merge.id, id};
      } else if (groups[at->first].kind.tag == GroupKind::Tag::Free) {
        // The rooms of a free group have no settled place on the plan, so their floor can't be
        // united with others.
        problem = MergeProblem{MergeProblem::Kind::UnplacedPart, merge.id, id};
      } else {
        parts.push_back(*at);
        continue;
      }
      break;
    }
    if (problem) {
      problems.push_back(std::move(*problem));
      continue;
    }

    std::vector<RoomShape> shapes;
    for (const Pos& p : parts) shapes.push_back(groups[p.first].rooms[p.second]);
    const std::optional<geom::Shape> floor = merge_united(shapes);
    if (!floor) {
      problems.push_back({MergeProblem::Kind::NotTouching, merge.id, {}});
      continue;
    }
    // The union may have holes only where the parts had them; four rooms around a courtyard close
    // a new one and stop here.
    if (holes_kept(*floor, shapes, {}).kind != HolesKept::Kind::Kept) {
      problems.push_back({MergeProblem::Kind::MakesHole, merge.id, {}});
      continue;
    }
    // Kept out of `groups` for now, so positions stay right and no later merge can find this room
    // as a part.
    made.push_back(
        own_group_from(merge.id, "merged " + merge.id, GroupKind{GroupKind::Tag::Merged, 0},
                       merged_room(job, merge, groups, parts, shapes, *floor), std::nullopt));
    // Reached only when the merge succeeded, so the parts of a failed one stay free for later
    // merges.
    taken.insert(taken.end(), parts.begin(), parts.end());
  }

  remove_taken(groups, taken);
  // Only drawn groups go when empty. A measured group stays without rooms, and a merged room can
  // still name it as a home.
  std::erase_if(groups, [](const Group& g) {
    return g.kind.tag == GroupKind::Tag::Drawn && g.rooms.empty();
  });
  const std::size_t first_new = groups.size();
  groups.insert(groups.end(), std::make_move_iterator(made.begin()),
                std::make_move_iterator(made.end()));
  find_homes(groups, first_new);
  return problems;
}

std::optional<OpenMerge> open_merge(const job::Job& job, const std::vector<Group>& groups,
                                    std::string_view id) {
  if (!job.merges) return std::nullopt;
  const auto merge = std::find_if(job.merges->begin(), job.merges->end(),
                                  [&](const job::Merge& m) { return m.id == id; });
  if (merge == job.merges->end()) return std::nullopt;
  OpenMerge out{merge->id, merge->name, merge->parts, {}};
  std::vector<RoomShape> parts;
  // A part that isn't on the plan is left out of the outline but stays in the list of ids, so the
  // outline can come from the remaining parts alone.
  for (const std::string& part : merge->parts) {
    if (const auto at = find_room(groups, part))
      parts.push_back(groups[at->first].rooms[at->second]);
  }
  const std::optional<geom::Shape> floor = merge_united(parts);
  if (floor && holes_kept(*floor, parts, {}).kind == HolesKept::Kind::Kept)
    out.outline = view_ring(floor->outer);
  return out;
}

}  // namespace plan::merge
