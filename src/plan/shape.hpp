// The records of one room of the plan: `plan::RoomShape` (the room as drawn, with its walls,
// openings, windows, closets, labels and totals), `plan::OpeningShape` (a door, doorway or
// opening seated on one of its walls), `plan::Wall`, and the face records that snapping and
// lining up rooms work with. Rooms are rebuilt from the job with every plan and never saved, so
// each record owns all of its data, copies deeply and compares field by field; the field order is
// the one the readers of the plan expect.
//
// Points are plan points relative to the group that holds the room. Polygons are corner lists,
// not closed by a repeated first corner; wall i of a polygon of n corners runs from corner i to
// corner (i + 1) mod n.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/heights.hpp"
#include "job/opening.hpp"
#include "job/threshold.hpp"
#include "plan/furniture.hpp"
#include "plan/merge.hpp"
#include "plan/stairs.hpp"
#include "plan/view.hpp"
#include "plan/windows.hpp"
#include "units/area.hpp"
#include "units/length.hpp"

namespace plan {

// One wall of a polygon with the length the plan shows for it.
struct Wall {
  std::string text{};  // the length to the inch, or "?" when it can't be worked out
  View a{};
  View b{};
  // b - a turned a quarter turn into the wall's polygon: as long as the wall, not a unit.
  std::pair<std::int64_t, std::int64_t> normal{};
  bool overridden = false;  // its length comes from a number an override replaces
  friend bool operator==(const Wall&, const Wall&) = default;
};

// Which opening of which job room an opening shape shows.
struct OpeningRef {
  std::string room{};     // the job room's id (a merged room's part, for its openings)
  std::size_t index = 0;  // in the measured room's openings, or the drawn room's doors
  // Added to a place along the shown wall to give the place along the job room's own wall:
  // 0 except for the openings of merged rooms.
  std::int64_t offset = 0;
  bool drawn = false;  // a drawn room's door rather than a measured room's opening
  bool yours = false;  // the user added the measured opening
  friend bool operator==(const OpeningRef&, const OpeningRef&) = default;
};

// A door, doorway or opening seated on a wall from P (`wall_start`) to Q (`wall_end`).
struct OpeningShape {
  View wall_start{};
  View wall_end{};
  std::optional<View> middle{};                // none when no free place was found for it
  std::optional<units::Length> from_corner{};  // placed by the user, from P
  bool spot_measured = false;
  units::Length wall_length{};
  // Stretches of the same wall that closet doorways take, as distances from P.
  std::vector<std::pair<std::int64_t, std::int64_t>> closet_spans{};
  bool across = false;                  // it leads through a wall into another room
  std::optional<std::string> beside{};  // the room whose side carries it directly
  // The doorway depth and its words for this room alone, for the through-wall pass.
  std::optional<std::pair<units::Length, std::string>> own_depth{};
  std::optional<std::string> edge{};  // the carpet-edge mark the opening itself names
  units::Length width{};
  std::string width_text{};
  std::string depth_text{};
  std::optional<std::string> to{};              // the floor code beyond it
  std::optional<std::pair<View, View>> ends{};  // the end nearer P first; none exactly with middle
  std::pair<std::int64_t, std::int64_t> inward{};  // into the room, 1024 = 1
  units::Length depth{};  // how far the carpet runs into the doorway beyond the wall
  bool has_edge = false;
  std::optional<OpeningRef> door{};
  job::DoorKind kind = job::DoorKind::door;
  std::optional<job::Threshold> exterior{};
  std::optional<job::heights::Heights> heights{};
  std::optional<std::string> leads_to{};  // the id of the room it leads to
  friend bool operator==(const OpeningShape&, const OpeningShape&) = default;
};

// A closet's doorway as the measured-room builder works with it.
struct Doorway {
  std::vector<View> connector{};  // may be empty
  std::vector<View> closet{};
  std::pair<std::size_t, std::size_t> wall{};  // the room's corners it opens between
  friend bool operator==(const Doorway&, const Doorway&) = default;
};

// An axis-aligned wall as a face: the line `at` (x for a vertical face, else y) from `from` to
// `to`, the smaller coordinate first; `side` (+1 or -1) leaves the wall's polygon across it.
struct Face {
  std::int64_t at = 0;
  std::int64_t from = 0;
  std::int64_t to = 0;
  std::int64_t side = 0;
  std::size_t room = 0;  // in its group
  std::size_t wall = 0;  // in the room's walls
  bool vertical = false;
  friend bool operator==(const Face&, const Face&) = default;
};

// An opening on an axis-aligned wall: `middle2` is twice its middle's coordinate along the wall.
struct GapFace {
  std::int64_t at = 0;
  std::int64_t middle2 = 0;
  std::int64_t side = 0;  // out of the room
  bool vertical = false;
  friend bool operator==(const GapFace&, const GapFace&) = default;
};

// One room as drawn. It is a drawn room when `measured_by` is present and `flight` and `merged`
// are absent, stairs with `flight`, a merged room with `merged`, and a measured room with none
// of the three. Its floor is `outline` with `closets` and `connectors`, less `holes`.
struct RoomShape {
  std::string id{};  // how the job refers to the room
  std::string name{};
  std::optional<std::string> sheet_name{};  // a measured room's other name, when it differs
  std::string label{};                      // "{name} {area_text}"
  std::string area_text{};
  std::string perimeter_text{};
  std::string less_doors_text{};
  std::vector<std::string> closet_areas{};  // per closet of a measured room, with its connector
  View label_at{};
  std::vector<View> outline{};
  std::vector<std::vector<View>> closets{};
  std::vector<std::vector<View>> connectors{};  // in closet order, empty ones left out
  std::vector<Wall> walls{};                    // of the outline, then of each following polygon
  std::vector<OpeningShape> openings{};
  std::vector<plan::windows::WindowShape> windows{};
  std::vector<plan::furniture::FurnitureShape> furniture{};
  std::vector<std::string> assumptions{};
  std::optional<std::string> measured_by{};  // exactly for rooms that come from a drawn room
  std::optional<std::size_t> start{};        // the saved start corner, when inside the outline
  bool locked = false;
  std::int64_t sf_hundredths = 0;
  units::area::Area area{};  // of a measured room, the outline's alone
  std::vector<std::vector<View>> holes{};
  units::Length perimeter{};
  units::Length less_doors{};
  std::int64_t door_share = 0;  // taken off `less_doors` for other rooms' doors through a wall
  std::vector<std::pair<std::size_t, std::string>> open{};  // (wall, the room it is open to)
  std::optional<plan::merge::Merged> merged{};
  std::vector<std::pair<View, View>> noses{};
  std::optional<plan::stairs::FlightShape> flight{};

