// The plan canvas of the job window, called by the plan pane once a frame: it claims the pane's
// space, keeps the view of the plan (fit, pan, zoom), reads the pointer and paints the plan. It
// changes the view state it is handed in place and never the job: changes to the job come back
// as at most one edit request a frame.
#pragma once

#include "grimsell/canvas/caches.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/canvas/edit.hpp"
#include "grimsell/canvas/press.hpp"
#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/tags.hpp"
#include "grimsell/canvas/tape.hpp"
#include "grimsell/ui/look.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app::theme {
struct Look;
struct Palette;
}  // namespace app::theme
namespace layout {
struct Layout;
struct RoomLay;
}  // namespace layout
namespace plan {
class Editor;
enum class Refused : std::uint8_t;
}  // namespace plan
namespace plan::leftover {
struct Leftover;
}
namespace report::pattern {
struct PatternGrid;
}

namespace grimsell {

// What the canvas is handed for one frame; the plan pane fills it from the job window. The
// references are the view state the canvas changes.
struct CanvasInputs {
  const app::theme::Look& look;
  const app::theme::Palette& palette;
  const ui::Fonts& fonts;
  ui::Zoom zoom;
  float pixels_per_point = 1.0f;

  const plan::Editor& editor;  // its plan is the one shown
  bool numbers = false;        // wall lengths shown, or the Seams view
  bool seams_view = false;
  const std::vector<layout::RoomLay>* layout = nullptr;  // the Seams view's layout to paint
  std::uint16_t layers = 0;
  std::span<const RoomAt> lit_rooms{};
  std::span<const std::vector<plan::View>> lit_shapes{};
  const report::pattern::PatternGrid* pattern = nullptr;
  std::optional<ui::Rect> legend{};  // the legend's box over the canvas, as last drawn
  float legend_reserve = 0.0f;       // the legend's room at the canvas's foot
  // With the Measure tool, the tool row's box over the canvas, which the tape's chips keep clear
  // of.
  std::optional<ui::Rect> tool_row{};
  // The fit the camera needs is being made on a worker: the frame keeps the view as it is, and
  // shows no plan before the first fit.
  bool fit_held = false;
  bool keyboard = true;  // the plan has the keys: nothing else takes them this frame
  bool sizing = false;   // a size box is open
  // A typed entry took the frame's keys (the size box, a typed wall, the By-wall tool's): what
  // it shows by the pointer is read now, so the plan's tips, which open there, keep back.
  bool entry_open = false;
  // The last seam drag, shown over the layout until the layout made with it is in.
  std::optional<drag::Seam> seam_mark{};
  bool layout_current = true;                      // the layout painted matches the plan
  const layout::Layout* cuts = nullptr;            // the Seams view's layout, whole
  std::optional<std::uint64_t> layout_revision{};  // the editor revision it was made for
  // The sentence for a refusal, from the job window; none for one it has no words for.
  std::optional<std::string> (*refusal)(plan::Refused) = nullptr;

  // The picks, the press and the drag, the typed wall, the split line, the tool, the camera and
  // the tape measure.
  Held held;
  Caches& caches;
  std::uint64_t& numbers_hidden;
  // The hover slots, filled every frame: the room under the pointer, the tip, the status words.
  std::optional<plan::pick::RoomRef>& hovered_room;
  std::optional<std::string>& hover_tip;
  std::string& hover_status;
  // The open size box, for the hint beside it.
  const Sizing* size_box = nullptr;
  // Slots the frame fills for the job window when handed: the scale bar's box and the lines of
  // the snap chip painted this frame.
  std::optional<ScreenBox>* scale_bar = nullptr;
  std::vector<ChipLine>* snap_chip = nullptr;
};

// Whether the pointer may act on the plan: over the canvas and off the legend.
bool pointer_free(bool hovered, std::optional<ui::Vec> pointer,
                  const std::optional<ui::Rect>& legend);

// One frame of the canvas; the edit the frame asks for, if any.
std::optional<Edit> canvas(CanvasInputs& in);

}  // namespace grimsell
