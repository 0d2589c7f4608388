// The job window's keys while something is over it: with each prompt, dialog, question or
// picker open, no key of the shortcut table (nor Escape, the seam keys or the keys an entry on
// the plan takes) reaches the plan behind it, whatever the plan was doing; but Escape shuts the
// library picker and takes the plan back to Select with it.
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/window/shortcuts.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

using ui::Key;
using ui::Mods;

// The key that types the shortcut's character on a US keyboard, with Shift where it needs it.
std::pair<Key, Mods> key_of(const ui::Shortcut& s) {
  if (s.typed == 0) return {s.key, s.mods};
  if (s.typed >= U'a' && s.typed <= U'z')
    return {static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(s.typed - U'a')), s.mods};
  switch (s.typed) {
  case U'[': return {Key::LeftBracket, s.mods};
  case U',': return {Key::Comma, s.mods};
  case U'?': return {Key::Slash, s.mods | ui::shift};
  default: ADD_FAILURE() << "no key types " << static_cast<std::uint32_t>(s.typed); return {};
  }
}

// Every key the shortcut table names, then the keys other steps of the frame read.
std::vector<std::pair<Key, Mods>> every_key() {
  std::vector<std::pair<Key, Mods>> keys;
  for (const shortcuts::Binding& b : shortcuts::table()) keys.push_back(key_of(b.shortcut));
  for (const auto& extra :
       std::initializer_list<std::pair<Key, Mods>>{{Key::Escape, {}},
                                                   {Key::Tab, {}},
                                                   {Key::Tab, ui::shift},
                                                   {Key::Left, ui::alt},
                                                   {Key::Up, ui::alt | ui::shift},
                                                   {Key::D4, {}},
                                                   {Key::F, {}},
                                                   {Key::P, {}}})
    keys.push_back(extra);
  return keys;
}

// What a key acting on the plan would change.
struct Plan {
  job::Job job;
  std::size_t undo = 0;
  std::vector<std::string> picked;
  Tool tool = Tool::Select;
  std::optional<Sizing> sizing;
  std::optional<Editing> editing;
  bool quote = false, order = false, seams = false, settings = false, lengths = false;
  std::optional<services::Go> go_out;
  std::optional<std::string> message;
  friend bool operator==(const Plan&, const Plan&) = default;
};

struct ModalKeys : ::testing::Test, test_samples::WindowFrames {
  ModalKeys() {
    display_width = 1600;
    display_height = 1000;
  }
  Plan now() const {
    return {v->editor->job,     v->editor->undo_steps.size(),
            v->selection.ids(), v->tool,
            v->sizing,          v->editing,
            v->quote_view(),    v->order_view(),
            v->seams_view(),    v->settings.open,
            v->wall_lengths,    v->go_out,
            v->message};
  }
};

// What is over the job window, put back before every key (a box may answer Escape itself).
const struct {
  const char* name;
  std::function<void(Viewer&)> open;
} modals[] = {
    {"Save your changes?", [](Viewer& v) { v.pending_go = services::Go::quit(); }},
    {"saved somewhere else", [](Viewer& v) { v.differs = Differs{}; }},
    {"the recovery offer",
     [](Viewer& v) {
       if (!v.autosave.offer)
         v.autosave.offer =
             autosave::offer_of(app::recover::Found{"/jobs/gone.recover", job::Job{}, std::nullopt},
                                "today", std::nullopt, false, false);
     }},
    {"the keyboard sheet", [](Viewer& v) { v.keys_open = true; }},
    {"a shell dialog", [](Viewer& v) { v.shell_box_up = true; }},
    {"the north dialog",
     [](Viewer& v) {
       if (!v.north_open) v.north_open = job::North::of(0);
     }},
    {"the product-kind question",
     [](Viewer& v) {
       const bool boxed = product::product_at(v.editor->job.layout, 0).is_boxed();
       v.kind_ask = product::KindAsk{0, static_cast<std::uint64_t>(ImGui::GetFrameCount()), !boxed};
     }},
    {"the library picker", [](Viewer& v) { v.picker_tab = job::ProductKind::roll; }},
};

// What the plan was doing when the box came up.
const struct {
  const char* name;
  std::function<void(Viewer&)> set;
} plans[] = {
    {"a room picked", [](Viewer& v) { v.selection.set(std::vector<std::string>{"Dining"}); }},
    {"a wall being typed",
     [](Viewer& v) {
       v.selection.set(std::vector<std::string>{"Dining"});
       v.editing = Editing{"Dining", 0, "", true};
     }},
    {"the Box tool", [](Viewer& v) { v.tool = Tool::Box; }},
    {"the Seams view, a room picked",
     [](Viewer& v) {
       v.view.plan = window::PlanView::Seams;
       v.selection.set(std::vector<std::string>{"Dining"});
     }},
};

TEST_F(ModalKeys, NoKeyReachesThePlanWhileSomethingIsOverIt) {
  const std::vector<std::pair<Key, Mods>> keys = every_key();
  for (const auto& plan : plans) {
    for (const auto& modal : modals) {
      open_sample("2026-10-02_main-floor");
      frame();
      for (const auto& [key, mods] : keys) {
        // Escape is the library picker's one exception (below).
        if (std::string_view(modal.name) == "the library picker" && key == Key::Escape) continue;
        // Each key meets the plan as it was set, whatever an earlier key did to it.
        while (!v->editor->undo_steps.empty()) v->editor->undo();
        v->view = {};
        v->settings.open = false;
        v->tool = Tool::Select;
        v->selection.clear();
        v->sizing.reset();
        v->editing.reset();
        v->go_out.reset();
        v->message.reset();
        plan.set(*v);
        modal.open(*v);
        frame();  // the frame's own upkeep of the picks
        modal.open(*v);
        const Plan before = now();
        press(key, mods);
        EXPECT_TRUE(now() == before)
            << modal.name << ", " << plan.name << ": key " << static_cast<int>(key)
            << (mods.ctrl ? " with Ctrl" : "") << (mods.shift ? " with Shift" : "")
            << (mods.alt ? " with Alt" : "");
      }
    }
  }
}

// The library picker, its search box holding the keyboard, shuts on Escape, and the plan comes
// back to Select as it would without it: the picks dropped, or the Split tool's line cleared.
TEST_F(ModalKeys, EscapeShutsTheLibraryPickerAndTakesThePlanBackToSelect) {
  const struct {
    const char* name;
    std::function<void(Viewer&)> set;
    bool picks_dropped;
  } cases[] = {
      {"a room picked, the Box tool",
       [](Viewer& v) {
         v.selection.set(std::vector<std::string>{"Dining"});
         v.tool = Tool::Box;
       },
       true},
      {"the Split tool's line",
       [](Viewer& v) {
         v.selection.set(std::vector<std::string>{"Dining"});
         v.tool = Tool::Split;
         v.split = SplitLine{"Dining", plan::View{0, 0}};
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open_sample("2026-10-02_main-floor");
    frame();
    c.set(*v);
    v->open_picker(job::ProductKind::roll);
    for (int i = 0; i < 4; ++i) frame();
    ASSERT_TRUE(ui::typing());
    press(Key::Escape);
    frame();
    EXPECT_FALSE(v->picker_tab);
    EXPECT_EQ(v->tool, Tool::Select);
    EXPECT_EQ(v->selection.ids().empty(), c.picks_dropped);
    EXPECT_FALSE(v->split);
  }
}

}  // namespace
}  // namespace grimsell
