#include "grimsell/ui/keyboard_item.hpp"

#include "grimsell/ui/events.hpp"
#include "grimsell/ui/layer.hpp"
#include "grimsell/ui/memory.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell::ui {

void navigation_on() { layer(); }

std::uint32_t keyboard_item() { return GImGui->NavId; }

void give_keyboard(std::uint32_t id) {
  if (id == 0) return;
  ImGui::SetFocusID(id, ImGui::GetCurrentWindow());
  GImGui->NavDisableHighlight = false;
}

bool keyboard_shown() {
  const ImGuiContext& g = *GImGui;
  return g.NavId != 0 && !g.NavDisableHighlight && g.NavWindow != nullptr;
}

int frame_number() { return ImGui::GetFrameCount(); }

std::uint32_t active_item() { return ImGui::GetActiveID(); }

std::string_view keyboard_panel() {
  const ImGuiWindow* w = GImGui->NavWindow;
  return w != nullptr && w->RootWindow != nullptr ? std::string_view(w->RootWindow->Name)
                                                  : std::string_view();
}

void keyboard_to_screen() {
  GImGui->NavDisableHighlight = true;
  ImGui::FocusWindow(nullptr);
}

void keyboard_drives() {
  GImGui->NavDisableHighlight = false;
  GImGui->NavDisableMouseHover = true;
}

void keyboard_to_first() { ImGui::NavInitWindow(ImGui::GetCurrentWindow(), true); }

void tab_stop() {
  const ImGuiContext& g = *GImGui;
  const ImGuiWindow* w = g.CurrentWindow;
  const ImRect& r = g.LastItemData.Rect;
  layer().stops.push_back({w->RootWindow->ID, w->ID, g.LastItemData.ID,
                           Rect{{r.Min.x, r.Min.y}, {r.GetWidth(), r.GetHeight()}}});
}

void tab_from(std::uint32_t field, bool backward) {
  const ImGuiWindow* w = GImGui->CurrentWindow;
  layer().tab_move = Layer::TabMove{w->RootWindow->ID, field, {}, backward, ImGui::GetFrameCount()};
}

void tab_on(bool backward) {
  const ImGuiContext& g = *GImGui;
  ImGuiWindow* w = g.NavWindow;
  if (w == nullptr) return;
  const ImRect r = ImGui::WindowRectRelToAbs(w, w->NavRectRel[g.NavLayer]);
  layer().tab_move = Layer::TabMove{w->RootWindow->ID, g.NavId,
                                    Rect{{r.Min.x, r.Min.y}, {r.GetWidth(), r.GetHeight()}},
                                    backward, ImGui::GetFrameCount()};
}

void tab_taken() {
  Layer& l = layer();
  if (l.tab_move && l.tab_move->frame == ImGui::GetFrameCount()) l.tab_move.reset();
}

namespace {

constexpr std::string_view typing_asked_key = "typing asked";

struct TypingAsk {
  std::string key;
  int frame = 0;
};

// The toolkit's field drops the characters of the frame in which it takes the keyboard from the
// navigation, as it would an Enter's: those typed by then go to it in the next frame, which is
// asked for at once.
void typing_later() {
  Layer& l = layer();
  ImVector<ImWchar>& queue = GImGui->IO.InputQueueCharacters;
  for (const ImWchar c : queue) l.typed_later.push_back(c);
  queue.resize(0);
  const double now = ImGui::GetTime();
  l.repaint_at = l.repaint_at ? std::min(*l.repaint_at, now) : now;
}

}  // namespace

void take_typing(std::uint32_t id) {
  ImGuiContext& g = *GImGui;
  if (id == 0 || g.ActiveId == id) return;
  g.NavActivateInputId = id;
  typing_later();
}

void ask_typing(std::string_view key) {
  memory().set(typing_asked_key, TypingAsk{std::string(key), ImGui::GetFrameCount()});
  tab_taken();
  layer().asked_until = ImGui::GetFrameCount() + 1;
}

bool typing_asked(std::string_view key, std::uint32_t id) {
  Memory& m = memory();
  const TypingAsk* ask = m.get<TypingAsk>(typing_asked_key);
  if (ask == nullptr) return false;
  // A field not drawn by the frame after the ask was closed meanwhile: it takes nothing later.
  if (ask->frame < ImGui::GetFrameCount() - 1) {
    m.forget(typing_asked_key);
    return false;
  }
  if (ask->key != key) return false;
  m.forget(typing_asked_key);
  take_typing(id);
  return true;
}

