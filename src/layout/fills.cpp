#include "layout/fills.hpp"

#include <algorithm>
#include <cassert>
#include <functional>
#include <numeric>
#include <span>
#include <utility>

#include "geom/exact.hpp"
#include "layout/choose.hpp"
#include "layout/nest.hpp"
#include "layout/pack.hpp"
#include "layout/parallel.hpp"
#include "layout/pieces.hpp"
#include "layout/way.hpp"
#include "plan/move.hpp"

namespace layout {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;

geom::Box fills_box_of(const geom::Shape& shape) {
  return geom::bounds_of(shape).value_or(geom::Box{});
}

Length shift_of(const std::vector<Length>& shifts, std::size_t strip_index) {
  return strip_index < shifts.size() ? shifts[strip_index] : Length{};
}

// The fill edit's butts when they hold: every text read, exactly n - 1 of them, strictly
// increasing, each inside the fill and on a whole inch.
std::optional<std::vector<Length>> held_butts(const job::FillEdit& edit, std::size_t n,
                                              Length length) {
  std::vector<Length> read;
  for (const std::string& text : edit.at) {
    if (auto l = Length::from_str(text)) read.push_back(*l);
  }
  if (read.size() != edit.at.size() || read.size() + 1 != n) return std::nullopt;
  Length last{0};
  for (const Length b : read) {
    if (b <= last || b >= length || b.v % 16 != 0) return std::nullopt;
    last = b;
  }
  return read;
}

}  // namespace

Length cut_of(Length start, Length length, Length origin, Length shift, const Settings& settings) {
  const std::int64_t repeat = settings.repeat.v;
  if (repeat <= 0) return settings.values.round_cut(length);
  const std::int64_t allowance = mod(sat_sub(sat_sub(start.v, origin.v), shift.v), repeat);
  const std::int64_t wanted = std::max<std::int64_t>(sat_add(length.v, allowance), 0);
  return Length{sat_add(wanted, repeat - 1) / repeat * repeat};
}

std::size_t most_pieces(Length cut) { return cut.v > 4608 ? 5 : 3; }

std::vector<Fill> fills_of(const std::vector<geom::Shape>& strips, job::Axis way,
                           const Settings& settings, const std::vector<job::FillEdit>& edits,
                           Length pattern_origin, const std::vector<Length>& pattern_shifts) {
  const Length usable = settings.usable();
  std::vector<Fill> fills;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const geom::Box box = fills_box_of(strips[i]);
    const Length width{sat_sub(across_of(box.greatest, way), across_of(box.least, way))};
    if (width >= usable) continue;
    Fill fill;
    fill.strip = i + 1;
    fill.start = Length{along_of(box.least, way)};
    fill.length = Length{sat_sub(along_of(box.greatest, way), fill.start.v)};
    fill.width = width;
    fill.cut =
        cut_of(fill.start, fill.length, pattern_origin, shift_of(pattern_shifts, i), settings);
    fill.most = most_pieces(fill.cut);
    const auto edit = std::find_if(edits.begin(), edits.end(),
                                   [&](const job::FillEdit& e) { return e.piece == fill.strip; });
    if (edit != edits.end()) {
      const std::size_t n =
          edit->count == 0
              ? 1
              : static_cast<std::size_t>(std::min<std::uint64_t>(edit->count, fill.most));
      auto held = held_butts(*edit, n, fill.length);
      fill.butts = held ? std::move(*held) : even_butts(fill.length, static_cast<std::int64_t>(n));
      fill.held = true;
    }
    fill.pieces = fill.butts.size() + 1;
    fills.push_back(std::move(fill));
  }
  return fills;
}

std::vector<Length> even_butts(Length length, std::int64_t n) {
  std::vector<Length> butts;
  if (n <= 1) return butts;
  std::int64_t last = 0;
  for (std::int64_t j = 1; j < n; ++j) {
    const i128 q128 = i128{length.v} * j / n;
    const std::int64_t q = geom::exact::fit64(q128).value_or(0);
    const std::int64_t r = plan::inch(q);
    if (r < length.v && r > last) {
      butts.push_back(Length{r});
      last = r;
    }
  }
  return butts;
}

void set_butts(RoomLay& room, std::size_t fill, std::vector<Length> butts,
               const Settings& settings) {
  assert(fill < room.fills.size());
  if (fill >= room.fills.size()) return;
  Fill& f = room.fills[fill];
  f.pieces = butts.size() + 1;
  f.butts = std::move(butts);
  build_pieces(room, settings);
}

