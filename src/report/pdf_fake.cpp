/*
 * Turns every call on a document and its page into a line in `calls`, which is both the record the
 * tests compare and, joined up, the finished output. Each override first goes through note(),
 * which numbers the call and decides whether it fails. start_page hands out the object itself as
 * the surface, so page and document calls share one list and one faulty state. Pushes go on a
 * stack of letters that the pops and end_page check against.
 */
#include "report/pdf_fake.hpp"

#include <fmt/core.h>

#include <cassert>

namespace report::pdf {

std::string path_words(const Path& path) {
  std::string out;
  std::size_t at = 0;
  // Steps and points are kept apart, so `at` walks the points on its own: move and line take one,
  // curve three and close none. M L C Z therefore uses five points for four steps.
  auto point = [&] {
    const Point& p = path.points()[at++];
    out += fmt::format("{},{}", p.x, p.y);
  };
  for (Path::Step step : path.steps()) {
    if (!out.empty()) out += ' ';
    switch (step) {
    case Path::Step::move:
      out += 'M';
      point();
      break;
    case Path::Step::line:
      out += 'L';
      point();
      break;
    case Path::Step::curve:
      out += 'C';
      point();
      out += ' ';
      point();
      out += ' ';
      point();
      break;
    case Path::Step::close: out += 'Z'; break;
    }
  }
  return out;
}

std::string paint_words(Paint paint) {
  if (paint.grey) return fmt::format("grey {}", paint.r);
  return fmt::format("rgb {},{},{}", paint.r, paint.g, paint.b);
}

namespace {

std::string stroke_words(const Stroke& stroke) {
  std::string out = fmt::format("{} width {}", paint_words(stroke.paint), stroke.width);
  if (stroke.dash) out += fmt::format(" dash {},{}", (*stroke.dash)[0], (*stroke.dash)[1]);
  return out;
}

}  // namespace

bool Fake::note(std::string line) {
  // Compared before the push, while calls.size() is still this call's own number: with fail_at 0
  // the first call fails. The failing call is written down too.
  bool fails = fail_at && *fail_at == calls.size();
  calls.push_back(std::move(line));
  if (fails) faulty_ = true;
  return !fails;
}

void Fake::set_metadata(const Metadata& m) {
  note(fmt::format("metadata title '{}' subject '{}' creator '{}' producer '{}'", m.title,
                   m.subject, m.creator, m.producer));
  metadata = m;
}

std::expected<Surface*, Fault> Fake::start_page(float width, float height) {
  if (!note(fmt::format("start_page {}x{}", width, height))) return std::unexpected(Fault::writer);
  // A bad size is reported as such even on a faulty document, and doesn't make it faulty.
  if (!Size::make(width, height)) return std::unexpected(Fault::size);
  if (faulty_ || open_ || finished_) return std::unexpected(Fault::writer);
  open_ = true;
  ++pages_;
  return static_cast<Surface*>(this);
}

void Fake::end_page() {
  note("end_page");
  assert(open_ && "end_page without an open page");
  assert(pushed_.empty() && "a page ended with pushes not popped");
  open_ = false;
  // Matters where assert is compiled out: leftover pushes don't reach the next page.
  pushed_.clear();
}

std::expected<std::vector<std::uint8_t>, Fault> Fake::finish() {
  bool ok = note("finish");
  if (open_) end_page();
  // Worked out only after end_page, which can itself be the call that fails; here its line comes
  // after "finish".
  bool whole = ok && !faulty_ && !finished_ && pages_ > 0;
  finished_ = true;
  if (!whole) return std::unexpected(Fault::writer);
  std::string text;
  for (const std::string& call : calls) text += call + '\n';
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

void Fake::push_transform(Transform t) {
  // Indexed by the kind's number, so the order must follow Transform::Kind.
  static constexpr const char* kinds[] = {"scale", "translate", "rotate"};
  std::string words = fmt::format("push {} {} {}", kinds[static_cast<int>(t.kind)], t.a, t.b);
  if (t.kind == Transform::Kind::rotate) words += fmt::format(" {}", t.c);
  note(std::move(words));
  pushed_.push_back('t');
}

void Fake::pop_transform() {
  note("pop transform");
  assert(!pushed_.empty() && pushed_.back() == 't' && "pop_transform without its push");
  if (!pushed_.empty()) pushed_.pop_back();
}

void Fake::push_clip(Rect r) {
  note(fmt::format("push clip {},{} {}x{}", r.x, r.y, r.width, r.height));
  pushed_.push_back('c');
}

void Fake::pop_clip() {
  note("pop clip");
  assert(!pushed_.empty() && pushed_.back() == 'c' && "pop_clip without its push");
  if (!pushed_.empty()) pushed_.pop_back();
}

void Fake::fill(const Path& path, Paint paint) {
  note(fmt::format("fill {} {}", paint_words(paint), path_words(path)));
}

void Fake::stroke(const Path& path, const Stroke& stroke) {
  note(fmt::format("stroke {} {}", stroke_words(stroke), path_words(path)));
}

void Fake::fill_stroke(const Path& path, Paint paint, const Stroke& stroke) {
  note(fmt::format("fill {} stroke {} {}", paint_words(paint), stroke_words(stroke),
                   path_words(path)));
}

void Fake::glyphs(const Font&, float size, Point origin, std::span<const Glyph> glyphs,
                  std::string_view text, Paint paint) {
  std::string ids;
  for (const Glyph& g : glyphs) ids += fmt::format("{}{}", ids.empty() ? "" : ",", g.id);
  note(fmt::format("glyphs '{}' size {} at {},{} ids {} {}", text, size, origin.x, origin.y, ids,
                   paint_words(paint)));
}

std::expected<Image, Fault> Fake::image(const Picture& picture) {
  bool jpeg = picture.jpeg != nullptr;
  if (!note(fmt::format("image {}x{}{}", picture.size.width, picture.size.height,
                        jpeg ? " jpeg" : ""))) {
    return std::unexpected(Fault::writer);
  }
  // A JPEG whose size can't be read gives an empty optional, which never equals the picture's
  // size, so it's refused as well. This refusal leaves faulty_ alone.
  if (jpeg && jpeg_size(*picture.jpeg) != picture.size) return std::unexpected(Fault::writer);
  return Image{nullptr, picture.size, picture_id(picture, true), jpeg};
}

void Fake::draw_image(const Image& image, Size size) {
  note(fmt::format("draw_image {}x{} at {}x{}", image.size.width, image.size.height, size.width,
                   size.height));
}

}  // namespace report::pdf
