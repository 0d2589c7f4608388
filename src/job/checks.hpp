// The job checks: they read a job and report what is wrong with it as findings
// (`job::Problem`, problem.hpp), never failing and never changing the job. Findings come in the
// order of the job's records; the hash sets inside only answer "seen before?", so the order
// never depends on them.
//
// `validate` runs them all in their fixed order: the measured sections (checks_sheet.cpp), the
// placement record (checks_placement.cpp), then the drawn rooms, the layout and the overrides
// (checks_drawn.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/problem.hpp"
#include "job/ref.hpp"
#include "job/section.hpp"

namespace job {

// What an id names inside one section: a start point, or a mark with its axis and whether it
// is a transition.
struct Kind {
  bool start = false;
  Axis axis = Axis::x;
  bool transition = false;
};

// One section's ids, looked up by exact text. The views point into the section's records.
using NameMap = std::unordered_map<std::string_view, Kind>;

// A finding's label ("room 3 corner 2 x"), put into words only when a finding is made: the
// checks look at every corner of every room and find nothing on nearly all of them, so wording
// each label up front would cost more than the checks themselves. The views must outlive it.
struct Label {
  std::string_view head;                          // "room 3"
  std::string_view part = {};                     // " corner "
  std::optional<std::size_t> index;               // 2
  std::string_view tail = {};                     // " x"
  bool wall = false;                              // " wall" after it all: a wall run's length
  Label(std::string_view whole) : head(whole) {}  // a label that is already words
  Label(std::string_view head_in, std::string_view part_in,
        std::optional<std::size_t> index_in = std::nullopt, std::string_view tail_in = {})
      : head(head_in), part(part_in), index(index_in), tail(tail_in) {}
  // The label of the wall length of a wall run named by this label.
  Label with_wall() const {
    Label out = *this;
    out.wall = true;
    return out;
  }
  std::string words() const;
};

// The context of one section while it is checked: every finding goes to `out`.
struct Checker {
  std::string_view section;
  const NameMap& names;
  std::vector<Problem>& out;

  // A length text in the strict form; an unreadable one is kind 8 with the label.
  void length(const Label& label, std::string_view text) const;
  // The corner list of a measured room or closet.
  void corners(std::string_view label, std::span<const Corner> corners) const;
  // One reference. `axis` is the axis the place needs (none: any); `walls` is set where the
  // reference makes a room wall or a closet door stub, which transitions may not.
  void reference(const Label& label, const Ref& ref, std::optional<Axis> axis, bool walls) const;
};

// The checks of the measured sections, over the sections in order, then the flight names.
std::vector<Problem> validate_sections(std::span<const Section> sections);

// Every job check, in order: sheet, placement, drawn rooms, layout, overrides.
std::vector<Problem> validate(const Job& job);
// The measured sections of the job.
std::vector<Problem> validate_sheet(const Job& job);

// The placement record checked and resolved at once: the findings, and the placed start points,
// doors and rooms that gave none, each list in the order of the record's entries.
struct PlacementCheck {
  std::vector<Problem> problems;
  std::vector<OriginAt> origins;
  std::vector<DoorAt> doors;
  std::vector<RoomAt> rooms;
  friend bool operator==(const PlacementCheck&, const PlacementCheck&) = default;
};
PlacementCheck placement_check(const Job& job);
std::vector<Problem> validate_placement(const Job& job);

// Drawn rooms, merges, start corners, the locked list and the redrawn list.
std::vector<Problem> validate_drawn(const Job& job);
// One drawn room's corners, holes and stairs (also `DrawnRoom::problems`).
std::vector<Problem> drawn_problems(const DrawnRoom& room);
// One drawn room's doors (also `DrawnRoom::door_problems`).
std::vector<Problem> drawn_door_problems(const DrawnRoom& room);
// The carpet layout record and its products.
std::vector<Problem> validate_layout(const Job& job);
// The typed overrides of measured numbers.
std::vector<Problem> validate_overrides(const Job& job);

// The number of corners of the room with that name: the first drawn room with that id, else the
// first measured room with that key; none when neither exists.
std::optional<std::size_t> corners_of(const Job& job, std::string_view name);

}  // namespace job
