#pragma once
#include "grimsell/shell/shell.hpp"
#include "grimsell/top.hpp"
