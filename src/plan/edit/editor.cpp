#include "plan/edit/editor.hpp"

#include <memory>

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

bool key_is(const SolveKey& key, const job::Job& job, const job::settings::Values& values) {
  return key.sections == job.sections && key.overrides == job.overrides && key.values == values;
}

}  // namespace

// Everything the plan builder reads: the job, its layout record as the plan reads it, the solve,
// the open merge and the settings. Every field is compared exactly.
struct Editor::PlanMadeOf {
  job::Job job;  // with no layout record: `layout` holds it as the plan reads it
  std::optional<job::Layout> layout;
  solve::Solved solved;
  std::optional<std::string> open_merge;
  job::settings::Values values;

  // Whether a job, solve, open merge and settings are these. The job's layout record is set
  // aside for the comparison and put back.
  bool are(job::Job& now, const solve::Solved& now_solved,
           const std::optional<std::string>& now_merge,
           const job::settings::Values& now_values) const {
    if (!(now_values == values) || now_merge != open_merge || !(now_solved == solved)) return false;
    if (plan_layout(now.layout) != layout) return false;
    std::optional<job::Layout> set_aside = std::move(now.layout);
    now.layout.reset();
    const bool same = now == job;
    now.layout = std::move(set_aside);
    return same;
  }
};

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
  ++e.plans_made;
  e.solve_key = key_of(e.job, values);
  e.last_saved = Yours::of(e.job);
  e.solved = std::move(solved);
  e.keep_plan_made_of(values);
  return e;
}

void Editor::keep_plan_made_of(const job::settings::Values& values) {
  auto made_of = std::make_shared<PlanMadeOf>();
  made_of->layout = plan_layout(job.layout);
  std::optional<job::Layout> set_aside = std::move(job.layout);
  job.layout.reset();
  made_of->job = job;
  job.layout = std::move(set_aside);
  made_of->solved = solved;
  made_of->open_merge = open_merge;
  made_of->values = values;
  plan_made_of_ = std::move(made_of);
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
  Yours before = Yours::of(job);
  if (before.is_of(working)) return false;
  if (past_reach(working)) return false;
  Yours after = Yours::of(std::move(working));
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
  Yours::of(std::move(working)).put(job);
  redo_steps.clear();
  rebuild();
}

void Editor::rebuild() {
  if (open_merge && !job.merge_index(*open_merge)) open_merge.reset();
  const job::settings::Values values = job.values(shop);
  if (!key_is(solve_key, job, values)) {
    // A failure keeps the last solve and its key, so every later rebuild tries again until the
    // numbers are back at ones that solved.
    if (auto result = solve::solve_with(job, values)) {
      solved.rooms = std::move(result->rooms);
      solve_key = key_of(job, values);
    }
  }
  solved.flights = solve::solve_flights_with(job, values);
  // The plan is made from these alone: from the same ones it would come out as it is.
  if (!plan_made_of_ || !plan_made_of_->are(job, solved, open_merge, values)) {
    Plan made = plan_values(job, solved, open_merge, values);
    ++plans_made;
    keep_plan_made_of(values);
    if (!(made == plan)) {
      plan = std::move(made);
      ++plan_revision;
    }
  }
  ++revision;
}

namespace {

// Undo and Redo alike: the last step of `from` put back, its mirror on `to` with the same name.
bool step_back(job::Job& job, std::vector<Step>& from, std::vector<Step>& to) {
  if (from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  // Every field taken out is written again by the step put back.
  Yours now = Yours::of(std::move(job));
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
