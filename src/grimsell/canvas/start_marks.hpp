// Moving rooms and start marks on the canvas: the selection a press on a room moves and the rooms
// of the moved groups; the start mark of the one picked room, the corners of the room's box that
// lie outside it ("ghosts") where the user may move the start to, and the spot a dragged start
// mark is over.
#pragma once

#include "grimsell/canvas/camera.hpp"
#include "job/merge.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/edit/pick.hpp"
#include "plan/view.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace grimsell {

// The selection a press on room (group, room) moves: the room joins the picked ones when `add` is
// set or it is picked already, else it alone is picked. A room the plan hasn't leaves the
// selection as it is.
plan::pick::Selection moving_selection(std::span<const plan::Group> groups,
                                       const plan::pick::Selection& selection, std::size_t group,
                                       std::size_t room, bool add);

// Every (group, room) of the listed groups the plan has, in group then room order, each once.
std::vector<plan::pick::RoomRef> rooms_of_groups(std::span<const plan::Group> groups,
                                                 std::span<const std::size_t> listed);

// Whether the label is the "0" of group `group`'s numbers that belongs to the start at `start`:
// from the label's spot, that start is strictly nearer than every other start of the group at
// another point, and than the group's origin unless the start stands on it (exact distances).
bool own_start_zero(std::span<const plan::Group> groups, std::size_t group, plan::View start,
                    const plan::draw::Label& label);

// A corner of the picked room's box outside the room.
struct Ghost {
  std::size_t group = 0;
  std::size_t room = 0;
  plan::View at;
  job::box_corner::BoxCorner corner{};
  friend bool operator==(const Ghost&, const Ghost&) = default;
};

// The outline points a ghost is tied to on the screen: the nearest (by |dx| + |dy|) of those
// sharing its x, and of those sharing its y; the first on a tie; none where none shares it.
struct Ties {
  std::optional<plan::View> along_x;  // shares the ghost's x
  std::optional<plan::View> along_y;  // shares the ghost's y
  friend bool operator==(const Ties&, const Ties&) = default;
};
Ties ghost_ties(const Ghost& ghost, std::span<const plan::View> outline);

// Points of a ghost's handle: centre + radius × (cos θ, sin θ), θ = i × 2π / 24, for each i from
// `first` to `last` inclusive (a ring or an arc in steps of 15°).
std::vector<ui::Vec> ghost_handle(ui::Vec centre, float radius, int first, int last);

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
