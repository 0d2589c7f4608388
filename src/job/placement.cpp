#include "job/placement.hpp"

#include <set>
#include <tuple>
#include <utility>

namespace job {

const json::Fields<PlacedOrigin>& json_fields(json::Tag<PlacedOrigin>) {
  static const json::Fields<PlacedOrigin> fields{
      "PlacedOrigin",
      {
          json::required("section", &PlacedOrigin::section),
          json::required("origin", &PlacedOrigin::origin),
          json::required("x", &PlacedOrigin::x),
          json::required("y", &PlacedOrigin::y),
          json::required("turn", &PlacedOrigin::turn),
      }};
  return fields;
}

const json::Fields<PlacedDoor>& json_fields(json::Tag<PlacedDoor>) {
  static const json::Fields<PlacedDoor> fields{
      "PlacedDoor",
      {
          json::required("room", &PlacedDoor::room),
          json::required("opening", &PlacedDoor::opening),
          json::required("from_corner", &PlacedDoor::from_corner),
      }};
  return fields;
}

const json::Fields<PlacedRoom>& json_fields(json::Tag<PlacedRoom>) {
  static const json::Fields<PlacedRoom> fields{
      "PlacedRoom",
      {
          json::required("room", &PlacedRoom::room),
          json::required("x", &PlacedRoom::x),
          json::required("y", &PlacedRoom::y),
          json::defaulted("turn", &PlacedRoom::turn).omit_default(),
      }};
  return fields;
}

// The lists may be missing (empty) but not null; "rooms" is written only when it holds any.
const json::Fields<Placement>& json_fields(json::Tag<Placement>) {
  static const json::Fields<Placement> fields{
      "Placement",
      {
          json::optional("frame", &Placement::frame),
          json::defaulted("origins", &Placement::origins),
          json::defaulted("doors", &Placement::doors),
          json::defaulted("rooms", &Placement::rooms).omit_default(),
      }};
  return fields;
}

namespace {

bool has_origin(const Section& s, std::string_view origin) {
  for (const Origin& o : s.origins) {
    if (o.id == origin) return true;
  }
  return false;
}

// The first section with the id; a later one with the same id is not consulted.
const Section* first_section(const std::vector<Section>& sections, std::string_view id) {
  for (const Section& s : sections) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

std::optional<std::uint8_t> quarter_turns(std::uint16_t degrees) {
  switch (degrees) {
    case 0:
      return 0;
    case 90:
      return 1;
    case 180:
      return 2;
    case 270:
      return 3;
    default:
      return std::nullopt;
  }
}

bool names_flight(const std::vector<Section>& sections, std::string_view id) {
  for (const Section& s : sections) {
    if (!s.flights) continue;
    for (const Flight& f : *s.flights) {
      if (f.id == id) return true;
    }
  }
  return false;
}

// The first measured room with the key, over the sections in order.
struct RoomPlace {
  std::size_t section = 0;
  std::size_t room = 0;
};

std::optional<RoomPlace> room_index(const std::vector<Section>& sections, std::string_view key) {
  for (std::size_t si = 0; si < sections.size(); ++si) {
    const std::vector<Room>& rooms = sections[si].rooms;
    for (std::size_t ri = 0; ri < rooms.size(); ++ri) {
      if (room_key(rooms[ri]) == key) return RoomPlace{si, ri};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<FrameIds> frame(const std::vector<Section>& sections,
                              const std::optional<Placement>& placement) {
  if (sections.empty()) return std::nullopt;
  if (placement && placement->frame) {
    const OriginId& f = *placement->frame;
    for (const Section& s : sections) {
      if (s.id == f.section && has_origin(s, f.origin)) return FrameIds{f.section, f.origin};
    }
  }
  const Section& first = sections.front();
  if (first.origins.empty()) return std::nullopt;
  return FrameIds{first.id, first.origins.front().id};
}

// The sets below only answer "seen before?"; every result follows the stored order.
std::vector<OriginAt> placed_origins(const std::vector<Section>& sections,
                                     const std::optional<Placement>& placement) {
  std::vector<OriginAt> out;
  if (!placement) return out;
  const std::optional<FrameIds> anchor = frame(sections, placement);
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (const PlacedOrigin& e : placement->origins) {
    const Section* s = first_section(sections, e.section);
    bool usable = s != nullptr && has_origin(*s, e.origin);
    if (anchor && anchor->section == e.section && anchor->origin == e.origin) usable = false;
    // The first entry for a start point holds it even when it is left out itself.
    if (!seen.emplace(e.section, e.origin).second) usable = false;
    std::expected<units::Length, units::parse::ParseError> x = parse_signed(e.x);
    std::expected<units::Length, units::parse::ParseError> y = parse_signed(e.y);
    std::optional<std::uint8_t> q = quarter_turns(e.turn);
    if (usable && x && y && q) out.push_back(OriginAt{e.section, e.origin, *x, *y, *q});
  }
  return out;
}

std::vector<RoomAt> placed_rooms(const std::vector<Section>& sections,
                                 const std::optional<Placement>& placement) {
  std::vector<RoomAt> out;
  if (!placement) return out;
  std::set<std::string_view> seen;
  for (const PlacedRoom& e : placement->rooms) {
    if (!names_flight(sections, e.room) && !room_index(sections, e.room)) continue;
    bool usable = seen.insert(e.room).second;
    std::expected<units::Length, units::parse::ParseError> x = parse_signed(e.x);
    std::expected<units::Length, units::parse::ParseError> y = parse_signed(e.y);
    std::optional<std::uint8_t> q = quarter_turns(e.turn);
    if (usable && x && y && q) out.push_back(RoomAt{e.room, *x, *y, *q});
  }
  return out;
}

std::vector<DoorAt> placed_doors(const std::vector<Section>& sections,
                                 const std::optional<Placement>& placement) {
  std::vector<DoorAt> out;
  if (!placement) return out;
  std::set<std::tuple<std::size_t, std::size_t, std::uint64_t>> seen;
  for (const PlacedDoor& e : placement->doors) {
    std::optional<RoomPlace> at = room_index(sections, e.room);
    if (!at) continue;
    const Room& room = sections[at->section].rooms[at->room];
    if (!room.openings || e.opening >= room.openings->size()) continue;
    bool usable = seen.emplace(at->section, at->room, e.opening).second;
    std::expected<units::Length, units::parse::ParseError> from =
        units::Length::from_str(e.from_corner);
    if (usable && from) out.push_back(DoorAt{e.room, at->section, at->room, e.opening, *from});
  }
  return out;
}

}  // namespace job