  RoomShape();
  RoomShape(const RoomShape&);
  RoomShape(RoomShape&&) noexcept;
  RoomShape& operator=(const RoomShape&);
  RoomShape& operator=(RoomShape&&) noexcept;
  ~RoomShape();
  friend bool operator==(const RoomShape&, const RoomShape&);

  // A drawn box that only cuts a hole: a drawn room (not stairs, not merged) called exactly
  // "Hole", or "Hole " and more, byte for byte.
  bool is_hole_box() const;
};

// Twice the polygon's area as a shoelace sum: positive when the inside lies left of each side in
// the usual mathematical sense (clockwise on the plan, whose y grows downward). A sum past the
// 128-bit range stops at its limit.
__int128 twice_area(const std::vector<View>& polygon);

// The room's floor points: the outline, then each closet ring, then each connector ring (holes
// are not floor points). Spans of these give a group's bounds and centre.
std::vector<View> points(const RoomShape& room);

// Whether p lies on the room's floor: held by the outline, a closet ring or a connector ring, and
// not strictly inside a hole (a point on a hole's edge stays on the floor).
bool in_room(const RoomShape& room, View p);

// Whether a-b, either way round, is exactly one side of one of the room's holes: the plan puts a
// wall's length on the side away from a hole.
bool hole_side(const RoomShape& room, View a, View b);

// The walls of a polygon in side order, a side whose ends are the same point left out; each
// normal points into the polygon, which lies left of its sides when `inside_left` is set
// (`twice_area` above 0).
std::vector<Wall> walls(const std::vector<View>& polygon, bool inside_left);

}  // namespace plan
