#include "layout/tries.hpp"

#include <algorithm>
#include <span>

#include "geom/exact.hpp"
#include "layout/fills.hpp"
#include "layout/pack.hpp"
#include "layout/parallel.hpp"
#include "layout/seams.hpp"

namespace layout {

namespace {

// One finishing of the first run: a fill seam pay, a packing, and whether it is the window finish
// or the packed-only try.
struct Item {
  std::uint16_t pay = 0;
  Packing packing;
  bool window = false;
  bool packed = false;
};

// One refinish of the second run: a seam pay and the rooms of the better of that pay's plain and
// nested finishes, which outlive the run.
struct Again {
  std::uint16_t pay = 0;
  const std::vector<RoomLay>* rooms = nullptr;
};

// The seam pays fills are placed with: 0 always, then the settings' pay when it is not 0.
std::vector<std::uint16_t> pays_of(const Settings& settings) {
  std::vector<std::uint16_t> pays{0};
  if (settings.seam_pay != 0) pays.push_back(settings.seam_pay);
  return pays;
}

// What one room list's first run works: the packed-only try, then per pay the plain and nested
// finishes (and the shared one with sharing), then the window finishes.
struct ListPlan {
  bool sharing = false;
  std::vector<Packing> windows;
  std::vector<Item> items;
};

ListPlan plan_of(const std::vector<RoomLay>& rooms, const Settings& settings,
                 const std::vector<std::uint16_t>& pays, bool main) {
  ListPlan plan;
  const bool stairs = has_stairs(rooms);
  plan.sharing = stairs && settings.values.flight_share;
  if (main) plan.windows = window_packings(rooms, settings.values.flight_share);
  plan.items.push_back({0, {true, stairs}, false, true});
  for (const std::uint16_t pay : pays) {
    plan.items.push_back({pay, {false, false}, false, false});
    plan.items.push_back({pay, {true, false}, false, false});
    if (plan.sharing) plan.items.push_back({pay, {true, true}, false, false});
  }
  for (const Packing p : plan.windows) plan.items.push_back({0, p, true, false});
  return plan;
}

// The tries of several room lists with the runner's `threads`: every item of every list side by
// side, then every shared refinish; with 1 every item is worked in order on the calling thread,
// which is the serial form. A finish weighs its fills on the runner too.
std::vector<Tries> tries_of(std::span<const std::vector<RoomLay>> lists, const Settings& settings,
                            std::size_t threads, bool main) {
  const std::vector<std::uint16_t> pays = pays_of(settings);
  std::vector<ListPlan> plans;
  plans.reserve(lists.size());
  // Where each list's items begin among all of them, and (list, item) for each.
  std::vector<std::size_t> first_of{0};
  std::vector<std::pair<std::size_t, std::size_t>> items;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    plans.push_back(plan_of(lists[l], settings, pays, main));
    for (std::size_t k = 0; k < plans.back().items.size(); ++k) items.emplace_back(l, k);
    first_of.push_back(items.size());
  }
  std::vector<Layout> firsts = in_parallel(items, threads, [&](const auto& at) {
    const std::vector<RoomLay>& rooms = lists[at.first];
    const Item& item = plans[at.first].items[at.second];
    const Packing p = item.packing;
    if (item.packed) return packed(rooms, settings, p);
    if (item.window) return finish_window(rooms, settings, p.nest, p.share, threads);
    return finish(rooms, settings, p.nest, p.share, item.pay, std::nullopt, true, threads);
  });

  // The shared refinish starts from the nested finish only when that one is strictly shorter.
  std::vector<Again> again;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    if (!plans[l].sharing) continue;
    for (std::size_t k = 0; k < pays.size(); ++k) {
      const Layout& plain = firsts[first_of[l] + 1 + k * 3];
      const Layout& nested = firsts[first_of[l] + 1 + k * 3 + 1];
      again.push_back(
          {pays[k], nested.roll_length < plain.roll_length ? &nested.rooms : &plain.rooms});
    }
  }
  std::vector<Layout> seconds = in_parallel(again, threads, [&](const Again& a) {
    return finish(*a.rooms, settings, true, true, a.pay, std::nullopt, true, threads);
  });

