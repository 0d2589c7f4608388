/*
 * Drives the interface in tests with no window: input is written into the toolkit's IO and into
 * the program's own event and scroll lists, a frame is run, and the recorder's notes tell what was
 * drawn. A change to the IO is seen by the next frame, so a press is spelled out as down, frame,
 * up, frame. What `find` and `settled` return points into `drawn`, which `frame` clears, so it
 * holds only until the next frame.
 */
#include "grimsell/ui/test_harness.hpp"

#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/pointer.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace grimsell::ui::testing {

namespace {

// UTF-8 to characters; a broken byte counts as U+FFFD.
std::vector<char32_t> characters(std::string_view utf8) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // How many bytes follow the lead byte: 0xE2 asks for 2. A byte from 0x80 to 0xBF can't lead
    // and gives -1.
    const int more = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    // Only one byte is skipped, so a three-byte character cut off after its second byte gives two
    // U+FFFD.
    if (more < 0 || i + static_cast<std::size_t>(more) >= utf8.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's own bits. For E2 82 AC, 0x3F >> 2 is 0x0F and leaves 2; then
    // (2 << 6) | 0x02 is 0x82, and (0x82 << 6) | 0x2C is 0x20AC.
    char32_t c = more == 0 ? b : b & (0x3F >> more);
    for (int k = 1; k <= more; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(more) + 1;
  }
  return out;
}

}  // namespace

std::uint32_t id_in(const char* window, const char* label) {
  ImGuiWindow* found = ImGui::FindWindowByName(window);
  // 0 stands for a window the toolkit doesn't know.
  return found != nullptr ? found->GetID(label) : 0;
}

// Tells the toolkit which slot of KeysDown belongs to each key it names. hold_fed and let_go write
// those slots by Key value, so without this map its shortcuts and navigation would miss the
// presses.
void map_keys() {
  ImGuiIO& io = ImGui::GetIO();
  const std::pair<ImGuiKey, Key> keys[] = {
      {ImGuiKey_Tab, Key::Tab},
      {ImGuiKey_LeftArrow, Key::Left},
      {ImGuiKey_RightArrow, Key::Right},
      {ImGuiKey_UpArrow, Key::Up},
      {ImGuiKey_DownArrow, Key::Down},
      {ImGuiKey_PageUp, Key::PageUp},
      {ImGuiKey_PageDown, Key::PageDown},
      {ImGuiKey_Home, Key::Home},
      {ImGuiKey_End, Key::End},
      {ImGuiKey_Insert, Key::Insert},
      {ImGuiKey_Delete, Key::Delete},
      {ImGuiKey_Backspace, Key::Backspace},
      {ImGuiKey_Space, Key::Space},
      {ImGuiKey_Enter, Key::Enter},
      {ImGuiKey_Escape, Key::Escape},
      {ImGuiKey_KeyPadEnter, Key::PadEnter},
      {ImGuiKey_A, Key::A},
      {ImGuiKey_C, Key::C},
      {ImGuiKey_V, Key::V},
      {ImGuiKey_X, Key::X},
      {ImGuiKey_Y, Key::Y},
      {ImGuiKey_Z, Key::Z},
  };
  for (const auto& [named, key] : keys) io.KeyMap[named] = static_cast<int>(key);
}

char32_t us_typed(Key key, bool shifted) {
  const int k = static_cast<int>(key);
  // Needs A to Z, and D0 to D9 below, to be consecutive in Key: C with Shift is 'A' + 2.
  if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z))
    return static_cast<char32_t>((shifted ? 'A' : 'a') + (k - static_cast<int>(Key::A)));
  if (k >= static_cast<int>(Key::D0) && k <= static_cast<int>(Key::D9)) {
    // Indexed by the digit: 2 with Shift is '@'.
    constexpr char32_t upper[] = U")!@#$%^&*(";
    const int d = k - static_cast<int>(Key::D0);
    return shifted ? upper[d] : static_cast<char32_t>('0' + d);
  }
  struct Pair {
    Key key;
    char32_t plain, shift;
  };
  constexpr Pair pairs[] = {
      {Key::Space, U' ', U' '},        {Key::Apostrophe, U'\'', U'"'},
      {Key::Comma, U',', U'<'},        {Key::Minus, U'-', U'_'},
      {Key::Period, U'.', U'>'},       {Key::Slash, U'/', U'?'},
      {Key::Semicolon, U';', U':'},    {Key::Equal, U'=', U'+'},
      {Key::LeftBracket, U'[', U'{'},  {Key::Backslash, U'\\', U'|'},
      {Key::RightBracket, U']', U'}'}, {Key::Grave, U'`', U'~'},
      {Key::PadAdd, U'+', U'+'},       {Key::PadSubtract, U'-', U'-'},
  };
  for (const Pair& p : pairs)
    if (p.key == key) return shifted ? p.shift : p.plain;
  // A key that types nothing, such as an arrow; feed_key then sends its press without text.
  return 0;
}

Harness::Harness() {
  navigation_on();
  map_keys();
  toolkit.bake_fonts();
  // The global recorders point into this object, so the destructor must unset them. A second
  // harness alive at the same time would take over the notes.
  recorder = &drawn;
  hover::recorder = &tips;
}

