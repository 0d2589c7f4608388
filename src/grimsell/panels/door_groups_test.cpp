// A door's extras and its floor heights group, drawn in a panel with no window over the doors of
// a sample job's plan: which rows show for an interior door, an exterior one and its sill, what a
// click or a committed row asks for and in what order, the locked room's rows, and the words of
// one side's floor.
#include "grimsell/panels/door_groups.hpp"

#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "plan/edit/editor.hpp"
#include "plan/heights.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

using job::settings::ThicknessUnit;
using openings::ExtAsk;
using openings::HeightAsk;

// The result of parse is dereferenced unchecked, so pass only texts that read as a thickness, such
// as 3/4 or 16mm.
job::Thick door_groups_thick(std::string_view text) { return *job::Thick::parse(text); }

// The doors of the two-floors sample and a panel `panel` points wide drawing `body` each frame.
struct DoorPanel : ::testing::Test, ui::testing::Harness {
  // Members are built in the order they are declared, and kit is made from look, so look has to
  // stand above it.
  app::theme::Look look = *app::theme::Look::load();
  controls::Kit kit{look, look.light};
  plan::Editor editor = test_samples::sample_editor("2026-11-09_two-floors");
  // Fixtures built on this one replace body in their constructors. It starts as a callable that
  // does nothing, since calling an empty std::function would throw.
  std::function<void()> body = [] {};

