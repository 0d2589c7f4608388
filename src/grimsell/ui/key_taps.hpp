// Keys pressed and let go between two frames. The toolkit reads the keys' state once a frame,
// so a quick tap (a fast typist's Backspace, a key a script sends) that goes down and up within
// one wait for events would never be seen down, and a text field would lose it. Such a tap is
// held down for one frame and let go at the start of the next.
#pragma once

#include <functional>
#include <vector>

struct ImGuiIO;

namespace grimsell::ui {

class KeyTaps {
public:
  // What the window heard, in order, between two frames.
  void pressed(int key);
  void released(int key);
  // At the start of a frame, once the window's events are in and before the toolkit's frame:
  // the keys held for the last frame go up unless `down` says the key is really down again; the
  // taps heard since then go down. Whether any key is held, so that a frame must follow.
  bool begin_frame(ImGuiIO& io, const std::function<bool(int)>& down);

private:
  std::vector<int> pressed_;  // since the last frame
  std::vector<int> tapped_;   // pressed and let go since the last frame
  std::vector<int> held_;     // held down for the frame under way
};

}  // namespace grimsell::ui
