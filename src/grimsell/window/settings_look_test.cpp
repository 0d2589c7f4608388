// The settings pane's "Look" group and graphics line on a sample job, drawn headless and driven by
// clicks: which of them the find text and "Changed" leave, a text size picked reaching the window,
// dark mode switching the shown theme, and the retry of the graphics with its three outcomes.
#include "app/look.hpp"
#include "app/start_plan.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/settings_pane.hpp"
#include "grimsell/window/settings_test_util.hpp"
#include "grimsell/window/viewer.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace grimsell {
namespace {

using app::shop::TextSize;
using app::start::Renderer;

// Checks the Look rows and the graphics line by clicking what they show and reading back the drawn
// words, the tips and the viewer's state. SettingsLook runs the whole pane, TextSizeRow and
// GraphicsRetry draw one piece each through a `draw` function, and SettingsInWindow opens a sample
// job in the window. Several tests walk a table of cases on one fixture, so what one case leaves
// is there for the next unless it is set again. After a click a further frame is drawn before the
// new state is read from the screen.
struct SettingsLook : ::testing::Test, test_settings::PaneHarness {
  SettingsLook() : PaneHarness(false, true) {}
  void find_text(std::string_view text) {
    v->settings.find = text;
    // The filter is applied while drawing, so the frame has to come after the text is set, and
    // after any other state a case sets.
    frame();
  }
  // Any drawn text or tip naming a renderer this build can't start.
  bool names_other_renderers() const {
    // Tips are searched as well as drawn words, since the graphics line's tip lists the renderers.
    for (const auto* list : {&drawn, &tips})
      for (const ui::Drawn& d : *list)
        if (d.label.find("Direct3D") != std::string::npos ||
            d.label.find("WARP") != std::string::npos)
          return true;
    return false;
  }
};

constexpr std::string_view text_size_note =
    "Make everything in the window bigger: words, buttons, panels and the plan. Also in View, and "
    "Ctrl+= and Ctrl+-.";

// On the job's side neither row shows, even when the find text names one. On the shop's side the
// find text picks among them, and "Changed" leaves the text size only when it isn't Normal and
// drops dark mode. The last case has both filters at once: "dark" doesn't match the text size and
// dark mode doesn't count as changed, so the heading goes too.
TEST_F(SettingsLook, TheLookRowsShowOnTheShopsSideByTheFindAndChangedKeepsOnlyABiggerTextSize) {
  const struct {
    bool shop;
    const char* find;
    bool changed;
    TextSize size;
    bool text_size;
    bool dark;
  } cases[] = {
      {false, "", false, TextSize::Normal, false, false},
      {false, "text size", false, TextSize::Large, false, false},
      {true, "", false, TextSize::Normal, true, true},
      // Found by the help alone.
      {true, " BIGGER ", false, TextSize::Normal, true, false},
      {true, "dark panels", false, TextSize::Normal, false, true},
      {true, "", true, TextSize::Normal, false, false},
      {true, "", true, TextSize::Large, true, false},
      {true, "dark", true, TextSize::Larger, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shop << " '" << c.find << "' " << c.changed << " "
                                      << static_cast<int>(c.size));
    v->settings.shop = c.shop;
    v->settings.changed_only = c.changed;
    v->text_size = c.size;
    find_text(c.find);
    EXPECT_EQ(says("Text size"), c.text_size);
    EXPECT_EQ(says(text_size_note), c.text_size);
    EXPECT_EQ(find(ui::Role::Check, "Dark mode") != nullptr, c.dark);
    EXPECT_EQ(find(ui::Role::Heading, "Look") != nullptr, c.text_size || c.dark);
  }
}

TEST_F(SettingsLook, BothRowsStandEightPointsApartWithTheirTips) {
  v->settings.shop = true;
  frame();
  const ui::Drawn* note = find(ui::Role::Text, text_size_note);
  const ui::Drawn* dark = find(ui::Role::Check, "Dark mode");
  ASSERT_TRUE(note && dark);
  // 8 points, less what the toolkit takes to start the row on a whole pixel.
  const float gap = dark->rect.min.y - (note->rect.min.y + note->rect.size.y);
  EXPECT_LE(gap, 8.0f);
  EXPECT_GT(gap, 7.0f);
  // The tip is the help alone: the note up to its first full stop, without the shortcuts.
  EXPECT_EQ(tip_of("Text size"), text_size_note.substr(0, text_size_note.find('.')));
  EXPECT_EQ(tip_of("Large"), "Everything 15% bigger: words, buttons, panels and the plan");
}

// Each case starts from the size the one before picked. The second click on Large therefore picks
// the size already in use and must say nothing.
TEST_F(SettingsLook, ATextSizePickedInThePaneBecomesTheWindowsAndIsSaid) {
  v->settings.shop = true;
  frame();
  const struct {
    const char* pick;
    TextSize size;
    std::optional<std::string> message;  // none: nothing said
  } cases[] = {
      {"Large", TextSize::Large, "Text size: Large."},
      {"Large", TextSize::Large, std::nullopt},
      {"Larger", TextSize::Larger, "Text size: Larger."},
      {"Normal", TextSize::Normal, "Text size: Normal."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pick);
    // Emptied first, so that a message seen after the click was put there by it and not by the
    // case before.
    v->message.reset();
    click(c.pick);
    // Draws the row once more with the stored size, so that the selected segment read below is the
    // new one.
    frame();
    EXPECT_EQ(v->text_size, c.size);
    EXPECT_EQ(v->message, c.message);
    const ui::Drawn* seg = find(ui::Role::Button, c.pick);
    ASSERT_TRUE(seg);
    EXPECT_TRUE(seg->state.selected);
  }
}

struct TextSizeRow : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  controls::Kit kit{look, look.light};
  TextSize size = TextSize::Normal;
  std::optional<TextSize> picked;

