#include "job/order.hpp"
#include "plan/draw/items.hpp"
