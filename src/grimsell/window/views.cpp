// The job window's three screens and its panel switches: the screen flags every part of the
// window reads, and the switches the commands, the tabs, the panel frames and the settings pane
// share. Nothing being typed is lost on the way: a switch commits it first.
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/viewer.hpp"

#include <optional>
#include <utility>

namespace grimsell {

views::JobView Viewer::job_view() const { return view.screen; }

chrome::Tab Viewer::current_tab() const {
  switch (view.screen) {
  case views::JobView::Quote: return chrome::Tab::Quote;
  case views::JobView::WorkOrder: return chrome::Tab::WorkOrder;
  case views::JobView::Plan: break;
  }
  switch (view.plan) {
  case views::PlanView::Seams: return chrome::Tab::Seams;
  case views::PlanView::Cuts: return chrome::Tab::Cuts;
  case views::PlanView::Plan: break;
  }
  return chrome::Tab::Plan;
}

void Viewer::show_view(views::JobView screen) {
  commit_rename();
  switch (screen) {
  case views::JobView::Plan: view.screen = views::JobView::Plan; return;
  case views::JobView::Quote: open_quote(); return;
  case views::JobView::WorkOrder:
    commit_notes();
    commit_product();
    commit_customer();
    view.screen = views::JobView::WorkOrder;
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
