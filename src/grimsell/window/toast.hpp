// What drawing the toast needs: how many rows its words take and how high its first rows are, at
// the small text's size, and one of its buttons with its tip. The toast itself is drawn by
// `Viewer::toast_ui` (toast.cpp); its life and place are toast_fit.hpp's.
#pragma once

#include "app/look.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/toast_fit.hpp"

#include <cstddef>
#include <string_view>

namespace grimsell {

// The rows the text takes in the toolkit's font at `size` pixels, wrapped at `wrap` pixels.
std::size_t toast_rows(std::string_view text, float size, float wrap);
// The height of the text's first rows, at most six, laid out as `toast_rows` lays it out.
float toast_rows_high(std::string_view text, float size, float wrap);

// The button of the act, `high` pixels tall, with its tip; the response tells whether it was
// clicked and whether the pointer is on it.
ui::Response toast_button(const app::theme::Palette& palette, ToastAct act, float high);

}  // namespace grimsell
