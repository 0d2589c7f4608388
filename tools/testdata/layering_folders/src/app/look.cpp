#include "app/look.hpp"
