// The work order's blocks and their paging.
#include <fmt/format.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "report/summary.hpp"
#include "report/wo.hpp"
#include "units/text.hpp"

namespace report::draw {

namespace {

// Shared by wo_h and take: take sets this height aside for a continued heading before it places a
// block, so a separate value in either place would let a resumed column run past the page.
constexpr float head_h = 28.0f;
constexpr std::string_view continued_notes = "Job notes, continued:";

Style wo_prep_bold(const Style& s) { return Style{fonts::Face::bold, s.size, s.spacing}; }

float wo_prep_width_of(const Ctx& ctx, const Style& style, std::string_view text) {
  return ctx.measure(Ctx::run_of(style, std::string(text), ctx.look->ink, false)).width;
}

// The figure's style: the title face at 34, its letter spacing scaled.
Style figure_style(const Ctx& ctx) {
  // Letter spacing grows with the size: a title of size 17 with spacing 0.5 gives 0.5 * 34 / 17 =
  // 1.0. The test on the size avoids a division by zero.
  const Style& t = ctx.look->paper_title;
  return Style{t.face, 34.0f, t.size > 0.0f ? t.spacing * 34.0f / t.size : 0.0f};
}

// Takes the widest of the three texts, each measured in its own style, so the text beside the box
// can be wrapped clear of whichever is longest.
float figure_w(const Ctx& ctx, std::string_view figure, std::string_view label,
               std::string_view sy) {
  return std::max({wo_prep_width_of(ctx, figure_style(ctx), figure),
                   wo_prep_width_of(ctx, ctx.look->paper_label, label),
                   wo_prep_width_of(ctx, ctx.look->paper_body, sy)});
}

// u_toupper maps one code point to one code point, so a letter without a single capital, such as
// ß, comes back unchanged.
char32_t upper(char32_t c) { return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))); }

// The first character may take several bytes in UTF-8, so it is decoded to learn its length: in
// "éclair stain" next is 2, é is mapped whole and the rest is appended untouched.
std::string first_upper(std::string_view s) {
  if (s.empty()) return {};
  const std::size_t next = units::text::decode(s, 0).next;
  return units::text::map_chars(s.substr(0, next), upper) + std::string(s.substr(next));
}

// Compares the last byte only, so `ends` must hold ASCII characters. An empty text gives false,
// which is why check_words turns one into a lone full stop.
bool ends_with_any(std::string_view s, std::string_view ends) {
  return !s.empty() && ends.find(s.back()) != std::string_view::npos;
}

// The separator goes in only once something has been written, so an empty first part, such as the
// empty row lead_wrap can return, leaves no leading space.
std::string wo_prep_joined(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += sep;
    out += p;
  }
  return out;
}

// Height of a column as take counts it. wo_prep uses it to find the shorter column and how far
// down the page the columns reach.
float sum_h(const std::vector<Wo>& blocks) {
  float h = 0.0f;
  for (const Wo& b : blocks) h += wo_h(b);
  return h;
}

// A Line of the order column: bold lead, body in the small style.
wo::Line small_line(const Ctx& ctx, std::string lead, std::string_view body, float width, bool warn,
                    bool sub) {
  const Style& s = ctx.look->paper_small;
  std::vector<std::string> lines = lead_wrap(ctx, lead, body, wo_prep_bold(s), s, width);
  return wo::Line{std::move(lead), std::move(lines), warn, sub};
}

// Rooms are stored as indexes into s.room_rows, so the blocks mean nothing without the summary
// they were built from.
std::vector<Wo> area_block(const summary::Summary& s) {
  std::vector<Wo> out{wo::Head{"Rooms, SF"}};
  for (std::size_t i = 0; i < s.room_rows.size(); ++i) out.push_back(wo::Room{i});
  out.push_back(wo::FloorTotal{});
  if (s.sf_split) {
    out.push_back(wo::Pair{s.sf_split->first, "Carpet"});
    out.push_back(wo::Pair{s.sf_split->second, "No carpet"});
  }
  return out;
}

