// The comparison behind a merge's refusal: the plan and the job before a trial merge against
// those of the trial, room by room and record by record.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "geom/shape.hpp"
#include "job/job.hpp"
#include "plan/doorways.hpp"
#include "plan/effects.hpp"
#include "plan/floors.hpp"
#include "plan/move.hpp"
#include "plan/plan.hpp"

namespace plan::effects {

namespace {

using EffectsOfFloor = std::vector<geom::Shape>;
using Place = std::pair<std::size_t, std::size_t>;

// Overlapping pieces are counted once each, so this is a true doubled area only for a floor whose
// pieces don't overlap, such as the result of `united` or `common`.
__int128 doubled(const EffectsOfFloor& floor) {
  __int128 sum = 0;
  for (const auto& s : floor) sum += s.twice_area();
  return sum;
}

// A region that can't be worked out (points beyond the geometry's limit) counts as no floor.
EffectsOfFloor united(const EffectsOfFloor& floor) {
  auto r = geom::union_(floor);
  return r ? std::move(*r) : EffectsOfFloor{};
}

// A failed intersection reads as nothing shared, the same fallback as in `united`.
EffectsOfFloor common(const EffectsOfFloor& a, const EffectsOfFloor& b) {
  auto r = geom::intersection(a, b);
  return r ? std::move(*r) : EffectsOfFloor{};
}

// Gives indices rather than a pointer because `met` needs the room's place among the groups. If an
// id occurs twice, the first one wins.
std::optional<Place> effects_of_find(const std::vector<Group>& groups, std::string_view id) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      if (groups[g].rooms[r].id == id) return Place{g, r};
    }
  }
  return std::nullopt;
}

// The place isn't checked against the list's bounds, so it has to come from a search of the same
// groups.
const RoomShape* room_at(const std::vector<Group>& groups, std::optional<Place> at) {
  return at ? &groups[at->first].rooms[at->second] : nullptr;
}

bool has(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

// A floor without bounds stays without a box, which `meet` answers with false. At the integer
// limits the padded corners saturate instead of wrapping round to the far side.
std::optional<geom::Box> grown(const EffectsOfFloor& floor, std::int64_t pad) {
  auto box = geom::bounds(floor);
  if (!box) return box;
  box->least = {geom::exact::sat_sub(box->least.x, pad), geom::exact::sat_sub(box->least.y, pad)};
  box->greatest = {geom::exact::sat_add(box->greatest.x, pad),
                   geom::exact::sat_add(box->greatest.y, pad)};
  return box;
}

// Edges count as part of the box: one that ends at x = 10 meets one that starts at x = 10.
bool meet(const geom::Box& a, const std::optional<geom::Box>& b) {
  return b && a.least.x <= b->greatest.x && b->least.x <= a.greatest.x &&
         a.least.y <= b->greatest.y && b->least.y <= a.greatest.y;
}

// A measured section that the plan lays out by itself because its origin isn't placed.
bool laid_out(const Group& g) { return g.kind.tag == GroupKind::Tag::Free && !g.section.empty(); }

void shift(View& v, std::int64_t dx, std::int64_t dy) {
  v = {geom::exact::sat_add(v.x, dx), geom::exact::sat_add(v.y, dy)};
}

// An absent list and a list holding only the merge's entries both come out empty, so a record that
// the merge adds for its own room doesn't read as a change elsewhere.
template <class T>
std::vector<T> outside(const std::optional<std::vector<T>>& list, const InMerge& in_merge,
                       std::string T::*key) {
  std::vector<T> kept;
  if (list) {
    for (const auto& e : *list) {
      if (!in_merge(e.*key)) kept.push_back(e);
    }
  }
  return kept;
}

// Renames picked rooms to the merged room, except those that live on as its parts, and drops the
// duplicates this makes: wall 2 open to picked rooms A and B becomes one entry, wall 2 open to the
// merged room. Order is kept, so comparing two results is sensitive to it.
std::vector<std::pair<std::size_t, std::string>> normal_open(
    const std::vector<std::pair<std::size_t, std::string>>& open,
    const std::vector<std::string>& picked, const std::vector<std::string>& parts,
    std::string_view merged) {
  std::vector<std::pair<std::size_t, std::string>> out;
  for (auto e : open) {
    if (has(picked, e.second) && !has(parts, e.second)) e.second = std::string(merged);
    if (std::ranges::find(out, e) == out.end()) out.push_back(std::move(e));
  }
  return out;
}

// A layout left with nothing once the merge's rooms are taken out becomes none. A job without a
// layout before and with only the merged room's entry after therefore compares equal.
std::optional<job::Layout> layout_outside(const std::optional<job::Layout>& layout,
                                          const InMerge& in_merge) {
  if (!layout) return layout;
  auto kept = *layout;
  std::erase_if(kept.rooms, [&](const job::RoomLayout& r) { return in_merge(r.room); });
  if (!kept.roll && !kept.gap && !kept.carpet && !kept.no_default && kept.rooms.empty() &&
      kept.products.empty()) {
    return std::nullopt;
  }
  return kept;
}

Effect file_change(const char* subject) { return Effect{FileChange{subject}}; }

std::string sheet(const units::Length& width) { return width.fmt_sheet(); }

}  // namespace

