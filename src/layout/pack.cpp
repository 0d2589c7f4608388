#include "layout/pack.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <span>
#include <type_traits>

#include "geom/exact.hpp"
#include "layout/first_fit.hpp"
#include "layout/memo.hpp"
#include "layout/outlines.hpp"
#include "layout/packing.hpp"
#include "layout/parallel.hpp"

namespace layout {

thread_local RollMemo ROLLS;

namespace {

using geom::exact::sat_add;

// The one list each roll question is written into, so that a repeat allocates nothing.
thread_local std::vector<std::int64_t> roll_key;

bool pack_is_stairs(const RoomLay& room) { return room.why == Why::Stairs; }

// The rooms a packing reads: a list as it stands, or with one room standing in for its own, so
// that a caller weighing many versions of one room need not copy all the others for each.
class RoomsRead {
public:
  explicit RoomsRead(const std::vector<RoomLay>& rooms) : rooms_(&rooms), size_(rooms.size()) {}
  RoomsRead(const std::vector<RoomLay>& rooms, std::size_t at, const RoomLay& instead,
            const RoomsHeld* held = nullptr)
      : rooms_(&rooms), size_(rooms.size()), at_(at), instead_(&instead), held_(held) {}
  explicit RoomsRead(std::span<const RoomLay* const> rooms) : each_(rooms), size_(rooms.size()) {}
  std::size_t size() const { return size_; }
  const RoomLay& operator[](std::size_t r) const {
    if (rooms_ == nullptr) return *each_[r];
    return r == at_ ? *instead_ : (*rooms_)[r];
  }
  // The stamp of room `r` in the `RoomsHeld` it is read from, else 0 (none, or the room stood
  // in).
  std::uint64_t held_at(std::size_t r) const {
    return held_ == nullptr || r == at_ ? 0 : held_->stamp(r);
  }

private:
  const std::vector<RoomLay>* rooms_ = nullptr;
  std::span<const RoomLay* const> each_{};  // when there is no list
  std::size_t size_ = 0;
  std::size_t at_ = std::numeric_limits<std::size_t>::max();
  const RoomLay* instead_ = nullptr;
  const RoomsHeld* held_ = nullptr;
};

// Within the range where widths, gaps and the usable width add up without saturating.
bool pack_small(std::int64_t v) { return v >= 0 && v <= (std::int64_t{1} << 60); }

Length sum_of(const std::vector<nest::Packed>& packed) {
  std::int64_t sum = 0;
  for (const nest::Packed& p : packed) sum = sat_add(sum, p.length.v);
  return Length{sum};
}

}  // namespace

namespace {

// Whether cut `l` goes before cut `r` in `pack_order`: by the key, and equal keys in index order,
// so that the order is the one sorting by this alone gives, however it is made.
bool placed_before(const std::vector<CutSize>& sizes, bool by_area, std::size_t l, std::size_t r) {
  if (by_area) {
    const __int128 al = static_cast<__int128>(sizes[l].along.v) * sizes[l].across.v;
    const __int128 ar = static_cast<__int128>(sizes[r].along.v) * sizes[r].across.v;
    if (al != ar) return al > ar;
  }
  if (sizes[l].along != sizes[r].along) return sizes[l].along > sizes[r].along;
  return l < r;
}

// The cuts to sort with their keys beside them, read without going back to the sizes.
struct OrderKey {
  __int128 area;
  std::int64_t along;
  std::size_t index;
};

void sort_order(const std::vector<CutSize>& sizes, bool by_area, std::size_t from, std::size_t to,
                std::vector<std::size_t>& out) {
  thread_local std::vector<OrderKey> keys;
  keys.clear();
  for (std::size_t i = from; i < to; ++i) {
    const __int128 area = by_area ? static_cast<__int128>(sizes[i].along.v) * sizes[i].across.v : 0;
    keys.push_back({area, sizes[i].along.v, i});
  }
  // A total order (the index breaks every tie), so an unstable sort gives the stable one's order.
  std::sort(keys.begin(), keys.end(), [](const OrderKey& l, const OrderKey& r) {
    if (l.area != r.area) return l.area > r.area;
    if (l.along != r.along) return l.along > r.along;
    return l.index < r.index;
  });
  out.clear();
  for (const OrderKey& k : keys) out.push_back(k.index);
}

// The orders of this thread's last few questions, with the sizes they were made of.
struct KeptOrder {
  bool by_area = false;
  std::vector<CutSize> sizes;
  std::vector<std::size_t> order;
  std::uint64_t last_used = 0;
};
thread_local std::array<KeptOrder, 4> kept_orders;
thread_local std::uint64_t kept_orders_clock = 0;

}  // namespace

std::vector<std::size_t> pack_order(const std::vector<CutSize>& sizes, bool by_area) {
  std::vector<std::size_t> order;
  sort_order(sizes, by_area, 0, sizes.size(), order);
  return order;
}

void pack_order_kept(const std::vector<CutSize>& sizes, bool by_area,
                     std::vector<std::size_t>& out) {
  const std::size_t n = sizes.size();
  // The kept order whose sizes differ from these in the shortest stretch between a common start
  // and a common end.
  KeptOrder* chosen = nullptr;
  std::size_t head = 0, tail = 0, changed = n + 1;
  for (KeptOrder& k : kept_orders) {
    if (k.by_area != by_area || k.last_used == 0) continue;
    const std::size_t m = k.sizes.size();
    const std::size_t most = std::min(m, n);
    std::size_t p = 0;
    while (p < most && k.sizes[p] == sizes[p]) ++p;
    std::size_t s = 0;
    while (s < most - p && k.sizes[m - 1 - s] == sizes[n - 1 - s]) ++s;
    const std::size_t c = (m - p - s) + (n - p - s);
    if (c < changed) {
      chosen = &k;
      head = p;
      tail = s;
      changed = c;
    }
  }
  // Past a stretch that long, sorting the whole list costs about as much as merging into it.
  if (chosen == nullptr || changed * 4 > n) {
    chosen = &*std::ranges::min_element(kept_orders, {}, &KeptOrder::last_used);
    chosen->by_area = by_area;
    sort_order(sizes, by_area, 0, n, chosen->order);
  } else {
    // The cuts of the common start and end keep their keys and their order among themselves
    // (those of the end move by the change in count, which keeps their index order): the
    // stretch's own cuts, sorted, merge in among them.
    KeptOrder& k = *chosen;
    const std::size_t m = k.sizes.size();
    thread_local std::vector<std::size_t> fresh;
    thread_local std::vector<std::size_t> merged;
    sort_order(sizes, by_area, head, n - tail, fresh);
    merged.clear();
    merged.reserve(n);
    std::size_t e = 0;
    for (const std::size_t i : k.order) {
      if (i >= head && i < m - tail) continue;
      const std::size_t j = i < head ? i : i - (m - tail) + (n - tail);
      while (e < fresh.size() && placed_before(sizes, by_area, fresh[e], j)) {
        merged.push_back(fresh[e++]);
      }
      merged.push_back(j);
    }
    merged.insert(merged.end(), fresh.begin() + static_cast<std::ptrdiff_t>(e), fresh.end());
    std::swap(k.order, merged);
  }
  chosen->sizes = sizes;
  chosen->last_used = ++kept_orders_clock;
  out.assign(chosen->order.begin(), chosen->order.end());
}

namespace {

// One row while rows are being filled: its longest cut, where its last cut ends across, and
// whether an apart cut opened it.
struct Open {
  Length length;
  Length used;
  bool apart;
};

// What placing one cut changed of the rows: the row it joined as it was, or that it opened one.
struct RowUndo {
  std::size_t at = 0;
  Open was{};
  std::int64_t room = 0;
  bool opened = false;
};

// Rows being filled, first fit: each row's room left across is kept so that a cut passes over
// full rows without looking at them, exact only while no sum can saturate (`tame`); past that
// every row is looked at. With a log, every change is written into it first.
struct RowFilling {
  Length usable;
  nest::Gaps g;
  bool tame;
  std::vector<Open>& rows;
  FirstFit<std::int64_t>& room;
  std::vector<RowUndo>* log = nullptr;

