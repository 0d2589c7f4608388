// The job window's side of the customer card: the form committed into the job, opened from a
// command, and the card drawn in the job panel's foot.
#include "grimsell/ui/controls.hpp"
#include "grimsell/views/customer_form.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <optional>
#include <string>
#include <utility>

namespace grimsell {

namespace {

// The card's commits go to the window's own.
class customer_card_hook_Asks final : public customer::CustomerAsks {
public:
  explicit customer_card_hook_Asks(Viewer& viewer) : viewer_(viewer) {}
  void commit() override { viewer_.commit_customer(); }

private:
  Viewer& viewer_;
};

}  // namespace

void Viewer::commit_customer() {
  if (std::optional<std::string> said = customer::commit(customer_form, editor.get(), top.path))
    message = *std::move(said);
}

void Viewer::edit_customer() {
  to_plan();
  unpick();
  customer_open = true;
  customer_form.focus_first = true;
}

void Viewer::customer_foot(const app::theme::Palette& palette) { customer_section(palette); }

void Viewer::customer_section(const app::theme::Palette& palette) {
  if (!editor) return;
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  const job::Customer now = customer::current_of(editor->job.customer);
  customer_card_hook_Asks asks(*this);
  customer::customer_card(kit, now, customer_open, customer_form, asks);
}

}  // namespace grimsell
