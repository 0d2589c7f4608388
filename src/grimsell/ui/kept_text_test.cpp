// A character the toolkit's fields can't hold (one past U+FFFF, an emoji) is left out of what a
// field keeps, typed or pasted, and the field says so; every other character goes in as it came,
// a replacement character typed as itself too. A text that already holds such characters keeps
// each whole however its field is used.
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

// A text that already holds such characters, drawn in the program's own field: each is kept
// whole however the field is used, and no other byte of the text changes.
struct HeldText : ::testing::Test, testing::Harness {
  std::string text;
  std::string other = "other";

  HeldText() {
    draw = [this] {
      begin_corner_panel("form", 400, 200);
      input_text("##field", text);
      note(Role::Field, "Name");
      input_text_with_hint("##other", "Other", other);
      note(Role::Field, "Other");
      ImGui::End();
    };
    frame();
  }
  void click_into(std::string_view field) {
    const Drawn* d = find(Role::Field, field);
    ASSERT_NE(d, nullptr);
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
  }
  bool says() const { return find(Role::Text, unkept_words) != nullptr; }
};

TEST_F(HeldText, ACharacterTheFieldCantHoldIsKeptWholeThroughEveryEdit) {
  const char* texts[] = {
      "\U0001F642 Den",
      "Den \U0001F642 \u00E9 \u00F1",
      "Den \U0001F642",
      "\U0001F642\U0001F680 two",
      "\u00E9\U0001F642\u00F1 \U0001F642",
      // A private-use character of its own stays itself, apart from any standing in.
      "\uF8FF Den \U0001F642 \uE000",
      "Caf\u00E9 \u00BD",
  };
  for (const std::string was : texts) {
    SCOPED_TRACE(was);
    text = was;
    frame();
    EXPECT_EQ(text, was);
    click_into("Name");
    frame();
    EXPECT_EQ(text, was) << "clicked into";
    press(Key::End);
    type("x");
    press(Key::Home);
    type("y");
    frame();
    EXPECT_EQ(text, "y" + was + "x") << "edited at both ends";
    press(Key::Enter);
    frame();
    EXPECT_EQ(text, "y" + was + "x") << "entered";
    EXPECT_FALSE(says());

    text = was;
    frame();
    click_into("Name");
    press(Key::End);
    type("z");
    frame();
    EXPECT_EQ(text, was + "z");
    press(Key::Escape);
    frame();
    EXPECT_EQ(text, was) << "escaped";

    // Another field taking the keyboard leaves this one's text as it was.
    click_into("Other");
    frame();
    EXPECT_EQ(text, was) << "left for another field";
    EXPECT_EQ(other, "other");
    press(Key::Escape);
    frame();
  }
}

TEST_F(HeldText, ACharacterDeletedAndBroughtBackByUndoIsTheSame) {
  text = "a\U0001F642";
  frame();
  click_into("Name");
  press(Key::End);
  press(Key::Backspace);
  frame();
  EXPECT_EQ(text, "a");
  // The toolkit keeps a field's undo when it is left and come back to.
  press(Key::Enter);
  frame();
  click_into("Name");
  press(Key::Z, ctrl);
  frame();
  EXPECT_EQ(text, "a\U0001F642");
}

TEST_F(HeldText, WhatIsCopiedOrCutHoldsTheCharacterItselfAndPastesBackWhole) {
  // The clipboard is read once the field is left: read in a field, it is what that field takes.
  text = "a\U0001F642b";
  frame();
  click_into("Name");
  press(Key::A, ctrl);
  press(Key::C, ctrl);
  press(Key::End);
  press(Key::V, ctrl);
  frame();
  EXPECT_EQ(text, "a\U0001F642ba\U0001F642b");
  EXPECT_FALSE(says());
  press(Key::Enter);
  frame();
  EXPECT_STREQ(ImGui::GetClipboardText(), "a\U0001F642b");
  click_into("Name");
  press(Key::A, ctrl);
  press(Key::X, ctrl);
  press(Key::Enter);
  frame();
  EXPECT_EQ(text, "");
  EXPECT_STREQ(ImGui::GetClipboardText(), "a\U0001F642ba\U0001F642b");
}

TEST_F(HeldText, AStandInTypedOrPastedIsLeftOutWithTheWord) {
  // The field's stand-ins are the top private-use characters: typed or pasted as themselves they
  // would read out as the characters they stand for.
  for (const bool paste : {false, true}) {
    SCOPED_TRACE(paste ? "pasted" : "typed");
    text = "Den \U0001F642";
    ImGui::SetClipboardText("\uF8FFq");
    frame();
    click_into("Name");
    press(Key::End);
    if (paste) {
      press(Key::V, ctrl);
    } else {
      type("\uF8FFq");
    }
    frame();
    EXPECT_EQ(text, "Den \U0001F642q");
    EXPECT_TRUE(says());
    press(Key::Escape);
    frame();
  }
}

}  // namespace
}  // namespace grimsell::ui
