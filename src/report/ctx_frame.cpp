// The page kit's frames and footers: how much of the page the footer takes, where the legend
// entries and the scale go, and the footer drawn from its rule to the bottom line.
//
// Contents: measuring (small_line, tail_w, legend_spots, footer_top), frames (page_frame_with,
// notes_kept, note_pages, frame, table_pages), drawing (page_footer, foot, note_lines, scale_at,
// legend_sample, the carpet-roll mark).
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "report/about.hpp"
#include "report/ctx.hpp"
#include "report/primitives.hpp"

namespace report::draw {

// Lays out a page in two passes: the measuring methods work out before drawing how high the footer
// will be, and the drawing methods later fill that room. page_frame_with and frame wrap the notes,
// ask footer_top where the rule goes and leave the rest to the content; note_pages and table_pages
// carry on what didn't fit. page_footer and foot draw downwards from footer_top, so their gaps and
// line heights have to agree with the measuring code. foot reads TRACK.swatches, so a page's
// content must be drawn before its footer. PRINT_TRY is kept per thread and can change the wall
// sample's thickness.
thread_local PrintTry PRINT_TRY;

namespace {

using K = Swatch::Kind;

constexpr Rgb ctx_frame_black{0x00, 0x00, 0x00};
constexpr Rgb ctx_frame_white{0xFF, 0xFF, 0xFF};
constexpr Rgb ctx_frame_grey{0x8C, 0x8C, 0x8C};

// The bar of a scale: its px a foot, its length in feet and in px.
struct Bar {
  // Px on paper at 96 to the inch, so a quarter inch to the foot gives 24.
  float per_foot = 0.0f;
  // One foot stands until bar_of finds a longer length that keeps within 192 px.
  int feet = 1;
  float px = 0.0f;
};

// One part of the room table: its header, its rows, and the total row when the part closes the
// table.
float table_part_height(std::size_t rows, bool closes) {
  // A part has 18 px a row, with one more row for the header and another for the total when it
  // closes, and 4 px over. Ten rows take 11 * 18 + 4 = 202 px, or 220 with the total.
  return static_cast<float>(rows + (closes ? 2 : 1)) * 18.0f + 4.0f;
}

// How many of the `left` rows still to print a part `room` px high holds: all of them when the
// total row fits after them, else as many as fit under the header, the last row kept back to go
// with the total.
std::size_t rows_fitting(std::size_t left, float room) {
  // An empty table counts as fitting whatever the room; frame then gives it a header and a total
  // alone.
  if (left == 0 || table_part_height(left, true) <= room) return left;
  // With 220 px of room and 12 rows left, the closing part would need 256 px. The room holds 216 /
  // 18 = 12 lines, which is 11 rows under the header.
  const float fit = std::floor((room - 4.0f) / 18.0f) - 1.0f;
  // The negated test also catches a NaN, which must not reach the cast to an integer below.
  if (!(fit > 0.0f)) return 0;
  // Here the rows would fit, but not with the total. Stopping at left - 1 keeps a row for the next
  // part, so the total doesn't end up under a bare header; the case above returns 11 of 12.
  if (fit >= static_cast<float>(left - 1)) return left - 1;
  return static_cast<std::size_t>(fit);
}

// Picks the longest listed length whose bar is at most 192 px. At 24 px a foot, 10 feet would take
// 240, so the bar shows 8 feet in exactly 192. tail_w measures and scale_at draws from this same
// result, which keeps the two in step.
std::optional<Bar> bar_of(const Fit& fit) {
  float per_foot = 0.0f;
  if (const auto* f = std::get_if<Fit::Fraction>(&fit.scale)) {
    // The fraction is inches of paper to a foot: 3/16 gives 96 * 3 / 16 = 18 px.
    per_foot = 96.0f * static_cast<float>(f->numerator) / static_cast<float>(f->denominator);
  } else if (const auto* o = std::get_if<Fit::OneInch>(&fit.scale)) {
    // One inch of paper stands for this many inches, so a foot is 12 * 96 = 1152 px divided by
    // them. For 10'10" that is 1152 / 130, about 8.9 px. Counts below 2 are taken as 1, which
    // keeps zero out of the divisor.
    per_foot = 1152.0f / static_cast<float>(o->inches < 2 ? 1 : o->inches);
  } else {
    return std::nullopt;  // not to scale: words only
  }
  // One foot stays when even 2 feet would pass 192 px; that bar alone isn't held to the limit.
  Bar bar{per_foot, 1, per_foot};
  // Longest first, because the loop stops at the first length that fits. A length added here also
  // has to split into whole feet in segments_of.
  for (int feet : {40, 20, 16, 10, 8, 5, 4, 2}) {
    if (static_cast<float>(feet) * per_foot <= 192.0f) {
      bar.feet = feet;
      bar.px = static_cast<float>(feet) * per_foot;
      break;
    }
  }
  return bar;
}

// Gives whole feet to a segment for the lengths bar_of can choose: 10 feet make five segments of
// 2, 16 make four of 4 and 20 make four of 5.
int segments_of(int feet) {
  switch (feet) {
  case 10:
  case 5: return 5;
  case 2: return 2;
  case 1: return 1;
  default: return 4;
  }
}

std::vector<V> box_points(float x, float y, float w, float h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

void fill_box(pdf::Surface& s, float x, float y, float w, float h, Rgb colour) {
  fill_poly(s, box_points(x, y, w, h), colour);
}

void stroke(pdf::Surface& s, std::vector<V> points, float width, Rgb colour,
            std::optional<std::pair<float, float>> dash = std::nullopt) {
  line(s, points, Brush{dash, width, colour});
}

// The outlines go to line as open runs of points, so the first point has to come again at the end.
// An empty list has no front and stays empty.
std::vector<V> ctx_frame_closed(std::vector<V> points) {
  if (!points.empty()) points.push_back(points.front());
  return points;
}

bool is_number(float v) { return !std::isnan(v); }

}  // namespace

// Measuring --------------------------------------------------------------------------------------

float Ctx::small_line() const {
  // A capital and a descender together give the full height of a line. It is rounded up and held
  // to at least 16 px, and the notes and columns are measured and drawn at this same pitch.
  const float h = measure(run_of(look->paper_small, "Ag", look->ink, false)).height;
  return std::max(16.0f, std::ceil(h));
}

// Width of what stands at the right of the legend's last line. For a scale the sum follows
// scale_at piece by piece: words, 16 px, the zero, 4 px, the bar, 4 px, the feet. A gap changed in
// one has to change in the other, or the scale no longer ends where foot expects it.
float Ctx::tail_w(const Tail& tail) const {
  const Style& s = look->paper_small;
  if (const auto* words = std::get_if<std::string>(&tail)) {
    return measure(run_of(s, *words, ctx_frame_black, true)).width;
  }
  const auto* fit = std::get_if<Fit>(&tail);
  // A Tail that holds neither words nor a scale takes no width.
  if (fit == nullptr) return 0.0f;
  const float w0 = measure(run_of(s, fit->text(), ctx_frame_black, true)).width;
  const std::optional<Bar> bar = bar_of(*fit);
  if (!bar) return w0;
  return w0 + 16.0f + measure(run_of(s, "0", ctx_frame_black, false)).width + 4.0f + bar->px +
         4.0f + measure(run_of(s, fmt::format("{}'", bar->feet), ctx_frame_black, false)).width;
}

// Fills lines from the left and breaks when the next entry would pass the usable width. footer_top
// calls it to reserve room, and foot calls it again with the entries it prints, so both wrap by
// one rule.
Spots Ctx::legend_spots(const std::vector<Entry>& legend, bool tail, float tail_width,
                        float width) const {
  Spots out;
  if (legend.empty()) return out;
  // The card keeps 10 px clear at either side; foot starts its samples at 46 px, which is the
  // margin of 36 plus this 10.
  const float usable = width - 20.0f;
  std::size_t line = 0;
  float x = 0.0f;
  for (const Entry& e : legend) {
    // The sample takes 24 px and the gap before the words 7.
    const float item =
        measure(run_of(look->paper_small, e.second, ctx_frame_black, false)).width + 31.0f;
    // A width of 744 leaves 724 px. Entries with words 200 px wide take 231 each: the first two
    // start at 0 and 249, and the third, at 498, would end at 729, so it goes to the next line.
    // Testing x first keeps an entry wider than the whole line from leaving an empty line before
    // it.
    if (x > 0.0f && x + item > usable) {
      ++line;
      x = 0.0f;
    }
    out.spots.push_back(Spot{line, x});
    x = x + item + 18.0f;
  }
  out.last = line;
  // x already includes the 18 px gap after the last entry. A tail that doesn't fit there gets a
  // line of its own, which is counted in last but has no spot in the list.
  if (tail && x > 0.0f && tail_width + x > usable) ++out.last;
  return out;
}

float Ctx::footer_top(const std::vector<Entry>& legend, const std::optional<std::string>& words,
                      float height, float content_width, float extra, bool scale_bar) const {
  float block = 0.0f;
  if (!legend.empty()) {
    const Style& s = look->paper_small;
    bool tail = false;
    float tail_width = 0.0f;
    if (scale_bar) {
      // Room for the widest scale the kit prints.
      tail = true;
      // Just a flag comes in here, not the scale itself, so the width is put together from long
      // words and a full 192 px bar, with the same gaps as in tail_w.
      tail_width = measure(run_of(s, "Scale 1\" = 10'10\"", ctx_frame_black, true)).width + 16.0f +
                   measure(run_of(s, "0", ctx_frame_black, false)).width + 4.0f + 192.0f + 4.0f +
                   measure(run_of(s, "40'", ctx_frame_black, false)).width;
    } else if (words) {
      tail = true;
      tail_width = measure(run_of(s, *words, ctx_frame_black, true)).width;
    }
    // Counts the whole legend given, while foot later drops the entries whose swatch the page did
    // not draw.
    const Spots spots = legend_spots(legend, tail, tail_width, content_width);
    // The card is 18 px a line plus 4, and foot leaves another 4 above it.
    block = static_cast<float>(spots.last + 1) * 18.0f + 4.0f + 4.0f;
  }
  const float h = extra + block;
  // A scale without a legend has no card to stand in. It takes a row of 18 px above the bottom
  // line, and foot centres it there at height - 63.
  return height - 36.0f - 18.0f - (legend.empty() && scale_bar ? 18.0f : 0.0f) - h -
         (h > 0.0f ? 6.0f : 0.0f) - 8.0f;
}

// Frames -----------------------------------------------------------------------------------------

PageFrame Ctx::page_frame_with(bool landscape, const std::vector<std::string>& notes,
                               const std::vector<std::string>& columns,
                               const std::vector<Entry>& legend,
                               const std::optional<std::string>& words, bool scale_bar) const {
  PageFrame f;
  // Letter paper at 96 px to the inch: 8.5 by 11 inches is 816 by 1056.
  f.page_width = landscape ? 1056.0f : 816.0f;
  f.page_height = landscape ? 816.0f : 1056.0f;
  f.content_width = f.page_width - 72.0f;
  for (const std::string& note : notes) {
    for (std::string& l : wrap(note, look->paper_small, f.content_width)) {
      f.notes.push_back(std::move(l));
    }
  }
  f.columns = columns;
  f.legend = legend;

  Style semibold = look->paper_small;
  semibold.face = fonts::Face::semibold;
  float widest = 0.0f;
  for (const std::string& c : columns) {
    const float w = measure(run_of(semibold, c, look->ink, false)).width;
    // A NaN width is passed over, so column_width stays a number of at least 16 and can be divided
    // by.
    if (is_number(w)) widest = std::max(widest, w);
  }
  f.column_width = 16.0f + widest;
  // The last column needs no gap after it, hence the 16 px added. With 744 px and columns of 186,
  // 760 / 186 gives 4 a row, and their words and gaps take 4 * 170 + 3 * 16 = 728 px.
  const float fit = std::floor((f.content_width + 16.0f) / f.column_width);
  std::size_t per_row = 0;
  // Casting a float beyond the range of size_t is undefined, so such a value is clamped first;
  // zero, negative and NaN results leave per_row at 0.
  if (fit >= static_cast<float>(std::numeric_limits<std::size_t>::max())) {
    per_row = std::numeric_limits<std::size_t>::max();
  } else if (fit > 0.0f) {
    per_row = static_cast<std::size_t>(fit);
  }
  per_row = std::min(per_row, std::max<std::size_t>(columns.size(), 1));
  // At least one, even when a column is wider than the page: the next line divides by it, and
  // page_footer steps its loop by it and would not end at 0.
  f.per_row = per_row == 0 ? 1 : per_row;
  // Rounds up: 10 columns at 4 a row give 13 / 4 = 3 rows.
  const std::size_t rows = (columns.size() + f.per_row - 1) / f.per_row;
  const float small = small_line();
  // The 5 px are the gap page_footer leaves between the columns and the notes.
  const float column_block = columns.empty() ? 0.0f : static_cast<float>(rows) * small + 5.0f;

  f.footer_top = footer_top(legend, words, f.page_height, f.content_width,
                            column_block + static_cast<float>(f.notes.size()) * small, scale_bar);
  // The content starts 134 px down and ends 12 px above the rule.
  f.content_height = f.footer_top - 12.0f - 134.0f;
  return f;
}

// Keeps the first `lines` note lines and gives the room of the others to the content: cutting 10
// lines to 4 at 16 px each moves the footer down by 96. The frame comes in by value, so the
// caller's own still has all its notes, and note_pages needs those for the rest.
PageFrame Ctx::notes_kept(PageFrame frame, std::size_t lines) const {
  if (lines >= frame.notes.size()) return frame;
  const float freed = static_cast<float>(frame.notes.size() - lines) * small_line();
  frame.notes.resize(lines);
  frame.footer_top += freed;
  frame.content_height += freed;
  return frame;
}

// Spreads the notes from index `from` onwards over pages where they count as content, which is why
// footer_top is asked with no extra height. `first` must still hold its full notes, not those cut
// by notes_kept. No page comes back when `from` is at or past the end.
std::vector<PageFrame> Ctx::note_pages(const PageFrame& first, std::size_t from) const {
  std::vector<PageFrame> out;
  const float small = small_line();
  while (from < first.notes.size()) {
    PageFrame f;
    f.page_width = first.page_width;
    f.page_height = first.page_height;
    f.content_width = first.content_width;
    f.footer_top = footer_top({}, std::nullopt, f.page_height, f.content_width, 0.0f, false);
    f.content_height = f.footer_top - 12.0f - f.content_y;
    const float fit = std::floor(f.content_height / small);
    std::size_t shown = first.notes.size() - from;
    // A page of its own always takes a line, however little room it had.
    if (fit < static_cast<float>(shown)) shown = fit >= 1.0f ? static_cast<std::size_t>(fit) : 1;
    f.notes.assign(first.notes.begin() + static_cast<std::ptrdiff_t>(from),
                   first.notes.begin() + static_cast<std::ptrdiff_t>(from + shown));
    from += shown;
    out.push_back(std::move(f));
  }
  return out;
}

// Shares out a drawing page: the footer takes its room first, then the table, and the drawing gets
// what is left. Room for a scale bar is reserved in each case, whether or not foot is given a
// scale later.
Frame Ctx::frame(bool landscape, bool table_beside, const std::vector<std::string>& notes,
                 const std::optional<RoomTable>& table, const std::vector<Entry>& legend) const {
  Frame f;
  f.page_width = landscape ? 1056.0f : 816.0f;
  f.page_height = landscape ? 816.0f : 1056.0f;
  const float cw = f.page_width - 72.0f;
  for (const std::string& note : notes) {
    for (std::string& l : wrap(note, look->paper_small, cw)) f.notes.push_back(std::move(l));
  }
  f.legend = legend;
  f.footer_top = footer_top(legend, std::nullopt, f.page_height, cw,
                            static_cast<float>(f.notes.size()) * small_line(), true);
  if (!table) {
    f.table_x = 36.0f;
    f.table_y = f.footer_top;
    f.drawing_width = cw;
    // 146 is the 134 px above the content and the 12 px gap over the footer.
    f.drawing_height = f.footer_top - 146.0f;
    return f;
  }
  static constexpr std::array<std::string_view, 4> heads{"Room", "SF", "Perimeter", "Less doors"};
  for (std::size_t c = 0; c < 4; ++c) {
    float w = measure(run_of(look->paper_label, std::string(heads[c]), look->ink, false)).width;
    // Skips a NaN cell. A NaN header can't be displaced, because std::max returns its first
    // argument when the comparison fails, so such a column ends up with width 0 below.
    auto widen = [&w](float v) {
      if (is_number(v)) w = std::max(w, v);
    };
    widen(measure(run_of(look->mark, table->total_row[c], look->ink, true)).width);
    // Rows that go over to later pages are measured too. table_pages copies these widths, so the
    // columns line up from page to page.
    for (const auto& row : table->table_rows) {
      widen(measure(run_of(look->paper_small, row[c], look->ink, true)).width);
    }
    f.column_widths[c] = is_number(w) ? w : 0.0f;
  }
  // The 48 px are 12 for each of the four columns.
  f.table_width =
      f.column_widths[0] + f.column_widths[1] + f.column_widths[2] + f.column_widths[3] + 48.0f;
  // The table stands between the content's top and 12 px above the footer, beside the drawing
  // or under it; rows that don't fit there go on over pages of their own (`table_pages`).
  const std::size_t n = table->table_rows.size();
  const std::size_t shown = rows_fitting(n, f.footer_top - 146.0f);
  f.rows_later = n - shown;
  // With rows to print but room for none, the part takes no height instead of showing a bare
  // header. A table without rows still gets its header and total, 2 * 18 + 4 = 40 px.
  f.table_height = shown == 0 && n > 0 ? 0.0f : table_part_height(shown, shown == n);
  if (table_beside) {
    f.table_x = f.page_width - 36.0f - f.table_width;
    f.table_y = 134.0f;
    // Takes off the left margin of 36 and a gap of 12 before the table.
    f.drawing_width = f.table_x - 48.0f;
    f.drawing_height = f.footer_top - 146.0f;
  } else {
    f.table_x = 36.0f;
    // The table's lower edge is fixed 12 px above the footer, so it grows upwards and each row
    // shown costs the drawing 18 px.
    f.table_y = f.footer_top - 12.0f - f.table_height;
    f.drawing_width = cw;
    f.drawing_height = f.table_y - 146.0f;
  }
  return f;
}

// Goes on with the rows that frame left over, so `first` has to come from the same table. With 60
// rows and rows_later at 40, the first page here begins at row 20; with rows_later at 0 there are
// no pages.
std::vector<Frame> Ctx::table_pages(const RoomTable& table, const Frame& first) const {
  std::vector<Frame> out;
  const std::size_t n = table.table_rows.size();
  std::size_t from = n - std::min(first.rows_later, n);
  while (from < n) {
    Frame f;
    f.footer_top = footer_top({}, std::nullopt, f.page_height, f.page_width - 72.0f, 0.0f, false);
    f.table_y = f.content_y;
    f.table_width = first.table_width;
    f.column_widths = first.column_widths;
    f.rows_from = from;
    // A page of its own always takes a row, however little room it had.
    const std::size_t shown =
        std::max<std::size_t>(rows_fitting(n - from, f.footer_top - 146.0f), 1);
    // rows_fitting returns at most the rows left, so this unsigned difference can't wrap. At 0 the
    // part closes the table and gets the total row.
    f.rows_later = n - from - shown;
    f.table_height = table_part_height(shown, f.rows_later == 0);
    from += shown;
    out.push_back(std::move(f));
  }
  return out;
}

// Drawing ----------------------------------------------------------------------------------------

void Ctx::page_footer(pdf::Surface& surface, const PageFrame& frame, const std::optional<Fit>& fit,
                      const std::optional<std::string>& words, std::string_view centre) {
  // Skips the 8 px that footer_top allowed under the rule.
  float y = frame.footer_top + 8.0f;
  Style semibold = look->paper_small;
  semibold.face = fonts::Face::semibold;
  const float small = small_line();
  // Each step of i is one printed row, filled from the left. per_row must be at least 1 here,
  // which page_frame_with sees to.
  for (std::size_t i = 0; i < frame.columns.size(); i += frame.per_row) {
    for (std::size_t j = 0; j < frame.per_row && i + j < frame.columns.size(); ++j) {
      text(surface, run_of(semibold, frame.columns[i + j], look->ink, false),
           36.0f + static_cast<float>(j) * frame.column_width, y);
    }
    y += small;
  }
  if (!frame.columns.empty()) y += 5.0f;
  foot(surface, frame.page_width, frame.page_height, frame.notes, frame.legend, words,
       frame.footer_top, y, fit, centre);
}

// Returns the y just below the last line, where foot goes on; without lines, y comes back
// unchanged.
float Ctx::note_lines(pdf::Surface& surface, std::span<const std::string> lines, float y) {
  const float small = small_line();
  for (const std::string& line : lines) {
    text(surface, run_of(look->paper_small, line, ctx_frame_black, false), 36.0f, y);
    y += small;
  }
  return y;
}

void Ctx::foot(pdf::Surface& surface, float width, float height,
               const std::vector<std::string>& notes, const std::vector<Entry>& legend,
               const std::optional<std::string>& words, float top, float y,
               const std::optional<Fit>& fit, std::string_view centre) {
  const float cw = width - 72.0f;
  const Style& small_style = look->paper_small;
  stroke(surface, {{36.0f, top}, {width - 36.0f, top}}, 1.0f, ctx_frame_grey);

  y = note_lines(surface, notes, y);

  // Only what the page really drew; an entry given twice keeps its first words.
  std::vector<Entry> shown;
  for (const Entry& e : legend) {
    // TRACK.swatches fills up while the page is drawn. Called before the content, foot would find
    // nothing there and print no legend.
    const bool drawn =
        std::find(TRACK.swatches.begin(), TRACK.swatches.end(), e.first) != TRACK.swatches.end();
    const bool again = std::any_of(shown.begin(), shown.end(),
                                   [&e](const Entry& s) { return s.first == e.first; });
    if (drawn && !again) shown.push_back(e);
  }
  // Collected in full before the first sample is drawn, because the furniture sample depends on
  // which others stand in the legend.
  std::vector<Swatch> shown_kinds;
  for (const Entry& e : shown) shown_kinds.push_back(e.first);

  Tail tail;
  // A scale goes before words, but it joins the legend only if an entry is shown. Without entries
  // it is drawn on a row of its own below, and the words are not printed.
  if (fit && !shown.empty()) {
    tail = *fit;
  } else if (words) {
    tail = *words;
  }

  if (!shown.empty()) {
    const bool has_tail = !std::holds_alternative<std::monostate>(tail);
    const float tail_width = tail_w(tail);
    const Spots spots = legend_spots(shown, has_tail, tail_width, cw);
    // For one line the card is 22 px high from y + 4, so its middle is y + 15. Samples, words and
    // tail are centred there, 18 px lower for each further line.
    card(surface, Bx{36.0f, y + 4.0f, cw, static_cast<float>(spots.last + 1) * 18.0f + 4.0f},
         ctx_frame_white, ctx_frame_black, 0.0f, 1.25f);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const float x0 = 46.0f + spots.spots[i].x;
      const float y0 = y + 6.0f + 18.0f * static_cast<float>(spots.spots[i].line) + 3.5f;
      legend_sample(surface, shown[i].first, x0, y0, shown_kinds);
      const Run r = run_of(small_style, shown[i].second, ctx_frame_black, false);
      text(surface, r, x0 + 31.0f, y0 + 5.5f - measure(r).height / 2.0f);
    }
    // Sets the tail to end 10 px inside the card's right edge. legend_spots got the same width, so
    // spots.last is the line it chose for this tail.
    const float left = 36.0f + cw - 10.0f - tail_width;
    const float cy = y + 15.0f + 18.0f * static_cast<float>(spots.last);
    if (const auto* f = std::get_if<Fit>(&tail)) {
      scale_at(surface, *f, left, cy);
    } else if (const auto* w = std::get_if<std::string>(&tail)) {
      const Run r = run_of(small_style, *w, ctx_frame_black, true);
      text(surface, r, left, cy - measure(r).height / 2.0f);
    }
  } else if (fit) {
    scale_at(surface, *fit, 36.0f, height - 63.0f);
  }
  // Set on both paths, so a page without entries records an empty legend and not whatever stood
  // there before.
  TRACK.legend = shown_kinds;

