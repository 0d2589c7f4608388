// The job window's commands as values: the dispatcher's gates and switches, the availability
// records by state, the seam-move words, and the menu model's hover words, builders and bar.
#include "grimsell/shared/acts.hpp"
#include "app/progress.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/shared/menu_model.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/bar.hpp"
#include "grimsell/window/view_tabs.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/edit/pick.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

using ChromeAct = shared::Act;

// Reads one sample job by its file stem. A file that can't be opened reaches from_json as empty
// text. A parse that fails records a test failure naming the stem and gives back an empty job, so
// the caller runs on instead of reading a missing value.
job::Job acts_sample(std::string_view stem) {
  std::ifstream in(std::string(GRIMSELL_SAMPLES) + "/" + std::string(stem) + ".json",
                   std::ios::binary);
  auto job = job::Job::from_json(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_TRUE(job.has_value()) << stem;
  return job ? *std::move(job) : job::Job{};
}

// A drawn room of whole feet through the corners given, as the job file writes them.
job::DrawnRoom acts_drawn(std::string id, std::string name,
                          std::vector<std::pair<int, int>> corners) {
  job::DrawnRoom r;
  r.id = std::move(id);
  r.name = std::move(name);
  // Each number is feet with zero inches after it, so the corner {206, 204} is stored as 206'0 and
  // 204'0.
  for (const auto& [x, y] : corners)
    r.corners.push_back({std::to_string(x) + "'0", std::to_string(y) + "'0"});
  return r;
}

// Takes two opposite corners and walks round from (x0, y0) along y0 first, so wall 0 is the side
// at y0. X1, from 200, 200 to 206, 204, comes out 6 feet by 4 with four corners.
job::DrawnRoom acts_box(std::string id, std::string name, int x0, int y0, int x1, int y1) {
  return acts_drawn(std::move(id), std::move(name), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The basement sample with drawn rooms beside its measured ones: two boxes side by side (X1, X2),
// a box far off (X3), a triangle (T1), a locked box (L1) and a merge of two more (M1 of P1, P2).
job::Job acts_basement() {
  // The sample has to carry a drawn list already, since the rooms are pushed straight through
  // job.drawn.
  job::Job job = acts_sample("2026-10-20_bsmt");
  // X1 ends and X2 begins at x = 206 over the same y range, so the two share a whole wall. X3
  // begins at 300, 88 feet past the end of X2, and touches neither.
  job.drawn->push_back(acts_box("X1", "Closet", 200, 200, 206, 204));
  job.drawn->push_back(acts_box("X2", "Pantry", 206, 200, 212, 204));
  job.drawn->push_back(acts_box("X3", "Shed", 300, 200, 306, 204));
  // Three corners is the fewest a room may keep, which makes T1 the room whose point can't be
  // deleted. Its square corner sits at one end, so mirroring it changes the outline, where a box
  // mirrored about its middle would look the same.
  job.drawn->push_back(acts_drawn("T1", "Nook", {{400, 200}, {410, 200}, {400, 210}}));
  job.drawn->push_back(acts_box("L1", "Vault", 500, 200, 506, 204));
  // P1 and P2 meet at x = 606. The merge below names them as the parts of M1, so tests pick M1 and
  // not the parts.
  job.drawn->push_back(acts_box("P1", "Shop", 600, 200, 606, 204));
  job.drawn->push_back(acts_box("P2", "Store", 606, 200, 612, 204));
  job.merges = std::vector<job::Merge>{{"M1", "Storage", {"P1", "P2"}, std::nullopt}};
  job.locked = std::vector<std::string>{"L1"};
  return job;
}

// A room with a slot 4" wide and 3'0 deep in from its lower side: an old wall left standing.
job::Job acts_slotted(bool locked) {
  // The outline dips in at x = 10'0, crosses 4 inches at y = 3'0 and comes back out at 10'4,
  // giving eight corners. The two facing walls of that slot are what leftovers_of finds, and
  // callers take its first result with at(0), which throws if there is none.
  job::DrawnRoom den;
  den.id = "D1";
  den.name = "Den";
  den.corners = {{"0'0", "0'0"},  {"10'0", "0'0"}, {"10'0", "3'0"},  {"10'4", "3'0"},
                 {"10'4", "0'0"}, {"20'0", "0'0"}, {"20'0", "10'0"}, {"0'0", "10'0"}};
  job::Job job;
  job.drawn = std::vector{den};
  if (locked) job.locked = std::vector<std::string>{"D1"};
  return job;
}

// The job window on a job, drawn frame by frame as the shell draws it.
struct Acts : ::testing::Test, ui::testing::Harness {
  ui::FakeWindow w;
  // Held by pointer so that open can swap in a fresh viewer for each case.
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();

  Acts() {
    // The lambda reads v anew at each draw, so after open replaces the viewer the harness draws
    // the new one without being set up again.
    draw = [this] { v->show(w); };
  }
  // Needs a job opened first. Tests that reset v->editor to stand for a file that didn't open must
  // not call this afterwards.
  plan::Editor& editor() { return *v->editor; }
  // Starts over with a new Viewer, so picks, messages, view and undo steps from an earlier case
  // are gone. The editor goes in before the frame, so the first thing drawn is already the job.
  // References into the old viewer or its plan end here.
  void open(job::Job job) {
    v = std::make_unique<Viewer>();
    v->editor = std::make_unique<plan::Editor>(test_samples::editor_of(std::move(job)));
    frame();
  }
  // Sets the selection without drawing. State that a frame derives from the pick, such as
  // v->editing, needs a frame() after this.
  void pick(std::vector<std::string> ids) { v->selection.set(ids); }
  // Goes straight to the dispatcher, past the menus and keys, so what is tested is the
  // dispatcher's own gate and not the greying of the surfaces.
  void act(ChromeAct a) { v->act(w, a); }
  // Reads the flag on the built plan rather than the job's list of locked ids, so it shows that a
  // lock has reached the rooms. An unknown id fails the test and reads as unlocked.
  bool locked(std::string_view id) {
    for (const auto& g : editor().plan.groups)
      for (const auto& r : g.rooms)
        if (r.id == id) return r.locked;
    ADD_FAILURE() << "no room " << id;
    return false;
  }
  // Gives the id of the first room that is a flight, or an empty string when the plan has none;
  // the caller checks for that.
  std::string first_flight() {
    for (const auto& g : editor().plan.groups)
      for (const auto& r : g.rooms)
        if (r.flight) return r.id;
    return {};
  }
};

// ---- The dispatcher ----------------------------------------------------------------------------

TEST_F(Acts, CommandsOnThePlanDoNothingOffThePlanScreenAndActOnIt) {
  // Each row pairs a command with a pick it can work on, so on the plan it must change something.
  // Without that, a row that does nothing on the Quote screen would prove nothing.
  const struct {
    const char* name;
    ChromeAct act;
    std::vector<std::string> pick;
  } cases[] = {
      {"Delete", ChromeAct::Delete, {"X3"}},
      {"Duplicate", ChromeAct::Duplicate, {"X3"}},
      {"Align", ChromeAct::align(plan::pick::AlignTo::Left), {"X3", "X1"}},
      {"Merge", ChromeAct::Merge, {"X1", "X2"}},
      {"Turn", ChromeAct::Turn, {"X3"}},
      {"Flip", ChromeAct::FlipTop, {"T1"}},
      {"Lock", ChromeAct::Lock, {"X3"}},
      {"Select every room", ChromeAct::SelectAll, {"X3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool quote : {true, false}) {
      // A fresh job for each screen, so a step left by one run can't count as the other's.
      open(acts_basement());
      pick(c.pick);
      // Written directly, not through show_tab, so that no tab logic such as committing a rename
      // runs in between.
      v->view.screen = quote ? window::JobView::Quote : window::JobView::Plan;
      // A marker text: the dispatcher must return before anything writes a message, since the
      // surfaces have already said why the command is off.
      v->message = "as it was";
      act(c.act);
      // Two signs of work are needed because SelectAll goes to the selection and not to the
      // editor: its row is caught by X3 growing into every room, the edits by their undo step.
      const bool acted = !editor().undo_steps.empty() || v->selection.ids() != c.pick;
      EXPECT_EQ(acted, !quote) << (quote ? "on the Quote screen" : "on the plan");
      if (quote) {
        EXPECT_EQ(v->message, "as it was");
      }
    }
  }
  // The Work order screen holds them back the same way; the Seams view lets them through.
  open(acts_basement());
  pick({"X3"});
  v->view.screen = window::JobView::WorkOrder;
  act(ChromeAct::Delete);
  EXPECT_TRUE(editor().undo_steps.empty());
  v->view.screen = window::JobView::Plan;
  // The gate asks about the screen and not the view within the plan, so with Seams showing the
  // room commands still run and Delete leaves its one step.
  v->view.plan = window::PlanView::Seams;
  act(ChromeAct::Delete);
  EXPECT_EQ(editor().undo_steps.size(), 1u);
  // Align without a side does nothing anywhere.
  open(acts_basement());
  pick({"X3", "X1"});
  // With no side in the act, the dispatcher returns without calling align, even though two rooms
  // are picked.
  act(ChromeAct::align(std::nullopt));
  EXPECT_TRUE(editor().undo_steps.empty());
}

// The room requests, Cut hole and the job's carpet switch reach the plan's own commands.
TEST_F(Acts, AddPointCutHoleAndCarpetRunTheirCommands) {
  open(acts_basement());
  pick({"X3"});
  frame();  // the one picked room's walls can be typed
  ASSERT_TRUE(v->editing);
  v->editing->wall = 0;  // the point goes on the wall in hand
  // Looks the room up afresh on each call, since an edit may move it within the plan. A room that
  // has gone counts 0 corners, which fails the comparison instead of reading out of range.
  const auto corners = [&](std::string_view id) {
    const auto room = plan::pick::room_of(editor().plan, id);
    return room ? editor().plan.groups[room->first].rooms[room->second].outline.size() : 0u;
  };
  ASSERT_EQ(corners("X3"), 4u);
  // The point splits wall 0, taking the box from 4 corners to 5 in a single undo step; DeletePoint
  // then brings it back to 4.
  act(ChromeAct::AddPoint);
  EXPECT_EQ(corners("X3"), 5u);
  EXPECT_EQ(editor().undo_steps.size(), 1u);
  act(ChromeAct::DeletePoint);
  EXPECT_EQ(corners("X3"), 4u);

  // Cut hole draws a hole box in the picked room, and then says the next one cuts it out.
  EXPECT_EQ(v->edit_now().cut_hole_off, std::nullopt);
  EXPECT_TRUE(v->edit_now().cut_hole_tip.starts_with("Put a hole in this room"));
  // Counted here because the point commands above have already left steps; Cut hole must add
  // exactly one more.
  const std::size_t before = editor().undo_steps.size();
  act(ChromeAct::CutHole);
  EXPECT_EQ(editor().undo_steps.size(), before + 1);
  // The new box is in hand for sizing and marked as a hole. That state is what turns the tip from
  // putting a hole in to cutting the shape out.
  ASSERT_TRUE(v->sizing && v->sizing->hole);
  EXPECT_EQ(v->edit_now().cut_hole_tip, "Cut this shape out of the room under it, as a hole");
  // Nothing picked: Cut hole says what to pick.
  pick({});
  // std::get throws unless hole_now holds hole::Off, so this line checks both that the hole is
  // refused and that the menu gives the same sentence as the refusal.
  EXPECT_EQ(v->edit_now().cut_hole_off, std::get<hole::Off>(v->hole_now()).why);

  // Carpet off for the whole job, then on again.
  const auto carpet_off = [&] {
    // Off means a carpet value that is present and false. A missing layout or an unset value
    // doesn't count as off, so the last check passes whether switching on stores true or clears
    // the value.
    const auto& layout = editor().job.layout;
    return layout && layout->carpet == std::optional<bool>(false);
  };
  act(ChromeAct::carpet_on_job(false));
  EXPECT_TRUE(carpet_off());
  act(ChromeAct::carpet_on_job(true));
  EXPECT_FALSE(carpet_off());
}

// Lock aims for one state across the pick: it locks unless every picked room is locked already. X1
// and X2 are open and L1 locked, so the first act locks all three and the second, finding all
// locked, unlocks all three, L1 with them.
TEST_F(Acts, LockLocksAMixedPickThenUnlocksIt) {
  open(acts_basement());
  pick({"X1", "L1", "X2"});
  act(ChromeAct::Lock);
  EXPECT_TRUE(locked("X1") && locked("L1") && locked("X2"));
  act(ChromeAct::Lock);
  EXPECT_FALSE(locked("X1") || locked("L1") || locked("X2"));
  // Nothing picked: nothing to do.
  pick({});
  act(ChromeAct::Lock);
  // The two acts above left one step each. With an empty pick the dispatcher returns before lock,
  // so no third step appears.
  EXPECT_EQ(editor().undo_steps.size(), 2u);
}

// SeamRules toggles the pane just when it is shut, so giving it twice leaves the pane open.
// Settings toggles either way, and here it does the closing.
TEST_F(Acts, SeamRulesOpensTheSettingsPaneButNeverClosesIt) {
  open(acts_basement());
  act(ChromeAct::SeamRules);
  EXPECT_TRUE(v->settings.open);
  act(ChromeAct::SeamRules);
  EXPECT_TRUE(v->settings.open);
  act(ChromeAct::Settings);
  EXPECT_FALSE(v->settings.open);
}

TEST_F(Acts, TheRollStripFoldsEverywhereButOnTheCutsTab) {
  const struct {
    const char* name;
    // The cuts column wins over seams when the view is built below. The Cuts rows set both because
    // seams_view() is true in the Cuts view as well.
    bool seams, cuts, quote;
    bool folds;
  } cases[] = {
      {"Plan", false, false, false, true},
      {"Seams", true, false, false, true},
      {"Cuts", true, true, false, false},
      {"Quote over Cuts", true, true, true, true},
  };
  for (const auto& c : cases) {
    open(test_samples::carpet_switched(acts_basement(), true));
    // Screen and plan view are separate: in the last row the Quote screen is in front while Cuts
    // stays chosen underneath. The dispatcher refuses the fold just when Cuts is really showing,
    // so there the strip folds.
    v->view = {c.quote ? window::JobView::Quote : window::JobView::Plan,
               c.cuts    ? window::PlanView::Cuts
               : c.seams ? window::PlanView::Seams
                         : window::PlanView::Plan};
    // Compared with its own starting value, so the rows hold whichever way the strip starts.
    const bool was = v->strip_shut;
    act(ChromeAct::RollStrip);
    EXPECT_EQ(v->strip_shut != was, c.folds) << c.name;
  }
}

TEST_F(Acts, TheCarpetTabsNeedCarpetOnAJobThatOpened) {
  // No carpet: nothing switches and the line says why.
  open(test_samples::carpet_switched(acts_basement(), false));
  // show_tab returns on the missing carpet before it touches the view, so the plan stays as it was
  // and the message is the one result.
  act(ChromeAct::view(shared::Tab::Seams));
  EXPECT_FALSE(v->seams_view());
  EXPECT_EQ(v->message, std::string(shared::no_carpet));
  // With carpet, from the Quote screen: back on the plan, in the Cuts tab, fitted afresh.
  open(test_samples::carpet_switched(acts_basement(), true));
  v->view.screen = window::JobView::Quote;
  // Set to true so that the switch can be seen to clear it. show_tab clears it when no drag or
  // press is under way, as here.
  v->camera.fitted = true;
  act(ChromeAct::view(shared::Tab::Cuts));
  EXPECT_FALSE(v->quote_view());
  // seams_view() holds for both carpet tabs; cuts_view() is what tells Cuts from Seams.
  EXPECT_TRUE(v->seams_view() && v->cuts_view());
  EXPECT_FALSE(v->camera.fitted);
  // The Plan tab puts the whole view back to its default, which clears Seams and Cuts together.
  act(ChromeAct::view(shared::Tab::Plan));
  EXPECT_FALSE(v->seams_view() || v->cuts_view());
  // A job whose file didn't open switches: there is nothing to say no with.
  v->editor.reset();
  // show_tab asks about carpet when there is an editor. With none, the check is skipped and the
  // view changes.
  act(ChromeAct::view(shared::Tab::Seams));
  EXPECT_TRUE(v->seams_view());
  EXPECT_FALSE(v->cuts_view());
}

TEST_F(Acts, ViewCommandsComeBackToThePlanAndSelectAllWaitsForTheRooms) {
  open(acts_basement());
  v->view.screen = window::JobView::Quote;
  // Numbers belong to the plan, so the command leaves the Quote screen first. The choice has to
  // land in the window's wall_lengths and in the job's own numbers.
  act(ChromeAct::numbers(job::Numbers::walls));
  EXPECT_FALSE(v->quote_view());
  EXPECT_TRUE(v->wall_lengths);
  EXPECT_EQ(editor().job.numbers, job::Numbers::walls);

  v->view.screen = window::JobView::WorkOrder;
  // Picking a tool leaves the Work order screen too, since a tool is used on the plan.
  act(ChromeAct::tool(shared::Tool::Stairs));
  EXPECT_FALSE(v->order_view());
  EXPECT_EQ(v->tool, Tool::Stairs);

  // A set bit in layers hides that layer, and bit 0 is the rooms. SelectAll does nothing while it
  // is set, so hidden rooms can't be picked and then edited unseen.
  v->layers |= 1;  // Rooms switched off in Contents
  act(ChromeAct::SelectAll);
  EXPECT_TRUE(v->selection.ids().empty());
  v->layers &= ~1;
  // The same act now works with the bit cleared, so the empty selection above came from the hidden
  // layer and not from a job without rooms.
  act(ChromeAct::SelectAll);
  EXPECT_FALSE(v->selection.ids().empty());

  // What prints is kept for the job, so the next frame reads it back.
  act(ChromeAct::print_pages(report::Pages::RoomPlanOnly));
  frame();
  EXPECT_EQ(v->print_pages, report::Pages::RoomPlanOnly);

  // The first act says shown, so a new viewer starts with the pattern hidden. The wording follows
  // the value after the flip.
  act(ChromeAct::Pattern);
  EXPECT_EQ(v->message, "Pattern shown on the plan");
  act(ChromeAct::Pattern);
  EXPECT_EQ(v->message, "Pattern hidden on screen: paper still shows it");
}

TEST_F(Acts, UnpickDropsEveryPickButNotWhatIsTyped) {
  open(acts_slotted(false));
  pick({"D1"});
  // A real leftover from the slot in the Den. The door, furniture and flight picks below are made
  // up; the plan needn't hold them, since no frame is drawn before unpick clears them.
  v->leftover_pick = plan::leftover::leftovers_of(editor().plan, {0, 0}).at(0);
  v->door_pick = DoorPick{"D1", "D1", 0, 0, true, false};
  v->furniture_pick = plan::furniture::FurnitureRef{"D1", 0, true};
  v->flight_pick = "S1";
  // Wall 1 of D1 with 12 half typed. Unpick must leave it exactly so, or a command that drops the
  // picks would lose the user's number.
  v->editing = Editing{"D1", 1, "12", false};
  v->unpick();
  EXPECT_TRUE(v->selection.ids().empty());
  EXPECT_FALSE(v->leftover_pick || v->door_pick || v->furniture_pick || v->flight_pick);
  EXPECT_EQ(v->editing, (Editing{"D1", 1, "12", false}));
}

// ---- Availability ------------------------------------------------------------------------------

TEST_F(Acts, EditNowSaysWhatToPickFirst) {
  const std::string plan_first(shared::plan_first);
  const std::string pick_room(shared::pick_a_room);
  const std::string cut_out =
      "Pick just two rooms, one over the other, first. Hold Alt as you drag to place a room over "
      "another.";
  using O = std::optional<std::string>;
  // In the reason columns, no value means the command can be used and a text is the sentence shown
  // when it can't.
  const struct {
    const char* name;
    std::vector<std::string> pick;
    bool furniture;
    bool quote;
    O delete_off, merge_off, split_off, turn_off, cut_out_off, room_off;
  } cases[] = {
      {"nothing",
       {},
       false,
       false,
       "Pick a room you drew, a door, a window, furniture or a leftover wall, first.",
       "Pick two rooms that touch first (Shift+click).",
       "Pick one room first: Split cuts it in two.",
       pick_room,
       cut_out,
       pick_room},
      {"one drawn",
       {"X3"},
       false,
       false,
       {},
       "Pick two rooms that touch first (Shift+click).",
       {},
       {},
       cut_out,
       {}},
      {"two apart",
       {"X1", "X3"},
       false,
       false,
       {},
       {},
       "Pick one room first: Split cuts it in two.",
       "Turn works on one room at a time: select one.",
       {},
       {}},
      {"a merged room of one group",
       {"M1"},
       false,
       false,
       "A merged room: Unmerge it in its panel first, then delete the parts you drew.",
       "Pick two rooms that touch first (Shift+click).",
       {},
       {},
       cut_out,
       {}},
      {"furniture alone",
       {},
       true,
       false,
       {},
       "Pick two rooms that touch first (Shift+click).",
       "Pick one room first: Split cuts it in two.",
       {},
       cut_out,
       pick_room},
      {"on the Quote screen",
       {"X1", "X2"},
       false,
       true,
       plan_first,
       plan_first,
       plan_first,
       plan_first,
       plan_first,
       plan_first},
  };
  // One job serves the whole table: every row sets the room pick, the furniture pick and the
  // screen again, so nothing carries over from the row before.
  open(acts_basement());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pick(c.pick);
    v->furniture_pick.reset();
    // X3 has no furniture of its own; the reference being set is enough to open Delete and Turn
    // with no room picked.
    if (c.furniture) v->furniture_pick = plan::furniture::FurnitureRef{"X3", 0, true};
    v->view.screen = c.quote ? window::JobView::Quote : window::JobView::Plan;
    const shared::EditNow now = v->edit_now();
    EXPECT_EQ(now.delete_off, c.delete_off);
    // X1 and X3 stand 94 feet apart, yet their row expects no reason here. Two picked rooms are
    // enough for the entry to be on; whether they touch isn't judged at this point.
    EXPECT_EQ(now.merge_off, c.merge_off);
    EXPECT_EQ(now.split_off, c.split_off);
    // A merged room picked alone may still turn. The next test covers the case where its parts
    // stop it.
    EXPECT_EQ(now.turn_off, c.turn_off);
    EXPECT_EQ(now.cut_out_off, c.cut_out_off);
    EXPECT_EQ(now.room_off, c.room_off);
    // Counts what is picked whatever the screen: 2 on the Quote screen, and 1 for M1 although it
    // is made of two rooms.
    EXPECT_EQ(now.rooms, c.pick.size());
  }
}

// A merged room can be one pick and yet reach into a second group. Turn has to notice, because it
// works on one room at a time.
TEST_F(Acts, EditNowTurnsNoMergedRoomWhosePartsLieInAnotherGroup) {
  open(acts_basement());
  pick({"M1"});
  EXPECT_EQ(v->edit_now().turn_off, std::nullopt) << "its parts share its group";
  // A merged room whose measured parts' home is another group of the plan, as one with a part
  // from a measured section has.
  const auto at = plan::pick::room_of(editor().plan, "M1");
  // Checked before the dereference below. The next assertion makes sure it really is a merged room
  // whose homes can be changed.
  ASSERT_TRUE(at);
  plan::RoomShape& merged = editor().plan.groups[at->first].rooms[at->second];
  ASSERT_TRUE(merged.merged);
  // Names a group other than the room's own: group 1 if it lies in group 0, otherwise group 0. The
  // plan is changed in place and not drawn again before the check, so the value stands.
  merged.merged->homes = {at->first == 0 ? 1u : 0u};
  // Shows that the setup took hold: the pick now covers its own group and the home group. Without
  // this, the refusal below could come from something else.
  ASSERT_EQ(v->selection.groups(editor().plan).size(), 2u);
  EXPECT_EQ(v->edit_now().turn_off, "Turn works on one room at a time: select one.");
}

TEST_F(Acts, EditNowDeletesALeftoverWallOnlyWhereItsRoomLetsIt) {
  const struct {
    const char* name;
    bool locked;
    std::optional<std::string> off;
  } cases[] = {
      {"drawn", false, std::nullopt},
      {"locked", true, "Den is locked: this wall can't be taken out. Unlock Den first."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(acts_slotted(c.locked));
    // Takes the slot's leftover without picking the room, so the answer has to come from the room
    // the wall belongs to.
    v->leftover_pick = plan::leftover::leftovers_of(editor().plan, {0, 0}).at(0);
    EXPECT_EQ(v->edit_now().delete_off, c.off);
  }
  // A wall the plan no longer has stops nothing.
  v->leftover_pick->min.x += 1;
  // The Den is still the locked one from the last row. Moving the pick's corner by one unit makes
  // it match no leftover in the plan, and the lock's refusal goes away.
  EXPECT_EQ(v->edit_now().delete_off, std::nullopt);
}

// The reasons have an order. The Seams row has a good room and a wall yet is sent to the plan
// first, and the merged, measured and locked rows all have a wall and are refused for the kind of
// room. The missing wall is named last, for a room that could otherwise change.
TEST_F(Acts, ShapeNowByTheRoomPickedAndItsWall) {
  open(acts_basement());
  using O = std::optional<std::string>;
  const std::string wall_first = "Click a wall's square on the plan first: that's the wall.";
  const struct {
    const char* name;
    std::vector<std::string> pick;
    std::optional<std::size_t> wall;  // the wall square picked on the room
    bool seams;
    // The start corner needs a room but no wall, so the row without a wall leaves it available.
    // Merged and measured rooms allow it too, while a locked one doesn't.
    O add, del, start;
  } cases[] = {
      {"nothing",
       {},
       {},
       false,
       "Pick one room first.",
       "Pick one room first.",
       "Pick one room first."},
      {"two",
       {"X1", "X2"},
       {},
       false,
       "Pick one room first.",
       "Pick one room first.",
       "Pick one room first."},
      {"Seams view",
       {"X1"},
       1,
       true,
       std::string(shared::plan_first),
       std::string(shared::plan_first),
       std::string(shared::plan_first)},
      {"merged",
       {"M1"},
       0,
       false,
       "It's a merged room: Unmerge it, or Edit parts, first.",
       "It's a merged room: Unmerge it, or Edit parts, first.",
       {}},
      {"measured",
       {"FAM"},
       0,
       false,
       "A measured room's corners come from its numbers.",
       "A measured room's corners come from its numbers.",
       {}},
      {"locked",
       {"L1"},
       0,
       false,
       "The room is locked: press L to unlock it.",
       "The room is locked: press L to unlock it.",
       "A room in it is locked: pick it and press L to unlock it first."},
      {"no wall", {"X1"}, {}, false, wall_first, wall_first, {}},
      {"a wall", {"X1"}, 2, false, {}, {}, {}},
      {"a triangle's wall", {"T1"}, 0, false, {}, "A room keeps three corners.", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pick(c.pick);
    v->view.plan = c.seams ? window::PlanView::Seams : window::PlanView::Plan;
    // Cleared first so that the row with no pick doesn't keep the last row's wall.
    v->editing.reset();
    // Filled in by hand in place of a click on a wall's square. An empty wall stands for a room
    // picked with no square chosen.
    if (!c.pick.empty()) v->editing = Editing{c.pick.front(), c.wall, "", false};
    const shared::ShapeNow now = v->shape_now();
    EXPECT_EQ(now.add_off, c.add);
    EXPECT_EQ(now.delete_off, c.del);
    EXPECT_EQ(now.start_off, c.start);
  }
  open(acts_sample("2026-09-22_stairs-hall"));
  const std::string flight = first_flight();
  // An empty id would pick nothing useful and make the stairs check below fail for a reason that
  // is hard to see.
  ASSERT_FALSE(flight.empty());
  pick({flight});
  const std::string stairs = "Not on stairs: their size is typed in Properties.";
  // The three sentences are for adding a point, deleting one and the start corner, in that order.
  // For stairs the first two are the same.
  EXPECT_EQ(v->shape_now(), (shared::ShapeNow{stairs, stairs, "Stairs have no start corner."}));
  v->editor.reset();
  const std::string gone(shared::file_didnt_open);
  // With no editor there is no room to judge, so all three give the sentence about the file,
  // although the flight is still picked.
  EXPECT_EQ(v->shape_now(), (shared::ShapeNow{gone, gone, gone}));
}

TEST_F(Acts, LayNowAsksForTheSeamsViewThenARoom) {
  open(test_samples::carpet_switched(acts_basement(), true));
  const std::string seams_first = "Go to Seams, then pick a room.";
  EXPECT_EQ(v->layout_now(), (shared::LayNow{seams_first, seams_first}));
  v->view.plan = window::PlanView::Seams;
  // Seams is chosen underneath but the Quote screen covers it, so the answer is still to go to
  // Seams. Putting the plan back in front changes the reason to the missing pick.
  v->view.screen = window::JobView::Quote;
  EXPECT_EQ(v->layout_now(), (shared::LayNow{seams_first, seams_first}));
  v->view.screen = window::JobView::Plan;
  // Nothing laid for the pick: the fallback.
  pick({"FAM"});
  const std::string pick_room(shared::pick_a_room);
  EXPECT_EQ(v->layout_now(), (shared::LayNow{pick_room, pick_room}));
  // The same empty answer makes the dispatcher's MoveSeams do nothing, so the greyed entry and the
  // command agree.
  EXPECT_EQ(v->picked_lay(), std::nullopt);
}

// 16 units make an inch and 192 a foot. Carpet running along x has its seams moved up or down,
// along y left or right. Below zero reads as up or left and above zero as down or right, with 0
// read as up along x.
TEST(NudgeSays, TheUnitTheDirectionAndTheKey) {
  const struct {
    std::optional<job::Axis> way;
    // Just the exact size of 192 reads as a foot: 193 is called an inch. The smallest 64-bit value
    // has no positive counterpart, so its row makes sure the words are found without working out
    // an overflowing size.
    std::int64_t amount;
    const char* words;
  } cases[] = {
      {std::nullopt, 16,
       "Move every seam in the picked room an inch, across the way its carpet runs (Alt+arrows)"},
      {std::nullopt, -192,
       "Move every seam in the picked room a foot, across the way its carpet runs (Alt+arrows)"},
      {job::Axis::x, -16, "Move every seam in this room an inch up (Alt+Up)"},
      {job::Axis::x, 0, "Move every seam in this room an inch up (Alt+Up)"},
      {job::Axis::x, 192, "Move every seam in this room a foot down (Shift+Alt+Down)"},
      {job::Axis::y, -192, "Move every seam in this room a foot left (Shift+Alt+Left)"},
      {job::Axis::y, 16, "Move every seam in this room an inch right (Alt+Right)"},
      {job::Axis::y, 193, "Move every seam in this room an inch right (Alt+Right)"},
      {job::Axis::y, std::numeric_limits<std::int64_t>::min(),
       "Move every seam in this room an inch left (Alt+Left)"},
  };
  // With no way known, the sign has no direction to name, so the words fall back to the picked
  // room and Alt+arrows; the size still tells an inch from a foot.
  for (const auto& c : cases) EXPECT_EQ(shared::nudge_says(c.way, c.amount), c.words) << c.amount;
}

TEST(TabsAndTools, TipsEndWithTheirKeys) {
  // The key in the brackets is part of the tip. Cuts has no key and its tip simply ends.
  EXPECT_EQ(shared::tab_says(shared::Tab::Plan), "See the rooms and their numbers (Ctrl+1)");
  EXPECT_EQ(shared::tab_says(shared::Tab::Seams),
            "See the carpet laid out and where the seams go (3)");
  EXPECT_EQ(shared::tab_says(shared::Tab::Cuts),
            "See each cut off the roll, in a table under the plan");
  EXPECT_EQ(shared::tab_key(shared::Tab::WorkOrder), "Ctrl+3");
  EXPECT_EQ(shared::tool_name(shared::Tool::BoxSelect), "Box select");
  // A tool with no key gives empty text, so callers have something to print either way.
  EXPECT_EQ(shared::tool_key(shared::Tool::Window), "");
  EXPECT_EQ(shared::tool_tip(shared::Tool::Furniture),
            "Add furniture: click in a room, then pick a size");
}

// ---- The job menus ----------------------------------------------------------------------------

// The entry of that label in the menu of that title; a failure when there is none.
const shared::Entry<>* menus_entry(const std::vector<shared::Menu<>>& menus, std::string_view title,
                                   std::string_view label) {
  // The first match wins. The pointer leads into the list passed in, so it is good just as long as
  // that list lives and isn't rebuilt.
  for (const shared::Menu<>& m : menus)
    if (m.title == title)
      for (const shared::Entry<>& e : m.entries)
        if (e.label == label) return &e;
  ADD_FAILURE() << title << " > " << label << " isn't there";
  return nullptr;
}

TEST_F(Acts, AJobThatDidntOpenGreysWhatNeedsItsFile) {
  open(acts_basement());
  // Resetting the editor after opening leaves a viewer with no job, as when the file can't be
  // read. The menus are built after this, since they are a snapshot of the state when asked for.
  v->editor.reset();
  const std::vector<shared::Menu<>> menus = v->job_menus();
  const std::string gone(shared::file_didnt_open);
  const struct {
    const char* title;
    const char* label;
    // Seams and Cuts stay on without a file, in step with show_tab, which lets them switch when
    // there is no editor to ask about carpet.
    bool greyed;
  } cases[] = {
      {"File", "Save", true},
      {"File", "Print...", true},
      {"File", "Customer...", true},
      {"View", "Running", true},
      {"View", "Fit plan", true},
      {"Draw", "Select", true},
      {"Layout", "Add carpet...", true},
      {"Print", "Mark quoted", true},
      {"File", "New job", false},
      {"File", "Jobs", false},
      {"File", "Settings...", false},
      {"File", "Product library...", false},
      {"View", "Seams", false},
      {"View", "Cuts", false},
      {"View", "Quote", false},
  };
  for (const auto& c : cases) {
    const shared::Entry<>* e = menus_entry(menus, c.title, c.label);
    ASSERT_NE(e, nullptr);
    // A greyed entry must give exactly the sentence about the file, and the others no reason at
    // all, not even an empty one.
    EXPECT_EQ(e->off_text, c.greyed ? std::optional(gone) : std::nullopt)
        << c.title << " > " << c.label;
  }
}

TEST_F(Acts, MenusOffThePlanUndoWhileDrawingAndTicks) {
  open(test_samples::carpet_switched(acts_basement(), true));
  // Leaves one undo step so that Undo has something to take back. No value returned means the move
  // was accepted.
  ASSERT_EQ(editor().move_groups({0}, 16, 0), std::nullopt);
  pick({"X1"});
  v->view.screen = window::JobView::Quote;
  std::vector<shared::Menu<>> menus = v->job_menus();
  const std::string plan_first(shared::plan_first);
  // These act on the plan's rooms, and the dispatcher drops them off the plan. The menu has to
  // grey them with the reason, because the dispatcher says nothing.
  for (const char* label : {"Duplicate", "Align left", "Cut out", "Cut hole", "Flip side to side",
                            "Lock or unlock", "Select every room", "Delete", "Turn"})
    EXPECT_EQ(menus_entry(menus, "Edit", label)->off_text, plan_first) << label;
  // Undo isn't held to the plan screen: the move above can be taken back from the Quote screen.
  EXPECT_EQ(menus_entry(menus, "Edit", "Undo")->off_text, std::nullopt);
  EXPECT_EQ(menus_entry(menus, "View", "Quote")->tick, true);
  // Running is the numbers' choice on the plan, so it shows no tick while another screen is in
  // front.
  EXPECT_EQ(menus_entry(menus, "View", "Running")->tick, false);

  // Drawing walls on the plan: Undo takes back a wall, so it is on even with no step; Redo isn't.
  v->view.screen = window::JobView::Plan;
  // Takes the move back, so there is no step left to undo and one to redo. That makes the next
  // checks telling: Undo must come from the walls, and Redo must be off although a step is
  // waiting.
  editor().undo();
  ASSERT_FALSE(editor().redo_steps.empty());
  v->walls = shared::WallDraw{};
  v->walls->walls = plan::walls_::Walls{};
  // One placed corner is enough for Undo to have something to take back.
  v->walls->walls->corners.resize(1);
  // Built again after each change, because an earlier list keeps the ticks and reasons of its own
  // moment.
  menus = v->job_menus();
  EXPECT_EQ(menus_entry(menus, "Edit", "Undo")->off_text, std::nullopt);
  EXPECT_EQ(menus_entry(menus, "Edit", "Redo")->off_text, "Nothing to redo: undo something first.");
  EXPECT_EQ(menus_entry(menus, "Edit", "Redo")->keys_text, "Shift+Ctrl+Z");
  v->walls.reset();
  menus = v->job_menus();
  // With the walls gone the empty undo list shows through, so the earlier Undo was on for the
  // walls alone.
  EXPECT_EQ(menus_entry(menus, "Edit", "Undo")->off_text, "Nothing to undo yet.");
  EXPECT_EQ(menus_entry(menus, "Edit", "Lock or unlock")->keys_text, "L");
  EXPECT_EQ(menus_entry(menus, "View", "Running")->tick, true);

  // Box select ticks Select as well; the tool tips already end in their keys.
  v->tool = Tool::BoxSelect;
  menus = v->job_menus();
  // Two ticks at once are meant here: Box select counts as a way of selecting. Measure, unrelated
  // to either, stays clear.
  EXPECT_EQ(menus_entry(menus, "Draw", "Select")->tick, true);
  EXPECT_EQ(menus_entry(menus, "Draw", "Box select")->tick, true);
  EXPECT_EQ(menus_entry(menus, "Draw", "Measure")->tick, false);
  // The tip already ends in (Esc), so hover must not add the key a second time.
  EXPECT_EQ(menus_entry(menus, "Draw", "Select")->hover(), "Select rooms and move them (Esc)");

  // In the Seams view L turns the carpet: Lock shows no key, and the numbers no tick.
  v->view.plan = window::PlanView::Seams;
  pick({});
  menus = v->job_menus();
  // No key at all, not an empty one: showing L here would promise a lock while the key turns the
  // carpet.
  EXPECT_EQ(menus_entry(menus, "Edit", "Lock or unlock")->keys_text, std::nullopt);
  EXPECT_EQ(menus_entry(menus, "View", "Running")->tick, false);
  EXPECT_EQ(menus_entry(menus, "Layout", "Seams")->tick, true);
  const shared::Entry<>* foot = menus_entry(menus, "Layout", "+1'");
  // With nothing picked the entry is greyed for want of a room, and its tip uses the general
  // wording, since no carpet direction is known.
  EXPECT_EQ(foot->off_text, std::string(shared::pick_a_room));
  EXPECT_EQ(foot->tip_text,
            "Move every seam in the picked room a foot, across the way its carpet runs "
            "(Alt+arrows)");
  // The entry carries the opposite of the present state: the carpet is on, so picking it switches
  // the carpet off.
  EXPECT_EQ(menus_entry(menus, "Layout", "Carpet on this job")->act,
            shared::Act::carpet_on_job(false));
}

TEST_F(Acts, TheNeedsALookEntrySaysHowManyThingsNeedALook) {
  // With things outstanding the tip counts them and the entry is on. With none, the tip drops to
  // words without a number and the entry is greyed with its own sentence.
  const struct {
    const char* sample;
    const char* tip;
    std::optional<std::string> off;
  } cases[] = {
      {"2026-10-02_main-floor", "Show the first of 2 things that need a look", std::nullopt},
      {"2026-06-22_whole-house", "Show what stops the plan", "Nothing to look at."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sample);
    open(acts_sample(c.sample));
    const std::vector<shared::Menu<>> menus = v->job_menus();
    const shared::Entry<>* e = menus_entry(menus, "View", "Show what needs a look");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->tip_text, c.tip);
    EXPECT_EQ(e->off_text, c.off);
  }
}

TEST_F(Acts, DarkModeSwapsTheThemeShownAndTicksWhileDark) {
  open(acts_basement());
  // A local holding a light and a dark style for the viewer to swap between. The theme starts
  // light, so the first act must turn it dark.
  ui::Installed installed;
  ImGui::StyleColorsLight(&installed.light);
  ImGui::StyleColorsDark(&installed.dark);
  ui::use_theme(installed, true);
  // Without this pointer the dispatcher's DarkMode does nothing.
  v->installed = &installed;
  act(ChromeAct::DarkMode);
  EXPECT_FALSE(ui::light_shown(installed));
  // The list from job_menus is a temporary that lasts to the end of this statement, long enough to
  // read the tick through the pointer.
  EXPECT_EQ(menus_entry(v->job_menus(), "View", "Dark mode")->tick, true);
  act(ChromeAct::DarkMode);
  EXPECT_TRUE(ui::light_shown(installed));
  EXPECT_EQ(menus_entry(v->job_menus(), "View", "Dark mode")->tick, false);
  // The viewer belongs to the fixture and outlives the local above, so it must not keep a pointer
  // to it.
  v->installed = nullptr;
}

TEST_F(Acts, AnEntryPickedInTheTopBarIsCarriedOutThatFrame) {
  open(acts_basement());
  ASSERT_NE(find(ui::Role::Button, "Edit"), nullptr);
  // The click opens the menu; the frame after it gives the entries a chance to be drawn and found.
  click("View");
  frame();
  const ui::Drawn* contents = find(ui::Role::MenuItem, "Contents");
  ASSERT_NE(contents, nullptr);
  // The tick says Contents shows; the pick flips it.
  const bool shut = v->contents_shut;
  EXPECT_EQ(contents->state.selected, !shut);
  click("Contents");
  // No further frame is asked for after the click: the pick has to pass from the bar through the
  // dispatcher to the viewer within it.
  EXPECT_EQ(v->contents_shut, !shut);
}

TEST_F(Acts, EscapeShutsAnOpenMenuAndCancelsNothingElse) {
  open(acts_basement());
  // A pick is made first so that Escape has something to cancel; the test is which of the two,
  // menu or pick, takes the key.
  pick({"X3"});
  click("View");
  frame();
  ASSERT_NE(find(ui::Role::MenuItem, "Contents"), nullptr);
  // The open menu uses up this key press. If it also reached the plan, the user would lose the
  // selection by closing a menu.
  press(ui::Key::Escape);
  EXPECT_EQ(find(ui::Role::MenuItem, "Contents"), nullptr) << "the menu is shut";
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{"X3"}) << "the pick stays";
  // With no menu open, Escape drops the pick as before.
  press(ui::Key::Escape);
  EXPECT_TRUE(v->selection.ids().empty());
}

// ---- The menu model ----------------------------------------------------------------------------

using Entry = shared::Entry<>;

// The keys go on in brackets unless the tip already ends in those same keys. The row ending in
// (Ctrl+T) gets (Ctrl+S) as well, since other keys don't count. An empty tip stays empty, so no
// hover shows keys alone.
TEST(MenuEntry, HoverWordsAddTheKeysOnce) {
  const struct {
    const char* name;
    const char* tip;
    const char* keys;
    const char* hover;
  } cases[] = {
      {"no keys", "Save the job", "", "Save the job"},
      {"keys", "Save the job", "Ctrl+S", "Save the job (Ctrl+S)"},
      {"already ends in them", "Save the job (Ctrl+S)", "Ctrl+S", "Save the job (Ctrl+S)"},
      {"ends in other keys", "Save the job (Ctrl+T)", "Ctrl+S", "Save the job (Ctrl+T) (Ctrl+S)"},
      {"an empty tip", "", "Ctrl+S", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Entry::item("Save", ChromeAct::Save).tip(c.tip).keys(c.keys).hover(), c.hover)
        << c.name;
  // Headings and separators have no hover words, even if a tip is given.
  EXPECT_EQ(Entry::heading("Text size").tip("words").hover(), "");
  EXPECT_EQ(Entry::separator().hover(), "");
}

TEST(MenuEntry, BuildersSetOffAndTicksOnActionEntriesOnly) {
  // The setters chain and each changes the entry it is called on, so a tick and a reason can both
  // be put on one entry.
  const Entry e = Entry::item("Dark mode", ChromeAct::DarkMode).ticked(true).off("why");
  EXPECT_EQ(e.tick, true);
  EXPECT_EQ(e.off_text, "why");
  // None makes it available again; an empty reason still greys it out.
  EXPECT_EQ(Entry::item("Save", ChromeAct::Save).off("why").off(std::nullopt).off_text,
            std::nullopt);
  // off_text holds an empty string here, which is different from holding nothing: the second would
  // leave the entry on.
  EXPECT_EQ(Entry::item("Save", ChromeAct::Save).off(std::string()).off_text, "");
  const Entry heading = Entry::heading("Numbers on the plan").ticked(true).off("why").keys("K");
  // Tick, reason and keys all fall away on a heading, so it compares equal to a bare one. Code
  // that dresses a whole list of entries needn't skip the headings.
  EXPECT_EQ(heading, Entry::heading("Numbers on the plan"));
  EXPECT_EQ(Entry::separator().ticked(false), Entry::separator());
}

// Draws just the menu bar in a plain window. A test fills menus, draws or clicks, and reads
// picked.
struct MenuBar : ::testing::Test, ui::testing::Harness {
  app::theme::Look look;
  app::theme::Palette palette;
  std::vector<shared::Menu<>> menus;
  // Written when the bar returns a pick and never cleared by drawing, so it holds the latest pick
  // across the frames that follow.
  std::optional<ChromeAct> picked;
  std::optional<std::size_t> keyed;  // the menu the keyboard opens in the next frame
  MenuBar() {
    // A font texture as a renderer gives one: text drawn while another texture is current in the
    // open menu's panel trips the toolkit's check.
    ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(std::intptr_t{1}));
    draw = [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 600});
      // The window needs the MenuBar flag, or ImGui gives it no bar to draw the menus in.
      ImGui::Begin("bar", nullptr, ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoSavedSettings);
      // std::exchange hands the keyboard's request over once and empties it, so the menu is asked
      // to open in a single frame and not again in each one after.
      if (const auto a = shared::menu_bar<ChromeAct>(look, palette, nullptr, 1.0f, menus, nullptr,
                                                     false, std::exchange(keyed, std::nullopt)))
        picked = a;
      ImGui::End();
    };
  }
};

TEST_F(MenuBar, AnOpenMenuGreysWithItsSentenceTicksAndGivesThePick) {
  menus.push_back(
      {"File",
       "New job, the list of jobs, save",
       {Entry::item("Save", ChromeAct::Save).tip("Save the job").keys("Ctrl+S"), Entry::separator(),
        Entry::heading("Text size"),
        Entry::item("Large", ChromeAct::text_size(app::shop::TextSize::Large)).ticked(true),
        Entry::item("Customer...", ChromeAct::Customer)
            .tip("Type the customer's name")
            .off("This job's file didn't open. Go back to Jobs.")}});
  frame();
  EXPECT_EQ(tip_of("File"), "New job, the list of jobs, save");
  click("File");
  frame();
  const ui::Drawn* customer = find(ui::Role::MenuItem, "Customer...");
  ASSERT_NE(customer, nullptr);
  EXPECT_TRUE(customer->state.disabled);
  // The reason takes the place of the entry's own tip: the words about typing the name must not
  // show on an entry that can't be used.
  EXPECT_EQ(tip_of("Customer..."), "This job's file didn't open. Go back to Jobs.");
  // A non-breaking space stands before the brackets, so the keys stay on the line of the last word
  // when the tip wraps.
  EXPECT_EQ(tip_of("Save"), "Save the job\u00a0(Ctrl+S)");
  // The filter finds the entry just when it is drawn as selected, which is how its tick shows.
  ASSERT_NE(find(ui::Role::MenuItem, "Large", {.selected = true}), nullptr);
  // A click on the greyed entry picks nothing; one on Save picks it.
  click("Customer...");
  EXPECT_EQ(picked, std::nullopt);
  // The click on the greyed entry may or may not have shut the menu. Opening it again when it is
  // gone keeps the test from depending on that.
  if (!find(ui::Role::MenuItem, "Save")) {
    click("File");
    frame();
  }
  click("Save");
  EXPECT_EQ(picked, ChromeAct(ChromeAct::Save));
}

// The entry the pointer or the keyboard is on is filled with the accent, and its words and keys
// are drawn on it in the colour for words on the accent, as a ticked entry's are; the others
// keep theirs.
TEST_F(MenuBar, TheHighlightedEntrysWordsAreInTheColourOnTheAccent) {
  // The real theme is loaded because the test compares colours; on_accent and ink have to be the
  // values that ui::install puts to use.
  look = app::theme::Look::load().value();
  palette = look.light;
  const ui::Installed installed = ui::install(look, ui::Zoom{});
  menus.push_back({"File",
                   "New job, the list of jobs, save",
                   {Entry::item("Save", ChromeAct::Save).keys("Ctrl+S"),
                    Entry::item("Customer...", ChromeAct::Customer)}});
  // Lit: the words in the colour on the accent, none in ink.
  const auto lit = [&](std::string_view label) {
    // Found again on each call, since every frame draws the entries anew.
    const ui::Drawn* d = find(ui::Role::MenuItem, label);
    EXPECT_TRUE(d) << label;
    if (!d) return false;
    // Collects the colours drawn within the entry's own rectangle, so a neighbour's words can't
    // answer for it.
    const std::vector<ImU32> colours = ui::testing::colours_in(d->rect);
    const auto has = [&](app::theme::Rgba c) {
      return std::ranges::count(colours, ui::colour_u32(c)) > 0;
    };
    // The two must differ: both present would mean words half recoloured, and neither would mean
    // the entry's words weren't found.
    EXPECT_NE(has(palette.on_accent), has(palette.ink)) << label;
    return has(palette.on_accent);
  };
  frame();
  click("File");
  frame();
  const ui::Drawn* customer = find(ui::Role::MenuItem, "Customer...");
  ASSERT_TRUE(customer);
  // A point inside the entry: 40 from its left edge and halfway down its height.
  move({customer->rect.min.x + 40.0f, customer->rect.min.y + customer->rect.size.y / 2.0f});
  frame();
  EXPECT_TRUE(lit("Customer...")) << "under the pointer";
  EXPECT_FALSE(lit("Save"));

  // Opened from the keyboard: its first entry is the one lit.
  press_at({700.0f, 500.0f});
  // The press landed on an empty part of the window to shut the menu. The check below matters, as
  // a menu still open would let the pointer's highlight pass for the keyboard's.
  frame();
  ASSERT_FALSE(find(ui::Role::MenuItem, "Save"));
  // Index 0 is File, the one menu in the list.
  keyed = 0;
  // The first frame passes the request on and empties keyed; the second draws without one, and the
  // first entry has to be lit by then.
  frame();
  frame();
  EXPECT_TRUE(lit("Save")) << "under the keyboard";
  EXPECT_FALSE(lit("Customer..."));
}

// ---- The view tabs' row ----

namespace {

// Builds facts from bare arguments: problems, issues, whether there are rooms, whether the carpet
// is laid, then three flags that default to false. The quoted and handed-off dates are fixed, and
// the tip rows further down expect them in their text.
app::progress::Facts tabs_facts(std::uint64_t problems, std::uint64_t issues, bool rooms, bool laid,
                                bool quoted = false, bool handed = false, bool broken = false) {
  app::progress::Facts f;
  f.problems = problems;
  f.issues = issues;
  f.has_rooms = rooms;
  f.laid = laid;
  if (quoted) f.quoted = "2026-11-13";
  if (handed) f.handed_off = "2026-11-20";
  f.broken = broken;
  return f;
}

using MarkKind = chrome::TabMark::Kind;

}  // namespace

// Problems outrank issues on Plan: 2 problems with 5 issues count 2, and 5 issues alone count 5.
// With nothing to count, the rows lacking rooms or a layout get no mark and the one with both gets
// a tick. Quote ticks when quoted and Work order when handed off.
TEST(ViewTabs, TabMarksFollowTheFacts) {
  struct Case {
    app::progress::Facts facts;
    chrome::TabMark plan, quote, order;
  };
  const Case cases[] = {
      {tabs_facts(0, 0, false, false), {}, {}, {}},
      {tabs_facts(2, 5, true, true), {MarkKind::Count, 2}, {}, {}},
      {tabs_facts(0, 5, true, true), {MarkKind::Count, 5}, {}, {}},
      {tabs_facts(0, 0, true, false), {}, {}, {}},
      {tabs_facts(0, 0, true, true, true), {MarkKind::Tick}, {MarkKind::Tick}, {}},
      {tabs_facts(0, 0, false, true, true, true), {}, {MarkKind::Tick}, {MarkKind::Tick}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chrome::tab_mark(shared::Tab::Plan, c.facts), c.plan);
    EXPECT_EQ(chrome::tab_mark(shared::Tab::Quote, c.facts), c.quote);
    EXPECT_EQ(chrome::tab_mark(shared::Tab::WorkOrder, c.facts), c.order);
    // Seams and Cuts never take a mark, whatever the job holds.
    EXPECT_EQ(chrome::tab_mark(shared::Tab::Seams, c.facts), chrome::TabMark{});
    EXPECT_EQ(chrome::tab_mark(shared::Tab::Cuts, c.facts), chrome::TabMark{});
  }
}

// A count takes 20 points plus 7 for each digit: 9 gives 27, 10 gives 34 and 1234 gives 48. Zero
// still has one digit. The largest 64-bit count has 20 digits and takes 160, so the width must not
// come from a narrower number.
TEST(ViewTabs, PillAndMarkWidths) {
  struct Case {
    chrome::TabMark mark;
    float w;
  };
  const Case cases[] = {{{}, 0.0f},
                        {{MarkKind::Tick}, 18.0f},
                        {{MarkKind::Count, 0}, 27.0f},
                        {{MarkKind::Count, 9}, 27.0f},
                        {{MarkKind::Count, 10}, 34.0f},
                        {{MarkKind::Count, 1234}, 48.0f},
                        {{MarkKind::Count, 18446744073709551615ull}, 7.0f * 20 + 20}};
  for (const Case& c : cases) EXPECT_EQ(chrome::mark_w(c.mark), c.w) << c.mark.count;
  // The pill is never narrower than it is tall.
  EXPECT_EQ(chrome::pill_w(3.0f), 18.0f);
  // The pill adds 12 to its text: 6 just reaches the least width of 18, 21 gives 33, and the 3
  // above would give 15 and is held at 18.
  EXPECT_EQ(chrome::pill_w(6.0f), 18.0f);
  EXPECT_EQ(chrome::pill_w(21.0f), 33.0f);
}

TEST(ViewTabs, NextStepByFactsAndScreen) {
  using S = chrome::NextStep;
  struct Case {
    app::progress::Facts facts;
    // 0 is the plan, 1 the quote screen and 2 the work order. The same facts can give another step
    // on another screen: a job laid out and not yet quoted gets Quote on the plan and MarkQuoted
    // on the quote screen.
    std::uint8_t screen;
    S step;
    std::string_view label;
    std::string tip;  // some are made for the case: a view would outlive them
    bool enabled;
  };
  // The two rows that use it both hold 3 issues. The one with a problem as well keeps this tip, so
  // the number in it isn't the count of problems.
  const std::string check_tip = bar::check_hover(3);
  const Case cases[] = {
      {tabs_facts(0, 0, false, false), 0, S::Draw, "Draw a box",
       "Draw a room as a box: drag out its rectangle on the plan (N)", true},
      {tabs_facts(1, 3, true, true), 0, S::Check, "Show what needs a look", check_tip, true},
      {tabs_facts(0, 3, true, true), 0, S::Check, "Show what needs a look", check_tip, true},
      {tabs_facts(0, 0, false, false, false, false, true), 0, S::Check, "Show what needs a look",
       bar::check_hover(0), false},
      {tabs_facts(0, 0, true, false), 0, S::LayOut, "Quote it",
       "See the numbers to type into your quote (Ctrl+2)", true},
      {tabs_facts(0, 0, true, true), 0, S::Quote, "Quote it",
       "See the numbers to type into your quote (Ctrl+2)", true},
      {tabs_facts(0, 0, true, true, true), 0, S::WorkOrder, "Print",
       "Print the work order for the installer (Ctrl+P)", true},
      {tabs_facts(0, 0, true, true, true, true), 0, S::HandedOff, "Print",
       "Print the work order for the installer (Ctrl+P)", true},
      // Handed off wins over open issues; problems win over both.
      {tabs_facts(0, 4, true, true, true, true), 0, S::HandedOff, "Print",
       "Print the work order for the installer (Ctrl+P)", true},
      // On the quote screen the button marks the job quoted until it is, then follows the step.
      {tabs_facts(0, 0, true, true), 1, S::MarkQuoted, "Mark quoted",
       "Mark the job as quoted today, once the customer has the quote", true},
      {tabs_facts(0, 0, true, true, true), 1, S::WorkOrder, "Print",
       "Print the work order for the installer (Ctrl+P)", true},
      {tabs_facts(0, 0, true, true, true, false, true), 1, S::MarkQuoted, "Mark quoted",
       "Mark the job as quoted today, once the customer has the quote", false},
      {tabs_facts(0, 0, false, false), 2, S::Print, "Print",
       "Print the work order for the installer (Ctrl+P)", true},
  };
  for (const Case& c : cases) {
    const chrome::NextButton b = chrome::next_button(c.screen, c.facts);
    // LayOut and Quote share a label and a tip, as do WorkOrder, HandedOff and Print, so the step
    // itself is what tells those rows apart.
    EXPECT_EQ(b.step, c.step) << c.label;
    EXPECT_EQ(b.label, c.label);
    EXPECT_EQ(b.tip, c.tip) << c.label;
    // Just the broken facts switch the button off. Its label stays, so the user still sees which
    // step comes next.
    EXPECT_EQ(b.enabled, c.enabled) << c.label;
  }
}

// A tip starts with the tab's own words, then tells where the job stands. On Plan, a count takes
// the place of the Check line: with 2 problems the sentence about them appears and Check is left
// out. Dates are turned from year first to month first.
TEST(ViewTabs, TipsSayWhereTheJobStands) {
  struct Case {
    std::uint8_t which;
    app::progress::Facts facts;
    std::string_view tip;
  };
  const Case cases[] = {
      {0, tabs_facts(0, 0, false, false),
       "See the rooms and their numbers (Ctrl+1)\nRooms: no rooms yet.\nCheck: to do.\nLay out: "
       "to do."},
      {0, tabs_facts(0, 0, true, false),
       "See the rooms and their numbers (Ctrl+1)\nRooms: done.\nCheck: done.\nLay out: to do."},
      {0, tabs_facts(0, 0, true, true),
       "See the rooms and their numbers (Ctrl+1)\nRooms: done.\nCheck: done.\nLay out: done."},
      {0, tabs_facts(2, 1, true, true),
       "See the rooms and their numbers (Ctrl+1)\nThe 2 beside Plan: 2 problems stop the plan. "
       "Needs a look, at the plan's right, lists them.\nRooms: done.\nLay out: done."},
      {0, tabs_facts(0, 1, true, false),
       "See the rooms and their numbers (Ctrl+1)\nThe 1 beside Plan: 1 thing needs a look. Needs "
       "a look, at the plan's right, lists it.\nRooms: done.\nLay out: to do."},
      {1, tabs_facts(0, 0, true, true),
       "See the numbers to type into your quote (Ctrl+2)\nNot marked quoted yet."},
      {1, tabs_facts(0, 0, true, true, true),
       "See the numbers to type into your quote (Ctrl+2)\nMarked quoted 11-13-2026."},
      {2, tabs_facts(0, 0, true, true, true),
       "See the pages as they print, then print them (Ctrl+3)\nNot handed off yet."},
      {2, tabs_facts(0, 0, true, true, true, true),
       "See the pages as they print, then print them (Ctrl+3)\nHanded off 11-20-2026."},
  };
  // The number picks the tab as the screen number does above: 0 for Plan, 1 for Quote and 2 for
  // Work order.
  for (const Case& c : cases) EXPECT_EQ(window::hover_of(c.which, c.facts), c.tip);
}

// One and many differ in three places: the noun, its verb and the closing it or them. The flag
// chooses between problems, which stop the plan, and things that need a look.
TEST(ViewTabs, CountSays) {
  struct Case {
    std::uint64_t n;
    bool problems;
    std::string_view says;
  };
  const Case cases[] = {
      {1, true,
       "The 1 beside Plan: 1 problem stops the plan. Needs a look, at the plan's right, lists it."},
      {3, true,
       "The 3 beside Plan: 3 problems stop the plan. Needs a look, at the plan's right, lists "
       "them."},
      {1, false,
       "The 1 beside Plan: 1 thing needs a look. Needs a look, at the plan's right, lists it."},
      {12, false,
       "The 12 beside Plan: 12 things need a look. Needs a look, at the plan's right, lists "
       "them."},
  };
  for (const Case& c : cases) EXPECT_EQ(window::count_says(c.n, c.problems), c.says);
}

TEST(ViewTabs, SqueezeOrder) {
  // Tabs 200 points of labels and marks: all five take 300 at a side space of 10, 380 at 18 and
  // 240 at 4. The button is 80 wide; the numbers pair and Fit plan 200 together.
  struct Case {
    float row_w;
    // Whether the view has tools to show at all. When it has none, tools is false without
    // squeezed: nothing had to be dropped, as the second row at 600 shows.
    bool wanted;
    bool button, tools, squeezed;
    // Ten sides share this space, two for each of five tabs. At 300 the tabs take 200 + 10 × 8 =
    // 280. At 252 even the least side of 4 applies, and the tabs take 240.
    float side;
  };
  const Case cases[] = {
      {1000, true, true, true, false, 18.0f},
      {620, true, true, true, false, 10.0f},  // everything just fits
      {600, true, true, false, true, 18.0f},  // the tools go, the tabs take the room back
      {600, false, true, false, false, 18.0f},
      {400, true, false, false, true, 18.0f},  // then the button
      {300, true, false, false, true, 8.0f},   // then the side space shrinks
      {252, true, false, false, true, 4.0f},
      {100, true, false, false, true, 4.0f},  // and the row clips the rest
  };
  for (const Case& c : cases) {
    // The arguments are the row's width, the button's, the tools' and whether they are wanted, and
    // the labels' width, so the two 200s mean different things.
    const chrome::RowFit fit = chrome::row_fit(c.row_w, 80.0f, 200.0f, c.wanted, 200.0f);
    EXPECT_EQ(fit.button, c.button) << c.row_w;
    EXPECT_EQ(fit.tools, c.tools) << c.row_w;
    EXPECT_EQ(fit.squeezed, c.squeezed) << c.row_w;
    EXPECT_FLOAT_EQ(fit.side, c.side) << c.row_w;
  }
}

// One tab drawn alone at (100, 30), and what it drew.
struct OneTab : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  shared::Tab tab = shared::Tab::Plan;
  chrome::TabMark mark{};
  app::progress::Facts facts{};
  bool selected = false;
  bool enabled = true;
  // Overwritten by every draw, so it tells about the latest one and has to be read straight after
  // the press.
  bool clicked = false;
  float bare = 0.0f;  // the label with no mark and no side space
  float width = 0.0f;
  OneTab() {
    draw = [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 120});
      ImGui::Begin("row", nullptr, ImGuiWindowFlags_NoDecoration);
      const controls::Kit kit{look, look.light};
      ImGui::SetCursorScreenPos({100, 30});
      clicked = chrome::view_tab(kit, tab, selected, 10.0f, false, enabled, mark, facts).clicked;
      // Measured with the same kit as the drawing, so the test compares widths made from one font
      // and doesn't need the label's size in numbers.
      bare = chrome::tab_w(kit, tab, {}, 0.0f);
      width = chrome::tab_w(kit, tab, mark, 10.0f);
      ImGui::End();
    };
  }
};

