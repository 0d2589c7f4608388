// The job window's commands from the keyboard and the message line: the refusal sentences, the
// shortcut table tried under every condition of the frame, and (through the window's frame) the
// keys' edge cases, the Escape ladder, Undo, Redo, Delete and failures on the message line.
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/rooms.hpp"
#include "grimsell/window/shortcuts.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

using ui::ctrl;
using ui::Key;
using ui::Mods;
using ui::shift;

// ---- Refusal sentences ----------------------------------------------------------------------

TEST(Refusal, EveryReasonHasItsSentenceAndNoneHasNoText) {
  using R = plan::Refused;
  const struct {
    R reason;
    const char* words;  // none: no sentence
  } cases[] = {
      {R::StartPointAnchors,
       "This start point anchors the plan, so it stays put: move the other rooms to it."},
      {R::NotMovable, nullptr},
      {R::DoorSpotMeasured, "This door's spot was measured: that spot wins."},
      {R::WallsWouldCross, "Not done: the room's walls would cross, or it would enclose nothing."},
      {R::Locked, "A room in it is locked: pick it and press L to unlock it first."},
      {R::MeasuredRoom, "Measured rooms can't be deleted."},
      {R::PartOfMerge, "It's part of a merge: not done."},
      {R::SelectTwoOrMore, "Select two rooms or more."},
      {R::DontTouch, "These rooms don't touch."},
      {R::WouldMakeHole,
       "These rooms would make one room with a hole in it. Use Cut out for a hole."},
      {R::WouldSplitApart, "Not done: it would leave a room in more than one piece."},
      {R::DontOverlap, "Not done: they don't overlap."},
      {R::NotPlacedYet,
       "Not done: a measured room here isn't placed on the plan yet. Drag it into place first."},
      {R::MergedRoom, "It's a merged room: Unmerge it, or Edit parts, first."},
      {R::DoorDoesntFit,
       "The door doesn't fit there: past the wall's end, over another door, or "
       "the wall's too short."},
      // The inch mark straight after the 6.
      {R::WindowDoesntFit,
       "The window doesn't fit there: past the wall's end, over a door or "
       "another window, under 6\", or on open floor."},
      {R::SplitLineNotAcross,
       "Not split: the line must run from wall to wall across the room, inside it all the way."},
      {R::SplitCrossesHole,
       "Not split: the line crosses a hole. Split on one side of it, then the other."},
      {R::StairsNotShaped,
       "Stairs aren't merged, split, cut into or given doors: change their "
       "steps in Properties."},
      // The step limit in digits.
      {R::FlightNeedsSteps, "Not done: a flight needs 1 to 99 steps, some width and a tread."},
      {R::NumbersRefuse, "Not done: the measured numbers can't take that."},
      {R::NumbersDontAddUp,
       "Not added: that room's numbers don't add up with the job's. Draw it, "
       "or ask the measurer."},
      {R::NeedsName, "A room needs a name: the old one is back."},
      {R::NoWall, "No wall here: open floor needs no door."},
      {R::JoistsNotAsked,
       "Only a room with a nail-down or staple-down hard surface asks which way "
       "the joists run."},
      {R::WallApart,
       "Not merged: two of these rooms are a wall apart or less, across a wall with "
       "no door in it. Merge doesn't move rooms: move one against the other, or put "
       "a door on that wall, then merge."},
      {R::ChangesOtherRoom,
       "Not merged: this would change a room that isn't in the merge. Add "
       "that room to the merge, or move it first, then merge."},
      // The stored "none", and a byte no reason has.
      {static_cast<R>(255), nullptr},
      {static_cast<R>(27), nullptr},
  };
  static_assert(std::size(cases) == 29);
  for (const auto& c : cases) {
    const auto n = static_cast<int>(c.reason);
    if (c.words) {
      EXPECT_EQ(refusal(c.reason), std::optional<std::string>(c.words)) << n;
    } else {
      EXPECT_EQ(refusal(c.reason), std::nullopt) << n;
    }
  }
  EXPECT_EQ(refusal(std::optional<plan::Refused>()), std::nullopt);
  EXPECT_EQ(refusal(std::optional(R::Locked)), std::string(locked_words));
}

// ---- The shortcut table ---------------------------------------------------------------------

using shortcuts::Act;
using shortcuts::Conditions;

struct Shortcuts : ::testing::Test, ui::testing::Harness {
  Conditions conditions;
  shortcuts::Pressed pressed;
  std::vector<ui::Event> left;  // the frame's events not taken

  Shortcuts() {
    draw = [this] {
      pressed = shortcuts::read(ui::events(), conditions);
      left.clear();
      for (const ui::Event& e : ui::events().all())
        if (!e.consumed) left.push_back(e);
    };
  }
  // What one press asks for under the conditions, on a keyboard where the key types `typed` (0:
  // what it types on a US keyboard).
  std::vector<Act> asked(Key key, Mods mods, const Conditions& under, char32_t typed = 0) {
    conditions = under;
    feed_key(key, mods, false, typed);
    frame();
    return pressed.acts;
  }
};

