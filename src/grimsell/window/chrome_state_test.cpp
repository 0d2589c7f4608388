// The job window's chrome agreeing with itself: the top bar's Undo and Redo arrows, the Edit menu
// and the keys offer the same thing, and the prompts over the window paint in the theme shown.
#include "grimsell/services/autosave.hpp"
#include "grimsell/shared/menu_model.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

namespace fs = std::filesystem;

struct ChromeState : ::testing::Test, test_samples::WindowFrames {
  ChromeState() {
    display_width = 1500;
    display_height = 900;
  }
  // The top bar's arrow whose label starts with `name`; none when it isn't drawn.
  const ui::Drawn* arrow(std::string_view name) const {
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Button && d.label.starts_with(std::string(name) + " (")) return &d;
    return nullptr;
  }
  std::optional<std::string> menu_off(std::string_view label) const {
    for (const shared::Menu<>& m : v->job_menus())
      for (const shared::Entry<>& e : m.entries)
        if (m.title == "Edit" && e.label == label) return e.off_text;
    ADD_FAILURE() << "no entry " << label;
    return std::nullopt;
  }
};

TEST_F(ChromeState, UndoIsOfferedAlikeByTheArrowTheMenuAndTheKeysWhileDrawingByWall) {
  open_sample("2026-10-02_main-floor");
  ASSERT_EQ(v->editor->move_groups({0}, 16, 0), std::nullopt);
  v->editor->undo();  // a step to redo, none to undo
  frame();
  frame();
  ASSERT_TRUE(arrow("Undo") && arrow("Redo"));
  EXPECT_TRUE(arrow("Undo")->state.disabled);
  EXPECT_FALSE(arrow("Redo")->state.disabled);
  // A By-wall run with its start corner alone, then with a wall: Undo is on everywhere, Redo off.
  v->tool = Tool::ByWall;
  v->walls.emplace();
  v->walls->walls.emplace();
  v->walls->walls->corners = {{0, 0}};
  for (const std::size_t corners : {1u, 2u}) {
    SCOPED_TRACE(corners);
    if (corners == 2) v->walls->walls->corners.push_back({192, 0});
    frame();
    EXPECT_FALSE(arrow("Undo")->state.disabled);
    EXPECT_EQ(menu_off("Undo"), std::nullopt);
    EXPECT_TRUE(arrow("Redo")->state.disabled);
    EXPECT_NE(menu_off("Redo"), std::nullopt);
  }
  // The arrow takes back the wall, then the start corner, as Ctrl+Z does.
  const ui::Drawn undo = *arrow("Undo");
  press_at({undo.rect.min.x + undo.rect.size.x / 2, undo.rect.min.y + undo.rect.size.y / 2});
  ASSERT_TRUE(v->walls && v->walls->walls);
  EXPECT_EQ(v->walls->walls->corners.size(), 1u);
  press_at({undo.rect.min.x + undo.rect.size.x / 2, undo.rect.min.y + undo.rect.size.y / 2});
  ASSERT_TRUE(v->walls);
  EXPECT_FALSE(v->walls->walls);
  frame();
  EXPECT_TRUE(arrow("Undo")->state.disabled);
  EXPECT_EQ(menu_off("Undo"), "Nothing to undo yet.");
  EXPECT_FALSE(arrow("Redo")->state.disabled);
}

TEST_F(ChromeState, ThePromptsOverTheWindowPaintInTheThemeShown) {
  const fs::path waiting = ::testing::TempDir() + "chrome-state.recover";
  const struct {
    const char* box;
    const char* primary;
    std::function<void(Viewer&)> open;
  } prompts[] = {
      {"unsaved", "Save", [](Viewer& v) { v.pending_go = services::Go::quit(); }},
      {"differs", "Save mine as a copy", [](Viewer& v) { v.differs = Differs{}; }},
      {"recover", "Restore it",
       [&](Viewer& v) {
         v.autosave.offer =
             autosave::offer_of(app::recover::Found{waiting, job::Job{}, std::nullopt}, "today",
                                std::nullopt, false, false);
       }},
  };
  ASSERT_NE(look.light.accent, look.dark.accent);
  for (const bool light : {true, false}) {
    const app::theme::Palette& shown = light ? look.light : look.dark;
    const app::theme::Palette& other = light ? look.dark : look.light;
    for (const auto& prompt : prompts) {
      SCOPED_TRACE(std::string(prompt.box) + (light ? ", light" : ", dark"));
      open_sample("2026-10-02_main-floor");
      ui::use_theme(installed, light);
      ASSERT_EQ(v->editor->move_groups({0}, 16, 0), std::nullopt);
      prompt.open(*v);
      frame();
      frame();
      frame();
      ASSERT_TRUE(find(ui::Role::Box, prompt.box));
      const ui::Drawn* button = find(ui::Role::Button, prompt.primary);
      ASSERT_TRUE(button);
      const std::vector<ImU32> colours = ui::testing::colours_in(button->rect);
      EXPECT_NE(std::ranges::find(colours, ui::colour_u32(shown.accent)), colours.end());
      EXPECT_EQ(std::ranges::find(colours, ui::colour_u32(other.accent)), colours.end());
    }
  }
  ui::use_theme(installed, true);
}

}  // namespace
}  // namespace grimsell
