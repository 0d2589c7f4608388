// Furniture on the plan: frame arithmetic, filing and finding pieces, carrying them with a moved
// or turned room, and handing them over when rooms are remade.
#include "plan/furniture.hpp"

#include <gtest/gtest.h>

#include "plan/build.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/draw/furniture_labels.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace plan::furniture {
namespace {

using job::furniture::Furniture;
using job::furniture::Size;
using job::furniture::Turned;
using testing::group_of;
using testing::open;
using testing::piece;
using testing::sample;

// The tests look up Living, Dining and Den among this sample's drawn rooms without checking, so it
// must keep them.
const char* const kFurnitureMainFloor = "2026-10-02_main-floor";
// The sample for measured rooms; the tests file pieces under LR, DR and BR1 and turn its first
// placement origin.
const char* const kFurnitureWholeHouse = "2026-06-22_whole-house";

// 7'0 by 3'0 in sixteenths. The sides differ, so a mixed-up width and depth changes the box.
Furniture sofa(Turned turned = Turned::no) { return piece("Sofa", 1344, 576, 0, 0, turned); }

// A measured group's frame after a quarter turn: its x numbers now grow down the plan.
const Frame kQuarterTurned{{100, 200}, {0, 1}, {-1, 0}};

// Checks box_of and put as each other's inverse, for both ways a piece can be turned in both kinds
// of frame.
TEST(FurnitureFrame, BoxesGoToThePlanAndBack) {
  struct Case {
    const char* what;
    Frame frame;
    Turned turned;
    std::pair<View, View> box;
    bool plan_turned;
  };
  // An unturned sofa covers (0, 0) to (1344, 576) in its frame. The drawn frame's y runs up, so on
  // the plan it spans 70 - 576 to 70. In the quarter-turned frame depth runs left and width down,
  // giving (100 - 576, 200) to (100, 200 + 1344). Turning the piece swaps its sides first, and
  // there the two turns cancel, so it is not turned on the plan.
  const Case cases[] = {
      {"drawn frame", Frame::drawn({50, 70}), Turned::no, {{50, 70 - 576}, {50 + 1344, 70}}, false},
      {"drawn frame, turned",
       Frame::drawn({50, 70}),
       Turned::quarter,
       {{50, 70 - 1344}, {50 + 576, 70}},
       true},
      {"quarter-turned group",
       kQuarterTurned,
       Turned::no,
       {{100 - 576, 200}, {100, 200 + 1344}},
       true},
      {"quarter-turned group, turned",
       kQuarterTurned,
       Turned::quarter,
       {{100 - 1344, 200}, {100, 200 + 576}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Furniture p = sofa(c.turned);
    EXPECT_EQ(c.frame.box_of(p), c.box);
    EXPECT_EQ(c.frame.plan_turned(p.turned), c.plan_turned);
    // Put back with its plan-turned flag, either corner first, the piece comes back unchanged.
    EXPECT_EQ(c.frame.put(p, c.box.second, c.box.first, c.plan_turned), p);
  }
  // The drawn box put into the quarter-turned group's frame, not turned on the plan, is turned.
  EXPECT_EQ(kQuarterTurned.put(sofa(), {0, -576}, {1344, 0}, false).turned, Turned::quarter);
}

TEST(FurnitureFrame, InchRoundsFrameCoordinatesHalvesAwayFromZero) {
  struct Case {
    Frame frame;
    View p;
    View want;
  };
  // An inch is 16, so 8 goes up to 16 and 7 down to 0. In the last case the plan point is frame
  // (7, 8): x becomes 0 and y becomes 16, which is 16 left of the origin on the plan.
  const Case cases[] = {
      {Frame::drawn({0, 0}), {8, -8}, {16, -16}},       // frame (8, 8)
      {Frame::drawn({0, 0}), {7, -7}, {0, 0}},          // frame (7, 7)
      {Frame::drawn({0, 0}), {-8, 8}, {-16, 16}},       // frame (-8, -8)
      {Frame::drawn({0, 0}), {-7, 7}, {0, 0}},          // frame (-7, -7)
      {Frame::drawn({3, 5}), {3 + 8, 5 - 7}, {19, 5}},  // measured from the frame's origin
      {kQuarterTurned, {100 - 8, 200 + 7}, {100 - 16, 200}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.frame.inch(c.p), c.want);
}

TEST(FurnitureRigid, FindsTheWholeOffsetOfATurnedAndMovedOutline) {
  const std::vector<View> box{{0, 0}, {48, 0}, {48, 32}, {0, 32}};
  struct Case {
    const char* what;
    std::vector<View> after;
    std::uint64_t q;
    std::optional<View> want;
  };
  // In the first case corner (0, 0) turns onto itself and the offset takes it to (40, -8), which
  // is second in the new list: the outlines need not start at the same corner. The 48 by 32 box is
  // not square, so a quarter turn can't match the unturned outline.
  const Case cases[] = {
      {"turned a quarter", {{8, -8}, {40, -8}, {40, 40}, {8, 40}}, 1, View{40, -8}},
      {"same outline, a quarter", box, 1, std::nullopt},
      {"same outline, no turn", box, 0, View{0, 0}},
      {"four quarters are none", box, 4, View{0, 0}},
      {"moved", {{10, 20}, {58, 20}, {58, 52}, {10, 52}}, 0, View{10, 20}},
      {"reshaped", {{0, 0}, {50, 0}, {50, 32}, {0, 32}}, 0, std::nullopt},
      {"one point longer", {{0, 0}, {48, 0}, {48, 32}, {0, 32}, {0, 16}}, 0, std::nullopt},
      {"half a sixteenth off", {{1, 0}, {48, 0}, {48, 32}, {1, 32}}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rigid(box, c.after, c.q), c.want);
  }
  // Two empty outlines give no offset, not an offset of zero.
  EXPECT_EQ(rigid({}, {}, 0), std::nullopt);
}

TEST(FurnitureMapped, TurnsThePieceWithItsRoomAndFlipsTurned) {
  const Frame drawn = Frame::drawn({0, 0});
  // A quarter turn about (0, 0) then a move: the box (0, -576)-(1344, 0) becomes
  // (0, 0)-(576, 1344) moved by (100, 100).
  const auto map = [](View p) { return View{-p.y + 100, p.x + 100}; };
  // The corners (0, -576) and (1344, 0) map to (676, 100) and (100, 1444), so left and right
  // change places and mapped has to sort them again. The final true says that the map swaps the
  // width's direction.
  const Furniture turned = mapped(sofa(), drawn, drawn, map, true);
  EXPECT_EQ(turned.turned, Turned::quarter);
  EXPECT_EQ(drawn.box_of(turned), (std::pair<View, View>{{100, 100}, {676, 1444}}));
  // A mirror keeps the width's direction.
  const Furniture mirrored = mapped(
      sofa(), drawn, drawn,
      [](View p) {
        return View{-p.x, p.y};
      },
      false);
  EXPECT_EQ(mirrored.turned, Turned::no);
  // The mirror sends x 1344 to -1344, so the old right side becomes the left one.
  EXPECT_EQ(drawn.box_of(mirrored), (std::pair<View, View>{{-1344, -576}, {0, 0}}));
}

// Replaces the sample's furniture list, so the indexes in the tests count from the start of the
// list given here.
job::Job with_placed(std::vector<job::furniture::PlacedFurniture> list) {
  job::Job j = sample(kFurnitureWholeHouse);
  j.furniture = std::move(list);
  return j;
}

TEST(FurnitureWritten, PlacedPiecesKeepTheirPlaceInTheWholeList) {
  const job::Job j = with_placed({sofa().placed("LR"), piece("Table", 960, 576).placed("DR"),
                                  piece("Bed", 960, 1280).placed("LR")});
  const auto lr = written(j, "LR");
  ASSERT_EQ(lr.size(), 2u);
  EXPECT_EQ(lr[0].first, (FurnitureRef{"LR", 0, false}));
  // Bed is LR's second piece but third in the list, because DR's table stands between them; the
  // reference keeps the place in the whole list, 2, so that it can index j.furniture directly.
  EXPECT_EQ(lr[1].first, (FurnitureRef{"LR", 2, false}));
  EXPECT_EQ(lr[1].second.name, "Bed");
  const auto dr = written(j, "DR");
  ASSERT_EQ(dr.size(), 1u);
  EXPECT_EQ(dr[0].first, (FurnitureRef{"DR", 1, false}));
  // A room with no pieces gives an empty result, not a failure.
  EXPECT_TRUE(written(j, "BR1").empty());
}

TEST(FurniturePutIn, DrawnAndMeasuredPiecesShowInTheirRoomsFrames) {
  job::Job j = sample(kFurnitureWholeHouse);
  // The upstairs section turned a quarter: its pieces follow the group's turned frame.
  j.placement->origins.front().turn = 90;
  j.furniture = std::vector{piece("Bed", 960, 1280, 192, 96).placed("BR1")};
  // Solved after the turn is set and with the same values the plan is built from, so that plan and
  // solution describe the same job.
  const auto solved = solve::solve_with(j, j.values({}));
  ASSERT_TRUE(solved);
  const Plan p = plan_values(j, *solved, std::nullopt, j.values({}));
  // Falls back to group 0 when there is no u0; the axis check that follows then guards against
  // testing the wrong group.
  const std::size_t g = [&] {
    for (std::size_t i = 0; i < p.groups.size(); ++i) {
      if (p.groups[i].id == "u0") return i;
    }
    return std::size_t{0};
  }();
  const Group& up = p.groups[g];
  // Without this the test could pass on an unturned group and prove nothing about the turned
  // frame.
  ASSERT_EQ(up.zero.x_axis, (Axis{0, 1}));
  const auto br1 = std::find_if(up.rooms.begin(), up.rooms.end(),
                                [](const RoomShape& r) { return r.id == "BR1"; });
  ASSERT_NE(br1, up.rooms.end());
  ASSERT_EQ(br1->furniture.size(), 1u);
  const FurnitureShape& bed = br1->furniture[0];
  EXPECT_EQ(bed.id, (FurnitureRef{"BR1", 0, false}));
  const Frame frame{up.zero.at, up.zero.x_axis, up.zero.y_axis};
  // The expected box comes from a frame rebuilt from the group's own zero point and axes, so the
  // test doesn't depend on where the solver put the group.
  EXPECT_EQ((std::pair{bed.min, bed.max}), frame.box_of(bed.piece));
  // The piece itself is filed as not turned; the turned group alone makes it show as turned.
  EXPECT_TRUE(bed.turned);
  // Its width (960) runs down the plan.
  EXPECT_EQ(bed.max.y - bed.min.y, 960);
  // The reference must lead back to the same group, room and piece that were found by hand above.
  EXPECT_EQ(furniture_at(p.groups, bed.id),
            (PieceAt{g, static_cast<std::size_t>(br1 - up.rooms.begin()), 0}));
}

TEST(FurniturePutIn, ADrawnRoomsPieceSitsInDrawnCoordinates) {
  job::Job j = sample(kFurnitureMainFloor);
  (*j.drawn)[*j.drawn_index("Living")].furniture =
      std::vector{sofa(), piece("", 576, 576, 192, 192)};
  const plan::Editor e = open(std::move(j));
  const RoomShape& living = e.plan.groups[group_of(e, "Living")].rooms[0];
  ASSERT_EQ(living.furniture.size(), 2u);
  // Drawn (0, 0) falls on plan.origin and drawn y runs up, so the sofa's box reaches from o.y -
  // 576 to o.y.
  const View o = e.plan.origin;
  EXPECT_EQ(living.furniture[0].min, (View{o.x, o.y - 576}));
  EXPECT_EQ(living.furniture[0].max, (View{o.x + 1344, o.y}));
  EXPECT_EQ(living.furniture[1].id, (FurnitureRef{"Living", 1, true}));
  // A piece without a name is labelled by its size: 576 sixteenths are 36 inches, 3'0.
  EXPECT_EQ(living.furniture[1].label(), "3'0 x 3'0");
  EXPECT_EQ(living.furniture[0].called(), "the sofa");
  std::vector<draw::Item> items;
  furniture_boxes(e.plan.groups, items);
  // Two pieces give ten items. The sofa's fill comes first, and the fifth item is the line that
  // closes its outline on the left side.
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0],
            draw::Item(draw::Item::Fill{
                {{o.x, o.y - 576}, {o.x + 1344, o.y - 576}, {o.x + 1344, o.y}, {o.x, o.y}},
                draw::Ink::Furniture}));
  EXPECT_EQ(items[4],
            draw::Item(draw::Item::Line{{o.x, o.y}, {o.x, o.y - 576}, draw::Stroke::Furniture}));
}

// Both rooms have the same rectangle and the same piece; just S1 has a flight, so that alone
// explains the difference.
TEST(FurniturePutIn, StairsShowNoPiecesAndAJobWithoutFurnitureChangesNothing) {
  std::vector<Group> groups(1);
  groups[0].rooms = {testing::rect("S1", 0, 0, 100, 100), testing::rect("R", 0, 0, 100, 100)};
  groups[0].rooms[0].flight.emplace();
  job::Job j;
  j.furniture = std::vector{sofa().placed("S1"), sofa().placed("R")};
  put_in(j, groups, {0, 0});
  EXPECT_TRUE(groups[0].rooms[0].furniture.empty());
  EXPECT_EQ(groups[0].rooms[1].furniture.size(), 1u);
  // Without furniture the shapes keep what they were built with.
  groups[0].rooms[1].furniture[0].piece.name = "kept";
  put_in(job::Job{}, groups, {0, 0});
  EXPECT_EQ(groups[0].rooms[1].furniture[0].piece.name, "kept");
}

// A reference is a place in the list, not an identity. Once the first piece is erased, Bed answers
// to index 0 and the old index 1 finds nothing.
TEST(FurnitureAt, AStaleReferenceFindsTheNextPieceOrNone) {
  job::Job j = with_placed({sofa().placed("LR"), piece("Bed", 960, 1280).placed("LR")});
  auto solved = solve::solve_with(j, j.values({}));
  ASSERT_TRUE(solved);
  Plan p = plan_values(j, *solved, std::nullopt, j.values({}));
  const FurnitureRef second{"LR", 1, false};
  ASSERT_TRUE(furniture_at(p.groups, second));
  j.furniture->erase(j.furniture->begin());
  // The earlier solution is used again, since only the furniture has changed.
  p = plan_values(j, *solved, std::nullopt, j.values({}));
  const auto first = furniture_at(p.groups, {"LR", 0, false});
  ASSERT_TRUE(first);
  EXPECT_EQ(p.groups[first->group].rooms[first->room].furniture[first->piece].piece.name, "Bed");
  EXPECT_EQ(furniture_at(p.groups, second), std::nullopt);
}

// Rooms are tried in the order listed, and a piece whose middle lies in none of them goes to the
// fallback.
TEST(FurnitureHandOver, GiveByMiddleTakesTheFirstRoomHoldingTheMiddleElseTheFallback) {
  job::Job j = sample(kFurnitureMainFloor);
  const Frame drawn = Frame::drawn({0, 0});
  // A box from x = -3 to 0 has its middle at -1: on Dining's edge, not on Living's at -2.
  const std::vector<RoomFrame> rooms{
      {"Living", {{-100, -50}, {-2, -50}, {-2, 50}, {-100, 50}}, drawn},
      {"Dining", {{-1, -50}, {0, -50}, {0, 50}, {-1, 50}}, drawn},
      {"Den", {{0, -50}, {100, -50}, {100, 50}, {0, 50}}, drawn},
  };
  const Leaving small{piece("Lamp", 3, 16), {-3, 0}, {0, 16}, false};
  // Middle (0, 8) on the line between Dining and Den: edges count, so Dining, the first.
  const Leaving on_line{piece("Rug", 32, 16), {-16, 0}, {16, 16}, false};
  // Its middle, (508, 508), is outside the three rooms, so it goes to LR.
  const Leaving nowhere{piece("Far", 16, 16), {500, 500}, {516, 516}, false};
  // Lamp's box spans y 0 to 16 on the plan, so its lower-left corner (-3, 16) becomes (-3, -16) in
  // the drawn frame, where y runs up.
  give_by_middle(j, {small, on_line, nowhere}, rooms, {"LR", drawn});
  const auto names = [&](std::string_view id) {
    std::vector<std::string> out;
    for (const auto& [ref, p] : written(j, id)) out.push_back(p.name);
    return out;
  };
  EXPECT_EQ(names("Living"), std::vector<std::string>{});
  EXPECT_EQ(names("Dining"), (std::vector<std::string>{"Lamp", "Rug"}));
  EXPECT_EQ(names("LR"), std::vector<std::string>{"Far"});
  // Given into the drawn frame: `at` is the lower-left corner in drawn coordinates.
  EXPECT_EQ((*j.drawn)[*j.drawn_index("Dining")].furniture->at(0).at,
            (job::furniture::Spot{units::Length{-3}, units::Length{-16}}));
}

TEST(FurnitureHandOver, DropAllRemovesEmptiedLists) {
  job::Job j = sample(kFurnitureMainFloor);
  (*j.drawn)[*j.drawn_index("Den")].furniture = std::vector{sofa()};
  j.furniture = std::vector{sofa().placed("M1"), sofa().placed("M2")};
  // An empty list of ids drops nothing; it does not mean every room.
  drop_all(j, {});
  EXPECT_EQ(j.furniture->size(), 2u);
  // One call clears both a drawn room's own list and the entries of a measured room in the shared
  // list.
  drop_all(j, {"Den", "M1"});
  // The optional must be reset, not left holding an empty vector: the two don't compare equal, so
  // a job whose pieces are gone would differ from one that never had any.
  EXPECT_FALSE((*j.drawn)[*j.drawn_index("Den")].furniture);
  EXPECT_EQ(*j.furniture, std::vector{sofa().placed("M2")});
  drop_all(j, {"M2"});
  EXPECT_FALSE(j.furniture.has_value());
}

TEST(FurnitureHandOver, LeavingOfAndFramesOfReadThePlan) {
  job::Job j = sample(kFurnitureMainFloor);
  (*j.drawn)[*j.drawn_index("Den")].furniture = std::vector{sofa()};
  const plan::Editor e = open(std::move(j));
  // Coat is asked for as well but has no piece, so only Den's sofa comes back.
  const auto leaving = leaving_of(e.plan.groups, {"Coat", "Den"});
  ASSERT_EQ(leaving.size(), 1u);
  EXPECT_EQ(leaving[0].piece, sofa());
  const auto frames = frames_of(e.job, e.plan, {"Den"});
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].frame, Frame::drawn(e.plan.origin));
  // Given back to Den through its frame, the piece is filed as it was.
  job::Job back = e.job;
  drop_all(back, {"Den"});
  give(back, "Den", leaving[0], frames[0].frame);
  // Comparing the whole job also catches a changed position, a flipped turn or a list left behind
  // in the wrong place.
  EXPECT_EQ(back, e.job);
}

