// What the room notes and the tread thickness row hand back for the inspector to apply after the
// frame: a change tied to a room.
#pragma once

#include "job/thick.hpp"

#include <optional>
#include <string>
#include <variant>

namespace grimsell::noted {

struct NoteAsk {
  // The room's measured tread thickness; none clears it.
  struct Tread {
    std::string room;
    std::optional<job::Thick> thickness;
    friend bool operator==(const Tread&, const Tread&) = default;
  };
  std::variant<Tread> ask;
  friend bool operator==(const NoteAsk&, const NoteAsk&) = default;
};

}  // namespace grimsell::noted