  TextSizeRow() {
    draw = [this] {
      ui::begin_screen("row");
      // Kept only when a size is given, so the frames after the pick, which give none, don't wipe
      // it.
      if (const std::optional<TextSize> got = viewmenu::settings_row(kit, size)) picked = got;
      ImGui::End();
    };
    frame();
  }
};

TEST_F(TextSizeRow, GivesTheSizePickedOnlyWhenItIsNotTheCurrentOne) {
  const struct {
    TextSize current;
    const char* pick;
    std::optional<TextSize> got;
  } cases[] = {
      {TextSize::Normal, "Normal", std::nullopt},    {TextSize::Normal, "Larger", TextSize::Larger},
      {TextSize::Larger, "Larger", std::nullopt},    {TextSize::Larger, "Large", TextSize::Large},
      {TextSize::Large, "Normal", TextSize::Normal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.current) << " " << c.pick);
    size = c.current;
    picked.reset();
    // Draws the row with this case's current size before the click. `size` is never written from
    // the pick, so the row's answer alone is checked.
    frame();
    click(c.pick);
    EXPECT_EQ(picked, c.got);
  }
}

TEST_F(SettingsLook, DarkModeInThePaneShowsTheOtherThemeAndBack) {
  v->settings.shop = true;
  frame();
  ASSERT_TRUE(ui::light_shown(*installed));
  for (const bool light : {false, true}) {
    click("Dark mode");
    EXPECT_EQ(ui::light_shown(*installed), light);
    frame();
    const ui::Drawn* box = find(ui::Role::Check, "Dark mode");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->state.selected, !light);
  }
}

