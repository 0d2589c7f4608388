// The measure-sheet pane's rules that need no toolkit: the photo decoded for its texture, fitting
// it in its area, telling a press from a pan, when the photo may turn, the pane's three commands
// with their words, and the copy of the sheet that goes with a job saved as a new file.
#pragma once

#include "app/photo_map.hpp"
#include "app/photo_map_loads.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/shared/photo_tiles.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/ui/ui.hpp"
#include "grimsell/ui/window.hpp"
#include "job/north.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::safe {
class Disk;
}

namespace grimsell::sheetpane {

// The pane's own reason for having no photo, and the longer one the show or hide command gives
// (greyed out, and on the message line when pressed), which says how to give the job a sheet.
inline constexpr std::string_view no_sheet_words = "No measure sheet with this job.";
inline constexpr std::string_view no_sheet_yet_words =
    "No measure sheet with this job yet. Drop a JPG or PNG of it on this window, or choose one.";
inline constexpr std::string_view folded_words =
    "The measure sheet is folded: no room for it beside the plan at this window's size. Hide "
    "Properties, or make the window wider or the text smaller.";
inline constexpr std::string_view test_case_words =
    "This job is a test case: save it as a copy first, then give the copy its measure sheet.";
inline constexpr std::string_view stays_words =
    "This job has measured numbers typed in, so its measure sheet stays as it is.";
inline constexpr std::string_view not_copied_words = " The measure sheet didn't copy with it.";
// The pane's reason for having no photo while the first one is still being read; a photo already
// shown stays until the new one is ready.
inline constexpr std::string_view loading_words =
    "The measure sheet is still loading: it shows beside the plan when it's ready.";

// The sentence of a sheet that didn't load: the pane's no-sheet words without a path; else the
// file's name in the "can't be read" sentence.
std::string unread_words(const std::optional<std::filesystem::path>& path);

// The scale (points per pixel) and offset (area corner to image corner) that fit a texture in an
// area: as large as fits both ways, centred across, at the top. None unless the area is positive
// (and finite) both ways: a zero scale would be divided by when zooming later.
struct Fit {
  float scale = 0.0f;
  ui::Vec offset;
  friend bool operator==(const Fit&, const Fit&) = default;
};
std::optional<Fit> fit_of(ui::Vec area, std::uint32_t width, std::uint32_t height);

// Pressing the primary button over the photo: a press becomes a pan once the pointer has gone
// 5 points from where it went down; let go before that, it was a click.
enum class Phase : std::uint8_t { Idle, Pressed, Panning };
struct Press {
  ui::Vec at;
  Phase phase = Phase::Idle;
  friend bool operator==(const Press&, const Press&) = default;
};
// The frame's pointer as the press reads it.
struct PressIn {
  bool went_down = false;  // the primary button went down this frame
  bool down = false;       // it is held
  bool over = false;       // the pointer is over the image area
  std::optional<ui::Vec> pointer;
  ui::Vec moved;  // the pointer's movement this frame
};
struct Panned {
  std::optional<ui::Vec> pan;      // how far to pan this frame
  bool clicked = false;            // a press ended without panning
  std::optional<ui::Vec> pointer;  // where to zoom about: over the area, while nothing is pressed
  friend bool operator==(const Panned&, const Panned&) = default;
};
Panned press_step(Press& press, const PressIn& in);
// The step over the toolkit's pointer of the frame (sheet_pane.cpp): the pan and the pointer in
// the toolkit's pixels; `over`: the pointer is over the image area.
Panned press_and_pan(ui::Zoom zoom, bool over, Press& press);

// One texture of the photo and where its corner stands in the turned photo, in pixels.
using PhotoTile = photo_tiles::Tile;
// The loaded photo: its textures, each named "photo", which together cover the turned photo
// `width` by `height` pixels (more than one past the graphics' texture limit), and the pixel map
// it was made with.
struct Photo {
  std::vector<PhotoTile> tiles;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  app::photo_map::PhotoMap map;
  friend bool operator==(const Photo&, const Photo&) = default;
};
// Gives up every texture of the photo.
void give_up(const Photo& photo);
// What the photo's textures are made with, and the side of its tiles (photo_tiles.hpp).
using Uploads = photo_tiles::Uploads;
using photo_tiles::tile_side;
// The photo at `path` turned by `turn`, at most `app::photo_map::most_shown_side` on its longer
// side, as textures; or the sentence that says why not. On the calling thread, all at once (the
// pane itself loads on a thread: `sheetpane::reload`).
std::expected<Photo, std::string> photo_texture(const Uploads& uploads,
                                                const std::optional<std::filesystem::path>& path,
                                                job::Turn turn);
// The photo's tiles made into textures: the photo whole, or none (any made are given up).
std::optional<Photo> photo_of(const Uploads& uploads, app::photo_map::Tiled tiled);
// Why "Turn sheet" can't be used now, none when it can.
std::optional<std::string_view> turn_off(bool loaded, bool editable, bool can_turn);

// One of the pane's commands as the menus and the ribbon show it.
struct SheetCmd {
  std::string tip;
  std::optional<std::string> off;  // why it is greyed out
  shared::Act act;
  std::string label;
  std::optional<bool> on;  // a toggle's state; none for a plain command
};
// What the commands are worked out from.
struct SheetNow {
  bool loaded = false;
  std::optional<std::string> unread;  // the failed load's sentence, with a path
  std::optional<std::filesystem::path> path;
  bool collapsed = false;
  bool folded = false;
  bool test_case = false;
};
// Show or hide, Choose or Replace, Remove, in that order.
std::vector<SheetCmd> commands_of(const SheetNow& now);

// The sheet copied beside a job saved as a new file `job`, named for the new job's stem: the
// copy's path when one was made; and the words the save message ends with, empty unless the copy
// failed. A file already at the target is kept, and nothing is said; a failed copy leaves no part
// of the image behind.
struct Copied {
  std::optional<std::filesystem::path> path;
  std::string note;
  friend bool operator==(const Copied&, const Copied&) = default;
};
Copied copy_photo_with(app::safe::Disk& disk, const std::optional<std::filesystem::path>& sheet,
                       const std::filesystem::path& job);

}  // namespace grimsell::sheetpane
