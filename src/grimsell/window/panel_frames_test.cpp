// The side panels' frames drawn headless: the head row and its hide button, the strips that stand
// in for hidden panels and bring them back; the Properties column's title, its job summary
// (folded per case, its line, its height kept and limited, the Needs a look words) and its back
// button; the cuts dock; and the carpet to order over several rolls.
#include "grimsell/window/panel_frames.hpp"

#include "app/words.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/shared/properties_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/sides.hpp"
#include "grimsell/window/viewer.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "solve/solve.hpp"
#include "units/text.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <string>

namespace grimsell {
namespace {

// A panel head drawn alone on a screen of its own.
struct PanelHead : ::testing::Test, ui::testing::Harness {
  // Members are initialised in the order they are declared, so `look` must stay above `kit`, which
  // is built from it. A look that fails to load throws from `value()` and the test fails before
  // any frame is drawn.
  app::theme::Look look = app::theme::Look::load().value();
  controls::Kit kit{look, look.light};
  // Starts as a lambda that does nothing, because calling an empty `std::function` would throw.
  // Each test puts its own drawing here.
  std::function<void()> body = [] {};

  // `draw` reaches `body` through `this` at each call, so a test changes what the next frame draws
  // just by assigning `body`; `draw` itself is set once.
  PanelHead() {
    draw = [this] {
      ui::begin_screen("head");
      body();
      ImGui::End();
    };
  }
};

TEST_F(PanelHead, EachKindNamesItsHideButtonAndAPlainHeadHasNone) {
  const struct {
    std::uint8_t kind;
    const char* button;  // none: no button
  } cases[] = {
      {chrome::head_contents, "Hide Contents"},
      {chrome::head_properties, "Hide Properties"},
      {chrome::head_plain, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    int clicks = 0;
    // The toolkit cuts a label at `##` and reads `%` as a format in its formatted text calls, so a
    // title passed on carelessly would lose its end or come out garbled.
    const std::string title = "Kitchen 100% ##x";
    // Captures the locals of this turn of the loop by reference, so no frame may be drawn with it
    // once the turn is over; the next turn assigns a new body before its first frame.
    body = [&] {
      if (chrome::panel_head(kit, title, c.kind)) ++clicks;
      // Drawn only to show where the head leaves the cursor.
      ui::text("below", false);
    };
    frame();
    const ui::Drawn* head = find(ui::Role::Heading, title);
    ASSERT_TRUE(head) << "the title is drawn as it is";
    EXPECT_FLOAT_EQ(head->rect.size.y, 32);
    const ui::Drawn* below = find(ui::Role::Text, "below");
    ASSERT_TRUE(below);
    EXPECT_GE(below->rect.min.y, head->rect.min.y + 32) << "what follows comes under the head";
    // The plain head must have neither button; the other two must not have each other's. For
    // Contents only "Hide Properties" is checked here, and its own button below.
    for (const char* other : {"Hide Contents", "Hide Properties"}) {
      if (c.button == nullptr || std::string_view(other) != c.button) {
        EXPECT_FALSE(find(ui::Role::Button, other)) << other;
      }
    }
    if (c.button == nullptr) continue;
    const ui::Drawn* hide = find(ui::Role::Button, c.button);
    ASSERT_TRUE(hide);
    EXPECT_FLOAT_EQ(hide->rect.size.x, 26);
    EXPECT_FLOAT_EQ(hide->rect.size.y, 24);
    // Half of the 26 wide button is 13. With a head from 0 to 400 the centre lies at 382, so the
    // button runs from 369 to 395 and leaves 5 points at the right.
    EXPECT_FLOAT_EQ(hide->rect.min.x + 13, head->rect.min.x + head->rect.size.x - 18)
        << "centred 18 points in from the right edge";
    // Centred in height as well: 24 in a row of 32 leaves 4 points above and below.
    EXPECT_FLOAT_EQ(hide->rect.min.y + 12, head->rect.min.y + 16);
    EXPECT_EQ(tip_of(c.button), "Hide this panel: more room for the plan");
    click(c.button);
    // The count runs over all the frames drawn since `clicks` was set to 0, so a button that
    // reported its press in two frames, or without a press, would fail here.
    EXPECT_EQ(clicks, 1) << "one press counts once";
  }
}

TEST_F(PanelHead, AFoldedSummaryLineTooLongForItsRowLeavesOffWordsRatherThanRunIntoTheTitle) {
  const chrome::SummaryLine line{.main = "4000.00 SY", .issues = "2 to look at", .updating = true};
  float title_end = 0;  // measured in a frame, where the fonts are
  // Carried from one width to the next, which is why the widths must be tried from narrow to wide.
  std::size_t shown_before = 0;
  for (float width = 140; width <= 460; width += 8) {
    SCOPED_TRACE(width);
    body = [&] {
      // The title starts 26 points into the head, so this is its right end measured from the
      // head's left edge.
      title_end =
          26 + controls::text_w(controls::font_of(kit, look.type_ramp.strong), "Job summary");
      // The head takes the full available width, so the child's width is what sets the row's; its
      // 40 points of height hold the 32 of the head.
      ImGui::BeginChild("column", {width, 40});
      chrome::summary_head(kit, false, line);
      ImGui::EndChild();
    };
    frame();
    const ui::Drawn* head = find(ui::Role::Button, "Job summary");
    ASSERT_TRUE(head);
    // What shows is the right-hand part of the line, each word clear of the title.
    const char* const line_words[] = {"2 to look at", "4000.00 SY", "Updating"};
    // The words are listed from the right end of the row to the left, and `count` is how many have
    // been found so far. A word at index i may show only if all i before it do: with the issue
    // count left off but "4000.00 SY" shown, i is 1 and `count` 0, and the check fails.
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const ui::Drawn* d = find(ui::Role::Text, line_words[i]);
      if (!d) continue;
      EXPECT_EQ(count, i) << line_words[i] << " shows though a word to its right is left off";
      ++count;
      EXPECT_GT(d->rect.min.x, head->rect.min.x + title_end) << line_words[i];
    }
    EXPECT_GE(count, shown_before) << "a wider row shows no fewer words";
    shown_before = count;
  }
  // Without this a head that never showed a word would pass every check in the loop.
  EXPECT_EQ(shown_before, 3u) << "a row wide enough shows the whole line";
}

// The job window with an empty job, drawn whole each frame.
struct PanelStrips : ::testing::Test, ui::testing::Harness {
  // Members are destroyed in reverse order, so the viewer goes before the window it was made with.
  // Keep the two in this order.
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v;