// The line needs graphics in use that are shown, the shop's side, and "Changed" off. The find text
// may match a fixed word, as "GRAPHICS" does despite its capitals, or the name of the graphics, as
// "mesa" does.
TEST_F(SettingsLook, TheGraphicsLineShowsOnTheShopsSideOnlyWhileTheGraphicsInUseAreShown) {
  const app::start::InUse opengl{"Mesa Intel", std::nullopt, Renderer{Renderer::glow}};
  const std::string line = "Graphics: OpenGL on Mesa Intel.";
  const struct {
    std::optional<app::start::InUse> in_use;
    bool shop;
    const char* find;
    bool changed;
    bool shown;
  } cases[] = {
      {opengl, true, "", false, true},
      {std::nullopt, true, "", false, false},
      // Not chosen yet: nothing to say.
      {app::start::InUse{std::nullopt, std::nullopt, Renderer{Renderer::wgpu}}, true, "", false,
       false},
      {opengl, false, "", false, false},
      {opengl, true, "GRAPHICS", false, true},
      // The line's own words find it.
      {opengl, true, "mesa", false, true},
      {opengl, true, "zzz", false, false},
      {opengl, true, "", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.in_use.has_value() << " " << c.shop << " '" << c.find << "' " << c.changed);
    v->in_use = c.in_use;
    v->settings.shop = c.shop;
    v->settings.changed_only = c.changed;
    find_text(c.find);
    EXPECT_EQ(says(line), c.shown);
    EXPECT_FALSE(names_other_renderers());
    // This build falls back to nothing, so there is never a retry.
    EXPECT_FALSE(find(ui::Role::Button, "Retry graphics"));
  }
  // The line counts for nothing found.
  v->in_use = opengl;
  v->settings.changed_only = false;
  find_text("mesa");
  EXPECT_TRUE(says("No setting matches."));
  find_text("");
  EXPECT_EQ(tip_of(line),
            "What draws Vandrel Pro's window. At each start it tries OpenGL and keeps it for next "
            "time.");
}

// The graphics lines for a build that tries three renderers and counts the last two as fallbacks.
struct GraphicsRetry : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  controls::Kit kit{look, look.light};
  app::start::Build build{
      {Renderer{Renderer::dx12}, Renderer{Renderer::glow}, Renderer{Renderer::warp}},
      {Renderer{Renderer::dx12}, Renderer{Renderer::glow}, Renderer{Renderer::warp}},
      {Renderer{Renderer::glow}, Renderer{Renderer::warp}},
      Renderer{Renderer::dx12}};
  Viewer v;
  // A folder of this run's own: a fixed name is shared with every other run of the suite.
  app::test::TempDir temp;
  std::filesystem::path dir = temp.path;

  GraphicsRetry() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    draw = [this] {
      ui::begin_screen("graphics");
      // Calls graphics_lines and not graphics_group, which would put the running build's own list
      // in place of the sample one.
      settings::graphics_lines(v, kit, build);
      ImGui::End();
      v.message_failed = false;
    };
  }
  ~GraphicsRetry() override { std::filesystem::remove_all(dir); }
  bool says(std::string_view words) const { return find(ui::Role::Text, words) != nullptr; }
};

constexpr std::string_view graphics_again =
    "The next start tries Direct3D 12, OpenGL and Software (WARP) again, best first.";

