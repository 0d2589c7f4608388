// The remembered frame shift: where the frame group's box corner sits when the job is built
// without its overrides, so that trying an override value doesn't shift the plan.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/section.hpp"
#include "job/settings.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"
#include "solve/records.hpp"

namespace plan {

// Everything the remembered shift depends on. Drawn rooms, placed rooms and origins, the layout
// and the room contents are left out: changing only them keeps the shift.
struct ShiftKey {
  std::vector<job::Section> sections{};
  // (section id, origin id) of the job's frame, owned: the job may be gone when it is compared.
  std::optional<std::pair<std::string, std::string>> frame{};
  std::vector<job::DoorAt> doors{};
  job::settings::Values values{};

  // `doors` are the job's placed doors when the caller has them already (the placement check is
  // not cheap); they don't depend on overrides.
  static ShiftKey of(const job::Job& job, const job::settings::Values& values,
                     const std::vector<job::DoorAt>* doors = nullptr);
  // Values first, then frame, sections and placed doors; false at the first difference.
  bool is_of(const job::Job& job, const job::settings::Values& values,
             const std::vector<job::DoorAt>* doors = nullptr) const;
};

// The frame shift of the job without its overrides: none when that job fails to solve, (0, 0)
// when it has no frame, else the negated smallest corner of the frame's rooms (at most (0, 0)
// before negation).
std::optional<View> frame_shift(const job::Job& job, const job::settings::Values& values,
                                const std::vector<job::DoorAt>* doors = nullptr);

// The shift stored on this thread when its key still matches; otherwise worked out afresh and
// stored in place of what was there (a failed solve is stored as none too).
std::optional<View> known_shift(const job::Job& job, const job::settings::Values& values,
                                const std::vector<job::DoorAt>* doors = nullptr);

// The smallest and largest x and y of the group's floor points and, unless hidden, its zero
// point; none without points.
std::optional<std::pair<View, View>> span_of(const Group& group);

// Every floor polygon of every room (outline, closets, connectors) with three points or more, as
// shapes without holes.
std::vector<geom::Shape> shapes_of(const Group& group);

// Puts the Free groups where the sheet copy `copy` has them, moved by `offset`, when none of them
// then overlaps a group that is not Free; otherwise flows them all in rows starting 6 feet right
// of the fixed groups. Shapes too far out for the overlap test count as overlapping: flowing
// them right of the fixed groups is always safe.
void keep_loose(std::vector<Group>& groups, const std::vector<Group>& copy, View offset);

// What the placement step of the plan builder reads. `working` is the job the plan is built
// from, `caller` the job as given (overrides unapplied); `measured` counts the groups before the
// unplaced flights. `flight_group` makes a measured flight's group, placed by the record at the
// origin when a record is given, else Free at (0, 0).
struct PlaceInputs {
  const job::Job& working;
  const job::Job& caller;
  const job::settings::Values& values;
  std::size_t measured = 0;
  std::span<const solve::SolvedFlight> flights{};
  std::span<const solve::SolvedDrawn> drawn{};
  std::span<const job::RoomAt> rooms{};
  std::span<const job::OriginAt> origins{};
  const std::vector<job::DoorAt>* doors = nullptr;  // the placed doors, when already checked
  std::function<Group(const solve::SolvedFlight&, const job::RoomAt*, View)> flight_group{};
};

// Decides the plan's origin and moves the groups to their places: laid out on the sheet when the
// job stores no placement, else the frame group's box corner at (0, 0), placed groups where the
// job put them and free groups kept or flowed (`keep_loose`). Rooms placed on their own are split
// off and the drawn rooms' and placed flights' groups appended. Answers the origin.
View place_groups(std::vector<Group>& groups, const PlaceInputs& in);

}  // namespace plan
