#include "layout/pack.hpp"

#include <algorithm>
#include <numeric>

#include "layout/memo.hpp"
#include "layout/outlines.hpp"
#include "plan/exact.hpp"

namespace layout {

thread_local RollMemo ROLLS;

namespace {

using plan::exact::sat_add;

// The one list each roll question is written into, so that a repeat allocates nothing.
thread_local std::vector<std::int64_t> roll_key;

bool is_stairs(const RoomLay& room) { return room.why == Why::Stairs; }

Length sum_of(const std::vector<nest::Packed>& packed) {
  std::int64_t sum = 0;
  for (const nest::Packed& p : packed) sum = sat_add(sum, p.length.v);
  return Length{sum};
}

}  // namespace

std::vector<std::size_t> pack_order(const std::vector<CutSize>& sizes, bool by_area) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (by_area) {
    std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
      const __int128 al = static_cast<__int128>(sizes[l].along.v) * sizes[l].across.v;
      const __int128 ar = static_cast<__int128>(sizes[r].along.v) * sizes[r].across.v;
      if (al != ar) return al > ar;
      return sizes[l].along > sizes[r].along;
    });
  } else {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t l, std::size_t r) { return sizes[l].along > sizes[r].along; });
  }
  return order;
}

std::vector<Row> pack_cuts_apart(const std::vector<CutSize>& sizes, const std::vector<bool>& apart,
                                 const Settings& settings, bool by_area) {
  struct Open {
    std::vector<std::size_t> cuts;
    std::vector<Length> offsets;
    Length length;
    Length used;
    bool apart;
  };
  const Length usable = settings.usable();
  const nest::Gaps g = nest::gaps_of(settings);
  std::vector<Open> rows;
  for (const std::size_t i : pack_order(sizes, by_area)) {
    const CutSize size = sizes[i];
    const bool alone = i < apart.size() && apart[i];
    bool placed = false;
    if (!alone) {
      for (Open& row : rows) {
        if (row.apart) continue;
        const std::int64_t offset = sat_add(row.used.v, g.across.v);
        const std::int64_t end = sat_add(offset, size.across.v);
        if (end > usable.v) continue;
        row.length = std::max(row.length, size.along);
        row.used = Length{end};
        row.cuts.push_back(i);
        row.offsets.push_back(Length{offset});
        placed = true;
        break;
      }
    }
    if (!placed) rows.push_back({{i}, {Length{0}}, size.along, size.across, alone});
  }
  std::vector<Row> out;
  out.reserve(rows.size());
  for (Open& row : rows) {
    out.push_back(
        {Length{sat_add(row.length.v, g.along.v)}, std::move(row.cuts), std::move(row.offsets)});
  }
  return out;
}

std::vector<PieceKey> pack_ids(const std::vector<RoomLay>& rooms, Length least,
                               const std::function<bool(PieceKey)>& keep) {
  std::vector<PieceKey> keys;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    for (std::size_t p = 0; p < rooms[r].pieces.size(); ++p) {
      if (rooms[r].pieces[p].width >= least && keep({r, p})) keys.emplace_back(r, p);
    }
  }
  return keys;
}

Items pack_items(const std::vector<RoomLay>& rooms, const Settings& settings,
                 const std::vector<PieceKey>& keys, bool share) {
  const Length usable = settings.usable();
  Items items;
  items.cuts.reserve(keys.size());
  for (const auto& [r, p] : keys) {
    const RoomLay& room = rooms[r];
    const Piece& piece = room.pieces[p];
    nest::Cut& cut = items.cuts.emplace_back();
    if (piece.shape && !is_stairs(room)) {
      cut.outline = on_roll(*piece.shape, room.way, Length{0}, piece.offset);
    }
    cut.length = piece.cut;
    cut.width = piece.width;
    cut.apart = !share && is_stairs(room);
    if (cut.width < usable) items.narrow.push_back(cut.length);
  }
  return items;
}

