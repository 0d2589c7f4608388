// Choosing which way each free room's strips run. A free room (start.hpp decides which) may run
// either way, so n free rooms give 2^n direction assignments: below 5 free rooms `search` tries
// every one of them, from 5 on it climbs, turning one room at a time for at most two passes. Each
// assignment is finished in every packing variant as a whole-job try (tries.hpp, on worker
// threads); the tries are compared by the seam-pay rules of pick.hpp, the earlier winning ties.
//
// The outcome keeps every try in the order made, so the held search and the finishing steps can
// look again: the order, and so every pick, is the same for any number of threads. The file also
// owns a layout's direction assignment (`way_of`) and re-laying a set-up's rooms for one
// (`relaid`, `rewayed`), which the held search and the cache use too.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "job/layout_record.hpp"
#include "job/section.hpp"
#include "layout/pick.hpp"
#include "layout/records.hpp"
#include "layout/start.hpp"

namespace layout {

// One direction assignment of a set-up's free rooms.
struct Way {
  std::vector<job::Axis> ways;  // one per free room, in the set-up's order of free rooms
  std::vector<bool> keep;  // one per laid item: put its edge-aligned variant in place, if it has
                           // one running the item's way
  friend bool operator==(const Way&, const Way&) = default;
};

// The outcome of one search. Heavy: its special members live in search.cpp.
struct Searched {
  // Every whole-job try in the order made: the main tries of every assignment tried, the first
  // refill, the window tries, the edge-aligned alternatives' tries, then the fill sweep's and
  // the final refill's.
  std::vector<Try> tries;
  Layout first;             // `pick_step` over the first `counted` tries
  Layout second;            // `pick` over all of them
  std::size_t counted = 0;  // the tries there were when `first` was picked
  bool main = false;        // the search was of the main set-up

  Searched();
  Searched(const Searched&);
  Searched(Searched&&) noexcept;
  Searched& operator=(const Searched&);
  Searched& operator=(Searched&&) noexcept;
  ~Searched();

  friend bool operator==(const Searched&, const Searched&);
};

// Searches the directions of the set-up's free rooms. `layout` is the carpet's layout record,
// passed on to room laying; `threads` is handed to the runner (0 lets it choose); `main` is set
// for the main set-up, and only then are window tries, edge-aligned alternatives and the fill
// sweep made. Empties this thread's memo tables first, so nothing of an earlier job is reused.
Searched search(const Start& start, const std::optional<job::Layout>& layout, std::size_t threads,
                bool main);

// The rooms with free room i turned to `ways[i]` (for i below both list lengths): its `laid`
// layout when that runs the way, else the room laid afresh that way. Rooms already running their
// way are left as they are.
std::vector<RoomLay> relaid(const std::vector<RoomLay>& rooms, const std::vector<Free>& frees,
                            const std::vector<job::Axis>& ways, const Settings& settings,
                            const std::optional<job::Layout>& layout);

// `relaid` for the way's directions, then each item whose keep flag is set (and that has a list
// in `aligned`) replaced by its first edge-aligned variant running the item's way, if any.
std::vector<RoomLay> rewayed(const std::vector<RoomLay>& rooms, const std::vector<Free>& frees,
                             const std::vector<std::vector<RoomLay>>& aligned, const Way& way,
                             const Settings& settings, const std::optional<job::Layout>& layout);

// The assignment a layout makes of the set-up's free rooms, with keep set for each item that is
// one of its edge-aligned variants (same way and the same strips, point for point).
Way way_of(const Start& start, const Layout& layout);

}  // namespace layout
