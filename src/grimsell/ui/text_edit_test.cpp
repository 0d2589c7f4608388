// A text field's undo steps don't outlive its turn with the keyboard: the same field clicked
// into again over different text (a form shown for another product) starts with none, so an
// undo can't edit at places the new text doesn't have.
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <string>
#include <utility>

namespace grimsell::ui {
namespace {

struct TextEdit : ::testing::Test, testing::Harness {
  std::string text;
  bool drop = true;  // the field lets go of the keyboard in the next frame

  TextEdit() {
    draw = [this] {
      forget_idle_text_edit();
      begin_corner_panel("form", 400, 200);
      ImGui::InputText("##field", &text);
      note(Role::Field, "Name");
      if (std::exchange(drop, false)) ImGui::ClearActiveID();
      ImGui::End();
    };
    frame();
  }
};

TEST_F(TextEdit, AFieldClickedIntoAgainOverOtherTextHasNothingToUndo) {
  ASSERT_TRUE(type_over("Name", "abcdefghij"));
  ASSERT_EQ(text, "abcdefghij");
  drop = true;
  frame();
  // Another product's form under the same field.
  text = "x";
  frame();
  const Drawn* field = find(Role::Field, "Name");
  ASSERT_NE(field, nullptr);
  press_at({field->rect.min.x + 5, field->rect.min.y + field->rect.size.y / 2});
  EXPECT_EQ(GImGui->InputTextState.Stb.undostate.undo_point, 0);
  press(Key::Z, {.ctrl = true});
  frame();
  EXPECT_EQ(text, "x");
  press(Key::End);
  type("yz");
  frame();
  EXPECT_EQ(text, "xyz");
}

TEST_F(TextEdit, UndoStillWorksWhileTheFieldHoldsTheKeyboard) {
  ASSERT_TRUE(type_over("Name", "abc"));
  type("def");
  frame();
  ASSERT_EQ(text, "abcdef");
  press(Key::Z, {.ctrl = true});
  frame();
  EXPECT_NE(text, "abcdef");
}

}  // namespace
}  // namespace grimsell::ui
