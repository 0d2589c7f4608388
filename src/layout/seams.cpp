// Flight splits, seams against doorways and the pointer. Plan points may sit anywhere in the
// 64-bit range (a crafted file reaches the ends), so offsets saturate and products are exact.
#include "layout/seams.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_set>
#include <utility>

#include "geom/exact.hpp"
#include "geom/shape.hpp"
#include "layout/flight_rolls.hpp"
#include "layout/flights.hpp"
#include "layout/fx.hpp"
#include "layout/memo.hpp"
#include "layout/pack.hpp"

namespace layout {

namespace {

using geom::exact::i128;
using geom::exact::sat_sub;
using geom::exact::u128;
using Splits = std::vector<std::uint32_t>;

// (across, along) of a point for a room laid `way`: with x the strips run along x, so the seam
// lines between them are lines of constant y.
std::pair<std::int64_t, std::int64_t> split(std::int64_t x, std::int64_t y, job::Axis way) {
  return way == job::Axis::x ? std::pair{y, x} : std::pair{x, y};
}

// The doorway's depth along one component of its direction; a quotient past 64 bits moves
// nothing rather than wrapping.
std::int64_t offset(std::int64_t unit, std::int64_t depth) {
  return geom::exact::fit64(i128{unit} * depth / 1024).value_or(0);
}

// The flight's outline for its rebuilds: a whole flight's own outline while it has one, else
// the ring from its top step line to its bottom one; none when a piece has lost its outline.
std::optional<FlightOutline> rebuild_outline(const RoomLay& room) {
  const FlightLay& flight = *room.flight;
  std::optional<FlightOutline> outline;
  if (flight.splits.empty() && !room.pieces.empty() && room.pieces[0].shape &&
      room.pieces[0].label) {
    outline = FlightOutline{*room.pieces[0].shape, *room.pieces[0].label};
  } else if (!flight.lines.empty()) {
    const Seam& top = flight.lines.front();
    const Seam& bottom = flight.lines.back();
    outline = FlightOutline{
        geom::Shape::simple({{top.a.x, top.a.y},
                             {top.b.x, top.b.y},
                             {bottom.b.x, bottom.b.y},
                             {bottom.a.x, bottom.a.y}}),
        {geom::exact::mid(top.a.x, bottom.b.x), geom::exact::mid(top.a.y, bottom.b.y)}};
  }
  if (std::any_of(room.pieces.begin(), room.pieces.end(),
                  [](const Piece& p) { return !p.shape; })) {
    outline.reset();
  }
  return outline;
}

// The cut lengths of the room's pieces, ascending: two split lists alike in these pack alike.
std::vector<std::int64_t> cut_key(const RoomLay& room) {
  std::vector<std::int64_t> key;
  key.reserve(room.pieces.size());
  for (const Piece& piece : room.pieces) key.push_back(piece.cut.v);
  std::sort(key.begin(), key.end());
  return key;
}

// A magnitude of up to 320 bits: the squared cross product of two segments whose ends lie
// anywhere in the 64-bit plane needs about 260.
struct Big {
  std::array<std::uint64_t, 5> w{};
};

Big big(u128 v, bool carry = false) {
  return {{static_cast<std::uint64_t>(v), static_cast<std::uint64_t>(v >> 64), carry ? 1u : 0u}};
}

// |a| + |b| of two magnitudes each under 2^128.
Big sum(u128 a, u128 b) {
  u128 s = 0;
  const bool carry = __builtin_add_overflow(a, b, &s);
  return big(s, carry);
}

// The product, kept to 320 bits (the callers' products stay within).
Big times(const Big& a, const Big& b) {
  Big r;
  for (std::size_t i = 0; i < a.w.size(); ++i) {
    u128 carry = 0;
    for (std::size_t j = 0; i + j < r.w.size(); ++j) {
      const u128 t = u128{a.w[i]} * b.w[j] + r.w[i + j] + carry;
      r.w[i + j] = static_cast<std::uint64_t>(t);
      carry = t >> 64;
    }
  }
  return r;
}

bool at_most(const Big& a, const Big& b) {
  for (std::size_t i = a.w.size(); i-- > 0;) {
    if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
  }
  return true;
}

// |a - b| for 64-bit values: always fits 64 unsigned bits.
u128 apart(std::int64_t a, std::int64_t b) { return geom::exact::magnitude_of(i128{a} - b); }

// Whether the squared distance from p to q is at most r2 (under 2^127).
bool near(plan::View p, plan::View q, u128 r2) {
  const u128 ax = apart(p.x, q.x);
  const u128 ay = apart(p.y, q.y);
  u128 s = 0;
  return !__builtin_add_overflow(ax * ax, ay * ay, &s) && s <= r2;
}

// Whether the segment from a to b passes within the radius of p: the end nearer p when p lies
// off either end, else the line through them.
bool seams_within(plan::View p, plan::View a, plan::View b, u128 r2) {
  using geom::exact::compare;
  using geom::exact::product;
  const i128 dx = i128{b.x} - a.x;
  const i128 dy = i128{b.y} - a.y;
  const i128 px = i128{p.x} - a.x;
  const i128 py = i128{p.y} - a.y;
  const geom::exact::Product yy = product(py, dy);
  const geom::exact::Product minus_yy{!yy.negative && yy.magnitude != 0, yy.magnitude};
  // p . d <= 0, as px dx <= -(py dy).
  if ((dx == 0 && dy == 0) || compare(product(px, dx), minus_yy) <= 0) return near(p, a, r2);
  // p . d < d . d, as dx (px - dx) < dy (dy - py).
  if (compare(product(dx, i128{p.x} - b.x), product(dy, i128{b.y} - p.y)) < 0) {
    const geom::exact::Product x = product(px, dy);
    const geom::exact::Product y = product(py, dx);
    const Big cross = x.negative != y.negative
                          ? sum(x.magnitude, y.magnitude)
                          : big(x.magnitude > y.magnitude ? x.magnitude - y.magnitude
                                                          : y.magnitude - x.magnitude);
    const u128 mx = geom::exact::magnitude_of(dx);
    const u128 my = geom::exact::magnitude_of(dy);
    return at_most(times(cross, cross), times(big(r2), sum(mx * mx, my * my)));
  }
  return near(p, b, r2);
}

}  // namespace

namespace {

// A split list of at most two splits, without a list of its own: `draft_splits` weighs thousands.
struct Listed {
  std::uint32_t count = 0;
  std::array<std::uint32_t, 2> at{};
  std::span<const std::uint32_t> splits() const { return {at.data(), count}; }
};

// The lists `split_candidates` gives, but for the whole flight in front.
std::vector<Listed> listed(const FlightLay& flight) {
  std::vector<Listed> made;
  const std::uint32_t steps = flight.steps;
  if (flight.most > 1) {
    for (std::uint32_t k = 1; k < steps; ++k) made.push_back({1, {k, 0}});
  }
  if (flight.most > 2) {
    for (std::uint32_t a = 1; a < steps; ++a) {
      for (std::uint32_t b = a + 1; b < steps; ++b) made.push_back({2, {a, b}});
    }
  }
  // One split before two, the most even first; equal keys keep the order of making. Runs are
  // differences in 32 bits, as the stored lists hold them.
  auto key = [steps](const Listed& l) {
    const std::uint32_t first = l.at[0];
    const std::uint32_t second = l.count == 2 ? l.at[1] - l.at[0] : steps - l.at[0];
    const std::uint32_t third = l.count == 2 ? steps - l.at[1] : second;
    const std::uint32_t least = std::min({first, second, third});
    const std::uint32_t most = std::max({first, second, third});
    return std::pair<std::uint32_t, std::uint32_t>{l.count, most - least};
  };
  std::vector<std::pair<std::pair<std::uint32_t, std::uint32_t>, Listed>> keyed;
  keyed.reserve(made.size());
  for (const Listed& l : made) keyed.push_back({key(l), l});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& l, const auto& r) { return l.first < r.first; });
  for (std::size_t i = 0; i < made.size(); ++i) made[i] = keyed[i].second;
  return made;
}

