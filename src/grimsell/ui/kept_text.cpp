#include "grimsell/ui/kept_text.hpp"

#include "grimsell/ui/layer.hpp"
#include "grimsell/ui/note_at.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace grimsell::ui {

namespace {

// The text field holding the keyboard, 0 for none.
ImGuiID kept_text_field() {
  const ImGuiContext& g = *GImGui;
  return g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId ? g.ActiveId : 0;
}

// The length of the UTF-8 sequence at `at` when it is one whole character of four bytes (one the
// toolkit can't hold), 0 otherwise.
std::size_t unheld_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0xF0 || lead > 0xF4 || at + 4 > text.size()) return 0;
  for (std::size_t i = 1; i < 4; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  return 4;
}

// The character of three bytes at `at` (which the toolkit holds), 0 for any other sequence.
char32_t three_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if ((lead & 0xF0) != 0xE0 || at + 3 > text.size()) return 0;
  const auto b1 = static_cast<unsigned char>(text[at + 1]);
  const auto b2 = static_cast<unsigned char>(text[at + 2]);
  if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return 0;
  return (char32_t{lead & 0x0Fu} << 12) | (char32_t{b1 & 0x3Fu} << 6) | char32_t{b2 & 0x3Fu};
}

void put_three(std::string& out, char32_t c) {
  out += static_cast<char>(0xE0 | (c >> 12));
  out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (c & 0x3F));
}

using Held = std::vector<std::pair<char32_t, std::string>>;

bool stands_in(const Held& held, char32_t c) {
  return std::ranges::any_of(held, [c](const auto& h) { return h.first == c; });
}

bool text_holds(std::string_view text, char32_t c) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (three_at(text, at) == c) return true;
  return false;
}

// `text` as the toolkit is given it: each character it can't hold a stand-in from the top of the
// private-use characters, one neither in the text nor standing in for another already.
std::string to_held(std::string_view text, Held& held) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t n = unheld_at(text, at);
    if (n == 0) {
      out += text[at++];
      continue;
    }
    const std::string_view whole = text.substr(at, n);
    auto h = std::ranges::find_if(held, [whole](const auto& e) { return e.second == whole; });
    if (h == held.end()) {
      char32_t c = 0xF8FF;
      while (c >= 0xE000 && (stands_in(held, c) || text_holds(text, c))) --c;
      // Past six thousand different ones the rest reach the toolkit as they are.
      if (c < 0xE000) {
        out += whole;
        at += n;
        continue;
      }
      held.emplace_back(c, std::string(whole));
      h = held.end() - 1;
    }
    put_three(out, h->first);
    at += n;
  }
  return out;
}

// The field's text read back out: each stand-in the character it stands for, and no NUL byte
// (the toolkit's own end of text, never a character typed).
std::string from_held(std::string_view text, const Held& held) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '\0') {
      ++at;
      continue;
    }
    if (const char32_t c = three_at(text, at); c != 0 && !held.empty()) {
      auto h = std::ranges::find_if(held, [c](const auto& e) { return e.first == c; });
      if (h != held.end()) {
        out += h->second;
        at += 3;
        continue;
      }
    }
    out += text[at++];
  }
  return out;
}

// Draws a field with `draw` on the text as the toolkit holds it, and reads the text back out.
template <class Draw>
bool draw_held(const char* label, std::string& text, Draw draw) {
  Layer& l = layer();
  const ImGuiID id = ImGui::GetID(label);
  Held held;
  if (l.held_field == id) held = l.held;
  std::string shown = to_held(text, held);
  const bool result = draw(shown);
  // The toolkit's state now being this field's, the stand-ins it holds are kept with it.
  const ImGuiContext& g = *GImGui;
  if (g.InputTextState.ID == id) {
    l.held_field = id;
    l.held = held;
  } else if (l.held_field == id) {
    l.held_field = 0;
    l.held.clear();
  }
  std::string back = from_held(shown, held);
  if (back != text) text = std::move(back);
  return result;
}