// The perimeter line at the end is pushed for every job, so the column that receives these blocks
// is never empty and wo_prep's column loop runs at least once.
std::vector<Wo> order_block(const Ctx& ctx, const summary::Summary& s, float right_w) {
  std::vector<Wo> out;
  if (!s.hard_lines.empty()) {
    out.push_back(wo::Gap{});
    out.push_back(wo::Head{"Hard surface"});
    for (const hard::HardSurface& h : s.hard_lines) {
      // Feeds both the body's sentences and the warn flag: a single missing item turns the whole
      // line into a warning.
      const std::vector<std::string> missing = h.missing();
      std::vector<std::string> body;
      if (h.install) body.push_back(fmt::format("{} install.", job::joists::words(*h.install)));
      if (h.maker) body.push_back(*h.maker);
      if (auto where = h.where_text()) body.push_back(*where);
      if (!h.rooms.empty() || !h.flights.empty()) body.push_back(h.order_line());
      if (!h.cartons.count) {
        if (auto per = h.per_box_text()) body.push_back(fmt::format("{}.", *per));
      }
      for (const std::string& m : missing) body.push_back(fmt::format("{}.", m));
      if (auto stairs = h.stairs_text()) {
        body.push_back(fmt::format("{}, ordered by the step.", *stairs));
      }
      const bool warn = !missing.empty();
      // A warn line is wrapped 33 narrower than a plain one, so the width and the flag passed here
      // have to change together.
      out.push_back(small_line(ctx, fmt::format("{}, {}.", h.name, h.cartons_text()),
                               wo_prep_joined(body, " "), warn ? right_w - 33.0f : right_w, warn,
                               false));
      // Sub lines get 4 of padding from wo_h in place of 14, and continued_at counts them as part
      // of the section whatever their lead ends with.
      for (const auto& [room, line] : h.fastened) {
        out.push_back(small_line(ctx, room, fmt::format("- {}", line), right_w, false, true));
      }
    }
  }
  if (!s.no_product.empty()) {
    out.push_back(wo::Gap{});
    constexpr std::string_view lead = "No product yet";
    std::string message = hard::no_product_line(s.no_product);
    const std::string opening = fmt::format("{}: ", lead);
    // The message may open with the same words as the bold lead. Erasing them keeps the lead from
    // being printed twice; a message that opens otherwise stays whole.
    if (message.starts_with(opening)) message.erase(0, opening.size());
    out.push_back(small_line(ctx, fmt::format("{}:", lead), message, right_w - 33.0f, true, false));
  }
  // With the floor split, the text reads "carpet rooms only, 300 LF of wall, 280 LF after doors."
  const bool split = s.carpet && s.sf_split.has_value();
  // Both lengths in linear feet, as the quote gives them: the wall and what is left of it after
  // the doors are one quantity, read side by side.
  out.push_back(small_line(
      ctx, s.carpet ? "Tack strip and base:" : "Perimeter:",
      fmt::format("{}{} of wall, {} after doors{}.", split ? "carpet rooms only, " : "",
                  s.perimeter.second, s.less_doors.second, s.less_open ? " and open floor" : ""),
      right_w, false, false));
  return out;
}

std::vector<Wo> cut_block(const Ctx& ctx, const summary::Summary& s, float left_w) {
  std::vector<Wo> out;
  auto cut = [&](std::size_t i) {
    return wo::Cut{ctx.wrap(s.drops[i].rooms, ctx.look->paper_body, left_w - 152.0f), i};
  };
  if (!s.rolls.empty()) {
    // i runs on across the rolls while k restarts, because s.drops is one flat list: with rolls of
    // 2, 1 and 2 drops, the third roll's cuts are 3 and 4. The bound on i stops the loop if the
    // rolls count more drops than the list holds.
    std::size_t i = 0;
    for (std::size_t r = 0; r < s.rolls.size(); ++r) {
      if (r > 0) out.push_back(wo::Gap{});
      out.push_back(wo::Head{fmt::format("{}: {}", s.rolls[r].name, "cuts, in roll order")});
      for (std::size_t k = 0; k < s.rolls[r].drops.size() && i < s.drops.size(); ++k, ++i) {
        out.push_back(cut(i));
      }
      out.push_back(wo::RollTotal{r});
    }
  } else {
    out.push_back(wo::Head{"Cuts, in roll order"});
    for (std::size_t i = 0; i < s.drops.size(); ++i) out.push_back(cut(i));
    out.push_back(wo::Total{});
  }
  return out;
}