// The lengths a list's pieces cut, ascending, as a set's key: lists alike in these pack alike.
struct CutSet {
  std::array<std::int64_t, 4> words{};  // the count, then the lengths
  friend bool operator==(const CutSet&, const CutSet&) = default;
};
struct CutSetHash {
  std::size_t operator()(const CutSet& set) const noexcept {
    std::uint64_t state = 0;
    for (const std::int64_t w : set.words) state = fx::mix(state, static_cast<std::uint64_t>(w));
    return static_cast<std::size_t>(state);
  }
};
CutSet cut_set(std::span<const Length> cuts) {
  assert(cuts.size() <= 3 && "a flight is cut in three pieces at most");
  CutSet set;
  set.words[0] = static_cast<std::int64_t>(cuts.size());
  for (std::size_t i = 0; i < cuts.size() && i < 3; ++i) {
    std::size_t at = i + 1;
    for (; at > 1 && set.words[at - 1] > cuts[i].v; --at) set.words[at] = set.words[at - 1];
    set.words[at] = cuts[i].v;
  }
  return set;
}

}  // namespace

std::vector<Splits> split_candidates(const FlightLay& flight) {
  std::vector<Splits> made;
  if (!flight.splits.empty()) made.push_back({});
  for (const Listed& l : listed(flight)) made.emplace_back(l.at.begin(), l.at.begin() + l.count);
  return made;
}

