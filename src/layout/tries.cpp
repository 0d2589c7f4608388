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

// One finishing of the first run: a fill seam pay, a packing, and whether it is the window finish.
struct Item {
  std::uint16_t pay = 0;
  Packing packing;
  bool window = false;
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

// The tries of one room list with the runner's `threads`; with 1 every item is worked in order
// on the calling thread, which is the serial form.
Tries tries_of(const std::vector<RoomLay>& rooms, const Settings& settings, std::size_t threads,
               bool main) {
  const bool stairs = has_stairs(rooms);
  const bool sharing = stairs && settings.values.flight_share;
  const std::vector<std::uint16_t> pays = pays_of(settings);
  const std::vector<Packing> windows =
      main ? window_packings(rooms, settings.values.flight_share) : std::vector<Packing>{};

  std::vector<Item> items;
  for (const std::uint16_t pay : pays) {
    items.push_back({pay, {false, false}, false});
    items.push_back({pay, {true, false}, false});
    if (sharing) items.push_back({pay, {true, true}, false});
  }
  for (const Packing p : windows) items.push_back({0, p, true});
  std::vector<Layout> firsts = in_parallel(items, threads, [&](const Item& item) {
    const Packing p = item.packing;
    // A finish weighs its fills on the runner too: the items are fewer than the threads.
    return item.window
               ? finish_window(rooms, settings, p.nest, p.share)
               : finish(rooms, settings, p.nest, p.share, item.pay, std::nullopt, true, threads);
  });
  const std::size_t per_pay = sharing ? 3 : 2;

  // The shared refinish starts from the nested finish only when that one is strictly shorter.
  std::vector<Layout> seconds;
  if (sharing) {
    std::vector<Again> again;
    for (std::size_t k = 0; k < pays.size(); ++k) {
      const Layout& plain = firsts[k * per_pay];
      const Layout& nested = firsts[k * per_pay + 1];
      again.push_back(
          {pays[k], nested.roll_length < plain.roll_length ? &nested.rooms : &plain.rooms});
    }
    seconds = in_parallel(again, threads, [&](const Again& a) {
      return finish(*a.rooms, settings, true, true, a.pay, std::nullopt, true, threads);
    });
  }

  Tries tries;
  tries.main.emplace_back(packed(rooms, settings, {true, stairs}), Packing{true, stairs});
  for (std::size_t k = 0; k < pays.size(); ++k) {
    for (std::size_t j = 0; j < per_pay; ++j) {
      const Item& item = items[k * per_pay + j];
      tries.main.emplace_back(std::move(firsts[k * per_pay + j]), item.packing);
    }
    if (sharing) tries.main.emplace_back(std::move(seconds[k]), Packing{true, true});
  }
  for (std::size_t w = 0; w < windows.size(); ++w) {
    tries.window.emplace_back(std::move(firsts[pays.size() * per_pay + w]), windows[w]);
  }
  return tries;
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

Layout finish_window(std::vector<RoomLay> rooms, const Settings& settings, bool nest, bool share) {
  fill_window(rooms, open_fills(rooms), settings, nest, share);
  if ((nest || share) && settings.values.flight_split) draft_splits(rooms, settings, nest, share);
  return packed(std::move(rooms), settings, {nest, share});
}

std::size_t fill_window(std::vector<RoomLay>& rooms, const std::vector<FillAt>& fills,
                        const Settings& settings, bool nest, bool share) {
  return sweep(fills.size(), [&](std::size_t p) {
    const auto [r, f] = fills[p];
    const std::vector<Length> before = rooms[r].fills[f].butts;
    draft_fill(rooms, r, f, settings, nest, share, 0, false);
    return rooms[r].fills[f].butts != before;
  });
}

Tries full_on(const std::vector<RoomLay>& rooms, const Settings& settings, std::size_t threads,
              bool main) {
  if (threads == 1) return full_and_window(rooms, settings, main);
  return tries_of(rooms, settings, threads, main);
}

Tries full_and_window(const std::vector<RoomLay>& rooms, const Settings& settings, bool main) {
  return tries_of(rooms, settings, 1, main);
}

std::vector<Tries> full_each(const std::vector<std::vector<RoomLay>>& lists,
                             const Settings& settings, std::size_t threads, bool main) {
  if (lists.size() == 1) return {full_on(lists.front(), settings, threads, main)};
  // Whole room lists are spread here, each worked start to end by one thread.
  return in_parallel(lists, threads, [&](const std::vector<RoomLay>& rooms) {
    return full_and_window(rooms, settings, main);
  });
}

}  // namespace layout
