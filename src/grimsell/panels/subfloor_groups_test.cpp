// The subfloor notes: the 9x9 test, the heading tails, and the problems and built-ins drawn in a
// toolkit context with no window, their edits read back from the two lists.
#include "grimsell/panels/subfloor_groups.hpp"
#include "grimsell/panels/note_rows.hpp"
#include "grimsell/panels/notes_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/value_field.hpp"
#include "job/job.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace grimsell::subfloor {
namespace {

using job::subfloor::BuiltIn;
using job::subfloor::BuiltInBase;
using job::subfloor::BuiltInKind;
using job::subfloor::ProblemKind;
using job::subfloor::SubfloorProblem;
using noted::RoomEdit;

// A room left with no floor words gets nullopt, which the rule treats differently from words
// without "9x9" only in how it skips the room. An id of nullopt leaves the name as the one handle
// to look it up by.
job::Room subfloor_test_room(std::optional<std::string> id, std::string name,
                             std::optional<std::vector<std::string>> floor) {
  job::Room r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.floor = std::move(floor);
  return r;
}

TEST(SubfloorRules, AsbestosIsAPlainSubstringOfAMeasuredRoomsFloorWords) {
  // Rooms live inside sections, so one section is made before its rooms can be set.
  job::Job job;
  job.sections.emplace_back();
  job.sections[0].rooms = {
      subfloor_test_room("K", "Kitchen", std::vector<std::string>{"oak", "9X9 tile in kitchen"}),
      subfloor_test_room("B", "Bath", std::vector<std::string>{"9 x 9 tile"}),
      subfloor_test_room({}, "Den", std::vector<std::string>{"old 9x9s"}),
      subfloor_test_room("H", "Hall", std::nullopt),
  };
  // M1 joins one room that matches and one that doesn't; M2 joins a room without floor words, a
  // room with "9 x 9" and a part that names no room.
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"B", "K"}, {}},
                                       {"M2", "Back", {"H", "B", "Gone"}, {}}};
  // "K" holds only because letter case is ignored, as its words say "9X9", and "B" fails on the
  // spaces in "9 x 9". "Den" has no id and is found by name, while "Kitchen" finds nothing because
  // that room goes by its id. "M1" is true through K alone, and the missing part "Gone" in "M2" is
  // passed over without an error.
  const struct {
    std::string_view room;
    bool want;
  } cases[] = {
      {"K", true},  {"B", false},  {"Den", true},   {"H", false},
      {"M1", true}, {"M2", false}, {"Gone", false}, {"Kitchen", false},
  };
  for (const auto& c : cases) EXPECT_EQ(asbestos_in(job, c.room), c.want) << c.room;
}

BuiltIn subfloor_test_built_in(BuiltInKind::Kind kind, std::optional<BuiltInBase> base,
                               std::string name = {}) {
  BuiltIn b;
  // `name` is used for the other kind alone; for a named kind it is dropped.
  b.what = kind == BuiltInKind::Kind::other ? BuiltInKind::other(std::move(name))
                                            : BuiltInKind::named(kind);
  b.base = base;
  return b;
}

TEST(SubfloorRules, HeadingTails) {
  EXPECT_EQ(problems_tail(0), "");
  EXPECT_EQ(problems_tail(1), ", 1 problem");
  EXPECT_EQ(problems_tail(2), ", 2 problems");
  using K = BuiltInKind::Kind;
  const auto cab = BuiltInBase::cabinet;
  // The number is left out only when the single built-in there is lacks its base. One missing
  // among three gives ", 1 base not noted", and with no built-ins or none missing the tail is
  // empty.
  const struct {
    std::vector<std::optional<BuiltInBase>> bases;
    std::string_view want;
  } cases[] = {
      {{}, ""},
      {{std::nullopt}, ", base not noted"},
      {{cab, std::nullopt, BuiltInBase::furniture}, ", 1 base not noted"},
      {{std::nullopt, cab, std::nullopt}, ", 2 bases not noted"},
      {{cab, cab}, ""},
  };
  for (const auto& c : cases) {
    job::details::RoomDetails details;
    for (const auto& base : c.bases)
      details.built_ins.push_back(subfloor_test_built_in(K::vanity, base));
    // The number of bases is printed on failure to tell which row of the table broke.
    EXPECT_EQ(bases_tail(details), c.want) << c.bases.size();
  }
}

