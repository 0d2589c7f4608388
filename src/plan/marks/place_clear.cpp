/*
 * Moves wall lengths and running numbers that already have a spot out from under the grip boxes
 * that a placer builds for the given rooms. Both entry points pick the labels lying under a grip
 * as movers and place them one at a time in rank order round whatever stays put. A mover that
 * finds no spot goes on a skip list and the round starts again from the original spots, so the
 * others can take account of it standing where it was. Skipped labels keep their old place and are
 * flagged `over_grips`.
 */
#include "plan/marks/place_clear.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "geom/exact.hpp"
#include "plan/draw/handles.hpp"
#include "plan/marks/place_wants.hpp"
#include "plan/marks/place_zeros.hpp"
#include "plan/plan.hpp"

namespace plan::marks {

namespace {

using geom::exact::sat_add;

// The comparisons are strict, so a box exactly the margin away is clear: with a margin of 10 and a
// box ending at x = 100, a grip starting at 110 does not count, while one at 109 does if the boxes
// are also that close along y.
bool under_grips(const Placer& placer, const draw::Bx& box) {
  for (const Ob& ob : placer.grip_boxes)
    if (ob.bx.min_x < sat_add(box.max_x, ob.margin) &&
        box.min_x < sat_add(ob.bx.max_x, ob.margin) &&
        ob.bx.min_y < sat_add(box.max_y, ob.margin) && box.min_y < sat_add(ob.bx.max_y, ob.margin))
      return true;
  return false;
}

// Null when the spot's group, room or wall index is past the end of the plan's lists; callers must
// check.
const Wall* wall_of(const Plan& plan, const LengthSpot& s) {
  const auto [g, r] = s.place;
  if (g >= plan.groups.size() || r >= plan.groups[g].rooms.size()) return nullptr;
  const RoomShape& room = plan.groups[g].rooms[r];
  return s.wall < room.walls.size() ? &room.walls[s.wall] : nullptr;
}

bool has(const std::vector<std::size_t>& list, std::size_t i) {
  return std::find(list.begin(), list.end(), i) != list.end();
}

}  // namespace

// Returns how many lengths were moved, 0 when none lay under a grip. The drawing is written to
// only after the loop has settled.
std::size_t lengths_clear_of(const Plan& plan, draw::Drawing& drawing,
                             std::span<const std::pair<std::size_t, std::size_t>> rooms) {
  const Placer placer = Placer::with(plan, drawing, rooms);
  if (placer.grip_boxes.empty()) return 0;
  std::vector<std::size_t> movers;
  for (std::size_t i = 0; i < drawing.lengths.size(); ++i) {
    const LengthSpot& s = drawing.lengths[i];
    if (under_grips(placer, draw::Bx::around(s.centre, s.half.first, s.half.second)))
      movers.push_back(i);
  }
  if (movers.empty()) return 0;
  // A length without a wall sorts by 0; the stable sort leaves equal keys in drawing order.
  const auto key = [&](std::size_t i) {
    const Wall* w = wall_of(plan, drawing.lengths[i]);
    return w ? rank(Want{.ends = {w->a, w->b}}).second : 0;
  };
  std::stable_sort(movers.begin(), movers.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });

  // Runs parallel to `movers`. A length's text is recognised by having the same centre and half
  // size, so it must be looked up before any centre changes.
  std::vector<std::optional<std::size_t>> texts;
  for (const std::size_t i : movers) {
    const LengthSpot& s = drawing.lengths[i];
    std::optional<std::size_t> found;
    for (std::size_t k = 0; k < drawing.items.size() && !found; ++k)
      if (const draw::Label* l = drawing.items[k].label();
          l && l->subject.is<draw::Subject::WallLength>() && l->centre == s.centre &&
          l->half == s.half)
        found = k;
    texts.push_back(found);
  }

