// The job panel's customer card: the customer in one line with Edit or Add, or the open form with
// its five rows. Every change of field asks the window to commit what was typed into the job as
// an undo step (customer_card_hook.cpp).
#include "grimsell/shared/job_panel_kit.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/views/customer_form.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace customer {

namespace {

struct customer_card_Row {
  const char* label;
  const char* id;
  const char* hint;  // null: no hint
  const char* tip;
};

constexpr std::array<customer_card_Row, field_count> customer_card_rows{{
    {"Last name", "##customer last", "Jobs are listed by this name",
     "Type the customer's last name: Jobs lists the job by it"},
    {"First name", "##customer first", nullptr, "Type the customer's first name"},
    {"Address", "##customer street", "Street", "Type the street address where the floor goes"},
    {"City", "##customer city", nullptr, "Type the city"},
    {"Entry code", "##customer entry", "Lockbox or garage door",
     "Type the lockbox or garage door code for the installer"},
}};

// A field's width beside its label, at most and at least (points): narrower than the least, the
// fields go under their labels.
constexpr float customer_card_widest = 190.0f;
constexpr float customer_card_least = 120.0f;

// The Last name field, to the keyboard's asks.
constexpr std::string_view customer_card_last_key = "customer last name";

std::array<ImGuiID, field_count> customer_card_ids() {
  std::array<ImGuiID, field_count> ids{};
  for (std::size_t i = 0; i < field_count; ++i) ids[i] = ImGui::GetID(customer_card_rows[i].id);
  return ids;
}

// Tab on a field of the form that shows the ring without being typed in (Escape left it so)
// goes on to the form's next field, Shift+Tab to the one before, and nowhere past either end.
// The toolkit's own tabbing would start over at the panel's first field, far from the form.
std::optional<std::size_t> customer_card_tab(const std::array<ImGuiID, field_count>& ids) {
  if (!ui::keyboard_shown() || ui::active_item() != 0) return std::nullopt;
  const auto at = std::ranges::find(ids, static_cast<ImGuiID>(ui::keyboard_item()));
  if (at == ids.end()) return std::nullopt;
  const bool backward = ImGui::GetIO().KeyShift;
  if (!ui::take_key(ImGuiKey_Tab)) return std::nullopt;
  const std::size_t i = static_cast<std::size_t>(at - ids.begin());
  if (backward) return i > 0 ? std::optional<std::size_t>(i - 1) : std::nullopt;
  return i + 1 < field_count ? std::optional<std::size_t>(i + 1) : std::nullopt;
}

}  // namespace

Seen fields(const controls::Kit& kit, CustomerForm& form, const char* grid) {
  const bool focus_first = std::exchange(form.focus_first, false);
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const controls::KitFont font = controls::font_of(kit, kit.look.type_ramp.body);
  float label_w = 0.0f;
  for (const customer_card_Row& row : customer_card_rows)
    label_w = std::max(label_w, controls::text_w(font, row.label));

  Seen seen;
  const ui::IdScope scope(ui::Id::of("customer grid", grid));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, z.px(6.0f)});
  const float start = ImGui::GetCursorPosX();
  // The fields end at the panel's edge: beside their labels while that leaves them room enough,
  // else each under its label.
  const float across = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float beside = across - label_w - z.px(8.0f);
  const bool under = beside < z.px(customer_card_least);
  const float field_x = under ? start : start + label_w + z.px(8.0f);
  const float field_w = std::min(z.px(customer_card_widest), under ? across : beside);
  const std::optional<std::size_t> tab_to = customer_card_tab(customer_card_ids());
  for (std::size_t i = 0; i < field_count; ++i) {
    const customer_card_Row& row = customer_card_rows[i];
    ImGui::AlignTextToFramePadding();
    controls::words(kit, kit.look.type_ramp.body, p.ink, row.label, false);
    if (!under) ImGui::SameLine(field_x);
    ImGui::SetNextItemWidth(field_w);
    const ImGuiID id = ImGui::GetID(row.id);
    const bool asked = i == 0 && ui::typing_asked(customer_card_last_key, id);
    const bool first = i == 0 && (focus_first || asked);
    // Taken as it is drawn: a key typed straight after the form opens is its text.
    if (first || tab_to == i) ui::take_typing(id);
    std::string& text = form.texts[i];
    // The refused field wears the refusal's edge until it is typed into.
    const bool marked = i == 0 && form.why.has_value();
    if (marked) {
      ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, z.px(p.stroke_control));
      ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(p.mark_filled));
    }
    const bool changed = row.hint != nullptr ? ui::input_text_with_hint(row.id, row.hint, text)
                                             : ui::input_text(row.id, text);
    const bool active = ImGui::IsItemActive();
    const bool lost = ImGui::IsItemDeactivated();
    // Left by Escape or Enter, the field keeps the keyboard with its ring: Tab goes on within
    // the form from here, and the next Escape gives the keys back to the plan.
    if (lost && (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape)) ||
                 ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
                 ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter))))
      ui::give_keyboard(id);
    ui::note(ui::Role::Field, row.label);
    ui::Response response = ui::last_item();
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    if (marked) {
      ImGui::PopStyleColor();
      ImGui::PopStyleVar();
    }
    if (first) ImGui::SetScrollHereY();
    // The refusal under the field is read first: the tip, opening over it, waits until it goes.
    response.tip_yields = marked && !changed;
    response.tip(row.tip);
    controls::field_seen(kit, seen, min, max, active, lost, changed);
    if (i == 0 && changed) form.why.reset();
    if (i == 0 && form.why) {
      ImGui::SetCursorPosX(field_x);
      field::why_line(kit, kit.look.type_ramp.small, *form.why);
    }
  }
  ImGui::PopStyleVar();
  return seen;
}

