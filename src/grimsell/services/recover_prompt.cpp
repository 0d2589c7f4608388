// The box a job window shows when its job opened with a recovery copy of unsaved work waiting,
// and what each answer does with the copy.
#include "app/look.hpp"
#include "grimsell/services/autosave.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/wrap.hpp"

#include <imgui.h>

#include <algorithm>
#include <fmt/format.h>

namespace grimsell::autosave {

namespace {

constexpr const char* restore_tip =
    "Open the unsaved work. Nothing is written to the job's file until you save";
constexpr const char* discard_tip =
    "Remove the unsaved work for good and open the job as it was last saved";
constexpr const char* aside_tip =
    "Keep the file beside the job under another name, and don't ask again";
constexpr const char* not_now_tip =
    "Open the job as it was last saved. The unsaved work is kept as it is and offered again next "
    "time, whatever you change now";

// The offer holds either the job, as its first alternative, or text that the box shows instead.
// Both prompt_box() and answer() choose by this index, so reordering the alternatives would swap
// the two cases.
bool readable(const Offer& offer) { return offer.job.index() == 0; }

// Reads the rectangle of the item submitted last, so it has to be called straight after that item
// and before the next one. A null list means nothing is recorded.
void note(std::vector<Drawn>* drawn, std::string text, ui::Role role = ui::Role::Text) {
  if (!drawn) return;
  const ImVec2 a = ImGui::GetItemRectMin();
  const ImVec2 b = ImGui::GetItemRectMax();
  drawn->push_back({std::move(text), a.x, a.y, b.x, b.y, role});
}

// The wrap position is set only while the text is broken into lines and is taken off before they
// are drawn. The unbroken text is what gets recorded, ahead of the spacer, whose rectangle would
// otherwise be taken.
void recover_prompt_line(std::vector<Drawn>* drawn, const std::string& text, float gap) {
  ImGui::PushTextWrapPos(0.0f);
  const std::string lines = ui::wrapped_here(text);
  ImGui::PopTextWrapPos();
  ImGui::TextUnformatted(lines.data(), lines.data() + lines.size());
  note(drawn, text);
  ImGui::Dummy(ImVec2(0, gap));
}

bool button(std::vector<Drawn>* drawn, const char* label, const std::string& tip, bool primary,
            const app::theme::Palette& p) {
  if (primary) {
    ImGui::PushStyleColor(ImGuiCol_Button, ui::colour(p.accent));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ui::colour(p.accent_hover));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ui::colour(p.accent_pressed));
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.on_accent));
  }
  const bool clicked = ImGui::Button(label);
  // Must match the four pushes above. The colours come off before the tooltip, which would
  // otherwise draw its words in the button's text colour.
  if (primary) ImGui::PopStyleColor(4);
  note(drawn, label, ui::Role::Button);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tip.c_str());
  return clicked;
}

}  // namespace

