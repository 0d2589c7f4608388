/*
 * Turns one prepared picture into textures over several calls. When nothing is arriving, `settle`
 * takes a finished load; it then makes textures until the count or the time runs out. The length
 * of `made` marks the progress, so the next call resumes there. After Whole, `arriving` stays set,
 * and no newer load is taken until the caller empties it.
 */
#include "grimsell/shared/photo_tiles.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

namespace grimsell::photo_tiles {

std::uint32_t tile_side(std::uint32_t largest) { return std::clamp(largest, 1u, 512u); }

void drop(std::optional<Arriving>& arriving, app::photo_map::Loads* loads) {
  if (!arriving) return;
  for (const Tile& tile : arriving->made) ui::give_up(tile.texture);
  if (loads) loads->discard(std::move(arriving->tiled));
  arriving.reset();
}

Settled settle(const Uploads& uploads, app::photo_map::Loads* loads,
               std::optional<Arriving>& arriving, std::string_view name) {
  if (!arriving && loads) {
    std::optional<app::photo_map::Arrived> arrived = loads->take();
    if (!arrived) return Settled::Idle;
    if (!arrived->result) return Settled::Failed;
    arriving = Arriving{std::move(*arrived->result), {}};
  }
  if (!arriving) return Settled::Idle;
  Arriving& a = *arriving;
  std::vector<app::image::Piece>& pieces = a.tiled.pieces.pieces;
  const std::size_t most = uploads.tiles_a_frame == 0 ? pieces.size() : uploads.tiles_a_frame;
  const auto began = std::chrono::steady_clock::now();
  const auto spent = [&began] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
        .count();
  };
  // The pixels of the tiles made this frame, which the graphics hold now. Freed here, the last
  // of a large picture's would give its whole heap back to the system in one frame.
  app::photo_map::Tiled done;
  for (std::size_t n = 0; n < most && a.made.size() < pieces.size(); ++n) {
    // Not asked before the first tile, so a slow upload can't stop a picture from getting on.
    if (n > 0 && uploads.upload_ms > 0.0 && spent() >= uploads.upload_ms) break;
    app::image::Piece& piece = pieces[a.made.size()];
    std::optional<ui::Texture> texture =
        uploads.make ? uploads.make(name, piece.image) : std::nullopt;
    if (!texture) {
      // This call's finished pixels have already left `arriving`, so `drop` alone wouldn't hand
      // them over.
      if (loads) loads->discard(std::move(done));
      drop(arriving, loads);
      return Settled::Failed;
    }
    a.made.push_back(Tile{std::move(*texture), piece.x, piece.y});
    done.pieces.pieces.push_back(app::image::Piece{piece.x, piece.y, std::move(piece.image)});
    // The emptied piece keeps its place, since `made.size()` indexes `pieces`: with 3 made,
    // `pieces[3]` is next.
    piece.image = {};
  }
  if (loads) loads->discard(std::move(done));
  return a.made.size() < pieces.size() ? Settled::Making : Settled::Whole;
}

}  // namespace grimsell::photo_tiles
