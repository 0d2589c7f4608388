#include "plan/draw/items.hpp"
#include "solve/solve.hpp"