TEST_F(Shortcuts, EachKeyActsOnlyUnderItsConditions) {
  Conditions free;
  Conditions modal{.modal = true};
  Conditions focused{.focused = true};
  Conditions quote{.quote_view = true};
  Conditions order{.order_view = true};
  Conditions field{.focused = true, .field_typing = true};
  Conditions seams{.seams_view = true};
  Conditions sheet_open{.modal = true, .keys_open = true};
  const struct {
    const char* name;
    Key key;
    Mods mods;
    Act act;
    // Whether it acts: free, modal, focused, in the Quote view, in the Work order view, a value
    // field being typed in, in the Seams view, with the keyboard sheet open.
    const char* acts;  // one letter each, y or n, in that order
  } cases[] = {
      {"[", Key::LeftBracket, {}, Act::Sheet, "ynnnnnyn"},
      {"Ctrl+1", Key::D1, ctrl, Act::PlanView, "ynyyyyyn"},
      {"Ctrl+2", Key::D2, ctrl, Act::QuoteView, "ynyyyyyn"},
      {"Ctrl+3", Key::D3, ctrl, Act::OrderView, "ynyyyyyn"},
      {"Ctrl+S", Key::S, ctrl, Act::Save, "ynyyyyyn"},
      {"Shift+Ctrl+Z", Key::Z, shift | ctrl, Act::Redo, "ynyyynyn"},
      {"Ctrl+Z", Key::Z, ctrl, Act::Undo, "ynyyynyn"},
      {"R", Key::R, {}, Act::Turn, "ynnnnnyn"},
      {"Ctrl+P", Key::P, ctrl, Act::Print, "ynyyyyyn"},
      {"Ctrl+,", Key::Comma, ctrl, Act::Settings, "ynyyyyyn"},
      {"Ctrl+F", Key::F, ctrl, Act::Find, "ynyyyyyn"},
      {"Ctrl+0", Key::D0, ctrl, Act::Fit, "ynyynyyn"},
      {"?", Key::Slash, shift, Act::KeySheet, "ynnyynyy"},
      {"1", Key::D1, {}, Act::Running, "ynnnnnyn"},
      {"2", Key::D2, {}, Act::Lengths, "ynnnnnyn"},
      {"3", Key::D3, {}, Act::Seams, "ynnnnnyn"},
      {"Ctrl+A", Key::A, ctrl, Act::SelectAll, "ynnnnnyn"},
      {"Ctrl+D", Key::D, ctrl, Act::Duplicate, "ynnnnnyn"},
      {"Delete", Key::Delete, {}, Act::Delete, "ynnnnnyn"},
      {"Backspace", Key::Backspace, {}, Act::Delete, "ynnnnnyn"},
      {"Ctrl+M", Key::M, ctrl, Act::Merge, "ynnnnnyn"},
      {"Ctrl+O", Key::O, ctrl, Act::Open, "ynyyyyyn"},
      {"Ctrl+N", Key::N, ctrl, Act::New, "ynyyyyyn"},
      {"D", Key::D, {}, Act::Door, "ynnnnnyn"},
      {"M", Key::M, {}, Act::Measure, "ynnnnnyn"},
      {"B", Key::B, {}, Act::BoxSelect, "ynnnnnyn"},
      {"N", Key::N, {}, Act::Box, "ynnnnnyn"},
      {"K", Key::K, {}, Act::Split, "ynnnnnyn"},
      {"W", Key::W, {}, Act::ByWall, "ynnnnnyn"},
      {"S", Key::S, {}, Act::Stairs, "ynnnnnyn"},
      {"H", Key::H, {}, Act::FlipAcross, "ynnnnnyn"},
      {"V", Key::V, {}, Act::FlipDown, "ynnnnnyn"},
      {"L", Key::L, {}, Act::Lock, "ynnnnnnn"},
      {"Left", Key::Left, {}, Act::Nudge, "ynnnnnyn"},
      {"Shift+Down", Key::Down, shift, Act::Nudge, "ynnnnnyn"},
  };
  const Conditions under[] = {free, modal, focused, quote, order, field, seams, sheet_open};
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < std::size(under); ++i) {
      const std::vector<Act> want = c.acts[i] == 'y' ? std::vector<Act>{c.act} : std::vector<Act>{};
      EXPECT_EQ(asked(c.key, c.mods, under[i]), want) << c.name << " under condition " << i;
      // A key that acts is taken from the frame; one that doesn't is left for the panels.
      EXPECT_EQ(left.empty(), c.acts[i] == 'y') << c.name << " under condition " << i;
    }
  }
}

TEST_F(Shortcuts, TheLibraryPickerTakesEveryKey) {
  const Conditions picker{.picker_open = true};
  for (const Key k : {Key::Z, Key::D1, Key::Delete, Key::Left, Key::Slash})
    EXPECT_TRUE(asked(k, ctrl, picker).empty());
  EXPECT_TRUE(asked(Key::R, {}, picker).empty());
  EXPECT_FALSE(left.empty());
}

TEST_F(Shortcuts, ShiftFirstAndWhatAKeyTypesOnTheUsersKeyboard) {
  // Shift+Ctrl+Z redoes and doesn't also undo.
  EXPECT_EQ(asked(Key::Z, shift | ctrl, {}), std::vector<Act>{Act::Redo});
  // A key held until it repeats acts once.
  feed_key(Key::Z, ctrl);
  feed_key(Key::Z, ctrl, true);
  frame();
  EXPECT_EQ(pressed.acts, std::vector<Act>{Act::Undo});
  EXPECT_TRUE(left.empty());
  // Ctrl+Z on a German keyboard is the key in the Y place; the Z place types "y" there.
  EXPECT_EQ(asked(Key::Y, ctrl, {}, U'z'), std::vector<Act>{Act::Undo});
  EXPECT_TRUE(asked(Key::Z, ctrl, {}, U'y').empty());
  // "?" where the keyboard types it without Shift.
  EXPECT_EQ(asked(Key::Minus, {}, {}, U'?'), std::vector<Act>{Act::KeySheet});
  // Ctrl is exact: Super is the desktop's, and R with Ctrl is no turn.
  EXPECT_TRUE(asked(Key::Z, Mods{.ctrl = true, .super = true}, {}).empty());
  EXPECT_TRUE(asked(Key::R, ctrl, {}).empty());
  // Shift and Alt may be held: Shift+R turns.
  EXPECT_EQ(asked(Key::R, shift, {}), std::vector<Act>{Act::Turn});
}

TEST_F(Shortcuts, OfTheViewKeysOfOneFrameTheFirstWinsAndTheOthersStay) {
  const struct {
    const char* name;
    std::vector<Key> digits;  // with Ctrl, in the order pressed
    Act act;
    std::size_t left;
  } cases[] = {
      {"Ctrl+2, Ctrl+3", {Key::D2, Key::D3}, Act::QuoteView, 1},
      {"Ctrl+3, Ctrl+1", {Key::D3, Key::D1}, Act::PlanView, 1},
      {"Ctrl+1, Ctrl+2, Ctrl+3", {Key::D1, Key::D2, Key::D3}, Act::PlanView, 2},
  };
  for (const auto& c : cases) {
    conditions = {};
    for (const Key k : c.digits) feed_key(k, ctrl);
    frame();
    EXPECT_EQ(pressed.acts, std::vector<Act>{c.act}) << c.name;
    EXPECT_EQ(left.size(), c.left) << c.name;
  }
}

TEST_F(Shortcuts, ArrowsOfOneFrameAddUpToOneNudge) {
  const struct {
    const char* name;
    std::vector<std::pair<Key, Mods>> keys;
    std::int64_t dx, dy;
  } cases[] = {
      {"Right, Right, Down", {{Key::Right, {}}, {Key::Right, {}}, {Key::Down, {}}}, 32, 16},
      {"Shift+Left and Up", {{Key::Left, shift}, {Key::Up, {}}}, -192, -16},
      {"Left and Right cancel", {{Key::Left, {}}, {Key::Right, {}}}, 0, 0},
      {"Alt+Up outside the Seams view", {{Key::Up, ui::alt}}, 0, -16},
      {"Shift+Alt+Down", {{Key::Down, shift | ui::alt}}, 0, 192},
  };
  for (const auto& c : cases) {
    conditions = {};
    for (const auto& [k, m] : c.keys) feed_key(k, m);
    frame();
    EXPECT_EQ(pressed.acts, std::vector<Act>{Act::Nudge}) << c.name;
    EXPECT_EQ(pressed.dx, c.dx) << c.name;
    EXPECT_EQ(pressed.dy, c.dy) << c.name;
  }
}

