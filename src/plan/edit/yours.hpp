// The user-owned part of a job (`plan::Yours`): every field that the user changes through the plan
// editor. An undo step keeps one from before its change, Undo and Redo put one back, a command's
// working copy is compared on it, and the saved-state test compares the live job with the one
// last saved. The job's `case_`, `named_by_last_name` and `header` are outside it: no command
// changes them, Undo never restores them and they never make the job unsaved.
//
// Absent and empty lists are different values here and are never normalised: a command that
// turns one into the other has changed the job.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"

namespace plan {

// One measured flight's two typed riser fields: (`add_riser`, `top_riser`).
using TopRiser = std::pair<std::optional<bool>, std::optional<std::string>>;

struct Yours {
  std::optional<job::Placement> placement{};
  std::optional<std::vector<job::DrawnRoom>> drawn{};
  std::optional<std::vector<job::Merge>> merges{};
  std::optional<std::vector<job::Start>> starts{};
  std::optional<std::vector<std::string>> locked{};
  std::optional<std::vector<std::string>> baked{};
  job::Turn turn{};
  std::optional<job::Layout> layout{};
  std::optional<std::vector<job::Override>> overrides{};
  std::optional<job::Numbers> numbers{};
  std::optional<bool> sheet{};
  // Every measured flight's pair, sections in order and flights in order; the same two fields
  // are in `sections` too, but this list lets a riser change be named on its own.
  std::vector<TopRiser> top_risers{};
  std::optional<std::vector<std::string>> notes{};
  std::optional<job::Customer> customer{};
  std::optional<job::day::DayNumber> day_number{};
  std::optional<job::settings::Settings> settings{};
  std::optional<std::string> quoted{};
  std::optional<std::string> handed_off{};
  std::optional<std::vector<std::string>> looked{};
  std::vector<job::Section> sections{};
  std::optional<job::ReaderNotes> reader{};
  std::optional<job::North> north{};
  std::optional<std::vector<job::PlacedWindow>> windows{};
  std::optional<std::vector<job::details::PlacedDetails>> details{};
  std::optional<std::vector<job::furniture::PlacedFurniture>> furniture{};

  // A deep copy of the job's user-owned fields.
  static Yours of(const job::Job& job);
  // The same fields moved out of the job, not copied: the job is dropped, or its user-owned part
  // written again (`put`), after.
  static Yours of(job::Job&& job);
  // Writes the snapshot into the job, replacing each of its fields wholesale, then the riser
  // pairs over the job's flights (extra pairs dropped, extra flights kept). Nothing else of the
  // job changes.
  void put(job::Job& job) &&;
  // Whether this equals `of(job)`, without copying the job: the dirty test asks it every frame.
  bool is_of(const job::Job& job) const;

  // Special members defined once in yours.cpp (the record tree is heavy to instantiate).
  Yours();
  Yours(const Yours&);
  Yours(Yours&&) noexcept;
  Yours& operator=(const Yours&);
  Yours& operator=(Yours&&) noexcept;
  ~Yours();
  // Field by field in the order above, stopping at the first difference.
  friend bool operator==(const Yours&, const Yours&);
};

// The automatic name of a step from `before` to `after`: the word of the first field that
// differs, in a fixed order ("notes", "customer", ... "furniture"), else "measured rooms".
std::string step_word(const Yours& before, const Yours& after);

}  // namespace plan
