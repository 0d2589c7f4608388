/*
 * Draws the room plan into a PDF, one page per prepared sheet plus a page for each stretch of the
 * room table that runs on. room_pages walks the sheets in order and numbers the pages as it goes,
 * handing each sheet to room_page and each continuation frame to room_table_page; both draw rows
 * through room_table. Layout and scale come in ready made, so the code here turns plan coordinates
 * into page positions and settles the order of painting. That order matters most for floor
 * patterns, which are held back until a run of like fills ends and which keep clear of boxes
 * worked out beforehand around labels and posts.
 */
#include <fmt/format.h>

#include <cstdint>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "geom/exact.hpp"
#include "job/job.hpp"
#include "plan/draw/draw_posts.hpp"
#include "plan/plan.hpp"
#include "report/ctx.hpp"
#include "report/legend.hpp"
#include "report/primitives.hpp"
#include "report/room_prep.hpp"
#include "report/words.hpp"

namespace report::draw {

namespace {

using Role = plan::draw::Ink::Role;
using geom::exact::sat_add;
using geom::exact::sat_sub;

// A run of fills that share one colour: their patterns are drawn together once the run ends,
// so a pattern never lies under a later fill of its own run.
struct RunKey {
  Role role = Role::Grid;
  // Stays 0 for every role but Product, so two carpet fills compare equal whatever product their
  // ink carries.
  std::uint8_t product = 0;
  friend bool operator==(const RunKey&, const RunKey&) = default;
};

// Gives nothing for an item that isn't a fill, or whose role is not one of these four. Such an
// item ends the run before it, unless rides_along lets it through.
std::optional<RunKey> run_key(const plan::draw::Item& item) {
  const auto* fill = item.as<plan::draw::Item::Fill>();
  if (!fill) return std::nullopt;
  const Role r = fill->ink.role;
  if (r == Role::Carpet || r == Role::NoFloor || r == Role::HardFloor) return RunKey{r, 0};
  if (r == Role::Product) return RunKey{r, fill->ink.product};
  return std::nullopt;
}

// Window light is painted without ending the run around it, so patterns of that run are drawn
// after the light and lie over it.
bool rides_along(const plan::draw::Item& item) {
  const auto* fill = item.as<plan::draw::Item::Fill>();
  return fill && fill->ink.role == Role::WindowLight;
}

// An empty string counts as blank too, since all_of holds on an empty range. Tabs and other white
// space do not.
bool blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

}  // namespace

std::string running_note(const std::array<std::uint64_t, 3>& dropped) {
  std::uint64_t n = 0;
  // The test comes before the addition because an unsigned sum would wrap: counts of UINT64_MAX, 1
  // and 0 stay at UINT64_MAX instead of falling to 0 and hiding the note.
  for (std::uint64_t d : dropped) n = n > UINT64_MAX - d ? UINT64_MAX : n + d;
  if (n == 0) return {};
  if (n == 1) return fmt::format("1 running number not shown{}", ".");
  return fmt::format("{} running numbers not shown{}", n, ".");
}

std::string names_note(std::uint64_t crowded) {
  if (crowded == 0) return {};
  if (crowded == 1) return fmt::format("1 room name not shown{}", ".");
  return fmt::format("{} room names not shown{}", crowded, ".");
}

std::string lengths_note(std::uint64_t crowded) {
  if (crowded == 0) return {};
  if (crowded == 1) return "1 wall length is not shown: no room for it at this size.";
  return fmt::format("{} wall lengths are not shown: no room for them at this size.", crowded);
}

// Page boxes for the labels, in item order, using the same scale and offset as the drawing. At
// scale 0.5 and offset 36, a label centred on x 100 with half width 20 runs from 76 to 96, and its
// box starts at 74.5 and is 23 wide once 1.5 is added on each side.
std::vector<Bx> label_boxes(const plan::draw::Drawing& drawing, float x, float y, float scale) {
  std::vector<Bx> boxes;
  for (const plan::draw::Item& item : drawing.items) {
    const plan::draw::Label* l = item.label();
    if (!l) continue;
    const auto px = [&](std::int64_t v, float o) { return static_cast<float>(v) * scale + o; };
    // A label's edges saturate at the ends of the plan's range, as its coordinates do.
    float x0 = px(sat_sub(l->centre.x, l->half.first), x);
    float x1 = px(sat_add(l->centre.x, l->half.first), x);
    float y0 = px(sat_sub(l->centre.y, l->half.second), y);
    float y1 = px(sat_add(l->centre.y, l->half.second), y);
    // A negative scale or half size would put the edges in reverse order; swapping them keeps the
    // box's width and height from going below zero.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    boxes.push_back({x0 - 1.5f, y0 - 1.5f, x1 - x0 + 3.0f, y1 - y0 + 3.0f});
  }
  return boxes;
}

// Looks only at wall length labels and boxes each post that posts_under reports for them, with the
// same 1.5 margin as the labels. The corners are not reordered here, so least must not exceed most
// and the scale must be positive.
std::vector<Bx> post_boxes(const plan::Plan& plan, const plan::draw::Drawing& drawing, float x,
                           float y, float scale) {
  std::vector<Bx> boxes;
  for (const plan::draw::Item& item : drawing.items) {
    const plan::draw::Label* l = item.label();
    if (!l || !l->subject.is<plan::draw::Subject::WallLength>()) continue;
    for (const auto& [least, most] : plan::draw::posts_under(plan, item)) {
      const float x0 = static_cast<float>(least.x) * scale + x;
      const float y0 = static_cast<float>(least.y) * scale + y;
      const float x1 = static_cast<float>(most.x) * scale + x;
      const float y1 = static_cast<float>(most.y) * scale + y;
      boxes.push_back({x0 - 1.5f, y0 - 1.5f, x1 - x0 + 3.0f, y1 - y0 + 3.0f});
    }
  }
  return boxes;
}

// Draws the rows from frame.rows_from up to the last frame.rows_later, which are left to later
// pages. With 30 rows, 10 already shown and 5 for later, it draws 15. The total row is drawn just
// on the part that reaches the table's end.
void Ctx::room_table(pdf::Surface& surface, const Frame& frame, const RoomTable& rows) {
  std::array<std::pair<float, float>, 4> cols{};
  float left = frame.table_x;
  for (std::size_t i = 0; i < 4; ++i) {
    cols[i] = {left, left + frame.column_widths[i]};
    left = cols[i].second + 16.0f;
  }
  const auto put = [&](const Style& style, bool tabular, std::string text, std::size_t col,
                       float cy) {
    // An empty total cell therefore prints nothing, while an empty cell in a room's row has been
    // turned into a dash before it gets here.
    if (text.empty()) return;
    const Run run = run_of(style, std::move(text), look->ink, tabular);
    const Measured m = measure(run);
    // Room names start at their column's left edge; the three number columns end at their right
    // edge so the digits line up. cy is the middle of the text's height.
    const float x = col == 0 ? cols[0].first : cols[col].second - m.width;
    this->text(surface, run, x, cy - m.height / 2.0f);
  };
  const auto rule = [&](float y, Rgb colour) {
    const std::array<V, 2> pts{V{frame.table_x, y}, V{frame.table_x + frame.table_width, y}};
    line(surface, pts, Brush{std::nullopt, 1.0f, colour});
  };
  const std::size_t n = rows.table_rows.size();
  // Both limits are clamped because these are unsigned: a start past the end, or more rows held
  // back than remain, would otherwise wrap to a huge count.
  const std::size_t from = std::min(frame.rows_from, n);
  const std::size_t shown = n - from - std::min(frame.rows_later, n - from);
  // True as well when there are no rows at all, in which case the heading and the total row are
  // still drawn.
  const bool closes = from + shown == n;
  if (shown == 0 && !closes) return;  // the whole table goes on over pages of its own
  const float y = frame.table_y;
  const std::array<const char*, 4> head{"Room", "SF", "Perimeter", "Less doors"};
  for (std::size_t c = 0; c < 4; ++c) put(look->paper_label, false, head[c], c, y + 9.0f);
  rule(y + 18.0f, look->dark_rule);
  float cy = y + 9.0f;
  for (std::size_t r = from; r < from + shown; ++r) {
    cy += 18.0f;
    const auto& row = rows.table_rows[r];
    for (std::size_t c = 0; c < 4; ++c)
      put(look->paper_small, true, blank(row[c]) ? "\u2013" : row[c], c, cy);
  }
  // Falls midway between the last row and the total: with one row, the row is centred at y + 27,
  // this rule is at y + 38 and the total is at y + 49.
  rule(y + 18.0f * static_cast<float>(shown + 1) + 2.0f, look->dark_rule);
  if (!closes) return;
  cy += 22.0f;
  for (std::size_t c = 0; c < 4; ++c) put(look->mark, true, rows.total_row[c], c, cy);
}

// A page with no drawing: title block, one stretch of the table and footer. The corner still shows
// the whole plan's total, and no swatches are passed on.
std::expected<Page, std::string> Ctx::room_table_page(
    pdf::Document& document, const job::Job& job, const plan::Plan& whole, const Frame& frame,
    const RoomTable& rows, std::string_view paper_title, std::string_view date,
    std::string_view title_line, std::string_view page_text) {
  std::expected<pdf::Surface*, std::string> started =
      start(document, frame.page_width, frame.page_height);
  if (!started) return std::unexpected(started.error());
  pdf::Surface& surface = **started;
  // Scales everything up to the matching pop, while start takes the page size unscaled. A failed
  // start has returned by now, so there is no transform left to undo.
  surface.push_transform(pdf::Transform::scale(0.75f, 0.75f));
  top_inked(surface, paper_title, title_line, frame.page_width, paper_sub(job, date, true),
            Corner{"Total", whole.area_total, {}}, look->muted, false);
  room_table(surface, frame, rows);
  foot(surface, frame.page_width, frame.page_height, {}, {}, std::nullopt, frame.footer_top,
       frame.footer_top + 8.0f, std::nullopt, page_text);
  surface.pop_transform();
  document.end_page();
  return done("Room plan", frame.page_width, frame.page_height, std::vector<Swatch>{});
}

std::expected<Page, std::string> Ctx::room_page(pdf::Document& document, const job::Job& job,
                                                const plan::Plan& whole, const RoomPrep& prep,
                                                std::string_view paper_title, std::string_view date,
                                                std::string_view title_line,
                                                std::string_view page_text) {
  const Frame& frame = prep.frame;
  std::expected<pdf::Surface*, std::string> started =
      start(document, frame.page_width, frame.page_height);
  if (!started) return std::unexpected(started.error());
  pdf::Surface& surface = **started;
  surface.push_transform(pdf::Transform::scale(0.75f, 0.75f));

  // What the drawing had to leave off at this size, one line each, so paper never loses a
  // number in silence.
  std::string note = running_note(prep.drawing.dropped);
  for (const std::string& more :
       {names_note(prep.drawing.names_crowded), lengths_note(prep.drawing.lengths_crowded)})
    if (!more.empty()) note = note.empty() ? more : fmt::format("{}\n{}", note, more);
  Corner corner{"Total", whole.area_total, note};
  top_inked(surface, paper_title, title_line, frame.page_width, paper_sub(job, date, true), corner,
            look->muted, !note.empty());

  const Bx area{frame.content_x, frame.content_y, frame.drawing_width, frame.drawing_height};
  const std::array<V, 4> corners{V{area.x, area.y}, V{area.x + area.w, area.y},
                                 V{area.x + area.w, area.y + area.h}, V{area.x, area.y + area.h}};
  fill_poly(surface, corners, look->paper);
  // Holds fills, patterns and labels inside the drawing's area. It is lifted before the compass,
  // table and footer, the last two of which lie outside the plan's own drawing.
  clip(surface, area);

  // Gathered before anything is painted, because a pattern can be drawn ahead of the label it has
  // to leave room for.
  std::vector<Bx> boxes = label_boxes(prep.drawing, prep.offset_x, prep.offset_y, prep.scale);
  // A wall length may sit over part of a post or column: the pattern stays off the whole post.
  for (const Bx& post :
       post_boxes(prep.plan, prep.drawing, prep.offset_x, prep.offset_y, prep.scale))
    boxes.push_back(post);
  const auto& items = prep.drawing.items;
  // Index of the first label, or the item count when there is none.
  const std::size_t k = static_cast<std::size_t>(
      std::find_if(items.begin(), items.end(),
                   [](const plan::draw::Item& i) { return i.label() != nullptr; }) -
      items.begin());
  const PlanPlace place{prep.offset_x, prep.offset_y, prep.scale};
  std::vector<std::pair<std::vector<V>, Floor>> pending;
  std::optional<RunKey> current;
  const auto flush = [&] {
    for (const auto& [polygon, floor] : pending) floor_pattern(surface, polygon, floor, boxes);
    pending.clear();
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    const plan::draw::Item& item = items[i];
    const std::optional<RunKey> key = run_key(item);
    // Flushing before the new item is painted puts the old run's patterns under it. For fills of
    // product 0, 0, window light, 0, then 1, the three patterns of product 0 are drawn together
    // just before product 1's fill.
    if (!rides_along(item) && !(key && current && *key == *current)) {
      flush();
      current = key;
    }
    item_with(surface, place, item, 1.0f);
    const auto* fill = item.as<plan::draw::Item::Fill>();
    // A pattern needs at least one item between its fill and the first label, so the fill directly
    // before that label stays plain. The size test must come before the lookup in floors.
    if (fill && fill->ink.role == Role::Product && i + 1 < k &&
        fill->ink.product < look->floors.size() && look->floors[fill->ink.product].hatch <= 3) {
      std::vector<V> polygon;
      polygon.reserve(fill->ring.size());
      for (const plan::View& p : fill->ring)
        polygon.push_back({static_cast<float>(p.x) * prep.scale + prep.offset_x,
                           static_cast<float>(p.y) * prep.scale + prep.offset_y});
      pending.emplace_back(std::move(polygon), look->floors[fill->ink.product]);
    }
  }
  // The last run has no later item to end it, and its patterns must go down while the clip still
  // holds.
  flush();
  unclip(surface);

  if (job.north) compass(surface, area, job.north->degrees);
  if (prep.rows) room_table(surface, frame, *prep.rows);
  foot(surface, frame.page_width, frame.page_height, frame.notes, frame.legend, std::nullopt,
       frame.footer_top, frame.footer_top + 8.0f, prep.fit.fit, page_text);

  surface.pop_transform();
  document.end_page();
  std::vector<Swatch> wanted = room_kinds(TRACK.swatches);
  // Being stable, the sort keeps swatches of the same product in the order they came. The fixed
  // kinds are added afterwards so that they stay at the end.
  std::stable_sort(wanted.begin(), wanted.end(),
                   [](Swatch a, Swatch b) { return a.product < b.product; });
  for (Swatch::Kind kind :
       {Swatch::Kind::Carpet, Swatch::Kind::NoCarpet, Swatch::Kind::HardSurface, Swatch::Kind::Wall,
        Swatch::Kind::Window, Swatch::Kind::Doorway, Swatch::Kind::ExteriorDoor,
        Swatch::Kind::Furniture, Swatch::Kind::Joists})
    wanted.push_back(Swatch::of(kind));
  return done("Room plan", frame.page_width, frame.page_height, wanted);
}

// Page numbers follow from the pages made so far. With first at 3, a sheet with one continuation
// takes pages 3 and 4, and the next sheet takes 5. The total is printed as given, without checking
// it against the count.
std::expected<std::vector<Page>, std::string> Ctx::room_pages(
    pdf::Document& document, const job::Job& job, const plan::Plan& whole,
    const std::vector<RoomPrep>& pages, std::size_t first, std::size_t total,
    std::string_view paper_title, std::string_view date) {
  std::vector<Page> out;
  const std::size_t m = pages.size();
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t number = first + out.size();
    const std::string foot_text = fmt::format("Page {} of {}", number, total);
    const std::string name =
        m == 1 ? std::string("Room plan") : fmt::format("{} {} of {}", "Room plan", i + 1, m);
    const std::string title = fmt::format("{}, page {}", name, number);
    std::expected<Page, std::string> page =
        room_page(document, job, whole, pages[i], paper_title, date, title, foot_text);
    // The error replaces the pages collected so far, but what was already drawn into the document
    // is not undone here.
    if (!page) return std::unexpected(page.error());
    out.push_back(std::move(*page));
    // A sheet with continuation frames must have its rows set, since they are dereferenced without
    // a test.
    for (const Frame& more : pages[i].continued) {
      const std::size_t at = first + out.size();
      const std::string more_title = fmt::format("{} (continued), page {}", name, at);
      std::expected<Page, std::string> part =
          room_table_page(document, job, whole, more, *pages[i].rows, paper_title, date, more_title,
                          fmt::format("Page {} of {}", at, total));
      if (!part) return std::unexpected(part.error());
      out.push_back(std::move(*part));
    }
  }
  return out;
}

// Matches the number of pages room_pages returns when it succeeds, so the two must change
// together.
std::size_t room_page_count(const std::vector<RoomPrep>& pages) {
  std::size_t n = 0;
  for (const RoomPrep& p : pages) n += 1 + p.continued.size();
  return n;
}

}  // namespace report::draw