void customer_card(const controls::Kit& kit, const job::Customer& now, bool& open,
                   CustomerForm& form, CustomerAsks& asks) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  const std::optional<std::string> line = jobpanel::customer_line(now);
  const ui::IdScope scope(ui::Id{"customer card"});
  const float start = ImGui::GetCursorPosX();
  const float wide = ImGui::GetContentRegionAvail().x;
  bool flip = false;
  ImGui::BeginGroup();
  if (!open) {
    const std::string_view label = line ? "Edit" : "Add";
    const float button_w = shared::row_button_w(kit, label);
    const std::string_view shown = line ? std::string_view(*line) : "No customer yet.";
    const controls::KitFont font = controls::font_of(kit, look.type_ramp.body);
    const float room = std::max(wide - button_w - ImGui::GetStyle().ItemSpacing.x, 1.0f);
    const float high = std::max(font.size, z.px(32.0f));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // A line longer than the row is cut short with "…" rather than clipped mid-letter; the tip
    // and the control's name keep it whole.
    const std::string fitted = controls::fit_words(font, shown, room);
    const float words_w = std::clamp(controls::text_w(font, fitted), 1.0f, room);
    if (ImGui::InvisibleButton("##customer words", {words_w, high})) flip = true;
    ui::note(ui::Role::Button, shown);
    const ui::Response response = ui::last_item();
    if (response.hovered) ui::set_cursor(ui::Cursor::PointingHand);
    const std::vector<std::string> lines = jobpanel::customer_lines(now);
    std::string tip;
    for (const std::string& l : lines) {
      if (!tip.empty()) tip += '\n';
      tip += l;
    }
    response.tip(lines.empty()
                     ? std::string_view("Type the customer's name, address and entry code")
                     : std::string_view(tip));
    const ImVec4 clip{at.x, at.y, at.x + words_w, at.y + high};
    ImGui::GetWindowDrawList()->AddText(font.font, font.size,
                                        {at.x, at.y + (high - font.size) / 2.0f},
                                        ui::colour_u32(line ? palette.ink : palette.muted),
                                        fitted.data(), fitted.data() + fitted.size(), 0.0f, &clip);
    if (fitted != shown) ui::note(ui::Role::Text, fitted);
    ImGui::SameLine(std::max(start + wide - button_w, start));
    if (shared::row_button(kit, label, line ? "Edit customer" : "Add the customer")) flip = true;
  } else {
    // An untouched form follows the job: undo, redo and changes made elsewhere show at once.
    if (!form.touched && (!form.from || *form.from != now)) form.fill(now);
    const customer::Seen seen = customer::fields(kit, form, "customer");
    if (seen.focus) form.touched = true;
    if (seen.changed) form.changed = true;
    if (const std::optional<std::string> box = job::written(now.name))
      controls::words(kit, look.type_ramp.small, palette.muted,
                      fmt::format("From the job file's one name box: {}. Type the last name for "
                                  "the job to go by it.",
                                  *box));
    controls::words(kit, look.type_ramp.small, palette.muted,
                    "The entry code prints on the installer's page 1 only.");
    if (seen.lost) {
      if (seen.escape)
        form.discard();
      else
        asks.commit();
    }
    const float button_w = shared::row_button_w(kit, "Done");
    ImGui::SetCursorPosX(std::max(start + wide - button_w, start));
    if (shared::row_button(kit, "Done", "Done with the customer")) flip = true;
  }
  ImGui::EndGroup();
  ui::note(ui::Role::Box, "customer-row");
  if (flip) {
    if (open) asks.commit();
    // Typing the job can't take keeps the form open with its sentence.
    if (!open || !form.why) {
      open = !open;
      // The form opens ready for typing, as a new job's does: the keys typed next are its
      // Last name.
      // Asked at the click, so that a key typed before the form is first drawn waits for it
      // rather than acting on the plan.
      if (open) {
        form.focus_first = true;
        ui::ask_typing(customer_card_last_key);
      }
    }
  }
}

}  // namespace customer

}  // namespace grimsell
