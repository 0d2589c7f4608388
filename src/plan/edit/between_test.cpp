// The card about the door between two rooms: which doors get one, its fields on the sample plans
// with the offer the merge trial makes, its sentences, and the reason line made from a merge
// refusal. The offer's sentences for every count of doorways are checked on the card record
// itself.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/edit/pick.hpp"

namespace plan {
namespace {

using between::Between;
using between::Offer;
using between::Refusal;

Editor sample_editor(std::string_view stem) {
  std::ifstream in(solve::testing::sample_path(stem), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  auto job = job::Job::from_json(s.str());
  EXPECT_TRUE(job.has_value()) << stem;
  return testing::open(job ? *std::move(job) : job::Job{});
}

// Living, Dining, Den and Coat closet, drawn with 4 inch walls: Dining's 5'0 door and Den's door
// lead through walls into Living; Living's exterior door and its door coded VP lead nowhere.
const char* const kBetweenMainFloor = "2026-10-02_main-floor";

TEST(DoorBetween, ADoorThroughAWallIntoAnotherRoom) {
  const Editor e = sample_editor(kBetweenMainFloor);
  const auto card = e.door_between("Dining", 0);
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->ids, (std::array<std::string, 2>{"Living", "Dining"}));
  EXPECT_EQ(card->names, (std::array<std::string, 2>{"Living", "Dining"}));
  EXPECT_EQ(card->width, units::Length{960});
  EXPECT_EQ(card->wall, units::Length{64});
  EXPECT_EQ(card->header(), "Between Living and Dining");
  EXPECT_EQ(card->title(), "Door, Living to Dining");
  EXPECT_EQ(card->door_choice(), "Door: two rooms");
  EXPECT_EQ(card->depth_words(), "4\" (the job's walls)");
  EXPECT_EQ(card->sum_words(), "5'0 x 4\" of floor in the doorway: 1.67 SF.");
  ASSERT_TRUE(std::holds_alternative<Offer>(card->outcome));
  EXPECT_EQ(std::get<Offer>(card->outcome).area, "309.06 SF");
  EXPECT_EQ(std::get<Offer>(card->outcome).doorways, 1U);
  EXPECT_EQ(card->opening_means(), "Living, Dining and the doorway become one room, 309.06 SF.");

  const auto doorwall = e.door_between("Living", 2);
  ASSERT_TRUE(doorwall.has_value());
  EXPECT_EQ(doorwall->title(), "Doorwall, Living to Den");
}

// Living shows Dining's door on its own side of the wall: Dining's span moved 4 inches across the
// wall, away from Dining, either way round; a span one sixteenth off is another door.
TEST(DoorBetween, ADoorDrawnOnBothRooms) {
  const struct {
    const char* name;
    bool reversed;
    std::int64_t off;
    bool both;
  } cases[] = {
      {"the same span", false, 0, true},
      {"the same span the other way round", true, 0, true},
      {"one sixteenth along", false, 1, false},
  };
  for (const auto& c : cases) {
    Editor e = sample_editor(kBetweenMainFloor);
    const auto dining = pick::room_of(e.plan, "Dining");
    const auto living = pick::room_of(e.plan, "Living");
    ASSERT_TRUE(dining && living);
    const OpeningShape& door = e.plan.groups[dining->first].rooms[dining->second].openings[0];
    ASSERT_EQ(door.inward, (std::pair<std::int64_t, std::int64_t>{1024, 0}));
    OpeningShape shown = door;
    shown.ends->first.x -= 64;
    shown.ends->second.x -= 64;
    shown.ends->first.y += c.off;
    shown.ends->second.y += c.off;
    if (c.reversed) std::swap(shown.ends->first, shown.ends->second);
    e.plan.groups[living->first].rooms[living->second].openings.push_back(shown);
    const auto card = e.door_between("Dining", 0);
    ASSERT_TRUE(card.has_value()) << c.name;
    EXPECT_EQ(card->both, c.both) << c.name;
  }
}

TEST(DoorBetween, DoorsThatGetNoCard) {
  constexpr std::size_t far = std::numeric_limits<std::size_t>::max();
  const struct {
    const char* name;
    const char* room;
    std::size_t opening;
    bool no_walls;
  } cases[] = {
      {"an exterior door", "Living", 0, false},         {"a door into no room", "Living", 1, false},
      {"walls of no thickness", "Dining", 0, true},     {"a crafted index", "Dining", far, false},
      {"an opening past the list", "Dining", 1, false}, {"no such room", "Attic", 0, false},
  };
  for (const auto& c : cases) {
    Editor e = sample_editor(kBetweenMainFloor);
    if (c.no_walls) e.plan.wall = units::Length{0};
    EXPECT_EQ(e.door_between(c.room, c.opening), std::nullopt) << c.name;
  }
}

TEST(OpenDoor, RefusedWithoutACardAndOneMergeStepWithIt) {
  Editor e = sample_editor(kBetweenMainFloor);
  e.note = "as it was";
  const testing::Kept kept(e);
  EXPECT_EQ(e.open_door("Living", 0), std::unexpected(Refused::NotMovable));
  kept.expect_same(e);
  // With a card the merge command decides: the two rooms become one in one step.
  const auto made = e.open_door("Dining", 0);
  ASSERT_TRUE(made.has_value()) << e.note.value_or("");
  EXPECT_EQ(e.undo_steps.size(), kept.undo + 1);
  EXPECT_FALSE(e.job.drawn_index("Dining").has_value());
  EXPECT_TRUE(e.job.drawn_index(*made).has_value());
  EXPECT_EQ(e.note->rfind("Merged. The 5'0 door between Living and Dining is now an opening", 0),
            0U)
      << *e.note;
}

TEST(BetweenWords, SentencesOfTheCard) {
  Between card;
  card.names = {"Kitchen", "Hall"};
  card.width = units::Length{576};
  card.wall = units::Length{64};
  card.floor = "1.00 SF";
  card.both = true;
  EXPECT_EQ(card.title(), "Door, Kitchen to Hall (drawn on both rooms)");
  EXPECT_EQ(card.sum_words(), "3'0 x 4\" of floor in the doorway: 1.00 SF.");
  // The wall's words go to the nearest inch (4 3/4 inches shows as 5"), as the plan shows lengths
  // under a foot; the floor keeps the exact thickness.
  card.wall = units::Length{76};
  EXPECT_EQ(card.depth_words(), "5\" (the job's walls)");

  const struct {
    std::size_t doorways;
    const char* means;
    const char* sum;
  } cases[] = {
      {0, "Kitchen, Hall and the doorway become one room, 250.00 SF.",
       "3'0 x 5\" of floor in the doorway: 1.00 SF."},
      {1, "Kitchen, Hall and the doorway become one room, 250.00 SF.",
       "3'0 x 5\" of floor in the doorway: 1.00 SF."},
      {2, "Kitchen, Hall and both doorways become one room, 250.00 SF.",
       "Floor in the doorways: 1.00 SF."},
      {3, "Kitchen, Hall and all 3 doorways become one room, 250.00 SF.",
       "Floor in the doorways: 1.00 SF."},
  };
  for (const auto& c : cases) {
    card.outcome = Offer{"250.00 SF", {}, c.doorways};
    EXPECT_EQ(card.opening_means(), c.means) << c.doorways;
    EXPECT_EQ(card.sum_words(), c.sum) << c.doorways;
  }
}

TEST(ReasonWords, StripsTheLeadExactlyAndUpperCasesTheFirstCharacter) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Not merged: the rooms don't touch. Move them together, then merge.",
       "The rooms don't touch. Move them together, then merge."},
      {"rooms don't touch", "Rooms don't touch"},
      {"not merged: the rooms", "Not merged: the rooms"},
      {"Not merged: ßtraße", "SStraße"},
      {"Not merged: ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(between::reason_words(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace plan
