// The look installed into the toolkit. The toolkit's stock controls take their colours, strokes,
// corners and spacing from its own style, so each theme's palette is turned into one style and
// the two are swapped when the theme changes. Its fonts are baked once per (face, size) of the
// type ramp at the zoom factor; a text of another size is drawn from the nearest bake.
//
// What the toolkit can't express is left out: edges per control state (one edge colour serves
// every frame and window), growth on hover, a popup's shadow, a tooltip's delay and width, room
// for floating scroll bars, separate fonts for buttons and headings (screens push them), link,
// code and warning colours. The pointing hand over a control is set each frame by
// `pointing_hand`.
#pragma once

#include <imgui.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "app/look.hpp"
#include "grimsell/ui/ui.hpp"

namespace grimsell::ui {

// A palette colour as the toolkit draws it. The palette keeps tints premultiplied, the toolkit's
// renderer blends straight alpha: this is the one place the one becomes the other.
ImVec4 colour(app::theme::Rgba c);
ImU32 colour_u32(app::theme::Rgba c);

// A corner radius in whole points: halves away from zero, clamped to 0 to 255.
float corner(float radius);

// A bake's size is its em in points, as the look gives it; its font's `FontSize` is the height
// of its line in pixels, which the toolkit sizes a font by (`toolkit_size` of the em at the zoom).
struct Baked {
  report::fonts::Face face = report::fonts::Face::regular;
  float size = 0.0f;  // points: the em
  ImFont* font = nullptr;
};

struct Fonts {
  std::vector<Baked> baked{};
  ImFont* monospace = nullptr;  // the toolkit's own face at the size of `small`

  // The bake of that face nearest in size (the regular face's when the face has none).
  const Baked& nearest(report::fonts::Face face, float size) const;
  // Every font of the set, the bakes in order and then the monospace face: what text measured
  // with them was measured with, so that measures kept from them can tell when the fonts change.
  std::vector<const ImFont*> every_font() const;
};

// The toolkit's font size that sets the face's em at `em` pixels, as the look and the printed
// pages size their texts: the toolkit sizes a face by the height from its ascender to its
// descender, which is larger than its em (a third larger for the sans faces). It is also the
// height of the text's line. `em` itself when the face's tables don't read.
float toolkit_size(report::fonts::Face face, float em);

// Clears the atlas and adds every face of the ramp at its sizes, upright and italic, the serif
// at body size and the monospace face, at `zoom` pixels to the point. Builds the atlas.
Fonts register_fonts(ImFontAtlas& atlas, const app::theme::Look& look, Zoom zoom);

// The rows from the top of the built atlas's texture that anything drawn from it samples: its
// glyphs' and custom rectangles' rows and the blank row under the last, which a smoothed
// sample at a glyph's bottom edge reaches. The texture is as tall as the next power of two
// (a rectangle's texture coordinates stay exact), so the rows after these, often nearly half of
// it, are blank and never sampled.
int atlas_rows_used(const ImFontAtlas& atlas);

// One theme's visual settings: the toolkit's stock light or dark colours under the palette's.
ImGuiStyle visuals(const app::theme::Look& look, bool light);
// The whole style of a theme at a zoom: the visuals, the look's spacing and control height.
ImGuiStyle style(const app::theme::Look& look, bool light, Zoom zoom);

struct Installed {
  Zoom zoom{};
  Fonts fonts{};
  ImGuiStyle light{};
  ImGuiStyle dark{};
  // The toolkit's named text styles, from the type ramp.
  ImFont* small = nullptr;
  ImFont* body = nullptr;
  ImFont* button = nullptr;
  ImFont* heading = nullptr;
};

// Installs fonts and both styles into the current context and shows the light theme. Called
// again with another zoom between frames, it rebuilds the atlas: the renderer's font texture
// must then be made again.
Installed install(const app::theme::Look& look, Zoom zoom);

// The fonts baked ahead, into an atlas of their own, on a thread started before the window is
// made: the bake (a tenth of a second) then overlaps the window system's and the graphics' set-up
// instead of following them. The toolkit context is made over `atlas()` (which waits for the
// bake); the first `install` in it at the same look and zoom takes these fonts instead of baking
// again. Nothing of the
// toolkit's context may exist while the bake runs: its allocations count into the current one.
class BakeAhead {
public:
  BakeAhead(app::theme::Look look, Zoom zoom);
  ~BakeAhead();
  BakeAhead(const BakeAhead&) = delete;
  BakeAhead& operator=(const BakeAhead&) = delete;
  // Waits for the bake; the atlas lives as long as this.
  ImFontAtlas* atlas();
  // Whether the bake is over (or never began), so that `atlas` would not wait.
  bool ready() const { return done_->load(); }

private:
  std::unique_ptr<ImFontAtlas> atlas_;
  std::shared_ptr<std::atomic<bool>> done_ = std::make_shared<std::atomic<bool>>(false);
  std::thread thread_;
};
// Shows one theme's style; nothing else changes.
void use_theme(const Installed& installed, bool light);
// Shows the pointing hand while the pointer is over a control; once a frame, after the screens.
void pointing_hand();

}  // namespace grimsell::ui
