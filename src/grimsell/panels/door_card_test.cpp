// The door card over the sample jobs through the inspector: its typed rows start and stop
// the window's door typing, a locked room's and a measured door's rows are plain facts, the code
// chips ask for one code step each (none for the chip already on), Delete and the room button,
// and the door-between group: the opening choice merges the rooms in one step only while the
// merge would go through, and the arrow keys move the keyboard between the two choices and are
// taken. And the card's rules without drawing: chips, title, result order, From corner and its
// saturating sum, Spot on wall, and the opening choice's line.
#include "grimsell/panels/door_card.hpp"
#include "grimsell/panels/door_menu.hpp"
#include "grimsell/panels/floor_codes.hpp"
#include "grimsell/panels/inspector.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/inspector_frame.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/between.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace grimsell {
namespace {

// ---- The rules ----

TEST(DoorWords, ACodeChipIsOnForItsOwnCodeInAnyLetterCaseAndNotSetOnlyWithoutACode) {
  struct Case {
    std::optional<std::string> code;
    // An empty string and no value differ here: the first expects the Not set chip lit, the second
    // expects every chip dark, because the door has a code that none of the chips carries.
    std::optional<std::string> on;  // the chip's code; "" for Not set; none for no chip
  };
  // LAM is a code without a chip, and CERA shows that a code which merely begins with a chip's
  // code doesn't light it. In both cases lit must stay 0.
  const Case cases[] = {{std::nullopt, ""},     {"CER", "CER"},      {"cer", "CER"},
                        {"h/w", "H/W"},         {"LINO", "Lino"},    {"LAM", std::nullopt},
                        {"CERA", std::nullopt}, {"carpet", "Carpet"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.value_or("(none)"));
    const std::vector<doorcard::CodeChip> chips = doorcard::code_chips(c.code);
    ASSERT_EQ(chips.size(), 8u);
    EXPECT_EQ(chips.back().text, "Not set");
    int lit = 0;
    for (const doorcard::CodeChip& chip : chips) {
      if (!chip.on) continue;
      ++lit;
      // The two fallbacks differ on purpose. Not set carries no code and becomes "", which matches
      // the row without a code. Where no chip is expected, "?" stands in, so a chip wrongly lit
      // for LAM fails here as well as in the count below.
      EXPECT_EQ(chip.code.value_or(""), c.on.value_or("?"));
    }
    EXPECT_EQ(lit, c.on ? 1 : 0);
  }
}

TEST(DoorWords, ChipTipsSayWhetherTheCarpetStopsAtTheWallLine) {
  const std::vector<doorcard::CodeChip> chips = doorcard::code_chips(std::nullopt);
  ASSERT_EQ(chips.size(), 8u);
  // The chips are read by position, so their order is part of what is tested: 0 is CER, 5 is CDN,
  // 6 is carpet and 7 is Not set. The floor's words come from chip_words, so rewording a floor
  // there doesn't break these lines.
  EXPECT_EQ(chips[0].tip, chip_words("CER") + " past this door: the carpet stops at the wall line");
  EXPECT_EQ(chips[5].tip, chip_words("CDN") + " past this door: the carpet runs into the doorway");
  EXPECT_EQ(chips[6].tip,
            "Carpet past this door, a different one: the carpet runs into the doorway");
  EXPECT_EQ(chips[7].tip, "Nothing set past this door: the carpet runs into the doorway");
}

TEST(DoorWords, AChipAsksForItsCodeUnlessItIsAlreadyOn) {
  const std::vector<doorcard::CodeChip> set = doorcard::code_chips("VP");
  EXPECT_EQ(doorcard::chip_ask(set[2]), std::nullopt) << "VP is on";
  EXPECT_EQ(doorcard::chip_ask(set[0]), (DoorAsk{DoorAsk::Code{"CER"}}));
  // There are two kinds of "none" here. An ask holding Code{nullopt} clears the door's code, while
  // a plain nullopt, as for the chip already on, asks for nothing at all.
  EXPECT_EQ(doorcard::chip_ask(set[7]), (DoorAsk{DoorAsk::Code{std::nullopt}}));
  EXPECT_EQ(doorcard::chip_ask(doorcard::code_chips(std::nullopt)[7]), std::nullopt);
}

TEST(DoorWords, TheTitleTakesTheBetweenRecordThenWhereTheDoorLeadsThenItsCode) {
  const auto leads = [](std::string words) {
    job::Threshold t;
    t.leads_to = std::move(words);
    return std::optional(t);
  };
  struct Case {
    job::DoorKind kind;
    std::optional<std::string> between;
    std::optional<job::Threshold> threshold;
    std::optional<std::string> code;
    std::string title;
  };
  // Each row drops one source of words. The between record wins over Garage and CER; without it
  // leads_to is used with its outer spaces trimmed, so "  Garage " gives "Door, to Garage". Words
  // of spaces alone, or a threshold without words, fall through to the code, and with no code
  // either the kind stands alone.
  const Case cases[] = {
      {job::DoorKind::door, "Door, Den to Hall", leads("Garage"), "CER", "Door, Den to Hall"},
      {job::DoorKind::door, std::nullopt, leads("  Garage "), "CER", "Door, to Garage"},
      {job::DoorKind::door, std::nullopt, leads("   "), "H/W", "Door, to " + beyond_words("H/W")},
      {job::DoorKind::doorwall, std::nullopt, job::Threshold{}, "LAM",
       "Doorwall, to " + beyond_words("LAM")},
      {job::DoorKind::doorwall, std::nullopt, std::nullopt, std::nullopt, "Doorwall"},
      {job::DoorKind::door, std::nullopt, std::nullopt, std::nullopt, "Door"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(doorcard::title(c.kind, c.between, c.threshold, c.code), c.title);
}

TEST(DoorWords, RowsThatTypeOrPickWinOverChipsWhichWinOverTheOpeningChoice) {
  const DoorAsk type{DoorAsk::Type{DoorField::FromCorner}};
  const DoorAsk code{DoorAsk::Code{"CER"}};
  const DoorAsk open{DoorAsk::Open{}};
  struct Case {
    std::optional<DoorAsk> row, pick;
    bool open;
    std::optional<DoorAsk> result;
  };
  // A row's ask hides both of the others, and a pick hides the opening choice, so one frame never
  // yields two asks. The last case shows that Delete travels in the row slot and beats an opening
  // choice made in the same frame.
  const Case cases[] = {
      {type, code, true, type},
      {std::nullopt, code, true, code},
      {std::nullopt, std::nullopt, true, open},
      {std::nullopt, std::nullopt, false, std::nullopt},
      {DoorAsk{DoorAsk::Delete{}}, std::nullopt, true, DoorAsk{DoorAsk::Delete{}}},
  };
  // The inner parentheses are needed: the preprocessor doesn't group by braces, so the commas
  // between them would otherwise split the macro's arguments.
  for (const Case& c : cases)
    EXPECT_EQ((doorcard::Asked{c.row, c.pick, c.open}.result()), c.result);
}

TEST(DoorWords, FromCornerAddsTheRoomsDistanceSaturatingAndSpotOnWallSaysHowItWasPlaced) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  // Builds a door from just the fields these rules read. The distance from the corner and the
  // offset in the OpeningRef are the two numbers that get added, and setting middle is what makes
  // the door count as placed.
  const auto door = [](std::optional<std::int64_t> from, std::int64_t offset, bool measured,
                       bool placed) {
    plan::OpeningShape d;
    if (from) d.from_corner = units::Length{*from};
    if (placed) d.middle = plan::View{};
    d.spot_measured = measured;
    d.door = plan::OpeningRef{"R", 0, offset, true, false};
    return d;
  };
  struct Case {
    plan::OpeningShape door;
    std::string from;
    bool typed;
    std::string_view spot;
  };
  // 480 + 96 gives 576. The next two sums would leave the 64-bit range: most - 4 + 96 stops at
  // most, and least + 4 - 96 stops at least. The third door is both measured and placed: its place
  // words win, yet it can't be typed. Without a distance the text is "?" whatever else is set.
  const Case cases[] = {
      {door(480, 96, false, true), units::Length{576}.fmt_inch(), true,
       "Placed by you, not measured"},
      {door(most - 4, 96, false, true), units::Length{most}.fmt_inch(), true,
       "Placed by you, not measured"},
      {door(least + 4, -96, true, true), units::Length{least}.fmt_inch(), false,
       "Placed by you, not measured"},
      {door(std::nullopt, 0, true, false), "?", false, "Measured (drawing it isn't built yet)"},
      {door(std::nullopt, 0, false, false), "?", false, "Not measured: no room on its wall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(doorcard::from_corner_text(c.door), c.from);
    EXPECT_EQ(doorcard::from_corner_typed(c.door), c.typed);
    EXPECT_EQ(doorcard::spot_words(c.door), c.spot);
  }
  EXPECT_EQ(doorcard::from_corner_fixed(door(std::nullopt, 0, true, false)),
            "Where it was measured: it can't be typed here");
  EXPECT_EQ(doorcard::from_corner_fixed(door(std::nullopt, 0, false, false)),
            "Not known yet: the door has no place on its wall");
}

TEST(DoorWords, TheOpeningLineSaysWhatTheOpeningMakesOrWhyTheRoomsStayTwo) {
  const auto with = [](std::variant<plan::between::Offer, plan::between::Refusal> outcome) {
    plan::between::Between b;
    b.names = {"Den", "Hall"};
    b.outcome = std::move(outcome);
    return b;
  };
  const plan::between::Between offer = with(plan::between::Offer{"120.00 SF", std::nullopt, 1});
  struct Case {
    plan::between::Between between;
    std::optional<doorcard::ChoiceLine> line;
  };
  // A refusal's own words lose their "Not merged: " lead and gain a capital, so "Not merged: the
  // rooms overlap." reads "The rooms overlap.". Without words the line follows the Refused value,
  // with one sentence for Locked and another for NotMovable. The flag is true for each refusal and
  // false for the offer.
  const Case cases[] = {
      {offer, doorcard::ChoiceLine{*offer.opening_means(), false}},
      {with(plan::between::Refusal{"Not merged: the rooms overlap.", plan::Refused::NotMovable}),
       doorcard::ChoiceLine{"The rooms overlap.", true}},
      {with(plan::between::Refusal{std::nullopt, plan::Refused::Locked}),
       doorcard::ChoiceLine{std::string(locked_words), true}},
      {with(plan::between::Refusal{std::nullopt, plan::Refused::NotMovable}),
       doorcard::ChoiceLine{"These two rooms can't be made one room as they stand.", true}},
  };
  for (const Case& c : cases) EXPECT_EQ(doorcard::opening_line(c.between), c.line);
  EXPECT_TRUE(doorcard::opens(offer));
  EXPECT_FALSE(doorcard::opens(cases[1].between));
}

// ---- The door-between group ----

struct BetweenGroup : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = *app::theme::Look::load();
  // Built from look, so look must stay declared before it: members are initialised in the order of
  // their declaration.
  controls::Kit kit{look, look.light};
  plan::between::Between between;
  // Gets one entry per drawn frame. A click can take more than one frame, so the tests look for a
  // true anywhere in the list rather than at its end.
  std::vector<bool> answers;
  bool arrow_left = false;  // an arrow press was still in the frame after the group

  BetweenGroup() {
    between.names = {"Den", "Hall"};
    between.ids = {"Den", "Hall"};
    draw = [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({320, 700});
      ImGui::Begin("card", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                       ImGuiWindowFlags_NoMove);
      answers.push_back(doormenu::between_group(kit, between));
      // Worked out after the group has run in the same frame, since it asks which presses the
      // group left behind. Moved above between_group it would report presses the group was still
      // about to take.
      arrow_left = false;
      for (const ui::Key k : {ui::Key::Left, ui::Key::Right, ui::Key::Up, ui::Key::Down})
        arrow_left = arrow_left || ui::events().seen(ui::key(k));
      ImGui::End();
    };
  }
  bool clicked_true() const {
    return std::find(answers.begin(), answers.end(), true) != answers.end();
  }
  // False for a choice that isn't drawn as well as for one without the keyboard, so callers can
  // ask without looking the choice up first.
  bool focused(std::string_view title) const {
    const ui::Drawn* d = find(ui::Role::Check, title);
    return d != nullptr && d->state.focused;
  }
};

TEST_F(BetweenGroup, OnlyAnEnabledOpeningChoiceAnswersAClickAndTheDoorChoiceNever) {
  for (const bool can : {true, false}) {
    SCOPED_TRACE(can);
    // The variant is spelled out because Offer and Refusal are different types, and the
    // conditional needs one type for both of its branches.
    between.outcome = can ? std::variant<plan::between::Offer, plan::between::Refusal>(
                                plan::between::Offer{"1.00 SF", std::nullopt, 1})
                          : plan::between::Refusal{std::nullopt, plan::Refused::NotMovable};
    // The fixture lives through both passes, so without this a true from the enabled pass would
    // still be found in the disabled one.
    answers.clear();
    click(between.door_choice());
    EXPECT_FALSE(clicked_true());
    const ui::Drawn* opening = find(ui::Role::Check, "Opening: one room");
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->state.disabled, !can);
    // The door choice stays selected whether or not the rooms can merge: the group shows what the
    // plan has now, and that is still a door.
    EXPECT_EQ(find(ui::Role::Check, between.door_choice())->state.selected, true);
    click("Opening: one room");
    EXPECT_EQ(clicked_true(), can);
    EXPECT_EQ(tip_of("Opening: one room"),
              can ? "Open the doorway: the two rooms become one room"
                  : "These two rooms can't be made one room as they stand.");
  }
}

TEST_F(BetweenGroup, ArrowsMoveTheKeyboardBetweenTheChoicesAndAreTakenAlsoWithTheOpeningOff) {
  for (const bool can : {true, false}) {
    SCOPED_TRACE(can);
    between.outcome = can ? std::variant<plan::between::Offer, plan::between::Refusal>(
                                plan::between::Offer{"1.00 SF", std::nullopt, 1})
                          : plan::between::Refusal{std::nullopt, plan::Refused::NotMovable};
    click(between.door_choice());
    ASSERT_TRUE(focused(between.door_choice()));
    // Down must be taken even when there is nowhere to go. With the opening choice disabled the
    // keyboard stays on the door choice, but the press still doesn't reach whatever reads the keys
    // after the group.
    press(ui::Key::Down);
    EXPECT_FALSE(arrow_left) << "the press is the group's";
    // The frame after the press is the one in which the moved focus is checked.
    frame();
    EXPECT_EQ(focused("Opening: one room"), can);
    EXPECT_EQ(focused(between.door_choice()), !can);
    if (!can) continue;
    press(ui::Key::Left);
    EXPECT_FALSE(arrow_left);
    frame();
    EXPECT_TRUE(focused(between.door_choice()));
    // The answers aren't cleared in this test, so this covers the frames so far, including the
    // click that put the keyboard on the door choice.
    EXPECT_FALSE(clicked_true()) << "moving the keyboard chooses nothing";
  }
}

// ---- The card through the inspector, on the samples ----

struct DoorCard : test_samples::WindowFrames, ::testing::Test {
  std::optional<controls::Kit> kit;
  bool drew = false;

