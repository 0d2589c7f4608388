// The outline commands of the plan editor on the program's sample jobs: renaming rooms, checking
// traced paths, drawing new rooms, flipping, cutting holes and the job's marks; one table of
// refusals, each leaving the editor as it was; and random command sequences taken back by Undo
// to the job's own bytes and made again by Redo under the same step names.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <tuple>

#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/trace.hpp"
#include "solve/solve.hpp"

namespace plan {
namespace {

using Box = job::box_corner::BoxCorner;
using trace::PathCheck;

using testing::open;
using testing::sample;

// Drawn rooms Living (16'0 x 13'6 from the origin), Dining, Den (an L of six corners with a
// hole, open to the closet on wall 3) and Coat closet.
const char* const kEditorOutlineMainFloor = "2026-10-02_main-floor";
// Measured rooms only: Living room LR (named), Dining DR, ... in two sections.
const char* const kEditorOutlineWholeHouse = "2026-06-22_whole-house";

using testing::group_of;

// The id must name a drawn room, because the index is dereferenced unchecked. The reference points
// into the editor's own job, so it holds until the next command that changes the drawn rooms; a
// test that compares a room across commands copies it first, as the double flip does with Den.
const job::DrawnRoom& editor_outline_drawn(const Editor& e, std::string_view id) {
  return (*e.job.drawn)[*e.job.drawn_index(id)];
}

// A job that can't be written fails the test at once through the EXPECT and gives an empty string,
// so the caller's comparison still runs instead of dereferencing a missing value.
std::string bytes(const job::Job& j) {
  auto text = j.to_json();
  EXPECT_TRUE(text.has_value());
  return text ? *text : std::string();
}

// ---- Checking traced paths ----------------------------------------------------------------------

TEST(PathChecked, TellsClearPathsFromCrossingTouchingAndDoublingBackOnes) {
  // Used by the last case, whose walls run from one end of the 64-bit range to the other: most -
  // least doesn't fit std::int64_t, so the expected answer is CannotTell and not a guess from
  // wrapped numbers.
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  const struct {
    const char* what;
    std::vector<View> points;
    // A closed path has one more wall, from the last point back to the first. An open path must
    // not close itself by repeating its first point: that end touches the first wall and counts as
    // NotClear.
    bool closed;
    // Going straight on is allowed and turning back is not: 0, 96, 192 along one line is Clear,
    // while 0, 192, 96 lays the second wall over the first.
    PathCheck answer;
  } cases[] = {
      {"open, no point", {}, false, PathCheck::Clear},
      {"open, one point", {{5, 5}}, false, PathCheck::Clear},
      {"closed, two points", {{0, 0}, {192, 0}}, true, PathCheck::NotClear},
      {"square", {{0, 0}, {192, 0}, {192, 192}, {0, 192}}, true, PathCheck::Clear},
      {"bow tie", {{0, 0}, {192, 192}, {192, 0}, {0, 192}}, true, PathCheck::NotClear},
      {"running back", {{0, 0}, {192, 0}, {96, 0}}, false, PathCheck::NotClear},
      {"carrying on", {{0, 0}, {96, 0}, {192, 0}}, false, PathCheck::Clear},
      {"a wall of no length", {{0, 0}, {192, 0}, {192, 0}, {0, 192}}, true, PathCheck::NotClear},
      {"last point on an earlier wall",
       {{0, 0}, {192, 0}, {192, 192}, {96, 0}},
       false,
       PathCheck::NotClear},
      {"open, back to the first point",
       {{0, 0}, {192, 0}, {192, 192}, {0, 0}},
       false,
       PathCheck::NotClear},
      {"closed, the last wall back over the first",
       {{0, 0}, {192, 0}, {192, 192}, {96, 0}},
       true,
       PathCheck::NotClear},
      {"an L",
       {{0, 0}, {192, 0}, {192, 96}, {96, 96}, {96, 192}, {0, 192}},
       true,
       PathCheck::Clear},
      {"the ends of the range",
       {{least, least}, {most, least}, {most, most}, {least, most}},
       true,
       PathCheck::CannotTell},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trace::path_checked(c.points, c.closed), c.answer) << c.what;
  }
}

// ---- Renaming -----------------------------------------------------------------------------------

TEST(RenameRoom, AMeasuredRoomsOwnNameClearsNamedAndOtherTextIsStoredTrimmed) {
  Editor e = open(sample(kEditorOutlineWholeHouse));
  // Read afresh on each call, since a rename can set or clear the value. The lambda finds the room
  // by position, so LR has to stay the first room of the first section in the sample.
  const auto named = [&] { return e.job.sections[0].rooms[0].named; };
  // LR shows its id by itself (it has a capital letter).
  EXPECT_EQ(e.rename_room("LR", "  LR\u3000"), true);
  // The trim also takes the ideographic space U+3000, leaving "LR". That equals what shown_name
  // gives for the room, so rename_room resets the field instead of storing a copy of the id.
  EXPECT_EQ(named(), std::nullopt);
  // The step's name is put together before the change runs, so it carries the name the room had
  // until then, not the new one.
  EXPECT_EQ(e.undo_steps.back().name, "rename Living room");
  // The comparison with the shown name minds upper and lower case: "lr" is not "LR", so it is
  // stored as a name of the user's own.
  EXPECT_EQ(e.rename_room("LR", "lr"), true);
  EXPECT_EQ(named(), "lr");
  EXPECT_EQ(e.rename_room("LR", "\t{}{:x} %s\u00a0"), true);
  // Braces and percent signs come through unchanged, while the tab in front and the no-break space
  // behind are trimmed off.
  EXPECT_EQ(named(), "{}{:x} %s");
  // The same text again leaves the job equal to what it was: the command succeeds, answers false
  // for "nothing changed" and records no step.
  EXPECT_EQ(e.rename_room("LR", "{}{:x} %s"), false);
  EXPECT_EQ(e.rename_room("LR", "Den"), true);
  // The old name goes into the step's name as an argument to fmt::format, not as the format
  // string, so its braces are printed and not read as placeholders.
  EXPECT_EQ(e.undo_steps.back().name, "rename {}{:x} %s");
  // LR, lr, the braces and Den make four steps; the repeated name in between made none.
  EXPECT_EQ(e.undo_steps.size(), 4u);
  // An ill-formed byte is no white space: it stays.
  EXPECT_EQ(e.rename_room("LR", " \xff "), true);
  EXPECT_EQ(named(), "\xff");
}

TEST(RenameRoom, DrawnRoomsAndMergesTakeTheNameAndAMeasuredRoomComesFirst) {
  job::Job j = sample(kEditorOutlineMainFloor);
  // The merge has an id and a name of its own, so the renames below can show which of the two is
  // changed and which one the step's name uses.
  j.merges = std::vector<job::Merge>{{"M1", "Great room", {"Living", "Dining"}, std::nullopt}};
  Editor e = open(j);
  EXPECT_EQ(e.rename_room("Den", " Study "), true);
  EXPECT_EQ(editor_outline_drawn(e, "Den").name, "Study");
  EXPECT_EQ(e.rename_room("M1", "Open plan"), true);
  EXPECT_EQ((*e.job.merges)[0].name, "Open plan");
  // The step calls the merge by its id M1, although it had the name "Great room" before the
  // change.
  EXPECT_EQ(e.undo_steps.back().name, "rename M1");

  job::Job both = sample(kEditorOutlineWholeHouse);
  job::DrawnRoom twin = sample(kEditorOutlineMainFloor).drawn->front();
  // A measured and a drawn room now share the id LR. rename_room looks for the measured one first
  // and changes a single record, so the drawn twin must still be called "Living" at the end.
  twin.id = "LR";
  both.drawn = std::vector<job::DrawnRoom>{twin};
  Editor b = open(both);
  EXPECT_EQ(b.rename_room("LR", "Front room"), true);
  EXPECT_EQ(b.job.sections[0].rooms[0].named, "Front room");
  EXPECT_EQ(editor_outline_drawn(b, "LR").name, "Living");
}

// ---- New rooms ----------------------------------------------------------------------------------

TEST(DrawShape, CornersAreStoredClockwiseFromTheFirstUnderTheNextNumbers) {
  Editor e = open(job::Job{});
  // These corners run the other way round. The stored outline keeps the first one in place and
  // reverses the rest: (0,192), (192,192), (192,0) becomes (192,0), (192,192), (0,192).
  const auto d1 = e.draw_shape({{0, 0}, {0, 192}, {192, 192}, {192, 0}}, std::nullopt);
  ASSERT_EQ(d1, "D1");
  EXPECT_EQ(e.drawn_corners("D1"), (std::vector<View>{{0, 0}, {192, 0}, {192, 192}, {0, 192}}));
  // Without a name the room takes one from its number: D1 gives "Room 1".
  EXPECT_EQ(editor_outline_drawn(e, "D1").name, "Room 1");
  EXPECT_EQ(editor_outline_drawn(e, "D1").measured_by, "");
  EXPECT_EQ(e.undo_steps.back().name, "draw Room 1");

  // Refused: nothing of it remains, and the number stays free.
  EXPECT_EQ(e.draw_shape({{0, 0}, {192, 192}, {192, 0}, {0, 192}}, std::nullopt),
            std::unexpected(Refused::WallsWouldCross));
  // The count is still that of D1 alone. The next accepted room below is D2, which shows that the
  // refused bow tie used up no number.
  EXPECT_EQ(e.undo_steps.size(), 1u);

  // With this set, a newly drawn room is also marked in the job's layout as having no product. The
  // last step is still the draw itself, so no separate step follows it for the mark.
  e.new_rooms_no_product = true;
  ASSERT_EQ(e.draw_shape({{384, 0}, {576, 0}, {576, 192}, {384, 192}}, "{}{:x}"), "D2");
  // This reference goes into the job's list of drawn rooms, which the next draw can move in
  // memory, so d2 is read before D3 is drawn.
  const job::DrawnRoom& d2 = editor_outline_drawn(e, "D2");
  EXPECT_EQ(d2.name, "{}{:x}");
  EXPECT_EQ(e.undo_steps.back().name, "draw {}{:x}");
  EXPECT_TRUE(e.job.layout && e.job.layout->room_no_product("D2"));
  EXPECT_FALSE(d2.holes || d2.doors || d2.flight || d2.open || d2.windows || d2.details ||
               d2.furniture);
  ASSERT_EQ(e.draw_shape({{0, 384}, {192, 384}, {192, 576}, {0, 576}}, std::nullopt), "D3");
  // The default name follows the id's number and not a count of rooms without a name: D2 had a
  // name of its own, yet the next default is "Room 3" and not "Room 2".
  EXPECT_EQ(editor_outline_drawn(e, "D3").name, "Room 3");
}

TEST(PutDrawnRoom, ReplacesTheRoomWithThatIdAndNothingElse) {
  job::Job j = sample(kEditorOutlineMainFloor);
  // Index 2 is Den, third in the sample's list. Its id stays the same and its name changes, so the
  // lookup by id has to find it.
  job::DrawnRoom study = (*j.drawn)[2];
  study.name = "Study";
  edit::put(j, "Den", study);
  EXPECT_EQ((*j.drawn)[2], study);
  EXPECT_EQ(j.drawn->size(), 4u);
  const job::Job before = j;
  // An unknown id changes nothing: put replaces a room and doesn't append one.
  edit::put(j, "Attic", study);
  EXPECT_EQ(j, before);
  job::Job empty;
  edit::put(empty, "Den", study);
  // A job without a list of drawn rooms must not gain an empty one, because an absent list and an
  // empty list are different values and the jobs would compare unequal.
  EXPECT_FALSE(empty.drawn.has_value());
}

// ---- Flips --------------------------------------------------------------------------------------

TEST(FlipGroup, StartsBoxCornersAndOpenWallsFollowTheMirror) {
  const struct {
    const char* what;
    // False mirrors side to side, which swaps left and right; true mirrors top to bottom, which
    // swaps upper and lower.
    bool top_to_bottom;
    job::Start start;
    // A mirror turns the corner order round, so the list is reversed behind corner 0 to stay
    // clockwise. In a room of n corners, corner i becomes (n - i) % n: of four, 1 becomes 3, 3
    // becomes 1, and 0 and 2 keep their numbers. A box corner is mirrored by its name instead.
    job::Start after;
  } cases[] = {
      {"corner 1 of 4", false, {"Living", 1}, {"Living", 3}},
      {"corner 0 stays", false, {"Living", 0}, {"Living", 0}},
      {"corner 3 of 4", true, {"Living", 3}, {"Living", 1}},
      {"lower left, side to side",
       false,
       {"Living", 0, Box::lower_left},
       {"Living", 0, Box::lower_right}},
      {"lower left, top to bottom",
       true,
       {"Living", 0, Box::lower_left},
       {"Living", 0, Box::upper_left}},
      {"upper right, side to side",
       false,
       {"Living", 2, Box::upper_right},
       {"Living", 2, Box::upper_left}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    job::Job j = sample(kEditorOutlineMainFloor);
    // Dining isn't in the flipped group; its start is there to show that other rooms' starts are
    // left alone.
    j.starts = std::vector<job::Start>{c.start, {"Dining", 1}};
    (*j.drawn)[0].open = std::vector<job::OpenWall>{{0, "Dining"}, {3, "Den"}};
    Editor e = open(j);
    ASSERT_EQ(e.flip_group(group_of(e, "Living"), c.top_to_bottom), std::nullopt);
    EXPECT_EQ(*e.job.starts, (std::vector<job::Start>{c.after, {"Dining", 1}}));
    // Walls count differently from corners: wall i becomes n - 1 - i, so of four walls 0 becomes 3
    // and 3 becomes 0. The entries keep their order in the list.
    EXPECT_EQ(editor_outline_drawn(e, "Living").open,
              (std::vector<job::OpenWall>{{3, "Dining"}, {0, "Den"}}));
    EXPECT_EQ(e.undo_steps.back().name, "flip Living");
  }
}

TEST(FlipGroup, TwiceTheSameWayGivesTheRoomBackWithItsHoleDoorsAndOpenWall) {
  Editor e = open(sample(kEditorOutlineMainFloor));
  // Copied, not referenced: the flips below rewrite the stored room, and the last comparison needs
  // the one from before.
  const job::DrawnRoom den = editor_outline_drawn(e, "Den");
  const std::vector<View> corners = *e.drawn_corners("Den");
  ASSERT_EQ(e.flip_group(group_of(e, "Den"), false), std::nullopt);
  const std::vector<View> once = *e.drawn_corners("Den");
  EXPECT_EQ(once.front(), (View{corners[1].x, corners[0].y}));  // (minx + maxx - x) of corner 0
  // Den has six walls, so its open wall 3 becomes 6 - 1 - 3 = 2.
  EXPECT_EQ(editor_outline_drawn(e, "Den").open, (std::vector<job::OpenWall>{{2, "Coat"}}));
  ASSERT_EQ(e.flip_group(group_of(e, "Den"), false), std::nullopt);
  // The whole record is compared, so the corners, the hole and the doors must also come back as
  // the same stored text, not just as equal lengths.
  EXPECT_EQ(editor_outline_drawn(e, "Den"), den);
  EXPECT_EQ(e.note, std::nullopt);
}

// Side to side, a wall's far end becomes its first: an opening keeps its place on the same side
// of the room, measured from the other end, on the wall that now runs there.
TEST(FlipGroup, DoorsAndWindowsStayOnTheirWallsMeasuredFromTheOtherEnd) {
  job::Job j = sample(kEditorOutlineMainFloor);
  (*j.drawn)[0].windows = std::vector<job::Window>{{0, "2'0", "3'0"}};
  Editor e = open(j);
  ASSERT_EQ(e.flip_group(group_of(e, "Living"), false), std::nullopt);
  const job::DrawnRoom& living = editor_outline_drawn(e, "Living");
  ASSERT_TRUE(living.doors.has_value());
  std::vector<std::tuple<std::uint64_t, std::string, std::string>> doors;
  for (const job::DrawnDoor& d : *living.doors) doors.emplace_back(d.wall, d.from_corner, d.width);
  // Wall i becomes 3 - i, and the new distance is the wall's length less the old distance and the
  // width. The first door now sits on wall 3, the 16'0 side: 16'0 - 6'0 - 3'0 = 7'0. The second is
  // on a 13'6 side: 13'6 - 2'0 - 3'0 = 8'6.
  EXPECT_EQ(doors, (std::vector<std::tuple<std::uint64_t, std::string, std::string>>{
                       {3, "7'0", "3'0"}, {2, "8'6", "3'0"}, {1, "6'0", "6'0"}}));
  // The job j was never flipped, so it still holds the door as it was; what a door is apart from
  // its place must survive the mirror.
  EXPECT_EQ((*living.doors)[0].exterior, (*j.drawn)[0].doors->at(0).exterior);
  EXPECT_EQ((*living.doors)[1].to, "VP");
  // The window follows the same sum as the doors: 2'0 along the 16'0 wall 0 with a width of 3'0
  // becomes 16'0 - 2'0 - 3'0 = 11'0 along wall 3.
  EXPECT_EQ(living.windows, (std::vector<job::Window>{{3, "11'0", "3'0"}}));
  EXPECT_EQ(e.note, std::nullopt);
}

// A room whose hole doesn't read would have been stored without any of its holes.
TEST(FlipGroup, ARoomWhoseHoleDoesntReadIsNotFlipped) {
  Editor e = open(sample(kEditorOutlineMainFloor));
  (*e.job.drawn)[*e.job.drawn_index("Den")].holes->front()[1][0] = "3 feet";
  // Taken after the hole's text was spoiled by hand. That edit went straight into the job and
  // records no step, so the plan still has Den's group and the list of steps must still be empty
  // below.
  const job::Job before = e.job;
  EXPECT_EQ(e.flip_group(group_of(e, "Den"), true), Refused::NotMovable);
  EXPECT_EQ(e.job, before);
  EXPECT_TRUE(e.undo_steps.empty());
}

// ---- Cut-outs -----------------------------------------------------------------------------------

TEST(CutHole, TheRoomUnderTheHolesMiddleDecidesBeforeTheCut) {
  Editor e = open(sample(kEditorOutlineMainFloor));
  // Over bare floor far from every room.
  const auto far = e.draw_shape(
      {{100000, 100000}, {100576, 100000}, {100576, 100576}, {100000, 100576}}, "Hole");
  ASSERT_TRUE(far.has_value());
  // The hole exists and could be moved; it is refused because no other room lies under its middle.
  EXPECT_EQ(e.cut_hole(*far), std::unexpected(Refused::DontOverlap));
  // Larger than the closet under its middle.
  const std::vector<View> coat = e.plan.groups[group_of(e, "Coat")].rooms.front().outline;
  // Starts from the closet's outline as the plan places it, so the new shape has the same middle
  // as the closet.
  std::vector<View> big = coat;
  // Each side moves out by 16, which makes the shape 32 wider and 32 deeper. The signs rely on the
  // closet's corners running clockwise from the one with the smallest x and y.
  big[0].x -= 16, big[1].x += 16, big[2].x += 16, big[3].x -= 16;
  big[0].y -= 16, big[1].y -= 16, big[2].y += 16, big[3].y += 16;
  const auto large = e.draw_shape(big, "Hole 2");
  ASSERT_TRUE(large.has_value());
  // Its middle is held by the closet, the smallest room there, and the den around it.
  EXPECT_EQ(e.cut_hole(*large), std::unexpected(Refused::WallsWouldCross));
  // Exactly as large as the closet: handed to the cut, which would leave nothing of the closet.
  const auto same = e.draw_shape(coat, "Hole 3");
  ASSERT_TRUE(same.has_value());
  EXPECT_EQ(e.cut_hole(*same), std::unexpected(Refused::WallsWouldCross));
  // A cut that works would use up the drawn shape; a refused one has to leave it in the job.
  EXPECT_TRUE(e.job.drawn_index(*same).has_value());
  EXPECT_EQ(e.cut_hole("Nothing"), std::unexpected(Refused::NotMovable));
}

// ---- The job's marks ----------------------------------------------------------------------------

TEST(JobMarks, EachMarkIsOneStepAndTheSameValueAgainRecordsNothing) {
  Editor e = open(sample(kEditorOutlineMainFloor));
  EXPECT_TRUE(e.set_quoted("2026-12-16"));
  EXPECT_FALSE(e.set_quoted("2026-12-16"));
  EXPECT_TRUE(e.set_quoted(std::nullopt));
  EXPECT_TRUE(e.set_handed_off("2026-12-16"));
  EXPECT_TRUE(e.set_handed_off(std::nullopt));
  // A blank customer counts as none: the first call takes the sample's customer away and is a
  // change, the second finds nothing to take away and answers false.
  EXPECT_TRUE(e.set_customer(job::Customer{}));
  EXPECT_FALSE(e.job.customer.has_value());
  EXPECT_FALSE(e.set_customer(job::Customer{}));
  job::Customer who;
  who.last_name = "Okafor";
  EXPECT_TRUE(e.set_customer_numbered(who, std::nullopt));
  e.set_notes({"Bring the long bar."});
  e.set_notes({});
  // An empty list of notes is stored as no list at all, so a job whose notes were cleared is
  // written like one that never had them.
  EXPECT_FALSE(e.job.notes.has_value());
  std::vector<std::string> names;
  for (const Step& s : e.undo_steps) names.push_back(s.name);
  // Eight steps for ten calls: the repeated quote date and the second blank customer changed
  // nothing and are missing here.
  EXPECT_EQ(names, (std::vector<std::string>{"mark quoted", "take off the quoted mark",
                                             "mark handed off", "take off the handed off mark",
                                             "customer", "customer", "notes", "notes"}));
}

TEST(JobMarks, AMergeLocksAsItsPartsAndUnlockingRemovesTheList) {
  job::Job j = sample(kEditorOutlineMainFloor);
  j.merges = std::vector<job::Merge>{{"M1", "Great room", {"Living", "Dining"}, std::nullopt}};
  // Dining is locked beforehand, so locking M1 meets a part that is already in the list.
  j.locked = std::vector<std::string>{"Dining"};
  Editor e = open(j);
  e.set_locked_all({"Den", "M1"}, true);
  // M1 is written as its parts Living and Dining. Dining isn't listed twice, and it now stands
  // where the command's order puts it, not in its old first place.
  EXPECT_EQ(*e.job.locked, (std::vector<std::string>{"Den", "Living", "Dining"}));
  // The step uses the ids the command was given, so it says M1 and not the two parts.
  EXPECT_EQ(e.undo_steps.back().name, "lock Den and M1");
  e.set_locked_all({"M1", "Den"}, false);
  EXPECT_FALSE(e.job.locked.has_value());
  EXPECT_EQ(e.undo_steps.back().name, "unlock M1 and Den");
}

TEST(JobMarks, MarkingTheUnplacedMarksIssueDropsItsOlderCountsOnly) {
  job::Job j = sample(kEditorOutlineMainFloor);
  j.looked = std::vector<std::string>{"The reader found 3 numbers on the photo", "Den has no door"};
  Editor e = open(j);
  // Another issue leaves the counted key alone.
  EXPECT_TRUE(e.set_looked_as("Living has no product", true, std::nullopt));
  // Three entries: without a count the older "3 numbers" text isn't looked for and stays beside
  // the new one.
  EXPECT_EQ(e.job.looked->size(), 3u);
  EXPECT_EQ(e.undo_steps.back().name, "done with a look");
  EXPECT_TRUE(e.set_looked_as("The reader found 5 numbers on the photo", true, 5));
  // The count 5 ties this text to the older one that differs just in its number, so "3 numbers"
  // goes and the new text is added at the end. The other two entries keep their order.
  EXPECT_EQ(*e.job.looked, (std::vector<std::string>{"Den has no door", "Living has no product",
                                                     "The reader found 5 numbers on the photo"}));
  EXPECT_FALSE(e.set_looked_as("Den has no door", true, std::nullopt));
  EXPECT_TRUE(e.set_looked_as("Den has no door", false, std::nullopt));
  EXPECT_EQ(e.undo_steps.back().name, "look again");
  EXPECT_TRUE(e.set_looked_as("Living has no product", false, std::nullopt));
  EXPECT_TRUE(e.set_looked_as("The reader found 5 numbers on the photo", false, 5));
  // Taking out the last entry removes the list itself, as with the locks.
  EXPECT_FALSE(e.job.looked.has_value());
}

// ---- Refusals -----------------------------------------------------------------------------------

// Every refusal leaves the job, the steps, the plan, the revision and the note as they were.
TEST(OutlineRefusals, LeaveTheEditorUntouched) {
  struct Case {
    const char* what;
    const char* stem;
    // Edits the job directly and not through a command, so it records no step. It may be empty
    // when the sample will do as it is.
    std::function<void(Editor&)> prepare;
    std::function<std::optional<Refused>(Editor&)> command;
    // An index past the end isn't answered alike by the commands: drag_wall, set_wall and
    // add_point say NotMovable, while delete_point says WallsWouldCross, the same as for a
    // triangle that can't lose a corner.
    Refused reason;
  };
  // Commands that return a value on success and those that return just an optional reason are
  // brought to one form here; a command that wrongly succeeds gives nullopt and fails the
  // comparison.
  const auto error_of = [](const auto& result) -> std::optional<Refused> {
    if (result) return std::nullopt;
    return result.error();
  };
  // The inner lambda keeps its own copy of the id, because the parameter is gone by the time the
  // case runs.
  const auto lock = [](std::string id) {
    return [id](Editor& e) { e.job.locked = std::vector<std::string>{id}; };
  };
  const auto square = std::vector<View>{{0, 0}, {192, 0}, {192, 192}, {0, 192}};
  const std::vector<Case> cases = {
      {"rename: no such room",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return error_of(e.rename_room("Attic", "Loft")); },
       Refused::NotMovable},
      {"rename: white space only",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return error_of(e.rename_room("Den", " \u2003\n")); },
       Refused::NeedsName},
      {"draw: walls cross",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) {
         return error_of(e.draw_shape({{0, 0}, {192, 192}, {192, 0}, {0, 192}}, std::nullopt));
       },
       Refused::WallsWouldCross},
      {"draw: too few corners",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) {
         return error_of(e.draw_shape({{0, 0}, {192, 0}}, std::nullopt));
       },
       Refused::WallsWouldCross},
      {"flip: no such group",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return e.flip_group(e.plan.groups.size(), false); },
       Refused::NotMovable},
      {"flip: a measured group",
       kEditorOutlineWholeHouse,
       {},
       [&](Editor& e) { return e.flip_group(0, false); },
       Refused::NotMovable},
      {"flip: locked", kEditorOutlineMainFloor, lock("Living"),
       [&](Editor& e) { return e.flip_group(group_of(e, "Living"), true); }, Refused::Locked},
      {"flip: corners that don't read", kEditorOutlineMainFloor,
       [](Editor& e) { (*e.job.drawn)[0].corners[1][0] = "x"; },
       [&](Editor& e) { return e.flip_group(group_of(e, "Living"), false); }, Refused::NotMovable},
      {"cut: not drawn",
       kEditorOutlineWholeHouse,
       {},
       [&](Editor& e) { return error_of(e.cut_hole("LR")); },
       Refused::NotMovable},
      {"cut: locked", kEditorOutlineMainFloor, lock("Coat"),
       [&](Editor& e) { return error_of(e.cut_hole("Coat")); }, Refused::Locked},
      {"cut: over bare floor",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return error_of(e.cut_hole("Coat")); },
       Refused::DontOverlap},
      {"measured: locked", kEditorOutlineWholeHouse, lock("LR"),
       [&](Editor& e) {
         // These are the corners LR already has, so the shape itself gives no ground to refuse and
         // the lock has to be the reason.
         return e.set_measured_corners("LR", e.plan.groups[group_of(e, "LR")].rooms[0].outline);
       },
       Refused::Locked},
      {"measured: a drawn room",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return e.set_measured_corners("Living", square); },
       Refused::NotMovable},
      {"box start: a measured room",
       kEditorOutlineWholeHouse,
       {},
       [&](Editor& e) { return e.set_box_start("BR1", Box::upper_left); },
       Refused::MeasuredRoom},
      {"box start: locked", kEditorOutlineMainFloor, lock("Den"),
       [&](Editor& e) { return e.set_box_start("Den", Box::upper_left); }, Refused::Locked},
      {"draw a box: no floor",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return error_of(e.draw_rect(0, 0, 192, 0)); },
       Refused::WallsWouldCross},
      {"corners: walls cross",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) {
         return e.set_corners("Living", {{0, 0}, {192, 192}, {192, 0}, {0, 192}});
       },
       Refused::WallsWouldCross},
      {"corners: locked", kEditorOutlineMainFloor, lock("Living"),
       [&](Editor& e) { return e.set_corners("Living", square); }, Refused::Locked},
      {"corners: no such room",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return e.set_corners("Attic", square); },
       Refused::NotMovable},
      {"wall drag: no such wall",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) {
         // Living has four walls, numbered 0 to 3, so 4 is the first number past the end.
         return e.drag_wall("Living", 4, {0, 16});
       },
       Refused::NotMovable},
      {"wall drag: locked", kEditorOutlineMainFloor, lock("Den"),
       [&](Editor& e) {
         return e.drag_wall("Den", 1, {16, 0});
       },
       Refused::Locked},
      {"wall length: no such wall",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return e.set_wall("Living", 9, units::Length{192}, true); },
       Refused::NotMovable},
      {"add a corner: no such wall",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return e.add_point("Den", 6); },
       Refused::NotMovable},
      {"delete a corner: a triangle's", kEditorOutlineMainFloor,
       [](Editor& e) { (*e.job.drawn)[0].corners.pop_back(); },
       [&](Editor& e) { return e.delete_point("Living", 0); }, Refused::WallsWouldCross},
      {"delete a corner: no such corner",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return e.delete_point("Den", 6); },
       Refused::WallsWouldCross},
      {"size: not a box",
       kEditorOutlineMainFloor,
       {},
       [&](Editor& e) { return e.size_new("Den", units::Length{192}, units::Length{192}); },
       Refused::WallsWouldCross},
      {"size: not drawn",
       kEditorOutlineWholeHouse,
       {},
       [&](Editor& e) { return e.size_new("LR", units::Length{192}, units::Length{192}); },
       Refused::NotMovable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e = open(sample(c.stem));
    // Calling an empty std::function throws std::bad_function_call, hence the test before the
    // call.
    if (c.prepare) c.prepare(e);
    // The snapshots come after the preparation, so its edits belong to the state the refusal must
    // preserve.
    const job::Job job = e.job;
    const Plan plan = e.plan;
    const std::uint64_t revision = e.revision;
    const std::optional<std::string> note = e.note;
    EXPECT_EQ(c.command(e), c.reason);
    EXPECT_EQ(e.job, job);
    EXPECT_TRUE(e.undo_steps.empty());
    EXPECT_TRUE(e.redo_steps.empty());
    EXPECT_EQ(e.plan, plan);
    EXPECT_EQ(e.revision, revision);
    // Some refusals do write a note and so can't be rows of this table: a wall length over
    // units::reach, or adding or deleting a corner on a measured room.
    EXPECT_EQ(e.note, note);
  }
}

