// The toast: each new sentence on the message line rises into view at the foot of the plan pane
// (or of the window in the Quote and Work order views), with the buttons that make sense right
// after it. An ordinary toast leaves by itself; a failure stays until dismissed or replaced.
// Repaints are asked for only while it slides in and once for the moment it expires, so an idle
// window with a toast doesn't paint every frame.
#include "grimsell/window/toast.hpp"

#include "grimsell/services/printing.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/wrap.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

constexpr float toast_button_high = 24.0f;   // points
constexpr float toast_words_least = 160.0f;  // points the words keep beside the buttons
constexpr std::size_t toast_rows_shown = 6;  // rows shown before the words scroll

float toast_text_high(std::string_view text, float size, float wrap) {
  if (text.empty()) return 0.0f;
  return ui::wrapped_size(*ImGui::GetFont(), size, text, std::max(wrap, 1.0f)).y;
}

// The rectangle is the pane's when all its corners are finite and it isn't empty.
bool toast_usable(const std::optional<ui::Rect>& r) {
  return r && std::isfinite(r->min.x) && std::isfinite(r->min.y) && std::isfinite(r->size.x) &&
         std::isfinite(r->size.y) && r->size.x > 0.0f && r->size.y > 0.0f;
}

// The tip of the act's button.
void toast_tip(ToastAct act) {
  switch (act.kind) {
  case ToastAct::Kind::Open: hover::tip("Open it in your PDF viewer"); return;
  case ToastAct::Kind::ShowInFolder:
    hover::tip("Open the folder it's in, with the file picked");
    return;
  case ToastAct::Kind::Mark:
    hover::tip("Mark the job handed off, if the work order goes to the installer now");
    return;
  case ToastAct::Kind::Step: {
    const std::string key = ui::shown(ui::typed('z', ui::ctrl));
    if (act.payload == 0) {
      hover::tip_key("Undo that", key);
    } else {
      hover::tip_key("Do it again", "Shift+" + key);
    }
    return;
  }
  case ToastAct::Kind::Dismiss: break;
  }
  hover::tip("Close this message");
}

std::uint8_t mark_payload(const MarkOffer& mark) {
  return static_cast<std::uint8_t>((mark.kind == MarkOffer::Kind::HandedOff ? 1 : 0) |
                                   (mark.on ? 2 : 0));
}

}  // namespace

std::size_t toast_rows(std::string_view text, float size, float wrap) {
  if (text.empty() || size <= 0.0f) return 0;
  return static_cast<std::size_t>(std::lround(toast_text_high(text, size, wrap) / size));
}

float toast_rows_high(std::string_view text, float size, float wrap) {
  const std::size_t rows = toast_rows(text, size, wrap);
  return static_cast<float>(std::min(rows, toast_rows_shown)) * size;
}

ImFont* toast_label_font(const controls::Kit& kit, ToastAct act) {
  if (act.kind == ToastAct::Kind::Dismiss) return ImGui::GetFont();
  return controls::font_of(kit, kit.look.type_ramp.strong).font;
}

float toast_label_w(const controls::Kit& kit, ToastAct act) {
  // Measured as the button lays it out: in its font, at the size the toolkit draws that font.
  ImGui::PushFont(toast_label_font(kit, act));
  const std::string_view label = act.text();
  const float w = ImGui::CalcTextSize(label.data(), label.data() + label.size()).x;
  ImGui::PopFont();
  return w;
}

