/*
 * Turns a frame's key presses into a list of acts and one summed move, by walking a fixed table
 * from top to bottom. `holds` decides from the frame's conditions whether a row is tried at all,
 * and `read` then takes that row's presses out of the events. A row's place therefore decides who
 * gets a press that two rows match, and a press no row takes stays in the events. Nothing is
 * remembered between frames.
 */
#include "grimsell/window/shortcuts.hpp"

#include <algorithm>
#include <array>

namespace grimsell::shortcuts {

namespace {

using ui::ctrl;
using ui::Key;
using ui::key;
using ui::shift;
using ui::typed;

// Moves are counted in sixteenths of an inch: 16 to the inch, 12 x 16 = 192 to the foot.
constexpr std::int64_t inch = 16;
constexpr std::int64_t foot = 192;

// Several rows may share an act, as Delete and Backspace do; `read` still reports it once. Up is
// negative, so the plan's y grows downwards.
constexpr std::array bindings = {
    Binding{typed('['), Act::Sheet, When::NotBlocked},
    Binding{key(Key::D1, ctrl), Act::PlanView, When::NotModal},
    Binding{key(Key::D2, ctrl), Act::QuoteView, When::NotModal},
    Binding{key(Key::D3, ctrl), Act::OrderView, When::NotModal},
    Binding{typed('s', ctrl), Act::Save, When::NotModal},
    Binding{typed('z', shift | ctrl), Act::Redo, When::NotModalNoField},
    Binding{typed('z', ctrl), Act::Undo, When::NotModalNoField},
    Binding{typed('r'), Act::Turn, When::NotBlocked},
    Binding{typed('p', ctrl), Act::Print, When::NotModal},
    Binding{typed(',', ctrl), Act::Settings, When::NotModal},
    Binding{typed('f', ctrl), Act::Find, When::NotModal},
    Binding{key(Key::D0, ctrl), Act::Fit, When::NotModalNotOrder},
    // "?" by the character, wherever the keyboard puts it, and Shift+/ where it types another.
    Binding{typed('?'), Act::KeySheet, When::SheetOpenOrNotModal},
    Binding{key(Key::Slash, shift), Act::KeySheet, When::SheetOpenOrNotModal},
    Binding{key(Key::D1), Act::Running, When::NotBlocked},
    Binding{key(Key::D2), Act::Lengths, When::NotBlocked},
    Binding{key(Key::D3), Act::Seams, When::NotBlocked},
    Binding{typed('a', ctrl), Act::SelectAll, When::NotBlocked},
    Binding{typed('d', ctrl), Act::Duplicate, When::NotBlocked},
    Binding{key(Key::Delete), Act::Delete, When::NotBlocked},
    Binding{key(Key::Backspace), Act::Delete, When::NotBlocked},
    Binding{typed('m', ctrl), Act::Merge, When::NotBlocked},
    Binding{typed('o', ctrl), Act::Open, When::NotModal},
    Binding{typed('n', ctrl), Act::New, When::NotModal},
    Binding{typed('q', ctrl), Act::Quit, When::NotModal},
    Binding{typed('d'), Act::Door, When::NotBlocked},
    Binding{typed('m'), Act::Measure, When::NotBlocked},
    Binding{typed('b'), Act::BoxSelect, When::NotBlocked},
    Binding{typed('n'), Act::Box, When::NotBlocked},
    Binding{typed('k'), Act::Split, When::NotBlocked},
    Binding{typed('w'), Act::ByWall, When::NotBlocked},
    Binding{typed('s'), Act::Stairs, When::NotBlocked},
    Binding{typed('h'), Act::FlipAcross, When::NotBlocked},
    Binding{typed('v'), Act::FlipDown, When::NotBlocked},
    Binding{typed('l'), Act::Lock, When::NotBlockedNotSeams},
    Binding{key(Key::Left, shift), Act::Nudge, When::NotBlocked, -foot, 0},
    Binding{key(Key::Right, shift), Act::Nudge, When::NotBlocked, foot, 0},
    Binding{key(Key::Up, shift), Act::Nudge, When::NotBlocked, 0, -foot},
    Binding{key(Key::Down, shift), Act::Nudge, When::NotBlocked, 0, foot},
    Binding{key(Key::Left), Act::Nudge, When::NotBlocked, -inch, 0},
    Binding{key(Key::Right), Act::Nudge, When::NotBlocked, inch, 0},
    Binding{key(Key::Up), Act::Nudge, When::NotBlocked, 0, -inch},
    Binding{key(Key::Down), Act::Nudge, When::NotBlocked, 0, inch},
};

}  // namespace

// `NotModal` ignores `focused`, so Ctrl+S works while a field has the keyboard; `NotModalNoField`
// leaves Ctrl+Z to the value field being typed in. The open keyboard sheet is itself modal, so
// `SheetOpenOrNotModal` asks for `keys_open` first, or the key that opened the sheet couldn't
// close it.
bool holds(When when, const Conditions& c) {
  switch (when) {
  case When::NotModal: return !c.modal;
  case When::NotBlocked: return !c.blocked();
  case When::NotModalNoField: return !c.modal && !c.field_typing;
  case When::NotModalNotOrder: return !c.modal && !c.order_view;
  case When::NotBlockedNotSeams: return !c.blocked() && !c.seams_view;
  case When::SheetOpenOrNotModal: return !c.focused && (c.keys_open || !c.modal);
  }
  // Reached only by a value outside the enum. With no default case, a compiler can warn when a new
  // `When` isn't handled above.
  return false;
}

std::span<const Binding> table() { return bindings; }

bool Pressed::has(Act act) const { return std::ranges::find(acts, act) != acts.end(); }

// Shift+Left twice and Right once in a frame give dx = 2 x -192 + 16 = -368, with `Nudge` listed
// once. Opposite arrows can cancel out, so `Nudge` may be listed with a move of 0.
Pressed read(ui::Events& events, const Conditions& conditions) {
  Pressed pressed;
  // Returns before anything is taken, so the presses are still in the events for the picker.
  if (conditions.picker_open) return pressed;
  const auto view = [](Act act) {
    return act == Act::PlanView || act == Act::QuoteView || act == Act::OrderView;
  };
  for (const Binding& b : bindings) {
    // Tested before `take_all`, since taking a press and then dropping it would lose it for
    // everyone else.
    if (!holds(b.when, conditions)) continue;
    // Of the views' keys the first pressed wins; the others stay for whoever comes later.
    if (view(b.act) && std::ranges::any_of(pressed.acts, view)) continue;
    const std::size_t times = events.take_all(b.shortcut);
    if (times == 0) continue;
    if (!pressed.has(b.act)) pressed.acts.push_back(b.act);
    // At most a few dozen presses a frame: the sums stay far inside the range.
    pressed.dx += b.dx * static_cast<std::int64_t>(times);
    // Rows other than the nudges carry 0 and leave the sums alone; for them the number of presses
    // makes no difference.
    pressed.dy += b.dy * static_cast<std::int64_t>(times);
  }
  return pressed;
}

}  // namespace grimsell::shortcuts
