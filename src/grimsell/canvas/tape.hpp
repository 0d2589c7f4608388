// The tape measure: two points on the plan, each snapped to a room corner, a spot on another
// room's wall or whole inches, and lined up with the other rooms the way a new wall is; the
// straight distance between them, and across and down when it runs on a slant. The tape changes
// nothing in the job. Its points are kept in the drawing frame (sixteenths, y up from the plan's
// origin), so a held tape stays on its spot when the plan is made again. No toolkit here.
#pragma once

#include "geom/shape.hpp"
#include "grimsell/canvas/lining.hpp"
#include "plan/view.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plan {
struct Plan;
}
namespace plan::walls_ {
struct Other;
}

namespace grimsell {

// One snapped tape point: the points it lined up with (each gets a guide), what it snapped to
// in words, and the point.
struct TapeAim {
  std::vector<geom::Point> lined;
  std::optional<std::string> words;
  geom::Point point{};
  friend bool operator==(const TapeAim&, const TapeAim&) = default;
};

// Snaps the plan point `at` against the other rooms within `reach`: a corner in reach, else (for
// a first point, with no `start`) a spot on another room's wall, else whole inches lined up with
// the corners and square walls; a second point is held level or plumb when it is within the
// reach of it. With `free` (Alt) the point is taken at whole inches, with nothing snapped.
// `targets`, when given, are `line_targets` of the others and the plan's corners, made once.
TapeAim tape_aim(const plan::Plan& plan, const std::vector<plan::walls_::Other>& others,
                 std::int64_t reach, std::optional<geom::Point> start, plan::View at, bool free,
                 const std::vector<Target>* targets = nullptr);

namespace measure {

using Rooms = std::shared_ptr<const std::vector<plan::walls_::Other>>;

// The Measure tool's tape: its first point, its second (never without a first), and the other
// rooms it snaps to, made for the editor's revision `rooms_key`.
struct Tape {
  std::optional<TapeAim> start;
  std::optional<TapeAim> end;
  std::uint64_t rooms_key = 0;
  Rooms held_rooms;  // what `rooms` hands out until the revision changes
  // What they line up with, made with them: finding the free faces is too dear for every frame.
  std::shared_ptr<const std::vector<Target>> held_targets;

  // The other rooms, made again (with no wall thickness) when none are held or `key` is another
  // revision than the one they were made for.
  Rooms rooms(const plan::Plan& plan, std::uint64_t key);
  // Their `line_targets` with the plan's corners, for the same revision.
  std::shared_ptr<const std::vector<Target>> targets(const plan::Plan& plan, std::uint64_t key);
  // A click at `at`: the first point; then the second, unless it lands on the first; a click on
  // a whole tape starts a new one.
  void click(const plan::Plan& plan, const std::vector<plan::walls_::Other>& others,
             std::int64_t reach, plan::View at, bool free);
  // A drag from `from` to `to` let go: a new tape between them, in place of any held.
  void dragged(const plan::Plan& plan, const std::vector<plan::walls_::Other>& others,
               std::int64_t reach, plan::View from, plan::View to, bool free);
  // Drops the tape being laid; whether one was.
  bool drop_in_hand();
};

// The tape's words between two frame points: its length to the nearest inch, and across and
// down when it runs on a slant. None when a length or a leg is past the 64-bit range.
struct TapeWords {
  std::string length;
  std::optional<std::string> slant;
  friend bool operator==(const TapeWords&, const TapeWords&) = default;
};
std::optional<TapeWords> tape_words(geom::Point a, geom::Point b);

// The status words of a tape: "12'6", or "12'6, 7'0 across, 10'4 down" on a slant.
std::string tape_sentence(const TapeWords& words);

}  // namespace measure

}  // namespace grimsell
