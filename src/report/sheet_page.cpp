/*
 * Draws one page that holds a photographed sheet as large as it fits. The picture's shape picks
 * the orientation, and that sets the frame before the page is started. Title, picture and footer
 * are then drawn under one shared scale, and the finished page is returned. A failed start or
 * picture returns a message instead of a page.
 */
#include "report/sheet_page.hpp"

#include <fmt/format.h>

#include "report/ctx.hpp"
#include "report/primitives.hpp"
#include "report/words.hpp"

namespace report::draw {

namespace {

std::int64_t sheet_page_area_of(const Area& a) {
  // Both sides are at most the box's, so the product can't overflow.
  return a.width * a.height;
}

}  // namespace

// A 2000 by 1000 picture fits the upright box as 744 by 372, area 276768, and the sideways one as
// 984 by 492, area 484128, so the page turns.
SheetFit sheet_fit(PixelSize size) {
  const Area upright = fit_in({36, 134, 744, 848}, size);
  const Area sideways = fit_in({36, 134, 984, 608}, size);
  if (sheet_page_area_of(sideways) > sheet_page_area_of(upright)) return {true, sideways};
  return {false, upright};
}

std::expected<Page, std::string> Ctx::sheet_page(pdf::Document& document, const Heading& heading,
                                                 const std::shared_ptr<const Picture>& picture,
                                                 std::size_t page_number, std::string_view label) {
  // Without a picture a square stands in, which gives an upright page; the call still fails
  // further down, where the picture would be drawn.
  const SheetFit fit = sheet_fit(picture ? picture->size : PixelSize{1, 1});
  const PageFrame frame = page_frame_with(fit.landscape, {}, {}, {}, std::nullopt, false);
  std::expected<pdf::Surface*, std::string> started =
      start(document, frame.page_width, frame.page_height);
  if (!started) return std::unexpected(started.error());
  pdf::Surface& surface = **started;
  // The layout is in px at 96 to the inch and the PDF counts 72 points to the inch, hence 0.75.
  // Both ways out below must pop this.
  surface.push_transform(pdf::Transform::scale(0.75f, 0.75f));

  const std::string sub = heading.job ? paper_sub(*heading.job, heading.date, true) : "";
  title_block_in(surface, fmt::format("Measure sheet, page {}", page_number), heading.paper_title,
                 frame.page_width, 0.0f, sub, 0.0f, 0.0f);

  std::expected<void, std::string> drawn =
      picture
          ? draw::picture(surface, picture,
                          {static_cast<float>(fit.box.x), static_cast<float>(fit.box.y),
                           static_cast<float>(fit.box.width), static_cast<float>(fit.box.height)})
          : std::unexpected("The PDF couldn't be made: the measure sheet's picture failed.");
  if (!drawn) {
    // The page is given up: the set stops with this message, and nothing of the page's record
    // may leak into the next page drawn on this thread.
    surface.pop_transform();
    TRACK.clear();
    fonts->texts.clear();
    fonts->boxes.clear();
    return std::unexpected(drawn.error());
  }

  // The footer is laid out in px too, so it has to come before the pop.
  page_footer(surface, frame, std::nullopt, std::nullopt, label);
  surface.pop_transform();
  document.end_page();
  return done("Measure sheet", frame.page_width, frame.page_height);
}

}  // namespace report::draw
