#include "grimsell/ui/widgets.hpp"

#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/layer.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/wrap.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

namespace grimsell::ui {

namespace {

Rect item_rect() {
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 size = ImGui::GetItemRectSize();
  return Rect{{min.x, min.y}, {size.x, size.y}};
}

bool item_enabled() { return (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0; }

}  // namespace

Rect drawn_clip() {
  constexpr float far = 1e30f;
  const Rect none{{-far, -far}, {2.0f * far, 2.0f * far}};
  if (GImGui == nullptr || GImGui->CurrentWindow == nullptr) return none;
  const ImDrawList* list = ImGui::GetWindowDrawList();
  if (list->_ClipRectStack.Size == 0) return none;
  const ImVec2 min = list->GetClipRectMin();
  const ImVec2 max = list->GetClipRectMax();
  return Rect{{min.x, min.y}, {max.x - min.x, max.y - min.y}};
}

bool cut_off(const Drawn& d) {
  // Places are fractional and the toolkit clips on whole pixels: a pixel's fringe is no cut.
  constexpr float slack = 1.0f;
  // A panel or box is noted with its frame, which lies outside the clip of what it holds.
  if (d.role == Role::Panel || d.role == Role::Box) return false;
  return d.rect.size.x > 0.0f &&
         (d.rect.min.x < d.clip.min.x - slack ||
          d.rect.min.x + d.rect.size.x > d.clip.min.x + d.clip.size.x + slack);
}

void note(Role role, std::string_view name, bool selected) {
  // What a screen draws as a control is a stop of its Tab, in the program as under a test.
  switch (role) {
  case Role::Button:
  case Role::Tab:
  case Role::Field:
  case Role::Check:
  case Role::Heading: control_stop(); break;
  default: break;
  }
  if (recorder == nullptr) return;
  const State state{!item_enabled(), selected, ImGui::IsItemActive() || ImGui::IsItemFocused()};
  recorder->push_back({std::string(name), item_rect(), role, state});
}

Response last_item() {
  Response r;
  r.id = ImGui::GetItemID();
  r.rect = item_rect();
  r.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
  r.enabled = item_enabled();
  return r;
}

Id Id::of(const char* fixed, std::string_view words) {
  // FNV-1a over the bytes: the toolkit's own string hash would read "###" in them.
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : words) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return {fixed, h};
}

IdScope::IdScope(Id id) {
  ImGui::PushID(id.fixed);
  ImGui::PushID(static_cast<int>(static_cast<std::uint32_t>(id.n ^ (id.n >> 32))));
}

IdScope::~IdScope() {
  ImGui::PopID();
  ImGui::PopID();
}

// The toolkit says whether a field wanted the keys as of the last frame; a field let go since
// then has given them up already.
bool typing() { return ImGui::GetIO().WantTextInput && ImGui::IsAnyItemActive(); }

bool focused() {
  // An open list or menu holds the keyboard from the click that opens it, before any key has
  // ringed one of its entries: its arrows, Enter and Space are its own, not the screen's.
  return typing() || ImGui::IsAnyItemActive() || keyboard_shown() || keyboard_waits() ||
         list_open();
}

void release_focus() {
  ImGui::ClearActiveID();
  GImGui->NavDisableHighlight = true;
}

// A button acts when the mouse comes up over it: letting go of it while the mouse is still down
// would swallow the click, and the mouse isn't the keyboard. A text field clicked into holds the
// keyboard all the same, so it lets go however it was reached.
void release_keyboard() {
  ImGuiContext& g = *GImGui;
  g.NavDisableHighlight = true;
  if (g.ActiveId == 0) return;
  const bool text_field = g.InputTextState.ID == g.ActiveId;
  if (g.ActiveIdSource != ImGuiInputSource_Mouse || text_field) ImGui::ClearActiveID();
}

void forget_idle_text_edit() {
  ImGuiContext& g = *GImGui;
  if (g.InputTextState.ID != 0 && g.InputTextState.ID != g.ActiveId) g.InputTextState.ID = 0;
}

void begin_screen(const char* name) {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->WorkPos);
  ImGui::SetNextWindowSize(viewport->WorkSize);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_NoBringToFrontOnFocus;
  ImGui::Begin(name, nullptr, flags);
}