// ---- The job window's keys, Escape, Undo, Redo, Delete and the message line -----------------

// One of the program's sample jobs as its file holds it.
job::Job sample(std::string_view stem) {
  std::ifstream in(std::string(GRIMSELL_SAMPLES) + "/" + std::string(stem) + ".json",
                   std::ios::binary);
  auto job = job::Job::from_json(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_TRUE(job.has_value()) << stem;
  return job ? *std::move(job) : job::Job{};
}

// A drawn room of whole feet, its corners as the job file writes them.
job::DrawnRoom drawn_box(std::string id, std::string name, int x0, int y0, int x1, int y1) {
  auto ft = [](int feet) { return std::to_string(feet) + "'0"; };
  job::DrawnRoom r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.corners = {{ft(x0), ft(y0)}, {ft(x1), ft(y0)}, {ft(x1), ft(y1)}, {ft(x0), ft(y1)}};
  return r;
}

// A text field over the job window, noted as "probe".
void typing_field() {
  static char text[16] = "";
  ImGui::SetNextWindowPos({900, 600});
  ImGui::Begin("field", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
  ImGui::InputText("##typed", text, sizeof text);
  ui::note(ui::Role::Field, "probe");
  ImGui::End();
}

// The job window on a job, drawn frame by frame as the shell draws it; what each frame left of
// its keys untaken is kept.
struct JobKeys : ::testing::Test, ui::testing::Harness {
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();
  std::vector<ui::Event> left;
  std::function<void()> during = [] {};  // in the frame, before the job window's
  std::function<void()> after = [] {};   // in the frame, after the job window's
  bool sheet_was = false;                // the keyboard sheet was open before the key

  JobKeys() {
    draw = [this] {
      during();
      v->show(w);
      after();
      left.clear();
      for (const ui::Event& e : ui::events().all())
        if (!e.consumed) left.push_back(e);
    };
  }
  plan::Editor& editor() { return *v->editor; }
  // A new window on the job.
  void open(job::Job job) {
    v = std::make_unique<Viewer>();
    v->editor = std::make_unique<plan::Editor>(test_samples::editor_of(std::move(job)));
    frame();
  }
  void key(Key k, Mods mods = {}) {
    feed_key(k, mods);
    frame();
  }
  void pick(std::vector<std::string> ids) { v->selection.set(ids); }
  // A text field over the window, clicked so that it is typed in from the next frame on.
  void type_in_a_field() {
    after = [] { typing_field(); };
    frame();
    const ui::Drawn* field = find(ui::Role::Field, "probe");
    ASSERT_NE(field, nullptr);
    press_at({field->rect.min.x + 4, field->rect.min.y + 4});
    ASSERT_TRUE(ui::typing());
  }
  void stop_typing() {
    after = [] {};
    ui::release_focus();
    frame();
  }
  // The first corner of the room as the plan shows it.
  plan::View corner(std::string_view id) {
    for (const auto& g : editor().plan.groups)
      for (const auto& r : g.rooms)
        if (r.id == id) return r.outline.at(0);
    ADD_FAILURE() << "no room " << id;
    return {};
  }
  bool on_plan(std::string_view id) {
    for (const auto& g : editor().plan.groups)
      for (const auto& r : g.rooms)
        if (r.id == id) return true;
    return false;
  }
};

TEST_F(JobKeys, EachShortcutActsOnTheWindowOnlyUnderItsConditions) {
  const job::Job job = sample("2026-10-02_main-floor");
  using Setup = std::function<void(JobKeys&)>;
  const Setup free = [](JobKeys&) {};
  const Setup modal = [](JobKeys& t) { t.v->pending_go = services::Go::quit(); };
  const Setup focused = [](JobKeys& t) { t.type_in_a_field(); };
  const Setup quote = [](JobKeys& t) { t.v->view.screen = window::JobView::Quote; };
  const Setup sheet = [](JobKeys& t) { t.v->keys_open = true; };
  const Setup picker = [](JobKeys& t) { t.v->picker_tab = job::ProductKind{}; };
  const Setup under[] = {free, modal, focused, quote, sheet, picker};
  const struct {
    const char* name;
    Key key;
    Mods mods;
    std::function<bool(JobKeys&)> acted;
    // y or n under: free, modal, a text field typed in, Quote view, keyboard sheet, picker
    const char* acts;
  } cases[] = {
      {"D", Key::D, {}, [](JobKeys& t) { return t.v->tool == Tool::Door; }, "ynnnnn"},
      {"Ctrl+3", Key::D3, ctrl, [](JobKeys& t) { return t.v->order_view(); }, "ynyynn"},
      {"Ctrl+Z", Key::Z, ctrl, [](JobKeys& t) { return t.editor().undo_steps.empty(); }, "ynnynn"},
      {"?", Key::Slash, shift, [](JobKeys& t) { return t.v->keys_open != t.sheet_was; }, "ynnyyn"},
      {"Ctrl+A", Key::A, ctrl, [](JobKeys& t) { return t.v->selection.ids().size() == 4; },
       "ynnnnn"},
      {"Ctrl+0", Key::D0, ctrl, [](JobKeys& t) { return !t.v->camera.fitted; }, "ynyynn"},
      {"Delete", Key::Delete, {}, [](JobKeys& t) { return !t.on_plan("Coat"); }, "ynnnnn"},
      {"Right",
       Key::Right,
       {},
       [](JobKeys& t) { return t.editor().undo_steps.size() == 2; },
       "ynnnnn"},
      {"Ctrl+F", Key::F, ctrl,
       [](JobKeys& t) { return t.v->find_after && t.v->pending_go == services::Go::home(); },
       "ynyynn"},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < std::size(under); ++i) {
      open(job);
      ASSERT_EQ(editor().move_groups({0}, 16, 0), std::nullopt);  // one step to take back
      pick({"Coat"});
      v->camera.fitted = true;
      under[i](*this);
      sheet_was = v->keys_open;
      key(c.key, c.mods);
      EXPECT_EQ(c.acted(*this), c.acts[i] == 'y') << c.name << " under condition " << i;
      stop_typing();
    }
  }
}

TEST_F(JobKeys, ShiftCtrlZRedoesAndDoesNotAlsoUndo) {
  open(sample("2026-10-02_main-floor"));
  ASSERT_EQ(editor().move_groups({0}, 16, 0), std::nullopt);
  ASSERT_EQ(editor().move_groups({1}, 16, 0), std::nullopt);
  const std::string last = editor().undo_steps.back().name;
  frame();  // the moves' outcome shows with its Undo offer
  key(Key::Z, ctrl);
  EXPECT_EQ(v->message, "Undid: " + last);
  ASSERT_TRUE(v->toast);
  EXPECT_EQ(v->toast->step, UndoOffer::Redo) << "Redo is offered";
  EXPECT_EQ(editor().undo_steps.size(), 1u);
  key(Key::Z, shift | ctrl);
  EXPECT_EQ(v->message, "Redid: " + last);
  EXPECT_EQ(v->toast->step, UndoOffer::Undo) << "Undo is offered";
  EXPECT_EQ(editor().undo_steps.size(), 2u);
  EXPECT_TRUE(editor().redo_steps.empty());
  // Nothing to redo: the message line stays as it was.
  key(Key::Z, shift | ctrl);
  EXPECT_EQ(v->message, "Redid: " + last);
  EXPECT_EQ(editor().undo_steps.size(), 2u);
}

TEST_F(JobKeys, UndoAndRedoGoToTheWallsBeingDrawnFirstOutsideTheQuote) {
  open(sample("2026-10-02_main-floor"));
  ASSERT_EQ(editor().move_groups({0}, 16, 0), std::nullopt);
  frame();
  v->tool = Tool::ByWall;
  v->walls.emplace();
  v->walls->walls.emplace();
  v->walls->walls->corners = {{0, 0}, {192, 0}};
  v->walls->typed = "12";
  key(Key::Z, shift | ctrl);  // Redo does nothing while walls are drawn
  EXPECT_EQ(v->walls->walls->corners.size(), 2u);
  key(Key::Z, ctrl);
  ASSERT_TRUE(v->walls && v->walls->walls);
  EXPECT_EQ(v->walls->walls->corners.size(), 1u);
  EXPECT_EQ(v->walls->typed, "");
  EXPECT_EQ(editor().undo_steps.size(), 1u);
  key(Key::Z, ctrl);  // the start corner alone: the run goes, the tool waits for a new start
  ASSERT_TRUE(v->walls);
  EXPECT_FALSE(v->walls->walls);
  key(Key::Z, ctrl);
  EXPECT_TRUE(editor().undo_steps.empty());
  // In the Quote view Undo goes to the editor even with a run.
  ASSERT_EQ(editor().move_groups({0}, 16, 0), std::nullopt);
  v->walls->walls.emplace();
  v->walls->walls->corners = {{0, 0}, {192, 0}};
  v->view.screen = window::JobView::Quote;
  key(Key::Z, ctrl);
  EXPECT_TRUE(editor().undo_steps.empty());
  EXPECT_EQ(v->walls->walls->corners.size(), 2u);
}

TEST_F(JobKeys, ArrowsOfOneFrameMoveThePickedRoomsOnceAndDeleteMidDragDoesNothing) {
  open(sample("2026-10-02_main-floor"));
  pick({"Coat"});
  const plan::View was = corner("Coat");
  feed_key(Key::Right);
  feed_key(Key::Right);
  feed_key(Key::Down);
  frame();
  EXPECT_EQ(corner("Coat"), (plan::View{was.x + 32, was.y + 16}));
  ASSERT_EQ(editor().undo_steps.size(), 1u) << "one move";
  EXPECT_EQ(editor().undo_steps.back().name, "move Coat closet");

  // During a drag the keys are taken and nothing is carried out, then or later.
  v->drag = Drag{};
  key(Key::Delete);
  EXPECT_TRUE(left.empty());
  key(Key::Left);
  EXPECT_TRUE(left.empty());
  v->drag.reset();
  frame();
  EXPECT_TRUE(on_plan("Coat"));
  EXPECT_EQ(editor().undo_steps.size(), 1u);
}

// The toolkit's keyboard navigation is on: an arrow the plan takes gives no control of the plan
// pane the ring, so the next arrow is the plan's too; with a control holding the ring, the
// arrows are the control's and the plan stays put.
TEST_F(JobKeys, ArrowsStayWithThePlanAndLeaveTheKeyboardRingAlone) {
  open(sample("2026-10-02_main-floor"));
  frame();
  // The view tab clicked last: the toolkit keeps it as the control to navigate from, its ring
  // hidden, and an arrow it saw would move the ring to the next tab.
  click("Plan");
  pick({"Coat"});
  const plan::View was = corner("Coat");
  press(Key::Right);
  press(Key::Right);
  press(Key::Down);
  frame();
  EXPECT_EQ(corner("Coat"), (plan::View{was.x + 32, was.y + 16}));
  EXPECT_FALSE(ui::keyboard_shown());

  // A control reached from the keyboard keeps the arrows until Escape lets go of it.
  bool give = true;
  during = [&give] {
    ImGui::Begin("a panel");
    const ImGuiID id = ImGui::GetID("a control");
    ImGui::Button("a control");
    if (std::exchange(give, false)) ui::give_keyboard(id);
    ImGui::End();
  };
  frame();
  frame();
  ASSERT_TRUE(ui::keyboard_shown());
  press(Key::Right);
  EXPECT_EQ(corner("Coat"), (plan::View{was.x + 32, was.y + 16}));
  press(Key::Escape);
  frame();
  EXPECT_FALSE(ui::keyboard_shown());
  pick({"Coat"});
  press(Key::Right);
  EXPECT_EQ(corner("Coat"), (plan::View{was.x + 48, was.y + 16}));
}

TEST_F(JobKeys, LLocksEveryPickedRoomUnlessAllAreLocked) {
  job::Job job = test_samples::carpet_switched(sample("2026-10-02_main-floor"), true);
  job.locked = std::vector<std::string>{"Dining"};
  open(std::move(job));
  pick({"Living", "Dining", "Den"});
  key(Key::L);
  for (const char* id : {"Living", "Dining", "Den"}) EXPECT_TRUE(editor().job.is_locked(id)) << id;
  key(Key::L);
  for (const char* id : {"Living", "Dining", "Den"}) EXPECT_FALSE(editor().job.is_locked(id)) << id;
  // In the Seams view L is the carpet's, and nothing locks.
  v->view.plan = window::PlanView::Seams;
  key(Key::L);
  EXPECT_FALSE(editor().job.is_locked("Den"));
}

TEST_F(JobKeys, CtrlAWithTheRoomsHiddenSaysSoAndPicksNothing) {
  open(sample("2026-10-02_main-floor"));
  v->layers |= 1;
  key(Key::A, ctrl);
  EXPECT_EQ(v->message, "The rooms are hidden: tick Rooms in Contents first.");
  EXPECT_TRUE(v->selection.ids().empty());
  v->layers &= ~1;
  key(Key::A, ctrl);
  EXPECT_EQ(v->selection.ids().size(), 4u);
}

TEST_F(JobKeys, ThreeWithoutCarpetSaysSoAndTheNumbersKeysSetTheJob) {
  open(sample("2026-10-02_main-floor"));
  key(Key::D3);
  EXPECT_TRUE(v->seams_view()) << "a job never laid out has carpet";
  open(test_samples::carpet_switched(sample("2026-10-02_main-floor"), false));
  key(Key::D3);
  EXPECT_FALSE(v->seams_view());
  EXPECT_EQ(
      v->message,
      "This job has no carpet. Turn on Carpet on this job, in the panel at the right, first.");
  key(Key::D2);
  EXPECT_TRUE(v->wall_lengths);
  EXPECT_EQ(editor().job.numbers, job::Numbers::walls);
  key(Key::D2);
  EXPECT_EQ(editor().undo_steps.size(), 1u) << "already wall lengths: no step";
  key(Key::D1);
  EXPECT_FALSE(v->wall_lengths);
  EXPECT_EQ(editor().job.numbers, std::nullopt);
}

TEST_F(JobKeys, AltWithAnArrowInTheSeamsViewNudgesNoRoom) {
  open(test_samples::carpet_switched(sample("2026-10-02_main-floor"), true));
  pick({"Coat"});
  v->view.plan = window::PlanView::Seams;
  key(Key::Right, ui::alt);
  EXPECT_TRUE(left.empty()) << "the seams took it";
  EXPECT_TRUE(editor().undo_steps.empty());
  v->layers |= 1u << 2;
  key(Key::Up, ui::alt | shift);
  EXPECT_EQ(v->message, "The seams are hidden: tick Seams in Contents first.");
  EXPECT_TRUE(editor().undo_steps.empty());
  // A plain arrow still moves the picked room there.
  key(Key::Right);
  EXPECT_EQ(editor().undo_steps.size(), 1u);
}

TEST_F(JobKeys, EscapeClimbsOneRungAPress) {
  open(sample("2026-10-02_main-floor"));
  // A drag goes first; the second Escape clears the picks and the tool.
  pick({"Coat"});
  v->tool = Tool::Box;
  v->drag = Drag{};
  key(Key::Escape);
  EXPECT_FALSE(v->drag);
  EXPECT_EQ(v->selection.ids().size(), 1u);
  EXPECT_EQ(v->tool, Tool::Box);
  EXPECT_FALSE(left.empty()) << "Escape is left for the panels drawn later";
  key(Key::Escape);
  EXPECT_TRUE(v->selection.ids().empty());
  EXPECT_EQ(v->tool, Tool::Select);
  // The Measure tool drops the point in hand first, then itself.
  v->tool = Tool::Measure;
  v->tape.start = TapeAim{};
  key(Key::Escape);
  EXPECT_FALSE(v->tape.start);
  EXPECT_EQ(v->tool, Tool::Measure);
  key(Key::Escape);
  EXPECT_EQ(v->tool, Tool::Select);
  // Split: the line goes with the tool.
  pick({"Coat"});
  v->tool = Tool::Split;
  v->split = SplitLine{};
  key(Key::Escape);
  EXPECT_FALSE(v->split);
  EXPECT_EQ(v->tool, Tool::Select);
  EXPECT_EQ(v->selection.ids().size(), 1u);
  // The Quote view goes back to the plan, the picks kept.
  v->view.screen = window::JobView::Quote;
  key(Key::Escape);
  EXPECT_FALSE(v->quote_view());
  EXPECT_EQ(v->selection.ids().size(), 1u);
  // The folded ribbon's drop closes, and nothing else happens.
  v->ribbon_drop = shared::RibbonTab::Layout;
  key(Key::Escape);
  EXPECT_FALSE(v->ribbon_drop);
  EXPECT_EQ(v->selection.ids().size(), 1u);
  // Not looked at with the keyboard sheet open, a typed field or a value field of the last frame.
  for (auto cover : {+[](JobKeys& t) { t.v->keys_open = true; },
                     +[](JobKeys& t) { t.during = [&t] { t.v->field_typed = true; }; },
                     +[](JobKeys& t) { t.type_in_a_field(); }}) {
    cover(*this);
    key(Key::Escape);
    EXPECT_FALSE(v->escape_ok);
    EXPECT_EQ(v->selection.ids().size(), 1u);
    during = [] {};
    v->keys_open = false;
    stop_typing();
  }
  during = [] {};
  frame();
  EXPECT_TRUE(v->escape_ok);
}

TEST_F(JobKeys, AnOutcomeNeverOverwritesAFailureOfItsFrame) {
  open(sample("2026-10-02_main-floor"));
  // A command's outcome and a failure in the same frame.
  auto moved = [this] {
    ASSERT_EQ(editor().move_groups({0}, 16, 0), std::nullopt);
    editor().note = "Moved.";
  };
  during = [&] {
    v->fail("The shop setting wasn't saved.");
    moved();
  };
  frame();
  during = [] {};
  EXPECT_EQ(v->message, "The shop setting wasn't saved.");
  ASSERT_TRUE(v->toast);
  EXPECT_TRUE(v->toast->failed);
  EXPECT_FALSE(v->message_failed) << "a failure marks only its own frame";
  EXPECT_FALSE(editor().note) << "the outcome was taken and dropped";
  // The next outcome shows, with Undo offered for its new step; one that made no step offers none.
  moved();
  frame();
  EXPECT_EQ(v->message, "Moved.");
  EXPECT_EQ(v->toast->step, UndoOffer::Undo);
  EXPECT_FALSE(v->toast->failed);
  editor().note = "Nothing to move.";
  frame();
  EXPECT_EQ(v->message, "Nothing to move.");
  EXPECT_EQ(v->toast->step, std::nullopt);
}

TEST_F(JobKeys, DeleteOfAMixedPickDeletesWhatItMayAndNamesEveryRoomItKeeps) {
  // The outcome first, then each kept room by its name, or by its id when the plan has none.
  job::Job floor = sample("2026-10-02_main-floor");
  floor.locked = std::vector<std::string>{"Den"};
  open(std::move(floor));
  plan::Editor trial = editor();
  trial.delete_({"Dining", "Den", "Gone"});
  ASSERT_TRUE(trial.note) << "Living's Less doors change with Dining gone";
  pick({"Dining", "Den", "Gone"});
  key(Key::Delete);
  EXPECT_FALSE(on_plan("Dining"));
  EXPECT_EQ(v->message, *trial.note +
                            " Den is locked: unlock it to delete it. Gone is a measured "
                            "room: it can't be deleted.");
  EXPECT_EQ(v->toast->step, UndoOffer::Undo) << "Undo is offered";
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{"Den"});

  // A measured room (the plan names it by its key) among drawn ones; with no outcome sentence
  // nothing is offered.
  job::Job basement = sample("2026-10-20_bsmt");
  basement.drawn->push_back(drawn_box("X1", "Closet", 200, 200, 206, 204));
  basement.locked = std::vector<std::string>{"Bar"};
  open(std::move(basement));
  pick({"X1", "Bar", "FAM"});
  key(Key::Delete);
  EXPECT_FALSE(on_plan("X1"));
  EXPECT_EQ(v->message,
            "Bar area is locked: unlock it to delete it. FAM is a measured room: it "
            "can't be deleted.");
  EXPECT_EQ(v->toast->step, std::nullopt);
  EXPECT_EQ(v->selection.ids(), (std::vector<std::string>{"Bar", "FAM"}));
  EXPECT_EQ(editor().undo_steps.size(), 1u);
  // Nothing deletable left: the refusals alone, and no step.
  key(Key::Backspace);
  EXPECT_EQ(v->message,
            "Bar area is locked: unlock it to delete it. FAM is a measured room: it "
            "can't be deleted.");
  EXPECT_EQ(editor().undo_steps.size(), 1u);
}

