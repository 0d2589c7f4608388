// The frame's events in a toolkit context with no window: their order and repeats, consuming a
// press with the character it typed, the shortcut matching rule over a table of presses on US
// and other keyboards, named keys taken by boxes, and how a shortcut is written.
#include "grimsell/ui/events.hpp"

#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace grimsell::ui {
namespace {

using Kind = Event::Kind;

// Within this namespace the fixture's name hides the `Events` class, so the tests reach the
// frame's list through `events()`. A test that has to act while the frame is drawn puts its own
// function in `draw`, and then `seen` is no longer filled.
struct Events : ::testing::Test, testing::Harness {
  std::vector<Event> seen;  // the list as the last frame's drawing found it

  Events() {
    draw = [this] {
      const auto all = events().all();
      // Copied, since `all` is a view of a vector that the next `begin_frame` clears and refills.
      seen.assign(all.begin(), all.end());
    };
  }
};

// Five feeds make six events: the A key brings its "a" along, while Z with Ctrl held brings
// nothing. The "é" comes right after that Ctrl press and must stay unpaired; paired, it would
// carry the press's Ctrl in its modifiers and the comparison would fail.
TEST_F(Events, AFrameListsItsPressesRepeatsAndTextInOrderAndTheNextStartsEmpty) {
  feed_key(Key::A);
  feed_key(Key::Left, shift);
  feed_key(Key::Left, shift, true);
  feed_key(Key::Z, ctrl);
  feed_text("é");
  frame();
  const std::vector<Event> want = {
      {Kind::Press, Key::A, U'a', {}, false, false},
      {Kind::Text, Key::Unknown, U'a', {}, false, false},
      {Kind::Press, Key::Left, 0, shift, false, false},
      {Kind::Press, Key::Left, 0, shift, true, false},
      // Ctrl held: the key types no character.
      {Kind::Press, Key::Z, U'z', ctrl, false, false},
      {Kind::Text, Key::Unknown, U'é', {}, false, false},
  };
  EXPECT_EQ(seen, want);
  frame();
  EXPECT_TRUE(seen.empty());
}

TEST_F(Events, AConsumedPressIsGoneForTheRestOfTheFrameWithTheCharacterItTyped) {
  // `held` and `field_char` start at the failing value, so a drawing function that never ran can't
  // pass the test.
  bool first = false, again = false, held = true, field_char = true;
  draw = [&] {
    // The press comes first in the list and matches by its character. The text event "r" would
    // match too, so the second `take` finds nothing only because the partner was consumed along
    // with the press.
    first = events().take(typed('r'));
    again = events().take(typed('r'));
    held =
        ImGui::IsKeyDown(static_cast<int>(Key::R)) || ImGui::IsKeyPressed(static_cast<int>(Key::R));
    field_char = !ImGui::GetIO().InputQueueCharacters.empty();
  };
  hold(Key::R);
  EXPECT_TRUE(first);
  EXPECT_FALSE(again);
  EXPECT_FALSE(held);        // no control drawn later sees the key
  EXPECT_FALSE(field_char);  // nor a field the "r" it typed
  let_go(Key::R);

  // Taking the character takes its press too.
  bool by_text = false, press_left = true;
  draw = [&] {
    by_text = events().take(typed('?'));
    // Looks for the press by its place, which shows that the link is followed from the character
    // back to the press as well.
    press_left = events().seen(key(Key::Slash, shift));
  };
  feed_key(Key::Slash, shift);
  frame();
  EXPECT_TRUE(by_text);
  EXPECT_FALSE(press_left);
}

TEST_F(Events, ArrowsOfOneFrameAddUpAndEveryOneIsTaken) {
  // `left_over` starts at 1 for the same reason as the flags above: 0 has to be counted, not
  // inherited.
  std::size_t right = 0, down = 0, left_over = 1;
  draw = [&] {
    // A repeat counts like a first press, hence 2. `take_all` passes over the Down between or
    // after them and leaves it for the next call.
    right = events().take_all(key(Key::Right));
    down = events().take_all(key(Key::Down));
    left_over = 0;
    for (const Event& e : events().all()) left_over += e.consumed ? 0 : 1;
  };
  feed_key(Key::Right);
  feed_key(Key::Right, {}, true);
  feed_key(Key::Down);
  frame();
  EXPECT_EQ(right, 2u);
  EXPECT_EQ(down, 1u);
  EXPECT_EQ(left_over, 0u);
}

// `matches` depends on its two arguments alone, so this needs no fixture and no toolkit context.
// Each row's name is printed when the row fails.
TEST(Shortcut, TheMatchingRule) {
  const Mods shift_ctrl = shift | ctrl;
  const Mods ctrl_super = ctrl | Mods{.super = true};
  const auto press = [](Key k, char32_t c, Mods m) { return Event::press(k, c, m); };
  const auto text = [](char32_t c, Mods m = {}) { return Event::text(c, m); };
  const struct {
    const char* name;
    Shortcut shortcut;
    Event event;
    bool matches;
  } cases[] = {
      {"Ctrl+Z on Ctrl+Z", typed('z', ctrl), press(Key::Z, U'z', ctrl), true},
      {"Ctrl+Z is Ctrl exactly: not Z alone", typed('z', ctrl), press(Key::Z, U'z', {}), false},
      {"Z alone not with Ctrl held", typed('z'), press(Key::Z, U'z', ctrl), false},
      {"Ctrl is never Super", typed('z', ctrl), press(Key::Z, U'z', Mods{.super = true}), false},
      {"a Super chord is the desktop's", typed('z', ctrl), press(Key::Z, U'z', ctrl_super), false},
      {"Shift+Ctrl+Z needs the Shift it names", typed('z', shift_ctrl), press(Key::Z, U'z', ctrl),
       false},
      {"Shift+Ctrl+Z on Shift+Ctrl+Z", typed('z', shift_ctrl), press(Key::Z, U'z', shift_ctrl),
       true},
      // Shift and Alt may be held when not named: tried after the Shift shortcut, which takes it.
      {"Ctrl+Z with Shift held too", typed('z', ctrl), press(Key::Z, U'z', shift_ctrl), true},
      {"a letter by the character its key types (the Y key of a German keyboard)", typed('z', ctrl),
       press(Key::Y, U'z', ctrl), true},
      {"not by the key's place", typed('z', ctrl), press(Key::Z, U'y', ctrl), false},
      {"? by the character typed with Shift on a US keyboard", typed('?'), text(U'?', shift), true},
      {"? is not the key under it", typed('?'), press(Key::Slash, U'/', shift), false},
      {"? typed without Shift on another keyboard", typed('?'), press(Key::Minus, U'?', {}), true},
      {"[ typed with AltGr on a German keyboard", typed('['), text(U'['), true},
      {"[ by its key on a US keyboard", typed('['), press(Key::LeftBracket, U'[', {}), true},
      {"Ctrl+= by its key", typed('=', ctrl), press(Key::Equal, U'=', ctrl), true},
      {"Ctrl+- on the keypad's minus", typed('-', ctrl), press(Key::PadSubtract, U'-', ctrl), true},
      {"Ctrl+, by its key", typed(',', ctrl), press(Key::Comma, U',', ctrl), true},
      {"text never carries Ctrl", typed('=', ctrl), text(U'='), false},
      {"Alt+Left on Alt+Left", key(Key::Left, alt), press(Key::Left, 0, alt), true},
      {"Alt+Left needs Alt", key(Key::Left, alt), press(Key::Left, 0, {}), false},
      {"Left with Alt held too", key(Key::Left), press(Key::Left, 0, alt), true},
      {"a digit by its place", key(Key::D1), press(Key::D1, U'1', {}), true},
      {"a key by place is not its character", key(Key::D1), text(U'1'), false},
  };
  // The call is the free function; `c.matches` is the row's expected answer.
  for (const auto& c : cases) EXPECT_EQ(matches(c.shortcut, c.event), c.matches) << c.name;
}

// In the first frame both shortcuts match the press, because a shortcut that doesn't name Shift
// allows it; undo stays false only because redo was tried first and consumed the press. In the
// second frame Shift isn't held, so redo passes the press over and undo gets it.
TEST_F(Events, AShiftShortcutTriedFirstTakesThePressFromTheOneWithout) {
  bool redo = false, undo = false;
  draw = [&] {
    redo = events().take(typed('z', shift | ctrl));
    undo = events().take(typed('z', ctrl));
  };
  feed_key(Key::Z, shift | ctrl);
  frame();
  EXPECT_TRUE(redo);
  EXPECT_FALSE(undo);
  feed_key(Key::Z, ctrl);
  frame();
  EXPECT_FALSE(redo);
  EXPECT_TRUE(undo);
}

TEST_F(Events, ABoxTakesItsNamedKeyFromTheListAndTheToolkitAlike) {
  bool taken = false, still_listed = true, still_pressed = true;
  draw = [&] {
    // `take_key` compares the key and not its modifiers, so the Ctrl held with Escape doesn't keep
    // the box from answering.
    taken = take_key(ImGuiKey_Escape);
    still_listed = events().seen(key(Key::Escape));
    still_pressed = ImGui::IsKeyPressed(static_cast<int>(Key::Escape));
  };
  hold(Key::Escape, ctrl);
  EXPECT_TRUE(taken);
  EXPECT_FALSE(still_listed);
  EXPECT_FALSE(still_pressed);
  let_go(Key::Escape);
}

// `|` merges flags and remembers no order, so `ctrl | shift` and `shift | ctrl` are the same value
// and the order shown is the formatter's own: Shift, Alt, Ctrl, then the key. Super is left out of
// the text, and a letter named by character or by place reads the same.
TEST(KeysShown, ModifiersInOneOrderThenTheKey) {
  const struct {
    Shortcut shortcut;
    const char* shown;
  } cases[] = {
      {typed('z', ctrl | shift), "Shift+Ctrl+Z"},
      {typed(',', ctrl), "Ctrl+,"},
      {key(Key::D0, ctrl), "Ctrl+0"},
      {typed('s', ctrl), "Ctrl+S"},
      {key(Key::S, ctrl), "Ctrl+S"},
      {key(Key::Left, alt), "Alt+Left"},
      {typed('s', alt | ctrl | shift), "Shift+Alt+Ctrl+S"},
      {typed('s', ctrl | Mods{.super = true}), "Ctrl+S"},
      {typed('?'), "?"},
      {typed('['), "["},
      {typed('=', ctrl), "Ctrl+="},
      {typed('-', ctrl), "Ctrl+-"},
      {key(Key::Escape), "Esc"},
      {key(Key::Delete), "Delete"},
      {key(Key::Up, shift), "Shift+Up"},
      {key(Key::D3), "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(keys::shown(c.shortcut), c.shown);
}

}  // namespace
}  // namespace grimsell::ui
