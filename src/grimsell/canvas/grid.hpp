// The squared paper under the plan on the screen: which lines show at the camera, and the mesh
// of thin rectangles that draws them, one physical pixel wide (every fifth line two) at every
// zoom. Panning changes only this mesh, so it is the one thing a pan builds again.
#pragma once

#include "app/grid.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/ui/painter.hpp"

#include <imgui.h>

#include <optional>

namespace grimsell {

// The paper's lines over the canvas's visible plan; none with no positive normal scale or when
// the spacing would leave 64 bits.
std::optional<app::grid::Paper> paper_of(const Camera& camera, ui::Vec canvas_size,
                                         ui::Zoom zoom = {});

// The mesh of the paper's lines on the canvas: each line a rectangle across the whole canvas,
// its near edge snapped down to the pixel grid, in `heavy` on every fifth line and `thin`
// otherwise; lines off the canvas are left out.
ui::Mesh grid_mesh(const Camera& camera, const ui::Rect& canvas, const app::grid::Paper& paper,
                   float pixels_per_point, ImU32 thin, ImU32 heavy);

}  // namespace grimsell
