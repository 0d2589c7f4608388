// Drawing one work order page from its preparation.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "report/primitives.hpp"
#include "report/strip.hpp"
#include "report/summary.hpp"
#include "report/wo.hpp"
#include "report/words.hpp"
#include "units/text.hpp"

namespace report::draw {

namespace {

constexpr Rgb wo_page_white{0xFF, 0xFF, 0xFF};

// A style at another size, its letter spacing scaled with it.
Style at(const Style& s, float size, std::optional<fonts::Face> face = std::nullopt) {
  // The spacing keeps its ratio to the size: 0.5 at size 10 becomes 1.0 at size 20. A style of
  // size zero has no ratio to keep, so it gets no spacing instead of a division by zero.
  return Style{face.value_or(s.face), size, s.size > 0.0f ? s.spacing * size / s.size : 0.0f};
}
Style wo_page_bold(const Style& s) { return Style{fonts::Face::bold, s.size, s.spacing}; }

// Holds references only, so it must not outlive the context or the surface; the functions here
// build one for each call. Measuring and drawing both go through Ctx::run_of, so text lands where
// it was measured to land only if size and put get the same style and the same tabular flag.
struct Pen {
  Ctx& ctx;
  pdf::Surface& surface;

  Measured size(const Style& s, std::string_view t, bool tabular) const {
    return ctx.measure(Ctx::run_of(s, std::string(t), ctx.look->ink, tabular));
  }
  // Top-left at (x, y).
  Drawn put(const Style& s, std::string_view t, Rgb c, bool tabular, float x, float y) {
    return ctx.text(surface, Ctx::run_of(s, std::string(t), c, tabular), x, y);
  }
  // Left edge at x, centred on y.
  void mid(const Style& s, std::string_view t, Rgb c, bool tabular, float x, float y) {
    put(s, t, c, tabular, x, y - size(s, t, tabular).height / 2.0f);
  }
  // Right edge at x, centred on y.
  void mid_right(const Style& s, std::string_view t, Rgb c, bool tabular, float x, float y) {
    const Measured m = size(s, t, tabular);
    put(s, t, c, tabular, x - m.width, y - m.height / 2.0f);
  }
  void rule(V a, V b, float width, Rgb c) {
    const V pts[] = {a, b};
    line(surface, pts, Brush{std::nullopt, width, c});
  }
  // A leader row on height y: the label at x fitted to what the value leaves, the value
  // right-aligned at x + w.
  void leader(const Style& ls, std::string_view label, Rgb lc, const Style& vs,
              std::string_view value, Rgb vc, float x, float w, float y) {
    // The value is measured tabular because it is drawn tabular, and it is drawn whole; only the
    // label gives way. With w 300 and a value 60 wide, the label is fitted to 228, which leaves 12
    // clear between them.
    const float vw = size(vs, value, true).width;
    mid_right(vs, value, vc, true, x + w, y);
    mid(ls, ctx.fit_text(label, ls, w - vw - 12.0f), lc, false, x, y);
  }
};

// The text starts 14 below y, or 4 for a sub line, which therefore sits closer to the block above
// it. A warning also moves its text 26 to the right to make room for the triangle.
void line_block(Pen& pen, const wo::Line& l, float x, float w, float y) {
  const Look& lk = *pen.ctx.look;
  const float t = y + (l.sub ? 4.0f : 14.0f);
  const float tx = l.warn ? x + 26.0f : x;
  if (l.warn) {
    // A warning without text still gets a box one line high: with t the top of the text, it runs
    // from t - 7 to t + 24.
    const float n = static_cast<float>(std::max<std::size_t>(1, l.lines.size()));
    const float bottom = t - 7.0f + 19.5f * n + 11.5f;
    // The extent is given as two corners, not as a corner and a size as Ctx::card takes it.
    track(x, t - 7.0f, x + w, bottom);
    // The first corner is repeated at the end so that the outline closes; the triangle below does
    // the same.
    const V box[] = {{x, t - 7.0f}, {x + w, t - 7.0f}, {x + w, bottom}, {x, bottom}, {x, t - 7.0f}};
    line(pen.surface, box, Brush{std::nullopt, 1.0f, lk.strong});
    const V tri[] = {{x + 13.5f, t + 2.5f},
                     {x + 20.0f, t + 14.5f},
                     {x + 7.0f, t + 14.5f},
                     {x + 13.5f, t + 2.5f}};
    line(pen.surface, tri, Brush{std::nullopt, 1.25f, lk.strong});
    pen.rule({x + 13.5f, t + 6.0f}, {x + 13.5f, t + 10.5f}, 1.25f, lk.strong);
    const V dot[] = {{x + 12.7f, t + 11.9f},
                     {x + 14.3f, t + 11.9f},
                     {x + 14.3f, t + 13.5f},
                     {x + 12.7f, t + 13.5f}};
    fill_poly(pen.surface, dot, lk.strong);
  }
  // This stands after the box and mark so that an empty warning still shows them, and before the
  // first use of lines[0], which needs at least one line.
  if (l.lines.empty()) return;
  const Style& sm = lk.paper_small;
  std::vector<Run> first;
  if (!l.lead.empty())
    first.push_back(Ctx::run_of(wo_page_bold(sm), l.lead, l.warn ? lk.strong : lk.ink, false));
  // With a lead in front, the space between the two belongs to this run. If both lead and first
  // line are empty nothing is drawn here, yet the further lines keep their places because those
  // are counted from t.
  if (!l.lines[0].empty()) {
    first.push_back(Ctx::run_of(sm, l.lead.empty() ? l.lines[0] : " " + l.lines[0], lk.ink, true));
  }
  if (!first.empty()) pen.ctx.text(pen.surface, first, tx, t);
  for (std::size_t i = 1; i < l.lines.size(); ++i) {
    pen.put(sm, l.lines[i], lk.ink, true, tx, t + 19.5f * static_cast<float>(i));
  }
}

// Lays out the heading band, then the rows below it, moving `top` down by each row's height.
// wo_block reports the height from wo_h and not from here, so the 26, 16 and 10 used below have to
// agree with what wo_h counts.
void table_block(Pen& pen, const wo::Table& table, float x, float w, float y) {
  const Look& lk = *pen.ctx.look;
  const TableSpec& cols = table_spec(table.kind);
  std::vector<float> edges{x};
  // Each edge is the left side of a column, so the last fraction is not used: the last column
  // takes what remains up to x + w. With x 100, w 500 and fractions starting 0.31, 0.24, 0.17, the
  // edges are 100, 255, 375 and 460.
  for (std::size_t i = 1; i < cols.fractions.size(); ++i) {
    edges.push_back(edges.back() + w * cols.fractions[i - 1]);
  }
  const V band[] = {{x, y}, {x + w, y}, {x + w, y + 26.0f}, {x, y + 26.0f}};
  fill_poly(pen.surface, band, lk.band);
  const Style& sm = lk.paper_small;
  auto right_aligned = [&](std::size_t c) {
    return std::find(cols.right.begin(), cols.right.end(), c) != cols.right.end();
  };
  // Inner columns stop 8 short of the next edge to keep neighbours apart; the last column has no
  // neighbour and ends flush with the table.
  auto right_end = [&](std::size_t c) {
    return c + 1 < edges.size() ? edges[c + 1] - 8.0f : x + w;
  };
  // Headings and values share this, so a heading lines up with the values under it. It reads
  // edges[c] directly, so c must be below the number of edges; the row loop checks that, and the
  // headings rely on the spec having no more headings than fractions.
  auto cell = [&](std::size_t c, std::string_view text, const Style& s, float cy, bool tabular) {
    if (right_aligned(c)) {
      pen.mid_right(s, text, lk.ink, tabular, right_end(c), cy);
    } else {
      pen.mid(s, text, lk.ink, tabular, edges[c] + 6.0f, cy);
    }
  };
  for (std::size_t c = 0; c < cols.headings.size(); ++c) {
    cell(c, cols.headings[c], wo_page_bold(sm), y + 13.0f, false);
  }
  float top = y + 26.0f;
  for (const ThRow& row : table.rows) {
    // The tallest cell sets the row's height, and a row whose cells are all empty still counts as
    // one line.
    std::size_t m = 1;
    for (const auto& lines : row.cells) m = std::max(m, lines.size());
    for (std::size_t c = 0; c < row.cells.size() && c < edges.size(); ++c) {
      for (std::size_t i = 0; i < row.cells[c].size(); ++i) {
        cell(c, row.cells[c][i], sm, top + 5.0f + (static_cast<float>(i) + 0.5f) * 16.0f,
             right_aligned(c));
      }
    }
    // Notes start under the tallest cell, hence m + k, and run from the left side of the table
    // without regard to its columns.
    for (std::size_t k = 0; k < row.notes.size(); ++k) {
      pen.mid(sm, row.notes[k], lk.muted, false, x + 6.0f,
              top + 5.0f + (static_cast<float>(m + k) + 0.5f) * 16.0f);
    }
    // Two lines in the tallest cell and one note give 32 + 16 + 10 = 58; the 10 is 5 above the
    // text and 5 below it.
    top += 16.0f * static_cast<float>(m) + 16.0f * static_cast<float>(row.notes.size()) + 10.0f;
    pen.rule({x, top}, {x + w, top}, 0.75f, lk.rule);
  }
}

// The roll box or the intro box at `top`.
struct BoxWords {
  // page_one_top fills this struct by position, so the order of the fields matters: swapping two
  // of the same type would still compile and put the words in the wrong places.
  std::string title;
  std::vector<std::string> lines;
  std::optional<std::string> cuts;  // the cuts line
  std::string label;
  std::string figure;
  std::optional<std::string> sy;
  // The width kept free for the right-hand column. The caller measures it, because the title is
  // fitted before the label and figure are drawn.
  float figure_w = 0.0f;
  bool swatch = false;
  // Borrowed from the summary, which must live until roll_box returns. Null means no strip is
  // drawn.
  const strip::Strip* strip = nullptr;
};

// Draws a left column from tx and a right column ending at fx inside the card. The strip goes 18
// below the card, outside `height`, so the preparation has to leave room for it.
void roll_box(Pen& pen, const BoxWords& b, float x, float w, float top, float height) {
  const Look& lk = *pen.ctx.look;
  Ctx::card(pen.surface, {x, top, w, height}, wo_page_white, lk.ink, 0.0f, 1.25f);
  if (b.swatch) Ctx::swatch(pen.surface, {x + 18.0f, top + 16.0f, 72.0f, height - 32.0f});
  // The swatch ends at x + 90, being 72 wide after a margin of 18, and 20 more are left before the
  // text.
  const float tx = b.swatch ? x + 110.0f : x + 18.0f;
  const float fx = x + w - 18.0f;
  const Style title = at(lk.paper_title, 20.0f);
  // With x 0, w 672, a swatch and a right column 100 wide, the title gets 654 - 100 - 24 - 110 =
  // 420.
  pen.put(title, pen.ctx.fit_text(b.title, title, fx - b.figure_w - 24.0f - tx), lk.ink, true, tx,
          top + 16.0f);
  float ly = top + 44.0f;
  for (const std::string& l : b.lines) {
    pen.put(lk.paper_body, l, lk.muted, false, tx, ly);
    ly += 20.0f;
  }
  // Takes the next free line after the body lines, so it moves down as they grow in number.
  if (b.cuts) pen.put(lk.paper_body, *b.cuts, lk.muted, true, tx, ly);
  const Measured label = pen.size(lk.paper_label, b.label, false);
  pen.put(lk.paper_label, b.label, lk.muted, false, fx - label.width, top + 16.0f);
  // The figure starts 17 below the top of the label, or lower if the label itself is taller.
  const float a = std::max(17.0f, std::ceil(label.height));
  const Style fig = at(lk.paper_title, 34.0f);
  const Measured f = pen.size(fig, b.figure, true);
  pen.put(fig, b.figure, lk.ink, true, fx - f.width, top + 16.0f + a);
  // Normally 61 below the label's top, and pushed further down by a tall figure: with a at 17 and
  // a figure 46 high it starts at 63.
  if (b.sy) {
    const Style semi{fonts::Face::semibold, lk.paper_body.size, lk.paper_body.spacing};
    const float sw = pen.size(semi, *b.sy, true).width;
    pen.put(semi, *b.sy, lk.ink, true, fx - sw,
            top + 16.0f + std::max(61.0f, a + std::ceil(f.height)));
  }
  if (b.strip) roll_strip(pen.ctx, pen.surface, *b.strip, x, top + height + 18.0f, w);
}

std::string cuts_line(const std::string& cuts, const std::optional<std::string>& waste) {
  // Each part gets its own full stop, so neither should bring one: "2 cuts" without waste becomes
  // "2 cuts."
  return waste ? fmt::format("{}. {}.", cuts, *waste) : fmt::format("{}.", cuts);
}

// Page one's top: shop head, title block, warning, job lines, asbestos band and the boxes.
std::expected<void, std::string> page_one_top(Pen& pen, const Heading& heading,
                                              const summary::Summary& s, const WoPrep& prep) {
  // The order of the steps is forced. The job lines give the width j, j limits the shop's column,
  // that column gives the reserve, and title_block_in needs both before it returns the box that
  // the job lines are aligned to. The one failure comes from the logo.
  Ctx& ctx = pen.ctx;
  const Look& lk = *ctx.look;
  const float pw = prep.frame.page_width;
  const Style& body = lk.paper_body;
  const Style body_bold = wo_page_bold(body);

  // The job lines, first, for their width.
  std::vector<std::vector<Run>> job_lines;
  // Unlike the address below, the name stays on one line and is cut at 300.
  if (s.who)
    job_lines.push_back({Ctx::run_of(body, ctx.fit_text(*s.who, body, 300), lk.ink, true)});
  // The address and the entry code are never cut: the installer needs them whole. Each takes
  // the address's width and a long one goes on in a further line (only a word too long for a
  // line of its own is cut).
  const auto wrapped = [&](std::string_view text, const Style& style, float width) {
    std::vector<std::string> lines = ctx.wrap(text, style, width);
    for (std::string& l : lines) l = ctx.fit_text(l, style, width);
    return lines;
  };
  if (s.place) {
    for (std::string& l : wrapped(*s.place, body_bold, 300))
      job_lines.push_back({Ctx::run_of(body_bold, std::move(l), lk.ink, true)});
  }
  if (s.entry) {
    const Style code = at(body_bold, 18.0f);
    std::vector<std::string> lines = wrapped(*s.entry, code, 300);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::vector<Run> runs;
      // The label comes on top of the 300 allowed for the code, so this row can be wider than the
      // others. j is measured over whole rows and takes that in.
      if (i == 0) runs.push_back(Ctx::run_of(body, "Entry code ", lk.ink, false));
      runs.push_back(Ctx::run_of(code, std::move(lines[i]), lk.ink, true));
      job_lines.push_back(std::move(runs));
    }
  }
  constexpr std::string_view no_address = "No address on the job";
  float j = 0.0f;
  for (const auto& runs : job_lines) j = std::max(j, ctx.fonts->measure(runs).width);
  Measured card{};
  // The card replaces the address, with 10 to each side of its words and 5 above and below. It
  // counts towards j so that the title block leaves room for it.
  if (!s.place) {
    card = pen.size(body_bold, no_address, false);
    card.width += 20.0f;
    card.height += 10.0f;
    j = std::max(j, card.width);
  }