  std::size_t next_row(std::size_t from, Length across) const {
    return tame ? room.find(from, across.v) : from;
  }

  // Cut `i`: into the first row with room across for it after the gap, else a row of its own,
  // calling `join(row, cut, offset)` or `open(cut)`.
  template <typename Join, typename Start>
  void place(std::size_t i, CutSize size, bool alone, Join& join, Start& open) {
    for (std::size_t at = alone ? rows.size() : next_row(0, size.across); at < rows.size();
         at = next_row(at + 1, size.across)) {
      Open& row = rows[at];
      if (row.apart) continue;
      const std::int64_t offset = sat_add(row.used.v, g.across.v);
      const std::int64_t end = sat_add(offset, size.across.v);
      if (end > usable.v) continue;
      if (log) log->push_back({at, row, tame ? room.figure(at) : 0, false});
      row.length = std::max(row.length, size.along);
      row.used = Length{end};
      join(at, i, Length{offset});
      if (tame) room.set(at, usable.v - end - g.across.v);
      return;
    }
    if (log) log->push_back({.opened = true});
    rows.push_back({size.along, size.across, alone});
    open(i);
    if (tame) room.push(alone ? room.closed : usable.v - size.across.v - g.across.v);
  }

  // Takes the log's changes back until it holds `mark` of them.
  void take_back(std::size_t mark) {
    for (; log->size() > mark; log->pop_back()) {
      const RowUndo& u = log->back();
      if (u.opened) {
        rows.pop_back();
        if (tame) room.pop();
      } else {
        rows[u.at] = u.was;
        if (tame) room.set(u.at, u.room);
      }
    }
  }
};

bool rows_tame(const std::vector<CutSize>& sizes, Length usable, nest::Gaps g) {
  return pack_small(usable.v) && pack_small(g.across.v) &&
         std::all_of(sizes.begin(), sizes.end(), [](CutSize s) { return pack_small(s.across.v); });
}

// The rows, first fit in `pack_order`, calling `join(row, cut, offset)` for each cut that joins a
// row and `open(cut)` for each that opens one; gives the rows' lengths and flags in opening order.
template <typename Join, typename Start>
std::vector<Open> first_fit_rows(const std::vector<CutSize>& sizes, const std::vector<bool>& apart,
                                 const Settings& settings, bool by_area, Join join, Start open) {
  const Length usable = settings.usable();
  const nest::Gaps g = nest::gaps_of(settings);
  FirstFit<std::int64_t> room;
  std::vector<Open> rows;
  rows.reserve(sizes.size());
  RowFilling filling{usable, g, rows_tame(sizes, usable, g), rows, room};
  for (const std::size_t i : pack_order(sizes, by_area)) {
    filling.place(i, sizes[i], i < apart.size() && apart[i], join, open);
  }
  return rows;
}

// Rows kept for the next question, as `nest::bins_kept` keeps drops: a cut is known by its size
// and whether it stands apart, all a row reads of it.
struct KeptRows {
  Length usable{};
  nest::Gaps g{};
  bool by_area = false;
  bool tame = false;
  std::vector<std::pair<CutSize, bool>> placed;  // in placing order
  std::vector<std::size_t> marks;                // the log's size before each of them
  std::vector<RowUndo> log;
  std::vector<Open> rows;
  FirstFit<std::int64_t> room;
  std::uint64_t last_used = 0;
};
thread_local std::array<KeptRows, 4> kept_rows;
thread_local std::uint64_t kept_rows_clock = 0;

}  // namespace

std::vector<Row> pack_cuts_apart(const std::vector<CutSize>& sizes, const std::vector<bool>& apart,
                                 const Settings& settings, bool by_area) {
  std::vector<Row> out;
  out.reserve(sizes.size());
  const std::vector<Open> rows = first_fit_rows(
      sizes, apart, settings, by_area,
      [&](std::size_t row, std::size_t i, Length offset) {
        out[row].cuts.push_back(i);
        out[row].offsets.push_back(offset);
      },
      [&](std::size_t i) {
        out.push_back({Length{}, {i}, {Length{0}}});
      });
  const Length gl = nest::gaps_of(settings).along;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    out[r].length = Length{sat_add(rows[r].length.v, gl.v)};
  }
  return out;
}

