// The job window's commands from the keyboard and the message line: the refusal sentences, the
// shortcut table tried under every condition of the frame, and (through the window's frame) the
// keys' edge cases, the Escape ladder, Undo, Redo, Delete and failures on the message line.
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/refusal.hpp"
#include "grimsell/window/shortcuts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using ui::ctrl;
using ui::Key;
using ui::Mods;
using ui::shift;

// ---- Refusal sentences ----------------------------------------------------------------------

TEST(Refusal, EveryReasonHasItsSentenceAndNoneHasNoText) {
  using R = plan::Refused;
  const struct {
    R reason;
    const char* words;  // none: no sentence
  } cases[] = {
      {R::StartPointAnchors,
       "This start point anchors the plan, so it stays put: move the other rooms to it."},
      {R::NotMovable, nullptr},
      {R::DoorSpotMeasured, "This door's spot was measured: that spot wins."},
      {R::WallsWouldCross, "Not done: the room's walls would cross, or it would enclose nothing."},
      {R::Locked, "A room in it is locked: pick it and press L to unlock it first."},
      {R::MeasuredRoom, "Measured rooms can't be deleted."},
      {R::PartOfMerge, "It's part of a merge: not done."},
      {R::SelectTwoOrMore, "Select two rooms or more."},
      {R::DontTouch, "These rooms don't touch."},
      {R::WouldMakeHole,
       "These rooms would make one room with a hole in it. Use Cut out for a hole."},
      {R::WouldSplitApart, "Not done: it would leave a room in more than one piece."},
      {R::DontOverlap, "Not done: they don't overlap."},
      {R::NotPlacedYet,
       "Not done: a measured room here isn't placed on the plan yet. Drag it into place first."},
      {R::MergedRoom, "It's a merged room: Unmerge it, or Edit parts, first."},
      {R::DoorDoesntFit,
       "The door doesn't fit there: past the wall's end, over another door, or "
       "the wall's too short."},
      // The inch mark straight after the 6.
      {R::WindowDoesntFit,
       "The window doesn't fit there: past the wall's end, over a door or "
       "another window, under 6\", or on open floor."},
      {R::SplitLineNotAcross,
       "Not split: the line must run from wall to wall across the room, inside it all the way."},
      {R::SplitCrossesHole,
       "Not split: the line crosses a hole. Split on one side of it, then the other."},
      {R::StairsNotShaped,
       "Stairs aren't merged, split, cut into or given doors: change their "
       "steps in Properties."},
      // The step limit in digits.
      {R::FlightNeedsSteps, "Not done: a flight needs 1 to 99 steps, some width and a tread."},
      {R::NumbersRefuse, "Not done: the measured numbers can't take that."},
      {R::NumbersDontAddUp,
       "Not added: that room's numbers don't add up with the job's. Draw it, "
       "or ask the measurer."},
      {R::NeedsName, "A room needs a name: the old one is back."},
      {R::NoWall, "No wall here: open floor needs no door."},
      {R::JoistsNotAsked,
       "Only a room with a nail-down or staple-down hard surface asks which way "
       "the joists run."},
      {R::WallApart,
       "Not merged: two of these rooms are a wall apart or less, across a wall with "
       "no door in it. Merge doesn't move rooms: move one against the other, or put "
       "a door on that wall, then merge."},
      {R::ChangesOtherRoom,
       "Not merged: this would change a room that isn't in the merge. Add "
       "that room to the merge, or move it first, then merge."},
      // The stored "none", and a byte no reason has.
      {static_cast<R>(255), nullptr},
      {static_cast<R>(27), nullptr},
  };
  static_assert(std::size(cases) == 29);
  for (const auto& c : cases) {
    const auto n = static_cast<int>(c.reason);
    if (c.words) {
      EXPECT_EQ(refusal(c.reason), std::optional<std::string>(c.words)) << n;
    } else {
      EXPECT_EQ(refusal(c.reason), std::nullopt) << n;
    }
  }
  EXPECT_EQ(refusal(std::optional<plan::Refused>()), std::nullopt);
  EXPECT_EQ(refusal(std::optional(R::Locked)), std::string(locked_words));
}

// ---- The shortcut table ---------------------------------------------------------------------

using shortcuts::Act;
using shortcuts::Conditions;

