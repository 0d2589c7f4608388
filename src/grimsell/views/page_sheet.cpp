/*
 * Draws a work order's recorded pages on the screen and turns their pictures into textures.
 * page_sheet places one page and either replays its ops straight onto the window's list or, for a
 * page without pictures that has a PageDrawn, records a replay once and copies it each frame.
 * paint_ops walks the ops with a Replay, which holds the scale, the clip stack and the turn, and
 * passes texts and pictures to the hooks that screen_hooks builds. A sheet photo is asked for with
 * want_sheet, brought in by calls to settle_sheet and drawn by paint_sheet once whole. The
 * textures are kept in the toolkit's memory and have to be given up before their entry is
 * forgotten.
 */
#include "grimsell/views/page_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "app/image_rows.hpp"
#include "grimsell/canvas/triangulate.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/views/page_lines.hpp"

namespace grimsell::views {

Paper paper_of(bool landscape) {
  return landscape ? Paper{1056.0f, 816.0f} : Paper{816.0f, 1056.0f};
}

// The clip stack starts with the outermost clip, and restore never removes that one, so clip can
// read the back of the stack without checking.
Replay::Replay(ImVec2 origin, float k, ImVec2 clip_min, ImVec2 clip_max)
    : origin_(origin), k_(k), clips_{{clip_min, clip_max}} {}

// Scales first, then moves: with the origin at {100, 50} and k 0.5, the page point {10, 20} lands
// on {105, 60}.
ImVec2 Replay::placed(report::draw::V at) const {
  return {origin_.x + k_ * at.x, origin_.y + k_ * at.y};
}

// A quarter turn counterclockwise as seen on the screen, where y grows downwards. About {10, 10},
// the point {20, 10} to the right goes to {10, 0}, straight above. It takes screen pixels, not
// page units.
ImVec2 Replay::turned(ImVec2 at) const {
  return {pivot_.x + (at.y - pivot_.y), pivot_.y - (at.x - pivot_.x)};
}

// Used for the points of fills and lines. Clips and pictures use placed instead and so stay
// upright during a turn.
ImVec2 Replay::mapped(report::draw::V at) const {
  const ImVec2 on_screen = placed(at);
  return turning_ ? turned(on_screen) : on_screen;
}

// Both corners are clamped into the clip around it, so a nested clip can only narrow. Within 0 to
// 100, a box from 80 to 150 becomes 80 to 100, and one from 120 to 150 becomes the empty 100 to
// 100, never an inverted one. std::clamp needs the outer minimum to be no more than its maximum,
// which page_sheet sees to. Taking the smaller and larger corner allows for a box of negative
// width.
void Replay::clip(report::draw::Bx box) {
  const ImVec2 a = placed({box.x, box.y});
  const ImVec2 b = placed({box.x + box.w, box.y + box.h});
  const auto [outer_min, outer_max] = clips_.back();
  ImVec2 min{std::clamp(std::min(a.x, b.x), outer_min.x, outer_max.x),
             std::clamp(std::min(a.y, b.y), outer_min.y, outer_max.y)};
  ImVec2 max{std::clamp(std::max(a.x, b.x), outer_min.x, outer_max.x),
             std::clamp(std::max(a.y, b.y), outer_min.y, outer_max.y)};
  clips_.emplace_back(min, max);
}

// An unclip with no clip before it is ignored; popping the last entry would leave clip nothing to
// read.
void Replay::restore() {
  if (clips_.size() > 1) clips_.pop_back();
}

// The pivot is turned into screen pixels here, as turned expects. A second turn replaces the first
// instead of adding to it.
void Replay::turn(float x, float y) {
  pivot_ = placed({x, y});
  turning_ = true;
}

// Rounds to the nearest half: 10.3 doubles to 20.6, rounds to 21 and gives 10.5.
float half_point(float v) { return std::round(2.0f * v) / 2.0f; }

// The limit applies after rounding: 0.8 becomes 1.0 and is drawn, 0.7 becomes 0.5 and is not.
// Written as a negation so that a NaN size is turned away too.
std::optional<float> screen_text_size(float size, float k) {
  const float s = half_point(size * k);
  if (!(s >= 1.0f)) return std::nullopt;
  return s;
}

namespace {

// Counts UTF-8 characters by leaving out their continuation bytes, so an accented letter of two
// bytes is one.
std::size_t page_sheet_letters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

// An empty text counts as blank as well.
bool page_sheet_blank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  });
}

}  // namespace

// Gives a new size only when the laid width is more than 3% off the target. Size 10 laid 110 wide
// for a target of 100 gives 9.09, rounded to 9. A single character is left alone, and so is a text
// without a positive target. The negated comparisons turn NaN widths away.
std::optional<float> refit_size(std::string_view text, float size, float target, float laid) {
  if (page_sheet_letters(text) <= 1 || !(target > 0.0f)) return std::nullopt;
  if (!(std::abs(laid - target) > 0.03f * target)) return std::nullopt;
  // The floor avoids dividing by a laid width of zero. The result can then be infinite, which
  // page_sheet_text checks for.
  return half_point(size * target / std::max(laid, std::numeric_limits<float>::min()));
}