  DoorCard() {
    display_height = 1400;
    draw = [this] {
      // A frame drawn before a sample is open has no window to show, so it draws nothing and
      // leaves drew as it was.
      if (!v) return;
      begin_corner_panel("properties", 340, 1400);
      // Remembers whether the inspector chose the door card in the latest frame, which open()
      // relies on and the room-button test checks the other way round.
      drew = window::panel(*v, *kit) == inspect::Shown::Door;
      ImGui::End();
    };
  }
  // Opens the sample, rebuilds the kit, picks the door and draws one frame, in that order, since
  // the pick is made from the opened plan. The door is taken from the group's room 0. A failed
  // ASSERT leaves only this helper, not the test that called it, so the test goes on after it.
  void open(std::string_view stem, std::size_t group, std::size_t opening) {
    open_sample(stem);
    kit.emplace(controls::Kit{look, look.light, {}, &installed});
    v->door_pick = DoorPick::of(plan().groups, group, 0, opening);
    ASSERT_TRUE(v->door_pick);
    frame();
    ASSERT_TRUE(drew);
  }
  const plan::Plan& plan() const { return v->editor->plan; }
  std::size_t steps() const { return v->editor->undo_steps.size(); }
  // Gives a reference into the live plan. An edit can replace or move the openings, so the tests
  // call this again after each step instead of keeping the result.
  const plan::OpeningShape& door(std::size_t group, std::size_t opening) const {
    return plan().groups[group].rooms[0].openings[opening];
  }
  // The row to click for the value (a control named by its label, or by "{label}: {value}"),
  // or none; a fact row's label is only text.
  const ui::Drawn* row(std::string_view label) const {
    // The ": " belongs to the match, so "Width" finds a control labelled "Width: " and a value,
    // but not one whose label merely starts with the same letters.
    const std::string head = std::string(label) + ": ";
    for (const ui::Drawn& d : drawn)
      if (d.role != ui::Role::Text && (d.label == label || d.label.starts_with(head))) return &d;
    return nullptr;
  }
};

// main-floor: Living's doors are drawn: 0 exterior, 1 to VP, 2 into Dining (the merge goes
// through). whole-house: the living room's doors are measured, 1 into DR (the merge is refused).

TEST_F(DoorCard, ADrawnDoorsRowsStartTypingAndTheTypingCardCancels) {
  open("2026-10-02_main-floor", 0, 1);
  struct Case {
    std::string_view label;
    bool from;
  };
  for (const Case c : {Case{"Width", false}, Case{"From corner", true}}) {
    SCOPED_TRACE(c.label);
    v->door_typed.reset();
    frame();
    const ui::Drawn* r = row(c.label);
    ASSERT_NE(r, nullptr);
    // Copied because r points into drawn, which the frames drawn by the click may refill.
    const std::string label = r->label;
    click(label);
    ASSERT_TRUE(v->door_typed);
    // Typing starts from an empty text, not from the door's present value. door_from then tells
    // which of the two rows is being typed.
    EXPECT_EQ(*v->door_typed, "");
    EXPECT_EQ(v->door_from, c.from);
    // Set directly rather than by key presses, so the test is about how the card shows the typing.
    // The text expected is the label, the typed 3, the caret and then what field::preview makes of
    // the 3.
    v->door_typed = "3";
    frame();
    EXPECT_NE(
        find(ui::Role::Text, fmt::format("{}: 3\u258F{}", c.label, field::preview("3", false))),
        nullptr);
    EXPECT_EQ(row(c.label), nullptr) << "the row became the typing card";
    EXPECT_NE(row(c.from ? "Width" : "From corner"), nullptr) << "the other row stays";
    EXPECT_EQ(tip_of("Cancel"), "Close the field and keep the old value\u00A0(Esc)");
    click("Cancel");
    EXPECT_FALSE(v->door_typed);
  }
  // Starting, typing and cancelling on both rows must leave nothing to undo.
  EXPECT_EQ(steps(), 0u);
}

// A measured door's width is the measure; where it sits can still be typed while its spot
// wasn't measured (typing places it). A locked room's door types nothing.
TEST_F(DoorCard, AMeasuredDoorsWidthAndALockedRoomsValuesAreFacts) {
  struct Case {
    std::string_view stem;
    std::size_t group, opening;
    bool lock;
    std::string width_tip;
    bool from_row, delete_shown;
  };
  // The first door is measured, so its width is a fact while its place can still be typed. The
  // second is a drawn door whose room gets locked, which turns both rows into facts but leaves
  // Delete shown.
  const Case cases[] = {
      {"2026-06-22_whole-house", 0, 0, false,
       "As measured (or Settings' door width when none was): it can't be typed here", true, false},
      {"2026-10-02_main-floor", 0, 1, true,
       "Living is locked: pick the room and press L to unlock it.", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    open(c.stem, c.group, c.opening);
    // The lock acts on the selected rooms, so Living is selected just for that. The selection is
    // cleared again because the door card gives way while a room is picked.
    if (c.lock) {
      v->selection.set(std::vector<std::string>{"Living"});
      v->lock(true);
      v->selection.clear();
      v->door_pick = DoorPick::of(plan().groups, c.group, 0, c.opening);
      frame();
      ASSERT_TRUE(drew);
    }
    EXPECT_EQ(row("Width"), nullptr);
    EXPECT_EQ(tip_of("Width"), c.width_tip);
    EXPECT_EQ(row("From corner") != nullptr, c.from_row);
    if (c.lock) {
      EXPECT_EQ(tip_of("From corner"), c.width_tip);
    }
    // The Delete button and the sentence about measured doors exclude each other, so both lookups
    // hang on the same flag.
    EXPECT_EQ(find(ui::Role::Button, "Delete door") != nullptr, c.delete_shown);
    EXPECT_EQ(find(ui::Role::Text,
                   "Measured door: from the job's measured numbers, so it isn't "
                   "deleted or resized.") != nullptr,
              !c.delete_shown);
  }
}

TEST_F(DoorCard, EachCodeChipIsOneStepAndTheChipAlreadyOnAsksNothing) {
  open("2026-10-02_main-floor", 0, 1);
  ASSERT_EQ(door(0, 1).to, std::optional<std::string>("VP"));
  struct Case {
    std::string_view chip;  // the code; "" for Not set
    std::optional<std::string> code;
    std::size_t steps;
  };
  // The step counts add up over one window: VP is already on and leaves 0, CER makes 1, Not set
  // makes 2, and a second click on Not set finds it on and stays at 2.
  const Case cases[] = {
      {"VP", "VP", 0}, {"CER", "CER", 1}, {"", std::nullopt, 2}, {"", std::nullopt, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chip);
    click(c.chip.empty() ? std::string("Not set") : chip_words(c.chip));
    frame();
    EXPECT_EQ(door(0, 1).to, c.code);
    EXPECT_EQ(steps(), c.steps);
    // Without a step undo_steps is empty, and calling back() on it would be undefined.
    if (c.steps > 0) {
      EXPECT_EQ(v->editor->undo_steps.back().name, "door code on Living");
    }
    EXPECT_FALSE(v->message);
  }
}

TEST_F(DoorCard, TheRoomButtonPicksTheRoomAndDeleteTakesTheDoorInOneStep) {
  open("2026-10-02_main-floor", 0, 1);
  click("Room: Living");
  EXPECT_FALSE(v->door_pick);
  EXPECT_EQ(v->selection.ids().size(), 1u);
  EXPECT_EQ(*v->selection.ids().begin(), "Living");
  frame();
  EXPECT_FALSE(drew) << "with a room picked the door card gives way";

  // Brings the door card back for the second half: the selection has to be empty before the picked
  // door is shown again.
  v->selection.clear();
  v->door_pick = DoorPick::of(plan().groups, 0, 0, 1);
  const std::size_t doors = plan().groups[0].rooms[0].openings.size();
  click("Delete door");
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(plan().groups[0].rooms[0].openings.size(), doors - 1);
  EXPECT_FALSE(v->door_pick);
}

TEST_F(DoorCard, TheOpeningChoiceMergesTheTwoRoomsOnlyWhenTheMergeGoesThrough) {
  struct Case {
    std::string_view stem;
    std::size_t opening;
    bool merges;
  };
  // Both samples must show the opening choice, also where the merge is refused. A merge makes one
  // step, drops the picked door, selects the one room that results and leaves fewer groups. A
  // refused one leaves the steps, the pick and the empty selection alone.
  for (const Case c :
       {Case{"2026-10-02_main-floor", 2, true}, Case{"2026-06-22_whole-house", 1, false}}) {
    SCOPED_TRACE(c.stem);
    open(c.stem, 0, c.opening);
    const std::size_t groups = plan().groups.size();
    ASSERT_NE(find(ui::Role::Check, "Opening: one room"), nullptr);
    click("Opening: one room");
    frame();
    EXPECT_EQ(steps(), c.merges ? 1u : 0u);
    EXPECT_EQ(v->door_pick.has_value(), !c.merges);
    EXPECT_EQ(v->selection.ids().size(), c.merges ? 1u : 0u);
    if (c.merges) {
      EXPECT_LT(plan().groups.size(), groups);
    }
  }
}

TEST_F(DoorCard, TheBetweenGroupIsKeptWhileThePlanStandsAndWorkedOutAgainOnceItChanges) {
  open("2026-10-02_main-floor", 0, 2);
  const std::string other = *door(0, 2).leads_to;
  const std::string name = plan().groups[0].rooms[0].name;
  // Accepts the two names in either order, so the test doesn't depend on which room the record
  // puts first.
  const auto header = [&](std::string_view to) {
    return find(ui::Role::Heading, fmt::format("Between {} and {}", name, to)) != nullptr ||
           find(ui::Role::Heading, fmt::format("Between {} and {}", to, name)) != nullptr;
  };
  ASSERT_TRUE(header(v->editor->room_word(other)));
  // While the plan stands, the kept record is shown rather than worked out again.
  ASSERT_TRUE(v->between_kept);
  EXPECT_EQ(v->between_kept->revision, v->editor->revision);
  // Empties the kept record while its revision still matches the plan's. If the next frame worked
  // the record out again, the opening choice would be back; its absence shows that the kept one
  // was used.
  v->between_kept->between.reset();
  frame();
  EXPECT_EQ(find(ui::Role::Check, "Opening: one room"), nullptr);
  // The rename changes the plan, so the emptied record no longer counts and the heading returns
  // with the new name.
  ASSERT_TRUE(v->editor->rename_room(other, "Parlour"));
  frame();
  EXPECT_TRUE(header("Parlour"));
}

// One frame's asks of the door card, carried out by the inspector's edits.
struct DoorAsked {
  std::vector<openings::ExtAsk> extras;
  std::optional<openings::HeightAsk> heights;
  std::optional<DoorAsk> ask;
};
// Skips drawing and clicking: the asks are put together by hand and given to the same function
// that carries out a frame's asks.
void carry_door(Viewer& v, const DoorAsked& asked) {
  inspect::Asks asks;
  asks.extras = asked.extras;
  asks.heights = asked.heights;
  asks.door = asked.ask;
  window::carry_out(v, nullptr, std::move(asks));
}

// What the extras and the heights group ask goes through the same carrying out as the card's own
// asks: one named step each, a refusal on the message line, nothing for a door that is gone.
TEST_F(DoorCard, EachExtraAndHeightsAskIsOneStepOnThePickedDoor) {
  using E = openings::ExtAsk;
  using H = openings::HeightAsk;
  struct Case {
    std::string_view what;
    std::size_t opening;
    DoorAsked asked;
    std::vector<std::string> steps;
    std::function<bool(const plan::OpeningShape&)> holds;
  };
  // The last case asks for three things at once and fixes their order: heights first, then the
  // door's kind, then its code, although the extras come first in DoorAsked.
  const Case cases[] = {
      {"not exterior",
       0,
       {{E{E::Exterior{false}}}, std::nullopt, std::nullopt},
       {"exterior on Living"},
       [](const plan::OpeningShape& d) { return !d.exterior; }},
      {"leads to",
       0,
       {{E{E::LeadsTo{"Garage"}}}, std::nullopt, std::nullopt},
       {"threshold on Living"},
       [](const plan::OpeningShape& d) {
         return d.exterior && d.exterior->leads_to == std::optional<std::string>("Garage");
       }},
      {"kind and molding and a code",
       1,
       {{E{E::Kind{job::DoorKind::doorwall}}},
        H{H::Molding{"T-mold"}},
        DoorAsk{DoorAsk::Code{"CER"}}},
       {"heights on Living", "door kind on Living", "door code on Living"},
       [](const plan::OpeningShape& d) {
         return d.kind == job::DoorKind::doorwall && d.heights &&
                d.heights->molding == std::optional<std::string>("T-mold") &&
                d.to == std::optional<std::string>("CER");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open("2026-10-02_main-floor", 0, c.opening);
    carry_door(*v, c.asked);
    EXPECT_FALSE(v->message);
    std::vector<std::string> names;
    // The sample is opened again for each case, so these are that case's steps alone, oldest
    // first.
    for (const auto& step : v->editor->undo_steps) names.push_back(step.name);
    EXPECT_EQ(names, c.steps);
    EXPECT_TRUE(c.holds(door(0, c.opening)));
  }

  // The window is still that of the loop's last case, with its three steps. An index of 99 points
  // past the room's openings, so neither the extra nor Delete may add a fourth.
  v->door_pick->index = 99;  // gone from the plan
  carry_door(*v, {{E{E::Exterior{true}}}, std::nullopt, DoorAsk{DoorAsk::Delete{}}});
  EXPECT_EQ(steps(), 3u);

  open("2026-10-02_main-floor", 0, 1);
  v->selection.set(std::vector<std::string>{"Living"});
  v->lock(true);
  v->selection.clear();
  // Counted after locking, so a step made by the lock itself isn't mistaken for one made by the
  // refused ask.
  const std::size_t locked = steps();
  carry_door(*v, {{}, std::nullopt, DoorAsk{DoorAsk::Code{"CER"}}});
  EXPECT_EQ(v->message, std::optional<std::string>(locked_words));
  EXPECT_EQ(steps(), locked);
}

}  // namespace
}  // namespace grimsell
