#include "app/image_rows.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "geom/exact.hpp"

// Our own separable resampler: the packaged stb_image_resize aborts on an internal assertion
// for some downscale ratios (2400 to 1764 among them), which would take the window down with it.
namespace app::image {

namespace {

double rows_sinc(double x) {
  if (x == 0.0) return 1.0;
  const double px = std::numbers::pi * x;
  return std::sin(px) / px;
}

double rows_filter_at(Filter filter, double x) {
  x = std::fabs(x);
  if (filter == Filter::Triangle) return x < 1.0 ? 1.0 - x : 0.0;
  if (filter == Filter::Lanczos3) return x < 3.0 ? rows_sinc(x) * rows_sinc(x / 3.0) : 0.0;
  if (x < 1.0) return (1.5 * x - 2.5) * x * x + 1.0;
  if (x < 2.0) return ((-0.5 * x + 2.5) * x - 4.0) * x + 2.0;
  return 0.0;
}

double rows_radius_of(Filter filter) {
  switch (filter) {
  case Filter::Triangle: return 1.0;
  case Filter::CatmullRom: return 2.0;
  case Filter::Lanczos3: return 3.0;
  }
  return 2.0;
}

Size rows_turned(Size size, std::uint8_t turn) {
  return turn == 1 || turn == 3 ? Size{size.height, size.width} : size;
}

std::uint32_t rows_along(std::uint32_t length, std::uint32_t side) {
  return (length + side - 1) / side;
}

}  // namespace

std::uint8_t to_byte(float v) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(geom::exact::round_i64(v), 0, 255));
}

// For each output index, the source indexes it reads and their weights; sources beyond the
// edges repeat the edge pixel. Both ends of the span only move forward with the output index,
// which is what lets the rows arrive once each, in order.
std::vector<RowResizer::Taps> RowResizer::taps_for(std::uint32_t from, std::uint32_t to,
                                                   Filter filter) {
  const double scale = static_cast<double>(to) / from;
  const double shrink = std::min(1.0, scale);  // a downscale widens the filter
  const double reach = rows_radius_of(filter) / shrink;
  std::vector<Taps> out(to);
  std::vector<double> acc;
  for (std::uint32_t i = 0; i < to; ++i) {
    const double centre = (i + 0.5) / scale - 0.5;
    const std::int64_t lo = geom::exact::ceil_i64(centre - reach);
    const std::int64_t hi = geom::exact::floor_i64(centre + reach);
    const std::int64_t last = static_cast<std::int64_t>(from) - 1;
    const std::int64_t first = std::clamp<std::int64_t>(lo, 0, last);
    acc.assign(static_cast<std::size_t>(std::clamp<std::int64_t>(hi, 0, last) - first + 1), 0.0);
    double sum = 0.0;
    for (std::int64_t j = lo; j <= hi; ++j) {
      const double w = rows_filter_at(filter, (static_cast<double>(j) - centre) * shrink);
      acc[static_cast<std::size_t>(std::clamp<std::int64_t>(j, 0, last) - first)] += w;
      sum += w;
    }
    Taps& t = out[i];
    t.first = static_cast<std::size_t>(first);
    if (!(sum > 1e-9)) {  // can't happen with these filters; nearest pixel as a guard
      t.first = static_cast<std::size_t>(
          std::clamp<std::int64_t>(geom::exact::round_i64(centre), 0, last));
      t.weights = {1.0f};
      continue;
    }
    for (double w : acc) t.weights.push_back(static_cast<float>(w / sum));
  }
  return out;
}

RowResizer::RowResizer(Size from, Size to, Filter filter, std::uint8_t turn, std::uint32_t side)
    : from_(from), to_(to), turn_(turn >= 1 && turn <= 3 ? turn : 0) {
  const Size whole = rows_turned(to, turn_);
  side_ = side == 0 ? std::max({whole.width, whole.height, 1u}) : side;
  out_.width = whole.width;
  out_.height = whole.height;
  columns_ = std::max(1u, rows_along(whole.width, side_));
  for (std::uint32_t y = 0; y < whole.height; y += side_) {
    for (std::uint32_t x = 0; x < whole.width; x += side_) {
      Piece p{x, y, {std::min(side_, whole.width - x), std::min(side_, whole.height - y), {}}};
      p.image.rgba.resize(std::size_t{p.image.width} * p.image.height * 4);
      out_.pieces.push_back(std::move(p));
    }
  }
  if (from_ == to_ || from_.width == 0 || from_.height == 0) return;
  across_ = taps_for(from_.width, to_.width, filter);
  down_ = taps_for(from_.height, to_.height, filter);
  for (const auto& t : down_) window_ = std::max(window_, t.weights.size());
  ring_.resize(window_ * to_.width * 4);
  sum_.resize(std::size_t{to_.width} * 4);
}

