// Where a label of one drawing is surely crowded, known without testing its spot against each
// thing near it: the placer's boxes and lines, and the labels and leaders placed so far, marked
// on a lattice of square cells in plan units. A cell is marked when every label box holding it
// whole is in the way of what marked it:
//   - a box kept clear by a margin marks the cells lying whole in the box grown by the margin, so
//     that a label box holding one shares area with it (touching is clear);
//   - an upright or level line marks the cells whose box grown by the line gap it meets, so that
//     it meets a label box holding one grown by that gap (touching is not); a slanting one marks
//     only the cells whose grown box holds one of its ends.
// A spot whose label box holds a marked cell whole is then crowded whatever else lies near, and
// the placer passes over it as the full test would; a spot holding none is tested in full. Marks
// only ever answer "crowded" where the full test does, so leaving a thing unmarked (the
// middle of a slanting line, anything outside the lattice) costs time, never a different spot.
//
// The lattice covers the placer's boxes and lines with at most 2^18 cells of each kind, of a side
// a power of two near a quarter of the smallest label's extent. Coordinates and gaps past 2^60
// in size are never marked nor looked up, so that no sum here saturates.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plan/draw/draw_clear.hpp"

namespace plan::marks {

class Placer;

class CrowdCells {
public:
  // The placer's label, grip and end boxes and lines marked for labels at least `half` across
  // each way of their centres (the smaller half extent); the placer's gaps are the ones its box
  // test uses.
  CrowdCells(const Placer& placer, std::int64_t half);

  // A label placed: its box is kept clear by the placer's label gap from now on.
  void add_label(const draw::Bx& box);
  // A leader drawn: kept clear as a line.
  void add_leader(const draw::Segment& leader);

  // Whether a label box here surely fails the placer's box test (`Near::clear` with the
  // placer's label and line gaps), keeping clear of the grips and of the wall ends as asked.
  bool crowded(const draw::Bx& box, bool grips, bool ends) const;

private:
  // What marks a cell: anything but the grips and the wall ends, the grips, the wall ends.
  enum Kind : std::uint8_t { all, grips, ends };
  struct Span {
    std::int64_t c0 = 0, c1 = -1, r0 = 0, r1 = -1;
    bool empty() const { return c0 > c1 || r0 > r1; }
  };
  Span inside(const draw::Bx& b) const;   // the cells lying whole in b, clipped to the lattice
  Span touched(const draw::Bx& b) const;  // the cells sharing a point with b, clipped
  void fill(Kind kind, Span s);
  void add_box(Kind kind, const draw::Bx& box, std::int64_t margin);
  void add_line(Kind kind, const draw::Segment& line);

  std::int64_t x0_ = 0, y0_ = 0;  // the first cell's low corner
  int shift_ = 0;                 // cells of side 2^shift_
  std::int64_t columns_ = 0, rows_ = 0;
  std::int64_t stride_ = 0;  // words of a row
  std::int64_t label_gap_ = 0, line_gap_ = 0;
  bool usable_ = false;
  // Each kind's marks row by row, `stride_` words a row; a kind nothing marked is never read.
  std::array<std::vector<std::uint64_t>, 3> rows_of_{};
  std::array<bool, 3> marked_{};
};

}  // namespace plan::marks
