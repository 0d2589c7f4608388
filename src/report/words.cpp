/*
 * Builds the wording of the printed pages from a job or a plan, reading both and changing neither.
 * Text about the job comes from the case name, the customer and the drawn rooms: paper_sub gets
 * its measured sentence from measured_by and works the case's date into it when a measurer is
 * named. Text about the plan is mostly assembled from strings the plan already holds, so areas and
 * perimeters are passed on and not computed here. The notes end with whatever no_carpet_note
 * returns.
 */
#include "report/words.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "job/customer.hpp"
#include "job/job.hpp"
#include "plan/date.hpp"
#include "plan/plan.hpp"
#include "plan/titles.hpp"
#include "units/text.hpp"

namespace report {

namespace {

// The dot takes two bytes in UTF-8, so the joiner is four bytes long; paper_title skips by its
// size() and not by a count of characters.
constexpr std::string_view words_dot = " \xC2\xB7 ";  // " · "

std::string words_join(const std::vector<std::string>& parts, std::string_view with) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += with;
    out += parts[i];
  }
  return out;
}

// Keeps the order of first appearance, which is the order the names are printed in.
void push_once(std::vector<std::string>& list, std::string s) {
  if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(std::move(s));
}

// The date words of the case's part before its first underscore; none without an underscore.
std::optional<std::string> case_date(const job::Job& job) {
  // For "2026-10-02_main" the cut is 10 and "2026-10-02" goes to date_text as it stands; its form
  // isn't checked here.
  const std::size_t cut = job.case_.find('_');
  if (cut == std::string::npos) return std::nullopt;
  return plan::date::date_text(std::string_view(job.case_).substr(0, cut));
}

// The first letter lowered when it is a capital and the second isn't ("Main floor" gives "main
// floor"; "A", "TV room" and "ABC" stay).
std::string lower_first(const std::string& title) {
  const units::text::Decoded first = units::text::decode(title, 0);
  // Works on decoded characters, not bytes, so a first letter of several bytes is lowered whole.
  // An empty or one-character title returns here.
  if (first.c < 0 || first.next >= title.size()) return title;
  const std::string_view head = std::string_view(title).substr(0, first.next);
  const std::string low = units::text::lower(head);
  if (low == head) return title;  // not a capital
  const units::text::Decoded second = units::text::decode(title, first.next);
  if (second.c >= 0) {
    const std::string_view next =
        std::string_view(title).substr(first.next, second.next - first.next);
    // In "TV room" the V changes when lowered, so the title is taken to open with an abbreviation
    // and stays. A blank or a digit doesn't change, so it lets the first letter be lowered.
    if (units::text::lower(next) != next) return title;  // two capitals
  }
  return low + title.substr(first.next);
}

bool door_unplaced(const plan::OpeningShape& o) {
  // The plan drawing dashes a door bar exactly when the door's spot on its wall isn't known.
  return o.ends.has_value() && o.kind == job::DoorKind::door && !o.from_corner.has_value();
}

// A flight's name in the room table: "{} stairs", unless the name says stairs already.
std::string stairs_row_name(const std::string& name) {
  return says_stairs(name) ? name : name + " stairs";
}

}  // namespace

std::string paper_title(const job::Job& job) {
  if (job.named_by_last_name) {
    return units::text::replace_all(plan::job_title(job).title, words_dot, ", ");
  }
  const std::string case_title = plan::case_title(job.case_);
  const std::optional<std::string> last =
      job.customer ? job::Customer::last(*job.customer) : std::nullopt;
  // The joiner in the case title tells a case split into date and area from a plain name; the two
  // are handled differently from here on.
  const std::size_t at = case_title.find(words_dot);
  if (at != std::string::npos) {
    if (!last) return case_title.substr(0, at) + ", " + case_title.substr(at + words_dot.size());
    const std::size_t cut = job.case_.find('_');
    if (cut == std::string::npos) return *last;
    // Compares the name with the raw part of the case, not with its title: "smith-main-floor"
    // beside "Smith" leaves the area, which is titled and then lowered to give "Smith, main
    // floor". With "smith" alone nothing is left and the last name stands by itself.
    const std::optional<std::string> area =
        plan::area_beside(*last, std::string_view(job.case_).substr(cut + 1));
    if (!area) return *last;
    return fmt::format("{}, {}", *last, lower_first(plan::area_title(*area)));
  }
  if (!last) return case_title;
  // With no joiner the area is printed as the case spells it: "Smith porch" gives "Smith, porch".
  const std::optional<std::string> area = plan::area_beside(*last, case_title);
  return area ? fmt::format("{}, {}", *last, *area) : *last;
}