TEST_F(JobKeys, DeleteTakesOutTheChosenLeftoverWallNotTheRoom) {
  // A room with a slot 4" wide and 3'0 deep in from its lower side: an old wall left standing.
  job::DrawnRoom den;
  den.id = "D1";
  den.name = "Den";
  den.corners = {{"0'0", "0'0"},  {"10'0", "0'0"}, {"10'0", "3'0"},  {"10'4", "3'0"},
                 {"10'4", "0'0"}, {"20'0", "0'0"}, {"20'0", "10'0"}, {"0'0", "10'0"}};
  job::Job job;
  job.drawn = std::vector{den};
  open(job);
  pick({"D1"});
  // The slot's left face, nothing typed (with a length half typed, Delete only edits it).
  v->editing = Editing{"D1", 1, "", false};
  key(Key::Delete);
  EXPECT_TRUE(on_plan("D1"));
  EXPECT_EQ(editor().undo_steps.size(), 1u);
  EXPECT_EQ(v->message, "Wall removed. 1.00 SF added to Den.");
  ASSERT_TRUE(v->editing);
  EXPECT_FALSE(v->editing->wall);
  EXPECT_EQ(v->editing->typed, "");
  // With no wall chosen Delete takes the room.
  key(Key::Delete);
  EXPECT_FALSE(on_plan("D1"));
}

