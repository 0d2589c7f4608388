// Modal boxes in the toolkit layer. The toolkit's modal dialog (1.86) closes neither on Escape nor
// on a click outside it, and lets every control drawn later in the frame see the same key press.
// A box of ours is begun with `begin_box`, asks `box_dismissed` whether the user cancelled it, and
// ends with `end_box`; keys a box answers to are taken out of the frame with `take_key`
// (events.hpp) so that the screen under the box doesn't act on them too.
//
//   const bool enter = ui::take_enter();  // before the box, so no field inside sees it either
//   if (ui::begin_box("bin note", {.width = ui::box_width(zoom, 300, 420)}, zoom)) {
//     ...
//     const bool close = ui::button("OK") || enter || ui::box_dismissed();
//     ui::end_box(close);
//   }
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/ui.hpp"

#include <optional>
#include <span>

namespace app::theme {
struct Look;
}

namespace grimsell::ui {

struct Installed;

// How a box sits: the width of its content (the lines wrap in it) and its inner margin.
struct BoxFrame {
  float width = 0.0f;           // points; 0 lets the content set it
  std::optional<float> margin;  // points on every side; none keeps the style's window padding
};

// The width of a box: the window's work area less 72 points, kept between `least` and `most`.
float box_width(Zoom zoom, float least, float most);
// The inner margin of the theme's window frame: 20 points less the window stroke's width beyond
// 1 point.
float frame_margin(const app::theme::Palette& palette);

// A gap of the look inside a box, in points rounded to 1/32 point, so that rows land alike at
// every zoom.
float gap(float points);

// Opens the modal with this fixed id when it isn't open, centres it in the work area and begins
// it. False when the toolkit doesn't show it this frame (another box opened over it takes it
// away; it opens again next frame): then draw nothing and don't call `end_box`. While the box is
// only laid out (its first frame) or its backdrop still darkens, it asks the layer for the next
// frame (`take_repaint`), so that it shows without waiting for more input. While a recorder is set
// (widgets.hpp) the box notes its id and its window's rectangle.
bool begin_box(const char* id, const BoxFrame& frame, Zoom zoom);
// Inside a box: whether the user cancelled it this frame, by Escape (taken out of the frame) or
// a left click outside the box. Neither counts while a popup of the box's own is open over it.
bool box_dismissed();
// Ends the box begun, closing it when `close`.
void end_box(bool close);
// Whether a modal box is open over the screens. The toolkit aborts when a window is first made
// under an open modal, so a window that may be new waits until the box is answered.
bool modal_open();
// Whether a popup list or menu (not a box) is open over the screens: an Escape is its own, to
// shut it and do nothing else.
bool list_open();

// Whether the light theme's style is the one shown (boxes take the palette of the theme shown).
bool light_shown(const Installed& installed);
// The look's palette of the theme shown.
const app::theme::Palette& shown_palette(const app::theme::Look& look, const Installed& installed);

// The keys of a box's row of buttons, given their labels in order, before the row is drawn
// (the labels are the buttons' ids in the box). Tab rings the next button, Shift+Tab the one
// before, round the row: the toolkit's own tabbing only ever goes to a box's first control, and
// without its ring. The result: Enter was pressed while no button of the row shows the ring, so
// it is the primary button's press (with the ring on one, Enter presses that one).
bool box_row_keys(std::span<const char* const> labels);

// Puts the next button of a box's row beside the last item, or lets it start the next line when
// the box is too narrow for it.
void next_in_row(const char* label);

}  // namespace grimsell::ui
