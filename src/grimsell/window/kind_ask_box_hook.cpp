// The job window's side of the product-kind question: the box drawn over the window while the
// question is asked, and the change it answers made as one step with its sentence.
#include "grimsell/panels/kind_ask_box.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

namespace grimsell {

void Viewer::kind_ask_box(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  const std::optional<product::KindAsk> made = product::kind_ask_box(kit, editor.get(), kind_ask);
  if (!made) return;
  commit_product();
  if (editor) product::put_kind(*editor, made->index, made->hard);
  message = product::kind_note(made->hard);
  product_form.drop();
}

}  // namespace grimsell
