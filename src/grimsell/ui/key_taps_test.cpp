// Quick key taps against the toolkit's once-a-frame key state: a key pressed and let go between
// two frames is seen pressed in the next frame and up in the one after, with its modifiers.
#include "grimsell/ui/key_taps.hpp"
#include "grimsell/ui/events.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <set>
#include <vector>

namespace grimsell::ui {
namespace {

constexpr int backspace = static_cast<int>(Key::Backspace);
constexpr int letter_a = static_cast<int>(Key::A);
constexpr int left_ctrl = static_cast<int>(Key::LeftCtrl);

struct KeyTapFrames : ::testing::Test {
  ImGuiContext* context = ImGui::CreateContext();
  KeyTaps taps;
  std::set<int> really_down;  // what the window says is down now

  KeyTapFrames() {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {800, 600};
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  }
  ~KeyTapFrames() override { ImGui::DestroyContext(context); }

  // As the back end hears a key: our record first, then the key state.
  void heard(int key, bool press) {
    if (press) {
      taps.pressed(key);
      really_down.insert(key);
    } else {
      taps.released(key);
      really_down.erase(key);
    }
    ImGui::GetIO().KeysDown[key] = press;
  }
  struct Seen {
    bool pressed_a = false, pressed_backspace = false, down_backspace = false, ctrl = false;
    bool more = false;  // a frame must follow
  };
  Seen frame() {
    Seen seen;
    seen.more = taps.begin_frame(ImGui::GetIO(), [this](int k) { return really_down.contains(k); });
    ImGui::NewFrame();
    seen.pressed_a = ImGui::IsKeyPressed(letter_a, false);
    seen.pressed_backspace = ImGui::IsKeyPressed(backspace, false);
    seen.down_backspace = ImGui::IsKeyDown(backspace);
    seen.ctrl = ImGui::GetIO().KeyCtrl;
    ImGui::EndFrame();
    return seen;
  }
};

TEST_F(KeyTapFrames, ATapBetweenTwoFramesIsPressedInTheNextAndUpInTheOneAfter) {
  frame();
  heard(backspace, true);
  heard(backspace, false);
  const Seen first = frame();
  EXPECT_TRUE(first.pressed_backspace);
  EXPECT_TRUE(first.more);
  const Seen second = frame();
  EXPECT_FALSE(second.down_backspace);
  EXPECT_FALSE(second.more);
}

TEST_F(KeyTapFrames, ATappedChordKeepsItsModifierForItsFrame) {
  frame();
  heard(left_ctrl, true);
  heard(letter_a, true);
  heard(letter_a, false);
  heard(left_ctrl, false);
  const Seen chord = frame();
  EXPECT_TRUE(chord.pressed_a);
  EXPECT_TRUE(chord.ctrl);
  EXPECT_FALSE(frame().ctrl);
}

TEST_F(KeyTapFrames, KeysHeldAcrossFramesAreTheWindowsToTell) {
  frame();
  // Held down over frames: never touched, no frame asked for.
  heard(backspace, true);
  Seen held = frame();
  EXPECT_TRUE(held.pressed_backspace);
  EXPECT_FALSE(held.more);
  EXPECT_TRUE(frame().down_backspace);
  heard(backspace, false);
  EXPECT_FALSE(frame().down_backspace);
  // A tap pressed again before the frame that lets it go stays down.
  heard(backspace, true);
  heard(backspace, false);
  frame();
  heard(backspace, true);
  EXPECT_TRUE(frame().down_backspace);
}

}  // namespace
}  // namespace grimsell::ui
