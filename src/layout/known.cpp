/*
 * Turns a carpet's layout question into a key that can be compared, keeps recent answers under
 * such keys, and lays an answer out again without a search. `choices` reads an answer off a
 * finished layout and accepts it only after `rebuild` has reproduced that layout, and both go
 * through `split_flight` for stairs. `find` and `keep` share one list under its own lock, ordered
 * from least to most recently used. `Searching` uses a separate lock and list, so waiting for an
 * equal question never blocks the answers.
 */
#include "layout/known.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>

#include "geom/exact.hpp"
#include "layout/outlines.hpp"
#include "layout/parallel.hpp"
#include "layout/pieces.hpp"
#include "layout/search.hpp"
#include "layout/start.hpp"
#include "layout/way.hpp"

namespace layout::known {
namespace {

using geom::exact::sat_sub;
using plan::View;

// The modulo closes the ring by joining the last point to the first. An empty ring passes, and so
// does a single point, whose only edge runs to itself.
bool along_axes(const Pts& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const View a = ring[i];
    const View b = ring[(i + 1) % ring.size()];
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

// The outline, the inner rings and the openings decide this. Noses, furniture and step lines are
// not looked at, though they are moved with the room.
bool on_axes(const plan::RoomShape& room) {
  if (!along_axes(room.outline)) return false;
  for (const auto* rings : {&room.holes, &room.closets, &room.connectors}) {
    if (!std::all_of(rings->begin(), rings->end(), along_axes)) return false;
  }
  return std::none_of(room.openings.begin(), room.openings.end(), [](const auto& o) {
    const bool slanted_edge =
        o.ends && o.ends->first.x != o.ends->second.x && o.ends->first.y != o.ends->second.y;
    return slanted_edge || (o.inward.first != 0 && o.inward.second != 0);
  });
}

struct Mover {
  View origin;
  View at(View p) const { return {sat_sub(p.x, origin.x), sat_sub(p.y, origin.y)}; }
  Line at(Line l) const { return {at(l.first), at(l.second)}; }
  Pts at(const Pts& ring) const {
    Pts out;
    out.reserve(ring.size());
    for (const View p : ring) out.push_back(at(p));
    return out;
  }
  std::vector<Pts> at(const std::vector<Pts>& rings) const {
    std::vector<Pts> out;
    out.reserve(rings.size());
    for (const Pts& r : rings) out.push_back(at(r));
    return out;
  }
};

}  // namespace

RoomKey::RoomKey() = default;
RoomKey::RoomKey(const RoomKey&) = default;
RoomKey::RoomKey(RoomKey&&) noexcept = default;
RoomKey& RoomKey::operator=(const RoomKey&) = default;
RoomKey& RoomKey::operator=(RoomKey&&) noexcept = default;
RoomKey::~RoomKey() = default;
// Compares member by member, so a field added to the struct takes part at once; `of` has to fill
// it for the difference to show.
bool operator==(const RoomKey&, const RoomKey&) = default;

Key::Key() = default;
Key::Key(const Key&) = default;
Key::Key(Key&&) noexcept = default;
Key& Key::operator=(const Key&) = default;
Key& Key::operator=(Key&&) noexcept = default;
Key::~Key() = default;
bool operator==(const Key&, const Key&) = default;

Choices::Choices() = default;
Choices::Choices(const Choices&) = default;
Choices::Choices(Choices&&) noexcept = default;
Choices& Choices::operator=(const Choices&) = default;
Choices& Choices::operator=(Choices&&) noexcept = default;
Choices::~Choices() = default;
bool operator==(const Choices&, const Choices&) = default;

// Copies the room with its points taken relative to its least corner. The ell of the tests placed
// at (777, -45) has its second corner at (4617, -45), which is keyed as (3840, 0), the same as
// when the room stands at (0, 0).
RoomKey RoomKey::of(const plan::RoomShape& room, View zero, Length repeat, bool own, bool alone) {
  RoomKey k;
  k.rectilinear = on_axes(room);
  Mover move{};
  // A room with a slanted edge keeps the zero origin, so its points are keyed where they stand and
  // moving it makes a different key.
  if (k.rectilinear && !room.outline.empty()) {
    // Starting from a real corner rather than zero keeps the least values right for rooms on
    // either side of the plan's zero. The result is the corner of the bounding box and need not be
    // a point of the outline.
    move.origin = room.outline.front();
    for (const View p : room.outline) {
      move.origin.x = std::min(move.origin.x, p.x);
      move.origin.y = std::min(move.origin.y, p.y);
    }
  }
  k.id = room.id;
  k.name = room.name;
  k.outline = move.at(room.outline);
  k.holes = move.at(room.holes);
  k.closets = move.at(room.closets);
  k.connectors = move.at(room.connectors);
  for (const plan::OpeningShape& o : room.openings) {
    OpeningKey ok;
    if (o.ends) ok.edge = move.at(*o.ends);
    ok.depth = o.depth;
    ok.direction = o.inward;
    ok.text = o.edge;
    k.openings.push_back(std::move(ok));
  }
  for (const Line& l : room.noses) k.marks.push_back(move.at(l));
  for (const auto& f : room.furniture) k.furniture.push_back(move.at(Line{f.min, f.max}));
  if (room.flight) {
    const plan::stairs::FlightShape& f = *room.flight;
    StairKey s;
    s.solved = f.solved;
    s.tread = f.tread;
    s.riser = f.riser;
    s.cut_step = f.cut_step;
    s.repeat = f.repeat;
    for (const Line& l : f.lines) s.lines.push_back(move.at(l));
    s.style = f.style;
    s.vertical = f.vertical;
    k.stair = std::move(s);
  }
  k.label = move.at(room.label_at);
  // With a repeat of 384 and the zero point at 0, a room at x = 768 leaves remainder 0, just like
  // one at 0, while a room at 192 is half a repeat off and gets another key.
  if (repeat.v > 0 && !own && !alone) {
    k.phase = {mod(sat_sub(zero.x, move.origin.x), repeat.v),
               mod(sat_sub(zero.y, move.origin.y), repeat.v)};
  }
  k.measured_stair = room.flight && !room.measured_by;
  // Tells a grid that stands alone from a shared one whose phase happens to be 0. An own grid
  // needs no such flag: it follows from the room's id and the layout record, both of which are in
  // the key.
  k.alone = repeat.v > 0 && alone;
  return k;
}

// Rooms stay nested by group and in plan order, so the same rooms grouped or ordered otherwise
// make another key. The flights, the layout record and the values go in whole.
Key Key::of(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
            const std::optional<job::Layout>& layout, const job::settings::Values& values) {
  Key key;
  const Length repeat = Settings::for_job_with(layout, false, values).repeat;
  key.rooms.reserve(plan.groups.size());
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    // A group without a zero point of its own is measured from the plan's origin.
    const View zero = group_zero(plan, g).value_or(plan.origin);
    std::vector<RoomKey>& rooms = key.rooms.emplace_back();
    for (const plan::RoomShape& room : plan.groups[g].rooms) {
      const bool own = layout && layout->room_grid(room.id);
      const bool stands_alone = repeat.v > 0 && alone(plan, layout, room.id);
      rooms.push_back(RoomKey::of(room, zero, repeat, own, stands_alone));
    }
  }
  key.flights = flights;
  key.layout = layout;
  key.values = values;
  return key;
}

Known KNOWN;

namespace {

// The keys being searched for, each by the `Searching` on the searching thread's stack.
struct Underway {
  std::mutex lock;
  std::condition_variable ended;
  std::vector<const Key*> keys;
};

Underway& underway() {
  static Underway* const made = new Underway;  // never destroyed: a worker may outlive exit
  return *made;
}

}  // namespace

// The key is listed by address, not copied, so the caller's key must stay alive and unchanged
// until this object ends. A thread must not make a second one for an equal key while its first
// lives, as it would be waiting for itself.
Searching::Searching(const Key& key) {
  Underway& u = underway();
  std::unique_lock hold(u.lock);
  auto equal = [&] { return std::ranges::any_of(u.keys, [&](const Key* k) { return *k == key; }); };
  // Looked at again after each wake-up, because the signal is shared by all keys and another
  // waiter may have registered an equal key first. The last look and the registration happen under
  // one hold of the lock, so two equal keys are never listed together.
  while (equal()) {
    waited_ = true;
    // A stop flag is set without a word to this lock: it is looked at now and then.
    if (run::stopped()) return;
    // The wait lets go of the lock while it sleeps; otherwise the other search could not take its
    // key off the list.
    u.ended.wait_for(hold, std::chrono::milliseconds(20));
  }
  u.keys.push_back(&key);
  key_ = &key;
}

Searching::~Searching() {
  // Null when the wait was called off before registering, so there is nothing to take back.
  if (key_ == nullptr) return;
  Underway& u = underway();
  {
    const std::lock_guard hold(u.lock);
    // Compares addresses, so it removes just this object's entry.
    std::erase(u.keys, key_);
  }
  // Wakes all waiters, since they may be waiting for different keys and a single wake-up could go
  // to the wrong one.
  u.ended.notify_all();
}

std::optional<Choices> find(const Key& key) {
  const std::lock_guard hold(KNOWN.lock);
  auto& pairs = KNOWN.pairs;
  const auto hit =
      std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
  if (hit == pairs.end()) return std::nullopt;
  // The hit becomes the most recent.
  std::rotate(hit, hit + 1, pairs.end());
  // After a hit on B, the list A, B, C has become A, C, B, so the answer is at the back and `hit`
  // no longer points to it. It is copied out while the lock is still held.
  return pairs.back().second;
}

void keep(Key key, Choices choices) {
  const std::lock_guard hold(KNOWN.lock);
  auto& pairs = KNOWN.pairs;
  // Must come before the next line, which moves `key` away.
  std::erase_if(pairs, [&](const auto& p) { return p.first == key; });
  pairs.emplace_back(std::move(key), std::move(choices));
  // With 13 pairs the range to erase ends at the second one, so just the oldest goes.
  if (pairs.size() > most)
    pairs.erase(pairs.begin(), pairs.end() - static_cast<std::ptrdiff_t>(most));
}

// Works the choices out by comparing the finished rooms with the set-up's, flights first, and then
// tests them by laying everything again.
std::optional<Choices> choices(const Start& start, const Layout& final,
                               const std::optional<job::Layout>& layout, bool from_main) {
  const std::size_t n = start.rooms.size();
  if (final.rooms.size() != n) return std::nullopt;
  Choices out;
  out.flights.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const RoomLay& got = final.rooms[i];
    const RoomLay& set = start.rooms[i];
    if (!got.flight || got == set) {
      out.flights.emplace_back();
      continue;
    }
    // The floor the pieces were built on isn't kept: find which rebuild gives them back.
    FlightWay way;
    // Each try starts from a fresh copy of the set-up's room, because `split_flight` changes the
    // room it is given.
    for (const bool from_lines : {false, true}) {
      RoomLay again = set;
      const Split split{got.flight->splits, from_lines};
      split_flight(again, split, start.settings);
      if (again == got) {
        way = split;
        break;
      }
    }
    if (!way) return std::nullopt;
    out.flights.push_back(std::move(way));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const RoomLay& got = final.rooms[i];
    out.ways.push_back(got.way);
    bool aligned = false;
    // Items past the end of the list have no variants. A variant is recognised by its way and
    // strips alone, since its butts are remembered separately and may differ.
    if (i < start.aligned_lays.size()) {
      aligned =
          std::any_of(start.aligned_lays[i].begin(), start.aligned_lays[i].end(),
                      [&](const RoomLay& v) { return v.way == got.way && v.strips == got.strips; });
    }
    out.aligned.push_back(aligned);
    std::vector<std::vector<Length>>& fills = out.fills.emplace_back();
    for (const Fill& f : got.fills) fills.push_back(f.butts);
  }
  out.groups = final.groups;
  out.roll_length = final.roll_length;
  out.unnested = final.unnested;
  out.from_main = from_main;
  const std::optional<Layout> again = rebuild(start, out, layout);
  // The steps above only infer the choices; this comparison is what makes them fit to keep.
  if (!again || *again != final) return std::nullopt;
  return out;
}

