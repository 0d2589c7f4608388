// Every screen fits its words in the program's fonts, at the window sizes and text sizes a user
// has: in the frames drawn, the recorder finds no control, text or box reaching past what clips
// it (a panel's edge, a column, a clipped area).
#include "grimsell/shell/shell.hpp"

#include "app/shop.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <fmt/core.h>

namespace grimsell::shell {
namespace {

using app::shop::TextSize;

struct FitTest : testing::ShellFixture {
  FitTest() : ShellFixture("fit") {
    map_keys();
    make_shell();
  }

  fs::path a_job() const { return put_job(jobs(), "2026-11-02_smith"); }

  // The text size on the screen in front: the job window keeps its own.
  void text_size(TextSize size) {
    shell->text_size = size;
    if (shell->viewer) shell->viewer->set_text_size(size);
  }
  // A few frames: the zoom asked for is baked before the next, and a box opened is shown in the
  // one after its first.
  void settle() {
    for (int i = 0; i < 4; ++i) frame();
  }
  // What the last frame drew past its clip, one line each; empty when everything fits.
  std::string cut() const {
    std::string out;
    for (const ui::Drawn& d : drawn)
      if (ui::cut_off(d))
        out += fmt::format("\n  \"{}\" from x {:.1f} to {:.1f}, clipped to {:.1f} to {:.1f}",
                           d.label, d.rect.min.x, d.rect.min.x + d.rect.size.x, d.clip.min.x,
                           d.clip.min.x + d.clip.size.x);
    return out;
  }
  // Sets each window size and text size in turn, brings the screen up with `show` and checks
  // what was drawn; `then` moves the screen on to further states, each checked.
  void at_every_size(const std::function<void()>& show,
                     const std::vector<std::pair<std::string, std::function<void()>>>& then = {}) {
    struct Size {
      float w, h;
    };
    for (const Size size : {Size{1200, 800}, Size{1600, 1000}}) {
      for (const TextSize text : {TextSize::Normal, TextSize::Large}) {
        SCOPED_TRACE(fmt::format("{} x {}, {}", size.w, size.h,
                                 text == TextSize::Normal ? "Normal" : "Large"));
        display_width = size.w;
        display_height = size.h;
        show();
        text_size(text);
        settle();
        EXPECT_EQ(cut(), "");
        for (const auto& [name, step] : then) {
          SCOPED_TRACE(name);
          step();
          settle();
          EXPECT_EQ(cut(), "");
        }
      }
    }
  }
};

TEST_F(FitTest, TheHomeScreenItsPreviewGuideAndNewJobForm) {
  a_job();
  std::vector<std::pair<std::string, std::function<void()>>> states;
  states.emplace_back("the new-job form", [this] { shell->new_form(); });
  states.emplace_back("the form shut", [this] { shell->form.reset(); });
  for (std::size_t step = 0; step <= 8; ++step) {
    states.emplace_back(fmt::format("the guide's step {}", step), [this, step] {
      if (!shell->guide) shell->guide = guide::Guide{};
      shell->guide->step = step;
    });
  }
  at_every_size([this] { shell->guide.reset(); }, states);
}

TEST_F(FitTest, TheLibraryPage) {
  at_every_size([this] { shell->open_library(); },
                {{"hard surfaces", [this] { shell->library_page.hard_surface = true; }}});
}

TEST_F(FitTest, TheJobWindowInEachViewAndItsSettings) {
  ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
  const auto tab = [this](shared::Tab t) { return [this, t] { shell->viewer->show_tab(t); }; };
  const auto pick = [this] {
    shell->viewer->show_tab(shared::Tab::Plan);
    const auto& room = shell->viewer->editor->plan.groups.front().rooms.front();
    const std::vector<std::string> ids{room.id};
    shell->viewer->selection.set(ids);
  };
  at_every_size([this] { shell->viewer->show_tab(shared::Tab::Plan); },
                {{"a room picked", pick},
                 {"Seams", tab(shared::Tab::Seams)},
                 {"Cuts", tab(shared::Tab::Cuts)},
                 {"nothing picked", [this] { shell->viewer->unpick(); }},
                 {"Quote", tab(shared::Tab::Quote)},
                 {"Work order", tab(shared::Tab::WorkOrder)},
                 {"Plan", tab(shared::Tab::Plan)},
                 {"the settings", [this] { shell->viewer->toggle_settings(); }},
                 {"the settings shut", [this] { shell->viewer->toggle_settings(); }}});
}

// The Work order's header in the smallest window with Larger text: the zoom buttons and the way
// back go under the title rather than over it, inside the preview; in a roomy window they stay
// beside it.
TEST_F(FitTest, TheWorkOrdersHeaderKeepsItsButtonsOffTheTitle) {
  ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
  const struct {
    float w, h;
    TextSize text;
    bool beside;
  } cases[] = {
      {760, 520, TextSize::Larger, false},
      {760, 520, TextSize::Normal, false},
      {1600, 1000, TextSize::Normal, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} x {}", c.w, c.h));
    display_width = c.w;
    display_height = c.h;
    text_size(c.text);
    shell->viewer->show_tab(shared::Tab::WorkOrder);
    settle();
    const ui::Drawn* title = find(ui::Role::Text, "The work order as it prints");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(ui::cut_off(*title));
    const ui::Rect t = title->rect;
    for (const char* label : {"Back to the plan", "+", "Fit width", "\u2212"}) {
      const ui::Drawn* b = find(ui::Role::Button, label);
      ASSERT_NE(b, nullptr) << label;
      const ui::Rect r = b->rect;
      EXPECT_FALSE(ui::cut_off(*b)) << label;
      const bool over = r.min.x < t.min.x + t.size.x && t.min.x < r.min.x + r.size.x &&
                        r.min.y < t.min.y + t.size.y && t.min.y < r.min.y + r.size.y;
      EXPECT_FALSE(over) << label;
      EXPECT_EQ(r.min.y < t.min.y + t.size.y, c.beside) << label;
    }
  }
}

// The By-wall card with three walls put in and the job summary open under it, so that the card
// scrolls: its rows keep clear of the scroll bar at every size.
TEST_F(FitTest, TheByWallCardWithItsWallsAndTheSummaryOpen) {
  ASSERT_TRUE(shell->open_as(a_job(), std::nullopt, false));
  const auto key = [this](ui::Key k) {
    feed_key(k);
    frame();
  };
  const auto wall = [this](std::string_view length, ui::Key way) {
    feed_text(length);
    feed_key(way);
    feed_key(ui::Key::Enter);
    frame();
  };
  at_every_size([&] {
    Viewer& v = *shell->viewer;
    v.show_tab(shared::Tab::Plan);
    v.unpick();
    v.walls_put_down();
    v.tool = Tool::Select;
    v.summary_open = {true, false};
    frame();
    key(ui::Key::W);
    key(ui::Key::Enter);
    wall("12'0", ui::Key::Right);
    wall("5'0", ui::Key::Down);
    wall("3'0", ui::Key::Down);
    ASSERT_TRUE(v.walls && v.walls->walls) << "a drawing under way";
    ASSERT_NE(find(ui::Role::Button, "Down"), nullptr);
  });
}

}  // namespace
}  // namespace grimsell::shell