TEST_F(OneTab, ACountOf1234Adds48Points) {
  mark = {MarkKind::Count, 1234};
  facts = tabs_facts(1234, 0, true, false);
  selected = true;
  frame();
  // 48 is the mark for four digits, 20 + 4 × 7, and 20 is the side space of 10 on both sides.
  EXPECT_FLOAT_EQ(width, bare + 48.0f + 20.0f);
  const ui::Drawn* plan = find(ui::Role::Tab, "Plan");
  ASSERT_TRUE(plan);
  EXPECT_TRUE(plan->state.selected);
  EXPECT_FALSE(plan->state.disabled);
  EXPECT_FLOAT_EQ(plan->rect.size.x, width);
  EXPECT_FLOAT_EQ(plan->rect.size.y, 34.0f);
  // 17 is half the tab's height of 34, and 5 in from the left is still within the side space, so
  // the padding has to take clicks too.
  press_at({plan->rect.min.x + 5, plan->rect.min.y + 17});
  EXPECT_TRUE(clicked);
  EXPECT_EQ(tip_of("Plan"), hover::glued(window::hover_of(0, facts)));
}

TEST_F(OneTab, ADisabledTabSaysWhyAndTakesNoClick) {
  struct Case {
    shared::Tab tab;
    std::string_view label;
  };
  const Case cases[] = {{shared::Tab::Seams, "Seams"}, {shared::Tab::Cuts, "Cuts"}};
  for (const Case& c : cases) {
    tab = c.tab;
    // Set back to true because the row before left it false. The enabled tip is checked first, to
    // show that the reason later replaces it.
    enabled = true;
    frame();
    EXPECT_EQ(tip_of(c.label), hover::glued(shared::tab_says(c.tab)));
    enabled = false;
    frame();
    const ui::Drawn* d = find(ui::Role::Tab, c.label);
    ASSERT_TRUE(d) << c.label;
    EXPECT_TRUE(d->state.disabled);
    press_at({d->rect.min.x + 5, d->rect.min.y + 17});
    // The press lands on the tab as in the test above, but a disabled tab must not report it.
    EXPECT_FALSE(clicked) << c.label;
    EXPECT_EQ(tip_of(c.label),
              "This job has no carpet. Turn on Carpet on this job, in the panel "
              "at the right, first.");
  }
}