// The clipboard as a field takes it: characters past U+FFFF (four bytes in UTF-8) left out, and
// the field told, but for one the field already holds, which goes in as its stand-in. Anyone else
// reading the clipboard gets it as it is.
const char* kept_text_clipboard(void* user) {
  Layer& l = layer();
  const char* text = l.clipboard_read != nullptr ? l.clipboard_read(user) : nullptr;
  const ImGuiID field = kept_text_field();
  if (text == nullptr || field == 0) return text;
  const bool holding = l.held_field == field && !l.held.empty();
  std::string kept;
  bool changed = false, left_out = false;
  for (const char* b = text; *b != '\0';) {
    const auto lead = static_cast<unsigned char>(*b);
    const std::string_view next(b, strnlen(b, 4));
    if (lead >= 0xF0 && lead <= 0xF7) {
      changed = true;
      const auto h =
          std::ranges::find_if(l.held, [next](const auto& e) { return e.second == next; });
      if (holding && unheld_at(next, 0) == 4 && h != l.held.end()) {
        put_three(kept, h->first);
        b += 4;
        continue;
      }
      left_out = true;
      ++b;
      for (int i = 0; i < 3 && (static_cast<unsigned char>(*b) & 0xC0) == 0x80; ++i) ++b;
    } else if (const char32_t c = three_at(next, 0); holding && c != 0 && stands_in(l.held, c)) {
      // A character standing in for another in this field would read out as that one.
      changed = left_out = true;
      b += 3;
    } else {
      kept += *b++;
    }
  }
  if (!changed) return text;
  l.pasted = std::move(kept);
  if (left_out) l.unkept_frame = ImGui::GetFrameCount();
  return l.pasted.c_str();
}

// What a field copies or cuts reaches the clipboard with each stand-in the character it stands
// for.
void kept_text_copied(void* user, const char* text) {
  Layer& l = layer();
  if (l.clipboard_write == nullptr) return;
  const ImGuiID field = kept_text_field();
  if (text == nullptr || field == 0 || l.held_field != field || l.held.empty()) {
    l.clipboard_write(user, text);
    return;
  }
  const std::string whole = from_held(text, l.held);
  l.clipboard_write(user, whole.c_str());
}

}  // namespace

void kept_text_begins(Layer& layer) {
  ImGuiContext& g = *GImGui;
  ImGuiIO& io = g.IO;
  if (io.GetClipboardTextFn != &kept_text_clipboard) {
    layer.clipboard_read = io.GetClipboardTextFn;
    io.GetClipboardTextFn = &kept_text_clipboard;
  }
  if (io.SetClipboardTextFn != &kept_text_copied) {
    layer.clipboard_write = io.SetClipboardTextFn;
    io.SetClipboardTextFn = &kept_text_copied;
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
    // A character standing in for another in the field holding the keyboard would read out as
    // that one: it is left out like the one it stands for.
    const bool kept =
        field_keeps(e.typed) && !(layer.held_field != 0 && layer.held_field == kept_text_field() &&
                                  stands_in(layer.held, e.typed));
    int at = from;
    while (at < queue.Size && queue[at] != held) ++at;
    if (at == queue.Size) continue;
    if (kept) {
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

bool input_text(const char* label, std::string& text, ImGuiInputTextFlags flags,
                ImGuiInputTextCallback callback, void* user) {
  return draw_held(label, text, [&](std::string& shown) {
    return ImGui::InputText(label, &shown, flags, callback, user);
  });
}

bool input_text_with_hint(const char* label, const char* hint, std::string& text,
                          ImGuiInputTextFlags flags, ImGuiInputTextCallback callback, void* user) {
  return draw_held(label, text, [&](std::string& shown) {
    return ImGui::InputTextWithHint(label, hint, &shown, flags, callback, user);
  });
}

bool input_text_multiline(const char* label, std::string& text, const ImVec2& size,
                          ImGuiInputTextFlags flags, ImGuiInputTextCallback callback, void* user) {
  return draw_held(label, text, [&](std::string& shown) {
    return ImGui::InputTextMultiline(label, &shown, size, flags, callback, user);
  });
}

}  // namespace grimsell::ui
