// The ribbon, drawn headless: folding by the window's height and by choice, the double click on
// the tab row, the tab following the view, a group's columns of small buttons, a fold choice that
// can't be saved, the drop list's rows and what closes it, a button's menu shut by Escape, the
// groups' availability, an idle window with the ribbon open asking for no frames, and the tool
// buttons' icons.
#include "grimsell/window/ribbon.hpp"
#include "grimsell/window/viewer.hpp"
#include "grimsell/window/viewer_test_util.hpp"

#include "app/test_dir_test.hpp"
#include "app/view.hpp"
#include "grimsell/canvas/tool_icon.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/icons_testing.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>

namespace grimsell {
namespace {

using ui::testing::icon_point_near;

using RibbonAct = shared::Act;
using shared::RibbonTab;

ui::Vec ribbon_centre(const ui::Drawn& d) {
  return {d.rect.min.x + d.rect.size.x / 2.0f, d.rect.min.y + d.rect.size.y / 2.0f};
}

job::Job carpeted() {
  job::Job job;
  job.layout = job::Layout{};
  job.layout->carpet = true;
  return job;
}

// A job window over a small job, in a harness frame of the given size.
struct Ribbon : ::testing::Test, ui::testing::Harness {
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v;

  Ribbon() {
    ui::memory() = ui::Memory{};
    display_height = 1000;
    draw = [this] {
      if (v) v->show(w);
    };
  }
  void open(job::Job job = carpeted()) { v = test_samples::unsolved_viewer(w, std::move(job)); }
  void open_two_rooms_picked();
  float ribbon_h() const {
    const ui::Drawn* p = find(ui::Role::Panel, "ribbon");
    return p ? p->rect.size.y : -1.0f;
  }
  // A press on the control, with time enough after it that the next press is a click of its own.
  void press_on(ui::Role role, std::string_view name) {
    const ui::Drawn* d = find(role, name);
    ASSERT_TRUE(d) << name;
    press_at(ribbon_centre(*d));
    frame(1.0f);
  }
  void double_click(ui::Role role, std::string_view name) {
    const ui::Drawn* d = find(role, name);
    ASSERT_TRUE(d) << name;
    const ui::Vec at = ribbon_centre(*d);
    press_at(at);
    press_at(at);
    frame(1.0f);
  }
};

TEST_F(Ribbon, FoldedBelow900PointsUntilAChoiceIsMade) {
  const struct {
    float height;
    std::optional<bool> choice;
    float ribbon;
  } cases[] = {
      {899, std::nullopt, 30}, {900, std::nullopt, 120}, {899, false, 120}, {1000, true, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " " << c.choice.value_or(-1));
    display_height = c.height;
    open();
    v->ribbon_folded = c.choice;
    frame();
    frame();
    EXPECT_EQ(ribbon_h(), c.ribbon);
    // The tab row is the whole of a folded ribbon; open, the tab's groups show under it.
    EXPECT_EQ(find(ui::Role::Button, "Select tool") != nullptr, c.ribbon == 120);
    EXPECT_TRUE(find(ui::Role::Tab, "Draw"));
  }
}

TEST_F(Ribbon, ADoubleClickOnATabFoldsOrUnfoldsIt) {
  open();
  frame();
  ASSERT_EQ(ribbon_h(), 120);
  double_click(ui::Role::Tab, "Layout");
  EXPECT_EQ(v->ribbon_tab, shared::RibbonTab::Layout) << "the first click picked the tab";
  EXPECT_EQ(v->ribbon_folded, true);
  EXPECT_EQ(v->ribbon_drop, std::nullopt);
  frame();
  EXPECT_EQ(ribbon_h(), 30);

  // Folded, a click drops the tab's buttons; the double click unfolds and takes them away.
  press_on(ui::Role::Tab, "Products");
  EXPECT_EQ(v->ribbon_drop, shared::RibbonTab::Products);
  EXPECT_TRUE(on_screen("ribbon drop"));
  double_click(ui::Role::Tab, "Products");
  EXPECT_EQ(v->ribbon_folded, false);
  EXPECT_EQ(v->ribbon_drop, std::nullopt);
  EXPECT_EQ(v->ribbon_tab, shared::RibbonTab::Products);
  frame();
  EXPECT_EQ(ribbon_h(), 120);
  EXPECT_TRUE(find(ui::Role::Button, "Product library"));

  // The fold button does the same, and says which way it goes.
  press_on(ui::Role::Button, "Hide the ribbon");
  EXPECT_EQ(v->ribbon_folded, true);
  EXPECT_TRUE(find(ui::Role::Button, "Show the ribbon"));
}

TEST_F(Ribbon, TheTabFollowsTheViewUnlessTheRibbonChangedIt) {
  open();
  frame();
  press_on(ui::Role::Tab, "View");
  ASSERT_EQ(v->ribbon_tab, shared::RibbonTab::View);
  // From outside the ribbon (a view tab, a key, a menu), the matching tab comes forward.
  const struct {
    shared::Tab view;
    RibbonTab tab;
  } follows[] = {{shared::Tab::Quote, RibbonTab::Print},
                 {shared::Tab::Seams, RibbonTab::Layout},
                 {shared::Tab::WorkOrder, RibbonTab::Print},
                 {shared::Tab::Cuts, RibbonTab::Layout},
                 {shared::Tab::Plan, RibbonTab::Draw}};
  for (const auto& f : follows) {
    SCOPED_TRACE(static_cast<int>(f.view));
    v->ribbon_tab = RibbonTab::View;
    v->act(w, RibbonAct::view(f.view));
    frame();
    EXPECT_EQ(v->ribbon_tab, f.tab);
  }
  // From the ribbon's Seams button the view changes and the ribbon stays where the user left it.
  press_on(ui::Role::Tab, "Layout");
  const ui::Drawn* seams = find(ui::Role::Button, "Seams");
  ASSERT_TRUE(seams);
  press_at(ribbon_centre(*seams));
  EXPECT_TRUE(v->seams_view());
  v->ribbon_tab = RibbonTab::View;
  frame();
  EXPECT_EQ(v->ribbon_tab, RibbonTab::View);
  EXPECT_FALSE(v->tab_by_hand) << "the flag lasts one comparison";
}

TEST_F(Ribbon, TheSettingsButtonStandsBeforeTheFoldButtonAndOpensAndClosesTheSettings) {
  open();
  frame();
  const ui::Drawn* gear = find(ui::Role::Button, "Settings");
  const ui::Drawn* fold = find(ui::Role::Button, "Hide the ribbon");
  ASSERT_TRUE(gear && fold);
  EXPECT_FLOAT_EQ(gear->rect.min.x + gear->rect.size.x + 4.0f, fold->rect.min.x);
  EXPECT_FALSE(gear->state.selected);
  press_on(ui::Role::Button, "Settings");
  EXPECT_TRUE(v->settings.open);
  frame();
  EXPECT_TRUE(find(ui::Role::Button, "Settings")->state.selected) << "lit while open";
  press_on(ui::Role::Button, "Settings");
  EXPECT_FALSE(v->settings.open);
  // Clicked, it shows no keyboard ring: no accent round it once the pointer has gone.
  frame();
  gear = find(ui::Role::Button, "Settings");
  ASSERT_TRUE(gear);
  const std::vector<ImU32> colours =
      ui::testing::colours_in({{gear->rect.min.x - 4, gear->rect.min.y - 4},
                               {gear->rect.size.x + 8, gear->rect.size.y + 8}});
  EXPECT_EQ(std::ranges::find(colours, ui::colour_u32(v->look.light.accent)), colours.end());
}

TEST_F(Ribbon, AFoldChoiceThatCantBeSavedStillFolds) {
  const struct {
    const char* before;  // the view file's bytes; none: no file
    bool saved;
  } cases[] = {{nullptr, true}, {"{\"text_size\": \"large\"}\n", true}, {"{ not json", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before ? c.before : "no file");
    app::test::TempDir dir;
    const std::filesystem::path file = dir / "view.json";
    if (c.before) std::ofstream(file) << c.before;
    open();
    v->own_folder = dir.path;
    frame();
    press_on(ui::Role::Button, "Hide the ribbon");
    EXPECT_EQ(v->ribbon_folded, true);
    frame();
    EXPECT_EQ(ribbon_h(), 30);
    if (c.saved) {
      EXPECT_EQ(app::shop::load_ribbon(file), true);
      EXPECT_FALSE(v->message_failed);
      if (c.before) {
        EXPECT_EQ(app::shop::load_text_size(file), app::shop::TextSize::Large);
      }
    } else {
      ASSERT_TRUE(v->message);
      EXPECT_NE(v->message->find("couldn't be read, so it wasn't changed"), std::string::npos)
          << *v->message;
      std::ifstream in(file);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.before);
    }
  }
}

TEST_F(Ribbon, TheDropListClosesOnAPickAPressOutsideEscapeAndATabChange) {
  enum class Then { PressPlan, PressBox, PressTabRow, Escape, SameTab, OtherTab, Unfold, Pick };
  const struct {
    Then then;
    std::optional<RibbonTab> drop;
  } cases[] = {
      {Then::PressPlan, std::nullopt},      {Then::PressBox, RibbonTab::Draw},
      {Then::PressTabRow, RibbonTab::Draw}, {Then::Escape, std::nullopt},
      {Then::SameTab, std::nullopt},        {Then::OtherTab, RibbonTab::Print},
      {Then::Unfold, std::nullopt},         {Then::Pick, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.then));
    display_height = 800;
    open();
    frame();
    frame(1.0f);
    press_on(ui::Role::Tab, "Draw");
    ASSERT_EQ(v->ribbon_drop, shared::RibbonTab::Draw);
    ASSERT_TRUE(on_screen("ribbon drop"));
    const ui::Rect r = *v->ribbon_rect;
    switch (c.then) {
    case Then::PressPlan: press_at({r.min.x + 600, 700}); break;
    case Then::PressBox: press_at({r.min.x + 12, r.min.y + 36}); break;
    case Then::PressTabRow: press_at({r.min.x + r.size.x - 80, r.min.y + 15}); break;
    case Then::Escape: press(ui::Key::Escape); break;
    case Then::SameTab: press_on(ui::Role::Tab, "Draw"); break;
    case Then::OtherTab: press_on(ui::Role::Tab, "Print"); break;
    case Then::Unfold: v->set_ribbon_folded(false); break;
    case Then::Pick: press_on(ui::Role::Button, "Measure tool"); break;
    }
    frame(1.0f);
    EXPECT_EQ(v->ribbon_drop, c.drop);
    if (c.then == Then::Pick) {
      EXPECT_EQ(v->tool, Tool::Measure);
      EXPECT_FALSE(on_screen("ribbon drop"));
    }
  }
}