  PanelStrips() {
    // The memory is shared by the whole process. It is emptied before the viewer is made, so that
    // a panel shut or a height kept by an earlier test doesn't carry over.
    ui::memory() = ui::Memory{};
    draw = [this] {
      // `draw` is set before the viewer exists, so a frame drawn in between draws nothing.
      if (v) v->show(w);
    };
    v = test_samples::unsolved_viewer(w, job::Job{}, "/jobs/strips.json");
  }
  const ui::Drawn* panel(std::string_view id) const { return find(ui::Role::Panel, id); }
};

TEST_F(PanelStrips, AStripsButtonBringsItsPanelBackAndRemembersIt) {
  const struct {
    const char* button;
    const char* tip;
    const char* strip;
    const char* shown;
    const char* key;
  } cases[] = {
      {"Show Contents", "Show the plan's layers and the rooms", "contents strip", "contents",
       remembered::contents},
      {"Show Properties", "Show what's picked and the job summary", "properties strip", "inspector",
       remembered::properties},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Both panels are shut again for each case, since the case before brought one of them back.
    v->set_contents_shut(true);
    v->set_shut(true);
    frame();
    const ui::Drawn* strip = panel(c.strip);
    ASSERT_TRUE(strip);
    const ui::Drawn* show = find(ui::Role::Button, c.button);
    ASSERT_TRUE(show);
    // The button sits 3 points in from the strip's left and top; with its width that makes 3 + 24
    // + 3 = 30, the whole strip.
    EXPECT_FLOAT_EQ(show->rect.min.x, strip->rect.min.x + 3);
    EXPECT_FLOAT_EQ(show->rect.min.y, strip->rect.min.y + 3);
    EXPECT_FLOAT_EQ(show->rect.size.x, 24) << "the strip's 30 less 6";
    EXPECT_FLOAT_EQ(show->rect.size.y, 26);
    EXPECT_EQ(tip_of(c.button), c.tip);
    click(c.button);
    frame();
    EXPECT_FALSE(panel(c.strip));
    EXPECT_TRUE(panel(c.shown));
    // The memory holds whether the panel is shut, so false means shown. The fallback is true so
    // that a key never written fails the check.
    EXPECT_FALSE(ui::memory().get_or(c.key, true)) << "a later window starts with it shown";
  }
}

// A count of zero drops its part together with the "and", and a count of one takes the singular:
// (0, 3) gives "3 flights", (2, 1) gives "2 rooms and 1 flight".
TEST(PickedWords, CountRoomsAndFlights) {
  EXPECT_EQ(floor::picked_words(2, 0), "2 rooms");
  EXPECT_EQ(floor::picked_words(2, 1), "2 rooms and 1 flight");
  EXPECT_EQ(floor::picked_words(0, 3), "3 flights");
  EXPECT_EQ(floor::picked_words(1, 2), "1 room and 2 flights");
}

// The job window on the main-floor sample with the look's fonts, drawn whole each frame.
struct RightColumn : ::testing::Test, test_samples::WindowFrames {
  void SetUp() override { open_sample("2026-10-02_main-floor"); }
  // Needs a viewer with an editor, so a test that puts in a viewer without one must not call it
  // afterwards.
  const plan::Plan& plan() const { return v->editor->plan; }
  std::string title_of(const plan::RoomShape& r) const { return app::jobs::ui_title(r.name); }
  // The column's head as drawn last frame; empty when none.
  std::string head() const {
    // The prefix, with its en dash, tells the column's title from the other headings drawn in the
    // same frame.
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Heading && d.label.starts_with("Properties \u2013 ")) return d.label;
    return {};
  }
  // The job summary's head shown open (true), folded (false), or not drawn.
  std::optional<bool> summary_shown_open() const {
    // Not drawn is kept apart from folded: a test that expects false fails when the head is
    // missing, rather than taking it for a folded one.
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Button && d.label == "Job summary") return d.state.selected;
    return std::nullopt;
  }
  float summary_h() const {
    const ui::Drawn* p = find(ui::Role::Panel, "job summary");
    // No drawn panel has a negative height, so a missing summary fails any comparison with a real
    // one.
    return p ? p->rect.size.y : -1.0f;
  }
};

