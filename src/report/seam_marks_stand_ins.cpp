// Stand-ins for the piece marks until their own implementation lands: no piece labels, arrows,
// leaders or dimension lines at all, and the plain box test the seam plan's clearing boxes use.
// This file goes away when the piece marks are merged.
#include "plan/geometry.hpp"
#include "report/piece_marks.hpp"

namespace report::seams {

PieceMarks piece_marks_around(const plan::Plan&, const layout::Layout&, const Look&,
                              const std::optional<FigureSizes>&,
                              std::span<const std::pair<plan::View, plan::View>>) {
  return {};
}

bool box_meets(plan::draw::Bx box, Segment segment) {
  const auto inside = [&](plan::View p) {
    return box.min_x <= p.x && p.x <= box.max_x && box.min_y <= p.y && p.y <= box.max_y;
  };
  if (inside(segment.first) || inside(segment.second)) return true;
  const plan::View tl{box.min_x, box.min_y}, tr{box.max_x, box.min_y}, br{box.max_x, box.max_y},
      bl{box.min_x, box.max_y};
  const auto meets = [&](plan::View a, plan::View b) {
    return plan::segments_meet(segment.first, segment.second, a, b);
  };
  return meets(tl, tr) || meets(tr, br) || meets(br, bl) || meets(bl, tl);
}

}  // namespace report::seams
