// The job window's view state that the canvas reads and changes, held by value, for the canvas's
// tests and benchmarks that run canvas frames without a job window.
#pragma once

#include "grimsell/canvas/canvas.hpp"
#include "plan/edit/leftover.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace grimsell::test_canvas {

struct ViewState {
  plan::pick::Selection selection;
  std::optional<DoorPick> door;
  std::optional<plan::windows::WindowRef> window;
  std::optional<plan::furniture::FurnitureRef> piece;
  std::optional<plan::leftover::Leftover> leftover;
  std::optional<Press> press;
  std::optional<Drag> held_drag;
  std::optional<Editing> editing;
  std::optional<SplitLine> split;
  Tool tool = Tool::Select;
  Camera camera;
  measure::Tape tape;
  Caches caches;
  std::uint64_t hidden = 0;
  std::optional<plan::pick::RoomRef> hovered_room;
  std::optional<std::string> hover_tip;
  std::string hover_status;

  Held held() {
    return {selection, door,    window, piece, leftover, press,
            held_drag, editing, split,  tool,  camera,   tape};
  }
};

}  // namespace grimsell::test_canvas
