// The words of each change a merge would make outside the rooms being merged, and which kinds
// count as door changes.
#include "plan/effects.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plan::effects {
namespace {

TEST(EffectTest, WordsRoomAndDoorKindPerVariant) {
  // The sentence in what leaves the room's name out, since refusal puts it in front. The room is
  // empty for effects on the whole job or on the merged room itself.
  struct Case {
    Effect effect;
    std::string what;
    std::string room;
    bool door;
  };
  // ItsDoor, PickedDoor and Against have two rows because a flag picks the sentence. For the door
  // kinds true means a door to the merge is gained and false that one is lost; for Against, true
  // means the merged room would newly end against the room and false that a picked room is pulled
  // away from it.
  const std::vector<Case> cases = {
      {{ItsDoor{"Hall", "2'8", false}},
       "its 2'8 door would stop being a door to the rooms you picked",
       "Hall",
       true},
      {{ItsDoor{"Hall", "3'0", true}},
       "its 3'0 door would become a door to the merged room, which it isn't now",
       "Hall",
       true},
      {{PickedDoor{"Bath", true}},
       "a door of the rooms you picked would become a door to it, which it isn't now",
       "Bath",
       true},
      {{PickedDoor{"Bath", false}},
       "a door from the rooms you picked would stop being a door to it",
       "Bath",
       true},
      {{LessDoors{"Den", "12'0", "9'4"}}, "its Less doors would go from 12'0 to 9'4", "Den", true},
      {{OtherSide{"Den", "2'6"}},
       "what is on the other side of its 2'6 door would change",
       "Den",
       true},
      {{Against{"Den", true}},
       "the merged room would end against it, with no wall between them",
       "Den",
       false},
      {{Against{"Den", false}},
       "a room you picked is drawn against it, and would be pulled away from it",
       "Den",
       false},
      {{SharedFloor{"Den", 10, 20}},
       "the floor it shares with the rooms you picked would change",
       "Den",
       false},
      {{RoomChange{"Den", "its outline"}}, "its outline would change", "Den", false},
      {{FileChange{"the job's settings"}}, "the job's settings would change", "", false},
      {{FloorSum{4, 2}}, "the merged room's floor would not add up", "", false},
      {{MergedMissing{}}, "the merged room would not be on the plan", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.effect.what(), c.what);
    EXPECT_EQ(c.effect.room(), c.room) << c.what;
    EXPECT_EQ(c.effect.about_a_door(), c.door) << c.what;
  }
  // Refusals rank effects by kind in this order.
  EXPECT_LT(Effect{LessDoors{}}.rank(), Effect{OtherSide{}}.rank());
  // Neither kind names a room; by this order a changed file record goes ahead of a floor that
  // doesn't add up.
  EXPECT_LT(Effect{FileChange{}}.rank(), Effect{FloorSum{}}.rank());
}

// Without effects there is no refusal. Otherwise one room is chosen, its effects are put in rank
// order and the first two are joined with "and"; job-wide effects are used just when no effect
// names a room. For example SharedFloor, Against and RoomChange on Den come out as Against, then
// SharedFloor, and the outline is dropped.
TEST(EffectTest, RefusalNamesTheFirstRoomAndAtMostTwoOfItsChanges) {
  // A room for which this holds isn't offered for the merge: the advice drops "Add Stairs 1 to the
  // merge" and starts with "Move it".
  const auto stairs = [](std::string_view name) { return name == "Stairs 1"; };
  const Effect flooring{RoomChange{"Hall", "its flooring"}};
  struct Case {
    std::vector<Effect> effects;
    std::optional<std::string> want;
  };
  // The advice adds "or the door" when a named change is about a door, as with OtherSide or
  // ItsDoor. MergedMissing listed before FileChange still yields the measured numbers, because
  // FileChange ranks first.
  const std::vector<Case> cases = {
      {{}, std::nullopt},
      {{{MergedMissing{}}},
       "Not merged: the merged room would not be on the plan, so nothing was changed. Merge "
       "fewer rooms at once, or tell us: this is ours to fix."},
      {{{MergedMissing{}}, {FileChange{"the measured numbers"}}},
       "Not merged: the measured numbers would change, so nothing was changed. Merge fewer rooms "
       "at once, or tell us: this is ours to fix."},
      // Found after the flooring change but ranked before it; the job-wide effect is passed over.
      {{{FileChange{"the job's settings"}}, flooring, {Against{"Hall", false}}},
       "Not merged: this would change Hall, which isn't in the merge: a room you picked is drawn "
       "against it, and would be pulled away from it, and its flooring would change. Add Hall to "
       "the merge, or move it first, then merge."},
      {{{RoomChange{"Den", "its flooring"}}, {OtherSide{"Den", "2'8"}}},
       "Not merged: this would change Den, which isn't in the merge: what is on the other side of "
       "its 2'8 door would change, and its flooring would change. Add Den to the merge, or move "
       "it or the door first, then merge."},
      // A third change of the room, and another room's, are not named.
      {{{RoomChange{"Closet", "its outline"}}, {RoomChange{"Hall", "its outline"}}},
       "Not merged: this would change Closet, which isn't in the merge: its outline would change. "
       "Add Closet to the merge, or move it first, then merge."},
      {{{SharedFloor{"Den"}}, {Against{"Den", true}}, {RoomChange{"Den", "its outline"}}},
       "Not merged: this would change Den, which isn't in the merge: the merged room would end "
       "against it, with no wall between them, and the floor it shares with the rooms you picked "
       "would change. Add Den to the merge, or move it first, then merge."},
      {{{ItsDoor{"Stairs 1", "3'0", true}}},
       "Not merged: this would change Stairs 1, which isn't in the merge: its 3'0 door would "
       "become a door to the merged room, which it isn't now. Move it or the door first, then "
       "merge."},
      {{{RoomChange{"Stairs 1", "its outline"}}},
       "Not merged: this would change Stairs 1, which isn't in the merge: its outline would "
       "change. Move it first, then merge."},
  };
  // The full text is compared, so a reworded sentence in what breaks these cases as well as the
  // test above.
  for (const Case& c : cases) EXPECT_EQ(refusal(c.effects, stairs), c.want);
}

}  // namespace
}  // namespace plan::effects