  // The shop head.
  const std::string title = fmt::format("{}, page {}", "Work order", 1);
  const std::string sub = heading.job ? paper_sub(*heading.job, heading.date, true) : "";
  float reserve = 0.0f;
  Bx logo_box{};
  std::vector<Run> shop_lines;
  float words_x = 50.0f;
  // An unset shop and an empty one are treated alike: nothing is drawn for it and the reserve
  // stays 0.
  const ShopHead* shop = ctx.shop && !ctx.shop->is_empty() ? ctx.shop : nullptr;
  if (shop) {
    if (shop->logo) {
      const auto& sz = shop->logo->size;
      const float pw0 = static_cast<float>(sz.width);
      const float ph0 = static_cast<float>(sz.height);
      // Fits the logo into 120 by 57.6 with its proportions kept; 0.48 is 57.6 / 120, the shape at
      // which both limits meet. A 200 by 100 picture counts as tall and becomes 115.2 by 57.6, a
      // 300 by 100 one becomes 120 by 40.
      const bool tall = ph0 > 0.48f * pw0;
      logo_box.w = tall ? 57.6f * pw0 / ph0 : 120.0f;
      logo_box.h = tall ? 57.6f : 120.0f * ph0 / pw0;
      logo_box.x = 50.0f;
      // Centres the logo in the 72 high band that starts at 42, so one 40 high starts at 58.
      logo_box.y = 42.0f + (72.0f - logo_box.h) / 2.0f;
      words_x = 50.0f + logo_box.w + 10.0f;
    }
    const std::string name(units::text::trim(shop->name));
    std::vector<Run> runs;
    float details_h = 0.0f;
    for (const std::string& l : shop->lines()) {
      runs.push_back(Ctx::run_of(lk.paper_small, l, lk.shop_grey, false));
      details_h += ctx.measure(runs.back()).height;
    }
    if (!name.empty()) {
      const Style semi{fonts::Face::semibold, body.size, body.spacing};
      Run head = Ctx::run_of(semi, name, lk.ink, false);
      // The details are measured first because the name's size depends on them: if name and
      // details together are higher than 72, the name drops to the small size. The details
      // themselves stay as they are.
      if (ctx.measure(head).height + details_h > 72.0f) {
        head =
            Ctx::run_of(Style{fonts::Face::semibold, lk.paper_small.size, lk.paper_small.spacing},
                        name, lk.ink, false);
      }
      runs.insert(runs.begin(), head);
    }
    float widest = 0.0f;
    for (const Run& r : runs) widest = std::max(widest, ctx.measure(r).width);
    // The widest of the three lines of the title, which the shop's column must leave free.
    const float title_w = std::max(
        {pen.size(lk.paper_small, title, false).width,
         pen.size(Style{fonts::Face::serif_semibold, 32.0f, 0.0f}, heading.paper_title, false)
             .width,
         pen.size(lk.paper_small, sub, true).width});
    // What is left of the page after margins, gaps, job lines, title and logo. On a page 816 wide
    // with j 200, title_w 260 and words_x 180 it is 94. The clamp keeps at least 72 even when less
    // is left, and at most 180.
    const float room =
        std::clamp(pw - 72.0f - 28.0f - j - 32.0f - title_w - (words_x - 50.0f), 72.0f, 180.0f);
    const float col = std::min(widest, room);
    // Logo, gap and words, then 16 of clearance; col never exceeds the widest line, so short
    // details reserve less.
    reserve = words_x - 50.0f + col + 16.0f;
    for (Run& r : runs) {
      // Each line is fitted in its own style, as the name and the details differ in face and
      // possibly in size.
      const Style st{r.face, r.size, r.spacing};
      r.text = ctx.fit_text(r.text, st, col);
      shop_lines.push_back(std::move(r));
    }
  }