// A drawn room of whole feet between two corners, as the job file writes it.
job::DrawnRoom ribbon_box_room(std::string id, int x0, int y0, int x1, int y1) {
  job::DrawnRoom r;
  r.id = id;
  r.name = std::move(id);
  for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
    r.corners.push_back({std::to_string(x) + "'0", std::to_string(y) + "'0"});
  return r;
}

// The window on two rooms side by side, both picked, drawn twice.
void Ribbon::open_two_rooms_picked() {
  job::Job job;
  job.drawn = std::vector<job::DrawnRoom>{ribbon_box_room("a", 0, 0, 10, 10),
                                          ribbon_box_room("b", 20, 4, 30, 16)};
  auto solved = solve::solve_with(job, job.values({}));
  ASSERT_TRUE(solved.has_value());
  Top top;
  top.path = "/jobs/two-rooms.json";
  top.sync(job);
  v = Viewer::new_in(
      w, app::theme::Look::load().value(), std::move(top),
      std::make_unique<plan::Editor>(plan::Editor::with_shop(std::move(job), *solved, {})),
      std::nullopt, job::Turn{});
  v->selection.set(std::vector<std::string>{"a", "b"});
  frame();
  frame(1.0f);
}

TEST_F(Ribbon, APressInAButtonsMenuUnderTheDropListLeavesItOpenUntilTheEntryIsTaken) {
  display_height = 800;
  open_two_rooms_picked();
  press_on(ui::Role::Tab, "Draw");
  ASSERT_EQ(v->ribbon_drop, shared::RibbonTab::Draw);
  press_on(ui::Role::Button, "Align");
  const ui::Drawn* entry = find(ui::Role::Button, "Align bottom");
  ASSERT_TRUE(entry) << "the menu is open";
  const ui::Rect r = *v->ribbon_rect;
  ASSERT_GT(entry->rect.min.y, r.min.y + 120) << "the entry lies over the plan, under the box";
  const std::size_t steps = v->editor->undo_steps.size();
  press_at(ribbon_centre(*entry));
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 1) << "the rooms were lined up";
  EXPECT_EQ(v->ribbon_drop, std::nullopt) << "a command taken closes the box";
}

