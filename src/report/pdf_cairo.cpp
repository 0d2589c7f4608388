// The program's PDF writer: cairo's PDF surface writing into a byte vector, FreeType faces made
// from memory for the fonts (cairo subsets them), and an incremental update at the end that
// gives the document our Info dictionary (cairo 1.16 fixes its own producer).
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <glib.h>

#include <cassert>
#include <cmath>

#include "report/pdf.hpp"

namespace report::pdf {

// What cairo's face needs alive for as long as cairo keeps it (it may cache a face after our
// last handle goes): the FreeType library and face, and the bytes FreeType reads from.
struct Keep {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::vector<std::uint8_t> bytes;
  // The face goes before the library it was made from. The bytes are a member and so are destroyed
  // after this body, which keeps them readable while FreeType closes the face.
  ~Keep() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// Holds one reference to the cairo face. `keep` is borrowed: the face owns it through its user
// data, so it is valid while this reference is held.
struct Font::Object {
  cairo_font_face_t* face = nullptr;
  const Keep* keep = nullptr;
  ~Object() {
    if (face) cairo_font_face_destroy(face);
  }
};

namespace {

// cairo tells user data apart by the key's address; the contents are never looked at.
const cairo_user_data_key_t keep_key{};

void drop_keep(void* keep) { delete static_cast<Keep*>(keep); }

}  // namespace

// Ownership moves once: until the face has accepted the Keep as user data, the unique_ptr frees it
// on each early return; after that cairo frees it through drop_keep when the face's last reference
// goes.
std::optional<Font> Font::truetype(std::span<const std::uint8_t> bytes) {
  auto keep = std::make_unique<Keep>();
  // FreeType reads from the caller's buffer for as long as the face lives and makes no copy, so
  // the face is opened on this copy and the vector must not change afterwards.
  keep->bytes.assign(bytes.begin(), bytes.end());
  if (FT_Init_FreeType(&keep->library) != 0) {
    keep->library = nullptr;
    return std::nullopt;
  }
  if (keep->bytes.empty() ||
      FT_New_Memory_Face(keep->library, keep->bytes.data(),
                         static_cast<FT_Long>(keep->bytes.size()), 0, &keep->face) != 0) {
    keep->face = nullptr;
    return std::nullopt;
  }
  if (!FT_IS_SCALABLE(keep->face)) return std::nullopt;
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(keep->face, FT_LOAD_NO_HINTING);
  // cairo reports failure through an object in an error state and not with a null pointer, so the
  // status has to be asked for.
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    return std::nullopt;
  }
  Keep* kept = keep.get();
  if (cairo_font_face_set_user_data(face, &keep_key, kept, drop_keep) != CAIRO_STATUS_SUCCESS) {
    // The face was not given the Keep, so it is destroyed first and the unique_ptr then frees the
    // FreeType side on return.
    cairo_font_face_destroy(face);
    return std::nullopt;
  }
  keep.release();  // the face owns it now
  auto object = std::make_shared<Object>();
  object->face = face;
  object->keep = kept;
  Font font;
  font.object_ = std::move(object);
  return font;
}

// A default-made Font has no object and gives an empty span. Otherwise the span points into the
// shared object and lasts as long as some Font holds it.
std::span<const std::uint8_t> Font::bytes() const {
  if (!object_) return {};
  return object_->keep->bytes;
}

namespace {

// Is both the document and the surface of each page: start_page hands out this same object, and
// pages follow one another on a single cairo context. cairo's errors stick to the context or the
// surface, which is how a fault in a drawing call reaches start_page and finish.
class CairoDocument final : public Document, private Surface {
public:
  ~CairoDocument() override {
    if (cr_) cairo_destroy(cr_);
    if (surface_) {
      // Destroying the surface makes cairo write out the rest of the file through write(), so the
      // flag is cleared first and those bytes are dropped.
      writing_ = false;  // an unfinished document is thrown away
      cairo_surface_destroy(surface_);
    }
  }

  // Only stored here; finish is what uses it, so the last call before finish wins.
  void set_metadata(const Metadata& metadata) override { metadata_ = metadata; }

  std::expected<Surface*, Fault> start_page(float width, float height) override {
    // The size is checked first, so a bad size is reported as such even when the document has
    // already failed.
    if (!Size::make(width, height)) return std::unexpected(Fault::size);
    if (faulty() || open_ || finished_) return std::unexpected(Fault::writer);
    // The surface is made with the first page, whose size it needs. For later pages the size is
    // set before anything is drawn on them, as cairo requires.
    if (!surface_) {
      surface_ = cairo_pdf_surface_create_for_stream(write, this, width, height);
      cr_ = cairo_create(surface_);
    } else {
      cairo_pdf_surface_set_size(surface_, width, height);
    }
    // Catches a surface or context that was created in an error state, as well as a size change
    // that failed.
    if (faulty()) return std::unexpected(Fault::writer);
    open_ = true;
    return static_cast<Surface*>(this);
  }

