#include "plan/edit/editor.hpp"

#include "geom/exact.hpp"
#include "job/reach.hpp"
#include "plan/build.hpp"
#include "plan/titles.hpp"
#include "solve/flight.hpp"
#include "solve/solve.hpp"

namespace plan {

namespace {

SolveKey key_of(const job::Job& job, const job::settings::Values& values) {
  return SolveKey{job.sections, job.overrides, values};
}

}  // namespace

// Member by member: the override lists compare absent against empty as different, and their
// texts byte for byte.
bool operator==(const SolveKey&, const SolveKey&) = default;

Editor::Editor() = default;
Editor::Editor(const Editor&) = default;
Editor::Editor(Editor&&) noexcept = default;
Editor& Editor::operator=(const Editor&) = default;
Editor& Editor::operator=(Editor&&) noexcept = default;
Editor::~Editor() = default;

Editor Editor::with_shop(job::Job job, solve::Solved solved, job::settings::Settings shop) {
  Editor e;
  e.job = std::move(job);
  e.shop = std::move(shop);
  const job::settings::Values values = e.values();
  e.plan = plan_values(e.job, solved, std::nullopt, values);
  e.solve_key = key_of(e.job, values);
  e.last_saved = Yours::of(e.job);
  e.solved = std::move(solved);
  return e;
}

job::settings::Values Editor::values() const { return job.values(shop); }

Plan Editor::print_plan() const {
  if (!open_merge) return plan;
  return plan_values(job, solved, std::nullopt, values());
}

bool Editor::dirty() const { return !last_saved.is_of(job); }

Editor::NameScope::NameScope(Editor& editor, std::string name) : editor_(editor) {
  if (editor_.step_name)
    remembered_ = editor_.step_name;
  else
    editor_.step_name = std::move(name);
}

Editor::NameScope::~NameScope() { editor_.step_name = std::move(remembered_); }

bool Editor::past_reach(const job::Job& working) {
  // A job read from a file may hold values past the bound already (a customer's mistyped
  // number); they aren't the command's doing and stay until the user mends them.
  const std::optional<job::OutOfReach> far = job::new_out_of_reach(job, working);
  if (!far) return false;
  note = job::reach_refusal(far->position);
  refused_reach_ = true;
  return true;
}

bool Editor::too_long(std::initializer_list<std::int64_t> lengths) {
  for (const std::int64_t v : lengths) {
    if (units::in_reach(units::Length{v})) continue;
    note = job::reach_refusal(false);
    return true;
  }
  return false;
}

bool Editor::too_far(const std::vector<View>& points) {
  // Stored as a drawn corner is: x from the origin to the right, y from it upward.
  for (const View p : points) {
    if (units::in_reach(units::Length{geom::exact::sat_sub(p.x, plan.origin.x)}) &&
        units::in_reach(units::Length{geom::exact::sat_sub(plan.origin.y, p.y)}))
      continue;
    note = job::reach_refusal(true);
    return true;
  }
  return false;
}

bool Editor::commit(job::Job working, std::optional<std::string> name) {
  refused_reach_ = false;
  Yours after = Yours::of(working);
  Yours before = Yours::of(job);
  if (after == before) return false;
  if (past_reach(working)) return false;
  std::string step = step_name ? *step_name : name ? std::move(*name) : step_word(before, after);
  std::move(after).put(job);
  undo_steps.push_back(Step{std::move(before), std::move(step)});
  redo_steps.clear();
  rebuild();
  return true;
}

void Editor::fold(job::Job working) {
  if (undo_steps.empty()) {
    commit(std::move(working), std::nullopt);
    return;
  }
  refused_reach_ = false;
  if (past_reach(working)) return;
  Yours::of(working).put(job);
  redo_steps.clear();
  rebuild();
}

void Editor::rebuild() {
  if (open_merge && !job.merge_index(*open_merge)) open_merge.reset();
  const job::settings::Values values = job.values(shop);
  SolveKey key = key_of(job, values);
  if (!(key == solve_key)) {
    // A failure keeps the last solve and its key, so every later rebuild tries again until the
    // numbers are back at ones that solved.
    if (auto result = solve::solve_with(job, values)) {
      solved.rooms = std::move(result->rooms);
      solve_key = std::move(key);
    }
  }
  solved.flights = solve::solve_flights_with(job, values);
  Plan made = plan_values(job, solved, open_merge, values);
  if (!(made == plan)) {
    plan = std::move(made);
    ++plan_revision;
  }
  ++revision;
}

namespace {

// Undo and Redo alike: the last step of `from` put back, its mirror on `to` with the same name.
bool step_back(job::Job& job, std::vector<Step>& from, std::vector<Step>& to) {
  if (from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  Yours now = Yours::of(job);
  std::move(step.before).put(job);
  to.push_back(Step{std::move(now), std::move(step.name)});
  return true;
}

}  // namespace

bool Editor::undo() {
  if (!step_back(job, undo_steps, redo_steps)) return false;
  rebuild();
  return true;
}

bool Editor::redo() {
  if (!step_back(job, redo_steps, undo_steps)) return false;
  rebuild();
  return true;
}

bool Editor::drop_last() {
  if (!undo()) return false;
  redo_steps.pop_back();
  return true;
}

void Editor::saved() { last_saved = Yours::of(job); }

void Editor::saved_was(const job::Job& on_disk) { last_saved = Yours::of(on_disk); }

void Editor::renumber_day(std::optional<job::day::DayNumber> day) {
  job.day_number = day;
  for (Step& s : undo_steps) s.before.day_number = day;
  for (Step& s : redo_steps) s.before.day_number = day;
}

std::string Editor::room_word(std::string_view id) const {
  for (const Group& g : plan.groups)
    for (const RoomShape& r : g.rooms)
      if (r.id == id) return r.name;
  return std::string(id);
}

std::string Editor::rooms_word(const std::vector<std::string>& ids) const {
  std::vector<std::string> names;
  names.reserve(ids.size());
  for (const std::string& id : ids) names.push_back(room_word(id));
  return names_word(names);
}

std::string Editor::groups_word(const std::vector<std::size_t>& groups) const {
  std::vector<std::string> names;
  for (std::size_t g : groups) {
    if (g >= plan.groups.size()) continue;
    for (const RoomShape& r : plan.groups[g].rooms) names.push_back(r.name);
  }
  return names_word(names);
}

}  // namespace plan
