// The furniture commands of the plan editor: placing, moving, sizing, turning, renaming and
// removing pieces, re-filing a piece under the room it now stands in, and what each refuses.
#include <gtest/gtest.h>

#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/furniture.hpp"

namespace plan {
namespace {

using furniture::FurnitureRef;
using job::furniture::Furniture;
using job::furniture::Size;
using job::furniture::Turned;
using testing::group_of;
using testing::Kept;
using testing::open;
using testing::piece;
using testing::sample;

// Living in the first sample is a drawn room, with pieces in its own list; LR in the second files
// its pieces in the job's shared list. Between them they reach both kinds of reference.
const char* const kEditorFurnitureMainFloor = "2026-10-02_main-floor";
const char* const kEditorFurnitureWholeHouse = "2026-06-22_whole-house";

// The lengths are feet and inches in drawn coordinates, with y upward. The corners run from (x0,
// y0) along x first, which is counter-clockwise when x1 and y1 are the larger. The id doubles as
// the name.
job::DrawnRoom editor_furniture_box_room(std::string id, std::string_view x0, std::string_view y0,
                                         std::string_view x1, std::string_view y1) {
  job::DrawnRoom room;
  room.id = id;
  room.name = std::move(id);
  room.corners = {{std::string(x0), std::string(y0)},
                  {std::string(x1), std::string(y0)},
                  {std::string(x1), std::string(y1)},
                  {std::string(x0), std::string(y1)}};
  return room;
}

// The main floor (drawn origin at the plan's (0, 0), Living from (0, -2592) to (3072, 0)) with a
// closet and a short flight of stairs drawn inside Living.
Editor editor_furniture_main_floor(std::vector<Furniture> living = {}) {
  job::Job j = sample(kEditorFurnitureMainFloor);
  // An empty argument leaves the sample's own Living furniture as it is, rather than clearing it.
  if (!living.empty()) (*j.drawn)[*j.drawn_index("Living")].furniture = std::move(living);
  j.drawn->push_back(editor_furniture_box_room("Closet", "1'0", "1'0", "4'0", "4'0"));
  job::DrawnRoom stairs = editor_furniture_box_room("St", "8'0", "1'0", "11'0", "4'4");
  stairs.flight = job::DrawnFlight{4, "0'10", "0'7 1/2"};
  j.drawn->push_back(std::move(stairs));
  return open(std::move(j));
}

// The reference leads into the editor's plan, so take what you need from it before a command
// rebuilds that plan. An unknown id falls back to some other room, so a wrong id shows up as a
// failed expectation.
const RoomShape& editor_furniture_shape_of(const Editor& e, std::string_view id) {
  for (const RoomShape& r : e.plan.groups[group_of(e, id)].rooms) {
    if (r.id == id) return r;
  }
  return e.plan.groups[0].rooms[0];
}

// Gives 0 for a room it doesn't find, so a misspelt id would quietly test the group's first room.
std::size_t room_in_group(const Editor& e, std::string_view id) {
  const auto& rooms = e.plan.groups[group_of(e, id)].rooms;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    if (rooms[r].id == id) return r;
  }
  return 0;
}

// Half of 1344 by 576 back from the click is (328, 712), which snaps to (336, 720).
TEST(AddFurniture, TheSofaIsCentredOnTheClickWithItsCornerOnAWholeInch) {
  Editor e = editor_furniture_main_floor();
  ASSERT_EQ(e.plan.origin, (View{0, 0}));
  const auto made = e.add_furniture(group_of(e, "Living"), room_in_group(e, "Living"), {1000, 1000},
                                    "Sofa", units::Length{1344}, units::Length{576});
  ASSERT_TRUE(made);
  EXPECT_EQ(*made, (FurnitureRef{"Living", 0, true}));
  const Furniture& stored = (*e.job.drawn)[*e.job.drawn_index("Living")].furniture->at(0);
  // The stored spot is the lower-left corner with y upward: the plan box ends at 720 + 576 = 1296,
  // so y is -1296.
  EXPECT_EQ(stored, piece("Sofa", 1344, 576, 336, -1296));
  // The size given as a bare length is also written out as text.
  EXPECT_EQ(stored.width.text, "7'0");
  const auto now = e.furniture_now(*made);
  ASSERT_TRUE(now);
  EXPECT_EQ(now->second.min, (View{336, 720}));
  EXPECT_EQ(now->second.max, (View{1680, 1296}));
  EXPECT_EQ(e.undo_steps.back().name, "sofa in Living");
  // The whole name is lowered by the full Unicode mapping, whatever the process locale.
  ASSERT_TRUE(e.add_furniture(group_of(e, "Living"), room_in_group(e, "Living"), {1000, -1000},
                              "ÉTAGÈRE İ", units::Length{576}, units::Length{192}));
  EXPECT_EQ(e.undo_steps.back().name, "étagère i\u0307 in Living");
}

TEST(AddFurniture, StairsPartsOfAMergeAndMissingRoomsAreRefused) {
  job::Job j = sample(kEditorFurnitureMainFloor);
  j.merges = std::vector<job::Merge>{{"M1", "Suite", {"Living", "Dining"}, std::nullopt}};
  Editor e = open(std::move(j));
  // Opening the merge makes its parts show as rooms of their own, so that Living can be pointed
  // at. The field is set directly, hence the rebuild by hand.
  e.open_merge = "M1";
  e.rebuild();
  Editor with_stairs = editor_furniture_main_floor();
  struct Case {
    const char* what;
    Editor* editor;
    std::size_t group;
    std::size_t room;
    Refused want;
  };
  // The click and the size are the same good values in each case, so the refusal can only come
  // from the group and room.
  const Case cases[] = {
      {"stairs", &with_stairs, group_of(with_stairs, "St"), room_in_group(with_stairs, "St"),
       Refused::StairsNotShaped},
      {"a part of a merge", &e, group_of(e, "Living"), room_in_group(e, "Living"),
       Refused::PartOfMerge},
      {"no such group", &e, 99, 0, Refused::NotMovable},
      {"no such room", &e, 0, 99, Refused::NotMovable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(editor_furniture_shape_of(with_stairs, "St").flight);
    // Taken just before the call, to show that a refused command leaves the editor as it was.
    const Kept kept(*c.editor);
    const auto made = c.editor->add_furniture(c.group, c.room, {100, -100}, "Sofa",
                                              units::Length{1344}, units::Length{576});
    EXPECT_EQ(made, std::unexpected(c.want));
    kept.expect_same(*c.editor);
  }
}

// The blank piece sits last so that deleting it doesn't shift the other two references.
TEST(FurnitureCommands, StepsAreNamedByThePiecesWordAndNoOpsRecordNothing) {
  Editor e = editor_furniture_main_floor({piece("Sofa", 1344, 576, 0, 1000),
                                          piece("TV", 576, 192, 2000, 1000),
                                          piece("  ", 576, 576, 2000, 2000)});
  const FurnitureRef sofa{"Living", 0, true};
  const FurnitureRef tv{"Living", 1, true};
  const FurnitureRef blank{"Living", 2, true};
  const auto sofa_at = e.furniture_now(sofa)->second.min;
  // The same place again: no step, the same reference back.
  EXPECT_EQ(e.move_furniture(sofa, sofa_at.x, sofa_at.y), sofa);
  // Trimmed, the name equals the one already stored, so the record doesn't change and no step is
  // kept.
  EXPECT_EQ(e.name_furniture(sofa, " Sofa "), std::nullopt);
  EXPECT_TRUE(e.undo_steps.empty());

  // Sixteen units are one inch. The sofa's middle stays in Living and clear of the closet, so the
  // reference comes back unchanged.
  EXPECT_EQ(e.move_furniture(sofa, sofa_at.x + 16, sofa_at.y), sofa);
  EXPECT_EQ(e.undo_steps.back().name, "move sofa");
  EXPECT_EQ(e.turn_furniture(tv), std::nullopt);
  // The word for a piece lowers Sofa but leaves the capitals of TV alone.
  EXPECT_EQ(e.undo_steps.back().name, "turn TV");
  EXPECT_EQ(e.set_furniture_size(tv, *Size::parse("3"), *Size::parse("1")), std::nullopt);
  EXPECT_EQ(e.undo_steps.back().name, "size TV");
  EXPECT_EQ(e.name_furniture(sofa, "  Couch "), std::nullopt);
  // The step carries the old name, though the record already reads Couch.
  EXPECT_EQ(e.undo_steps.back().name, "rename sofa");
  EXPECT_EQ(e.furniture(sofa)->name, "Couch");
  EXPECT_EQ(e.delete_furniture(blank), std::nullopt);
  // A piece with only spaces for a name goes by the plain word furniture.
  EXPECT_EQ(e.undo_steps.back().name, "remove furniture");
  // One step each for the move, turn, size, rename and removal; the two calls that changed nothing
  // added none.
  EXPECT_EQ(e.undo_steps.size(), 5u);

  const Kept kept(e);
  EXPECT_EQ(e.name_furniture(sofa, " \t "), Refused::NeedsName);
  kept.expect_same(e);
}

// Both boxes share the middle (672, 288), so the second turn must land exactly on the first box.
TEST(FurnitureCommands, TurningTurnsTheBoxAboutItsMiddleAndBack) {
  // Plan box (0, 0)-(1344, 576): drawn spot (0, -576).
  Editor e = editor_furniture_main_floor({piece("Sofa", 1344, 576, 0, -576)});
  const FurnitureRef sofa{"Living", 0, true};
  ASSERT_EQ(e.turn_furniture(sofa), std::nullopt);
  auto now = e.furniture_now(sofa);
  ASSERT_TRUE(now);
  EXPECT_EQ(std::pair(now->second.min, now->second.max),
            std::pair(View{384, -384}, View{960, 960}));
  EXPECT_EQ(e.furniture(sofa)->turned, Turned::quarter);
  // Turning only flips the flag: width remains the piece's own 1344 although the box is now 576
  // across.
  EXPECT_EQ(e.furniture(sofa)->width.length.v, 1344);
  ASSERT_EQ(e.turn_furniture(sofa), std::nullopt);
  now = e.furniture_now(sofa);
  EXPECT_EQ(std::pair(now->second.min, now->second.max), std::pair(View{0, 0}, View{1344, 576}));
  EXPECT_EQ(e.furniture(sofa)->turned, Turned::no);
}

TEST(FurnitureCommands, GripSizesAreHeldAndTypedSizesTakenAsTyped) {
  struct Case {
    const char* what;
    bool turned;
    // The fixed corner need not be where the bed stood: the new box is laid out from it, which
    // also moves the piece.
    View dragged;  // from the fixed corner (100, -2000)
    std::int64_t width;
    std::int64_t depth;
  };
  // 32 units are 2 inches and rise to the 96 of 6 inches; 19300 falls to 19200, a hundred feet. In
  // the turned case the same 96 across ends up as the depth.
  const Case cases[] = {
      {"two inches across", false, {100 + 32, -2000 + 480}, 96, 480},
      {"past a hundred feet", false, {100 + 19300, -2000 + 480}, 19200, 480},
      {"turned on the plan: across is the depth", true, {100 + 32, -2000 + 480}, 480, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Furniture p = piece("Bed", 960, 1280, 100, -1000);
    if (c.turned) p.turned = Turned::quarter;
    Editor e = editor_furniture_main_floor({p});
    const FurnitureRef bed{"Living", 0, true};
    const auto sized = e.size_furniture(bed, {100, -2000}, c.dragged);
    ASSERT_TRUE(sized);
    // Read through the returned reference, because sizing can re-file a piece: the widest box has
    // its middle at (9700, -1760), far outside Living.
    const auto record = e.furniture(*sized);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->width.length.v, c.width);
    EXPECT_EQ(record->depth.length.v, c.depth);
    EXPECT_EQ(e.undo_steps.back().name, "size bed");
  }
  Editor e = editor_furniture_main_floor({piece("Bed", 960, 1280, 100, -1000)});
  // A sixteenth of an inch is far below what the grip allows, yet a typed size is kept, text
  // included.
  const Size tiny{"1/16\"", units::Length{1}};
  EXPECT_EQ(e.set_furniture_size({"Living", 0, true}, tiny, *Size::parse("6'8")), std::nullopt);
  EXPECT_EQ(e.furniture({"Living", 0, true})->width, tiny);
}

// Each move is judged by the middle of the box, 192 in from the corner both ways.
TEST(FurnitureCommands, AMovedPieceIsFiledUnderTheSmallestRoomHoldingItsMiddle) {
  // A 2'0 square piece in Living, its plan box from (1000, -1000) to (1384, -616).
  Editor e = editor_furniture_main_floor({piece("Chair", 384, 384, 1000, 616)});
  const FurnitureRef chair{"Living", 0, true};
  // Into the closet (plan (192, -768) to (768, -192)): filed at the end of its own list.
  const auto in_closet = e.move_furniture(chair, 300, -600);
  // The middle is at (492, -408), inside both Living and the closet drawn within it; the smaller
  // one wins.
  ASSERT_TRUE(in_closet);
  EXPECT_EQ(*in_closet, (FurnitureRef{"Closet", 0, true}));
  // The chair was Living's only piece, so the list itself is gone rather than left empty.
  EXPECT_FALSE((*e.job.drawn)[*e.job.drawn_index("Living")].furniture);
  // Onto the stairs (plan (1536, -832) to (2112, -192)): the stairs are skipped for Living.
  const auto past_stairs = e.move_furniture(*in_closet, 1632, -700);
  // The middle (1824, -508) is over the stairs, which can't hold furniture, so the next room under
  // it is taken. Living's list is made afresh and the index starts at 0 again.
  ASSERT_TRUE(past_stairs);
  EXPECT_EQ(*past_stairs, (FurnitureRef{"Living", 0, true}));
  // Where no room is: it stays filed in Living, at its new place.
  const auto nowhere = e.move_furniture(*past_stairs, -5000, 5000);
  ASSERT_TRUE(nowhere);
  EXPECT_EQ(*nowhere, (FurnitureRef{"Living", 0, true}));
  EXPECT_EQ(e.furniture_now(*nowhere)->second.min, (View{-5000, 5000}));
  // Taking the chair out of one list and putting it in another counts as one step, so three moves
  // make three.
  EXPECT_EQ(e.undo_steps.size(), 3u);
}

TEST(FurnitureCommands, AMeasuredRoomsPieceMovedIntoADrawnRoomIsReframed) {
  job::Job j = sample(kEditorFurnitureWholeHouse);
  j.furniture = std::vector{piece("Sofa", 1344, 576, 96, 96).placed("LR")};
  // The Den is drawn 200 feet along so that it lies well away from the measured rooms.
  j.drawn = std::vector{editor_furniture_box_room("Den", "200'0", "0'0", "210'0", "10'0")};
  Editor e = open(std::move(j));
  const RoomShape& den = editor_furniture_shape_of(e, "Den");
  // The corner with the least x + y is the upper-left one of this upright box. It is copied out
  // before the move, since den refers into the plan that the move rebuilds.
  const View den_min = *std::min_element(den.outline.begin(), den.outline.end(),
                                         [](View a, View b) { return a.x + a.y < b.x + b.y; });
  const View to{den_min.x + 192, den_min.y + 192};
  const auto moved = e.move_furniture({"LR", 0, false}, to.x, to.y);
  ASSERT_TRUE(moved);
  EXPECT_EQ(*moved, (FurnitureRef{"Den", 0, true}));
  // The sofa was the last record in the shared list, so the list goes with it.
  EXPECT_FALSE(e.job.furniture.has_value());
  // In drawn coordinates (y upward from the drawn origin) its lower-left corner.
  const Furniture& stored = (*e.job.drawn)[0].furniture->at(0);
  // The record now counts from the drawn origin instead of LR's frame. Its y is taken at the box's
  // lower edge, 576 below the top on the plan, and changes sign because drawn y runs upward.
  EXPECT_EQ(stored.at.x.v, to.x - e.plan.origin.x);
  EXPECT_EQ(stored.at.y.v, e.plan.origin.y - (to.y + 576));
  EXPECT_EQ(e.furniture_now(*moved)->second.min, to);
}

// Covers both ways a reference into the shared list goes bad: an index past the end, and an index
// whose record belongs to another room.
TEST(FurnitureCommands, AStaleReferenceIsRefusedByEveryCommand) {
  job::Job j = sample(kEditorFurnitureWholeHouse);
  j.furniture =
      std::vector{piece("Sofa", 1344, 576).placed("LR"), piece("Bed", 960, 1280).placed("LR")};
  Editor e = open(std::move(j));
  ASSERT_EQ(e.delete_furniture({"LR", 0, false}), std::nullopt);
  // The bed has slid down into the deleted sofa's place, so the reference that named the sofa now
  // finds the bed.
  EXPECT_EQ(e.furniture({"LR", 0, false})->name, "Bed");
  const FurnitureRef stale{"LR", 1, false};
  const FurnitureRef elsewhere{"DR", 0, false};  // the record at 0 is filed under LR
  for (const FurnitureRef& ref : {stale, elsewhere}) {
    // Taken anew for each reference, after the deletion above, so that step isn't counted as a
    // change.
    const Kept kept(e);
    EXPECT_EQ(e.move_furniture(ref, 0, 0), std::unexpected(Refused::NotMovable));
    EXPECT_EQ(e.size_furniture(ref, {0, 0}, {500, 500}), std::unexpected(Refused::NotMovable));
    EXPECT_EQ(e.set_furniture_size(ref, *Size::parse("3"), *Size::parse("3")), Refused::NotMovable);
    EXPECT_EQ(e.turn_furniture(ref), Refused::NotMovable);
    EXPECT_EQ(e.name_furniture(ref, "Couch"), Refused::NotMovable);
    EXPECT_EQ(e.delete_furniture(ref), Refused::NotMovable);
    EXPECT_EQ(e.put_furniture(ref, piece("X", 96, 96), std::nullopt), Refused::NotMovable);
    kept.expect_same(e);
  }
  ASSERT_EQ(e.delete_furniture({"LR", 0, false}), std::nullopt);
  // An emptied shared list is removed, not stored as an empty one.
  EXPECT_FALSE(e.job.furniture.has_value());
}

// The same rule for a drawn room's own list, which is reached by another branch than the shared
// one.
TEST(FurnitureCommands, RemovingTheOnlyPieceOfADrawnRoomRemovesItsList) {
  Editor e = editor_furniture_main_floor({piece("Sofa", 1344, 576)});
  ASSERT_EQ(e.delete_furniture({"Living", 0, true}), std::nullopt);
  EXPECT_FALSE((*e.job.drawn)[*e.job.drawn_index("Living")].furniture.has_value());
  EXPECT_EQ(e.undo_steps.back().name, "remove sofa");
}

}  // namespace
}  // namespace plan
