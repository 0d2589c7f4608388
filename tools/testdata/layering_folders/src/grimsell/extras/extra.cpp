#include "grimsell/ui/look.hpp"
