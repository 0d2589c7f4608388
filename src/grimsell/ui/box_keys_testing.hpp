// The keyboard cases of a box with a row of buttons, shared by the shell's and the job window's
// box tests: a box opened, keys pressed at it, the button ringed before the last key and what
// the box answered.
#pragma once

#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace grimsell::ui::testing {

using BoxKeys = std::vector<std::pair<Key, Mods>>;
inline const std::pair<Key, Mods> box_tab{Key::Tab, {}}, box_back{Key::Tab, shift},
    box_enter{Key::Enter, {}}, box_escape{Key::Escape, {}}, box_right{Key::Right, {}};

template <class Fixture>
struct BoxCase {
  const char* name;
  const char* box;  // the box's id
  std::function<void(Fixture&)> open;
  std::function<bool(Fixture&)> shown;
  BoxKeys keys;
  const char* ringed;  // before the last key; null: none
  std::function<bool(Fixture&)> answered;
};

// Presses the case's keys at its open box, checks the ring before the last key, then draws the
// frame after it and checks the answer.
template <class Fixture>
void press_at_box(std::type_identity_t<Fixture>& t, const BoxCase<Fixture>& c) {
  for (std::size_t i = 0; i + 1 < c.keys.size(); ++i) t.press(c.keys[i].first, c.keys[i].second);
  if (c.ringed != nullptr) {
    ASSERT_TRUE(t.find(Role::Button, c.ringed));
    EXPECT_TRUE(keyboard_shown());
    EXPECT_EQ(keyboard_item(), id_in(c.box, c.ringed));
  } else {
    EXPECT_FALSE(keyboard_shown());
  }
  t.press(c.keys.back().first, c.keys.back().second);
  t.frame();
  EXPECT_TRUE(c.answered(t));
}

}  // namespace grimsell::ui::testing
