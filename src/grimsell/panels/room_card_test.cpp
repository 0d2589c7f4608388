// The picked room's card: its door rows and what a click on one picks, the parts of a merge
// without the merged room's joists and notes, the split facts above or in the fold, the fold
// kept open from one pick to the next, the stairs cards, the two-line assumptions, and the
// request each of its controls puts into the frame's asks.
#include "grimsell/panels/room_card.hpp"
#include "grimsell/panels/inspector.hpp"
#include "grimsell/panels/room_card_rules.hpp"

#include "grimsell/canvas/records.hpp"
#include "grimsell/panels/cards_test_util.hpp"
#include "grimsell/panels/floor_codes.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/memory.hpp"
#include "job/merge.hpp"
#include "plan/edit/al_edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/floor_test_util.hpp"
#include "plan/edit/pick.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace grimsell {
namespace {

using test_cards::drawn_room;

constexpr std::string_view room_card_test_ellipsis = "\u2026";

// The card of the room picked by id, drawn in a tall Properties column each frame; the asks of
// the last frame are kept for the test to read.
struct RoomCard : test_cards::CardFrames {
  inspect::Asks asks;
  std::optional<RoomNaming> renamed;  // the last rename asked in any frame
  std::string picked;

  RoomCard() {
    display_height = 2400;
    draw = [this] {
      // A frame drawn before a job is open draws no panel and leaves asks as they were.
      if (!v || !v->editor) return;
      begin_corner_panel("properties", 340, 2400);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      // Emptied before the card is drawn, so asks holds what the latest frame asked for and
      // nothing from the frames before it.
      asks = {};
      // The room is looked up by id in each frame, because its group and room indexes belong to
      // the plan as it is now. An id that isn't in the plan leaves the panel without a card and
      // asks empty.
      if (const auto at = plan::pick::room_of(v->editor->plan, picked))
        window::room_card(*v, kit, at->first, at->second, asks);
      // A rename would be lost when the next frame empties asks, so it is kept here. Nothing
      // resets it, so an empty `renamed` means no frame of the test has asked for one.
      if (asks.rename) renamed = asks.rename;
      ImGui::End();
    };
  }
  // Picks the room in the window, as a click on the plan does, and draws two frames.
  void pick(std::string id) {
    picked = std::move(id);
    // The card is drawn for `picked`, not for the selection; the selection is set beside it for
    // whatever reads the window's own state. That is why a test can clear the selection later and
    // still have the card on screen.
    v->selection.set(std::vector<std::string>{picked});
    frame();
    frame();
  }
  void open_fold(std::string_view heading) {
    const ui::Drawn* fold = find(ui::Role::Heading, heading);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's next
    // checks still run.
    ASSERT_NE(fold, nullptr) << heading;
    // Clicked only while folded: a click on an open fold would close it, so the helper can be
    // called whichever way the fold stands.
    if (!fold->state.selected) click(heading);
    frame();
  }
  bool shows(std::string_view words) const { return find(words) != nullptr; }
  float top_of(ui::Role role, std::string_view name) const {
    const ui::Drawn* d = find(role, name);
    // EXPECT and a fallback of 0, because ASSERT can't be used in a function that returns a value.
    EXPECT_NE(d, nullptr) << name;
    return d ? d->rect.min.y : 0.0f;
  }
  // The tip given to this control, found by its rectangle.
  std::string tip_at(const ui::Drawn& control) const {
    // A tip carries no name of its control, so the two are matched by having exactly the same
    // rectangle.
    for (const ui::Drawn& t : tips)
      if (t.rect == control.rect) return t.label;
    return "no tip";
  }
};

job::DrawnRoom room_card_square(std::string id, std::string name, const char* left,
                                const char* right) {
  // Ten feet deep, with the corners going round from the left one at 0'0. Two calls give
  // neighbours: spans of 0'0 to 10'0 and 10'0 to 20'0 share an edge, while a second span from 10'4
  // leaves four inches for a wall.
  return drawn_room(std::move(id), std::move(name),
                    {{left, "0'0"}, {right, "0'0"}, {right, "10'0"}, {left, "10'0"}});
}

TEST(RoomCardRules, WordsOfTheDoorRowsTheStairsFoldAndCutHole) {
  EXPECT_EQ(inspect::door_label(1, std::nullopt), "Door 1");
  EXPECT_EQ(inspect::door_label(2, "VP"), "Door 2, to " + beyond_words("VP"));
  // A code is words in the label, never a template.
  EXPECT_EQ(inspect::door_label(3, "{} %s ##"), "Door 3, to " + beyond_words("{} %s ##"));
  EXPECT_EQ(inspect::onto_door_label(2, "{} Hall"), "Door 2 of {} Hall");
  // Empty text and text of blanks alone both drop the second sentence. Outer blanks are trimmed
  // and inner ones stay, and braces in the text come out as they were typed because it is an
  // argument to the format, not part of it.
  const struct {
    const char* measured_by;
    const char* said;
  } drawn[] = {
      {"", "Drawn by you."},
      {" \t ", "Drawn by you."},
      {"  Ann Lee ", "Drawn by you. Measured by Ann Lee."},
      {"{} %n", "Drawn by you. Measured by {} %n."},
  };
  for (const auto& c : drawn) EXPECT_EQ(inspect::drawn_by_words(c.measured_by), c.said);

  const inspect::HoleButton off = inspect::hole_button(hole::Off{"Pick one room first."});
  EXPECT_FALSE(off.enabled);
  EXPECT_EQ(off.tip, "Pick one room first.");
  EXPECT_EQ(inspect::hole_button(hole::Cut{"H1"}).tip,
            "Cut this shape out of the room under it, as a hole");
  EXPECT_TRUE(inspect::hole_button(hole::Ready{}).enabled);
}

TEST(RoomCardRules, APickRowsLabelWrapsBesideItsValueUntilItTakesThreeLines) {
  EXPECT_EQ(inspect::pick_row_wrap(300, 40), 220);
  EXPECT_EQ(inspect::pick_row_wrap(100, 60), 40) << "never narrower than 40";
  // One line: 17 + 8 is 25, raised to 34. Two lines: 34 + 8 is 42, already above the least. Three
  // lines: 51 + 17 + 12 is 80, now with the value's height counted in.
  EXPECT_EQ(inspect::pick_row_high(1, 17, 17), 34) << "at least 34";
  EXPECT_EQ(inspect::pick_row_high(2, 34, 17), 42);
  EXPECT_EQ(inspect::pick_row_high(3, 51, 17), 80) << "label and value stacked";
}

TEST_F(RoomCard, DoorsAreRowsThatPickTheirDoor) {
  job::Job bare;
  bare.drawn = std::vector{test_cards::notched_room("D1", "Den")};
  const std::string no_doors = "No doors. The Door tool (D): click a wall to add one.";
  // The rows are listed in the order of the room's openings, so a row's place in the list is also
  // the index of its door; `click` is used as both.
  const struct {
    const char* what;
    const char* sample;  // none: the bare job
    const char* room;
    std::optional<std::string> first_to;  // put past the first door, as the plan would say it
    std::vector<std::pair<std::string, std::string>> rows;  // label, value
    std::size_t click;
  } cases[] = {
      {"no openings", nullptr, "D1", std::nullopt, {}, 0},
      {"the first door goes to hardwood",
       "2026-10-02_main-floor",
       "Living",
       "H/W",
       {{"Door 1, to " + beyond_words("H/W"), "3'0"},
        {"Door 2, to " + beyond_words("VP"), "3'0"},
        {"Door 3", "6'0"}},
       0},
      {"a far side code long enough to take three lines",
       "2026-10-02_main-floor",
       "Den",
       std::string(90, 'W'),
       {{"Door 1, to " + beyond_words(std::string(90, 'W')), "2'8"}},
       0},
      {"measured doors, one assumed",
       "2026-06-22_whole-house",
       "DR",
       std::nullopt,
       {{"Door 1", "3'0"}, {"Door 2, to " + beyond_words("VP"), "3'0 (none measured)"}},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.sample)
      open_sample(c.sample);
    else
      open_job(bare);
    // Taken after the job is opened, since the indexes hold for that plan, and used again below to
    // build the expected door.
    const auto at = plan::pick::room_of(v->editor->plan, c.room);
    ASSERT_TRUE(at);
    // Written straight into the plan, and before pick draws the card, so the far side can be a
    // code the sample itself doesn't hold, such as the 90 letters that force a tall label.
    if (c.first_to) v->editor->plan.groups[at->first].rooms[at->second].openings[0].to = c.first_to;
    pick(c.room);
    ASSERT_NE(find(ui::Role::Heading, "Doors"), nullptr);
    // The sentence about having no doors stands exactly when there are no rows, so a card with
    // both or with neither fails.
    EXPECT_EQ(shows(no_doors), c.rows.empty());
    for (const auto& [label, value] : c.rows) {
      const ui::Drawn* row = find(ui::Role::Button, label);
      ASSERT_NE(row, nullptr) << label;
      EXPECT_EQ(tip_at(*row), "Pick this door, to see or change it");
      EXPECT_GE(row->rect.size.y, 34.0f);
      // A label of three lines or more stacks over its value: taller than the three lines
      // beside it would be.
      if (label.size() > 60) {
        EXPECT_GT(row->rect.size.y, 64.0f);
      }
    }
    if (c.rows.empty()) {
      EXPECT_EQ(find(ui::Role::Button, "Door 1"), nullptr);
      // With no rows there is nothing to hover or click.
      continue;
    }
    EXPECT_FALSE(asks.new_door);
    const ui::Drawn& first = *find(ui::Role::Button, c.rows.front().first);
    // Rests the pointer on the middle of the first row without pressing, to tell what a hover does
    // from what a click does.
    move({first.rect.min.x + first.rect.size.x / 2, first.rect.min.y + first.rect.size.y / 2});
    frame();
    EXPECT_EQ(ui::cursor_set(), ui::Cursor::PointingHand);
    EXPECT_FALSE(asks.new_door) << "a row picks on a click, not a hover";
    click(c.rows[c.click].first);
    // Built from the same group, room and opening indexes the row stands for. The last case clicks
    // its second row, so a card that sent its first door for every row would fail.
    const std::optional<DoorPick> want =
        DoorPick::of(v->editor->plan.groups, at->first, at->second, c.click);
    ASSERT_TRUE(want);
    EXPECT_EQ(asks.new_door, want);
    EXPECT_FALSE(asks.room);
  }
}

// A door cut in a neighbour's wall belongs to the neighbour, yet the room's Less doors takes it
// off too: the card lists it under the door's own room and number, and a click picks it there.
TEST_F(RoomCard, DoorsOfOtherRoomsThatLessDoorsTakesOffAreRowsToo) {
  job::Job pair;
  // The Kitchen ends at 10'0 and the Pantry starts at 10'4. The one door is cut in the Kitchen's
  // wall on that side, so the Pantry has a doorway onto it but no door of its own.
  pair.drawn = std::vector{room_card_square("A", "Kitchen", "0'0", "10'0"),
                           room_card_square("B", "Pantry", "10'4", "20'4")};
  (*pair.drawn)[0].doors =
      std::vector<job::DrawnDoor>{{.wall = 1, .from_corner = "2'0", .width = "3'0"}};
  const std::string no_doors = "No doors. The Door tool (D): click a wall to add one.";
  const std::string how =
      "Less doors takes these off too: they're cut in the next room's wall and open onto this one.";
  // The same Kitchen door is looked at from both sides: the Pantry lists it as "Door 1 of
  // Kitchen", the Kitchen as plain "Door 1" without the sentence about other rooms. The Den has
  // both sorts, its own door first.
  const struct {
    const char* what;
    const char* sample;  // none: the two rooms a wall apart
    const char* room;
    std::vector<std::string> rows;  // in order
    const char* owner;              // the room of the last row's door
    std::size_t opening;            // and its index there
    bool others = true;             // some of the rows are other rooms' doors
  } cases[] = {
      {"no door of its own", nullptr, "B", {"Door 1 of Kitchen"}, "A", 0},
      {"the door is the room's own", nullptr, "A", {"Door 1"}, "A", 0, false},
      {"the Den, with the Living room's doorwall and the closet's door",
       "2026-10-02_main-floor",
       "Den",
       {"Door 1", "Door 3 of Living", "Door 1 of Coat closet"},
       "Coat",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.sample)
      open_sample(c.sample);
    else
      open_job(pair);
    pick(c.room);
    // A room whose only doorway is a neighbour's door must not say it has no doors, since it does
    // list a row.
    EXPECT_FALSE(shows(no_doors));
    EXPECT_EQ(shows(how), c.others);
    // Each row has to start lower than the one before it, which checks the order as well as the
    // presence of the rows.
    float above = 0.0f;
    for (const std::string& label : c.rows) {
      const ui::Drawn* row = find(ui::Role::Button, label);
      ASSERT_NE(row, nullptr) << label;
      EXPECT_GT(row->rect.min.y, above) << label << " in its place";
      above = row->rect.min.y;
    }
    click(c.rows.back());
    // The expected pick uses the indexes of the room that owns the door. A card that sent the
    // shown room's indexes with the neighbour's door number would fail here.
    const auto owner = plan::pick::room_of(v->editor->plan, c.owner);
    ASSERT_TRUE(owner);
    EXPECT_EQ(asks.new_door,
              DoorPick::of(v->editor->plan.groups, owner->first, owner->second, c.opening));
  }
}

TEST_F(RoomCard, APartOfAMergeShowsNeitherJoistsNorNotesAndTheMergedRoomBoth) {
  job::Job merged;
  merged.drawn = std::vector{room_card_square("D1", "Den", "0'0", "10'0"),
                             room_card_square("D2", "Hall", "10'0", "20'0")};
  merged.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  // The merged room and both parts get the same nailed floor, so when a part lacks the joists
  // question it isn't for want of a floor that calls for it.
  plan::testing::lay_hard(merged, {"M1", "D1", "D2"}, job::joists::Install::nail_down);
  open_job(merged);
  const std::string joists = "Which way do the joists run?";

  pick("M1");
  EXPECT_TRUE(shows(joists));
  EXPECT_NE(find(ui::Role::Heading, "Heat vents"), nullptr);
  EXPECT_NE(find(ui::Role::Heading, "Merged"), nullptr);

  // Opens the merge so that its parts can be picked by their own ids; a result that tests true
  // would stop the test here.
  ASSERT_FALSE(v->editor->edit_parts("M1"));
  for (const char* part : {"D1", "D2"}) {
    SCOPED_TRACE(part);
    pick(part);
    // The three checks after this look for things that are absent, and they would pass on an empty
    // panel too, as when the part's id isn't found in the plan.
    EXPECT_NE(find(ui::Role::Field, "Room name"), nullptr) << "the card is drawn";
    EXPECT_FALSE(shows(joists));
    EXPECT_EQ(find(ui::Role::Heading, "Heat vents"), nullptr);
    EXPECT_EQ(find(ui::Role::Heading, "Subfloor"), nullptr);
  }
}

TEST_F(RoomCard, SplitFactsSitAboveTheFoldWithTheSplitToolAndInItOtherwise) {
  // With the Split tool the facts show above the heading whether the fold is open or not. With
  // Select they show only inside the open fold, so the folded case expects no heading at all.
  const struct {
    Tool tool;
    bool open;
    bool shown;
    bool above;  // above the fold's heading
  } cases[] = {
      {Tool::Split, false, true, true},
      {Tool::Split, true, true, true},
      {Tool::Select, false, false, false},
      {Tool::Select, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "tool " << static_cast<int>(c.tool) << (c.open ? ", open" : ", folded"));
    // Whether a fold is open is remembered from one pick to the next, so without fresh memory an
    // open case would leave the following folded case open.
    ui::memory() = ui::Memory{};
    open_sample("2026-10-02_main-floor");
    v->tool = c.tool;
    pick("Den");
    if (c.open) open_fold("More about this room");
    const ui::Drawn* split = find(ui::Role::Heading, "Split in two");
    ASSERT_EQ(split != nullptr, c.shown);
    // The folded Select case ends here, having nothing left to place.
    if (!split) continue;
    const float fold = top_of(ui::Role::Heading, "More about this room");
    // y grows downwards, so a smaller y means higher in the panel.
    EXPECT_EQ(split->rect.min.y < fold, c.above);
    // Drawn once, with the splitting words only while splitting.
    std::size_t headings = 0;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Heading && d.label == "Split in two") ++headings;
    // The case to watch is the Split tool with the fold open, where the facts could be drawn both
    // above the fold and in it.
    EXPECT_EQ(headings, 1u);
    EXPECT_EQ(find(ui::Role::Button, "Cancel") != nullptr, c.tool == Tool::Split);
  }
}

