// Pictures for a measure sheet or the shop's logo: the native dialogs that pick one, the
// measure-sheet row of the new-job form, and what the shell does with a picture once it has one.
// The form only remembers the file (the copy is made with the job); the open job takes a copy
// beside its file at once.
#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/sheet.hpp"
#include "grimsell/shell/dialog.hpp"
#include "grimsell/shell/form.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::shell {

namespace sheetfile {

services::Pending image_picker(std::string_view title, std::string_view filter) {
  return dialog::start(dialog::Ask{
      std::string(title), dialog::Filter{std::string(filter), {"jpg", "jpeg", "png"}}, false});
}

services::Pending sheet_picker() {
  return image_picker("Choose the measure sheet", "Measure sheet (JPG or PNG)");
}
services::Pending logo_picker() { return image_picker("Pick a picture", "Logo"); }

namespace {

// The text cut short to fit the width, "..." after what is kept; whole characters only.
std::string cut_to(const std::string& text, float width) {
  if (ImGui::CalcTextSize(text.c_str()).x <= width) return text;
  std::string kept = text;
  while (!kept.empty()) {
    do {
      kept.pop_back();
    } while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80);
    if (!kept.empty()) kept.pop_back();  // the lead byte of the character cut
    const std::string tried = kept + "...";
    if (ImGui::CalcTextSize(tried.c_str()).x <= width) return tried;
  }
  return {};
}

}  // namespace

RowClicks sheet_row(const Form& form, const app::theme::Look& look, const ui::Installed& in,
                    bool dialog_pending) {
  const ui::Zoom z = in.zoom;
  const app::theme::Palette& p = ui::shown_palette(look, in);
  RowClicks out;
  const float gap = z.px(look.space_3);
  const float row_h = std::max(z.px(look.control_h), ImGui::GetFrameHeight());
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;

  ImGui::PushFont(in.body);
  const float text_h = ImGui::GetTextLineHeight();
  const float text_y = at.y + (row_h - text_h) / 2;
  ImGui::SetCursorScreenPos(ImVec2(at.x, text_y));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.ink));
  ImGui::TextUnformatted("Measure sheet");
  ImGui::PopStyleColor();
  const float after_label = ImGui::GetItemRectMax().x + gap;

  if (form.sheet) {
    const ImVec2 remove(ImGui::CalcTextSize("Remove").x + 2 * ImGui::GetStyle().FramePadding.x,
                        row_h);
    ImGui::SetCursorScreenPos(ImVec2(right - remove.x, at.y));
    if (ImGui::Button("Remove", remove)) out.remove = true;
    ui::note(ui::Role::Button, "Remove");
    hover::tip("Make the job without it (the file itself stays where it is)");
    const float room = std::max(right - remove.x - gap - after_label, 0.0f);
    const std::string name = cut_to(app::paths::name_of(*form.sheet), room);
    ImGui::SetCursorScreenPos(ImVec2(after_label, text_y));
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.ink));
    ImGui::TextUnformatted(name.c_str());
    ImGui::PopStyleColor();
    ui::note(ui::Role::Text, name);
    hover::tip("A copy of it goes beside the new job as its measure sheet");
  } else {
    ImGui::SetCursorScreenPos(ImVec2(after_label, at.y));
    ImGui::BeginDisabled(dialog_pending);
    const ImVec2 choose(ImGui::CalcTextSize("Choose...").x + 2 * ImGui::GetStyle().FramePadding.x,
                        row_h);
    if (ImGui::Button("Choose...", choose)) out.choose = true;
    ImGui::EndDisabled();
    ui::note(ui::Role::Button, "Choose...");
    hover::tip_or(
        "Pick a JPG or PNG of the measure sheet from this computer: a copy goes with the job",
        "The file picker is open: choose the image there, or cancel it.");
    ImGui::PushFont(in.small);
    const float hint_x = ImGui::GetItemRectMax().x + gap;
    ImGui::SetCursorScreenPos(ImVec2(hint_x, at.y + (row_h - ImGui::GetTextLineHeight()) / 2));
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.muted));
    ImGui::TextUnformatted("or drop a JPG or PNG on this window");
    ImGui::PopStyleColor();
    ImGui::PopFont();
  }
  ImGui::PopFont();
  ImGui::SetCursorScreenPos(ImVec2(at.x, at.y + row_h));
  ImGui::Dummy(ImVec2(0, 0));
  return out;
}

}  // namespace sheetfile

void Shell::form_sheet(const fs::path& picture) {
  if (!form) return;
  if (auto checked = app::jobs::sheet_check(picture); !checked) {
    form->note = checked.error();
    form->note_field = Form::Field::None;
    return;
  }
  form->sheet = picture;
  form->note.reset();
  form->note_field = Form::Field::None;
}

bool Shell::job_sheet(const fs::path& picture) {
  if (screen != Screen::Job || !viewer) return false;
  Viewer& v = *viewer;
  const fs::path job = v.top.path;
  if (app::jobs::in_testdata(job)) {
    v.fail(
        "This job is a test case: save it as a copy first, then give the copy its measure "
        "sheet.");
    return false;
  }
  const std::string name = app::paths::name_of(picture);
  auto attached = app::jobs::attach_sheet(job, picture, bin);
  if (!attached) {
    v.fail(attached.error());
    return false;
  }
  std::string words = app::jobs::sheet_in_words(name, *attached);
  v.load_sheet(attached->placed);
  if (v.sheet.path && !v.sheet.collapsed && v.sheet.folded)
    words = fmt::format(
        "{} {}", words,
        "The measure sheet is folded: no room for it beside the plan at this window's size. "
        "Hide Properties, or make the window wider or the text smaller.");
  // A move of the earlier sheet that didn't reach the Trash whole is refused by the attach
  // itself, so an attached picture is always a plain note.
  v.message = std::move(words);
  return true;
}

}  // namespace grimsell::shell