std::optional<Rect> window_rect(std::string_view name) {
  const ImGuiWindow* window = ImGui::FindWindowByName(std::string(name).c_str());
  if (window == nullptr) return std::nullopt;
  return Rect{{window->Pos.x, window->Pos.y}, {window->Size.x, window->Size.y}};
}

bool button(const char* label) {
  const bool clicked = ImGui::Button(label);
  note(Role::Button, label);
  return clicked;
}

Response user_button(std::string_view words, Id id) {
  const IdScope scope(id);
  const char* begin = words.data();
  const char* end = begin + words.size();
  // The toolkit's button would cut its label at "##"; this one lays out and paints every byte.
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImVec2 text = ImGui::CalcTextSize(begin, end, false);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(text.x + 2 * style.FramePadding.x, text.y + 2 * style.FramePadding.y);
  const ImRect box(at, ImVec2(at.x + size.x, at.y + size.y));
  const ImGuiID toolkit_id = ImGui::GetID("button");
  ImGui::ItemSize(size, style.FramePadding.y);
  Response r;
  if (ImGui::ItemAdd(box, toolkit_id)) {
    bool hovered = false, held = false;
    r.clicked = ImGui::ButtonBehavior(box, toolkit_id, &hovered, &held);
    const ImU32 fill = ImGui::GetColorU32(held && hovered ? ImGuiCol_ButtonActive
                                          : hovered       ? ImGuiCol_ButtonHovered
                                                          : ImGuiCol_Button);
    ImGui::RenderNavHighlight(box, toolkit_id);
    ImGui::RenderFrame(box.Min, box.Max, fill, true, style.FrameRounding);
    ImGui::GetWindowDrawList()->AddText(
        ImVec2(at.x + style.FramePadding.x, at.y + style.FramePadding.y),
        ImGui::GetColorU32(ImGuiCol_Text), begin, end);
  }
  note(Role::Button, words);
  const bool clicked = r.clicked;
  r = last_item();
  r.clicked = clicked;
  return r;
}

PointerArea pointer_area(const char* id, Vec size) {
  ImGuiWindow& window = *ImGui::GetCurrentWindow();
  const ImVec2 at = window.DC.CursorPos;
  const ImVec2 wide(std::max(size.x, 1.0f), std::max(size.y, 1.0f));
  const ImRect box(at, ImVec2(at.x + wide.x, at.y + wide.y));
  PointerArea out;
  out.id = window.GetID(id);
  out.rect = Rect{{at.x, at.y}, {wide.x, wide.y}};
  ImGui::ItemSize(wide);
  // Laid out as an item with no id, the area is no stop of the keyboard's: not for the arrows or
  // Tab, nor the first control a window's keyboard falls back to when it holds no other. Its own
  // id, known only to the pointer, is kept alive by hand while it is pressed.
  if (!ImGui::ItemAdd(box, 0)) return out;
  ImGui::KeepAliveID(out.id);
  out.clicked =
      ImGui::ButtonBehavior(box, out.id, &out.hovered, &out.held, ImGuiButtonFlags_NoNavFocus);
  out.pressed = out.held && ImGui::IsMouseClicked(ImGuiMouseButton_Left);
  return out;
}

std::optional<double> take_repaint() {
  Layer& l = layer();
  if (!l.repaint_at) return std::nullopt;
  const double in = std::max(*l.repaint_at - ImGui::GetTime(), 0.0);
  l.repaint_at.reset();
  return in;
}

bool took_input() {
  if (!events().all().empty()) return true;
  const ImGuiIO& io = ImGui::GetIO();
  if (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f) return true;
  if (io.MouseWheel != 0.0f || io.MouseWheelH != 0.0f) return true;
  for (int b = 0; b < IM_ARRAYSIZE(io.MouseDown); ++b)
    if (io.MouseClicked[b] || io.MouseReleased[b]) return true;
  return false;
}