TEST_F(RightColumn, TheTitleNamesWhatIsPicked) {
  // The "one room" case picks the first entry of `rooms` but expects this room's title, so the
  // sample's first room must not be a flight.
  const plan::RoomShape& first = plan().groups.front().rooms.front();
  // The first room with a door the job records, and that door's kind.
  std::optional<DoorPick> door;
  std::string door_title;
  // All three loops also test `door`, so the search ends at the first opening that gives a pick,
  // and `door_title` belongs to that same door.
  for (std::size_t g = 0; g < plan().groups.size() && !door; ++g)
    for (std::size_t r = 0; r < plan().groups[g].rooms.size() && !door; ++r)
      for (std::size_t d = 0; d < plan().groups[g].rooms[r].openings.size() && !door; ++d)
        if ((door = DoorPick::of(plan().groups, g, r, d))) {
          const plan::RoomShape& room = plan().groups[g].rooms[r];
          door_title =
              (room.openings[d].kind == job::DoorKind::doorwall ? "Doorwall, " : "Door, ") +
              title_of(room);
        }
  ASSERT_TRUE(door) << "the sample has doors";
  std::vector<std::string> rooms;
  // Flights are passed over, as they are counted under their own word and the title expected below
  // is plainly "3 rooms".
  for (const plan::Group& g : plan().groups)
    for (const plan::RoomShape& r : g.rooms)
      if (!r.flight && rooms.size() < 3) rooms.push_back(r.id);
  ASSERT_EQ(rooms.size(), 3u);
  const std::vector<plan::leftover::Leftover> leftovers = plan::leftover::leftovers(plan());

  const struct {
    const char* what;
    std::function<void()> pick;
    std::string title;
  } cases[] = {
      {"nothing", [] {}, "Job"},
      {"one room", [&] { v->selection.set(std::span(rooms).first(1)); }, title_of(first)},
      {"three rooms", [&] { v->selection.set(rooms); }, "3 rooms"},
      {"a door", [&] { v->door_pick = door; }, door_title},
      {"a door no longer there",
       [&] {
         // The pick is still set but names a room the plan doesn't have, so the title must come
         // from looking the room up and fall back to the job's.
         v->door_pick = door;
         v->door_pick->room = "gone";
       },
       "Job"},
      {"a piece of furniture not on the plan",
       [&] {
         v->furniture_pick = plan::furniture::FurnitureRef{"gone", 0, false};
       },
       "Job"},
      {"the By-wall tool drawing, whatever is picked",
       [&] {
         // The rooms stay picked while the walls are drawn, which shows that the tool's title goes
         // before the selection's.
         v->selection.set(rooms);
         v->start_walls();
       },
       "By wall"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one viewer, so picks, walls and tool are all put back first; a door pick
    // left over, say, could decide the next case's title.
    v->drop_picks();
    v->walls.reset();
    v->tool = Tool::Select;
    c.pick();
    frame();
    EXPECT_EQ(head(), "Properties \u2013 " + c.title);
  }
  // The sample may have no leftover wall, so this case stands outside the table, where `front()`
  // is reached only when there is one.
  if (!leftovers.empty()) {
    v->drop_picks();
    v->leftover_pick = leftovers.front();
    frame();
    EXPECT_EQ(
        head(),
        "Properties \u2013 Leftover wall, " +
            title_of(plan().groups[leftovers.front().group].rooms[leftovers.front().room_index]));
  }
}

TEST_F(RightColumn, WithoutAnEditorTheTitleIsJobAndTheSummarySaysWhy) {
  Top top;
  top.path = "/jobs/broken.json";
  v = Viewer::new_in(w, look, std::move(top),
                     std::unexpected(std::vector<std::string>{"The walls don't meet."}),
                     std::nullopt, job::Turn{});
  // A viewer made here by hand has to be given the fonts as well; with none, the plan pane's own
  // measuring falls back on the toolkit's current font.
  v->installed = &installed;
  frame();
  EXPECT_EQ(head(), "Properties \u2013 Job");
  EXPECT_TRUE(find(ui::Role::Text, "No plan: the measured numbers don't add up."));
  // With no plan there was nothing to check, so the words for a job without issues would mislead.
  EXPECT_FALSE(find(ui::Role::Text, "Nothing to look at."));
}

TEST_F(RightColumn, TheSummaryFoldsPerCaseAndAFormGivesWayToIt) {
  const std::string room = plan().groups.front().rooms.front().id;
  frame();
  EXPECT_EQ(summary_shown_open(), true) << "open while nothing is picked";
  EXPECT_EQ(tip_of("Job summary"),
            "Fold the job summary to this line: more room for what's picked");
  // The selection is set from a span, here over the one string `room`, which is a copy and so
  // doesn't depend on the plan's own storage.
  v->selection.set(std::span(&room, 1));
  frame();
  EXPECT_EQ(summary_shown_open(), false) << "folded while something is picked";
  EXPECT_EQ(tip_of("Job summary"), "Open the job summary: carpet to order, and what needs a look");
  EXPECT_FLOAT_EQ(summary_h(), 32) << "the head alone";
  v->drop_picks();
  frame();
  click("Job summary");
  frame();
  EXPECT_EQ(summary_shown_open(), false) << "folded by hand";
  // The summary has two folds, one for nothing picked and one for something picked. So far only
  // the first was changed by hand; the click below changes the second, and the first must still be
  // folded when the pick is dropped.
  v->selection.set(std::span(&room, 1));
  frame();
  EXPECT_EQ(summary_shown_open(), false);
  click("Job summary");
  frame();
  EXPECT_EQ(summary_shown_open(), true) << "opened by hand while picked";
  v->drop_picks();
  frame();
  EXPECT_EQ(summary_shown_open(), false) << "the nothing-picked case kept its own fold";

  // A form open in the column folds the summary; opening it closes the form.
  v->summary_open[0] = true;
  v->customer_open = true;
  frame();
  EXPECT_EQ(summary_shown_open(), false);
  // This click closes the form and leaves the stored fold open. If it flipped the fold as well,
  // the summary would still be shut once the form had gone.
  click("Job summary");
  frame();
  EXPECT_FALSE(v->customer_open);
  EXPECT_EQ(summary_shown_open(), true);
}

TEST_F(RightColumn, TheFoldedLineSaysWhatToOrderAndWhatToLookAt) {
  const std::string room = plan().groups.front().rooms.front().id;
  v->selection.set(std::span(&room, 1));
  const std::size_t open = app::progress::open(v->all_issues()).size();

  // No layout held: the plan's floor area, square feet.
  frame();
  ASSERT_FALSE(plan().area_total.empty());
  EXPECT_TRUE(plan().area_total.ends_with(" SF"));
  EXPECT_TRUE(find(ui::Role::Text, plan().area_total));
  if (open > 0) {
    EXPECT_TRUE(find(ui::Role::Text, fmt::format("{} to look at", open)));
  } else {
    EXPECT_EQ(v->summary_line().issues, std::nullopt);
  }
  // The column is too narrow for "Updating" beside the issue count and the figure, so the line
  // says it and the head leaves the word off (the head's own test draws it where it fits).
  EXPECT_TRUE(v->summary_line().updating) << "carpet on and nothing laid yet";

  // A layout of one roll, 12' by 10', made for this plan: its square yards.
  auto laid = std::make_unique<layout::Layout>();
  // The lengths run 192 to the foot: 2304 is 12 feet and 1920 is 10. That makes 120 square feet,
  // and divided by 9 gives the 13.33 SY looked for below.
  laid->rooms.emplace_back();
  laid->settings.width = units::Length{2304};
  laid->roll_length = units::Length{1920};
  // `Viewer::layout_current` wants both the same settings values and the same revision, so this
  // line and the setting of `layout_at` are both needed for the layout to count as up to date.
  laid->settings.values = v->editor->values();
  v->layout = std::move(laid);
  v->layout_at = v->editor->revision;
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "13.33 SY"));
  EXPECT_FALSE(find(ui::Role::Text, "Updating"));
  EXPECT_FALSE(find(ui::Role::Text, plan().area_total));

  // Made for another edit: the last square yards, being worked out again.
  v->layout_at = v->editor->revision + 1;
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "13.33 SY"));
  EXPECT_TRUE(v->summary_line().updating);

  // The carpet off: square feet again, nothing being worked out.
  v->editor->job.layout.emplace();
  v->editor->job.layout->carpet = false;
  frame();
  EXPECT_TRUE(find(ui::Role::Text, plan().area_total));
  EXPECT_FALSE(find(ui::Role::Text, "13.33 SY"));
  EXPECT_FALSE(find(ui::Role::Text, "Updating"));
}