  const Bx tb = ctx.title_block_in(pen.surface, title, heading.paper_title, pw, reserve, sub, j, j);
  const float r_edge = tb.x + tb.w;
  if (shop) {
    if (shop->logo) {
      // On refusal the page is half drawn; wo_page closes it and clears the records.
      if (!picture(pen.surface, shop->logo, logo_box)) return std::unexpected(pdf_error());
    }
    float y = 42.0f;
    for (const Run& run : shop_lines) {
      const Drawn d = ctx.text(pen.surface, run, words_x, y);
      y += d.size.height;
    }
  }
  pen.put(lk.paper_small,
          "Check all measurements, products, quantities, seams and cuts before you order material "
          "or cut.",
          lk.muted, false, tb.x, 123.0f);
  float jy = tb.y;
  if (!s.place) {
    const Bx box{r_edge - card.width, tb.y, card.width, card.height};
    Ctx::card(pen.surface, box, wo_page_white, lk.ink, 0.0f, 1.5f);
    const Measured m = pen.size(body_bold, no_address, false);
    pen.put(body_bold, no_address, lk.ink, false, box.x + (box.w - m.width) / 2.0f,
            box.y + (box.h - m.height) / 2.0f);
    // The job lines then start below the card instead of at the top of the block.
    jy = box.y + box.h + 4.0f;
  }
  for (const auto& runs : job_lines) {
    const Measured m = ctx.fonts->measure(runs);
    ctx.text(pen.surface, runs, r_edge - m.width, jy);
    // A row advances by at least 19 and then 2 more, so rows of small text keep the same pace as
    // the others.
    jy += std::max(m.height, 19.0f) + 2.0f;
  }
  const float x = prep.x;
  const float w = prep.frame.content_width;
  if (s.asbestos) {
    // The band has a fixed place, from 146 to 182. The preparation must start the boxes lower when
    // there is such a line.
    Ctx::card(pen.surface, {x, 146.0f, w, 36.0f}, lk.band, lk.ink, 0.0f, 2.5f);
    pen.mid(body_bold, ctx.fit_text(*s.asbestos, body_bold, w - 36.0f), lk.strong, false, x + 18.0f,
            164.0f);
  }
  if (!prep.rolls.empty()) {
    // The job's total under the roll boxes, each of which gives only its own roll's.
    const OrderFigure f = box_right(ctx, s);
    const Style semi{fonts::Face::semibold, body.size, body.spacing};
    const float fw = pen.size(semi, f.figure, true).width;
    const float mid_y = prep.total_top + (wo_total_line - 6.0f) / 2.0f;
    pen.mid_right(semi, f.figure, lk.ink, true, x + w - 18.0f, mid_y);
    // Placed to the left of the figure just drawn, which is why the figure's width is measured
    // first.
    pen.mid_right(lk.paper_label, f.label, lk.muted, false, x + w - 18.0f - fw - 10.0f, mid_y);
    // Layout and summary are matched by index, and the loop ends with the shorter of the two.
    for (std::size_t i = 0; i < prep.rolls.size() && i < s.rolls.size(); ++i) {
      const summary::RollSummary& r = s.rolls[i];
      const Style fig = at(lk.paper_title, 34.0f);
      // The right column of this one box, as wide as the widest of its three texts; it hides the
      // outer fw, which belongs to the total line.
      const float fw = std::max({pen.size(lk.paper_label, "Roll to cut", false).width,
                                 pen.size(fig, r.roll_length, true).width,
                                 pen.size(lk.paper_body, r.sy, true).width});
      roll_box(pen,
               {r.name, prep.rolls[i].lines, cuts_line(r.cuts, r.waste), "Roll to cut",
                r.roll_length, r.sy, fw, true, &r.strip},
               x, w, prep.rolls[i].top, prep.rolls[i].height);
    }
  } else {
    const OrderFigure f = box_right(ctx, s);
    // Goods other than carpet get the same box without swatch, cuts line or second figure.
    roll_box(pen,
             {s.product_name, prep.intro,
              s.carpet ? std::optional(cuts_line(s.cuts, s.waste)) : std::nullopt, f.label,
              f.figure, s.carpet ? std::optional(s.sy) : std::nullopt, f.width, s.carpet,
              s.strip ? &*s.strip : nullptr},
             x, w, prep.strip_top, prep.intro_h);
  }
  return {};
}

// The space for notes appears only if at least 140 remain below the gap of 20. The signature lines
// are drawn either way, directly after the blocks when there is no space for notes.
void closing(Pen& pen, float x, float w, float used, float bottom) {
  const Look& lk = *pen.ctx.look;
  float c = used + 20.0f;
  if (bottom - c >= 140.0f) {
    pen.put(at(wo_page_bold(lk.paper_body), 16.0f), "Notes for the installer", lk.ink, false, x, c);
    // Takes off 28 for the heading, 12 for the gap and 40 for the signature lines. With 140 left
    // the box is 60 high; from 230 on it stays at 150.
    const float h = std::min(bottom - c - 28.0f - 12.0f - 40.0f, 150.0f);
    Ctx::card(pen.surface, {x, c + 28.0f, w, h}, std::nullopt, lk.ink, 0.0f, 1.25f);
    c = c + 28.0f + h + 12.0f;
  }
  const float split = x + 0.55f * w;
  pen.rule({x, c + 22.0f}, {split - 24.0f, c + 22.0f}, 1.0f, lk.ink);
  pen.rule({split, c + 22.0f}, {x + w, c + 22.0f}, 1.0f, lk.ink);
  pen.put(lk.paper_small, "Installer", lk.muted, false, x, c + 25.0f);
  pen.put(lk.paper_small, "Date", lk.muted, false, split, c + 25.0f);
}

}  // namespace

