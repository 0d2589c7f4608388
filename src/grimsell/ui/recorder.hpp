// What the screens drew, for tests with no window: while a recorder is set, every control, text,
// box, panel and shown tip notes its role, its name (the words it shows, or a box's or panel's
// id), its state and where it was drawn, so that a test finds a control by what it is ("the
// button Close, disabled") and presses it there, never by reading the toolkit's draw lists.
#pragma once

#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::ui {

enum class Role : std::uint8_t {
  Text,
  Button,
  Tab,
  Field,
  Check,
  MenuItem,
  Box,
  Panel,
  Tip,
  Heading
};

struct State {
  bool disabled = false;
  bool selected = false;  // a tab shown, a check or menu entry ticked, a heading open
  bool focused = false;   // it holds the keyboard
  friend bool operator==(const State&, const State&) = default;
};

// The clip rectangle of what is being drawn now (the current window's, narrowed by the columns
// and clipped areas it is in); one too large to cut anything off outside a window.
Rect drawn_clip();

struct Drawn {
  std::string label;  // the name
  Rect rect;          // in the toolkit's pixels
  Role role = Role::Text;
  State state{};
  // What it was drawn under: a part of `rect` outside it doesn't show.
  Rect clip = drawn_clip();
};

// Whether a part of a drawn control's or text's width doesn't show: it reaches past a side of
// its clip rectangle by more than a pixel. Across only: rows scrolled partly out of a
// list's view are shown as the list means them to be. Panels and boxes hold what is clipped.
bool cut_off(const Drawn& d);

// Set by a test; none in the program.
inline std::vector<Drawn>* recorder = nullptr;

// Notes the item drawn last, while a recorder is set: its role, name and whether it is
// selected; whether it is disabled or holds the keyboard is the toolkit's to say. A control
// (a button, tab, field, tick box or pressable heading) is also a stop of a screen's Tab
// (`control_stop`, keyboard_item.hpp), with or without a recorder.
void note(Role role, std::string_view name, bool selected = false);

}  // namespace grimsell::ui
