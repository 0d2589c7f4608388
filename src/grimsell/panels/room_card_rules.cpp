/*
 * Turns plan data, the Cut hole command's state and measured sizes into what the card shows. Each
 * function works from its arguments alone, so the answers can be checked with no window open.
 * Widths and heights are in points, and the label has to be wrapped at pick_row_wrap's width
 * before its line count and height mean anything to pick_row_high.
 */
#include "grimsell/panels/room_card_rules.hpp"

#include "grimsell/panels/floor_codes.hpp"
#include "job/job.hpp"
#include "plan/shape.hpp"

#include <algorithm>
#include <variant>

#include <fmt/core.h>

namespace grimsell::inspect {

Variant variant_of(const plan::RoomShape& room) {
  if (!room.flight) return Variant::Room;
  return room.measured_by ? Variant::DrawnStairs : Variant::MeasuredStairs;
}

bool owns_notes(const job::Job& job, const plan::RoomShape& room) {
  return room.merged.has_value() || job.merge_of(room.id) == nullptr;
}

std::string door_label(std::size_t number, const std::optional<std::string>& to) {
  if (!to) return fmt::format("Door {}", number);
  return fmt::format("Door {}, to {}", number, beyond_words(*to));
}

std::string onto_door_label(std::size_t number, std::string_view owner) {
  return fmt::format("Door {} of {}", number, owner);
}

std::string drawn_by_words(std::string_view measured_by) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  const auto first = std::find_if_not(measured_by.begin(), measured_by.end(), blank);
  // base() gives the position just past the last non-blank character. For empty or all-blank text
  // first is at the end and last at the beginning, so first >= last catches both.
  const auto last = std::find_if_not(measured_by.rbegin(), measured_by.rend(), blank).base();
  if (first >= last) return "Drawn by you.";
  return fmt::format("Drawn by you. Measured by {}.", std::string_view(first, last));
}

HoleButton hole_button(const HoleNow& now) {
  if (const auto* off = std::get_if<hole::Off>(&now)) return {false, off->why};
  if (std::holds_alternative<hole::Cut>(now))
    return {true, "Cut this shape out of the room under it, as a hole"};
  return {true,
          "Put a hole in this room (a kitchen island, a hearth, a crawlspace): type its size, "
          "drag it where it goes, then Cut hole again"};
}

float pick_row_wrap(float width, float value_w) {
  // 300 wide with a value of 40 leaves 220; 100 with 60 leaves 0, raised to 40.
  return std::max(width - 24.0f - value_w - 16.0f, 40.0f);
}

float pick_row_high(std::size_t lines, float label_h, float value_h) {
  if (lines < 3) return std::max(label_h + 8.0f, 34.0f);
  return label_h + value_h + 12.0f;
}

}  // namespace grimsell::inspect