// Draws one item of a box that several items may share: the sides each time, the top edge only for
// the first and the bottom edge only for the last. It returns its lower end, so that the next
// item's sides join on without a gap.
float check(Ctx& ctx, pdf::Surface& surface, std::string_view lead,
            const std::vector<std::string>& lines, float x, float w, float top, bool first,
            bool last) {
  Pen pen{ctx, surface};
  const Look& lk = *ctx.look;
  const float h = 19.5f * static_cast<float>(std::max<std::size_t>(1, lines.size())) + 10.0f;
  // The stroke is 2.5 wide, so it is set in by half of that to keep its outer side on the edge of
  // the column.
  pen.rule({x + 1.25f, top}, {x + 1.25f, top + h}, 2.5f, lk.ink);
  pen.rule({x + w - 1.25f, top}, {x + w - 1.25f, top + h}, 2.5f, lk.ink);
  if (first) pen.rule({x + 1.25f, top + 1.25f}, {x + w - 1.25f, top + 1.25f}, 2.5f, lk.ink);
  if (last) pen.rule({x + 1.25f, top + h - 1.25f}, {x + w - 1.25f, top + h - 1.25f}, 2.5f, lk.ink);
  // An item without lines keeps the height of one line and its edges, but its lead is not drawn.
  if (!lines.empty()) {
    const Style& sm = lk.paper_small;
    std::vector<Run> row{Ctx::run_of(wo_page_bold(sm), std::string(lead), lk.ink, false)};
    if (!lines[0].empty()) row.push_back(Ctx::run_of(sm, " " + lines[0], lk.ink, true));
    ctx.text(surface, row, x + 14.0f, top + 6.25f);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      pen.put(sm, lines[i], lk.ink, true, x + 14.0f, top + 6.25f + 19.5f * static_cast<float>(i));
    }
  }
  return top + h;
}

