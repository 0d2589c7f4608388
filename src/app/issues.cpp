/*
 * Builds one flat list of issues from an editor's job and plan and, when there is one, a layout.
 * The checks append to the same vector in turn, so the order of the calls is the order of the
 * list. Marks for sentences already looked at go on afterwards, because they compare finished
 * text. When only the layout has changed, the part of the list behind the layout's issues is
 * copied from the earlier list instead of being worked out again.
 */
#include "app/issues.hpp"

#include <algorithm>
#include <set>
#include <span>

#include <fmt/core.h>

#include "job/job.hpp"
#include "layout/furnish.hpp"
#include "layout/records.hpp"
#include "plan/details.hpp"
#include "plan/doorways.hpp"
#include "plan/edit/editor.hpp"
#include "plan/heights.hpp"
#include "plan/merge.hpp"
#include "plan/over.hpp"
#include "report/hard.hpp"
#include "units/text.hpp"

namespace app::progress {

namespace {

Issue said(std::string text, std::optional<std::string> target = std::nullopt) {
  Issue i;
  i.text = std::move(text);
  i.target = std::move(target);
  return i;
}

// A ref is a group index and a room index within that group; null comes back when either is out of
// range. The pointer leads into `plan` and lasts only while its groups and rooms aren't moved.
const plan::RoomShape* room_at(const plan::Plan& plan, plan::RoomRef ref) {
  if (ref.first >= plan.groups.size()) return nullptr;
  const plan::Group& g = plan.groups[ref.first];
  return ref.second < g.rooms.size() ? &g.rooms[ref.second] : nullptr;
}

// Adds one issue at most, however many rooms are named. Its target is the first room on the plan
// that bears the first name listed; with no such room the issue stays without a target.
void asbestos(std::vector<Issue>& out, const plan::Editor& e) {
  const std::optional<job::asbestos::Asbestos> found = e.job.asbestos();
  if (!found) return;
  Issue i =
      said(fmt::format("{} {}", found->words(), "It prints in a band on the work order's page 1."));
  if (!found->room_names.empty()) {
    for (const plan::Group& g : e.plan.groups) {
      for (const plan::RoomShape& r : g.rooms) {
        // Names can repeat, so the test on `i.target` keeps the first match while the loops run
        // on.
        if (!i.target && r.name == found->room_names.front()) i.target = r.id;
      }
    }
  }
  out.push_back(std::move(i));
}

// Without a layout record nothing counts as unfloored. Rooms go before flights, so when a room and
// a flight share a key the sentence carries the room's name.
void unfloored(std::vector<Issue>& out, const plan::Editor& e) {
  if (!e.job.layout) return;
  std::set<std::string> said_keys;
  auto one = [&](const std::string& key, const std::string& name) {
    // The key is noted before the floor is looked up, so a second use of it is skipped whatever
    // the first one found.
    if (!said_keys.insert(key).second || !e.job.layout->room_unfloored(key)) return;
    Issue i = said(report::hard::no_product_line({name}), key);
    i.must_fix = true;
    out.push_back(std::move(i));
  };
  for (const plan::Group& g : e.plan.groups) {
    for (const plan::RoomShape& r : g.rooms) one(r.id, r.name);
  }
  for (const solve::SolvedFlight& f : e.solved.flights) one(f.id, f.id);
}

// A hard floor laid somewhere whose carton size isn't set: its cartons read NOT SET, and nothing
// can be ordered for it.
void uncounted(std::vector<Issue>& out, const plan::Editor& e) {
  if (!e.job.layout) return;
  for (const report::hard::HardSurface& h :
       report::hard::hard_surface(e.job, e.plan, e.values().hard_waste_tenths)) {
    if (auto words = h.uncounted()) out.push_back(said(std::move(*words)));
  }
}

void on_layout(std::vector<Issue>& out, const plan::Editor& e, const layout::Layout* layout) {
  // Carpet counts as on unless the record says false outright; a job with no layout record has it
  // on.
  const bool carpet_on = !(e.job.layout && e.job.layout->carpet == false);
  if (layout == nullptr || !carpet_on) return;
  for (const layout::RoomLay& room : layout->rooms) {
    for (const layout::Check& check : room.checks) {
      Issue i = said(fmt::format("{}: {}", room.name, check.text), room.room);
      // relaid finds the old layout issues by this flag, so both loops here must set it.
      i.on_layout = true;
      out.push_back(std::move(i));
    }
  }
  for (const layout::furnish::FurnitureSeam& seam :
       layout::furnish::furniture_seams(e.plan, *layout)) {
    Issue i = said(seam.text, seam.room);
    i.on_layout = true;
    out.push_back(std::move(i));
  }
}

// A mark is an estimate when its text ends in a blank and capital ISH: "X 5'0 ISH" is reported as
// "X 5'0", while "X 5'0 ish" is passed over.
void estimates(std::vector<Issue>& out, const plan::Editor& e) {
  constexpr std::string_view ish = " ISH";
  for (const plan::Group& g : e.plan.groups) {
    for (const plan::RunMark& m : g.marks) {
      if (!m.text.ends_with(ish)) continue;
      const std::string_view value = std::string_view(m.text).substr(0, m.text.size() - ish.size());
      std::optional<std::string> target;
      // Show needs a room to pick: the mark's own if its index is in range, else the group's
      // first, else none.
      if (m.room && *m.room < g.rooms.size()) {
        target = g.rooms[*m.room].id;
      } else if (!g.rooms.empty()) {
        target = g.rooms.front().id;
      }
      // The start by its id, as the room plan's note names it: the group's name is "Start {id}",
      // which would read "from start Start A".
      out.push_back(said(fmt::format("{} from start {} is {} (ISH). Check it on site.", value, g.id,
                                     "an estimate"),
                         std::move(target)));
    }
  }
}

// The word must open the note and be in capitals, so "Size UNKNOWN" adds nothing. Two equal notes
// give two issues.
void unknown_notes(std::vector<Issue>& out, const plan::Editor& e) {
  if (!e.job.notes) return;
  for (const std::string& note : *e.job.notes) {
    // Leading white space is skipped only to find the word; the sentence keeps it.
    if (units::text::trim(note).starts_with("UNKNOWN")) {
      out.push_back(said(note));
    }
  }
}

bool start_outside(const job::Problem& p) {
  return std::holds_alternative<job::Problem::StartOutsideRoom>(p.kind);
}

// Three lists kept on the plan are put into words here, each with its own lead-in. A start outside
// its room shares a list with the things left off, but is told in its own words alone.
void plan_problems(std::vector<Issue>& out, const plan::Editor& e) {
  const plan::Plan& plan = e.plan;
  for (const job::Problem& p : plan.placement_problems) {
    out.push_back(said(fmt::format("{} {}", "Saved position skipped:", p.words())));
  }
  for (const plan::merge::MergeProblem& p : plan.merge_problems) {
    out.push_back(said(fmt::format("{} {}", "Drawn as its parts:", p.words())));
  }
  for (const job::Problem& p : plan.drawn_problems) {
    out.push_back(
        said(start_outside(p) ? p.words() : fmt::format("{} {}", "Left off the plan:", p.words())));
  }
}

// One issue per pair, aimed at the pair's first room. Three rooms lying on each other therefore
// give three issues.
void overlaps(std::vector<Issue>& out, const plan::Editor& e) {
  for (const auto& [a, b] : plan::over::sharing_floor(e.plan))
    out.push_back(
        said(fmt::format("{} and {} overlap: their floor counts twice.", a->name, b->name), a->id));
}

void doors(std::vector<Issue>& out, const plan::Editor& e) {
  const plan::Plan& plan = e.plan;
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      for (const plan::OpeningShape& o : r.openings) {
        if (o.beside) out.push_back(said(plan::no_wall_words(r.name, *o.beside), r.id));
      }
    }
  }
  for (const plan::TwoDoorways& pair : plan::two_doorways(plan)) {
    const plan::RoomShape* first = room_at(plan, pair.rooms.first);
    const plan::RoomShape* second = room_at(plan, pair.rooms.second);
    // A pair that names a room no longer within the plan's lists is dropped, since both names are
    // needed for the sentence.
    if (first == nullptr || second == nullptr) continue;
    Issue i = said(plan::two_doorways_words(first->name, second->name), first->id);
    // The doors are stored by room id and opening number, not by the indexes in the ref.
    for (const auto& [ref, opening] : pair.doors) {
      if (const plan::RoomShape* room = room_at(plan, ref)) i.doors.emplace_back(room->id, opening);
    }
    i.fix = "Drag one onto the other.";
    out.push_back(std::move(i));
  }
  for (const plan::heights::Trim& t :
       plan::heights::door_trims(plan.groups, e.job, e.values().thickness_unit)) {
    Issue i = said(t.sentence, t.room);
    i.doors.emplace_back(t.room, t.door);
    out.push_back(std::move(i));
  }
}

