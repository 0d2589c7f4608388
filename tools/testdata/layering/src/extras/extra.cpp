#include "job/order.hpp"