void roll_strip(Ctx& ctx, pdf::Surface& surface, const strip::Strip& strip, float x, float y,
                float w) {
  Pen pen{ctx, surface};
  const Look& lk = *ctx.look;
  // At least 1, since everything below divides by it; an empty strip then draws without a division
  // by zero.
  const float len = static_cast<float>(std::max<std::int64_t>(strip.length.v, 1));
  // Lengths count 192 to the foot, so this is the width of one foot on the page: 300 feet across
  // 672 give 2.24.
  const float foot = w * 192.0f / len;
  const Style label =
      at(Style{fonts::Face::semibold, lk.paper_label.size, lk.paper_label.spacing}, 9.0f);
  // The label for the last whole foot is measured to stand for them all when the spacing of labels
  // is chosen.
  const std::int64_t whole_feet = std::max<std::int64_t>(strip.length.v, 1) / 192;
  const auto label_w = static_cast<std::int64_t>(
      std::ceil(pen.size(label, strip::tick_label(whole_feet), true).width));
  const auto ten = static_cast<std::int64_t>(std::round(10.0f * foot));
  // Never below 1, because the tick loop takes a remainder by it.
  const std::int64_t every = std::max<std::int64_t>(1, strip::label_every(ten, label_w));
  for (const auto& [n, kind] : strip.ticks()) {
    const float tx = x + w * 192.0f * static_cast<float>(n) / len;
    float h = 3.0f;
    Rgb c = lk.rule;
    if (kind == strip::Tick::Ten) {
      h = 9.0f;
      c = lk.muted;
    } else if (kind == strip::Tick::Five) {
      h = 6.0f;
      c = lk.muted;
    } else if (foot < 2.5f) {
      // One-foot ticks closer together than 2.5 would run into a grey bar. Skipping here drops the
      // label of that foot too.
      continue;
    }
    pen.rule({tx, y + 16.0f}, {tx, y + 16.0f - h}, 0.75f, c);
    if (n % every == 0) {
      const std::string t = strip::tick_label(n);
      const Measured m = pen.size(label, t, true);
      // A label that would pass the right end of the strip is left out, while its tick stays.
      if (tx + 2.0f + m.width <= x + w)
        pen.put(label, t, lk.muted, true, tx + 2.0f, y + 9.5f - m.height);
    }
  }
  pen.rule({x, y + 16.0f}, {x + w, y + 16.0f}, 0.75f, lk.muted);
  const Style num = at(wo_page_bold(lk.paper_label), 9.5f);
  const Style fig = at(wo_page_bold(lk.paper_body), 13.0f);
  for (const strip::StripCut& cut : strip.cuts) {
    // Both ends are drawn in by 0.75, which leaves 1.5 between neighbouring cuts. The next line's
    // width floor of 0.5 is for cuts narrower than that, which would otherwise come out negative.
    const float a = x + w * static_cast<float>(cut.start.v) / len + 0.75f;
    const float b = x + w * static_cast<float>(cut.start.v + cut.length.v) / len - 0.75f;
    const float bw = std::max(b - a, 0.5f);
    Ctx::card(surface, {a, y + 18.0f, bw, 30.0f}, wo_page_white, lk.ink, 0.0f, 1.0f);
    const std::string number = fmt::format("{}", cut.number);
    const Measured nm = pen.size(num, number, true);
    // The card is drawn in any case; number and figure follow only as far as they fit, the number
    // first.
    if (bw < nm.width + 4.0f) continue;
    pen.put(num, number, lk.ink, true, a + 2.5f, y + 19.5f);
    const Measured fm = pen.size(fig, cut.figure, true);
    if (bw < fm.width + 6.0f) continue;
    const float number_end = a + 2.5f + nm.width + 4.0f;
    // Centred if that clears the number, else moved to the right end, else left out. In a cut 50
    // wide with a number 6 wide and a figure 30 wide, the number's zone ends at 12.5; centring
    // gives 10, which collides, and the right end gives 17, which fits.
    float fx = a + (bw - fm.width) / 2.0f;
    if (fx < number_end) fx = a + bw - 3.0f - fm.width;
    if (fx < number_end) continue;
    pen.put(fig, cut.figure, lk.ink, true, fx, y + 33.0f - fm.height / 2.0f);
  }
}

