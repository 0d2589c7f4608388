#include "grimsell/ui/value_field.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/recorder.hpp"
#include "units/text.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <vector>

namespace grimsell::field {

namespace {

constexpr std::string_view value_field_keys_key = "typing keys";

std::string value_field_record_key(const FieldId& id) { return ui::Memory::key("typing", id.key); }

// The keys that decide how a field is left, as one frame saw them.
struct ValueFieldKeys {
  bool escape = false, enter = false, tab = false, shift = false;
};

// The keys of the last frame in which a field held the keyboard: the toolkit may tell that the
// field was left only in the frame after the key that left it.
struct ValueFieldLatch {
  ImGuiID id = 0;
  int frame = -1;
  ValueFieldKeys keys;
};

// What the edit's callback sees and sets while the edit runs.
struct ValueFieldEdit {
  ImGuiID id = 0;
  bool right = false;
  float width = 0, margin = 0;  // pixels
  bool tab_seen = false;
};

// The left margin that puts the text `margin` short of the right edge, at least `margin`.
float value_field_left(const ValueFieldEdit& edit, const char* begin, const char* end) {
  const float words = ImGui::CalcTextSize(begin, end).x;
  return std::max(edit.margin, edit.width - edit.margin - words);
}

int value_field_callback(ImGuiInputTextCallbackData* data) {
  ValueFieldEdit& edit = *static_cast<ValueFieldEdit*>(data->UserData);
  if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion) edit.tab_seen = true;
  if (data->EventFlag == ImGuiInputTextFlags_CallbackAlways && edit.right) {
    // The toolkit lays an edited text out from the left only: the text typed in this frame
    // sets the margin the edit is drawn with, and a text that fits is never scrolled.
    const float left = value_field_left(edit, data->Buf, data->Buf + data->BufTextLen);
    ImGui::GetStyle().FramePadding.x = left;
    if (ImGuiInputTextState* state = ImGui::GetInputTextState(edit.id);
        state != nullptr && left > edit.margin)
      state->ScrollX = 0.0f;
  }
  return 0;
}

bool value_field_pressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key)); }

// Characters typed this frame that are text, not Space alone (Space presses the field the way
// the toolkit presses any control holding the keyboard: it starts the typing with nothing typed).
bool value_field_typed_at(const ImGuiIO& io) {
  for (const ImWchar c : io.InputQueueCharacters)
    if (c != ' ') return true;
  return false;
}

// The ring outside a field holding the keyboard: its inner side `gap` outside the edit.
void value_field_ring(const controls::Kit& kit, ImVec2 min, ImVec2 max) {
  const app::theme::Palette& p = kit.palette;
  const float width = kit.zoom.px(p.focus_ring);
  const float out = kit.zoom.px(p.focus_gap) + width / 2.0f;
  const float radius = kit.zoom.px(ui::corner(kit.look.radius_md));
  ImGui::GetWindowDrawList()->AddRect(
      {min.x - out, min.y - out}, {max.x + out, max.y + out}, ui::colour_u32(p.accent),
      radius > 0.0f ? radius + width / 2.0f : 0.0f, ImDrawFlags_None, width);
}

}  // namespace

FieldId FieldId::of(std::string_view salt, std::string_view part, std::string_view name) {
  return {ui::Memory::key(salt, part), std::string(name.empty() ? salt : name)};
}

FieldId FieldId::of_thing(std::string_view salt, std::string_view room, std::size_t index,
                          bool drawn, std::string_view row) {
  std::string part = std::to_string(room.size());
  part += ':';
  part += room;
  part += std::to_string(index);
  part += drawn ? ":drawn:" : ":not drawn:";
  part += row;
  return of(salt, part);
}

std::optional<Typing> read_typing(const FieldId& id) {
  const Typing* kept = ui::memory().get<Typing>(value_field_record_key(id));
  return kept ? std::optional<Typing>(*kept) : std::nullopt;
}

void forget(const FieldId& id) { ui::memory().forget(value_field_record_key(id)); }

void hold(const FieldId& id, Typing typing) {
  ui::memory().set(value_field_record_key(id), std::move(typing));
}

