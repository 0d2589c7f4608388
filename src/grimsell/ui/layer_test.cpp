// The toolkit layer in a toolkit context with no window: the frame's events (their order and
// repeats, consuming a press with the character it typed, the shortcut matching rule over a table
// of presses on US and other keyboards, named keys taken by boxes, how a shortcut is written),
// the per-id memory, who holds the keyboard, panels by id with their kept sizes, hover tips with
// their delay and their glued keys, the user's words shown as they are, whether a frame took
// input, and the recorder's roles and states.
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/panels.hpp"
#include "grimsell/ui/pointer.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::ui {
namespace {

struct Layer : ::testing::Test, testing::Harness {};

// ---- Events and shortcuts -----------------------------------------------------------------

using Kind = Event::Kind;

struct Events : ::testing::Test, testing::Harness {
  std::vector<Event> seen;  // the list as the last frame's drawing found it

  Events() {
    draw = [this] {
      const auto all = events().all();
      seen.assign(all.begin(), all.end());
    };
  }
};

TEST_F(Events, AFrameListsItsPressesRepeatsAndTextInOrderAndTheNextStartsEmpty) {
  feed_key(Key::A);
  feed_key(Key::Left, shift);
  feed_key(Key::Left, shift, true);
  feed_key(Key::Z, ctrl);
  feed_text("é");
  frame();
  const std::vector<Event> want = {
      {Kind::Press, Key::A, U'a', {}, false, false},
      {Kind::Text, Key::Unknown, U'a', {}, false, false},
      {Kind::Press, Key::Left, 0, shift, false, false},
      {Kind::Press, Key::Left, 0, shift, true, false},
      // Ctrl held: the key types no character.
      {Kind::Press, Key::Z, U'z', ctrl, false, false},
      {Kind::Text, Key::Unknown, U'é', {}, false, false},
  };
  EXPECT_EQ(seen, want);
  frame();
  EXPECT_TRUE(seen.empty());
}

TEST_F(Events, AConsumedPressIsGoneForTheRestOfTheFrameWithTheCharacterItTyped) {
  bool first = false, again = false, held = true, field_char = true;
  draw = [&] {
    first = events().take(typed('r'));
    again = events().take(typed('r'));
    held =
        ImGui::IsKeyDown(static_cast<int>(Key::R)) || ImGui::IsKeyPressed(static_cast<int>(Key::R));
    field_char = !ImGui::GetIO().InputQueueCharacters.empty();
  };
  hold(Key::R);
  EXPECT_TRUE(first);
  EXPECT_FALSE(again);
  EXPECT_FALSE(held);        // no control drawn later sees the key
  EXPECT_FALSE(field_char);  // nor a field the "r" it typed
  let_go(Key::R);

  // Taking the character takes its press too.
  bool by_text = false, press_left = true;
  draw = [&] {
    by_text = events().take(typed('?'));
    press_left = events().seen(key(Key::Slash, shift));
  };
  feed_key(Key::Slash, shift);
  frame();
  EXPECT_TRUE(by_text);
  EXPECT_FALSE(press_left);
}

TEST_F(Events, ArrowsOfOneFrameAddUpAndEveryOneIsTaken) {
  std::size_t right = 0, down = 0, left_over = 1;
  draw = [&] {
    right = events().take_all(key(Key::Right));
    down = events().take_all(key(Key::Down));
    left_over = 0;
    for (const Event& e : events().all()) left_over += e.consumed ? 0 : 1;
  };
  feed_key(Key::Right);
  feed_key(Key::Right, {}, true);
  feed_key(Key::Down);
  frame();
  EXPECT_EQ(right, 2u);
  EXPECT_EQ(down, 1u);
  EXPECT_EQ(left_over, 0u);
}

TEST(Shortcut, TheMatchingRule) {
  const Mods shift_ctrl = shift | ctrl;
  const Mods ctrl_super = ctrl | Mods{.super = true};
  const auto press = [](Key k, char32_t c, Mods m) { return Event::press(k, c, m); };
  const auto text = [](char32_t c, Mods m = {}) { return Event::text(c, m); };
  const struct {
    const char* name;
    Shortcut shortcut;
    Event event;
    bool matches;
  } cases[] = {
      {"Ctrl+Z on Ctrl+Z", typed('z', ctrl), press(Key::Z, U'z', ctrl), true},
      {"Ctrl+Z is Ctrl exactly: not Z alone", typed('z', ctrl), press(Key::Z, U'z', {}), false},
      {"Z alone not with Ctrl held", typed('z'), press(Key::Z, U'z', ctrl), false},
      {"Ctrl is never Super", typed('z', ctrl), press(Key::Z, U'z', Mods{.super = true}), false},
      {"a Super chord is the desktop's", typed('z', ctrl), press(Key::Z, U'z', ctrl_super), false},
      {"Shift+Ctrl+Z needs the Shift it names", typed('z', shift_ctrl), press(Key::Z, U'z', ctrl),
       false},
      {"Shift+Ctrl+Z on Shift+Ctrl+Z", typed('z', shift_ctrl), press(Key::Z, U'z', shift_ctrl),
       true},
      // Shift and Alt may be held when not named: tried after the Shift shortcut, which takes it.
      {"Ctrl+Z with Shift held too", typed('z', ctrl), press(Key::Z, U'z', shift_ctrl), true},
      {"a letter by the character its key types (the Y key of a German keyboard)", typed('z', ctrl),
       press(Key::Y, U'z', ctrl), true},
      {"not by the key's place", typed('z', ctrl), press(Key::Z, U'y', ctrl), false},
      {"? by the character typed with Shift on a US keyboard", typed('?'), text(U'?', shift), true},
      {"? is not the key under it", typed('?'), press(Key::Slash, U'/', shift), false},
      {"? typed without Shift on another keyboard", typed('?'), press(Key::Minus, U'?', {}), true},
      {"[ typed with AltGr on a German keyboard", typed('['), text(U'['), true},
      {"[ by its key on a US keyboard", typed('['), press(Key::LeftBracket, U'[', {}), true},
      {"Ctrl+= by its key", typed('=', ctrl), press(Key::Equal, U'=', ctrl), true},
      {"Ctrl+- on the keypad's minus", typed('-', ctrl), press(Key::PadSubtract, U'-', ctrl), true},
      {"Ctrl+, by its key", typed(',', ctrl), press(Key::Comma, U',', ctrl), true},
      {"text never carries Ctrl", typed('=', ctrl), text(U'='), false},
      {"Alt+Left on Alt+Left", key(Key::Left, alt), press(Key::Left, 0, alt), true},
      {"Alt+Left needs Alt", key(Key::Left, alt), press(Key::Left, 0, {}), false},
      {"Left with Alt held too", key(Key::Left), press(Key::Left, 0, alt), true},
      {"a digit by its place", key(Key::D1), press(Key::D1, U'1', {}), true},
      {"a key by place is not its character", key(Key::D1), text(U'1'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(matches(c.shortcut, c.event), c.matches) << c.name;
}

TEST_F(Events, AShiftShortcutTriedFirstTakesThePressFromTheOneWithout) {
  bool redo = false, undo = false;
  draw = [&] {
    redo = events().take(typed('z', shift | ctrl));
    undo = events().take(typed('z', ctrl));
  };
  feed_key(Key::Z, shift | ctrl);
  frame();
  EXPECT_TRUE(redo);
  EXPECT_FALSE(undo);
  feed_key(Key::Z, ctrl);
  frame();
  EXPECT_FALSE(redo);
  EXPECT_TRUE(undo);
}

TEST_F(Events, ABoxTakesItsNamedKeyFromTheListAndTheToolkitAlike) {
  bool taken = false, still_listed = true, still_pressed = true;
  draw = [&] {
    taken = take_key(ImGuiKey_Escape);
    still_listed = events().seen(key(Key::Escape));
    still_pressed = ImGui::IsKeyPressed(static_cast<int>(Key::Escape));
  };
  hold(Key::Escape, ctrl);
  EXPECT_TRUE(taken);
  EXPECT_FALSE(still_listed);
  EXPECT_FALSE(still_pressed);
  let_go(Key::Escape);

  // A quick tap, down and up again before the frame: the toolkit's key state never saw it, the
  // list did.
  feed_key(Key::Escape);
  frame();
  EXPECT_TRUE(taken);
}

TEST(KeysShown, ModifiersInOneOrderThenTheKey) {
  const struct {
    Shortcut shortcut;
    const char* shown;
  } cases[] = {
      {typed('z', ctrl | shift), "Shift+Ctrl+Z"},
      {typed(',', ctrl), "Ctrl+,"},
      {key(Key::D0, ctrl), "Ctrl+0"},
      {typed('s', ctrl), "Ctrl+S"},
      {key(Key::S, ctrl), "Ctrl+S"},
      {key(Key::Left, alt), "Alt+Left"},
      {typed('s', alt | ctrl | shift), "Shift+Alt+Ctrl+S"},
      {typed('s', ctrl | Mods{.super = true}), "Ctrl+S"},
      {typed('?'), "?"},
      {typed('['), "["},
      {typed('=', ctrl), "Ctrl+="},
      {typed('-', ctrl), "Ctrl+-"},
      {key(Key::Escape), "Esc"},
      {key(Key::Delete), "Delete"},
      {key(Key::Up, shift), "Shift+Up"},
      {key(Key::D3), "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::shown(c.shortcut), c.shown);
}

// ---- Per-id memory ------------------------------------------------------------------------

TEST_F(Layer, MemoryKeepsAValueOfAnyTypePerKeyAcrossFramesUntilTheContextEnds) {
  struct Pages {
    int first = 0;
    std::vector<int> chosen;
  };
  memory().set("walls snap", std::int64_t{48});
  memory().set("contents shut", true);
  memory().set(Memory::key("print-pages", "/jobs/a.json"), Pages{1, {1, 3}});
  for (int i = 0; i < 3; ++i) frame();

  EXPECT_EQ(memory().get_or<std::int64_t>("walls snap", 0), 48);
  EXPECT_EQ(memory().get_or("contents shut", false), true);
  EXPECT_EQ(memory().get<bool>("properties shut"), nullptr);  // another key: absent
  ASSERT_NE(memory().get<Pages>(Memory::key("print-pages", "/jobs/a.json")), nullptr);
  EXPECT_EQ(memory().get<Pages>(Memory::key("print-pages", "/jobs/a.json"))->chosen,
            (std::vector<int>{1, 3}));
  EXPECT_EQ(memory().get<Pages>(Memory::key("print-pages", "/jobs/b.json")), nullptr);
  // A name and a part never run into one another.
  EXPECT_NE(Memory::key("print-pages", "x"), Memory::key("print-page", "sx"));
  // Asked as another type, a value counts as absent.
  EXPECT_EQ(memory().get<int>("walls snap"), nullptr);
  memory().set("walls snap", std::int64_t{96});
  EXPECT_EQ(memory().get_or<std::int64_t>("walls snap", 0), 96);
  memory().forget("contents shut");
  EXPECT_EQ(memory().get<bool>("contents shut"), nullptr);

  // A new start of the program: nothing kept, and what was kept is let go.
  auto held = std::make_shared<int>(7);
  const std::weak_ptr<int> watch = held;
  memory().set("held", std::move(held));
  toolkit.again();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(memory().get<std::int64_t>("walls snap"), nullptr);
}

// ---- Focus --------------------------------------------------------------------------------

TEST_F(Layer, AFieldTypedInHoldsTheKeyboardUntilItIsLetGo) {
  std::string words;
  draw = [&] {
    begin_screen("screen");
    ImGui::InputText("##name", words.data(), words.capacity() + 1);
    note(Role::Field, "name");
    ImGui::End();
  };
  words.reserve(32);
  frame();
  EXPECT_FALSE(typing());
  EXPECT_FALSE(focused());
  const Drawn* field = find(Role::Field, "name");
  ASSERT_NE(field, nullptr);
  press_at({field->rect.min.x + 4, field->rect.min.y + 4});
  EXPECT_TRUE(typing());
  EXPECT_TRUE(focused());
  EXPECT_NE(find(Role::Field, "name", {.focused = true}), nullptr);
  release_focus();
  EXPECT_FALSE(typing());
  EXPECT_FALSE(focused());
  frame();
  EXPECT_FALSE(typing());
}

TEST_F(Layer, LettingGoOfTheKeyboardEveryFrameLeavesAMousePressItsClick) {
  int clicks = 0;
  draw = [&] {
    begin_screen("screen");
    if (ImGui::Button("Go")) ++clicks;
    note(Role::Button, "Go");
    release_keyboard();
    ImGui::End();
  };
  frame();
  click("Go");
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Layer, LettingGoOfTheKeyboardLetsGoOfAFieldClickedInto) {
  std::string words;
  words.reserve(32);
  bool let_go = false;
  draw = [&] {
    begin_screen("screen");
    ImGui::InputText("##name", words.data(), words.capacity() + 1);
    note(Role::Field, "name");
    if (let_go) release_keyboard();
    ImGui::End();
  };
  frame();
  const Drawn* field = find(Role::Field, "name");
  ASSERT_NE(field, nullptr);
  press_at({field->rect.min.x + 4, field->rect.min.y + 4});
  ASSERT_TRUE(typing());
  let_go = true;
  frame();
  frame();
  EXPECT_FALSE(typing());
}

// ---- Panels -------------------------------------------------------------------------------

TEST_F(Layer, PanelsTakeTheirSidesInOrderAndTheCentreTakesTheRest) {
  draw = [] {
    begin_panel(Panel::exactly("title", Side::Top, 40), {});
    end_panel();
    begin_panel(Panel::exactly("status", Side::Bottom, 26), {});
    end_panel();
    begin_panel(Panel::exactly("contents", Side::Left, 200), {});
    end_panel();
    begin_panel(Panel::resizable("inspector", Side::Right, 260, 240, 300), {});
    end_panel();
    begin_central("plan", std::nullopt, {}, {});
    end_panel();
  };
  frame();
  const struct {
    const char* id;
    Rect rect;
  } want[] = {
      {"title", {{0, 0}, {1200, 40}}},     {"status", {{0, 774}, {1200, 26}}},
      {"contents", {{0, 40}, {200, 734}}}, {"inspector", {{940, 40}, {260, 734}}},
      {"plan", {{200, 40}, {740, 734}}},
  };
  for (const auto& w : want) {
    const Drawn* panel = find(Role::Panel, w.id);
    ASSERT_NE(panel, nullptr) << w.id;
    EXPECT_EQ(panel->rect, w.rect) << w.id;
  }
}

TEST_F(Layer, AResizablePanelsWidthIsKeptByIdAndHeldWithinItsRange) {
  float most = 300;
  draw = [&] {
    begin_panel(Panel::resizable("inspector", Side::Right, 260, 240, most), {});
    end_panel();
    begin_panel(Panel::resizable("photo", Side::Left, 200, 200, 600), {});
    end_panel();
    begin_panel(Panel::exactly("contents strip", Side::Left, 30), {});
    end_panel();
  };
  const auto width = [this](const char* id) {
    const Drawn* panel = find(Role::Panel, id);
    return panel ? panel->rect.size.x : -1.0f;
  };
  frame();
  EXPECT_EQ(width("inspector"), 260);  // the default until the user drags
  EXPECT_EQ(width("photo"), 200);
  EXPECT_EQ(kept_size("inspector"), std::nullopt);
  // An undragged panel follows the default of each frame (the window was made narrower).
  most = 250;
  frame();
  EXPECT_EQ(width("inspector"), 250);
  most = 300;
  frame();
  EXPECT_EQ(width("inspector"), 260);

  // Dragging the inner edge 100 points to the left: 360, held to 300.
  const float edge = 1200 - 260 + 2;
  drag({edge, 400}, {edge - 100, 400});
  frame();
  EXPECT_EQ(width("inspector"), 300);
  EXPECT_EQ(kept_size("inspector"), 300);
  EXPECT_EQ(width("photo"), 200);  // another id keeps its own
  EXPECT_EQ(width("contents strip"), 30);

  // Kept between frames, and held within the range of each frame.
  most = 280;
  frame();
  EXPECT_EQ(width("inspector"), 280);
  most = 400;
  frame();
  EXPECT_EQ(width("inspector"), 280);

  // Dragging back to the right, below the least: 240.
  drag({1200 - 280 + 2, 400}, {1200 - 280 + 2 + 100, 400});
  frame();
  EXPECT_EQ(width("inspector"), 240);
}

// ---- Tips ---------------------------------------------------------------------------------

TEST(Glued, TheKeyOfTheFirstLineIsGluedToTheWordBeforeIt) {
  const std::string nbsp = "\u00A0";
  const struct {
    const char* name;
    std::string text;
    std::string glued;
  } cases[] = {
      {"a key", "Close this list (Esc)", "Close this list" + nbsp + "(Esc)"},
      {"two parenthesised parts: only the last", "Turn (a quarter) the rooms (R)",
       "Turn (a quarter) the rooms" + nbsp + "(R)"},
      {"no blank before any (", "Zoom(in)", "Zoom(in)"},
      {"words after the last )", "Save (Ctrl+S) when done", "Save (Ctrl+S) when done"},
      {"several lines: the first only", "Undo (Ctrl+Z)\nTakes back (the last step)",
       "Undo" + nbsp + "(Ctrl+Z)\nTakes back (the last step)"},
      {"a later line's key stays", "Lay out\nDone (3 rooms)", "Lay out\nDone (3 rooms)"},
      {"an empty first line", "\nsecond (x)", "\nsecond (x)"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(hover::glued(c.text), c.glued) << c.name;
}

TEST_F(Layer, ATipShowsAfterTheDelayAlsoOnADisabledControlWithItsWhyNotUnchanged) {
  const std::string why_not = "Nothing to save yet (the job is as it was)";
  draw = [&] {
    begin_screen("screen");
    ImGui::BeginDisabled();
    button("Save");
    ImGui::EndDisabled();
    hover::tip_or("Save the job (Ctrl+S)", why_not);
    button("Close");
    hover::tip_key("Close this list", "Esc");
    ImGui::End();
  };
  frame();
  const Drawn* save = find(Role::Button, "Save", {.disabled = true});
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(tip_of("Save"), why_not);
  EXPECT_EQ(tip_of("Close"), "Close this list\u00A0(Esc)");

  // The pointer rests on the disabled control: nothing shows before the delay, and the layer
  // asks for a frame when it will have passed.
  const Vec on_save{save->rect.min.x + 4, save->rect.min.y + 4};
  move(on_save);
  EXPECT_EQ(find(Role::Tip, why_not), nullptr);
  const std::optional<double> wake = take_repaint();
  ASSERT_TRUE(wake);
  EXPECT_NEAR(*wake, hover::delay, 0.02);
  EXPECT_FALSE(take_repaint());  // asked once
  frame(0.3f);
  EXPECT_EQ(find(Role::Tip, why_not), nullptr);
  frame(0.25f);
  EXPECT_NE(find(Role::Tip, why_not), nullptr);  // as it is: its "(" keeps its blank

  // Another control starts the wait again.
  const Drawn* close = find(Role::Button, "Close");
  ASSERT_NE(close, nullptr);
  move({close->rect.min.x + 4, close->rect.min.y + 4});
  EXPECT_EQ(find(Role::Tip, "Close this list\u00A0(Esc)"), nullptr);
  frame(0.6f);
  EXPECT_NE(find(Role::Tip, "Close this list\u00A0(Esc)"), nullptr);
}

// A box that opens while the pointer rests on a control behind it: the control's tip, due in the
// box's first frame, doesn't show (the toolkit can't place a new window behind a box it hasn't
// shown yet, and the control is out of reach until the box goes).
TEST_F(Layer, ATipDueAsABoxOpensOverItsControlDoesntShow) {
  bool boxed = false;
  draw = [&] {
    if (boxed) {
      ImGui::OpenPopup("Save your changes?");
      if (ImGui::BeginPopupModal("Save your changes?")) {
        button("Don't save");
        hover::tip("Close without saving");
        ImGui::EndPopup();
      }
    }
    begin_screen("screen");
    button("Jobs");
    hover::tip("Back to the jobs list");
    ImGui::End();
  };
  frame();
  const Drawn* jobs = find(Role::Button, "Jobs");
  ASSERT_NE(jobs, nullptr);
  move({jobs->rect.min.x + 4, jobs->rect.min.y + 4});
  frame(0.3f);
  boxed = true;
  frame(0.3f);
  EXPECT_EQ(find(Role::Tip, "Back to the jobs list"), nullptr);
  frame(0.6f);
  EXPECT_EQ(find(Role::Tip, "Back to the jobs list"), nullptr);
  // The box's own controls keep their tips.
  const Drawn* dont = find(Role::Button, "Don't save");
  ASSERT_NE(dont, nullptr);
  move({dont->rect.min.x + 4, dont->rect.min.y + 4});
  frame(0.6f);
  EXPECT_NE(find(Role::Tip, "Close without saving"), nullptr);
}

// A panel drawn edge to edge pushes no padding; a tip begun inside it keeps the style's own, so
// its wrapped words stand as clear of its border as in any other window.
TEST_F(Layer, ATipInsideAPanelWithNoPaddingIsAsWideAsAnywhereElse) {
  ASSERT_GT(ImGui::GetStyle().WindowPadding.x, 0.0f);
  const std::string long_tip =
      "The rooms' floors, names and SF, and the stairs. Hidden, a room can't be picked or moved "
      "on the plan.";
  const auto tip_box = [&](bool panel_padding) {
    draw = [&] {
      if (!panel_padding) ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
      begin_screen(panel_padding ? "padded" : "edge to edge");
      button("Rooms");
      hover::tip(long_tip);
      ImGui::End();
      if (!panel_padding) ImGui::PopStyleVar();
    };
    move({-50, -50});
    frame();
    const Drawn* rooms = find(Role::Button, "Rooms");
    EXPECT_NE(rooms, nullptr);
    if (rooms == nullptr) return 0.0f;
    move({rooms->rect.min.x + 4, rooms->rect.min.y + 4});
    for (int i = 0; i < 4; ++i) frame(0.3f);
    float widest = 0.0f;
    for (const Drawn& d : drawn)
      if (d.role == Role::Tip && d.label == long_tip) widest = std::max(widest, d.rect.size.x);
    return widest;
  };
  const float padded = tip_box(true);
  const float edge_to_edge = tip_box(false);
  EXPECT_GT(padded, 0.0f);
  EXPECT_NEAR(edge_to_edge, padded, 0.5f);
}

// ---- The user's words ---------------------------------------------------------------------

// Each frame notes whether it took input; one with none after it took none, also with a key
// still held down.
TEST_F(Layer, AFrameTookInputWhenAKeyTextOrThePointerActedInIt) {
  std::vector<bool> took;
  draw = [&] { took.push_back(took_input()); };
  const struct {
    const char* name;
    std::function<void(Layer&)> act;
    std::vector<bool> frames;  // the act's frames, then one more
  } cases[] = {
      {"nothing", [](Layer& t) { t.frame(); }, {false, false}},
      {"key", [](Layer& t) { t.press(Key::O, ctrl); }, {true, false, false}},
      {"held key", [](Layer& t) { t.hold(Key::LeftShift); }, {true, false}},
      {"text", [](Layer& t) { t.type("é"); }, {true, false}},
      {"pointer moves",
       [](Layer& t) {
         t.move({300, 200});
       },
       {true, false}},
      // The harness takes the pointer to a corner after its press: a move of its own.
      {"press and let go in one frame",
       [](Layer& t) {
         t.instant_press_at({40, 50});
       },
       {true, true, true, true}},
      // Held for two frames, the pointer drifting in each.
      {"press, hold and let go",
       [](Layer& t) {
         t.held_frames = 2;
         t.press_at({40, 50});
       },
       {true, true, true, true, true, true}},
      {"wheel",
       [](Layer& t) {
         ImGui::GetIO().MouseWheel = 1.0f;
         t.frame();
       },
       {true, false}},
  };
  move({10, 10});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame();
    took.clear();
    c.act(*this);
    frame();
    EXPECT_EQ(took, c.frames);
    let_go(Key::LeftShift);
  }
}

TEST_F(Layer, AUsersWordsShowAsTheyAreAndNeverMakeAnId) {
  // A room's name from another desk's file: a format directive and the toolkit's id marker.
  const std::string name = "100% ##x";
  std::vector<bool> clicked(2);
  draw = [&] {
    begin_screen("screen");
    text(name, false);
    for (std::size_t i = 0; i < clicked.size(); ++i)
      clicked[i] = user_button(name, {"room", i}).clicked || clicked[i];
    ImGui::End();
  };
  frame();
  const float whole = ImGui::CalcTextSize(name.c_str(), nullptr, false).x;
  ASSERT_LT(ImGui::CalcTextSize(name.c_str(), nullptr, true).x, whole);  // "##" would cut it
  std::vector<const Drawn*> shown;
  for (const Drawn& d : drawn)
    if (d.label == name) shown.push_back(&d);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->role, Role::Text);
  EXPECT_FLOAT_EQ(shown[0]->rect.size.x, whole);
  EXPECT_FLOAT_EQ(shown[1]->rect.size.x, whole + 2 * ImGui::GetStyle().FramePadding.x);

  // Two buttons of the same words are two controls.
  const Rect second = shown[2]->rect;
  press_at({second.min.x + 4, second.min.y + 4});
  EXPECT_EQ(clicked, (std::vector<bool>{false, true}));
}

// ---- Painter shapes -------------------------------------------------------------------------

// What one frame painted on the background list from the painting's start.
struct Painted : ::testing::Test, testing::Harness {
  std::vector<ImDrawVert> vertices;
  std::vector<ImDrawIdx> indexes;
  void paint(const std::function<void(ImDrawList&)>& how) {
    draw = [&] {
      ImDrawList& list = *ImGui::GetBackgroundDrawList();
      const int v = list.VtxBuffer.Size, i = list.IdxBuffer.Size;
      const unsigned int base = list._VtxCurrentIdx;
      how(list);
      vertices.assign(list.VtxBuffer.begin() + v, list.VtxBuffer.end());
      indexes.clear();
      for (int k = i; k < list.IdxBuffer.Size; ++k)
        indexes.push_back(static_cast<ImDrawIdx>(list.IdxBuffer[k] - base));
    };
    frame();
  }
};

TEST_F(Painted, AMeshIsItsPointsAndTrianglesInOneUntexturedColour) {
  const ImVec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::array<std::size_t, 3> triangles[] = {{3, 0, 1}, {1, 2, 3}};
  paint([&](ImDrawList& l) { mesh(l, square, triangles, IM_COL32(1, 2, 3, 4)); });
  ASSERT_EQ(vertices.size(), 4u);
  EXPECT_EQ(indexes, (std::vector<ImDrawIdx>{3, 0, 1, 1, 2, 3}));
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(vertices[k].pos.x, square[k].x);
    EXPECT_EQ(vertices[k].pos.y, square[k].y);
    EXPECT_EQ(vertices[k].col, IM_COL32(1, 2, 3, 4));
    EXPECT_EQ(vertices[k].uv.x, white.x);
    EXPECT_EQ(vertices[k].uv.y, white.y);
  }
  // A triangle past the points paints nothing rather than read beyond them.
  const std::array<std::size_t, 3> wrong[] = {{0, 1, 4}};
  paint([&](ImDrawList& l) { mesh(l, square, wrong, IM_COL32_WHITE); });
  EXPECT_TRUE(vertices.empty());
}

TEST(Dashes, StartWithADashAndRunOnRoundCornersAndInsideTheClip) {
  using Piece = std::pair<ImVec2, ImVec2>;
  const auto same = [](const std::vector<Piece>& got, const std::vector<Piece>& want) {
    if (got.size() != want.size()) return false;
    for (std::size_t k = 0; k < got.size(); ++k)
      if (std::fabs(got[k].first.x - want[k].first.x) > 1e-4f ||
          std::fabs(got[k].first.y - want[k].first.y) > 1e-4f ||
          std::fabs(got[k].second.x - want[k].second.x) > 1e-4f ||
          std::fabs(got[k].second.y - want[k].second.y) > 1e-4f)
        return false;
    return true;
  };
  const ImVec2 far_min{-1e6f, -1e6f}, far_max{1e6f, 1e6f};
  const ImVec2 line[] = {{0, 0}, {20, 0}};
  EXPECT_TRUE(same(dash_pieces(line, false, 4, 3, far_min, far_max),
                   {{{0, 0}, {4, 0}}, {{7, 0}, {11, 0}}, {{14, 0}, {18, 0}}}));
  // Round a corner: the dash from 7 to 11 turns at 10.
  const ImVec2 corner[] = {{0, 0}, {10, 0}, {10, 10}};
  EXPECT_TRUE(same(dash_pieces(corner, false, 4, 3, far_min, far_max),
                   {{{0, 0}, {4, 0}}, {{7, 0}, {10, 0}}, {{10, 0}, {10, 1}}, {{10, 4}, {10, 8}}}));
  // Only what shows is cut, in the pattern of the whole line.
  const ImVec2 long_line[] = {{-1e6f, 5}, {1e6f, 5}};
  const auto seen = dash_pieces(long_line, false, 2, 2, {0, 0}, {10, 10});
  EXPECT_TRUE(same(seen, {{{0, 5}, {2, 5}}, {{4, 5}, {6, 5}}, {{8, 5}, {10, 5}}}));
  // Far along a path longer than a double counts in its steps, what shows still ends: a step of
  // one period lost to rounding never stalls the frame.
  const ImVec2 far_path[] = {{-1e17f, 50}, {0, 50}, {0, 5}, {10, 5}};
  const auto far = dash_pieces(far_path, false, 2, 2, {0, 0}, {10, 10});
  EXPECT_FALSE(far.empty());
  EXPECT_LE(far.size(), 8u);
  // A pattern that isn't one gives no dashes (the painter strokes the path solid).
  EXPECT_TRUE(dash_pieces(line, false, 0, 3, far_min, far_max).empty());
  EXPECT_TRUE(dash_pieces(line, false, std::nanf(""), 3, far_min, far_max).empty());
}

TEST_F(Painted, TurnedUpTextReadsUpwardAboutItsPivot) {
  paint([&](ImDrawList& l) {
    const int from = l.VtxBuffer.Size;
    l.AddRectFilled({10, 10}, {30, 14}, IM_COL32_WHITE);
    turn_up(l, from, {10, 10});
  });
  ASSERT_FALSE(vertices.empty());
  float least_y = 1e9f, greatest_x = -1e9f;
  for (const ImDrawVert& v : vertices) {
    least_y = std::min(least_y, v.pos.y);
    greatest_x = std::max(greatest_x, v.pos.x);
  }
  EXPECT_EQ(least_y, -10.0f);    // 20 wide becomes 20 up from the pivot
  EXPECT_EQ(greatest_x, 14.0f);  // 4 high becomes 4 to the right
}

TEST_F(Painted, AFadedScopeScalesTheOpacityOfWhatItPaintsOnly) {
  paint([&](ImDrawList& l) {
    l.AddRectFilled({0, 0}, {5, 5}, IM_COL32(10, 20, 30, 255));
    const Faded faded(l, 0.35f);
    l.AddRectFilled({0, 0}, {5, 5}, IM_COL32(10, 20, 30, 200));
  });
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_EQ(vertices[0].col, IM_COL32(10, 20, 30, 255));
  EXPECT_EQ(vertices[4].col, IM_COL32(10, 20, 30, 70));  // 200 × 0.35 = 70
}

// ---- Scrolls ------------------------------------------------------------------------------

TEST(ScrollOf, WholeOffsetsAreWheelLinesAndFractionalOnesTrackpadPixels) {
  EXPECT_EQ(scroll_of(0, 2, {}), (Scroll{{0, 2 * points_per_line}, false, {}}));
  EXPECT_EQ(scroll_of(0, -1, ctrl), (Scroll{{0, -points_per_line}, false, ctrl}));
  EXPECT_EQ(scroll_of(1.5, -0.25, {}), (Scroll{{1.5f, -0.25f}, true, {}}));
  EXPECT_EQ(scroll_of(3, 0.5, {}), (Scroll{{3, 0.5f}, true, {}}));  // one fractional: a trackpad
}

TEST_F(Layer, AFrameSeesTheScrollsFedBeforeItAndTheNextNone) {
  std::vector<std::vector<Scroll>> seen;
  draw = [&] {
    const auto all = scrolls().all();
    seen.emplace_back(all.begin(), all.end());
  };
  scroll({10, 10}, 0, 1, ctrl);
  frame();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<Scroll>{{{0, points_per_line}, false, ctrl}}));
  EXPECT_TRUE(seen[1].empty());
}

// ---- The pointer's shape ------------------------------------------------------------------

TEST_F(Layer, AShapeSetStandsForItsFrameOverTheToolkitsAndThePointingHand) {
  std::optional<Cursor> set;
  Cursor shown = Cursor::Default;
  bool set_this_frame = true;
  draw = [&] {
    ImGui::SetMouseCursor(ImGuiMouseCursor_TextInput);
    if (set_this_frame) set_cursor(Cursor::Grabbing);
    pointing_hand();
    set = cursor_set();
    shown = shown_cursor();
  };
  frame();
  EXPECT_EQ(set, Cursor::Grabbing);
  EXPECT_EQ(shown, Cursor::Grabbing);
  set_this_frame = false;
  frame();
  EXPECT_FALSE(set);
  EXPECT_EQ(shown, Cursor::Text);  // the toolkit's own again
}

}  // namespace
}  // namespace grimsell::ui
