// One page of a roll's cut plan: the windows side by side, each the roll in grey with its waste
// hatched, the trim edge, the gaps, every cut outlined and labelled, the drop ends, and right of
// the window the drops' big figures with their brackets.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "geom/cuts.hpp"
#include "geom/exact.hpp"
#include "layout/records.hpp"
#include "report/ctx.hpp"
#include "report/cut.hpp"
#include "report/cut_labels.hpp"
#include "report/cut_plan.hpp"
#include "report/primitives.hpp"

namespace report::draw {

namespace {

using units::Length;

constexpr Rgb cut_page_black{0, 0, 0};
constexpr Rgb dark{85, 85, 85};
constexpr Rgb roll_grey{198, 198, 198};
constexpr Rgb cut_page_white{255, 255, 255};
// Used by `hatch_over` to turn a distance between hatch lines in px into the spacing along the
// roll that `cut::hatch` takes.
constexpr float root_two = 1.41421356f;  // √2

using geom::exact::sat_add;
using geom::exact::sat_sub;

// The first corner isn't repeated at the end, so a fill or an obstacle takes the polygon as it is,
// while a stroked outline needs `cut_page_closed`.
Polygon rect(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}
// Repeats the first point so that a stroked line comes back to its start. An empty polygon stays
// empty, as it has no front to copy.
Polygon cut_page_closed(Polygon p) {
  if (!p.empty()) p.push_back(p.front());
  return p;
}

// Clamps each coordinate to the box, so a point already inside comes back unchanged. `roll_window`
// relies on that to tell that a label needs no leader. The box's sides must not be negative.
V nearest(Bx box, V p) {
  return {std::clamp(p.x, box.x, box.x + box.w), std::clamp(p.y, box.y, box.y + box.h)};
}

// A window of the roll on the page: roll (across u, along v) is at (x + s u, top + s (v - a)).
struct Window {
  std::size_t index = 0;
  Length a, b;
  float x = 0.0f, top = 0.0f, s = 0.0f, roll = 0.0f;
  float px(std::int64_t u) const { return x + s * static_cast<float>(u); }
  // The subtraction is done on whole sixteenths before the change to float, so a window far down a
  // long roll loses no precision. With a = 1000, s = 0.25 and top = 100, v = 1040 lands at 110.
  float py(std::int64_t v) const { return top + s * static_cast<float>(sat_sub(v, a.v)); }
  float bottom() const { return py(b.v); }
};

// A cut whose label didn't fit inside it, kept until every drop is drawn. The slot points into the
// cut list, which must outlive it, and the band is the drop's start and end on the page, not yet
// limited to the window.
struct Unlabelled {
  const cut::Slot* slot = nullptr;
  Bx anchor{};
  Bx room{};
  float band_top = 0.0f;
  float band_bottom = 0.0f;
};

}  // namespace

// A failed start is passed on before anything is drawn. After that the transform pushed here must
// be popped before the page ends, and the stretches collected from `drop_figures` go out with the
// finished page.
std::expected<Page, std::string> Ctx::cut_page(pdf::Document& document, const CutHead& head,
                                               const cut::CutList& list, const CutPrep& prep,
                                               const CutPage& part, std::size_t page_number,
                                               std::size_t page_count) {
  // A page that keeps room for its own note alone has its own frame, and its windows and their
  // figures are drawn in its box.
  std::optional<CutPrep> own;
  // The prep is copied only when the page has its own frame. `paged` then refers to that copy, so
  // it has to live as long as the drawing does; scale, label column and name are the same in both.
  if (part.frame) {
    own = prep;
    own->frame = *part.frame;
  }
  const CutPrep& paged = own ? *own : prep;
  const PageFrame& frame = paged.frame;
  std::expected<pdf::Surface*, std::string> started =
      start(document, frame.page_width, frame.page_height);
  if (!started) return std::unexpected(started.error());
  pdf::Surface& surface = **started;
  surface.push_transform(pdf::Transform::scale(0.75f, 0.75f));

  Corner corner;
  // The corner's title already says "Waste", so the same word is taken off the front of the text:
  // "Waste 12%" would show as "12%".
  if (head.waste) {
    std::string_view words = *head.waste;
    if (words.starts_with("Waste ")) words.remove_prefix(6);
    corner = {"Waste", std::string(words),
              fmt::format("of {} \u00B7 {}", list.length.fmt_inch(), list.sy)};
  } else {
    corner = {"Roll", list.length.fmt_inch(), list.sy};
  }
  std::string title = fmt::format("{}, page {}", "Cut plan", page_number);
  if (prep.name) title = fmt::format("{} \u00B7 {}", title, *prep.name);
  top(surface, head.heading, title, corner, frame.page_width);
  text(surface,
       run_of(look->paper_small,
              "Check all measurements, products, quantities, seams and cuts before you order "
              "material or cut.",
              dark, false),
       50.0f, 123.0f);

  const float s = prep.scale;
  const float roll = s * static_cast<float>(list.width.v);
  const float column = roll + prep.label_column;
  const std::size_t k = part.windows.size();
  // k columns with 24 px between neighbours: two columns of 200 px need 424. The test on k keeps
  // the unsigned k - 1 from wrapping round when the page has no windows.
  const float need = static_cast<float>(k) * column + static_cast<float>(k > 0 ? k - 1 : 0) * 24.0f;
  // Centres the windows in the content: 424 px in a width of 600 starts 88 px in. When they need
  // more than the width they start at its left edge instead of left of it.
  const float x0 = frame.content_x + std::max((frame.content_width - need) / 2.0f, 0.0f);
  std::vector<Stretch> stretches;
  for (std::size_t i = 0; i < k; ++i) {
    const auto& [index, stretch] = part.windows[i];
    const Window w{index,
                   stretch.first,
                   stretch.second,
                   x0 + static_cast<float>(i) * (column + 24.0f),
                   frame.content_y + 16.0f,
                   s,
                   roll};
    // The window comes first and drops its clip before it returns; the figures stand right of the
    // roll and would be cut away by that clip.
    roll_window(surface, list, paged, w.index, {w.a, w.b}, {w.x, w.top});
    for (Stretch& f : drop_figures(surface, list, paged, w.index, {w.a, w.b}, {w.x, w.top})) {
      stretches.push_back(f);
    }
  }

  // A page's own shorter note moves the footer's rule down by the lines it leaves out, so the
  // legend and the bottom line stay where every page of the roll has them.
  PageFrame footer = frame;
  // A note longer than the frame's is passed over and the frame's own stays, which also keeps the
  // unsigned subtraction from wrapping. Five lines in the frame and three here move the rule down
  // by two.
  if (part.notes && part.notes->size() <= frame.notes.size()) {
    footer.footer_top += static_cast<float>(frame.notes.size() - part.notes->size()) * small_line();
    footer.notes = *part.notes;
  }
  page_footer(surface, footer, std::nullopt, prep.head,
              fmt::format("Page {} of {}", page_number, page_count));
  surface.pop_transform();
  document.end_page();
  Page page = done("Cut plan", frame.page_width, frame.page_height);
  page.stretches = std::move(stretches);
  return page;
}

// Paints from the back to the front: grey, waste hatch, trim edge, then each drop's gaps, cuts and
// end line. Cuts that couldn't hold a label wait until all drops are done, because the search for
// a free spot has to know every piece, gap and end line in the window.
void Ctx::roll_window(pdf::Surface& surface, const cut::CutList& list, const CutPrep& prep,
                      std::size_t index, std::pair<Length, Length> stretch, V at) {
  const Window w{index,
                 stretch.first,
                 stretch.second,
                 at.x,
                 at.y,
                 prep.scale,
                 prep.scale * static_cast<float>(list.width.v)};
  const float X = w.x, T = w.top, R = w.roll, B = w.bottom();
  const float s = w.s;
  const Length a = w.a, b = w.b;

  // Drawn before the clip is set, since the caption lies above the window.
  if (prep.windows > 1) {
    const Run caption = run_of(look->paper_label,
                               fmt::format("Part {} of {}", index + 1, prep.windows), dark, false);
    text(surface, caption, X, T - 4.0f - measure(caption).height);
  }
  fill_poly(surface, rect(X, T, X + R, B), roll_grey);
  // Drops and cuts can run past the window's ends; the clip cuts them off there until `unclip`.
  clip(surface, {X, T, R, B - T});
  mark(Swatch::of(Swatch::Kind::Waste));

  // Takes its ranges in sixteenths of the roll and the distance between lines in px. At a scale of
  // 0.25, 6 px become 6 × 1.414 / 0.25, rounded to 34 sixteenths. `both` adds the falling lines to
  // the rising ones, which sets a gap apart from plain waste.
  const auto hatch_over = [&](std::pair<Length, Length> xs, std::pair<Length, Length> ys,
                              float apart, bool both) {
    const Length spacing{geom::exact::round_i64(apart * root_two / s)};
    for (bool rising : {true, false}) {
      if (!rising && !both) break;
      for (const cut::HatchLine& l : cut::hatch(xs, ys, spacing, rising)) {
        const V ends[] = {{w.px(l.x0.v), w.py(l.y0.v)}, {w.px(l.x1.v), w.py(l.y1.v)}};
        line(surface, ends, Brush{std::nullopt, 0.6f, cut_page_black});
      }
    }
  };
  hatch_over({Length{0}, list.width}, {a, b}, 6.0f, false);

  if (list.usable < list.width) {
    mark(Swatch::of(Swatch::Kind::TrimEdge));
    fill_poly(surface, rect(w.px(list.usable.v), T, X + R, B), cut_page_black);
  }

  // A label beside a cut may cover neither kind, but its leader may cross what is blocked (gaps
  // and drop ends) and not what is taken (pieces, nested cuts and labels already placed).
  std::vector<Polygon> taken, blocked;
  std::vector<Unlabelled> unlabelled;
  // Cut to the window first; a gap with nothing left draws nothing and marks no swatch. The white
  // fill must come before the hatch, to cover the waste lines already there.
  const auto paint_gap = [&](std::int64_t p, std::int64_t q, std::int64_t u, std::int64_t v) {
    u = std::max(u, a.v);
    v = std::min(v, b.v);
    if (v <= u || q <= p) return;
    mark(Swatch::of(Swatch::Kind::Gap));
    fill_poly(surface, rect(w.px(p), w.py(u), w.px(q), w.py(v)), cut_page_white);
    hatch_over({Length{p}, Length{q}}, {Length{u}, Length{v}}, 4.0f, true);
  };

  for (const cut::CutGroup& drop : list.groups) {
    const std::int64_t start = drop.start.v, end = sat_add(start, drop.length.v);
    // A drop that only touches the window, ending just at a or starting just at b, isn't in it.
    if (!(end > a.v && start < b.v)) continue;
    // Past the cuts lies the gap the cut list leaves along the roll, if any; the rest is waste
    // and keeps the roll's hatch.
    const std::int64_t cuts_end = sat_add(start, drop.longest.v);
    if (const auto gap = list.gap_after(drop)) {
      paint_gap(0, list.usable.v, gap->first.v, gap->second.v);
      blocked.push_back(rect(X, w.py(gap->first.v), X + R, w.py(gap->second.v)));
    }
    for (const auto& [p, q] : drop.gaps) paint_gap(p.v, q.v, start, cuts_end);

    for (const cut::Slot& slot : drop.slots) {
      // The cut is drawn as long as its label says; its floor piece is the part filled white,
      // and the head trim and allowance past the floor keep the waste hatch inside the cut.
      const float sx0 = w.px(slot.across.v), sx1 = w.px(sat_add(slot.across.v, slot.width.v));
      const float sy0 = w.py(slot.along.v), sy1 = w.py(slot.cut_end().v);
      const Polygon box = rect(sx0, sy0, sx1, sy1);
      // The floor starts after the head trim and never runs past the cut. With along 100, trim 16,
      // length 200 and a cut end at 300, it goes from 116 to 300, not to 316.
      const std::int64_t floor_at = sat_add(slot.along.v, slot.trim.v);
      const Polygon floor =
          rect(sx0, w.py(floor_at), sx1,
               w.py(std::min(sat_add(floor_at, slot.length.v), slot.cut_end().v)));
      std::vector<Polygon> pieces;
      if (slot.outline) {
        if (auto rings = geom::fill_pieces(*slot.outline)) {
          for (const geom::Ring& ring : *rings) {
            Polygon poly;
            poly.reserve(ring.size());
            for (geom::Point p : ring) poly.push_back({w.px(p.x), w.py(p.y)});
            pieces.push_back(std::move(poly));
          }
        }
      }
      // Without an outline, or when `fill_pieces` gives nothing, the floor's rectangle stands for
      // the piece, so there is always something to fill and to keep labels off.
      if (pieces.empty()) pieces.push_back(floor);
      for (const Polygon& p : pieces) taken.push_back(p);
      // A nested cut is taken with its waste too, so no label from another cut lands on it. The
      // waste inside other cuts stays free for labels.
      if (slot.nested) taken.push_back(box);
      mark(Swatch::of(Swatch::Kind::Laid));
      // All fills come before the outline's strokes, which they would otherwise partly cover. The
      // strokes follow the outline's own rings, not the pieces it was split into for filling.
      for (const Polygon& p : pieces) fill_poly(surface, p, cut_page_white);
      if (slot.outline) {
        for (std::span<const geom::Point> ring : slot.outline->rings()) {
          Polygon poly;
          for (geom::Point p : ring) poly.push_back({w.px(p.x), w.py(p.y)});
          line(surface, cut_page_closed(std::move(poly)),
               Brush{std::nullopt, 0.75f, cut_page_black});
        }
      }
      if (slot.nested) mark(Swatch::of(Swatch::Kind::FillCut));
      line(surface, cut_page_closed(box),
           Brush{slot.nested ? std::optional{std::pair{5.0f, 3.0f}} : std::nullopt, 2.0f,
                 cut_page_black});

      const LabelRoom lr = label_room_at(drop.slots, slot, s);
      const Bx room{w.px(lr.x0.v), w.py(lr.y0.v), w.px(lr.x1.v) - w.px(lr.x0.v),
                    w.py(lr.y1.v) - w.py(lr.y0.v)};
      // Only the part of the room seen in this window can hold the label, so a cut split over two
      // windows is labelled in each by what shows there. For a window from 100 to 500 and a room
      // from 520 to 600 the height would be -20; it is held at 0.
      const float top_y = std::max(room.y, T), bottom_y = std::min(room.y + room.h, B);
      const Bx anchor{room.x, top_y, room.w, std::max(bottom_y - top_y, 0.0f)};
      if (const std::optional<LabelPick> pick = label_pick(slot, anchor)) {
        const std::vector<Run> runs = label_runs(pick->form, slot);
        const std::vector<std::pair<float, float>> dims = run_dims(runs);
        const auto [bw, bh] = label_block(*pick, slot);
        const V c{anchor.x + anchor.w / 2.0f, anchor.y + anchor.h / 2.0f};
        fill_poly(surface, rect(c.x - bw / 2.0f, c.y - bh / 2.0f, c.x + bw / 2.0f, c.y + bh / 2.0f),
                  cut_page_white);
        text_block(surface, runs, dims, c.x, c.y, pick->turned);
      } else {
        unlabelled.push_back({&slot, anchor, room, w.py(start), w.py(end)});
      }
    }

    const float end_y = w.py(end);
    const V rule[] = {{X, end_y}, {X + R, end_y}};
    line(surface, rule, Brush{std::nullopt, 1.0f, dark});
    // Keeps labels 1.5 px clear of the end line on either side, while leaders may still cross it.
    blocked.push_back(rect(X, end_y - 1.5f, X + R, end_y + 1.5f));
  }

  const Style& name_style = look->room_name;
  // Each cut here shows only its piece number, tried in turn beside the cut within its drop, then
  // anywhere in the window if it can't be turned, and at last over the cut itself.
  for (const Unlabelled& u : unlabelled) {
    // Letter spacing shrinks with the size: 0.5 at size 18 becomes 0.3 at 10.8. A style of size 0
    // gets no spacing, which avoids a division by zero.
    const Run run{name_style.face,
                  10.8f,
                  name_style.size > 0.0f ? name_style.spacing * 10.8f / name_style.size : 0.0f,
                  u.slot->piece,
                  cut_page_black,
                  false};
    const Measured m = measure(run);
    const float tw = m.width, th = m.height;
    const float band_top = std::max(u.band_top, T), band_bottom = std::min(u.band_bottom, B);
    // Whether the number fits inside when read along the cut, with 2 px to spare in length. An
    // anchor 10 wide and 40 high takes a text 20 wide.
    const bool can_turn = 8.1f <= u.anchor.w && tw + 2.0f <= u.anchor.h && u.anchor.h > u.anchor.w;
    const Bx window{X, T, R, B - T};
    std::optional<Bx> spot = spot_beside(u.anchor, u.room, {window, true, band_top, band_bottom},
                                         tw, th, taken, blocked);
    // A number that can stand turned on its own cut is better there than beside another drop, so
    // only the others search outside the band.
    if (!spot && !can_turn) {
      spot = spot_beside(u.anchor, u.room, {window, false, 0.0f, 0.0f}, tw, th, taken, blocked);
    }
    const V c{u.anchor.x + u.anchor.w / 2.0f, u.anchor.y + u.anchor.h / 2.0f};
    const std::pair<float, float> dim{tw, th};
    if (spot) {
      fill_poly(surface,
                rect(spot->x - 1.0f, spot->y - 1.0f, spot->x + tw + 1.0f, spot->y + th + 1.0f),
                cut_page_white);
      text(surface, run, spot->x, spot->y);
      const V leader[] = {c, nearest(*spot, c)};
      line(surface, leader, Brush{std::nullopt, 0.75f, cut_page_black});
      // Later labels must keep off this one, and their leaders may not run through it.
      taken.push_back(rect(spot->x, spot->y, spot->x + tw, spot->y + th));
      continue;
    }
    // None of the label room shows in this window, so the number goes at the anchor's centre with
    // no white box, shift or leader.
    if (u.anchor.h <= 0.0f) {
      text_block(surface, std::span(&run, 1), std::span(&dim, 1), c.x, c.y, can_turn);
      continue;
    }
    const float ex = can_turn ? th : tw, ey = can_turn ? tw : th;
    V p = c;
    // Keeps the whole text 1 px inside the usable width. With X = 50, a text 30 wide and the
    // usable edge at 250, its centre stays between 66 and 234. `std::clamp` needs its low end
    // first, so when there is too little room the centre isn't moved.
    const float lo_x = X + ex / 2.0f + 1.0f, hi_x = w.px(list.usable.v) - ex / 2.0f - 1.0f;
    if (lo_x <= hi_x) p.x = std::clamp(p.x, lo_x, hi_x);
    // 2.5 px from the drop's ends leaves 1 px beyond the strip blocked around an end line.
    const float lo_y = band_top + ey / 2.0f + 2.5f, hi_y = band_bottom - ey / 2.0f - 2.5f;
    if (lo_y <= hi_y) p.y = std::clamp(p.y, lo_y, hi_y);
    const Bx white_box{p.x - ex / 2.0f, p.y - ey / 2.0f, ex, ey};
    fill_poly(surface, rect(white_box.x, white_box.y, white_box.x + ex, white_box.y + ey),
              cut_page_white);
    // Tests the label's centre: a leader is drawn only when the shift has moved it off its own
    // anchor, and not if the text still covers the anchor's centre.
    const bool outside = p.x < u.anchor.x || p.x > u.anchor.x + u.anchor.w || p.y < u.anchor.y ||
                         p.y > u.anchor.y + u.anchor.h;
    if (outside) {
      const V q = nearest(white_box, c);
      if (!(q == c)) {
        const V leader[] = {c, q};
        line(surface, leader, Brush{std::nullopt, 0.75f, cut_page_black});
      }
    }
    text_block(surface, std::span(&run, 1), std::span(&dim, 1), p.x, p.y, can_turn);
  }

  // The border is stroked on the window's edge, so the clip must go first or the outer half of the
  // line would be lost.
  unclip(surface);
  line(surface, cut_page_closed(rect(X, T, X + R, B)), Brush{std::nullopt, 1.25f, cut_page_black});
}

// Works in three passes: a figure centred on the visible part of each drop, then figures moved
// apart down and up the page, then brackets and texts drawn. Brackets keep to their drop even when
// the figure had to move.
std::vector<Stretch> Ctx::drop_figures(pdf::Surface& surface, const cut::CutList& list,
                                       const CutPrep& prep, std::size_t index,
                                       std::pair<Length, Length> stretch, V at) {
  const Window w{index,
                 stretch.first,
                 stretch.second,
                 at.x,
                 at.y,
                 prep.scale,
                 prep.scale * static_cast<float>(list.width.v)};
  const float xr = w.x + w.roll + 8.0f;
  const Style big{fonts::Face::bold, 21.0f,
                  look->mark.size > 0.0f ? look->mark.spacing * 21.0f / look->mark.size : 0.0f};
  struct Figure {
    const cut::CutGroup* drop;
    Length from, to;
    float ytop, ybot;
    Run run;
    float h;
    float y;
    // Whether the drop's own start and end lie in this window; a drop cut off by the window's edge
    // has no bracket tick there.
    bool starts, ends;
  };
  std::vector<Figure> figures;
  for (const cut::CutGroup& drop : list.groups) {
    const std::int64_t start = drop.start.v, end = sat_add(start, drop.length.v);
    if (!(end > w.a.v && start < w.b.v)) continue;
    Figure f{&drop,
             Length{std::max(start, w.a.v)},
             Length{std::min(end, w.b.v)},
             0,
             0,
             {},
             0,
             0,
             start >= w.a.v,
             end <= w.b.v};
    f.ytop = w.py(f.from.v);
    f.ybot = w.py(f.to.v);
    // The figure gives the whole drop's length, even if only part of it shows, and appears just in
    // the window where the drop starts.
    f.run = f.starts ? run_of(big, layout::drop_figure(drop.length), cut_page_black, true)
                     : run_of(look->paper_small, "continues", dark, false);
    f.h = measure(f.run).height;
    f.y = (f.ytop + f.ybot) / 2.0f - f.h / 2.0f;
    figures.push_back(std::move(f));
  }
  // Going down, each figure starts at least 2 px below the one before: after one at 100 that is 20
  // high, a figure wanted at 110 moves to 122.
  for (std::size_t i = 1; i < figures.size(); ++i) {
    figures[i].y = std::max(figures[i].y, figures[i - 1].y + figures[i - 1].h + 2.0f);
  }
  if (!figures.empty()) {
    // Going back up from the limit: with the limit at 400 and figures 20 high, the last starts at
    // 380 at most and the one above it at 358. The list must not be empty here, for `back()` and
    // for the unsigned size - 1.
    const float limit = prep.frame.content_y + prep.frame.content_height - prep.slack;
    figures.back().y = std::min(figures.back().y, limit - figures.back().h);
    for (std::size_t i = figures.size() - 1; i-- > 0;) {
      figures[i].y = std::min(figures[i].y, figures[i + 1].y - 2.0f - figures[i].h);
    }
  }
  std::vector<Stretch> stretches;
  for (const Figure& f : figures) {
    // Real ends are drawn in by 1.5 px, so the brackets of two drops that meet stay 3 px apart.
    const float ty = f.starts ? f.ytop + 1.5f : f.ytop;
    const float by = f.ends ? f.ybot - 1.5f : f.ybot;
    std::vector<V> bracket;
    if (f.starts) bracket.push_back({xr - 5.0f, ty});
    bracket.push_back({xr, ty});
    bracket.push_back({xr, by});
    if (f.ends) bracket.push_back({xr - 5.0f, by});
    line(surface, bracket, Brush{std::nullopt, 0.75f, dark});
    // Read before the figure is drawn, so that it is the count of texts up to this one.
    const std::size_t text_index = fonts->texts.size();
    text(surface, f.run, xr + 6.0f, f.y);
    stretches.push_back({f.drop->number, w.index, f.from, f.to, geom::exact::round_i64(xr),
                         geom::exact::round_i64(ty), geom::exact::round_i64(by), text_index,
                         f.starts});
  }
  return stretches;
}

}  // namespace report::draw
