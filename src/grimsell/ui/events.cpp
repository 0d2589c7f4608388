/*
 * Events wait in `fed_` until `begin_frame` moves them to `held_` and copies them into `list_`,
 * which `all` shows; an index names the same event in both. Shortcut lookups skip consumed events,
 * and taking one goes through `consume`, which marks the event and its partner and clears the key
 * or the character from ImGui's input. `take_key` starts from the toolkit instead: it asks ImGui
 * about a named key, then consumes the listed presses of it.
 */
#include "grimsell/ui/events.hpp"

#include "grimsell/ui/layer.hpp"

#include <imgui.h>

#include <utility>

namespace grimsell::ui {

namespace {

// Folds ASCII letters only; `matches` folds the event's character and not the shortcut's, so a
// shortcut must hold its letter in lower case already.
char32_t folded(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

bool modifiers_match(const Mods& named, const Mods& held) {
  if (held.super) return false;
  if (named.ctrl != held.ctrl) return false;
  return (!named.shift || held.shift) && (!named.alt || held.alt);
}

// Up and never down in the toolkit's key state: the next frame starts from there too, so a key
// still held after it was taken doesn't repeat into the screen either. The keyboard navigation,
// which saw it as the frame began, doesn't act on it.
void release_in_toolkit(int index) {
  ImGuiIO& io = ImGui::GetIO();
  if (index < 0 || index >= static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) return;
  // Read before the writes below, which erase the answer. A duration of 0 or more means ImGui
  // still counted the key as down when the frame began.
  const bool was_down = io.KeysDown[index] || io.KeysDownDuration[index] >= 0.0f;
  io.KeysDown[index] = false;
  io.KeysDownDuration[index] = -1.0f;
  io.KeysDownDurationPrev[index] = -1.0f;
  if (was_down) navigation_taken(index);
}

// The character goes from the text the toolkit's fields read this frame.
void drop_from_toolkit(char32_t c) {
  ImVector<ImWchar>& queue = ImGui::GetIO().InputQueueCharacters;
  for (int i = 0; i < queue.Size; ++i)
    if (static_cast<char32_t>(queue[i]) == c) {
      // One occurrence per event: of two queued "r"s, the second stays for its own event.
      queue.erase(queue.Data + i);
      return;
    }
}

}  // namespace

bool matches(const Shortcut& s, const Event& e) {
  if (!modifiers_match(s.mods, e.mods)) return false;
  // Only presses match by place; by character, a press and a text event both can.
  if (s.typed == 0) return e.kind == Event::Kind::Press && e.key == s.key;
  return e.typed != 0 && folded(e.typed) == s.typed;
}

bool Events::take(const Shortcut& shortcut) {
  for (std::size_t i = 0; i < held_.size(); ++i)
    if (!held_[i].event.consumed && matches(shortcut, held_[i].event)) {
      consume(i);
      return true;
    }
  return false;
}

std::size_t Events::take_all(const Shortcut& shortcut) {
  std::size_t taken = 0;
  while (take(shortcut)) ++taken;
  return taken;
}

bool Events::seen(const Shortcut& shortcut) const {
  for (const Held& h : held_)
    if (!h.event.consumed && matches(shortcut, h.event)) return true;
  return false;
}

void Events::consume(std::size_t index) {
  if (index >= held_.size()) return;
  consume_one(index);
  if (const std::size_t partner = held_[index].partner; partner != no_partner) consume_one(partner);
}

void Events::consume_one(std::size_t index) {
  Event& e = held_[index].event;
  // Without this return, consuming an event twice could drop a second, equal character from the
  // queue.
  if (e.consumed) return;
  e.consumed = true;
  list_[index].consumed = true;
  if (e.kind == Event::Kind::Press) {
    release_in_toolkit(static_cast<int>(e.key));
  } else {
    drop_from_toolkit(e.typed);
  }
}

void Events::feed(Event event) {
  Held held{std::move(event)};
  // The window system reports a key's press before the character it types, and types none
  // while Ctrl or Alt is held: a character after such a press came from elsewhere.
  if (held.event.kind == Event::Kind::Text && !fed_.empty()) {
    Held& last = fed_.back();
    if (last.event.kind == Event::Kind::Press && last.partner == no_partner &&
        last.event.typed != 0 && !last.event.mods.ctrl && !last.event.mods.alt) {
      // Linked before the push: a press at index 0 gets partner 1, where the character is about to
      // land. `last` may dangle after `push_back`.
      held.partner = fed_.size() - 1;
      held.event.mods = last.event.mods;
      last.partner = fed_.size();
    }
  }
  fed_.push_back(std::move(held));
}

void Events::begin_frame() {
  // The vector moves whole, so partner indexes stay right. Events nobody took last frame are
  // dropped here.
  held_ = std::exchange(fed_, {});
  list_.clear();
  for (const Held& h : held_) list_.push_back(h.event);
}

bool take_key(int named_key) {
  const int index = ImGui::GetKeyIndex(named_key);
  ImGuiIO& io = ImGui::GetIO();
  if (index < 0 || index >= static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) return false;
  // Asked first, because consuming a press clears the state this reads.
  bool pressed = ImGui::IsKeyPressed(index, true);
  Events& list = events();
  const std::span<const Event> all = list.all();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].kind == Event::Kind::Press && static_cast<int>(all[i].key) == index &&
        !all[i].consumed) {
      list.consume(i);
      pressed = true;
    }
  release_in_toolkit(index);
  return pressed;
}

bool take_enter() {
  // Two statements, so that a main Enter doesn't leave the keypad's untaken.
  const bool main = take_key(ImGuiKey_Enter);
  const bool pad = take_key(ImGuiKey_KeyPadEnter);
  return main || pad;
}

void append_utf8(std::string& to, char32_t c) {
  if (c < 0x80) {
    to += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
    to += static_cast<char>(0xC0 | (c >> 6));
    to += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    to += static_cast<char>(0xE0 | (c >> 12));
    to += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    to += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    to += static_cast<char>(0xF0 | (c >> 18));
    to += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    to += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    to += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool take_fresh_enter() {
  bool fresh = false;
  for (const Event& e : events().all())
    if (e.kind == Event::Kind::Press && !e.repeat && !e.consumed &&
        (e.key == Key::Enter || e.key == Key::PadEnter))
      fresh = true;
  // The scan above must come first, as `take_enter` consumes what it looks for. A mere repeat is
  // still taken, though the answer is false.
  return take_enter() && fresh;
}

}  // namespace grimsell::ui
