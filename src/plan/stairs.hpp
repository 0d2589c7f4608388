// A flight of stairs on the plan: drawn flights from their four corners, measured ones as a
// rectangle of 10 inch steps set where the job places them, each with its step lines, an arrow
// down the steps, and the words and cut the properties panel shows.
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
struct RoomShape;
}  // namespace plan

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

  // "10\" + 8\" = 1'6, under 1'9: each step cuts at 1'9." The 1'9 is fixed: it doesn't follow the
  // step cut setting.
  std::string step_words() const;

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

// Corners P0 to P3 (the first four; a missing one is (0, 0)): P0 to P1 is the top, P1 to P2 runs
// down the steps. Lines one tread apart parallel to the top, an arrow from the top's middle to
// the bottom's, inset a quarter of the run or half a tread, whichever is less.
FlightShape flight_shape(std::span<const View> corners, const solve::SolvedFlight& solved,
                         units::Length tread, units::Length riser, job::StairStyle style);

// The room shape of a flight: its counted area (not floor area), outline, walls and label point.
// Include plan/shape.hpp to call it.
RoomShape flight_room(std::string id, std::string name, FlightShape shape,
                      std::span<const View> outline, bool locked);

// The short length of stair words: rounded to the inch, halves away from zero; under a foot
// either way as whole inches ("11\"", "-1\""), else the sheet form ("1'9").
std::string inches(units::Length length);

// The one-room group of drawn room `room`, which is a flight of stairs `flight`, with its corners
// `corners` on the plan: kind Drawn, named "stairs {id}", its tread, riser and style from the
// job's drawn room (10 and 8 inches and hollywood when those don't read) and the repeat of the
// patterned carpet the layout gives it. Its box and centre are the flight's own: it has no start
// corner, and its zero at (0, 0) stays out of them. Include plan/plan.hpp to call it.
Group flight_group(const job::Job& job, const solve::SolvedDrawn& room,
                   const solve::SolvedFlight& flight, std::span<const View> corners);

// The one-room group of measured flight `flight`: kind PlacedFlight when the job places it
// (`placed`), else Free, with no name; its room is called "{id} · {n} steps". It is the flight's
// width across by 10 inches a step down, turned by the placed quarter turns, its smallest corner
// at the plan origin (`ox`, `oy`) moved by the placed x and y, else at (0, 0). Include
// plan/plan.hpp to call it.
Group measured_flight_group(const job::Job& job, const solve::SolvedFlight& flight,
                            std::optional<job::RoomAt> placed, std::int64_t ox, std::int64_t oy);

// The number n for new stairs: the smallest from 1 up such that "S{n}" is no measured room's,
// measured flight's, drawn room's or merge's id nor a layout entry's room, and no room shows the
// name "Stairs {n}".
std::uint64_t next_stairs(const job::Job& job);

}  // namespace plan::stairs
