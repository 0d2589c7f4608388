// Leftover walls found on hand-made plans: which bands count, their order, hit testing, finding a
// held wall again, and their sentences.
#include "plan/edit/leftover.hpp"

#include <gtest/gtest.h>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace plan {
namespace {

using leftover::Leftover;

// A 20'0 by 10'0 drawn room with a notch 4" wide and 3'0 deep cut in from its top side, as the
// old wall between two merged rooms leaves beside a doorway: floor on both sides of it.
std::vector<View> leftover_notched(std::int64_t width) {
  // Lengths are in sixteenths of an inch: 192 to the foot, so 576 is 3'0 and a width of 64 is 4".
  // Walls 1 and 3, counted from 0, are the notch's long faces and wall 2 its closed end; the wall
  // test further down depends on this order of corners.
  return {{0, 0},    {1920, 0},    {1920, 576}, {1920 + width, 576}, {1920 + width, 0},
          {3840, 0}, {3840, 1920}, {0, 1920}};
}

RoomShape drawn_room(std::vector<View> outline) {
  RoomShape r;
  r.id = "D1";
  r.name = "Den";
  // Having `measured_by` set makes this a drawn room to `stay_reason`, so its walls can be taken
  // out until a test changes that.
  r.measured_by = "";
  r.outline = std::move(outline);
  return r;
}

Plan leftover_plan_of(std::vector<RoomShape> rooms, std::int64_t wall = 64) {
  Plan p = testing::one_group(std::move(rooms));
  // The kind is set here so that the group counts as placed; the default wall setting equals the
  // notch's usual width of 64, the thickest gap that still counts.
  p.groups[0].kind = GroupKind{GroupKind::Tag::Drawn, 0};
  p.wall = units::Length{wall};
  return p;
}

// Just the geometry of a found wall, so that the expected values in the table stay short.
struct Band {
  View min;
  View max;
  bool vertical;
  friend bool operator==(const Band&, const Band&) = default;
};

std::vector<Band> bands_of(const Plan& plan) {
  std::vector<Band> out;
  const std::vector<Leftover> found = leftover::leftovers_of(plan, {0, 0});
  for (std::size_t i = 0; i < found.size(); ++i) {
    // The remaining fields are checked here for every case: numbers follow the list order, and the
    // room id is that of the plan's first room.
    EXPECT_EQ(found[i].number, i);
    EXPECT_EQ(found[i].room, plan.groups[0].rooms[0].id);
    out.push_back({found[i].min, found[i].max, found[i].vertical});
  }
  return out;
}

TEST(LeftoversOf, WhichBandsAreLeftoverWalls) {
  const Band notch{{1920, 0}, {1984, 576}, true};
  RoomShape extra_corner = drawn_room(leftover_notched(64));
  // The new corner cuts the notch's left face at y 288. Its two halves each pair with the whole
  // right face, and the two bands must come back as one.
  extra_corner.outline.insert(extra_corner.outline.begin() + 2, View{1920, 288});
  // Only the id, name and `measured_by` are wanted from the helper; the outline is replaced on the
  // next line.
  RoomShape with_post = drawn_room(leftover_notched(0));
  with_post.outline = {{0, 0}, {3840, 0}, {3840, 1920}, {0, 1920}};
  // The hole is 64 wide both ways, so an upright and a level band with equal corners are found and
  // only the upright one may be listed.
  with_post.holes = {{{960, 960}, {1024, 960}, {1024, 1024}, {960, 1024}}};
  RoomShape with_chase = with_post;
  // This ring has a negative area while the square post's is positive, so the pair covers both
  // signs in `faces_of`. The hole's short ends are 1920 apart, far over the wall setting, and give
  // no level band.
  with_chase.holes = {{{960, 0}, {960, 1920}, {1024, 1920}, {1024, 0}}};  // the other winding
  // The outline reaches 192 beyond the hole at both ends, which keeps the hole clear of the room's
  // sides.
  with_chase.outline = {{0, -192}, {3840, -192}, {3840, 2112}, {0, 2112}};
  RoomShape closet_in_it = drawn_room(leftover_notched(64));
  // The closet fills only the first 100 of the notch's 576, yet the whole band goes: floor
  // anywhere in it rules it out.
  closet_in_it.closets = {{{1920, 0}, {1984, 0}, {1984, 100}, {1920, 100}}};
  RoomShape stairs = drawn_room(leftover_notched(64));
  stairs.flight.emplace();
  // A second notch in from the left side runs across the plan: it comes after the upright one.
  RoomShape two = drawn_room(leftover_notched(64));
  // The corners follow (0, 1920), so the left side is walked upward in the list's order: down to y
  // 1024, in to x 576, across to y 960 and back out. That leaves a level gap 64 thick and 576
  // long.
  two.outline.insert(two.outline.end(), {{0, 1024}, {576, 1024}, {576, 960}, {0, 960}});

  const struct {
    const char* what;
    Plan plan;
    std::vector<Band> want;
  } cases[] = {
      {"a notch as thick as the wall",
       leftover_plan_of({drawn_room(leftover_notched(64))}),
       {notch}},
      {"a sixteenth thicker", leftover_plan_of({drawn_room(leftover_notched(65))}), {}},
      {"the wall setting at 0", leftover_plan_of({drawn_room(leftover_notched(64))}, 0), {}},
      {"collinear faces joined", leftover_plan_of({extra_corner}), {notch}},
      {"a square hole gives one upright wall",
       leftover_plan_of({with_post}),
       {{{960, 960}, {1024, 1024}, true}}},
      {"a long thin hole, either winding",
       leftover_plan_of({with_chase}),
       {{{960, 0}, {1024, 1920}, true}}},
      {"the room's own floor in the band", leftover_plan_of({closet_in_it}), {}},
      {"another room's floor in the band",
       leftover_plan_of(
           {drawn_room(leftover_notched(64)), testing::rect("R1", 1900, -100, 2000, 10)}),
       {}},
      {"another room touching the band",
       leftover_plan_of(
           {drawn_room(leftover_notched(64)), testing::rect("R1", 1900, -100, 2000, 0)}),
       {notch}},
      {"stairs", leftover_plan_of({stairs}), {}},
      {"upright walls first", leftover_plan_of({two}), {notch, {{0, 960}, {576, 1024}, false}}},
  };
  // The two neighbour cases differ by 10 in y: a room ending at y 10 covers part of the band and
  // removes it, one ending at y 0 only shares its edge and doesn't.
  for (const auto& c : cases) EXPECT_EQ(bands_of(c.plan), c.want) << c.what;

  // A measured group not yet placed shows none.
  Plan unplaced = leftover_plan_of({drawn_room(leftover_notched(64))});
  // The same notch that was found above now gives nothing, so the kind of the group alone decides.
  unplaced.groups[0].kind.tag = GroupKind::Tag::Free;
  EXPECT_TRUE(leftover::leftovers_of(unplaced, {0, 0}).empty());
  // The plan has one group, so index 3 is out of range and must give an empty list.
  EXPECT_TRUE(leftover::leftovers_of(unplaced, {3, 0}).empty());
}

TEST(Leftover, SizeStripAndArea) {
  const Plan plan = leftover_plan_of({drawn_room(leftover_notched(64))});
  // `at(0)` throws when no wall is found, which fails the test instead of reading past the end.
  const Leftover wall = leftover::leftovers_of(plan, {0, 0}).at(0);
  EXPECT_EQ(wall.length(), 576);
  EXPECT_EQ(wall.thickness(), 64);
  EXPECT_EQ(wall.area(), units::area::Area{36864});
  // 576 times 64 is 36864, and the shape reports twice its area.
  EXPECT_EQ(wall.strip().twice_area(), 2 * 36864);
  EXPECT_EQ(leftover::leftover_size_words(wall), "3'0 long, 4\" thick");
}

TEST(LeftoverAt, AThinWallIsGrabbedAboutTheReachWide) {
  // Two groups: the wall is found in the second, with its positions.
  Plan plan = leftover_plan_of({drawn_room(leftover_notched(64))});
  // The empty group in front moves the room to group 1, so a result that always said group 0 would
  // show up.
  plan.groups.insert(plan.groups.begin(), Group{});
  const struct {
    View point;
    std::int64_t reach;
    bool hit;
  } cases[] = {
      {{1952, 300}, 0, true},        {{1920 - 68, 300}, 200, true}, {{1920 - 69, 300}, 200, false},
      {{1984 + 68, 300}, 200, true}, {{1919, 300}, 10, false},      {{1952, 576}, 0, true},
      {{1952, 577}, 200, false},     {{1952, 0}, 0, true},
  };
  // At reach 200 the band 1920..1984 grows by 68 on each side to 1852..2052, so x 1852 hits and
  // 1851 misses. Reach 10 is less than the thickness and adds nothing, so 1919 misses. Along the
  // wall y 576 still hits, while 577 misses however large the reach.
  for (const auto& c : cases) {
    const auto got = leftover::leftover_at(plan, c.point, c.reach);
    EXPECT_EQ(got.has_value(), c.hit) << c.point.x << ", " << c.point.y << " reach " << c.reach;
    if (got) {
      EXPECT_EQ(got->group, 1U);
      EXPECT_EQ(got->room_index, 0U);
    }
  }
}

TEST(LeftoverNow, FindsTheHeldWallAgainOrSaysItIsGone) {
  const Plan plan = leftover_plan_of({drawn_room(leftover_notched(64))});
  Leftover held = leftover::leftovers_of(plan, {0, 0}).at(0);
  held.group = 7;  // stale positions
  Plan moved = plan;
  // Putting a group in front makes the right answer 1, which differs from both the stale 7 and the
  // old 0.
  moved.groups.insert(moved.groups.begin(), Group{});
  const auto now = leftover::leftover_now(moved, held);
  ASSERT_TRUE(now.has_value());
  EXPECT_EQ(now->group, 1U);
  EXPECT_EQ(now->min, held.min);

  // The same room without its notch: the id is found but no wall has the held corners.
  const Plan filled = leftover_plan_of({drawn_room({{0, 0}, {3840, 0}, {3840, 1920}, {0, 1920}})});
  EXPECT_FALSE(leftover::leftover_now(filled, held).has_value());
  Leftover other = held;
  // Equal corners aren't enough; the room id has to exist in the plan too.
  other.room = "D9";
  EXPECT_FALSE(leftover::leftover_now(plan, other).has_value());
}

TEST(LeftoverOfWall, AWallAlongTheBandsFace) {
  const Plan plan = leftover_plan_of({drawn_room(leftover_notched(64))});
  const struct {
    std::size_t wall;
    bool found;
  } cases[] = {
      {1, true},   // the notch's left face
      {3, true},   // its right face
      {0, false},  // the top side, level
      {2, false},  // the notch's bottom
      {8, false},  // no such wall
  };
  // Walls 0 and 2 touch the band but run level, so the upright band doesn't match them. The
  // outline has eight walls, which makes 8 the first index out of range.
  for (const auto& c : cases) {
    EXPECT_EQ(leftover::leftover_of_wall(plan, {0, 0}, c.wall).has_value(), c.found) << c.wall;
  }
  EXPECT_FALSE(leftover::leftover_of_wall(plan, {1, 0}, 1).has_value());
}

TEST(LeftoverWords, EachReasonWithTheRoomNameLiteral) {
  using leftover::leftover_says;
  using leftover::leftover_stays_hover;
  const struct {
    std::string got;
    const char* want;
  } cases[] = {
      {leftover_says("Den", std::nullopt),
       "Den's floor is on both sides of it. Delete takes it out: the floor fills in."},
      {leftover_says("Bess", Refused::Locked),
       "Bess' floor is on both sides of it. Bess is locked: this wall can't be taken out. Unlock "
       "Bess first."},
      {leftover_says("{0} 5%", Refused::Locked),
       "{0} 5%'s floor is on both sides of it. {0} 5% is locked: this wall can't be taken out. "
       "Unlock {0} 5% first."},
      {leftover_says("Den", Refused::MergedRoom),
       "Den's floor is on both sides of it. Den is a merged room that keeps its parts: this wall "
       "can't be taken out. Draw a box over the wall and merge it in."},
      {leftover_says("Den", Refused::MeasuredRoom),
       "Den's floor is on both sides of it. Den is a measured room: this wall can't be taken out."},
      {leftover_stays_hover(Refused::Locked, "Den"),
       "Leftover wall of a locked room: it can't be taken out. Unlock Den first."},
      {leftover_stays_hover(Refused::MergedRoom, "Den"),
       "Leftover wall of a merged room that keeps its parts: it can't be taken out. Draw a box "
       "over the wall and merge it in."},
      {leftover_stays_hover(Refused::MeasuredRoom, "Den"),
       "Leftover wall of a measured room: it can't be taken out."},
      {leftover::leftover_removed_words(units::area::Area{36864}, "Den"),
       "Wall removed. 1.00 SF added to Den."},
  };
  // The name with braces must come out unchanged, which shows it is never read as a format string.
  // An area of 36864 is 192 times 192, one square foot.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// The reasons are added from the weakest to the strongest and stay set, so each check shows that
// the new one wins over those before it.
TEST(LeftoverWords, StayReasonLockBeforeTheOthers) {
  RoomShape room = drawn_room(leftover_notched(64));
  EXPECT_EQ(leftover::stay_reason(room), std::nullopt);
  room.measured_by.reset();
  EXPECT_EQ(leftover::stay_reason(room), Refused::MeasuredRoom);
  room.merged.emplace();
  EXPECT_EQ(leftover::stay_reason(room), Refused::MergedRoom);
  room.locked = true;
  EXPECT_EQ(leftover::stay_reason(room), Refused::Locked);
}

TEST(LessDoors, EveryRoomButTheOneNamed) {
  RoomShape a = drawn_room(leftover_notched(64));
  a.less_doors = units::Length{100};
  a.less_doors_text = "0'6";
  RoomShape b = testing::rect("R1", 0, 0, 10, 10);
  b.name = "Hall";
  b.less_doors = units::Length{-5};
  b.less_doors_text = "-0'0";
  // The first room appears twice under one id: asking to leave out D1 drops both copies, and
  // leaving out R1 keeps both, without merging duplicates. The texts come back as stored, not
  // worked out from the lengths.
  const Plan plan = leftover_plan_of({a, b, a});
  using Row = std::tuple<std::string, std::string, std::int64_t, std::string>;
  EXPECT_EQ(leftover::less_doors(plan, "D1"), (std::vector<Row>{{"R1", "Hall", -5, "-0'0"}}));
  EXPECT_EQ(leftover::less_doors(plan, "R1"),
            (std::vector<Row>{{"D1", "Den", 100, "0'6"}, {"D1", "Den", 100, "0'6"}}));
}

}  // namespace
}  // namespace plan