  std::vector<Tries> out(lists.size());
  std::size_t next_second = 0;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    const ListPlan& plan = plans[l];
    Layout* made = firsts.data() + first_of[l];
    const std::size_t per_pay = plan.sharing ? 3 : 2;
    Tries& tries = out[l];
    tries.main.emplace_back(std::move(made[0]), plan.items[0].packing);
    for (std::size_t k = 0; k < pays.size(); ++k) {
      for (std::size_t j = 0; j < per_pay; ++j) {
        const std::size_t at = 1 + k * per_pay + j;
        tries.main.emplace_back(std::move(made[at]), plan.items[at].packing);
      }
      if (plan.sharing) {
        tries.main.emplace_back(std::move(seconds[next_second++]), Packing{true, true});
      }
    }
    for (std::size_t w = 0; w < plan.windows.size(); ++w) {
      tries.window.emplace_back(std::move(made[1 + pays.size() * per_pay + w]), plan.windows[w]);
    }
  }
  return out;
}

}  // namespace

bool has_stairs(const std::vector<RoomLay>& rooms) {
  return std::any_of(rooms.begin(), rooms.end(),
                     [](const RoomLay& r) { return r.why == Why::Stairs; });
}

std::vector<FillAt> open_fills(const std::vector<RoomLay>& rooms) {
  std::vector<FillAt> fills;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    if (rooms[r].strips.size() < 2) continue;
    for (std::size_t f = 0; f < rooms[r].fills.size(); ++f) {
      if (!rooms[r].fills[f].held) fills.emplace_back(r, f);
    }
  }
  return fills;
}

Layout packed(std::vector<RoomLay> rooms, const Settings& settings, Packing packing) {
  Layout out;
  out.groups = pack(rooms, settings, packing);
  std::int64_t roll = 0;
  for (const Group& g : out.groups) roll = geom::exact::sat_add(roll, g.length.v);
  out.rooms = std::move(rooms);
  out.settings = settings;
  out.roll_length = Length{roll};
  out.unnested = Length{roll};
  out.stairs_only = false;
  return out;
}

std::vector<Packing> window_packings(const std::vector<RoomLay>& rooms, bool share) {
  std::vector<Packing> packings{{true, false}};
  if (share && has_stairs(rooms)) packings.push_back({true, true});
  return packings;
}

Layout finish(std::vector<RoomLay> rooms, const Settings& settings, bool nest, bool share,
              std::uint16_t pay, std::optional<std::size_t> named, bool splits,
              std::size_t threads) {
  draft_fills(rooms, settings, nest, share, pay, named, false, threads);
  if ((nest || share) && splits && settings.values.flight_split) {
    draft_splits(rooms, settings, nest, share);
  }
  return packed(std::move(rooms), settings, {nest, share});
}

Layout finish_window(std::vector<RoomLay> rooms, const Settings& settings, bool nest, bool share,
                     std::size_t threads) {
  fill_window(rooms, open_fills(rooms), settings, nest, share, threads);
  if ((nest || share) && settings.values.flight_split) draft_splits(rooms, settings, nest, share);
  return packed(std::move(rooms), settings, {nest, share});
}

std::size_t fill_window(std::vector<RoomLay>& rooms, const std::vector<FillAt>& fills,
                        const Settings& settings, bool nest, bool share, std::size_t threads) {
  std::vector<FillAt> visited;
  return sweep_passes(fills.size(), [&](std::span<const std::size_t> order) {
    visited.clear();
    for (const std::size_t p : order) visited.push_back(fills[p]);
    return draft_in_order(rooms, visited, settings, nest, share, 0, false, threads);
  });
}

Tries full_on(const std::vector<RoomLay>& rooms, const Settings& settings, std::size_t threads,
              bool main) {
  return std::move(tries_of(std::span(&rooms, 1), settings, threads, main).front());
}

Tries full_and_window(const std::vector<RoomLay>& rooms, const Settings& settings, bool main) {
  return full_on(rooms, settings, 1, main);
}

std::vector<Tries> full_each(const std::vector<std::vector<RoomLay>>& lists,
                             const Settings& settings, std::size_t threads, bool main) {
  return tries_of(lists, settings, threads, main);
}

}  // namespace layout