namespace packing {

namespace {

std::vector<Try> tries_in(const RoomsRead& rooms, const Settings& settings, bool share) {
  std::vector<Try> tries{{false, false}, {false, true}};
  if (!share || !settings.values.flight_share) return tries;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    if (pack_is_stairs(rooms[r])) {
      tries.push_back({true, false});
      tries.push_back({true, true});
      break;
    }
  }
  return tries;
}

}  // namespace

std::vector<Try> tries_of(const std::vector<RoomLay>& rooms, const Settings& settings, bool share) {
  return tries_in(RoomsRead(rooms), settings, share);
}

namespace {

Sums rows_summed(std::span<const Open> rows, const Settings& settings) {
  const Length gl = nest::gaps_of(settings).along;
  Sums sums;
  for (const Open& row : rows) {
    const Length packed{sat_add(row.length.v, gl.v)};
    sums.packed = Length{sat_add(sums.packed.v, packed.v)};
    sums.cut = Length{sat_add(sums.cut.v, drop_of(packed, settings).v)};
  }
  return sums;
}

}  // namespace

Sums rows(const std::vector<CutSize>& sizes, const std::vector<bool>& apart,
          const Settings& settings, bool by_area) {
  return rows_summed(first_fit_rows(
                         sizes, apart, settings, by_area, [](std::size_t, std::size_t, Length) {},
                         [](std::size_t) {}),
                     settings);
}

Sums rows_kept(const std::vector<CutSize>& sizes, const std::vector<bool>& apart,
               const Settings& settings, bool by_area) {
  const Length usable = settings.usable();
  const nest::Gaps g = nest::gaps_of(settings);
  const bool tame = rows_tame(sizes, usable, g);
  thread_local std::vector<std::size_t> order;
  pack_order_kept(sizes, by_area, order);
  auto cut_at = [&](std::size_t p) {
    const std::size_t i = order[p];
    return std::pair<CutSize, bool>{sizes[i], i < apart.size() && apart[i]};
  };
  // The kept rows that place the most of the first cuts as these are placed: each step reads
  // nothing but the rows before it and its own cut.
  KeptRows* chosen = nullptr;
  std::size_t same = 0;
  for (KeptRows& k : kept_rows) {
    if (k.usable != usable || k.g != g || k.by_area != by_area || k.tame != tame) continue;
    const std::size_t n = std::min(k.placed.size(), order.size());
    std::size_t p = 0;
    while (p < n && k.placed[p] == cut_at(p)) ++p;
    if (chosen == nullptr || p > same) {
      chosen = &k;
      same = p;
    }
  }
  if (chosen == nullptr || same == 0) {
    chosen = &*std::ranges::min_element(kept_rows, {}, &KeptRows::last_used);
    same = 0;
    KeptRows& k = *chosen;
    k.usable = usable;
    k.g = g;
    k.by_area = by_area;
    k.tame = tame;
    k.marks.clear();
    k.log.clear();
    k.rows.clear();
    k.room.clear();
  }
  KeptRows& k = *chosen;
  k.last_used = ++kept_rows_clock;
  RowFilling filling{usable, g, tame, k.rows, k.room, &k.log};
  if (same < k.marks.size()) filling.take_back(k.marks[same]);
  k.marks.resize(same);
  k.placed.resize(same);
  auto join = [](std::size_t, std::size_t, Length) {};
  auto open = [](std::size_t) {};
  for (std::size_t p = same; p < order.size(); ++p) {
    k.marks.push_back(k.log.size());
    k.placed.push_back(cut_at(p));
    filling.place(order[p], k.placed.back().first, k.placed.back().second, join, open);
  }
  return rows_summed(k.rows, settings);
}

}  // namespace packing

namespace {

template <typename Keep>
std::vector<PieceKey> ids_in(const RoomsRead& rooms, Length least, const Keep& keep) {
  std::vector<PieceKey> keys;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const std::vector<Piece>& pieces = rooms[r].pieces;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      if (pieces[p].width >= least && keep(PieceKey{r, p})) keys.emplace_back(r, p);
    }
  }
  return keys;
}

Items items_in(const RoomsRead& rooms, const Settings& settings, const std::vector<PieceKey>& keys,
               bool share) {
  const Length usable = settings.usable();
  Items items;
  items.cuts.reserve(keys.size());
  for (const auto& [r, p] : keys) {
    const RoomLay& room = rooms[r];
    const Piece& piece = room.pieces[p];
    nest::Cut& cut = items.cuts.emplace_back();
    if (piece.shape && !pack_is_stairs(room)) {
      cut.outline = on_roll(*piece.shape, room.way, Length{0}, piece.offset);
    }
    cut.length = piece.cut;
    cut.width = piece.width;
    cut.apart = !share && pack_is_stairs(room);
    if (cut.width < usable) items.narrow.push_back(cut.length);
  }
  return items;
}

}  // namespace

