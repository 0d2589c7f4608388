#pragma once
#include "job/order.hpp"
