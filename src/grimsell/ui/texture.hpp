// Pictures the screens draw as toolkit textures. Making one needs the window's OpenGL context, so
// the boxes that make textures take a maker: the OpenGL one in the program, a fake in tests with
// no window.
#pragma once

#include "app/image.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell::ui {

// A texture the toolkit draws with. It lives as long as the window's graphics: nothing deletes
// it, so only pictures kept for the program's life are made this way.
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
// OpenGL texture with linear filtering and linear mipmaps. None with no current OpenGL context.
std::optional<Texture> gl_texture(std::string_view name, const app::image::Image& picture);

}  // namespace grimsell::ui
