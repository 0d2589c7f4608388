#include "grimsell/ui/look.hpp"
#include "app/palette.hpp"
#include "app/shop.hpp"
#include "grimsell/window/viewer.hpp"