std::vector<PieceKey> pack_ids(const std::vector<RoomLay>& rooms, Length least,
                               const std::function<bool(PieceKey)>& keep) {
  return ids_in(RoomsRead(rooms), least, keep);
}

Items pack_items(const std::vector<RoomLay>& rooms, const Settings& settings,
                 const std::vector<PieceKey>& keys, bool share) {
  return items_in(RoomsRead(rooms), settings, keys, share);
}

namespace {

using packing::tries_in;
using packing::tries_of;
using packing::Try;

// What a packing of the rooms reads: the pieces packed, their sizes, which are stair cuts, and
// with nesting the nest's cuts (their apart flags set per try) and what is known of them.
struct Question {
  std::vector<PieceKey> keys;
  std::vector<CutSize> sizes;
  std::vector<bool> stairs;
  std::vector<nest::Cut> cuts;
  std::vector<packing::Fact> facts;
};

Question question_of(const RoomsRead& rooms, const Settings& settings, bool nest) {
  Question q;
  q.keys = ids_in(rooms, settings.values.min_piece, [](PieceKey) { return true; });
  q.sizes.reserve(q.keys.size());
  for (const auto& [r, p] : q.keys) {
    q.sizes.push_back({rooms[r].pieces[p].cut, rooms[r].pieces[p].width});
    q.stairs.push_back(pack_is_stairs(rooms[r]));
  }
  if (nest) {
    // The nest's cuts differ between tries only in their apart flags.
    q.cuts = items_in(rooms, settings, q.keys, false).cuts;
    q.facts.reserve(q.cuts.size());
    for (const nest::Cut& cut : q.cuts) q.facts.push_back(packing::fact_of(cut));
  }
  return q;
}

}  // namespace

namespace {

// One copy of each cut the rooms of a table of room numbers have, so that equal cuts of any
// rooms are at one address: the nesting of a question takes the drops of an earlier one as they
// stood before the first cut placed otherwise, and knows cuts by their addresses. Equal rooms of
// a large job, and a room whose fill alone was cut again, have cuts equal to others'.
class CutCopies {
public:
  const nest::Cut* copy_of(const nest::Cut& cut) {
    thread_local std::vector<std::int64_t> words;
    words.clear();
    words.insert(words.end(), {cut.length.v, cut.width.v, cut.apart ? 1 : 0, cut.outline ? 1 : 0});
    if (cut.outline) {
      geom::each_ring(*cut.outline, [&](const geom::Ring& ring) {
        words.push_back(static_cast<std::int64_t>(ring.size()));
        for (const geom::Point p : ring) words.insert(words.end(), {p.x, p.y});
      });
    }
    std::unique_ptr<nest::Cut>& at = copies_[words];
    if (!at) at = std::make_unique<nest::Cut>(cut);
    return at.get();
  }
  void clear() { copies_.clear(); }

private:
  std::unordered_map<std::vector<std::int64_t>, std::unique_ptr<nest::Cut>, fx::Wide> copies_;
};

}  // namespace

// What a packing reads of one room's pieces, worked out once for each room a roll memo meets:
// a miss packs every room of the layout, and all but one or two of them were met before.
struct RoomPrep {
  struct One {
    std::size_t piece = 0;
    CutSize size{};
    nest::Cut cut{};    // apart off
    nest::Cut alone{};  // a stair cut's with apart on; none other is ever apart
    // The table's copies of the two (`CutCopies`).
    const nest::Cut* same_cut = nullptr;
    const nest::Cut* same_alone = nullptr;
    packing::Fact fact{};
  };
  std::vector<One> pieces;
  bool stairs = false;
};

