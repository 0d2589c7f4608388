/*
 * Builds a shortcut's text in one string: the modifiers, then either the typed character or the
 * key. Digits, letters, function keys and keypad digits are worked out from their offset in the
 * key enumeration; other keys are looked up by name.
 */
#include "grimsell/ui/keys.hpp"

#include <string_view>

namespace grimsell::ui {

namespace {

using ui::Key;

// The views are of string literals, so they outlive the call. A key with no case here, the
// computed ones included, gives an empty view.
std::string_view named(Key key) {
  switch (key) {
  case Key::Space: return "Space";
  case Key::Apostrophe: return "'";
  case Key::Comma: return ",";
  case Key::Minus: return "-";
  case Key::Period: return ".";
  case Key::Slash: return "/";
  case Key::Semicolon: return ";";
  case Key::Equal: return "=";
  case Key::LeftBracket: return "[";
  case Key::Backslash: return "\\";
  case Key::RightBracket: return "]";
  case Key::Grave: return "`";
  case Key::Escape: return "Esc";
  case Key::Enter: return "Enter";
  case Key::Tab: return "Tab";
  case Key::Backspace: return "Backspace";
  case Key::Insert: return "Insert";
  case Key::Delete: return "Delete";
  case Key::Right: return "Right";
  case Key::Left: return "Left";
  case Key::Down: return "Down";
  case Key::Up: return "Up";
  case Key::PageUp: return "Page Up";
  case Key::PageDown: return "Page Down";
  case Key::Home: return "Home";
  case Key::End: return "End";
  case Key::PadDecimal: return "Keypad .";
  case Key::PadDivide: return "Keypad /";
  case Key::PadMultiply: return "Keypad *";
  case Key::PadSubtract: return "Keypad -";
  case Key::PadAdd: return "Keypad +";
  case Key::PadEnter: return "Keypad Enter";
  case Key::PadEqual: return "Keypad =";
  default: return {};
  }
}

}  // namespace

std::string shown(const ui::Shortcut& shortcut) {
  std::string out;
  if (shortcut.mods.shift) out += "Shift+";
  if (shortcut.mods.alt) out += "Alt+";
  if (shortcut.mods.ctrl) out += "Ctrl+";
  // A typed character wins: `key` is not looked at when one is set.
  if (shortcut.typed != 0) {
    const char32_t c = shortcut.typed;
    // Only a to z are raised: 'z' - 'a' + 'A' is 'Z', while ',' or 'é' stays as it is.
    ui::append_utf8(out, c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c);
    return out;
  }
  const int k = static_cast<int>(shortcut.key);
  // Each range needs its enumerators consecutive and ascending: D0 + 7 gives '0' + 7, "7".
  if (k >= static_cast<int>(Key::D0) && k <= static_cast<int>(Key::D9)) {
    out += static_cast<char>('0' + (k - static_cast<int>(Key::D0)));
  } else if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) {
    out += static_cast<char>('A' + (k - static_cast<int>(Key::A)));
  } else if (k >= static_cast<int>(Key::F1) && k <= static_cast<int>(Key::F12)) {
    out += 'F';
    // Offsets start at 0, so F12 is 11 + 1; two digits don't fit the single-char sum used for the
    // others.
    out += std::to_string(k - static_cast<int>(Key::F1) + 1);
  } else if (k >= static_cast<int>(Key::Pad0) && k <= static_cast<int>(Key::Pad9)) {
    out += "Keypad ";
    out += static_cast<char>('0' + (k - static_cast<int>(Key::Pad0)));
  } else {
    // A key without a name adds nothing, leaving just the modifiers, such as "Ctrl+".
    out += named(shortcut.key);
  }
  return out;
}

}  // namespace grimsell::ui
