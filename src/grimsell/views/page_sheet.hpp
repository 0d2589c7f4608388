// Replaying a printed page's recorded drawing on the screen: the page's paper at a scale, its
// clips (nested, never past the page's own), its quarter-turned runs, its texts at half-point
// sizes, and its pictures as textures no larger than the graphics can hold.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/image.hpp"
#include "app/photo_map_loads.hpp"
#include "app/theme.hpp"
#include "grimsell/shared/photo_tiles.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/ui/widgets.hpp"
#include "report/page.hpp"
#include "report/picture.hpp"

namespace grimsell::views {

// A printed page's paper in page units (96 an inch): 8.5 by 11 inches, turned when landscape.
struct Paper {
  float width = 816.0f;
  float height = 1056.0f;
};
Paper paper_of(bool landscape);

// The replay's state for one page: where the page sits on the screen and at what scale, the
// stack of clip rectangles (the page's own at the bottom) and the quarter turn.
class Replay {
public:
  // `page_clip` is the page's rectangle as min and max corners, already cut to what shows.
  Replay(ImVec2 origin, float k, ImVec2 clip_min, ImVec2 clip_max);

  // A page point on the screen, not turned: the place of clips and pictures.
  ImVec2 placed(report::draw::V at) const;
  // A page point on the screen, turned about the pivot while a turn is on: the place of fills,
  // strokes and texts.
  ImVec2 mapped(report::draw::V at) const;
  // A screen point turned a quarter counter-clockwise about the pivot, whether or not a turn is on.
  ImVec2 turned(ImVec2 at) const;

  // A clip inside the current one: never reaches past it.
  void clip(report::draw::Bx box);
  // Drops the innermost clip, but never the page's own.
  void restore();
  void turn(float x, float y);
  void end_turn() { turning_ = false; }

