// The compass rose: a disc with a two-coloured needle and the four letters around it, turned so
// that N points the job's north (degrees clockwise from up on the plan). The plan paints a small
// one in its corner, the north dialog a large one under its needle.
#pragma once

#include "grimsell/ui/window.hpp"
#include "job/north.hpp"

#include <array>

struct ImDrawList;

namespace app::theme {
struct Look;
struct Palette;
}  // namespace app::theme
namespace grimsell::ui {
struct Fonts;
}

namespace grimsell {

// Where the rose's parts go for centre c, radius r and north n, in screen points (y down): the
// needle's north and south tips 0.78 r out along north, its base corners 0.22 r out across it,
// and the centres of the letters N, E, S, W, r + 9 out at n, n + 90, n + 180 and n - 90 degrees.
struct CompassPoints {
  ui::Vec north_tip, south_tip;
  std::array<ui::Vec, 2> base;
  std::array<ui::Vec, 4> letters;  // N, E, S, W
};
CompassPoints compass_points(ui::Vec centre, float radius, job::North north, ui::Zoom zoom = {});

// Paints one compass rose (radius in pixels): the disc in `panel` edged in `plan-edge`, the north
// half of the needle filled with `ink`, the south half in `panel` edged in `ink`, "N" in `strong`
// `ink` and the other letters in `small` `muted`, from the installed fonts at the zoom (the
// toolkit's current font when none are installed).
void paint_compass(ImDrawList& painter, const app::theme::Look& look,
                   const app::theme::Palette& palette, const ui::Fonts& fonts, ui::Zoom zoom,
                   ui::Vec centre, float radius, job::North north);

}  // namespace grimsell
