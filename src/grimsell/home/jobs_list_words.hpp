// The home list's rules that need no drawing: which rows a search shows and in what order, the
// two groups, the counts of the top bar and the status line, the words of the list's bodies, the
// columns of a group table for its width, a row's height and the tip a pointer on it gets, and
// where the step bar's segments and the legend's items go. All lengths are points.
#pragma once

#include "app/home_row.hpp"
#include "app/progress.hpp"
#include "app/view.hpp"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::home {

using RowRefs = std::vector<const app::jobs::JobRow*>;

// The rows the search finds, those that need the user first, each part in list order. No row is
// copied.
RowRefs display_order(std::span<const app::jobs::JobRow> rows, std::string_view search);

// One group of the list: its heading and its rows in display order.
struct JobGroup {
  std::string_view heading;
  RowRefs rows;
};
// "Needs you", then "With someone else", each only when it has a row.
std::vector<JobGroup> groups_of(const RowRefs& shown);

// Whether the list holds jobs and none of them is a picked one that opens (New job leads then).
bool nothing_to_open(std::span<const app::jobs::JobRow> rows,
                     const std::optional<std::filesystem::path>& picked);
// The rows, whatever the search, with something to look at or numbers that don't add up.
std::size_t to_look_at(std::span<const app::jobs::JobRow> rows);

// "{} of {} jobs".
std::string shown_count(std::size_t shown, std::size_t total);
// "job" for one, else "jobs".
std::string_view jobs_word(std::size_t count);
// The line for a search that shows no job, with the search trimmed.
std::string no_match_words(std::string_view search);
// "Vandrel Pro {} is out."
std::string update_words(std::string_view version);
// "Normal", "Large" or "Larger".
std::string_view size_name(app::shop::TextSize size);
// The search field's width for the bar's available width.
float search_width(float available);

inline constexpr std::string_view foot_words = "Drop a job file (.json) here to open it.";
inline constexpr std::string_view picked_tip =
    "Square: the job you picked. Its preview is at the right; Enter opens it.";
inline constexpr std::string_view row_tip_plain =
    "Click to see this job here; double-click to open it (Enter)";

// A legend item's name and tip, in the order drawn.
struct LegendItem {
  std::string_view name;
  std::string_view tip;
  float extra = 0;  // what the item takes beyond its name's width
};
extern const std::array<LegendItem, 3> legend_items;
// Where the legend's items start for names `widths` wide, right-aligned at `right`; none when the
// legend would start less than 24 right of `heading_end`.
std::optional<std::array<float, 3>> legend_starts(std::span<const float, 3> widths,
                                                  float heading_end, float right);

// A group table's columns for its width, from its left edge.
struct Columns {
  float width = 0;
  float job = 40;
  float step = 0;        // J
  float next = 0;        // "What happens next"
  float next_width = 0;  // N
  bool narrow = false;
  float measured = 0;
  float carpet_right = 0;
};
Columns columns_of(float width);

// A row's height for its next-step words `words_high`.
float row_height(const Columns& columns, float words_high, float row_h);
// The row's anchor from its top: the line its pieces centre on.
float row_anchor(const Columns& columns, float top, float height);

// Where the pointer is on a row, from the row's left edge and its anchor.
struct RowPoint {
  float dx = 0;
  float dy = 0;
};
// The tip of a row for a pointer there.
std::string row_tip(const app::jobs::JobRow& row, bool picked, const Columns& columns, RowPoint at);

// A row's title and the line under it, as the list and the preview show them: a file that won't
// open is "Can't open this job" over its file name (the row itself keeps its stem as its title,
// which the search and the delete question read); any other row, its name over its area words.
struct RowName {
  std::string name;
  std::optional<std::string> area;
  friend bool operator==(const RowName&, const RowName&) = default;
};
RowName row_name(const app::jobs::JobRow& row);

// Whether the row shows the red dot.
bool red_dot(const app::progress::Facts& facts);

// The step bar's segment `i` (0 to 4) from the bar's left edge: its left and right.
struct Segment {
  float left = 0;
  float right = 0;
};
Segment segment(std::size_t i);

}  // namespace grimsell::home