std::vector<std::pair<ImVec2, ImVec2>> line_dashes(const Replay& replay,
                                                   const report::Op::Line& line) {
  if (line.points.size() < 2 || !line.dash) return {};
  std::vector<ImVec2> path;
  path.reserve(line.points.size());
  // The points are mapped before they are cut and the dash lengths are scaled by the same k, so
  // the pattern keeps its proportion to the line at every zoom.
  for (const report::draw::V& at : line.points) path.push_back(replay.mapped(at));
  const auto [clip_min, clip_max] = replay.clip_rect();
  const float k = replay.scale();
  return ui::dash_pieces(path, line.closed, line.dash->first * k, line.dash->second * k, clip_min,
                         clip_max);
}

// Keeps the proportions while bringing the longer side down to the limit: 4000 by 3000 with a
// limit of 2048 gives 2048 by 1536. The product is taken in 64 bits so that it can't wrap. The
// shorter side stays at least 1, so a very long, thin picture still has pixels.
report::PixelSize texture_size(report::PixelSize size, std::uint32_t largest) {
  const std::uint64_t m = std::max<std::uint32_t>(largest, 1);
  if (size.width <= m && size.height <= m) return size;
  const bool wide = size.width >= size.height;
  const std::uint64_t longer = wide ? size.width : size.height;
  const std::uint64_t shorter = wide ? size.height : size.width;
  const auto cut = static_cast<std::uint32_t>(std::max<std::uint64_t>(shorter * m / longer, 1));
  const auto side = static_cast<std::uint32_t>(m);
  return wide ? report::PixelSize{side, cut} : report::PixelSize{cut, side};
}

// True when there are at least three colour bytes a pixel and, if there is a mask, one byte a
// pixel in it. The copying loops below index without checks of their own and rely on this having
// been asked first.
bool picture_bytes_whole(const report::Picture& picture) {
  // Sides of 32 bits times three bytes can pass 64 bits: a count that overflows can't be held.
  std::uint64_t pixels = 0, colour = 0;
  if (__builtin_mul_overflow(std::uint64_t{picture.size.width}, std::uint64_t{picture.size.height},
                             &pixels) ||
      __builtin_mul_overflow(pixels, std::uint64_t{3}, &colour))
    return false;
  if (!picture.pixels || picture.pixels->size() < colour) return false;
  return !picture.alpha || picture.alpha->size() >= pixels;
}

// Makes one RGBA image of the whole picture, scaled down if need be. The full-size copy is built
// first, so a large picture takes four bytes a pixel here; texture_tiles converts a row at a time
// instead.
app::image::Image texture_image(const report::Picture& picture, std::uint32_t largest) {
  const report::PixelSize target = texture_size(picture.size, largest);
  const bool masked = picture.alpha != nullptr;
  // Too few bytes give a plain image of the size wanted, clear for a masked picture and white
  // otherwise, so the caller still gets something to draw.
  if (!picture_bytes_whole(picture)) {
    const std::size_t bytes = std::size_t{target.width} * target.height * 4;
    return {target.width, target.height,
            std::vector<std::uint8_t>(bytes, masked ? std::uint8_t{0} : std::uint8_t{255})};
  }
  // Widened before multiplying, since the product of two 32-bit sides could wrap.
  const std::size_t pixels = std::size_t{picture.size.width} * picture.size.height;
  app::image::Image own{picture.size.width, picture.size.height, {}};
  own.rgba.resize(pixels * 4);
  const std::vector<std::uint8_t>& rgb = *picture.pixels;
  for (std::size_t i = 0; i < pixels; ++i) {
    own.rgba[i * 4] = rgb[i * 3];
    own.rgba[i * 4 + 1] = rgb[i * 3 + 1];
    own.rgba[i * 4 + 2] = rgb[i * 3 + 2];
    own.rgba[i * 4 + 3] = masked ? (*picture.alpha)[i] : std::uint8_t{255};
  }
  if (target == picture.size) return own;
  return app::image::resize(own, target.width, target.height, app::image::Filter::Triangle);
}

// What the toolkit's memory keeps under a texture's name: the picture, compared by identity, and
// its texture.
struct HeldPicture {
  // Holding the picture keeps its address taken, so a new picture can't appear at the same address
  // and pass for this one.
  std::shared_ptr<const report::Picture> picture;
  ui::Texture texture;
};

// Holds one texture a name. The same picture again gives back the kept texture, while another
// picture under that name replaces it. With no picture nothing is touched, not even an earlier
// texture.
std::optional<ui::Texture> held_texture(const ui::TextureMaker& make, std::uint32_t largest,
                                        std::string_view name,
                                        const std::shared_ptr<const report::Picture>& picture) {
  if (!picture) return std::nullopt;
  const std::string key = ui::Memory::key("held texture", name);
  if (const HeldPicture* held = ui::memory().get<HeldPicture>(key);
      held && held->picture.get() == picture.get())
    return held->texture;
  // The old texture is given up before its entry is forgotten, because the entry is where its
  // handle is found.
  if (const HeldPicture* held = ui::memory().get<HeldPicture>(key)) ui::give_up(held->texture);
  ui::memory().forget(key);
  if (!make) return std::nullopt;
  std::optional<ui::Texture> made = make(name, texture_image(*picture, largest));
  // Nothing is stored when making fails, so the next call tries again.
  if (made) ui::memory().set(key, HeldPicture{picture, *made});
  return made;
}

