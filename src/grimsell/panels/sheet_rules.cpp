/*
 * Turns a measure sheet into textures and decides how the pane fits, pans and words it, apart from
 * any drawing. A load runs from `photo_texture` through the tile loader to `photo_of`, and comes
 * back either as a whole photo or as a sentence to show in its place. The fit, press and command
 * rules work only on what they are passed; the one state kept between frames is the caller's
 * `Press`. `copy_photo_with` takes the sheet along to a new job and writes through the disk it is
 * given, so a failing one can stand in.
 */
#include "grimsell/panels/sheet_rules.hpp"

#include "app/image.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"
#include "app/sheet.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace grimsell::sheetpane {

// Only the file's name goes into the sentence, not its folders.
std::string unread_words(const std::optional<std::filesystem::path>& path) {
  if (!path) return std::string(no_sheet_words);
  return fmt::format(
      "This job's measure sheet ({}) can't be read: it may be damaged, or not a JPG or PNG.",
      app::paths::name_of(*path));
}

void give_up(const Photo& photo) {
  for (const PhotoTile& tile : photo.tiles) ui::give_up(tile.texture);
}

// All or nothing: when one tile can't be made, those already made are given up and no photo comes
// back. The tiles are taken by value because their pixels are emptied along the way, which keeps
// the pixels and the textures from all being in memory together.
std::optional<Photo> photo_of(const Uploads& uploads, app::photo_map::Tiled tiled) {
  Photo photo{{}, tiled.pieces.width, tiled.pieces.height, tiled.map};
  for (app::image::Piece& piece : tiled.pieces.pieces) {
    std::optional<ui::Texture> texture = uploads.make("photo", piece.image);
    if (!texture) {
      give_up(photo);
      return std::nullopt;
    }
    photo.tiles.push_back(PhotoTile{std::move(*texture), piece.x, piece.y});
    std::vector<std::uint8_t>().swap(piece.image.rgba);  // assigning `{}` would keep the memory
  }
  return photo;
}

std::expected<Photo, std::string> photo_texture(const Uploads& uploads,
                                                const std::optional<std::filesystem::path>& path,
                                                job::Turn turn) {
  if (!path) return std::unexpected(std::string(no_sheet_words));
  // No graphics context, no texture: nothing is decoded for nothing.
  const std::uint32_t largest = uploads.largest ? uploads.largest() : 0;
  // An empty `make` has to be caught here, since calling an empty `std::function` throws.
  if (largest == 0 || !uploads.make) return std::unexpected(unread_words(path));
  auto loaded = app::photo_map::load_tiles(path->string(), turn.quarters,
                                           app::photo_map::most_shown_side, tile_side(largest));
  if (!loaded) return std::unexpected(unread_words(path));
  std::optional<Photo> photo = photo_of(uploads, std::move(*loaded));
  if (!photo) return std::unexpected(unread_words(path));
  return std::move(*photo);
}

std::optional<Fit> fit_of(ui::Vec area, std::uint32_t width, std::uint32_t height) {
  // Written so that a NaN area fails too.
  if (!(area.x > 0.0f && area.y > 0.0f) || !std::isfinite(area.x) || !std::isfinite(area.y))
    return std::nullopt;
  // At least 1, so the ratios below never divide by zero. The offset uses the width as it was
  // passed, 0 included.
  const float w = static_cast<float>(std::max<std::uint32_t>(width, 1));
  const float h = static_cast<float>(std::max<std::uint32_t>(height, 1));
  Fit fit;
  fit.scale = std::min(area.x / w, area.y / h);
  fit.offset = {(area.x - static_cast<float>(width) * fit.scale) / 2.0f, 0.0f};
  return fit;
}

