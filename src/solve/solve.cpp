/*
 * Solves a job section by section: the sections, with overrides applied if there are any, are
 * validated first, and findings there end the run before a room is tried. A section that passes
 * gets one Frame of lookups built from its marks and origins, shared by its rooms. Problems are
 * gathered while solving goes on, and a single one is enough to discard the rooms and flights
 * already solved.
 */
#include "solve/solve.hpp"

#include <span>

#include "job/checks.hpp"
#include "solve/flight.hpp"
#include "solve/room.hpp"

namespace solve {

// The stored origins are pointers into `section`, so the section must outlive the frame and its
// origins must stay where they are meanwhile.
Frame Frame::of(const job::Section& section, const job::settings::Values& values) {
  Frame f;
  f.values = values;
  for (const job::Mark& m : section.marks) {
    if (m.on) f.on_marks.push_back(m.id);
  }
  for (const job::Mark& m : section.marks) {
    if (auto read = units::Length::parse(m.value)) {
      f.lengths.insert_or_assign(std::string_view(m.id), Measured{*read, m.origin});
    } else {
      // When two marks share an id the later one decides, so an unreadable value also removes the
      // length an earlier mark left.
      f.lengths.erase(std::string_view(m.id));
    }
  }
  for (const job::Mark& m : section.marks) f.axes.insert_or_assign(std::string_view(m.id), m.axis);
  for (const job::Mark& m : section.marks) {
    if (m.filled) f.filled.insert(m.id);
  }
  for (const job::Mark& m : section.marks) {
    if (m.approx) f.approx.insert(m.id);
  }
  for (const job::Origin& o : section.origins)
    f.origins.insert_or_assign(std::string_view(o.id), &o);
  return f;
}

std::expected<Solved, std::vector<Problem>> solve_with(const job::Job& job,
                                                       const job::settings::Values& values) {
  // Overrides are applied to a copy of the sections only; the job itself is never changed.
  std::vector<job::Section> overridden;
  if (job.overrides) overridden = job.with_overrides().sections;
  const std::vector<job::Section>& sections = job.overrides ? overridden : job.sections;

  if (auto findings = job::validate_sections(sections); !findings.empty()) {
    std::vector<Problem> out;
    out.reserve(findings.size());
    for (job::Problem& f : findings) out.push_back(Problem{Problem::Job{std::move(f)}});
    return std::unexpected(std::move(out));
  }

  Solved solved;
  std::vector<Problem> problems;
  for (const job::Section& section : sections) {
    const Frame frame = Frame::of(section, values);
    for (const job::Room& room : section.rooms) {
      auto result = solve_room(section, room, frame);
      if (result) {
        solved.rooms.push_back(std::move(*result));
      } else if (!result.error().empty()) {
        for (Problem& p : result.error()) problems.push_back(std::move(p));
      } else {
        // An empty error list from solve_room stands for a room that is too big; without this
        // branch the room would be missing from the result with no reason given.
        problems.push_back(Problem{Problem::TooBig{section.id, std::string(job::room_key(room))}});
      }
    }
    if (section.flights) {
      for (const job::Flight& flight : *section.flights) {
        if (auto f = solve_flight(section, flight, values.step_cut)) {
          solved.flights.push_back(std::move(*f));
        } else {
          problems.push_back(Problem{Problem::TooBig{section.id, flight.id}});
        }
      }
    }
  }
  if (!problems.empty()) return std::unexpected(std::move(problems));
  return solved;
}

}  // namespace solve
