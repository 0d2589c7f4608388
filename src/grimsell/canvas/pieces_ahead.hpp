// The Seams view's piece labels placed on the layout thread for the layout it is making, as the
// canvas would place them on its next frame, so that the frame the layout arrives in only takes
// them. A run places them only when the canvas last placed labels for the plan as it still is,
// with the zoom, display and opening boxes of that placing; the canvas takes them only when its
// own key and boxes are those, else it places them itself as before.
#pragma once

#include "app/look.hpp"
#include "grimsell/canvas/caches.hpp"
#include "grimsell/ui/look.hpp"
#include "plan/draw/draw_items.hpp"

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace layout {
struct Layout;
}
namespace plan {
struct Plan;
}
namespace report::seams {
struct PieceMarks;
}

namespace grimsell {

// The canvas's text measurer: the plan's texts as the frame's fonts set them, in points, the
// unit of the plan's drawing (its zoom fraction is in points too, so its gaps and grips grow
// with the text size as its words do).
struct CanvasMeasurer {
  const ui::Fonts& fonts;
  const app::theme::Look& look;
  ui::Zoom zoom;
  plan::draw::TextSize operator()(std::string_view text, const plan::draw::TextLook& how) const;
};

// The canvas's measurer over copies of the fonts' metrics and of the look, for another thread:
// the toolkit rebuilds its fonts when the zoom changes, whatever thread is measuring then.
class TextCopy {
public:
  TextCopy(const ui::Fonts& fonts, const app::theme::Look& look, ui::Zoom zoom);
  TextCopy(const TextCopy&) = delete;
  TextCopy& operator=(const TextCopy&) = delete;
  // Whether it measures as the canvas would with these.
  bool of(const ui::Fonts& fonts, const app::theme::Look& look, ui::Zoom zoom) const;
  plan::draw::TextSize operator()(std::string_view text, const plan::draw::TextLook& how) const;

private:
  std::vector<std::unique_ptr<ImFont>> copies_;
  std::vector<const ImFont*> from_;  // the fonts copied, baked ones then the monospace
  ui::Fonts fonts_;
  app::theme::Look look_;
  ui::Zoom zoom_;
};

// Places the piece labels of a layout over its plan.
using PlacePieces = std::function<std::shared_ptr<const report::seams::PieceMarks>(
    const plan::Plan&, const layout::Layout&)>;

// The placing a run of the plan at `plan_revision` takes with it, with the key its labels will
// be for once the run's layout (for editor revision `layout_revision`) is on show: none unless
// the canvas last placed labels for that plan revision. `text` is kept for the next run while it
// still measures as the fonts, look and the last placing's zoom do.
struct PiecesRun {
  PiecesOf key;
  std::vector<std::pair<plan::View, plan::View>> symbols;
  PlacePieces place;
};
std::optional<PiecesRun> pieces_run(const Caches& caches, std::uint64_t plan_revision,
                                    std::uint64_t layout_revision, const ui::Fonts& fonts,
                                    const app::theme::Look& look,
                                    std::shared_ptr<const TextCopy>& text);

}  // namespace grimsell
