#include "plan/split_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "plan/test_util.hpp"

namespace plan::merge {
namespace {

using testing::one_group;
using testing::rect;

constexpr auto none = std::nullopt;

// A 1000 square room at the origin; with `closet`, a closet whose left side runs along x = 96,
// drawn downward or upward.
Plan room(std::optional<bool> closet_up = std::nullopt) {
  RoomShape r = rect("Den", 0, 0, 1000, 1000);
  if (closet_up) {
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
  const Case cases[] = {
      {"snapping off", room(), 0, {10, 5}, none, true, {{}, {16, 0}, none}},
      {"no such room", room(), 3, {10, 5}, none, false, {{}, {16, 0}, none}},
      {"corner before wall", room(), 0, {2, 1}, none, false, {{}, {0, 0}, K::Corner}},
      {"upright wall keeps its x and takes the inch y",
       room(),
       0,
       {998, 500},
       none,
       false,
       {{{{1000, 0}, {1000, 1000}}}, {1000, 496}, K::OnWall}},
      {"along a direction",
       room(),
       0,
       {100, 3},
       View{0, 0},
       false,
       {{{{0, 0}, {100, 0}}}, {100, 0}, K::Square}},
      {"onto a wall crossed, drawn down",
       room(false),
       0,
       {100, 3},
       View{0, 0},
       false,
       {{{{0, 0}, {96, 0}}}, {96, 0}, K::OnWall}},
      {"onto a wall crossed, drawn up",
       room(true),
       0,
       {100, 3},
       View{0, 0},
       false,
       {{{{0, 0}, {96, 0}}}, {96, 0}, K::OnWall}},
      {"diagonal ends on whole steps",
       room(),
       0,
       {503, 490},
       View{300, 300},
       false,
       {{{{300, 300}, {497, 497}}}, {497, 497}, K::Square}},
      {"pointer on the start",
       room(),
       0,
       {500, 500},
       View{500, 500},
       false,
       {{}, {496, 496}, none}},
      {"far from everything", room(), 0, {500, 700}, View{300, 300}, false, {{}, {496, 704}, none}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(snap_split(c.plan, {0, c.at_room}, c.pointer.x, c.pointer.y, c.start, -48, c.off),
              c.answer)
        << c.what;
  }
}

}  // namespace
}  // namespace plan::merge