  void end_page() override {
    assert(open_ && "end_page without an open page");
    assert(pushed_.empty() && "a page ended with pushes not popped");
    // With assertions compiled out, a forgotten pop would otherwise carry its transform or clip
    // over to the next page.
    while (!pushed_.empty()) {  // keep the next page's state clean all the same
      cairo_restore(cr_);
      pushed_.pop_back();
    }
    if (open_) cairo_show_page(cr_);
    open_ = false;
  }

  // Works once. Without a first page there is no surface, so an empty document ends in
  // Fault::writer, as does a second call.
  std::expected<std::vector<std::uint8_t>, Fault> finish() override {
    if (open_) end_page();
    if (!surface_ || finished_) return std::unexpected(Fault::writer);
    finished_ = true;
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, metadata_.title.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_SUBJECT, metadata_.subject.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, metadata_.creator.c_str());
    // The context's status disappears with the context, so it is read before cairo_destroy.
    bool drawn = cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr_);
    cr_ = nullptr;
    // Finishing sends the remaining bytes through write(), so only after this is out_ complete and
    // the surface's status final.
    cairo_surface_finish(surface_);
    bool written = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    if (!drawn || !written) return std::unexpected(Fault::writer);
    // The update is appended to cairo's finished bytes and repeats the metadata set above, this
    // time together with the producer.
    auto whole = with_info(std::move(out_), metadata_);
    if (!whole) return std::unexpected(Fault::writer);
    return std::move(*whole);
  }

private:
  // cairo calls this with the `this` pointer given at creation, so the object has to stay at one
  // address while the surface exists.
  static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
    auto* self = static_cast<CairoDocument*>(closure);
    if (!self->writing_) return CAIRO_STATUS_SUCCESS;
    self->out_.insert(self->out_.end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  }

  bool faulty() const {
    return (surface_ && cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) ||
           (cr_ && cairo_status(cr_) != CAIRO_STATUS_SUCCESS);
  }

  // Saves the state before changing it, so the matching pop is a plain restore and no inverse
  // transform is needed.
  void push_transform(Transform t) override {
    cairo_save(cr_);
    pushed_.push_back('t');
    switch (t.kind) {
    case Transform::Kind::scale: cairo_scale(cr_, t.a, t.b); break;
    case Transform::Kind::translate: cairo_translate(cr_, t.a, t.b); break;
    case Transform::Kind::rotate:
      // Turns about the given point by moving it to the origin, rotating and moving it back; cairo
      // applies the last call to the coordinates first. With y pointing down, a quarter turn about
      // (10, 0) takes (12, 0) to (10, 2).
      cairo_translate(cr_, t.b, t.c);
      cairo_rotate(cr_, t.a);
      cairo_translate(cr_, -static_cast<double>(t.b), -static_cast<double>(t.c));
      break;
    }
  }

  void pop(char kind) {
    assert(!pushed_.empty() && pushed_.back() == kind && "a pop without its push");
    (void)kind;
    // A restore without a save would put the context in an error state and cost the whole
    // document.
    if (pushed_.empty()) return;
    pushed_.pop_back();
    cairo_restore(cr_);
  }

  void pop_transform() override { pop('t'); }