std::optional<Layout> rebuild(const Start& start, const Choices& choices,
                              const std::optional<job::Layout>& layout) {
  const std::size_t n = start.rooms.size();
  // Checked first because the lists are indexed by room below.
  if (choices.ways.size() != n || choices.aligned.size() != n || choices.fills.size() != n ||
      choices.flights.size() != n) {
    return std::nullopt;
  }
  Way way;
  // Lists the free items only, in the order of `frees`: with items 0 and 2 free of three, it holds
  // the ways of 0 and 2. Item 1's way is checked after the laying instead.
  for (const Free& f : start.frees) way.ways.push_back(choices.ways[f.index]);
  way.keep = choices.aligned;
  std::vector<RoomLay> rooms =
      rewayed(start.rooms, start.frees, start.aligned_lays, way, start.settings, layout);
  if (rooms.size() != n) return std::nullopt;
  for (std::size_t i = 0; i < n; ++i) {
    RoomLay& room = rooms[i];
    const std::vector<std::vector<Length>>& fills = choices.fills[i];
    if (room.way != choices.ways[i] || room.fills.size() != fills.size()) return std::nullopt;
    if (room.flight) {
      split_flight(room, choices.flights[i], start.settings);
      continue;
    }
    bool changed = false;
    for (std::size_t j = 0; j < fills.size(); ++j) {
      Fill& fill = room.fills[j];
      if (fill.butts == fills[j]) continue;
      fill.butts = fills[j];
      // Butts lie between pieces, so two butts make three pieces.
      fill.pieces = fills[j].size() + 1;
      changed = true;
    }
    // Done once, after all the fills have their butts, and skipped when the laid room already
    // matches.
    if (changed) build_pieces(room, start.settings);
  }
  Layout out;
  out.rooms = std::move(rooms);
  out.groups = choices.groups;
  out.settings = start.settings;
  out.roll_length = choices.roll_length;
  out.unnested = choices.unnested;
  out.stairs_only = start.stairs_only;
  return out;
}