// A panel 360 points wide with no padding, drawing `body` every frame over `details`; the edits
// of the last frame that gave any.
struct SubfloorGroups : ::testing::Test, test_notes::PanelHarness {
  job::details::RoomDetails details;
  Edits typed, clicked;
  // `typed` holds one frame's edits, so a test that needs an edit from an earlier frame looks
  // here.
  Edits all_typed;  // every typed edit of the test, in order
  // The default draws nothing. Derived fixtures assign their own in the constructor, and `draw`
  // calls through this member, so the later assignment takes effect.
  std::function<void(Edits&, Edits&)> body = [](Edits&, Edits&) {};

  SubfloorGroups() {
    draw = [this] {
      begin_corner_panel("notes", 360, 1400, false);
      // New lists each frame keep an edit from being reported again by the frames after it.
      Edits t, c;
      body(t, c);
      // This copy has to come before `t` is moved from below.
      all_typed.insert(all_typed.end(), t.begin(), t.end());
      // A frame without edits leaves the last ones in place, so a test can draw more frames before
      // reading them. Both lists are replaced together: a frame with just a click also empties
      // `typed`.
      if (!t.empty() || !c.empty()) {
        typed = std::move(t);
        clicked = std::move(c);
      }
      // ImGui needs the window ended in the same frame it was begun.
      ImGui::End();
    };
  }
  // Applies the last edits, typed ones first, as the inspector does.
  void apply() {
    // Typed edits carry the index their row had when it was drawn. With an edit for problem 1 and
    // a removal of problem 0 in hand, removing first would shift the list and put the text on the
    // wrong problem.
    for (RoomEdit& e : typed) std::move(e).apply(details);
    for (RoomEdit& e : clicked) std::move(e).apply(details);
    // Each edit has been moved from by now, and clearing keeps a second apply() from running it
    // again.
    typed.clear();
    clicked.clear();
  }
  // The tip given on the field of this name.
  std::string field_tip(std::string_view name) const {
    // A tip is recorded with its text and a rectangle but not the field's name, so the two are
    // paired by having the same rectangle.
    const ui::Drawn& f = must(ui::Role::Field, name);
    for (const ui::Drawn& t : tips)
      if (t.rect == f.rect) return t.label;
    // A field without a tip yields words no test expects, which makes the comparison fail with a
    // readable value.
    return "no tip";
  }
  // Counts by label whatever the role, which is how the drawn rules are counted.
  std::size_t count(std::string_view label) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(drawn, [&](const ui::Drawn& d) { return d.label == label; }));
  }
  // Gives the text being typed into a row, or none. The room "R1" must be the one the fixtures
  // draw with, or the id matches no field. `index` counts from 0 while the labels count from 1, so
  // "Problem 2, where" is index 1.
  static std::optional<field::Typing> typing(std::string_view key, std::size_t index) {
    return field::read_typing(noted::row_field_id("R1", key, index));
  }
};

struct ProblemsList : SubfloorGroups {
  // Read anew by `body` on each frame, so a test can flip it between frames.
  bool asbestos = false;
  ProblemsList() {
    // One problem has a place, one has words of its own and one has neither, which covers both
    // optional fields set and unset.
    details.subfloor_problems = {
        {ProblemKind::cracks, "by the slider", std::nullopt},
        {ProblemKind::other, std::nullopt, "nail pops"},
        {ProblemKind::moisture, std::nullopt, std::nullopt},
    };
    body = [this](Edits& t, Edits& c) { problems_list(kit, "R1", details, asbestos, t, c); };
  }
};

