// The seam plan page of the full printed set, painted from its preparation: the title block
// with the count of pieces, the seam drawing in its layers clipped to the drawing area, the
// compass and the footer; then the pages of their own its note lines go on over, when the
// drawing left them no room.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "job/job.hpp"
#include "layout/records.hpp"
#include "report/ctx.hpp"
#include "report/primitives.hpp"
#include "report/print.hpp"
#include "report/room_prep.hpp"
#include "report/seam_prep.hpp"
#include "report/words.hpp"

namespace report::draw {

namespace {

using Role = plan::draw::Ink::Role;

// The fills the tints go over: the floors and the products' colours.
bool under_tints(const plan::draw::Item& item) {
  const auto* fill = item.as<plan::draw::Item::Fill>();
  if (!fill) return false;
  const Role r = fill->ink.role;
  return r == Role::Carpet || r == Role::NoFloor || r == Role::HardFloor || r == Role::Product;
}

Rgb seam_page_grey(std::uint8_t level) { return Rgb{level, level, level}; }

// A dimension line shorter than this on the page draws nothing, ticks included.
constexpr float shortest_dim = 1.1920929e-7f;

// A seam plan page of the frame's size started, its surface scaled to the page, with the title
// block, the count of pieces cut and the note under it (none when empty).
std::expected<pdf::Surface*, std::string> seam_top(
    Ctx& ctx, pdf::Document& document, const job::Job& job, std::string_view paper_title,
    std::string_view date, const layout::Layout& merged, const PageFrame& frame,
    std::string_view title_line, std::string_view note) {
  std::expected<pdf::Surface*, std::string> started =
      Ctx::start(document, frame.page_width, frame.page_height);
  if (!started) return started;
  pdf::Surface& surface = **started;
  surface.push_transform(pdf::Transform::scale(0.75f, 0.75f));
  ctx.top_inked(surface, paper_title, title_line, frame.page_width, paper_sub(job, date, true),
                Corner{"Pieces", pieces_words(merged), std::string(note)}, ctx.look->muted,
                !note.empty());
  return started;
}

// What the head says of the slivers the drawing numbers: they are no pieces cut, so the count
// leaves them out, and without a word the numbers on the plan would outnumber it.
std::string slivers_note(const seams::SeamDrawing& drawing) {
  std::size_t n = 0;
  for (const seams::PieceBlock& block : drawing.blocks)
    n += std::ranges::find(block.texts, seams::sliver_words(block.piece)) != block.texts.end();
  if (n == 0) return {};
  return n == 1 ? std::string("And 1 sliver drawn, not cut.")
                : fmt::format("And {} slivers drawn, not cut.", n);
}

// The lines under the count: the slivers numbered, then the room names left off.
std::string head_note(const seams::SeamDrawing& drawing) {
  std::string out = slivers_note(drawing);
  const std::string names = names_note(drawing.base.names_crowded);
  if (!out.empty() && !names.empty()) out += '\n';
  return out + names;
}

}  // namespace

std::string pieces_words(const layout::Layout& merged) {
  std::size_t n = 0;
  for (const layout::Group& group : merged.groups) n += group.ids.size();
  return n == 1 ? std::string("1 piece") : fmt::format("{} pieces", n);
}

std::expected<Page, std::string> seam_page(Ctx& ctx, pdf::Document& document, const job::Job& job,
                                           std::string_view paper_title, std::string_view date,
                                           const layout::Layout& merged, const SeamPrep& prep,
                                           std::size_t page_number, std::size_t total) {
  const Look& look = *ctx.look;
  const PageFrame& frame = prep.frame;
  const std::string label = fmt::format("Page {} of {}", page_number, total);
  std::expected<pdf::Surface*, std::string> started =
      seam_top(ctx, document, job, paper_title, date, merged, frame,
               fmt::format("{}, page {}", "Seam plan", page_number), head_note(prep.drawing));
  if (!started) return std::unexpected(started.error());
  pdf::Surface& surface = **started;

  const Bx area{frame.content_x, frame.content_y, frame.content_width, frame.content_height};
  // An area the writer won't take as a rectangle gets no drawing; the page keeps its top,
  // compass and footer.
  if (pdf::Rect::make(area.x, area.y, area.w, area.h)) {
    const std::array<V, 4> corners{V{area.x, area.y}, V{area.x + area.w, area.y},
                                   V{area.x + area.w, area.y + area.h}, V{area.x, area.y + area.h}};
    fill_poly(surface, corners, look.paper);
    clip(surface, area);

    const seams::SeamDrawing& d = prep.drawing;
    const PlanPlace place{prep.offset_x, prep.offset_y, prep.scale};
    const auto& items = d.base.items;
    std::size_t first_text = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].label()) {
        first_text = i;
        break;
      }
    }
    const auto first_pass = [&](std::size_t i) {
      return i < first_text && (items[i].as<plan::draw::Item::Grid>() || under_tints(items[i]));
    };
    for (std::size_t i = 0; i < first_text; ++i) {
      if (first_pass(i)) ctx.item_with(surface, place, items[i], 1.0f);
    }
    for (const seams::TintedRing& tinted : d.tints) {
      std::vector<V> polygon;
      polygon.reserve(tinted.ring.size());
      for (const plan::View& p : tinted.ring) polygon.push_back(place.at(p));
      fill_poly(surface, polygon, seam_page_grey(seams::tint_grey[tinted.tint % 3]));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!first_pass(i)) ctx.item_with(surface, place, items[i], 1.0f);
    }

    for (const seams::Segment& s : d.seams) {
      mark(Swatch::of(Swatch::Kind::Seam));
      const std::array<V, 2> ends{place.at(s.first), place.at(s.second)};
      line(surface, ends, Brush{std::pair{6.0f, 4.0f}, 2.0f, Rgb{0, 0, 0}});
    }
    for (const seams::Segment& s : d.arrows) {
      mark(Swatch::of(Swatch::Kind::CarpetWay));
      Ctx::arrow(surface, look.ink, place.at(s.first), place.at(s.second));
    }
    const Brush dim{std::nullopt, 0.75f, look.colour(plan::draw::Ink::Accent)};
    for (const seams::Segment& s : d.dims) {
      const V a = place.at(s.first), b = place.at(s.second);
      const float dx = b.x - a.x, dy = b.y - a.y;
      const float length = std::hypot(dx, dy);
      if (!(length > shortest_dim)) continue;
      const std::array<V, 2> ends{a, b};
      line(surface, ends, dim);
      // Ticks 6 px long across the line at both ends.
      const float tx = -dy / length * 3.0f, ty = dx / length * 3.0f;
      for (const V e : {a, b}) {
        const std::array<V, 2> tick{V{e.x - tx, e.y - ty}, V{e.x + tx, e.y + ty}};
        line(surface, tick, dim);
      }
    }
    for (const seams::Segment& s : d.leaders) {
      const std::array<V, 2> ends{place.at(s.first), place.at(s.second)};
      line(surface, ends, Brush{std::nullopt, 0.75f, look.muted});
    }
    for (const plan::draw::Bx& b : d.clears) {
      const V lo = place.at({b.min_x, b.min_y}), hi = place.at({b.max_x, b.max_y});
      const std::array<V, 4> box{lo, V{hi.x, lo.y}, hi, V{lo.x, hi.y}};
      fill_poly(surface, box, look.paper);
    }
    for (const plan::draw::Label& l : d.labels) ctx.label(surface, place, l);
    for (const plan::View& spot : d.check_spots) {
      const V c = place.at(spot);
      const Bx disc{c.x - 7.0f, c.y - 7.0f, 14.0f, 14.0f};
      if (std::optional<pdf::Path> path = rounded(disc, 7.0f)) {
        track(disc.x, disc.y, disc.x + disc.w, disc.y + disc.h);
        record(Op::Fill{circle_points(c, 7.0f, 32), look.strong});
        surface.fill(*path, pdf::Paint::of(look.strong));
      }
      const Run bang = Ctx::run_of(look.paper_label, "!", look.badge_ink, false);
      const Measured m = ctx.measure(bang);
      ctx.text(surface, bang, c.x - m.width / 2.0f, c.y - m.height / 2.0f);
    }
    unclip(surface);
  }

  if (job.north) ctx.compass(surface, area, job.north->degrees);
  ctx.page_footer(surface, frame, prep.fit.fit, std::nullopt, label);
  surface.pop_transform();
  document.end_page();
  return ctx.done("Seam plan", frame.page_width, frame.page_height);
}

