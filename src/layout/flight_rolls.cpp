#include "layout/flight_rolls.hpp"

#include <algorithm>
#include <cassert>

#include "geom/exact.hpp"
#include "layout/flights.hpp"

namespace layout {

namespace {

using i128 = __int128;
using geom::exact::sat_add;

bool flight_rolls_within(std::int64_t v, std::int64_t least) {
  return v >= least && v <= packing::reach;
}

// A cut's place in a try's placing order, the larger first: its length, or its area and then its
// length.
std::pair<__int128, __int128> order_key(const packing::Try& t, Length length, Length width) {
  if (t.by_area) return {__int128{length.v} * width.v, length.v};
  return {length.v, 0};
}

// The sums with one more drop of `length` (its gap along added).
void add_drop(packing::Sums& sums, Length length, Length gap_along, const Settings& settings) {
  const Length packed{sat_add(length.v, gap_along.v)};
  sums.packed = Length{sat_add(sums.packed.v, packed.v)};
  sums.cut = Length{sat_add(sums.cut.v, packing::drop_of(packed, settings).v)};
}

}  // namespace

FlightRolls::FlightRolls(const std::vector<RoomLay>& rooms, std::size_t flight, Length width,
                         const Settings& settings, bool nest, bool share)
    : settings_(settings), nest_(nest), width_(width), gap_along_(nest::gaps_of(settings).along) {
  tries_ = packing::tries_of(rooms, settings, share);
  packed_ = width >= settings.values.min_piece;
  const std::vector<PieceKey> keys =
      pack_ids(rooms, settings.values.min_piece, [&](PieceKey key) { return key.first != flight; });
  Items items = pack_items(rooms, settings, keys, false);
  others_.reserve(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const Piece& piece = rooms[keys[k].first].pieces[keys[k].second];
    Other& o = others_.emplace_back();
    o.size = {piece.cut, piece.width};
    o.stairs = rooms[keys[k].first].why == Why::Stairs;
    o.cut = std::move(items.cuts[k]);
    o.fact = packing::fact_of(o.cut);
    if (keys[k].first < flight) at_ = k + 1;
  }

  // Every piece the flight can be cut into lies between one step and the whole flight, when a
  // step has a length; the sums then stay far from saturating, or the caller packs.
  const FlightLay& lay = *rooms[flight].flight;
  const Length most = run_cut(lay, 0, lay.steps, settings);
  const Length least = lay.steps >= 2 ? run_cut(lay, 1, 2, settings) : most;
  const std::int64_t gl = gap_along_.v;
  const std::int64_t step = std::max<std::int64_t>(settings.values.cut_step.v, 1);
  __int128 total = 3 * (__int128{most.v} + gl + step);
  ready_ = flight_rolls_within(settings.usable().v, 1) &&
           flight_rolls_within(nest::gaps_of(settings).across.v, 0) && flight_rolls_within(gl, 0) &&
           flight_rolls_within(step, 1) && flight_rolls_within(width.v, 1) &&
           flight_rolls_within(least.v, 1) && flight_rolls_within(most.v, 1) && lay.step.v >= 0 &&
           lay.riser.v >= 0;
  for (const Other& o : others_) {
    ready_ =
        ready_ && flight_rolls_within(o.size.along.v, 0) && flight_rolls_within(o.size.across.v, 0);
    total += __int128{o.size.along.v} + gl + step;
  }
  ready_ = ready_ && total <= packing::reach;
  if (!ready_) return;

  // The others that stand alone whatever lengths the flight's pieces cut: judged beside the
  // shortest piece the flight can give.
  for (const Other& o : others_) facts_.push_back(o.fact);
  facts_.push_back(packing::fact_of(nest::Cut{std::nullopt, least, width, false}));
  alone_ = packing::lone(facts_, settings);
  facts_.pop_back();
  alone_.pop_back();

  // What `columns_bound` reads of the others: which fill the width and nest nowhere, and which
  // could nest only beside one of those. Said of outlines with an area only.
  sound_ =
      std::all_of(facts_.begin(), facts_.end(), [](const packing::Fact& f) { return f.sound; });
  const std::int64_t u = settings.usable().v;
  std::int64_t band = 0;
  for (const packing::Fact& f : facts_) band = std::max({band, f.head.v, f.tail.v});
  for (Other& o : others_) {
    o.whole = o.fact.width.v >= u && __int128{o.fact.length.v} + gl > band;
  }
  for (Other& o : others_) {
    for (const Other& w : others_) {
      if (&w != &o && w.whole && w.fact.outline &&
          (__int128{o.fact.length.v} + gl <= w.fact.spare_ends.v ||
           __int128{o.fact.length.v} + 2 * __int128{gl} <= w.fact.spare_gap.v)) {
        o.beside_whole = true;
      }
    }
  }
  for (const Other& o : others_) {
    if (!o.whole || !o.fact.outline) continue;
    whole_spare_ = std::max({whole_spare_, o.fact.spare_ends.v - gl, o.fact.spare_gap.v - 2 * gl});
  }
  for (const packing::Try& t : tries_) {
    // The others that fill no width, in placing order.
    std::vector<std::size_t>& order = first_order_.emplace_back();
    for (std::size_t k = 0; k < others_.size(); ++k) {
      if (!others_[k].whole) order.push_back(k);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return order_key(t, others_[a].size.along, others_[a].size.across) >
             order_key(t, others_[b].size.along, others_[b].size.across);
    });
  }