std::vector<Wo> needs_look(const Ctx& ctx, const std::vector<std::string>& problems, float width) {
  constexpr std::string_view estimates = "Estimates (ISH); check on site:";
  std::vector<Wo> out{wo::Gap{}, wo::Head{"Needs a look"}};
  const Style& s = ctx.look->paper_small;
  for (const std::string& p : problems) {
    std::string lead;
    std::string words;
    // This test has to come first. The estimates text also contains a colon and a space, so the
    // next branch would split it and lead with "Check Estimates (ISH); check on site."
    if (p.starts_with(estimates)) {
      lead = "Check on site.";
      words = fmt::format("{}:{}", "Estimates (ISH)", p.substr(estimates.size()));
    } else if (const std::size_t at = p.find(": "); at != std::string::npos) {
      lead = fmt::format("Check {}.", p.substr(0, at));
      // Trimmed before it is capitalised: "Bedroom 2:  the closet" still has a space in front once
      // two characters are skipped, and first_upper would map that space instead of the letter.
      words = first_upper(units::text::trim(std::string_view(p).substr(at + 2)));
    } else {
      lead = "Check:";
      words = p;
    }
    std::vector<std::string> lines =
        lead_wrap(ctx, lead, check_words(words), wo_prep_bold(s), s, width);
    out.push_back(wo::Check{std::move(lead), std::move(lines)});
  }
  return out;
}

std::vector<std::string> wrapped_small(const Ctx& ctx, std::string_view text, float width) {
  return ctx.wrap(text, ctx.look->paper_small, width);
}

// The band's tables: each table's heading and its rows cut into parts that fit an empty page.
std::vector<Wo> band(const Ctx& ctx, const summary::Summary& s, float w, float limit) {
  std::vector<Wo> out;
  auto cells = [&](TableKind kind, std::vector<std::string> texts) {
    // The texts must come in the column order of table_spec and not outnumber its fractions, since
    // each is wrapped to its own column's share of the width.
    const TableSpec& cols = table_spec(kind);
    std::vector<std::vector<std::string>> c;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      c.push_back(wrapped_small(ctx, texts[i], w * cols.fractions[i] - 8.0f));
    }
    return c;
  };
  // `limit` is the content height less 78: 28 for the heading, 26 that wo_h adds to a table, 4
  // above a later page's first block and 20 before the band. A part within it, with its heading,
  // fits an empty page.
  auto add = [&](TableKind kind, std::vector<ThRow> rows) {
    if (rows.empty()) return;
    if (!out.empty()) out.push_back(wo::Gap{});
    out.push_back(wo::Head{std::string(table_spec(kind).name)});
    wo::Table part{{}, kind};
    float h = 0.0f;
    for (ThRow& row : rows) {
      std::size_t m = 1;
      for (const auto& cell : row.cells) m = std::max(m, cell.size());
      // Has to equal the row term in wo_h, or a part that fits here would be too tall for take.
      // Two lines in the tallest cell and one note make 32 + 16 + 10 = 58.
      const float rh =
          16.0f * static_cast<float>(m) + 16.0f * static_cast<float>(row.notes.size()) + 10.0f;
      // A part is closed only when it has a row, so no part is empty and a row taller than the
      // limit gets a part to itself.
      if (!part.rows.empty() && h + rh > limit) {
        out.push_back(std::move(part));
        part = wo::Table{{}, kind};
        h = 0.0f;
      }
      part.rows.push_back(std::move(row));
      h += rh;
    }
    out.push_back(std::move(part));
  };
  std::vector<ThRow> rows;
  for (const summary::ThresholdRow& t : s.thresholds) {
    ThRow row{cells(TableKind::thresholds, {t.door, t.sill, t.rise, t.bottom}), {}};
    if (t.note) row.notes = wrapped_small(ctx, fmt::format("Transition: {}", *t.note), w - 16.0f);
    rows.push_back(std::move(row));
  }
  add(TableKind::thresholds, std::move(rows));
  // The vector was moved into add, which leaves its content unspecified; clear makes it empty for
  // certain before it is filled again.
  rows.clear();
  for (const summary::TransitionRow& t : s.transitions) {
    ThRow row{cells(TableKind::transitions,
                    {t.doorway, t.this_side, t.other_side, t.difference, t.molding}),
              {}};
    if (t.note) row.notes = wrapped_small(ctx, fmt::format("There now: {}", *t.note), w - 16.0f);
    rows.push_back(std::move(row));
  }
  add(TableKind::transitions, std::move(rows));
  rows.clear();
  for (const summary::DetailRow& d : s.details) {
    const auto& r = d.details;
    auto or_none = [](const std::optional<std::string>& t) { return t ? *t : "None"; };
    ThRow row{
        cells(TableKind::details, {d.room, d.subfloor(), or_none(r.vents_words()),
                                   or_none(r.appliances ? r.appliances->words() : std::nullopt),
                                   or_none(r.fixtures ? r.fixtures->words() : std::nullopt)}),
        {}};
    for (const std::string& u : d.under()) {
      // Each wrapped row is stored as a note of its own, because row heights are worked out from
      // notes.size().
      for (std::string& l : wrapped_small(ctx, u, w - 16.0f)) row.notes.push_back(std::move(l));
    }
    rows.push_back(std::move(row));
  }
  add(TableKind::details, std::move(rows));
  rows.clear();
  for (const summary::TreadRow& t : s.treads) {
    rows.push_back(ThRow{cells(TableKind::stairs, {t.name, t.product, fmt::format("{}", t.steps),
                                                   t.tread, t.thickness}),
                         {}});
  }
  add(TableKind::stairs, std::move(rows));
  return out;
}