struct Shortcuts : ::testing::Test, ui::testing::Harness {
  Conditions conditions;
  shortcuts::Pressed pressed;
  std::vector<ui::Event> left;  // the frame's events not taken

  Shortcuts() {
    draw = [this] {
      pressed = shortcuts::read(ui::events(), conditions);
      left.clear();
      for (const ui::Event& e : ui::events().all())
        if (!e.consumed) left.push_back(e);
    };
  }
  // What one press asks for under the conditions, on a keyboard where the key types `typed` (0:
  // what it types on a US keyboard).
  std::vector<Act> asked(Key key, Mods mods, const Conditions& under, char32_t typed = 0) {
    conditions = under;
    feed_key(key, mods, false, typed);
    frame();
    return pressed.acts;
  }
};

TEST_F(Shortcuts, EachKeyActsOnlyUnderItsConditions) {
  Conditions free;
  Conditions modal{.modal = true};
  Conditions focused{.focused = true};
  Conditions quote{.quote_view = true};
  Conditions order{.order_view = true};
  Conditions field{.focused = true, .field_typing = true};
  Conditions seams{.seams_view = true};
  Conditions sheet_open{.modal = true, .keys_open = true};
  const struct {
    const char* name;
    Key key;
    Mods mods;
    Act act;
    // Whether it acts: free, modal, focused, in the Quote view, in the Work order view, a value
    // field being typed in, in the Seams view, with the keyboard sheet open.
    const char* acts;  // one letter each, y or n, in that order
  } cases[] = {
      {"[", Key::LeftBracket, {}, Act::Sheet, "ynnnnnyn"},
      {"Ctrl+1", Key::D1, ctrl, Act::PlanView, "ynyyyyyn"},
      {"Ctrl+2", Key::D2, ctrl, Act::QuoteView, "ynyyyyyn"},
      {"Ctrl+3", Key::D3, ctrl, Act::OrderView, "ynyyyyyn"},
      {"Ctrl+S", Key::S, ctrl, Act::Save, "ynyyyyyn"},
      {"Shift+Ctrl+Z", Key::Z, shift | ctrl, Act::Redo, "ynyyynyn"},
      {"Ctrl+Z", Key::Z, ctrl, Act::Undo, "ynyyynyn"},
      {"R", Key::R, {}, Act::Turn, "ynnnnnyn"},
      {"Ctrl+P", Key::P, ctrl, Act::Print, "ynyyyyyn"},
      {"Ctrl+,", Key::Comma, ctrl, Act::Settings, "ynyyyyyn"},
      {"Ctrl+F", Key::F, ctrl, Act::Find, "ynyyyyyn"},
      {"Ctrl+0", Key::D0, ctrl, Act::Fit, "ynyynyyn"},
      {"?", Key::Slash, shift, Act::KeySheet, "ynnyynyy"},
      {"1", Key::D1, {}, Act::Running, "ynnnnnyn"},
      {"2", Key::D2, {}, Act::Lengths, "ynnnnnyn"},
      {"3", Key::D3, {}, Act::Seams, "ynnnnnyn"},
      {"Ctrl+A", Key::A, ctrl, Act::SelectAll, "ynnnnnyn"},
      {"Ctrl+D", Key::D, ctrl, Act::Duplicate, "ynnnnnyn"},
      {"Delete", Key::Delete, {}, Act::Delete, "ynnnnnyn"},
      {"Backspace", Key::Backspace, {}, Act::Delete, "ynnnnnyn"},
      {"Ctrl+M", Key::M, ctrl, Act::Merge, "ynnnnnyn"},
      {"Ctrl+O", Key::O, ctrl, Act::Open, "ynyyyyyn"},
      {"Ctrl+N", Key::N, ctrl, Act::New, "ynyyyyyn"},
      {"D", Key::D, {}, Act::Door, "ynnnnnyn"},
      {"M", Key::M, {}, Act::Measure, "ynnnnnyn"},
      {"B", Key::B, {}, Act::BoxSelect, "ynnnnnyn"},
      {"N", Key::N, {}, Act::Box, "ynnnnnyn"},
      {"K", Key::K, {}, Act::Split, "ynnnnnyn"},
      {"W", Key::W, {}, Act::ByWall, "ynnnnnyn"},
      {"S", Key::S, {}, Act::Stairs, "ynnnnnyn"},
      {"H", Key::H, {}, Act::FlipAcross, "ynnnnnyn"},
      {"V", Key::V, {}, Act::FlipDown, "ynnnnnyn"},
      {"L", Key::L, {}, Act::Lock, "ynnnnnnn"},
      {"Left", Key::Left, {}, Act::Nudge, "ynnnnnyn"},
      {"Shift+Down", Key::Down, shift, Act::Nudge, "ynnnnnyn"},
  };
  const Conditions under[] = {free, modal, focused, quote, order, field, seams, sheet_open};
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < std::size(under); ++i) {
      const std::vector<Act> want = c.acts[i] == 'y' ? std::vector<Act>{c.act} : std::vector<Act>{};
      EXPECT_EQ(asked(c.key, c.mods, under[i]), want) << c.name << " under condition " << i;
      // A key that acts is taken from the frame; one that doesn't is left for the panels.
      EXPECT_EQ(left.empty(), c.acts[i] == 'y') << c.name << " under condition " << i;
    }
  }
}

