#pragma once
#include "solve/solve.hpp"
