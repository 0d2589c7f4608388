// Pictures the screens draw as toolkit textures. Making one needs the window's OpenGL context, so
// the boxes that make textures take a maker: the OpenGL one in the program, a fake in tests with
// no window.
#pragma once

#include "app/image.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::ui {

// A texture the toolkit draws with. It lives as long as the window's graphics unless it is given
// up (`give_up`), which a picture that may be replaced while the program runs must be.
struct Texture {
  std::string name;
  std::uintptr_t id = 0;  // the toolkit's texture id
  std::uint32_t width = 0, height = 0;
  friend bool operator==(const Texture&, const Texture&) = default;
};

// Makes a named texture of a picture; none when it can't.
using TextureMaker =
    std::function<std::optional<Texture>(std::string_view name, const app::image::Image& picture)>;

// Uploads the picture as it is (straight alpha, as it decodes and as the renderer blends) into an
// OpenGL texture with linear filtering, edges clamped, and linear mipmaps: icons shrink a long
// way. None with no current OpenGL context.
std::optional<Texture> gl_texture(std::string_view name, const app::image::Image& picture);
// The same read linearly from its one level, without mipmaps: a picture already cut to about the
// size it is drawn at.
std::optional<Texture> gl_linear_texture(std::string_view name, const app::image::Image& picture);

// Gives the texture up. The frame being built may still draw it, so it is deleted only on the
// window's thread after that frame is rendered (`gl_delete_given_up`). An id of 0 is no texture.
void give_up(const Texture& texture);
// The ids given up and not deleted yet, in the order given up.
std::vector<std::uintptr_t> given_up();
// Deletes the textures given up, on the current OpenGL context; with none they wait. At most
// `most` of them when it isn't 0: a large photo's hundreds of tiles take a software renderer
// longer than a frame to let go of (it frees their storage as the frame is flushed, so a count
// bounds the frame where a clock round the calls would not). The newest go first: a picture's
// tiles were made one after another, and their storage given back from the last made down is
// given back to the system a little at a time, where from the first made up it goes all at once
// with the last. Whether any are still to go.
bool gl_delete_given_up(std::size_t most = 0);

// The longest texture side the current OpenGL context takes; 0 with no current context.
std::uint32_t gl_largest_side();

}  // namespace grimsell::ui