ui::Response toast_button(const controls::Kit& kit, ToastAct act, float high) {
  const std::string_view label = act.text();
  // Flat on the toast: the words carry the colour, a tint of the toast's ink shows the pointer.
  const ImVec4 ink = ImGui::GetStyleColorVec4(ImGuiCol_Text);
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(ink.x, ink.y, ink.z, ink.w * 0.16f));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(ink.x, ink.y, ink.z, ink.w * 0.28f));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  // The label is centred in the row's height: with the toolkit's margin above and below it, a
  // label in the strong face would stand taller than the row, drawn from the margin down and cut
  // off at the button's foot.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(ImGui::GetStyle().FramePadding.x, 0.0f));
  // What the toast offers stands out from its words; Dismiss, which only closes it, stays plain.
  const bool action = act.kind != ToastAct::Kind::Dismiss;
  if (action) {
    ImGui::PushFont(toast_label_font(kit, act));
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.toast_action));
  }
  // The toolkit's ring would stand outside the button, in a margin of the toast's only a few
  // points deep, which the toast's rounding to whole pixels leaves narrower still at a larger
  // text size: the button draws its own, inside its edges.
  ImGui::PushStyleColor(ImGuiCol_NavHighlight, ImVec4(0, 0, 0, 0));
  // The labels are our own constants, each ending in a terminating zero.
  const bool clicked = ImGui::Button(label.data(), ImVec2(0.0f, high));
  ImGui::PopStyleColor();
  if (action) {
    ImGui::PopStyleColor();
    ImGui::PopFont();
  }
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(3);
  ui::note(ui::Role::Button, label);
  ui::Response r = ui::last_item();
  r.clicked = clicked;
  if (controls::keyed(r.id)) {
    const float ring = kit.zoom.px(static_cast<float>(kit.palette.focus_ring));
    const ImVec2 min{r.rect.min.x, r.rect.min.y};
    controls::ring(*ImGui::GetWindowDrawList(), min, {min.x + r.rect.size.x, min.y + r.rect.size.y},
                   -ring, std::max(ImGui::GetStyle().FrameRounding - ring, 0.0f), ring,
                   ui::colour_u32(kit.palette.accent));
  }
  toast_tip(act);
  return r;
}