// Named, not file-local: the share across threads (memo.hpp) holds these.
namespace split_memo {

// What `draft_splits` reads of a room: its way, whether it is a flight, its number, its flight
// and pieces. Of the reason for its way only whether it is a stair flight's counts: the held run
// and the freed runs of a search finish the same layouts with the freed room's reason differing.
struct Read {
  job::Axis way = job::Axis::x;
  bool stairs = false;
  std::size_t number = 0;
  std::optional<FlightLay> flight;
  std::vector<Piece> pieces;
  friend bool operator==(const Read&, const Read&) = default;
};

// What it leaves changed in a flight it weighs.
struct Written {
  std::size_t room = 0;
  std::vector<std::uint32_t> splits;
  std::vector<Piece> pieces;
  std::vector<Seam> seams;
};

// A layout `draft_splits` was handed and what it settled on. The search finishes many a layout
// more than once (a 99-step flight beside four held rooms: 288 times some 55 layouts), and
// weighing a long flight's lists is most of the finishing; what is compared is all the weighing
// reads, so a repeat is given what weighing again would give.
struct Drafted {
  std::uint64_t hash = 0;
  Settings settings;
  bool nest = false;
  bool share = false;
  std::vector<Read> before;
  std::vector<Written> after;
};

}  // namespace split_memo

namespace {

using split_memo::Drafted;
using split_memo::Read;
using split_memo::Written;

// Layouts and what they settled on, the oldest replaced once `most` are held.
struct DraftTable {
  std::size_t most = 0;
  std::vector<Drafted> rows;
  std::size_t next = 0;

