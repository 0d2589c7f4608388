// The choice grid: a few named kinds as chips of equal width, in two columns when every label
// fits one, else in one, the stored kind shown as a solid accent chip. The grid reports the chip
// clicked and changes nothing; its layout is worked out afresh each frame from the width the
// panel gives it, so it goes to one column as the panel narrows and back.
#pragma once

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/widgets.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::ui {

// One chip, in the order shown: its words, the value it stands for, whether that value is the
// one stored, and its tip.
template <class T>
struct Choice {
  std::string label;
  T value;
  bool picked = false;
  std::string tip;
};

// The grid's name (every chip is known as "{name}: {label}") and the title over its chips, if any.
struct GridHead {
  std::string_view name;
  std::optional<std::string_view> title{};
};

namespace detail {

struct GridChip {
  std::string_view label;
  bool picked = false;
  std::string_view tip;
};

// The index of the chip clicked this frame that isn't the picked one, the last in list order when
// several were.
std::optional<std::size_t> grid_clicked(const controls::Kit& kit, const GridHead& head,
                                        std::span<const GridChip> chips);

}  // namespace detail

// The grid: the value of the chip clicked this frame, or none (a click on the picked chip asks
// for nothing).
template <class T>
std::optional<T> pick_grid(const controls::Kit& kit, const GridHead& head,
                           std::span<const Choice<T>> choices) {
  std::vector<detail::GridChip> chips;
  chips.reserve(choices.size());
  for (const Choice<T>& c : choices) chips.push_back({c.label, c.picked, c.tip});
  if (const std::optional<std::size_t> i = detail::grid_clicked(kit, head, chips))
    return choices[*i].value;
  return std::nullopt;
}

}  // namespace grimsell::ui
