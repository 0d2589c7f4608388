// The job's next step carried out (the view tabs' button and the menus' "Show what needs a look"),
// and showing an issue on the plan.
#include "grimsell/window/view_tabs.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/issues.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace grimsell {

namespace {

// The result is a view into the caller's text, good only as long as that text lives. Words of
// nothing but blanks give an empty view.
std::string_view next_step_trim_end(std::string_view words) {
  while (!words.empty() && (words.back() == ' ' || words.back() == '\t' || words.back() == '\n' ||
                            words.back() == '\r' || words.back() == '\f' || words.back() == '\v'))
    words.remove_suffix(1);
  return words;
}

}  // namespace

// Adds a full stop only where the heading lacks one: "Check the door " and "Check the door." both
// become "Check the door. Its room is picked on the plan."
std::string window::check_says(std::string_view heading) {
  const std::string_view trimmed = next_step_trim_end(heading);
  const bool stop = !trimmed.empty() && trimmed.back() == '.';
  return fmt::format("{}{} {}", trimmed, stop ? "" : ".", "Its room is picked on the plan.");
}

void Viewer::primary_act(chrome::NextStep step) {
  switch (step) {
  case chrome::NextStep::Draw:
    commit_rename();
    view.screen = window::JobView::Plan;
    pick_draw();
    return;
  case chrome::NextStep::Check: {
    commit_rename();
    view.screen = window::JobView::Plan;
    // Cleared before the issue is looked at, so one without a target doesn't leave an earlier pick
    // standing as if it were meant.
    unpick();
    drop_typed_entries();
    const std::vector<app::progress::Issue> waiting = app::progress::open(all_issues());
    // front() below needs at least one open issue.
    if (waiting.empty()) return;
    const app::progress::Issue& first = waiting.front();
    look_at(first);
    if (first.target) {
      message = window::check_says(first.text);
    } else if (!first.on_layout && first.photo_marks.empty()) {
      // Nothing on the plan to show it by: the card at the right lists it.
      message = fmt::format("Needs a look, at the right: {}", next_step_trim_end(first.text));
    }
    return;
  }
  case chrome::NextStep::LayOut:
  case chrome::NextStep::Quote: show_view(window::JobView::Quote); return;
  case chrome::NextStep::WorkOrder:
  case chrome::NextStep::HandedOff: print(); return;
  default: return;
  }
}

void Viewer::drop_typed_entries() {
  door_typed.reset();
  door_from = false;
  flight_field.reset();
}

void Viewer::look_at(const app::progress::Issue& issue, bool leave_quote) {
  // Without an editor there is no plan to pick on, so at most the screen changes.
  if (!editor) {
    if (leave_quote) view.screen = window::JobView::Plan;
    return;
  }
  // Captures leave_quote by value, so it stays valid if it is run after look_at returns.
  const auto seams = [this, leave_quote] {
    if (leave_quote) view.screen = window::JobView::Plan;
    view.plan = window::PlanView::Seams;
  };
  // In this branch the change of screen is left to seams; otherwise it happens at once.
  if (issue.on_layout && has_carpet()) {
    open_when_made(false, seams);
  } else if (leave_quote) {
    view.screen = window::JobView::Plan;
  }
  // Comes before the target check, so an issue with photo marks alone is still shown.
  if (!issue.photo_lit.empty()) show_on_photo(issue.photo_lit);
  if (!issue.target) return;
  drop_typed_entries();
  set_shut(false);
  const std::string& id = *issue.target;
  // A room pick clears the flight pick and the other way round, so the two never stand together
  // from here. An id that is neither leaves both alone.
  if (plan::pick::room_of(editor->plan, id)) {
    flight_pick.reset();
    const std::string ids[] = {id};
    selection.set(ids);
    into_view = id;
  } else if (editor->measured_flight(id)) {
    selection.clear();
    flight_pick = id;
  }
}

}  // namespace grimsell