  // The bottom line: the carpet-roll mark, the edition, the page text, the copyright line.
  const float yc = height - 45.0f;
  stroke(surface,
         {{39.9f, yc - 4.875f}, {48.025f, yc - 4.875f}, {48.025f, yc + 2.6f}, {39.9f, yc + 2.6f}},
         0.5f, ctx_frame_black);
  const V end{39.9f, yc - 1.1375f};
  const std::vector<V> rim = circle_points(end, 3.7375f, 32);
  // The disc is as high as the rectangle, 7.475 px, and centred on its left edge. Its white fill
  // hides that edge, so it has to come after the rectangle and before the rings.
  fill_poly(surface, rim, ctx_frame_white);
  stroke(surface, ctx_frame_closed(rim), 0.5f, ctx_frame_black);
  stroke(surface, ctx_frame_closed(circle_points(end, 2.275f, 32)), 0.5f, ctx_frame_black);
  fill_poly(surface, circle_points(end, 0.715f, 32), ctx_frame_black);
  stroke(surface, {{46.075f, yc - 4.63125f}, {46.075f, yc + 2.35625f}}, 0.5f, ctx_frame_black,
         std::pair{0.9425f, 0.56875f});
  stroke(surface, {{39.9f, yc + 4.7125f}, {48.025f, yc + 4.7125f}}, 0.5f, ctx_frame_black);
  for (float x : {39.9f, 48.025f}) {
    stroke(surface, {{x, yc + 3.98125f}, {x, yc + 5.44375f}}, 0.5f, ctx_frame_black);
  }

