// What the toolkit layer keeps beside one toolkit context: the frame's events and scrolls, the
// per-id memory, the tip being waited for, the room the panels have left this frame and the repaint
// the layer asks for. Made with the context's first use of the layer and dropped with the
// context, so that a fresh context (a new start of the program, a test) starts from nothing.
// Only the layer's own files include this.
#pragma once

#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/pointer.hpp"
#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ImGuiIO;
#include <optional>

namespace grimsell::ui {

struct Layer {
  Events events;
  Scrolls scrolls;
  Memory memory;
  // The control whose tip is being waited for (its id and corner: texts have no id), the frame
  // it was last seen hovered and since when.
  struct Resting {
    std::uint32_t id = 0;
    Vec at;
    int frame = -1;
    double since = 0.0;
  };
  Resting resting;
  // The frame's room not yet taken by panels, in the toolkit's pixels, and the frame it is of.
  Rect room;
  int room_frame = -1;
  // The pointer's shape a screen set, and the frame it is for.
  Cursor cursor = Cursor::Default;
  int cursor_frame = -1;
  // The earliest toolkit time at which the layer wants a frame painted.
  std::optional<double> repaint_at;
  // Escape's slot in the toolkit's key map, kept while a frame begins (keyboard_item.cpp).
  std::optional<int> escape_key;
  // The text fields Tab reaches, in the order drawn: this frame's and the last frame's.
  struct TabStop {
    std::uint32_t panel = 0;  // the toolkit id of the panel (the window the field is drawn
                              // in, or the one holding that area)
    std::uint32_t area = 0;   // the window the field is drawn in
    std::uint32_t id = 0;
    Rect rect;
  };
  std::vector<TabStop> stops, stops_before;
  // A Tab's move asked in a frame, carried out as the next one begins.
  struct TabMove {
    std::uint32_t panel = 0;
    std::uint32_t from = 0;  // the field or control the keyboard leaves
    Rect from_rect;
    bool backward = false;
    int frame = -1;
  };
  std::optional<TabMove> tab_move;
  // The controls a screen's Tab goes through, in the order drawn, fields among them: this frame's
  // and the last frame's.
  struct ControlStop {
    std::uint32_t panel = 0;  // the toolkit id of the panel the control is drawn in
    std::uint32_t area = 0;   // the window it is drawn in
    std::uint32_t id = 0;
    Rect rect;
    bool field = false;  // a text field, which Tab starts typing in
  };
  std::vector<ControlStop> controls, controls_before;
  // A Tab's move from control to control asked in a frame, carried out as the next one begins:
  // through the controls of these panels, in this order.
  struct ControlMove {
    std::vector<std::uint32_t> panels;
    std::uint32_t from = 0;  // the control the keyboard leaves; 0 for none
    std::uint32_t area = 0;  // the window holding the keyboard when no control does; 0 for none
    bool backward = false;
    int frame = -1;
  };
  std::optional<ControlMove> control_move;
  // The field the keyboard goes to in this frame, and that frame.
  std::uint32_t landing = 0;
  int landing_frame = -1;
  // The last frame in which a field asked for the keyboard (`ask_typing`) takes it.
  int asked_until = -1;
  // Characters typed in the frame a field takes the keyboard, which the toolkit's field would
  // drop there: they reach it in the next frame instead.
  std::vector<unsigned int> typed_later;
  // A character no field can hold, typed or pasted in this frame (kept_text.cpp); the text field
  // it was left out of, which says so while it keeps the keyboard and takes nothing else.
  int unkept_frame = -1;
  std::uint32_t unkept_field = 0;
  // The window system's clipboard reader, which the layer's own stands in front of, and the text
  // that one last gave a field.
  const char* (*clipboard_read)(void*) = nullptr;
  std::string pasted;
  // The window system's clipboard writer, which the layer's own stands in front of.
  void (*clipboard_write)(void*, const char*) = nullptr;
  // The stand-ins the toolkit's state for this text field holds for characters it can't hold,
  // each with the character's own UTF-8: kept while the toolkit keeps that field's state, its
  // undo included, so that a stand-in brought back reads out as the same character.
  std::uint32_t held_field = 0;
  std::vector<std::pair<char32_t, std::string>> held;
};

// The current context's layer. Making it turns the toolkit's keyboard navigation on.
Layer& layer();

// The keyboard navigation around the screens' keys (keyboard_item.cpp): turned on for a context;
// run as each frame begins, with its events handed over, and as it has begun; told of each key a
// screen takes, so that the navigation doesn't also act on it.
void keyboard_on(ImGuiIO& io);
void navigation_begins(Layer& layer);
void navigation_ends(Layer& layer);
void navigation_taken(int key);

// The characters the fields can't hold (kept_text.cpp): taken out of the toolkit's text as each
// frame begins, before anything else reads it, and the field's word on them as the frame ends.
void kept_text_begins(Layer& layer);
void kept_text_ends(Layer& layer);

}  // namespace grimsell::ui
