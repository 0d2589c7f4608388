#pragma once
#include <imgui.h>
#include <imgui_internal.h>

#include "app/look.hpp"
