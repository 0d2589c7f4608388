/*
 * Settles ties between layouts by how much seam length their furniture hides. Both finishing
 * functions collect candidates from the search and from rooms laid the other way, then scan them
 * once against the layout they started from. The scan returns a reference into its inputs, so the
 * candidate lists have to outlive it. `finish_new` goes on to shift pattern grids in a copy of the
 * winner's rooms, packs that copy and compares it with the winner.
 */
#include "layout/finish.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "geom/exact.hpp"
#include "layout/furnish.hpp"
#include "layout/lay.hpp"
#include "layout/tries.hpp"

namespace layout {

namespace {

bool finish_is_stairs(const RoomLay& room) { return room.why == Why::Stairs; }

// Split points are compared on their own because a flight's seams don't count in `seams()`:
// flights split at {4} and at {4, 8} would otherwise tie.
std::size_t splits_of(const Layout& layout) {
  std::size_t n = 0;
  for (const RoomLay& r : layout.rooms) {
    if (finish_is_stairs(r) && r.flight) n += r.flight->splits.size();
  }
  return n;
}

// A list holding only empty box lists counts as unfurnished too, which spares the callers the
// turned tries.
bool furnished(const Start& start) {
  return std::any_of(start.furniture.begin(), start.furniture.end(),
                     [](const std::vector<furnish::Box>& boxes) { return !boxes.empty(); });
}

// The tries of the set-up's rooms with one furnished free room turned the other way from
// `base`, free rooms in order; only from 5 free rooms on, since below that the search tried
// every assignment already. `both` keeps the window tries beside the main ones.
std::vector<Layout> finish_turned(const Start& start, const std::optional<job::Layout>& layout,
                                  std::size_t threads, const Layout& base, bool main, bool both) {
  std::vector<Layout> out;
  if (start.frees.size() < 5) return out;
  const Way way = way_of(start, base);
  for (std::size_t f = 0; f < start.frees.size() && f < way.ways.size(); ++f) {
    // `f` counts free rooms, while furniture is listed by the room's index in the whole set-up.
    const std::size_t i = start.frees[f].index;
    if (i >= start.furniture.size() || start.furniture[i].empty()) continue;
    // Copied afresh from the base for each room, so turns don't add up: two furnished free rooms
    // give two re-tries, not four combinations.
    Way other = way;
    other.ways[f] = other.ways[f] == job::Axis::x ? job::Axis::y : job::Axis::x;
    const std::vector<RoomLay> rooms =
        rewayed(start.rooms, start.frees, start.aligned_lays, other, start.settings, layout);
    Tries tries = full_on(rooms, start.settings, threads, main);
    for (Try& t : tries.main) out.push_back(std::move(t.first));
    if (both) {
      for (Try& t : tries.window) out.push_back(std::move(t.first));
    }
  }
  return out;
}

// The base, or the first candidate ranking the same that hides strictly more seam length under
// furniture than every one before it.
const Layout& most_hidden(const Start& start, const Layout& base, std::span<const Try> tries,
                          const std::vector<Layout>& more) {
  const Layout* best = &base;
  Length hidden = furniture_seams(base, start);
  const auto weigh = [&](const Layout& candidate) {
    // Equal rank is required, so even a cheaper layout is passed over: roll 2900 against a base of
    // 3000 is skipped whatever it hides.
    if (!same_rank(candidate, base)) return;
    const Length h = furniture_seams(candidate, start);
    // Strictly more, so ties keep the earlier layout: with 0 hidden by the base, then 400 and 400,
    // the first 400 wins.
    if (h > hidden) {
      best = &candidate;
      hidden = h;
    }
  };
  for (const Try& t : tries) weigh(t.first);
  for (const Layout& l : more) weigh(l);
  return *best;
}

}  // namespace

bool same_rank(const Layout& a, const Layout& b) {
  return a.roll_length == b.roll_length && a.seams() == b.seams() && a.covered() == b.covered() &&
         splits_of(a) == splits_of(b) && a.groups.size() == b.groups.size();
}

Length furniture_seams(const Layout& layout, const Start& start) {
  std::int64_t sum = 0;
  // Rooms and furniture pair up by index; the shorter list ends the walk.
  const std::size_t n = std::min(layout.rooms.size(), start.furniture.size());
  for (std::size_t i = 0; i < n; ++i) {
    const RoomLay& room = layout.rooms[i];
    const std::vector<furnish::Box>& boxes = start.furniture[i];
    if (finish_is_stairs(room) || boxes.empty()) continue;
    for (const Seam& s : room.seams) {
      sum = geom::exact::sat_add(sum, furnish::seam_under(s.a, s.b, boxes).v);
    }
    for (const Butt& b : room.butts) {
      sum = geom::exact::sat_add(sum, furnish::seam_under(b.a, b.b, boxes).v);
    }
  }
  return Length{sum};
}

Layout finish_today(const Start& start, const std::optional<job::Layout>& layout,
                    std::size_t threads, const Searched& outcome) {
  if (!furnished(start)) return outcome.first;
  const std::vector<Layout> more =
      finish_turned(start, layout, threads, outcome.first, false, false);
  // `first` on a span must not be asked for more than it holds, hence the clamp.
  const std::size_t counted = std::min(outcome.counted, outcome.tries.size());
  return most_hidden(start, outcome.first, std::span<const Try>(outcome.tries).first(counted),
                     more);
}

Layout finish_new(const Start& start, const std::optional<job::Layout>& layout, std::size_t threads,
                  const Searched& outcome, const Layout& chosen) {
  // Declared outside the branch because `working` may point into it until the function returns.
  std::vector<Layout> more;
  const Layout* working = &chosen;
  if (furnished(start)) {
    more = finish_turned(start, layout, threads, chosen, outcome.main, true);
    working = &most_hidden(start, chosen, outcome.tries, more);
  }
  if (std::none_of(start.pattern_shift.begin(), start.pattern_shift.end(),
                   [](bool b) { return b; })) {
    return *working;
  }
  std::vector<RoomLay> rooms = working->rooms;
  for (std::size_t i = 0; i < rooms.size() && i < start.pattern_shift.size(); ++i) {
    if (start.pattern_shift[i]) least_cut_kept(rooms[i], start.settings);
  }
  // When no room moved, packing again is skipped.
  if (rooms == working->rooms) return *working;
  const bool stairs = has_stairs(rooms);
  Layout shifted = packed(std::move(rooms), start.settings, {true, stairs});
  // An equal roll still takes the shift, but the seam count must match exactly: even a layout with
  // fewer seams is turned down.
  if (shifted.roll_length <= working->roll_length && shifted.seams() == working->seams()) {
    return shifted;
  }
  return *working;
}

}  // namespace layout
