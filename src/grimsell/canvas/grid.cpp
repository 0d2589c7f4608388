/*
 * Turns the camera into a range of grid lines, then that range into triangles. paper_of maps the
 * canvas edges back to plan units and hands them to Paper::of with the zoom fraction; grid_mesh
 * takes the resulting index ranges and spacing and places each line with the same camera, so both
 * calls need the same camera and canvas size.
 */
#include "grimsell/canvas/grid.hpp"

#include "geom/exact.hpp"

#include <algorithm>
#include <cmath>

namespace grimsell {

std::optional<app::grid::Paper> paper_of(const Camera& camera, ui::Vec canvas_size, ui::Zoom zoom) {
  // Zero, subnormal, infinite and NaN scales all fail isnormal, so the divisions below have a
  // positive finite divisor.
  if (!std::isnormal(camera.scale) || camera.scale < 0.0f) return std::nullopt;
  const float s = std::max(camera.scale, least_scale);
  // Inverts screen = offset + scale * plan, rounding outward: offset 30, scale 0.5 and width 400
  // give x from -60 to 740.
  const std::int64_t x0 = geom::exact::floor_i64((0.0f - camera.offset.x) / s);
  const std::int64_t y0 = geom::exact::floor_i64((0.0f - camera.offset.y) / s);
  const std::int64_t x1 = geom::exact::ceil_i64((canvas_size.x - camera.offset.x) / s);
  const std::int64_t y1 = geom::exact::ceil_i64((canvas_size.y - camera.offset.y) / s);
  // The squares' spacing is chosen for the plan's scale in points, as its other sizes are.
  const auto [num, den] = zoom_fraction(in_points(camera, zoom));
  return app::grid::Paper::of(x0, y0, x1, y1, num, den);
}

ui::Mesh grid_mesh(const Camera& camera, const ui::Rect& canvas, const app::grid::Paper& paper,
                   float pixels_per_point, ImU32 thin, ImU32 heavy) {
  ui::Mesh mesh;
  const float p = std::max(std::isnan(pixels_per_point) ? 1.0f : pixels_per_point, 0.01f);
  // A whole number of physical pixels, at least one, in points: p = 1.25 gives 1 / 1.25 = 0.8.
  const float w = std::max(std::round(p), 1.0f) / p;
  const float left = canvas.min.x, top = canvas.min.y;
  const float right = left + canvas.size.x, bottom = top + canvas.size.y;
  const auto quad = [&](float x0, float y0, float x1, float y1, ImU32 colour) {
    // Read before the insert, so it indexes this quad's first corner.
    const std::size_t k = mesh.points.size();
    mesh.points.insert(mesh.points.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    mesh.colours.insert(mesh.colours.end(), 4, colour);
    mesh.triangles.push_back({k, k + 1, k + 2});
    mesh.triangles.push_back({k, k + 2, k + 3});
  };
  const auto on_pixels = [p](float v) { return std::floor(v * p) / p; };
  for (std::int64_t i = paper.first_across; i <= paper.last_across; ++i) {
    const bool strong = app::grid::Paper::heavy(i);
    const float width = strong ? 2.0f * w : w;
    const std::int64_t at = geom::exact::sat_mul(i, paper.line_spacing);
    const float x = on_pixels(left + camera.offset.x + camera.scale * static_cast<float>(at));
    // A line starting left of the canvas stays while its width still reaches in.
    if (x < right && x + width > left) quad(x, top, x + width, bottom, strong ? heavy : thin);
    if (i == paper.last_across) break;  // the last index may be the largest there is
  }
  // Rows come after columns in the mesh, so they paint over them at crossings.
  for (std::int64_t i = paper.first_down; i <= paper.last_down; ++i) {
    const bool strong = app::grid::Paper::heavy(i);
    const float width = strong ? 2.0f * w : w;
    const std::int64_t at = geom::exact::sat_mul(i, paper.line_spacing);
    const float y = on_pixels(top + camera.offset.y + camera.scale * static_cast<float>(at));
    if (y < bottom && y + width > top) quad(left, y, right, y + width, strong ? heavy : thin);
    if (i == paper.last_down) break;
  }
  return mesh;
}

}  // namespace grimsell
