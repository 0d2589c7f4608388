#pragma once
#include "units/length.hpp"
