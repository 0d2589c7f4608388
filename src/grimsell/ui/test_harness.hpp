// The harness of the screen tests: a toolkit context with no window (the layer comes with it),
// frames drawn by the test's `draw`, the recorders of what each frame drew and of its tips, and
// scripted input. Keys and text go through the frame's event list the way the window's callbacks
// feed it (a press, then the character it types when neither Ctrl nor Alt is held) and into the
// toolkit's key state the way its back end sets it; the pointer moves, presses and drags in the
// toolkit's pointer state. Keys type what they type on a US keyboard unless a test says what
// its key types.
#pragma once

#include "grimsell/ui/events.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/window.hpp"

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::ui::testing {

// A toolkit context with no window for as long as this lives; it keeps no settings file.
struct Toolkit {
  ImGuiContext* context = ImGui::CreateContext();

  Toolkit() { ImGui::GetIO().IniFilename = nullptr; }
  ~Toolkit() { ImGui::DestroyContext(context); }
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  // A fresh context in place of this one, as a new start of the program has.
  void again() {
    ImGui::DestroyContext(context);
    context = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
  }
  // The font atlas baked, as a renderer does before the first frame, for code that draws without
  // the shell (which bakes its own).
  void bake_fonts() {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  }
};

// The toolkit's named keys on the window system's key codes, as the program's back end maps them.
void map_keys();

// The toolkit id of the control with this label (its id) in the window or box with this fixed id,
// as the last frame drew it; 0 when there is no such window.
std::uint32_t id_in(const char* window, const char* label);

// The character a key types on a US keyboard, with Shift held or not; 0 for none.
char32_t us_typed(Key key, bool shifted);

// The colours of the vertices drawn inside a rectangle in the last frame, each once, in the order
// first drawn.
std::vector<ImU32> colours_in(const Rect& r);

// The last frame's drawing as far as it shows inside a rectangle: the vertices within it (a pixel
// in from its edges, where what lies outside may blend), and how many vertices the frame drew in
// all, so that a test tells what is drawn unseen from what shows.
struct VerticesIn {
  struct Vertex {
    float x = 0, y = 0;
    ImU32 col = 0;
    friend bool operator==(const Vertex&, const Vertex&) = default;
  };
  std::vector<Vertex> shown;
  int all = 0;
};
VerticesIn vertices_in(const Rect& r);

class Harness {
public:
  Toolkit toolkit;
  std::vector<Drawn> drawn;  // last frame's controls, texts, boxes, panels and shown tips
  std::vector<Drawn> tips;   // last frame's tips given
  float display_width = 1200, display_height = 800;
  std::function<void()> draw = [] {};    // one frame's drawing
  std::function<void()> before = [] {};  // between frames, before the toolkit's frame begins
  // Frames drawn before `click` looks for its control: a box that opens is laid out in its first
  // frame and shown in the next.
  int frames_before_click = 1;
  // The frames a click is held between its press and its release (`press_at`), at most 3: the
  // pointer drifts that many pixels each way, as a hand's does.
  int held_frames = 2;

  Harness();
  virtual ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // One frame, `seconds` on the toolkit's clock after the last.
  void frame(float seconds = 1.0f / 60.0f);

  // ---- What the last frame drew ----
  const Drawn* find(std::string_view label) const;
  const Drawn* find(Role role, std::string_view name) const;
  const Drawn* find(Role role, std::string_view name, const State& state) const;
  // The tip given to the control with this label, "no control" or "no tip".
  std::string tip_of(std::string_view label) const;
  // Whether the toolkit window of this name (a box's id) was on screen in the last frame, not
  // only laid out, as a box is in its first frame.
  bool on_screen(std::string_view name) const;
  // How dark the backdrop behind an open box was in the last frame, from 0 to 1: it darkens over
  // several frames.
  float backdrop() const;

  // ---- Input for the next frame, without drawing it ----
  // A key's press as the window system reports it: the press, then the character it types
  // (`typed`; 0: what it types on a US keyboard) unless Ctrl or Alt is held.
  void feed_key(Key key, Mods mods = {}, bool repeat = false, char32_t typed = 0);
  // Characters typed without a key press of their own (an input method).
  void feed_text(std::string_view utf8);

  // ---- Input with the frames it takes ----
  // The key goes down with the modifiers for one frame and comes up before the next.
  void press(Key key, Mods mods = {});
  // The same on a keyboard whose key types `typed` (another layout).
  void press_typing(Key key, char32_t typed, Mods mods = {});
  // The key's press, and the frame drawn while it is held; `let_go` lets it up for the next.
  void hold(Key key, Mods mods = {});
  void let_go(Key key);
  // The key in this slot of the toolkit's key state, down for one frame and up before the next.
  void press_key(int slot);
  // The text typed in one frame, one character at a time.
  void type(std::string_view utf8);
  // The pointer moves there; one frame.
  void move(Vec at);
  // Presses at a point as a hand does: the pointer moves there (a frame) and goes down (a frame),
  // is held for `held_frames` frames while it drifts a pixel right and down each frame, and comes
  // up where it drifted to (a frame). A control that keeps its press only one frame misses it.
  void press_at(Vec at);
  // Presses at a point in one frame, as a click sent all at once does: the pointer moves there,
  // goes down and comes up, a frame each.
  void instant_press_at(Vec at);
  // Presses the control drawn with this label in its middle, as `press_at` does.
  void click(std::string_view label);
  // The same, pressed in one frame as `instant_press_at` does.
  void instant_click(std::string_view label);
  // Begins an undecorated panel `width` by `height` at the screen's corner, with the toolkit's
  // padding or none; the caller ends it.
  static void begin_corner_panel(const char* name, float width, float height, bool padding = true);
  // Clicks into the field of this name (by its field role, never a label of the same words),
  // selects what it holds and types `text` over it; an empty text clears it. The field keeps the
  // keyboard. Whether the field was drawn.
  bool type_over(std::string_view field, std::string_view text);
  // Presses at `from`, moves to `to` in `steps` frames and lets go there.
  void drag(Vec from, Vec to, int steps = 4);
  // Scrolls at a point by the window system's offsets (whole: wheel steps; fractional: a
  // trackpad's pixels) with the modifiers held; one frame.
  void scroll(Vec at, double x, double y, Mods mods = {});
  // Scrolls the scroll areas of this id (ours, as the recorder knows it) `y` pixels down from their
  // top, as their bar dragged would, for the next frame. Whether there was one.
  static bool scroll_area_to(std::string_view id, float y);

private:
  void hold_fed(Key key, Mods mods);
  // The control with this label where it settles, or none (a failure said).
  const Drawn* settled(std::string_view label);
};

}  // namespace grimsell::ui::testing
