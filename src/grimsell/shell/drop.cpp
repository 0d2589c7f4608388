// The drop cover. GLFW 3.3 reports no files hovering, so in the program the cover never shows;
// it is whole all the same, fed by whatever the window layer reports as dragged.
#include "grimsell/shell/drop.hpp"

#include "app/listing.hpp"
#include "app/paths.hpp"
#include "app/sheet.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/wrap.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

namespace grimsell::shell {

namespace drop {

// Says in one sentence what letting go of the dragged files would do, and paints it over the whole
// window. Shell::drop_cover runs in a frame, passes label what is dragged and what is on screen,
// then draws a faded page colour, a dashed border and the words in a box. Here pictures without a
// job file are settled first, by the open form or the shown job; everything else, a picture with
// neither of those included, is worded from on_drop's answer. Entries without a path are skipped,
// and if none has one the words are just "Drop to open".
std::string label(const std::vector<std::optional<std::filesystem::path>>& dragged, Place place) {
  std::vector<std::filesystem::path> paths;
  for (const auto& p : dragged)
    if (p) paths.push_back(*p);
  const bool picture = std::any_of(paths.begin(), paths.end(),
                                   [](const auto& p) { return app::jobs::is_image_name(p); });
  const bool job = std::any_of(paths.begin(), paths.end(), [](const auto& p) {
    return app::jobs::Dropped::of(p).kind == app::jobs::Dropped::Kind::Job;
  });
  if (picture && !job) {
    // An open form comes before the logo place: with both, the picture is announced as the measure
    // sheet.
    if (!place.form_open && place.job_shown && place.logo_place)
      return "Drop to make it the shop's logo";
    if (place.form_open || place.job_shown) return "Drop to make it this job's measure sheet";
  }
  const auto [opens, note] = app::jobs::on_drop(paths);
  if (opens) return fmt::format("Drop to open {}", app::paths::name_of(*opens));
  if (paths.empty()) return "Drop to open";
  return note.value_or("Drop a job file (.json) here to open it.");
}

}  // namespace drop

namespace {

// A palette colour faded: the palette keeps colours premultiplied, so each of the four channels
// is scaled alike and rounded.
app::theme::Rgba faded(app::theme::Rgba c, float keep) {
  auto scale = [keep](std::uint8_t v) {
    // Adding a half before floor rounds to nearest: 255 at 0.92 is 234.6 and becomes 235. The
    // clamp keeps the value within a byte before the cast.
    return static_cast<std::uint8_t>(std::clamp(std::floor(v * keep + 0.5f), 0.0f, 255.0f));
  };
  return {scale(c.r), scale(c.g), scale(c.b), scale(c.a)};
}

// A dashed stroke along a closed path.
void dashed(ImDrawList& list, const std::vector<ImVec2>& corners, ImU32 colour, float width,
            float dash, float gap) {
  // Carried from edge to edge, so the pattern runs on around corners. With dash 8 and gap 6, an
  // edge of 20 draws 0 to 8 and 14 to 20, and the next edge starts with the 2 left of that dash.
  float phase = 0.0f;  // how far into the current dash-and-gap run
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const ImVec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // Two equal corners would otherwise divide by zero below.
    if (length <= 0.0f) continue;
    const ImVec2 along{(b.x - a.x) / length, (b.y - a.y) / length};
    float at = 0.0f;
    while (at < length) {
      const bool on = phase < dash;
      // Stops at the end of the edge or of the current dash or gap, whichever is nearer. Dash and
      // gap must not both be zero, or the step stays 0 and the loop never ends.
      const float step = std::min(length - at, on ? dash - phase : dash + gap - phase);
      if (on)
        list.AddLine({a.x + along.x * at, a.y + along.y * at},
                     {a.x + along.x * (at + step), a.y + along.y * (at + step)}, colour, width);
      at += step;
      phase += step;
      if (phase >= dash + gap) phase = 0.0f;
    }
  }
}

}  // namespace

void Shell::drop_cover() {
  const auto& dragged = window_->frame().dragged;
  if (dragged.empty()) return;
  const bool job_shown = screen == Screen::Job && viewer;
  // logo_place is asked only when job_shown holds, which also means that viewer is set.
  const std::string text =
      drop::label(dragged, {form.has_value(), job_shown, job_shown && viewer->logo_place()});

  const app::theme::Palette& palette = ui::shown_palette(look, installed);
  const ui::Zoom zoom = installed.zoom;
  const ImGuiViewport* view = ImGui::GetMainViewport();
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  // Each way out below has to pop this clip rectangle again, the early return without a font
  // included.
  list.PushClipRect(view->Pos, {view->Pos.x + view->Size.x, view->Pos.y + view->Size.y});
  list.AddRectFilled(view->Pos, {view->Pos.x + view->Size.x, view->Pos.y + view->Size.y},
                     ui::colour_u32(faded(palette.page, 0.92f)));
  const float inset = zoom.px(24.0f);
  const ImVec2 lo{view->Pos.x + inset, view->Pos.y + inset};
  const ImVec2 hi{view->Pos.x + view->Size.x - inset, view->Pos.y + view->Size.y - inset};
  dashed(list, {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, ui::colour_u32(palette.accent), zoom.px(2.0f),
         zoom.px(8.0f), zoom.px(6.0f));

  const app::theme::Font& style = look.type_ramp.title;
  const ui::Baked& baked = installed.fonts.nearest(style.family, style.size);
  if (!baked.font) {
    list.PopClipRect();
    return;
  }
  const float size = ui::toolkit_size(style.family, zoom.px(style.size));
  // Leaves 48 on each side inside the border; unscaled, a window 800 wide gives 752 - 96 = 656.
  // The floor of 120 keeps the width positive in a tiny window.
  const float wrap = std::max(hi.x - lo.x - zoom.px(96.0f), zoom.px(120.0f));
  // Measured with the same font, size and wrap as the drawing below, so the box fits the lines.
  const ImVec2 extent = ui::wrapped_size(*baked.font, size, text, wrap);
  const ImVec2 at{(lo.x + hi.x - extent.x) / 2.0f, (lo.y + hi.y - extent.y) / 2.0f};
  // Drawn before the words, since later shapes in a draw list cover earlier ones.
  list.AddRectFilled({at.x - zoom.px(20.0f), at.y - zoom.px(12.0f)},
                     {at.x + extent.x + zoom.px(20.0f), at.y + extent.y + zoom.px(12.0f)},
                     ui::colour_u32(palette.page), zoom.px(8.0f));
  ui::add_wrapped(list, *baked.font, size, at, ui::colour_u32(palette.ink), text, wrap);
  list.PopClipRect();
}

}  // namespace grimsell::shell
