// The settings pane's "Dark mode" row, which switches the shown theme for this run only, and the
// pane's Close button with its tip and key.
#include "grimsell/window/settings_rows.hpp"

#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace grimsell {
namespace {

// Members initialise in the order declared, and that order matters: `installed` is made from
// `look`, and `kit` keeps a pointer to `installed`, so the row's toggle and the tests' checks work
// on one theme state.
struct SettingsRows : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});
  controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
  int closes = 0;

  SettingsRows() {
    draw = [this] {
      ui::begin_screen("settings");
      if (settings::close_button(kit)) ++closes;
      settings::dark_row(kit);
      ImGui::End();
    };
    // Gives `find` a drawn frame to look in before a test takes its first step.
    frame();
  }
  bool ticked() const {
    const ui::Drawn* box = find(ui::Role::Check, "Dark mode");
    EXPECT_TRUE(box);
    // A missing box has already failed the check above; it then reads as unticked instead of being
    // dereferenced.
    return box && box->state.selected;
  }
};

TEST_F(SettingsRows, DarkModeShowsTheOtherThemeAtOnceAndBack) {
  ASSERT_TRUE(ui::light_shown(installed));
  EXPECT_FALSE(ticked());
  EXPECT_EQ(tip_of("Dark mode"), "Use light words on dark panels, until Vandrel Pro closes");
  EXPECT_TRUE(find(ui::Role::Text, "Use light words on dark panels, until Vandrel Pro closes"));

  click("Dark mode");
  EXPECT_FALSE(ui::light_shown(installed));
  // The theme has changed by now, but the tick is read from drawn output, so another frame must
  // draw the box from the new theme.
  frame();
  EXPECT_TRUE(ticked());

  click("Dark mode");
  EXPECT_TRUE(ui::light_shown(installed));
  frame();
  EXPECT_FALSE(ticked());
}

TEST_F(SettingsRows, CloseSaysItsKeyAndReportsItsClick) {
  const ui::Drawn* close = find(ui::Role::Button, "Close");
  ASSERT_TRUE(close);
  EXPECT_FLOAT_EQ(close->rect.size.y, look.control_h_sm);
  EXPECT_EQ(tip_of("Close"), "Close the settings\u00a0(Ctrl+,)");
  EXPECT_EQ(closes, 0);
  click("Close");
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace grimsell
