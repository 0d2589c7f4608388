// Reshaping measured rooms. A measured room has no corners of its own: each corner names the
// measured numbers that fix its x and its y. Dragging one of its corners or walls, or typing one
// of its wall lengths, therefore moves no corner: it works out which numbers would have to change
// and by how much, and writes the new values as overrides of those numbers. The job must still
// solve before the editor records the change (editor_measured.cpp commits it).
//
// These functions compute on a job and never change it or the editor. Every amount is a whole
// number of sixteenths and every sum saturates: nothing is rounded.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/plan.hpp"
#include "plan/refused.hpp"
#include "plan/view.hpp"

namespace plan::al_edit {

// One overridden number of a room, as the inspector lists it.
struct Changed {
  std::string section{};
  std::string mark{};
  std::string measured{};  // the mark's own value text
  std::string value{};     // the override's text
  job::Axis axis = job::Axis::x;
  friend bool operator==(const Changed&, const Changed&) = default;
};

// A refusal with the sentence the editor shows for it (empty for none).
struct Refusal {
  Refused reason = Refused::NotMovable;
  std::string words{};
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The sentences of the refusals, byte for byte.
inline constexpr std::string_view kCornerCount =
    "A measured room's corners come from its measured numbers: corners can't be added or taken "
    "away.";
inline constexpr std::string_view kMoveTogether =
    "Not done: those corners sit on one measured number, so they move together.";
inline constexpr std::string_view kTwoWays =
    "Not done: that would ask one measured number to move two ways.";
inline constexpr std::string_view kPastStart =
    "Not done: that would put the wall past the measured start line.";

// The job with the overrides that give measured room `room` the corners `corners` (plan points,
// in the outline's order), or why not. Neither argument changes.
std::expected<job::Job, Refusal> measured_reshape(const job::Job& job, const Plan& plan,
                                                  std::string_view room,
                                                  const std::vector<View>& corners);

// The plan as it would look after the reshape, for the canvas while a drag runs: none when the
// reshape is refused or the reshaped job doesn't solve.
std::optional<Plan> measured_reshaped(const job::Job& job, const Plan& plan, std::string_view room,
                                      const std::vector<View>& corners,
                                      const job::settings::Values& values);

// The marks a reference names, each with the sign by which a move on the plan changes it (+1 or
// -1: the mark counts from a start point whose numbers grow the other way than the group's
// origin), or the first id that names no mark of the section (a start line).
using Signed = std::vector<std::pair<std::string, int>>;
std::expected<Signed, std::string> marks_of(const std::vector<job::Section>& sections,
                                            std::string_view section, std::string_view origin,
                                            const job::Ref& ref, job::Axis axis);

// The keys of the section's rooms, in order and other than `room`, with a corner (their own or
// a closet's) whose x or y names the mark.
std::vector<std::string> others_using(const job::Section& section, std::string_view mark,
                                      std::string_view room);

}  // namespace plan::al_edit