TEST_F(JobKeys, DeleteKeepsAMeasuredDoorAndTakesTheUsersOwnDoors) {
  open(sample("2026-10-20_bsmt"));
  const auto openings = [this] {
    for (const job::Room& r : editor().job.sections.at(0).rooms)
      if (r.id == "FAM") return r.openings ? r.openings->size() : 0u;
    return std::size_t{0};
  };
  // The door of FAM kept under `index`, picked as the canvas picks it.
  const auto door = [this](std::size_t index) {
    const plan::Plan& plan = editor().plan;
    for (std::size_t g = 0; g < plan.groups.size(); ++g)
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r)
        for (std::size_t o = 0; o < plan.groups[g].rooms[r].openings.size(); ++o) {
          const auto& ref = plan.groups[g].rooms[r].openings[o].door;
          if (ref && ref->room == "FAM" && ref->index == index)
            return DoorPick::of(plan.groups, g, r, o);
        }
    return std::optional<DoorPick>{};
  };
  const auto added = editor().add_opening("FAM", 0, 768);
  ASSERT_TRUE(added);
  ASSERT_EQ(openings(), 3u);
  // The measured room's own opening is the job's measure: it stays, and so does its pick.
  v->door_pick = door(0);
  ASSERT_TRUE(v->door_pick);
  key(Key::Delete);
  EXPECT_EQ(v->message, "A measured door is the job's measure: it isn't deleted.");
  EXPECT_TRUE(v->door_pick);
  EXPECT_EQ(openings(), 3u);
  // The doorway the user added to it goes, and its pick with it.
  v->door_pick = door(*added);
  ASSERT_TRUE(v->door_pick);
  key(Key::Delete);
  EXPECT_FALSE(v->door_pick);
  EXPECT_EQ(openings(), 2u);
  // So does a drawn room's door.
  open(sample("2026-10-02_main-floor"));
  v->door_pick = DoorPick{"Living", "Living", 0, 0, true, false};
  key(Key::Delete);
  EXPECT_FALSE(v->door_pick);
  EXPECT_EQ(editor().job.drawn->front().doors->size(), 2u);
}

