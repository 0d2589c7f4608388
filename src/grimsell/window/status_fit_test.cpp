// The status bar's fitting: the closing counts kept per editor revision, the hidden-numbers note
// stepping down its wordings as the room shrinks, the autosave wordings, facts kept whole, the
// facts' values (pointer, squares, snap, walls) and the notes with their colours.
#include "grimsell/window/status_fit.hpp"

#include "app/issues.hpp"
#include "app/look.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/window/viewer.hpp"
#include "grimsell/window/viewer_test_util.hpp"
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

TEST(StatusMessage, TheHintWinsThenAFailingAutosaveThenHiddenNumbersOnThePlanTabOnly) {
  const app::theme::Look look = *app::theme::Look::load();
  const app::theme::Palette& p = look.light;
  using K = status::Message::Kind;
  const std::vector<std::string> failing{"Unsaved changes. Autosave isn't working: x.",
                                         "Autosave isn't working: x.", "Autosave isn't working"};
  const std::vector<std::string> none;
  struct Case {
    const char* what;
    std::optional<std::string> hint;
    std::uint64_t hidden;
    bool plan_tab;
    const std::vector<std::string>& autosave;
    std::optional<K> kind;
    app::theme::Rgba colour;
  };
  const Case cases[] = {
      {"nothing to say", std::nullopt, 0, true, none, std::nullopt, {}},
      {"hidden numbers on the Plan tab", std::nullopt, 3, true, none, K::Hidden, p.muted},
      {"hidden numbers on Seams or Cuts", std::nullopt, 3, false, none, std::nullopt, {}},
      {"the hint over hidden numbers", "Hold Alt: no wall", 3, true, none, K::Hint, p.accent},
      {"autosave over hidden numbers", std::nullopt, 3, true, failing, K::Autosave, p.warn_ink},
      {"autosave off the Plan tab too", std::nullopt, 0, false, failing, K::Autosave, p.warn_ink},
      {"the hint over autosave", "12'6", 0, true, failing, K::Hint, p.accent},
  };
  for (const Case& c : cases) {
    const std::optional<status::Message> m =
        status::message_of(c.hint, c.hidden, c.plan_tab, c.autosave, p);
    ASSERT_EQ(m.has_value(), c.kind.has_value()) << c.what;
    if (!m) continue;
    EXPECT_EQ(m->kind, *c.kind) << c.what;
    EXPECT_EQ(m->colour, c.colour) << c.what;
  }
  // Fitted: the hint stands whatever the room (the bar cuts it); the others step down or go.
  const status::Message hint{K::Hint, {"Hold Alt: no wall"}, 0, p.accent};
  EXPECT_EQ(status::message_fitted(hint, 0.0f, status_fit_chars), "Hold Alt: no wall");
  const status::Message saving{K::Autosave, failing, 0, p.warn_ink};
  EXPECT_EQ(status::message_fitted(saving, 30.0f, status_fit_chars), failing[1]);
  EXPECT_EQ(status::message_fitted(saving, 10.0f, status_fit_chars), std::nullopt);
  const status::Message hidden{K::Hidden, {}, 12, p.muted};
  EXPECT_EQ(status::message_fitted(hidden, 20.0f, status_fit_chars), "12 hidden: zoom in");
}

// ---- The bar as drawn ----

struct StatusBar : ::testing::Test, test_samples::WindowFrames {
  StatusBar() {
    display_width = 1500;
    display_height = 900;
  }
  ui::Rect bar() const {
    const ui::Drawn* panel = find(ui::Role::Panel, "status");
    EXPECT_TRUE(panel);
    return panel ? panel->rect : ui::Rect{};
  }
  // The value drawn right after a fact's label; none when the fact isn't drawn.
  const ui::Drawn* fact_value(std::string_view label) const {
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
      if (drawn[i].role == ui::Role::Text && drawn[i].label == label &&
          drawn[i].rect.min.y >= bar().min.y)
        return &drawn[i + 1];
    return nullptr;
  }
  std::optional<std::string> fact(std::string_view label) const {
    const ui::Drawn* value = fact_value(label);
    return value ? std::optional(value->label) : std::nullopt;
  }
  // A text or button drawn in the bar.
  const ui::Drawn* in_bar(std::string_view label) const {
    const ui::Rect b = bar();
    for (const ui::Drawn& d : drawn)
      if (d.label == label && d.role != ui::Role::Tip && d.rect.min.y >= b.min.y &&
          d.rect.min.y <= b.min.y + b.size.y)
        return &d;
    return nullptr;
  }
  float text_w(const app::theme::Font& style, std::string_view text) const {
    return ui::measure(installed.fonts, app::theme::Font::job(style, text, {}), ui::Zoom{}).x;
  }
};

