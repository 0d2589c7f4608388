// The job window's product steps that come from the product editor's fields: the typed texts
// committed as one step, and the thickness rows' edits as another.
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_commit.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <span>
#include <utility>

namespace grimsell {

namespace {

// Where a changed product goes back: its own index, or the front of a list that is still empty.
std::size_t product_commit_slot(const std::optional<job::Layout>& layout, std::size_t index) {
  return layout && !layout->products.empty() ? index : 0;
}

std::span<const job::Product> product_commit_list(const std::optional<job::Layout>& layout) {
  if (!layout) return {};
  return layout->products;
}

}  // namespace

void Viewer::commit_product() {
  product::ProductForm& form = product_form;
  if (!std::exchange(form.typed, false) || !editor) return;
  const std::optional<job::Layout>& layout = editor->job.layout;
  const std::optional<job::Product> current = product::form_current(form, layout);
  if (!current) {
    // The product changed under the typing (an undo, or the list shrank): it is dropped unsaid.
    form.drop();
    return;
  }
  product::FormRead read =
      product::read_form(form, *current, product_commit_list(layout), form.index);
  if (read.product != *current) {
    message = product::commit_words(*current, read.product);
    const std::size_t at = product_commit_slot(layout, form.index);
    std::optional<std::string> old_name;
    if (const std::optional<std::string_view> named = current->named())
      old_name = std::string(*named);
    editor->step_named("product", [&](plan::Editor& e) {
      return e.change([&](job::Job& working) {
        plan::Editor::edit_layout(working, [&](job::Layout& record) {
          product::put_product(record, at, read.product);
          product::rooms_follow_into(record, at, old_name);
        });
      });
    });
  }
  form.bad = read.bad;
  form.taken = std::move(read.taken);
  form.why = std::move(read.why);
  // A refused roll width stays in its open field beside its sentence; the refill keeps the
  // texts of every refused field (fill_form).
  form.roll_typing = form.bad[product::ProductForm::roll_bad] && !current->is_boxed();
  form.edited = false;
  form.shown.reset();
}

void Viewer::apply_thickness_edits(std::size_t index,
                                   const std::vector<product::ThickEdit>& edits) {
  if (edits.empty() || !editor) return;
  const std::optional<job::Layout>& layout = editor->job.layout;
  // Past the end of a listed job the edits have no product of their own: putting a changed copy
  // of the job's carpet there would list two products of one name.
  if (layout && !layout->products.empty() && index >= layout->products.size()) return;
  const job::Product now = product::product_at(layout, index);
  job::Product changed = now;
  product::apply_thickness(changed, edits);
  if (changed == now) return;
  product::put_step(*editor, "product thickness", product_commit_slot(layout, index), changed);
  if (std::optional<std::string> said = product::thickness_note(now, changed)) message = *said;
}

}  // namespace grimsell