// Each case lays out the graphics file, draws, clicks the retry if it should be there, and then
// checks the viewer, the words and the disk. A missing or unknown file counts as forgotten, since
// there is nothing to remove. Only a removal that fails leaves the button standing after the
// click.
TEST_F(GraphicsRetry, ForgetsTheGraphicsFileOrSaysWhyNotOrSaysItWasAsked) {
  // Kept: a saved file. Missing: a known path with no file there. Unknown: no path at all. Stuck:
  // a path that can't be removed.
  enum class File { Kept, Missing, Unknown, Stuck };
  const std::string forgotten = "Graphics: the next start tries them all again, best first.";
  const std::string stuck =
      "The graphics Vandrel Pro keeps couldn't be forgotten: it starts with the same ones next "
      "time.";
  const struct {
    const char* name;
    Renderer renderer;
    File file;
    bool asked;        // a retry was already asked in this window
    bool retry;        // the button shows
    bool asked_after;  // after a click on it, when it shows
    std::optional<std::string> message;
  } cases[] = {
      {"forgotten", Renderer{Renderer::glow}, File::Kept, false, true, true, forgotten},
      {"no file yet", Renderer{Renderer::warp}, File::Missing, false, true, true, forgotten},
      {"no file known", Renderer{Renderer::glow}, File::Unknown, false, true, true, forgotten},
      {"failure", Renderer{Renderer::glow}, File::Stuck, false, true, false, stuck},
      {"already asked", Renderer{Renderer::glow}, File::Kept, true, false, true, std::nullopt},
      {"the first choice", Renderer{Renderer::dx12}, File::Kept, false, false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A stuck case leaves a folder where the file belongs, so each case starts from an empty
    // folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = app::start::graphics_file(dir / "settings.json");
    if (c.file == File::Kept) {
      ASSERT_TRUE(app::start::save(file, c.renderer));
    }
    if (c.file == File::Stuck) {
      // A folder with something in it where the file would be can't be removed.
      std::filesystem::create_directories(file);
      std::ofstream(file / "held") << "x";
    }
    v.in_use = app::start::InUse{
        std::nullopt, c.file == File::Unknown ? std::nullopt : std::optional(file), c.renderer};
    v.graphics_forgotten = c.asked;
    v.message.reset();
    frame();
    EXPECT_EQ(find(ui::Role::Button, "Retry graphics") != nullptr, c.retry);
    EXPECT_EQ(says(graphics_again), c.asked);
    if (c.retry) {
      EXPECT_EQ(tip_of("Retry graphics"),
                "Try the graphics again, best first, the next time Vandrel Pro starts");
      click("Retry graphics");
      frame();
    }
    EXPECT_EQ(v.graphics_forgotten, c.asked_after);
    EXPECT_EQ(v.message, c.message);
    EXPECT_EQ(says(graphics_again), c.asked_after);
    // After a successful retry the sentence has replaced the button; in the stuck case `retry` is
    // true and `asked_after` false, so the button must still be there.
    EXPECT_EQ(find(ui::Role::Button, "Retry graphics") != nullptr, c.retry && !c.asked_after);
    // Only a retry asked here takes the file away; a stuck one stays as it was.
    const bool kept = c.file == File::Kept || c.file == File::Stuck;
    // Forgotten: true and not (true and true), so the file is gone. Already asked: no button, no
    // click, so the saved file stays.
    EXPECT_EQ(std::filesystem::exists(file), kept && !(c.retry && c.asked_after));
  }
  // Reads the line left by the last case, whose renderer is the first choice; moving that case
  // would change the line looked for.
  EXPECT_EQ(
      tip_of("Graphics: Direct3D 12."),
      "What draws Vandrel Pro's window. At each start it tries Direct3D 12, then OpenGL, then "
      "Software (WARP), and keeps the first that starts for next time.");
}

struct SettingsInWindow : ::testing::Test, test_samples::WindowFrames {};

TEST_F(SettingsInWindow, AnIdlePaneWithItsFindBoxTypedInAsksNoFrame) {
  open_sample("2026-06-22_whole-house");
  v->toggle_settings();
  frame();
  frame();
  click("Search settings");
  type("gap");
  // Past the tip's delay and any sentence still showing.
  for (int i = 0; i < 5; ++i) frame(1.0f);
  // Without these checks the test could pass on a box that had lost the keyboard or the text, and
  // so had no reason to ask for a frame.
  const ui::Drawn* box = find(ui::Role::Field, "Search settings");
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->state.focused);
  EXPECT_EQ(v->settings.find, "gap");
  for (int i = 0; i < 4; ++i) {
    // Both places where a frame can be asked for are emptied first, so whatever is found
    // afterwards came from this one frame. Several frames are tried, as a request might come only
    // now and then.
    w.repaints.clear();
    ui::take_repaint();
    frame(1.0f);
    EXPECT_TRUE(w.repaints.empty()) << "frame " << i;
    EXPECT_EQ(ui::take_repaint(), std::nullopt) << "frame " << i;
  }
}

}  // namespace
}  // namespace grimsell
