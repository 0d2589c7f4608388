// The symbols of windows, doorwalls and exterior doors on the plan drawing, with their labels:
// a window is three lines across the wall band and "W 3'0" outside; a doorwall its two sliding
// panels in the band, a dimension line with ticks outside and "DW 6'0" (with where it leads);
// an exterior door a heavy line along the wall's outer face and a callout box beyond it, tied to
// the door by a leader, wording its threshold.
//
// Also the boxes those labels and callouts take (`symbol_boxes`, `drawn_symbol_boxes`), which
// the canvas counts in when it fits the plan to its view and the seam sheet keeps clear of.
//
// All integer, sixteenths of an inch, directions 1024 = 1, sums saturating; nothing fails and
// nothing is kept between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/draw/draw_light.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace plan::symbols {

// Window and doorwall labels and a callout's head line: the dimension rule's size, tabular.
draw::TextLook dimension_look(const draw::Setup& setup, std::int64_t num, std::int64_t den);

// A text item set `distance` outside the wall from `anchor` (against the inward normal), its
// near side there; turned to read upward on a wall that runs more in y than in x.
draw::Item label_out(const draw::TextLook& look, std::string text, draw::Ink ink,
                     std::pair<View, View> wall, std::pair<std::int64_t, std::int64_t> inward,
                     View anchor, std::int64_t distance, draw::Measure measure, std::int64_t num,
                     std::int64_t den, draw::Subject subject);

// "DW {}" with the width, or "DW {} - to {}" with the trimmed place the threshold leads to, else
// the floor code beyond.
std::string doorwall_label(const OpeningShape& opening);

// Appends the window's three lines and its label; `index` runs over the plan's windows.
void window(const windows::WindowShape& shape, std::size_t index, std::int64_t band,
            draw::Measure measure, std::int64_t num, std::int64_t den, const draw::Setup& setup,
            std::vector<draw::Item>& items);

// Appends a doorwall's symbol and an exterior door's threshold line and callout; returns the
// callout's box. With `room`, a callout that finds no spot there is left out (none).
std::optional<draw::Bx> opening_marks(const OpeningShape& opening, std::int64_t band,
                                      draw::Measure measure, std::int64_t num, std::int64_t den,
                                      const draw::Setup& setup,
                                      const std::optional<CalloutRoom>& room,
                                      std::vector<draw::Item>& items);

// The (min, max) boxes of the window, doorwall and callout labels, callout backings and
// furniture labels among the items, in item order.
std::vector<std::pair<View, View>> drawn_symbol_boxes(std::span<const draw::Item> items);

// The same boxes for the whole plan's symbols drawn with the plan's wall thickness as band.
std::vector<std::pair<View, View>> symbol_boxes(const Plan& plan, draw::Measure measure,
                                                std::int64_t num, std::int64_t den,
                                                const draw::Setup& setup);

}  // namespace plan::symbols
