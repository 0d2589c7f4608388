/*
 * Drives the wall-by-wall model against a single room, Hall, and then hands finished outlines to
 * the editor. The first tests cover starts, single walls, wording, closing and changed walls, with
 * positions worked out from Hall's outer faces at -72 and 392. The last ones draw rooms beside D1
 * and look at which walls the job records as open. Refusals are compared as whole sentences, so a
 * change of wording in the model fails here too.
 */
#include "plan/edit/by_wall.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/test_util.hpp"

namespace {

namespace w = plan::walls_;
using units::Length;
using w::Point;
using w::WallPut;
using Kind = w::WallPut::Kind;
using plan::testing::frame_box;

constexpr const char* kNoLength = "A wall needs a length: type one, or point farther.";
constexpr const char* kTooFar = "That wall runs over 1000'0 from the start: no room runs that far.";
constexpr const char* kCrosses =
    "That wall crosses or runs back over another: a room's walls never do.";
constexpr const char* kTooFew = "Draw two walls or more first: then C closes the room.";

// Hall's floor is the box 0..320 on both axes; with its 4 1/2 inch walls it stands on -72..392.
std::vector<w::Other> by_wall_hall(std::int64_t wall = 72) {
  // A thickness of 72 sixteenths is 4 1/2 inches. With 0 the outer face falls on the floor's own
  // edge.
  return w::others(plan::testing::one_group({frame_box("Hall", 0, 0, 320, 320)}), Length{wall});
}

w::Walls tool(Point start, std::int64_t wall = 72) {
  auto t = w::Walls::among(start, by_wall_hall(wall));
  // The streamed t.error() is evaluated only when the check fails, so it is never read from a good
  // result. EXPECT is used because ASSERT can't return from a function that has a value to give.
  EXPECT_TRUE(t.has_value()) << t.error();
  return t ? *std::move(t) : w::Walls{};
}

WallPut refusal(std::string words) { return WallPut{Kind::Refusal, std::move(words), {}}; }
// Equality compares every field, so a case with no stop must pass 0, 0: the model leaves the stop
// run at its default then.
WallPut runs_into(bool can_stop, std::int64_t dx, std::int64_t dy) {
  return WallPut{
      Kind::RunsInto, {}, w::RunInto{can_stop, {Length{dx}, Length{dy}}, "Hall", Length{72}}};
}
const WallPut kPut{Kind::Put, {}, {}};
const WallPut kClosed{Kind::Closed, {}, {}};

// Heights 100, 330 and 392 are on the floor, 10 into the top wall and exactly on its outer face.
// Only the face is a start, and with no thickness the advice changes from "past its wall" to "on
// its wall".
TEST(ByWallStart, InsideARoomOrItsWallIsRefusedItsOuterFaceIsAStart) {
  EXPECT_EQ(w::Walls::among({100, 100}, by_wall_hall()).error(),
            "That's inside Hall. Start past its wall, or outside it.");
  EXPECT_EQ(w::Walls::among({100, 100}, by_wall_hall(0)).error(),
            "That's inside Hall. Start on its wall, or outside it.");
  EXPECT_EQ(w::Walls::among({100, 330}, by_wall_hall()).error(),
            "That's in Hall's wall (4 1/2\"). Start past it, or outside it.");
  const auto on_face = w::Walls::among({100, 392}, by_wall_hall());
  ASSERT_TRUE(on_face.has_value());
  EXPECT_EQ(on_face->corners, (std::vector<Point>{{100, 392}}));
}

struct PutCase {
  const char* name;
  Point start;
  std::vector<std::pair<std::int64_t, std::int64_t>> before;  // walls put first, each Put
  std::pair<std::int64_t, std::int64_t> wall;
  WallPut want;
  std::size_t corners;  // after the last put
};

// Reach is counted from the start and not per wall: 100000 and then 92000 to the left make 192000,
// exactly 1000 feet, and one sixteenth more is refused. In the crossing case the last wall climbs
// from 100 below the first wall to 100 above it.
TEST(ByWallPut, EachWallIsCheckedAsItIsPutDown) {
  // Hall's left outer face is at x = -72, so from x = -200 it is 128 away. A run of 400 across can
  // stop there; one of 300 across and 1 up is at 128/300 of a sixteenth in height by then, so it
  // has no stop. A start on the face has no room for a stop either. Running along a face or ending
  // on it isn't entering.
  const PutCase cases[] = {
      {"no length", {-5000, 0}, {}, {0, 0}, refusal(kNoLength), 1},
      {"exactly 1000 feet on an axis", {-5000, 0}, {{-100000, 0}}, {-92000, 0}, kPut, 3},
      {"a sixteenth more, counted from the start",
       {-5000, 0},
       {{-100000, 0}},
       {-92001, 0},
       refusal(kTooFar),
       2},
      {"down is per axis too", {-5000, 0}, {}, {0, 192001}, refusal(kTooFar), 1},
      {"crossing an earlier wall",
       {-5000, 0},
       {{100, 0}, {0, 100}, {-50, 0}},
       {0, -200},
       refusal(kCrosses),
       4},
      {"doubling back", {-5000, 0}, {{100, 0}}, {-50, 0}, refusal(kCrosses), 2},
      {"ending on the start with two corners",
       {-5000, 0},
       {{100, 0}},
       {-100, 0},
       refusal(kTooFew),
       2},
      {"ending on the start with three corners",
       {-5000, 0},
       {{100, 0}, {0, 100}},
       {-100, -100},
       kClosed,
       3},
      {"into a room on a whole sixteenth", {-200, 100}, {}, {400, 0}, runs_into(true, 128, 0), 1},
      {"into a room between sixteenths", {-200, 100}, {}, {300, -1}, runs_into(false, 0, 0), 1},
      {"from its face into it", {-72, 100}, {}, {100, 0}, runs_into(false, 0, 0), 1},
      {"along its outer face", {-200, 392}, {}, {1000, 0}, kPut, 2},
      {"ending on its outer face", {-200, 100}, {}, {128, 0}, kPut, 2},
  };
  for (const PutCase& c : cases) {
    w::Walls t = tool(c.start);
    // The walls before must all go down plainly, or the case would test some other state; a
    // failure here ends the whole test.
    for (const auto& [dx, dy] : c.before) ASSERT_EQ(t.put(Length{dx}, Length{dy}), kPut) << c.name;
    EXPECT_EQ(t.put(Length{c.wall.first}, Length{c.wall.second}), c.want) << c.name;
    // The count shows that refusals, RunsInto and Closed leave the corners alone.
    EXPECT_EQ(t.corners.size(), c.corners) << c.name;
  }
}

// The stop run is 128 across, which takes the corner from -200 to -72. Putting it must succeed, as
// a wall may end on the outer face.
TEST(ByWallPut, StoppingAtTheRoomPutsTheStopRun) {
  w::Walls t = tool({-200, 100});
  const WallPut into = t.put(Length{400}, Length{0});
  ASSERT_EQ(into.kind, Kind::RunsInto);
  EXPECT_EQ(t.put(into.into.stop.dx, into.into.stop.dy), kPut);
  EXPECT_EQ(t.corners.back(), (Point{-72, 100}));
}

// Walls are counted from 0 in the call and from 1 in the sentence, so 2 reads as wall 3.
// short_words drops the sign, so -48 is 3 inches short just as 48 is, and gives nothing when both
// steps are 0.
TEST(ByWallWords, RunsIntoAndFixes) {
  EXPECT_EQ(w::into_words("Hall", Length{72}, true),
            "That runs into Hall's wall (4 1/2\"). Stop against it?");
  EXPECT_EQ(w::into_words("Hall", Length{0}, true), "That runs into Hall. Stop at its wall?");
  EXPECT_EQ(w::into_words("Hall", Length{72}, false),
            "That runs into Hall's wall (4 1/2\"). Rooms never overlap.");
  EXPECT_EQ(w::fix_into_words(2, "Hall", Length{0}),
            "Then wall 3 runs into Hall. Rooms never overlap.");
  EXPECT_EQ(w::short_words(Length{0}, Length{0}), "");
  EXPECT_EQ(w::short_words(Length{-48}, Length{-192}), "3\" short across, 1'0 short down");
  EXPECT_EQ(w::short_words(Length{0}, Length{48}), "3\" short down");
}

// Steps of 576 and 768 make a 3-4-5 triangle, so the length is 960, or 5 feet. A length of 7
// rounds down to 0 and 8 up to a full inch, and the two least values give a length past the range,
// which is capped at most.
TEST(ByWallWords, RunsAndShownLengths) {
  const std::pair<w::Run, const char*> words[] = {
      {{Length{-2304}, Length{0}}, "Left 12'0"},
      {{Length{192}, Length{0}}, "Right 1'0"},
      {{Length{0}, Length{-192}}, "Up 1'0"},
      {{Length{0}, Length{192}}, "Down 1'0"},
      {{Length{576}, Length{768}}, "3'0 right, 4'0 down"},
      {{Length{-576}, Length{-768}}, "3'0 left, 4'0 up"},
  };
  for (const auto& [run, want] : words) EXPECT_EQ(run.words(), want);
  const std::pair<w::Run, std::int64_t> lengths[] = {
      {{Length{576}, Length{768}}, 960},
      {{Length{7}, Length{0}}, 0},
      {{Length{8}, Length{0}}, 16},
      {{Length{geom::exact::least}, Length{geom::exact::least}}, geom::exact::most},
  };
  for (const auto& [run, want] : lengths) EXPECT_EQ(run.shown_len(), Length{want});
}

// Walls from (0, -1000), well clear of Hall: the moves, in (dx, dy) with dy downward.
w::Walls by_wall_drawn(const std::vector<std::pair<std::int64_t, std::int64_t>>& moves,
                       Point start = {0, -1000}) {
  w::Walls t = tool(start);
  // Each move must answer Put, so the moves never include the wall that ends on the start; that
  // one would answer Closed.
  for (const auto& [dx, dy] : moves) EXPECT_EQ(t.put(Length{dx}, Length{dy}), kPut);
  return t;
}

TEST(ByWallClose, ClosingSquareOffOrTooFew) {
  using CK = w::ClosingRun::Kind;
  EXPECT_EQ(by_wall_drawn({{100, 0}}).closing(), w::ClosingRun{});
  EXPECT_EQ(by_wall_drawn({{100, 0}}).close(), kTooFew);
  EXPECT_EQ(by_wall_drawn({{100, 0}}).close_with_one_more(), kTooFew);
  // The last corner is at (0, -1100), 100 below the start, so the closing run is 100 up, which is
  // -100 in dy.
  const w::Walls square = by_wall_drawn({{100, 0}, {0, 100}, {-100, 0}});
  EXPECT_EQ(square.closing(), (w::ClosingRun{CK::Square, Length{0}, Length{-100}}));
  EXPECT_EQ(square.close(), std::nullopt);
  // Square but carrying on the last wall, or the first: Off, though short.
  const w::Walls on_last = by_wall_drawn({{100, 0}, {0, 100}, {-100, 0}, {0, -50}});
  EXPECT_EQ(on_last.closing(), (w::ClosingRun{CK::Off, Length{0}, Length{-50}}));
  EXPECT_EQ(on_last.close(),
            "The last corner isn't on the start: 3 1/8\" short down. Fix a wall, or close with one "
            "more wall.");
  // The outline ends at (0, -950), above the start. The closing wall would come down 50 and carry
  // straight on into the first wall, which also goes down.
  const w::Walls on_first = by_wall_drawn({{0, 50}, {100, 0}, {0, -100}, {-100, 0}});
  EXPECT_EQ(on_first.closing().kind, CK::Off);
  // From (50, -1100) the way back is 50 left and 100 up. An angled wall is never Square, yet
  // close_with_one_more accepts it.
  const w::Walls angled = by_wall_drawn({{100, 0}, {0, 100}, {-50, 0}});
  EXPECT_EQ(angled.closing(), (w::ClosingRun{CK::Off, Length{-50}, Length{-100}}));
  EXPECT_EQ(angled.close_with_one_more(), std::nullopt);
  // The last corner lies past wall 2, so the wall back to the start would cross it.
  const w::Walls crossed =
      by_wall_drawn({{100, 0}, {0, -100}, {100, 0}, {0, 200}, {-50, 0}, {0, -150}}, {0, -2000});
  EXPECT_EQ(
      crossed.close_with_one_more(),
      "Closing here would cross or run back over another wall. Fix a wall, or take one back.");
}

TEST(ByWallClose, TheClosingWallAndTheOutlineMustKeepClearOfRooms) {
  // Around Hall's top: the closing wall from (600, 200) back to (-200, 200) runs through it.
  const w::Walls through = by_wall_drawn({{0, -400}, {800, 0}, {0, 400}}, {-200, 200});
  EXPECT_EQ(through.close(), "That runs into Hall's wall (4 1/2\"). Rooms never overlap.");
  w::Walls put_through = through;
  EXPECT_EQ(put_through.put(Length{-800}, Length{0}).kind, Kind::RunsInto);
  // All round Hall: no wall enters it, but the room would cover it.
  const w::Walls around = by_wall_drawn({{0, -800}, {800, 0}, {0, 800}}, {-200, -200});
  EXPECT_EQ(around.close(), "That room would cover Hall. Rooms never overlap.");
  w::Walls put_around = around;
  EXPECT_EQ(put_around.put(Length{-800}, Length{0}),
            refusal("That room would cover Hall. Rooms never overlap."));
}

// The corners are (500, 100), (600, 100), (600, 200) and (450, 200), with Hall's right outer face
// at 392. Turning the first wall to -20 takes the end of the last one to 330, past that face.
TEST(ByWallSetRun, ChangedWallsAreLaidOutAgainFromTheStart) {
  w::Walls t = by_wall_drawn({{100, 0}, {0, -100}, {-150, 0}}, {500, 100});
  const w::Walls before = t;
  EXPECT_EQ(t.set_run(3, Length{1}, Length{0}), refusal("There's no such wall."));
  EXPECT_EQ(t.set_run(0, Length{0}, Length{0}), refusal(kNoLength));
  EXPECT_EQ(t.set_run(0, Length{192001}, Length{0}), refusal(kTooFar));
  // The first wall now runs left: the last wall moves with it into Hall.
  EXPECT_EQ(t.set_run(0, Length{-20}, Length{0}),
            refusal("Then wall 3 runs into Hall's wall (4 1/2\"). Rooms never overlap."));
  EXPECT_EQ(t.corners, before.corners);
  // Three refusals came before this, and the first wall is still 100 long: the end is 500 + 100 -
  // 50 = 550.
  EXPECT_EQ(t.set_run(2, Length{-50}, Length{0}), kPut);
  EXPECT_EQ(t.corners.back(), (Point{550, 200}));

  w::Walls open = by_wall_drawn({{100, 0}, {0, 100}, {-100, 0}, {0, -50}});
  // Lengthening the last wall from 50 to 100 lands it on the start. The repeated start is dropped,
  // so five corners become four and only three runs remain.
  EXPECT_EQ(open.set_run(3, Length{0}, Length{-100}), kClosed);
  EXPECT_EQ(open.corners, (std::vector<Point>{{0, -1000}, {100, -1000}, {100, -1100}, {0, -1100}}));
  EXPECT_EQ(open.runs().size(), 3u);
}

TEST(ByWallTool, WallIsTheThickestOfTheOthers) {
  EXPECT_EQ(tool({-500, 0}).wall(), Length{72});
  EXPECT_EQ(tool({-500, 0}, 0).wall(), Length{0});
  EXPECT_EQ(w::Walls::among({0, 0}, {})->wall(), Length{0});
}

// ---- Writing the room ---------------------------------------------------------------------------

plan::Editor empty_editor() { return plan::testing::open(job::Job{}); }

// Walls drawn in `e`'s frame from the plan point `start` along the moves, with walls `wall` thick.
w::Walls walls_in(const plan::Editor& e, plan::View start, std::int64_t wall,
                  const std::vector<std::pair<std::int64_t, std::int64_t>>& moves) {
  // The start is given in plan coordinates and turned into the drawing frame first, while the
  // moves need no turning, as their dy already counts down.
  auto t = w::Walls::among(w::to_frame(e.plan, start), w::others(e.plan, Length{wall}));
  EXPECT_TRUE(t.has_value());
  for (const auto& [dx, dy] : moves) EXPECT_EQ(t->put(Length{dx}, Length{dy}), kPut);
  return *t;
}

TEST(DrawWalls, WallsWithoutThicknessAreOpenToTheRoomsTheyRunAlong) {
  plan::Editor e = empty_editor();
  // The plan's own walls do have a thickness, so the zero that matters below is the one given to
  // the tool.
  ASSERT_GT(e.plan.wall.v, 0);
  ASSERT_EQ(e.draw_shape({{0, 0}, {192, 0}, {192, 192}, {0, 192}}, std::nullopt), "D1");
  const std::size_t steps = e.undo_steps.size();
  // Beside D1 on the right, sharing its right side along half of it.
  const w::Walls beside = walls_in(e, {192, 96}, 0, {{192, 0}, {0, 192}, {-192, 0}});
  ASSERT_EQ(beside.close(), std::nullopt);
  ASSERT_EQ(e.draw_walls(beside), "D2");
  // Drawing the room and opening its wall make one step, so a single undo removes both.
  EXPECT_EQ(e.undo_steps.size(), steps + 1);
  EXPECT_EQ(e.undo_steps.back().name, "draw Room 2");
  const job::DrawnRoom& d2 = (*e.job.drawn)[*e.job.drawn_index("D2")];
  ASSERT_TRUE(d2.open.has_value());
  ASSERT_EQ(d2.open->size(), 1u);
  EXPECT_EQ(d2.open->front().room, "D1");
  EXPECT_TRUE(e.undo());
  EXPECT_FALSE(e.job.drawn_index("D2"));
}

TEST(DrawWalls, NoOpenWallsWithThicknessOrAtACornerOnly) {
  plan::Editor e = empty_editor();
  ASSERT_EQ(e.draw_shape({{0, 0}, {192, 0}, {192, 192}, {0, 192}}, std::nullopt), "D1");
  // Copied before the second room is drawn, so both halves start from D1 alone and both new rooms
  // are named D2.
  plan::Editor thick = e;
  // Starting at 264 leaves exactly 72, one wall thickness, between the new room and D1's side at
  // 192.
  const w::Walls apart = walls_in(thick, {264, 0}, 72, {{192, 0}, {0, 192}, {-192, 0}});
  ASSERT_EQ(thick.draw_walls(apart), "D2");
  EXPECT_FALSE((*thick.job.drawn)[*thick.job.drawn_index("D2")].open.has_value());
  // The rooms touch at the single point (192, 192), which gives no length of wall to open.
  const w::Walls corner = walls_in(e, {192, 192}, 0, {{192, 0}, {0, 192}, {-192, 0}});
  ASSERT_EQ(e.draw_walls(corner), "D2");
  EXPECT_FALSE((*e.job.drawn)[*e.job.drawn_index("D2")].open.has_value());
}

}  // namespace