// Writes output row `y` (in the unturned picture) where the turn puts it: resampled from the
// premultiplied `sum`, or with no sum the row `same` as it came.
void RowResizer::emit(std::uint32_t y, const float* sum, const std::uint8_t* same) {
  std::uint8_t px[4];
  const std::uint8_t* from = px;
  for (std::uint32_t x = 0; x < to_.width; ++x) {
    if (sum) {
      const float* s = sum + static_cast<std::size_t>(x) * 4;
      const float a = s[3];
      const std::uint8_t alpha = to_byte(a);
      for (int c = 0; c < 3; ++c) px[c] = alpha == 0 ? 0 : to_byte(s[c] / a);
      px[3] = alpha;
    } else {
      from = same + std::size_t{x} * 4;
    }
    std::uint32_t nx = x, ny = y;
    if (turn_ == 1) {
      nx = to_.height - 1 - y;
      ny = x;
    } else if (turn_ == 2) {
      nx = to_.width - 1 - x;
      ny = to_.height - 1 - y;
    } else if (turn_ == 3) {
      nx = y;
      ny = to_.width - 1 - x;
    }
    Piece& p = out_.pieces[std::size_t{ny / side_} * columns_ + nx / side_];
    std::memcpy(&p.image.rgba[(std::size_t{ny - p.y} * p.image.width + (nx - p.x)) * 4], from, 4);
  }
}

void RowResizer::push(const std::uint8_t* rgba) {
  if (pushed_ >= from_.height) return;
  const std::uint32_t y = pushed_++;
  if (from_ == to_) {
    // Kept as it is, byte for byte: a filter would blacken fully transparent pixels.
    emit(y, nullptr, rgba);
    ++made_;
    return;
  }
  if (to_.width == 0 || to_.height == 0) return;
  float* dst = &ring_[(y % window_) * to_.width * 4];
  for (std::uint32_t x = 0; x < to_.width; ++x) {
    float r = 0, g = 0, b = 0, a = 0;
    const Taps& t = across_[x];
    for (std::size_t k = 0; k < t.weights.size(); ++k) {
      const std::uint8_t* p = rgba + (t.first + k) * 4;
      const float wa = t.weights[k] * p[3];
      r += wa * p[0];
      g += wa * p[1];
      b += wa * p[2];
      a += wa;
    }
    float* d = dst + static_cast<std::size_t>(x) * 4;
    d[0] = r;
    d[1] = g;
    d[2] = b;
    d[3] = a;
  }
  // Every output row whose rows have all come is made now, while they are still in the ring.
  while (made_ < to_.height) {
    const Taps& t = down_[made_];
    if (t.first + t.weights.size() - 1 > y) break;
    std::fill(sum_.begin(), sum_.end(), 0.0f);
    for (std::size_t k = 0; k < t.weights.size(); ++k) {
      const float* src = &ring_[((t.first + k) % window_) * to_.width * 4];
      const float w = t.weights[k];
      for (std::size_t i = 0; i < sum_.size(); ++i) sum_[i] += w * src[i];
    }
    emit(made_++, sum_.data(), nullptr);
  }
}

Pieces RowResizer::take() && { return std::move(out_); }

Image joined(const Pieces& pieces) {
  Image out{pieces.width, pieces.height,
            std::vector<std::uint8_t>(std::size_t{pieces.width} * pieces.height * 4)};
  for (const Piece& p : pieces.pieces)
    for (std::uint32_t y = 0; y < p.image.height; ++y)
      std::memcpy(&out.rgba[(std::size_t{p.y + y} * out.width + p.x) * 4],
                  &p.image.rgba[std::size_t{y} * p.image.width * 4],
                  std::size_t{p.image.width} * 4);
  return out;
}

Image resize(const Image& image, std::uint32_t width, std::uint32_t height, Filter filter) {
  if (width == 0 || height == 0 || image.width == 0 || image.height == 0)
    return Image{width, height, {}};
  RowResizer rows({image.width, image.height}, {width, height}, filter, 0, 0);
  const std::size_t stride = std::size_t{image.width} * 4;
  for (std::uint32_t y = 0; y < image.height; ++y) rows.push(image.rgba.data() + stride * y);
  Pieces out = std::move(rows).take();
  return std::move(out.pieces.front().image);
}

}  // namespace app::image
