// The start mark of the one picked room on the canvas, and the corners of the room's box that
// lie outside it ("ghosts"), where the user may move the start to: the records, and the spot a
// dragged start mark is over.
#pragma once

#include "grimsell/canvas/camera.hpp"
#include "job/merge.hpp"
#include "plan/view.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <variant>

namespace grimsell {

// A corner of the picked room's box outside the room.
struct Ghost {
  std::size_t group = 0;
  std::size_t room = 0;
  plan::View at;
  job::box_corner::BoxCorner corner{};
  friend bool operator==(const Ghost&, const Ghost&) = default;
};

// Where a start mark is let go: a corner of the room's outline (its index) or of its box.
struct CornerSpot {
  std::size_t index = 0;
  friend bool operator==(const CornerSpot&, const CornerSpot&) = default;
};
using Spot = std::variant<CornerSpot, job::box_corner::BoxCorner>;

// The spot a dragged start mark is over: of the outline's corners, then the box corners, the
// nearest on the screen within 34 points of the pointer (a later one only when strictly nearer);
// none when nothing is that near.
std::optional<Spot> follow(const Camera& camera, ui::Vec canvas_min,
                           std::span<const plan::View> outline,
                           std::span<const std::pair<job::box_corner::BoxCorner, plan::View>> box,
                           ui::Vec pointer);

}  // namespace grimsell
