// The status bar's fitting: the closing counts kept per editor revision, the hidden-numbers note
// stepping down its wordings as the room shrinks, the autosave wordings, facts kept whole, the
// facts' values (pointer, squares, snap, walls) and the notes with their colours.
#include "grimsell/window/status_fit.hpp"

#include "app/look.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

TEST(StatusClosing, CountedOncePerRevisionAndAgainWhenItChanges) {
  std::optional<job::Job> job = test_samples::sample_job("2026-10-02_main-floor");
  ASSERT_TRUE(job);
  const plan::Editor editor = plan::Editor::with_shop(std::move(*job), solve::Solved{}, {});
  const planbar::Closing real = planbar::closing(editor);

  std::optional<status::ClosingCache> cache;
  EXPECT_EQ(status::closing_counts(cache, editor), real);
  EXPECT_EQ(cache, (status::ClosingCache{editor.revision, real}));

  // Counts kept for this revision are taken as they stand: nothing is counted again.
  cache = status::ClosingCache{editor.revision, {99, 7}};
  EXPECT_EQ(status::closing_counts(cache, editor), (planbar::Closing{99, 7}));

  // Counts of another revision are stale.
  cache = status::ClosingCache{editor.revision + 1, {99, 7}};
  EXPECT_EQ(status::closing_counts(cache, editor), real);
  EXPECT_EQ(cache, (status::ClosingCache{editor.revision, real}));
}

// One point a character, so that the room says which wording fits.
float status_fit_chars(std::string_view text) { return static_cast<float>(text.size()); }

