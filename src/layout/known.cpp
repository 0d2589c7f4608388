#include "layout/known.hpp"

#include <algorithm>

#include "layout/outlines.hpp"
#include "layout/start.hpp"
#include "layout/way.hpp"
#include "plan/exact.hpp"

namespace layout::known {
namespace {

using plan::View;
using plan::exact::sat_sub;

bool along_axes(const Pts& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const View a = ring[i];
    const View b = ring[(i + 1) % ring.size()];
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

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

RoomKey RoomKey::of(const plan::RoomShape& room, View zero, Length repeat, bool own, bool alone) {
  RoomKey k;
  k.rectilinear = on_axes(room);
  Mover move{};
  if (k.rectilinear && !room.outline.empty()) {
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
  if (repeat.v > 0 && !own && !alone) {
    k.phase = {mod(sat_sub(zero.x, move.origin.x), repeat.v),
               mod(sat_sub(zero.y, move.origin.y), repeat.v)};
  }
  k.measured_stair = room.flight && !room.measured_by;
  k.alone = repeat.v > 0 && alone;
  return k;
}

Key Key::of(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
            const std::optional<job::Layout>& layout, const job::settings::Values& values) {
  Key key;
  const Length repeat = Settings::for_job_with(layout, false, values).repeat;
  key.rooms.reserve(plan.groups.size());
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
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

std::optional<Choices> find(const Key& key) {
  const std::lock_guard hold(KNOWN.lock);
  auto& pairs = KNOWN.pairs;
  const auto hit =
      std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
  if (hit == pairs.end()) return std::nullopt;
  // The hit becomes the most recent.
  std::rotate(hit, hit + 1, pairs.end());
  return pairs.back().second;
}

void keep(Key key, Choices choices) {
  const std::lock_guard hold(KNOWN.lock);
  auto& pairs = KNOWN.pairs;
  std::erase_if(pairs, [&](const auto& p) { return p.first == key; });
  pairs.emplace_back(std::move(key), std::move(choices));
  if (pairs.size() > most)
    pairs.erase(pairs.begin(), pairs.end() - static_cast<std::ptrdiff_t>(most));
}

void split_flight(RoomLay& room, const FlightWay& way, const Settings& settings) {
  if (!way || !room.flight) return;
  room.flight->splits = way->splits;
  std::optional<FlightOutline> floor;
  const auto& pieces = room.pieces;
  const bool shaped =
      !pieces.empty() && pieces.front().label &&
      std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.shape.has_value(); });
  const std::vector<Seam>& lines = room.flight->lines;
  if (!way->from_lines && shaped) {
    floor = FlightOutline{*pieces.front().shape, *pieces.front().label};
  } else if (!lines.empty()) {
    const Seam& first = lines.front();
    const Seam& last = lines.back();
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
  build_flight_pieces(room, std::move(floor), width, settings);
}

}  // namespace layout::known