// The notes become one paragraph, so each needs a closing mark to keep the sentences apart; a
// colon counts as one. Blank notes are dropped, and with none left the result is empty and wo_prep
// leaves the section out.
std::optional<wo::Line> job_notes(const Ctx& ctx, const std::vector<std::string>& notes, float w) {
  std::vector<std::string> kept;
  for (const std::string& n : notes) {
    const std::string_view t = units::text::trim(n);
    if (t.empty()) continue;
    std::string note = spelled(t);
    if (!ends_with_any(note, ".!?:")) note += '.';
    kept.push_back(std::move(note));
  }
  if (kept.empty()) return std::nullopt;
  return small_line(ctx, "Job notes:", wo_prep_joined(kept, " "), w, false, false);
}

// Lays the blocks into pages.
struct Pager {
  // Refers to the WoPrep that wo_prep is still filling, so its frame must be set before the first
  // finish().
  const WoPrep& prep;
  float bottom = 0.0f;
  std::vector<WoPage> pages{};
  WoPage page{};
  float top = 0.0f;
  float used = 0.0f;  // below `top`

  // Closes the page and opens an empty one. Later pages have no boxes at the top, so they start
  // just below the content's edge. A page with nothing on it is pushed too, which the closing
  // lines rely on.
  void finish() {
    pages.push_back(std::move(page));
    page = WoPage{};
    top = prep.frame.content_y + 4.0f;
    used = 0.0f;
  }
  // The whole height below `top`, whatever is placed already; callers subtract `used` themselves.
  float room() const { return bottom - top; }
  // Notes aren't counted: the notes loop finishes a page as soon as it has put notes there with
  // more to follow.
  bool holds_any() const {
    return !page.left.empty() || !page.right.empty() || !page.tables.empty();
  }
};

// A gap at the top of a page would only waste height. Skipping one is enough, as the block
// builders never put two in a row.
void skip_gap(const std::vector<Wo>& blocks, std::size_t& cursor) {
  if (cursor < blocks.size() && std::holds_alternative<wo::Gap>(blocks[cursor])) ++cursor;
}

}  // namespace

