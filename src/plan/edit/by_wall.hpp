// The By-wall tool's model: a room drawn the way it is measured on site, a start point and then
// one wall after another by its length and way (or how far across and down for an angled wall).
// Every wall is tested as it is put down: no wall of no length, no corner more than 1000 feet
// from the start on either axis, no wall crossing or doubling back over another, and a wall that
// would run into another room is reported with the spot where it could stop against it. The
// model decides how the outline can be closed and words every refusal for the user; the screen
// collects the typed lengths, paints the preview and hands a finished state to
// `plan::Editor::draw_walls`.
//
// Corners are in the drawing frame of other_walls.hpp (sixteenths, y UP); a run's dy counts
// DOWNWARD, as the user types "down". The other rooms are taken once, when the tool starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/other_walls.hpp"
#include "units/length.hpp"

namespace plan::walls_ {

// One wall as the step from its first corner to its second: dx to the right, dy downward.
struct Run {
  units::Length dx{};
  units::Length dy{};
  friend bool operator==(const Run&, const Run&) = default;

  // "Left 12'0" for a square run, "3'0 right, 4'0 down" for an angled one.
  std::string words() const;
  // The length to the nearest inch, halves up.
  units::Length shown_len() const;
};

// A wall that would enter another room: where it could stop (only when `can_stop`), and that
// room's name and wall thickness.
struct RunInto {
  bool can_stop = false;
  Run stop{};
  std::string name{};
  units::Length gap{};
  friend bool operator==(const RunInto&, const RunInto&) = default;
};

// What putting down or changing a wall did.
struct WallPut {
  enum class Kind : std::uint8_t { Put, Closed, Refusal, RunsInto };
  Kind kind = Kind::Put;
  std::string refusal{};  // for Refusal
  RunInto into{};         // for RunsInto
  friend bool operator==(const WallPut&, const WallPut&) = default;
};

// What one more wall from the last corner to the start would be.
struct ClosingRun {
  enum class Kind : std::uint8_t { TooFew, Square, Off };
  Kind kind = Kind::TooFew;
  units::Length dx{};
  units::Length dy{};
  friend bool operator==(const ClosingRun&, const ClosingRun&) = default;
};

class Walls {
public:
  std::vector<Point> corners{};  // the start first; never empty; the start is not repeated
  std::vector<Other> others{};

  // A tool state starting at `start`, or the sentence why the point can't be a start.
  static std::expected<Walls, std::string> among(Point start, std::vector<Other> others);

  WallPut put(units::Length dx, units::Length dy);
  // Changes wall i (from 0) and lays every wall out again from the start; never RunsInto.
  WallPut set_run(std::size_t i, units::Length dx, units::Length dy);

  ClosingRun closing() const;
  // None when the room is closed and clear, else a sentence.
  std::optional<std::string> close() const;
  std::optional<std::string> close_with_one_more() const;
  std::optional<std::string> closed_clear() const;
  // "That room would cover {}. Rooms never overlap." for the first room the outline overlaps.
  static std::optional<std::string> covers(const std::vector<Other>& others,
                                           const std::vector<Point>& corners);
  std::optional<RunInto> runs_into(Point p, Point q) const;
  std::vector<Run> runs() const;
  // The largest wall thickness among the other rooms, 0 with none.
  units::Length wall() const;
};

std::string into_words(std::string_view name, units::Length gap, bool can_stop);
std::string fix_into_words(std::size_t wall, std::string_view name, units::Length gap);
// How far the last corner is off the start: "3\" short across, 1'2 short down".
std::string short_words(units::Length dx, units::Length dy);

}  // namespace plan::walls_
