#include "job/order.hpp"
#include "job/testing.hpp"
#include "units/length.hpp"
