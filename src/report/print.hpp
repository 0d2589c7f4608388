// Printing a job. `print_set_shop` is the one entry the job window calls to print, to save the
// set as a PDF and to fill the work-order preview: it lays the carpet out again and chooses
// which of three documents the job gets. The full printed set (work order, room plan, seam plan,
// cut plans, measure sheet) is for a job with carpet pieces; a job without any, whose carpet is
// switched off or whose plan keeps rooms off carpet, gets the no-carpet set (work order and room
// plan); "Room plan only", and a job with nothing to lay, get the room plan document.
//
// Every document is built whole or not at all: all its pages' contents are prepared first, the
// pages are counted, then drawn in print order on the calling thread's page record, and the
// first sentence from any step ends the print with no PDF. The job, the plan and the layout are
// only read. Only the carpet layout search inside `print_set_shop` runs on other threads.
//
// Each document is drawn `_on` a given `Press`: `print_set_shop` hands in the cairo writer with
// the paper look and the fonts it loaded, and a test the recording writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "layout/rolls.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/plan.hpp"
#include "report/page.hpp"
#include "report/pattern.hpp"
#include "report/pdf.hpp"
#include "solve/records.hpp"

namespace report {

// Lays the job's carpet out again and builds the document that the page choice and the job call
// for (`draw::choose`): the chosen builder's set, or its sentence unchanged. Every page prints
// the room names cut to fit paper (`draw::names_fitted`); the job and its plan keep theirs. An
// empty head prints no shop heading. The setting values go to the carpet layout, here and in the
// seam plan's re-layouts.
std::expected<PrintSet, std::string> print_set_shop(
    const job::Job& job, const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
    plan::draw::Mode mode, std::string_view date, Pages pages, const job::settings::Values& values,
    const std::shared_ptr<const Picture>& sheet, const std::optional<ShopHead>& head);

namespace draw {

struct Look;
class Fonts;

// What a document is drawn with: the paper look and fonts loaded for it, and the writer.
struct Press {
  const Look* look = nullptr;
  Fonts* fonts = nullptr;
  pdf::Document* document = nullptr;
};

// Loads the paper look for the job and plan and the report fonts, opens the cairo writer and
// builds the document on them; the look's or the fonts' sentence when either won't load.
std::expected<PrintSet, std::string> pressed(
    const job::Job& job, const plan::Plan& plan,
    const std::function<std::expected<PrintSet, std::string>(const Press&)>& build);

// The documents a job can print as.
enum class Doc : std::uint8_t {
  room_plan_only,  // "Room plan only": the room plan with the pattern grid, never the sheet
  full,            // some room of the merged layout has a carpet piece
  no_carpet,       // no carpet piece; carpet switched off or some room kept off carpet
  room_plan,       // nothing to lay and nothing kept off: the room plan without the pattern
                   // grid, with the measure sheet
};

// Which document the job gets: the first rule that holds, in the order of `Doc`.
Doc choose(Pages pages, const layout::Layout& merged, const plan::Plan& plan);

// The widest a room name prints, in the plan's room-name type: three inches. A name is cut
// there with "…" on every page, so that no name pushes a drawing or a figure off its page.
inline constexpr float name_most = 288.0f;

// The plan with every room name that doesn't fit `name_most` cut to fit it.
plan::Plan names_fitted(const Look& look, Fonts& fonts, const plan::Plan& plan);

// The full printed set of a job with carpet pieces: the work order, the room plan pages, the
// seam plan, each roll's cut plan and the measure sheet when one is given.
std::expected<PrintSet, std::string> print_set_on(
    const Press& press, const job::Job& job, const plan::Plan& plan,
    const layout::rolls::Rolls& rolls, const std::vector<solve::SolvedFlight>& flights,
    const job::settings::Values& values, plan::draw::Mode mode, std::string_view date,
    const std::shared_ptr<const Picture>& sheet, const std::optional<ShopHead>& head);

// The set of a job without carpet pieces: the work order (with what to order for the hard
// surfaces), the room plan pages and the measure sheet when one is given.
std::expected<PrintSet, std::string> no_carpet_set_on(const Press& press, const job::Job& job,
                                                      const plan::Plan& plan,
                                                      const layout::Layout& merged,
                                                      plan::draw::Mode mode, std::string_view date,
                                                      const std::shared_ptr<const Picture>& sheet,
                                                      const std::optional<ShopHead>& head);

// The room plan document: the room plan pages, then the measure sheet when one is given. It has
// no page-count check: it is what a miscounted set tells the user to print instead.
std::expected<PrintSet, std::string> room_plan_doc_on(
    const Press& press, const job::Job& job, const plan::Plan& plan, plan::draw::Mode mode,
    std::string_view date, const std::optional<pattern::PatternGrid>& grid,
    const std::shared_ptr<const Picture>& sheet, const std::optional<ShopHead>& head);

// The metadata every printed document carries: its title and description, the creator words
// of the printing date and the edition's producer words.
pdf::Metadata metadata_of(std::string title, std::string description, std::string_view date);

struct RoomPrep;
struct SeamPrep;
struct Ctx;

// The shop heading the kit prints: none for a head with nothing in it.
const ShopHead* shop_of(const std::optional<ShopHead>& head);

// The room sheets' scale words for a document's description, joined by ", ".
std::string sheet_fits(const std::vector<RoomPrep>& sheets);

// The smallest scale the room plan pages are drawn at, the first page's on a tie; none without
// pages. The seam plan is not drawn smaller where it fits.
std::optional<Fit> least_scale(const std::vector<RoomPrep>& sheets);

// The description with ", Measure sheet" appended when a measure sheet prints.
std::string with_sheet(std::string description, const std::shared_ptr<const Picture>& sheet);

// "1 piece", else "{} pieces": the pieces cut over all the layout's drops.
std::string pieces_words(const layout::Layout& merged);

// The seam plan page (seam_page.cpp): the title block with the pieces cut, the seam drawing's
// layers clipped to the drawing area (floors, tints, the rest of the plan, seams, lay arrows,
// seam dimension lines with their ticks, leaders, cleared boxes, labels, check badges), the
// compass and the footer with the seam plan's scale. Fails only when the page can't start.
std::expected<Page, std::string> seam_page(Ctx& ctx, pdf::Document& document, const job::Job& job,
                                           std::string_view paper_title, std::string_view date,
                                           const layout::Layout& merged, const SeamPrep& prep,
                                           std::size_t page_number, std::size_t total);
// The seam plan page numbered `first`, then the pages of their own its note lines go on over,
// each with the same title block, titled "Seam plan (continued), page N", its lines at the top
// and the footer's bottom line alone; stops at the first page that fails.
std::expected<std::vector<Page>, std::string> seam_pages(
    Ctx& ctx, pdf::Document& document, const job::Job& job, std::string_view paper_title,
    std::string_view date, const layout::Layout& merged, const SeamPrep& prep, std::size_t first,
    std::size_t total);
// How many pages the seam plan prints as, those its notes go on over included.
std::size_t seam_page_count(const SeamPrep& prep);

// "The PDF came out wrong (7 pages drawn, 8 counted). Try Room plan only."
std::string miscounted(std::size_t drawn, std::size_t counted);

// The pages of one document as they are drawn. Each step adds its pages or its sentence; after
// the first sentence nothing more is added. `finish` compares the pages drawn with the count,
// when there is one, before the writer finishes, so a miscounted set never becomes a file.
class Bound {
public:
  explicit Bound(pdf::Document& document, std::size_t expected = 0);
  bool failed() const { return failure_.has_value(); }
  std::size_t drawn() const { return pages_.size(); }
  // False once a step has failed, so the caller can stop drawing.
  bool add(std::expected<Page, std::string> page);
  bool add(std::expected<std::vector<Page>, std::string> pages);
  std::expected<PrintSet, std::string> finish(std::optional<std::size_t> counted);

private:
  pdf::Document* document_;
  std::vector<Page> pages_;
  std::optional<std::string> failure_;
};

}  // namespace draw
}  // namespace report
