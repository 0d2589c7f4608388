// The page kit: page life, the page top and text. Plan items and the drawn furniture (cards,
// sample boxes, arrows, the compass) are in ctx_items.cpp.
#include "report/ctx.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "geom/exact.hpp"
#include "report/primitives.hpp"
#include "report/words.hpp"
#include "units/text.hpp"

namespace report::draw {

namespace {

constexpr Rgb grey33{0x33, 0x33, 0x33};

using K = Swatch::Kind;

std::vector<Swatch> kinds(std::initializer_list<K> list) {
  std::vector<Swatch> out;
  for (K k : list) out.push_back(Swatch::of(k));
  return out;
}

// The legend kinds a page kind offers of its own.
std::vector<Swatch> own_kinds(std::string_view title) {
  // The title must match exactly. A page with another title offers no kinds, unless its caller
  // hands `done` a list.
  if (title == "Cut plan") return kinds({K::Laid, K::Waste, K::TrimEdge, K::Gap, K::FillCut});
  if (title == "Seam plan") {
    return kinds({K::Seam, K::CarpetWay, K::Furniture, K::HardSurface, K::Wall, K::Window,
                  K::Doorway, K::ExteriorDoor, K::Joists});
  }
  return {};
}

// Tells a readable text from one cut down to punctuation or a bare ellipsis. Bytes that don't
// decode are passed over.
bool has_letter_or_digit(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    units::text::Decoded d = units::text::decode(s, i);
    if (d.c >= 0 && units::text::is_alphanumeric(static_cast<char32_t>(d.c))) return true;
    i = d.next;
  }
  return false;
}

// Saturating, so that boxes at the ends of the range can't wrap.
using geom::exact::clamp64;

}  // namespace

// Scales first and then shifts, so x and y are in page units: at scale 0.5 and x 36, plan x 100
// lands on 86.
V PlanPlace::at(plan::View p) const {
  return {static_cast<float>(p.x) * scale + x, static_cast<float>(p.y) * scale + y};
}

// A length has no place, so it's scaled without the shift.
float PlanPlace::length(std::int64_t r) const { return static_cast<float>(r) * scale; }

// Pages ---------------------------------------------------------------------------------------

std::expected<pdf::Surface*, std::string> Ctx::start(pdf::Document& document, float width,
                                                     float height) {
  // The document takes three quarters of the page units: 1056 by 816 becomes 792 by 612.
  const float w = width * 0.75f, h = height * 0.75f;
  if (!pdf::Size::make(w, h)) return std::unexpected("page size won't do");
  // Drops what an unfinished page may have left, so that it can't turn up in this page's record. A
  // size refused above leaves the track as it was.
  TRACK.clear();
  std::expected<pdf::Surface*, pdf::Fault> page = document.start_page(w, h);
  if (!page) {
    if (page.error() == pdf::Fault::size) return std::unexpected("page size won't do");
    return std::unexpected(pdf_error());
  }
  return *page;
}

Page Ctx::done(std::string title, float width, float height,
               const std::optional<std::vector<Swatch>>& wanted) {
  // A list given by the caller replaces the page's own kinds even when it's empty. This reads
  // `title`, so it has to come before the move into the page below.
  TakenLegend legend = take_legend(wanted ? *wanted : own_kinds(title));
  Track& t = TRACK;
  t.clips.clear();
  t.clip_taken.clear();
  Page page;
  // The box is rounded outward to cover all the ink. A page on which nothing was inked keeps its
  // default `inked`.
  if (t.inked) {
    page.inked = WholeBox{floor_px(t.inked->x0), floor_px(t.inked->y0), ceil_px(t.inked->x1),
                          ceil_px(t.inked->y1)};
    t.inked.reset();
  }
  page.texts = std::move(fonts->texts);
  // A moved-from vector isn't sure to be empty, so each one is cleared before the next page adds
  // to it.
  fonts->texts.clear();
  page.text_boxes.reserve(fonts->boxes.size());
  for (const TextBox& b : fonts->boxes)
    page.text_boxes.push_back({b.left, b.top, b.right, b.bottom});
  fonts->boxes.clear();
  page.lines = std::move(t.lines);
  t.lines.clear();
  page.ops = std::move(t.ops);
  t.ops.clear();
  page.swatches = std::move(legend.drawn);
  page.legend = std::move(legend.legend);
  page.title = std::move(title);
  // A square page doesn't count as landscape.
  page.landscape = width > height;
  return page;
}

