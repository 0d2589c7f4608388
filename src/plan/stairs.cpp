#include "plan/stairs.hpp"

#include <fmt/format.h>

#include "job/job.hpp"
#include "plan/drawn.hpp"
#include "plan/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/titles.hpp"

namespace plan::stairs {

namespace {

// The stair room shape both kinds of flight share: the flight's counted area, its outline and
// label, and the step words' defaults of 10 and 8 inches, hollywood, and a 3 inch cut step.
RoomShape flight_room(const job::Job& job, std::string id, std::string name,
                      const solve::SolvedFlight& flight, std::span<const View> corners) {
  FlightShape shape;
  shape.solved = flight;
  shape.tread = units::Length{160};
  shape.riser = units::Length{128};
  shape.cut_step = units::Length{48};
  shape.vertical = corners.size() >= 3 && corners[2].x == corners[1].x;

  RoomShape shown;
  shown.id = std::move(id);
  shown.name = std::move(name);
  // What the totals count for stairs: the width by a foot a step, not the floor's area.
  shown.area = flight.counted;
  shown.sf_hundredths = flight.counted.sf_hundredths();
  shown.area_text = flight.counted.fmt();
  shown.label = fmt::format("{} {}", shown.name, shown.area_text);
  shown.outline.assign(corners.begin(), corners.end());
  shown.walls = walls(shown.outline, twice_area(shown.outline) > 0);
  shown.label_at = inside_point(corners);
  shown.locked = job.is_locked(shown.id);
  shown.flight = std::move(shape);
  return shown;
}

}  // namespace

Group flight_group(const job::Job& job, const solve::SolvedDrawn& room,
                   const solve::SolvedFlight& flight, std::span<const View> corners) {
  RoomShape shown = flight_room(job, room.id, room.name, flight, corners);
  shown.measured_by = room.measured_by;
  if (const auto at = job.drawn_index(room.id); at && (*job.drawn)[*at].flight) {
    const job::DrawnFlight& drawn = *(*job.drawn)[*at].flight;
    shown.flight->style = drawn.style;
    if (const auto lengths = drawn.lengths()) {
      shown.flight->tread = lengths->tread;
      shown.flight->riser = lengths->riser;
    }
  }
  return own_group_from(room.id, fmt::format("stairs {}", room.id),
                        GroupKind{GroupKind::Tag::Drawn, 0}, std::move(shown), std::nullopt);
}

Group measured_flight_group(const job::Job& job, const solve::SolvedFlight& flight,
                            std::optional<job::RoomAt> placed, std::int64_t ox, std::int64_t oy) {
  // The job's y grows up the floor and the plan's down the sheet, as for the rooms.
  const std::int64_t left = exact::sat_add(ox, placed ? placed->x.v : 0);
  const std::int64_t top = exact::sat_sub(oy, placed ? placed->y.v : 0);
  const std::int64_t right = exact::sat_add(left, flight.width.v);
  const std::int64_t bottom = exact::sat_add(top, flight.length.v);
  const View corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  RoomShape shown = flight_room(job, flight.id, flight.id, flight, corners);
  const GroupKind kind{placed ? GroupKind::Tag::PlacedFlight : GroupKind::Tag::Free, 0};
  return own_group_from(flight.id, fmt::format("stairs {}", flight.id), kind, std::move(shown),
                        std::nullopt);
}

namespace {

bool stairs_id_taken(const job::Job& job, std::string_view id) {
  if (job.room_index(id) || job.drawn_index(id) || job.merge_index(id)) return true;
  if (job.layout && job.layout->room(id)) return true;
  for (const job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      if (flight.id == id) return true;
    }
  }
  return false;
}

}  // namespace

std::uint64_t next_stairs(const job::Job& job) {
  std::uint64_t n = 1;
  while (stairs_id_taken(job, fmt::format("S{}", n)) ||
         name_shown(job, fmt::format("Stairs {}", n))) {
    ++n;
  }
  return n;
}

}  // namespace plan::stairs
