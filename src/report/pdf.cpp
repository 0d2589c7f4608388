// The writer-independent parts of the PDF writer: the size and path rules every writer shares,
// paints, picture identities and the JPEG header read.
#include "report/pdf.hpp"

#include <glib.h>

#include <cmath>

namespace report::pdf {

namespace {

// NaN and infinity fail the finite test, so a caller needs no separate check for them.
bool positive(float v) { return std::isfinite(v) && v > 0.0f; }

}  // namespace

// These destructors are defined once here, so every writer that derives from the two interfaces
// links against them.
Surface::~Surface() = default;
Document::~Document() = default;

// The corner may be negative or zero; only the sides have to be above zero.
std::optional<Rect> Rect::make(float x, float y, float width, float height) {
  if (!std::isfinite(x) || !std::isfinite(y) || !positive(width) || !positive(height)) {
    return std::nullopt;
  }
  return Rect{x, y, width, height};
}

std::optional<Size> Size::make(float width, float height) {
  if (!positive(width) || !positive(height)) return std::nullopt;
  return Size{width, height};
}

// Equality is tested on the bytes, before any division, so it is exact: (51, 51, 51) becomes grey
// 0.2, while (51, 51, 52) stays RGB.
Paint Paint::of(draw::Rgb colour) {
  auto unit = [](std::uint8_t v) { return static_cast<float>(v) / 255.0f; };
  if (colour.r == colour.g && colour.g == colour.b) {
    float level = unit(colour.r);
    return Paint{true, level, level, level};
  }
  return Paint{false, unit(colour.r), unit(colour.g), unit(colour.b)};
}

void Path::move_to(Point p) {
  steps_.push_back(Step::move);
  points_.push_back(p);
}

void Path::line_to(Point p) {
  steps_.push_back(Step::line);
  points_.push_back(p);
}

// Adds one step but three points, in the order a writer reads them back. Whoever walks the steps
// has to advance through the points by the same counts.
void Path::curve_to(Point c1, Point c2, Point end) {
  steps_.push_back(Step::curve);
  points_.insert(points_.end(), {c1, c2, end});
}

void Path::close() { steps_.push_back(Step::close); }

// An empty path is refused too. Moves after the first are not restricted.
bool Path::accepted() const {
  if (steps_.empty() || steps_.front() != Step::move) return false;
  for (const Point& p : points_) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  }
  return true;
}

std::string picture_id(const Picture& picture, bool smooth) {
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  auto add = [&](const void* data, std::size_t size) {
    // g_checksum_update takes a signed length: feed large buffers in slices.
    auto bytes = static_cast<const guchar*>(data);
    while (size > 0) {
      // Slices of at most 1 GiB fit the signed length, and cutting the data up does not alter the
      // digest.
      std::size_t part = size < (std::size_t{1} << 30) ? size : (std::size_t{1} << 30);
      g_checksum_update(sum, bytes, static_cast<gssize>(part));
      bytes += part;
      size -= part;
    }
  };
  // Each field is preceded by its length, so no two pictures run together into one stream.
  auto add_bytes = [&](const Bytes& b) {
    std::uint64_t n = b ? b->size() : 0;
    // Tells a missing buffer from one that is present but empty, since both have length 0.
    std::uint8_t present = b ? 1 : 0;
    add(&present, 1);
    add(&n, sizeof n);
    if (b) add(b->data(), b->size());
  };
  std::uint32_t size[2] = {picture.size.width, picture.size.height};
  add(size, sizeof size);
  add_bytes(picture.pixels);
  add_bytes(picture.jpeg);
  add_bytes(picture.alpha);
  std::uint8_t smoothing = smooth ? 1 : 0;
  add(&smoothing, 1);
  // The checksum owns the returned text, so it is copied before the checksum is freed.
  std::string id = g_checksum_get_string(sum);
  g_checksum_free(sum);
  return id;
}

// Walks the segments from marker to marker without decoding anything, until a frame header or a
// reason to give up.
std::optional<PixelSize> jpeg_size(std::span<const std::uint8_t> jpeg) {
  if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= jpeg.size()) {
    if (jpeg[at] != 0xFF) return std::nullopt;
    std::uint8_t marker = jpeg[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // These markers stand alone, with no length field after them.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    // The length is big-endian and counts its own two bytes but not the marker, so below 2 it is
    // malformed and the next marker lies at `at + 2 + length`.
    std::size_t length = (std::size_t{jpeg[at + 2]} << 8) | jpeg[at + 3];
    if (length < 2 || at + 2 + length > jpeg.size()) return std::nullopt;
    // C4, C8 and CC fall within the range of frame markers but do not start a frame.
    bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Seven bytes cover the length, the sample precision, the height and the width, so the reads
      // up to `at + 8` stay inside the segment.
      if (length < 7) return std::nullopt;
      std::uint32_t height = (std::uint32_t{jpeg[at + 5]} << 8) | jpeg[at + 6];
      std::uint32_t width = (std::uint32_t{jpeg[at + 7]} << 8) | jpeg[at + 8];
      if (width == 0 || height == 0) return std::nullopt;
      return PixelSize{width, height};
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the scan
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace report::pdf
