// The hint lines under a room drag's snap words, case by case.
#include "grimsell/canvas/rooms_hint.hpp"
#include "grimsell/canvas/words.hpp"
#include "plan/edit/snap_move.hpp"
#include "plan/snap_kind.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

// Each row sets the kind and the optional facts, and the whole list is compared, so order and
// absence count as much as the wording.
TEST(FactWords, RoomsHintSaysHowToGetTheOtherJoinAndTheGapAhead) {
  using K = plan::SnapKind;
  struct Case {
    const char* what;
    K kind;
    std::optional<std::string> shared_name;
    std::optional<std::string> gap_name;
    bool shared_on_release;
    std::vector<std::string> lines;
  };
  // The rows cover each Ctrl line alone, a named room or gap displacing it, both named lines
  // together with the join first, and kinds that ignore `shared_name`.
  const Case cases[] = {
      {"shared wall with a room to join",
       K::SharedWall,
       "Den",
       {},
       false,
       {"Drag toward it: no wall"}},
      {"shared wall alone", K::SharedWall, {}, {}, false, {"Hold Ctrl: no wall"}},
      {"no wall with a room to join", K::NoWall, "Den", {}, true, {"Wall shared with Den"}},
      {"no wall, a wall on offer", K::NoWall, {}, {}, true, {"Let go of Ctrl: wall shared"}},
      {"no wall, nothing on offer", K::NoWall, {}, {}, false, {}},
      {"no wall and a gap", K::NoWall, {}, "Hall", true, {"1'0 gap to Hall"}},
      {"both lines", K::NoWall, "Den", "Hall", false, {"Wall shared with Den", "1'0 gap to Hall"}},
      {"lined up with a gap", K::LinedUp, "Den", "Hall", true, {"1'0 gap to Hall"}},
      {"door to door", K::DoorFacingDoor, "Den", {}, true, {}},
  };
  for (const Case& c : cases) {
    plan::line_up::MoveSnap snap;
    // The snap holds its kind as a byte; passing it back through `snap_kind` below takes the same
    // road as the status line does.
    snap.kind = static_cast<std::uint8_t>(c.kind);
    snap.shared_name = c.shared_name;
    snap.gap_name = c.gap_name;
    // Set in every row, also those without a `gap_name`: a length alone must give no line. 192 is
    // one foot, hence "1'0".
    snap.gap = 192;
    snap.shared_on_release = c.shared_on_release;
    EXPECT_EQ(rooms_hint(snap_kind(snap.kind), snap), c.lines) << c.what;
  }
}

}  // namespace
}  // namespace grimsell