struct WordMark : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  float factor = 1.0f;
  float width = 0.0f;           // points
  // Pixels, while width is in points: the tests multiply points by factor before comparing the
  // two.
  ImVec2 at{100.0f, 30.0f};     // pixels
  std::vector<ImDrawVert> art;  // the vertices the mark's plan and accent shapes left
  WordMark() {
    draw = [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 120});
      ImGui::Begin("row", nullptr, ImGuiWindowFlags_NoDecoration);
      const controls::Kit kit{look, look.light, {factor}};
      ImGui::SetCursorScreenPos(at);
      ImDrawList& list = *ImGui::GetWindowDrawList();
      // The window's draw list already holds vertices, so the count before the call marks where
      // the wordmark's own begin.
      const int before = list.VtxBuffer.Size;
      chrome::wordmark(kit);
      width = chrome::wordmark_w(kit);
      const auto lit = [](app::theme::Rgba c) { return IM_COL32(c.r, c.g, c.b, c.a); };
      art.clear();
      for (int i = before; i < list.VtxBuffer.Size; ++i) {
        const ImDrawVert& v = list.VtxBuffer[i];
        // Keeping just the plan and accent colours leaves out vertices in other colours, so the
        // bounds measured later are those of the mark and not of the name beside it.
        if (v.col == lit(look.light.plan) || v.col == lit(look.light.accent)) art.push_back(v);
      }
      ImGui::End();
    };
  }
};

