// A Properties row that shows a floor's product and opens a short list of choices: the label at
// the left, the value with its swatch in a box at the right, the list in a popup under the row
// (above it where it fits only there, else held inside the window and scrolling) or listed inline
// under it. Drawn once a frame; it keeps nothing of its own (the popup's open state is the
// toolkit's).
#pragma once

#include "app/theme.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::shared {

// One choice of a floor list.
struct ListEntry {
  std::string name;
  std::string tip;                         // while it can be clicked
  std::optional<std::string> count;        // short words at the right ("2 rooms, 1 flight")
  std::optional<app::theme::Rgba> swatch;  // a dot in front of the name
  std::optional<std::string> off;          // why it can't be clicked; none: it can
  bool picked = false;                     // the current choice
  bool rule_above = false;                 // a separator above it
  friend bool operator==(const ListEntry&, const ListEntry&) = default;
};

// The row as the caller describes it; the texts are borrowed for the frame.
struct RowSpec {
  std::optional<app::theme::Rgba> swatch;
  std::string_view value;
  bool muted = false;
  std::string_view label;
  std::string_view tip;
  bool inline_list = false;  // the entries under the row; the row itself takes no click
  bool button = false;       // a plain button with no list
};

// Draws the row and its entries; the index of the entry clicked this frame (a button row answers
// 0 when clicked, and never while inline).
std::optional<std::size_t> list_row(const controls::Kit& kit, const RowSpec& spec,
                                    std::span<const ListEntry> entries);
// Draws one entry across the width; whether it was clicked (never while it is off).
bool list_entry(const controls::Kit& kit, const ListEntry& entry);

// The value box's width (points) in a row `width` wide with a label `label` wide, for content
// `content` wide (the swatch gap, the value and 40).
float value_box_w(float width, float label, float content);
// The width the value may take before it is cut (points).
float value_room(float width, float label, bool swatch);

}  // namespace grimsell::shared
