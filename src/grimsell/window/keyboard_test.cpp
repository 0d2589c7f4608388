// The keyboard in the job window, as a user without the mouse meets it: Tab from field to field
// of a panel, a side panel's own keys once it holds the keyboard (and the plan's back after a
// click on the plan), and the menu bar's keys.
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

// The Properties panel takes the arrows only while one of its controls shows the ring: the
// customer's Edit puts the keyboard in Last name, Escape leaves the ring on it and the arrows walk
// the form's controls; the next Escape gives the plan its arrows back.
TEST_F(JobKeyboard, APropertiesCardTakesTheArrowsOnlyWhileItShowsTheRing) {
  open_sample("2026-11-09_two-floors");
  v->selection.set(std::vector<std::string>{"LR"});
  frame();
  const std::size_t steps = v->editor->undo_steps.size();
  click("Edit customer");
  frame();
  frame();
  ASSERT_TRUE(typing_in("Last name"));
  press(ui::Key::Escape);
  const ui::Drawn* last = find(ui::Role::Field, "Last name");
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->state.focused && ui::keyboard_shown() && !ui::typing());
  v->selection.set(std::vector<std::string>{"LR"});
  press(ui::Key::Down);
  frame();
  last = find(ui::Role::Field, "Last name");
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->state.focused);
  EXPECT_TRUE(ui::keyboard_shown()) << "the ring went on down the form";
  EXPECT_EQ(v->editor->undo_steps.size(), steps) << "no nudge";
  // Escape lets go of the ring and of the panel: the plan's arrows are its own again.
  press(ui::Key::Escape);
  EXPECT_FALSE(ui::keyboard_shown());
  v->selection.set(std::vector<std::string>{"LR"});
  press(ui::Key::Right);
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 1);
}

// A click on a panel control that takes no typing (a fold head, a tick box) does what it does and
// leaves the plan its keys: no ring shows, and Ctrl+A, Delete, R and the arrows act on the plan.
TEST_F(JobKeyboard, AClickOnAPanelControlThatTakesNoTypingLeavesThePlanItsKeys) {
  open_sample("2026-11-09_two-floors");
  frame();
  const auto rooms = [this] {
    std::size_t n = 0;
    for (const auto& g : v->editor->plan.groups) n += g.rooms.size();
    return n;
  };
  const std::size_t had = rooms();
  ASSERT_GT(had, 1u);
  click("Job summary");
  EXPECT_FALSE(ui::keyboard_shown());
  press(ui::Key::A, ui::ctrl);
  EXPECT_EQ(v->selection.rooms(v->editor->plan).size(), had);
  press(ui::Key::Delete);
  EXPECT_LT(rooms(), had);
  EXPECT_FALSE(ui::keyboard_shown());

  const char* const clicked[] = {"Job summary", "Heat vents"};
  for (const char* name : clicked) {
    SCOPED_TRACE(name);
    open_sample("2026-11-09_two-floors");
    v->selection.set(std::vector<std::string>{"LR"});
    frame();
    frame();
    click(name);
    EXPECT_FALSE(ui::keyboard_shown());
    const std::size_t steps = v->editor->undo_steps.size();
    press(ui::Key::Right);
    EXPECT_EQ(v->editor->undo_steps.size(), steps + 1) << "the arrow nudges the room";
    press(ui::Key::R);
    EXPECT_EQ(v->editor->undo_steps.size(), steps + 2) << "R turns it";
    EXPECT_FALSE(ui::keyboard_shown());
  }
}

// A value field showing the ring, not typed in (Escape left a field, the arrows went on), takes
// what the user types at it: Tab goes on to the pane's next field, and a digit starts the typing
// with that digit, never dropped.
TEST_F(JobKeyboard, ARingedValueFieldTakesTabAndTheCharactersTypedAtIt) {
  const auto ringed_field = [this]() -> std::string {
    if (!ui::keyboard_shown() || ui::typing()) return {};
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Field && d.state.focused) return d.label;
    return {};
  };
  const auto ring_one = [this] {
    open_sample("2026-11-09_two-floors");
    v->settings.open = true;
    frame();
    frame();
    into("Wall thickness");
    frame();
    EXPECT_TRUE(typing_in("Wall thickness"));
    press(ui::Key::Escape);
    press(ui::Key::Down);
    press(ui::Key::Down);
    frame();
  };
  ring_one();
  const std::string ringed = ringed_field();
  ASSERT_FALSE(ringed.empty());
  std::vector<std::string> fields;
  for (const ui::Drawn& d : drawn)
    if (d.role == ui::Role::Field && d.label != "Search settings") fields.push_back(d.label);
  const auto at = std::ranges::find(fields, ringed);
  ASSERT_NE(at, fields.end());
  ASSERT_NE(at + 1, fields.end());
  press(ui::Key::Tab);
  frame();
  EXPECT_TRUE(typing_in(*(at + 1))) << "from " << ringed;

  ring_one();
  ASSERT_EQ(ringed_field(), ringed);
  const std::size_t steps = v->editor->undo_steps.size();
  type("7");
  frame();
  EXPECT_TRUE(typing_in(ringed));
  press(ui::Key::Enter);
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 1) << ringed << ": " << v->message.value_or("");
  EXPECT_TRUE(v->message && v->message->ends_with(" 7'0 for this job")) << v->message.value_or("");
}

