// The By-wall card on the main-floor sample, drawn in a panel of its own each frame: what it says
// and offers in each state of the drawing, what each of its controls changes in the drawing, the
// snap step's choices, and its words for a wall's way and for how far the outline is from
// closing.
#include "grimsell/panels/walls_card.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using geom::Point;
using ui::Role;

// Sets a drawing up through the viewer's own commands, draws the card in a panel, then looks up
// the recorded controls, texts and tips by role and name. The state under test lives in
// `v->walls`, which the tests both set directly and change by clicking. Lengths are whole
// sixteenths of an inch, so 192 is a foot and 1920 is 10'0. Runs count dy downward, while the
// plan's own y grows upward. A change to the state shows only after another `frame()`, so each
// lookup follows one.
struct WallsCard : ::testing::Test, test_samples::WindowFrames {
  WallsCard() {
    // The kit is built afresh inside the closure, and the width is read through `this`, so a test
    // that changes `card_width`, `zoom` or `installed` sees it at its next frame without setting
    // `draw` again.
    draw = [this] {
      if (!v) return;
      begin_corner_panel("walls card", card_width, 790);
      const controls::Kit kit{look, look.light, zoom, &installed};
      v->walls_panel(kit);
      ImGui::End();
    };
  }
  void SetUp() override {
    open_sample("2026-10-02_main-floor");
    v->camera.scale = 0.25f;  // a reach of 32 sixteenths
    v->start_walls();
  }
  const plan::Plan& plan() const { return v->editor->plan; }
  std::size_t steps() const { return v->editor->undo_steps.size(); }
  float card_width = 420;
  ui::Zoom zoom{};  // the text size the card is drawn at, with `installed` baked for it
  // Right of and below the whole plan, on whole inches: nothing there to snap to.
  Point away() const {
    // Both start at 0, so the origin counts as part of the plan even when every corner lies to one
    // side of it. The 20 * 192 added below is twenty feet: a right edge at 1920 gives x = 1920 +
    // 3840 = 5760.
    std::int64_t right = 0, low = 0;
    for (const auto& [label, p] : plan_corners(plan())) {
      right = std::max(right, p.x);
      low = std::min(low, p.y);
    }
    return {walls::to_step(right, 16) + 20 * 192, walls::to_step(low, 16) - 20 * 192};
  }
  // The start away from the plan and walls of these runs (dy downward) from it.
  void draw_walls(const std::vector<std::pair<std::int64_t, std::int64_t>>& runs) {
    // A fatal assertion returns from this helper alone, not from the test that called it, so a
    // refused start skips the walls and the message shows the drawing's own words for why.
    ASSERT_TRUE(v->walls_begin(away())) << v->walls->said.value_or("");
    for (const auto& [dx, dy] : runs) v->walls_put(dx, dy);
    // The start is a corner too, so two runs must leave three corners; a run that was refused
    // leaves fewer.
    ASSERT_EQ(v->walls->walls->corners.size(), runs.size() + 1) << v->walls->said.value_or("");
  }
  // Zero both when nothing is being drawn and when the start isn't set yet, so a check on the
  // count needs no guard of its own.
  std::size_t corner_count() const {
    return v->walls && v->walls->walls ? v->walls->walls->corners.size() : 0;
  }
  // The tip of the button of this name: the Down row's label has the name of a way button.
  std::string button_tip(std::string_view name) const {
    // The name only finds the button; the tip is then matched by the button's rectangle, so a tip
    // recorded under the same name elsewhere can't be taken for it.
    const ui::Drawn* d = find(Role::Button, name);
    if (!d) return "no control";
    for (const ui::Drawn& t : tips)
      if (t.rect == d->rect) return t.label;
    return "no tip";
  }
  // Whether the last frame drew a control or text of this role and name; its state when it did.
  std::optional<ui::State> state_of(Role role, std::string_view name) const {
    // An empty result means not drawn at all, which the tests keep apart from drawn but disabled
    // or unselected.
    const ui::Drawn* d = find(role, name);
    if (!d) return std::nullopt;
    return d->state;
  }
};

// Ten feet right, then seven feet six down: an L whose last corner is off the start both ways.
const std::vector<std::pair<std::int64_t, std::int64_t>> walls_card_test_ell{{1920, 0}, {0, 1440}};

