// The cut plan of one carpet roll: the roll drawn to scale in windows (stretches of the roll)
// standing side by side, with every drop, its pieces, labels, waste and gaps. `Ctx::cut_prep`
// prepares a roll once a print (the notes, legend and head line, the scale and how the windows are
// dealt onto pages); `Ctx::cut_page` draws one page of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/ctx.hpp"
#include "report/fit.hpp"
#include "report/frame.hpp"
#include "units/length.hpp"

namespace report::draw {

// One page of a roll: its windows, each the window's index over the roll (counted from 0 in
// roll order across all pages) and the stretch (start, end) along the roll it shows.
struct CutPage {
  std::vector<std::pair<std::size_t, std::pair<units::Length, units::Length>>> windows{};
  // The note lines this page prints in place of its frame's, when the roll's sizes note names
  // cuts that other pages draw: its own cuts' sizes alone, in the room the whole note keeps.
  std::optional<std::vector<std::string>> notes{};
  // The page's own frame when its notes keep less room than the roll's whole note: its content
  // box runs down to the notes it prints, and its windows are as long as that box takes.
  std::optional<PageFrame> frame{};
  friend bool operator==(const CutPage&, const CutPage&) = default;
};

// A fitting of the roll onto pages.
struct CutFitted {
  PageFrame frame{};  // its content box moved 16 down and `slack` - 16 taller
  std::vector<CutPage> pages{};
  std::int64_t inches = 96;   // 1 inch of paper is this many inches of floor
  float label_column = 0.0f;  // kept free right of each window for the drop figures
  float slack = 16.0f;
  friend bool operator==(const CutFitted&, const CutFitted&) = default;
};

// The prepared cut plan of one roll.
struct CutPrep {
  Fit fit{};
  PageFrame frame{};
  std::vector<CutPage> pages{};
  std::string head{};  // "{roll title} · {scale words}", the footer's head line
  std::optional<std::string> name{};
  std::size_t windows = 0;  // over all pages
  float scale = 0.0f;       // page px a sixteenth of an inch
  float label_column = 0.0f;
  float slack = 0.0f;
  friend bool operator==(const CutPrep&, const CutPrep&) = default;
};

// What the print set tells a cut plan page: the roll's waste words, when there are any, and the
// job heading for the page top.
struct CutHead {
  std::optional<std::string> waste{};
  Heading heading{};
};

// px a sixteenth at 1 inch = `inches` inches.
float cut_scale(std::int64_t inches);

// "12'0 roll", or "{name}: 12'0 roll".
std::string roll_title(units::Length width, const std::optional<std::string>& name);

}  // namespace report::draw