// Text ----------------------------------------------------------------------------------------

Run Ctx::run_of(const Style& style, std::string text, Rgb colour, bool tabular) {
  return Run{style.face, style.size, style.spacing, std::move(text), colour, tabular};
}

Measured Ctx::measure(const Run& run) const {
  return fonts->measure(std::span<const Run>(&run, 1));
}

// The text drawn in this code goes through here, so that the surface, the inked area and the
// recorded ops stay in step. One call can leave several marks, and each is recorded as an op of
// its own.
Drawn Ctx::text(pdf::Surface& surface, std::span<const Run> runs, float x, float y) {
  Drawn d = fonts->draw(surface, runs, x, y);
  track(d.x, d.y, d.x + d.size.width, d.y + d.size.height);
  for (const TextMark& m : d.marks) {
    record(Op::Text{m.text, m.x, m.y, m.ascent, m.size, m.spacing, m.width,
                    static_cast<std::uint8_t>(m.face), m.colour});
  }
  return d;
}

std::string Ctx::fit_text(std::string_view text, const Style& style, float width) const {
  const Fonts::Fitting fit =
      fonts->fit(run_of(style, std::string(text), look->ink, true), "…", width);
  if (fit.whole) return std::string(text);
  // With no place to cut, the result is empty rather than a lone ellipsis, so callers must expect
  // an empty string.
  if (!fit.cut) return {};
  return std::string(text.substr(0, *fit.cut)) + "…";
}

