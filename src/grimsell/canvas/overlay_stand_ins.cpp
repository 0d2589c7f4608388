// Overlay items whose own painting comes with later work: each paints nothing yet and keeps its
// place in the overlay order, so that filling it in changes no other item.
#include "grimsell/canvas/edit_overlay.hpp"
#include "grimsell/canvas/emphasis.hpp"
#include "grimsell/canvas/overlays.hpp"
#include "grimsell/canvas/pen.hpp"
#include "layout/records.hpp"
#include "report/piece_marks.hpp"

namespace grimsell {

// The seams as plain accent lines and the piece labels, until the carpet views paint their own.
void seams::paint_seams(const Pen& pen, const layout::Layout& cuts,
                        const report::seams::PieceMarks& marks) {
  const LineLook seam{false, 0, 0, 14, {plan::draw::Ink::Role::Accent, 0}};
  for (const layout::RoomLay& room : cuts.rooms) {
    if (!room.at) continue;
    for (const layout::Seam& s : room.seams) pen.line(s.a, s.b, seam);
    for (const layout::Butt& b : room.butts) pen.line(b.a, b.b, seam);
  }
  for (const plan::draw::Label& l : marks.labels) pen.label(l);
}

}  // namespace grimsell