namespace {

// `lock`, when given, is held while the copies are looked up.
RoomPrep prep_of(const RoomLay& room, CutCopies& copies, std::mutex* lock) {
  RoomPrep prep;
  prep.stairs = pack_is_stairs(room);
  prep.pieces.reserve(room.pieces.size());
  for (std::size_t p = 0; p < room.pieces.size(); ++p) {
    const Piece& piece = room.pieces[p];
    RoomPrep::One& one = prep.pieces.emplace_back();
    one.piece = p;
    one.size = {piece.cut, piece.width};
    // As `items_in` makes it.
    if (piece.shape && !prep.stairs) {
      one.cut.outline = on_roll(*piece.shape, room.way, Length{0}, piece.offset);
    }
    one.cut.length = piece.cut;
    one.cut.width = piece.width;
    one.fact = packing::fact_of(one.cut);
    if (prep.stairs) {
      one.alone = one.cut;
      one.alone.apart = true;
    }
  }
  std::unique_lock held =
      lock != nullptr ? std::unique_lock(*lock) : std::unique_lock<std::mutex>();
  for (RoomPrep::One& one : prep.pieces) {
    one.same_cut = copies.copy_of(one.cut);
    one.same_alone = copies.copy_of(one.alone);
  }
  return prep;
}

// The question `question_of` asks, read from the rooms' preps: the nest's cuts are the preps'
// own, pointed at rather than copied.
Question question_from(std::span<const RoomPrep* const> preps, const Settings& settings, bool nest,
                       std::vector<const RoomPrep::One*>& ones) {
  Question q;
  ones.clear();
  for (std::size_t r = 0; r < preps.size(); ++r) {
    for (const RoomPrep::One& one : preps[r]->pieces) {
      if (one.size.across < settings.values.min_piece) continue;
      q.keys.emplace_back(r, one.piece);
      q.sizes.push_back(one.size);
      q.stairs.push_back(preps[r]->stairs);
      if (nest) {
        ones.push_back(&one);
        q.facts.push_back(one.fact);
      }
    }
  }
  return q;
}

// The packing kept: its try, whether it nests, and its drops summed.
struct Choice {
  Try t{};
  bool nested = false;
  packing::Sums sums{};
};

std::vector<bool> apart_in(const Question& q, Try t) {
  std::vector<bool> apart(q.keys.size());
  for (std::size_t k = 0; k < q.keys.size(); ++k) apart[k] = !t.share && q.stairs[k];
  return apart;
}

// `apart_in` of the question for each try, made once for each way of sharing: the flags read
// nothing of a try but whether stair cuts share.
struct ApartOf {
  const Question& q;
  std::optional<std::vector<bool>> kept[2]{};
  const std::vector<bool>& operator()(Try t) {
    std::optional<std::vector<bool>>& a = kept[t.share ? 1 : 0];
    if (!a) a = apart_in(q, t);
    return *a;
  }
};

// Rows, and with nesting the nest, for each try; the one needing the least roll (as packed,
// before rounding) wins, rows over nesting and the earlier try on a tie. The nest's cuts are the
// question's own, or with `ones` the preps' (a stair cut's apart flag read from its two), which
// are known by their addresses while the memo's `table` of room numbers stands: its questions
// are nested from the drops of the last ones that placed the same cuts first.
Choice choose(Question& q, const std::vector<Try>& tries, const Settings& settings, bool nest,
              std::span<const RoomPrep::One* const> ones = {}, std::uint64_t table = 0) {
  std::vector<const nest::Cut*> list;
  for (const nest::Cut& cut : q.cuts) list.push_back(&cut);
  list.resize(std::max(list.size(), ones.size()));
  Choice kept;
  bool have = false;
  ApartOf apart_of{q};
  // The lone cuts read the facts alone, which are the same in every try.
  std::vector<bool> alone;
  if (nest && table != 0) alone = packing::lone(q.facts, settings);
  for (const Try t : tries) {
    const std::vector<bool>& apart = apart_of(t);
    Choice candidate{t, false,
                     table != 0 ? packing::rows_kept(q.sizes, apart, settings, t.by_area)
                                : packing::rows(q.sizes, apart, settings, t.by_area)};
    if (nest) {
      for (std::size_t k = 0; k < q.cuts.size(); ++k) q.cuts[k].apart = apart[k];
      for (std::size_t k = 0; k < ones.size(); ++k) {
        list[k] = apart[k] ? ones[k]->same_alone : ones[k]->same_cut;
      }
      const packing::Sums nested =
          table != 0 ? packing::nested_kept(list, q.facts, alone, settings, t.by_area, table)
                     : packing::nested(list, q.facts, settings, t.by_area);
      if (nested.packed < candidate.sums.packed) candidate = {t, true, nested};
    }
    if (!have || candidate.sums.packed < kept.sums.packed) {
      kept = candidate;
      have = true;
    }
  }
  return kept;
}

}  // namespace

std::vector<Group> pack(const std::vector<RoomLay>& rooms, const Settings& settings, bool nest,
                        bool share) {
  Question q = question_of(RoomsRead(rooms), settings, nest);
  const Choice choice = choose(q, tries_of(rooms, settings, share), settings, nest);

  // Only the packing kept is built in full.
  const std::vector<bool> apart = apart_in(q, choice.t);
  std::vector<nest::Packed> kept;
  if (choice.nested) {
    for (std::size_t k = 0; k < q.cuts.size(); ++k) q.cuts[k].apart = apart[k];
    kept = nest::pack_nest(q.cuts, settings, choice.t.by_area, nest::gaps_of(settings).along);
  } else {
    for (Row& row : pack_cuts_apart(q.sizes, apart, settings, choice.t.by_area)) {
      nest::Packed packed{std::move(row.cuts), {}, {}, row.length};
      for (const Length offset : row.offsets) packed.spots.push_back({offset, Length{0}});
      packed.nested.assign(packed.cuts.size(), false);
      kept.push_back(std::move(packed));
    }
  }
  assert(sum_of(kept) == choice.sums.packed && "the kept packing is the one weighed");

  std::vector<Group> groups;
  groups.reserve(kept.size());
  std::int64_t at = 0;
  for (const nest::Packed& packed : kept) {
    Group& group = groups.emplace_back();
    group.length = packing::drop_of(packed.length, settings);
    group.start = Length{at};
    at = sat_add(at, group.length.v);
    for (std::size_t s = 0; s < packed.cuts.size(); ++s) {
      group.ids.push_back(q.keys[packed.cuts[s]]);
      group.across.push_back(packed.spots[s].x);
      group.along.push_back(packed.spots[s].y);
    }
    group.nested = packed.nested;
  }
  return groups;
}

// The words of a share's keys, written one after another into large blocks. A search of a large
// job enters a thousand keys or so of many kilobytes each; one allocation per key made the search's
// end hand all those megabytes back to the system, key by key, which on eight threads took several
// milliseconds while the layout waited. The blocks are kept for the next share instead, up to a
// bound, and a key longer than a block gets a block of its own, which is not kept. Called under
// the lock of the shard that owns it.
class KeyWords {
public:
  static constexpr std::size_t block_words = std::size_t{1} << 16;

  KeyWords() = default;
  KeyWords(const KeyWords&) = delete;
  KeyWords& operator=(const KeyWords&) = delete;
  ~KeyWords() { clear(); }

