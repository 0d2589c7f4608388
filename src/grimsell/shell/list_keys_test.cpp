// An open floor list holds the keyboard: opened with a click held as a hand holds it, Up and Down
// move through its entries, the one the keyboard holds ringed in every frame, and Enter or Space
// takes it; no key typed meanwhile reaches the plan, nor a wall's length being typed on it, nor a
// split line waiting for Enter. Each list is tried at both text sizes: the room card's (also
// while the room's wall is typed, and with a split line begun across it), the stairs card's and
// the several-rooms card's Product lists, and the Seams view's Narrow strips list.
#include "app/shop.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/shell/rows_testing.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/core.h>

namespace grimsell::shell {
namespace {

using app::shop::TextSize;

struct ListKeys;

struct ListCase {
  const char* name;
  // Opens the job and picks what shows the list's row.
  std::function<void(ListKeys&)> ready;
  // The row's name as the recorder knows it, or the start of it (a trailing "*").
  std::string row;
  // Where the pointer goes once the list is open, before the keys: nowhere for none.
  std::function<void(ListKeys&)> aim = {};
};

using ListParam = std::tuple<std::size_t, TextSize>;

struct ListKeys : testing::RowsFixture, ::testing::WithParamInterface<ListParam> {
  ListKeys() : RowsFixture("list-keys") { size = std::get<1>(GetParam()); }

  // The middle of the room's left wall, or of its right one.
  plan::View wall_middle(std::string_view room, bool right) {
    const plan::Plan& plan = ed().plan;
    const auto at = plan::pick::room_of(plan, room);
    EXPECT_TRUE(at);
    if (!at) return {};
    const auto& outline = plan.groups[at->first].rooms[at->second].outline;
    std::int64_t left = INT64_MAX, far = INT64_MIN, top = INT64_MAX, bottom = INT64_MIN;
    for (const plan::View& p : outline) {
      left = std::min(left, p.x);
      far = std::max(far, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    return {right ? far : left, (top + bottom) / 2};
  }

  // The open list's entries, in order: the buttons drawn in the list's own window, just after
  // its row.
  std::vector<ui::Drawn> entries(std::string_view row) const {
    std::vector<ui::Drawn> out;
    const ui::Drawn* r = button(row);
    if (r == nullptr) return out;
    for (auto it = drawn.begin() + (r - drawn.data()) + 1; it != drawn.end(); ++it) {
      if (it->role != ui::Role::Button) continue;
      if (!out.empty() && !(it->clip == out.front().clip)) break;
      out.push_back(*it);
    }
    return out;
  }
  // The entry the keyboard holds, by its place in the list; none when it holds none.
  std::optional<std::size_t> held(std::string_view row) const {
    const std::vector<ui::Drawn> all = entries(row);
    for (std::size_t k = 0; k < all.size(); ++k)
      if (all[k].state.focused) return k;
    return std::nullopt;
  }
  // Whether the accent ring shows round the entry: drawn just left of it, inside what the list
  // shows.
  bool ringed(const ui::Drawn& d) const {
    const app::theme::Palette& p = testing::embedded().light;
    const float reach =
        shell->installed.zoom.px(static_cast<float>(p.focus_gap + p.focus_ring)) + 1.0f;
    if (d.clip.min.x > d.rect.min.x - reach + 1.0f) return false;
    const std::vector<ImU32> colours = ui::testing::colours_in(
        {{d.rect.min.x - reach, d.rect.min.y - reach}, {reach - 0.75f, d.rect.size.y + 2 * reach}});
    return std::ranges::find(colours, ui::colour_u32(p.accent)) != colours.end();
  }
  // Presses the control as this test's hand does, where it shows whole.
  void press_row(std::string_view name) {
    const ui::Drawn* d = button(name);
    ASSERT_TRUE(d) << "no row " << name;
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
    settle();
  }
};

const std::vector<ListCase>& list_cases() {
  static const std::vector<ListCase> cases{
      {"RoomProductList",
       [](ListKeys& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"DR"});
       },
       "Product: Avondale Lattice"},
      {"StairsProductList",
       [](ListKeys& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"ST"});
       },
       "Product: Hearthstone Saxony"},
      {"SeveralRoomsProductList",
       [](ListKeys& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"DR", "LR"});
       },
       "Product: 2 rooms: Avondale Lattice"},
      // A length typed on the plan takes every key while it waits, but not the list's.
      {"RoomProductListWhileAWallIsTyped",
       [](ListKeys& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"DR"});
         t.v().editing = Editing{.room = "DR", .wall = 0, .typed = {}};
         t.settle();
       },
       "Product: Avondale Lattice"},
      // A split line begun across the room finishes with Enter over the plan, but not the list's.
      {"RoomProductListWithASplitLineBegun",
       [](ListKeys& t) {
         t.open_sample("2026-11-09_two-floors");
         t.pick({"DR"});
         t.v().tool = Tool::Split;
         t.v().split = SplitLine{.room = "DR", .start = t.wall_middle("DR", false)};
         t.settle();
       },
       "Product: Avondale Lattice",
       [](ListKeys& t) {
         t.move(screen_from_plan(t.v().camera, t.v().pane_rect->min, t.wall_middle("DR", true)));
         t.settle();
       }},
      {"NarrowStripsList",
       [](ListKeys& t) {
         t.open_long_room();
         t.pick({"LR"});
         t.seams_view();
       },
       "Strip *"},
  };
  return cases;
}

std::string list_param_name(const ::testing::TestParamInfo<ListParam>& info) {
  return fmt::format("{}_{}", list_cases()[std::get<0>(info.param)].name,
                     std::get<1>(info.param) == TextSize::Normal ? "Normal" : "Large");
}