  void push_clip(Rect r) override {
    cairo_save(cr_);
    pushed_.push_back('c');
    // Starts a fresh path, so points left from earlier cannot become part of the clip. cairo_clip
    // narrows the current clip and never widens it; restoring the saved state is what undoes it.
    cairo_new_path(cr_);
    cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr_);
  }

  void pop_clip() override { pop('c'); }

  // Replays the steps while `at` runs through the points: one for a move or line, three for a
  // curve, none for a close. Callers check accepted() first, because a path that is refused must
  // not reach the context.
  void set_path(const Path& path) {
    cairo_new_path(cr_);
    const std::vector<Point>& p = path.points();
    std::size_t at = 0;
    for (Path::Step step : path.steps()) {
      switch (step) {
      case Path::Step::move:
        cairo_move_to(cr_, p[at].x, p[at].y);
        at += 1;
        break;
      case Path::Step::line:
        cairo_line_to(cr_, p[at].x, p[at].y);
        at += 1;
        break;
      case Path::Step::curve:
        cairo_curve_to(cr_, p[at].x, p[at].y, p[at + 1].x, p[at + 1].y, p[at + 2].x, p[at + 2].y);
        at += 3;
        break;
      case Path::Step::close: cairo_close_path(cr_); break;
      }
    }
  }

  // Greys go as RGB too: cairo has no grey source, and the page looks the same.
  void set_paint(Paint paint) { cairo_set_source_rgb(cr_, paint.r, paint.g, paint.b); }

  // The context keeps its line settings from one stroke to the next, so each of them is set every
  // time.
  void set_stroke(const Stroke& stroke) {
    set_paint(stroke.paint);
    cairo_set_line_width(cr_, stroke.width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr_, 10.0);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    if (stroke.dash) {
      double dash[2] = {(*stroke.dash)[0], (*stroke.dash)[1]};
      cairo_set_dash(cr_, dash, 2, 0.0);
    } else {
      // Clears the dash an earlier stroke may have left behind.
      cairo_set_dash(cr_, nullptr, 0, 0.0);
    }
  }

  void fill(const Path& path, Paint paint) override {
    if (!path.accepted()) return;
    set_path(path);
    set_paint(paint);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
  }

  void stroke(const Path& path, const Stroke& stroke) override {
    if (!path.accepted()) return;
    set_path(path);
    set_stroke(stroke);
    cairo_stroke(cr_);
  }

  void fill_stroke(const Path& path, Paint paint, const Stroke& stroke) override {
    if (!path.accepted()) return;
    set_path(path);
    set_paint(paint);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    // Keeps the path for the stroke. The stroke comes second, so the inner half of its width
    // covers the edge of the fill.
    cairo_fill_preserve(cr_);
    set_stroke(stroke);
    cairo_stroke(cr_);
  }

  void glyphs(const Font& font, float size, Point origin, std::span<const Glyph> glyphs,
              std::string_view text, Paint paint) override {
    // A size cairo can't scale to (0, negative, not finite) shows nothing rather than failing
    // the document.
    if (glyphs.empty() || !font.object() || !std::isfinite(size) || size <= 0.0f) return;
    cairo_set_font_face(cr_, font.object()->face);
    cairo_set_font_size(cr_, size);
    set_paint(paint);
    // cairo wants an absolute position for each glyph, and one cluster per glyph to tie it to its
    // bytes of text.
    std::vector<cairo_glyph_t> placed(glyphs.size());
    std::vector<cairo_text_cluster_t> clusters(glyphs.size());
    // The text mapping needs valid UTF-8 tiled by the glyphs' byte ranges, in order.
    bool mapped = g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
    double pen = 0.0;
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const Glyph& g = glyphs[i];
      placed[i].index = g.id;
      // Advances and shifts are in units of the font size. At size 10 from x = 100, with a first
      // advance of 0.5 and a second shift of 0.1, the second glyph lands at 100 + (0.5 + 0.1) * 10
      // = 106. The shift moves its own glyph only and not the pen.
      placed[i].x = origin.x + (pen + g.shift) * size;
      placed[i].y = origin.y;
      pen += g.advance;
      // Each range has to start where the last one ended and hold at least one byte; a gap, an
      // overlap or an empty range turns the mapping off for the whole run.
      mapped = mapped && g.begin == next && g.end > g.begin;
      next = g.end;
      clusters[i].num_bytes = static_cast<int>(g.end - g.begin);
      clusters[i].num_glyphs = 1;
    }
    // The ranges must also reach the end of the text, or its tail would belong to no glyph.
    mapped = mapped && next == text.size();
    if (mapped) {
      cairo_show_text_glyphs(cr_, text.data(), static_cast<int>(text.size()), placed.data(),
                             static_cast<int>(placed.size()), clusters.data(),
                             static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
    } else {
      // The same glyphs at the same places without the text. Clusters that do not match their text
      // would put the context in error, and that would fail the document.
      cairo_show_glyphs(cr_, placed.data(), static_cast<int>(placed.size()));
    }
  }

  std::expected<Image, Fault> image(const Picture& picture) override {
    std::uint32_t width = picture.size.width;
    std::uint32_t height = picture.size.height;
    // Widened to 64 bits before multiplying, since two 32-bit sides can overflow 32 bits.
    std::uint64_t count = std::uint64_t{width} * height;
    // Dividing by 3 avoids a product that could overflow, and the remainder test catches stray
    // bytes: a 2 by 2 picture needs 12 bytes, and 13 / 3 is also 4. Pixels are required even when
    // JPEG bytes are present.
    bool whole = picture.pixels && count > 0 && picture.pixels->size() / 3 == count &&
                 picture.pixels->size() % 3 == 0 &&
                 (!picture.alpha || picture.alpha->size() == count);
    // 32767 is the longest side a cairo image surface takes.
    if (!whole || width > 32767 || height > 32767) return std::unexpected(Fault::writer);
    if (picture.jpeg && jpeg_size(*picture.jpeg) != picture.size) {
      return std::unexpected(Fault::writer);
    }
    bool alpha = picture.alpha != nullptr;
    cairo_surface_t* s =
        cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                   static_cast<int>(width), static_cast<int>(height));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return std::unexpected(Fault::writer);
    }
    // cairo asks for a flush before its pixels are written directly and for mark_dirty afterwards,
    // so that it does not go on using stale contents.
    cairo_surface_flush(s);
    unsigned char* rows = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    const std::uint8_t* rgb = picture.pixels->data();
    const std::uint8_t* a = alpha ? picture.alpha->data() : nullptr;
    for (std::uint32_t y = 0; y < height; ++y) {
      // Rows are found by the stride, which is in bytes and chosen by cairo, and not by the width.
      auto* row = reinterpret_cast<std::uint32_t*>(rows + std::size_t{y} * stride);
      for (std::uint32_t x = 0; x < width; ++x) {
        std::size_t i = std::size_t{y} * width + x;
        std::uint32_t o = a ? a[i] : 255;
        // ARGB32 is premultiplied, rounded to nearest.
        auto pre = [o](std::uint32_t c) { return (c * o + 127) / 255; };
        row[x] =
            (o << 24) | (pre(rgb[3 * i]) << 16) | (pre(rgb[3 * i + 1]) << 8) | pre(rgb[3 * i + 2]);
      }
    }
    cairo_surface_mark_dirty(s);
    // cairo keeps the pointer and does not copy the data, so the string lives on the heap and is
    // deleted by the callback once the surface lets go of it.
    auto* id = new std::string(picture_id(picture, true));
    // Surfaces carrying the same unique id are stored once in the PDF, even if the picture was
    // prepared several times.
    cairo_surface_set_mime_data(
        s, CAIRO_MIME_TYPE_UNIQUE_ID, reinterpret_cast<const unsigned char*>(id->data()),
        id->size(), [](void* p) { delete static_cast<std::string*>(p); }, id);
    if (picture.jpeg) {
      // A heap copy of the handle keeps the JPEG bytes alive for as long as the surface refers to
      // them.
      auto* jpeg = new Bytes(picture.jpeg);
      cairo_surface_set_mime_data(
          s, CAIRO_MIME_TYPE_JPEG, (*jpeg)->data(), (*jpeg)->size(),
          [](void* p) { delete static_cast<Bytes*>(p); }, jpeg);
    }
    // Attaching the data reports trouble through the surface's status, so one check covers both
    // calls.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return std::unexpected(Fault::writer);
    }
    // Passes our reference to the shared handle, whose deleter drops it. The surface is still held
    // at this point, so `id` can be read.
    return Image{std::shared_ptr<void>(
                     s, [](void* p) { cairo_surface_destroy(static_cast<cairo_surface_t*>(p)); }),
                 picture.size, *id, picture.jpeg != nullptr};
  }

  void draw_image(const Image& image, Size size) override {
    if (!image.object) return;
    auto* s = static_cast<cairo_surface_t*>(image.object.get());
    cairo_save(cr_);
    // Makes one image pixel one unit of user space: an image 200 wide drawn at width 50 is scaled
    // by 0.25. The rectangle below is therefore in pixels. The save around it is undone before
    // returning and so is not recorded in pushed_.
    cairo_scale(cr_, size.width / image.size.width, size.height / image.size.height);
    cairo_set_source_surface(cr_, s, 0.0, 0.0);
    // The filter belongs to the source pattern just set, so it has to follow
    // cairo_set_source_surface.
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0.0, 0.0, image.size.width, image.size.height);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }

  // Filled by write() as cairo produces output, and moved out by finish.
  std::vector<std::uint8_t> out_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  Metadata metadata_;
  bool open_ = false;
  bool finished_ = false;
  bool writing_ = true;
  // One entry for each save still to be restored, 't' for a transform and 'c' for a clip, so a pop
  // can check that it matches the latest push.
  std::vector<char> pushed_;
};

}  // namespace

std::unique_ptr<Document> cairo_document() { return std::make_unique<CairoDocument>(); }

}  // namespace report::pdf
