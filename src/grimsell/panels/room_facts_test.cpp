// The picked room's fact sections: placement sums at the 64-bit ends, the walls, stairs, start
// corner and split sections over small jobs and the samples, each section's request, a measured
// flight's rows and the changed measured numbers' rows.
#include "grimsell/panels/room_facts.hpp"
#include "grimsell/panels/room_facts_rules.hpp"
#include "grimsell/panels/split_facts.hpp"

#include "grimsell/canvas/records.hpp"
#include "grimsell/panels/cards_test_util.hpp"
#include "grimsell/shared/plan_state.hpp"
#include "grimsell/shared/typed.hpp"
#include "job/merge.hpp"
#include "plan/edit/al_edit.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using test_cards::drawn_room;
using test_cards::notched_room;

// The ends of the 64-bit range, where the placement and size sums have to stop instead of
// wrapping.
constexpr std::int64_t room_facts_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t room_facts_least = std::numeric_limits<std::int64_t>::min();

// Sets just what the rules read: the id, the kind with its turn, and the origin. The fixed id "A1"
// is why the expected labels read "Start A1 X" and "Start A1 Y".
plan::Group room_facts_group(plan::GroupKind::Tag tag, plan::View origin, std::uint8_t turn = 0) {
  plan::Group g;
  g.id = "A1";
  g.kind = {tag, turn};
  g.zero.at = origin;
  return g;
}

// The expected words are spelled out here instead of being read back from the rules, so a change
// of wording has to be made in both places. The plan's start is the one kind that must not turn.
TEST(RoomFactsRules, PlacedWordsFollowHowTheGroupGotItsPlace) {
  using Tag = plan::GroupKind::Tag;
  const struct {
    Tag tag;
    const char* value;
    const char* tip;
    bool turns;
  } cases[] = {
      {Tag::Frame, "The plan's start", "The plan is laid out from here: it doesn't move or turn.",
       false},
      {Tag::Placed, "By you, not measured", "Where you put it, from the plan's start.", true},
      {Tag::Free, "Not yet",
       "Drawn beside the plan. Drag or turn it to place it from the plan's start.", true},
      {Tag::Drawn, "By you, not measured", "Drawn where you put it, from the plan's start.", true},
      {Tag::Merged, "By its parts",
       "Moving or turning it moves its parts (measured ones with their start points).", true},
      // A measured flight dragged into place: its numbers don't place it.
      {Tag::PlacedFlight, "By you, not measured",
       "Its numbers give no spot for it: drag it where it goes.", true},
  };
  for (const auto& c : cases) {
    // The origin is left at its default because the words depend on the tag alone.
    const facts::PlacedWords w = facts::placed_words(room_facts_group(c.tag, {}));
    EXPECT_EQ(w.value, c.value) << static_cast<int>(c.tag);
    EXPECT_EQ(w.tip, c.tip) << static_cast<int>(c.tag);
    EXPECT_EQ(w.turns, c.turns) << static_cast<int>(c.tag);
  }
}

