// The job's issues and progress facts as the window's tabs, menus and marks read them, and
// north's words for the status bar.
#include "grimsell/window/viewer.hpp"

#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

namespace grimsell {

const std::vector<app::progress::Issue>& Viewer::kept_issues() const {
  static const std::vector<app::progress::Issue> none;
  if (!editor) return none;
  // The held layout counts only for the plan it was made from; a stale one is worked out again
  // when the next one is stored.
  const std::optional<std::uint64_t> held = layout ? std::optional(layout_at) : std::nullopt;
  if (issues_kept && issues_kept->revision == editor->revision && issues_kept->layout_at != held) {
    // A new layout of the same plan: its checks alone are worked out again.
    issues_kept->list = app::progress::relaid(issues_kept->list, *editor, layout.get());
    issues_kept->layout_at = held;
  } else if (!issues_kept || issues_kept->revision != editor->revision) {
    issues_kept = IssuesKept{editor->revision, held, app::progress::issues(*editor, layout.get())};
  }
  return issues_kept->list;
}

std::vector<app::progress::Issue> Viewer::all_issues() const { return kept_issues(); }

std::size_t Viewer::open_issues() const {
  return static_cast<std::size_t>(std::ranges::count_if(
      kept_issues(), [](const app::progress::Issue& issue) { return !issue.looked; }));
}

app::progress::Facts Viewer::facts() const {
  if (!editor) {
    app::progress::Facts f;
    f.problems = std::max<std::uint64_t>(problems.size(), 1);
    return f;
  }
  app::progress::Facts f = app::progress::Facts::of_editor(*editor);
  f.issues = open_issues();
  f.has_rooms = !editor->plan.groups.empty() || !editor->solved.flights.empty();
  return f;
}

std::string window::north_value(job::North north) {
  if (north.degrees == 0) return "up";
  if (north.degrees == 180) return "down";
  if (north.degrees > 0) return fmt::format("{} deg right of up", north.degrees);
  return fmt::format("{} deg left of up", -static_cast<int>(north.degrees));
}

}  // namespace grimsell