  const Drafted* find(std::uint64_t hash, const Settings& settings, bool nest, bool share,
                      const std::vector<RoomLay>& rooms) const;
  void add(Drafted d) {
    if (rows.size() < most) {
      rows.push_back(std::move(d));
    } else {
      rows[next] = std::move(d);
      next = (next + 1) % most;
    }
  }
  void clear() {
    rows.clear();
    next = 0;
  }
};

// A few layouts per thread. A shared memo holds more: the search's runs together finish some 55
// different layouts of the whole-house sample beside a long flight.
thread_local DraftTable DRAFTED{32, {}, 0};
constexpr std::size_t most_shared = 96;

bool weighs(const RoomLay& room) { return room.flight && !room.flight->held && laid(*room.flight); }

// Cheap to work out and apt to differ between layouts: the pieces' lengths, places and widths,
// the rooms' ways and the flights' splits.
std::uint64_t drafted_hash(const std::vector<RoomLay>& rooms, bool nest, bool share) {
  std::uint64_t h = fx::mix(0, (nest ? 1u : 0u) | (share ? 2u : 0u));
  for (const RoomLay& room : rooms) {
    h = fx::mix(h, room.way == job::Axis::x ? 1 : 2);
    for (const Piece& p : room.pieces) {
      h = fx::mix(h, static_cast<std::uint64_t>(p.cut.v));
      h = fx::mix(h, static_cast<std::uint64_t>(p.offset.v));
      h = fx::mix(h, static_cast<std::uint64_t>(p.width.v));
    }
    if (room.flight) {
      for (const std::uint32_t s : room.flight->splits) h = fx::mix(h, s);
    }
    h = fx::mix(h, 3);
  }
  return h;
}

bool same(const std::vector<Read>& read, const std::vector<RoomLay>& rooms) {
  if (read.size() != rooms.size()) return false;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const Read& a = read[r];
    const RoomLay& b = rooms[r];
    if (a.way != b.way || a.stairs != (b.why == Why::Stairs) || a.number != b.number ||
        a.flight != b.flight || a.pieces != b.pieces) {
      return false;
    }
  }
  return true;
}

bool answers(const Drafted& d, std::uint64_t hash, const Settings& settings, bool nest, bool share,
             const std::vector<RoomLay>& rooms) {
  return d.hash == hash && d.nest == nest && d.share == share && d.settings == settings &&
         same(d.before, rooms);
}

const Drafted* DraftTable::find(std::uint64_t hash, const Settings& settings, bool nest, bool share,
                                const std::vector<RoomLay>& rooms) const {
  for (const Drafted& d : rows) {
    if (answers(d, hash, settings, nest, share, rooms)) return &d;
  }
  return nullptr;
}

void give(const Drafted& d, std::vector<RoomLay>& rooms) {
  for (const Written& w : d.after) {
    RoomLay& room = rooms[w.room];
    room.flight->splits = w.splits;
    room.pieces = w.pieces;
    room.seams = w.seams;
  }
}

void draft_each(std::vector<RoomLay>& rooms, const Settings& settings, bool nest, bool share);

}  // namespace

// The search's runs reach the same layouts at about the same time, so a layout is entered before
// it is weighed and a thread that finds it unweighed waits for the thread weighing it rather than
// weighing it again. Weighing happens outside the lock; an entry's key is set before it is
// entered, and its answer is read only once `ready` is set under the lock. Entries are held by
// pointer, so one replaced while weighed or waited for lives on with its weigher and waiters.
struct DraftShare {
  struct Entry {
    split_memo::Drafted drafted;
    bool ready = false;
  };
  std::mutex lock;
  std::condition_variable weighed;
  std::vector<std::shared_ptr<Entry>> rows;
  std::size_t next = 0;

  std::shared_ptr<Entry> find(std::uint64_t hash, const Settings& settings, bool nest, bool share,
                              const std::vector<RoomLay>& rooms) const {
    for (const std::shared_ptr<Entry>& e : rows) {
      if (answers(e->drafted, hash, settings, nest, share, rooms)) return e;
    }
    return nullptr;
  }
  void add(std::shared_ptr<Entry> e) {
    if (rows.size() < most_shared) {
      rows.push_back(std::move(e));
    } else {
      rows[next] = std::move(e);
      next = (next + 1) % most_shared;
    }
  }
};

namespace {
thread_local DraftShare* SHARE = nullptr;
}  // namespace

DraftShare* drafts_share() { return SHARE; }
void use_drafts_share(DraftShare* share) { SHARE = share; }

