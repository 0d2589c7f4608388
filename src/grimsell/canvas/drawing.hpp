// The plan as the canvas shows it this frame: the drawing of the plan (or of a drag's preview)
// with its numbers placed, the items the view and the Contents switches hide taken out, and the
// grips of the one picked room kept clear; then the base layers painted from it: the squared
// paper, the floor fills, the hover tints of lit rooms and shapes, and the rest of the items.
// The drawing and the numbers go through the caches, so a pan draws nothing again but the paper.
#pragma once

#include "grimsell/canvas/caches.hpp"
#include "grimsell/canvas/pen.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/marks/place_marks.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace plan {
struct Group;
struct Plan;
}  // namespace plan
namespace report::pattern {
struct PatternGrid;
}

namespace grimsell {

// The Contents layers by bit: a set bit hides the layer.
namespace layer_bit {
inline constexpr std::uint16_t rooms = 1u << 0, walls = 1u << 1, seams = 1u << 2, doors = 1u << 3,
                               dimensions = 1u << 4, grid = 1u << 5, windows = 1u << 6,
                               heights = 1u << 7, subfloor = 1u << 8, furniture = 1u << 9,
                               joists = 1u << 10;
}

// The start drawn as a badge over the picked room: its corner, the two ways its arrows point
// (as stored) and its group.
struct Badge {
  plan::View corner;
  std::pair<std::int64_t, std::int64_t> first;
  std::pair<std::int64_t, std::int64_t> second;
  std::size_t group = 0;
  friend bool operator==(const Badge&, const Badge&) = default;
};

// What the frame's drawing is built from.
struct DrawingAsk {
  const plan::Plan& committed;          // the editor's plan
  const plan::Plan* preview = nullptr;  // a drag's preview plan, when one is drawn
  std::uint64_t revision = 0;           // the editor's plan revision
  Fraction zoom{1, 1};                  // the camera's zoom fraction
  float pixels_per_point = 1.0f;
  bool numbers = false;              // wall lengths (or the Seams view) rather than running numbers
  bool seams_cuts = false;           // the Seams view's layout is handed in
  std::uint16_t layers = 0;          // the Contents switches
  std::optional<RoomAt> one_room{};  // the one picked room, no room move running
  std::optional<plan::marks::Shift> move{};  // a room move: its groups and snapped offset
  std::optional<std::size_t> reshaped{};     // the group a measured reshape places again
  const report::pattern::PatternGrid* pattern = nullptr;
  std::optional<Badge> badge{};  // the start drawn as a badge, when its plain marks go
  plan::draw::Measure measure;

  const plan::Plan& drawn() const { return preview ? *preview : committed; }
};

struct FrameDrawing {
  plan::draw::Drawing drawing;
  // In the Seams view with its seams shown: the furniture the seams are painted under, set aside.
  std::vector<plan::draw::Item> seams_furniture;
  // The drawing's floor fills, then everything else but the grid's spacing item, in order.
  std::vector<std::size_t> floors;
  std::vector<std::size_t> rest;
  // Numbers left off for want of room: the status bar words it.
  std::uint64_t hidden_numbers = 0;
};

// The committed plan's drawing at the zoom as the canvas keeps it in its cache, with wall
// lengths (`numbers`) or its running numbers; `walls`, when given, keeps its walls for the next.
plan::draw::Drawing base_drawing(const plan::Plan& plan, bool numbers, plan::draw::Measure measure,
                                 Fraction zoom, plan::draw::WallsDrawn* walls = nullptr);

// The frame's drawing, through the caches.
FrameDrawing frame_drawing(const DrawingAsk& ask, Caches& caches);

// Takes away the plain start arrows, the start's dot and its own "0" of the start drawn as a
// badge.
void plain_start_off(std::vector<plan::draw::Item>& items, const Badge& badge, Fraction zoom,
                     std::span<const plan::Group> groups);

// The sentence of the start point's label or the "0" under the plan point, the topmost first;
// none over any other label or none.
std::optional<std::string> label_tip(const plan::draw::Drawing& drawing,
                                     std::span<const plan::Group> groups, plan::View at);

// What the base layers light besides the drawing.
struct Lights {
  std::span<const RoomAt> emphasised;                   // picked (or moving) rooms
  std::span<const RoomAt> lit_rooms;                    // from the roll strip, cuts list and legend
  std::span<const std::vector<plan::View>> lit_shapes;  // cut pieces and lit doors
  std::optional<RoomAt> hovered;
};

// Paints the paper (when shown: the mesh, through its cache), the floor fills, the hover tints
// and the rest of the items.
void paint_base(const Pen& pen, const FrameDrawing& frame, const plan::Plan& drawn,
                const Lights& lights, std::uint16_t layers, float pixels_per_point, Caches& caches);

}  // namespace grimsell
