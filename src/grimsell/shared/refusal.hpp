// The message line's sentence for each reason a plan-editor command says no. Every command that
// can refuse answers an optional `plan::Refused`; the job window shows its sentence, which says
// what stopped the command and what to do first. NotMovable (a target the command can't act on)
// has no sentence, nor has the stored "none" (255) or any other value past the last reason: a
// caller that puts the result on the message line clears the line for them.
//
// Commands that word a reason their own way (Turn's start point, Cut out, Cut hole, Delete's rooms,
// the furniture commands) do so before they fall back to this table. The toast compares the Locked
// sentence byte for byte, so it lives here once (`locked_words`).
#pragma once

#include "plan/refused.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace grimsell {

std::optional<std::string> refusal(plan::Refused reason);
// The same for a command's answer: none (carried out) has no sentence.
std::optional<std::string> refusal(std::optional<plan::Refused> reason);

// The Locked sentence, as `refusal` gives it.
inline constexpr std::string_view locked_words =
    "A room in it is locked: pick it and press L to unlock it first.";

}  // namespace grimsell
