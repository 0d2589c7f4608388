// A large picture made into textures without holding up the window: prepared as tiles on a load
// of its own (app::photo_map::Loads), then the tiles turned into textures a few a frame on the
// window's thread, so that no frame uploads a whole large picture. The measure-sheet pane's photo
// and the Work order's measure-sheet page both come this way; each keeps what it shows until a
// load's tiles are all made, and swaps them in whole.
#pragma once

#include "app/photo_map_loads.hpp"
#include "grimsell/ui/texture.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace grimsell::photo_tiles {

// One texture of a picture and where its corner stands in the whole, in pixels.
struct Tile {
  ui::Texture texture;
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  friend bool operator==(const Tile&, const Tile&) = default;
};

// What the textures are made with: the toolkit's maker, and the longest side it takes (0 while
// there is no graphics context, when nothing is prepared). Loads run on threads in the program;
// tests run them at once or hold them (`app::photo_map::Loads`). A finished load's tiles become
// textures at least one and at most `tiles_a_frame` a frame, and no more once `upload_ms` has gone
// by in that frame (0: no time limit, only the count, as tests want).
struct Uploads {
  ui::TextureMaker make = ui::gl_linear_texture;
  std::function<std::uint32_t()> largest = ui::gl_largest_side;
  app::photo_map::Loads::Runs runs = app::photo_map::Loads::Runs::Threads;
  std::size_t tiles_a_frame = 64;
  double upload_ms = 4.0;
};

// The side of the tiles for a texture limit: 512 by 512, 1 MiB, takes software OpenGL about 3 ms
// to upload on a busy machine, where 1024 by 1024 takes eight times that.
std::uint32_t tile_side(std::uint32_t largest);

// The newest load's tiles while they are made into textures.
struct Arriving {
  app::photo_map::Tiled tiled;
  std::vector<Tile> made;
};

// What a frame's step came to: nothing waiting; tiles still to make (the window should draw
// another frame); every tile made (`arriving` holds them, for the caller to take whole); or the
// load failed or a texture couldn't be made (`arriving` emptied, the half made given up).
enum class Settled : std::uint8_t { Idle, Making, Whole, Failed };

// Takes the newest finished load from `loads` when nothing is arriving, and makes this frame's
// share of its textures, each named `name`; the pixels of the tiles made go to `loads` to be
// freed away from the window (`Loads::discard`). Window thread only.
Settled settle(const Uploads& uploads, app::photo_map::Loads* loads,
               std::optional<Arriving>& arriving, std::string_view name);

// Gives up the textures made of what is arriving, and forgets it; the pixels not made yet are
// freed by `loads` when given (`Loads::discard`).
void drop(std::optional<Arriving>& arriving, app::photo_map::Loads* loads = nullptr);

}  // namespace grimsell::photo_tiles
