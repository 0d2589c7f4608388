/*
 * Reads, moves and combines the details noted for rooms, whichever of the job's two stores holds
 * them. The lookups try the drawn rooms first and turn to the filed records only for an id that
 * isn't drawn, and the functions that move details are built on those lookups. take_details and
 * gather empty the source as they go, while merge_keeps reads the job without changing it, so
 * merge_keeps has to run before gather empties the parts it asks about.
 */
#include "plan/details.hpp"

#include <fmt/core.h>

#include "job/problem.hpp"
#include "plan/titles.hpp"

namespace plan::details {

namespace {

using job::details::Count;
using job::details::number;
using job::details::RoomDetails;
using job::details::saturating_sum;

// Adds on plain numbers and makes a count of the capped sum: 60 and 50 give 99.
std::optional<Count> summed(std::optional<Count> a, std::optional<Count> b) {
  return Count::of(saturating_sum(number(a), number(b)));
}

// The two lists must be different objects: a vector can't insert a range of itself.
template <class T>
void append(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// The shown name of a merge's part: a drawn room's name or a measured room's; none for a key
// that names neither.
std::optional<std::string> part_name(const job::Job& job, std::string_view key) {
  if (const auto d = job.drawn_index(key)) return (*job.drawn)[*d].name;
  if (const auto m = job.room_index(key)) return room_name(job.sections[m->first].rooms[m->second]);
  return std::nullopt;
}

// The joists and planks that count for merging: only a fastened floor's.
RoomDetails counted(const job::Job& job, std::string_view room) {
  // This is a copy, so the resets below leave the job's record alone. A job without a layout
  // counts as not fastened.
  RoomDetails d = room_details(job, room);
  if (!job.layout || !job.layout->room_fastened(room)) {
    d.joists.reset();
    d.planks.reset();
  }
  return d;
}

// False for none as well as for unknown, since an empty optional equals no value.
bool runs_one_way(std::optional<job::joists::Joists> j) {
  return j == job::joists::Joists::x || j == job::joists::Joists::y;
}

// Ask only after runs_one_way: any value but x comes out as y.
job::Axis axis_of(job::joists::Joists j) {
  return j == job::joists::Joists::x ? job::Axis::x : job::Axis::y;
}

// The index of the start part when `pick` holds for it, else of the first part it holds for.
template <class Pick>
std::optional<std::size_t> start_first(const std::vector<RoomDetails>& parts,
                                       std::optional<std::size_t> start, Pick&& pick) {
  if (start && pick(parts[*start])) return start;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (pick(parts[i])) return i;
  }
  return std::nullopt;
}

}  // namespace

RoomDetails room_details(const job::Job& job, std::string_view room) {
  if (const auto d = job.drawn_index(room)) {
    return (*job.drawn)[*d].details.value_or(RoomDetails{});
  }
  if (const job::details::PlacedDetails* placed = job.placed_details(room)) {
    return placed->details();
  }
  return RoomDetails{};
}

std::optional<job::Thick> tread_thickness(const job::Job& job, std::string_view room) {
  if (const auto d = job.drawn_index(room)) {
    const job::DrawnRoom& drawn = (*job.drawn)[*d];
    // A drawn room without a flight ends the search here; the filed records aren't consulted.
    return drawn.flight ? drawn.flight->tread_thickness : std::nullopt;
  }
  if (const job::details::PlacedDetails* placed = job.placed_details(room)) {
    return placed->tread_thickness;
  }
  return std::nullopt;
}

void put_details(job::Job& job, std::string_view room, std::optional<RoomDetails> details) {
  if (const auto d = job.drawn_index(room)) {
    (*job.drawn)[*d].details = std::move(details);
    return;
  }
  // The callback moves the details out, so it can serve one call.
  job.edit_placed_details(
      room, [&](job::details::PlacedDetails& placed) { placed.set_details(std::move(details)); });
}

std::optional<RoomDetails> take_details(job::Job& job, std::string_view room) {
  if (const auto d = job.drawn_index(room)) {
    std::optional<RoomDetails> taken = std::move((*job.drawn)[*d].details);
    (*job.drawn)[*d].details.reset();
    if (!taken) return std::nullopt;
    return std::move(*taken).tidied();
  }
  const job::details::PlacedDetails* placed = job.placed_details(room);
  if (!placed) return std::nullopt;
  // Taken out before put_details runs, which may drop the record that `placed` points to.
  std::optional<RoomDetails> taken = placed->details().tidied();
  if (!taken) return std::nullopt;
  put_details(job, room, std::nullopt);
  return taken;
}

RoomDetails added(RoomDetails a, const RoomDetails& b) {
  if (!a.subfloor) a.subfloor = b.subfloor;
  if (!a.wall_base) a.wall_base = b.wall_base;
  // Planks run along or across the joists, so b's planks aren't put beside joists that `a` already
  // has. With joists x and no planks in `a`, and joists y with planks along in `b`, the sum keeps
  // x and no planks.
  if (!a.joists) {
    a.joists = b.joists;
    if (!a.planks) a.planks = b.planks;
  }
  append(a.subfloor_problems, b.subfloor_problems);
  append(a.built_ins, b.built_ins);
  append(a.vents, b.vents);
  if (b.appliances) {
    job::details::Appliances& to = a.appliances ? *a.appliances : a.appliances.emplace();
    const job::details::Appliances& from = *b.appliances;
    to.oven = summed(to.oven, from.oven);
    to.refrigerator = summed(to.refrigerator, from.refrigerator);
    to.washer = summed(to.washer, from.washer);
    to.dryer = summed(to.dryer, from.dryer);
    to.dishwasher = to.dishwasher || from.dishwasher;
    append(to.other, from.other);
  }
  if (b.fixtures) {
    job::details::Fixtures& to = a.fixtures ? *a.fixtures : a.fixtures.emplace();
    const job::details::Fixtures& from = *b.fixtures;
    to.toilet = summed(to.toilet, from.toilet);
    to.pedestal_sink = summed(to.pedestal_sink, from.pedestal_sink);
    to.laundry_tub = summed(to.laundry_tub, from.laundry_tub);
    to.floor_drain = summed(to.floor_drain, from.floor_drain);
    append(to.other, from.other);
  }
  return a;
}

void add_details(job::Job& job, std::string_view room, std::optional<RoomDetails> details) {
  if (!details) return;
  // The room's own details go first, so its subfloor, wall base and joists win over the incoming
  // ones.
  put_details(job, room, added(room_details(job, room), *details).tidied());
}

std::optional<RoomDetails> gather(job::Job& job, const std::vector<std::string>& rooms) {
  std::optional<RoomDetails> sum;
  for (const std::string& room : rooms) {
    // Taking empties the room, so an id listed twice adds its counts once.
    std::optional<RoomDetails> taken = take_details(job, room);
    if (!taken) continue;
    // The running sum is the first argument, which lets earlier rooms win where two disagree.
    sum = sum ? added(*std::move(sum), *taken) : std::move(taken);
  }
  return sum;
}

MergeKeeps merge_keeps(const job::Job& job,
                       const std::vector<std::pair<std::string, std::string>>& parts,
                       std::string_view start) {
  // Runs parallel to `parts`: the same index means the same part in both.
  std::vector<RoomDetails> of;
  of.reserve(parts.size());
  // Stays none when `start` names no part; then the first part with a value wins.
  std::optional<std::size_t> start_at;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    of.push_back(counted(job, parts[i].first));
    if (!start_at && parts[i].first == start) start_at = i;
  }