// The key has to match page_sheet_textures_key. If the memory held the last share, the destructor
// gives up the textures, so a reference from sheet_textures must not be used after this.
void forget_sheet_textures() { ui::memory().forget("work order sheet textures"); }

void forget_held_texture(std::string_view name) {
  const std::string key = ui::Memory::key("held texture", name);
  if (const HeldPicture* held = ui::memory().get<HeldPicture>(key)) ui::give_up(held->texture);
  ui::memory().forget(key);
}

namespace {

// Empty tiles of at most `side` a side over a picture of `size`, row by row from the top left.
app::image::Pieces page_sheet_cut(report::PixelSize size, std::uint32_t side) {
  // `side` must be at least 1, or the loops would not move on.
  app::image::Pieces out{size.width, size.height, {}};
  for (std::uint32_t y = 0; y < size.height; y += side)
    for (std::uint32_t x = 0; x < size.width; x += side) {
      // Tiles at the right and bottom edges take what is left: a width of 2500 cut at 1024 gives
      // 1024, 1024 and 452.
      const std::uint32_t w = std::min(side, size.width - x), h = std::min(side, size.height - y);
      out.pieces.push_back({x, y, {w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4)}});
    }
  return out;
}

// Writes one row of RGBA pixels `row` across the tiles that hold row `y`.
void page_sheet_lay_row(app::image::Pieces& pieces, std::uint32_t y, const std::uint8_t* row) {
  for (app::image::Piece& piece : pieces.pieces) {
    // Tiles that lie side by side each take their own stretch of the row, starting at the tile's
    // x. `row` therefore has to span the whole picture, not one tile.
    if (y < piece.y || y >= piece.y + piece.image.height) continue;
    const std::size_t width = piece.image.width;
    std::memcpy(piece.image.rgba.data() + (y - piece.y) * width * 4, row + std::size_t{piece.x} * 4,
                width * 4);
  }
}

}  // namespace

// Converts row by row and looks at the stop token before each, so a picture no longer wanted is
// soon left. Being stopped is the only error given here: damaged bytes give plain tiles, as in
// texture_image. It makes no textures, only their pixels.
std::expected<app::photo_map::Tiled, std::string> texture_tiles(const report::Picture& picture,
                                                                std::uint32_t largest,
                                                                std::uint32_t side,
                                                                std::stop_token stop) {
  const report::PixelSize target = texture_size(picture.size, largest);
  // A side of 0 would keep page_sheet_cut from ever ending.
  const std::uint32_t cut = std::max<std::uint32_t>(side, 1);
  app::photo_map::Tiled out;
  out.map = {{picture.size.width, picture.size.height}, {target.width, target.height}, 0};
  const bool masked = picture.alpha != nullptr;
  const auto stopped = [] { return std::unexpected(std::string("stopped")); };
  if (!picture_bytes_whole(picture)) {
    out.pieces = page_sheet_cut(target, cut);
    for (app::image::Piece& piece : out.pieces.pieces)
      std::ranges::fill(piece.image.rgba, masked ? std::uint8_t{0} : std::uint8_t{255});
    return out;
  }
  const std::vector<std::uint8_t>& rgb = *picture.pixels;
  const std::size_t width = picture.size.width;
  std::vector<std::uint8_t> row(width * 4);
  // Fills the one shared buffer and returns a pointer to it, so a row has to be used before the
  // next is asked for.
  const auto rgba_row = [&](std::uint32_t y) {
    const std::size_t first = std::size_t{y} * width;
    for (std::size_t x = 0; x < width; ++x) {
      row[x * 4] = rgb[(first + x) * 3];
      row[x * 4 + 1] = rgb[(first + x) * 3 + 1];
      row[x * 4 + 2] = rgb[(first + x) * 3 + 2];
      row[x * 4 + 3] = masked ? (*picture.alpha)[first + x] : std::uint8_t{255};
    }
    return row.data();
  };
  // At its own size the picture is copied straight into the tiles, without going through the
  // resizer.
  if (target == picture.size) {
    out.pieces = page_sheet_cut(target, cut);
    for (std::uint32_t y = 0; y < picture.size.height; ++y) {
      if (stop.stop_requested()) return stopped();
      page_sheet_lay_row(out.pieces, y, rgba_row(y));
    }
    return out;
  }
  app::image::RowResizer rows({picture.size.width, picture.size.height},
                              {target.width, target.height}, app::image::Filter::Triangle, 0, cut);
  // The rows go in from top to bottom, all of them, before the tiles are taken out.
  for (std::uint32_t y = 0; y < picture.size.height; ++y) {
    if (stop.stop_requested()) return stopped();
    rows.push(rgba_row(y));
  }
  out.pieces = std::move(rows).take();
  return out;
}