bool keyboard_waits() {
  const ImGuiContext& g = *GImGui;
  const Layer& l = layer();
  const int now = ImGui::GetFrameCount();
  const ImGuiID active = g.ActiveId;
  // The toolkit's own moves (its tabbing between the fields it keeps, a field asked to take the
  // keyboard its way) give the field the keyboard in the frame after they are asked.
  const bool toolkit = g.NavActivateInputId != 0 && active != g.NavActivateInputId;
  return toolkit || (l.tab_move && l.tab_move->frame == now) ||
         (l.control_move && l.control_move->frame == now) ||
         (l.landing != 0 && l.landing_frame == now && active != l.landing) ||
         (l.asked_until >= now && active == 0);
}

void control_stop() {
  const ImGuiContext& g = *GImGui;
  const ImGuiWindow* w = g.CurrentWindow;
  const ImGuiLastItemData& item = g.LastItemData;
  if (w == nullptr || item.ID == 0 ||
      (item.InFlags & (ImGuiItemFlags_Disabled | ImGuiItemFlags_NoNav)) != 0)
    return;
  std::vector<Layer::ControlStop>& stops = layer().controls;
  // A control noted twice (a kit's control and its caller) is one stop.
  if (!stops.empty() && stops.back().id == item.ID) return;
  const ImRect& r = item.Rect;
  stops.push_back({w->RootWindow->ID, w->ID, item.ID,
                   Rect{{r.Min.x, r.Min.y}, {r.GetWidth(), r.GetHeight()}},
                   (item.InFlags & ImGuiItemFlags_Inputable) != 0});
}

void control_stop_at(std::uint32_t id, const Rect& rect) {
  const ImGuiWindow* w = GImGui->CurrentWindow;
  if (w == nullptr || id == 0) return;
  layer().controls.push_back({w->RootWindow->ID, w->ID, id, rect, false});
}

bool tab_through(std::span<const std::string_view> panels) {
  Events& all = events();
  const bool backward = all.take(key(Key::Tab, shift));
  if (!backward && !all.take(key(Key::Tab))) return false;
  const ImGuiContext& g = *GImGui;
  Layer::ControlMove move;
  for (const std::string_view name : panels)
    if (const ImGuiWindow* w = ImGui::FindWindowByName(std::string(name).c_str()))
      move.panels.push_back(w->ID);
  const auto ours = [&move](const ImGuiWindow* w) {
    return w != nullptr && w->RootWindow != nullptr &&
           std::ranges::find(move.panels, w->RootWindow->ID) != move.panels.end();
  };
  // The keyboard leaves the field typed in, else the control holding it, shown or not (one
  // clicked last): the next control after it takes it.
  if (g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId && ours(g.ActiveIdWindow)) {
    move.from = g.ActiveId;
  } else if (ours(g.NavWindow)) {
    move.from = g.NavId;
    move.area = g.NavWindow->ID;
  }
  move.backward = backward;
  move.frame = ImGui::GetFrameCount();
  layer().control_move = std::move(move);
  return true;
}

void keyboard_to_area() {
  ImGuiContext& g = *GImGui;
  ImGui::FocusWindow(g.CurrentWindow);
  // The area itself, not the control it held when last shown, holds the keyboard.
  g.NavId = 0;
  g.NavDisableHighlight = true;
}

bool navigation_looks() { return GImGui->NavAnyRequest; }

