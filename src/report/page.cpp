/*
 * Turns the page choice, the shop heading and the sheets' scales into printed words, and holds the
 * copying and comparing of `Page`.
 */
#include "report/page.hpp"

#include "report/picture.hpp"
#include "units/text.hpp"

namespace report {

std::string_view words(Pages pages) {
  switch (pages) {
  case Pages::All: return "All pages";
  case Pages::RoomPlanOnly: return "Room plan only";
  }
  // Reached only by a value outside the enum, such as one cast from a stored number.
  return "All pages";
}

Page::Page() = default;
Page::Page(const Page&) = default;
Page::Page(Page&&) noexcept = default;
Page& Page::operator=(const Page&) = default;
Page& Page::operator=(Page&&) noexcept = default;
Page::~Page() = default;

// Written out by hand: a field added to `Page` must be added here too, or pages that differ only
// in it compare equal.
bool operator==(const Page& a, const Page& b) {
  return a.inked == b.inked && a.texts == b.texts && a.text_boxes == b.text_boxes &&
         a.lines == b.lines && a.ops == b.ops && a.swatches == b.swatches && a.legend == b.legend &&
         a.title == b.title && a.landscape == b.landscape && a.stretches == b.stretches;
}

std::vector<std::string> ShopHead::lines() const {
  std::vector<std::string> out;
  for (const std::string* s : {&phone, &address, &web}) {
    std::string_view t = units::text::trim(*s);
    if (!t.empty()) out.emplace_back(t);
  }
  return out;
}

// Goes through `lines()`, so a phone of only spaces still counts as empty.
bool ShopHead::is_empty() const {
  return units::text::trim(name).empty() && lines().empty() && !logo;
}

namespace draw {

std::string pdf_error() { return "The PDF couldn't be made: a font or drawing in it failed."; }

std::string room_fits(std::span<const Fit> fits) {
  std::string out;
  for (const Fit& fit : fits) {
    if (!out.empty()) out += ", ";
    out += fit.text();
  }
  return out;
}

}  // namespace draw
}  // namespace report