// Lengths are 192 units to the foot and plan y grows downward. In the second case x is 0 - 192 =
// -192, or -1'0, and y is -192 - (-1152) = 960, or 5'0 above the start.
TEST(RoomFactsRules, PlacedRowsCountUpFromTheStartAndSaturate) {
  using Tag = plan::GroupKind::Tag;
  // The limits go through the same formatter as the rows, so these cases check where the sum stops
  // and not how such a length is spelled.
  const std::string most = units::Length{room_facts_most}.fmt_inch();
  const std::string least = units::Length{room_facts_least}.fmt_inch();
  // The four single-axis limit cases overshoot by just one unit, such as the largest value less
  // -1, so an unchecked subtraction would wrap to the other end. The last case overshoots by the
  // whole range, and since y is subtracted the other way round, the same two points give the
  // largest x and the least y.
  const struct {
    const char* what;
    plan::View start;
    plan::View origin;
    std::uint8_t turn;
    std::string x, y, turned;
  } cases[] = {
      {"right of and below the start", {0, 0}, {1920, 960}, 1, "10'0", "-5'0", "90°"},
      {"left of and above a start off zero", {192, -192}, {0, -1152}, 3, "-1'0", "5'0", "270°"},
      {"x past the top", {-1, 0}, {room_facts_most, 0}, 0, most, "0'0", "0°"},
      {"x past the bottom", {1, 0}, {room_facts_least, 0}, 2, least, "0'0", "180°"},
      {"y past the top", {0, room_facts_most}, {0, -1}, 0, "0'0", most, "0°"},
      {"y past the bottom", {0, room_facts_least}, {0, 1}, 0, "0'0", least, "0°"},
      {"both at the far ends",
       {room_facts_least, room_facts_least},
       {room_facts_most, room_facts_most},
       0,
       most,
       least,
       "0°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rows = facts::placed_rows(c.start, room_facts_group(Tag::Placed, c.origin, c.turn));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->x_label, "Start A1 X");
    EXPECT_EQ(rows->y_label, "Start A1 Y");
    EXPECT_EQ(rows->x, c.x);
    EXPECT_EQ(rows->y, c.y);
    EXPECT_EQ(rows->turned, c.turned);
  }
  // The origin is off zero here, so it is the kind and not an empty offset that leaves the rows
  // out.
  for (const Tag tag : {Tag::Frame, Tag::Free, Tag::Drawn, Tag::Merged, Tag::PlacedFlight})
    EXPECT_FALSE(facts::placed_rows({}, room_facts_group(tag, {5, 5})));
}

// At 16 units to the inch, 13 steps of 160 make 2080 units, which is 130 inches or 10'10, and the
// width of 576 is 3'0. No steps give a run of 0'0, and the last two cases overflow upward and
// downward.
TEST(RoomFactsRules, OnThePlanIsTheWidthByTheStepsTimesTheTread) {
  const std::string most = units::Length{room_facts_most}.fmt_inch();
  const std::string least = units::Length{room_facts_least}.fmt_inch();
  const struct {
    std::int64_t width;
    std::uint32_t steps;
    std::int64_t tread;
    std::string want;
  } cases[] = {
      {576, 13, 160, "3'0 x 10'10"},
      {576, 0, 160, "3'0 x 0'0"},
      {576, std::numeric_limits<std::uint32_t>::max(), room_facts_most, "3'0 x " + most},
      {576, 2, room_facts_least, "3'0 x " + least},
  };
  for (const auto& c : cases)
    EXPECT_EQ(facts::on_plan_words({c.width}, c.steps, {c.tread}), c.want) << c.want;
  // One row from the middle of the table is enough to notice labels that have slipped out of step
  // with the kinds: a neighbouring row has another hint.
  EXPECT_EQ(facts::flight_field_words(FlightFieldKind::Width)->hint,
            "Type a length (3'0, 3'6), Enter. Esc cancels.");
  EXPECT_FALSE(facts::flight_field_words(FlightFieldKind::TopRiser));
}

// The facts drawn into a Properties column of their own each frame, over an editor of the
// test's job; whatever a section asks is kept until the test takes it.
struct RoomFacts : ::testing::Test, test_samples::WindowFrames {
  // Replaced by `open`, which destroys the former editor, so a room pointer taken before that must
  // be looked up again.
  std::unique_ptr<plan::Editor> ed;
  // The section under test, run inside the panel on each drawn frame. The tests' bodies capture
  // locals by reference, so a new body must be set before the next frame once those locals are
  // gone.
  std::function<void(const controls::Kit&)> body;

  // Hooks the column into the frame loop. The window is ended whether or not a body is set, since
  // ImGui needs an End for each Begin.
  RoomFacts() {
    draw = [this] {
      begin_corner_panel("properties", 340, 900);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      if (body) body(kit);
      ImGui::End();
    };
  }
  // Takes the job by value, so a table's shared job is copied and the next case starts from it
  // unchanged.
  void open(job::Job job) {
    ed = std::make_unique<plan::Editor>(test_samples::editor_of(std::move(job)));
  }
  // The lookup gives a group index and a room index within it. The result is null for an unknown
  // id, and otherwise points into the current editor's plan.
  const plan::RoomShape* room(std::string_view id) const {
    const auto at = plan::pick::room_of(ed->plan, id);
    return at ? &ed->plan.groups[at->first].rooms[at->second] : nullptr;
  }
  // The first room made from measured numbers.
  const plan::RoomShape* measured() const {
    // A room counts as measured when it has no `measured_by`, isn't merged and has no flight. Null
    // means the plan has no such room, which the callers assert against.
    for (const plan::Group& g : ed->plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        if (!r.measured_by && !r.merged && !r.flight) return &r;
    return nullptr;
  }
  bool shows(std::string_view words) const { return find(words) != nullptr; }
  // The tip given to this control, found by its rectangle.
  std::string tip_at(const ui::Drawn& control) const {
    // Tips are matched by the exact rectangle and not by label, because a label such as "Start
    // corner" can belong to more than one drawn item. The fallback text makes a missing tip
    // readable in a failure.
    for (const ui::Drawn& t : tips)
      if (t.rect == control.rect) return t.label;
    return "no tip";
  }
  // Presses the middle of a control the test has already found, for labels that don't point to one
  // control by themselves.
  void press_on(const ui::Drawn& control) {
    press_at({control.rect.min.x + control.rect.size.x / 2,
              control.rect.min.y + control.rect.size.y / 2});
  }
};

// Only the x extent varies; y runs from 0'0 to 10'0. The order of the points matters to the start
// corner test: corner 0 is at `left`, 0'0 and corner 1 at `right`, 0'0.
job::DrawnRoom room_facts_square(std::string id, std::string name, const char* left,
                                 const char* right) {
  return drawn_room(std::move(id), std::move(name),
                    {{left, "0'0"}, {right, "0'0"}, {right, "10'0"}, {left, "10'0"}});
}

// The job with its room D1 locked.
job::Job room_facts_locked(job::Job job) {
  // The parameter is the function's own copy, so the caller's unlocked job stays usable for the
  // other cases.
  job.locked = std::vector<std::string>{"D1"};
  return job;
}

// One drawn room, the Den, 10'0 square.
job::Job room_facts_den() {
  job::Job job;
  job.drawn = std::vector{room_facts_square("D1", "Den", "0'0", "10'0")};
  return job;
}

// Each row of the table opens a job, puts the wall pick in one of four states, checks which words
// show and which don't, then may press one control and compares the request.
TEST_F(RoomFacts, WallsShowHowTheRoomWasMadeAndThePickedWall) {
  job::Job drawn;
  // The name of who measured it is saved with spaces at both ends, while the table looks for plain
  // "Ann".
  drawn.drawn = std::vector{notched_room("D1", "Den")};
  (*drawn.drawn)[0].measured_by = "  Ann  ";
  // Copied after the name is set, so the locked job differs from the drawn one by its lock alone.
  const job::Job locked = room_facts_locked(drawn);
  job::Job merged;
  // The two squares share the wall at x 10'0, so their union is a single outline 20'0 wide.
  merged.drawn = std::vector{room_facts_square("D1", "Den", "0'0", "10'0"),
                             room_facts_square("D2", "Hall", "10'0", "20'0")};
  merged.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  job::Job sheet = *test_samples::sample_job("2026-10-23_mbr");
  // Which wall of the notched room carries the slot's leftover wall.
  open(drawn);
  // The wall is searched for instead of being written as a number, so the test doesn't hang on how
  // the notched outline is numbered. The limit of 8 ends the search when no wall matches, and the
  // assertion then stops the test before `slot` is used.
  std::size_t slot = 0;
  for (; slot < 8; ++slot)
    if (plan::leftover::leftover_of_wall(ed->plan, *plan::pick::room_of(ed->plan, "D1"), slot))
      break;
  ASSERT_LT(slot, 8u);

  // None leaves the pick empty. Walls picks the room but no single wall, Slot picks the wall found
  // above, and Past picks the index just beyond the last wall, as a pick might be left after an
  // outline has lost a wall.
  enum class Pick { None, Walls, Slot, Past };
  const struct {
    const char* what;
    // A reference to one of the jobs built above, so those have to outlive the table.
    const job::Job& job;
    const char* id;  // empty: the sample's first measured room
    Pick pick;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    // The label clicked once the words are checked; null clicks nothing, and the request must then
    // stay empty.
    const char* press;
    std::optional<RoomAsk> asked;
  } cases[] = {
      {"measured, nothing picked",
       sheet,
       "",
       Pick::None,
       {"Walls", "From", "Typed in (measured)"},
       {"Locked: press L to unlock it.", "Done (Esc)", "Click a wall's square to type its length."},
       nullptr,
       std::nullopt},
      {"drawn, its walls",
       drawn,
       "D1",
       Pick::Walls,
       {"Drawn by you", "Measured by", "Ann", "Click a wall's square to type its length."},
       {"Done (Esc)", "Wall 1"},
       nullptr,
       std::nullopt},
      {"locked, nothing picked",
       locked,
       "D1",
       Pick::None,
       {"Locked: press L to unlock it."},
       {},
       nullptr,
       std::nullopt},
      {"a wall past the outline",
       drawn,
       "D1",
       Pick::Past,
       {"Click a wall's square to type its length."},
       {"Previous (Shift+Tab)"},
       "Done (Esc)",
       RoomAsk::NoWall},
      {"drawn, the slot's wall",
       drawn,
       "D1",
       Pick::Slot,
       {"Add point and Delete point are on the Draw tab, under Shape.", "Next (Tab)"},
       {},
       "Next (Tab)",
       RoomAsk::NextWall},
      {"locked, the slot's wall",
       locked,
       "D1",
       Pick::Slot,
       {"Previous (Shift+Tab)"},
       {},
       "Flip arrow (F)",
       RoomAsk::FlipEnd},
      {"merged, picked wall and all",
       merged,
       "M1",
       Pick::Slot,
       {"Merged", "2 parts. One outline: SF is the union's.", "Den", "Hall"},
       {"Walls", "Wall 1", "Next (Tab)"},
       "Unmerge",
       RoomAsk::Unmerge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.job);
    const plan::RoomShape* r = *c.id ? room(c.id) : measured();
    ASSERT_TRUE(r);
    std::optional<Editing> pick;
    // Starts with no wall chosen, which is the Walls state; the two lines below fill in a wall for
    // the others.
    if (c.pick != Pick::None) pick = Editing{r->id, std::nullopt, "", true};
    if (c.pick == Pick::Slot) pick->wall = slot;
    // Walls count from 0, so the outline's size is the first index that names none. The section
    // must answer with the plain hint and no stepping buttons.
    if (c.pick == Pick::Past) pick->wall = r->outline.size();
    std::optional<RoomAsk> asked;
    // The body runs on each frame, so a request is kept only when there is one; assigning it
    // outright would let a later, quiet frame wipe out the click's answer.
    body = [&](const controls::Kit& kit) {
      if (auto a = walls_facts(kit, ed->plan, *r, pick)) asked = a;
    };
    frame();
    frame();
    for (const std::string& s : c.shown) EXPECT_TRUE(shows(s)) << s;
    for (const std::string& s : c.hidden) EXPECT_FALSE(shows(s)) << s;
    // Drawing alone must ask for nothing, which also proves that the request compared below came
    // from the click.
    EXPECT_FALSE(asked);
    if (c.press) {
      click(c.press);
      // Another frame is drawn after the click so that the section can hand back its request.
      frame();
    }
    // Compared for rows without a press too, where it must still be empty.
    EXPECT_EQ(asked, c.asked);
  }
}

// The same wall is picked in a free and in a locked room; the sentence must begin alike and differ
// in its last part, which tells whether Delete works.
TEST_F(RoomFacts, ALeftoverWallOnThePickedWallSaysWhetherDeleteTakesItOut) {
  job::Job drawn;
  drawn.drawn = std::vector{notched_room("D1", "Den")};
  const job::Job locked = room_facts_locked(drawn);
  const struct {
    const char* what;
    const job::Job& job;
    std::string last;
  } cases[] = {
      {"drawn", drawn, "Delete takes the wall out, not the room."},
      {"locked", locked, plan::leftover::leftover_stays_words(plan::Refused::Locked, "Den")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.job);
    const plan::RoomShape* r = room("D1");
    ASSERT_TRUE(r);
    const auto at = *plan::pick::room_of(ed->plan, "D1");
    // Bounded by the outline's size, so the assertion after it guarantees there is a wall before
    // the optional is dereferenced.
    std::size_t slot = 0;
    while (slot < r->outline.size() && !plan::leftover::leftover_of_wall(ed->plan, at, slot))
      ++slot;
    ASSERT_LT(slot, r->outline.size());
    const auto wall = plan::leftover::leftover_of_wall(ed->plan, at, slot);
    const std::optional<Editing> pick = Editing{"D1", slot, "", true};
    // The returned request is dropped, because this test looks only at the words.
    body = [&](const controls::Kit& kit) { walls_facts(kit, ed->plan, *r, pick); };
    frame();
    // The size comes from the plan's own wording, so the test fixes the sentence around it without
    // repeating how a leftover wall's size is written.
    EXPECT_TRUE(shows(
        fmt::format("One side of a leftover wall ({}): Den's floor is on both sides of it. {}",
                    plan::leftover::leftover_size_words(*wall), c.last)));
  }
}

// A free value is drawn as one label, such as "Steps: 12", that can be clicked to type it. A
// locked one is split into "Steps" and "12", which is how the table tells the two apart.
TEST_F(RoomFacts, StairsShowTheirValuesAsTheFieldAndTheLockAllow) {
  job::DrawnRoom stairs = drawn_room(
      "S1", "Stairs", {{"0'0", "0'0"}, {"3'0", "0'0"}, {"3'0", "10'0"}, {"0'0", "10'0"}});
  // Twelve treads of 10 inches make 120 inches, the same 10'0 as the outline's length, so "On the
  // plan" reads 3'0 x 10'0.
  stairs.flight = job::DrawnFlight{.steps = 12, .tread = "0'10", .riser = "0'7"};
  job::Job free;
  free.drawn = std::vector{stairs};
  job::Job locked = free;
  locked.locked = std::vector<std::string>{"S1"};
  // A layout entry that gives the stairs no product. The section then shows "Size" in place of the
  // step and cut rows, while the stairs' SF and their size on the plan stay.
  job::Job unfloored = free;
  unfloored.layout = job::Layout{};
  unfloored.layout->rooms.push_back(job::RoomLayout::make("S1"));
  unfloored.layout->rooms.back().no_product = true;

  // Two rows click a style: Waterfall asks to set it, but Hollywood, which is already marked, must
  // ask for nothing. The locked row clicks Waterfall as well and must get no request.
  const struct {
    const char* what;
    const job::Job& job;
    // The open typing field with the text typed so far, or nothing when no value is being typed.
    std::optional<FlightField> field;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    const char* press;
    std::optional<FlightAsk> asked;
  } cases[] = {
      {"free",
       free,
       std::nullopt,
       {"Stairs", "Steps: 12", "Width: 3'0", "Tread: 10\"", "Riser: 7\"", "Name: Stairs", "Cut",
        "Each step", "Cut SF", "Stairs SF", "On the plan", "3'0 x 10'0"},
       {"Size"},
       "Width: 3'0",
       FlightAsk{FlightAsk::OpenField{FlightFieldKind::Width}}},
      {"free, Waterfall clicked",
       free,
       std::nullopt,
       {},
       {},
       "Waterfall",
       FlightAsk{FlightAsk::SetStyle{job::StairStyle::waterfall}}},
      {"free, the marked style clicked", free, std::nullopt, {}, {}, "Hollywood", std::nullopt},
      {"locked",
       locked,
       std::nullopt,
       {"Steps", "12", "Width", "3'0"},
       {"Steps: 12"},
       "Waterfall",
       std::nullopt},
      {"unfloored",
       unfloored,
       std::nullopt,
       {"Size", "Stairs SF", "On the plan"},
       {"Each step", "Cut SF"},
       nullptr,
       std::nullopt},
      {"typing the width",
       free,
       FlightField{"S1", "3 6", FlightFieldKind::Width},
       {"Type a length (3'0, 3'6), Enter. Esc cancels.", "Steps: 12"},
       {"Width: 3'0"},
       "Cancel",
       FlightAsk{FlightAsk::CloseField{}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.job);
    const plan::RoomShape* r = room("S1");
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->flight);
    std::optional<FlightAsk> asked;
    std::vector<noted::NoteAsk> notes;
    body = [&](const controls::Kit& kit) {
      if (auto a = stairs_facts(kit, *r, c.field, ed->job.layout, ed->job, notes)) asked = a;
    };
    frame();
    frame();
    for (const std::string& s : c.shown) EXPECT_TRUE(shows(s)) << s;
    for (const std::string& s : c.hidden) EXPECT_FALSE(shows(s)) << s;
    // The style is expected in each case, even for stairs without a product or while a value is
    // typed, and the lock alone disables it.
    const ui::Drawn* style = find(ui::Role::Check, "Waterfall");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->state.disabled, c.job.is_locked("S1"));
    EXPECT_EQ(tip_of("Waterfall"), c.job.is_locked("S1")
                                       ? "Locked: press L to unlock it."
                                       : "Pick the stair style: both cut the same");
    if (c.field) {
      bool typing_line = false;
      // The typed text must appear as it was entered, "3 6" and not 3'6, followed by the bar that
      // marks the caret. The label is matched by its beginning, so anything after the caret
      // doesn't matter.
      for (const ui::Drawn& d : drawn)
        typing_line = typing_line || d.label.starts_with("Width: 3 6\u258F");
      EXPECT_TRUE(typing_line);
    }
    if (c.press) {
      click(c.press);
      frame();
    }
    EXPECT_EQ(asked, c.asked);
    // No case presses the tread thickness row, so a request here would mean that drawing or
    // another control had added one.
    EXPECT_TRUE(notes.empty());
  }
}

TEST_F(RoomFacts, PlacementOffersTurnWhereTheGroupTurns) {
  open(*test_samples::sample_job("2026-10-23_mbr"));
  // The plan's start comes from a real sample, whereas the placed group is made by hand. That
  // works because the section is handed its group directly and the group needn't be in the open
  // plan.
  const plan::Group* frame_group = nullptr;
  for (const plan::Group& g : ed->plan.groups)
    if (g.kind.tag == plan::GroupKind::Tag::Frame) frame_group = &g;
  ASSERT_TRUE(frame_group);
  // Right of and below a start at 0, 0: 1920 units are 10'0 and 960 downward are -5'0, with one
  // quarter turn for 90°.
  plan::Group placed = room_facts_group(plan::GroupKind::Tag::Placed, {1920, 960}, 1);
  const struct {
    const char* what;
    const plan::Group& group;
    std::vector<std::string> shown;
    bool turns;
  } cases[] = {
      {"the plan's start", *frame_group, {"Placement", "Placed", "The plan's start"}, false},
      {"placed by the user",
       placed,
       {"By you, not measured", "Start A1 X", "10'0", "Start A1 Y", "-5'0", "Turned", "90°"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool turned = false;
    body = [&](const controls::Kit& kit) {
      // The call has to stand on the left: with `turned` first, the section would no longer be
      // drawn once the click had been seen.
      turned = placement_facts(kit, {0, 0}, c.group) || turned;
    };
    frame();
    for (const std::string& s : c.shown) EXPECT_TRUE(shows(s)) << s;
    EXPECT_EQ(shows("Turn"), c.turns);
    // The plan's start has no Turn button to press, so there the absence checked above is the
    // whole test.
    if (c.turns) {
      EXPECT_EQ(tip_of("Turn"),
                "Turn every room counted from this corner a quarter clockwise\u00A0(R)");
      click("Turn");
      frame();
    }
    EXPECT_EQ(turned, c.turns);
  }
}

// Covers both buttons of the section: "Start corner", which asks for the next corner, and
// "Measured start", which asks to drop the user's own. Which ones show, and the note under the
// row, depend on where the room's start was saved.
TEST_F(RoomFacts, StartCornerButtonsFollowTheRoomAndItsLock) {
  const job::Job drawn = room_facts_den();
  const job::Job locked = room_facts_locked(drawn);
  job::Job sheet = *test_samples::sample_job("2026-10-23_mbr");
  // Two 10'0 squares side by side, merged; the start saved on the Den's corner at 0'0, 0'0 (a
  // corner of the merged room) or at 10'0, 0'0 (where the wall between them met the outline).
  const auto merged = [](std::uint64_t corner) {
    job::Job job;
    job.drawn = std::vector{room_facts_square("D1", "Den", "0'0", "10'0"),
                            room_facts_square("D2", "Hall", "10'0", "20'0")};
    // The saved start names a part and a corner of that part, not a corner of the merged outline.
    // That is how corner 1 of the Den can end up off the outline's corners after the merge.
    job.merges =
        std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, job::MergeStart{"D1", corner}}};
    return job;
  };
  const job::Job on_corner = merged(0);
  const job::Job off_outline = merged(1);
  const char* yours = "Counted from your corner, not the measured one.";
  const char* nearest =
      "Your start corner isn't on the outline any more: counting from the nearest corner.";
  const struct {
    const char* what;
    const job::Job& job;
    const char* id;  // empty: the sample's first measured room
    bool own_start;  // the user counts the measured room from its second corner
    bool disabled;
    const char* press;
    std::optional<RoomAsk> asked;
    // Null means that neither of the two notes may show.
    const char* note;  // the note under the row, if any
  } cases[] = {
      {"drawn", drawn, "D1", false, false, "Start corner", RoomAsk::NextStart, nullptr},
      {"locked", locked, "D1", false, true, "Start corner", std::nullopt, nullptr},
      {"measured", sheet, "", false, false, "Start corner", RoomAsk::NextStart, nullptr},
      {"measured, from your corner", sheet, "", true, false, "Measured start", RoomAsk::ClearStart,
       yours},
      {"merged, from a corner of it", on_corner, "M1", false, false, "Start corner",
       RoomAsk::NextStart, nullptr},
      {"merged, its start off the outline", off_outline, "M1", false, false, "Start corner",
       RoomAsk::NextStart, nearest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.job);
    const plan::RoomShape* r = *c.id ? room(c.id) : measured();
    ASSERT_TRUE(r);
    if (c.own_start) {
      // The id is copied first because writing the start changes the plan that `r` points into;
      // the room is then looked up afresh by that copy.
      const std::string id = r->id;
      // Corners count from 0, so 1 is the second corner.
      ed->write_start(id, 1, std::nullopt);
      r = room(id);
      ASSERT_TRUE(r);
    }
    std::optional<RoomAsk> asked;
    body = [&](const controls::Kit& kit) {
      if (auto a = start_facts(kit, ed->plan, *r)) asked = a;
    };
    frame();
    EXPECT_TRUE(shows("Start corner"));
    EXPECT_TRUE(shows("Numbers count from"));
    // Both notes are looked for in each case, so showing the wrong one fails just as a missing one
    // does.
    for (const char* note : {yours, nearest})
      EXPECT_EQ(shows(note), c.note && std::string_view(note) == c.note) << note;
    // Only a measured room counted from the user's corner can go back to its measured start.
    EXPECT_EQ(find(ui::Role::Button, "Measured start") != nullptr, c.own_start);
    // Asked for by role, since the section's title has the same words as the button.
    const ui::Drawn* next = find(ui::Role::Button, "Start corner");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->state.disabled, c.disabled);
    if (c.disabled) {
      EXPECT_EQ(tip_at(*next), "A room in it is locked: pick it and press L to unlock it first.");
    }
    const ui::Drawn* pressed = find(ui::Role::Button, c.press);
    ASSERT_TRUE(pressed);
    // The locked case presses its disabled button too, and the empty request shows that the press
    // did nothing.
    press_on(*pressed);
    frame();
    EXPECT_EQ(asked, c.asked);
  }
}

