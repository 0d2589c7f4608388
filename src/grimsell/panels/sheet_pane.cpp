// The measure-sheet pane: the photo of the paper the measurer filled in, beside the plan, fitted,
// zoomed with the wheel (X11 has no pinch), panned by a drag, and turned a quarter at a time
// while no measured numbers are typed in.
#include "grimsell/panels/sheet_pane.hpp"

#include "grimsell/canvas/camera.hpp"
#include "grimsell/panels/sheet_rules.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/note_at.hpp"
#include "grimsell/ui/pointer.hpp"

#include "job/job.hpp"

#include <imgui.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>

namespace grimsell {

namespace sheetpane {

namespace {
constexpr const char* sheet_pane_collapsed = "sheet collapsed";
}  // namespace

Sheet Sheet::new_(Uploads uploads, std::optional<std::filesystem::path> path, job::Turn turn) {
  Sheet sheet;
  sheet.uploads = std::move(uploads);
  sheet.path = std::move(path);
  sheet.turn = turn;
  sheet.collapsed = ui::memory().get_or(sheet_pane_collapsed, false);
  reload(sheet);
  return sheet;
}

namespace {

void drop_arriving(Sheet& sheet) { photo_tiles::drop(sheet.arriving, sheet.loads.get()); }

// The pane without a photo: `why` is the sentence it holds instead.
void no_photo(Sheet& sheet, std::string why) {
  drop_arriving(sheet);
  if (sheet.loads) sheet.loads->cancel();
  if (sheet.photo) give_up(*sheet.photo);
  sheet.photo = std::unexpected(std::move(why));
  sheet.loading = false;
  sheet.show_loaded = false;
}

}  // namespace

void reload(Sheet& sheet) {
  drop_arriving(sheet);
  if (!sheet.path) return no_photo(sheet, std::string(no_sheet_words));
  // No graphics context, no texture: nothing is decoded for nothing.
  const std::uint32_t largest = sheet.uploads.largest ? sheet.uploads.largest() : 0;
  if (largest == 0 || !sheet.uploads.make) return no_photo(sheet, unread_words(sheet.path));
  if (!sheet.loads || sheet.loads->runs() != sheet.uploads.runs)
    sheet.loads = std::make_unique<app::photo_map::Loads>(sheet.uploads.runs);
  if (!sheet.photo) sheet.photo = std::unexpected(std::string(loading_words));
  sheet.loading = true;
  sheet.loads->start([path = sheet.path->string(), quarters = sheet.turn.quarters,
                      side = tile_side(largest)](std::stop_token stop) {
    return app::photo_map::load_tiles(path, quarters, app::photo_map::most_shown_side, side, stop);
  });
  if (sheet.uploads.runs == app::photo_map::Loads::Runs::AtOnce)
    while (settle(sheet)) {}
}

bool settle(Sheet& sheet) {
  switch (photo_tiles::settle(sheet.uploads, sheet.loads.get(), sheet.arriving, "photo")) {
  case photo_tiles::Settled::Idle: return false;
  case photo_tiles::Settled::Making: return true;
  case photo_tiles::Settled::Failed: no_photo(sheet, unread_words(sheet.path)); return false;
  case photo_tiles::Settled::Whole: break;
  }
  photo_tiles::Arriving& a = *sheet.arriving;
  if (sheet.photo) give_up(*sheet.photo);
  sheet.photo = Photo{std::move(a.made), a.tiled.pieces.width, a.tiled.pieces.height, a.tiled.map};
  ++sheet.shown;
  sheet.arriving.reset();
  sheet.loading = false;
  sheet.camera = Camera{};
  sheet.fitted = false;
  sheet.fitted_area.reset();
  sheet.press = Press{};
  if (std::exchange(sheet.show_loaded, false) && sheet.collapsed) set_collapsed(sheet, false);
  return false;
}

void let_go(Sheet& sheet) {
  drop_arriving(sheet);
  if (sheet.loads) sheet.loads->cancel();
  if (sheet.photo) give_up(*sheet.photo);
}

void set_collapsed(Sheet& sheet, bool collapsed) {
  sheet.collapsed = collapsed;
  ui::memory().set(sheet_pane_collapsed, collapsed);
}

namespace {

// The frame's pointer as the press reads it, in points.
PressIn sheet_pane_press_in(ui::Zoom zoom, bool over) {
  const ImGuiIO& io = ImGui::GetIO();
  PressIn in;
  in.went_down = io.MouseClicked[ImGuiMouseButton_Left];
  in.down = io.MouseDown[ImGuiMouseButton_Left];
  in.over = over;
  if (ImGui::IsMousePosValid(&io.MousePos))
    in.pointer = ui::Vec{zoom.pt(io.MousePos.x), zoom.pt(io.MousePos.y)};
  if (ImGui::IsMousePosValid(&io.MousePos) && ImGui::IsMousePosValid(&io.MousePosPrev))
    in.moved = {zoom.pt(io.MouseDelta.x), zoom.pt(io.MouseDelta.y)};
  return in;
}

// The boxes of `numbers` on the photo's texture, in texture pixels.
std::vector<ui::Rect> sheet_pane_lit_rects(const job::Job& job, std::span<const LitNumber> numbers,
                                           const Sheet& sheet) {
  std::vector<ui::Rect> out;
  if (!sheet.photo) return out;
  for (const LitBox& box : lit_boxes(job, numbers))
    if (const std::optional<ui::Rect> on = box_on_texture(box.box, sheet.photo->map))
      out.push_back(*on);
  return out;
}

}  // namespace

// Whether the photo is panned and by how much this frame (toolkit pixels), whether a press ended
// as a click, and where to zoom about.
Panned press_and_pan(ui::Zoom zoom, bool over, Press& press) {
  Panned out = press_step(press, sheet_pane_press_in(zoom, over));
  if (out.pan) out.pan = ui::Vec{zoom.px(out.pan->x), zoom.px(out.pan->y)};
  if (out.pointer) out.pointer = ui::Vec{zoom.px(out.pointer->x), zoom.px(out.pointer->y)};
  return out;
}

bool sheet_side(const controls::Kit& kit, const ui::Rect& pane, const SideSeen& seen,
                Sheet& sheet) {
  const app::theme::Look& lk = kit.look;
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float right = pane.min.x + pane.size.x;
  const float bottom = pane.min.y + pane.size.y;

  // 1. The header band and the rule along its bottom.
  const float band = z.px(34.0f);
  const float rule = static_cast<float>(p.stroke_rule);
  list.AddRectFilled({pane.min.x, pane.min.y}, {right, pane.min.y + band},
                     ui::colour_u32(p.subtle));
  const float rule_y = pane.min.y + band - z.px(rule) / 2.0f;
  list.AddLine({pane.min.x, rule_y}, {right, rule_y}, ui::colour_u32(p.border), z.px(rule));

  // 2. Fit and Turn sheet, right to left, centred in the band above the rule.
  const controls::KitFont body = controls::font_of(kit, lk.type_ramp.body);
  const float high = std::max(34.0f - rule - 2.0f * lk.space_1, 1.0f);
  const float top = pane.min.y + (band - z.px(rule) - z.px(high)) / 2.0f;
  const controls::SegStyle style{&lk.type_ramp.body, lk.stroke_control, p.field_border};
  const std::optional<std::string_view> turn_off =
      sheetpane::turn_off(sheet.loaded(), seen.job != nullptr, seen.job && seen.can_turn);
  const float turn_w = z.pt(controls::text_w(body, "Turn sheet")) + 28.0f;
  const float fit_w = z.pt(controls::text_w(body, "Fit")) + 28.0f;
  const float turn_x = right - z.px(lk.space_2) - z.px(turn_w);
  const float fit_x = turn_x - z.px(lk.space_2) - z.px(fit_w);
  const std::array<controls::Seg, 1> fit_seg{
      controls::Seg{.label = "Fit",
                    .name = "Fit",
                    .tip = "Fit the whole measure sheet in its panel",
                    .off_reason = {},
                    .enabled = true}};
  const std::array<controls::Seg, 1> turn_seg{
      controls::Seg{.label = "Turn sheet",
                    .name = "Turn sheet",
                    .tip = "Turn the measure sheet a quarter, so its numbers read upright",
                    .off_reason = turn_off.value_or(std::string_view{}),
                    .enabled = !turn_off}};
  ImGui::SetCursorScreenPos({fit_x, top});
  const bool fit_clicked =
      controls::segmented_in(kit, fit_seg, std::nullopt, fit_w, high, style).has_value();
  ImGui::SetCursorScreenPos({turn_x, top});
  const bool turn_clicked =
      controls::segmented_in(kit, turn_seg, std::nullopt, turn_w, high, style).has_value();

  // 3. The title, left out when it would run into Fit.
  const std::string_view title = "Measure sheet";
  const float title_x = pane.min.x + z.px(lk.space_3);
  if (title_x + controls::text_w(body, title) + z.px(lk.space_2) <= fit_x) {
    list.AddText(body.font, body.size,
                 {title_x, pane.min.y + (band - z.px(rule) - body.size) / 2.0f},
                 ui::colour_u32(p.ink), title.data(), title.data() + title.size());
  }

  // 4. The image area, which takes clicks and drags.
  const float inset = z.px(lk.space_2);
  const ui::Rect area{{pane.min.x + inset, pane.min.y + band + inset},
                      {std::max(pane.size.x - 2.0f * inset, 0.0f),
                       std::max(bottom - (pane.min.y + band + inset) - inset, 0.0f)}};
  bool over = false;
  if (area.size.x >= 1.0f && area.size.y >= 1.0f) {
    ImGui::SetCursorScreenPos({area.min.x, area.min.y});
    ImGui::InvisibleButton("measure sheet", {area.size.x, area.size.y});
    over = ImGui::IsItemHovered();
  }

  if (sheet.loaded()) {
    const Photo& photo = *sheet.photo;
    // 5. Fit again when asked, or when the area changed its size.
    if (!sheet.fitted || !sheet.fitted_area || sheet.fitted_area->size.x != area.size.x ||
        sheet.fitted_area->size.y != area.size.y) {
      if (const auto fit = fit_of(area.size, photo.width, photo.height)) {
        sheet.camera = Camera{};
        sheet.camera.scale = fit->scale;
        sheet.camera.offset = fit->offset;
        sheet.fitted = true;
        sheet.fitted_area = area;
      }
    }
    // An issue shown on the photo: its numbers centred, close up, once the pane knows its area.
    if (!sheet.zoom_asked.empty() && sheet.fitted && seen.job) {
      const std::vector<LitNumber> asked = std::exchange(sheet.zoom_asked, {});
      const std::vector<ui::Rect> boxes = sheet_pane_lit_rects(*seen.job, asked, sheet);
      const Fit whole = fit_of(area.size, photo.width, photo.height).value_or(Fit{});
      if (const auto zoom = zoom_to(boxes, area.size, whole)) {
        sheet.camera.scale = zoom->scale;
        sheet.camera.offset = zoom->offset;
      }
    }
    // 6. Zoom about the pointer and pan.
    const Panned panned = press_and_pan(z, over, sheet.press);
    if (sheet.fitted)
      steer(sheet.camera,
            steering_of(ui::scrolls().all(), over, panned.pointer, area.min, panned.pan));
    // 7. The photo over a line of shadow, clipped to the area.
    const Camera& c = sheet.camera;
    const ImVec2 at{area.min.x + c.offset.x, area.min.y + c.offset.y};
    const ImVec2 size{static_cast<float>(photo.width) * c.scale,
                      static_cast<float>(photo.height) * c.scale};
    if (sheet.fitted && std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(size.x) &&
        std::isfinite(size.y)) {
      list.PushClipRect({area.min.x, area.min.y},
                        {area.min.x + area.size.x, area.min.y + area.size.y}, true);
      list.AddRectFilled({at.x, at.y + z.px(rule)}, {at.x + size.x, at.y + size.y + z.px(rule)},
                         ui::colour_u32(p.border));
      // Each tile's edges from the same sums as its neighbours', so that they meet exactly.
      // Tiles wholly outside the area are left out: zoomed in, most are.
      for (const PhotoTile& tile : photo.tiles) {
        const auto edge = [&c](float from, std::uint32_t pixels) {
          return from + static_cast<float>(pixels) * c.scale;
        };
        const ImVec2 min{edge(at.x, tile.x), edge(at.y, tile.y)};
        const ImVec2 max{edge(at.x, tile.x + tile.texture.width),
                         edge(at.y, tile.y + tile.texture.height)};
        if (max.x < area.min.x || max.y < area.min.y || min.x > area.min.x + area.size.x ||
            min.y > area.min.y + area.size.y)
          continue;
        list.AddImage(reinterpret_cast<ImTextureID>(tile.texture.id), min, max);
      }
      // The numbers the issue row under the pointer lights. The photo is paper in either theme:
      // the dark theme's faint hover would not show on it.
      if (seen.job && !seen.lit.empty()) {
        const std::vector<LitBox> lit = lit_boxes(*seen.job, seen.lit);
        for (const LitBox& box : lit) {
          const std::optional<ui::Rect> on = box_on_texture(box.box, sheet.photo->map);
          if (!on) continue;
          const ImVec2 min{at.x + on->min.x * c.scale, at.y + on->min.y * c.scale};
          const ImVec2 max{min.x + on->size.x * c.scale, min.y + on->size.y * c.scale};
          list.AddRectFilled(min, max, ui::colour_u32(lk.light.hover));
          ui::note_at(ui::Role::Box, fmt::format("Lit on the photo: {}", box.id),
                      ui::Rect{{min.x, min.y}, {max.x - min.x, max.y - min.y}});
        }
      }
      list.PopClipRect();
    }
  }

  // The header's clicks, carried out once the pane is drawn.
  if (fit_clicked) sheet.fitted = false;
  return turn_clicked;
}

}  // namespace sheetpane

}  // namespace grimsell
