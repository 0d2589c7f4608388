#include <gtest/gtest.h>

#include "solve/resolve.hpp"
#include "solve/room.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace solve {
namespace {

using testing::job_of;
using testing::sections_job;
using units::Length;

// A section whose origin's x numbers grow to the left.
job::Section left_section() {
  job::Section s;
  s.id = "A";
  s.origins = {job::Origin{"o", "", job::GrowsX::left, job::GrowsY::up},
               job::Origin{"p", "", job::GrowsX::right, job::GrowsY::up}};
  s.marks = {job::Mark{.id = "m1", .value = "10'0", .origin = "o", .axis = job::Axis::x},
             job::Mark{.id = "m2", .value = "12'0", .origin = "o", .axis = job::Axis::x},
             job::Mark{.id = "q", .value = "12'0", .origin = "p", .axis = job::Axis::x},
             job::Mark{.id = "m3",
                       .value = "12'0",
                       .origin = "o",
                       .axis = job::Axis::x,
                       .approx = true,
                       .filled = ""}};
  return s;
}

TEST(Resolver, FormsOfReference) {
  const job::Section s = left_section();
  const Frame frame = Frame::of(s, job::settings::Values::builtin());
  Resolver res(frame, Ctx{"A", "Hall", frame.values});
  const Target corner{std::size_t{0}};
  // The resolver keeps views of the references' texts, so they live as long as it does.
  const job::Ref p("p"), m2s(job::Ref::List{"m2"}), m2q(job::Ref::List{"m2", "q"}), m3("m3");

  EXPECT_EQ(res.resolve(corner, job::Axis::x, p), (Resolved{Length{0}, "p"}));
  EXPECT_EQ(res.resolve(corner, job::Axis::x, m2s), (Resolved{Length{2304}, "o"}));
  // Equal lengths from two start points pass here; the room solver reports the start points.
  EXPECT_EQ(res.resolve(corner, job::Axis::x, m2q), (Resolved{Length{2304}, "o"}));
  EXPECT_EQ(std::vector<std::string_view>(res.origins_used.begin(), res.origins_used.end()),
            (std::vector<std::string_view>{"o", "p"}));
  EXPECT_TRUE(res.problems.empty());

  // x grows left: a step left through a 4" wall adds, right subtracts.
  EXPECT_EQ(res.resolve(corner, job::Axis::x, job::through("m1", job::Toward::left, "4\""))->length,
            Length{1984});
  EXPECT_EQ(res.resolve(corner, job::Axis::x, job::through("m1", job::Toward::right))->length,
            Length{1856});
  EXPECT_EQ(res.resolve(corner, job::Axis::x, job::through("m1", job::Toward::right))->length,
            Length{1856});
  EXPECT_EQ(res.assumptions,
            (std::vector<Assumption>{assume::WallThickness{"m1", Length{64}, job::Axis::x}}));

  EXPECT_FALSE(res.resolve(Target{std::string_view("from")}, job::Axis::x,
                           job::Ref(job::Ref::List{"m1", "m2", "m1"})));
  EXPECT_FALSE(res.resolve(corner, job::Axis::x, job::Ref(job::Ref::List{})));
  res.closet = 1;
  EXPECT_FALSE(res.resolve(corner, job::Axis::y, job::Ref(job::Ref::List{"m2", "m1"})));
  EXPECT_EQ(
      sentences(res.problems),
      (std::vector<std::string>{
          "Hall: the door's from side doesn't meet left-right: 10'0 vs 12'0.",
          "Closet 2: Hall, corner 1: the measured numbers don't meet up-down: 12'0 vs 10'0."}));

  res.resolve(corner, job::Axis::x, m3);
  res.resolve(corner, job::Axis::x, m3);
  EXPECT_EQ(res.filled_used, std::vector<std::string_view>{"m3"});
  EXPECT_EQ(res.approx_used, std::vector<std::string_view>{"m3"});
}

TEST(Resolver, DescribeAndNames) {
  const job::Ref list(job::Ref::List{"m1", "m2"});
  EXPECT_EQ(describe(list), "[m1, m2]");
  EXPECT_EQ(describe(job::through("m3", job::Toward::left, "4\"")), "through m3 left (4\" wall)");
  EXPECT_EQ(describe(job::through(list, job::Toward::up)), "through [m1, m2] up");
  EXPECT_TRUE(names(job::Ref("m1"), "m1"));
  EXPECT_TRUE(names(job::Ref(job::Ref::List{"m2", job::Ref(job::Ref::List{"m1"})}), "m1"));
  EXPECT_FALSE(names(job::through("m1", job::Toward::left), "m1"));
  EXPECT_TRUE(uses(job::through("m1", job::Toward::left), "m1"));
  std::vector<job::Axis> found;
  const job::Section s = left_section();
  axes(job::through(job::Ref(job::Ref::List{"m1", "zz"}), job::Toward::up), Frame::of(s, {}),
       found);
  EXPECT_EQ(found, (std::vector<job::Axis>{job::Axis::y, job::Axis::x}));
}

// A room of the given width (an x mark's text) and 10'0 deep with the given openings.
job::Job with_openings(std::string_view width, std::string_view openings,
                       std::string_view more_marks = "") {
  return job_of(sections_job(fmt::format(R"({{
    "id": "A", "origins": [{{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}}],
    "marks": [{{"id": "x1", "value": "{}", "origin": "o", "axis": "x"}},
              {{"id": "y1", "value": "10'0", "origin": "o", "axis": "y"}}{}],
    "rooms": [{{"name": "Den", "corners": [{{"x": "o", "y": "o"}}, {{"x": "x1", "y": "o"}}, {{"x": "x1", "y": "y1"}}, {{"x": "o", "y": "y1"}}],
               "openings": [{}]}}]}})",
                                         width, more_marks, openings)));
}