// The customer's Edit opens the form with the keyboard in Last name, as a new job's form does:
// what is typed straight after the click is the last name.
TEST_F(JobKeyboard, TheCustomersEditOpensTheFormTypingInLastName) {
  open_sample("2026-11-09_two-floors");
  frame();
  click("Edit customer");
  type("Dana");
  frame();
  frame();
  EXPECT_TRUE(typing_in("Last name"));
  EXPECT_EQ(v->customer_form.texts[0], "Dana");
}

// Escape in a customer field leaves the ring on it; Tab then goes on within the form (Shift+Tab
// back), and nowhere past its ends: never to a field far down the panel with its text picked.
TEST_F(JobKeyboard, TabAfterEscapeInACustomerFieldStaysInTheForm) {
  const struct {
    const char* from;
    ui::Mods mods;
    const char* lands;  // null: nowhere
  } cases[] = {
      {"City", {}, "Entry code"},        {"City", ui::shift, "Address"},
      {"Last name", {}, "First name"},   {"Entry code", {}, nullptr},
      {"Last name", ui::shift, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + (c.mods.shift ? " Shift+Tab" : " Tab"));
    open_sample("2026-11-09_two-floors");
    frame();
    click("Edit customer");
    frame();
    frame();
    into(c.from);
    frame();
    ASSERT_TRUE(typing_in(c.from));
    press(ui::Key::Escape);
    press(ui::Key::Tab, c.mods);
    frame();
    if (c.lands != nullptr) {
      EXPECT_TRUE(typing_in(c.lands));
    } else {
      EXPECT_FALSE(ui::typing());
    }
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Field && d.state.focused) {
        const bool in_form = d.label == "Last name" || d.label == "First name" ||
                             d.label == "Address" || d.label == "City" || d.label == "Entry code";
        EXPECT_TRUE(in_form) << d.label;
      }
  }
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

// An open Product list takes one Escape and shuts, and nothing else: the pick and its card stay,
// on the room card, the several-rooms card and the stairs card alike. A second Escape does what
// Escape does with no list open: it drops the pick.
TEST_F(JobKeyboard, AnOpenProductListShutsOnEscapeAndThePickStays) {
  open_sample("2026-11-09_two-floors");
  frame();
  const plan::Plan& plan = v->editor->plan;
  std::vector<std::string> rooms, flights;
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms) (r.flight ? flights : rooms).push_back(r.id);
  ASSERT_GE(rooms.size(), 2u);
  ASSERT_FALSE(flights.empty());
  const struct {
    const char* card;
    std::vector<std::string> picked;
  } cases[] = {
      {"room", {rooms[0]}}, {"several rooms", {rooms[0], rooms[1]}}, {"stairs", {flights[0]}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    v->selection.set(c.picked);
    frame();
    frame();
    std::string row;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Button && d.label.starts_with("Product: ")) row = d.label;
    ASSERT_FALSE(row.empty());
    click(row);
    frame();
    ASSERT_TRUE(find(ui::Role::Button, row)->state.selected) << "the list is open";
    press(ui::Key::Escape);
    frame();
    EXPECT_EQ(v->selection.ids(), c.picked);
    const ui::Drawn* shut = find(ui::Role::Button, row);
    ASSERT_NE(shut, nullptr) << "the card stays";
    EXPECT_FALSE(shut->state.selected) << "the list shut";
    press(ui::Key::Escape);
    frame();
    EXPECT_TRUE(v->selection.ids().empty());
    EXPECT_FALSE(find(ui::Role::Button, row));
  }
}

// The Work order's pages list likewise: Escape shuts it and the view stays; the next Escape goes
// back to the plan.
TEST_F(JobKeyboard, TheWorkOrdersPagesListShutsOnEscapeAndTheViewStays) {
  open_sample("2026-11-09_two-floors");
  frame();
  press(ui::Key::D3, ui::ctrl);
  for (int i = 0; i < 20 && !find(ui::Role::Field, "All pages"); ++i) frame();
  ASSERT_TRUE(v->order_view());
  click("All pages");
  frame();
  ASSERT_TRUE(find(ui::Role::MenuItem, "Room plan only")) << "the list is open";
  press(ui::Key::Escape);
  frame();
  EXPECT_FALSE(find(ui::Role::MenuItem, "Room plan only"));
  EXPECT_TRUE(v->order_view());
  press(ui::Key::Escape);
  frame();
  EXPECT_FALSE(v->order_view());
}

