#include "grimsell/ui/overdraw.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace grimsell::ui {

namespace {

// A rectangle of whole pixels, [x0, x1) by [y0, y1), rows from the top.
struct Pixels {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  long long area() const { return empty() ? 0 : 1LL * (x1 - x0) * (y1 - y0); }
};

Pixels meet(const Pixels& a, const Pixels& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The pixels the back end's scissor lets through, worked out as it works it out (its casts
// included), within the framebuffer.
Pixels scissor_of(const ImDrawCmd& cmd, const ImDrawData& data, int width, int height) {
  const ImVec2 off = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  const ImVec2 min((cmd.ClipRect.x - off.x) * scale.x, (cmd.ClipRect.y - off.y) * scale.y);
  const ImVec2 max((cmd.ClipRect.z - off.x) * scale.x, (cmd.ClipRect.w - off.y) * scale.y);
  if (max.x <= min.x || max.y <= min.y) return {};
  const int x = static_cast<int>(min.x);
  const int y_up = static_cast<int>(static_cast<float>(height) - max.y);  // OpenGL's rows go up
  const int w = static_cast<int>(max.x - min.x);
  const int h = static_cast<int>(max.y - min.y);
  return meet({x, height - (y_up + h), x + w, height - y_up}, {0, 0, width, height});
}

// How far a vertex may move before the renderer rasterises it (llvmpipe snaps to 1/256 of a
// pixel), with room to spare: a pixel centre nearer an edge than this counts both ways.
constexpr double slack = 1.0 / 64.0;

// The pixels whose centres lie strictly inside [a, b] by more than the slack.
std::pair<int, int> surely_inside(double a, double b) {
  return {static_cast<int>(std::floor(a + slack - 0.5)) + 1,
          static_cast<int>(std::ceil(b - slack - 0.5))};
}
// The pixels whose centres lie in [a, b] or within the slack of it.
std::pair<int, int> maybe_inside(double a, double b) {
  return {static_cast<int>(std::ceil(a - slack - 0.5)),
          static_cast<int>(std::floor(b + slack - 0.5)) + 1};
}

// A stretch of index positions in one command: one triangle, or the two of a fill.
struct Piece {
  ImDrawList* list = nullptr;
  unsigned first = 0;  // in the list's index buffer
  unsigned count = 0;
  std::size_t last = 0;  // the draw order of its last triangle
  Pixels reach;
};

struct Fill {
  std::size_t first = 0;  // the draw order of its first triangle
  Pixels covers;
};

// Triangles smaller than this (in pixels) are always drawn, and fills smaller than this hide
// nothing: the renderer shades the small ones in little time, and text and lines, the most of a
// frame's triangles, are left out of the weighing.
constexpr long long weighed_area = 1024;

// Whether the fills after `after` cover all of `box`: the box less each fill in turn, until
// nothing is left (or so many pieces are that it isn't worth going on).
bool covered(Pixels box, std::size_t after, const std::vector<Fill>& fills) {
  std::vector<Pixels> left{box};
  std::vector<Pixels> next;
  const auto from = std::upper_bound(fills.begin(), fills.end(), after,
                                     [](std::size_t at, const Fill& f) { return at < f.first; });
  for (auto f = from; f != fills.end(); ++f) {
    const Pixels& o = f->covers;
    next.clear();
    for (const Pixels& p : left) {
      const Pixels in = meet(p, o);
      if (in.empty()) {
        next.push_back(p);
        continue;
      }
      if (p.y0 < in.y0) next.push_back({p.x0, p.y0, p.x1, in.y0});
      if (in.y1 < p.y1) next.push_back({p.x0, in.y1, p.x1, p.y1});
      if (p.x0 < in.x0) next.push_back({p.x0, in.y0, in.x0, in.y1});
      if (in.x1 < p.x1) next.push_back({in.x1, in.y0, p.x1, in.y1});
    }
    std::swap(left, next);
    if (left.empty()) return true;
    if (left.size() > 64) return false;
  }
  return false;
}

bool is_white(const ImDrawVert& v, ImVec2 white) {
  return v.uv.x == white.x && v.uv.y == white.y && (v.col & IM_COL32_A_MASK) == IM_COL32_A_MASK;
}

}  // namespace

Dropped drop_hidden(ImDrawData& data, ImTextureID atlas, ImVec2 white) {
  const int width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
  const int height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
  if (!data.Valid || width <= 0 || height <= 0) return {};
  const ImVec2 off = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  std::vector<Piece> pieces;
  std::vector<Fill> fills;
  std::size_t order = 0;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    ImDrawList* list = data.CmdLists[l];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback != nullptr) return {};
      const Pixels clip = scissor_of(cmd, data, width, height);
      const ImDrawIdx* idx = list->IdxBuffer.Data;
      const ImDrawVert* vtx = list->VtxBuffer.Data + cmd.VtxOffset;
      const bool on_atlas = cmd.TextureId == atlas;
      for (unsigned i = 0; i + 3 <= cmd.ElemCount;) {
        const unsigned at = cmd.IdxOffset + i;
        const ImDrawVert& a = vtx[idx[at]];
        const ImDrawVert& b = vtx[idx[at + 1]];
        const ImDrawVert& c = vtx[idx[at + 2]];
        // Two triangles (a, b, c) and (a, c, d) with a and c opposite corners of a rectangle.
        bool fill = false;
        if (i + 6 <= cmd.ElemCount && idx[at + 3] == idx[at] && idx[at + 4] == idx[at + 2]) {
          const ImDrawVert& d = vtx[idx[at + 5]];
          const bool corners = a.pos.x != c.pos.x && a.pos.y != c.pos.y &&
                               ((b.pos.x == a.pos.x && b.pos.y == c.pos.y && d.pos.x == c.pos.x &&
                                 d.pos.y == a.pos.y) ||
                                (b.pos.x == c.pos.x && b.pos.y == a.pos.y && d.pos.x == a.pos.x &&
                                 d.pos.y == c.pos.y));
          fill = corners;
          if (fill && on_atlas && is_white(a, white) && is_white(b, white) && is_white(c, white) &&
              is_white(d, white)) {
            const double x0 = (std::min(a.pos.x, c.pos.x) - off.x) * scale.x;
            const double x1 = (std::max(a.pos.x, c.pos.x) - off.x) * scale.x;
            const double y0 = (std::min(a.pos.y, c.pos.y) - off.y) * scale.y;
            const double y1 = (std::max(a.pos.y, c.pos.y) - off.y) * scale.y;
            const auto [cx0, cx1] = surely_inside(x0, x1);
            const auto [cy0, cy1] = surely_inside(y0, y1);
            const Pixels covers = meet({cx0, cy0, cx1, cy1}, clip);
            if (covers.area() >= weighed_area) fills.push_back({order, covers});
          }
        }
        const unsigned count = fill ? 6 : 3;
        double x0 = a.pos.x, x1 = a.pos.x, y0 = a.pos.y, y1 = a.pos.y;
        for (unsigned k = 1; k < count; ++k) {
          const ImVec2 p = vtx[idx[at + k]].pos;
          x0 = std::min<double>(x0, p.x);
          x1 = std::max<double>(x1, p.x);
          y0 = std::min<double>(y0, p.y);
          y1 = std::max<double>(y1, p.y);
        }
        order += count / 3;
        i += count;
        if (!std::isfinite(x0 + x1 + y0 + y1)) continue;
        // A fill's area is its box's; a lone triangle's, half the cross product of its sides.
        const double sx = scale.x, sy = scale.y;
        const double area = fill ? (x1 - x0) * (y1 - y0) * sx * sy
                                 : std::abs((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) -
                                            (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) *
                                       sx * sy / 2.0;
        if (area < static_cast<double>(weighed_area)) continue;
        const auto [rx0, rx1] = maybe_inside((x0 - off.x) * scale.x, (x1 - off.x) * scale.x);
        const auto [ry0, ry1] = maybe_inside((y0 - off.y) * scale.y, (y1 - off.y) * scale.y);
        const Pixels reach = meet({rx0, ry0, rx1, ry1}, clip);
        if (!reach.empty()) pieces.push_back({list, at, count, order - 1, reach});
      }
    }
  }
  Dropped out;
  for (const Piece& p : pieces) {
    if (!covered(p.reach, p.last, fills)) continue;
    ImDrawIdx* idx = p.list->IdxBuffer.Data + p.first;
    for (unsigned k = 0; k < p.count; k += 3) idx[k + 1] = idx[k + 2] = idx[k];
    out.triangles += p.count / 3;
    out.pixels += p.reach.area();
  }
  return out;
}

}  // namespace grimsell::ui