TEST_F(Shortcuts, TheLibraryPickerTakesEveryKey) {
  const Conditions picker{.picker_open = true};
  for (const Key k : {Key::Z, Key::D1, Key::Delete, Key::Left, Key::Slash})
    EXPECT_TRUE(asked(k, ctrl, picker).empty());
  EXPECT_TRUE(asked(Key::R, {}, picker).empty());
  EXPECT_FALSE(left.empty());
}

TEST_F(Shortcuts, ShiftFirstAndWhatAKeyTypesOnTheUsersKeyboard) {
  // Shift+Ctrl+Z redoes and doesn't also undo.
  EXPECT_EQ(asked(Key::Z, shift | ctrl, {}), std::vector<Act>{Act::Redo});
  // A key held until it repeats acts once.
  feed_key(Key::Z, ctrl);
  feed_key(Key::Z, ctrl, true);
  frame();
  EXPECT_EQ(pressed.acts, std::vector<Act>{Act::Undo});
  EXPECT_TRUE(left.empty());
  // Ctrl+Z on a German keyboard is the key in the Y place; the Z place types "y" there.
  EXPECT_EQ(asked(Key::Y, ctrl, {}, U'z'), std::vector<Act>{Act::Undo});
  EXPECT_TRUE(asked(Key::Z, ctrl, {}, U'y').empty());
  // "?" where the keyboard types it without Shift.
  EXPECT_EQ(asked(Key::Minus, {}, {}, U'?'), std::vector<Act>{Act::KeySheet});
  // Ctrl is exact: Super is the desktop's, and R with Ctrl is no turn.
  EXPECT_TRUE(asked(Key::Z, Mods{.ctrl = true, .super = true}, {}).empty());
  EXPECT_TRUE(asked(Key::R, ctrl, {}).empty());
  // Shift and Alt may be held: Shift+R turns.
  EXPECT_EQ(asked(Key::R, shift, {}), std::vector<Act>{Act::Turn});
}

TEST_F(Shortcuts, ArrowsOfOneFrameAddUpToOneNudge) {
  const struct {
    const char* name;
    std::vector<std::pair<Key, Mods>> keys;
    std::int64_t dx, dy;
  } cases[] = {
      {"Right, Right, Down", {{Key::Right, {}}, {Key::Right, {}}, {Key::Down, {}}}, 32, 16},
      {"Shift+Left and Up", {{Key::Left, shift}, {Key::Up, {}}}, -192, -16},
      {"Left and Right cancel", {{Key::Left, {}}, {Key::Right, {}}}, 0, 0},
      {"Alt+Up outside the Seams view", {{Key::Up, ui::alt}}, 0, -16},
      {"Shift+Alt+Down", {{Key::Down, shift | ui::alt}}, 0, 192},
  };
  for (const auto& c : cases) {
    conditions = {};
    for (const auto& [k, m] : c.keys) feed_key(k, m);
    frame();
    EXPECT_EQ(pressed.acts, std::vector<Act>{Act::Nudge}) << c.name;
    EXPECT_EQ(pressed.dx, c.dx) << c.name;
    EXPECT_EQ(pressed.dy, c.dy) << c.name;
  }
}

}  // namespace
}  // namespace grimsell
