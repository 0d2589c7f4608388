#include "plan/edit/editor.hpp"
#include "plan/draw/items.hpp"
