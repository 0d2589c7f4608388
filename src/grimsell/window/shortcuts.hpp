// The job window's keyboard shortcuts as data: which key asks for what, in which order they are
// tried, and under which of the frame's conditions. `read` takes the frame's presses of every
// shortcut whose condition holds (each is consumed, so a press never acts twice, and a key held
// until it repeats acts once a frame) and says what was asked; the job window carries it out
// (`Viewer::keys`). Keeping the table apart from the window lets the keyboard sheet list the same
// keys and lets a test try every key under every condition without a window.
//
// The matching rule is the toolkit's (ui/events.hpp): Ctrl is held exactly when a shortcut names
// it, Shift and Alt may be held when it doesn't. So each shortcut with Shift comes before the same
// key without it ("Shift+Ctrl+Z" before "Ctrl+Z", "Shift+Left" before "Left"), and takes the
// press first. Letters and "?", "[", "," match the character typed on the user's keyboard; the
// digits, the arrows and Delete match the key's place.
#pragma once

#include "grimsell/ui/events.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace grimsell::shortcuts {

// What a shortcut asks the job window for.
enum class Act : std::uint8_t {
  Sheet,      // show or hide the measure sheet beside the plan
  PlanView,   // the Plan view, the room name being typed put in first
  QuoteView,  // the Quote view
  OrderView,  // the Work order view
  Save,
  Redo,
  Undo,
  Turn,  // the picked rooms or furniture
  Print,
  Settings,   // open or close the settings pane
  Find,       // leave for the jobs list, ready to find a job
  Fit,        // fit the plan in its pane again
  KeySheet,   // open or close the keyboard sheet
  Running,    // the plan shows running numbers
  Lengths,    // the plan shows wall lengths
  Seams,      // the Seams view
  SelectAll,  // pick every room
  Duplicate,
  Delete,
  Merge,
  Open,  // leave for the jobs list to open another job
  New,   // leave to start a new job
  Quit,  // leave the program
  Door,  // the tools
  Measure,
  BoxSelect,
  Box,
  Split,
  ByWall,
  Stairs,
  FlipAcross,  // side to side
  FlipDown,    // top to bottom
  Lock,        // lock or unlock the picked rooms
  Nudge,       // move the picked rooms by the summed arrows
};

// When a shortcut is tried. `modal`: a prompt waits, the keyboard sheet is open, a shell dialog,
// the north dialog, the product-kind question or the library picker covers the job (the job
// window's one test, `Viewer::modal_open`). `focused`: a typed field took the keys this frame or
// a control holds the keyboard. `blocked`: either, or the Quote or Work order view is shown.
enum class When : std::uint8_t {
  NotModal,
  NotBlocked,
  NotModalNoField,      // and no value field being typed in
  NotModalNotOrder,     // and not in the Work order view
  NotBlockedNotSeams,   // and not in the Seams view (where L turns the carpet)
  SheetOpenOrNotModal,  // not focused, and the keyboard sheet is open or nothing is modal
};

// The frame's conditions, worked out once before any shortcut is tried.
struct Conditions {
  bool modal = false;
  bool focused = false;
  bool quote_view = false;
  bool order_view = false;
  bool seams_view = false;
  bool field_typing = false;  // a value field is being typed in
  bool keys_open = false;     // the keyboard sheet is shown
  bool picker_open = false;   // the library picker takes every key
  bool blocked() const { return modal || focused || quote_view || order_view; }
};

bool holds(When when, const Conditions& conditions);

struct Binding {
  ui::Shortcut shortcut;
  Act act = Act::Sheet;
  When when = When::NotModal;
  std::int64_t dx = 0, dy = 0;  // a nudge's move per press, in sixteenths
};

// Every shortcut in the order it is tried.
std::span<const Binding> table();

// What the frame's keys asked for.
struct Pressed {
  std::vector<Act> acts;  // in the table's order, each once
  // The nudge: every arrow pressed this frame added up (1 inch each, 1 foot with Shift; left and
  // up negative).
  std::int64_t dx = 0, dy = 0;
  bool has(Act act) const;
};

// Takes the presses of every shortcut whose condition holds out of the frame's events; none
// while the library picker is open. Of Ctrl+1, Ctrl+2 and Ctrl+3 only the first in that order
// is taken: one view a frame.
Pressed read(ui::Events& events, const Conditions& conditions);

}  // namespace grimsell::shortcuts
