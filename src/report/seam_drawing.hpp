// The seam plan as one value: the job's plan drawing stripped of the texts that would crowd it,
// every carpet piece in one of three greys, the seam lines, the piece labels with their lay arrows
// and leaders, the seam dimension lines and the marks of the layout's checks. Everything is in
// plan units (sixteenths of an inch) at one drawing scale and measured with one text measure; it
// draws nothing itself. The seam plan page probes many scales and builds a fresh drawing for
// each, so the value owns all its lists and is moved, never shared. Paper only: the screen's
// canvas runs the piece labels itself (piece_marks.hpp) over its own plan drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"
#include "report/piece_marks.hpp"
#include "report/tints.hpp"

namespace layout {
struct Layout;
}
namespace plan {
struct Plan;
}
namespace plan::draw {
class WallsDrawn;
}

namespace report::seams {

// The fill grey of each tint on the page, one byte for red, green and blue alike.
inline constexpr std::uint8_t tint_grey[tint_count] = {241, 227, 213};

struct SeamDrawing {
  // The plan drawing under the seam plan, stripped and cleared; it carries the scale.
  plan::draw::Drawing base{};
  std::vector<TintedRing> tints{};
  // Per room the plan shows, in layout order: its seam lines, then its butt seams.
  std::vector<Segment> seams{};
  std::vector<plan::draw::Label> labels{};  // piece labels, then the seam distances
  std::vector<Segment> arrows{};            // lay arrows, tail to head
  std::vector<Segment> leaders{};           // from a piece to its label set outside it
  std::vector<Segment> dims{};              // seam dimension lines
  std::vector<plan::View> check_spots{};    // where the layout's checks are pinned
  // Boxes of labels a stair line reaches: painted in paper white under the labels.
  std::vector<plan::draw::Bx> clears{};
  std::vector<PieceBlock> blocks{};
  std::vector<std::string> unplaced{};  // "3.2 12'0 x 8'4" of labels that found no place

  SeamDrawing();
  SeamDrawing(const SeamDrawing&);
  SeamDrawing(SeamDrawing&&) noexcept;
  SeamDrawing& operator=(const SeamDrawing&);
  SeamDrawing& operator=(SeamDrawing&&) noexcept;
  ~SeamDrawing();
  friend bool operator==(const SeamDrawing&, const SeamDrawing&);

  // The base with every label appended as a text item, in order: the whole extent of the seam
  // plan, which the page sizes and centres.
  plan::draw::Drawing whole() const;
  // The whole drawing's width and height in whole page units at its own scale.
  plan::draw::TextSize size() const;
};

// The seam plan of `layout` over `plan` (the layout laid out for that plan) at num / den page
// units a sixteenth, its texts measured with `measure`. Rooms of the layout without a place on
// the plan take no part, but their checks still give their spots. Never fails.
SeamDrawing seam_drawing(const plan::Plan& plan, const layout::Layout& layout,
                         plan::draw::Measure measure, std::int64_t num, std::int64_t den);
// The same with the layout's piece tints (`piece_tints`) given: they don't depend on the scale,
// so a caller drawing one layout at many scales works them out once, and keeps the walls it drew
// in `walls` when given. With `space` (a page's drawing area, width and height in page units)
// every label set beside its piece stays within that area centred on the base plan: a piece
// whose label finds no spot there is listed in `unplaced`, as one with no spot at all. With
// `names_near`, a room name that finds no spot near its room is left off and counted in the
// base's `names_crowded`.
SeamDrawing seam_drawing(const plan::Plan& plan, const layout::Layout& layout,
                         std::vector<TintedRing> tints, plan::draw::Measure measure,
                         std::int64_t num, std::int64_t den,
                         plan::draw::WallsDrawn* walls = nullptr,
                         const std::optional<plan::draw::TextSize>& space = std::nullopt,
                         bool names_near = false);

// The plan drawing's items as the seam plan keeps them: room names (but a room without carpet
// keeps its own), room areas, start letters, wall lengths and seam distances go, and so do the
// start marks (their circles and arrows). Everything else stays in its order.
void strip_base(const plan::Plan& plan, std::vector<plan::draw::Item>& items);

// The boxes of `labels` (grown by one page unit) that a stair step line or a stair arrow among
// the items reaches, an end inside or a side met, in label order.
std::vector<plan::draw::Bx> clearing_boxes(const std::vector<plan::draw::Item>& items,
                                           const std::vector<plan::draw::Label>& labels,
                                           std::int64_t num, std::int64_t den);

}  // namespace report::seams