TEST_F(RightColumn, TheSummaryHeightIsKeptLimitedAndSettles) {
  const std::string key = ui::Memory::key("job summary height", "inspector");
  // The panel's height is the window's less the title row, ribbon and status bar (88).
  const struct {
    // The body is the kept height, or 220 when none is kept, limited to 0.45 of the panel but with
    // that limit never under 120. At 800 the panel is 712 and the limit 320.4, so 400 is cut and
    // 100 stays 100. At 1200 the limit is 500.4 and 400 fits. At 300 it would be 95.4, so 120
    // holds.
    float window_h;
    std::optional<float> kept;
    float body;
  } cases[] = {
      {800, std::nullopt, 220}, {800, 100, 100}, {800, 400, 0.45f * 712},
      {1200, 400, 400},         {300, 400, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window_h << " " << c.kept.value_or(-1));
    // Drawing stores a measured height under the same key, so without this a case would start from
    // what the one before left.
    ui::memory() = ui::Memory{};
    if (c.kept) ui::memory().set(key, *c.kept);
    display_height = c.window_h;
    frame();
    EXPECT_NEAR(summary_h(), c.body + 32, 0.01);
  }
  // Measured once, the height holds: no frame asks for another.
  display_height = 800;
  for (int i = 0; i < 3; ++i) frame(1.0f);
  const float settled = ui::memory().get_or(key, -1.0f);
  EXPECT_GT(settled, 0);
  EXPECT_NE(settled, 220) << "measured, not the first guess";
  // Drops the repaints asked for while the height was settling, both those the window recorded and
  // one still pending, so that only the next four frames are judged.
  w.repaints.clear();
  ui::take_repaint();
  for (int i = 0; i < 4; ++i) frame(1.0f);
  EXPECT_TRUE(w.repaints.empty());
  EXPECT_EQ(ui::memory().get_or(key, -1.0f), settled);
  // What is kept may be more than the limit; only the height drawn is cut down to it.
  EXPECT_NEAR(summary_h(), std::min(settled, 0.45f * 712) + 32, 0.01);
}

