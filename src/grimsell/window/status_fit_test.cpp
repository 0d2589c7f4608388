// The status bar's fitting: the closing counts kept per editor revision, the hidden-numbers note
// stepping down its wordings as the room shrinks, the autosave wordings, and facts kept whole.
#include "grimsell/window/status_fit.hpp"

#include "grimsell/canvas/samples_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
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

}  // namespace
}  // namespace grimsell
