// The marks legend: a sample of each kind of number the plan colours, laid out and measured the
// way the plan lays out its wall lengths and running numbers, so that the colour and the face on
// the sheet are the ones the user sees on the plan.
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/key_sheet.hpp"
#include "plan/draw/draw_items.hpp"

#include <imgui.h>

#include <array>

namespace grimsell {

namespace {

struct MarksLegendRow {
  const char* text;
  app::theme::Rgba app::theme::Palette::*colour;
  bool italic;
};

// The colours are the plan painter's for the same kinds of number. A changed number is drawn in
// its colour only: the underline the plan adds to it would read as a link here.
constexpr std::array<MarksLegendRow, 7> marks_legend_rows{{
    {"Measured number", &app::theme::Palette::mark_measured_text, false},
    {"Doorway number, with its floor code", &app::theme::Palette::mark_transition, false},
    {"On (over nose), says on", &app::theme::Palette::mark_on, false},
    {"An estimate (ISH)", &app::theme::Palette::mark_ish, false},
    {"Filled in by you, not measured", &app::theme::Palette::mark_filled, true},
    {"Measured number you changed", &app::theme::Palette::mark_changed, false},
    {"Counted from your start corner", &app::theme::Palette::muted, false},
}};

}  // namespace

void legend(const app::theme::Look& look, const shared::Styles& styles,
            const app::theme::Palette& palette, ui::Zoom zoom) {
  const bool fonts = styles.installed != nullptr && !styles.installed->fonts.baked.empty();
  for (const MarksLegendRow& row : marks_legend_rows) {
    const plan::draw::TextLook text_look{.size = std::nullopt,
                                         .tabular = true,
                                         .italic = row.italic,
                                         .style = plan::draw::TextStyle::Dimension};
    const app::theme::Rgba colour = palette.*row.colour;
    const app::theme::LayoutJob job = app::theme::Look::text_job(look, row.text, text_look, colour);
    // Without installed fonts the toolkit's own font measures the text.
    const ImVec2 measured =
        fonts ? ui::measure(styles.installed->fonts, job, zoom) : ImGui::CalcTextSize(row.text);
    const auto [w, h] =
        app::theme::Look::text_size(look, text_look, zoom.pt(measured.x), zoom.pt(measured.y));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(zoom.px(static_cast<float>(w)), zoom.px(static_cast<float>(h))));
    ui::note(ui::Role::Text, row.text);
    if (job.sections.empty()) continue;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    if (fonts) {
      ui::paint(list, styles.installed->fonts, at, job, zoom);
    } else {
      list.AddText(at, ui::colour_u32(colour), row.text);
    }
  }
}

}  // namespace grimsell
