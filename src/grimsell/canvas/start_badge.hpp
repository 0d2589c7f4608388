// The start badge of the picked room and the ghosts of its box's corners, painted over the plan:
// a disc with two arrows along the walls the numbers run on, which the user drags to another
// corner, and small dashed rings where a click puts the start on a corner of the room's box.
#pragma once

#include "app/palette.hpp"
#include "grimsell/canvas/hit.hpp"
#include "grimsell/ui/window.hpp"
#include "plan/edit/pick.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace plan {
struct Plan;
}

namespace grimsell {

struct Camera;
struct Drag;
struct Pen;

// The badge's kinds: at rest, hovered, its old place while dragged, dragged over no corner, and
// dragged over a corner it may be let go on.
namespace badge_kind {
inline constexpr std::uint8_t resting = 0, hovered = 1, old_place = 2, astray = 3, over_corner = 4;
}

// How a badge of a kind is stroked and filled.
struct BadgeLook {
  app::theme::Rgba stroke;
  float width = 1.8f;
  app::theme::Rgba dot;
  bool inner = true;  // the small `panel` disc in the middle
  friend bool operator==(const BadgeLook&, const BadgeLook&) = default;
};
BadgeLook badge_look(const app::theme::Palette& palette, std::uint8_t kind);

// One arrow of a badge at `centre` along unit direction `d`: its shaft, then its two head lines.
std::array<std::pair<ui::Vec, ui::Vec>, 3> badge_arrow(ui::Vec centre, ui::Vec d);

// Where the badge of a mark stands on the screen: on a box corner the start point itself, else
// 24 points along each of its two directions from it, whatever the zoom.
ui::Vec badge_centre(const StartMarkAt& mark, const Camera& camera, ui::Vec canvas_min,
                     ui::Zoom zoom = {});

// Paints a badge at a screen centre, its arrows along the two directions (screen vectors).
void start_badge(const Pen& pen, std::pair<ui::Vec, ui::Vec> directions, std::uint8_t kind,
                 ui::Vec centre);

// The dashed line that ties a ghost to a corner of its room in the same row or column: from 7
// points out to at most 40; none when the corner lies within 7 points.
std::optional<std::pair<ui::Vec, ui::Vec>> ghost_tie_line(ui::Vec ghost, ui::Vec tie);

// Where a dragged start mark would land and what the badge says there: the point on the plan,
// the corner its numbers would count from, its box corner (for a box-corner spot), and the words
// by the pointer.
struct StartTarget {
  plan::View at;
  std::size_t corner = 0;
  std::optional<job::box_corner::BoxCorner> box;
  std::string words;
  friend bool operator==(const StartTarget&, const StartTarget&) = default;
};
// The target of a start mark's drag over spot `now` of the room's outline: an outline corner, or
// a box corner's point; none for no spot, an index past the outline or a box point not found.
std::optional<StartTarget> start_target(std::span<const plan::View> outline,
                                        const StartMarkAt& mark, const drag::StartSpot& from,
                                        const std::optional<drag::StartSpot>& now);

// Ghosts, then the badge, of the one picked room, as the hover and the drag have them; nothing
// while rooms are moved or a side or corner of the room is dragged.
void paint_start_marks(const Pen& pen, const plan::Plan& shown, const Marks& marks,
                       const plan::pick::Grab& hover, const Drag* drag);

}  // namespace grimsell
