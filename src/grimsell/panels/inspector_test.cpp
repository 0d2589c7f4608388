// The inspector: which cards show for each kind of pick, the parts card and the several-rooms
// block, and the frame's requests carried out in their fixed order.
#include "grimsell/panels/inspector.hpp"
#include "app/words.hpp"
#include "grimsell/panels/cards_test_util.hpp"
#include "grimsell/shared/cut_out_words.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/window/inspector_frame.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using test_cards::drawn_room;

// Two drawn rooms side by side, Den (20'0 by 10'0) to the left of Study (10'0 by 10'0).
job::Job inspector_test_pair() {
  job::Job job;
  job.drawn = std::vector{
      drawn_room("A", "Den", {{"0'0", "0'0"}, {"20'0", "0'0"}, {"20'0", "10'0"}, {"0'0", "10'0"}}),
      drawn_room("B", "Study",
                 {{"20'0", "0'0"}, {"30'0", "0'0"}, {"30'0", "10'0"}, {"20'0", "10'0"}})};
  return job;
}

noted::NoteAsk inspector_test_vent(std::string room) {
  return noted::NoteAsk{noted::NoteAsk::Edit{std::move(room), {noted::RoomEdit::AddVent{}}}};
}

struct Inspector : test_cards::CardFrames {
  inspect::Shown shown = inspect::Shown::Nothing;
  Inspector() {
    display_height = 1200;
    draw = [this] {
      if (!v) return;
      begin_corner_panel("properties", 340, 1200);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      shown = window::panel(*v, kit);
      ImGui::End();
    };
  }
  std::vector<std::string> steps() const {
    std::vector<std::string> names;
    for (const auto& step : v->editor->undo_steps) names.push_back(step.name);
    return names;
  }
  void pick(std::vector<std::string> ids) { v->selection.set(ids); }
  void carry(inspect::Asks asks) { window::carry_out(*v, nullptr, std::move(asks)); }
};

// ---- The edits ----

// The rename comes before the notes (their step names the room by its new name), the name being
// typed is kept, a window ask without a window pick is dropped, and the Merge refusal, after the
// flight's wordless one, stays on the message line.
TEST_F(Inspector, OneFrameOfRequestsIsCarriedOutInItsOrder) {
  open_job(inspector_test_pair());
  pick({"A"});
  inspect::Asks asks;
  asks.parts = inspect::PartsAsk{inspect::PartsAsk::Done{}};
  asks.flight = FlightAsk{FlightAsk::SetStyle{job::StairStyle::hollywood}};
  asks.action = RoomAsk::Merge;
  asks.notes = {inspector_test_vent("A"), inspector_test_vent("A")};
  asks.window = openings::WindowAsk{openings::WindowAsk::Delete{}};
  asks.live = RoomNaming{"B", "Stu"};
  asks.rename = RoomNaming{"A", "Lounge"};
  v->message = "before";
  carry(std::move(asks));
  EXPECT_EQ(steps(),
            (std::vector<std::string>{"rename Den", "details on Lounge", "details on Lounge"}));
  EXPECT_EQ(v->rename_pending, std::optional<RoomNaming>(RoomNaming{"B", "Stu"}));
  EXPECT_EQ(v->message, refusal(plan::Refused::SelectTwoOrMore)) << "Merge with one room";
  EXPECT_TRUE(v->message);
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{"A"});
}