std::optional<std::string> measured_by(const job::Job& job) {
  std::vector<std::string> names;
  if (job.drawn) {
    for (const job::DrawnRoom& d : *job.drawn) {
      const std::string_view name = units::text::trim(d.measured_by);
      // A blank measurer is skipped, so a job whose rooms all have blank ones falls through to the
      // date below.
      if (!name.empty()) push_once(names, std::string(name));
    }
  }
  if (names.size() == 1) return "Measured by " + names[0];
  if (names.size() > 1) {
    // Copied before pop_back, which destroys the element. Ann, Bob and Cy become "Ann, Bob" joined
    // by a comma, then "and Cy".
    const std::string last = names.back();
    names.pop_back();
    return fmt::format("Measured by {} and {}", words_join(names, ", "), last);
  }
  // The date is used only if something was measured or drawn; a dated case without rooms gives
  // none.
  const bool measured = std::any_of(job.sections.begin(), job.sections.end(),
                                    [](const job::Section& s) { return !s.rooms.empty(); });
  const bool drawn = job.drawn && !job.drawn->empty();
  if (measured || drawn) {
    if (std::optional<std::string> date = case_date(job)) return "Measured " + *date;
  }
  return std::nullopt;
}

std::string paper_sub(const job::Job& job, std::string_view printed, bool customer) {
  std::vector<std::string> parts;
  if (customer && job.customer) {
    // Who and place may each be absent; joining them as a list leaves no stray comma when only one
    // is known.
    std::vector<std::string> who;
    if (auto w = job::Customer::who(*job.customer)) who.push_back(*w);
    if (auto p = job::Customer::place(*job.customer)) who.push_back(*p);
    if (!who.empty()) parts.push_back(words_join(who, ", ") + ".");
  }
  if (std::optional<std::string> m = measured_by(job)) {
    constexpr std::string_view by = "Measured by ";
    std::optional<std::string> date = case_date(job);
    // Only the form that names somebody takes the date. "Measured 10-02-2026" lacks the "by"
    // prefix and passes unchanged, so the date isn't printed twice.
    if (m->size() > 11 && m->starts_with(by) && date) {
      *m = fmt::format("Measured {} by {}", *date, m->substr(by.size()));
    }
    parts.push_back(*m + ".");
  }
  parts.push_back(fmt::format("Printed {}.", plan::date::date_text(printed)));
  return words_join(parts, " ");
}

bool says_stairs(std::string_view name) {
  return units::text::lower(name).find("stair") != std::string::npos;
}

std::string stairs_called(std::string_view name) {
  return says_stairs(name) ? std::string(name) : fmt::format("Stairs {}", name);
}

std::optional<std::string> no_carpet_note(const plan::Plan& plan) {
  // On a plan without carpet the note would say nothing useful about single rooms, so it is
  // dropped whatever no_carpet lists.
  if (!plan.carpet || plan.no_carpet.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const std::string& id : plan.no_carpet) {
    if (plan.hard_of(id) != nullptr) continue;
    std::optional<std::string> name;
    for (const plan::Group& g : plan.groups) {
      for (const plan::RoomShape& r : g.rooms) {
        // The first room with the id gives the name; later matches are ignored.
        if (!name && r.id == id) name = r.name;
      }
    }
    // An id that matches no room is treated as a stair flight: "f1" prints as "Stairs f1". Two
    // rooms sharing a name are listed once.
    push_once(names, name ? *name : "Stairs " + id);
  }
  if (names.empty()) return std::nullopt;
  return fmt::format("No carpet (grey): {}.", words_join(names, ", "));
}

RoomTable rows(const plan::Plan& plan) {
  RoomTable table;
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      if (r.flight) {
        // Stairs that came from a measured flight are listed with the flight rows below; only
        // drawn stairs, which keep their measurer's words beside the flight, are rows here.
        if (!r.measured_by) continue;
        // Stairs have an area but no perimeter, so the last two cells stay blank to keep the four
        // columns.
        table.table_rows.push_back({stairs_row_name(r.name), r.area_text, "", ""});
      } else {
        table.table_rows.push_back({r.name, r.area_text, r.perimeter_text, r.less_doors_text});
      }
    }
  }
  for (const auto& [flight, sf] : plan.flight_areas) {
    table.table_rows.push_back({stairs_row_name(flight), sf, "", ""});
  }
  // The totals are the plan's own texts, not sums of the rows above, and the row is there even for
  // an empty plan.
  table.total_row = {"Total", plan.area_total, plan.perimeter_total, plan.less_doors_total};
  return table;
}

std::vector<std::string> notes(const plan::Plan& plan) {
  std::vector<std::string> out;
  bool unplaced = false;
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      unplaced = unplaced || std::any_of(r.openings.begin(), r.openings.end(), door_unplaced);
    }
  }
  if (unplaced) out.push_back("Doors drawn dashed are not placed: where they sit isn't measured.");

  constexpr std::string_view ish = " ISH";
  std::vector<std::string> estimates;
  for (const plan::Group& g : plan.groups) {
    for (const plan::RunMark& m : g.marks) {
      // The mark's text decides whether it is an estimate, but its label is what gets printed,
      // less the suffix: "12'6 ISH" in group A becomes "12'6 (start A)". Repeats are kept.
      if (!m.text.ends_with(ish)) continue;
      std::string_view number = m.label;
      if (number.ends_with(ish)) number.remove_suffix(ish.size());
      estimates.push_back(fmt::format("{} (start {})", number, g.id));
    }
  }
  if (!estimates.empty()) {
    out.push_back(
        fmt::format("{} {}.", "Estimates (ISH); check on site:", words_join(estimates, ", ")));
  }
  if (std::optional<std::string> n = no_carpet_note(plan)) out.push_back(*n);
  return out;
}

}  // namespace report
