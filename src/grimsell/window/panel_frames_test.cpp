// The side panels' frames drawn headless: the head row and its hide button, the strips that stand
// in for hidden panels and bring them back.
#include "grimsell/window/panel_frames.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <string>

namespace grimsell {
namespace {

// A panel head drawn alone on a screen of its own.
struct PanelHead : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  controls::Kit kit{look, look.light};
  std::function<void()> body = [] {};

  PanelHead() {
    draw = [this] {
      ui::begin_screen("head");
      body();
      ImGui::End();
    };
  }
};

TEST_F(PanelHead, EachKindNamesItsHideButtonAndAPlainHeadHasNone) {
  const struct {
    std::uint8_t kind;
    const char* button;  // none: no button
  } cases[] = {
      {chrome::head_contents, "Hide Contents"},
      {chrome::head_properties, "Hide Properties"},
      {chrome::head_plain, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    int clicks = 0;
    const std::string title = "Kitchen 100% ##x";
    body = [&] {
      if (chrome::panel_head(kit, title, c.kind)) ++clicks;
      ui::text("below", false);
    };
    frame();
    const ui::Drawn* head = find(ui::Role::Heading, title);
    ASSERT_TRUE(head) << "the title is drawn as it is";
    EXPECT_FLOAT_EQ(head->rect.size.y, 32);
    const ui::Drawn* below = find(ui::Role::Text, "below");
    ASSERT_TRUE(below);
    EXPECT_GE(below->rect.min.y, head->rect.min.y + 32) << "what follows comes under the head";
    for (const char* other : {"Hide Contents", "Hide Properties"}) {
      if (c.button == nullptr || std::string_view(other) != c.button) {
        EXPECT_FALSE(find(ui::Role::Button, other)) << other;
      }
    }
    if (c.button == nullptr) continue;
    const ui::Drawn* hide = find(ui::Role::Button, c.button);
    ASSERT_TRUE(hide);
    EXPECT_FLOAT_EQ(hide->rect.size.x, 26);
    EXPECT_FLOAT_EQ(hide->rect.size.y, 24);
    EXPECT_FLOAT_EQ(hide->rect.min.x + 13, head->rect.min.x + head->rect.size.x - 18)
        << "centred 18 points in from the right edge";
    EXPECT_FLOAT_EQ(hide->rect.min.y + 12, head->rect.min.y + 16);
    EXPECT_EQ(tip_of(c.button), "Hide this panel: more room for the plan");
    click(c.button);
    EXPECT_EQ(clicks, 1) << "one press counts once";
  }
}

// The job window with an empty job, drawn whole each frame.
struct PanelStrips : ::testing::Test, ui::testing::Harness {
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v;

  PanelStrips() {
    ui::memory() = ui::Memory{};
    draw = [this] {
      if (v) v->show(w);
    };
    Top top;
    top.path = "/jobs/strips.json";
    top.sync(job::Job{});
    v = Viewer::new_in(
        w, app::theme::Look::load().value(), std::move(top),
        std::make_unique<plan::Editor>(plan::Editor::with_shop(job::Job{}, solve::Solved{}, {})),
        std::nullopt, job::Turn{});
  }
  const ui::Drawn* panel(std::string_view id) const { return find(ui::Role::Panel, id); }
};

TEST_F(PanelStrips, AStripsButtonBringsItsPanelBackAndRemembersIt) {
  const struct {
    const char* button;
    const char* tip;
    const char* strip;
    const char* shown;
    const char* key;
  } cases[] = {
      {"Show Contents", "Show the plan's layers and the rooms", "contents strip", "contents",
       remembered::contents},
      {"Show Properties", "Show what's picked and the job summary", "properties strip", "inspector",
       remembered::properties},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    v->set_contents_shut(true);
    v->set_shut(true);
    frame();
    const ui::Drawn* strip = panel(c.strip);
    ASSERT_TRUE(strip);
    const ui::Drawn* show = find(ui::Role::Button, c.button);
    ASSERT_TRUE(show);
    EXPECT_FLOAT_EQ(show->rect.min.x, strip->rect.min.x + 3);
    EXPECT_FLOAT_EQ(show->rect.min.y, strip->rect.min.y + 3);
    EXPECT_FLOAT_EQ(show->rect.size.x, 24) << "the strip's 30 less 6";
    EXPECT_FLOAT_EQ(show->rect.size.y, 26);
    EXPECT_EQ(tip_of(c.button), c.tip);
    click(c.button);
    frame();
    EXPECT_FALSE(panel(c.strip));
    EXPECT_TRUE(panel(c.shown));
    EXPECT_FALSE(ui::memory().get_or(c.key, true)) << "a later window starts with it shown";
  }
}

}  // namespace
}  // namespace grimsell