  Style semibold = small_style;
  semibold.face = fonts::Face::semibold;
  const Run edition = run_of(semibold, std::string(about::edition), ctx_frame_black, false);
  text(surface, edition, 54.0f, yc - measure(edition).height / 2.0f);
  const Run middle = run_of(small_style, std::string(centre), ctx_frame_black, true);
  const Measured m = measure(middle);
  text(surface, middle, 36.0f + cw / 2.0f - m.width / 2.0f, yc - m.height / 2.0f);
  const Run right = run_of(small_style, about::copyright(date), ctx_frame_black, false);
  const Measured r = measure(right);
  text(surface, right, width - 36.0f - r.width, yc - r.height / 2.0f);
}

// x is the left edge and y the middle of the line. A fit that isn't to scale stops after its
// words. At 24 px a foot the bar is 8 feet long, drawn as 4 segments of 48 px, or 2 feet each, in
// ink and paper by turns.
void Ctx::scale_at(pdf::Surface& surface, const Fit& fit, float x, float y) {
  const Style& s = look->paper_small;
  const Run words = run_of(s, fit.text(), ctx_frame_black, true);
  const Measured wm = measure(words);
  text(surface, words, x, y - wm.height / 2.0f);
  const std::optional<Bar> bar = bar_of(fit);
  if (!bar) return;

  const Run zero = run_of(s, "0", look->ink, false);
  const Measured zm = measure(zero);
  const float zero_x = x + wm.width + 16.0f;
  text(surface, zero, zero_x, y - zm.height / 2.0f);

  const float start = zero_x + zm.width + 4.0f;
  const int n = segments_of(bar->feet);
  const float step = bar->px / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    card(surface, Bx{start + step * static_cast<float>(i), y - 3.0f, step, 6.0f},
         i % 2 == 0 ? look->ink : look->paper, look->ink, 0.0f, 0.75f);
  }
  const Run feet = run_of(s, fmt::format("{}'", bar->feet), look->ink, false);
  text(surface, feet, start + bar->px + 4.0f, y - measure(feet).height / 2.0f);
}