  bool turning() const { return turning_; }
  float scale() const { return k_; }
  ImVec2 origin() const { return origin_; }
  std::size_t depth() const { return clips_.size(); }
  // The current clip rectangle: min and max corners.
  std::pair<ImVec2, ImVec2> clip_rect() const { return clips_.back(); }

private:
  ImVec2 origin_;
  float k_;
  std::vector<std::pair<ImVec2, ImVec2>> clips_;
  bool turning_ = false;
  ImVec2 pivot_{};
};

// A length rounded to the half point, halves away from zero.
float half_point(float v);
// A text's size on the screen at scale k: the half point nearest size x k; none below 1, which
// isn't drawn.
std::optional<float> screen_text_size(float size, float k);
// The size a text is laid out again at when its laid-out width `laid` is more than 3% off its
// printed width `target` (both on the screen), else none. A single character is never refitted.
std::optional<float> refit_size(std::string_view text, float size, float target, float laid);

// The dashes of a recorded dashed line on the screen (mapped points, dash and gap scaled by k),
// each from one end to the other, cut to the replay's current clip. A closed line runs back to
// its first point.
std::vector<std::pair<ImVec2, ImVec2>> line_dashes(const Replay& replay,
                                                   const report::Op::Line& line);

// The size a picture is uploaded at when the graphics hold sides up to `largest` (0 counts as 1):
// its own when it fits, else its longer side at `largest` and the shorter in proportion, rounded
// down, at least 1.
report::PixelSize texture_size(report::PixelSize size, std::uint32_t largest);
// The picture carries the bytes its size needs: three colour bytes a pixel, and one alpha byte a
// pixel when it has a mask. A size whose byte count can't even be counted has too few.
bool picture_bytes_whole(const report::Picture& picture);
// The picture as the texture takes it, at `texture_size`: red, green, blue, alpha bytes (opaque
// without a mask), resized with a triangle filter when cut down. A picture short of bytes gives a
// blank image of that size: clear when masked, white when not.
app::image::Image texture_image(const report::Picture& picture, std::uint32_t largest);

// The texture of a picture kept in the toolkit's memory under `name` (one a name): the one made
// before while the same picture object is asked for, else one made now by `make` of
// `texture_image` at the graphics' largest side, kept in its place, the one it replaces given up.
// None when none can be made.
std::optional<ui::Texture> held_texture(const ui::TextureMaker& make, std::uint32_t largest,
                                        std::string_view name,
                                        const std::shared_ptr<const report::Picture>& picture);
// Lets go of the texture kept under `name`, when there is one: given up and forgotten.
void forget_held_texture(std::string_view name);

// `texture_image`'s pixels, the same, as tiles of at most `side` pixels a side (0 counts as 1):
// a picture cut down is resampled a row at a time, never held whole as RGBA at its own size. For
// a load's thread: a stop asked for ends it early with the words "stopped".
std::expected<app::photo_map::Tiled, std::string> texture_tiles(const report::Picture& picture,
                                                                std::uint32_t largest,
                                                                std::uint32_t side,
                                                                std::stop_token stop = {});

// The measure sheet's picture on the Work order's pages as textures, made without holding up the
// window: each picture asked for that isn't shown is cut to the graphics' largest side and into
// tiles on a load of its own, a newer picture stopping an older one's load, and the tiles are made
// textures a few a frame (photo_tiles.hpp). The picture shown stays until the new one's tiles are
// all made, then gives way whole. One is kept in the toolkit's memory (`sheet_textures`);
// dropping it gives every texture up and waits for its load to stop.
struct SheetTextures {
  photo_tiles::Uploads uploads;
  std::shared_ptr<const report::Picture> shown_of;  // the picture `shown` was made of
  std::vector<photo_tiles::Tile> shown;
  std::uint32_t width = 0, height = 0;            // the whole that `shown` covers, in pixels
  std::shared_ptr<const report::Picture> wanted;  // the picture asked for last
  bool unmade = false;  // `wanted` can't be made: no graphics, or a texture wasn't made
  std::unique_ptr<app::photo_map::Loads> loads;
  std::optional<photo_tiles::Arriving> arriving;
  SheetTextures() = default;
  SheetTextures(const SheetTextures&) = delete;
  SheetTextures& operator=(const SheetTextures&) = delete;
  ~SheetTextures();
};
// The Work order's, kept in the toolkit's memory, made on first use.
SheetTextures& sheet_textures();
// Drops the one kept: its textures given up, its load stopped.
void forget_sheet_textures();
// Asks for the picture's textures: a load starts unless they are shown or already asked for. With
// no graphics the picture is unmade at once.
void want_sheet(SheetTextures& sheet, const std::shared_ptr<const report::Picture>& picture);
// Takes a finished load and makes this frame's share of its textures, swapping them in once all
// are made. Whether tiles are still to be made, for which the window must draw another frame.
bool settle_sheet(SheetTextures& sheet);
// Whether a page with this picture (none: no picture) can be shown whole: its textures are made,
// or it was asked for and can't be.
bool sheet_ready(const SheetTextures& sheet, const report::Picture* picture);
// The tiles of the picture stretched over `min` to `max`, with a white tint; nothing unless they
// are this picture's.
void paint_sheet(ImDrawList& list, const SheetTextures& sheet, const report::Picture* picture,
                 ImVec2 min, ImVec2 max);

// Replays the page's operations on the list, each clipped to the replay's current clip. Texts
// are drawn by `text` (the caller's fonts) at their screen size, top-left corner and turn;
// pictures by `picture`; either may be empty, leaving those kinds undrawn.
struct PageText {
  const report::Op::Text* op = nullptr;
  float size = 0.0f;     // on the screen, at the half point
  float spacing = 0.0f;  // letter spacing on the screen
  ImVec2 at{};           // where the laid-out line's top-left corner goes (its baseline set)
  bool turned = false;   // drawn a quarter turn up about `at`
  // Holds the pictures the text is drawn with, when the replay is kept (none when it isn't).
  std::vector<std::shared_ptr<const ui::Texture>>* held = nullptr;
};
struct PageHooks {
  // Lays the text out at a size: its width and the distance from its top to its first glyph's
  // baseline; none when it has no glyph.
  std::function<std::pair<float, std::optional<float>>(const report::Op::Text&, float size,
                                                       float spacing)>
      measure;
  std::function<void(ImDrawList&, const PageText&)> text;
  std::function<void(ImDrawList&, const report::Op::Picture&, ImVec2 min, ImVec2 max)> picture;
};
// The hooks the preview draws with: texts in the installed fonts (the screen face of each printed
// face, at the screen size, its letter spacing kept), a text larger than every bake of its face
// set on its own at its size (page_lines.hpp), pictures as textures held under the name of
// their kind (a masked one is the shop logo, any other the measure sheet) at the graphics'
// largest side, stretched over their place with a white tint. With `sheet`, the measure sheet
// comes from there instead, asked for when it isn't shown (blank until its tiles are made).
PageHooks screen_hooks(const ui::Fonts& fonts, ui::TextureMaker make, std::uint32_t largest,
                       SheetTextures* sheet = nullptr);
// `held`, when given, holds the pictures the texts are drawn with (the kept replay's).
void paint_ops(ImDrawList& list, Replay& replay, std::span<const report::Op> ops,
               const PageHooks& hooks,
               std::vector<std::shared_ptr<const ui::Texture>>* held = nullptr);

// What replaying one page drew, kept so that later frames at the same scale copy it rather than
// lay out its fills and texts again: each draw command's clip, texture, vertices and indices,
// placed from the page's whole-pixel corner. It holds for one scale, one fraction of a pixel
// and one font atlas; a page with pictures is never kept, as its textures may be let go.
struct PageDrawn {
  struct Part {
    ImVec4 clip{};
    ImTextureID texture{};
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;
  };
  float k = -1.0f;
  ImVec2 fraction{};
  ImTextureID atlas{};
  ImVec2 atlas_size{};
  std::vector<Part> parts;
  std::vector<std::shared_ptr<const ui::Texture>> held;  // the text pictures the parts draw
  std::uint32_t made = 0;                                // times the page was replayed to be kept
};

// One page of the preview: a strip `content_width` wide and as tall as the page at `width` points
// taken from the layout, the page `inset` in from its left, white, its operations replayed inside
// it and an outline (`border`, `rule` wide) round its outside. Only hovering is sensed, under the
// id ("page", index); the page is named "Page {n}: {title}". A page out of view takes its space
// and paints nothing. With `kept`, what its replay drew is copied from there while it still
// holds, and kept there when it is replayed afresh.
ui::Response page_sheet(const report::Page& page, std::size_t index, float content_width,
                        float inset, float width, ImU32 border, float rule, const PageHooks& hooks,
                        PageDrawn* kept = nullptr);

// One line of text, never wrapped, in the font and colour: a strip `content_width` wide and the
// text's height plus 6 points (rounded up to a whole pixel) taken from the layout, the text's
// top-left corner `inset` in from the strip's. Returns the strip.
ui::Rect painted_line(const ui::Fonts& fonts, ui::Zoom zoom, float content_width, float inset,
                      std::string_view text, const app::theme::Font& font, app::theme::Rgba colour);

}  // namespace grimsell::views