void focus(const FieldId& id) { ui::ask_typing(id.key); }

bool has_keyboard(const FieldId& id) {
  // The same id the field's edit takes in `run`.
  static const ImGuiID seed = ImHashStr("value field");
  ImGui::PushOverrideID(ImHashData(id.key.data(), id.key.size(), seed));
  const ImGuiID edit_id = ImGui::GetID("##edit");
  ImGui::PopID();
  return edit_id != 0 && ImGui::GetActiveID() == edit_id;
}

void why_line(const controls::Kit& kit, const app::theme::Font& style, std::string_view sentence) {
  // Without installed fonts (a test that installs none) the toolkit's current font serves.
  ImFont* font = kit.installed != nullptr && !kit.installed->fonts.baked.empty()
                     ? kit.installed->fonts.nearest(style.family, style.size).font
                     : nullptr;
  if (font != nullptr) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.mark_filled));
  ui::text(sentence, true);
  ImGui::PopStyleColor();
  if (font != nullptr) ImGui::PopFont();
}

namespace detail {

Frame run(const controls::Kit& kit, const FieldId& id, std::string_view shown, Size size,
          Reader reader) {
  using units::text::trim;
  ui::Memory& memory = ui::memory();
  const std::string record_key = value_field_record_key(id);
  const int frame_no = ImGui::GetFrameCount();

  // The edit's toolkit id comes from the field's key alone, never from the window's id stack
  // or the user's bytes read as a label.
  static const ImGuiID seed = ImHashStr("value field");
  ImGui::PushOverrideID(ImHashData(id.key.data(), id.key.size(), seed));
  const ImGuiID edit_id = ImGui::GetID("##edit");
  const bool had_focus = ImGui::GetActiveID() == edit_id;

  std::optional<Typing> record;
  if (const Typing* kept = memory.get<Typing>(record_key)) record = *kept;
  // The stored value changed elsewhere (an undo, a drag, another field) while the field was let
  // go: the field shows the new value.
  if (record && record->shown != shown && !had_focus) record.reset();
  std::string text = record ? record->typed : std::string(shown);
  const std::optional<std::string> held = record ? record->why : std::nullopt;

  const ui::Zoom z = kit.zoom;
  const float width = z.px(size.width), height = z.px(size.height);
  ValueFieldEdit edit{edit_id, size.right, width, z.px(12.0f)};
  const float left =
      size.right ? value_field_left(edit, text.data(), text.data() + text.size()) : edit.margin;
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(left, std::max((height - ImGui::GetFontSize()) / 2.0f, 0.0f)));
  if (held) {
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, z.px(kit.palette.stroke_control));
    ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(kit.palette.mark_filled));
  }
  ImGui::PushAllowKeyboardFocus(false);
  // The keyboard given to this field lands as it is drawn: the edit takes it as it would from
  // the keyboard's own navigation, with its text selected.
  ImGuiContext& g = *ImGui::GetCurrentContext();
  // The field showing the ring without being typed in takes the keys a user types at it: Tab
  // goes on to the next field as from typing, and a character starts the typing with it (the
  // text selected, so that it replaces what was there, as typing over a picked field does).
  const bool ringed = !had_focus && g.NavId == edit_id && ui::keyboard_shown();
  const bool ring_tab = ringed && value_field_pressed(ImGuiKey_Tab);
  if (ring_tab) ui::take_key(ImGuiKey_Tab);
  const ImGuiID navigation_input = g.NavActivateInputId;
  if (ringed && !ring_tab && value_field_typed_at(g.IO)) ui::take_typing(edit_id);
  ui::typing_asked(id.key, edit_id);
  ImGui::SetNextItemWidth(width);
  const bool edited = ui::input_text(
      "##edit", text, ImGuiInputTextFlags_CallbackCompletion | ImGuiInputTextFlags_CallbackAlways,
      value_field_callback, &edit);
  ui::tab_stop();
  g.NavActivateInputId = navigation_input;
  ValueFieldKeys now{
      value_field_pressed(ImGuiKey_Escape),
      value_field_pressed(ImGuiKey_Enter) || value_field_pressed(ImGuiKey_KeyPadEnter),
      edit.tab_seen || value_field_pressed(ImGuiKey_Tab), ImGui::GetIO().KeyShift};
  // Tab leaves the field here, so that the caller, not the toolkit, says where it goes.
  if (ImGui::IsItemActive() && now.tab) ImGui::ClearActiveID();
  const bool active = ImGui::IsItemActive();
  ui::note(ui::Role::Field, id.name);
  Frame out;
  out.widget = ui::last_item();
  const ImVec2 edit_min = ImGui::GetItemRectMin(), edit_max = ImGui::GetItemRectMax();
  ImGui::PopAllowKeyboardFocus();
  if (held) {
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
  }
  ImGui::PopStyleVar();
  ImGui::PopID();

  // Two fields' latches live at once when one takes the keyboard before the other, drawn
  // later, sees it gone; older ones are dropped.
  std::vector<ValueFieldLatch> latches =
      memory.get_or(value_field_keys_key, std::vector<ValueFieldLatch>{});
  std::erase_if(latches, [&](const ValueFieldLatch& l) { return l.frame < frame_no - 1; });
  const auto mine = std::ranges::find(latches, edit_id, &ValueFieldLatch::id);
  const bool latched = mine != latches.end() && mine->frame == frame_no - 1;
  ValueFieldKeys keys = had_focus || active ? now : ValueFieldKeys{};
  if (latched) {
    keys.escape |= mine->keys.escape;
    keys.enter |= mine->keys.enter;
    keys.tab |= mine->keys.tab;
    keys.shift |= mine->keys.shift;
  }
  const bool lost = !active && (had_focus || latched);
  if (mine != latches.end()) latches.erase(mine);
  if (active) latches.push_back({edit_id, frame_no, now});
  if (latches.empty())
    memory.forget(value_field_keys_key);
  else
    memory.set(value_field_keys_key, std::move(latches));
  if (ring_tab && !active) {
    out.tab = g.IO.KeyShift ? Tab::Backward : Tab::Forward;
    ui::tab_from(edit_id, g.IO.KeyShift);
  }
  // The keys the field answered are no one else's in this frame: Escape doesn't also close
  // the panel, nor Enter act on the plan.
  if (had_focus || active || lost) {
    ui::take_key(ImGuiKey_Escape);
    ui::take_enter();
    ui::take_key(ImGuiKey_Tab);
  }

  if (lost) {
    bool kept_focus = false;
    if (keys.escape || trim(text) == trim(shown)) {
      record.reset();
    } else if (auto read = reader.call(reader.self, text, true); read) {
      record.reset();
      out.committed = true;
    } else {
      record = Typing{text, std::string(shown), std::move(read.error())};
      if (keys.enter || keys.tab) {
        kept_focus = true;
        focus(id);
      }
    }
    // Left by Escape or Enter, the field keeps the keyboard and shows it: the keys go on from
    // here, and the next Escape gives them back to the screen.
    if ((keys.escape || keys.enter) && !kept_focus) ui::give_keyboard(edit_id);
    if (keys.tab && !kept_focus) {
      out.tab = keys.shift ? Tab::Backward : Tab::Forward;
      // The panel's next field takes the keyboard, unless the caller moves it itself.
      ui::tab_from(edit_id, keys.shift);
    }
  } else if (edited) {
    record = Typing{text, std::string(shown), std::nullopt};
  } else if (active) {
    record = Typing{text, std::string(shown), held};
  }

  if (active) {
    value_field_ring(kit, edit_min, edit_max);
    if (trim(text) != trim(shown)) {
      out.typed = text;
      if (const auto canonical = reader.call(reader.self, text, false);
          canonical && trim(*canonical) != trim(text))
        out.preview = "= " + *canonical;
    }
  }
  if (record) out.why = record->why;
  // The refusal is drawn under the field, where the field's tip would open under a pointer
  // resting on it: the sentence is what the user must read now, so the tip gives way to it.
  out.widget.tip_yields = out.why.has_value();
  if (record && (trim(record->typed) != trim(shown) || record->why))
    memory.set(record_key, std::move(*record));
  else
    memory.forget(record_key);
  return out;
}

}  // namespace detail

}  // namespace grimsell::field
