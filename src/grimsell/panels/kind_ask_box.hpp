// The box that asks before a product with floors on it changes kind: what will happen to those
// floors, a button that keeps the kind and one that makes the change. The box answers; the
// window makes the change as one undo step.
#pragma once

#include "grimsell/panels/product_form.hpp"

#include <optional>

namespace plan {
class Editor;
}
namespace grimsell::controls {
struct Kit;
}

namespace grimsell::product {

// The question's box for one frame while `asking` holds a question, drawn from the job of the
// editor (none: the job can't be edited). A question that no longer asks anything, and one
// answered, is let go of; answers the question when its answer is to make the change.
std::optional<KindAsk> kind_ask_box(const controls::Kit& kit, const plan::Editor* editor,
                                    std::optional<KindAsk>& asking);

}  // namespace grimsell::product
