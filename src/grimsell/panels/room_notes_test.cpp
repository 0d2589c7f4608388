// The room notes' vents, appliances and fixtures groups in a toolkit context with no window: the
// rows and heading words they show, the order of the asks a frame gives back, and the typing a
// removed row leaves behind.
#include "grimsell/panels/room_notes.hpp"
#include "grimsell/panels/note_rows.hpp"
#include "grimsell/panels/notes_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "plan/shape.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace grimsell::noted {
namespace {

// Runs room_groups frame by frame in a panel and plays the inspector's part. The fixture's `draw`
// builds the panel, applies the edits that come back to `details` and keeps the asks in `frames`,
// so the next frame shows the outcome of the last. Tests fill `details`, draw, then click or type
// by the controls' names, and check the controls found, the edits asked for and the details that
// result. `details` and `frames` last for a whole test, so loops over several cases reset what
// they depend on.
job::details::Count room_notes_count(std::uint32_t n) { return *job::details::Count::of(n); }

// `size` must be a text that parse accepts, since the result is dereferenced without a check.
job::details::Vent room_notes_vent(std::string_view size, std::uint32_t count) {
  return {room_notes_count(count), *job::details::VentSize::parse(size)};
}

// The room "R1" in a panel 320 wide; each frame's asks are kept and their edits applied to
// `details`, as the inspector does after the panel.
struct RoomNotes : ::testing::Test, test_notes::PanelHarness {
  plan::RoomShape room;
  job::details::RoomDetails details;
  bool open_by_default = true;
  std::vector<std::vector<NoteAsk>> frames;  // the asks of each frame that gave any