  DoorPanel() {
    // The memory outlives a fixture, so it is emptied here; otherwise typing left by one test
    // could show up in the next.
    ui::memory() = ui::Memory{};
    // The lambda looks body up through this on each frame, so a body set later is picked up
    // without touching draw.
    draw = [this] {
      // ImGui applies the position and the size to the next window begun, so both calls must come
      // before Begin. With them fixed and no saved settings, the layout doesn't depend on an
      // earlier run.
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({340, 1000});
      ImGui::Begin("door panel", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                       ImGuiWindowFlags_NoMove);
      body();
      ImGui::End();
    };
  }
  // The first door of the plan that `wanted` takes, with its room.
  std::pair<const plan::RoomShape*, const plan::OpeningShape*> door_where(
      const std::function<bool(const plan::RoomShape&, const plan::OpeningShape&)>& wanted) const {
    // The reference is tested before wanted is called, so a predicate may dereference o.door
    // without a check of its own. The pointers handed back lead into editor.plan and are good only
    // while its groups, rooms and openings stay put.
    for (const plan::Group& g : editor.plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        for (const plan::OpeningShape& o : r.openings)
          if (o.door && wanted(r, o)) return {&r, &o};
    // ADD_FAILURE marks the test as failed but doesn't stop it, so callers have to cope with the
    // null pair.
    ADD_FAILURE() << "no such door";
    return {nullptr, nullptr};
  }
  // Hands back a copy, so a test can change the sill or the reference without touching the plan.
  plan::OpeningShape exterior_door() const {
    const auto [room, door] = door_where(
        [](const plan::RoomShape&, const plan::OpeningShape& o) { return o.exterior.has_value(); });
    return door ? *door : plan::OpeningShape{};
  }
  // The drawn flag is required as well, so a door of a measured room is passed over.
  plan::OpeningShape interior_door() const {
    const auto [room, door] = door_where([](const plan::RoomShape&, const plan::OpeningShape& o) {
      return !o.exterior && o.door->drawn;
    });
    return door ? *door : plan::OpeningShape{};
  }
  // Looks for an editable field only: a row that a lock has turned into a fact gives null, which
  // the lock tests rely on.
  const ui::Drawn* field(std::string_view name) const { return find(ui::Role::Field, name); }
  // Clicks into the field, selects what it holds and types over it (nothing: clears it).
  void retype(std::string_view name, std::string_view text) {
    // A failed ASSERT leaves this helper, not the test that called it, so the test goes on with
    // the row untouched.
    ASSERT_TRUE(type_over(name, text)) << name;
  }
};

// The extras of one door, every non-empty answer kept with the frame it came in.
struct Extras : DoorPanel {
  // The base fixture is complete before this member is set, so the editor's plan is there to
  // search.
  plan::OpeningShape door = exterior_door();
  std::optional<std::string_view> locked;
  // The outer list has one entry for each frame that asked something, the inner one keeps the
  // order of the requests within that frame. Frames that ask nothing leave no trace.
  std::vector<std::vector<ExtAsk>> asked;
  Extras() {
    body = [this] {
      if (auto got = openings::door_extras(kit, door, locked); !got.empty())
        asked.push_back(std::move(got));
    };
    // Draws once so that the rows are there to be found before a test acts on them.
    frame();
  }
};

// Each case swaps the door, draws a frame and reads back what was drawn; nothing is clicked or
// typed.
TEST_F(Extras, TheThresholdGroupShowsOnlyWithAThresholdAndTheSillWordsOnlyForAnOtherSill) {
  struct Case {
    const char* what;
    bool exterior;
    std::optional<job::Sill> sill;
    // Null for the interior door, which has no sill chips to look for.
    const char* lit;  // the sill chip shown picked
  };
  const Case cases[] = {
      {"interior", false, std::nullopt, nullptr},
      {"sill not looked at", true, std::nullopt, "NOT MEASURED"},
      {"wood sill", true, job::Sill::of(job::Sill::Kind::wood), "Wood"},
      {"other sill, no words", true, job::Sill::other_words(""), "Other"},
      {"other sill", true, job::Sill::other_words("stone"), "Other"},
  };
  const char* const typed_rows[] = {"Leads to", "Rise off subfloor", "Door bottom off subfloor",
                                    "Transition"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    door = c.exterior ? exterior_door() : interior_door();
    // Only an exterior door has a threshold to set, hence the test before the dereference.
    if (c.exterior) door.exterior->sill = c.sill;
    frame();
    ASSERT_NE(find(ui::Role::Check, "Exterior"), nullptr);
    EXPECT_EQ(find(ui::Role::Check, "Exterior")->state.selected, c.exterior);
    ASSERT_NE(find(ui::Role::Button, "Door"), nullptr);
    EXPECT_TRUE(find(ui::Role::Button, "Door")->state.selected);
    EXPECT_EQ(find(ui::Role::Text, "Threshold") != nullptr, c.exterior);
    for (const char* row : typed_rows) EXPECT_EQ(field(row) != nullptr, c.exterior) << row;
    EXPECT_EQ(find(ui::Role::Button, "Wood") != nullptr, c.exterior);
    if (c.lit) {
      for (const char* chip :
           {"NOT MEASURED", "No sill", "Wood", "Metal", "Aluminum track", "Other"}) {
        ASSERT_NE(find(ui::Role::Button, chip), nullptr) << chip;
        // One side is made a string_view so that the texts are compared; two const char pointers
        // would compare addresses. Run over all six chips, this also proves that no chip but the
        // expected one is lit.
        EXPECT_EQ(find(ui::Role::Button, chip)->state.selected, std::string_view(chip) == c.lit)
            << chip;
      }
    }
    // An other sill counts even when its words are empty, since the row is where those words get
    // typed.
    const bool other = c.sill && c.sill->kind == job::Sill::Kind::other;
    EXPECT_EQ(field("Sill is") != nullptr, other);
  }
  // Checked after all the cases: drawing a door, whatever its sill, asks nothing by itself.
  EXPECT_TRUE(asked.empty());
}

// The door is drawn once before the click, so that the chips of this case, not of the one before,
// are in place when the click lands.
TEST_F(Extras, AClickedChipOrTheBoxAsksOnceAndThePickedChipAsksNothing) {
  struct Case {
    const char* what;
    bool exterior;
    std::optional<job::Sill> sill;
    const char* click;
    // None means that the click must leave no list at all, not an empty one.
    std::optional<ExtAsk> want;
  };
  const Case cases[] = {
      {"ticking an interior door", false, std::nullopt, "Exterior", ExtAsk{ExtAsk::Exterior{true}}},
      {"unticking an exterior door", true, std::nullopt, "Exterior",
       ExtAsk{ExtAsk::Exterior{false}}},
      {"the other kind", false, std::nullopt, "Doorwall",
       ExtAsk{ExtAsk::Kind{job::DoorKind::doorwall}}},
      {"the kind it is", false, std::nullopt, "Door", std::nullopt},
      {"an other sill", true, std::nullopt, "Other",
       ExtAsk{ExtAsk::Sill{job::Sill::other_words("")}}},
      {"back to not looked at", true, job::Sill::of(job::Sill::Kind::metal), "NOT MEASURED",
       ExtAsk{ExtAsk::Sill{std::nullopt}}},
      {"the sill it has", true, job::Sill::of(job::Sill::Kind::metal), "Metal", std::nullopt},
      {"an other sill of any words lights Other", true, job::Sill::other_words("stone"), "Other",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    door = c.exterior ? exterior_door() : interior_door();
    if (c.exterior) door.exterior->sill = c.sill;
    asked.clear();
    frame();
    click(c.click);
    frame();
    if (c.want) {
      // One list means that one frame asked, and comparing it whole shows that it holds this
      // request and nothing else.
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0], std::vector<ExtAsk>{*c.want});
    } else {
      EXPECT_TRUE(asked.empty());
    }
  }
}