std::vector<std::size_t> fill_pieces(const RoomLay& room, const Fill& fill) {
  std::vector<std::size_t> out;
  if (fill.strip == 0 || fill.strip > room.strips.size()) return out;
  const geom::Box b = fills_box_of(room.strips[fill.strip - 1]);
  for (std::size_t p = 0; p < room.pieces.size(); ++p) {
    if (!room.pieces[p].shape) continue;
    const geom::Box s = fills_box_of(*room.pieces[p].shape);
    if (s.least.x >= b.least.x && s.least.y >= b.least.y && s.greatest.x <= b.greatest.x &&
        s.greatest.y <= b.greatest.y) {
      out.push_back(p);
    }
  }
  return out;
}

std::vector<std::vector<Length>> leftover_butts(const std::vector<RoomLay>& rooms, std::size_t room,
                                                std::size_t fill, const Settings& settings,
                                                bool share) {
  assert(room < rooms.size() && fill < rooms[room].fills.size());
  std::vector<std::vector<Length>> lists;
  if (room >= rooms.size() || fill >= rooms[room].fills.size()) return lists;
  const RoomLay& r = rooms[room];
  const Fill& f = r.fills[fill];
  const job::settings::Values& v = settings.values;

  const std::vector<std::size_t> own = fill_pieces(r, f);
  // The other rooms' cuts are mostly the ones the last fill drafted on this thread met.
  const ItemsKept& items = pack_items_kept(
      rooms, settings, v.min_piece, share && v.flight_share, room,
      [&](std::size_t p) { return !std::binary_search(own.begin(), own.end(), p); });
  const std::int64_t repeat = settings.repeat.v;
  const Length step{repeat > 0 ? repeat : (v.cut_step.v >= 2 ? v.cut_step.v : 1)};
  const std::vector<Length> free = nest::free_lengths(items.cuts, settings, f.width, step);
  const std::int64_t gap = nest::gaps_of(settings).along.v;

  std::vector<std::int64_t> raw;
  for (const Length l : free) {
    raw.push_back(l.v);
    for (const Length n : items.narrow) raw.push_back(sat_sub(sat_sub(l.v, n.v), gap));
  }
  std::erase_if(raw, [&](std::int64_t c) { return c < v.min_butt.v || c >= f.length.v; });
  std::sort(raw.begin(), raw.end(), std::greater<>());
  raw.erase(std::unique(raw.begin(), raw.end()), raw.end());

  const std::int64_t length = f.length.v;
  std::int64_t base = 0;
  if (repeat > 0) {
    const std::size_t i = f.strip == 0 ? r.pattern_shifts.size() : f.strip - 1;
    base = sat_sub(sat_sub(f.start.v, r.pattern_origin.v), shift_of(r.pattern_shifts, i).v);
  }
  auto offer = [&](std::int64_t p) {
    if (p < v.min_butt.v || p > sat_sub(length, v.min_butt.v)) return;
    for (const auto& l : lists) {
      if (l.front().v == p) return;
    }
    lists.push_back({Length{p}});
  };
  for (const std::int64_t c : raw) {
    std::int64_t front = 0;
    std::int64_t back = 0;
    if (repeat <= 0) {
      front = down16(c);
      back = up16(sat_sub(length, c));
    } else {
      front = down16(sat_sub(c, mod(base, repeat)));
      const i128 top = sat_add(sat_add(base, length), repeat - 1);
      const i128 q = geom::exact::floor_div(top, repeat);
      const std::int64_t multiple = geom::exact::clamp64(q * repeat);
      back = up16(sat_sub(sat_sub(multiple, c), base));
    }
    offer(front);
    if (lists.size() >= 12) break;
    offer(back);
    if (lists.size() >= 12) break;
  }
  return lists;
}

