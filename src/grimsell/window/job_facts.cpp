// The job's issues and progress facts as the window's tabs, menus and marks read them, and
// north's words for the status bar.
#include "grimsell/window/viewer.hpp"

#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

namespace grimsell {

std::vector<app::progress::Issue> Viewer::all_issues() const {
  if (!editor) return {};
  // The held layout counts only for the plan it was made from; a stale one is worked out again
  // when the next one is stored.
  const std::optional<std::uint64_t> held = layout ? std::optional(layout_at) : std::nullopt;
  if (issues_kept && issues_kept->revision == editor->revision && issues_kept->layout_at == held)
    return issues_kept->list;
  issues_kept = IssuesKept{editor->revision, held, app::progress::issues(*editor, layout.get())};
  return issues_kept->list;
}

app::progress::Facts Viewer::facts() const {
  if (!editor) {
    app::progress::Facts f;
    f.problems = std::max<std::uint64_t>(problems.size(), 1);
    return f;
  }
  app::progress::Facts f = app::progress::Facts::of_editor(*editor);
  f.issues = app::progress::open(all_issues()).size();
  f.has_rooms = !editor->plan.groups.empty() || !editor->solved.flights.empty();
  return f;
}

std::string openings::north_value(job::North north) {
  if (north.degrees == 0) return "up";
  if (north.degrees == 180) return "down";
  if (north.degrees > 0) return fmt::format("{} deg right of up", north.degrees);
  return fmt::format("{} deg left of up", -static_cast<int>(north.degrees));
}

}  // namespace grimsell
