// The home list's rules without drawing: the display order and its two groups, the counts, the
// words of the list and its bars, the columns of a group table by its width, a row's height and
// anchor, the tip a row gives where the pointer is, the legend's places and the step bar's
// segments.
#include "grimsell/home/jobs_list_words.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::home {
namespace {

// A row of a job at `name`.json: handed off or not, with counts of measurements that don't add
// up and of things to look at.
app::jobs::JobRow jobs_words_row(const std::string& name, bool handed, std::uint64_t problems = 0,
                                 std::uint64_t issues = 0) {
  app::jobs::JobRow r;
  r.path = "/jobs/" + name + ".json";
  r.title = name;
  r.name = name;
  r.last_name = name;
  if (handed) r.facts.handed_off = "2026-03-04";
  r.facts.problems = problems;
  r.facts.issues = issues;
  r.next_words = "Next: " + name;
  return r;
}

std::vector<std::string> jobs_words_names(const RowRefs& refs) {
  std::vector<std::string> out;
  for (const app::jobs::JobRow* r : refs) out.push_back(r->title);
  return out;
}

// Rows in list order: with someone else, needs you, needs you (numbers), with someone else
// (only things to look at), needs you (won't open).
std::vector<app::jobs::JobRow> jobs_words_list() {
  std::vector<app::jobs::JobRow> rows{jobs_words_row("adams", true), jobs_words_row("baker", false),
                                      jobs_words_row("cole", true, 2),
                                      jobs_words_row("dunn", true, 0, 3),
                                      jobs_words_row("eads", true)};
  rows[4].facts.broken = true;
  return rows;
}

TEST(JobsListWords, TheSearchKeepsRowsThatNeedYouFirstEachInListOrder) {
  const std::vector<app::jobs::JobRow> rows = jobs_words_list();
  struct Case {
    const char* search;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"", {"baker", "cole", "eads", "adams", "dunn"}},
      {"   ", {"baker", "cole", "eads", "adams", "dunn"}},
      {"  DUN ", {"dunn"}},
      {"a", {"baker", "eads", "adams"}},
      {"zz", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    const RowRefs shown = display_order(rows, c.search);
    EXPECT_EQ(jobs_words_names(shown), c.shown);
    // By reference: the rows themselves, never copies.
    for (const app::jobs::JobRow* r : shown) {
      EXPECT_GE(r, rows.data());
      EXPECT_LT(r, rows.data() + rows.size());
    }
  }
}

TEST(JobsListWords, GroupsAreDrawnOnlyWithRowsNeedsYouFirst) {
  const std::vector<app::jobs::JobRow> rows = jobs_words_list();
  struct Case {
    const char* search;
    std::vector<std::string> headings;
    std::vector<std::size_t> sizes;
  };
  const Case cases[] = {
      {"", {"Needs you", "With someone else"}, {3, 2}},
      {"baker", {"Needs you"}, {1}},
      {"adams", {"With someone else"}, {1}},
      {"zz", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    std::vector<std::string> headings;
    std::vector<std::size_t> sizes;
    for (const JobGroup& g : groups_of(display_order(rows, c.search))) {
      headings.emplace_back(g.heading);
      sizes.push_back(g.rows.size());
    }
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(sizes, c.sizes);
  }
}

TEST(JobsListWords, NewJobLeadsWhileNoPickedJobOpensAndTheCountsTakeEveryRow) {
  std::vector<app::jobs::JobRow> rows = jobs_words_list();
  rows.push_back(jobs_words_row("ford", false));
  rows.back().facts.newer = 9;
  rows.back().facts.broken = true;
  struct Case {
    std::optional<std::string> picked;
    bool leads;
  };
  const Case cases[] = {
      {std::nullopt, true},      {"/jobs/adams.json", false},
      {"/jobs/eads.json", true},  // won't open
      {"/jobs/ford.json", true},  // saved by a newer format
      {"/jobs/gone.json", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked.value_or("none"));
    std::optional<std::filesystem::path> picked;
    if (c.picked) picked = *c.picked;
    EXPECT_EQ(nothing_to_open(rows, picked), c.leads);
  }
  EXPECT_FALSE(nothing_to_open({}, std::nullopt));
  // Numbers that don't add up and things to look at count, whatever the search.
  EXPECT_EQ(to_look_at(rows), 2u);
}

TEST(JobsListWords, TheListAndItsBarsSayTheirWords) {
  EXPECT_EQ(shown_count(3, 3), "3 of 3 jobs");
  EXPECT_EQ(shown_count(0, 12), "0 of 12 jobs");
  EXPECT_EQ(jobs_word(0), "jobs");
  EXPECT_EQ(jobs_word(1), "job");
  EXPECT_EQ(jobs_word(2), "jobs");
  EXPECT_EQ(no_match_words("  Smith \t"), "No job's last name has \"Smith\".");
  // The user's words are never read as a format.
  EXPECT_EQ(no_match_words("{} {0}"), "No job's last name has \"{} {0}\".");
  EXPECT_EQ(update_words("2.1"), "Vandrel Pro 2.1 is out.");
  EXPECT_EQ(size_name(app::shop::TextSize::Normal), "Normal");
  EXPECT_EQ(size_name(app::shop::TextSize::Large), "Large");
  EXPECT_EQ(size_name(app::shop::TextSize::Larger), "Larger");
  EXPECT_EQ(foot_words, "Drop a job file (.json) here to open it.");
}

TEST(JobsListWords, TheSearchFieldIsHeldBetweenItsBounds) {
  const std::pair<float, float> cases[] = {
      {0, 220}, {580, 220}, {700, 340}, {880, 520}, {2000, 520}};
  for (const auto& [available, width] : cases) EXPECT_EQ(search_width(available), width);
}

TEST(JobsListWords, ColumnsFollowTheWidthAndANarrowTableStacksItsRows) {
  struct Case {
    float width;
    float step;
    float next;
    float next_width;
    bool narrow;
  };
  const Case cases[] = {
      {1000, 256, 406, 342, false},   // J = 0.2 W + 56
      {2000, 276, 426, 1322, false},  // J held at 220 + 56
      {600, 196, 196, 380, true},     // J held at 140 + 56; N = 2
      {778, 211.6f, 361.6f, 164.4f, false}, {700, 196, 196, 480, true},  // N = 102
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const Columns col = columns_of(c.width);
    EXPECT_FLOAT_EQ(col.step, c.step);
    EXPECT_FLOAT_EQ(col.next, c.next);
    EXPECT_FLOAT_EQ(col.next_width, c.next_width);
    EXPECT_EQ(col.narrow, c.narrow);
    EXPECT_FLOAT_EQ(col.measured, c.width - 228);
    EXPECT_FLOAT_EQ(col.carpet_right, c.width - 24);
  }
  // Narrow rows are 66 taller than their words and hang from 32 below their top; wide ones take
  // at least the row height and centre on their middle.
  const Columns narrow = columns_of(600);
  const Columns wide = columns_of(1000);
  EXPECT_FLOAT_EQ(row_height(narrow, 20, 56), 86);
  EXPECT_FLOAT_EQ(row_height(wide, 20, 56), 56);
  EXPECT_FLOAT_EQ(row_height(wide, 40, 56), 64);
  EXPECT_FLOAT_EQ(row_anchor(narrow, 100, 86), 132);
  EXPECT_FLOAT_EQ(row_anchor(wide, 100, 64), 132);
}

TEST(JobsListWords, ARowTipsWhatThePointerIsOn) {
  const Columns c = columns_of(1000);  // J = 256
  app::jobs::JobRow plain = jobs_words_row("adams", false);
  plain.step = app::progress::Step::Quote;
  app::jobs::JobRow faulty = jobs_words_row("cole", false, 1);
  app::jobs::JobRow broken = jobs_words_row("eads", false);
  broken.facts.broken = true;
  app::jobs::JobRow newer = jobs_words_row("ford", false);
  newer.facts.newer = 9;
  newer.facts.broken = true;
  newer.next_words = "This job was saved by a newer Vandrel Pro.";
  const std::string general(row_tip_plain);
  const std::string bar = app::progress::bar_says(app::progress::Step::Quote);
  struct Case {
    const char* what;
    const app::jobs::JobRow* row;
    bool picked;
    RowPoint at;
    std::string tip;
  };
  const Case cases[] = {
      {"newer, anywhere", &newer, true, {10, 0}, newer.next_words},
      {"dot with numbers",
       &faulty,
       false,
       {12, 5},
       "Red dot: 1 measurement doesn't add up. Open the job to fix it."},
      {"dot won't open", &broken, false, {4, -12}, "Red dot: the job file won't open."},
      {"dot zone, nothing to see", &plain, false, {12, 0}, general},
      {"square, picked", &plain, true, {30, 0}, std::string(picked_tip)},
      {"square, not picked", &plain, false, {30, 0}, general},
      {"above the square's line", &plain, true, {30, 13}, general},
      {"bar", &plain, false, {252, -21}, bar},
      {"bar's end", &plain, false, {385, 14}, bar},
      {"past the bar", &plain, false, {386, 0}, general},
      {"under the bar", &plain, false, {300, 15}, general},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(row_tip(*k.row, k.picked, c, k.at), k.tip);
  }
  EXPECT_TRUE(red_dot(faulty.facts));
  EXPECT_TRUE(red_dot(broken.facts));
  EXPECT_FALSE(red_dot(newer.facts));
  EXPECT_FALSE(red_dot(plain.facts));
}

TEST(JobsListWords, TheLegendEndsAtTheCarpetEdgeOrStaysOut) {
  const std::array<float, 3> widths{60, 80, 30};
  // 60 + 16, 80 + 44, 30 + 16 and two gaps of 20: 286 wide.
  const std::optional<std::array<float, 3>> at = legend_starts(widths, 100, 900);
  ASSERT_TRUE(at);
  EXPECT_EQ(*at, (std::array<float, 3>{614, 710, 854}));
  EXPECT_TRUE(legend_starts(widths, 590, 900));
  EXPECT_FALSE(legend_starts(widths, 591, 900));
  EXPECT_EQ(legend_items[0].name, "Needs a look");
  EXPECT_EQ(legend_items[1].name, "Steps done, of 5");
  EXPECT_EQ(legend_items[2].name, "Picked");
}

TEST(JobsListWords, TheStepBarsSegmentsStand25Apart) {
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(segment(i).left, 25.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(segment(i).right, 25.0f * static_cast<float>(i) + 21);
  }
}

TEST(JobsListWords, AFileThatWontOpenShowsItsTitleOverItsFileName) {
  app::jobs::JobRow plain = jobs_words_row("2026-10-05_cole", false);
  plain.area = "Basement";
  // As the list reader makes a row for a file that won't read: its stem as title and name.
  app::jobs::JobRow unread = jobs_words_row("2026-10-05_cole", false);
  unread.facts.broken = true;
  app::jobs::JobRow newer = unread;
  newer.facts.newer = 9;
  const struct Case {
    const char* name;
    app::jobs::JobRow row;
    RowName shown;
  } cases[] = {
      {"a job that opens", plain, {"2026-10-05_cole", "Basement"}},
      {"a file that won't read", unread, {"Can't open this job", "2026-10-05_cole.json"}},
      {"a read that crashed",
       app::jobs::broken_row("/jobs/2026-10-05_cole.json"),
       {"Can't open this job", "2026-10-05_cole.json"}},
      {"saved by a newer program: its own name", newer, {"2026-10-05_cole", std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(row_name(c.row), c.shown);
  }
}

}  // namespace
}  // namespace grimsell::home