TEST_F(StatusBar, FactsSayWhereThePointerIsWhatTheGridAndSnapAreAndGoOffThePlanScreen) {
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  ASSERT_TRUE(v->pane_rect);
  const ui::Rect pane = *v->pane_rect;
  const ui::Vec middle{pane.min.x + pane.size.x / 2, pane.min.y + pane.size.y / 2};
  move(middle);
  frame();
  const std::optional<std::string> x = fact("X"), y = fact("Y");
  ASSERT_TRUE(x && y);
  const status::PointerValues there = status::pointer_values(middle, pane, true, v->camera);
  EXPECT_EQ(*x, there.x);
  EXPECT_EQ(*y, there.y);
  // Up the screen is up the plan: Y grows.
  const ui::Vec up{middle.x, middle.y - 200};
  move(up);
  frame();
  const status::PointerValues higher = status::pointer_values(up, pane, true, v->camera);
  EXPECT_EQ(fact("Y"), higher.y);
  EXPECT_NE(higher.y, there.y);
  EXPECT_EQ(fact("Snap"), "1\"");
  EXPECT_EQ(fact("Walls"), status::walls_value(v->editor->values().wall));
  EXPECT_TRUE(fact("Squares")) << "the grid is on for a new window";
  EXPECT_FALSE(fact("North")) << "the sample has no north";

  // Off the pane (over the bar itself) the pointer has no place on the plan.
  move({bar().min.x + 300, bar().min.y + 10});
  frame();
  EXPECT_EQ(fact("X"), "\u2014");
  EXPECT_EQ(fact("Y"), "\u2014");

  // The Grid switch off takes Squares away; the By-wall tool shows its snap; north shows.
  v->layers |= 1u << 5;
  v->tool = Tool::ByWall;
  v->snap = 96;
  v->editor->job.north = job::North{90};
  frame();
  EXPECT_FALSE(fact("Squares"));
  EXPECT_EQ(fact("Snap"), "6\"");
  EXPECT_EQ(fact("North"), "90 deg right of up");

  // On the Quote screen: no facts at all.
  v->view.screen = window::JobView::Quote;
  frame();
  frame();
  EXPECT_FALSE(fact("X"));
  EXPECT_FALSE(fact("Walls"));
}

TEST_F(StatusBar, AJobWhoseFileDidNotOpenShowsItsProblemsAndNoFactsOrSwitch) {
  const struct {
    std::vector<std::string> problems;
    const char* note;
  } cases[] = {
      {{"The file isn't a job."}, "1 problem stops the plan"},
      {{"a", "b", "c"}, "3 problems stop the plan"},
  };
  for (const auto& c : cases) {
    Top top;
    top.path = "/jobs/broken.json";
    v = Viewer::new_in(w, look, top, std::unexpected(c.problems), std::nullopt, job::Turn{});
    v->installed = &installed;
    v->tools_squeezed = true;
    frame();
    frame();
    EXPECT_TRUE(in_bar(c.note)) << c.note;
    EXPECT_FALSE(fact("X")) << c.note;
    EXPECT_FALSE(in_bar("Running")) << c.note;
    EXPECT_FALSE(in_bar("Fit plan")) << c.note;
  }
}