namespace {

// Below this many fills times pieces of the layout, its fills are weighed one after another: each
// packing is quick, and handing the packings out to other threads and back would cost more than
// it saves, the more so on a loaded machine. A job of a few dozen rooms is past it.
constexpr std::size_t fills_side_by_side = 1000;

// A fill of a room list: (room index, fill index).
using FillOf = std::pair<std::size_t, std::size_t>;

// The butt lists a fill is weighed with, each once, in the order weighed: its current butts, even
// ones into 1 up to `most` pieces and with `leftovers` the leftover butts.
std::vector<std::vector<Length>> butt_lists(const std::vector<RoomLay>& rooms, std::size_t room,
                                            std::size_t fill, const Settings& settings, bool share,
                                            bool leftovers) {
  const Fill& f = rooms[room].fills[fill];
  std::vector<std::vector<Length>> lists{f.butts};
  for (std::size_t n = 1; n <= f.most; ++n) {
    lists.push_back(even_butts(f.length, static_cast<std::int64_t>(n)));
  }
  if (leftovers) {
    for (auto& l : leftover_butts(rooms, room, fill, settings, share))
      lists.push_back(std::move(l));
  }
  std::vector<std::vector<Length>> once;
  for (std::vector<Length>& l : lists) {
    if (std::find(once.begin(), once.end(), l) == once.end()) once.push_back(std::move(l));
  }
  return once;
}

// The list the seam-pay rule picks, each ranked by its roll and its butt count.
std::optional<std::vector<Length>> butts_picked(std::vector<std::vector<Length>> lists,
                                                std::span<const Length> rolls, std::uint16_t pay) {
  std::vector<Candidate<std::vector<Length>>> tries;
  tries.reserve(lists.size());
  for (std::size_t k = 0; k < lists.size(); ++k) {
    const std::size_t seams = lists[k].size();
    tries.push_back({{rolls[k], seams}, std::move(lists[k])});
  }
  return seam_step(std::move(tries), pay);
}

// `draft_fill` of the rooms `held` holds, saying so when it changes one.
void draft_held(std::vector<RoomLay>& rooms, RoomsHeld& held, std::size_t room, std::size_t fill,
                const Settings& settings, bool nest, bool share, std::uint16_t pay, bool leftovers,
                std::size_t threads) {
  assert(room < rooms.size() && fill < rooms[room].fills.size() && held.size() == rooms.size());
  const std::vector<std::vector<Length>> lists =
      butt_lists(rooms, room, fill, settings, share, leftovers);
  // Each list is packed with a copy of the room of its own in place of the room, the other rooms
  // held as they are: the ranks are the ones setting the lists one after another gives. The
  // picked list's copy is the room `set_butts` would make of it again, so it is taken as it is:
  // building a room's pieces (its fills clipped slab by slab) is most of a list's cost.
  std::vector<RoomLay> built(lists.size());
  std::vector<std::size_t> places(lists.size());
  std::iota(places.begin(), places.end(), std::size_t{0});
  auto weigh = [&](std::size_t j) {
    built[j] = rooms[room];
    set_butts(built[j], fill, lists[j], settings);
    return Rank{roll_with(held, room, built[j], settings, nest, share), lists[j].size()};
  };
  std::vector<Rank> ranks;
  if (thread_count(lists.size(), threads, processors()) > 1) {
    ranks = in_parallel(places, threads, weigh);
  } else {
    for (const std::size_t j : places) ranks.push_back(weigh(j));
  }
  if (const std::optional<std::size_t> pick = seam_step_index(ranks, pay)) {
    rooms[room] = std::move(built[*pick]);
    held.changed(room);
  }
}

}  // namespace

void draft_fill(std::vector<RoomLay>& rooms, std::size_t room, std::size_t fill,
                const Settings& settings, bool nest, bool share, std::uint16_t pay, bool leftovers,
                std::size_t threads) {
  assert(room < rooms.size() && fill < rooms[room].fills.size());
  if (room >= rooms.size() || fill >= rooms[room].fills.size()) return;
  RoomsHeld held(rooms);
  draft_held(rooms, held, room, fill, settings, nest, share, pay, leftovers, threads);
}