// Escape shuts a button's menu, in the ribbon and in the folded ribbon's drop list alike, and
// nothing else: the rooms stay picked (the menu's entries live) and the drop list stays open.
TEST_F(Ribbon, EscapeShutsAButtonsMenuAndNothingElse) {
  for (const bool folded : {false, true}) {
    SCOPED_TRACE(folded ? "folded" : "unfolded");
    display_width = 1600;
    display_height = folded ? 800 : 1000;
    open_two_rooms_picked();
    if (folded) press_on(ui::Role::Tab, "Draw");
    press_on(ui::Role::Button, "Align");
    ASSERT_TRUE(find(ui::Role::Button, "Align bottom")) << "the menu is open";
    press(ui::Key::Escape);
    frame(1.0f);
    EXPECT_FALSE(find(ui::Role::Button, "Align bottom")) << "the menu shut";
    EXPECT_EQ(v->selection.ids().size(), 2u);
    EXPECT_EQ(v->ribbon_drop, folded ? std::optional(shared::RibbonTab::Draw) : std::nullopt);
    // The next Escape shuts the drop list, and the one after that is the plan's.
    press(ui::Key::Escape);
    frame(1.0f);
    if (folded) {
      EXPECT_EQ(v->ribbon_drop, std::nullopt);
      EXPECT_EQ(v->selection.ids().size(), 2u);
      press(ui::Key::Escape);
      frame(1.0f);
    }
    EXPECT_TRUE(v->selection.ids().empty());
  }
}