// Draws one block and returns y + wo_h(block) whatever was drawn. A kind without a branch here is
// therefore plain space, and an index beyond the summary's rows leaves its place blank instead of
// moving what follows.
float wo_block(Ctx& ctx, pdf::Surface& surface, const summary::Summary& s, const Wo& block, float x,
               float w, float y) {
  Pen pen{ctx, surface};
  const Look& lk = *ctx.look;
  const Style& sm = lk.paper_small;
  const Style bb = wo_page_bold(lk.paper_body);
  auto total = [&](const std::string& length_sy, const std::optional<std::string>& waste) {
    pen.mid(bb, length_sy, lk.ink, true, x + 60.0f, y + 18.0f);
    if (waste) pen.mid_right(sm, *waste, lk.muted, true, x + w, y + 18.0f);
  };
  if (const auto* h = std::get_if<wo::Head>(&block)) {
    pen.put(at(bb, 16.0f), h->text, lk.ink, false, x, y);
  } else if (const auto* c = std::get_if<wo::Cut>(&block)) {
    Ctx::card(surface, {x, y + 13.0f, 14.0f, 14.0f}, std::nullopt, lk.ink, 2.0f, 1.5f);
    // Without a matching drop the tick box and the lines are still drawn, only number and figure
    // are missing.
    if (c->drop < s.drops.size()) {
      const summary::DropRow& d = s.drops[c->drop];
      pen.mid(Style{fonts::Face::bold, lk.paper_label.size, lk.paper_label.spacing},
              fmt::format("{}", d.number), lk.muted, true, x + 30.0f, y + 20.0f);
      pen.mid(at(bb, 22.0f), d.figure, lk.ink, true, x + 60.0f, y + 20.0f);
    }
    for (std::size_t i = 0; i < c->lines.size(); ++i) {
      pen.mid(lk.paper_body, c->lines[i], lk.ink, false, x + 152.0f,
              y + 20.0f + 20.0f * static_cast<float>(i));
    }
    // The rule lies on the block's lower end, so it takes the height from wo_h and not from the
    // number of lines.
    const float bottom = y + wo_h(block);
    pen.rule({x, bottom}, {x + w, bottom}, 1.0f, lk.rule);
  } else if (std::holds_alternative<wo::Total>(block)) {
    total(s.length_sy, s.waste);
  } else if (const auto* rt = std::get_if<wo::RollTotal>(&block)) {
    if (rt->roll < s.rolls.size()) total(s.rolls[rt->roll].length_sy, s.rolls[rt->roll].waste);
  } else if (const auto* room = std::get_if<wo::Room>(&block)) {
    if (room->row < s.room_rows.size()) {
      const auto& row = s.room_rows[room->row];
      std::string_view sf = row[1];
      // The column is already headed as SF, so "240 SF" is shown as "240".
      if (sf.ends_with(" SF")) sf.remove_suffix(3);
      pen.leader(sm, row[0], lk.ink, sm, sf, lk.ink, x, w, y + 12.0f);
    }
  } else if (std::holds_alternative<wo::FloorTotal>(block)) {
    pen.rule({x, y + 3.0f}, {x + w, y + 3.0f}, 1.5f, lk.dark_rule);
    pen.leader(bb, "Floor", lk.ink, bb, s.total_sf, lk.ink, x, w, y + 14.5f);
  } else if (const auto* p = std::get_if<wo::Pair>(&block)) {
    pen.leader(sm, p->label, lk.muted, sm, p->value, lk.ink, x, w, y + 12.0f);
  } else if (const auto* l = std::get_if<wo::Line>(&block)) {
    line_block(pen, *l, x, w, y);
  } else if (const auto* t = std::get_if<wo::Table>(&block)) {
    table_block(pen, *t, x, w, y);
  } else if (const auto* k = std::get_if<wo::Check>(&block)) {
    // A check drawn through here stands alone and gets all four edges; runs of checks are joined
    // in wo_blocks.
    check(ctx, surface, k->lead, k->lines, x, w, y, true, true);
  }
  return y + wo_h(block);
}