TEST_F(StatusBar, TheNotesEndAtTheGripOrNearTheEdgeAndTheAreaCopiesItself) {
  open_sample("2026-10-02_main-floor");
  const std::string area = v->editor->plan.area_total;
  ASSERT_FALSE(area.empty());
  struct Case {
    bool maximized;
    float from_edge;
  };
  for (const Case c : {Case{false, 28.0f}, Case{true, 12.0f}}) {
    w.now.maximized = c.maximized;
    frame();
    frame();
    const ui::Drawn* note = in_bar(area);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->role, ui::Role::Button);
    EXPECT_NEAR(note->rect.min.x + note->rect.size.x, bar().min.x + bar().size.x - c.from_edge,
                0.01f)
        << "maximized " << c.maximized;
  }
  // The closing words stand before the area, left of it.
  const std::string closing = v->closing_cache.value().counts.words();
  const ui::Drawn* words = in_bar(closing);
  ASSERT_TRUE(words);
  EXPECT_LT(words->rect.min.x + words->rect.size.x, in_bar(area)->rect.min.x);
  EXPECT_EQ(v->closing_cache->revision, v->editor->revision);

  const ui::Drawn* note = in_bar(area);
  press_at({note->rect.min.x + note->rect.size.x / 2, note->rect.min.y + note->rect.size.y / 2});
  EXPECT_EQ(v->message, "Copied " + area);
  EXPECT_EQ(std::string(ImGui::GetClipboardText()), area);
}

TEST_F(StatusBar, OpenIssuesShowWhereNothingElseDoesAndTheRightmostNoteIsStrong) {
  open_sample("2026-10-02_main-floor");
  frame();
  const std::size_t open = app::progress::open(v->all_issues()).size();
  ASSERT_GT(open, 0u) << "the sample needs an issue still open";
  const std::string issues = std::to_string(open) + " to look at";
  const std::string area = v->editor->plan.area_total;
  frame();
  EXPECT_FALSE(in_bar(issues)) << "Properties shows them";
  const ui::Drawn* last = in_bar(area);
  ASSERT_TRUE(last);
  EXPECT_NEAR(last->rect.size.x, text_w(look.type_ramp.strong, area), 0.01f)
      << "the rightmost note, whichever it is, is strong";

  for (const bool quote : {false, true}) {
    v->properties_shut = !quote;
    v->view.screen = quote ? window::JobView::Quote : window::JobView::Plan;
    frame();
    frame();
    const ui::Drawn* note = in_bar(issues);
    ASSERT_TRUE(note) << quote;
    EXPECT_NEAR(note->rect.size.x, text_w(look.type_ramp.strong, issues), 0.01f);
    EXPECT_NEAR(in_bar(area)->rect.size.x, text_w(look.type_ramp.small, area), 0.01f);
  }
}

TEST_F(StatusBar, TheNumbersSwitchShowsWhenTheTabsRowHadNoRoomAndCarriesOutItsClicks) {
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  EXPECT_FALSE(in_bar("Running"));
  // Narrowed, the tabs' row gives its numbers switch and Fit plan up to the bar.
  display_width = 900;
  frame();
  frame();
  ASSERT_TRUE(v->tools_squeezed);
  const ui::Drawn* running = in_bar("Running");
  const ui::Drawn* fit = in_bar("Fit plan");
  ASSERT_TRUE(running && fit && in_bar("Wall lengths"));
  EXPECT_TRUE(running->state.selected);
  ASSERT_TRUE(fact("X"));
  EXPECT_NEAR(in_bar("X")->rect.min.x, fit->rect.min.x + fit->rect.size.x + 20, 0.01f)
      << "the facts start after the divider";
  EXPECT_EQ(tip_of("Wall lengths"), "Show each wall's own length\u00a0(2)");

  click("Wall lengths");
  EXPECT_TRUE(v->wall_lengths);
  frame();
  EXPECT_TRUE(in_bar("Wall lengths")->state.selected);

  // Fit plan brings back the fitted view after a pan.
  const Camera fitted = v->camera;
  v->camera.offset.x += 150;
  v->camera.moved = true;
  frame();
  click("Fit plan");
  frame();
  frame();
  EXPECT_FLOAT_EQ(v->camera.offset.x, fitted.offset.x);

  // On the Seams tab no segment is the current one.
  v->view.plan = window::PlanView::Seams;
  frame();
  frame();
  ASSERT_TRUE(v->seams_view());
  ASSERT_TRUE(in_bar("Running"));
  EXPECT_FALSE(in_bar("Running")->state.selected);
  EXPECT_FALSE(in_bar("Wall lengths")->state.selected);
}