TEST_F(RoomCard, TheFoldStaysOpenFromOneRoomToTheNextAndOntoStairs) {
  open_sample("2026-06-22_whole-house");
  pick("LR");
  const ui::Drawn* fold = find(ui::Role::Heading, "More about this room");
  ASSERT_NE(fold, nullptr);
  EXPECT_FALSE(fold->state.selected);
  EXPECT_EQ(tip_at(*fold), "Show more: where the room sits, Split and Cut hole");
  EXPECT_EQ(find(ui::Role::Heading, "Placement"), nullptr);
  open_fold("More about this room");
  EXPECT_NE(find(ui::Role::Heading, "Placement"), nullptr);
  EXPECT_EQ(tip_at(*find(ui::Role::Heading, "More about this room")), "Hide these details");

  pick("DR");
  ASSERT_NE(find(ui::Role::Heading, "More about this room"), nullptr);
  EXPECT_TRUE(find(ui::Role::Heading, "More about this room")->state.selected);
  EXPECT_NE(find(ui::Role::Heading, "Placement"), nullptr);
  // Stairs have a heading of their own for the fold, yet it comes up open because the state was
  // set on a room's card.
  pick("Stairs");
  ASSERT_NE(find(ui::Role::Heading, "More about this flight"), nullptr);
  EXPECT_TRUE(find(ui::Role::Heading, "More about this flight")->state.selected);
  EXPECT_NE(find(ui::Role::Heading, "Placement"), nullptr);

  // Closed on the stairs and then looked at on a room: the shared state has to carry back the
  // other way too.
  click("More about this flight");
  frame();
  pick("BR1");
  EXPECT_FALSE(find(ui::Role::Heading, "More about this room")->state.selected);
  EXPECT_EQ(find(ui::Role::Heading, "Placement"), nullptr);
}

