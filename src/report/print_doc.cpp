// What every printed document shares: its metadata, the page-count sentence and the binding of
// the drawn pages into one set.
#include <fmt/format.h>

#include <utility>

#include "report/about.hpp"
#include "report/fonts.hpp"
#include "report/look.hpp"
#include "report/print.hpp"
#include "report/room_prep.hpp"

namespace report::draw {

pdf::Metadata metadata_of(std::string title, std::string description, std::string_view date) {
  return pdf::Metadata{std::move(title), std::move(description), about::creator(date),
                       about::producer()};
}

// Press holds bare pointers to the look, fonts and document, which are all locals here, so they
// are valid only while build runs and nothing it returns may keep them. A look or fonts that won't
// load ends the call before a document is made.
std::expected<PrintSet, std::string> pressed(
    const job::Job& job, const plan::Plan& plan,
    const std::function<std::expected<PrintSet, std::string>(const Press&)>& build) {
  std::expected<Look, std::string> look = Look::load(job, plan);
  if (!look) return std::unexpected(look.error());
  std::expected<Fonts, std::string> fonts = Fonts::load();
  if (!fonts) return std::unexpected(fonts.error());
  std::unique_ptr<pdf::Document> document = pdf::cairo_document();
  return build(Press{&*look, &*fonts, document.get()});
}

// Null both for no head and for an empty one. Otherwise the pointer is into the caller's optional,
// which must outlive its use.
const ShopHead* shop_of(const std::optional<ShopHead>& head) {
  return head && !head->is_empty() ? &*head : nullptr;
}

std::string sheet_fits(const std::vector<RoomPrep>& sheets) {
  std::vector<Fit> fits;
  fits.reserve(sheets.size());
  for (const RoomPrep& sheet : sheets) fits.push_back(sheet.fit.fit);
  return room_fits(fits);
}

std::optional<Fit> least_scale(const std::vector<RoomPrep>& sheets) {
  std::optional<Fit> least;
  for (const RoomPrep& sheet : sheets) {
    const auto [num, den] = scale_of(sheet.fit.fit);
    const auto [least_num, least_den] = least ? scale_of(*least) : Size{num, den};
    // Compares num/den as fractions by cross-multiplying, in 128 bits to give the products room:
    // 1/24 against a least of 1/16 gives 16 < 24, so 1/24 takes over. A tie keeps the earlier
    // sheet's fit, and no sheets give nullopt.
    if (!least || static_cast<__int128>(num) * least_den < static_cast<__int128>(least_num) * den)
      least = sheet.fit.fit;
  }
  return least;
}

std::string with_sheet(std::string description, const std::shared_ptr<const Picture>& sheet) {
  return sheet ? fmt::format("{}, {}", description, "Measure sheet") : description;
}

std::string miscounted(std::size_t drawn, std::size_t counted) {
  return fmt::format("The PDF came out wrong ({} pages drawn, {} counted). Try Room plan only.",
                     drawn, counted);
}

Bound::Bound(pdf::Document& document, std::size_t expected) : document_(&document) {
  // Only sets capacity; the page count is checked in finish, against the number passed there.
  pages_.reserve(expected);
}

bool Bound::add(std::expected<Page, std::string> page) {
  // The first failure sticks: later pages are refused, so finish reports the error that came
  // first.
  if (failure_) return false;
  if (!page) {
    failure_ = std::move(page.error());
    return false;
  }
  pages_.push_back(std::move(*page));
  return true;
}

bool Bound::add(std::expected<std::vector<Page>, std::string> pages) {
  if (failure_) return false;
  if (!pages) {
    failure_ = std::move(pages.error());
    return false;
  }
  for (Page& page : *pages) pages_.push_back(std::move(page));
  return true;
}

std::expected<PrintSet, std::string> Bound::finish(std::optional<std::size_t> counted) {
  if (failure_) return std::unexpected(*failure_);
  // Checked before the document is finished, because the pages already carry "Page 2 of 7" style
  // numbers from the count. Nullopt skips the check.
  if (counted && pages_.size() != *counted)
    return std::unexpected(miscounted(pages_.size(), *counted));
  std::expected<std::vector<std::uint8_t>, pdf::Fault> bytes = document_->finish();
  if (!bytes) return std::unexpected(pdf_error());
  // Moves the pages out, so finish is good for one call.
  return PrintSet{std::move(*bytes), std::move(pages_)};
}

}  // namespace report::draw
