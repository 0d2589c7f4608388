// What the Properties panel keeps from frame to frame: the door card's door-between record, a
// whole merge trial worked out again only when the plan was rebuilt or another door is picked.
// The job window holds it (`between_kept`) and hands it to the panel each frame.
#pragma once

#include "plan/edit/between.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace plan {
class Editor;
}

namespace grimsell::inspect {

// Kept for the editor, its revision, the room and the door it was made for.
struct BetweenKept {
  const plan::Editor* editor = nullptr;
  std::uint64_t revision = 0;
  std::string room;
  std::size_t index = 0;
  std::optional<plan::between::Between> between;
};

}  // namespace grimsell::inspect