// Switched to by Ctrl+2, the Quote view holds the keyboard at once: Down or Tab rings its first
// control, Tab goes on to the Copy buttons and past the checklist to the side cards, round to the
// view tabs above it, and Enter presses the ringed button. The Rooms band shows its ring too.
TEST_F(JobKeyboard, TheQuoteViewTakesTheKeyboardAsItIsSwitchedTo) {
  open_sample("2026-11-09_two-floors");
  frame();
  frame();
  const auto holds = [this](std::string_view label) {
    const ui::Drawn* d = find(ui::Role::Button, label);
    return d != nullptr && d->state.focused && ui::keyboard_shown();
  };
  const auto key = [this](ui::Key k, ui::Mods mods = {}) {
    press(k, mods);
    frame();
  };
  for (const ui::Key first : {ui::Key::Down, ui::Key::Tab}) {
    SCOPED_TRACE(first == ui::Key::Down ? "Down" : "Tab");
    key(ui::Key::D1, ui::ctrl);
    key(ui::Key::D2, ui::ctrl);
    ASSERT_TRUE(v->quote_view());
    key(first);
    EXPECT_TRUE(holds("Back to the plan"));
    key(ui::Key::Tab);
    EXPECT_TRUE(holds("Copy Last name"));
    key(ui::Key::Tab);
    EXPECT_TRUE(holds("Copy First name"));
    key(ui::Key::Tab, ui::shift);
    EXPECT_TRUE(holds("Copy Last name"));
  }
  key(ui::Key::Enter);
  EXPECT_EQ(v->message, "Copied Haverford");
  EXPECT_TRUE(holds("Copied Last name"));

  // On through the checklist: the Rooms band, then the side cards' buttons.
  for (int i = 0; i < 80 && !holds("Rooms"); ++i) key(ui::Key::Tab);
  ASSERT_TRUE(holds("Rooms"));
  const ui::Drawn* band = find(ui::Role::Button, "Rooms");
  const std::vector<ImU32> colours = ui::testing::colours_in(band->rect);
  EXPECT_NE(std::ranges::find(colours, ui::colour_u32(look.light.accent)), colours.end());
  key(ui::Key::Enter);
  EXPECT_TRUE(find(ui::Role::Button, "Rooms")->state.selected) << "opened from the keyboard";
  for (int i = 0; i < 80 && !holds("Save as PDF"); ++i) key(ui::Key::Tab);
  EXPECT_TRUE(holds("Save as PDF"));
  const auto plan_tab = [this] {
    const ui::Drawn* d = find(ui::Role::Tab, "Plan");
    return d != nullptr && d->state.focused && ui::keyboard_shown();
  };
  for (int i = 0; i < 20 && !plan_tab(); ++i) key(ui::Key::Tab);
  ASSERT_TRUE(plan_tab()) << "round to the view tabs";
  const std::vector<ImU32> tab_colours = ui::testing::colours_in(find(ui::Role::Tab, "Plan")->rect);
  EXPECT_NE(std::ranges::find(tab_colours, ui::colour_u32(look.light.accent)), tab_colours.end());
  EXPECT_TRUE(v->quote_view());
}