  RoomNotes() {
    room.id = "R1";
    // Captures `this`, so changes a test makes to `details` or `open_by_default` show in the next
    // frame drawn.
    draw = [this] {
      begin_corner_panel("notes", 320, 1400, false);
      std::vector<NoteAsk> asks = room_groups(kit, room, details, open_by_default, false);
      ImGui::End();
      for (const NoteAsk& a : asks) {
        // std::get throws if an ask is of another kind, so these groups giving anything but an
        // edit fails the test.
        const auto& edit = std::get<NoteAsk::Edit>(a.ask);
        EXPECT_EQ(edit.room, "R1");
        // Applies a copy: the ask itself is kept in `frames` and compared later.
        RoomEdit(edit.edit).apply(details);
      }
      // Frames without asks are left out, so frames.size() counts the frames that asked for
      // something and not the frames drawn. The move comes last because the loop above still reads
      // `asks`.
      if (!asks.empty()) frames.push_back(std::move(asks));
    };
  }
  // Screen y grows downwards, so a smaller value means higher up in the panel.
  float top_of(std::string_view name) const { return must(ui::Role::Button, name).rect.min.y; }
  static RoomEdit edit_of(const NoteAsk& a) { return std::get<NoteAsk::Edit>(a.ask).edit; }
};

// The total adds fixed and other counts, 2 ovens and 1 freezer giving "3". The dishwasher is no
// part of it: it adds words, not a number.
TEST(RoomNotesWords, TheAppliancesHeadingCountsWhatIsSetAndNotesTheDishwasher) {
  job::details::Appliances three;
  three.oven = room_notes_count(2);
  three.other = {{"Freezer", room_notes_count(1)}};
  job::details::Appliances three_and_dishwasher = three;
  three_and_dishwasher.dishwasher = true;
  job::details::Appliances dishwasher_only;
  dishwasher_only.dishwasher = true;
  const struct {
    job::details::Appliances appliances;
    std::string_view want;
  } cases[] = {{{}, "none"},
               {dishwasher_only, "dishwasher noted"},
               {three, "3"},
               {three_and_dishwasher, "3, dishwasher noted"}};
  for (const auto& c : cases) EXPECT_EQ(appliance_words(c.appliances), c.want);
}

TEST_F(RoomNotes, AnEmptyRoomShowsItsThreeGroupsWithFixedRowsOnly) {
  frame();
  frame();
  for (std::string_view heading : {"Heat vents", "Appliances", "Plumbing fixtures"})
    EXPECT_TRUE(must(ui::Role::Heading, heading).state.selected) << heading << " open";
  EXPECT_NE(find(ui::Role::Text, "No vents noted."), nullptr);
  EXPECT_EQ(find(ui::Role::Field, "Vent size, row 1"), nullptr);
  // The eight fixed rows are there even though neither appliances nor fixtures are noted; at 0
  // their "one fewer" button is disabled.
  for (std::string_view row : {"Oven (range)", "Refrigerator", "Washer", "Dryer", "Toilet",
                               "Pedestal sink", "Laundry tub", "Floor drain"}) {
    SCOPED_TRACE(row);
    EXPECT_NE(find(ui::Role::Text, fmt::format("{}: 0", row)), nullptr) << "a fixed row from 0";
    EXPECT_TRUE(must(ui::Role::Button, fmt::format("{}: one fewer", row)).state.disabled);
  }
  EXPECT_FALSE(must(ui::Role::Check, "Dishwasher (built in)").state.selected);
  EXPECT_EQ(tip_of("Add vent"),
            "Add a row: one vent, 4x10 (the most common). Change the count or size after");
  EXPECT_EQ(tip_of("Add other appliance"), "Add an appliance that isn't listed, by its name");
  EXPECT_EQ(tip_of("Add other fixture"), "Add a fixture that isn't listed, by its name");
  EXPECT_TRUE(frames.empty()) << "drawing asks nothing";

  // No heading has been clicked, so the groups still follow this flag, even after being drawn
  // open, and shut in the next frame.
  open_by_default = false;
  frame();
  for (std::string_view heading : {"Heat vents", "Appliances", "Plumbing fixtures"})
    EXPECT_FALSE(must(ui::Role::Heading, heading).state.selected) << heading << " shut";
  // A shut group draws its heading without its rows, so their buttons can't be found.
  EXPECT_EQ(find(ui::Role::Button, "Toilet: one more"), nullptr);
}

TEST_F(RoomNotes, ListedRowsShowTheirCountsNamesAndSizes) {
  details.vents = {room_notes_vent("4x10", 2), room_notes_vent("2 1/4 x 12", 1)};
  // emplace() creates the fixtures, which the next line relies on when it reaches through the
  // optional.
  details.fixtures.emplace().other = {{"Bidet", room_notes_count(1)}};
  details.fixtures->toilet = room_notes_count(2);
  // The second entry has no name. Its controls are still found, because they are named by row
  // number and not by the entry's name.
  details.appliances.emplace().other = {{"Freezer", room_notes_count(3)},
                                        {"", room_notes_count(1)}};
  frame();
  frame();
  EXPECT_NE(find(ui::Role::Text, "Size across x long, in inches: 4x10, 4 x 12, 2 1/4 x 12."),
            nullptr);
  EXPECT_NE(find(ui::Role::Text, "Vents, row 1: 2"), nullptr);
  EXPECT_NE(find(ui::Role::Field, "Vent size, row 2"), nullptr);
  EXPECT_EQ(tip_of("Remove vents, row 2"), "Take this row of vents off");
  EXPECT_NE(find(ui::Role::Text, "Other appliance, row 1: 3"), nullptr);
  EXPECT_NE(find(ui::Role::Field, "Other appliance, row 2"), nullptr);
  EXPECT_EQ(tip_of("Remove Other appliance, row 2"), "Take this one off");
  EXPECT_NE(find(ui::Role::Text, "Toilet: 2"), nullptr);
  EXPECT_NE(find(ui::Role::Field, "Other fixture, row 1"), nullptr);
  // Compares the tops of the step buttons: the last fixed row, then the listed row, then the add
  // button.
  EXPECT_LT(top_of("Floor drain: one fewer"), top_of("Other fixture, row 1: one fewer"))
      << "others after the fixed rows";
  EXPECT_LT(top_of("Other fixture, row 1: one fewer"), top_of("Add other fixture"));
  EXPECT_TRUE(must(ui::Role::Button, "Vents, row 2: one fewer").state.disabled)
      << "a listed row stops at 1";

  // Three clicks give three entries in `frames`: the bidet goes from 1 to 2, then the toilet from
  // 2 to 1 and from 1 to 0. The second toilet click relies on the first having been applied.
  click("Other fixture, row 1: one more");
  click("Toilet: one fewer");
  click("Toilet: one fewer");
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(edit_of(frames[0][0]), (RoomEdit{RoomEdit::OtherCount{0, 2, true}}));
  EXPECT_EQ(edit_of(frames[2][0]),
            (RoomEdit{RoomEdit::FixtureCount{0, job::details::Fixture::Toilet}}));
  // A count of 0 is stored as no count at all, not as a zero.
  EXPECT_EQ(details.fixtures->toilet, std::nullopt) << "a fixed row goes down to none";
}

// Only concrete moves the drain up; plywood and no noted subfloor both leave it last.
TEST_F(RoomNotes, AConcreteSubfloorPutsTheFloorDrainFirst) {
  using Kind = job::subfloor::Subfloor::Kind;
  const struct {
    std::optional<Kind> subfloor;
    bool drain_first;
  } cases[] = {{std::nullopt, false}, {Kind::plywood, false}, {Kind::concrete, true}};
  for (const auto& c : cases) {
    // A case without a subfloor is traced as -1.
    SCOPED_TRACE(c.subfloor ? static_cast<int>(*c.subfloor) : -1);
    // `details` carries over from the case before, so its subfloor has to be cleared for the case
    // that has none.
    details.subfloor.reset();
    if (c.subfloor) details.subfloor = job::subfloor::Subfloor::named(*c.subfloor);
    frame();
    frame();
    std::vector<std::string_view> rows = {"Toilet", "Pedestal sink", "Laundry tub"};
    rows.insert(c.drain_first ? rows.begin() : rows.end(), "Floor drain");
    // Each row is compared with the one before it; three such pairs settle the order of all four
    // rows.
    for (std::size_t i = 1; i < rows.size(); ++i)
      EXPECT_LT(top_of(fmt::format("{}: one more", rows[i - 1])),
                top_of(fmt::format("{}: one more", rows[i])))
          << rows[i - 1] << " above " << rows[i];
  }
  // The last case left the room on concrete, so this steps the drain while it is the first row.
  // The edit must still name the drain and not the toilet, which is first in the usual order.
  click("Floor drain: one more");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(edit_of(frames[0][0]),
            (RoomEdit{RoomEdit::FixtureCount{1, job::details::Fixture::FloorDrain}}));
}

TEST_F(RoomNotes, TheDishwasherTickBoxNotesItAndItsLine) {
  const std::string line =
      "Built in: the floor goes just under the kick plate. The installer doesn't move it.";
  frame();
  frame();
  EXPECT_EQ(tip_of("Dishwasher (built in)"),
            "Note a built-in dishwasher so it's talked over: the installer doesn't move it");
  EXPECT_EQ(find(ui::Role::Text, line), nullptr);
  click("Dishwasher (built in)");
  // The click's edit is applied only after its frame is drawn, so the line below the box needs one
  // more frame to appear.
  frame();
  ASSERT_EQ(frames.size(), 1u);
  // Compares the whole list, so the tick must have asked for this one edit and nothing else.
  EXPECT_EQ(frames[0], (std::vector<NoteAsk>{{NoteAsk::Edit{"R1", {RoomEdit::Dishwasher{true}}}}}));
  EXPECT_TRUE(must(ui::Role::Check, "Dishwasher (built in)").state.selected);
  EXPECT_NE(find(ui::Role::Text, line), nullptr);
  click("Dishwasher (built in)");
  frame();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(edit_of(frames[1][0]), (RoomEdit{RoomEdit::Dishwasher{false}}));
  EXPECT_EQ(find(ui::Role::Text, line), nullptr);
  // Unticking clears the flag but leaves the appliances noted; they don't go back to being absent.
  ASSERT_TRUE(details.appliances);
  EXPECT_FALSE(details.appliances->dishwasher);
}

// A value left in a field is committed by the click that adds or removes a row (as the pointer
// goes down; the button acts as it comes up): the value comes first and lands on its own row.
TEST_F(RoomNotes, ATypedValueCommittedByAClickComesBeforeTheClick) {
  // `want` is the full list of edits in order. The spaces around " Wine fridge " are gone from the
  // name committed, and the removal after it still uses index 0, the row the name was typed in.
  const struct {
    std::string_view field, text, button;
    std::vector<RoomEdit> want;
  } cases[] = {
      {"Vent size, row 1",
       "6x10",
       "Add vent",
       {{RoomEdit::VentSize{*job::details::VentSize::parse("6x10"), 0}}, {RoomEdit::AddVent{}}}},
      {"Other appliance, row 1",
       " Wine fridge ",
       "Remove Other appliance, row 1",
       {{RoomEdit::OtherName{"Wine fridge", 0, false}}, {RoomEdit::RemoveOther{0, false}}}},
      {"Other fixture, row 2",
       "Utility sink",
       "Add other fixture",
       {{RoomEdit::OtherName{"Utility sink", 1, true}}, {RoomEdit::AddOther{true}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    details = {};
    details.vents = {room_notes_vent("4x10", 1)};
    details.appliances.emplace().other = {{"Freezer", room_notes_count(1)}};
    details.fixtures.emplace().other = {{"Bidet", room_notes_count(1)},
                                        {"Tub", room_notes_count(1)}};
    frame();
    frame();
    // Drops the asks of the case before, so that `got` holds this case's alone.
    frames.clear();
    retype(c.field, c.text);
    EXPECT_TRUE(frames.empty()) << "nothing asked while typing";
    click(c.button);
    // Joins the asks of all the frames, since the value may be asked for in an earlier frame than
    // the button's own edit. Only the order matters here, not the split into frames.
    std::vector<RoomEdit> got;
    for (const auto& asks : frames)
      for (const NoteAsk& a : asks) got.push_back(edit_of(a));
    EXPECT_EQ(got, c.want);
  }
  // Checks what the last case left: Bidet, Utility sink and the added row, so the typed name is at
  // index 1 of three.
  ASSERT_EQ(details.fixtures->other.size(), 3u);
  EXPECT_EQ(details.fixtures->other[1].name, "Utility sink") << "on the row it was typed in";
}

// "Add other" opens a row whose name is typed next: the keyboard is in its field.
TEST_F(RoomNotes, AnOtherAddedIsNamedByWhatIsTypedNext) {
  const struct {
    const char* button;
    bool fixture;
  } cases[] = {{"Add other appliance", false}, {"Add other fixture", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Starts with no entries, so the added row has index 0, and that is the field the focus has to
    // reach.
    details = {};
    frame();
    frame();
    click(c.button);
    // No field is clicked first: the text can only arrive if the add button moved the keyboard
    // there.
    type("Wine fridge");
    frame();
    press(ui::Key::Enter);
    // The optional is engaged by now because the add edit created it; `details` was empty before
    // the click.
    const auto& others = c.fixture ? details.fixtures->other : details.appliances->other;
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].name, "Wine fridge");
  }
}

// Uses three kinds of typing: a refused size above the removed row, an unfinished size below it,
// and a valid name that is committed before another row goes. Only the first should still be
// stored at the end.
TEST_F(RoomNotes, RemovingAVentRowLeavesNoHalfTypedSizeOnTheRowThatMovesUp) {
  details.vents = {room_notes_vent("4x10", 1), room_notes_vent("4x12", 2),
                   room_notes_vent("6x10", 3)};
  details.appliances.emplace().other = {{"Freezer", room_notes_count(1)},
                                        {"Cooktop", room_notes_count(1)}};
  frame();
  frame();
  // "9" has no second measure, so Enter refuses it. The text stays in the field's stored typing
  // together with the reason.
  retype("Vent size, row 1", "9");
  press(ui::Key::Enter);
  frame();
  // Reads what is stored for a row's field; std::nullopt means that nothing is kept there.
  const auto typing = [](std::string_view key, std::size_t i) {
    return field::read_typing(row_field_id("R1", key, i));
  };
  ASSERT_TRUE(typing("vent-size", 0) && typing("vent-size", 0)->why);
  EXPECT_NE(find(ui::Role::Text, *typing("vent-size", 0)->why), nullptr)
      << "the group shows the refusal";
  // "6x" is not a whole size, so it never reaches `details`: the row is still 6x10 after the
  // removal.
  retype("Vent size, row 3", "6x");
  retype("Other appliance, row 2", "Cook");
  // Takes out index 1 of three, so 6x10 moves from index 2 to index 1. The typing at both indexes
  // must go, or "6x" could turn up in a row it wasn't typed in.
  click("Remove vents, row 2");
  click("Remove Other appliance, row 1");
  frame();

  ASSERT_EQ(details.vents.size(), 2u);
  EXPECT_EQ(details.vents[1].size.text, "6x10");

  EXPECT_EQ(typing("vent-size", 1), std::nullopt) << "row 3's typing doesn't follow it up";
  EXPECT_EQ(typing("vent-size", 2), std::nullopt);
  // Index 0 lies before the removed row and doesn't move, so its refused "9" stays.
  ASSERT_TRUE(typing("vent-size", 0));
  EXPECT_EQ(typing("vent-size", 0)->typed, "9") << "rows before the removed one keep theirs";
  // Cooktop became "Cook" at index 1 first; removing Freezer at index 0 then moved it up.
  ASSERT_EQ(details.appliances->other.size(), 1u);
  EXPECT_EQ(details.appliances->other[0].name, "Cook")
      << "its name was committed before the removal";
  // The removal was at index 0 of two, so both indexes are forgotten.
  EXPECT_EQ(typing("appliance-other", 0), std::nullopt);
  EXPECT_EQ(typing("appliance-other", 1), std::nullopt);
}

}  // namespace
}  // namespace grimsell::noted
