// The keys and the text of one frame, in the order they came, and the shortcuts matched against
// them. The window's callbacks feed every key press (with its modifiers, and again while the key
// is held down and repeats) and every character typed; a test's script feeds the same list. A
// screen that answers an event consumes it, so that the same press never acts twice in a frame:
// a consumed press is also taken out of the toolkit's key state for the rest of the frame and
// the next (no control drawn later sees it pressed or held), and a consumed character out of
// the text the toolkit's fields read. A press and the character it typed go together: consuming
// one consumes the other.
//
// Shortcuts (`Shortcut`) name a key by its place on the keyboard (the arrows, Enter, Escape,
// Delete, the digits) or by the character it types on the user's layout (letters and "?", "[",
// "=", "-", ","), so that "?" is found whether it took Shift (a US keyboard) or not, and Ctrl+Z
// is the key that types "z". The matching rule: Ctrl is held exactly when the shortcut names it
// (the program's command key is Ctrl, never Super, and a press with Super held is the desktop's);
// Shift and Alt must be held when the shortcut names them and may be held when it doesn't. So a
// shortcut with Shift is always tried before the same key without it:
//
//   if (ui::events().take(ui::typed('z', ui::shift | ui::ctrl))) redo();
//   else if (ui::events().take(ui::typed('z', ui::ctrl))) undo();
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace grimsell::ui {

// A key by its place, named after what it types on a US keyboard; the values are the window
// system's (GLFW's) key codes, which the toolkit's key state is indexed by.
enum class Key : int {
  Unknown = -1,
  Space = 32,
  Apostrophe = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  D0 = 48,
  D1,
  D2,
  D3,
  D4,
  D5,
  D6,
  D7,
  D8,
  D9,
  Semicolon = 59,
  Equal = 61,
  A = 65,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  Grave = 96,
  Escape = 256,
  Enter = 257,
  Tab = 258,
  Backspace = 259,
  Insert = 260,
  Delete = 261,
  Right = 262,
  Left = 263,
  Down = 264,
  Up = 265,
  PageUp = 266,
  PageDown = 267,
  Home = 268,
  End = 269,
  F1 = 290,
  F10 = 299,
  F12 = 301,
  Pad0 = 320,
  Pad9 = 329,
  PadDecimal = 330,
  PadDivide = 331,
  PadMultiply = 332,
  PadSubtract = 333,
  PadAdd = 334,
  PadEnter = 335,
  PadEqual = 336,
  LeftShift = 340,
  LeftCtrl = 341,
  LeftAlt = 342,
  LeftSuper = 343,
  RightShift = 344,
  RightCtrl = 345,
  RightAlt = 346,
  RightSuper = 347,
};

// The modifiers held with a key, or named by a shortcut.
struct Mods {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool super = false;
  friend bool operator==(const Mods&, const Mods&) = default;
};
inline constexpr Mods shift{.shift = true};
inline constexpr Mods ctrl{.ctrl = true};
inline constexpr Mods alt{.alt = true};
constexpr Mods operator|(Mods a, Mods b) {
  return {a.shift || b.shift, a.ctrl || b.ctrl, a.alt || b.alt, a.super || b.super};
}

struct Event {
  enum class Kind : std::uint8_t { Press, Text };
  Kind kind = Kind::Press;
  Key key = Key::Unknown;  // Press: the key, by its place
  // Press: the character the key types on the user's layout without Shift (a lower-case letter
  // for a letter key), 0 for a key that types none. Text: the character typed.
  char32_t typed = 0;
  // Press: the modifiers held. Text: those of the press that typed it (none for text that came
  // without a press, such as from an input method).
  Mods mods;
  bool repeat = false;  // Press: the key was held down and repeats
  bool consumed = false;

  static Event press(Key key, char32_t typed, Mods mods, bool repeat = false) {
    return {Kind::Press, key, typed, mods, repeat, false};
  }
  static Event text(char32_t typed, Mods mods = {}) {
    return {Kind::Text, Key::Unknown, typed, mods, false, false};
  }
  friend bool operator==(const Event&, const Event&) = default;
};

// A shortcut: a key by its place or by the character it types, and the modifiers it names.
struct Shortcut {
  Key key = Key::Unknown;  // by place, when `typed` is 0
  char32_t typed = 0;      // by character: a letter in lower case, or "?", "[", "=", "-", ","
  Mods mods;
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};
constexpr Shortcut key(Key k, Mods m = {}) { return {k, 0, m}; }
constexpr Shortcut typed(char32_t c, Mods m = {}) {
  return {Key::Unknown, c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c, m};
}

// Whether the event is one of the shortcut's, by the matching rule above (consumed or not).
bool matches(const Shortcut& shortcut, const Event& event);

// The events of the frame being drawn.
class Events {
public:
  std::span<const Event> all() const { return list_; }
  // The first event not yet consumed that matches the shortcut, taken out of the frame; whether
  // there was one.
  bool take(const Shortcut& shortcut);
  // Every such event taken out; how many there were.
  std::size_t take_all(const Shortcut& shortcut);
  // Whether an event not yet consumed matches, leaving it for whoever comes later.
  bool seen(const Shortcut& shortcut) const;
  // Takes one event out of the frame, with the press or the character that goes with it.
  void consume(std::size_t index);

  // ---- Feeding (the window's callbacks, a test's script) ----
  // Adds an event for the next frame. A character right after the press of a key that types it
  // goes with that press.
  void feed(Event event);
  // The events fed since the last frame become this frame's; run as each toolkit frame begins.
  void begin_frame();

private:
  struct Held {
    Event event;
    std::size_t partner = no_partner;  // the press of a character, or the character of a press
  };
  static constexpr std::size_t no_partner = static_cast<std::size_t>(-1);
  std::vector<Held> fed_;
  std::vector<Held> held_;
  std::vector<Event> list_;  // held_'s events, for `all`

  void consume_one(std::size_t index);
};

// The current toolkit context's events.
Events& events();

// A character as its UTF-8 bytes, appended to the text; nothing for a value past the last code
// point.
void append_utf8(std::string& to, char32_t c);

// ---- The toolkit's named keys (an ImGuiKey value), as boxes answer them ----
// Takes every press of a named key out of this frame: its events and the toolkit's key state, so
// that no control asked later in the frame sees it pressed or held. Whether it was pressed.
bool take_key(int named_key);
// Enter, from the main keys or the keypad.
bool take_enter();
// The same, answering only an Enter pressed anew this frame: a key held down since before a box
// opened repeats, and its repeats must not answer the box.
bool take_fresh_enter();

}  // namespace grimsell::ui