// Fills lines word by word, splitting at single spaces. A word that starts a line is taken
// unmeasured, so one wider than `width` stands alone and overruns it.
std::vector<std::string> Ctx::wrap(std::string_view text, const Style& style, float width) const {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (true) {
    const std::size_t sp = text.find(' ', i);
    const std::string_view word = text.substr(i, sp == std::string_view::npos ? sp : sp - i);
    if (line.empty()) {
      line = word;
    } else {
      std::string candidate = line + " " + std::string(word);
      if (measure(run_of(style, candidate, look->ink, false)).width > width) {
        // A list parted by " · " breaks between its entries where one fits a line, so that an
        // entry (a piece and its size) is never read as two, least of all across a page.
        constexpr std::string_view between = " · ";
        // With "P1 12'0 · P2" on the line and "9'0" too wide to add, the line ends as "P1 12'0 ·"
        // and the next starts as "P2 9'0". Without a separator, or if the carried entry with its
        // new word is too wide, the break falls before the word.
        const std::size_t part = line.rfind(between);
        std::string carried =
            part == std::string::npos ? std::string() : line.substr(part + between.size());
        if (!carried.empty()) {
          carried += " ";
          carried += word;
        }
        if (!carried.empty() && measure(run_of(style, carried, look->ink, false)).width <= width) {
          // The separator is four bytes, as its dot takes two. Dropping one removes just the last
          // space.
          line.resize(part + between.size() - 1);  // the line ends on its " ·"
          lines.push_back(std::move(line));
          line = std::move(carried);
        } else {
          lines.push_back(std::move(line));
          line = word;
        }
      } else {
        line = std::move(candidate);
      }
    }
    // Tested after the word has been placed, or the last word would be lost.
    if (sp == std::string_view::npos) break;
    i = sp + 1;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Centres the stack of runs on (cx, cy), each run centred on cx by its own width. The sizes come
// from the caller: heights of 20 and 10 around cy 100 start at 85.
void Ctx::text_block(pdf::Surface& surface, std::span<const Run> runs,
                     std::span<const std::pair<float, float>> sizes, float cx, float cy,
                     bool turned) {
  if (turned) {
    surface.push_transform(pdf::Transform::rotate(-std::numbers::pi_v<float> / 2.0f, {cx, cy}));
    // Each change of the surface's transform is recorded too, so that the page's ops can be
    // followed without the surface.
    record(Op::Turn{cx, cy});
  }
  float total = 0.0f;
  for (const auto& s : sizes) total += s.second;
  float y = cy - total / 2.0f;
  // The shorter list sets the count, so neither is read past its end.
  const std::size_t n = std::min(runs.size(), sizes.size());
  for (std::size_t i = 0; i < n; ++i) {
    text(surface, runs[i], cx - sizes[i].first / 2.0f, y);
    y += sizes[i].second;
  }
  if (turned) {
    surface.pop_transform();
    record(Op::Unturn{});
    // The boxes were noted as if the text lay flat, so the last n are turned about the centre
    // here. Around (100, 50), a box from (80, 45) to (120, 55) becomes (95, 30) to (105, 70). The
    // sums are made in 128 bits and then clamped.
    const __int128 x = round_px(cx), yc = round_px(cy);
    auto& boxes = fonts->boxes;
    for (std::size_t i = boxes.size() - std::min(n, boxes.size()); i < boxes.size(); ++i) {
      const TextBox b = boxes[i];
      boxes[i] = TextBox{clamp64(b.top + x - yc), clamp64(x + yc - b.right),
                         clamp64(b.bottom + x - yc), clamp64(x + yc - b.left)};
    }
  }
}

Run Ctx::label_run(std::string_view text, const plan::draw::TextLook& tl, Rgb colour) const {
  using TS = plan::draw::TextStyle;
  Style s;
  switch (tl.style) {
  case TS::Mark:
    s = look->mark;
    s.face = fonts::Face::bold;
    // Tightens the letters by three hundredths of the style's own size. A size override below
    // scales this along with the rest of the spacing.
    s.spacing -= 0.03f * s.size;
    break;
  case TS::RoomName: s = look->room_name; break;
  case TS::RoomSf:
    s = look->room_sf;
    s.spacing -= 0.03f * s.size;
    break;
  case TS::Small: s = look->paper_small; break;
  case TS::Dimension: s = look->dimension; break;
  case TS::Start: s = look->start; break;
  }
  // The override is in hundredths, so 1250 means 12.5. Spacing is scaled by new size over old and
  // must be worked out before `s.size` is overwritten; the floor on the divisor covers a style of
  // size 0.
  if (tl.size) {
    const float size = static_cast<float>(*tl.size) / 100.0f;
    s.spacing = s.spacing * size / std::max(s.size, FLT_MIN);
    s.size = size;
  }
  // Bold becomes semibold italic, the same as semibold. A face other than these three keeps its
  // upright form.
  if (tl.italic) {
    if (s.face == fonts::Face::regular) {
      s.face = fonts::Face::italic;
    } else if (s.face == fonts::Face::semibold || s.face == fonts::Face::bold) {
      s.face = fonts::Face::semibold_italic;
    }
  }
  return run_of(s, std::string(text), colour, tl.tabular);
}

// Measures the same run that `label` draws, so room reserved by this size matches the drawn text.
// Both sides are rounded up.
plan::draw::TextSize Ctx::text_size(std::string_view text, const plan::draw::TextLook& tl) const {
  const Run run = label_run(text, tl, look->ink);
  const Measured m = measure(run);
  // Slanted letters lean past their measured width, so an eighth of the size is added.
  const float width = tl.italic ? m.width + run.size / 8.0f : m.width;
  return {ceil_px(width), ceil_px(m.height)};
}

void Ctx::label(pdf::Surface& surface, const PlanPlace& place, const plan::draw::Label& l) {
  const Rgb colour = look->colour(l.ink);
  const V c = place.at(l.centre);
  if (l.turned) {
    surface.push_transform(pdf::Transform::rotate(-std::numbers::pi_v<float> / 2.0f, {c.x, c.y}));
    record(Op::Turn{c.x, c.y});
  }
  const Run run = label_run(l.text, l.look, colour);
  const Measured m = measure(run);
  // Worked out as if the text were level. The turn is about the same centre, so the label stays
  // centred either way.
  const float left = c.x - m.width / 2.0f, top = c.y - m.height / 2.0f;
  text(surface, run, left, top);
  if (l.ink.role == plan::draw::Ink::Role::Changed) {
    // The line runs a tenth of the text size below the baseline, which is `ascent` below the top.
    const float y = top + m.ascent + 0.1f * run.size;
    const std::vector<V> under = {{left, y}, {left + m.width, y}};
    const Brush brush{std::nullopt, 0.75f, colour};
    if (std::optional<pdf::Path> path = polyline(under, false)) {
      record(Op::Line{under, std::nullopt, 0.75f, false, colour});
      surface.stroke(*path, stroke_of(brush));
    }
  }
  if (l.turned) {
    surface.pop_transform();
    record(Op::Unturn{});
  }
}

// Page top ------------------------------------------------------------------------------------

std::vector<std::string> Ctx::sub_lines(std::string_view sub, float room) const {
  // Measured in the look that `title_block_in` uses for these lines, digits included, so what fits
  // here fits when drawn.
  const auto fits = [&](std::string_view t) {
    return measure(run_of(look->paper_small, std::string(t), look->ink, true)).width <= room;
  };
  if (fits(sub)) return {std::string(sub)};
  // The longest run of whole sentences that fits the first line.
  std::size_t cut = std::string_view::npos;
  for (std::size_t at = sub.find(". "); at != std::string_view::npos; at = sub.find(". ", at + 1)) {
    // Each later cut only makes the text longer, so the search ends at the first that doesn't fit.
    if (!fits(sub.substr(0, at + 1))) break;
    cut = at + 1;
  }
  std::string first;
  std::string_view rest;
  if (cut != std::string_view::npos) {
    first = std::string(sub.substr(0, cut));
    // Steps over the space after the full stop, so the second line doesn't start with it.
    rest = sub.substr(cut + 1);
  } else {
    // Not even the first sentence fits, so the line breaks between words. The rest begins after
    // that line and one space, held to the end of `sub`.
    const std::vector<std::string> words = wrap(sub, look->paper_small, room);
    first = words.empty() ? std::string() : words.front();
    rest = sub.substr(std::min(sub.size(), first.size() + 1));
  }
  // Both are cut again if needed: the first may be one overlong word, and the second holds all
  // that is left.
  return {fit_text(first, look->paper_small, room), fit_text(rest, look->paper_small, room)};
}

Bx Ctx::title_block_in(pdf::Surface& surface, std::string_view page_title,
                       std::string_view job_title, float W, float R, std::string_view sub, float w1,
                       float w2) {
  // The band goes down before the texts, which would otherwise be covered. The rule at 121 is 2
  // thick and so meets the band's lower edge at 120.
  const std::vector<V> band = {{36, 36}, {W - 36, 36}, {W - 36, 120}, {36, 120}};
  fill_poly(surface, band, Rgb{0xEB, 0xEB, 0xEB});
  const std::vector<V> rule = {{36, 121}, {W - 36, 121}};
  line(surface, rule, Brush{std::nullopt, 2.0f, Rgb{0, 0, 0}});

  const float A = W - 100.0f - R;
  // Width for the two titles, clear of the corner and a gap of 16: with W 1056, R 0 and w2 140, T
  // is 800.
  const float T = std::max(0.0f, A - w2 - 16.0f);

  Style title_style = look->paper_small;
  title_style.face = fonts::Face::semibold;
  const std::string page_fit = fit_text(page_title, title_style, T);
  const Run page_run = run_of(title_style, page_fit, look->ink, false);
  const Measured page_m = measure(page_run);
  const float hA = page_m.height;

  // The sub lines keep clear of w1 instead, since they sit at the bottom, level with the corner's
  // last lines.
  const float sub_room = std::max(0.0f, A - w1 - 16.0f);
  std::vector<Run> sub_runs;
  for (std::string& l : sub_lines(sub, sub_room))
    sub_runs.push_back(run_of(look->paper_small, std::move(l), grey33, true));
  float hC = 0.0f;
  for (const Run& r : sub_runs) hC += measure(r).height;

  const Style serif32{fonts::Face::serif_semibold, 32.0f, 0.0f};
  const float h32 = measure(run_of(serif32, "Ag", look->ink, false)).height;
  // The job title gets the height left of 72. At 1.25 of height per unit of size, with hA 14 and
  // hC 28, that is 30 / 1.25 = 24; anything over 32 is held at 32.
  float S = std::min((72.0f - hA - hC) / std::max(h32 / 32.0f, FLT_MIN), 32.0f);

  if (R > 0.0f) {
    const float width = measure(run_of({fonts::Face::serif_semibold, S, 0.0f},
                                       std::string(job_title), look->ink, false))
                            .width;
    // The shrunk size never goes above S nor (unless S itself is) below 20.
    if (width > T && width > 0.0f) S = std::min(S, std::max(20.0f, T * S / width));
  }

  text(surface, page_run, 50.0f + R, 42.0f);

  if (R == 0.0f && shop) {
    const std::string_view name = units::text::trim(shop->name);
    if (!name.empty()) {
      const float wA = page_m.width;
      // What the page title leaves of T after a gap of 16: 800 less 60 and 16 is 724.
      const float room = std::max(0.0f, T - wA - 16.0f);
      const std::string fitted = fit_text(name, look->paper_small, room);
      // Under 40, or with no letter or digit left after the cut, the name is left out altogether.
      if (room >= 40.0f && has_letter_or_digit(fitted)) {
        text(surface, run_of(look->paper_small, fitted, grey33, false), 50.0f + R + wA + 16.0f,
             42.0f);
      }
    }
  }

  const Style job_style{fonts::Face::serif_semibold, S, 0.0f};
  text(surface, run_of(job_style, fit_text(job_title, job_style, T), look->ink, false), 50.0f + R,
       42.0f + hA);

  float bottom = 114.0f;  // the last line's, the lines stacked up from it
  for (std::size_t i = sub_runs.size(); i-- > 0;) {
    const float h = measure(sub_runs[i]).height;
    text(surface, sub_runs[i], 50.0f + R, bottom - h);
    bottom -= h;
  }

  // The area inside the margins, which `top_inked` uses to set the corner against its right and
  // bottom edges.
  return Bx{50.0f, 42.0f, W - 100.0f, 72.0f};
}

// Measures the corner first, because its widths decide how much room the titles get, and draws it
// last, because the title block fills the band beneath it.
void Ctx::top_inked(pdf::Surface& surface, std::string_view job_title, std::string_view page_title,
                    float W, std::string_view sub, const Corner& corner, Rgb line_colour,
                    bool last_apart) {
  std::vector<Run> extra;
  std::vector<Measured> extra_m;
  // Without this test an empty text would still give one empty line and take up its height.
  if (!corner.extra.empty()) {
    std::string_view rest = corner.extra;
    while (true) {
      const std::size_t nl = rest.find('\n');
      extra.push_back(
          run_of(look->paper_small, std::string(rest.substr(0, nl)), line_colour, true));
      extra_m.push_back(measure(extra.back()));
      if (nl == std::string_view::npos) break;
      rest.remove_prefix(nl + 1);
    }
  }
  float extra_h = 0.0f;
  for (const Measured& m : extra_m) extra_h += m.height;

  const Run caption = run_of(look->paper_small, corner.caption, look->muted, false);
  const Measured cap_m = measure(caption);
  const float hc = cap_m.height;

  const float spacing28 =
      look->paper_title.spacing * 28.0f / std::max(look->paper_title.size, FLT_MIN);
  const float u =
      measure(Run{fonts::Face::bold, 28.0f, spacing28, "0", look->ink, true}).height / 28.0f;
  // The headline shares the 72 with the caption and the extra lines. At 1.25 of height per unit,
  // 14 of caption and 42 of extra lines leave 16, so size 12.8; with more room it stops at 28.
  const float H = std::min((72.0f - hc - extra_h) / std::max(u, FLT_MIN), 28.0f);
  const Run headline{fonts::Face::bold, H, spacing28 * H / 28.0f, corner.headline, look->ink, true};
  const Measured head_m = measure(headline);

  float w1 = std::max(head_m.width, cap_m.width);
  float w2 = w1;
  for (std::size_t i = 0; i < extra_m.size(); ++i) {
    w1 = std::max(w1, extra_m[i].width);
    // With `last_apart` the titles may run above a wide last line: a headline of 100 and lines of
    // 80 and 200 give w1 200 and w2 100. Otherwise both are 200.
    if (!last_apart || i + 1 < extra_m.size()) w2 = std::max(w2, extra_m[i].width);
  }

  const Bx inner = title_block_in(surface, page_title, job_title, W, 0.0f, sub, w1, w2);
  const float X = inner.x + inner.w, Y = inner.y;
  text(surface, caption, X - cap_m.width, Y);
  text(surface, headline, X - head_m.width, Y + hc);
  float below = 0.0f;  // the heights of the lines after the one drawn
  for (std::size_t i = extra.size(); i-- > 0;) {
    text(surface, extra[i], X - extra_m[i].width, Y + 72.0f - below - extra_m[i].height);
    below += extra_m[i].height;
  }
}

void Ctx::top(pdf::Surface& surface, const Heading& heading, std::string_view page_title,
              const Corner& corner, float page_width) {
  // A heading without a job gets an empty sub line, not a refusal.
  const std::string sub = heading.job ? paper_sub(*heading.job, heading.date, true) : "";
  top_inked(surface, heading.paper_title, page_title, page_width, sub, corner, look->muted, false);
}

}  // namespace report::draw
