/*
 * Turns swatches and a plan's rooms into legend entries, and lists the floor products a plan
 * draws. room_legend asks the plan's rooms which kinds they show, then takes the words from the
 * entries passed in and falls back on legend_words. carpets_drawn and hards_drawn collect product
 * indices from the same walk over the rooms, and several_products adds the two lists up. roll_name
 * and hard_name give a product without its own name a number from the products before it. Nothing
 * is kept between calls, and a job without a layout yields no carpets and plain names.
 */
#include "report/legend.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "job/job.hpp"
#include "plan/plan.hpp"

namespace report::draw {

namespace {

using K = Swatch::Kind;

// Product indices meet swatches as one byte, so 255 stands for index 255 and for all above it: 300
// becomes 255. Compare an index with a swatch through this function, or a product past 255 finds
// no match.
std::uint8_t small_index(std::size_t i) { return i > 255 ? 255 : static_cast<std::uint8_t>(i); }

// std::unique drops only neighbouring duplicates, so the sort has to come first: {3, 1, 3} becomes
// {1, 3}.
void sort_once(std::vector<std::size_t>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Stops at the first room that f accepts. A caller that wants to visit all rooms passes a function
// that returns false throughout, as carpets_drawn and hards_drawn do. A plan without rooms gives
// false.
template <class F>
bool any_room(const plan::Plan& plan, F f) {
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      if (f(r)) return true;
    }
  }
  return false;
}

template <class F>
bool any_opening(const plan::Plan& plan, F f) {
  return any_room(plan, [&f](const plan::RoomShape& r) {
    return std::any_of(r.openings.begin(), r.openings.end(), f);
  });
}

}  // namespace

// The cut list matters to the trim edge and the gap alone; the other kinds have fixed words
// whatever is passed.
std::string legend_words(Swatch::Kind kind, std::uint8_t product,
                         const std::optional<CutGaps>& cut) {
  (void)product;  // every product swatch reads "Carpet" until the look names it
  switch (kind) {
  case K::Carpet:
  case K::Product: return "Carpet";
  case K::NoCarpet: return "No carpet";
  case K::HardSurface: return "Hard surface (planks shown)";
  case K::Wall: return "Wall";
  case K::Window: return "Window";
  case K::Doorway: return "Doorwall (a doorway)";
  case K::ExteriorDoor: return "Exterior door: threshold noted";
  case K::Furniture: return "Furniture";
  case K::Joists: return "Joists (nail-down or staple-down floor)";
  case K::Seam: return "Seam";
  case K::CarpetWay: return "The way the carpet lays";
  case K::Laid: return "Carpet that goes down";
  case K::Waste: return "Waste";
  case K::TrimEdge:
    if (!cut) return "Trim edge";
    // The trim is what the usable width leaves of the roll: 2304 less 2272 is 32, which prints as
    // 2".
    return fmt::format("Trim edge ({})",
                       units::Length{cut->roll_width.v - cut->usable_width.v}.fmt());
  case K::Gap:
    // A gap of zero or less counts as no gap, so a cut list with neither gap above zero ends at
    // the plain word.
    if (cut && cut->along.v > 0) {
      if (cut->across.v <= 0) {
        return fmt::format("{} gap between cuts along the roll", cut->along.fmt());
      }
      return fmt::format("{} cut gap", cut->along.fmt());
    }
    if (cut && cut->across.v > 0) {
      return fmt::format("{} gap between pieces side by side", cut->across.fmt());
    }
    return "Gap";
  case K::FillCut: return "Fill cut";
  }
  // Reached only by a kind the switch doesn't list; a new kind needs its own case or its entry has
  // no words.
  return "";
}

std::vector<Entry> legend_of(const std::vector<Swatch>& swatches,
                             const std::optional<CutGaps>& cut) {
  std::vector<Entry> out;
  out.reserve(swatches.size());
  for (Swatch s : swatches) out.emplace_back(s, legend_words(s.kind, s.product, cut));
  return out;
}

// Works in two passes: first the swatches to keep, products ahead of the fixed kinds, then the
// words for each one kept.
std::vector<Entry> room_legend(const plan::Plan& plan, const std::vector<Entry>& words) {
  auto other = [&plan](const plan::RoomShape& r) { return plan.other_product(r.id); };
  auto hard = [&plan](const plan::RoomShape& r) { return plan.hard_of(r.id) != nullptr; };
  // Tells whether a product has an entry in words. A laid product without one is counted as a hard
  // surface below, so that its room still shows in the legend.
  auto named_product = [&words](std::size_t index) {
    return std::any_of(words.begin(), words.end(), [index](const Entry& e) {
      return e.first.kind == K::Product && e.first.product == small_index(index);
    });
  };

  std::vector<Swatch> kept;
  for (const Entry& e : words) {
    if (e.first.kind != K::Product) continue;
    const bool laid = any_room(plan, [&](const plan::RoomShape& r) {
      const std::optional<std::size_t> p = other(r);
      return p && small_index(*p) == e.first.product;
    });
    if (laid) kept.push_back(e.first);
  }
  // The order of this array is the order of the entries on the sheet, and its size has to grow
  // with a new kind.
  const std::array<std::pair<K, bool>, 9> fixed{{
      {K::Carpet, any_room(plan,
                           [&](const plan::RoomShape& r) {
                             // All three tests are needed: a room with a product index of its own
                             // is covered by a product swatch or by the hard surface entry.
                             return !other(r) && !hard(r) && plan.carpeted(r.id);
                           })},
      {K::NoCarpet,
       any_room(plan, [&](const plan::RoomShape& r) { return !hard(r) && !plan.carpeted(r.id); })},
      {K::HardSurface, any_room(plan,
                                [&](const plan::RoomShape& r) {
                                  // With words for products 2 and 7, a room laid with 4 brings in
                                  // this entry although it is not a hard room.
                                  const std::optional<std::size_t> p = other(r);
                                  return hard(r) || (p && !named_product(*p));
                                })},
      {K::Wall, any_room(plan, [](const plan::RoomShape&) { return true; })},
      {K::Window, any_room(plan, [](const plan::RoomShape& r) { return !r.windows.empty(); })},
      {K::Doorway,
       any_opening(plan,
                   [](const plan::OpeningShape& o) { return o.kind == job::DoorKind::doorwall; })},
      {K::ExteriorDoor,
       any_opening(plan, [](const plan::OpeningShape& o) { return o.exterior.has_value(); })},
      {K::Furniture, any_room(plan, [](const plan::RoomShape& r) { return !r.furniture.empty(); })},
      {K::Joists, std::any_of(plan.hard.begin(), plan.hard.end(),
                              [](const plan::HardRoom& h) { return h.joists.has_value(); })},
  }};
  for (const auto& [kind, shown] : fixed) {
    if (shown) kept.push_back(Swatch::of(kind));
  }

  std::vector<Entry> out;
  out.reserve(kept.size());
  for (Swatch s : kept) {
    // Several product swatches share one kind, so a product has to match as a whole swatch; for
    // the other kinds the kind is enough. The first match gives the words.
    auto same = std::find_if(words.begin(), words.end(), [s](const Entry& e) {
      return s.kind == K::Product ? e.first == s : e.first.kind == s.kind;
    });
    out.emplace_back(s, same != words.end() ? same->second : legend_words(s.kind, s.product));
  }
  return out;
}

