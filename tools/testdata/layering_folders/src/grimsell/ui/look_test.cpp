#include "grimsell/ui/look.hpp"
#include "app/shop.hpp"
#include "grimsell/shell/shell_testing.hpp"
