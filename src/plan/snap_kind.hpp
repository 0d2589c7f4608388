// What a move or a drag snapped to. The numbers are stored (255 for none) and their order breaks
// ties between snaps that are equally near, so the order is fixed.
#pragma once

#include <cstdint>

namespace plan {

enum class SnapKind : std::uint8_t {
  DoorFacingDoor = 0,  // a doorway lined up with a doorway across a wall
  ClosetCorner = 1,    // a door edge on a closet's corner that lies on the door's wall
  SharedWall = 2,      // one wall thickness away from another room's face
  OffWallEnd = 3,      // a door edge 4 inches from a wall end
  Corner = 4,          // onto another room's corner
  OnWall = 5,          // face on face with a joined room, no wall between
  Square = 6,          // a drawn line snapped square or to 45 degrees
  LinedUp = 7,         // lined up with another room
  NoWall = 8,          // floor to floor with no wall between
};

}  // namespace plan