// The mark is scaled from its design square into exactly 22 points at any zoom, and the item
// takes the mark, the gap and the name.
TEST_F(WordMark, TheMarkFitsItsSquareAndTheNameFollows) {
  // Two zooms, because a size left in pixels would pass at 1 and fail at 2.
  for (const float f : {1.0f, 2.0f}) {
    factor = f;
    frame();
    const ui::Drawn* d = find(ui::Role::Text, "Vandrel Pro");
    ASSERT_TRUE(d) << f;
    EXPECT_GT(width, 22.0f + 2.0f + 20.0f) << f;  // the name has its width
    EXPECT_FLOAT_EQ(d->rect.size.x, width * f) << f;
    EXPECT_FLOAT_EQ(d->rect.size.y, 22.0f * f) << f;
    ASSERT_FALSE(art.empty()) << f;
    // Each bound starts at the far opposite end, so the first vertex sets all four.
    float lo_x = FLT_MAX, lo_y = FLT_MAX, hi_x = -FLT_MAX, hi_y = -FLT_MAX;
    for (const ImDrawVert& v : art) {
      lo_x = std::min(lo_x, v.pos.x);
      lo_y = std::min(lo_y, v.pos.y);
      hi_x = std::max(hi_x, v.pos.x);
      hi_y = std::max(hi_y, v.pos.y);
    }
    // Inside the square (with the toolkit's half-pixel edge softening), and spread over most of it.
    EXPECT_GE(lo_x, at.x - 1.0f) << f;
    EXPECT_GE(lo_y, at.y - 1.0f) << f;
    EXPECT_LE(hi_x, at.x + 22.0f * f + 1.0f) << f;
    EXPECT_LE(hi_y, at.y + 22.0f * f + 1.0f) << f;
    // 11 is half the mark's 22 points. The bounds above would also pass for a mark drawn far too
    // small, which this rules out.
    EXPECT_GT(hi_x - lo_x, 11.0f * f) << f;
  }
}

