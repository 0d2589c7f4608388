// Why a plan-editor command said no. Every command that can refuse answers an optional
// `Refused`: a reason, or none when it was carried out; "none" is never a value of its own. The
// values are fixed, one byte each, 0 to 26 in this order, because an answer of none is kept as
// 255 in the same byte. The job screen turns each reason into its sentence; NotMovable stands
// for a target the command can't act on and has no sentence.
#pragma once

#include <cstdint>

namespace plan {

enum class Refused : std::uint8_t {
  StartPointAnchors,   // the frame's start point stays where it is
  NotMovable,          // not a target the command takes, or not on the plan at all
  DoorSpotMeasured,    // the measure sheet gives the door's spot
  WallsWouldCross,     // or the room would enclose nothing
  Locked,              // a room in it is locked
  MeasuredRoom,        // measured rooms aren't deleted
  PartOfMerge,         // it is a part of a merge
  SelectTwoOrMore,     // fewer than two rooms picked
  DontTouch,           // the rooms don't touch
  WouldMakeHole,       // the rooms would make one room with a hole in it
  WouldSplitApart,     // a room would be left in more than one piece
  DontOverlap,         // they don't overlap
  NotPlacedYet,        // a measured room here isn't placed on the plan yet
  MergedRoom,          // a merged room must be unmerged first
  DoorDoesntFit,       // past the wall's end, over another door, or the wall is too short
  WindowDoesntFit,     // past the wall's end, over an opening, too narrow or on open floor
  SplitLineNotAcross,  // the split line doesn't run from wall to wall inside the room
  SplitCrossesHole,    // the split line crosses a hole
  StairsNotShaped,     // stairs aren't merged, split, cut into or given doors
  FlightNeedsSteps,    // a flight needs a step count in range, a width and a tread
  NumbersRefuse,       // the measured numbers can't take the change
  NumbersDontAddUp,    // the room's numbers don't solve with the job's
  NeedsName,           // a room needs a name
  NoWall,              // open floor needs no door
  JoistsNotAsked,      // only some hard surfaces ask which way the joists run
  WallApart,           // rooms of a merge a wall apart or less, across a wall with no door
  ChangesOtherRoom,    // the merge would change a room outside it
};

static_assert(static_cast<std::uint8_t>(Refused::ChangesOtherRoom) == 26,
              "refusals are stored by value: never reorder them or add one in the middle");

}  // namespace plan
