// The settings pane on a sample job, drawn headless and driven by clicks and keys: which rows
// the find text and the "Changed" filter leave, folding, Tab along the typed rows, and a text
// still being typed reaching its own side when the pane switches or closes.
#include "grimsell/window/settings_pane.hpp"
#include "app/look.hpp"
#include "app/shop.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/setting_parsers.hpp"
#include "grimsell/window/settings_test_util.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using SettingKey = job::settings::Key;
using job::settings::Value;

// Works the pane through one fixture: a test changes the viewer by input or by writing its fields,
// draws with frame(), then reads what was drawn through find() and says() beside the viewer's own
// state. The drawn items are those of the last frame, so input is followed by a frame before its
// effect is checked. Tables of cases share one viewer, so their loops put back the state they
// depend on. Where a save is tested, own_folder points into a temporary directory. Lengths count
// sixteenths of an inch: feet_inches(6 * 16) is 6 inches.
Value feet_inches(std::int64_t sixteenths) { return Value::length(units::Length{sixteenths}); }

// GoogleTest builds a new fixture for each test, so what a test changes in its members ends with
// it.
struct SettingsPane : ::testing::Test, test_settings::PaneHarness {
  // Needs an editor: a test that resets v->editor must not call this or steps() afterwards.
  plan::Editor& ed() { return *v->editor; }
  // An applied edit adds one undo step; a refused or abandoned text must add none.
  std::size_t steps() { return ed().undo_steps.size(); }
  // The labels of the setting rows drawn in the last frame.
  std::set<std::string> rows_shown() const {
    // Looks up the label of each key in SettingKey::all(), so headings, notes and other drawn text
    // never enter the set. Being a set, it compares without regard to the order on screen.
    std::set<std::string> shown;
    for (const SettingKey key : SettingKey::all()) {
      const std::string label(settings::label(key));
      if (find(ui::Role::Text, label)) shown.insert(label);
    }
    return shown;
  }
  bool has_keys(std::string_view field) const {
    const ui::Drawn* d = find(ui::Role::Field, field);
    return d && d->state.focused;
  }
  // ASSERT_TRUE in a helper returns from the helper alone: if the field can't be typed over, the
  // test is marked failed but goes on with its next line.
  void retype(std::string_view name, std::string_view text) {
    ASSERT_TRUE(type_over(name, text)) << name;
  }
  void find_text(std::string_view text) {
    click("Search settings");
    // Selecting all and deleting clears earlier find text first, so an empty text leaves the box
    // empty instead of adding to it.
    press(ui::Key::A, ui::ctrl);
    press(ui::Key::Backspace);
    type(text);
    frame();
  }
};

constexpr std::string_view no_match = "No setting matches.";
constexpr std::string_view lengths_note =
    "Lengths in feet and inches: 12'6, 12-6, 12 6, 12.5' or 150. A bare number is inches for the "
    "small ones (4 is 0'4) and feet for doors, the roll and a stair's width. Enter or Tab puts a "
    "value in; Esc puts the old one back.";

TEST_F(SettingsPane, TheFindTextLeavesTheRowsWhoseLabelOrHelpHoldsIt) {
  EXPECT_TRUE(says("Wall thickness"));
  // The capitals of "GAP" and the blanks round "new stairs:" check that neither case nor outer
  // blanks count.
  const struct {
    const char* find;
    std::set<std::string> rows;
  } cases[] = {
      {"GAP",
       {"Cut gap on the roll", "Cut gap size", "Gap between cuts along the roll",
        "Gap between pieces across the roll"}},
      // Only the help text of the edge trim speaks of seaming.
      {"seaming", {"Edge trim off the roll"}},
      {"  new stairs: ",
       {"New stairs: steps", "New stairs: width", "New stairs: tread", "New stairs: riser"}},
      {"zzz", {}},
  };
  for (const bool shop : {false, true}) {
    // The side is written straight into the state; the frame at the end of find_text then draws
    // it.
    v->settings.shop = shop;
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << shop << " '" << c.find << "'");
      find_text(c.find);
      // Whole sets are compared, so a row too many fails as well as a row too few.
      EXPECT_EQ(rows_shown(), c.rows);
      EXPECT_EQ(says(no_match), c.rows.empty());
      // The lengths note stays whatever is found.
      EXPECT_TRUE(says(lengths_note));
    }
  }
  find_text("");
  EXPECT_TRUE(says("Wall thickness"));
  EXPECT_FALSE(says(no_match));
}