// Each case gives a state and what the card must then say: the instruction, the buttons with their
// tips, and words that must or must not appear. A button left out of a case's list isn't checked
// there.
TEST_F(WallsCard, SaysWhatToDoNextAndOffersWhatTheDrawingAllows) {
  struct Button {
    const char* label;
    std::optional<bool> on;  // none: not shown
    const char* tip;
  };
  const char* angled_tip = "Draw an angled wall by how far across and how far down\u00A0(A)";
  const char* back_tip = "Take the last wall back\u00A0(Backspace)";
  const char* close_tip = "Close the room back to its start\u00A0(C)";
  const char* close_off = "Draw two walls or more first: then C closes the room.";
  struct Case {
    const char* what;
    std::function<void()> set;
    std::string instruction;
    std::vector<Button> buttons;
    std::vector<const char*> shown;      // texts and headings drawn
    std::vector<const char*> not_shown;  // nor these
  };
  const std::vector<Case> cases{
      {"before the start",
       [] {},
       "Click where the room starts: by another room's wall, it goes against that wall. Or Tab "
       "to start off a room's corner, or just type the first wall.",
       {{"Angled\u2026", false, "Set the start corner first."},
        {"Take back the last wall", false, "No wall to take back yet."},
        {"Close the room", std::nullopt, ""}},
       {"Length", "|", "Between rooms", "Snap to"},
       {"Walls", "To close"}},
      {"before the start, the pointer on another room's wall",
       [&] {
         v->walls->open_floor = true;
         const auto corners = plan_corners(plan());
         ASSERT_GE(corners.size(), 2u);
         const Point a = corners[0].second, b = corners[1].second;
         // Halfway along the line between the first two listed corners, so the pointer is on a
         // wall as long as those two are the ends of one. Ends at x 0 and 1920 give 960.
         const Point mid{a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2};
         v->walls->pointer = shared::Pointer{plan::walls_::from_frame(plan(), mid), false};
       },
       "Click to start here, against this wall, or type how far along from the corner and Enter.",
       {},
       {"Between rooms"},
       {}},
      {"the start alone",
       [&] { draw_walls({}); },
       "Wall 1: type its length, an arrow sets the way, Enter puts it in. Or click its corner.",
       {{"Angled\u2026", true, angled_tip},
        {"Take back the last wall", false, "No wall to take back yet."},
        {"Close the room", false, close_off}},
       {"Walls", "Wall 1: Next: type its length or click its corner", "To close",
        "Two walls or more, then C closes it."},
       {"Between rooms"}},
      {"one wall",
       [&] {
         draw_walls({{1920, 0}});
       },
       "Wall 2: type its length, an arrow sets the way, Enter puts it in. Or click its corner.",
       {{"Angled\u2026", true, angled_tip},
        {"Take back the last wall", true, back_tip},
        {"Close the room", false, close_off}},
       {"Wall 1: Right 10'0", "Wall 2: Next: type its length or click its corner"},
       {}},
      {"two walls off the start both ways",
       [&] { draw_walls(walls_card_test_ell); },
       "Wall 3: type its length, an arrow sets the way, Enter puts it in. Or click its corner.",
       {{"Close the room", true, close_tip}},
       {"Wall 1: Right 10'0", "Wall 2: Down 7'6", "The start is 10'0 left and 7'6 up from here."},
       {}},
      {"three walls, one square wall from the start",
       [&] {
         draw_walls({{1920, 0}, {0, 1440}, {-1920, 0}});
       },
       "Wall 4: type its length, an arrow sets the way, Enter puts it in. Or click its corner.",
       {{"Close the room", true, close_tip}},
       {"Wall 3: Left 10'0", "One wall up, 7'6, back to the start. C closes."},
       {}},
      {"a close that found a gap",
       [&] {
         draw_walls(walls_card_test_ell);
         // The last corner is 10'0 across and 7'6 down from the start, so no single square wall
         // can close the outline. The call therefore writes nothing and only sets the state in
         // which the card offers its two ways on.
         v->walls_close();
       },
       "Wall 3: type its length, an arrow sets the way, Enter puts it in. Or click its corner.",
       {{"Close the room", std::nullopt, ""},
        {"Fix a wall", true, "Pick a wall and type its length again\u00A0(F)"},
        {"Close with one more wall", true,
         "Add a wall from the last corner straight back to the start\u00A0(C)"}},
       {"The last corner isn't on the start: 10'0 short across, 7'6 short down.",
        "It never stretches a wall to make it fit."},
       {}},
      {"fixing the first wall",
       [&] {
         draw_walls(walls_card_test_ell);
         v->walls_fix(true, 0);
       },
       "Fixing wall 1: type its length, Enter puts it in. Tab: the next wall.",
       {},
       {"Wall 1: Right 10'0", "Wall 2: Down 7'6"},
       {"Wall 3: Next: type its length or click its corner"}},
      {"an angled wall",
       [&] {
         draw_walls({{1920, 0}});
         v->walls_angled();
       },
       "Wall 2, angled: how far across and how far down.",
       {},
       {"Across", "Down"},
       {"Length"}},
      {"offsetting the start from a corner",
       [&] {
         v->walls->corner = 2;
         // An offset from a corner is typed as a pair, so the corner alone isn't enough: the
         // Across and Down rows need a pair to show.
         v->walls->pair.emplace();
       },
       "Start off " + plan_corners(plan()).at(2).first +
           ": type how far across and down from it, an arrow each way, then Enter. Tab: another "
           "corner.",
       {},
       {"Across", "Down"},
       {"Length"}},
      {"offsetting the start from a corner past the list",
       [&] {
         // An index of 1048576 is far past the sample's corners. The card must then say "a corner"
         // instead of looking up a name that isn't there.
         v->walls->corner = 1u << 20;
         v->walls->pair.emplace();
       },
       "Start off a corner: type how far across and down from it, an arrow each way, then Enter. "
       "Tab: another corner.",
       {{"Angled\u2026", false, "Set the start corner first."}},
       {"Across", "Down"},
       {"Length"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new drawing for each case, so a start, pair or message set by the one before doesn't carry
    // over.
    v->start_walls();
    c.set();
    frame();
    frame();
    EXPECT_TRUE(find(Role::Text, "By wall"));
    EXPECT_TRUE(find(Role::Text, c.instruction));
    for (const Button& b : c.buttons) {
      const auto s = state_of(Role::Button, b.label);
      // Present or absent has to agree first; only a button that is drawn has a state to compare,
      // so an expected absence ends here with `continue`.
      ASSERT_EQ(s.has_value(), b.on.has_value()) << b.label;
      if (!s) continue;
      EXPECT_EQ(s->disabled, !*b.on) << b.label;
      // Disabled buttons are checked too: their tip says what has to be done before they work.
      EXPECT_EQ(tip_of(b.label), b.tip) << b.label;
    }
    // Looked up without a role, so the words count whether they are drawn as a text, a heading or
    // a clickable row.
    for (const char* words : c.shown) EXPECT_TRUE(find(words)) << words;
    for (const char* words : c.not_shown) EXPECT_FALSE(find(words)) << words;
  }
}

TEST_F(WallsCard, TheWallBeingFixedIsHighlightedAndThePreviewFollowsThePointer) {
  draw_walls(walls_card_test_ell);
  // The corner is in the drawing's frame, as is the pointer's place worked out from it;
  // `from_frame` turns that into the plan's coordinates. Keeping y the same makes the next wall
  // square, and 2304 / 192 is the twelve feet expected.
  const Point last = v->walls->walls->corners.back();
  // The pointer twelve feet left of the last corner: the next wall goes left.
  v->walls->pointer =
      shared::Pointer{plan::walls_::from_frame(plan(), {last.x - 2304, last.y}), false};
  frame();
  const auto preview = state_of(Role::Text, "Wall 3: Left 12'0");
  ASSERT_TRUE(preview);
  // The preview takes the place of the "Next" row and carries the highlight, so no placed wall may
  // be selected at the same time.
  EXPECT_TRUE(preview->selected);
  EXPECT_FALSE(find("Wall 3: Next: type its length or click its corner"));
  EXPECT_FALSE(state_of(Role::Button, "Wall 2: Down 7'6")->selected);
  EXPECT_EQ(tip_of("Wall 2: Down 7'6"), "Fix this wall: type its length again");

  v->walls_fix(true, 1);
  frame();
  EXPECT_TRUE(state_of(Role::Button, "Wall 2: Down 7'6")->selected);
  EXPECT_FALSE(state_of(Role::Button, "Wall 1: Right 10'0")->selected);
  // The pointer is still where it was, so the preview goes because a wall is being fixed, not
  // because there is nothing to aim at.
  EXPECT_FALSE(find("Wall 3: Left 12'0"));

  // An angled wall shows its shown length and its words.
  v->start_walls();
  // The length is the slant: the root of 1920² + 960² is about 2147 sixteenths, or 134 inches,
  // which is 11'2. The way is "Angled" since neither part is zero.
  draw_walls({{1920, 960}});
  frame();
  EXPECT_TRUE(find(Role::Button, "Wall 1: Angled 11'2"));
}

TEST_F(WallsCard, TheWayButtonsSayWhichWayTheWallGoesAndShowThePickedWay) {
  const struct {
    bool angled;
    const char* button;
    const char* tip;
  } tips[] = {
      {false, "Left", "The wall goes left\u00A0(Left arrow)"},
      {false, "Up", "The wall goes up\u00A0(Up arrow)"},
      {false, "Right", "The wall goes right\u00A0(Right arrow)"},
      {false, "Down", "The wall goes down\u00A0(Down arrow)"},
      {true, "Left", "Across goes left\u00A0(Left arrow)"},
      {true, "Right", "Across goes right\u00A0(Right arrow)"},
      {true, "Up", "Down goes up\u00A0(Up arrow)"},
      {true, "Down", "Down goes down\u00A0(Down arrow)"},
  };
  draw_walls({{1920, 0}});
  // Set directly, without a click, so this checks only what the card draws from the state; what
  // the buttons change is checked in the test of the controls.
  v->walls->way = shared::Way::Down;
  v->walls->typed = "12'6";
  frame();
  EXPECT_TRUE(find(Role::Text, "12'6|"));
  EXPECT_TRUE(state_of(Role::Button, "Down")->selected);
  EXPECT_FALSE(state_of(Role::Button, "Up")->selected);
  // The typed 12'6 moves into the Across box here, which is why the same text with its caret is
  // expected again below, now in another row.
  v->walls_angled();
  v->walls->pair->across_way = shared::Way::Right;
  v->walls->pair->down = "4";
  frame();
  EXPECT_TRUE(find(Role::Text, "12'6|")) << "typing goes into the Across box";
  EXPECT_TRUE(find(Role::Text, "4"));
  EXPECT_TRUE(state_of(Role::Button, "Right")->selected);
  // The plain entry's way is still Down from above, but an angled entry goes by the pair's own
  // ways, and its `down_way` isn't set.
  EXPECT_FALSE(state_of(Role::Button, "Down")->selected);
  for (const auto& t : tips) {
    // `walls_angled` switches back and forth, so it is called only when the row wants the other
    // entry. The pair is open at first: the first plain row closes it and the first angled row
    // opens a new one.
    if (t.angled != v->walls->pair.has_value()) {
      v->walls_angled();
      frame();
    }
    // Taken by the button's rectangle, because in the angled entry "Down" names both a row's label
    // and a button.
    EXPECT_EQ(button_tip(t.button), t.tip) << t.button;
  }
}

// Each case sets a state, presses one control by its label and checks what changed in `v->walls`.
// The undo count is compared as well, since none of these presses may change the plan itself.
TEST_F(WallsCard, EachControlChangesTheDrawingThroughItsCommands) {
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* press;
    std::function<void()> check;
  };
  const std::vector<Case> cases{
      {"a way button picks the plain entry's way and clears the message",
       [&] {
         draw_walls({{1920, 0}});
         v->walls->way = shared::Way::Up;
         v->walls_say("That runs into Kitchen. Rooms never overlap.");
       },
       "Right",
       [&] {
         // The way was Up before the press, so Right can only come from the button.
         EXPECT_EQ(v->walls->way, shared::Way::Right);
         EXPECT_FALSE(v->walls->said);
       }},
      {"the Left arrow of a new pair's Across row moves typing to the Down box",
       [&] {
         draw_walls({{1920, 0}});
         v->walls_angled();
       },
       "Left",
       [&] {
         ASSERT_TRUE(v->walls->pair);
         EXPECT_EQ(v->walls->pair->across_way, shared::Way::Left);
         // With the across way chosen, typing goes on to the Down box, whose own way stays unset
         // until it is picked.
         EXPECT_TRUE(v->walls->pair->on_down);
         EXPECT_EQ(v->walls->pair->down_way, std::nullopt);
       }},
      {"the Down row's arrow sets its way and leaves the typing where it is",
       [&] {
         draw_walls({{1920, 0}});
         v->walls_angled();
       },
       "Up",
       [&] {
         ASSERT_TRUE(v->walls->pair);
         EXPECT_EQ(v->walls->pair->down_way, shared::Way::Up);
         // The other half of the case above: an arrow in the Down row doesn't move the typing,
         // which is still in the Across box.
         EXPECT_FALSE(v->walls->pair->on_down);
       }},
      {"Angled moves the typed length into the Across box",
       [&] {
         draw_walls({{1920, 0}});
         v->walls->typed = "12'6";
       },
       "Angled\u2026",
       [&] {
         ASSERT_TRUE(v->walls->pair);
         EXPECT_EQ(v->walls->pair->across, "12'6");
         EXPECT_TRUE(v->walls->typed.empty());
       }},
      {"taking back drops the last corner and what was being typed",
       [&] {
         draw_walls(walls_card_test_ell);
         v->walls->typed = "3";
         v->walls->fixing = 0;
       },
       "Take back the last wall",
       [&] {
         // Two walls have three corners, and taking one back leaves two: the start and the end of
         // the first wall.
         EXPECT_EQ(corner_count(), 2u);
         EXPECT_TRUE(v->walls->typed.empty());
         EXPECT_FALSE(v->walls->fixing);
       }},
      {"a wall's row starts fixing it", [&] { draw_walls(walls_card_test_ell); },
       "Wall 1: Right 10'0",
       [&] {
         // An empty optional is not equal to 0, so this also proves that a fix has begun.
         EXPECT_EQ(v->walls->fixing, 0u);
         EXPECT_FALSE(v->walls->pair) << "a square wall is typed again as a length";
       }},
      {"a close with a gap asks how to go on", [&] { draw_walls(walls_card_test_ell); },
       "Close the room",
       [&] {
         EXPECT_TRUE(v->walls->closing_one_more);
         EXPECT_EQ(corner_count(), 3u);
       }},
      {"Fix a wall fixes the last wall",
       [&] {
         draw_walls(walls_card_test_ell);
         v->walls_close();
       },
       "Fix a wall", [&] { EXPECT_EQ(v->walls->fixing, 1u); }},
      {"Stop at its wall puts the offered wall",
       [&] {
         draw_walls({{1920, 0}});
         // Put in by hand, so no wall has to run into a room first: the offer is a run straight
         // down, 960 sixteenths or 5'0.
         v->walls->offer = plan::walls_::Run{units::Length{0}, units::Length{960}};
       },
       "Stop at its wall",
       [&] {
         EXPECT_FALSE(v->walls->offer);
         ASSERT_EQ(corner_count(), 3u);
         const auto runs = v->walls->walls->runs();
         EXPECT_EQ(runs.back(), (plan::walls_::Run{units::Length{0}, units::Length{960}}));
       }},
      {"Open floor is the choice between rooms",
       [&] { v->walls_say("That's inside Kitchen. Start on its wall, or outside it."); },
       "Open floor, no wall",
       [&] {
         EXPECT_TRUE(v->walls->open_floor);
         EXPECT_FALSE(v->walls->said);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    v->start_walls();
    c.set();
    // Counted after the set-up, so the comparison covers the press alone.
    const std::size_t before = steps();
    click(c.press);
    c.check();
    EXPECT_EQ(steps(), before) << "nothing is written";
  }
}

// Covers both ways a press can finish the outline, and checks that either one adds a single undo
// step, however many walls were drawn.
TEST_F(WallsCard, TheCloseButtonsWriteTheRoomAsOneStep) {
  const struct {
    const char* what;
    std::vector<std::pair<std::int64_t, std::int64_t>> runs;
    bool gap_first;
    const char* press;
  } cases[] = {
      {"one square wall closes it", {{1920, 0}, {0, 1440}, {-1920, 0}}, false, "Close the room"},
      {"one more wall closes the gap", walls_card_test_ell, true, "Close with one more wall"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    v->start_walls();
    draw_walls(c.runs);
    // The first close finds the gap and only asks; without it the card wouldn't show "Close with
    // one more wall".
    if (c.gap_first) v->walls_close();
    const std::size_t before = steps();
    click(c.press);
    ASSERT_EQ(steps(), before + 1) << v->walls->said.value_or("");
    // `rfind` with position 0 matches only at the very start, so this tests the prefix and leaves
    // the room's number open.
    EXPECT_EQ(v->editor->undo_steps.back().name.rfind("draw Room ", 0), 0u);
    ASSERT_TRUE(v->walls);
    EXPECT_FALSE(v->walls->walls) << "the next room starts afresh";
    // One thing is selected once the room is written, though several walls were put in.
    EXPECT_EQ(v->selection.ids().size(), 1u);
  }
}

// First the choice shown for a step, then the step set by a choice. 48 is three inches, which none
// of the three choices stands for, so none may be shown selected.
TEST_F(WallsCard, TheSnapStepIsOneOfThreeChoicesAndIsRemembered) {
  const struct {
    std::int64_t step;
    const char* selected;  // none: no choice shown selected
  } shown[] = {{16, "1\""}, {96, "6\""}, {192, "1'"}, {48, nullptr}};
  for (const auto& s : shown) {
    v->snap = s.step;
    frame();
    for (const char* choice : {"1\"", "6\"", "1'"}) {
      const auto state = state_of(Role::Button, choice);
      ASSERT_TRUE(state) << choice;
      // The null check comes first because a `string_view` can't be made from a null pointer; the
      // row with no selected choice stops there and expects false.
      EXPECT_EQ(state->selected, s.selected && std::string_view(choice) == s.selected)
          << s.step << " " << choice;
    }
    EXPECT_EQ(tip_of("6\""), "Clicked corners land on this step");
  }
  const struct {
    const char* press;
    std::int64_t step;
  } picks[] = {{"1'", 192}, {"6\"", 96}, {"1\"", 16}};
  for (const auto& p : picks) {
    // Starting from a step that none of the buttons sets means each press has to make a change of
    // its own to pass.
    v->snap = 48;
    click(p.press);
    EXPECT_EQ(v->snap, p.step) << p.press;
    // The fallback is 0, which is not one of the steps, so a value that was never stored fails
    // instead of passing by chance.
    EXPECT_EQ(ui::memory().get_or<std::int64_t>(remembered::snap, 0), p.step) << p.press;
  }
}

TEST_F(WallsCard, BetweenRoomsNamesTheJobsWallAndShowsTheChoice) {
  // Nothing is chosen beforehand, so this also fixes the default: a wall between rooms. The
  // thickness in the tip is built from the job's value, so the test holds whatever the sample's
  // setting is.
  frame();
  EXPECT_EQ(tip_of("Wall between"),
            "A wall " + plan::walls_::gap_len(v->editor->values().wall) +
                " thick between this room and the others (the job's wall setting): it starts "
                "past their walls");
  EXPECT_TRUE(state_of(Role::Button, "Wall between")->selected);
  v->walls->open_floor = true;
  frame();
  EXPECT_TRUE(state_of(Role::Button, "Open floor, no wall")->selected);
  EXPECT_FALSE(state_of(Role::Button, "Wall between")->selected);
  click("Wall between");
  EXPECT_FALSE(v->walls->open_floor);
}

// In a card too narrow for a row of way buttons beside its box (a scroll bar takes its width), the
// buttons go on a line of their own and the Between rooms choice narrows: nothing is cut off.
TEST_F(WallsCard, ANarrowCardKeepsEveryControlInside) {
  card_width = 230;
  // Gathers the labels of whatever was cut off, so an empty string means all fits and a failure
  // names the controls that didn't.
  const auto cut = [this] {
    std::string out;
    for (const ui::Drawn& d : drawn)
      if (ui::cut_off(d)) out += " " + d.label;
    return out;
  };
  frame();
  // Checks that the control was drawn at all, since a card that left it out would have nothing cut
  // off and pass.
  ASSERT_TRUE(find(Role::Button, "Open floor, no wall"));
  EXPECT_EQ(cut(), "") << "before the start";
  draw_walls({{1920, 0}});
  frame();
  ASSERT_TRUE(find(Role::Button, "Down"));
  EXPECT_EQ(cut(), "") << "the Length row";
  v->walls_angled();
  frame();
  // Makes sure the angled entry is the one on show; otherwise the check below would only repeat
  // the Length row's.
  ASSERT_TRUE(v->walls->pair);
  EXPECT_EQ(cut(), "") << "the Across and Down rows";
}

// The smallest window gives Properties its narrowest width, less the column's margins and a scroll
// bar; Large and Larger text widen every word. The Between rooms choice can't keep its words on
// one line there: they wrap inside its two segments, and every control stays in the card, before
// the start and with the Length row.
TEST_F(WallsCard, EveryControlStaysInsideTheNarrowestCardAtEveryTextSize) {
  const auto cut = [this] {
    std::string out;
    for (const ui::Drawn& d : drawn)
      if (ui::cut_off(d)) out += " " + d.label;
    return out;
  };
  for (const float factor : {1.0f, 1.15f, 1.3f})
    for (const float points : {200.0f}) {
      SCOPED_TRACE(testing::Message() << "text at " << factor << ", card " << points << " pt");
      zoom = ui::Zoom{factor};
      // The text is installed again for each size, and the kit points at `installed`, so the next
      // frame draws with it. Only the text and the card's width change between rounds.
      installed = ui::install(look, zoom);
      // The width grows with the text: 200 points is 200 at 1.0 and 260 at 1.3, so each round
      // tests the same card at another size.
      card_width = points * factor;
      // Dropped before the new start, so the open floor chosen in the round before can't carry
      // over.
      v->walls.reset();
      v->start_walls();
      frame();
      ASSERT_TRUE(find(Role::Button, "Open floor, no wall"));
      ASSERT_TRUE(find(Role::Button, "Wall between"));
      EXPECT_EQ(cut(), "") << "before the start";
      // Fitting inside isn't enough: the click shows that the wrapped segment still takes a press.
      click("Open floor, no wall");
      EXPECT_TRUE(v->walls->open_floor) << "the choice is in reach";
      draw_walls({{1920, 0}});
      frame();
      EXPECT_EQ(cut(), "") << "the Length row";
    }
  // Puts the usual size back, in the same order as above: `install` needs the new zoom.
  zoom = ui::Zoom{};
  installed = ui::install(look, zoom);
}

TEST(WallsCardWords, AWallsWayAndHowFarTheOutlineIsFromClosing) {
  // The least value can't be negated without overflow, so a way worked out from the size of a run
  // would go wrong here; its sign alone must give Left or Up.
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  const struct {
    std::int64_t dx, dy;
    std::string_view want;
  } ways[] = {{-1, 0, "Left"},  {5, 0, "Right"},  {0, -5, "Up"},      {0, 7, "Down"},
              {3, 4, "Angled"}, {0, 0, "Angled"}, {least, 0, "Left"}, {0, least, "Up"}};
  // A run of (0, 0) has no way to go and falls under "Angled", as does one with both parts set,
  // such as (3, 4).
  for (const auto& w : ways) EXPECT_EQ(walls::way_word(w.dx, w.dy), w.want) << w.dx << "," << w.dy;

  using K = plan::walls_::ClosingRun::Kind;
  const auto run = [](K kind, std::int64_t dx, std::int64_t dy) {
    return plan::walls_::ClosingRun{kind, units::Length{dx}, units::Length{dy}};
  };
  // The runs lead from the last corner back to the start. In sixteenths, 40 is 2 1/2" and 8 is
  // 1/2"; a part that is zero is left out of the words, so (0, 192) names only the way down.
  const struct {
    plan::walls_::ClosingRun closing;
    std::string want;
  } closings[] = {
      {run(K::TooFew, 0, 0), "Two walls or more, then C closes it."},
      {run(K::Square, -1920, 0), "One wall left, 10'0, back to the start. C closes."},
      {run(K::Square, 1920, 0), "One wall right, 10'0, back to the start. C closes."},
      {run(K::Square, 0, 1440), "One wall down, 7'6, back to the start. C closes."},
      {run(K::Square, 0, -1440), "One wall up, 7'6, back to the start. C closes."},
      {run(K::Off, -1920, -1440), "The start is 10'0 left and 7'6 up from here."},
      {run(K::Off, 40, 8), "The start is 2 1/2\" right and 1/2\" down from here."},
      {run(K::Off, 0, 192), "The start is 1'0 down from here."},
  };
  for (const auto& c : closings) EXPECT_EQ(walls::closing_words(c.closing), c.want);
}

}  // namespace
}  // namespace grimsell
