#include "solve/solve.hpp"
