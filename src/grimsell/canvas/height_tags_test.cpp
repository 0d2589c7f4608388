// Height tags: which doors get one and in what order, the ring of fallback offsets, the two tests
// the search stands on, and the grades the search gives on small screen fixtures (a 200-point
// room with a door on its left wall, a room too small for any tag, a screen full of words).
#include "grimsell/canvas/height_tags.hpp"

#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace grimsell {
namespace {

using ui::Vec;

// A square room 200 points across with a door 40 points wide on its left wall, facing in.
HeightTag height_tags_square() {
  HeightTag tag;
  tag.outline = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
  tag.at = {0, 100};
  tag.ends = {{0, 80}, {0, 120}};
  tag.toward = {1, 0};
  return tag;
}

TEST(HeightRing, ShortestFirstInTheOrderMadeAndBuiltOnce) {
  const std::vector<Vec>& ring = height_ring();
  EXPECT_EQ(&ring, &height_ring());
  ASSERT_GE(ring.size(), 5u);
  EXPECT_EQ(ring[0], (Vec{0, 0}));
  // The four at 6 points: i runs outer, j inner.
  EXPECT_EQ(ring[1], (Vec{-6, 0}));
  EXPECT_EQ(ring[2], (Vec{0, -6}));
  EXPECT_EQ(ring[3], (Vec{0, 6}));
  EXPECT_EQ(ring[4], (Vec{6, 0}));
  std::size_t count = 0;
  int longest = 0;
  for (int i = -26; i <= 26; ++i)
    for (int j = -26; j <= 26; ++j)
      if (36 * (i * i + j * j) <= 160 * 160) {
        ++count;
        longest = std::max(longest, 36 * (i * i + j * j));
      }
  EXPECT_EQ(ring.size(), count);
  for (std::size_t k = 1; k < ring.size(); ++k) {
    const float a = ring[k - 1].x * ring[k - 1].x + ring[k - 1].y * ring[k - 1].y;
    const float b = ring[k].x * ring[k].x + ring[k].y * ring[k].y;
    ASSERT_LE(a, b) << k;
    if (a == b) {
      ASSERT_TRUE(ring[k - 1].x < ring[k].x || ring[k - 1].y < ring[k].y) << k;
    }
  }
  EXPECT_EQ(ring.back().x * ring.back().x + ring.back().y * ring.back().y,
            static_cast<float>(longest));
}

TEST(ReadsAsItsOwn, NoOtherAnchorWithinSixPointsOfAsNear) {
  const ScreenBox box{10, 10, 30, 20};
  const Vec anchor{0, 15};  // 10 points from the box
  const struct {
    const char* name;
    std::vector<Vec> others;
    bool own;
  } cases[] = {
      {"no other anchors", {}, true},
      {"one within 4 points of its own counts as its own", {{2, 15}}, true},
      {"one 20 points off", {{50, 15}}, true},
      {"one exactly 6 points further", {{46, 15}}, true},
      {"one 5 points further", {{45, 15}}, false},
      {"one inside the box", {{20, 15}}, false},
  };
  for (const auto& c : cases) {
    std::vector<Vec> anchors = c.others;
    anchors.push_back(anchor);
    EXPECT_EQ(reads_as_its_own(box, anchors, anchor), c.own) << c.name;
  }
}

TEST(HeightLeaderEnds, OnlyWhenAwayFromTheDoorOrPastItsEnds) {
  const HeightTag tag = height_tags_square();
  const std::vector<Vec> alone{tag.at};
  using Line = std::optional<std::pair<Vec, Vec>>;
  const struct {
    const char* name;
    ScreenBox box;
    std::vector<Vec> anchors;
    Line leader;
  } cases[] = {
      {"beside the door's span", {8, 92, 48, 108}, alone, {}},
      {"more than 22 points off", {8, 130, 48, 146}, alone, Line{{{8, 130}, {0, 100}}}},
      {"near but past the door's end", {2, 121, 42, 137}, alone, Line{{{2, 121}, {0, 100}}}},
      {"beside it but nearer another door",
       {8, 92, 48, 108},
       {tag.at, {50, 100}},
       Line{{{8, 100}, {0, 100}}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(height_leader_ends(c.box, tag, c.anchors), c.leader) << c.name;
  HeightTag point = tag;
  point.ends = {{0, 100}, {0, 100.5f}};
  EXPECT_EQ(height_leader_ends({2, 121, 42, 137}, point, alone), Line{}) << "a door under a point";
}

void height_tags_near(const ScreenBox& got, const ScreenBox& want, const char* name) {
  EXPECT_NEAR(got.min_x, want.min_x, 1e-3) << name;
  EXPECT_NEAR(got.min_y, want.min_y, 1e-3) << name;
  EXPECT_NEAR(got.max_x, want.max_x, 1e-3) << name;
  EXPECT_NEAR(got.max_y, want.max_y, 1e-3) << name;
}

// Each tag's leader among the doors' middles near its box across, against among all of them: boxes
// beside their door and up to 22 points off it, middles crowding the box, on its edges and up to
// 32 points off it across, a box with no size the middles can be sorted against.
TEST(HeightLeaderEnds, TheMiddlesNearTheBoxGiveTheLeaderAllGive) {
  std::mt19937 random(11);
  const auto between = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  HeightTag tag = height_tags_square();
  int led = 0, none = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<Vec> anchors{tag.at};
    for (int i = 0; i < round % 4; ++i) anchors.push_back({between(-80, 120), between(40, 160)});
    const float x = between(-10, 40), y = between(70, 110);
    ScreenBox box{x, y, x + between(10, 50), y + 16};
    if (round % 50 == 0) box.max_x = std::nanf("");
    for (const float off : {28.0f, 30.0f, 32.0f}) {
      anchors.push_back({box.min_x - off, y + 8});
      anchors.push_back({box.max_x + off, y + 8});
    }
    if (round % 3 == 0) {
      // A box 14 to 22 points off its door, so that a middle 20 to 28 points beyond it counts.
      box = {between(14, 22), y, 0, y + 16};
      box.max_x = box.min_x + between(10, 40);
      anchors.push_back({box.max_x + between(20, 28), y + 8});
    }
    if (round % 3 == 1) anchors.push_back({box.max_x, box.max_y});
    const LeaderAnchors near(anchors);
    const auto all = height_leader_ends(box, tag, anchors);
    ASSERT_EQ(height_leader_ends(box, tag, near.near(box)), all) << round;
    ++(all ? led : none);
  }
  // Both answers come up, so the middles near the box were asked.
  EXPECT_GT(led, 0);
  EXPECT_GT(none, 0);
}

TEST(TagSearch, GradesOnSmallFixtures) {
  const HeightTag square = height_tags_square();
  HeightTag tiny = square;
  tiny.outline = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  tiny.at = {0, 10};
  tiny.ends = {{0, 5}, {0, 15}};
  const std::vector<ScreenBox> none;
  const struct {
    const char* name;
    const HeightTag& tag;
    bool outside;
    std::vector<ScreenBox> obstacles;
    TagPlace want;
  } cases[] = {
      {"the first spot in a clear room", square, false, none, {{8, 92, 48, 108}, 0, true}},
      // Straight ahead and 0.7 across either way come within 3 points of the word; 1.4 across
      // (22.4 points down) is clear.
      {"a word over the first spots",
       square,
       false,
       {{10, 90, 50, 110}},
       {{8, 114.4f, 48, 130.4f}, 0, true}},
      // Nothing fits inside; the nearest ring spot off the walls is 18 points right.
      {"a level door's tag outside a tiny room", tiny, true, none, {{26, 2, 66, 18}, 2, false}},
      {"a step's tag may not go outside", tiny, false, none, {{8, 2, 48, 18}, 4, false}},
      {"words everywhere", square, true, {{-1000, -1000, 1000, 1000}}, {{8, 92, 48, 108}, 6, true}},
  };
  for (const auto& c : cases) {
    const std::vector<Vec> anchors{c.tag.at};
    const TagPlace got = tag_search(c.tag, c.outside, c.obstacles, anchors, 40, 16);
    EXPECT_EQ(got.grade, c.want.grade) << c.name;
    EXPECT_EQ(got.inside, c.want.inside) << c.name;
    height_tags_near(got.box, c.want.box, c.name);
  }
}

TEST(TagSearch, ReadsAsItsOwnDoorsBesideAnother) {
  // A second door's middle 60 points in, straight ahead: every first-pass spot is nearly as near
  // it; the ring's first spot that reads as its own is 6 points nearer the wall.
  const HeightTag square = height_tags_square();
  const std::vector<Vec> anchors{square.at, {60, 100}};
  const TagPlace got = tag_search(square, false, {}, anchors, 40, 16);
  EXPECT_EQ(got, (TagPlace{{2, 92, 42, 108}, 0, true}));
  EXPECT_TRUE(reads_as_its_own(got.box, anchors, square.at));
}

// The search against the plain one that marks crowded offsets cell by cell, tag after tag placed
// among the same obstacles the way a frame places them: words scattered and overlapping, boxes
// on the 6-point steps the ring moves by (touching a spot's 3-point margin exactly), boxes on the
// crowd's 3-point cells' edges, boxes far larger than the ring, none at all, a crowd of small
// words. The search is also given the obstacles' cell marks, all of them or every other one,
// placed after the screen's corner or across it.
TEST(TagSearch, SameSpotsAsMarkingCellByCell) {
  const HeightTag square = height_tags_square();
  HeightTag ell = square;
  ell.outline = {{0, 0}, {200, 0}, {200, 90}, {90, 90}, {90, 200}, {0, 200}};
  HeightTag tiny = square;
  tiny.outline = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  tiny.at = {0, 10};
  tiny.ends = {{0, 5}, {0, 15}};
  HeightTag slanted = square;
  slanted.outline = {{0, 0}, {150, 40}, {120, 220}, {-10, 190}};
  slanted.at = {-5, 95};
  slanted.ends = {{-8, 75}, {-2, 115}};
  slanted.toward = {0.995f, 0.0995f};
  const HeightTag* rooms[] = {&square, &ell, &tiny, &slanted};
  enum Layout { Empty, Scattered, OnTheSteps, OnTheCells, Huge, Dense };
  const struct {
    const char* name;
    Layout layout;
  } cases[] = {
      {"no obstacles", Empty},
      {"words scattered", Scattered},
      {"boxes on the ring's steps", OnTheSteps},
      {"boxes on the cells' edges", OnTheCells},
      {"boxes far larger than the ring", Huge},
      {"a crowd of small words", Dense},
  };
  std::mt19937 random(77);
  const auto between = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  int searched = 0, graded[7] = {};
  for (const auto& c : cases)
    for (int round = 0; round < 6; ++round) {
      std::vector<ScreenBox> obstacles;
      const int count = c.layout == Empty ? 0 : c.layout == Dense ? 400 : 40;
      for (int i = 0; i < count; ++i) {
        if (c.layout == OnTheSteps) {
          // Edges at the first spot's edges moved by whole ring steps, 3 points off.
          const float x = 8.0f + 6.0f * static_cast<float>(static_cast<int>(between(-20, 30)));
          const float y = 92.0f + 6.0f * static_cast<float>(static_cast<int>(between(-20, 20)));
          obstacles.push_back({x + 43, y - 3 - 16, x + 43 + between(0, 30), y - 3});
        } else if (c.layout == OnTheCells) {
          // Whole points a multiple of 3 from the crowd's corner, some a float's step off it.
          const auto on = [&](float lo, float hi) {
            const float v = 3.0f * static_cast<float>(static_cast<int>(between(lo, hi)));
            const int nudge = static_cast<int>(between(0, 3));
            return nudge == 0 ? v : std::nextafter(v, nudge == 1 ? -1e9f : 1e9f);
          };
          const float x = on(-60, 120), y = on(-60, 120);
          obstacles.push_back({x, y, x + on(0, 20), y + on(0, 8)});
        } else if (c.layout == Huge && i % 10 == 0) {
          const float x = between(-2000, 100), y = between(-2000, 100);
          obstacles.push_back({x, y, x + between(900, 3000), y + between(20, 3000)});
        } else {
          const float x = between(-200, 380), y = between(-200, 380);
          const float size = c.layout == Dense ? 8.0f : 60.0f;
          obstacles.push_back({x, y, x + between(0, size), y + between(0, size)});
        }
      }
      // The cells from the corner of a screen at (0, 0) grown by 320 points, and from a corner
      // that isn't a whole point.
      const ScreenBox area = round % 2 == 0 ? ScreenBox{-320, -320, 1320, 1120}
                                            : ScreenBox{-600.4f, -500.7f, 900, 900};
      CrowdedCells crowd(area), some(area);
      for (std::size_t i = 0; i < obstacles.size(); ++i) {
        crowd.add(obstacles[i]);
        if (i % 2 == 0) some.add(obstacles[i]);
      }
      std::vector<Vec> anchors{{0, 100}, {60, 100}, {200, 40}, {100, 200}};
      for (int tag = 0; tag < 8; ++tag) {
        HeightTag moved = *rooms[(round + tag) % 4];
        const Vec by{between(-4, 4), between(-4, 4)};
        for (Vec& p : moved.outline) p = {p.x + by.x, p.y + by.y};
        moved.at = {moved.at.x + by.x, moved.at.y + by.y};
        moved.ends = {{moved.ends.first.x + by.x, moved.ends.first.y + by.y},
                      {moved.ends.second.x + by.x, moved.ends.second.y + by.y}};
        anchors.push_back(moved.at);
        const bool outside = tag % 2 == 1;
        const float w = between(20, 90), h = between(12, 24);
        const TagPlace whole = tag_search(moved, outside, obstacles, anchors, w, h);
        const TagPlace plain = tag_search_cell_by_cell(moved, outside, obstacles, anchors, w, h);
        const TagPlace marked = tag_search(moved, outside, obstacles, anchors, w, h, &crowd);
        const TagPlace half = tag_search(moved, outside, obstacles, anchors, w, h, &some);
        ASSERT_EQ(whole, plain) << c.name << ", round " << round << ", tag " << tag;
        ASSERT_EQ(marked, plain) << c.name << ", round " << round << ", tag " << tag;
        ASSERT_EQ(half, plain) << c.name << ", round " << round << ", tag " << tag;
        // Bit for bit, signs of zero included.
        ASSERT_EQ(std::memcmp(&whole.box, &plain.box, sizeof(ScreenBox)), 0) << c.name;
        ASSERT_EQ(std::memcmp(&marked.box, &plain.box, sizeof(ScreenBox)), 0) << c.name;
        ++searched;
        ++graded[whole.grade];
        obstacles.push_back(whole.box);
        crowd.add(whole.box);
      }
    }
  EXPECT_EQ(searched, 6 * 6 * 8);
  // The layouts reach the grades that take the dearer tests, not only the first spot.
  for (const int grade : {0, 2, 4, 6}) EXPECT_GT(graded[grade], 0) << "grade " << grade;
}

// The search given marks that leave only a hole of the ring open, against the plain one: a
// carpet of small words (marked) all around the room but for a hole at one of the ring's four
// edges or in its middle, and a few words in the hole (not marked) whose edges lie on the ring's
// steps and 3-point margins, or a float's step off them: the last open spots at each edge are
// crowded or not by a hair.
// Rooms too small or too crowded near the door for the first spots, with the ring mostly open
// (as zoomed in): the ring's spots tried one by one as it goes, then those within the room's
// reach alone once a spot outside it is as good as one can be, against the plain search.
TEST(TagSearch, SameSpotsWhereMostOfTheRingIsOpen) {
  std::mt19937 random(5);
  const auto between = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  int graded[7] = {};
  TagSearchLists lists;
  for (int round = 0; round < 600; ++round) {
    const float x = between(-50, 50), y = between(-50, 50);
    const float w = between(30, 140), h = between(24, 110);
    HeightTag tag;
    tag.outline = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const float d = between(y + 4, y + h - 4);
    tag.at = {x, d};
    tag.ends = {{x, d - 8}, {x, d + 8}};
    tag.toward = {1, 0};
    std::vector<ScreenBox> obstacles;
    std::vector<Vec> anchors{tag.at};
    for (int i = 0; i < static_cast<int>(between(0, 5)); ++i) {
      const float ox = between(x - 40, x + w + 40), oy = between(y - 40, y + h + 40);
      obstacles.push_back({ox, oy, ox + between(4, 60), oy + between(4, 16)});
    }
    for (int i = 0; i < static_cast<int>(between(0, 3)); ++i)
      anchors.push_back({between(x - 60, x + w + 60), between(y - 60, y + h + 60)});
    const float tw = between(20, 90), th = between(12, 20);
    const bool outside = round % 2 == 0;
    const TagPlace plain = tag_search_cell_by_cell(tag, outside, obstacles, anchors, tw, th);
    const TagPlace quick =
        tag_search(tag, outside, obstacles, anchors, tw, th, nullptr, nullptr, &lists);
    ASSERT_EQ(quick, plain) << "round " << round;
    ASSERT_EQ(std::memcmp(&quick.box, &plain.box, sizeof(ScreenBox)), 0) << "round " << round;
    ++graded[quick.grade];
  }
  for (const int grade : {0, 2, 4}) EXPECT_GT(graded[grade], 10) << "grade " << grade;
  EXPECT_GT(graded[3], 0);
}

TEST(TagSearch, SameSpotsWhereTheMarksLeaveAHoleOpen) {
  const HeightTag room = height_tags_square();
  const struct {
    const char* name;
    float x, y;  // the hole's middle as steps of the ring from the first spot's
  } holes[] = {
      {"left edge", -25, 0},  {"right edge", 25, 0},  {"top edge", 0, -25},
      {"bottom edge", 0, 25}, {"top left", -18, -18}, {"middle", 3, 2},
  };
  std::mt19937 random(41);
  const auto between = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  const auto steps = [&](int lo, int hi) {
    return 6.0f * static_cast<float>(std::uniform_int_distribution<int>(lo, hi)(random));
  };
  const std::vector<Vec> anchors{room.at, {0, 300}, {260, 60}};
  int searched = 0, open = 0;
  TagSearchLists lists;  // shared by the searches, as a frame's are
  for (const auto& hole : holes)
    for (int round = 0; round < 40; ++round) {
      const float w = between(20, 60), h = between(12, 20);
      // The first spot, as the search makes it for this room.
      const ScreenBox base{8, 100 - h / 2, w + 8, 100 + h / 2};
      const float cx = (base.min_x + base.max_x) / 2 + 6 * hole.x;
      const float cy = (base.min_y + base.max_y) / 2 + 6 * hole.y;
      const float hw = w / 2 + between(0, 14), hh = h / 2 + between(0, 14);
      std::vector<ScreenBox> obstacles;
      for (float x = -190; x < 400; x += 5)
        for (float y = -100; y < 300; y += 5)
          if (x + 1 < cx - hw || x > cx + hw || y + 1 < cy - hh || y > cy + hh)
            obstacles.push_back({x, y, x + 1, y + 1});
      const ScreenBox area{-320, -320, 1320, 1120};
      CrowdedCells crowd(area);
      for (const ScreenBox& o : obstacles) crowd.add(o);
      const int extra = static_cast<int>(between(0, 4));
      for (int i = 0; i < extra; ++i) {
        // Edges on a spot's margin a whole number of steps off the first spot's.
        const auto hair = [&](float v) {
          const int k = static_cast<int>(between(0, 3));
          return k == 0 ? v : std::nextafter(v, k == 1 ? -1e9f : 1e9f);
        };
        const float step_x = steps(-4, 4) + 6 * std::round(hole.x);
        const float step_y = steps(-4, 4) + 6 * std::round(hole.y);
        const bool right = between(0, 1) < 0.5f, below = between(0, 1) < 0.5f;
        const float x = hair(right ? base.max_x + step_x + 3 : base.min_x + step_x - 3);
        const float y = hair(below ? base.max_y + step_y + 3 : base.min_y + step_y - 3);
        obstacles.push_back(
            {right ? x : x - 2, below ? y : y - 2, right ? x + 2 : x, below ? y + 2 : y});
      }
      const bool outside = round % 2 == 1;
      const TagPlace plain = tag_search_cell_by_cell(room, outside, obstacles, anchors, w, h);
      const TagPlace quick =
          tag_search(room, outside, obstacles, anchors, w, h, &crowd, nullptr, &lists);
      ASSERT_EQ(quick, plain) << hole.name << ", round " << round;
      ASSERT_EQ(std::memcmp(&quick.box, &plain.box, sizeof(ScreenBox)), 0) << hole.name;
      ++searched;
      if (plain.grade != 6) ++open;
    }
  EXPECT_EQ(searched, 6 * 40);
  // The holes leave a spot open often, and not always.
  EXPECT_GT(open, 40);
  EXPECT_LT(open, searched - 40);
}

// The search given the cell marks and the obstacles in strips, as a frame gives them, against
// the plain one, tag after tag as a frame places them: a grid of rooms with a word in each and
// the doors' ends, the strips spanning less than the grid, tags narrow and as wide as a long
// form's; and a long room whose third first spot comes within 3 points of a word that lies beyond
// the obstacles' reach from the door, so that only the gathered obstacles may crowd it.
TEST(TagSearch, SameSpotsWithTheMarksAndStripsAsAFrameGivesThem) {
  struct Room {
    HeightTag tag;
    float w, h;
    bool outside;
  };
  std::vector<Room> rooms;
  std::vector<ScreenBox> obstacles;
  std::vector<Vec> anchors;
  const auto door_at = [&](HeightTag& tag, Vec a, Vec b, Vec toward, bool ends = true) {
    tag.at = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    tag.ends = {a, b};
    tag.toward = toward;
    anchors.push_back(tag.at);
    if (ends)
      for (const Vec e : {a, b}) obstacles.push_back({e.x - 5, e.y - 5, e.x + 5, e.y + 5});
  };
  std::mt19937 random(23);
  const auto between = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  for (int i = 0; i < 14; ++i)
    for (int j = 0; j < 9; ++j) {
      const float x = 84.0f * static_cast<float>(i) - 200.0f, y = 66.0f * static_cast<float>(j);
      HeightTag tag;
      tag.outline = {{x, y}, {x + 84, y}, {x + 84, y + 66}, {x, y + 66}};
      door_at(tag, {x, y + 20}, {x, y + 46}, {1, 0});
      const float cx = x + between(20, 64), cy = y + between(14, 52);
      obstacles.push_back({cx - 18, cy - 6, cx + 18, cy + 6});
      const float widths[] = {24, 40, 70, 210};
      rooms.push_back(
          {tag, widths[(i + j) % 4] + between(0, 8), between(12, 20), (i + j) % 3 == 0});
    }
  {
    // The door on the top wall at 500 across (its ends, which every leader would cross, left
    // out); a 220-point tag's spots straight below, 0.7 across either way and 1.4 to the left
    // crowded by words; 1.4 to the right reaching 418 points from the door where the reach is
    // 392, and a word within 3 points of its right edge, over a whole cell of the marks.
    HeightTag tag;
    tag.outline = {{-100, 1100}, {1100, 1100}, {1100, 1300}, {-100, 1300}};
    door_at(tag, {480, 1100}, {520, 1100}, {0, 1}, false);
    for (const float x : {500.0f, 346.0f, 654.0f, 295.0f})
      obstacles.push_back({x - 5, 1112, x + 5, 1120});
    obstacles.push_back({918.5f, 1112, 930, 1120});
    rooms.push_back({tag, 220, 16, false});
  }
  const ScreenBox area{-320, -320, 1400, 1600};
  CrowdedCells crowd(area);
  NearBoxes near(area.min_x, area.max_x);
  for (const ScreenBox& o : obstacles) {
    crowd.add(o);
    near.add(o);
  }
  int graded[7] = {};
  // One set of lists for every search, as a frame's searches share them.
  TagSearchLists lists;
  for (std::size_t n = 0; n < rooms.size(); ++n) {
    const Room& r = rooms[n];
    const TagPlace plain = tag_search_cell_by_cell(r.tag, r.outside, obstacles, anchors, r.w, r.h);
    const TagPlace quick =
        tag_search(r.tag, r.outside, obstacles, anchors, r.w, r.h, &crowd, &near, &lists);
    ASSERT_EQ(quick, plain) << "tag " << n;
    ASSERT_EQ(std::memcmp(&quick.box, &plain.box, sizeof(ScreenBox)), 0) << "tag " << n;
    ++graded[quick.grade];
    obstacles.push_back(quick.box);
    crowd.add(quick.box);
    near.add(quick.box);
  }
  // The long room's tag takes its third first spot, past the word it can't see.
  EXPECT_EQ(obstacles.back(), (ScreenBox{698, 1108, 918, 1124}));
  for (const int grade : {0, 4, 6}) EXPECT_GT(graded[grade], 0) << "grade " << grade;
}

// First spots that begin outside the room and come inside it further in: a door set back 30
// points from its room's box, facing it, and a word that crowds the fifth spot straight in but not
// the one 0.7 along, which is taken. (The ring's nearest spot would be another.) The plain
// search's spot whichever way the door faces, the fixture turned a quarter at a time.
TEST(TagSearch, FirstSpotsThatComeInsideFurtherIn) {
  HeightTag set_back;
  set_back.outline = {{30, 0}, {230, 0}, {230, 200}, {30, 200}};
  set_back.at = {0, 100};
  set_back.ends = {{0, 97}, {0, 103}};
  set_back.toward = {1, 0};
  const ScreenBox word{40, 85, 60, 90};
  for (int turns = 0; turns < 4; ++turns) {
    // A quarter turn: (x, y) to (-y, x), exact in floats.
    const auto turned = [turns](Vec p) {
      for (int t = 0; t < turns; ++t) p = {-p.y, p.x};
      return p;
    };
    const auto turned_box = [&](const ScreenBox& b) {
      const Vec a = turned({b.min_x, b.min_y}), c = turned({b.max_x, b.max_y});
      return ScreenBox{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x),
                       std::max(a.y, c.y)};
    };
    HeightTag tag = set_back;
    for (Vec& p : tag.outline) p = turned(p);
    tag.at = turned(tag.at);
    tag.ends = {turned(tag.ends.first), turned(tag.ends.second)};
    tag.toward = turned(tag.toward);
    const std::vector<Vec> anchors{tag.at};
    const std::vector<ScreenBox> words{turned_box(word)};
    const TagPlace quick = tag_search(tag, false, words, anchors, 40, 16);
    const TagPlace plain = tag_search_cell_by_cell(tag, false, words, anchors, 40, 16);
    ASSERT_EQ(quick, plain) << "turned " << turns;
    EXPECT_EQ(quick.grade, 0) << "turned " << turns;
    // Facing up or down, the tag lies across the door: another spot.
    if (turns % 2 == 0)
      height_tags_near(quick.box, turned_box({32, 103.2f, 72, 119.2f}), "0.7 along, 24 in");
  }
}

// A step whose short words find their whole ring crowded tries its long words only where their
// ring doesn't lie over the short one's: a tiny room with its door facing right, and words in
// bars 20 points apart across the whole ring, which crowd every spot of a 20-point-tall tag and
// leave an 8-point one room between them: long words shorter than the short (their ring off the
// short one's, and a spot of grade 2 between the bars) take the tag; taller or as tall (their
// ring over the short one's) find none.
TEST(PlaceHeightTags, LongWordsTriedWhereTheirRingIsNotOverTheShortOnes) {
  HeightTag tiny;
  tiny.outline = {{0, 95}, {10, 95}, {10, 105}, {0, 105}};
  tiny.at = {0, 100};
  tiny.ends = {{0, 96}, {0, 104}};
  tiny.toward = {1, 0};
  std::vector<ScreenBox> bars;
  for (int k = -10; k <= 10; ++k) {
    const float y = 110.0f + 20.0f * static_cast<float>(k);
    bars.push_back({-400, y, 600, y + 1});
  }
  const struct {
    const char* name;
    Vec long_size;
    bool holds;
    bool long_form;
  } cases[] = {
      {"shorter long words", {90, 8}, false, true},
      {"taller and longer", {90, 24}, true, false},
      {"as tall and longer", {90, 20}, true, false},
  };
  const std::vector<HeightTag> tags{tiny};
  const std::vector<HeightEntry> steps{{{0, 0}, 0, "1/4\" step", false}};
  const std::vector<Vec> sizes{{40, 20}};
  const std::vector<Vec> anchors{tiny.at};
  for (const auto& c : cases) {
    EXPECT_EQ(tag_ring_holds(tiny, c.long_size.x, c.long_size.y, 40, 20), c.holds) << c.name;
    const TagsAmong among{tags,
                          steps,
                          sizes,
                          [&](std::size_t) { return c.long_size; },
                          bars,
                          anchors,
                          {-400, -200, 600, 400}};
    const TagsPlaced quick = place_height_tags(among);
    EXPECT_EQ(quick, place_height_tags(among, true)) << c.name;
    EXPECT_EQ(quick.long_form, std::vector<char>{c.long_form}) << c.name;
    EXPECT_EQ(tag_search(tiny, false, bars, anchors, 40, 20).grade, 6) << c.name;
  }
}

// Kitchen (A, oak) has a door to Den (C, oak) and one to Hall (B, a thinner floor), a door with
// no heights noted and a doorwall; Hall has a door back; the stairs' door never counts.
TEST(HeightTags, StepsFirstThenLevelDoorsInPlanOrder) {
  job::Job job;
  job.layout = job::Layout{};
  const auto boxed = [](std::string name, std::string_view thick) {
    job::Product p;
    p.name = std::move(name);
    p.kind = job::ProductKind::boxed;
    p.thickness = *job::Thick::parse(thick);
    p.underlayment = job::heights::Underlayment::none();
    return p;
  };
  job.layout->products = {boxed("Oak", "3/4"), boxed("Thin", "1/4")};
  for (const char* id : {"A", "C", "S"}) job.layout->rooms.push_back(job::RoomLayout::make(id));
  job::RoomLayout hall = job::RoomLayout::make("B");
  hall.product = "Thin";
  job.layout->rooms.push_back(hall);

  const auto door = [](std::string to, std::int64_t y, bool heights) {
    plan::OpeningShape o;
    o.door = plan::OpeningRef{};
    o.ends = std::pair<plan::View, plan::View>{{0, y}, {0, y + 32}};
    o.leads_to = std::move(to);
    if (heights) o.heights = job::heights::Heights{};
    return o;
  };
  plan::RoomShape a = plan::testing::rect("A", 0, 0, 192, 192);
  a.name = "Kitchen";
  a.openings = {door("C", 0, true), door("B", 40, true), door("B", 80, false),
                door("B", 120, true)};
  a.openings[3].kind = job::DoorKind::doorwall;
  plan::RoomShape b = plan::testing::rect("B", 192, 0, 384, 192);
  b.name = "Hall";
  b.openings = {door("A", 0, true)};
  plan::RoomShape c = plan::testing::rect("C", 0, 192, 192, 384);
  c.name = "Den";
  plan::RoomShape s = plan::testing::rect("S", 384, 0, 576, 192);
  s.flight = plan::stairs::FlightShape{};
  s.openings = {door("A", 0, true)};
  const plan::Plan plan = plan::testing::one_group({a, b, c, s});

  const std::vector<HeightEntry> want{
      {{0, 0}, 1, "1/2\" higher", false},
      {{0, 1}, 0, "1/2\" lower", false},
      {{0, 0}, 0, "Level", true},
  };
  EXPECT_EQ(height_tags(plan, job, job::settings::ThicknessUnit::inches), want);
}

}  // namespace
}  // namespace grimsell