float wo_blocks(Ctx& ctx, pdf::Surface& surface, const summary::Summary& summary,
                const std::vector<Wo>& blocks, float x, float w, float top) {
  float y = top;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // Checks are handled here because only this loop sees the neighbours. Three in a row get first
    // and last as true/false, false/false and false/true, and so read as one box.
    if (const auto* k = std::get_if<wo::Check>(&blocks[i])) {
      const bool first = i == 0 || !std::holds_alternative<wo::Check>(blocks[i - 1]);
      const bool last = i + 1 == blocks.size() || !std::holds_alternative<wo::Check>(blocks[i + 1]);
      y = check(ctx, surface, k->lead, k->lines, x, w, y, first, last);
    } else {
      y = wo_block(ctx, surface, summary, blocks[i], x, w, y);
    }
  }
  return y;
}

std::expected<Page, std::string> wo_page(Ctx& ctx, pdf::Document& document, const Heading& heading,
                                         const summary::Summary& summary, const WoPrep& prep,
                                         std::size_t index, std::string_view label) {
  // Refused before a page is started, so there is nothing to close or clear.
  if (prep.cut_short) return std::unexpected(too_long());
  const PageFrame& frame = prep.frame;
  auto started = Ctx::start(document, frame.page_width, frame.page_height);
  if (!started) return std::unexpected(started.error());
  pdf::Surface& surface = **started;
  // All coordinates in the drawing code are page units; this turns 816 by 1056 into 612 by 792. It
  // must be popped before the page ends, on the failure path as well.
  surface.push_transform(pdf::Transform::scale(0.75f, 0.75f));
  Pen pen{ctx, surface};
  float blocks_top = frame.content_y + 4.0f;
  if (index == 0) {
    if (auto top = page_one_top(pen, heading, summary, prep); !top) {
      surface.pop_transform();
      document.end_page();
      // ctx.done is not reached on this path, so the texts and boxes recorded so far are dropped
      // here to keep them out of the next page's record.
      TRACK.clear();
      ctx.fonts->texts.clear();
      ctx.fonts->boxes.clear();
      return std::unexpected(top.error());
    }
    blocks_top = prep.blocks_top;
  } else {
    const OrderFigure f = box_right(ctx, summary);
    // The corner's second line is left blank when the figure already is the square yards, so that
    // the same amount does not stand there twice.
    ctx.top(surface, heading, fmt::format("{}, page {}", "Work order", index + 1),
            Corner{f.label, f.figure, summary.carpet && f.figure != summary.sy ? summary.sy : ""},
            frame.page_width);
  }
  // An index past the last page gets a page with its head and footer but no blocks. The object is
  // static so that the reference stays valid.
  static const WoPage empty{};
  const WoPage& page = index < prep.pages.size() ? prep.pages[index] : empty;
  const float x = prep.x;
  const float w = frame.content_width;
  // Both columns start at the same height, and the lower of their two ends decides where the
  // full-width tables and notes may begin.
  float used = std::max(
      {blocks_top, wo_blocks(ctx, surface, summary, page.left, x, prep.left_w, blocks_top),
       wo_blocks(ctx, surface, summary, page.right, prep.right_x, prep.right_w, blocks_top)});
  if (!page.tables.empty())
    used = wo_blocks(ctx, surface, summary, page.tables, x, w, used + 20.0f);
  if (page.notes) used = wo_block(ctx, surface, summary, Wo{*page.notes}, x, w, used + 20.0f);
  // `used` must be final by now, since the closing part fills what is left between it and the end
  // of the content.
  if (index + 1 == prep.pages.size()) {
    closing(pen, x, w, used, frame.content_y + frame.content_height);
  }
  ctx.page_footer(surface, frame, std::nullopt, std::nullopt, label);
  surface.pop_transform();
  document.end_page();
  return ctx.done("Work order", frame.page_width, frame.page_height);
}

}  // namespace report::draw
