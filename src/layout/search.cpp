#include "layout/search.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "layout/fills.hpp"
#include "layout/lay.hpp"
#include "layout/lent.hpp"
#include "layout/memo.hpp"
#include "layout/pack.hpp"
#include "layout/parallel.hpp"
#include "layout/tries.hpp"

namespace layout {

Searched::Searched() = default;
Searched::Searched(const Searched&) = default;
Searched::Searched(Searched&&) noexcept = default;
Searched& Searched::operator=(const Searched&) = default;
Searched& Searched::operator=(Searched&&) noexcept = default;
Searched::~Searched() = default;
bool operator==(const Searched&, const Searched&) = default;

namespace {

using Rooms = std::vector<RoomLay>;
using TryList = std::vector<Try>;

// A room changed when it runs another way or its strips moved: only then does a merged room list
// take the re-laid room, so rooms that didn't change keep the fills they were finished with.
bool strips_changed(const RoomLay& a, const RoomLay& b) {
  return a.way != b.way || a.strips != b.strips;
}

// The try's rooms with their fills placed again, the wider butt search on, packed as the try was.
// Each fill's butt lists are packed side by side on `threads`.
std::optional<Try> refill(const Try* chosen, const Settings& settings, std::size_t threads) {
  if (chosen == nullptr) return std::nullopt;
  Rooms rooms = chosen->first.rooms;
  const Packing packing = chosen->second;
  draft_fills(rooms, settings, packing.nest, packing.share, settings.seam_pay, std::nullopt, true,
              threads);
  return Try{packed(std::move(rooms), settings, packing), packing};
}

// What every direction list of the search starts from: the way each free room is laid in the
// set-up.
std::vector<job::Axis> start_ways(const Start& start) {
  std::vector<job::Axis> ways;
  ways.reserve(start.frees.size());
  for (const Free& f : start.frees) ways.push_back(start.rooms[f.index].way);
  return ways;
}

job::Axis search_turned(job::Axis a) { return a == job::Axis::x ? job::Axis::y : job::Axis::x; }

struct Search {
  const Start& start;
  const std::optional<job::Layout>& layout;
  std::size_t threads;
  bool main;
  TryList a{};             // main tries
  TryList b{};             // window tries
  std::vector<Rooms> h{};  // room lists with edge-aligned variants to try as well
  // The last try refilled and what refilling it gave: the final refill often gets the first
  // one's try again, and refilling a try anew gives what it gave before.
  std::optional<std::pair<Try, Try>> refilled{};
  // The lists the climb's turns draft in, lent equal to the rooms it stands at. A turn weighed on
  // one thread may wait for a roll another is packing and meanwhile weigh another turn, so each
  // turn borrows lists of its own.
  mutable RoomLists drafts{};

  const Settings& settings() const { return start.settings; }

  std::optional<Try> refill_of(const Try* chosen) {
    if (chosen == nullptr) return std::nullopt;
    if (refilled && refilled->first == *chosen) return refilled->second;
    std::optional<Try> again = refill(chosen, settings(), threads);
    refilled.emplace(*chosen, *again);
    return again;
  }

  Rooms rooms_for(const Way& way) const {
    return rewayed(start.rooms, start.frees, start.aligned_lays, way, settings(), layout);
  }

  // The assignment with every item whose way pays for its edge-aligned variant keeping it; none
  // when no item does.
  std::optional<Rooms> expand(const Way& way) const {
    const Rooms laid = rooms_for(way);
    std::vector<bool> keep(laid.size(), false);
    bool any = false;
    for (std::size_t k = 0; k < laid.size() && k < start.aligned_ways.size(); ++k) {
      keep[k] =
          std::ranges::find(start.aligned_ways[k], laid[k].way) != start.aligned_ways[k].end();
      any = any || keep[k];
    }
    if (!any) return std::nullopt;
    return rooms_for(Way{way.ways, std::move(keep)});
  }

  void take(Tries made) {
    std::ranges::move(made.main, std::back_inserter(a));
    std::ranges::move(made.window, std::back_inserter(b));
  }