namespace {

constexpr std::string_view page_sheet_texture_name = "work order measure sheet";
constexpr std::string_view page_sheet_textures_key = "work order sheet textures";

// Clearing the list afterwards keeps the same textures from being given up twice when this runs on
// it again.
void page_sheet_give_up(std::vector<photo_tiles::Tile>& tiles) {
  for (const photo_tiles::Tile& tile : tiles) ui::give_up(tile.texture);
  tiles.clear();
}

}  // namespace

// Two sets of tiles can hold textures, the one shown and the one still arriving, and both are let
// go here.
SheetTextures::~SheetTextures() {
  photo_tiles::drop(arriving);
  page_sheet_give_up(shown);
  loads.reset();  // asks its load to stop and waits for it
}

SheetTextures& sheet_textures() {
  const std::string_view key = page_sheet_textures_key;
  if (const auto* kept = ui::memory().get<std::shared_ptr<SheetTextures>>(key)) return **kept;
  auto made = std::make_shared<SheetTextures>();
  // Taken before the pointer is moved into the memory. The object itself stays where it is, so the
  // reference lasts until the entry is forgotten.
  SheetTextures& sheet = *made;
  ui::memory().set(key, std::move(made));
  return sheet;
}

// The picture hook calls this each time it draws, so a picture already shown or already wanted
// returns at once and its load isn't restarted. That also means one that couldn't be made isn't
// tried again until another has been wanted. The earlier tiles stay in `shown` until new ones are
// whole.
void want_sheet(SheetTextures& sheet, const std::shared_ptr<const report::Picture>& picture) {
  if (!picture || picture == sheet.shown_of || picture == sheet.wanted) return;
  photo_tiles::drop(sheet.arriving, sheet.loads.get());
  sheet.wanted = picture;
  sheet.unmade = false;
  // No graphics context, no texture: nothing is cut for nothing.
  const std::uint32_t largest = sheet.uploads.largest ? sheet.uploads.largest() : 0;
  if (largest == 0 || !sheet.uploads.make) {
    // A load for the picture wanted before may still be running. Setting `unmade` then lets
    // sheet_ready answer true, so nobody waits for tiles that won't come.
    if (sheet.loads) sheet.loads->cancel();
    sheet.unmade = true;
    return;
  }
  // The loads are built again when the way they are to run has changed.
  if (!sheet.loads || sheet.loads->runs() != sheet.uploads.runs)
    sheet.loads = std::make_unique<app::photo_map::Loads>(sheet.uploads.runs);
  sheet.loads->start(
      [picture, largest, side = photo_tiles::tile_side(largest)](std::stop_token stop) {
        return texture_tiles(*picture, largest, side, stop);
      });
  // With loads that run at once, the tiles are brought all the way in before this returns, so the
  // first drawing already has them.
  if (sheet.uploads.runs == app::photo_map::Loads::Runs::AtOnce)
    while (settle_sheet(sheet)) {}
}

// True means that there are tiles left to make and it should be called again. False covers nothing
// to do, failure and completion alike; sheet_ready tells whether the wait is over.
bool settle_sheet(SheetTextures& sheet) {
  switch (photo_tiles::settle(sheet.uploads, sheet.loads.get(), sheet.arriving,
                              page_sheet_texture_name)) {
  case photo_tiles::Settled::Idle: return false;
  case photo_tiles::Settled::Making: return true;
  case photo_tiles::Settled::Failed: sheet.unmade = true; return false;
  case photo_tiles::Settled::Whole: break;
  }
  // The old tiles are given up only now that the new set is whole. A failed load leaves them in
  // place.
  page_sheet_give_up(sheet.shown);
  sheet.shown = std::move(sheet.arriving->made);
  sheet.width = sheet.arriving->tiled.pieces.width;
  sheet.height = sheet.arriving->tiled.pieces.height;
  // want_sheet drops whatever is arriving when the wish changes, so the set that has become whole
  // belongs to `wanted`.
  sheet.shown_of = sheet.wanted;
  sheet.arriving.reset();
  return false;
}

// Ready means there is nothing to wait for: no picture, the picture shown, or one that couldn't be
// made. A picture still loading, or never asked for, is not ready.
bool sheet_ready(const SheetTextures& sheet, const report::Picture* picture) {
  if (picture == nullptr || picture == sheet.shown_of.get()) return true;
  return picture == sheet.wanted.get() && sheet.unmade;
}

