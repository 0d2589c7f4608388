// What the keyboard types straight into the plan (the typed wall, the size box, a door's width or
// distance, a flight's values) and the room requests of the panels and menus: the records they
// pass around and the one free function that commits a typed wall. The job window's methods that
// run them are declared with the window (viewer.hpp) and built in typed.cpp and room_asks.cpp.
#pragma once

#include "grimsell/canvas/records.hpp"
#include "grimsell/ui/events.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace plan {
class Editor;
}

namespace grimsell {

// The keys an open entry took out of one frame: every character typed, in order, and every
// key pressed without Ctrl, in order, with whether Shift was held.
struct TypedKeys {
  std::u32string text;
  std::vector<std::pair<ui::Key, bool>> keys;
  // Ctrl+A came: the entry's text so far goes, and `text` is what was typed after it, as in a
  // text box whose whole text, selected, is typed over.
  bool emptied = false;
};
// Takes them: every press without Ctrl (or the desktop's key) and every character, in order, out
// of the frame, so that nothing later in it sees them; and Ctrl+A, the entry's own.
TypedKeys take_typed_keys();
// The entry's text as the frame's keys leave it before their characters are added: emptied by
// a Ctrl+A among them.
void empty_typed(std::string& text, const TypedKeys& taken);

// Whether an entry keeps a character typed into it: all but the control characters (below 32,
// and 127 to 159). A letter or a minus sign dropped on the way would make "1a2" a 12 and "-3" a
// 3 without a word; kept, they reach the entry's reader, which refuses them with a sentence.
bool kept_typed(char32_t c);
// Backspace in an entry: its last character goes, all of its bytes.
void pop_typed(std::string& text);

// Commits the typed wall's length: a sentence to show (a length that doesn't read, or the
// editor's refusal in words) and whether the wall was put. No wall, or nothing typed, puts
// nothing and says nothing. A length over 1000'0 is refused with the editor's own sentence,
// which the frame's outcome step shows in place of the refusal's.
std::pair<std::optional<std::string>, bool> put_typed_wall(plan::Editor& editor,
                                                           const Editing& editing);

// Where Cut hole stands for the current pick: a hole box can be drawn in the one picked room,
// the picked hole box is cut out by the next click, or it can't run, and why.
namespace hole {
struct Ready {
  friend bool operator==(const Ready&, const Ready&) = default;
};
struct Cut {
  std::string box;  // the picked hole box's id
  friend bool operator==(const Cut&, const Cut&) = default;
};
struct Off {
  std::string why;
  friend bool operator==(const Off&, const Off&) = default;
};
}  // namespace hole
using HoleNow = std::variant<hole::Ready, hole::Cut, hole::Off>;

// A request on the one picked room from the Properties panel or the menus. Merge and CutOut are
// carried out by the Properties panel itself; `Viewer::ask` passes them by.
enum class RoomAsk : std::uint8_t {
  Split,
  EndSplit,
  EditParts,
  Unmerge,
  NoWall,
  NextStart,
  ClearStart,
  FlipEnd,
  AddPoint,
  DeletePoint,
  PreviousWall,
  NextWall,
  RevertNumber,  // with the index of the measured-number change
  Merge,
  CutOut,
};

// Carpet on or off for the whole job, or for one room, or nothing.
struct CarpetAsk {
  struct Job {
    bool on = false;
    friend bool operator==(const Job&, const Job&) = default;
  };
  struct Room {
    std::string room;
    bool on = false;
    friend bool operator==(const Room&, const Room&) = default;
  };
  std::variant<std::monostate, Job, Room> what;
  friend bool operator==(const CarpetAsk&, const CarpetAsk&) = default;
};

}  // namespace grimsell
