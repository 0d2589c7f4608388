/*
 * Measures plan texts in points and packs what another thread needs to place piece labels.
 * pieces_run starts from the canvas's last placing in the caches, reuses or remakes a TextCopy,
 * and returns a callable that owns all it captured. TextCopy measures by handing its own fonts and
 * look to CanvasMeasurer, so both give sizes by the same path.
 */
#include "grimsell/canvas/pieces_ahead.hpp"

#include "grimsell/ui/text.hpp"
#include "layout/records.hpp"
#include "plan/plan.hpp"
#include "report/piece_marks.hpp"

#include <algorithm>
#include <utility>

namespace grimsell {

plan::draw::TextSize CanvasMeasurer::operator()(std::string_view text,
                                                const plan::draw::TextLook& how) const {
  const app::theme::LayoutJob job = app::theme::Look::text_job(look, text, how, {});
  const ImVec2 size = ui::measure(fonts, job, zoom);
  // The measure is in pixels; zoom.pt brings it back to points before text_size makes the final
  // size.
  return app::theme::Look::text_size(look, how, zoom.pt(size.x), zoom.pt(size.y));
}

// A font measures from its own tables alone; the copy owns copies of them (its pointers into the
// atlas are never followed by a measure).
TextCopy::TextCopy(const ui::Fonts& fonts, const app::theme::Look& look, ui::Zoom zoom)
    : from_(fonts.every_font()), fonts_(fonts), look_(look), zoom_(zoom) {
  // One slot for each entry of from_. Baked sizes that share a font find the same slot, so it is
  // copied once and they all point at that copy.
  copies_.resize(from_.size());
  const auto copy = [this](ImFont*& font) {
    if (!font) return;
    const auto i = static_cast<std::size_t>(std::ranges::find(from_, font) - from_.begin());
    if (!copies_[i]) copies_[i] = std::make_unique<ImFont>(*font);
    font = copies_[i].get();
  };
  for (ui::Baked& b : fonts_.baked) copy(b.font);
  copy(fonts_.monospace);
}

// Fonts are compared by the addresses of the originals, which is why from_ keeps those and not the
// copies.
bool TextCopy::of(const ui::Fonts& fonts, const app::theme::Look& look, ui::Zoom zoom) const {
  return zoom == zoom_ && fonts.every_font() == from_ && look == look_;
}

plan::draw::TextSize TextCopy::operator()(std::string_view text,
                                          const plan::draw::TextLook& how) const {
  return CanvasMeasurer{fonts_, look_, zoom_}(text, how);
}

std::optional<PiecesRun> pieces_run(const Caches& caches, std::uint64_t plan_revision,
                                    std::uint64_t layout_revision, const ui::Fonts& fonts,
                                    const app::theme::Look& look,
                                    std::shared_ptr<const TextCopy>& text) {
  if (!caches.pieces_made || caches.pieces_made->key.revision != plan_revision) return std::nullopt;
  const PiecesMade& made = *caches.pieces_made;
  // A stale copy is replaced, not altered, as an earlier run may still hold it.
  if (!text || !text->of(fonts, look, made.text_zoom))
    text = std::make_shared<const TextCopy>(fonts, look, made.text_zoom);
  PiecesRun run{made.key, made.symbols, {}};
  // The rest of the key stays that of the last placing; only the layout moves on to the one being
  // made.
  run.key.layout = layout_revision;
  const Fraction zoom = made.key.zoom;
  // Captured by value: the shared pointer keeps the measurer alive for as long as the callable,
  // even after the caller's text is replaced.
  run.place = [text = text, zoom, symbols = made.symbols](const plan::Plan& plan,
                                                          const layout::Layout& cuts) {
    const report::seams::Look look{plan::draw::Measure(*text), zoom.first, zoom.second,
                                   plan::draw::Setup::screen()};
    return std::make_shared<const report::seams::PieceMarks>(
        report::seams::piece_marks_around(plan, cuts, look, std::nullopt, symbols));
  };
  return run;
}

}  // namespace grimsell
