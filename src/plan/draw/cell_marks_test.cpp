#include "plan/draw/cell_marks.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using plan::draw::Bx;
using plan::draw::CellMarks;
using plan::draw::Cells;
using plan::draw::Lattice;

TEST(Lattice, CellsOfAPowerOfTwoWidenedToFit) {
  // 1000 by 500 from (-100, 50): cells of 16 (the least power of two from 10) give 63 x 32.
  const Lattice fine = Lattice::over({-100, 50, 900, 550}, 10, 1 << 20);
  EXPECT_EQ(fine.side(), 16);
  EXPECT_EQ(fine.columns(), 63);
  EXPECT_EQ(fine.rows(), 32);
  // At most 100 cells: sides double to 128 (8 x 4).
  const Lattice coarse = Lattice::over({-100, 50, 900, 550}, 10, 100);
  EXPECT_EQ(coarse.side(), 128);
  EXPECT_EQ(coarse.columns() * coarse.rows(), 32);
  // A box inside out has no cells; one out at the ends of the plane has a few huge ones.
  EXPECT_EQ(Lattice::over({10, 0, 0, 10}, 4, 100).columns(), 0);
  const Lattice all = Lattice::over({INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX}, 4, 100);
  EXPECT_GT(all.columns(), 0);
  EXPECT_LE(all.columns() * all.rows(), 100);
}

TEST(Lattice, TheCellsABoxCoversHoldsAndMeets) {
  // Cells of 16 from (0, 0), 10 x 10 of them.
  const Lattice l({0, 0}, 4, 10, 10);
  const struct {
    Bx box;
    Cells covered, inside, met;
  } cases[] = {
      // Exactly one cell: it covers it and the next ones its far sides touch, holds one.
      {{16, 16, 32, 32}, {1, 2, 1, 2}, {1, 1, 1, 1}, {1, 1, 1, 1}},
      // Within one cell: holds none, meets that one.
      {{18, 20, 30, 31}, {1, 1, 1, 1}, {2, 0, 2, 0}, {1, 1, 1, 1}},
      // Across a line of cells: meets both sides.
      {{10, 10, 20, 20}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}},
      // Partly off the lattice, cut to it.
      {{-40, -40, 20, 20}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 1, 0, 1}},
      {{150, 150, 400, 400}, {9, 9, 9, 9}, {10, 9, 10, 9}, {9, 9, 9, 9}},
      // Off it altogether, and out at the ends of the plane.
      {{-90, -90, -20, -20}, {0, -1, 0, -1}, {0, -2, 0, -2}, {0, -1, 0, -1}},
      {{INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX}, {0, 9, 0, 9}, {0, 9, 0, 9}, {0, 9, 0, 9}},
  };
  for (const auto& c : cases) {
    const auto empty = [](const Cells& x) { return x.c0 > x.c1 || x.r0 > x.r1; };
    const auto same = [&](const Cells& got, const Cells& want) {
      return empty(got) ? empty(want) : got == want;
    };
    EXPECT_TRUE(same(l.covered(c.box), c.covered)) << c.box.min_x << ", " << c.box.min_y;
    EXPECT_TRUE(same(l.inside(c.box), c.inside)) << c.box.min_x << ", " << c.box.min_y;
    EXPECT_TRUE(same(l.met(c.box), c.met)) << c.box.min_x << ", " << c.box.min_y;
  }
  // A box with no area meets no cell's inside.
  const Cells none = l.met({20, 20, 20, 40});
  EXPECT_GT(none.c0, none.c1);
  EXPECT_EQ(l.square(2, 3), (Bx{32, 48, 48, 64}));
}

TEST(CellMarks, TellWhetherARangeHoldsAMarkedCell) {
  const Lattice l({0, 0}, 0, 8, 6);
  CellMarks marks(l);
  marks.mark({2, 3, 1, 1});
  marks.mark({3, 3, 1, 4});   // overlapping the first
  marks.mark({6, 20, 5, 9});  // cut to the lattice: (6..7, 5)
  marks.finish();
  const struct {
    Cells range;
    bool any;
  } cases[] = {
      {{0, 7, 0, 5}, true},  {{0, 1, 0, 5}, false}, {{2, 2, 1, 1}, true},
      {{2, 2, 2, 4}, false}, {{3, 3, 4, 4}, true},  {{4, 5, 0, 5}, false},
      {{7, 7, 5, 5}, true},  {{0, 7, 0, 0}, false}, {{-5, -1, 0, 5}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(marks.any(c.range), c.any) << c.range.c0 << ".." << c.range.c1 << ", " << c.range.r0;
  // Nothing is marked on no lattice.
  EXPECT_FALSE(CellMarks().any({0, 10, 0, 10}));
}

}  // namespace
