// A character the toolkit's fields can't hold (one past U+FFFF, an emoji) is left out of what a
// field keeps, typed or pasted, and the field says so; every other character goes in as it came,
// a replacement character typed as itself too.
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <string>
#include <utility>

namespace grimsell::ui {
namespace {

struct KeptText : ::testing::Test, testing::Harness {
  std::string text;

  KeptText() {
    draw = [this] {
      begin_corner_panel("form", 400, 200);
      ImGui::InputText("##field", &text);
      note(Role::Field, "Name");
      ImGui::End();
    };
    frame();
  }
  bool says() const { return find(Role::Text, unkept_words) != nullptr; }
};

TEST_F(KeptText, AFieldLeavesOutOnlyWhatItCantHoldAndSaysSo) {
  const struct {
    const char* typed;
    bool paste;
    const char* kept;
    bool word;
  } cases[] = {
      {"Den \U0001F642 \u00E9 \u00F1", false, "Den  \u00E9 \u00F1", true},
      {"Den \U0001F642 \u00E9 \u00F1", true, "Den  \u00E9 \u00F1", true},
      {"\U0001F642\U0001F680x", false, "x", true},
      {"\U0001F642\U0001F680x", true, "x", true},
      {"Caf\u00E9 \u2013 \u00BD", false, "Caf\u00E9 \u2013 \u00BD", false},
      {"Caf\u00E9 \u2013 \u00BD", true, "Caf\u00E9 \u2013 \u00BD", false},
      // A replacement character typed as itself is a character like any other.
      {"a\uFFFDb", false, "a\uFFFDb", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.typed << (c.paste ? " pasted" : " typed"));
    ASSERT_TRUE(type_over("Name", ""));
    if (c.paste) {
      ImGui::SetClipboardText(c.typed);
      press(Key::V, ctrl);
    } else {
      type(c.typed);
    }
    frame();
    EXPECT_EQ(text, c.kept);
    EXPECT_EQ(says(), c.word);
    press(Key::Escape);
    frame();
  }
}

TEST_F(KeptText, TheWordLastsUntilTheFieldIsLeft) {
  ASSERT_TRUE(type_over("Name", "Den "));
  type("\U0001F642");
  frame();
  EXPECT_TRUE(says());
  type("x");
  frame();
  EXPECT_TRUE(says());
  EXPECT_EQ(text, "Den x");
  press(Key::Escape);
  frame();
  EXPECT_FALSE(says());
  ASSERT_TRUE(type_over("Name", "Den"));
  frame();
  EXPECT_FALSE(says());
}

TEST_F(KeptText, TheClipboardIsReadAsItIsOutsideAField) {
  ImGui::SetClipboardText("a\U0001F642b");
  EXPECT_STREQ(ImGui::GetClipboardText(), "a\U0001F642b");
}

}  // namespace
}  // namespace grimsell::ui
