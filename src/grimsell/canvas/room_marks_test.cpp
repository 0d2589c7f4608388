// The "Subfloor" tags: where one goes in a room (the first free candidate nearest the top-left,
// inside the outline, clear of its walls and 4 clear of what is taken), which rooms get one,
// and the tags painted for a row of rooms; the compass rose's points.
#include "grimsell/canvas/room_marks.hpp"
#include "grimsell/canvas/compass.hpp"
#include "grimsell/canvas/painting_test_util.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"
#include "job/job.hpp"
#include "plan/details.hpp"
#include "plan/merge.hpp"
#include "plan/plan.hpp"
#include "plan/stairs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

std::vector<ui::Vec> room_marks_test_rect(float x, float y, float w, float h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

TEST(MarkSpot, FirstFreeCandidateNearestTheTopLeft) {
  // A rectangle with its top-left corner cut away (an L): the corners inside the notch and the
  // candidates whose grown box meets the inner walls are passed over; of the two at the next
  // distance the upper row wins.
  const std::vector<ui::Vec> notched{{30, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 30}, {30, 30}};
  const std::vector<ScreenBox> lock{{10, 10, 22, 25}};
  const struct {
    const char* name;
    std::vector<ui::Vec> outline;
    std::vector<ScreenBox> taken;
    float w, h;
    std::optional<ScreenBox> want;
  } cases[] = {
      {"empty room: 8 in from the top-left",
       room_marks_test_rect(0, 0, 100, 60),
       {},
       50,
       20,
       ScreenBox{8, 8, 58, 28}},
      {"L-shaped room", notched, {}, 18, 18, ScreenBox{38, 8, 56, 26}},
      // The candidate 26 from the left would touch the lock box grown by 4: touching meets.
      {"beside a lock box", room_marks_test_rect(0, 0, 100, 60), lock, 18, 18,
       ScreenBox{32, 8, 50, 26}},
      {"lock box below the first row",
       room_marks_test_rect(0, 0, 100, 60),
       {{0, 40, 100, 60}},
       18,
       18,
       ScreenBox{8, 8, 26, 26}},
      {"30 by 30 holds a compact tag",
       room_marks_test_rect(5, 7, 30, 30),
       {},
       18,
       18,
       ScreenBox{13, 15, 31, 33}},
      {"29 wide has no candidate", room_marks_test_rect(5, 7, 29, 30), {}, 18, 18, std::nullopt},
      {"29 high has no candidate", room_marks_test_rect(5, 7, 30, 29), {}, 18, 18, std::nullopt},
      {"26 by 26 has none either", room_marks_test_rect(0, 0, 26, 26), {}, 18, 18, std::nullopt},
      {"taken all over",
       room_marks_test_rect(0, 0, 100, 60),
       {{-5, -5, 105, 65}},
       18,
       18,
       std::nullopt},
      {"no outline", {}, {}, 18, 18, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mark_spot(c.outline, c.taken, c.w, c.h), c.want);
  }
}

// A room that is only a rectangle of plan points.
plan::RoomShape room_marks_test_room(std::string id, std::int64_t x, std::int64_t w) {
  plan::RoomShape r;
  r.id = std::move(id);
  r.outline = {{x, 0}, {x + w, 0}, {x + w, 100}, {x, 100}};
  return r;
}

void room_marks_test_problem(job::Job& job, std::string_view room) {
  job::details::RoomDetails details;
  details.subfloor_problems.push_back({job::subfloor::ProblemKind::cracks, {}, {}});
  plan::details::put_details(job, room, details);
}

TEST(RoomsWithProblems, MergedRoomsSpeakForTheirPartsAndStairsNeverDo) {
  job::Job job;
  job.merges = std::vector<job::Merge>{{"M1", "Den", {"B", "C"}, {}}};
  std::vector<plan::Group> groups(2);
  groups[0].rooms = {room_marks_test_room("A", 0, 50), room_marks_test_room("B", 50, 50),
                     room_marks_test_room("S", 100, 50), room_marks_test_room("Q", 150, 50)};
  groups[0].rooms[2].flight = plan::stairs::FlightShape{};
  groups[1].rooms = {room_marks_test_room("M1", 0, 100), room_marks_test_room("Z", 200, 50)};
  groups[1].rooms[0].merged = plan::merge::Merged{};
  for (const char* id : {"Z", "A", "B", "S", "M1"}) room_marks_test_problem(job, id);
  std::vector<std::string> ids;
  for (const plan::RoomShape* r : rooms_with_problems(groups, job)) ids.push_back(r->id);
  EXPECT_EQ(ids, (std::vector<std::string>{"A", "M1", "Z"}));
}

// A pen whose screen points are the plan's points, over a frame with the look's fonts.
struct RoomMarksPainting : test_painting::PaintFrame {
  std::vector<ui::Drawn> drawn;
  RoomMarksPainting() { ui::recorder = &drawn; }
  ~RoomMarksPainting() override { ui::recorder = nullptr; }
  Pen pen(ImDrawList& list) {
    Camera c;
    c.scale = 1.0f;
    return Pen{c, list, look, look.light, installed.fonts, ui::Zoom{}, {{0, 0}, {800, 600}}};
  }
};

TEST_F(RoomMarksPainting, WideWhereItFitsCompactWhereNotAndClearOfLockSigns) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  const float wide = std::round(
      ui::measure(installed.fonts,
                  app::theme::Font::job(look.type_ramp.small, "Subfloor", look.light.warn_ink),
                  ui::Zoom{})
          .x +
      28.0f);
  ASSERT_LT(wide + 40.0f, 200.0f);
  job::Job job;
  std::vector<plan::Group> groups(1);
  groups[0].rooms = {room_marks_test_room("Locked", 0, 200), room_marks_test_room("Next", 200, 200),
                     room_marks_test_room("Narrow", 400, 30),
                     room_marks_test_room("Narrower", 430, 29),
                     room_marks_test_room("Quiet", 500, 200)};
  groups[0].rooms[0].locked = true;
  for (const char* id : {"Locked", "Next", "Narrow", "Narrower"}) room_marks_test_problem(job, id);
  // A label already over the next room's top-left corner.
  const std::vector<ScreenBox> labels{{200, 0, 260, 40}};
  const std::vector<ScreenBox> tags = paint_marks(p, groups, job, labels);
  ImGui::EndFrame();
  ASSERT_EQ(tags.size(), 3u);
  const auto near = [](const ScreenBox& a, const ScreenBox& b) {
    return std::abs(a.min_x - b.min_x) < 0.01f && std::abs(a.min_y - b.min_y) < 0.01f &&
           std::abs(a.max_x - b.max_x) < 0.5f && std::abs(a.max_y - b.max_y) < 0.01f;
  };
  // The lock sign's place (10..22 by 10..25) pushes the tag to the first column clear of it by
  // more than 4; the label pushes the next room's tag down below it.
  EXPECT_PRED2(near, tags[0], (ScreenBox{32, 8, 32 + wide, 28}));
  EXPECT_GT(tags[1].min_y, 44.0f);
  EXPECT_GE(tags[1].min_x, 208.0f);
  EXPECT_PRED2(near, tags[2], (ScreenBox{408, 8, 426, 26}));
  EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                          [](const ui::Drawn& d) { return d.label == "Subfloor"; }),
            3);
}

