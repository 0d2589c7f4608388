#include "grimsell/monkey.hpp"

#include "grimsell/panels/card.hpp"
#include "job/order.hpp"
#include "plan/drawn.hpp"