void details(std::vector<Issue>& out, const plan::Editor& e) {
  for (const plan::details::TreadCheck& c : plan::details::tread_checks(e.plan, e.job)) {
    out.push_back(said(c.words, c.room));
  }
  for (const plan::details::DetailCheck& c : plan::details::detail_checks(e.plan, e.job)) {
    out.push_back(said(c.words, c.room));
  }
}

// Compares whole sentences exactly, case and blanks included. One entry on the looked list marks
// each issue with that text; with no list the flags keep their default, false.
void mark_looked(std::span<Issue> list, const plan::Editor& e) {
  if (!e.job.looked) return;
  const std::vector<std::string>& looked = *e.job.looked;
  for (Issue& i : list) i.looked = std::find(looked.begin(), looked.end(), i.text) != looked.end();
}

}  // namespace

// relaid repeats the calls up to on_layout and copies what follows it. A check added before
// on_layout must be added there too, and one that reads the layout can't go after it.
std::vector<Issue> issues(const plan::Editor& editor, const layout::Layout* layout) {
  std::vector<Issue> out;
  asbestos(out, editor);
  unfloored(out, editor);
  uncounted(out, editor);
  on_layout(out, editor, layout);
  estimates(out, editor);
  unknown_notes(out, editor);
  plan_problems(out, editor);
  overlaps(out, editor);
  doors(out, editor);
  details(out, editor);
  mark_looked(out, editor);
  return out;
}