std::vector<Group> pack(const std::vector<RoomLay>& rooms, const Settings& settings, bool nest,
                        bool share) {
  const std::vector<PieceKey> keys =
      pack_ids(rooms, settings.values.min_piece, [](PieceKey) { return true; });
  std::vector<CutSize> sizes;
  sizes.reserve(keys.size());
  for (const auto& [r, p] : keys)
    sizes.push_back({rooms[r].pieces[p].cut, rooms[r].pieces[p].width});

  struct Try {
    bool share;
    bool by_area;
  };
  std::vector<Try> tries{{false, false}, {false, true}};
  if (!rooms.empty() && share && settings.values.flight_share &&
      std::any_of(rooms.begin(), rooms.end(), is_stairs)) {
    tries.push_back({true, false});
    tries.push_back({true, true});
  }
  const nest::Gaps g = nest::gaps_of(settings);
  // The nest's cuts differ between tries only in their apart flags.
  std::vector<nest::Cut> cuts;
  if (nest) cuts = pack_items(rooms, settings, keys, false).cuts;

  std::vector<nest::Packed> kept;
  Length kept_sum{};
  bool have = false;
  for (const Try t : tries) {
    std::vector<bool> apart(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
      apart[k] = !t.share && is_stairs(rooms[keys[k].first]);
    }
    std::vector<nest::Packed> candidate;
    for (Row& row : pack_cuts_apart(sizes, apart, settings, t.by_area)) {
      nest::Packed packed{std::move(row.cuts), {}, {}, row.length};
      for (const Length offset : row.offsets) packed.spots.push_back({offset, Length{0}});
      packed.nested.assign(packed.cuts.size(), false);
      candidate.push_back(std::move(packed));
    }
    Length sum = sum_of(candidate);
    if (nest) {
      for (std::size_t k = 0; k < cuts.size(); ++k) cuts[k].apart = apart[k];
      std::vector<nest::Packed> nested = nest::pack_nest(cuts, settings, t.by_area, g.along);
      const Length nested_sum = sum_of(nested);
      if (nested_sum < sum) {
        candidate = std::move(nested);
        sum = nested_sum;
      }
    }
    if (!have || sum < kept_sum) {
      kept = std::move(candidate);
      kept_sum = sum;
      have = true;
    }
  }

  std::vector<Group> groups;
  groups.reserve(kept.size());
  std::int64_t at = 0;
  for (const nest::Packed& packed : kept) {
    Group& group = groups.emplace_back();
    group.length = settings.repeat.v > 0 ? packed.length : settings.values.round_cut(packed.length);
    group.start = Length{at};
    at = sat_add(at, group.length.v);
    for (std::size_t s = 0; s < packed.cuts.size(); ++s) {
      group.ids.push_back(keys[packed.cuts[s]]);
      group.across.push_back(packed.spots[s].x);
      group.along.push_back(packed.spots[s].y);
    }
    group.nested = packed.nested;
  }
  return groups;
}

Length roll_of(const std::vector<RoomLay>& rooms, const Settings& settings, bool nest, bool share) {
  const job::settings::Values& v = settings.values;
  const nest::Gaps g = nest::gaps_of(settings);
  std::vector<std::int64_t>& key = roll_key;
  key.clear();
  key.insert(key.end(), {settings.usable().v, g.across.v, settings.repeat.v,
                         settings.half_drop ? 1 : 0, nest ? 1 : 0, share ? 1 : 0});
  // The settings the packing reads besides those above: leaving them out would let an answer
  // worked out under other settings stand until the memo is next emptied.
  key.insert(key.end(),
             {v.min_piece.v, g.along.v, v.gap_size.v, v.cut_step.v, v.flight_share ? 1 : 0});
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const RoomLay& room = rooms[r];
    for (const Piece& piece : room.pieces) {
      key.insert(key.end(), {static_cast<std::int64_t>(r), room.way == job::Axis::x ? 1 : 0,
                             is_stairs(room) ? 1 : 0, piece.cut.v, piece.offset.v, piece.width.v});
      if (!piece.shape) {
        key.push_back(-1);
        continue;
      }
      auto ring_words = [&](const geom::Ring& ring) {
        key.push_back(static_cast<std::int64_t>(ring.size()));
        for (const geom::Point p : ring) {
          key.push_back(p.x);
          key.push_back(p.y);
        }
      };
      ring_words(piece.shape->outer);
      for (const geom::Ring& hole : piece.shape->holes) ring_words(hole);
      key.push_back(-2);
    }
  }
  RollMemo& memo = ROLLS;
  if (const auto hit = memo.find(key); hit != memo.end()) return hit->second;
  std::int64_t sum = 0;
  for (const Group& group : pack(rooms, settings, nest, share)) sum = sat_add(sum, group.length.v);
  memo.insert_or_assign(roll_key, Length{sum});
  return Length{sum};
}

void forget_rolls() { ROLLS.clear(); }

}  // namespace layout
