// The measure-sheet pane beside the plan: the photo of the paper the measurer filled in, fitted,
// zoomed with the wheel (X11 has no pinch), panned by a drag, and turned a quarter at a time while
// no measured numbers are typed in. The pane's state is its own (`Sheet`, held by the job window);
// it paints the job's lit numbers from what the window hands it and gives back a Turn sheet click
// for the window to carry out.
#pragma once

#include "grimsell/canvas/camera.hpp"
#include "grimsell/panels/sheet_lit.hpp"
#include "grimsell/panels/sheet_rules.hpp"
#include "grimsell/ui/window.hpp"
#include "job/north.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace job {
struct Job;
}

namespace grimsell {

namespace controls {
struct Kit;
}

namespace sheetpane {

// The measure-sheet pane beside the plan. The photo is decoded once per path and turn, on a
// thread of its own, while the window goes on drawing; the photo shown (if any) stays until the
// new one is ready, whose textures are then made a few a frame and swapped in whole, the old ones
// given up. The view is fitted again whenever the photo changes or the image area's size does.
struct Sheet {
  Camera camera;  // offset from the image area's corner, points per image pixel
  bool fitted = false;
  std::optional<ui::Rect> fitted_area;
  std::expected<Photo, std::string> photo{std::unexpect, no_sheet_words};  // or why there's none
  std::optional<std::filesystem::path> path;
  Press press;
  float tabs_width = 0.0f;  // points the view tabs' row needs, written each frame
  bool collapsed = false;   // the user hid it ("sheet collapsed" in the toolkit's memory)
  bool folded = false;      // no room for it this frame
  job::Turn turn{};         // the turn the photo was loaded with
  Uploads uploads;
  // The numbers a shown issue asks the pane to zoom to; taken by the pane's next frame, which
  // knows its area.
  std::vector<LitNumber> zoom_asked;
  // The load under way: the newest load's tiles while they are made into textures.
  using Arriving = photo_tiles::Arriving;
  std::unique_ptr<app::photo_map::Loads> loads;
  std::optional<Arriving> arriving;
  bool loading = false;      // a load is under way and not yet swapped in
  bool show_loaded = false;  // it is a newly chosen sheet, which shows a hidden pane
  // The photo shown, by number: each photo that takes the place of the one before gets the next,
  // so that what was read for one picture is known not to be for another at the same path.
  std::uint64_t shown = 0;
  bool loaded() const { return photo.has_value(); }
  // The pane of a job window just opened: the photo loaded, `collapsed` from the memory.
  static Sheet new_(Uploads uploads, std::optional<std::filesystem::path> path, job::Turn turn);
};

// Starts loading the photo afresh from `path` at `turn`; any load before it is dropped. With no
// path (or no graphics) the pane has no photo at once.
void reload(Sheet& sheet);
// Takes a finished load and makes its textures, a few a frame; once all are made the new photo
// takes the old one's place whole, the old textures given up and the view fitted again. Whether
// tiles are still to be made, for which the window must draw another frame. Window thread only.
bool settle(Sheet& sheet);
// Gives up every texture the pane holds (the photo's and a load's half made), and drops the load.
void let_go(Sheet& sheet);
// Shows or hides the pane, kept in the toolkit's memory for the next job window.
void set_collapsed(Sheet& sheet, bool collapsed);

// What the pane paints beside the photo this frame.
struct SideSeen {
  const job::Job* job = nullptr;  // none when the job's file didn't open
  bool can_turn = false;          // the editor would turn the photo now
  // The numbers on the photo the issue row under the pointer lights.
  std::span<const LitNumber> lit;
};

// The pane's body inside its side panel `pane` (pixels): header, Fit and Turn sheet, and the
// photo. Whether Turn sheet was clicked, for the window to turn the photo as one undo step.
bool sheet_side(const controls::Kit& kit, const ui::Rect& pane, const SideSeen& seen, Sheet& sheet);

}  // namespace sheetpane

}  // namespace grimsell
