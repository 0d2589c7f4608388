/*
 * Checks the measured sheet: marks, rooms with their openings and closets, and flights of stairs.
 * validate_sections takes the sections in turn, builds a map of each one's start points and marks,
 * and hands it to a Checker that looks up every reference against it and pushes into the shared
 * list of findings. Ids of rooms are gathered over all sections along the way, since the flight
 * names compared at the end need the full set. A Label carries the place of a value in pieces, to
 * be joined when a finding needs the words.
 */
#include <fmt/core.h>

#include <unordered_set>

#include "job/checks.hpp"
#include "units/length.hpp"
#include "units/text.hpp"

namespace job {

namespace {

using P = Problem;

// Left and right run along x, up and down along y. So up gives true for the y axis and false for
// x.
bool along(Toward toward, Axis axis) {
  const bool x = toward == Toward::left || toward == Toward::right;
  return x == (axis == Axis::x);
}

// [a, a + 1], or [n - 1, 0] for the wall that closes the outline.
bool is_room_wall(const WallPair& wall, std::size_t n) {
  // The pair must follow the order of the corners: with 3 corners, [1, 2] and [2, 0] are walls,
  // but [0, 2] isn't, although it joins the same two corners as the last one.
  const std::uint64_t a = wall[0];
  const std::uint64_t b = wall[1];
  // Tested first so that a + 1 below can't overflow, and so that a room without corners has no
  // walls.
  if (a >= n) return false;
  return a + 1 == n ? b == 0 : b == a + 1;
}

std::string room_label(const Room& room) { return fmt::format("room {}", room_key(room)); }

}  // namespace

// Joins the pieces in a fixed order: "room R1", " corner ", 2 and " x" with the wall flag set
// become "room R1 corner 2 x wall".
std::string Label::words() const {
  std::string out(head);
  out += part;
  if (index) out += fmt::format("{}", *index);
  out += tail;
  if (wall) out += " wall";
  return out;
}

// A check for readability alone; the value isn't kept or tested against a range.
void Checker::length(const Label& label, std::string_view text) const {
  if (auto read = units::Length::from_str(text); !read) {
    out.push_back(
        P{P::SheetBadLength{std::string(section), label.words(), std::string(text), read.error()}});
  }
}

// Serves rooms and closets alike. A short list is reported and its corners are still checked, each
// for its own axis and with transitions refused.
void Checker::corners(std::string_view label, std::span<const Corner> list) const {
  if (list.size() < 4)
    out.push_back(P{P::TooFewCorners{std::string(section), std::string(label), list.size()}});
  for (std::size_t i = 0; i < list.size(); ++i) {
    reference(Label{label, " corner ", i, " x"}, list[i].x, Axis::x, true);
    reference(Label{label, " corner ", i, " y"}, list[i].y, Axis::y, true);
  }
}

void Checker::reference(const Label& label, const Ref& ref, std::optional<Axis> axis,
                        bool walls) const {
  if (const Ref::List* list = ref.list()) {
    // An empty list gets its one finding here, as the loop after it has no members to go through.
    if (list->empty()) out.push_back(P{P::NoNumbers{std::string(section), label.words()}});
    // Members share the label, axis and wall rule of the list, so findings from two members name
    // the same place.
    for (const Ref& member : *list) reference(label, member, axis, walls);
    return;
  }
  if (const std::string* name = ref.name()) {
    const auto found = names.find(*name);
    if (found == names.end()) {
      out.push_back(P{P::NotAMark{std::string(section), label.words(), *name}});
      return;
    }
    const Kind& kind = found->second;
    // A start point fits either axis and is no transition, so neither test below applies. This
    // also keeps the filler axis in its map entry from being compared.
    if (kind.start) return;
    // The two tests are independent: a y transition used for the x of a corner gives both
    // findings.
    if (axis && kind.axis != *axis) {
      out.push_back(P{P::WrongAxis{std::string(section), label.words(), *name, kind.axis, *axis}});
    }
    if (walls && kind.transition) {
      out.push_back(P{P::TransitionAsWall{std::string(section), label.words(), *name}});
    }
    return;
  }
  // A Ref that is neither a list nor a name is taken to be a Through, so the pointer is used
  // without a test.
  const Through& through = *ref.through();
  // For an x number the wall has to be crossed left or right; toward up is reported.
  if (axis && !along(through.toward, *axis)) {
    out.push_back(P{P::WrongWallRun{std::string(section), label.words(), *axis, through.toward}});
  }
  // The inner reference has to meet the same axis and wall rules, to whatever depth references are
  // nested.
  reference(label, *through.through, axis, walls);
  if (through.wall) length(label.with_wall(), *through.wall);
}

std::vector<Problem> validate_sections(std::span<const Section> sections) {
  std::vector<Problem> out;
  std::unordered_set<std::string_view> room_ids;

  for (const Section& section : sections) {
    // 1. Room ids are unique over the whole job.
    for (const Room& room : section.rooms) {
      // Rooms without an id aren't entered, so two rooms that just share a name raise nothing. The
      // set outlives the section, and a repeat in a later section is found.
      if (room.id && !room_ids.insert(*room.id).second)
        out.push_back(P{P::RoomNamedTwice{*room.id}});
    }

    // 2. The section's names: start points first, then marks; the first entry of an id counts.
    NameMap names;
    for (const Origin& origin : section.origins) {
      // emplace leaves an existing entry alone, which is what makes the first one count. The axis
      // given here is a filler that reference doesn't read for a start point.
      if (!names.emplace(origin.id, Kind{true, Axis::x, false}).second) {
        out.push_back(P{P::MarkNamedTwice{section.id, origin.id}});
      }
    }
    for (const Mark& mark : section.marks) {
      // A mark with the id of a start point is reported, and the id goes on meaning the start
      // point.
      if (!names.emplace(mark.id, Kind{false, mark.axis, mark.transition}).second) {
        out.push_back(P{P::MarkNamedTwice{section.id, mark.id}});
      }
    }

    // Made once the map is complete, because a room may refer to any mark of its section.
    const Checker check{section.id, names, out};

    // 4. Marks.
    for (const Mark& mark : section.marks) {
      const auto origin = names.find(mark.origin);
      // Finding the name isn't enough, as marks are in the same map: a mark that counts from
      // another mark is reported too.
      if (origin == names.end() || !origin->second.start) {
        out.push_back(P{P::MarkNotFromStart{section.id, mark.id, mark.origin}});
      }
      check.length(Label{"mark ", mark.id, std::nullopt, " value"}, mark.value);
      if (mark.on && mark.transition) out.push_back(P{P::OnAndTransition{section.id, mark.id}});
      if (mark.filled) {
        // A reason made of white space is no reason. The tests here don't exclude each other, so a
        // single mark can collect several findings.
        if (units::text::trim(*mark.filled).empty()) {
          out.push_back(P{P::FilledNoReason{section.id, mark.id}});
        }
        if (mark.transition) out.push_back(P{P::FilledTransition{section.id, mark.id}});
        if (mark.on) out.push_back(P{P::FilledOnMark{section.id, mark.id}});
      }
    }

    // 5. Rooms with their openings and closets.
    for (const Room& room : section.rooms) {
      const std::string label = room_label(room);
      const std::size_t n = room.corners.size();
      check.corners(label, room.corners);
      if (room.openings) {
        for (std::size_t i = 0; i < room.openings->size(); ++i) {
          const Opening& opening = (*room.openings)[i];
          const std::string at = fmt::format("{} opening {}", label, i);
          if (!is_room_wall(opening.wall, n)) {
            out.push_back(P{P::NotARoomWall{
                section.id, fmt::format("{} wall", at), {opening.wall[0], opening.wall[1]}, n}});
          }
          if (opening.width) check.length(Label{at, " width"}, *opening.width);
          // No axis is asked for and transitions are accepted, since this number isn't a wall of
          // the outline.
          if (opening.at) check.reference(Label{at, " at"}, *opening.at, std::nullopt, false);
          if (opening.edge) {
            const std::string edge = fmt::format("{} edge", at);
            if (const std::string* name = opening.edge->name()) {
              const auto found = names.find(*name);
              if (found == names.end()) {
                // reference is called here for its finding: the name is known to be absent, so it
                // reports that in the same words as elsewhere.
                check.reference(Label{edge}, *opening.edge, std::nullopt, false);
              } else if (found->second.start || !found->second.transition) {
                out.push_back(P{P::EdgeNotTransition{section.id, edge, *name}});
              }
            } else {
              // A list or a Through is refused whatever it holds, even a list with one transition
              // in it.
              out.push_back(P{P::EdgeNotMeasured{section.id, edge}});
            }
          }
        }
      }
      if (room.closets) {
        for (std::size_t i = 0; i < room.closets->size(); ++i) {
          const Closet& closet = (*room.closets)[i];
          const std::string at = fmt::format("{} closet {}", label, i);
          check.corners(at, closet.corners);
          // The wall is one of the room's, so it is tested against the room's corner count and not
          // the closet's.
          if (!is_room_wall(closet.wall, n)) {
            out.push_back(P{P::NotARoomWall{
                section.id, fmt::format("{} wall", at), {closet.wall[0], closet.wall[1]}, n}});
          }
          if (closet.door) {
            if (closet.bifold) out.push_back(P{P::BifoldDoorCloset{section.id, at}});
            const Door& door = *closet.door;
            // Both stubs are checked like wall numbers, so transitions are refused. With just one
            // given, that is the finding and its reference isn't looked at; with neither, there is
            // nothing to report.
            if (door.from && door.to) {
              check.reference(Label{at, " door from"}, *door.from, std::nullopt, true);
              check.reference(Label{at, " door to"}, *door.to, std::nullopt, true);
            } else if (door.from || door.to) {
              out.push_back(P{P::OneDoorStub{section.id, at}});
            }
          }
        }
      }
    }

    // 6. Flights of stairs.
    if (section.flights) {
      for (const Flight& flight : *section.flights) {
        const std::string at = fmt::format("flight {}", flight.id);
        check.length(Label{at, " width"}, flight.width);
        check.length(Label{at, " step"}, flight.step);
        if (flight.riser) check.length(Label{at, " riser"}, *flight.riser);
        if (flight.top_riser) check.length(Label{at, " top_riser"}, *flight.top_riser);
        // The bounds can't both fail, so a flight gets one finding at most for its steps.
        if (flight.steps == 0) out.push_back(P{P::SheetFlightNoSteps{section.id, flight.id}});
        if (flight.steps > most_steps) {
          out.push_back(P{P::SheetFlightTooManySteps{section.id, flight.id, flight.steps}});
        }
      }
    }
  }

  // 7. Flight names over all sections.
  std::unordered_set<std::string_view> flight_ids;
  // A second walk, because a flight may share its name with a room of a later section, and
  // room_ids is complete only now.
  for (const Section& section : sections) {
    if (!section.flights) continue;
    for (const Flight& flight : *section.flights) {
      if (!flight_ids.insert(flight.id).second) out.push_back(P{P::FlightNamedTwice{flight.id}});
      if (room_ids.contains(flight.id)) out.push_back(P{P::RoomAndFlightName{flight.id}});
    }
  }
  return out;
}

}  // namespace job