void text(std::string_view words, bool wrap) {
  // Never a format string: the words are the user's or the program's, drawn as they are.
  if (wrap) ImGui::PushTextWrapPos(0.0f);
  // Broken into lines by our rule and drawn unwrapped: the toolkit would break inside a figure.
  const std::string lines = wrapped_here(words);
  ImGui::PushTextWrapPos(-1.0f);
  ImGui::TextUnformatted(lines.data(), lines.data() + lines.size());
  ImGui::PopTextWrapPos();
  if (wrap) ImGui::PopTextWrapPos();
  note(Role::Text, words);
}

}  // namespace grimsell::ui

namespace grimsell::hover {

std::string glued(std::string_view text) {
  const std::size_t end = text.find('\n');
  std::string first(text.substr(0, end));
  const std::size_t blank = first.rfind(" (");
  if (blank != std::string::npos && first.ends_with(')')) first.replace(blank, 1, "\u00A0");
  if (end == std::string_view::npos) return first;
  first += '\n';
  first += text.substr(end + 1);
  return first;
}

bool rested(std::uint32_t id, const ui::Rect& rect) {
  // One control is rested on at a time: a control seen in this frame or the last keeps its
  // start, any other starts the wait again.
  ui::Layer& l = ui::layer();
  const int frame = ImGui::GetFrameCount();
  const double now = ImGui::GetTime();
  ui::Layer::Resting& r = l.resting;
  if (r.id != id || r.at != rect.min || r.frame < frame - 1) r = {id, rect.min, frame, now};
  r.frame = frame;
  if (now - r.since < delay) {
    const double due = r.since + delay;
    l.repaint_at = l.repaint_at ? std::min(*l.repaint_at, due) : due;
    return false;
  }
  return true;
}

float tip_width() { return ImGui::GetFontSize() * 22.0f; }

// The window padding the style had before any panel pushed its own: a panel drawn edge to edge
// pushes none, and a tip begun inside it would take that and set its words against its border.
ImVec2 unpushed_padding() {
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  for (const ImGuiStyleMod& mod : g.StyleVarStack)
    if (mod.VarIdx == ImGuiStyleVar_WindowPadding)
      return ImVec2(mod.BackupFloat[0], mod.BackupFloat[1]);
  return ImGui::GetStyle().WindowPadding;
}

void attach(std::uint32_t id, const ui::Rect& rect, bool hovered, std::string_view shown) {
  if (recorder != nullptr) recorder->push_back({std::string(shown), rect, ui::Role::Tip});
  if (!hovered || shown.empty()) return;
  // Nor behind an open box: its control is out of reach, and a tip begun in the box's first frame
  // is a new window the toolkit can't place behind the box (it asserts).
  if (ImGuiWindow* box = ImGui::GetTopMostPopupModal();
      box != nullptr && !ImGui::IsWindowWithinBeginStackOf(ImGui::GetCurrentWindow(), box))
    return;
  if (!rested(id, rect)) return;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, unpushed_padding());
  ImGui::BeginTooltip();
  ImGui::PopStyleVar();
  ImGui::PushTextWrapPos(tip_width());
  const std::string lines = ui::wrapped_here(shown);
  ImGui::PopTextWrapPos();
  ImGui::TextUnformatted(lines.data(), lines.data() + lines.size());
  if (ui::recorder != nullptr) {
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ui::recorder->push_back({std::string(shown), {{at.x, at.y}, {size.x, size.y}}, ui::Role::Tip});
  }
  ImGui::EndTooltip();
}

void tip(std::string_view text) { ui::last_item().tip(text); }
void tip_or(std::string_view text, std::string_view why_not) {
  ui::last_item().tip_or(text, why_not);
}
void tip_key(std::string_view text, std::string_view key) { ui::last_item().tip_key(text, key); }

}  // namespace grimsell::hover
