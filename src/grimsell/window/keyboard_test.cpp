// The keyboard in the job window, as a user without the mouse meets it: Tab from field to field
// of a panel, a side panel's own keys once it holds the keyboard (and the plan's back after a
// click on the plan), and the menu bar's keys.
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

// The settings pane by keys alone once it holds the keyboard: Tab into its first row, type a
// roll width, the arrows to the row's Reset and Space to press it; no arrow moves the picked room.
TEST_F(JobKeyboard, TheSettingsPaneTakesTabArrowsAndSpaceOnceItHoldsTheKeyboard) {
  open_sample("2026-11-09_two-floors");
  v->settings.open = true;
  v->selection.set(std::vector<std::string>{"LR"});
  frame();
  const auto roll = [this] { return v->editor->job.layout->roll_text(); };
  ASSERT_TRUE(roll());
  const std::size_t steps = v->editor->undo_steps.size();
  click("Changed");  // only the rows this job changed: its roll width
  press(ui::Key::Tab);
  frame();
  ASSERT_TRUE(typing_in("Roll width"));
  type("13");
  press(ui::Key::Enter);
  EXPECT_EQ(roll(), "13'0");
  press(ui::Key::Down);
  const ui::Drawn* reset = find(ui::Role::Button, "Reset");
  ASSERT_NE(reset, nullptr);
  EXPECT_TRUE(reset->state.focused && ui::keyboard_shown());
  press(ui::Key::Space);
  EXPECT_EQ(roll(), std::nullopt);
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 2);  // the width and its reset: no nudge
}

// A Properties card by keys alone: the arrows walk its controls from the one clicked and Space
// presses the one holding the ring; the picked room stays put until Escape or a click on the plan
// gives the plan its arrows back.
TEST_F(JobKeyboard, APropertiesCardTakesTheArrowsUntilEscapeOrAClickOnThePlan) {
  open_sample("2026-11-09_two-floors");
  v->selection.set(std::vector<std::string>{"LR"});
  frame();
  const auto vents = [this] {
    const job::DrawnRoom& room = v->editor->job.drawn->at(*v->editor->job.drawn_index("LR"));
    return room.details ? room.details->vents.size() : 0u;
  };
  const std::size_t had = vents();
  click("Heat vents");
  const std::size_t steps = v->editor->undo_steps.size();
  press(ui::Key::Down);
  const ui::Drawn* add = find(ui::Role::Button, "Add vent");
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->state.focused && ui::keyboard_shown());
  press(ui::Key::Space);
  EXPECT_EQ(vents(), had + 1);
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 1);  // the vent: no nudge
  // Escape lets go of the ring and of the panel: the plan's arrows are its own again.
  press(ui::Key::Escape);
  EXPECT_FALSE(ui::keyboard_shown());
  v->selection.set(std::vector<std::string>{"LR"});
  press(ui::Key::Right);
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 2);
  // So they are after a click on the plan, once a click in the panel took them.
  click("Heat vents");
  press(ui::Key::Right);
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 2);
  press_at({700, 500});
  v->selection.set(std::vector<std::string>{"LR"});
  press(ui::Key::Right);
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 3);
}

// The menu bar from the keyboard, as Linux programs have it: F10 opens File, Alt with a menu's
// letter opens that menu (never the tool of that letter), the arrows walk the entries and go
// round the bar's menus, Enter picks the entry with the ring and Escape shuts the menu.
TEST_F(JobKeyboard, F10AndAltWithAMenusLetterOpenTheMenusForTheArrowsAndEnter) {
  open_sample("2026-11-09_two-floors");
  frame();
  const auto ringed = [this](std::string_view entry) {
    const ui::Drawn* d = find(ui::Role::MenuItem, entry);
    return d != nullptr && d->state.focused && ui::keyboard_shown();
  };
  press(ui::Key::F10);
  EXPECT_TRUE(ringed("New job"));
  press(ui::Key::Down);
  EXPECT_TRUE(ringed("Jobs"));
  press(ui::Key::Right);  // Edit: its first entry that can be taken now
  EXPECT_TRUE(ringed("Select every room"));
  press(ui::Key::Left);
  press(ui::Key::Left);  // round to Help
  EXPECT_TRUE(ringed("Show the getting-started guide"));
  press(ui::Key::Escape);
  frame();
  EXPECT_FALSE(find(ui::Role::MenuItem, "Show the getting-started guide"));
  press(ui::Key::D, ui::alt);
  EXPECT_EQ(v->tool, Tool::Select) << "Alt+D opens Draw, not the Door tool";
  EXPECT_TRUE(ringed("Select"));
  press(ui::Key::Down);
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(v->tool, Tool::Measure);
  EXPECT_FALSE(find(ui::Role::MenuItem, "Measure"));
}

}  // namespace
}  // namespace grimsell
