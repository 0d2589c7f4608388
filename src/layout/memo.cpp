#include "layout/memo.hpp"

namespace layout {

void forget_call() {
  forget_rolls();
  nest::forget();
}

}  // namespace layout
