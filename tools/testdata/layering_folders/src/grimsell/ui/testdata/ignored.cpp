#include "grimsell/shell/shell.hpp"
