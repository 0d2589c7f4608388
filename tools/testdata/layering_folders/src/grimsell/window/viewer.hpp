#pragma once
#include "grimsell/shell/shell.hpp"
#include "grimsell/top.hpp"

// Types declared ahead name them where they live.
namespace grimsell::strip {
struct Row;
}