// Draws nothing unless the tiles shown belong to this very picture, so an earlier photo is never
// drawn in place of one still loading.
void paint_sheet(ImDrawList& list, const SheetTextures& sheet, const report::Picture* picture,
                 ImVec2 min, ImVec2 max) {
  if (picture == nullptr || picture != sheet.shown_of.get() || sheet.width == 0 ||
      sheet.height == 0)
    return;
  // Screen pixels for each texel. A sheet 2048 wide drawn 512 wide gives 0.25, so a tile from 1024
  // to 2048 covers 256 to 512.
  const float across = (max.x - min.x) / static_cast<float>(sheet.width);
  const float down = (max.y - min.y) / static_cast<float>(sheet.height);
  // Each tile's edges from the same sums as its neighbours', so that they meet exactly.
  for (const photo_tiles::Tile& tile : sheet.shown) {
    const ImVec2 a{min.x + static_cast<float>(tile.x) * across,
                   min.y + static_cast<float>(tile.y) * down};
    const ImVec2 b{min.x + static_cast<float>(tile.x + tile.texture.width) * across,
                   min.y + static_cast<float>(tile.y + tile.texture.height) * down};
    list.AddImage(reinterpret_cast<ImTextureID>(tile.texture.id), a, b, {0.0f, 0.0f}, {1.0f, 1.0f},
                  IM_COL32(255, 255, 255, 255));
  }
}

