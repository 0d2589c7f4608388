// The notes block of the job view. The field keeps what is typed in its own text while it is in
// use; the job's notes fill it again only when it isn't, so typing is never overwritten and an
// undo shows as soon as the typing ends.
#include "grimsell/panels/installer_notes.hpp"

#include "grimsell/shared/properties_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/empty_state.hpp"
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/ui/wrap.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell {

namespace panels {

namespace {

std::string installer_notes_joined(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) {
    if (!text.empty()) text += '\n';
    text += note;
  }
  return text;
}

constexpr std::string_view installer_notes_typing = "installer notes";

// Puts the cursor at the end of the text, nothing selected.
int installer_notes_at_end(ImGuiInputTextCallbackData* data) {
  data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
  return 0;
}

// The field on the block's notes text, eight rows tall across the panel, its hint drawn over it
// while it is empty (the toolkit's hint is for one-line fields) and its focus ring round it.
void installer_notes_field(const controls::Kit& kit, NotesUi& state, NotesAsks& asks) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& pal = kit.palette;
  const controls::KitFont font = controls::font_of(kit, kit.look.type_ramp.body);
  const bool own_font = font.font != nullptr && font.font != ImGui::GetFont();
  if (own_font) ImGui::PushFont(font.font);
  const ImGuiStyle& style = ImGui::GetStyle();
  const float high = 8.0f * ImGui::GetTextLineHeight() + 2.0f * style.FramePadding.y;
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // Opened by its button, the field takes the keyboard with the cursor after the notes it holds.
  const bool opened = ui::typing_asked(installer_notes_typing, ImGui::GetID("##installer notes"));
  ui::input_text_multiline("##installer notes", state.text, {wide, high},
                           opened ? ImGuiInputTextFlags_CallbackAlways : 0, installer_notes_at_end);
  const bool active = ImGui::IsItemActive();
  const bool lost = ImGui::IsItemDeactivated();
  ui::note(ui::Role::Field, "Notes for the installer");
  const ui::Response response = ui::last_item();
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  if (state.text.empty()) {
    const std::string_view hint =
        "Gate code, pets, furniture to move, what's under the carpet\u2026";
    const ImVec2 at{min.x + style.FramePadding.x, min.y + style.FramePadding.y};
    ui::add_wrapped(list, *ImGui::GetFont(), ImGui::GetFontSize(), at, ui::colour_u32(pal.muted),
                    hint, max.x - at.x);
  }
  if (own_font) ImGui::PopFont();
  response.tip("Type notes for the installer: one a line");
  if (active) {
    controls::ring(list, min, max, z.px(pal.focus_gap), 0.0f, z.px(pal.focus_ring),
                   ui::colour_u32(pal.accent));
    state.typed = true;
  }
  if (lost) asks.commit_notes();
}

}  // namespace

void notes_block(const controls::Kit& kit, const panel::Notes& notes, float slack, NotesUi& state,
                 NotesAsks& asks) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& pal = kit.palette;
  const std::vector<std::string> shown = panel::shown_notes(notes);
  const std::size_t typing = panel::typing_count(notes);
  if (!state.typed && shown != state.filled) {
    state.text = installer_notes_joined(shown);
    state.filled = shown;
  }

  const ui::IdScope scope(ui::Id{"installer notes"});
  bool button = false;
  if (state.open) {
    button = shared::titled(kit, "Notes for the installer", "Done", "Done with the notes");
    controls::words(kit, look.type_ramp.small, pal.muted,
                    "Printed on the installation summary. One note a line.");
    installer_notes_field(kit, state, asks);
  } else {
    button = shown.empty() ? shared::titled(kit, "Notes for the installer", "Add", "Add notes")
                           : shared::titled(kit, "Notes for the installer", "Edit", "Edit notes");
    for (const std::string& note : shown) controls::words(kit, look.type_ramp.body, pal.ink, note);
    if (shown.empty()) {
      ImGui::Dummy({1.0f, z.px(look.space_1)});
      const float room = z.pt(ImGui::GetContentRegionAvail().x) + slack;
      controls::empty_state_in(
          kit,
          {controls::note_drawing, "No notes yet",
           "Gate code, pets, furniture to move: what you write here prints for the installer.",
           std::nullopt, std::nullopt},
          40.0f, std::min(360.0f, room));
    }
  }
  if (typing > 0)
    controls::words(kit, look.type_ramp.small, pal.muted, panel::typing_note_line(typing));

  if (!button) return;
  if (state.open)
    asks.commit_notes();
  else
    asks.drop_held();
  state.open = !state.open;
  if (state.open) ui::ask_typing(installer_notes_typing);
}

}  // namespace panels

}  // namespace grimsell