TEST(StatusMessage, TheHiddenNumbersNoteStepsDownThenGoes) {
  const std::string twelve_long = "12 numbers need more room: zoom in to see them.";
  const std::string twelve_middle = "12 numbers hidden: zoom in";
  const std::string twelve_short = "12 hidden: zoom in";
  const struct {
    std::uint64_t n;
    float room;
    std::optional<std::string> want;
  } cases[] = {
      {12, 200.0f, twelve_long},
      {12, float(twelve_long.size()), twelve_long},
      {12, float(twelve_long.size()) - 1.0f, twelve_middle},
      {12, float(twelve_middle.size()), twelve_middle},
      {12, float(twelve_middle.size()) - 1.0f, twelve_short},
      {12, float(twelve_short.size()), twelve_short},
      {12, float(twelve_short.size()) - 1.0f, std::nullopt},
      {12, 0.0f, std::nullopt},
      {1, 200.0f, "1 number needs more room: zoom in to see it."},
      {1, 30.0f, "1 number hidden: zoom in"},
      {1, 20.0f, "1 hidden: zoom in"},
      {1, 16.0f, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(status::hidden_message(c.n, c.room, status_fit_chars), c.want)
        << c.n << " in " << c.room;
}

TEST(StatusMessage, TheShorterWordingsAreMeasuredOnlyWhenTheLongerDontFit) {
  std::vector<std::string> measured;
  const status::Width width = [&](std::string_view text) {
    measured.emplace_back(text);
    return static_cast<float>(text.size());
  };
  EXPECT_TRUE(status::hidden_message(3, 500.0f, width));
  EXPECT_EQ(measured, std::vector<std::string>{status::hidden_long(3)});
}

TEST(StatusMessage, TheAutosaveWordingTakenIsTheFirstThatFits) {
  const std::array<std::string, 3> wordings = {"Autosave failed: the disk is full",
                                               "Autosave failed", "Unsaved"};
  const struct {
    float room;
    std::optional<std::string> want;
  } cases[] = {
      {100.0f, wordings[0]}, {33.0f, wordings[0]}, {32.0f, wordings[1]},
      {15.0f, wordings[1]},  {7.0f, wordings[2]},  {6.0f, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(status::first_fitting(wordings, c.room, status_fit_chars), c.want) << c.room;
}

TEST(StatusFacts, AFactIsKeptWholeOrDroppedWithEveryOneAfterIt) {
  const std::vector<status::FactWidth> facts = {{10, 30}, {10, 30}, {40, 20}, {5, 5}};
  // Each fact takes label + 4 + value; the next starts 16 points after it.
  const struct {
    float limit;
    std::vector<float> want;
  } cases[] = {
      {1000.0f, {12, 72, 132, 212}},
      {226.0f, {12, 72, 132, 212}},  // the last ends at 226 exactly
      {225.0f, {12, 72, 132}},
      {196.0f, {12, 72, 132}},
      {195.0f, {12, 72}},  // the third would end at 196: the small fourth goes with it
      {56.0f, {12}},
      {55.0f, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(status::facts_placed(facts, 12.0f, c.limit), c.want) << c.limit;
}

// The pane at (100, 50), 400 by 300 points; the plan's origin 10 right and 20 down from its
// corner; a sixteenth 0.05 points (a foot 9.6).
TEST(StatusFacts, ThePointerOnThePaneIsShownInFeetAndInchesWithYGrowingUpward) {
  const ui::Rect pane{{100, 50}, {400, 300}};
  Camera camera;
  camera.offset = {10, 20};
  const std::string dash = "\u2014";
  struct Case {
    std::optional<ui::Vec> pointer;
    bool plan_shown;
    float scale;
    status::PointerValues want;
  };
  const Case cases[] = {
      {ui::Vec{119.6f, 50.8f}, true, 0.05f, {"1'0", "2'0"}},  // a foot right, two up
      {ui::Vec{110, 79.6f}, true, 0.05f, {"0'0", "-1'0"}},    // a foot down: Y below zero
      {ui::Vec{100, 50}, true, 0.05f, {"-1'1", "2'1"}},       // the pane's corner counts
      {ui::Vec{500, 350}, true, 0.05f, {"40'8", "-29'2"}},    // and so does the opposite one
      {ui::Vec{111, 70}, true, 0.0f, {"43690'8", "0'0"}},     // no scale: 2^-23 points
      {ui::Vec{99, 60}, true, 0.05f, {dash, dash}},           // off the pane
      {ui::Vec{300, 351}, true, 0.05f, {dash, dash}},
      {std::nullopt, true, 0.05f, {dash, dash}},             // pointer unknown
      {ui::Vec{119.6f, 50.8f}, false, 0.05f, {dash, dash}},  // the Quote or Work order shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer ? c.pointer->x : -1.0f);
    camera.scale = c.scale;
    EXPECT_EQ(status::pointer_values(c.pointer, pane, c.plan_shown, camera), c.want);
  }
  // Far above the plan's origin the count holds at the top rather than wrapping when negated.
  camera.offset = {0, 3e38f};
  camera.scale = 0;
  EXPECT_EQ(status::pointer_values(ui::Vec{0, 0}, {{0, 0}, {10, 10}}, true, camera).y,
            units::Length{std::numeric_limits<std::int64_t>::max()}.fmt_inch());
}

// The squares under a 400 by 300 pane: a foot apart while a foot is at least 8 points, else five
// times as far; the exact zoom of a fit, when the camera keeps one, counts rather than its scale.
TEST(StatusFacts, SquaresIsTheSideOfTheSquaresTheCanvasDrawsAndGoesWithoutThem) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
  struct Case {
    bool grid_on;
    float scale;
    std::optional<Fraction> fit;
    ui::Rect pane;
    std::optional<std::string> want;
  };
  const ui::Rect pane{{100, 50}, {400, 300}};
  const Case cases[] = {
      {true, 0.05f, std::nullopt, pane, "1'0"},  // a foot 9.6 points
      {true, 0.01f, std::nullopt, pane, "5'0"},  // 1.92 points
      {true, 0.05f, Fraction{1, 100}, pane, "5'0"},
      {false, 0.05f, std::nullopt, pane, std::nullopt},
      {true, 0.0f, std::nullopt, pane, std::nullopt},
      {true, -0.05f, std::nullopt, pane, std::nullopt},
      {true, inf, std::nullopt, pane, std::nullopt},
      {true, nan, std::nullopt, pane, std::nullopt},
      {true, 0.05f, std::nullopt, {{100, 50}, {inf, 300}}, std::nullopt},
      {true, 0.05f, std::nullopt, {{nan, 50}, {400, 300}}, std::nullopt},
  };
  for (const Case& c : cases) {
    Camera camera;
    camera.offset = {10, 20};
    camera.scale = c.scale;
    camera.fit = c.fit;
    EXPECT_EQ(status::squares_value(c.grid_on, c.pane, camera), c.want)
        << c.grid_on << ' ' << c.scale << ' ' << c.pane.size.x;
  }
}

TEST(StatusFacts, SnapIsOffWithOptionTheByWallLengthToTheInchOrOneInch) {
  struct Case {
    bool option;
    bool by_wall;
    std::int64_t snap;
    const char* want;
  };
  const Case cases[] = {
      {true, true, 200, "off (Alt)"}, {true, false, 16, "off (Alt)"}, {false, true, 200, "1' 1\""},
      {false, true, 24, "2\""},       {false, true, 23, "1\""},       {false, false, 200, "1\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(status::snap_value(c.option, c.by_wall, units::Length{c.snap}), c.want)
        << c.option << c.by_wall << c.snap;
  EXPECT_EQ(status::walls_value(units::Length{72}), "5\"");
  EXPECT_EQ(status::walls_value(units::Length{71}), "4\"");
}

TEST(StatusNotes, SayWhatStopsThePlanOrHowItClosesAndWhenIssuesWaitElsewhere) {
  const app::theme::Look look = *app::theme::Look::load();
  const app::theme::Palette& p = look.light;
  using N = status::Note;
  struct Case {
    const char* name;
    status::NotesIn in;
    std::vector<N> want;
  };
  const Case cases[] = {
      {"one load error", {.load_errors = 1}, {N{"1 problem stops the plan", p.warn_ink}}},
      {"three, issues on the quote",
       {.load_errors = 3, .open_issues = 2, .plan_shown = false},
       {N{"3 problems stop the plan", p.warn_ink}, N{"2 to look at", p.warn_ink}}},
      {"all close",
       {.counts = {2, 0}, .area = "312.50 SF", .open_issues = 4},
       {N{"All 2 rooms close", p.ink}, N{"312.50 SF", p.ink, true}}},
      {"one open, Properties shut",
       {.counts = {2, 1}, .area = "88.00 SF", .open_issues = 4, .properties_shut = true},
       {N{"2 rooms close, 1 doesn't", p.warn_ink}, N{"88.00 SF", p.ink, true},
        N{"4 to look at", p.warn_ink}}},
      {"no issues anywhere",
       {.counts = {0, 0}, .area = "0.00 SF", .properties_shut = true, .plan_shown = false},
       {N{"No rooms yet", p.ink}, N{"0.00 SF", p.ink, true}}},
  };
  for (const Case& c : cases) EXPECT_EQ(status::notes(c.in, p), c.want) << c.name;
}

}  // namespace
}  // namespace grimsell
