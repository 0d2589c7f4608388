// The two short cuts the height tags' search takes around its obstacles, each against the plain
// test it stands in for: the strips giving the boxes near a point that testing every box gives,
// and the cell marks calling a box crowded only where an obstacle comes within 3 points of it.
#include "grimsell/canvas/crowded_cells.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace grimsell {
namespace {

using ui::Vec;

constexpr float cells_inf = std::numeric_limits<float>::infinity();
const float cells_nan = std::numeric_limits<float>::quiet_NaN();

// The plain gathering: every box tested, in order.
std::vector<ScreenBox> crowded_cells_near(const std::vector<ScreenBox>& boxes, Vec at,
                                          float reach) {
  std::vector<ScreenBox> out;
  for (const ScreenBox& o : boxes)
    if (o.min_x <= at.x + reach && o.max_x >= at.x - reach && o.min_y <= at.y + reach &&
        o.max_y >= at.y - reach)
      out.push_back(o);
  return out;
}

// Strips over 0..1000 across, and over spans they can't divide. Boxes: small words scattered
// over the strips and beyond them on both sides, boxes as wide as the screen, boxes turned inside
// out, edges of NaN and of either infinity, and boxes whose edges lie exactly on a point's square
// (at ± reach) or a float's step off it. Points inside, beyond and far beyond the strips, with
// reaches of nothing, the search's own, negative, infinite and NaN.
TEST(NearBoxes, TheBoxesTestingEveryOneGivesInTheirOrder) {
  const struct {
    const char* name;
    float left, right;
    bool edges_only = false;  // only the boxes on the points' squares, a few to a strip
  } spans[] = {
      {"strips of 32 points over 1000", 0.0f, 1000.0f},
      {"strips from a corner that isn't a whole point", -320.4f, 1900.7f},
      {"no span: one strip", 50.0f, 50.0f},
      {"a span turned round: one strip", 500.0f, -500.0f},
      {"a NaN edge", cells_nan, 1000.0f},
      {"a span of more strips than kept", -1e7f, 1e7f},
      {"only boxes on the squares", -600.0f, 1600.0f, true},
  };
  std::mt19937 random(5);
  const auto between = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  const float reaches[] = {0.0f, 210.5f, 323.0f, -40.0f, cells_inf, cells_nan};
  int found = 0, empty = 0;
  for (const auto& span : spans) {
    NearBoxes kept(span.left, span.right);
    std::vector<ScreenBox> boxes;
    const auto add = [&](const ScreenBox& b) {
      boxes.push_back(b);
      kept.add(b);
    };
    std::vector<Vec> points;
    for (int i = 0; i < 60; ++i) points.push_back({between(-600, 1600), between(-600, 1600)});
    points.push_back({-1e9f, 500});
    points.push_back({1e9f, 500});
    points.push_back({cells_nan, 500});
    points.push_back({cells_inf, 500});
    for (int round = 0; round < 600; ++round) {
      const int kind = span.edges_only ? 8 + round % 2 : round % 10;
      if (kind < 5) {
        const float x = between(-400, 1400), y = between(-400, 1400);
        add({x, y, x + between(0, 60), y + between(0, 20)});
      } else if (kind == 5) {
        const float y = between(-400, 1400);
        add({between(-3000, 0), y, between(1000, 4000), y + 10});
      } else if (kind == 6) {
        const float x = between(-400, 1400), y = between(-400, 1400);
        add({x + 30, y + 10, x, y});  // inside out
      } else if (kind == 7) {
        const float x = between(-400, 1400), y = between(-400, 1400);
        const float odd[] = {cells_nan, cells_inf, -cells_inf};
        ScreenBox b{x, y, x + 20, y + 20};
        float* edges[] = {&b.min_x, &b.min_y, &b.max_x, &b.max_y};
        *edges[round % 4] = odd[(round / 10) % 3];
        add(b);
      } else {
        // An edge on a point's square, or a float's step beyond it.
        const Vec p = points[static_cast<std::size_t>(round) % 60];
        const float reach = round % 3 == 0 ? 323.0f : 210.5f;
        const float on = p.x + reach, under = p.y - reach, before = p.x - reach;
        const float step = kind == 8 ? 0.0f : 1.0f;
        add({step == 0.0f ? on : std::nextafter(on, cells_inf), p.y, on + 40, p.y + 10});
        add({p.x - 20, under - 10, p.x, step == 0.0f ? under : std::nextafter(under, -cells_inf)});
        add({before - 40, p.y, step == 0.0f ? before : std::nextafter(before, -cells_inf),
             p.y + 10});
      }
      if (round % 50 != 49) continue;
      ASSERT_EQ(kept.size(), boxes.size());
      // Lists filled again at each point, as a frame's searches fill theirs.
      std::vector<ScreenBox> got;
      std::vector<std::uint64_t> passed;
      for (const Vec p : points)
        for (const float reach : reaches) {
          const std::vector<ScreenBox> want = crowded_cells_near(boxes, p, reach);
          kept.near(p, reach, got, passed);
          ASSERT_EQ(got.size(), want.size()) << span.name << ", " << boxes.size() << " boxes";
          // Bit for bit, in the same order.
          if (!want.empty()) {
            ASSERT_EQ(std::memcmp(got.data(), want.data(), want.size() * sizeof(ScreenBox)), 0)
                << span.name;
          }
          ++(want.empty() ? empty : found);
        }
    }
  }
  // Both answers come up often.
  EXPECT_GT(found, 1000);
  EXPECT_GT(empty, 1000);
}

// The search's own test: an obstacle within 3 points of the box, with its float sums.
bool crowded_cells_within_three(const std::vector<ScreenBox>& obstacles, const ScreenBox& box) {
  for (const ScreenBox& o : obstacles)
    if (o.min_x <= box.max_x + 3 && o.max_x >= box.min_x - 3 && o.min_y <= box.max_y + 3 &&
        o.max_y >= box.min_y - 3)
      return true;
  return false;
}

// Obstacles scattered, on the cells' edges (whole multiples of 3 points from the cells' corner)
// and a float's step off them, and boxes whose grown edges land on the obstacles' edges or a
// float's step short of them: a box the marks call surely crowded has an obstacle within 3 points,
// and the marks call most of the boxes with one well inside them so.
// The ring's offsets the marks show crowded around a first spot are exactly those whose moved spot
// the marks show surely crowded one by one: none more, none fewer, for every offset (6i, 6j) of
// the table. The spots' edges are on sixty-fourths of a point, so that the moved spots' float
// sums are the exact ones the table's reading makes.
TEST(CrowdedCells, TheRingsCrowdedOffsetsAreThoseEachMovedSpotShowsSurelyCrowded) {
  std::mt19937 random(17);
  const auto between = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  const auto sixty_fourths = [&](float lo, float hi) {
    return std::round(between(lo, hi) * 64) / 64;
  };
  const ScreenBox area{-320, -320, 1320, 1120};
  int crowded = 0, clear = 0;
  for (int round = 0; round < 12; ++round) {
    CrowdedCells cells(area);
    for (int i = 0; i < 40; ++i) {
      const float x = between(-200, 1100), y = between(-200, 900);
      cells.add({x, y, x + between(0, 50), y + between(0, 16)});
    }
    for (int k = 0; k < 20; ++k) {
      const float w = sixty_fourths(8, 110), h = sixty_fourths(8, 24);
      const float x = sixty_fourths(-100, 1000 - w), y = sixty_fourths(-100, 800 - h);
      const ScreenBox base{x, y, x + w, y + h};
      std::array<std::uint64_t, 53> rows{};
      ASSERT_TRUE(cells.crowded_offsets(base, rows));
      for (int i = -26; i <= 26; ++i)
        for (int j = -26; j <= 26; ++j) {
          const float dx = 6.0f * static_cast<float>(i), dy = 6.0f * static_cast<float>(j);
          const ScreenBox moved{base.min_x + dx, base.min_y + dy, base.max_x + dx, base.max_y + dy};
          const bool marked = ((rows[static_cast<std::size_t>(i + 26)] >> (j + 26)) & 1) != 0;
          ASSERT_EQ(marked, cells.surely_crowded(moved))
              << "round " << round << ", spot " << k << ", offset " << i << ", " << j;
          ++(marked ? crowded : clear);
        }
    }
  }
  EXPECT_GT(crowded, 10000);
  EXPECT_GT(clear, 10000);
}

// A box taller than a word of a column's rows holds (64 rows of each parity, 384 points) marks
// every row it meets, the words between its first and last too.
TEST(CrowdedCells, ATallBoxMarksEveryRowItMeets) {
  CrowdedCells cells({0, -1200, 300, 1200});
  cells.add({100, -900, 110, 900});
  int surely = 0;
  for (float y = -900; y < 890; y += 2.5f) {
    EXPECT_TRUE(cells.surely_crowded({96, y, 114, y + 10})) << y;
    EXPECT_FALSE(cells.surely_crowded({130, y, 140, y + 10})) << y;
    ++surely;
  }
  EXPECT_FALSE(cells.surely_crowded({96, 920, 114, 930}));
  EXPECT_FALSE(cells.surely_crowded({96, -930, 114, -920}));
  EXPECT_GT(surely, 700);
}

TEST(CrowdedCells, ABoxSurelyCrowdedHasAnObstacleWithinThreePoints) {
  std::mt19937 random(11);
  const auto between = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  const auto on_cells = [&](float lo, float hi) {
    const float v = 3.0f * static_cast<float>(static_cast<int>(between(lo, hi)));
    const int nudge = static_cast<int>(between(0, 3));
    return nudge == 0 ? v : std::nextafter(v, nudge == 1 ? -cells_inf : cells_inf);
  };
  const ScreenBox areas[] = {{-320, -320, 1320, 1120}, {-600.4f, -500.7f, 900, 900}};
  int surely = 0, crowded = 0, deep = 0, deep_surely = 0;
  for (const ScreenBox& area : areas)
    for (int round = 0; round < 40; ++round) {
      CrowdedCells cells(area);
      std::vector<ScreenBox> obstacles;
      for (int i = 0; i < 30; ++i) {
        ScreenBox o;
        if (i % 2 == 0) {
          const float x = on_cells(-100, 300), y = on_cells(-100, 300);
          o = {x, y, x + on_cells(0, 10), y + on_cells(0, 4)};
        } else {
          const float x = between(-300, 900), y = between(-300, 900);
          o = {x, y, x + between(0, 60), y + between(0, 20)};
        }
        obstacles.push_back(o);
        cells.add(o);
      }
      for (int k = 0; k < 400; ++k) {
        const float w = between(8, 90), h = between(8, 24);
        ScreenBox box;
        if (k % 2 == 0) {
          // Grown by 3, an edge on an obstacle's edge or a float's step short of it.
          const ScreenBox& o = obstacles[static_cast<std::size_t>(k / 2) % obstacles.size()];
          const int side = (k / 2) % 4;
          const float gap = 3.0f;
          const float shift = k % 4 == 0 ? 0.0f : 1.0f;
          const auto nudged = [&](float v, float away) {
            return shift == 0.0f ? v : std::nextafter(v, away);
          };
          const float x = between(o.min_x - w, o.max_x), y = between(o.min_y - h, o.max_y);
          if (side == 0)
            box = {nudged(o.max_x + gap, cells_inf), y, nudged(o.max_x + gap, cells_inf) + w,
                   y + h};
          if (side == 1)
            box = {nudged(o.min_x - gap, -cells_inf) - w, y, nudged(o.min_x - gap, -cells_inf),
                   y + h};
          if (side == 2)
            box = {x, nudged(o.max_y + gap, cells_inf), x + w,
                   nudged(o.max_y + gap, cells_inf) + h};
          if (side == 3)
            box = {x, nudged(o.min_y - gap, -cells_inf) - h, x + w,
                   nudged(o.min_y - gap, -cells_inf)};
        } else {
          const float x = k % 3 == 0 ? on_cells(-100, 300) : between(-300, 900);
          const float y = k % 3 == 0 ? on_cells(-100, 300) : between(-300, 900);
          box = {x, y, x + w, y + h};
        }
        const bool marks = cells.surely_crowded(box);
        const bool plain = crowded_cells_within_three(obstacles, box);
        if (marks) {
          ASSERT_TRUE(plain) << "box " << box.min_x << ", " << box.min_y << ", " << box.max_x
                             << ", " << box.max_y;
        }
        surely += marks ? 1 : 0;
        crowded += plain ? 1 : 0;
        // An obstacle that reaches a cell and more into the box itself.
        bool inside = false;
        for (const ScreenBox& o : obstacles)
          inside = inside || (o.min_x <= box.max_x - 6 && o.max_x >= box.min_x + 6 &&
                              o.min_y <= box.max_y - 6 && o.max_y >= box.min_y + 6);
        if (inside && box.min_x > area.min_x + 12 && box.min_y > area.min_y + 12 &&
            box.max_x < area.max_x - 12 && box.max_y < area.max_y - 12) {
          ++deep;
          deep_surely += marks ? 1 : 0;
        }
      }
    }
  EXPECT_GT(surely, 500);
  EXPECT_GT(crowded, surely);  // the marks leave some to the plain test
  EXPECT_GT(deep, 100);
  EXPECT_EQ(deep_surely, deep);
  // Boxes beyond the area, or with a NaN, are left to the plain test.
  CrowdedCells cells({0, 0, 300, 300});
  cells.add({-1000, -1000, 1000, 1000});
  EXPECT_TRUE(cells.surely_crowded({100, 100, 140, 116}));
  EXPECT_FALSE(cells.surely_crowded({400, 100, 440, 116}));
  EXPECT_FALSE(cells.surely_crowded({cells_nan, 100, 140, 116}));
}

}  // namespace
}  // namespace grimsell