TEST_F(JobKeys, CtrlFsWishGoesWithItsDroppedRequest) {
  open(sample("2026-10-02_main-floor"));
  ASSERT_EQ(editor().move_groups({0}, 16, 0), std::nullopt);  // unsaved: leaving asks first
  key(Key::F, ctrl);
  EXPECT_EQ(v->pending_go, services::Go::home());
  EXPECT_TRUE(v->find_after);
  key(Key::Escape);  // the prompt's Cancel
  EXPECT_FALSE(v->pending_go);
  EXPECT_FALSE(v->find_after);
  // A clean job leaves at once, the wish going with the request for the shell.
  editor().undo();
  key(Key::F, ctrl);
  EXPECT_EQ(v->go_out, services::Go::home());
  EXPECT_TRUE(v->find_after);
}

// ---- Commands on the picked rooms ----------------------------------------------------------

// What stops each command, by the pick: one sentence, and the pick as it was.
TEST_F(JobKeys, RoomCommandsSayWhatStopsThem) {
  job::Job basement = sample("2026-10-20_bsmt");
  basement.drawn->push_back(drawn_box("X1", "Closet", 200, 200, 206, 204));
  basement.drawn->push_back(drawn_box("X2", "Pantry", 300, 200, 306, 204));
  const struct {
    const char* name;
    std::vector<std::string> pick;
    std::function<void(Viewer&)> command;
    std::optional<std::string> words;
  } cases[] = {
      {"duplicate measured",
       {"FAM"},
       [](Viewer& v) { v.duplicate(); },
       "Only rooms you drew are duplicated, not measured ones."},
      {"flip two",
       {"X1", "X2"},
       [](Viewer& v) { v.flip(true); },
       "Flip works on one room at a time: select one."},
      {"flip measured",
       {"FAM"},
       [](Viewer& v) { v.flip(false); },
       "Measured rooms turn (R) but don't flip: their numbers run from their start point."},
      {"turn two groups",
       {"X1", "X2"},
       [](Viewer& v) { v.turn(); },
       "Turn works on one room at a time: select one."},
      {"cut out apart",
       {"X1", "X2"},
       [](Viewer& v) { v.punch_out(); },
       "Not done: they don't overlap. Hold Alt as you drag to place a room over another."},
      {"lock nothing", {}, [](Viewer& v) { v.lock(true); }, "as it was"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(basement);
    v->message = "as it was";
    pick(c.pick);
    const std::size_t steps = editor().undo_steps.size();
    c.command(*v);
    EXPECT_EQ(v->message, c.words);
    EXPECT_EQ(v->selection.ids(), c.pick);
    EXPECT_EQ(editor().undo_steps.size(), steps);
  }
}

TEST_F(JobKeys, AlignSaysWhyItCantRunInItsOrder) {
  job::Job basement = sample("2026-10-20_bsmt");
  basement.drawn->push_back(drawn_box("X1", "Closet", 200, 200, 206, 204));
  basement.drawn->push_back(drawn_box("X2", "Pantry", 300, 210, 306, 214));
  open(basement);
  pick({"X1"});
  EXPECT_EQ(v->align_off(), "Pick two or more rooms first (Shift+click).");
  v->view.screen = window::JobView::Quote;
  EXPECT_EQ(v->align_off(), "Go to the Plan first: this works on the plan.");
  v->view.screen = window::JobView::Plan;
  pick({"X1", "X2"});
  EXPECT_EQ(v->align_off(), std::nullopt);
  v->align(plan::pick::AlignTo::Top);
  EXPECT_EQ(editor().undo_steps.size(), 1u);
}

TEST_F(JobKeys, ThePickListsDeleteAndMergeWithWhyTheyreOff) {
  job::Job basement = sample("2026-10-20_bsmt");
  basement.drawn->push_back(drawn_box("X3", "Shed", 300, 200, 306, 204));
  basement.drawn->push_back(drawn_box("X4", "Shop", 400, 200, 406, 204));
  basement.drawn->push_back(drawn_box("X1", "Closet", 200, 200, 206, 204));
  basement.drawn->push_back(drawn_box("X2", "Pantry", 206, 200, 212, 204));
  basement.merges = std::vector<job::Merge>{{"M1", "Storage", {"X1", "X2"}, std::nullopt}};
  open(basement);
  using context::CtxAct;
  using context::CtxItem;
  const std::string measured = "Measured rooms are the job's measure: they aren't deleted.";
  const std::string unmerge =
      "A merged room: Unmerge it in its panel first, then delete the parts you drew.";
  struct Case {
    const char* name;
    std::vector<std::string> pick;
    std::optional<DoorPick> door;
    std::vector<CtxItem> items;
  };
  const auto check = [this](const Case& c) {
    SCOPED_TRACE(c.name);
    pick(c.pick);
    v->door_pick = c.door;
    EXPECT_EQ(v->context_items_for(false), c.items);
    EXPECT_EQ(v->context_items_for(true), std::vector<CtxItem>{}) << "nothing is laid yet";
  };
  for (const Case& c : {
           Case{"nothing", {}, std::nullopt, {}},
           Case{"two measured",
                {"FAM", "BR4"},
                std::nullopt,
                {{CtxAct::Merge, std::nullopt}, {CtxAct::Delete, measured}}},
           Case{"two drawn",
                {"X3", "X4"},
                std::nullopt,
                {{CtxAct::Merge, std::nullopt}, {CtxAct::Delete, std::nullopt}}},
           Case{"measured and drawn",
                {"FAM", "X3"},
                std::nullopt,
                {{CtxAct::Merge, std::nullopt}, {CtxAct::Delete, std::nullopt}}},
           Case{"a drawn door",
                {},
                DoorPick{"X3", "X3", 0, 0, true, false},
                {{CtxAct::Delete, std::nullopt}}},
           Case{"a measured door",
                {},
                DoorPick{"FAM", "FAM", 0, 0, false, true},
                {{CtxAct::Delete, "A measured door is the job's measure: it isn't deleted."}}},
           Case{"merged alone", {"M1"}, std::nullopt, {{CtxAct::Delete, unmerge}}},
           Case{"one drawn and one merged",
                {"X3", "M1"},
                std::nullopt,
                {{CtxAct::Merge, std::nullopt}, {CtxAct::Delete, std::nullopt}}},
       })
    check(c);
  v->editor.reset();
  EXPECT_EQ(v->context_items_for(false), std::vector<CtxItem>{});
}

TEST_F(JobKeys, TheCarpetItemsOfTheOnePickedRoomInTheLayout) {
  job::Job basement = test_samples::carpet_switched(sample("2026-10-20_bsmt"), true);
  // The job keys a room's choices by its id; the names differ from the ids on purpose.
  basement.layout->rooms.push_back(job::RoomLayout::make("FAM"));
  basement.layout->rooms.back().lay = job::Axis::y;
  basement.layout->rooms.push_back(job::RoomLayout::make("BR4"));
  open(basement);
  layout::Layout laid;
  laid.rooms.resize(2);
  laid.rooms[0].room = "FAM";
  laid.rooms[0].name = "Family";
  laid.rooms[1].room = "BR4";
  laid.rooms[1].name = "Bedroom 4";
  laid.rooms[1].flight = layout::FlightLay{};
  using context::CtxAct;
  using context::CtxItem;
  const std::string stairs = "Stairs are cut down the steps: no turning, no seams to move.";
  const std::string first = "Nothing to put back: this room's carpet is as it was first laid.";
  const struct {
    const char* name;
    std::vector<std::string> pick;
    std::vector<CtxItem> items;
  } cases[] = {
      {"a turned room",
       {"FAM"},
       {{CtxAct::TurnCarpet, std::nullopt}, {CtxAct::ResetLay, std::nullopt}}},
      {"stairs as first laid", {"BR4"}, {{CtxAct::TurnCarpet, stairs}, {CtxAct::ResetLay, first}}},
      {"two rooms", {"FAM", "BR4"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pick(c.pick);
    EXPECT_EQ(context::items_for(v->editor.get(), v->selection, std::nullopt, &laid, true),
              c.items);
  }
  laid.rooms.pop_back();
  pick({"BR4"});
  EXPECT_EQ(context::items_for(v->editor.get(), v->selection, std::nullopt, &laid, true),
            std::vector<CtxItem>{})
      << "a room not laid yet";
}

TEST(CommandIcons, ArcsHaveSeventeenPointsFromStartToEnd) {
  const struct {
    float start, end;
    ui::Vec centre;
    float radius;
    ui::Vec first, last;
  } cases[] = {
      {0, 90, {10, 10}, 5, {15, 10}, {10, 15}},
      {-90, 200, {10, 10.5f}, 6.5f, {10, 4}, {3.8919f, 8.2768f}},
      {180, 450, {10, 11}, 6.5f, {3.5f, 11}, {10, 17.5f}},
  };
  for (const auto& c : cases) {
    const std::vector<ui::Vec> points = context::icons::arc(c.start, c.end, c.centre, c.radius);
    ASSERT_EQ(points.size(), 17u);
    EXPECT_NEAR(points.front().x, c.first.x, 1e-3);
    EXPECT_NEAR(points.front().y, c.first.y, 1e-3);
    EXPECT_NEAR(points.back().x, c.last.x, 1e-3);
    EXPECT_NEAR(points.back().y, c.last.y, 1e-3);
  }
  // Every icon stays in its 20 by 20 square.
  for (const auto& icon :
       {context::icons::hole(), context::icons::align(), context::icons::merge(),
        context::icons::nudge(true), context::icons::nudge(false), context::icons::reset(),
        context::icons::trash(), context::icons::rotate(), context::icons::cut_out(),
        context::icons::flip_lay(), context::icons::duplicate()})
    for (const auto& stroke : icon)
      for (const ui::Vec p : stroke.points) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 20);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 20);
      }
  EXPECT_EQ(context::icons::nudge(true).size(), 6u) << "four dashes and an arrow of two strokes";
  EXPECT_TRUE(context::icons::hole()[1].closed);
  EXPECT_FALSE(context::icons::merge()[1].closed);
}

