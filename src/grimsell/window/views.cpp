// The job window's three screens and its panel switches: the screen flags every part of the
// window reads, and the switches the commands, the tabs, the panel frames and the settings pane
// share. Nothing being typed is lost on the way: a switch commits it first.
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/viewer.hpp"

#include <optional>
#include <utility>

namespace grimsell {

views::JobView Viewer::job_view() const {
  if (quote_view) return views::JobView::Quote;
  if (order_view) return views::JobView::WorkOrder;
  return views::JobView::Plan;
}

void Viewer::show_view(views::JobView view) {
  commit_rename();
  switch (view) {
  case views::JobView::Plan:
    quote_view = false;
    order_view = false;
    return;
  case views::JobView::Quote:
    order_view = false;
    open_quote();
    return;
  case views::JobView::WorkOrder:
    commit_notes();
    commit_product();
    commit_customer();
    quote_view = false;
    order_view = true;
    drop_picks();
    return;
  }
}

void Viewer::set_shut(bool shut) {
  properties_shut = shut;
  if (shut) {
    commit_notes();
    product_open = false;
    customer_open = false;
    notes_ui.open = false;
  }
  ui::memory().set(remembered::properties, shut);
}

void Viewer::set_contents_shut(bool shut) {
  contents_shut = shut;
  ui::memory().set(remembered::contents, shut);
}

void Viewer::toggle_settings() {
  if (settings.open) {
    if (std::optional<settings::Held> held = std::exchange(settings.typed, std::nullopt))
      apply_typed(held->shop, held->key, held->text);
    settings.open = false;
  } else {
    settings.open = true;
    settings.typed.reset();
    settings.refusal.reset();
  }
}

}  // namespace grimsell