// A button's menu opened by a click holds the keyboard, in the ribbon and in the folded ribbon's
// drop list alike: Down moves through its entries (never nudging the picked rooms), the entry
// held shows the ring, and Enter takes it; Delete, a tool's letter and Ctrl+A meanwhile do
// nothing.
TEST_F(Ribbon, AButtonsMenuTakesTheKeysWhileItIsOpen) {
  for (const bool folded : {false, true}) {
    SCOPED_TRACE(folded ? "folded" : "unfolded");
    display_width = 1600;
    display_height = folded ? 800 : 1000;
    open_two_rooms_picked();
    if (folded) press_on(ui::Role::Tab, "Draw");
    press_on(ui::Role::Button, "Align");
    ASSERT_TRUE(find(ui::Role::Button, "Align bottom")) << "the menu is open";
    const job::Job before = v->editor->job;
    const std::size_t steps = v->editor->undo_steps.size();
    const struct {
      ui::Key key;
      ui::Mods mods;
    } keys[] = {{ui::Key::Delete, {}}, {ui::Key::B, {}}, {ui::Key::A, ui::ctrl}};
    for (const auto& k : keys) {
      press(k.key, k.mods);
      frame(1.0f);
    }
    EXPECT_EQ(v->selection.ids().size(), 2u);
    EXPECT_EQ(v->tool, Tool::Select);
    for (const char* held : {"Align right", "Align top"}) {
      press(ui::Key::Down);
      frame(1.0f);
      const ui::Drawn* entry = find(ui::Role::Button, held);
      ASSERT_TRUE(entry) << "the menu stays open";
      EXPECT_TRUE(entry->state.focused) << held;
      EXPECT_TRUE(ui::keyboard_shown());
    }
    EXPECT_TRUE(v->editor->job == before) << "no key moved the rooms";
    EXPECT_EQ(v->editor->undo_steps.size(), steps);
    press(ui::Key::Enter);
    frame(1.0f);
    EXPECT_FALSE(find(ui::Role::Button, "Align bottom")) << "the entry taken shut the menu";
    EXPECT_EQ(v->editor->undo_steps.size(), steps + 1);
    const job::Job keyed = v->editor->job;
    // The same entry clicked.
    open_two_rooms_picked();
    if (folded) press_on(ui::Role::Tab, "Draw");
    press_on(ui::Role::Button, "Align");
    press_on(ui::Role::Button, "Align top");
    EXPECT_FALSE(v->editor->job == before);
    EXPECT_TRUE(v->editor->job == keyed) << "Enter took Align top";
  }
}

