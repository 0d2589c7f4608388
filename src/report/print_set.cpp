// The full printed set of a job with carpet pieces: the work order, the room plan pages, the seam
// plan, each roll's cut plan and the measure sheet, prepared whole before the first page.
#include <fmt/format.h>

#include <utility>

#include "report/about.hpp"
#include "report/ctx.hpp"
#include "report/cut.hpp"
#include "report/cut_plan.hpp"
#include "report/legend.hpp"
#include "report/print.hpp"
#include "report/room_prep.hpp"
#include "report/seam_prep.hpp"
#include "report/summary.hpp"
#include "report/wo.hpp"
#include "report/words.hpp"

namespace report::draw {

namespace {

// One roll's cut plan: its name when the drawn rooms use several floor products, the layout it
// cuts and that layout's cut list.
struct CutEntry {
  std::optional<std::string> name;
  const layout::Layout* layout = nullptr;
  cut::CutList list;
};

// The index of the job's first carpet product (sold by the roll, or of no kind), if any.
std::optional<std::size_t> first_carpet(const job::Job& job) {
  if (!job.layout) return std::nullopt;
  const job::Product* p = job.layout->product();
  if (!p) return std::nullopt;
  return static_cast<std::size_t>(p - job.layout->products.data());
}

std::vector<CutEntry> cut_entries(const job::Job& job, const layout::rolls::Rolls& rolls,
                                  bool several) {
  const auto name_of = [&](const layout::rolls::Roll* roll) -> std::optional<std::string> {
    if (!several) return std::nullopt;
    return summary::roll_name(job, roll && roll->product ? roll->product : first_carpet(job));
  };
  std::vector<CutEntry> entries;
  if (rolls.rolls.size() >= 2) {
    for (const layout::rolls::Roll& roll : rolls.rolls)
      entries.push_back({name_of(&roll), &roll.layout, cut::cut_list(roll.layout)});
  } else {
    entries.push_back({name_of(rolls.rolls.empty() ? nullptr : &rolls.rolls.front()), &rolls.merged,
                       cut::cut_list(rolls.merged)});
  }
  return entries;
}

}  // namespace

std::expected<PrintSet, std::string> print_set_on(
    const Press& press, const job::Job& job, const plan::Plan& plan,
    const layout::rolls::Rolls& rolls, const std::vector<solve::SolvedFlight>& flights,
    const job::settings::Values& values, plan::draw::Mode mode, std::string_view date,
    const std::shared_ptr<const Picture>& sheet, const std::optional<ShopHead>& head) {
  Ctx ctx{press.look, press.fonts, std::string(date), shop_of(head)};
  const std::string title = paper_title(job);
  // Held as the optional both preparations take, so neither gets a copy of the grid.
  const std::optional<pattern::PatternGrid> grid =
      pattern::PatternGrid::of(plan, rolls.rolls, job.layout);
  const std::vector<RoomPrep> sheets = room_prep(ctx, job, plan, mode, grid);
  const SeamPrep seam = ctx.seam_prep(job, plan, rolls.merged, flights, job.layout, values, grid,
                                      least_scale(sheets));
  const std::vector<CutEntry> entries = cut_entries(job, rolls, several_products(job, plan));
  std::vector<CutPrep> cuts;
  cuts.reserve(entries.size());
  for (const CutEntry& entry : entries) cuts.push_back(ctx.cut_prep(entry.list, entry.name));
  const summary::Summary summary = summary::summary_of(job, plan, rolls, date);
  const WoPrep wo = wo_prep(ctx, summary);
  // A work order too long to print ends the set before anything is drawn.
  if (wo.cut_short) return std::unexpected(too_long());
  std::size_t n =
      wo.pages.size() + room_page_count(sheets) + seam_page_count(seam) + (sheet ? 1 : 0);
  for (const CutPrep& c : cuts) n += c.pages.size();

  std::string cut_words;
  for (const CutPrep& c : cuts) cut_words += (cut_words.empty() ? "" : ", ") + c.fit.text();
  pdf::Document& document = *press.document;
  document.set_metadata(metadata_of(
      fmt::format("{} printout {}", about::edition, title),
      with_sheet(
          fmt::format("{}, {} ({}), {} ({}), {} ({})", "Work order", "Room plan",
                      sheet_fits(sheets), "Seam plan", seam.fit.fit.text(), "Cut plan", cut_words),
          sheet),
      date));

  const Heading heading{&job, title, std::string(date)};
  Bound bound(document, n);
  for (std::size_t i = 0; i < wo.pages.size() && !bound.failed(); ++i)
    bound.add(
        wo_page(ctx, document, heading, summary, wo, i, fmt::format("Page {} of {}", i + 1, n)));
  if (!bound.failed())
    bound.add(ctx.room_pages(document, job, plan, sheets, wo.pages.size() + 1, n, title, date));
  if (!bound.failed())
    bound.add(seam_pages(ctx, document, job, title, date, rolls.merged, seam,
                         wo.pages.size() + room_page_count(sheets) + 1, n));
  for (std::size_t e = 0; e < entries.size() && !bound.failed(); ++e) {
    const CutHead cut_head{entries[e].layout->waste_text(), heading};
    for (const CutPage& part : cuts[e].pages) {
      if (!bound.add(ctx.cut_page(document, cut_head, entries[e].list, cuts[e], part,
                                  bound.drawn() + 1, n)))
        break;
    }
  }
  if (sheet && !bound.failed()) {
    const std::size_t p = bound.drawn() + 1;
    bound.add(ctx.sheet_page(document, heading, sheet, p, fmt::format("Page {} of {}", p, n)));
  }
  return bound.finish(n);
}

}  // namespace report::draw
