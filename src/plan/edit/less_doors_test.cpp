/*
 * Checks the sentence that tells the user which rooms' Less doors changed through a command.
 * Hand-built Stood records go straight to less_doors_words, which compares a list taken before
 * with one taken after. stood is checked on its own for turning a plan into such a list.
 * with_less_doors then runs commands on an Editor, where the sentence ends up in the note behind
 * the command's own words. The sentence names the first changed room in plan order and counts the
 * others.
 */
#include "plan/edit/less_doors.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/test_util.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace plan::pick {
namespace {

// The text is built from the length, so 100 gives L100, and the outline is the same triangle for
// each room. Two records therefore differ in shape only where a test edits the outline or the
// openings.
Stood less_doors_room(std::string id, std::string name, std::int64_t length) {
  Stood s;
  s.room = std::move(id);
  s.name = std::move(name);
  s.length = units::Length{length};
  s.less_doors = "L" + std::to_string(length);
  s.outline = {{0, 0}, {10, 0}, {10, 10}};
  return s;
}

TEST(LessDoorsWords, Sentences) {
  const std::vector<Stood> before = {
      less_doors_room("1", "Hall", 100), less_doors_room("2", "Bass", 200),
      less_doors_room("3", "Den", 300), less_doors_room("4", "Nook", 400),
      less_doors_room("5", "{}{:x}", 500)};
  // Changes a length and its text together, by index into before: {{0, 90}} turns Hall's 100 and
  // L100 into 90 and L90. Outlines stay equal, so none of these changes counts as the room's own.
  const auto with = [&](std::vector<std::pair<std::size_t, std::int64_t>> changes) {
    std::vector<Stood> after = before;
    for (const auto& [i, v] : changes) {
      after[i].length = units::Length{v};
      after[i].less_doors = "L" + std::to_string(v);
    }
    return after;
  };
  struct Case {
    const char* name;
    std::vector<Stood> after;
    std::optional<std::string> words;
  } cases[] = {
      {"nothing changed", before, std::nullopt},
      {"one room", with({{0, 90}}), "Hall's Less doors went from L100 to L90."},
      {"a name ending in s", with({{1, 90}}), "Bass' Less doors went from L200 to L90."},
      {"two rooms", with({{1, 1}, {2, 2}}),
       "Bass' Less doors went from L200 to L1, and 1 more room's changed too."},
      {"four rooms", with({{0, 1}, {1, 1}, {2, 1}, {3, 1}}),
       "Hall's Less doors went from L100 to L1, and 3 more rooms' changed too."},
      {"braces in a name stay text", with({{4, 7}}), "{}{:x}'s Less doors went from L500 to L7."},
  };
  // With rooms 1 and 2 changed, Bass comes first and is named, while Den is only counted as 1
  // more. An empty words means no sentence at all.
  for (const Case& c : cases) EXPECT_EQ(less_doors_words(before, c.after), c.words) << c.name;
}

TEST(LessDoorsWords, OwnChangesGoneRoomsAndSkips) {
  const std::vector<Stood> before = {less_doors_room("1", "Hall", 100),
                                     less_doors_room("2", "Den", 200),
                                     less_doors_room("3", "Nook", 300)};
  std::vector<Stood> after = before;
  after[0].length = units::Length{1};  // reshaped, so its own outline changed too
  after[0].less_doors = "one";
  after[0].outline[0] = {1, 1};
  after[1].length = units::Length{2};  // only its Less doors changed
  after[1].less_doors = "two";
  after.pop_back();  // deleted
  // Hall is left out because its outline changed too, and Nook because it has no record
  // afterwards, which leaves Den.
  EXPECT_EQ(less_doors_words(before, after), "Den's Less doors went from L200 to two.");

  after[1].openings = {OpeningPlace{}};  // its own opening moved too: the user sees that
  EXPECT_EQ(less_doors_words(before, after), std::nullopt);

  // A move skips the moved rooms and reports every other, whatever its own shape did.
  const std::vector<std::string> moved = {"2"};
  EXPECT_EQ(less_doors_words(before, after, moved), "Hall's Less doors went from L100 to one.");
  // An empty list is not the same as no list: it skips nobody, yet still turns off the rule about
  // a room's own changes, so Hall and Den are both reported.
  const std::vector<std::string> none;
  EXPECT_EQ(less_doors_words(before, after, none),
            "Hall's Less doors went from L100 to one, and 1 more room's changed too.");
}

TEST(Stood, OneRecordPerRoomInPlanOrder) {
  Plan p;
  p.groups.resize(2);
  RoomShape a = testing::rect("a", 0, 0, 100, 100);
  a.name = "A";
  a.less_doors = units::Length{64};
  a.less_doors_text = "0'4";
  a.walls = walls(a.outline, true);
  OpeningShape door;
  door.wall_start = a.outline[1];
  door.wall_end = a.outline[2];
  door.ends = std::pair{View{100, 10}, View{100, 40}};
  // Starts at {5, 5}, which is no corner of the room, so its record is expected without a wall.
  OpeningShape loose;
  loose.wall_start = {5, 5};
  a.openings = {door, loose};
  p.groups[0].rooms = {a};
  p.groups[1].rooms = {testing::rect("b", 0, 0, 1, 1), testing::rect("c", 0, 0, 1, 1)};
  const std::vector<Stood> s = stood(p);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].room, "a");
  EXPECT_EQ(s[0].name, "A");
  EXPECT_EQ(s[0].less_doors, "0'4");
  EXPECT_EQ(s[0].length.v, 64);
  // The door runs from corner 1 to corner 2, hence the closing 1 in its record.
  EXPECT_EQ(s[0].openings, (std::vector<OpeningPlace>{{door.ends, {100, 0}, {100, 100}, 1},
                                                      {{}, {5, 5}, {}, {}}}));
  // The third record is the second group's second room, so the groups are joined in order.
  EXPECT_EQ(s[2].room, "c");
}

