#include "layout/seams.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace layout {
namespace {

plan::OpeningShape opening(plan::View p1, plan::View p2, std::int64_t ux, std::int64_t uy,
                           std::int64_t depth) {
  plan::OpeningShape o;
  o.ends = std::pair{p1, p2};
  o.inward = {ux, uy};
  o.depth = Length{depth};
  return o;
}

struct DoorwayCase {
  const char* what;
  plan::OpeningShape opening;
  Seam seam;
  job::Axis way;
  std::optional<plan::View> hit;
};

TEST(SeamInDoorway, Cases) {
  const auto along = opening({0, 100}, {480, 100}, 0, -1024, 64);  // floor y 100..164
  const auto across = opening({0, 0}, {0, 480}, 1024, 0, 64);      // floor x -64..0
  const DoorwayCase cases[] = {
      {"edge counts when the doorway runs along the seams",
       along,
       {{-50, 100}, {200, 100}},
       job::Axis::x,
       plan::View{100, 100}},
      {"far edge counts too", along, {{300, 164}, {900, 164}}, job::Axis::x, plan::View{390, 164}},
      {"beyond the floor", along, {{0, 165}, {480, 165}}, job::Axis::x, std::nullopt},
      {"crossing doorway", across, {{-100, 240}, {500, 240}}, job::Axis::x, plan::View{-32, 240}},
      {"edge does not count when the doorway crosses the seams",
       across,
       {{-100, 480}, {500, 480}},
       job::Axis::x,
       std::nullopt},
      {"touching at one end point only",
       across,
       {{0, 240}, {500, 240}},
       job::Axis::x,
       std::nullopt},
      {"seam ends given backwards",
       across,
       {{500, 240}, {-100, 240}},
       job::Axis::x,
       plan::View{-32, 240}},
      {"way y reads x across",
       across,
       {{-10, -100}, {-10, 600}},
       job::Axis::y,
       plan::View{-10, 240}},
      {"way y: the doorway along the seams, edge counts",
       across,
       {{0, 400}, {0, 900}},
       job::Axis::y,
       plan::View{0, 440}},
      {"a slanted doorway has no seam through it",
       opening({0, 0}, {480, 480}, 724, -724, 64),
       {{-100, 240}, {500, 240}},
       job::Axis::x,
       std::nullopt},
      {"no depth",
       opening({0, 100}, {480, 100}, 0, -1024, 0),
       {{-50, 100}, {200, 100}},
       job::Axis::x,
       std::nullopt},
      {"both ends alike",
       opening({5, 100}, {5, 100}, 0, -1024, 64),
       {{-50, 100}, {200, 100}},
       job::Axis::x,
       std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(seam_in_doorway(c.seam, c.opening, c.way), c.hit) << c.what;
  }
  plan::OpeningShape no_line = along;
  no_line.ends.reset();
  EXPECT_EQ(seam_in_doorway({{-50, 100}, {200, 100}}, no_line, job::Axis::x), std::nullopt);
}

TEST(SeamInDoorway, PointsAtTheEndsOfTheRangeSaturate) {
  // The floor's far side saturates instead of wrapping round to the other end of the range.
  constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
  const auto o = opening({0, top - 10}, {480, top - 10}, 0, -1024, 64);
  EXPECT_EQ(seam_in_doorway({{0, top - 5}, {100, top - 5}}, o, job::Axis::x),
            (plan::View{50, top - 5}));
  EXPECT_EQ(seam_in_doorway({{0, 0}, {100, 0}}, o, job::Axis::x), std::nullopt);
}

}  // namespace
}  // namespace layout
