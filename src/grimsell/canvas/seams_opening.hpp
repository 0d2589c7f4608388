// The Seams view as it will open, made on a worker while the plan view shows: the fit the canvas
// makes on the Seams view's first frame (it always opens fitted), the plan drawn with its wall
// lengths at that fit and, with the layout current, its piece labels. On a large plan these are
// more than a frame's work, and the plan view has time to spare before the user switches. The
// switch frame takes them only when the plan, the canvas's size, the legend's room, the text size
// and the fonts are all those they were made for (and the labels only for the layout they were
// placed on); else it makes its own as before.
#pragma once

#include "grimsell/canvas/caches.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/ui/ui.hpp"
#include "plan/draw/draw_items.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace app::theme {
struct Look;
}
namespace layout {
struct Layout;
}
namespace plan {
struct Plan;
}
namespace grimsell::ui {
struct Fonts;
}

namespace grimsell {

class TextCopy;

// What an opening is made for.
struct OpeningKey {
  std::uint64_t revision = 0;           // the editor's plan revision
  std::optional<std::uint64_t> layout;  // the current layout's editor revision; none: no labels
  ui::Vec canvas;                       // the Seams view's canvas size, pixels
  float legend = 0.0f;                  // the room kept for the legend at the canvas's foot
  ui::Zoom zoom;                        // the text size's
  float pixels_per_point = 1.0f;        // the window's
  friend bool operator==(const OpeningKey&, const OpeningKey&) = default;
};

struct SeamsOpening {
  OpeningKey key;
  std::shared_ptr<const TextCopy> text;  // what it measured its texts with
  Camera camera;                         // fitted to a canvas of the key's size
  Cached<BaseKey, plan::draw::Drawing> base;
  std::optional<PiecesAhead> pieces;  // with a layout
};

// Makes the opening on any thread, from the plan and layout (none: no labels) it is given.
SeamsOpening make_opening(const plan::Plan& plan, const layout::Layout* layout,
                          std::shared_ptr<const TextCopy> text, const OpeningKey& key);

// Takes the opening into the frame when it was made for `now`, the layout aside, and measures as
// `fonts` and `look` do: the camera fitted to `canvas` and the drawing into the canvas's cache,
// and the labels as placed ahead when it was made for `now`'s layout too (one made before the
// layout came still saves the fit and the drawing). False, and nothing changed, when it wasn't.
bool take_opening(SeamsOpening&& opening, const OpeningKey& now, const ui::Fonts& fonts,
                  const app::theme::Look& look, const ui::Rect& canvas, Camera& camera,
                  Caches& caches);

}  // namespace grimsell
