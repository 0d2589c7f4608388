// The joists group's answers carried out on the job window, and the group drawn for the one
// picked room until the room card draws it.
#pragma once

namespace grimsell {
class Viewer;
namespace controls {
struct Kit;
}
namespace joists {
struct Answer;
}
}  // namespace grimsell

namespace grimsell::panels {

// The answer as one editor step ("joists in {}" or "planks in {}"), its sentence or the refusal
// on the message line.
void apply_joists(Viewer& viewer, const joists::Answer& answer);

// With one room picked that is no part of a merge: its joists group, and what it answered
// carried out. Whether it drew.
bool least_joists(Viewer& viewer, const controls::Kit& kit);

}  // namespace grimsell::panels
