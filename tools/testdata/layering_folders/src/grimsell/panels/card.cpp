// A panel draws from its own record: the views beside it are none of its business.
#include "grimsell/views/strip.hpp"
