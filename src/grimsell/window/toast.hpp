// What drawing the toast needs: how many rows its words take and how high its first rows are, at
// the small text's size, and one of its buttons with its tip. The toast itself is drawn by
// `Viewer::toast_ui` (toast.cpp); its life and place are toast_fit.hpp's.
#pragma once

#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/toast_fit.hpp"

#include <cstddef>
#include <string_view>

namespace grimsell {

// The rows the text takes in the toolkit's font at `size` pixels, wrapped at `wrap` pixels.
std::size_t toast_rows(std::string_view text, float size, float wrap);
// The height of the text's first rows, at most six, laid out as `toast_rows` lays it out.
float toast_rows_high(std::string_view text, float size, float wrap);

// The font a button's label is drawn in: the look's `strong` style for what the toast offers,
// the current font for Dismiss; and the label's width in it (pixels), as the button lays it out.
ImFont* toast_label_font(const controls::Kit& kit, ToastAct act);
float toast_label_w(const controls::Kit& kit, ToastAct act);

// The button of the act, `high` pixels tall, with its tip: its label in the `strong` style and
// the `toast-action` colour, Dismiss's plain. The response tells whether it was clicked and
// whether the pointer is on it.
ui::Response toast_button(const controls::Kit& kit, ToastAct act, float high);

}  // namespace grimsell