std::vector<bool> draft_in_order(std::vector<RoomLay>& rooms,
                                 std::span<const std::pair<std::size_t, std::size_t>> fills,
                                 const Settings& settings, bool nest, bool share, std::uint16_t pay,
                                 bool leftovers, std::size_t threads) {
  std::vector<bool> moved;
  moved.reserve(fills.size());
  std::size_t pieces = 0;
  for (const RoomLay& room : rooms) pieces += room.pieces.size();
  // The rooms change here only where a fill's butts are set, which tells the held list.
  RoomsHeld held(rooms);
  if (thread_count(fills.size(), threads, processors()) <= 1 ||
      fills.size() * pieces < fills_side_by_side) {
    for (const auto& [r, f] : fills) {
      if (run::stopped()) return moved;
      const std::vector<Length> before = rooms[r].fills[f].butts;
      draft_held(rooms, held, r, f, settings, nest, share, pay, leftovers, 1);
      moved.push_back(rooms[r].fills[f].butts != before);
    }
    return moved;
  }
  // Each fill is weighed against the fills before it drafted; but most fills keep the butts they
  // have, and one that does leaves the layout as it found it. So the fills are weighed side by
  // side against the layout as it stands, each with its lists packed side by side too, and taken
  // in order while each leaves it as it was; the first that changes it is taken too, no fill after
  // it is started once it is known, and the fills after it are weighed again in the next call, as
  // one by one they would be. After a change the next call weighs a single fill, the one after
  // that two, and so on up to a fill per thread, past which every fill left is open to the call:
  // a run of changes wastes little, and a layout that changes seldom keeps the threads busy with
  // no batch's end to meet at. Any reach gives the same layout.
  struct Weighed {
    bool moved = false;    // its butts moved
    bool changes = false;  // taking it changes the layout: its pick is set again
    std::vector<Length> pick;
  };
  const std::size_t per_thread = thread_count(fills.size(), threads, processors());
  std::size_t at = 0;
  std::size_t reach = fills.size();
  std::vector<std::size_t> places;
  while (at < fills.size()) {
    if (run::stopped()) return moved;
    const std::span<const FillOf> weighed = fills.subspan(at, std::min(reach, fills.size() - at));
    places.resize(weighed.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    run::Earliest changing(weighed.size());
    std::vector<Weighed> got = in_parallel(places, threads, [&](std::size_t k) {
      Weighed out;
      if (changing.past(k)) return out;
      const auto [r, f] = weighed[k];
      std::vector<std::vector<Length>> lists = butt_lists(rooms, r, f, settings, share, leftovers);
      // A fill's first list is its current butts: its answer also tells whether setting them
      // again leaves the room as it is, so that a fill that keeps them is taken without setting
      // them again.
      std::vector<std::size_t> asks(lists.size());
      std::iota(asks.begin(), asks.end(), std::size_t{0});
      struct Answer {
        Length roll;
        bool same = false;  // a current list that leaves the room as it is
      };
      const std::vector<Answer> answers = in_parallel(asks, threads, [&](std::size_t j) {
        RoomLay own = rooms[r];
        set_butts(own, f, lists[j], settings);
        const Length roll = roll_with(held, r, own, settings, nest, share);
        return Answer{roll, j == 0 && own == rooms[r]};
      });
      if (run::stopped()) return out;
      std::vector<Length> rolls;
      rolls.reserve(answers.size());
      for (const Answer& a : answers) rolls.push_back(a.roll);
      const bool same = answers.front().same;
      const std::vector<Length> before = lists.front();
      if (auto pick = butts_picked(std::move(lists), rolls, pay)) {
        out.moved = *pick != before;
        out.changes = out.moved || !same;
        if (out.changes) {
          out.pick = std::move(*pick);
          changing.found(k);
        }
      }
      return out;
    });
    if (run::stopped()) return moved;
    bool changed = false;
    for (std::size_t k = 0; k < weighed.size() && !changed; ++k) {
      const auto [r, f] = weighed[k];
      ++at;
      moved.push_back(got[k].moved);
      if (got[k].changes) {
        set_butts(rooms[r], f, std::move(got[k].pick), settings);
        held.changed(r);
        changed = true;
      }
    }
    reach = changed ? 1 : reach >= per_thread ? fills.size() : reach * 2;
  }
  return moved;
}

void draft_fills(std::vector<RoomLay>& rooms, const Settings& settings, bool nest, bool share,
                 std::uint16_t pay, std::optional<std::size_t> only, bool leftovers,
                 std::size_t threads) {
  std::vector<FillOf> pairs;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    if (rooms[r].strips.size() < 2 || (only && *only != r)) continue;
    for (std::size_t f = 0; f < rooms[r].fills.size(); ++f) {
      if (!rooms[r].fills[f].held) pairs.emplace_back(r, f);
    }
  }
  draft_in_order(rooms, pairs, settings, nest, share, pay, leftovers, threads);
}

}  // namespace layout