// Switched to by Ctrl+3, the Work order view holds the keyboard at once: Down or Tab rings its
// first control, Tab goes on through the zoom buttons (passing over the greyed one) and the side
// cards, never to a page, which only the pointer scrolls, round to the view tabs; Enter presses
// the ringed button.
TEST_F(JobKeyboard, TheWorkOrderViewTakesTheKeyboardAsItIsSwitchedTo) {
  open_sample("2026-11-09_two-floors");
  frame();
  frame();
  // The control drawn with this label holds the keyboard and shows the ring round it.
  const auto holds = [this](std::string_view label) {
    for (const ui::Drawn& d : drawn) {
      if (d.label != label || !d.state.focused || d.role == ui::Role::Panel) continue;
      const float reach = static_cast<float>(look.light.focus_gap + look.light.focus_ring) + 2;
      const std::vector<ImU32> colours =
          ui::testing::colours_in({{d.rect.min.x - reach, d.rect.min.y - reach},
                                   {d.rect.size.x + 2 * reach, d.rect.size.y + 2 * reach}});
      return ui::keyboard_shown() &&
             std::ranges::find(colours, ui::colour_u32(look.light.accent)) != colours.end();
    }
    return false;
  };
  const auto key = [this](ui::Key k, ui::Mods mods = {}) {
    press(k, mods);
    frame();
  };
  // The pages made once, here: they stay for the second switch.
  v->work_order_ui.making = std::make_unique<Newest<PrintSaid>>(WorkRuns::Held);
  key(ui::Key::D3, ui::ctrl);
  ASSERT_TRUE(v->work_order_ui.making->run_held());
  frame();
  ASSERT_TRUE(find(ui::Role::Button, "1  Work order")) << "the pages are made";
  for (const ui::Key first : {ui::Key::Down, ui::Key::Tab}) {
    SCOPED_TRACE(first == ui::Key::Down ? "Down" : "Tab");
    key(ui::Key::D1, ui::ctrl);
    key(ui::Key::D3, ui::ctrl);
    ASSERT_TRUE(v->order_view());
    key(first);
    EXPECT_TRUE(holds("\u2212"));
    key(ui::Key::Tab);
    EXPECT_TRUE(holds("+")) << "past Fit width, greyed at this zoom";
    key(ui::Key::Tab);
    EXPECT_TRUE(holds("Back to the plan"));
    key(ui::Key::Tab, ui::shift);
    EXPECT_TRUE(holds("+"));
  }
  key(ui::Key::Enter);
  EXPECT_EQ(v->work_order_ui.page_zoom, 1) << "zoomed in from the keyboard";
  EXPECT_TRUE(holds("+"));
  key(ui::Key::Tab, ui::shift);
  EXPECT_TRUE(holds("Fit width")) << "on once the pages are zoomed";
  key(ui::Key::Tab);

  // On through the side cards, no page ever taking the keyboard, round to the view tabs.
  const auto on_a_page = [this] {
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Box && d.label.starts_with("Page ") && d.state.focused) return true;
    return false;
  };
  std::vector<std::string> reached;
  for (int i = 0; i < 30 && !holds("Plan"); ++i) {
    key(ui::Key::Tab);
    EXPECT_FALSE(on_a_page());
    for (const ui::Drawn& d : drawn)
      if (d.state.focused && d.role != ui::Role::Panel) reached.push_back(d.label);
  }
  for (const char* label : {"Back to the plan", "All pages", "Save as PDF", "1  Work order",
                            "7  Cut plan", "Mark handed off"})
    EXPECT_NE(std::ranges::find(reached, label), reached.end()) << label;
  ASSERT_TRUE(holds("Plan")) << "round to the view tabs";
  EXPECT_TRUE(v->order_view());
  for (int i = 0; i < 10 && !holds("Back to the plan"); ++i) key(ui::Key::Tab);
  ASSERT_TRUE(holds("Back to the plan"));
  // Down goes on to the pages' area and Enter into it: the arrows then scroll the pages, no page
  // ever holding the keyboard, which would show no ring on one.
  const auto page_top = [this] {
    const ui::Drawn* d = find(ui::Role::Box, "Page 1: Work order");
    return d != nullptr ? d->rect.min.y : 0.0f;
  };
  float top = 0.0f;
  for (const ui::Key arrow : {ui::Key::Down, ui::Key::Enter, ui::Key::Down, ui::Key::Down}) {
    key(arrow);
    EXPECT_FALSE(on_a_page());
    if (arrow == ui::Key::Enter) top = page_top();
  }
  EXPECT_LT(page_top(), top) << "scrolled by the arrows";
}

// The status bar's resize grip is the pointer's alone: a click on it, then the arrows or Tab,
// never leave the keyboard on it, where it would show no ring; whatever holds the keyboard then
// is a control that shows one. In the Work order view the grip is the bar's only control.
TEST_F(JobKeyboard, TheResizeGripNeverHoldsTheKeyboard) {
  open_sample("2026-11-09_two-floors");
  frame();
  frame();
  // The keyboard, when it shows its ring, is on a control drawn this frame.
  const auto on_a_control = [this] {
    if (!ui::keyboard_shown()) return true;
    return std::ranges::any_of(
        drawn, [](const ui::Drawn& d) { return d.state.focused && d.role != ui::Role::Panel; });
  };
  for (const bool order : {false, true}) {
    SCOPED_TRACE(order ? "Work order" : "Plan");
    if (order) {
      press(ui::Key::D3, ui::ctrl);
      frame();
      ASSERT_TRUE(v->order_view());
    }
    for (const ui::Key k : {ui::Key::Down, ui::Key::Tab, ui::Key::Up, ui::Key::Left}) {
      const ui::Drawn* bar = find(ui::Role::Panel, "status");
      ASSERT_NE(bar, nullptr);
      press_at({bar->rect.min.x + bar->rect.size.x - 8, bar->rect.min.y + bar->rect.size.y - 6});
      frame();
      press(k);
      frame();
      EXPECT_TRUE(on_a_control());
      press(k);
      frame();
      EXPECT_TRUE(on_a_control());
    }
  }
}

}  // namespace
}  // namespace grimsell
