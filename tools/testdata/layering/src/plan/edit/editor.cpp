#include "plan/edit/editor.hpp"
#include "plan/drawn.hpp"