  std::vector<std::size_t> skip, placed;
  std::vector<LengthSpot> spots;
  // Each further round needs at least one new failure and failures are not tried again, so there
  // is at most one round more than there are movers.
  for (;;) {
    spots = drawing.lengths;
    placed.clear();
    std::vector<std::size_t> failed;
    for (const std::size_t i : movers) {
      if (has(skip, i)) continue;
      const LengthSpot& s = spots[i];
      const Wall* w = wall_of(plan, s);
      // Without a wall there is nothing to ask a place for, so the length counts as failed and
      // stays where it is.
      if (!w) {
        failed.push_back(i);
        continue;
      }
      const RoomShape& room = plan.groups[s.place.first].rooms[s.place.second];
      const bool picked = std::find(rooms.begin(), rooms.end(), s.place) != rooms.end() &&
                          !handles::room_handle_spots(room).empty() && s.wall < room.outline.size();
      const Want want = length_want(s.place, room, *w, placer.px(picked ? 12 : 4));
      // Movers still waiting their turn are left out, because their old spots are about to be
      // vacated. With movers A, B and C, B is placed clear of A's new spot but may take C's old
      // one; should C then fail, the next round has C's old spot as taken from the start.
      std::vector<Placed> before;
      for (std::size_t k = 0; k < spots.size(); ++k)
        if (k != i && (has(placed, k) || has(skip, k) || !has(movers, k)))
          before.emplace_back(
              draw::Bx::around(spots[k].centre, spots[k].half.first, spots[k].half.second),
              What::length(spots[k].place.first));
      const Kept got = placer.one_told(want, s.half.first, s.half.second, before, {}, 1);
      if (!got.placed()) {
        failed.push_back(i);
        continue;
      }
      spots[i].centre = got.spot;
      placed.push_back(i);
    }
    if (failed.empty()) break;
    skip.insert(skip.end(), failed.begin(), failed.end());
  }
  for (const std::size_t i : skip) spots[i].over_grips = true;
  // `placed` holds the last round's successes. A length whose text was not found still gets its
  // new spot, but no label moves with it.
  for (std::size_t m = 0; m < movers.size(); ++m) {
    if (!has(placed, movers[m]) || !texts[m]) continue;
    if (draw::Label* l = drawing.items[*texts[m]].label()) l->centre = spots[movers[m]].centre;
  }
  // Must come after the labels have read their new centres, since the move gives `spots` away.
  drawing.lengths = std::move(spots);
  return placed.size();
}