std::vector<Swatch> room_kinds(const std::vector<Swatch>& swatches) {
  std::vector<Swatch> out;
  for (Swatch s : swatches) {
    if (s.kind == K::Product) out.push_back(s);
  }
  return out;
}

std::vector<std::size_t> carpets_drawn(const job::Job& job, const plan::Plan& plan) {
  std::vector<std::size_t> out;
  if (!job.layout) return out;
  const std::vector<job::Product>& products = job.layout->products;
  // The first product that isn't boxed stands for the rooms without a product of their own: index
  // 1 in a layout of boxed, carpet, carpet. It stays empty when all products are boxed.
  std::optional<std::size_t> fallback;
  for (std::size_t i = 0; i < products.size() && !fallback; ++i) {
    if (!products[i].is_boxed()) fallback = i;
  }
  any_room(plan, [&](const plan::RoomShape& r) {
    std::optional<std::size_t> p = plan.other_product(r.id);
    if (!p && plan.hard_of(r.id) == nullptr && plan.carpeted(r.id)) p = fallback;
    // The range check has to come before products is indexed, as the number comes from the plan
    // and not from this layout.
    if (p && *p < products.size() && !products[*p].is_boxed()) out.push_back(*p);
    return false;
  });
  sort_once(out);
  return out;
}

// Takes no job, so the indices are not checked against a layout; a caller that looks the product
// up has to test the range, as hard_name does.
std::vector<std::size_t> hards_drawn(const plan::Plan& plan) {
  std::vector<std::size_t> out;
  any_room(plan, [&](const plan::RoomShape& r) {
    if (const plan::HardRoom* h = plan.hard_of(r.id)) out.push_back(h->product);
    return false;
  });
  sort_once(out);
  return out;
}

bool several_products(const job::Job& job, const plan::Plan& plan) {
  std::vector<std::size_t> carpets = carpets_drawn(job, plan);
  if (job.layout) {
    const job::Layout& layout = *job.layout;
    for (const auto& [name, sf] : plan.flight_areas) {
      // A flight counts when its product exists in the layout, isn't boxed, and the layout has the
      // flight carpeted.
      const std::optional<std::size_t> p = layout.room_product_index(name);
      if (p && *p < layout.products.size() && !layout.products[*p].is_boxed() &&
          layout.room_carpet(name)) {
        carpets.push_back(*p);
      }
    }
  }
  // A flight may repeat a carpet that a room already brought in, so the list is sorted and thinned
  // again before it is counted.
  sort_once(carpets);
  return carpets.size() + hards_drawn(plan).size() > 1;
}

std::string hard_name(const job::Job& job, std::size_t index) {
  if (!job.layout) return "Hard surface";
  const std::vector<job::Product>& products = job.layout->products;
  if (index < products.size()) {
    if (std::optional<std::string_view> name = products[index].named()) return std::string(*name);
  }
  // Counts unnamed boxed products before this one; the first gets no number and the second reads
  // "Hard surface 2". An index past the end counts them all.
  std::size_t before = 0;
  for (std::size_t i = 0; i < index && i < products.size(); ++i) {
    if (products[i].is_boxed() && !products[i].named()) ++before;
  }
  return before == 0 ? "Hard surface" : fmt::format("Hard surface {}", before + 1);
}

}  // namespace report::draw

namespace report::summary {

std::string roll_name(const job::Job& job, std::optional<std::size_t> index) {
  // The tests run from left to right, so the index is read only once it is known to exist, and the
  // loop below needs no bound of its own.
  if (!index || !job.layout || *index >= job.layout->products.size()) return "Carpet";
  const std::vector<job::Product>& products = job.layout->products;
  if (std::optional<std::string_view> name = products[*index].named()) return std::string(*name);
  // Unlike hard_name, this counts named products too: an unnamed roll after "Berber" is "Carpet
  // 2".
  std::size_t before = 0;
  for (std::size_t i = 0; i < *index; ++i) {
    if (!products[i].is_boxed()) ++before;
  }
  return before == 0 ? "Carpet" : fmt::format("Carpet {}", before + 1);
}

}  // namespace report::summary