  // Every assignment, in the order of its number: free room p turned from its start way exactly
  // when bit p is set, assignment 0 being the set-up itself.
  void enumerate() {
    const std::vector<job::Axis> from = start_ways(start);
    const std::size_t count = std::size_t{1} << from.size();
    std::vector<Rooms> lists;
    lists.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      Way way{from, std::vector<bool>(start.rooms.size(), false)};
      for (std::size_t p = 0; p < from.size(); ++p) {
        if ((i >> p) & 1U) way.ways[p] = search_turned(way.ways[p]);
      }
      if (main) {
        if (std::optional<Rooms> more = expand(way)) h.push_back(std::move(*more));
      }
      lists.push_back(rooms_for(way));
    }
    for (Tries& made : full_each(lists, settings(), threads, main)) take(std::move(made));
  }

  // The cost of an assignment against rooms already finished (`base`, named by `stamp` as for
  // `RoomLists`), and the rooms that cost it: the turned rooms take the place of theirs, the
  // others keep their fills, and only the named room's fills are placed again (every room's
  // when none is named). The rooms are given only for a cost below `below`, when there is one.
  std::pair<Length, Rooms> evaluate(const std::vector<job::Axis>& ways, const Rooms& base,
                                    std::uint64_t stamp, std::optional<std::size_t> named,
                                    std::size_t fill_threads,
                                    std::optional<Length> below = std::nullopt) const {
    // The turned rooms are read where they lie, and a list of them is made only when they are
    // the pick: the climb weighs a turn of every free room, and copying every room of a large
    // job for each cost more than weighing it.
    std::deque<RoomLay> laid;
    const std::vector<const RoomLay*> turned = relaid_where(ways, laid);
    std::vector<std::size_t> stood;
    for (std::size_t k = 0; k < base.size() && k < turned.size(); ++k) {
      if (strips_changed(base[k], *turned[k])) stood.push_back(k);
    }
    const bool stairs =
        std::ranges::any_of(turned, [](const RoomLay* r) { return r->why == Why::Stairs; });
    // Only the candidates' ranks and the winner's rooms are read, so none is packed into drops:
    // the remembered roll length is the one its drops would sum to.
    std::size_t turned_seams = 0;
    for (const RoomLay* r : turned) {
      if (!r->flight) turned_seams += r->seams.size() + r->butts.size();
    }
    std::vector<Rank> ranks{{roll_of(turned, settings(), true, stairs), turned_seams}};
    std::vector<std::uint16_t> pays{0};
    if (settings().seam_pay != 0) pays.push_back(settings().seam_pay);
    // Each pay's draft works on a list of its own: the rooms finished with the turned ones
    // standing in.
    std::vector<std::unique_ptr<Rooms>> lists;
    lists.reserve(pays.size());
    for (std::size_t p = 0; p < pays.size(); ++p) {
      Rooms& list = *lists.emplace_back(drafts.lend(base, stamp));
      for (const std::size_t k : stood) list[k] = *turned[k];
    }
    // The pays' drafts are weighed side by side, each spreading its fills over the threads too,
    // so that neither waits on the other's last fills.
    std::vector<std::size_t> places(pays.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    std::vector<Rank> drafted = in_parallel(places, fill_threads, [&](std::size_t p) {
      draft_fills(*lists[p], settings(), true, stairs, pays[p], named, false, fill_threads);
      return rank_in(*lists[p], stairs);
    });
    std::ranges::move(drafted, std::back_inserter(ranks));
    const std::optional<std::size_t> best = seam_step_index(ranks, settings().seam_pay);
    assert(best && "the turned rooms are always a candidate");
    std::pair<Length, Rooms> out{Length{std::numeric_limits<std::int64_t>::max()}, Rooms{}};
    if (best) {
      out.first = ranks[*best].roll;
      if (!below || out.first.v < below->v) {
        if (*best == 0) {
          out.second.reserve(turned.size());
          for (const RoomLay* r : turned) out.second.push_back(*r);
        } else {
          out.second = *lists[*best - 1];
        }
      }
    }
    // The drafts set butts in the named room alone.
    if (named) stood.push_back(*named);
    for (std::unique_ptr<Rooms>& list : lists) {
      drafts.give_back(std::move(list), base, stamp,
                       named ? std::optional<std::span<const std::size_t>>(stood) : std::nullopt);
    }
    return out;
  }

  // `relaid` of the set-up's rooms for `ways`, each room where it lies: the set-up's own, a free
  // room's laid one, or one laid here into `laid`.
  std::vector<const RoomLay*> relaid_where(const std::vector<job::Axis>& ways,
                                           std::deque<RoomLay>& laid) const {
    std::vector<const RoomLay*> out;
    out.reserve(start.rooms.size());
    for (const RoomLay& room : start.rooms) out.push_back(&room);
    for (std::size_t i = 0; i < ways.size() && i < start.frees.size(); ++i) {
      const Free& free = start.frees[i];
      const RoomLay*& room = out[free.index];
      if (room->way == ways[i]) continue;
      if (free.laid.way == ways[i]) {
        room = &free.laid;
      } else {
        room = &laid.emplace_back(lay_room(free.room, free.place, room->number, settings(), layout,
                                           free.pattern, ways[i], false));
      }
    }
    return out;
  }

  // What the seam-pay rule reads of the rooms packed nesting, stair cuts sharing when `stairs`:
  // the roll and the seams a layout of them would have.
  Rank rank_in(const Rooms& rooms, bool stairs) const {
    return {roll_of(rooms, settings(), true, stairs), seams_of(rooms)};
  }

  // From 5 free rooms on: turn one room at a time, keeping a turn only when it strictly lowers
  // the roll; a second pass runs only after a first that changed something, never a third.
  void climb() {
    take(full_on(start.rooms, settings(), threads, main));
    const Try* chosen = pick_step(a, settings().seam_pay);
    const Rooms base = chosen != nullptr ? chosen->first.rooms : start.rooms;
    const std::vector<job::Axis> from = start_ways(start);
    std::vector<job::Axis> current = from;
    // Names the rooms the climb stands at, for the drafts' lists: a new one whenever they change.
    std::uint64_t stamp = 1;
    std::pair<Length, Rooms> now = evaluate(current, base, stamp++, std::nullopt, threads);
    Length& cost = now.first;
    Rooms& rooms = now.second;
    // The turns are weighed side by side, each against the assignment as it stands, and the first
    // that lowers the roll is kept, exactly as weighing them in order would keep it. No turn after
    // it is started once it is known; those already under way were weighed against what it
    // replaced, so they are weighed again from the next call on. Whatever the threads, the same
    // turns are kept, and the threads meet at no batch's end between kept turns.
    const std::size_t n = start.frees.size();
    // The turns weighed against the assignment as it stands that did not lower its roll: weighed
    // again they would give the same, so a second pass passes them by. A kept turn forgets them.
    std::vector<bool> steady(n, false);
    auto pass = [&] {
      bool changed = false;
      std::size_t i = 0;
      while (i < n && !run::stopped()) {
        std::vector<std::size_t> turns;
        for (std::size_t t = i; t < n; ++t) {
          if (!steady[t]) turns.push_back(t);
        }
        if (turns.empty()) break;
        std::vector<std::size_t> places(turns.size());
        std::iota(places.begin(), places.end(), std::size_t{0});
        run::Earliest lowest(turns.size());
        // A turn left unweighed, past the first known to lower the roll, stands empty.
        std::vector<std::optional<std::pair<Length, Rooms>>> weighed = in_parallel(
            places, threads, [&](std::size_t k) -> std::optional<std::pair<Length, Rooms>> {
              if (lowest.past(k)) return std::nullopt;
              const std::size_t t = turns[k];
              std::vector<job::Axis> next = current;
              next[t] = search_turned(next[t]);
              // Only a turn that lowers the roll may be kept: the others' rooms are never made.
              std::pair<Length, Rooms> w =
                  evaluate(next, rooms, stamp, start.frees[t].index, 1, cost);
              if (w.first.v < cost.v) lowest.found(k);
              return w;
            });
        if (run::stopped()) break;
        const auto lower =
            std::ranges::find_if(weighed, [&](const auto& w) { return w && w->first.v < cost.v; });
        if (lower == weighed.end()) {
          for (const std::size_t t : turns) steady[t] = true;
          break;
        }
        const std::size_t t = turns[static_cast<std::size_t>(lower - weighed.begin())];
        current[t] = search_turned(current[t]);
        cost = (*lower)->first;
        rooms = std::move((*lower)->second);
        ++stamp;
        changed = true;
        steady.assign(n, false);
        i = t + 1;
      }
      return changed;
    };
    if (pass()) pass();
    // The refills after the climb make many lists of their own.
    drafts.clear();
    if (current != from && !run::stopped()) {
      take(full_on(relaid(start.rooms, start.frees, current, settings(), layout), settings(),
                   threads, main));
    }
  }

  // The layout a pick gives, or the set-up's rooms packed when there was nothing to pick from.
  Layout layout_of(const Try* chosen) const {
    if (chosen != nullptr) return chosen->first;
    return packed(start.rooms, settings(), Packing{true, false});
  }

  // Places the fills of the picked try again one by one, forwards and backwards, and keeps the
  // result as a try when it moved any butt.
  void sweep() {
    const Try* chosen = pick(a, settings().seam_pay);
    if (chosen == nullptr) return;
    const Packing packing = chosen->second;
    Rooms rooms = chosen->first.rooms;
    fill_window(rooms, open_fills(rooms), settings(), packing.nest, packing.share, threads);
    if (rooms == chosen->first.rooms) return;
    Layout swept = packed(std::move(rooms), settings(), packing);
    a.emplace_back(std::move(swept), packing);
  }

  Searched run() {
    // Nothing of an earlier job may be reused from this thread's memos.
    forget_call();
    if (start.frees.size() < 5) {
      enumerate();
    } else {
      climb();
    }
    // A search called off gives back nothing its caller may use.
    if (run::stopped()) return Searched{};
    if (std::optional<Try> again = refill_of(pick_step(a, settings().seam_pay))) {
      a.push_back(std::move(*again));
    }
    Searched out;
    out.main = main;
    out.counted = a.size();
    out.first = layout_of(pick_step(a, settings().seam_pay));

    if (main && start.frees.size() >= 5) {
      if (const Try* chosen = pick_step(a, settings().seam_pay)) {
        if (std::optional<Rooms> more = expand(way_of(start, chosen->first))) {
          h.push_back(std::move(*more));
        }
      }
    }
    TryList c;
    if (!h.empty()) {
      for (Tries& made : full_each(h, settings(), threads, true)) {
        std::ranges::move(made.main, std::back_inserter(c));
        std::ranges::move(made.window, std::back_inserter(c));
      }
    }
    std::ranges::move(b, std::back_inserter(a));
    std::ranges::move(c, std::back_inserter(a));

    if (main) sweep();
    if (std::optional<Try> again = refill_of(pick(a, settings().seam_pay))) {
      a.push_back(std::move(*again));
    }
    out.second = layout_of(pick(a, settings().seam_pay));
    out.tries = std::move(a);
    return out;
  }
};

}  // namespace

Searched search(const Start& start, const std::optional<job::Layout>& layout, std::size_t threads,
                bool main) {
  return Search{start, layout, threads, main}.run();
}

std::vector<RoomLay> relaid(const std::vector<RoomLay>& rooms, const std::vector<Free>& frees,
                            const std::vector<job::Axis>& ways, const Settings& settings,
                            const std::optional<job::Layout>& layout) {
  Rooms out = rooms;
  for (std::size_t i = 0; i < ways.size() && i < frees.size(); ++i) {
    const Free& free = frees[i];
    RoomLay& room = out[free.index];
    if (room.way == ways[i]) continue;
    if (free.laid.way == ways[i]) {
      room = free.laid;
    } else {
      room = lay_room(free.room, free.place, room.number, settings, layout, free.pattern, ways[i],
                      false);
    }
  }
  return out;
}

std::vector<RoomLay> rewayed(const std::vector<RoomLay>& rooms, const std::vector<Free>& frees,
                             const std::vector<std::vector<RoomLay>>& aligned, const Way& way,
                             const Settings& settings, const std::optional<job::Layout>& layout) {
  Rooms out = relaid(rooms, frees, way.ways, settings, layout);
  for (std::size_t k = 0; k < way.keep.size() && k < aligned.size() && k < out.size(); ++k) {
    if (!way.keep[k]) continue;
    const auto variant =
        std::ranges::find_if(aligned[k], [&](const RoomLay& v) { return v.way == out[k].way; });
    if (variant != aligned[k].end()) out[k] = *variant;
  }
  return out;
}

Way way_of(const Start& start, const Layout& layout) {
  Way out;
  out.ways.reserve(start.frees.size());
  for (const Free& f : start.frees) {
    // A free room the layout doesn't hold keeps its set-up way.
    const Rooms& from = f.index < layout.rooms.size() ? layout.rooms : start.rooms;
    out.ways.push_back(from[f.index].way);
  }
  const std::size_t n = std::min(layout.rooms.size(), start.aligned_lays.size());
  out.keep.assign(n, false);
  for (std::size_t k = 0; k < n; ++k) {
    const RoomLay& room = layout.rooms[k];
    out.keep[k] = std::ranges::any_of(start.aligned_lays[k], [&](const RoomLay& v) {
      return v.way == room.way && v.strips == room.strips;
    });
  }
  return out;
}

}  // namespace layout
