// The records a printed set is handed back in: which pages print (`Pages`), the finished set
// (`PrintSet`: the PDF bytes and one preview record per page), the record of one finished page
// (`Page`, filled by the page kit as the page ends), a cut plan figure as the preview keeps it
// (`Stretch`), the shop's heading on printed pages (`ShopHead`) and the one sentence that stands
// for every failure of the PDF writer (`draw::pdf_error`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/fit.hpp"
#include "report/track.hpp"
#include "units/length.hpp"

namespace report {

// Which pages print, as chosen in the work-order view; a job window starts with All.
enum class Pages : std::uint8_t {
  All = 0,           // the set the print rules choose
  RoomPlanOnly = 1,  // only the room plan document, without the measure sheet
};
// "All pages", "Room plan only".
std::string_view words(Pages pages);

// One drop's figure on a cut plan page, kept for the preview.
struct Stretch {
  std::size_t drop = 0;    // the drop's number
  std::size_t window = 0;  // the window's index over the roll
  units::Length from{};    // the part of the drop the window shows
  units::Length to{};
  std::int64_t x = 0;  // the bracket, in whole px
  std::int64_t top = 0;
  std::int64_t bottom = 0;
  std::size_t text_index = 0;  // the figure's text among the page's texts
  bool starts = false;         // the drop starts in this window (its figure is printed)
  friend bool operator==(const Stretch&, const Stretch&) = default;
};

// One finished page as the print preview keeps it.
struct Page {
  std::optional<draw::WholeBox> inked{};  // covers all ink; none when nothing left ink
  std::vector<std::string> texts{};       // every text drawn, in drawing order
  std::vector<draw::WholeBox> text_boxes{};
  std::vector<std::vector<draw::WholeV>> lines{};  // every polyline `line` drew
  std::vector<Op> ops{};                           // the preview repaints the page from these
  std::vector<Swatch> swatches{};  // the page kind's own legend kinds that were marked, in order
  std::vector<Swatch> legend{};    // what the footer's legend showed
  std::string title{};             // fixed words naming the page kind
  bool landscape = false;
  std::vector<Stretch> stretches{};  // the figures of a cut plan page; empty elsewhere

  Page();
  Page(const Page&);
  Page(Page&&) noexcept;
  Page& operator=(const Page&);
  Page& operator=(Page&&) noexcept;
  ~Page();
  friend bool operator==(const Page&, const Page&);
};

// The printed set: the finished PDF and one record per PDF page, in the same order.
struct PrintSet {
  std::vector<std::uint8_t> pdf{};
  std::vector<Page> pages{};
  friend bool operator==(const PrintSet&, const PrintSet&) = default;
};

// The shop's heading block on printed pages. The job window builds it from the shop's details
// with every text already trimmed; the operations here trim again, so a head built by hand
// behaves the same.
struct ShopHead {
  std::string name{};
  std::string phone{};
  std::string address{};
  std::string web{};
  std::shared_ptr<const Picture> logo{};

  // The trimmed phone, address and web lines that aren't empty, in that order.
  std::vector<std::string> lines() const;
  // Nothing to print: a blank name, no lines and no logo.
  bool is_empty() const;
  friend bool operator==(const ShopHead&, const ShopHead&) = default;
};

namespace draw {

// What the user reads for any failure of the PDF writer; the writer's own words are dropped.
std::string pdf_error();

// The scale words of the room sheets prepared for print, in page order, joined by ", ", for the
// PDF's description. The caller passes each prepared sheet's scale.
std::string room_fits(std::span<const Fit> fits);

}  // namespace draw
}  // namespace report
