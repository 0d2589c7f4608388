// The window card as the Properties column shows it for a picked window of a sample job: its rows
// and buttons, each request carried out as one undo step of the real editor (or a pick, or a
// refusal on the message line), a locked room's window, and the distance from the corner at the
// ends of the range.
#include "grimsell/panels/window_card.hpp"
#include "grimsell/window/inspector_frame.hpp"

#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

// The two-floors sample's window, its first window of the Living room picked, the inspector
// drawn in a panel of its own each frame.
struct WindowCard : ::testing::Test, test_samples::WindowFrames {
  // Whether the last drawn frame showed the window card; none until the panel has been drawn once.
  std::optional<bool> drew;
  WindowCard() {
    open_sample("2026-11-09_two-floors");
    draw = [this] {
      if (!v) return;
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      begin_corner_panel("properties", 320, 700);
      drew = window::panel(*v, kit) == inspect::Shown::Window;
      ImGui::End();
    };
    // The pick is the plan's own reference, found through shape, not the one built by hand. If the
    // sample has no such window nothing is picked. It is set before the frame so that the first
    // test can look at the card at once.
    if (const plan::windows::WindowShape* w = shape(first_ref())) v->window_pick = w->at;
    frame();
  }
  plan::Editor& editor() const { return *v->editor; }
  plan::windows::WindowRef first_ref() const { return {"LR", 0, {}, true}; }
  // The plan's window of that reference, none when it isn't there.
  const plan::windows::WindowShape* shape(const plan::windows::WindowRef& at) const {
    // The pointer reaches into the editor's plan, which an edit may rebuild. Tests that edit
    // therefore copy the shape first and ask for it again afterwards.
    for (const plan::Group& g : editor().plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        for (const plan::windows::WindowShape& w : r.windows)
          if (w.at.same(at)) return &w;
    return nullptr;
  }
  std::size_t steps() const { return editor().undo_steps.size(); }
  std::string last_step() const {
    return editor().undo_steps.empty() ? "" : editor().undo_steps.back().name;
  }
  // The value shown on the fact row of this label, as the recorder noted it after the label.
  std::string fact(std::string_view label) const {
    // A label and its value are two neighbouring Text entries, so the loop stops one short of the
    // end and a label with nothing after it is never read past the list.
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
      if (drawn[i].role == ui::Role::Text && drawn[i].label == label &&
          drawn[i + 1].role == ui::Role::Text)
        return drawn[i + 1].label;
    return "no fact";
  }
  // The tip given to the field of this name.
  std::string field_tip(std::string_view name) const {
    const ui::Drawn* field = find(ui::Role::Field, name);
    if (field == nullptr) return "no field";
    // Tips are recorded apart from the fields, so the two are matched by having the same
    // rectangle.
    for (const ui::Drawn& t : tips)
      if (t.rect == field->rect) return t.label;
    return "no tip";
  }
  // A failed ASSERT leaves only this helper, not the test that called it; the test is marked
  // failed and goes on.
  void retype(std::string_view name, std::string_view text) {
    ASSERT_TRUE(type_over(name, text)) << name;
  }
};

TEST_F(WindowCard, APickedWindowShowsItsRowsAndButtonsAndNothingElseDoes) {
  const plan::windows::WindowShape* w = shape(first_ref());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(drew, true);
  EXPECT_NE(find(ui::Role::Heading, "Window"), nullptr);
  EXPECT_NE(find(ui::Role::Text, "Drawn only: a window changes no SF, perimeter, seam or cut."),
            nullptr);
  for (const char* row : {"Width", "From corner"})
    EXPECT_NE(find(ui::Role::Field, row), nullptr) << row;
  EXPECT_EQ(fact("Wall"), w->wall_len.fmt_inch());
  EXPECT_EQ(tip_of("Room: Living room"), "Pick the room this window is in");
  // The key is joined to the tip by a no-break space, so an ordinary space here would not match.
  EXPECT_EQ(tip_of("Delete window"), "Delete this window\u00A0(Delete)");
  EXPECT_EQ(field_tip("Width"), "The window's width, yours: type it, or drag its ends on the plan");

  struct Case {
    const char* what;
    bool window;
    bool room;
  };
  // Each row must hide the card for its own reason: no pick at all, a picked room that takes the
  // column over, or a reference with index 9 that finds no window in the plan.
  for (const Case c :
       {Case{"no window picked", false, false}, Case{"a room picked too", true, true},
        Case{"a window no longer there", true, false}}) {
    SCOPED_TRACE(c.what);
    v->window_pick.reset();
    if (c.window) v->window_pick = c.room ? w->at : plan::windows::WindowRef{"LR", 9, {}, true};
    if (c.room) v->selection.set(std::vector<std::string>{"DR"});
    frame();
    EXPECT_EQ(drew, false);
    EXPECT_EQ(find(ui::Role::Heading, "Window"), nullptr);
    // The room's pick is dropped so that it can't be what hides the card in the next case; the
    // window's pick is reset at the top of the loop.
    v->selection.clear();
  }
}

TEST_F(WindowCard, ATypedRowIsOneUndoStepInTheFrameOfItsCommitAndARefusalGoesToTheMessageLine) {
  struct Case {
    const char* row;
    const char* text;
    std::optional<units::Length> width, from;  // none: as it was, or moved with the width
    std::optional<plan::Refused> refused;
  };
  // The cases run in order on one editor, so each starts from what the one before left. A foot is
  // 192 units and an inch 16: "5" is 960, and "2'0 1/2" is 384 + 8 = 392. A width of 40 feet is
  // refused.
  const Case cases[] = {
      {"Width", "5", units::Length{5 * 192}, std::nullopt, std::nullopt},
      {"From corner", "2'0 1/2", std::nullopt, units::Length{2 * 192 + 8}, std::nullopt},
      {"Width", "40", std::nullopt, std::nullopt, plan::Refused::WindowDoesntFit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << " " << c.text);
    const plan::windows::WindowShape before = *shape(first_ref());
    const std::size_t steps_before = steps();
    // An old message is planted so that the checks below prove something: a commit that works must
    // clear it, and a refusal must replace it.
    v->message = "An old sentence.";
    retype(c.row, c.text);
    // Typing alone changes nothing in the job; the step comes only with Enter.
    EXPECT_EQ(steps(), steps_before);
    press(ui::Key::Enter);
    frame();
    frame();
    const plan::windows::WindowShape* after = shape(first_ref());
    ASSERT_NE(after, nullptr);
    // Where the case names no width, the old one is expected, which covers both the row that moves
    // the window and the refused width.
    EXPECT_EQ(after->width, c.width.value_or(before.width));
    // A new width keeps the window's middle, so only a refusal keeps its distance too.
    if (c.from || c.refused) {
      EXPECT_EQ(openings::window_from_corner(*after),
                c.from.value_or(openings::window_from_corner(before)));
    }
    if (c.refused) {
      EXPECT_EQ(steps(), steps_before);
      EXPECT_EQ(v->message, refusal(*c.refused));
    } else {
      EXPECT_EQ(steps(), steps_before + 1);
      EXPECT_EQ(last_step(), "window on " + editor().room_word("LR"));
      EXPECT_EQ(v->message, std::nullopt);
    }
    EXPECT_EQ(v->window_pick, first_ref()) << "the window stays picked";
  }
}

TEST_F(WindowCard, TheRoomButtonPicksTheRoomAndDeleteTakesTheWindowOutAsOneStep) {
  click("Room: Living room");
  frame();
  // Picking the room gives up the window's pick, so the inspector no longer shows this card.
  EXPECT_EQ(v->window_pick, std::nullopt);
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{"LR"});
  EXPECT_EQ(drew, false);