void Viewer::toast_ui(ui::Window& window, const app::theme::Palette& palette,
                      const std::optional<ui::Rect>& pane) {
  // In the Seams view L turns the carpet, so the locked-room hint names the menu instead.
  if (message) *message = toasts::seams_words(*message, seams_view());
  if (!message) {
    toast.reset();
    message_failed = false;
    mark_offer.reset();
    undo_offer = UndoOffer::Nothing;
    last_pdf.reset();
    return;
  }
  const double now = ImGui::GetTime();
  const std::size_t undos = editor ? editor->undo_steps.size() : 0;
  const std::size_t redos = editor ? editor->redo_steps.size() : 0;
  std::string words = toasts::shown_words(*message);
  const bool same =
      toast && toast->text == words && !mark_offer && undo_offer == UndoOffer::Nothing && !last_pdf;
  if (!same) {
    Toast made;
    made.text = std::move(words);
    made.failed = std::exchange(message_failed, false);
    made.mark = std::exchange(mark_offer, std::nullopt);
    if (undo_offer != UndoOffer::Nothing) made.step = undo_offer;
    undo_offer = UndoOffer::Nothing;
    made.file = std::exchange(last_pdf, std::nullopt);
    made.undo_len = undos;
    made.redo_len = redos;
    made.shown_at = now;
    toast = std::move(made);
  }
  Toast& shown = *toast;
  // A later change makes Undo or Redo no longer mean the step the message told of.
  if (shown.undo_len != undos || shown.redo_len != redos) shown.step.reset();
  if (const std::optional<double> life = toasts::life(shown)) {
    const double left = shown.shown_at + *life - now;
    if (left <= 0.0) {
      message.reset();
      toast.reset();
      return;
    }
    window.repaint_after(left);
  }

  const ui::Zoom zoom = window.zoom();
  const controls::Kit kit{look, palette, zoom, installed};
  const float ring = shown.failed ? static_cast<float>(palette.stroke_rule) : 0.0f;
  const app::theme::Rgba fill = shown.failed ? palette.warn_bg : palette.toast_bg;
  const app::theme::Rgba ink = shown.failed ? palette.warn_ink : palette.toast_ink;
  const float t =
      static_cast<float>(std::clamp((now - shown.shown_at) / toasts::slide_in, 0.0, 1.0));
  if (t < 1.0f) window.repaint_after(0.0);

  // The room in points: the pane, else the window's content.
  ui::Rect room;
  if (toast_usable(pane)) {
    room = *pane;
  } else {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    room = {{vp->WorkPos.x, vp->WorkPos.y}, {vp->WorkSize.x, vp->WorkSize.y}};
  }
  const auto points = [zoom](const ui::Rect& r) {
    return ui::Rect{{zoom.pt(r.min.x), zoom.pt(r.min.y)}, {zoom.pt(r.size.x), zoom.pt(r.size.y)}};
  };
  room = points(room);
  // The scale bar and the legend the plan pane painted this frame; the Quote and Work order views
  // paint neither, whatever the last plan frame left in their slots.
  std::optional<ui::Rect> bar, key;
  if (toast_usable(pane)) {
    if (scale_bar)
      bar = points({{scale_bar->min_x, scale_bar->min_y},
                    {scale_bar->max_x - scale_bar->min_x, scale_bar->max_y - scale_bar->min_y}});
    if (legend_box) key = points(*legend_box);
  }
  const toasts::Place place =
      toasts::place(room, {look.space_2, look.space_4}, ring, shown.file.has_value(), bar, key);

  std::vector<ToastAct> acts;
  if (shown.file) {
    acts.push_back({ToastAct::Kind::Open, 0});
    acts.push_back({ToastAct::Kind::ShowInFolder, 0});
  }
  if (shown.mark) acts.push_back({ToastAct::Kind::Mark, mark_payload(*shown.mark)});
  if (shown.step) acts.push_back({ToastAct::Kind::Step, static_cast<std::uint8_t>(*shown.step)});
  if (shown.failed) acts.push_back({ToastAct::Kind::Dismiss, 0});

  const app::theme::Font& small_style = look.type_ramp.small;
  const float small = small_style.size > 0.0f
                          ? ui::toolkit_size(small_style.family, zoom.px(small_style.size))
                          : ImGui::GetFontSize();
  const float avail = zoom.px(place.avail);
  const float widest = std::min(avail, zoom.px(place.widest));
  const std::size_t rows = toast_rows(shown.text, small, widest);
  const bool takes_pointer = !acts.empty() || rows > toast_rows_shown;

  ImGui::SetNextWindowPos(
      ImVec2(zoom.px(place.centre_x), zoom.px(place.bottom + (1.0f - t) * toasts::rise)),
      ImGuiCond_Always, ImVec2(0.5f, 1.0f));
  const float m = std::clamp(std::round(ring - 1.0f), 0.0f, 8.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(zoom.px(14.0f - m), zoom.px(6.0f - m)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, zoom.px(ui::corner(look.radius_card)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, zoom.px(ring));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                      ImVec2(zoom.px(look.space_3), zoom.px(look.space_1)));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::colour(fill));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(palette.warn_ring));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(ink));
  // The keyboard never jumps into the toast as it appears; Tab brings it to the buttons from the
  // views whose controls Tab goes through, and the arrows and Enter then work them.
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                           ImGuiWindowFlags_NoNavFocus | ImGuiWindowFlags_AlwaysAutoResize;
  if (!takes_pointer) flags |= ImGuiWindowFlags_NoInputs;
  ImGui::Begin("toast", nullptr, flags);
  {
    // A hard shadow straight down, seen only under the toast's foot.
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const float drop = zoom.px(std::min(static_cast<float>(palette.stroke_rule), 127.0f));
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PushClipRect(ImVec2(at.x, at.y + size.y), ImVec2(at.x + size.x, at.y + size.y + drop),
                      false);
    list.AddRectFilled(ImVec2(at.x, at.y + drop), ImVec2(at.x + size.x, at.y + size.y + drop),
                       ui::colour_u32(palette.border), zoom.px(ui::corner(look.radius_card)));
    list.PopClipRect();
  }
  const ImGuiStyle& style = ImGui::GetStyle();
  const float gap = zoom.px(look.space_3);
  const float high = zoom.px(toast_button_high);
  float buttons_w = 0.0f;
  for (const ToastAct& act : acts)
    buttons_w += toast_label_w(kit, act) + 2.0f * style.FramePadding.x + gap;
  const float beside = std::min(avail - buttons_w, zoom.px(place.widest));
  const bool stacked = !acts.empty() && beside < zoom.px(toast_words_least);
  const float words_w = stacked ? widest : beside;

  // The words in the small style; seven rows or more scroll within six.
  const float start_x = ImGui::GetCursorPosX();
  const float row_y = ImGui::GetCursorPosY();
  const float base = ImGui::GetFontSize();
  const std::size_t word_rows = toast_rows(shown.text, small, words_w);
  const float words_high = toast_rows_high(shown.text, small, words_w);
  if (!stacked && words_high < high)
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + (high - words_high) / 2.0f);
  ImGui::BeginGroup();
  ImGui::SetWindowFontScale(base > 0.0f ? small / base : 1.0f);
  if (word_rows > toast_rows_shown) {
    const float bar = style.ScrollbarSize;
    const std::string id = fmt::format("toast words {}", shown.shown_at);
    ImGui::BeginChild(id.c_str(),
                      ImVec2(words_w, toast_rows_high(shown.text, small, words_w - bar)));
    ImGui::PushTextWrapPos(0.0f);
    ui::text(shown.text, false);
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
  } else {
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + words_w);
    ui::text(shown.text, false);
    ImGui::PopTextWrapPos();
  }
  ImGui::SetWindowFontScale(1.0f);
  ImGui::EndGroup();
  const float text_w = ImGui::GetItemRectSize().x;

  std::optional<ToastAct> pressed;
  if (!acts.empty()) {
    if (stacked) {
      float row_w = -gap;
      for (const ToastAct& act : acts)
        row_w += toast_label_w(kit, act) + 2.0f * style.FramePadding.x + gap;
      ImGui::SetCursorPosX(start_x + std::max(text_w - row_w, 0.0f));
    } else {
      ImGui::SameLine(0.0f, gap);
      ImGui::SetCursorPosY(row_y + std::max(words_high - high, 0.0f) / 2.0f);
    }
    bool first = true;
    for (const ToastAct& act : acts) {
      if (!first) ImGui::SameLine(0.0f, gap);
      first = false;
      const ui::Response r = toast_button(kit, act, high);
      // Taken on the press: the toast may change under the pointer before the button is let go.
      if (r.hovered && r.enabled && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) pressed = act;
      // Or pressed from the keyboard while it holds the ring (a click's own release is not one).
      if (r.clicked && ui::keyboard_shown() && ui::keyboard_item() == r.id) pressed = act;
    }
  }
  ImGui::End();
  ImGui::PopStyleColor(3);
  ImGui::PopStyleVar(4);
  if (!pressed) return;

  switch (pressed->kind) {
  case ToastAct::Kind::Open:
    if (launch::Opened opened = launch::used().open(*shown.file); !opened) {
      fail(fmt::format("The PDF didn't open ({}).", opened.error()));
    } else {
      opening.emplace_back(*std::move(opened), "The PDF didn't open (no PDF viewer opened it).");
    }
    return;
  case ToastAct::Kind::ShowInFolder:
    if (launch::Opened opened = launch::used().show_in_folder(*shown.file); !opened) {
      fail(toasts::folder_failure(*shown.file, opened.error()));
    } else {
      opening.emplace_back(*std::move(opened),
                           toasts::folder_failure(*shown.file, "no file manager opened it"));
    }
    return;
  case ToastAct::Kind::Mark: {
    const MarkOffer offer = *shown.mark;
    toast.reset();
    mark(offer.kind, offer.on);
    return;
  }
  case ToastAct::Kind::Step:
    if (pressed->payload == 0) {
      undo();
    } else {
      redo();
    }
    return;
  case ToastAct::Kind::Dismiss: break;
  }
  message.reset();
  toast.reset();
}

}  // namespace grimsell
