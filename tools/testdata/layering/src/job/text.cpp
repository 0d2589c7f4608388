#include "units/length.hpp"
