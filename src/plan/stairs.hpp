// Stand-in: the stairs part of a room shape and the groups of drawn and measured flights, holding
// what the plan needs until the stairs' own code is built (the step lines and the arrow, a
// measured flight's turn, patterned carpet's repeat and the step words come with it). The plan
// builder sets `cut_step` from the settings and reads the width, area and step count from
// `solved`; a group's turn turns the lines and the arrow. New stairs take the number
// `next_stairs` gives.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "job/drawn.hpp"
#include "job/placement.hpp"
#include "plan/view.hpp"
#include "solve/records.hpp"
#include "units/length.hpp"

namespace job {
struct Job;
}

namespace plan {
struct Group;
}

namespace plan::stairs {

struct FlightShape {
  solve::SolvedFlight solved{};
  std::vector<std::pair<View, View>> lines{};  // between the steps, one per step but the first
  units::Length tread{};
  units::Length riser{};
  std::pair<View, View> arrow{};                                   // tail to tip, down the steps
  std::pair<std::pair<View, View>, std::pair<View, View>> head{};  // both strokes from the tip
  units::Length cut_step{};  // the cut is rounded up to it when there is no repeat
  units::Length repeat{};    // the length repeat of a patterned carpet; 0 for none
  job::StairStyle style = job::StairStyle::hollywood;
  bool vertical = false;  // the steps run up and down the plan

  // "3'0 x 23'0": the width and the flight's whole cut, rounded up to the next repeat (or cut
  // step), both to the inch.
  std::string cut_text() const {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    std::int64_t total = solved.length.v;
    std::int64_t step = 1;
    if (repeat.v > 0) {
      step = repeat.v;
      if (total < 0) total = 0;
    } else if (cut_step.v >= 2) {
      step = cut_step.v;
    }
    std::int64_t sum = 0;
    if (__builtin_add_overflow(total, step - 1, &sum)) sum = most;
    std::int64_t q = sum / step;
    if (sum % step != 0 && sum < 0) --q;  // rounds down, so that the whole rounds up
    std::int64_t cut = 0;
    if (__builtin_mul_overflow(q, step, &cut)) cut = q < 0 ? least : most;
    return solved.width.fmt_inch() + " x " + units::Length{cut}.fmt_inch();
  }

  friend bool operator==(const FlightShape&, const FlightShape&) = default;
};

// The one-room group of drawn room `room`, which is a flight of stairs `flight`, with its corners
// `corners` on the plan: kind Drawn, named "stairs {id}", its area the flight's counted area, its
// tread, riser and style from the job's drawn room (10 and 8 inches and hollywood when those
// don't read) and a cut step of 3 inches until the plan builder sets the setting's. No start.
// Include plan/plan.hpp to call it.
Group flight_group(const job::Job& job, const solve::SolvedDrawn& room,
                   const solve::SolvedFlight& flight, std::span<const View> corners);

// The one-room group of measured flight `flight`: kind PlacedFlight when the job places it
// (`placed`), else Free, named "stairs {id}", the room its id, its area the flight's counted
// area. Its outline is the flight's width across by its length down the plan, its top left
// corner at the plan origin (`ox`, `oy`) moved by the placed room's x and y; the placed turn is
// left to the stairs' own code, as are the step lines. Include plan/plan.hpp to call it.
Group measured_flight_group(const job::Job& job, const solve::SolvedFlight& flight,
                            std::optional<job::RoomAt> placed, std::int64_t ox, std::int64_t oy);

// The number n for new stairs: the smallest from 1 up such that "S{n}" is no measured room's,
// measured flight's, drawn room's or merge's id nor a layout entry's room, and no room shows the
// name "Stairs {n}".
std::uint64_t next_stairs(const job::Job& job);

}  // namespace plan::stairs