TEST_F(SettingsPane, ChangedLeavesEachSidesOwnRowsOrSaysThereAreNone) {
  // With no find text, an empty list gets its side's own sentence. With find text it gets the
  // no-match one, whether the side has changes elsewhere (a wall set, "door" sought) or none at
  // all.
  const struct {
    bool shop;
    bool job_sets;   // the job sets its wall thickness
    bool shop_sets;  // the shop sets its door width
    const char* find;
    std::set<std::string> rows;
    const char* sentence;  // none: no sentence
  } cases[] = {
      {false, false, false, "", {}, "This job has no settings of its own: it follows the shop's."},
      {true, false, false, "", {}, "Every shop default is the built-in value."},
      {false, true, true, "", {"Wall thickness"}, nullptr},
      {true, true, true, "", {"Door width, none typed"}, nullptr},
      {false, true, false, "door", {}, "No setting matches."},
      {true, false, false, "door", {}, "No setting matches."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shop << c.job_sets << c.shop_sets << c.find);
    // The click below flips the filter, so it has to start off in each case. Replacing the whole
    // state also drops the open flag and the side, which are set again here.
    v->settings = settings::SettingsUi{};
    v->settings.open = true;
    v->settings.shop = c.shop;
    v->editor =
        std::make_unique<plan::Editor>(test_samples::sample_editor("2026-06-22_whole-house"));
    v->shop_settings = job::settings::Settings{};
    // 40 * 16 sixteenths is 40 inches, or 3'4.
    if (c.shop_sets) v->shop_settings.set(SettingKey::door, feet_inches(40 * 16));
    // The new editor is given this case's shop values before the job sets its own, so the job's
    // edit is made on top of them.
    ed().set_shop(v->shop_settings);
    if (c.job_sets) {
      // value_or(false) turns a result without a value into false, so a refused edit and one that
      // changed nothing both stop the test here.
      ASSERT_TRUE(ed().set_setting(SettingKey::wall, feet_inches(6 * 16)).value_or(false));
    }
    v->settings.find = c.find;
    frame();
    // Nothing but the filter's own rows before "Changed" is on.
    EXPECT_FALSE(find(ui::Role::Button, "Changed", {false, true, false}));
    click("Changed");
    frame();
    EXPECT_TRUE(v->settings.changed_only);
    EXPECT_EQ(rows_shown(), c.rows);
    // The check goes both ways: the case's own sentence must show and the other two must not. With
    // a null sentence all three must be absent.
    for (const char* s : {"This job has no settings of its own: it follows the shop's.",
                          "Every shop default is the built-in value.", "No setting matches."})
      EXPECT_EQ(says(s), c.sentence && std::string_view(c.sentence) == s) << s;
    EXPECT_EQ(tip_of("Changed"), c.shop ? "Show only the shop settings you changed"
                                        : "Show only the settings this job changed");
  }
}

TEST_F(SettingsPane, AFoldedGroupOpensWhileFindingAndItsChevronDoesNothingThen) {
  click("Walls & doors");
  frame();
  EXPECT_FALSE(says("Wall thickness"));
  // Only the clicked group folds; a row of another group stays.
  EXPECT_TRUE(says("Roll width"));
  // A heading's selected flag stands for an open group.
  EXPECT_FALSE(find(ui::Role::Heading, "Walls & doors")->state.selected);

  find_text("wall");
  EXPECT_TRUE(says("Wall thickness"));
  EXPECT_TRUE(find(ui::Role::Heading, "Walls & doors")->state.selected);
  // This click must not be remembered either: if it flipped the stored fold, the wall row would
  // still show once the find text is cleared below.
  click("Walls & doors");
  frame();
  EXPECT_TRUE(says("Wall thickness"));

  find_text("");
  EXPECT_EQ(v->settings.find, "");
  EXPECT_FALSE(says("Wall thickness"));
  // The fold outlives switching sides. The shop's side has its own groups above the job's: a
  // taller screen keeps "Walls & doors" in view.
  display_height = 2400;
  click("Shop defaults");
  frame();
  EXPECT_FALSE(says("Wall thickness"));
  // The fold is shared by both sides, so a single click here opens what was folded on the job's
  // side.
  click("Walls & doors");
  frame();
  EXPECT_TRUE(says("Wall thickness"));
}

