#include "plan/drawn.hpp"