  longest_apart_ = Length{-1};
  for (const Other& o : others_) {
    if (!o.stairs) longest_apart_ = std::max(longest_apart_, o.size.along);
  }
  for (const packing::Try& t : tries_) {
    if (t.share) {
      apart_rows_.emplace_back();
      continue;
    }
    sizes_.clear();
    apart_.clear();
    for (const Other& o : others_) {
      sizes_.push_back(o.size);
      apart_.push_back(o.stairs);
    }
    apart_rows_.push_back(packing::rows(sizes_, apart_, settings, t.by_area));
  }
}

std::optional<Length> FlightRolls::below(std::span<const Length> cuts, Length bound) {
  assert(ready_ && "a layout out of the shortcuts' reach is packed by the caller");
  // Pieces narrower than the narrowest cut packed are not packed: the layout is the others'.
  if (!packed_) cuts = {};
  const std::size_t n = facts_.size();
  std::vector<bool> alone = alone_;
  for (const Length c : cuts) {
    facts_.push_back(packing::fact_of(nest::Cut{std::nullopt, c, width_, false}));
    alone.push_back(false);
  }
  const Length least = packing::least_roll(facts_, alone, settings_);
  facts_.resize(n);
  if (least >= bound) return std::nullopt;

  // As `pack` keeps: the least roll as packed, the earlier try on a tie. A try known only to
  // reach the bound can't be kept while another doesn't.
  std::optional<packing::Sums> kept;
  for (const packing::Try& t : tries_) {
    const std::optional<packing::Sums> sums = tried(t, cuts, bound, least);
    if (sums && (!kept || sums->packed < kept->packed)) kept = sums;
  }
  if (!kept || kept->packed >= bound || kept->cut >= bound) return std::nullopt;
  return kept->cut;
}

