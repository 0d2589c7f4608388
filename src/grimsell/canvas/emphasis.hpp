// The layers between the plan's own drawing and the overlays: the rooms the user works on drawn
// again on top with their own words and a thick outline, the rooms a room move would disturb
// tinted and dashed as a warning, and in the Seams view the carpet's piece marks, the furniture
// kept clear of them and the seams.
#pragma once

#include "grimsell/canvas/caches.hpp"
#include "grimsell/canvas/drawing.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/edit/pick.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace layout {
struct Layout;
}
namespace plan {
struct Plan;
}
namespace report::pattern {
struct PatternGrid;
}
namespace report::seams {
struct PieceMarks;
}

namespace grimsell {

struct Pen;

// What the emphasised rooms are drawn from.
struct EmphasisAsk {
  const plan::Plan& drawn;
  std::span<const RoomAt> rooms;  // the emphasised rooms
  bool move = false;              // they are the rooms a room move takes
  bool numbers = false;           // wall lengths (or the Seams view) rather than running numbers
  std::uint16_t layers = 0;
  Fraction zoom{1, 1};
  const report::pattern::PatternGrid* pattern = nullptr;
  const plan::draw::Drawing& frame;  // the frame's drawing, numbers placed
  plan::draw::Measure measure;
  // The editor's plan revision when `drawn` is the editor's plan (none for a drag's preview),
  // and the pixels a point of text takes: what the drawing is kept for between frames.
  std::optional<std::uint64_t> revision{};
  float pixels_per_point = 1.0f;
};

// The drawing of the emphasised rooms alone, with the frame's words that belong to them.
plan::draw::Drawing emphasised_drawing(const EmphasisAsk& ask);

// Paints the emphasised rooms over the plan: their drawing, the lit shapes inside them lit again
// over it, and a 3-point outline round each of their floor polygons. With `caches` the drawing
// is kept from frame to frame while it would come out the same: a large plan with every room
// picked takes as long to draw again as the plan itself.
void paint_emphasised(const Pen& pen, const EmphasisAsk& ask,
                      std::span<const std::vector<plan::View>> lit_shapes,
                      Caches* caches = nullptr);

// Tints each room a move would change with a tenth of the warning ink, outlined dashed.
void paint_move_changed(const Pen& pen, const plan::Plan& drawn,
                        std::span<const plan::pick::RoomRef> changed);

// What the Seams view's layers are painted from.
struct SeamsAsk {
  const plan::Plan& drawn;
  const layout::Layout* cuts = nullptr;  // the Seams view's layout, when it has one
  bool preview = false;                  // a drag shows a preview plan
  std::uint16_t layers = 0;
  const FrameDrawing& frame;
  PiecesOf key;
  bool stale = false;  // the layout is out of date: the seams are faded
  plan::draw::Measure measure;
  ui::Zoom text_zoom{};  // the zoom `measure` sets the words at
};

// The piece labels, the furniture kept clear of them and the seams, faded while the layout is out
// of date; without seams to paint, the furniture set aside for them as it is.
void paint_seams_layers(const Pen& pen, const SeamsAsk& ask, Caches& caches);

// The seam lines of the laid carpet with the piece labels.
void paint_seams(const Pen& pen, const layout::Layout& cuts,
                 const report::seams::PieceMarks& marks);

}  // namespace grimsell
