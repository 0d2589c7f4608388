#include "grimsell/shared/kit.hpp"
#include "units/length.hpp"