// The running number and "0" counterpart of `lengths_clear_of`: it leaves its input alone and
// returns a changed copy, and leaders move along with their labels.
Marks marks_clear_of(const Plan& plan, const draw::Drawing& drawing, const Marks& marks,
                     std::span<const std::pair<std::size_t, std::size_t>> rooms) {
  const Placer placer = Placer::with(plan, drawing, rooms);
  if (placer.grip_boxes.empty()) return marks;
  std::vector<Want> all = wants(plan);
  std::stable_sort(all.begin(), all.end(),
                   [](const Want& a, const Want& b) { return rank(a) < rank(b); });

  // The k-th "0" wish of a group matches the group's k-th "0", when their numbers agree.
  std::vector<std::optional<std::size_t>> zero_of(all.size());
  // The wishes are taken in rank order here. If a group has, say, two "0"s but one wish, the
  // pairing would be a guess, so `zero_of` stays empty and those "0"s are not moved.
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    std::vector<std::size_t> spots, asks;
    for (std::size_t z = 0; z < marks.zeros.size(); ++z)
      if (marks.zeros[z].group == g) spots.push_back(z);
    for (std::size_t w = 0; w < all.size(); ++w)
      if (all[w].what == What::zero(g)) asks.push_back(w);
    if (spots.size() == asks.size())
      for (std::size_t k = 0; k < asks.size(); ++k) zero_of[asks[k]] = spots[k];
  }

  // `index` points into `marks.zeros` or `marks.marks` depending on `zero`. Equality looks at
  // these two alone, so a bare `{false, k}` finds its mover in a list. `want` points into `all`,
  // which must not be reordered or resized from here on.
  struct Mover {
    bool zero = false;
    std::size_t index = 0;
    const Want* want = nullptr;
    std::pair<std::int64_t, std::int64_t> half{};
    bool operator==(const Mover& o) const { return zero == o.zero && index == o.index; }
  };
  std::vector<Mover> movers;
  for (std::size_t w = 0; w < all.size(); ++w) {
    const Want& want = all[w];
    if (want.what.tag == What::Tag::Mark) {
      const auto it = std::find_if(marks.marks.begin(), marks.marks.end(), [&](const MarkSpot& m) {
        return m.mark == std::pair{want.what.group, want.what.mark};
      });
      // A crowded number is not a mover: it keeps its spot and gets no `over_grips` flag here.
      if (it == marks.marks.end() || it->crowded) continue;
      if (under_grips(placer, draw::Bx::around(it->centre, it->half.first, it->half.second)))
        movers.push_back(
            {false, static_cast<std::size_t>(it - marks.marks.begin()), &want, it->half});
    } else if (want.what.tag == What::Tag::Zero && zero_of[w]) {
      const ZeroSpot& z = marks.zeros[*zero_of[w]];
      const draw::Label* l = z.label.label();
      if (z.crowded || !l) continue;
      if (under_grips(placer, draw::Bx::of_label(*l)))
        movers.push_back({true, *zero_of[w], &want, l->half});
    }
  }

  std::vector<Mover> skip;
  Marks work;
  const auto in = [](const std::vector<Mover>& list, const Mover& m) {
    return std::find(list.begin(), list.end(), m) != list.end();
  };
  for (;;) {
    work = marks;
    std::vector<Mover> placed, failed;
    for (const Mover& mover : movers) {
      if (in(skip, mover)) continue;
      std::vector<Placed> before;
      std::vector<draw::Segment> leaders;
      // Whether a label stands firm for the current mover: it is not the mover itself, and it
      // either was never to be moved, has been placed this round or has been given up.
      const auto counts = [&](const Mover& m) {
        return !(m == mover) && (!in(movers, m) || in(placed, m) || in(skip, m));
      };
      for (std::size_t k = 0; k < work.marks.size(); ++k) {
        const MarkSpot& m = work.marks[k];
        if (!counts({false, k})) continue;
        if (!m.crowded)
          before.emplace_back(draw::Bx::around(m.centre, m.half.first, m.half.second),
                              What::run(m.mark.first, m.mark.second));
      }
      for (std::size_t k = 0; k < work.zeros.size(); ++k) {
        const ZeroSpot& z = work.zeros[k];
        if (!counts({true, k}) || z.crowded || !z.label.label()) continue;
        before.emplace_back(draw::Bx::of_label(*z.label.label()), What::zero(z.group));
      }
      for (std::size_t k = 0; k < work.marks.size(); ++k)
        if (counts({false, k}) && work.marks[k].leader) leaders.push_back(*work.marks[k].leader);
      for (std::size_t k = 0; k < work.zeros.size(); ++k)
        if (counts({true, k}) && work.zeros[k].leader) leaders.push_back(*work.zeros[k].leader);
      const Kept got =
          placer.one_told(*mover.want, mover.half.first, mover.half.second, before, leaders, 1);
      if (!got.placed()) {
        failed.push_back(mover);
        continue;
      }
      // A spot without a leader clears the old one, which would otherwise still run to the place
      // the label has left.
      std::optional<draw::Segment> leader;
      if (got.state == Kept::State::Led) leader = got.leader;
      if (mover.zero) {
        work.zeros[mover.index].label.label()->centre = got.spot;
        work.zeros[mover.index].leader = leader;
      } else {
        work.marks[mover.index].centre = got.spot;
        work.marks[mover.index].leader = leader;
      }
      placed.push_back(mover);
    }
    if (failed.empty()) break;
    skip.insert(skip.end(), failed.begin(), failed.end());
  }
  for (const Mover& m : skip)
    (m.zero ? work.zeros[m.index].over_grips : work.marks[m.index].over_grips) = true;
  return work;
}

}  // namespace plan::marks