const TableSpec& table_spec(TableKind kind) {
  // Indexed by the enumerator's value, so the entries must stand in TableKind's order. Each table
  // has one fraction per column name, and they add up to 1: 0.31 + 0.24 + 0.17 + 0.28 for the
  // thresholds.
  static const TableSpec specs[] = {
      {"Thresholds", {0.31f, 0.24f, 0.17f, 0.28f}, {"Door", "Sill", "Rise", "Door bottom"}, {2, 3}},
      {"Transitions",
       {0.28f, 0.13f, 0.13f, 0.24f, 0.22f},
       {"Doorway", "This side", "Other side", "Difference", "Molding"},
       {1, 2}},
      {"Room details",
       {0.16f, 0.17f, 0.22f, 0.25f, 0.20f},
       {"Room", "Subfloor", "Heat vents", "Appliances", "Plumbing fixtures"},
       {}},
      {"Stairs",
       {0.22f, 0.18f, 0.10f, 0.28f, 0.22f},
       {"Flight", "Floor", "Steps", "Tread and riser", "Tread thickness"},
       {2}},
  };
  return specs[static_cast<std::size_t>(kind)];
}

std::string too_long() {
  return fmt::format(
      "The work order is too long to print: it needs more than {} pages. Try Room "
      "plan only.",
      wo_page_limit);
}

// Paging rests on these heights. The visitor has no catch-all, so a new kind of block needs its
// own height here.
float wo_h(const Wo& block) {
  struct H {
    float operator()(const wo::Head&) const { return head_h; }
    float operator()(const wo::Cut& c) const {
      // One line takes 40 and each further one 20, so three take 80. The empty case is apart
      // because size() - 1 is unsigned and would wrap round.
      return c.lines.empty() ? 40.0f : 20.0f * static_cast<float>(c.lines.size() - 1) + 40.0f;
    }
    float operator()(const wo::Total&) const { return 32.0f; }
    float operator()(const wo::RollTotal&) const { return 32.0f; }
    float operator()(const wo::Room&) const { return 24.0f; }
    float operator()(const wo::FloorTotal&) const { return 32.0f; }
    float operator()(const wo::Pair&) const { return 24.0f; }
    float operator()(const wo::Gap&) const { return 18.0f; }
    float operator()(const wo::Line& l) const {
      // A line without rows counts as one row. One row makes 19.5 + 14 = 33.5, or 40.5 with warn;
      // a sub line makes 23.5.
      const auto n = static_cast<float>(std::max<std::size_t>(l.lines.size(), 1));
      return 19.5f * n + (l.sub ? 4.0f : 14.0f) + (l.warn ? 7.0f : 0.0f);
    }
    float operator()(const wo::Table& t) const {
      float h = 26.0f;
      for (const ThRow& row : t.rows) {
        std::size_t m = 1;
        for (const auto& cell : row.cells) m = std::max(m, cell.size());
        h += 16.0f * static_cast<float>(m) + 16.0f * static_cast<float>(row.notes.size()) + 10.0f;
      }
      return h;
    }
    float operator()(const wo::Check& c) const {
      return 19.5f * static_cast<float>(std::max<std::size_t>(c.lines.size(), 1)) + 10.0f;
    }
  };
  return std::visit(H{}, block);
}

// The order of the tests matters: a carpet job that lists rolls shows the square yards, and only
// one without them shows the length to cut.
OrderFigure box_right(const Ctx& ctx, const summary::Summary& s) {
  OrderFigure f;
  if (!s.rolls.empty()) {
    f.label = "Carpet to order";
    f.figure = s.sy;
  } else if (s.carpet) {
    f.label = "Roll to cut";
    f.figure = s.roll_length;
  } else {
    f.label = "Floor";
    f.figure = s.total_sf;
  }
  f.width = figure_w(ctx, f.figure, f.label, s.sy);
  return f;
}

