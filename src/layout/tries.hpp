// Whole-job tries: once every room of a carpet has its strips, the job can still be finished in
// several ways (where the fills' butts go, whether long rooms and flights are split, how the cuts
// are packed). A try is one such finishing of one room list; the strip-direction search compares
// them with the seam-pay rules of pick.hpp.
//
// `full_on` makes every try the search wants of one room list, `full_each` of several at once;
// both spread the work over the runner of parallel.hpp and give the same lists whatever the
// number of threads, since every try works on its own copy of the rooms and results come back in
// item order. `finish` and `finish_window` finish one room list into a layout; the window finish
// places each fill again in turn with `fill_window`, forwards and backwards, until the butts
// settle.
//
// Nothing here fails: roll lengths that would overflow saturate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "layout/pick.hpp"
#include "layout/records.hpp"

namespace layout {

// The tries of one room list: the main list and the window list (empty without the main flag).
struct Tries {
  std::vector<Try> main;
  std::vector<Try> window;
  friend bool operator==(const Tries&, const Tries&) = default;
};

// A fill of a room list: (room index, fill index).
using FillAt = std::pair<std::size_t, std::size_t>;

// Whether some room of the list is a stair flight.
bool has_stairs(const std::vector<RoomLay>& rooms);

// The fills a sweep places again: every fill the job does not hold, of every room with at least
// two strips, rooms in order and each room's fills in order.
std::vector<FillAt> open_fills(const std::vector<RoomLay>& rooms);

// The rooms packed as they stand with that packing, nothing placed again: the roll length is the
// saturating sum of the drops, the length with nothing nested the same, stairs-only clear.
Layout packed(std::vector<RoomLay> rooms, const Settings& settings, Packing packing);

// The packings a window try uses: nesting, and nesting with shared stairs when a room is a stair
// flight and `share` (the `flight_share` setting) allows it.
std::vector<Packing> window_packings(const std::vector<RoomLay>& rooms, bool share);

// Finishes a room list: places its open fills again with seam pay `pay` (only `named`'s when
// given), splits long rooms and flights when `splits` is allowed, the packing nests or shares and
// `flight_split` is on, then packs. The fills are weighed on the runner's `threads`
// (`draft_fills`).
Layout finish(std::vector<RoomLay> rooms, const Settings& settings, bool nest, bool share,
              std::uint16_t pay, std::optional<std::size_t> named, bool splits,
              std::size_t threads = 1);

// Finishes a room list with the fill sweep over its open fills in place of the fill placement;
// splits as `finish` with splits allowed, then packs. The sweep weighs on the runner's `threads`.
Layout finish_window(std::vector<RoomLay> rooms, const Settings& settings, bool nest, bool share,
                     std::size_t threads = 1);

// Places the listed fills again one at a time (seam pay 0, no leftover butts) in passes over a
// shrinking range, forwards then backwards, until a pass changes no fill's butts or 4 passes have
// run. Answers the passes run (0 for an empty list). A pass weighs its fills on the runner's
// `threads` (`draft_in_order`).
std::size_t fill_window(std::vector<RoomLay>& rooms, const std::vector<FillAt>& fills,
                        const Settings& settings, bool nest, bool share, std::size_t threads = 1);

// The order of a fill sweep over `n` fills, a pass at a time: `visit(order)` places again the
// fills at the positions of `order`, in that order, and answers for each whether its butts
// changed (an answer missing counts as no change). The first pass runs forwards over all; after a
// forward pass the next runs backwards over the fills before the last change, after a backward
// pass forwards over those after it. Stops at a pass that changes nothing or after 4 passes;
// answers the passes run.
template <typename Visit>
std::size_t sweep_passes(std::size_t n, Visit&& visit) {
  std::size_t lo = 0;  // the next pass visits [lo, hi)
  std::size_t hi = n;
  bool forwards = true;
  std::size_t passes = 0;
  std::vector<std::size_t> order;
  while (lo < hi && passes < 4) {
    ++passes;
    order.clear();
    for (std::size_t k = 0; k < hi - lo; ++k) order.push_back(forwards ? lo + k : hi - 1 - k);
    const std::vector<bool> changed = visit(std::span<const std::size_t>(order));
    std::optional<std::size_t> last;
    for (std::size_t k = 0; k < changed.size() && k < order.size(); ++k) {
      if (changed[k]) last = order[k];
    }
    if (!last) break;
    lo = forwards ? 0 : *last + 1;
    hi = forwards ? *last : n;
    forwards = !forwards;
  }
  return passes;
}

// `sweep_passes` placing one fill at a time: `place(p)` places fill p again and answers whether
// its butts changed.
template <typename Place>
std::size_t sweep(std::size_t n, Place&& place) {
  return sweep_passes(n, [&](std::span<const std::size_t> order) {
    std::vector<bool> changed;
    changed.reserve(order.size());
    for (const std::size_t p : order) changed.push_back(place(p));
    return changed;
  });
}

// Every try of one room list on the runner with `threads` (0 = automatic). The main list: the
// packed-only try, then per seam pay value (0, then the settings' pay when not 0) the plain and
// nested finishes and, with stairs sharing, the shared finish and the shared refinish of the
// better of those two. With `main`, the window list: one window finish per window packing.
Tries full_on(const std::vector<RoomLay>& rooms, const Settings& settings, std::size_t threads,
              bool main);

// The same lists as `full_on`, worked on the calling thread alone.
Tries full_and_window(const std::vector<RoomLay>& rooms, const Settings& settings, bool main);

// The tries of several room lists, one pair per list in list order: every try of every list
// spread over the threads together, so that a few lists keep as many threads busy as many do.
std::vector<Tries> full_each(const std::vector<std::vector<RoomLay>>& lists,
                             const Settings& settings, std::size_t threads, bool main);

}  // namespace layout
