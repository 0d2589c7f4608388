/*
 * Works out the words, order and measures the job list is drawn with, and draws nothing itself.
 * Rows are filtered and split by whether they need the user, and are handed on as pointers into
 * the caller's rows, which must outlive the lists. A table's width becomes a set of column
 * positions, and a row's height, centre line and tips are worked out from it, so they must all get
 * the same Columns.
 */
#include "grimsell/home/jobs_list_words.hpp"

#include "app/edition.hpp"
#include "app/paths.hpp"
#include "grimsell/home/home_rules.hpp"
#include "units/text.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::home {

// Rows keep their given order within each half. groups_of splits by the same test, so its groups,
// read in turn, follow this order.
RowRefs display_order(std::span<const app::jobs::JobRow> rows, std::string_view search) {
  RowRefs first;
  RowRefs second;
  for (const app::jobs::JobRow& row : rows) {
    if (!row.found_by(search)) continue;
    (row.facts.needs_you() ? first : second).push_back(&row);
  }
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::vector<JobGroup> groups_of(const RowRefs& shown) {
  JobGroup mine{"Needs you", {}};
  JobGroup theirs{"With someone else", {}};
  for (const app::jobs::JobRow* row : shown)
    (row->facts.needs_you() ? mine : theirs).rows.push_back(row);
  std::vector<JobGroup> out;
  if (!mine.rows.empty()) out.push_back(std::move(mine));
  if (!theirs.rows.empty()) out.push_back(std::move(theirs));
  return out;
}

// False for an empty list. Otherwise true when no job is picked, when the picked path isn't among
// the rows, or when its row can't be opened.
bool nothing_to_open(std::span<const app::jobs::JobRow> rows,
                     const std::optional<std::filesystem::path>& picked) {
  if (rows.empty()) return false;
  if (!picked) return true;
  return std::none_of(rows.begin(), rows.end(), [&](const app::jobs::JobRow& row) {
    return row.path == *picked && !home_rules::cant_open(row);
  });
}

// Counts jobs, not findings: one with three issues adds 1.
std::size_t to_look_at(std::span<const app::jobs::JobRow> rows) {
  return static_cast<std::size_t>(std::count_if(
      rows.begin(), rows.end(),
      [](const app::jobs::JobRow& row) { return row.facts.issues > 0 || row.facts.problems > 0; }));
}

std::string shown_count(std::size_t shown, std::size_t total) {
  return fmt::format("{} of {} jobs", shown, total);
}

std::string_view jobs_word(std::size_t count) { return count == 1 ? "job" : "jobs"; }

std::string no_match_words(std::string_view search) {
  return fmt::format("No job's last name has \"{}\".", units::text::trim(search));
}

std::string update_words(std::string_view version) {
  return fmt::format("{} {} is out.", app::edition::title(), version);
}

std::string_view size_name(app::shop::TextSize size) {
  switch (size) {
  case app::shop::TextSize::Large: return "Large";
  case app::shop::TextSize::Larger: return "Larger";
  case app::shop::TextSize::Normal: break;
  }
  return "Normal";
}

// 1000 gives 520, 700 gives 340 and 500 gives 220, since the lower limit wins.
float search_width(float available) { return std::max(220.0f, std::min(available - 360, 520.0f)); }

const std::array<LegendItem, 3> legend_items{{
    {"Needs a look",
     "Red dot: something in the job needs a look, or its numbers don't add up. Point at a job's "
     "dot to see what.",
     16},
    {"Steps done, of 5",
     "Step bar: the five steps (Rooms, Check, Lay out, Quote, Work order), filled up to the "
     "job's step; all five green when it's handed off. Point at a job's bar for its step.",
     44},
    {"Picked", picked_tip, 16},
}};

// Widths 80, 100 and 40 with their extras and two gaps take 336. With `right` at 976 the items
// start at 640, 756 and 920, and the heading must end by 616.
std::optional<std::array<float, 3>> legend_starts(std::span<const float, 3> widths,
                                                  float heading_end, float right) {
  constexpr float apart = 20;
  float total = apart * 2;
  for (std::size_t i = 0; i < 3; ++i) total += widths[i] + legend_items[i].extra;
  float x = right - total;
  if (x < heading_end + 24) return std::nullopt;
  std::array<float, 3> starts{};
  for (std::size_t i = 0; i < 3; ++i) {
    starts[i] = x;
    x += widths[i] + legend_items[i].extra + apart;
  }
  return starts;
}

// At 1000 wide the step column starts at 256, the next step at 406 with 342 of room, and the
// measured column at 772. Below about 722 that room falls under 120, so the words move to the step
// column's left edge and run to the right margin.
Columns columns_of(float width) {
  Columns c;
  c.width = width;
  c.step = std::clamp(0.2f * width, 140.0f, 220.0f) + 40 + 16;
  c.measured = width - 24 - 100 - 104;
  c.carpet_right = width - 24;
  c.next_width = c.measured - 24 - (c.step + 150);
  c.narrow = c.next_width < 120;
  if (c.narrow) {
    c.next = c.step;
    c.next_width = width - 24 - c.step;
  } else {
    c.next = c.step + 150;
  }
  return c;
}

float row_height(const Columns& columns, float words_high, float row_h) {
  if (columns.narrow) return words_high + 56 + 10;
  return std::max(words_high + 24, row_h);
}

float row_anchor(const Columns& columns, float top, float height) {
  return columns.narrow ? top + 32 : top + height / 2;
}

RowName row_name(const app::jobs::JobRow& row) {
  // A job saved by a newer program reads as far as its format number: it keeps its own name.
  if (row.facts.broken && !row.facts.newer)
    return {"Can't open this job", app::paths::name_of(row.path)};
  return {row.name, row.area};
}

bool red_dot(const app::progress::Facts& facts) {
  return facts.issues > 0 || facts.problems > 0 || (facts.broken && !facts.newer);
}

// The order of the checks matters: a newer job gives its own words everywhere, and at 21, where
// the dot and the picked mark meet, the dot wins.
std::string row_tip(const app::jobs::JobRow& row, bool picked, const Columns& columns,
                    RowPoint at) {
  const app::progress::Facts& f = row.facts;
  if (f.newer) return row.next_words;
  const bool on_line = at.dy >= -12 && at.dy <= 12;
  if (on_line && at.dx >= 4 && at.dx <= 21 && (f.issues > 0 || f.problems > 0 || f.broken))
    return f.dot_says().value_or(std::string{});
  if (on_line && at.dx >= 21 && at.dx <= 34 && picked) return std::string(picked_tip);
  if (at.dx >= columns.step - 4 && at.dx <= columns.step + 129 && at.dy >= -21 && at.dy <= 14)
    return app::progress::bar_says(row.step);
  return std::string(row_tip_plain);
}

// Segments are 21 wide with gaps of 4, so the fifth runs from 100 to 121.
Segment segment(std::size_t i) {
  const float left = 25.0f * static_cast<float>(i);
  return {left, left + 21};
}

}  // namespace grimsell::home
