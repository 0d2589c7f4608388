#include "report/cut_plan.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "geom/exact.hpp"
#include "job/product.hpp"
#include "layout/records.hpp"
#include "report/ctx.hpp"
#include "report/cut.hpp"
#include "report/cut_labels.hpp"

namespace report::draw {

namespace {

using units::Length;

using geom::exact::sat_sub;

Fit one_inch(std::int64_t inches) { return Fit{Fit::OneInch{inches}}; }

// What the fitting needs at one scale: the drawn roll width, the label column and the windows.
struct AtScale {
  float roll = 0.0f;
  float column = 0.0f;
  std::vector<std::pair<Length, Length>> windows;
};

}  // namespace

float cut_scale(std::int64_t inches) {
  return 96.0f / (16.0f * static_cast<float>(std::max<std::int64_t>(inches, 1)));
}

std::string roll_title(Length width, const std::optional<std::string>& name) {
  std::string title = fmt::format("{} roll", width.fmt_inch());
  if (name) return fmt::format("{}: {}", *name, title);
  return title;
}

CutFitted Ctx::cut_fit(const std::vector<std::string>& notes, const std::vector<std::string>& trims,
                       const std::vector<Entry>& legend, const std::string& head,
                       const cut::CutList& list, float slack) const {
  CutFitted out;
  out.frame = page_frame_with(false, notes, trims, legend, head, false);
  out.frame.content_y += 16.0f;
  out.frame.content_height = out.frame.content_height - 16.0f + slack;
  out.slack = slack;
  const float w = out.frame.content_width, h = out.frame.content_height;

  Style figure_style{fonts::Face::bold, 21.0f,
                     look->mark.size > 0.0f ? look->mark.spacing * 21.0f / look->mark.size : 0.0f};
  float widest = 0.0f;
  for (const cut::CutGroup& g : list.groups) {
    widest = std::max(
        widest,
        measure(run_of(figure_style, layout::drop_figure(g.length), look->ink, true)).width);
  }
  const float continues = measure(run_of(look->paper_small, "continues", look->ink, false)).width;

  const auto at = [&](std::int64_t inches) {
    AtScale a;
    const float s = cut_scale(inches);
    const Length limit{geom::exact::floor_i64((h - 22.0f) / s)};
    float f = widest;
    if (std::ranges::any_of(list.groups,
                            [&](const cut::CutGroup& g) { return g.length > limit; })) {
      f = std::max(f, continues);
    }
    a.column = f + 14.0f;
    a.roll = static_cast<float>(std::max<std::int64_t>(list.width.v, 1)) * s;
    a.windows = cut::windows(list, limit);
    return a;
  };
  const auto fits = [&](std::size_t n, const AtScale& a) {
    const float need =
        static_cast<float>(n) * (a.roll + a.column) + static_cast<float>(n - 1) * 24.0f;
    return need <= w && a.windows.size() <= n;
  };

  // The coarsest and finest scales are tried for every window count: measure each once.
  const AtScale coarse = at(96);
  std::optional<AtScale> fine;
  std::optional<std::int64_t> kept;
  if (h > 22.0f) {
    for (std::size_t n = 1; n <= 4; ++n) {
      if (!fits(n, coarse)) continue;
      if (!fine) fine = at(24);
      std::int64_t inches = 24;
      if (!fits(n, *fine)) {
        std::int64_t lo = 24, hi = 96;
        while (hi - lo > 1) {
          const std::int64_t mid = lo + (hi - lo) / 2;
          (fits(n, at(mid)) ? hi : lo) = mid;
        }
        inches = hi;
      }
      if (!kept || inches < *kept) kept = inches;
    }
  }

  if (kept) {
    const AtScale a = at(*kept);
    CutPage page;
    for (std::size_t i = 0; i < a.windows.size(); ++i) page.windows.push_back({i, a.windows[i]});
    out.pages.push_back(std::move(page));
    out.inches = *kept;
    out.label_column = a.column;
    return out;
  }

  const AtScale& a = coarse;
  const float c = a.roll + a.column;
  const std::size_t n = 4.0f * c + 72.0f <= w   ? 4
                        : 3.0f * c + 48.0f <= w ? 3
                        : 2.0f * c + 24.0f <= w ? 2
                                                : 1;
  for (std::size_t i = 0; i < a.windows.size(); ++i) {
    if (i % n == 0) out.pages.emplace_back();
    out.pages.back().windows.push_back({i, a.windows[i]});
  }
  out.inches = 96;
  out.label_column = a.column;
  return out;
}

std::vector<std::string> Ctx::sizeless(
    std::span<const std::pair<const cut::CutGroup*, const cut::Slot*>> slots, float scale) const {
  std::vector<std::string> texts;
  for (const auto& [drop, slot] : slots) {
    const LabelRoom room = label_room_at(drop->slots, *slot, scale);
    const Bx box{0.0f, 0.0f, static_cast<float>(sat_sub(room.x1.v, room.x0.v)) * scale,
                 static_cast<float>(sat_sub(room.y1.v, room.y0.v)) * scale};
    const std::optional<LabelPick> pick = label_pick(*slot, box);
    // A stair piece also says its steps, so that every piece of a flight adds up to its count.
    if (slot->steps && (!pick || !pick->has_size() || !pick->has_steps()))
      texts.push_back(fmt::format("{} {} ({})", slot->piece, slot->cut_text(), *slot->steps));
    else if (!pick || !pick->has_size())
      texts.push_back(fmt::format("{} {}", slot->piece, slot->cut_text()));
  }
  return texts;
}

CutPrep Ctx::cut_prep(const cut::CutList& list, const std::optional<std::string>& name) const {
  std::vector<std::string> notes;
  if (list.repeat.v > 0) {
    std::string note = fmt::format(
        "Pattern: every cut is whole {} repeats, started on the room's pattern so seamed pieces "
        "match; no gap along the roll.",
        job::repeat_text(list.repeat));
    if (list.half_drop) {
      // Half the repeat, rounded up; a repeat this large can't come from a product, but the
      // sum mustn't wrap.
      const Length half{list.repeat.v / 2 + list.repeat.v % 2};
      note += fmt::format(" Half-drop: every other strip in a room starts {} over on the pattern.",
                          job::repeat_text(half));
    }
    notes.push_back(std::move(note));
  }

  const std::string title = roll_title(list.width, name);
  const std::string probe_head = fmt::format("{} \u00B7 {}", title, one_inch(94).text());

  using K = Swatch::Kind;
  std::vector<Swatch> kinds{Swatch::of(K::Laid), Swatch::of(K::Waste)};
  if (list.usable < list.width) kinds.push_back(Swatch::of(K::TrimEdge));
  // The gap swatch stands for the gaps the page draws, not the settings: a patterned roll
  // leaves none along the roll, and one whose pieces never lie side by side shows none at all.
  const bool along = list.gap_along_drawn();
  if (along || list.gap_across_drawn()) kinds.push_back(Swatch::of(K::Gap));
  const bool nests = std::ranges::any_of(list.groups, [](const cut::CutGroup& g) {
    return std::ranges::any_of(g.slots, [](const cut::Slot& s) { return s.nested; });
  });
  if (nests) kinds.push_back(Swatch::of(K::FillCut));
  const std::vector<Entry> legend = legend_of(
      kinds, CutGaps{list.width, list.usable, along ? list.along_gap : Length{}, list.across_gap});

  const std::vector<std::string> trims = list.trims();

  const auto slack_search = [&](const std::vector<std::string>& with) {
    const CutFitted base = cut_fit(with, trims, legend, probe_head, list, 16.0f);
    for (int k = 0; k < 16; ++k) {
      CutFitted tried = cut_fit(with, trims, legend, probe_head, list, static_cast<float>(k));
      if (tried.inches == base.inches && tried.pages == base.pages &&
          tried.label_column == base.label_column) {
        return tried;
      }
    }
    return base;
  };

  CutFitted fitted = slack_search(notes);
  const std::size_t o = notes.size();
  const auto in_order = list.slots_in_order();
  for (int pass = 0; pass < 3; ++pass) {
    const std::vector<std::string> texts = sizeless(in_order, cut_scale(fitted.inches));
    std::optional<std::string> candidate;
    if (!texts.empty()) candidate = fmt::format("Sizes: {}.", fmt::join(texts, " \u00B7 "));
    if (notes.size() > o && candidate && *candidate == notes.back()) break;
    if (notes.size() == o && !candidate) break;
    notes.resize(o);
    if (candidate) notes.push_back(std::move(*candidate));
    fitted = slack_search(notes);
  }

  // A roll over several pages: each page names only the sizes of the cuts it draws, and keeps
  // room for that note alone, so a long note of the whole roll doesn't shorten every page.
  if (notes.size() > o && fitted.pages.size() > 1) {
    const float s = cut_scale(fitted.inches);
    const std::size_t per_page = std::max<std::size_t>(fitted.pages.front().windows.size(), 1);
    const auto lines_of = [&](const std::vector<std::string>& with) {
      std::vector<std::string> lines;
      for (const std::string& note : with)
        for (std::string& l : wrap(note, look->paper_small, fitted.frame.content_width))
          lines.push_back(std::move(l));
      return lines;
    };
    // The pattern note, then the sizes of the cuts the windows draw.
    const auto own_notes = [&](const CutPage& page) {
      std::vector<std::pair<const cut::CutGroup*, const cut::Slot*>> here;
      for (const auto& pair : in_order) {
        const cut::CutGroup& drop = *pair.first;
        const Length end{geom::exact::sat_add(drop.start.v, drop.length.v)};
        if (std::ranges::any_of(page.windows, [&](const auto& w) {
              return end > w.second.first && drop.start < w.second.second;
            }))
          here.push_back(pair);
      }
      std::vector<std::string> own(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(o));
      const std::vector<std::string> texts = sizeless(here, s);
      if (!texts.empty()) own.push_back(fmt::format("Sizes: {}.", fmt::join(texts, " \u00B7 ")));
      return own;
    };
    const auto frame_for = [&](const std::vector<std::string>& with) {
      PageFrame f = page_frame_with(false, with, trims, legend, probe_head, false);
      f.content_y += 16.0f;
      f.content_height = f.content_height - 16.0f + fitted.slack;
      return f;
    };
    // Up to `per_page` windows from `from`, each as long as the frame's box takes.
    const auto deal = [&](Length from, const PageFrame& f, std::size_t& index) {
      CutPage page;
      const Length limit{
          f.content_height > 22.0f ? geom::exact::floor_i64((f.content_height - 22.0f) / s) : 0};
      while (page.windows.size() < per_page && from < list.length) {
        const Length end = cut::window_end(list, from, limit);
        page.windows.push_back({index++, {from, end}});
        from = end;
      }
      return page;
    };

    std::vector<CutPage> pages;
    std::size_t index = 0;
    for (Length from{}; from < list.length;) {
      // Keep room for the note the page's windows ask. Shorter windows never ask more, so a
      // second pass fits; the passes after try the room of the note printed, which may let the
      // windows run further. The page that fits and reaches furthest is kept; should none fit,
      // the page keeps room for the whole roll's note.
      std::vector<std::string> kept(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(o));
      std::optional<CutPage> settled;
      std::size_t settled_next = index;
      for (int pass = 0; pass < 4; ++pass) {
        PageFrame f = frame_for(kept);
        std::size_t next = index;
        CutPage page = deal(from, f, next);
        std::vector<std::string> own = own_notes(page);
        std::vector<std::string> lines = lines_of(own);
        if (lines.size() <= f.notes.size() &&
            (!settled || next > settled_next ||
             page.windows.back().second.second > settled->windows.back().second.second)) {
          const bool exact = lines.size() == f.notes.size();
          page.notes = std::move(lines);
          page.frame = std::move(f);
          settled = std::move(page);
          settled_next = next;
          if (exact) break;
        }
        kept = std::move(own);
      }
      if (settled) index = settled_next;
      if (!settled) {
        std::size_t next = index;
        CutPage page = deal(from, fitted.frame, next);
        std::vector<std::string> lines = lines_of(own_notes(page));
        if (lines.size() <= fitted.frame.notes.size()) page.notes = std::move(lines);
        index = next;
        settled = std::move(page);
      }
      from = settled->windows.back().second.second;
      pages.push_back(std::move(*settled));
    }
    fitted.pages = std::move(pages);
  }

  CutPrep prep;
  prep.fit = one_inch(fitted.inches);
  prep.head = fmt::format("{} \u00B7 {}", title, prep.fit.text());
  prep.scale = cut_scale(fitted.inches);
  for (const CutPage& p : fitted.pages) prep.windows += p.windows.size();
  prep.name = name;
  prep.frame = std::move(fitted.frame);
  prep.pages = std::move(fitted.pages);
  prep.label_column = fitted.label_column;
  prep.slack = fitted.slack;
  return prep;
}

}  // namespace report::draw