std::optional<packing::Sums> FlightRolls::tried(const packing::Try& t, std::span<const Length> cuts,
                                                Length bound, Length least) {
  const std::size_t which = static_cast<std::size_t>(&t - tries_.data());
  packing::Sums rows;
  if (!t.share) {
    // Each stair cut has a row of its own, and the rest fill theirs as without it.
    rows = apart_rows_[which];
    for (const Length c : cuts) add_drop(rows, c, gap_along_, settings_);
  } else {
    sizes_.clear();
    for (std::size_t k = 0; k <= others_.size(); ++k) {
      if (k == at_) {
        for (const Length c : cuts) sizes_.push_back({c, width_});
      }
      if (k < others_.size()) sizes_.push_back(others_[k].size);
    }
    apart_.assign(sizes_.size(), false);
    rows = packing::rows(sizes_, apart_, settings_, t.by_area);
  }
  if (!nest_) return rows;
  if (!t.share) {
    // The pieces longer than any drop they could nest into have drops of their own: when those
    // alone reach the rows, or the bound as the rows do, the nest need not be packed.
    i128 alone = 0;
    for (const Length c : cuts) {
      if (c > longest_apart_) alone += i128{c.v} + gap_along_.v;
    }
    const Length floor{geom::exact::clamp64(alone)};
    if (floor >= rows.packed) return rows;
    if (floor >= bound && rows.packed >= bound) return std::nullopt;
  } else {
    // The nest wins its try only by needing less than the rows; bounded first cheaply, then with
    // the flight's pieces placed.
    if (least >= rows.packed) return rows;
    if (least >= bound) return std::nullopt;
    std::optional<Length> sharper = columns_bound(t, cuts, least);
    if (!sharper) {
      list_for(t, cuts);
      sharper = packing::least_nested(list_, list_facts_, early_, settings_, t.by_area);
    }
    if (*sharper >= rows.packed) return rows;
    if (*sharper >= bound) return std::nullopt;
  }
  const packing::Sums nested = nest_with(t, cuts);
  return nested.packed < rows.packed ? nested : rows;
}

std::optional<Length> FlightRolls::columns_bound(const packing::Try& t,
                                                 std::span<const Length> cuts, Length least) {
  using i128 = __int128;
  const i128 u = settings_.usable().v, ga = nest::gaps_of(settings_).across.v, gl = gap_along_.v;
  if (!sound_) return std::nullopt;
  // The cuts but those filling the width in placing order: the others in theirs, the flight's
  // pieces (alike but for their lengths, so the longer first) where their keys put them.
  std::vector<Column>& all = columns_;
  all.clear();
  const std::vector<std::size_t>& order =
      first_order_[static_cast<std::size_t>(&t - tries_.data())];
  for (const std::size_t k : order) {
    const Other& o = others_[k];
    all.push_back({order_key(t, o.size.along, o.size.across), k, o.size.across.v, o.size.along.v,
                   !o.cut.outline, false});
  }
  for (const Length c : cuts)
    all.push_back({order_key(t, c, width_), at_, width_.v, c.v, true, true});
  std::stable_sort(all.begin(), all.end(), [](const Column& a, const Column& b) {
    if (a.key != b.key) return a.key > b.key;
    return a.index < b.index || (a.index == b.index && a.flight && !b.flight);
  });
  // The first of them, as long as each is a plain rectangle that lies beside the ones before:
  // they lie side by side in one drop. Those filling the width open drops of their own that
  // have no room beside; the first of these rectangles must be too long to nest into them.
  std::size_t columns = 0;
  i128 used = -ga, first = 0;
  if (all.empty() || all.front().height <= whole_spare_) return std::nullopt;
  for (; columns < all.size(); ++columns) {
    const Column& c = all[columns];
    if (!c.plain || used + ga + c.width > u) break;
    used += ga + c.width;
    first = std::max(first, c.height);
  }
  if (columns == 0) return std::nullopt;

  // How long that drop may grow: by later cuts laid beside the columns.
  const i128 room = u - used - ga;
  i128 longest = first;
  for (std::size_t j = columns; j < all.size(); ++j) {
    if (all[j].width <= room) longest = std::max(longest, all[j].height);
  }
  for (const Other& o : others_) {
    if (o.whole && o.size.across.v <= room) longest = std::max<i128>(longest, o.size.along.v);
  }
  // Whether a later cut may get into that drop, as far as the columns tell.
  auto fits = [&](i128 width, i128 length) {
    if (width <= room) return true;
    const i128 right = u - width, top = longest - length;
    if (right < 0 || top < 0) return false;
    nest::Blocked& blocked = blocked_;
    blocked.clear();
    i128 x0 = 0;
    for (std::size_t j = 0; j < columns; ++j) {
      if (all[j].height + gl > top) blocked.emplace_back(x0 - width - ga, x0 + all[j].width + ga);
      x0 += all[j].width + ga;
    }
    return nest::clear_across(blocked, right);
  };
  // Each later cut that can't is in a drop opened after: one filling the width in one of its
  // own, and of the rest the longest that can't nest beside those in another. When that one is
  // a plain rectangle no later cut is longer than, it takes a strip of its drop's whole length,
  // and a cut too wide for the rest of the width lies in yet another.
  i128 sum = first + gl, later_longest = -1;
  for (const Other& o : others_) {
    if (o.whole && !fits(o.size.across.v, o.size.along.v)) sum += i128{o.size.along.v} + gl;
  }
  std::vector<std::size_t>& homeless = homeless_;
  homeless.clear();
  for (std::size_t j = columns; j < all.size(); ++j) {
    const Column& c = all[j];
    later_longest = std::max(later_longest, c.height);
    if (fits(c.width, c.height)) continue;
    const bool beside_whole = c.flight ? c.height <= whole_spare_ : others_[c.index].beside_whole;
    if (!beside_whole) homeless.push_back(j);
  }
  if (!homeless.empty()) {
    const Column& longest_homeless =
        all[*std::max_element(homeless.begin(), homeless.end(), [&](std::size_t a, std::size_t b) {
          return all[a].height < all[b].height;
        })];
    sum += longest_homeless.height + gl;
    if (longest_homeless.plain && longest_homeless.height == later_longest) {
      i128 beyond = -1;
      for (const std::size_t j : homeless) {
        const Column& c = all[j];
        const i128 across =
            c.flight ? c.width : std::min<i128>(c.width, others_[c.index].fact.extent.v);
        if (&c != &longest_homeless && across > u - longest_homeless.width) {
          beyond = std::max(beyond, c.height);
        }
      }
      if (beyond >= 0) sum += beyond + gl;
    }
  }
  return std::max(least, Length{geom::exact::clamp64(sum)});
}

