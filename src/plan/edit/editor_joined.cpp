// Rooms a wall apart: before a merge, which doors on the walls between the picked rooms become
// openings, or the one sentence that says why the rooms can't be joined across a wall.
#include <algorithm>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "plan/apart_words.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/floors.hpp"
#include "plan/gaps.hpp"

namespace plan {
namespace {

// Decides how the picked rooms can be joined across a wall, and leaves the plan and the job as
// they are. The rooms are gathered, the gaps between them measured, and the doors facing each gap
// paired up. Pairs without an opening and openings that would cover another room are then refused.
// A Door keeps indices into the gathered rooms and the gaps, so neither list may be reordered once
// doors are collected. An empty Joined means there is nothing to open or refuse, while a refusal
// leaves its sentence in the editor's note.
bool is_drawn(const RoomShape& r) { return r.measured_by && !r.flight && !r.merged; }

// One door, or a door drawn on both rooms, that becomes an opening.
struct Door {
  std::vector<std::pair<std::size_t, std::size_t>> parts{};  // (gathered room, door index)
  // For a door drawn on both rooms this is the first room's copy, whose span equals the second's.
  merge::GapDoor door{};
  std::size_t gap = 0;
  bool both = false;
};

}  // namespace

// An unknown id gives false, because the lookup is tested before it is dereferenced.
bool Editor::yours(std::string_view id) const {
  const auto at = pick::room_of(plan, id);
  return at && is_drawn(plan.groups[at->first].rooms[at->second]) && job.merge_of(id) == nullptr;
}

std::expected<merge::Joined, Refused> Editor::joined(const std::vector<std::string>& ids) {
  // Sets the note and the error together, so the early returns of an empty Joined leave an older
  // note standing.
  const auto refuse = [this](std::string sentence) -> std::expected<merge::Joined, Refused> {
    note = std::move(sentence);
    return std::unexpected(Refused::WallApart);
  };
  if (plan.groups.empty()) return merge::Joined{};
  std::vector<RoomShape> rooms;
  for (const std::string& id : ids) {
    const auto at = pick::room_of(plan, id);
    // One unknown id ends the whole question instead of being skipped.
    if (!at) return merge::Joined{};
    const Group* g = &plan.groups[at->first];
    const RoomShape* r = &g->rooms[at->second];
    if (r->flight || g->kind.tag == GroupKind::Tag::Free) return merge::Joined{};
    if (!r->merged && job.merge_of(id) != nullptr) return merge::Joined{};
    // A room picked twice is gathered once, so picking D1 and D1 fails the two-room check below.
    const bool seen =
        std::any_of(rooms.begin(), rooms.end(), [&](const RoomShape& k) { return k.id == r->id; });
    if (!seen) rooms.push_back(*r);
  }
  const std::int64_t widest = plan.wall.v;
  if (widest <= 0 || rooms.size() < 2) return merge::Joined{};
  const bool all_drawn =
      std::all_of(ids.begin(), ids.end(), [this](const std::string& id) { return yours(id); });

  if (const auto slanted = merge::slants_apart(rooms, widest)) {
    const RoomShape& a = rooms[slanted->first];
    const RoomShape& b = rooms[slanted->second];
    return refuse(merge::apart_words(a.name, b.name, false, units::Length{0}, all_drawn,
                                     against_key, a.locked, b.locked));
  }
  const geom::Region floor = merge::united_floor(rooms);
  if (!floor) return merge::Joined{};
  const std::vector<geom::Shape>& united = *floor;
  const std::vector<merge::Apart> gaps = merge::gaps_apart(rooms, united, widest);
  if (gaps.empty()) return merge::Joined{};

  std::vector<Door> doors;
  for (std::size_t g = 0; g < gaps.size(); ++g) {
    const merge::Apart& apart = gaps[g];
    const RoomShape& one = rooms[apart.first];
    const RoomShape& two = rooms[apart.second];
    // Keeps the doors whose way across the gap is free of the picked rooms' own floor.
    const auto facing = [&](const RoomShape& room, bool first) {
      std::vector<merge::GapDoor> kept;
      for (const merge::GapDoor& d : merge::doors_facing(room, apart, first)) {
        if (merge::shared(merge::across(apart, d.lo, d.hi), united) == 0) kept.push_back(d);
      }
      return kept;
    };
    const std::vector<merge::GapDoor> a = facing(one, true);
    const std::vector<merge::GapDoor> b = facing(two, false);
    // A gap without doors isn't refused yet, since another gap between the same two rooms may have
    // one.
    if (a.empty() && b.empty()) continue;
    if (!all_drawn) return refuse(merge::door_linked_words(one.name, two.name));
    for (const merge::GapDoor& d : a) {
      if (!d.whole)
        return refuse(merge::door_partly_words(merge::door_word(d, one.name), two.name));
    }
    for (const merge::GapDoor& e : b) {
      if (!e.whole)
        return refuse(merge::door_partly_words(merge::door_word(e, two.name), one.name));
    }
    // Marks the second room's doors that match one of the first's, so the last loop doesn't add
    // them again.
    std::vector<bool> used(b.size(), false);
    for (const merge::GapDoor& d : a) {
      std::vector<std::size_t> over;
      for (std::size_t k = 0; k < b.size(); ++k) {
        // Both comparisons are strict, so doors that only touch end to end, such as 0 to 576 and
        // 576 to 960, don't count as overlapping.
        if (b[k].lo < d.hi && d.lo < b[k].hi) over.push_back(k);
      }
      if (over.empty()) {
        doors.push_back(Door{{{apart.first, d.door}}, d, g, false});
      } else if (over.size() == 1 && b[over[0]].lo == d.lo && b[over[0]].hi == d.hi) {
        used[over[0]] = true;
        doors.push_back(Door{{{apart.first, d.door}, {apart.second, b[over[0]].door}}, d, g, true});
      } else {
        return refuse(merge::doors_differ_words(merge::door_word(d, one.name),
                                                merge::door_word(b[over[0]], two.name)));
      }
    }
    for (std::size_t k = 0; k < b.size(); ++k) {
      // A door still unmarked here overlaps none of the first room's doors, as any overlap was
      // either matched or refused above.
      if (!used[k]) doors.push_back(Door{{{apart.second, b[k].door}}, b[k], g, false});
    }
  }

  // A pair of rooms with no opening anywhere, across a strip that is wall all along.
  for (const merge::Apart& apart : gaps) {
    // Compares the pair of rooms and not the gap, so one door opens all the stretches between
    // those two.
    const bool opened = std::any_of(doors.begin(), doors.end(), [&](const Door& d) {
      return gaps[d.gap].first == apart.first && gaps[d.gap].second == apart.second;
    });
    if (opened || !apart.covered.empty()) continue;
    const RoomShape& a = rooms[apart.first];
    const RoomShape& b = rooms[apart.second];
    const units::Length distance{geom::exact::sat_abs(apart.gap)};
    return refuse(merge::apart_words(a.name, b.name, true, distance, all_drawn, against_key,
                                     a.locked, b.locked));
  }

  const auto gathered = [&](std::string_view id) {
    return std::any_of(rooms.begin(), rooms.end(), [&](const RoomShape& r) { return r.id == id; });
  };
  // The floors an opening may not cover, each worked out once however many doors there are.
  std::vector<std::pair<const RoomShape*, std::vector<geom::Shape>>> others;
  if (!doors.empty()) {
    for (const Group& g : plan.groups) {
      if (g.kind.tag == GroupKind::Tag::Free) continue;
      for (const RoomShape& r : g.rooms) {
        // The pointers go into the plan's own rooms, which stay put because nothing here changes
        // the plan.
        if (!gathered(r.id)) others.emplace_back(&r, merge::room_geom(r));
      }
    }
  }
  for (const Door& d : doors) {
    const merge::Apart& apart = gaps[d.gap];
    const geom::Shape patch = merge::across(apart, d.door.lo, d.door.hi);
    for (const auto& [r, floor_of_r] : others) {
      if (merge::shared(patch, floor_of_r) <= 0) continue;
      return refuse(merge::opening_over_words(d.door, rooms[apart.first].name,
                                              rooms[apart.second].name, r->name));
    }
  }

  // Nothing refuses from here on, so a result is built only once all the doors have passed.
  merge::Joined out;
  for (const Door& d : doors) {
    const merge::Apart& apart = gaps[d.gap];
    merge::Opened o;
    o.patch = merge::across(apart, d.door.lo, d.door.hi);
    // Strips one unit long just past either end of the opening; the saturating steps keep an
    // extreme coordinate from overflowing.
    o.ends = {merge::across(apart, geom::exact::sat_sub(d.door.lo, 1), d.door.lo),
              merge::across(apart, d.door.hi, geom::exact::sat_add(d.door.hi, 1))};
    for (const auto& [room, door] : d.parts) o.doors.emplace_back(rooms[room].id, door);
    o.first_name = rooms[apart.first].name;
    o.second_name = rooms[apart.second].name;
    o.words =
        merge::opening_words(d.door, d.both, o.first_name, o.second_name, o.patch.twice_area());
    o.gap = d.gap;
    o.kind = d.door.kind;
    o.both = d.both;
    out.opened.push_back(std::move(o));
  }
  for (const merge::Apart& apart : gaps) {
    // The run both walls share, from the later start to the earlier end: 0 to 1920 against 0 to
    // 960 gives 0 to 960.
    out.strips.push_back(merge::across(apart, std::max(apart.first_from, apart.second_from),
                                       std::min(apart.first_to, apart.second_to)));
  }
  return out;
}

}  // namespace plan
