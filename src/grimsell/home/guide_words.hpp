// The getting-started guide's words and the rules its keys and buttons follow, with no toolkit:
// the nine steps' titles and bodies, the progress words, the buttons' labels and tips, what the
// frame's keys answer and where a move leaves the step.
#pragma once

#include "grimsell/home/guide.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace grimsell::guide {

// How many steps the guide has; the last one's index is `steps - 1`.
inline constexpr std::size_t steps = 9;

// Whether the step is the last one (or past it, where the texts are the last one's).
constexpr bool last_step(std::size_t step) { return step >= steps - 1; }

// The step's title and body; a step past the last has the last one's.
std::string_view title(std::size_t step);
std::string body(std::size_t step);

// "Step {} of {}".
std::string progress_words(std::size_t step);
// The line under the last step's body while a practice job is in the jobs folder.
std::string sample_line();

inline constexpr std::string_view skip_label = "Skip the guide";
inline constexpr std::string_view next_label = "Next";
inline constexpr std::string_view sample_label = "Open a sample job";
inline constexpr std::string_view done_label = "Done";
inline constexpr std::string_view back_label = "Back";

// The tips: Skip's; the primary button's, by the step and whether a practice job is there; the
// second Done's (last step with a practice job); Back's, and Back's while it is off.
std::string skip_tip();
std::string primary_tip(std::size_t step, bool sample_available);
std::string done_tip();
std::string back_tip(std::size_t step);
std::string back_off_tip();

// The frame's keys, each pressed at least once (without Ctrl) or not.
struct Keys {
  bool escape = false;
  bool enter = false;
  bool right = false;
  bool left = false;
};

// An answer and a move of the step (-1, 0 or +1) made in one frame; a later setting in the frame
// replaces an earlier one.
struct Answer {
  Outcome outcome = Outcome::Showing;
  int move = 0;
  friend bool operator==(const Answer&, const Answer&) = default;
};

// What the keys answer: Esc before anything else, then Enter or the right arrow (an answer on
// the last step, a step on otherwise), then the left arrow.
Answer from_keys(const Keys& keys, bool is_last, bool sample_available);
// What the primary button answers: Next steps on; on the last step it opens the practice job
// when there is one, else it is Done.
Answer from_primary(bool is_last, bool sample_available);
// The step after the frame's move: never below the first, and never on from the last (a frame
// that began on the last step doesn't move on).
std::size_t moved(std::size_t step, int move, bool is_last);

}  // namespace grimsell::guide