TEST_F(RightColumn, NeedsALookSaysNothingOpenOnceEveryIssueIsLookedAt) {
  std::vector<app::progress::Issue> issues = v->all_issues();
  for (const app::progress::Issue& issue : issues) {
    // An issue that must be fixed is left unmarked; if the sample has one, the test is skipped
    // further down.
    if (issue.must_fix) continue;
    v->editor->set_looked_as(issue.text, true, std::nullopt);
  }
  // Read again because the list above was taken before the marking, and its `looked` flags don't
  // show it.
  issues = v->all_issues();
  const std::size_t looked = static_cast<std::size_t>(
      std::count_if(issues.begin(), issues.end(), [](const auto& i) { return i.looked; }));
  // The words tested below need at least one issue and every one looked at: with two marked out of
  // three there is still one open.
  if (looked == 0 || looked != issues.size()) GTEST_SKIP() << "the sample has no issue to mark";
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Nothing open."));
  EXPECT_FALSE(find(ui::Role::Text, "Nothing to look at."));
  const std::string fold = fmt::format("Looked at ({})", looked);
  ASSERT_TRUE(find(ui::Role::Heading, fold));
  // The button is named by the first line of the issue's text. Without a line break `find` gives
  // `npos` and `substr` takes the whole text.
  const std::string title(
      units::text::trim_end(issues.front().text.substr(0, issues.front().text.find('\n'))));
  EXPECT_FALSE(find(ui::Role::Button, "Look again: " + title)) << "folded";
  click(fold);
  frame();
  ASSERT_TRUE(find(ui::Role::Button, "Look again: " + title));
  click("Look again: " + title);
  frame();
  EXPECT_EQ(v->message, "Open again.");
  EXPECT_EQ(v->undo_offer, UndoOffer::Nothing);
  EXPECT_EQ(app::progress::open(v->all_issues()).size(), 1u);
  EXPECT_FALSE(find(ui::Role::Text, "Nothing open."));
}

