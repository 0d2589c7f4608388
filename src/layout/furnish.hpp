// Seams under furniture: how much of a seam runs under furniture boxes (the layout search weighs
// it), and every seam of a finished layout that runs under a piece of furniture, with a sentence
// asking the user to confirm the piece stays there (progress issues and the printed summary).
//
// Only level and plumb seams are ever under furniture, and a seam along a box's edge is not under
// it. Seams are numbered S1, S2, ... over the whole layout, each room's seam lines before its butt
// seams, skipping entries that are not plan rooms, the way the seam plan labels them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "layout/records.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace layout::furnish {

// A furniture box: its least corner, then its greatest.
using Box = std::pair<plan::View, plan::View>;

// The length of the seam from `a` to `b` under the boxes, each stretch counted once; 0 for a
// seam that is neither level nor plumb.
Length seam_under(plan::View a, plan::View b, const std::vector<Box>& boxes);

// The indexes of the room's pieces with an outline edge along the seam from `a` to `b` for some
// length, in piece order.
std::vector<std::size_t> pieces_at(const RoomLay& room, plan::View a, plan::View b);

// One seam under one piece of furniture.
struct FurnitureSeam {
  std::string room;        // the room's id
  std::string text;        // the sentence for the user
  std::uint64_t seam = 0;  // its number, S{seam} on the seam plan
  friend bool operator==(const FurnitureSeam&, const FurnitureSeam&) = default;
};

// Every seam of the layout under a piece of its room's furniture on the plan, seams in number
// order and each once per piece it runs under, in furniture order.
std::vector<FurnitureSeam> furniture_seams(const plan::Plan& plan, const Layout& layout);

}  // namespace layout::furnish
