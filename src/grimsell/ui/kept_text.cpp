#include "grimsell/ui/kept_text.hpp"

#include "grimsell/ui/layer.hpp"
#include "grimsell/ui/note_at.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

namespace grimsell::ui {

namespace {

// The text field holding the keyboard, 0 for none.
ImGuiID kept_text_field() {
  const ImGuiContext& g = *GImGui;
  return g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId ? g.ActiveId : 0;
}

// The clipboard as a field takes it: characters past U+FFFF (four bytes in UTF-8) left out, and
// the field told. Anyone else reading the clipboard gets it as it is.
const char* kept_text_clipboard(void* user) {
  Layer& l = layer();
  const char* text = l.clipboard_read != nullptr ? l.clipboard_read(user) : nullptr;
  if (text == nullptr || kept_text_field() == 0) return text;
  std::string kept;
  bool left_out = false;
  for (const char* b = text; *b != '\0';) {
    const auto lead = static_cast<unsigned char>(*b);
    if (lead >= 0xF0 && lead <= 0xF7) {
      left_out = true;
      ++b;
      for (int i = 0; i < 3 && (static_cast<unsigned char>(*b) & 0xC0) == 0x80; ++i) ++b;
    } else {
      kept += *b++;
    }
  }
  if (!left_out) return text;
  l.pasted = std::move(kept);
  l.unkept_frame = ImGui::GetFrameCount();
  return l.pasted.c_str();
}

}  // namespace

void kept_text_begins(Layer& layer) {
  ImGuiContext& g = *GImGui;
  ImGuiIO& io = g.IO;
  if (io.GetClipboardTextFn != &kept_text_clipboard) {
    layer.clipboard_read = io.GetClipboardTextFn;
    io.GetClipboardTextFn = &kept_text_clipboard;
  }
  // Where a field puts its cursor this frame, if one does: the word goes under that line.
  g.PlatformImePos = ImVec2(FLT_MAX, FLT_MAX);
  // The toolkit's text holds the replacement character for each character it can't hold, in
  // the order typed: the one standing for such a character goes, a replacement character
  // typed as itself stays.
  ImVector<ImWchar>& queue = io.InputQueueCharacters;
  int from = 0;
  for (const Event& e : layer.events.all()) {
    if (e.kind != Event::Kind::Text) continue;
    const ImWchar held = field_keeps(e.typed) ? static_cast<ImWchar>(e.typed)
                                              : static_cast<ImWchar>(IM_UNICODE_CODEPOINT_INVALID);
    int at = from;
    while (at < queue.Size && queue[at] != held) ++at;
    if (at == queue.Size) continue;
    if (field_keeps(e.typed)) {
      from = at + 1;
    } else {
      queue.erase(queue.Data + at);
      from = at;
      // The frame's count goes up after this hook.
      layer.unkept_frame = ImGui::GetFrameCount() + 1;
    }
  }
}

void kept_text_ends(Layer& layer) {
  const ImGuiID field = kept_text_field();
  const int now = ImGui::GetFrameCount();
  if (layer.unkept_frame == now) {
    layer.unkept_field = field;
  } else if (field != layer.unkept_field) {
    // Typing goes on after such a character as often as not: the word stays with the field
    // until the field is left.
    layer.unkept_field = 0;
  }
  if (layer.unkept_field == 0) return;
  const ImGuiContext& g = *GImGui;
  if (g.PlatformImePos.x >= FLT_MAX) return;
  // Under the line the cursor is on, in the field's own words' colours, over whatever is below.
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const float pad = std::max(1.0f, size * 0.4f);
  const float wrap = size * 22.0f;
  const char* begin = unkept_words.data();
  const char* end = begin + unkept_words.size();
  const ImVec2 words = font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end);
  const ImVec2 display = g.IO.DisplaySize;
  const float w = words.x + 2.0f * pad, h = words.y + 2.0f * pad;
  const float x = std::max(0.0f, std::min(g.PlatformImePos.x, display.x - w));
  float y = g.PlatformImePos.y + size + pad;
  if (y + h > display.y) y = std::max(0.0f, g.PlatformImePos.y - h - pad);
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  const float round = g.Style.PopupRounding;
  list.AddRectFilled({x, y}, {x + w, y + h}, ImGui::GetColorU32(ImGuiCol_PopupBg), round);
  list.AddRect({x, y}, {x + w, y + h}, ImGui::GetColorU32(ImGuiCol_Border), round);
  list.AddText(font, size, {x + pad, y + pad}, ImGui::GetColorU32(ImGuiCol_Text), begin, end, wrap);
  note_at(Role::Text, unkept_words, Rect{{x, y}, {w, h}});
}

}  // namespace grimsell::ui