// The first refused note ask stops the rest of the notes; the door's extras still go, each in
// order, and the last of them decides the message line.
TEST_F(Inspector, ARefusedNoteAskStopsTheRestWhileDoorExtrasGoOn) {
  using E = openings::ExtAsk;
  const struct {
    const char* what;
    std::vector<E> extras;
    std::vector<std::string> steps;
    bool refused_shown;
  } cases[] = {
      {"notes alone", {}, {}, true},
      {"with two extras",
       {E{E::Exterior{false}}, E{E::Kind{job::DoorKind::doorwall}}},
       {"exterior on Living", "door kind on Living"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open_sample("2026-10-02_main-floor");
    v->door_pick = DoorPick::of(v->editor->plan.groups, 0, 0, 0);
    ASSERT_TRUE(v->door_pick);
    inspect::Asks asks;
    asks.notes = {inspector_test_vent("Nowhere"), inspector_test_vent("Living")};
    asks.extras = c.extras;
    carry(std::move(asks));
    EXPECT_EQ(steps(), c.steps);
    if (c.refused_shown)
      EXPECT_EQ(v->message, refusal(plan::Refused::NotMovable));
    else
      EXPECT_FALSE(v->message);
  }
}

// A request whose pick was cleared or is gone from the plan changes nothing and says nothing.
TEST_F(Inspector, ARequestWhosePickIsGoneIsDropped) {
  open_sample("2026-10-02_main-floor");
  const std::optional<DoorPick> door = DoorPick::of(v->editor->plan.groups, 0, 0, 1);
  ASSERT_TRUE(door);
  DoorPick gone = *door;
  gone.index = 99;
  using Asks = inspect::Asks;
  const struct {
    const char* what;
    std::optional<DoorPick> pick;
    void (*fill)(Asks&);
  } cases[] = {
      {"window width, no window picked", door,
       [](Asks& a) {
         a.window = openings::WindowAsk{openings::WindowAsk::Width{units::Length{480}}};
       }},
      {"furniture turn, no piece picked", std::nullopt,
       [](Asks& a) { a.furniture = furnish::FurnitureAsk{furnish::FurnitureAsk::Turn{}}; }},
      {"heights, no door picked", std::nullopt,
       [](Asks& a) { a.heights = openings::HeightAsk{openings::HeightAsk::Molding{"T-mold"}}; }},
      {"a code for a door gone", gone, [](Asks& a) { a.door = DoorAsk{DoorAsk::Code{"CER"}}; }},
      {"extras for a door gone", gone,
       [](Asks& a) { a.extras = {openings::ExtAsk{openings::ExtAsk::Exterior{true}}}; }},
      {"a carpet edge for a door gone", gone,
       [](Asks& a) { a.door = DoorAsk{DoorAsk::UseEdge{"A"}}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    v->door_pick = c.pick;
    v->message = "before";
    Asks asks;
    c.fill(asks);
    carry(std::move(asks));
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(v->message, std::optional<std::string>("before"));
  }
}

// A door picked from the room card's list clears the rooms, the window and the door's typing,
// and leaves the furniture and leftover wall picks as they were.
TEST_F(Inspector, ANewDoorPickLeavesFurnitureAndLeftoverPicksSet) {
  open_sample("2026-10-02_main-floor");
  const std::optional<DoorPick> door = DoorPick::of(v->editor->plan.groups, 0, 0, 1);
  ASSERT_TRUE(door);
  pick({"Living"});
  v->window_pick = plan::windows::WindowRef{"Living", 0, {}, false};
  v->furniture_pick = plan::furniture::FurnitureRef{"D1", 0, true};
  v->leftover_pick = plan::leftover::Leftover{};
  v->door_typed = "3'";
  inspect::Asks asks;
  asks.new_door = door;
  carry(std::move(asks));
  EXPECT_EQ(v->door_pick, door);
  EXPECT_TRUE(v->selection.ids().empty());
  EXPECT_FALSE(v->window_pick);
  EXPECT_FALSE(v->door_typed);
  EXPECT_TRUE(v->furniture_pick);
  EXPECT_TRUE(v->leftover_pick);
}

// ---- The frame ----

TEST_F(Inspector, AJobThatCantBeEditedShowsItsProblemsAlone) {
  const struct {
    std::vector<std::string> problems;
    const char* words;
  } cases[] = {
      {{}, "0 problems stop the plan. They're listed in the plan pane."},
      {{"One."}, "1 problem stops the plan. It's shown in the plan pane."},
      {{"One.", "Two."}, "2 problems stop the plan. They're listed in the plan pane."},
  };
  for (const auto& c : cases) {
    open_sample("2026-10-02_main-floor");
    pick({"Living"});
    v->editor.reset();
    v->problems = c.problems;
    frame();
    EXPECT_EQ(shown, inspect::Shown::Problems);
    EXPECT_TRUE(find(ui::Role::Heading, "Problems"));
    EXPECT_TRUE(find(ui::Role::Text, c.words)) << c.words;
  }
}

// With nothing picked the first pick set and found shows: furniture before a window, a flight
// when the picked door is gone.
TEST_F(Inspector, WithNoRoomPickedTheFirstFoundPickShows) {
  open_sample("2026-11-09_two-floors");
  const auto lr = plan::pick::room_of(v->editor->plan, "LR");
  ASSERT_TRUE(lr);
  const plan::RoomShape& room = v->editor->plan.groups[lr->first].rooms[lr->second];
  const auto [lo, hi] = std::ranges::minmax(room.outline, {}, &plan::View::x);
  const auto [low, high] = std::ranges::minmax(room.outline, {}, &plan::View::y);
  const auto sofa =
      v->editor->add_furniture(lr->first, lr->second, {(lo.x + hi.x) / 2, (low.y + high.y) / 2},
                               "Sofa", units::Length{1152}, units::Length{576});
  ASSERT_TRUE(sofa);
  v->window_pick = plan::windows::WindowRef{"LR", 0, {}, true};
  frame();
  EXPECT_EQ(shown, inspect::Shown::Window);
  v->furniture_pick = *sofa;
  frame();
  EXPECT_EQ(shown, inspect::Shown::Furniture) << "furniture before the window";

  open_sample("2026-09-22_stairs-hall");
  ASSERT_FALSE(v->editor->solved.flights.empty());
  v->door_pick = DoorPick{"HALL", "HALL", 99, 0, true, false};
  frame();
  EXPECT_EQ(shown, inspect::Shown::Nothing);
  v->flight_pick = v->editor->solved.flights.front().id;
  frame();
  EXPECT_EQ(shown, inspect::Shown::Flight) << "the gone door falls through to the flight";
}

TEST_F(Inspector, ThreeRoomsPickedShowTheirTotalRowsAndCommands) {
  open_sample("2026-10-02_main-floor");
  pick({"Living", "Dining", "Den"});
  frame();
  frame();
  EXPECT_EQ(shown, inspect::Shown::Rooms);
  const plan::Plan& plan = v->editor->plan;
  EXPECT_TRUE(find(ui::Role::Text, app::jobs::ui_title(plan::pick::selection_total(
                                       plan, v->selection.rooms(plan)))));
  EXPECT_TRUE(find(ui::Role::Heading, "Selected"));
  for (const char* room : {"Living", "Dining", "Den"}) EXPECT_TRUE(find(ui::Role::Text, room));
  const ui::Drawn* merge = find(ui::Role::Button, "Merge");
  ASSERT_TRUE(merge);
  EXPECT_FALSE(merge->state.disabled);
  EXPECT_EQ(tip_of("Merge"),
            "Join the picked rooms into one: touching, or through a door\u00A0(Ctrl+M)");
  const ui::Drawn* cut = find(ui::Role::Button, "Cut out");
  ASSERT_TRUE(cut);
  EXPECT_TRUE(cut->state.disabled);
  EXPECT_EQ(tip_of("Cut out"),
            "Pick just two rooms, one over the other, first. Hold Alt as you "
            "drag to place a room over another.");
  EXPECT_TRUE(find(ui::Role::Text, "Drag any of them to move them all."));
}

// With two rooms picked, Cut out warns about the measured shape only when the larger room's
// shape comes from measured numbers.
TEST_F(Inspector, TwoRoomsPickedTheCutOutTipFollowsTheLargerRoom) {
  open_sample("2026-06-22_whole-house");
  pick({"DR", "LR"});
  frame();
  frame();
  EXPECT_EQ(tip_of("Cut out"),
            "Cut the smaller room out of the bigger one; the smaller stays. The bigger one then "
            "keeps its shape as you drew it, not from its measured numbers. Hold Alt as you drag "
            "to place a room over another.");
  const ui::Drawn* cut = find(ui::Role::Button, "Cut out");
  ASSERT_TRUE(cut);
  EXPECT_FALSE(cut->state.disabled);

  // The main floor's rooms were drawn.
  open_sample("2026-10-02_main-floor");
  pick({"Dining", "Living"});
  frame();
  frame();
  EXPECT_EQ(tip_of("Cut out"), shared::cut_out_says());
}

// The parts card shows alone above an empty panel; Unmerge picks the former parts, Done closes
// the parts and drops picks of rooms no longer on the plan.
TEST_F(Inspector, ThePartsCardUnmergesOrClosesTheParts) {
  const auto open_parts = [this] {
    open_job(inspector_test_pair());
    const auto merged = v->editor->link_merge({"A", "B"});
    EXPECT_TRUE(merged);
    EXPECT_FALSE(v->editor->edit_parts(merged.value_or("")));
    EXPECT_TRUE(v->editor->plan.open_merge);
    return merged.value_or("");
  };
  const std::string merge = open_parts();
  frame();
  frame();
  EXPECT_EQ(shown, inspect::Shown::Nothing);
  EXPECT_TRUE(find(ui::Role::Text, "Editing the parts of Den"));
  EXPECT_TRUE(find(ui::Role::Text,
                   "Pick a part and resize it as before. The dashed line is the merged outline."));
  click("Unmerge");
  ASSERT_EQ(steps().size(), 2u);
  EXPECT_TRUE(steps().back().starts_with("unmerge ")) << steps().back();
  EXPECT_EQ(v->selection.ids(), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(v->editor->job.merge_index(merge));

  open_parts();
  pick({"A"});
  frame();
  frame();
  EXPECT_EQ(shown, inspect::Shown::Room);
  click("Done");
  EXPECT_FALSE(v->editor->plan.open_merge);
  EXPECT_TRUE(v->selection.ids().empty()) << "the part is no room of the plan now";
}

}  // namespace
}  // namespace grimsell