  // Gives up every copy, the blocks kept for the next store up to the bound.
  void clear() {
    const std::lock_guard hold(spare_lock);
    for (Block& b : blocks_) {
      if (b.size == block_words && spare.size() < spare_most) spare.push_back(std::move(b.words));
    }
    blocks_.clear();
    used_ = 0;
  }

  // A copy of `words` that lives as long as this store.
  std::span<const std::int64_t> keep(std::span<const std::int64_t> words) {
    if (blocks_.empty() || blocks_.back().size - used_ < words.size()) {
      Block b;
      b.size = std::max(block_words, words.size());
      if (b.size == block_words) {
        const std::lock_guard hold(spare_lock);
        if (!spare.empty()) {
          b.words = std::move(spare.back());
          spare.pop_back();
        }
      }
      if (!b.words) b.words = std::make_unique_for_overwrite<std::int64_t[]>(b.size);
      blocks_.push_back(std::move(b));
      used_ = 0;
    }
    std::int64_t* const at = blocks_.back().words.get() + used_;
    std::ranges::copy(words, at);
    used_ += words.size();
    return {at, words.size()};
  }

private:
  struct Block {
    std::unique_ptr<std::int64_t[]> words;
    std::size_t size = 0;
  };
  // 32 MiB: a search of the 60-room grid fills about 18.
  static constexpr std::size_t spare_most = 64;
  static inline std::mutex spare_lock;
  static inline std::vector<std::unique_ptr<std::int64_t[]>> spare;

  std::vector<Block> blocks_;
  std::size_t used_ = 0;  // words taken in the last block
};

// Words with their hash, worked out once; a lookup's words are the asking thread's own.
struct HashedWords {
  std::size_t hash = 0;
  std::span<const std::int64_t> words;
};
struct HashedWordsHash {
  std::size_t operator()(const HashedWords& k) const noexcept { return k.hash; }
};
struct HashedWordsSame {
  bool operator()(const HashedWords& a, const HashedWords& b) const {
    return a.hash == b.hash && std::ranges::equal(a.words, b.words);
  }
};

// A number for each room's words a memo has met, the same for equal words: a roll question is
// keyed by its rooms' numbers rather than by all their words. The rooms of a large job make a
// question some fifty kilobytes of words, nearly all of them the same rooms as the last question's,
// and a search's memo kept every question whole: 288 MB on the 240-room grid. Numbers are handed
// out `step` apart from `first`, so that the shards of a shared memo never hand out the same one.
// Each number comes with the room's prep, made when the number is: a room met for the first time
// is in a question never asked before, which is packed.
struct NamedRoom {
  std::int64_t id = 0;
  RoomPrep prep;
};

// A number no other table of room numbers has had, for telling tables apart.
std::uint64_t next_table() {
  static std::atomic<std::uint64_t> made{0};
  return made.fetch_add(1, std::memory_order_relaxed) + 1;
}

class RoomIds {
public:
  // Which table this is: a new one whenever it is emptied.
  std::uint64_t table() const { return table_; }

  // `room` is the room the words are of. Its cuts' copies are this table's own, or with `copies`
  // those, looked up under `lock`.
  const NamedRoom& id_of(std::span<const std::int64_t> words, std::size_t hash, const RoomLay& room,
                         std::int64_t first, std::int64_t step, CutCopies* copies = nullptr,
                         std::mutex* lock = nullptr) {
    if (const auto hit = ids_.find(HashedWords{hash, words}); hit != ids_.end()) return hit->second;
    const std::int64_t id = first + step * static_cast<std::int64_t>(ids_.size());
    RoomPrep prep = prep_of(room, copies != nullptr ? *copies : copies_, lock);
    return ids_.emplace(HashedWords{hash, words_.keep(words)}, NamedRoom{id, std::move(prep)})
        .first->second;
  }
  void clear() {
    ids_.clear();
    words_.clear();
    copies_.clear();
    table_ = next_table();
  }

private:
  std::uint64_t table_ = next_table();
  KeyWords words_;
  CutCopies copies_;
  std::unordered_map<HashedWords, NamedRoom, HashedWordsHash, HashedWordsSame> ids_;
};

// Sharded so that threads asking about different layouts seldom meet at one lock. A layout is
// entered before it is packed; its answer is read only once `ready` is set under its shard's
// lock. Packing happens outside the lock. Entries are never taken out while the share lives, so
// one stays where it was entered.
struct RollShare {
  struct Entry {
    Length roll{};
    bool ready = false;
  };
  using Key = HashedWords;
  struct Shard {
    std::mutex lock;
    std::condition_variable packed;
    KeyWords words;
    std::unordered_map<Key, Entry, HashedWordsHash, HashedWordsSame> entries;
  };
  std::array<Shard, 16> shards;
  // The rooms' numbers, sharded by the words' hash.
  struct IdShard {
    std::mutex lock;
    RoomIds ids;
  };
  std::array<IdShard, 16> id_shards;
  // The cuts' copies of every shard's rooms.
  std::mutex copies_lock;
  CutCopies copies;
  const std::uint64_t table = next_table();

  // Entries are never taken out while the share lives, so the room's stays where it is.
  const NamedRoom& id_of(std::span<const std::int64_t> words, const RoomLay& room) {
    const std::size_t hash = fx::wide(words);
    const std::size_t at = (hash >> 60) % id_shards.size();
    IdShard& shard = id_shards[at];
    const std::lock_guard held(shard.lock);
    return shard.ids.id_of(words, hash, room, static_cast<std::int64_t>(at),
                           static_cast<std::int64_t>(id_shards.size()), &copies, &copies_lock);
  }
};

