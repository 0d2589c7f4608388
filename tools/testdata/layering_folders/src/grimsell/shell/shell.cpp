#include "grimsell/shell/shell.hpp"

#include <imgui_internal.h>