TEST_F(SettingsPane, TabMovesAlongTheTypedRowsAndStopsAtEitherEnd) {
  // Found: the cut gap's tick box, "Least cut per step", the two stairs tick boxes and the four
  // new-stairs rows; tick boxes take no Tab. Where the keyboard went shows by which row a typed
  // character reaches.
  const auto typed_into = [this]() -> std::optional<std::string> {
    type("1");
    frame();
    // No row took the character, which is how Tab past either end must leave things.
    if (!v->settings.typed) return std::nullopt;
    return std::string(settings::label(v->settings.typed->key));
  };
  const auto from = [this](std::string_view row, ui::Mods mods) {
    // The find text is written into the state, so the click on the row is what places the keyboard
    // before Tab.
    v->settings.find = "stairs";
    frame();
    click(row);
    press(ui::Key::Tab, mods);
    frame();
  };
  // The first case steps over the two stairs tick boxes: from "Least cut per step" straight to
  // "New stairs: steps". The second makes the same jump backwards.
  const struct {
    const char* row;
    bool back;
    std::optional<std::string> lands;
  } cases[] = {
      {"Least cut per step", false, "New stairs: steps"},
      {"New stairs: steps", true, "Least cut per step"},
      {"New stairs: tread", false, "New stairs: riser"},
      {"New stairs: riser", true, "New stairs: tread"},
      // No wrap at either end.
      {"Least cut per step", true, std::nullopt},
      {"New stairs: riser", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << (c.back ? " back" : ""));
    from(c.row, c.back ? ui::shift : ui::Mods{});
    EXPECT_EQ(typed_into(), c.lands);
    // Esc drops the typed "1" before the next case, so no value is put in and the undo count at
    // the end is still 0.
    press(ui::Key::Escape);
    frame();
  }
  EXPECT_EQ(steps(), 0u);
}

TEST_F(SettingsPane, AnEnteredValueIsOneStepAndARefusalStaysUnderItsRowUntilTheSideChanges) {
  retype("Wall thickness", "6");
  frame();
  // Typed text is held with its side, its key and the text as typed until it is put in; false is
  // the job's side.
  EXPECT_EQ(v->settings.typed, (settings::Held{false, SettingKey::wall, "6"}));
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(steps(), 1u);
  // A bare 6 in the wall row means inches, so the stored value is 6 * 16 = 96 sixteenths.
  EXPECT_EQ(ed().values().get(SettingKey::wall), feet_inches(6 * 16));
  EXPECT_FALSE(v->settings.typed);

  find_text("steps");
  // 0 lies just below the range of 1 to 99. The undo count stays at the one step the wall made.
  retype("New stairs: steps", "0");
  press(ui::Key::Enter);
  frame();
  EXPECT_TRUE(says("New stairs: steps takes 1 to 99."));
  EXPECT_EQ(steps(), 1u);

  // A refusal the pane keeps shows under its row on its side only.
  v->settings.find.clear();
  // A refusal uses the same type as typed text, with the sentence to show in place of the text.
  v->settings.refusal =
      settings::Held{false, SettingKey::wall, "Not changed: the rooms don't solve."};
  frame();
  EXPECT_TRUE(says("Not changed: the rooms don't solve."));
  // Switching sides empties the stored refusal, not just its drawing, so it can't reappear on the
  // way back.
  click("Shop defaults");
  frame();
  EXPECT_FALSE(v->settings.refusal);
  EXPECT_FALSE(says("Not changed: the rooms don't solve."));
}

