// The canvas sits below the job window: it includes none of it.
#include "grimsell/window/viewer.hpp"
#include "grimsell/ui/look.hpp"