namespace {

ImU32 page_sheet_colour(report::draw::Rgb c) { return IM_COL32(c.r, c.g, c.b, 255); }

void page_sheet_fill(ImDrawList& list, const Replay& replay, const report::Op::Fill& fill) {
  if (fill.points.size() < 3) return;
  // Both lists hold the same corners in the same order, in the types the two calls take, so the
  // triangles worked out on one fit the other.
  std::vector<ui::Vec> corners;
  std::vector<ImVec2> points;
  corners.reserve(fill.points.size());
  points.reserve(fill.points.size());
  for (const report::draw::V& at : fill.points) {
    const ImVec2 p = replay.mapped(at);
    points.push_back(p);
    corners.push_back({p.x, p.y});
  }
  const std::vector<Triangle> triangles = triangulate(corners);
  ui::mesh(list, points, triangles, page_sheet_colour(fill.colour));
}

void page_sheet_line(ImDrawList& list, const Replay& replay, const report::Op::Line& line) {
  if (line.points.size() < 2) return;
  const ImU32 colour = page_sheet_colour(line.colour);
  const float width = line.width * replay.scale();
  if (line.dash) {
    for (const auto& [from, to] : line_dashes(replay, line)) list.AddLine(from, to, colour, width);
    return;
  }
  // Has to come before the points are added: a path left without its stroke would run into the
  // next one. The negation also catches a NaN width.
  if (!(width > 0.0f)) return;
  for (const report::draw::V& at : line.points) list.PathLineTo(replay.mapped(at));
  list.PathStroke(colour, line.closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
}

// Measures at the scaled size, corrects the size once so that the text fills the width it had on
// the page, then places it by its baseline. Blank texts, and those that would come out under one
// pixel, are skipped.
void page_sheet_text(ImDrawList& list, const Replay& replay, const report::Op::Text& text,
                     const PageHooks& hooks,
                     std::vector<std::shared_ptr<const ui::Texture>>* held) {
  if (!hooks.text || !hooks.measure || page_sheet_blank(text.text)) return;
  const float k = replay.scale();
  const std::optional<float> first = screen_text_size(text.size, k);
  if (!first) return;
  const float spacing = text.spacing * k;
  float size = *first;
  auto laid = hooks.measure(text, size, spacing);
  if (const std::optional<float> refit = refit_size(text.text, size, text.width * k, laid.first)) {
    if (!std::isfinite(*refit) || !(*refit > 0.0f)) return;
    size = *refit;
    // Measured again because the baseline changes with the size.
    laid = hooks.measure(text, size, spacing);
  }
  const ImVec2 origin = replay.origin();
  ImVec2 at{origin.x + k * text.x, origin.y + k * text.y};
  // Lines up the baselines rather than the tops: with k 1, a text at y 100 with ascent 12 has its
  // baseline at 112, and a measured baseline of 11.5 puts its top at 100.5.
  if (laid.second) at.y = origin.y + k * (text.y + text.ascent) - *laid.second;
  const bool turned = replay.turning();
  // Turned last, since the move to the baseline is made along the upright page.
  if (turned) at = replay.turned(at);
  hooks.text(list, PageText{&text, size, spacing, at, turned, held});
}

}  // namespace

// The ops run in their recorded order, as clips and turns act on what follows them. `replay` is
// changed along the way and keeps the state the last op left.
void paint_ops(ImDrawList& list, Replay& replay, std::span<const report::Op> ops,
               const PageHooks& hooks, std::vector<std::shared_ptr<const ui::Texture>>* held) {
  bool pushed = false;
  // Replaces the list's clip instead of nesting it, so at most one is pushed however deep the
  // page's clips go. Replay has already narrowed the rectangle, so it isn't intersected again, and
  // one pop at the end leaves the list's stack as it was found.
  const auto clip_now = [&] {
    if (pushed) list.PopClipRect();
    const auto [min, max] = replay.clip_rect();
    list.PushClipRect(min, max, false);
    pushed = true;
  };
  clip_now();
  for (const report::Op& op : ops) {
    std::visit(
        [&]<typename Kind>(const Kind& v) {
          if constexpr (std::is_same_v<Kind, report::Op::Fill>) {
            page_sheet_fill(list, replay, v);
          } else if constexpr (std::is_same_v<Kind, report::Op::Line>) {
            page_sheet_line(list, replay, v);
          } else if constexpr (std::is_same_v<Kind, report::Op::Text>) {
            page_sheet_text(list, replay, v, hooks, held);
          } else if constexpr (std::is_same_v<Kind, report::Op::Clip>) {
            replay.clip(v.box);
            clip_now();
          } else if constexpr (std::is_same_v<Kind, report::Op::Unclip>) {
            replay.restore();
            clip_now();
          } else if constexpr (std::is_same_v<Kind, report::Op::Turn>) {
            replay.turn(v.x, v.y);
          } else if constexpr (std::is_same_v<Kind, report::Op::Unturn>) {
            replay.end_turn();
          } else if constexpr (std::is_same_v<Kind, report::Op::Picture>) {
            // Uses placed, not mapped: a picture keeps its upright corners even between a turn and
            // its end.
            if (hooks.picture && v.picture)
              hooks.picture(list, v, replay.placed({v.x, v.y}),
                            replay.placed({v.x + v.width, v.y + v.height}));
          }
        },
        op.what);
  }
  if (pushed) list.PopClipRect();
}

namespace {

// A recorded face code; a code no face has is drawn in the regular face.
report::fonts::Face page_sheet_face(std::uint8_t code) {
  return code < report::fonts::face_count ? static_cast<report::fonts::Face>(code)
                                          : report::fonts::Face::regular;
}

}  // namespace

// The hooks refer to `fonts` and point at `sheet`, so both must outlive them. Without a `sheet`,
// an opaque picture becomes a single held texture instead of tiles.
PageHooks screen_hooks(const ui::Fonts& fonts, ui::TextureMaker make, std::uint32_t largest,
                       SheetTextures* sheet) {
  // The page is replayed in screen pixels already, so its texts are laid out at zoom 1. A page's
  // size is the face's em, as printed, as the screen's texts are sized.
  const auto job = [](const report::Op::Text& text, float size, float spacing) {
    app::theme::Section run;
    run.text = text.text;
    run.face = app::theme::family_of(page_sheet_face(text.face));
    run.size = size;
    run.letter_spacing = spacing;
    run.colour = {text.colour.r, text.colour.g, text.colour.b, 255};
    return app::theme::LayoutJob{{std::move(run)}};
  };
  PageHooks hooks;
  hooks.measure = [&fonts, job](const report::Op::Text& text, float size, float spacing) {
    const float width = ui::measure(fonts, job(text, size, spacing), ui::Zoom{}).x;
    const report::fonts::Face face = page_sheet_face(text.face);
    const float tall = ui::toolkit_size(face, size);
    const ImFont* font = fonts.nearest(app::theme::family_of(face), size).font;
    std::optional<float> baseline;
    // The bake's ascent scaled to the drawn height: an ascent of 16 in a 20 pixel bake drawn at 15
    // gives 12. Without a font or any text there is no baseline, and page_sheet_text keeps the
    // plain top.
    if (font && font->FontSize > 0.0f && !text.text.empty())
      baseline = font->Ascent * tall / font->FontSize;
    return std::pair<float, std::optional<float>>{width, baseline};
  };
  hooks.text = [&fonts, job, make](ImDrawList& list, const PageText& text) {
    // A text larger than every bake of its face is set on its own at its size: drawn from the
    // atlas it would come out magnified and blurred. (A turned one stays with the atlas: turned,
    // its picture would lie off the pixel grid all the same.)
    const report::fonts::Face face = page_sheet_face(text.op->face);
    const float tall = ui::toolkit_size(face, text.size);
    const ImFont* font = fonts.nearest(app::theme::family_of(face), text.size).font;
    // With a limit of 1.05, a 32 pixel bake serves up to 33.6 pixels. If no picture can be made,
    // the text falls through to the atlas below and is still drawn.
    if (!text.turned && font && font->FontSize > 0.0f && tall > font->FontSize * most_magnified) {
      // The text's place is its top, while draw_line_picture wants the baseline, so the scaled
      // ascent is added.
      const ImVec2 pen{text.at.x, text.at.y + font->Ascent * tall / font->FontSize};
      if (draw_line_picture(list, make, face, tall, text.spacing, text.op->text, text.op->colour,
                            pen, text.held))
        return;
    }
    // Marks where this text's vertices begin, so that only they are turned and not what the list
    // already holds.
    const int from = list.VtxBuffer.Size;
    ui::paint(list, fonts, text.at, job(*text.op, text.size, text.spacing), ui::Zoom{});
    if (text.turned) ui::turn_up(list, from, text.at);
  };
  // The text hook above took its own copy of `make`, so moving it away here, at its last use,
  // leaves that one whole.
  hooks.picture = [make = std::move(make), largest, sheet](
                      ImDrawList& list, const report::Op::Picture& op, ImVec2 min, ImVec2 max) {
    if (sheet != nullptr && !op.picture->alpha) {
      // Until settle_sheet has brought the tiles in, paint_sheet draws nothing and the white paper
      // shows.
      want_sheet(*sheet, op.picture);
      paint_sheet(list, *sheet, op.picture.get(), min, max);
      return;
    }
    // The name is also the key that held_texture keeps the texture under, so one logo and one
    // sheet are held at a time.
    const std::string_view name =
        op.picture->alpha ? "work order shop logo" : "work order measure sheet";
    if (const std::optional<ui::Texture> texture = held_texture(make, largest, name, op.picture))
      list.AddImage(reinterpret_cast<ImTextureID>(texture->id), min, max, {0.0f, 0.0f},
                    {1.0f, 1.0f}, IM_COL32(255, 255, 255, 255));
  };
  return hooks;
}

namespace {

// Pages with pictures are not kept: a recording would miss a sheet that arrives later, and could
// go on using a texture given up since, as `held` covers only the line pictures.
bool page_sheet_has_pictures(const report::Page& page) {
  return std::ranges::any_of(page.ops, [](const report::Op& op) {
    return std::holds_alternative<report::Op::Picture>(op.what);
  });
}

// Replays the page into a list of its own, at the fraction of a pixel its corner has on the
// screen and clipped to the whole page, and keeps each command's share of it.
void page_sheet_record(PageDrawn& kept, const report::Page& page, float k, ImVec2 fraction,
                       ImVec2 size, ImDrawListFlags flags, const PageHooks& hooks) {
  const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ImDrawList drawn(ImGui::GetDrawListSharedData());
  drawn._ResetForNewFrame();
  // Takes the window list's flags so that edges are smoothed as they would be if drawn there
  // directly.
  drawn.Flags = flags;
  drawn.PushTextureID(atlas.TexID);
  // Clipped to the whole page and not to the part in view, so that scrolling can show more of it
  // without a new recording.
  const ImVec2 far{fraction.x + size.x, fraction.y + size.y};
  drawn.PushClipRect(fraction, far);
  Replay replay(fraction, k, fraction, far);
  std::vector<std::shared_ptr<const ui::Texture>> held;
  paint_ops(drawn, replay, page.ops, hooks, &held);
  // The earlier line pictures are let go only once the new recording holds its own.
  kept.held = std::move(held);
  kept.parts.clear();
  for (const ImDrawCmd& cmd : drawn.CmdBuffer) {
    // Empty commands are passed over; minmax below needs at least one index.
    if (cmd.ElemCount == 0 || cmd.UserCallback != nullptr) continue;
    const ImDrawIdx* first = drawn.IdxBuffer.Data + cmd.IdxOffset;
    const std::span<const ImDrawIdx> elems(first, cmd.ElemCount);
    // A command uses just a stretch of the vertices. That stretch alone is copied and its indices
    // counted from its start: 40, 41, 42 become 0, 1, 2.
    const auto [lo, hi] = std::ranges::minmax(elems);
    PageDrawn::Part part{cmd.ClipRect, cmd.TextureId, {}, {}};
    const ImDrawVert* from = drawn.VtxBuffer.Data + cmd.VtxOffset;
    part.vertices.assign(from + lo, from + hi + 1);
    part.indices.reserve(elems.size());
    for (const ImDrawIdx e : elems) part.indices.push_back(static_cast<ImDrawIdx>(e - lo));
    kept.parts.push_back(std::move(part));
  }
  kept.k = k;
  kept.fraction = fraction;
  // Kept with the scale and the fraction so that page_sheet can tell when the recording no longer
  // fits the atlas its letters were taken from.
  kept.atlas = atlas.TexID;
  kept.atlas_size = {static_cast<float>(atlas.TexWidth), static_cast<float>(atlas.TexHeight)};
  ++kept.made;
}

// Copies what was kept onto the list, moved by whole pixels and clipped to what shows.
void page_sheet_copy(ImDrawList& list, const PageDrawn& kept, ImVec2 whole) {
  const ImVec2 area_min = list.GetClipRectMin(), area_max = list.GetClipRectMax();
  for (const PageDrawn::Part& part : kept.parts) {
    // The clip is narrowed to the list's own by hand, because PushClipRect as called below doesn't
    // intersect the two.
    const ImVec2 min{std::max(part.clip.x + whole.x, area_min.x),
                     std::max(part.clip.y + whole.y, area_min.y)};
    const ImVec2 max{std::min(part.clip.z + whole.x, area_max.x),
                     std::min(part.clip.w + whole.y, area_max.y)};
    if (max.x <= min.x || max.y <= min.y) continue;
    list.PushClipRect(min, max);
    list.PushTextureID(part.texture);
    const int vertices = static_cast<int>(part.vertices.size());
    list.PrimReserve(static_cast<int>(part.indices.size()), vertices);
    // Read after PrimReserve, which may start a new vertex offset and set this count back to zero
    // when 16-bit indices would run out.
    const unsigned base = list._VtxCurrentIdx;
    // A copy of each vertex is moved, so the recording stays in place for the next frame.
    for (ImDrawVert v : part.vertices) {
      v.pos.x += whole.x;
      v.pos.y += whole.y;
      *list._VtxWritePtr++ = v;
    }
    for (const ImDrawIdx e : part.indices) *list._IdxWritePtr++ = static_cast<ImDrawIdx>(base + e);
    // PrimReserve doesn't advance this count. Without it, the next shape's indices would point at
    // these vertices.
    list._VtxCurrentIdx += static_cast<unsigned>(vertices);
    list.PopTextureID();
    list.PopClipRect();
  }
}

}  // namespace

// The area is taken and noted even for a page out of view, so the length of the scrolled strip
// doesn't depend on what shows; only the drawing is skipped.
ui::Response page_sheet(const report::Page& page, std::size_t index, float content_width,
                        float inset, float width, ImU32 border, float rule, const PageHooks& hooks,
                        PageDrawn* kept) {
  const Paper paper = paper_of(page.landscape);
  // A portrait page 408 pixels wide gets k 0.5 and is 528 tall.
  const float k = width / paper.width;
  const float height = k * paper.height;
  const ImVec2 strip = ImGui::GetCursorScreenPos();
  ui::Response response;
  {
    const ui::IdScope id(ui::Id{"page", index});
    // The pointer scrolls the pages; the keyboard scrolls their area, never stopping on a page.
    const ui::PointerArea area = ui::pointer_area("##sheet", {content_width, height});
    response.id = area.id;
    response.rect = area.rect;
    response.hovered = area.hovered;
    std::string name = "Page ";
    name += std::to_string(index + 1);
    name += ": ";
    name += page.title;
    ui::note(ui::Role::Box, name);
  }
  const ImVec2 min{strip.x + inset, strip.y};
  const ImVec2 max{min.x + width, min.y + height};
  if (!ImGui::IsRectVisible(min, max)) return response;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(min, max, IM_COL32(255, 255, 255, 255));
  const ImVec2 area_min = list.GetClipRectMin(), area_max = list.GetClipRectMax();
  const ImVec2 clip_min{std::max(min.x, area_min.x), std::max(min.y, area_min.y)};
  // Never less than clip_min, even when the page and the area don't overlap, since Replay's
  // clamping needs the two in order.
  const ImVec2 clip_max{std::max(clip_min.x, std::min(max.x, area_max.x)),
                        std::max(clip_min.y, std::min(max.y, area_max.y))};
  if (kept != nullptr && !page_sheet_has_pictures(page)) {
    // A corner at 103.25 splits into 103 and 0.25. Scrolling by whole pixels leaves the fraction
    // alone, so the recording is reused and only moved.
    const ImVec2 whole{std::floor(min.x), std::floor(min.y)};
    const ImVec2 fraction{min.x - whole.x, min.y - whole.y};
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const ImVec2 atlas_size{static_cast<float>(atlas.TexWidth),
                            static_cast<float>(atlas.TexHeight)};
    // Compares scale, fraction and atlas but not the page's ops, so a PageDrawn belongs to one
    // unchanging page. A rebuilt atlas calls for a new recording because the letters' texture
    // coordinates point into it.
    if (kept->k != k || kept->fraction.x != fraction.x || kept->fraction.y != fraction.y ||
        kept->atlas != atlas.TexID || kept->atlas_size.x != atlas_size.x ||
        kept->atlas_size.y != atlas_size.y)
      page_sheet_record(*kept, page, k, fraction, {width, height}, list.Flags, hooks);
    page_sheet_copy(list, *kept, whole);
  } else {
    // Drawn afresh each frame, so here the clip is only the part of the page in view.
    Replay replay(min, k, clip_min, clip_max);
    paint_ops(list, replay, page.ops, hooks);
  }
  // The border's rectangle is moved out by half its thickness, 1 pixel for a rule of 2, to frame
  // the page. It comes last, over anything drawn at the edge.
  const float half = rule / 2.0f;
  list.AddRect({min.x - half, min.y - half}, {max.x + half, max.y + half}, border, 0.0f,
               ImDrawFlags_None, rule);
  return response;
}

ui::Rect painted_line(const ui::Fonts& fonts, ui::Zoom zoom, float content_width, float inset,
                      std::string_view text, const app::theme::Font& font,
                      app::theme::Rgba colour) {
  const app::theme::LayoutJob job = app::theme::Font::job(font, text, colour);
  const ImVec2 size = ui::measure(fonts, job, zoom);
  // Read before Dummy moves the cursor on. The space is taken whether or not the line shows, and
  // only the painting is skipped when it doesn't.
  const ImVec2 strip = ImGui::GetCursorScreenPos();
  // Whole pixels tall, so that the pages under it start on whole pixels wherever it is scrolled.
  ImGui::Dummy({std::max(content_width, 1.0f), std::ceil(size.y + zoom.px(6.0f))});
  const ui::Rect taken = ui::last_item().rect;
  ui::note(ui::Role::Text, text);
  if (ImGui::IsItemVisible())
    ui::paint(*ImGui::GetWindowDrawList(), fonts, {strip.x + inset, strip.y}, job, zoom);
  return taken;
}

}  // namespace grimsell::views