// The entry two down from the one the keyboard starts on is picked by Down, Down and Enter (or
// Space), just as a click on it picks it; the Downs leave the job as it was (no nudge of the
// picked rooms, no undo step), and the entry the keyboard holds shows its ring in every frame.
TEST_P(ListKeys, DownDownAndEnterPickTheEntryTwoDown) {
  const ListCase& c = list_cases()[std::get<0>(GetParam())];
  // What a click on the entry does.
  std::string name;
  job::Job clicked;
  {
    c.ready(*this);
    if (HasFatalFailure()) return;
    const job::Job first = ed().job;
    press_row(c.row);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(open(c.row)) << "the list opens";
    const std::vector<ui::Drawn> all = entries(c.row);
    const std::size_t start = held(c.row).value_or(0);
    ASSERT_LT(start + 2, all.size());
    name = all[start + 2].label;
    press_at({all[start + 2].rect.min.x + all[start + 2].rect.size.x / 2,
              all[start + 2].rect.min.y + all[start + 2].rect.size.y / 2});
    settle();
    clicked = ed().job;
    ASSERT_FALSE(clicked == first) << "a click on " << name << " picks it";
  }
  for (const ui::Key take : {ui::Key::Enter, ui::Key::Space}) {
    SCOPED_TRACE(take == ui::Key::Enter ? "Enter" : "Space");
    shell.reset();
    make_shell();
    c.ready(*this);
    if (HasFatalFailure()) return;
    const job::Job before = ed().job;
    const std::size_t steps = ed().undo_steps.size();
    press_row(c.row);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(open(c.row)) << "the list opens";
    if (c.aim) c.aim(*this);
    const std::size_t start = held(c.row).value_or(0);
    for (std::size_t down = 1; down <= 2; ++down) {
      press(ui::Key::Down);
      for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(fmt::format("Down {}, frame {}", down, f));
        frame();
        ASSERT_TRUE(open(c.row)) << "the list stays open";
        const std::vector<ui::Drawn> all = entries(c.row);
        ASSERT_EQ(held(c.row), start + down);
        EXPECT_TRUE(ui::keyboard_shown());
        EXPECT_TRUE(ringed(all[start + down])) << all[start + down].label;
        for (std::size_t k = 0; k < all.size(); ++k) {
          if (k != start + down) {
            EXPECT_FALSE(ringed(all[k])) << "only the entry held";
          }
        }
      }
    }
    EXPECT_TRUE(ed().job == before) << "the Downs left the job as it was";
    EXPECT_EQ(ed().undo_steps.size(), steps);
    EXPECT_FALSE(v().message) << *v().message;
    press(take);
    settle();
    EXPECT_FALSE(open(c.row)) << "the pick shut the list";
    EXPECT_TRUE(ed().job == clicked) << "the key picked " << name << " as a click does";
    EXPECT_EQ(ed().undo_steps.size(), steps + 1) << "one step, the pick's";
  }
}

// What the plan's keys would change, as it stands.
struct PlanState {
  job::Job job;
  std::size_t undo_steps = 0;
  std::vector<std::string> picked;
  Tool tool = Tool::Select;
  bool wall_lengths = false;
  window::Shown view;
  bool keys_open = false;
  std::optional<std::string> message;
  friend bool operator==(const PlanState&, const PlanState&) = default;
};

PlanState plan_state(Viewer& v) {
  return {v.editor->job,     v.editor->undo_steps.size(),
          v.selection.ids(), v.tool,
          v.wall_lengths,    v.view,
          v.keys_open,       v.message};
}

// While the list is open no key reaches the plan: the plan's own keys (Delete, the tools'
// letters, Ctrl+A and the rest, the arrows that nudge the picked rooms) leave it, the pick, the
// tool and the view as they were, and the list stays open.
TEST_P(ListKeys, NoKeyReachesThePlanWhileTheListIsOpen) {
  const ListCase& c = list_cases()[std::get<0>(GetParam())];
  c.ready(*this);
  if (HasFatalFailure()) return;
  press_row(c.row);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(open(c.row)) << "the list opens";
  if (c.aim) c.aim(*this);
  const PlanState before = plan_state(v());
  const struct {
    const char* what;
    ui::Key key;
    ui::Mods mods;
  } keys[] = {
      {"Enter, before the keyboard holds an entry", ui::Key::Enter, {}},
      {"Delete", ui::Key::Delete, {}},
      {"Backspace", ui::Key::Backspace, {}},
      {"B, the Box tool", ui::Key::B, {}},
      {"D, the Door tool", ui::Key::D, {}},
      {"M, the Measure tool", ui::Key::M, {}},
      {"R, turn", ui::Key::R, {}},
      {"H, flip", ui::Key::H, {}},
      {"L, lock", ui::Key::L, {}},
      {"2, wall lengths", ui::Key::D2, {}},
      {"3, the Seams view", ui::Key::D3, {}},
      {"?, the keyboard sheet", ui::Key::Slash, ui::shift},
      {"Ctrl+A, every room", ui::Key::A, ui::ctrl},
      {"Ctrl+D, duplicate", ui::Key::D, ui::ctrl},
      {"Ctrl+M, merge", ui::Key::M, ui::ctrl},
      {"Left, a nudge", ui::Key::Left, {}},
      {"Shift+Right, a nudge", ui::Key::Right, ui::shift},
      {"Up from the first entry, a nudge", ui::Key::Up, {}},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.what);
    press(k.key, k.mods);
    settle();
    EXPECT_TRUE(plan_state(v()) == before);
    EXPECT_TRUE(open(c.row)) << "the list stays open";
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListKeys,
                         ::testing::Combine(::testing::Range<std::size_t>(0, list_cases().size()),
                                            ::testing::Values(TextSize::Normal, TextSize::Large)),
                         list_param_name);

}  // namespace
}  // namespace grimsell::shell
