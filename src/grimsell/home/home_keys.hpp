// The home screen's keys, read from the frame's events before anything is drawn: what they ask
// for, given which boxes are up and who holds the keyboard.
#pragma once

#include <cstdint>

namespace grimsell::home {

// When the home keys are heard.
struct HomeKeyGate {
  bool keys_on = true;         // none of the home screen's boxes, the form and the guide is up
  bool find_on = true;         // none of the About box, the guide and the delete question is up
  bool keyboard_free = true;   // no control holds the keyboard
  bool search_typing = false;  // the search field holds it
};

// What the keys asked for this frame.
struct HomeKeys {
  bool new_job = false;
  bool find = false;
  std::int32_t step = 0;  // the arrows: -1 up, 1 down, 0 for none or both
  bool open = false;
  bool ask_delete = false;
  bool quit = false;
  friend bool operator==(const HomeKeys&, const HomeKeys&) = default;
};

// Takes the home keys out of this frame's events, as far as the gate lets it.
HomeKeys read_home_keys(const HomeKeyGate& gate);

}  // namespace grimsell::home
