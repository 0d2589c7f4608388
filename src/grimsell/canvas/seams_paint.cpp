// The laid carpet over the plan: seam lines and butt seams dashed with their ends marked, the
// seams' distances from the walls, the leaders and arrows of the piece labels, the labels, and a
// badge on every check that has a place. Later marks lie over earlier ones.
#include "app/look.hpp"
#include "grimsell/canvas/emphasis.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"
#include "layout/records.hpp"
#include "report/piece_marks.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace grimsell {

namespace {

// A screen length under this is no length: nothing to point along.
constexpr float seams_paint_least = std::numeric_limits<float>::epsilon();

float seams_paint_length(ImVec2 a, ImVec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

void seams_paint_seam(const Pen& pen, plan::View from, plan::View to, ImU32 accent) {
  const ImVec2 ends[] = {pen.screen(from), pen.screen(to)};
  ui::dashed(pen.painter, ends, false, pen.px(6.0f), pen.px(4.0f), accent, pen.px(2.0f));
  const float dot = pen.px(2.5f);
  for (const ImVec2& e : ends)
    pen.painter.AddRectFilled({e.x - dot, e.y - dot}, {e.x + dot, e.y + dot}, accent);
}

}  // namespace

void paint_seams(const Pen& pen, const layout::Layout& cuts,
                 const report::seams::PieceMarks& marks) {
  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  const ImU32 muted = ui::colour_u32(pen.palette.muted);
  const ImU32 ink = ui::colour_u32(pen.palette.ink);

  // Only the rooms laid from the plan: the same seams the printed seam plan draws.
  // A flight's pieces meet between steps, unseamed: the seam count leaves them out, and so does
  // the drawing.
  for (const layout::RoomLay& room : cuts.rooms) {
    if (!room.at || room.flight) continue;
    for (const layout::Seam& s : room.seams) seams_paint_seam(pen, s.a, s.b, accent);
    for (const layout::Butt& b : room.butts) seams_paint_seam(pen, b.a, b.b, accent);
  }

  // How far each seam is from the wall beside it, ticked across at both ends.
  for (const report::seams::Segment& d : marks.dims) {
    const ImVec2 a = pen.screen(d.first);
    const ImVec2 b = pen.screen(d.second);
    const float length = seams_paint_length(a, b);
    if (!(length > seams_paint_least)) continue;
    const float tick = pen.px(4.0f);
    const ImVec2 across{-(b.y - a.y) / length * tick, (b.x - a.x) / length * tick};
    pen.painter.AddLine(a, b, accent, pen.px(1.0f));
    for (const ImVec2& e : {a, b})
      pen.painter.AddLine({e.x - across.x, e.y - across.y}, {e.x + across.x, e.y + across.y},
                          accent, pen.px(1.0f));
  }

  for (const report::seams::Segment& l : marks.leaders)
    pen.painter.AddLine(pen.screen(l.first), pen.screen(l.second), muted, pen.px(1.0f));

  // The head grows with the arrow, within 4 to 8 points; the shaft stops inside the head.
  for (const report::seams::Segment& r : marks.arrows) {
    const ImVec2 a = pen.screen(r.first);
    const ImVec2 b = pen.screen(r.second);
    const float length = seams_paint_length(a, b);
    if (!(length > seams_paint_least)) continue;
    const float head = std::clamp(length * 0.4f, pen.px(4.0f), pen.px(8.0f));
    const ImVec2 way{(b.x - a.x) / length, (b.y - a.y) / length};
    const ImVec2 normal{-way.y, way.x};
    pen.painter.AddLine(a, {b.x - way.x * head / 2.0f, b.y - way.y * head / 2.0f}, ink,
                        pen.px(2.0f));
    const ImVec2 base{b.x - way.x * head, b.y - way.y * head};
    const float half = 0.6f * head;
    pen.painter.AddTriangleFilled(b, {base.x + normal.x * half, base.y + normal.y * half},
                                  {base.x - normal.x * half, base.y - normal.y * half}, ink);
  }

  for (const plan::draw::Label& l : marks.labels) pen.label(l);

  // A warning badge on each pinned check: "!" in the plan's own colour on the warning ink.
  const app::theme::LayoutJob bang =
      app::theme::Font::job(pen.look.type_ramp.body, "!", pen.palette.plan);
  const ImVec2 bang_size = ui::measure(pen.fonts, bang, pen.zoom);
  const ImU32 warn = ui::colour_u32(pen.palette.warn_ink);
  for (const layout::RoomLay& room : cuts.rooms)
    for (const layout::Check& c : room.checks) {
      if (!c.at) continue;
      const ImVec2 at = pen.screen(*c.at);
      pen.painter.AddCircleFilled(at, pen.px(8.0f), warn);
      ui::paint(pen.painter, pen.fonts, {at.x - bang_size.x / 2.0f, at.y - bang_size.y / 2.0f},
                bang, pen.zoom);
    }
}

}  // namespace grimsell
