// The Seams view's Properties: the picked room's carpet story read from the layout on show (it
// never waits for a new one), with its seam, turn and fill controls. It draws from a record the
// window makes each frame; the rows other panels own (the Product and Pattern rows, a measured
// flight's facts, the stairs panel) it leaves to the window at their places, and its own seams
// command it hands back for the window to carry out once the panel is drawn.
#pragma once

#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/seam_edits.hpp"
#include "grimsell/views/strip_model.hpp"
#include "plan/edit/pick.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plan {
class Editor;
}
namespace solve {
struct SolvedFlight;
}
namespace grimsell::controls {
struct Kit;
}

namespace grimsell::seams {

// How the Product row speaks of a floor's carpet.
enum class FloorNote : std::uint8_t {
  LaidRoom,    // a room the layout lays
  LaidFlight,  // a flight of stairs the layout lays
  Unlaid,      // a floor the layout doesn't lay, a room or a flight as the plan has it
  Flight,      // the measured flight picked on its own
};

// What the inspector shows.
struct InspectorSeen {
  const plan::Editor& editor;
  const layout::Layout& layout;  // the layout on show
  const std::vector<strip::RollShown>& rolls;
  const std::vector<RollWaste>& roll_waste;
  // Rooms whose seams were moved, with the shift they started from (`Viewer::seam_moves`).
  const std::vector<std::pair<std::string, std::int64_t>>& seam_moves;
  std::vector<plan::pick::RoomRef> picked{};    // the picked rooms
  const solve::SolvedFlight* flight = nullptr;  // the measured flight picked alone, if any
};

// The rows other panels draw inside the inspector; the window draws them and keeps what they
// ask for after the inspector.
class InspectorRows {
public:
  virtual void product_row(const controls::Kit& kit, const std::string& id, FloorNote note) = 0;
  virtual void pattern_row(const controls::Kit& kit, const std::string& id) = 0;
  virtual void measured_flight(const controls::Kit& kit, const solve::SolvedFlight& flight) = 0;
  virtual void flight_panel(const controls::Kit& kit, std::string_view flight) = 0;

protected:
  ~InspectorRows() = default;
};

// The inspector at the layout cursor; its own seams command, the last one asked.
std::optional<SeamsAsk> inspector(const controls::Kit& kit, const InspectorSeen& seen,
                                  InspectorRows& rows);

}  // namespace grimsell::seams
