// The plan's drawing tools, one of which is always in hand: the job window keeps it, the canvas
// reads it to decide what a press or a drag does, and the ribbon, the menus and the tool row show
// it. The numbers are the ones the tools have always been kept by.
#pragma once

#include <cstdint>

namespace grimsell {

enum class Tool : std::uint8_t {
  Select,
  Measure,
  BoxSelect,
  Box,
  ByWall,
  Split,
  Door,
  Doorwall,
  Window,
  Stairs,
  Furniture,
};

}  // namespace grimsell
