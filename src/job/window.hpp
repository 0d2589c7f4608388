// Windows: a window on a wall of a drawn room (held in the room), and a window on a wall of a
// measured room (held in the job's own list, naming the room by its key). Distances stay texts
// in the stored length form and are read only when a window is seated on its wall.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "json/record.hpp"
#include "units/length.hpp"

namespace job {

struct WindowLengths {
  units::Length from_corner{};
  units::Length width{};
  friend bool operator==(const WindowLengths&, const WindowLengths&) = default;
};

struct Window {
  std::uint64_t wall = 0;     // wall i runs from corner i to the next, the last back to corner 0
  std::string from_corner{};  // from the wall's first corner to the near side of the window
  std::string width{};

  // Both texts in the stored form (no minus sign); none when either doesn't read.
  std::optional<WindowLengths> lengths() const;

  friend bool operator==(const Window&, const Window&) = default;
};
const json::Fields<Window>& json_fields(json::Tag<Window>);

struct PlacedWindow {
  std::string room{};  // the measured room's key
  std::uint64_t wall = 0;
  std::string from_corner{};
  std::string width{};

  // The window without its room key.
  Window window() const;

  friend bool operator==(const PlacedWindow&, const PlacedWindow&) = default;
};
const json::Fields<PlacedWindow>& json_fields(json::Tag<PlacedWindow>);

}  // namespace job