SharedDrafts::SharedDrafts() {
  if (SHARE != nullptr) return;
  made_ = new DraftShare;
  SHARE = made_;
}

SharedDrafts::~SharedDrafts() {
  if (made_ == nullptr) return;
  SHARE = nullptr;
  delete made_;
}

void forget_drafted() { DRAFTED.clear(); }

void draft_splits(std::vector<RoomLay>& rooms, const Settings& settings, bool nest, bool share) {
  if (std::none_of(rooms.begin(), rooms.end(), weighs)) return;
  const std::uint64_t hash = drafted_hash(rooms, nest, share);
  auto read = [&] {
    std::vector<Read> before;
    before.reserve(rooms.size());
    for (const RoomLay& room : rooms) {
      before.push_back({room.way, room.why == Why::Stairs, room.number, room.flight, room.pieces});
    }
    return before;
  };
  auto written = [&] {
    std::vector<Written> after;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (weighs(rooms[r])) {
        after.push_back({r, rooms[r].flight->splits, rooms[r].pieces, rooms[r].seams});
      }
    }
    return after;
  };
  DraftShare* const shared = SHARE;
  if (shared == nullptr) {
    if (const Drafted* d = DRAFTED.find(hash, settings, nest, share, rooms)) {
      give(*d, rooms);
      return;
    }
    std::vector<Read> before = read();
    draft_each(rooms, settings, nest, share);
    DRAFTED.add({hash, settings, nest, share, std::move(before), written()});
    return;
  }
  std::unique_lock held(shared->lock);
  if (std::shared_ptr<DraftShare::Entry> e = shared->find(hash, settings, nest, share, rooms)) {
    shared->weighed.wait(held, [&] { return e->ready; });
    give(e->drafted, rooms);
    return;
  }
  auto e = std::make_shared<DraftShare::Entry>();
  e->drafted = {hash, settings, nest, share, read(), {}};
  shared->add(e);
  held.unlock();
  draft_each(rooms, settings, nest, share);
  e->drafted.after = written();
  held.lock();
  e->ready = true;
  held.unlock();
  shared->weighed.notify_all();
}

namespace {

void draft_each(std::vector<RoomLay>& rooms, const Settings& settings, bool nest, bool share) {
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    RoomLay& room = rooms[r];
    if (!weighs(room)) continue;
    const std::optional<FlightOutline> outline = rebuild_outline(room);
    const Length width = room.pieces.empty() ? Length{} : room.pieces[0].width;
    const auto apply = [&](const Splits& splits) {
      room.flight->splits = splits;
      build_flight_pieces(room, outline, width, settings);
    };
    // The lists depend on the steps alone (and the most pieces): made once per thread.
    thread_local std::vector<std::pair<std::pair<std::uint32_t, std::size_t>, std::vector<Listed>>>
        made;
    const std::pair<std::uint32_t, std::size_t> shape{room.flight->steps, room.flight->most};
    auto known =
        std::find_if(made.begin(), made.end(), [&](const auto& m) { return m.first == shape; });
    if (known == made.end()) {
      made.emplace_back(shape, listed(*room.flight));
      known = made.end() - 1;
    }
    std::vector<Listed> candidates;
    if (!room.flight->splits.empty()) candidates.push_back(Listed{});
    candidates.insert(candidates.end(), known->second.begin(), known->second.end());
    Splits best = room.flight->splits;
    apply(best);
    Length least = roll_of(rooms, settings, nest, share);
    FlightRolls rolls(rooms, r, width, settings, nest, share);
    if (!rolls.ready()) {
      std::unordered_set<std::vector<std::int64_t>, fx::Fx> seen{cut_key(room)};
      for (const Listed& candidate : candidates) {
        const Splits splits(candidate.splits().begin(), candidate.splits().end());
        apply(splits);
        if (!seen.insert(cut_key(room)).second) continue;
        const Length roll = roll_of(rooms, settings, nest, share);
        if (roll.v < least.v) {
          least = roll;
          best = splits;
        }
      }
      apply(best);
      continue;
    }
    // Each list weighed by the lengths its pieces cut; one that beats the best so far is packed
    // in full, which remembers its roll as any other and holds the shortcut to it.
    std::unordered_set<CutSet, CutSetHash> seen{
        cut_set(flight_cuts(*room.flight, room.flight->splits, settings))};
    for (const Listed& candidate : candidates) {
      const std::vector<Length> cuts = flight_cuts(*room.flight, candidate.splits(), settings);
      if (!seen.insert(cut_set(cuts)).second) continue;
      if (const std::optional<Length> roll = rolls.below(cuts, least)) {
        best.assign(candidate.splits().begin(), candidate.splits().end());
        apply(best);
        least = roll_of(rooms, settings, nest, share);
        assert(least == *roll && "the shortcut gives the packing's own roll");
      }
    }
    // The room holds `best` already: it was applied last, before the lists or when it won.
  }
}

}  // namespace

