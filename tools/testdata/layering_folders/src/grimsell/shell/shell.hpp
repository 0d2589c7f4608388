#pragma once
#include "grimsell/ui/look.hpp"
#include "grimsell/window/viewer.hpp"
