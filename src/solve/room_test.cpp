/*
 * Runs one bedroom, written as JSON, through the solver and compares the whole solved record with
 * literal figures. The marks feed the outline, both closets and the carpet edge, so changing one
 * mark can move several expected lengths, areas and sentences at once. The assumptions are then
 * turned into words with the same job, and a second solve must equal the first.
 */
#include <gtest/gtest.h>

#include "solve/room.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"
#include "solve/words.hpp"

namespace solve {
namespace {

using testing::job_of;
using testing::sections_job;
using units::Length;
using units::area::Area;

// A 12'0 by 10'0 bedroom counted from its top left corner (x right, y down), with a door closet
// behind the far wall whose door wasn't measured, a bifold closet through the right-hand wall,
// an untyped door onto vinyl and a typed door with a carpet edge mark.
constexpr std::string_view bedroom_text = R"({
  "id": "A",
  "origins": [{"id": "o", "at": "bedroom door", "grows_x": "right", "grows_y": "down"}],
  "marks": [
    {"id": "x1", "value": "12'0", "origin": "o", "axis": "x", "filled": "behind the sofa"},
    {"id": "y1", "value": "10'0", "origin": "o", "axis": "y", "approx": true},
    {"id": "cx1", "value": "0'6", "origin": "o", "axis": "x"},
    {"id": "cx2", "value": "4'6", "origin": "o", "axis": "x"},
    {"id": "cy2", "value": "12'4", "origin": "o", "axis": "y"},
    {"id": "by1", "value": "1'0", "origin": "o", "axis": "y"},
    {"id": "by2", "value": "6'0", "origin": "o", "axis": "y"},
    {"id": "bx2", "value": "14'6", "origin": "o", "axis": "x"},
    {"id": "t1", "value": "12'3", "origin": "o", "axis": "x", "transition": true}
  ],
  "rooms": [{
    "id": "BR2", "name": "Bedroom 2",
    "corners": [{"x": "o", "y": "o"}, {"x": "x1", "y": "o"}, {"x": "x1", "y": "y1"}, {"x": "o", "y": "y1"}],
    "openings": [
      {"wall": [0, 1], "to": " VP "},
      {"wall": [1, 2], "width": "2'8", "edge": "t1"}
    ],
    "closets": [
      {"wall": [2, 3], "door": {},
       "corners": [{"x": "cx1", "y": {"through": "y1", "toward": "down"}},
                   {"x": "cx2", "y": {"through": "y1", "toward": "down"}},
                   {"x": "cx2", "y": "cy2"}, {"x": "cx1", "y": "cy2"}]},
      {"wall": [1, 2], "bifold": true,
       "corners": [{"x": {"through": "x1", "toward": "right", "wall": "0'6"}, "y": "by1"},
                   {"x": "bx2", "y": "by1"}, {"x": "bx2", "y": "by2"},
                   {"x": {"through": "x1", "toward": "right", "wall": "0'6"}, "y": "by2"}]}
    ]
  }]
})";

// Lengths count 192 to a foot and 16 to an inch, so 12'0 is 2304 and the room's area is 2304 x
// 1920 = 4423680.
TEST(SolveRoom, BedroomWithClosetsAndDoorsGolden) {
  const job::Job job = job_of(sections_job(bedroom_text));
  // The built-in values supply what the sheet leaves out: the 4 inch wall, the 3'0 door and the
  // flush stop at vinyl. Changing one of them changes the golden figures.
  const auto solved = solve_with(job, job::settings::Values::builtin());
  // Stops the test here on failure, since the lines below read the solved value.
  ASSERT_TRUE(solved) << ::testing::PrintToString(sentences(solved.error()));
  ASSERT_EQ(solved->rooms.size(), 1u);
  const SolvedRoom& r = solved->rooms[0];

  // Closet 0 spans x 96 to 864, which is 768. Its unmeasured door takes 576 of that and half the
  // spare 192 goes on each side, giving 192 to 768. Opening 1 has its carpet edge at 2352 against
  // the wall at 2304, hence depth 48. Only the openings, 576 and 512, come off the perimeter; the
  // closet doors don't.
  SolvedRoom want{
      .section = "A",
      .name = "Bedroom 2",
      .id = "BR2",
      .origin = "o",
      .outline = {{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}},
      .closets = {SolvedCloset{ConnectorSize{Length{576}, Length{64}, Area{36864}},
                               {{96, 1984}, {864, 1984}, {864, 2368}, {96, 2368}},
                               {{192, 1920}, {768, 1920}, {768, 1984}, {192, 1984}},
                               Area{294912}},
                  SolvedCloset{ConnectorSize{Length{832}, Length{96}, Area{79872}},
                               {{2400, 192}, {2784, 192}, {2784, 1152}, {2400, 1152}},
                               {{2304, 256}, {2304, 1088}, {2400, 1088}, {2400, 256}},
                               Area{368640}}},
      .noses = {},
      .doorways = {{0, Length{0}}, {1, Length{48}}},
      .assumptions = {assume::WallThickness{"y1", Length{64}, job::Axis::y},
                      assume::ClosetDoor{0, Length{576}, false}, assume::DoorWidth{0, Length{576}},
                      assume::FlushAtWall{"VP", 0}, assume::FilledIn{"x1"}, assume::Estimate{"y1"}},
      .area = Area{4423680},
      .closets_area = Area{294912 + 36864 + 368640 + 79872},
      .perimeter = Length{8448},
      .perimeter_less_doors = Length{8448 - 576 - 512},
  };
  EXPECT_EQ(r, want);

  // The order follows the solving: the resolver's wall and closet door, the openings, then
  // filled-in and estimated marks. The words count closets and doors from 1 and show a mark by its
  // value, so index 0 reads as Closet 1 and y1 as 10'0.
  std::vector<std::string> said;
  for (const Assumption& a : r.assumptions) said.push_back(words::assumption_words(job, "A", a));
  EXPECT_EQ(said, (std::vector<std::string>{
                      "Wall behind 10'0: 4\" thick, assumed",
                      "Closet 1: door 3'0 wide, centred, assumed (no door numbers measured)",
                      "Door 1: 3'0 wide, assumed (no width measured)",
                      "Door 1 (VP): carpet stops flush at the wall (one number on that wall)",
                      "12'0 filled in by you, not measured: behind the sofa",
                      "10'0 is an estimate (ISH): check it on site",
                  }));
  // Solving is a pure function of its inputs.
  EXPECT_EQ(solve_with(job, job::settings::Values::builtin()), solved);
}

}  // namespace
}  // namespace solve