Harness::~Harness() {
  recorder = nullptr;
  hover::recorder = nullptr;
}

// The colours of the vertices strictly inside `r`, each once, in draw order. Corners are tested,
// not covered area: a fill larger than `r` adds nothing. Needs a finished frame, as the draw data
// is there only after Render.
std::vector<ImU32> colours_in(const Rect& r) {
  std::vector<ImU32> out;
  const ImDrawData* data = ImGui::GetDrawData();
  for (int l = 0; l < data->CmdListsCount; ++l)
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
      if (v.pos.x > r.min.x && v.pos.x < r.min.x + r.size.x && v.pos.y > r.min.y &&
          v.pos.y < r.min.y + r.size.y && std::ranges::find(out, v.col) == out.end())
        out.push_back(v.col);
  return out;
}

// `all` counts the vertices of the whole frame, while `shown` leaves out those within a pixel of
// the edge of `r`. Repeated colours are kept, unlike in colours_in.
VerticesIn vertices_in(const Rect& r) {
  VerticesIn out;
  const ImDrawData* data = ImGui::GetDrawData();
  for (int l = 0; l < data->CmdListsCount; ++l)
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
      ++out.all;
      if (v.pos.x > r.min.x + 1.0f && v.pos.x < r.min.x + r.size.x - 1.0f &&
          v.pos.y > r.min.y + 1.0f && v.pos.y < r.min.y + r.size.y - 1.0f)
        out.shown.push_back({v.pos.x, v.pos.y, v.col});
    }
  return out;
}

void Harness::frame(float seconds) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {display_width, display_height};
  io.DeltaTime = seconds;
  // Cleared at the start, so the notes of one frame can be read until the next begins.
  drawn.clear();
  tips.clear();
  before();
  ImGui::NewFrame();
  draw();
  ImGui::Render();
}

// The first match in draw order, whatever its role: a text with the same words drawn before a
// button hides the button.
const Drawn* Harness::find(std::string_view label) const {
  for (const Drawn& d : drawn)
    if (d.label == label) return &d;
  return nullptr;
}

const Drawn* Harness::find(Role role, std::string_view name) const {
  for (const Drawn& d : drawn)
    if (d.role == role && d.label == name) return &d;
  return nullptr;
}

const Drawn* Harness::find(Role role, std::string_view name, const State& state) const {
  for (const Drawn& d : drawn)
    if (d.role == role && d.label == name && d.state == state) return &d;
  return nullptr;
}

std::string Harness::tip_of(std::string_view label) const {
  const Drawn* control = find(label);
  if (control == nullptr) return "no control";
  // A tip belongs to the control whose rectangle it was noted with; its words play no part in the
  // match.
  for (const Drawn& t : tips)
    if (t.rect == control->rect) return t.label;
  return "no tip";
}

bool Harness::on_screen(std::string_view name) const {
  const ImGuiWindow* window = ImGui::FindWindowByName(std::string(name).c_str());
  // The toolkit keeps windows from earlier frames, so being found isn't enough.
  return window != nullptr && window->Active && !window->Hidden;
}

float Harness::backdrop() const { return ImGui::GetCurrentContext()->DimBgRatio; }

void Harness::feed_key(Key key, Mods mods, bool repeat, char32_t typed) {
  Events& list = events();
  // The press carries the unshifted character: A with Shift feeds a press with 'a', then the text
  // 'A'. A `typed` other than 0 replaces both.
  const char32_t plain = typed != 0 ? typed : us_typed(key, false);
  list.feed(Event::press(key, plain, mods, repeat));
  // The window system types no character while Ctrl or Alt is held.
  if (mods.ctrl || mods.alt) return;
  const char32_t shown = typed != 0 ? typed : us_typed(key, mods.shift);
  if (shown == 0) return;
  list.feed(Event::text(shown));
  // The character goes to the toolkit as well as to the program's own events, so both readers see
  // it.
  ImGui::GetIO().AddInputCharacter(static_cast<unsigned int>(shown));
}

void Harness::feed_text(std::string_view utf8) {
  for (const char32_t c : characters(utf8)) {
    events().feed(Event::text(c));
    ImGui::GetIO().AddInputCharacter(static_cast<unsigned int>(c));
  }
}

// Leaves the key down after its frame; let_go must follow, or later frames still see it held.
void Harness::hold(Key key, Mods mods) {
  feed_key(key, mods);
  hold_fed(key, mods);
}

void Harness::hold_fed(Key key, Mods mods) {
  ImGuiIO& io = ImGui::GetIO();
  io.KeyShift = mods.shift;
  io.KeyCtrl = mods.ctrl;
  io.KeyAlt = mods.alt;
  io.KeySuper = mods.super;
  const int index = static_cast<int>(key);
  // A key outside the toolkit's array is left out, but the modifiers are set and the frame runs
  // all the same.
  if (index >= 0 && index < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) io.KeysDown[index] = true;
  frame();
}