TEST(Openings, WidthsShareTheirWall) {
  const auto room = [](const job::Job& job) {
    auto s = solve_with(job, job::settings::Values::builtin());
    EXPECT_TRUE(s) << ::testing::PrintToString(sentences(s.error()));
    return s ? s->rooms.at(0) : SolvedRoom{};
  };
  // Two untyped doors on a 5'0 wall: 2'6 each.
  SolvedRoom r = room(with_openings("5'0", R"({"wall": [0, 1]}, {"wall": [0, 1]})"));
  EXPECT_EQ(
      r.assumptions,
      (std::vector<Assumption>{
          assume::DoorWidth{0, Length{480}}, assume::DoorShrunk{0, Length{576}, Length{480}},
          assume::CarpetInto{0, Length{64}}, assume::DoorWidth{1, Length{480}},
          assume::DoorShrunk{1, Length{576}, Length{480}}, assume::CarpetInto{1, Length{64}}}));
  EXPECT_EQ(r.perimeter_less_doors, Length{2 * (960 + 1920) - 960});
  // A typed 3'0 and an untyped door on a 3'0 wall: nothing left for the untyped one.
  r = room(with_openings("3'0",
                         R"({"wall": [0, 1], "width": "3'0"}, {"wall": [0, 1], "double": true})"));
  EXPECT_EQ(r.assumptions.at(1), (Assumption{assume::DoorWidth{1, Length{0}}}));
  EXPECT_EQ(r.assumptions.at(2), (Assumption{assume::DoorShrunk{1, Length{1152}, Length{0}}}));
  // A double door and a single one share a 10'0 wall: 3'0 and 5'0 come off it.
  r = room(with_openings("10'0", R"({"wall": [1, 2]}, {"wall": [1, 2], "double": true})"));
  EXPECT_EQ(r.perimeter_less_doors, Length{2 * (1920 + 1920) - 576 - 960});
  // Two openings on one wall, only the second with an edge: both take it; flush doesn't apply.
  r = room(with_openings(
      "10'0", R"({"wall": [1, 2], "to": "vp"}, {"wall": [1, 2], "edge": "t1"})",
      R"(, {"id": "t1", "value": "10'3", "origin": "o", "axis": "x", "transition": true})"));
  EXPECT_EQ(r.doorways, (std::vector<Doorway>{{0, Length{48}}, {1, Length{48}}}));
  // An edge on the wall line is flush.
  r = room(with_openings(
      "10'0", R"({"wall": [1, 2], "edge": "t1"})",
      R"(, {"id": "t1", "value": "10'0", "origin": "o", "axis": "x", "transition": true})"));
  EXPECT_EQ(r.doorways, (std::vector<Doorway>{{0, Length{0}}}));
  // With the flush setting off, a vinyl doorway gets the doorway setting.
  job::settings::Values off;
  off.flush = false;
  const auto s = solve_with(with_openings("10'0", R"({"wall": [1, 2], "to": " VP "})"), off);
  EXPECT_EQ(s->rooms[0].assumptions.at(1), (Assumption{assume::CarpetInto{0, Length{64}}}));
}

TEST(SolveWith, WholeJobRules) {
  const auto values = job::settings::Values::builtin();
  EXPECT_EQ(solve_with(job_of(sections_job("")), values), Solved{});

  // Overrides: an empty list changes nothing; a value replaces the mark's for solving only.
  const job::Job plain = with_openings("10'0", "");
  job::Job empty = plain;
  empty.overrides = std::vector<job::Override>{};
  EXPECT_EQ(solve_with(empty, values), solve_with(plain, values));
  job::Job overridden = plain;
  overridden.overrides = std::vector<job::Override>{{"A", "x1", "11'0"}};
  EXPECT_EQ(solve_with(overridden, values)->rooms[0].outline[1], (Point{2112, 0}));
  EXPECT_EQ(overridden.sections, plain.sections);

  // A sheet finding stops everything, also sections that would solve.
  const std::string good =
      R"({"id": "A", "origins": [{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}],
      "marks": [{"id": "x1", "value": "10'0", "origin": "o", "axis": "x"}],
      "rooms": [{"name": "Den", "corners": [{"x": "o", "y": "o"}, {"x": "x1", "y": "o"}, {"x": "x1", "y": "x1"}, {"x": "o", "y": "x1"}]}]})";
  const std::string bad_room =
      R"({"id": "B", "origins": [{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}],
      "marks": [{"id": "x1", "value": "10'0", "origin": "o", "axis": "x"}, {"id": "y1", "value": "10'0", "origin": "o", "axis": "y"}],
      "rooms": [{"id": "K", "name": "Kitchen", "corners": [{"x": "o", "y": "o"}, {"x": "x1", "y": "y1"}, {"x": "x1", "y": "o"}, {"x": "o", "y": "y1"}]}],
      "flights": [{"id": "S", "at": "", "width": "48038396025285290'0", "step": "1'0", "steps": 2}]})";
  auto got = solve_with(job_of(sections_job(good + "," + bad_room)), values);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().at(0).number(), 0u);  // x1 used as a y number
  // Two failing sections: the first section's problems first, then rooms before flights.
  const std::string bad_a =
      R"({"id": "A", "origins": [{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}],
      "marks": [{"id": "x1", "value": "10'0", "origin": "o", "axis": "x"}, {"id": "y1", "value": "10'0", "origin": "o", "axis": "y"}],
      "rooms": [{"name": "Den", "corners": [{"x": "o", "y": "o"}, {"x": "x1", "y": "o"}, {"x": "o", "y": "o"}, {"x": "x1", "y": "o"}]}]})";
  got = solve_with(job_of(sections_job(bad_a + "," + bad_room)), values);
  ASSERT_FALSE(got);
  const std::vector<std::string> said = sentences(got.error());
  ASSERT_GE(said.size(), 3u);
  EXPECT_TRUE(said.front().starts_with("Den: two walls cross"));
  EXPECT_EQ(said[said.size() - 2],
            "K: two walls cross (the wall from corner 1 to 2 and the wall from corner 3 to 4).");
  EXPECT_EQ(said.back(), "S: too big to work out.");
}