// ---- Undo and redo over random commands ---------------------------------------------------------

// Random commands, some refused, on a sample job: undone, the job's bytes come back; redone, the
// same steps under the same names and the same job.
TEST(OutlineUndo, RandomCommandsUndoToTheSameBytesAndRedoToTheSameSteps) {
  // The two samples reach different commands: one has drawn rooms to flip, cut and reshape, the
  // other measured rooms whose numbers are overridden and reverted.
  for (const char* stem : {kEditorOutlineMainFloor, kEditorOutlineWholeHouse}) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(fmt::format("{} seed {}", stem, seed));
      Editor e = open(sample(stem));
      const std::string original = bytes(e.job);
      const Plan original_plan = e.plan;
      // A seed repeats its commands with the same build tools. The standard leaves open how the
      // distribution uses the generator, and in what order several picks within one call are made,
      // so another library or compiler may give another sequence.
      std::mt19937 rng(seed);
      const auto pick = [&](std::size_t n) {
        // Gives 0 to n - 1, so n must be at least 1: with 0 the subtraction wraps round to the
        // largest size.
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
      };
      const auto some_room = [&]() -> std::string {
        const Group& g = e.plan.groups[pick(e.plan.groups.size())];
        // A group without rooms gives its own id instead, as there is nothing to pick from.
        return g.rooms.empty() ? g.id : g.rooms[pick(g.rooms.size())].id;
      };
      const std::vector<std::function<void()>> commands = {
          [&] {
            // The empty name is refused, and "LR" on the room of that id clears its stored name;
            // the others are stored, trimmed where needed.
            static const char* const names[] = {"Den", "  Study ", "{}{:x}", "%s", "LR", ""};
            (void)e.rename_room(some_room(), names[pick(std::size(names))]);
          },
          [&] {
            const std::int64_t x = static_cast<std::int64_t>(pick(40)) * 96;
            // Sides of 96, 144, 192 or 240, while x moves in steps of 96, so some of the drawn
            // squares overlap or touch.
            const std::int64_t w = 96 + static_cast<std::int64_t>(pick(4)) * 48;
            (void)e.draw_shape({{x, 4000}, {x + w, 4000}, {x + w, 4000 + w}, {x, 4000 + w}},
                               std::nullopt);
          },
          [&] { (void)e.flip_group(pick(e.plan.groups.size() + 1), pick(2) == 1); },
          [&] {
            (void)e.set_quoted(pick(2) ? std::optional<std::string>("2026-12-16") : std::nullopt);
          },
          [&] {
            e.set_notes(pick(2) ? std::vector<std::string>{"note"} : std::vector<std::string>{});
          },
          [&] { e.set_locked_all({some_room()}, pick(3) != 0); },
          [&] {
            (void)e.set_looked_as(fmt::format("The reader found {} numbers on the photo", pick(4)),
                                  pick(2) == 1, 1);
          },
          [&] {
            const std::string id = some_room();
            auto corners = e.shape_corners(id);
            // Not each id has readable corners, and an empty list can't be picked from.
            if (!corners || corners->empty()) return;
            View& c = (*corners)[pick(corners->size())];
            (pick(2) ? c.x : c.y) += static_cast<std::int64_t>(pick(3)) * 16 - 16;
            (void)e.set_measured_corners(id, *corners);
          },
          [&] {
            if (!e.job.overrides) return;
            // A copy, because reverting the number can remove this very entry from the list while
            // its section and mark are still in use.
            const job::Override o = (*e.job.overrides)[pick(e.job.overrides->size())];
            (void)e.revert_number(o.section, o.mark);
          },
          [&] { (void)e.cut_hole(some_room()); },
          [&] {
            // The height is 96 times 0, 1 or 2. Zero gives a box without floor, which is refused,
            // so sizing is tried only when an id came back.
            const std::int64_t x = static_cast<std::int64_t>(pick(40)) * 96;
            const auto id =
                e.draw_rect(x, -3000, x + 192, -3000 - 96 * static_cast<std::int64_t>(pick(3)));
            if (id && pick(2)) (void)e.size_new(*id, units::Length{288}, units::Length{384});
          },
          [&] {
            static const Box corners[] = {Box::lower_left, Box::lower_right, Box::upper_right,
                                          Box::upper_left};
            (void)e.set_box_start(some_room(), corners[pick(4)]);
          },
          [&] { e.next_corner(some_room()); },
          [&] { e.clear_start(some_room()); },
          [&] {
            const std::string id = some_room();
            // Gives -32, -16, 0, 16 or 32, so some drags don't move the wall at all.
            const std::int64_t d = static_cast<std::int64_t>(pick(5)) * 16 - 32;
            (void)e.drag_wall(id, pick(7), pick(2) ? View{d, 0} : View{0, d});
          },
          [&] {
            // The wall is picked from 0 to 6 whatever the room has, so a room of four walls gets
            // numbers past its end too; the length lies between 96 and 336.
            const std::string id = some_room();
            (void)e.set_wall(id, pick(7),
                             units::Length{96 + 48 * static_cast<std::int64_t>(pick(6))},
                             pick(2) == 1);
          },
          [&] { (void)e.add_point(some_room(), pick(7)); },
          [&] { (void)e.delete_point(some_room(), pick(7)); },
      };
      for (int i = 0; i < 30; ++i) {
        commands[pick(commands.size())]();
        // Each command starts without a note from the one before.
        e.note.reset();
      }
      // The job and the step names are saved before the undo loop, because undoing takes the steps
      // off the list they are read from.
      const job::Job after = e.job;
      std::vector<std::string> names;
      for (const Step& s : e.undo_steps) names.push_back(s.name);
      // Undo answers false once no step is left, which ends the loop; redo below does the same.
      while (e.undo()) {}
      EXPECT_EQ(bytes(e.job), original);
      EXPECT_EQ(e.plan, original_plan);
      while (e.redo()) {}
      std::vector<std::string> again;
      for (const Step& s : e.undo_steps) again.push_back(s.name);
      // Names are compared as well as the job: a redo that reached the same job under other or
      // merged steps would still be wrong for the user's list.
      EXPECT_EQ(again, names);
      EXPECT_EQ(e.job, after);
    }
  }
}

}  // namespace
}  // namespace plan
