// The getting-started guide: nine short steps from an empty jobs folder to a printed work order,
// each with a drawn picture, a progress row, a title and a body, shown as a card over whatever
// screen is up. The guide only draws and says each frame what the user answered; the shell
// decides when it shows, drops it on any answer, remembers that it was seen and opens the
// practice job. Its words and the rules its keys and buttons follow are in guide_words.hpp (no
// toolkit there); its pictures in guide_picture.hpp.
#pragma once

#include <cstddef>
#include <cstdint>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::guide {

// What one frame of the guide answers.
enum class Outcome : std::uint8_t {
  Showing = 0,     // nothing decided: keep showing it
  Skipped = 1,     // Skip the guide, or Esc
  Done = 2,        // Done, or Enter on the last step with no practice job
  OpenSample = 3,  // Open a sample job, or Enter on the last step with a practice job
};

// One showing of the guide, held by the shell while it is open. Every showing starts at the
// first step with the keyboard not yet taken from the screen under it, which is why there is no
// other way to make one.
struct Guide {
  std::size_t step = 0;      // 0 is the first step; never past the last (8)
  bool focus_taken = false;  // the control holding the keyboard was let go on the first frame

  Guide() = default;

  // One frame: the card over the window with its keys taken out of the frame. Moves `step` and
  // sets `focus_taken` itself; never closes itself. `sample_available`: a practice job is in the
  // jobs folder this frame. While a box of another screen is open the guide waits under it.
  Outcome show(const controls::Kit& kit, bool sample_available);
};

}  // namespace grimsell::guide
