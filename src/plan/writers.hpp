// The writers of the job's placement record: where measured sections, single measured rooms and
// measured doors sit on the plan. Editor commands never write the job from the plan; they ask
// one of these for a whole new record and put it into the job as one undo step. The job is
// never changed here: every writer answers a new record, or the reason it refuses.
//
// Each writer puts its entry into its list by one rule, so that a hand-edited file with an entry
// twice is mended on the next write: the first entry with the new entry's key is replaced, every
// later one with that key is removed, and with none the entry goes at the end. Keys are compared
// byte for byte. Lengths are written in the sheet form, y counted upward (the negative of plan
// y), differences and negations saturating at the 64-bit limits; a turn is written in degrees.
// An index out of range is refused with NotMovable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>

#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/across.hpp"
#include "plan/plan.hpp"
#include "plan/refused.hpp"

namespace plan {

// The record edits start from: a copy of the job's placement, or else an empty one whose frame
// is the job's anchor start point.
job::Placement placement_or_new(const job::Job& job);

// Puts the zero point of group `group` at plan point (x, y), turned `turns` quarter turns (only
// the two low bits count). The frame's group is refused with StartPointAnchors; a measured
// flight alone in its group, and every group that isn't Placed or Free, with NotMovable.
std::expected<job::Placement, Refused> with_origin(const job::Job& job, const Plan& plan,
                                                   std::size_t group, std::int64_t x,
                                                   std::int64_t y, std::uint8_t turns);

// Puts the room that group `group` holds alone (its `alone` record) at plan spot (x, y), turned
// `turns` quarter turns. A Free group's section origin is placed first, at the zero point it had
// before the move, so the room is counted from where it was seen. A room at (0, 0) with no turn
// is at rest: its entries are removed rather than written as zeros. A group without an `alone`
// record is refused with NotMovable.
std::expected<job::Placement, Refused> with_room(const job::Job& job, const Plan& plan,
                                                 std::size_t group, std::int64_t x, std::int64_t y,
                                                 std::uint8_t turns);

// Puts measured door `opening` of room `door` at `offset` along its wall from the wall's start
// corner. A door whose spot was measured is refused with DoorSpotMeasured before anything else
// about it is looked at; a drawn room's door is refused with NotMovable, its spot living in the
// drawn room's own record. A door shown on a merged room is written for the part room it
// belongs to, its offset carried onto that room's own wall.
std::expected<job::Placement, Refused> door_moved(const job::Job& job, const Plan& plan,
                                                  RoomRef door, std::size_t opening,
                                                  std::int64_t offset);

}  // namespace plan