TEST_F(ProblemsList, EachProblemIsATitledRowWithItsWhereAndWhatRows) {
  frame();
  frame();
  EXPECT_EQ(count("rule"), 2u) << "a rule above every problem but the first";
  // The last row of a problem depends on its kind: the other kind asks "what it is", the named
  // kinds offer a "note".
  const struct {
    std::string_view title, remove, where, what;
  } rows[] = {
      {"Cracks", "Remove problem 1: Cracks", "Problem 1, where", "Problem 1, note"},
      {"Other", "Remove problem 2: Other", "Problem 2, where", "Problem 2, what it is"},
      {"Moisture", "Remove problem 3: Moisture", "Problem 3, where", "Problem 3, note"},
  };
  for (const auto& r : rows) {
    EXPECT_NE(find(ui::Role::Text, r.title), nullptr) << r.title;
    EXPECT_EQ(tip_of(r.remove), "Take this problem off");
    EXPECT_NE(find(ui::Role::Field, r.where), nullptr) << r.where;
    EXPECT_NE(find(ui::Role::Field, r.what), nullptr) << r.what;
  }
  EXPECT_EQ(field_tip("Problem 1, where"),
            "Where in the room, in words: by the slider, under the window");
  EXPECT_EQ(field_tip("Problem 2, what it is"), "What's wrong, in words: nail pops, a hump");
  EXPECT_EQ(field_tip("Problem 3, note"), "Anything more, in words: about 2 ft across");
  EXPECT_EQ(find(ui::Role::Text, "No problems noted."), nullptr);
  EXPECT_EQ(find(ui::Role::Text,
                 "9x9 tile (asbestos) is noted in this room. Needs a look and "
                 "the work order's page 1 say so."),
            nullptr);
  // Both changes are made straight on the fixture between frames. With the list empty, the
  // asbestos line still has to show, so it can't hang on there being a problem.
  asbestos = true;
  details.subfloor_problems.clear();
  frame();
  EXPECT_NE(find(ui::Role::Text, "No problems noted."), nullptr);
  EXPECT_NE(find(ui::Role::Text,
                 "9x9 tile (asbestos) is noted in this room. Needs a look and "
                 "the work order's page 1 say so."),
            nullptr);
}

TEST_F(ProblemsList, CommittedWordsAreTrimmedAndBlankIsNone) {
  frame();
  frame();
  retype("Problem 3, where", "  under the window ");
  press(ui::Key::Enter);
  frame();
  // The words come first and the index second; 2 is the third problem, counted from 0.
  EXPECT_EQ(typed, (Edits{{RoomEdit::ProblemWhere{"under the window", 2}}}));
  EXPECT_TRUE(clicked.empty());
  apply();
  frame();
  // Only spaces trim to nothing, and the edit then carries nullopt rather than an empty string.
  // Once applied, "nail pops" is gone.
  retype("Problem 2, what it is", "   ");
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(typed, (Edits{{RoomEdit::ProblemWords{std::nullopt, 1}}}));
  apply();
  EXPECT_EQ(details.subfloor_problems[2].where, "under the window");
  EXPECT_EQ(details.subfloor_problems[1].words, std::nullopt);
}

TEST_F(ProblemsList, RemovingAProblemForgetsTheTypingOfItAndTheProblemsAfterIt) {
  frame();
  frame();
  // No Enter follows, so the text is still uncommitted when the remove button is clicked.
  retype("Problem 2, where", "by the do");
  // An assertion, because without half-typed text the checks after the click would pass for
  // nothing.
  ASSERT_TRUE(typing("problem-where", 1));
  click("Remove problem 1: Cracks");
  EXPECT_EQ(clicked, (Edits{{RoomEdit::RemoveProblem{0}}}));
  // Read from `all_typed`, since `typed` may already have been replaced by the frame that reported
  // the removal. Index 1 is the problem's place before the list shifts.
  EXPECT_EQ(all_typed, (Edits{{RoomEdit::ProblemWhere{"by the do", 1}}}))
      << "the text let go is committed to the problem it was typed on, before it moves";
  EXPECT_EQ(typing("problem-where", 1), std::nullopt)
      << "problem 3 moves into place 2 with no half-typed text";
  // Problem 2 itself moves to place 0, and its typing must not turn up there either.
  EXPECT_EQ(typing("problem-where", 0), std::nullopt);
  apply();
  frame();
  // Cracks is gone, so the list is Other and Moisture. The label "Problem 3, where" no longer
  // exists, although the moisture problem does.
  ASSERT_EQ(details.subfloor_problems.size(), 2u);
  EXPECT_EQ(find(ui::Role::Field, "Problem 3, where"), nullptr);
  EXPECT_NE(find(ui::Role::Text, "Moisture"), nullptr);
}

