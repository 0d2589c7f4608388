#include "plan/stairs.hpp"

#include <fmt/format.h>

#include "job/job.hpp"
#include "plan/drawn.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"

namespace plan::stairs {

Group flight_group(const job::Job& job, const solve::SolvedDrawn& room,
                   const solve::SolvedFlight& flight, std::span<const View> corners) {
  FlightShape shape;
  shape.solved = flight;
  shape.tread = units::Length{160};
  shape.riser = units::Length{128};
  shape.cut_step = units::Length{48};
  if (const auto at = job.drawn_index(room.id); at && (*job.drawn)[*at].flight) {
    const job::DrawnFlight& drawn = *(*job.drawn)[*at].flight;
    shape.style = drawn.style;
    if (const auto lengths = drawn.lengths()) {
      shape.tread = lengths->tread;
      shape.riser = lengths->riser;
    }
  }
  shape.vertical = corners.size() >= 3 && corners[2].x == corners[1].x;

  RoomShape shown;
  shown.id = room.id;
  shown.name = room.name;
  shown.measured_by = room.measured_by;
  // What the totals count for stairs: the width by a foot a step, not the floor's area.
  shown.area = flight.counted;
  shown.sf_hundredths = flight.counted.sf_hundredths();
  shown.area_text = flight.counted.fmt();
  shown.label = fmt::format("{} {}", room.name, shown.area_text);
  shown.outline.assign(corners.begin(), corners.end());
  shown.walls = walls(shown.outline, twice_area(shown.outline) > 0);
  shown.label_at = inside_point(corners);
  shown.locked = job.is_locked(room.id);
  shown.flight = std::move(shape);
  return own_group_from(room.id, fmt::format("stairs {}", room.id),
                        GroupKind{GroupKind::Tag::Drawn, 0}, std::move(shown), std::nullopt);
}

}  // namespace plan::stairs