// The title is cut at a whole character, with an ellipsis, to the widest start that fits.
TEST_F(WordMark, TheTitleIsCutShortToFitWithAnEllipsis) {
  // One character but three bytes in UTF-8, so it is taken off below by its byte size.
  const std::string ellipsis = "\u2026";
  struct Case {
    std::string title;
    float room;  // points, beyond the whole title's width (negative: short of it)
    bool whole;
  };
  const Case cases[] = {
      {"Harlow kitchen", 0.0f, true},
      {"Harlow kitchen", 30.0f, true},
      {"Harlow kitchen and the long back hall", -40.0f, false},
      {"Caf\u00e9 \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", -10.0f, false},
      {"Wide", -1000.0f, false},
  };
  // A reference into the fixture's look, used for measuring, fitting and drawing, so all three
  // agree on the widths.
  const app::theme::Font& font = look.type_ramp.job_title;
  std::vector<std::string> shown;
  std::vector<float> whole_w, shown_w;
  // The draw lambda reads the current case through this pointer, so it must be set before the
  // first frame.
  const Case* now = nullptr;
  draw = [&] {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({800, 120});
    ImGui::Begin("row", nullptr, ImGuiWindowFlags_NoDecoration);
    const controls::Kit kit{look, look.light};
    const float w = chrome::title_w(kit, now->title, font);
    // The room is the whole title's width plus the case's offset, never below zero. An offset of 0
    // fits exactly and must not be cut; -1000 leaves no room at all.
    const float room = std::max(w + now->room, 0.0f);
    shown.push_back(chrome::title_fit(kit, now->title, font, room));
    whole_w.push_back(room);
    shown_w.push_back(chrome::title_w(kit, shown.back(), font));
    ImGui::SetCursorScreenPos({10, 10});
    chrome::title_label(kit, now->title, font, room, 32.0f);
    ImGui::End();
  };
  for (const Case& c : cases) {
    now = &c;
    // Emptied for each case, so that back() below is the latest draw of this title and not of the
    // one before.
    shown.clear();
    whole_w.clear();
    shown_w.clear();
    frame();
    ASSERT_FALSE(shown.empty()) << c.title;
    const std::string& s = shown.back();
    if (c.whole) {
      EXPECT_EQ(s, c.title);
    } else {
      ASSERT_TRUE(s.ends_with(ellipsis)) << c.title;
      const std::string start = s.substr(0, s.size() - ellipsis.size());
      EXPECT_TRUE(c.title.starts_with(start)) << c.title;
      // Whole characters: what is cut away never starts inside one.
      ASSERT_LT(start.size(), c.title.size()) << c.title;
      // In UTF-8 the bytes after a character's first have 10 as their top bits. The accented e is
      // two bytes, 0xC3 and 0xA9, so a cut that left 0xA9 as the next byte would have split it,
      // and this check fails.
      EXPECT_NE(static_cast<unsigned char>(c.title[start.size()]) & 0xC0, 0x80u) << c.title;
      // With some room, the cut title has to fit within rounding and keep at least one character.
      // With none, the ellipsis stands alone, although it is wider than the room it was given.
      if (c.room > -1000.0f) {
        EXPECT_LE(shown_w.back(), whole_w.back() + 0.01f) << c.title;
        EXPECT_FALSE(start.empty()) << c.title;
      } else {
        EXPECT_EQ(s, ellipsis);
      }
    }
    // The button is found by the whole title even when a shortened one is drawn, so the item keeps
    // its full name.
    const ui::Drawn* d = find(ui::Role::Button, c.title);
    ASSERT_TRUE(d) << c.title;
    EXPECT_FLOAT_EQ(d->rect.size.y, 32.0f);
  }
}

}  // namespace
}  // namespace grimsell
