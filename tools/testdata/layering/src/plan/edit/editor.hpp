#pragma once
#include "plan/draw/items.hpp"