TEST_F(RoomCard, StairsGetTheirOwnCard) {
  job::DrawnRoom stairs = drawn_room(
      "S1", "Back stairs", {{"0'0", "0'0"}, {"3'0", "0'0"}, {"3'0", "10'0"}, {"0'0", "10'0"}});
  stairs.flight = job::DrawnFlight{.steps = 12, .tread = "0'10", .riser = "0'7"};
  job::Job blank;
  // Three blanks, not an absent text: variant_of takes a flight with a measured-by text as drawn,
  // whatever the text says, while drawn_by_words trims the blanks to nothing and leaves out the
  // second sentence.
  blank.drawn = std::vector{stairs};
  (*blank.drawn)[0].measured_by = "   ";
  job::Job named = blank;
  (*named.drawn)[0].measured_by = " Ann ";

  const struct {
    const char* what;
    std::optional<job::Job> job;  // none: the whole-house sample's measured stairs
    const char* room;
    bool unsolved;  // the flight taken out of the solved ones
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  } cases[] = {
      {"drawn, measured by nobody",
       blank,
       "S1",
       false,
       {"Back stairs", "Stairs", "Drawn by you."},
       {"Doors", "Room name"}},
      {"drawn, measured by Ann",
       named,
       "S1",
       false,
       {"Back stairs", "Stairs", "Drawn by you. Measured by Ann."},
       {"Drawn by you."}},
      {"measured and solved",
       std::nullopt,
       "Stairs",
       false,
       {"Stairs"},
       {"Doors", "Drawn by you."}},
      {"measured, not among the solved flights",
       std::nullopt,
       "Stairs",
       true,
       {"Stairs \u00b7 13 steps"},
       {"Stairs", "Doors", "Drawn by you.", "Stairs SF"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui::memory() = ui::Memory{};
    if (c.job)
      open_job(*c.job);
    else
      open_sample("2026-06-22_whole-house");
    // Done before pick draws the card, so the stairs are still in the plan but have no solved
    // flight to show. The title is then expected to give the step count instead.
    if (c.unsolved) v->editor->solved.flights.clear();
    pick(c.room);
    EXPECT_EQ(find(ui::Role::Heading, "More about this room"), nullptr);
    open_fold("More about this flight");
    EXPECT_NE(find(ui::Role::Heading, "Placement"), nullptr);
    for (const std::string& s : c.shown) EXPECT_TRUE(shows(s)) << s;
    // Names match as a whole, not as a part: "Drawn by you." counts as hidden while "Drawn by you.
    // Measured by Ann." is on screen, and "Stairs" while "Stairs · 13 steps" is.
    for (const std::string& s : c.hidden) EXPECT_FALSE(shows(s)) << s;
  }
}

TEST_F(RoomCard, AnAssumptionPastTwoLinesEndsInAnEllipsisAndShowsWholeInItsTip) {
  open_sample("2026-06-22_whole-house");
  const auto at = plan::pick::room_of(v->editor->plan, "LR");
  ASSERT_TRUE(at);
  const std::string long_one =
      "Wall behind 16'0: 4\" thick, assumed because nobody could reach the far side of the "
      "china cabinet, which stays, and the owner was not home to say how thick the wall is, "
      "so check it on site before the carpet is cut";
  // Three short lines, so it is the line breaks that carry this one past two lines, where the
  // first text gets there by wrapping.
  const std::string lines = "One\nTwo\nThree %s ##";
  const std::string short_one = "Door 1: carpet runs 4\" into the doorway";
  // Replaces the room's own assumptions in the plan before the card is drawn, so the first three
  // texts under the heading are these, in this order.
  v->editor->plan.groups[at->first].rooms[at->second].assumptions = {long_one, lines, short_one};
  pick("LR");
  open_fold("More about this room");
  ASSERT_NE(find(ui::Role::Heading, "Assumptions"), nullptr);

  // Points into the records of the frame just drawn, so no further frame may be drawn while these
  // are in use.
  std::vector<const ui::Drawn*> said;
  for (const ui::Drawn& d : drawn)
    if (d.role == ui::Role::Text && d.rect.min.y > top_of(ui::Role::Heading, "Assumptions"))
      said.push_back(&d);
  // At least three, because text of other parts of the card may follow below the assumptions and
  // be gathered too.
  ASSERT_GE(said.size(), 3u);
  const ui::Drawn& cut = *said[0];
  EXPECT_TRUE(cut.label.ends_with(room_card_test_ellipsis)) << cut.label;
  // One line break in the drawn words means two lines: the break made by wrapping is part of the
  // label.
  EXPECT_EQ(std::count(cut.label.begin(), cut.label.end(), '\n'), 1) << "two lines";
  EXPECT_EQ(tip_at(cut), long_one);
  // Lines of its own past the second are cut as well, and its words never read as a format.
  EXPECT_EQ(said[1]->label, "One\nTwo\u2026");
  EXPECT_EQ(tip_at(*said[1]), lines);
  EXPECT_EQ(said[2]->label, short_one);
  // A text that fits gets no tip, as the tip would only say the same words again.
  EXPECT_EQ(tip_at(*said[2]), "no tip");
}

TEST_F(RoomCard, EachControlPutsItsRequestIntoTheFramesAsks) {
  job::Job drawn;
  drawn.drawn = std::vector{test_cards::notched_room("D1", "Den")};
  plan::testing::lay_hard(drawn, {"D1"}, job::joists::Install::nail_down);
  // Each case names a button, whether it sits inside the fold, the tool it needs and the request
  // it should leave. Cancel is there only while splitting. The number in a room request is 0 for
  // these; it tells one row from another for requests such as RevertNumber.
  const struct {
    const char* control;
    bool fold;
    Tool tool;
    std::function<bool(const inspect::Asks&)> asked;
  } cases[] = {
      {"Turn", true, Tool::Select, [](const inspect::Asks& a) { return a.turn; }},
      {"Start corner", true, Tool::Select,
       [](const inspect::Asks& a) {
         return a.room == std::pair{RoomAsk::NextStart, std::size_t{0}};
       }},
      {"Split", true, Tool::Select,
       [](const inspect::Asks& a) {
         return a.room == std::pair{RoomAsk::Split, std::size_t{0}};
       }},
      {"Cancel", false, Tool::Split,
       [](const inspect::Asks& a) {
         return a.room == std::pair{RoomAsk::EndSplit, std::size_t{0}};
       }},
      {"Cut hole", true, Tool::Select, [](const inspect::Asks& a) { return a.hole; }},
      {"Add vent", false, Tool::Select, [](const inspect::Asks& a) { return a.notes.size() == 1; }},
      {"Joists: Across the plan", false, Tool::Select,
       [](const inspect::Asks& a) { return a.joists && a.joists->room == "D1"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    ui::memory() = ui::Memory{};
    open_job(drawn);
    v->tool = c.tool;
    pick("D1");
    if (c.fold) open_fold("More about this room");
    // The vents group may start folded. It is clicked only when its button is missing, so an open
    // group isn't closed by mistake.
    if (std::string_view(c.control) == "Add vent" && !find(ui::Role::Button, "Add vent")) {
      click("Heat vents");
      frame();
    }
    const ui::Drawn* control = find(ui::Role::Button, c.control);
    ASSERT_NE(control, nullptr);
    // Checked before the press as well, so that the request found afterwards is known to come from
    // the press and not from merely drawing the card.
    EXPECT_FALSE(c.asked(asks));
    press_at({control->rect.min.x + control->rect.size.x / 2,
              control->rect.min.y + control->rect.size.y / 2});
    EXPECT_TRUE(c.asked(asks));
    // Nothing else was asked for.
    EXPECT_FALSE(asks.new_door);
    EXPECT_FALSE(asks.rename);
  }

  // Cut hole greys out with the command's reason while it can't go on.
  ui::memory() = ui::Memory{};
  open_job(drawn);
  pick("D1");
  open_fold("More about this room");
  // The card stays, being drawn for `picked`, but the Cut hole command loses the room it would
  // work on.
  v->selection.clear();
  frame();
  // The expected words are taken from the window's own state, so the check is that the button
  // passes the command's reason on, whatever its wording.
  const HoleNow now = v->hole_now();
  ASSERT_TRUE(std::holds_alternative<hole::Off>(now));
  const ui::Drawn* hole = find(ui::Role::Button, "Cut hole");
  ASSERT_NE(hole, nullptr);
  EXPECT_TRUE(hole->state.disabled);
  EXPECT_EQ(tip_at(*hole), std::get<hole::Off>(now).why);
  // A click on the greyed button must leave no request behind.
  click("Cut hole");
  EXPECT_FALSE(asks.hole);

  // The name field gives the name while it is typed, and the rename once the keyboard leaves.
  ui::memory() = ui::Memory{};
  open_job(drawn);
  pick("D1");
  ASSERT_TRUE(type_over("Room name", "Study"));
  frame();
  // While the field still has the keyboard the typed name is passed on as live, and no rename is
  // asked.
  EXPECT_EQ(asks.live, (RoomNaming{"D1", "Study"}));
  EXPECT_FALSE(asks.rename);
  EXPECT_EQ(v->name_drawn, "D1");
  // Looks back over every frame so far, where asks.rename speaks for the last one alone.
  EXPECT_FALSE(renamed);
  press(ui::Key::Enter);
  frame();
  // Read from `renamed`, because the rename may come in a frame before the last one and be gone
  // from asks by now.
  EXPECT_EQ(renamed, (RoomNaming{"D1", "Study"}));
}

TEST_F(RoomCard, ChangedMeasuredNumbersAreListedEachPuttingItsOwnBack) {
  // The sample's main bedroom has numbers changed on the plan.
  open_sample("2026-10-23_mbr");
  // The editor's own list sets how many buttons to expect; if the sample held no changes the
  // checks below would prove nothing, so that stops the test.
  const std::vector<plan::al_edit::Changed> changes = v->editor->measured_changes("MBR");
  ASSERT_FALSE(changes.empty());
  pick("MBR");
  ASSERT_NE(find(ui::Role::Heading, "Your changes to measured numbers"), nullptr);
  // Copies, so that their rectangles don't depend on the frame's records.
  std::vector<ui::Drawn> reverts;
  for (const ui::Drawn& d : drawn)
    if (d.role == ui::Role::Button && d.label == "Revert to measured") reverts.push_back(d);
  ASSERT_EQ(reverts.size(), changes.size());
  // The last button is pressed because its index says the most: with two changes or more, a card
  // that sent 0 for each row would be caught.
  const std::size_t last = reverts.size() - 1;
  press_at({reverts[last].rect.min.x + 4, reverts[last].rect.min.y + 4});
  EXPECT_EQ(asks.room, (std::pair{RoomAsk::RevertNumber, last}));
}

}  // namespace
}  // namespace grimsell