TEST_F(ProblemsList, TheAdderClosesInTheFrameOfThePickOrOfCancel) {
  frame();
  frame();
  EXPECT_EQ(tip_of("Add problem"),
            "Note something wrong with the subfloor: pick what, then say where");
  click("Add problem");
  frame();
  EXPECT_NE(find(ui::Role::Text, "What's wrong with it?"), nullptr);
  EXPECT_EQ(tip_of("Cancel: add problem"), "Add nothing");
  click("Cancel: add problem");
  frame();
  EXPECT_EQ(find(ui::Role::Button, "Problem: Moisture"), nullptr);
  // Neither opening the adder nor cancelling it counts as an edit.
  EXPECT_TRUE(clicked.empty());
  click("Add problem");
  frame();
  click("Problem: Moisture");
  // The edit is not applied in this test, so the adder has to close on the pick itself and not on
  // the list growing.
  EXPECT_EQ(clicked, (Edits{{RoomEdit::AddProblem{ProblemKind::moisture}}}));
  frame();
  EXPECT_EQ(find(ui::Role::Button, "Problem: Moisture"), nullptr) << "closed in the pick's frame";
  EXPECT_NE(find(ui::Role::Button, "Add problem"), nullptr);
}

// "pick what, then say where": once picked, the new problem's Where is typed next.
TEST_F(ProblemsList, APickedProblemsWhereIsTypedNext) {
  frame();
  frame();
  click("Add problem");
  frame();
  click("Problem: Moisture");
  // The new problem has to be in the details before its Where row can be drawn and take the
  // keyboard, so the edit is applied before anything is typed.
  apply();
  type("under the sink");
  frame();
  press(ui::Key::Enter);
  ASSERT_FALSE(all_typed.empty());
  // The list held indexes 0 to 2, so the added problem is 3. No field was clicked, so this also
  // shows the keyboard went to the new row.
  EXPECT_EQ(all_typed.back(), (RoomEdit{RoomEdit::ProblemWhere{"under the sink", 3}}));
}

struct BuiltInsGroup : SubfloorGroups {
  BuiltInsGroup() {
    using K = BuiltInKind::Kind;
    // One built-in for each state of the base: cabinet, not noted and furniture.
    details.built_ins = {subfloor_test_built_in(K::vanity, BuiltInBase::cabinet),
                         subfloor_test_built_in(K::other, std::nullopt, "hutch"),
                         subfloor_test_built_in(K::cabinets, BuiltInBase::furniture)};
    body = [this](Edits& t, Edits& c) { built_ins_group(kit, "R1", details, t, c); };
  }
};

TEST_F(BuiltInsGroup, ClosedUntilOpenedThenEachBuiltInWithItsBaseLine) {
  frame();
  frame();
  EXPECT_EQ(find(ui::Role::Text, "Vanity"), nullptr) << "closed by default";
  click("Built-ins");
  frame();
  EXPECT_NE(find(ui::Role::Text, "Vanity"), nullptr);
  EXPECT_NE(find(ui::Role::Text, "Cabinets"), nullptr);
  // A kind drawn as plain text would be found here; the other kind's name is editable, so it must
  // be missing as text.
  EXPECT_EQ(find(ui::Role::Text, "hutch"), nullptr) << "an other kind is named in a field";
  EXPECT_NE(find(ui::Role::Field, "Built-in 2, its name"), nullptr);
  EXPECT_EQ(field_tip("Built-in 2, its name"), "Its name: hutch, bar, peninsula");
  EXPECT_EQ(tip_of("Remove built-in 2: hutch"), "Take this built-in off");
  EXPECT_NE(find(ui::Role::Text, "Takes shoe molding."), nullptr);
  EXPECT_NE(find(ui::Role::Text, "Legs or detailed trim: no shoe molding."), nullptr);
  EXPECT_NE(find(ui::Role::Text,
                 "A cabinet base takes shoe molding; furniture style (legs or "
                 "detailed trim) doesn't."),
            nullptr);
  click("Add built-in");
  frame();
  EXPECT_EQ(tip_of("Built-in: Cabinets"), "Add a cabinets");
  EXPECT_EQ(tip_of("Built-in: Other"), "Something else: name it after");
  click("Built-in: Other");
  // The kind is added with an empty name, to be filled in through its name field.
  EXPECT_EQ(clicked, (Edits{{RoomEdit::AddBuiltIn{BuiltInKind::other({})}}}));
  // Emptied directly, as the click above was only recorded and never applied.
  details.built_ins.clear();
  frame();
  EXPECT_NE(find(ui::Role::Text, "No built-ins noted."), nullptr);
}