namespace {

// The stop a Tab's move goes to among the last frame's: the next of the panel's fields after the
// one left, round the panel; from a control, the first field after it in reading order.
std::optional<Layer::TabStop> tab_target(const std::vector<Layer::TabStop>& stops,
                                         const Layer::TabMove& move) {
  std::vector<const Layer::TabStop*> panel;
  for (const Layer::TabStop& s : stops)
    if (s.panel == move.panel) panel.push_back(&s);
  if (panel.empty()) return std::nullopt;
  const std::size_t n = panel.size();
  for (std::size_t i = 0; i < n; ++i)
    if (panel[i]->id == move.from) {
      // A panel's only field: Tab leaves it rather than coming round to it with its text
      // selected, which the next character would type over.
      if (n == 1) return std::nullopt;
      return *panel[(i + (move.backward ? n - 1 : 1)) % n];
    }
  const Rect& from = move.from_rect;
  const auto middle = [](const Rect& r) { return r.min.y + r.size.y / 2.0f; };
  const auto after = [&](const Rect& r) {
    const float y = middle(r);
    return y > from.min.y + from.size.y ||
           (y >= from.min.y && r.min.x >= from.min.x + from.size.x - 1.0f);
  };
  const auto before = [&](const Rect& r) {
    const float y = middle(r);
    return y < from.min.y ||
           (y <= from.min.y + from.size.y && r.min.x + r.size.x <= from.min.x + 1.0f);
  };
  if (move.backward) {
    for (std::size_t i = n; i-- > 0;)
      if (before(panel[i]->rect)) return *panel[i];
    return *panel.back();
  }
  for (const Layer::TabStop* s : panel)
    if (after(s->rect)) return *s;
  return *panel.front();
}

// The field a Tab's move goes to takes the keyboard as it is drawn: the toolkit gives it the
// keyboard's focus (so that it is drawn even while scrolled out of its area's view), scrolls it
// into view and starts its editing.
void tab_land(Layer& l) {
  const int now = ImGui::GetFrameCount();
  const std::optional<Layer::TabMove> move = std::exchange(l.tab_move, std::nullopt);
  if (!move || move->frame != now - 1) return;
  const std::optional<Layer::TabStop> to = tab_target(l.stops_before, *move);
  if (!to) return;
  ImGuiWindow* area = ImGui::FindWindowByID(to->area);
  if (area == nullptr) return;
  ImGui::SetFocusID(to->id, area);
  const ImVec2 min(to->rect.min.x, to->rect.min.y);
  ImGui::ScrollToBringRectIntoView(
      area, ImRect(min, ImVec2(min.x + to->rect.size.x, min.y + to->rect.size.y)));
  GImGui->NavActivateInputId = to->id;
  l.landing = to->id;
  l.landing_frame = now;
  typing_later();
}

// The control a Tab's move from control to control goes to among the last frame's: the next of
// the screen's panels' controls after the one left, round them all; from an area holding the
// keyboard with no control, its first control (its last, going back).
const Layer::ControlStop* control_target(const std::vector<Layer::ControlStop>& stops,
                                         const Layer::ControlMove& move) {
  std::vector<const Layer::ControlStop*> order;
  for (const std::uint32_t panel : move.panels)
    for (const Layer::ControlStop& s : stops)
      if (s.panel == panel) order.push_back(&s);
  if (order.empty()) return nullptr;
  const std::size_t n = order.size();
  if (move.from != 0)
    for (std::size_t i = 0; i < n; ++i)
      if (order[i]->id == move.from) return order[(i + (move.backward ? n - 1 : 1)) % n];
  // A control of the area, or of an area inside it.
  const auto in_area = [&move](const Layer::ControlStop* s) {
    for (const ImGuiWindow* w = ImGui::FindWindowByID(s->area); w != nullptr; w = w->ParentWindow)
      if (w->ID == move.area) return true;
    return false;
  };
  if (move.backward) {
    const auto last = std::ranges::find_if(order.rbegin(), order.rend(), in_area);
    return last != order.rend() ? *last : order.back();
  }
  const auto first = std::ranges::find_if(order, in_area);
  return first != order.end() ? *first : order.front();
}

// The control a Tab's move goes to takes the keyboard with its ring, scrolled into view; a text
// field reached starts its typing, as a field's own Tab does.
void control_land(Layer& l) {
  const int now = ImGui::GetFrameCount();
  const std::optional<Layer::ControlMove> move = std::exchange(l.control_move, std::nullopt);
  if (!move || move->frame != now - 1) return;
  const Layer::ControlStop* to = control_target(l.controls_before, *move);
  if (to == nullptr) return;
  ImGuiWindow* area = ImGui::FindWindowByID(to->area);
  if (area == nullptr) return;
  ImGuiContext& g = *GImGui;
  if (g.ActiveId != 0 && g.ActiveId != to->id) ImGui::ClearActiveID();
  ImGui::SetFocusID(to->id, area);
  g.NavDisableHighlight = false;
  g.NavDisableMouseHover = true;
  const ImVec2 min(to->rect.min.x, to->rect.min.y);
  ImGui::ScrollToBringRectIntoView(
      area, ImRect(min, ImVec2(min.x + to->rect.size.x, min.y + to->rect.size.y)));
  if (!to->field) return;
  g.NavActivateInputId = to->id;
  l.landing = to->id;
  l.landing_frame = now;
  typing_later();
}

bool keyboard_item_down(const ImGuiIO& io, Key key) {
  const int k = static_cast<int>(key);
  return k >= 0 && k < static_cast<int>(IM_ARRAYSIZE(io.KeysDown)) && io.KeysDown[k];
}

}  // namespace

