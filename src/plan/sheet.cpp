#include "plan/sheet.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "job/job.hpp"
#include "plan/exact.hpp"

namespace plan {

using exact::i128;
using exact::sat_add;
using exact::sat_sub;

bool flows(const job::Job& job, std::span<const Group> groups) {
  if (job.placement) return false;
  return std::none_of(groups.begin(), groups.end(), [](const Group& g) {
    using T = GroupKind::Tag;
    return g.kind.tag == T::Placed || g.kind.tag == T::Drawn || g.kind.tag == T::Merged;
  });
}

namespace {

// The spots of every item flowed in rows no wider than `row`.
void flow_rows(std::span<const std::pair<units::Length, units::Length>> sizes, View start,
               std::int64_t row, std::vector<View>& spots) {
  spots.clear();
  std::int64_t x = start.x;
  std::int64_t y = start.y;
  std::int64_t h = 0;
  for (const auto& [w, t] : sizes) {
    // A row always takes its first item, so every item fits a row of its own width.
    if (x > start.x && sat_add(sat_sub(x, start.x), w.v) > row) {
      y = sat_add(sat_add(y, h), between_rows);
      x = start.x;
      h = 0;
    }
    spots.push_back({x, y});
    x = sat_add(sat_add(x, w.v), row_gap);
    h = std::max(h, t.v);
  }
}

// max(E * page_h, F * page_w) for the extent E by F of the placed rectangles.
i128 score(std::span<const std::pair<units::Length, units::Length>> sizes,
           std::span<const View> spots, std::int64_t page_w, std::int64_t page_h) {
  std::int64_t lo_x = exact::most, lo_y = exact::most;
  std::int64_t hi_x = exact::least, hi_y = exact::least;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    // Both corners count, so a negative size still bounds the box.
    const View a = spots[k];
    const View b{sat_add(a.x, sizes[k].first.v), sat_add(a.y, sizes[k].second.v)};
    lo_x = std::min({lo_x, a.x, b.x});
    lo_y = std::min({lo_y, a.y, b.y});
    hi_x = std::max({hi_x, a.x, b.x});
    hi_y = std::max({hi_y, a.y, b.y});
  }
  // Both extents lie in [0, 2^63) and the proportions in 64 bits: the products fit in 128.
  const i128 e = sat_sub(hi_x, lo_x);
  const i128 f = sat_sub(hi_y, lo_y);
  return std::max(e * page_h, f * page_w);
}

}  // namespace

std::optional<std::vector<View>> best_flow(
    std::span<const std::pair<units::Length, units::Length>> sizes, View start, std::int64_t page_w,
    std::int64_t page_h) {
  if (sizes.empty()) return std::nullopt;
  std::vector<std::int64_t> widths;
  widths.reserve(sizes.size() * (sizes.size() + 1) / 2);
  for (std::size_t f = 0; f < sizes.size(); ++f) {
    std::int64_t run = sizes[f].first.v;
    widths.push_back(run);
    for (std::size_t j = f + 1; j < sizes.size(); ++j) {
      run = sat_add(run, sat_add(sizes[j].first.v, row_gap));
      widths.push_back(run);
    }
  }
  std::sort(widths.begin(), widths.end());
  widths.erase(std::unique(widths.begin(), widths.end()), widths.end());

  std::vector<View> spots;
  std::vector<View> best;
  std::optional<i128> best_score;
  spots.reserve(sizes.size());
  for (const std::int64_t row : widths) {
    flow_rows(sizes, start, row, spots);
    const i128 s = score(sizes, spots, page_w, page_h);
    // Only a strictly smaller score replaces: the narrowest row wins a tie.
    if (!best_score || s < *best_score) {
      best_score = s;
      best = spots;
    }
  }
  return best;
}

std::size_t group_for(std::vector<Group>& groups, std::span<const job::Section> sections,
                      std::string_view section, std::string_view origin) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].section == section && groups[i].id == origin) return i;
  }
  std::int64_t dx = 1;
  std::int64_t dy = 1;
  for (const job::Section& s : sections) {
    if (s.id != section) continue;
    for (const job::Origin& o : s.origins) {
      if (o.id != origin) continue;
      dx = o.grows_x == job::GrowsX::left ? -1 : 1;
      dy = o.grows_y == job::GrowsY::up ? -1 : 1;
      break;
    }
    break;
  }
  Group g;
  g.section = std::string(section);
  g.id = std::string(origin);
  g.name = fmt::format("Start {}", origin);
  g.zero = StartFrame{View{0, 0}, {dx, 0}, {0, dy}};
  g.kind = GroupKind{GroupKind::Tag::Free, 0};
  groups.push_back(std::move(g));
  return groups.size() - 1;
}

bool placed_target(std::size_t, const Group& group) {
  return group.kind.tag != GroupKind::Tag::Free;
}

}  // namespace plan