// Before splitting, the section has a Split button; during it, the button gives way to the hint
// and Cancel. The sentence about the pieces is for a measured room, whose pieces become drawn
// ones, so it must be absent for a room that was drawn already.
TEST_F(RoomFacts, SplitOffersTheToolOrSaysHowToDrawTheLine) {
  const job::Job drawn = room_facts_den();
  const job::Job locked = room_facts_locked(drawn);
  job::Job sheet = *test_samples::sample_job("2026-10-23_mbr");
  const char* hint = "Click where the line starts, then where it ends.";
  const char* pieces = "The pieces become rooms you drew.";
  const struct {
    const char* what;
    const job::Job& job;
    const char* id;
    bool splitting;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    const char* press;
    std::optional<RoomAsk> asked;
  } cases[] = {
      {"drawn", drawn, "D1", false, {"Split in two", "Split"}, {hint}, "Split", RoomAsk::Split},
      {"locked", locked, "D1", false, {"Split"}, {}, "Split", std::nullopt},
      {"drawn, splitting",
       drawn,
       "D1",
       true,
       {hint, "Cancel"},
       {pieces, "Split"},
       "Cancel",
       RoomAsk::EndSplit},
      {"measured, splitting", sheet, "", true, {pieces, hint, "Cancel"}, {}, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.job);
    const plan::RoomShape* r = *c.id ? room(c.id) : measured();
    ASSERT_TRUE(r);
    std::optional<RoomAsk> asked;
    body = [&](const controls::Kit& kit) {
      if (auto a = split_facts(kit, *r, c.splitting)) asked = a;
    };
    frame();
    for (const std::string& s : c.shown) EXPECT_TRUE(shows(s)) << s;
    for (const std::string& s : c.hidden) EXPECT_FALSE(shows(s)) << s;
    if (!c.splitting) {
      // The button is looked up only in this branch, because it is gone while splitting and the
      // lookup would give null.
      EXPECT_EQ(find(ui::Role::Button, "Split")->state.disabled, r->locked);
      // The shortcut is joined to the tip by a no-break space, so the expected text needs that
      // character and not a plain space.
      EXPECT_EQ(tip_of("Split"), r->locked ? "Locked: press L to unlock it."
                                           : "Cut the picked room in two with a straight "
                                             "line\u00A0(K)");
    } else {
      EXPECT_EQ(tip_of(hint),
                "It snaps to the walls and to 45° and 90°. Enter finishes at the "
                "pointer, Esc cancels, Alt is free.");
      EXPECT_EQ(tip_of("Cancel"), "Stop: keep the room in one piece\u00A0(Esc)");
    }
    if (c.press) {
      click(c.press);
      frame();
    }
    // The locked case also clicks Split, and must end with no request.
    EXPECT_EQ(asked, c.asked);
  }
}

