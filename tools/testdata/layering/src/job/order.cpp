#include "job/order.hpp"

#include <json/json.h>

#include "json/value.hpp"
#include "solve/solve.hpp"
