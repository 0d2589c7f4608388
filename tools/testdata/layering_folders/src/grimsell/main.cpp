#include "grimsell/shell/shell.hpp"
#include "grimsell/top.hpp"
#include "grimsell/ui/look.hpp"
