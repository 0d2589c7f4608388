/*
 * Empties the calling thread's layout memos through each one's own function.
 */
#include "layout/memo.hpp"

namespace layout {

void forget_call() {
  forget_rolls();
  nest::forget();
  forget_drafted();
}

}  // namespace layout