// Two separate pieces stay two, and 2 < 2 is false; two that join become one, and 1 < 2 is true.
// Each floor is united on its own first, so that joins within one floor don't pass for contact
// with the other.
bool touch(const EffectsOfFloor& a, const EffectsOfFloor& b) {
  EffectsOfFloor both = a;
  both.insert(both.end(), b.begin(), b.end());
  return united(both).size() < united(a).size() + united(b).size();
}

// The result runs parallel to `doors`, with an entry even where nothing is met, because callers
// look it up by door index. `place` is where the doors' own room sits in `groups`.
std::vector<std::optional<std::string>> met(const std::vector<OpeningShape>& doors,
                                            const std::vector<Group>& groups, Place place) {
  std::vector<std::optional<std::string>> out;
  out.reserve(doors.size());
  for (const auto& d : doors) {
    std::optional<std::string> id;
    if (!d.across && d.ends) {
      if (const auto side = no_wall_at(groups, place, d.ends->first, d.ends->second)) {
        const auto [g, r] = side->room;
        if (g < groups.size() && r < groups[g].rooms.size()) id = groups[g].rooms[r].id;
      }
    }
    out.push_back(std::move(id));
  }
  return out;
}

// Doors between two of the given rooms are left out, and so are doors that neither open across nor
// have anything beside them. Equal doors stay as separate entries, so the caller can pair them off
// one by one. An id that isn't on the plan adds nothing.
std::vector<DoorEntry> joins(const std::vector<Group>& groups,
                             const std::vector<std::string>& ids) {
  std::vector<DoorEntry> out;
  for (const auto& id : ids) {
    const RoomShape* room = room_at(groups, effects_of_find(groups, id));
    if (!room) continue;
    for (const auto& d : room->openings) {
      if (d.leads_to && has(ids, *d.leads_to)) continue;
      if (!d.across && !d.beside) continue;
      out.push_back({d.leads_to, d.across, d.beside.has_value(), d.width.v});
    }
  }
  std::ranges::stable_sort(out);
  return out;
}

