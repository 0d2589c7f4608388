// Stand-ins until the packing and nesting memos land: nothing is memoised yet, so there is
// nothing to empty. Removed with the memos' own definitions.
#include "layout/memo.hpp"

namespace layout {

void forget_rolls() {}

namespace nest {
void forget() {}
}  // namespace nest

}  // namespace layout