// An other built-in is named next; a named kind opens no field.
TEST_F(BuiltInsGroup, AnOtherBuiltInAddedIsNamedByWhatIsTypedNext) {
  frame();
  frame();
  click("Built-ins");
  frame();
  click("Add built-in");
  frame();
  click("Built-in: Other");
  apply();
  type("bar");
  frame();
  press(ui::Key::Enter);
  ASSERT_FALSE(all_typed.empty());
  // The three built-ins of the fixture are 0 to 2, which makes the new one 3.
  EXPECT_EQ(all_typed.back(), (RoomEdit{RoomEdit::BuiltInName{"bar", 3}}));
}

TEST_F(BuiltInsGroup, StepsChipsNamesAndRemovalsAreEditsInTheirLists) {
  frame();
  frame();
  click("Built-ins");
  frame();
  click("Built-in 1: one more");
  // The edit names the row first and then the new total, not the step taken.
  EXPECT_EQ(clicked, (Edits{{RoomEdit::BuiltInCount{0, 2}}}));
  click("Built-in 1 base: Not noted");
  EXPECT_EQ(clicked, (Edits{{RoomEdit::BuiltInBase{0, std::nullopt}}}));
  click("Built-in 2 base: Cabinet base");
  EXPECT_EQ(clicked, (Edits{{RoomEdit::BuiltInBase{1, BuiltInBase::cabinet}}}));
  // Each click replaced the one before it in `clicked`, so only the cabinet base for built-in 2 is
  // applied. Built-in 1 keeps its own base and count.
  apply();
  frame();
  retype("Built-in 2, its name", " bar ");
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(typed, (Edits{{RoomEdit::BuiltInName{"bar", 1}}}));
  apply();
  frame();
  // Left uncommitted on purpose, to see what removing an earlier row does to it.
  retype("Built-in 2, its name", "pen");
  click("Remove built-in 1: Vanity");
  EXPECT_EQ(clicked, (Edits{{RoomEdit::RemoveBuiltIn{0}}}));
  EXPECT_EQ(typing("built-in-name", 1), std::nullopt);
  apply();
  frame();
  ASSERT_EQ(details.built_ins.size(), 2u);
  // What was built-in 2 is now first, with the base set by the chip. Its name is the "bar" applied
  // earlier, as "pen" is not among the edits apply() still held.
  EXPECT_EQ(details.built_ins[0].what, BuiltInKind::other("bar"));
  EXPECT_EQ(details.built_ins[0].base, BuiltInBase::cabinet);
}

}  // namespace
}  // namespace grimsell::subfloor

