#include "plan/draw/items.hpp"
#include "plan/edit/editor.hpp"
