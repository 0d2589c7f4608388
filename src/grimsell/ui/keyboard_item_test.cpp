// The toolkit's keyboard navigation beside the screens' own keys: on in every context the layer
// serves; the arrows move a control's focus ring among its panel's controls and Space or Enter
// press the control holding it; a key a screen takes moves and presses nothing; Escape lets go of
// a ring before it reaches a screen.
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <string>

namespace grimsell::ui {
namespace {

struct KeyboardNavigation : ::testing::Test, testing::Harness {
  static constexpr std::array<const char*, 3> names{"One", "Two", "Three"};
  std::array<std::uint32_t, 3> ids{};
  std::array<int, 3> presses{};
  std::uint32_t give = 0;    // the control given the keyboard in the next frame
  bool screen_keys = false;  // the screen takes the arrows, Enter and Escape when free
  int screen_arrows = 0, screen_enters = 0, screen_escapes = 0;

  KeyboardNavigation() {
    draw = [this] {
      // A screen's own keys are read before its controls are drawn, as the job window's are.
      if (screen_keys && !focused()) {
        ::grimsell::ui::Events& e = events();
        for (const Key k : {Key::Left, Key::Right, Key::Up, Key::Down})
          screen_arrows += static_cast<int>(e.take_all(key(k)));
        if (take_enter()) ++screen_enters;
      }
      if (screen_keys && take_key(ImGuiKey_Escape)) ++screen_escapes;
      begin_corner_panel("buttons", 300, 300);
      for (std::size_t i = 0; i < names.size(); ++i) {
        ids[i] = ImGui::GetID(names[i]);
        if (button(names[i])) ++presses[i];
      }
      if (give != 0) give_keyboard(std::exchange(give, 0u));
      ImGui::End();
    };
    frame();
  }
  // The ring put on a control, as arrows from a control already holding it would.
  void ring_on(std::size_t i) {
    give = ids[i];
    frame();
    frame();
    ASSERT_TRUE(keyboard_shown());
    ASSERT_EQ(keyboard_item(), ids[i]);
  }
};

TEST_F(KeyboardNavigation, IsOnInEveryContextTheLayerServes) {
  EXPECT_TRUE(ImGui::GetIO().ConfigFlags & ImGuiConfigFlags_NavEnableKeyboard);
  toolkit.again();
  EXPECT_FALSE(ImGui::GetIO().ConfigFlags & ImGuiConfigFlags_NavEnableKeyboard);
  navigation_on();
  testing::map_keys();
  toolkit.bake_fonts();
  frame();
  EXPECT_TRUE(ImGui::GetIO().ConfigFlags & ImGuiConfigFlags_NavEnableKeyboard);
}

TEST_F(KeyboardNavigation, ArrowsMoveTheRingAndSpaceOrEnterPressesTheControlHoldingIt) {
  ring_on(0);
  press(Key::Down);
  frame();
  EXPECT_EQ(keyboard_item(), ids[1]);
  EXPECT_TRUE(keyboard_shown());
  EXPECT_TRUE(focused()) << "a control showing its ring holds the keyboard";

  struct Case {
    Key key;
    const char* name;
  };
  for (const Case c : {Case{Key::Space, "Space"}, Case{Key::Enter, "Enter"},
                       Case{Key::PadEnter, "keypad Enter"}}) {
    presses = {};
    press(c.key);
    frame();
    EXPECT_EQ(presses, (std::array<int, 3>{0, 1, 0})) << c.name << " presses Two once";
  }
}

TEST_F(KeyboardNavigation, AKeyTheScreenTakesMovesAndPressesNothing) {
  screen_keys = true;
  // Nothing holds the keyboard: an arrow is the screen's and gives no control the ring.
  press(Key::Down);
  frame();
  EXPECT_EQ(screen_arrows, 1);
  EXPECT_FALSE(keyboard_shown());

  // A control clicked with the mouse doesn't hold the keyboard: the arrows and Enter stay the
  // screen's, and the control keeps its place without a ring.
  click("One");
  presses = {};
  press(Key::Down);
  press(Key::Enter);
  frame();
  EXPECT_EQ(screen_arrows, 2);
  EXPECT_EQ(screen_enters, 1);
  EXPECT_FALSE(keyboard_shown());
  EXPECT_EQ(presses, (std::array<int, 3>{0, 0, 0}));

  // A box that takes Enter before its controls are drawn presses none of them with it.
  ring_on(1);
  screen_keys = false;
  draw = [inner = draw] {
    take_enter();
    inner();
  };
  press(Key::Enter);
  frame();
  EXPECT_EQ(presses, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(KeyboardNavigation, EscapeLetsGoOfTheRingBeforeItReachesTheScreen) {
  screen_keys = true;
  ring_on(2);
  press(Key::Escape);
  frame();
  EXPECT_FALSE(keyboard_shown());
  EXPECT_EQ(screen_escapes, 0);
  press(Key::Escape);
  EXPECT_EQ(screen_escapes, 1);
  // With the ring gone the arrows are the screen's again.
  press(Key::Up);
  EXPECT_EQ(screen_arrows, 1);
  EXPECT_FALSE(keyboard_shown());
}

}  // namespace
}  // namespace grimsell::ui