// A button's menu hangs under it, but never past the window's edge: at Large text the folded
// ribbon's list puts Align near the right edge of a narrow window.
TEST_F(Ribbon, AButtonsMenuStaysInsideTheWindow) {
  for (const float width : {760.0f, 900.0f, 1024.0f, 1600.0f}) {
    SCOPED_TRACE(width);
    display_width = width;
    display_height = 800;
    open_two_rooms_picked();
    press(ui::Key::Equal, ui::ctrl);
    frame(1.0f);
    ASSERT_EQ(v->text_size, app::shop::TextSize::Large);
    press_on(ui::Role::Tab, "Draw");
    press_on(ui::Role::Button, "Align");
    const ui::Drawn* align = find(ui::Role::Button, "Align");
    ASSERT_TRUE(align);
    for (const char* side : {"Align left", "Align right", "Align top", "Align bottom"}) {
      const ui::Drawn* entry = find(ui::Role::Button, side);
      ASSERT_TRUE(entry) << side;
      EXPECT_GE(entry->rect.min.x, 0.0f) << side;
      EXPECT_LE(entry->rect.min.x + entry->rect.size.x, width) << side;
      EXPECT_LE(entry->rect.min.y + entry->rect.size.y, 800.0f) << side;
      EXPECT_GE(entry->rect.min.y, align->rect.min.y + align->rect.size.y) << "under its button";
    }
  }
}

TEST_F(Ribbon, AnIdleWindowWithTheRibbonOpenAsksForNoFrames) {
  open();
  for (int i = 0; i < 3; ++i) frame();
  ASSERT_EQ(ribbon_h(), 120);
  w.repaints.clear();
  ui::take_repaint();
  for (int i = 0; i < 5; ++i) frame(1.0f);
  EXPECT_TRUE(w.repaints.empty());
  EXPECT_EQ(ui::take_repaint(), std::nullopt);
}

TEST_F(Ribbon, GroupsGreyWhatTheJobCantDoAndLightWhatIsOn) {
  open();
  frame();
  v->tool = Tool::BoxSelect;
  const shared::Now now = v->now();
  const auto button = [&](RibbonTab tab, std::string_view name) -> chrome::RButton {
    for (const chrome::RGroup& g : v->ribbon_groups(tab, now))
      for (const chrome::RButton& b : g.buttons)
        if (b.name == name) return b;
    ADD_FAILURE() << "no button " << name;
    return {};
  };
  EXPECT_TRUE(button(RibbonTab::Draw, "Select tool").on) << "Box select lights Select";
  EXPECT_FALSE(button(RibbonTab::Draw, "Split tool").on);
  EXPECT_TRUE(button(RibbonTab::Draw, "Split tool").small);
  for (const chrome::RGroup& g : v->ribbon_groups(shared::RibbonTab::Draw, now)) {
    EXPECT_NE(g.title, "Structure") << "no hard surface on the job";
    for (const chrome::RButton& b : g.buttons) EXPECT_NE(b.name, "Box select tool");
  }
  // A hard surface on the job brings the Structure group, at once.
  v->editor->job.layout->products.push_back(job::Product::default_plank());
  bool structure = false;
  for (const chrome::RGroup& g : v->ribbon_groups(shared::RibbonTab::Draw, now))
    structure |= g.title == "Structure";
  EXPECT_TRUE(structure);
  v->view.plan = window::PlanView::Cuts;
  for (RibbonTab tab : {RibbonTab::Layout, RibbonTab::View}) {
    const chrome::RButton strip =
        button(tab, tab == RibbonTab::View ? "Roll strip panel" : "Roll strip");
    EXPECT_EQ(strip.off, "On Cuts the cuts table is in the roll strip's place.");
    EXPECT_FALSE(strip.on);
  }
  const chrome::RButton seams = button(RibbonTab::Layout, "Seams");
  EXPECT_EQ(seams.off, std::nullopt);
  EXPECT_TRUE(seams.tip.ends_with("(3)"));

  // Without the job's file every command that needs it says so; the library still opens.
  v->editor.reset();
  const shared::Now gone = v->now();
  for (const auto& [tab, name] : {std::pair{RibbonTab::Draw, "Door tool"},
                                  {RibbonTab::Products, "Add carpet"},
                                  {RibbonTab::Print, "Print the set"},
                                  {RibbonTab::Print, "Quoted mark"},
                                  {RibbonTab::View, "Set north"}}) {
    for (const chrome::RGroup& g : v->ribbon_groups(tab, gone))
      for (const chrome::RButton& b : g.buttons)
        if (b.name == name) {
          EXPECT_EQ(b.off, shared::file_didnt_open) << name;
          EXPECT_FALSE(b.on) << name;
        }
  }
  EXPECT_EQ(button(RibbonTab::Products, "Product library").off, std::nullopt);
}

