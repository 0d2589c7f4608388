// The four row tables of the job summary that tell the installer about doors and stairs and what
// each floor meets: exterior door thresholds, doorways between floors with their heights, stair
// treads and rooms with noted details; and `for_installer`, the test that keeps the office's
// notes off the printed set. Rows are plain texts in plan order, built afresh on every call;
// nothing here fails. A value nobody measured reads as the "NOT MEASURED" text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/details.hpp"
#include "job/settings.hpp"

namespace job {
struct Job;
}
namespace plan {
struct Plan;
}

namespace report::summary {

// One exterior door: columns Door, Sill, Rise, Door bottom.
struct ThresholdRow {
  std::string door{};
  std::string sill{};
  std::string rise{};                 // as typed
  std::string bottom{};               // as typed
  std::optional<std::string> note{};  // the transition words, trimmed
  friend bool operator==(const ThresholdRow&, const ThresholdRow&) = default;
};

// One door or doorway between floors: columns Doorway, This side, Other side, Difference,
// Molding; the note is what lies on the floor there now.
struct TransitionRow {
  std::string doorway{};
  std::string this_side{};
  std::string other_side{};
  std::string difference{};
  std::string molding{};
  std::optional<std::string> note{};
  friend bool operator==(const TransitionRow&, const TransitionRow&) = default;
};

// One stair flight.
struct TreadRow {
  std::string name{};
  std::string product{};
  std::string tread{};
  std::string thickness{};
  std::uint32_t steps = 0;
  bool hard = false;  // the plan lays the flight with a hard surface
  friend bool operator==(const TreadRow&, const TreadRow&) = default;
};

// One room with noted details.
struct DetailRow {
  std::string room{};
  job::details::RoomDetails details{};

  // "Wall base: ...", each built-in, and the dishwasher sentence, in that order.
  std::vector<std::string> under() const;
  // The subfloor words with ", 1 problem" or ", {} problems".
  std::string subfloor() const;
  friend bool operator==(const DetailRow&, const DetailRow&) = default;
};

std::vector<ThresholdRow> threshold_rows(const plan::Plan& plan, std::string_view not_measured);
std::vector<TransitionRow> transition_rows(const job::Job& job, const plan::Plan& plan,
                                           job::settings::ThicknessUnit unit);
std::vector<TreadRow> tread_rows(const job::Job& job, const plan::Plan& plan);
std::vector<DetailRow> detail_rows(const job::Job& job, const plan::Plan& plan);

// False for a note the office left for itself (one holding a marker text, or one of the few
// fixed sentences the shop keeps off the printout); true for every other note.
bool for_installer(std::string_view note);

}  // namespace report::summary
