#include "geom/shape.hpp"
#include "units/length.hpp"
