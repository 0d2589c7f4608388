// The keyboard in the job window, as a user without the mouse meets it: Tab from field to field
// of a panel.
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

struct JobKeyboard : ::testing::Test, test_samples::WindowFrames {
  JobKeyboard() {
    display_width = 1600;
    display_height = 1000;
  }
  // The field of this name holds the keyboard.
  bool typing_in(std::string_view name) const {
    const ui::Drawn* d = find(ui::Role::Field, name);
    return d != nullptr && d->state.focused && ui::typing();
  }
  // Clicks into the field of this name.
  void into(std::string_view name) {
    const ui::Drawn* d = find(ui::Role::Field, name);
    ASSERT_NE(d, nullptr) << name;
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
  }
  const job::furniture::Furniture& sofa() const {
    const job::Job& job = v->editor->job;
    return job.drawn->at(*job.drawn_index("LR")).furniture->at(0);
  }
};

// Tab out of the furniture card's Name: the keyboard goes on to Width, so the "2" and the "r"
// typed next are Width's text, never Wall lengths and a turn of the sofa.
TEST_F(JobKeyboard, TabOutOfAFieldGoesToThePanelsNextFieldAndItsKeysNeverReachThePlan) {
  open_sample("2026-11-09_two-floors");
  v->furniture_pick = plan::furniture::FurnitureRef{"LR", 0, true};
  frame();
  frame();
  const job::furniture::Turned turned = sofa().turned;
  ASSERT_TRUE(type_over("Name", "Couch"));
  press(ui::Key::Tab);
  press(ui::Key::D2);
  press(ui::Key::R);
  frame();
  EXPECT_EQ(sofa().name, "Couch");
  EXPECT_TRUE(typing_in("Width"));
  EXPECT_FALSE(v->wall_lengths);
  EXPECT_EQ(sofa().turned, turned);
  EXPECT_EQ(v->editor->undo_steps.size(), 1u);  // the name, nothing else
  // Shift+Tab goes back; Tab from the last field comes round to the first.
  press(ui::Key::Escape);
  const struct {
    const char* from;
    ui::Mods mods;
    const char* lands;
  } cases[] = {
      {"Width", ui::shift, "Name"},
      {"From top wall", {}, "Name"},
      {"Name", ui::shift, "From top wall"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    into(c.from);
    press(ui::Key::Tab, c.mods);
    frame();
    EXPECT_TRUE(typing_in(c.lands));
  }
}

}  // namespace
}  // namespace grimsell
