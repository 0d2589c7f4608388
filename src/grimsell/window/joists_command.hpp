// The joists group's answers carried out on the job window.
#pragma once

namespace grimsell {
class Viewer;
namespace joists {
struct Answer;
}
}  // namespace grimsell

namespace grimsell::window {

// The answer as one editor step ("joists in {}" or "planks in {}"), its sentence or the refusal
// on the message line.
void apply_joists(Viewer& viewer, const joists::Answer& answer);

}  // namespace grimsell::window
