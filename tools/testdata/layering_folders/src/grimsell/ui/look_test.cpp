#include "grimsell/ui/look.hpp"
#include "grimsell/shell/shell_testing.hpp"
