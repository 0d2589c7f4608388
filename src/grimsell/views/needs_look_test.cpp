// Needs a look: the rows' buttons and tips, the card's first three issues and its fold, the
// heading cut to two lines, one request carried out a frame (marking before showing), the photo
// numbers lit only under the pointer, and showing what an issue points at.
#include "grimsell/views/needs_look.hpp"
#include "grimsell/views/issue_row.hpp"
#include "grimsell/views/needs_look_card.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace grimsell {
namespace {

using app::progress::Issue;
using jobpanel::Action;

// Only the text has to be given. The defaults make an issue that points at nothing and may be
// marked looked at, so a case names just the fields its outcome turns on.
Issue needs_look_issue(std::string text, std::optional<std::string> target = std::nullopt,
                       bool on_layout = false, std::vector<std::string> marks = {},
                       bool must_fix = false) {
  Issue i;
  i.text = std::move(text);
  i.target = std::move(target);
  i.on_layout = on_layout;
  i.photo_marks = std::move(marks);
  i.must_fix = must_fix;
  return i;
}

// The wanted buttons are compared in order, showing before marking. An Action's first string is
// its key, the second its full name: "Odd wall  " gives "Show" and "Show: Odd wall", so the
// heading loses its trailing blanks before it is joined on. The photo buttons carry no heading;
// one mark or several only changes "it" to "them". A must-fix issue has no marking button, and
// without a target it has none at all.
TEST(NeedsLookRules, EachIssueGetsTheButtonsOfWhatItPointsAt) {
  const struct {
    Issue issue;
    std::vector<Action> want;
  } cases[] = {
      {needs_look_issue("Odd wall  ", "R1"),
       {{"Show", "Show: Odd wall"}, {"Mark looked at", "Mark looked at: Odd wall"}}},
      {needs_look_issue("Seam in a doorway", std::nullopt, true),
       {{"Show", "Show: Seam in a doorway"},
        {"Mark looked at", "Mark looked at: Seam in a doorway"}}},
      {needs_look_issue("Mark 3 not placed", std::nullopt, false, {"3"}),
       {{"Show it on the photo", "Show it on the photo"},
        {"Mark looked at", "Mark looked at: Mark 3 not placed"}}},
      {needs_look_issue("Marks not placed", std::nullopt, false, {"3", "4"}),
       {{"Show them on the photo", "Show them on the photo"},
        {"Mark looked at", "Mark looked at: Marks not placed"}}},
      // A room wins over photo marks: the plan shows it.
      {needs_look_issue("Both", "R1", false, {"3"}),
       {{"Show", "Show: Both"}, {"Mark looked at", "Mark looked at: Both"}}},
      {needs_look_issue("No north set"), {{"Mark looked at", "Mark looked at: No north set"}}},
      {needs_look_issue("Asbestos noted", std::nullopt, false, {}, true), {}},
      {needs_look_issue("Asbestos in the hall", "R1", false, {}, true),
       {{"Show", "Show: Asbestos in the hall"}}},
      // The heading is the first line; the rest is the row's tip.
      {needs_look_issue("Odd wall \nThe walls miss by 2\"", "R1"),
       {{"Show", "Show: Odd wall"}, {"Mark looked at", "Mark looked at: Odd wall"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.issue.text);
    EXPECT_EQ(jobpanel::open_actions(c.issue), c.want);
  }
  // The blank before the line break goes from the heading, and a break with nothing after it ("One
  // line\n") gives no detail at all rather than an empty one.
  const Issue two_lines = needs_look_issue("Odd wall \nThe walls miss by 2\"");
  EXPECT_EQ(jobpanel::issue_heading(two_lines), "Odd wall");
  EXPECT_EQ(jobpanel::issue_detail(two_lines), "The walls miss by 2\"");
  EXPECT_EQ(jobpanel::issue_detail(needs_look_issue("One line\n")), std::nullopt);
  EXPECT_EQ(jobpanel::looked_actions(two_lines),
            (std::vector<Action>{{"Look again", "Look again: Odd wall"}}));

  // Tips are looked up by the key, not the full name, so one tip serves the same button on
  // different issues. "Fix it" is a key that none of the cases above returns.
  const struct {
    const char* key;
    const char* tip;
  } tips[] = {
      {"Show", "Show it on the plan"},
      {"Show it on the photo", "Light these numbers on the sheet photo and zoom to them"},
      {"Show them on the photo", "Light these numbers on the sheet photo and zoom to them"},
      {"Mark looked at", "Move it down to Looked at: you've seen it"},
      {"Look again", "Put it back on the list to look at"},
      {"Fix it", "Do this for it"},
  };
  for (const auto& t : tips) EXPECT_EQ(jobpanel::action_tip(t.key), t.tip) << t.key;
}

// The fold appears only from the fourth issue on. With three open and the flag still on from a
// longer list, there are three rows and no fold, so the flag needs no resetting when the list
// shrinks.
TEST(NeedsLookRules, TheCardShowsTheFirstThreeAndFoldsTheRest) {
  const struct {
    std::size_t open;
    bool all;
    std::size_t rows;
    std::optional<std::string> fold;
  } cases[] = {
      {1, false, 1, std::nullopt}, {3, false, 3, std::nullopt},      {3, true, 3, std::nullopt},
      {4, false, 3, "See all 4"},  {4, true, 4, "Show the first 3"}, {9, false, 3, "See all 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.open << " " << c.all);
    EXPECT_EQ(jobpanel::card_rows(c.open, c.all), c.rows);
    EXPECT_EQ(jobpanel::card_fold(c.open, c.all), c.fold);
  }
  // The number given to nothing_open is how many issues have been looked at: with none the list is
  // simply empty, with two it says only that nothing is open.
  EXPECT_EQ(jobpanel::card_heading(4), "4 to look at");
  EXPECT_EQ(jobpanel::nothing_open(0), "Nothing to look at.");
  EXPECT_EQ(jobpanel::nothing_open(2), "Nothing open.");
}

// Marking wins over putting back, and putting back over showing. Index 0 is a real ask: `.again =
// 0` has to beat `.shown = 2`, so an ask is told by being there and not by its value.
TEST(NeedsLookRules, OneRequestAFrameAndLookedAtBeforeShow) {
  using Kind = jobpanel::LookRequest::Kind;
  using jobpanel::LookRequest;
  const struct {
    jobpanel::LookAsks asks;
    std::optional<LookRequest> want;
  } cases[] = {
      {{}, std::nullopt},
      {{.shown = 2}, LookRequest{Kind::Show, 2}},
      {{.looked = 1, .shown = 2}, LookRequest{Kind::Mark, 1}},
      {{.again = 0, .shown = 2}, LookRequest{Kind::Again, 0}},
      {{.looked = 1, .again = 0, .shown = 2}, LookRequest{Kind::Mark, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(jobpanel::one_request(c.asks), c.want);
}

// The width comes in as a function, so the wrapping can be checked without a font. For "Odd wall
// in the hall by the stairs" the first line stops at "Odd wall" (8), since " in" would make 11;
// the second takes nine characters and the ellipsis, 10 in all. A word too long for a line is
// broken at ten, and an empty heading still gives one empty line.
TEST(NeedsLookRules, AHeadingShowsInTwoLinesAtMost) {
  // One unit a byte, ten to a line.
  const auto width = [](std::string_view s) {
    float w = 0;
    for (const char c : s) w += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0.0f : 1.0f;
    return w;
  };
  const struct {
    const char* heading;
    std::vector<std::string> want;
  } cases[] = {
      {"Odd wall", {"Odd wall"}},
      {"Odd wall in a hall", {"Odd wall", "in a hall"}},
      {"Odd wall in the hall by the stairs", {"Odd wall", "in the ha\u2026"}},
      {"Unbreakablewords", {"Unbreakabl", "ewords"}},
      {"Unbreakablewords here", {"Unbreakabl", "ewords he\u2026"}},
      {"", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    const std::vector<std::string> lines = jobpanel::two_lines(c.heading, 10.0f, width);
    EXPECT_EQ(lines, c.want);
    // Holds the limit on the lines that came back, ellipsis included, apart from the texts wanted.
    for (const std::string& line : lines) EXPECT_LE(width(line), 10.0f);
  }
}

// The section alone in a panel of its own, over the issues given.
struct NeedsLookCard : ::testing::Test, test_samples::WindowFrames {
  // The lists are read anew in each frame, so a test changes them and draws again. Both flags are
  // passed to needs_look, and clicks change them between frames.
  std::vector<Issue> open, looked;
  bool show_all = false, unfolded = false;
  // Overwritten by each drawing, so it tells only what the latest frame asked for and lit.
  jobpanel::LookDrawn last;
  NeedsLookCard() {
    // Captures `this`, so the lists and flags are read as they stand when a frame is drawn, not as
    // they were when the fixture was made.
    draw = [this] {
      begin_corner_panel("job summary", 340, 900);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      last = jobpanel::needs_look(kit, open, looked, show_all, unfolded);
      ImGui::End();
    };
  }
  // Counts labels such as "Issue 1", exactly seven characters long; "Issue 10" would not count, so
  // the tests stay with one-digit numbers. Button names such as "Mark looked at: Issue 1" begin
  // differently and are left out.
  std::size_t rows_shown() const {
    std::size_t n = 0;
    for (const ui::Drawn& d : drawn)
      if (d.label.starts_with("Issue ") && d.label.size() <= 7) ++n;
    return n;
  }
};

// After each click another frame is drawn before the rows are counted, so that the count comes
// from a card laid out with the flag the click changed.
TEST_F(NeedsLookCard, TheFirstThreeThenTheFoldThenAll) {
  for (int i = 1; i <= 3; ++i) open.push_back(needs_look_issue(fmt::format("Issue {}", i)));
  frame();
  EXPECT_EQ(rows_shown(), 3u);
  EXPECT_TRUE(find(ui::Role::Text, "3 to look at"));
  EXPECT_TRUE(find(ui::Role::Box, "needs-a-look"));
  EXPECT_FALSE(find(ui::Role::Heading, "See all 3")) << "no fold for three";

  // Going from three to four adds the fold but no row: the fourth stays hidden until the fold is
  // opened.
  open.push_back(needs_look_issue("Issue 4"));
  frame();
  EXPECT_EQ(rows_shown(), 3u);
  ASSERT_TRUE(find(ui::Role::Heading, "See all 4"));
  EXPECT_EQ(tip_of("See all 4"), "Show this list");
  click("See all 4");
  frame();
  EXPECT_TRUE(show_all);
  EXPECT_EQ(rows_shown(), 4u);
  ASSERT_TRUE(find(ui::Role::Heading, "Show the first 3"));
  EXPECT_EQ(tip_of("Show the first 3"), "Hide this list");
  click("Show the first 3");
  frame();
  EXPECT_FALSE(show_all);
  EXPECT_EQ(rows_shown(), 3u);
}

// The three issues cover a target, nothing to point at, and a must-fix issue with no buttons,
// which is drawn as a text and not as a button.
TEST_F(NeedsLookCard, RowsAskForWhatTheirButtonsSay) {
  open = {needs_look_issue("Odd wall", "R1"), needs_look_issue("No north set"),
          needs_look_issue("Asbestos noted", std::nullopt, false, {}, true)};
  frame();
  // A row with buttons is a button, even when a click on it asks nothing.
  EXPECT_TRUE(find(ui::Role::Button, "No north set"));
  EXPECT_TRUE(find(ui::Role::Button, "Odd wall"));
  EXPECT_FALSE(find(ui::Role::Button, "Mark looked at: Asbestos noted")) << "can't be marked";
  EXPECT_TRUE(find(ui::Role::Text, "Asbestos noted")) << "no button: a label";
  EXPECT_EQ(tip_of("Show: Odd wall"), "Show it on the plan");
  EXPECT_EQ(tip_of("Odd wall"), "Odd wall") << "no detail: the heading is the tip";

  // The numbers are positions in `open`: "No north set" is second, so marking it asks for 1. An
  // empty LookAsks means the click must ask for nothing.
  const struct {
    const char* control;
    jobpanel::LookAsks want;
  } cases[] = {
      {"Show: Odd wall", {.shown = 0}},
      {"Mark looked at: Odd wall", {.looked = 0}},
      {"Mark looked at: No north set", {.looked = 1}},
      {"No north set", {}},
      {"Asbestos noted", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    // `last` keeps only the latest frame's asks, so for the length of the click `draw` is wrapped
    // to gather an ask from whichever frame brings it.
    jobpanel::LookAsks asked;
    // The wrapper calls this copy; calling `draw` itself would call the wrapper again without end.
    const std::function<void()> drawing = draw;
    draw = [&] {
      drawing();
      if (last.asks.looked) asked.looked = last.asks.looked;
      if (last.asks.again) asked.again = last.asks.again;
      if (last.asks.shown) asked.shown = last.asks.shown;
    };
    click(c.control);
    // Put back before the turn of the loop ends, because the wrapper refers to `asked` and
    // `drawing`, which go with it.
    draw = drawing;
    EXPECT_EQ(asked.looked, c.want.looked);
    EXPECT_EQ(asked.again, c.want.again);
    EXPECT_EQ(asked.shown, c.want.shown);
  }
  // The row itself shows its issue.
  const ui::Drawn* row = find(ui::Role::Button, "Odd wall");
  ASSERT_TRUE(row);
  std::optional<std::size_t> shown;
  const std::function<void()> drawing = draw;
  draw = [&] {
    drawing();
    if (last.asks.shown) shown = last.asks.shown;
  };
  // A point near the top left corner presses the row and not its Show button, yet the same ask,
  // index 0, has to come. The point is worked out from `row` before the press draws anything new.
  press_at({row->rect.min.x + 20, row->rect.min.y + 6});
  draw = drawing;
  EXPECT_EQ(shown, 0u);
}

// With `open` empty and one issue looked at, the card says "Nothing open." The index asked for at
// the end counts in `looked`, not in `open`.
TEST_F(NeedsLookCard, TheLookedAtListFoldsAndItsRowsPutIssuesBack) {
  looked = {needs_look_issue("Odd wall", "R1")};
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Nothing open."));
  ASSERT_TRUE(find(ui::Role::Heading, "Looked at (1)", {.selected = false}));
  EXPECT_FALSE(find(ui::Role::Button, "Look again: Odd wall")) << "folded";
  click("Looked at (1)");
  frame();
  EXPECT_TRUE(unfolded);
  ASSERT_TRUE(find(ui::Role::Button, "Odd wall"));
  EXPECT_EQ(tip_of("Look again: Odd wall"), "Put it back on the list to look at");
  // Starts empty so that asking for the first row, 0, can be told from no ask.
  std::optional<std::size_t> again;
  const std::function<void()> drawing = draw;
  draw = [&] {
    drawing();
    if (last.asks.again) again = last.asks.again;
  };
  click("Look again: Odd wall");
  draw = drawing;
  EXPECT_EQ(again, 0u);
}

TEST_F(NeedsLookCard, PhotoNumbersAreLitOnlyUnderThePointer) {
  open = {needs_look_issue("Marks not placed", std::nullopt, false, {"3", "4"}),
          needs_look_issue("No north set")};
  // photo_marks decides the button, while photo_lit holds the pairs that are lit. They are set
  // apart here, and `last.lit` must give back photo_lit in its order, the pair with an empty first
  // part included.
  open.front().photo_lit = {{"Main", "3"}, {"", "u4"}};
  frame();
  const ui::Drawn* row = find(ui::Role::Button, "Marks not placed");
  ASSERT_TRUE(row);
  move({row->rect.min.x + 30, row->rect.min.y + 6});
  frame();
  EXPECT_EQ(last.lit,
            (std::vector<std::pair<std::string, std::string>>{{"Main", "3"}, {"", "u4"}}));
  // Looked up after the frame just drawn, so the position is the current one. Moving to a row
  // without numbers must empty `lit`, not leave the previous row's pairs in it.
  const ui::Drawn* other = find(ui::Role::Button, "No north set");
  ASSERT_TRUE(other);
  move({other->rect.min.x + 30, other->rect.min.y + 6});
  frame();
  EXPECT_TRUE(last.lit.empty());
}

// The whole window: marking records one step and says so with Undo, and putting back says so
// without; a click on Show picks the issue's room.
struct NeedsLookWindow : ::testing::Test, test_samples::WindowFrames {
  void SetUp() override { open_sample("2026-10-02_main-floor"); }
  // Needs a plan whose first group has a room, as the sample opened in SetUp must: front() of an
  // empty list is undefined.
  std::string first_room() const { return v->editor->plan.groups.front().rooms.front().id; }
  // Stamps the list with the revision at the time of the call. Once an edit raises the revision
  // the stamp is out of step, so a test calls this before the frame that is to show the list.
  void keep(std::vector<Issue> list) {
    v->layout.reset();
    v->issues_kept = Viewer::IssuesKept{v->editor->revision, std::nullopt, std::move(list)};
  }
};

TEST_F(NeedsLookWindow, MarkingIsAStepAndShowPicksTheRoom) {
  const std::string room = first_room();
  keep({needs_look_issue("Odd wall", room)});
  frame();
  ASSERT_TRUE(find(ui::Role::Button, "Show: Odd wall"));
  click("Show: Odd wall");
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{room});

  // Clears the room that Show picked; otherwise the last check, that marking picks nothing, would
  // find that room still there.
  v->unpick();
  keep({needs_look_issue("Odd wall", room)});
  // Read before the click, so that a changed revision shows that marking was recorded as an edit.
  const std::uint64_t before = v->editor->revision;
  frame();
  click("Mark looked at: Odd wall");
  EXPECT_NE(v->editor->revision, before);
  // Asserted because the next line reads through it. The issue is remembered by its text.
  ASSERT_TRUE(v->editor->job.looked);
  EXPECT_EQ(*v->editor->job.looked, std::vector<std::string>{"Odd wall"});
  EXPECT_EQ(v->message, "Moved to Looked at.");
  ASSERT_TRUE(v->toast);
  EXPECT_EQ(v->toast->step, UndoOffer::Undo) << "Undo is offered";
  EXPECT_TRUE(v->selection.ids().empty()) << "marking shows nothing";
}

struct LookAt : ::testing::Test, test_samples::WindowFrames {};

// A target is tried as a room first, then as a measured flight. Picking one clears the other,
// while a target found nowhere, or none at all, leaves both earlier picks as they were.
TEST_F(LookAt, AMeasuredFlightIsPickedWhenNoRoomHasItsName) {
  open_sample("2026-09-22_stairs-hall");
  // Makes sure the sample has this flight; without it the second case could not tell a missing
  // flight from one that look_at passed over.
  ASSERT_TRUE(v->editor->measured_flight("Main stairs"));
  // The flight off the plan: only the measured flight has its name.
  for (plan::Group& group : v->editor->plan.groups)
    std::erase_if(group.rooms, [](const plan::RoomShape& r) { return r.id == "Main stairs"; });
  // Ends as the first room of the last group that has rooms. Which room it is doesn't matter, only
  // that one is left after the removal.
  std::string room;
  for (const plan::Group& group : v->editor->plan.groups)
    if (!group.rooms.empty()) room = group.rooms.front().id;
  ASSERT_FALSE(room.empty());
  // Each time a room is picked and the flight picked before.
  const struct {
    std::optional<std::string> target;
    std::vector<std::string> picked;
    std::optional<std::string> flight;
  } cases[] = {
      {room, {room}, std::nullopt},
      {"Main stairs", {}, "Main stairs"},
      {"Gone", {"someone else"}, "Main stairs"},  // nothing there: nothing picked
      {std::nullopt, {"someone else"}, "Main stairs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.value_or("none"));
    // Both picks are set afresh for each case, so that a pick cleared and a pick left alone give
    // different results.
    v->selection.set(std::vector<std::string>{"someone else"});
    v->flight_pick = "Main stairs";
    v->look_at(needs_look_issue("Look here", c.target));
    EXPECT_EQ(v->selection.ids(), c.picked);
    EXPECT_EQ(v->flight_pick, c.flight);
  }
}

}  // namespace
}  // namespace grimsell
