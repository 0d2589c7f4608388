// The PDF writer the report kit draws through: a document of pages and one drawing surface a
// page. The program's writer (pdf::cairo_document) renders with cairo into a byte vector; the
// recording fake (pdf_fake.hpp) writes down every call and can be told to fail at any of them,
// since cairo itself almost never fails.
//
// Units: page sizes are in points; everything drawn is in the surface's user space, which the
// caller sets up with transforms (the kit draws in px through a 0.75 scale). Geometry is 32-bit
// floats. Sizes that are not positive and finite are refused before anything is drawn, by the
// same rules (Rect::make, Size::make) in every writer.
//
// Faults: a call that returns a result says so at once (start_page, image, finish). Drawing
// calls return nothing; a writer fault during one sticks to the document, and finish then
// returns it, so a document is whole or not at all.
//
// Lifetimes: a Surface stays valid until end_page or finish. Fonts and images are shared
// handles that keep what the writer needs alive until the document is finished; a font owns a
// copy of its file's bytes.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/picture.hpp"
#include "report/rgb.hpp"

namespace report::pdf {

enum class Fault : std::uint8_t {
  size,    // a page or image size that is not positive and finite
  writer,  // the writer failed (a font, image or drawing it could not take, or its own error)
};

struct Point {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle the writer accepts: finite corner, positive finite sides.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  static std::optional<Rect> make(float x, float y, float width, float height);
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A size the writer accepts: both sides positive and finite.
struct Size {
  float width = 0.0f;
  float height = 0.0f;
  static std::optional<Size> make(float width, float height);
  friend bool operator==(const Size&, const Size&) = default;
};

// A colour as the writer gets it: a grey level when the three components are equal, else RGB.
// Components are 0 to 1; a grey keeps its level in r (g and b equal it). Always opaque.
struct Paint {
  bool grey = true;
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  static Paint of(draw::Rgb colour);
  friend bool operator==(const Paint&, const Paint&) = default;
};

// How a path is stroked: miter joins with limit 10 and butt caps always; a dash [on, off]
// starts at offset 0.
struct Stroke {
  Paint paint;
  float width = 1.0f;
  std::optional<std::array<float, 2>> dash;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

// Moves, straight and cubic segments, closes. The writer refuses a path that does not start
// with a move or holds a point that is not finite (accepted() says which).
class Path {
public:
  enum class Step : std::uint8_t { move, line, curve, close };
  void move_to(Point p);
  void line_to(Point p);
  void curve_to(Point c1, Point c2, Point end);
  void close();
  bool accepted() const;
  const std::vector<Step>& steps() const { return steps_; }
  const std::vector<Point>& points() const { return points_; }  // 1 a move or line, 3 a curve

private:
  std::vector<Step> steps_;
  std::vector<Point> points_;
};

// One transform step, pushed and popped as a unit.
struct Transform {
  enum class Kind : std::uint8_t { scale, translate, rotate };
  Kind kind = Kind::scale;
  float a = 1.0f;  // scale x, translate x, or the angle in radians (clockwise on the page)
  float b = 1.0f;  // scale y, translate y, or the turning point's x
  float c = 0.0f;  // the turning point's y
  static Transform scale(float sx, float sy) { return {Kind::scale, sx, sy, 0.0f}; }
  static Transform translate(float dx, float dy) { return {Kind::translate, dx, dy, 0.0f}; }
  static Transform rotate(float radians, Point about) {
    return {Kind::rotate, radians, about.x, about.y};
  }
  friend bool operator==(const Transform&, const Transform&) = default;
};

// A whole TrueType file made into a font the writer embeds as a subset. Made once, shared by
// every page (and document) that draws with it.
class Font {
public:
  // None when FreeType does not take the bytes as a scalable font (collection index 0).
  static std::optional<Font> truetype(std::span<const std::uint8_t> bytes);
  // The font's own copy of the file.
  std::span<const std::uint8_t> bytes() const;
  struct Object;
  const Object* object() const { return object_.get(); }
  friend bool operator==(const Font& a, const Font& b) { return a.object_ == b.object_; }

private:
  std::shared_ptr<const Object> object_;
};

// One glyph of a run: its id, where its character's bytes lie in the run's text (for copying
// text out of the PDF), and its advance and rightward shift in units of the font size.
struct Glyph {
  std::uint16_t id = 0;
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  float advance = 0.0f;
  float shift = 0.0f;
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

// A picture made ready for the writer. `id` is the hex SHA-256 of the whole picture (size,
// pixels, JPEG bytes, alpha) and the smoothing flag: one picture on many pages is stored once.
struct Image {
  std::shared_ptr<void> object;  // the writer's own (null in the fake)
  PixelSize size;
  std::string id;
  bool jpeg = false;
};

// The hex SHA-256 that identifies a picture to the writer (Image::id).
std::string picture_id(const Picture& picture, bool smooth);

// Where a JPEG file's frame header puts its size; none when the bytes don't read as a JPEG.
std::optional<PixelSize> jpeg_size(std::span<const std::uint8_t> jpeg);

class Surface {
public:
  virtual ~Surface();
  // Transforms and clips nest and are popped in the reverse order of their pushes.
  virtual void push_transform(Transform t) = 0;
  virtual void pop_transform() = 0;
  virtual void push_clip(Rect r) = 0;  // one rectangle, non-zero rule
  virtual void pop_clip() = 0;
  // Opaque non-zero fills; paths the writer refuses draw nothing.
  virtual void fill(const Path& path, Paint paint) = 0;
  virtual void stroke(const Path& path, const Stroke& stroke) = 0;
  virtual void fill_stroke(const Path& path, Paint paint, const Stroke& stroke) = 0;
  // Glyphs at `size` with their baseline starting at `origin`, filled with `paint` (never
  // outlined); `text` is what they show, for copying text out of the PDF.
  virtual void glyphs(const Font& font, float size, Point origin, std::span<const Glyph> glyphs,
                      std::string_view text, Paint paint) = 0;
  // The picture as an image with interpolation on: its JPEG bytes when it carries them (the
  // JPEG's own size must be the picture's), else its pixels with the alpha as soft mask.
  virtual std::expected<Image, Fault> image(const Picture& picture) = 0;
  // The image stretched over (0, 0)-(size) in user space.
  virtual void draw_image(const Image& image, Size size) = 0;
};

// The document's Info entries. cairo writes its own producer, so the writer appends an
// incremental update whose Info dictionary carries these four, each as UTF-16BE hex.
struct Metadata {
  std::string title;
  std::string subject;  // the document's description
  std::string creator;
  std::string producer;
  friend bool operator==(const Metadata&, const Metadata&) = default;
};

class Document {
public:
  virtual ~Document();
  virtual void set_metadata(const Metadata& metadata) = 0;
  // A new page of this size in points; refused (Fault::size) when a side is not positive and
  // finite, or (Fault::writer) after a fault or while a page is still open.
  virtual std::expected<Surface*, Fault> start_page(float width, float height) = 0;
  // Ends the open page; its pushes must all have been popped.
  virtual void end_page() = 0;
  // The finished PDF, or the first fault. Ends an open page. A document without pages fails.
  virtual std::expected<std::vector<std::uint8_t>, Fault> finish() = 0;
};

// The program's writer: cairo's PDF surface into memory.
std::unique_ptr<Document> cairo_document();

// The bytes of a finished PDF with an incremental update appended whose Info dictionary holds
// the metadata (strings as UTF-16BE hex, so no text can break out of them). None when the
// bytes do not end in a classic cross-reference table and trailer.
std::optional<std::vector<std::uint8_t>> with_info(std::vector<std::uint8_t> pdf,
                                                   const Metadata& metadata);

}  // namespace report::pdf
