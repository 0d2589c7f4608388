// Shapes the toolkit's painter lacks, for the plan canvas and what paints like it: untextured
// triangle meshes, dashed segments and paths, strokes kept inside a rectangle's edge, texts
// turned a quarter, and a scope that fades what is painted inside it. All in pixels, on the
// toolkit's draw list.
#pragma once

#include <imgui.h>

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace grimsell::ui {

// One colour over the triangles, each three indexes into the points. A mesh of more points than
// one draw command can index (65,536) is not painted.
void mesh(ImDrawList& list, std::span<const ImVec2> points,
          std::span<const std::array<std::size_t, 3>> triangles, ImU32 colour);

// The path dashed: a dash `dash` long first at its start, then a gap `gap` long, the pattern
// running on round its corners (and back to its start when closed). Only what falls inside the
// list's clip rectangle is cut into dashes, so a long line zoomed in costs what shows. A pattern
// that isn't positive and finite paints the path solid.
void dashed(ImDrawList& list, std::span<const ImVec2> path, bool closed, float dash, float gap,
            ImU32 colour, float width);

// An untextured mesh whose points carry their own colours.
struct Mesh {
  std::vector<ImVec2> points;
  std::vector<ImU32> colours;  // one a point
  std::vector<std::array<std::size_t, 3>> triangles;
};
// The mesh as one shape; one whose colours don't match its points, or too big or wrong as above,
// is not painted.
void mesh(ImDrawList& list, const Mesh& mesh);

// The dashes `dashed` strokes, each from one end to the other, for the pattern and the clip box
// given; none for a pattern that isn't positive and finite.
std::vector<std::pair<ImVec2, ImVec2>> dash_pieces(std::span<const ImVec2> path, bool closed,
                                                   float dash, float gap, ImVec2 clip_min,
                                                   ImVec2 clip_max);

// A rectangle's outline drawn inside its edge: the stroke's outer side on the rectangle.
void stroke_inside(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 colour, float rounding,
                   float width);

// Turns what was painted from vertex `from` on a quarter turn counter-clockwise on the screen
// (reading upward) about `pivot`. Take `from` as list.VtxBuffer.Size before painting.
void turn_up(ImDrawList& list, int from, ImVec2 pivot);

// Where `at` goes when turned so about the origin: (y, -x).
inline ImVec2 turned_up(ImVec2 at) { return {at.y, -at.x}; }

// What is painted while this lives shows at `opacity` of its colours' own.
class Faded {
public:
  Faded(ImDrawList& list, float opacity);
  ~Faded();
  Faded(const Faded&) = delete;
  Faded& operator=(const Faded&) = delete;

private:
  ImDrawList& list_;
  int from_;
  float opacity_;
};

// The caret of a value being typed outside a text field (a typing card): a line `width` wide
// from `top` down `height`, in the text's colour. The fonts have no caret glyph.
void caret(ImDrawList& list, ImVec2 top, float height, ImU32 colour, float width);

}  // namespace grimsell::ui
