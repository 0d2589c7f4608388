// The joist arrow: in each room whose joists run one way (x or y), a double-headed arrow along the
// joists crossed by three short strokes, with the word "JOISTS" beside it, kept well inside the
// room, off its holes and clear of the drawing's texts, its furniture pieces and the arrows of
// the rooms placed before. A room where it fits nowhere gets neither.
//
// `add_joists` is what a painter calls once its drawing holds the furniture and its labels (the
// painters differ only in the measurer they pass). It gathers what each room's search depends on
// into an `Asked` and hands it to `placed`, which answers from this thread's table of earlier
// searches when an equal `Asked` was seen for the room: the canvas draws every frame, and a
// room is searched again only when its outline, holes, inside point, the measured word, the
// obstacles near it, the scale or the answer changed. The table keeps at most 4 states per room,
// the most recently used first, and is emptied whole when it holds 1024 rooms and a further one
// comes; it belongs to one thread and needs no lock.
//
// Distances are given in page units and turned into sixteenths at the drawing's scale
// (`Scale::world`, rounded up). Coordinate sums and differences saturate at the 64-bit limits.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "job/section.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/geometry.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace plan::joists {

using Stroke = std::pair<View, View>;

// Everything one search depends on: two equal `Asked` give the same answer.
struct Asked {
  std::vector<View> outline{};
  std::vector<std::vector<View>> holes{};
  // The looks to try, in order, each with the half width and half height of "JOISTS" in it.
  std::vector<std::pair<draw::TextLook, View>> looks{};
  // The obstacle boxes near the room, each as its smaller and its larger corner.
  std::vector<std::pair<View, View>> blocks{};
  View spot{};  // the room's inside point, where the search starts
  Scale scale{};
  job::Axis axis = job::Axis::x;  // x: the joists run left to right
  friend bool operator==(const Asked&, const Asked&) = default;
};

// A placed arrow: its eight strokes (shaft, the two heads' four strokes, three cross strokes),
// the word's centre, half size and look, and the box around strokes and word together.
struct Arrow {
  std::vector<Stroke> lines{};
  View label_at{};
  View half{};
  draw::TextLook look{};
  draw::Bx bx{};
  friend bool operator==(const Arrow&, const Arrow&) = default;
};

// Appends the arrows of the plan's rooms whose fastened floor has its joists answered x or y, in
// plan order: eight `Stroke::Joist` lines and one "JOISTS" text (`Subject::Joist`) per room.
void add_joists(draw::Drawing& drawing, const Plan& plan, draw::Measure measure);

// The arrow for room `room` in the state `asked`: this thread's stored answer when there is one,
// else a search, stored. A room that fits no arrow is remembered as none too.
std::optional<Arrow> placed(std::string_view room, const Asked& asked);

// The search: clearance 8 then 4 page units, each look, shafts of 52, 40, 30 and 24 page units,
// the candidate points nearest the inside point first; the first try that lies inside and clear.
std::optional<Arrow> place(const Asked& asked);

// The eight strokes of an arrow of shaft length `length` (sixteenths) with its middle at `c`.
std::array<Stroke, 8> symbol(View c, std::int64_t length, job::Axis axis, Scale scale);

// Whether the box lies inside the room: its corners in the outline and in no hole, and no edge of
// the outline or of a hole touching it.
bool inside(const Asked& asked, const draw::Bx& box);

// What this thread's table holds, for tests and benchmarks: the number of rooms, and one room's
// stored states, most recently used first (none when it has none).
std::size_t known_rooms();
std::optional<std::vector<Asked>> known_states(std::string_view room);

}  // namespace plan::joists
