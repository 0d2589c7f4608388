// Leaving out of a frame what later fills paint over. The toolkit paints every window's and
// panel's background whole, each over the last: the job window's frame shades over three times
// its own pixels, and a software renderer (Mesa's llvmpipe, what a machine without a graphics
// driver draws with) spends most of a frame on that shading. An opaque fill (a rectangle of two
// triangles sampling the atlas's white pixel, its four corners at full alpha) leaves nothing of
// what was drawn under it, so a triangle whose every pixel a later opaque fill covers is left out:
// the frame's pixels come out the same, bit for bit.
//
// A fill covers the pixels whose centres lie strictly inside its rectangle and inside its clip
// rectangle as the OpenGL 3 back end scissors it (whole pixels, cut as that back end cuts them);
// a triangle may reach every pixel whose centre lies in its bounding box, edges included, inside
// its own scissor. Only triangles of some size are weighed (the small ones cost the renderer
// little to shade). Draw data with a callback is left as it is: a callback may change how what
// follows it is drawn.
#pragma once

#include <imgui.h>

#include <cstddef>

namespace grimsell::ui {

struct Dropped {
  std::size_t triangles = 0;
  long long pixels = 0;  // of their bounding boxes, clipped
};

// Leaves out, as triangles of no area, the triangles wholly under later opaque fills. `atlas` is
// the texture whose `white` coordinates are a white texel (the font atlas and its white pixel).
Dropped drop_hidden(ImDrawData& data, ImTextureID atlas, ImVec2 white);

}  // namespace grimsell::ui