std::expected<std::vector<Page>, std::string> seam_pages(
    Ctx& ctx, pdf::Document& document, const job::Job& job, std::string_view paper_title,
    std::string_view date, const layout::Layout& merged, const SeamPrep& prep, std::size_t first,
    std::size_t total) {
  std::vector<Page> out;
  std::expected<Page, std::string> page =
      seam_page(ctx, document, job, paper_title, date, merged, prep, first, total);
  if (!page) return std::unexpected(page.error());
  out.push_back(std::move(*page));
  for (const PageFrame& more : prep.continued) {
    const std::size_t at = first + out.size();
    std::expected<pdf::Surface*, std::string> started =
        seam_top(ctx, document, job, paper_title, date, merged, more,
                 fmt::format("{} (continued), page {}", "Seam plan", at), "");
    if (!started) return std::unexpected(started.error());
    pdf::Surface& surface = **started;
    ctx.note_lines(surface, more.notes, more.content_y);
    ctx.foot(surface, more.page_width, more.page_height, {}, {}, std::nullopt, more.footer_top,
             more.footer_top + 8.0f, std::nullopt, fmt::format("Page {} of {}", at, total));
    surface.pop_transform();
    document.end_page();
    out.push_back(ctx.done("Seam plan", more.page_width, more.page_height, std::vector<Swatch>{}));
  }
  return out;
}

std::size_t seam_page_count(const SeamPrep& prep) { return 1 + prep.continued.size(); }

}  // namespace report::draw