// Job-wide records are compared whole, so any difference counts. Lists keyed by room lose the
// merge's own entries first.
std::vector<Effect> file_effects(const job::Job& before, const job::Job& after,
                                 const InMerge& in_merge, const std::vector<std::string>& picked,
                                 const std::vector<std::string>& merged_parts,
                                 std::string_view merged) {
  std::vector<Effect> out;
  const auto& b = before;
  const auto& a = after;
  if (b.sections != a.sections || b.overrides != a.overrides) {
    out.push_back(file_change("the measured numbers"));
  }
  if (b.placement != a.placement || b.baked != a.baked) {
    out.push_back(file_change("where measured rooms are placed"));
  }
  if (b.settings != a.settings || b.numbers != a.numbers || b.north != a.north ||
      b.turn != a.turn) {
    out.push_back(file_change("the job's settings"));
  }
  if (b.case_ != a.case_ || b.customer != a.customer ||
      b.named_by_last_name != a.named_by_last_name || b.day_number != a.day_number ||
      b.header != a.header || b.notes != a.notes || b.sheet != a.sheet || b.quoted != a.quoted ||
      b.handed_off != a.handed_off || b.looked != a.looked || b.reader != a.reader) {
    out.push_back(file_change("the job's header or its notes"));
  }
  {
    // Open walls that named a picked room now name the merged room: that alone is no change.
    auto drawn_b = outside(b.drawn, in_merge, &job::DrawnRoom::id);
    auto drawn_a = outside(a.drawn, in_merge, &job::DrawnRoom::id);
    // Rooms are paired by position, so a changed order outside the merge counts as a difference
    // too.
    bool differ = drawn_b.size() != drawn_a.size();
    for (std::size_t i = 0; !differ && i < drawn_b.size(); ++i) {
      // Takes the open walls out of the record as well as returning them, so it has to run on both
      // rooms before the records are compared; otherwise a mere renaming to the merged room would
      // make them differ.
      auto opens = [&](job::DrawnRoom& d) {
        std::vector<std::pair<std::size_t, std::string>> pairs;
        for (const auto& w : d.open.value_or(std::vector<job::OpenWall>{})) {
          pairs.emplace_back(static_cast<std::size_t>(w.wall), w.room);
        }
        d.open.reset();
        return normal_open(pairs, picked, merged_parts, merged);
      };
      const auto ob = opens(drawn_b[i]);
      const auto oa = opens(drawn_a[i]);
      differ = !(drawn_b[i] == drawn_a[i]) || ob != oa;
    }
    if (differ) out.push_back(file_change("a room that isn't in the merge, as the file holds it,"));
  }
  if (outside(b.merges, in_merge, &job::Merge::id) !=
      outside(a.merges, in_merge, &job::Merge::id)) {
    out.push_back(file_change("a merged room that isn't in the merge"));
  }
  {
    bool differ = outside(b.starts, in_merge, &job::Start::room) !=
                  outside(a.starts, in_merge, &job::Start::room);
    if (!differ) {
      // Locks are bare ids with no member to key on, so `outside` can't filter them. They are
      // looked at only when the start corners agree, since one change covers both.
      auto locks = [&](const std::optional<std::vector<std::string>>& list) {
        std::vector<std::string> kept;
        for (const auto& id : list.value_or(std::vector<std::string>{})) {
          if (!in_merge(id)) kept.push_back(id);
        }
        return kept;
      };
      differ = locks(b.locked) != locks(a.locked);
    }
    if (differ) {
      out.push_back(file_change("the start corner or the lock of a room that isn't in the merge"));
    }
  }
  if (layout_outside(b.layout, in_merge) != layout_outside(a.layout, in_merge)) {
    out.push_back(file_change("the floor, seams or cuts of a room that isn't in the merge"));
  }
  if (outside(b.windows, in_merge, &job::PlacedWindow::room) !=
          outside(a.windows, in_merge, &job::PlacedWindow::room) ||
      outside(b.details, in_merge, &job::details::PlacedDetails::room) !=
          outside(a.details, in_merge, &job::details::PlacedDetails::room) ||
      outside(b.furniture, in_merge, &job::furniture::PlacedFurniture::room) !=
          outside(a.furniture, in_merge, &job::furniture::PlacedFurniture::room)) {
    out.push_back(file_change("what is noted on a room that isn't in the merge"));
  }
  return out;
}

