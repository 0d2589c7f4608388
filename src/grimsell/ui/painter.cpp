#include "grimsell/ui/painter.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace grimsell::ui {

namespace {

// Writes the points, with the colour of each from `colour_of`, and the triangles.
template <class Colour>
void write_mesh(ImDrawList& list, std::span<const ImVec2> points,
                std::span<const std::array<std::size_t, 3>> triangles, Colour colour_of) {
  if (points.empty() || triangles.empty()) return;
  if (points.size() > std::size_t{std::numeric_limits<ImDrawIdx>::max()} + 1) return;
  for (const auto& t : triangles)
    if (t[0] >= points.size() || t[1] >= points.size() || t[2] >= points.size()) return;
  const int vertices = static_cast<int>(points.size());
  const int indexes = static_cast<int>(triangles.size() * 3);
  list.PrimReserve(indexes, vertices);
  const ImVec2 uv = list._Data->TexUvWhitePixel;
  const unsigned int base = list._VtxCurrentIdx;
  for (std::size_t k = 0; k < points.size(); ++k) {
    list._VtxWritePtr->pos = points[k];
    list._VtxWritePtr->uv = uv;
    list._VtxWritePtr->col = colour_of(k);
    ++list._VtxWritePtr;
  }
  for (const auto& t : triangles)
    for (const std::size_t i : t) *list._IdxWritePtr++ = static_cast<ImDrawIdx>(base + i);
  list._VtxCurrentIdx += static_cast<unsigned int>(vertices);
}

}  // namespace

void mesh(ImDrawList& list, std::span<const ImVec2> points,
          std::span<const std::array<std::size_t, 3>> triangles, ImU32 colour) {
  write_mesh(list, points, triangles, [colour](std::size_t) { return colour; });
}

void mesh(ImDrawList& list, const Mesh& m) {
  if (m.colours.size() != m.points.size()) return;
  write_mesh(list, m.points, m.triangles, [&m](std::size_t k) { return m.colours[k]; });
}

namespace {

// The part [t0, t1] of the segment a→b (t from 0 to 1) inside the box; false when none.
bool clip(ImVec2 a, ImVec2 b, ImVec2 min, ImVec2 max, float& t0, float& t1) {
  t0 = 0.0f;
  t1 = 1.0f;
  const float d[2] = {b.x - a.x, b.y - a.y};
  const float from[2] = {a.x, a.y}, lo[2] = {min.x, min.y}, hi[2] = {max.x, max.y};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0.0f) {
      if (from[k] < lo[k] || from[k] > hi[k]) return false;
      continue;
    }
    float u0 = (lo[k] - from[k]) / d[k], u1 = (hi[k] - from[k]) / d[k];
    if (u0 > u1) std::swap(u0, u1);
    t0 = std::max(t0, u0);
    t1 = std::min(t1, u1);
    if (t0 > t1) return false;
  }
  return true;
}

// The point t of the way from a to b, in double so a dash far along a long line lands true.
ImVec2 along(ImVec2 a, ImVec2 b, double t) {
  return {float(a.x + (double(b.x) - a.x) * t), float(a.y + (double(b.y) - a.y) * t)};
}

}  // namespace

namespace {

bool pattern_ok(float dash, float gap) {
  return dash > 0.0f && gap >= 0.0f && std::isfinite(dash) && std::isfinite(gap);
}

}  // namespace