// Draws a sample 24 px wide and up to 11 high, in the role colours the plan itself uses where it
// has them. x and y are the top left corner, and `shown` is the whole printed legend, not just the
// entries before this one.
void Ctx::legend_sample(pdf::Surface& surface, Swatch swatch, float x, float y,
                        const std::vector<Swatch>& shown) {
  const float yc = y + 5.5f;
  const std::array<Rgb, 23>& role = look->role_colours;
  auto outline = [&](Rgb colour, float w) {
    card(surface, Bx{x, y, 24.0f, 11.0f}, {}, colour, 0.0f, w);
  };
  auto hatch = [&](float step, bool crossed) {
    clip(surface, Bx{x, y, 24.0f, 11.0f});
    // The lines lean 11 px, so the last has to start at 24 + 11 = 35 px or beyond to reach the
    // lower right corner. A step of 6 gives ceil(5.83) + 1 = 7. The clip cuts off what hangs over
    // the sides.
    const int last = static_cast<int>(std::ceil(35.0f / step)) + 1;
    for (int i = 0; i <= last; ++i) {
      const float a = x + step * static_cast<float>(i);
      stroke(surface, {{a - 11.0f, y + 11.0f}, {a, y}}, 0.6f, ctx_frame_black);
      if (crossed) stroke(surface, {{a - 11.0f, y}, {a, y + 11.0f}}, 0.6f, ctx_frame_black);
    }
    unclip(surface);
  };
  switch (swatch.kind) {
  case K::Carpet:
    fill_box(surface, x, y, 24.0f, 11.0f, role[1]);
    outline(ctx_frame_grey, 0.75f);
    break;
  case K::Product: {
    // A product index past the end of the floors gets a plain grey entry instead of a read beyond
    // them.
    const Floor floor = swatch.product < look->floors.size()
                            ? look->floors[swatch.product]
                            : Floor{1, 255, Rgb{0xF1, 0xF1, 0xF1}, Rgb{0x80, 0x80, 0x80}};
    fill_box(surface, x, y, 24.0f, 11.0f, floor.fill);
    // One px in on all sides, so the pattern stays clear of the outline.
    const std::vector<V> inset = box_points(x + 1.0f, y + 1.0f, 22.0f, 9.0f);
    floor_pattern(surface, inset, floor, {});
    outline(ctx_frame_grey, 0.75f);
    break;
  }
  case K::NoCarpet:
    fill_box(surface, x, y, 24.0f, 11.0f, role[2]);
    outline(ctx_frame_grey, 0.75f);
    break;
  case K::HardSurface:
    fill_box(surface, x, y, 24.0f, 11.0f, role[3]);
    stroke(surface, {{x, y + 11.0f / 3.0f}, {x + 24.0f, y + 11.0f / 3.0f}}, 0.6f, role[6]);
    stroke(surface, {{x, y + 22.0f / 3.0f}, {x + 24.0f, y + 22.0f / 3.0f}}, 0.6f, role[6]);
    stroke(surface, {{x + 13.2f, y + 11.0f / 3.0f}, {x + 13.2f, y + 22.0f / 3.0f}}, 0.6f, role[6]);
    outline(ctx_frame_grey, 0.75f);
    break;
  case K::Wall: {
    // wall_width counts hundredths of a px: 250 prints a bar 2.5 px thick, and without a value it
    // is 3.
    const float t =
        PRINT_TRY.wall_width ? static_cast<float>(*PRINT_TRY.wall_width) / 100.0f : 3.0f;
    fill_box(surface, x, yc - t / 2.0f, 24.0f, t, role[4]);
    break;
  }
  case K::Window:
    card(surface, Bx{x, yc - 3.0f, 24.0f, 6.0f}, ctx_frame_white, role[4], 0.0f, 0.8f);
    stroke(surface, {{x, yc}, {x + 24.0f, yc}}, 0.8f, role[4]);
    break;
  case K::Doorway:
    // The two bars lie 3 px apart and overlap from 9.6 to 14.4 px.
    stroke(surface, {{x, yc - 1.5f}, {x + 14.4f, yc - 1.5f}}, 1.4f, role[4]);
    stroke(surface, {{x + 9.6f, yc + 1.5f}, {x + 24.0f, yc + 1.5f}}, 1.4f, role[4]);
    break;
  case K::ExteriorDoor:
    stroke(surface, {{x, y + 9.2f}, {x + 24.0f, y + 9.2f}}, 3.6f, role[4]);
    stroke(surface, {{x + 2.0f, y + 7.4f}, {x + 2.0f, y}}, 0.8f, role[4]);
    break;
  case K::Furniture: {
    // Beside seams or carpet arrows a grey fill would read as carpet: the outline alone.
    const bool plain = std::any_of(shown.begin(), shown.end(), [](Swatch s) {
      return s.kind == K::Seam || s.kind == K::CarpetWay;
    });
    if (!plain) fill_box(surface, x, y, 24.0f, 11.0f, role[22]);
    stroke(surface, ctx_frame_closed(box_points(x, y, 24.0f, 11.0f)), 1.0f,
           plain ? ctx_frame_black : role[8], std::pair{2.0f, 2.0f});
    break;
  }
  case K::Joists:
    stroke(surface, {{x + 1.0f, yc}, {x + 23.0f, yc}}, 1.2f, role[9]);
    stroke(surface, {{x + 5.0f, yc - 3.0f}, {x + 1.0f, yc}, {x + 5.0f, yc + 3.0f}}, 1.2f, role[9]);
    stroke(surface, {{x + 19.0f, yc - 3.0f}, {x + 23.0f, yc}, {x + 19.0f, yc + 3.0f}}, 1.2f,
           role[9]);
    for (float t : {6.0f, 12.0f, 18.0f}) {
      stroke(surface, {{x + t, yc - 3.0f}, {x + t, yc + 3.0f}}, 1.2f, role[9]);
    }
    break;
  case K::Seam:
    stroke(surface, {{x, yc}, {x + 24.0f, yc}}, 2.0f, ctx_frame_black, std::pair{6.0f, 4.0f});
    break;
  case K::CarpetWay: arrow(surface, ctx_frame_black, V{x, yc}, V{x + 24.0f, yc}); break;
  case K::Laid:
    card(surface, Bx{x, y, 24.0f, 11.0f}, ctx_frame_white, ctx_frame_black, 0.0f, 2.0f);
    break;
  case K::Waste:
    fill_box(surface, x, y, 24.0f, 11.0f, Rgb{0xC6, 0xC6, 0xC6});
    hatch(6.0f, false);
    outline(ctx_frame_black, 0.75f);
    break;
  case K::TrimEdge: fill_box(surface, x, y, 24.0f, 11.0f, ctx_frame_black); break;
  case K::Gap:
    fill_box(surface, x, y, 24.0f, 11.0f, ctx_frame_white);
    hatch(4.0f, true);
    outline(ctx_frame_black, 0.75f);
    break;
  case K::FillCut:
    fill_box(surface, x, y, 24.0f, 11.0f, ctx_frame_white);
    stroke(surface, ctx_frame_closed(box_points(x, y, 24.0f, 11.0f)), 2.0f, ctx_frame_black,
           std::pair{5.0f, 3.0f});
    break;
  }
}

}  // namespace report::draw