TEST_F(RightColumn, AJobWithNoIssueHasNothingToLookAt) {
  // An empty job with an empty solution still has an editor, unlike a job whose numbers don't add
  // up, so the summary is drawn for a plan that simply has no issues.
  v = Viewer::new_in(
      w, look, Top{},
      std::make_unique<plan::Editor>(plan::Editor::with_shop(job::Job{}, solve::Solved{}, {})),
      std::nullopt, job::Turn{});
  v->installed = &installed;
  ASSERT_TRUE(v->all_issues().empty());
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Needs a look"));
  EXPECT_TRUE(find(ui::Role::Text, "Nothing to look at."));
  EXPECT_FALSE(find(ui::Role::Text, "Nothing open."));
}

TEST_F(RightColumn, JobGoesBackToTheJobAndHideShutsTheColumn) {
  const std::string room = plan().groups.front().rooms.front().id;
  frame();
  // `find` goes by the whole label here: the "Job summary" button is drawn in this same frame and
  // must not count.
  EXPECT_FALSE(find(ui::Role::Button, "Job")) << "no way back with nothing picked";
  v->selection.set(std::span(&room, 1));
  // A window is picked on top of the room, so the one press on "Job" has to drop both kinds of
  // pick.
  v->window_pick = plan::windows::WindowRef{room, 0, {}};
  frame();
  ASSERT_TRUE(find(ui::Role::Button, "Job"));
  // The customer row's area, at its height from the frame after it was first measured, fits
  // above the summary.
  frame();
  const ui::Drawn* foot = find(ui::Role::Panel, "customer foot");
  const ui::Drawn* summary = find(ui::Role::Panel, "job summary");
  ASSERT_TRUE(foot && summary);
  EXPECT_GE(foot->rect.size.y, 32);
  EXPECT_LE(foot->rect.min.y + foot->rect.size.y, summary->rect.min.y - 12 + 0.01f)
      << "inside the body's margin";
  EXPECT_EQ(tip_of("Job"), "Go back to the job's carpet, customer and notes\u00a0(Esc)");
  click("Job");
  frame();
  EXPECT_FALSE(v->something_picked());
  EXPECT_EQ(head(), "Properties \u2013 Job");

  // The form is opened first to show that hiding the column closes it too, rather than leaving it
  // open out of sight.
  v->customer_open = true;
  frame();
  click("Hide Properties");
  frame();
  EXPECT_TRUE(v->properties_shut);
  EXPECT_FALSE(v->customer_open);
  EXPECT_TRUE(find(ui::Role::Panel, "properties strip"));
  // The fallback is false, so this passes only if hiding really stored true.
  EXPECT_TRUE(ui::memory().get_or(remembered::properties, false));
}