// One group drawn alone in a band, and what it drew.
struct Group : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  chrome::RGroup group;
  std::optional<RibbonAct> picked;
  float x_after = 0.0f;
  float width = 0.0f;
  Group() {
    draw = [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({1200, 200});
      ImGui::Begin("band", nullptr, ImGuiWindowFlags_NoDecoration);
      const controls::Kit kit{look, look.light};
      ImGui::SetCursorScreenPos({100, 30});
      if (auto act = chrome::ribbon_group(kit, group, 30, 120)) picked = act;
      x_after = ImGui::GetCursorScreenPos().x;
      width = chrome::group_w(kit, group);
      ImGui::End();
    };
  }
  static chrome::RButton small(std::string_view label, RibbonAct act) {
    chrome::RButton b = chrome::button(label, ui::icons::page(), act, "");
    b.small = true;
    return b;
  }
};

TEST_F(Group, FourSmallButtonsMakeAColumnOfThreeAndOneOfOne) {
  group.title = "Edit";
  group.buttons = {small("Merge", RibbonAct::Merge), small("Turn", RibbonAct::Turn),
                   small("Delete", RibbonAct::Delete), small("Duplicate", RibbonAct::Duplicate)};
  frame();
  const ui::Drawn* merge = find(ui::Role::Button, "Merge");
  const ui::Drawn* turn = find(ui::Role::Button, "Turn");
  const ui::Drawn* del = find(ui::Role::Button, "Delete");
  const ui::Drawn* dup = find(ui::Role::Button, "Duplicate");
  ASSERT_TRUE(merge && turn && del && dup);
  EXPECT_EQ(merge->rect.min.x, 108);
  EXPECT_EQ(turn->rect.min.x, 108);
  EXPECT_EQ(del->rect.min.x, 108);
  EXPECT_EQ(merge->rect.min.y, 37);
  EXPECT_EQ(turn->rect.min.y, 56);
  EXPECT_EQ(del->rect.min.y, 75);
  EXPECT_EQ(merge->rect.size.x, del->rect.size.x) << "a column is as wide as its widest";
  EXPECT_EQ(dup->rect.min.x, 108 + merge->rect.size.x + 4);
  EXPECT_EQ(dup->rect.min.y, 37);
  EXPECT_FLOAT_EQ(x_after - 100, width) << "measuring agrees with the layout";
  press_at(ribbon_centre(*dup));
  EXPECT_EQ(picked, RibbonAct::Duplicate);

  // A tall button between small ones closes the column before it.
  group.buttons = {small("Merge", RibbonAct::Merge),
                   chrome::button("Joists", {}, RibbonAct::Joists, ""),
                   small("Turn", RibbonAct::Turn)};
  frame();
  merge = find(ui::Role::Button, "Merge");
  const ui::Drawn* joists = find(ui::Role::Button, "Joists");
  turn = find(ui::Role::Button, "Turn");
  ASSERT_TRUE(merge && joists && turn);
  EXPECT_EQ(joists->rect.min.x, merge->rect.min.x + merge->rect.size.x + 4);
  EXPECT_EQ(joists->rect.size.y, 58);
  EXPECT_EQ(turn->rect.min.x, joists->rect.min.x + joists->rect.size.x + 2);
  EXPECT_EQ(turn->rect.min.y, 37);
  EXPECT_FLOAT_EQ(x_after - 100, width);
}

