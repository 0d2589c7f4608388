// What a merge trial hands back: `plan::merge::Tried` for a trial that succeeded (the copy's job
// after the merge, the merged room, the step's name, its area text, the doors that became
// openings and the sentences to show), or `TrialRefused` with the reason and, when the trial has
// one, the sentence that explains it. Plain values; none is stored in the job.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "plan/refused.hpp"

namespace plan::merge {

// The doors (room id, door index) that became one opening, and twice the opening's floor area.
using OpenedDoors = std::pair<std::vector<std::pair<std::string, std::size_t>>, __int128>;

struct Tried {
  job::Job job{};
  std::string room{};  // the merged room's id
  std::string step{};  // "merge {}"
  std::string area{};  // the merged room's area text; empty when the copy's plan lacks it
  std::vector<OpenedDoors> opened{};
  std::optional<std::string> note{};
  friend bool operator==(const Tried&, const Tried&) = default;
};

struct TrialRefused {
  Refused refused = Refused::NotMovable;
  std::optional<std::string> sentence{};
  friend bool operator==(const TrialRefused&, const TrialRefused&) = default;
};

}  // namespace plan::merge