namespace {
thread_local RollShare* ROLL_SHARE = nullptr;

// The numbers of this thread's `ROLLS` keys' rooms; emptied with it.
thread_local RoomIds ROOM_IDS;

// The preps of the rooms of the question in `roll_key`, in room order.
thread_local std::vector<const RoomPrep*> roll_preps;

// The roll of the question in `roll_key` and `roll_preps`, packed. The preps are those of the
// room numbers' `table`.
Length packed_roll(const RoomsRead& rooms, const Settings& settings, bool nest, bool share,
                   std::uint64_t table) {
  thread_local std::vector<const RoomPrep::One*> ones;
  Question q = question_from(roll_preps, settings, nest, ones);
  return choose(q, tries_in(rooms, settings, share), settings, nest, ones, table).sums.cut;
}

// The roll of the question in `roll_key`, through the share: packed here unless some thread has
// packed it or is packing it.
Length shared_roll(RollShare& memo, const RoomsRead& rooms, const Settings& settings, bool nest,
                   bool share) {
  const std::size_t hash = fx::wide(roll_key);
  RollShare::Shard& shard = memo.shards[(hash >> 60) % memo.shards.size()];
  std::unique_lock held(shard.lock);
  if (const auto hit = shard.entries.find(RollShare::Key{hash, roll_key});
      hit != shard.entries.end()) {
    const RollShare::Entry* const e = &hit->second;
    // Meanwhile the thread works items the crew has open beside or beneath the one it is in;
    // `roll_key`, which they write, is not read again here.
    while (!e->ready) {
      held.unlock();
      const bool helped = run::help_one();
      held.lock();
      if (!helped) shard.packed.wait(held, [&] { return e->ready; });
    }
    return e->roll;
  }
  RollShare::Entry* const e =
      &shard.entries.try_emplace(RollShare::Key{hash, shard.words.keep(roll_key)}).first->second;
  held.unlock();
  const Length sum = packed_roll(rooms, settings, nest, share, memo.table);
  held.lock();
  e->roll = sum;
  e->ready = true;
  held.unlock();
  shard.packed.notify_all();
  return sum;
}

}  // namespace

RollShare* rolls_share() { return ROLL_SHARE; }
void use_rolls_share(RollShare* share) { ROLL_SHARE = share; }

SharedRolls::SharedRolls() {
  if (ROLL_SHARE != nullptr) return;
  made_ = new RollShare;
  ROLL_SHARE = made_;
}

SharedRolls::~SharedRolls() {
  if (made_ == nullptr) return;
  ROLL_SHARE = nullptr;
  delete made_;
}

namespace {

// A room's words written out.
struct WordsOut {
  std::vector<std::int64_t>& words;
  bool put(std::int64_t w) {
    words.push_back(w);
    return true;
  }
  bool put(std::span<const geom::Point> points) {
    const std::size_t at = words.size();
    words.resize(at + 2 * points.size());
    std::memcpy(words.data() + at, points.data(), points.size_bytes());
    return true;
  }
  bool end() const { return true; }
};

// A room's words checked against words written before, as far as they agree.
struct WordsSame {
  const std::vector<std::int64_t>& words;
  std::size_t at = 0;
  bool put(std::int64_t w) { return at < words.size() && words[at++] == w; }
  bool put(std::span<const geom::Point> points) {
    const std::size_t n = 2 * points.size();
    if (words.size() - at < n) return false;
    const bool same =
        n == 0 || std::memcmp(words.data() + at, points.data(), points.size_bytes()) == 0;
    at += n;
    return same;
  }
  bool end() const { return at == words.size(); }
};

// The words of the room's pieces, what a packing reads of them, given to `to` one after another
// while it takes them: whether it took all of them.
template <typename To>
bool room_words(const RoomLay& room, To to) {
  // A point is its two words, x then y: a ring goes in as one run.
  static_assert(sizeof(geom::Point) == 2 * sizeof(std::int64_t) &&
                std::is_trivially_copyable_v<geom::Point>);
  auto ring_words = [&](const geom::Ring& ring) {
    return to.put(static_cast<std::int64_t>(ring.size())) && to.put(std::span(ring));
  };
  for (const Piece& piece : room.pieces) {
    const bool took = to.put(room.way == job::Axis::x ? 1 : 0) &&
                      to.put(pack_is_stairs(room) ? 1 : 0) && to.put(piece.cut.v) &&
                      to.put(piece.offset.v) && to.put(piece.width.v);
    if (!took) return false;
    if (!piece.shape) {
      if (!to.put(-1)) return false;
      continue;
    }
    if (!ring_words(piece.shape->outer)) return false;
    for (const geom::Ring& hole : piece.shape->holes) {
      if (!ring_words(hole)) return false;
    }
    if (!to.put(-2)) return false;
  }
  return to.end();
}

Length roll_in(const RoomsRead& rooms, const Settings& settings, bool nest, bool share) {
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
  // Then each room's number for the words of its pieces, in room order.
  RollShare* const shared = ROLL_SHARE;
  thread_local std::vector<std::int64_t> words;
  roll_preps.clear();
  // The rooms this thread last asked about, by place, with their numbers: a question mostly
  // asks about the rooms the last one did, and a room found there costs no lookup (nor, in a
  // shared memo, its lock, which eight threads asking about hundreds of rooms each met at).
  struct Last {
    std::uint64_t table = 0;
    std::vector<std::vector<std::int64_t>> words;
    std::vector<const NamedRoom*> named;
    // The `RoomsHeld` stamp of the room the words were last found the same in, else 0: while
    // the stamp stands the room stands as it was.
    std::vector<std::uint64_t> held;
  };
  thread_local Last last;
  const std::uint64_t table = shared != nullptr ? shared->table : ROOM_IDS.table();
  if (last.table != table) {
    last.table = table;
    last.named.assign(last.named.size(), nullptr);
  }
  if (last.named.size() < rooms.size()) {
    last.words.resize(rooms.size());
    last.named.resize(rooms.size(), nullptr);
    last.held.resize(rooms.size(), 0);
  }
  key.push_back(static_cast<std::int64_t>(rooms.size()));
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const RoomLay& room = rooms[r];
    const NamedRoom* named = last.named[r];
    const std::uint64_t held = rooms.held_at(r);
    // Most rooms are the ones met here last: checked against those words in place, they are
    // written out only when they differ. A room of a held list found the same while the list is
    // held is that room still.
    if (named == nullptr || held == 0 || last.held[r] != held) {
      if (named == nullptr || !room_words(room, WordsSame{last.words[r]})) {
        words.clear();
        room_words(room, WordsOut{words});
        named = shared != nullptr ? &shared->id_of(words, room)
                                  : &ROOM_IDS.id_of(words, fx::wide(words), room, 0, 1);
        last.words[r] = words;
        last.named[r] = named;
      }
      last.held[r] = held;
    }
    key.push_back(named->id);
    roll_preps.push_back(&named->prep);
  }
  if (shared != nullptr) return shared_roll(*shared, rooms, settings, nest, share);
  RollMemo& memo = ROLLS;
  if (const auto hit = memo.find(key); hit != memo.end()) return hit->second;
  const Length sum = packed_roll(rooms, settings, nest, share, table);
  memo.insert_or_assign(roll_key, sum);
  return sum;
}

}  // namespace