TEST(FurnitureFollows, PiecesTurnAndMoveWithTheirDrawnRoom) {
  job::Job j = sample(kFurnitureMainFloor);
  (*j.drawn)[*j.drawn_index("Living")].furniture = std::vector{sofa()};
  plan::Editor e = open(std::move(j));
  // Looks the room up in the plan on each call, since turning, moving and undoing change the plan;
  // it returns the corners by value so that earlier ones can be kept for comparison.
  const auto box = [&] {
    const FurnitureShape& f = e.plan.groups[group_of(e, "Living")].rooms[0].furniture.at(0);
    return std::pair{f.min, f.max};
  };
  const auto outline = [&] { return e.plan.groups[group_of(e, "Living")].rooms[0].outline; };
  const auto [min0, max0] = box();
  // A copy taken before the turn, for rigid to compare with the new outline.
  const std::vector<View> before = outline();
  ASSERT_EQ(e.turn_group(group_of(e, "Living")), std::nullopt);
  // The expected position of the sofa is worked out from how the room's outline really moved, so
  // the test needn't know the centre of the turn.
  const auto offset = rigid(before, outline(), 1);
  ASSERT_TRUE(offset);
  const auto turn = [&](View p) { return View{-p.y + offset->x, p.x + offset->y}; };
  const View a = turn(min0);
  const View b = turn(max0);
  // A turn changes which corner is the smallest: (0, 0) and (10, 4) become (0, 0) and (-4, 10), so
  // the box is sorted again.
  EXPECT_EQ(box(), (std::pair{View{std::min(a.x, b.x), std::min(a.y, b.y)},
                              View{std::max(a.x, b.x), std::max(a.y, b.y)}}));
  EXPECT_EQ((*e.job.drawn)[*e.job.drawn_index("Living")].furniture->at(0).turned, Turned::quarter);
  const auto [min1, max1] = box();
  // The group's index is looked up again, as the turn may have changed the plan's groups.
  ASSERT_EQ(e.move_groups({group_of(e, "Living")}, 160, -320), std::nullopt);
  EXPECT_EQ(box(), (std::pair{View{min1.x + 160, min1.y - 320}, View{max1.x + 160, max1.y - 320}}));
  // Undo takes the piece back with the room.
  ASSERT_TRUE(e.undo());
  // The first undo takes back the move and this one the turn, each being a step of its own.
  ASSERT_TRUE(e.undo());
  EXPECT_EQ(box(), (std::pair{min0, max0}));
}

}  // namespace
}  // namespace plan::furniture
