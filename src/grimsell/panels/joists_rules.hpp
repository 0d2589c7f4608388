// The words and choices of the joists question that need no drawing: which rooms still wait for
// an answer, why the Joists command can't run, the room it walks to next, and the sentences the
// group and its answers show. A nailed or stapled hard floor goes over the joists, so the work
// order must say which way they run and how the planks lie against them.
#pragma once

#include "job/joists.hpp"
#include "job/north.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace job {
struct Job;
}
namespace plan {
struct Plan;
struct HardRoom;
}  // namespace plan

namespace grimsell::joists {

inline constexpr std::string_view no_rooms_words =
    "No room has nail-down or staple-down hardwood. Set a hard surface's Install to Nail-down or "
    "Staple-down first.";
inline constexpr std::string_view all_answered_words =
    "Every room's joists are answered. Pick a room to change its answer in Properties.";

// A fastened room still asks while nobody has answered, or the answer is "Don't know yet".
bool waiting(const plan::HardRoom& hard);

// Why the Joists command can't run on this plan: no room asks, or every one is answered; none
// when a room still waits. The caller says first when there is no plan to edit.
std::optional<std::string_view> command_off(const plan::Plan& plan, const job::Job& job);

// The room the Joists command picks: the first waiting room after the first asking room that is
// picked (from the top when none is), going round once. None when no room waits.
std::optional<std::string> next_waiting(const plan::Plan& plan, const job::Job& job,
                                        std::span<const std::string> picked);

// "{product} is {install}: planks usually go across the joists.", the product named by the
// layout's list when it has a name, else "Hard surface".
std::string note_words(const job::Job& job, const plan::HardRoom& hard);

// Which way the planks run on the plan, or that they wait for the joists.
std::string plank_line(const plan::HardRoom& hard, std::optional<job::North> north);

// The message line once an answer is in: for the room's name and the answer.
std::string joists_said(std::string_view room, job::joists::Joists answer,
                        std::optional<job::North> north);
std::string planks_said(std::string_view room, job::joists::Planks answer);
// The message line when the Joists command has picked the room named.
std::string asked_words(std::string_view room);

}  // namespace grimsell::joists
