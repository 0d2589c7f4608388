#include "report/seam_prep.hpp"

#include <algorithm>
#include <deque>
#include <memory>
#include <tuple>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "geom/exact.hpp"
#include "job/job.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"
#include "plan/draw/draw_walls.hpp"
#include "report/ctx.hpp"
#include "report/pattern.hpp"
#include "report/sheet_fit.hpp"
#include "report/words.hpp"

namespace report::draw {

namespace {

using K = Swatch::Kind;

// The sizes note stops growing once it names this many texts, or as many as the layout has
// pieces when that is more: a piece gives one text at most, so a big job's note can name every
// piece its drawing leaves unlabelled, and none is left off paper unsaid.
constexpr std::size_t most_sizes = 65;

std::size_t sizes_bound(const layout::Layout& layout) {
  std::size_t pieces = 0;
  for (const layout::RoomLay& room : layout.rooms) pieces += room.pieces.size();
  return std::max(most_sizes, pieces);
}

// Entries gathered under the roll name they belong to (none: the job's one floor), groups in
// order of first appearance.
struct Grouped {
  std::vector<std::pair<std::optional<std::string>, std::vector<std::string>>> groups;

  void add(const std::optional<std::string>& key, std::string entry) {
    auto at =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
    if (at == groups.end()) {
      groups.emplace_back(key, std::vector<std::string>{});
      at = groups.end() - 1;
    }
    at->second.push_back(std::move(entry));
  }
};

std::string seam_prep_joined(const std::vector<std::string>& entries) {
  return fmt::format("{}", fmt::join(entries, " · "));
}

bool any_seam(const layout::Layout& layout) {
  return std::any_of(layout.rooms.begin(), layout.rooms.end(), [](const layout::RoomLay& r) {
    return !r.flight && (!r.seams.empty() || !r.butts.empty());
  });
}

bool any_furniture(const plan::Plan& plan) {
  for (const plan::Group& group : plan.groups)
    for (const plan::RoomShape& room : group.rooms)
      if (!room.furniture.empty()) return true;
  return false;
}

// A page frame's drawing area in whole px, floored, saturating.
Size space_of(const PageFrame& frame) {
  return {geom::exact::floor_i64(frame.content_width),
          geom::exact::floor_i64(frame.content_height)};
}

bool fits_in(Size size, Size space) {
  return size.first <= space.first && size.second <= space.second;
}

// The texts a drawing leaves unplaced, each once: in the order `sizes` names them, then the ones
// it doesn't name in the drawing's order.
std::vector<std::string> named_by(const std::vector<std::string>& unplaced,
                                  const std::vector<std::string>& sizes) {
  std::vector<std::string> out;
  const auto take = [&](const std::string& text) {
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
  };
  for (const std::string& text : sizes)
    if (std::find(unplaced.begin(), unplaced.end(), text) != unplaced.end()) take(text);
  for (const std::string& text : unplaced) take(text);
  return out;
}

}  // namespace

std::vector<std::string> seam_notes(const job::Job& job, const plan::Plan& plan,
                                    const layout::Layout& layout,
                                    const std::vector<std::string>& sizes) {
  // With several floor products each room is listed under the roll its carpet comes off.
  const bool several = several_products(job, plan) && job.layout.has_value();
  const auto roll_key = [&](const layout::RoomLay& room) -> std::optional<std::string> {
    if (!several) return std::nullopt;
    const std::optional<std::size_t> index = job.layout->room_product_index(room.room);
    if (!index || *index >= job.layout->products.size()) return std::nullopt;
    if (job.layout->products[*index].is_boxed()) return std::nullopt;
    return summary::roll_name(job, index);
  };

  Grouped drawn;
  Grouped undrawn;
  for (const layout::RoomLay& room : layout.rooms) {
    if (room.at) {
      const std::string name = room.flight ? stairs_called(room.name) : room.name;
      drawn.add(roll_key(room), fmt::format("{} {}", room.number, name));
      continue;
    }
    for (const layout::Piece& piece : room.pieces) {
      const std::optional<std::string> what = piece.what();
      undrawn.add(roll_key(room),
                  what ? fmt::format("{} {} ({}) {}", piece.name, room.name, *what, piece.size())
                       : fmt::format("{} {} {}", piece.name, room.name, piece.size()));
    }
  }

  std::vector<std::string> out;
  for (const auto& [key, entries] : drawn.groups) {
    const std::string label = key ? fmt::format("{} rooms", *key) : std::string("Rooms");
    out.push_back(fmt::format("{}: {}.", label, seam_prep_joined(entries)));
  }
  for (const auto& [key, entries] : undrawn.groups) {
    const std::string label = key ? fmt::format("{} stairs", *key) : std::string("Stairs");
    out.push_back(fmt::format("{}, cut on the roll but not drawn here: {}.", label,
                              seam_prep_joined(entries)));
  }
  for (const layout::RoomCheck& check : layout.checks())
    out.push_back(fmt::format("Check (!): {}: {}.", check.room->name, check.check->text));
  out.emplace_back(pieces_note);
  if (any_seam(layout)) out.emplace_back(dims_note);
  if (any_furniture(plan)) out.emplace_back(furniture_note);
  if (std::optional<std::string> note = no_carpet_note(plan)) out.push_back(std::move(*note));
  if (!sizes.empty()) out.push_back(fmt::format("Sizes: {}.", seam_prep_joined(sizes)));
  return out;
}

std::vector<Entry> seam_legend(const plan::Plan& plan, const layout::Layout& layout,
                               const std::vector<Entry>& room_legend) {
  const auto shown = [&](K kind) {
    return std::any_of(room_legend.begin(), room_legend.end(),
                       [kind](const Entry& e) { return e.first.kind == kind; });
  };
  const std::pair<K, bool> candidates[] = {
      {K::Seam, any_seam(layout)},         {K::CarpetWay, true},
      {K::Furniture, any_furniture(plan)}, {K::HardSurface, shown(K::HardSurface)},
      {K::Wall, shown(K::Wall)},           {K::Window, shown(K::Window)},
      {K::Doorway, shown(K::Doorway)},     {K::ExteriorDoor, shown(K::ExteriorDoor)},
      {K::Joists, shown(K::Joists)},
  };
  std::vector<Swatch> kept;
  for (const auto& [kind, keep] : candidates)
    if (keep) kept.push_back(Swatch::of(kind));
  std::vector<Entry> out = legend_of(kept);
  for (Entry& entry : out) {
    const auto own = std::find_if(room_legend.begin(), room_legend.end(),
                                  [&](const Entry& e) { return e.first == entry.first; });
    if (own != room_legend.end()) entry.second = own->second;
  }
  return out;
}

SeamPrep seam_fit(const job::Job& job, const plan::Plan& plan, const layout::Layout& layout,
                  const SeamMakers& makers, const pattern::PatternGrid* pattern,
                  const std::optional<Fit>& least) {
  // Every plan laid out in this call with its layout; a deque keeps the references handed out.
  std::deque<std::pair<plan::Plan, layout::Layout>> laid;
  const auto laid_out = [&](const plan::Plan& p) -> const std::pair<plan::Plan, layout::Layout>& {
    for (const auto& entry : laid)
      if (entry.first == p) return entry;
    layout::Layout l = makers.lay_out(p);
    return laid.emplace_back(p, std::move(l));
  };
  // A re-laid plan shows its own layout only when that cuts the same drops off the same roll
  // length as the printed set's; otherwise the page shows the plan as printed elsewhere.
  using Variant = std::pair<const plan::Plan*, const layout::Layout*>;
  const auto variant_of = [&](const plan::Plan& copy) {
    // A copy the page leaves as it is, as a one-group job's always is, is the printed plan: its
    // layout is the printed set's, and laying it out again would cost a second search.
    if (copy == plan) return Variant{&plan, &layout};
    const auto& [laid_copy, own] = laid_out(copy);
    const bool same_cuts =
        own.groups.size() == layout.groups.size() && own.roll_length == layout.roll_length;
    return same_cuts ? Variant{&laid_copy, &own} : Variant{&plan, &layout};
  };
  const auto variants_of = [&](const std::array<plan::Plan, 3>& copies) {
    return std::array<Variant, 3>{variant_of(copies[0]), variant_of(copies[1]),
                                  variant_of(copies[2])};
  };
  const auto same_variant = [](const Variant& a, const Variant& b) {
    return (a.first == b.first || *a.first == *b.first) &&
           (a.second == b.second || *a.second == *b.second);
  };
  const std::optional<Size> least_size =
      least ? std::optional<Size>(scale_of(*least)) : std::nullopt;
  // Whether num / den is at or below the room plan's scale, or strictly below it.
  const auto at_least = [&](std::int64_t num, std::int64_t den) {
    return least_size && static_cast<__int128>(num) * least_size->second <=
                             static_cast<__int128>(least_size->first) * den;
  };
  const auto below_least = [&](std::int64_t num, std::int64_t den) {
    return least_size && static_cast<__int128>(num) * least_size->second <
                             static_cast<__int128>(least_size->first) * den;
  };
  const auto centred = [](SeamPrep& prep, std::int64_t num, std::int64_t den) {
    prep.scale = static_cast<float>(num) / static_cast<float>(den);
    const PageFrame& f = prep.frame;
    std::tie(prep.offset_x, prep.offset_y) =
        centred_at(prep.drawing.whole(), prep.scale, f.content_x, f.content_y, f.content_width,
                   f.content_height);
  };

  // The page drawn at the room plan's scale, its labels kept within the page's whole drawing
  // area, with the note lines that fit under that drawing and the rest on pages of their own: on
  // the page layout that leaves the fewest lines over, the earliest on a tie. None where no
  // layout's drawing fits its area at that scale. Neither the areas without notes nor the
  // drawings in them depend on the note, so it is worked out once.
  bool held_tried = false;
  const auto held = [&](const std::array<PageFrame, 2>& frames) -> std::optional<SeamPrep> {
    if (held_tried || !least || !makers.keep || !makers.over) return std::nullopt;
    held_tried = true;
    const auto [num, den] = *least_size;
    const PageFrame bare_upright = makers.keep(frames[0], 0);
    const PageFrame bare_sideways = makers.keep(frames[1], 0);
    const std::array<Size, 3> spaces{space_of(bare_upright), space_of(bare_sideways),
                                     space_of(bare_sideways)};
    const std::array<plan::Plan, 3> copies = flowed(job, plan, spaces);
    // A copy is laid out only where its floors, or the printed plan's, fit at that scale: a
    // plan too big for the page then is never laid out again for nothing.
    const auto floors_fit = [&](const plan::Plan& p, std::size_t i) {
      return !makers.least || fits_in(makers.least(p, num, den), spaces[i]);
    };
    std::array<std::optional<Variant>, 3> variants;
    for (std::size_t i = 0; i < 3; ++i)
      if (floors_fit(copies[i], i) || floors_fit(plan, i)) variants[i] = variant_of(copies[i]);
    struct Held {
      std::size_t index;
      seams::SeamDrawing drawing;
      PageFrame full;  // the frame of the note naming the drawing's unlabelled pieces
      std::size_t kept;
    };
    std::optional<Held> best;
    for (std::size_t i = 0; i < 3; ++i) {
      if (!variants[i]) continue;
      bool again = false;
      for (std::size_t j = 0; j < i; ++j)
        again = again ||
                (variants[j] && same_variant(*variants[j], *variants[i]) && spaces[j] == spaces[i]);
      if (again) continue;
      const auto& [p, l] = *variants[i];
      if (!floors_fit(*p, i)) continue;
      seams::SeamDrawing d = makers.draw(*p, *l, num, den, spaces[i]);
      const Size size = d.size();
      if (!fits_in(size, spaces[i])) continue;
      PageFrame full =
          makers.frames(seam_notes(job, plan, layout, named_by(d.unplaced, {})))[i == 0 ? 0 : 1];
      std::size_t kept = full.notes.size();
      while (kept > 0 && !fits_in(size, space_of(makers.keep(full, kept)))) --kept;
      if (!best || full.notes.size() - kept < best->full.notes.size() - best->kept)
        best = Held{i, std::move(d), std::move(full), kept};
    }
    if (!best) return std::nullopt;
    SeamPrep prep;
    prep.drawing = std::move(best->drawing);
    if (pattern != nullptr)
      pattern::add_pattern(prep.drawing.base,
                           pattern->lines_on(*variants[best->index]->first, units::Length{0}));
    prep.fit = Fitted{*least, layout_tries[best->index]};
    prep.frame = makers.keep(best->full, best->kept);
    prep.continued = makers.over(best->full, best->kept);
    centred(prep, num, den);
    return prep;
  };

  // The size of every drawing made in this call, by the plan and layout it drew (both live as
  // long as the call) and its scale. A longer sizes note fits again with new spaces, which probe
  // many of the same scales: they are answered from here rather than drawn again.
  struct Sized {
    const plan::Plan* plan;
    const layout::Layout* layout;
    std::int64_t num, den;
    Size size;
    bool least;  // not drawn: only a least size
  };
  std::vector<Sized> sized;

  std::vector<std::string> sizes;
  for (;;) {
    std::array<PageFrame, 2> frames = makers.frames(seam_notes(job, plan, layout, sizes));
    const std::array<const PageFrame*, 3> frame_of{&frames[0], &frames[1], &frames[1]};
    const std::array<Size, 3> spaces{space_of(*frame_of[0]), space_of(*frame_of[1]),
                                     space_of(*frame_of[2])};
    const std::array<Variant, 3> variants = variants_of(flowed(job, plan, spaces));
    const auto floors = [&](std::size_t i, std::int64_t num,
                            std::int64_t den) -> std::optional<Size> {
      if (!makers.least) return std::nullopt;
      return makers.least(*variants[i].first, num, den);
    };
    // Where the plan's floors alone overflow every layout's space at the room plan's scale, no
    // scale the search can find is as large: the notes have taken the room.
    if (least_size && makers.least) {
      bool room = false;
      for (std::size_t i = 0; i < 3; ++i)
        room = room || fits_in(*floors(i, least_size->first, least_size->second), spaces[i]);
      if (!room)
        if (std::optional<SeamPrep> prep = held(frames)) return std::move(*prep);
    }

    Memo<seams::SeamDrawing> memo;
    for (std::size_t i = 0; i < 3; ++i) {
      memo.which[i] = i;
      for (std::size_t j = 0; j < i; ++j) {
        if (same_variant(variants[j], variants[i])) {
          memo.which[i] = j;
          break;
        }
      }
    }
    std::vector<std::size_t> seeded;  // the entry of `sized` each known try came from
    for (std::size_t k = 0; k < sized.size(); ++k)
      for (std::size_t i = 0; i < 3; ++i)
        if (const Sized& d = sized[k];
            memo.which[i] == i && variants[i] == Variant{d.plan, d.layout}) {
          memo.tries.push_back({std::nullopt, i, d.num, d.den, d.size, d.least});
          seeded.push_back(k);
        }
    const std::size_t known = memo.tries.size();
    const auto draw = [&](std::size_t i, std::int64_t num, std::int64_t den,
                          const std::optional<Size>& within = std::nullopt) {
      return makers.draw(*variants[i].first, *variants[i].second, num, den, within);
    };
    // The drawings made at or below the room plan's scale with their labels kept within a
    // space: each depends on the space as well as the copy and the scale, and lives for one
    // fitting.
    struct Kept {
      std::size_t variant;
      Size space;
      std::int64_t num, den;
      Size size;
      std::optional<seams::SeamDrawing> drawing;
    };
    std::vector<Kept> kept_within;
    const auto confined = [&](std::size_t i, std::int64_t num, std::int64_t den) -> Kept& {
      for (Kept& k : kept_within)
        if (k.variant == memo.which[i] && k.space == spaces[i] && k.num == num && k.den == den)
          return k;
      seams::SeamDrawing d = draw(i, num, den, spaces[i]);
      const Size size = d.size();
      Kept& k = kept_within.emplace_back(Kept{memo.which[i], spaces[i], num, den, size, {}});
      if (fits_in(size, spaces[i])) k.drawing = std::move(d);
      return k;
    };

    const Fitted fitted = fit_scale_by(
        [&](std::size_t i, std::int64_t num, std::int64_t den) {
          const Size size = memo.probe(
              i, num, den, spaces.at(i), [&] { return draw(i, num, den); },
              [&] { return floors(i, num, den); });
          if (fits_in(size, spaces[i]) || !at_least(num, den)) return size;
          // Its floors alone overflow the space: so does every drawing of it.
          if (const std::optional<Size> f = floors(i, num, den); f && !fits_in(*f, spaces[i]))
            return size;
          return confined(i, num, den).size;
        },
        Boxes{spaces[0], spaces[1], spaces[2]});
    // A known least size may have been drawn after all, against a space it fitted.
    for (std::size_t t = 0; t < known; ++t) {
      sized[seeded[t]].size = memo.tries[t].size;
      sized[seeded[t]].least = memo.tries[t].least;
    }
    for (std::size_t t = known; t < memo.tries.size(); ++t) {
      const auto& [p, l] = variants[memo.tries[t].variant];
      sized.push_back(
          {p, l, memo.tries[t].num, memo.tries[t].den, memo.tries[t].size, memo.tries[t].least});
    }
    const auto [num, den] = scale_of(fitted.fit);
    if (below_least(num, den))
      if (std::optional<SeamPrep> prep = held(frames)) return std::move(*prep);

    const auto at = std::find(layout_tries.begin(), layout_tries.end(), fitted.layout);
    const std::size_t index =
        at == layout_tries.end() ? 0 : static_cast<std::size_t>(at - layout_tries.begin());
    std::optional<seams::SeamDrawing> kept = memo.take(memo.which[index], num, den);
    if (!kept && at_least(num, den)) {
      Kept& k = confined(index, num, den);
      kept = k.drawing ? std::move(k.drawing) : draw(index, num, den, spaces[index]);
      k.drawing.reset();
    }
    seams::SeamDrawing drawing = kept ? std::move(*kept) : draw(index, num, den);
    if (pattern != nullptr)
      pattern::add_pattern(drawing.base,
                           pattern->lines_on(*variants[index].first, units::Length{0}));

    std::vector<std::string> fresh;
    for (const std::string& text : drawing.unplaced)
      if (std::find(sizes.begin(), sizes.end(), text) == sizes.end() &&
          std::find(fresh.begin(), fresh.end(), text) == fresh.end())
        fresh.push_back(text);
    if (!fresh.empty() && sizes.size() < sizes_bound(layout)) {
      sizes.insert(sizes.end(), fresh.begin(), fresh.end());
      continue;
    }
    // The note names just what this drawing leaves unlabelled: a piece an earlier pass named
    // may have found a spot in the room its pass left.
    if (std::vector<std::string> named = named_by(drawing.unplaced, sizes); named != sizes)
      frames = makers.frames(seam_notes(job, plan, layout, named));

    SeamPrep prep;
    prep.drawing = std::move(drawing);
    prep.fit = fitted;
    prep.frame = std::move(frames[index == 0 ? 0 : 1]);
    centred(prep, num, den);
    return prep;
  }
}

SeamPrep seam_fit_near(const job::Job& job, const plan::Plan& plan, const layout::Layout& layout,
                       const SeamMakers& makers, const SeamMakers& near,
                       const pattern::PatternGrid* pattern, const std::optional<Fit>& least) {
  const auto to_scale = [](const SeamPrep& p) {
    return !std::holds_alternative<Fit::NotToScale>(p.fit.fit.scale);
  };
  SeamPrep prep = seam_fit(job, plan, layout, makers, pattern, least);
  if (to_scale(prep)) return prep;
  SeamPrep names_off = seam_fit(job, plan, layout, near, pattern, least);
  return to_scale(names_off) ? std::move(names_off) : std::move(prep);
}

SeamMakers kit_makers(const Ctx& ctx, const plan::Plan& plan, const layout::Layout& merged,
                      const std::vector<solve::SolvedFlight>& flights,
                      const std::optional<job::Layout>& stored, const job::settings::Values& values,
                      bool names_near) {
  SeamMakers makers;
  makers.frames = [&ctx, legend = seam_legend(plan, merged, room_legend(plan, ctx.look->legend))](
                      const std::vector<std::string>& notes) {
    // The footer shows the fit with its bar, so the frames keep room for it and take no words.
    return std::array<PageFrame, 2>{
        ctx.page_frame_with(false, notes, {}, legend, std::nullopt, true),
        ctx.page_frame_with(true, notes, {}, legend, std::nullopt, true)};
  };
  makers.least = floors_size;
  makers.keep = [&ctx](const PageFrame& frame, std::size_t lines) {
    return ctx.notes_kept(frame, lines);
  };
  makers.over = [&ctx](const PageFrame& frame, std::size_t from) {
    return ctx.note_pages(frame, from);
  };
  makers.lay_out = [&flights, &stored, &values](const plan::Plan& p) {
    return layout::rolls::lay_out_rolls(p, flights, stored, values).merged;
  };
  // The piece tints of each layout drawn, worked out at its first scale, each text's size,
  // measured once, and the walls of each plan in each look: the fitting draws the same few
  // layouts at dozens of scales.
  using Tinted = std::vector<std::pair<layout::Layout, std::vector<seams::TintedRing>>>;
  makers.draw = [tinted = std::make_shared<Tinted>(), measure = std::make_shared<KnownSizes>(ctx),
                 walls = std::make_shared<plan::draw::WallsDrawn>(),
                 names_near](const plan::Plan& p, const layout::Layout& l, std::int64_t num,
                             std::int64_t den, const std::optional<Size>& space) {
    auto known = std::find_if(tinted->begin(), tinted->end(),
                              [&](const auto& entry) { return entry.first == l; });
    if (known == tinted->end()) known = tinted->insert(known, {l, seams::piece_tints(l)});
    return seams::seam_drawing(p, l, known->second, plan::draw::Measure(*measure), num, den,
                               walls.get(), space, names_near);
  };
  return makers;
}

SeamPrep Ctx::seam_prep(const job::Job& job, const plan::Plan& plan, const layout::Layout& merged,
                        const std::vector<solve::SolvedFlight>& flights,
                        const std::optional<job::Layout>& stored,
                        const job::settings::Values& values,
                        const std::optional<pattern::PatternGrid>& pattern,
                        const std::optional<Fit>& least) const {
  return seam_fit_near(job, plan, merged, kit_makers(*this, plan, merged, flights, stored, values),
                       kit_makers(*this, plan, merged, flights, stored, values, true),
                       pattern ? &*pattern : nullptr, least);
}

}  // namespace report::draw