// The first row shares its width with the lead, which is not part of the result. At least one row
// comes back: an empty body gives one empty row. A word wider than the row stays whole.
std::vector<std::string> lead_wrap(const Ctx& ctx, std::string_view lead, std::string_view body,
                                   const Style& lead_style, const Style& body_style, float width) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i <= body.size();) {
    std::size_t sp = body.find(' ', i);
    if (sp == std::string_view::npos) sp = body.size();
    const std::string_view piece = body.substr(i, sp - i);
    i = sp + 1;
    if (piece.empty()) continue;
    // A unit is joined to the word before it, so a row can't end between 12 and SF. Only these
    // exact spellings count; "SF," stays a word of its own.
    const bool unit = piece == "LF" || piece == "SF" || piece == "SY" || piece == "LF." ||
                      piece == "SF." || piece == "SY.";
    if (unit && !words.empty()) {
      words.back() += ' ';
      words.back() += piece;
    } else {
      words.emplace_back(piece);
    }
  }
  std::vector<std::string> rows;
  // Can be negative when the lead is wider than the row; the first word then moves below it.
  float room =
      width - wo_prep_width_of(ctx, lead_style, lead) - wo_prep_width_of(ctx, body_style, " ");
  std::string line;
  for (std::string& word : words) {
    if (line.empty()) {
      if (rows.empty() && wo_prep_width_of(ctx, body_style, word) > room) {
        // Not even the first word fits beside the lead: the lead stands alone.
        rows.emplace_back();
        room = width;
      }
      line = std::move(word);
      continue;
    }
    std::string candidate = line + " " + word;
    if (wo_prep_width_of(ctx, body_style, candidate) <= room) {
      line = std::move(candidate);
    } else {
      rows.push_back(std::move(line));
      room = width;
      line = std::move(word);
    }
  }
  rows.push_back(std::move(line));
  return rows;
}

std::string check_words(std::string_view text) {
  std::string out(units::text::trim(text));
  if (!ends_with_any(out, ".!?")) out += '.';
  return out;
}

std::optional<std::string> continued_at(const std::vector<Wo>& blocks, std::size_t cursor) {
  if (cursor >= blocks.size()) return std::nullopt;
  const Wo& here = blocks[cursor];
  if (std::holds_alternative<wo::Head>(here) || std::holds_alternative<wo::Gap>(here)) {
    return std::nullopt;
  }
  // A line with a lead such as "Perimeter:" stands on its own and isn't part of the section above.
  // Hard surface leads end in a full stop, so those lines do get the heading.
  if (const auto* l = std::get_if<wo::Line>(&here); l && !l->sub && l->lead.ends_with(':')) {
    return std::nullopt;
  }
  // Counts down without passing below zero: from cursor 3 it looks at 2, 1 and 0.
  for (std::size_t i = cursor; i-- > 0;) {
    if (const auto* h = std::get_if<wo::Head>(&blocks[i])) {
      return fmt::format("{} (continued)", h->text);
    }
  }
  return std::nullopt;
}

// Copies blocks from the cursor on while they fit and moves the cursor past them. If none fits,
// the cursor stays and the result is empty. With `force` the first block goes in however tall it
// is, so a fresh page makes progress and the callers' loops end.
std::vector<Wo> take(const std::vector<Wo>& blocks, std::size_t& cursor,
                     const std::optional<std::string>& heading, float room, bool force) {
  std::vector<Wo> out;
  const bool resumed = cursor != 0 && heading.has_value();
  // The continued heading is inserted last, but its height has to be counted from the start.
  float h = resumed ? head_h : 0.0f;
  std::size_t at = cursor;
  while (at < blocks.size()) {
    float need = h + wo_h(blocks[at]);
    // A heading waits for the next page unless the block after it fits too. With 108 used in a
    // room of 135, a heading and a one-line cut would need 108 + 28 + 40 = 176.
    if (std::holds_alternative<wo::Head>(blocks[at]) && at + 1 < blocks.size()) {
      need += wo_h(blocks[at + 1]);
    }
    if (need > room && !(out.empty() && force)) break;
    out.push_back(blocks[at]);
    h += wo_h(blocks[at]);
    ++at;
  }
  // Returns before the heading is inserted, or a page could hold a continued heading and nothing
  // under it.
  if (out.empty()) return out;
  cursor = at;
  if (resumed) out.insert(out.begin(), wo::Head{*heading});
  return out;
}