// First settles which ids belong to the merge, then checks the floor's sum, each room and group
// outside the merge, the doors between the picked rooms and the rest, and last the job's records.
// A merged room missing from the trial plan is returned alone, because the other checks compare
// against it.
std::vector<Effect> of(const Plan& before, const job::Job& job_before, const Plan& after,
                       const job::Job& job_after, const std::vector<std::string>& picked,
                       std::string_view merged, const EffectsOfFloor& added,
                       const EffectsOfFloor& sides) {
  const __int128 added_area = doubled(added);
  const auto merged_at = effects_of_find(after.groups, merged);
  if (!merged_at) return {Effect{MergedMissing{}}};
  const RoomShape& merged_room = *room_at(after.groups, merged_at);

  std::vector<const RoomShape*> picked_rooms;
  std::vector<std::string> picked_parts;
  // A picked room that is itself a merge brings its parts along, so records kept under a part's id
  // count as inside the merge. Picked ids not on the plan are passed over.
  for (const auto& id : picked) {
    if (const RoomShape* r = room_at(before.groups, effects_of_find(before.groups, id))) {
      picked_rooms.push_back(r);
      if (r->merged)
        picked_parts.insert(picked_parts.end(), r->merged->parts.begin(), r->merged->parts.end());
    }
  }
  const InMerge in_merge = [&](std::string_view id) {
    return id == merged || has(picked, id) || has(picked_parts, id);
  };
  const std::vector<std::string> merged_parts =
      merged_room.merged ? merged_room.merged->parts : std::vector<std::string>{};

  std::vector<Effect> out;
  EffectsOfFloor picked_floor;
  for (const RoomShape* r : picked_rooms) {
    auto f = merge::room_geom(*r);
    picked_floor.insert(picked_floor.end(), f.begin(), f.end());
  }
  const EffectsOfFloor picked_union = united(picked_floor);
  const EffectsOfFloor merged_floor = merge::room_geom(merged_room);
  const EffectsOfFloor merged_union = united(merged_floor);
  // Uniting the picked rooms counts floor they share once: doubled areas of 200 and 100 that
  // overlap by 20 make 280, and openings adding 10 bring the expected figure to 290.
  const __int128 expected = geom::exact::add_sat128(added_area, doubled(picked_union));
  const __int128 got = doubled(merged_union);
  if (expected != got) out.push_back(Effect{FloorSum{expected, got}});

  // The boxes reach one wall and one unit further than the floor, so a room a wall's thickness
  // away still passes the cheap test before the costly unions. A wall of 4 gives a pad of 5; a
  // negative wall counts as 0.
  const std::int64_t pad =
      geom::exact::sat_add(std::max<std::int64_t>(before.wall.v, 0), std::int64_t{1});
  const auto box_before = grown(picked_union, pad);
  const auto box_after = grown(merged_floor, pad);

  // Compares one outside room with its namesake in the trial plan and reports the namesake's group
  // through `found_group`, which stays unset if the room is gone. `contact` is false for sections
  // the plan lays out by itself, whose position says nothing about which rooms they touch.
  auto room_checks = [&](const RoomShape& r, Place r_at, bool contact,
                         std::optional<std::size_t>& found_group) {
    const auto a_at = effects_of_find(after.groups, r.id);
    if (!a_at) {
      out.push_back(Effect{RoomChange{r.name, "whether it is on the plan"}});
      return;
    }
    found_group = a_at->first;
    const RoomShape& a = *room_at(after.groups, a_at);
    const auto met_r = met(r.openings, before.groups, r_at);
    const auto met_a = met(a.openings, after.groups, *a_at);
    const std::size_t both = std::min(r.openings.size(), a.openings.size());

    // `c` is the old room as it would look if the merge had only renamed things: doors leading to
    // a picked room now lead to the merged one, and what is beside a door is taken over where a
    // picked room was met before and the merged room is met now. Only what still differs from `a`
    // is a real change.
    RoomShape c = r;
    for (std::size_t i = 0; i < both; ++i) {
      auto& d = c.openings[i];
      if (d.leads_to && has(picked, *d.leads_to)) d.leads_to = std::string(merged);
      if (met_r[i] && has(picked, *met_r[i]) && met_a[i] == merged) d.beside = a.openings[i].beside;
    }
    c.open = normal_open(c.open, picked, merged_parts, merged);

    if (!(c == a)) {
      // Each difference reported is copied from `a` into `w`, so whatever remains at the end
      // hasn't been reported yet. A room whose only change is its Less doors ends up equal to `a`
      // and gets no second, vaguer effect. `c` stays as it is and supplies the doors' widths.
      RoomShape w = c;
      if (w.less_doors != a.less_doors) {
        out.push_back(Effect{LessDoors{a.name, w.less_doors_text, a.less_doors_text}});
        w.less_doors = a.less_doors;
        w.less_doors_text = a.less_doors_text;
        w.door_share = a.door_share;
      }
      // Doors are paired by index, which means something only when their number is unchanged. With
      // a different number nothing is copied over, and the general comparison below reports the
      // room.
      if (w.openings.size() == a.openings.size()) {
        for (std::size_t i = 0; i < w.openings.size(); ++i) {
          auto& wd = w.openings[i];
          const auto& ad = a.openings[i];
          // A door that starts or stops opening across takes its target, neighbour, depth and
          // texts along, so all of these are copied at once and the door is reported once.
          if (wd.across != ad.across) {
            out.push_back(Effect{ItsDoor{a.name, sheet(c.openings[i].width), ad.across}});
            wd.across = ad.across;
            wd.leads_to = ad.leads_to;
            wd.beside = ad.beside;
            wd.depth = ad.depth;
            wd.depth_text = ad.depth_text;
            wd.width_text = ad.width_text;
          } else if (wd.leads_to != ad.leads_to || wd.beside != ad.beside) {
            out.push_back(Effect{OtherSide{a.name, sheet(c.openings[i].width)}});
            wd.leads_to = ad.leads_to;
            wd.beside = ad.beside;
          }
        }
      }
      // One effect covers all that is left, and the first subject that fits is used. The outline
      // comes before the SF and the perimeter, which would change along with it.
      if (!(w == a)) {
        const char* subject = "something about it";
        if (w.outline != a.outline || w.holes != a.holes) {
          subject = "its outline";
        } else if (w.sf_hundredths != a.sf_hundredths || w.area != a.area ||
                   w.perimeter != a.perimeter) {
          subject = "its SF or its perimeter";
        } else if (w.openings != a.openings) {
          subject = "one of its doors";
        } else if (w.windows != a.windows) {
          subject = "one of its windows";
        } else if (w.open != a.open) {
          subject = "one of its Open floor walls";
        }
        out.push_back(Effect{RoomChange{a.name, subject}});
      }
    }

    // Catches a door whose `beside` is unchanged although it now meets another room, which
    // comparing the two shapes can't show. Going from a picked room to the merged one is expected
    // and passes. The effect holds only the room's name and the door's width, so a repeat is
    // dropped.
    for (std::size_t i = 0; i < both; ++i) {
      const auto& rd = r.openings[i];
      const auto& ad = a.openings[i];
      if (!rd.beside || !ad.beside || *rd.beside != *ad.beside) continue;
      if ((!met_r[i] && !met_a[i]) || met_r[i] == met_a[i]) continue;
      if (met_r[i] && has(picked, *met_r[i]) && met_a[i] == merged) continue;
      const Effect e{OtherSide{a.name, sheet(rd.width)}};
      if (std::ranges::find(out, e) == out.end()) out.push_back(e);
    }

    // Flooring is kept in lists on the plan rather than in the room's shape, so the comparison
    // above doesn't see it.
    auto hard = [](const Plan& p, const std::string& id) -> std::optional<HardRoom> {
      for (const auto& h : p.hard) {
        if (h.id == id) return h;
      }
      return std::nullopt;
    };
    auto product = [](const Plan& p, const std::string& id) -> std::optional<std::size_t> {
      for (const auto& [room, index] : p.other_products) {
        if (room == id) return index;
      }
      return std::nullopt;
    };
    if (hard(before, r.id) != hard(after, r.id) || product(before, r.id) != product(after, r.id) ||
        has(before.no_carpet, r.id) != has(after.no_carpet, r.id)) {
      out.push_back(Effect{RoomChange{r.name, "its flooring"}});
    }

    if (!contact) return;
    // This floor from before the merge serves both sides of the contact test, so a difference can
    // come only from the merge's floor; a changed outline of the room itself has been reported
    // already.
    const EffectsOfFloor f = merge::room_geom(r);
    const auto fb = geom::bounds(f);
    if (!fb || !(meet(*fb, box_before) || meet(*fb, box_after))) return;
    bool tb = false;
    for (const RoomShape* p : picked_rooms) {
      if (touch(f, merge::room_geom(*p))) {
        tb = true;
        break;
      }
    }
    const bool ta = touch(f, merged_floor);
    // The room touched a picked room before and touches the merged one now, so contact alone shows
    // nothing. Floor of its own in a strip beyond an opening's end is what tells that the wall
    // there is gone.
    if (tb && ta && doubled(common(sides, f)) != 0) out.push_back(Effect{Against{r.name, true}});
    // `ta` also picks the wording: contact gained means no wall between them, contact lost means
    // the room is pulled away.
    if (tb != ta) out.push_back(Effect{Against{r.name, ta}});
    // Rooms that only share an edge overlap by 0 both times, so this reports real overlap that
    // grew or shrank.
    const __int128 shared_before = doubled(common(f, picked_union));
    const __int128 shared_after = doubled(common(f, merged_floor));
    if (shared_before != shared_after) {
      out.push_back(Effect{SharedFloor{r.name, shared_before, shared_after}});
    }
  };

  for (std::size_t g = 0; g < before.groups.size(); ++g) {
    const Group& original = before.groups[g];
    std::optional<Group> moved;
    // A section laid out by the plan can land elsewhere merely because other groups changed size.
    // A copy is moved to its counterpart's zero first: from (100, 0) to (140, 0) every room shifts
    // by 40, and only differences beyond that are reported.
    if (laid_out(original)) {
      for (const auto& other : after.groups) {
        if (other.kind == original.kind && other.section == original.section &&
            other.id == original.id) {
          if (other.zero.at != original.zero.at) {
            const std::int64_t dx = geom::exact::sat_sub(other.zero.at.x, original.zero.at.x);
            const std::int64_t dy = geom::exact::sat_sub(other.zero.at.y, original.zero.at.y);
            moved = original;
            turn_group(*moved, 0, dx, dy);
            // The pins get the same shift here; left behind, they would make the group look
            // changed in the comparison below.
            for (auto& m : moved->marks) {
              shift(m.pin.a, dx, dy);
              shift(m.pin.b, dx, dy);
              shift(m.pin.spot, dx, dy);
            }
          }
          break;
        }
      }
    }
    const Group& group = moved ? *moved : original;
    const bool group_in_merge =
        std::ranges::any_of(group.rooms, [&](const RoomShape& r) { return in_merge(r.id); });
    std::optional<std::size_t> found;
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      if (in_merge(group.rooms[r].id)) continue;
      room_checks(group.rooms[r], Place{g, r}, !laid_out(original), found);
    }
    // A group with a room in the merge is expected to change and is left out. So is one with no
    // room found in the trial plan, since it has no counterpart to compare.
    if (!group_in_merge && found) {
      const Group& counterpart = after.groups[*found];
      Group same = group;
      // The rooms were compared one by one above, so the counterpart's are put in and only the
      // group's own fields can still differ.
      same.rooms = counterpart.rooms;
      if (!(same == counterpart) && !group.rooms.empty()) {
        out.push_back(
            Effect{RoomChange{group.rooms.front().name, "where it is drawn, or its marks,"}});
      }
    }
  }

  // The loop above starts from the old rooms and can't see a new one, so rooms that appear only in
  // the trial plan are looked for here.
  for (const auto& g : after.groups) {
    for (const auto& r : g.rooms) {
      if (r.id != merged && !effects_of_find(before.groups, r.id)) {
        out.push_back(Effect{RoomChange{r.name, "whether it is on the plan"}});
      }
    }
  }

  // Equal doors are paired off one for one. With two alike before and one after, one stays in
  // `left_b` as a door that would stop leading there, while whatever stays in `m` is a door that
  // would newly do so.
  auto b = joins(before.groups, picked);
  auto m = joins(after.groups, {std::string(merged)});
  std::vector<DoorEntry> left_b;
  for (auto& e : b) {
    const auto it = std::ranges::find(m, e);
    if (it != m.end()) {
      m.erase(it);
    } else {
      left_b.push_back(e);
    }
  }
  // Lost doors are named from the plan before and gained ones from the plan after, since the room
  // must exist where it is looked up. A door with no room id, or one whose room isn't found, is
  // put down to the stairs.
  auto name_in = [](const Plan& p, const DoorEntry& e) -> std::string {
    if (e.other) {
      if (const RoomShape* r = room_at(p.groups, effects_of_find(p.groups, *e.other)))
        return r->name;
    }
    return "the stairs";
  };
  for (const auto& e : left_b) out.push_back(Effect{PickedDoor{name_in(before, e), false}});
  for (const auto& e : m) out.push_back(Effect{PickedDoor{name_in(after, e), true}});

  auto files = file_effects(job_before, job_after, in_merge, picked, merged_parts, merged);
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

}  // namespace plan::effects