// The toolkit insists on Space being mapped before it navigates: a context whose keys aren't
// mapped yet (the program's before its back end starts, a test's without keys) waits for them.
void keyboard_on(ImGuiIO& io) {
  if (io.KeyMap[ImGuiKey_Space] >= 0) io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
}

// Escape as the screens answer it is the program's own: its boxes, popups and fields answer it
// as they did before the navigation was on, and the ring is let go of here. The toolkit's
// navigation would close popups and drop the ring as the frame begins, before any screen saw
// the key, so the key is out of its map while the frame begins.
void navigation_begins(Layer& layer) {
  Events& events = layer.events;
  ImGuiContext& g = *GImGui;
  ImGuiIO& io = g.IO;
  keyboard_on(io);
  layer.stops_before = std::exchange(layer.stops, {});
  std::swap(layer.controls_before, layer.controls);
  layer.controls.clear();
  // What a field taking the keyboard left for this frame comes before what was typed since.
  const std::vector<unsigned int> later = std::exchange(layer.typed_later, {});
  for (std::size_t i = 0; i < later.size(); ++i)
    io.InputQueueCharacters.insert(io.InputQueueCharacters.begin() + static_cast<int>(i),
                                   static_cast<ImWchar>(later[i]));
  layer.escape_key = std::exchange(io.KeyMap[ImGuiKey_Escape], -1);
  if (!keyboard_shown() || g.ActiveId != 0) return;
  // Escape lets go of the ring before it reaches a screen; a box's own Escape closes the box.
  const bool in_box = (g.NavWindow->Flags & ImGuiWindowFlags_Popup) != 0;
  if (!in_box) {
    const std::span<const Event> all = events.all();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].kind == Event::Kind::Press && all[i].key == Key::Escape && !all[i].consumed) {
        events.consume(i);
        keyboard_to_screen();
        return;
      }
  }
  // The toolkit presses the control holding the keyboard with Space; Enter does the same.
  if (keyboard_item_down(io, Key::Enter) || keyboard_item_down(io, Key::PadEnter))
    io.NavInputs[ImGuiNavInput_Activate] = 1.0f;
}

void navigation_ends(Layer& layer) {
  ImGuiIO& io = GImGui->IO;
  if (layer.escape_key) io.KeyMap[ImGuiKey_Escape] = *std::exchange(layer.escape_key, std::nullopt);
  // Enter's press lasts its frame: the back end clears what it sets itself, not this.
  io.NavInputs[ImGuiNavInput_Activate] = 0.0f;
  tab_land(layer);
  control_land(layer);
}

void navigation_taken(int key) {
  ImGuiContext& g = *GImGui;
  switch (static_cast<Key>(key)) {
  case Key::Left:
  case Key::Right:
  case Key::Up:
  case Key::Down:
    ImGui::NavMoveRequestCancel();
    // An arrow with no control to start from would give the panel's first control the ring.
    if (g.NavInitRequestFromMove) {
      g.NavInitRequest = g.NavInitRequestFromMove = false;
      g.NavInitResultId = 0;
      g.NavDisableHighlight = true;
    }
    return;
  case Key::Space:
  case Key::Enter:
  case Key::PadEnter: {
    g.NavActivateId = g.NavActivateDownId = g.NavActivatePressedId = g.NavActivateInputId = 0;
    // A field a Tab moved the keyboard to still takes it as it is drawn.
    const Layer& l = layer();
    if (l.landing_frame == ImGui::GetFrameCount()) g.NavActivateInputId = l.landing;
    return;
  }
  // Tab is the fields' own: the toolkit's tabbing doesn't also move the keyboard.
  case Key::Tab: ImGui::NavMoveRequestCancel(); return;
  default: return;
  }
}

}  // namespace grimsell::ui

namespace grimsell::ui {

bool typing_in(const char* window) {
  const ImGuiContext& g = *GImGui;
  if (g.ActiveId == 0 || g.ActiveIdWindow == nullptr || !g.IO.WantTextInput) return false;
  const ImGuiWindow* root = g.ActiveIdWindow->RootWindow;
  return root != nullptr && std::string_view(root->Name) == window;
}

}  // namespace grimsell::ui