Panned press_step(Press& press, const PressIn& in) {
  Panned out;
  // Comes before the other branches, so a new press replaces whatever phase was left over. One
  // that begins beside the area leaves the phase idle, and later frames of it do nothing.
  if (in.went_down && in.over && in.pointer) {
    press = Press{*in.pointer, Phase::Pressed};
    return out;
  }
  if (in.down && press.phase != Phase::Idle) {
    if (press.phase == Phase::Pressed && in.pointer) {
      const float dx = in.pointer->x - press.at.x, dy = in.pointer->y - press.at.y;
      // Squared distance in whole points; a NaN stays pressed.
      if (std::round(dx * dx + dy * dy) >= 25.0f) {
        press.phase = Phase::Panning;
        // The whole way from the press, handed over once so that the photo catches up with the
        // pointer. From the next frame on, the frame's own movement is enough; adding this
        // distance again would count it twice.
        out.pan = ui::Vec{dx, dy};
      }
    } else if (press.phase == Phase::Panning) {
      out.pan = in.moved;
    }
    return out;
  }
  if (!in.down && press.phase != Phase::Idle) {
    // Read before the phase is reset: a press that never became a pan is a click. The phase is
    // idle below, so the same frame also gives the pointer.
    out.clicked = press.phase == Phase::Pressed;
    press.phase = Phase::Idle;
  }
  if (press.phase == Phase::Idle && in.over) out.pointer = in.pointer;
  return out;
}

std::optional<std::string_view> turn_off(bool loaded, bool editable, bool can_turn) {
  if (loaded && editable && can_turn) return std::nullopt;
  return stays_words;
}

std::vector<SheetCmd> commands_of(const SheetNow& now) {
  std::vector<SheetCmd> out;
  SheetCmd show{
      {}, std::nullopt, shared::Act::Sheet, "Measure sheet", now.loaded && !now.collapsed};
  // Folding counts only for a pane that would otherwise show; a hidden or missing sheet keeps the
  // usual tip.
  const bool folded = now.loaded && !now.collapsed && now.folded;
  show.tip = fmt::format(
      "{} ({})", folded ? folded_words : "Show or hide the measure sheet beside the plan", "[");
  if (!now.loaded)
    show.off = now.path && now.unread ? *now.unread : std::string(no_sheet_yet_words);
  // The order is fixed as show, choose, remove, and the tests read the commands by position.
  out.push_back(std::move(show));

  const std::optional<std::string> test_case =
      now.test_case ? std::optional<std::string>(test_case_words) : std::nullopt;
  if (now.path) {
    out.push_back(
        {"Put another JPG or PNG in as this job's measure sheet: the one it has goes to "
         "the Trash",
         test_case, shared::Act::ChooseSheet, "Replace", std::nullopt});
  } else {
    out.push_back({"Choose a JPG or PNG of this job's measure sheet: a copy goes beside the job",
                   test_case, shared::Act::ChooseSheet, "Choose", std::nullopt});
  }
  // A test case's reason comes first, so one without a sheet still says that it is a test case.
  std::optional<std::string> remove_off = test_case;
  if (!remove_off && !now.path) remove_off = "This job has no measure sheet to remove.";
  out.push_back({"Take the measure sheet off this job: it goes to the Trash", std::move(remove_off),
                 shared::Act::RemoveSheet, "Remove", std::nullopt});
  return out;
}

Copied copy_photo_with(app::safe::Disk& disk, const std::optional<std::filesystem::path>& sheet,
                       const std::filesystem::path& job) {
  if (!sheet || !app::paths::is_regular(*sheet)) return {};
  const std::filesystem::path target = app::jobs::photo_beside(job, *sheet);
  // The sheet already lies where the copy would go, so there is nothing to do and nothing to say.
  if (target == *sheet) return {};
  auto bytes = app::image::read(*sheet);
  if (!bytes) return {std::nullopt, std::string(not_copied_words)};
  // Written only where no file is, through a flushed temporary that is removed when it fails.
  auto written = app::safe::write_new_with(disk, target, *bytes);
  if (!written) return {std::nullopt, std::string(not_copied_words)};
  // The write went without error but found a file at the target: that file stays, and neither a
  // path nor a note is given.
  if (!*written) return {};
  return {target, {}};
}

}  // namespace grimsell::sheetpane
