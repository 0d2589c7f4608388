#include <GLFW/glfw3.h>
#include <imgui.h>

#include "fonts/embedded.hpp"
#include "solve/solve.hpp"
