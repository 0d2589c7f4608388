// A Properties row for a value picked from a short list: the label at the left, then one chip
// per choice, the chip of the value in force shown picked. The row draws and reports what was
// clicked; the caller makes the edit, so a click on the picked chip asks for nothing and no
// edit is recorded for it. The chips wrap onto new lines under the first chip when the row is
// full.
#pragma once

#include "grimsell/ui/controls.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace grimsell::controls {

// One chip, in display order: its words, the value it stands for, whether that value is in
// force, and its tip.
template <class T>
struct Choice {
  std::string text;
  T value;
  bool picked = false;
  std::string tip;
};

// The row's layout, drawn as it goes: the label's box on construction, then each chip where it
// fits; the cursor goes under the row when it ends.
class ChipLine {
public:
  ChipLine(const controls::Kit& kit, std::string_view label);
  // As a form's field row: the label (none when empty) in the body style and ink, as wide as its
  // words, and each chip under an id of its place, so chips may show the user's own words.
  struct FormRow {
    const char* id;
  };
  ChipLine(const controls::Kit& kit, std::string_view label, FormRow row);
  ~ChipLine();
  ChipLine(const ChipLine&) = delete;
  ChipLine& operator=(const ChipLine&) = delete;

  // Draws the next chip with its tip; whether it was clicked this frame.
  bool chip(bool picked, std::string_view text, std::string_view tip);

private:
  const controls::Kit& kit_;
  ui::IdScope scope_;
  float first_x_ = 0;  // where each line's first chip starts (pixels)
  float right_ = 0;    // the row's right edge
  float x_ = 0, y_ = 0;
  float line_high_ = 0;  // the line's tallest chip so far
  bool line_empty_ = true;
  std::optional<std::uint64_t> placed_;  // a form row's chips so far: their ids
};

// The row: the value of the chip clicked this frame when it isn't the picked one, else none.
template <class T>
std::optional<T> chip_row(const controls::Kit& kit, std::string_view label,
                          std::span<const Choice<T>> choices) {
  ChipLine line(kit, label);
  std::optional<T> out;
  for (const Choice<T>& c : choices)
    if (line.chip(c.picked, c.text, c.tip) && !c.picked) out = c.value;
  return out;
}

}  // namespace grimsell::controls
