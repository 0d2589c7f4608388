// The preview of the picked job on the home screen and the plan thumbnail it shares with the
// Quote view's plan card. Everything comes from the job's list row: nothing is read from disk.
#include "grimsell/canvas/triangulate.hpp"
#include "grimsell/home/customer_block.hpp"
#include "grimsell/home/home_parts.hpp"
#include "grimsell/home/home_press.hpp"
#include "grimsell/home/jobs_list_words.hpp"
#include "grimsell/home/preview_words.hpp"
#include "grimsell/shared/plan_thumb.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/note_at.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/views/customer_form.hpp"
#include "grimsell/views/issue_row.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

namespace grimsell::home {

namespace {

// A gap of `points` rounded to 1/32 point, in pixels, taken below the cursor.
void preview_gap(const controls::Kit& kit, float points) {
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + kit.zoom.px(controls::to_32nds(points)));
}

// The square yards in `big` with tabular digits, then "square yards" in `key`, 6 points apart
// and sharing a bottom line; the recorder sees them as one text.
void preview_big_number(const controls::Kit& kit, std::string_view number) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const bool fonts = kit.installed != nullptr && !kit.installed->fonts.baked.empty();
  const controls::KitFont big = controls::font_of(kit, look.type_ramp.big);
  const controls::KitFont key = controls::font_of(kit, look.type_ramp.key);
  ImVec2 size(controls::text_w(big, number), big.size);
  if (fonts) {
    const app::theme::LayoutJob job = app::theme::Font::numbers(look.type_ramp.big, number, p.ink);
    size = ui::measure(kit.installed->fonts, job, z);
    ui::paint(list, kit.installed->fonts, at, job, z);
  } else {
    list.AddText(big.font, big.size, at, ui::colour_u32(p.ink), number.data(),
                 number.data() + number.size());
  }
  constexpr std::string_view unit = "square yards";
  const float high = std::max(size.y, key.size);
  const ImVec2 unit_at(at.x + size.x + z.px(6.0f), at.y + high - key.size);
  list.AddText(key.font, key.size, unit_at, ui::colour_u32(p.ink), unit.data(),
               unit.data() + unit.size());
  const float wide = size.x + z.px(6.0f) + controls::text_w(key, unit);
  ImGui::Dummy({wide, high});
  ui::note(ui::Role::Text, std::string(number) + " square yards");
}

// The step bar with its tip; the bar is painted 4 points down from the area's corner.
void preview_step_bar(const controls::Kit& kit, app::progress::Step step) {
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::InvisibleButton("##step bar", {z.px(130.0f), z.px(38.0f)});
  ui::note(ui::Role::Box, "step bar");
  ui::last_item().tip(app::progress::bar_says(step));
  progress(*ImGui::GetWindowDrawList(), kit, step, true, at.x, at.y + z.px(4.0f));
}

}  // namespace

void preview(const controls::Kit& kit, const PreviewIn& in, PreviewOut& out) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const app::jobs::JobRow& row = in.row;
  const bool newer = row.facts.newer.has_value();
  const app::theme::Rgba text = newer ? p.muted : p.ink;
  const ui::IdScope scope(ui::Id{"job preview"});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                      {ImGui::GetStyle().ItemSpacing.x, z.px(controls::to_32nds(look.space_2))});
  struct PopSpacing {
    ~PopSpacing() { ImGui::PopStyleVar(); }
  } pop_spacing;

  // A job's title and words come from its file: shown as they are, never as a format. The
  // title keeps to one line, cut short with "…" when it doesn't fit.
  const controls::KitFont title = controls::font_of(kit, look.type_ramp.title);
  const std::string shown_title =
      controls::fit_words(title, row_name(row).name, ImGui::GetContentRegionAvail().x);
  controls::words(kit, look.type_ramp.title, text, shown_title, false);
  if (const std::optional<std::string> sub = preview_sub_line(row))
    controls::words(kit, look.type_ramp.body, p.muted, *sub);
  preview_gap(kit, look.space_1);

  // The buttons, left to right, wrapping when the next one doesn't fit.
  const bool form_open = in.form != nullptr;
  const PreviewPress open = open_press(row);
  const PreviewPress remove = delete_press(form_open);
  std::vector<HomePress> presses;
  presses.push_back({"Open the job", "Open the job", &look.type_ramp.strong,
                     form_open ? PressLook::Plain : PressLook::Primary, open.enabled});
  if (quote_offered(row.step)) presses.push_back({"Quote it", "Quote it"});
  presses.push_back({"Delete job", "Delete job", nullptr, PressLook::Plain, remove.enabled});
  const float left = ImGui::GetCursorScreenPos().x;
  const float right = left + ImGui::GetContentRegionAvail().x;
  for (std::size_t i = 0; i < presses.size(); ++i) {
    if (i > 0) {
      ImGui::SameLine();
      if (ImGui::GetCursorScreenPos().x + home_press_size(kit, presses[i]).x > right)
        ImGui::NewLine();
    }
    const ui::Response r = home_press(kit, presses[i]);
    const std::string_view name = presses[i].name;
    if (name == "Open the job") {
      r.tip_or(open.tip, open.tip);
      if (r.clicked) out.ask = PreviewOut::Ask::Open;
    } else if (name == "Quote it") {
      r.tip("Open the job's numbers to type into your quote");
      if (r.clicked) out.ask = PreviewOut::Ask::Quote;
    } else {
      r.tip_or(remove.tip, remove.tip);
      if (r.clicked) out.ask = PreviewOut::Ask::Delete;
    }
  }

  if (in.waiting != nullptr && !newer)
    controls::words(kit, look.type_ramp.body, p.warn_ink, *in.waiting);

  if (row.facts.broken) {
    if (row.product_words) controls::words(kit, look.type_ramp.body, p.ink, *row.product_words);
  } else {
    preview_gap(kit, look.space_1);
    if (const std::optional<CustomerAction> act =
            customer_block(kit, row, in.form, in.waiting != nullptr))
      out.customer = act;

    preview_gap(kit, look.space_1);
    shared::plan_thumb(kit, row.outlines, thumb_fill(p, row.colour),
                       thumb_height(z.pt(ImGui::GetContentRegionAvail().x)));
    preview_gap(kit, look.space_1);

    const CarpetLines carpet = carpet_lines(row);
    if (carpet.number) {
      preview_big_number(kit, *carpet.number);
      if (carpet.rolls) controls::words(kit, look.type_ramp.body, p.ink, *carpet.rolls);
      if (carpet.not_placed)
        controls::words(kit, look.type_ramp.body, p.warn_ink, *carpet.not_placed);
    } else if (carpet.muted) {
      controls::words(kit, look.type_ramp.body, p.muted, *carpet.muted);
    }
    if (const std::optional<ProductLine> product = product_shown(row))
      controls::words(kit, look.type_ramp.body, product->muted ? p.muted : p.ink, product->words);
  }

  if (!newer) {
    preview_gap(kit, look.space_1);
    preview_step_bar(kit, row.step);
  }
  controls::words(kit, look.type_ramp.body, text, row.next_words);
  if (row.look) {
    preview_gap(kit, look.space_1);
    jobpanel::issue_row(kit, 0, *row.look, std::nullopt, p.ink, {});
  }
}

}  // namespace grimsell::home
