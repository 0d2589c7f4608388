// One view tab: its width and its drawing, its mark after its label and its tip.
#include "app/progress.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/window/view_tabs.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include <fmt/core.h>

namespace grimsell::chrome {

namespace {

// Measures one view tab and draws it by immediate mode. The row's layout and the drawing both take
// their width from the same function, so the step to the next tab matches what was painted. The
// caller first puts the cursor at the tab's top left corner; an invisible button there takes the
// input, and the fill, edges, label and mark are then painted over it. Nothing here switches the
// view: the response goes back to the row, which acts on a click after drawing everything.
constexpr std::string_view view_tab_no_carpet =
    "This job has no carpet. Turn on Carpet on this job, in the panel at the right, first.";

std::string_view view_tab_label(shared::Tab tab) {
  switch (tab) {
  case shared::Tab::Plan: return "Plan";
  case shared::Tab::Seams: return "Seams";
  case shared::Tab::Cuts: return "Cuts";
  case shared::Tab::Quote: return "Quote";
  case shared::Tab::WorkOrder: return "Work order";
  }
  // Reached only by a value outside the five cases, so the label is never empty.
  return "Plan";
}

}  // namespace

// The result is in points, so the measured pixels go through `pt` first. `side` counts twice: a
// 40-point label with a 20-point mark and a side of 10 needs 80. With a side of 0 it gives the
// bare width that the row fit starts from.
float tab_w(const controls::Kit& kit, shared::Tab tab, const TabMark& mark, float side) {
  const float label = kit.zoom.pt(
      controls::text_w(controls::font_of(kit, kit.look.type_ramp.body), view_tab_label(tab)));
  return label + mark_w(mark) + 2.0f * side;
}

ui::Response view_tab(const controls::Kit& kit, shared::Tab tab, bool selected, float side,
                      bool next_selected, bool enabled, const TabMark& mark,
                      const app::progress::Facts& facts) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const std::string_view label = view_tab_label(tab);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = z.px(tab_w(kit, tab, mark, side));
  const float h = z.px(34.0f);
  // Every tab's button is called "tab", so the pushed enum value is what keeps their ids apart.
  ImGui::PushID(static_cast<int>(tab));
  ImGui::BeginDisabled(!enabled);
  // ImGui asserts on an invisible button of zero size, hence the floor of one pixel.
  const bool pressed = ImGui::InvisibleButton("tab", {std::max(w, 1.0f), h});
  ImGui::EndDisabled();
  ImGui::PopID();
  ui::Response r = ui::last_item();
  r.enabled = enabled;
  r.clicked = pressed && enabled;
  // ImGui reports a disabled item as not hovered unless this flag is given. It asks about the last
  // item, so no other item may come between the button and this call.
  r.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
  ui::note(ui::Role::Tab, label, selected);
  // Seams and Cuts say what they show; the others where the job stands.
  const std::string words = tab == shared::Tab::Seams || tab == shared::Tab::Cuts
                                ? shared::tab_says(tab)
                                : window::hover_of(tab == shared::Tab::Plan    ? 0
                                                   : tab == shared::Tab::Quote ? 1
                                                                               : 2,
                                                   facts);
  r.tip_or(words, view_tab_no_carpet);

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float rule = z.px(static_cast<float>(p.stroke_rule));
  if (selected) {
    // The row draws its bottom rule before the tabs, so this fill, one rule taller than the tab,
    // paints over it and the selected tab opens into the view below.
    list.AddRectFilled(at, {at.x + w, at.y + h + rule}, ui::colour_u32(p.plan));
    list.AddLine({at.x + rule / 2, at.y}, {at.x + rule / 2, at.y + h}, ui::colour_u32(p.border),
                 rule);
    list.AddLine({at.x + w - rule / 2, at.y}, {at.x + w - rule / 2, at.y + h},
                 ui::colour_u32(p.border), rule);
  } else if (!next_selected) {
    // The divider stops 8 points short of each end, 18 of the 34 points. It is left out before a
    // selected tab, which draws its own left edge.
    list.AddLine({at.x + w - rule / 2, at.y + z.px(8.0f)},
                 {at.x + w - rule / 2, at.y + h - z.px(8.0f)}, ui::colour_u32(p.row_border), rule);
  }
  app::theme::Rgba ink = selected || r.hovered ? p.ink : p.muted;
  // Comes after the hover choice, so a disabled tab doesn't light up under the pointer.
  if (!enabled)
    ink = {static_cast<std::uint8_t>(p.muted.r / 2), static_cast<std::uint8_t>(p.muted.g / 2),
           static_cast<std::uint8_t>(p.muted.b / 2), static_cast<std::uint8_t>(p.muted.a / 2)};
  // Reached by Tab from the view under it, the tab shows the ring inside its edges: the row is
  // no taller than the tabs.
  if (controls::keyed(r.id)) {
    const float ring = z.px(static_cast<float>(p.focus_ring));
    controls::ring(list, at, {at.x + w, at.y + h}, -ring, z.px(std::round(kit.look.radius_sm)),
                   ring, ui::colour_u32(p.accent));
  }
  const auto body = controls::font_of(kit, kit.look.type_ramp.body);
  // Already in pixels, unlike the label width in `tab_w`, so it is added below without `px`.
  const float label_w = controls::text_w(body, label);
  const float cy = at.y + h / 2.0f;
  list.AddText(body.font, body.size, {at.x + z.px(side), cy - body.size / 2.0f},
               ui::colour_u32(ink), label.data(), label.data() + label.size());
  // The 6-point gap and the mark must fit in what `mark_w` adds to the tab's width, or the mark
  // runs into the side space.
  const float x0 = at.x + z.px(side) + label_w + z.px(6.0f);
  if (mark.kind == TabMark::Kind::Tick) {
    // The offsets centre the tick in a 12-point box: x runs from 0.857 to 11.143 points, y from
    // 3.857 above the middle to 3.857 below.
    const ImVec2 tick[] = {{x0 + z.px(6.0f - 5.143f), cy + z.px(0.429f)},
                           {x0 + z.px(6.0f - 1.714f), cy + z.px(3.857f)},
                           {x0 + z.px(6.0f + 5.143f), cy - z.px(3.857f)}};
    list.AddPolyline(tick, 3, ui::colour_u32(p.ok_ink), ImDrawFlags_None, z.px(2.0f));
  } else if (mark.kind == TabMark::Kind::Count) {
    const std::string n = fmt::format("{}", mark.count);
    const auto small = controls::font_of(kit, kit.look.type_ramp.tick);
    const float text_w = controls::text_w(small, n);
    // `pill_w` works in points, so the text's pixels are converted on the way in and the result on
    // the way out.
    const float pill = z.px(pill_w(z.pt(text_w)));
    const ImVec2 a{x0, cy - z.px(9.0f)};
    const ImVec2 b{x0 + pill, cy + z.px(9.0f)};
    const float round = z.px(std::round(kit.look.radius_sm));
    app::theme::Rgba number = p.warn_ink;
    if (p.dark) {
      list.AddRectFilled(a, b, ui::colour_u32(p.warn_ink), round);
      number = p.on_accent;
    } else {
      const float edge = z.px(static_cast<float>(p.stroke_control));
      list.AddRectFilled(a, b, ui::colour_u32(p.panel), round);
      // A stroke is centred on its path; half an edge inward keeps it within the pill.
      list.AddRect({a.x + edge / 2, a.y + edge / 2}, {b.x - edge / 2, b.y - edge / 2},
                   ui::colour_u32(p.warn_ink), round, ImDrawFlags_None, edge);
    }
    list.AddText(small.font, small.size, {x0 + (pill - text_w) / 2.0f, cy - small.size / 2.0f},
                 ui::colour_u32(number), n.data(), n.data() + n.size());
  }
  return r;
}

}  // namespace grimsell::chrome