// Each step needs the one before: the column widths, the boxes that fix where page one's blocks
// begin, the blocks wrapped to those widths, then columns, tables and notes laid through one
// Pager. The early returns hand back the pages made so far with cut_short set.
WoPrep wo_prep(const Ctx& ctx, const summary::Summary& s) {
  WoPrep prep;
  prep.frame = ctx.page_frame_with(false, {}, {}, {}, std::nullopt, false);
  const float w = prep.frame.content_width;
  const float inner = w - 36.0f;
  prep.x = prep.frame.content_x;
  // A content width of 586 leaves 550 after the space between the columns: 350 and 200 for a
  // carpet job, 275 each otherwise. The right column takes up what floor drops.
  prep.left_w = std::floor(s.carpet ? inner * 7.0f / 11.0f : inner / 2.0f);
  prep.right_x = prep.x + prep.left_w + 36.0f;
  prep.right_w = w - prep.left_w - 36.0f;

  // The top of page one: the intro box, or a box per roll.
  const Style& body = ctx.look->paper_body;
  const OrderFigure figure = box_right(ctx, s);
  const float text_w = (s.carpet ? inner - 92.0f : inner) - figure.width - 24.0f;
  if (s.carpet) {
    if (s.maker) {
      for (std::string& l : ctx.wrap(*s.maker, body, text_w)) prep.intro.push_back(std::move(l));
    }
    for (std::string& l : ctx.wrap(s.stock_line, body, text_w)) prep.intro.push_back(std::move(l));
  } else {
    const std::string_view sentence =
        !s.hard_lines.empty()   ? "No carpet on this job. What to order is under Hard surface."
        : !s.no_product.empty() ? "Nothing to order until each room has a product."
                                : "Rooms, floor and perimeter only: there's no carpet on this job.";
    prep.intro = ctx.wrap(sentence, body, text_w);
  }
  const auto intro_n = static_cast<float>(prep.intro.size() + (s.carpet ? 1 : 0));
  // Up to two rows the box keeps its least height, 78 + 32 = 110; three rows give 86 + 32 = 118.
  prep.intro_h = std::max(78.0f, 20.0f * intro_n + 26.0f) + 32.0f;
  prep.strip_top = s.asbestos ? 194.0f : 146.0f;
  if (s.rolls.empty()) {
    prep.blocks_top = prep.strip_top + prep.intro_h + 22.0f + (s.strip ? 66.0f : 0.0f);
  } else {
    float top = prep.strip_top;
    for (const summary::RollSummary& r : s.rolls) {
      const float box_w = inner - 92.0f - figure_w(ctx, r.roll_length, "Roll to cut", r.sy) - 24.0f;
      RollBox box{top, 0.0f, {}};
      if (r.maker) {
        for (std::string& l : ctx.wrap(*r.maker, body, box_w)) box.lines.push_back(std::move(l));
      }
      for (std::string& l : ctx.wrap(r.stock_line, body, box_w)) box.lines.push_back(std::move(l));
      box.height =
          std::max(78.0f, 20.0f * static_cast<float>(box.lines.size() + 1) + 26.0f) + 32.0f;
      top += box.height + 82.0f;
      prep.rolls.push_back(std::move(box));
    }
    prep.total_top = top + 6.0f;
    prep.blocks_top = prep.total_top + wo_total_line;
  }

  // The blocks.
  std::vector<Wo> left;
  std::vector<Wo> right;
  if (s.carpet) {
    left = cut_block(ctx, s, prep.left_w);
    right = area_block(s);
    for (Wo& b : order_block(ctx, s, prep.right_w)) right.push_back(std::move(b));
  } else {
    left = area_block(s);
    right = order_block(ctx, s, prep.right_w);
  }
  if (!s.needs_look.empty()) {
    // Settled before the blocks are built, because the width they are wrapped to depends on it. A
    // tie goes to the left.
    const bool to_left = sum_h(left) <= sum_h(right);
    const float width = (to_left ? prep.left_w : prep.right_w) - 28.0f;
    for (Wo& b : needs_look(ctx, s.needs_look, width)) {
      (to_left ? left : right).push_back(std::move(b));
    }
  }
  const float bottom = prep.frame.content_y + prep.frame.content_height;
  const std::vector<Wo> tables = band(ctx, s, w, prep.frame.content_height - 78.0f);
  const std::optional<wo::Line> notes = job_notes(ctx, s.installer_notes, w);

  // Columns.
  Pager pg{prep, bottom};
  pg.top = prep.blocks_top;
  std::size_t lc = 0;
  std::size_t rc = 0;
  bool open = false;
  while ((lc < left.size() || rc < right.size()) && pg.pages.size() < wo_page_limit) {
    const bool first = pg.pages.empty();
    if (!first) {
      skip_gap(left, lc);
      skip_gap(right, rc);
    }
    // Page one isn't forced, since the space under its boxes may be too small for a block that
    // fits the next page. Later pages are forced, so each moves an unfinished column forward.
    pg.page.left = take(left, lc, continued_at(left, lc), pg.room(), !first);
    pg.page.right = take(right, rc, continued_at(right, rc), pg.room(), !first);
    pg.used = std::max(sum_h(pg.page.left), sum_h(pg.page.right));
    if (lc >= left.size() && rc >= right.size()) {
      // The page stays open so that tables and notes can follow below the columns.
      open = true;
      break;
    }
    pg.finish();
  }
  if (!open) {
    // The page limit came first (the columns never run dry otherwise).
    prep.pages = std::move(pg.pages);
    prep.cut_short = true;
    return prep;
  }

  // The table band.
  std::size_t tc = 0;
  while (tc < tables.size()) {
    skip_gap(tables, tc);
    // If nothing fits under the columns, `part` is empty, the page is finished and the next round
    // is forced on an empty one.
    const bool force = pg.page.left.empty() && pg.page.right.empty();
    std::vector<Wo> part =
        take(tables, tc, continued_at(tables, tc), pg.room() - pg.used - 20.0f, force);
    if (!part.empty()) {
      pg.used += sum_h(part) + 20.0f;
      pg.page.tables = std::move(part);
    }
    if (tc >= tables.size()) break;
    // The open page is already one past the limit here, so further tables can't change the
    // outcome.
    if (pg.pages.size() >= wo_page_limit) {
      pg.finish();
      prep.pages = std::move(pg.pages);
      prep.cut_short = true;
      return prep;
    }
    pg.finish();
  }

  // The job notes.
  if (notes) {
    std::string lead = notes->lead;
    std::vector<std::string> lines = notes->lines;
    while (true) {
      const float left_room = pg.room() - pg.used;
      // 34 is the 14 that wo_h adds to a plain line and the 20 above it. With 100 free, 66 / 19.5
      // is 3.38, so three rows fit. The max keeps a negative number from being cast to unsigned.
      auto fit = static_cast<std::size_t>(std::max(0.0f, std::floor((left_room - 34.0f) / 19.5f)));
      if (fit == 0) {
        // A fresh page is tried first; on an empty one a row is placed regardless, so the loop
        // can't stall.
        if (pg.holds_any()) {
          pg.finish();
          continue;
        }
        fit = 1;
      }
      const std::size_t n = std::min(fit, lines.size());
      // Copied out before resize drops these rows.
      std::vector<std::string> rest(lines.begin() + static_cast<std::ptrdiff_t>(n), lines.end());
      lines.resize(n);
      pg.page.notes = wo::Line{lead, std::move(lines), false, false};
      if (rest.empty()) {
        pg.used += wo_h(*pg.page.notes) + 20.0f;
        break;
      }
      if (lead != continued_notes) {
        lead = continued_notes;
        const Style& sm = ctx.look->paper_small;
        lines = lead_wrap(ctx, lead, wo_prep_joined(rest, " "), wo_prep_bold(sm), sm, w);
      } else {
        lines = std::move(rest);
      }
      pg.finish();
    }
  }

  // Room for the closing lines on the last page.
  if (pg.room() - pg.used - 20.0f < 40.0f) pg.finish();
  pg.finish();
  prep.pages = std::move(pg.pages);
  // Exactly wo_page_limit pages still pass. The notes loop and the closing page don't check the
  // limit themselves, so it is checked here.
  prep.cut_short = prep.pages.size() > wo_page_limit;
  return prep;
}

}  // namespace report::draw
