#include "solve/solve.hpp"
#include "json/value.hpp"
