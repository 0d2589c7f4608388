/*
 * Checks the saved positions of start points, doors and rooms, and resolves the usable ones in the
 * same walk. placement_check fills a PlacementCheck with the findings and with three lists of
 * parsed positions, so what is reported and what is used come from one set of rules. An entry
 * reaches its list when it names something that exists, is the first for it and has values that
 * can be read. validate_placement keeps just the findings.
 */
#include <fmt/core.h>

#include <tuple>
#include <unordered_set>

#include "job/checks.hpp"
#include "job/north.hpp"
#include "job/overrides.hpp"
#include "units/length.hpp"

namespace job {

namespace {

using P = Problem;

// The sets below need a hash for their composite keys, which the standard library doesn't give. A
// clash of hashes costs time but no correctness, because equality is tested as well.
struct PairHash {
  std::size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
    return std::hash<std::string_view>{}(p.first) * 31 + std::hash<std::string_view>{}(p.second);
  }
};

struct TripleHash {
  std::size_t operator()(const std::tuple<std::size_t, std::size_t, std::uint64_t>& t) const {
    // The product may pass the range of size_t; unsigned arithmetic wraps, which is harmless in a
    // hash.
    return (std::get<0>(t) * 1000003u + std::get<1>(t)) * 1000003u + std::get<2>(t);
  }
};

// Saved turns follow the job's own turn rule: 0, 90, 180 or 270 degrees.
std::optional<std::uint8_t> quarters(std::uint16_t degrees) {
  // Gives the count of quarter turns, so 270 becomes 3, and nullopt for degrees such as 45 or 100.
  if (std::optional<Turn> turn = Turn::from_degrees(degrees)) return turn->quarters;
  return std::nullopt;
}

// Whether a start point exists, looked for in the first section with the id only; appends the
// finding that says why not.
bool start_point_exists(const Job& job, const std::string& label, const std::string& section,
                        const std::string& origin, std::vector<Problem>& out) {
  for (const Section& s : job.sections) {
    if (s.id != section) continue;
    for (const Origin& o : s.origins) {
      if (o.id == origin) return true;
    }
    // Returning here ends the search at the first section with this id, even if a later one shares
    // the id and has the start point.
    out.push_back(P{P::MissingStartPoint{origin, label, section}});
    return false;
  }
  // Reached when no section has the id, so a missing section and a missing start point give
  // different findings.
  out.push_back(P{P::MissingSection{section, label}});
  return false;
}

// A coordinate in the signed form; an unreadable one is kind 28 with the label.
std::optional<units::Length> coordinate(std::string label, const std::string& text,
                                        std::vector<Problem>& out) {
  // The signed form lets a position lie on either side of zero: "  -3'0" reads as -576.
  auto read = parse_signed(text);
  if (read) return *read;
  out.push_back(P{P::PlacementBadLength{std::move(label), text, read.error()}});
  return std::nullopt;
}

}  // namespace