std::optional<SeamHit> seam_at(const std::vector<RoomLay>& rooms, std::int64_t x, std::int64_t y,
                               Length radius) {
  const plan::View p{x, y};
  const u128 r = geom::exact::magnitude_of(radius.v);
  const u128 r2 = r * r;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    for (const Butt& butt : rooms[i].butts) {
      if (seams_within(p, butt.a, butt.b, r2)) return ButtHit{i, butt.fill, butt.index};
    }
  }
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    if (rooms[i].why == Why::Stairs) continue;
    for (const Seam& seam : rooms[i].seams) {
      if (seams_within(p, seam.a, seam.b, r2)) return SeamLineHit{i};
    }
  }
  return std::nullopt;
}

std::optional<plan::View> seam_in_doorway(const Seam& seam, const plan::OpeningShape& opening,
                                          job::Axis way) {
  if (!opening.ends || opening.ends->first == opening.ends->second || opening.depth.v <= 0) {
    return std::nullopt;
  }
  const auto [p1, p2] = *opening.ends;
  const std::int64_t ox = offset(opening.inward.first, opening.depth.v);
  const std::int64_t oy = offset(opening.inward.second, opening.depth.v);
  const geom::Shape floor = geom::Shape::simple({{p1.x, p1.y},
                                                 {p2.x, p2.y},
                                                 {sat_sub(p2.x, ox), sat_sub(p2.y, oy)},
                                                 {sat_sub(p1.x, ox), sat_sub(p1.y, oy)}});
  const auto box = geom::bounds_of(floor);
  if (!box) return std::nullopt;
  const auto [lo_across, lo_along] = split(box->least.x, box->least.y, way);
  const auto [hi_across, hi_along] = split(box->greatest.x, box->greatest.y, way);
  const auto [p1_across, p1_along] = split(p1.x, p1.y, way);
  const auto [p2_across, p2_along] = split(p2.x, p2.y, way);
  const auto [k, a_along] = split(seam.a.x, seam.a.y, way);
  const std::int64_t b_along = split(seam.b.x, seam.b.y, way).second;

  if (p1_across == p2_across) {
    // The doorway line runs along the seams: a seam on the floor's edge still shows in it.
    if (k < lo_across || k > hi_across) return std::nullopt;
  } else if (p1_along == p2_along) {
    // The doorway line crosses the seams: one on the floor's edge runs beside the doorway.
    if (k <= lo_across || k >= hi_across) return std::nullopt;
  } else {
    return std::nullopt;
  }
  const std::int64_t start = std::max(lo_along, std::min(a_along, b_along));
  const std::int64_t end = std::min(hi_along, std::max(a_along, b_along));
  if (start >= end) return std::nullopt;
  const std::int64_t middle = geom::exact::mid(start, end);
  return way == job::Axis::x ? plan::View{middle, k} : plan::View{k, middle};
}

}  // namespace layout