TEST_F(RoomFacts, AMeasuredFlightShowsItsRowsAndTheTreadRowOnlyWithAJob) {
  open(*test_samples::sample_job("2026-09-22_stairs-hall"));
  ASSERT_FALSE(ed->solved.flights.empty());
  // Taken by reference from the editor's solved flights, so the editor must stay open for as long
  // as the body uses it.
  const solve::SolvedFlight& flight = ed->solved.flights.front();
  const job::settings::Values values = ed->values();
  std::vector<noted::NoteAsk> notes;
  const job::Job* jobs[] = {nullptr, &ed->job};
  // The rows checked here must be the same with no job and with the editor's job.
  for (const job::Job* job : jobs) {
    body = [&](const controls::Kit& kit) {
      measured_flight_facts(kit, flight, values, job, notes);
    };
    frame();
    // The expected cut is built with the same rounding rule the section is given: the width as it
    // stands, by the flight's length rounded for cutting.
    for (const std::string& s :
         {flight.id, std::string("Stairs"), std::string("Width"), flight.width.fmt_inch(),
          std::string("Steps"), std::to_string(flight.steps), std::string("Each step"),
          std::string("Cut"),
          flight.width.fmt_inch() + " x " + values.round_cut(flight.length).fmt_inch(),
          std::string("Stairs SF"), flight.counted.fmt(),
          std::string("Measured flight: drawn on the plan from its numbers; drag it to place it.")})
      EXPECT_TRUE(shows(s)) << s;
    // "Stairs SF" is what the totals count, as the Rooms list and the paper have it; the cut's
    // area is another figure.
    ASSERT_NE(flight.area, flight.counted);
    // Means something only because the two areas were just found to differ; with equal ones this
    // would contradict the check above that the counted figure shows.
    EXPECT_FALSE(shows(flight.area.fmt()));
    // The counted figure takes each step as 1' deep whatever its real tread, and the tip has to
    // say so with this flight's own width and steps.
    EXPECT_EQ(tip_of("Stairs SF"),
              fmt::format("{} wide x {} steps x 1' a step: what the totals count for these "
                          "stairs. Not floor area.",
                          flight.width.fmt_inch(), flight.steps));
    EXPECT_TRUE(notes.empty());
  }
}