// The result is empty, with no findings, when the job has no saved placement.
PlacementCheck placement_check(const Job& job) {
  PlacementCheck result;
  if (!job.placement) return result;
  const Placement& placement = *job.placement;
  std::vector<Problem>& out = result.problems;

  // 1. The frame.
  if (placement.frame) {
    start_point_exists(job, "placement frame", placement.frame->section, placement.frame->origin,
                       out);
  }

  // 2. The anchor, which no saved position may move.
  const std::optional<FrameIds> anchor = job.frame();

  // 3. Start points.
  std::unordered_set<std::pair<std::string_view, std::string_view>, PairHash> origins_seen;
  for (const PlacedOrigin& entry : placement.origins) {
    const std::string label = fmt::format("placement origin {}", entry.origin);
    bool usable = start_point_exists(job, label, entry.section, entry.origin, out);
    // Compared by section and start point together, since the same start point id may stand in
    // several sections.
    if (anchor && anchor->section == entry.section && anchor->origin == entry.origin) {
      out.push_back(P{P::AnchorMoved{entry.origin, entry.section}});
      usable = false;
    }
    // The pair is entered whether or not the entry can be used. So the first entry holds the place
    // even when its values are bad, and a good second one isn't taken instead.
    if (!origins_seen.emplace(entry.section, entry.origin).second) {
      out.push_back(P{P::OriginPlacedTwice{entry.origin, entry.section}});
      usable = false;
    }
    // x, y and the turn are all read before any is judged, so one entry can report all three, even
    // when it is already unusable.
    const auto x = coordinate(fmt::format("{} x", label), entry.x, out);
    const auto y = coordinate(fmt::format("{} y", label), entry.y, out);
    const auto turn = quarters(entry.turn);
    if (!turn) out.push_back(P{P::OriginTurnNotQuarter{entry.origin, entry.turn, entry.section}});
    if (usable && x && y && turn) {
      result.origins.push_back(OriginAt{entry.section, entry.origin, *x, *y, *turn});
    }
  }

  // 4. Doors of measured rooms.
  std::unordered_set<std::tuple<std::size_t, std::size_t, std::uint64_t>, TripleHash> doors_seen;
  for (const PlacedDoor& entry : placement.doors) {
    const auto found = job.room_index(entry.room);
    // With no room there are no openings to count, so the entry ends here. The lookup covers
    // measured rooms alone.
    if (!found) {
      out.push_back(P{P::MissingPlacedRoom{entry.room}});
      continue;
    }
    const Room& room = job.sections[found->first].rooms[found->second];
    // A room without an openings list is treated like one whose list is too short: any door number
    // is missing.
    if (!room.openings || entry.opening >= room.openings->size()) {
      out.push_back(P{P::NoSuchDoor{entry.room, static_cast<std::size_t>(entry.opening)}});
      continue;
    }
    // The key is the resolved section and room with the opening, so it stands for the door itself
    // and not for the text that named it.
    const bool fresh = doors_seen.emplace(found->first, found->second, entry.opening).second;
    if (!fresh) {
      out.push_back(P{P::DoorPlacedTwice{entry.room, static_cast<std::size_t>(entry.opening)}});
    }
    // Read for a repeated entry too, so a second spot with a bad length gives two findings.
    auto from_corner = units::Length::from_str(entry.from_corner);
    if (!from_corner) {
      out.push_back(P{P::PlacementBadLength{
          fmt::format("placement door {} {} from_corner", entry.room, entry.opening),
          entry.from_corner, from_corner.error()}});
    }
    if (fresh && from_corner) {
      result.doors.push_back(
          DoorAt{entry.room, found->first, found->second, entry.opening, *from_corner});
    }
  }

  // 5. Measured rooms and measured flights.
  std::unordered_set<std::string_view> rooms_seen;
  for (const PlacedRoom& entry : placement.rooms) {
    bool known = job.room_index(entry.room).has_value();
    for (const Section& s : job.sections) {
      // Flights are searched when no measured room has the name, and the search stops adding once
      // it is known.
      if (known || !s.flights) continue;
      for (const Flight& flight : *s.flights) {
        if (flight.id == entry.room) known = true;
      }
    }
    if (!known) {
      out.push_back(P{P::MissingPlacedRoom{entry.room}});
      continue;
    }
    // As with start points, the first entry takes the place even if its turn or a coordinate is
    // bad. With R1 saved at a turn of 100 and then again correctly, neither gets into the list.
    const bool fresh = rooms_seen.insert(entry.room).second;
    if (!fresh) out.push_back(P{P::RoomPlacedTwice{entry.room}});
    const auto x = coordinate(fmt::format("placement room {} x", entry.room), entry.x, out);
    const auto y = coordinate(fmt::format("placement room {} y", entry.room), entry.y, out);
    const auto turn = quarters(entry.turn);
    if (!turn) out.push_back(P{P::RoomTurnNotQuarter{entry.room, entry.turn}});
    if (fresh && x && y && turn) result.rooms.push_back(RoomAt{entry.room, *x, *y, *turn});
  }
  return result;
}

std::vector<Problem> validate_placement(const Job& job) {
  // Moves the findings out of the temporary result, and the resolved positions are dropped with
  // it.
  return std::move(placement_check(job).problems);
}

}  // namespace job
