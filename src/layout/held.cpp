#include "layout/held.hpp"

#include <algorithm>
#include <cassert>
#include <memory>
#include <mutex>
#include <numeric>
#include <string_view>

#include "layout/choose.hpp"
#include "layout/finish.hpp"
#include "layout/memo.hpp"
#include "layout/pack.hpp"
#include "layout/parallel.hpp"
#include "layout/pick.hpp"
#include "layout/search.hpp"
#include "layout/tries.hpp"

namespace layout {

Picked::Picked() = default;
Picked::Picked(const Picked&) = default;
Picked::Picked(Picked&&) noexcept = default;
Picked& Picked::operator=(const Picked&) = default;
Picked& Picked::operator=(Picked&&) noexcept = default;
Picked::~Picked() = default;
bool operator==(const Picked&, const Picked&) = default;

namespace {

using Names = std::vector<std::string>;

// Room pieces under 18 inches both ways: a layout that adds them is never preferred.
constexpr std::int64_t small_side = 288;

std::size_t small_pieces(const Layout& layout) {
  std::size_t count = 0;
  for (const RoomLay& room : layout.rooms) {
    if (room.flight) continue;
    for (const Piece& p : room.pieces) {
      if (p.shape && p.width.v < small_side && p.length.v < small_side) ++count;
    }
  }
  return count;
}

// Shorter roll, or as long with fewer seams.
bool better(const Layout& a, const Layout& b) {
  return a.roll_length < b.roll_length || (a.roll_length == b.roll_length && a.seams() < b.seams());
}

const job::RoomLayout* entry_of(const std::optional<job::Layout>& layout, std::string_view id) {
  return layout ? layout->room(id) : nullptr;
}

// The held rooms of a set-up: not stairs, their entry holding a way; in laying order.
Names held_rooms(const Start& start, const std::optional<job::Layout>& layout) {
  Names out;
  for (const RoomLay& room : start.rooms) {
    if (room.flight) continue;
    const job::RoomLayout* e = entry_of(layout, room.room);
    if (e != nullptr && e->lay) out.push_back(room.room);
  }
  return out;
}

// The edited free rooms: no held way, but a held shift or fill edit, so held as laid.
Names edited_rooms(const Start& start, const std::optional<job::Layout>& layout) {
  Names out;
  for (const RoomLay& room : start.rooms) {
    if (room.flight) continue;
    const job::RoomLayout* e = entry_of(layout, room.room);
    if (e != nullptr && !e->lay && (e->shift || !e->fills.empty())) out.push_back(room.room);
  }
  return out;
}

// Every edited room runs the same way in both layouts, or is missing from both.
bool keeps_edited(const Layout& a, const Layout& b, const Names& edited) {
  return std::ranges::all_of(edited, [&](const std::string& id) {
    const RoomLay* x = a.room(id);
    const RoomLay* y = b.room(id);
    if ((x == nullptr) != (y == nullptr)) return false;
    return x == nullptr || x->way == y->way;
  });
}

struct Run {
  const Start& start;
  const Searched& outcome;
  bool main;
};

// The last improvement's candidate on patterned carpet: the best of every try of both searches
// that adds no seam and no small piece, keeps the edited rooms and beats the choice.
std::optional<std::pair<const Try*, const Run*>> patterned_candidate(const std::vector<Run>& runs,
                                                                     const Layout& choice,
                                                                     const Names& edited) {
  const std::size_t seams = choice.seams();
  const std::size_t small = small_pieces(choice);
  std::optional<std::pair<const Try*, const Run*>> best;
  for (const Run& run : runs) {
    for (const Try& t : run.outcome.tries) {
      const Layout& l = t.first;
      if (l.seams() > seams || !better(l, choice) || !keeps_edited(l, choice, edited) ||
          small_pieces(l) > small) {
        continue;
      }
      if (!best || better(l, best->first->first)) best.emplace(&t, &run);
    }
  }
  return best;
}

// The last improvement's candidate on plain carpet: the main search's second pick when it keeps
// the edited rooms, else the pick among the main tries that do.
std::optional<Layout> plain_candidate(const Searched& outcome, const Layout& choice,
                                      const Names& edited, std::uint16_t pay) {
  const std::size_t small = small_pieces(choice);
  if (keeps_edited(outcome.second, choice, edited)) {
    if (small_pieces(outcome.second) <= small) return outcome.second;
    return std::nullopt;
  }
  std::vector<Try> keeping;
  for (const Try& t : outcome.tries) {
    if (keeps_edited(t.first, choice, edited) && small_pieces(t.first) <= small) {
      keeping.push_back(t);
    }
  }
  if (const Try* t = pick(keeping, pay)) return t->first;
  return std::nullopt;
}

}  // namespace

Layout with_unnested(const Start& start, const std::optional<job::Layout>& layout, Layout laid,
                     bool plain, std::size_t threads) {
  const std::vector<RoomLay> rooms = rewayed(start.rooms, start.frees, start.aligned_lays,
                                             way_of(start, laid), start.settings, layout);
  const Length rows =
      finish(rooms, start.settings, false, false, 0, std::nullopt, false, threads).roll_length;
  Length unnested = std::max(rows, laid.roll_length);
  if (!plain) {
    // An improvement's own rooms may pack in rows shorter than the set-up's re-laid ones.
    const Length own = roll_of(laid.rooms, start.settings, false, false);
    unnested = std::max(laid.roll_length, std::min(own, unnested));
  }
  laid.unnested = unnested;
  laid.stairs_only = start.stairs_only;
  return laid;
}

Picked searched(const Start& main, const std::optional<Start>& alternative,
                const std::optional<job::Layout>& layout, std::size_t threads, bool keep_choice) {
  const std::uint16_t pay = main.settings.seam_pay;
  const Searched main_out = search(main, layout, threads, true);
  std::optional<Searched> alt_out;
  if (alternative && !run::stopped()) alt_out = search(*alternative, layout, threads, false);
  if (run::stopped()) {
    forget_call();
    return Picked{};
  }

  const Layout main_done = finish_today(main, layout, threads, main_out);
  Layout choice = main_done;
  bool main_won = true;
  if (alternative) {
    Layout alt_done = finish_today(*alternative, layout, threads, *alt_out);
    const std::optional<bool> won = seam_step(
        std::vector<Candidate<bool>>{{rank_of(main_done), true}, {rank_of(alt_done), false}}, pay);
    // Between starts that rank the same, the one hiding more seam under furniture; the main one
    // unless the other hides strictly more.
    const bool alt_wins =
        won == false || (same_rank(main_done, alt_done) &&
                         furniture_seams(alt_done, main) > furniture_seams(main_done, main));
    if (alt_wins) {
      choice = std::move(alt_done);
      main_won = false;
    }
  }

  Picked out;
  const Names edited = edited_rooms(main, layout);
  if (keep_choice) out.chosen = choice;
  out.chosen_roll = choice.roll_length;
  out.chosen_seams = choice.seams();
  const std::size_t small = small_pieces(choice);
  for (const std::string& id : edited) {
    if (const RoomLay* r = choice.room(id)) out.edited_ways.emplace_back(id, r->way);
  }

  const bool patterned = main.settings.repeat.v > 0;
  std::optional<Layout> improvement;
  bool improvement_main = true;
  if (patterned) {
    std::vector<Run> runs{{main, main_out, true}};
    if (alternative) runs.push_back({*alternative, *alt_out, false});
    if (const auto found = patterned_candidate(runs, choice, edited)) {
      const Run& run = *found->second;
      improvement = finish_new(run.start, layout, threads, run.outcome, found->first->first);
      improvement_main = run.main;
    }
  } else if (const std::optional<Layout> candidate =
                 plain_candidate(main_out, choice, edited, pay)) {
    if (better(*candidate, choice) && keeps_edited(*candidate, choice, edited) &&
        small_pieces(*candidate) <= small) {
      improvement = finish_new(main, layout, threads, main_out, *candidate);
    }
  }

  // On patterned carpet an improvement may not add a seam, however much roll it saves.
  const bool taken = improvement && !(patterned && improvement->seams() > out.chosen_seams) &&
                     better(*improvement, choice) && keeps_edited(*improvement, choice, edited) &&
                     small_pieces(*improvement) <= small;
  bool plain = true;
  if (taken) {
    out.layout = std::move(*improvement);
    out.from_main = improvement_main;
    out.improved = true;
    plain = false;
  } else {
    out.layout = std::move(choice);
    out.from_main = main_won;
  }
  out.main_won = main_won;
  const Start& grew = !out.from_main && alternative ? *alternative : main;
  out.layout = with_unnested(grew, layout, std::move(out.layout), plain, threads);
  forget_call();
  return out;
}

namespace {

// Equal but for the rooms' preferred ways and reasons, which the held search marks afterwards.
bool same_but_marks(const Layout& a, const Layout& b) {
  if (a.settings != b.settings || a.roll_length != b.roll_length || a.groups != b.groups ||
      a.rooms.size() != b.rooms.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.rooms.size(); ++i) {
    RoomLay x = a.rooms[i];
    x.best = b.rooms[i].best;
    x.why = b.rooms[i].why;
    if (x != b.rooms[i]) return false;
  }
  return true;
}

// The last held search's set-ups and what they were made from, kept for the next search. The
// plain way would be a set-up made for one search and dropped with it, every search laying every
// room afresh. But an edit of the layout record changes one room's entry or a few, so the next
// search of the same plan, flights and values lays again only those rooms and takes every room
// whose entry, pattern grid and settings are unchanged as laid here (`LaidBefore`, start.cpp).
// After a seam shift on the 240-room grid that took the held set-up from 42-75 ms to 13-18
// (bench/README.md, "The layout shown after a seam shift on 240 rooms: the steps"). Searches side
// by side (a job's carpets) each leave theirs; whichever is kept, the next search takes from it
// only rooms laid from the same inputs. The answers are those of a search that kept nothing:
// `HeldSearch.AfterAnEditTheAnswerOfASearchThatKeptNothing` (edits of the record and of the plan),
// `Starts.LaidFromAnEarlierRecordAsLaidAfresh` (the set-ups themselves) and the grids' golden
// layouts (`LayOutRollsSamples.TheGridsOfSixtyAndTwoHundredFortyRoomsLayOutAsKept`).
struct LastSetUp {
  plan::Plan plan;
  std::vector<solve::SolvedFlight> flights;
  std::optional<job::Layout> layout;
  job::settings::Values values;
  Starts starts;
};

std::mutex last_set_up_lock;
std::shared_ptr<const LastSetUp> last_set_up;

RoomLay* room_in(Layout& layout, std::string_view id) {
  const auto at =
      std::ranges::find_if(layout.rooms, [&](const RoomLay& r) { return r.room == id; });
  return at == layout.rooms.end() ? nullptr : &*at;
}

}  // namespace

Held held_search(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
                 const std::optional<job::Layout>& layout, const job::settings::Values& values,
                 std::size_t threads, bool remember) {
  // The held run and the freed ones finish many of the same layouts.
  const SharedDrafts drafts;
  const SharedRolls rolls;
  // The search's many small calls on the runner share one crew of workers, whose memo tables
  // carry what one try weighed over to the next.
  const run::Crew crew(threads);
  std::shared_ptr<const LastSetUp> last;
  {
    const std::lock_guard hold(last_set_up_lock);
    last = last_set_up;
  }
  std::optional<LaidBefore> before;
  if (last && last->values == values && last->flights == flights && last->plan == plan)
    before.emplace(LaidBefore{last->starts, last->layout});
  const auto made = std::make_shared<LastSetUp>(LastSetUp{
      plan, flights, layout, values, starts(plan, flights, layout, values, threads, before)});
  last.reset();
  // A set-up cut short by a call-off is missing rooms: it is never laid from again.
  if (!run::stopped()) {
    const std::lock_guard hold(last_set_up_lock);
    last_set_up = made;
  }
  const Starts& set_up = made->starts;
  const Names held = held_rooms(set_up.main, layout);

  Picked h;
  std::vector<Picked> freed;
  std::vector<std::optional<Starts>> freed_starts;
  if (held.empty()) {
    h = searched(set_up.main, set_up.second, layout, threads, false);
  } else {
    // The run as held first, then one run per held room with that room's way let go, side by
    // side. The runner is asked for a thread per run, but the runs work on the search's one crew:
    // its min(processors, 8) - 1 workers and this thread take the runs and every call inside
    // them, so however many rooms are held no more threads than that are started. A thread of its
    // own per run, each run's calls starting workers of their own, took about four times as long
    // on the 60-room grid with 11 rooms held, with some 650 threads alive at once; a crew of its
    // own per run (up to 96 threads) took about a quarter longer, with more CPU (bench/README.md).
    std::vector<std::size_t> items(held.size() + 1);
    std::iota(items.begin(), items.end(), std::size_t{0});
    freed_starts.resize(held.size());
    std::vector<Picked> runs =
        in_parallel(items, threads == 1 ? 1 : items.size(), [&](std::size_t item) {
          if (item == 0) return searched(set_up.main, set_up.second, layout, threads, true);
          const std::optional<job::Layout> without = without_lay(layout, held[item - 1]);
          // Every room but the freed one is laid as in the held set-up.
          Starts own = starts(plan, flights, without, values, threads, LaidBefore{set_up, layout});
          Picked run = searched(own.main, own.second, without, threads, false);
          // Kept for the record of a freed run's answer, which grew from these set-ups; each run
          // writes its own slot.
          if (remember) freed_starts[item - 1] = std::move(own);
          return run;
        });
    h = std::move(runs.front());
    freed.assign(std::make_move_iterator(runs.begin() + 1), std::make_move_iterator(runs.end()));
  }
  if (run::stopped()) return Held{};

  // A freed run replaces the held one when its freed room still runs the held way, it is no worse
  // than the held run's choice and it turns no edited room; the first of equals stays.
  const bool patterned = set_up.main.settings.repeat.v > 0;
  std::optional<std::size_t> taken;
  for (std::size_t i = 0; i < freed.size(); ++i) {
    const Layout& l = freed[i].layout;
    const RoomLay* room = l.room(held[i]);
    const job::RoomLayout* e = entry_of(layout, held[i]);
    if (room == nullptr || e == nullptr || e->lay != room->way) continue;
    const bool no_worse = patterned
                              ? l.roll_length <= h.chosen_roll && l.seams() <= h.chosen_seams
                              : l.roll_length < h.chosen_roll ||
                                    (l.roll_length == h.chosen_roll && l.seams() <= h.chosen_seams);
    if (!no_worse) continue;
    const bool keeps = std::ranges::all_of(h.edited_ways, [&](const auto& edited) {
      const RoomLay* r = l.room(edited.first);
      return r != nullptr && r->way == edited.second;
    });
    if (!keeps) continue;
    if (!taken || better(l, freed[*taken].layout)) taken = i;
  }

  Layout result;
  bool from_main = true;
  std::optional<std::string> freed_room;
  if (!taken) {
    result = h.layout;
    from_main = h.from_main;
  } else {
    const Picked& run = freed[*taken];
    result = run.layout;
    from_main = run.from_main;
    freed_room = held[*taken];
    // The same layout gets the same length with nothing nested whichever run produced it.
    // The held run's own answer, when it is its choice, was given that length from the same
    // set-up already.
    if (h.chosen && same_but_marks(*h.chosen, run.layout)) {
      if (!h.improved) {
        result.unnested = h.layout.unnested;
      } else {
        const Start& grew = h.main_won || !set_up.second ? set_up.main : *set_up.second;
        result.unnested = with_unnested(grew, layout, *h.chosen, true, threads).unnested;
        forget_call();
      }
    }
  }

  // The cache rebuilds the layout as searched and then puts the marks back from its reasons, so
  // it checks its choices against the layout before the marks: checked after, every held room
  // whose marks change would keep the answer from ever being remembered.
  std::optional<Layout> unmarked;
  if (remember) unmarked = result;

  // A held room the program would also lay that way reads as the program's pick; one held against
  // the program's pick as the user's choice, keeping the program's way as the preferred one.
  for (std::size_t i = 0; i < freed.size(); ++i) {
    const RoomLay* own = freed[i].layout.room(held[i]);
    RoomLay* mark = room_in(result, held[i]);
    if (own == nullptr || mark == nullptr) continue;
    if (own->way == mark->way) {
      mark->best = own->best;
      mark->why = own->why;
    } else {
      mark->best = own->way;
      mark->why = Why::Held;
    }
  }

  Held out{std::move(result), std::nullopt};
  if (!remember) return out;
  std::optional<job::Layout> record = layout;
  const Starts* grew = &set_up;
  if (taken) {
    record = without_lay(layout, *freed_room);
    assert(freed_starts[*taken] && "a finished freed run kept its set-ups");
    grew = &*freed_starts[*taken];
  }
  const Start* start = from_main ? &grew->main : grew->second ? &*grew->second : nullptr;
  if (start == nullptr) return out;
  if (std::optional<known::Choices> kept = known::choices(*start, *unmarked, record, from_main)) {
    kept->reasons.clear();
    for (const RoomLay& r : out.layout.rooms) kept->reasons.emplace_back(r.why, r.best);
    kept->freed = freed_room;
    out.choices = std::move(kept);
  }
  return out;
}

}  // namespace layout
