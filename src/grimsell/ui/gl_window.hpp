// Opening an OpenGL window for the toolkit, shared by the program and the on-screen tests.
#pragma once

struct GLFWwindow;

namespace grimsell::ui {

// A window with an OpenGL 3.3 core context, else 3.0, which every current Mesa driver gives,
// made through EGL where it can be, else GLX; sets the shading language version the renderer
// needs. Null when none opens. `hints`, when given, sets further window hints before each try.
GLFWwindow* open_window(int width, int height, const char* title, const char** glsl_version,
                        void (*hints)() = nullptr);

}  // namespace grimsell::ui
