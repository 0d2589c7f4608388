#pragma once
#include "grimsell/shell/shell.hpp"