std::vector<Issue> relaid(const std::vector<Issue>& kept, const plan::Editor& editor,
                          const layout::Layout* layout) {
  // The checks before the layout's own read little; those after it (the doors, the overlaps)
  // are most of the work on a large plan, and none of them reads the layout.
  std::vector<Issue> out;
  asbestos(out, editor);
  unfloored(out, editor);
  uncounted(out, editor);
  // The three checks above don't read the layout, so they give as many issues as they did in
  // `kept`, and their count is where its layout issues start. With 3 of them, 2 layout issues and
  // 4 others, `rest` goes from 3 to 5 and the last 4 are copied. The min keeps `rest` within a
  // shorter list.
  std::size_t rest = std::min(out.size(), kept.size());
  while (rest < kept.size() && kept[rest].on_layout) ++rest;
  on_layout(out, editor, layout);
  // Runs before the tail is added, as the kept issues bring their marks along. That holds only
  // while the job's looked list is the one `kept` was made with.
  mark_looked(out, editor);
  out.insert(out.end(), kept.begin() + static_cast<std::ptrdiff_t>(rest), kept.end());
  return out;
}

std::vector<Issue> open(std::vector<Issue> list) {
  std::erase_if(list, [](const Issue& i) { return i.looked; });
  return list;
}

}  // namespace app::progress
