// Line icons drawn in code, not loaded from pictures: the ribbon's and the room commands' (the
// drawing tools' are drawn beside the tools, from the same strokes). An icon is a list of strokes
// in a 20 × 20 box (x to the right, y downward, origin at the box's top-left corner); whoever asks
// for one owns the list, built fresh from constants. One routine paints any of them, with lines
// 1.5 points wide at any scale.
#pragma once

#include "grimsell/ui/ui.hpp"
#include "grimsell/ui/window.hpp"

#include <imgui.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace grimsell::ui {

// One line of an icon: its points in order; a closed one runs back from its last to its first.
struct IconStroke {
  std::vector<ui::Vec> points;
  bool closed = false;
  friend bool operator==(const IconStroke&, const IconStroke&) = default;
};
using Icon = std::vector<IconStroke>;

// Paints the icon with each point p at origin + scale × p (pixels), stroke by stroke: an empty
// stroke paints nothing, an open one of two points one segment, any other one path through its
// points (closed when the stroke is). The lines are 1.5 points wide whatever the scale, centred
// on the path, in the colour; a fully transparent colour paints nothing.
void paint_icon(ImDrawList& list, const Icon& icon, ImU32 colour, ImVec2 origin, float scale,
                ui::Zoom zoom = {});

// The strokes icons are made of: an open or a closed line through the points, one segment.
IconStroke open_stroke(std::initializer_list<ui::Vec> points);
IconStroke closed_stroke(std::initializer_list<ui::Vec> points);
IconStroke line_stroke(ui::Vec a, ui::Vec b);

// The point at `degrees` on the circle; with y downward, growing angles turn clockwise.
ui::Vec on_circle(ui::Vec centre, float radius, double degrees);

// The ring of n points round the centre, the first to its right and the next ones clockwise on
// screen, closed.
IconStroke ring(ui::Vec centre, float radius, int n);

// The ribbon's icons.
namespace icons {
Icon add_carpet();
Icon add_hard();
Icon add_point();
Icon delete_point();
Icon start_corner();
Icon joists();
Icon seams();
Icon cuts();
Icon pattern();
Icon roll();
Icon rules();
Icon library();
Icon pencil();
Icon printer();
Icon pdf();
Icon pages();
Icon page();
Icon check();
Icon handed();
Icon left_panel();
Icon right_panel();
Icon text();
Icon compass();
Icon sheet_choose();
Icon photo();
}  // namespace icons

}  // namespace grimsell::ui

namespace grimsell {

// The crescent of the Dark mode button: one closed outline, the part of a circle left outside a
// second one joined to the part of the second inside the first.
ui::Icon moon();

// The crescent's run over a ring of points, by whether each is kept: from the first kept point
// whose predecessor (round the ring) is not kept, or from the first point when there is none,
// the points forward round the ring while they are kept, each at most once. Their indexes.
std::vector<std::size_t> moon_run(const std::vector<bool>& kept);

}  // namespace grimsell