// Two changed numbers of one room are drawn one below the other and share a single request, so the
// index in it is what tells them apart.
TEST_F(RoomFacts, EachChangedNumberHasARowThatAsksToPutItBack) {
  const std::vector<plan::al_edit::Changed> changes = {
      {"A", "m1", "12'0", "12'6", job::Axis::x},
      {"A", "m2", "8'0", "8'2", job::Axis::y},
  };
  std::optional<std::pair<RoomAsk, std::size_t>> asked;
  body = [&](const controls::Kit& kit) {
    // The row's place in the list is passed in and must come back unchanged in the request.
    for (std::size_t i = 0; i < changes.size(); ++i) changes_facts(kit, changes[i], i, asked);
  };
  frame();
  for (const char* s : {"X 12'6", "Measured 12'0", "Y 8'2", "Measured 8'0"})
    EXPECT_TRUE(shows(s)) << s;
  // Both buttons have the same label, so they are gathered in drawing order. The pointers refer to
  // this frame's items and are used before the next frame is drawn.
  std::vector<const ui::Drawn*> reverts;
  for (const ui::Drawn& d : drawn)
    if (d.role == ui::Role::Button && d.label == "Revert to measured") reverts.push_back(&d);
  ASSERT_EQ(reverts.size(), 2u);
  // Presses the second button, just inside its corner: the expected index is then 1, which a
  // request that ignored the row and answered 0 couldn't match.
  press_at({reverts[1]->rect.min.x + 4, reverts[1]->rect.min.y + 4});
  frame();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->first, RoomAsk::RevertNumber);
  EXPECT_EQ(asked->second, 1u);
}

}  // namespace
}  // namespace grimsell
