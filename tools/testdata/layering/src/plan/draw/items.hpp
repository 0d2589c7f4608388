#pragma once
#include "plan/drawn.hpp"
