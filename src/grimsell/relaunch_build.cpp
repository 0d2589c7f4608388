// A build that tries first a renderer it can't paint, then OpenGL: linked into a copy of the
// program so that a real start fails once and starts itself again with the next renderer.
#include "grimsell/shell/entry.hpp"

// Defined where the build is chosen, for the entry that declares it.
const app::start::Build& grimsell::entry::linked_build() {
  using app::start::Renderer;
  static const app::start::Build build{{Renderer{Renderer::wgpu}, Renderer{Renderer::glow}},
                                       {Renderer{Renderer::glow}},
                                       {},
                                       Renderer{Renderer::glow}};
  return build;
}
