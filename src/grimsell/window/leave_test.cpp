// Leaving the job while something holds the keyboard (an entry on the plan, a product field
// typed in): every way out asks "Save your changes?" the same, whether it comes from a key, a
// button, a menu, the window's close or the shell.
#include "grimsell/canvas/edit.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace grimsell {
namespace {

using Go = services::Go;

struct Leaving : ::testing::Test, test_samples::WindowFrames {
  Leaving() {
    display_width = 1600;
    display_height = 1000;
  }
  // Presses the control of this role and name where it is drawn.
  void press_control(ui::Role role, std::string_view name) {
    const ui::Drawn* d = find(role, name);
    ASSERT_NE(d, nullptr) << name;
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
  }
  // Opens the top bar's menu and picks the entry.
  void menu(std::string_view title, std::string_view entry) {
    press_control(ui::Role::Button, title);
    frame();
    press_control(ui::Role::MenuItem, entry);
  }
};

// A way out of the job window, and the request it makes.
struct Way {
  const char* name;
  std::function<void(Leaving&)> leave;
  Go asks;
};

const Way ways[] = {
    {"Jobs on the ribbon", [](Leaving& t) { t.press_control(ui::Role::Button, "Jobs"); },
     Go::home()},
    {"File > Jobs", [](Leaving& t) { t.menu("File", "Jobs"); }, Go::home()},
    {"File > New job", [](Leaving& t) { t.menu("File", "New job"); }, Go::new_job()},
    {"Ctrl+O", [](Leaving& t) { t.press(ui::Key::O, ui::ctrl); }, Go::home()},
    {"Ctrl+N", [](Leaving& t) { t.press(ui::Key::N, ui::ctrl); }, Go::new_job()},
    {"Ctrl+F", [](Leaving& t) { t.press(ui::Key::F, ui::ctrl); }, Go::home()},
    {"File > Quit", [](Leaving& t) { t.menu("File", "Quit"); }, Go::quit()},
    {"Ctrl+Q", [](Leaving& t) { t.press(ui::Key::Q, ui::ctrl); }, Go::quit()},
    {"the window's close",
     [](Leaving& t) {
       t.w.now.close_requested = true;
       t.frame();
       t.w.now.close_requested = false;
     },
     Go::quit()},
    {"a job file dropped on the window",
     [](Leaving& t) { t.v->leave(t.w, Go::open("/jobs/other.json")); },
     Go::open("/jobs/other.json")},
};

// What holds the keyboard, each opened on a fresh window.
const struct {
  const char* name;
  std::function<void(Leaving&)> open;
} entries[] = {
    {"the size box of a box just drawn",
     [](Leaving& t) {
       t.v->tool = Tool::Box;
       t.v->apply(edit::DrawBox{{300, 200}, 200 * 192, 0, 210 * 192, 10 * 192});
       t.frame();
       ASSERT_TRUE(t.v->sizing);
       ASSERT_FALSE(t.v->sizing->pending.empty());
     }},
    {"a wall being typed",
     [](Leaving& t) {
       const std::string ids[] = {"Dining"};
       t.v->selection.set(ids);
       t.frame();
       ASSERT_TRUE(t.v->editing);
       t.v->editing->wall = 0;
       t.v->extra_change = true;  // unsaved work, so that leaving asks
       t.frame();
       ASSERT_TRUE(t.v->editing && t.v->editing->wall);
       ASSERT_TRUE(t.v->typed) << "the typed wall has the keys";
     }},
    // Nothing else unsaved: the typing alone makes the job ask.
    {"a product change typed and not yet applied",
     [](Leaving& t) {
       t.v->product_open = true;
       t.frame();
       ASSERT_TRUE(t.type_over("Name", "Walnut"));
       t.frame();
       ASSERT_TRUE(t.v->product_form.typed && t.v->product_form.edited);
       ASSERT_TRUE(ui::typing()) << "the field still holds the keyboard";
     }},
};

TEST_F(Leaving, EveryWayOutAsksTheSameWhileSomethingHoldsTheKeyboard) {
  for (const auto& entry : entries) {
    for (const Way& way : ways) {
      open_sample("2026-10-02_main-floor");
      frame();
      entry.open(*this);
      EXPECT_TRUE(v->dirty()) << entry.name;
      way.leave(*this);
      EXPECT_EQ(v->pending_go, way.asks) << way.name << ", " << entry.name;
      EXPECT_FALSE(v->go_out) << way.name << ", " << entry.name;
      frame();
      EXPECT_NE(find(ui::Role::Text, "Save your changes?"), nullptr)
          << way.name << ", " << entry.name;
    }
  }
}

// Each prompt in the way of leaving opens with its heading in the look's title style, taller than
// the body's lines under it.
TEST_F(Leaving, EachPromptOpensWithItsHeadingInTheTitleStyle) {
  const struct {
    const char* heading;
    std::function<void(Leaving&)> open;
  } prompts[] = {
      {"Save your changes?", [](Leaving& t) { t.v->pending_go = Go::home(); }},
      {"This job was saved somewhere else", [](Leaving& t) { t.v->differs = Differs{}; }},
  };
  for (const auto& prompt : prompts) {
    open_sample("2026-10-02_main-floor");
    frame();
    prompt.open(*this);
    frame();
    frame();
    const ui::Drawn* heading = find(ui::Role::Text, prompt.heading);
    ASSERT_NE(heading, nullptr) << prompt.heading;
    const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
    const float title = controls::font_of(kit, look.type_ramp.title).size;
    EXPECT_GT(title, controls::font_of(kit, look.type_ramp.body).size);
    EXPECT_NEAR(heading->rect.size.y, title, 0.01f) << prompt.heading;
  }
}

// With nothing unsaved, File > Quit and Ctrl+Q close the window at once.
TEST_F(Leaving, QuitClosesTheWindowOfASavedJob) {
  const struct {
    const char* name;
    std::function<void(Leaving&)> quit;
  } quits[] = {
      {"File > Quit", [](Leaving& t) { t.menu("File", "Quit"); }},
      {"Ctrl+Q", [](Leaving& t) { t.press(ui::Key::Q, ui::ctrl); }},
  };
  for (const auto& q : quits) {
    SCOPED_TRACE(q.name);
    open_sample("2026-10-02_main-floor");
    frame();
    ASSERT_FALSE(v->dirty());
    w.commands.clear();
    q.quit(*this);
    EXPECT_FALSE(v->pending_go);
    EXPECT_TRUE(v->closing);
    EXPECT_TRUE(std::ranges::any_of(
        w.commands, [](const auto& c) { return c.kind == ui::FakeWindow::Command::Close; }));
  }
}

}  // namespace
}  // namespace grimsell