// Each case types over a row, checks that typing alone asks nothing, then commits with Enter.
TEST_F(Extras, ACommittedRowAsksItsValueOnceInTheFrameOfTheCommit) {
  struct Case {
    const char* row;
    const char* text;  // empty: the row's words cleared
    ExtAsk want;
  };
  // Two cases do more than carry a text over: an emptied row asks for no words, and the blanks
  // around marble are gone from the request.
  const Case cases[] = {
      {"Leads to", "garage", ExtAsk{ExtAsk::LeadsTo{"garage"}}},
      {"Leads to", "", ExtAsk{ExtAsk::LeadsTo{std::nullopt}}},
      {"Sill is", "  marble ", ExtAsk{ExtAsk::SillWords{"marble"}}},
      {"Rise off subfloor", "3/4", ExtAsk{ExtAsk::Rise{door_groups_thick("3/4")}}},
      {"Door bottom off subfloor", "16mm", ExtAsk{ExtAsk::DoorBottom{door_groups_thick("16mm")}}},
      {"Transition", "carpet tucked to the sill",
       ExtAsk{ExtAsk::Transition{"carpet tucked to the sill"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    door = exterior_door();
    // Gives the case that clears the row some words to clear.
    door.exterior->leads_to = "patio";
    // The row for the sill's words is drawn only for an other sill, so without this that case
    // would find no field.
    door.exterior->sill = job::Sill::other_words("stone");
    asked.clear();
    frame();
    retype(c.row, c.text);
    EXPECT_TRUE(asked.empty());
    press(ui::Key::Enter);
    // The request is never applied to the door, so the row is still given its old text in the
    // second frame. Were the commit reported again there, asked would hold two lists and the size
    // check would fail.
    frame();
    frame();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::vector<ExtAsk>{c.want});
  }
  // A thickness that doesn't read asks nothing; its sentence stays under the row.
  asked.clear();
  retype("Rise off subfloor", "thick");
  press(ui::Key::Enter);
  frame();
  EXPECT_TRUE(asked.empty());
}

// The press on the chip takes the keyboard from the row, which commits then; the chip asks when
// it is let go, so the typed value is asked first, each in a list of its own.
TEST_F(Extras, ARowLeftForAChipIsAskedAtThePressAndTheChipAtTheRelease) {
  // Starts with no sill, so that picking Wood is a change; a click on the chip already lit would
  // ask nothing.
  door.exterior->sill = std::nullopt;
  frame();
  retype("Leads to", "garage");
  click("Wood");
  frame();
  EXPECT_EQ(asked, (std::vector<std::vector<ExtAsk>>{
                       {ExtAsk{ExtAsk::LeadsTo{"garage"}}},
                       {ExtAsk{ExtAsk::Sill{job::Sill::of(job::Sill::Kind::wood)}}}}));
}

TEST_F(Extras, WithTheRoomLockedTheTypedRowsAreFactsWhileTheChipsAndTheBoxStillAsk) {
  // An other sill brings the sill's row of words onto the panel, so the loop below can check all
  // five typed rows.
  door.exterior->sill = job::Sill::other_words("");
  door.exterior->rise = door_groups_thick("5/8");
  locked = "Front hall";
  frame();
  for (const char* row :
       {"Leads to", "Sill is", "Rise off subfloor", "Door bottom off subfloor", "Transition"}) {
    EXPECT_EQ(field(row), nullptr) << row;
    EXPECT_EQ(tip_of(row), "Front hall is locked: pick the room and press L to unlock it.") << row;
  }
  EXPECT_NE(find(ui::Role::Text, "5/8"), nullptr);  // the rise as it was typed
  click("Wood");
  frame();
  // The request for Wood was only recorded, so the door still has its threshold and the box is
  // still ticked; that is why this click asks for false.
  click("Exterior");
  frame();
  EXPECT_EQ(asked, (std::vector<std::vector<ExtAsk>>{
                       {ExtAsk{ExtAsk::Sill{job::Sill::of(job::Sill::Kind::wood)}}},
                       {ExtAsk{ExtAsk::Exterior{false}}}}));
}

// The cases change one part of the row's key at a time: the index, the drawn flag, then the room.
// Dropping any of them from door_groups_field would let the typing reach the other door.
TEST_F(Extras, TypingOnOneDoorsRowIsNotCarriedToAnotherDoor) {
  struct Case {
    const char* what;
    std::function<void(plan::OpeningRef&)> other;
  };
  const Case cases[] = {
      {"the next door of the room", [](plan::OpeningRef& d) { ++d.index; }},
      {"a measured room's door", [](plan::OpeningRef& d) { d.drawn = !d.drawn; }},
      {"another room's door", [](plan::OpeningRef& d) { d.room += "2"; }},
  };
  const plan::OpeningShape first = exterior_door();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first door keeps its uncommitted typing in this memory, so each case starts from an
    // empty one.
    ui::memory() = ui::Memory{};
    door = first;
    asked.clear();
    frame();
    retype("Leads to", "garage");
    // Swaps the reference in place while the typing is uncommitted. The Enter below then arrives
    // with the other door on the panel, whose row has a key of its own.
    c.other(*door.door);
    frame();
    press(ui::Key::Enter);
    frame();
    EXPECT_TRUE(asked.empty());
    // Back on the first door, the typing it keeps commits nothing by itself.
    door = first;
    frame();
    EXPECT_TRUE(asked.empty());
  }
}

TEST_F(Extras, ADoorWithNoReferenceGetsNoRows) {
  // Without a reference door_extras returns before it draws, so the box is missing too, not just
  // the threshold.
  door.door.reset();
  frame();
  EXPECT_EQ(find(ui::Role::Check, "Exterior"), nullptr);
  EXPECT_EQ(find(ui::Role::Text, "Threshold"), nullptr);
}

// ---- The floor heights group ----

struct Heights : DoorPanel {
  // Points into editor.plan, while door below is a copy. It stays null when no door matched, and
  // body then draws nothing.
  const plan::RoomShape* room = nullptr;
  plan::OpeningShape door;
  ThicknessUnit unit = ThicknessUnit::inches;
  // A copy, so a test can lock a room here and leave the editor's job as it was.
  job::Job job = editor.job;
  std::vector<HeightAsk> asked;
  Heights() {
    use([](const plan::RoomShape&, const plan::OpeningShape& o) { return o.exterior.has_value(); });
    body = [this] {
      if (!room) return;
      if (auto got = openings::heights_group(kit, editor.plan, job, *room, door, unit))
        asked.push_back(std::move(*got));
    };
    frame();
  }
  // Sets the room and the door together, since the group needs the room that the door was found
  // in.
  void use(const std::function<bool(const plan::RoomShape&, const plan::OpeningShape&)>& wanted) {
    const auto [r, d] = door_where(wanted);
    room = r;
    door = d ? *d : plan::OpeningShape{};
  }
  // The value shown on the fact row of this label, as the recorder noted it after the label.
  std::string fact(std::string_view label) const {
    // The bound i + 1 < size keeps the look at the next entry in range and also holds for an empty
    // list, where size - 1 would wrap around. The first label with a text right after it wins; "no
    // fact" stands for none.
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
      if (drawn[i].role == ui::Role::Text && drawn[i].label == label &&
          drawn[i + 1].role == ui::Role::Text)
        return drawn[i + 1].label;
    return "no fact";
  }
};

TEST_F(Heights, TheOtherSideIsAFactPastARoomOfTheJobAndTypedOtherwise) {
  struct Case {
    const char* what;
    bool room_past;
  };
  // The exterior case needs no call to use, as the constructor has already picked that door; it
  // therefore has to run first.
  for (const Case c : {Case{"exterior door", false}, Case{"door between two rooms", true}}) {
    SCOPED_TRACE(c.what);
    if (c.room_past)
      use([this](const plan::RoomShape& r, const plan::OpeningShape& o) {
        return plan::heights::door_heights(editor.plan.groups, editor.job, r, o)
            .other_room.has_value();
      });
    frame();
    ASSERT_NE(room, nullptr);
    // The expected texts come from the same functions that the group calls, so this checks that
    // each value reaches its row. The wording of a floor is checked by itself in the FloorText
    // test.
    const plan::heights::DoorHeights sides =
        plan::heights::door_heights(editor.plan.groups, job, *room, door);
    EXPECT_NE(find(ui::Role::Text, "Heights"), nullptr);
    EXPECT_EQ(fact("This side"), room->name + ": " + openings::floor_text(sides.here, unit));
    EXPECT_EQ(field("Other side") == nullptr, c.room_past);
    EXPECT_EQ(field("Other side is") == nullptr, c.room_past);
    if (c.room_past) {
      EXPECT_EQ(fact("Other side"), sides.other + ": " + openings::floor_text(sides.there, unit));
    }
    EXPECT_EQ(fact("Difference"), sides.words(unit));
    for (const char* row : {"There now", "Its thickness", "Molding"})
      EXPECT_NE(field(row), nullptr) << row;
  }
  // Nobody typed the far side's thickness at the exterior door.
  use([](const plan::RoomShape&, const plan::OpeningShape& o) { return o.exterior.has_value(); });
  frame();
  // Looks for a part of the sentence, so the rest of its wording is free to change.
  EXPECT_NE(fact("Difference").find("the other side has no thickness"), std::string::npos)
      << fact("Difference");
}

TEST_F(Heights, TheLastRowCommittedIsAskedAndAClearedRowAsksNone) {
  struct Case {
    const char* row;
    const char* text;
    HeightAsk want;
  };
  const Case cases[] = {
      {"Other side", "3/4", HeightAsk{HeightAsk::OtherThick{door_groups_thick("3/4")}}},
      {"Other side is", "existing tile", HeightAsk{HeightAsk::OtherWords{"existing tile"}}},
      {"There now", "oak saddle", HeightAsk{HeightAsk::NowWords{"oak saddle"}}},
      {"Its thickness", "5/8", HeightAsk{HeightAsk::NowThick{door_groups_thick("5/8")}}},
      {"Molding", "reducer", HeightAsk{HeightAsk::Molding{"reducer"}}},
      {"Molding", "", HeightAsk{HeightAsk::Molding{std::nullopt}}},
  };
  // Only the molding is noted, which gives the last case something to clear. The missing other
  // side and doorway notes also take the group through its empty defaults.
  door.heights = job::heights::Heights{std::nullopt, std::nullopt, "T-molding"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << " " << c.text);
    asked.clear();
    frame();
    retype(c.row, c.text);
    press(ui::Key::Enter);
    frame();
    // The whole list is compared, so a second request from the same commit would fail as well.
    EXPECT_EQ(asked, std::vector<HeightAsk>{c.want});
  }
}

