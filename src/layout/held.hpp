// The held search: one carpet's layout for a whole job, honouring every strip way the user held
// in the job's stored choices while asking, for each held room, what the program would do were
// that room free. A run with one room freed may find a better layout for the whole job in which
// the freed room still runs the held way; then that layout is taken. Each held room of the answer
// is marked with whether the hold agrees with the program's own pick, and the answer is turned
// into the record the cache of recent layouts keeps (known.hpp).
//
// `searched` is one run: the direction search from the main set-up and from the alternative one
// (search.hpp), both finished (finish.hpp), the better kept, one last improvement tried among the
// search's other tries, and the roll the answer would need with nothing nested worked out. The
// held search runs the held-as-is run and every freed run side by side on the runner's one crew of
// at most min(processors, 8) threads, however many rooms are held, and the answer doesn't depend
// on the number of threads.
//
// A room with a held shift or fill edit but no held way (an edited free room) is held as laid: no
// layout that turns it is ever swapped in. Nothing here fails.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/layout_record.hpp"
#include "job/section.hpp"
#include "job/settings.hpp"
#include "layout/known.hpp"
#include "layout/records.hpp"
#include "layout/start.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

namespace layout {

// The outcome of one run. Heavy: its special members live in held.cpp.
struct Picked {
  Layout layout;  // the picked layout, its length with nothing nested set
  // Each edited free room of the run's choice, in the main set-up's order: its id and its way.
  std::vector<std::pair<std::string, job::Axis>> edited_ways;
  std::optional<Layout> chosen;  // the choice before the last improvement, when asked to keep it
  Length chosen_roll;
  std::size_t chosen_seams = 0;
  bool from_main = true;  // `layout` grew from the main set-up
  bool main_won = true;   // the main set-up's finished layout won over the alternative's
  bool improved = false;  // `layout` is the last improvement, not the choice

  Picked();
  Picked(const Picked&);
  Picked(Picked&&) noexcept;
  Picked& operator=(const Picked&);
  Picked& operator=(Picked&&) noexcept;
  ~Picked();

  friend bool operator==(const Picked&, const Picked&);
};

// The held search's answer: the layout, and the record the cache keeps when one was asked for and
// the answer can be rebuilt from it.
struct Held {
  Layout layout;
  std::optional<known::Choices> choices;
};

// Lays out one carpet honouring the held ways. `layout` is the carpet's layout record (a
// one-product view for a job of several carpets); `threads` is handed down to the runner (0 lets
// each call choose); `remember` asks for the cache record.
Held held_search(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
                 const std::optional<job::Layout>& layout, const job::settings::Values& values,
                 std::size_t threads, bool remember);

// One run over a set-up and its optional alternative (both from `starts`); `keep_choice` keeps
// the choice made before the last improvement in `chosen`. Empties this thread's memo tables at
// the end.
Picked searched(const Start& main, const std::optional<Start>& alternative,
                const std::optional<job::Layout>& layout, std::size_t threads, bool keep_choice);

// The layout with the roll its cuts need with nothing nested (never under its roll length) and
// the set-up's stairs-only flag. `plain` is set for a run's plain choice, clear for an
// improvement, whose own rooms packed in rows may then need less than the set-up's re-laid.
// `threads` is handed to the runner.
Layout with_unnested(const Start& start, const std::optional<job::Layout>& layout, Layout laid,
                     bool plain, std::size_t threads = 1);

}  // namespace layout
