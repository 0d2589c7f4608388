// The Properties group that asks which way a fastened hard floor's joists run and how its planks
// lie against them. It changes nothing while it draws: it answers what was clicked, and the
// caller turns the answer into the editor's command (`window::apply_joists`).
#pragma once

#include "job/joists.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace job {
struct Job;
}
namespace plan {
struct Plan;
}
namespace grimsell::controls {
struct Kit;
}

namespace grimsell::joists {

// A click on the group: the room's id and the joists or planks chosen.
struct Answer {
  std::string room;
  std::variant<job::joists::Joists, job::joists::Planks> said;
  friend bool operator==(const Answer&, const Answer&) = default;
};

// The group for the room `room` where the layout stands, and what was clicked in it this frame
// (the planks when both were). Draws nothing for a room the plan doesn't fasten down.
std::optional<Answer> joists_group(const controls::Kit& kit, const plan::Plan& plan,
                                   const job::Job& job, std::string_view room);

}  // namespace grimsell::joists