TEST_F(StatusBar, TheMessageStepsDownAsTheBarNarrowsAndFactsGoWholeFromTheRight) {
  open_sample("2026-10-02_main-floor");
  frame();
  // Zoomed far out, the plan hides its numbers, and the bar says how many.
  v->camera.scale /= 64;
  v->camera.fit.reset();
  v->camera.fitted_rect.reset();
  v->camera.moved = true;
  frame();
  const std::size_t hidden = v->numbers_hidden;
  ASSERT_GT(hidden, 0u);
  const std::array<std::string, 3> forms{status::hidden_long(hidden), status::hidden_middle(hidden),
                                         status::hidden_short(hidden)};
  const std::array<std::string, 5> labels{"X", "Y", "Squares", "Snap", "Walls"};
  const auto small_w = [&](std::string_view text) { return text_w(look.type_ramp.small, text); };
  std::array<bool, 4> seen{};
  std::size_t facts_widest = 0, facts_narrowest = labels.size();
  for (float width = 1500; width >= 240; width -= 20) {
    display_width = width;
    frame();
    frame();
    ASSERT_EQ(v->numbers_hidden, hidden) << width;
    const ui::Rect b = bar();
    float notes_left = b.min.x + b.size.x;
    for (const ui::Drawn& d : drawn)
      if (d.rect.min.y >= b.min.y &&
          (d.label.ends_with(" SF") || d.label == v->closing_cache.value().counts.words()))
        notes_left = std::min(notes_left, d.rect.min.x);
    // The facts kept are the first ones, each whole, clear of the notes.
    std::size_t facts = 0;
    // The facts start after the numbers switch once the tabs' row has given it up.
    float facts_end = b.min.x + 12;
    if (const ui::Drawn* fit = in_bar("Fit plan"))
      facts_end = fit->rect.min.x + fit->rect.size.x + 20;
    for (const std::string& label : labels) {
      if (!in_bar(label)) break;
      ++facts;
      const ui::Drawn* val = fact_value(label);
      ASSERT_TRUE(val) << label;
      facts_end = val->rect.min.x + val->rect.size.x + 16;
      EXPECT_LE(facts_end, notes_left) << width << " " << label;
    }
    for (std::size_t i = facts; i < labels.size(); ++i)
      EXPECT_FALSE(in_bar(labels[i])) << width << ": " << labels[i] << " after a dropped fact";
    if (width == 1500) facts_widest = facts;
    facts_narrowest = std::min(facts_narrowest, facts);
    // The note shown is the longest wording that fits between the facts and the notes.
    std::size_t shown = 3;
    for (std::size_t i = 0; i < forms.size(); ++i)
      if (in_bar(forms[i])) shown = i;
    seen[shown] = true;
    const float room = notes_left - 16 - facts_end;
    for (std::size_t i = 0; i < shown; ++i)
      EXPECT_GT(small_w(forms[i]), room) << width << ": " << forms[i] << " would fit";
    if (shown < 3) {
      EXPECT_LE(small_w(forms[shown]), room + 0.01f) << width;
    }
  }
  EXPECT_EQ(seen, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(facts_widest, labels.size());
  EXPECT_EQ(facts_narrowest, 0u) << "facts go from the right as the bar narrows";

  // On the Seams and Cuts tabs the note isn't shown.
  display_width = 1500;
  v->view.plan = window::PlanView::Seams;
  frame();
  ASSERT_TRUE(v->seams_view());
  ASSERT_GT(v->numbers_hidden, 0u);
  EXPECT_FALSE(in_bar(status::hidden_long(v->numbers_hidden)));
}

TEST_F(StatusBar, AFailingAutosaveTakesTheFactsRoomUntilSavedAndAToolHintWins) {
  open_sample("2026-10-02_main-floor");
  // Without a desk id the window can't autosave, and says why while there are unsaved changes.
  v->desk_failure = app::safe::Failed{};
  frame();
  frame();
  const autosave::Words words = autosave::failing_words(app::safe::Failed{});
  EXPECT_FALSE(in_bar(words.long_text)) << "nothing unsaved";
  EXPECT_TRUE(fact("X"));
  v->editor->job.north = job::North{45};  // an unsaved change
  ASSERT_TRUE(v->editor->dirty());
  frame();
  EXPECT_TRUE(in_bar(words.long_text));
  EXPECT_FALSE(fact("X"));
  EXPECT_FALSE(fact("North"));
  // The tool's hint (the tape's words) drops the autosave words and the facts come back.
  ASSERT_TRUE(v->pane_rect);
  const ui::Rect pane = *v->pane_rect;
  v->tool = Tool::Measure;
  drag({pane.min.x + 200, pane.min.y + 200}, {pane.min.x + 400, pane.min.y + 200});
  frame();
  ASSERT_TRUE(v->tool_hint);
  EXPECT_TRUE(in_bar(*v->tool_hint)) << *v->tool_hint;
  EXPECT_FALSE(in_bar(words.long_text));
  EXPECT_EQ(fact("North"), "45 deg right of up");
  // Saved, the words go.
  v->editor->saved();
  frame();
  EXPECT_FALSE(in_bar(words.long_text));
  EXPECT_TRUE(fact("X"));
}

TEST_F(StatusBar, TheTapesWordsReachTheBarAsTheToolsHint) {
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  ASSERT_TRUE(v->pane_rect);
  const ui::Rect pane = *v->pane_rect;
  v->tool = Tool::Measure;
  frame();
  drag({pane.min.x + 200, pane.min.y + 200}, {pane.min.x + 400, pane.min.y + 200});
  frame();
  ASSERT_TRUE(v->tool_hint);
  frame();
  EXPECT_TRUE(in_bar(*v->tool_hint)) << *v->tool_hint;
  // Off the plan screen the hint is gone.
  v->view.screen = window::JobView::Quote;
  frame();
  frame();
  EXPECT_FALSE(v->tool_hint);
}

TEST_F(StatusBar, ItSaysWhatThePlanWorkedOutInTheSameFrame) {
  open_sample("2026-10-02_main-floor");
  frame();
  frame();
  ASSERT_TRUE(v->pane_rect);
  const ui::Rect pane = *v->pane_rect;
  const ui::Vec mid{pane.min.x + pane.size.x / 2, pane.min.y + pane.size.y / 2};
  // The tape's words change with every move of the pointer: each frame's are the ones shown.
  v->tool = Tool::Measure;
  frame();
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {mid.x - 200, mid.y};
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  std::size_t said = 0;
  for (int i = 1; i <= 6; ++i) {
    io.MousePos = {mid.x - 200 + 60.0f * static_cast<float>(i),
                   mid.y + 7.0f * static_cast<float>(i)};
    frame();
    if (!v->tool_hint) continue;
    ++said;
    EXPECT_TRUE(in_bar(*v->tool_hint)) << i << ": " << *v->tool_hint;
  }
  EXPECT_GE(said, 4u);
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  v->tool = Tool::Select;
  // Zoomed out by the wheel, the plan hides numbers: the frame that hides them says how many.
  bool hid = false;
  for (int i = 0; i < 12 && !hid; ++i) {
    scroll(mid, 0, -2);
    const std::size_t n = v->numbers_hidden;
    if (n == 0) continue;
    hid = true;
    EXPECT_TRUE(in_bar(status::hidden_long(n)) || in_bar(status::hidden_middle(n)) ||
                in_bar(status::hidden_short(n)))
        << n;
  }
  EXPECT_TRUE(hid);
}

}  // namespace
}  // namespace grimsell
