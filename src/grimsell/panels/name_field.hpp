// The picked room's name as the heading of its card, which is itself a text field: a click puts
// the keyboard in it with the whole name selected, and the keyboard leaving it (Enter, Tab or a
// click elsewhere) asks for the rename. The field changes nothing itself. While the user types,
// it also gives the name typed so far, which the job window keeps between frames: picking
// another room gives the field another id in the same frame, so the old one never sees the
// keyboard leave, and the job window renames from that kept name instead (`commit_rename`).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell {

namespace controls {
struct Kit;
}

// A room's id and a name for it, trimmed.
using RoomNaming = std::pair<std::string, std::string>;

// What the field gives in one frame.
struct NameFieldOut {
  // The name being typed, while the field holds the keyboard and it differs from the room's.
  std::optional<RoomNaming> live;
  // In the frame the keyboard left the field without Escape, a name other than the room's.
  std::optional<RoomNaming> rename;
};

// One frame of the field for the room with this id and current name, across the width left.
NameFieldOut name_field(const controls::Kit& kit, std::string_view room_id, std::string_view name);

}  // namespace grimsell
