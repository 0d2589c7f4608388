// The plan-side halves of the room commands that move rooms and their start corners: a dragged
// plan shifted in place, the snap of several moved groups at once, the moves that line rooms up
// on one side, and the stops a room's start corner steps through. The editor's commands (turn,
// move, align, delete, duplicate, start corners) build on these and are declared with the
// editor; the records they answer are here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "job/job.hpp"
#include "job/merge.hpp"
#include "job/placement.hpp"
#include "plan/plan.hpp"
#include "plan/refused.hpp"
#include "plan/snap.hpp"
#include "plan/view.hpp"

namespace plan::pick {

// The side Align lines rooms up on. Left and right compare the least and greatest x of the
// outlines, top and bottom the least and greatest y (y grows downward: top is the least y).
enum class AlignTo : std::uint8_t { Left, Right, Top, Bottom };

// Why Align can't run: a picked room is neither drawn nor a merge of drawn rooms (NotDrawn), or
// a room after the first can't move (CantMove, with the reason). `name` is the room's as shown.
struct AlignStop {
  enum class Kind : std::uint8_t { NotDrawn, CantMove };
  Kind kind = Kind::NotDrawn;
  std::string name{};
  Refused reason = Refused::NotMovable;  // read only for CantMove
  friend bool operator==(const AlignStop&, const AlignStop&) = default;
};

// What Delete did: the ids deleted and those refused with their reasons, both in pick order.
struct Deleted {
  std::vector<std::string> deleted{};
  std::vector<std::pair<std::string, Refused>> refused{};
  friend bool operator==(const Deleted&, const Deleted&) = default;
};

// The next stop of a start corner: none (the room isn't on the plan), a corner index of the
// room's outline, or a corner of its bounding box.
using CycleStop = std::variant<std::monostate, std::size_t, job::box_corner::BoxCorner>;

// Shifts each listed group of the plan in place by (dx, dy); nothing is tested.
void shift_groups(Plan& plan, const std::vector<std::size_t>& groups, std::int64_t dx,
                  std::int64_t dy);

// The snapped delta of a move of several groups: each group snapped by itself, then on each axis
// the try nearest the wanted delta among those that move off the free delta; a try that lines up
// at the free delta only shows in `second`. With `free` the free delta alone. `all_kinds` lets
// unplaced measured groups be snapped to; `preference` is the snap mode passed on.
Tried snap_groups_to(const Plan& plan, const std::vector<std::size_t>& groups, std::int64_t dx,
                     std::int64_t dy, std::int64_t reach, bool free, bool all_kinds,
                     std::uint8_t preference);

// The least and greatest x and y of an outline as (low, high); (0, 0) twice for no points.
std::pair<View, View> outline_box(const std::vector<View>& outline);

// Each box's move that lines it up with the first box on `side` (the first's own move is zero).
std::vector<std::pair<std::int64_t, std::int64_t>> align_moves(
    const std::vector<std::pair<View, View>>& boxes, AlignTo side);

// The start stop after the present one of a room whose start may go on a box corner (room
// (group, room) of the plan): its corners in order, then the box corners its outline doesn't
// reach, then corner 0 again.
CycleStop next_round_stop(const Plan& plan, std::pair<std::size_t, std::size_t> room);

// The start corner after the present one of any other room; none means back to the measured
// start (and answers a room not on the plan). A drawn room's cycle never ends on none; a measured
// room's runs through every corner after its measured zero corner.
std::optional<std::size_t> next_start(const Plan& plan, std::pair<std::size_t, std::size_t> room);

}  // namespace plan::pick

namespace plan {

// The job's placement after one quarter turn of group `group` (a measured section, placed or
// not, or a measured room placed on its own), its centre kept; NotMovable for an index past the
// plan's groups, and the placement writers' refusals.
std::expected<job::Placement, Refused> turned_once(const job::Job& job, const Plan& plan,
                                                   std::size_t group);

}  // namespace plan