TEST_F(SettingsPane, ATextStillBeingTypedAppliesToItsOwnSideWhenThePaneSwitchesOrCloses) {
  const struct {
    const char* button;
    bool open_after;
    bool shop_after;
  } cases[] = {{"Shop defaults", true, true}, {"Close", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    v->settings = settings::SettingsUi{};
    v->settings.open = true;
    // A new editor starts without undo steps, so the count of 1 below belongs to this case alone.
    v->editor =
        std::make_unique<plan::Editor>(test_samples::sample_editor("2026-06-22_whole-house"));
    frame();
    // Neither Enter nor Tab follows: the text is still only held when the button is clicked, so
    // the click has to put it in.
    retype("Door width, none typed", "2'8");
    frame();
    click(c.button);
    frame();
    EXPECT_EQ(steps(), 1u);
    // 2'8 is 2 * 12 + 8 = 32 inches, or 512 sixteenths.
    EXPECT_EQ(ed().values().get(SettingKey::door), feet_inches(32 * 16));
    // The text must go to the side it was typed on. If the switch came first, the door width would
    // land in the shop's settings.
    EXPECT_FALSE(v->shop_settings.get(SettingKey::door));
    EXPECT_EQ(v->settings.open, c.open_after);
    EXPECT_EQ(v->settings.shop, c.shop_after);
    EXPECT_FALSE(v->settings.typed);
  }
  // The last case closed the pane, so its buttons are no longer drawn.
  EXPECT_FALSE(find(ui::Role::Button, "Close"));
}

TEST_F(SettingsPane, AJobThatDidntOpenShowsTheIntroLinesAndTheShopsSideStillWorks) {
  v->editor.reset();
  frame();
  EXPECT_TRUE(says("Saved with this job. Anything not set here uses the shop default."));
  EXPECT_TRUE(says("This job didn't open, so it has no settings to change."));
  // With no job there are no rows to search on this side, so the find box is left out too.
  EXPECT_FALSE(find(ui::Role::Field, "Search settings"));
  EXPECT_TRUE(rows_shown().empty());
  // The character before the shortcut is a no-break space and part of the compared text: a plain
  // space would fail here.
  EXPECT_EQ(tip_of("Close"), "Close the settings\u00a0(Ctrl+,)");

  click("Shop defaults");
  frame();
  EXPECT_TRUE(
      says("Every job uses these unless it has its own. Kept with Vandrel Pro, not in a "
           "job, so Ctrl+Z can't undo them."));
  EXPECT_TRUE(says("Wall thickness"));
  // Goes back to the job's side first, because closing has to work there without an editor too.
  click("This job");
  frame();
  click("Close");
  frame();
  EXPECT_FALSE(v->settings.open);
}

TEST_F(SettingsPane, TheQuotingProgramShowsOnlyOnTheShopsSideAndChangedKeepsItOnlyWhenSet) {
  EXPECT_FALSE(says("Quoting program"));
  // Finding must not bring the row over to the job's side, even when the text fits it.
  find_text("quote");
  EXPECT_FALSE(says("Quoting program"));
  click("Shop defaults");
  frame();
  EXPECT_TRUE(says("Quoting program"));
  EXPECT_TRUE(find(ui::Role::Heading, "Quotes & hard surface"));
  // The find text outlives the switch of side, and the quoting program's row counts as a match
  // although it is no setting key.
  EXPECT_FALSE(says(no_match));
  click("Changed");
  frame();
  EXPECT_FALSE(says("Quoting program"));
  // "quote" is still in the find box, so the empty list gets this sentence and not the one about
  // built-in values.
  EXPECT_TRUE(says(no_match));
  // Written straight into the viewer: the filter reads the program anew when drawing, so the row
  // returns without another click.
  v->quoting_program = "Quotewright";
  frame();
  EXPECT_TRUE(says("Quoting program"));
}

TEST_F(SettingsPane, ATypedQuotingProgramIsSavedInTheShopsFileAndSaid) {
  // A folder of this run's own: a fixed name is shared with every other run of the suite.
  const app::test::TempDir temp;
  const std::filesystem::path& dir = temp.path;
  v->own_folder = dir;
  v->quoting_program = "Quotewright";
  click("Shop defaults");
  frame();
  // The cases build on each other and keep their order: the first replaces the name set above, the
  // second repeats it with a trailing blank, the third takes it off.
  const struct {
    const char* typed;
    std::optional<std::string> program;
    std::optional<std::string> message;  // none: nothing said
  } cases[] = {
      {"  QuoteBase  ", "QuoteBase", "Quoting program: QuoteBase."},
      // The same name again changes nothing and says nothing.
      {"QuoteBase ", "QuoteBase", std::nullopt},
      {"   ", std::nullopt, "Quoting program taken off: the Quote step says \"your quote\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Cleared before each case, so a message left by the one before can't pass for a new one.
    v->message.reset();
    retype("Quoting program", c.typed);
    press(ui::Key::Enter);
    frame();
    EXPECT_EQ(v->quoting_program, c.program);
    // Reads the file back as well as the viewer, so a change that reached only the window fails.
    EXPECT_EQ(app::shop::load_program(dir / "settings.json"), c.program);
    EXPECT_EQ(v->message, c.message);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(SettingsPane, AQuotingProgramThatCantBeSavedHoldsInTheWindowAndSaysSo) {
  // The shop's folder is a file: its settings file can't be written.
  const app::test::TempDir temp;
  const std::filesystem::path file = temp / "settings-pane-file";
  // The unnamed stream closes at the end of this statement, so the file is in place before the
  // save is tried.
  std::ofstream(file) << "x";
  v->own_folder = file;
  settings::set_program(*v, "QuoteBase");
  EXPECT_EQ(v->quoting_program, "QuoteBase");
  EXPECT_EQ(v->message,
            "The quoting program wasn't saved: it holds until Vandrel Pro closes. "
            "Check the disk has room, then type it again.");
  EXPECT_TRUE(v->message_failed);
  std::filesystem::remove(file);
}

TEST_F(SettingsPane, TheUpdateCheckShowsOnTheShopsSideAndUnderChangedOnlyWhileOff) {
  // The row's label doesn't hold this word, so the row has to be found by its other text.
  find_text("download");
  EXPECT_FALSE(says("Check for updates"));
  click("Shop defaults");
  frame();
  EXPECT_TRUE(says("Check for updates"));
  EXPECT_TRUE(find(ui::Role::Heading, "Updates"));
  click("Changed");
  frame();
  EXPECT_FALSE(says("Check for updates"));
  EXPECT_TRUE(says(no_match));
  // An untouched shop has the check on, so only switching it off makes the row count as changed.
  v->updates_allowed = false;
  frame();
  EXPECT_TRUE(says("Check for updates"));
  EXPECT_FALSE(says(no_match));
}

TEST_F(SettingsPane, TheUpdateCheckIsWrittenToTheShopsFileAndSaidOrItsFailureShown) {
  const app::test::TempDir temp;
  const std::filesystem::path& dir = temp.path;
  v->own_folder = dir;
  // Run in order from a check that is on: off is a change, off again says nothing, and on is a
  // change once more.
  const struct {
    bool on;
    std::optional<std::string> message;  // none: nothing said
  } cases[] = {
      {false, "Update check off."},
      {false, std::nullopt},
      {true, "Update check on: Vandrel Pro asks for a newer version at launch."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.on);
    v->message.reset();
    v->apply_updates(c.on);
    EXPECT_EQ(v->updates_allowed, c.on);
    // Checked after the silent repeat too: the file must still hold the earlier choice.
    EXPECT_EQ(app::shop::load_updates(dir / "settings.json"), c.on);
    EXPECT_EQ(v->message, c.message);
  }
  // A folder that is a file: the option holds in the window and the failure is said.
  std::filesystem::remove_all(dir);
  // The folder was removed first because a file can't take its name while it stands.
  std::ofstream(dir) << "x";
  // The last case left the check on, so this is a real change and has to try to save.
  v->apply_updates(false);
  EXPECT_FALSE(v->updates_allowed);
  EXPECT_EQ(v->message,
            "The update check setting wasn't saved: it holds until Vandrel Pro "
            "closes. Check the disk has room, then set it again.");
  EXPECT_TRUE(v->message_failed);
  std::filesystem::remove(dir);
}

TEST_F(SettingsPane, TheHardWasteRowShowsUnderQuotesAndItsRefusalStaysUnderIt) {
  click("Shop defaults");
  frame();
  const ui::Drawn* heading = find(ui::Role::Heading, "Quotes & hard surface");
  const ui::Drawn* updates = find(ui::Role::Heading, "Updates");
  const ui::Drawn* field = find(ui::Role::Field, "Hard surface waste");
  // find() gives null for what wasn't drawn, so the test stops here before any rectangle is read.
  ASSERT_TRUE(heading && updates && field);
  // y grows downwards: the field lies below its own heading and above the next one.
  EXPECT_GT(field->rect.min.y, heading->rect.min.y);
  EXPECT_LT(field->rect.min.y, updates->rect.min.y);

  const std::string refused = "Type a percent from 0 to 100, like 10 or 7.5.";
  // Just above the limit of 100. Fractions as such are allowed, as the 7.5 in the sentence shows,
  // so it is the size that is refused.
  retype("Hard surface waste", "100.5");
  press(ui::Key::Enter);
  frame();
  // Two rounds, with a frame between them, show that the refusal stays after it first appears. The
  // items are looked up again in each round because they describe a single frame.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ui::Drawn* why = find(ui::Role::Text, refused);
    field = find(ui::Role::Field, "Hard surface waste");
    updates = find(ui::Role::Heading, "Updates");
    ASSERT_TRUE(why && field && updates);
    // The field's bottom edge is its top plus its height: the sentence starts there or lower, and
    // ends above the next heading.
    EXPECT_GE(why->rect.min.y, field->rect.min.y + field->rect.size.y);
    EXPECT_LT(why->rect.min.y + why->rect.size.y, updates->rect.min.y);
    // A refused percent is not stored, and it is told under the row and not on the message line.
    EXPECT_FALSE(v->shop_settings.hard_waste_tenths);
    EXPECT_FALSE(v->message);
    frame();
  }
}

TEST_F(SettingsPane, ARowsNoteWrapsInItsLabelsPartShortOfItsControl) {
  display_width = 360;  // as wide as the pane
  const struct {
    bool shop;
    const char* field;
    std::string note;
  } cases[] = {
      {true, "Hard surface waste",
       "For LVP, laminate, wood and tile. Empty unless you set it: nothing is guessed."},
      // The help shows under the label while the field has the keyboard.
      {false, "Door width, none typed", std::string(settings::help(SettingKey::door))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    v->settings.shop = c.shop;
    frame();
    frame();
    if (!c.shop) {
      // Typing gives the door's field the keyboard, which its help needs to show; the hard surface
      // note shows without it.
      retype(c.field, "2");
      frame();
    }
    const ui::Drawn* field = find(ui::Role::Field, c.field);
    const ui::Drawn* note = find(ui::Role::Text, c.note);
    ASSERT_TRUE(field && note);
    // The note's right edge is its left plus its width. It may touch the field but not run under
    // it.
    EXPECT_LE(note->rect.min.x + note->rect.size.x, field->rect.min.x);
    press(ui::Key::Escape);
    frame();
  }
}

// The ring round a field holding the keyboard stands outside the field: the pane's body, which
// scrolls, leaves it room at the side, so the scroll bar never clips it.
TEST_F(SettingsPane, AFocusedFieldsRingIsInsideTheScrollingBody) {
  display_width = 360;  // as wide as the pane
  retype("Wall thickness", "5");
  frame();
  const ui::Drawn* field = find(ui::Role::Field, "Wall thickness");
  ASSERT_TRUE(field);
  // The distance from the field's edge to the ring's outer edge: the gap, then the ring's own
  // thickness.
  const float reach = static_cast<float>(look.light.focus_gap + look.light.focus_ring);
  // The clip is the area the field was drawn within. With a reach of 4, a field ending at 300
  // needs a clip that goes to 304 or further.
  EXPECT_LE(field->rect.min.x + field->rect.size.x + reach, field->clip.min.x + field->clip.size.x);
  EXPECT_GE(field->rect.min.x - reach, field->clip.min.x);
  press(ui::Key::Escape);
  frame();
}

// How far apart two opaque colours' lightness is, as the contrast ratio of readable text counts it.
double settings_contrast(ImU32 a, ImU32 b) {
  // Relative luminance as WCAG counts it: channels go from 0..255 to 0..1, are made linear, then
  // weighted, with green counting most.
  const auto lum = [](ImU32 c) {
    const auto channel = [](unsigned v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // ImGui's default packing has red in the lowest byte, then green, then blue. The alpha byte is
    // ignored, so the result holds for opaque colours only.
    return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
           0.0722 * channel((c >> 16) & 0xFF);
  };
  const double x = lum(a), y = lum(b);
  // Lighter over darker, so the order of the arguments doesn't matter. White and black give 1.05 /
  // 0.05 = 21; two equal colours give 1.
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The "Changed" button's words stay readable on its fill, on or off, at rest, under the pointer
// and held down, in both themes.
TEST_F(SettingsPane, TheChangedButtonsWordsAreReadableInEveryState) {
  ImGuiIO& io = ImGui::GetIO();
  for (const bool light : {true, false}) {
    const app::theme::Palette& p = light ? look.light : look.dark;
    const controls::Kit themed{look, p};
    // The ImGui style and the kit change together, so the screen and the pane are drawn in one
    // theme.
    ImGui::GetStyle() = ui::visuals(look, light);
    // The lambda holds themed by reference, so it may be drawn only within this turn of the theme
    // loop; the next turn sets a new one.
    draw = [&] {
      ui::begin_screen("pane");
      v->settings_panel(themed);
      ImGui::End();
    };
    for (const bool on : {false, true}) {
      const char* states[] = {"at rest", "under the pointer", "held down"};
      for (int state = 0; state < 3; ++state) {
        SCOPED_TRACE(::testing::Message()
                     << (light ? "light " : "dark ") << (on ? "on " : "off ") << states[state]);
        // Set directly, since a click would move the pointer and flip the filter.
        v->settings.changed_only = on;
        // Starts from rest: the pointer is off the screen and its button up, so nothing carries
        // over from the state before.
        io.MousePos = {-1, -1};
        io.MouseDown[ImGuiMouseButton_Left] = false;
        frame();
        const ui::Drawn* button = find(ui::Role::Button, "Changed");
        ASSERT_TRUE(button);
        const ui::Rect r = button->rect;
        if (state > 0) io.MousePos = {r.min.x + r.size.x / 2, r.min.y + r.size.y / 2};
        // The pointer arrives in one frame and its button goes down in a later one, so the press
        // lands on a button already under the pointer.
        frame();
        io.MouseDown[ImGuiMouseButton_Left] = state == 2;
        frame();
        frame();
        const ImU32 words = ui::colour_u32(on ? p.on_accent : p.ink);
        // Half a pixel wider on each side, so corners lying on the button's edge are counted
        // despite rounding.
        const std::vector<ImU32> colours = ui::testing::colours_in(
            {{r.min.x - 0.5f, r.min.y - 0.5f}, {r.size.x + 1, r.size.y + 1}});
        // Without this, the contrast below could be measured against a colour the words don't
        // have.
        EXPECT_NE(std::ranges::find(colours, words), colours.end());
        // The fills are the untextured shapes drawn there; the words are textured.
        int fills = 0;
        // ImGui draws untextured shapes with the font atlas's white pixel, so a vertex with
        // exactly that texture position belongs to a fill.
        const ImVec2 white = io.Fonts->TexUvWhitePixel;
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l)
          for (const ImDrawVert& vx : data->CmdLists[l]->VtxBuffer) {
            // Passes over vertices outside the button, textured ones and those not fully opaque,
            // such as the transparent rim of smoothed edges, whose colour alone says nothing of
            // what is seen.
            if (vx.pos.x < r.min.x - 0.5f || vx.pos.x > r.min.x + r.size.x + 0.5f ||
                vx.pos.y < r.min.y - 0.5f || vx.pos.y > r.min.y + r.size.y + 0.5f ||
                vx.uv.x != white.x || vx.uv.y != white.y || (vx.col >> IM_COL32_A_SHIFT) != 0xFF)
              continue;
            ++fills;
            // 4.5 is the least contrast WCAG AA asks for text of normal size.
            EXPECT_GE(settings_contrast(vx.col, words), 4.5) << std::hex << vx.col << " " << words;
          }
        // If no fill were found, the loop would compare nothing and the test would pass unseen.
        EXPECT_GT(fills, 0);
        // Let go with the pointer already away from the button: released over it, the press would
        // count as a click and flip the filter.
        io.MouseDown[ImGuiMouseButton_Left] = false;
        io.MousePos = {-1, -1};
        frame();
      }
    }
  }
}

}  // namespace
}  // namespace grimsell