namespace grimsell::subfloor {
namespace {

using job::subfloor::Subfloor;
using job::subfloor::WallBase;

// The details start empty here, so each test sets just the notes it needs.
struct NotesGroups : SubfloorGroups {
  NotesGroups() {
    body = [this](Edits& t, Edits& c) { groups(kit, "R1", details, false, t, c); };
  }
  // Opens the Subfloor and Wall base groups.
  void open_both() {
    frame();
    frame();
    click("Subfloor");
    click("Wall base");
    frame();
  }
};

TEST_F(NotesGroups, ThreeHeadingsInOrderAllClosedUntilOpened) {
  details.subfloor_problems = {{ProblemKind::cracks, {}, {}}, {ProblemKind::squeaks, {}, {}}};
  frame();
  frame();
  const ui::Drawn* sub = find("Subfloor");
  const ui::Drawn* wall = find("Wall base");
  const ui::Drawn* built = find("Built-ins");
  // The pointers are followed just below, so a missing heading has to stop the test here.
  ASSERT_TRUE(sub && wall && built);
  EXPECT_LT(sub->rect.min.y, wall->rect.min.y);
  EXPECT_LT(wall->rect.min.y, built->rect.min.y);
  // One item from inside each group stands for the whole of it while the headings are closed.
  EXPECT_EQ(find(ui::Role::Button, "Subfloor: Concrete"), nullptr);
  EXPECT_EQ(find(ui::Role::Button, "Wall base: Wood"), nullptr);
  EXPECT_EQ(find(ui::Role::Text, "Problems"), nullptr);
  click("Subfloor");
  frame();
  EXPECT_NE(find(ui::Role::Button, "Subfloor: Concrete"), nullptr);
  EXPECT_EQ(tip_of("Subfloor: OSB"), "The floor goes down on osb");
  EXPECT_NE(find(ui::Role::Text, "Problems"), nullptr) << "the problems follow the chips";
  EXPECT_NE(find(ui::Role::Field, "Problem 2, where"), nullptr);
  EXPECT_EQ(find(ui::Role::Button, "Wall base: Wood"), nullptr) << "each group opens alone";
}

TEST_F(NotesGroups, ClickedChipsAreEditsAndThePickedOneAsksNothing) {
  // Clicking the chip already picked must ask nothing. For "sleepers" that matters most, as a new
  // other("") would wipe the words. Leaving a named kind for Other starts with empty words, and
  // the "Not known" and "Not noted" chips store nullopt.
  const struct {
    std::optional<Subfloor> subfloor;
    std::optional<WallBase> wall_base;
    std::string_view chip;
    Edits want;
  } cases[] = {
      {Subfloor::named(Subfloor::Kind::plywood),
       {},
       "Subfloor: Other",
       {{RoomEdit::SetSubfloor{Subfloor::other("")}}}},
      {Subfloor::other("sleepers"), {}, "Subfloor: Other", {}},
      {Subfloor::named(Subfloor::Kind::concrete),
       {},
       "Subfloor: Not known",
       {{RoomEdit::SetSubfloor{std::nullopt}}}},
      {{}, {}, "Subfloor: Not known", {}},
      {{},
       WallBase::named(WallBase::Kind::cove),
       "Wall base: None",
       {{RoomEdit::SetWallBase{WallBase::named(WallBase::Kind::none)}}}},
      {{},
       WallBase::other("stone"),
       "Wall base: Not noted",
       {{RoomEdit::SetWallBase{std::nullopt}}}},
  };
  // Opened once for all cases; the groups stay open while the details change under them.
  open_both();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chip);
    details.subfloor = c.subfloor;
    details.wall_base = c.wall_base;
    frame();
    // A frame without edits doesn't reset these lists, so the cases that want none would otherwise
    // see the edit of the case before.
    typed.clear();
    clicked.clear();
    click(c.chip);
    EXPECT_EQ(clicked, c.want);
    EXPECT_TRUE(typed.empty());
  }
}

TEST_F(NotesGroups, WordsRowsAndTheTileLineFollowTheStoredKind) {
  open_both();
  // The words rows go by the kind, so other("") shows its row though the words are empty. Ceramic
  // tile brings the advice line and no words row.
  const struct {
    std::optional<Subfloor> subfloor;
    std::optional<WallBase> wall_base;
    bool subfloor_row, wall_row, tile_line;
  } cases[] = {
      {Subfloor::other("sleepers"), WallBase::other(""), true, true, false},
      {Subfloor::named(Subfloor::Kind::osb), WallBase::named(WallBase::Kind::ceramic_tile), false,
       false, true},
      {{}, WallBase::named(WallBase::Kind::cove), false, false, false},
  };
  constexpr std::string_view tile =
      "Plan how the new floor meets the tile base. It's in Needs a look and the work order's "
      "Check box.";
  for (const auto& c : cases) {
    details.subfloor = c.subfloor;
    details.wall_base = c.wall_base;
    frame();
    EXPECT_EQ(find(ui::Role::Field, "Subfloor is") != nullptr, c.subfloor_row);
    EXPECT_EQ(find(ui::Role::Field, "Wall base is") != nullptr, c.wall_row);
    EXPECT_EQ(find(ui::Role::Text, tile) != nullptr, c.tile_line);
  }
}

TEST_F(NotesGroups, CommittedWordsAreTrimmedTypedEdits) {
  // Both kinds are set before the groups open, because a words row is drawn only for a stored
  // other kind.
  details.subfloor = Subfloor::other("sleepers");
  details.wall_base = WallBase::other("");
  open_both();
  EXPECT_EQ(field_tip("Wall base is"), "What the base is, in words: stone, marble");
  retype("Wall base is", "  stone ");
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(typed, (Edits{{RoomEdit::WallBaseWords{"stone"}}}));
  retype("Subfloor is", "");
  // Retyping with nothing enters no characters, so it is the Backspace that empties the field
  // before Enter commits it.
  press(ui::Key::Backspace);
  press(ui::Key::Enter);
  frame();
  // Emptied words come back as an empty string here, where a problem's words come back as nullopt:
  // the kind stays other.
  EXPECT_EQ(typed, (Edits{{RoomEdit::SubfloorWords{""}}})) << "emptying the words is no refusal";
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace grimsell::subfloor
