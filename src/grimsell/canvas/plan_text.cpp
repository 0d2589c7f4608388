/*
 * Lays out one text, measures it and has the look turn the measure into the size the drawing is
 * told.
 */
#include "grimsell/canvas/plan_text.hpp"

#include "grimsell/ui/text.hpp"
#include "plan/draw/draw_items.hpp"

namespace grimsell {

std::pair<std::int64_t, std::int64_t> plan_text_size(const ui::Fonts& fonts,
                                                     const app::theme::Look& look,
                                                     std::string_view text,
                                                     const plan::draw::TextLook& text_look,
                                                     ui::Zoom zoom) {
  const app::theme::LayoutJob job =
      app::theme::Look::text_job(look, text, text_look, app::theme::Rgba{});
  const ImVec2 size = ui::measure(fonts, job, zoom);
  // Passed on in pixels, unlike CanvasMeasurer, which converts to points first. An upright text
  // 40.3 wide comes back as 41.
  return app::theme::Look::text_size(look, text_look, size.x, size.y);
}

}  // namespace grimsell