void split_flight(RoomLay& room, const FlightWay& way, const Settings& settings) {
  if (!way || !room.flight) return;
  room.flight->splits = way->splits;
  std::optional<FlightOutline> floor;
  const auto& pieces = room.pieces;
  // Only the first piece gives the floor, but one piece without a shape is enough to turn to the
  // step lines.
  const bool shaped =
      !pieces.empty() && pieces.front().label &&
      std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.shape.has_value(); });
  const std::vector<Seam>& lines = room.flight->lines;
  if (!way->from_lines && shaped) {
    floor = FlightOutline{*pieces.front().shape, *pieces.front().label};
  } else if (!lines.empty()) {
    const Seam& first = lines.front();
    const Seam& last = lines.back();
    // The corners go along the first line and back along the last, so that the outline doesn't
    // cross itself. Lines from (0, 336) to (576, 336) and from (0, 4032) to (576, 4032) give a
    // floor with its label at (288, 2184).
    const geom::Shape shape = geom::Shape::simple({{first.a.x, first.a.y},
                                                   {first.b.x, first.b.y},
                                                   {last.b.x, last.b.y},
                                                   {last.a.x, last.a.y}});
    // Halfway, rounded toward zero, in 128 bits so the sum can't overflow.
    const auto half = [](std::int64_t a, std::int64_t b) {
      return static_cast<std::int64_t>((static_cast<__int128>(a) + b) / 2);
    };
    floor = FlightOutline{shape, {half(first.a.x, last.b.x), half(first.a.y, last.b.y)}};
  }
  // A stair piece runs down the steps: its extent across is the flight's width.
  const Length width = pieces.empty() ? Length{} : pieces.front().width;
  // With neither a usable piece nor a step line, the floor is passed on as none.
  build_flight_pieces(room, std::move(floor), width, settings);
}

}  // namespace layout::known
