// The graphics driver warmed up while the start waits for its fonts. The first shader a process
// compiles and the first triangle it draws set up the driver's shader compiler and, in Mesa's
// software renderer, the code generator behind every shader it runs: some tens of milliseconds
// the toolkit's renderer would otherwise spend once its fonts are in, when nothing else is
// left to do. Warming draws one triangle into a small texture of its own, never the window, and
// leaves the context's state as it found it.
#pragma once

namespace grimsell::ui {

// Compiles a shader of the shading language version given (the toolkit's renderer's) and draws
// with it as that renderer draws: blended, scissored, sampling a one-channel texture with its
// swizzle. Needs the current OpenGL 3 context.
void warm_up_gl(const char* glsl_version);

// Sets the texture bound to sample as the font atlas does: linear, its one channel read as
// white with that channel as alpha. The warm-up's texture takes it too, so that the driver
// builds the sampling the toolkit's renderer will use.
void sample_as_coverage();

}  // namespace grimsell::ui