  MergeKeeps keeps;
  std::vector<std::string> lost;
  if (const auto i = start_first(of, start_at, [](const RoomDetails& d) { return d.subfloor; })) {
    keeps.subfloor = of[*i].subfloor;
  }
  if (const auto i = start_first(of, start_at, [](const RoomDetails& d) { return d.wall_base; })) {
    keeps.wall_base = of[*i].wall_base;
  }
  // A part with nothing noted gives no sentence: only a noted kind that differs was lost.
  const auto lose = [&](const char* what, const std::string& kept, auto words_of) {
    // Parts are compared by their words, so two records that read the same count as kept.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::optional<std::string> words = words_of(of[i]);
      if (!words || *words == kept) continue;
      lost.push_back(fmt::format("{} {} ({}) wasn't kept: the merged room's is {}.",
                                 job::possessive(parts[i].second), what, *words, kept));
    }
  };
  if (keeps.subfloor) {
    lose("subfloor", keeps.subfloor->words(), [](const RoomDetails& d) {
      return d.subfloor ? std::optional(d.subfloor->words()) : std::nullopt;
    });
  }
  if (keeps.wall_base) {
    lose("wall base", keeps.wall_base->words(), [](const RoomDetails& d) {
      return d.wall_base ? std::optional(d.wall_base->words()) : std::nullopt;
    });
  }

  // A known direction beats an unknown one, even the start part's. If the start part says unknown
  // and the second says x, this search yields the second part; the search for unknown runs only
  // when no part says x or y.
  std::optional<std::size_t> kept =
      start_first(of, start_at, [](const RoomDetails& d) { return runs_one_way(d.joists); });
  if (!kept) {
    kept = start_first(of, start_at, [](const RoomDetails& d) {
      return d.joists == job::joists::Joists::unknown;
    });
  }
  // Planks come from the part that gave the joists, even when it has none noted, so that the pair
  // describes one floor. Other parts' planks are looked at only when no part was picked for its
  // joists.
  std::optional<job::joists::Planks> planks;
  if (kept) {
    keeps.joists = of[*kept].joists;
    planks = of[*kept].planks;
  } else if (const auto p =
                 start_first(of, start_at, [](const RoomDetails& d) { return d.planks; })) {
    planks = of[*p].planks;
  }
  if (planks == job::joists::Planks::along) keeps.planks = planks;

  // A kept unknown contradicts no part, so it gives no sentences; neither does a part whose joists
  // are unknown.
  if (runs_one_way(keeps.joists)) {
    const std::string kept_words = job::joists::axis_words(axis_of(*keeps.joists), job.north);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!runs_one_way(of[i].joists) || of[i].joists == keeps.joists) continue;
      lost.push_back(fmt::format("{} joists ({}) weren't kept: the merged room's run {}.",
                                 job::possessive(parts[i].second),
                                 job::joists::axis_words(axis_of(*of[i].joists), job.north),
                                 kept_words));
    }
  }
  // Subfloor sentences come first, then wall base, then joists; with no sentence `lost` stays
  // none.
  for (const std::string& sentence : lost) {
    keeps.lost = keeps.lost ? fmt::format("{} {}", *keeps.lost, sentence) : sentence;
  }
  return keeps;
}

std::optional<std::string> named_part(const job::Job& job, std::size_t merge) {
  if (!job.merges || merge >= job.merges->size()) return std::nullopt;
  const job::Merge& m = (*job.merges)[merge];
  if (m.parts.empty()) return std::nullopt;
  // Compares the parts' present names, so renaming a part can change the pick.
  for (const std::string& part : m.parts) {
    if (part_name(job, part) == m.name) return part;
  }
  return m.parts.front();
}

}  // namespace plan::details