TEST_F(Heights, ALockedDrawnRoomsTypedRowsAreFactsAndTheFloorsStillShow) {
  ASSERT_NE(room, nullptr);
  // The group heeds a lock only for a drawn room, so the test would prove nothing with a measured
  // one.
  ASSERT_TRUE(door.door && door.door->drawn);
  // The lock list holds the reference's room, whereas the tips checked below show the room's name.
  job.locked = std::vector<std::string>{door.door->room};
  frame();
  for (const char* row : {"Other side", "Other side is", "There now", "Its thickness", "Molding"}) {
    EXPECT_EQ(field(row), nullptr) << row;
    EXPECT_EQ(tip_of(row), room->name + " is locked: pick the room and press L to unlock it.")
        << row;
  }
  EXPECT_NE(fact("This side"), "no fact");
  EXPECT_NE(fact("Difference"), "no fact");
  // With the reference gone the group returns before its header, so not even the title is drawn.
  door.door.reset();
  frame();
  EXPECT_EQ(find(ui::Role::Text, "Heights"), nullptr);
}

TEST(FloorText, OneSidesFloorInItsThreeForms) {
  using job::heights::Floor;
  using job::heights::Height;
  // Unlike door_groups_thick this makes the thickness type that Floor takes; it too needs a text
  // that parses.
  const auto thick = [](std::string_view t) { return *units::thick::Thickness::parse(t); };
  struct Case {
    Height height;
    ThicknessUnit unit;
    const char* want;
  };
  // The carpet's 1/2 and the pad's 7/16 add up to 15/16 inch, which is 23.8125 mm, so the rounded
  // 23.81 is marked "about" while 5 mm is exact and is not. Only a floor of several layers lists
  // the thickness of each; a single layer or a bare subfloor shows just its name.
  const Case cases[] = {
      {Height{Height::Missing{"Kitchen has no product picked"}}, ThicknessUnit::inches,
       "NOT MEASURED (Kitchen has no product picked)"},
      {Height{Floor{"carpet + pad", {{"carpet", "1/2\""}, {"pad", "7/16"}}, thick("15/16")}},
       ThicknessUnit::inches, "15/16\" (carpet 1/2\" + pad 7/16)"},
      {Height{Floor{"carpet + pad", {{"carpet", "1/2\""}, {"pad", "7/16"}}, thick("15/16")}},
       ThicknessUnit::mm, "about 23.81 mm (carpet 1/2\" + pad 7/16)"},
      {Height{Floor{"vinyl plank", {{"vinyl plank", "5mm"}}, thick("5mm")}}, ThicknessUnit::mm,
       "5.00 mm (vinyl plank)"},
      {Height{Floor{"bare subfloor", {}, thick("0")}}, ThicknessUnit::inches,
       "0\" (bare subfloor)"},
  };
  for (const Case& c : cases) EXPECT_EQ(openings::floor_text(c.height, c.unit), c.want);
}

}  // namespace
}  // namespace grimsell
