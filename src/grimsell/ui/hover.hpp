// Hover tips: the one way every control explains itself. A tip is a plain sentence (or a few)
// saying what the control does; a control with a shortcut ends the tip's first line with the key
// in parentheses, glued to the word before it by a no-break space so that it never starts a
// wrapped line alone; a switched-off control says why instead, in its own words, unchanged. A
// tip shows once the pointer has rested on the control for `delay`, disabled controls included;
// the layer asks for a frame when the delay will have passed.
//
// The operations (`Tip`) come with the response of a drawn control and give it back, so that
// they chain after drawing it; the free functions do the same for the control drawn last:
//
//   ui::user_button(name, id).tip_key("Open this job", "Enter");
//   ui::button("Close");
//   hover::tip_key("Close this list", "Esc");
#pragma once

#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::hover {

// Set by a test; none in the program. Every tip given is noted, as it would show, with the
// rectangle of the control it belongs to, whether or not the pointer is on it.
inline std::vector<ui::Drawn>* recorder = nullptr;

// How long the pointer rests on a control before its tip shows, in seconds.
inline constexpr double delay = 0.5;

// The text with its shortcut glued to the word before it: in the first line, when it ends with
// ")", the blank before the last " (" becomes a no-break space (U+00A0). Later lines unchanged.
std::string glued(std::string_view text);

// Whether the pointer, on the control (its toolkit id and rectangle) this frame, has rested
// there for the delay: for a tip the screen shows in a place of its own. Until then the layer
// asks for a frame for the moment the delay runs out.
bool rested(std::uint32_t id, const ui::Rect& rect);
// How wide a tip's words run before they wrap, in the toolkit's pixels.
float tip_width();

// Shows `shown`, as it is, as the tip of the control (its toolkit id and rectangle) once the
// pointer has rested on it for the delay.
void attach(std::uint32_t id, const ui::Rect& rect, bool hovered, std::string_view shown);

// The tip operations, for a response type with `id`, `rect`, `hovered`, `enabled` and
// `tip_yields` (the tip is given, but shown only while that is false).
template <class Response>
struct Tip {
  // The text, glued, as the control's tip while it is enabled.
  Response tip(std::string_view text) const {
    const Response& r = self();
    if (r.enabled) attach(r.id, r.rect, r.hovered && !r.tip_yields, glued(text));
    return r;
  }
  // As `tip` while enabled; while disabled, the why-not text as it is.
  Response tip_or(std::string_view text, std::string_view why_not) const {
    const Response& r = self();
    if (!r.enabled) {
      attach(r.id, r.rect, r.hovered && !r.tip_yields, why_not);
      return r;
    }
    return tip(text);
  }
  // As `tip` with "{text} ({key})".
  Response tip_key(std::string_view text, std::string_view key) const {
    std::string with(text);
    with += " (";
    with += key;
    with += ')';
    return tip(with);
  }

private:
  const Response& self() const { return static_cast<const Response&>(*this); }
};

// The same operations on the control drawn last.
void tip(std::string_view text);
void tip_or(std::string_view text, std::string_view why_not);
void tip_key(std::string_view text, std::string_view key);

}  // namespace grimsell::hover