TEST_F(JobKeys, ABoxStartOfADrawnRoomSaysItsCornerAndStairsHaveNone) {
  job::Job basement = sample("2026-10-20_bsmt");
  // An L whose box's upper right corner lies outside the room.
  job::DrawnRoom ell = drawn_box("X3", "Shed", 300, 200, 306, 204);
  ell.corners = {{"300'0", "200'0"}, {"306'0", "200'0"}, {"306'0", "202'0"},
                 {"303'0", "202'0"}, {"303'0", "204'0"}, {"300'0", "204'0"}};
  basement.drawn->push_back(ell);
  job::DrawnRoom stairs = drawn_box("X5", "Steps", 320, 200, 323, 210);
  stairs.flight = job::DrawnFlight{12, "10\"", "7\""};
  basement.drawn->push_back(stairs);
  open(basement);
  v->set_box_start_corner("X3", 2);
  EXPECT_EQ(v->message,
            "Shed: its numbers now count from the upper right of its box, outside the room.");
  EXPECT_EQ(v->undo_offer, UndoOffer::Undo);
  const std::size_t steps = editor().undo_steps.size();
  EXPECT_EQ(steps, 1u);
  v->undo_offer = UndoOffer::Nothing;
  v->set_box_start_corner("X3", 2);
  EXPECT_EQ(v->message, "Shed: its numbers count from this corner already.");
  EXPECT_EQ(editor().undo_steps.size(), steps) << "no editor command for the corner in use";
  EXPECT_EQ(v->undo_offer, UndoOffer::Nothing);
  v->set_box_start_corner("X5", 0);
  EXPECT_EQ(v->message, "Stairs have no start corner.");
  EXPECT_EQ(editor().undo_steps.size(), steps);
}

