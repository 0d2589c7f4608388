// The job window's three screens and its panel switches: the screen flags every part of the
// window reads, and the switches the commands, the tabs, the panel frames and the settings pane
// share. Nothing being typed is lost on the way: a switch commits it first.
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/viewer.hpp"

#include <optional>
#include <utility>

namespace grimsell {

window::JobView Viewer::job_view() const { return view.screen; }

shared::Tab Viewer::current_tab() const {
  switch (view.screen) {
  case window::JobView::Quote: return shared::Tab::Quote;
  case window::JobView::WorkOrder: return shared::Tab::WorkOrder;
  case window::JobView::Plan: break;
  }
  switch (view.plan) {
  case window::PlanView::Seams: return shared::Tab::Seams;
  case window::PlanView::Cuts: return shared::Tab::Cuts;
  case window::PlanView::Plan: break;
  }
  return shared::Tab::Plan;
}

void Viewer::show_view(window::JobView screen) {
  commit_rename();
  switch (screen) {
  case window::JobView::Plan: view.screen = window::JobView::Plan; return;
  case window::JobView::Quote: open_quote(); return;
  case window::JobView::WorkOrder:
    commit_notes();
    commit_product();
    commit_customer();
    view.screen = window::JobView::WorkOrder;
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