// Draws one frame of the box and gives none until it is answered. `out` is set in steps: the keys
// first, then the buttons, then dismissal if nothing else answered, so a clicked button overrides
// the key's answer in the same frame.
std::optional<Answer> prompt_box(const Offer& offer, const app::theme::Look& look, bool light,
                                 ui::Zoom zoom, std::vector<Drawn>* drawn) {
  const app::theme::Palette& p = light ? look.light : look.dark;
  const float content = ImGui::GetMainViewport()->WorkSize.x;
  // A work area of 400 points gives a box of 328; below 312 it stays at 240 and above 512 at 440.
  const float width = std::clamp(zoom.pt(content) - 72.0f, 240.0f, 440.0f);
  const float margin = ui::frame_margin(p);
  const float gap = std::max(look.space_2, 1.0f);

  // The width is the whole box's: its content is that less the margins.
  const bool shown = ui::begin_box("recover", {width - 2 * margin, margin}, zoom);
  // Another box opened over it closes it for the toolkit: it opens again next frame.
  if (!shown) return std::nullopt;

  if (drawn) {
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    drawn->push_back({"recover", at.x, at.y, at.x + size.x, at.y + size.y, ui::Role::Box});
  }
  std::optional<Answer> out;
  static constexpr const char* read_row[] = {"Restore it", "Discard it", "Not now"};
  static constexpr const char* unread_row[] = {"Set it aside", "Not now"};
  const bool enter = readable(offer) ? ui::box_row_keys(read_row) : ui::box_row_keys(unread_row);
  if (enter) out = readable(offer) ? Answer::Restore : Answer::SetAside;
  const std::string not_now = fmt::format("{} ({})", not_now_tip, "Esc");
  if (readable(offer)) {
    recover_prompt_line(drawn, "Unsaved work was found for this job", gap);
    recover_prompt_line(drawn, fmt::format("It was last written {}.", offer.when_words), gap);
    recover_prompt_line(
        drawn, "Restoring opens it with its changes still unsaved. Discarding removes it for good.",
        gap);
    if (offer.saved_since) {
      ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.warn_text));
      recover_prompt_line(
          drawn,
          "The job was saved after this work was begun, here or at another desk. If you restore "
          "it, Save will ask before writing over that.",
          gap);
      ImGui::PopStyleColor();
    }
    if (button(drawn, "Restore it", restore_tip, true, p)) out = Answer::Restore;
    ui::next_in_row("Discard it");
    if (button(drawn, "Discard it", discard_tip, false, p)) out = Answer::Discard;
  } else {
    recover_prompt_line(drawn, "Unsaved work for this job can't be opened", gap);
    recover_prompt_line(drawn,
                        fmt::format("{} It was last written {}.", std::get<std::string>(offer.job),
                                    offer.when_words),
                        gap);
    recover_prompt_line(
        drawn,
        "Setting it aside keeps the file beside the job under another name and stops this "
        "question. The job opens as it was last saved.",
        gap);
    if (button(drawn, "Set it aside", aside_tip, true, p)) out = Answer::SetAside;
  }
  ui::next_in_row("Not now");
  if (button(drawn, "Not now", not_now, false, p)) out = Answer::NotNow;

  // Escape or a click outside counts as "Not now".
  if (!out && ui::box_dismissed()) out = Answer::NotNow;
  // Reached whenever begin_box() gave true, answered or not; the one early return is for when it
  // gave false.
  ui::end_box(out.has_value());
  return out;
}

// Carries out one answer and uses the offer up, even when the file operation fails: a second call
// finds no offer and does nothing. The result is a message for the user, its flag true for a
// failure, or none when there is nothing to say.
std::optional<Said> answer(Auto& a, Answer given) {
  if (!a.offer) return std::nullopt;
  Offer offer = std::move(*a.offer);
  // A moved-from optional still counts as holding a value, so without this the box would be shown
  // again with an emptied offer.
  a.offer.reset();
  // A copy that couldn't be read is never restored or deleted: only set aside or left.
  if (!readable(offer) && (given == Answer::Restore || given == Answer::Discard))
    given = Answer::NotNow;
  switch (given) {
  case Answer::Restore: a.reopen = offer.restore; return std::nullopt;
  case Answer::SetAside:
    if (!app::recover::set_aside(a.writer.disk(), offer.path))
      return Said{
          "The unsaved work wasn't set aside: its file couldn't be renamed. It will be "
          "offered again the next time this job is opened.",
          true};
    return Said{"Set aside: the file is beside the job, its name ending .aside.", false};
  case Answer::Discard:
    // Only a readable copy gets this far, since Discard on an unreadable one has become NotNow
    // above.
    if (!app::recover::remove(a.writer.disk(), offer.path))
      return Said{
          "The unsaved work wasn't removed: its file couldn't be deleted. It will be "
          "offered again the next time this job is opened.",
          true};
    return Said{"Unsaved work discarded.", false};
  case Answer::NotNow: return std::nullopt;
  }
  return std::nullopt;
}

// None has three meanings here: no offer is waiting, the box isn't answered yet, or the answer
// left nothing to report, as after Restore, which only fills `a.reopen`.
std::optional<Said> recover_prompt(Auto& a, const app::theme::Look& look, bool light, ui::Zoom zoom,
                                   std::vector<Drawn>* drawn) {
  if (!a.offer) return std::nullopt;
  const std::optional<Answer> given = prompt_box(*a.offer, look, light, zoom, drawn);
  if (!given) return std::nullopt;
  return answer(a, *given);
}

}  // namespace grimsell::autosave
