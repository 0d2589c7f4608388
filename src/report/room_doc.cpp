// The two smaller documents: the set of a job without carpet pieces (work order and room plan)
// and the room plan document that "Room plan only" prints.
#include <fmt/format.h>

#include <utility>

#include "report/about.hpp"
#include "report/ctx.hpp"
#include "report/print.hpp"
#include "report/room_prep.hpp"
#include "report/summary.hpp"
#include "report/wo.hpp"
#include "report/words.hpp"

namespace report::draw {

// Both functions run the same course: prepare the room sheets, work out the page total before
// anything is drawn, set the metadata, then draw the pages in reading order on press.document.
// Each result goes through a Bound, which takes the pages and keeps the first error, so a failure
// in any step comes back from finish. The no-carpet set puts its work order pages in front and
// hands its total to finish to be checked against the pages drawn.
std::expected<PrintSet, std::string> no_carpet_set_on(const Press& press, const job::Job& job,
                                                      const plan::Plan& plan,
                                                      const layout::Layout& merged,
                                                      plan::draw::Mode mode, std::string_view date,
                                                      const std::shared_ptr<const Picture>& sheet,
                                                      const std::optional<ShopHead>& head) {
  Ctx ctx{press.look, press.fonts, std::string(date), shop_of(head)};
  const std::string title = paper_title(job);
  const std::vector<RoomPrep> sheets = room_prep(ctx, job, plan, mode, std::nullopt);
  const summary::Summary summary =
      summary::summary_on(job, plan, merged, date, job.layout ? job.layout->product() : nullptr);
  const WoPrep wo = wo_prep(ctx, summary);
  // A work order too long to print ends the set before anything is drawn.
  if (wo.cut_short) return std::unexpected(too_long());
  // Each page prints this total, so it has to be known before the first page is drawn. With 2 work
  // order pages, 3 room pages and a sheet, n is 6: the room pages start at 3 and the sheet is page
  // 6.
  const std::size_t n = wo.pages.size() + room_page_count(sheets) + (sheet ? 1 : 0);

  pdf::Document& document = *press.document;
  document.set_metadata(metadata_of(fmt::format("{} printout {}", about::edition, title),
                                    with_sheet(fmt::format("{}, {} ({}), no carpet", "Work order",
                                                           "Room plan", sheet_fits(sheets)),
                                               sheet),
                                    date));
  const Heading heading{&job, title, std::string(date)};
  Bound bound(document, n);
  for (std::size_t i = 0; i < wo.pages.size(); ++i) {
    // add answers false once a page has failed, which ends the loop; the error stays in bound
    // until finish.
    if (!bound.add(wo_page(ctx, document, heading, summary, wo, i,
                           fmt::format("Page {} of {}", i + 1, n))))
      break;
  }
  // The argument of add is evaluated before add can turn it down, so without this test the room
  // pages would still be drawn after a failure.
  if (!bound.failed())
    bound.add(ctx.room_pages(document, job, plan, sheets, wo.pages.size() + 1, n, title, date));
  if (sheet && !bound.failed())
    bound.add(ctx.sheet_page(document, heading, sheet, n, fmt::format("Page {} of {}", n, n)));
  return bound.finish(n);
}

std::expected<PrintSet, std::string> room_plan_doc_on(
    const Press& press, const job::Job& job, const plan::Plan& plan, plan::draw::Mode mode,
    std::string_view date, const std::optional<pattern::PatternGrid>& grid,
    const std::shared_ptr<const Picture>& sheet, const std::optional<ShopHead>& head) {
  Ctx ctx{press.look, press.fonts, std::string(date), shop_of(head)};
  const std::vector<RoomPrep> sheets = room_prep(ctx, job, plan, mode, grid);
  const std::string title = paper_title(job);
  pdf::Document& document = *press.document;
  document.set_metadata(metadata_of(fmt::format("{} room plan {}", about::edition, title),
                                    with_sheet(sheet_fits(sheets), sheet), date));
  // No work order here, so the room pages start at 1 and the sheet, if there is one, takes number
  // n.
  const std::size_t n = room_page_count(sheets) + (sheet ? 1 : 0);
  Bound bound(document, n);
  bound.add(ctx.room_pages(document, job, plan, sheets, 1, n, title, date));
  if (sheet && !bound.failed()) {
    const Heading heading{&job, title, std::string(date)};
    bound.add(ctx.sheet_page(document, heading, sheet, n, fmt::format("Page {} of {}", n, n)));
  }
  // This is the document a miscounted set sends the user to, so it never refuses on counts.
  return bound.finish(std::nullopt);
}

}  // namespace report::draw