  // The card needs a picked window and no picked room, so both are set back before the delete
  // half.
  v->selection.clear();
  v->window_pick = first_ref();
  // The count is read from the job's drawn room, not from the plan's shapes, so the test sees the
  // delete reach the data the editor keeps.
  const std::size_t windows = editor().job.drawn->at(0).windows->size();
  const std::size_t before = steps();
  frame();
  click("Delete window");
  frame();
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(last_step(), "delete window on " + editor().room_word("LR"));
  EXPECT_EQ(editor().job.drawn->at(0).windows->size(), windows - 1);
  EXPECT_EQ(v->window_pick, std::nullopt);
}

TEST_F(WindowCard, ALockedRoomsWindowShowsFactsStillPicksItsRoomAndIsNotDeleted) {
  const plan::windows::WindowShape w = *shape(first_ref());
  // The room is selected for the lock to act on, then let go, because a selected room would keep
  // the window's card from showing.
  v->selection.set(std::vector<std::string>{"LR"});
  v->lock(true);
  v->selection.clear();
  v->window_pick = first_ref();
  frame();
  // The same label is now a fact, not a field, so its value is read as text.
  EXPECT_EQ(find(ui::Role::Field, "Width"), nullptr);
  EXPECT_EQ(fact("Width"), w.width_text());
  EXPECT_EQ(fact("From corner"), openings::window_from_corner(w).fmt_sheet());
  EXPECT_EQ(tip_of("From corner"),
            "Living room is locked: pick the room and press L to unlock it.");
  const std::size_t before = steps();
  // The button still sends its request when the room is locked. The editor refuses it, so no step
  // is added, the window stays, and the reason goes to the message line.
  click("Delete window");
  frame();
  EXPECT_EQ(steps(), before);
  EXPECT_NE(shape(first_ref()), nullptr);
  EXPECT_EQ(v->message, refusal(plan::Refused::Locked));
  // The window is picked again so that the room button is tried from a known state, whatever the
  // refused delete did to the pick.
  v->window_pick = first_ref();
  frame();
  click("Room: Living room");
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{"LR"});
}

TEST_F(WindowCard, ARoomNameIsShownWholeOnItsButtonAndNeverReadAsAnIdOrAFormat) {
  // Each piece would be lost or misread somewhere: ImGui hides a label's text from "##" on, "{}"
  // is a placeholder to fmt, and "%s" is one to printf.
  const std::string name = "Den ##2 {} %s";
  ASSERT_TRUE(editor().rename_room("LR", name).has_value());
  v->window_pick = first_ref();
  frame();
  ASSERT_NE(find(ui::Role::Button, "Room: " + name), nullptr);
  click("Room: " + name);
  // The rename changed the name only; the pick still goes by the room's id.
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{"LR"});
}

TEST(WindowFromCorner, TheShiftIsAddedAndHeldAtTheEndsOfTheRange) {
  constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t from, shift, want;
  };
  // The first two are plain sums. The next two would pass an end by one and are held there: top -
  // 1 + 2 gives top, and bottom + 1 - 2 gives bottom. In the last, the opposite ends cancel to -1
  // with nothing held.
  const Case cases[] = {
      {48, 0, 48}, {48, 192, 240}, {top - 1, 2, top}, {bottom + 1, -2, bottom}, {top, bottom, -1},
  };
  for (const Case& c : cases) {
    plan::windows::WindowShape w;
    w.from = units::Length{c.from};
    w.at.shift = units::Length{c.shift};
    EXPECT_EQ(openings::window_from_corner(w).v, c.want) << c.from << " " << c.shift;
  }
}

}  // namespace
}  // namespace grimsell