void Harness::let_go(Key key) {
  ImGuiIO& io = ImGui::GetIO();
  // Lets go of all four modifiers, even if another held key was pressed with them.
  io.KeyShift = io.KeyCtrl = io.KeyAlt = io.KeySuper = false;
  const int index = static_cast<int>(key);
  if (index >= 0 && index < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) io.KeysDown[index] = false;
  frame();
}

void Harness::press(Key key, Mods mods) { press_typing(key, 0, mods); }

void Harness::press_typing(Key key, char32_t typed, Mods mods) {
  feed_key(key, mods, false, typed);
  hold_fed(key, mods);
  let_go(key);
}

void Harness::press_key(int slot) {
  // Fed with no character and no text event, whatever the slot would type on a keyboard.
  events().feed(Event::press(static_cast<Key>(slot), 0, {}));
  hold_fed(static_cast<Key>(slot), {});
  let_go(static_cast<Key>(slot));
}

void Harness::type(std::string_view utf8) {
  feed_text(utf8);
  frame();
}

void Harness::move(Vec at) {
  ImGui::GetIO().MousePos = {at.x, at.y};
  frame();
}

void Harness::scroll(Vec at, double x, double y, Mods mods) {
  ImGui::GetIO().MousePos = {at.x, at.y};
  // Fed before the frame, since begin_frame passes on only what is waiting by then. The toolkit's
  // own wheel isn't moved.
  scrolls().feed(scroll_of(x, y, mods));
  frame();
}

bool Harness::scroll_area_to(std::string_view id, float y) {
  // A scroll area's window is named after its parent's, a slash, its id and its hash.
  const std::string part = "/" + std::string(id) + "_";
  bool found = false;
  // Doesn't stop at the first match: each window whose name holds the part is scrolled. The
  // toolkit applies the position when the window is next begun, and no frame is run here.
  for (ImGuiWindow* window : GImGui->Windows)
    if (std::string_view(window->Name).find(part) != std::string_view::npos) {
      ImGui::SetScrollY(window, y);
      found = true;
    }
  return found;
}

void Harness::begin_corner_panel(const char* name, float width, float height, bool padding) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({width, height});
  if (!padding) ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::Begin(
      name, nullptr,
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
  // Begin has read the padding by now; popping it here keeps it from windows begun inside. The
  // caller still has to call End.
  if (!padding) ImGui::PopStyleVar();
}

bool Harness::type_over(std::string_view field, std::string_view text) {
  const Drawn* d = find(Role::Field, field);
  if (d == nullptr) return false;
  // The middle is worked out before the call, as the frames it runs leave `d` pointing at cleared
  // notes.
  press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
  // Selects the old text so that typing replaces it. Empty text would type nothing, hence the
  // Backspace.
  press(Key::A, ctrl);
  if (text.empty())
    press(Key::Backspace);
  else
    type(text);
  return true;
}

void Harness::press_at(Vec at) {
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {at.x, at.y};
  // The pointer arrives a frame before the button goes down, so the control is already hovered
  // when pressed.
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  // A held press drifts by at most 3 pixels each way, about 4.2 in all, which is under the
  // toolkit's default drag threshold of 6.
  for (int i = 1; i <= std::clamp(held_frames, 0, 3); ++i) {
    io.MousePos = {at.x + static_cast<float>(i), at.y + static_cast<float>(i)};
    frame();
  }
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  // No frame is run after this: the pointer is seen to have left in the next one.
  io.MousePos = {-1, -1};
}

// Press and release in consecutive frames at one spot, whatever `held_frames` says.
void Harness::instant_press_at(Vec at) {
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {at.x, at.y};
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  io.MousePos = {-1, -1};
}

const Drawn* Harness::settled(std::string_view label) {
  for (int i = 0; i < frames_before_click; ++i) frame();
  const Drawn* d = find(label);
  // A box sized to its content is centred once its height is known: the control may move in
  // the frame after it first shows, so it is pressed where it settles.
  for (int i = 0; i < 4 && d != nullptr; ++i) {
    // A copy, because the frame clears the list `d` points into.
    const Rect was = d->rect;
    frame();
    d = find(label);
    // Only the corner is compared, so a change of size alone counts as settled. After four frames
    // the last place found is used, still or not.
    if (d != nullptr && d->rect.min.x == was.min.x && d->rect.min.y == was.min.y) break;
  }
  // Doesn't end the test: the caller gets null and presses nothing.
  if (d == nullptr) ADD_FAILURE() << "no control " << label;
  return d;
}

void Harness::click(std::string_view label) {
  if (const Drawn* d = settled(label))
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
}

void Harness::instant_click(std::string_view label) {
  if (const Drawn* d = settled(label))
    instant_press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
}

void Harness::drag(Vec from, Vec to, int steps) {
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {from.x, from.y};
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  for (int i = 1; i <= steps; ++i) {
    // Reaches 1 in the last step, so the button is let go exactly at `to`: 0 to 90 in 3 steps goes
    // by 30, 60 and 90. With no steps it is let go at `from`.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    io.MousePos = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    frame();
  }
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  io.MousePos = {-1, -1};
}

}  // namespace grimsell::ui::testing