Length roll_of(const std::vector<RoomLay>& rooms, const Settings& settings, bool nest, bool share) {
  return roll_in(RoomsRead(rooms), settings, nest, share);
}

Length roll_of(std::span<const RoomLay* const> rooms, const Settings& settings, bool nest,
               bool share) {
  return roll_in(RoomsRead(rooms), settings, nest, share);
}

Length roll_with(const std::vector<RoomLay>& rooms, std::size_t at, const RoomLay& instead,
                 const Settings& settings, bool nest, bool share) {
  assert(at < rooms.size() && "the room stood in for is one of the list's");
  return roll_in(RoomsRead(rooms, at, instead), settings, nest, share);
}

const ItemsKept& pack_items_kept(const std::vector<RoomLay>& rooms, const Settings& settings,
                                 Length least, bool share, std::size_t room,
                                 const std::function<bool(std::size_t)>& keep) {
  // Each room's cuts by place, made as `items_in` makes them, with the words they were made of.
  struct Made {
    std::vector<std::int64_t> words;
    std::vector<std::pair<std::size_t, nest::Cut>> cuts;  // piece index, cut
    bool valid = false;
  };
  struct Kept {
    Length least{};
    Length usable{};
    bool share = false;
    std::vector<Made> rooms;
    ItemsKept items;
  };
  thread_local Kept kept;
  const Length usable = settings.usable();
  if (kept.least != least || kept.usable != usable || kept.share != share) {
    kept.least = least;
    kept.usable = usable;
    kept.share = share;
    for (Made& m : kept.rooms) m.valid = false;
  }
  if (kept.rooms.size() < rooms.size()) kept.rooms.resize(rooms.size());
  kept.items.cuts.clear();
  kept.items.narrow.clear();
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const RoomLay& lay = rooms[r];
    Made& made = kept.rooms[r];
    if (!made.valid || !room_words(lay, WordsSame{made.words})) {
      made.words.clear();
      room_words(lay, WordsOut{made.words});
      made.cuts.clear();
      const RoomLay* const one[] = {&lay};
      const RoomsRead alone{std::span<const RoomLay* const>(one)};
      const std::vector<PieceKey> keys = ids_in(alone, least, [](PieceKey) { return true; });
      Items items = items_in(alone, settings, keys, share);
      for (std::size_t k = 0; k < keys.size(); ++k) {
        made.cuts.emplace_back(keys[k].second, std::move(items.cuts[k]));
      }
      made.valid = true;
    }
    for (const auto& [piece, cut] : made.cuts) {
      if (r == room && !keep(piece)) continue;
      kept.items.cuts.push_back(&cut);
      if (cut.width < usable) kept.items.narrow.push_back(cut.length);
    }
  }
  return kept.items;
}

namespace {
// Stamps are never handed out twice.
std::atomic<std::uint64_t> stamps_made{0};
}  // namespace

RoomsHeld::RoomsHeld(const std::vector<RoomLay>& rooms) : rooms_(rooms), stamps_(rooms.size()) {
  const std::uint64_t first = stamps_made.fetch_add(rooms.size(), std::memory_order_relaxed) + 1;
  std::iota(stamps_.begin(), stamps_.end(), first);
}

void RoomsHeld::changed(std::size_t room) {
  assert(room < stamps_.size() && rooms_.size() == stamps_.size() && "a room of the held list");
  stamps_[room] = stamps_made.fetch_add(1, std::memory_order_relaxed) + 1;
}

Length roll_with(const RoomsHeld& rooms, std::size_t at, const RoomLay& instead,
                 const Settings& settings, bool nest, bool share) {
  assert(at < rooms.rooms().size() && rooms.rooms().size() == rooms.size() &&
         "the room stood in for is one of the list's");
  return roll_in(RoomsRead(rooms.rooms(), at, instead, &rooms), settings, nest, share);
}

void forget_rolls() {
  ROLLS.clear();
  ROOM_IDS.clear();
}

}  // namespace layout