void FlightRolls::list_for(const packing::Try& t, std::span<const Length> cuts) {
  for (Other& o : others_) o.cut.apart = o.stairs && !t.share;
  flight_cuts_.clear();
  for (const Length c : cuts) flight_cuts_.push_back({std::nullopt, c, width_, !t.share});
  list_.clear();
  list_facts_.clear();
  early_.clear();
  for (std::size_t k = 0; k <= others_.size(); ++k) {
    if (k == at_) {
      for (const nest::Cut& cut : flight_cuts_) {
        list_.push_back(&cut);
        list_facts_.push_back(packing::fact_of(cut));
        early_.push_back(1);
      }
    }
    if (k < others_.size()) {
      list_.push_back(&others_[k].cut);
      list_facts_.push_back(others_[k].fact);
      early_.push_back(0);
    }
  }
}

packing::Sums FlightRolls::nest_with(const packing::Try& t, std::span<const Length> cuts) {
  packing::Sums inert;
  std::vector<Length> placed;
  if (t.share) {
    placed.assign(cuts.begin(), cuts.end());
  } else {
    // Standing apart, a piece longer than every drop it could nest into opens its own drop,
    // which nothing joins, and changes nothing for the rest.
    for (const Length c : cuts) {
      if (c > longest_apart_) {
        add_drop(inert, c, gap_along_, settings_);
      } else {
        placed.push_back(c);
      }
    }
    // Only the lengths matter: the flight's pieces are alike but for them.
    std::sort(placed.begin(), placed.end());
  }
  std::vector<std::int64_t> key;
  if (!t.share) {
    key.push_back(t.by_area ? 1 : 0);
    for (const Length c : placed) key.push_back(c.v);
    if (const auto hit = apart_nests_.find(key); hit != apart_nests_.end()) {
      packing::Sums sums = hit->second;
      sums.packed = Length{sat_add(sums.packed.v, inert.packed.v)};
      sums.cut = Length{sat_add(sums.cut.v, inert.cut.v)};
      return sums;
    }
  }

  list_for(t, placed);
  packing::Sums sums = packing::nested(list_, list_facts_, settings_, t.by_area, early_);
  if (!t.share) {
    apart_nests_.emplace(std::move(key), sums);
    sums.packed = Length{sat_add(sums.packed.v, inert.packed.v)};
    sums.cut = Length{sat_add(sums.cut.v, inert.cut.v)};
  }
  return sums;
}

}  // namespace layout
