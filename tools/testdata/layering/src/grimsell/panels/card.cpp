#include "grimsell/panels/card.hpp"

#include "app/store.hpp"
#include "grimsell/shared/kit.hpp"
#include "job/order.hpp"