TEST_F(Group, AnOffButtonSaysWhyAndCantBeClicked) {
  chrome::RButton b = chrome::button("Joists", {}, RibbonAct::Joists, "Pick the next room");
  b.off = "No room waits for its joists.";
  group.buttons = {b};
  frame();
  const ui::Drawn* joists = find(ui::Role::Button, "Joists");
  ASSERT_TRUE(joists);
  EXPECT_TRUE(joists->state.disabled);
  press_at(ribbon_centre(*joists));
  EXPECT_EQ(picked, std::nullopt);
  EXPECT_EQ(tip_of("Joists"), "No room waits for its joists.");
}

TEST_F(Group, DropRowsFitTheWidthAndNeverLeaveARowEmpty) {
  // With no words a tall button is 54 wide and a small one 36: a group of n tall ones is
  // 14 + 56 n, and four small ones make 14 + 2 x 40 = 94.
  const auto tall = [](int n) {
    chrome::RGroup g;
    for (int i = 0; i < n; ++i) g.buttons.push_back(chrome::button("", {}, RibbonAct::Save, ""));
    return g;
  };
  chrome::RGroup smalls;
  for (int i = 0; i < 4; ++i) smalls.buttons.push_back(small("", RibbonAct::Save));
  const struct {
    std::vector<chrome::RGroup> groups;
    float available;
    chrome::Rows rows;
  } cases[] = {
      {{}, 500, {{0, 0}}},
      {{tall(1), tall(1), tall(1)}, 200, {{0, 2}, {2, 3}}},
      {{tall(1), smalls}, 164, {{0, 2}}},
      {{tall(1), smalls}, 163, {{0, 1}, {1, 2}}},
      {{tall(5)}, 100, {{0, 1}}},
      {{tall(1), tall(5), tall(1)}, 100, {{0, 1}, {1, 2}, {2, 3}}},
  };
  std::vector<chrome::Rows> got;
  draw = [&] {
    const controls::Kit kit{look, look.light};
    got.clear();
    for (const auto& c : cases) got.push_back(chrome::drop_rows(kit, c.groups, c.available));
  };
  frame();
  ASSERT_EQ(got.size(), std::size(cases));
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], cases[i].rows) << i;
}

// The tools' drawings (the door's swing, the By-wall start) and the ribbon's own Split drawing.
TEST(ToolIcons, DrawTheDoorsSwingTheByWallStartAndLeaveTwoToTheRibbon) {
  const ui::Icon door = icon(Tool::Door);
  ASSERT_EQ(door.size(), 4u);
  const ui::IconStroke& swing = door[3];
  EXPECT_FALSE(swing.closed);
  ASSERT_EQ(swing.points.size(), 13u);
  EXPECT_TRUE(icon_point_near(swing.points.front(), {6, 8}));
  EXPECT_TRUE(icon_point_near(swing.points.back(), {14, 16}));
  EXPECT_TRUE(icon_point_near(swing.points[6],
                              {6 + 8 * std::cos(0.785398163f), 16 - 8 * std::sin(0.785398163f)}));

  const ui::Icon by_wall = icon(Tool::ByWall);
  ASSERT_EQ(by_wall.size(), 2u);
  EXPECT_TRUE(by_wall[1].closed);
  ASSERT_EQ(by_wall[1].points.size(), 24u);
  EXPECT_TRUE(icon_point_near(by_wall[1].points.front(), {5.3f, 16.5f}));
  EXPECT_GT(by_wall[1].points[1].y, 16.5f);  // downward first

  const std::size_t strokes[] = {1, 5, 0, 3, 2, 0, 4, 4, 5, 1, 5};
  for (std::uint8_t tool = 0; tool <= 10; ++tool)
    EXPECT_EQ(icon(static_cast<Tool>(tool)).size(), strokes[tool]) << int(tool);

  // The ribbon draws Split itself, a box cut by a line overshooting it by 2; the others are the
  // plan's.
  const ui::Icon split = chrome::tool_icon(Tool::Split);
  ASSERT_EQ(split.size(), 2u);
  EXPECT_TRUE(split[0].closed);
  EXPECT_EQ(split[1], (ui::IconStroke{{{10, 2}, {10, 18}}, false}));
  for (const Tool tool :
       {Tool::Select, Tool::Measure, Tool::BoxSelect, Tool::ByWall, Tool::Door, Tool::Furniture})
    EXPECT_EQ(chrome::tool_icon(tool), icon(tool));
}

}  // namespace
}  // namespace grimsell