TEST_F(RightColumn, TheCutsDockTakesItsShareUnderThePlanAndSaysWhatItWillShow) {
  v->view.plan = window::PlanView::Seams;
  v->view.plan = window::PlanView::Cuts;
  frame();
  const ui::Drawn* central = find(ui::Role::Panel, "plan central");
  ASSERT_TRUE(central);
  const ui::Drawn* head = find(ui::Role::Heading, "Cuts off the roll");
  ASSERT_TRUE(head);
  EXPECT_FALSE(find(ui::Role::Button, "Hide Contents"));
  // The plan area starts 34 points below the panel's top and the dock stands at its foot. With a
  // panel 534 high the area is 500, and were the dock 200 its head would start 34 + 500 - 200 =
  // 334 down. `Viewer::ask_opening` uses the same `cuts_dock` to size the Cuts view's pane ahead
  // of a switch.
  const float area = central->rect.size.y - 34;
  // (The toolkit places a child window at a whole pixel.)
  EXPECT_NEAR(head->rect.min.y, central->rect.min.y + 34 + area - sides::cuts_dock(area), 1.0);
  EXPECT_TRUE(
      find(ui::Role::Text, "Each cut shows here, to scale on the roll, once the plan has rooms."));
  EXPECT_FALSE(find(ui::Role::Heading, "Hide Properties"));
}

}  // namespace
}  // namespace grimsell