TEST(CarpetEdges, TheChoiceTakesTheOfferOfItsKey) {
  using plan::opening::EdgeOffer;
  const std::vector<EdgeOffer> offers = {
      {"n12", "3'4", std::nullopt, 16}, {"T2", "3'6", "CER", 32}, {"T2", "9'9", std::nullopt, 8}};
  const struct {
    const char* key;
    std::optional<std::string> value;  // of the offer taken
  } cases[] = {{"n12", "3'4"}, {"T2", "3'6"}, {"T9", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const std::optional<EdgeOffer> got = edges::chosen(offers, c.key);
    EXPECT_EQ(got ? std::optional(got->value) : std::nullopt, c.value);
  }
  EXPECT_EQ(edges::chosen({}, "n12"), std::nullopt);
}

TEST(RoomWords, AlignStopsAndTheCutOutTip) {
  using Stop = plan::pick::AlignStop;
  EXPECT_EQ(align::stop_words({Stop::Kind::NotDrawn, "Den", plan::Refused::NotMovable}),
            "Den wasn't drawn here: Align moves rooms you drew.");
  EXPECT_EQ(align::stop_words({Stop::Kind::CantMove, "Den", plan::Refused::Locked}),
            "Den is locked: unlock it first (Edit > Lock or unlock).");
  EXPECT_EQ(align::stop_words({Stop::Kind::CantMove, "Den", plan::Refused::MergedRoom}),
            "Den: It's a merged room: Unmerge it, or Edit parts, first.");
  EXPECT_EQ(align::stop_words({Stop::Kind::CantMove, "Den", plan::Refused::NotMovable}), "Den: ");
  EXPECT_EQ(shared::cut_out_says(),
            "Cut the smaller room out of the bigger one; the smaller stays. Hold Alt as you drag "
            "to place a room over another.");
}

// ---- Start points and the Box tool switch -------------------------------------------------

TEST_F(JobKeys, StartCommandsSayWhereTheNumbersCountFrom) {
  open(sample("2026-10-20_bsmt"));
  const auto at = plan::pick::room_of(editor().plan, "FAM");
  ASSERT_TRUE(at);
  const std::string name = editor().plan.groups[at->first].rooms[at->second].name;
  const std::optional<std::size_t> measured = plan::pick::measured_corner(editor().plan, *at);
  ASSERT_TRUE(measured);
  const std::size_t corners = editor().plan.groups[at->first].rooms[at->second].outline.size();
  const std::size_t other = (*measured + 1) % corners;

  v->set_start_corner("FAM", *measured);
  EXPECT_EQ(v->message, name + ": its numbers count from this corner already.");
  EXPECT_TRUE(editor().undo_steps.empty());

  v->set_start_corner("FAM", other);
  EXPECT_EQ(v->message, fmt::format("{}: its numbers now count from corner {}.", name, other + 1));
  EXPECT_EQ(v->undo_offer, UndoOffer::Undo);
  EXPECT_EQ(editor().undo_steps.size(), 1u);

  v->undo_offer = UndoOffer::Nothing;
  v->set_start_corner("FAM", *measured);
  EXPECT_EQ(v->message, name + ": its numbers count from the measured start again.");
  EXPECT_EQ(v->undo_offer, UndoOffer::Undo);

  // Past the room's corners, or a room that isn't there: nothing, and nothing said.
  v->message.reset();
  v->set_start_corner("FAM", corners);
  v->set_start_corner("Nowhere", 0);
  EXPECT_FALSE(v->message);

  v->set_box_start_corner("FAM", 2);
  EXPECT_EQ(v->message,
            "A start outside the room is for rooms you drew: a measured room counts from a corner "
            "of its own.");

  // The next corner needs exactly one picked room.
  const std::size_t steps = editor().undo_steps.size();
  v->message.reset();
  pick({"FAM", "Bar"});
  v->next_start_corner();
  EXPECT_EQ(editor().undo_steps.size(), steps);
  EXPECT_FALSE(v->message);
}

TEST_F(JobKeys, PickDrawTurnsTheBoxToolOnWithItsHint) {
  open(sample("2026-10-02_main-floor"));
  pick({"Living"});
  v->door_pick = DoorPick{"Living", "Living", 0, 0, false, true};
  v->pick_draw();
  EXPECT_EQ(v->tool, Tool::Box);
  EXPECT_FALSE(v->door_pick);
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{"Living"});
  EXPECT_EQ(v->message, "Box (N): drag out a room's rectangle, or type its size, like 12'6 x 14'.");
}

}  // namespace
}  // namespace grimsell