std::vector<std::pair<ImVec2, ImVec2>> dash_pieces(std::span<const ImVec2> path, bool closed,
                                                   float dash, float gap, ImVec2 clip_min,
                                                   ImVec2 clip_max) {
  std::vector<std::pair<ImVec2, ImVec2>> out;
  const std::size_t n = path.size();
  if (n < 2 || !pattern_ok(dash, gap)) return out;
  const std::size_t sides = closed ? n : n - 1;
  const double period = double(dash) + double(gap);
  double walked = 0.0;  // the path's length before this side
  for (std::size_t i = 0; i < sides; ++i) {
    const ImVec2 a = path[i], b = path[(i + 1) % n];
    const double length = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    if (!std::isfinite(length)) break;
    float t0 = 0.0f, t1 = 0.0f;
    if (length > 0.0 && clip(a, b, clip_min, clip_max, t0, t1)) {
      // Distances along this side, the pattern standing at `phase` where the side starts: far
      // along a long path, a step of one period added to the whole walked length can be lost to
      // rounding and the loop would never end.
      const double seen_from = t0 * length, seen_to = t1 * length;
      const double phase = std::fmod(walked, period);
      // From the pattern's last start at or before what shows, counted rather than stepped; what
      // shows is never longer than the clip box, whatever rounding made of the ends.
      const double first = std::floor((seen_from + phase) / period) * period - phase;
      const double most =
          std::hypot(double(clip_max.x) - clip_min.x, double(clip_max.y) - clip_min.y) / period +
          2.0;
      const double count = std::min(std::ceil((seen_to - first) / period), most);
      for (double k = 0.0; k < count; k += 1.0) {
        const double s = first + k * period;
        const double d0 = std::max(s, seen_from), d1 = std::min(s + dash, seen_to);
        if (d1 > d0) out.emplace_back(along(a, b, d0 / length), along(a, b, d1 / length));
      }
    }
    walked += length;
  }
  return out;
}

void dashed(ImDrawList& list, std::span<const ImVec2> path, bool closed, float dash, float gap,
            ImU32 colour, float width) {
  if (path.size() < 2) return;
  if (!pattern_ok(dash, gap)) {
    list.AddPolyline(path.data(), static_cast<int>(path.size()), colour,
                     closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
    return;
  }
  // The clip rectangle grown by the stroke, so dashes across its edge are whole.
  const ImVec2 lo = list.GetClipRectMin(), hi = list.GetClipRectMax();
  for (const auto& [a, b] : dash_pieces(path, closed, dash, gap, {lo.x - width, lo.y - width},
                                        {hi.x + width, hi.y + width}))
    list.AddLine(a, b, colour, width);
}

void stroke_inside(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 colour, float rounding,
                   float width) {
  const float h = width / 2.0f;
  list.AddRect({min.x + h, min.y + h}, {max.x - h, max.y - h}, colour, std::max(rounding - h, 0.0f),
               ImDrawFlags_None, width);
}

void turn_up(ImDrawList& list, int from, ImVec2 pivot) {
  for (int i = std::max(from, 0); i < list.VtxBuffer.Size; ++i) {
    ImVec2& p = list.VtxBuffer[i].pos;
    const ImVec2 t = turned_up({p.x - pivot.x, p.y - pivot.y});
    p = {pivot.x + t.x, pivot.y + t.y};
  }
}

Faded::Faded(ImDrawList& list, float opacity)
    : list_(list), from_(list.VtxBuffer.Size), opacity_(opacity) {}

Faded::~Faded() {
  const float p = std::clamp(std::isnan(opacity_) ? 0.0f : opacity_, 0.0f, 1.0f);
  for (int i = from_; i < list_.VtxBuffer.Size; ++i) {
    ImU32& c = list_.VtxBuffer[i].col;
    const float a = float((c >> IM_COL32_A_SHIFT) & 0xFF) * p + 0.5f;
    const ImU32 faded = static_cast<ImU32>(std::clamp(a, 0.0f, 255.0f));
    c = (c & ~IM_COL32_A_MASK) | (faded << IM_COL32_A_SHIFT);
  }
}

void caret(ImDrawList& list, ImVec2 top, float height, ImU32 colour, float width) {
  list.AddLine({top.x + width / 2.0f, top.y}, {top.x + width / 2.0f, top.y + height}, colour,
               width);
}

}  // namespace grimsell::ui