TEST(SolveRoom, NosesClosetDoorsAndConnectors) {
  // A hall whose far wall stands on the stair nose; a closet wider than the door setting with an
  // odd sixteenth, its door centred with the odd one on the far side.
  const job::Job job = job_of(sections_job(R"({
    "id": "A", "origins": [{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}],
    "marks": [{"id": "x1", "value": "12'0", "origin": "o", "axis": "x"},
              {"id": "n1", "value": "10'0", "origin": "o", "axis": "y", "on": true},
              {"id": "n0", "value": "0'0", "origin": "o", "axis": "y", "on": true},
              {"id": "cx1", "value": "1'0", "origin": "o", "axis": "x"},
              {"id": "cx2", "value": "5'0 1/16", "origin": "o", "axis": "x"},
              {"id": "cy2", "value": "12'0", "origin": "o", "axis": "y"}],
    "rooms": [{"name": "Hall",
               "corners": [{"x": "o", "y": "n0"}, {"x": "x1", "y": "n0"}, {"x": "x1", "y": ["n1"]}, {"x": "o", "y": "n1"}],
               "closets": [{"wall": [2, 3], "door": {},
                            "corners": [{"x": "cx1", "y": {"through": "n1", "toward": "down"}},
                                        {"x": "cx2", "y": {"through": "n1", "toward": "down"}},
                                        {"x": "cx2", "y": "cy2"}, {"x": "cx1", "y": "cy2"}]}]}]})"));
  const auto solved = solve_with(job, job::settings::Values::builtin());
  ASSERT_TRUE(solved) << ::testing::PrintToString(sentences(solved.error()));
  const SolvedRoom& r = solved->rooms[0];
  EXPECT_EQ(r.noses,
            (std::vector<Nose>{{"n0", {0, 1}, Length{2304}}, {"n1", {2, 3}, Length{2304}}}));
  // The closet is 4'0 1/16 along the wall: a 3'0 door starting 6 1/2" + 1/32 in, truncated.
  EXPECT_EQ(
      r.closets.at(0).connector,
      (std::vector<Point>{
          {192 + 96, 1920}, {192 + 96 + 576, 1920}, {192 + 96 + 576, 1984}, {192 + 96, 1984}}));
  EXPECT_EQ(r.assumptions.at(1), (Assumption{assume::ClosetDoor{0, Length{576}, false}}));
}

}  // namespace
}  // namespace solve