// Living and Dining share a wall; Dining's door through it takes its width off Living's Less
// doors.
Editor less_doors_main_floor() {
  std::ifstream in(solve::testing::sample_path("2026-10-02_main-floor"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // value() throws when the sample doesn't parse or solve, so the test ends there and doesn't go
  // on with an empty plan.
  job::Job job = job::Job::from_json(text.str()).value();
  solve::Solved solved = solve::solve_with(job, job.values({})).value();
  return Editor::with_shop(std::move(job), std::move(solved), {});
}

// The reference points into e.plan, and a command may replace those rooms. Copy the text to
// compare before running one.
const RoomShape& living(const Editor& e) {
  const auto at = room_of(e.plan, "Living");
  EXPECT_TRUE(at);
  return e.plan.groups.at(at->first).rooms.at(at->second);
}

TEST(WithLessDoors, NamesTheRoomADoorChangedBeyondItsWall) {
  Editor e = less_doors_main_floor();
  const std::string was = living(e).less_doors_text;
  const auto narrower = [](Editor& ed) {
    return ed.change([](job::Job& j) { j.drawn->at(1).doors->at(0).width = "4'0"; });
  };
  EXPECT_TRUE(e.with_less_doors("Door resized.", narrower));
  const std::string now = living(e).less_doors_text;
  // Guards the sentence check below: if the door didn't affect Living, there would be no change to
  // describe.
  ASSERT_NE(was, now);
  // Dining's own door changed, so only Living is named.
  EXPECT_EQ(e.note, fmt::format("Door resized. Living's Less doors went from {} to {}.", was, now));
  EXPECT_FALSE(e.busy);
}

// The command stands in for one that rebuilt the plan: it changes the plan's rooms directly.
TEST(WithLessDoors, WhoseWordsLead) {
  struct Case {
    const char* name;
    std::optional<std::string> note_before;
    std::optional<std::string> note_set;  // by the command; none leaves the note alone
    bool change;
    std::optional<std::string> note_after;
  } cases[] = {
      {"no change, no sentence", std::nullopt, "Done.", false, "Done."},
      {"no note of its own", std::nullopt, std::nullopt, true,
       "Deleted. {}{:x}'s Less doors went from 1'0 to 2'0."},
      {"its own note", std::nullopt, "2 doors dropped.", true,
       "2 doors dropped. {}{:x}'s Less doors went from 1'0 to 2'0."},
      {"a note left from before", "Old.", std::nullopt, true,
       "Deleted. {}{:x}'s Less doors went from 1'0 to 2'0."},
      {"the same note again", "Old.", "Old.", true,
       "Deleted. {}{:x}'s Less doors went from 1'0 to 2'0."},
  };
  for (const Case& c : cases) {
    Editor e;
    e.plan.groups.resize(1);
    RoomShape less_doors_room = testing::rect("r", 0, 0, 10, 10);
    less_doors_room.name = "{}{:x}";
    // 192 is 1'0 at sixteen to the inch. Number and text are set by hand as a pair, since nothing
    // solves this plan.
    less_doors_room.less_doors = units::Length{192};
    less_doors_room.less_doors_text = "1'0";
    e.plan.groups[0].rooms = {less_doors_room};
    e.note = c.note_before;
    const int got = e.with_less_doors("Deleted.", [&c](Editor& ed) {
      // A wrapped command run inside adds nothing of its own.
      return ed.with_less_doors("Turned.", [&c](Editor& in) {
        if (c.note_set) in.note = c.note_set;
        if (c.change) {
          in.plan.groups[0].rooms[0].less_doors = units::Length{384};
          in.plan.groups[0].rooms[0].less_doors_text = "2'0";
        }
        // Must come back unchanged through both wrappers.
        return 3;
      });
    });
    EXPECT_EQ(got, 3) << c.name;
    // A note counts as the command's own only if it differs from the one before. Old. set over
    // Old. looks untouched, so Deleted. leads.
    EXPECT_EQ(e.note, c.note_after) << c.name;
  }
}

}  // namespace
}  // namespace plan::pick
