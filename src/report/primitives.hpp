// The drawing primitives of printed pages: straight lines, filled polygons, rounded boxes,
// pictures and rectangular clips. Each draws on the current PDF page and, in the same step,
// writes what it drew into this thread's page record (track.hpp); what draws nothing records
// nothing, so the preview never holds an operation that the PDF lacks.
//
// Geometry is in px; the page builder has pushed the 0.75 scale that makes one px 0.75 point.
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "report/pdf.hpp"
#include "report/track.hpp"

namespace report::draw {

// The writer's stroke for a brush: miter joins (limit 10), butt caps, a dash from offset 0.
pdf::Stroke stroke_of(const Brush& brush);

// A move to the first point and a straight segment to each further one, closed when asked.
// None for an empty list or a path the writer refuses.
std::optional<pdf::Path> polyline(std::span<const V> points, bool closed);

// Strokes an open polyline, widens the inked box by the points' bounds plus half the width,
// keeps the points in whole px among the page's lines and records an open Line.
void line(pdf::Surface& surface, std::span<const V> points, const Brush& brush);
// Fills a closed polygon (no outline), widens the inked box by its bounds and records a Fill.
void fill_poly(pdf::Surface& surface, std::span<const V> points, Rgb colour);

// The corner radius a rounded box really gets: no more than half of either side, no less than
// 0. A half side that is not a number doesn't limit it.
float rounded_radius(Bx box, float radius);
// A rounded rectangle, clockwise on the page from the top edge; with radius 0 the plain
// rectangle. None when the writer refuses the path. Draws nothing.
std::optional<pdf::Path> rounded(Bx box, float radius);

// Draws a picture stretched over the box (its JPEG bytes when it carries them). Fails with
// "The PDF couldn't be made: the measure sheet's picture failed." when the writer refuses the
// image, and "page size won't do" for a box size that is not positive and finite; neither
// draws nor records anything.
std::expected<void, std::string> picture(pdf::Surface& surface,
                                         const std::shared_ptr<const Picture>& picture, Bx box);

// A rectangular clip until the matching `unclip`. A box the writer refuses (a side not
// positive and finite) clips nothing and records nothing; its `unclip` then pops nothing and
// records nothing either, so the surface's clips and the record stay paired.
void clip(pdf::Surface& surface, Bx box);
void unclip(pdf::Surface& surface);

}  // namespace report::draw
