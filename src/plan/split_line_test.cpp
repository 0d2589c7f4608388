/*
 * Runs snap_split over a table of pointer positions in one square room and compares the whole
 * answer: segments, landing point and kind. The cases follow the order in which snaps are tried,
 * from snapping turned off down to a pointer that nothing is near. A closet is added just where a
 * line needs a wall to cross.
 */
#include "plan/split_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "plan/test_util.hpp"

namespace plan::merge {
namespace {

using testing::one_group;
using testing::rect;

constexpr auto split_line_none = std::nullopt;

// A 1000 square room at the origin; with `closet`, a closet whose left side runs along x = 96,
// drawn downward or upward.
Plan split_line_room(std::optional<bool> closet_up = std::nullopt) {
  RoomShape r = rect("Den", 0, 0, 1000, 1000);
  if (closet_up) {
    // Both lists describe the same rectangle wound in opposite ways. That flips the sign of the
    // cross products in the crossing step, and both must still stop at x = 96.
    r.closets = {*closet_up ? std::vector<View>{{96, 50}, {96, -50}, {200, -50}, {200, 50}}
                            : std::vector<View>{{96, -50}, {96, 50}, {200, 50}, {200, -50}}};
  }
  return one_group({r});
}

TEST(SnapSplit, SnapsAsTheLineIsDrawn) {
  using K = SnapKind;
  struct Case {
    const char* what;
    Plan plan;
    std::size_t at_room;
    View pointer;
    std::optional<View> start;
    bool off;
    SplitSnap answer;
  };
  // The first two cases put the pointer within reach of the corner (0, 0), so the inch point (16,
  // 0) shows that no snap was tried. In the last, the nearest direction's line ends at (600, 600),
  // 100 off on each axis, so it falls through to the inch point.
  const Case cases[] = {
      {"snapping off",
       split_line_room(),
       0,
       {10, 5},
       split_line_none,
       true,
       {{}, {16, 0}, split_line_none}},
      {"no such room",
       split_line_room(),
       3,
       {10, 5},
       split_line_none,
       false,
       {{}, {16, 0}, split_line_none}},
      {"corner before wall",
       split_line_room(),
       0,
       {2, 1},
       split_line_none,
       false,
       {{}, {0, 0}, K::Corner}},
      {"upright wall keeps its x and takes the inch y",
       split_line_room(),
       0,
       {998, 500},
       split_line_none,
       false,
       {{{{1000, 0}, {1000, 1000}}}, {1000, 496}, K::OnWall}},
      {"along a direction",
       split_line_room(),
       0,
       {100, 3},
       View{0, 0},
       false,
       {{{{0, 0}, {100, 0}}}, {100, 0}, K::Square}},
      {"onto a wall crossed, drawn down",
       split_line_room(false),
       0,
       {100, 3},
       View{0, 0},
       false,
       {{{{0, 0}, {96, 0}}}, {96, 0}, K::OnWall}},
      {"onto a wall crossed, drawn up",
       split_line_room(true),
       0,
       {100, 3},
       View{0, 0},
       false,
       {{{{0, 0}, {96, 0}}}, {96, 0}, K::OnWall}},
      {"diagonal ends on whole steps",
       split_line_room(),
       0,
       {503, 490},
       View{300, 300},
       false,
       {{{{300, 300}, {497, 497}}}, {497, 497}, K::Square}},
      {"pointer on the start",
       split_line_room(),
       0,
       {500, 500},
       View{500, 500},
       false,
       {{}, {496, 496}, split_line_none}},
      {"far from everything",
       split_line_room(),
       0,
       {500, 700},
       View{300, 300},
       false,
       {{}, {496, 704}, split_line_none}},
  };
  for (const Case& c : cases) {
    // The reach is passed as -48, so the cases also check that its sign doesn't matter.
    EXPECT_EQ(snap_split(c.plan, {0, c.at_room}, c.pointer.x, c.pointer.y, c.start, -48, c.off),
              c.answer)
        << c.what;
  }
}

}  // namespace
}  // namespace plan::merge
