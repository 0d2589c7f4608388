#include "layout/rolls.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "geom/exact.hpp"
#include "layout/held.hpp"
#include "layout/known.hpp"
#include "layout/parallel.hpp"
#include "layout/start.hpp"

namespace layout {

namespace {

// The layout the cache of recent layouts keeps under the key, rebuilt; none on a miss.
std::optional<Layout> from_known(const known::Key& key, const plan::Plan& plan,
                                 const std::vector<solve::SolvedFlight>& flights,
                                 const std::optional<job::Layout>& layout,
                                 const job::settings::Values& values) {
  if (const std::optional<known::Choices> hit = known::find(key)) {
    // The answer was laid without the freed room's held way: so is its rebuild.
    const std::optional<job::Layout> record =
        hit->freed ? std::optional<job::Layout>(without_lay(layout, *hit->freed)) : layout;
    const Starts set_up = starts(plan, flights, record, values);
    const Start* start = hit->from_main ? &set_up.main : set_up.second ? &*set_up.second : nullptr;
    if (start != nullptr) {
      if (std::optional<Layout> rebuilt = known::rebuild(*start, *hit, record)) {
        const std::size_t n = std::min(rebuilt->rooms.size(), hit->reasons.size());
        for (std::size_t i = 0; i < n; ++i) {
          rebuilt->rooms[i].why = hit->reasons[i].first;
          rebuilt->rooms[i].best = hit->reasons[i].second;
        }
        return rebuilt;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

Layout lay_out_threads(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
                       const std::optional<job::Layout>& layout,
                       const job::settings::Values& values, std::size_t threads) {
  known::Key key = known::Key::of(plan, flights, layout, values);
  if (std::optional<Layout> kept = from_known(key, plan, flights, layout, values)) {
    return std::move(*kept);
  }
  const known::Searching searching(key);
  if (run::stopped()) return Layout{};
  if (searching.waited()) {
    if (std::optional<Layout> kept = from_known(key, plan, flights, layout, values)) {
      return std::move(*kept);
    }
  }
  Held found = held_search(plan, flights, layout, values, threads, true);
  // A search called off is unfinished: nothing of it is remembered.
  if (run::stopped()) return Layout{};
  // A copy: a search waiting on this one reads the key until `searching` ends.
  if (found.choices) known::keep(key, std::move(*found.choices));
  return std::move(found.layout);
}

namespace rolls {

Roll::Roll() = default;
Roll::Roll(std::optional<std::size_t> product, Layout layout)
    : product(product), layout(std::move(layout)) {}
Roll::Roll(const Roll&) = default;
Roll::Roll(Roll&&) noexcept = default;
Roll& Roll::operator=(const Roll&) = default;
Roll& Roll::operator=(Roll&&) noexcept = default;
Roll::~Roll() = default;
bool operator==(const Roll&, const Roll&) = default;

Rolls::Rolls() = default;
Rolls::Rolls(const Rolls&) = default;
Rolls::Rolls(Rolls&&) noexcept = default;
Rolls& Rolls::operator=(const Rolls&) = default;
Rolls& Rolls::operator=(Rolls&&) noexcept = default;
Rolls::~Rolls() = default;
bool operator==(const Rolls&, const Rolls&) = default;

namespace {

using geom::exact::i128;

constexpr std::int64_t rolls_most = std::numeric_limits<std::int64_t>::max();
// One square yard in 1/256 square inch, and half of it for rounding.
constexpr i128 square_yard = 331'776;
constexpr i128 half_yard = 165'888;

// A roll's square yards in hundredths, rounded half up, held at the largest 64-bit value.
std::int64_t hundredths(const Layout& layout) {
  const i128 area = i128{layout.settings.width.v} * layout.roll_length.v;
  i128 scaled = 0;
  if (__builtin_mul_overflow(area, i128{100}, &scaled) ||
      __builtin_add_overflow(scaled, half_yard, &scaled)) {
    return area < 0 ? std::numeric_limits<std::int64_t>::min() : rolls_most;
  }
  const i128 h = scaled / square_yard;
  if (h > rolls_most) return rolls_most;
  if (h < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(h);
}

std::optional<std::size_t> first_carpet(const std::optional<job::Layout>& layout) {
  if (!layout) return std::nullopt;
  const job::Product* p = layout->product();
  if (p == nullptr) return std::nullopt;
  return static_cast<std::size_t>(p - layout->products.data());
}

// Rewrites the leading "{old}" of a text to "{new}".
void renamed(std::string& text, const std::string& old_prefix, const std::string& new_prefix) {
  if (text.starts_with(old_prefix)) text = new_prefix + text.substr(old_prefix.size());
}

}  // namespace

std::string Rolls::sy_text() const {
  std::int64_t sum = 0;
  for (const Roll& r : rolls) sum = geom::exact::sat_add(sum, hundredths(r.layout));
  const bool negative = sum < 0;
  const unsigned __int128 size =
      negative ? static_cast<unsigned __int128>(-static_cast<i128>(sum)) : sum;
  return fmt::format("{}{}.{:02} SY", negative ? "-" : "", static_cast<std::uint64_t>(size / 100),
                     static_cast<unsigned>(size % 100));
}

std::vector<std::string> keys(const std::vector<plan::Group>& groups,
                              const std::vector<solve::SolvedFlight>& flights) {
  std::vector<std::string> out;
  for (const plan::Group& g : groups) {
    for (const plan::RoomShape& r : g.rooms) out.push_back(r.id);
  }
  // A flight is compared with every name listed so far, rooms and earlier flights alike.
  for (const solve::SolvedFlight& f : flights) {
    if (std::ranges::find(out, f.id) == out.end()) out.push_back(f.id);
  }
  return out;
}

std::vector<std::size_t> carpets_used(const plan::Plan& plan,
                                      const std::vector<solve::SolvedFlight>& flights,
                                      const std::optional<job::Layout>& layout) {
  std::vector<std::size_t> out;
  if (!layout) return out;
  const std::vector<std::string> names = keys(plan.groups, flights);
  for (std::size_t i = 0; i < layout->products.size(); ++i) {
    if (layout->products[i].is_boxed()) continue;
    const bool used = std::ranges::any_of(names, [&](const std::string& n) {
      return layout->room_carpet(n) && layout->room_product_index(n) == i;
    });
    if (used) out.push_back(i);
  }
  return out;
}

job::Layout view(const job::Layout& layout, const std::vector<std::string>& names,
                 std::size_t product) {
  job::Layout out;
  out.roll = layout.roll;
  out.gap = layout.gap;
  out.rooms = layout.rooms;
  out.carpet = layout.carpet;
  if (product < layout.products.size()) out.products.push_back(layout.products[product]);
  out.no_default = std::nullopt;
  for (const std::string& n : names) {
    if (layout.room_carpet(n) && layout.room_product_index(n) == product) continue;
    const auto entry =
        std::ranges::find_if(out.rooms, [&](const job::RoomLayout& e) { return e.room == n; });
    if (entry != out.rooms.end()) {
      entry->carpet = false;
    } else {
      job::RoomLayout off = job::RoomLayout::make(n);
      off.carpet = false;
      out.rooms.push_back(std::move(off));
    }
  }
  for (job::RoomLayout& e : out.rooms) e.product = std::nullopt;
  return out;
}

void renumber(Layout& layout, std::size_t offset) {
  if (offset == 0) return;
  for (RoomLay& room : layout.rooms) {
    const std::string old_prefix = fmt::format("{}.", room.number);
    room.number += offset;
    const std::string new_prefix = fmt::format("{}.", room.number);
    for (Piece& p : room.pieces) renamed(p.name, old_prefix, new_prefix);
    for (Check& c : room.checks) renamed(c.text, old_prefix, new_prefix);
  }
}

Layout merged(const std::vector<Roll>& rolls) {
  if (rolls.size() == 1) return rolls.front().layout;
  Layout out;
  if (rolls.empty()) return out;
  out.settings = rolls.front().layout.settings;
  out.stairs_only = true;
  std::int64_t length = 0;
  std::int64_t unnested = 0;
  for (const Roll& r : rolls) {
    const std::size_t offset = out.rooms.size();
    out.rooms.insert(out.rooms.end(), r.layout.rooms.begin(), r.layout.rooms.end());
    for (Group g : r.layout.groups) {
      for (PieceKey& id : g.ids) id.first += offset;
      out.groups.push_back(std::move(g));
    }
    length = geom::exact::sat_add(length, r.layout.roll_length.v);
    unnested = geom::exact::sat_add(unnested, r.layout.unnested.v);
    out.stairs_only = out.stairs_only && r.layout.stairs_only;
  }
  out.roll_length = Length{length};
  out.unnested = Length{unnested};
  return out;
}

Rolls lay_out_rolls(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
                    const std::optional<job::Layout>& layout, const job::settings::Values& values) {
  const std::vector<std::size_t> used = carpets_used(plan, flights, layout);
  const std::optional<std::size_t> first = first_carpet(layout);
  Rolls out;
  // One carpet or none: laid with the record as it stands, nothing to renumber or merge.
  if (used.empty() || (used.size() == 1 && first == used.front())) {
    Layout laid = lay_out_threads(plan, flights, layout, values, 0);
    if (run::stopped()) return out;
    out.rolls.emplace_back(first, laid);
    out.merged = std::move(laid);
    return out;
  }
  // Several carpets, or one that isn't the first: a record exists, since without one no carpet is
  // in use.
  const std::vector<std::string> names = keys(plan.groups, flights);
  // The carpets are laid out side by side, where the plain way would lay them one after another,
  // each carpet's search finding what the one before it left (the cache of recent layouts, the
  // set-ups the held search keeps); their searches are helped by one crew of workers. The 60-room
  // grid on two carpets, on 8 processors at load 2-3, took 16.5-16.7 ms side by side against
  // 26.3-28.2 one after another, with a quarter less CPU; the 240-room grid 72-77 ms against
  // 107-119 (`BM_LayOutGridTwoCarpets`, bench/README.md). The rolls are the same either way and
  // whichever carpet's search runs first
  // (`LayOutRolls.SideBySideTheCarpetsLayAsOneAfterAnotherInEitherOrder`).
  const run::Crew crew(0);
  std::vector<Layout> laid = in_parallel(used, 0, [&](std::size_t c) {
    return lay_out_threads(plan, flights, view(*layout, names, c), values, 0);
  });
  if (run::stopped()) return Rolls{};
  std::size_t offset = 0;
  for (std::size_t k = 0; k < used.size(); ++k) {
    renumber(laid[k], offset);
    offset += laid[k].rooms.size();
    out.rolls.emplace_back(used[k], std::move(laid[k]));
  }
  out.merged = merged(out.rolls);
  return out;
}

}  // namespace rolls
}  // namespace layout