TEST(CompassPoints, NeedleAndLettersTurnWithNorth) {
  // Centre (100, 100), radius 100: the tips 78 out, the base corners 22 out, the letters 109 out.
  const struct {
    int north;
    ui::Vec tip, base, n, e;
  } cases[] = {
      {0, {100, 22}, {122, 100}, {100, -9}, {209, 100}},
      {90, {178, 100}, {100, 122}, {209, 100}, {100, 209}},  // N to the right, E below
      {180, {100, 178}, {78, 100}, {100, 209}, {-9, 100}},
      {-90, {22, 100}, {100, 78}, {-9, 100}, {100, -9}},
  };
  const auto at = [](ui::Vec a, ui::Vec b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.north);
    const CompassPoints p = compass_points({100, 100}, 100.0f, job::North::of(c.north));
    EXPECT_PRED2(at, p.north_tip, c.tip);
    EXPECT_PRED2(at, p.south_tip, (ui::Vec{200 - c.tip.x, 200 - c.tip.y}));
    EXPECT_PRED2(at, p.base[0], c.base);
    EXPECT_PRED2(at, p.base[1], (ui::Vec{200 - c.base.x, 200 - c.base.y}));
    EXPECT_PRED2(at, p.letters[0], c.n);
    EXPECT_PRED2(at, p.letters[1], c.e);
    EXPECT_PRED2(at, p.letters[2], (ui::Vec{200 - c.n.x, 200 - c.n.y}));
    EXPECT_PRED2(at, p.letters[3], (ui::Vec{200 - c.e.x, 200 - c.e.y}));
  }
}

}  // namespace
}  // namespace grimsell
